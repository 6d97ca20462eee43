// The "Insert Rational Approximations" dialog: the lines of OK and Apply (the scale shown only
// after Apply), nothing for an empty pitch, the maximum-difference line in red while it is 0 and
// its link to the options window, the nearest ratio handed to the Ratio Vector Calculator, the
// refused pitch and limits, a search that the window's Stop button ends (nothing handed), and the
// window as the X server shows it.
#include "dialogs/approximate/insert_approx_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/max_diff_box.hpp"
#include "dialogs/tools/vector_dialog.hpp"

namespace {

using Approx_Ins_Dialog_Pkg::Approx_Ins_Dialog;
using Approx_Ins_Dialog_Pkg::Approx_Ins_Dialog_Record;
using Arguments_List = std::vector<Window_Registry::Arguments>;

class Insert_Approx_Dialog_Window : public Dialog_Session {
protected:
    Approx_Ins_Dialog_Record& Open() {
        return Open_From_Menu("Approximate", "Pitch by rational _values...", Approx_Ins_Dialog);
    }
    static void Press(Gtk::Widget& widget, guint button) {
        GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
        event->button.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
        event->button.button = button;
        gtk_widget_event(widget.gobj(), event);
        gdk_event_free(event);
        Gui_Test::Pump();
    }
    // "_Best to Ratio Vector" with the texts.
    void Best(Approx_Ins_Dialog_Record& dialog, const char* pitch, const char* limit) {
        dialog.Pitch_Entry->set_text(pitch);
        dialog.Limit_Entry->set_text(limit);
        dialog.Best_Button->clicked();
        Gui_Test::Pump();
    }
};

TEST_F(Insert_Approx_Dialog_Window, OkAndApplySendTheInsertion) {
    Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    Type("set maxdiff 20.0");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    Approx_Ins_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Insert Rational Approximations");
    EXPECT_EQ(dialog.Help_Subject(), "APPROXIMATE/INSERT");
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_EQ(dialog.Ok_Button->get_tooltip_text(), "Insert the rational approximations in the current scale");
    EXPECT_EQ(dialog.Apply_Button->get_tooltip_text(), "Apply and show the current scale afterwards");
    EXPECT_EQ(dialog.Pitch_Entry->get_text(), "");
    EXPECT_TRUE(dialog.Pitch_Entry->has_focus());
    EXPECT_EQ(dialog.Limit_Entry->get_text(), "29") << "the highest prime of the table at start-up";

    dialog.Pitch_Entry->set_text("7/4");
    dialog.Limit_Entry->set_text("7");
    Forget();
    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (std::vector<std::string>{"approximate/insert 7/4 7", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();

    // A refused line is not followed by the listing.
    dialog.Pitch_Entry->set_text("abc");
    Forget();
    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"approximate/insert abc 7"});

    dialog.Pitch_Entry->set_text("");
    Forget();
    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(lines.empty());

    dialog.Pitch_Entry->set_text("7/4");
    dialog.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"approximate/insert 7/4 7"});
    EXPECT_EQ(Approx_Ins_Dialog(), nullptr);

    // OK with an empty pitch closes the window all the same.
    Approx_Ins_Dialog_Record& again = Open();
    EXPECT_EQ(again.Pitch_Entry->get_text(), "") << "nothing is kept";
    Forget();
    again.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Approx_Ins_Dialog(), nullptr);
}

TEST_F(Insert_Approx_Dialog_Window, TheStatusLineIsRedWhileThereIsNoMaximumDifference) {
    Approx_Ins_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.Max_Diff_Label->get_text(), "Maximum difference:  0.0000 cents");
    EXPECT_TRUE(Dialog_Base::Shows_Error(*dialog.Max_Diff_Label));
    Type("set maxdiff 10.0");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    Type("set notation E12");  // a change of the notation group refreshes the line
    EXPECT_EQ(dialog.Max_Diff_Label->get_text(), "Maximum difference:  10.0000 cents");
    EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Max_Diff_Label));

    Gtk::Widget& box = *dialog.Max_Diff_Label->get_parent();
    EXPECT_EQ(box.get_tooltip_text(), "Approximations in range of pitch plus and minus this value will be inserted");
    Arguments_List& options = Fake_Window("Option_Dialog_Pkg");
    Press(box, 3);
    EXPECT_TRUE(options.empty());
    Press(box, 1);
    dialog.Change_Settings_Button->clicked();
    EXPECT_EQ(options, (Arguments_List{{"23"}, {"23"}}));

    // "Clea_r Scale" empties the current scale.
    Forget();
    dialog.Clear_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"clear"});
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "insert_approx_dialog.png").string()));
}

TEST_F(Insert_Approx_Dialog_Window, BestToRatioVectorHandsTheNearestRatio) {
    Approx_Ins_Dialog_Record& dialog = Open();
    Best(dialog, "7/4", "11");
    ASSERT_NE(Vector_Dialog_Pkg::Instance(), nullptr) << "the Ratio Vector Calculator opens";
    EXPECT_EQ(Vector_Dialog_Pkg::Instance()->Pitch_Value_Entry->get_text(), " 7/4");

    Arguments_List& opened = Fake_Window("Vector_Dialog_Pkg");
    Arguments_List& handed = Fake_Window("Vector_Dialog_Pkg.Set_Pitch");
    struct Case {
        const char* pitch;
        const char* limit;
        const char* ratio;
    };
    // A maximum difference of 0 accepts each stage's best.
    for (const Case c : {Case{"7/4", "11", "7/4"}, {"3/2", "3", "3/2"}, {"11/8", "8", "11/8"}, {"1200.0", "2", "2/1"},
                         {"5/4", " 5", "5/4"}}) {
        SCOPED_TRACE(std::string(c.pitch) + " limit " + c.limit);
        opened.clear();
        handed.clear();
        Best(dialog, c.pitch, c.limit);
        EXPECT_EQ(opened, Arguments_List{{}});
        EXPECT_EQ(handed, (Arguments_List{{c.ratio, "true"}}));
    }
    EXPECT_TRUE(lines.empty()) << "the search submits nothing";

    // A maximum difference that no stage's best meets: the calculator opens with nothing handed.
    Type("set maxdiff 0.0001");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    opened.clear();
    handed.clear();
    Best(dialog, "1.0", "3");
    EXPECT_EQ(opened, Arguments_List{{}});
    EXPECT_TRUE(handed.empty());
}

TEST_F(Insert_Approx_Dialog_Window, BadTextsSearchNothing) {
    Approx_Ins_Dialog_Record& dialog = Open();
    Arguments_List& opened = Fake_Window("Vector_Dialog_Pkg");
    for (const char* limit : {"1", "0", "-3", "abc", ""}) {
        SCOPED_TRACE(limit);
        boxes.clear();
        dialog.Limit_Entry->grab_focus();
        Best(dialog, "7/4", limit);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].message, "Illegal prime limit: a whole number of at least 2 is needed");
        EXPECT_TRUE(dialog.Pitch_Entry->has_focus());
    }
    boxes.clear();
    Best(dialog, "abc", "7");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "abc: illegal pitch value");
    EXPECT_TRUE(opened.empty());
}

TEST_F(Insert_Approx_Dialog_Window, TheStopButtonEndsTheSearchAndHandsNothing) {
    Approx_Ins_Dialog_Record& dialog = Open();
    Arguments_List& opened = Fake_Window("Vector_Dialog_Pkg");
    Arguments_List& handed = Fake_Window("Vector_Dialog_Pkg.Set_Pitch");
    // The 29-limit with the widest exponents would run for hours.
    Glib::signal_timeout().connect_once([&dialog] { dialog.Window_Stop_Button->clicked(); }, 100);
    const gint64 start = g_get_monotonic_time();
    Best(dialog, "3.14159", "29");
    EXPECT_LT(g_get_monotonic_time() - start, 20 * G_USEC_PER_SEC);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(Control_C::Enable_Count(), 0);
    // The next search runs to its end.
    Best(dialog, "3/2", "3");
    EXPECT_EQ(handed, (Arguments_List{{"3/2", "true"}}));
}

}  // namespace
