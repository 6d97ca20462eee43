// The "Uncycle" dialog: the starting values from the linear-temperament notation, the label and
// the buttons that follow the degree, the bounds that follow the current scale (never below 1),
// and the empty scale.
#include "dialogs/dialog_session.hpp"
#include "dialogs/modify/uncycle_dialog.hpp"

namespace {

using Uncycle_Dialog_Pkg::Uncycle_Dialog;
using Uncycle_Dialog_Pkg::Uncycle_Dialog_Record;

class Uncycle_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Type("equaltemp 12");
        ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        Forget();
    }
    Uncycle_Dialog_Record& Open() { return Open_From_Menu("Modify", "_Uncycle...", Uncycle_Dialog); }
    static int Upper(Gtk::SpinButton& spin) { return static_cast<int>(spin.get_adjustment()->get_upper()); }
    // The label, whether it is red, and whether OK and Apply are sensitive.
    static void Expect_State(Uncycle_Dialog_Record& dialog, const std::string& label, bool red, bool sensitive) {
        EXPECT_EQ(dialog.Generator_Label->get_text(), label);
        EXPECT_EQ(dialog.Generator_Label->get_name() == "red_text", red);
        EXPECT_EQ(dialog.Ok_Button->get_sensitive(), sensitive);
        EXPECT_EQ(dialog.Apply_Button->get_sensitive(), sensitive);
    }
};

TEST_F(Uncycle_Dialog_Window, TheDegreeMustGenerateTheScale) {
    Uncycle_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Uncycle");
    EXPECT_EQ(dialog.Help_Subject(), "UNCYCLE");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "Uncycle.png").string()));
    EXPECT_EQ(dialog.Degree_Spin->get_value_as_int(), 7);
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 0);
    EXPECT_EQ(Upper(*dialog.Degree_Spin), 11);
    EXPECT_EQ(Upper(*dialog.Down_Spin), 11);
    Expect_State(dialog, " 700.000 cents", false, true);
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"uncycle 7 0"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();

    struct Case {
        int degree;
        const char* label;
        bool generator;
    };
    const Case cases[] = {
        {4, "(not a generator)", false},
        {5, " 500.000 cents", true},
        {6, "(not a generator)", false},
        {1, " 100.000 cents", true},
        {11, " 1100.000 cents", true},
    };
    Type("equaltemp 12");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degree);
        dialog.Degree_Spin->set_value(c.degree);
        Expect_State(dialog, c.label, !c.generator, c.generator);
    }
    dialog.Down_Spin->set_value(3);
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"uncycle 11 3"});
    EXPECT_EQ(Uncycle_Dialog(), nullptr);
}

TEST_F(Uncycle_Dialog_Window, TheBoundsFollowTheCurrentScale) {
    Uncycle_Dialog_Record& dialog = Open();
    dialog.Degree_Spin->set_value(11);
    dialog.Down_Spin->set_value(9);
    Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    EXPECT_EQ(Upper(*dialog.Degree_Spin), 6);
    EXPECT_EQ(Upper(*dialog.Down_Spin), 6);
    EXPECT_EQ(dialog.Degree_Spin->get_value_as_int(), 6);
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 6);
    Expect_State(dialog, "15/8", false, true);

    // One note: the bounds stay at 1, and degree 1 generates it.
    Make_Scale({"3/1"});
    EXPECT_EQ(Upper(*dialog.Degree_Spin), 1);
    EXPECT_EQ(Upper(*dialog.Down_Spin), 1);
    Expect_State(dialog, "3/1", false, true);

    Make_Scale({});
    Expect_State(dialog, "(scale is empty)", false, false);
    EXPECT_EQ(Upper(*dialog.Degree_Spin), 1);
    EXPECT_EQ(dialog.Degree_Spin->get_value_as_int(), 1);
}

TEST_F(Uncycle_Dialog_Window, TheStartFollowsTheNotationWhereItGeneratesTheScale) {
    struct Case {
        const char* parameters;                    // of "set lt_pars"
        std::initializer_list<const char*> scale;  // empty: the 12-tone scale
        int degree;
        int down;
    };
    const Case cases[] = {
        {"5 12 -2", {}, 5, 2},
        {"17 12 3", {}, 5, 3},                 // the degree reduced by the division
        {"7 12 0", {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}, 1, 0},  // 7 does not generate 7 notes
        {"5 12 9", {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}, 5, 6},  // the down count within the scale
        {"1 1 0", {"3/1"}, 1, 0},              // reduced to 0, which is no degree: 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        Type(std::string("set lt_pars ") + c.parameters);
        ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        if (c.scale.size() > 0) Make_Scale(c.scale);
        Uncycle_Dialog_Record& dialog = Open();
        EXPECT_EQ(dialog.Degree_Spin->get_value_as_int(), c.degree);
        EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), c.down);
        dialog.Cancel_Button->clicked();
    }
    // An empty scale starts at degree 1 and none down.
    Type("set lt_pars 7 12 0");
    Make_Scale({});
    Uncycle_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.Degree_Spin->get_value_as_int(), 1);
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 0);
    Expect_State(dialog, "(scale is empty)", false, false);
}

}  // namespace
