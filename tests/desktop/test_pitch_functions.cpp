/*
 * Checks what single pitches yield: the value, integer and text of their attributes, and the
 * replacement of % codes inside a text. A pitch written as text goes through P and Of to
 * Attribute_Of, which fills a fixed-length buffer, and the result's Last tells how much of that
 * buffer is the text. The routines also read shared state, namely the pitch memories, the current
 * notation and the current expression, so the fixture sets these before a test runs. The closing
 * test runs two CENTS routines side by side on equal buffers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/harmonicity.hpp"
#include "desktop/pitch_functions.hpp"
#include "desktop/scale_desktop.hpp"
#include "notation/pitch_notations.hpp"
#include "support/pitch_print.hpp"

using namespace Pitch_Functions;
using Scale_Attribute::Attribute;

namespace {

Pitches::Pitch P(const std::string& text) { return Pitches::Value(text); }

struct Attribute_Text {
    Attribute_Result result;
    std::string text;
};

// The buffer is padded with blanks to its capacity and has to be cut at Last, so a result with
// Last 0 yields an empty text.
Attribute_Text Of(const Pitches::Pitch& p, Attribute kind, int capacity = 40) {
    Text buffer(std::string(static_cast<size_t>(capacity), ' '));
    const Attribute_Result r = Attribute_Of(p, kind, 1.0, 1.0, 1.0 / 12.0, buffer);
    return {r, buffer.View().Up_To(r.Last).Str()};
}

class Pitch_Attributes : public ::testing::Test {
protected:
    // An expression set by an earlier test would change what EXPRESSION gives, so it is emptied
    // here; E12 fixes the notation for codes such as %note(3/2) that name none.
    void SetUp() override {
        Scale_Desktop::Initialize();
        Harmonicity::Initialize();
        Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
        Scale_Attribute::Set_Current("");
    }
};

}  // namespace

TEST_F(Pitch_Attributes, ARealPitchHasNoExactAttributes) {
    const Pitches::Pitch real = P("701.955");
    // The enumerators are walked by number, so the loop covers those from 0 through WILSON and
    // would miss one placed after it.
    for (int k = 0; k <= static_cast<int>(Attribute::WILSON); ++k) {
        const auto kind = static_cast<Attribute>(k);
        const Attribute_Text a = Of(real, kind);
        if (kind == Attribute::NONE) {
            EXPECT_EQ(a.result.Value, 0.0);
            EXPECT_EQ(a.result.Last, 0);
        } else if (!Scale_Attribute::Has_Pitch_Value(kind) || a.result.Value == Undefined) {
            EXPECT_EQ(a.result.Int_Value, 0) << Scale_Attribute::Attrib_Util::Image(kind, 0);
            EXPECT_EQ(a.text, "") << Scale_Attribute::Attrib_Util::Image(kind, 0);
        } else {
            EXPECT_TRUE(std::isfinite(a.result.Value)) << Scale_Attribute::Attrib_Util::Image(kind, 0);
            EXPECT_NE(a.text, "") << Scale_Attribute::Attrib_Util::Image(kind, 0);
        }
    }
    // The loop above accepts either Undefined or a finite value for a kind; these kinds must be
    // Undefined for a real pitch.
    for (Attribute exact_only : {Attribute::BP, Attribute::GRADUS, Attribute::HARMON, Attribute::TENNEY, Attribute::WILSON,
                                 Attribute::EXPONENTS, Attribute::SEP_PRIMES, Attribute::VECTOR})
        EXPECT_EQ(Of(real, exact_only).result.Value, Undefined);
    EXPECT_EQ(Of(real, Attribute::STERN).result.Int_Value, 2);
    // 701.955 cents is 7 semitones, the G, plus 1.955 cents, which rounds to 2.
    EXPECT_EQ(Of(real, Attribute::TWELVE).text, "G0.2");
}

TEST_F(Pitch_Attributes, ExactMeasures) {
    const Pitches::Pitch p = P("45/32");
    // 45/32 is 2^-5 * 3^2 * 5^1; the integer adds the sizes of the exponents, 5 + 2 + 1 = 8.
    EXPECT_EQ(Of(p, Attribute::EXPONENTS).text, "[-5, 2, 1]");
    EXPECT_EQ(Of(p, Attribute::EXPONENTS).result.Int_Value, 8);
    EXPECT_DOUBLE_EQ(Of(p, Attribute::EXPONENTS).result.Value, 9.0 - 1.0 / 5.0);
    EXPECT_EQ(Of(p, Attribute::PRIMES).text, " 2^-5.3^2.5");
    EXPECT_DOUBLE_EQ(Of(p, Attribute::PRIMES).result.Value, 8.8);
    // SEP_PRIMES and VECTOR leave out the prime 2: 45 gives 3.3.5, and the exponents 2 and 1
    // belong to 3 and 5.
    EXPECT_EQ(Of(p, Attribute::SEP_PRIMES).text, "3.3.5");
    EXPECT_EQ(Of(p, Attribute::SEP_PRIMES).result.Value, Undefined);
    EXPECT_EQ(Of(p, Attribute::VECTOR).text, " 2, 1");
    EXPECT_NEAR(Of(p, Attribute::VECTOR).result.Value, 3.0008, 1e-12);
    EXPECT_EQ(Of(p, Attribute::BP).text, " 5");
    EXPECT_EQ(Of(P("5/4"), Attribute::MANN).text, " 4.5");
    EXPECT_EQ(Of(P("5/4"), Attribute::TENNEY).text, " 1.301030");
    // TWELVE: the cents beside the semitone in the integer, the exact deviation in the value.
    const Attribute_Text twelve = Of(P("3/2"), Attribute::TWELVE);
    EXPECT_EQ(twelve.text, "G0.2");
    EXPECT_EQ(twelve.result.Int_Value, 2);
    EXPECT_NEAR(twelve.result.Value, 1.955000865, 1e-8);
    EXPECT_EQ(Of(P("17/1"), Attribute::STERN).result.Int_Value, 16);
    EXPECT_NEAR(Of(P("3/2"), Attribute::ENTROPY).result.Value, 1.5356, 0.00005);
    // A prime beyond the table of weights: HARMON has no value.
    EXPECT_EQ(Of(P("31/16"), Attribute::HARMON).result.Value, Undefined);
    EXPECT_EQ(Of(P("31/16"), Attribute::HARMON).text, "");
    EXPECT_EQ(Of(P("31/16"), Attribute::LIMIT).result.Int_Value, 31);
}

// For the unison R - 1 is 0, so 1 / (R - 1) is not finite; the text is then a plus sign and eight
// stars, nine characters, hence Last 9. For 3/2 EPIDEN gives 1 / 0.5 = 2.
TEST_F(Pitch_Attributes, ValuesThatAreNotFiniteAreUndefined) {
    for (Attribute kind : {Attribute::EPIDEN, Attribute::FM_CAR}) {
        const Attribute_Text a = Of(Pitches::Unison, kind);
        EXPECT_EQ(a.result.Value, Undefined);
        EXPECT_EQ(a.text, "+********");
        EXPECT_EQ(a.result.Last, 9);
    }
    EXPECT_EQ(Of(Pitches::Unison, Attribute::FM_MOD).result.Value, 0.0);
    EXPECT_EQ(Of(P("3/2"), Attribute::EPIDEN).result.Value, 2.0);
    // The harmonicity of the unison is the largest real, a finite value.
    EXPECT_EQ(Of(Pitches::Unison, Attribute::HARMON).text, "+********");
    // The stars alone do not show that a value is missing: here they stand for a number too wide
    // for its field, and Value tells the two cases apart.
    EXPECT_EQ(Of(Pitches::Unison, Attribute::HARMON).result.Value, Harmonicity::Largest_Real);
}

TEST_F(Pitch_Attributes, Expression) {
    const Attribute_Text none = Of(P("3/2"), Attribute::EXPRESSION);
    EXPECT_EQ(none.text, "<no expr.>");
    EXPECT_EQ(none.result.Value, 0.0);
    // The pitch is put in memory 1 even when there is no expression to evaluate; start-up left 1/1
    // there.
    EXPECT_TRUE(Pitches::Identical(Scale_Desktop::Pitch_Memory(1), P("3/2")));
    // The expression sees the pitch as memory 1.
    Scale_Attribute::Set_Current("$1 * 2");
    // Calculator arithmetic works on intervals, so twice 5/4 is 5/4 * 5/4 = 25/16, shown as
    // 1.562500.
    const Attribute_Text square = Of(P("5/4"), Attribute::EXPRESSION);
    EXPECT_DOUBLE_EQ(square.result.Value, 25.0 / 16.0);
    EXPECT_EQ(square.text, " 1.562500");
    // An expression that breaks off raises nothing here: the result is 0.0 with an empty text,
    // whereas an absent expression has a text of its own.
    Scale_Attribute::Set_Current("$1 +");
    const Attribute_Text bad = Of(P("5/4"), Attribute::EXPRESSION);
    EXPECT_EQ(bad.result.Value, 0.0);
    EXPECT_EQ(bad.text, "");
    Scale_Attribute::Set_Current("");
}

TEST_F(Pitch_Attributes, EchoPitchCodes) {
    const double f = 261.6255653005986;
    // A code that is unknown, lacks an argument it needs or its closing parenthesis, or holds an
    // unreadable argument stays in the text as it was. Code and attribute names are matched
    // without regard to case. The frequency f matters to %hertz, where 2 gives 2 * f = 523.251131,
    // and to %bpm, where 1 gives 60 * f.
    const std::pair<const char*, const char*> cases[] = {
        {"%cents(3/2) rest", " 701.955001 rest"},
        {"%CENTS(3/2)", " 701.955001"},
        {"%cent(3/2)", "%cent(3/2)"},
        {"%hertz(2)", " 523.251131"},
        {"%num(700.0)", "%num(700.0)"},
        {"%num(3/2)", " 3"},
        {"%den(3/2)x", " 2x"},
        {"%units(3/2)", "%units(3/2)"},
        {"%units(3/2,1200)", " 701.955001"},
        {"%cents(3/2,abc)", " 701.955001abc)"},
        {"%attrib(5/4,limit)", " 5"},
        {"%attrib(5/4, Limit )!", " 5!"},
        {"%attrib(5/4,lim)", "%attrib(5/4,lim)"},
        {"%attrib(5/4,dissonance)", "%attrib(5/4,dissonance)"},
        {"%cents(3/2", "%cents(3/2"},
        {"%cents 3/2", "%cents 3/2"},
        {"%cents(3/2 +)", "%cents(3/2 +)"},
        {"%image(3/2)", " 3/2"},
        {"%image(700.0)", " 700.000 cents"},
        {"%factor(3/2)", " 1.50000000"},
        {"%reci(3/2,3)", " 2.00000000"},
        {"%primes(45/32)", " 2^-5.3^2.5"},
        {"%sep_primes(45/28)", "3.3.5/7"},
        {"%log_fract(2 \\ 12)", " 1/12"},
        {"%midi(2)", " 72.000000"},
        {"%bpm(1)", " 15697.533918"},
        {"%ellis(1)", " 4 0.00000 cents"},
        {"%note(3/2)", "G"},
        {"%note(3/2,E12)", "G"},
        {"%note(3/2,NOSUCH)", "%note(3/2,NOSUCH)"},
        {"%noteval(G)", " 700.000 cents"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Substitute_Pitch_Code(Text_View(text), f), expected) << text;
}

// The flag picks the last parenthesis of the word instead of the first: in "(C)) rest" that is
// index 4 against 3. A result of 0 means that no closing one was found.
TEST_F(Pitch_Attributes, ClosingParenthesisOfANoteName) {
    // A note name may hold ")": "%noteval" reads to the end of the word.
    EXPECT_EQ(Closing_Parenthesis(Text_View("(C)) rest"), true), 4);
    EXPECT_EQ(Closing_Parenthesis(Text_View("(C)) rest"), false), 3);
    EXPECT_EQ(Closing_Parenthesis(Text_View("(C)),E12) x"), true), 9);
    EXPECT_EQ(Closing_Parenthesis(Text_View("(C),E12) x"), true), 8);
    EXPECT_EQ(Closing_Parenthesis(Text_View("(C"), true), 0);
    // Indices are those of the text passed.
    EXPECT_EQ(Closing_Parenthesis(Text_View("(3/2)", 7), false), 11);
}

// CENTS from a size already computed gives what the full routine gives: value, text, and the
// failure of a buffer too short for the text.
TEST_F(Pitch_Attributes, CentsFromAKnownSizeMatchTheFullRoutine) {
    for (const char* text : {"1/1", "3/2", "61/60", "2/1", "701.955", "0.0004", "-300.5", "1199.99999", "40000.0"}) {
        // A CENTS text can take 12 characters, as that of 700 cents does, so a capacity of 8
        // brings up the failure and 40 leaves ample room.
        for (int capacity : {40, 12, 8}) {
            const Pitches::Pitch p = P(text);
            // Filling with x instead of blanks makes padding show in the comparison of whole
            // buffers below: a blank written by one routine and not by the other would differ.
            Text full(std::string(static_cast<size_t>(capacity), 'x')), fast(full);
            bool full_failed = false, fast_failed = false;
            Attribute_Result a, b;
            try {
                a = Attribute_Of(p, Attribute::CENTS, 1.0, 1.0, 1.0 / 12.0, full);
            } catch (const CONSTRAINT_ERROR&) {
                full_failed = true;
            }
            try {
                b = Cents_Attribute_Of(Pitches::Log2_Of(p), fast);
            } catch (const CONSTRAINT_ERROR&) {
                fast_failed = true;
            }
            SCOPED_TRACE(std::string(text) + " in " + std::to_string(capacity));
            EXPECT_EQ(full_failed, fast_failed);
            EXPECT_EQ(a.Value, b.Value);
            EXPECT_EQ(a.Int_Value, b.Int_Value);
            EXPECT_EQ(a.Last, b.Last);
            EXPECT_EQ(full.chars, fast.chars);
        }
    }
}
