// The "Pitch Calculator" window: one window from the menu and the toolbar with its history's
// defaults once; the lines of Calculate and of each tool button, the window's own check that
// reports a faulty expression in red and sends nothing; the history; "_Set As Attribute" with
// and without its question; the output format; the operator palette, Enclose and Clear; the
// stored height; the choice of linear values kept for the run; the Ratio Vector Calculator and
// the services other windows reach by name.
#include <gtkmm/toolbutton.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/calc_dialog.hpp"
#include "dialogs/tools/vector_dialog.hpp"
#include "model/scale_math.hpp"

namespace {

using Calc_Dialog_Pkg::Calc_Dialog;
using Calc_Dialog_Pkg::Calc_Dialog_Record;

// Fixture for the calculator's tests. The expression history, the choice of linear values and the
// output format live outside the window and outlast it, so each test has to start from known
// values instead of what the test before it left behind.
class Calc_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        // The base session comes first because Type below needs it running. The history is emptied
        // here so that the first opening of a test is what fills in the defaults. Forget comes
        // last and drops the line that Type recorded, so a test can compare the recorded lines
        // with an exact list.
        Dialog_Session::SetUp();
        Calc_Dialog_Pkg::Expression_History.clear();
        Calc_Dialog_Pkg::Linear_Dot_Numbers = false;
        Scale_Desktop::Calc_Output = Scale_Desktop::Calc_Output_Kind::Long;
        Type("equaltemp 12");
        Forget();
    }
    void TearDown() override {
        // The format goes back to Long before the session ends, since two tests change it, one
        // directly and one through the window.
        Scale_Desktop::Calc_Output = Scale_Desktop::Calc_Output_Kind::Long;
        Dialog_Session::TearDown();
    }
    Calc_Dialog_Record& Open() { return Open_From_Menu("Tools", "_Calculate pitch...", Calc_Dialog); }
    // Emits the signal itself, so no pointer, focus or visible button is needed. It also runs the
    // handlers of a grey button, so sensitivity has to be checked separately.
    static void Click(Gtk::ToolButton& button) { g_signal_emit_by_name(button.gobj(), "clicked"); }
    // A press of the mouse button on the widget's own window.
    static void Press(Gtk::Widget& widget, guint button) {
        // The widget must be realized before this call, because its window is null until then.
        // gdk_event_free releases the event's window, so the event has to own a reference of its
        // own; without g_object_ref the widget would lose one at each press.
        GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
        event->button.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
        event->button.button = button;
        gtk_widget_event(widget.gobj(), event);
        gdk_event_free(event);
    }
    static std::string Value(Calc_Dialog_Record& dialog) { return dialog.Result_Value_Label->get_text().raw(); }
    static std::string Size(Calc_Dialog_Record& dialog) { return dialog.Result_Size_Label->get_text().raw(); }
    static bool Red(Calc_Dialog_Record& dialog) { return Dialog_Base::Shows_Error(*dialog.Result_Value_Label); }
    // Formats pitch memory 0 with three decimals as the result frame does, so the two texts can be
    // compared directly: 700 cents reads as " 700.000 cents" in both.
    static std::string Memory_0() { return Dialog_Base::Pitch_Text(Scale_Desktop::Pitch_Memory(0), true, 3); }
};

TEST_F(Calc_Dialog_Window, TheMenuAndTheToolbarOpenOneWindowWithItsDefaultsOnce) {
    Calc_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Pitch Calculator");
    EXPECT_EQ(dialog.Help_Subject(), "CALCULATE");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"C_alculate", "_Close", "_Help"}));
    EXPECT_TRUE(dialog.Calculate_Button->has_default());
    EXPECT_EQ(dialog.Button_Box->get_layout(), Gtk::BUTTONBOX_SPREAD);
    EXPECT_TRUE(dialog.Cents_Radio->get_active());
    EXPECT_EQ(dialog.Output_Format_Combo->get_active_text(), "Long");
    EXPECT_EQ(dialog.Expression_Entry->get_text(), "");
    // Nothing typed: the buttons that need an expression are grey, the others are not.
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(dialog.Attributes_Button), static_cast<Gtk::Widget*>(dialog.Copy_Button),
                                static_cast<Gtk::Widget*>(dialog.Set_Attribute_Button)})
        EXPECT_FALSE(widget->get_sensitive());
    for (Gtk::ToolButton* button : {dialog.Memories_Button, dialog.Constants_Button, dialog.Add_Button, dialog.Vector_Button})
        EXPECT_TRUE(button->get_sensitive()) << button->get_label();
    // With nothing evaluated yet the result frame shows pitch memory 0, its value above and its
    // size in cents with six decimals below.
    EXPECT_EQ(Value(dialog), Memory_0());
    EXPECT_EQ(Size(dialog), "= " + Scale_Math::Cents_Image(Pitches::Log2_Of(Scale_Desktop::Pitch_Memory(0)), 6, true));
    EXPECT_FALSE(Red(dialog));
    EXPECT_EQ(Combo_Texts(*dialog.Expression_Combo), (std::vector<std::string>{"$1", "$0", ""}));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "calc_dialog.png").string()));

    dialog.Expression_Entry->set_text("5/4");
    EXPECT_TRUE(dialog.Attributes_Button->get_sensitive());
    dialog.Expression_Entry->set_text(" \t ");
    EXPECT_FALSE(dialog.Copy_Button->get_sensitive()) << "blanks are no expression";
    dialog.Expression_Entry->set_text("5/4");
    // The toolbar button is clicked while the window is open. The same address and the untouched
    // 5/4 show that the existing window was reused, and the unchanged list shows that the defaults
    // were not added again.
    Click(*Window().Tool_Calculator);
    Gui_Test::Pump();
    EXPECT_EQ(Calc_Dialog(), &dialog) << "presented, not built again";
    EXPECT_EQ(dialog.Expression_Entry->get_text(), "5/4");
    EXPECT_EQ(Combo_Texts(*dialog.Expression_Combo), (std::vector<std::string>{"$1", "$0", ""}));
    // Closing destroys the record, so dialog must not be used from here on. The history survives
    // the window, and this second building would list $1 and $0 twice if it added its defaults
    // without looking.
    dialog.Close_Button->clicked();
    Gui_Test::Pump();
    ASSERT_EQ(Calc_Dialog(), nullptr);
    Click(*Window().Tool_Calculator);
    Gui_Test::Pump();
    ASSERT_NE(Calc_Dialog(), nullptr) << Status();
    EXPECT_EQ(Combo_Texts(*Calc_Dialog()->Expression_Combo), (std::vector<std::string>{"$1", "$0", ""})) << "each default once";
    // Opening, typing, presenting and closing are all silent: only an action may send a command.
    EXPECT_TRUE(lines.empty());
}

// Runs a table of actions in one window. The rows share pitch memory 0 and depend on their order:
// $0-5/4 gives 1/1 only because the row before it stored 5/4, and the rows with an empty
// expression then still show that 1/1.
TEST_F(Calc_Dialog_Window, EachActionSendsItsLinesOnlyAfterTheWindowsOwnCheck) {
    Calc_Dialog_Record& dialog = Open();
    struct Case {
        const char* expression;
        bool linear;
        std::function<void()> act;
        std::vector<std::string> lines;
        const char* value;  // the result frame's value; an error in red when error is set
        // Null leaves the size unchecked; an empty text demands an empty label, which is what an
        // error shows.
        const char* size;
        bool error;
    };
    const auto calculate = [&dialog] { dialog.Calculate_Button->clicked(); };
    // The entry's icon is pressed by emitting its signal with a made-up event for button 1. The
    // event carries no window, so freeing it releases nothing that belongs to the entry.
    const auto icon = [&dialog] {
        GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
        event->button.button = 1;
        g_signal_emit_by_name(dialog.Expression_Entry->gobj(), "icon-press", GTK_ENTRY_ICON_SECONDARY, event);
        gdk_event_free(event);
    };
    // Returns a closure that holds the button pointer by value, since the parameter is gone by the
    // time the row is run.
    const auto tool = [](Gtk::ToolButton* button) { return [button] { Click(*button); }; };
    // Operators work on sizes in cents: 4/3+3/2 adds two intervals and gives 2/1, 1200 cents. With
    // linear values 1.5 is read as 3/2, and 1.5*2 doubles its size, 2 x 701.955 = 1403.910 cents,
    // which is 9/4. The linear choice adds /factor to the command, and the tool buttons add
    // /nooutput and then use the result as $0.
    const Case cases[] = {
        {"4/3+3/2", false, calculate, {"calculate 4/3+3/2"}, "2/1", "=  1200.000000 cents", false},
        {"3/2", true, tool(dialog.Add_Button), {"calculate/factor/nooutput 3/2", "insert/nearest $0"}, "3/2", "=  701.955001 cents", false},
        {"1.5*2", true, icon, {"calculate/factor 1.5*2"}, "9/4", "=  1403.910002 cents", false},
        {"700.0", false, calculate, {"calculate 700.0"}, " 700.000 cents", "=  700.000000 cents", false},
        {"5/4", false, tool(dialog.Attributes_Button), {"calculate/nooutput 5/4", "show/attribute pitch $0"}, "5/4", nullptr, false},
        {"$0-5/4", false, tool(dialog.Copy_Button), {"calculate/nooutput $0-5/4", "copy/pitch $0 1"}, "1/1", nullptr, false},
        {"", false, tool(dialog.Memories_Button), {"catalog/pitch"}, "1/1", nullptr, false},
        {"", false, tool(dialog.Constants_Button), {"help $"}, "1/1", nullptr, false},
        {"", false, calculate, {}, "1/1", nullptr, false},
        {"3/2 +", false, calculate, {}, "Syntax error in expression", "", true},
        {"3/2 +", false, tool(dialog.Attributes_Button), {}, "Syntax error in expression", "", true},
        {"3/2 +", false, tool(dialog.Add_Button), {}, "Syntax error in expression", "", true},
        {"$99", false, calculate, {}, "Illegal pitch value", "", true},
        {"3/2 round 1/1", false, tool(dialog.Copy_Button), {}, "Invalid argument for operation", "", true},
        {"lin -2.0", false, calculate, {}, "Expression overflow", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.expression + "'" + (c.linear ? " linear" : ""));
        (c.linear ? dialog.Linear_Radio : dialog.Cents_Radio)->set_active(true);
        dialog.Expression_Entry->set_text(c.expression);
        // Both copies are taken before the action, as an error must leave pitch memory 0 and the
        // history exactly as they were.
        const std::string memory_before = Memory_0();
        const Hist_Combo_Pkg::History history_before = Calc_Dialog_Pkg::Expression_History;
        // Dropping the earlier lines here makes an empty list mean that this action sent nothing.
        Forget();
        c.act();
        Gui_Test::Pump();
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(Value(dialog), c.value);
        if (c.size != nullptr) {
            EXPECT_EQ(Size(dialog), c.size);
        }
        EXPECT_EQ(Red(dialog), c.error);
        if (c.error) {
            EXPECT_EQ(Memory_0(), memory_before) << "pitch memory 0 kept";
            EXPECT_EQ(Calc_Dialog_Pkg::Expression_History, history_before) << "nothing remembered";
        }
    }
    EXPECT_EQ(dialog.Expression_Entry->get_text(), "lin -2.0") << "a faulty expression stays for mending";
}

TEST_F(Calc_Dialog_Window, TheHistoryTakesEachEvaluatedExpressionOnceNewestFirst) {
    Calc_Dialog_Record& dialog = Open();
    // Two of the five expressions are faulty and one is a repeat, so only two entries join the
    // three defaults.
    for (const char* expression : {"4/3+3/2", "3/2 +", "5/4", "4/3+3/2", "$99"}) {
        dialog.Expression_Entry->set_text(expression);
        dialog.Calculate_Button->clicked();
        Gui_Test::Pump();
    }
    // The repeated 4/3+3/2 keeps its old place behind 5/4: a known expression is neither added
    // again nor moved to the front. 3/2 + and $99 fail the check and leave no trace.
    EXPECT_EQ(Calc_Dialog_Pkg::Expression_History, (Hist_Combo_Pkg::History{"5/4", "4/3+3/2", "$1", "$0", ""}));
    EXPECT_EQ(Combo_Texts(*dialog.Expression_Combo), Calc_Dialog_Pkg::Expression_History);
    dialog.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Combo_Texts(*Open().Expression_Combo), (Hist_Combo_Pkg::History{"5/4", "4/3+3/2", "$1", "$0", ""})) << "kept for the run";
}

TEST_F(Calc_Dialog_Window, SetAsAttributeAsksOnlyWhenTheExpressionHoldsNoPitchOperand) {
    Calc_Dialog_Record& dialog = Open();
    struct Case {
        const char* expression;
        std::vector<Message_Box::Button> answers;
        // Counts all message boxes of the row, so the error box of the faulty expression counts as
        // one although it asks nothing.
        size_t questions;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"3/2", {Message_Box::OK}, 1, {"set attribute expression 3/2"}},
        {"3/2", {Message_Box::Cancel}, 1, {}},
        {"$1*3/2", {}, 0, {"set attribute expression $1*3/2"}},
        {"1.5*$1", {}, 0, {"set attribute expression 1.5*$1"}},
        {"3/2 +", {}, 1, {}},  // the check's own error box, and nothing more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        // None of the expected lines carries /factor, not even for 1.5*$1: the linear choice does
        // not alter this command.
        dialog.Linear_Radio->set_active(true);  // the check reads dots as cents whatever the choice
        dialog.Expression_Entry->set_text(c.expression);
        // The replies must be in place before the click, because the question is put and answered
        // while the click is handled.
        answers.assign(c.answers.begin(), c.answers.end());
        boxes.clear();
        Forget();
        dialog.Set_Attribute_Button->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(lines, c.lines);
        // This has to stop the test on a mismatch, as boxes.front() below is undefined on an empty
        // list.
        ASSERT_EQ(boxes.size(), c.questions);
        // Only rows with a prepared reply met the question, so its text, buttons and default are
        // checked for those alone. Cancel as the default means that a bare Enter sets nothing.
        if (!c.answers.empty()) {
            const Message_Box::Request& question = boxes.front();
            EXPECT_EQ(question.kind, Message_Box::Kind::Confirmation);
            EXPECT_EQ(question.message,
                      "Expression does not contain $1 so the result is independent of scale pitches. Set anyway?");
            EXPECT_EQ(question.buttons, Message_Box::OK | Message_Box::Cancel);
            EXPECT_EQ(question.default_button, Message_Box::Cancel);
            EXPECT_EQ(question.parent, &dialog);
        }
    }
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
}

TEST_F(Calc_Dialog_Window, TheOutputFormatShowsTheSettingOfItsBuildingAndSendsPaddedNames) {
    // Set before opening, because the window takes the format over once, when it is built.
    Scale_Desktop::Calc_Output = Scale_Desktop::Calc_Output_Kind::Short;
    Calc_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.Output_Format_Combo->get_active_row_number(), 1);
    EXPECT_TRUE(lines.empty()) << "building sends nothing";
    // Names are padded with blanks to five characters, the length of Short and Names. Each row
    // differs from the one active before it (1, 3, 0, 2, 4), which matters because a combo box
    // emits no change when its active row is chosen again.
    const std::pair<int, const char*> choices[] = {
        {3, "set calc_output All  "}, {0, "set calc_output None "}, {2, "set calc_output Long "}, {4, "set calc_output Names"}};
    for (const auto& [row, line] : choices) {
        Forget();
        dialog.Output_Format_Combo->set_active(row);
        Gui_Test::Pump();
        EXPECT_EQ(lines, std::vector<std::string>{line});
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        // Row numbers and the values of Calc_Output_Kind have to stay in the same order, since the
        // setting is compared with the row by its number.
        EXPECT_EQ(static_cast<int>(Scale_Desktop::Calc_Output), row);
    }
    Type("set calc_output short");
    EXPECT_EQ(dialog.Output_Format_Combo->get_active_row_number(), 4) << "the window follows no command";
}

TEST_F(Calc_Dialog_Window, TheOperatorsEncloseAndClearEditTheExpression) {
    Calc_Dialog_Record& dialog = Open();
    Gtk::Entry& entry = *dialog.Expression_Entry;
    ASSERT_EQ(Calc_Dialog_Pkg::Operators.size(), 21u);
    for (Gtk::EventBox* cell : dialog.Operator_Cells) EXPECT_EQ(cell->get_name(), "calc");
    EXPECT_EQ(dialog.Operator_Cells[5]->get_tooltip_text(), "5|2 = 5/4");
    // The cells must be realized before Press can take their windows.
    Gui_Test::Settle(dialog);

    entry.set_text("4/3");
    entry.set_position(0);
    // Index 16 is the minus. Pressed at position 0 it inserts a sign and one blank, so the cursor
    // lands at 2, ready for the operand.
    Press(*dialog.Operator_Cells[16], 3);
    EXPECT_EQ(entry.get_text(), "4/3") << "a right press inserts nothing";
    Press(*dialog.Operator_Cells[16], 1);
    EXPECT_EQ(entry.get_text(), "- 4/3");
    EXPECT_EQ(entry.get_position(), 2);
    // Position -1 is the end of the text. The three presses then append " + ", " | " and "num " in
    // turn, which explains the two blanks between + and |: operators between operands bring a
    // blank on both sides, num only one behind it.
    entry.set_position(-1);
    Press(*dialog.Operator_Cells[0], 1);
    Press(*dialog.Operator_Cells[5], 1);
    Press(*dialog.Operator_Cells[19], 1);
    EXPECT_EQ(entry.get_text(), "- 4/3 +  | num ");

    entry.set_text("3/2+5/4");
    // The cursor stands inside the first number to show that Enclose wraps the whole text and not
    // just the part at the cursor. It ends behind the closing bracket: 7 characters and 2 brackets
    // give position 9.
    entry.set_position(1);
    dialog.Enclose_Button->clicked();
    EXPECT_EQ(entry.get_text(), "(3/2+5/4)");
    EXPECT_EQ(entry.get_position(), 9);

    // The error is produced first, so that Clear has something red to take away.
    entry.set_text("3/2 +");
    dialog.Calculate_Button->clicked();
    ASSERT_TRUE(Red(dialog));
    dialog.Clear_Button->clicked();
    EXPECT_EQ(entry.get_text(), "");
    EXPECT_FALSE(Red(dialog)) << "Clear shows pitch memory 0 again";
    EXPECT_EQ(Value(dialog), Memory_0());
    EXPECT_TRUE(lines.empty());
}

TEST_F(Calc_Dialog_Window, TheHeightIsStoredAsTheWindowGoesAndRequestedAgain) {
    Calc_Dialog_Record& first = Open();
    int width = 0, height = 0;
    // Asks for the requested size and not the allocated one, so the result does not depend on what
    // the screen grants.
    first.get_default_size(width, height);
    EXPECT_EQ(height, 650) << "the default";
    EXPECT_EQ(width, -1) << "the natural width";
    Gui_Test::Settle(first);
    first.resize(first.get_allocated_width(), 800);
    // A resize is only a request and takes effect some time later. The loop polls for about a
    // second at 5 ms a turn, and the assertion behind it stops the test if the height was never
    // granted.
    for (int i = 0; i < 200 && first.get_allocated_height() != 800; ++i) {
        g_usleep(5000);
        Gui_Test::Settle(first);
    }
    ASSERT_EQ(first.get_allocated_height(), 800);
    // The title bar's close box stores it as the Close button does.
    GdkEvent* event = gdk_event_new(GDK_DELETE);
    // The event needs its own reference to the window, as freeing it releases one.
    event->any.window = GDK_WINDOW(g_object_ref(first.get_window()->gobj()));
    gtk_main_do_event(event);
    gdk_event_free(event);
    Gui_Test::Pump();
    ASSERT_EQ(Calc_Dialog(), nullptr);
    // The fallback of 0 cannot be mistaken for a stored height, so this fails if nothing was
    // written. The window behind first is gone by now.
    EXPECT_EQ(Orvel_Ini::Get_Integer("Calc_Dialog_Size", 0), 800);

    Calc_Dialog_Record& second = Open();
    second.get_default_size(width, height);
    EXPECT_EQ(height, 800);
    // Read before closing, since the record does not outlive it. The stored value is compared with
    // the height actually shown, which may differ from the 800 requested.
    const int shown = second.get_allocated_height();
    second.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Orvel_Ini::Get_Integer("Calc_Dialog_Size", 0), shown);
}

TEST_F(Calc_Dialog_Window, LinearValuesStayChosenForTheRun) {
    Calc_Dialog_Record& first = Open();
    // The radio button alone changes only the window; the evaluation copies its state to the
    // variable that the next window starts from. A window closed without an evaluation would
    // therefore leave the choice as it was.
    first.Linear_Radio->set_active(true);
    EXPECT_FALSE(Calc_Dialog_Pkg::Linear_Dot_Numbers) << "kept at an evaluation only";
    first.Expression_Entry->set_text("1.5");
    first.Calculate_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"calculate/factor 1.5"});
    EXPECT_EQ(Value(first), "3/2");
    first.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(Open().Linear_Radio->get_active());
}

TEST_F(Calc_Dialog_Window, VectorHandsPitchMemory0ToTheRatioVectorCalculator) {
    Calc_Dialog_Record& dialog = Open();
    // The first click goes to the real calculator, to prove that the pitch arrives in its entry.
    // That must happen before the fakes below are installed.
    dialog.Expression_Entry->set_text("5/4");
    Click(*dialog.Vector_Button);
    Gui_Test::Pump();
    ASSERT_NE(Vector_Dialog_Pkg::Instance(), nullptr) << "the Ratio Vector Calculator opens";
    EXPECT_EQ(Vector_Dialog_Pkg::Instance()->Pitch_Value_Entry->get_text(), " 5/4");
    EXPECT_EQ(lines, std::vector<std::string>{"calculate/nooutput 5/4"});

    // From here on the two registry names are faked, and each list records the arguments of the
    // calls it receives.
    std::vector<Window_Registry::Arguments>& opened = Fake_Window("Vector_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& handed = Fake_Window("Vector_Dialog_Pkg.Set_Pitch");
    // The rows build on each other: 4/3+3/2 leaves 2/1 in pitch memory 0, and the faulty and the
    // empty expression then hand over that same 2/1. The window opens even when the check fails. A
    // pitch in cents is passed with ten decimals, so little precision is lost.
    const std::pair<const char*, const char*> cases[] = {{"4/3+3/2", "2/1"}, {"3/2 +", "2/1"}, {"", "2/1"}, {"700.0", "700.0000000000"}};
    for (const auto& [expression, pitch] : cases) {
        SCOPED_TRACE(expression);
        opened.clear();
        handed.clear();
        dialog.Expression_Entry->set_text(expression);
        Click(*dialog.Vector_Button);
        Gui_Test::Pump();
        // One opening without arguments and one hand-over per click.
        EXPECT_EQ(opened, std::vector<Window_Registry::Arguments>{{}});
        EXPECT_EQ(handed, (std::vector<Window_Registry::Arguments>{{pitch, "true"}}));
    }
}

TEST_F(Calc_Dialog_Window, OtherWindowsReachTheEntryByName) {
    // Stands for a window that asks for the expression; it records what it is handed.
    std::vector<Window_Registry::Arguments>& read = Fake_Window("Reader.Take");
    Window_Registry::Show("Calc_Dialog_Pkg.Insert_Expression", {"5/4"});
    Gui_Test::Pump();
    ASSERT_NE(Calc_Dialog(), nullptr) << "opened for the caller";
    Calc_Dialog_Record& dialog = *Calc_Dialog();
    Gtk::Entry& entry = *dialog.Expression_Entry;
    EXPECT_EQ(entry.get_text(), "5/4");
    Press(*dialog.Operator_Cells[0], 1);
    // Inserts at the cursor, which the plus left behind its trailing blank: "5/4" and " + " and
    // "3/2" make 9 characters. The results are read straight after each call, so these services
    // have to finish before Show returns.
    Window_Registry::Show("Calc_Dialog_Pkg.Insert_Expression", {"3/2"});
    EXPECT_EQ(entry.get_text(), "5/4 + 3/2");
    EXPECT_EQ(entry.get_position(), 9);
    EXPECT_TRUE(entry.is_focus());

    // The output view's selection: a blank between the old text and the selection.
    Window_Registry::Show("Calc_Dialog_Pkg", {"7/4"});
    // The old 9 characters, one blank and the 3 of 7/4 put the cursor at 13.
    EXPECT_EQ(entry.get_text(), "5/4 + 3/2 7/4");
    EXPECT_EQ(entry.get_position(), 13);

    // The argument names the service that is to receive the text, so the calculator needs to know
    // nothing about the window asking.
    Window_Registry::Show("Calc_Dialog_Pkg.Send_Expression", {"Reader.Take"});
    EXPECT_EQ(read, std::vector<Window_Registry::Arguments>{{"5/4 + 3/2 7/4"}});
    Window_Registry::Show("Calc_Dialog_Pkg.Set_Expression", {"$1"});
    EXPECT_EQ(entry.get_text(), "$1");
    Window_Registry::Show("Calc_Dialog_Pkg.Set_Expression", {"$1*9/8"});
    // Puts the entry's text into the history without evaluating it, which is why no line is sent
    // even at the end.
    Window_Registry::Show("Calc_Dialog_Pkg.Remember_Expression");
    EXPECT_EQ(Calc_Dialog_Pkg::Expression_History.front(), "$1*9/8");
    EXPECT_EQ(Combo_Texts(*dialog.Expression_Combo).front(), "$1*9/8");
    EXPECT_EQ(Calc_Dialog(), &dialog) << "one window throughout";
    EXPECT_TRUE(lines.empty());
}

}  // namespace

// The window met as its user meets it: opened from its menu item, expressions typed with
// the keys and completed by clicks on the palette's cells, "C_alculate" and the entry's icon
// clicked; the result frame read and checked against the operators' own definitions.
TEST_F(Calc_Dialog_Window, TypedAndClickedExpressionsShowTheirValuesInTheResultFrame) {
    Calc_Dialog_Record& dialog = Open_From_Menu("Tools", "_Calculate pitch...", Calc_Dialog);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    // Simulated keys go to whichever window has the focus, so typing must wait until this one has
    // it.
    ASSERT_TRUE(X_Input::Focus(dialog));
    const auto cents = [](double ratio) { return 1200 * std::log2(ratio); };
    // Rebuilds the size label: two blanks before a value from zero upwards, one before a minus
    // sign, so that the digits line up.
    const auto size = [](double c) {
        char text[48];
        std::snprintf(text, sizeof text, c < 0 ? "= %.6f cents" : "=  %.6f cents", c);
        return std::string(text);
    };
    const auto shown_cents = [](double c) {
        char text[32];
        std::snprintf(text, sizeof text, " %.3f cents", c);
        return std::string(text);
    };
    const double phi = (1 + std::sqrt(5.0)) / 2;
    struct Case {
        std::string typed;   // typed into the emptied entry
        int cell;            // a palette row (1 to 21) clicked after typing, 0 for none
        std::string then;    // typed after the click
        std::string value;   // the result's value
        double size;         // its size in cents
    };
    // Expected sizes are computed here and not taken from the program. For 3/2 in row 10, a step
    // of 2\31 is 77.419 cents; 701.955 is nearest to 9 of them, that is 18 steps of 31. The
    // doubled backslash types a single one.
    const std::vector<Case> cases = {
        {"4/3", 1, "3/2", "2/1", 1200},
        {"5", 6, "2", "5/4", cents(1.25)},
        {"2", 5, "3", shown_cents(400), 400},
        {"3/2", 10, "2\\31", shown_cents(1200.0 * 18 / 31), 1200.0 * 18 / 31},
        {"9/8", 15, "5/4", shown_cents(cents((9 + 5 * phi) / (8 + 4 * phi))), cents((9 + 5 * phi) / (8 + 4 * phi))},
        {"3/2", 16, "5/4", "9/5", cents(1.8)},
        {"", 20, "15/8", "15/1", cents(15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + " row " + std::to_string(c.cell) + " " + c.then);
        // The entry has the focus from the window's opening and from each calculation on.
        ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Expression_Entry->has_focus(); }, 3000));
        // Selecting everything and deleting it clears what the previous row left in the entry.
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Tap(GDK_KEY_Delete);
        X_Input::Type_Text(c.typed);
        if (c.cell > 0) {
            // The palette shows about 18 rows at the window's first height: the wheel scrolls a
            // lower row into sight, as a user scrolls to it.
            Gtk::EventBox& cell = *dialog.Operator_Cells.at(c.cell - 1);
            // Three parents up must be the visible scrolling area, so a change in the nesting of
            // the palette needs a change here. It is measured once because it stays put, while the
            // cell is measured afresh at each turn.
            const X_Input::Area palette = X_Input::Screen_Area(*cell.get_parent()->get_parent()->get_parent());
            const auto in_sight = [&] {
                const X_Input::Area at = X_Input::Screen_Area(cell);
                // The row counts as visible only if its top and its last pixel row are both
                // inside.
                return palette.Holds(at.x, at.y) && palette.Holds(at.x, at.y + at.height - 1);
            };
            // Button 5 is one notch of the wheel downwards. The loop never scrolls up, so a new
            // row in the table must not need a cell that an earlier one has scrolled out at the
            // top. Twenty turns keep it from running for ever.
            for (int turn = 0; turn < 20 && !in_sight(); ++turn) {
                X_Input::Click(palette.Centre(), 5);
                X_Input::Wait(30);
            }
            // A window manager may hold a click for a moment to raise the window: the keys wait
            // until the operator is in the entry, as a user waits to see it.
            X_Input::Click(cell);
            ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Expression_Entry->get_text().size() > c.typed.size(); }, 2000));
        }
        // End makes sure that the rest is typed behind the inserted operator.
        X_Input::Tap(GDK_KEY_End);
        X_Input::Type_Text(c.then);
        // Must come before the click: the wait below takes any recorded line as the sign that the
        // calculation was sent.
        Forget();
        X_Input::Click(*dialog.Calculate_Button);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000)) << dialog.Expression_Entry->get_text();
        EXPECT_EQ(Value(dialog), c.value);
        EXPECT_EQ(Size(dialog), size(c.size));
        EXPECT_FALSE(Red(dialog));
    }
    // The entry's icon evaluates as the button does; a faulty expression is shown in red there.
    X_Input::Tap(GDK_KEY_End);
    X_Input::Type_Text(" +");
    // The text continues the last row, num and 15/8, so a row added at the end of the table
    // changes what is expected here.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Expression_Entry->get_text() == "num 15/8 +"; }, 3000));
    Forget();
    // The icon's area is given relative to the entry, and the click is aimed at its middle.
    const Gdk::Rectangle icon = dialog.Expression_Entry->get_icon_area(Gtk::ENTRY_ICON_SECONDARY);
    X_Input::Click(*dialog.Expression_Entry, icon.get_x() + icon.get_width() / 2, icon.get_y() + icon.get_height() / 2);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Red(dialog); }, 3000)) << Value(dialog);
    EXPECT_EQ(Value(dialog), "Syntax error in expression");
    EXPECT_TRUE(lines.empty());
    X_Input::Rest_Pointer();
}
