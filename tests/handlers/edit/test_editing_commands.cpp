// The scale-editing commands as typed, in process: the slot a command names changes and no other,
// a slot left empty by a deletion loses its description, and a refused command keeps both the
// scale and its description.
#include <gtest/gtest.h>

#include <string>

#include "desktop/scale_desktop.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Make;
using Scale_Text::Show;

struct EditingCommands : Command_Session {
    static std::string Slot(int32_t k) { return Show(Scale_Desktop::Slot(k)); }
    static void Set(int32_t k, const std::string& degrees, const std::string& description) {
        Scale_Bounded::Copy(Make(degrees), Scale_Desktop::Slot(k));
        Scale_Desktop::Set_Description(k, description);
    }
};

const std::string J = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

}  // namespace

// Every form with a slot parameter works on that slot and leaves the current scale alone.
TEST_F(EditingCommands, SlotParametersNameTheScaleChanged) {
    struct Case {
        const char* line;
        const char* slot_1;  // slot 1 (J before) afterwards
    };
    const Case cases[] = {
        {"delete 2 1", "1/1 9/8 4/3 3/2 5/3 15/8 2/1"},
        {"delete/start 3 1", "1/1 9/8 5/4"},
        {"delete/greater 3/2 1", "1/1 9/8 5/4 4/3 3/2"},
        {"delete/factor 5 1", "1/1 9/8 4/3 3/2 2/1"},
        {"delete/interval 1 1", "1/1 10/9 32/27 4/3 40/27 5/3 16/9"},
        {"delete/nearest 4/3 1", "1/1 9/8 5/4 3/2 5/3 15/8 2/1"},
        {"delete/under 1", "1/1 9/8 5/4 3/2 5/3 15/8 2/1"},
        {"intersect 0 1", "1/1 5/4 3/2 2/1"},
        {"select/range 2 3 1", "1/1 5/4 4/3"},
        {"select/model 0 1", "1/1 5/4 3/2 2/1"},
        {"quantize/model 0 1", "1/1 5/4 5/4 5/4 3/2 3/2 2/1 2/1"},
    };
    for (const Case& c : cases) {
        Set(0, "5/4 3/2 2/1", "current");
        Set(1, J, "one");
        EXPECT_TRUE(Run(c.line).empty()) << c.line;
        EXPECT_EQ(Slot(1), c.slot_1) << c.line;
        EXPECT_EQ(Slot(0), "1/1 5/4 3/2 2/1") << c.line;
        EXPECT_EQ(Scale_Desktop::Description_Of(1), "one") << c.line;
    }
}

TEST_F(EditingCommands, ADeletionThatEmptiesASlotForgetsItsDescription) {
    for (const char* line : {"delete/start 1 2", "delete/random 2 2", "delete/greater 1/1 2", "delete 1 2"}) {
        Set(2, line == std::string("delete 1 2") ? "2/1" : "5/4 2/1", "two");
        EXPECT_TRUE(Run(line).empty()) << line;
        EXPECT_EQ(Scale_Desktop::Length_Of(2), 0) << line;
        EXPECT_EQ(Scale_Desktop::Description_Of(2), "") << line;
    }
    // One left is kept with its description.
    Set(2, "5/4 2/1", "two");
    EXPECT_TRUE(Run("delete/random 1 2").empty());
    EXPECT_EQ(Scale_Desktop::Length_Of(2), 1);
    EXPECT_EQ(Scale_Desktop::Description_Of(2), "two");
}

TEST_F(EditingCommands, ADivisorSetReplacesTheDescriptionOnlyOnSuccess) {
    Set(0, J, "just major");
    EXPECT_EQ(Run("cps/dudon 3/2 700.0"), Lines{"Invalid argument for operation"});
    EXPECT_EQ(Slot(0), "1/1 " + J);
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "just major");
    EXPECT_TRUE(Run("cps/dudon 15/8").empty());
    EXPECT_EQ(Slot(0), "1/1 2/1 3/1 4/1 5/1 8/1 15/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "");
}

TEST_F(EditingCommands, SelectingFromAMemoryReadsItsOwnDegrees) {
    Set(0, "5/4 3/2 2/1", "current");
    Set(3, J, "three");
    capture.Answer("2");
    capture.Answer("6");
    capture.Answer("0");
    Run("select 3");
    EXPECT_EQ(Slot(3), "1/1 5/4 15/8");
    EXPECT_EQ(Slot(0), "1/1 5/4 3/2 2/1");
}
