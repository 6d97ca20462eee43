// The calculations of the New Temperament window: the parts read back from a scale in the four
// kinds, the remainder, the ET fifth, the approximated parts, the answers of the three commands
// and the follow-up lines.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "construct/temperament_parts.hpp"
#include "foundation/errors.hpp"
#include "support/scale_text.hpp"

namespace {

using Pitches::From_Fraction;
using Pitches::Pitch;
using Temperament_Parts::Tempering_Kind;

// The default generator for the rows below. At 701.955 cents it lies 1.955 cents above the seven
// steps of 12-ET, and that difference is what the 12-ET rows express in their four kinds.
const Pitch Fifth = From_Fraction(3, 2);
// Twelve fifths less seven octaves, 3^12/2^19 or 23.460 cents. A twelfth of it is 1.955 cents, so
// 12-ET rows come out as exactly 1/12.
const Pitch Pythagorean_Comma = From_Fraction(531441, 524288);
// The frequency in Hz given to 1/1, from which the beat rates are scaled.
constexpr double Middle_C = 261.6255653005986;

// The equal division of 2/1 into 12, as real degrees and the exact octave.
Scale_Bounded::Scale Twelve_Equal() {
    std::string degrees;
    for (int k = 1; k < 12; ++k) degrees += std::to_string(k * 100) + ".0 ";
    return Scale_Text::Make(degrees + "2/1");
}

// The twelve tones of an untempered chain of fifths from 1/1 upward, sorted.
Scale_Bounded::Scale Pythagorean_Twelve() {
    // The chain ends on 177147/131072, eleven fifths up. The twelfth step from there has to close
    // on 2/1 and is 678.495 cents wide, so it alone falls short of 3/2, by the whole comma.
    return Scale_Text::Make("2187/2048 9/8 19683/16384 81/64 177147/131072 729/512 3/2 6561/4096 27/16 59049/32768 243/128 2/1");
}

// Gathers the texts handed to the callback, so that row n of the window is element n - 1. The
// fixed 36 is the order, the largest denominator a comma part may have before it is shown as a
// decimal.
std::vector<std::string> Parts(const Scale_Bounded::Scale& scale, Tempering_Kind kind, int32_t rows = 12,
                               const Pitch& generator = Fifth, const Pitch& comma = Pythagorean_Comma) {
    std::vector<std::string> texts;
    Temperament_Parts::Parts_From_Scale(scale, generator, comma, rows, kind, 36, Middle_C, [&](int32_t row, const std::string& text) {
        // The size before the push plus one is the row expected next, so a skipped, repeated or
        // misplaced row fails here even when the texts themselves are right.
        EXPECT_EQ(row, static_cast<int32_t>(texts.size()) + 1);
        texts.push_back(text);
    });
    return texts;
}

TEST(TemperamentPartsFromScale, TwelveEqualTempersEveryFifthByATwelfthOfThePythagoreanComma) {
    // The fifth is 12 * log2(3/2) = 7.02 steps of the scale, rounded to 7. This is how far apart
    // in degrees the two notes of a row lie.
    EXPECT_EQ(Temperament_Parts::Generator_Steps(Fifth, Pitches::Octave, 12), 7);
    EXPECT_EQ(Parts(Twelve_Equal(), Tempering_Kind::COMMA_PART), std::vector<std::string>(12, "1/12"));
    // Fewer rows than notes: only those are written.
    EXPECT_EQ(Parts(Twelve_Equal(), Tempering_Kind::COMMA_PART, 5).size(), 5u);
    // Cents: each fifth 1.955 cents narrow, with 8 decimals.
    EXPECT_EQ(Parts(Twelve_Equal(), Tempering_Kind::CENTS), std::vector<std::string>(12, "-1.95500087"));
}

TEST(TemperamentPartsFromScale, AnUntemperedChainPutsTheWholeCommaIntoItsLastStep) {
    std::vector<std::string> expected(11, "0");
    expected.push_back("1");
    EXPECT_EQ(Parts(Pythagorean_Twelve(), Tempering_Kind::COMMA_PART), expected);
    std::vector<std::string> cents = Parts(Pythagorean_Twelve(), Tempering_Kind::CENTS);
    EXPECT_EQ(std::vector<std::string>(cents.begin(), cents.end() - 1), std::vector<std::string>(11, "0"));
    // The sign turns between the kinds: a fifth narrower than pure is a positive part of the
    // comma, 1 here, but a negative number of cents, 678.495 - 701.955.
    EXPECT_EQ(cents.back(), "-23.46001038");
    // An untempered fifth does not beat.
    EXPECT_EQ(Parts(Pythagorean_Twelve(), Tempering_Kind::BEAT_FREQUENCY, 3), std::vector<std::string>(3, "0"));
}

TEST(TemperamentPartsFromScale, ADecimalPartWhenNoRatioUpToTheOrderIsCloseEnough) {
    // Quarter-comma meantone's fifths (696.578 cents) against the Pythagorean comma.
    std::string degrees;
    // The chain is folded into the octave by fmod: k = 2 gives 1393.156 - 1200 = 193.156.
    for (int k = 1; k < 12; ++k) degrees += std::to_string(std::fmod(k * 696.578, 1200.0)) + " ";
    Scale_Bounded::Scale meantone = Scale_Text::Make(degrees + "2/1");
    // Folding leaves the degrees in chain order, 696.578 before 193.156. The parts are read by
    // degree number, so the scale must ascend for degree 7 to be the fifth again.
    Scale_Bounded::Sort(meantone);
    // The first row is enough, being the fifth on 1/1. Its part is 0.2292, and the nearest ratio
    // with a denominator up to 36, 8/35 = 0.2286, is still too far off to stand for it.
    const std::vector<std::string> parts = Parts(meantone, Tempering_Kind::COMMA_PART, 1);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].substr(0, 6), " 0.229");  // 5.377 of 23.460 cents
}

TEST(TemperamentPartsFromScale, BeatRatesAreMeasuredWithTheLowerNoteInTheFirstPeriod) {
    const std::vector<std::string> hertz = Parts(Twelve_Equal(), Tempering_Kind::BEAT_FREQUENCY, 3);
    const std::vector<std::string> relative = Parts(Twelve_Equal(), Tempering_Kind::RELATIVE_BEATS, 3);
    ASSERT_EQ(hertz.size(), 3u);
    ASSERT_EQ(relative.size(), 3u);
    // The tempered fifth on middle C beats 0.886 times a second, slower than the pure one.
    const double first = 2.0 * std::pow(2.0, 7.0 / 12.0) - 3.0;
    // The rate is 2 * upper - 3 * lower, from the terms of 3/2: (2 * 1.498307 - 3) * 261.6256 =
    // -0.8858. It is negative for a narrow fifth.
    EXPECT_NEAR(std::stod(hertz[0]), first * Middle_C, 1e-8);
    EXPECT_EQ(hertz[0].substr(0, 6), "-0.885");
    // Relative beats take 500 for 1/1 in place of the frequency, so this row is -1.6929 whatever
    // the pitch of middle C.
    EXPECT_NEAR(std::stod(relative[0]), first * 500.0, 1e-8);
    // The third fifth starts on degree 14, in the second period: it is measured an octave lower.
    EXPECT_NEAR(std::stod(relative[2]), first * 500.0 * std::pow(2.0, 2.0 / 12.0), 1e-7);
    // The second fifth starts on degree 7, inside the first period, and its rate grows with its
    // lower note: -1.6929 * 1.4983 = -2.5365.
    EXPECT_NEAR(std::stod(relative[1]), first * 500.0 * std::pow(2.0, 7.0 / 12.0), 1e-7);
}

TEST(TemperamentPartsFromScale, AOneToOneCommaAndARealGeneratorForBeatsAreRefused) {
    EXPECT_THROW(Parts(Twelve_Equal(), Tempering_Kind::COMMA_PART, 12, Fifth, Pitches::Unison), Temperament_Parts::ZERO_COMMA);
    // A size in cents has no numerator and denominator, and the beat rate needs both as the
    // harmonics that nearly meet.
    const Pitch real_fifth = Pitches::Value("701.955");
    for (Tempering_Kind kind : {Tempering_Kind::BEAT_FREQUENCY, Tempering_Kind::RELATIVE_BEATS})
        EXPECT_THROW(Parts(Twelve_Equal(), kind, 12, real_fifth), Temperament_Parts::IRRATIONAL_GENERATOR);
    // The comma does not matter for cents, nor the generator's kind.
    EXPECT_EQ(Parts(Twelve_Equal(), Tempering_Kind::CENTS, 2, real_fifth, Pitches::Unison).size(), 2u);
}

TEST(TemperamentParts, TheRemainderIsTheCommaNearerToUnison) {
    EXPECT_EQ(Temperament_Parts::Remainder_Text(Fifth, Pitches::Octave, 12), "531441/524288");
    // Five fifths make 243/32. Three octaves down leave 243/256, 90 cents below unison, while two
    // would leave 243/128, 1110 cents above, so the remainder may be smaller than 1/1.
    EXPECT_EQ(Temperament_Parts::Remainder_Text(Fifth, Pitches::Octave, 5), "243/256");
    EXPECT_EQ(Temperament_Parts::Remainder_Text(Fifth, Pitches::Octave, 7), "2187/2048");
    // A real generator: the cents with 7 decimals, below unison here.
    EXPECT_EQ(Temperament_Parts::Remainder_Text(Pitches::Value("696.578"), Pitches::Octave, 12), "-41.0640000");
}

TEST(TemperamentParts, TheEtFifthIsTheNearestMultipleOfAStep) {
    EXPECT_EQ(Temperament_Parts::Et_Fifth_Text(Pitches::Octave, 12, Fifth), "700.0000000");
    // With no generator given the answer is the same as for 3/2.
    EXPECT_EQ(Temperament_Parts::Et_Fifth_Text(Pitches::Octave, 12, std::nullopt), "700.0000000");
    // A step is 63.158 cents and the fifth 11.11 steps, so 11 steps are taken: 694.737 cents.
    EXPECT_EQ(Temperament_Parts::Et_Fifth_Text(Pitches::Octave, 19, Fifth), "694.7368421");
    EXPECT_EQ(Temperament_Parts::Et_Fifth_Text(Pitches::Octave, 12, From_Fraction(5, 4)), "400.0000000");
    // A period of 1/1 has steps of no width, so no multiple of them can be nearest to the fifth.
    EXPECT_THROW(Temperament_Parts::Et_Fifth_Text(Pitches::Unison, 12, Fifth), Math_Exceptions::COMPUTE_ERROR);
}

TEST(TemperamentParts, OnlyDecimalRowsBecomeRatios) {
    // A decimal point is required, which is why "3" and "1/4" give nothing, and the text must also
    // be a number, which rules out "a.b". For 0.123 the choice falls on 4/33 = 0.1212, nearer than
    // 1/8 = 0.125.
    const std::map<std::string, std::optional<std::string>> cases = {
        {"0.25", "1/4"}, {"0.5000", "1/2"}, {"2.0", "2"}, {" 0.08333333", "1/12"}, {"0.123", "4/33"},
        {"x", std::nullopt}, {"1/4", std::nullopt}, {"", std::nullopt}, {"3", std::nullopt}, {"a.b", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Temperament_Parts::Approximated_Part(text, 36), expected) << text;
    // The nearest ratio up to the order, a whole number without its denominator.
    EXPECT_EQ(Temperament_Parts::Approximated_Part("0.4", 3), "1/3");
    // Order 1 allows whole numbers alone, and 0.4 is nearer to 0 than to 1.
    EXPECT_EQ(Temperament_Parts::Approximated_Part("0.4", 1), "0");
    EXPECT_EQ(Temperament_Parts::Approximated_Part("-0.25", 36), "-1/4");
}

TEST(TemperamentParts, TheRemainderRowIsALoneXWhateverTheBlanksAndCase) {
    // Rows count from 1 and 0 means no remainder. With two marked rows the first wins, and an x
    // beside other characters, as in "2x" or "xx", does not count.
    const std::vector<std::pair<std::vector<std::string>, int32_t>> cases = {
        {{"", "x"}, 2}, {{" X ", "x"}, 1}, {{"1/4", "x "}, 2}, {{"2x", ""}, 0}, {{"xx"}, 0}, {{"", ""}, 0}, {{}, 0},
    };
    for (const auto& [rows, row] : cases) EXPECT_EQ(Temperament_Parts::Remainder_Row(rows), row) << ::testing::PrintToString(rows);
}

TEST(TemperamentPartsApply, EmptyRowsBecomeZerosAndTheLastTheRemainder) {
    std::vector<std::string> rows(12);
    // The call does two things: it returns the command with its answers and also rewrites the rows
    // in place, so both are checked.
    const Temperament_Parts::Temperament_Command command =
        Temperament_Parts::Compose_Apply(Tempering_Kind::COMMA_PART, rows, "2/1", "3/2", "$p");
    EXPECT_EQ(command.line, "lineartemp/temperament");
    // The answers follow a fixed order: number of rows, period, generator, comma, then the rows.
    // The zeros go out as "0", while the window's rows show " 0" with a blank in the sign's place.
    std::vector<std::string> expected = {" 12", "2/1", "3/2", "$p"};
    expected.insert(expected.end(), 11, "0");
    expected.push_back("x");
    EXPECT_EQ(command.answers, expected);
    std::vector<std::string> shown(11, " 0");
    shown.push_back("x");
    EXPECT_EQ(rows, shown);

    // A marked remainder keeps the last row a zero; a row of blanks goes as an empty line, in
    // cents as in comma parts.
    rows = {"1/4", "   ", " X ", ""};
    const Temperament_Parts::Temperament_Command cents = Temperament_Parts::Compose_Apply(Tempering_Kind::CENTS, rows, "3/1", "1.5", "1.0");
    EXPECT_EQ(cents.line, "lineartemp/temperament");
    // Leading blanks are dropped from a row as it is sent and trailing ones stay, so " X " goes as
    // "X ".
    EXPECT_EQ(cents.answers, (std::vector<std::string>{" 4", "3/1", "1.5", "1.0", "1/4", "", "X ", "0"}));
    EXPECT_EQ(rows, (std::vector<std::string>{"1/4", "   ", " X ", " 0"}));
}

TEST(TemperamentPartsApply, BeatRatesSendTheStepsAfterTheRemainderFirst) {
    std::vector<std::string> rows;
    for (int i = 1; i <= 12; ++i) rows.push_back("b" + std::to_string(i));
    // Index 3 is row 4, which leaves eight rows after it. That count is sent as " 8" ahead of b5
    // to b12, then b1 to b3 follow; neither the x nor the comma is sent.
    rows[3] = "x";
    Temperament_Parts::Temperament_Command command = Temperament_Parts::Compose_Apply(Tempering_Kind::BEAT_FREQUENCY, rows, "2/1", "3/2", "$p");
    EXPECT_EQ(command.line, "lineartemp/givenbeats");
    EXPECT_EQ(command.answers, (std::vector<std::string>{" 12", "2/1", "3/2", " 8", "b5", "b6", "b7", "b8", "b9", "b10", "b11", "b12",
                                                         "b1", "b2", "b3"}));

    // Without a remainder the last row becomes it, whatever it held; blanks go unchanged and
    // an empty row as " 0".
    rows = {" ", "", "1.5"};
    command = Temperament_Parts::Compose_Apply(Tempering_Kind::BEAT_FREQUENCY, rows, "2/1", "3/2", "$p");
    // The remainder is now the last row, so the count of rows after it is " 0" and the old 1.5 is
    // not sent.
    EXPECT_EQ(command.answers, (std::vector<std::string>{" 3", "2/1", "3/2", " 0", " ", " 0"}));
    EXPECT_EQ(rows, (std::vector<std::string>{" ", " 0", "x"}));
}

TEST(TemperamentPartsApply, RelativeBeatsCloseTheCircleInsteadOfSendingTheComma) {
    std::vector<std::string> rows = {" 1", "", "-2"};
    const Temperament_Parts::Temperament_Command command =
        Temperament_Parts::Compose_Apply(Tempering_Kind::RELATIVE_BEATS, rows, "2/1", "3/2", "$p");
    EXPECT_EQ(command.line, "lineartemp/relbeats");
    // 1/1 stands where the comma would, and the last row keeps its -2 instead of becoming the
    // remainder. The rows go with their leading blanks, unlike in the comma and cents kinds.
    EXPECT_EQ(command.answers, (std::vector<std::string>{" 3", "2/1", "3/2", "1/1", " 1", " 0", "-2"}));
}

TEST(TemperamentParts, TheFollowUpLines) {
    std::vector<std::string> rows(12);
    rows[8] = "x";
    // Two rows are marked, 3 and 9, so that the line below shows the first one being taken, as -3.
    rows[2] = "X";
    EXPECT_EQ(Temperament_Parts::Lt_Pars_Line(7, rows, "2/1"), "set lt_pars  7 12 -3 2/1");
    EXPECT_EQ(Temperament_Parts::Lt_Pars_Line(7, std::vector<std::string>(12, "0"), "2/1"), "set lt_pars  7 12  0 2/1");
    // The row "2x" counts as marked here, although Remainder_Row passes it over. A negative first
    // number fills the sign's place, so just one blank stands before it.
    EXPECT_EQ(Temperament_Parts::Lt_Pars_Line(-2, {"2x", "0"}, "3/1"), "set lt_pars -2 2 -1 3/1");

    EXPECT_EQ(Temperament_Parts::Show_Beats_Line("3/2", From_Fraction(4, 3)), "show beats 3/2 4/3");
    // A second generator given in cents is left out of the beats line, whereas the temperings line
    // below keeps it with three decimals and its unit.
    EXPECT_EQ(Temperament_Parts::Show_Beats_Line("3/2", Pitches::Value("498.0")), "show beats 3/2");
    EXPECT_EQ(Temperament_Parts::Show_Beats_Line("$0", std::nullopt), "show beats $0");
    EXPECT_EQ(Temperament_Parts::Show_Temperings_Line("3/2", From_Fraction(4, 3)), "show/units temperings 3/2 4/3");
    EXPECT_EQ(Temperament_Parts::Show_Temperings_Line("700.0", Pitches::Value("500.0")), "show/units temperings 700.0 500.000 cents");
}

TEST(TemperamentParts, TheChainIsReducedIntoThePeriodUnlessItIsUnison) {
    const std::vector<Temperament_Parts::Chain_Step> chain = Temperament_Parts::Chain_Pitches(Fifth, Pitches::Octave, 3);
    ASSERT_EQ(chain.size(), 3u);
    // Each step starts where the one before it ended: 3/2 * 3/2 = 9/4 is brought down to 9/8, and
    // 9/8 * 3/2 = 27/16 already lies within the octave.
    const std::vector<std::pair<Pitch, Pitch>> expected = {
        {Pitches::Unison, Fifth}, {Fifth, From_Fraction(9, 8)}, {From_Fraction(9, 8), From_Fraction(27, 16)}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Pitches::Identical(chain[i].before, expected[i].first)) << i;
        EXPECT_TRUE(Pitches::Identical(chain[i].after, expected[i].second)) << i;
    }
    // Dividing by a period of 1/1 changes nothing and could never bring a pitch into range, so the
    // chain is left to climb to 9/4.
    const std::vector<Temperament_Parts::Chain_Step> open = Temperament_Parts::Chain_Pitches(Fifth, Pitches::Unison, 2);
    EXPECT_TRUE(Pitches::Identical(open[1].after, From_Fraction(9, 4)));
}

}  // namespace
