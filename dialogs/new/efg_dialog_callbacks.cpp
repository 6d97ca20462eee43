// The handlers of the "New Euler-Fokker Genus" window.
#include <string>
#include <vector>

#include "dialogs/new/efg_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/item_lists.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "settings/scale_parameters.hpp"

namespace Efg_Dialog_Pkg::Callbacks {

namespace {

using Orvel_Intl::Translate;

// Reads the genus window's fields to keep its preview current and to run the commands for it.
// Update_Info recounts on edits, and Kind_Changed also switches the second field between
// multiplicities and upper bound. Apply queues the answers and submits; On_Show_Lattice and
// On_Play_2D call it first and go on if the command succeeded. Primary_Intervals_Text supplies the
// interval text to all of them, so that counting, applying and the follow-ups agree on the items.
std::string Image(int64_t value) {
    // The cast to 32 bits is made after the range test, since it would change a larger value. The
    // other branch puts a blank in front itself, because the callers join the result directly to a
    // caption.
    return value >= INT32_MIN && value <= INT32_MAX ? Int_Utilities::Image(static_cast<int32_t>(value))
                                                    : " " + std::to_string(value);
}

// A rational pitch becomes a plain fraction, for example "3/2", with the denominator written even
// when it is 1. Other pitches go through Pitches::Image, whose leading blanks are cut off.
std::string Pitch_Text(const Pitches::Pitch& pitch) {
    if (pitch.Is_Rational())
        return std::to_string(pitch.Exact().Numerator) + "/" + std::to_string(pitch.Exact().Denominator);
    std::string image = Pitches::Image(pitch, false, 6);
    return image.substr(image.find_first_not_of(' '));
}

}  // namespace

// Cuts the text at the first "(": "3 5 7 (note)" yields "3 5 7 ". Without a parenthesis find
// returns npos and substr keeps the whole text.
std::string Primary_Intervals_Text() {
    const std::string text = Efg_Dialog()->Intervals_Entry->get_text().raw();
    return text.substr(0, text.find('('));
}

void Update_Info() {
    Efg_Dialog_Record& dialog = *Efg_Dialog();
    const bool corner = dialog.Corner_Radio->get_active();
    const bool normalize = dialog.Normalize_Check->get_active();
    const int n1 = Item_Lists::Count_Items(Primary_Intervals_Text());
    const std::string second = dialog.Second_Entry->get_text().raw();
    const int n2 = Item_Lists::Count_Items(second);
    const int n3 = Item_Lists::Count_Items(dialog.Octave_Entry->get_text().raw());
    // This is the rule for a list of multiplicities. "3 5 7" with "2 2 2" and no octave has 3 = 3
    // items, so the preview shows 26 tones without normalizing, or 27 with it, and degree 6.
    bool valid = n1 > 0 && n1 == n2 && n3 <= 1;
    int64_t tones = 0;
    if (valid) {
        const Genus_Size size = Count_Genus(second, n3, normalize);
        tones = size.Tones;
        dialog.Tones_Label->set_text(Translate("Number of tones:") + Image(size.Tones));
        dialog.Degree_Label->set_text(Translate("Degree of genus:") + Image(size.Degree));
    } else {
        dialog.Tones_Label->set_text(Translate("Number of tones:"));
        dialog.Degree_Label->set_text(Translate("Degree of genus:"));
    }
    dialog.Octave_Hint_Label->set_text(Translate(normalize ? "empty = first interval is formal octave" : "empty = none"));
    // A count of 0 is marked when it is a real result, such as multiplicity "0" without octave or
    // normalizing (1 - 1). The test of valid keeps the initial 0 of an uncounted entry from being
    // marked.
    dialog.Tones_Label->set_name((valid && tones == 0) || tones > Scale_Parameters::Max_Scale_Size() ? "red_text" : "");
    if (corner) valid = n1 > 0 && n2 == 1;
    for (Gtk::Widget* button : {dialog.Ok_Button, dialog.Apply_Button, dialog.Lattice_Button, dialog.Play_2D_Button})
        button->set_sensitive(valid);
    dialog.Tones_Label->set_sensitive(dialog.Normal_Radio->get_active() && valid);
    dialog.Degree_Label->set_sensitive(!corner && valid);
}

// Takes its state from the corner button rather than from the signal, so it may run twice for one
// switch, as between triangle and corner, where both buttons toggle.
void Kind_Changed() {
    Update_Info();
    Efg_Dialog_Record& dialog = *Efg_Dialog();
    if (dialog.Corner_Radio->get_active()) {
        dialog.Second_Label->set_text_with_mnemonic(Translate("Product _upper bound:"));
        Hist_Combo_Pkg::Set_History(*dialog.Second_Combo, Efg_Bound_History);
        // A multiplicity left in the field would otherwise count as the bound: a single "2" is one
        // item and would pass as valid.
        dialog.Second_Entry->set_text("");
        Orvel_Tooltips::Set_Tooltip(*dialog.Second_Entry, "For example all 3^n * 5^m ... smaller than or equal to this bound");
    } else {
        Hist_Combo_Pkg::Set_History(*dialog.Second_Combo, Efg_Multiplicity_History);
        dialog.Second_Label->set_text_with_mnemonic(Translate("M_ultiplicities:"));
        Orvel_Tooltips::Set_Tooltip(*dialog.Second_Entry, "Enter for each respective primary interval how many vertices it gets");
    }
}

void Apply() {
    Efg_Dialog_Record& dialog = *Efg_Dialog();
    const std::vector<std::string> intervals = Item_Lists::Split_Items(Primary_Intervals_Text());
    const std::string second = dialog.Second_Entry->get_text().raw();
    const std::string octave = dialog.Octave_Entry->get_text().raw();
    Efg_Normalize = dialog.Normalize_Check->get_active();
    const bool corner = dialog.Corner_Radio->get_active();
    if (intervals.empty()) return;  // the buttons are insensitive then
    // The answers must be queued in the order in which the command asks. Intervals "3 5" with
    // multiplicities "2 1" and no octave queue the count 2, then 3, 2, 5, 1 and an empty answer;
    // the corner kind queues the count, 3, 5, the bound and the octave.
    Callback_Support::Queue_Number(static_cast<int>(intervals.size()));
    if (corner) {
        for (const std::string& interval : intervals) Callback_Support::Queue_Answer(interval);
        Callback_Support::Queue_Answer(second);
    } else {
        const std::vector<std::string> multiplicities = Item_Lists::Split_Items(second);
        for (std::size_t i = 0; i < intervals.size(); ++i) {
            Callback_Support::Queue_Answer(intervals[i]);
            // A missing multiplicity still gets an empty answer, so the next interval is not taken
            // for it.
            Callback_Support::Queue_Answer(i < multiplicities.size() ? multiplicities[i] : "");
        }
    }
    Callback_Support::Queue_Answer(octave);
    const std::string first_factor(Text_Characters::First(intervals.front(), 80));
    const std::string verb =
        dialog.Triangle_Radio->get_active() ? "eulerfokker/triangle" : corner ? "eulerfokker/corner" : "eulerfokker";
    // After an error no history entry and no follow-up: "normalize" would change the scale the
    // user had.
    if (!Dialog_Base::Submit(verb, Dialog_Base::Success_Test::Command_Failed)) return;
    Hist_Combo_Pkg::Remember_Entry(*dialog.Intervals_Combo, Efg_Intervals_History);
    Hist_Combo_Pkg::Remember_Entry(*dialog.Octave_Combo, Efg_Octave_History);
    Hist_Combo_Pkg::Remember_Entry(*dialog.Second_Combo, corner ? Efg_Bound_History : Efg_Multiplicity_History);
    // Intervals "3 5 7" with an empty octave give "normalize 3". This comes before Show_Scale so
    // that the scale shown is the normalized one.
    if (Efg_Normalize) Callback_Support::Execute_Command(octave.empty() ? "normalize " + first_factor : "normalize %n");
    Callback_Support::Show_Scale();
}

void On_Show_Lattice() {
    // Copied before Apply runs, so the lattice command gets the intervals as they were when the
    // button was clicked.
    const std::string intervals = Primary_Intervals_Text();
    Apply();
    if (Dialog_Base::Succeeded(Dialog_Base::Success_Test::Command_Failed))
        Callback_Support::Execute_Command("lattice " + intervals);
}

void On_Play_2D() {
    const std::string text = Primary_Intervals_Text();
    Apply();
    if (!Dialog_Base::Succeeded(Dialog_Base::Success_Test::Command_Failed)) return;
    // Fetched after Apply, and may be null; the error path below tests it before moving the focus.
    Efg_Dialog_Record* dialog = Efg_Dialog();
    const std::vector<std::string> factors = Item_Lists::Split_Items(text);
    if (factors.empty()) return;
    // With a single interval the second pitch stays Unison. For "3 5 7" the player gets "3/1" and
    // "5/1", and the 7 is left out.
    Pitches::Pitch first, second = Pitches::Unison;
    try {
        first = Callback_Support::Get_Pitch(factors[0], dialog);
        if (factors.size() > 1) second = Callback_Support::Get_Pitch(factors[1], dialog);
    } catch (const Orvel_Error&) {
        // Get_Pitch has shown its box.
        if (dialog != nullptr) dialog->Intervals_Entry->grab_focus();
        return;
    }
    Window_Registry::Show("Lat_Play_Dialog_Pkg", {Pitch_Text(first), Pitch_Text(second)});
}

}  // namespace Efg_Dialog_Pkg::Callbacks
