/*
 * Builds a dialog that turns a scale number and one of six exclusive options into a SHOW
 * DIFFERENCE command. Opening creates the widgets in a single shared instance, chooses the
 * nearest-pitch comparison and then fills in the labels. Apply asks Command_Line for the text and
 * executes it, while the separate show button sends its own command with the same number and
 * ignores the options. Update rewrites the number's display and the base frequency, both at
 * opening and as the registered refresh routine.
 */
#include "dialogs/analyse/show_diff_dialog.hpp"

#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/scale_spin.hpp"
#include "model/scale_math.hpp"

namespace Show_Diff_Dialog_Pkg {

namespace {

Dialog_Base::Instance<Show_Diff_Dialog_Record> The_Dialog;

// Shared by Command_Line and the show button, so both act on the number that the chooser holds at
// that moment. The dialog must be open.
std::string Number_Image() { return Int_Utilities::Image(Scale_Spin_Pkg::Get_Scale_Number(*The_Dialog->Number.Scale_Spin)); }

void Apply() { Callback_Support::Execute_Command(Command_Line()); }

// Needs the number rows and Base_Label to exist, so Show_Dialog calls it only after building both.
void Update() {
    Show_Diff_Dialog_Record& dialog = *The_Dialog;
    Scale_Spin_Pkg::On_Value_Changed(*dialog.Number.Scale_Spin);
    dialog.Base_Label->set_text(Orvel_Intl::Translate("(base =") + Scale_Math::Float_Image(Scale_Desktop::Base_Frequency, 6) +
                                " Hertz)");
}

}  // namespace

Show_Diff_Dialog_Record* Show_Diff_Dialog() { return The_Dialog.get(); }

std::string Command_Line() {
    Show_Diff_Dialog_Record& d = *The_Dialog;
    // The buttons exclude each other, so the order of the tests does not matter. Degree_Radio is
    // not tested: it is the plain "show difference" left at the end. With Step_Radio active, for
    // example, the text starts with "show/interval difference" and the number follows.
    const char* verb = d.Nearest_Radio->get_active()             ? "show/nearest difference"
                       : d.Frequency_Radio->get_active()         ? "show/frequency difference"
                       : d.Largest_Radio->get_active()           ? "show/largest difference"
                       : d.Largest_Frequency_Radio->get_active() ? "show/frequency/largest difference"
                       : d.Step_Radio->get_active()              ? "show/interval difference"
                                                                 : "show difference";
    return verb + Number_Image();
}

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Show Difference", .help_subject = "SHOW DIFFERENCE", .apply = Apply})) return;
    Show_Diff_Dialog_Record& dialog = *The_Dialog;
    // The first function lets the shared row code wrap its handlers in this dialog's While_Open
    // without knowing the dialog's type. The second is this dialog's own Update.
    dialog.Number = Scale_Number_Link::Add_Rows(
        dialog.Add_Frame("Parameter"), "Scale _nr:", "", 1,
        [](std::function<void()> f) { return std::function<void()>(The_Dialog.While_Open(f)); },
        [] { Update(); });
    dialog.Main_Entry = &Scale_Spin_Pkg::Get_Spin_Button(*dialog.Number.Scale_Spin);
    dialog.Show_Button = Calc_Button_Pkg::Gtk_New("_Show", "watch.png");
    dialog.Number.Number_Row->pack_start(*dialog.Show_Button, false, false, 4);
    // Runs directly and not through Apply, so the comparison chosen below has no influence on it.
    dialog.Show_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callback_Support::Execute_Command("show" + Number_Image()); }));

    Dialog_Base::Radio_Column options(dialog, "Options");
    dialog.Nearest_Radio = options.Add("Show nearest scale _pitches", "Match the nearest pitches in the other scale and show their differences");
    dialog.Degree_Radio = options.Add("Show per _degree", "Match the same scales degrees and show their differences");
    dialog.Largest_Radio = options.Add("Show _largest difference only", "Show largest difference(s) only, matching nearest pitches");
    dialog.Frequency_Radio = options.Add("Show by _frequency", "Show the frequency differences");
    dialog.Largest_Frequency_Radio =
        options.Add("Show largest f_requency difference only", "Show largest frequency difference(s) only, matching nearest pitches");
    dialog.Step_Radio = options.Add("Show per st_ep interval", "Match the same scales intervals and show their differences");
    // "Show by _frequency" shares its row with the base frequency.
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    // The button is managed, and removing it from its box drops the box's reference. This extra
    // reference keeps it alive until the new row holds it; without it the button would be
    // destroyed between the two containers.
    dialog.Frequency_Radio->reference();
    options.Box().remove(*dialog.Frequency_Radio);
    row->pack_start(*dialog.Frequency_Radio, false, false);
    dialog.Frequency_Radio->unreference();
    dialog.Base_Label = Gtk::make_managed<Gtk::Label>();
    row->pack_end(*dialog.Base_Label, false, false, 3);
    options.Box().pack_start(*row, false, false);
    // The row was appended last. Index 3 is the fourth place, where the button stood after
    // nearest, degree and largest, so the visible order stays the same.
    options.Box().reorder_child(*row, 3);
    // Set explicitly, so the opening choice does not depend on which button was added first.
    dialog.Nearest_Radio->set_active(true);
    Update();
    dialog.Show();
}

void Take_Number_From_Scale_Window() {
    // Does nothing while the dialog is closed, so callers need not test for it.
    if (The_Dialog) Scale_Number_Link::Take_Number_From_Scale_Window(The_Dialog->Number);
}

void Install() {
    The_Dialog.Install("Show_Diff_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Show_Diff_Dialog_Pkg.Callbacks.Update", Update);
}

}  // namespace Show_Diff_Dialog_Pkg
