// Qualifier combinations whose values add up to those of another word, run by orvel-console as
// the vocabulary lists them: each is the command it is listed with, and what it makes is worked
// out here from that command's meaning.
//   square/upper/upper = SQUARE/SCALE: every quotient of two degrees of a scale, both ways;
//   cps/factor/factor = CPS/SCALE: the products of k of the degrees of a scale;
//   morph/geometric/arithmetic = MORPH/RMS: each degree the root mean square of the two scales';
//   save/keep_text/excel = SAVE/PITCH: the pitch memories as a scale file;
//   example/midi/pitch = EXAMPLE/WAVE: a WAV file of the given length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

struct Ratio {
    long n, d;
    Ratio(long n_, long d_) : n(n_), d(d_) {
        const long g = std::gcd(n, d);
        n /= g;
        d /= g;
    }
    bool operator<(const Ratio& o) const { return n * o.d < o.n * d; }
    bool operator==(const Ratio& o) const { return n == o.n && d == o.d; }
    std::string Image() const { return std::to_string(n) + "/" + std::to_string(d); }
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The words of the last listing of a run: SHOW/LINE of what the command made.
std::vector<std::string> Last_Line_Of(const Console_Process::Result& r) {
    std::string joined;
    for (const std::string& line : Console_Process::Last_Section(r.output)) joined += line + " ";
    return Words(joined);
}

struct Session {
    Temporary_Directory home, work;
    Console_Process::Result Run(const std::string& script) {
        return Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    }
};

// The quotients Pj / Pi of the factors, i < j only for the upper half, sorted.
std::vector<std::string> Square_Of(const std::vector<Ratio>& factors, bool lower) {
    std::set<Ratio> quotients;
    for (size_t j = 0; j < factors.size(); ++j)
        for (size_t i = 0; i < factors.size(); ++i)
            if (i < j || (lower && i > j)) quotients.insert(Ratio(factors[j].n * factors[i].d, factors[j].d * factors[i].n));
    std::vector<std::string> line = {"1/1"};
    for (const Ratio& q : quotients) line.push_back(q.Image());
    return line;
}

TEST(ListedCombinationsConsole, SquareUpperUpperIsTheSquareOfAScale) {
    Session s;
    s.work.Write("f.orv", Console_Process::Scale_File_Text("f", "5/4 3/2 2/1"));
    const std::vector<Ratio> factors = {{5, 4}, {3, 2}, {2, 1}};
    for (const auto& [line, lower] : std::vector<std::pair<std::string, bool>>{
             {"square/upper/upper f", true}, {"square/scale f", true}, {"square/upper/scale f", false}}) {
        const Console_Process::Result r = s.Run(line + "\nshow/line\n");
        ASSERT_EQ(r.exit_status, 0) << line << "\n" << r.errors;
        EXPECT_EQ(Last_Line_Of(r), Square_Of(factors, lower)) << line;
    }
}

TEST(ListedCombinationsConsole, CpsFactorFactorIsTheCombinationProductSetOfAScale) {
    Session s;
    s.work.Write("f.orv", Console_Process::Scale_File_Text("f", "3 5 7 11"));
    const std::vector<long> factors = {3, 5, 7, 11};
    std::set<long> products;
    for (size_t a = 0; a < factors.size(); ++a)
        for (size_t b = a + 1; b < factors.size(); ++b) products.insert(factors[a] * factors[b]);
    std::vector<std::string> expected = {"1/1"};
    for (long p : products) expected.push_back(std::to_string(p) + "/1");
    for (const std::string line : {"cps/factor/factor f", "cps/scale f"}) {
        // The combination count is asked: two of the four.
        const Console_Process::Result r = s.Run(line + "\n2\nshow/line\n");
        ASSERT_EQ(r.exit_status, 0) << line << "\n" << r.errors;
        EXPECT_EQ(Last_Line_Of(r), expected) << line;
    }
}

TEST(ListedCombinationsConsole, MorphGeometricArithmeticIsTheRootMeanSquare) {
    Session s;
    s.work.Write("a.orv", Console_Process::Scale_File_Text("a", "5/4 3/2 2/1"));
    s.work.Write("b.orv", Console_Process::Scale_File_Text("b", "6/5 7/4 2/1"));
    // The current scale 5/4 3/2 2/1, memory 1 6/5 7/4 2/1, half way.
    const std::vector<double> current = {5.0 / 4, 3.0 / 2, 2.0}, other = {6.0 / 5, 7.0 / 4, 2.0};
    std::vector<std::string> expected = {Fixed(0.0, 4)};
    for (size_t k = 0; k < current.size(); ++k) {
        const double mean = std::sqrt(std::fabs(0.5 * current[k] * current[k] + 0.5 * other[k] * other[k]));
        expected.push_back(Fixed(1200.0 * std::log2(mean), 4));
    }
    for (const std::string line : {"morph/geometric/arithmetic 1 1/2", "morph/rms 1 1/2"}) {
        const Console_Process::Result r =
            s.Run("load b\ncopy 0 1\nload a\n" + line + "\nshow/line/cents\n");
        ASSERT_EQ(r.exit_status, 0) << line << "\n" << r.errors;
        EXPECT_EQ(Last_Line_Of(r), expected) << line;
    }
}

TEST(ListedCombinationsConsole, SaveKeepTextExcelSavesThePitchMemories) {
    Session s;
    const Console_Process::Result r =
        s.Run("copy/pitch 5/4 1\ncopy/pitch 7/4 2\nsave/keep_text/excel memories\nsave/pitch same\n");
    ASSERT_EQ(r.exit_status, 0) << r.errors;
    // Memory 0 holds 3/2 from the start, 1 and 2 what was copied, 3 to 10 still 1/1.
    Lines expected = {"3/2", "5/4", "7/4"};
    for (int k = 3; k <= 10; ++k) expected.push_back("1/1");
    for (const std::string name : {"memories", "same"}) {
        const std::vector<std::string> words = Words(Console_Process::Read_All(s.work.File(name + ".orv")));
        ASSERT_GE(words.size(), expected.size()) << name;
        EXPECT_EQ(Lines(words.end() - static_cast<long>(expected.size()), words.end()), expected) << name;
    }
}

TEST(ListedCombinationsConsole, ExampleMidiPitchWritesAWaveOfTheGivenLength) {
    Session s;
    const Console_Process::Result r = s.Run("equaltemp 5\nexample/midi/pitch tone 3/2\nexample/notation/noswap other 1\n");
    ASSERT_EQ(r.exit_status, 0) << r.errors;
    for (const auto& [name, seconds] : std::vector<std::pair<std::string, double>>{{"tone", 1.5}, {"other", 1.0}}) {
        const std::string path = s.work.File(name + ".wav");
        const Console_Process::Result rate = Console_Process::Run_Program("/usr/bin/soxi", {"-r", path}, "", std::nullopt);
        const Console_Process::Result samples = Console_Process::Run_Program("/usr/bin/soxi", {"-s", path}, "", std::nullopt);
        ASSERT_EQ(rate.status, 0) << name << rate.errors;
        EXPECT_EQ(std::stol(samples.output), static_cast<long>(std::stol(rate.output) * seconds)) << name;
    }
}

}  // namespace
