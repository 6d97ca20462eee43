// The handlers of the "Show String Lengths" dialog.
#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/tools/string_dialog.hpp"
#include "foundation/text_characters.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/os_command.hpp"
#include "foundation/parameter_input.hpp"
#include "foundation/safe_file.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_home.hpp"
#include "settings/scale_parameters.hpp"

namespace String_Dialog_Pkg::Callbacks {

namespace {

// The error box of the dialog: OK and Help, the dialog as parent.
void Show_Error(std::string_view message, const std::string& name) {
    // Only the message goes through translation; the name is appended to it unchanged, so callers
    // end the message with a blank.
    Message_Box::Show({.kind = Message_Box::Kind::Error,
                       .message = Orvel_Intl::Translate(message) + name,
                       .title = {},
                       .buttons = Message_Box::OK | Message_Box::Help,
                       .default_button = Message_Box::OK,
                       .help = {},
                       .parent = String_Dialog()});
}

// The order here is the order of the data lines in a parameter file: entry i belongs to data line
// i, both when writing and when loading. Changing it changes the meaning of files already saved.
std::array<Gtk::Entry*, Parameter_Count> Entries(String_Dialog_Record& dialog) {
    return {dialog.Scale_Length_Entry, dialog.Fret_Height_Entry, dialog.Nut_Height_Entry, dialog.Bridge_Height_Entry,
            dialog.Length_Increment_Entry};
}

// A value as a data line of a parameter file: one that begins with "!" gets the readers' escape.
std::string Data_Line(const std::string& text) { return (text.starts_with('!') ? "!" : "") + text + "\n"; }

}  // namespace

// Writes one "!" line and then one data line per entry. The temporary name resolves to a user
// file, other names to a home file. On an Orvel_Error the user has already seen the error box when
// false comes back, so callers need not report it again.
bool Write_Parameter_File(std::string_view name) {
    String_Dialog_Record& dialog = *String_Dialog();
    const bool temporary = name == Temporary_File;
    const std::string full = temporary ? Scale_Home::User_File_For_Writing(name) : Scale_Home::Home_File(name);
    std::string text = temporary ? "! Temporary file for Show String Length dialog\n" : "! " + std::string(name) + "\n";
    // An entry holding "!5" goes out as "!!5", so that it is not taken for a comment line.
    for (Gtk::Entry* entry : Entries(dialog)) text += Data_Line(Callback_Support::To_Program_Text(entry->get_text().raw()));
    try {
        Safe_File::Replace(full, Text_Characters::Lines_To_UTF8(text));
        return true;
    } catch (const Orvel_Error&) {
        Show_Error("Error writing file ", full);
        return false;
    }
}

// Values are appended to images one by one, so a failure in the third line returns false with the
// first two already there.
bool Read_Parameters(const std::string& name, std::vector<std::string>& images) {
    std::ifstream file(Os_Command::Host_Path(name));
    if (!file.is_open()) return false;
    Parameter_Input::Piece_Reader reader;
    reader.Reset(name);
    try {
        for (std::size_t i = 0; i < Parameter_Count; ++i) {
            const std::optional<std::string> line = Parameter_Input::Get_Data_Line(reader, file);
            // A missing line is passed on as an empty string, which leaves the verdict on it to
            // the conversion.
            const double value = Scale_Math::Ratio_Value(line ? *line : std::string());
            images.push_back(Globals::Trim_Leading_Blanks(Scale_Math::Float_Image(value, 3)));
        }
    } catch (const std::exception&) {  // a value that is not a number, or a read that failed
        return false;
    }
    return true;
}

void Load_Parameters() {
    String_Dialog_Record& dialog = *String_Dialog();
    const std::string name = Scale_Parameters::String_File();
    std::vector<std::string> images;
    const bool good = Read_Parameters(name, images);
    const std::array<Gtk::Entry*, Parameter_Count> entries = Entries(dialog);
    // The loop runs over the values that were read, not over the entries: after a partial read the
    // remaining entries keep their text, and the error box follows.
    for (std::size_t i = 0; i < images.size(); ++i) entries[i]->set_text(images[i]);
    if (!good) Show_Error("Error in string parameter file ", name);
}

void Apply() {
    String_Dialog_Record& dialog = *String_Dialog();
    if (dialog.Monochord_Check->get_active()) {
        // The monochord needs just the scale length, so it travels in the command itself and no
        // file is written.
        Callback_Support::Execute_Command("show/monochord stringlen " +
                                          Callback_Support::To_Program_Text(dialog.Scale_Length_Entry->get_text().raw()));
        return;
    }
    // A failed write sends nothing: the command would list from whatever the file held before.
    if (!Write_Parameter_File(Temporary_File)) return;
    // This is the same path that Write_Parameter_File has just written for the temporary name.
    Callback_Support::Execute_Command("show stringlen \"" + Scale_Home::User_File_For_Writing(Temporary_File) + "\"");
}

void On_Monochord_Toggled() {
    String_Dialog_Record& dialog = *String_Dialog();
    // The scale length stays out of the list below because Apply uses it in both modes.
    const bool lengths = !dialog.Monochord_Check->get_active();
    for (Gtk::Entry* entry : {dialog.Fret_Height_Entry, dialog.Nut_Height_Entry, dialog.Bridge_Height_Entry,
                              dialog.Length_Increment_Entry})
        entry->set_sensitive(lengths);
}

}  // namespace String_Dialog_Pkg::Callbacks
