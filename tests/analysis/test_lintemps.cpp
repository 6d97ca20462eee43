// The linear-temperament catalogue "lintemp.par": loading, names and the order by name.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "analysis/lintemps.hpp"
#include "settings/scale_home.hpp"
#include "support/temporary_directory.hpp"

namespace {

class Lintemp_File : public ::testing::Test {
protected:
    Temporary_Directory home;
    void SetUp() override {
        setenv("ORVEL_HOME", home.Path().c_str(), 1);
        Scale_Home::Initialize();
        Lintemps::Reset();
    }
    void TearDown() override {
        Lintemps::Reset();
        unsetenv("ORVEL_HOME");
        Scale_Home::Initialize();
    }
};

TEST_F(Lintemp_File, EntriesAreGeneratorPeriodAndTheNameInParentheses) {
    home.Write("lintemp.par",
               "! generator period (name)\n"
               "\n"
               "3/2  2/1  (Meantone, 1/4-comma)\r\n"
               "696.578\t1200.0 ignored (meantone (quarter-comma)) after\n"
               "81/80  600.0  (Half-octave)\n");
    ASSERT_EQ(Lintemps::Count(), 3);
    EXPECT_TRUE(Pitches::Equal(Lintemps::Get_Generator(1).first, Pitches::From_Fraction(3, 2)));
    EXPECT_TRUE(Pitches::Equal(Lintemps::Get_Generator(1).second, Pitches::Octave));
    EXPECT_EQ(Lintemps::Entry_Name(1), "Meantone, 1/4-comma");
    EXPECT_EQ(Lintemps::Entry_Name(2), "meantone (quarter-comma)");
    EXPECT_NEAR(Pitches::Log2_Of(Lintemps::Get_Generator(2).first) * 1200.0, 696.578, 1e-9);
    EXPECT_TRUE(Pitches::Equal(Lintemps::Get_Generator(3).first, Pitches::From_Fraction(81, 80)));
    // Names by character codes: capitals first.
    EXPECT_EQ(Lintemps::Sorted_Entry(1), 3);
    EXPECT_EQ(Lintemps::Sorted_Entry(2), 1);
    EXPECT_EQ(Lintemps::Sorted_Entry(3), 2);
    EXPECT_THROW(Lintemps::Get_Generator(4), Lintemps::OVERFLOW);
    EXPECT_THROW(Lintemps::Get_Generator(0), CONSTRAINT_ERROR);
}

TEST_F(Lintemp_File, AMissingOrEmptyFileHasNoEntries) {
    EXPECT_EQ(Lintemps::Count(), 0);
    Lintemps::Reset();
    home.Write("lintemp.par", "");
    EXPECT_EQ(Lintemps::Count(), 0);
}

TEST_F(Lintemp_File, AnEntryThatDoesNotReadEmptiesTheListForTheRun) {
    for (const char* bad : {"3/2 2/1 Meantone\n", "   \n", "abc 2/1 (x)\n", "3/2 2/1 (open\n"}) {
        Lintemps::Reset();
        home.Write("lintemp.par", std::string("700.0 2/1 (Twelve)\n") + bad);
        EXPECT_THROW(Lintemps::Count(), Persist_Exceptions::INVALID_FILE_DATA) << bad;
        EXPECT_EQ(Lintemps::Count(), 0) << bad;  // loaded once: the list stays empty
    }
}

TEST_F(Lintemp_File, TheEntryAfterTheLastThatFitsIsAnOverflowAndTheOthersStay) {
    std::string file;
    for (int i = 0; i <= Lintemps::Max_Entries; ++i) file += "700.0 2/1 (T" + std::to_string(i) + ")\n";
    home.Write("lintemp.par", file);
    EXPECT_THROW(Lintemps::Count(), Lintemps::OVERFLOW);
    EXPECT_EQ(Lintemps::Count(), Lintemps::Max_Entries);
    EXPECT_EQ(Lintemps::Entry_Name(Lintemps::Max_Entries), "T6299");
}

}  // namespace
