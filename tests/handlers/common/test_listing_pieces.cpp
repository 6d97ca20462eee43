// The pieces of the SHOW listings: list lines with the current item marked, the value texts in
// cents, TU and MTU, and the beat, key and lattice cells written into a line buffer.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/common/scale_callbacks_listing.hpp"
#include "model/midi.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations_ji.hpp"
#include "settings/scale_home.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"
#include "support/temporary_directory.hpp"
#include "tuning/tuning_standards.hpp"

namespace {

using namespace Scale_Callbacks;
using Pitch_Notations::Notation_Code;
using Scale_Attribute::Attribute;

// Tests that set session state or read what a command writes use this fixture, since the captured
// output comes from Command_Session. Tests of pure texts and cells use plain TEST.
struct ListingPieces : Command_Session {};

// Trailing blanks count as written text, so expected cells must spell out their padding.
std::string Cell_Text(const Line_Buffer& buffer) { return std::string(buffer.Written()); }

}  // namespace

TEST(ListingValues, BeatAndDifferenceTexts) {
    // The first column after the colon holds the sign, blank or minus. Beats per minute are the
    // rate times 60: 1.5 gives 90, and -0.25 gives -15.
    EXPECT_EQ(Beat_Rate_Image(1.5), " : 1.5000 Hertz,  90.0000 beats/min.");
    EXPECT_EQ(Beat_Rate_Image(-0.25), " :-0.2500 Hertz, -15.0000 beats/min.");
    // The argument is a frequency ratio, not a size: 1200 x log2(1.5) = 701.955 cents. Its inverse
    // 2/3 therefore has the same three sizes with a minus sign, and 1.0 gives zeros.
    EXPECT_EQ(Difference_Image(1.5), ", diff.  701.9550 cents  21543 TU  115008 MTU");
    EXPECT_EQ(Difference_Image(2.0 / 3.0), ", diff. -701.9550 cents -21543 TU -115008 MTU") << "halves away from zero, signs kept";
    EXPECT_EQ(Difference_Image(1.0), ", diff.  0.0000 cents  0 TU  0 MTU");
    EXPECT_THROW(Difference_Image(0.0), CONSTRAINT_ERROR) << "no size in TU";
}

TEST(ListingValues, TemperingTexts) {
    // The first switch selects TU and the second comma counts. With neither set, as in plain, the
    // text is in cents.
    const Tempering_Switches plain, units{true, false}, commas{false, true};
    EXPECT_EQ(Tempering_Image(1.0, 2, true, units), " 36829");
    EXPECT_EQ(Tempering_Image(-1.0, 2, true, units), "-36829");
    // The amount is a logarithm to the base given as second argument, so 0.5 of base 2 is half an
    // octave, 600 cents.
    EXPECT_EQ(Tempering_Image(0.5, 2, true, plain), " 600.00 cents");
    EXPECT_EQ(Tempering_Image_No_Unit(0.5, 2, plain), " 600.00");
    // The comma 81/80 is about 21.5 cents. Tempering by minus a quarter of it, about -5.4 cents,
    // must be recognized as the fraction -1/4.
    const double syntonic = std::log2(81.0 / 80.0);
    EXPECT_EQ(Tempering_Image(-syntonic / 4, 2, true, commas), "-1/4");
    // The value that no comma count fits is searched for, not written down, so the test does not
    // depend on which fractions are recognized. It starts at 360 cents and moves up by 0.012 cents
    // a step.
    double odd = 0.3;
    while (!Pitch_Notations::Comma_Count_Image(odd, false).empty()) odd += 1e-5;
    EXPECT_EQ(Tempering_Image(odd, 2, true, commas), Scale_Math::Cents_Image(odd, 4, false))
        << "no comma count fits: cents, 4 decimals, no unit";
}

TEST(ListingValues, DataValueWithAndWithoutItsAverage) {
    EXPECT_EQ(Data_Value_Image("Sum of steps :", 10.0, 2, 0), "Sum of steps : 10.00");
    // A count of 0 leaves the average out, so no division by zero arises. With 4 the average is 10
    // / 4 = 2.5, written with five decimals although the sum has two.
    EXPECT_EQ(Data_Value_Image("Sum of steps :", 10.0, 2, 4), "Sum of steps : 10.00, average 2.50000");
}

TEST(ListingValues, IntervalAttributes) {
    const Scale_Bounded::Scale s = Scale_Text::Make("9/8 5/4 3/2 2/1");
    Interval_Attribute_Context context;
    // The context holds a pointer to the scale, so the scale must outlive the calls that use the
    // context.
    context.Scale = &s;
    const Pitches::Pitch fifth = Pitches::From_Fraction(3, 2);
    const Interval_Attribute cents = Interval_Attribute_Image(fifth, 3, Attribute::CENTS, context);
    EXPECT_NEAR(cents.Value, 701.955, 1e-3);
    EXPECT_NE(cents.Text.find("701.955"), std::string::npos) << cents.Text;
    EXPECT_EQ(Interval_Attribute_Image(fifth, 3, Attribute::NOTATION, context).Text,
              Pitch_Notations::Note_Name_Image(fifth, Notation_Code::E12, Pitches::Unison, 1.0 / 3.0));
    for (Attribute refused : {Attribute::MULTIPLE, Attribute::SUBMULTIPLE})
        EXPECT_THROW(Interval_Attribute_Image(fifth, 3, refused, context), Scale_Functions::ARGUMENT_ERROR);
    // This comes last because the limit stays in the context: the checks above need their texts
    // uncut.
    context.Line_Length = 3;
    EXPECT_LE(Interval_Attribute_Image(fifth, 3, Attribute::CENTS, context).Text.size(), 3u) << "cut to the line";
}

TEST(ListingCells, BeatCells) {
    struct Case {
        double rate;
        int decimals;
        bool relative;
        int length;
        const char* text;
    };
    const Case cases[] = {
        {Missing_Rate, 3, false, 40, "********"},
        {Missing_Rate, 3, true, 40, "********"},
        {0.0, 3, false, 40, " 0.000"},
        {0.0, 3, true, 40, " 0.000%"},
        {0.0, 3, true, 6, " 0.000"},  // no room for the "%"
        {-12.5, 1, false, 40, "-12.5"},
        {1234.5678, 2, false, 4, " 123"},  // cut at the buffer's end
    };
    for (const Case& c : cases) {
        // A new buffer per case keeps the cells apart, and its length is what cuts the text. At
        // length 6, " 0.000" fills the buffer and the percent sign is lost; at length 4, "
        // 1234.57" ends after " 123".
        Line_Buffer buffer(c.length);
        Put_Beat_Cell(buffer, 0, c.rate, Beat_Layout{10, 1, c.decimals, c.relative});
        EXPECT_EQ(Cell_Text(buffer), c.text) << c.rate;
    }
    Line_Buffer buffer(40);
    // Columns count from 1. Cell 0 starts at column 5 and its sign blank comes first, so "1.00"
    // takes columns 6 to 9. Cell 2 starts at 2 x 8 + 5 = 21, so "2.00" takes columns 22 to 25,
    // which is where End must stand.
    const Beat_Layout layout{8, 5, 2, false};
    Put_Beat_Cell(buffer, 0, 1.0, layout);
    Put_Beat_Cell(buffer, 2, 2.0, layout);
    EXPECT_EQ(Cell_Text(buffer), std::string(5, ' ') + "1.00" + std::string(12, ' ') + "2.00")
        << "cell c from column c x width + offset";
    EXPECT_EQ(buffer.End, 25);
}

TEST(ListingCells, KeyCellsFollowOneAnother) {
    Line_Buffer buffer(40);
    // A key cell is given no column: it goes after the buffer's end, so this text decides where
    // the first key lands.
    Put_At(buffer, 1, "Keys:");
    Put_Key_Cell(buffer, 60);
    Put_Key_Cell(buffer, 61);
    EXPECT_EQ(Cell_Text(buffer), "Keys:" + Midi::Numbered_Key_Name(60) + Midi::Numbered_Key_Name(61));
    EXPECT_EQ(Midi::Numbered_Key_Name(60).substr(0, 4), " 60.");
}

TEST(ListingCells, LatticeCellSymbols) {
    const Pitches::Pitch exact = Pitches::From_Fraction(3, 2), real = Pitches::Pitch::Make_Real(1.2345);
    // x, y and z name the point that is drawn. A row of degrees holds the degree number, its own
    // x, y and z, and its pitch; a degree matters when its point is the drawn one.
    struct Case {
        const char* what;
        int32_t x, y, z;
        std::vector<Lattice_Degree> degrees;
        const char* cell;
    };
    const Case cases[] = {
        {"empty origin of layer 0", 0, 0, 0, {}, " 0"},
        {"origin of layer 0, one degree", 0, 0, 0, {{4, 0, 0, 0, exact}}, " 0"},
        {"origin of layer 0, two degrees", 0, 0, 0, {{4, 0, 0, 0, exact}, {7, 0, 0, 0, exact}}, " O"},
        {"a real pitch does not count at the origin", 0, 0, 0, {{4, 0, 0, 0, exact}, {5, 0, 0, 0, real}}, " 0"},
        {"empty origin of layer 1", 0, 0, 1, {}, " ."},
        {"origin of layer 1, one degree", 0, 0, 1, {{2, 0, 0, 1, exact}}, " *"},
        {"origin of layer 1, two degrees", 0, 0, 1, {{2, 0, 0, 1, exact}, {3, 0, 0, 1, exact}}, " O"},
        {"another layer does not count", 0, 0, 1, {{2, 0, 0, 0, exact}}, " ."},
        {"empty point", 1, -1, 0, {{2, 0, 0, 0, exact}}, "  "},
        {"one degree", 1, -1, 0, {{2, 1, -1, 0, exact}}, " *"},
        {"a real pitch counts away from the origin", 1, -1, 0, {{2, 1, -1, 0, real}}, " *"},
        {"two degrees", 1, -1, 0, {{2, 1, -1, 0, exact}, {6, 1, -1, 0, exact}}, " x"},
    };
    for (const Case& c : cases) {
        Lattice_Cells cells;
        cells.Degrees = c.degrees;
        // Without the third dimension switched on, the rows that differ by layer would not be a
        // fair test of z.
        cells.Three_Dimensional = true;
        Line_Buffer buffer(10);
        // The bar shows that the cell is appended and does not overwrite: one column for the bar
        // and two for the default cell width put End at 3.
        Put_At(buffer, 1, "|");
        Put_Lattice_Cell(buffer, c.x, c.y, c.z, cells);
        EXPECT_EQ(Cell_Text(buffer), std::string("|") + c.cell) << c.what;
        EXPECT_EQ(buffer.End, 3) << "the end advances by the cell width";
    }
}

TEST(ListingCells, LatticeLabelsReplaceTheSymbols) {
    // A quarter tone between two keys: no name within the tolerance.
    const Pitches::Pitch fifth = Pitches::From_Fraction(3, 2), real = Pitches::Pitch::Make_Real(std::sqrt(1.5));
    Lattice_Cells cells;
    cells.Cell_Width = 4;
    // Point 0 holds two degrees, of which the later one, 7, gives the label. Point 3 also holds
    // two but keeps its "x", and point 4 is empty and becomes four blanks.
    cells.Degrees = {{3, 0, 0, 0, Pitches::Octave}, {7, 0, 0, 0, fifth}, {5, 1, 0, 0, fifth}, {6, 2, 0, 0, real},
                     {8, 3, 0, 0, fifth}, {9, 3, 0, 0, fifth}};
    cells.Number_Labels = true;
    Line_Buffer numbers(40);
    for (int32_t x = 0; x <= 4; ++x) Put_Lattice_Cell(numbers, x, 0, 0, cells);
    EXPECT_EQ(Cell_Text(numbers), " 7   5   6   x      ") << "the last degree of a point; \"x\" is never a label";

    cells.Number_Labels = false;
    cells.Name_Labels = true;
    // Cells are appended, so the names need a buffer of their own.
    Line_Buffer names(40);
    Put_Lattice_Cell(names, 1, 0, 0, cells);
    Put_Lattice_Cell(names, 2, 0, 0, cells);
    const std::string name = Pitch_Notations::Note_Name_Image(fifth, Notation_Code::E12, Pitches::Unison, 1.0 / 3.0);
    ASSERT_FALSE(name.empty());
    // The padding below is computed as 4 minus an unsigned size, which would wrap to a huge count
    // for a longer name; the assertion stops the test first.
    ASSERT_LE(name.size(), 4u);
    EXPECT_EQ(Cell_Text(names), name + std::string(4 - name.size(), ' ') + " *  ") << "a pitch without an exact name keeps its symbol";
}

TEST_F(ListingPieces, NotationLines) {
    Pitch_Notations::Current_Notation = Notation_Code::E12;
    const std::string current = Notation_Line(Notation_Code::E12, 200);
    // The mark takes two columns and the code is padded to seven, so the title starts at offset 9
    // whatever the code's length: "LT" is followed by five blanks, "E12" by four.
    EXPECT_EQ(current.substr(0, 5), "=>E12");
    EXPECT_EQ(current.substr(9), Pitch_Notations::Title_Of(Notation_Code::E12));
    const std::string other = Notation_Line(Notation_Code::LT, 200);
    EXPECT_EQ(other.substr(0, 4), "  LT");
    EXPECT_EQ(other.substr(4, 5), std::string(5, ' '));
    EXPECT_EQ(other.substr(9), Pitch_Notations::Title_Of(Notation_Code::LT));
    EXPECT_EQ(Notation_Line(Notation_Code::E12, 12), current.substr(0, 12)) << "cut at the width";

    bool listed = false;
    // The line that is not current goes first: it must leave the flag false, which could not be
    // seen once the current line had set it.
    Show_Notation_Line(Notation_Code::LT, listed);
    EXPECT_FALSE(listed);
    Show_Notation_Line(Notation_Code::E12, listed);
    EXPECT_TRUE(listed);
    EXPECT_EQ(capture.Output(), Notation_Line(Notation_Code::LT, Scale_Win_Interface::Line_Width()) + "\n" +
                                    Notation_Line(Notation_Code::E12, Scale_Win_Interface::Line_Width()) + "\n");
}

TEST_F(ListingPieces, SynthesizerAndAttributeLines) {
    Scale_Desktop::Synth_Model = 0;
    EXPECT_EQ(Synth_Line(0), "=> 0: " + Tuning_Standards::Model_Name(0));
    EXPECT_EQ(Synth_Line(101), "   101: " + Tuning_Standards::Model_Name(101));
    Scale_Desktop::Synth_Model = 101;
    EXPECT_EQ(Synth_Line(101).substr(0, 6), "=> 101");
    EXPECT_EQ(Synth_Line(0).substr(0, 4), "   0");
    Show_Synth_Line(101);
    // The line for 101 is already in the captured output, so the model can go back to 0 before
    // that output is checked.
    Scale_Desktop::Synth_Model = 0;

    Scale_Desktop::Current_Attribute = Attribute::CENTS;
    Show_Attribute_Line(Attribute::CENTS);
    Show_Attribute_Line(Attribute::TENNEY);
    const std::string out = capture.Output();
    const size_t first = out.find('\n'), second = out.find('\n', first + 1), third = out.find('\n', second + 1);
    EXPECT_EQ(out.substr(0, first), "=> 101: " + Tuning_Standards::Model_Name(101));
    const std::string cents = out.substr(first + 1, second - first - 1), tenney = out.substr(second + 1, third - second - 1);
    EXPECT_EQ(cents.substr(0, 9), "=> CENTS:");
    EXPECT_EQ(tenney.substr(0, 10), "   TENNEY:");
    // Three columns of mark and thirteen for the name with its colon put the description at offset
    // 16. "TENNEY:" takes seven of the thirteen, which leaves six blanks.
    EXPECT_EQ(tenney.substr(10, 6), std::string(6, ' '));
    EXPECT_EQ(tenney.substr(16), Orvel_Intl::Translate(Scale_Attribute::Description::Description_Of(Attribute::TENNEY)));
}

TEST(ListingLines, SettingLinesCountTheDataFileOfTheHome) {
    Temporary_Directory home;
    // Five lines, of which three count: the "!" comment and the empty line are skipped.
    home.Write("chordnam.par", "! chords\nmajor 4 5\n\nminor 3 4\nseventh 4 3 3\n");
    setenv("ORVEL_HOME", home.Path().c_str(), 1);
    // The variable must be set before this call, which takes the home from it.
    Scale_Home::Initialize();
    const std::string label = "Chord names               :";
    ASSERT_EQ(label.size(), 27u);
    EXPECT_EQ(Setting_Line(label, "chordnam.par"), label + " 3");
    // A missing file counts as 0 entries and raises no error.
    EXPECT_EQ(Setting_Line(label, "missing.par"), label + " 0");
    unsetenv("ORVEL_HOME");
    // Initializing again after the variable is gone stops later tests from looking in this test's
    // temporary directory.
    Scale_Home::Initialize();
}
