// SET ATTRIBUTE, SET NOTATION, SET OFFSET, SET FIFTH, SET LT_PAR, SET SAGITTAL and SHOW
// ATTRIBUTE as typed: what they store, the lines they write and their errors.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "analysis/pitch_functions_entropy.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "notation/pitch_notations.hpp"
#include "support/command_session.hpp"

namespace {

using Scale_Attribute::Attribute;
namespace Desktop = Scale_Desktop;
namespace Notations = Pitch_Notations;

// Holds what the tests share: known values in the process-wide settings before each test, and
// helpers that read the output view. Run hands back the error messages of its lines, so an empty
// Lines means that nothing was refused, while Output holds what the commands wrote.
struct AttributeCommands : Command_Session {
    // The session must be up before anything else and Run comes last. The variables are namespace
    // globals that outlive a test, so without these resets a factor or order set by one test would
    // show in the texts of the next.
    void SetUp() override {
        Command_Session::SetUp();
        Scale_Callbacks::Attribute_Factor = 1.0;
        Scale_Callbacks::Multiplication_Factor = 1.0;
        Scale_Callbacks::Entropy_Parameter = 1500;
        Scale_Callbacks::Other_Scale_Memory = 1;
        Scale_Callbacks::Dissonance_Parameter = 1;
        Notations::Set_Sagittal_Form(false, false);
        Run("set onerror cont");
    }
    // The notation and the Sagittal form are globals too; several tests leave E19 or LT selected,
    // and later tests expect names read in E12.
    void TearDown() override {
        Notations::Current_Notation = Notations::Notation_Code::E12;
        Notations::Set_Sagittal_Form(false, false);
        Command_Session::TearDown();
    }
    // The output lines of the last Run that are not empty.
    std::vector<std::string> Output_Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(Output());
        // Blank lines are dropped, so an index into the result counts written lines only.
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }
    // The current-attribute line after Line.
    std::string Shown_After(const std::string& line) {
        // Output is that of the last Run, so the setting is run and checked for errors first and
        // SHOW ATTRIBUTE follows on its own.
        EXPECT_EQ(Run(Lines{line}), Lines{}) << line;
        Run("show attribute");
        const auto lines = Output_Lines();
        // With nothing shown the caller gets an empty string and a plain mismatch, where front()
        // on an empty vector would be undefined.
        return lines.empty() ? std::string() : lines.front();
    }
};

// 28 characters up to the value; the title line of a notation is indented by the same 28.
const std::string Label = "  show attribute          : ";

}  // namespace

TEST_F(AttributeCommands, KeywordsAndPrefixesSelectTheAttribute) {
    EXPECT_EQ(Run("set attribute tenney"), Lines{});
    EXPECT_EQ(Desktop::Current_Attribute, Attribute::TENNEY);
    EXPECT_EQ(Run("set attribute t3"), Lines{});
    EXPECT_EQ(Desktop::Current_Attribute, Attribute::T3_NORM);
    EXPECT_EQ(Run("set attribute *limit*"), Lines{}) << "asterisks are removed";
    EXPECT_EQ(Desktop::Current_Attribute, Attribute::LIMIT);
    // LIM fits more than one keyword and XYZ fits none, which is why the messages differ; LIMIT in
    // full was accepted just above.
    EXPECT_EQ(Run("set attribute lim"), Lines{"Ambiguous parameter"});
    EXPECT_EQ(Run("set attribute xyz"), Lines{"Illegal parameter"});
    EXPECT_EQ(Desktop::Current_Attribute, Attribute::LIMIT) << "a refused attribute changes nothing";
}

// Follows two separate variables: Attribute_Factor for the octave forms, Multiplication_Factor for
// FACTOR and RECIPROCAL. The steps build on each other, so their order matters.
TEST_F(AttributeCommands, OctaveFormsAndFactors) {
    EXPECT_EQ(Shown_After("set attribute 12"), Label + "Octave = 12.0000");
    EXPECT_EQ(Desktop::Current_Attribute, Attribute::OCTAVE);
    Run("set attribute octave");
    EXPECT_EQ(Scale_Callbacks::Attribute_Factor, 1.0) << "OCTAVE without a value resets the factor";

    Desktop::Pitch_Memory(1) = Pitches::From_Integer(3);
    // A pitch is stored as the inverse of its size in octaves: 3/1 is log2(3) = 1.58496 octaves,
    // so the factor becomes 0.63093 and 3/1 itself measures 1.
    Run("set attribute $1");
    EXPECT_EQ(Desktop::Current_Attribute, Attribute::OCTAVE);
    EXPECT_NEAR(Scale_Callbacks::Attribute_Factor, 1.0 / std::log2(3.0), 1e-15);

    // Without a value the octave is 2/1. The factor holds the ratio, 2.0, while the text gives its
    // size in cents; 3/1 gives 1200 * log2(3) = 1901.955.
    EXPECT_EQ(Shown_After("set attribute convergents"), Label + "Convergents, octave = 1200.000 cents");
    EXPECT_EQ(Scale_Callbacks::Attribute_Factor, 2.0);
    EXPECT_EQ(Shown_After("set attribute convergents 3/1"), Label + "Convergents, octave = 1901.955 cents");
    // The 3/1 of the line before is not carried over: without a value the factor is 2 again.
    EXPECT_EQ(Shown_After("set attribute log_fract"), Label + "Log_Fract, octave = 2.0000");
    EXPECT_EQ(Shown_After("set attribute duodecimal 3"), Label + "Duodecimal = 3.0000");
    EXPECT_EQ(Shown_After("set attribute factor 5/4"), Label + "Factor = 1.2500");
    EXPECT_EQ(Scale_Callbacks::Multiplication_Factor, 1.25);
    EXPECT_EQ(Shown_After("set attribute reciprocal 2"), Label + "Reciprocal = 2.0000");
    EXPECT_EQ(Run("set attribute factor x"), Lines{"Illegal parameter"});
    // The 2.0 was stored by RECIPROCAL, which shows that it shares this variable with FACTOR and
    // that the refused FACTOR left it alone.
    EXPECT_EQ(Scale_Callbacks::Multiplication_Factor, 2.0);
}

TEST_F(AttributeCommands, TheParameterTextsOfTheCurrentAttribute) {
    EXPECT_EQ(Shown_After("set attribute tenney"), Label + "Tenney");
    // Without a value the interval is -1. The number takes two places, so a positive one has an
    // extra blank: "= -1" but "=  2".
    EXPECT_EQ(Shown_After("set attribute interval"), Label + "Interval = -1 steps");
    EXPECT_EQ(Shown_After("set attribute interval 2"), Label + "Interval =  2 steps");
    EXPECT_EQ(Desktop::Int_Steps, 2);
    EXPECT_EQ(Shown_After("set attribute other_scale 3"), Label + "Other_Scale = 3");
    EXPECT_EQ(Shown_After("set attribute diff_et 4"), Label + "Diff_Et, base is degree 4");
    // One parameter names two scales: the partials are in scale 2 and the amplitudes in the next
    // one, 3.
    EXPECT_EQ(Shown_After("set attribute dissonance 2"), Label + "Dissonance, partials in scale 2, amplitudes in 3");
    EXPECT_EQ(Shown_After("set attribute et_step 31"), Label + "Et_Step = 31.0000 steps/oct.");
    EXPECT_EQ(Shown_After("set attribute step_diff 100.0"), Label + "Step_Diff = 100.0000 cents");
    EXPECT_EQ(Shown_After("set attribute pitch_bend 8192"), Label + "Pitch_Bend = 8192.0000 steps/100 cents");
    EXPECT_EQ(Shown_After("set attribute frequency"), Label + "Frequency = 261.6256 Hz.");
    EXPECT_EQ(Shown_After("set attribute expression %1*2"), Label + "Expression = %1*2");
    // Current returns the bare expression, without the "Expression = " of the shown line.
    EXPECT_EQ(Scale_Attribute::Current(), "%1*2");
}

// Each case starts from CENTS, as no refused line before it may change the attribute. That makes
// the check in the loop meaningful for every row.
TEST_F(AttributeCommands, OutOfRangeValuesAreRefused) {
    const struct {
        const char* line;
        Lines errors;
    } cases[] = {
        {"set attribute entropy 2", {"Illegal parameter"}},
        {"set attribute entropy -2", {"Illegal parameter"}},
        {"set attribute entropy x", {"Illegal parameter"}},
        {"set attribute diff_et -1", {"Illegal parameter"}},
        {"set attribute other_scale -1", {"Illegal parameter"}},
        {"set attribute dissonance -1", {"Illegal parameter"}},
        {"set attribute interval 1.5", {"Illegal parameter"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.line), c.errors) << c.line;
        EXPECT_EQ(Desktop::Current_Attribute, Attribute::CENTS) << c.line;
    }
    // Three ENTROPY lines were refused above, and none of them replaced the value from SetUp.
    EXPECT_EQ(Scale_Callbacks::Entropy_Parameter, 1500);
    // Kept out of the table because here the check is on the resolution in use after the refusal,
    // not on the attribute.
    EXPECT_EQ(Run("set attribute pitch_bend -1"), Lines{"Illegal parameter"});
    EXPECT_EQ(Desktop::Pb_Resolution_Work, 4096.0) << "a negative resolution falls back to the setting";
}

// The sign chooses the kind of series and the magnitude its order: 3 is Tenney order 3, -5 is
// Farey order 5. The text shows the magnitude, whereas Entropy_Order keeps the sign.
TEST_F(AttributeCommands, EntropyOrdersRebuildTheTable) {
    EXPECT_EQ(Shown_After("set attribute entropy 3"), Label + "Entropy, Tenney order = 3, s = 1.000%");
    EXPECT_EQ(Pitch_Functions::Entropy_Order(), 3);
    EXPECT_EQ(Shown_After("set attribute entropy -5"), Label + "Entropy, Farey order = 5, s = 1.000%");
    EXPECT_EQ(Pitch_Functions::Entropy_Order(), -5);
}

TEST_F(AttributeCommands, NotationSelectsTheSystemAndTheAttribute) {
    EXPECT_EQ(Run("set notation e19"), Lines{});
    EXPECT_EQ(Notations::Current_Notation, Notations::Notation_Code::E19);
    EXPECT_EQ(Desktop::Current_Attribute, Attribute::NOTATION);
    Run("show attribute");
    const auto lines = Output_Lines();
    // Fatal, because the two lines are indexed next.
    ASSERT_EQ(lines.size(), 2u) << Output();
    EXPECT_EQ(lines[0], Label + "Notation = E19, 1/1 = C.0");
    EXPECT_EQ(lines[1], std::string(28, ' ') + Notations::Title_Of(Notations::Notation_Code::E19));

    EXPECT_EQ(Run("set notation nosuch"), Lines{"Notation system does not exist"});
    EXPECT_EQ(Notations::Current_Notation, Notations::Notation_Code::E19);

    Desktop::Offset_Pitch = Pitches::Pitch::Make_Exact(Rational_Math_Lib::Rational{3, 2});
    // Put back to CENTS so that the last check proves SET NOTATION selects the attribute again;
    // NOTATION would otherwise still stand from E19.
    Desktop::Current_Attribute = Attribute::CENTS;
    EXPECT_EQ(Run("set notation e12"), Lines{});
    // The warning goes to the output view and the command still succeeds, so Run returns no error.
    // The offset 3/2 is named by its nearest note in E12, G.
    EXPECT_NE(Output().find("Warning: offset = G.0"), std::string::npos) << Output();
    EXPECT_EQ(Desktop::Current_Attribute, Attribute::NOTATION);
}

TEST_F(AttributeCommands, TheLinearNotation) {
    EXPECT_EQ(Run("set lt_par 5 17"), Lines{});
    EXPECT_EQ(Notations::Current_Notation, Notations::Notation_Code::LT);
    EXPECT_EQ(Desktop::Current_Attribute, Attribute::NOTATION);
    Run("show attribute");
    auto lines = Output_Lines();
    ASSERT_EQ(lines.size(), 2u) << Output();
    // Only the generator and the count were typed; b = 0 and the octave 2/1 are filled in.
    EXPECT_EQ(lines[1], "  LT notation parameters  : g = 5, N = 17, b = 0, oct = 2/1");

    // 3/2 is 12 * log2(1.5) = 7.02 steps of twelve, rounded to 7.
    EXPECT_EQ(Run("set lt_par 3/2 12 0 2/1 12"), Lines{}) << "a generator pitch becomes steps";
    EXPECT_EQ(Notations::Lt_Generator(), 7);
    EXPECT_EQ(Notations::Lt_Count(), 12);
    // 4 and 12 have the factor 4 in common, so a chain of 4s meets only 3 of the 12 notes. The
    // accepted pairs, 5 with 17 and 7 with 12, have no common factor.
    EXPECT_EQ(Run("set lt_par 4 12"), Lines{"Illegal generator value"});
    EXPECT_EQ(Run("set lt_par 5 0"), Lines{"Illegal parameter"});
    EXPECT_EQ(Run("set lt_par 5 12 0 2/1 0"), Lines{"Illegal parameter"});
    EXPECT_EQ(Notations::Lt_Generator(), 7) << "refusals change nothing";
}

TEST_F(AttributeCommands, OffsetsByNameOrPitch) {
    EXPECT_EQ(Run("set offset G"), Lines{});
    // A name gives the pitch of the notation, not a just ratio: G in E12 is 7 steps, 1.4983, and
    // not 1.5.
    EXPECT_NEAR(Pitches::Ratio_Of(Desktop::Offset_Pitch), std::exp2(7.0 / 12.0), 1e-12);
    EXPECT_EQ(Run("set offset 5/4"), Lines{});
    EXPECT_NEAR(Pitches::Ratio_Of(Desktop::Offset_Pitch), 1.25, 1e-15);
    EXPECT_EQ(Run("set offset xyz"), Lines{"\"xyz\" is not a name in E12 nor a pitch value"});
    EXPECT_NEAR(Pitches::Ratio_Of(Desktop::Offset_Pitch), 1.25, 1e-15) << "a refused offset changes nothing";
    // Without a parameter the offset goes back to 1/1, and no warning is written.
    EXPECT_EQ(Run("set offset"), Lines{});
    EXPECT_TRUE(Pitches::Identical(Desktop::Offset_Pitch, Pitches::Unison));
    EXPECT_TRUE(Output().empty());
}

TEST_F(AttributeCommands, AlternativeFifths) {
    // No notation is named, so the current one, E12, is meant; its title in the output confirms
    // that.
    EXPECT_EQ(Run("set fifth 4"), Lines{"Illegal generator value"});
    EXPECT_NE(Output().find(Notations::Title_Of(Notations::Notation_Code::E12)), std::string::npos) << Output();
    EXPECT_EQ(Run("set fifth x"), Lines{"Illegal parameter"});
    EXPECT_EQ(Run("set fifth 11 e19"), Lines{});
    EXPECT_EQ(Notations::Alt_Fifth_Of(Notations::Notation_Code::E19), 11);
    // The fifth is stored per notation and TearDown does not touch it, so the test itself sets it
    // to 0.
    Run("set fifth 0 e19");
}

TEST_F(AttributeCommands, SagittalForms) {
    EXPECT_EQ(Run("set sagittal long mixed"), Lines{});
    EXPECT_TRUE(Notations::Sagittal_Long());
    EXPECT_TRUE(Notations::Sagittal_Mixed());
    EXPECT_EQ(Run("set sagittal foo pure"), Lines{"Illegal parameter"});
    EXPECT_FALSE(Notations::Sagittal_Mixed()) << "the second word is still read";
    EXPECT_TRUE(Notations::Sagittal_Long());
    // One word is enough, and its case does not matter.
    EXPECT_EQ(Run("set sagittal SHORT"), Lines{});
    EXPECT_FALSE(Notations::Sagittal_Long());
    // Two words that are none of the four: refused once, not once a word.
    EXPECT_EQ(Run("set sagittal V V"), Lines{"Illegal parameter"});
    EXPECT_FALSE(Notations::Sagittal_Long());
}

TEST_F(AttributeCommands, DescriptionLines) {
    const auto& order = Scale_Callbacks::Listing_Order();
    // The set drops duplicates, so its size equals the count only if no attribute is left out of
    // the order.
    EXPECT_EQ(std::set<Attribute>(order.begin(), order.end()).size(), size_t{Scale_Attribute::Attribute_Count});
    for (size_t i = 1; i < order.size(); ++i) {
        const std::string a = Scale_Attribute::Attrib_Util::Image(order[i - 1], 0);
        const std::string b = Scale_Attribute::Attrib_Util::Image(order[i], 0);
        // By character code T3_NORM would come before TE_NORM, as "3" sorts before "E"; it is
        // listed directly after it instead. The pair that begins with T3_NORM is not compared.
        if (a == "TE_NORM") {
            EXPECT_EQ(b, "T3_NORM");
        } else if (a != "T3_NORM") {
            EXPECT_LT(a, b) << "alphabetical but for T3_NORM";
        }
    }
    for (Attribute a : order) {
        const std::string line = Scale_Callbacks::Attribute_Line(a);
        const std::string description = Scale_Attribute::Description::Description_Of(a);
        EXPECT_FALSE(description.empty());
        // 16 columns for flag, name and colon, plus at most 90 characters of description, make
        // 106.
        EXPECT_LE(line.size(), 106u);
        EXPECT_EQ(line.substr(3, Scale_Attribute::Attrib_Util::Image(a, 0).size() + 1),
                  Scale_Attribute::Attrib_Util::Image(a, 0) + ":");
        EXPECT_EQ(line.substr(16), description.substr(0, 90));
    }
    EXPECT_EQ(Scale_Callbacks::Attribute_Line(Attribute::CENTS).substr(0, 16), "=> CENTS:       ");

    Run("show attribute ten");
    EXPECT_EQ(Output_Lines(), Lines{Scale_Callbacks::Attribute_Line(Attribute::TENNEY)});
    EXPECT_EQ(Run("show attribute fm"), Lines{"Ambiguous parameter"});
    EXPECT_EQ(Run("show attribute xyz"), Lines{"Illegal parameter"});
    // With /ALL the parameter is not looked up: "whatever" brings the whole listing.
    Run("show/all attribute whatever");
    const auto lines = Output_Lines();
    ASSERT_EQ(lines.size(), 67u);
    int flagged = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], Scale_Callbacks::Attribute_Line(order[i]));
        // The comparison is true only for a line that begins with "=>" and adds 1 or 0.
        flagged += lines[i].rfind("=>", 0) == 0;
    }
    EXPECT_EQ(flagged, 1);
}
