// SHOW/LINE and SHOW CYCLE run by orvel-console: every item of a line listing begins with a
// blank, a negative pitch too, and every field of a cycle line stands apart from the one before
// it, however wide the value before it is. The items and values are worked out here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

double Cents(double ratio) { return 1200.0 * std::log2(ratio); }

struct Ratio {
    long n, d;
    double Value() const { return static_cast<double>(n) / static_cast<double>(d); }
    std::string Image() const { return std::to_string(n) + "/" + std::to_string(d); }
};

Ratio Quotient(Ratio a, Ratio b) {
    Ratio q{a.n * b.d, a.d * b.n};
    const long g = std::gcd(q.n, q.d);
    return {q.n / g, q.d / g};
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The scale of the issue that found it: 1/1, a pitch 60 cents below it, 3/2, 45/32 and 2/1, typed
// in answer to INPUT's questions.
const std::string Input_Scale = "input\n4\n-60.0\n3/2\n45/32\n2/1\n";

TEST(LineItemsConsole, EveryItemBeginsWithABlankANegativePitchToo) {
    const Temporary_Directory home, work;
    const Console_Process::Result r = Console_Process::Run(
        {}, Input_Scale + "show/line\nshow/line/cents\nshow/line/interval\n", home.Path().string(), work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> sections = Console_Process::Sections(r.output);
    ASSERT_GE(sections.size(), 3u) << r.output;
    const Lines line = sections[sections.size() - 3], cents = sections[sections.size() - 2],
                steps = sections[sections.size() - 1];

    // The degrees: ratios as n/d, the pitch in cents with 4 decimals.
    const double low = -60.0;
    const Ratio fifth{3, 2}, tritone{45, 32}, octave{2, 1};
    const std::string pitches = " 1/1 " + Fixed(low, 4) + " " + fifth.Image() + " " + tritone.Image() + " " + octave.Image();
    ASSERT_EQ(line.size(), 1u) << r.output;
    EXPECT_EQ(line[0], pitches);

    const std::string in_cents = " " + Fixed(0.0, 4) + " " + Fixed(low, 4) + " " + Fixed(Cents(fifth.Value()), 4) + " " +
                                 Fixed(Cents(tritone.Value()), 4) + " " + Fixed(Cents(octave.Value()), 4);
    ASSERT_EQ(cents.size(), 1u) << r.output;
    EXPECT_EQ(cents[0], in_cents);

    // The steps from the degree below: from 1/1 down to -60 cents, from there up to 3/2 (no
    // ratio), then the ratios 45/32 : 3/2 and 2/1 : 45/32.
    const std::string in_steps = " " + Fixed(low, 4) + " " + Fixed(Cents(fifth.Value()) - low, 4) + " " +
                                 Quotient(tritone, fifth).Image() + " " + Quotient(octave, tritone).Image();
    ASSERT_EQ(steps.size(), 1u) << r.output;
    EXPECT_EQ(steps[0], in_steps);
}

// A line too long for the view (80 columns when the output is no terminal) wraps between items:
// every line begins with the blank of its first item, negative or not.
TEST(LineItemsConsole, AWrappedLineStartsWithTheBlankOfItsFirstItem) {
    const Temporary_Directory home, work;
    std::string script = "append/line";
    for (int k = 1; k <= 20; ++k) script += " -" + std::to_string(k * 10) + ".5";
    script += "\nshow/line\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    const Lines listing = Console_Process::Last_Section(r.output);
    ASSERT_GT(listing.size(), 1u) << r.output;
    std::string joined;
    for (const std::string& l : listing) {
        EXPECT_EQ(l.front(), ' ') << l;
        joined += l;
    }
    std::string expected = " 1/1";
    for (int k = 1; k <= 20; ++k) expected += " " + Fixed(-(k * 10 + 0.5), 4);
    EXPECT_EQ(Words(joined), Words(expected));
}

// SHOW/CENTS CYCLE of 12-tone equal temperament with a generator of 701.955 cents taken as 5
// steps: member j of the chain lies on degree 5 j (mod 12) with the scale's 500 cents, and its
// deviation from the pure chain is j times 500 - 701.955 cents; the comma count is that in
// units of 1/720 Pythagorean comma. The deviations grow wider than their field, and each still
// stands apart from the count after it.
TEST(LineItemsConsole, CycleFieldsStandApartHoweverWideTheyGrow) {
    const Temporary_Directory home, work;
    const Console_Process::Result r = Console_Process::Run({}, "equaltemp 12\nshow/cents cycle\n701.955\n5\n",
                                                           home.Path().string(), work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    const Lines listing = Console_Process::Last_Section(r.output);
    ASSERT_GE(listing.size(), 13u) << r.output;
    const double unit = Cents(531441.0 / 524288.0) / 720.0;
    for (int j = 1; j <= 12; ++j) {
        const std::vector<std::string> w = Words(listing[static_cast<size_t>(j)]);
        SCOPED_TRACE(listing[static_cast<size_t>(j)]);
        ASSERT_GE(w.size(), 5u);
        const int degree = j == 12 ? 12 : 5 * j % 12;
        const double deviation = j * (500.0 - 701.955);
        EXPECT_EQ(w[0], std::to_string(degree) + ":");
        EXPECT_EQ(w[1], "500.000000");
        EXPECT_EQ(w[2], "cents");
        EXPECT_EQ(w[3], Fixed(deviation, 3));
        EXPECT_EQ(w[4], std::to_string(std::lround(deviation / unit)));
    }
}

}  // namespace
