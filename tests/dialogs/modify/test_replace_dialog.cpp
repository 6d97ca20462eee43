// The "Replace Via Notation" dialog: the remembered target and check box, the "unique" that
// follows only a replacement without error, the Show buttons that leave notation and listing
// attribute as they were, and the notation-system selector reached through the GUI layer.
#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/replace_dialog.hpp"
#include "gui/callback_support.hpp"

namespace {

using Replace_Dialog_Pkg::Replace_Dialog;
using Replace_Dialog_Pkg::Replace_Dialog_Record;

class Replace_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Replace_Dialog_Pkg::Last_Target = Pitch_Notations::Notation_Code::E12;
        Replace_Dialog_Pkg::Last_Unique = false;
        Make_Scale({"100.0", "200.0", "300.0", "400.0", "500.0", "600.0", "700.0", "800.0", "900.0", "1000.0", "1100.0", "2/1"});
    }
    void TearDown() override {
        Callback_Support::Install_Notation_Selector({});
        Dialog_Session::TearDown();
    }
    Replace_Dialog_Record& Open() { return Open_From_Menu("Modify", "Replace _via notation...", Replace_Dialog); }
};

TEST_F(Replace_Dialog_Window, TheTargetAndTheCheckBoxAreRememberedByApply) {
    Replace_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Replace Via Notation");
    EXPECT_EQ(dialog.Help_Subject(), "REPLACE/NOTATION");
    EXPECT_EQ(dialog.Source_Entry->get_text(), "E12");
    EXPECT_EQ(dialog.Target_Entry->get_text(), "E12");
    EXPECT_FALSE(dialog.Unique_Check->get_active());
    dialog.Target_Entry->set_text("e19");
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"replace/notation E12 e19"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();

    Replace_Dialog_Record& again = Open();
    EXPECT_EQ(again.Target_Entry->get_text(), "E19");
    again.Unique_Check->set_active(true);
    Forget();
    again.Apply_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"replace/notation E12 E19", "unique"}));

    // A target that names no system keeps the last one, and the failed replacement sends no
    // "unique".
    again.Target_Entry->set_text("zz");
    Forget();
    again.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"replace/notation E12 zz"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    again.Cancel_Button->clicked();
    Replace_Dialog_Record& third = Open();
    EXPECT_EQ(third.Target_Entry->get_text(), "E19");
    EXPECT_TRUE(third.Unique_Check->get_active());
}

TEST_F(Replace_Dialog_Window, ShowListsInTheSystemAndRestoresNotationAndAttribute) {
    Type("set notation E24");
    const Pitch_Notations::Notation_Code before = Pitch_Notations::Current_Notation;
    Replace_Dialog_Record& dialog = Open();
    dialog.Target_Entry->set_text("E19");
    Forget();
    dialog.Show_Target_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"push/attribute", "push/notation", "set notation E19", "show/notation scale",
                                               "pop/attribute", "pop/notation"}));
    EXPECT_EQ(Pitch_Notations::Current_Notation, before);
    Forget();
    dialog.Set_Source_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"set notation E24"});
}

TEST_F(Replace_Dialog_Window, TheSelectorWritesItsChoiceAndAnswersNotAvailableUntilItExists) {
    Replace_Dialog_Record& dialog = Open();
    // Without a selector (the program installs one at start-up) the button says so.
    Callback_Support::Install_Notation_Selector({});
    dialog.Select_Source_Button->clicked();
    EXPECT_EQ(Status(), "Window not available");
    EXPECT_EQ(dialog.Source_Entry->get_text(), "E12");

    std::vector<bool> asked;
    std::optional<Pitch_Notations::Notation_Code> answer = Pitch_Notations::Value_Of_Code("SA19");
    Callback_Support::Install_Notation_Selector([&](bool conventional, Gtk::Window* parent) {
        EXPECT_EQ(parent, &dialog);
        asked.push_back(conventional);
        return answer;
    });
    dialog.Select_Target_Button->clicked();
    EXPECT_EQ(dialog.Target_Entry->get_text(), "SA19");
    answer.reset();  // the user closed the selector
    dialog.Select_Source_Button->clicked();
    EXPECT_EQ(dialog.Source_Entry->get_text(), "E12");
    EXPECT_EQ(asked, (std::vector<bool>{false, false}));
}

}  // namespace
