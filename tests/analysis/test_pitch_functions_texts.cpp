/*
 * Checks the text forms of a pitch: prime factors, exponent lists, vectors, note names and
 * continued fractions, along with its depth in the Stern-Brocot tree. Most cases pair an exact
 * ratio with a real pitch such as 700.0, which has no factors and so gives an empty text, a zero
 * or an error depending on the function. The fixture runs Harmonicity::Initialize before each
 * test.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis/harmonicity.hpp"
#include "analysis/pitch_functions_texts.hpp"
#include "foundation/control_c.hpp"
#include "support/error_matchers.hpp"

using namespace Pitch_Functions;
using Pitches::Pitch;

namespace {

Pitch P(const std::string& text) { return Pitches::Value(text); }

class Pitch_Texts : public ::testing::Test {
protected:
    void SetUp() override { Harmonicity::Initialize(); }
};

// One row for Vector_Image: the pitch to read, the text expected up to the last written character,
// and the number returned with it.
struct Vector_Case {
    const char* pitch;
    const char* text;
    double value;
};

}  // namespace

// Primes_Image lists the primes upwards with signed exponents and omits an exponent of 1.
// Separate_Primes_Image drops the 2s and repeats a prime instead: 45/28 is 3.3.5/7. Factors_Text
// joins both with an equals sign, but leaves the second part out when it is empty, as for 1/4.
TEST_F(Pitch_Texts, PrimeTexts) {
    EXPECT_EQ(Primes_Image(P("45/32")), " 2^-5.3^2.5");
    EXPECT_EQ(Primes_Image(P("3/2")), " 2^-1.3");
    EXPECT_EQ(Primes_Image(P("1/1")), " 1");
    EXPECT_EQ(Primes_Image(P("8/1")), " 2^3");
    EXPECT_EQ(Primes_Image(P("700.0")), "");
    EXPECT_EQ(Separate_Primes_Image(P("45/28")), "3.3.5/7");
    EXPECT_EQ(Separate_Primes_Image(P("1/3")), "/3");
    EXPECT_EQ(Separate_Primes_Image(P("25/18")), "5.5/3.3");
    EXPECT_EQ(Separate_Primes_Image(P("2/1")), "");
    EXPECT_EQ(Separate_Primes_Image(P("1/1")), "");
    EXPECT_EQ(Factors_Text(P("45/32")), " 2^-5.3^2.5 = 3.3.5");
    EXPECT_EQ(Factors_Text(P("1/4")), " 2^-2");
    EXPECT_EQ(Factors_Text(P("700.0")), "");
    // The largest primes of 32 bits in both terms.
    EXPECT_EQ(Primes_Image(P("2147483647/2147483629")), " 2147483629^-1.2147483647");
}

TEST_F(Pitch_Texts, FactorsTextReportsAStoppedFactorisation) {
    Control_C::Enable();
    Control_C::Request_Break();
    // Starts empty, so the loop makes at least one call; it ends at the first interrupted text or
    // after 300 calls.
    std::string text;
    // The factorisation checks for a stop now and then: some call of it sees the request.
    for (int k = 0; k < 300 && text != " * factors interrupted *"; ++k) text = Factors_Text(P("2147483647/2147483629"));
    Control_C::Disable();
    EXPECT_EQ(text, " * factors interrupted *");
}

TEST_F(Pitch_Texts, ExponentLists) {
    // The function gives no brackets; the test adds them. 45/32 is 2^-5 * 3^2 * 5, hence -5, 2, 1.
    EXPECT_EQ("[" + Exponents_Image(P("45/32"), true) + "]", "[-5, 2, 1]");
    EXPECT_EQ(Exponents_Image(P("45/32"), false), " -5 2 1");
    EXPECT_EQ(Exponents_Image(P("4/15"), false), " 2 -1 -1");
    EXPECT_EQ(Exponents_Image(P("1/1"), true), " 0");
    // The default table holds the primes up to 29: 31 lies beyond it.
    EXPECT_EQ(Exponents_Image(P("31/1"), true), "...");
    // 93/64 is 2^-6 * 3 * 31: the exponents of 2 and 3 are listed, and the dots stand for the 31
    // outside the table.
    EXPECT_EQ(Exponents_Image(P("93/64"), true), "-6, 1...");
    EXPECT_EQ(Exponents_Image(P("700.0"), true), "");
    EXPECT_EQ(Exponents_Image(P("0/1"), true), "");
}

// The vector leaves out the prime 2 and shows at least the places of 3 and 5. The value adds the
// sizes of the exponents and a ten-thousandth of each prime present: 45/32 gives 2 + 1 + 0.0003 +
// 0.0005 = 3.0008. In 4/3 the negative exponent takes off a further 0.00001.
TEST_F(Pitch_Texts, VectorTexts) {
    const Vector_Case cases[] = {
        {"3/2", " 1, 0", 1.0003},         {"45/32", " 2, 1", 3.0008},  {"7/4", " 0, 0, 1", 1.0007},
        {"1/1", " 0, 0", 0.0},            {"2/1", " 0, 0", 0.0},       {"5/4", " 0, 1", 1.0005},
        {"4/3", "-1, 0", 1.0003 - 1e-5},  {"11/8", " 0, 0, 0, 1", 1.0011},
    };
    for (const Vector_Case& c : cases) {
        // The caller supplies a buffer of fixed length; Last tells how much of it was written.
        Text text(std::string(40, ' '));
        const Vector_Result r = Vector_Image(P(c.pitch), text);
        EXPECT_EQ(text.View().Up_To(r.Last).Str(), c.text) << c.pitch;
        EXPECT_NEAR(r.Value, c.value, 1e-12) << c.pitch;
    }
    // A large prime runs the zeros to the end of the buffer, then ",..." and its share of the value.
    Text text(std::string(40, ' '));
    const Vector_Result r = Vector_Image(P("2147483647/1"), text);
    const std::string written = text.View().Up_To(r.Last).Str();
    EXPECT_EQ(written.substr(written.size() - 4), ",...");
    EXPECT_LE(r.Last, 40);
    EXPECT_NEAR(r.Value, 1.0 + 2147483647 / 10000.0, 1e-6);
    EXPECT_THROW(Vector_Image(P("700.0"), text), Math_Exceptions::ARGUMENT_ERROR);
}

TEST_F(Pitch_Texts, TwelveToneTexts) {
    EXPECT_EQ(Twelve_Tone_Image(P("3/2")), "G0.2");
    EXPECT_EQ(Twelve_Tone_Image(P("1/1")), "C0.0");
    EXPECT_EQ(Twelve_Tone_Image(P("2/1")), "C1.0");
    EXPECT_EQ(Twelve_Tone_Image(P("15/16")), "B-1.-12");
    EXPECT_EQ(Twelve_Tone_Image(P("5/4")), "E0.-14");
    // 50 cents count as -50 cents of the next semitone.
    EXPECT_EQ(Twelve_Tone_Image(P("50.0")), "C#0.-50");
    EXPECT_EQ(Twelve_Tone_Image(P("-1250.0")), "C-1.-50");
}

TEST_F(Pitch_Texts, ContinuedFractionsAndOctavePowers) {
    // 45/32 = 1 + 13/32, 32/13 = 2 + 6/13, 13/6 = 2 + 1/6; the depth counts the three terms after
    // the semicolon.
    EXPECT_EQ(Fraction_Image(P("45/32")), "[1;2,2,6]");
    EXPECT_EQ(Continued_Fraction_Depth(P("45/32")), 3);
    EXPECT_EQ(Continued_Fraction_Depth(P("700.0")), 0);
    EXPECT_FALSE(Fraction_Image(P("700.0")).empty());
    for (const char* yes : {"1/1", "2/1", "1024/1"}) EXPECT_TRUE(Is_Octave_Power(P(yes))) << yes;
    // 1200.0 sounds an octave but is no exact ratio, and 1/2 is a negative power; neither counts.
    for (const char* no : {"1/2", "3/1", "1200.0", "0/1"}) EXPECT_FALSE(Is_Octave_Power(P(no))) << no;
    EXPECT_EQ(Split_Pitch_Semitones(P("3/2"), 4096.0).Semitones, 7);
    // The fifth exceeds 7 semitones by 0.01955 of a semitone, and 4096 times that is about 80.
    EXPECT_EQ(Split_Pitch_Semitones(P("3/2"), 4096.0).Remainder, 80);
}

TEST_F(Pitch_Texts, SternBrocotDepth) {
    const std::pair<const char*, int32_t> cases[] = {{"1/1", 0}, {"1/2", 1}, {"2/1", 1},  {"3/2", 2},   {"5/4", 4},
                                                     {"2/3", 2}, {"16/1", 15}, {"17/1", 16}, {"35/2", 18}};
    for (const auto& [pitch, depth] : cases) EXPECT_EQ(Stern_Brocot_Depth(P(pitch)), depth) << pitch;
    // A real pitch: the first node within 1.0e-7 (3/2 for 701.955 cents).
    EXPECT_EQ(Stern_Brocot_Depth(P("701.955")), 2);
    // The walk adds to the caller's counter: the nodes 1/1, 2/1 and 3/2 turn 10 into 13. Starting
    // from -1 the same walk would end at 2, the depth of 3/2.
    int32_t steps = 10;
    Stern_Brocot_Walk(P("3/2"), steps);
    EXPECT_EQ(steps, 13);
}

TEST_F(Pitch_Texts, SternBrocotWalkOfARealPitchCanBeStopped) {
    // A pitch a hair above 1/1 walks down the left edge for about a million nodes.
    Control_C::Enable();
    // The request is already pending when the walk starts, and the count of nodes must reach the
    // caller even though the walk throws.
    Control_C::Request_Break();
    int32_t steps = -1;
    EXPECT_THROW(Stern_Brocot_Walk(Pitches::From_Float(1.000001), steps), Control_C::Control_C);
    Control_C::Disable();
    EXPECT_LE(steps, 101);
}
