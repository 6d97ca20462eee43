// Just-intonation names of ratios in JI and JI2, the nominals of the chain of fifths and the
// opposite-direction form of symbol texts.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <string_view>

#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_ji.hpp"

using namespace Pitch_Notations;
using enum Pitch_Notations::Notation_Code;
using Pitches::Pitch;

namespace {

// Both arguments are int, so every numerator and denominator used here must stay below 2^31. The
// largest, 410338673 * 3 = 1231016019, does.
Pitch Ratio(int N, int D) { return Pitches::From_Fraction(N, D); }

// Ji and Ji2 are the expected texts for the same ratio N/D in the two systems. In this table they
// differ just where 13, 17, 19, 23, 29 or 31 is a factor.
struct Ji_Case {
    int N;
    int D;
    const char* Ji;
    const char* Ji2;
};

// Each name is a nominal from the chain of fifths times its symbols. For 45/32, F# is 729/512 and
// the backslash multiplies by 80/81, which gives 720/512 = 45/32.
const Ji_Case Ji_Cases[] = {
    {1, 1, "C", "C"},
    {2, 1, "C", "C"},
    {3, 2, "G", "G"},
    {4, 3, "F", "F"},
    {9, 8, "D", "D"},
    {16, 9, "Bb", "Bb"},
    {531441, 524288, "B#", "B#"},
    {5, 4, "E\\", "E\\"},
    {5, 3, "A\\", "A\\"},
    {7, 4, "BbL", "BbL"},
    {11, 8, "F]", "F]"},
    {13, 8, "A;", "Ab|"},
    {17, 16, "C#'", "C#b'"},
    {19, 16, "D%", "Eb%"},
    {23, 16, "G*", "F#@"},
    {29, 16, "A#!", "Bb#!"},
    {31, 16, "C;'", "B|'"},
    {45, 32, "F#\\", "F#\\"},
    {25, 16, "G#\\\\", "G#\\\\"},
    {125, 64, "C(", "C("},
    {128, 125, "C)", "C)"},
    {625, 512, "E(\\", "E(\\"},
    {256, 625, "Ab)/", "Ab)/"},
    {35, 32, "DL\\", "DL\\"},
    {6, 5, "Eb/", "Eb/"},
    {16, 15, "Db/", "Db/"},
    {81, 80, "C/", "C/"},
};

TEST(Ji_Notation, NamesOfRatios) {
    for (const Ji_Case& C : Ji_Cases) {
        SCOPED_TRACE(std::to_string(C.N) + "/" + std::to_string(C.D));
        EXPECT_EQ(Ji_Notation(Ratio(C.N, C.D), JI), C.Ji);
        EXPECT_EQ(Ji_Notation(Ratio(C.N, C.D), JI2), C.Ji2);
    }
}

// 5/2 and 5/8 differ from 5/4 only in the power of 2, which the name leaves out.
TEST(Ji_Notation, OctaveTranspositionsShareTheName) {
    EXPECT_EQ(Ji_Notation(Ratio(5, 2), JI), "E\\");
    EXPECT_EQ(Ji_Notation(Ratio(5, 8), JI), "E\\");
    EXPECT_EQ(Ji_Notation(Ratio(7, 1), JI2), "BbL");
}

// A pitch without a name gives one space, not an empty string. 37 lies beyond the highest prime
// with a symbol, and a float 1.25 gets no name although its value equals 5/4.
TEST(Ji_Notation, PitchesWithoutAName) {
    EXPECT_EQ(Ji_Notation(Ratio(37, 32), JI), " ");
    EXPECT_EQ(Ji_Notation(Ratio(3 * 37, 64), JI2), " ");
    EXPECT_EQ(Ji_Notation(Pitches::From_Float(1.25), JI), " ");
}

TEST(Ji_Notation, OnlyTheTwoJiSystems) {
    EXPECT_THROW(Ji_Notation(Ratio(5, 4), EITZ), CONSTRAINT_ERROR);
    EXPECT_THROW(Ji_Notation(Ratio(5, 4), E12), CONSTRAINT_ERROR);
}

TEST(Ji_Notation, NominalBeyondTenSharpsIsARangeError) {
    // JI2 moves the nominal 7 fifths up for each 17 and 4 up for each 13 in the denominator:
    // 17^7 * 3 / 13^8 lies 1 + 49 + 32 = 82 fifths above C.
    EXPECT_THROW(Ji_Notation(Ratio(410338673 * 3, 815730721), JI2), CONSTRAINT_ERROR);
}

TEST(Ji_Notation, NoteNameReturnsTheTextUnchanged) {
    Initialize();
    EXPECT_EQ(Note_Name(Ratio(5, 4), JI, Pitches::Unison, 0.3333), "E\\");
    EXPECT_EQ(Note_Name(Ratio(13, 8), JI2, Pitches::Unison, 0.3333), "Ab|");
    EXPECT_EQ(Note_Name(Ratio(37, 32), JI, Pitches::Unison, 0.3333), " ");
    // The offset multiplies the pitch first.
    EXPECT_EQ(Note_Name(Ratio(5, 4), JI, Ratio(3, 2), 0.3333), "B\\");
    EXPECT_EQ(Note_Name_Image(Ratio(7, 4), JI, Pitches::Unison, 0.3333), " BbL");
    // 111/64 contains the prime 37, so the test for a name agrees with the blank text that
    // Ji_Notation gives for it.
    EXPECT_FALSE(Has_Note_Name(Ratio(3 * 37, 64), JI, Pitches::Unison, 0.3333));
    EXPECT_TRUE(Has_Note_Name(Ratio(7, 4), JI, Pitches::Unison, 0.3333));
}

// Position 0 is C and seven positions add one sharp. F sits at -1, so 13 = -1 + 14 is F with two
// sharps, and 69 = -1 + 70 is F with ten.
TEST(Fifths_Name, PositionsOnTheChain) {
    const std::pair<int, const char*> Cases[] = {
        {0, "C"}, {1, "G"}, {-1, "F"}, {5, "B"}, {6, "F#"}, {-2, "Bb"}, {7, "C#"}, {-7, "Cb"},
        {13, "Fx"}, {20, "Fx#"}, {27, "Fx##"}, {-8, "Fb"}, {-15, "Fbb"}, {69, "Fx########"}, {-64, "Fbbbbbbbbb"},
    };
    for (const auto& [Position, Name] : Cases) EXPECT_EQ(Fifths_Name(Position), Name) << Position;
    // 76 = -1 + 77 would need eleven sharps and -65 = 5 - 70 would need ten flats, each one
    // position past the accepted range.
    EXPECT_THROW(Fifths_Name(76), CONSTRAINT_ERROR);
    EXPECT_THROW(Fifths_Name(-65), CONSTRAINT_ERROR);
}

// Characters are swapped in place and their order is kept. The result depends on context: a lone ~
// becomes z but stays ~ before a bar, and the parentheses around a bar are unchanged.
TEST(Ji_Symbol_Text, OppositeDirection) {
    const std::pair<const char*, const char*> Cases[] = {
        {"#", "b"}, {"x", "bb"}, {"~|", "~!"}, {"~", "z"}, {"z", "~"}, {"/|", "\\!"}, {")|(", ")!("},
        {"/|\\", "\\!/"}, {"'/|", ".\\!"}, {"/N\\", "\\U/"}, {"#\\!", "b/|"}, {"7L", "7L"},
        {"\xA1\xA2", "\xA6\xAC"}, {"\xF8", "\xF0"},
    };
    for (const auto& [Symbol, Inverse] : Cases) EXPECT_EQ(Ji_Symbol_Text(Symbol), Inverse) << Symbol;
    // Each x turns into two flats, so the text can double in length. Sixteen characters are still
    // accepted, while nine x would need eighteen.
    EXPECT_EQ(Ji_Symbol_Text(std::string(8, 'x')), std::string(16, 'b'));
    EXPECT_THROW(Ji_Symbol_Text(std::string(9, 'x')), CONSTRAINT_ERROR);
}

// ---- Every name read back gives its ratio ----------------------------------------------------

constexpr std::array<int, 11> Primes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
using Exponents = std::array<int, 11>;

// Exponents of N/D over the primes up to 31; false when another factor remains.
bool Factor(long long N, long long D, Exponents& E) {
    // Clearing first lets callers pass an uninitialized array, as Of does.
    E = {};
    // N and D must not be zero, since zero is divisible by every prime and the division would
    // never end. Factors common to both cancel in E.
    for (size_t I = 0; I < Primes.size(); ++I) {
        while (N % Primes[I] == 0) N /= Primes[I], ++E[I];
        while (D % Primes[I] == 0) D /= Primes[I], --E[I];
    }
    return N == 1 && D == 1;
}

// The result of Factor is dropped, so the arguments must have no prime factor above 31. The symbol
// ratios below all meet this, for example 736/729 = 2^5 * 23 / 3^6.
Exponents Of(long long N, long long D) {
    Exponents E;
    Factor(N, D, E);
    return E;
}

// Adding exponents multiplies the ratios. A Sign of -1 divides instead, which is how a lowering
// symbol undoes its raising partner.
void Apply(Exponents& Value, const Exponents& Factor_Exponents, int Sign) {
    for (size_t I = 0; I < Value.size(); ++I) Value[I] += Sign * Factor_Exponents[I];
}

// The ratio of a JI or JI2 name, by the meaning of each symbol, up to octaves.
Exponents Read_Back(std::string_view Name, bool Ji2) {
    Exponents Value{};
    // The letters stand in order of fifths, so the index less one is the distance from C: F gives
    // -1, C 0 and B 5. That distance is also the exponent of 3.
    const int Letter = static_cast<int>(std::string_view("FCGDAEB").find(Name[0])) - 1;
    Value[1] = Letter;
    for (size_t I = 1; I < Name.size(); ++I) {
        const char C = Name[I];
        // The space stands for the end of the name, so a final symbol is never taken for the first
        // half of a pair.
        const char Next = I + 1 < Name.size() ? Name[I + 1] : ' ';
        const int Up = (C == '/' || C == ')' || C == '7' || C == ']' || C == '#' || C == '|' || C == '%' || C == '@' ||
                        C == 'x')
                           ? 1
                           : -1;
        switch (C) {
            case '/': case '\\': Apply(Value, Of(81, 80), Up); break;
            case ')': case '(': Apply(Value, Of(128, 125), Up); break;
            case '7': case 'L': Apply(Value, Of(64, 63), Up); break;
            case ']': case '[': Apply(Value, Of(33, 32), Up); break;
            case 'x': Apply(Value, Of(2187 * 2187LL, 2048 * 2048LL), 1); break;
            case '#': case 'b':
                // The mark after a sharp or flat changes its size. In JI2, C#b' is a plain sharp
                // followed by a lowered 2187/2176: 2187/2048 * 2176/2187 = 17/16.
                if (Next == '\'') Apply(Value, Ji2 ? Of(2187, 2176) : Of(17, 16), Up);
                else if (Next == '!') Apply(Value, Ji2 ? Of(261, 256) : Of(29, 27), Up);
                else Apply(Value, Of(2187, 2048), Up);
                break;
            case '|': case ';':
                // With the mark, C;' in JI is 31/32 and B|' in JI2 is 243/128 * 248/243 = 31/16,
                // the same note up to octaves.
                if (Next == '\'') Apply(Value, Ji2 ? Of(248, 243) : Of(32, 31), Up);
                else Apply(Value, Ji2 ? Of(1053, 1024) : Of(27, 26), Up);
                break;
            case '%': case 'd': Apply(Value, Ji2 ? Of(513, 512) : Of(19, 18), Up); break;
            case '@': case '*': Apply(Value, Ji2 ? Of(736, 729) : Of(24, 23), Up); break;
            // These marks were already read through Next together with the symbol before them.
            case '!': case '\'': break;
            default: ADD_FAILURE() << "unknown symbol in " << Name; return Value;
        }
    }
    // Octaves are not part of a name, so the exponent of 2 is cleared here and in the expected
    // value before the two are compared.
    Value[0] = 0;
    return Value;
}

TEST(Ji_Notation, EveryNameReadsBackAsItsRatio) {
    int Named = 0;
    for (int N = 1; N <= 160; ++N) {
        for (int D = 1; D <= 160; ++D) {
            Exponents Expected;
            // Unreduced pairs would only repeat a ratio already tested, and ratios with a prime
            // above 31 have no name to read back.
            if (std::gcd(N, D) != 1 || !Factor(N, D, Expected)) continue;
            Expected[0] = 0;
            for (const Notation_Code Code : {JI, JI2}) {
                const std::string Name = Ji_Notation(Ratio(N, D), Code);
                ASSERT_EQ(Read_Back(Name, Code == JI2), Expected) << N << "/" << D << " " << Name;
            }
            ++Named;
        }
    }
    // These ratios need long runs of symbols in both directions, 1953125 being 5^9, or combine
    // many primes in one name.
    for (const auto& [N, D] : {std::pair{1953125, 1}, {1, 1953125}, {390625, 4096}, {5 * 7 * 11 * 13 * 17, 19 * 23 * 29 * 31}}) {
        Exponents Expected;
        ASSERT_TRUE(Factor(N, D, Expected));
        Expected[0] = 0;
        for (const Notation_Code Code : {JI, JI2})
            EXPECT_EQ(Read_Back(Ji_Notation(Ratio(N, D), Code), Code == JI2), Expected) << N << "/" << D;
    }
    // Guards against the filter above skipping so many pairs that the loop would pass while
    // testing little.
    EXPECT_GT(Named, 5000);
}

}  // namespace
