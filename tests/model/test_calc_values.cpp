#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/calc_values.hpp"
#include "model/scale_math.hpp"
#include "support/catalogue_home.hpp"
#include "support/error_matchers.hpp"

namespace {

std::pair<std::string, std::string> Units_File(const std::string& fixture) {
    return {"calcval.par", Catalogue_Home::Fixture("calcval/" + fixture)};
}

}  // namespace

TEST(CalcValues, EntriesHeaderAndComments) {
    Catalogue_Home home({Units_File("entries.par")});
    // The first line that is no comment is the header, even when it looks like an entry's; an
    // entry without its "~" is not counted.
    ASSERT_EQ(Calc_Values::Count(), 2);
    EXPECT_EQ(Calc_Values::Message(1), "cents");
    EXPECT_EQ(Calc_Values::Message(2), "100.0\nfirst\n\nthird");
    EXPECT_ORVEL_ERROR(Calc_Values::Message(3), Calc_Values::MESSAGE_NOT_FOUND, "calc_values:1");
    EXPECT_THROW(Calc_Values::Message(0), CONSTRAINT_ERROR);
}

TEST(CalcValues, CountsAndPieces) {
    {
        Catalogue_Home home({Units_File("comments_only.par")});
        EXPECT_EQ(Calc_Values::Count(), 0);
    }
    {
        Catalogue_Home home({Units_File("sixty_one.par")});
        EXPECT_EQ(Calc_Values::Count(), 60);
        EXPECT_EQ(Calc_Values::Message(60), "60.0\nunit 60");
    }
    {
        // A line of 130 characters is two lines: 128 characters and the rest.
        Catalogue_Home home({Units_File("pieces.par")});
        ASSERT_EQ(Calc_Values::Count(), 2);
        EXPECT_EQ(Calc_Values::Message(1), std::string(128, '9') + "\nxy");
        EXPECT_EQ(Calc_Values::Message(2), "2.0\nunit");
    }
    Catalogue_Home missing({});
    EXPECT_EQ(Calc_Values::Count(), 0);
}

// The shipped file: every entry a factor line that reads as a number and a unit's name.
TEST(CalcValues, ShippedFile) {
    Catalogue_Home home({{"calcval.par", Catalogue_Home::Shipped("calcval.par")}});
    ASSERT_GE(Calc_Values::Count(), 16);
    ASSERT_LE(Calc_Values::Count(), Calc_Values::Max_Entries);
    for (int32_t i = 1; i <= Calc_Values::Count(); ++i) {
        const std::string entry = Calc_Values::Message(i);
        const size_t feed = entry.find('\n');
        ASSERT_NE(feed, std::string::npos) << i;
        EXPECT_NO_THROW(Scale_Math::Float_Value(Text_View(entry.substr(0, feed)))) << entry;
        EXPECT_GT(entry.size(), feed + 1) << i;
    }
    EXPECT_EQ(Calc_Values::Message(1), "1200.0\ncents");
}

// The start reads the file, its entries are taken from those bytes at their first use: a file
// changed or removed after the start gives the entries it held when it was read, and a new start
// reads it as it is now.
TEST(CalcValues, EntriesAreThoseOfTheFileAsTheStartReadIt) {
    Catalogue_Home home({Units_File("entries.par")});
    const std::string units = home.Directory().File("calcval.par");
    std::filesystem::copy_file(Catalogue_Home::Fixture("calcval/sixty_one.par"), units,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(Calc_Values::Count(), 2);
    EXPECT_EQ(Calc_Values::Message(2), "100.0\nfirst\n\nthird");
    Calc_Values::Initialize();
    EXPECT_EQ(Calc_Values::Count(), 60);
    std::filesystem::remove(units);
    EXPECT_EQ(Calc_Values::Message(60), "60.0\nunit 60");
    Calc_Values::Initialize();
    EXPECT_EQ(Calc_Values::Count(), 0);
}

// A name that is a directory opens but cannot be read: the start is told, and there are no entries.
TEST(CalcValues, AnUnreadableFileFailsTheStartAndLeavesNoEntries) {
    Catalogue_Home home({});
    std::filesystem::create_directory(home.Directory().File("calcval.par"));
    Calc_Values::Initialize();
    EXPECT_EQ(Calc_Values::Problem_Known(), "File cannot be read: " + home.Directory().File("calcval.par"));
    EXPECT_EQ(Calc_Values::Count(), 0);
    EXPECT_THROW(Calc_Values::Message(1), Calc_Values::MESSAGE_NOT_FOUND);
}
