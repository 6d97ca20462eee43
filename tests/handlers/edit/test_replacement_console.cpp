// REPLACE, REVERSE, ADD, AVERAGE and ASSUME run by orvel-console: each case starts from a scale
// of its own, runs one command and shows the scale; a success is undone and the scale shown
// again, a failure must leave the scale as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/scale_cases.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Scale_Cases::Case;

// The scale memories that the cases combine with, set up before the first case; memory 9 and
// those above 9 stay empty.
const std::string Memories =
    "clear\nappend/line 9/8 5/4 3/2 2/1\ncopy 0 1\n"
    "clear\nappend/line 5/4 3/2 2/1\ncopy 0 2\n"
    "clear\nappend/line 5/4 3/2\ncopy 0 3\n"
    "clear\nappend/line 10/9\ncopy 0 4\n"
    "clear\nappend/line 5/4\ncopy 0 5\n"
    "clear\nappend/line 2/1\ncopy 0 6\n"
    "clear\nappend/line 386.3137\ncopy 0 7\n"
    "clear\nappend/line 9/8 2/1\ncopy 0 8\n";

const std::string Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";
const std::string Pythagorean_Major = "9/8 81/64 4/3 3/2 27/16 243/128 2/1";
const std::string Five = "9/8 5/4 4/3 3/2 2/1";
const std::string Six = "9/8 5/4 4/3 3/2 5/3 2/1";

}  // namespace

TEST(ReplacementConsole, SingleDegrees) {
    Scale_Cases::Run({
        {Just_Major, "replace 0 9/8", " 1/1 1/1 10/9 32/27 4/3 40/27 5/3 16/9", ""},
        {Just_Major, "replace n 3/1", " 1/1 9/8 5/4 4/3 3/2 5/3 15/8 3/1", ""},
        {Just_Major, "replace/interval 3 9/8", " 1/1 9/8 5/4 45/32 3/2 5/3 15/8 2/1", ""},
        {Five, "replace/interval 0 9/8", " 1/1 " + Five, "Illegal position"},
        {Five, "replace 9 9/8", " 1/1 " + Five, "Illegal position"},
        {Five, "replace -1 9/8", " 1/1 " + Five, "Illegal position"},
        {Five, "replace 2 x", " 1/1 " + Five, "Illegal parameter"},
        // 330 Hz over the base of 264 Hz: the real 5/4.
        {"9/8 5/4 2/1", "replace/frequency 2 330", " 1/1 9/8 386.3137 2/1", ""},
        {"9/8 5/4 2/1", "replace/frequency 2 -330", " 1/1 9/8 5/4 2/1", "Illegal position"},
        {"9/8 5/4 2/1", "replace/frequency 4 330", " 1/1 9/8 5/4 2/1", "Illegal position"},
        {Six, "replace/repeat 2 9/8", " 1/1 9/8 9/8 4/3 81/64 5/3 729/512", ""},
        {Six, "replace/repeat 4 9/8", " 1/1 9/8 5/4 4/3 9/8 5/3 2/1", ""},
        {Six, "replace/repeat 0 9/8", " 1/1 " + Six, "Illegal position"},
        {Six, "replace/repeat 7 9/8", " 1/1 " + Six, "Illegal position"},
        {Six, "replace/nearest 6/5 5/4", " 1/1 9/8 6/5 4/3 3/2 5/3 2/1", ""},
        // Without a second pitch the degree nearest the new pitch itself (4/3 to 7/5) is replaced.
        {Six, "replace/nearest 7/5", " 1/1 9/8 5/4 7/5 3/2 5/3 2/1", ""},
        {"", "replace/nearest 7/5", " 1/1", "Scale is empty"},
    });
}

TEST(ReplacementConsole, StepsOfOneSize) {
    Scale_Cases::Run({
        // Every largest step of the Pythagorean major scale is 9/8 already.
        {Pythagorean_Major, "replace/largest 9/8", " 1/1 " + Pythagorean_Major, ""},
        // Both limmas, the last one the step to the period.
        {Pythagorean_Major, "replace/smallest 16/15", " 1/1 9/8 81/64 27/20 243/160 2187/1280 19683/10240 6561/3200",
         ""},
        {Just_Major, "replace/largest 8/7", " 1/1 8/7 80/63 256/189 2048/1323 20480/11907 163840/83349 524288/250047", ""},
        // Every major whole tone becomes minor; the minor ones and the semitones stay.
        {Just_Major, "replace/equal 9/8 10/9",
         " 1/1 10/9 100/81 320/243 3200/2187 32000/19683 320000/177147 1024000/531441", ""},
        // Two pairs across the parameters: 9/8 by 10/9, 16/15 by 25/24.
        {Just_Major, "replace/equal \"9/8 10/9 16/15\" 25/24",
         " 1/1 10/9 100/81 625/486 3125/2187 31250/19683 312500/177147 1953125/1062882", ""},
        {Just_Major, "replace/equal \"9/8 10/9\" \"\"",
         " 1/1 10/9 100/81 320/243 3200/2187 32000/19683 320000/177147 1024000/531441", ""},
        {Just_Major, "replace/equal 7/6 8/7", " 1/1 " + Just_Major, ""},
        {Just_Major, "replace/equal \"(9/8\" 10/9", " 1/1 " + Just_Major, "Illegal parameter"},
        {Just_Major, "replace/equal \"9/8 10/9 x\" 9/8", " 1/1 " + Just_Major, "Illegal parameter"},
        // More than eight pairs.
        {Just_Major, "replace/equal \"9/8 10/9 9/8 10/9 9/8 10/9 9/8 10/9 9/8 10/9 9/8 10/9 9/8 10/9 9/8 10/9\" 9/8",
         " 1/1 " + Just_Major, "Illegal parameter"},
        {"", "replace/largest 9/8", " 1/1", "Scale is empty"},
        {"", "replace/smallest 9/8", " 1/1", "Scale is empty"},
        {"", "replace/equal 9/8 10/9", " 1/1", "Scale is empty"},
    });
}

TEST(ReplacementConsole, ModelsAndNoteNames) {
    Scale_Cases::Run(
        {
            {"200.0000 400.0000 700.0000 1200.0000", "replace/model 1", " 1/1 9/8 5/4 3/2 2/1", ""},
            // Only the degree nearest each model pitch moves: 5/4 and 3/2 of memory 3.
            {"100.0000 400.0000 700.0000 1100.0000", "replace/model 3", " 1/1 100.0000 5/4 3/2 1100.0000", ""},
            {"200.0000 1200.0000", "replace/model 99", " 1/1 200.0000 1200.0000", "Scale does not exist"},
            {"200.0000 1200.0000", "replace/model nosuch", " 1/1 200.0000 1200.0000", "Scale file not found: nosuch"},
            // 250 cents lies between two names of twelve equal steps; the octave becomes 2/1.
            {"100.0000 250.0000 400.0000 700.0000 1200.0000", "replace/notation e12 e12",
             " 1/1 100.0000 250.0000 400.0000 700.0000 2/1", "Number of pitches changed: 4", true},
            {"100.0000 250.0000 400.0000 700.0000 1200.0000", "replace/notation e12 e19",
             " 1/1 126.3158 250.0000 378.9474 694.7368 2/1", "Number of pitches changed: 4", true},
            {"250.0000 1150.0000", "replace/notation e12 e12", " 1/1 250.0000 1150.0000", "Number of pitches changed: 0",
             true},
            {"100.0000 1200.0000", "replace/notation e12 nosuch", " 1/1 100.0000 1200.0000",
             "Notation system does not exist"},
            {"100.0000 1200.0000", "replace/notation nosuch e12", " 1/1 100.0000 1200.0000",
             "Notation system does not exist"},
            // Named as fifths up and octaves down, rebuilt from a fifth of 700 cents.
            {"9/8 5/4 3/2 2/1", "replace/lt_gens 700.0", " 1/1 200.0000 400.0000 700.0000 2/1",
             "Number of pitches changed: 4", true},
            {"9/8 5/4 3/2 2/1", "replace/lt_gens x", " 1/1 9/8 5/4 3/2 2/1", "Illegal parameter"},
        },
        {}, Memories);
}

TEST(ReplacementConsole, Reverse) {
    Scale_Cases::Run({
        {"9/8 5/4 3/2 2/1", "reverse 0", " 1/1 3/4 5/8 9/16 1/2", ""},
        {"9/8 5/4 3/2 2/1", "reverse 99", " 1/1 9/8 5/4 3/2 2/1", "Scale does not exist"},
        {"9/8 5/4 3/2 2/1", "reverse x", " 1/1 9/8 5/4 3/2 2/1", "Scale does not exist"},
    });
}

// REVERSE and ASSUME on a memory other than the current scale: that memory changes, the current
// scale does not; REVERSE twice gives the memory back as it was.
TEST(ReplacementConsole, MemoryTargets) {
    const Console_Process::Result r = Console_Process::Run(
        {},
        "set name off\nappend/line 9/8 5/4 3/2 2/1\ncopy 0 2\nclear\nappend/line 4/3\n"
        "reverse 2\nshow/line scale 2\nreverse 2\nshow/line scale 2\n"
        "clear\nappend/line 5/4 3/2\ncopy 0 3\nclear\nappend/line 1088.2687 315.6413\ncopy 0 4\nclear\n"
        "append/line 4/3\nassume/combination 3 4\nshow/line scale 4\nshow/line scale\n",
        std::nullopt, std::nullopt);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(Scale_Cases::Shown_Scales(r.output),
              (std::vector<std::string>{" 1/1 3/4 5/8 9/16 1/2", " 1/1 9/8 5/4 3/2 2/1", " 1/1 15/8 6/5", " 1/1 4/3"}))
        << r.output;
}

TEST(ReplacementConsole, Add) {
    Scale_Cases::Run(
        {
            {"9/8", "add 4", " 1/1 5/4", ""},
            {"3/2", "add/add 5", " 1/1 11/4", ""},
            {"1/1", "add/meansquare 6", " 1/1 5/2", ""},
            {"3/2", "add/mediant 5", " 1/1 4/3", ""},
            {"3/2", "add/golden 5", " 1/1 534.6221", ""},
            {"2/1", "add/power 5", " 1/1 25/16", ""},
            // Memory 8 (9/8 2/1) continues as 9/4 4/1.
            {"9/8 5/4 4/3 2/1", "add 8", " 1/1 81/64 5/2 3/1 8/1", ""},
            // A cents pitch in either scale: nothing changes.
            {"3/2", "add/mediant 7", " 1/1 3/2", "Scale has not all rational pitches"},
            {"701.9550", "add/golden 5", " 1/1 701.9550", "Scale has not all rational pitches"},
            {"9/8 2/1", "add/summation 0", " 1/1 17/8 3/1 25/8 27/8", ""},
            {"9/8 2/1", "add/summation 9", " 1/1 9/8 2/1", "Scale is empty"},
            {"9/8", "add 99", " 1/1 9/8", "Scale does not exist"},
            {"9/8", "add nosuch", " 1/1 9/8", "Scale file not found: nosuch"},
        },
        {}, Memories);
}

TEST(ReplacementConsole, Average) {
    Scale_Cases::Run({
        // Each degree its own mean: exact pitches come back exact, whatever the mean.
        {Just_Major, "average \"\"", " 1/1 " + Just_Major, ""},
        {"9/8 5/4 2/1", "average/harmonic \"\"", " 1/1 9/8 5/4 2/1", ""},
        {"9/8 5/4 2/1", "average/arithmetic \"\"", " 1/1 9/8 5/4 2/1", ""},
        {"9/8 5/4 2/1", "average/subc_harmonic \"\"", " 1/1 9/8 5/4 2/1", ""},
        {"9/8 5/4 2/1", "average/rms \"\"", " 1/1 9/8 5/4 2/1", ""},
        // The list left out is the empty list: nothing is asked, and the scale stays.
        {Just_Major, "average", " 1/1 " + Just_Major, ""},
        {"9/8 5/4 2/1", "average/harmonic", " 1/1 9/8 5/4 2/1", ""},
        {"9/8 5/4 2/1", "average/rms  ", " 1/1 9/8 5/4 2/1", ""},
        // Means of neighbours (17/16, 19/16, 13/8) re-based on the first; the period stays.
        {"9/8 5/4 2/1", "average/arithmetic 1", " 1/1 19/17 26/17 2/1", ""},
        {"9/8 5/4 2/1", "average/rms 1", " 1/1 191.9621 777.4946 2/1", ""},
        {"3/2", "average 1", " 1/1 3/2", ""},
        {"9/8 5/4 2/1", "average \"1 x\"", " 1/1 9/8 5/4 2/1", "Illegal parameter"},
    });
}

TEST(ReplacementConsole, Assume) {
    Scale_Cases::Run(
        {
            {"701.9550 1200.0000 2400.0000 7/4", "assume 1", " 1/1 3/2 2/1 4/1 7/4", ""},
            // Octaves need no reference: memory 9 is empty.
            {"1200.0000 2400.0000", "assume 9", " 1/1 2/1 4/1", ""},
            {"1088.2687 315.6413", "assume 2", " 1/1 1088.2687 315.6413", ""},
            // 15/8 = 5/4 x 3/2; 6/5 = 3/2 / 5/4.
            {"1088.2687 315.6413", "assume/combination 2", " 1/1 15/8 6/5", ""},
            {"315.6413", "assume/combination 3", " 1/1 6/5", ""},
            {"7/4 701.9550", "assume/combination 1", " 1/1 7/4 3/2", ""},
            {"315.6413", "assume nosuch", " 1/1 315.6413", "Scale file not found: nosuch"},
            {"315.6413", "assume 1 99", " 1/1 315.6413", "Scale does not exist"},
        },
        {}, Memories);
}

// The other scale of ADD and the reference of ASSUME as scale files in the working directory.
TEST(ReplacementConsole, ScaleFiles) {
    const Temporary_Directory work;
    work.Write("thirds.orv", "! thirds.orv\nTwo just thirds\n 2\n!\n 6/5\n 5/4\n");
    const Console_Process::Result r = Scale_Cases::Run(
        {
            {"9/8 4/3", "add thirds", " 1/1 27/20 5/3", ""},
            {"386.3137", "assume thirds", " 1/1 5/4", ""},
        },
        {}, {}, work.Path().string());
    // ADD shows the file's description.
    EXPECT_NE(r.output.find("\nTwo just thirds\n"), std::string::npos) << r.output;
}
