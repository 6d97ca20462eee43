// Values that a user types are read whole or refused, met from outside: orvel-console fed a
// script, the expected scales worked out here.
//   - A number with a decimal comma or with characters after it is refused ("Illegal
//     parameter") and changes nothing, where its reader would have read a part of it.
//   - A quoted value is the text between its quotes: the same value, and the same answer, as
//     unquoted (its sign kept, a text of one character taken).
//   - A pitch line of a scale file that runs straight into a decimal comma is refused, the file
//     and the line named; after a pitch and a blank the rest of the line is a comment.
//   - ITERATE with an empty or blank command gives one answer, however many blanks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace values_read_whole {

using Lines = std::vector<std::string>;

struct Run_Result {
    Lines output;  // the lines of the output view
    Lines said;    // the messages, in order
};

Run_Result Run_Script(const std::string& script, const std::optional<std::string>& directory = std::nullopt) {
    const Console_Process::Result r = Console_Process::Run({}, "set onerror cont\nset name off\n" + script, std::nullopt, directory);
    EXPECT_EQ(r.status, 0) << r.errors;
    return {Console_Process::Lines_Of(r.output), Console_Process::Said(r.errors)};
}

// The scales that "show/line scale" wrote, in order.
Lines Shown_Scales(const Lines& output) {
    Lines scales;
    for (const std::string& line : output)
        if (line.rfind(" 1/1", 0) == 0) scales.push_back(line);
    return scales;
}

// The line of an equal division of the octave in N steps as show/line writes it (four decimals).
std::string Equal_Line(int n) {
    std::string line = " 1/1";
    char cents[32];
    for (int k = 1; k < n; ++k) {
        std::snprintf(cents, sizeof cents, " %.4f", 1200.0 * k / n);
        line += cents;
    }
    return line + " 2/1";
}

const std::string Just = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";
const std::string Just_Line = " 1/1 " + Just;

TEST(ValuesReadWhole, NumbersThatReadOnlyInPartAreRefusedAndChangeNothing) {
    const std::vector<std::string> commands = {"equaltemp 2,5",       "equaltemp 12,0",      "equaltemp 12abc",
                                               "equaltemp 1.5e",      "equaltemp \"12,0\"",  "quantize/pitch 100,5",
                                               "quantize/pitch 100.5x", "stretch 3/2,5",     "multiply 1,5",
                                               "set frequency 440,5 0"};
    std::string script;
    for (const std::string& command : commands) script += "clear\nappend/line \"" + Just + "\"\n" + command + "\nshow/line scale\n";
    const Run_Result r = Run_Script(script);
    EXPECT_EQ(Shown_Scales(r.output), Lines(commands.size(), Just_Line));
    EXPECT_EQ(r.said, Lines(commands.size(), "Illegal parameter"));
}

TEST(ValuesReadWhole, TheSameNumbersWrittenWholeAreTaken) {
    // A division with a point is a real number of steps: 2.5 steps of 1200/2.5 cents, up to the
    // third.
    const Run_Result r = Run_Script("equaltemp 2.5\nshow/line scale\nequaltemp 5\nshow/line scale\n"
                                    "clear\nappend/line \"" + Just + "\"\nquantize/pitch 100.5\nshow/line scale\n");
    const double just[] = {9.0 / 8, 5.0 / 4, 4.0 / 3, 3.0 / 2, 5.0 / 3, 15.0 / 8, 2.0};
    std::string quantized = " 1/1";
    char cents[32];
    for (double ratio : just) {
        std::snprintf(cents, sizeof cents, " %.4f", 100.5 * std::round(1200.0 * std::log2(ratio) / 100.5));
        quantized += cents;
    }
    std::string real_steps = " 1/1";
    for (int k = 1; k <= 3; ++k) {
        std::snprintf(cents, sizeof cents, " %.4f", k * 1200.0 / 2.5);
        real_steps += cents;
    }
    EXPECT_EQ(Shown_Scales(r.output), (Lines{real_steps, Equal_Line(5), quantized}));
    EXPECT_TRUE(r.said.empty()) << r.said.front();
}

// Each command typed with its value unquoted and quoted: the same scales and the same answers.
TEST(ValuesReadWhole, AQuotedValueIsTheValueUnquoted) {
    const std::vector<std::pair<std::string, std::string>> forms = {
        {"equaltemp ", "-7"}, {"equaltemp ", "7"},   {"stretch ", "-2"},       {"stretch ", "5"},
        {"stretch ", "3/2"},  {"multiply ", "1.5"},  {"equaltemp 12 ", "3/1"}, {"copy 0 ", "5"},
    };
    std::string script;
    for (const auto& [command, value] : forms)
        for (const std::string& typed : {value, "\"" + value + "\""}) {
            script += "clear\nappend/line \"" + Just + "\"\n" + command + typed + "\nshow/line scale\nshow/line scale 5\necho done\n";
        }
    const Run_Result r = Run_Script(script);
    // The output of each line, unquoted and quoted in turn.
    std::vector<Lines> runs(1);
    for (const std::string& line : r.output) {
        if (line == "done") {
            runs.emplace_back();
            continue;
        }
        if (line.rfind(" 1/1", 0) == 0) runs.back().push_back(line);
    }
    ASSERT_GE(runs.size(), 2 * forms.size());
    for (size_t i = 0; i < forms.size(); ++i)
        EXPECT_EQ(runs[2 * i + 1], runs[2 * i]) << forms[i].first << forms[i].second;
    // The values themselves (memory 5 empty after each): -7 refused, 7 seven equal steps, a copy
    // into memory 5.
    EXPECT_EQ(runs[0], (Lines{Just_Line, " 1/1"}));
    EXPECT_EQ(runs[2], (Lines{Equal_Line(7), " 1/1"}));
    EXPECT_EQ(runs[14], (Lines{Just_Line, Just_Line}));
    // -7 and -2 refused, each both ways; the others taken both ways.
    EXPECT_EQ(r.said, Lines(4, "Illegal parameter"));
}

TEST(ValuesReadWhole, AScaleFileWhosePitchRunsIntoADecimalCommaIsRefusedWithItsLine) {
    Temporary_Directory dir;
    dir.Write("comma.orv", "! comma.orv\n!\nDecimal commas\n 2\n!\n 701,955\n 1200,0\n");
    dir.Write("spaced.orv", "! spaced.orv\n!\nComments after a blank\n 3\n!\n 701.955 fifth\n 3 / 2\n 2/1 ! octave\n");
    const Run_Result r = Run_Script("append/line \"" + Just + "\"\nload comma\nshow/line scale\nload spaced\nshow/line scale\n",
                                    dir.Path().string());
    EXPECT_EQ(Shown_Scales(r.output), (Lines{Just_Line, " 1/1 701.9550 3/2 2/1"}));
    EXPECT_EQ(r.said, Lines{"Error in file format of comma, line 6"});
}

TEST(ValuesReadWhole, IterateWithAnEmptyOrBlankCommandGivesOneAnswer) {
    Temporary_Directory dir;
    dir.Write("s.orv", Console_Process::Scale_File_Text("s.orv", Just));
    const Run_Result r = Run_Script("iterate \"\" *.orv\niterate \" \" *.orv\niterate \"  \" *.orv\n", dir.Path().string());
    EXPECT_EQ(r.said, Lines(3, "Wrong command syntax"));
}

}  // namespace values_read_whole
