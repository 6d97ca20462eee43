// LATTICE, LATTICE/LOAD and EUCLIDES in-process: what the console script cannot reach (an empty
// parameter, a narrow output view, a scale of too many primes), and the two report routines
// themselves with an output procedure that records or stops.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/next_prime.hpp"
#include "handlers/analyse/scale_functions_euclid.hpp"
#include "handlers/analyse/scale_functions_lattice.hpp"
#include "orvel_build_paths.h"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Make;

const char* const Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

struct StructureCommands : Command_Session {
    void TearDown() override {
        capture.Set_Page(0, 0);
        Command_Session::TearDown();
    }
    static void Set_Current(const std::string& degrees) { Scale_Bounded::Copy(Make(degrees), Scale_Desktop::Current_Scale()); }

    // The lines the last Run wrote, separators left out.
    Lines Output_Lines() const {
        Lines lines;
        std::istringstream in(Output());
        for (std::string line; std::getline(in, line);)
            if (line != "|" && !line.empty()) lines.push_back(line);
        return lines;
    }
};

// An output procedure that keeps the lines and answers False from line Stop_After on (0: never).
struct Recorder {
    Lines lines;
    size_t stop_after = 0;
    Scale_Functions::Output_Procedure Procedure() {
        return [this](std::string_view line) {
            lines.emplace_back(line);
            return stop_after == 0 || lines.size() < stop_after;
        };
    }
};

Scale_Functions::Lattice_Request Factors(const std::string& horizontal, const std::string& vertical,
                                         const std::string& depth = "1/1") {
    Scale_Functions::Lattice_Request r;
    r.Horizontal = Pitches::Value(horizontal);
    r.Vertical = Pitches::Value(vertical);
    r.Depth = Pitches::Value(depth);
    return r;
}

}  // namespace

TEST_F(StructureCommands, RowsEndWithTheLastCellInsideANarrowView) {
    struct Case {
        int columns;
        const char* command;
        Lines rows;  // the lines after the header's blank line
    };
    const Case cases[] = {
        {8, "lattice 3 5", {" * * *", " * 0 * *"}},
        {7, "lattice 3 5", {" * * *", " * 0 *"}},
        {4, "lattice 3 5", {" * *", " * 0"}},
        {7, "lattice/triangular 3 5", {"  * * *", " * 0 *"}},
    };
    for (const Case& c : cases) {
        Set_Current(Just_Major);
        capture.Set_Page(c.columns, 0);
        EXPECT_TRUE(Run(c.command).empty());
        const Lines lines = Output_Lines();
        ASSERT_EQ(lines.size(), 5u) << c.columns << ": " << Output();
        EXPECT_EQ(Lines(lines.begin() + 3, lines.end()), c.rows) << c.columns << " " << c.command;
    }
}

TEST_F(StructureCommands, LayersStandSideBySideOnlyWhenTheyFit) {
    // Two columns of two layers: (2 x 2 + 2) x 2 = 12 characters, which need a view of 14.
    const struct {
        int columns;
        Lines lines;
    } cases[] = {
        {14, {"Primes not mapped: 2", "hor > 3/1 - ver ^ 5/1 - hor >> 7/1", " ", " *   |     |", " 0 * | * * |"}},
        {13, {"Primes not mapped: 2", "hor > 3/1 - ver ^ 5/1 - ver ^^ 7/1", " ", "", " * *", "----", " *", " 0 *"}},
    };
    for (const auto& c : cases) {
        Set_Current("5/4 3/2 7/4 21/16 2/1");
        capture.Set_Page(c.columns, 0);
        EXPECT_TRUE(Run("lattice 3 5 7").empty());
        Lines lines;
        std::istringstream in(Output());
        for (std::string line; std::getline(in, line);)
            if (line != "|") lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.columns;
    }
}

TEST_F(StructureCommands, FactorsSharingPrimesStillSpanTheirPlane) {
    // 105 and 15 agree in the primes 3 and 5 and differ only in 7.
    Set_Current("105/64 7/4 15/8 2/1");
    EXPECT_TRUE(Run("lattice 15 105").empty());
    EXPECT_EQ(Output_Lines(), (Lines{"Primes not mapped: 2", "hor > 15/1 - ver ^ 105/1", " ", " * *", "   0 *"}));
}

TEST_F(StructureCommands, ErrorsOfLattice) {
    // 193 distinct primes, one a degree, overflow the lattice table.
    std::string primes;
    for (int32_t p = 2, k = 0; k < 193; p = Next_Prime(p + 1), ++k) primes += std::to_string(p) + "/1 ";
    Set_Current(primes);
    EXPECT_EQ(Run("lattice 3 5"), (Lines{"Too many prime numbers in scale"}));
    Set_Current(Just_Major);
    EXPECT_EQ(Run("lattice 3 5 5/2"), (Lines{"No such lattice"}));
    EXPECT_EQ(Run("lattice 3 5 700.0"), (Lines{"No such lattice"}));
    EXPECT_EQ(Run("lattice 701.955 5"), (Lines{"No such lattice"}));
    EXPECT_EQ(Run("lattice 3 x"), (Lines{"Illegal parameter"}));
    EXPECT_EQ(Run("lattice 3/2 3/2"), (Lines{"Horizontal and vertical factor cannot be the same"}));
    // A degree off the lattice of 9 and 5: 3/2.
    EXPECT_EQ(Run("lattice 9 5"), (Lines{"No such lattice"}));
    EXPECT_EQ(Scale_Text::Show(Scale_Desktop::Current_Scale()), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
}

TEST_F(StructureCommands, LatticeLoadReadsAPicture) {
    Set_Current(Just_Major);
    EXPECT_TRUE(Run("lattice/load 3 5 \"" ORVEL_TEST_DATA_DIR "/lattices/plane.txt\"").empty());
    // Row 3 holds the origin and 3, 9, 27; 225 stands two rows and two columns above it, 3/5
    // a row below and one column to the right.
    EXPECT_EQ(Scale_Text::Show(Scale_Desktop::Current_Scale()), "1/1 3/5 3/1 9/1 27/1 225/1");
    EXPECT_EQ(Run("lattice/load 3 5 nothing.txt"), (Lines{"File not found: nothing.txt"}));
    EXPECT_EQ(Scale_Text::Show(Scale_Desktop::Current_Scale()), "1/1 3/5 3/1 9/1 27/1 225/1");
}

TEST_F(StructureCommands, EuclidParameters) {
    Set_Current("5/4 3/2 2/1");
    // The first parameter as the console cannot give it: present but empty.
    Scale_Callbacks::Process(Command_Codes::Command_Code::EUCLID, "", "", "");
    EXPECT_EQ(capture.Status_History().back(), "Illegal parameter");
    // "N" is the note count: iterations 0 .. 3.
    EXPECT_TRUE(Run("euclides N").empty());
    Lines headers;
    for (const std::string& line : Output_Lines())
        if (line.size() == 6 && line[4] == ':') headers.push_back(line);
    EXPECT_EQ(headers, (Lines{"   0: ", "   1: ", "+  2: ", "+  3: "}));
    // Rank n - 1: the smallest interval divides; every sum is complete.
    EXPECT_TRUE(Run("euclides 1 2").empty());
    EXPECT_EQ(Output_Lines().back(), "     Sum: 3, rest is 0");
    EXPECT_EQ(Run("euclides 1 3"), (Lines{"Scale should have 4 tones or more"}));
    EXPECT_EQ(Scale_Text::Show(Scale_Desktop::Current_Scale()), "1/1 5/4 3/2 2/1");
}

TEST(StructureRoutines, TheLatticeStopsWhenItsOutputDoes) {
    Recorder all, two;
    two.stop_after = 2;
    const Scale_Bounded::Scale s = Make(Just_Major);
    EXPECT_TRUE(Scale_Functions::Show_Lattice(all.Procedure(), s, Factors("3", "5")));
    EXPECT_TRUE(Scale_Functions::Show_Lattice(two.Procedure(), s, Factors("3", "5")));
    EXPECT_EQ(all.lines.size(), 5u);
    EXPECT_EQ(two.lines, Lines(all.lines.begin(), all.lines.begin() + 2));
}

TEST(StructureRoutines, AnEmptyScaleIsTheOriginAlone) {
    Recorder r;
    EXPECT_TRUE(Scale_Functions::Show_Lattice(r.Procedure(), Scale_Bounded::Scale(10), Factors("3", "5")));
    EXPECT_EQ(r.lines,
              (Lines{"Prime not present: 5", "Prime not present: 3", "hor > 3/1 - ver ^ 5/1", " ", " 0"}));
}

TEST(StructureRoutines, TheEuclidListingStopsWhenItsOutputDoes) {
    const Scale_Bounded::Scale s = Make("5/4 3/2 2/1");
    Recorder all, three, none;
    three.stop_after = 3;
    Scale_Functions::Show_Euclid(all.Procedure(), s, 3, 1);
    Scale_Functions::Show_Euclid(three.Procedure(), s, 3, 1);
    EXPECT_EQ(all.lines.size(), 20u);
    EXPECT_EQ(three.lines, Lines(all.lines.begin(), all.lines.begin() + 3));
    // A rank the scale cannot serve writes nothing.
    Scale_Functions::Show_Euclid(none.Procedure(), s, 3, 3);
    Scale_Functions::Show_Euclid(none.Procedure(), s, 3, 0);
    EXPECT_TRUE(none.lines.empty());
}
