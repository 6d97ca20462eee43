// The help window's handlers: the toolbar and the buttons, the subject entry's keys, the word
// clicked in the text and dragging the text with the middle button.
#include <glibmm/main.h>
#include <gtkmm/adjustment.h>

#include <algorithm>

#include <optional>

#include "dialogs/help/command_dialog.hpp"
#include "dialogs/help/help_dialog.hpp"
#include "foundation/string_help_buffer.hpp"
#include "gui/callback_support.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/scale_home.hpp"

namespace Help_Dialog_Pkg::Callbacks {

namespace {

// The pointer row (window coordinates) at the last middle-button press or drag step.
int Last_Drag_Y = 0;

// Needs an open window; handlers that can run without one test Instance() before they call this.
Glib::RefPtr<Gtk::Adjustment> Scroll() { return Instance()->Scrolled->get_vadjustment(); }

void Set_Scroll(double value) {
    Glib::RefPtr<Gtk::Adjustment> scroll = Scroll();
    // The highest position is the upper end less one page. A text shorter than the page would put
    // that below the lower end (0, 300 and a page of 400 give -100), so the inner maximum keeps
    // the bounds of clamp in order.
    scroll->set_value(std::clamp(value, scroll->get_lower(), std::max(scroll->get_lower(), scroll->get_upper() - scroll->get_page_size())));
}

// The entry shows the history's current subject again.
void Restore_Subject() {
    // With an empty history there is no subject to restore, and the entry keeps its text.
    if (String_Help_Buffer::Count() == 0) return;
    Text buffer(std::string(String_Help_Buffer::Topic_Capacity, ' '));
    const int last = String_Help_Buffer::Current_Topic(buffer);
    Instance()->Subject_Entry->set_text(Scale_Win_Interface::To_Display_Text(
        buffer.chars.substr(0, static_cast<std::size_t>(std::max(last - buffer.First() + 1, 0)))));
}

// The word under the point X, Y of the text (buffer coordinates); nothing when the point lies
// above or below the text or beyond the end of its line.
std::optional<std::string> Clicked_Word(Gtk::TextView& view, int x, int y) {
    if (y < 0 || x < 0) return std::nullopt;
    Gtk::TextIter line;
    int line_top = 0;
    view.get_line_at_y(line, y, line_top);
    int line_y = 0, line_height = 0;
    view.get_line_yrange(line, line_y, line_height);
    // get_line_at_y gives the nearest line even for a point below the text, so the line's real
    // extent has to be checked.
    if (y >= line_y + line_height) return std::nullopt;
    Gtk::TextIter at;
    view.get_iter_at_location(at, x, y);
    Gdk::Rectangle place;
    view.get_iter_location(at, place);
    // A point to the right of the text is mapped to the end of its line, which would otherwise
    // count as a click on the last position.
    if (at.ends_line() && x >= place.get_x()) return std::nullopt;
    Gtk::TextIter start = at;
    start.set_line_offset(0);
    Gtk::TextIter end = start;
    // Called at the end of a line, forward_to_line_end moves on to the end of the next one, so an
    // empty line must be left alone.
    if (!end.ends_line()) end.forward_to_line_end();
    const std::string text = Callback_Support::To_Program_Text(start.get_slice(end).raw());
    // The offset counts characters while Word_At counts bytes; the two agree as long as the
    // program text has one byte for each character before the point.
    return Word_At(text, static_cast<std::size_t>(at.get_line_offset()));
}

// The callers are handlers of widgets inside the window, so the window may only be destroyed once
// they have returned.
void Close_Later(bool store_position) {
    Glib::signal_idle().connect_once(Callback_Support::Guarded([store_position] { Destroy_Window(store_position); }));
}

}  // namespace

void Update_Scroll_Buttons() {
    Help_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    Glib::RefPtr<Gtk::Adjustment> scroll = Scroll();
    // A text that fits the page exactly does not count as longer, and both buttons are then
    // disabled.
    const bool longer = scroll->get_upper() - scroll->get_lower() > scroll->get_page_size();
    window->Top_Button->set_sensitive(longer);
    window->Bottom_Button->set_sensitive(longer);
}

void Look_Up_Entry() {
    if (Instance() == nullptr) return;
    Gtk_New(Callback_Support::To_Program_Text(Instance()->Subject_Entry->get_text().raw()));
    // Gtk_New can return without a window, so the pointer is asked for again.
    if (Instance() == nullptr) return;
    Instance()->Subject_Entry->grab_focus();
    Update_Scroll_Buttons();
}

void On_Subject_Activate() { Look_Up_Entry(); }

void On_Back_Clicked() {
    String_Help_Buffer::Forward();
    Show_Current_Topic();
}

void On_Forward_Clicked() {
    String_Help_Buffer::Back();
    Show_Current_Topic();
}

void On_Home_Clicked() {
    Gtk_New("");
    if (Instance() == nullptr) return;
    Instance()->Subject_Entry->grab_focus();
    Update_Scroll_Buttons();
}

void On_Index_Clicked() { Command_Dialog_Pkg::Load_Commands(); }

void On_Browse_Clicked() { Callback_Support::Execute_Command("@browse \"" + Scale_Home::Home_File("help.htm") + "\""); }

void On_Tip_Clicked() { Window_Registry::Show("Tip_Dialog_Pkg", {"0"}); }

void On_Clear_Clicked() {
    Instance()->Subject_Entry->set_text("");
    Instance()->Subject_Entry->grab_focus();
}

void On_Top_Clicked() { Scroll()->set_value(Scroll()->get_lower()); }

void On_Bottom_Clicked() { Scroll()->set_value(Scroll()->get_upper() - Scroll()->get_page_size()); }

void On_Close_Clicked() { Close_Later(true); }

bool On_Button_Press(GdkEventButton* event) {
    Help_Dialog_Record* window = Instance();
    if (window == nullptr) return false;
    if (event->button == 2) {
        Last_Drag_Y = static_cast<int>(event->y);
        return false;
    }
    if (event->button != 1) return false;
    int x = 0, y = 0;
    window->Text_View->window_to_buffer_coords(Gtk::TEXT_WINDOW_TEXT, static_cast<int>(event->x), static_cast<int>(event->y), x, y);
    const std::optional<std::string> word = Clicked_Word(*window->Text_View, x, y);
    // No word means the point is off the text. A click on white space within a line gives an empty
    // word instead, which clears the entry.
    if (!word) {
        Restore_Subject();
        return false;
    }
    window->Subject_Entry->set_text(Scale_Win_Interface::To_Display_Text(*word));
    // GTK sends the ordinary presses before the double-click event, so the entry has already been
    // filled once by then. Returning true keeps the text view from handling the double click.
    if (event->type == GDK_2BUTTON_PRESS) {
        Look_Up_Entry();
        return true;
    }
    // The text view takes the focus when it handles the press; the entry takes it back after.
    window->Subject_Entry->grab_focus();
    Glib::signal_idle().connect_once(Callback_Support::Guarded([] {
        // The window may have been closed before the idle call runs. Focusing without selecting
        // leaves the copied word unmarked.
        if (Instance() != nullptr) Instance()->Subject_Entry->grab_focus_without_selecting();
    }));
    return false;
}

bool On_Motion_Notify(GdkEventMotion* event) {
    if (Instance() == nullptr || (event->state & GDK_BUTTON2_MASK) == 0) return false;
    const int row = static_cast<int>(event->y);
    const double factor = (event->state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK)) != 0 ? 25.0 : 2.5;
    Glib::RefPtr<Gtk::Adjustment> scroll = Scroll();
    // The text follows the pointer: moving from row 100 to 104 lowers the position by 4 * 2.5 =
    // 10, or by 100 with Shift or Control held.
    const double value = scroll->get_value() - (row - Last_Drag_Y) * factor;
    // A step that would leave the range is dropped, not cut to the limit as in Set_Scroll. The row
    // is remembered all the same, so the next step is measured from the current pointer position.
    if (value >= scroll->get_lower() && value <= scroll->get_upper() - scroll->get_page_size()) scroll->set_value(value);
    Last_Drag_Y = row;
    return false;
}

bool On_Key_Press(GdkEventKey* event) {
    Help_Dialog_Record* window = Instance();
    if (window == nullptr) return false;
    const bool alt = (event->state & GDK_MOD1_MASK) != 0;
    switch (event->keyval) {
        case GDK_KEY_Escape: Close_Later(false); return false;
        // The focus is normally in the entry, so the page keys are passed on to the text from
        // here.
        case GDK_KEY_Page_Up: Set_Scroll(Scroll()->get_value() - Scroll()->get_page_size()); return false;
        case GDK_KEY_Page_Down: Set_Scroll(Scroll()->get_value() + Scroll()->get_page_size()); return false;
        default: break;
    }
    if (!alt) return false;
    switch (event->keyval) {
        case GDK_KEY_Up:
        // Up and Down are consumed, which keeps the entry from acting on them; the Left and Right
        // cases return false, and the event goes on to other handlers.
        case GDK_KEY_KP_Up: On_Back_Clicked(); return true;
        case GDK_KEY_Down:
        case GDK_KEY_KP_Down: On_Forward_Clicked(); return true;
        case GDK_KEY_Left:
        case GDK_KEY_KP_Left: On_Back_Clicked(); return false;
        case GDK_KEY_Right:
        case GDK_KEY_KP_Right: On_Forward_Clicked(); return false;
        case GDK_KEY_F5: window->unmaximize(); return false;
        case GDK_KEY_F9: window->iconify(); return false;
        case GDK_KEY_F10: window->maximize(); return false;
        default: return false;
    }
}

}  // namespace Help_Dialog_Pkg::Callbacks
