// REPLACE, REVERSE, ADD and ASSUME in-process: what the console does not show of them — the
// interpreter's flags after a failure or a report, a pending rotation, and the description of
// the scale changed.
#include <gtest/gtest.h>

#include <string>

#include "desktop/scale_desktop.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Make;
using Scale_Text::Show;

struct ReplacementCommands : Command_Session {
    static std::string Current() { return Show(Scale_Desktop::Current_Scale()); }
    static void Set_Current(const std::string& degrees) {
        Scale_Bounded::Copy(Make(degrees), Scale_Desktop::Current_Scale());
    }
};

}  // namespace

// The failed combination is no change of the scale: the windows need no refresh, and a command
// file that stops on errors stops.
TEST_F(ReplacementCommands, FailedMediantLowersTheScaleChange) {
    Set_Current("3/2");
    Scale_Bounded::Copy(Make("386.3137"), Scale_Desktop::Slot(7));
    EXPECT_EQ(Run("add/mediant 7"), Lines{"Scale has not all rational pitches"});
    EXPECT_FALSE(Globals::Scale_Changed);
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Current(), "1/1 3/2");

    Scale_Bounded::Copy(Make("5/4"), Scale_Desktop::Slot(7));
    EXPECT_EQ(Run("add/mediant 7"), Lines{});
    EXPECT_TRUE(Globals::Scale_Changed);
    EXPECT_EQ(Current(), "1/1 4/3");
}

// The count of renamed pitches is a report, not an error: a command file goes on after it.
TEST_F(ReplacementCommands, RenamingReportsItsCountAsAWarning) {
    Set_Current("100.0 250.0 2/1");
    EXPECT_EQ(Run("replace/notation e12 e12"), Lines{"Number of pitches changed: 2"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_TRUE(Scale_Callbacks::Command_Warned);
    EXPECT_EQ(Run("replace/lt_gens 700.0 2/1"), Lines{"Number of pitches changed: 2"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
}

// A rotated memory reversed twice reads as before; its description stays.
TEST_F(ReplacementCommands, ReverseOfARotatedMemory) {
    Scale_Bounded::Scale& s = Scale_Desktop::Slot(3);
    Scale_Bounded::Copy(Make("9/8 5/4 3/2 2/1"), s);
    Scale_Bounded::Rotate(s, 1);
    Scale_Desktop::Set_Description(3, "kept");
    const std::string before = Show(s);
    EXPECT_EQ(Run("reverse 3"), Lines{});
    EXPECT_NE(Show(s), before);
    // The rotation reads 1/1 10/9 4/3 16/9 2/1; reversed, degree j is its degree 4 - j over 2/1.
    EXPECT_EQ(Show(s), "1/1 8/9 2/3 5/9 1/2");
    EXPECT_EQ(Run("reverse 3"), Lines{});
    EXPECT_EQ(Show(s), before);
    EXPECT_EQ(Scale_Desktop::Description_Of(3), "kept");
}

TEST_F(ReplacementCommands, ReplaceKeepsTheDescription) {
    Set_Current("9/8 5/4 2/1");
    Scale_Desktop::Set_Description(0, "just");
    EXPECT_EQ(Run("replace 2 6/5"), Lines{});
    EXPECT_EQ(Current(), "1/1 9/8 6/5 2/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "just");
}
