// The "Project" dialog: its opening state, the line, label, tooltip, help subject and spin of
// each option, the texts refused in error boxes and the counts that send nothing, the history
// and the normalize line that follow only a line that passed, the val service of the windows
// that open it, and the size label that follows a command.
#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/copy_dialog.hpp"
#include "dialogs/modify/project_dialog.hpp"
#include "gui/scale_spin.hpp"

namespace {

using Project_Dialog_Pkg::Project_Dialog;
using Project_Dialog_Pkg::Project_Dialog_Record;

// The history lives in the package and is shared by all windows of a run, so each test starts with
// it empty.
class Project_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Project_Dialog_Pkg::Factor_History.clear();
        // The scale includes 7/4, so that options working on the factor 7, such as "delete/factor
        // 7" and "flip 5 7", find a pitch to change. Its eight pitches are the "8 tones" of the
        // size labels below.
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "7/4", "15/8", "2/1"});
    }
    Project_Dialog_Record& Open() { return Open_From_Menu("Modify", "_Project...", Project_Dialog); }
};

TEST_F(Project_Dialog_Window, ItOpensProjectingFactorPairs) {
    Project_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Project");
    EXPECT_EQ(dialog.Help_Subject(), "PROJECT");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"_OK", "_Apply", "_Cancel", "_Help"}));
    EXPECT_TRUE(dialog.Project_Radio->get_active());
    EXPECT_EQ(dialog.Factor_Label->get_label(), "_Factor pair(s):");
    EXPECT_EQ(dialog.Factor_Entry->get_tooltip_text(), "Enter pairwise rational factors and the intervals they will be replaced with");
    EXPECT_EQ(dialog.Factor_Entry->get_text(), "");
    // With the history cleared, the list holds just the blank entry; this dialog adds no
    // ready-made texts as the Multiply dialog does.
    EXPECT_EQ(Combo_Texts(*dialog.Factor_Combo), std::vector<std::string>{""}) << "no defaults";
    EXPECT_FALSE(dialog.Normalize_Check->get_active());
    EXPECT_FALSE(dialog.Scale_Number_Spin->get_sensitive());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "Project.png").string()));
}

// One window goes through every option with Apply. Normalize stays off, so a row that passes sends
// its own line and nothing after it.
TEST_F(Project_Dialog_Window, EachOptionSendsItsLineAndShowsItsLabelAndSubject) {
    Project_Dialog_Record& dialog = Open();
    const std::string val_tooltip =
        "Enter the val, like <12 19 28|.\nA different octave than 2/1 can also be specified here, like so:\n<8 13 19 23| 3/1.\n"
        "Val can be copied from new Dwarf scale dialog";
    struct Case {
        Gtk::RadioButton* option;
        // Only the match lines use it, and here the number comes last: 7 with scale 2 gives
        // "project/match 7 2", the other way round from the Multiply dialog.
        int scale;  // the scale number chosen
        const char* typed;
        const char* line;  // nullptr: nothing is sent
        const char* label;
        std::string tooltip;
        const char* subject;
    };
    const Case cases[] = {
        {dialog.Project_Radio, 1, "5/4 81/80", "project 5/4 81/80", "_Factor pair(s):",
         "Enter pairwise rational factors and the intervals they will be replaced with", "PROJECT"},
        {dialog.Add_Radio, 1, "3 5/4", "project/add 3 5/4", "_Factor pair(s):",
         "Enter pairwise rational factors and the intervals that will be added for them", "PROJECT/ADD"},
        {dialog.Val_Radio, 1, "<12 19 28|", "project/val <12 19 28|", "_Val and formal octave:", val_tooltip, "PROJECT/VAL"},
        // The bar may stand anywhere after the "<".
        {dialog.Val_Radio, 1, "<12 19 28 34| 3/1", "project/val <12 19 28 34| 3/1", "_Val and formal octave:", val_tooltip, "PROJECT/VAL"},
        {dialog.Delete_Radio, 1, "7", "delete/factor 7", "_Factor:", "Enter one factor to delete pitches which contain it", "DELETE/FACTOR"},
        {dialog.Flip_Radio, 1, "5 7", "flip 5 7", "Prime _factor pair:", "Enter two primes for pitches to be swapped", "FLIP"},
        {dialog.Least_Squares_Radio, 2, "7", "project/match 7 2", "Prime _factor:",
         "Enter one prime factor to be replaced with value for best match", "PROJECT/MATCH"},
        // The scale number after the blank of its image.
        {dialog.Minimax_Match_Radio, 0, "7", "project/minimax 7 0", "Prime _factor:",
         "Enter one prime factor to be replaced with value for best match", "PROJECT/MINIMAX"},
        // Counts that do not fit these three send nothing, without a box.
        {dialog.Project_Radio, 1, "5/4", nullptr, "_Factor pair(s):",
         "Enter pairwise rational factors and the intervals they will be replaced with", "PROJECT"},
        {dialog.Add_Radio, 1, "3", nullptr, "_Factor pair(s):", "Enter pairwise rational factors and the intervals that will be added for them",
         "PROJECT/ADD"},
        {dialog.Flip_Radio, 1, "3 5 7", nullptr, "Prime _factor pair:", "Enter two primes for pitches to be swapped", "FLIP"},
        {dialog.Val_Radio, 1, "", nullptr, "_Val and formal octave:", val_tooltip, "PROJECT/VAL"},
    };
    // Puts the scale into memory 2 for the row that matches against it. It is done once, as the
    // loop remakes the current scale only.
    Type("copy 0 2");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option->get_label()) + " '" + c.typed + "'");
        // The label, tooltip and help subject must change with the option itself, so they are
        // checked before any text is set or applied.
        c.option->set_active(true);
        EXPECT_EQ(dialog.Factor_Label->get_label(), c.label);
        EXPECT_EQ(dialog.Factor_Entry->get_tooltip_text(), c.tooltip);
        EXPECT_EQ(dialog.Help_Subject(), c.subject);
        // The two match options are the only ones that need a scale to compare with, so only they
        // make the chooser sensitive.
        const bool match = c.option == dialog.Least_Squares_Radio || c.option == dialog.Minimax_Match_Radio;
        EXPECT_EQ(dialog.Scale_Number_Spin->get_sensitive(), match);
        Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Number_Spin, c.scale);
        dialog.Factor_Entry->set_text(c.typed);
        // The line before has changed the current scale; without a new one, "flip 5 7" would work
        // on what "delete/factor 7" had left.
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "7/4", "15/8", "2/1"});
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, c.line == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        // This holds for the rows with a null line too: a wrong count of factors is dropped
        // silently, unlike the texts of the next test, which bring up a box.
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(Project_Dialog_Window, ARefusedTextShowsItsBoxAndSendsNothing) {
    Project_Dialog_Record& dialog = Open();
    dialog.Normalize_Check->set_active(true);
    // One line passes first, so that the history has an entry to lose and Normalize has shown
    // itself to run without a warning. The refusals below are then measured against that state.
    dialog.Factor_Entry->set_text("5/4 81/80");
    dialog.Apply_Button->clicked();
    ASSERT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    // A copy, since comparing the history with itself would prove nothing.
    const Hist_Combo_Pkg::History history = Project_Dialog_Pkg::Factor_History;
    struct Case {
        Gtk::RadioButton* option;
        const char* typed;
        const char* message;
        const char* help;
    };
    // The two val rows fail on different ends: "12 19 28" lacks the opening sign, and "<12 19 28>"
    // has it but no bar.
    const Case cases[] = {
        {dialog.Least_Squares_Radio, "5 7", "Only one prime factor allowed with this option", "See help for PROJECT/MATCH & PROJECT/MINIMAX"},
        {dialog.Minimax_Match_Radio, "5 7", "Only one prime factor allowed with this option", "See help for PROJECT/MATCH & PROJECT/MINIMAX"},
        {dialog.Val_Radio, "12 19 28", "A val should begin with '<' and end with '|'", "See help for PROJECT/VAL"},
        {dialog.Val_Radio, "<12 19 28>", "A val should begin with '<' and end with '|'", "See help for PROJECT/VAL"},
        {dialog.Delete_Radio, "5 7", "Only one factor allowed with this option", "See help for DELETE/FACTOR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option->get_label()) + " '" + c.typed + "'");
        c.option->set_active(true);
        dialog.Factor_Entry->set_text(c.typed);
        // Drops the lines of the passing Apply above, which would otherwise hide whether a refusal
        // sent anything.
        Forget();
        boxes.clear();
        dialog.Apply_Button->clicked();
        // An ASSERT, because the checks after it index the first box and would read past the end
        // of an empty list.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
        EXPECT_EQ(boxes[0].message, c.message);
        EXPECT_EQ(boxes[0].help, c.help);
        EXPECT_EQ(boxes[0].buttons, Message_Box::OK | Message_Box::Help);
        EXPECT_TRUE(lines.empty()) << "nothing sent, not even normalize";
        // The whole history is compared, so neither a new entry nor a change of order gets by.
        EXPECT_EQ(Project_Dialog_Pkg::Factor_History, history);
    }
    // OK after a refusal closes the window as usual.
    dialog.Ok_Button->clicked();
    // The text refused in the last pass, "5 7" with Delete_Radio, is still in the entry, and OK
    // closes the window all the same.
    EXPECT_EQ(Project_Dialog(), nullptr);
}

TEST_F(Project_Dialog_Window, HistoryAndNormalizeFollowOnlyALineThatPassed) {
    Project_Dialog_Record& dialog = Open();
    // On for every row, so a missing "normalize" can only come from how the line itself went.
    dialog.Normalize_Check->set_active(true);
    struct Case {
        Gtk::RadioButton* option;
        const char* typed;
        // The exact record in order: the dialog's own line first, then "normalize" where it
        // follows.
        std::vector<std::string> lines;
        bool remembered;
    };
    const Case cases[] = {
        {dialog.Project_Radio, "7 5/4", {"project 7 5/4", "normalize"}, true},
        {dialog.Flip_Radio, "3 5", {"flip 3 5", "normalize"}, true},
        // A failed line: "normalize" would change the scale the user had.
        {dialog.Project_Radio, "7 nonsense", {"project 7 nonsense"}, false},
        {dialog.Delete_Radio, "nonsense", {"delete/factor nonsense"}, false},
        // Nothing sent: nothing follows, whatever the last command did.
        {dialog.Flip_Radio, "3", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option->get_label()) + " '" + c.typed + "'");
        c.option->set_active(true);
        dialog.Factor_Entry->set_text(c.typed);
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "7/4", "15/8", "2/1"});
        // Taken after the scale is remade and before Apply, so it is the state a failed or unsent
        // line must leave untouched.
        const std::string before = Current_Scale();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, c.lines);
        // No text occurs in two rows, and the history started empty, so a row that passed cannot
        // stand in for a later one.
        EXPECT_EQ(Hist_Combo_Pkg::Contains(Project_Dialog_Pkg::Factor_History, c.typed), c.remembered);
        if (!c.remembered) {
            // A stray "normalize" after a failed line could show here as a changed scale, even if
            // it had escaped the record of lines.
            EXPECT_EQ(Current_Scale(), before);
        }
    }
}

TEST_F(Project_Dialog_Window, TheValServiceOpensOrRaisesTheWindowInItsValMode) {
    // The service is reached by name through the registry, as another window would do it. No
    // window is open yet, so this call has to open one.
    Window_Registry::Show("Project_Dialog_Pkg.Show_Val", {"<12 19 28|"});
    Project_Dialog_Record* dialog = Project_Dialog();
    ASSERT_NE(dialog, nullptr) << Status();
    EXPECT_TRUE(dialog->Val_Radio->get_active());
    EXPECT_EQ(dialog->Factor_Entry->get_text(), "<12 19 28|");
    EXPECT_EQ(dialog->Help_Subject(), "PROJECT/VAL");

    // Moves the window away from the val option and its text, so that finding both again below is
    // the work of the second call.
    dialog->Flip_Radio->set_active(true);
    dialog->Factor_Entry->set_text("5 7");
    Window_Registry::Show("Project_Dialog_Pkg.Show_Val", {"<5 8 12|"});
    EXPECT_EQ(Project_Dialog(), dialog) << "the open window, not a new one";
    EXPECT_TRUE(dialog->Val_Radio->get_active());
    EXPECT_EQ(dialog->Factor_Entry->get_text(), "<5 8 12|");
    dialog->Apply_Button->clicked();
    // The val passed in is what Apply sends, not just what the entry shows.
    EXPECT_EQ(lines, std::vector<std::string>{"project/val <5 8 12|"});
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    // Without a val the text stays.
    dialog->Delete_Radio->set_active(true);
    // A call without arguments still switches from Delete_Radio to the val option, but leaves the
    // entry as it was.
    Window_Registry::Show("Project_Dialog_Pkg.Show_Val");
    EXPECT_TRUE(dialog->Val_Radio->get_active());
    EXPECT_EQ(dialog->Factor_Entry->get_text(), "<5 8 12|");
}

// The window at its first opening, from the Modify menu by the pointer, left open while the
// memories change: its size label names the memory its chooser holds (1 at opening, then 0, the
// current scale, chosen by the keys), whatever changed it: a line typed into the main window,
// the Copy window. The current scale's size never stands beside memory 1.
TEST_F(Project_Dialog_Window, ItsSizeLabelShowsTheChosenMemoryAsItIsNowWhateverChangedIt) {
    Project_Dialog_Record& dialog = Click_Menu("Modify", "_Project...", Project_Dialog);
    ASSERT_TRUE(Ready_For_Hands(dialog));
    // The size label is the second child of the chooser. The cast gives null if something else
    // stands there, and the check after it stops the test before the pointer is used.
    auto* size = dynamic_cast<Gtk::Label*>(dialog.Scale_Number_Spin->get_children().at(1));
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->get_text(), "(scale is empty)") << "memory 1 is empty; the current scale has 8 tones";
    // Types a line into the main window as a user would. An ASSERT in a lambda leaves only the
    // lambda, so the test itself goes on after a failure here.
    const auto typed = [this](const std::string& line) {
        ASSERT_TRUE(X_Input::Focus(Window()));
        Entry().grab_focus();
        // Lines pile up during this test, so the count is taken before typing and the wait looks
        // for growth, not for a fixed number.
        const std::size_t before = lines.size();
        X_Input::Type_Text(line + "\n");
        ASSERT_TRUE(X_Input::Wait_Until([&] { return lines.size() > before; })) << line;
        // The line has run by now; pending events are handled before the caller reads the label.
        Gui_Test::Pump();
    };
    typed("copy 0 1");
    EXPECT_EQ(size->get_text(), "size: 8 tones") << "memory 1 after copy 0 1";
    // Changes the current scale to 12 tones and leaves memory 1 at 8, so a label that followed the
    // wrong memory would show it here.
    typed("equaltemp 12");
    EXPECT_EQ(size->get_text(), "size: 8 tones") << "memory 1 kept its scale";
    // The current scale, chosen by the keys in the chooser made sensitive by a match option.
    ASSERT_TRUE(Ready_For_Hands(dialog));
    X_Input::Click(*dialog.Least_Squares_Radio);
    // A real click arrives through the X server some time later, so the chooser is waited for; it
    // cannot take keys while insensitive.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Scale_Number_Spin->is_sensitive(); }));
    ASSERT_TRUE(Fill(Scale_Spin_Pkg::Get_Spin_Button(*dialog.Scale_Number_Spin), 0));
    // Memory 0 is the current scale, which "equaltemp 12" has set; choosing it is enough to bring
    // its size up.
    EXPECT_EQ(size->get_text(), "size: 12 tones");
    typed("equaltemp 5");
    EXPECT_EQ(size->get_text(), "size: 5 tones");
    // Another window: the Copy window puts memory 1 into the current scale.
    ASSERT_TRUE(Ready_For_Hands(dialog));
    // Back to memory 1, which still holds the eight tones of "copy 0 1", while the current scale
    // now has five.
    ASSERT_TRUE(Fill(Scale_Spin_Pkg::Get_Spin_Button(*dialog.Scale_Number_Spin), 1));
    EXPECT_EQ(size->get_text(), "size: 8 tones");
    Window_Registry::Show("Copy_Dialog_Pkg");
    Gui_Test::Pump();
    Copy_Dialog_Pkg::Copy_Dialog_Record* copy = Copy_Dialog_Pkg::Copy_Dialog();
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(Ready_For_Hands(*copy));
    // From 0 to 1: the five tones of the current scale replace the eight of memory 1, the one the
    // Project window has chosen.
    ASSERT_TRUE(Fill(*copy->From_Spin, 0));
    ASSERT_TRUE(Fill(*copy->To_Spin, 1));
    X_Input::Click(*copy->Copy_Scale_Button);
    // Waits for the memory itself and not for the label, so a copy that did not happen is told
    // apart from a label that did not follow.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Scale_Desktop::Length_Of(1) == 5; })) << "the Copy window copied 0 to 1";
    Gui_Test::Pump();
    EXPECT_EQ(size->get_text(), "size: 5 tones");
}

TEST_F(Project_Dialog_Window, TheSizeLabelFollowsACommandThatChangedTheMemory) {
    Project_Dialog_Record& dialog = Open();
    // A match option makes the chooser sensitive, the state in which a user would be choosing a
    // memory.
    dialog.Least_Squares_Radio->set_active(true);
    EXPECT_TRUE(Size_Label_Follows_Copy(*dialog.Scale_Number_Spin, "size: 8 tones"));
}

}  // namespace
