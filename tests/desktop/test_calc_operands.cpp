#include <gtest/gtest.h>

#include <string>

#include "analysis/calc_evaluate.hpp"
#include "desktop/scale_desktop.hpp"
#include "support/pitch_print.hpp"
#include "support/scale_text.hpp"

// The scale desktop installs its parameter readers in the calculator: memory and degree
// references, its errors, and the alternative syntax.
TEST(CalcOperands, TheDesktopReadsTheOperands) {
    Scale_Desktop::Initialize();
    Scale_Desktop::Pitch_Memory(1) = Pitches::Value("5/4");
    Scale_Bounded::Copy(Scale_Text::Make("9/8 5/4 3/2 2/1"), Scale_Desktop::Current_Scale());
    Pitches::Pitch result;
    EXPECT_FALSE(Calc_Evaluate::Evaluate(Text_View("$1 + %3 "), false, result));
    EXPECT_TRUE(Pitches::Identical(result, Pitches::Value("15/8")));
    // Memory 0 holds 3/2 after start-up.
    Calc_Evaluate::Evaluate(Text_View("$0 min $1"), false, result);
    EXPECT_TRUE(Pitches::Identical(result, Pitches::Value("1/4")));
    Calc_Evaluate::Evaluate(Text_View("1.25 + 1.2"), true, result);
    EXPECT_TRUE(Pitches::Identical(result, Pitches::Value("3/2")));
    EXPECT_THROW(Calc_Evaluate::Evaluate(Text_View("$99"), false, result), Scale_Desktop::PITCH_NO_ERROR);
    EXPECT_THROW(Calc_Evaluate::Evaluate(Text_View("PLUS"), false, result), Scale_Desktop::PARAMETER_ERROR);
}
