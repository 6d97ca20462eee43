// The "Morph" window: the line of each method (the factor only where the method takes one, a
// decimal comma sent as a point), the factor kept for the next window, the status line and its
// red, the slider mode's range and its preview handed to the List of Chords player (no command,
// no scale changed), and the width kept under Morph_Dialog_Size.
#include <cmath>
#include <cstdio>

#include "construct/scale_manipulations.hpp"
#include "dialogs/combine/morph_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "gui/chord_play_hooks.hpp"

namespace {

using Morph_Dialog_Pkg::Morph_Dialog;
using Morph_Dialog_Pkg::Morph_Dialog_Record;
using Lines = std::vector<std::string>;

// Each test starts with a seven-tone just scale as the current scale and seven equal steps to the
// octave in memory 3, so every average has two scales of the same size to work on. Two hooks stand
// in for the List of Chords player: chords collects each scale the dialog hands over, and
// refreshed counts how often the player is told to take its own chord again.
class Morph_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        // Last_Factor is a package variable that outlives the window, so it is put back here;
        // otherwise a factor applied in one test would be the starting factor of the next.
        Morph_Dialog_Pkg::Last_Factor = 0.5;
        Chord_Play_Hooks::Install({[this](const Scale_Bounded::Scale& chord) { chords.push_back(chord); },
                                   [this] { ++refreshed; }});
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
        // The equal scale is built as the current scale, copied to memory 3 and then undone, which
        // brings the just scale back as the current one. Forget comes last so that none of these
        // set-up lines count in a test's lines.
        Type("equaltemp 7");
        Type("copy 0 3");
        Type("undo");
        Forget();
    }
    void TearDown() override {
        // The hooks hold this fixture's address, so they are taken out before the fixture goes; a
        // later call would otherwise write into a destroyed object.
        Chord_Play_Hooks::Install({});
        Dialog_Session::TearDown();
    }
    Morph_Dialog_Record& Open() { return Open_From_Menu("Combine", "M_orph...", Morph_Dialog); }
    // Gives the lines that one click submits. The recordings are cleared first, so earlier lines
    // don't count, and the result is a copy that a later Forget leaves alone.
    Lines After(Gtk::Button& button) {
        Forget();
        button.clicked();
        return lines;
    }
    // The current scale averaged with memory 3 as the preview takes it.
    static Scale_Bounded::Scale Averaged(double factor, Scale_Manipulations::Morph_Kind mean, int32_t memory = 3) {
        // Morph_Scales writes its result into its first argument, so it works on a copy and the
        // current scale stays as it was.
        Scale_Bounded::Scale chord = Scale_Desktop::Current_Scale();
        Scale_Manipulations::Morph_Scales(chord, Scale_Desktop::Slot(memory), factor, mean);
        return chord;
    }
    // Writes a scale as text so that two averages can be compared to four decimals rather than bit
    // by bit. It starts at degree 1, as the 1/1 of degree 0 is the same in every scale.
    static std::string Image(const Scale_Bounded::Scale& scale) {
        std::string text;
        for (int32_t i = 1; i <= scale.Count(); ++i) text += Pitches::Image(Scale_Bounded::Pitch_Of(scale, i), false, 4) + " ";
        return text;
    }
    std::vector<Scale_Bounded::Scale> chords;
    int refreshed = 0;
};

TEST_F(Morph_Dialog_Window, EachMethodSendsItsLine) {
    Morph_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Morph");
    EXPECT_EQ(dialog.Help_Subject(), "MORPH");
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_TRUE(dialog.Factor_Spin->has_focus());
    EXPECT_EQ(dialog.Factor_Spin->get_text(), "0.500000");
    EXPECT_EQ(dialog.With_Spin->get_text(), "1");
    EXPECT_EQ(dialog.Method_Combo->get_active_row_number(), 0);
    EXPECT_FALSE(dialog.Slider_Check->get_active());
    EXPECT_FALSE(dialog.Slider->get_sensitive());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "morph_dialog.png").string()));

    struct Case {
        int method;
        int memory;
        const char* factor;  // typed
        const char* line;    // the factor as the spin button shows it once Apply has taken it
    };
    const Case cases[] = {
        {0, 3, "0.500000", "morph/geometric 3 0.500000"},
        {1, 3, "0.75", "morph/arithmetic 3 0.750000"},
        {2, 3, "0,25", "morph/subc_harmonic 3 0.250000"},
        {3, 3, "1", "morph/rms 3 1.000000"},
        {4, 3, "-0,5", "morph/rhsm 3 -0.500000"},
        {5, 3, "0.5", "morph/egalize 3"},
        {6, 4, "0.5", "morph/mode 4"},
        {7, 3, "0.5", "morph/anti_mode 3"},
    };
    // The current scale 12-tone equal, so that the mode steps find their divisions.
    Type("copy 3 4");
    Type("equaltemp 12");
    // Apply changes the current scale, so the 12-tone scale is kept in memory 9 and each case
    // below copies it back before it starts.
    Type("copy 0 9");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Type("copy 9 0");
        dialog.Method_Combo->set_active(c.method);
        // Methods 0 to 4 take a factor; 5 to 7 (egalize, mode, anti_mode) don't, so the spin
        // button is greyed out for them and their lines end with the memory number.
        EXPECT_EQ(dialog.Factor_Spin->get_sensitive(), c.method <= 4);
        dialog.With_Spin->set_value(c.memory);
        dialog.Factor_Spin->set_text(c.factor);
        EXPECT_EQ(After(*dialog.Apply_Button), Lines{c.line});
        EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    }
    EXPECT_TRUE(chords.empty()) << "no preview outside slider mode";
}

// Typed by keys, the factor is taken by the spin button when Apply takes the focus: the comma is
// read as a point there too, and the scale is averaged by a quarter.
TEST_F(Morph_Dialog_Window, AFactorTypedWithADecimalCommaAveragesByThatFactor) {
    Morph_Dialog_Record& dialog = Open();
    ASSERT_TRUE(X_Input::Wait_For_Window("Morph"));
    ASSERT_TRUE(X_Input::Focus(dialog));
    Gtk::SpinButton& with = *dialog.With_Spin;
    // The click lands 12 pixels in, on the text and not on the arrows, which would change the
    // number.
    X_Input::Click(with, 12, with.get_allocated_height() / 2);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return with.has_focus(); }, 2000));
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    // The Tab makes the spin button take the 3 and moves on to the factor. The wait for the focus
    // matters: keys sent earlier would still go into the memory field.
    X_Input::Type_Text("3\t");
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Factor_Spin->has_focus(); }, 2000));
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    X_Input::Type_Text("0,25");
    X_Input::Click(*dialog.Apply_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    X_Input::Rest_Pointer();
    EXPECT_EQ(lines, Lines{"morph/geometric 3 0.250000"});
    EXPECT_EQ(dialog.Factor_Spin->get_text(), "0.250000");
    // Three quarters of each just pitch's cents and a quarter of the seven-step pitch's.
    const char* just[] = {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8"};
    std::string expected = "1/1";
    // The geometric mean is linear in cents, so each degree is worked out here without the
    // program's own averaging. For 9/8: 0.75 * 203.910 + 0.25 * 171.429 = 195.790. The octave is
    // 1200 cents in both scales, so it stays 2/1 and is added after the loop.
    for (int i = 0; i < 6; ++i) {
        const std::string ratio = just[i];
        const double cents = 1200 * std::log2(std::stod(ratio.substr(0, ratio.find('/'))) / std::stod(ratio.substr(ratio.find('/') + 1)));
        char image[32];
        std::snprintf(image, sizeof image, "%.3f", 0.75 * cents + 0.25 * 1200.0 * (i + 1) / 7);
        expected += std::string(" ") + image;
    }
    EXPECT_EQ(Current_Scale(), expected + " 2/1");
}

TEST_F(Morph_Dialog_Window, TheFactorOfTheLastLineStartsTheNextWindow) {
    // A pointer and not a reference, because Ok closes the window and the next Open gives another
    // record.
    Morph_Dialog_Record* dialog = &Open();
    dialog->With_Spin->set_value(3);
    dialog->Factor_Spin->set_value(0.75);
    EXPECT_EQ(After(*dialog->Ok_Button), Lines{"morph/geometric 3 0.750000"});
    EXPECT_EQ(Morph_Dialog(), nullptr);
    EXPECT_EQ(Morph_Dialog_Pkg::Last_Factor, 0.75);
    dialog = &Open();
    EXPECT_EQ(dialog->Factor_Spin->get_text(), "0.750000");
    EXPECT_EQ(dialog->With_Spin->get_text(), "1") << "the memory starts afresh";
    // Even a line that fails keeps its factor, and so does a method that sends none.
    dialog->With_Spin->set_value(3);
    dialog->Factor_Spin->set_value(0.125);
    dialog->Method_Combo->set_active(7);
    EXPECT_EQ(After(*dialog->Apply_Button), Lines{"morph/anti_mode 3"});
    EXPECT_TRUE(Scale_Callbacks::Command_Warned);
    EXPECT_EQ(Morph_Dialog_Pkg::Last_Factor, 0.125);
}

// Red needs both sizes to be 0. An empty memory beside a current scale of 7 tones isn't an error,
// and neither is an empty current scale beside a memory of 12 tones.
TEST_F(Morph_Dialog_Window, TheStatusLineShowsBothSizesInRedWhenBothAreEmpty) {
    Morph_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.Size_Label->get_text(), "size: 0 tones, current scale: 7");
    EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Size_Label));
    Type("equaltemp 12");
    Type("copy 0 5");
    // Storing the 12-tone scale in memory 5 left it as the current scale too, so the seven tones
    // are made again to give the label two different sizes.
    Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    dialog.With_Spin->set_value(5);
    EXPECT_EQ(dialog.Size_Label->get_text(), "size: 12 tones, current scale: 7");
    EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Size_Label));
    dialog.With_Spin->set_value(6);
    Type("clear");
    EXPECT_EQ(dialog.Size_Label->get_text(), "size: 0 tones, current scale: 0") << "refreshed by the command";
    EXPECT_TRUE(Dialog_Base::Shows_Error(*dialog.Size_Label));
    dialog.With_Spin->set_value(5);
    EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Size_Label));
}

TEST_F(Morph_Dialog_Window, TheSliderModePreviewsTheAverageInTheListOfChords) {
    std::vector<Window_Registry::Arguments>& player = Fake_Window("Chord_Play_Dialog_Pkg");
    Morph_Dialog_Record& dialog = Open();
    dialog.With_Spin->set_value(3);
    // Both settings are ones that slider mode can't keep: 3.0 lies above the slider's upper limit
    // of 2.0, and method 7 takes no factor. Turning the mode on must bring the factor down to 2.0
    // and the method back to 0.
    dialog.Factor_Spin->set_value(3.0);
    dialog.Method_Combo->set_active(7);
    const std::string before = Current_Scale();

    dialog.Slider_Check->set_active(true);
    // The player window is asked for once, with the argument 1; the fake window records the
    // request instead of opening the real one.
    EXPECT_EQ(player, std::vector<Window_Registry::Arguments>{{"1"}});
    EXPECT_EQ(dialog.Factor_Spin->get_value(), 2.0) << "within Morph_Dialog_Upper";
    EXPECT_EQ(Morph_Dialog_Pkg::Factor_Adjustment->get_upper(), 2.0);
    EXPECT_EQ(Morph_Dialog_Pkg::Factor_Adjustment->get_lower(), -1.0);
    EXPECT_EQ(dialog.Method_Combo->get_active_row_number(), 0) << "a method without a factor gives way";
    EXPECT_TRUE(dialog.Factor_Spin->get_sensitive());
    EXPECT_TRUE(dialog.Slider->get_sensitive());
    ASSERT_FALSE(chords.empty());
    EXPECT_EQ(Image(chords.back()), Image(Averaged(2.0, Scale_Manipulations::Morph_Kind::Logarithmic)));

    // Every change of factor, method or memory hands the average over, and runs no command.
    struct Change {
        std::function<void()> make;
        double factor;
        Scale_Manipulations::Morph_Kind mean;
    };
    // The changes build on each other: each sets one control and leaves the others where the step
    // before put them. The second step, for instance, still averages by the 0.25 that the slider
    // set, now with the arithmetic mean.
    const Change changes[] = {
        {[&] { dialog.Slider->set_value(0.25); }, 0.25, Scale_Manipulations::Morph_Kind::Logarithmic},
        {[&] { dialog.Method_Combo->set_active(1); }, 0.25, Scale_Manipulations::Morph_Kind::Arithmetic},
        {[&] { dialog.Factor_Spin->set_value(-0.5); }, -0.5, Scale_Manipulations::Morph_Kind::Arithmetic},
        {[&] { dialog.Method_Combo->set_active(4); }, -0.5, Scale_Manipulations::Morph_Kind::Rhsm},
    };
    for (const Change& change : changes) {
        chords.clear();
        change.make();
        // Exactly one chord for each change: the slider and the factor spin button move together,
        // and that must not hand the same average over twice.
        ASSERT_EQ(chords.size(), 1u);
        EXPECT_EQ(Image(chords.back()), Image(Averaged(change.factor, change.mean)));
    }
    chords.clear();
    // Memory 1 is empty here, yet the change still hands one chord over, the same as Morph_Scales
    // makes with an empty scale.
    dialog.With_Spin->set_value(1);
    ASSERT_EQ(chords.size(), 1u);
    EXPECT_EQ(Image(chords.back()), Image(Averaged(-0.5, Scale_Manipulations::Morph_Kind::Rhsm, 1)));
    chords.clear();
    dialog.With_Spin->set_value(3);
    Type("equaltemp 5");
    EXPECT_FALSE(chords.empty()) << "a command that changes the scale refreshes the preview";
    // Undo takes back the equaltemp 5 typed above, so the comparison with the scale at the start
    // shows that the previews left no trace.
    Type("undo");
    EXPECT_TRUE(lines == (Lines{"equaltemp 5", "undo"})) << "the preview runs no command";
    EXPECT_EQ(Current_Scale(), before);
    EXPECT_EQ(refreshed, 0);

    dialog.Slider_Check->set_active(false);
    EXPECT_EQ(refreshed, 1) << "the player takes its own chord again";
    // Leaving the mode keeps the factor and widens only the upper limit, from 2.0 to 10000; the
    // lower limit is -1 in both modes. A factor of 3.0 can then be set again, and no chord follows
    // it.
    EXPECT_EQ(dialog.Factor_Spin->get_value(), -0.5);
    EXPECT_EQ(Morph_Dialog_Pkg::Factor_Adjustment->get_upper(), 10000.0);
    EXPECT_EQ(Morph_Dialog_Pkg::Factor_Adjustment->get_lower(), -1.0);
    EXPECT_FALSE(dialog.Slider->get_sensitive());
    chords.clear();
    dialog.Factor_Spin->set_value(3.0);
    EXPECT_TRUE(chords.empty());
}

TEST_F(Morph_Dialog_Window, TheSliderModeOpensTheListOfChordsAndChangesNoScale) {
    // No fake window and no recording hooks in this test: the mode opens the real List of Chords,
    // which is then looked up by its title among the visible top-level windows.
    Chord_Play_Hooks::Install({});
    Morph_Dialog_Record& dialog = Open();
    dialog.With_Spin->set_value(3);
    dialog.Slider_Check->set_active(true);
    Gtk::Window* chord_list = nullptr;
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_visible() && window->get_title() == "List of Chords") chord_list = window;
    ASSERT_NE(chord_list, nullptr);
    dialog.Slider->set_value(1.5);
    dialog.Slider_Check->set_active(false);
    EXPECT_EQ(Morph_Dialog(), &dialog);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Current_Scale(), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // Closed by hand, since it is a window of its own and the Morph dialog leaves it open.
    chord_list->close();
}

TEST_F(Morph_Dialog_Window, TheSliderReportsWhenThePointerLetsGo) {
    Fake_Window("Chord_Play_Dialog_Pkg");
    Morph_Dialog_Record& dialog = Open();
    dialog.With_Spin->set_value(3);
    dialog.Slider_Check->set_active(true);
    Gui_Test::Settle(dialog);
    // Sends a button event straight to the slider, without the X server. The event takes its own
    // reference to the window because gdk_event_free gives one back, and it names the pointer
    // device, which gdk_event_new leaves unset.
    const auto button = [&dialog](GdkEventType type) {
        GdkEvent* event = gdk_event_new(type);
        event->button.window = GDK_WINDOW(g_object_ref(dialog.Slider->get_window()->gobj()));
        event->button.button = 1;
        event->button.time = GDK_CURRENT_TIME;
        gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
        gtk_widget_event(GTK_WIDGET(dialog.Slider->gobj()), event);
        gdk_event_free(event);
        Gui_Test::Pump();
    };
    button(GDK_BUTTON_PRESS);
    // Cleared after the press, so that only what happens while the button is held counts. The new
    // value must wait for the release, which then hands over one chord and not one for each step
    // of a drag.
    chords.clear();
    dialog.Slider->set_value(1.5);
    EXPECT_TRUE(chords.empty()) << "held";
    button(GDK_BUTTON_RELEASE);
    ASSERT_EQ(chords.size(), 1u);
    // The expected average uses the factor that the spin button shows, so the check holds wherever
    // the press and release left the slider.
    EXPECT_EQ(Image(chords.back()), Image(Averaged(dialog.Factor_Spin->get_value(), Scale_Manipulations::Morph_Kind::Logarithmic)));
}

TEST_F(Morph_Dialog_Window, AFactorThatCannotBeAveragedHandsNothingOver) {
    Fake_Window("Chord_Play_Dialog_Pkg");
    // Memory 3 twice the current scale: the arithmetic mean at -1 is 0.
    Type("copy 0 9");
    Type("move 2/1 1");
    Type("copy 0 3");
    Type("copy 9 0");
    Morph_Dialog_Record& dialog = Open();
    dialog.With_Spin->set_value(3);
    dialog.Method_Combo->set_active(1);
    dialog.Slider_Check->set_active(true);
    chords.clear();
    // The mean weighs the current scale by 1 - factor and the memory by the factor. At -1 the
    // pitch 3/2 and its double 3/1 give 2 * 1.5 - 3 = 0, which is no pitch, so nothing goes to the
    // player. At -0.5 they give 1.5 * 1.5 - 0.5 * 3 = 0.75, and the preview works again in the
    // same window.
    dialog.Factor_Spin->set_value(-1.0);
    EXPECT_TRUE(chords.empty());
    EXPECT_EQ(Morph_Dialog(), &dialog);
    dialog.Factor_Spin->set_value(-0.5);
    EXPECT_EQ(chords.size(), 1u);
}

TEST_F(Morph_Dialog_Window, TheWidthIsKeptUnderItsKey) {
    Morph_Dialog_Record* dialog = &Open();
    Gui_Test::Settle(*dialog);
    EXPECT_GE(dialog->get_allocated_width(), 500) << "the default width";
    // The size request stands in for a user widening the window; -1 leaves the height alone.
    // Settle must follow, because the width is allocated only when the layout has run, and closing
    // stores that width.
    dialog->set_size_request(620, -1);
    Gui_Test::Settle(*dialog);
    dialog->Cancel_Button->clicked();
    // The default of 0 tells a missing key from a stored width. The second window has no size
    // request, so its 620 can only come from this key.
    EXPECT_EQ(Orvel_Ini::Get_Integer("Morph_Dialog_Size", 0), 620);
    dialog = &Open();
    Gui_Test::Settle(*dialog);
    EXPECT_EQ(dialog->get_allocated_width(), 620);
}

}  // namespace
