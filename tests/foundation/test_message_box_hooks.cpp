// The message-box interface of the layers below the front ends: the installed routine answers,
// and without one every box takes its default answer.
#include <gtest/gtest.h>

#include "foundation/message_box_hooks.hpp"

namespace {

namespace Boxes = Message_Box_Hooks;

// Checks the box interface through one shared sample, a confirmation without a title. The
// installed routine is state that outlives a test, so the tests set or clear it themselves before
// calling Show.
Boxes::Message_Box Question() {
    Boxes::Message_Box box;
    box.kind = Boxes::Box_Kind::Confirmation;
    box.message = "Continue?";
    box.buttons = {{Boxes::Response::OK, ""}, {Boxes::Response::Cancel, ""}};
    // Differs from the OK that the routine below returns, so the result of Show tells which of the
    // two answered.
    box.default_response = Boxes::Response::Cancel;
    return box;
}

TEST(MessageBoxHooks, WithoutARoutineEveryBoxTakesItsDefaultAnswer) {
    Boxes::Set_Box_Routine({});
    EXPECT_EQ(Boxes::Show(Question()), Boxes::Response::Cancel);
}

TEST(MessageBoxHooks, TheInstalledRoutineShowsTheBoxAndAnswers) {
    std::vector<std::string> shown;
    // Captures the local list by reference, so the routine must be removed before this test
    // returns.
    Boxes::Set_Box_Routine([&](const Boxes::Message_Box& box) {
        shown.push_back(Boxes::Shown_Title(box) + ": " + box.message);
        return Boxes::Response::OK;
    });
    EXPECT_EQ(Boxes::Show(Question()), Boxes::Response::OK);
    Boxes::Message_Box titled = Question();
    titled.title = "Save";
    Boxes::Show(titled);
    Boxes::Set_Box_Routine({});
    // The untitled box is shown under its kind's name, "Confirmation"; the second keeps its own
    // title, "Save".
    EXPECT_EQ(shown, (std::vector<std::string>{"Confirmation: Continue?", "Save: Continue?"}));
}

TEST(MessageBoxHooks, EveryKindHasItsName) {
    EXPECT_EQ(Boxes::Kind_Name(Boxes::Box_Kind::Warning), "Warning");
    EXPECT_EQ(Boxes::Kind_Name(Boxes::Box_Kind::Error), "Error");
    EXPECT_EQ(Boxes::Kind_Name(Boxes::Box_Kind::Information), "Information");
    EXPECT_EQ(Boxes::Kind_Name(Boxes::Box_Kind::Confirmation), "Confirmation");
}

}  // namespace
