// The handlers of the "Interval Approximation" dialog.
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/approximate/approx_ls_dialog.hpp"
#include "gui/callback_support.hpp"
#include "gui/scale_spin.hpp"
#include "gui/window_registry.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"

namespace Approx_Ls_Dialog_Pkg::Callbacks {

// Turns the dialog's inputs into command lines and hands them to Execute_Command; the scale itself
// is changed by those commands, not here. Apply stores the chosen method and difference for the
// next opening and then runs one line, while On_Show_Locations runs four and stores nothing.
// Update enables the buttons that lead to Apply. All but Update need an open dialog.
void Apply(bool single_iteration) {
    Approx_Ls_Dialog_Record& dialog = *Approx_Ls_Dialog();
    const int32_t scale = Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Selector);
    const std::string text = Callback_Support::To_Program_Text(dialog.Max_Diff_Entry->get_text().raw());
    if (text.empty()) return;
    Minimax = dialog.Minimax_Radio->get_active();
    Octave_Extension = dialog.Octave_Radio->get_active();
    Permutation = dialog.Permutation_Radio->get_active();
    try {
        // Converts the typed cents or ratio to octaves, so 10.0 cents becomes 1/120. If reading
        // throws, the old value stays. The command below carries the text, not this number.
        Max_Diff = Pitches::Log2_Of(Callback_Support::Get_Pitch(text, &dialog));
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return;  // the reader's box said why
    }
    const std::string arguments = " " + std::to_string(scale) + " " + text;
    std::string line;
    if (Permutation) {
        line = "permute/intervals " + arguments;
    } else {
        // With neither flag set the method is least squares. The radio group keeps both from being
        // true, so the order of the tests does not matter.
        const std::string method = Minimax            ? "approximate/minimax "
                                   : Octave_Extension ? "approximate/intervals "
                                                      : "approximate/leastsquare ";
        // The quotes make the whole inner command one argument of iterate/while; without them its
        // scale number and difference would be split off.
        line = single_iteration ? method + arguments : "iterate/while \"" + method + arguments + "\"";
    }
    Callback_Support::Execute_Command(line);
    // The dialog is looked up again because the window may be gone once the command has run. The
    // reference taken at the top must not be used from here on; text is a copy and still serves
    // the history.
    if (Approx_Ls_Dialog_Record* open = Approx_Ls_Dialog())
        Hist_Combo_Pkg::Remember_Entry(*open->Max_Diff_Combo, Max_Diff_History);
    else
        Hist_Combo_Pkg::Add_If_Absent(text, Max_Diff_History, false);
}

void Update() {
    Approx_Ls_Dialog_Record* dialog = Approx_Ls_Dialog();
    // A refresh can arrive while no dialog is open.
    if (dialog == nullptr) return;
    Scale_Spin_Pkg::On_Value_Changed(*dialog->Scale_Selector);
    const bool filled = Scale_Desktop::Length_Of(Scale_Spin_Pkg::Get_Scale_Number(*dialog->Scale_Selector)) != 0;
    dialog->Ok_Button->set_sensitive(filled);
    dialog->Apply_Button->set_sensitive(filled);
    dialog->Single_Button->set_sensitive(filled);
}

void On_Input() {
    // Going through the registry name, with both arguments as strings, spares this code any
    // dependency on the input dialog's own header.
    Window_Registry::Show("Input_Dialog_Pkg",
                          {std::to_string(Scale_Spin_Pkg::Get_Scale_Number(*Approx_Ls_Dialog()->Scale_Selector)), "true"});
}

void On_Show_Locations() {
    Approx_Ls_Dialog_Record& dialog = *Approx_Ls_Dialog();
    const std::string text = Callback_Support::To_Program_Text(dialog.Max_Diff_Entry->get_text().raw());
    const int32_t length = Scale_Desktop::Current_Length();
    if (text.empty() || length == 0) return;
    const double octaves = Scale_Bounded::Octaves_Of(Scale_Desktop::Current_Scale(), length);
    // Both length and octaves shape the mean step, and octaves is the divisor below, so a scale
    // spanning nothing stops here.
    if (octaves == 0.0) return;
    double difference = 0.0;
    try {
        difference = Pitches::Log2_Of(Callback_Support::Get_Pitch(text, &dialog));
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return;
    }
    // For 12 notes over 1 octave and 10 cents: 10/1200 * 2 * 12 / 1 = 0.2, that is 10 cents
    // against half a step of 50 cents.
    const double halves = difference * 2.0 * length / octaves;
    const std::string scale = std::to_string(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Selector));
    // The order matters: the user's tolerance is saved before it is overwritten, and restored only
    // after the listing has used the temporary one.
    Callback_Support::Execute_Command("push/tolerance");
    // The literal ends without a blank, so the image's own leading blank separates the number; it
    // must not be trimmed here.
    Callback_Support::Execute_Command("set tolerance" + Scale_Math::Float_Image(halves, 6));
    Callback_Support::Execute_Command("show/subset/scale locations " + scale);
    Callback_Support::Execute_Command("pop/tolerance");
}

}  // namespace Approx_Ls_Dialog_Pkg::Callbacks
