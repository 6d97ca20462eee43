// The staff's positions and the splitting of note names.
#include "views/view/staff_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace Staff_Dialog_Pkg::Callbacks {

namespace {

using Pitch_Notations::Notation_Code;

// Every From in Text replaced by To, left to right (the result is built anew rather than with
// std::string::replace, whose inlined copy g++ 12 wrongly warns of).
std::string Replace_All(const std::string& text, std::string_view from, std::string_view to) {
    // From must not be empty: start would then stop moving and the loop would not end. Text
    // already replaced is not searched again.
    std::string result;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        result.append(text, start, at - start).append(to);
        start = at + from.size();
    }
    return result.append(text, start, std::string::npos);
}

bool Is_Deviation_Character(char c, Notation_Code system) {
    if ((c >= '0' && c <= '9') || c == '-' || c == '+') return true;
    return system == Notation_Code::EITZ && (c == '/' || c == 'p');
}

}  // namespace

int Staff_Top(int area_height) {
    const int top = area_height / 2 - 25;
    return top <= 59 ? 60 : top;
}

// The period starts at C, so A and B are lifted by one whole period to lie above G. In the
// seven-letter branch C of octave 0 gets staff_top + 39, and its centre at 43.5 is the first
// ledger line below. H takes 45 - 21 - 3 = 21, the same place as B.
int Note_Y(char letter, int octave, Notation_Code system, int staff_top) {
    if (system == Notation_Code::BP) {
        // J follows H directly, so subtracting 'B' closes the gap left by I: H is 7 and J is 8.
        // Nine steps of 3 pixels make the 27 of a period.
        const int i = letter == 'J' ? letter - 'B' : letter - 'A';
        int y = staff_top + 45 - 3 * i - 27 * octave;
        if (letter == 'A' || letter == 'B') y -= 27;
        return y;
    }
    if (system == Notation_Code::S36) {
        const int i = letter <= 'W' ? letter - 'S' : letter - 'U';
        return staff_top + 39 - 3 * i - 21 * octave;
    }
    int y = staff_top + 45 - 3 * (letter - 'A') - 21 * octave;
    if (letter == 'A' || letter == 'B') y -= 21;
    if (letter == 'H') y -= 3;
    return y;
}

int Octave_Of_Name(char letter, double x, int octave, Notation_Code system, bool bp_like) {
    // Rounds halves away from zero, so r is the signed distance to the nearest whole period. B at
    // x = 1.02 has r = 0.02 and drops from octave 1 to 0; C at x = 0.98 has r = -0.02 and rises
    // from 0 to 1.
    const double nearest = x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5);
    const double r = x - nearest;
    if (letter == 'C' || letter == 'D' || letter == 'S') return r < 0 ? octave + 1 : octave;
    const bool lower = letter == 'B' || (letter == 'A' && system != Notation_Code::P8) || (letter == 'H' && !bp_like);
    if (lower && r >= 0) return octave - 1;
    return octave;
}

// C of octave 0 gives (39 - 31) / 6 = 1, D gives 5 / 6 = 0. Heads further up make the quotient
// zero or negative, which max turns into 0.
int Ledgers_Below(int note_y, int staff_top) { return std::max(0, (note_y - staff_top - 31) / 6); }
int Ledgers_Above(int note_y, int staff_top) { return std::max(0, (staff_top - note_y + 10) / 6); }
double Ledger_Below_Y(int k, int staff_top) { return staff_top + 37 + 6 * k + 0.5; }
double Ledger_Above_Y(int k, int staff_top) { return staff_top + 13 - 6 * k + 0.5; }

std::string Bp_Accidentals(std::string_view name) {
    // The lone "s" has to come last: replaced earlier, it would break up "is" and "es", and "Cis"
    // would end as "Cib" instead of "C#".
    return Replace_All(Replace_All(Replace_All(std::string(name), "is", "#"), "es", "b"), "s", "b");
}

Note_Texts Split_Names(std::string_view name) {
    Note_Texts texts;
    const size_t blank = name.find(' ');
    texts.First = std::string(name.substr(0, blank));
    if (blank == std::string_view::npos) return texts;
    std::string_view rest = name.substr(blank);
    const size_t first = rest.find_first_not_of(' ');
    if (first == std::string_view::npos) return texts;
    rest = rest.substr(first);
    texts.Second = std::string(rest.substr(0, rest.find_last_not_of(' ') + 1));
    return texts;
}

Deviation_Split Split_Deviation(std::string_view text, Notation_Code system) {
    if (system != Notation_Code::C1200 && system != Notation_Code::C1200Q && system != Notation_Code::EITZ)
        return {std::string(text), {}};
    // "Eb-14" in C1200 is cut before "-14", as "b" stops the scan. An empty text gives two empty
    // parts.
    size_t start = text.size();
    // The letter itself never belongs to the number.
    while (start > 1 && Is_Deviation_Character(text[start - 1], system)) --start;
    return {std::string(text.substr(0, start)), std::string(text.substr(start))};
}

// With the staff top at 60, a head at 70 puts the text at 55, heads from 75 to 100 put it at 60,
// and a head at 102 puts it at 112.
int Deviation_Y(int note_y, int staff_top) {
    if (note_y - 15 < staff_top) return note_y - 15;
    if (note_y <= staff_top + 40) return staff_top;
    return note_y + 10;
}

int Degree_To_Remove(int d, int n) {
    // The remainder takes the sign of d, hence the second step: -2 in a scale of 12 gives 10,
    // while 12 gives 0 and so returns 12. N must not be 0.
    const int k = ((d % n) + n) % n;
    return k == 0 ? n : k;
}

}  // namespace Staff_Dialog_Pkg::Callbacks
