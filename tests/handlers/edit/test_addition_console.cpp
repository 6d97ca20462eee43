// APPEND, INSERT and INPUT run by orvel-console: each case starts from a scale of its own, runs
// one command (with the answers to its questions on the lines after it) and shows the scale; a
// success is then undone and the scale shown again. A failure writes its one line to the
// status line (standard error) and leaves the scale as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/scale_cases.hpp"

namespace {

using Scale_Cases::Case;
using Scale_Cases::Shown_Scales;

Console_Process::Result Run_Cases(const std::vector<Case>& cases, const std::vector<std::string>& prompts = {}) {
    return Scale_Cases::Run(cases, prompts);
}

}  // namespace

TEST(AdditionConsole, Append) {
    static_cast<void>(Run_Cases({
        {"5/4 4/3", "append/interval 9/8", " 1/1 5/4 4/3 3/2", ""},
        {"", "append/interval 9/8", " 1/1 9/8", ""},
        {"4/3", "append/line/interval \"9/8 9/8\"", " 1/1 4/3 3/2 27/16", ""},
        {"4/3", "append/line \"9/8 9/8\"", " 1/1 4/3 9/8 9/8", ""},
        {"2/1", "append/line 4:5:6", " 1/1 2/1 5/4 3/2", ""},
        // Quotes around a list that begins with a size in cents, or with a decimal factor.
        {"2/1", "append/line \"700.0 1/1\"", " 1/1 2/1 700.0000 1/1", ""},
        {"2/1", "append/line/factor \"1.5 2\"", " 1/1 2/1 3/2 2/1", ""},
        {"2/1", "append/line/factor 4:5:6", " 1/1 2/1 4/1 5/1 6/1", ""},
        {"2/1", "append/line/factor 1.25", " 1/1 2/1 5/4", ""},
        {"2/1", "append/line/frequency 264", " 1/1 2/1 1/1", ""},
        {"9/8 5/4 2/1", "append/scale 0", " 1/1 9/8 5/4 2/1 9/4 5/2 4/1", ""},
        {"", "append/givenbeats 0 3/2 1", " 1/1 704.1395", ""},
        {"2/1", "append/givenbeats 0 700.0 0", " 1/1 2/1 700.0000", ""},
        {"9/8 5/4 4/3 700.0000 2/1", "replace/givenbeats 4 3/2 0", " 1/1 9/8 5/4 4/3 3/2 2/1", ""},
        {"9/8 5/4 4/3 700.0000 2/1", "replace/beatsgiven 4 4/3 0", " 1/1 9/8 5/4 4/3 3/2 2/1", ""},
        {"2/1", "append/line/notation \"E G\"", " 1/1 2/1 400.0000 700.0000", ""},
        {"2/1", "append/givenbeats 0 700.0 2", " 1/1 2/1", "Invalid argument for operation"},
        {"2/1", "append/line/notation \"E X G\"", " 1/1 2/1", "Note name was not found"},
        {"2/1", "append/notation X", " 1/1 2/1", "Note name was not found"},
        {"2/1", "append/notation G e12", " 1/1 2/1 700.0000", ""},
        {"2/1", "append/frequency -5", " 1/1 2/1", "Illegal parameter"},
        // 0 Hz has no pitch, nor a beat rate that brings the new tone down to 0 Hz: at 264 Hz
        // a fifth beating -792 times a second has 1.5 - 792 / (2 x 264) = 0 as its ratio.
        {"2/1", "append/frequency 0", " 1/1 2/1", "Illegal parameter"},
        {"2/1", "append/line/frequency \"528 0\"", " 1/1 2/1", "Illegal parameter"},
        {"2/1", "append/givenbeats 0 3/2 -792", " 1/1 2/1", "Illegal parameter"},
        {"2/1", "append/expression 3/2 min 3/2", " 1/1 2/1", "Illegal parameter"},
        {"2/1", "append 3/2 99", " 1/1 2/1", "Scale does not exist"},
    }));
}

TEST(AdditionConsole, Insert) {
    static_cast<void>(Run_Cases({
        {"10/9 9/8 6/5 2/1", "insert/interval 3 5/4", " 1/1 10/9 9/8 6/5 3/2 2/1", ""},
        {"9/8 5/4 3/2 2/1", "insert/inv_interval 3 5/4", " 1/1 9/8 5/4 6/5 3/2 2/1", ""},
        {"9/8 4/3 2/1", "insert/nearest 5/4", " 1/1 9/8 5/4 4/3 2/1", ""},
        {"9/8 4/3 3/2 2/1", "insert/nearest 5/4 3/2", " 1/1 9/8 4/3 5/4 3/2 2/1", ""},
        {"5/4 3/2 15/8 9/4", "insert/largest 16/15", " 1/1 16/15 5/4 3/2 8/5 15/8 9/4", ""},
        {"9/8 5/4 2/1", "insert/split 9/8", " 1/1 9/8 5/4 45/32 2/1", ""},
        {"9/8 5/4 2/1", "insert/mediant 1/1", " 1/1 10/9 9/8 7/6 5/4 7/5 2/1", ""},
        {"100.0000 250.0000 1200.0000", "insert/mediant 1/1", " 1/1 100.0000 250.0000 1200.0000", ""},
        {"9/8 5/4 3/2 2/1", "insert/ranking 4", " 1/1 9/8 5/4 3/2 2/1", ""},
        {"5/4 3/2 2/1", "insert/rate_equal 2 3/2 6/5", " 1/1 6/5 5/4 3/2 2/1", ""},
        {"6/5 3/2 2/1", "replace/rate_equal 2 3/2 5/4", " 1/1 5/4 3/2 2/1", ""},
        {"9/8 5/4 3/2 2/1", "insert/ranking 0", " 1/1 9/8 5/4 3/2 2/1", "Invalid argument for operation"},
        {"", "insert/largest 9/8", " 1/1", "Scale is empty"},
        {"2/1", "insert/frequency 1 -330", " 1/1 2/1", "Illegal parameter"},
        {"2/1", "insert 4 3/2", " 1/1 2/1", "Illegal position"},
    }));
}

TEST(AdditionConsole, Input) {
    const Console_Process::Result r = Run_Cases(
        {
            {"3/2", "input\n3\n9/8\n5/4\n2/1", " 1/1 9/8 5/4 2/1", ""},
            {"3/2", "input/interval\n3\n9/8\n10/9\n16/15", " 1/1 9/8 5/4 4/3", ""},
            {"3/2", "input/factor\n2\n4\n5\n6", " 1/1 5/4 3/2", ""},
            {"3/2", "input/interval/factor\n2\n4\n5\n6", " 1/1 5/4 15/8", ""},
            {"3/2", "input\n2\nx\n9/8\n2/1", " 1/1 9/8 2/1", ""},  // "Illegal pitch value", asked again
            {"3/2", "input/line 9/8\n5/4 2/1", " 1/1 5/4 2/1", "Not a scale number, enter pitches on next line"},
            {"3/2", "input/line\n", " 1/1 3/2", "Cancelled"},
            {"3/2", "input\n3\n9/8\nq", " 1/1 3/2", "Cancelled"},
        },
        {"Enter "});
    // The refused pitch is said in the output view, on a line of its own.
    EXPECT_NE(r.output.find("\nIllegal pitch value\n"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\nGive pitches\n"), std::string::npos) << r.output;
}

TEST(AdditionConsole, CancelledInputKeepsTheUndoHistory) {
    const Console_Process::Result r = Console_Process::Run(
        {}, "set name off\nequaltemp 12\nclear\ninput\n3\nq\nshow/line scale\nundo\nshow/line scale\n", std::nullopt,
        std::nullopt);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> seen = Shown_Scales(r.output);
    ASSERT_EQ(seen.size(), 2u) << r.output;
    EXPECT_EQ(seen[0], " 1/1");
    EXPECT_EQ(seen[1].substr(0, 22), " 1/1 100.0000 200.0000") << seen[1];
    EXPECT_NE(r.errors.find("Cancelled\n"), std::string::npos) << r.errors;
}
