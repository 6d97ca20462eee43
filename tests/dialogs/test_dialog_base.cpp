// The dialog base on two small dialogs of the test's own, a dialog window and a top-level
// window: one window however often it is opened, the button rows and the default button, what
// OK, Apply, Cancel, Close, Calculate, Stop, Help and the close box do, the close flag, stored
// geometry, the refresh by name, the record of queued answers and the success tests.
#include <gtkmm/entry.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "dialogs/dialog_base.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "dialogs/dialog_session.hpp"
#include "support/x/x_input.hpp"

namespace {

// The entry is handed to GTK with manage and belongs to the window that holds it, so the pointer
// is good only while that window lives. It is null until Show_Plain_Dialog fills it.
class Plain_Dialog : public Dialog_Base::Dialog_Window {
public:
    Gtk::Entry* Text_Entry = nullptr;
};

class Plain_Window : public Dialog_Base::Top_Level_Window {
public:
    Gtk::Entry* Text_Entry = nullptr;
};

// The opening routines, the apply routines and the tests all reach the windows through these two.
// Each tests false once its window is gone, so code that may run after a close asks before it
// dereferences.
Dialog_Base::Instance<Plain_Dialog> The_Dialog;
Dialog_Base::Instance<Plain_Window> The_Window;

// What the dialogs' routines saw.
std::vector<std::string> Applied;
// Goes up by one each time a plain dialog is removed, through the on_remove routine set in SetUp.
// A test can so count the windows that went, by whichever way.
int Removed = 0;
bool Fail_Apply = false;

// The text is recorded before the failure is thrown, so a failing run still leaves its entry in
// Applied. The test of the instance keeps a run without a window from dereferencing nothing.
void Apply() {
    Applied.push_back(The_Dialog ? The_Dialog->Text_Entry->get_text().raw() : std::string("(closed)"));
    if (Fail_Apply) throw std::runtime_error("apply failed");
}

// The text has to be read before Destroy, which may take the entry with it. After Destroy the
// instance is asked again: while the routine still runs the window is hidden but present, so text
// "x" with the flag set gives "x closed (hidden)", and without it "x open".
void Apply_Closing(bool close) {
    const std::string text = The_Window->Text_Entry->get_text().raw();
    if (close) The_Window->Destroy();
    Applied.push_back(text + (close ? " closed" : " open") + (The_Window && !The_Window->get_visible() ? " (hidden)" : ""));
}

// Both descriptions are filled anew by SetUp. A test that wants another apply routine replaces it
// here before it opens the window.
Dialog_Base::Spec Dialog_Spec;
Dialog_Base::Spec Window_Spec;

// Open answers false when there is nothing to build, as on a second call with the window standing;
// leaving at once keeps the old widgets and their text and adds no second frame. The widgets must
// be in place before Show.
void Show_Plain_Dialog() {
    if (!The_Dialog.Open(Dialog_Spec)) return;
    Plain_Dialog& dialog = *The_Dialog;
    Gtk::Frame& parameters = dialog.Add_Frame("Parameters");
    dialog.Text_Entry = Gtk::manage(new Gtk::Entry());
    // Without this, Enter in the entry would not reach the default button, and the test that
    // submits with Enter would wait in vain.
    dialog.Text_Entry->set_activates_default(true);
    parameters.add(*dialog.Text_Entry);
    dialog.Main_Entry = dialog.Text_Entry;
    dialog.Show();
}

// Same order as for the dialog: open, build the contents, show. Only the description differs, and
// with it the buttons and the stored geometry.
void Show_Plain_Window() {
    if (!The_Window.Open(Window_Spec)) return;
    Plain_Window& window = *The_Window;
    window.Text_Entry = Gtk::manage(new Gtk::Entry());
    window.Add_Frame("Parameter").add(*window.Text_Entry);
    window.Show();
}

// Gives each test the two descriptions in a known state, both windows installed under their names,
// and no window left over from the test before.
class Dialog_Base_Frame : public Dialog_Session {
protected:
    // The keys are those named in Window_Spec. The width 420 differs from the default 300 there,
    // so a window that opens 420 wide must have read the stored value.
    std::string More_Settings() override { return "Base_Test_Size 420\nBase_Test_Pos 30 40\n"; }
    // The base sets up the session first, as the installing below works on it. The records are
    // globals shared by all tests of the program, so they are emptied here and not left to the
    // test before.
    void SetUp() override {
        Dialog_Session::SetUp();
        Applied.clear();
        Removed = 0;
        Fail_Apply = false;
        // Fields not named keep the defaults of the description. The tests on this dialog
        // therefore also check what a window gets that asks for no particular buttons, placement
        // or size.
        Dialog_Spec = {.title = "Test Dialog", .help_subject = "POLYCHORD", .apply = Apply, .on_remove = [] { ++Removed; }};
        // This one takes apply_closing, whose routine is told whether the window should close and
        // closes it itself, where the dialog above has a plain apply that knows nothing of
        // closing.
        Window_Spec = {.title = "Test Window",
                       .help_subject = "CPS",
                       .placement = Dialog_Base::Placement::Stored_Position,
                       .position_key = "Base_Test_Pos",
                       .geometry = Dialog_Base::Geometry::Width,
                       .size_key = "Base_Test_Size",
                       .default_width = 300,
                       .buttons = Dialog_Base::Button_Row::Calculate,
                       .default_button = Dialog_Base::Default_Button::Calculate,
                       .calculate_closes = true,
                       .stop_tooltip = "Stop the current computation",
                       .apply_closing = Apply_Closing};
        // The names are the ones given to Window_Registry::Show, which then reaches these opening
        // routines.
        The_Dialog.Install("Plain_Dialog_Pkg", Show_Plain_Dialog);
        The_Window.Install("Plain_Window_Pkg", Show_Plain_Window);
    }
    // A test that stopped at a failed assertion may leave its window open. Both are closed while
    // the session still stands, and Close is also called when the test has closed the window
    // already.
    void TearDown() override {
        The_Dialog.Close();
        The_Window.Close();
        Dialog_Session::TearDown();
    }
};

TEST_F(Dialog_Base_Frame, OneWindowWhateverHowOftenItIsOpened) {
    Window_Registry::Show("Plain_Dialog_Pkg");
    Gui_Test::Pump();
    ASSERT_TRUE(The_Dialog);
    // Kept to compare identity: the second Show must give this same object, and the typed text
    // shows that its contents were not rebuilt either.
    Plain_Dialog* first = The_Dialog.get();
    first->Text_Entry->set_text("typed");
    Window_Registry::Show("Plain_Dialog_Pkg");
    Gui_Test::Pump();
    EXPECT_EQ(The_Dialog.get(), first);
    EXPECT_EQ(The_Dialog->Text_Entry->get_text(), "typed");
    EXPECT_EQ(The_Dialog->get_title(), "Test Dialog");
    EXPECT_TRUE(Shows_On_Screen(*The_Dialog, (work.Path() / "dialog_base.png").string()));
}

TEST_F(Dialog_Base_Frame, TheDialogWindowsRowIsOkApplyCancelHelpInItsActionAreaWithOkTheDefault) {
    Show_Plain_Dialog();
    Plain_Dialog& dialog = *The_Dialog;
    ASSERT_NE(dialog.Button_Box, nullptr);
    EXPECT_EQ(dialog.Button_Box->get_parent(), dialog.get_action_area());
    EXPECT_EQ(dialog.Button_Box->get_spacing(), 25);
    EXPECT_EQ(Button_Labels(*dialog.Button_Box),
              (std::vector<std::string>{Globals::Stock_Label("gtk-ok"), Globals::Stock_Label("gtk-apply"),
                                        Globals::Stock_Label("gtk-cancel"), Globals::Stock_Label("gtk-help")}));
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_EQ(dialog.Help_Subject(), "POLYCHORD");
    EXPECT_EQ(dialog.Close_Button, nullptr);
    EXPECT_EQ(dialog.Stop_Button, nullptr);
    // Enter in an entry that activates the default presses OK.
    dialog.Text_Entry->set_text("entered");
    // Acts as Enter in the entry, which leads to the default button and not directly to On_Ok;
    // hence the wait below.
    dialog.Text_Entry->activate();
    // An activated button shows itself pressed for a moment and is clicked after it.
    for (int wait = 0; wait < 100 && The_Dialog; ++wait) {
        // Ten milliseconds a round and a hundred rounds make about one second at most. The loop
        // ends early once OK has closed the window.
        g_usleep(10000);
        Gui_Test::Pump();
    }
    EXPECT_EQ(Applied, std::vector<std::string>{"entered"});
    EXPECT_FALSE(The_Dialog);
}

TEST_F(Dialog_Base_Frame, OkAppliesAndCloses_ApplyKeepsTheWindow_CancelAndTheCloseBoxOnlyClose) {
    Show_Plain_Dialog();
    The_Dialog->Text_Entry->set_text("one");
    The_Dialog->Apply_Button->clicked();
    EXPECT_TRUE(The_Dialog);
    The_Dialog->Ok_Button->clicked();
    EXPECT_FALSE(The_Dialog);
    EXPECT_EQ(Applied, (std::vector<std::string>{"one", "one"}));
    // One removal after two applications: Apply recorded "one" and kept the window, OK recorded
    // "one" again and took it away.
    EXPECT_EQ(Removed, 1);

    // A fresh window after closing: its widgets start anew.
    Show_Plain_Dialog();
    EXPECT_EQ(The_Dialog->Text_Entry->get_text(), "");
    The_Dialog->Cancel_Button->clicked();
    EXPECT_FALSE(The_Dialog);

    Show_Plain_Dialog();
    // A delete event made by hand does what the window manager sends for the close box. Freeing
    // the event drops a reference to its window, so one is added when the field is set; without it
    // the count of the window would end one too low.
    GdkEvent* event = gdk_event_new(GDK_DELETE);
    event->any.window = GDK_WINDOW(g_object_ref(The_Dialog->get_window()->gobj()));
    gtk_main_do_event(event);
    gdk_event_free(event);
    Gui_Test::Pump();
    EXPECT_FALSE(The_Dialog);
    // Still the two records of Apply and OK, so neither Cancel nor the close box ran the routine.
    // The three removals are those of OK, Cancel and the close box.
    EXPECT_EQ(Applied.size(), 2u);
    EXPECT_EQ(Removed, 3);
}

TEST_F(Dialog_Base_Frame, OkClosesTheWindowEvenWhenTheApplyRoutineFails) {
    Show_Plain_Dialog();
    // Set after the window is open and before OK, so the routine records its text and then throws.
    // The exception must still come out of On_Ok, but only after the window has been closed and
    // its removal counted.
    Fail_Apply = true;
    // The guard would end the program on an unknown failure: the action is called directly.
    EXPECT_THROW(The_Dialog->On_Ok(), std::runtime_error);
    EXPECT_FALSE(The_Dialog);
    EXPECT_EQ(Removed, 1);
}

TEST_F(Dialog_Base_Frame, ClosedWhileItsCommandRunsTheWindowHidesAndGoesWhenTheRoutineEnds) {
    // Destroy is called from inside the window's own routine. The window has to outlive that call,
    // since the routine goes on to read the entry: "before" means hidden but alive, "gone" would
    // mean that it was taken away too early.
    Dialog_Spec.apply = [] {
        The_Dialog->Text_Entry->set_text("before");
        The_Dialog->Destroy();  // as the close box while a command lets events run
        Applied.push_back(The_Dialog && !The_Dialog->get_visible() ? The_Dialog->Text_Entry->get_text().raw() : "gone");
    };
    Show_Plain_Dialog();
    The_Dialog->Apply_Button->clicked();
    EXPECT_EQ(Applied, std::vector<std::string>{"before"});
    EXPECT_FALSE(The_Dialog);
    EXPECT_EQ(Removed, 1);
}

TEST_F(Dialog_Base_Frame, TooManyAnswersAreTheOneLineErrorAndNothingStaysQueued) {
    Dialog_Spec.apply = [] {
        // The bound is included, so this queues one answer more than the queue holds. The record
        // stops at the maximum, the command never gets as far as being recorded, and the answers
        // already queued are dropped with it.
        for (std::size_t i = 0; i <= Scale_Win_Interface::Max_Deferred_Lines; ++i) Callback_Support::Queue_Answer("1");
        Callback_Support::Execute_Command("cps");
    };
    Show_Plain_Dialog();
    The_Dialog->Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_FALSE(The_Dialog);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(queued.size(), Scale_Win_Interface::Max_Deferred_Lines);
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_EQ(Status(), "Too many answers for one command");
}

TEST_F(Dialog_Base_Frame, QueuedAnswersAreRecordedInOrderAndAnswerTheCommandsPrompts) {
    Callback_Support::Queue_Answer("6:7:8");
    Callback_Support::Queue_Answer("");
    Callback_Support::Queue_Number(3);
    Callback_Support::Queue_Number(0);
    // A number is queued with a leading blank, 3 as " 3", while a text goes in unchanged. The
    // empty text counts as an answer of its own, as it is what a bare Enter would give.
    EXPECT_EQ(queued, (std::vector<std::string>{"6:7:8", "", " 3", " 0"}));
    Callback_Support::Execute_Command("polychord");
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
}

// A question that refuses its answer and asks again, answered from a window's queue: the refused
// answer empties the queue and fails the command (no later answer read as the question's, no
// question left to the user, no follow-up line), for each kind of such question. The window's
// Apply is clicked through the X server; its routine queues the answers, submits the command and
// runs its follow-up only after success, as the program's dialogs do.
TEST_F(Dialog_Base_Frame, ARefusedQueuedAnswerEmptiesTheQueueAndFailsTheCommand) {
    struct Refusal_Case {
        const char* kind;
        const char* command;
        std::vector<std::string> answers;
        const char* refusal;  // what the question writes before it would ask again
    };
    // Each row has fitting answers up to one its question refuses, then more behind it. In the
    // second row 700.0 is a size in cents and no exact interval; the 81/80 that follows must not
    // be read as a second try. An empty refusal means that no text is looked for in the output.
    static const std::vector<Refusal_Case> cases = {
        {"a factor (Euler-Fokker genus)", "eulerfokker", {" 2", "3", "1", "zz", "1", ""}, "Illegal pitch value"},
        {"an exact interval", "pipedum", {" 2", "700.0", "81/80", "128/125", "1", "n"}, "Illegal pitch value"},
        {"a degree of INPUT", "input", {"2", "zz", "9/8", "3/2"}, "Illegal pitch value"},
        {"a count of approximants", "calculate/leastsquare", {"12", "", "0", "2.5", "2", "3/2"}, "Value must be integer"},
        {"a replaced file", "save kept.orv", {"a description", "zz", "R"}, ""},
    };
    // Static, so that the apply routine can use it without a capture. It must point to the row
    // before Apply is clicked.
    static const Refusal_Case* current = nullptr;
    Dialog_Spec.apply = [] {
        for (const std::string& answer : current->answers) Callback_Support::Queue_Answer(answer);
        // The answers have to be in the queue before the command is submitted, since its questions
        // read them from there. Submit tells whether the command succeeded by the failed flag, and
        // the follow-up line depends on it.
        if (Dialog_Base::Submit(current->command, Dialog_Base::Success_Test::Command_Failed))
            Callback_Support::Execute_Command("show scale");
    };
    // The file must exist beforehand, or the save command would have nothing to replace and would
    // not ask. Its contents are compared again after the last row.
    work.Write("kept.orv", "kept\n1\n3/2\n");
    // A question left to the user is cancelled (Stop), so that the test goes on to say so.
    bool asked = false;
    for (const Refusal_Case& c : cases) {
        SCOPED_TRACE(c.kind);
        current = &c;
        When_Asked([this, &asked] {
            asked = true;
            g_signal_emit_by_name(Window().Tool_Stop->gobj(), "clicked");
        });
        // A known scale for each row, so that the check further down can tell that the refused
        // command changed nothing.
        Make_Scale({"9/8", "4/3", "3/2"});
        Show_Plain_Dialog();
        // The click goes through the X server and needs a window that is really on the screen.
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(*The_Dialog));
        // Several rows expect the same refusal text. Emptying the output first makes sure that the
        // text found belongs to this row.
        Window().Output_Buffer->set_text("");
        X_Input::Click(*The_Dialog->Apply_Button);
        // The click arrives some time after it was sent, so the test waits for the recorded line,
        // up to the limit, and then lets the remaining events run.
        ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 5000));
        Gui_Test::Pump();
        EXPECT_EQ(lines, std::vector<std::string>{c.command}) << "no follow-up line";
        EXPECT_TRUE(Scale_Callbacks::Command_Failed);
        EXPECT_EQ(Status(), "Illegal parameter");
        EXPECT_FALSE(asked) << "the question was left to the user";
        EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
        EXPECT_FALSE(Scale_User_Command::Prompt_Pending());
        const std::string output = Output();
        if (*c.refusal != '\0') {
            EXPECT_NE(output.find(c.refusal), std::string::npos) << output;
        }
        EXPECT_EQ(Current_Scale(), "1/1 9/8 4/3 3/2") << "the scale the user had";
        // Closing and forgetting prepare the next row. With the old line still recorded, the wait
        // after the next click would end at once, before that command had run.
        The_Dialog.Close();
        Forget();
        asked = false;
    }
    std::ifstream kept(work.File("kept.orv"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept\n1\n3/2\n") << "the file kept";
    X_Input::Rest_Pointer();
}

TEST_F(Dialog_Base_Frame, TheSuccessTestsReadTheirFlags) {
    struct Case {
        bool failed, warned;
        bool by_warned, by_failed;
    };
    // A warning without a failure is where the two tests part: Command_Warned counts it as no
    // success, Command_Failed lets it pass. With both flags set each says no, and None says yes
    // whatever the flags are.
    for (const Case& c : {Case{false, false, true, true}, Case{false, true, false, true}, Case{true, true, false, false}}) {
        Scale_Callbacks::Command_Failed = c.failed;
        Scale_Callbacks::Command_Warned = c.warned;
        EXPECT_EQ(Dialog_Base::Succeeded(Dialog_Base::Success_Test::Command_Warned), c.by_warned);
        EXPECT_EQ(Dialog_Base::Succeeded(Dialog_Base::Success_Test::Command_Failed), c.by_failed);
        EXPECT_TRUE(Dialog_Base::Succeeded(Dialog_Base::Success_Test::None));
    }
    // The loop has left both flags set, so a success here also shows that a new command clears
    // them. The call without an argument uses the default test.
    Type("equaltemp 12");
    EXPECT_TRUE(Dialog_Base::Succeeded());
    Type("equaltemp x");
    EXPECT_FALSE(Dialog_Base::Succeeded());
}

TEST_F(Dialog_Base_Frame, HelpOpensTheHelpAtTheSubjectThatIsItsTooltipAtTheClick) {
    // Stands for the help window and keeps the arguments of each opening. It is held by reference,
    // so openings after this line appear in it.
    std::vector<Window_Registry::Arguments>& help = Fake_Window("Help_Dialog_Pkg");
    Show_Plain_Dialog();
    The_Dialog->Help_Button->clicked();
    // Changed between the two clicks, so the second opening shows that the subject is read at the
    // click. The text with the line break arrives as one argument.
    The_Dialog->Set_Help_Subject("POLYCHORD/DISJUNCT\nSQUARE");
    The_Dialog->Help_Button->clicked();
    EXPECT_EQ(help, (std::vector<Window_Registry::Arguments>{{"POLYCHORD"}, {"POLYCHORD/DISJUNCT\nSQUARE"}}));
}

TEST_F(Dialog_Base_Frame, ATopLevelWindowWithTheCalculateRowStopAndTheCloseFlag) {
    Window_Registry::Show("Plain_Window_Pkg");
    ASSERT_TRUE(The_Window);
    Plain_Window& window = *The_Window;
    // Its own box holds the frames, then the row at its end.
    EXPECT_EQ(window.Button_Box->get_parent(), &window.Content());
    EXPECT_EQ(window.Content().get_parent(), &window);
    EXPECT_EQ(window.Button_Box->get_border_width(), 6u);
    EXPECT_EQ(window.Button_Box->get_layout(), Gtk::BUTTONBOX_END);
    EXPECT_EQ(Button_Labels(*window.Button_Box),
              (std::vector<std::string>{"C_alculate", Globals::Stock_Label("gtk-stop"), Globals::Stock_Label("gtk-close"),
                                        Globals::Stock_Label("gtk-help")}));
    EXPECT_TRUE(window.Calculate_Button->has_default());
    EXPECT_EQ(window.Ok_Button, nullptr);
    EXPECT_EQ(window.Cancel_Button, nullptr);
    // The stored width is the size request; the stored position is where it opens.
    int width = 0, height = 0;
    window.get_size_request(width, height);
    EXPECT_EQ(width, 420);
    // GTK uses -1 for no request: with Geometry::Width the stored value sets the width alone and
    // the height follows the contents.
    EXPECT_EQ(height, -1);
    EXPECT_TRUE(Shows_On_Screen(window, (work.Path() / "dialog_base_window.png").string()));

    window.Text_Entry->set_text("x");
    window.Calculate_Button->clicked();
    EXPECT_EQ(Applied, std::vector<std::string>{"x open"});

    // Stop asks a running command to stop.
    Control_C::Enable();
    window.Stop_Button->clicked();
    EXPECT_TRUE(Control_C::Break_Requested());
    // The break state belongs to the program and not to the window, so it is switched off again
    // before the test goes on.
    Control_C::Disable();

    // OK's close flag: the routine destroys the window itself, then goes on.
    window.On_Ok();
    EXPECT_FALSE(The_Window);
    EXPECT_EQ(Applied.back(), "x closed (hidden)");
}

TEST_F(Dialog_Base_Frame, TheCloseButtonStoresThePositionAndEveryWayOfClosingTheWidth) {
    Show_Plain_Window();
    int x = 0, y = 0;
    The_Window->get_position(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(30, 40));
    // Away from the stored 30 40, so that the position read back can only come from this move.
    // Settle lets the move take effect before anything is read.
    The_Window->move(200, 150);
    Gui_Test::Settle(*The_Window);
    // Read now, because the window is gone after the click.
    const int width = The_Window->get_allocated_width();
    The_Window->Close_Button->clicked();
    EXPECT_FALSE(The_Window);
    EXPECT_EQ(Orvel_Ini::Get_Integer("Base_Test_Size", 0), width);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Base_Test_Pos", -1, -1), std::make_pair(200, 150));

    // Cleared so that a width above zero afterwards must have been written by the second close.
    Orvel_Ini::Set_Integer("Base_Test_Size", 0);
    Show_Plain_Window();
    The_Window->move(300, 250);
    Gui_Test::Settle(*The_Window);
    The_Window.Close();  // as the title bar's close box: the width, not the position
    EXPECT_GT(Orvel_Ini::Get_Integer("Base_Test_Size", 0), 0);
    // Still the position of the first close, although the window stood at 300 250 when it went.
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Base_Test_Pos", -1, -1), std::make_pair(200, 150));
}

TEST_F(Dialog_Base_Frame, TheRefreshRoutineRunsByItsNameOnlyWhileTheWindowIsOpen) {
    static int updates = 0;
    // A static keeps its value if the test is repeated in the same run, so it is set back here.
    updates = 0;
    // The name decides the group: under this one the routine answers to a change of the notation
    // and not to one of the scale. Registering it before the window exists is allowed; it just
    // does not run yet.
    The_Dialog.Register_Update("Diff_Coh_Dialog_Pkg.Callbacks.Update", [] { ++updates; });
    Globals::Notation_Changed = true;
    Globals::Refresh_Open_Dialogs(true);
    EXPECT_EQ(updates, 0);
    Show_Plain_Dialog();
    Globals::Notation_Changed = true;
    Globals::Refresh_Open_Dialogs(true);
    EXPECT_EQ(updates, 1);
    // The notation flag is not set again here. The count stays at 1, which also shows that the
    // refresh before cleared it.
    Globals::Scale_Changed = true;  // the scale alone: not this routine's group
    Globals::Refresh_Open_Dialogs(true);
    EXPECT_EQ(updates, 1);
    The_Dialog.Close();
    Globals::Notation_Changed = true;
    Globals::Refresh_Open_Dialogs(true);
    EXPECT_EQ(updates, 1);
}

TEST_F(Dialog_Base_Frame, SharedWidgets_HistoryDefaultsAndTheNormalizeCheck) {
    Hist_Combo_Pkg::History list;
    Show_Plain_Dialog();
    Hist_Combo_Pkg::Hist_Combo_Record* combo = Dialog_Base::New_History_Combo(list, {"a", "b", "c"}, "Enter it");
    The_Dialog->Content().pack_start(*combo);
    // Each default is put in front of the ones before, so a, b, c ends up as c, b, a, with the
    // empty text last.
    EXPECT_EQ(list, (Hist_Combo_Pkg::History{"c", "b", "a", ""}));
    EXPECT_EQ(combo->Entry().get_text(), "");
    EXPECT_EQ(combo->Entry().get_tooltip_text(), "Enter it");
    Dialog_Base::New_History_Combo(list, {"b", "d"});
    // "b" is already in the list and is neither doubled nor moved; "d" is new and goes to the
    // front.
    EXPECT_EQ(list, (Hist_Combo_Pkg::History{"d", "c", "b", "a", ""}));

    const Dialog_Base::Check_Row normalize = Dialog_Base::New_Normalize_Check(true);
    The_Dialog->Content().pack_start(*normalize.row);
    EXPECT_EQ(normalize.check->get_label(), "_Normalize result by 2/1");
    EXPECT_TRUE(normalize.check->get_use_underline());
    EXPECT_TRUE(normalize.check->get_active());
    EXPECT_EQ(normalize.check->get_tooltip_text(), "Sort and reduce the scale by 2/1");
    EXPECT_EQ(normalize.row->get_children().size(), 2u);
}

TEST_F(Dialog_Base_Frame, GetScalePutsThePitchesOfTheCurrentScaleOrRefusesATextTooLong) {
    Show_Plain_Dialog();
    Gtk::Entry& entry = *The_Dialog->Text_Entry;
    Make_Scale({"9/8", "5/4", "3/2", "2/1"});
    ASSERT_TRUE(Dialog_Base::Get_Scale_Pitches(entry, The_Dialog.get()));
    // The unison 1/1 that starts the scale is left out; the text holds the degrees after it,
    // separated by blanks.
    EXPECT_EQ(entry.get_text(), "9/8 5/4 3/2 2/1");
    Type("equaltemp 5");
    ASSERT_TRUE(Dialog_Base::Get_Scale_Pitches(entry, The_Dialog.get()));
    // Five equal steps of 1200 cents are 240 each. Cents are written with four decimals, while the
    // octave stays the ratio 2/1.
    EXPECT_EQ(entry.get_text(), "240.0000 480.0000 720.0000 960.0000 2/1");
    Make_Scale({});  // an empty scale
    ASSERT_TRUE(Dialog_Base::Get_Scale_Pitches(entry, The_Dialog.get()));
    // An empty scale is a success that clears the entry; the pitches from the step before must not
    // remain.
    EXPECT_EQ(entry.get_text(), "");

    // 300 degrees of equal temperament in cents are about 3000 characters.
    entry.set_text("kept");
    Type("equaltemp 300");
    EXPECT_FALSE(Dialog_Base::Get_Scale_Pitches(entry, The_Dialog.get()));
    // On refusal the entry keeps its old text, not a shortened list, and the error box names the
    // limit.
    EXPECT_EQ(entry.get_text(), "kept");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_NE(boxes[0].message.find("2048"), std::string::npos) << boxes[0].message;
}

TEST_F(Dialog_Base_Frame, PitchTextsAndTheRedStatusLabel) {
    // A ratio without the leading blank of the scale-file image; cents as they are.
    EXPECT_EQ(Dialog_Base::Pitch_Text(Pitches::From_Fraction(3, 2), true, 3), "3/2");
    EXPECT_EQ(Dialog_Base::Pitch_Text(Pitches::From_Integer(4), false, 3), "4/1");
    // Half an octave is 600 cents. The last argument is the number of decimals; the flag adds the
    // unit, and the next line without it gives the bare number. A ratio looks the same with or
    // without the flag.
    EXPECT_EQ(Dialog_Base::Pitch_Text(Pitches::From_Octaves(0.5), true, 3), " 600.000 cents");
    EXPECT_EQ(Dialog_Base::Pitch_Text(Pitches::From_Octaves(-0.5), false, 2), "-600.00");

    Gtk::Label label;
    Dialog_Base::Show_Status(label, "Illegal value", true);
    EXPECT_EQ(label.get_text(), "Illegal value");
    EXPECT_EQ(label.get_name(), "red_text");
    EXPECT_TRUE(Dialog_Base::Shows_Error(label));
    // The label is used again for a normal message, which must also take away the mark of the
    // error before it.
    Dialog_Base::Show_Status(label, "3 results", false);
    EXPECT_EQ(label.get_text(), "3 results");
    EXPECT_FALSE(Dialog_Base::Shows_Error(label));
}

}  // namespace
