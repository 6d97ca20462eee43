/*
 * Turns key, mouse, focus and menu events of the main window into command lines for
 * Execute_Command, scrolling of the output view or new text in the command entry.
 * On_Entry_Key_Press handles the history and the break key itself and passes the remaining keys to
 * Handle_Navigation_Key. The context menu is driven by a table: Popup_Entry_Menu builds the items
 * from it, and each item hands its code letter to On_Entry_Menu_Item, which lets the menu go
 * afterwards. The handlers share Main_Window, which must exist before Entry() is called, and
 * Output_Editing, which decides whether the entry may take the focus from the output view.
 */
#include "gui/main_window_callbacks.hpp"

#include <gtkmm/accellabel.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/separatormenuitem.h>

#include <memory>

#include "foundation/control_c.hpp"
#include "interpreter/scale_user_command.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "interpreter/string_command_buffer.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/int_utilities.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "desktop/scale_desktop.hpp"
#include "sound/midi_file_play.hpp"

namespace Main_Window_Pkg::Callbacks {

namespace {

using Callback_Support::Execute_Command;
using Callback_Support::Guarded;

Gtk::Entry& Entry() { return *Main_Window->Command_Entry; }

// Removing single bytes cannot damage a UTF-8 character, since the bytes of CR and LF do not occur
// inside a multibyte sequence.
std::string Without_Line_Breaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// Callers may pass a value outside the range: GTK clamps it between the lower bound and the upper
// bound less one page.
void Scroll_Output(double value) {
    Glib::RefPtr<Gtk::Adjustment> adjustment = Main_Window->Output_Scroller->get_vadjustment();
    adjustment->set_value(value);
    Main_Window->Output_Scroller->set_vadjustment(adjustment);
}

std::string Undo_Tooltip() {
    return Orvel_Intl::Translate("Undo last current scale changing operation") + ". " +
           Orvel_Intl::Translate("Number of undo scales:") + Int_Utilities::Image(Scale_Desktop::Undo_Slots());
}

// ---- The entry's context menu ----

std::unique_ptr<Gtk::Menu>& Entry_Menu() {
    // Owns the menu from its popup until the idle call after an item's action, or until the next
    // popup replaces it. Main_Window->Entry_Popup_Menu is a plain pointer to the same object and
    // must be cleared with it.
    static std::unique_ptr<Gtk::Menu> menu;
    return menu;
}

using Entry_Menu_Row = Parts::Popup_Row;

// Each row gives the code, the label or stock name, whether that is a stock name, the picture, the
// keys to show and the tooltip. Codes are case-sensitive: 'c' copies while 'C' clears. A '-' makes
// a separator, and the tooltip "=undo" is a marker that Popup_Entry_Menu replaces with the text of
// Undo_Tooltip. A new code needs a case in On_Entry_Menu_Item, and one in Row_Sensitive if it is
// not always available.
constexpr Entry_Menu_Row Entry_Menu_Rows[] = {
    {'P', "gtk-go-back", true, "", "", "Get previous command from circular history"},
    {'N', "gtk-go-forward", true, "", "", "Get next command from circular history"},
    {'e', "gtk-execute", true, "", "", ""},
    {'S', "gtk-stop", true, "", "F5", "Interrupt running command"},
    {'-', "", false, "", "", ""},
    {'C', "gtk-clear", true, "", "Escape", ""},
    {'c', "gtk-copy", true, "", "<Control>c", ""},
    {'V', "gtk-paste", true, "", "<Control>v", ""},
    {'-', "", false, "", "", ""},
    {'E', "E_xecute command file...", false, "script.png", "<Shift><Alt>at", "Execute script file with Orvel commands"},
    {'U', "_Undo scale operation", false, "stock:gtk-undo", "<Control>z", "=undo"},
    {'i', "_Iterate given command", false, "iterate.png", "",
     "Insert entry text into an Iterate command. Can also be done with List of Commands dialog"},
    {'-', "", false, "", "", ""},
    {'q', "Clear histor_y", false, "theme:edit-clear", "", "Empty the circular history for use with cursor up and down"},
    {'L', "_List of commands", false, "stock:gtk-index", "<Control>l", "Explore commands in a tree"},
    {'H', "gtk-help", true, "", "F1", ""},
};

// Evaluated once per popup, so an item keeps its state while the menu is open.
bool Row_Sensitive(char code, const Glib::ustring& clipboard_text) {
    switch (code) {
        case 'P':
        case 'N':
        case 'q': return !String_Command_Buffer::Is_Empty();
        case 'e':
        case 'C': return !Entry().get_text().empty();
        case 'V': return !clipboard_text.empty();
        default: return true;
    }
}

}  // namespace

}  // namespace Main_Window_Pkg::Callbacks

namespace Main_Window_Pkg::Parts {

// A stock row takes its picture from its label and ignores the image field. Otherwise the prefix
// selects the source: "stock:gtk-undo" gives the stock picture "gtk-undo", "theme:edit-clear" the
// theme icon "edit-clear", and a name without prefix is a file. Both prefixes are six characters
// long, which the substr calls rely on. The result is null for a row without a picture.
Gtk::Image* Popup_Row_Image(const Popup_Row& row) {
    const std::string_view image = row.image;
    if (row.stock_item) return Globals::Stock_Image(row.label, Gtk::ICON_SIZE_MENU);
    if (image.empty()) return nullptr;
    if (image.substr(0, 6) == "stock:") return Globals::Stock_Image(image.substr(6), Gtk::ICON_SIZE_MENU);
    if (image.substr(0, 6) == "theme:") {
        auto* picture = Gtk::manage(new Gtk::Image());
        picture->set_from_icon_name(std::string(image.substr(6)), Gtk::ICON_SIZE_MENU);
        return picture;
    }
    return Globals::Image_From_File(image, "xpm");
}

// Only displays the keys beside the label; it binds nothing, so the key itself must be handled
// elsewhere. "<Control>z", for example, is parsed into the key z and the Control modifier.
void Show_Accelerator(Gtk::MenuItem& item, const char* keys) {
    if (keys == nullptr || *keys == '\0') return;
    guint key = 0;
    GdkModifierType modifiers{};
    gtk_accelerator_parse(keys, &key, &modifiers);
    Gtk::Widget* child = item.get_child();
    if (auto* text = dynamic_cast<Gtk::AccelLabel*>(child)) {
        text->set_accel(key, static_cast<Gdk::ModifierType>(modifiers));
        return;
    }
    // An item with a picture can hold its label inside a box, so the box's direct children are
    // searched as well.
    if (auto* box = dynamic_cast<Gtk::Box*>(child))
        for (Gtk::Widget* part : box->get_children())
            if (auto* text = dynamic_cast<Gtk::AccelLabel*>(part)) text->set_accel(key, static_cast<Gdk::ModifierType>(modifiers));
}

Gtk::MenuItem* New_Popup_Item(const Popup_Row& row) {
    const std::string label = row.stock_item ? Globals::Stock_Label(row.label) : Orvel_Intl::Translate(row.label);
    Gtk::MenuItem* item = New_Menu_Item(label, Popup_Row_Image(row));
    Show_Accelerator(*item, row.shown_keys);
    return item;
}

}  // namespace Main_Window_Pkg::Parts

namespace Main_Window_Pkg::Callbacks {

// ---- The command entry ----

void On_Entry_Activate() {
    const std::string text = Without_Line_Breaks(Entry().get_text().raw());
    Execute_Command(Scale_Win_Interface::To_Display_Text(text));
}

bool On_Entry_Key_Press(const GdkEventKey* event) {
    const guint key = event->keyval;
    const bool control = (event->state & GDK_CONTROL_MASK) != 0;
    const bool alt = (event->state & GDK_MOD1_MASK) != 0;
    const bool shift = (event->state & GDK_SHIFT_MASK) != 0;
    switch (key) {
        case GDK_KEY_Up:
        case GDK_KEY_KP_Up:
        case GDK_KEY_Down:
        case GDK_KEY_KP_Down:
            // Both branches return true, because GTK would otherwise use an unhandled arrow key to
            // move the focus to another widget. The keypad arrows are mapped to the plain ones,
            // the only ones Handle_Navigation_Key knows.
            if (control) {
                Handle_Navigation_Key(key == GDK_KEY_KP_Up ? GDK_KEY_Up : key == GDK_KEY_KP_Down ? GDK_KEY_Down : key,
                                      false, true);
            } else {
                if (key == GDK_KEY_Up || key == GDK_KEY_KP_Up)
                    String_Command_Buffer::Older();
                else
                    String_Command_Buffer::Newer();
                Show_History_Command();
            }
            return true;
        case GDK_KEY_Left:
        case GDK_KEY_Right: return true;
        case GDK_KEY_Break: On_Stop_Clicked(); return false;
        default: break;
    }
    // Both letter cases are accepted because Caps Lock yields N without the Shift modifier.
    if ((key == GDK_KEY_n || key == GDK_KEY_N) && alt && !shift) {
        if (Main_Window->Menu_Bar->is_sensitive()) Main_Window->New_Menu->popup_at_pointer(nullptr);
        return false;
    }
    Handle_Navigation_Key(key, alt, control);
    return false;
}

void Handle_Navigation_Key(guint key, bool alt, bool control) {
    Main_Window_Record& window = *Main_Window;
    const Glib::RefPtr<Gtk::Adjustment> adjustment = window.Output_Scroller->get_vadjustment();
    // The adjustment's value is the top of the visible part, so its largest useful value is upper
    // - page. With lower 0, upper 1000 and page 200, Control+End goes to 800, and Control+Down
    // from 300 goes to 300 + 200 / 5 = 340.
    const double lower = adjustment->get_lower();
    const double upper = adjustment->get_upper();
    const double page = adjustment->get_page_size();
    const double value = adjustment->get_value();
    switch (key) {
        case GDK_KEY_Page_Up: Scroll_Output(control ? lower : value - page); return;
        case GDK_KEY_Page_Down:
            if (control)
                Scroll_Output(upper - page);
            else if (value < upper - page)
                Scroll_Output(value + page);
            return;
        case GDK_KEY_Escape: Set_Command_Line(""); return;
        case GDK_KEY_F3:
            Callback_Support::Present_Window(window);
            Entry().grab_focus();
            return;
        case GDK_KEY_Home:
            if (control) Scroll_Output(lower);
            return;
        case GDK_KEY_End:
            if (control) Scroll_Output(upper - page);
            return;
        case GDK_KEY_Up:
            if (control) Scroll_Output(value - page / 5.0);
            return;
        case GDK_KEY_Down:
            if (control && value < upper - page) Scroll_Output(value + page / 5.0);
            return;
        default: break;
    }
    // The window keys below need Alt without Control; the keys above have already returned,
    // whatever the modifiers.
    if (!alt || control) return;
    switch (key) {
        case GDK_KEY_F9: window.iconify(); return;
        case GDK_KEY_F10: window.maximize(); return;
        case GDK_KEY_F5: window.unmaximize(); return;
        case GDK_KEY_BackSpace: Set_Command_Line(""); return;
        default: return;
    }
}

void On_Stop_Clicked() {
    Control_C::Request_Break();
    // The Stop button and the break key also end a MIDI file that plays.
    Midi_File_Play::Stop();
    Scale_User_Command::Cancel_Prompt();
    // Entry() dereferences Main_Window, so the focus step is skipped when there is no window; the
    // other steps still run.
    if (Main_Window != nullptr) Entry().grab_focus();
    Close_Scale_Number_Dialog();
}

// Reads the history without moving in it: callers step with Older or Newer first.
void Show_History_Command() {
    Set_Command_Line(Scale_Win_Interface::To_Display_Text(String_Command_Buffer::Current_Text()));
}

bool On_Entry_Button_Press(const GdkEventButton* event) {
    // GTK reports a double click as an extra event of another type, which must not paste a second
    // time.
    if (event->type != GDK_BUTTON_PRESS) return false;
    if (event->button == 2) {
        // Pastes the clipboard; returning true keeps the entry from also pasting the primary
        // selection, its usual middle-button action.
        Entry().paste_clipboard();
        return true;
    }
    // Consuming the right press keeps GTK's built-in entry menu from opening; the menu here opens
    // on the release.
    return event->button == 3;
}

bool On_Entry_Button_Release(const GdkEventButton* event) {
    if (event->button == 3) Popup_Entry_Menu();
    return false;
}

bool On_Entry_Popup_Menu() {
    Popup_Entry_Menu();
    return true;
}

bool On_Entry_Enter_Notify(const GdkEventCrossing*) {
    if (!Output_Editing) {
        Entry().grab_focus();
        // Taking the focus can select the whole text, which the next typed character would
        // replace. Position -1 puts the cursor at the end and drops that selection.
        Entry().set_position(-1);
    }
    return false;
}

// Entering the command entry ends text editing in the output view. Clearing Output_Editing also
// lets On_Entry_Enter_Notify take the focus again.
bool On_Entry_Focus_In(const GdkEventFocus*) {
    Main_Window_Record& window = *Main_Window;
    window.Output_Buffer->place_cursor(window.Output_Buffer->end());
    window.Output_View->set_editable(false);
    Output_Editing = false;
    return false;
}

void Popup_Entry_Menu() {
    // Fetched once for both the Paste item's tooltip and its sensitivity. The wait runs the main
    // loop, so other events can be handled before it returns.
    const Glib::ustring clipboard_text = Gtk::Clipboard::get()->wait_for_text();
    auto menu = std::make_unique<Gtk::Menu>();
    for (const Entry_Menu_Row& row : Entry_Menu_Rows) {
        if (row.code == '-') {
            menu->append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
            continue;
        }
        Gtk::MenuItem* item = Parts::New_Popup_Item(row);
        const std::string_view tooltip = row.tooltip;
        if (tooltip == "=undo")
            Orvel_Tooltips::Set_Tooltip(*item, Undo_Tooltip());
        else if (row.code == 'V')
            item->set_tooltip_text(clipboard_text);
        else if (!tooltip.empty())
            Orvel_Tooltips::Set_Tooltip(*item, tooltip);
        item->set_sensitive(Row_Sensitive(row.code, clipboard_text));
        item->signal_activate().connect(Guarded([code = row.code] { On_Entry_Menu_Item(code); }));
        menu->append(*item);
    }
    menu->attach_to_widget(Entry());
    menu->show_all();
    menu->popup_at_pointer(nullptr);
    // The plain pointer is taken before the move, after which menu would be null. The assignment
    // that follows destroys a menu left from an earlier popup.
    Main_Window->Entry_Popup_Menu = menu.get();
    Entry_Menu() = std::move(menu);
}

void On_Entry_Menu_Item(char code) {
    Gtk::Entry& entry = Entry();
    switch (code) {
        case 'P':
            String_Command_Buffer::Older();
            Show_History_Command();
            break;
        case 'N':
            String_Command_Buffer::Newer();
            Show_History_Command();
            break;
        case 'e': Execute_Command(Scale_Win_Interface::To_Display_Text(entry.get_text().raw())); break;
        case 'S': On_Stop_Clicked(); break;
        case 'C': Scale_Win_Interface::Clear_Command_Line(); break;
        case 'c': {
            int start = 0, end = 0;
            // Without a selection the whole text is copied.
            if (entry.get_selection_bounds(start, end))
                entry.copy_clipboard();
            else
                Gtk::Clipboard::get()->set_text(entry.get_text());
            break;
        }
        case 'V': {
            // Read anew, since the clipboard can have changed since the menu was built.
            const Glib::ustring text = Gtk::Clipboard::get()->wait_for_text();
            int position = entry.get_position();
            entry.insert_text(text, -1, position);
            // The combined text is written back without line breaks, because pasted text may span
            // several lines and the entry holds one command.
            Set_Command_Line(Without_Line_Breaks(entry.get_text().raw()));
            break;
        }
        case 'E': On_Execute_Command_File(); break;
        case 'U': Execute_Command("undo"); break;
        case 'i': {
            const std::string text = entry.get_text().raw();
            // A command containing "%i" gets the /scale form: show %i becomes Iterate/scale "show
            // %i" with a blank after it, ready for the rest to be typed.
            const std::string prefix = text.find("%i") != std::string::npos ? "Iterate/scale " : "Iterate ";
            Set_Command_Line(prefix + "\"" + text + "\" ");
            break;
        }
        case 'q': Execute_Command("clear/commands"); break;
        case 'L': Window_Registry::Show("Command_Dialog_Pkg"); break;
        case 'H': Show_Help_Topic(); break;
        default: break;
    }
    // The menu goes once the action is done; not inside its own item's handler.
    if (Entry_Menu()) {
        Glib::signal_idle().connect_once([] {
            Entry_Menu().reset();
            // Checked at this point because the idle call runs later, when the window may already
            // be gone.
            if (Main_Window != nullptr) Main_Window->Entry_Popup_Menu = nullptr;
        });
    }
}

void Show_Over_Main_Window(Gtk::Window& window) {
    window.set_transient_for(*Main_Window);
    Callback_Support::Set_Main_Window_Sensitive(false);
    window.show_all();
}

void Close_Scale_Number_Dialog() {
    // Does nothing when the name is not registered, so On_Stop_Clicked can call it
    // unconditionally.
    if (Window_Registry::Is_Registered("Scaleno_Dialog_Pkg.Close")) Window_Registry::Show("Scaleno_Dialog_Pkg.Close");
}

// ---- Main window ----

bool On_Delete(const GdkEventAny*) {
    Save_Settings_And_Quit();
    // Returning false would let GTK destroy the window by itself.
    return true;
}

void On_Find() {
    Gtk::Entry& find = *Main_Window->Find_Entry;
    Execute_Command("show items " + find.get_text().raw());
    find.set_text("");
}

void Set_Font_Size(int size) {
    if (size <= 2) return;
    Font_Size = size;
    Pango::FontDescription font = Globals::Main_Font();
    // Pango counts in 1/1024 point: 12 points become 12288.
    font.set_size(size * PANGO_SCALE);
    Globals::Set_Main_Font(font);
}

// The current size comes from Font_Size, else from the main font, else it is taken as 10. The
// first step records it as the start-up size before changing anything. From 3, a step of -1 asks
// for 2, which Set_Font_Size ignores, so 3 is the smallest size reached.
void Step_Font_Size(int step) {
    int current = Font_Size;
    if (current <= 0) current = Globals::Main_Font().get_size() / PANGO_SCALE;
    if (current <= 0) current = 10;
    if (Startup_Font_Size == 0) Startup_Font_Size = current;
    Set_Font_Size(current + step);
}

// While Startup_Font_Size is still 0 this changes nothing, since Set_Font_Size ignores 0.
void Normal_Font_Size() { Set_Font_Size(Startup_Font_Size); }

}  // namespace Main_Window_Pkg::Callbacks
