// Building the "New Polychordal Scale" dialog.
#include "dialogs/new/poly_dialog.hpp"

#include "desktop/scale_desktop.hpp"
#include "dialogs/help/command_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/chord_play_hooks.hpp"
#include "gui/globals.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Poly_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Converts to false while no window is open; Show_With_Chord and the chord receiver in Install
// rely on that test before they touch the record.
Dialog_Base::Instance<Poly_Dialog_Record> The_Dialog;

// Makes a spin button for whole numbers: arrows move by 1, paging by 5, and no decimals are shown.
// The climb value sets how fast the number accelerates while an arrow is held down.
Gtk::SpinButton* New_Spin(double value, double lower, double upper, double climb) {
    // The last adjustment argument, the page size, has to stay 0: GTK limits the value to the
    // upper bound minus the page size, so anything larger would put the top of the range out of
    // reach.
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(value, lower, upper, 1, 5, 0), climb, 0));
    // Enter in the field activates the window's default button.
    spin->set_activates_default(true);
    spin->set_numeric(false);
    return spin;
}

}  // namespace

Poly_Dialog_Record* Poly_Dialog() { return The_Dialog.get(); }

// Stores each widget that is read later in the record, then connects the signals and shows the
// window. When Open returns false nothing is built, and a record that already exists is left
// alone.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New Polychordal Scale", .help_subject = "POLYCHORD", .apply = Callbacks::Apply})) return;
    Poly_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid* table = &dialog.Add_Table("Parameters");

    // The fixed examples are passed along with Intervals_History, which is held outside the window
    // and so carries earlier chords over to the next opening.
    dialog.Intervals_Combo = Dialog_Base::New_History_Combo(Intervals_History, {"10:12:15", "500.0 700.0", "4/3 3/2", "500.0", "4/3"},
                                                           "Enter the chord to be chained, e.g. 6:7:8");
    dialog.Intervals_Entry = &dialog.Intervals_Combo->Entry();
    dialog.Intervals_Entry->set_width_chars(42);
    dialog.Intervals_Combo->set_hexpand(true);
    // No handler is connected here. A chord chosen in the list comes back through the receiver
    // that Install adds.
    Gtk::Button* list = Command_Dialog_Pkg::New_List_Button();
    Orvel_Tooltips::Set_Tooltip(*list, "Open list to select chord from, then double click");
    table->attach(*Dialog_Base::New_Label_For("_Intervals:", *dialog.Intervals_Entry), 0, 0);
    table->attach(*dialog.Intervals_Combo, 1, 0);
    table->attach(*list, 2, 0);

    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false, false, true);
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry, "Interval of repetition, highest tone. Empty = no octave wrapping");
    // The entry and its hint share one row box so that together they fill a single table cell.
    auto* octave_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    octave_row->pack_start(*octave, false, false, 0);
    octave_row->pack_start(*Globals::New_Label("empty = none"), false, false, 0);
    table->attach(*Dialog_Base::New_Label_For("_Formal octave:", *dialog.Octave_Entry), 0, 1);
    table->attach(*octave_row, 1, 1);

    // Read once and used twice, as the start value of the multiplicity and as the upper bound of
    // the chords down, so the two agree at opening. With a last multiplicity of 3 the first field
    // opens at 3 and the second accepts 0 to 3.
    const int multiplicity = Callbacks::Last_Multiplicity;
    dialog.Multiplicity_Spin = New_Spin(multiplicity, 1, Scale_Desktop::Max_Scale_Size(), 0.5);
    table->attach(*Dialog_Base::New_Label_For("_Multiplicity:", *dialog.Multiplicity_Spin), 0, 2);
    table->attach(*dialog.Multiplicity_Spin, 1, 2);

    dialog.Chords_Down_Spin = New_Spin(0, 0, multiplicity, 0.2);
    Orvel_Tooltips::Set_Tooltip(*dialog.Chords_Down_Spin, "Enter number of times to chain downwards from 1/1");
    table->attach(*Dialog_Base::New_Label_For("Nu_mber of chords down:", *dialog.Chords_Down_Spin), 0, 3);
    table->attach(*dialog.Chords_Down_Spin, 1, 3);

    auto* kind_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    dialog.Content().pack_start(*kind_row, false, false, 0);
    auto* kind = Gtk::manage(new Gtk::Frame(Orvel_Intl::Translate("Kind")));
    kind->set_border_width(5);
    kind_row->pack_start(*kind, true, true, 0);
    auto* kinds = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 10));
    kind->add(*kinds);
    Gtk::RadioButton::Group group;
    // First in the group, so conjunct is the kind at opening. It is not kept in the record because
    // Disjunct_Radio alone tells the two kinds apart: inactive means conjunct.
    auto* conjunct = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate("Con_junct"), true));
    Orvel_Tooltips::Set_Tooltip(*conjunct, "The chords will be chained without disjunctions");
    dialog.Disjunct_Radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate("_Disjunct"), true));
    Orvel_Tooltips::Set_Tooltip(*dialog.Disjunct_Radio, "Create one tone less in the chord chain. The last interval given is the disjunction");
    kinds->pack_start(*conjunct, false, false, 0);
    kinds->pack_start(*dialog.Disjunct_Radio, false, false, 0);
    dialog.Get_Scale_Button = Calc_Button_Pkg::Gtk_New("_Get Scale", "ins-copy.png");
    dialog.Get_Scale_Button->set_border_width(5);
    Orvel_Tooltips::Set_Tooltip(*dialog.Get_Scale_Button, "Use pitches from current scale as intervals");
    kind_row->pack_end(*dialog.Get_Scale_Button, false, false, 0);

    // Connected once both spin buttons are stored and have their start values, so the handler does
    // not run on a half-built record.
    dialog.Multiplicity_Spin->signal_value_changed().connect(Guarded([] { Callbacks::On_Multiplicity_Changed(); }));
    dialog.Get_Scale_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Get_Scale(); }));
    dialog.Main_Entry = dialog.Intervals_Entry;
    dialog.Show();
}

// Opens the dialog and, given an argument, puts the first one into the chord field in place of its
// text; further arguments are ignored. With no arguments it does the same as Show_Dialog.
void Show_With_Chord(const Window_Registry::Arguments& arguments) {
    Show_Dialog();
    // Reached whether or not Show_Dialog built anything, so a window that was already open gets
    // the chord too. The test of The_Dialog covers the case where there is still no window.
    if (!arguments.empty() && The_Dialog) The_Dialog->Intervals_Entry->set_text(arguments.front());
}

void Install() {
    // Registered with Show_With_Chord instead of Show_Dialog so that a caller can pass a chord
    // along: "4:5:6" as the argument opens the dialog with that text in the field.
    The_Dialog.Install("Poly_Dialog_Pkg", Show_With_Chord);
    // A row chosen in the List of Chords becomes the open dialog's chord.
    Chord_Play_Hooks::Add_Receiver("Poly_Dialog_Pkg", [](const std::string&, const std::string& chord_text) {
        // Without this test Show_With_Chord would open a new dialog for a chord picked while this
        // one is closed. The result tells the caller whether the chord was taken.
        if (!The_Dialog) return false;
        Show_With_Chord({chord_text});
        return true;
    });
}

}  // namespace Poly_Dialog_Pkg
