// Building the "Project" dialog.
#include "dialogs/modify/project_dialog.hpp"

#include <gtkmm/grid.h>

#include <string>

#include "gui/callback_support.hpp"
#include "gui/scale_spin.hpp"

namespace Project_Dialog_Pkg {

namespace {

// Builds the Project window, with one entry shared by seven modes, a scale number and a normalize
// check, and offers two ways in. Show_Dialog opens it plainly; Show_Val opens it with the val mode
// chosen and, if given, the val filled in. Install registers both by name along with the refresh
// routine, so other windows can reach them through the registry.
Dialog_Base::Instance<Project_Dialog_Record> The_Dialog;

}  // namespace

Project_Dialog_Record* Project_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Project", .help_subject = "PROJECT", .apply = Callbacks::Apply})) return;
    Project_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    // No defaults are passed for this list, unlike the factor list of the Multiply dialog.
    dialog.Factor_Combo = Dialog_Base::New_History_Combo(Factor_History, {});
    dialog.Factor_Entry = &dialog.Factor_Combo->Entry();
    dialog.Factor_Combo->set_hexpand(true);
    dialog.Factor_Label = Dialog_Base::New_Label_For("", *dialog.Factor_Entry);
    parameters.attach(*dialog.Factor_Label, 0, 0);
    parameters.attach(*dialog.Factor_Combo, 1, 0);

    Gtk::Grid& options = dialog.Add_Table("Options");
    Gtk::RadioButton::Group group;
    // The first radio created joins an empty group and so starts active: the window opens with
    // "_Project the factors".
    const auto radio = [&group, &options](std::string_view label, std::string_view tooltip, int row) {
        Gtk::RadioButton* button = Dialog_Base::New_Radio(group, label, tooltip);
        options.attach(*button, 0, row);
        return button;
    };
    dialog.Project_Radio =
        radio("_Project the factors", "Project the first onto the second factor in the pairs for all rational pitches and replace them", 0);
    dialog.Add_Radio =
        radio("_Add the projected factors", "Project the first onto the second factor in the pairs for all rational pitches and add them", 1);
    dialog.Val_Radio = radio("Proj_ect the val", "Project the given val (plus octave) for all rational pitches and replace them", 2);
    dialog.Delete_Radio =
        radio("_Delete pitches containing the factor", "Delete all rational pitches which contain the given factor (ratio or integer)", 3);
    dialog.Flip_Radio = radio("Flip _the prime factors", "Exchange the prime exponents in all rational pitches for the given primes", 4);
    dialog.Least_Squares_Radio =
        radio("Replace prime to least-squares _match scale:", "Minimize the squared difference with nearest pitches in other scale", 5);
    dialog.Minimax_Match_Radio =
        radio("Replace prime to minimax match _scale:", "Minimize highest absolute difference with nearest pitches in other scale", 6);
    // Row 5 is that of the least-squares radio; a radio inserted above must shift both.
    dialog.Scale_Number_Spin = Dialog_Base::Attach_Scale_Number(options, 5, {});
    // Project_Radio can be left out: entering or leaving its mode always toggles one of these six.
    // A new mode has to be added to this list, or a switch between it and Project_Radio would go
    // unnoticed.
    for (Gtk::RadioButton* mode : {dialog.Add_Radio, dialog.Val_Radio, dialog.Delete_Radio, dialog.Flip_Radio,
                                   dialog.Least_Squares_Radio, dialog.Minimax_Match_Radio})
        mode->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Mode_Toggled(); }));
    Scale_Spin_Pkg::Get_Adjustment(*dialog.Scale_Number_Spin)
        ->signal_value_changed()
        .connect(The_Dialog.While_Open([] { Callbacks::On_Scale_Number_Changed(); }));

    // The helper returns the row and the check separately: the row is packed, while the record
    // keeps the check.
    const Dialog_Base::Check_Row normalize = Dialog_Base::New_Normalize_Check(false);
    dialog.Normalize_Check = normalize.check;
    normalize.row->set_border_width(5);
    dialog.Content().pack_start(*normalize.row, false, false, 0);

    dialog.Main_Entry = dialog.Factor_Entry;
    // Called once by hand, as no radio has toggled since the handlers were connected.
    Callbacks::Adjust_To_Mode();
    Callbacks::Update();
    dialog.Show();
}

// Works whether the window was closed or already open, since Show_Dialog leaves The_Dialog filled
// either way. An empty val only selects the mode and leaves the entry's text to it.
void Show_Val(std::string_view val) {
    Show_Dialog();
    Project_Dialog_Record& dialog = *The_Dialog;
    // If the mode changes, this runs On_Mode_Toggled at once. The text is set afterwards, so the
    // val is the last thing written to the entry.
    dialog.Val_Radio->set_active(true);
    if (!val.empty()) dialog.Factor_Entry->set_text(std::string(val));
}

void Install() {
    The_Dialog.Install("Project_Dialog_Pkg", Show_Dialog);
    // The val's callers hand it first (and only); the Quantize window's hint hands none.
    Window_Registry::Register("Project_Dialog_Pkg.Show_Val", [](const Window_Registry::Arguments& arguments) {
        // The test comes first because front() on an empty list is undefined. The view points into
        // the arguments, which outlive the call, and Show_Val copies the text into its own string.
        // An argument "12 19 28" ends up in the entry as it stands.
        Show_Val(arguments.empty() ? std::string_view{} : std::string_view(arguments.front()));
    });
    The_Dialog.Register_Update("Project_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Project_Dialog_Pkg
