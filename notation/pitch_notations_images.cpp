// Whether a pitch has a name in a system, the preferred one of its spellings, and the name with
// the number of the period that the pitch lies in.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/string_utilities_token_scanner.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_private.hpp"
#include "notation/pitch_notations_reading.hpp"

namespace Pitch_Notations {

using enum Notation_Code;

namespace {

bool Contains(std::string_view Word, std::string_view Pattern) { return Word.find(Pattern) != std::string_view::npos; }

bool Contains_Any(std::string_view Word, std::initializer_list<std::string_view> Patterns) {
    return std::any_of(Patterns.begin(), Patterns.end(), [&](std::string_view P) { return Contains(Word, P); });
}

int Count(std::string_view Word, char C) { return static_cast<int>(std::count(Word.begin(), Word.end(), C)); }

// True when every character of Word after its first belongs to Set.
bool Tail_Within(std::string_view Word, std::string_view Set) {
    // An empty word is accepted before substr(1), which would throw out_of_range for it.
    return Word.size() <= 1 || Word.substr(1).find_first_not_of(Set) == std::string_view::npos;
}

// The blank-separated words of a name.
std::vector<std::string> Words_Of(const std::string& Name) {
    String_Utilities::Token_Scanner Scanner(static_cast<int>(Name.size()));
    String_Utilities::Start(Scanner, Name);
    std::vector<std::string> Words;
    for (;;) {
        String_Utilities::Next_Token_Char(Scanner, ' ');
        if (String_Utilities::Token_Length(Scanner) == 0) return Words;
        Words.push_back(String_Utilities::Token(Scanner).chars);
    }
}

// The weights of two Sagittal spellings: simpler symbols weigh less.
void Sagittal_Weights(std::string_view W1, std::string_view W2, int& R, int& W) {
    // R and W arrive holding the lengths of the two words. Taking 3 from a four-character symbol,
    // or 2 from a three-character one, makes it count as a single character: a letter followed by
    // "/||\" weighs 5 - 3 = 2, the same as a letter with one sharp.
    const std::initializer_list<std::string_view> Triple = {"/||\\", "\\!!/"};
    const std::initializer_list<std::string_view> Double = {"/|\\", "\\!/", "/N\\", "\\U/"};
    const std::initializer_list<std::string_view> Crossed = {"/X\\", "\\Y/", "X)", "Y)"};
    if (Contains_Any(W1, Triple))
        R -= 3;
    else if (Contains_Any(W1, Double))
        R -= 2;
    if (Contains_Any(W1, {"X", "Y"})) R += 2;
    if (Contains_Any(W2, Triple))
        W -= 3;
    else if (Contains_Any(W2, Double))
        W -= 2;
    else if (Contains_Any(W1, Crossed))
        R += 3;
    else if (Contains_Any(W2, Crossed))
        W += 3;
    if (Contains_Any(W2, {"X", "Y"})) W += 2;
    // This settles near ties by shafts: a spelling with more downward shafts than the other has
    // upward ones weighs one more.
    if (Count(W2, '!') > Count(W1, '|')) W += 1;
    if (Count(W1, '!') > Count(W2, '|')) R += 1;
}

// The range test relies on the order of the enumerators from T19 to T72, so a code inserted
// between them is weighted as well.
bool Is_Sagittal_Weighted(Notation_Code Code) {
    return Code == S36 || (Code >= T19 && Code <= T72) || Is_Sagittal_Et(Code);
}

// The position within the period (0 to 1) of the note of the name's first character, when that
// character is a name of the system.
std::optional<double> Nominal_Position(char Letter, Notation_Code Code) {
    // A character that is no note of the system makes Value_Of_Note throw. That is an expected
    // outcome here, so it becomes an empty optional and Pitch_Name leaves its period number alone.
    try {
        return Pitches::Log2_Of(Value_Of_Note(std::string_view(&Letter, 1), Code)) / Period_Value_Of(Code);
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        return std::nullopt;
    }
}

}  // namespace

bool Has_Note_Name(const Pitches::Pitch& P, Notation_Code Code, const Pitches::Pitch& Offset, double Tolerance) {
    const Pitches::Pitch X = Pitches::Multiply(P, Offset);
    if (Code == JI || Code == JI2) {
        if (!Pitches::Is_Rational(X)) return false;
        const Rational_Math_Lib::Rational R = Pitches::Rational_Value(X);
        return Integer_Math::Is_Ratio_Within_Prime_Limit(R.Numerator, R.Denominator, 31);
    }
    // This test must precede the range test below, which accepts its codes without looking at the
    // pitch.
    if (Is_Sagittal_Et(Code) && Sag_Definition(Code) == E12) return false;
    if (Code >= SAJI1 && Code <= SAHTT) return true;
    const double S = Pitches::Log2_Of(X);
    const double T = Pitches::Log2_Of(Period_Of(Code)) / Division_Of(Code);
    // U is the nearest whole number of steps and Deviation the distance from it, in octaves. With
    // 12 steps to the octave, 3/2 has S = 0.58496 and T = 0.08333, so U = 7 and Deviation is about
    // 0.0016.
    const int U = Scale_Math::Rounded_Quotient(S, T);
    const double Deviation = std::fabs(T * U - S);
    // These systems are decided by trying to name the pitch. Eitz_Notation, for one, returns an
    // empty string when no comma count fits, and an empty or blank name counts as none.
    if (Code == V31 || Code == P36 || Code == EITZ || Code == EITZ7) {
        const std::string Name = Note_Name(P, Code, Offset, Tolerance);
        return Name.find_first_not_of(' ') != std::string::npos;
    }
    if (Detail::Is_Subset_System(Code)) {
        const int N = Division_Of(Code);
        // The step number is reduced to one period, so that a single list of degrees serves them
        // all; step -1 becomes degree N - 1.
        const int Degree = Checked::Mod(U, N);
        // These degrees are accepted ahead of the tolerance, the deviation and the degree list.
        if (Code == YA31 && Degree >= 86 && Degree <= 92) return true;
        if (Tolerance > 1.0) return true;
        if (Deviation > T * 0.5) return false;
        const std::span<const int> Degrees = Detail::Subset_Degrees(Code);
        return std::find(Degrees.begin(), Degrees.end(), Degree) != Degrees.end();
    }
    // The small addend keeps a pitch lying exactly on the limit from being refused through
    // rounding error.
    return Deviation <= Step_Cents_Of(Code, Tolerance) + 1.0e-9;
}

// The result starts with one blank, also when there is no name; Pitch_Name relies on this when it
// takes the nominal from index 1.
std::string Note_Name_Image(const Pitches::Pitch& P, Notation_Code Code, const Pitches::Pitch& Offset, double Tolerance) {
    const std::string Name = Note_Name(P, Code, Offset, Tolerance);
    const size_t Start = Name.find_first_not_of(' ');
    if (Start == std::string::npos) return " ";
    const std::string S = Name.substr(Start);
    const std::vector<std::string> Words = Words_Of(S);
    const std::string W1 = S.substr(0, S.find(' '));
    const std::string W2 = Words.size() > 1 ? Words[1] : "";
    // R and W are the weights of the first and second spelling. They start as lengths, the cases
    // below adjust them, and the lighter spelling wins.
    int R = static_cast<int>(W1.size());
    int W = static_cast<int>(W2.size());

    switch (Code) {
        case LT: case I12: case I22: case IN22: case EITZ: case EITZ7: case SAJI1: case SAJI2: case SAJI3:
        case SAJI4: case SA12R: case SAHTT:
            return " " + W1;
        case C12:
            if (W <= 1) return " " + W2;
            return " " + (Words.size() > 2 ? Words[2] : "");
        case P5: case S5: case P7: case A34N: case T48N: return " " + S;
        case D12: case N12: case DL24: case NL24:
            // This name is returned before weighing, where a shorter second spelling would win.
            if (W1 == "Gis") return " Gis";
            break;
        case E27:
            if (Contains(W1, "//"))
                ++R;
            else if (Contains(W2, "\\\\"))
                ++W;
            break;
        case YA36:
            if (R > 1 && W1[1] == '>') return " " + W2;
            break;
        default:
            if (Is_Sagittal_Weighted(Code)) Sagittal_Weights(W1, W2, R, W);
            break;
    }
    if (Contains(W1, "xx")) ++R;
    if (Contains(W2, "xx")) ++W;
    // W is 0 only when there is no second word: the adjustments leave an empty word at 0 and a
    // present one at 1 or more. Without this return, W < R would choose the empty word.
    if (W == 0) return " " + W1;
    const bool Second_Is_Plain = Tail_Within(W2, "b#eis(\\<{vL-!~");
    // On equal weights the first spelling stands unless one of the last three conditions holds.
    // For "Ais Bes" both weigh 3, the second has a plain tail and the first begins with A, so
    // "Bes" is chosen; "Cis Des" keeps "Cis", whose tail is made of the letters e, i and s.
    const bool Second_Preferred =
        W < R || W1 == "#2" || W1 == "#6" || W1 == "Ri" || W1 == "Li" ||
        (W == R && ((Code == E31 && Contains(W1, "x")) ||
                    (Second_Is_Plain && (W1[0] == 'A' || W1[0] == 'D' || !Tail_Within(W1, "eis"))) ||
                    (Code <= JI2 && Contains_Any(W1, {"<", ">"}))));
    return " " + (Second_Preferred ? W2 : W1);
}

std::string Pitch_Name(const Pitches::Pitch& P, Notation_Code Code, const Pitches::Pitch& Q, double X) {
    if (!Has_Note_Name(P, Code, Q, X)) return "";
    const std::string Name = Note_Name_Image(P, Code, Q, X);
    if (Code == LT) return Name.find('.') != std::string::npos ? Name : Name + ".0";
    const double L = Pitches::Log2_Of(Period_Of(Code));
    const double Periods = Pitches::Log2_Of(P) / L;
    // Floor, not truncation, numbers the periods below the origin: -0.25 periods gives -1.
    int J = Scale_Math::Floor(Periods);
    const bool Corrected = In_Fixed_System_Set(Code) && Code != S5 && Code != F12 && Code != S12 &&
                           Code != SE12 && Code != SE17 && Code != F24 && Code != S43;
    // Index 0 is the leading blank, so a nominal exists only from two characters on.
    if (Corrected && Name.size() >= 2) {
        // A name whose nominal lies more than half a period away from the pitch carries the
        // number of the nominal's period.
        if (const std::optional<double> K = Nominal_Position(Name[1], Code)) {
            // With an octave period and Q a unison, a pitch at 0.98 named from C at 0 gives D =
            // -0.98, and J rises from 0 to 1. A pitch at 0 named from B at about 0.92 gives D =
            // 0.92, and J falls to -1.
            const double D = *K - (Scale_Math::Float_Mod(Periods, 1.0) +
                                   Scale_Math::Float_Mod(Pitches::Log2_Of(Q) / L, 1.0));
            if (D > 0.5)
                J = Checked::Sub(J, 1);
            else if (D < -0.5)
                J = Checked::Add(J, 1);
        }
    }
    const size_t Last = Name.find_last_not_of(' ');
    return Name.substr(0, Last + 1) + "." + std::to_string(J);
}

std::string Scale_Notation_Check(const Pitches::Pitch& P, Notation_Code Code, const Pitches::Pitch& Q, double X) {
    // The test comes first because Pitch_Name answers an unnamed pitch with an empty string, where
    // this function gives the image of the pitch instead.
    if (Has_Note_Name(P, Code, Q, X)) return Pitch_Name(P, Code, Q, X);
    return Pitches::Image(P, true, 3);
}

}  // namespace Pitch_Notations
