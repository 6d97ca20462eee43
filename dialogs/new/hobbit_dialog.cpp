// Building the "New JI Hobbit Scale" dialog.
#include "dialogs/new/hobbit_dialog.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Hobbit_Dialog_Pkg {

namespace {

// The one instance owns the window for as long as it is open. Its While_Open wraps the signal
// handlers, which reach the window through Hobbit_Dialog and dereference the result unchecked.
Dialog_Base::Instance<Hobbit_Dialog_Record> The_Dialog;

}  // namespace

Hobbit_Dialog_Record* Hobbit_Dialog() { return The_Dialog.get(); }

// The fields are filled before their signals are connected, so Compute_Val is called once by hand
// for the first val. Val_Entry is connected last of all, after that val has been written.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New JI Hobbit Scale",
                          .help_subject = "HOBBIT",
                          .apply_focus = Dialog_Base::Apply_Focus::Before,
                          .apply_closing = Callbacks::Apply}))
        return;
    Hobbit_Dialog_Record& dialog = *The_Dialog;
    Val_Fields::Build_Rows(dialog, dialog.Add_Table("Parameters"), Val_History, false, "Interval of repetition, highest tone");

    auto* norms = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    dialog.Add_Frame("Option").add(*norms);
    norms->pack_start(*Globals::New_Label("Euclidean distance norm:"), false, false, 0);
    Gtk::RadioButton::Group group;
    // The semi-norm button needs no field in the record: as the first of its group it starts
    // active, and Apply asks only whether the full norm is chosen.
    Gtk::RadioButton* semi =
        Dialog_Base::New_Radio(group, "Semi_norm", "Exclude the formal octave dimension from the Tenney weighted L2 norm");
    dialog.Full_Norm_Radio = Dialog_Base::New_Radio(group, "F_ull norm", "Use all prime dimensions in the Tenney weighted L2 norm");
    norms->pack_start(*semi, false, false, 0);
    norms->pack_start(*dialog.Full_Norm_Radio, false, false, 0);

    // The check starts from the choice kept at the last Apply, which is where Sort_Afterwards is
    // written.
    const Dialog_Base::Check_Row sort = Dialog_Base::New_Check_Row(
        Gtk::manage(new Gtk::Image("view-sort-ascending", Gtk::ICON_SIZE_MENU)), "_Sort scale afterwards",
        "Sort pitches of current scale in ascending order", Sort_Afterwards);
    dialog.Sort_Check = sort.check;
    sort.row->set_border_width(5);
    dialog.Content().pack_start(*sort.row, false, false, 0);

    // A new size only recomputes the val and leaves the history alone. The octave and the limit go
    // through On_Parameter_Changed, which empties the history before it computes.
    dialog.Size_Spin->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Compute_Val(); }));
    dialog.Octave_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Parameter_Changed(); }));
    dialog.Limit_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Parameter_Changed(); }));
    Callbacks::Compute_Val();
    // Only now, so that OK and Apply start sensitive.
    dialog.Val_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Val_Changed(); }));
    dialog.Main_Entry = dialog.Size_Spin;
    dialog.Show();
}

void Install() { The_Dialog.Install("Hobbit_Dialog_Pkg", Show_Dialog); }

}  // namespace Hobbit_Dialog_Pkg
