// The scale editor's attribute columns read from "editattr.par".
#include "desktop/scale_desktop.hpp"
#include "gui/edit_attributes.hpp"
#include "support/gui_session.hpp"

namespace {

using Edit2_Dialog_Pkg::Attribute_List;
using Scale_Attribute::Attribute;

// Gui_Session supplies the home directory and Type. Read replaces the attribute file there and
// parses it into the fixture's list of at most 40 attributes.
class Edit_Attributes : public Gui_Session {
protected:
    Attribute_List list{40};
    // The result is true when the file had a fault, even if the reading went on after it.
    bool Read(const std::string& file) {
        home.Write("editattr.par", file);
        return Callback_Support::Read_Edit_Attributes(list);
    }
    // Column 0 is the current attribute and is not included in list.count, so the last valid index
    // is count itself.
    const Edit2_Dialog_Pkg::Attribute_Column& Column(int i) { return list.columns.at(static_cast<std::size_t>(i)); }
};

TEST_F(Edit_Attributes, KeywordsAndParametersBecomeColumnsAfterTheCurrentAttribute) {
    EXPECT_FALSE(Read("cents\nfm_car 3/2\n"));
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(Column(0).kind, Scale_Desktop::Current_Attribute);
    EXPECT_EQ(Column(1).kind, Attribute::CENTS);
    EXPECT_EQ(Column(2).kind, Attribute::FM_CAR);
    EXPECT_EQ(std::get<double>(Column(2).parameter), 1.5);
}

TEST_F(Edit_Attributes, EachParameterIsReadAsItsAttributeNeeds) {
    // The parameter may follow a space, a colon or a comma, and capitals do not matter. The
    // comment and the blank lines make no column, which leaves 7. An interval without a number is
    // stored as INT32_MIN, and log_fract without one as 2.0.
    EXPECT_FALSE(Read("ET_STEP 12\nstep_diff:3/2\ninterval\ninterval, 7\nlog_fract\nexpression 3/2+1\n"
                      "! a comment\n\n   \t\n"
                      "et_step\n"));
    ASSERT_EQ(list.count, 7);
    EXPECT_DOUBLE_EQ(std::get<double>(Column(1).parameter), 1.0 / 12.0);
    // A ratio is stored in octaves here: log2(3/2) is about 0.585.
    EXPECT_NEAR(std::get<double>(Column(2).parameter), 0.5849625007, 1e-10);
    EXPECT_EQ(std::get<int32_t>(Column(3).parameter), INT32_MIN);
    EXPECT_EQ(std::get<int32_t>(Column(4).parameter), 7);
    EXPECT_EQ(std::get<double>(Column(5).parameter), 2.0);
    EXPECT_EQ(std::get<std::string>(Column(6).parameter), "3/2+1");
    // ET_STEP without its parameter takes the current step: 1/12 octave at start.
    EXPECT_DOUBLE_EQ(std::get<double>(Column(7).parameter), Scale_Desktop::Step_Unit);
}

TEST_F(Edit_Attributes, NotationEnNamesTheEqualSystemOfTheScalesSize) {
    // The scale must exist before the file is read, because "en" is resolved from its 19 notes.
    Type("equaltemp 19");
    EXPECT_FALSE(Read("NOTATION en\nnotation\nnotation E31\n"));
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(Column(1).notation, Pitch_Notations::Value_Of_Code("E19"));
    EXPECT_EQ(std::get<std::string>(Column(1).parameter), "En");
    EXPECT_EQ(Column(2).notation, Pitch_Notations::Current_Notation);
    EXPECT_EQ(std::get<std::string>(Column(2).parameter), "");
    EXPECT_EQ(Column(3).notation, Pitch_Notations::Value_Of_Code("E31"));
}

// The fault is reported, yet its column is dropped and "frequency" still becomes column 2, unlike
// the faults in the next test.
TEST_F(Edit_Attributes, AnUnknownNotationIsTakenBackAndReadingGoesOn) {
    EXPECT_TRUE(Read("cents\nnotation QQ99\nfrequency\n"));
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(Column(1).kind, Attribute::CENTS);
    EXPECT_EQ(Column(2).kind, Attribute::FREQUENCY);
}

TEST_F(Edit_Attributes, AnAmbiguousPrefixOrABadParameterStopsTheReading) {
    // "fm" fits more than one keyword and leaves no column, while "octa" is enough for OCTAVE and
    // fails on its parameter. In both cases "frequency" is never reached.
    EXPECT_TRUE(Read("cents\nfm\nfrequency\n"));
    EXPECT_EQ(list.count, 1);
    EXPECT_TRUE(Read("cents\nocta x\nfrequency\n"));
    ASSERT_EQ(list.count, 2);  // the faulty line stays with the reset value
    EXPECT_EQ(Column(2).kind, Attribute::OCTAVE);
    EXPECT_EQ(std::get<double>(Column(2).parameter), 0.0);
    EXPECT_TRUE(Read("nosuchkeyword\n"));
    EXPECT_EQ(list.count, 0);
}

TEST_F(Edit_Attributes, AtMostEditMaxAttributesLinesAreRead) {
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "cents\n";
    // Lines beyond the capacity are ignored without counting as a fault.
    EXPECT_FALSE(Read(fifty));
    EXPECT_EQ(list.count, 40);
}

TEST_F(Edit_Attributes, AMissingFileGivesTheCurrentAttributeAlone) {
    std::filesystem::remove(home.File("editattr.par"));
    EXPECT_FALSE(Callback_Support::Read_Edit_Attributes(list));
    EXPECT_EQ(list.count, 0);
}

TEST_F(Edit_Attributes, TheShippedFileReadsWithoutAFault) {
    EXPECT_FALSE(Callback_Support::Read_Edit_Attributes(list));
    // A lower bound leaves room for the file to gain attributes.
    EXPECT_GE(list.count, 5);
}

}  // namespace
