// The handlers of the "New Differentially Coherent Scale" window.
#include <cmath>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/new/diff_coh_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"

namespace Diff_Coh_Dialog_Pkg::Callbacks {

namespace {

// The same two help subjects in either order, so that the one for the chosen kind comes first.
// Show_Dialog opens the window with this order, and Adjust_Parameters switches it.
constexpr std::string_view Equaltemp_First = "EQUALTEMP/DIFFERENTIAL\nHARMONIC/DIFFERENTIAL";
constexpr std::string_view Harmonic_First = "HARMONIC/DIFFERENTIAL\nEQUALTEMP/DIFFERENTIAL";
constexpr int Highest_First_Harmonic = 1000000;

// Sets the value when it differs (a spin button announces every set, and each announcement runs
// Adjust_Parameters again).
void Set(Gtk::SpinButton& spin, int value) {
    // The test also ends the recursion: the nested Adjust_Parameters finds the value already in
    // place and sets nothing more.
    if (spin.get_value_as_int() != value) spin.set_value(value);
}

// The steps from the lower tone of the interval class to its difference tone, in an equal
// division of N steps of the octave text; nothing when the text is no pitch or the logarithms
// fail.
std::optional<int> Proposed_Target(const std::string& octave, int n, int d) {
    const Pitches::Pitch o = Scale_Desktop::Pitch_Parameter(octave);
    // The size of one step in octaves: 1/12 for 2/1 in 12 steps.
    const double step = Pitches::Log2_Of(o) / n;
    // With the lower tone at frequency 1 the upper one is x, so the difference tone is x - 1. For
    // 2/1, N = 12 and class 7, x is about 1.498, the difference 0.498, and its logarithm divided
    // by the step about -12.06, which gives target -12. Class 1 gives -49.
    const double x = std::exp2(d * step);
    const double t = std::log2(std::fabs(x - 1.0)) / step;
    // An octave of 1/1 makes x equal to 1 and the logarithm infinite. The bound of 1e9 keeps the
    // rounded value within what an int can hold.
    if (!std::isfinite(t) || std::fabs(t) > 1e9) return std::nullopt;
    return static_cast<int>(std::round(t));
}

}  // namespace

// Brings ranges, sensitivity, labels and help into line with the size, class and kind. Its own
// changes to the spin buttons announce themselves and run it again from inside, so n and d, read
// at the start, can be out of date further down.
void Adjust_Parameters() {
    Diff_Coh_Dialog_Record& dialog = *Diff_Coh_Dialog();
    const int n = dialog.Size_Spin->get_value_as_int();
    const int d = dialog.Class_Spin->get_value_as_int();
    const bool nearest = dialog.Nearest_Radio->get_active();
    const bool harmonic = dialog.Harmonic_Radio->get_active() || nearest;
    // Compared and stored before any widget is changed: the nested runs then see no change of
    // kind, and only the outer one puts the class back to 1.
    const bool kind_changed = harmonic != dialog.Was_Harmonic;
    dialog.Was_Harmonic = harmonic;

    // What is greyed out is what Apply leaves out of the command: target and exclusion for both
    // harmonic kinds, and also size and octave for the nearest kind, whose size comes from the
    // scale memory.
    dialog.Target_Spin->set_sensitive(!harmonic);
    dialog.Exclude_Spin->set_sensitive(!harmonic);
    dialog.Scale_Nr_Spin->set_sensitive(nearest);
    dialog.Size_Spin->set_sensitive(!nearest);
    dialog.Octave_Combo->set_sensitive(!nearest);

    double lower = 0, upper = 0;
    dialog.Exclude_Spin->get_range(lower, upper);
    dialog.Exclude_Spin->set_range(lower, 3 * n - 1);

    try {
        if (harmonic) {
            Orvel_Tooltips::Set_Tooltip(*dialog.Locations_Button,
                                        "Show the scale positions of the difference tones for interval classes 1 .. 4");
            Orvel_Tooltips::Set_Tooltip(*dialog.Class_Spin, "This will be the first harmonic of the harmonic scale to find "
                                                            "subsets of. Setting this to a high value will make it run very long");
            dialog.Class_Spin->set_range(n, Highest_First_Harmonic);
            // A class below the size cannot be the first harmonic: class 7 becomes 12 for a size
            // of 12.
            if (n > d) Set(*dialog.Class_Spin, n);
            dialog.Class_Label->set_text_with_mnemonic(Orvel_Intl::Translate("F_irst harmonic:"));
            dialog.Set_Help_Subject(Harmonic_First);
            // A different length changes the size, and the nested run then fits the class range to
            // it.
            if (nearest) Set(*dialog.Size_Spin, Scale_Desktop::Length_Of(dialog.Scale_Nr_Spin->get_value_as_int()));
            Update();
            dialog.Max_Diff_Label->show();
        } else {
            dialog.Max_Diff_Label->hide();
            Orvel_Tooltips::Set_Tooltip(*dialog.Locations_Button,
                                        "Show the scale positions of the difference tones for the given interval class");
            Orvel_Tooltips::Set_Tooltip(*dialog.Class_Spin, "Interval class to make coherent difference tones for");
            dialog.Class_Label->set_text_with_mnemonic(Orvel_Intl::Translate("Difference _interval class:"));
            dialog.Set_Help_Subject(Equaltemp_First);
            dialog.Class_Spin->set_range(1, n - 1);
            // A smaller size pulls the class down with it: class 7 becomes 4 when the size drops
            // from 12 to 5.
            if (n <= d) Set(*dialog.Class_Spin, n - 1);
            // Back from a harmonic kind: the first harmonic is no interval class.
            if (kind_changed) Set(*dialog.Class_Spin, 1);
            // The class is read from the spin button again, because the lines above may have moved
            // it away from d. Without a proposal the target keeps its value.
            if (const std::optional<int> target =
                    Proposed_Target(dialog.Octave_Entry->get_text().raw(), n, dialog.Class_Spin->get_value_as_int()))
                Set(*dialog.Target_Spin, *target);
        }
    } catch (const Orvel_Error&) {
        // A formal octave that is no pitch: the widgets keep what they had.
    }
}

void Update() {
    Diff_Coh_Dialog_Record* dialog = Diff_Coh_Dialog();
    if (dialog == nullptr) return;
    // A setting of exactly 0 means that there is no maximum.
    if (Scale_Desktop::Max_Diff == 0.0) {
        dialog->Max_Diff_Label->set_text(Orvel_Intl::Translate("Maximum difference: none"));
    } else {
        std::string image = Scale_Math::Cents_Image(Scale_Desktop::Max_Diff, 4, true);
        image.erase(0, image.find_first_not_of(' '));
        dialog->Max_Diff_Label->set_text(Orvel_Intl::Translate("Maximum difference: ") + image);
    }
}

// The kind is remembered before the command is submitted, so it is kept even when the command
// fails. The next opening and On_Show_Locations both use it.
void Apply() {
    Diff_Coh_Dialog_Record& dialog = *Diff_Coh_Dialog();
    const std::string octave = dialog.Octave_Entry->get_text().raw();
    const std::string n = Int_Utilities::Image(dialog.Size_Spin->get_value_as_int());
    const std::string scale = dialog.Scale_Nr_Spin->get_text().raw();
    const std::string d = dialog.Class_Spin->get_text().raw();
    Diff_Coh_Harmonic = dialog.Harmonic_Radio->get_active();
    Diff_Coh_Nearest = dialog.Nearest_Radio->get_active();
    std::string line;
    if (Diff_Coh_Harmonic) {
        line = "harmonic/differential" + n + " " + d + " " + octave;
    } else if (Diff_Coh_Nearest) {
        // Only the memory number and the first harmonic are sent: memory 3 and harmonic 24 give
        // "harmonic/nearest 3 24".
        line = "harmonic/nearest " + scale + " " + d;
    } else {
        // The answers to EQUALTEMP/DIFFERENTIAL's prompts: the class, the target, the exclusion.
        Callback_Support::Queue_Answer(d);
        Callback_Support::Queue_Answer(dialog.Target_Spin->get_text().raw());
        Callback_Support::Queue_Answer(dialog.Exclude_Spin->get_text().raw());
        line = "equaltemp/differential" + n + " " + octave;
    }
    if (Dialog_Base::Submit(line, Dialog_Base::Success_Test::Command_Failed)) Callback_Support::Show_Scale();
}

// A changed size runs Adjust_Parameters through the size's own signal. A memory of the same length
// changes nothing.
void On_Scale_Nr_Changed() {
    Diff_Coh_Dialog_Record& dialog = *Diff_Coh_Dialog();
    Set(*dialog.Size_Spin, Scale_Desktop::Length_Of(dialog.Scale_Nr_Spin->get_value_as_int()));
}

// Goes by the kind of the last Apply, not by the radio buttons as they stand now, while the class
// is the one currently in the field.
void On_Show_Locations() {
    Diff_Coh_Dialog_Record& dialog = *Diff_Coh_Dialog();
    const std::string d = dialog.Class_Spin->get_text().raw();
    if (Diff_Coh_Harmonic || Diff_Coh_Nearest) {
        Callback_Support::Execute_Command("show/difference locations 1 2 3 4");
    } else if (d == "1") {
        // Handled apart so that class 1 is not listed twice; class 7 gives "locations 1 7".
        Callback_Support::Execute_Command("show/difference locations 1");
    } else {
        Callback_Support::Execute_Command("show/difference locations 1 " + d);
    }
}

void On_Farey() { Window_Registry::Show("Farey_Dialog_Pkg", {"Minimal _difference", "1000000", ""}); }

}  // namespace Diff_Coh_Dialog_Pkg::Callbacks
