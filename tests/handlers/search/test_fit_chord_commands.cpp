// The stop key in the searches of FIT/LINEAR, FIT, FIT/MINIMAX and CHORDS/MATCH, in-process: the
// search ends "Cancelled" with the lines already written, and FIT/LINEAR with a maximum deviation
// sets pitch memory 0 only from a multiplier it wrote.
// The note-name lines of CHORDS/MATCH under the NOTATION attribute.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/chords.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "model/pitches.hpp"
#include "settings/scale_home.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Scale_Text::Make;

struct FitChordCommands : Command_Session {
    Temporary_Directory home;

    void SetUp() override {
        Command_Session::SetUp();
        // A catalogue whose first entry is found and whose others never are: the match spends
        // its time on entries that write nothing.
        {
            std::ofstream par(home.File("chordnam.par"));
            par << "20001\n4\n4:5:6 Found\n";
            for (int i = 0; i < 20000; ++i) par << "1:997 Never " << i << "\n";
        }
        setenv("ORVEL_HOME", home.Path().c_str(), 1);
        Scale_Home::Initialize();
        Chords::Initialize();
    }
    void TearDown() override {
        Control_C::Set_Event_Pump(nullptr);
        unsetenv("ORVEL_HOME");
        Scale_Home::Initialize();
        Chords::Initialize();
        Command_Session::TearDown();
    }

    Lines Output_Lines() const {
        Lines lines;
        std::istringstream in(Output());
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }
    // Runs Line and presses Stop once it has written Count lines; gives its status lines.
    Lines Stopped_After(const char* line, size_t count) {
        const size_t before = capture.Lines().size();
        Control_C::Set_Event_Pump([this, before, count] {
            if (capture.Lines().size() - before >= count) Control_C::Request_Break();
        });
        const Lines statuses = Run(line);
        Control_C::Set_Event_Pump(nullptr);
        return statuses;
    }
};

}  // namespace

TEST_F(FitChordCommands, StopEndsEachEndlessSearch) {
    struct Case {
        std::string scale;  // the current scale
        const char* line;
        size_t after;       // lines written before the stop
        std::string first;  // the first line written
    };
    const std::string just_twelve = "16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1";
    const Case cases[] = {
        {"", "fit/linear", 3, "1 / 1.63391545  Max. dev: 350.00000 cents"},  // 12 equal steps: none exact
        {just_twelve, "fit", 2, "linear LS approximation: 99.957877 cents, 12.005057/oct. RMS diff: 11.42424 cents"},
        {just_twelve, "fit/minimax 20.0", 4, "linear LS approximation: 99.957877 cents, 12.005057/oct. RMS diff: 11.42424 cents"},
        // 1/1 to 4/1 in steps of 1/100: the first degrees within 50 cents, then entries found nowhere.
        {"", "chords/match *", 1, " 0-22-46: Found   4:5:6 diff. -42.056,-46.793"},
    };
    for (const Case& c : cases) {
        if (c.scale.empty()) Scale_Bounded::Copy(Scale_Text::Equal_Division(12), Scale_Desktop::Current_Scale());
        else Scale_Bounded::Copy(Make(c.scale), Scale_Desktop::Current_Scale());
        if (std::string(c.line) == "chords/match *") Run("harmonic 100 400");
        const Lines statuses = Stopped_After(c.line, c.after);
        ASSERT_FALSE(statuses.empty()) << c.line;
        EXPECT_EQ(statuses.back(), "Cancelled") << c.line << "\n" << Output();
        ASSERT_GE(Output_Lines().size(), c.after) << c.line;
        EXPECT_EQ(Output_Lines()[0], c.first) << c.line;
        EXPECT_EQ(Output().find("Total of"), std::string::npos) << c.line;
    }
}

TEST_F(FitChordCommands, StoppedLinearFitWithAToleranceSetsPitchMemoryZeroOnlyFromAReport) {
    Scale_Bounded::Copy(Scale_Text::Equal_Division(12), Scale_Desktop::Current_Scale());
    const Pitches::Pitch third = Pitches::From_Fraction(5, 4);
    Scale_Desktop::Pitch_Memory(0) = third;
    // Within 0.001 cents nothing is written before the stop: $0 stays.
    EXPECT_EQ(Stopped_After("fit/linear 0.001", 0).back(), "Cancelled");
    EXPECT_TRUE(Output_Lines().empty()) << Output();
    EXPECT_TRUE(Pitches::Identical(Scale_Desktop::Pitch_Memory(0), third));
    // Within 20 cents: the first multiplier written gives 1 / round (g).
    EXPECT_EQ(Stopped_After("fit/linear 20.0", 2).back(), "Cancelled");
    const Lines lines = Output_Lines();
    ASSERT_GE(lines.size(), 1u);
    ASSERT_EQ(lines[0].rfind("1 / ", 0), 0u) << lines[0];
    const long g = std::lround(std::stod(lines[0].substr(4)));
    EXPECT_TRUE(Pitches::Identical(Scale_Desktop::Pitch_Memory(0), Pitches::From_Fraction(1, static_cast<int32_t>(g))))
        << lines[0];
}

TEST_F(FitChordCommands, MatchedChordsWithNoteNames) {
    {
        std::ofstream par(home.File("chordnam.par"));
        par << "3\n4\n4:5:6 Major triad\n10:12:15 Minor triad\n8:11 Undecimal fourth\n";
    }
    Chords::Initialize();
    struct Case {
        const char* scale;
        Lines lines;
    };
    const Case cases[] = {
        {"9/8 5/4 4/3 3/2 5/3 15/8 2/1", {" 0-2-4: Major triad   4:5:6", " C E G", "Total of 1 with 1 unique"}},
        // 11/8 lies 49 cents from F and from F#: no name within the tolerance.
        {"11/8 2/1", {" 0-1: Undecimal fourth   8:11", " C __", "Total of 1 with 1 unique"}},
    };
    for (const Case& c : cases) {
        Scale_Bounded::Copy(Make(c.scale), Scale_Desktop::Current_Scale());
        Scale_Desktop::Current_Attribute = Scale_Attribute::Attribute::NOTATION;
        Run("chords/match/constrained 0");
        Scale_Desktop::Current_Attribute = Scale_Attribute::Attribute::CENTS;
        EXPECT_EQ(Output_Lines(), c.lines) << c.scale;
    }
}
