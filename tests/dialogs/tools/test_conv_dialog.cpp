// The "Show Convergents" window: the convergent walk of each kind of factor, the CONVERGENTS line
// that "C_alculate" composes, the Stern-Brocot navigator with its undo, the horogram and its error
// box, and the arguments that other windows open it with.
#include <cmath>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/conv_dialog.hpp"

namespace {

using Conv_Dialog_Pkg::Conv_Dialog;
using Conv_Dialog_Pkg::Conv_Dialog_Record;
namespace Callbacks = Conv_Dialog_Pkg::Callbacks;

class Conv_Dialog_Window : public Dialog_Session {
protected:
    Conv_Dialog_Record& Open() {
        return Open_From_Menu("Tools", "C_onvergents...", Conv_Dialog);
    }
    // The factor's convergents as the navigator walks them, the first N.
    static std::vector<std::string> Walk(int n) {
        std::vector<std::string> list;
        for (int k = 1; k <= n; ++k) list.push_back(Rational_Math_Lib::Image(Callbacks::Nth_Convergent(k)).substr(1));
        return list;
    }
    static void Set(Conv_Dialog_Record& dialog, const char* factor, Gtk::RadioButton* kind, const char* base) {
        kind->set_active(true);
        dialog.Factor_Entry->set_text(factor);
        dialog.Base_Entry->set_text(base);
    }
    static std::string Text(Gtk::Entry& entry) { return entry.get_text().raw(); }
    static std::string Text(Gtk::Label& label) { return label.get_text().raw(); }
};

TEST_F(Conv_Dialog_Window, CalculateAndStepThroughTheConvergents) {
    Conv_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Show Convergents");
    EXPECT_EQ(dialog.Help_Subject(), "CONVERGENTS");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"C_alculate", "Horo_gram", "_Close", "_Help"}));
    EXPECT_TRUE(dialog.Calculate_Button->has_default());
    EXPECT_FALSE(dialog.Base_Combo->get_sensitive());
    EXPECT_EQ(Text(*dialog.Base_Entry), "");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "conv_dialog.png").string()));

    dialog.Factor_Entry->set_text("1.5");
    dialog.Calculate_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"convergents 1.5"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "3/2");
    EXPECT_EQ(Text(*dialog.Position_Label), "nr.: 2");
    EXPECT_TRUE(Hist_Combo_Pkg::Contains(Conv_Dialog_Pkg::Factor_History, "1.5"));
    EXPECT_FALSE(dialog.Next_Button->get_sensitive());
    ASSERT_TRUE(dialog.Previous_Button->get_sensitive());

    dialog.Previous_Button->clicked();
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "2");
    EXPECT_EQ(Text(*dialog.Position_Label), "nr.: 1");
    EXPECT_FALSE(dialog.Previous_Button->get_sensitive());
    ASSERT_TRUE(dialog.Next_Button->get_sensitive());
    dialog.Next_Button->clicked();
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "3/2");
    EXPECT_FALSE(dialog.Next_Button->get_sensitive());
    // The undo ratio is the one the last step replaced.
    dialog.Undo_Ratio_Button->clicked();
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "2");
    EXPECT_EQ(lines.size(), 1u) << "stepping submits nothing";
}

TEST_F(Conv_Dialog_Window, EachKindOfFactorWalksItsConvergents) {
    Conv_Dialog_Record& dialog = Open();
    struct Case {
        const char* factor;
        Gtk::RadioButton* kind;
        const char* base;
        std::vector<std::string> list;  // the beginning of the walk
        bool complete;                  // the list is all of it
    };
    const Case cases[] = {
        {"1.5", dialog.Linear_Radio, "", {"2", "3/2"}, true},
        // A fractional part of 0.5 or more leaves out the integer part.
        {"0.6", dialog.Linear_Radio, "", {"1", "1/2", "3/5"}, true},
        {"3/2", dialog.Exponential_Radio, "2/1", {"1", "1/2", "3/5", "7/12", "24/41", "31/53"}, false},
        // Exponential with a decimal base: an exact ratio (2.0 is 2/1).
        {"3/2", dialog.Exponential_Radio, "2.0", {"1", "1/2", "3/5", "7/12", "24/41", "31/53"}, false},
        {"1200/7", dialog.Cents_Radio, "", {"0", "1/7"}, true},
        {"700.0", dialog.Cents_Radio, "", {"1", "1/2", "3/5", "7/12"}, true},
        {"700.0", dialog.Cents_Radio, "1200.0", {"1", "1/2", "3/5", "7/12"}, true},
        // Linear value as cents: "701.955" is the ratio of 701.955 cents, 3/2 within 1e-9 (a
        // partial quotient above 20,000,000 ends the walk); "700.0" about 1.4983.
        {"701.955", dialog.Linear_Cents_Radio, "", {"1", "3/2"}, true},
        {"700.0", dialog.Linear_Cents_Radio, "", {"1", "3/2", "442/295"}, false},
        {"5/2", dialog.Linear_Radio, "", {"3", "5/2"}, true},
        {"7", dialog.Linear_Radio, "", {"7"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.factor) + " base " + c.base);
        Set(dialog, c.factor, c.kind, c.base);
        EXPECT_EQ(Walk(int(c.list.size())), c.list);
        Callbacks::Nth_Convergent(2147483647);
        if (c.complete) {
            EXPECT_EQ(Callbacks::Convergent_Position, int(c.list.size()));
        } else {
            // The walk ends: before a partial quotient above 20,000,000 or an overflow.
            EXPECT_GT(Callbacks::Convergent_Position, int(c.list.size()));
            EXPECT_LT(Callbacks::Convergent_Position, 60);
        }
    }
    // A factor beyond the integer range has no convergents: the steps grey, the value still shows.
    dialog.Ratio_Entry->set_text("3/2");
    Set(dialog, "1e300", dialog.Linear_Radio, "");
    EXPECT_THROW(Callbacks::Nth_Convergent(1), Scale_Desktop::PARAMETER_ERROR);
    EXPECT_FALSE(dialog.Previous_Button->get_sensitive());
    EXPECT_FALSE(dialog.Next_Button->get_sensitive());
    EXPECT_TRUE(Text(*dialog.Ratio_Value_Label).starts_with(" 1.500000000000, diff. ")) << Text(*dialog.Ratio_Value_Label);
    // Factors that cannot be evaluated: the invalid state, and no convergent.
    for (auto [factor, kind, base] : {std::tuple{"0", dialog.Exponential_Radio, ""}, {"abc", dialog.Linear_Radio, ""},
                                      {"3/2", dialog.Exponential_Radio, "1/1"}, {"$99", dialog.Linear_Radio, ""},
                                      {"3/2", dialog.Cents_Radio, "abc"}}) {
        SCOPED_TRACE(std::string(factor) + " base " + base);
        dialog.Ratio_Entry->set_text("3/2");
        Set(dialog, factor, kind, base);
        EXPECT_THROW(Callbacks::Nth_Convergent(1), Scale_Desktop::PARAMETER_ERROR);
        EXPECT_EQ(Text(*dialog.Ratio_Value_Label), "");
        EXPECT_FALSE(dialog.Previous_Button->get_sensitive());
        EXPECT_FALSE(dialog.Next_Button->get_sensitive());
        EXPECT_FALSE(dialog.Add_Tone_Button->get_sensitive());
        dialog.Previous_Button->set_sensitive(true);
        dialog.Previous_Button->clicked();
        EXPECT_EQ(Text(*dialog.Ratio_Entry), "3/2") << "nothing happens";
    }
}

TEST_F(Conv_Dialog_Window, CalculateComposesTheLineOfTheKind) {
    Conv_Dialog_Record& dialog = Open();
    const std::string long_factor = "1." + std::string(120, '5');
    struct Case {
        const char* factor;
        Gtk::RadioButton* kind;
        const char* base;
        bool semi;
        const char* ratio;  // the ratio entry beforehand
        std::string line;   // empty: nothing submitted
    };
    const Case cases[] = {
        {"1.5", dialog.Linear_Radio, "", false, "", "convergents 1.5"},
        {"3/2", dialog.Exponential_Radio, "2/1", false, "", "convergents/logarithmic 3/2 2/1"},
        {"1200/7", dialog.Cents_Radio, "", false, "", "convergents/cents 1200/7 "},
        {"701.955", dialog.Linear_Cents_Radio, "", true, "", "convergents/semi c701.955"},
        {"3/2", dialog.Exponential_Radio, "3/1", true, "", "convergents/logarithmic/semi 3/2 3/1"},
        // The base counts for Cents and Exponential value only.
        {"1.5", dialog.Linear_Radio, "3/1", false, "", "convergents 1.5"},
        // An empty factor takes the ratio.
        {"", dialog.Linear_Radio, "", false, "5/4", "convergents 5/4"},
        {"", dialog.Linear_Radio, "", false, "", ""},
        // The line is not cut at any length.
        {long_factor.c_str(), dialog.Linear_Radio, "", false, "", "convergents " + long_factor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        dialog.Ratio_Entry->set_text(c.ratio);
        Set(dialog, c.factor, c.kind, c.base);
        dialog.Semi_Check->set_active(c.semi);
        Forget();
        dialog.Calculate_Button->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(lines, c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        if (!c.line.empty()) {
            EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        }
    }
    EXPECT_TRUE(Hist_Combo_Pkg::Contains(Conv_Dialog_Pkg::Factor_History, "5/4"));

    // A factor the command refuses: the line goes, and the factor stays out of the history.
    Set(dialog, "abc", dialog.Linear_Radio, "");
    Forget();
    dialog.Calculate_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"convergents abc"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Conv_Dialog_Pkg::Factor_History, "abc"));
}

TEST_F(Conv_Dialog_Window, TheNavigatorMovesToParentsAndChildren) {
    Conv_Dialog_Record& dialog = Open();
    dialog.Ratio_Entry->set_text("3/2");
    EXPECT_EQ(Text(*dialog.Left_Parent_Label), " 1");
    EXPECT_EQ(Text(*dialog.Right_Parent_Label), " 2");
    EXPECT_EQ(Text(*dialog.Left_Child_Label), " 4/3");
    EXPECT_EQ(Text(*dialog.Right_Child_Label), " 5/3");
    EXPECT_EQ(Text(*dialog.Ratio_Value_Label), " 1.500000000000") << "no factor: no difference";
    dialog.Factor_Entry->set_text("1.4");
    EXPECT_EQ(Text(*dialog.Ratio_Value_Label), " 1.500000000000, diff.  0.1000000000000");

    dialog.Left_Parent_Button->clicked();
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "1");
    // An integer has one parent and one child.
    EXPECT_FALSE(dialog.Right_Parent_Button->get_sensitive());
    EXPECT_FALSE(dialog.Right_Child_Button->get_sensitive());
    EXPECT_EQ(Text(*dialog.Left_Child_Label), " 1/2");
    dialog.Undo_Ratio_Button->clicked();
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "3/2");
    dialog.Undo_Ratio_Button->clicked();
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "3/2") << "the record stays";

    dialog.Ratio_Entry->set_text("2/3");
    dialog.Left_Parent_Button->clicked();
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "1");
    dialog.Ratio_Entry->set_text("2/3");
    dialog.Right_Parent_Button->clicked();
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "1/2");
    dialog.Ratio_Entry->set_text("3/2");
    dialog.Right_Child_Button->clicked();
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "5/3");
    dialog.Left_Child_Button->clicked();
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "7/4");

    // Ratios the navigator cannot take: everything insensitive, the labels empty.
    for (const char* ratio : {"0", "701.955", "", "abc"}) {
        SCOPED_TRACE(ratio);
        dialog.Ratio_Entry->set_text(ratio);
        for (Gtk::Button* button : {dialog.Left_Parent_Button, dialog.Right_Parent_Button, dialog.Left_Child_Button,
                                    dialog.Right_Child_Button, dialog.Add_Tone_Button, dialog.Copy_To_Memory_Button,
                                    dialog.Clipboard_Button, dialog.Previous_Button, dialog.Next_Button})
            EXPECT_FALSE(button->get_sensitive());
        EXPECT_EQ(Text(*dialog.Ratio_Value_Label), "");
        EXPECT_EQ(Text(*dialog.Left_Parent_Label), "");
        dialog.Ratio_Entry->activate();
        EXPECT_EQ(Text(*dialog.Ratio_Entry), ratio) << "Enter leaves it";
    }
    dialog.Ratio_Entry->set_text("6/4");
    dialog.Ratio_Entry->activate();
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "3/2");

    Forget();
    dialog.Add_Tone_Button->clicked();
    dialog.Copy_To_Memory_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (std::vector<std::string>{"insert/nearest 3/2", "copy/pitch 3/2 0"}));
    EXPECT_EQ(Pitches::Image(Scale_Desktop::Pitch_Memory(0), false, 3), " 3/2");
    dialog.Clipboard_Button->clicked();
    int start = -1, end = -1;
    EXPECT_TRUE(dialog.Ratio_Entry->get_selection_bounds(start, end));
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 3)) << "the whole text is selected";
}

TEST_F(Conv_Dialog_Window, HorogramAndTheBase) {
    Conv_Dialog_Record& dialog = Open();
    std::vector<Window_Registry::Arguments>& horogram = Fake_Window("Hora_Dialog_Pkg.Show_Horogram");
    dialog.Horogram_Button->clicked();
    Set(dialog, "3/2", dialog.Exponential_Radio, "3/1");
    dialog.Horogram_Button->clicked();
    ASSERT_EQ(horogram.size(), 2u);
    EXPECT_EQ(horogram[0], (Window_Registry::Arguments{" 0.0000000000000000", " 1.0000000000000000", " 0"}));
    EXPECT_EQ(horogram[1], (Window_Registry::Arguments{" 0.5849625007211562", " 1.5849625007211561", " 0"}));
    EXPECT_TRUE(boxes.empty());

    Set(dialog, "0", dialog.Exponential_Radio, "");
    dialog.Horogram_Button->clicked();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_EQ(boxes[0].message, "0: illegal factor");
    EXPECT_EQ(boxes[0].buttons, Message_Box::OK | Message_Box::Help);
    EXPECT_EQ(horogram.size(), 2u);

    // The base is the logarithm's: sensitive for Cents and Exponential value only.
    for (auto [radio, sensitive] : {std::pair{dialog.Cents_Radio, true}, {dialog.Linear_Radio, false}, {dialog.Exponential_Radio, true},
                                    {dialog.Linear_Cents_Radio, false}}) {
        radio->set_active(true);
        EXPECT_EQ(dialog.Base_Combo->get_sensitive(), sensitive);
        EXPECT_EQ(dialog.Base_Label->get_sensitive(), sensitive);
    }
    dialog.Factor_Entry->set_text("1.5");
    dialog.Clear_Button->clicked();
    EXPECT_EQ(Text(*dialog.Factor_Entry), "");
    EXPECT_TRUE(lines.empty());
}

TEST_F(Conv_Dialog_Window, OtherWindowsOpenItWithTheirArguments) {
    Window_Registry::Show("Conv_Dialog_Pkg", {"700.0", "C_ents", "2/1", "true"});
    Gui_Test::Pump();
    ASSERT_NE(Conv_Dialog(), nullptr);
    Conv_Dialog_Record& dialog = *Conv_Dialog();
    EXPECT_TRUE(dialog.Cents_Radio->get_active());
    EXPECT_EQ(lines, std::vector<std::string>{"convergents/cents 700.0 2/1"});
    EXPECT_EQ(Text(*dialog.Ratio_Entry), "7/12");

    // Empty arguments leave the window as it is; no "true", no line.
    Forget();
    Window_Registry::Show("Conv_Dialog_Pkg", {"", "", "3/1"});
    EXPECT_EQ(Conv_Dialog(), &dialog);
    EXPECT_EQ(Text(*dialog.Factor_Entry), "700.0");
    EXPECT_TRUE(dialog.Cents_Radio->get_active());
    EXPECT_EQ(Text(*dialog.Base_Entry), "3/1");
    Window_Registry::Show("Conv_Dialog_Pkg", {"3/2", "Exponen_tial value (pitch)"});
    EXPECT_TRUE(dialog.Exponential_Radio->get_active());
    Window_Registry::Show("Conv_Dialog_Pkg", {"702.0", "Li_near value as cents"});
    EXPECT_TRUE(dialog.Linear_Cents_Radio->get_active());
    EXPECT_TRUE(lines.empty());

    // Closing keeps the history and the navigation state; the widgets start afresh.
    dialog.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Conv_Dialog(), nullptr);
    Conv_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Linear_Radio->get_active());
    EXPECT_EQ(Text(*again.Factor_Entry), "");
    EXPECT_TRUE(Hist_Combo_Pkg::Contains(Conv_Dialog_Pkg::Factor_History, "700.0"));
}

}  // namespace

// The window met as its user meets it, through the X server: the factor and base typed, the kind
// clicked, "C_alculate" and the navigator's buttons clicked, a ratio typed with Enter; the walk
// checked against the continued fraction of log2 3/2 worked here, the tree's neighbours against
// the mediant rule.
TEST_F(Conv_Dialog_Window, TypedFactorsAndClickedButtonsWalkTheConvergentsAndTheTree) {
    Conv_Dialog_Record& dialog = Open_From_Menu("Tools", "C_onvergents...", Conv_Dialog);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    ASSERT_TRUE(X_Input::Focus(dialog));
    X_Input::Click(*dialog.Exponential_Radio);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Exponential_Radio->get_active() && dialog.Base_Entry->is_sensitive(); }, 3000));
    ASSERT_TRUE(Fill(*dialog.Factor_Entry, "3/2"));
    ASSERT_TRUE(Fill(*dialog.Base_Entry, "2/1"));
    Forget();
    X_Input::Click(*dialog.Calculate_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    EXPECT_EQ(lines.front(), "convergents/logarithmic 3/2 2/1");
    // The continued fraction of log2 3/2: [0; 1, 1, 2, 2, 3, 1, 5, 2, 23, ...]; its fractional
    // part is at least 1/2, so the walk leaves out the integer part 0.
    std::vector<std::string> expected;
    {
        double y = std::log2(1.5);
        long long p0 = 0, p1 = 1, q0 = 1, q1 = 0;
        for (int k = 0; k < 10; ++k) {
            const long long a = static_cast<long long>(std::floor(y));
            const long long p = a * p1 + p0, q = a * q1 + q0;
            p0 = p1, p1 = p, q0 = q1, q1 = q;
            if (k > 0) expected.push_back(q == 1 ? std::to_string(p) : std::to_string(p) + "/" + std::to_string(q));
            y = 1 / (y - static_cast<double>(a));
        }
    }
    const std::string position = Text(*dialog.Position_Label);
    ASSERT_EQ(position.rfind("nr.: ", 0), 0u) << position;
    const int count = std::stoi(position.substr(5));
    ASSERT_GE(count, static_cast<int>(expected.size()));
    EXPECT_FALSE(dialog.Next_Button->is_sensitive());
    // Back to the first convergent, one click at a time.
    std::vector<std::string> walked{Text(*dialog.Ratio_Entry)};
    for (int k = count - 1; k >= 1; --k) {
        X_Input::Click(*dialog.Previous_Button);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return Text(*dialog.Position_Label) == "nr.: " + std::to_string(k); }, 3000))
            << Text(*dialog.Position_Label);
        walked.insert(walked.begin(), Text(*dialog.Ratio_Entry));
    }
    EXPECT_EQ(std::vector<std::string>(walked.begin(), walked.begin() + expected.size()), expected);
    EXPECT_FALSE(dialog.Previous_Button->is_sensitive());
    X_Input::Click(*dialog.Next_Button);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Text(*dialog.Ratio_Entry) == "1/2"; }, 3000)) << Text(*dialog.Ratio_Entry);

    // 6/4 typed with Enter is written in lowest terms; 3/2 = [1; 2] is the mediant of 1 and 2,
    // its children [1; 3] = 4/3 and [1; 1, 2] = 5/3.
    ASSERT_TRUE(Fill(*dialog.Ratio_Entry, "6/4"));
    X_Input::Tap(GDK_KEY_Return);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Text(*dialog.Ratio_Entry) == "3/2"; }, 3000)) << Text(*dialog.Ratio_Entry);
    const auto neighbours = [&] {
        return Text(*dialog.Left_Parent_Label) + "," + Text(*dialog.Right_Parent_Label) + "," + Text(*dialog.Left_Child_Label) +
               "," + Text(*dialog.Right_Child_Label);
    };
    EXPECT_EQ(neighbours(), " 1, 2, 4/3, 5/3");
    X_Input::Click(*dialog.Right_Child_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Text(*dialog.Ratio_Entry) == "5/3"; }, 3000)) << Text(*dialog.Ratio_Entry);
    // 5/3 = [1; 1, 2]: the mediant of 2 = [1; 1] and 3/2 = [1; 1, 1].
    EXPECT_EQ(neighbours(), " 2, 3/2, 7/4, 8/5");
    X_Input::Click(*dialog.Left_Parent_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Text(*dialog.Ratio_Entry) == "2"; }, 3000)) << Text(*dialog.Ratio_Entry);
    EXPECT_FALSE(dialog.Right_Parent_Button->is_sensitive());
    X_Input::Click(*dialog.Undo_Ratio_Button);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Text(*dialog.Ratio_Entry) == "5/3"; }, 3000)) << Text(*dialog.Ratio_Entry);
    X_Input::Rest_Pointer();
}
