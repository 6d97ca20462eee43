// The command dialogs on the frame, one table of their windows (Sample, Move, Change Size): each
// opens from its menu item once however often it is opened and keeps what was typed, shows on
// screen, goes with the title bar's close box and starts afresh after it, offers its history's
// defaults once and newest first however often it is built, and sends long texts whole; and the
// refresh after a command reaches a window only for the changes of its group.
#include <algorithm>
#include <functional>

#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/extend_dialog.hpp"
#include "dialogs/modify/move_dialog.hpp"
#include "dialogs/modify/sample_dialog.hpp"

namespace {

struct Window_Row {
    const char* menu;
    const char* label;
    const char* title;
    std::function<Dialog_Base::Dialog_Window*()> window;
    // The entry a user types in first, and what it shows in a new window.
    std::function<Gtk::Entry*()> entry;
    const char* first_text;
    // The history combo (nullptr: none) and what a new window offers in it.
    std::function<Gtk::ComboBox*()> history;
    Hist_Combo_Pkg::History defaults;
};

const std::vector<Window_Row>& Rows() {
    static const std::vector<Window_Row> rows = {
        {"Modify", "_Sample...", "Sample", [] { return Sample_Dialog_Pkg::Sample_Dialog(); },
         [] { return Sample_Dialog_Pkg::Sample_Dialog()->Pattern_Entry; }, "",
         [] { return Sample_Dialog_Pkg::Sample_Dialog()->Pattern_Combo; },
         {"2", "3", "1 2", "2 1", "1 3", "3 1", "1 1 2", "1 2 1", "1 2 2", "2 1 1", "2 1 2", "2 2 1", ""}},
        {"Modify", "M_ove...", "Move", [] { return Move_Dialog_Pkg::Move_Dialog(); },
         [] { return Move_Dialog_Pkg::Move_Dialog()->Interval_Entry; }, "",
         [] { return Move_Dialog_Pkg::Move_Dialog()->Interval_Combo; }, {"2/1", "3/1", "4/1", "5/1", "6/1", "$0", ""}},
        {"Edit", "Change si_ze...", "Change Size", [] { return Extend_Dialog_Pkg::Extend_Dialog(); },
         [] { return Extend_Dialog_Pkg::Extend_Dialog()->Size_Spin; }, "12", nullptr, {}},
    };
    return rows;
}

class Dialog_Frame_Windows : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Sample_Dialog_Pkg::Pattern_History.clear();
        Move_Dialog_Pkg::Interval_History.clear();
        Type("equaltemp 12");
        Forget();
    }
    Dialog_Base::Dialog_Window* Open(const Window_Row& row) {
        Main_Window_Pkg::Find_Menu_Item(row.menu, row.label)->activate();
        Gui_Test::Pump();
        return row.window();
    }
};

TEST_F(Dialog_Frame_Windows, OneWindowHoweverOftenOpened_TheCloseBoxClearsIt) {
    for (const Window_Row& row : Rows()) {
        SCOPED_TRACE(row.title);
        Dialog_Base::Dialog_Window* window = Open(row);
        ASSERT_NE(window, nullptr) << Status();
        EXPECT_NE(Status(), "Window not available");
        EXPECT_EQ(window->get_title(), row.title);
        EXPECT_TRUE(window->Ok_Button->has_default());
        EXPECT_EQ(row.entry()->get_text(), row.first_text);
        std::string picture = row.title;
        std::replace(picture.begin(), picture.end(), ' ', '_');
        EXPECT_TRUE(Shows_On_Screen(*window, (work.Path() / (picture + ".png")).string()));

        row.entry()->set_text("5");
        EXPECT_EQ(Open(row), window);
        EXPECT_EQ(row.entry()->get_text(), "5");

        Close_Box(*window);
        EXPECT_EQ(row.window(), nullptr);
        EXPECT_TRUE(lines.empty()) << "the close box applies nothing";
        ASSERT_NE(Open(row), nullptr);
        EXPECT_EQ(row.entry()->get_text(), row.first_text);
        row.window()->Cancel_Button->clicked();
        EXPECT_EQ(row.window(), nullptr);
    }
}

TEST_F(Dialog_Frame_Windows, TheDefaultsAppearOnceNewestFirstHoweverOftenBuilt) {
    for (const Window_Row& row : Rows()) {
        if (row.history == nullptr) continue;
        SCOPED_TRACE(row.title);
        for (int built = 0; built < 3; ++built) {
            ASSERT_NE(Open(row), nullptr);
            EXPECT_EQ(Combo_Texts(*row.history()), row.defaults);
            row.window()->Cancel_Button->clicked();
        }
    }
}

TEST_F(Dialog_Frame_Windows, AComposedLineIsNeverCutAtALength) {
    // Texts far beyond any buffer of 40, 80 or 100 characters reach the command whole.
    std::string pattern;
    for (int i = 0; i < 150; ++i) pattern += i % 3 == 2 ? "1 " : "2 ";
    pattern.pop_back();
    const std::string interval = "(" + std::string(120, '1') + ")/" + std::string(120, '1');
    Callback_Support::Record_Commands(&lines, false);

    Open(Rows()[0]);
    Sample_Dialog_Pkg::Sample_Dialog()->Pattern_Entry->set_text(pattern);
    Sample_Dialog_Pkg::Sample_Dialog()->Apply_Button->clicked();
    Open(Rows()[1]);
    Move_Dialog_Pkg::Move_Dialog()->Interval_Entry->set_text(interval);
    Move_Dialog_Pkg::Move_Dialog()->Apply_Button->clicked();
    Open(Rows()[2]);
    Extend_Dialog_Pkg::Extend_Dialog()->Octave_Entry->set_text(interval);
    Extend_Dialog_Pkg::Extend_Dialog()->Extend_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"sample " + pattern, "move " + interval + " 1", "extend/absolute " + interval}));
}

TEST_F(Dialog_Frame_Windows, TheRefreshReachesAWindowOnlyForTheChangesOfItsGroup) {
    // A notation-group window standing by, beside the two scale-group dialogs.
    static int notation_updates = 0;
    notation_updates = 0;
    Globals::Register_Update_Routine("Shifts_Dialog_Pkg.Callbacks.Update", [](bool, bool) { ++notation_updates; });
    Move_Dialog_Pkg::Move_Dialog_Record& move = *static_cast<Move_Dialog_Pkg::Move_Dialog_Record*>(Open(Rows()[1]));
    Extend_Dialog_Pkg::Extend_Dialog_Record& extend = *static_cast<Extend_Dialog_Pkg::Extend_Dialog_Record*>(Open(Rows()[2]));
    move.Scale_Pitch_Radio->set_active(true);
    move.Degree_Spin->set_value(4);
    EXPECT_EQ(move.Interval_Entry->get_text(), "-400.000");

    Type("equaltemp 10");  // the scale alone
    EXPECT_EQ(notation_updates, 0);
    EXPECT_EQ(move.Interval_Entry->get_text(), "-480.000");
    EXPECT_EQ(extend.Size_Spin->get_text(), "10");

    move.Interval_Entry->set_text("kept");
    extend.Size_Spin->set_value(3);
    Type("set notation E19");  // the notation alone
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(notation_updates, 1);
    EXPECT_EQ(move.Interval_Entry->get_text(), "kept");
    EXPECT_EQ(extend.Size_Spin->get_text(), "3");
    Globals::Register_Update_Routine("Shifts_Dialog_Pkg.Callbacks.Update", {});
}

}  // namespace
