// The handlers of the "Show Lattice" dialog.
#include <cstdint>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/analyse/lattice_dialog.hpp"
#include "foundation/next_prime.hpp"
#include "foundation/string_utilities.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/window_registry.hpp"
#include "model/scale_bounded.hpp"

namespace Lattice_Dialog_Pkg::Callbacks {

namespace {

// Callback_Support turns the entry's raw UTF-8 into the text the command lines and Get_Pitch take.
// On_Next_Depth skips this step, since it compares the entries only with each other.
std::string Text_Of(Gtk::Entry& entry) { return Callback_Support::To_Program_Text(entry.get_text().raw()); }

// A pitch as the lattice player takes it: a ratio "n/d", any other pitch in cents.
std::string Factor_Text(const Pitches::Pitch& pitch) {
    // Leading blanks are trimmed because the text travels as a separate argument, not as part of a
    // line.
    return Globals::Trim_Leading_Blanks(Dialog_Base::Pitch_Text(pitch, false, 6));
}

// Spelled out instead of calling isspace, which depends on the locale and is undefined for
// negative char values such as UTF-8 bytes.
bool Is_White(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

// The entries and radios are read before Submit runs, and the kind and note display are stored at
// once, so they are kept even when the line fails. With 3/2, 5/4 and 7/4, triangular and names,
// the line is "lattice/triangular/notation 3/2 5/4 7/4".
void Apply() {
    Lattice_Dialog_Record& dialog = *Lattice_Dialog();
    const std::string factors =
        Text_Of(*dialog.Horizontal_Entry) + " " + Text_Of(*dialog.Vertical_Entry) + " " + Text_Of(*dialog.Depth_Entry);
    Triangular = dialog.Triangular_Radio->get_active();
    Diamond = dialog.Diamond_Radio->get_active();
    Show_Names = dialog.Names_Radio->get_active();
    std::string line;
    if (Diamond)
        line = Show_Names ? "lattice/diamond/notation" : "lattice/diamond";
    else
        line = std::string("lattice") + (Triangular ? "/triangular" : "") + (Show_Names ? "/notation" : "") + " " + factors;
    // Warnings and cancellations keep the factors: only an error leaves them out of the lists.
    const bool passed = Dialog_Base::Submit(line, Dialog_Base::Success_Test::Command_Failed);
    // Looked up again because the dialog may close while the line runs, which would leave the
    // reference from the start dangling.
    Lattice_Dialog_Record* open = Lattice_Dialog();
    if (open == nullptr) return;
    if (passed) {
        Hist_Combo_Pkg::Remember_Entry(*open->Horizontal_Combo, Horizontal_History);
        Hist_Combo_Pkg::Remember_Entry(*open->Vertical_Combo, Vertical_History);
        Hist_Combo_Pkg::Remember_Entry(*open->Depth_Combo, Depth_History);
    }
    open->Vertical_Entry->grab_focus();
}

// The diamond kind returns before the factors are parsed, so an unreadable factor matters only to
// the other two kinds. Show_Names is left as the last Apply set it.
void On_Play_Lattice() {
    Lattice_Dialog_Record& dialog = *Lattice_Dialog();
    const std::string horizontal = Text_Of(*dialog.Horizontal_Entry);
    const std::string vertical = Text_Of(*dialog.Vertical_Entry);
    Triangular = dialog.Triangular_Radio->get_active();
    Diamond = dialog.Diamond_Radio->get_active();
    if (Diamond) {
        Window_Registry::Show("Diamond_Dialog_Pkg");
        return;
    }
    // Both factors are parsed before anything is remembered or opened. If the first one throws,
    // the second is not tried, so a single box appears.
    Pitches::Pitch first, second;
    try {
        first = Callback_Support::Get_Pitch(horizontal, &dialog);
        second = Callback_Support::Get_Pitch(vertical, &dialog);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return;  // Get_Pitch has shown its box; the player is not opened
    }
    Hist_Combo_Pkg::Remember_Entry(*dialog.Horizontal_Combo, Horizontal_History);
    Hist_Combo_Pkg::Remember_Entry(*dialog.Vertical_Combo, Vertical_History);
    Window_Registry::Show("Lat_Play_Dialog_Pkg", {Factor_Text(first), Factor_Text(second), Triangular ? "true" : "false"});
}

void Update() {
    Lattice_Dialog_Record& dialog = *Lattice_Dialog();
    Not_Entry_Pkg::Show_Current(*dialog.Notation_Combo);
    dialog.Non_Rational_Label->set_visible(!Scale_Bounded::Is_Rational(Scale_Desktop::Current_Scale()));
}

// Blankness is the only test: "abc" leaves the buttons usable and is caught when Get_Pitch reads
// it.
void On_Factor_Changed() {
    Lattice_Dialog_Record& dialog = *Lattice_Dialog();
    const bool usable = !String_Utilities::Is_Blank(Text_Of(*dialog.Horizontal_Entry)) &&
                        !String_Utilities::Is_Blank(Text_Of(*dialog.Vertical_Entry));
    dialog.Ok_Button->set_sensitive(usable);
    dialog.Apply_Button->set_sensitive(usable);
    dialog.Play_Button->set_sensitive(usable);
}

// The factors keep their text while the frame is grey, and the buttons still follow
// On_Factor_Changed.
void On_Kind_Toggled() {
    Lattice_Dialog_Record& dialog = *Lattice_Dialog();
    dialog.Factors_Frame->set_sensitive(!dialog.Diamond_Radio->get_active());
}

// " 7 " is trimmed to 7, Next_Prime is asked from 8 on, and the entry becomes "11".
void Set_Next_Prime(Gtk::Entry& entry) {
    const std::string text = Text_Of(entry);
    size_t first = 0, last = text.size();
    while (first < last && Is_White(text[first])) ++first;
    while (last > first && Is_White(text[last - 1])) --last;
    if (first == last) return;
    int64_t n = 0;
    // n is at most INT32_MAX before each step, so n * 10 + 9 fits 64 bits however long the text
    // is. A sign, slash or point ends the attempt, so "3/2" stays.
    for (size_t i = first; i < last; ++i) {
        if (text[i] < '0' || text[i] > '9') return;
        n = n * 10 + (text[i] - '0');
        if (n > INT32_MAX) return;
    }
    // N + 1 must fit an integer too.
    if (n < 1 || n >= INT32_MAX) return;
    // The argument lies between 2 and INT32_MAX, which is itself prime, so a result that fits
    // exists.
    entry.set_text(std::to_string(Next_Prime(static_cast<int32_t>(n + 1))));
}

// With factors 3 and 5, a depth of 2 goes to 3, then 5, then 7 and stops there. The number grows
// each round and can meet each factor once at most, so three rounds are enough.
void On_Next_Depth() {
    Lattice_Dialog_Record& dialog = *Lattice_Dialog();
    while (true) {
        const std::string before = dialog.Depth_Entry->get_text();
        Set_Next_Prime(*dialog.Depth_Entry);
        const std::string after = dialog.Depth_Entry->get_text();
        // Without this exit a depth of "3/2" beside a horizontal factor of "3/2" would loop
        // forever, as Set_Next_Prime leaves both alone.
        if (after == before) return;
        if (after != dialog.Horizontal_Entry->get_text().raw() && after != dialog.Vertical_Entry->get_text().raw()) return;
    }
}

}  // namespace Lattice_Dialog_Pkg::Callbacks
