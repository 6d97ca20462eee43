// The output view's own handlers: the keys typed into it, the middle-button drag that scrolls the
// text, and its context menu (scrolling, selecting, copying, clearing, editing the text in the
// user's editor, saving it, word wrap, a selected pitch to the calculators, a selected file
// opened, a selected name searched, font sizes, window size).
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/separatormenuitem.h>
#include <glibmm/fileutils.h>
#include <glibmm/miscutils.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/os_command.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_callbacks.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitches.hpp"
#include "settings/orvel_ini.hpp"

namespace Main_Window_Pkg::Callbacks {

namespace {

using Callback_Support::Execute_Command;
using Callback_Support::Guarded;

// State of the middle-button scroll drag. It outlives each event because press, motion and release
// arrive as separate callbacks.
struct Drag_State {
    double start = 0.0;  // the pointer's last vertical position
    bool dragging = false;
    // Both stay null until the first press and release need them, since creating a cursor takes
    // the window's display; after that they are reused.
    Glib::RefPtr<Gdk::Cursor> arrows, text;
};

Drag_State& Drag() {
    static Drag_State state;
    return state;
}

// Owns the context menu now or last shown. Main_Window->Output_Popup_Menu is only a plain pointer
// to the same object, so the two must be changed together.
std::unique_ptr<Gtk::Menu>& Output_Menu() {
    static std::unique_ptr<Gtk::Menu> menu;
    return menu;
}

// The private file that "Edit with @edit" hands to the editor: made once a run with mkstemp,
// rewritten on each use, removed when the main window goes.
std::string& Edit_File() {
    static std::string name;
    return name;
}

// The blank code is what Popup_Output_Menu tests to append a separator; in this table '-' is a
// real item, the smaller font.
constexpr Parts::Popup_Row Separator{' ', "", false, "", "", ""};

// Rows appear in the menu in this order. The code ties a row to its cases in Sensitive and
// On_Output_Menu_Item, so it must be unique, and case counts: 'S' selects all while 's' opens a
// file. A code without a case in Sensitive is always enabled.
constexpr Parts::Popup_Row Output_Menu_Rows[] = {
    {'H', "gtk-goto-top", true, "", "<Control>Home", ""},
    {'E', "gtk-goto-bottom", true, "", "<Control>End", ""},
    Separator,
    {'S', "gtk-select-all", true, "", "<Control>a", "Select all text and copy it to the clipboard too"},
    {'a', "gtk-clear", true, "", "<Control>F8", "Clear output window"},
    {'c', "gtk-copy", true, "", "<Control>c", "Copy selected text to clipboard"},
    {'V', "gtk-paste", true, "", "<Control>v", ""},
    {'d', "_Edit with @edit...", false, "stock:gtk-edit", "", "Edit displayed text with editor like Notepad, gedit, etc."},
    {'t', "Save _window text to...", false, "savetext.png", "<Control>period", "Save the currently displayed text to a new text file"},
    {'f', "Close _output file", false, "theme:window-close", "", "Stop saving text output to a file"},
    Separator,
    {'M', "Enable _text editing", false, "", "", "Output text remains editable until the command line gets keyboard focus"},
    {'w', "_Word wrap text", false, "", "", ""},
    Separator,
    {'1', "Copy to _Pitch Calculator", false, "stock:gtk-calc", "", "Paste selected pitch value in Calculator dialog"},
    {'v', "Copy to Ratio _Vector Calculator", false, "stock:gtk-ratio", "", "Paste selected ratio in Ratio Vector Calculator"},
    {'s', "Open selected _file", false, "theme:document-open", "", "Open file with the selected name"},
    {'i', "Search th_is text", false, "theme:edit-find", "",
     "Search selected text among: chords, temperaments, modes, notations, intervals, series, string tunings, commands"},
    Separator,
    {'-', "Sma_ller font", false, "zoom-out.png", "<Control>minus", ""},
    {'+', "Lar_ger font", false, "zoom-in.png", "<Control>equal", ""},
    {'0', "_Normal font size", false, "zoom-original.png", "<Control>0", ""},
    {'F', "Set _font", false, "font.png", "", ""},
    Separator,
    {'l', "Show scale on a _line", false, "watchli.png", "<Alt>F6", "Show pitches on a single line"},
    {'I', "_Show scale steps on a line", false, "watchint.png", "F6", "Show step sizes on a single line"},
    Separator,
    {'6', "gtk-fullscreen", true, "", "<Alt>F10", ""},
    {'5', "gtk-leave-fullscreen", true, "", "<Alt>F5", ""},
};

Glib::RefPtr<Gtk::Adjustment> Adjustment() { return Main_Window->Output_Scroller->get_vadjustment(); }

// Does no clamping of its own; callers work out the value from the adjustment's lower, upper and
// page size.
void Set_Scroll(double value) {
    Glib::RefPtr<Gtk::Adjustment> adjustment = Adjustment();
    adjustment->set_value(value);
    Main_Window->Output_Scroller->set_vadjustment(adjustment);
}

// The selected text (UTF-8); empty without a selection.
std::string Selection() {
    Gtk::TextIter start, end;
    // False means nothing is selected, and the iterators are then of no use.
    if (!Main_Window->Output_Buffer->get_selection_bounds(start, end)) return {};
    return Main_Window->Output_Buffer->get_text(start, end, false).raw();
}

// The selection as file names and command lines take it: the view's UTF-8 is also the file
// system's text on this platform, so no conversion can fail on a character the locale lacks.
std::string Selection_For_Interpreter() { return Selection(); }

// Tries the parse and takes an Orvel_Error as "no"; any other exception passes through to the
// caller.
bool Reads_As_Pitch(const std::string& text) {
    try {
        (void)Scale_Desktop::Pitch_Parameter(text);
        return true;
    } catch (const Orvel_Error&) {
        return false;
    }
}

// Stricter than Reads_As_Pitch: the text must parse and the resulting pitch must also be rational,
// as the ratio vector item needs.
bool Reads_As_Ratio(const std::string& text) {
    try {
        return Pitches::Is_Rational(Scale_Desktop::Pitch_Parameter(text));
    } catch (const Orvel_Error&) {
        return false;
    }
}

// Strips spaces only; tabs and line ends stay. "a.scl  " becomes "a.scl", and a text of nothing
// but spaces becomes empty.
std::string Without_Trailing_Blanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Decides whether a row can be chosen, from the state taken when the menu opens. The selection is
// read again here only for the rows that must look into its text.
bool Sensitive(char code, const Output_Menu_State& state) {
    switch (code) {
        case 'H':
        case 'E': return state.scrollable;
        case 'S':
        case 'a':
        case 't': return state.not_empty;
        case 'c':
        case 'i': return state.selected;
        case 'V': return state.paste_allowed;
        // The test of state.selected comes first, so an empty selection is never parsed.
        case '1': return state.selected && Reads_As_Pitch(Selection());
        case 'v': return state.selected && Reads_As_Ratio(Selection());
        case 's': {
            if (!state.selected) return false;
            std::error_code error;
            // The error_code form makes a failed lookup, such as an unreadable directory, count as
            // "not there" instead of throwing while the menu is being built.
            return std::filesystem::exists(Os_Command::Host_Path(Without_Trailing_Blanks(Selection_For_Interpreter())), error);
        }
        default: return true;
    }
}

}  // namespace

void Read_Motion_Factor() { Motion_Factor = Orvel_Ini::Get_Float("Main_Window_Motion", 2.5); }

// Returning true ends the handling of the key here; returning false lets it go on to the text
// view. The order of the tests matters, because the later Alt branch takes every key pressed with
// Alt.
bool On_Output_Key_Press(const GdkEventKey* event) {
    const guint key = event->keyval;
    const bool control = (event->state & GDK_CONTROL_MASK) != 0;
    const bool alt = (event->state & GDK_MOD1_MASK) != 0;
    if (key == GDK_KEY_Break) {
        On_Stop_Clicked();
        return false;
    }
    // Must come before the general Alt branch, which would otherwise take this key. Both letter
    // cases are tested because Shift or Caps Lock changes the key value.
    if (alt && (key == GDK_KEY_n || key == GDK_KEY_N)) {
        Main_Window->New_Menu->popup_at_pointer(nullptr);
        return false;
    }
    const bool page_key = key == GDK_KEY_Page_Up || key == GDK_KEY_Page_Down || key == GDK_KEY_Home || key == GDK_KEY_End;
    // Page Up, Page Down, Home and End without Ctrl or Alt are left to the view's own cursor
    // movement.
    if ((page_key && control) || alt) {
        Handle_Navigation_Key(key, alt, control);
        return true;
    }
    // Typing in the output goes to the command line unless the text is being edited. The range
    // starts at the space (32); function, cursor and modifier keys have values from 65280 up, so
    // they stay with the view, and Ctrl combinations such as Ctrl+C do too.
    if (key >= 32 && key <= 32767 && !control && !Output_Editing) {
        Scale_Win_Interface::Show_Prompt_Line();
        Main_Window->Command_Entry->grab_focus();
        return true;
    }
    return false;
}

bool On_Output_Button_Press(const GdkEventButton* event) {
    // GTK sends extra double and triple press events after the plain ones; these are ignored.
    if (event->type != GDK_BUTTON_PRESS) return false;
    if (event->button == 2) {
        Drag_State& drag = Drag();
        // Root coordinates, as in On_Output_Motion, so the reference does not shift with the text
        // scrolling under the pointer.
        drag.start = event->y_root;
        drag.dragging = true;
        if (!drag.arrows) drag.arrows = Gdk::Cursor::create(Main_Window->get_display(), Gdk::SB_V_DOUBLE_ARROW);
        if (Glib::RefPtr<Gdk::Window> text = Main_Window->Output_View->get_window(Gtk::TEXT_WINDOW_TEXT)) text->set_cursor(drag.arrows);
        return false;
    }
    // Claims the right-button press so that the view does not open its own context menu; ours
    // opens on the release, in On_Output_Button_Release.
    return event->button == 3;
}

// Scrolls by the pointer's movement since the last call, times a factor. With a factor of 2.5,
// moving 4 pixels down gives a step of 10, so a value of 200 becomes 190 and the text follows the
// pointer; fast makes the same step 100.
void Drag_Output_To(double y, bool fast) {
    Drag_State& drag = Drag();
    const double step = (y - drag.start) * (fast ? 25.0 : Motion_Factor);
    const Glib::RefPtr<Gtk::Adjustment> adjustment = Adjustment();
    const double value = adjustment->get_value() - step;
    // A step that would pass either end is dropped whole, not cut to fit. The highest valid value
    // is upper minus one page, because the value marks the top of the visible part.
    if (value >= adjustment->get_lower() && value <= adjustment->get_upper() - adjustment->get_page_size()) Set_Scroll(value);
    // Moves the reference even when the step was dropped, so each call measures only the newest
    // movement.
    drag.start = y;
}

bool On_Output_Motion(const GdkEventMotion* event) {
    // The event's own button mask decides whether this is a drag, so plain pointer movement does
    // nothing.
    if ((event->state & GDK_BUTTON2_MASK) == 0) return false;
    Drag_Output_To(event->y_root, (event->state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK)) != 0);
    return false;
}

bool On_Output_Button_Release(const GdkEventButton* event) {
    if (event->button == 3) {
        Popup_Output_Menu();
    } else if (event->button == 2) {
        Drag_State& drag = Drag();
        drag.dragging = false;
        if (!drag.text) drag.text = Gdk::Cursor::create(Main_Window->get_display(), Gdk::XTERM);
        if (Glib::RefPtr<Gdk::Window> text = Main_Window->Output_View->get_window(Gtk::TEXT_WINDOW_TEXT)) text->set_cursor(drag.text);
    }
    return false;
}

// GTK's popup-menu signal comes from the keyboard; true reports that a menu was shown.
bool On_Output_Popup_Menu() {
    Popup_Output_Menu();
    return true;
}

Output_Menu_State Current_Output_Menu_State() {
    const Glib::RefPtr<Gtk::Adjustment> adjustment = Adjustment();
    Output_Menu_State state;
    // A text of height 500 in a page of 200 can scroll; one that just fills the page cannot.
    state.scrollable = adjustment->get_upper() - adjustment->get_lower() > adjustment->get_page_size();
    state.not_empty = Main_Window->Output_Buffer->get_char_count() > 0;
    state.selected = Main_Window->Output_Buffer->get_has_selection();
    // Waits for the clipboard's owner to answer, running the main loop meanwhile; without text the
    // result is empty.
    state.clipboard_text = Gtk::Clipboard::get()->wait_for_text().raw();
    state.paste_allowed = !state.clipboard_text.empty() && Output_Editing;
    return state;
}

// Builds the menu afresh each time, so that sensitivity, check marks and the paste tooltip match
// the present moment.
void Popup_Output_Menu() {
    const Output_Menu_State state = Current_Output_Menu_State();
    auto menu = std::make_unique<Gtk::Menu>();
    for (const Parts::Popup_Row& row : Output_Menu_Rows) {
        if (row.code == ' ') {
            menu->append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
            continue;
        }
        Gtk::MenuItem* item = nullptr;
        if (row.code == 'M' || row.code == 'w') {
            auto* check = Gtk::manage(new Gtk::CheckMenuItem(Orvel_Intl::Translate(row.label), true));
            // Set before the activate handler is connected below: changing a check item's state
            // emits activate, which would otherwise run the action while the menu is still being
            // built.
            check->set_active(row.code == 'M' ? Output_Editing : Orvel_Ini::Get_Boolean("Main_Output_Wrap", false));
            item = check;
        } else {
            item = Parts::New_Popup_Item(row);
        }
        // The paste row's tooltip is the clipboard text itself, showing what would be inserted.
        if (row.code == 'V')
            item->set_tooltip_text(state.clipboard_text);
        else if (*row.tooltip != '\0')
            Orvel_Tooltips::Set_Tooltip(*item, row.tooltip);
        item->set_sensitive(Sensitive(row.code, state));
        item->signal_activate().connect(Guarded([code = row.code] { On_Output_Menu_Item(code); }));
        menu->append(*item);
    }
    menu->attach_to_widget(*Main_Window->Output_View);
    menu->show_all();
    menu->popup_at_pointer(nullptr);
    Main_Window->Output_Popup_Menu = menu.get();
    // Takes ownership last and destroys any earlier menu, after Output_Popup_Menu already points
    // to the new one.
    Output_Menu() = std::move(menu);
}

// Runs the action of one menu row by its code, then has the menu destroyed. Text actions work on
// the buffer directly, while many others go through the interpreter as command lines.
void On_Output_Menu_Item(char code) {
    Main_Window_Record& window = *Main_Window;
    const Glib::RefPtr<Gtk::TextBuffer> buffer = window.Output_Buffer;
    const Glib::RefPtr<Gtk::Adjustment> adjustment = Adjustment();
    switch (code) {
        case 'H': Set_Scroll(adjustment->get_lower()); break;
        case 'E': Set_Scroll(adjustment->get_upper() - adjustment->get_page_size()); break;
        case 'S':
            // The cursor goes to the start and the other end of the selection to the end of the
            // text, which selects everything between.
            buffer->move_mark(buffer->get_insert(), buffer->begin());
            buffer->move_mark(buffer->get_selection_bound(), buffer->end());
            window.Output_View->grab_focus();
            buffer->copy_clipboard(Gtk::Clipboard::get());
            break;
        case 'a': Execute_Command("cls"); break;
        case 'c': buffer->copy_clipboard(Gtk::Clipboard::get()); break;
        // The last argument marks the paste as the user's own, so it respects text that is not
        // editable.
        case 'V': buffer->paste_clipboard(Gtk::Clipboard::get(), true); break;
        case 'd': {
            std::string& file = Edit_File();
            if (file.empty()) {
                std::string pattern = Glib::build_filename(Glib::get_tmp_dir(), "orvel-output-XXXXXX.txt");
                // Replaces the six X's in place with a unique name; 4 is the length of the ".txt"
                // suffix to keep.
                const int descriptor = mkstemps(pattern.data(), 4);
                if (descriptor < 0) {
                    Scale_Win_Interface::Put_Error("Cannot make a temporary file in " + Glib::get_tmp_dir(), "");
                    break;
                }
                // Only the name is needed, since the text is written through Save_Text_Buffer. The
                // name is stored only after success, so a failed attempt is tried again next time.
                close(descriptor);
                file = pattern;
            }
            // The editor starts only if the text was saved; quoting keeps a path with blanks as
            // one argument of the command.
            if (Callback_Support::Save_Text_Buffer(buffer, file)) Execute_Command("@edit " + Scale_Desktop::Quoted_If_Needed(file));
            window.Command_Entry->grab_focus();
            break;
        }
        case 't':
            On_Save_Window_Text();
            window.Command_Entry->grab_focus();
            break;
        case 'f': Execute_Command("close"); break;
        case 'M':
            // When editing is already on, this only moves the focus to the command line;
            // Output_Editing is not changed here.
            if (!Output_Editing) {
                window.Output_View->set_editable(true);
                Output_Editing = true;
                window.Output_View->grab_focus();
            } else {
                window.Command_Entry->grab_focus();
            }
            break;
        case 'w': {
            // Flips the stored setting, which also gives the menu its check mark. With nothing
            // stored it counts as off, so the first use turns word wrap on.
            const bool wrap = !Orvel_Ini::Get_Boolean("Main_Output_Wrap", false);
            Orvel_Ini::Set_Boolean("Main_Output_Wrap", wrap);
            window.Output_View->set_wrap_mode(wrap ? Gtk::WRAP_WORD : Gtk::WRAP_NONE);
            break;
        }
        case '1': Window_Registry::Show("Calc_Dialog_Pkg", {Selection()}); break;
        case 'v': Window_Registry::Show("Vector_Dialog_Pkg", {Selection()}); break;
        // Strips the same trailing blanks as the test in Sensitive, so the name opened is the name
        // that was checked.
        case 's': Callback_Support::Open_File(Without_Trailing_Blanks(Selection_For_Interpreter())); break;
        case 'i': Execute_Command("show items " + Selection_For_Interpreter()); break;
        case '-': Step_Font_Size(-1); break;
        case '+': Step_Font_Size(+1); break;
        case '0': Normal_Font_Size(); break;
        case 'F': Window_Registry::Show("Option_Dialog_Pkg", {"6"}); break;
        case 'l': Execute_Command("show/line scale"); break;
        case 'I': Execute_Command("show/interval/line scale"); break;
        case '6': window.maximize(); break;
        case '5': window.unmaximize(); break;
        default: break;
    }
    if (Output_Menu()) {
        // Put off until idle because this code runs inside the activate signal of an item in that
        // menu; destroying the menu now would destroy the item in the middle of its signal. The
        // window may be gone by then, hence the null test.
        Glib::signal_idle().connect_once([] {
            Output_Menu().reset();
            if (Main_Window != nullptr) Main_Window->Output_Popup_Menu = nullptr;
        });
    }
}

// Does nothing if no file was made. A failed removal is ignored, and clearing the name lets a
// later edit make a new file.
void Forget_Output_Edit_File() {
    std::string& file = Edit_File();
    if (file.empty()) return;
    std::error_code error;
    std::filesystem::remove(file, error);
    file.clear();
}

// Returns a copy of the name; empty before the first edit and after Forget_Output_Edit_File.
std::string Output_Edit_File() { return Edit_File(); }

}  // namespace Main_Window_Pkg::Callbacks
