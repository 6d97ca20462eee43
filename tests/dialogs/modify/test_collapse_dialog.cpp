// The "Collapse" dialog: one class or all of them, and the two buttons that run their line at once
// and leave the window open.
#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/collapse_dialog.hpp"

namespace {

using Collapse_Dialog_Pkg::Collapse_Dialog;
using Collapse_Dialog_Pkg::Collapse_Dialog_Record;

// Opens the dialog through the Modify menu over a fresh seven-note scale, works its widgets
// directly and compares the command lines gathered in `lines` with the expected ones.
// Dialog_Session::SetUp() runs before Make_Scale(). Collapse_Dialog() gives the open record, or
// nullptr once the window is closed, which is how the tests tell OK from Apply.
class Collapse_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Collapse_Dialog_Record& Open() { return Open_From_Menu("Modify", "_Collapse...", Collapse_Dialog); }
};

TEST_F(Collapse_Dialog_Window, OneClassOrAll) {
    Collapse_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Collapse");
    EXPECT_EQ(dialog.Help_Subject(), "COLLAPSE");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "Collapse.png").string()));
    dialog.Class_Spin->set_value(2);
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"collapse 2"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();

    dialog.All_Classes_Check->set_active(true);
    EXPECT_FALSE(dialog.Class_Box->get_sensitive());
    // The comparison below covers the whole vector, so the earlier "collapse 2" has to be gone
    // first.
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"collapse/all"});
    EXPECT_EQ(Collapse_Dialog(), nullptr);
    EXPECT_TRUE(Open().Class_Box->get_sensitive()) << "nothing is kept";
}

TEST_F(Collapse_Dialog_Window, TheButtonsRunAtOnceAndKeepTheWindow) {
    Collapse_Dialog_Record& dialog = Open();
    dialog.Erect_Button->clicked();
    dialog.Commas_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"collapse/erect", "collapse/commas"}));
    // The same address shows that the window was neither closed nor replaced.
    EXPECT_EQ(Collapse_Dialog(), &dialog);
}

}  // namespace
