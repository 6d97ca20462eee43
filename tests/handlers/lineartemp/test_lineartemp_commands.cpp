// The LINEARTEMP family as typed, with its questions answered: generator chains (plain, fixed to
// degrees, varied, raised to a well-formed or convergent size, two-size), fifths tempered by
// parts of a comma, and fifths tuned by beat rates. Each builds the slot it names; a failure
// leaves that slot as it was, and UNDO brings back the current scale before a success.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "support/command_session.hpp"
#include "support/console_process.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Make;
using Scale_Text::Show;

const char* const Pythagorean_12 =
    "1/1 2187/2048 9/8 19683/16384 81/64 177147/131072 729/512 3/2 6561/4096 27/16 59049/32768 243/128 2/1";
const char* const Start_Scale = "1/1 9/8 5/4 2/1";

struct LinearTempCommands : Command_Session {
    void SetUp() override {
        Command_Session::SetUp();
        Scale_Bounded::Copy(Make("9/8 5/4 2/1"), Scale_Desktop::Current_Scale());
        Scale_Desktop::Set_Description(0, "kept");
    }

    // Runs Line with the questions answered by Answers, in order; returns what the status line
    // showed besides the questions.
    Lines Answered(const std::string& line, const std::vector<std::string>& answers) {
        for (const std::string& a : answers) capture.Answer(a);
        asked_ = capture.Questions().size();
        const Lines shown = Run(line.c_str());
        const Lines asked = Asked();
        Lines said;
        for (const std::string& text : shown)
            if (std::find(asked.begin(), asked.end(), text) == asked.end()) said.push_back(text);
        return said;
    }
    Lines Asked() const { return Lines(capture.Questions().begin() + static_cast<long>(asked_), capture.Questions().end()); }

    static std::string Current() { return Show(Scale_Desktop::Current_Scale()); }

private:
    size_t asked_ = 0;
};

// N empty answers: each question takes its default.
std::vector<std::string> Defaults(std::vector<std::string> answers, int n) {
    answers.insert(answers.end(), static_cast<size_t>(n), "");
    return answers;
}

// The beat in Hertz of each fifth num/den of a closed chain of Size tones within the octave,
// read from the sorted scale: chain tone i is the degree nearest to i * Mean octaves (reduced).
std::vector<double> Chain_Beats(const Scale_Bounded::Scale& s, int32_t size, double mean, double num, double den) {
    std::vector<double> tones;
    for (int32_t i = 0; i <= size; ++i) {
        const double target = std::fmod(i * mean, 1.0);
        int32_t best = 0;
        for (int32_t k = 0; k < Scale_Bounded::Length(s); ++k)
            if (std::abs(Scale_Bounded::Octaves_Of(s, k) - target) <
                std::abs(Scale_Bounded::Octaves_Of(s, best) - target))
                best = k;
        tones.push_back(std::exp2(Scale_Bounded::Octaves_Of(s, best)));
    }
    std::vector<double> beats;
    for (int32_t i = 0; i < size; ++i) {
        double upper = tones[static_cast<size_t>(i + 1)];
        const double lower = tones[static_cast<size_t>(i)];
        while (upper < lower) upper *= 2.0;
        beats.push_back((den * upper - num * lower) * Scale_Desktop::Base_Frequency);
    }
    return beats;
}

}  // namespace

// ---- Generator chains --------------------------------------------------------------------------

TEST_F(LinearTempCommands, GeneratorChains) {
    struct Case {
        const char* line;
        std::vector<std::string> answers;
        const char* scale;
    };
    const Case cases[] = {
        {"lineartemp", {"12", "", "", "3/2", ""}, Pythagorean_12},
        {"pythagorean", {"12", "", "", "3/2", ""}, Pythagorean_12},
        // Pitch memory 0 (3/2 at start) is the default fifth.
        {"lineartemp", {"5", "", "", "", ""}, "1/1 9/8 81/64 3/2 27/16 2/1"},
        {"lineartemp", {"7", "", "", "3/2", "1"}, "1/1 9/8 81/64 4/3 3/2 27/16 243/128 2/1"},
        {"lineartemp", {"3", "3/1", "", "5/3", ""}, "1/1 5/3 25/9 3/1"},
        // A fifth degree fixes chain member k to degree 4k mod 7: the Lydian order.
        {"lineartemp", {"7", "", "4", "3/2", ""}, "1/1 9/8 81/64 729/512 3/2 27/16 243/128 2/1"},
        // ... and keeps it when the fifth leaves the monotonic range.
        {"lineartemp", {"5", "", "3", "4/3", ""}, "1/1 8/9 64/81 4/3 32/27 2/1"},
        {"lineartemp/varied", {"12", "", "", "3/2", "1/1", ""}, Pythagorean_12},
        {"lineartemp/varied", {"3", "", "", "3/2", "9/8", ""}, "1/1 81/64 3/2 2/1"},
        // One pure fifth down; the eleven others share the Pythagorean comma.
        {"lineartemp/two_size", {"12", "", "3/2", "1", "0"},
         "1/1 98.756 199.645 298.400 399.289 4/3 598.934 699.822 798.578 899.467 998.223 1099.111 2/1"},
        // One pure fifth down, five up, the six others share the Pythagorean comma.
        {"lineartemp/two_size", {"12", "", "3/2", "1", "5"},
         "1/1 105.865 9/8 301.955 81/64 4/3 607.820 3/2 803.910 27/16 1000.000 243/128 2/1"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Answered(c.line, c.answers).empty()) << c.line << " " << c.answers[0];
        EXPECT_EQ(Current(), c.scale) << c.line << " " << c.answers[0];
        EXPECT_EQ(Scale_Desktop::Description_Of(0), "") << c.line;
    }
}

TEST_F(LinearTempCommands, TheFifthsAreExpressionsOfThePitchCalculator) {
    Scale_Desktop::Pitch_Memory(3) = Pitches::Value("4/3");
    EXPECT_TRUE(Answered("lineartemp", {"3", "", "", "$3", ""}).empty());
    EXPECT_EQ(Current(), "1/1 4/3 16/9 2/1");
    // "-" divides and "^" raises: the quarter-comma fifth.
    EXPECT_TRUE(Answered("lineartemp", {"3", "", "", "3/2 - 81/80 ^ (1/4)", ""}).empty());
    EXPECT_EQ(Current(), "1/1 193.157 696.578 2/1");
    // A prefix "-" takes the reciprocal: a chain of fifths downwards, still within the octave.
    EXPECT_TRUE(Answered("lineartemp", {"4", "", "", "-3/2", ""}).empty());
    EXPECT_EQ(Current(), "1/1 32/27 4/3 16/9 2/1");
    // Cents are a real fifth; the chain then holds real pitches.
    EXPECT_TRUE(Answered("lineartemp", {"3", "", "", "700.0", ""}).empty());
    EXPECT_EQ(Current(), "1/1 200.000 700.000 2/1");
}

TEST_F(LinearTempCommands, EachFormAsksItsOwnQuestions) {
    struct Case {
        const char* line;
        std::vector<std::string> answers;
        Lines questions;
    };
    const Case cases[] = {
        {"lineartemp", {"5", "", "", "", ""},
         {"Enter size: ", "Enter formal octave [2/1]: ", "Enter fifth degree (0 for monotonic scale) [0]: ",
          "Enter formal fifth [$0]: ", "Enter count downwards [0]: "}},
        {"lineartemp/varied", {"5", "", "", "", "1/1", ""},
         {"Enter size: ", "Enter formal octave [2/1]: ", "Enter fifth degree (0 for monotonic scale) [0]: ",
          "Enter initial formal fifth [$0]: ", "Enter accumulating variation: ", "Enter count downwards [0]: "}},
        {"lineartemp/wellformed", {"5", "", "", ""},
         {"Enter minimal size: ", "Enter formal octave [2/1]: ", "Enter formal fifth [$0]: ",
          "Enter count downwards [0]: "}},
        {"lineartemp/full", {"5", "", "", ""},
         {"Enter minimal size: ", "Enter formal octave [2/1]: ", "Enter formal fifth [$0]: ",
          "Enter count downwards [0]: "}},
        {"lineartemp/two_size", {"5", "", "", "0", "1"},
         {"Enter size: ", "Enter formal octave [2/1]: ", "Enter formal fifth [$0]: ", "Enter count downwards [0]: ",
          "Enter count upwards: "}},
    };
    for (const Case& c : cases) {
        Answered(c.line, c.answers);
        EXPECT_EQ(Asked(), c.questions) << c.line;
        EXPECT_EQ(capture.Unanswered_Questions(), 0) << c.line;
    }
}

TEST_F(LinearTempCommands, AFifthDegreeWritesTheMonotonicRange) {
    struct Case {
        std::vector<std::string> answers;
        const char* line;
    };
    const Case cases[] = {
        {{"7", "", "4", "3/2", ""}, "A monotonic scale has the formal fifth between 600.00000 and 720.00000 cents\n"},
        {{"12", "", "7", "3/2", ""}, "A monotonic scale has the formal fifth between 685.71429 and 720.00000 cents\n"},
        // The bounds scale with the period: 5 of 13 steps of the tritave.
        {{"13", "3/1", "5", "", ""}, "A monotonic scale has the formal fifth between 713.23313 and 760.78200 cents\n"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Answered("lineartemp", c.answers).empty()) << c.answers[0];
        EXPECT_EQ(Output(), c.line) << c.answers[0];
    }
    // The line is written before the fifth is asked: a dialogue that ends at that question
    // (no answer left: cancelled) has already written it, and changed nothing.
    const std::string before = Current();
    EXPECT_EQ(Answered("lineartemp", {"7", "", "4"}), Lines{"Cancelled"});
    EXPECT_EQ(Asked().back(), "Enter formal fifth [$0]: ");
    EXPECT_EQ(Output(), "A monotonic scale has the formal fifth between 600.00000 and 720.00000 cents\n");
    EXPECT_EQ(Current(), before);
    // Without a fifth degree nothing is written.
    Answered("lineartemp", {"7", "", "", "3/2", ""});
    EXPECT_EQ(Output(), "");
}

TEST_F(LinearTempCommands, RaisedSizes) {
    struct Case {
        const char* line;
        const char* minimum;
        const char* scale;
    };
    const Case cases[] = {
        {"lineartemp/wellformed", "6", "1/1 9/8 81/64 729/512 3/2 27/16 243/128 2/1"},
        {"lineartemp/full", "6", Pythagorean_12},
        {"lineartemp/full", "12", Pythagorean_12},
        {"lineartemp/wellformed", "3", "1/1 9/8 3/2 2/1"},
        {"lineartemp/full", "3", "1/1 9/8 81/64 3/2 27/16 2/1"},
        // A minimal size of 1 is taken as 2.
        {"lineartemp/full", "1", "1/1 3/2 2/1"},
        {"lineartemp/wellformed", "1", "1/1 3/2 2/1"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Answered(c.line, {c.minimum, "", "3/2", ""}).empty()) << c.line << " " << c.minimum;
        EXPECT_EQ(Current(), c.scale) << c.line << " " << c.minimum;
    }
    // The fifth is brought into the period first: 3/1 and 3/4 give the chain of 3/2.
    for (const char* fifth : {"3/1", "3/4"}) {
        Answered("lineartemp/wellformed", {"6", "", fifth, ""});
        EXPECT_EQ(Scale_Desktop::Current_Length(), 7) << fifth;
    }
    // Never fewer tones than asked, and the well-formed size never above the convergent one.
    for (int minimum = 1; minimum <= 60; ++minimum) {
        const std::string m = std::to_string(minimum);
        Answered("lineartemp/wellformed", {m, "", "3/2", ""});
        const int32_t wellformed = Scale_Desktop::Current_Length();
        Answered("lineartemp/full", {m, "", "3/2", ""});
        const int32_t full = Scale_Desktop::Current_Length();
        EXPECT_GE(wellformed, std::max(minimum, 2)) << minimum;
        EXPECT_LE(wellformed, full) << minimum;
    }
}

TEST_F(LinearTempCommands, ASlotParameterLeavesTheCurrentScale) {
    Scale_Desktop::Set_Description(3, "slot three");
    EXPECT_TRUE(Answered("lineartemp 3", {"5", "", "", "3/2", ""}).empty());
    EXPECT_EQ(Show(Scale_Desktop::Slot(3)), "1/1 9/8 81/64 3/2 27/16 2/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(3), "");
    EXPECT_EQ(Current(), Start_Scale);
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "kept");
    EXPECT_TRUE(Answered("lineartemp/temperament 4", Defaults({"5"}, 8)).empty());
    EXPECT_EQ(Show(Scale_Desktop::Slot(4)), "1/1 9/8 81/64 3/2 27/16 2/1");
    EXPECT_TRUE(Answered("lineartemp/givenbeats 5", {"3", "", "3/2", "", "", ""}).empty());
    EXPECT_EQ(Show(Scale_Desktop::Slot(5)), "1/1 9/8 3/2 2/1");
    EXPECT_EQ(Current(), Start_Scale);
}

TEST_F(LinearTempCommands, UndoBringsBackTheScaleBeforeASuccess) {
    const char* const forms[] = {"lineartemp", "lineartemp/temperament", "lineartemp/equalbeats"};
    const std::vector<std::string> answers[] = {{"5", "", "", "3/2", ""}, Defaults({"5"}, 8), {"5", "", "3/2", ""}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(Answered(forms[k], answers[k]).empty()) << forms[k];
        EXPECT_EQ(Scale_Desktop::Current_Length(), 5) << forms[k];
        Run("undo");
        EXPECT_EQ(Current(), Start_Scale) << forms[k];
        EXPECT_EQ(Scale_Desktop::Description_Of(0), "kept") << forms[k];
    }
}

TEST_F(LinearTempCommands, ChainFailuresLeaveTheSlot) {
    struct Case {
        const char* line;
        std::vector<std::string> answers;
        const char* error;
    };
    const std::string longest = "12" + std::string(158, ' ');
    const std::string too_long = longest + " ";
    const Case cases[] = {
        {"lineartemp", {"12", "1/1"}, "Invalid argument for operation"},
        {"lineartemp/full", {"12", "2/2"}, "Invalid argument for operation"},
        {"lineartemp/two_size", {"12", "1"}, "Invalid argument for operation"},
        {"lineartemp", {"12", "", "3"}, "Invalid argument for operation"},    // not coprime with 12
        {"lineartemp", {"12", "", "12"}, "Invalid argument for operation"},   // not below the size
        {"lineartemp", {"1", "", "1"}, "Invalid argument for operation"},
        {"lineartemp", {"12", "", "", "3/2", "12"}, "Invalid argument for operation"},
        {"lineartemp", {"12", "1/2", "", "3/2", ""}, "Invalid argument for operation"},
        {"lineartemp/two_size", {"12", "", "3/2", "6", "6"}, "Invalid argument for operation"},
        {"lineartemp/two_size", {"12", "", "3/2", "0", "12"}, "Invalid argument for operation"},
        {"lineartemp", {"0"}, "Illegal parameter"},
        {"lineartemp", {""}, "Illegal parameter"},
        {"lineartemp", {"x"}, "Illegal parameter"},
        {"lineartemp/varied", {"12", "", "", "3/2", ""}, "Illegal parameter"},  // no default variation
        {"lineartemp", {"12", "", "-1"}, "Illegal parameter"},
        {"lineartemp", {"12", "", "", "0"}, "Illegal parameter"},  // no interval
        {"lineartemp/varied", {"12", "", "", "3/2", "0/1"}, "Illegal parameter"},
        {"lineartemp", {"100000"}, "Overflow in scale size"},
        {"lineartemp", {"12", "(3/2"}, "Syntax error in expression"},
        {"lineartemp", {"12", "", "", "3/2 +"}, "Syntax error in expression"},
        {"lineartemp", {"12", "", "", "3/2", "99999999999"}, "Expression overflow"},
        {"lineartemp", {too_long}, "Illegal parameter"},
        {"lineartemp", {"12", "", "", std::string(161, '3')}, "Illegal parameter"},
        {"lineartemp 99", {}, "Scale does not exist"},
        {"lineartemp x", {}, "Illegal parameter"},
        {"lineartemp 3", {"12", "", "", "3/2", "q"}, "Illegal parameter"},
    };
    Scale_Bounded::Copy(Make("3/2 2/1"), Scale_Desktop::Slot(3));
    for (const Case& c : cases) {
        EXPECT_EQ(Answered(c.line, c.answers), Lines{c.error}) << c.line << " " << c.answers.size();
        EXPECT_EQ(Current(), Start_Scale) << c.line << " " << c.answers.size();
        EXPECT_EQ(Scale_Desktop::Description_Of(0), "kept") << c.line;
        EXPECT_EQ(capture.Unanswered_Questions(), 0) << c.line << " " << c.answers.size();
    }
    EXPECT_EQ(Show(Scale_Desktop::Slot(3)), "1/1 3/2 2/1");
    // 160 characters still fit the buffer.
    EXPECT_TRUE(Answered("lineartemp", {longest, "", "", "3/2", ""}).empty());
    EXPECT_EQ(Current(), Pythagorean_12);
}

// ---- Fifths tempered by parts of a comma -----------------------------------------------------

TEST_F(LinearTempCommands, TemperamentAtItsDefaultsIsPythagorean) {
    EXPECT_TRUE(Answered("lineartemp/temperament", Defaults({}, 16)).empty());
    EXPECT_EQ(Current(), Pythagorean_12);
    EXPECT_EQ(Output(), "");
    const Lines asked = Asked();
    ASSERT_EQ(asked.size(), 16u);
    EXPECT_EQ(Lines(asked.begin(), asked.begin() + 6),
              (Lines{"Enter size [12]: ", "Enter formal octave [2/1]: ", "Enter untempered fifth [3/2]: ",
                     "Enter comma [$p]: ", "Enter 1. comma part C-G [0]: ", "Enter 2. comma part G-D [0]: "}));
    EXPECT_EQ(asked[15], "Enter 12. comma part F-C [x]: ");
    // PYTHAGOREAN is the same command.
    Answered("pythagorean/temperament", Defaults({"5"}, 8));
    EXPECT_EQ(Current(), "1/1 9/8 81/64 3/2 27/16 2/1");
}

TEST_F(LinearTempCommands, QuarterCommaFifthsWithoutARest) {
    std::vector<std::string> answers = {"", "", "", "81/80", "1/4"};
    answers.insert(answers.end(), 10, "");
    answers.push_back("1/4");
    EXPECT_TRUE(Answered("lineartemp/temperament", answers).empty());
    EXPECT_EQ(Output(), "No remaining part (x) was given, last comma part will be ignored\n");
    // The thirds 5/4 and 25/16 come out exact; the other tones stay tempered.
    EXPECT_EQ(Current(),
              "1/1 76.049 193.157 269.206 5/4 462.363 579.471 696.578 25/16 889.735 965.784 1082.892 2/1");
    // Each fifth offers the previous answer; the last one offers x while none was given.
    const Lines asked = Asked();
    ASSERT_EQ(asked.size(), 16u);
    EXPECT_EQ(asked[4], "Enter 1. comma part C-G [0]: ");
    for (size_t k = 5; k < 15; ++k) EXPECT_NE(asked[k].find(" [1/4]: "), std::string::npos) << asked[k];
    EXPECT_EQ(asked[15].substr(asked[15].size() - 6), " [x]: ");
}

TEST_F(LinearTempCommands, CommaPartsAndRests) {
    struct Case {
        std::vector<std::string> answers;
        const char* scale;
    };
    const Case cases[] = {
        // C-G, G-D, D-A and B-F# narrowed by a quarter Pythagorean comma, the rest pure: the x of
        // the last fifth takes nothing.
        {{"", "", "", "", "1/4", "", "", "0", "", "1/4", "0", "", "", "", "", ""},
         "1/1 256/243 192.180 32/27 390.225 4/3 1024/729 696.090 128/81 888.270 16/9 1092.180 2/1"},
        // Every fifth an x: the comma shared by all twelve, equal temperament.
        {{"", "", "", "", "x", "", "", "", "", "", "", "", "", "", "", ""},
         "1/1 100.000 200.000 300.000 400.000 500.000 600.000 700.000 800.000 900.000 1000.000 1100.000 2/1"},
        // One x fifth takes the whole gap that two pure fifths leave to whole octaves; a decimal
        // part reads too, and X counts as x.
        {{"3", "", "", "", "X", "0.0", ""}, "1/1 4/3 16/9 2/1"},
        // A tritave period with the fifth 5/3 and the comma 3/1 / (5/3)^2.
        {{"2", "3/1", "5/3", "27/25", "", ""}, "1/1 5/3 3/1"},
        // Meantone of seven tones.
        {{"7", "", "", "81/80", "1/4", "", "", "", "", "", "x"},
         "1/1 193.157 5/4 579.471 696.578 889.735 1082.892 2/1"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Answered("lineartemp/temperament", c.answers).empty()) << c.answers[0] << c.answers[4];
        EXPECT_EQ(Current(), c.scale) << c.answers[0] << c.answers[4];
    }
}

TEST_F(LinearTempCommands, TemperamentDefaultsFollowTheNotation) {
    Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::BP;
    Answered("lineartemp/temperament", Defaults({}, 4));
    const Lines asked = Asked();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0], "Enter size [13]: ");
    EXPECT_EQ(asked[1], "Enter formal octave [3/1]: ");
}

TEST_F(LinearTempCommands, TemperamentFailuresLeaveTheSlot) {
    struct Case {
        std::vector<std::string> answers;
        const char* error;
    };
    const Case cases[] = {
        {{"", "1/1"}, "Invalid argument for operation"},
        {{"0"}, "Illegal parameter"},
        {{"x"}, "Illegal parameter"},
        {{"1", "", "", "", ""}, "Invalid argument for operation"},
        {{"", "", "", "", "1/4", "q"}, "Cancelled"},
        {{"", "", "", "", "Q"}, "Cancelled"},
        {{"", "", "", "", "quarter"}, "Illegal parameter"},
        {{"", "", "", "", "1/4", "", std::string(41, '1')}, "Illegal parameter"},
        {{"", "", "", "(81/80"}, "Syntax error in expression"},
        {{"", "", "x/2"}, "Illegal parameter"},
        {{"", "", "0/1"}, "Illegal parameter"},
        {{"", "", "", "0"}, "Illegal parameter"},
        {{"", "", "", "", "1/0"}, "Invalid argument for operation"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Answered("lineartemp/temperament", c.answers), Lines{c.error}) << c.answers.size();
        EXPECT_EQ(Current(), Start_Scale) << c.answers.size();
        EXPECT_EQ(Scale_Desktop::Description_Of(0), "kept") << c.answers.size();
        EXPECT_EQ(capture.Unanswered_Questions(), 0) << c.answers.size();
    }
    // 40 characters still fit.
    EXPECT_TRUE(Answered("lineartemp/temperament", Defaults({"5" + std::string(39, ' ')}, 8)).empty());
    EXPECT_EQ(Current(), "1/1 9/8 81/64 3/2 27/16 2/1");
}

// ---- Fifths tuned by beat rates --------------------------------------------------------------

TEST_F(LinearTempCommands, GivenBeats) {
    Run("set frequency 264");
    ASSERT_DOUBLE_EQ(Scale_Desktop::Base_Frequency, 264.0);
    EXPECT_TRUE(Answered("lineartemp/givenbeats", {"2", "", "3/2", "0", "1"}).empty());
    EXPECT_EQ(Asked(), (Lines{"Enter size: ", "Enter formal octave [2/1]: ", "Enter formal fifth [$0]: ",
                              "Enter count downwards [0]: ", "Enter beat frequency in Hertz (pos. or neg.) C-G [0.0]: "}));
    ASSERT_EQ(Scale_Desktop::Current_Length(), 2);
    EXPECT_NEAR(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), 1).Ratio(), 1.5 + 1.0 / 528.0, 1e-12);
    EXPECT_EQ(Scale_Math::Float_Image(1200.0 * Scale_Bounded::Octaves_Of(Scale_Desktop::Current_Scale(), 1), 4),
              " 704.1395");
    // Downwards: the fifth from the new lower tone up to 1/1's period beats at the rate.
    EXPECT_TRUE(Answered("lineartemp/givenbeats", {"2", "", "3/2", "1", "-2"}).empty());
    EXPECT_NEAR(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), 1).Ratio(), 4.0 / 3.0 + 2.0 / 792.0, 1e-12);

    struct Case {
        std::vector<std::string> answers;
        const char* scale;
    };
    const Case cases[] = {
        // Rates 0 give pure fifths, upwards and downwards.
        {Defaults({"12", "", "3/2", ""}, 11), Pythagorean_12},
        {Defaults({"7", "", "3/2", "1"}, 6), "1/1 9/8 81/64 4/3 3/2 27/16 243/128 2/1"},
        {Defaults({"4", "", "", "3"}, 3), "1/1 32/27 4/3 16/9 2/1"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Answered("lineartemp/givenbeats", c.answers).empty()) << c.answers[0];
        EXPECT_EQ(Current(), c.scale) << c.answers[0];
    }
}

TEST_F(LinearTempCommands, GivenBeatsRepeatThePreviousRate) {
    Run("set frequency 264");
    EXPECT_TRUE(Answered("lineartemp/givenbeats", {"4", "", "3/2", "1", "1/2", "", ""}).empty());
    EXPECT_EQ(Asked().back(), "Enter beat frequency in Hertz (pos. or neg.) G-D [1/2]: ");
    EXPECT_EQ(Asked()[4], "Enter beat frequency in Hertz (pos. or neg.) F-C [0.0]: ");
    // Every fifth of the chain F C G D beats half a Hertz.
    const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    auto f = [&](int32_t k) { return Scale_Bounded::Pitch_Of(s, k).Ratio() * 264.0; };
    ASSERT_EQ(Scale_Bounded::Length(s), 4);
    const double c = 264.0, d = f(1), fa = f(2), g = f(3);
    EXPECT_NEAR(2.0 * (2.0 * c) - 3.0 * fa, 0.5, 1e-9);  // F-C
    EXPECT_NEAR(2.0 * g - 3.0 * c, 0.5, 1e-9);           // C-G
    EXPECT_NEAR(2.0 * (2.0 * d) - 3.0 * g, 0.5, 1e-9);   // G-D
}

TEST_F(LinearTempCommands, EqualAndRelativeBeats) {
    // A closed circle of twelve fifths beating alike.
    EXPECT_TRUE(Answered("lineartemp/equalbeats", {"12", "", "3/2", ""}).empty());
    EXPECT_EQ(Asked(), (Lines{"Enter size: ", "Enter formal octave [2/1]: ", "Enter formal fifth [$0]: ",
                              "Enter last pitch (1/1=closed circle) [1/1]: "}));
    ASSERT_EQ(Scale_Desktop::Current_Length(), 12);
    std::vector<double> beats = Chain_Beats(Scale_Desktop::Current_Scale(), 12, 7.0 / 12.0, 3.0, 2.0);
    for (double b : beats) EXPECT_NEAR(b, beats[0], 1e-9);
    EXPECT_LT(beats[0], 0.0);  // narrowed fifths
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), 12), Pitches::Octave));

    // Relative rates: the second fifth beats twice as fast as the first, the rest as the second.
    EXPECT_TRUE(Answered("lineartemp/relbeats", Defaults({"12", "", "3/2", "", "1", "2"}, 10)).empty());
    const Lines asked = Asked();
    ASSERT_EQ(asked.size(), 16u);
    EXPECT_EQ(asked[4], "Enter relative beat frequency (pos. or neg.) C-G [1.0]: ");
    EXPECT_EQ(asked[6], "Enter relative beat frequency (pos. or neg.) D-A [2]: ");
    beats = Chain_Beats(Scale_Desktop::Current_Scale(), 12, 7.0 / 12.0, 3.0, 2.0);
    EXPECT_NEAR(beats[1], 2.0 * beats[0], 1e-9);
    for (size_t k = 2; k < beats.size(); ++k) EXPECT_NEAR(beats[k], beats[1], 1e-9) << k;
}

TEST_F(LinearTempCommands, BeatingFailuresLeaveTheSlot) {
    struct Case {
        const char* line;
        std::vector<std::string> answers;
        const char* error;
    };
    const Case cases[] = {
        {"lineartemp/givenbeats", {"0"}, "Illegal parameter"},
        {"lineartemp/equalbeats", {"0"}, "Illegal parameter"},
        {"lineartemp/givenbeats", {"12", "", "701.955"}, "Illegal parameter"},
        {"lineartemp/equalbeats", {"12", "", "701.955"}, "Illegal parameter"},
        {"lineartemp/relbeats", {"12", "", "700.0"}, "Illegal parameter"},
        {"lineartemp/givenbeats", {"12", "", "3/2", "12"}, "Invalid argument for operation"},
        {"lineartemp/givenbeats", {"3", "", "3/2", "", "1", "q"}, "Cancelled"},
        {"lineartemp/relbeats", {"3", "", "3/2", "", "Q"}, "Cancelled"},
        {"lineartemp/givenbeats", {"3", "", "3/2", "", "fast"}, "Illegal parameter"},
        {"lineartemp/equalbeats", {"1", "", "3/2", ""}, "Illegal parameter"},  // no circle of one
        {"lineartemp/givenbeats", {"3", "1/1", "3/2", "", "", ""}, "Illegal parameter"},
        {"lineartemp/givenbeats", {"3", "", "0/1"}, "Illegal parameter"},
        {"lineartemp/equalbeats", {"3", "", "0/1"}, "Illegal parameter"},
        {"lineartemp/givenbeats", {"3", "", "3/2", "", std::string(41, '1')}, "Illegal parameter"},
        // A rate that would make a fifth negative.
        {"lineartemp/givenbeats", {"2", "", "3/2", "", "-10000"}, "Illegal parameter"},
        {"lineartemp/equalbeats 99", {}, "Scale does not exist"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Answered(c.line, c.answers), Lines{c.error}) << c.line << " " << c.answers.size();
        EXPECT_EQ(Current(), Start_Scale) << c.line << " " << c.answers.size();
        EXPECT_EQ(capture.Unanswered_Questions(), 0) << c.line << " " << c.answers.size();
    }
}

// ---- The console, answered from a command file ------------------------------------------------

TEST(LinearTempConsole, ChainsAnsweredFromACommandFile) {
    Temporary_Directory work;
    work.Write("chains.cmd",
               "set onerror cont\n"
               "lineartemp\n12\n\n\n3/2\n\nshow/line scale\n"
               "lineartemp\n12\n1/1\n"
               "lineartemp/temperament\n\n\n\n81/80\n1/4\n\n\n\n\n\n\n\n\n\n\n1/4\nshow/line scale\n");
    const Console_Process::Result r = Console_Process::Run({}, "set name off\n@chains\n", std::nullopt, work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    // SHOW/LINE wraps its line at 80 columns.
    EXPECT_NE(r.output.find(" 1/1 2187/2048 9/8 19683/16384 81/64 177147/131072 729/512 3/2 6561/4096 27/16"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find(" 59049/32768 243/128 2/1\n"), std::string::npos) << r.output;
    EXPECT_NE(r.errors.find("Invalid argument for operation\n"), std::string::npos) << r.errors;
    EXPECT_NE(r.output.find("No remaining part (x) was given, last comma part will be ignored\n"), std::string::npos);
    EXPECT_NE(r.output.find(" 269.2059 5/4 462.3627 "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(" 25/16 889.7353"), std::string::npos) << r.output;
    EXPECT_EQ(r.errors.find("Unexpected error"), std::string::npos) << r.errors;
}
