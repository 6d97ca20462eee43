// The List of Chords window sounding on the virtual MIDI device: Play and the chord's changes,
// the 16-tone limit, the octave keys, no device, no free channel, the chord memories held on the
// digit keys, the Morph window's chord, and the approximation in an equal division.
#include "views/view/chord_play_fixture.hpp"

#include "desktop/scale_desktop.hpp"
#include "gui/chord_play_hooks.hpp"
#include "support/x/x_input.hpp"

namespace {

using namespace Chord_Play_Test;

using Chord_Play_Sound = Chord_Sound_Window;

TEST_F(Chord_Play_Sound, PlaySoundsTheChordAsABlockWithEachTonesVelocityAndFollowsItsChanges) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    EXPECT_TRUE(window.Play_Button->get_sensitive());
    for (size_t i = 0; i < 3; ++i) window.Vel_Adjustments[i]->set_value(90.0 - 10.0 * static_cast<double>(i));
    Gui_Test::Pump();
    EXPECT_TRUE(Sent().empty());

    Play(window, true);
    EXPECT_TRUE(CB::Playing);
    std::vector<Tone> tones = Sent();
    EXPECT_EQ(Cents_Of(tones), (std::vector<double>{0.0, 386.3, 702.0}));
    EXPECT_EQ(Velocities_Of(tones), (std::vector<int>{90, 80, 70}));
    // One channel a tone.
    EXPECT_NE(tones[0].channel, tones[1].channel);
    EXPECT_NE(tones[1].channel, tones[2].channel);
    EXPECT_EQ(Sounding(), 3);

    // A velocity of the chord's tones sounds it anew; one beyond them does not.
    window.Vel_Adjustments[1]->set_value(60);
    Gui_Test::Pump();
    EXPECT_EQ(Velocities_Of(Sent()), (std::vector<int>{90, 60, 70}));
    window.Vel_Adjustments[5]->set_value(10);
    Gui_Test::Pump();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Sounding(), 3);

    // Another row, and an inversion, replace the chord that sounds.
    Select(window, "Minor triad");
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{0.0, 315.6, 702.0}));
    EXPECT_EQ(Sounding(), 3);
    Click(*window.Next_Button);
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{0.0, 386.3, 884.4}));
    EXPECT_EQ(Sounding(), 3);

    // The just-chord editor's changes sound too.
    window.Just_Check->set_active(true);
    Gui_Test::Pump();
    Sent();
    // 12:15:20 over 1:1:1; the third tone becomes 18/12.
    window.Num_Adjustments[2]->set_value(18);
    Gui_Test::Pump();
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{0.0, 386.3, 702.0}));
    EXPECT_EQ(Sounding(), 3);
    window.Just_Check->set_active(false);
    Gui_Test::Pump();

    // Space and Ctrl+L switch Play; off silences the chord.
    Press(window, GDK_KEY_space);
    EXPECT_FALSE(CB::Playing);
    EXPECT_FALSE(window.Play_Button->get_active());
    EXPECT_EQ(Sounding(), 0);
    Press(window, GDK_KEY_l, GDK_CONTROL_MASK);
    EXPECT_TRUE(CB::Playing);
    EXPECT_EQ(Sounding(), 3);
    // Closing the window releases it.
    Chord_Play_Dialog_Pkg::Destroy_Window();
    EXPECT_EQ(Sounding(), 0);
}

TEST_F(Chord_Play_Sound, AChordOfTwentyTonesSoundsItsFirstSixteenInEitherPosition) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Twenty harmonics");
    Play(window, true);
    std::vector<Tone> tones = Sent();
    ASSERT_EQ(tones.size(), 16u);
    EXPECT_EQ(Sounding(), 16);
    // Beyond the eight velocity spins, the default velocity.
    EXPECT_EQ(tones[8].velocity, Scale_Sound::Default_Velocity());
    EXPECT_NEAR(tones[15].cents, 4800.0, 0.1);
    Click(*window.Next_Button);
    EXPECT_EQ(Sent().size(), 16u);
    EXPECT_EQ(Sounding(), 16);
}

TEST_F(Chord_Play_Sound, PlusRaisesTheSoundingChordAnOctaveUpToSeven) {
    // A low base frequency, so that seven octaves up stay within the keys.
    Type("set frequency 16.351598");
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    Play(window, true);
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{0.0, 386.3, 702.0}));
    Press(window, GDK_KEY_plus);
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{1200.0, 1586.3, 1902.0}));
    for (int i = 2; i <= 7; ++i) Press(window, GDK_KEY_plus);
    EXPECT_EQ(Cents_Of(Sent()).back(), 8400.0 + 702.0);
    Press(window, GDK_KEY_plus);
    EXPECT_EQ(CB::Octave_Offset, 7.0);
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{8400.0, 8786.3, 9102.0}));
    EXPECT_EQ(Sounding(), 3);
    Press(window, GDK_KEY_minus);
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{7200.0, 7586.3, 7902.0}));
}

TEST_F(Chord_Play_Sound, AToneWithoutAFreeChannelIsLeftOutSilently) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Dominant seventh");
    // Three channels left for four tones.
    for (int c = 0; c < 13; ++c) Scale_Sound::Reserve_Channel(c, true);
    boxes.clear();
    Play(window, true);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(CB::Playing);
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{0.0, 386.3, 702.0}));
    EXPECT_EQ(Sounding(), 3);
    // The next change releases those three and strikes again.
    Select(window, "Major triad");
    EXPECT_EQ(Sounding(), 3);
    Play(window, false);
    EXPECT_EQ(Sounding(), 0);
    for (int c = 0; c < 13; ++c) Scale_Sound::Reserve_Channel(c, false);
}

TEST_F(Chord_Play_Sound, TheDigitsSoundTheChordMemoriesWhileHeld) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    Press(window, GDK_KEY_3, GDK_CONTROL_MASK);
    EXPECT_EQ(Degrees(CB::Chord_Memories()[3]), (std::vector<std::string>{"5/4", "3/2"}));
    Select(window, "Minor triad");
    Play(window, true);
    EXPECT_EQ(Sounding(), 3);
    Sent();

    Press(window, GDK_KEY_3);
    // Play goes off: the memory alone sounds.
    EXPECT_FALSE(CB::Playing);
    EXPECT_FALSE(window.Play_Button->get_active());
    EXPECT_TRUE(CB::Memory_Held);
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{0.0, 386.3, 702.0}));
    EXPECT_EQ(Sounding(), 3);
    // The key's repeats strike nothing more.
    Press(window, GDK_KEY_3);
    Press(window, GDK_KEY_4);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Sounding(), 3);
    Release(window, GDK_KEY_3);
    EXPECT_FALSE(CB::Memory_Held);
    EXPECT_EQ(Sounding(), 0);
    // Changing the chord sounds nothing now that Play is off.
    Select(window, "Major triad");
    EXPECT_EQ(Sounding(), 0);

    // The menu stores too; Ctrl+Z empties every memory.
    Action("M7");
    EXPECT_EQ(Scale_Bounded::Length(CB::Chord_Memories()[7]), 2);
    Press(window, GDK_KEY_z, GDK_CONTROL_MASK);
    for (const Scale_Bounded::Scale& memory : CB::Chord_Memories()) EXPECT_EQ(Scale_Bounded::Length(memory), 0);
    Action("M7");
    Action("E");
    EXPECT_EQ(Scale_Bounded::Length(CB::Chord_Memories()[7]), 0);
}

TEST_F(Chord_Play_Sound, AMemorySoundsWhereItWasStored) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    // A climbing inversion starts from the third: the chord sounds a major third up.
    Press(window, GDK_KEY_Right, GDK_SHIFT_MASK);
    Play(window, true);
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{386.3, 702.0, 1200.0}));
    Press(window, GDK_KEY_5, GDK_CONTROL_MASK);
    EXPECT_NEAR(CB::Memory_Offsets[5], std::log2(1.25), 1e-12);
    // Held while that inversion is still the chord: the same pitches, not a third higher.
    Press(window, GDK_KEY_5);
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{386.3, 702.0, 1200.0}));
    Release(window, GDK_KEY_5);
    // And so from root position.
    Select(window, "Minor triad");
    Press(window, GDK_KEY_5);
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{386.3, 702.0, 1200.0}));
    Release(window, GDK_KEY_5);
    EXPECT_EQ(Sounding(), 0);
}

TEST_F(Chord_Play_Sound, AChordOfMoreThanSixteenTonesStaysOutOfAMemory) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    Press(window, GDK_KEY_1, GDK_CONTROL_MASK);
    Select(window, "Twenty harmonics");
    boxes.clear();
    Press(window, GDK_KEY_1, GDK_CONTROL_MASK);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_EQ(boxes[0].message, "A chord memory holds at most 16 tones; this chord has 20");
    EXPECT_EQ(Degrees(CB::Chord_Memories()[1]), (std::vector<std::string>{"5/4", "3/2"}));
    // Sixteen tones fit.
    Select(window, "Sixteen harmonics");
    boxes.clear();
    Action("M1");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Scale_Bounded::Length(CB::Chord_Memories()[1]), 15);
    Press(window, GDK_KEY_1);
    EXPECT_EQ(Sent().size(), 16u);
    Release(window, GDK_KEY_1);
}

TEST_F(Chord_Play_Sound, TheMorphWindowChordIsShownAndSounded) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    Play(window, true);
    Sent();
    Scale_Bounded::Scale chord(4);
    Scale_Bounded::Append(chord, Pitches::From_Fraction(6, 5));
    Scale_Bounded::Append(chord, Pitches::From_Fraction(3, 2));
    Chord_Play_Hooks::Set_Chord(chord);
    Gui_Test::Pump();
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"6/5", "3/2"}));
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{0.0, 315.6, 702.0}));
    EXPECT_EQ(window.Name_Label->get_text(), "Minor triad");
    EXPECT_EQ(Sounding(), 3);
    Chord_Play_Hooks::Refresh_From_Spins();
    Gui_Test::Pump();
    EXPECT_EQ(Sounding(), 3);
}

class Chord_Play_Without_Device : public Chord_Sound_Window {
protected:
    bool With_Device() override { return false; }
};

TEST_F(Chord_Play_Without_Device, PlayStaysOff) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    Play(window, true);
    EXPECT_FALSE(window.Play_Button->get_active());
    EXPECT_FALSE(CB::Playing);
    Press(window, GDK_KEY_space);
    EXPECT_FALSE(CB::Playing);
}

// ---- The equal division ----

TEST_F(Chord_Play_Sound, TheDivisionSetsItsSliderItsStepAndTheApproximatedChord) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    EXPECT_FALSE(window.Division_Spin->get_sensitive());
    Play(window, true);
    Sent();
    window.Approximate_Check->set_active(true);
    Gui_Test::Pump();
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(window.Division_Spin), static_cast<Gtk::Widget*>(window.Fraction_Slider),
                                static_cast<Gtk::Widget*>(window.Consistent_Check)})
        EXPECT_TRUE(widget->get_sensitive());
    EXPECT_TRUE(window.Division_Spin->has_focus());
    // At 12 the triad leaves the catalogue.
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"400.0", "700.0"}));
    EXPECT_EQ(window.Name_Label->get_text(), "Chord in 12.0000-tone ET");
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{0.0, 400.0, 700.0}));
    EXPECT_EQ(window.Et_Label_2->get_text().raw().rfind("unique:", 0), 0u);
    EXPECT_EQ(window.Et_Label_1->get_text(), "");
    window.Consistent_Check->set_active(true);
    Gui_Test::Pump();
    EXPECT_EQ(window.Et_Label_1->get_text().raw().rfind("limit:", 0), 0u);
    EXPECT_TRUE(CB::Consistent_Mode);
    window.Consistent_Check->set_active(false);
    Gui_Test::Pump();
    EXPECT_EQ(window.Et_Label_1->get_text(), "");
    Sent();

    window.Division_Spin->set_value(12.5);
    Gui_Test::Pump();
    EXPECT_EQ(CB::Division, 12.5);
    EXPECT_EQ(window.Fraction_Adjustment->get_lower(), 12.0);
    EXPECT_DOUBLE_EQ(window.Fraction_Adjustment->get_upper(), 12.99999);
    EXPECT_NEAR(window.Fraction_Adjustment->get_value(), 12.5, 1e-9);
    EXPECT_TRUE(window.Division_Spin->get_tooltip_text().raw().ends_with("96.0000 cents"))
        << window.Division_Spin->get_tooltip_text();
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{0.0, 384.0, 672.0}));
    // The slider sets the fraction.
    window.Fraction_Adjustment->set_value(12.25);
    Gui_Test::Pump();
    EXPECT_NEAR(CB::Division, 12.25, 1e-9);
    EXPECT_NEAR(window.Division_Spin->get_value(), 12.25, 1e-9);
    // A whole step moves the slider's range along.
    window.Division_Spin->set_value(19.25);
    Gui_Test::Pump();
    EXPECT_EQ(window.Fraction_Adjustment->get_lower(), 19.0);
    EXPECT_NEAR(CB::Division, 19.25, 1e-9);

    window.Approximate_Check->set_active(false);
    Gui_Test::Pump();
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"5/4", "3/2"}));
    EXPECT_EQ(window.Et_Label_1->get_text(), "");
    EXPECT_EQ(window.Et_Label_2->get_text(), "");
    EXPECT_FALSE(window.Division_Spin->get_sensitive());
    // Closing stores the consistent option.
    window.Consistent_Check->set_active(true);
    Gui_Test::Pump();
    Chord_Play_Dialog_Pkg::Destroy_Window();
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Chord_Approx_Consistent", false));
}

// A press or release of the first mouse button at the slider's left end.
void Slider_Button(Gtk::Scale& slider, GdkEventType type) {
    GdkEvent* event = gdk_event_new(type);
    event->button.window = GDK_WINDOW(g_object_ref(slider.get_window()->gobj()));
    event->button.button = 1;
    event->button.x = slider.get_allocation().get_x() + 2;
    event->button.y = slider.get_allocation().get_y() + slider.get_allocated_height() / 2.0;
    event->button.time = GDK_CURRENT_TIME;
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_widget_event(GTK_WIDGET(slider.gobj()), event);
    gdk_event_free(event);
    Gui_Test::Pump();
}

// With the approximation on, the fraction slider pressed and dragged to Value, still held.
void Drag_Slider(Chord_Play_Dialog_Record& window, double value) {
    window.Approximate_Check->set_active(true);
    Gui_Test::Settle(window);
    Slider_Button(*window.Fraction_Slider, GDK_BUTTON_PRESS);
    window.Fraction_Adjustment->set_value(value);
    Gui_Test::Pump();
}

TEST_F(Chord_Play_Sound, ADraggedSliderSetsTheDivisionWhenItIsReleased) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    Drag_Slider(window, 12.5);
    EXPECT_EQ(CB::Division, 12.0);
    Slider_Button(*window.Fraction_Slider, GDK_BUTTON_RELEASE);
    EXPECT_NEAR(CB::Division, window.Fraction_Adjustment->get_value(), 1e-9);
    EXPECT_NEAR(window.Division_Spin->get_value(), window.Fraction_Adjustment->get_value(), 1e-9);
}

class Chord_Play_Slider_Not_Delayed : public Chord_Sound_Window {
protected:
    std::string Settings() override { return "Chord_Slider_Delayed 0\n"; }
};

TEST_F(Chord_Play_Slider_Not_Delayed, ADraggedSliderSetsTheDivisionAtOnce) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    Drag_Slider(window, 12.5);
    EXPECT_NEAR(CB::Division, 12.5, 1e-9);
    Slider_Button(*window.Fraction_Slider, GDK_BUTTON_RELEASE);
}

TEST_F(Chord_Play_Sound, AChordThatIsNotConsistentShowsAnErrorAndStaysUnapproximated) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Neutral third dyad");
    window.Consistent_Check->set_active(true);
    Gui_Test::Pump();
    boxes.clear();
    window.Approximate_Check->set_active(true);
    Gui_Test::Pump();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_EQ(boxes[0].message, "Quantization was not consistent");
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"11/9"}));
    // Nearest rounding takes it.
    boxes.clear();
    window.Consistent_Check->set_active(false);
    Gui_Test::Pump();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"300.0"}));
}

}  // namespace

namespace {

// The list met with the server's pointer and keyboard: a clicked row shows its chord, a click on
// Play sounds it at 1200 log2 of each ratio above the base, "+" on the keyboard raises it an
// octave, a digit held after Ctrl+digit sounds that memory until its release, and a right click
// on another row opens the menu without moving the selection.
TEST_F(Chord_Play_Sound, TheServersPointerAndKeysChooseSoundAndStoreTheChord) {
    Chord_Play_Dialog_Record& window = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(window));
    ASSERT_TRUE(X_Input::Focus(window));
    const auto row_point = [&](const std::string& name) {
        for (const Gtk::TreeModel::Row& row : window.Chord_Store->children())
            if (Glib::ustring(row[window.Columns.Names]).raw() == name) {
                Gdk::Rectangle cell;
                window.Chord_View->get_cell_area(window.Chord_Store->get_path(row), *window.Chord_View->get_column(0), cell);
                int x = 0, y = 0;
                window.Chord_View->convert_bin_window_to_widget_coords(cell.get_x() + 4, cell.get_y() + cell.get_height() / 2, x, y);
                return X_Input::Screen_Point(*window.Chord_View, x, y);
            }
        throw std::runtime_error(name + " is not listed");
    };
    const std::vector<double> triad{0.0, std::round(12000.0 * std::log2(5.0 / 4.0)) / 10.0,
                                    std::round(12000.0 * std::log2(3.0 / 2.0)) / 10.0};
    const auto raised = [&](double octaves) {
        std::vector<double> out;
        for (double c : triad) out.push_back(c + 1200.0 * octaves);
        return out;
    };
    X_Input::Click(row_point("Major triad"));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return window.Name_Label->get_text() == "Major triad"; }, 3000));
    EXPECT_EQ(window.Ratio_Label->get_text().raw(), " 4:5:6");
    X_Input::Click(*window.Play_Button);
    std::vector<Tone> tones;
    ASSERT_TRUE(X_Input::Wait_Until([&] {
        for (const Tone& t : Sent()) tones.push_back(t);
        return tones.size() >= 3;
    }, 3000)) << "Play sounded nothing";
    EXPECT_EQ(Cents_Of(tones), triad);
    ASSERT_TRUE(window.Chord_View->has_focus());
    tones.clear();
    X_Input::Tap(GDK_KEY_plus);
    ASSERT_TRUE(X_Input::Wait_Until([&] {
        for (const Tone& t : Sent()) tones.push_back(t);
        return tones.size() >= 3;
    }, 3000)) << "+ sounded nothing";
    EXPECT_EQ(Cents_Of(tones), raised(1));
    EXPECT_EQ(Sounding(), 3);
    X_Input::Tap(GDK_KEY_minus);
    X_Input::Click(*window.Play_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Sounding() == 0; }, 3000)) << "Play off left the chord sounding";
    X_Input::Tap(GDK_KEY_3, {GDK_KEY_Control_L});
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Degrees(CB::Chord_Memories()[3]).size() == 2; }, 3000));
    X_Input::Key(GDK_KEY_3, true);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Sounding() == 3; }, 3000)) << "the held digit sounds nothing";
    X_Input::Key(GDK_KEY_3, false);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Sounding() == 0; }, 3000)) << "the released digit goes on sounding";
    X_Input::Click(row_point("Minor triad"), 3);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return window.Popup_Menu && window.Popup_Menu->get_visible(); }, 3000));
    EXPECT_EQ(window.Name_Label->get_text(), "Major triad");
    X_Input::Tap(GDK_KEY_Escape);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !window.Popup_Menu->get_visible(); }, 3000));
    EXPECT_EQ(Chord_Play_Dialog_Pkg::Instance(), &window);
    X_Input::Rest_Pointer();
}

// The velocities' row, made when "Set velocities" is first ticked, met by the pointer and the
// keyboard: its spins come on screen, a velocity typed into one of the sounding chord's tones
// sounds the chord anew with it, and Escape in a velocity field closes the window as in the
// other tone fields.
TEST_F(Chord_Play_Sound, TheVelocitiesTickedOnByThePointerTakeATypedVelocityAndTheirKeys) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(window));
    ASSERT_TRUE(X_Input::Focus(window));
    X_Input::Click(*window.Play_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Sounding() == 3; }, 3000)) << "Play sounded nothing";
    Sent();
    ASSERT_TRUE(window.Vel_Spins.empty());
    X_Input::Click(*window.Velocities_Check);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return window.Vel_Spins.size() == 8 && window.Vel_Spins[1]->get_mapped(); }, 3000))
        << "the velocities did not come on screen";
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(window));
    Gtk::SpinButton& second = *window.Vel_Spins[1];
    X_Input::Click(second, second.get_allocated_width() / 4, second.get_allocated_height() / 2);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return second.has_focus(); }, 3000));
    // (Ctrl+A is the window's own command: the field's text is selected from its start.)
    X_Input::Tap(GDK_KEY_Home);
    X_Input::Tap(GDK_KEY_End, {GDK_KEY_Shift_L});
    X_Input::Type_Text("55\n");
    std::vector<Tone> tones;
    ASSERT_TRUE(X_Input::Wait_Until([&] {
        for (const Tone& t : Sent()) tones.push_back(t);
        return tones.size() >= 3;
    }, 3000)) << "the typed velocity sounded nothing";
    ASSERT_EQ(tones.size(), 3u) << "the chord sounded before the velocity was entered";
    const int velocity = static_cast<int>(std::lround(window.Vel_Adjustments[0]->get_value()));
    EXPECT_EQ(Velocities_Of(tones), (std::vector<int>{velocity, 55, velocity}));
    X_Input::Tap(GDK_KEY_Escape);
    EXPECT_TRUE(X_Input::Wait_Until([] { return Chord_Play_Dialog_Pkg::Instance() == nullptr; }, 3000))
        << "Escape in a velocity field left the window open";
    X_Input::Rest_Pointer();
}

}  // namespace

namespace {

// The just chord editor met with the server's pointer and keyboard: "Make just chord" clicked,
// a numerator typed over and left with Tab, another raised with the Up key, Escape in a field.
TEST_F(Chord_Play_Sound, TheJustChordEditorTakesTypedNumeratorsAndItsKeys) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(window));
    ASSERT_TRUE(X_Input::Focus(window));
    X_Input::Click(*window.Just_Check);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return window.Nums_Row->get_sensitive(); }, 3000));
    Gui_Test::Settle(window);
    const auto into = [&](Gtk::SpinButton& spin) {
        X_Input::Click(spin, 30, spin.get_allocated_height() / 2);
        return X_Input::Wait_Until([&] { return spin.has_focus(); }, 3000);
    };
    ASSERT_TRUE(into(*window.Num_Spins[1]));
    X_Input::Tap(GDK_KEY_End);
    X_Input::Tap(GDK_KEY_BackSpace);
    X_Input::Type_Text("7");
    X_Input::Tap(GDK_KEY_Tab);
    // 4:7:6 over 1:1:1 is the chord 1/1 7/4 3/2.
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Degrees() == std::vector<std::string>{"7/4", "3/2"}; }, 3000));
    char cents[16];
    std::snprintf(cents, sizeof cents, "%.3f", 1200.0 * std::log2(7.0 / 4.0));
    EXPECT_NE(window.Cents_Line_Label->get_text().raw().find(cents), std::string::npos) << window.Cents_Line_Label->get_text();
    EXPECT_EQ(window.Ratio_Label->get_text().raw(), " 4:7:6");
    ASSERT_TRUE(into(*window.Num_Spins[2]));
    X_Input::Tap(GDK_KEY_Up);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Degrees() == std::vector<std::string>{"7/4", "7/4"}; }, 3000));
    X_Input::Tap(GDK_KEY_Escape);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Chord_Play_Dialog_Pkg::Instance() == nullptr; }, 3000))
        << "Escape in a tone's field leaves the window open";
    X_Input::Rest_Pointer();
}

}  // namespace

namespace {

// The list's own Ctrl keys pressed on the server's keyboard act in the list, not as the main
// window's shortcuts of the same keys: Ctrl+Z empties the chord memories (the main menu's Ctrl+Z
// would undo the scale) and Ctrl+L switches Play on (the main menu's opens the list of commands).
TEST_F(Chord_Play_Sound, ItsCtrlKeysAreItsOwnNotTheMainWindows) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(window));
    ASSERT_TRUE(X_Input::Focus(window));
    window.Chord_View->grab_focus();
    Gui_Test::Pump();
    const int tones = Scale_Desktop::Current_Scale().Count();
    X_Input::Tap(GDK_KEY_3, {GDK_KEY_Control_L});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Degrees(CB::Chord_Memories()[3]).size() == 2; }, 3000));
    X_Input::Tap(GDK_KEY_z, {GDK_KEY_Control_L});
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Degrees(CB::Chord_Memories()[3]).empty(); }, 3000)) << "Ctrl+Z kept the memory";
    X_Input::Tap(GDK_KEY_l, {GDK_KEY_Control_L});
    EXPECT_TRUE(X_Input::Wait_Until([&] { return CB::Playing; }, 3000)) << "Ctrl+L left Play off";
    EXPECT_EQ(Sounding(), 3);
    X_Input::Tap(GDK_KEY_l, {GDK_KEY_Control_L});
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !CB::Playing && Sounding() == 0; }, 3000));
    EXPECT_EQ(Scale_Desktop::Current_Scale().Count(), tones);
    EXPECT_TRUE(window.has_toplevel_focus());
}

}  // namespace
