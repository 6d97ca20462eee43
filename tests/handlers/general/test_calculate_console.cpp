// CALCULATE, the assignments, ECHO, SPAWN and TIP run by orvel-console: the lines of a pitch's
// display, what pitch memory 0 keeps, the targets an assignment reaches and what UNDO brings
// back, ECHO's placeholders, programs started without a shell, and the tips of a small file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

struct Run_Result {
    Lines output;  // the lines after the banner, separator lines "|" included
    Lines errors;  // the one-line messages, without the console's greeting
    std::vector<Lines> sections;
};

// Runs Script in the work directory with Home as ORVEL_HOME; without it the program finds its
// shipped data files (calcval.par) as it does when run from the build tree.
Run_Result Run_Script(const std::string& script, const Temporary_Directory& work,
                      const std::optional<std::string>& home = std::nullopt) {
    const Console_Process::Result r = Console_Process::Run({}, "set onerror cont\n" + script, home, work.Path().string());
    Run_Result result;
    result.output = Console_Process::Lines_Of(r.output);
    if (!result.output.empty()) result.output.erase(result.output.begin());
    for (const std::string& line : Console_Process::Lines_Of(r.errors))
        if (line != "Type any command below here") result.errors.push_back(line);
    result.sections = Console_Process::Sections(r.output);
    return result;
}

Run_Result Run_Script(const std::string& script) {
    const Temporary_Directory work;
    return Run_Script(script, work);
}

bool Contains(const Lines& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

}  // namespace

// ---- CALCULATE -----------------------------------------------------------------------------------

TEST(CalculateConsole, AFifthInTheLongForm) {
    const Run_Result r = Run_Script("calculate 3/2\n");
    ASSERT_EQ(r.sections.size(), 1u) << ::testing::PrintToString(r.output);
    const Lines& s = r.sections[0];
    ASSERT_GE(s.size(), 9u);
    EXPECT_EQ(s[0], "3/2 = 2^-1.3 = 1.50000000000");
    EXPECT_EQ(s[1], "size is  701.95500086539 cents,  176.073713 savarts/eptamerides, or");
    EXPECT_EQ(s[2].substr(s[2].find("schismas")), "schismas");
    EXPECT_EQ(s[3], " 32.639521 syntonic commas ( 816/25 )");
    EXPECT_EQ(s[4], " 29.921342 Pythagorean commas ( 748/25 )");
    // The units of the shipped calcval.par follow in file order, cents first.
    EXPECT_EQ(s[5], " 701.955001 cents");
    EXPECT_EQ(s[s.size() - 2], " 0.5849625007 octaves, 1.7095112914 / octave");
    EXPECT_EQ(s.back(), "perfect fifth");
    EXPECT_TRUE(r.errors.empty()) << ::testing::PrintToString(r.errors);
}

TEST(CalculateConsole, OctavesLineShowsTheFractionOfAnOctave) {
    const Run_Result r = Run_Script("calculate 2/1\ncalculate 1/1\n");
    ASSERT_EQ(r.sections.size(), 2u);
    const Lines& octave = r.sections[0];
    ASSERT_GE(octave.size(), 3u);
    EXPECT_EQ(octave[0], "2/1 = 2 = 2.00000000000");
    EXPECT_EQ(octave[octave.size() - 2], " 1.0000000000 = 1 octaves, 1.0000000000 / octave");
    EXPECT_EQ(octave.back(), "octave");
    // The unison has no octaves line.
    for (const std::string& line : r.sections[1]) EXPECT_EQ(line.find("octaves,"), std::string::npos) << line;
}

// 1/1 added 130 times: 519 characters.
std::string Sum_Of_Unisons() {
    std::string sum = "1/1";
    for (int i = 1; i < 130; ++i) sum += "+1/1";
    return sum;
}
const std::string Long_Sum = Sum_Of_Unisons();

TEST(CalculateConsole, MemoryZeroKeepsTheResult) {
    struct Case {
        std::string script;
        Lines lines;  // the output lines of the script, from the first separator on
        Lines errors;
    };
    const std::vector<Case> cases = {
        // %image writes the ratio with its leading blank.
        {"calculate/nooutput 3/2\necho \"x%image($0)\"\n", {"x 3/2"}, {}},
        {"calculate/nooutput 3/2\necho \"x %image($0)\"\n", {"x  3/2"}, {}},
        {"calculate/nooutput 5/4\ncalculate 3/2 +\necho \"x%image($0)\"\n", {"x 5/4"}, {"Syntax error in expression"}},
        {"calculate/nooutput 5/4\ncalculate (3/2\necho \"x%image($0)\"\n", {"x 5/4"}, {"Syntax error in expression"}},
        {"set calc_output none\ncalculate 7/4\necho \"%image($0)\"\n", {" 7/4"}, {}},
        {"calculate/factor/nooutput 1.25\necho \"%image($0)\"\n", {" 5/4"}, {}},
        // An expression over 480 characters is a failed computation.
        {"calculate/nooutput 5/4\ncalculate " + Long_Sum + "\necho \"x%image($0)\"\n", {"x 5/4"}, {"Expression overflow"}},
        // A difference of equal pitches leaves only the difference frequency.
        {"calculate 3/2 min 3/2\n", {"|", "difference frequency is 0.0000000 Hertz, 0.000000 cycles/min."}, {}},
    };
    for (const Case& c : cases) {
        const Run_Result r = Run_Script(c.script);
        Lines lines;
        for (const std::string& line : r.output)
            if (line != "|" || c.lines.front() == "|") lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.script;
        EXPECT_EQ(r.errors, c.errors) << c.script;
    }
}

TEST(CalculateConsole, AllFormAddsTheAttributesOfThePitch) {
    const Run_Result r = Run_Script("set calc_output all\ncalculate 3/2\n");
    ASSERT_EQ(r.sections.size(), 2u);
    EXPECT_EQ(r.sections[0].back(), "perfect fifth");
    EXPECT_TRUE(Contains(r.sections[1], "CENTS:          701.9550")) << ::testing::PrintToString(r.sections[1]);
    EXPECT_TRUE(Contains(r.sections[1], "DENOMINATOR:    2"));
}

TEST(CalculateConsole, ShortFormEndsWithTheSizeLine) {
    const Run_Result r = Run_Script("set calc_output short\ncalculate 5/4\n");
    ASSERT_EQ(r.sections.size(), 1u);
    EXPECT_EQ(r.sections[0], (Lines{"5/4 = 2^-2.5 = 1.25000000000",
                                    "size is  386.31371386483 cents,  96.900357 savarts/eptamerides"}));
}

// ---- Assignments ---------------------------------------------------------------------------------

TEST(CalculateConsole, AssignmentsReachMemoriesAndDegrees) {
    struct Case {
        std::string setup;       // command lines before the assignment
        std::string assignment;  // the line tested
        std::string show;        // a line that shows what changed
        Lines lines;             // what it shows
        Lines errors;
    };
    const std::string five = "append/line \"9/8 6/5 4/3 3/2 2/1\"\n";
    const std::string show = "echo \"%listfactor(0)\"";
    const std::vector<Case> cases = {
        {"$0 := 5/4\n", "$$ := 3/2", "echo \"%image($0)\"", {" 3/2"}, {}},
        {"", "$0 := 5/4*2", "echo \"%image($0)\"", {" 25/16"}, {}},
        {"", "$3 := 7/4", "echo \"%image($3)%image($0)\"", {" 7/4%image($0)"}, {}},
        {five, "%3 := 5/4", show, {" 1.12500000 1.20000000 1.25000000 1.50000000 2.00000000"}, {}},
        {five, "%6 := 2/1", show, {" 1.12500000 1.20000000 1.33333333 1.50000000 2.00000000 2.00000000"}, {}},
        {five, "%n := 3/1", show, {" 1.12500000 1.20000000 1.33333333 1.50000000 3.00000000"}, {}},
        {five, "%7 := 2/1", show, {" 1.12500000 1.20000000 1.33333333 1.50000000 2.00000000"}, {"Illegal position"}},
        {"append/line \"9/8 5/4 4/3\"\n", "%%2 := 9/8", "echo \"%image(%2)\"", {" 81/64"}, {}},
        {five, "%2%99 := 7/6", show, {" 1.12500000 1.20000000 1.33333333 1.50000000 2.00000000"}, {"Illegal position"}},
        {five, "%2%x := 7/6", show, {" 1.12500000 1.20000000 1.33333333 1.50000000 2.00000000"}, {"Illegal position"}},
        {"", "x := 5/4", "echo \"%image($0)\"", {" 3/2"}, {"Illegal parameter"}},
        {"", "$ := 5/4", "echo \"%image($0)\"", {" 3/2"}, {"Illegal parameter"}},
        {"$1 := 5/4\n", "$11 := 3/2", "echo \"%image($1) %image($10)\"", {" 5/4  1/1"}, {"Pitch memory does not exist"}},
        {"", "$2 := 3/2 +", "echo \"%image($2)\"", {" 1/1"}, {"Syntax error in expression"}},
        {"", "$2 := " + Long_Sum, "echo \"%image($2)\"", {" 1/1"}, {"Expression overflow"}},
        // The difference of equal pitches is 0: a memory keeps it, as CALCULATE does, but no
        // degree can be 0 (no size; re-based on it, degree 0 would leave no scale to list).
        {"", "$2 := 3/2 min 3/2", "echo \"%image($2)\"", {" 0/1"}, {}},
        {five, "%2 := 3/2 min 3/2", show, {" 1.12500000 1.20000000 1.33333333 1.50000000 2.00000000"}, {"Illegal parameter"}},
        {five, "%0 := 5/4 min 5/4", show, {" 1.12500000 1.20000000 1.33333333 1.50000000 2.00000000"}, {"Illegal parameter"}},
        {five, "%%6 := 3/2 min 3/2", show, {" 1.12500000 1.20000000 1.33333333 1.50000000 2.00000000"}, {"Illegal parameter"}},
    };
    for (const Case& c : cases) {
        const Run_Result r = Run_Script(c.setup + c.assignment + "\n" + c.show + "\n");
        Lines lines;
        for (const std::string& line : r.output)
            if (line != "|") lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.assignment;
        EXPECT_EQ(r.errors, c.errors) << c.assignment;
    }
}

TEST(CalculateConsole, AssigningToAnotherSlotSavesTheCurrentScaleForUndo) {
    // The current scale was changed by INPUT (saving 5/4 3/2 2/1); the assignment saves the
    // current scale again, so UNDO brings back 6/5 3/2 2/1 and leaves slot 1 as assigned.
    const Run_Result r = Run_Script(
        "append/line \"5/4 3/2 2/1\"\ncopy 0 1\nclear\nappend/line \"6/5 3/2 2/1\"\n%2%1 := 7/6\necho \"%listfactor(1)\"\nundo\n"
        "echo \"%listfactor(0)\"\necho \"%listfactor(1)\"\n");
    Lines lines;
    for (const std::string& line : r.output)
        if (line != "|") lines.push_back(line);
    EXPECT_EQ(lines, (Lines{" 1.25000000 1.16666667 2.00000000", " 1.20000000 1.50000000 2.00000000",
                            " 1.25000000 1.16666667 2.00000000"}));
    EXPECT_TRUE(r.errors.empty()) << ::testing::PrintToString(r.errors);
}

// ---- ECHO ----------------------------------------------------------------------------------------

TEST(CalculateConsole, EchoPlaceholders) {
    struct Case {
        std::string line;
        Lines lines;  // the output lines (an ECHO unit has no separator line)
    };
    const std::vector<Case> cases = {
        {"echo \"\"", {""}},
        {"echo \"notes %n(0)\"", {"notes  12"}},
        {"echo \"notes %N(0) and %n-1(0), %n+2(0)\"", {"notes  12 and  11,  14"}},
        {"echo \"[%n(0)] [%n(1)]\"", {"[ 12] [ 0]"}},
        {"echo \"%n(99) %n(0 %n(x) %desc(x) %n\"", {"%n(99) %n(0 %n(x) %desc(x) %n"}},
        {"echo \"a  b\tc %i %cents(3/2 * 2)\"", {"a  b\tc %i  1403.910002"}},
        {"echo \"%desc(5)\"", {}},
        {"echo \"%n(0)%n(0)\"", {" 12%n(0)"}},
        {"echo \"file %orv(.kbm)\"", {"file .kbm"}},
    };
    for (const Case& c : cases) {
        const Run_Result r = Run_Script("equaltemp 12\n" + c.line + "\n");
        EXPECT_EQ(r.output, c.lines) << c.line;
        EXPECT_TRUE(r.errors.empty()) << c.line << ::testing::PrintToString(r.errors);
    }
}

TEST(CalculateConsole, EchoGivesAttributeValues) {
    const Run_Result r = Run_Script(
        "append/line \"9/8 5/4 4/3 3/2 5/3 15/8 2/1\"\nset attribute multiple\necho \"[%attrib(4)]\"\n"
        "set attribute denominator\necho \"[%attrib(4)] [%attrib(%i)] [%attrib(x)]\"\n"
        "echo \"[%attrib(3/2,cents)]\"\n");
    // MULTIPLE: 3/2 times 24, the common multiple of the denominators.
    EXPECT_EQ(r.output, (Lines{"[ 36]", "[ 2] [ 1] [%attrib(x)]", "[  701.955001]"}));
    EXPECT_TRUE(r.errors.empty()) << ::testing::PrintToString(r.errors);
}

TEST(CalculateConsole, EchoGivesTheIterationCounter) {
    const Run_Result r = Run_Script("iterate/repeat \"echo step %i()\" 3\n");
    Lines lines;
    for (const std::string& line : r.output)
        if (line != "|") lines.push_back(line);
    EXPECT_EQ(lines, (Lines{"step 1", "step 2", "step 3"}));
}

// ---- SPAWN ---------------------------------------------------------------------------------------

// Names that begin with "-" given to the shipped command files: TiMidity++'s files end its options
// with "--", so that the MIDI file "-out.mid" is rendered into "-out.wav" (the real timidity), and
// a player that takes its file's name for an option, prints its usage and ends at once (the
// shape of a player that does) is reported with its status, where it went unsaid.
TEST(SpawnConsole, NamesThatBeginWithADashReachThePlayerAsNames) {
    const Temporary_Directory work;
    std::filesystem::copy_file(ORVEL_TEST_DATA_DIR "/midi/two_tracks.mid", work.File("-out.mid"));
    const Run_Result rendered = Run_Script("@timidity.cmd -out.mid\n", work);
    EXPECT_EQ(rendered.errors, Lines{});
    EXPECT_GT(std::filesystem::exists(work.File("-out.wav")) ? std::filesystem::file_size(work.File("-out.wav")) : 0, 44u);

    const Temporary_Directory home;
    const std::string player = work.Write("player", "#!/bin/sh\ncase \"$1\" in -*) echo usage: player FILE; exit 1;; esac\n"
                                                    "echo \"$1\" >> played.txt\n");
    std::filesystem::permissions(player, std::filesystem::perms::owner_all);
    std::filesystem::copy_file(ORVEL_SOURCE_DIR "/data/play.cmd", home.File("play.cmd"));
    std::string play = Console_Process::Read_All(home.File("play.cmd"));
    play.replace(play.find("spawn/detached tembrix"), std::string("spawn/detached tembrix").size(), "spawn/detached \"" + player + "\"");
    std::ofstream(home.File("play.cmd"), std::ios::binary | std::ios::trunc) << play;
    const Run_Result played = Run_Script("@play -h.mid\n@play song.mid\n", work, home.Path().string());
    EXPECT_EQ(played.errors, Lines{"Command could not be executed: " + player + " ended with status 1"});
    for (int i = 0; i < 100 && !std::filesystem::exists(work.File("played.txt")); ++i) usleep(20000);
    EXPECT_EQ(Console_Process::Read_All(work.File("played.txt")), "song.mid\n");
}

TEST(CalculateConsole, SpawnRunsProgramsWithoutAShell) {
    const Temporary_Directory work;
    // A program whose path holds a blank, quoted alone.
    std::filesystem::create_directory(work.File("my tools"));
    const std::string tool = work.Write("my tools/mark", "#!/bin/sh\necho marked > marked.txt\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    const Run_Result r = Run_Script(
        "spawn \"echo hi > out.txt\"\nspawn \"" + tool + "\"\nspawn \"echo a;b >plain.txt\"\n"
        "spawn nosuchprogram\nspawn/quiet nosuchprogram\nspawn false\nspawn/quiet false\n"
        "spawn/detached \"touch detached.txt\"\nspawn/detached nosuchprogram\n"
        // A started program that ends at once with a failure is reported with its status; one
        // that goes on, or ends well, is not.
        "spawn/detached false\nspawn/detached true\nspawn/detached \"sleep 1\"\n",
        work);
    EXPECT_EQ(work.Read("out.txt"), "hi\n");
    EXPECT_EQ(work.Read("plain.txt"), "a;b\n") << "the \";\" is an argument";
    EXPECT_EQ(work.Read("marked.txt"), "marked\n");
    // A program that is nowhere is named as missing; one that ran and failed, with its status.
    EXPECT_EQ(r.errors, (Lines{"Command could not be executed: nosuchprogram was not found",
                               "Command could not be executed: false ended with status 1",
                               "Command could not be executed: nosuchprogram was not found",
                               "Command could not be executed: false ended with status 1"}));
    for (int i = 0; i < 100 && !std::filesystem::exists(work.File("detached.txt")); ++i) usleep(20000);
    EXPECT_TRUE(std::filesystem::exists(work.File("detached.txt")));
}

TEST(CalculateConsole, AFileNameHandedToACommandFilesSpawnLineIsOneArgumentWhateverItHolds) {
    // A command file of the kind of play.cmd: the name, typed bare or quoted as the windows pass
    // it, must reach the program whole and never open a file after its ">" for output.
    const Temporary_Directory work;
    work.Write("play.cmd", "spawn touch 'p1'\n");
    work.Write("b.mid", "keep");
    const Run_Result r = Run_Script("@play.cmd a>b.mid\n@play.cmd \"c>b.mid\"\n@play.cmd \"my d>b.mid\"\n", work);
    EXPECT_EQ(r.errors, Lines{});
    EXPECT_EQ(work.Read("b.mid"), "keep");
    for (const char* made : {"a>b.mid", "c>b.mid", "my d>b.mid"}) EXPECT_TRUE(std::filesystem::exists(work.File(made))) << made;
    EXPECT_FALSE(std::filesystem::exists(work.File("b.mid\""))) << "no stray file";
}

TEST(CalculateConsole, EveryParameterOfACommandFilesSpawnLineIsOneArgumentWhateverItHolds) {
    // A parameter's double quotes only group its characters: "a\" is the value a\, and the
    // program gets it as one argument, as it gets the output file's name.
    const Temporary_Directory work;
    work.Write("two.cmd", "spawn \"/bin/echo\" 'p1' 'p2' > 'p3'\n");
    struct Case {
        std::string parameters, file, output;
    };
    for (const Case& c : {
             Case{"\"a\\\" \"b\" x>c.log", "x>c.log", "a\\ b\n"},
             Case{"\\ \"\\\\\" plain.log", "plain.log", "\\ \\\\\n"},
             Case{"\"a b\" c\\d \"my out.log\"", "my out.log", "a b c\\d\n"},
             Case{"\"\" -n e.log", "e.log", " -n\n"},
         }) {
        const Run_Result r = Run_Script("@two.cmd " + c.parameters + "\n", work);
        EXPECT_EQ(r.errors, Lines{}) << c.parameters;
        EXPECT_EQ(work.Read(c.file), c.output) << c.parameters;
    }
    for (const auto& entry : std::filesystem::directory_iterator(work.Path()))
        EXPECT_EQ(entry.path().filename().string().find('"'), std::string::npos) << "a stray file " << entry.path();
}

// ---- TIP -----------------------------------------------------------------------------------------

TEST(CalculateConsole, TipsOfASmallFile) {
    const Temporary_Directory home;
    home.Write("tips.par", "! three tips\n3\nFirst tip.\n~\nSecond tip,\non two lines.\n~\nThird tip.\n~\n");
    struct Case {
        std::string line;
        Lines lines;
        Lines errors;
    };
    const std::vector<Case> cases = {
        {"tip 1", {"|", "First tip."}, {}},
        {"tip 4", {"|", "First tip."}, {}},
        {"tip 2", {"|", "Second tip,", "on two lines."}, {}},
        {"tip 9", {"|", "Third tip."}, {}},
        {"tip 0", {}, {"Illegal parameter"}},
        {"tip x", {}, {"Illegal parameter"}},
    };
    for (const Case& c : cases) {
        const Temporary_Directory work;
        const Run_Result r = Run_Script(c.line + "\n", work, home.Path().string());
        EXPECT_EQ(r.output, c.lines) << c.line;
        EXPECT_EQ(r.errors, c.errors) << c.line;
    }
}

TEST(CalculateConsole, TipsWithoutANumberPreferTipsNotShownYet) {
    // Two tips, the first shown: every draw finds the second unless ten draws in a row hit the
    // first (one chance in 1024). One tip, shown: the draws end and show it again.
    const Temporary_Directory two, one, work;
    two.Write("tips.par", "2\nFirst tip.\n~\nSecond tip.\n~\n");
    one.Write("tips.par", "1\nOnly tip.\n~\n");
    const Run_Result r = Run_Script("tip 1\ntip\ntip\n", work, two.Path().string());
    ASSERT_EQ(r.sections.size(), 3u);
    EXPECT_EQ(r.sections[0], Lines{"First tip."});
    EXPECT_EQ(r.sections[1], Lines{"Second tip."});
    // Both shown: the last of the ten draws is shown, whichever it is.
    EXPECT_TRUE(r.sections[2] == Lines{"First tip."} || r.sections[2] == Lines{"Second tip."});
    EXPECT_EQ(Run_Script("tip 1\ntip\n", work, one.Path().string()).sections,
              (std::vector<Lines>{{"Only tip."}, {"Only tip."}}));
}

TEST(CalculateConsole, TheShippedTipsHoldEachWindowsTopicAtItsNumber) {
    const Temporary_Directory home, work;
    std::filesystem::copy_file(ORVEL_SOURCE_DIR "/data/tips.par", home.File("tips.par"));
    const std::vector<std::pair<int, std::string>> topics = {
        {155, "Analyse:Lattice"}, {156, "editattr.par"}, {159, "Tools:Microtuning"}, {160, "cromatico"},
        {164, "View:Staff"},      {166, "Tools:Solve equal"}, {169, "Tone Circle"}, {175, "Horogram"},
        {177, "Analyse:Triad"},   {178, "MIDI_Try_Pitch_1"},  {180, "Chord_Digits"}, {181, "chord player"},
    };
    std::string script;
    for (const auto& [number, topic] : topics) script += "tip " + std::to_string(number) + "\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    const std::vector<std::string> shown = Console_Process::Joined_Sections(r.output);
    ASSERT_EQ(shown.size(), topics.size()) << r.output << r.errors;
    for (std::size_t i = 0; i < topics.size(); ++i)
        EXPECT_NE(shown[i].find(topics[i].second), std::string::npos) << topics[i].first << ": " << shown[i];
}

TEST(CalculateConsole, MissingAndDamagedTipsFiles) {
    const Temporary_Directory empty_home, damaged_home, work;
    damaged_home.Write("tips.par", "2\nFirst tip.\n~\nSecond tip without its end\n");
    EXPECT_EQ(Run_Script("tip\ntip 1\n", work, empty_home.Path().string()).errors,
              (Lines{"tips.par was not found", "tips.par was not found"}));
    EXPECT_EQ(Run_Script("tip 1\n", work, damaged_home.Path().string()).errors,
              (Lines{"Error in file format of " + damaged_home.File("tips.par")}));
}
