// SHOW BEATS, SHOW SHIFTS, SHOW NEAREST and SHOW LOCATIONS run by orvel-console without the
// pitches they list against: each answers "Missing parameter" and lists nothing, so that a script
// ends with status 1; given the pitches, the values are those worked out here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TEST(MissingListsConsole, AListingWithoutItsPitchesIsAMissingParameter) {
    const Lines lines = {"show beats",          "show/relative beats", "show/pbp beats",     "show/metronome beats",
                         "show/test beats",     "show/mapping beats",  "show shifts",        "show/present shifts",
                         "show/reduced shifts", "show/beats shifts 1", "show nearest",       "show/reduced nearest",
                         "show locations",      "show/subset locations", "show/total locations", "show/mapping locations"};
    for (const std::string& line : lines) {
        const Temporary_Directory home, work;
        const Console_Process::Result r =
            Console_Process::Run({}, "equaltemp 12\n" + line + "\n", home.Path().string(), work.Path().string());
        EXPECT_EQ(r.exit_status, 1) << line;
        EXPECT_EQ(Console_Process::Said(r.errors), Lines{"Missing parameter"}) << line;
        // The listing never starts (EQUALTEMP writes nothing).
        EXPECT_EQ(Console_Process::Sections(r.output).size(), 0u) << line << "\n" << r.output;
    }
}

// With its intervals SHOW BEATS lists on degree 0 of 12-tone equal temperament the beat of the
// major third 5/4 between the 4th partial of the equal third and the 5th of 1/1, in Hertz at the
// base frequency, with 8 decimals for a single interval; SHOW SHIFTS 81/80 the shifted 1/1 in
// cents, 8 decimals; SHOW NEAREST 3/2 the nearest degree to 3/2, 700 cents.
TEST(MissingListsConsole, WithTheirPitchesTheListingsShowTheirValues) {
    const Temporary_Directory home, work;
    const Console_Process::Result r = Console_Process::Run(
        {}, "equaltemp 12\nshow beats 5/4\nshow shifts 81/80\nshow nearest 3/2\n", home.Path().string(), work.Path().string());
    ASSERT_EQ(r.exit_status, 0) << r.errors;
    const std::vector<Lines> sections = Console_Process::Sections(r.output);
    ASSERT_EQ(sections.size(), 3u) << r.output;
    auto row_of_degree_0 = [](const Lines& section) {
        for (const std::string& line : section)
            if (line.rfind("  0:", 0) == 0) return Words(line);
        return std::vector<std::string>{};
    };
    const double base = 261.6255653005986;
    const std::vector<std::string> beats = row_of_degree_0(sections[0]);
    ASSERT_EQ(beats.size(), 3u) << r.output;
    EXPECT_EQ(beats[2], Fixed((4.0 * std::exp2(4.0 / 12.0) - 5.0) * base, 8));
    const std::vector<std::string> shifts = row_of_degree_0(sections[1]);
    ASSERT_EQ(shifts.size(), 3u) << r.output;
    EXPECT_EQ(shifts[2], Fixed(1200.0 * std::log2(81.0 / 80.0), 8));
    const std::vector<std::string> nearest = row_of_degree_0(sections[2]);
    ASSERT_EQ(nearest.size(), 3u) << r.output;
    EXPECT_EQ(nearest[2], Fixed(700.0, 8));
}

}  // namespace
