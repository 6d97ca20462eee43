// The clavier's rules that need no window: the periods the modifiers add, the play pattern that r
// and R step to, the step label's text and the hint line's text.
#include <gdk/gdk.h>

#include "foundation/orvel_intl.hpp"
#include "views/analyse/seven_dialog.hpp"
#include "views/analyse/seven_dialog_input.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

namespace {

std::string Signed(int value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

}  // namespace

// Mod2 is left out: on X11 it is Num Lock, which would move every key two periods up.
int Period_Modifier(unsigned State) {
    int modifier = 0;
    if ((State & (GDK_SHIFT_MASK | GDK_MOD1_MASK)) != 0) modifier = 1;
    if ((State & GDK_CONTROL_MASK) != 0) modifier -= 1;
    return modifier;
}

int Next_Pattern(int Pattern, bool Backwards) {
    if (Backwards) return Pattern <= 0 ? 8 : Pattern - 1;
    return Pattern >= 8 ? 0 : Pattern + 1;
}

std::string Step_Text(int Shift, int Offset, int N) {
    std::string text;
    if (Shift != 0) text = Signed(Shift) + " ";
    if (Offset != 0) {
        text += Orvel_Intl::Translate("Letters");
        if (N > 1) {
            const int q = Offset / N;
            const int r = Offset - q * N;
            text += Signed(r);
            if (q != 0) text += Orvel_Intl::Translate(" oct") + Signed(q);
        } else {
            text += Signed(Offset);
        }
    }
    if (text.size() > 20) text.resize(20);
    return text;
}

std::string Hint_Text(bool Chord_Or_Chords_Window, bool Map_Active, bool Maps_R_Or_T, bool Maps_Y, int Note_Count) {
    if (Chord_Or_Chords_Window && Map_Active && Maps_R_Or_T) return "Play chord with right button";
    if (Chord_Or_Chords_Window) return "Play chord with right button, R or T";
    if (Map_Active && Maps_Y) return "";
    if (Note_Count >= 1) return "Use Y key to fill chord with scale or mode";
    return "";
}

}  // namespace Seven_Dialog_Pkg::Callbacks
