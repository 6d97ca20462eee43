// The scale editor's model without its window: the grid's columns by the attribute list, the
// cell texts of a just scale, INTERVAL and NOTATION columns, the cell colours, the settings
// groups with their defaults and the search column.
#include <cmath>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "gui/edit_grid.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"
#include "support/gui_session.hpp"

namespace {

namespace E = Edit2_Dialog_Pkg::Callbacks;

// The attribute list and the settings are shared by the whole program, so the fixture saves the
// list and resets the settings around each test.
class Edit_Grid : public Gui_Session {
protected:
    void SetUp() override {
        Gui_Session::SetUp();
        // The whole list is saved, capacity included, because a test may put in one of another
        // size.
        saved_ = Edit2_Dialog_Pkg::The_Attribute_List();
        E::Settings = {};
    }
    void TearDown() override {
        Edit2_Dialog_Pkg::The_Attribute_List() = saved_;
        E::Settings = {};
        Gui_Session::TearDown();
    }
    // The columns of the file, set up for the current scale; the working scale loaded from it.
    void Columns(const std::string& file) {
        home.Write("editattr.par", file);
        E::Read_Columns();
        E::Load_From_Current();
        E::Set_Up_Columns();
        E::Prepare_Attribute_Columns();
    }
    // A 12-tone just scale with a cents pitch at degree 4.
    void Just_Scale() {
        Type("clear");
        for (const char* p : {"16/15", "9/8", "6/5", "400.0", "4/3", "45/32", "3/2", "8/5", "5/3", "9/5", "15/8", "2/1"})
            Type(std::string("append ") + p);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(Scale_Desktop::Current_Length(), 12) << Status();
    }
    // Index 0 is the cell before the attribute columns, so k counts attributes from 1. An absent
    // cell gives "(none)", which keeps it apart from an empty text.
    static std::string Text(const E::Grid_Row& row, int k) {
        const auto& cell = row.Cells.at(static_cast<std::size_t>(k));
        return cell ? cell->Text : "(none)";
    }

private:
    Edit2_Dialog_Pkg::Attribute_List saved_;
};

TEST_F(Edit_Grid, TheModelHasTwoColumnsPerAttributeAndNineMore) {
    std::string forty_one;
    for (int i = 0; i < 41; ++i) forty_one += "cents\n";
    struct Case {
        const char* what;
        std::string file;
        int capacity;
        int columns;
    };
    // For three attributes the model has 2 * 3 + 9 = 15 columns, with the text at 11 and the name
    // at 12. The last two cases cover a list that is full and one that can hold nothing.
    const Case cases[] = {
        {"no file lines", "", 40, 0},
        {"three lines", "cents\nharmon\ninterval 1\n", 40, 3},
        {"41 lines, 40 taken", forty_one, 40, 40},
        {"Edit_Max_Attributes 0", "cents\nharmon\n", 0, 0},
    };
    Type("equaltemp 12");
    for (const Case& c : cases) {
        // The list is replaced before the file is read, as its capacity limits how many lines are
        // taken.
        Edit2_Dialog_Pkg::The_Attribute_List() = Edit2_Dialog_Pkg::Attribute_List(c.capacity);
        Columns(c.file);
        EXPECT_EQ(E::Column_Count, c.columns) << c.what;
        EXPECT_EQ(E::Model_Column_Count(E::Column_Count), 2 * c.columns + 9) << c.what;
        const E::Grid_Row row = E::Fill_Row(7);
        EXPECT_EQ(row.Cells.size(), static_cast<std::size_t>(c.columns) + 1) << c.what;
        EXPECT_EQ(E::Text_Column(c.columns), 2 * c.columns + 5) << c.what;
        EXPECT_EQ(E::Name_Column(c.columns), 2 * c.columns + 6) << c.what;
    }
}

TEST_F(Edit_Grid, AJustScaleShowsRatiosCentsAndNames) {
    Just_Scale();
    E::Settings.Edit_Cents_Aft = 4;
    Columns("");
    const E::Grid_Row second = E::Fill_Row(2);
    EXPECT_EQ(second.Pitch, " 9/8");
    EXPECT_EQ(second.Cents, Scale_Math::Cents_Image(std::log2(9.0 / 8.0), 4, false));
    // log2(9/8) times 1200 is 203.9100 to four decimals; the literal guards against Cents_Image
    // being wrong in both the row and the expectation.
    EXPECT_NE(second.Cents.find("203.9100"), std::string::npos) << second.Cents;
    EXPECT_DOUBLE_EQ(second.Octaves, std::log2(9.0 / 8.0));
    EXPECT_FALSE(second.Name.empty());
    EXPECT_EQ(E::Fill_Row(0).Pitch, " 1/1");
    EXPECT_TRUE(E::Fill_Row(4).Name.empty()) << "a cents pitch has no interval name";
    // The number of decimals is looked up when a row is filled, so no new set-up of the columns is
    // needed.
    E::Settings.Edit_Cents_Aft = 1;
    EXPECT_EQ(E::Fill_Row(2).Cents, Scale_Math::Cents_Image(std::log2(9.0 / 8.0), 1, false));
}

TEST_F(Edit_Grid, IntervalColumnsShowTheStepFromEachDegree) {
    Just_Scale();
    Columns("interval 1\ninterval 2\n");
    ASSERT_EQ(E::Column_Count, 2);
    EXPECT_TRUE(E::Whole_Grid_Dependent);
    // Off: ratios as ratios, a cents interval in cents with its unit.
    EXPECT_EQ(Text(E::Fill_Row(0), 2), " 9/8");
    EXPECT_EQ(Text(E::Fill_Row(12), 1), Text(E::Fill_Row(0), 1));
    EXPECT_EQ(Text(E::Fill_Row(0), 1), " 16/15");
    const std::string cents = Text(E::Fill_Row(3), 1);  // 6/5 up to 400 cents
    EXPECT_NE(cents.find(" cents"), std::string::npos) << cents;
    // From 6/5, about 315.64 cents, up to 400 is about 84.36 cents. With one end given in cents
    // there is no ratio to show.
    EXPECT_EQ(cents, Pitches::Image(Pitches::From_Octaves(400.0 / 1200.0 - std::log2(1.2)), true, 3));
    // On: every interval in cents with Edit_Cents_Aft decimals, no unit.
    E::Settings.Edit_Int_Cents = true;
    EXPECT_EQ(Text(E::Fill_Row(0), 2), Scale_Math::Cents_Image(std::log2(9.0 / 8.0), 4, false));
    EXPECT_EQ(Text(E::Fill_Row(3), 1).find(" cents"), std::string::npos);
    EXPECT_EQ(Text(E::Fill_Row(12), 1), Text(E::Fill_Row(0), 1));
    // Degree 12 changed: rows 11 and 0 follow (and 10 for the step of two).
    std::vector<std::pair<int32_t, int>> rewritten;
    // An interval cell depends on two degrees, so editing one changes cells in other rows. The
    // result is ordered by column, then by degree.
    for (const E::Dependent_Cell& cell : E::Dependent_Cells(12)) rewritten.push_back({cell.Degree, cell.Column});
    EXPECT_EQ(rewritten, (std::vector<std::pair<int32_t, int>>{{0, 1}, {11, 1}, {0, 2}, {10, 2}}));
    std::vector<int32_t> from_five;
    // For degree 5 the rows are 5 - 1 = 4 and 5 - 2 = 3; row 0 is not involved, as it is for
    // degree 12.
    for (const E::Dependent_Cell& cell : E::Dependent_Cells(5)) from_five.push_back(cell.Degree);
    EXPECT_EQ(from_five, (std::vector<int32_t>{4, 3}));
}

TEST_F(Edit_Grid, ANotationColumnOfEnFollowsTheCurrentNoteCount) {
    Type("equaltemp 19");
    Columns("notation En\n");
    EXPECT_EQ(E::Column_Header(1), "E19");
    // The column sorts by pitch size instead of by the letters of the note names.
    EXPECT_EQ(E::Sort_Column(1), E::Size_Column);
    EXPECT_EQ(Text(E::Fill_Row(0), 1).substr(0, 1), " ");
    Type("equaltemp 31");
    // The file is not read again: the list still holds "En", and setting up the columns resolves
    // it anew for 31 notes.
    E::Set_Up_Columns();
    EXPECT_EQ(E::Column_Header(1), "E31");
    EXPECT_EQ(E::Column_Count, 1);
}

// Within a Fill_Pass the note and interval names are computed once per pitch and column: the rows
// come out as they do without one, for a scale that repeats its pitches (exact and in cents) under
// notations that name pitches differently; a pass ended leaves later rows their own names.
TEST_F(Edit_Grid, AFillPassGivesTheRowsTheirOwnNamesOncePerPitchAndColumn) {
    Type("clear");
    // Degrees 1 and 2 repeat 5/4, 4 and 5 repeat 386.0 cents, and 3 and 6 repeat 3/2. 5/4 is about
    // 386.31 cents, so names remembered by a rounded size would mix the two up.
    for (const char* p : {"5/4", "5/4", "3/2", "386.0", "386.0", "3/2", "7/4", "2/1"}) Type(std::string("append ") + p);
    ASSERT_EQ(Scale_Desktop::Current_Length(), 8) << Status();
    Columns("notation E12\nnotation E19\nnotation E31\n");
    ASSERT_EQ(E::Column_Count, 3);
    // The reference rows are filled before a pass exists, so nothing remembered can have shaped
    // them.
    std::vector<E::Grid_Row> alone;
    for (int32_t d = 0; d <= 8; ++d) alone.push_back(E::Fill_Row(d));
    bool named_apart = false;
    // This guards the test itself: if E12 and E31 agreed on every name, names remembered without
    // regard to the column would go unnoticed.
    for (const E::Grid_Row& row : alone) named_apart = named_apart || Text(row, 1) != Text(row, 3);
    EXPECT_TRUE(named_apart) << "E12 and E31 name some pitch differently";
    EXPECT_NE(alone[1].Name, alone[4].Name) << "5/4 has a name, 386 cents none";
    const auto same = [&](const E::Grid_Row& row, const E::Grid_Row& expected) {
        EXPECT_EQ(row.Pitch, expected.Pitch);
        EXPECT_EQ(row.Name, expected.Name);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(Text(row, k), Text(expected, k)) << "column " << k;
            // The cell is dereferenced without a check, which relies on each attribute column
            // having one in these rows.
            EXPECT_EQ(row.Cells[std::size_t(k)]->Value, expected.Cells[std::size_t(k)]->Value) << "column " << k;
        }
    };
    {
        const E::Fill_Pass pass;
        // A second pass inside the first must not disturb it; both end with this block.
        const E::Fill_Pass nested;
        for (int32_t d = 0; d <= 8; ++d) {
            SCOPED_TRACE("degree " + std::to_string(d));
            same(E::Fill_Row(d), alone[std::size_t(d)]);
        }
    }
    // After the pass the pitch of degree 1 changes: its row is named anew.
    Type("clear");
    for (const char* p : {"6/5", "2/1"}) Type(std::string("append ") + p);
    // The grid reads a working copy, so the newly typed scale shows up only after it is loaded.
    E::Load_From_Current();
    const E::Grid_Row changed = E::Fill_Row(1);
    EXPECT_EQ(changed.Pitch, " 6/5");
    // Degree 1 went from 5/4 to 6/5. The old names here would mean that they had outlived the
    // pass.
    EXPECT_NE(Text(changed, 1), Text(alone[1], 1));
    EXPECT_NE(changed.Name, alone[1].Name);
}

TEST_F(Edit_Grid, ANotationTextThatNamesNoSystemDropsItsColumnAndTheRest) {
    Type("equaltemp 12");
    Columns("harmon\nnotation E12\ncents\n");
    ASSERT_EQ(E::Column_Count, 3);
    auto& list = Edit2_Dialog_Pkg::The_Attribute_List();
    // The text is put straight into the list because reading a file would already drop an unknown
    // notation. Index 2 is the second attribute, since index 0 is the current one.
    list.columns[2].parameter = std::string("NOSUCH");
    E::Set_Up_Columns();
    // "harmon" remains. The "cents" column goes too, though nothing is wrong with it, because
    // set-up stops at the first notation it cannot resolve.
    EXPECT_EQ(E::Column_Count, 1);
}

TEST_F(Edit_Grid, HueSpreadStretchesTheOctaveInFourPieces) {
    // The pieces meet at 1/3, 0.4 and 0.9 and have slopes 0.9, 3, 2/3 and 5/3. So 0.2 gives 0.2 *
    // 0.9 = 0.18, and 0.5 gives 0.5 + (2/3) * 0.1, about 0.567.
    const std::pair<double, double> table[] = {
        {0.0, 0.0}, {1.0 / 3.0, 0.3}, {0.4, 0.5}, {0.5, 0.5 + (2.0 / 3.0) * 0.1}, {0.9, 5.0 / 6.0}, {1.0, 1.0}, {0.2, 0.18},
    };
    for (const auto& [f, h] : table) EXPECT_NEAR(E::Hue_Spread(f), h, 1e-12) << f;
}

TEST_F(Edit_Grid, PitchColoursFollowHueAndOctaveSettings) {
    // Hue 0.5: the unison at hue 0.5 + (2/3)(0.1), saturation 0.8, value 1.
    E::Settings.Edit_Col_Hue = 0.5;
    // That hue is 204 degrees, a blue. The weakest part, red, is 1 - 0.8 = 0.2 of full,
    // hexadecimal 33, and blue is full at FF.
    EXPECT_EQ(E::Pitch_Colour(0.0), "#33AEFF");
    E::Settings = {};
    EXPECT_EQ(E::Pitch_Colour(0.0), "#FF3333");  // hue 0: red
    EXPECT_EQ(E::Pitch_Colour(1.0), E::Pitch_Colour(0.0));
    // Two octaves a cycle: one octave is half way round.
    E::Settings.Edit_Col_Oct = 2.0;
    EXPECT_EQ(E::Pitch_Colour(2.0), E::Pitch_Colour(0.0));
    EXPECT_NE(E::Pitch_Colour(1.0), E::Pitch_Colour(0.0));
    E::Settings = {};
    E::Settings.Edit_Col_Hue = 0.5;
    // A shift of 0.5 for the unison and one octave in a cycle of two both land on position 0.5, so
    // the colours must match. The settings are reset in between so that just one of the two is at
    // work each time.
    const std::string half = E::Pitch_Colour(0.0);
    E::Settings = {};
    E::Settings.Edit_Col_Oct = 2.0;
    EXPECT_EQ(E::Pitch_Colour(1.0), half);
}

TEST_F(Edit_Grid, CellColoursAreWrittenOnlyWithCentsBackground) {
    Just_Scale();
    Columns("interval 1\n");
    EXPECT_TRUE(E::Fill_Row(2).Cents_Colour.empty());
    E::Settings.Edit_Cents_Background = true;
    const E::Grid_Row row = E::Fill_Row(2);
    EXPECT_EQ(row.Cents_Colour, E::Pitch_Colour(std::log2(9.0 / 8.0)));
    // The interval's colour follows its own size, not the pitch: from 9/8 up to 6/5 is 16/15.
    EXPECT_EQ(row.Interval_Colour, E::Pitch_Colour(std::log2(1.2 / (9.0 / 8.0))));
}

TEST_F(Edit_Grid, AFreshSettingsFileGivesTheDefaults) {
    // Both fields start at the opposite of their defaults, so the checks below fail if loading
    // leaves them alone.
    E::Settings.Edit_Multiple_Select = false;
    E::Settings.Edit_Autoreload = true;
    E::Load_Editor_Settings();
    E::Read_Window_Settings();
    const E::Editor_Settings& s = E::Settings;
    EXPECT_FALSE(s.Edit_Autoreload);
    EXPECT_TRUE(s.Edit_Col_Width);
    EXPECT_FALSE(s.Edit_Hide_Ji);
    EXPECT_FALSE(s.Edit_Int_Cents);
    EXPECT_FALSE(s.Edit_Reverse);
    EXPECT_TRUE(s.Edit_Show_Cents && s.Edit_Show_Description && s.Edit_Show_Name);
    EXPECT_TRUE(s.Edit_Multiple_Select);
    EXPECT_TRUE(s.Edit_Use_Tolerance);
    EXPECT_EQ(s.Edit_Search_Column, 1);
    EXPECT_EQ(s.Edit_Cents_Aft, 4);
    EXPECT_EQ(s.Edit_Slider_Low, 0.0);
    EXPECT_EQ(s.Edit_Slider_High, 1.01);
    EXPECT_EQ(s.Edit_Col_Saturation, 0.8);
    EXPECT_EQ(s.Edit_Microcomma, "4375/4374");
    EXPECT_TRUE(Pitches::Identical(E::Microcomma_Of(s.Edit_Microcomma), Pitches::From_Fraction(4375, 4374)));
    // The setting is kept as text and converted on use; a text that is no pitch counts as the
    // unison.
    EXPECT_TRUE(Pitches::Identical(E::Microcomma_Of("not a pitch"), Pitches::Unison));
}

TEST_F(Edit_Grid, OutOfRangeSettingsAreMended) {
    // Values outside the range are moved to its nearest end: -3 becomes 0, 1.7 becomes 1 and -0.2
    // becomes 0. With a colour value of 0, each hue comes out black.
    Orvel_Ini::Set_Integer("Edit_Cents_Aft", -3);
    Orvel_Ini::Set_Float("Edit_Col_Saturation", 1.7);
    Orvel_Ini::Set_Float("Edit_Col_Value", -0.2);
    E::Read_Window_Settings();
    EXPECT_EQ(E::Settings.Edit_Cents_Aft, 0);
    EXPECT_EQ(E::Settings.Edit_Col_Saturation, 1.0);
    EXPECT_EQ(E::Settings.Edit_Col_Value, 0.0);
    EXPECT_EQ(E::Pitch_Colour(0.3), "#000000");
}

TEST_F(Edit_Grid, TheDisplayGroupIsStoredAndReadBack) {
    // Both values differ from their defaults, and the settings are cleared before loading, so a
    // match can come only from what was stored.
    E::Settings.Edit_Reverse = true;
    E::Settings.Edit_Show_Name = false;
    E::Save_Editor_Settings();
    EXPECT_EQ(Orvel_Ini::Get_String("Edit_Reverse", ""), "1");
    E::Settings = {};
    E::Load_Editor_Settings();
    EXPECT_TRUE(E::Settings.Edit_Reverse);
    EXPECT_FALSE(E::Settings.Edit_Show_Name);
}

TEST_F(Edit_Grid, TheSearchColumnMapsToAModelColumn) {
    // (Edit_Search_Column, C) -> model column
    const std::tuple<int, int, int> table[] = {
        {1, 3, 0}, {2, 3, 1}, {3, 3, 3}, {4, 3, 5}, {5, 3, 7}, {6, 3, 12}, {9, 0, 6}, {3, 0, 6}, {2, 0, 1}, {0, 2, 0},
    };
    for (const auto& [k, c, column] : table) EXPECT_EQ(E::Search_Model_Column(k, c), column) << k << " " << c;
}

}  // namespace
