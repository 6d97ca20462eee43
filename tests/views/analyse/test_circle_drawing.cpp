// The tone circle and temperament radar at work: the points drawn for a generator, the messages
// of an incomplete cycle and an empty scale, 1/1 below, the margins, the radar's generator and
// the tone circle's coming back, the interval lists (inverse, interval 2 alone, too large a
// scale, the generator after a change of scale), the lines of interval 1, the transposition
// label, a press that plays a line and draws it red, closing while it sounds, reopening, the
// colour settings' fall-backs, the settings written at closing, a drawing that fails, the
// New Temperament window's radar and the pictures of both modes on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "support/gui_session.hpp"
#include "support/sounding_notes.hpp"
#include "support/x/x_input.hpp"
#include "views/analyse/circle_dialog.hpp"
#include "views/analyse/circle_dialog_callbacks.hpp"

namespace {

namespace Cb = Circle_Dialog_Pkg::Callbacks;
using Circle_Dialog_Pkg::Circle_Dialog_Record;

// Drives the tone circle window through its widgets and callbacks, then reads what the drawing
// left in the callbacks' namespace: the hit entries, the last frame and the message. A test opens
// the window, changes a widget and pumps the event loop before it looks, because those results are
// refreshed by the redraw. That state lives outside the window and parts of it outlast a closing,
// which several tests check or reset by hand. The playing tests add a virtual MIDI device and
// compare the notes it received between two looks.
class Circle_Drawing : public Gui_Session {
protected:
    // The window goes first, while the session it was opened in still exists; the base class then
    // takes the session down.
    void TearDown() override {
        Circle_Dialog_Pkg::Destroy_Window();
        Gui_Session::TearDown();
    }
    // An empty scale text leaves the current scale alone, for tests that built one themselves or
    // that reopen the window. A missing window throws, since googletest's fatal assertions need a
    // function returning void and this one returns a reference.
    Circle_Dialog_Record& Open(const std::string& scale = "equaltemp 12") {
        if (!scale.empty()) Type(scale);
        Window_Registry::Show("Circle_Dialog_Pkg");
        Circle_Dialog_Record* window = Circle_Dialog_Pkg::Instance();
        if (window == nullptr) throw std::runtime_error("the tone circle is not open");
        Gui_Test::Settle(*window);
        return *window;
    }
    static int Count(Cb::Hit_Kind kind) {
        int n = 0;
        for (const Cb::Hit_Entry& e : Cb::Hits.Entries) n += e.Kind == kind;
        return n;
    }
    // Copies the entries, so they stay usable after a later redraw refills Hits. They keep the
    // order of Hits, and tests that index by position on the circle rely on it.
    static std::vector<Cb::Hit_Entry> Ticks() {
        std::vector<Cb::Hit_Entry> ticks;
        for (const Cb::Hit_Entry& e : Cb::Hits.Entries)
            if (e.Kind == Cb::Hit_Kind::Tick) ticks.push_back(e);
        return ticks;
    }
    // The angle of a pixel about the circle's centre, in turns clockwise from the top.
    static double Turns(const Cb::Pixel& p) {
        // Pixel Y grows downwards, so Centre_Y - Y is the height above the centre; passing the
        // horizontal distance first makes zero point up and angles grow clockwise. A point
        // straight to the right gives a quarter turn, 0.25; one straight to the left gives -0.25,
        // which the next line turns into 0.75.
        const double a = std::atan2(p.X - Cb::Last_Frame.Centre_X, Cb::Last_Frame.Centre_Y - p.Y) / (2 * std::numbers::pi);
        return a < 0 ? a + 1 : a;
    }
    // Counts rows, including the one for no interval, so a list of 11 classes has 12 items.
    static int Items(Gtk::ComboBoxText& combo) { return static_cast<int>(combo.get_model()->children().size()); }
    // Pumping lets the handlers and the redraw run, so the callbacks' state can be read as soon as
    // this returns.
    static void Set(Gtk::SpinButton& spin, double value) {
        spin.set_value(value);
        Gui_Test::Pump();
    }
};

TEST_F(Circle_Drawing, TwelveToneEqualByFifthsIsTwelvePointsATwelfthOfATurnApartAndShowsOnScreen) {
    Circle_Dialog_Record& window = Open();
    EXPECT_EQ(window.get_title().raw(), "Tone Circle");
    Set(*window.Generator_Spin, 7);
    EXPECT_EQ(Cb::Generator, 7);
    const std::vector<Cb::Hit_Entry> ticks = Ticks();
    ASSERT_EQ(ticks.size(), 12u);
    for (std::size_t j = 0; j < ticks.size(); ++j) {
        // Position j holds the degree reached after j generators: j = 2 gives 14 % 12 = 2 and must
        // lie at 2/12 = 0.167 of a turn. The tolerance of 0.01 turn, 3.6 degrees, leaves room for
        // points rounded to whole pixels.
        EXPECT_EQ(ticks[j].First_Degree, static_cast<int>(j * 7 % 12));
        EXPECT_NEAR(Turns(ticks[j].P2), j / 12.0, 0.01) << j;
    }
    EXPECT_EQ(Cb::Drawn_Message, "");
    EXPECT_EQ(window.Area->Cursor_Type(), Gdk::DOT);
    EXPECT_FALSE(window.Scale_Slider->get_visible());
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("tone_circle.png"), 8));
}

TEST_F(Circle_Drawing, AnIncompleteCycleAndAnEmptyScaleSayWhatTheyAre) {
    Circle_Dialog_Record& window = Open();
    // Steps of 2 in a scale of 12 come back to the start after 12 / 2 = 6 points and never meet
    // the odd degrees, hence the message and the six ticks.
    Set(*window.Generator_Spin, 2);
    EXPECT_EQ(Cb::Drawn_Message, "Not a complete cycle");
    EXPECT_EQ(Ticks().size(), 6u);
    Type("clear");
    EXPECT_EQ(Cb::Drawn_Message, "Scale is empty or not suitable");
    // Nothing is left to press.
    EXPECT_TRUE(Cb::Hits.Entries.empty());
    Cb::Press_At(100, 100, 1, 0);
    EXPECT_FALSE(Cb::Hits.Highlight);
}

TEST_F(Circle_Drawing, OneOneBelowPutsDegreeZeroAtTheBottomAndTheNextPointLeftOfIt) {
    Circle_Dialog_Record& window = Open();
    window.Below_Check->set_active(true);
    Gui_Test::Pump();
    EXPECT_TRUE(Cb::Draw_Bottom);
    const std::vector<Cb::Hit_Entry> ticks = Ticks();
    ASSERT_EQ(ticks.size(), 12u);
    // Larger Y is lower on the screen. Going clockwise from the bottom leads left and upwards, so
    // point 1 has a smaller X than the centre while still being below it.
    EXPECT_EQ(ticks[0].P2.X, Cb::Last_Frame.Centre_X);
    EXPECT_GT(ticks[0].P2.Y, Cb::Last_Frame.Centre_Y);
    EXPECT_LT(ticks[1].P2.X, Cb::Last_Frame.Centre_X);
    EXPECT_GT(ticks[1].P2.Y, Cb::Last_Frame.Centre_Y);
}

TEST_F(Circle_Drawing, TheMarginIs12BareAnd45WithATranspositionAnd69WithNamesOrCents) {
    Circle_Dialog_Record& window = Open();
    window.Names_Check->set_active(false);
    window.Cents_Check->set_active(false);
    Gui_Test::Pump();
    // The frame fits the shorter side, and the halves are integer divisions like the expected
    // values here. With a side of 500 the radii are 244, then 227 for the margin of 45 and 215 for
    // 69.
    const int side = std::min(Cb::Width, Cb::Height);
    EXPECT_EQ(Cb::Last_Frame.Radius, (side - 12) / 2);
    Set(*window.Transpose_Spin, 3);
    EXPECT_EQ(Cb::Last_Frame.Radius, (side - 45) / 2);
    // The transposition of 3 stays set from here on, so the checks for 69 also show that the wider
    // margin replaces the 45 and is not added to it.
    window.Cents_Check->set_active(true);
    Gui_Test::Pump();
    EXPECT_EQ(Cb::Last_Frame.Radius, (side - 69) / 2);
    window.Cents_Check->set_active(false);
    window.Names_Check->set_active(true);
    Gui_Test::Pump();
    EXPECT_EQ(Cb::Last_Frame.Radius, (side - 69) / 2);
}

TEST_F(Circle_Drawing, TheRadarTakesAGeneratorOfItsOwnAndTheCircleGetsItsBack) {
    Circle_Dialog_Record& window = Open();
    // 5 differs from the 7 that the radar picks for this scale, so a generator carried over in
    // either direction would show.
    Set(*window.Generator_Spin, 5);
    window.Radar_Button->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(Cb::Radar_Mode);
    EXPECT_EQ(window.Generator_Spin->get_value(), 7);
    EXPECT_EQ(window.get_title().raw(), "Temperament Radar");
    EXPECT_EQ(window.Area->Cursor_Type(), Gdk::TARGET);
    EXPECT_TRUE(window.Scale_Slider->get_visible());
    EXPECT_FALSE(window.Transpose_Box->get_sensitive());
    EXPECT_FALSE(window.Lines_Table->get_sensitive());
    EXPECT_EQ(window.Interval_1_Combo->get_tooltip_text().raw(), "");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("radar.png"), 8));
    window.Radar_Button->clicked();
    Gui_Test::Pump();
    EXPECT_FALSE(Cb::Radar_Mode);
    EXPECT_EQ(window.get_title().raw(), "Tone Circle");
    EXPECT_EQ(window.Generator_Spin->get_value(), 5);
    EXPECT_EQ(Cb::Generator, 5);
    // Ten equal steps: 6 shares 2 with 10 and the second-nearest 5 shares 5; 6 it is.
    Type("equaltemp 10");
    window.Radar_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(window.Generator_Spin->get_value(), 6);
    window.Radar_Button->clicked();
    Gui_Test::Pump();
    // The circle's own 5 survives the change to ten steps because it is still a valid generator
    // there, and the radar's 6 does not overwrite it.
    EXPECT_EQ(window.Generator_Spin->get_value(), 5);
}

TEST_F(Circle_Drawing, TwelveToneEqualListsElevenClassesAndTheInverseFollows) {
    Circle_Dialog_Record& window = Open();
    EXPECT_EQ(Items(*window.Interval_1_Combo), 12);
    EXPECT_EQ(Items(*window.Interval_2_Combo), 12);
    EXPECT_EQ(Cb::Class_Count, 11);
    EXPECT_EQ(window.Interval_1_Combo->get_tooltip_text().raw(), "Draw lines representing that interval");
    window.Inverse_Check->set_active(true);
    Gui_Test::Pump();
    EXPECT_FALSE(window.Interval_2_Combo->get_sensitive());
    // Row numbers equal steps here: row 7 is 700 cents. Its inverse completes the octave, 1200 -
    // 700 = 500 cents, which is row 5 of the second list.
    window.Interval_1_Combo->set_active(7);
    Gui_Test::Pump();
    EXPECT_EQ(window.Interval_2_Combo->get_active_row_number(), 5);
    EXPECT_NEAR(Pitches::Log2_Of(Cb::Interval_1) * 1200, 700, 1e-6);
    EXPECT_NEAR(Pitches::Log2_Of(Cb::Interval_2) * 1200, 500, 1e-6);
}

TEST_F(Circle_Drawing, IntervalTwoAloneBecomesIntervalOne) {
    Circle_Dialog_Record& window = Open();
    window.Interval_2_Combo->set_active(3);
    Gui_Test::Pump();
    // The choice made in the second list moves to Interval_1 and leaves Interval_2 a unison, so
    // the 12 lines, one from each degree, count as lines of interval 1.
    EXPECT_NEAR(Pitches::Log2_Of(Cb::Interval_1) * 1200, 300, 1e-6);
    EXPECT_TRUE(Pitches::Is_Unison(Cb::Interval_2));
    EXPECT_EQ(Count(Cb::Hit_Kind::Interval_1_Line), 12);
}

TEST_F(Circle_Drawing, AboveTheLimitOnlyNoneIsListedAndAGeneratorTooLargeBecomesOne) {
    // 73 is one step above the largest scale that gets a list. At 72 the list holds the row for
    // none and 71 classes, 72 rows in all.
    Circle_Dialog_Record& window = Open("equaltemp 73");
    EXPECT_EQ(Items(*window.Interval_1_Combo), 1);
    EXPECT_EQ(Items(*window.Interval_2_Combo), 1);
    EXPECT_FALSE(window.Lines_Table->get_sensitive());
    EXPECT_EQ(window.Interval_1_Combo->get_tooltip_text().raw(), "No list, scale too large");
    EXPECT_EQ(window.Interval_2_Combo->get_tooltip_text().raw(), "No list, scale too large");
    Type("equaltemp 72");
    EXPECT_EQ(Items(*window.Interval_1_Combo), 72);
    EXPECT_TRUE(window.Lines_Table->get_sensitive());
    // 60 is valid among 72 steps but beyond the upper bound of 11 that twelve steps allow. The
    // generator then restarts at 1; it is not cut down to 11.
    Set(*window.Generator_Spin, 60);
    Type("equaltemp 12");
    EXPECT_EQ(window.Generator_Spin->get_value(), 1);
    EXPECT_EQ(window.Generator_Spin->get_adjustment()->get_upper(), 11);
    EXPECT_EQ(Items(*window.Interval_1_Combo), 12);
}

TEST_F(Circle_Drawing, ChoicesSurviveANotationChangeButNotAScaleChange) {
    Circle_Dialog_Record& window = Open();
    window.Interval_1_Combo->set_active(4);
    Gui_Test::Pump();
    Type("set notation E12");
    EXPECT_EQ(window.Interval_1_Combo->get_active_row_number(), 4);
    EXPECT_FALSE(Pitches::Is_Unison(Cb::Interval_1));
    // Entering a scale resets the choices even when it has the same pitches as before; the
    // notation change above left them in place.
    Type("equaltemp 12");
    EXPECT_EQ(window.Interval_1_Combo->get_active_row_number(), 0);
    EXPECT_TRUE(Pitches::Is_Unison(Cb::Interval_1));
}

TEST_F(Circle_Drawing, TheFifthAtGeneratorSevenJoinsNeighboursAndATranspositionOffTheCycleDrawsNoTicks) {
    Circle_Dialog_Record& window = Open();
    Set(*window.Generator_Spin, 7);
    window.Interval_1_Combo->set_active(7);
    Gui_Test::Pump();
    EXPECT_EQ(Count(Cb::Hit_Kind::Tick), 12);
    ASSERT_EQ(Count(Cb::Hit_Kind::Interval_1_Line), 12);
    for (const Cb::Hit_Entry& e : Cb::Hits.Entries) {
        if (e.Kind == Cb::Hit_Kind::Interval_1_Line) {
            // The second degree is the first plus 7 steps, wrapped at the octave: from degree 8
            // the line goes to 15 % 12 = 3. With generator 7 that is the next point on the circle.
            EXPECT_EQ(e.Second_Degree, (e.First_Degree + 7) % 12);
        }
    }
    // Either mode with a second interval that every point reaches: triads.
    window.Either_Radio->set_active(true);
    window.Interval_2_Combo->set_active(4);
    Gui_Test::Pump();
    EXPECT_TRUE(Cb::Show_Either);
    EXPECT_EQ(Count(Cb::Hit_Kind::Triad), 12);
    // Generator 2, transposition 1: not on the cycle; the label names degree 1 all the same.
    Set(*window.Generator_Spin, 2);
    // Degree 1 is odd, so the cycle of generator 2 never reaches it. The six ticks of that cycle
    // remain, and the info label has text until the transposition returns to 0.
    Set(*window.Transpose_Spin, 1);
    EXPECT_FALSE(window.Transpose_Info_Label->get_text().empty());
    EXPECT_EQ(Count(Cb::Hit_Kind::Tick), 6);
    Set(*window.Transpose_Spin, 0);
    EXPECT_EQ(window.Transpose_Info_Label->get_text().raw(), "");
}

TEST_F(Circle_Drawing, AnExactScalesClassesReadBackAsTheirRatios) {
    Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    Scale_Bounded::Clear(s);
    for (const char* ratio : {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}) Scale_Bounded::Append(s, Pitches::Value(ratio));
    // The scale was appended directly to the current one, so no scale command may be typed here;
    // it would replace these ratios.
    Circle_Dialog_Record& window = Open("");
    // Row 1 exists only if there are classes besides the row for none, so this must hold before it
    // is selected.
    ASSERT_GT(Cb::Class_Count, 1);
    window.Interval_1_Combo->set_active(1);
    Gui_Test::Pump();
    EXPECT_TRUE(Cb::Interval_1.Is_Rational()) << window.Interval_1_Combo->get_active_text().raw();
    EXPECT_FALSE(Pitches::Is_Unison(Cb::Interval_1));
}

TEST_F(Circle_Drawing, TheMinusIntervalIsTakenFromEachStep) {
    Circle_Dialog_Record& window = Open();
    window.Interval_Combo->Entry().set_text("3/2");
    Gui_Test::Pump();
    EXPECT_TRUE(Pitches::Equal(Cb::Minus_Interval, Pitches::From_Fraction(3, 2)));
    // Text that does not read as a pitch gives a unison and does not keep the earlier 3/2, so
    // nothing is subtracted from the steps.
    window.Interval_Combo->Entry().set_text("no pitch");
    Gui_Test::Pump();
    EXPECT_TRUE(Pitches::Is_Unison(Cb::Minus_Interval));
    window.Cents_Check->set_active(false);
    Gui_Test::Pump();
    EXPECT_FALSE(window.Minus_Label->get_sensitive());
    EXPECT_FALSE(window.Interval_Combo->get_sensitive());
}

// The notes that the virtual MIDI device receives.
class Circle_Playing : public Circle_Drawing {
protected:
    // The virtual device, with its port, is installed before the sound layer starts, so that the
    // start-up already runs against it. The note recorder is attached in between and sees whatever
    // is sent from then on.
    void SetUp() override {
        Circle_Drawing::SetUp();
        device_ = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
        device_->Add_Output_Port({"Synth A:Port 1"});
        Midi_IO::Install_Back_End(device_);
        notes_ = std::make_unique<Sounding_Notes>(device_);
        Scale_Sound::Start_Up();
    }
    // The reverse order of SetUp: closing the window releases notes it still holds, which needs a
    // running sound layer, and the sound layer is finalized before its back end is removed.
    void TearDown() override {
        Circle_Drawing::TearDown();
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
    }
    // The tests use each call as a cut: started lists the notes begun since the previous call,
    // while sounding counts those still held. A call whose result is dropped clears away earlier
    // notes.
    Sounding_Notes::Sent Take_Notes() { return notes_->Take(); }
    // The pixel where the screen shows the area's pixel (X, Y).
    static guint32 Screen_Pixel(Circle_Dialog_Record& window, int x, int y) {
        // The picture covers the whole window, so the area's coordinates are first moved into the
        // window's.
        int wx = 0, wy = 0;
        window.Area->translate_coordinates(window, x, y, wx, wy);
        const Glib::RefPtr<Gdk::Pixbuf> picture = Gui_Test::Screen_Picture(window);
        if (!picture) return 0;
        // Rows of a pixbuf may be padded and pixels may have three or four bytes, so the offset
        // uses the row stride and the channel count. The result packs the colour as 0xRRGGBB;
        // without a picture it is 0, the same as black.
        const guint8* p = picture->get_pixels() + wy * picture->get_rowstride() + wx * picture->get_n_channels();
        return (guint32(p[0]) << 16) | (guint32(p[1]) << 8) | p[2];
    }
    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_;
    std::unique_ptr<Sounding_Notes> notes_;
};

TEST_F(Circle_Playing, APressOnALineSoundsBothNotesRedAndTheReleaseStopsThemAndRestoresThePicture) {
    Circle_Dialog_Record& window = Open();
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    // With generator 7 the fifths join neighbouring points, so the lines are the sides of a
    // twelve-sided figure that do not cross, and the middle of one belongs to that line alone.
    Set(*window.Generator_Spin, 7);
    window.Interval_1_Combo->set_active(7);
    Gui_Test::Pump();
    const Cb::Hit_Entry line = Cb::Hits.Entries[1];
    ASSERT_EQ(line.Kind, Cb::Hit_Kind::Interval_1_Line);
    const int mx = (line.P1.X + line.P2.X) / 2, my = (line.P1.Y + line.P2.Y) / 2;
    const guint32 before = Screen_Pixel(window, mx, my);
    Take_Notes();
    Cb::Press_At(mx, my, 1, 0);
    // Selected counts from 1, so the entry at index 1 is number 2.
    EXPECT_EQ(Cb::Hits.Selected, 2);
    EXPECT_TRUE(Cb::Hits.Highlight);
    const Sounding_Notes::Sent pressed = Take_Notes();
    ASSERT_EQ(pressed.started.size(), 2u);
    EXPECT_EQ(pressed.started[1] - pressed.started[0], 7);
    EXPECT_TRUE(window.Area->Has_Overlay());
    const guint32 red = Screen_Pixel(window, mx, my);
    // Packed as 0xRRGGBB, the colour shifted right by 16 is its red part. Wide limits, above 200
    // for red and below 80 for green and blue, accept any clear red without fixing an exact shade.
    EXPECT_GT(red >> 16, 200u) << std::hex << red;
    EXPECT_LT((red >> 8) & 0xFF, 80u) << std::hex << red;
    EXPECT_LT(red & 0xFF, 80u) << std::hex << red;
    EXPECT_NE(red, before);
    Cb::Release_At(1);
    EXPECT_EQ(Take_Notes().sounding, 0);
    EXPECT_FALSE(window.Area->Has_Overlay());
    EXPECT_EQ(Screen_Pixel(window, mx, my), before);
    // Alt plays a period higher; a tick plays one note.
    Cb::Press_At(line.P1.X, line.P1.Y - 1, 1, GDK_MOD1_MASK);
    const Sounding_Notes::Sent higher = Take_Notes();
    ASSERT_EQ(higher.started.size(), 1u);
    // The line's first end and the tick at that point stand for the same degree, so the single
    // note is compared with the line's first one; a period of twelve equal steps is 12 keys.
    EXPECT_EQ(higher.started[0], pressed.started[0] + 12);
    Cb::Release_At(1);
    EXPECT_EQ(Take_Notes().sounding, 0);
    // Other buttons do nothing.
    Cb::Press_At(mx, my, 2, 0);
    EXPECT_TRUE(Take_Notes().started.empty());
}

TEST_F(Circle_Playing, ADragPlaysEachNewEntryAndMoveOverPlaysWithoutAButton) {
    Circle_Dialog_Record& window = Open();
    (void)window;
    const std::vector<Cb::Hit_Entry> ticks = Ticks();
    Take_Notes();
    // No button is held and playing on move over is off, so the pointer passes silently.
    Cb::Motion_At(ticks[0].P2.X, ticks[0].P2.Y, 0);
    EXPECT_TRUE(Take_Notes().started.empty());
    Cb::Motion_At(ticks[0].P2.X, ticks[0].P2.Y, GDK_BUTTON1_MASK);
    Cb::Motion_At(ticks[0].P2.X, ticks[0].P2.Y + 1, GDK_BUTTON1_MASK);  // the same entry
    Cb::Motion_At(ticks[3].P2.X, ticks[3].P2.Y, GDK_BUTTON1_MASK);
    const Sounding_Notes::Sent sent = Take_Notes();
    // Three motions with the button down start two notes: the second motion stays on the same
    // entry and does not repeat it. One note sounds at the end, since reaching the new entry
    // released the old one.
    EXPECT_EQ(sent.started.size(), 2u);
    EXPECT_EQ(sent.sounding, 1);
    Cb::Release_At(1);
    EXPECT_EQ(Take_Notes().sounding, 0);
    Scale_Sound::Set_Play_Move_Over(true);
    Cb::Motion_At(ticks[5].P2.X, ticks[5].P2.Y, 0);
    EXPECT_EQ(Take_Notes().sounding, 1);
    Cb::Leave();
    EXPECT_EQ(Take_Notes().sounding, 0);
    // The setting belongs to the sound layer and not to this window, so it is switched back off
    // here.
    Scale_Sound::Set_Play_Move_Over(false);
}

TEST_F(Circle_Playing, ClosingWhileSoundingReleasesAndReopeningStartsAfreshButKeepsTheRadar) {
    Circle_Dialog_Record& window = Open();
    window.Interval_1_Combo->set_active(7);
    window.Interval_Combo->Entry().set_text("3/2");
    window.Either_Radio->set_active(true);
    Gui_Test::Pump();
    const Cb::Hit_Entry line = Cb::Hits.Entries[1];
    Take_Notes();
    Cb::Press_At((line.P1.X + line.P2.X) / 2, (line.P1.Y + line.P2.Y) / 2, 1, 0);
    EXPECT_EQ(Take_Notes().sounding, 2);
    window.Radar_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Take_Notes().sounding, 0);  // a change of mode releases
    window.Radar_Button->clicked();
    Gui_Test::Pump();
    const Cb::Hit_Entry tick = Cb::Hits.Entries[0];
    Cb::Press_At(tick.P2.X, tick.P2.Y, 1, 0);
    EXPECT_EQ(Take_Notes().sounding, 1);
    window.Radar_Button->clicked();
    Gui_Test::Pump();
    Take_Notes();
    Cb::Press_At(tick.P2.X, tick.P2.Y, 1, 0);
    EXPECT_EQ(Take_Notes().sounding, 1);
    window.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Circle_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Take_Notes().sounding, 0);
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    EXPECT_TRUE(Pitches::Is_Unison(Cb::Interval_1));
    // The radar mode and the choice of either outlast the closed window, while both intervals and
    // the minus interval start again as unisons.
    Circle_Dialog_Record& again = Open("");
    EXPECT_TRUE(Cb::Radar_Mode);
    EXPECT_EQ(again.get_title().raw(), "Temperament Radar");
    EXPECT_TRUE(Pitches::Is_Unison(Cb::Minus_Interval));
    EXPECT_EQ(again.Interval_1_Combo->get_active_row_number(), 0);
    EXPECT_EQ(again.Interval_2_Combo->get_active_row_number(), 0);
    EXPECT_TRUE(again.Either_Radio->get_active());
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
}

TEST_F(Circle_Drawing, ClosingStoresTheSizeAndTheThreeFlags) {
    Circle_Dialog_Record& window = Open();
    window.Below_Check->set_active(true);
    window.Cents_Check->set_active(false);
    window.Names_Check->set_active(false);
    Gui_Test::Pump();
    // The size has to be read now, because closing destroys the window that the reference points
    // to.
    const int width = window.get_allocated_width(), height = window.get_allocated_height();
    window.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Circle_Dialog_Pkg::Instance(), nullptr);
    // The fallback passed to each getter is the opposite of the expected value, or 0 by 0 for the
    // size, so a key that was never written makes the check fail.
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Circle_Dialog_Size", 0, 0), std::make_pair(width, height));
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Circle_Draw_Bottom", false));
    EXPECT_FALSE(Orvel_Ini::Get_Boolean("Circle_Draw_Cents", true));
    EXPECT_FALSE(Orvel_Ini::Get_Boolean("Circle_Draw_Name", true));
    Circle_Dialog_Record& again = Open("");
    EXPECT_FALSE(again.Names_Check->get_active());
    EXPECT_FALSE(Cb::Draw_Name);
    EXPECT_TRUE(again.Below_Check->get_active());
}

TEST_F(Circle_Drawing, AFailedDrawingReportsAndClosesTheWindowAfterTheDrawing) {
    Open();
    // Hands over an exception as a failing drawing would. The report and the closing wait for the
    // event loop, so the window is not destroyed while it may still be drawing; the pump below
    // runs them.
    Cb::Close_Unsuitable(std::make_exception_ptr(Math_Exceptions::COMPUTE_ERROR("pitches:87")));
    // Nothing happens inside the drawing itself.
    EXPECT_NE(Circle_Dialog_Pkg::Instance(), nullptr);
    EXPECT_TRUE(boxes.empty());
    Gui_Test::Pump();
    EXPECT_EQ(Circle_Dialog_Pkg::Instance(), nullptr);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].message.find("pitches:87"), std::string::npos);
    EXPECT_EQ(boxes[1].message, "Current scale is unsuitable to the Tone Circle");
    EXPECT_EQ(boxes[1].buttons, Message_Box::OK | Message_Box::Help);
    EXPECT_EQ(boxes[1].help,
              "Try again after normalizing or sorting the scale in ascending order or choosing another notation system");
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Circle_Draw_Cents", false));  // the closing work ran
}

TEST_F(Circle_Drawing, TheMenuItemOpensTheCircleAndTheRadarArgumentTheRadar) {
    Type("equaltemp 12");
    Window_Registry::Show("Circle_Dialog_Pkg", {"radar"});
    Circle_Dialog_Record* window = Circle_Dialog_Pkg::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Cb::Radar_Mode);
    EXPECT_EQ(window->Generator_Spin->get_value(), 7);
    Circle_Dialog_Pkg::Destroy_Window();
    // The mode outlasts the destroyed window, so without this reset the next opening without an
    // argument would show the radar again.
    Cb::Radar_Mode = false;
    Window_Registry::Show("Circle_Dialog_Pkg");
    window = Circle_Dialog_Pkg::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->get_title().raw(), "Tone Circle");
    // An open tone circle turns into the radar.
    Window_Registry::Show("Circle_Dialog_Pkg", {"radar"});
    EXPECT_EQ(Circle_Dialog_Pkg::Instance(), window);
    EXPECT_EQ(window->get_title().raw(), "Temperament Radar");
}

TEST_F(Circle_Drawing, AColourThatDoesNotReadGivesTheFallBacksAndStopsTheReading) {
    // The settings are lines of a key, a space and a value, laid over the three defaults written
    // in the loop; the colours are what must be in force after opening. One unreadable colour
    // discards the ones that do read: in the third case blue is valid for the circle, yet the
    // circle gets its fall-back.
    struct Case {
        std::string settings;
        Globals::Colour16 circle, interval_1, interval_2;
    };
    // Colour parts have 16 bits, and a two-digit hex part is multiplied by 257: 3B is 59, and 59 *
    // 257 = 15163; C0 is 192, giving 49344. FF becomes the full 65535.
    const Globals::Colour16 yellow{65535, 65535, 0};
    const Case cases[] = {
        {"", {15163, 49344, 15163}, {65535, 34952, 12336}, yellow},
        {"Circle_Clr_Circle #10203\n", Cb::Fallback_Circle, Cb::Fallback_Interval_1, yellow},
        {"Circle_Clr_Int2 nocolour\nCircle_Clr_Circle blue\n", Cb::Fallback_Circle, Cb::Fallback_Interval_1, yellow},
        {"Circle_Clr_Int1 red\nCircle_Clr_Int2 blue\n", {15163, 49344, 15163}, {65535, 0, 0}, {0, 0, 65535}},
    };
    for (const Case& c : cases) {
        // Cleared so that colours from the previous case cannot pass for the result of this one.
        Cb::Colour = {};
        Orvel_Ini::Set_String("Circle_Clr_Circle", "#3BC03B");
        Orvel_Ini::Set_String("Circle_Clr_Int1", "#FF8830");
        Orvel_Ini::Set_String("Circle_Clr_Int2", "yellow");
        std::istringstream lines(c.settings);
        // The key ends at the first space and the rest of the line is the value; the empty text of
        // the first case yields no lines and leaves the defaults.
        for (std::string line; std::getline(lines, line);)
            Orvel_Ini::Set_String(line.substr(0, line.find(' ')), line.substr(line.find(' ') + 1));
        Open();
        EXPECT_EQ(Cb::Colour.Circle, c.circle) << c.settings;
        EXPECT_EQ(Cb::Colour.Interval_1, c.interval_1) << c.settings;
        EXPECT_EQ(Cb::Colour.Interval_2, c.interval_2) << c.settings;
        // Closing the window makes the next case open a new one, which reads the colours again.
        Circle_Dialog_Pkg::Destroy_Window();
    }
}

class Limited_Circle : public Circle_Drawing {
protected:
    std::string Settings() override { return "Circle_Int_Extent_Limit -5\n"; }
};

TEST_F(Limited_Circle, ANegativeLimitAllowsNoList) {
    Circle_Dialog_Record& window = Open();
    // The -5 is raised to 0, so even a scale of twelve is over the limit and its list keeps just
    // the row for none.
    EXPECT_EQ(Cb::Interval_List_Limit, 0);
    EXPECT_EQ(Items(*window.Interval_1_Combo), 1);
    EXPECT_FALSE(window.Lines_Table->get_sensitive());
}

}  // namespace

// The same line met with the server's pointer: the toolkit delivers the press and the release to
// the area, the two notes a fifth apart sound while the button is held and stop at its release.
TEST_F(Circle_Playing, TheServersPointerPressedOnALineSoundsItsTwoNotesUntilReleased) {
    Circle_Dialog_Record& window = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(window));
    Set(*window.Generator_Spin, 7);
    window.Interval_1_Combo->set_active(7);
    Gui_Test::Pump();
    const Cb::Hit_Entry line = Cb::Hits.Entries[1];
    ASSERT_EQ(line.Kind, Cb::Hit_Kind::Interval_1_Line);
    X_Input::Move_Pointer_To(*window.Area, (line.P1.X + line.P2.X) / 2, (line.P1.Y + line.P2.Y) / 2);
    Gui_Test::Pump();
    // Drops anything sent while the pointer moved into place, so that the next look holds the
    // notes of the press alone.
    Take_Notes();
    X_Input::Button(1, true);
    // The press travels through the X server and arrives some time later, so the test waits for
    // the highlight before it reads the notes; the release below is awaited in the same way.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Cb::Hits.Highlight; }, 3000)) << "the press played nothing";
    const Sounding_Notes::Sent pressed = Take_Notes();
    ASSERT_EQ(pressed.started.size(), 2u);
    EXPECT_EQ(pressed.sounding, 2);
    EXPECT_EQ(pressed.started[1] - pressed.started[0], 7);
    X_Input::Button(1, false);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !Cb::Hits.Highlight; }, 3000)) << "the release stopped nothing";
    EXPECT_EQ(Take_Notes().sounding, 0);
    X_Input::Rest_Pointer();
}
