// The transforming commands (DOUBLE, COLLAPSE, EGALIZE, INVERT, FLIP, EXTEND, EXCHANGE,
// EXPONENTIATE, LIMIT, MOVE, SAMPLE, SIEVE, SORT, UNCYCLE ...) run by orvel-console on small
// scale files: each case loads a scale, runs one command and lists the scale before, after, and
// after UNDO. A success changes the scale as a user expects and UNDO brings the old one back; a
// refused command shows its one-line message and leaves the scale as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/scale_change_cases.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

// The scale files of the cases: degrees 1 .. n as a scale file lists them.
const std::vector<std::pair<std::string, std::string>> Fixtures = {
    {"j", "9/8 5/4 4/3 3/2 5/3 15/8 2/1"},
    {"triad", "5/4 3/2 2/1"},
    {"three", "9/8 5/4 4/3"},
    {"minor", "9/8 6/5 3/2 2/1"},
    {"unison", "1/1 5/4 3/2 2/1"},
    {"third", "5/4 2/1"},
    {"fifth", "3/2"},
    {"sixth", "5/3"},
    {"cents", "5/4 700.0 2/1"},
    {"steps", "100.0 300.0 600.0 1000.0 1500.0"},
    {"twice", "5/4 3/2 3/2 2/1"},
    {"bistep", "200.0 300.0 500.0 700.0 800.0 1000.0 1100.0 1200.0"},
    {"octave", "1200.0"},
    {"primes", "1009/1000 100.0 7919/4096 2/1"},
    {"empty", ""},
};

struct Run_Result {
    std::string before, after, undone;  // the scale listings
    Lines errors;                        // the messages of the command
    std::string output;
};

// Loads the scale Setup (a fixture name, or a command line such as "equaltemp 12"), lists it,
// runs Command, lists the scale, undoes, lists it again.
Run_Result Run_Case(const std::string& setup, const std::string& command, const std::string& extra = {}) {
    const Temporary_Directory home, work;
    for (const auto& [name, degrees] : Fixtures) work.Write(name + ".orv", Console_Process::Scale_File_Text(name, degrees));
    const bool is_file = setup.find(' ') == std::string::npos;
    const std::string script = "set onerror cont\n" + extra + (is_file ? "load/nooutput " + setup : setup) +
                               "\nshow/line scale\n" + command + "\nshow/line scale\nundo\nshow/line scale\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    Run_Result result;
    result.output = r.output + r.errors;
    const std::vector<std::string> sections = Console_Process::Joined_Sections(r.output);
    if (sections.size() >= 3) {
        result.before = sections[sections.size() - 3];
        result.after = sections[sections.size() - 2];
        result.undone = sections[sections.size() - 1];
    }
    for (const std::string& line : Console_Process::Lines_Of(r.errors))
        // UNDO of an empty scale has nothing to bring back.
        if (line != "Type any command below here" && line != "Nothing to undo") result.errors.push_back(line);
    return result;
}

using Scale_Change_Cases::Case;

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const Run_Result r = Run_Case(c.setup, c.command);
        Scale_Change_Cases::Check_Run(c, r);
    }
}

const std::string J = "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1";

}  // namespace

TEST(TransformConsole, DoublingSteps) {
    Check({
        {"triad", "double/arithmetic", "1/1 9/8 5/4 11/8 3/2 7/4 2/1", ""},
        // The distance 2: the last mean lies between 3/2 and the next period's 5/2.
        {"triad", "double/arithmetic 2", "1/1 5/4 5/4 13/8 3/2 2/1 2/1", ""},
        {"triad", "double/geometric 1 3",
         "1/1 128.7712 257.5425 5/4 491.5275 596.7412 3/2 867.9700 1033.9850 2/1", ""},
        {"j", "double/mediant 1 2", "1/1 9/8 7/6 5/4 4/3 3/2 5/3 15/8 2/1", ""},
        {"triad", "double/logarithmic 1 3", "", "Invalid argument for operation"},
        {"cents", "double/mediant", "", "Scale has not all rational pitches"},
        {"triad", "double/harmonic 1 2 9", "", "Invalid argument for operation"},
        {"triad", "double/harmonic 1 2 -1", "", "Illegal parameter"},
        {"triad", "double/harmonic 1 0", "", "Illegal parameter"},
    });
}

// One mean inserted between 1/1 and 5/4 by each qualifier: the qualifier picks its mean.
TEST(TransformConsole, EveryMeanByItsQualifier) {
    const std::string rest = " 5/4 3/2 2/1";
    Check({
        {"triad", "double/geometric 1 2 1", "1/1 193.1569" + rest, ""},
        {"triad", "double/harmonic 1 2 1", "1/1 10/9" + rest, ""},
        {"triad", "double/arithmetic 1 2 1", "1/1 9/8" + rest, ""},
        {"triad", "double/subc_harmonic 1 2 1", "1/1 41/36" + rest, ""},
        {"triad", "double/rms 1 2 1", "1/1 214.5312" + rest, ""},
        {"triad", "double/rhsm 1 2 1", "1/1 171.7825" + rest, ""},
        {"triad", "double/counter_log 1 2 1", "1/1 171.6950" + rest, ""},
        {"triad", "double/epiden 1 2 1", "1/1 6/5" + rest, ""},
        {"triad", "double/golden 1 1", "1/1 339.3439" + rest, ""},
        {"triad", "double/logarithmic 1 2 1", "1/1 214.6187" + rest, ""},
        {"triad", "double/mediant 1 1", "1/1 6/5" + rest, ""},
        {"triad", "double/sub1_geometric 1 2 1", "1/1 215.8446" + rest, ""},
        {"triad", "double/sub2_geometric 1 2 1", "1/1 213.4776" + rest, ""},
    });
}

TEST(TransformConsole, CollapseEgalizeAndDiscard) {
    Check({
        // Every step of the scale, the one up to the period included.
        {"j", "collapse", "1/1 9/8 10/9 16/15 9/8 10/9 9/8 16/15", ""},
        {"triad", "collapse 2", "1/1 3/2 8/5 5/3", ""},
        {"triad", "collapse/all", "1/1 6/5 5/4 4/3 3/2 8/5 5/3 2/1", ""},
        {"triad", "collapse/add_erect", "1/1 9/4 15/4 23/4", ""},
        {"j", "egalize 0",
         "1/1 171.4286 342.8571 514.2857 685.7143 857.1429 1028.5714 2/1", ""},
        {"j", "egalize 1", J, ""},
        {"triad", "egalize 1/2", "1/1 393.1569 750.9775 2/1", ""},
        {"j", "egalize x", "", "Illegal parameter"},
        {"j", "egalize 0 99", "", "Scale does not exist"},
        {"j", "discard/smallest", "1/1 9/8 4/3 3/2 5/3 2/1", ""},
        {"j", "discard 16/15", "1/1 9/8 4/3 3/2 5/3 2/1", ""},
        {"j", "discard/ranking 9", "", "Invalid argument for operation"},
        // Four 200- and four 100-cent steps, the octave kept: the small steps vanish.
        {"bistep", "discard/temper octave", "1/1 300.0000 300.0000 600.0000 900.0000 900.0000 2/1 2/1 2/1", ""},
        {"bistep", "discard/temper missing", "", "Scale file not found: missing"},
        // 7919 lies beyond the primes that the harmonicity weighs.
        {"primes", "discard/smallest", "", "Invalid argument for operation"},
        {"primes", "discard/temper 0", "", "No solution"},
        {"j", "collapse/commas 0", "1/1 81/80 25/24 256/243 135/128", ""},
        // Commas lie between exact ratios only.
        {"cents", "collapse/commas 0", "", "Invalid argument for operation"},
    });
}

TEST(TransformConsole, CollapseAndErectRestore) {
    const Run_Result r = Run_Case("load/nooutput j\ncollapse", "collapse/erect");
    EXPECT_TRUE(r.errors.empty()) << r.output;
    EXPECT_EQ(r.before, "1/1 9/8 10/9 16/15 9/8 10/9 9/8 16/15");
    EXPECT_EQ(r.after, J);
}

TEST(TransformConsole, InversionsAndFlips) {
    Check({
        {"j", "invert", "1/1 16/15 6/5 4/3 3/2 8/5 16/9 2/1", ""},
        // Steps a b c d e = 100 200 300 400 500 cents.
        {"steps", "invert/repeat 2", "1/1 200.0000 300.0000 700.0000 1000.0000 1500.0000", ""},
        {"steps", "invert 2 5", "1/1 100.0000 300.0000 800.0000 1200.0000 1500.0000", ""},
        {"steps", "invert/interval 0", "1/1 100.0000 600.0000 1000.0000 1300.0000 1500.0000", ""},
        {"triad", "invert/arithmetic", "1/1 3/2 7/4 2/1", ""},
        {"triad", "invert/harmonic", "1/1 6/5 10/7 2/1", ""},
        {"triad", "invert/merge", "1/1 5/4 4/3 3/2 8/5 2/1", ""},
        {"fifth", "flip 3 5", "1/1 5/2", ""},
        {"cents", "flip 2 3", "1/1 5/9 700.0000 3/1", ""},
        {"fifth", "flip 4 5", "", "Not a prime or too high a prime number"},
        {"fifth", "flip 0 5", "", "Illegal parameter"},
        {"j", "invert 9", "", "Illegal position"},
        {"j", "invert -1", "", "Illegal position"},
        {"j", "invert 2 -1", "", "Illegal position"},
        {"j", "invert x", "", "Illegal position"},
        {"j", "invert/interval -2", "", "Illegal position"},
        {"j", "invert/interval 8", "", "Illegal position"},
        {"j", "invert/repeat 0", "", "Illegal position"},
        {"j", "invert/repeat 8", "", "Invalid argument for operation"},
    });
}

TEST(TransformConsole, Extensions) {
    Check({
        {"j", "extend 14", J + " 9/4 5/2 8/3 3/1 10/3 15/4 4/1", ""},
        {"j", "extend 3", "1/1 9/8 5/4 4/3", ""},
        {"triad", "extend/relative 2/1", "1/1 5/4 3/2 2/1 5/2 3/1 4/1", ""},
        {"triad", "extend/absolute 3/1", "1/1 5/4 3/2 2/1 5/2 3/1", ""},
        {"triad", "extend/absolute 5/4", "1/1 5/4 3/2 2/1", ""},
        {"third", "extend/chord 1 \"5/4 3/2\"", "1/1 5/4 3/2 2/1", ""},
        {"third", "extend/chord 2 \"5/4 3/2\"", "1/1 5/4 2/1", ""},
        {"third", "extend/chord 3 \"5/4 3/2\"", "", "Invalid argument for operation"},
        {"fifth", "extend/children", "1/1 4/3 3/2 5/3", ""},
        {"sixth", "extend/parents", "1/1 3/2 5/3 2/1", ""},
        {"fifth", "extend/children/parents", "1/1 4/3 3/2 5/3 2/1", ""},
        {"j", "extend -3", "", "Illegal parameter"},
        {"j", "extend/relative -1", "", "Illegal parameter"},
        {"j", "extend 3 99", "", "Scale does not exist"},
        {"empty", "extend 3", "", "Scale is empty"},
    });
}

TEST(TransformConsole, ExchangesAndExponents) {
    Check({
        {"three", "exchange/interval 1 2", "1/1 10/9 5/4 4/3", ""},
        {"minor", "exchange 1 2", "1/1 6/5 9/8 3/2 2/1", ""},
        {"j", "exchange/equal 9/8 10/9", "1/1 10/9 5/4 4/3 40/27 5/3 50/27 160/81", ""},
        {"j", "exponentiate 2", "1/1 34.6494 124.3652 206.7074 410.6174 651.7419 986.9407 2/1", ""},
        // The sizes stay; the pitches become real.
        {"j", "exponentiate 1", "1/1 203.9100 386.3137 498.0450 701.9550 884.3587 1088.2687 2/1", ""},
        {"j", "exponentiate 0", "1/1 2/1 2/1 2/1 2/1 2/1 2/1 2/1", ""},
        // The real ratios log2 2.25, log2 2.5 and log2 3 = 1.584963 (797.3384 cents).
        {"triad", "exponentiate/logarithmic 1", "1/1 271.6993 483.1724 797.3384", ""},
        {"j", "exponentiate 2 1/1", "", "Invalid argument for operation"},
        {"j", "exponentiate/logarithmic 1 2/1 -1", "", "Illegal parameter"},
        {"three", "exchange/interval 0 2", "", "Illegal position"},
        {"three", "exchange/interval 1 4", "", "Illegal position"},
        {"three", "exchange -1 2", "", "Illegal position"},
        {"three", "exchange/interval -1 2", "", "Illegal position"},
        {"empty", "exchange/equal 9/8 10/9", "", "Illegal parameter"},
    });
}

TEST(TransformConsole, Limits) {
    Check({
        {"j", "limit 3", "1/1 9/8 386.3137 4/3 3/2 884.3587 1088.2687 2/1", ""},
        {"j", "limit 5", J, ""},
        {"j", "limit/delete 3", "1/1 9/8 4/3 3/2 2/1", ""},
        {"j", "limit/odd 5", "1/1 203.9100 5/4 4/3 3/2 5/3 1088.2687 2/1", ""},
        {"j", "limit/equal 5", "1/1 9/8 386.3137 4/3 3/2 884.3587 1088.2687 2/1", ""},
        {"j", "limit/odd/delete 5", "1/1 5/4 4/3 3/2 5/3 2/1", ""},
        {"j", "limit/equal/delete 3", "1/1 5/4 2/1", ""},
        {"j", "limit 0", "", "Illegal parameter"},
        {"j", "limit 3 99", "", "Scale does not exist"},
        // The current attribute at start is CENTS.
        {"j", "limit/max_attrib 500", "1/1 9/8 5/4 4/3", ""},
        {"j", "limit/min_attrib 700", "1/1 3/2 5/3 15/8 2/1", ""},
        {"j", "limit/not_attrib 498.045", "1/1 9/8 5/4 3/2 5/3 15/8 2/1", ""},
        {"j", "limit/attribute x", "", "Illegal parameter"},
    });
}

// LIMIT without a limit takes the largest prime in use, which SET LIMIT chooses: after SET LIMIT 3
// the ratios with a 5 become real pitches of the same size, as LIMIT 3 makes them.
TEST(TransformConsole, LimitWithoutALimitTakesThePrimeOfSetLimit) {
    const auto cents = [](double ratio) {
        char image[32];
        std::snprintf(image, sizeof image, "%.4f", 1200.0 * std::log2(ratio));
        return std::string(image);
    };
    const std::string limited_to_3 = "1/1 9/8 " + cents(5.0 / 4.0) + " 4/3 3/2 " + cents(5.0 / 3.0) + " " +
                                     cents(15.0 / 8.0) + " 2/1";
    const Run_Result three = Run_Case("j", "limit", "set limit 3\n");
    EXPECT_TRUE(three.errors.empty()) << three.output;
    EXPECT_EQ(three.after, limited_to_3) << three.output;
    EXPECT_EQ(three.undone, J);
    // At start, and after SET LIMIT 0 (the whole prime table), every prime of the scale is in use.
    EXPECT_EQ(Run_Case("j", "limit").after, J);
    EXPECT_EQ(Run_Case("j", "limit", "set limit 3\nset limit 0\n").after, J);
}

TEST(TransformConsole, AttributeLimitsOfAnAttributeWithoutValues) {
    const Run_Result r = Run_Case("j", "limit/attribute 1", "set attribute notation\n");
    EXPECT_EQ(r.errors, Lines{"Invalid attribute for operation"}) << r.output;
    EXPECT_EQ(r.after, J);
}

TEST(TransformConsole, Shifts) {
    Check({
        {"j", "move 9/8 3", "1/1 9/8 5/4 3/2 27/16 15/8 135/64 9/4", ""},
        {"triad", "move 9/8", "1/1 45/32 27/16 9/4", ""},
        {"triad", "move/absolute 3/1", "1/1 15/8 9/4 3/1", ""},
        {"unison", "move/frequency 1", "1/1 1/1 9/8 5/4 3/2", ""},
        {"unison", "move/frequency 0", "1/1 1/1 5/4 3/2 2/1", ""},
        {"triad", "move/length 1 1", "1/1 5/9 3/5 2/3", ""},
        {"triad", "move/frequency/absolute 3/2", "1/1 9/8 5/4 3/2", ""},
        // The pitches stay and degree 2 becomes 1/1: the old 1/1 and 5/4 lie below it.
        {"triad", "move/key 2", "1/1 2/3 5/6 4/3", ""},
        {"triad", "move/key 0", "1/1 5/4 3/2 2/1", ""},
        {"triad", "move/match 0", "1/1 5/4 3/2 2/1", ""},
        {"unison", "move/frequency -1", "", "Invalid argument for operation"},
        {"unison", "move/length -2", "", "Invalid argument for operation"},
        {"triad", "move 9/8 -1", "", "Illegal parameter"},
        {"triad", "move/key xyz", "", "Note name was not found"},
        {"triad", "move/match empty", "", "Other scale is empty"},
        {"triad", "move/match 0 0", "", "Illegal parameter"},
    });
}

// MOVE/MATCH and MOVE/MINIMAX of 12 equal steps onto 1/1 5/4 3/2 2/1: each degree is matched to
// the nearest pitch of the other scale in any of its periods (the 100-cent degree to 1/1, 100
// cents below, not to 5/4, 286 cents above). The shifts, worked out here: the mean of the twelve
// deviations, and the middle of the largest and smallest, which makes the largest deviation
// least (199 cents, where matching within the first period left 242).
TEST(TransformConsole, MatchAndMinimaxTakeTheNearestPitchInAnyPeriod) {
    const double target[] = {0.0, 1200.0 * std::log2(5.0 / 4.0), 1200.0 * std::log2(1.5), 1200.0};
    // The deviation of C cents from the nearest pitch of the target, in any period.
    const auto deviation = [&](double c) {
        double best = 1.0e9;
        for (int period = -1; period <= 1; ++period)
            for (double t : target)
                if (std::fabs(t + 1200.0 * period - c) < std::fabs(best)) best = t + 1200.0 * period - c;
        return best;
    };
    std::vector<double> deviations;
    for (int i = 1; i <= 12; ++i) deviations.push_back(deviation(100.0 * i));
    const double mean = std::accumulate(deviations.begin(), deviations.end(), 0.0) / 12.0;
    const auto [low, high] = std::minmax_element(deviations.begin(), deviations.end());
    const double middle = (*low + *high) / 2.0;
    EXPECT_NEAR(mean, 12.7562, 1.0e-4);
    EXPECT_NEAR(middle, 0.9775, 1.0e-4);
    const auto listing = [](double shift) {
        std::string text = "1/1";
        char image[32];
        for (int i = 1; i <= 12; ++i) {
            std::snprintf(image, sizeof image, " %.4f", 100.0 * i + shift);
            text += image;
        }
        return text;
    };
    const std::string edo = "equaltemp 12";
    const Run_Result match = Run_Case(edo, "move/match triad");
    EXPECT_TRUE(match.errors.empty()) << match.output;
    EXPECT_EQ(match.after, listing(mean)) << match.output;
    const Run_Result minimax = Run_Case(edo, "move/minimax triad");
    EXPECT_TRUE(minimax.errors.empty()) << minimax.output;
    EXPECT_EQ(minimax.after, listing(middle)) << minimax.output;
    double largest = 0.0;
    for (int i = 1; i <= 12; ++i) largest = std::max(largest, std::fabs(deviation(100.0 * i + middle)));
    EXPECT_NEAR(largest, 199.0, 0.05);

    // An empty scale memory or scale file as the other scale, for either form.
    Check({
        {"triad", "move/match 9", "", "Other scale is empty"},
        {"triad", "move/minimax 9", "", "Other scale is empty"},
        {"triad", "move/minimax empty", "", "Other scale is empty"},
    });
}

TEST(TransformConsole, SelectionsAndOrders) {
    const std::string edo = "equaltemp 12";
    Check({
        {edo, "sample \"2 2 1 2 2 2 1\"", "1/1 200.0000 400.0000 500.0000 700.0000 900.0000 1100.0000 2/1", ""},
        // Degrees 1 3 6 8 10 stay, read from degree 1, and the period 2/1 above them.
        {edo, "sample/complement \"2 2 1 2 2 2 1\"", "1/1 200.0000 500.0000 700.0000 900.0000 2/1", ""},
        {edo, "sample/sequence 2", "1/1 200.0000 400.0000 600.0000 800.0000 1000.0000 2/1", ""},
        {edo, "sieve \"1 3\"", "1/1 100.0000 400.0000 700.0000 1000.0000 2/1", ""},
        {edo, "sieve/complement \"1 3\"",
         "1/1 200.0000 300.0000 500.0000 600.0000 800.0000 900.0000 1100.0000 2/1", ""},
        {edo, "sieve/random 1",
         "1/1 100.0000 200.0000 300.0000 400.0000 500.0000 600.0000 700.0000 800.0000 900.0000 1000.0000 1100.0000 2/1",
         ""},
        {edo, "sample \"1 -1\"", "", "Invalid argument for operation"},
        {edo, "sample \"2 0\"", "", "Invalid argument for operation"},
        {edo, "sample \"\"", "", "Illegal parameter"},
        {edo, "sample \"2 x\"", "", "Illegal parameter"},
        {edo, "sieve \"\"", "", "Illegal parameter"},
        {edo, "sieve \"1 3 2\"", "", "Invalid argument for operation"},
        {edo, "sieve \"1 0\"", "", "Invalid argument for operation"},
        {edo, "sample/random -1", "", "Illegal parameter"},
        {edo, "uncycle 7",
         "1/1 700.0000 1400.0000 2100.0000 2800.0000 3500.0000 4200.0000 4900.0000 5600.0000 6300.0000 7000.0000 "
         "7700.0000 2/1",
         ""},
        {edo, "uncycle 8", "", "Illegal generator value"},
        {edo, "uncycle 7 12", "", "Illegal generator value"},
        {"minor", "sort/interval", "1/1 16/15 6/5 3/2 2/1", ""},
        {"twice", "unique", "1/1 5/4 3/2 2/1", ""},
        {"j", "sort 99", "", "Scale does not exist"},
    });
}

// UNCYCLE with a count down: the chain tones j = -k .. n - k - 1 of generator span g (tone j is
// degree j g mod n raised by floor (j g / n) periods) laid out from degree 0, each divided by the
// lowest (tone -k) so that degree 0 is 1/1 and the former 1/1 stands at degree k, and the scale's
// own period as degree n. Worked here in exact fractions for a just scale and in cents for twelve
// equal steps, against SHOW/LINE SCALE.
TEST(TransformConsole, UncycleCountingDownListsTheChainFromItsLowestTone) {
    struct Fraction {
        int64_t n, d;
        Fraction operator*(const Fraction& o) const {
            const int64_t a = n * o.n, b = d * o.d, g = std::gcd(a, b);
            return {a / g, b / g};
        }
        Fraction Inverse() const { return {d, n}; }
        std::string Image() const { return std::to_string(n) + "/" + std::to_string(d); }
    };
    const std::vector<Fraction> just = {{1, 1}, {9, 8}, {5, 4}, {4, 3}, {3, 2}, {5, 3}, {15, 8}, {2, 1}};
    const int n = 7, g = 4, k = 2;
    const auto tone = [&](int j) {
        const int q = static_cast<int>(std::floor(static_cast<double>(j * g) / n));
        Fraction t = just[static_cast<size_t>(j * g - q * n)];
        for (int i = 0; i < std::abs(q); ++i) t = t * (q > 0 ? Fraction{2, 1} : Fraction{1, 2});
        return t;
    };
    std::string expected;
    for (int d = 0; d < n; ++d) expected += (tone(d - k) * tone(-k).Inverse()).Image() + " ";
    expected += "2/1";
    const Run_Result j = Run_Case("j", "uncycle 4 2");
    EXPECT_TRUE(j.errors.empty()) << j.output;
    EXPECT_EQ(j.after, expected) << j.output;
    EXPECT_EQ(j.undone, J);

    // Twelve equal steps, the tonic at degree 5: tone j is 700 j cents, degree d 700 (d - 5) + 3500.
    std::string cents = "1/1";
    for (int d = 1; d < 12; ++d) cents += " " + std::to_string(700 * d) + ".0000";
    const Run_Result edo = Run_Case("equaltemp 12", "uncycle 7 5");
    EXPECT_TRUE(edo.errors.empty()) << edo.output;
    EXPECT_EQ(edo.after, cents + " 2/1") << edo.output;
}
