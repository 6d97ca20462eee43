// The fretboard chart in-process: how strings are read and raised, the frets a narrow view
// leaves, the header's cut to the line buffer, and the end of the chart when the output
// procedure answers False.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "handlers/analyse/scale_functions_fretboard.hpp"
#include "support/scale_text.hpp"

namespace {

using Lines = std::vector<std::string>;
using Pitch_Notations::Notation_Code;
namespace SF = Scale_Functions;

Lines Chart(const Scale_Bounded::Scale& s, const Scale_Bounded::Scale& w, const SF::Fretboard_Request& request,
            size_t stop_after = 0) {
    Lines lines;
    SF::Show_Fretboard(
        [&](std::string_view line) {
            lines.emplace_back(line);
            return stop_after == 0 || lines.size() < stop_after;
        },
        s, w, request);
    return lines;
}

SF::Fretboard_Strings Strings(const std::string& text, const Scale_Bounded::Scale& s) {
    return SF::Read_Strings(text, s, Notation_Code::E12, Pitches::Unison);
}

}  // namespace

TEST(FretboardChart, StringsAreReadLowestFirstAndRaisedByPeriods) {
    const Scale_Bounded::Scale equal = Scale_Text::Equal_Division(12);
    struct Case {
        std::string text;
        std::vector<int32_t> degrees;
        int32_t gap;
    };
    const Case cases[] = {
        {"E A D G B E", {4, 9, 14, 19, 23, 28}, 5},
        {"B E", {11, 16}, 5},
        {"E,,E  E", {4, 16, 28}, 12},
        {"7", {7}, 0},
        {"-3 0", {-3, 0}, 3},   // numbers are degrees as typed
        {"C 40", {0, 40}, 40},  // a number above the string before stays
        {"C# Db", {1, 13}, 12},
        {"", {}, 0},
    };
    for (const Case& c : cases) {
        const SF::Fretboard_Strings s = Strings(c.text, equal);
        EXPECT_EQ(s.Degrees, c.degrees) << c.text;
        EXPECT_EQ(s.Largest_Gap, c.gap) << c.text;
    }
    std::string many;
    for (int i = 0; i < 30; ++i) many += "C ";
    EXPECT_EQ(Strings(many, equal).Degrees.size(), 24u);
    EXPECT_THROW(Strings("E x", equal), SF::ARGUMENT_ERROR);
    EXPECT_THROW(Strings("1.5", equal), SF::ARGUMENT_ERROR);
    EXPECT_THROW(Strings("2147483647 0", equal), CONSTRAINT_ERROR);
    // Five equal steps of the pentatonic: no degree carries D.
    EXPECT_THROW(Strings("C D", Scale_Text::Equal_Division(3)), SF::NO_STRING_ERROR);
    // With an offset of a semitone the names move down: degree 0 sounds C#.
    const Pitches::Pitch semitone = Pitches::Value("100.0");
    EXPECT_EQ(SF::String_Degree("C#", equal, Notation_Code::E12, semitone), 0);
    EXPECT_EQ(SF::String_Degree("E", equal, Notation_Code::E12, semitone), 3);
}

TEST(FretboardChart, NarrowViewsDrawFewerFrets) {
    const Scale_Bounded::Scale equal = Scale_Text::Equal_Division(12);
    SF::Fretboard_Request request;
    request.Strings = Strings("C", equal);
    request.Line_Width = 30;  // (30 - 6) / 3 = 8 frets
    const Lines lines = Chart(equal, Scale_Text::Make("3/2"), request);
    EXPECT_EQ(lines, (Lines{"Fretboard positions of 3/2:", "Match is not exact", "     0   1  2  3  4  5  6  7  8", " ",
                            "C    -O||--|--|--|--|--|--|-1|--|"}));
    // A wide view and widely spaced strings: frets up to the largest distance, numbers of two
    // digits ending in column 7 + 3 f.
    request.Strings = Strings("C 14", equal);
    request.Line_Width = 200;
    const Lines wide = Chart(equal, Scale_Text::Make("3/2"), request);
    ASSERT_GE(wide.size(), 4u);
    EXPECT_EQ(wide[2].size(), 7u + 3 * 14) << wide[2];
    EXPECT_EQ(wide[2].substr(wide[2].size() - 3), " 14");
    EXPECT_EQ(wide[4].size(), 9u + 3 * 14) << wide[4];
}

TEST(FretboardChart, HeaderCutAndStops) {
    const Scale_Bounded::Scale equal = Scale_Text::Equal_Division(12);
    SF::Fretboard_Request request;
    request.Strings = Strings("E A", equal);
    request.Line_Length = 25;
    const Scale_Bounded::Scale w = Scale_Text::Make("5/4 3/2");
    const Lines lines = Chart(equal, w, request);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Fretboard positions of 5/");
    for (size_t stop = 1; stop <= 3; ++stop) EXPECT_EQ(Chart(equal, w, request, stop).size(), stop);
    // Nothing at all without notes or without strings.
    EXPECT_TRUE(Chart(equal, Scale_Text::Make(""), request).empty());
    request.Strings = {};
    EXPECT_TRUE(Chart(equal, w, request).empty());
}

TEST(FretboardChart, NoteNamesOnTheFrets) {
    // Two-letter names ("Db") make cells of four columns, so that no wire covers a letter.
    const Scale_Bounded::Scale equal = Scale_Text::Equal_Division(12);
    SF::Fretboard_Request request;
    request.Strings = Strings("C", equal);
    request.Notation = true;
    request.Tonic = 1;  // Db: its major third is F, its fifth Ab
    const Lines lines = Chart(equal, Scale_Text::Make("5/4 3/2"), request);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "     0    1   2   3   4   5   6   7   8   9  10  11  12");
    EXPECT_EQ(lines[4], "C    --||-Db|---|---|---|-F-|---|---|-Ab|---|---|---|---|");
}
