// The Eitz notation: a Pythagorean nominal and the signed number of commas by which the pitch
// lies from it. A 5-limit ratio (7-limit with the septimal commas) takes its nominal and count
// from its just-intonation name; every other pitch is placed by its size near one of the twelve
// Pythagorean notes of the octave.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "foundation/checked.hpp"
#include "foundation/integer_math.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"
#include "notation/pitch_notations_ji.hpp"

namespace Pitch_Notations {

namespace {

struct Pythagorean_Position {
    std::string_view Name;
    double Size;  // octaves
};

// The Pythagorean notes of the octave and the upper C, by their sizes log2 of 1/1, 2187/2048,
// 9/8, 32/27, 81/64, 4/3, 729/512, 3/2, 6561/4096, 27/16, 16/9, 243/128 and 2/1.
constexpr std::array<Pythagorean_Position, 13> Positions = {{
    {"C", 0.0},
    {"C#", 0.094737505},
    {"D", 0.169925001},
    {"Eb", 0.245112498},
    {"E", 0.339850003},
    {"F", 0.415037499},
    {"F#", 0.509775004},
    {"G", 0.584962501},
    {"G#", 0.679700006},
    {"A", 0.754887502},
    {"Bb", 0.8300749986},
    {"B", 0.924812504},
    {"C", 1.0},
}};

// The position of a nominal (a letter with sharps and flats) on the chain of fifths.
int Fifths_Position_Of(std::string_view Nominal) {
    int Position = static_cast<int>(std::string_view("FCGDAEB").find(Nominal[0])) - 1;
    for (const char C : Nominal.substr(1)) {
        if (C == '#') Position += 7;
        else if (C == 'x') Position += 14;
        else if (C == 'b') Position -= 7;
    }
    return Position;
}

// The name of a ratio of the limit from its just-intonation name: the syntonic comma symbols
// become the count, a diesis symbol three commas and a move of the nominal by twelve fifths.
std::string Exact_Name(const Pitches::Pitch& X) {
    const std::string Ji = Ji_Notation(X, Notation_Code::JI);
    int Count = 0;
    int Dieses = 0;
    std::string Tail;
    const size_t Nominal_End = Ji.find_first_not_of("#xb", 1);
    const std::string_view Nominal = std::string_view(Ji).substr(0, Nominal_End);
    for (const char C : std::string_view(Ji).substr(Nominal.size())) {
        switch (C) {
            case '/': ++Count; break;
            case '\\': --Count; break;
            case ')': Count += 3; --Dieses; break;
            case '(': Count -= 3; ++Dieses; break;
            default: Tail += C;
        }
    }
    std::string Name = Fifths_Name(Checked::Add(Fifths_Position_Of(Nominal), 12 * Dieses)) + Tail;
    if (Count > 0) Name += '+';
    if (Count != 0) Name += std::to_string(Count);
    return Name;
}

// The nearest and the second nearest Pythagorean notes of a size in the octave, with the
// deviations from them; the earlier note wins a tie.
struct Nearest_Pair {
    size_t First = 0;
    size_t Second = 0;
};

Nearest_Pair Nearest_Of(double X) {
    auto Distance = [&](size_t I) { return std::fabs(X - Positions[I].Size); };
    Nearest_Pair R;
    for (size_t I = 1; I < Positions.size(); ++I)
        if (Distance(I) < Distance(R.First)) R.First = I;
    R.Second = R.First == 0 ? 1 : 0;
    for (size_t I = 0; I < Positions.size(); ++I)
        if (I != R.First && Distance(I) < Distance(R.Second)) R.Second = I;
    return R;
}

}  // namespace

std::string Eitz_Notation(const Pitches::Pitch& X, bool Septimal) {
    if (Pitches::Is_Rational(X)) {
        const Rational_Math_Lib::Rational R = Pitches::Rational_Value(X);
        if (Integer_Math::Is_Ratio_Within_Prime_Limit(R.Numerator, R.Denominator, Septimal ? 7 : 5)) return Exact_Name(X);
    }
    const double Size = Scale_Math::Float_Mod(Pitches::Log2_Of(X), 1.0);
    const Nearest_Pair Near = Nearest_Of(Size);
    for (const size_t I : {Near.First, Near.Second}) {
        const std::string Count = Comma_Count_Image(Size - Positions[I].Size, Septimal);
        if (!Count.empty()) return std::string(Positions[I].Name) + Count;
    }
    return {};
}

std::string Comma_Count_Image(double Size, bool Septimal) {
    struct Try {
        bool Syntonic;
        int32_t Largest_Denominator;
        double Tolerance;
    };
    static constexpr Try Tries[] = {{true, 10, 0.0001}, {false, 12, 0.0001}, {true, 25, 0.0002}, {false, 24, 0.0002}};
    const double Other_Comma = Septimal ? Septimal_Comma_Size : Pythagorean_Comma_Size;
    for (const Try& T : Tries) {
        const double Comma = T.Syntonic ? Syntonic_Comma_Size : Other_Comma;
        const Scale_Math::Ratio_Found Found =
            Scale_Math::Ratio_Within(Size / Comma, T.Largest_Denominator, T.Tolerance, Rational_Math_Lib::Rational{0, 1});
        if (!Found.Found) continue;
        std::string Image = Rational_Math_Lib::Image(Found.Ratio);
        for (char& C : Image)
            if (C == ' ') C = '+';
        if (!T.Syntonic) Image += Septimal ? 'a' : 'p';
        return Image;
    }
    return {};
}

std::string Comma_Count_Or_Cents_Image(double Size) {
    const std::string Count = Comma_Count_Image(Size, false);
    return Count.empty() ? Scale_Math::Cents_Image(Size, 4, false) : Count;
}

}  // namespace Pitch_Notations
