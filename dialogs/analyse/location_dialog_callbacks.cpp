// The handlers of the "Show Locations" window.
#include <cmath>
#include <string>
#include <vector>

#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/analyse/beats_dialog.hpp"
#include "dialogs/analyse/fretboard_dialog.hpp"
#include "dialogs/analyse/location_dialog.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_parameters.hpp"

namespace Location_Dialog_Pkg {

namespace {

// Returns a std::string, so that translated pieces can be joined with + to numbers and to each
// other.
std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// What each kind makes of the entry.
struct Kind {
    // A pointer to member, because the table is static while records come and go. It is resolved
    // against the open record in Kind_Of, and Apply and On_Kind_Toggled compare it to tell the
    // kinds apart.
    Gtk::RadioButton* Location_Dialog_Record::*radio;
    const char* label;  // nullptr: "Intervals:" without mnemonic
    const char* tooltip;
    const char* help_subject;
    // The list, scale and range kinds share one history and the two mode kinds another. Apply
    // compares this address to decide whether the fretboard's list gets the text too.
    Hist_Combo_Pkg::History* history;
};

// The list kind stands first because Kind_Of falls back on the first row. The order of the others
// has no effect, as one radio at most is active.
const Kind Kinds[] = {
    {&Location_Dialog_Record::List_Radio, "_Intervals:",
     "Enter intervals of a chord to be searched for. Can be copied from List of chords", "SHOW LOCATIONS", &Interval_History},
    {&Location_Dialog_Record::Scale_Radio, nullptr, "", "SHOW/SCALE LOCATIONS", &Interval_History},
    {&Location_Dialog_Record::Range_Radio, "_Interval range:", "Enter two intervals, the lower and higher bound",
     "SHOW/RANGE LOCATIONS", &Interval_History},
    {&Location_Dialog_Record::Difference_Radio, "_Interval classes:", "Enter the interval classes for the difference tones",
     "SHOW/DIFFERENCE LOCATIONS", &Class_History},
    {&Location_Dialog_Record::Mode_Radio, "Steps or mode _name:", "Enter step pattern or mode name to be searched for",
     "SHOW/MODE LOCATIONS", &Mode_History},
    {&Location_Dialog_Record::Equal_Mode_Radio, "Steps or mode _name:", "Enter step pattern or mode name to be searched for",
     "SHOW/EQUALMODE LOCATIONS", &Mode_History},
};

// The result refers to the static table, not to the window, so Apply can go on using it after the
// window has closed.
const Kind& Kind_Of(const Location_Dialog_Record& dialog) {
    for (const Kind& kind : Kinds)
        if ((dialog.*kind.radio)->get_active()) return kind;
    return Kinds[0];
}

}  // namespace

// With a tolerance of 1/3, twelve tones and a period of one octave, the difference is 1/3 * 1 / 24
// = 0.013889 octaves, shown as 16.667 cents. The text pieces end without a blank because the
// number images bring a leading one.
std::string Tolerance_Status() {
    const double tolerance = Scale_Desktop::Tolerance;
    const int32_t count = Scale_Desktop::Current_Length();
    std::string text = T("Current tolerance:") + Scale_Math::Float_Image(tolerance, 5);
    // Leaves before the division by the number of tones below.
    if (count == 0) return text + " " + T("(scale is empty)");
    // The absolute value keeps the difference positive when the period is negative, as in a
    // falling scale.
    const double period = std::fabs(Scale_Bounded::Period_Octaves(Scale_Desktop::Current_Scale()));
    return text + T(", max. difference =") + Scale_Math::Cents_Image(tolerance * period / (2.0 * count), 3, true);
}

namespace Callbacks {

// All widgets are read and all lines built before the first command runs, since a command can let
// events run that change or close the window.
void Apply() {
    Location_Dialog_Record& dialog = *Location_Dialog();
    // Two forms are kept: the displayed UTF-8 for the histories and the program's text for the
    // command lines.
    const std::string shown = dialog.Entry->get_text().raw();
    const std::string text = Callback_Support::To_Program_Text(shown);
    const bool subsets = dialog.Subsets_Check->get_active();
    const bool mapped = dialog.Mapped_Check->get_active();
    const bool temperings = dialog.Temperings_Check->get_active();
    const Kind& kind = Kind_Of(dialog);
    // Stored ahead of the empty-text exit, so the checks are remembered even when nothing is sent.
    Show_Temperings = temperings;
    Show_Mapped = mapped;
    if (text.empty()) return;

    std::vector<std::string> lines;
    if (kind.radio == &Location_Dialog_Record::List_Radio) {
        // "4:5:6" with all three checks gives "show/subset locations 4:5:6", "show/subset/mapping
        // locations 4:5:6" and "show temperings 4:5:6". Subsets change the first two lines but not
        // the temperings line.
        lines.push_back((subsets ? "show/subset locations " : "show locations ") + text);
        if (mapped) lines.push_back((subsets ? "show/subset/mapping locations " : "show/mapping locations ") + text);
        if (temperings) lines.push_back("show temperings " + text);
    } else if (kind.radio == &Location_Dialog_Record::Scale_Radio) {
        // The number's image with its leading blank, right after the verb.
        const std::string number = Int_Utilities::Image(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Spin));
        lines.push_back((subsets ? "show/subset/scale locations" : "show/scale locations") + number);
        // Here mapping stands before subset, the reverse of the list kind. For scale 3 the line is
        // "show/mapping/subset/scale locations 3".
        if (mapped) lines.push_back((subsets ? "show/mapping/subset/scale locations" : "show/mapping/scale locations") + number);
        if (temperings) lines.push_back("show/scale temperings" + number);
    } else if (kind.radio == &Location_Dialog_Record::Mode_Radio) {
        // From here on the checks play no part, even if they are still ticked in the insensitive
        // box.
        lines.push_back("show/mode locations " + text);
    } else if (kind.radio == &Location_Dialog_Record::Equal_Mode_Radio) {
        lines.push_back("show/equalmode locations " + text);
    } else if (kind.radio == &Location_Dialog_Record::Range_Radio) {
        lines.push_back("show/range locations " + text);
    } else {
        lines.push_back("show/difference locations " + text);
    }
    // From the first command on, the dialog reference must not be used until the window has been
    // looked up again. The lines, the shown text and the kind do not depend on it.
    for (const std::string& line : lines) Callback_Support::Execute_Command(line);

    // The outcome of the last line decides.
    if (!Dialog_Base::Succeeded() || kind.radio == &Location_Dialog_Record::Scale_Radio) return;
    // The window may have gone while a line ran (the commands let events run, the icon's Apply
    // among them): then the list alone takes the text.
    if (Location_Dialog() == &dialog)
        Hist_Combo_Pkg::Remember_Entry(*dialog.Combo, *kind.history);
    else
        Hist_Combo_Pkg::Add_If_Absent(shown, *kind.history, false);
    // The fretboard window keeps an interval list of its own, so it needs this second entry.
    if (kind.history == &Interval_History) Hist_Combo_Pkg::Add_If_Absent(shown, Fretboard_Dialog_Pkg::Interval_History, false);
}

// Runs while building, after a change of kind or scale number, and as the registered refresh. It
// has to cope with a closed window, unlike the handlers that dereference it directly.
void Update() {
    Location_Dialog_Record* dialog = Location_Dialog();
    if (dialog == nullptr) return;
    Scale_Spin_Pkg::On_Value_Changed(*dialog->Scale_Spin);

    Scale_Compare::Equal_Division division;
    try {
        division = Scale_Compare::Equal_Division_Of(Scale_Desktop::Current_Scale(), Scale_Parameters::Max_ET_Mode());
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        division.Found = false;  // a degree too far off any step to count them
    }
    // For a division of 12 the image is " 12", so the label reads " 12 tones" and the number
    // stands apart from the tooltip text before it.
    if (division.Found) {
        const std::string steps = Int_Utilities::Image(division.N);
        Orvel_Tooltips::Set_Tooltip(*dialog->Equal_Mode_Radio, T("Search for equal temperament steps, division of current scale:") +
                                                                   steps + T(". Highest one tried in orvel.ini: Max_ET_Mode"));
        dialog->Equal_Label->set_text(steps + T(" tones"));
    } else {
        dialog->Equal_Label->set_text("");
    }
    dialog->Equal_Mode_Radio->set_sensitive(division.Found);

    // The range kind shows no tolerance, so this line depends on the kind as well as on the scale.
    dialog->Status_Label->set_text(dialog->Range_Radio->get_active() ? std::string() : Tolerance_Status());
    // The entry mirrors the chosen memory in this kind, so it is read again in case the memory has
    // changed under the same number.
    if (dialog->Scale_Radio->get_active()) Fill_From_Scale();
}

// Can run twice for one change of kind, once for the radio going off and once for the one coming
// on. Everything is set from the kind that is active now, so the second run repeats the first.
void On_Kind_Toggled() {
    Location_Dialog_Record& dialog = *Location_Dialog();
    const Kind& kind = Kind_Of(dialog);
    // The scale kind has no mnemonic, because its entry is insensitive and could not take the
    // focus.
    if (kind.label != nullptr)
        dialog.Entry_Label->set_text_with_mnemonic(T(kind.label));
    else
        dialog.Entry_Label->set_text(T("Intervals") + ":");
    Orvel_Tooltips::Set_Tooltip(*dialog.Entry, kind.tooltip);
    dialog.Set_Help_Subject(kind.help_subject);
    Hist_Combo_Pkg::Set_History(*dialog.Combo, *kind.history);

    const bool scale = kind.radio == &Location_Dialog_Record::Scale_Radio;
    dialog.Combo->set_sensitive(!scale);
    dialog.Scale_Spin->set_sensitive(scale);
    // Only these two kinds turn the checks into command lines in Apply.
    dialog.Actions_Box->set_sensitive(scale || kind.radio == &Location_Dialog_Record::List_Radio);
    if (scale) {
        Fill_From_Scale();
    } else {
        dialog.Entry->set_text("");
        dialog.Entry->grab_focus();
    }
    // Comes last because Update reads the kind and the number as they are now. In the scale kind
    // it fills the entry once more with the same text.
    Update();
}

// Apply looks at this text only to see whether it is empty; the command carries the scale number.
// The cursor goes to the start so that a long scale shows its first pitches.
void Fill_From_Scale() {
    Location_Dialog_Record& dialog = *Location_Dialog();
    dialog.Entry->set_text(
        Scale_Win_Interface::To_Display_Text(Beats_Dialog_Pkg::Scale_Intervals_Text(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Spin))));
    dialog.Entry->set_position(0);
}

// Goes through Update, which fills the entry only in the scale kind, so a number changed in
// another kind does not overwrite typed text.
void On_Scale_Number_Changed() { Update(); }

// Other buttons and a null event do nothing. Returning false lets GTK pass the click on to further
// handlers.
bool On_Status_Button_Press(GdkEventButton* event) {
    if (event != nullptr && event->button == 1) Window_Registry::Show("Option_Dialog_Pkg", {"10"});
    return false;
}

}  // namespace Callbacks

}  // namespace Location_Dialog_Pkg
