// SHOW SHIFTS, SHOW NEAREST, SHOW BEATS (plain, /PBP, /RELATIVE, /METRONOME, /SCALE, /MAPPING)
// and SHOW/TEST BEATS as typed into orvel-console: the values in their columns, the rows listed
// and counted, and the messages of refused interval sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"
#include "support/unit_cases.hpp"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;


using Unit_Cases::Case;
using Unit_Cases::Cell;

Console_Process::Result Run_Console(const std::string& script) {
    const Temporary_Directory work;
    fs::copy_file(ORVEL_TEST_DATA_DIR "/scales/just_major.orv", work.File("just_major.orv"));
    fs::copy_file(ORVEL_TEST_DATA_DIR "/mappings/white_keys.kbm", work.File("white_keys.kbm"));
    work.Write("thirds.orv", "! thirds.orv\n!\nTwo thirds\n 2\n!\n 5/4\n 6/5\n");
    work.Write("real.orv", "! real.orv\n!\nA third in cents\n 1\n!\n 400.0\n");
    return Console_Process::Run({}, "set onerror cont\n" + script, std::nullopt, work.Path().string());
}

void Check(const Case& c) { Unit_Cases::Check(c, Run_Console(c.script), false); }

const std::string Major = "load just_major\n";
const std::string Edo = "equaltemp 12\n";

}  // namespace

TEST(BeatsConsole, ShiftedPitches) {
    for (const Case& c : std::vector<Case>{
             // One shift pitch: eight decimals from column 20; rows 0 .. n, the period last.
             {Major + "show shifts 81/80\n",
              {{0, 1, "Pitches shifted by  81/80"}, {1, 1, "  0:  0.000: "}, {1, 20, " 21.50628960"},
               {-1, 1, "  7:  1200.000:     1221.50628960"}},
              "", 9},
             // Two shift pitches: five decimals, the second column 13 further.
             {Major + "show shifts 81/80 3/2\n", {{0, 33, " 3/2"}, {1, 20, " 21.50629"}, {1, 33, " 701.95500"}}, "", 9},
             // Present with no maximum difference: only the exact columns stay.
             {Major + "show/present shifts 81/80 9/8\n",
              {{1, 1, "  0:  0.000:                     203.91000"}, {2, 1, "  1:  203.910: "},
               {4, 1, "  3:  498.045:                   701.95500"}},
              "", 9, {"21.506", "225.416"}},
             // Reduced into the period.
             {Major + "show/reduced shifts 3/2\n", {{5, 20, " 203.91000173"}, {8, 20, " 701.95500087"}}, "", 9,
              {"1403.", "1586.", "1790.", "1901."}},
             // The nearest pitch of the scale in any period.
             {Major + "show nearest 7/4\n", {{0, 1, "Nearest pitches to  7/4"}, {1, 20, " 884.35871300"}, {2, 20, " 1200.00000000"}}, "", 9},
             {Major + "show/reduced nearest 7/4\n", {{2, 20, " 1200.00000000"}, {5, 20, " 498.04499913"}}, "", 9},
             // Without degree labels the size opens the row.
             {Major + "set index off\nshow shifts 81/80\n", {{1, 1, " 0.000: "}, {2, 1, " 203.910: "}, {2, 20, " 225.41629133"}}, "", 9},
             // Note names under each row when the attribute is the notation.
             {Major + "set attribute notation\nshow shifts 3/2\n", {{2, 1, "  C G"}, {4, 1, "  D A"}}, "", 17},
             // A rate of 0 is the plain listing.
             {Major + "show/beats shifts 0 3/2\n", {{0, 1, "Pitches shifted by  3/2"}, {1, 20, " 701.95500087"}}, "", 9,
              {"Base frequency"}},
             // Beating at 1 Hz: 2 x q - 3 x 1/1 = 1 / f0 on row 0.
             {Major + "show/beats shifts 1 3/2 5/4\n",
              {{0, 1, "Base frequency: 261.625565 Hertz"}, {1, 1, "Pitches beating at  3/2          5/4"}, {2, 20, " 704.15934"}},
              "", 10},
             {Major + "show/reduced/beats shifts 1 3/2\n", {{6, 20, " 205.37987"}}, "", 10},
         })
        Check(c);
}

TEST(BeatsConsole, ShiftErrors) {
    for (const Case& c : std::vector<Case>{
             {Major + "show/beats shifts 1 400.0\n", {}, "Invalid argument for operation", -1, {"Pitches beating at", "Base frequency"}},
             {Major + "show shifts 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n", {}, "Overflow in scale size"},
             {Major + "show/beats shifts fast 3/2\n", {}, "Illegal parameter"},
             {Major + "show shifts 3/2 x\n", {}, "Illegal parameter"},
         })
        Check(c);
}

TEST(BeatsConsole, BeatTable) {
    for (const Case& c : std::vector<Case>{
             // 4 x 2^(4/12) - 5 and 2 x 2^(7/12) - 3 times f0; the period row is listed but
             // not counted in the totals.
             {Edo + "show beats 5/4 3/2\n",
              {{0, 1, "Base frequency : 261.6256 Hertz"},
               {1, 1, "Beat frequencies of 5/4          3/2"},
               {2, 1, "  0:  0.000: "},
               {2, 20, " 10.38240"},
               {2, 33, "-0.88582"},
               {14, 1, " 12:  1200.000: "},
               {14, 20, " 20.76480"},
               {15, 1, "Total abs. beats  :"},
               {15, 20, " 174.60244"},
               {15, 33, " 14.89704"},
               {16, 1, "Average abs. beats:"},
               {16, 20, " 14.55020"},
               {16, 33, " 1.24142"},
               {17, 1, "Highest abs. beats:"},
               {17, 20, " 19.59936"},
               {17, 33, " 1.67221"}},
              "", 18},
             // One interval: eight decimals in a column of 15.
             {Edo + "show beats 5/4\n", {{2, 20, " 10.38240115"}, {-1, 20, " 19.59936350"}}, "", 18},
             // Percent of the lower note, the same on every degree of an equal scale.
             {Edo + "show/pbp beats 5/4 3/2\n",
              {{0, 1, "Percentual beat freq. of 5/4          3/2"}, {1, 25, " 3.9684%"}, {1, 38, "-0.3386%"}, {9, 25, " 3.9684%"}},
              "", 17, {"Base frequency"}},
             // Multiples of the base frequency, with the three ratio columns for two intervals.
             {Edo + "show/relative beats 3/2 5/4\n",
              {{0, 1, "Relative beat freq. of 3/2           5/4"}, {0, 52, "ratio"}, {0, 66, "ratio 2"}, {0, 80, "ratio 3"},
               {1, 23, "-0.003386"}, {1, 37, " 0.039684"}, {1, 51, "-0.085320"}, {1, 65, " 20.080922"}, {1, 79, "-1.713299"}},
              "", 17},
             // A pure second interval has no beat to divide by.
             {Edo + "show/relative beats 5/4 2/1\n", {{1, 51, "********"}, {1, 65, "-2.000000"}, {1, 79, "********"}}, "", 17},
             // Cycles per minute for one to five beats; no totals.
             {Edo + "show/metronome beats 3/2\n",
              {{0, 1, "Base frequency : 261.6256 Hertz"}, {2, 1, "Cycles per minute for 1 beat"}, {2, 35, " 2 beats"},
               {3, 22, " 53.149436    26.574718    17.716479    13.287359    10.629887"}},
              "", 16, {"Total"}},
             // A pure interval: one value alone.
             {Edo + "show/metronome beats 2/1\n", {{3, 1, "  0:  0.000:          0.000000"}}, "", 16, {"0.000000   "}},
             // Rows from degree -2, without totals; a positive first degree still starts at 0.
             {Edo + "set first -2\nshow beats 5/4 3/2\n", {{2, 1, " -2: -200.000: "}, {2, 20, " 9.24967"}, {-1, 1, " 12:  1200.000: "}},
              "", 17, {"Total abs. beats"}},
             {Edo + "set first 1\nshow beats 5/4 3/2\n", {{2, 1, "  0:  0.000: "}, {15, 1, "Total abs. beats  :"}}, "", 18},
             {Edo + "set index off\nshow beats 5/4\n", {{2, 1, " 0.000: "}, {2, 20, " 10.38240115"}, {14, 1, " 1200.000: "}}, "", 18},
             // The intervals from a scale file.
             {Edo + "show/scale beats thirds\n", {{1, 1, "Beat frequencies of 5/4          6/5"}, {2, 33, "-14.11847"}}, "", 18},
             {Edo + "set frequency 440\nshow beats 5/4 3/2\n", {{0, 1, "Base frequency : 440.0000 Hertz"}}, "", 18},
         })
        Check(c);
}

TEST(BeatsConsole, RefusedIntervalSets) {
    const std::string twenty = "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1 9/4 5/2 8/3 3/1 10/3 15/4 4/1 9/2 5/1 16/3 6/1 20/3";
    for (const Case& c : std::vector<Case>{
             {Edo + "show beats 5/4 400.0\n", {}, "Intervals are not all rational", -1, {"Beat frequencies"}},
             {Edo + "show/scale beats real\n", {}, "Scale has not all rational pitches", -1, {"Beat frequencies"}},
             {Edo + "show beats " + twenty + "\n", {}, "Too many intervals given", -1, {"Beat frequencies"}},
             {Edo + "show/mapping beats 400.0\n", {}, "Intervals are not all rational", -1, {"keyboard mapping"}},
             {Edo + "show/test beats " + twenty + "\n", {}, "Too many intervals given", -1, {"Equal beating"}},
             {Edo + "show/test beats 5/4 400.0\n", {}, "Intervals are not all rational", -1, {"Equal beating"}},
             {"clear 0\nshow beats 5/4\n", {}, "Scale is empty", -1, {"Beat frequencies"}},
             {Edo + "show/scale beats missing\n", {}, "Scale file not found: missing"},
         })
        Check(c);
}

TEST(BeatsConsole, BeatsOnMappedKeys) {
    for (const Case& c : std::vector<Case>{
             // The linear mapping: every key, degree 0 on key 60; the thirds of the top keys
             // land on degrees that no key plays.
             {Edo + "show/mapping beats 5/4 3/2\n",
              {{0, 1, "Base frequency from keyboard mapping : 261.6256 Hertz"}, {1, 1, "Beat frequencies of 5/4          3/2"},
               {2, 1, "-60:  0.C"}, {62, 1, "  0:  60.C"}, {62, 20, " 10.3824"}, {62, 33, "-0.8858"},
               {-1, 1, " 67:  127.G"}, {-1, 20, " --"}, {-1, 33, " --"}, {-7, 20, " 351.9927"}, {-7, 33, " --"}},
              "", 130},
             {Edo + "set index off\nshow/mapping beats 5/4\n", {{62, 1, " 60.C"}, {62, 20, " 10.3824"}}, "", 130},
             // A mapping of the white keys from 21 to 108 with A4 at 440 Hz: only mapped keys
             // are listed, the reference key sets the frequency of 1/1.
             {Major + "load/mapping white_keys\nshow/mapping beats 5/4\n",
              {{0, 1, "Base frequency from keyboard mapping : 264.0000 Hertz"}, {-1, 20, " --"}}, "", 2 + 52,
              {".C#", ".Eb"}},
         })
        Check(c);
}

TEST(BeatsConsole, EqualBeatingTests) {
    for (const Case& c : std::vector<Case>{
             // Thirds beat about 11.7 times as fast as fifths: nothing pairs.
             {Edo + "show/test beats 5/4 3/2\n",
              {{0, 1, "Base frequency : 261.6256 Hertz"}, {1, 1, "Equal beating tests of 5/4 3/2"}, {2, 1, "No tests found"}},
              "", 3},
             // Each major third against the minor third five degrees lower.
             {Edo + "show/test beats 5/4 6/5\n",
              {{2, 1, "-7 -3"}, {2, 23, " 6.9294 Hz."}, {2, 35, "=  -12 -9"}, {2, 61, "-7.0592 Hz."},
               {14, 1, " 5  9"}, {14, 23, " 13.8588 Hz."}, {14, 35, "=   0  3"}, {14, 61, "-14.1185 Hz."},
               {16, 1, " 7  11"}, {16, 23, " 15.5560 Hz."}, {16, 61, "-15.8475 Hz."}},
              "", 17, {"No tests found"}},
             // The entry whose lower degree lies in the first period comes first.
             {Edo + "show/test beats 6/5 8/5\n", {{-3, 1, " 0  3"}, {-3, 23, "-14.1185 Hz."}, {-3, 35, "=  -3  5"}, {-3, 61, "-13.8588 Hz."}},
              "", -1},
             // A fifth and a fourth that make the octave beat alike on shared notes: no test.
             {Edo + "show/test beats 3/2 4/3\n", {{2, 1, "No tests found"}}, "", 3},
             // Pure intervals never beat.
             {Major + "show/test beats 3/2 5/4 4/3\n", {{2, 1, "No tests found"}}, "", 3},
             {"clear 0\nshow/test beats 5/4 6/5\n", {{2, 1, "No tests found"}}, "", 3},
             // Four candidates (1, 2, 4 and 8 Hz) from the lower degrees -1 .. 2 of a one-note
             // scale: the table holds them all, and none pairs.
             {"set frequency 4\ninput/line\n2/1\nshow/test beats 2/3\n",
              {{0, 1, "Base frequency : 4.0000 Hertz"}, {2, 1, "No tests found"}}, "", 3},
             {Edo + "show/test/scale beats thirds\n", {{1, 1, "Equal beating tests of 5/4 6/5"}, {14, 1, " 5  9"}}, "", 17},
         })
        Check(c);
}
