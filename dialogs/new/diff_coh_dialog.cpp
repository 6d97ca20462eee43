// Building the "New Differentially Coherent Scale" window.
#include "dialogs/new/diff_coh_dialog.hpp"

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Diff_Coh_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Filled by Open in Show_Dialog. The handlers take no arguments and reach the record through
// Diff_Coh_Dialog(), which reads it from here.
Dialog_Base::Instance<Diff_Coh_Dialog_Record> The_Dialog;

// A spin button for whole numbers: steps of 1, pages of 10, no decimals. The climb rate sets how
// fast the value speeds up while an arrow is held, so the size gets a higher one than the interval
// classes. Enter in the field activates the window's default button.
Gtk::SpinButton* New_Spin(double value, double lower, double upper, double climb) {
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(value, lower, upper, 1, 10, 0), climb, 0));
    spin->set_activates_default(true);
    return spin;
}

// The constructor joins the button to the group and updates the caller's group object, so passing
// the same object to each call is what makes the buttons exclude one another. The active flag acts
// only when true: it then switches off the button that was on, while false leaves the group's
// choice as it is.
Gtk::RadioButton* New_Radio(Gtk::RadioButton::Group& group, std::string_view label, std::string_view tooltip, bool active) {
    auto* radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
    Orvel_Tooltips::Set_Tooltip(*radio, tooltip);
    if (active) radio->set_active(true);
    return radio;
}

}  // namespace

Diff_Coh_Dialog_Record* Diff_Coh_Dialog() { return The_Dialog.get(); }

// Creates the widgets first and connects the handlers afterwards, since Adjust_Parameters reads
// nearly all of them and would meet null pointers earlier. When Open returns false, nothing is
// built.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New Differentially Coherent Scale",
                          .help_subject = "EQUALTEMP/DIFFERENTIAL\nHARMONIC/DIFFERENTIAL",
                          .apply_focus = Dialog_Base::Apply_Focus::Before,
                          .apply = Callbacks::Apply}))
        return;
    Diff_Coh_Dialog_Record& dialog = *The_Dialog;
    Gtk::Grid& table = dialog.Add_Table("Parameters");

    // The lower limit of 2 keeps the class range 1 .. N - 1 from being empty: a size of 2 still
    // leaves class 1.
    dialog.Size_Spin = New_Spin(12, 2, Scale_Desktop::Max_Scale_Size(), 0.6);
    Orvel_Tooltips::Set_Tooltip(*dialog.Size_Spin, "Number of intervals to divide the formal octave by");
    table.attach(*Dialog_Base::New_Label_For("Scale si_ze:", *dialog.Size_Spin), 0, 0);
    table.attach(*dialog.Size_Spin, 1, 0);
    table.attach(*Globals::New_Label("tones"), 2, 0);

    // Two handles on one widget: Adjust_Parameters greys out the whole combo, while the text is
    // read and watched through its entry.
    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    dialog.Octave_Combo = octave;
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    dialog.Octave_Entry->set_width_chars(14);
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry, "Interval of repetition, highest tone");
    table.attach(*Dialog_Base::New_Label_For("_Formal octave:", *dialog.Octave_Entry), 0, 1);
    table.attach(*octave, 1, 1);

    // The range 1 .. 1 holds only until Adjust_Parameters sets the real one: for the starting size
    // of 12 that is 1 .. 11, or 12 .. 1000000 as a first harmonic.
    dialog.Class_Spin = New_Spin(1, 1, 1, 0.2);
    dialog.Class_Label = Dialog_Base::New_Label_For("Difference _interval class:", *dialog.Class_Spin);
    table.attach(*dialog.Class_Label, 0, 2);
    table.attach(*dialog.Class_Spin, 1, 2);

    // Only negative positions are accepted, so the target lies below the lowest degree. For the
    // common kind Adjust_Parameters replaces the -1 by its own proposal when it has one.
    dialog.Target_Spin = New_Spin(-1, -10000, -1, 0.2);
    Orvel_Tooltips::Set_Tooltip(*dialog.Target_Spin, "Relative position of difference tone with respect to lowest degree, "
                                                     "using octave equivalence, make it low enough");
    table.attach(*Dialog_Base::New_Label_For("_Target interval class:", *dialog.Target_Spin), 0, 3);
    table.attach(*dialog.Target_Spin, 1, 3);

    // The upper limit of 1 is provisional: Adjust_Parameters moves it to 3 * N - 1, which is 35
    // for 12 tones, and keeps the lower limit of -1.
    dialog.Exclude_Spin = New_Spin(0, -1, 1, 0.2);
    Orvel_Tooltips::Set_Tooltip(*dialog.Exclude_Spin, "Scale position to exclude from equations. If >= division, then one "
                                                      "tone is target of two difference tones");
    table.attach(*Dialog_Base::New_Label_For("Target position to e_xclude:", *dialog.Exclude_Spin), 0, 4);
    table.attach(*dialog.Exclude_Spin, 1, 4);
    table.attach(*Globals::New_Label("(-1 = best approximation to excluded tone)"), 2, 4);

    auto* kinds = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    dialog.Add_Frame("Kind").add(*kinds);
    Gtk::RadioButton::Group kind;
    // Starts as the active button and loses that to one of the next two when the last Apply used a
    // harmonic kind.
    dialog.Common_Radio =
        New_Radio(kind, "Common _difference tone", "The difference tones are all on the target interval class", true);
    dialog.Harmonic_Radio = New_Radio(kind, "Harmonic _scale subset",
                                      "Evaluate all possible subsets of the harmonic scale with the given first harmonic. "
                                      "Warning: may run a long time",
                                      Diff_Coh_Harmonic);
    dialog.Nearest_Radio = New_Radio(kind, "Harmonic scale subset _nearest to scale nr:",
                                     "Same as above and finds the solution nearest to the given scale", Diff_Coh_Nearest);
    dialog.Scale_Nr_Spin = New_Spin(1, 0, Scale_Desktop::Last_Slot(), 0.5);
    dialog.Scale_Nr_Spin->set_sensitive(false);
    auto* nearest_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    nearest_row->pack_start(*dialog.Nearest_Radio, false, false, 0);
    nearest_row->pack_start(*dialog.Scale_Nr_Spin, false, false, 0);
    kinds->pack_start(*dialog.Common_Radio, false, false, 0);
    kinds->pack_start(*dialog.Harmonic_Radio, false, false, 0);
    kinds->pack_start(*nearest_row, false, false, 0);

    // Created without text: Update writes it, called from Adjust_Parameters when a harmonic kind
    // is chosen.
    dialog.Max_Diff_Label = Gtk::manage(new Gtk::Label());
    Orvel_Tooltips::Set_Tooltip(*dialog.Max_Diff_Label, "Change with SET MAX_DIFF or in Edit:Preferences:Approximation");
    dialog.Content().pack_start(*dialog.Max_Diff_Label, false, false, 2);
    auto* buttons = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 10));
    buttons->set_border_width(5);
    dialog.Content().pack_start(*buttons, false, false, 0);
    dialog.Locations_Button = Calc_Button_Pkg::Gtk_New("Show Difference _Locations", "shdifcoh.png");
    dialog.Farey_Button = Calc_Button_Pkg::Gtk_New("Farey A_pproximation", "farapp24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Farey_Button, "Open Farey dialog to change pitches to ratios. Only useful for common "
                                                      "difference tone kind and if octave is a rational pitch");
    buttons->pack_start(*dialog.Locations_Button, false, false, 0);
    buttons->pack_start(*dialog.Farey_Button, false, false, 0);

    // Set ahead of the first Adjust_Parameters, so that a kind remembered from the last Apply does
    // not count as a change of kind.
    dialog.Was_Harmonic = Diff_Coh_Harmonic || Diff_Coh_Nearest;
    dialog.Size_Spin->signal_value_changed().connect(Guarded([] { Callbacks::Adjust_Parameters(); }));
    dialog.Class_Spin->signal_value_changed().connect(Guarded([] { Callbacks::Adjust_Parameters(); }));
    dialog.Octave_Entry->signal_changed().connect(Guarded([] { Callbacks::Adjust_Parameters(); }));
    dialog.Scale_Nr_Spin->signal_value_changed().connect(Guarded([] { Callbacks::On_Scale_Nr_Changed(); }));
    dialog.Locations_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Show_Locations(); }));
    dialog.Farey_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Farey(); }));
    // Replaces the provisional ranges by the real ones before the window appears.
    Callbacks::Adjust_Parameters();
    // The common kind needs no handler of its own: among three exclusive buttons, every change of
    // choice toggles at least one of these two.
    dialog.Harmonic_Radio->signal_toggled().connect(Guarded([] { Callbacks::Adjust_Parameters(); }));
    dialog.Nearest_Radio->signal_toggled().connect(Guarded([] { Callbacks::Adjust_Parameters(); }));
    dialog.Main_Entry = dialog.Size_Spin;
    dialog.Show();
    // Show brings every child out; the label belongs to the harmonic kinds only.
    Callbacks::Adjust_Parameters();
}

// Update gets a name of its own because the maximum difference can be changed outside this window.
// It can therefore run while no window is open.
void Install() {
    The_Dialog.Install("Diff_Coh_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Diff_Coh_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Diff_Coh_Dialog_Pkg
