// The plots' data files without a window: the rows and titles of the kinds on scales made by
// commands (scale order and the walk of the Show Cycle window's degree, the incomplete cycle,
// the 3D blocks, the fifth-third walk, the cycle's deviations, the attributes that cannot be
// plotted, the decimals), "data.in" with a description that would break gnuplot's string, and the
// reading of a spawn line that tells whether gnuplot is installed.
#include <sstream>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "gui/scale_plot_data.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "support/command_session.hpp"

namespace {

using Scale_Attribute::Attribute;

class Plot_Data : public Command_Session {
protected:
    Scale_Plot::Plot_Setup Setup(Attribute attribute, int32_t steps = 1, int aft = 4) {
        Scale_Plot::Plot_Setup setup;
        setup.Scale = &Scale_Desktop::Current_Scale();
        setup.Attribute = attribute;
        setup.Steps = steps;
        setup.Aft = aft;
        setup.Int_Steps = Scale_Desktop::Int_Steps;
        setup.Context = Scale_Callbacks::Current_Attribute_Context();
        setup.Notation = Pitch_Notations::Current_Notation;
        return setup;
    }
    // The rows of the kind, one a line, and its title.
    std::vector<std::string> Rows(std::string_view kind, Scale_Plot::Plot_Setup setup) {
        std::ostringstream out;
        title = Scale_Plot::Write_Rows(out, kind, setup);
        generator = setup.Generator;
        std::vector<std::string> rows;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) rows.push_back(line);
        return rows;
    }
    // The second column of each row: the degree of the scale-order kinds.
    static std::vector<int> Degrees(const std::vector<std::string>& rows, int column = 1) {
        std::vector<int> degrees;
        for (const std::string& row : rows) {
            std::istringstream words(row);
            std::string word;
            for (int c = 0; c <= column; ++c) words >> word;
            degrees.push_back(std::stoi(word));
        }
        return degrees;
    }
    // The current scale becomes 1/1 and the pitches.
    static void Set_Scale(const std::vector<Pitches::Pitch>& pitches) {
        Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        Scale_Bounded::Clear(s);
        for (const Pitches::Pitch& p : pitches) Scale_Bounded::Append(s, p);
    }
    Scale_Plot::Title title;
    Pitches::Pitch generator = Pitches::Unison;
};

TEST_F(Plot_Data, TheScalePlotOfTwelveEqualHasThirteenRowsUpToTheOctaveAndItsRange) {
    Run("equaltemp 12");
    const std::vector<std::string> rows = Rows("scale", Setup(Attribute::CENTS));
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0], " 0 0  0.0000 C");
    // A blank, 7, a blank, 7, two blanks, 700.0000 and the note name with its blank.
    EXPECT_EQ(rows[7], " 7 7  700.0000 G");
    EXPECT_EQ(rows[12], " 12 12  1200.0000 C");
    EXPECT_EQ(title.Line, "set title 'Scale CENTS plot'");
    EXPECT_TRUE(title.Y_Range);
    EXPECT_EQ(Scale_Plot::Data_Header("scale"), "# scale.dat, created by Orvel for gnuplot");
}

TEST_F(Plot_Data, TheWalkOfTheDegreeStepsThroughTheCycleAndWarnsWhenItIsIncomplete) {
    Run("equaltemp 12");
    std::vector<std::string> rows = Rows("attribute", Setup(Attribute::CENTS, 7));
    EXPECT_EQ(Degrees(rows), (std::vector<int>{0, 7, 2, 9, 4, 11, 6, 1, 8, 3, 10, 5, 12}));
    EXPECT_EQ(rows[1], " 1 7  700.0000 G");
    EXPECT_EQ(title.Line, "set title 'Scale CENTS plot'");
    rows = Rows("attribute", Setup(Attribute::CENTS, 4));
    EXPECT_EQ(Degrees(rows), (std::vector<int>{0, 4, 8, 12}));
    EXPECT_EQ(title.Line, "set title 'Scale CENTS plot, warning: not a complete cycle'");
    EXPECT_TRUE(title.Y_Range);
    // A step beyond the size is taken round the period as often as it needs.
    EXPECT_EQ(Degrees(Rows("attribute", Setup(Attribute::CENTS, 19))), Degrees(Rows("attribute", Setup(Attribute::CENTS, 7))));
}

TEST_F(Plot_Data, TheKindsOfScaleOrderWriteTheirOwnColumns) {
    Run("equaltemp 12");
    // The interval of each degree (SET INT_STEPS -1: the step that ends there).
    std::vector<std::string> rows = Rows("interval", Setup(Attribute::INTERVAL));
    EXPECT_EQ(rows[7], " 7 7  100.0000 G");
    EXPECT_EQ(title.Line, "set title 'Scale INTERVAL plot'");
    EXPECT_TRUE(title.Y_Range);
    // The range: the degree's size, then the smallest and largest interval of as many degrees.
    rows = Rows("range", Setup(Attribute::CENTS));
    EXPECT_EQ(rows[7], " 7 7  700.0000  700.0000  700.0000 G");
    EXPECT_EQ(title.Line, "set title 'Interval range plot'");
    EXPECT_TRUE(title.Y_Range);
    // The steps and their counts.
    EXPECT_EQ(Rows("steps", Setup(Attribute::CENTS)), std::vector<std::string>{" 100.0000 12"});
    EXPECT_EQ(title.Line, "set title 'Step distribution plot'");
    EXPECT_FALSE(title.Y_Range);
    // No decimals: whole numbers without a point.
    EXPECT_EQ(Rows("scale", Setup(Attribute::CENTS, 1, 0))[7], " 7 7  700 G");
    EXPECT_EQ(Rows("attribute2", Setup(Attribute::CENTS, 1, 2))[7], " 7 700  700.00 G");
}

TEST_F(Plot_Data, ALinePlotKeepsABlankBeforeAPitchBelowUnisonAndARangeWithoutIntervalsWritesZeros) {
    Set_Scale({Pitches::From_Fraction(15, 16), Pitches::From_Fraction(2, 1)});
    std::vector<std::string> rows = Rows("scaleline", Setup(Attribute::NONE));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].substr(0, 12), " 0 0  0.0000");
    EXPECT_EQ(rows[1].substr(0, 15), " 1 -112  0.0000");
    EXPECT_EQ(rows[2].substr(0, 15), " 2 1200  0.0000");
    EXPECT_EQ(title.Line, "set title 'Line plot'");
    EXPECT_FALSE(title.Y_Range);
    // A negative value clears the range line.
    Rows("scale", Setup(Attribute::CENTS));
    EXPECT_EQ(title.Line, "set title 'Scale CENTS plot'");
    EXPECT_FALSE(title.Y_Range);

    Set_Scale({Pitches::From_Fraction(2, 1)});
    rows = Rows("range", Setup(Attribute::CENTS));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].substr(0, 20), " 0 0  0.0000 0.0 0.0");
}

TEST_F(Plot_Data, AttributesWithoutAPitchValueAreNamedInTheTitles) {
    Run({"equaltemp 12", "set attribute notation"});
    ASSERT_EQ(Scale_Desktop::Current_Attribute, Attribute::NOTATION);
    std::vector<std::string> rows = Rows("attribute", Setup(Attribute::NOTATION));
    EXPECT_EQ(rows[7], " 7 7  0.0000 G");
    EXPECT_EQ(title.Line, "set title 'Scale plot, unusable attribute: NOTATION'");
    EXPECT_FALSE(title.Y_Range);
    // The 3D attribute plot shows cents instead.
    rows = Rows("attribute3", Setup(Attribute::NOTATION));
    EXPECT_EQ(rows[7].substr(0, 22), " 7  7  0  0  700.0000 ");
    EXPECT_EQ(title.Line, "set title 'Transposition plot, unusable attribute: NOTATION'");
    Rows("attribute", Setup(Attribute::NONE));
    EXPECT_EQ(title.Line, "set title 'Scale plot, attribute: NONE'");
    Rows("attribute3", Setup(Attribute::CENTS, 4));
    EXPECT_EQ(title.Line, "set title 'Transposition CENTS plot, warning: not a complete cycle'");
}

TEST_F(Plot_Data, TheTranspositionPlotsWriteABlockOfEveryDegreeForEachTransposition) {
    Run("equaltemp 12");
    std::vector<std::string> rows = Rows("transp", Setup(Attribute::CENTS));
    ASSERT_EQ(rows.size(), 13u * 14u);
    for (size_t b = 0; b < 13; ++b) {
        for (size_t j = 0; j < 13; ++j) EXPECT_FALSE(rows[b * 14 + j].empty()) << b << " " << j;
        EXPECT_EQ(rows[b * 14 + 13], "") << b;
    }
    // Row j of block B: j, the degree, B, the transposition's degree, the difference.
    EXPECT_EQ(rows[2 * 14 + 5].substr(0, 12), " 5  5  2  2 ");
    EXPECT_EQ(title.Line, "set title 'Transposition plot'");
    // With degree 4 four blocks of thirteen rows, their degrees walked by 4 with repeats.
    rows = Rows("transp", Setup(Attribute::CENTS, 4));
    ASSERT_EQ(rows.size(), 4u * 14u);
    EXPECT_EQ(rows[14].substr(0, 12), " 0  0  1  4 ");
    EXPECT_EQ(rows[14 + 4].substr(0, 12), " 4  4  1  4 ");
    EXPECT_EQ(title.Line, "set title 'Transposition plot, warning: not a complete cycle'");

    // A real difference: 5-limit just intervals from another degree.
    Set_Scale({Pitches::From_Fraction(9, 8), Pitches::From_Fraction(5, 4), Pitches::From_Fraction(4, 3),
               Pitches::From_Fraction(3, 2), Pitches::From_Fraction(5, 3), Pitches::From_Fraction(15, 8),
               Pitches::From_Fraction(2, 1)});
    rows = Rows("transp", Setup(Attribute::CENTS, 1));
    // From D (9/8) a step up to E (5/4) is 10/9 instead of 9/8: 21.5063 cents less.
    EXPECT_EQ(rows[1 * 9 + 1].substr(0, 20), " 1  1  1  1 -21.5063");
}

TEST_F(Plot_Data, TheFifthThirdPlotWalksByTheFifthFromDegreeZeroBackToIt) {
    Run("equaltemp 12");
    const std::vector<std::string> rows = Rows("ft", Setup(Attribute::CENTS));
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows.front(), " 0 -1.9550  13.6863 0 C");
    EXPECT_EQ(rows.back().substr(0, 22), " 12 -1.9550  13.6863 0");
    EXPECT_EQ(Degrees(rows, 3), (std::vector<int>{0, 7, 2, 9, 4, 11, 6, 1, 8, 3, 10, 5, 0}));
    EXPECT_EQ(title.Line, "set title 'Fifth-third plot'");
    Run("equaltemp 14");
    Rows("ft", Setup(Attribute::CENTS));
    EXPECT_EQ(title.Line, "set title 'Fifth-third plot, warning: not a complete cycle'");
}

TEST_F(Plot_Data, TheCyclePlotShowsTheCumulativeOrTheIndividualDeviationFromTheGenerator) {
    Run("equaltemp 12");
    Scale_Plot::Plot_Setup setup = Setup(Attribute::CENTS, 7);
    setup.Generator = Pitches::From_Fraction(3, 1);
    std::vector<std::string> rows = Rows("cycle", setup);
    // The generator was taken into the period.
    EXPECT_TRUE(Pitches::Equal(generator, Pitches::From_Fraction(3, 2)));
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0], " 0  0.0000  0 C");
    EXPECT_EQ(rows[1], " 1 -1.9550  7 G");
    EXPECT_EQ(rows[2].substr(0, 15), " 2 -3.9100  2 D");
    EXPECT_EQ(rows[12], " 12 -23.4600  12 C");
    EXPECT_EQ(title.Line, "set title 'Cycle plot with cumulative difference'");
    setup.Individual = true;
    rows = Rows("cycle", setup);
    EXPECT_EQ(rows[0], " 0  0.0000  0 C");
    for (size_t i = 1; i < 13; ++i) EXPECT_NE(rows[i].find(" -1.9550 "), std::string::npos) << rows[i];
    EXPECT_EQ(title.Line, "set title 'Cycle plot with individual difference'");
    setup.Steps = 4;
    rows = Rows("cycle", setup);
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(title.Line, "set title 'Cycle plot with individual difference, warning: not a complete cycle'");
}

TEST_F(Plot_Data, AnEmptyScaleHasItsOneDegreeAndNoSteps) {
    Run("clear");
    ASSERT_EQ(Scale_Desktop::Current_Length(), 0);
    EXPECT_EQ(Rows("scale", Setup(Attribute::CENTS)), std::vector<std::string>{" 0 0  0.0000 C"});
    EXPECT_EQ(Rows("scaleline", Setup(Attribute::NONE)).size(), 1u);
    EXPECT_TRUE(Rows("steps", Setup(Attribute::CENTS)).empty());
}

TEST_F(Plot_Data, DataInQuotesTheDescriptionAndTheDataFilesPathForGnuplot) {
    std::ostringstream out;
    Scale_Plot::Write_Data_In(out, "Fifths \"pure\" \\ wolf\nsecond line\r\nthird", "/tmp/run/it's/scale.dat",
                              {"set title 'Scale CENTS plot'", true});
    EXPECT_EQ(out.str(),
              "# data.in, created by Orvel for gnuplot\n"
              "set encoding utf8\n"
              "desc = \"Fifths \\\"pure\\\" \\\\ wolf second line third\"\n"
              "dataname = '/tmp/run/it''s/scale.dat'\n"
              "set title 'Scale CENTS plot'\n"
              "set yrange [0:]\n");
    std::ostringstream plain;
    Scale_Plot::Write_Data_In(plain, "12-tone equal", "/tmp/a.dat", {"set title 'Line plot'", false});
    EXPECT_EQ(plain.str(),
              "# data.in, created by Orvel for gnuplot\nset encoding utf8\ndesc = \"12-tone equal\"\n"
              "dataname = '/tmp/a.dat'\nset title 'Line plot'\n");
}

TEST(Spawn_Program, IsCutFromTheLineBetweenTheCommandWordAndTheFirstParameter) {
    struct Row {
        const char* line;
        std::optional<std::string> program;
    };
    const std::vector<Row> rows = {
        {"spawn/detached /usr/bin/gnuplot 'p1' 'p2' 'p3'", "/usr/bin/gnuplot"},
        {"spawn /usr/bin/gnuplot 'p1' 'p2' 'p3'", "/usr/bin/gnuplot"},
        {"SPAWN\t  gnuplot 'p1'", "gnuplot"},
        {"spawn/detached \"/opt/gnu plot/gnuplot\" 'p1' 'p2' 'p3'", "/opt/gnu plot/gnuplot"},
        {"spawn", std::nullopt},
        {"spawn/detached", std::nullopt},
        {"spawn/detached    ", std::nullopt},
        {"spawn /usr/bin/gnuplot p1 p2", std::nullopt},
        {"spawn 'p1'", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(Scale_Plot::Spawn_Program(row.line), row.program) << row.line;
}

TEST(Spawn_Program, ExistsWhenTheFirstSpawnLineNamesAFileThatIsThere) {
    Temporary_Directory dir;
    const std::string real = dir.Write("gnuplot", "");
    struct Row {
        std::string text;
        bool exists;
    };
    const std::vector<Row> rows = {
        {"! comment\n! spawn nothing\nspawn/detached " + real + " 'p1' 'p2' 'p3'\n", true},
        {"Spawn/Detached \"" + real + "\" 'p1'\r\n", true},
        {"spawn/detached " + dir.File("missing") + " 'p1'\nspawn " + real + " 'p1'\n", false},
        {"! no spawn line\necho " + real + " 'p1'\n", false},
        {"spawn/detached " + real + "\n", false},
        {"", false},
    };
    for (const Row& row : rows) {
        const std::string file = dir.Write("gnuplot.cmd", row.text);
        EXPECT_EQ(Scale_Plot::Spawn_Program_Exists(file), row.exists) << row.text;
    }
    EXPECT_FALSE(Scale_Plot::Spawn_Program_Exists(dir.File("none.cmd")));
}

}  // namespace
