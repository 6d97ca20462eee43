// The Sagittal symbol file "sag_et.par": its start-up check, the load, and the symbol forms.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "support/capture_back_end.hpp"
#include "support/notation_home.hpp"
#include "support/temporary_directory.hpp"

using namespace Pitch_Notations;
using enum Pitch_Notations::Notation_Code;

namespace {

// A home directory of its own with a "sag_et.par" written by the test.
class Sagittal_File : public ::testing::Test {
protected:
    // The table's capacity goes back to its default before the module is set up again.
    void TearDown() override { Orvel_Ini::Set_Integer("Sag_Acc_Count", 1600); }
    void Write(const std::string& Content) { Home.Write("sag_et.par", Content); }
    void Load(const std::string& Content) {
        Write(Content);
        Load_Sag_Et_File();
    }
    // The symbols of a system without their filling blanks.
    std::vector<std::string> Symbols_Of(Notation_Code Code) {
        const Notation_Code D = Sag_Definition(Code);
        std::vector<std::string> R;
        for (int I = Sag_First(D) + 1; I <= Sag_Last(D); ++I) {
            const std::string& S = Sag_Symbols(I);
            R.push_back(S.substr(0, S.find_last_not_of(' ') + 1));
        }
        return R;
    }
    Temporary_Directory Home;
    Notation_Home Notation{Home.Path().string()};
    Scale_Win_Interface::Capture_Back_End Capture;
};

using Symbols = std::vector<std::string>;

TEST_F(Sagittal_File, DefinitionWithComplements) {
    Load("! a comment\n\nd 22 13\n/| N\\ /N\\\n");
    EXPECT_EQ(Sag_Definition(SA22), SA22);
    EXPECT_EQ(Sag_Fifth(SA22), 13);
    EXPECT_EQ(Sag_First(SA22), 0);
    EXPECT_EQ(Sag_Last(SA22), 6);
    EXPECT_EQ(Sag_Count(), 6);
    EXPECT_EQ(Symbols_Of(SA22), (Symbols{"/|", "N\\", "/N\\", "/M", "X\\", "/X\\"}));
    EXPECT_EQ(Sag_Symbols(1), "/|    ");
    EXPECT_TRUE(Is_Available(SA22));
    EXPECT_EQ(Available_Count(), 653);
    EXPECT_EQ(Sagittal_Form_Image(), "pure short");
}

TEST_F(Sagittal_File, NoComplementsWhereTheApotomeIsNoStep) {
    Load("d 7 4\n/|\n");
    EXPECT_EQ(Symbols_Of(SA7), (Symbols{"/|"}));
}

TEST_F(Sagittal_File, NativeFifthVariants) {
    Load("n 5 3\n/N\\\nd 10n 6\n/| /N\\\n");
    EXPECT_EQ(Sag_Definition(SA5N), SA5N);
    EXPECT_EQ(Sag_Definition(SA10N), SA10N);
    EXPECT_EQ(Sag_Definition(SA5), E12);
    EXPECT_EQ(Symbols_Of(SA10N), (Symbols{"/|", "/N\\", "/M", "/X\\"}));
}

TEST_F(Sagittal_File, AliasesUseTheCurrentDefinition) {
    Load("d 22 13\n/| N\\ /N\\\ns 23 24\n");
    EXPECT_EQ(Sag_Definition(SA23), SA22);
    EXPECT_EQ(Sag_Definition(SA24), SA22);
    EXPECT_EQ(Value_Of_Code("sa24"), SA24);
    EXPECT_EQ(Available_Count(), 655);
}

TEST_F(Sagittal_File, WhatCountsAsASymbolLine) {
    // Before any definition symbol lines are ignored; "D" is no keyword; a line that starts
    // with a blank is no comment.
    Load("/| |)\nd 17 10\nD 17 10\n ! x\n");
    EXPECT_EQ(Symbols_Of(SA17), (Symbols{"D", "17", "10", "!", "x", "D", "17", "10", "!", "x"}));
}

TEST_F(Sagittal_File, UnknownDefinitionSkipsItsLines) {
    Load("d 22 13\n/| N\\ /N\\\nd 999 3\n/|\n|)\n");
    EXPECT_EQ(Sag_Count(), 6) << "SA22 completed once, the lines after the unknown system ignored";
    EXPECT_EQ(Symbols_Of(SA22), (Symbols{"/|", "N\\", "/N\\", "/M", "X\\", "/X\\"}));
}

TEST_F(Sagittal_File, RejectedAliasStopsTheDefinitionsLines) {
    Load("d 22 13\n/|\ns 23 999 24\nN\\\nd 12 7\n/N\\\n");
    EXPECT_EQ(Sag_Definition(SA23), SA22);
    EXPECT_EQ(Sag_Definition(SA24), E12);
    EXPECT_EQ(Symbols_Of(SA22), (Symbols{"/|", "/M"}));
    EXPECT_EQ(Symbols_Of(SA12), (Symbols{"/N\\", "/X\\"}));
}

TEST_F(Sagittal_File, LongLinesAreReadInPiecesOf160) {
    std::string Line;
    while (Line.size() < 200) Line += "/| ";
    Line.resize(200);
    Load("d 12 7\n" + Line + "\r\n");
    // 160 characters hold 53 symbols and a half ("/"), the remaining 40 begin with "|".
    const Symbols S = Symbols_Of(SA12);
    ASSERT_EQ(S.size(), 2u * (54 + 14));
    EXPECT_EQ(S[53], "/");
    EXPECT_EQ(S[54], "|");
    EXPECT_EQ(S[55], "/|");
}

TEST_F(Sagittal_File, LinesThatCannotBeAcceptedAreReported) {
    Load("d 12R 7\n/|\nd 22\n/|\nd 24 x\n/|\nd 17 10\n/|||||| /|\nd 31 18\n/N\\\n");
    EXPECT_EQ(Capture.Red_Lines(), (std::vector<std::string>{
                                       "Invalid format of sag_et.par: d 12R 7",
                                       "Invalid format of sag_et.par: d 22",
                                       "Invalid format of sag_et.par: d 24 x",
                                       "Invalid format of sag_et.par: /|||||| /|",
                                   }));
    EXPECT_EQ(Sag_Definition(SA22), E12);
    EXPECT_EQ(Sag_Definition(SA24), E12);
    EXPECT_TRUE(Symbols_Of(SA17).empty());
    EXPECT_EQ(Symbols_Of(SA31), (Symbols{"/N\\", "/X\\"}));
}

TEST_F(Sagittal_File, AFullTableEndsTheLoad) {
    Orvel_Ini::Set_Integer("Sag_Acc_Count", 5);
    Initialize();
    Load("d 22 13\n/| N\\ /N\\\nd 12 7\n/N\\\n");
    EXPECT_EQ(Capture.Red_Lines(), (std::vector<std::string>{"Invalid format of sag_et.par: d 22 13"}));
    EXPECT_EQ(Sag_Count(), 3);
    EXPECT_EQ(Sag_Definition(SA12), E12);
    EXPECT_THROW(Set_Str(6, "/|"), CONSTRAINT_ERROR);
    EXPECT_THROW(Set_Str(1, "/||||||"), CONSTRAINT_ERROR);
    EXPECT_THROW(Set_Str(0, "/|"), CONSTRAINT_ERROR);
}

// The table is made at its first use: before any load every field of the capacity is blank, a
// symbol set is kept, and a new start of the module blanks the table again at its own capacity.
TEST_F(Sagittal_File, AFreshTableHoldsBlankFieldsToItsCapacity) {
    for (const int Capacity : {1, 7, 1600}) {
        Orvel_Ini::Set_Integer("Sag_Acc_Count", Capacity);
        Initialize();
        EXPECT_EQ(Sag_Count(), 0);
        EXPECT_EQ(Sag_Symbols(1), "      ") << Capacity;
        EXPECT_EQ(Sag_Symbols(Capacity), "      ") << Capacity;
        EXPECT_THROW(Sag_Symbols(Capacity + 1), CONSTRAINT_ERROR);
        Set_Str(Capacity, "/|\\");
        EXPECT_EQ(Sag_Symbols(Capacity), "/|\\   ");
        Initialize();
        EXPECT_EQ(Sag_Symbols(Capacity), "      ") << Capacity;
        // A load reads into the fresh table, and the fields it does not reach stay blank.
        if (Capacity >= 6) {
            Load("d 22 13\n/| N\\ /N\\\n");
            EXPECT_EQ(Sag_Count(), 6);
            EXPECT_EQ(Sag_Symbols(4), "/M    ");
            if (Capacity > 6) {
                EXPECT_EQ(Sag_Symbols(7), "      ");
            }
        }
    }
}

TEST_F(Sagittal_File, MissingFile) {
    Load_Sag_Et_File();
    Check_Sag_Et_File();
    EXPECT_EQ(Sag_Count(), 0);
    EXPECT_EQ(Available_Count(), 652);
    EXPECT_TRUE(Capture.Red_Lines().empty());
}

TEST_F(Sagittal_File, StartUpCheck) {
    Write("! fine\nd 22 13\n/| N\\ /N\\\nd 999 5\nn 5 3\nn 6 4\ns 23 998 997\nd 12R 7\n");
    Check_Sag_Et_File();
    EXPECT_EQ(Capture.Red_Lines(), (std::vector<std::string>{"sag_et.par: no symbol for d 999 5",
                                                             "sag_et.par: no symbol for n 6 4",
                                                             "sag_et.par: no symbol for subset 998"}));
}

TEST_F(Sagittal_File, OneReadingChecksAndLoadsAsTheTwoRoutines) {
    const std::string Content = "d 22 13\n/| N\\ /N\\\nd 999 5\n/|\ns 23 998\n\t d \t 12  7 \n/N\\\n";
    Write(Content);
    Check_Sag_Et_File();
    Load_Sag_Et_File();
    const std::vector<std::string> Apart = Capture.Red_Lines();
    const int Count = Sag_Count();
    const std::vector<std::string> Symbols_22 = Symbols_Of(SA22);
    ASSERT_FALSE(Apart.empty());
    Capture.Clear_Output();
    Load("");
    ASSERT_EQ(Sag_Count(), 0);
    Write(Content);
    Check_And_Load_Sag_Et_File();
    EXPECT_EQ(Capture.Red_Lines(), Apart);
    EXPECT_EQ(Sag_Count(), Count);
    EXPECT_EQ(Symbols_Of(SA22), Symbols_22);
    EXPECT_EQ(Sag_Definition(SA12), SA12) << "blanks and tabs both separate the tokens";
}

TEST_F(Sagittal_File, SymbolForms) {
    Load("d 72 42\n/N\\ )M /|\n");
    Set_Sagittal_Long(true);
    EXPECT_EQ(Sagittal_Form_Image(), "pure long");
    // The complement of ")M" is ")M" itself: it has no single shaft.
    EXPECT_EQ(Symbols_Of(SA72), (Symbols{"/||\\", ")|||", "/|", "/X\\", ")|||", "/|||"}));
    Set_Sagittal_Mixed(true);
    EXPECT_EQ(Sagittal_Form_Image(), "mixed long");
    EXPECT_EQ(Symbols_Of(SA72), (Symbols{"#", "#)|", "/|", "x", "#)|", "#/|"}));
    Set_Sagittal_Long(false);
    EXPECT_EQ(Sagittal_Form_Image(), "mixed short");
    EXPECT_EQ(Symbols_Of(SA72), (Symbols{"#", "#\x22", "\x2F", "x", "#\x22", "#\x2F"}));
    Set_Sagittal_Form(false, false);
    EXPECT_EQ(Sagittal_Form_Image(), "pure short");
    EXPECT_EQ(Symbols_Of(SA72), (Symbols{"/N\\", ")M", "/|", "/X\\", ")M", "/M"}));
}

TEST_F(Sagittal_File, MixedTableWithTheXShaft) {
    Load("d 41 24\n/| N\\ ~~N /N\\\n");
    Set_Sagittal_Form(false, true);
    // "N\" is the sharp less a 5-comma; its complement "X\" the double sharp less one.
    EXPECT_EQ(Symbols_Of(SA41), (Symbols{"\x2F", "#\x5C", "#\x68", "#", "#\x2F", "x\x5C", "x\x68", "x"}));
}

TEST_F(Sagittal_File, FormChangesConvertTheFileSymbolsHeldInMemory) {
    Load("d 72 42\n/N\\ )M /|\n");
    Set_Sagittal_Long(true);
    Write("d 72 42\n|) |) |)\n");
    Set_Sagittal_Long(false);
    EXPECT_EQ(Symbols_Of(SA72), (Symbols{"/N\\", ")M", "/|", "/X\\", ")M", "/M"}));
    Set_Sagittal_Long(false);
    EXPECT_EQ(Sagittal_Form_Image(), "pure short");
}

TEST_F(Sagittal_File, AFormThatDoesNotFitChangesNothing) {
    Load("d 72 42\n/NNN ~|\n");
    EXPECT_THROW(Set_Sagittal_Long(true), Persist_Exceptions::INVALID_FILE_DATA);
    EXPECT_EQ(Sagittal_Form_Image(), "pure short");
    EXPECT_EQ(Symbols_Of(SA72), (Symbols{"/NNN", "~|", "/XXX", "~M"}));
    Set_Sagittal_Mixed(true);
    EXPECT_EQ(Sagittal_Form_Image(), "mixed short");
}

// The table as the start leaves it once it is used: every symbol of every system, the form.
std::vector<std::string> Loaded_Table() {
    std::vector<std::string> Table{Sagittal_Form_Image(), std::to_string(Sag_Count())};
    for (int I = 1; I <= Sag_Count(); ++I) Table.push_back(Sag_Symbols(I));
    for (int N = Number(First_Sagittal_Et_Code); N < Code_Count; ++N)
        Table.emplace_back(Code_Text(Sag_Definition(Code_At(N))));
    return Table;
}

TEST_F(Sagittal_File, TheStartOfAnEditedFileChecksAndLoadsAtOnce) {
    Write("d 22 13\n/| N\\ /N\\\nd 999 5\n/|\n");
    Start_Sag_Et_File();
    // The messages come at the start, before any use of the table.
    EXPECT_EQ(Capture.Red_Lines(), (std::vector<std::string>{"sag_et.par: no symbol for d 999 5"}));
    EXPECT_EQ(Sagittal_Form_Image(), "pure long");
    EXPECT_EQ(Symbols_Of(SA22), (Symbols{"/|", "||\\", "/||\\", "/|||", "X\\", "/X\\"}));
}

// A symbol that fits the short form but not the long one costs the start nothing: the start
// keeps the short form and says so.
TEST_F(Sagittal_File, TheStartOfAFileTooLongForTheLongFormKeepsTheShortForm) {
    Write("d 72 42\n/NNN ~|\n");
    EXPECT_NO_THROW(Start_Sag_Et_File());
    EXPECT_EQ(Capture.Red_Lines(), (std::vector<std::string>{
                                       "sag_et.par: a symbol is too long for the long form; the short form is kept"}));
    EXPECT_EQ(Sagittal_Form_Image(), "pure short");
    EXPECT_EQ(Symbols_Of(SA72), (Symbols{"/NNN", "~|", "/XXX", "~M"}));
}

TEST_F(Sagittal_File, TheShippedFileInASmallTableLoadsAtTheStart) {
    std::ifstream Shipped(Notation_Home::Shipped() + "/sag_et.par", std::ios::binary);
    Write(std::string(std::istreambuf_iterator<char>(Shipped), {}));
    Orvel_Ini::Set_Integer("Sag_Acc_Count", 20);
    Pitch_Notations::Initialize();
    Start_Sag_Et_File();
    EXPECT_FALSE(Capture.Red_Lines().empty()) << "a full table is said at the start";
}

// A file as long as the shipped one but not the same is read at the start, as any edited file:
// its own symbols are loaded, not the shipped ones.
TEST_F(Sagittal_File, AnEditedFileOfTheShippedSizeIsReadAtTheStart) {
    std::ifstream Shipped(Notation_Home::Shipped() + "/sag_et.par", std::ios::binary);
    std::string Text(std::istreambuf_iterator<char>(Shipped), {});
    const size_t At = Text.find("d 12 7\n/N\\\n");
    ASSERT_NE(At, std::string::npos);
    Text.replace(At, 11, "d 12 7\n//N\n");
    Write(Text);
    Pitch_Notations::Initialize();
    Start_Sag_Et_File();
    EXPECT_EQ(Sagittal_Form_Image(), "pure long");
    EXPECT_EQ(Sag_Symbols(Sag_First(SA12) + 1), "//||  ");
    EXPECT_EQ(Sag_Symbols(Sag_First(SA12) + 2), "//X   ");
}

// The file that ships with the program.
class Shipped_Sagittal_File : public ::testing::Test {
protected:
    Notation_Home Home{Notation_Home::Shipped()};
    Scale_Win_Interface::Capture_Back_End Capture;
};

TEST_F(Shipped_Sagittal_File, PassesTheCheckAndLoadsWhole) {
    Check_Sag_Et_File();
    Load_Sag_Et_File();
    Set_Sagittal_Long(true);
    EXPECT_TRUE(Capture.Red_Lines().empty());
    EXPECT_EQ(Sagittal_Form_Image(), "pure long");
    EXPECT_LE(Sag_Count(), 1600);
    EXPECT_GT(Available_Count(), 652 + 100);
    for (Notation_Code Code : {SA2, SA5, SA5N, SA11, SA12, SA17, SA19, SA22, SA31, SA41, SA53, SA72, SA99,
                               SA100, SA224, SA270, SA342})
        EXPECT_TRUE(Is_Available(Code)) << Code_Text(Code);
    EXPECT_EQ(Notation_Of_Text("SA", 150), SA224);
    EXPECT_EQ(Sag_Definition(SA2), SA12);
    EXPECT_EQ(Sag_Definition(SA11), SA22);
    // Every defined system names its steps up to the sharp, and a sharp higher.
    for (int N = Number(First_Sagittal_Et_Code); N < Code_Count; ++N) {
        const Notation_Code Code = Code_At(N);
        if (Sag_Definition(Code) != Code) continue;
        const int Apotome = System_Pair_Property(Code).first;
        if (Apotome <= 0) continue;
        EXPECT_EQ(Sag_Last(Code) - Sag_First(Code), 2 * Apotome) << Code_Text(Code);
        EXPECT_EQ(Sag_Symbols(Sag_First(Code) + Apotome), "/||\\  ") << Code_Text(Code);
    }
    const int F = Sag_First(SA12);
    EXPECT_EQ(Sag_Symbols(F + 1), "/||\\  ");
    EXPECT_EQ(Sag_Symbols(F + 2), "/X\\   ");
}

TEST_F(Shipped_Sagittal_File, TheStartLeavesTheLoadForTheFirstUseAndThenLoadsAsAtOnce) {
    Check_And_Load_Sag_Et_File();
    Set_Sagittal_Long(true);
    const std::vector<std::string> At_Once = Loaded_Table();
    Pitch_Notations::Initialize();
    Start_Sag_Et_File();
    EXPECT_EQ(Loaded_Table(), At_Once);
    EXPECT_TRUE(Capture.Red_Lines().empty());
    // A name of a Sagittal system read first is the first use as well.
    Pitch_Notations::Initialize();
    Start_Sag_Et_File();
    EXPECT_EQ(Notation_Of_Text("SA", 150), SA224);
    EXPECT_EQ(Loaded_Table(), At_Once);
}

}  // namespace
