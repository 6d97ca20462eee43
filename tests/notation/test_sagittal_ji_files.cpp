// The Sagittal JI symbol files: the reader, the table and its parameters, the loading of a
// system's file, malformed files, and the names and readings without a file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_ji.hpp"
#include "settings/scale_home.hpp"
#include "support/notation_home.hpp"
#include "support/temporary_directory.hpp"

using namespace Pitch_Notations;
using enum Pitch_Notations::Notation_Code;
using Pitches::Pitch;

namespace {

Pitch Ratio(int N, int D) { return Pitches::From_Fraction(N, D); }

// A home directory of its own, into which the tests write symbol files.
class Saj_Files : public ::testing::Test {
protected:
    void Write(const std::string& Name, const std::string& Content) { Home.Write(Name, Content); }

    Temporary_Directory Home;
    Notation_Home Notation{Home.Path().string()};
};

// A small table: down 81/80, natural, up 81/80 and 33/32, and the largest deviation 60 cents.
const std::string Small_Table =
    "! test table\n"
    "\n"
    "-60 \\!/ 32/33 v\n"
    "-37 \\! 80/81 \\\n"
    "-11\n"
    "11 /| 81/80 /\n"
    "37 /|\\ 33/32 ^\n"
    "60 # 2187/2048\n";

TEST_F(Saj_Files, EntriesAndDefaultParameters) {
    Write("sag_ji1.par", Small_Table);
    Read_Saj_Symbols("sag_ji1.par");
    ASSERT_EQ(Saj_Count(), 7);
    EXPECT_EQ(Saj_Symbol(1).Bound, 1.0e10);
    EXPECT_EQ(Saj_Symbol(1).Symbol, "|//|");
    EXPECT_EQ(Saj_Symbol(1).Short, "e");
    EXPECT_TRUE(Pitches::Identical(Saj_Symbol(1).Pitch, Pitches::Unison));
    EXPECT_EQ(Saj_Symbol(2).Bound, -60.0);
    EXPECT_EQ(Saj_Symbol(2).Symbol, "\\!/");
    EXPECT_TRUE(Pitches::Identical(Saj_Symbol(2).Pitch, Ratio(32, 33)));
    EXPECT_EQ(Saj_Symbol(2).Short, "v");
    EXPECT_EQ(Saj_Symbol(4).Symbol, "");
    EXPECT_TRUE(Pitches::Identical(Saj_Symbol(4).Pitch, Pitches::Unison));
    EXPECT_EQ(Saj_Symbol(7).Short, "");
    const Saj_Parameter_Set& P = Saj_Parameters();
    EXPECT_EQ(P.Natural_Index, 4);
    EXPECT_EQ(P.Max_Abs_Slope, 8.28);
    EXPECT_EQ(P.Commatic_Low, -6);
    EXPECT_EQ(P.Commatic_High, 10);
    EXPECT_EQ(P.Non_Commatic_Low, -1);
    EXPECT_EQ(P.Non_Commatic_High, 5);
    EXPECT_TRUE(Pitches::Identical(P.Octave, Pitches::Octave));
    EXPECT_EQ(P.Octave_Size, 1.0);
    EXPECT_TRUE(Pitches::Identical(P.Fifth, Fifth_Pitch));
    EXPECT_EQ(P.Max_Names, 2);
    EXPECT_THROW(Saj_Symbol(8), CONSTRAINT_ERROR);
    EXPECT_THROW(Saj_Symbol(0), CONSTRAINT_ERROR);
}

TEST_F(Saj_Files, KeywordsCommentsAndIgnoredLines) {
    Write("sag_ji2.par",
          "max_abs_slope 3/2\r\n"
          "c_exp_range -4 +8\r\n"
          "nc_exp_range 0 4\r\n"
          "oct_size 1200.5\r\n"
          "fifth_size 3/2\r\n"
          "max_names 1\r\n"
          "! a comment line\r\n"
          "Anything that begins with a letter\r\n"
          "MAX_NAMES 7\r\n"
          "0 | x\r\n"
          "1 || 5/4 z\r\n"
          "2 |||\r\n");
    Read_Saj_Symbols("sag_ji2.par");
    const Saj_Parameter_Set& P = Saj_Parameters();
    EXPECT_EQ(P.Max_Abs_Slope, 1.5);
    EXPECT_EQ(P.Commatic_Low, -4);
    EXPECT_EQ(P.Commatic_High, 8);
    EXPECT_EQ(P.Non_Commatic_Low, 0);
    EXPECT_EQ(P.Non_Commatic_High, 4);
    EXPECT_FALSE(Pitches::Is_Rational(P.Octave));
    EXPECT_NEAR(P.Octave_Size, 1200.5 / 1200.0, 1e-12);
    EXPECT_TRUE(Pitches::Identical(P.Fifth, Ratio(3, 2)));
    EXPECT_EQ(P.Max_Names, 1);
    // An unreadable pitch is the unison and makes the first such entry the natural; its short
    // text is still read. A line without a pitch has no short text.
    ASSERT_EQ(Saj_Count(), 4);
    EXPECT_EQ(P.Natural_Index, 2);
    EXPECT_TRUE(Pitches::Identical(Saj_Symbol(2).Pitch, Pitches::Unison));
    EXPECT_EQ(Saj_Symbol(2).Short, "");
    EXPECT_TRUE(Pitches::Identical(Saj_Symbol(3).Pitch, Ratio(5, 4)));
    EXPECT_EQ(Saj_Symbol(3).Short, "z");
    EXPECT_EQ(Saj_Symbol(4).Symbol, "|||");
}

TEST_F(Saj_Files, ParametersAreResetAtEachRead) {
    Write("sag_ji1.par", "max_names 0\nfifth_size 700.0\n" + Small_Table);
    Read_Saj_Symbols("sag_ji1.par");
    EXPECT_EQ(Saj_Parameters().Max_Names, 0);
    Write("sag_ji2.par", Small_Table);
    Read_Saj_Symbols("sag_ji2.par");
    EXPECT_EQ(Saj_Parameters().Max_Names, 2);
    EXPECT_TRUE(Pitches::Identical(Saj_Parameters().Fifth, Fifth_Pitch));
}

TEST_F(Saj_Files, LongLinesAreReadInPiecesOf160) {
    // The second piece of the line, "5 /|", is an entry of its own.
    Write("sag_ji1.par", "0 " + std::string(156, '|') + "  5 /|\n");
    Read_Saj_Symbols("sag_ji1.par");
    ASSERT_EQ(Saj_Count(), 3);
    EXPECT_EQ(Saj_Symbol(2).Symbol, std::string(156, '|'));
    EXPECT_EQ(Saj_Symbol(3).Bound, 5.0);
    EXPECT_EQ(Saj_Symbol(3).Symbol, "/|");
}

TEST_F(Saj_Files, MissingFileLeavesAnEmptyTable) {
    Write("sag_ji1.par", Small_Table);
    Read_Saj_Symbols("sag_ji1.par");
    Read_Saj_Symbols("no_such_file.par");
    EXPECT_EQ(Saj_Count(), 0);
    EXPECT_EQ(Saj_Parameters().Natural_Index, 1);
}

TEST_F(Saj_Files, MalformedFilesKeepThePreviousTable) {
    Write("sag_ji1.par", Small_Table);
    Load_Saj_Symbols(SAJI1);
    const std::string Bad[] = {
        "x1 /|\n1/0 /|\n",           // a bound with a zero denominator
        "-/ /|\n",                    // a bound that is no number
        "max_abs_slope\n",            // a keyword without its value
        "max_abs_slope fast\n",       // a value that is no number
        "c_exp_range 3\n",            // one integer of two
        "nc_exp_range 1 2.5\n",       // not an integer
        "c_exp_range 1 99999999999\n",  // an integer out of range
        "max_names -1\n",             // a negative count
        "oct_size 1/1\n",             // an octave without size
        "oct_size\n",
        "fifth_size none\n",
    };
    for (const std::string& Content : Bad) {
        SCOPED_TRACE(Content);
        Write("sag_ji2.par", "0\n" + Content);
        try {
            Load_Saj_Symbols(SAJI2);
            ADD_FAILURE() << "no error";
        } catch (const Sag_File_Error& E) {
            EXPECT_EQ(E.Message().rfind("Invalid format of sag_ji2.par: ", 0), 0u) << E.Message();
        }
        EXPECT_EQ(Saj_Count(), 7);
        EXPECT_EQ(Saj_Symbol(5).Symbol, "/|");
    }
    // The table is still the one of SAJI1, and SAJI1 does not read its file again.
    Write("sag_ji1.par", "");
    Load_Saj_Symbols(SAJI1);
    EXPECT_EQ(Saj_Count(), 7);
    // A failed read is tried again at the next use.
    Write("sag_ji2.par", "0\n5 ~|\n");
    Load_Saj_Symbols(SAJI2);
    EXPECT_EQ(Saj_Count(), 3);
}

TEST_F(Saj_Files, TheTableHoldsAtMost300Entries) {
    std::string Lines;
    for (int I = 0; I < 299; ++I) Lines += std::to_string(I) + " |\n";
    Write("sag_ji1.par", Lines);
    Read_Saj_Symbols("sag_ji1.par");
    EXPECT_EQ(Saj_Count(), Saj_Capacity);
    Write("sag_ji2.par", Small_Table);
    Read_Saj_Symbols("sag_ji2.par");
    Write("sag_ji3.par", Lines + "300 /|\n");
    try {
        Read_Saj_Symbols("sag_ji3.par");
        ADD_FAILURE() << "no error";
    } catch (const Sag_File_Error& E) {
        EXPECT_EQ(E.Message(), "Too many symbols in sag_ji3.par: 300 /|");
    }
    EXPECT_EQ(Saj_Count(), 7);
}

TEST_F(Saj_Files, EachSystemHasItsFileAndIsReadOncePerSwitch) {
    EXPECT_EQ(Saj_File_Name(SAJI1), "sag_ji1.par");
    EXPECT_EQ(Saj_File_Name(SAJI4), "sag_ji4.par");
    EXPECT_EQ(Saj_File_Name(SA12R), "sag_12r.par");
    EXPECT_EQ(Saj_File_Name(SAHTT), "sag_htt.par");
    EXPECT_THROW(Saj_File_Name(JI2), CONSTRAINT_ERROR);
    EXPECT_THROW(Load_Saj_Symbols(SA12), CONSTRAINT_ERROR);
    EXPECT_THROW(Saj_Notation(Ratio(3, 2), JI), CONSTRAINT_ERROR);
    EXPECT_THROW(Saj_Value_Of("#", EITZ), CONSTRAINT_ERROR);

    Write("sag_htt.par", Small_Table);
    Load_Saj_Symbols(SAHTT);
    EXPECT_EQ(Saj_Count(), 7);
    // A change on disk shows only when the table is read again.
    Write("sag_htt.par", "0\n");
    Load_Saj_Symbols(SAHTT);
    EXPECT_EQ(Saj_Count(), 7);
    Load_Saj_Symbols(SA12R);  // missing: an empty table, and SA12R counts as loaded
    EXPECT_EQ(Saj_Count(), 0);
    Load_Saj_Symbols(SAHTT);
    EXPECT_EQ(Saj_Count(), 2);
}

TEST_F(Saj_Files, NamesWithoutAFile) {
    // 5/4 lies 21.506 cents below the E of four fifths of 1.5.
    EXPECT_EQ(Note_Name(Ratio(5, 4), SAJI2, Pitches::Unison, 0.3333), "E-22");
    EXPECT_EQ(Note_Name(Ratio(6, 5), SAJI2, Pitches::Unison, 0.3333), "Eb+22");
    EXPECT_EQ(Saj_Notation(Ratio(7, 4), SAJI1), "Bb-27");
    EXPECT_EQ(Saj_Notation(Pitches::From_Octaves(std::log2(1.5) + 12.0 / 1200), SAJI1), "G+12");
    EXPECT_EQ(Note_Name_Image(Ratio(5, 4), SAJI2, Pitches::Unison, 0.3333), " E-22");
    EXPECT_TRUE(Has_Note_Name(Ratio(37, 32), SAJI2, Pitches::Unison, 0.3333));
    // Reading: the sharps and flats of the fifth 1.5, but no symbol.
    EXPECT_NEAR(Pitches::Ratio_Of(Saj_Value_Of("#", SAJI2)), std::pow(1.5, 7) / 16, 1e-12);
    EXPECT_NEAR(Pitches::Ratio_Of(Saj_Value_Of("bx", SAJI2)), std::pow(1.5, 7) / 16, 1e-12);
    EXPECT_TRUE(Pitches::Identical(Saj_Value_Of("", SAJI2), Pitches::Unison));
    EXPECT_THROW(Saj_Value_Of("/|", SAJI2), Math_Exceptions::LEXICAL_ERROR);
    // A file without symbol lines names like a missing one.
    Write("sag_ji3.par", "max_names 2\n");
    EXPECT_EQ(Saj_Notation(Ratio(5, 4), SAJI3), "E-22");
}

TEST_F(Saj_Files, NamesThatCannotBeFormed) {
    // A window below zero.
    Write("sag_ji1.par", "max_abs_slope -20\n" + Small_Table);
    EXPECT_EQ(Saj_Notation(Ratio(3, 2), SAJI1), "error");
    // No nominal within the largest comma (half a cent): 11/8 lies 9.7 cents from the nearest.
    Write("sag_ji2.par", "-0.5 \\! 80/81\n-0.25\n0.25 /| 81/80\n0.5 #\n");
    EXPECT_EQ(Saj_Notation(Ratio(11, 8), SAJI2), "error");
}

TEST_F(Saj_Files, WindowOfFifteenFifthsForTheApotome) {
    // With the largest comma the apotome and the default slope the window is 15 fifths either
    // side of the 3-exponent 19 of these ratios: E (four fifths) is reached, A (three) is not.
    Write("sag_ji1.par", "-113.685 \\!/ 32/33\n-11\n11 /| 81/80\n113.685 #\n");
    Set_Sagittal_Form(true, true);
    const int Three_19 = 1162261467;
    EXPECT_EQ(Saj_Notation(Ratio(Three_19, 7 << 27), SAJI1).substr(0, 4), "E\\!/");
    // The A that three fifths name is 111 cents away, nearer than the B that is written.
    EXPECT_EQ(Saj_Notation(Ratio(Three_19, 77 << 23), SAJI1).substr(0, 4), "B\\!/");
}

TEST_F(Saj_Files, ChoiceOfSymbolsAndNominals) {
    Write("sag_ji1.par", "fifth_size 3/2\n" + Small_Table);
    const std::pair<Pitch, const char*> Cases[] = {
        {Ratio(3, 2), "G"},
        {Ratio(80, 81), "C\\!"},
        // A second name from a nominal with a penalty of 10, at most: B# for C, Fb for E.
        {Ratio(81, 80), "C/|    B#"},
        {Ratio(5, 4), "E\\!    Fb"},
        {Ratio(33, 32), "C/|\\   Db\\!"},
        // 10 cents up is still the natural; 11 cents up is the first symbol.
        {Pitches::From_Octaves(10.0 / 1200), "C      B#\\!"},
        {Pitches::From_Octaves(11.0 / 1200), "C/|    B#\\!"},
    };
    Set_Sagittal_Form(true, true);
    for (const auto& [P, Name] : Cases) EXPECT_EQ(Saj_Notation(P, SAJI1), Name) << Name;
}

TEST_F(Saj_Files, SecondarySymbolsGiveWayToPlainOnes) {
    // 5 cents above C is written "~|"; B# minus a comma is its plain alternative.
    Write("sag_ji1.par", "fifth_size 3/2\n-30 \\! 80/81\n-10 ~! 1/1\n-1\n1 ~| 1/1\n10 /| 81/80\n30 #\n");
    Set_Sagittal_Form(true, true);
    EXPECT_EQ(Saj_Notation(Pitches::From_Octaves(5.0 / 1200), SAJI1), "B#\\!   C~|");
    Write("sag_ji2.par", "fifth_size 3/2\nmax_names 1\n-30 \\! 80/81\n-10 ~! 1/1\n-1\n1 ~| 1/1\n10 /| 81/80\n30 #\n");
    EXPECT_EQ(Saj_Notation(Pitches::From_Octaves(5.0 / 1200), SAJI2), "C~|");
}

TEST(Saj_Helpers, LongFormAndPatterns) {
    EXPECT_EQ(Long_Sagittal_Form("/N\\   "), "/||\\");
    EXPECT_EQ(Long_Sagittal_Form(")M("), ")|||(");
    EXPECT_EQ(Long_Sagittal_Form("      "), "");
    EXPECT_EQ(Long_Sagittal_Form("|//|"), "|//|");
    const Pattern_Match A = Starts_With("/|", "/|\\");
    EXPECT_TRUE(A.Matches);
    EXPECT_EQ(A.Length, 2);
    EXPECT_FALSE(Starts_With("/|\\", "/|").Matches);
    const Pattern_Match Empty = Starts_With("", "abc");
    EXPECT_TRUE(Empty.Matches);
    EXPECT_EQ(Empty.Length, 0);
}

}  // namespace
