// The scale-editing commands (DELETE, DIFFERENCE, INTERSECT, MERGE, CPS/DUDON, SELECT and
// QUANTIZE/MODEL) run by orvel-console on small scale files: each case sets up the scales, lists
// the one the command works on, runs the command (with its answers), and lists the scale after it
// and after UNDO. A refused command shows its one-line message and leaves the scale as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/scale_change_cases.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

const std::vector<std::pair<std::string, std::string>> Fixtures = {
    {"j", "9/8 5/4 4/3 3/2 5/3 15/8 2/1"},
    {"triad", "5/4 3/2 2/1"},
    {"third", "5/4 2/1"},
    {"fifth", "3/2 2/1"},
    {"harmonic", "9/8 5/4 11/8 3/2 13/8 7/4 15/8 2/1"},
    {"nine", "9/5 2/1"},
    {"cents", "5/4 700.0 2/1"},
    {"steps", "100.0 300.0 600.0 1000.0 1500.0"},
    {"near", "701.9 701.955 2/1"},
    {"mid", "442.1793565 2/1"},
    {"uneven", "100.0 200.0 700.0 1200.0"},
    {"empty", ""},
};

struct Run_Result {
    std::string before, after, undone;  // the listings of the scale worked on
    Lines errors;                        // the messages of the command
    std::string output;                  // everything the console wrote
};

// Setup: a fixture name loaded as the current scale, or command lines. Show: the listing command
// of the scale the command changes. Ini: the lines of orvel.ini.
Run_Result Run_Case(const std::string& setup, const std::string& command, const std::string& show = "show/line scale",
                    const std::string& ini = {}) {
    const Temporary_Directory home, work;
    for (const auto& [name, degrees] : Fixtures) work.Write(name + ".orv", Console_Process::Scale_File_Text(name, degrees));
    // Three keys on degrees 0, 2 and 4 of a seven-note scale; and the white keys, black ones unmapped.
    work.Write("triad.kbm", "! triad.kbm\n3\n0\n127\n60\n69\n440.0\n7\n0\n2\n4\n");
    work.Write("white.kbm", "! white.kbm\n12\n0\n127\n60\n69\n440.0\n7\n0\nx\n1\nx\n2\n3\nx\n4\nx\n5\nx\n6\n");
    if (!ini.empty()) home.Write("orvel.ini", ini);
    const bool is_file = setup.find(' ') == std::string::npos;
    const std::string script = "set onerror cont\n" + (is_file ? "load/nooutput " + setup : setup) + "\n" + show + "\n" +
                               command + "\n" + show + "\nundo\n" + show + "\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    Run_Result result;
    result.output = r.output + r.errors;
    // The listings, without the sections of a dialogue.
    std::vector<std::string> sections;
    for (const std::string& section : Console_Process::Joined_Sections(r.output))
        if (section.rfind("1/1", 0) == 0) sections.push_back(section);
    if (sections.size() >= 3) {
        result.before = sections[sections.size() - 3];
        result.after = sections[sections.size() - 2];
        result.undone = sections[sections.size() - 1];
    }
    for (const std::string& line : Console_Process::Lines_Of(r.errors))
        if (line != "Type any command below here" && line != "Nothing to undo" && line.rfind("Enter degree:", 0) != 0)
            result.errors.push_back(line);
    return result;
}

using Scale_Change_Cases::Case;

// Undone: whether UNDO brings the scale back (it does for the current scale, not for a memory).
void Check(const std::vector<Case>& cases, const std::string& show = "show/line scale", bool undone = true) {
    for (const Case& c : cases) {
        const Run_Result r = Run_Case(c.setup, c.command, show);
        Scale_Change_Cases::Check_Run(c, r, undone);
    }
}

const std::string J = "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1";

// The lines of Output that begin with Prefix.
Lines Lines_Beginning(const std::string& output, const std::string& prefix) {
    Lines found;
    for (const std::string& line : Console_Process::Lines_Of(output))
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

}  // namespace

TEST(EditingConsole, DeletingDegreesByNumber) {
    const std::string illegal = "Illegal position, use REMOVE for files";
    Check({
        // Degrees 4 .. 7 move down to 3 .. 6.
        {"j", "delete 3", "1/1 9/8 5/4 3/2 5/3 15/8 2/1", ""},
        {"j", "delete 7", "1/1 9/8 5/4 4/3 3/2 5/3 15/8", ""},
        {"j", "delete N", "1/1 9/8 5/4 4/3 3/2 5/3 15/8", ""},
        {"third", "delete 1", "1/1 2/1", ""},
        {"j", "delete major", "", illegal},
        // Degree 0 goes too: the next degree becomes the base (9/8 here, and 2/1 over it 16/9), as
        // the New dialogs ask after CPS and POLYNOMIAL.
        {"j", "delete 0", "1/1 10/9 32/27 4/3 40/27 5/3 16/9", ""},
        {"j", "delete 8", "", illegal},
        {"j", "delete -2", "", illegal},
        {"j", "delete 2 x", "", illegal},
        {"j", "delete/start 5", "1/1 9/8 5/4 4/3 3/2", ""},
        {"j", "delete/start 8", "", "Illegal position"},
        {"j", "delete/start major", "", "Illegal position"},
    });
}

TEST(EditingConsole, DeletingByPitchFactorAndKind) {
    Check({
        // The period is a degree like the others.
        {"j", "delete/greater 3/2", "1/1 9/8 5/4 4/3 3/2", ""},
        {"j", "delete/smaller 4/3", "1/1 4/3 3/2 5/3 15/8 2/1", ""},
        {"j", "delete/equal 5/3", "1/1 9/8 5/4 4/3 3/2 15/8 2/1", ""},
        {"j", "delete/equal 7/4", J, ""},
        // A real degree equals a ratio within 1e-7: 701.955 cents is 3/2, 701.9 cents is not.
        {"near", "delete/equal 3/2", "1/1 701.9000 2/1", ""},
        {"j", "delete/greater x", "", "Illegal parameter"},
        {"j", "delete/factor 5", "1/1 9/8 4/3 3/2 2/1", ""},
        // The factor and its inverse: 3 and 2 dividing the two terms either way round.
        {"j", "delete/factor 3/2", "1/1 5/4 5/3 2/1", ""},
        {"j", "delete/den_factor 3", "1/1 9/8 5/4 3/2 15/8 2/1", ""},
        {"cents", "delete/factor %2", "", "Invalid argument for operation"},
        {"cents", "delete/factor 5", "1/1 700.0000 2/1", ""},
        {"cents", "delete/floats", "1/1 5/4 2/1", ""},
        {"j", "delete/floats", J, ""},
        {"j", "delete/nearest 390.0", "1/1 9/8 4/3 3/2 5/3 15/8 2/1", ""},
        {"empty", "delete/nearest 3/2", "", "Invalid argument for operation"},
    });
}

TEST(EditingConsole, DeletingDominatingNumeratorsOrDenominators) {
    Check({
        // Every numerator's largest prime exceeds 2; the period stays.
        {"harmonic", "delete/over", "1/1 2/1", ""},
        {"harmonic", "delete/under", "1/1 9/8 5/4 11/8 3/2 13/8 7/4 15/8 2/1", ""},
        {"j", "delete/under", "1/1 9/8 5/4 3/2 5/3 15/8 2/1", ""},
        // 9/5: the largest primes 3 < 5, but the odd parts 9 > 5.
        {"nine", "delete/over", "1/1 9/5 2/1", ""},
        {"nine", "delete/under", "1/1 2/1", ""},
        {"nine", "delete/odd_over", "1/1 2/1", ""},
        {"nine", "delete/odd_under", "1/1 9/5 2/1", ""},
        {"cents", "delete/over", "1/1 700.0000 2/1", ""},
    });
}

TEST(EditingConsole, DeletingAStepInterval) {
    Check({
        // Steps 100 200 300 400 500: without the second the later degrees fall by 200 cents.
        {"steps", "delete/interval 2", "1/1 100.0000 400.0000 800.0000 1300.0000", ""},
        {"steps", "delete/interval 5", "1/1 100.0000 300.0000 600.0000 1000.0000", ""},
        {"j", "delete/interval 0", "", "Illegal position"},
        {"j", "delete/interval 8", "", "Illegal position"},
        {"j", "delete/interval -1", "", "Illegal position"},
        {"j", "delete/interval x", "", "Illegal position"},
    });
}

TEST(EditingConsole, DeletingByModelRandomAndEvenness) {
    Check({
        // The degrees nearest to 5/4 and 3/2 go; the one nearest to 2/1 is the period and stays.
        {"j", "delete/model triad", "1/1 9/8 4/3 5/3 15/8 2/1", ""},
        {"j", "delete/model missing", "", "Scale file not found: missing"},
        {"empty", "delete/model triad", "", "Scale is empty"},
        {"j", "delete/random 12", "", "Not enough pitches in the scale"},
        {"j", "delete/random 0", "", "Illegal parameter"},
        {"j", "delete/random 7", "1/1", ""},
        {"third", "delete/egalize", "1/1 5/4 2/1", ""},
        // 100 200 700 1200: without 100 the steps 200 500 500 lie nearest to equal ones.
        {"uneven", "delete/egalize", "1/1 200.0000 700.0000 1200.0000", ""},
    });
}

TEST(EditingConsole, DeletingAtRandomKeepsSortedOriginalDegrees) {
    const std::vector<std::string> original = {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"};
    // Earlier random deletions, undone, move the generator on: each run draws anew.
    std::string setup = "load/nooutput j";
    for (int run = 0; run < 4; ++run, setup += "\ndelete/random 3\nundo") {
        const Run_Result r = Run_Case(setup, "delete/random 2");
        SCOPED_TRACE(r.output);
        EXPECT_TRUE(r.errors.empty());
        std::istringstream in(r.after);
        std::vector<std::string> kept;
        for (std::string w; in >> w;) kept.push_back(w);
        ASSERT_EQ(kept.size(), 6u);
        EXPECT_EQ(kept[0], "1/1");
        kept.erase(kept.begin());
        // Each kept degree is an original one, in the original order.
        auto at = original.begin();
        for (const std::string& k : kept) {
            at = std::find(at, original.end(), k);
            ASSERT_NE(at, original.end()) << k;
            ++at;
        }
        EXPECT_EQ(r.undone, J);
    }
}

TEST(EditingConsole, SetOperationsWithAnotherScale) {
    Check({
        {"j", "difference triad", "1/1 9/8 4/3 5/3 15/8", ""},
        {"j", "intersect triad", "1/1 5/4 3/2 2/1", ""},
        {"third", "merge fifth", "1/1 5/4 3/2 2/1", ""},
        // 701.955 cents lies within 1e-7 of 3/2, 701.9 cents does not.
        {"near", "intersect fifth", "1/1 701.9550 2/1", ""},
        {"near", "difference fifth", "1/1 701.9000", ""},
        // Merging removes duplicates only within 1e-10: 701.955 cents and 3/2 both stay.
        {"near", "merge fifth", "1/1 701.9000 701.9550 3/2 2/1", ""},
        {"triad", "merge j", J, ""},
        {"j", "merge missing", "", "Scale file not found: missing"},
        {"j", "merge triad 9999", "", "Scale does not exist"},
    });
}

TEST(EditingConsole, SetOperationsBetweenMemories) {
    // Memory 1 third, 2 triad, 3 j.
    const std::string memories = "load/nooutput j\ncopy 0 3\nload/nooutput triad\ncopy 0 2\nload/nooutput third\ncopy 0 1";
    Check({
        // Memory 3 merged into memory 2, sorted.
        {memories, "merge 3 2", J, ""},
        {memories, "difference 1 2", "1/1 3/2", ""},
        {memories, "intersect 1 2", "1/1 5/4 2/1", ""},
    }, "show/line scale 2", false);
    Check({
        {memories + "\nload/nooutput j", "difference/all 1 2", "1/1 9/8 4/3 5/3 15/8", ""},
        {memories + "\nload/nooutput j", "intersect/all 1 2", "1/1 5/4 2/1", ""},
        {memories + "\nload/nooutput fifth", "merge/all 1 3", "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1", ""},
        // A last memory below the first: nothing to do.
        {memories + "\nload/nooutput fifth", "difference/all 2 1", "1/1 3/2 2/1", ""},
    });
}

TEST(EditingConsole, AMergeBeyondTheScaleCapacityLeavesTheTarget) {
    // Seven and five distinct pitches do not fit a capacity of 8.
    const Run_Result r = Run_Case("steps", "merge j", "show/line scale", "Max_Scale_Size  8\n");
    SCOPED_TRACE(r.output);
    EXPECT_EQ(r.errors, Lines{"Overflow in scale size"});
    EXPECT_EQ(r.before, "1/1 100.0000 300.0000 600.0000 1000.0000 1500.0000");
    EXPECT_EQ(r.after, r.before);
}

TEST(EditingConsole, DivisorSets) {
    std::string powers = "1/1";
    for (int64_t p = 2; p <= 1073741824; p *= 2) powers += " " + std::to_string(p) + "/1";
    Check({
        // The divisors above 1 of 15 (3 5 15) and of 8 (2 4 8), sorted.
        {"j", "cps/dudon 15/8", "1/1 2/1 3/1 4/1 5/1 8/1 15/1", ""},
        {"j", "cps/dudon 12/5 3", "1/1 2/1 3/1 4/1 5/1 6/1 12/1", ""},
        {"j", "cps/dudon 1/1", "1/1", ""},
        {"j", "cps/dudon 1073741824/1", powers, ""},
        {"j", "cps/dudon/scale triad", "1/1 2/1 3/1 4/1 5/1", ""},
        {"j", "cps/dudon 3/2 700.0", "", "Invalid argument for operation"},
        {"j", "cps/dudon 3/2 x", "", "Illegal parameter"},
        {"j", "cps/dudon/scale missing", "", "Scale file not found: missing"},
    });
}

TEST(EditingConsole, SelectingDegreesOneByOne) {
    const std::string edo = "equaltemp 12";
    const std::string edo_listing = "1/1 100.0000 200.0000 300.0000 400.0000 500.0000 600.0000 700.0000 800.0000 "
                                    "900.0000 1000.0000 1100.0000 2/1";
    Check({
        {edo, "select\n4\n7\n12\n0", "1/1 400.0000 700.0000 2/1", ""},
        // Sorted, the repeat kept.
        {edo, "select\n7\n4\n4\n0", "1/1 400.0000 400.0000 700.0000", ""},
        {edo, "select\n4\n-1", edo_listing, ""},
        {edo, "select\n0", "1/1", ""},
        // A note name of the scale, the unison's name, and a name the scale does not have.
        {edo, "select\nE\nC\nH#\n0", "1/1 400.0000", ""},
        {"empty", "select", "", "Scale is empty"},
        {edo, "select 9999", "", "Scale does not exist"},
    });
}

TEST(EditingConsole, SelectingWritesItsDialogue) {
    const Run_Result r = Run_Case("equaltemp 12", "select\n4\n7\n12\n0");
    EXPECT_EQ(Lines_Beginning(r.output, "Enter degrees"), Lines{"Enter degrees to keep, 0 to stop, -1 to leave scale intact"});
    const Lines acknowledged = Lines_Beginning(r.output, "Degree");
    ASSERT_EQ(acknowledged.size(), 3u) << r.output;
    EXPECT_EQ(acknowledged[0].rfind("Degree 4:", 0), 0u) << acknowledged[0];
    EXPECT_NE(acknowledged[0].find("400.000"), std::string::npos) << acknowledged[0];
    EXPECT_EQ(acknowledged[2].rfind("Degree 12:", 0), 0u) << acknowledged[2];
    EXPECT_EQ(Lines_Beginning(r.output, "3 degrees"), Lines{"3 degrees selected"});

    const Run_Result none = Run_Case("equaltemp 12", "select\n0");
    EXPECT_EQ(Lines_Beginning(none.output, "0 degrees"), Lines{"0 degrees selected"});

    const Run_Result names = Run_Case("equaltemp 12", "select\nC\nH#\n0");
    EXPECT_NE(names.output.find("Degree 0 is already implicitly selected"), std::string::npos) << names.output;
    EXPECT_NE(names.output.find("Note name was not found"), std::string::npos) << names.output;
}

TEST(EditingConsole, SelectingByConvergentsMappingModelAndRange) {
    Check({
        // k/12 in lowest terms has the denominator 12 for k = 1, 5, 7, 11; the period stays.
        {"equaltemp 12", "select/convergents 12", "1/1 100.0000 500.0000 700.0000 1100.0000 2/1", ""},
        {"equaltemp 12", "select/convergents x", "", "Invalid argument for operation"},
        {"load/nooutput j\nload/mapping triad", "select/mapping", "1/1 5/4 3/2 2/1", ""},
        {"j", "select/mapping", J, ""},
        {"load/nooutput j\nload/mapping white", "select/mapping", "", "Unmapped keys in keyboard mapping"},
        // One degree per model pitch, each the scale's own pitch nearest to it.
        {"j", "select/model triad", "1/1 5/4 3/2 2/1", ""},
        // Halfway between 5/4 and 4/3 goes to the upper one.
        {"j", "select/model mid", "1/1 4/3 2/1", ""},
        {"mid", "quantize/model j", "1/1 4/3 2/1", ""},
        {"uneven", "quantize/model j", "1/1 9/8 9/8 3/2 2/1", ""},
        {"j", "select/model empty", "", "Scale is empty"},
        {"empty", "quantize/model j", "", "Scale is empty"},
        {"j", "quantize/model missing", "", "Scale file not found: missing"},
        {"j", "select/range 1 3", "1/1 9/8 5/4 4/3", ""},
        {"j", "select/range 3 1", "1/1 9/8 5/4 4/3", ""},
        {"j", "select/range 3 5", "1/1 4/3 3/2 5/3", ""},
        {"j", "select/range 0 N", J, ""},
        {"j", "select/range 8 8", "1/1", ""},
        {"j", "select/range 9 9", "", "Illegal position"},
    });
}
