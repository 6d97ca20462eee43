// The Notation Example window: the note of the shown degree on the staff (its place, ledger
// lines, the enharmonic second note), Remove and the offset through their command lines, the
// clicks that step the degree, the right button and Play on the virtual MIDI device, a system
// the staff cannot write, the Sagittal label's options page, the picture on the screen and in
// PNG, and the settings written on closing.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "gui/window_registry.hpp"
#include "model/scale_bounded.hpp"
#include "settings/orvel_ini.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"
#include "views/view/staff_dialog.hpp"
#include "views/view/staff_geometry.hpp"
#include "views/view_midi.hpp"

namespace {

namespace Staff = Staff_Dialog_Pkg::Callbacks;
using Staff_Dialog_Pkg::Staff_Dialog_Record;

// Each test opens the window on a typed scale, changes it through a widget, an event or a command
// line, lets the main loop run, and reads back what came of it. Four records serve as evidence:
// the last drawing (notes and texts), the widgets' own state, the command lines gathered in
// `lines`, and the notes the virtual MIDI device received. The fixture owns that device for the
// whole test, also when the window is opened again. In teardown the window goes first, while the
// device and the sound state it may still be using exist; then the device, then the session.
class Staff_Window : public Gui_Session {
protected:
    void TearDown() override {
        Staff_Dialog_Pkg::Destroy_Window();
        midi_.reset();
        Gui_Session::TearDown();
    }
    // The scale is typed before the window is shown, so the first drawing is already of that
    // scale. The device is made only once, so a second call in the same test keeps it. A missing
    // window throws, since a function that returns a reference cannot use the ASSERT macros; gtest
    // reports the exception as a failure.
    Staff_Dialog_Record& Open(const std::string& scale = "equaltemp 12") {
        if (!midi_) midi_ = std::make_unique<View_Test::Virtual_Midi>();
        Type(scale);
        Window_Registry::Show("Staff_Dialog_Pkg", {"-2147483648"});
        Staff_Dialog_Record* window = Staff_Dialog_Pkg::Instance();
        if (window == nullptr) throw std::runtime_error("the staff is not open");
        Gui_Test::Settle(*window);
        return *window;
    }
    // The pump lets the handlers and the redraw run, so that Last_Drawing() tells of the new
    // degree and not of the one before.
    void Show_Degree(Staff_Dialog_Record& window, int degree) {
        window.Degree_Spin->set_value(degree);
        Gui_Test::Pump();
    }
    // The reference points into the record of the last drawing, so read it at once and don't hold
    // it across a redraw.
    const Staff::Drawn_Note& Note(size_t i = 0) {
        const Staff::Drawing_Record& drawing = Staff::Last_Drawing();
        if (drawing.Notes.size() <= i) throw std::runtime_error("no such note drawn");
        return drawing.Notes[i];
    }
    // The whole text must be equal; a part of a longer text is not found.
    static bool Shows(const std::string& text) {
        const std::vector<std::string>& texts = Staff::Last_Drawing().Texts;
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // X stays at 80, so a test chooses only the height, which decides between a step up and a step
    // down.
    void Press(Staff_Dialog_Record& window, guint button, double y, guint state = 0) {
        View_Test::Button(*window.Drawing, GDK_BUTTON_PRESS, button, 80, y, state);
        Gui_Test::Pump();
    }
    void Release(Staff_Dialog_Record& window, guint button) {
        View_Test::Button(*window.Drawing, GDK_BUTTON_RELEASE, button, 80, 10);
        Gui_Test::Pump();
    }
    std::unique_ptr<View_Test::Virtual_Midi> midi_;
};

TEST_F(Staff_Window, CAtTheBaseSitsOnTheLedgerLineAndAnOctaveUpIn21PixelsHigher) {
    Staff_Dialog_Record& window = Open();
    EXPECT_EQ(window.get_title().raw(), "Notation Example");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("staff.png"), 3));
    const int top = Staff::Last_Drawing().Staff_Top;
    EXPECT_EQ(top, Staff::Staff_Top(window.Drawing->get_allocated_height()));
    // 1/1 is C, and D double flat beside it.
    ASSERT_EQ(Staff::Last_Drawing().Notes.size(), 2u);
    EXPECT_EQ(Note().Text, "C");
    EXPECT_EQ(Note(1).Text, "Dbb");
    EXPECT_EQ(Note().X, 66);
    // This puts Note_Y at top + 39. Y grows downwards and each staff step is 3 pixels, so the C an
    // octave (7 steps) higher is expected at 39 - 21 = 18 below the top.
    EXPECT_DOUBLE_EQ(Note().Note_Y + 4.5, top + 43.5);
    EXPECT_EQ(Note().Ledgers_Below, 1);
    EXPECT_EQ(Note().Ledgers_Above, 0);
    // The searched text has 8 characters, so finding it at size - 8 means that the label ends with
    // it.
    EXPECT_EQ(window.Pitch_Label->get_text().raw().find(", oct. 0"), window.Pitch_Label->get_text().raw().size() - 8);
    EXPECT_FALSE(window.Remove_Button->get_sensitive());
    Show_Degree(window, 12);
    EXPECT_EQ(Note().Text, "C");
    EXPECT_EQ(Note().Note_Y, top + 39 - 21);
    EXPECT_EQ(Note().Ledgers_Below, 0);
    EXPECT_EQ(Note().Ledgers_Above, 0);
    EXPECT_TRUE(window.Remove_Button->get_sensitive());
    // The staff's picture, as the Save button of the other views writes it.
    ASSERT_TRUE(window.Drawing->Write_Png(work.File("staff-area.png")));
    const Glib::RefPtr<Gdk::Pixbuf> png = Gdk::Pixbuf::create_from_file(work.File("staff-area.png"));
    EXPECT_GE(Gui_Test::Colour_Count(png, 3), 3);
}

TEST_F(Staff_Window, APitchOfTwoNamesDrawsTwoNotesAsEnharmonicEquivalents) {
    Staff_Dialog_Record& window = Open();
    Show_Degree(window, 1);
    ASSERT_EQ(Staff::Last_Drawing().Notes.size(), 2u);
    EXPECT_EQ(Note(0).Text, "C#");
    EXPECT_EQ(Note(0).X, 66);
    EXPECT_GT(Note(0).Head_X, 66);
    EXPECT_EQ(Note(1).Text, "Db");
    EXPECT_EQ(Note(1).X, 116);
    // D lies one staff step above C, hence a Y smaller by 3, though both names stand for the same
    // pitch.
    EXPECT_EQ(Note(0).Note_Y - Note(1).Note_Y, 3);
    EXPECT_TRUE(Shows("enharmonic equivalents"));
    EXPECT_NE(window.Name_Label->get_text().raw().find("Db"), std::string::npos);
    EXPECT_EQ(window.Name_Label->get_name().raw(), "acci");
    // B and C flat: the flat sits on the C of the next octave, above the B.
    Show_Degree(window, 11);
    ASSERT_EQ(Staff::Last_Drawing().Notes.size(), 2u);
    const int top = Staff::Last_Drawing().Staff_Top;
    EXPECT_EQ(Note(0).Text, "B");
    // B is 6 steps above the C at top + 39: 39 - 6 * 3 = 21. C flat takes the place of the next C,
    // one step further up at 18.
    EXPECT_EQ(Note(0).Note_Y, top + 21);
    EXPECT_EQ(Note(1).Text, "Cb");
    EXPECT_EQ(Note(1).Note_Y, top + 18);
}

TEST_F(Staff_Window, RemoveDeletesTheShownDegreeWithinThePeriod) {
    const struct {
        int degree;
        // The degree is reduced to 1 .. 7, with the period itself in place of 0: -1 gives 6, while
        // 7 and -7 both give 7.
        const char* line;
    } cases[] = {{-1, "delete 6"}, {7, "delete 7"}, {-7, "delete 7"}, {3, "delete 3"}};
    for (const auto& c : cases) {
        // Each case types the scale anew, because the deletion before it left only 6 degrees.
        Staff_Dialog_Record& window = Open("equaltemp 7");
        Show_Degree(window, c.degree);
        ASSERT_TRUE(window.Remove_Button->get_sensitive()) << c.degree;
        window.Remove_Button->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(lines.back(), c.line) << c.degree;
        EXPECT_EQ(Scale_Desktop::Current_Length(), 6) << c.degree;
    }
    Staff_Dialog_Record& window = Open("equaltemp 7");
    Show_Degree(window, 0);
    EXPECT_FALSE(window.Remove_Button->get_sensitive());
    const size_t before = lines.size();
    // clicked() emits the signal on an insensitive button too, so the handler itself has to refuse
    // degree 0.
    window.Remove_Button->clicked();
    EXPECT_EQ(lines.size(), before);
    // The empty scale: Remove insensitive, the staff says so.
    Show_Degree(window, 2);
    // The degree was moved off 0 first, so that Remove is insensitive here because of the empty
    // scale. The scale is cleared in the model without a command line, so the test asks for the
    // update itself.
    Scale_Bounded::Clear(Scale_Desktop::Current_Scale());
    Staff::Update();
    EXPECT_FALSE(window.Remove_Button->get_sensitive());
    EXPECT_TRUE(Shows("Scale is empty"));
}

TEST_F(Staff_Window, ApplyRunsSetOffsetAndAnEmptyOffsetNothing) {
    Staff_Dialog_Record& window = Open();
    window.Offset_Entry->set_text("A.-1");
    window.Apply_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines.back(), "set offset A.-1");
    const size_t before = lines.size();
    window.Offset_Entry->set_text("");
    window.Apply_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines.size(), before);
}

TEST_F(Staff_Window, AClickAboveTheHeadStepsUpBelowItDownWithShiftByAPeriod) {
    Staff_Dialog_Record& window = Open();
    Show_Degree(window, 3);
    // Note_Y() is asked again for each click, as the head moves with the degree.
    Press(window, 1, Staff::Note_Y() - 5);
    EXPECT_EQ(window.Degree_Spin->get_value_as_int(), 4);
    Press(window, 1, Staff::Note_Y() + 20);
    EXPECT_EQ(window.Degree_Spin->get_value_as_int(), 3);
    Press(window, 1, Staff::Note_Y() - 5, GDK_SHIFT_MASK);
    // The period of this scale is 12 degrees: 3 + 12 = 15, and the next click returns to 3.
    EXPECT_EQ(window.Degree_Spin->get_value_as_int(), 15);
    Press(window, 1, Staff::Note_Y() + 20, GDK_SHIFT_MASK);
    EXPECT_EQ(window.Degree_Spin->get_value_as_int(), 3);
}

TEST_F(Staff_Window, TheRightButtonSoundsWhileHeldButNotWhilePlayIsDown) {
    Staff_Dialog_Record& window = Open();
    // Drops whatever was sent during opening, so that the counts below belong to the button alone.
    midi_->Take();
    Press(window, 3, 50);
    EXPECT_TRUE(Staff::Playing());
    View_Test::Virtual_Midi::Notes notes = midi_->Take();
    ASSERT_EQ(notes.started.size(), 1u);
    EXPECT_EQ(notes.sounding, 1);
    Release(window, 3);
    EXPECT_FALSE(Staff::Playing());
    EXPECT_EQ(midi_->Take().sounding, 0);
    // The fixture's device is made without opening the shared output, so a count of 0 shows that
    // the window gave up its own hold.
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);

    // Play down: the note sounds and follows the degree; the right button adds nothing.
    window.Play_Button->set_active(true);
    Gui_Test::Pump();
    EXPECT_TRUE(Staff::Play_Active());
    notes = midi_->Take();
    ASSERT_EQ(notes.started.size(), 1u);
    const int key = notes.started[0];
    Press(window, 3, 50);
    Release(window, 3);
    notes = midi_->Take();
    // `started` covers only the time since the last Take(), while `sounding` is the present state:
    // no new note began, and the release did not stop the one Play holds.
    EXPECT_TRUE(notes.started.empty());
    EXPECT_EQ(notes.sounding, 1);
    Show_Degree(window, 7);
    notes = midi_->Take();
    ASSERT_EQ(notes.started.size(), 1u);
    // One degree of this scale is one semitone, so going from degree 0 to 7 raises the key by 7. A
    // single sounding note shows that the old one was ended.
    EXPECT_EQ(notes.started[0], key + 7);
    EXPECT_EQ(notes.sounding, 1);
    window.Play_Button->set_active(false);
    Gui_Test::Pump();
    EXPECT_EQ(midi_->Take().sounding, 0);
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
}

TEST_F(Staff_Window, ASystemWithoutNominalsIsNotSupportedAndTheSagittalLabelOpensTheOptions) {
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Option_Dialog_Pkg");
    Staff_Dialog_Record& window = Open();
    Type("set notation LT");
    EXPECT_TRUE(Shows("(Notation system not supported)"));
    EXPECT_TRUE(Staff::Last_Drawing().Notes.empty());
    View_Test::Button(*window.Sagittal_Box, GDK_BUTTON_PRESS, 1, 2, 2);
    Gui_Test::Pump();
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0], (Window_Registry::Arguments{"30"}));
}

TEST_F(Staff_Window, ClosingStoresTheSizeAndTheTolerance) {
    Staff_Dialog_Record& window = Open();
    EXPECT_TRUE(window.Tolerance_Check->get_active());
    window.Tolerance_Check->set_active(false);
    Gui_Test::Pump();
    EXPECT_FALSE(Staff::Use_Tolerance());
    // The size is read before the window is destroyed, as the reference is dead afterwards.
    const int width = window.get_allocated_width();
    const int height = window.get_allocated_height();
    Staff_Dialog_Pkg::Destroy_Window();
    EXPECT_EQ(Staff_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Staff_Dialog_Size", 0, 0), std::make_pair(width, height));
    // The default is the opposite of the expected value, so a setting that was never written fails
    // the check.
    EXPECT_FALSE(Orvel_Ini::Get_Boolean("Staff_Dialog_Tolerance", true));
    EXPECT_FALSE(Open().Tolerance_Check->get_active());
}

}  // namespace

// The clicks and the right button met with the server's pointer and Shift key: the toolkit
// delivers them to the staff as a user gives them.
TEST_F(Staff_Window, TheServersPointerStepsTheDegreeAndItsRightButtonSoundsWhileHeld) {
    Staff_Dialog_Record& window = Open();
    // The server delivers pointer events only to a window that is on the screen.
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(window));
    Show_Degree(window, 3);
    const auto click = [&](int y, bool shift, int expected) {
        X_Input::Move_Pointer_To(*window.Drawing, 80, y);
        Gui_Test::Pump();
        if (shift) X_Input::Key(GDK_KEY_Shift_L, true);
        X_Input::Button(1, true);
        X_Input::Button(1, false);
        if (shift) X_Input::Key(GDK_KEY_Shift_L, false);
        // Events from the server arrive in their own time, so the result is awaited for up to 3
        // seconds instead of being read after one pump.
        EXPECT_TRUE(X_Input::Wait_Until([&] { return window.Degree_Spin->get_value_as_int() == expected; }, 3000))
            << "at " << y << (shift ? " with Shift" : "") << " the degree is " << window.Degree_Spin->get_value_as_int();
    };
    click(static_cast<int>(Staff::Note_Y()) - 5, false, 4);
    click(static_cast<int>(Staff::Note_Y()) + 20, false, 3);
    click(static_cast<int>(Staff::Note_Y()) - 5, true, 15);
    click(static_cast<int>(Staff::Note_Y()) + 20, true, 3);
    midi_->Take();
    X_Input::Move_Pointer_To(*window.Drawing, 80, 50);
    Gui_Test::Pump();
    X_Input::Button(3, true);
    // Repeated Take() calls do no harm here, since `sounding` carries over from one to the next.
    // Seeing 1 first gives the later wait for 0 its meaning: the note has ended, not failed to
    // begin.
    EXPECT_TRUE(X_Input::Wait_Until([&] { return midi_->Take().sounding == 1; }, 3000)) << "the right button sounds nothing";
    X_Input::Button(3, false);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return midi_->Take().sounding == 0; }, 3000)) << "the release left it sounding";
    X_Input::Rest_Pointer();
}
