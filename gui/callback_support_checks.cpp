// The standard boxes for a missing data file and a failed write, and the checks that refuse or
// question an operation on an empty scale, a 1/1 octave or a missing synthesizer model.
#include <filesystem>

#include "desktop/scale_desktop.hpp"
#include "foundation/file_access.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/message_box.hpp"
#include "gui/window_registry.hpp"
#include "model/scale_bounded.hpp"
#include "settings/scale_home.hpp"

namespace Callback_Support {

namespace {

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// Takes title before help, whereas Show_Error takes help before title; the swap happens here, so
// keep the two orders apart when adding a call. The pressed button is returned for callers that
// act on it.
Message_Box::Button Error_Box(std::string message, std::string title, std::string help) {
    return Message_Box::Show_Error(std::move(message), std::move(help), std::move(title));
}

}  // namespace

void File_Not_Found_Box(std::string_view name) {
    Error_Box(T("File not found") + ": " + std::string(name), "",
              T("This file should be in the directory where Orvel is installed: ") + Scale_Home::Home_File(""));
}

// For a data file that was not taken: if Why_Not_Used gives a reason, that reason is the whole
// message, and otherwise the file is reported as not found.
void Unused_Data_File_Box(std::string_view name) {
    if (const std::optional<std::string> why = File_Access::Why_Not_Used(Scale_Home::Home_File(name)))
        Error_Box(*why, "", "");
    else
        File_Not_Found_Box(name);
}

bool Check_Edit_Cmd() {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing, so a path that
    // cannot be examined ends in the same box as a missing file.
    if (std::filesystem::exists(Scale_Home::Home_File("edit.cmd"), error)) return true;
    File_Not_Found_Box("edit.cmd");
    return false;
}

void Write_Error_Box(std::string_view name) {
    Error_Box(T("Error writing file ") + std::string(name), "", T("Check if file is not open or disk full, permissions, etc."));
}

// The result tells the caller to stop: true means the operation must not go on, false that it may.
// A scale with at least one note returns false without a box. The polarity is the reverse of the
// two checks below, which return true to go on.
bool Check_Not_Empty(std::string_view hint, bool allow_continue) {
    if (Scale_Desktop::Current_Length() > 0) return false;
    if (!allow_continue) {
        Error_Box(T("Scale is empty"), T("Error: empty scale"), T(hint));
        return true;
    }
    Message_Box::Request request;
    request.kind = Message_Box::Kind::Warning;
    request.message = T("Warning: scale is empty. Continue?");
    request.title = T("Warning: scale is empty");
    request.help = T(hint);
    request.buttons = Message_Box::OK | Message_Box::Cancel | Message_Box::Help;
    request.default_button = Message_Box::Cancel;
    // Only OK lets the operation go on with an empty scale. Cancel, which is also the default, and
    // whatever else Show may return count as a refusal.
    return Message_Box::Show(request) != Message_Box::OK;
}

bool Check_Formal_Octave() {
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    // The pitch at index Length is the formal octave: for a scale of 7 notes, pitch 7 is tested.
    // An ending of 2/1 passes, one of 1/1 is refused.
    if (!Pitches::Is_Unison(Scale_Bounded::Pitch_Of(scale, Scale_Bounded::Length(scale)))) return true;
    Error_Box(T("A 1/1 octave cannot be used"), T("Error: formal octave"), "");
    return false;
}

// Model 0 stands for no selection. The result is false even after the options window was opened,
// because the model is not read again here; the user has to repeat the operation once one is
// chosen.
bool Check_Synth_Selected() {
    if (Scale_Desktop::Synth_Model != 0) return true;
    const Message_Box::Button answer =
        Error_Box(T("Synthesizer model is not selected yet"), "",
                  T("Use SET SYNTHESIZER or Edit:Options:Synth, this window will now be opened. View:More lists:Synthesizer "
                    "models shows a list"));
    // The options window opens at its synthesizer-model list, popped up.
    if (answer == Message_Box::OK) Window_Registry::Show("Option_Dialog_Pkg", {"25"});
    return false;
}

// Only builds the text; it neither compares sizes nor shows a box. No blank follows the colon
// because Image puts one before a non-negative number, the same blank that Show_Topic_Tip strips.
std::string Check_Max_Scale_Size() {
    return T("Maximum scale size:") + Int_Utilities::Image(Scale_Desktop::Max_Scale_Size()) +
           T(". Set in orvel.ini: Max_Scale_Size");
}

}  // namespace Callback_Support
