// The triad player's modes, point, chords and information lines.
#include "views/analyse/triad_player.hpp"

#include <algorithm>
#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations.hpp"
#include "sound/scale_sound.hpp"

namespace Triad_Dialog_Pkg::Callbacks {

namespace {

// The code turns a pointer position into one, two or three tones and keeps track of which of them
// sound. Motion and Press read the pixel into X and Y, both sizes in octaves, then release the old
// chord and play the new one. All of them share Triad_State: its flags decide which tones a chord
// has, and Release_Chord relies on the same flags and recorded channels that Play_Chord used. A
// sounding chord must therefore be released before its flags or channels change.
struct Mode_Row {
    std::string_view Text;
    std::string_view Title;
    Mode_Flags Flags;
};
// The position in the table is the mode number, and the four flags stand in the order Root,
// Octave_Root, Play_Y, Y_Is_Interval. No row sets both of the last two.
constexpr std::array<Mode_Row, Mode_Count> Modes{{
    {"1/1 & X & Y", "Play Triads", {true, false, true, false}},
    {"X & Y & oct", "Play Triads", {true, true, true, false}},
    {"X & Y", "Play Dyads", {false, false, true, false}},
    {"1/1 & X", "Play Dyads", {true, false, false, false}},
    {"X", "Play Tones", {false, false, false, false}},
    {"1/1 & X & X+Y", "Play Triads", {true, false, false, true}},
    {"X & X+Y & oct", "Play Triads", {true, true, false, true}},
    {"X & X+Y", "Play Dyads", {false, false, false, true}},
}};

const Mode_Row& Row_Of(int mode) { return Modes[mode >= 0 && mode < Mode_Count ? mode : 0]; }

double Period() { return Scale_Bounded::Period_Octaves(Scale_Desktop::Current_Scale()); }

// The size of the current scale's pitch nearest to the size S (pitches of any period).
double Nearest_Size(double s) {
    const Pitches::Pitch nearest =
        Scale_Utilities::Nearest_Pitch(Scale_Desktop::Current_Scale(), Pitches::From_Octaves(s));
    return Pitches::Log2_Of(nearest);
}

// Copies Field into Line from the column (1-based), cut at column 70; Line grows to its end.
void Copy_At(std::string& line, std::size_t column, std::string_view field) {
    // Column must lie in 1 .. 71, as the unsigned room would wrap beyond that. Column 17 gives
    // offset 16 and room for 54 characters.
    const std::size_t at = column - 1;
    const std::size_t room = 70 - at;
    const std::string_view cut = field.substr(0, std::min(field.size(), room));
    if (line.size() < at + cut.size()) line.resize(at + cut.size(), ' ');
    line.replace(at, cut.size(), cut);
}

}  // namespace

Mode_Flags Flags_Of(int mode) { return Row_Of(mode).Flags; }
std::string_view Combo_Text(int mode) { return Row_Of(mode).Text; }
std::string Title_Of(int mode) { return Orvel_Intl::Translate(Row_Of(mode).Title); }

void Reset_State() { Triad_State = Triad_State_Record{}; }

// No note is switched off here, and Release_Chord does nothing once Playing is false, so a chord
// must be released before this runs.
void Init_Play_State() {
    Triad_State.Playing = false;
    Triad_State.Shift_Held = false;
    Triad_State.Prev_X = 0.0;
}

void Set_Mode(int mode) {
    // This comes before the new flags are taken, because they tell Release_Chord which channels to
    // silence.
    Release_Chord();
    Triad_State.Mode = mode >= 0 && mode < Mode_Count ? mode : 0;
    Triad_State.Flags = Flags_Of(Triad_State.Mode);
}

int Period_Shift(bool alt, bool control) {
    // Both keys together cancel out, just as neither does.
    if (alt == control) return 0;
    return alt ? 1 : -1;
}

void Read_Point(int px, int py) {
    Triad_State_Record& s = Triad_State;
    s.Prev_X = s.X;
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const int x = std::clamp(px, 0, std::max(s.Width, 0));
    // Pixel rows count downwards: with Height 200, row 199 gives 0 and row 0 gives 199.
    const int up = std::clamp(s.Height - py - 1, 0, std::max(s.Height - 1, 0));
    s.X = x * s.X_Scale;
    s.Y = up * s.Y_Scale;
    if (!s.Snap || Scale_Desktop::Current_Length() == 0) return;
    s.X = Nearest_Size(s.X);
    // In the interval modes the third tone is snapped, not the interval. In a scale of 12 equal
    // steps, X 0.26 becomes 0.25; with Y 0.32 the sum 0.57 goes to 0.5833, so Y becomes 0.3333.
    s.Y = s.Flags.Y_Is_Interval ? Nearest_Size(s.X + s.Y) - s.X : Nearest_Size(s.Y);
}

void Play_Chord(int k) {
    Triad_State_Record& s = Triad_State;
    const double p = Period();
    const double shift = k * p;
    // Each channel is recorded as its note starts, so that a missing channel part way releases
    // exactly the notes that sound.
    bool root_on = false, x_on = false;
    try {
        if (s.Flags.Root) {
            s.Root_Channel = Scale_Sound::Next_Free_Channel(true);
            Scale_Sound::Play_Pitch(s.Root_Channel, s.Flags.Octave_Root ? (k + 1) * p : shift);
            root_on = true;
        }
        // The unshifted point is kept, since Motion compares it with a fresh reading that has no
        // shift either.
        s.Last_X = s.X;
        s.Last_Y = s.Y;
        s.X += shift;
        s.Y += shift;
        s.X_Channel = Scale_Sound::Next_Free_Channel(true);
        Scale_Sound::Play_Pitch(s.X_Channel, s.X);
        x_on = true;
        if (s.Flags.Play_Y) {
            s.Y_Channel = Scale_Sound::Next_Free_Channel(true);
            Scale_Sound::Play_Pitch(s.Y_Channel, s.Y);
        } else if (s.Flags.Y_Is_Interval) {
            s.Y_Channel = Scale_Sound::Next_Free_Channel(true);
            // X and Y each carry the shift by now, so one is taken off. With shift 1, X 0.25 and Y
            // 0.3333 become 1.25 and 1.3333, and the tone is 1.5833.
            Scale_Sound::Play_Pitch(s.Y_Channel, s.X + s.Y - shift);
        }
        s.Playing = true;
    } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
        // The channel for Y is the last one requested, so if that request fails only the root and
        // X can be sounding.
        if (root_on) Scale_Sound::Note_Off_Channel(s.Root_Channel);
        if (x_on) Scale_Sound::Note_Off_Channel(s.X_Channel);
        s.Playing = false;
    }
}

void Release_Chord() {
    Triad_State_Record& s = Triad_State;
    if (!s.Playing) return;
    s.Playing = false;
    if (s.Flags.Root) Scale_Sound::Note_Off_Channel(s.Root_Channel);
    Scale_Sound::Note_Off_Channel(s.X_Channel);
    if (s.Flags.Y_Is_Interval || s.Flags.Play_Y) Scale_Sound::Note_Off_Channel(s.Y_Channel);
}

int Motion(int px, int py, bool shift, bool button1, int k) {
    Triad_State_Record& s = Triad_State;
    Read_Point(px, py);
    if (shift && !s.Shift_Held) s.Shift_X = s.Prev_X;
    s.Shift_Held = shift;
    if (shift) s.X = s.Shift_X;
    // Comparing with the last played point avoids striking the same chord again, for instance
    // while the pointer crosses pixels that snap to the same pitches.
    if ((button1 || Scale_Sound::Play_Move_Over()) && (s.X != s.Last_X || s.Y != s.Last_Y)) {
        Release_Chord();
        Play_Chord(k);
        // Play_Chord has put the shift into X, so X_Line must not add it a second time.
        return 0;
    }
    return k;
}

void Press(int px, int py, int k) {
    Triad_State_Record& s = Triad_State;
    Read_Point(px, py);
    Release_Chord();
    if (s.Shift_Held) s.X = s.Shift_X;
    Play_Chord(k);
}

void Release(bool shift) {
    // A chord left sounding here ends at the next Press, at a replay in Motion or at Set_Mode.
    if (!shift && !Scale_Sound::Play_Legato() && Triad_State.Playing) Release_Chord();
}

std::string X_Line(int k) { return "X: " + Pitch_Info(Triad_State.X + k * Period()); }

std::string Y_Line(int k) {
    const Triad_State_Record& s = Triad_State;
    if (s.Flags.Play_Y) return "Y: " + Pitch_Info(s.Y + k * Period());
    if (s.Flags.Y_Is_Interval) return "Y: " + Pitch_Info(s.X + s.Y + k * Period());
    return {};
}

// Fields are written from left to right, so a later one overwrites the overflow of an earlier one
// at its own column. A size of 7/12 octave is 700 cents with ratio 1.49831; a base of 100 Hertz
// then gives 149.831.
std::string Pitch_Info(double s) {
    std::string line;
    Copy_At(line, 1, Scale_Math::Cents_Image(s, 4, true));
    const Pitches::Pitch pitch = Pitches::From_Octaves(s);
    Copy_At(line, 17,
            Pitch_Notations::Note_Name_Image(pitch, Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch,
                                             Scale_Desktop::Tolerance));
    const double ratio = std::exp2(s);
    Copy_At(line, 28, Scale_Math::Float_Image(ratio, 5));
    Copy_At(line, 37, Scale_Math::Float_Image(ratio * Scale_Desktop::Base_Frequency, 3) + " Hertz");
    return line;
}

}  // namespace Triad_Dialog_Pkg::Callbacks
