/*
 * Loads the key-to-degree file named by Key_File_Name into Keymap and produces the texts with
 * which the clavier shows it. Read_Key_Map comes first, since it settles Key_Map_Active, on which
 * the key test and the label depend. Both load failures it catches show a box and end in
 * Disable_Key_Map, which clears flag, name and display together. The display is reached only
 * through the Show_Map hook, so the map can be read while no clavier is open.
 */
#include "views/analyse/seven_dialog_utils.hpp"

#include <glibmm/convert.h>
#include <glibmm/markup.h>
#include <gtkmm/textbuffer.h>

#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/message_box.hpp"
#include "settings/scale_home.hpp"
#include "views/analyse/seven_dialog_callbacks.hpp"

namespace Seven_Dialog_Pkg::Callbacks::Utils {

namespace {

std::string T(const char* text) { return Orvel_Intl::Translate(text); }

// Falls back to the raw bytes when the name cannot be converted, so that an error box can still be
// built for such a file.
std::string Utf8_Path(const std::string& path) {
    try {
        return Glib::filename_to_utf8(path);
    } catch (const Glib::Error&) {
        return path;
    }
}

std::string Full_Path() { return Scale_Home::Home_File(Key_File_Name); }

// Show_Map is an empty function until a window installs it, and calling an empty std::function
// throws, hence the test.
void Clear_Display() {
    if (Show_Map && Keyboard != nullptr) Show_Map("", "");
}

}  // namespace

// The flag is tested first because switching the map off does not empty Keymap, whose old entries
// would otherwise still answer.
bool Key_Is_Mapped(Keymap::Key_Code Code) { return Key_Map_Active && Keymap::Is_Mapped(Code); }

// Keymap::Last_Line belongs to the latest load, so this must run before another file is read.
std::string Format_Error_Text(const std::string& Display) {
    return T("Format error in key to degree mapping ") + Display + "\n" + T("Offending line: ") + Keymap::Last_Line() +
           "\n" + T("When using note names check if they exist in the current notation");
}

std::string Format_Help_Text() {
    return T("It consists of pairs <key> <scale degree/note name> on each line.") + "\n" + T("For example:") + "\n" +
           "`  -1\ns  c#\nh  d.1\nKP_Subtract  Abb.0\n" +
           T("Note names are mapped to degrees according to the current notation, but JI and JI2 cannot be used.");
}

void Read_Key_Map() {
    if (Key_File_Name.empty()) {
        Key_Map_Active = false;
        Clear_Display();
        return;
    }
    Key_Map_Active = true;
    const std::string path = Full_Path();
    const std::string display = Utf8_Path(path);
    try {
        Keymap::Load_Map(path);
        // Reached only when Load_Map returns, so a failed load leaves the shift and offset of the
        // letter keys as they were.
        Letter_Shift = 0;
        Letter_Offset = 0;
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        Message_Box::Show_Error(T("Error opening key to degree mapping ") + display, "");
        Disable_Key_Map();
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        Message_Box::Show_Error(Format_Error_Text(display), Format_Help_Text());
        Disable_Key_Map();
    }
}

std::string Map_Label_Markup() {
    const std::string path = Full_Path();
    // Cuts at the last slash, colon or backslash: "/home/maps/clav.txt" gives "clav.txt", and a
    // path without separators stays whole.
    const size_t slash = path.find_last_of("/:\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The name is escaped because an ampersand or angle bracket in it would otherwise be read as
    // Pango markup.
    return "<u>" + Glib::Markup::escape_text(Utf8_Path(name)).raw() + "</u>";
}

std::string Map_Tooltip() {
    const std::string path = Full_Path();
    const Glib::RefPtr<Gtk::TextBuffer> buffer = Gtk::TextBuffer::create();
    Callback_Support::Load_Text_File(buffer, path);
    return T("Left-click to edit") + " " + Utf8_Path(path) + "\n" + T("(will close Clavier). Right-click to disable map.") +
           "\n\n" + buffer->get_text().raw();
}

void Show_Map_Name() {
    if (!Key_Map_Active || Keyboard == nullptr || !Show_Map) return;
    Show_Map(Map_Label_Markup(), Map_Tooltip());
}

void Disable_Key_Map() {
    Key_Map_Active = false;
    Key_File_Name.clear();
    Clear_Display();
}

}  // namespace Seven_Dialog_Pkg::Callbacks::Utils
