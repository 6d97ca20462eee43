// APPROXIMATE, FAREY, PROJECT and QUANTIZE run by orvel-console: each case starts from a scale of
// its own (J, the just major scale, unless named), runs one command with the answers to its
// questions on the lines after it, and shows the scale; a success is then undone and the scale
// shown again. A failure writes its one line to the status line and leaves the scale as it was.
// The reports (the primes announced, the usage list, the key found, the wedgie) are checked as
// the output view shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/console_process.hpp"

namespace {

using Console_Process::Lines_Of;
using Lines = std::vector<std::string>;

const std::string J = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

struct Case {
    std::string scale;    // degrees 1 .. n as APPEND/LINE takes them
    std::string command;  // the command line, then the answers to its questions
    std::string shown;    // SHOW/LINE SCALE afterwards
    std::string error;    // the status line's message, empty for none
};

struct Run_Result {
    Lines output;  // the output view
    Lines said;    // the status line without the greeting and the questions
};

// The listings of SHOW/LINE SCALE in order, wrapped lines joined.
Lines Shown_Scales(const Lines& output) {
    Lines scales;
    bool in_scale = false;
    for (std::string line : output) {
        const size_t prompt = line.find("Type any command");
        if (prompt != std::string::npos) line.erase(prompt);
        if (line.rfind(" 1/1", 0) == 0) {
            scales.push_back(line);
            in_scale = true;
        } else if (line == "|" || line.empty()) {
            in_scale = false;
        } else if (in_scale) {
            while (!scales.back().empty() && scales.back().back() == ' ') scales.back().pop_back();
            scales.back() += line;
        }
    }
    for (std::string& s : scales)
        while (!s.empty() && s.back() == ' ') s.pop_back();
    return scales;
}

Run_Result Run_Script(const std::string& script) {
    const Console_Process::Result r =
        Console_Process::Run({}, "set onerror cont\nset name off\n" + script, std::nullopt, std::nullopt);
    EXPECT_EQ(r.status, 0) << r.errors;
    Run_Result result{Lines_Of(r.output), {}};
    for (const std::string& line : Lines_Of(r.errors))
        if (line != "Type any command below here" && line.rfind("Enter ", 0) != 0) result.said.push_back(line);
    return result;
}

// Runs the cases in one session and checks each shown scale, the undo after every success, and
// the messages in order.
void Run_Cases(const std::vector<Case>& cases) {
    std::string script;
    Lines shown, errors;
    for (const Case& c : cases) {
        script += "clear\nappend/line \"" + c.scale + "\"\n" + c.command + "\nshow/line scale\n";
        shown.push_back(c.shown);
        if (!c.error.empty()) errors.push_back(c.error);
        if (c.error.empty()) {
            script += "undo\nshow/line scale\n";
            shown.push_back(" 1/1 " + c.scale);
        }
    }
    const Run_Result r = Run_Script(script);
    EXPECT_EQ(Shown_Scales(r.output), shown);
    EXPECT_EQ(r.said, errors);
}

// The lines of the output view that begin with one of Prefixes, in order.
Lines Lines_Beginning(const Lines& output, const Lines& prefixes) {
    Lines found;
    for (const std::string& line : output)
        for (const std::string& p : prefixes)
            if (line.rfind(p, 0) == 0) {
                found.push_back(line);
                break;
            }
    return found;
}

}  // namespace

TEST(ApproximationConsole, Approximate) {
    Run_Cases({
        {"9/8 386.0000 498.0000 701.0000 884.0000 1088.0000 2/1", "approximate 5", " 1/1 " + J, ""},
        // A 7-limit ratio is replaced under the limit 5 unless only the real pitches are.
        {"7/6 386.0000 2/1", "approximate 5", " 1/1 729/625 5/4 2/1", ""},
        {"7/6 386.0000 2/1", "approximate/floats_only 5", " 1/1 7/6 5/4 2/1", ""},
        {"9/8 230.0000 390.0000 2/1", "approximate/super", " 1/1 9/8 201/176 201/160 603/320", ""},
        {"9/8 9/8 2/1", "approximate/super", " 1/1 9/8 9/8 2/1", "Scale has too small interval or duplicate pitches"},
        {J, "approximate/mould 5", " 1/1 " + J, "Scale with commas is empty"},
        {J, "approximate/weighted 0", " 1/1 " + J, "Illegal parameter"},
    });
}

TEST(ApproximationConsole, ApproximateAnnouncesPrimesAndWeighting) {
    const Run_Result r = Run_Script("append/line \"" + J +
                                    "\"\n"
                                    "approximate\napproximate 7\n"
                                    "set attribute notation\napproximate/weighted\napproximate\nshow/line scale\n"
                                    "set attribute cents\napproximate/consistent 12 5\n");
    EXPECT_EQ(Lines_Beginning(r.output, {"Approximate", "Current attribute"}),
              (Lines{"Approximate will use all primes 2 .. 29", "Approximate will use all primes 2 .. 7",
                     "Current attribute for weighting is NOTATION", "Approximate will use all primes 2 .. 29",
                     "Current attribute for weighting is CENTS", "Approximate will use all primes 2 .. 5"}));
    // Plain APPROXIMATE weighs nothing and keeps the just scale.
    EXPECT_EQ(Shown_Scales(r.output), Lines{" 1/1 " + J});
    EXPECT_EQ(r.said, Lines{"Current attribute is not usable for weighting"});
}

namespace {

// The nearest ratio to Cents of the primes 2 .. 29 whose odd numerator and denominator lie
// below 2**31 and whose whole numerator and denominator fit in 32 bits, found by a search of the
// test's own: the odd numbers of the primes 3 .. 29 sorted by log2 modulo 1, and for each as
// denominator the coprime numerators nearest the degree modulo the octave. Of two ratios at the
// very same distance (n/d and 2d/n from 600 cents) the one whose exponents, the largest prime's
// first, are the smaller. Also the error of the next best, so that the case can tell the best
// apart from any other.
struct Nearest {
    std::string ratio;
    long double err = 1.0L, second = 1.0L;
    int64_t n = 0, d = 0;
};

// The exponents of the odd primes of n/d, the largest prime's first.
std::vector<int32_t> Odd_Exponents(int64_t n, int64_t d) {
    std::vector<int32_t> e;
    for (const int64_t p : {29, 23, 19, 17, 13, 11, 7, 5, 3}) {
        int32_t x = 0;
        for (; n % p == 0; n /= p) ++x;
        for (; d % p == 0; d /= p) --x;
        e.push_back(x);
    }
    return e;
}

std::vector<Nearest> Nearest_Ratios(const std::vector<double>& cents) {
    std::vector<int64_t> odd{1};
    for (const int64_t p : {3, 5, 7, 11, 13, 17, 19, 23, 29}) {
        const size_t before = odd.size();
        for (size_t i = 0; i < before; ++i)
            for (int64_t x = odd[i] * p; x < (int64_t{1} << 31); x *= p) odd.push_back(x);
    }
    struct Entry {
        long double fraction, size;
        int64_t x;
        bool operator<(const Entry& other) const { return fraction < other.fraction; }
    };
    std::vector<Entry> table;
    for (const int64_t x : odd) {
        const long double size = std::log2(static_cast<long double>(x));
        table.push_back({size - std::floor(size), size, x});
    }
    std::sort(table.begin(), table.end());
    const auto m = static_cast<std::ptrdiff_t>(table.size());
    std::vector<Nearest> found;
    for (const double c : cents) {
        const long double t = c / 1200.0L;
        Nearest best;
        for (const Entry& d : table) {
            long double w = t + d.fraction;
            w -= std::floor(w);
            const std::ptrdiff_t at = std::lower_bound(table.begin(), table.end(), Entry{w, 0.0L, 0}) - table.begin();
            const auto consider = [&](const Entry& n) {
                const long double size = n.size - d.size, two = std::round(t - size);
                const long double err = std::fabs(size + two - t);
                if (err > best.second) return;
                int64_t num = n.x, den = d.x;
                for (long double k = two; k > 0; --k) num *= 2;
                for (long double k = two; k < 0; ++k) den *= 2;
                if (num > 2147483647 || den > 2147483647 || std::gcd(n.x, d.x) != 1) return;
                if (num == best.n && den == best.d) return;
                const bool tie = std::fabs(err - best.err) < 1.0e-15L;
                if (tie ? Odd_Exponents(num, den) < Odd_Exponents(best.n, best.d) : err < best.err) {
                    best.second = std::min(best.err, best.second);
                    best.err = err;
                    best.n = num;
                    best.d = den;
                    best.ratio = std::to_string(num) + "/" + std::to_string(den);
                } else {
                    best.second = std::min(best.second, err);
                }
            };
            // The nearest few either side: the one that fits and is coprime is among them.
            for (std::ptrdiff_t k = 0; k < 4; ++k) {
                consider(table[static_cast<size_t>((at + k) % m)]);
                consider(table[static_cast<size_t>((at - 1 - k + m) % m)]);
            }
        }
        found.push_back(best);
    }
    return found;
}

}  // namespace

// APPROXIMATE of 12-ET with the ten primes of the start: each degree takes the nearest ratio of
// the whole box (this took seconds a degree when the box was walked).
TEST(ApproximationConsole, ApproximateTwelveEqualByTheTenPrimes) {
    std::string degrees;
    std::vector<double> cents;
    for (int32_t k = 1; k <= 11; ++k) {
        cents.push_back(100.0 * k);
        degrees += std::to_string(100 * k) + ".0 ";
    }
    const Run_Result r = Run_Script("append/line \"" + degrees + "2/1\"\napproximate\nshow/line scale\n");
    std::string expected = " 1/1";
    const std::vector<Nearest> nearest = Nearest_Ratios(cents);
    for (size_t k = 0; k < nearest.size(); ++k) {
        // The best stands apart from the next, but at 600 cents, where n/d and 2d/n tie.
        if (k != 5) {
            EXPECT_GT(nearest[k].second - nearest[k].err, 1.0e-12L) << nearest[k].ratio;
        }
        expected += " " + nearest[k].ratio;
    }
    EXPECT_EQ(Shown_Scales(r.output), Lines{expected + " 2/1"});
}

TEST(ApproximationConsole, ApproximateIntervalsListsEveryInterval) {
    const Run_Result r = Run_Script(
        "append/line \"6/5 5/4 3/2 7/4\"\ncopy 0 3\nclear\nappend/line \"" + J +
        "\"\napproximate/intervals 3 20.0\nshow/line scale\n");
    const auto at = std::find(r.output.begin(), r.output.end(), "Approximants usage:");
    ASSERT_NE(at, r.output.end());
    // One line per interval in degree order, the count after the colon of column 21, 0 included.
    EXPECT_EQ(Lines(at + 1, at + 5), (Lines{"6/5                 : 3", "5/4                 : 3",
                                            "3/2                 : 5", "7/4                 : 0"}));
    EXPECT_EQ(Shown_Scales(r.output), Lines{" 1/1 " + J});
    EXPECT_TRUE(r.said.empty());
}

TEST(ApproximationConsole, Farey) {
    Run_Cases({
        {"9/8 5/4 701.9550 2/1", "farey 16", " 1/1 9/8 5/4 3/2 2/1", ""},
        {"9/8 5/4 701.9550 2/1", "farey/beats 16", " 1/1 9/8 5/4 3/2 2/1", ""},
        // Under the order 3 the nearest fraction of 5/4 is 4/3; only real pitches are replaced.
        {"5/4 400.0000 2/1", "farey 3", " 1/1 4/3 4/3 2/1", ""},
        {"5/4 400.0000 2/1", "farey/floats_only 3", " 1/1 5/4 4/3 2/1", ""},
        {J, "farey/logarithmic 12", " 1/1 200.0000 400.0000 500.0000 700.0000 872.7273 1090.9091 2/1", ""},
        // In halves of the tritave: the small degrees fall to the unison.
        {"9/8 6/5 3/2 2/1", "farey/logarithmic 2 3/1", " 1/1 1/1 1/1 950.9775 950.9775", ""},
        // One denominator for all degrees: 8 by least squares, 9 by minimax.
        {"9/8 200.0000 400.0000 500.0000 700.0000 2/1", "farey/leastsquare 12", " 1/1 9/8 9/8 5/4 11/8 3/2 2/1", ""},
        {"9/8 200.0000 400.0000 500.0000 700.0000 2/1", "farey/minimax 12", " 1/1 10/9 10/9 11/9 4/3 13/9 2/1", ""},
        {J, "farey 0", " 1/1 " + J, "Illegal parameter"},
        {J, "farey 16 0", " 1/1 " + J, "Illegal parameter"},
    });
}

TEST(ApproximationConsole, FareyUnderAPrimeLimit) {
    // 11/8 and 13/8 are the nearest fractions without a limit; the 7-limit takes others.
    const Run_Result r = Run_Script("append/line \"9/8 551.3180 840.5277 2/1\"\nfarey 100\nshow/line scale\nundo\n"
                                    "farey 100 7\nshow/line scale\n");
    const Lines scales = Shown_Scales(r.output);
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_EQ(scales[0], " 1/1 9/8 11/8 13/8 2/1");
    std::istringstream degrees(scales[1]);
    int count = 0;
    for (std::string ratio; degrees >> ratio; ++count) {
        const size_t slash = ratio.find('/');
        ASSERT_NE(slash, std::string::npos) << scales[1];
        for (const long part : {std::stol(ratio.substr(0, slash)), std::stol(ratio.substr(slash + 1))})
            EXPECT_TRUE(part % 11 != 0 && part % 13 != 0) << scales[1];
    }
    EXPECT_EQ(count, 5);
}

TEST(ApproximationConsole, FareyFindKey) {
    const Run_Result r = Run_Script("append/line \"" + J +
                                    "\"\nfarey/find_key 100\nshow/line scale\n"
                                    "clear\nappend/line \"16/15 6/5 4/3 3/2 8/5 9/5 2/1\"\nfarey/find_key 16\n"
                                    "clear\nfarey/find_key 100\n");
    EXPECT_EQ(Lines_Beginning(r.output, {"Farey order:", "Number of notes", "No match"}),
              (Lines{"Farey order: 8, scale key: 0, number of notes: 7",
                     "Farey order: 8, scale key: 5, number of notes: 7", "Number of notes in current key: 7",
                     "No match found", "Number of notes in current key: 0"}));
    // The Phrygian mode reads as the major scale from its sixth degree, with smaller
    // denominators. FIND_KEY only reports: the scale stays.
    EXPECT_EQ(Shown_Scales(r.output), Lines{" 1/1 " + J});
}

TEST(ApproximationConsole, ProjectTemper) {
    const std::string meantone = " 1/1 195.3075 390.6150 502.3463 697.6537 892.9612 15/8 2/1";
    Run_Cases({
        {J, "project/temper 81/80\n2/1", meantone, ""},
        // The unweighted minimax of one comma with a pure octave: the same fifth of a comma.
        {J, "project/temper/minimax 81/80\n2/1", meantone, ""},
        {J, "project/temper/top 81/80\n2/1", " 1/1 196.0394 392.0788 501.9803 698.0197 894.0591 1090.0985 2/1", ""},
        {J, "project/temper/logarithmic 81/80\n2/1",
         " 1/1 196.0394 392.0788 501.9803 698.0197 894.0591 1090.0985 2/1", ""},
        {J, "project/temper/weighted 81/80\n",
         " 1/1 189.6517 379.3034 507.0753 696.7270 886.3786 1076.0303 1203.8022", ""},
        {"10/9 6/5 4/3 3/2 5/3 9/5 2/1", "project/temper/frobenius 81/80\n2/1",
         " 1/1 193.7894 309.3159 503.1053 696.8947 890.6841 1006.2106 2/1", ""},
        {J, "project/temper/rms_top 81/80\n2/1", " 1/1 194.4286 388.8573 502.7857 697.2143 891.6429 1086.0716 2/1", ""},
        // The equal divisions of least error that temper the comma out, the formal octave 2/1.
        {J, "project/temper/opt_et_rms 81/80\n", " 1/1 194.2857 388.5714 502.8571 697.1429 891.4286 1085.7143 2/1", ""},
        {J, "project/temper/opt_et_top 81/80\n", " 1/1 195.9184 391.8367 502.0408 697.9592 893.8776 1089.7959 2/1", ""},
        {J, "project/temper \"81/80 x\"", " 1/1 " + J, "Illegal parameter"},
    });
}

TEST(ApproximationConsole, ProjectTemperWritesTheWedgie) {
    const Run_Result r = Run_Script("append/line \"" + J +
                                    "\"\nproject/temper 81/80\n\nproject/temper/msr 81/80\n2/1\n"
                                    "undo\nundo\nshow/line scale\n"
                                    // A comma given twice has no solution: the scale stays, the
                                    // wedgie is written all the same.
                                    "project/temper \"81/80 81/80\"\n2/1\nshow/line scale\n"
                                    // More commas and kept ratios than primes.
                                    "project/temper \"81/80 25/24 128/125\"\n2/1\nshow/line scale\n"
                                    "project/temper 1201/1200\n\nshow/line scale\n");
    EXPECT_EQ(Lines_Beginning(r.output, {"<", "Wedgie"}),
              (Lines{"<4 -4 1|", "<4 -4 1|", "<<0 0 0|| (no unique TOP tuning)", "Wedgie (too high prime)"}));
    EXPECT_EQ(Shown_Scales(r.output), Lines(4, " 1/1 " + J));
    EXPECT_EQ(r.said, (Lines{"No solution", "Computation error"}));
}

TEST(ApproximationConsole, ProjectPrimesAndVals) {
    Run_Cases({
        {J, "project \"3 1900.0\" \"5 2800.0\"",
         " 1/1 200.0000 400.0000 500.0000 700.0000 900.0000 1100.0000 2/1", ""},
        {J, "project/add \"3 1900.0\" \"5 2800.0\"",
         " 1/1 " + J + " 200.0000 400.0000 500.0000 700.0000 900.0000 1100.0000 2/1", ""},
        // Two pitches: the second takes the place of the first wherever a power of it stands.
        {"9/8 5/4 3/2 2/1", "project 5/4 400.0", " 1/1 9/8 400.0000 3/2 2/1", ""},
        {J, "project \"4 2400.0\" \"3 1900.0\"", " 1/1 " + J, "Invalid argument for operation"},
        {J, "project \"3 1900.0 (5\" 2800.0", " 1/1 " + J, "Illegal parameter"},
        {J, "project/val \"<12 19 28|\"", " 1/1 200.0000 400.0000 500.0000 700.0000 900.0000 1100.0000 2/1", ""},
        {J, "project/val <12 19 28", " 1/1 200.0000 400.0000 500.0000 700.0000 900.0000 1100.0000 2/1", ""},
        {J, "project/val \"19 28|\"", " 1/1 " + J, "Illegal parameter"},
        {J, "project/val \"|<12 19 28\"", " 1/1 " + J, "Illegal parameter"},
        {J, "project/val <|", " 1/1 " + J, "Illegal parameter"},
        {J, "project/match 4 0", " 1/1 " + J, "Invalid argument for operation"},
        {J, "project/match 3 5", " 1/1 " + J, "Other scale is empty"},
        {J, "project/minimax 3/2 0", " 1/1 " + J, "Invalid argument for operation"},
    });
}

TEST(ApproximationConsole, Quantize) {
    Run_Cases({
        {"6/5 5/4 2/1", "quantize/round 12", " 1/1 300.0000 400.0000 2/1", ""},
        {"6/5 5/4 2/1", "quantize/ceiling 12", " 1/1 400.0000 400.0000 2/1", ""},
        {"6/5 5/4 2/1", "quantize/truncate 12", " 1/1 300.0000 300.0000 2/1", ""},
        {"9/8 5/4 3/1", "quantize/round 13 3/1", " 1/1 146.3042 438.9127 1901.9550", ""},
        {"9/8 5/4 2/1", "quantize/pitch/round 9/8", " 1/1 9/8 81/64 531441/262144", ""},
        {"9/8 454.2139 2/1", "quantize/linear/round 1/8", " 1/1 9/8 5/4 2/1", ""},
        // Less than half a step gives no multiple: 3/2 stays; 2/1 is half a step, rounded up.
        {"3/2 2/1", "quantize/linear/round 4/1", " 1/1 3/2 4/1", ""},
        {"5/4 3/2 2/1", "quantize/consistent 12", " 1/1 400.0000 700.0000 2/1", ""},
        {"5/4 11/9 3/2 2/1", "quantize/consistent 12", " 1/1 400.0000 400.0000 700.0000 2/1",
         "Quantization was not consistent"},
        // A degree on a step of a grid given in cents stays on it when truncated or raised.
        {"9/8 200.0000 400.0000 2/1", "quantize/pitch/truncate 100.0", " 1/1 200.0000 200.0000 400.0000 1200.0000", ""},
        {"9/8 200.0000 400.0000 2/1", "quantize/pitch/ceiling 100.0", " 1/1 300.0000 200.0000 400.0000 1200.0000", ""},
        {"9/8 5/4 2/1", "quantize/pitch/ceiling 9/8", " 1/1 9/8 81/64 531441/262144", ""},
        {"9/8 200.0000 400.0000 2/1", "quantize/pitch/consistent 100.0", " 1/1 200.0000 200.0000 400.0000 2/1", ""},
        {"9/8 454.2139 2/1", "quantize/linear/truncate 1/8", " 1/1 9/8 5/4 2/1", ""},
        // The linear ceiling rule: /LINEAR/CEILING in either order, and /BEST/LINEAR as the keyword
        // table writes it. /MODEL/ROUND, of the same sum of qualifier values, stays refused.
        {"9/8 454.2139 2/1", "quantize/linear/ceiling 1/8", " 1/1 9/8 11/8 2/1", ""},
        {"9/8 454.2139 2/1", "quantize/ceiling/linear 1/8", " 1/1 9/8 11/8 2/1", ""},
        {"9/8 454.2139 2/1", "quantize/linear/best 1/8", " 1/1 9/8 11/8 2/1", ""},
        {J, "quantize/model/round 1", " 1/1 " + J, "Combination of qualifiers not allowed"},
        {J, "quantize/pitch/round 0", " 1/1 " + J, "Illegal parameter"},
        {J, "quantize/linear/ceiling 0", " 1/1 " + J, "Illegal parameter"},
        {J, "quantize/pitch/round 1/1", " 1/1 " + J, "Illegal parameter"},
        {J, "quantize/round 12 1/1", " 1/1 " + J, "Illegal parameter"},
        {J, "quantize/round 0", " 1/1 " + J, "Illegal parameter"},
        {J, "quantize/best 12.5", " 1/1 " + J, "Octave is not a multiple of steps for this resolution"},
        {J, "quantize/pitch/best 7/6", " 1/1 " + J, "Octave is not a multiple of steps for this resolution"},
    });
}
