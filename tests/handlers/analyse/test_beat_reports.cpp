// The beat reports called directly: the candidates of the equal-beating test (every one of the
// (3n + 1) m lower degrees and intervals can qualify), the beat of one interval on a degree, the
// refusal of real intervals before a line, and the stop of a report whose output declines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/map_manipulations.hpp"
#include "handlers/analyse/scale_functions_beats.hpp"
#include "model/note_map.hpp"
#include "support/scale_text.hpp"

namespace {

using namespace Scale_Functions;
using Scale_Text::Make;

// An output procedure that keeps the lines and declines after Limit of them.
struct Recorder {
    std::vector<std::string> lines;
    size_t limit = 1000;
    Output_Procedure Procedure() {
        return [this](std::string_view line) {
            lines.emplace_back(line);
            return lines.size() < limit;
        };
    }
};

}  // namespace

TEST(BeatReports, EveryCandidateOfTheTestIsCollected) {
    // The one-note scale 2/1 at 4 Hz: the fifth below from degree j lands on degree j - 1 and
    // beats 2^(j + 1) Hz, for all four lower degrees -1 .. 2.
    const Scale s = Make("2/1");
    const std::vector<Test_Beat> found = Collect_Test_Beats(s, Make("2/3"), 4.0);
    ASSERT_EQ(found.size(), 4u);
    const double beats[] = {-1.0, -2.0, -4.0, -8.0};
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found.at(i).Lower, static_cast<int32_t>(i) - 1);
        EXPECT_EQ(found.at(i).Upper, static_cast<int32_t>(i) - 2);
        EXPECT_EQ(found.at(i).Interval, 1);
        EXPECT_NEAR(found.at(i).Beat, beats[i], 1.0e-9);
    }
    Recorder out;
    Show_Beats_Test(out.Procedure(), s, Make("2/3"), 4.0, Pitch_Notations::Notation_Code::E12, Pitches::Unison);
    EXPECT_EQ(out.lines, (std::vector<std::string>{"Base frequency : 4.0000 Hertz", "Equal beating tests of 2/3", "No tests found"}));
}

TEST(BeatReports, CollectionKeepsOnlyCountableBeats) {
    const Scale edo = Scale_Text::Equal_Division(12);
    struct Row {
        const char* intervals;
        double base;
        size_t count;
    };
    for (const Row& r : std::vector<Row>{
             {"5/4", 261.6255653005986, 20},  // thirds of degrees -12 .. 7: up to 16 Hz
             {"2/1", 261.6255653005986, 0},   // pure: no beat at all
             {"3/2", 1.0, 0},                 // every beat below 0.1 Hz
             {"5/4 6/5", 261.6255653005986, 20 + 15},  // minor thirds of -12 .. 2
         }) {
        const std::vector<Test_Beat> found = Collect_Test_Beats(edo, Make(r.intervals), r.base);
        EXPECT_EQ(found.size(), r.count) << r.intervals;
        for (const Test_Beat& t : found) {
            EXPECT_GE(std::abs(t.Beat), 0.1) << r.intervals;
            EXPECT_LE(std::abs(t.Beat), 16.0) << r.intervals;
            EXPECT_LE(t.Upper, 24) << r.intervals;
            EXPECT_GE(t.Lower, -12) << r.intervals;
        }
    }
    EXPECT_TRUE(Collect_Test_Beats(Make(""), Make("5/4"), 261.6).empty());
}

TEST(BeatReports, BeatOfOneInterval) {
    const Scale edo = Scale_Text::Equal_Division(12);
    const Degree_Beat third = Beat_At(edo, 0, Pitches::From_Fraction(5, 4));
    EXPECT_EQ(third.Upper, 4);
    EXPECT_NEAR(third.Beat, 4.0 * std::pow(2.0, 4.0 / 12.0) - 5.0, 1.0e-12);
    // Below degree 0 the upper note is found in the period below.
    const Degree_Beat low = Beat_At(edo, -3, Pitches::From_Fraction(3, 2));
    EXPECT_EQ(low.Upper, 4);
    EXPECT_THROW(Beat_At(edo, 0, Pitches::From_Float(1.25)), ARGUMENT_ERROR);
}

TEST(BeatReports, RealIntervalsAreRefusedBeforeAnyLine) {
    const Scale edo = Scale_Text::Equal_Division(12);
    const Scale cents = Scale_Text::Of({Pitches::From_Fraction(5, 4), Pitches::From_Float(1.5)});
    Recorder out;
    EXPECT_THROW(Show_Beats(out.Procedure(), edo, cents, Beat_Listing{}), ARGUMENT_ERROR);
    EXPECT_THROW(Show_Beats_Test(out.Procedure(), edo, cents, 261.6, Pitch_Notations::Notation_Code::E12, Pitches::Unison),
                 ARGUMENT_ERROR);
    Shift_Listing beats;
    beats.Beat = 0.01;
    EXPECT_THROW(Show_Interval_Shifts(out.Procedure(), edo, cents, beats), Math_Exceptions::ARGUMENT_ERROR);
    Note_Map::Key_Map map(128);
    EXPECT_THROW(Map_Manipulations::Show_Key_Beats(out.Procedure(), edo, cents, map, true, 400),
                 Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_TRUE(out.lines.empty());
}

TEST(BeatReports, ReportsStopWhenTheOutputDeclines) {
    const Scale edo = Scale_Text::Equal_Division(12);
    struct Row {
        const char* name;
        size_t limit;
    };
    for (const Row& r : std::vector<Row>{{"beats", 3}, {"test", 4}, {"shifts", 2}, {"keys", 5}}) {
        Recorder out;
        out.limit = r.limit;
        const std::string name = r.name;
        if (name == "beats") Show_Beats(out.Procedure(), edo, Make("5/4 3/2"), Beat_Listing{});
        if (name == "test")
            Show_Beats_Test(out.Procedure(), edo, Make("5/4 6/5"), 261.6255653005986, Pitch_Notations::Notation_Code::E12,
                            Pitches::Unison);
        if (name == "shifts") Show_Interval_Shifts(out.Procedure(), edo, Make("3/2"), Shift_Listing{});
        if (name == "keys") {
            Note_Map::Key_Map map(128);
            Map_Manipulations::Show_Key_Beats(out.Procedure(), edo, Make("5/4"), map, true, 400);
        }
        EXPECT_EQ(out.lines.size(), r.limit) << name;
    }
}

TEST(BeatReports, ShiftBeyondAnyPitchShowsStars) {
    // A beat of -2 x f0 below the second partial of 1/1 leaves no pitch to beat with.
    Recorder out;
    Shift_Listing listing;
    listing.Beat = -3.0;
    Show_Interval_Shifts(out.Procedure(), Make("2/1"), Make("3/2"), listing);
    ASSERT_EQ(out.lines.size(), 3u);
    EXPECT_EQ(out.lines[1].substr(19), "********");
    EXPECT_EQ(out.lines[2].substr(19), " 701.95500087");
}
