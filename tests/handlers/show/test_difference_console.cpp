// SHOW DIFFERENCE (plain, /INTERVAL, /FREQUENCY, /FREQUENCY/LARGEST, /NEAREST, /LARGEST) and
// SHOW TRANSPOSE (plain, /SORTED, /DIFFERENCE) as typed into orvel-console: the rows and
// summaries of the reports, the degrees a limit keeps, the columns of the transposition lines
// and the messages of refused parameters.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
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

std::string Scale_File(const std::string& name, const std::string& description, const Lines& pitches) {
    std::string text = "! " + name + ".orv\n!\n" + description + "\n " + std::to_string(pitches.size()) + "\n!\n";
    for (const std::string& p : pitches) text += " " + p + "\n";
    return text;
}

Console_Process::Result Run_Console(const std::string& script) {
    const Temporary_Directory home;
    const Temporary_Directory work;
    fs::copy_file(ORVEL_TEST_DATA_DIR "/modes/heptatonic.par", home.File("modenam.par"));
    fs::copy_file(ORVEL_TEST_DATA_DIR "/scales/just_major.orv", work.File("just_major.orv"));
    fs::copy_file(ORVEL_TEST_DATA_DIR "/scales/just_twelve.orv", work.File("just_twelve.orv"));
    work.Write("edo_major.orv", Scale_File("edo_major", "Major of twelve equal steps",
                                           {"200.0", "400.0", "500.0", "700.0", "900.0", "1100.0", "2/1"}));
    work.Write("empty.orv", "! empty.orv\n!\nNo notes\n 0\n!\n");
    work.Write("one.orv", Scale_File("one", "One fifth", {"3/2"}));
    // Twelve equal steps with a thirteenth note: no mode of it is the scale again.
    work.Write("thirteen.orv", Scale_File("thirteen", "Twelve steps and a quarter tone",
                                          {"50.0", "100.0", "200.0", "300.0", "400.0", "500.0", "600.0", "700.0",
                                           "800.0", "900.0", "1000.0", "1100.0", "2/1"}));
    work.Write("ten.orv", Scale_File("ten", "Ten notes", {"100.0", "200.0", "300.0", "400.0", "500.0", "700.0",
                                                           "800.0", "900.0", "1000.0", "2/1"}));
    // Degree 1 of the two lies either side of the unison by the same size: its sizes add up to 0.
    work.Write("below.orv", Scale_File("below", "A fifth below", {"2/3", "2/1"}));
    work.Write("above.orv", Scale_File("above", "A fifth above", {"3/2", "2/1"}));
    work.Write("close.orv", Scale_File("close", "Two notes near the unison", {"10.0", "20.0", "2/1"}));
    return Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
}

void Check(const Case& c) { Unit_Cases::Check(c, Run_Console(c.script), true); }

// Memory 1: the major scale of twelve equal steps; memory 2: the twelve equal steps; current:
// the just major scale.
const std::string Memories = "load edo_major\ncopy 0 1\nequaltemp 12\ncopy 0 2\nload just_major\n";
const std::string Same = "load just_major\ncopy 0 1\n";

}  // namespace

TEST(DifferenceConsole, DegreeByDegree) {
    for (const Case& c : std::vector<Case>{
             // The seven quotients and the whole summary.
             {Memories + "show difference 1\n",
              {{0, 1, "  1:          3.9100 cents      3.910002"},
               {4, 1, "  5:        -15.6413 cents    -15.641287"},
               {6, 1, "  7:          1/1               0.000000"},
               {7, 1, "Total absolute difference  :  48.87886 cents"},
               {8, 1, "Average absolute difference:  6.98269 cents"},
               {9, 1, "Root mean square difference:  9.20031 cents"},
               {10, 1, "Highest absolute difference:  15.64129 cents"},
               {11, 1, "Minkowski order 3 distance :  20.06603 cents"},
               {12, 1, "Canberra distance          :  0.044566"},
               {13, 1, "Number of notes different in order : 6"},
               {14, 1, "Number of notes different any order: 6"}},
              "", 15, {"Numbers of notes"}},
             // Equal scales: unisons and zeros.
             {Same + "show difference 1\n",
              {{0, 1, "  1:          1/1               0.000000"},
               {7, 1, "Total absolute difference  :  0.00000 cents"},
               {10, 1, "Highest absolute difference:  0.00000 cents"},
               {12, 1, "Canberra distance          :  0.000000"},
               {13, 1, "Number of notes different in order : 0"},
               {14, 1, "Number of notes different any order: 0"}},
              "", 15},
             // Twelve notes against seven: the current scale goes on into its next period, the
             // counts head the summary, degree 12 is the other scale's period.
             {Memories + "show difference 2\n",
              {{7, 1, "  8:        603.9100 cents"},
               {11, 1, " 12:          5/3             884.358713 major 6th"},
               {12, 1, "Numbers of notes: 7 and 12"},
               {13, 1, "Total absolute difference  :"},
               {-2, 1, "Number of notes different in order : 12"},
               {-1, 1, "Number of notes different any order: 11"}},
              "", 21},
             // A limit of 10 cents keeps degrees 1, 3, 4 and 7; the averages divide by four; the
             // distances still take every degree.
             {Memories + "show difference 1 10.0\n",
              {{0, 1, "  1:"},
               {1, 1, "  3:"},
               {2, 1, "  4:"},
               {3, 1, "  7:"},
               {4, 1, "Total absolute difference  :  7.82000 cents"},
               {5, 1, "Average absolute difference:  1.95500 cents"},
               {8, 1, "Minkowski order 3 distance :  20.06603 cents"},
               {10, 1, "Number of notes different in order : 3"}},
              "", 12},
             // The unison limit keeps all.
             {Memories + "show difference 1 1/1\n", {{7, 1, "Total absolute difference  :  48.87886 cents"}}, "", 15},
             // A limit below the unison keeps none: no rows and no summary.
             {Memories + "show difference 1 1/2\n", {}, "", 0},
             // An empty current scale: the reciprocals of the other scale, no summary.
             {"load edo_major\ncopy 0 1\nclear\nshow difference 1\n",
              {{0, 1, "  1:       -200.0000 cents"}, {6, 1, "  7:          1/2"}}, "", 7},
             // A pair of sizes adding up to 0 is left out of the Canberra distance.
             {"load below\nshow difference above\n",
              {{1, 1, "  1:          4/9"},
               {3, 1, "Total absolute difference  :  1403.91000 cents"},
               {7, 1, "Minkowski order 3 distance :  1403.91000 cents"},
               {8, 1, "Canberra distance          :  0.000000"}},
              "", 11},
             // A file as the other scale: its description line first.
             {"load just_major\nshow difference edo_major\n",
              {{0, 1, "Major of twelve equal steps"}, {8, 1, "Total absolute difference  :  48.87886 cents"}}, "", 16},
         })
        Check(c);
}

TEST(DifferenceConsole, Intervals) {
    for (const Case& c : std::vector<Case>{
             // INT_STEPS (-1): each step down to the previous degree.
             {Memories + "show/interval difference 1\n",
              {{0, 1, "  1:          3.9100 cents"},
               {1, 1, "  2:        -17.5963 cents"},
               {2, 1, "  3:         11.7313 cents"},
               {7, 1, "Total absolute difference  :  70.38515 cents"},
               {8, 1, "Average absolute difference:  10.05502 cents"},
               {10, 1, "Highest absolute difference:  17.59629 cents"}},
              "", 11},
             {Memories + "set int_steps 2\nshow/interval difference 1\n", {{0, 1, "  1:         -5.8650 cents"}}, "", -1},
             // An explicit count wins over INT_STEPS.
             {Memories + "show/interval difference 1 1\n", {{0, 1, "  1:        -17.5963 cents"}}, "", 11},
             // No steps: every interval 1/1, and no summary.
             {Memories + "show/interval difference 1 0\n", {{0, 1, "  1:          1/1"}, {6, 1, "  7:          1/1"}}, "", 7},
             // Equal scales: the listing alone.
             {Same + "show/interval difference 1\n", {}, "", 7, {"Total"}},
         })
        Check(c);
}

TEST(DifferenceConsole, Frequencies) {
    for (const Case& c : std::vector<Case>{
             {Same + "show/frequency difference 1\n",
              {{0, 1, "  1:   0.00000 Hertz,  0.0000 cycles/min.,  0.0000 %"},
               {7, 1, "Total absolute difference  : 0.00000 Hertz"},
               {10, 1, "Highest absolute difference: 0.00000 Hertz"}},
              "", 11},
             // The just major against its twelve-step form at the standard base frequency.
             {Memories + "show/frequency difference 1\n",
              {{0, 1, "  1:   0.66399 Hertz,  39.8396 cycles/min.,  0.2256 %"},
               {1, 1, "  2:  -2.59560 Hertz, -155.7360 cycles/min., -0.7937 %"},
               {6, 1, "  7:   0.00000 Hertz"}},
              "", 11, {"Numbers of notes"}},
             // A limit of 2 Hertz keeps degrees 1, 3, 4 and 7.
             {Memories + "show/frequency difference 1 2\n", {{0, 1, "  1:"}, {1, 1, "  3:"}, {3, 1, "  7:"}}, "", 8},
             // Only the largest row, no summary; the limit does not count.
             {Memories + "show/frequency/largest difference 1\n", {{0, 1, "  5:  -3.95739 Hertz"}}, "", 1},
             {Memories + "show/frequency/largest difference 1 2\n", {{0, 1, "  5:"}}, "", 1},
             // Two rows of the same largest difference both stand.
             {Same + "show/frequency/largest difference 1\n", {{0, 1, "  1:"}, {6, 1, "  7:"}}, "", 7},
             // An empty other scale counts 1/1 on every degree: the summary stays.
             {"load just_major\nshow/frequency difference empty\n",
              {{1, 1, "  1:   32.70320 Hertz"}, {-1, 1, "Highest absolute difference: 261.62557 Hertz"}}, "", 12},
         })
        Check(c);
}

TEST(DifferenceConsole, NearestDegrees) {
    for (const Case& c : std::vector<Case>{
             {Memories + "show/nearest difference 2\n",
              {{0, 1, "  1:   2:          3.910002 cents   3.910001731   0.6640 Hertz, 39.8396 cycles/min."},
               {1, 1, "  2:   4:        -13.686286 cents  -13.686286135"},
               {6, 1, "  7:  12:          1/1              0   0.0000 Hertz"},
               {7, 1, "Mode: 2 2 1 2 2 2 1   Major, Ionian"},
               {8, 1, "Total absolute difference  :  48.87886 cents"},
               {11, 1, "Highest absolute difference:  15.64129 cents"},
               {12, 1, "Number of notes different: 6"}},
              "", 13},
             // A limit leaves out rows but not their steps.
             {Memories + "show/nearest difference 2 5.0\n",
              {{0, 1, "  1:   2:"}, {3, 1, "  7:  12:"}, {4, 1, "Mode: 2 2 1 2 2 2 1"}, {-1, 1, "Number of notes different: 3"}},
              "", 10},
             // Two degrees nearest to the same degree: a step of 0; no catalogued name.
             {"equaltemp 12\ncopy 0 2\nload close\nshow/nearest difference 2\n",
              {{0, 1, "  1:   1:"}, {1, 1, "  2:   1:"}, {3, 1, "Mode: 1 0 11  "}}, "", -1, {"Major"}},
             // Only the farthest degree, no mode line and no summary.
             {Memories + "show/largest difference 2\n", {{0, 1, "  5:   9:        -15.641287 cents"}}, "", 1},
             // An empty other scale is refused; an empty current scale prints nothing.
             {Memories + "show/nearest difference empty\n", {{0, 1, "No notes"}}, "Other scale is empty", 1},
             {"equaltemp 12\ncopy 0 2\nclear\nshow/nearest difference 2\n", {}, "", 0},
         })
        Check(c);
}

TEST(DifferenceConsole, FileSetsAndRefusals) {
    // One report per matching file, each after the file's name and description.
    const Console_Process::Result r = Run_Console("load just_major\nshow difference edo*.orv\nshow difference just_m*.orv 10.0\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.output.find("edo_major.orv\nMajor of twelve equal steps\n|\n  1:          3.9100 cents"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("Total absolute difference  :  48.87886 cents"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("just_major.orv\nJust major scale\n|\n  1:          1/1"), std::string::npos) << r.output;

    for (const Case& c : std::vector<Case>{
             {"load just_major\nshow difference nosuch\n", {}, "Scale file not found: nosuch", -1},
             {"load just_major\nshow difference 1 fifth\n", {{0, 1, "Just major scale"}}, "Illegal parameter", 1},
             {"load just_major\nshow/interval difference 1 x\n", {{0, 1, "Just major scale"}}, "Illegal parameter", 1},
             // A negative limit in Hertz is refused before anything is written.
             {"load just_major\nshow/frequency difference 1 -1\n", {{0, 1, "Just major scale"}}, "Illegal parameter", 1},
             {"load just_major\nshow/frequency difference edo_major -2\n", {{0, 1, "Just major scale"}}, "Illegal parameter", 1},
         })
        Check(c);
}

TEST(TransposeConsole, Lines) {
    const std::string header = "Key: Counts diff-same: Max deviation:  Average deviations:         Autocorrelation:";
    for (const Case& c : std::vector<Case>{
             // Every mode of twelve equal steps is the scale again.
             {"equaltemp 12\nshow transpose\n",
              {{0, 1, header},
               {1, 1, "  1:  0-12"},
               {1, 68, "1.0"},
               {11, 1, " 11:  0-12"},
               {12, 1, "Total different in order : 0 = 0.00 %"},
               {13, 1, "Total different any order: 0 = 0.00 %"}},
              "", 14},
             {"equaltemp 6\nshow transpose\n", {{1, 1, "  1:  0-6"}, {5, 1, "  5:  0-6"}}, "", 8, {"cents"}},
             // The just major scale: the counts, the deviations and the autocorrelation.
             {"load just_major\nshow transpose\n",
              {{0, 1, header},
               {1, 1, "  1:  4-3, 4-3, 92.178716461 cents  56.842503029  32.481430302 cen 0.975354518"},
               {4, 1, "  4:  2-5, 2-5, 92.178716461 cents  56.842503029  16.240715151 cen 1.005857561"},
               {-2, 1, "Total different in order : 21 = 58.33 %"},
               {-1, 1, "Total different any order: 21 = 58.33 %"}},
              "", 9},
             // Fewest differing degrees first, ties by key.
             {"load just_major\nshow/sorted transpose\n",
              {{1, 1, "  3:  2-5"}, {2, 1, "  4:  2-5"}, {3, 1, "  1:  4-3"}, {4, 1, "  2:  4-3"}, {5, 1, "  5:  4-3"}, {6, 1, "  6:  5-2"}},
              "", 9},
             // Smallest sum of deviations first, ties by key (keys 3 and 4 have equal sums).
             {"load just_major\nshow/difference transpose\n",
              {{1, 1, "  3:"}, {2, 1, "  4:"}, {3, 1, "  1:"}, {4, 1, "  5:"}, {5, 1, "  2:"}, {6, 1, "  6:"}}, "", 9},
             // With the attribute NOTATION each line ends with the key's note name.
             {"load just_major\nset attribute notation\nshow transpose\n",
              {{1, 79, "  D"}, {3, 79, "  F"}, {6, 79, "  B"}}, "", 9},
             {"equaltemp 12\nset attribute notation\nshow transpose\n", {{1, 68, "1.0  Db"}, {7, 68, "1.0  G"}}, "", 14},
             // Thirteen notes: the second pair from column 13, the deviations from column 20.
             {"show transpose thirteen\n", {{2, 6, " 11-2,  "}, {2, 13, " 11-2,  "}, {2, 20, " 50 cents  50 "}}, "", -1},
             // Ten notes: the second pair from column 11, the deviations from column 16.
             {"show transpose ten\n", {{2, 6, " 2-8,"}, {2, 11, " 2-8, "}, {2, 16, " 100 cents  100  20 cents"}, {3, 11, " 2-8, "}}, "", -1},
             // One note or none: nothing beyond a file's description.
             {"show transpose one\n", {{0, 1, "One fifth"}}, "", 1},
             {"show transpose\n", {}, "", 0},
             {"show transpose nosuch\n", {}, "Scale file not found: nosuch", -1},
         })
        Check(c);
}
