// The "Change Size" dialog: on the 7-tone just major scale, what each number of tones and each
// button shows and sends (one table), a formal octave in cents, the refresh after a command, and
// an empty scale.
#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/extend_dialog.hpp"

namespace {

using Extend_Dialog_Pkg::Extend_Dialog;
using Extend_Dialog_Pkg::Extend_Dialog_Record;

class Extend_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Just_Major();
    }
    void Just_Major() { Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}); }
    Extend_Dialog_Record& Open() { return Open_From_Menu("Edit", "Change si_ze...", Extend_Dialog); }
};

TEST_F(Extend_Dialog_Window, WhatEachSizeAndButtonShowsAndSends) {
    Extend_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Change Size");
    EXPECT_EQ(dialog.Help_Subject(), "EXTEND");
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_EQ(dialog.Size_Spin->get_text(), "7");
    EXPECT_EQ(dialog.Period_Label->get_text(), "2/1");
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2/1");
    EXPECT_TRUE(dialog.Extend_Button->get_sensitive());
    EXPECT_TRUE(dialog.Double_Button->get_sensitive());
    EXPECT_TRUE(dialog.Size_Spin->has_focus());

    enum Action { Apply, Half, Double, Extend_Octave, Parents, Children };
    struct Case {
        int size;            // set first (-1: left as it is)
        const char* octave;  // the octave entry's text (nullptr: left as it is)
        Action action;
        const char* shown;   // the spin after the action
        const char* period;  // the label after it
        bool double_sensitive;
        const char* line;    // nullptr: nothing is sent
    };
    // Degree 1200 of the 7 tones is 4/3 and 171 octaves: beyond an exact ratio, in cents.
    const Case cases[] = {
        {14, nullptr, Apply, "14", "4/1", true, "extend 14"},
        {5, nullptr, Apply, "5", "5/3", true, "extend 5"},
        {9, nullptr, Apply, "9", "5/2", true, "extend 9"},
        {0, nullptr, Apply, "0", " 1/1 (clear scale)", true, "extend 0"},
        {600, nullptr, Double, "1200", " 205698.045 cents", false, nullptr},
        {1200, nullptr, Double, "1200", " 205698.045 cents", false, nullptr},
        {700, nullptr, Double, "1200", " 205698.045 cents", false, nullptr},
        {7, nullptr, Half, "4", "3/2", true, nullptr},
        {8, nullptr, Half, "4", "3/2", true, nullptr},
        {1, nullptr, Half, "1", "9/8", true, nullptr},
        {0, nullptr, Half, "0", " 1/1 (clear scale)", true, nullptr},
        {7, nullptr, Double, "14", "4/1", true, nullptr},
        {7, "3/1", Extend_Octave, "7", "2/1", true, "extend/absolute 3/1"},
        {7, "", Extend_Octave, "7", "2/1", true, nullptr},
        {7, nullptr, Parents, "7", "2/1", true, "extend/parents"},
        {7, nullptr, Children, "7", "2/1", true, "extend/children"},
    };
    // The lines are recorded, not run, so that every case starts from the just major scale.
    Callback_Support::Record_Commands(&lines, false);
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size) + ", action " + std::to_string(c.action));
        if (c.size >= 0) dialog.Size_Spin->set_value(c.size);
        if (c.octave != nullptr) dialog.Octave_Entry->set_text(c.octave);
        Forget();
        switch (c.action) {
            case Apply: dialog.Apply_Button->clicked(); break;
            case Half: dialog.Half_Button->clicked(); break;
            case Double: dialog.Double_Button->clicked(); break;
            case Extend_Octave: dialog.Extend_Button->clicked(); break;
            case Parents: dialog.Parents_Button->clicked(); break;
            case Children: dialog.Children_Button->clicked(); break;
        }
        EXPECT_EQ(dialog.Size_Spin->get_text(), c.shown);
        EXPECT_EQ(dialog.Period_Label->get_text(), c.period);
        EXPECT_EQ(dialog.Double_Button->get_sensitive(), c.double_sensitive);
        EXPECT_EQ(lines, c.line == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        EXPECT_EQ(Extend_Dialog(), &dialog);
    }
    Callback_Support::Record_Commands(&lines, true);

    // The line does what it says; OK closes.
    dialog.Size_Spin->set_value(14);
    dialog.Ok_Button->clicked();
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Scale_Desktop::Current_Length(), 14);
    EXPECT_EQ(Current_Scale().substr(Current_Scale().rfind(' ') + 1), "4/1");
    EXPECT_EQ(Extend_Dialog(), nullptr);
}

TEST_F(Extend_Dialog_Window, ACommandThatChangesTheScaleResetsTheSizeAndTheLabel) {
    Extend_Dialog_Record& dialog = Open();
    dialog.Size_Spin->set_value(3);
    Make_Scale({"350.0", "700.0"});
    EXPECT_EQ(dialog.Size_Spin->get_text(), "2");
    EXPECT_EQ(dialog.Period_Label->get_text(), " 700.000 cents");
    dialog.Size_Spin->set_value(4);
    EXPECT_EQ(dialog.Period_Label->get_text(), " 1400.000 cents");
    // Applied, the line changes the scale, and the dialog follows it.
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"extend 4"});
    EXPECT_EQ(dialog.Size_Spin->get_text(), "4");
    EXPECT_EQ(dialog.Period_Label->get_text(), " 1400.000 cents");
    // A scale whose last degree is 1/1 cannot be extended to an octave.
    Make_Scale({"3/2", "1/1"});
    EXPECT_FALSE(dialog.Extend_Button->get_sensitive());
    Just_Major();
    EXPECT_TRUE(dialog.Extend_Button->get_sensitive());
}

TEST_F(Extend_Dialog_Window, OnAnEmptyScaleExtendOctaveIsInsensitiveAndTheLabelClears) {
    Make_Scale({});
    Extend_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.Size_Spin->get_text(), "0");
    EXPECT_EQ(dialog.Period_Label->get_text(), " 1/1 (clear scale)");
    EXPECT_FALSE(dialog.Extend_Button->get_sensitive());
    Just_Major();
    EXPECT_EQ(dialog.Size_Spin->get_text(), "7");
    EXPECT_EQ(dialog.Period_Label->get_text(), "2/1");
    EXPECT_TRUE(dialog.Extend_Button->get_sensitive());
}

}  // namespace
