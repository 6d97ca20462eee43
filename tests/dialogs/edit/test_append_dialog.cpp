// The "Append" dialog: the line, caption and help subject of each mode, the entry emptied or
// kept after a success, the empty entry that sends nothing, the sort that follows only a
// success, the Undo button that undoes no more than the last Apply changed, the notation label's
// click, the buttons beside the entry, and what a new window keeps (history, sort check, width).
#include <gtkmm/clipboard.h>

#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/append_dialog.hpp"
#include "gui/scale_spin.hpp"

namespace {

using Append_Dialog_Pkg::Append_Dialog;
using Append_Dialog_Pkg::Append_Dialog_Record;
using Lines = std::vector<std::string>;

// The scale that SetUp makes, as Current_Scale() writes it. Degree 0 (1/1) is part of this text
// but not of the list given to Make_Scale, so seven pitches there give eight here.
constexpr const char* Major = "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1";

// Starts each test from an empty pitch history, an unset sort flag and the same seven-tone scale,
// so the expected lines and combo texts can be written out in full.
class Append_Dialog_Window : public Dialog_Session {
protected:
    // The history and the sort flag live outside the window and outlast it, so without this reset
    // one test's entries would show up in the next test's combo. The session is set up first
    // because Make_Scale works on it.
    void SetUp() override {
        Dialog_Session::SetUp();
        Append_Dialog_Pkg::Pitch_History.clear();
        Append_Dialog_Pkg::Sort_Afterwards = false;
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    void TearDown() override {
        // A test may install a selector that captures its own local variables by reference. It is
        // taken out here because those variables are gone once the test body ends.
        Callback_Support::Install_Notation_Selector({});
        Dialog_Session::TearDown();
    }
    Append_Dialog_Record& Open() { return Open_From_Menu("Edit", "_Append pitch...", Append_Dialog); }
    // Gives the lines sent by this one click. Whatever was recorded before is dropped, so a test
    // that still needs earlier lines must read them first.
    Lines After(Gtk::Button& button) {
        Forget();
        button.clicked();
        return lines;
    }
};

TEST_F(Append_Dialog_Window, OpensInPitchModeWithTheScaleAmongTheDefaultsAndShowsOnScreen) {
    Append_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Append");
    EXPECT_EQ(dialog.Help_Subject(), "APPEND/LINE");
    EXPECT_TRUE(dialog.Apply_Button->has_default());
    EXPECT_TRUE(dialog.Ok_Button->get_can_default());
    EXPECT_TRUE(dialog.Pitch_Radio->get_active());
    EXPECT_EQ(dialog.Entry_Label->get_text(), "Pitch(es):");
    EXPECT_EQ(dialog.Pitch_Entry->get_text(), "");
    EXPECT_TRUE(dialog.Pitch_Entry->has_focus());
    // With an empty history the list holds the defaults alone: the two $ entries, the current
    // scale without its 1/1, and a blank entry.
    EXPECT_EQ(Combo_Texts(*dialog.Pitch_Combo), (Lines{"$0", "$1", "9/8 5/4 4/3 3/2 5/3 15/8 2/1", ""}));
    EXPECT_EQ(dialog.Frequency_Radio->get_tooltip_text(), "Relative to base frequency = 261.625565 Hz");
    EXPECT_FALSE(dialog.Scale_Spin->get_sensitive());
    EXPECT_FALSE(dialog.Sort_Check->get_active());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "append_dialog.png").string()));
}

TEST_F(Append_Dialog_Window, EachModeSendsItsLine) {
    Append_Dialog_Record& dialog = Open();
    // Memory 3 gets the seven tones while the scale is still unchanged, so the later "append/scale
    // 3" adds exactly seven pitches.
    Type("copy 0 3");
    struct Case {
        Gtk::RadioButton* Append_Dialog_Record::*mode;
        const char* typed;
        const char* line;  // nullptr: nothing is sent
        const char* caption;
        const char* help;
        const char* left;  // the entry afterwards
    };
    // The cases run in this order on one dialog and one growing scale. The checks after the loop
    // depend on it: "left over" must be the last text that succeeds, and each success adds to the
    // final length.
    const Case cases[] = {
        {&Append_Dialog_Record::Pitch_Radio, "9/8", "append/line 9/8", "Pitch(es):", "APPEND/LINE", ""},
        {&Append_Dialog_Record::Interval_Radio, "9/8 10/9", "append/line/interval 9/8 10/9", "Interval(s):", "APPEND/INTERVAL",
         "9/8 10/9"},
        {&Append_Dialog_Record::Frequency_Radio, "784.88", "append/line/frequency 784.88", "Frequency(s):", "APPEND/FREQUENCY", ""},
        {&Append_Dialog_Record::Factor_Radio, "3.0", "append/line/factor 3.0", "Pitch(es):", "APPEND/FACTOR", ""},
        {&Append_Dialog_Record::Notation_Radio, "G", "append/line/notation G", "Names:", "APPEND/NOTATION", ""},
        {&Append_Dialog_Record::Scale_Radio, "left over", "append/scale 3", "Pitch(es):", "APPEND/SCALE", ""},
        // An empty entry sends nothing in a text mode.
        {&Append_Dialog_Record::Pitch_Radio, "", nullptr, "Pitch(es):", "APPEND/LINE", ""},
        {&Append_Dialog_Record::Interval_Radio, "", nullptr, "Interval(s):", "APPEND/INTERVAL", ""},
        // A text the interpreter refuses stays.
        {&Append_Dialog_Record::Pitch_Radio, "nonsense", "append/line nonsense", "Pitch(es):", "APPEND/LINE", "nonsense"},
    };
    for (const Case& c : cases) {
        (dialog.*c.mode)->set_active(true);
        SCOPED_TRACE(std::string((dialog.*c.mode)->get_label()) + " '" + c.typed + "'");
        Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, 3);
        EXPECT_EQ(dialog.Entry_Label->get_text(), c.caption);
        EXPECT_EQ(dialog.Help_Subject(), c.help);
        // The scale mode takes its memory number from the spin button, so the spin button and the
        // text entry swap sensitivity: exactly one of them is usable in each mode.
        const bool scale = c.mode == &Append_Dialog_Record::Scale_Radio;
        EXPECT_EQ(dialog.Scale_Spin->get_sensitive(), scale);
        EXPECT_EQ(dialog.Pitch_Combo->get_sensitive(), !scale);
        dialog.Pitch_Entry->set_text(c.typed);
        EXPECT_EQ(After(*dialog.Apply_Button), c.line == nullptr ? Lines{} : Lines{c.line});
        // When no line was sent, no command of this case has set the warning flag, so it is
        // checked just for the cases with a line.
        if (c.line != nullptr) {
            EXPECT_EQ(Scale_Callbacks::Command_Warned, std::string(c.left) == "nonsense") << Status();
        }
        EXPECT_EQ(dialog.Pitch_Entry->get_text(), c.left);
        EXPECT_EQ(dialog.Pitch_Entry->has_focus(), !scale) << "Apply gives the entry the focus while it takes one";
    }
    EXPECT_EQ(Append_Dialog_Pkg::Pitch_History.front(), "left over") << "the scale mode remembers the text too";
    EXPECT_TRUE(Hist_Combo_Pkg::Contains(Append_Dialog_Pkg::Pitch_History, "9/8"));
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Append_Dialog_Pkg::Pitch_History, "nonsense"));
    // The seven starting tones, then one pitch, two intervals, one frequency, one factor, one note
    // name and the seven tones of memory 3, which makes 20. The empty and refused entries add
    // nothing.
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7 + 1 + 2 + 1 + 1 + 1 + 7);
}

TEST_F(Append_Dialog_Window, SortFollowsOnlyASuccessAndUndoTakesBackWhatTheLastApplyChanged) {
    Append_Dialog_Record& dialog = Open();
    dialog.Sort_Check->set_active(true);
    dialog.Pitch_Entry->set_text("9/8");
    EXPECT_EQ(After(*dialog.Apply_Button), (Lines{"append/line 9/8", "sort"}));
    // The second 9/8 is kept as a duplicate; sorting moves it from the end to beside the first.
    EXPECT_EQ(Current_Scale(), "1/1 9/8 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // The check's state now does not matter: the Apply made two changes.
    dialog.Sort_Check->set_active(false);
    EXPECT_EQ(After(*dialog.Undo_Button), (Lines{"undo", "undo"}));
    EXPECT_EQ(Current_Scale(), Major);
    // The count of two is used up by the first Undo and falls back to one.
    EXPECT_EQ(After(*dialog.Undo_Button), Lines{"undo"}) << "one more undo after an Undo";

    // One change, whatever the check says afterwards: the older change stays.
    Make_Scale({"9/8", "5/4", "3/2", "2/1"});
    dialog.Pitch_Entry->set_text("7/4");
    EXPECT_EQ(After(*dialog.Apply_Button), Lines{"append/line 7/4"});
    dialog.Sort_Check->set_active(true);
    EXPECT_EQ(After(*dialog.Undo_Button), Lines{"undo"});
    EXPECT_EQ(Current_Scale(), "1/1 9/8 5/4 3/2 2/1");

    // A failed append is followed by nothing, not even "sort".
    dialog.Pitch_Entry->set_text("nonsense");
    EXPECT_EQ(After(*dialog.Apply_Button), Lines{"append/line nonsense"});
    // The sort check is still on here, yet a single undo is sent, since no sort was run.
    EXPECT_EQ(After(*dialog.Undo_Button), Lines{"undo"});

    // A change from elsewhere after the Apply is the last change: one undo.
    Make_Scale({"9/8", "5/4", "3/2", "2/1"});
    dialog.Pitch_Entry->set_text("7/4");
    EXPECT_EQ(After(*dialog.Apply_Button), (Lines{"append/line 7/4", "sort"}));
    Type("equaltemp 5");
    EXPECT_EQ(After(*dialog.Undo_Button), Lines{"undo"});
    // The 7/4 is still there and in its sorted place, so just the equal temperament was taken
    // back. A second undo would have reached the sort.
    EXPECT_EQ(Current_Scale(), "1/1 9/8 5/4 3/2 7/4 2/1");

    // An empty entry sends nothing, not even "sort".
    EXPECT_EQ(After(*dialog.Apply_Button), Lines{});
}

TEST_F(Append_Dialog_Window, ALeftClickOnTheNotationChoosesASystemAndTheNoteNameMode) {
    Append_Dialog_Record& dialog = Open();
    std::vector<Gtk::Window*> asked;
    // Stands in for the user's choice: it notes which window was given as parent and answers with
    // a fixed system.
    Callback_Support::Install_Notation_Selector([&](bool, Gtk::Window* parent) {
        asked.push_back(parent);
        return Pitch_Notations::Value_Of_Code("E19");
    });
    // Hands a made-up button press straight to the notation display, so the real pointer's
    // position plays no part.
    const auto click = [&dialog](guint button) {
        GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
        // gdk_event_free releases the event's window, so the event needs a reference of its own;
        // without it the widget's window would lose one with every click.
        event->button.window = GDK_WINDOW(g_object_ref(dialog.Notation_Display->get_window()->gobj()));
        event->button.button = button;
        // A newly made event carries no device, so it gets the seat's pointer, as a real press
        // would have.
        gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
        gtk_widget_event(GTK_WIDGET(dialog.Notation_Display->gobj()), event);
        gdk_event_free(event);
        Gui_Test::Pump();
    };
    Forget();
    click(3);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(dialog.Pitch_Radio->get_active());
    click(1);
    EXPECT_EQ(asked, std::vector<Gtk::Window*>{&dialog});
    EXPECT_EQ(lines, Lines{"set notation E19"});
    EXPECT_TRUE(dialog.Notation_Radio->get_active());
    EXPECT_EQ(dialog.Entry_Label->get_text(), "Names:");
    EXPECT_EQ(dynamic_cast<Gtk::Label*>(dialog.Notation_Display->get_child())->get_text(), "E19") << "refreshed";

    // A choice cancelled still selects the mode.
    dialog.Pitch_Radio->set_active(true);
    Callback_Support::Install_Notation_Selector([](bool, Gtk::Window*) { return std::nullopt; });
    Forget();
    click(1);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(dialog.Notation_Radio->get_active());
}

TEST_F(Append_Dialog_Window, ClearAndPasteFillTheEntry) {
    Append_Dialog_Record& dialog = Open();
    dialog.Pitch_Entry->set_text("5/4");
    dialog.Clear_Button->clicked();
    EXPECT_EQ(dialog.Pitch_Entry->get_text(), "");
    Gtk::Clipboard::get()->set_text("11/8 13/8");
    Gui_Test::Pump();
    dialog.Paste_Button->clicked();
    // The clipboard's text arrives through the main loop, so the entry is polled for up to 100
    // turns of 10 ms, about a second. Clear has emptied the entry, so any text in it means that
    // the paste has come.
    for (int i = 0; i < 100 && dialog.Pitch_Entry->get_text().empty(); ++i) {
        g_usleep(10000);
        Gui_Test::Pump();
    }
    EXPECT_EQ(dialog.Pitch_Entry->get_text(), "11/8 13/8");
    EXPECT_TRUE(dialog.Pitch_Entry->has_focus());
    EXPECT_TRUE(lines.empty());
}

TEST_F(Append_Dialog_Window, ANewWindowKeepsTheHistoryTheSortCheckAndTheWidth) {
    EXPECT_EQ(Orvel_Ini::Get_Integer("Append_Dialog_Size", -1), -1) << "no width stored yet: the natural width";
    // A pointer, because the variable is set again to the second window; after Ok the first one
    // must not be used any more.
    Append_Dialog_Record* dialog = &Open();
    dialog->Sort_Check->set_active(true);
    dialog->Pitch_Entry->set_text("7/4");
    dialog->Ok_Button->clicked();
    EXPECT_EQ(lines, (Lines{"append/line 7/4", "sort"}));
    EXPECT_EQ(Append_Dialog(), nullptr);
    // The fallback of 0 makes the next check fail if closing the window stored no width.
    const int width = Orvel_Ini::Get_Integer("Append_Dialog_Size", 0);
    EXPECT_GT(width, 100);

    dialog = &Open();
    EXPECT_TRUE(dialog->Sort_Check->get_active());
    EXPECT_TRUE(dialog->Pitch_Radio->get_active());
    // The scale as it is now, with 7/4 sorted in, comes first, then the typed 7/4. The text of the
    // first window's scale stays behind the $ entries.
    EXPECT_EQ(Combo_Texts(*dialog->Pitch_Combo),
              (Lines{"9/8 5/4 4/3 3/2 5/3 7/4 15/8 2/1", "7/4", "$0", "$1", "9/8 5/4 4/3 3/2 5/3 15/8 2/1", ""}));
    // The requested minimum forces the window 40 pixels wider, and -1 leaves the height alone. The
    // window must settle before it is closed, so that the new width is the one stored.
    dialog->set_size_request(width + 40, -1);
    Gui_Test::Settle(*dialog);
    dialog->Sort_Check->set_active(false);
    dialog->Cancel_Button->clicked();
    EXPECT_EQ(Orvel_Ini::Get_Integer("Append_Dialog_Size", 0), width + 40);
    // The check was switched off before Cancel, so the value found here is the one stored by the
    // first window's Ok.
    EXPECT_TRUE(Open().Sort_Check->get_active()) << "only Apply stores the check";
}

}  // namespace
