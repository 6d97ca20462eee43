// Reading the dialogs' pitch fields: the boxes for what does not read, the failure the dialog
// catches, and the count of values in a list field.
#include <cmath>

#include "analysis/calc_evaluate.hpp"
#include "desktop/scale_desktop.hpp"
#include "support/gui_session.hpp"
#include "support/pitch_print.hpp"

namespace {

using Pitch_Entries = Gui_Session;

TEST_F(Pitch_Entries, GetPitchReadsPitchesAndReferences) {
    EXPECT_TRUE(Pitches::Equal(Callback_Support::Get_Pitch("3/2", &Window()), Pitches::From_Fraction(3, 2)));
    EXPECT_TRUE(Pitches::Equal(Callback_Support::Get_Pitch(" 700.0", &Window()), Pitches::From_Octaves(700.0 / 1200.0)));
    // Pitch memories $0 .. $10 exist with the default ten; $0 holds 3/2 at start.
    EXPECT_NO_THROW(Callback_Support::Get_Pitch("$10", &Window()));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Pitch_Entries, GetPitchShowsWhatIsWrongThenRaisesParameterError) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Please enter a pitch value"},
        {"abc", "abc: illegal pitch value"},
        {"$99", "$99: pitch memory does not exist"},
    };
    for (const auto& [text, message] : cases) {
        boxes.clear();
        EXPECT_THROW(Callback_Support::Get_Pitch(text, &Window()), Scale_Desktop::PARAMETER_ERROR) << text;
        ASSERT_EQ(boxes.size(), 1u) << text;
        EXPECT_EQ(boxes[0].message, message);
        EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
        EXPECT_EQ(boxes[0].help, "See help for pitches and expressions");
        EXPECT_EQ(boxes[0].parent, &Window());
        EXPECT_EQ(boxes[0].buttons, Message_Box::OK | Message_Box::Help);
    }
}

TEST_F(Pitch_Entries, GetPitchExpressionRefusesAnUnfinishedExpression) {
    EXPECT_THROW(Callback_Support::Get_Pitch_Expression("3/2+", &Window()), Scale_Desktop::PARAMETER_ERROR);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "3/2+: illegal pitch expression");
    EXPECT_EQ(boxes[0].help, "See help for CALCULATE");
    boxes.clear();
    EXPECT_THROW(Callback_Support::Get_Pitch_Expression("", &Window()), Scale_Desktop::PARAMETER_ERROR);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Please enter a pitch value");
    EXPECT_EQ(boxes[0].help, "See help for pitches and expressions");
    // A missing pitch memory is a box too, not a fault that escapes the dialog.
    boxes.clear();
    EXPECT_THROW(Callback_Support::Get_Pitch_Expression("$99", &Window()), Scale_Desktop::PARAMETER_ERROR);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "$99: pitch memory does not exist");
    EXPECT_TRUE(Pitches::Equal(Callback_Support::Get_Pitch_Expression("5/4", &Window()), Pitches::From_Fraction(5, 4)));
}

TEST(Count_Items, CountsTheValuesBeforeTheFirstParenthesis) {
    const std::pair<const char*, int> cases[] = {
        {"1 2 3", 3}, {"1,2:3", 3}, {"|1 -2 1> 3/2", 2}, {"1 2 (3 4)", 2}, {"", 0},
        {" ,:\t\n", 0}, {"|1 0", 1}, {"3/2\t5/4\n7/4", 3},
    };
    for (const auto& [text, count] : cases) EXPECT_EQ(Callback_Support::Count_Items(text), count) << text;
}

}  // namespace

namespace {

TEST_F(Pitch_Entries, AnExpressionIsEvaluatedByTheCalculator) {
    const std::pair<const char*, Pitches::Pitch> cases[] = {
        {"- 3/2", Pitches::From_Fraction(2, 3)},   {"--3/2", Pitches::From_Fraction(3, 2)},
        {"3/2 + 5/4", Pitches::From_Fraction(15, 8)}, {"(3/2)", Pitches::From_Fraction(3, 2)},
        {"9/8 | 2", Pitches::From_Fraction(9, 8)}, {"3/2 - 5/4", Pitches::From_Fraction(6, 5)},
        {"1200.0", Pitches::From_Float(2.0)},
    };
    for (const auto& [expression, pitch] : cases)
        EXPECT_TRUE(Pitches::Equal(Callback_Support::Evaluate_Pitch_Expression(expression), pitch)) << expression;
    EXPECT_NEAR(Callback_Support::Evaluate_Pitch_Expression("2^1.5").Ratio(), std::pow(2.0, 1.5), 1e-15);
    EXPECT_THROW(Callback_Support::Evaluate_Pitch_Expression("3/2 +"), Pitch_Calculator::SYNTAX_ERROR);
}

}  // namespace
