/*
 * Keeps the clavier's mode, decides from it which keys are active and turns it into a layout or a
 * mode command. The shared state is Tonic, Mode_Degrees and Mode_Count, where -1 means no mode and
 * 0 the tonic alone. It is filled from the mode dialog, where each step gives a degree and a full
 * mode ends on the tonic again, or from the chord, where the tonic is not listed.
 */
#include "views/analyse/seven_dialog_mode.hpp"

#include <algorithm>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/checked.hpp"
#include "gui/callback_support.hpp"
#include "model/modes.hpp"
#include "views/analyse/seven_dialog_chord.hpp"
#include "views/modify/mode_dialog.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

namespace {

int32_t Notes() { return Scale_Desktop::Current_Length(); }

// The capacity of the clavier's mode: the largest mode of the mode list (at least one).
int32_t Mode_Capacity() { return std::max<int32_t>(Modes::Max_Mode_Size(), 1); }

}  // namespace

bool Is_Active(int32_t Key) { return Utils::Is_Active(Key); }

// Searches outwards over one period, trying the lower key first, so a tie goes down: with 12 notes
// and 0, 4 and 7 active, key 2 becomes 0. If no key is active, Key stays as it is.
void Nearest_Active_Key(int32_t& Key) {
    if (Utils::Is_Active(Key)) return;
    const int32_t n = std::max<int32_t>(Notes(), 1);
    for (int32_t i = 1; i <= n; ++i) {
        if (Utils::Is_Active(Key - i)) {
            Key -= i;
            return;
        }
        if (Utils::Is_Active(Key + i)) {
            Key += i;
            return;
        }
    }
}

// The dialog's mode replaces the current one before it is used. Steps 2 2 1 2 2 2 1 in 12 notes
// give 0 2 4 5 7 9 11 and the closing 12; the last degree, the tonic again, is left out.
void Mode_To_Layout() {
    if (Mode_Count <= 0) return;
    Utils::Load_Mode();
    if (Mode_Count < 0) return;
    const int32_t n = Notes();
    const int m = std::min(Mode_Count, 12);
    Layout_Step_Count = m;
    if (m >= 1) {
        Layout_Steps[0] = 0;
        for (int i = 1; i <= m - 1; ++i)
            Layout_Steps[static_cast<size_t>(i)] = Checked::Mod(Mode_Degrees[static_cast<size_t>(i - 1)] - Tonic, n);
    }
    Layout_Steps[static_cast<size_t>(m)] = n;
    Mode_Count = -1;
}

namespace Utils {

void Load_Mode() {
    namespace Modes_Window = Mode_Dialog_Pkg::Callbacks;
    Tonic = Modes_Window::First_Degree;
    if (Modes_Window::Step_Count <= 0) {
        Mode_Count = -1;
        return;
    }
    const int32_t n = Notes();
    if (n < 1) {
        Mode_Count = -1;
        return;
    }
    Mode_Count = Modes_Window::Step_Count;
    Mode_Degrees.assign(static_cast<size_t>(Mode_Count), 0);
    int32_t acc = Tonic;
    for (int i = 1; i <= Mode_Count; ++i) {
        // The sum runs on unreduced and only the stored degree is folded into the period.
        acc = Checked::Add(acc, Modes_Window::Mode_Steps(i));
        Mode_Degrees[static_cast<size_t>(i - 1)] = Checked::Mod(acc, n);
    }
}

bool Is_Active(int32_t Key) {
    const bool c = Mode_Dialog_Pkg::Callbacks::Complement_Active();
    const int32_t n = Notes();
    if (Mode_Count < 0 || n < 1) return !c;
    const int32_t r = Checked::Mod(Key, n);
    // The tonic is tested by itself because a mode taken from a chord does not list it.
    if (r == Checked::Mod(Tonic, n)) return !c;
    const int count = std::min<int>(Mode_Count, static_cast<int>(Mode_Degrees.size()));
    for (int i = 0; i < count; ++i)
        if (Mode_Degrees[static_cast<size_t>(i)] == r) return !c;
    return c;
}

// In 12 notes the chord 14 18 21 gives tonic 2, degrees 6 and 9 and a count of 2. An empty chord
// leaves the old mode in place.
void Mode_From_Chord() {
    const int32_t n = Notes();
    if (n == 0 || Chord.empty()) return;
    Tonic = Checked::Mod(Chord[0], n);
    const int m = std::min<int>(Chord_Count(), Mode_Capacity());
    Mode_Count = m - 1;
    Mode_Degrees.assign(static_cast<size_t>(std::max(m - 1, 0)), 0);
    for (int i = 2; i <= m; ++i) Mode_Degrees[static_cast<size_t>(i - 2)] = Checked::Mod(Chord[static_cast<size_t>(i - 1)], n);
}

void Toggle_Mode() {
    if (Mode_Count >= 0) {
        Mode_Count = -1;
        Tonic = 0;
    } else if (!Chord.empty() || Mode_Dialog_Pkg::Callbacks::Step_Count <= 0) {
        // With neither chord nor dialog steps this changes nothing.
        Mode_From_Chord();
    } else {
        Layout_Step_Count = 0;
        Load_Mode();
    }
}

void Apply_Mode(bool With_Frequency) {
    if (Mode_Count < 0) return;
    const int32_t n = Notes();
    Modes::Step_Array steps;
    if (Mode_Count == 0) {
        Mode_Degrees.assign(1, n);
        steps = Modes::Step_Array(1, {n});
    } else {
        // The degrees become steps again, in place; what is left of the period is the last step.
        Mode_Degrees.resize(static_cast<size_t>(Mode_Count));
        // Downwards, because each difference needs its lower neighbour still as a degree: 4 7 on
        // tonic 0 becomes 4 3, and the rest of 12 adds 5.
        for (int i = Mode_Count; i >= 2; --i)
            Mode_Degrees[static_cast<size_t>(i - 1)] -= Mode_Degrees[static_cast<size_t>(i - 2)];
        Mode_Degrees[0] -= Tonic;
        int64_t sum = 0;
        for (const int32_t s : Mode_Degrees) sum += s;
        const int64_t rest = n - sum;
        if (rest >= 1) {
            Mode_Degrees.push_back(static_cast<int32_t>(rest));
            ++Mode_Count;
        }
        steps = Modes::Step_Array(1, Mode_Degrees);
    }
    // The refresh after each command forgets the clavier's own mode; the mode line is made first
    // so that it keeps the tonic and the steps taken from the chord.
    const std::string mode_line = "mode " + Modes::Steps_Image(steps, Tonic, false);
    const int count = Mode_Count;
    if (With_Frequency && !Chord.empty()) {
        const std::string k = std::to_string(Chord[0]);
        Callback_Support::Execute_Command("set frequency %" + k);
        Callback_Support::Execute_Command("set offset %" + k);
        // Restored because the two commands above may have cleared it.
        Mode_Count = count;
    }
    Callback_Support::Execute_Command(mode_line);
}

}  // namespace Utils

}  // namespace Seven_Dialog_Pkg::Callbacks
