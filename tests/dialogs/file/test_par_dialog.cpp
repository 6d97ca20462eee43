// The parameters of a command file being opened: the count label and the Enclose button by the
// highest parameter, the description, the folder button's names, Enclose, OK that closes, gives
// the main window back and then runs "@name text", the history of the run, and every other way
// of closing that runs nothing and gives the menus back. The name is kept whole.
#include <filesystem>

#include "dialogs/dialog_session.hpp"
#include "dialogs/file/par_dialog.hpp"

namespace {

using Par_Dialog_Pkg::Par_Dialog;
using Par_Dialog_Pkg::Par_Dialog_Record;

class Par_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Par_Dialog_Pkg::Parameter_History.clear();
    }
    // Opens the command file as the File menu does and gives its parameter window.
    Par_Dialog_Record& Open(const std::string& file) {
        Callback_Support::Open_File(file);
        Gui_Test::Pump();
        if (Par_Dialog() == nullptr) throw std::runtime_error("no parameter window for " + file + ": " + Status());
        return *Par_Dialog();
    }
    bool Menus_Sensitive() { return Window().Menu_Bar->is_sensitive(); }
};

TEST_F(Par_Window, ThreeParametersTakeFileNamesWithBlanksAndOkRunsTheFileAfterClosing) {
    const std::string file = work.Write("three.cmd", "echo Sums three pitches\necho 'p1'\necho 'p2'\necho 'P3'\n");
    Par_Dialog_Record& dialog = Open(file);
    EXPECT_FALSE(Menus_Sensitive());
    EXPECT_EQ(dialog.get_title(), "Enter Parameters of Command File three.cmd");
    EXPECT_EQ(dialog.Count_Label->get_text(), "Enter 3 parameters:");
    EXPECT_EQ(dialog.Enclose_Button, nullptr);
    ASSERT_NE(dialog.Description_Label, nullptr);
    EXPECT_EQ(dialog.Description_Label->get_text(), "Sums three pitches");
    EXPECT_EQ(dialog.Help_Subject(), "@");
    EXPECT_EQ(dialog.get_transient_for(), &Window());
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"_OK", "_Cancel", "_Show", "_Help"}));

    // "_Show" types the file and keeps the window.
    Forget();
    dialog.Show_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"type \"" + file + "\""});
    EXPECT_EQ(Par_Dialog(), &dialog);

    chosen.push_back("first file.orv");
    chosen.push_back("second.orv");
    dialog.Folder_Button->clicked();
    dialog.Folder_Button->clicked();
    dialog.Folder_Button->clicked();  // cancelled: nothing changes
    ASSERT_EQ(choosers.size(), 3u);
    EXPECT_EQ(choosers[0].kind, "");
    EXPECT_FALSE(choosers[0].save);
    EXPECT_EQ(choosers[0].parent, &dialog);
    EXPECT_EQ(dialog.Parameter_Entry->get_text(), "\"first file.orv\" second.orv ");

    dialog.Parameter_Entry->set_text("x");
    Forget();
    dialog.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"@\"" + file + "\" x"});
    EXPECT_EQ(Par_Dialog(), nullptr);
    EXPECT_TRUE(Menus_Sensitive());
    EXPECT_NE(Output().find("x"), std::string::npos);

    // The text is offered the next time in this run.
    Par_Dialog_Record& again = Open(file);
    const std::vector<std::string> offered = Combo_Texts(*again.Parameter_Combo);
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered[0], "x");
}

TEST_F(Par_Window, OneParameterEnclosesOnceAndAppendsANameWithoutABlank) {
    const std::string file = work.Write("one.cmd", "! a comment\nshow 'p1'\n");
    Par_Dialog_Record& dialog = Open(file);
    EXPECT_EQ(dialog.Count_Label->get_text(), "Enter 1 parameter:");
    EXPECT_EQ(dialog.Description_Label, nullptr);
    ASSERT_NE(dialog.Enclose_Button, nullptr);
    EXPECT_EQ(dialog.Enclose_Button->get_label(), "E_nclose in \" \"");
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"a b", "\"a b\""}, {"\"a b\"", "\"a b\""}, {"", "\"\""}, {"\"", "\""}, {"\"a", "\"\"a\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        dialog.Parameter_Entry->set_text(c.before);
        dialog.Enclose_Button->clicked();
        EXPECT_EQ(dialog.Parameter_Entry->get_text(), c.after);
    }
    dialog.Parameter_Entry->set_text("");
    chosen.push_back("plain.orv");
    dialog.Folder_Button->clicked();
    EXPECT_EQ(dialog.Parameter_Entry->get_text(), "plain.orv");
}

TEST_F(Par_Window, CancelAndTheCloseBoxRunNothingAndGiveTheMenusBack) {
    const std::string file = work.Write("one.cmd", "show 'p1'\n");
    for (bool close_box : {false, true}) {
        SCOPED_TRACE(close_box ? "close box" : "Cancel");
        Par_Dialog_Record& dialog = Open(file);
        EXPECT_FALSE(Menus_Sensitive());
        dialog.Parameter_Entry->set_text("never");
        Forget();
        if (close_box)
            dialog.close();
        else
            dialog.Cancel_Button->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(Par_Dialog(), nullptr);
        EXPECT_TRUE(lines.empty());
        EXPECT_TRUE(Menus_Sensitive());
    }
    // A second file opened while one window is open replaces it and keeps prompt mode.
    Open(file);
    const std::string other = work.Write("other.cmd", "show 'p2'\n");
    Par_Dialog_Record& replaced = Open(other);
    EXPECT_EQ(replaced.get_title(), "Enter Parameters of Command File other.cmd");
    EXPECT_FALSE(Menus_Sensitive());
}

TEST_F(Par_Window, ALongNameIsKeptWhole) {
    const std::string folder = std::string(200, 'd') + "/" + std::string(200, 'e') + "/" + std::string(200, 'f');
    std::filesystem::create_directories(work.Path() / folder);
    const std::string file = work.Write(folder + "/long.cmd", "show 'p1'\n");
    ASSERT_GT(file.size(), 600u);
    Par_Dialog_Record& dialog = Open(file);
    EXPECT_EQ(dialog.get_title(), "Enter Parameters of Command File long.cmd");
    dialog.Parameter_Entry->set_text("1");
    Forget();
    dialog.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"@\"" + file + "\" 1"});
}

}  // namespace

// The window met as its user meets it, through the X server: the parameters typed into its entry
// and OK clicked; the file runs with each token replaced by its parameter.
TEST_F(Par_Window, TypedParametersReplaceTheTokensOfTheFileThatRuns) {
    const std::string file = work.Write("swap.cmd", "echo 'p2' before 'p1'\n");
    Par_Dialog_Record& dialog = Open(file);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    ASSERT_TRUE(X_Input::Focus(dialog));
    ASSERT_TRUE(Fill(*dialog.Parameter_Entry, "first second"));
    Forget();
    X_Input::Click(*dialog.Ok_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Par_Dialog() == nullptr && !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"@\"" + file + "\" first second"});
    EXPECT_NE(Output().find("second before first"), std::string::npos) << Output();
    EXPECT_TRUE(Menus_Sensitive());
    X_Input::Rest_Pointer();
}
