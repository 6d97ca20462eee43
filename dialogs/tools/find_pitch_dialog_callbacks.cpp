// The handlers of the "Find Pitch in Scale Files" dialog.
#include <string>

#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/analyse/compare_dialog.hpp"
#include "dialogs/file/dir_dialog.hpp"
#include "dialogs/tools/find_pitch_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/message_box.hpp"
#include "gui/small_labels.hpp"

namespace Find_Pitch_Dialog_Pkg::Callbacks {

namespace {

// Reads the dialog's entries and turns them into command lines for the search and the file list.
// Apply takes all texts first, then checks the difference, sends a changed tolerance, records the
// histories, settles a clash of size and degree, and sends the COMPARE last. On_Show_List builds
// its command from the mask and size alone. Apply and On_Show_List need an open dialog, while
// Update_Directory accepts a closed one.
std::string Text_Of(Gtk::Entry& entry) { return Callback_Support::To_Program_Text(entry.get_text().raw()); }

// The mask as every file name a dialog composes: in double quotes when it needs them.
std::string Mask_Text(Find_Pitch_Dialog_Record& dialog) {
    return Scale_Desktop::Quoted_If_Needed(Text_Of(*dialog.Mask_Entry));
}

}  // namespace

bool Apply() {
    Find_Pitch_Dialog_Record& dialog = *Find_Pitch_Dialog();
    const std::string pitch = Text_Of(*dialog.Pitch_Entry);
    const std::string mask = Mask_Text(dialog);
    const std::string size = Text_Of(*dialog.Size_Entry);
    const std::string degree = Text_Of(*dialog.Degree_Entry);
    const std::string difference = Text_Of(*dialog.Difference_Entry);
    const bool rational = dialog.Rational_Check->get_active();
    const bool save_list = dialog.Save_List_Check->get_active();

    // The size wins over the degree here already, before the warning below. Pitch 3/2, mask *.orv,
    // size 12 and degree 7 give "3/2 *.orv 12"; with neither size nor degree the loop removes the
    // blank left at the end.
    std::string parameters = pitch + " " + mask + " " + (size.empty() ? degree : size);
    while (!parameters.empty() && parameters.back() == ' ') parameters.pop_back();

    double tolerance = 0.0;
    try {
        // Both sides are base-2 logarithms: "2.0000" becomes 2/1200, about 0.00167, and "2"
        // becomes 1.
        tolerance = Pitches::Log2_Of(Callback_Support::Get_Pitch(difference, &dialog));
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        dialog.Difference_Entry->grab_focus();
        return false;
    }
    // Sent before the COMPARE, so that the search already runs with the new tolerance; an empty
    // pitch does not hold it back.
    if (tolerance != Scale_Compare::Comp_Diff) Callback_Support::Execute_Command("set compdiff " + difference);

    if (!pitch.empty()) {
        Hist_Combo_Pkg::Remember_Entry(*dialog.Pitch_Combo, Pitch_History);
        Hist_Combo_Pkg::Remember_Entry(*dialog.Mask_Combo, Compare_Dialog_Pkg::Mask_History);
        if (!difference.empty()) Hist_Combo_Pkg::Remember_Entry(*dialog.Difference_Combo, Difference_History);
        if (!size.empty()) Hist_Combo_Pkg::Remember_Entry(*dialog.Size_Combo, Dir_Dialog_Pkg::Size_History);
    }
    if (!size.empty() && !degree.empty()) {
        Message_Box::Show({.kind = Message_Box::Kind::Warning,
                           .message = Orvel_Intl::Translate(
                               "Scale size and degree cannot be filtered combined. Degree will be ignored"),
                           .title = {},
                           .buttons = Message_Box::OK,
                           .default_button = Message_Box::OK,
                           .help = {},
                           .parent = &dialog});
        // The parameters are already composed, so this only brings the window in line with what is
        // sent.
        dialog.Degree_Entry->set_text("");
    }
    if (pitch.empty()) return true;
    std::string line = "compare/";
    if (!size.empty()) line += "size_";
    line += "pitch";
    if (rational) line += "/rational";
    if (save_list) line += "/save_list";
    Callback_Support::Execute_Command(line + " " + parameters);
    return true;
}

void On_Show_List() {
    Find_Pitch_Dialog_Record& dialog = *Find_Pitch_Dialog();
    const std::string mask = Mask_Text(dialog);
    const std::string size = Text_Of(*dialog.Size_Entry);
    if (dialog.Save_List_Check->get_active())
        Callback_Support::Execute_Command("directory/save_list " + mask + " dir.lst " + size);
    else
        Callback_Support::Execute_Command("directory " + mask + " " + size);
}

void Update_Directory() {
    // The test is needed because the refresh is registered by name and can come while no dialog is
    // open.
    if (Find_Pitch_Dialog_Record* open = Find_Pitch_Dialog()) Dir_Frame_Pkg::Update(*open->Directory_Frame);
}

}  // namespace Find_Pitch_Dialog_Pkg::Callbacks
