// The tonality diamond's handlers in its window: the grid of the current scale on the screen and
// in PNG, chords struck with Shift, mirroring twice with the notes kept on their channels,
// move-over playing that stops when the pointer leaves the grid, the Tilt button's tooltip, the
// information line of a cell, and the message line's cases; a chord struck by quick Shift+clicks
// through the X server.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "gui/window_registry.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"
#include "views/analyse/diamond_dialog.hpp"
#include "views/view_midi.hpp"

namespace {

namespace Diamond = Diamond_Dialog_Pkg::Callbacks;
using Diamond_Dialog_Pkg::Diamond_Dialog_Record;

class Diamond_Handlers : public Gui_Session {
protected:
    void TearDown() override {
        Diamond_Dialog_Pkg::Destroy_Window();
        Scale_Sound::Set_Play_Move_Over(false);
        midi_.reset();
        Gui_Session::TearDown();
    }
    // The scale 1/1 5/4 3/2 2/1 in the window.
    Diamond_Dialog_Record& Open() {
        midi_ = std::make_unique<View_Test::Virtual_Midi>();
        Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        Scale_Bounded::Clear(s);
        for (auto [n, d] : {std::pair{5, 4}, std::pair{3, 2}, std::pair{2, 1}})
            Scale_Bounded::Append(s, Pitches::From_Fraction(n, d));
        Window_Registry::Show("Diamond_Dialog_Pkg");
        Diamond_Dialog_Record* window = Diamond_Dialog_Pkg::Instance();
        if (window == nullptr) throw std::runtime_error("the diamond is not open");
        Gui_Test::Settle(*window);
        midi_->Take();
        return *window;
    }
    // The centre of the cell of ratio n/d, in the area's pixels.
    std::pair<int, int> Centre_Of(int n, int d) {
        const Diamond::Diamond& g = Diamond::Current_Diamond();
        const Diamond::Layout& l = Diamond::Current_Layout();
        for (int row = 1; row <= g.K(); ++row)
            for (int column = 1; column <= g.K(); ++column)
                if (g.Cell_Ratio(column, row) == Diamond::Ratio{n, d}) {
                    const Diamond::Point p = Diamond::Tilt_Map(l, column * l.Cell_Width - l.Cell_Width / 2,
                                                               row * l.Cell_Height - l.Cell_Height / 2);
                    return {static_cast<int>(p.X), static_cast<int>(p.Y)};
                }
        throw std::runtime_error("no such cell");
    }
    void Shift_Click(int n, int d) {
        const auto [x, y] = Centre_Of(n, d);
        Diamond::On_Press(x, y, GDK_SHIFT_MASK);
        Diamond::On_Release(GDK_SHIFT_MASK);
    }
    static std::string Trimmed(const Glib::ustring& text) {
        const std::string t = text.raw();
        const size_t first = t.find_first_not_of(' ');
        return first == std::string::npos ? "" : t.substr(first);
    }
    std::unique_ptr<View_Test::Virtual_Midi> midi_;
};

TEST_F(Diamond_Handlers, TheGridShowsOnTheScreenAndInItsPng) {
    Diamond_Dialog_Record& window = Open();
    EXPECT_EQ(Diamond::Current_Diamond().K(), 5);
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("diamond-grid.png"), 4));
    ASSERT_TRUE(window.Drawing_Area->Write_Png(work.File("diamond-area.png")));
    EXPECT_GE(Gui_Test::Colour_Count(Gdk::Pixbuf::create_from_file(work.File("diamond-area.png")), 4), 4);
    EXPECT_EQ(window.Drawing_Area->Cursor_Type(), Gdk::HAND1);
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    Diamond_Dialog_Pkg::Destroy_Window();
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Diamond_Dialog_Size", 0, 0), std::make_pair(850, 700));
}

TEST_F(Diamond_Handlers, ShiftClicksBuildAChordThatNamesItsRatios) {
    Diamond_Dialog_Record& window = Open();
    Shift_Click(1, 1);
    Shift_Click(5, 4);
    Shift_Click(3, 2);
    EXPECT_EQ(Diamond::Selection().Extent(), 3);
    EXPECT_EQ(midi_->Take().sounding, 3);
    EXPECT_EQ(Trimmed(window.Info_Label_2->get_text()).substr(0, 5), "4:5:6");
    // Beside it the same chord read downward, as undertones.
    EXPECT_EQ(window.Info_Label_2->get_text().raw().substr(0, 9), " 4:5:6 = ");
    EXPECT_EQ(Trimmed(window.Info_Label_3->get_text()), "C E G");
    EXPECT_TRUE(window.Drawing_Area->Has_Overlay());
    // A Shift-click on a sounding cell takes it out of the chord.
    Shift_Click(5, 4);
    EXPECT_EQ(Diamond::Selection().Extent(), 2);
    EXPECT_EQ(midi_->Take().sounding, 2);
    EXPECT_EQ(window.Info_Label_2->get_text().raw().substr(0, 4), " 2:3");
    // A click without Shift in staccato mode sounds while held.
    const auto [x, y] = Centre_Of(2, 1);
    Diamond::On_Press(x, y, 0);
    EXPECT_EQ(midi_->Take().sounding, 3);
    Diamond::On_Release(0);
    EXPECT_EQ(midi_->Take().sounding, 0);
    EXPECT_EQ(window.Info_Label_2->get_text().raw(), "");
    EXPECT_FALSE(window.Drawing_Area->Has_Overlay());
}

TEST_F(Diamond_Handlers, MirrorTwiceRestoresTheGridAndTheNotesStayOnTheirChannels) {
    Open();
    const Diamond::Diamond before = Diamond::Current_Diamond();
    Shift_Click(5, 4);
    Shift_Click(3, 1);
    const Pos_Set::Position five_four = *Diamond::Selection().begin();
    int slot = -1;
    for (int s = 0; s < 16; ++s)
        if (Diamond::Channel_Cell(s) == five_four) slot = s;
    ASSERT_GE(slot, 0);
    midi_->Take();
    Diamond::On_Mirror_Clicked();
    EXPECT_TRUE(Diamond::Mirrored());
    const int k = before.K();
    const Pos_Set::Position moved = *Diamond::Selection().begin();
    EXPECT_EQ(moved, (Pos_Set::Position{k - five_four.Y + 1, k - five_four.X + 1}));
    EXPECT_EQ(Diamond::Current_Diamond().Cell_Ratio(moved.X, moved.Y), (Diamond::Ratio{5, 4}));
    EXPECT_EQ(Diamond::Channel_Cell(slot), moved);
    Diamond::On_Mirror_Clicked();
    EXPECT_FALSE(Diamond::Mirrored());
    EXPECT_EQ(Diamond::Current_Diamond().Identities, before.Identities);
    EXPECT_EQ(Diamond::Current_Diamond().In_Scale, before.In_Scale);
    EXPECT_EQ(*Diamond::Selection().begin(), five_four);
    EXPECT_EQ(Diamond::Channel_Cell(slot), five_four);
    const View_Test::Virtual_Midi::Notes notes = midi_->Take();
    EXPECT_TRUE(notes.started.empty());
    EXPECT_EQ(notes.sounding, 2);
}

TEST_F(Diamond_Handlers, MovingOverPlaysTheCellUnderThePointerAndLeavingTheGridSilencesAll) {
    Diamond_Dialog_Record& window = Open();
    Scale_Sound::Set_Play_Move_Over(true);
    const auto [x1, y1] = Centre_Of(5, 4);
    Diamond::On_Motion(x1, y1, 0);
    EXPECT_EQ(midi_->Take().sounding, 1);
    EXPECT_EQ(window.Info_Label_1->get_text().raw().substr(0, 19), "5/4  386.3137 cents");
    const std::string info = window.Info_Label_1->get_text().raw();
    EXPECT_EQ(info.substr(info.size() - 12), "327.03 Hertz");
    const auto [x2, y2] = Centre_Of(3, 2);
    Diamond::On_Motion(x2, y2, 0);
    View_Test::Virtual_Midi::Notes notes = midi_->Take();
    EXPECT_EQ(notes.started.size(), 1u);
    EXPECT_EQ(notes.sounding, 1);
    const Diamond::Layout& l = Diamond::Current_Layout();
    Diamond::On_Motion(l.Draw_Width + 5, l.Draw_Height + 5, 0);
    EXPECT_EQ(midi_->Take().sounding, 0);
    EXPECT_TRUE(Diamond::Selection().Is_Empty());
    EXPECT_EQ(window.Info_Label_1->get_text().raw(), "");
}

TEST_F(Diamond_Handlers, TiltTurnsTheGridAndItsTooltipSaysWhichWay) {
    Diamond_Dialog_Record& window = Open();
    EXPECT_EQ(window.Tilt_Button->get_tooltip_text().raw(), "Rotate graph by 45\u00B0");
    window.Tilt_Button->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(Diamond::Tilted());
    EXPECT_TRUE(Diamond::Current_Layout().Tilted);
    EXPECT_EQ(window.Tilt_Button->get_tooltip_text().raw(), "Rotate graph by -45\u00B0");
    // The tilted grid is played where it is drawn.
    Shift_Click(5, 4);
    EXPECT_EQ(midi_->Take().sounding, 1);
    window.Tilt_Button->clicked();
    Gui_Test::Pump();
    EXPECT_FALSE(Diamond::Tilted());
}

TEST_F(Diamond_Handlers, TheEmptyScaleAndACentsDegree) {
    Open();
    Scale_Bounded::Clear(Scale_Desktop::Current_Scale());
    Diamond::Update();
    EXPECT_EQ(Diamond::Current_Diamond().K(), 1);
    EXPECT_TRUE(Diamond::Current_Diamond().In_Scale_Cell(1, 1));
    Type("equaltemp 12");
    EXPECT_EQ(Diamond::Message_Line(Diamond::Current_Diamond()), "Floating point pitches not mapped");
}

TEST_F(Diamond_Handlers, TheChordAndNoteNameLinesOfSoundingRatios) {
    using Diamond::Ratio;
    const struct {
        std::vector<Ratio> sounding;
        const char* chord_start;
        const char* names;
    } cases[] = {
        {{}, "", ""},
        {{{1, 1}, {5, 4}, {3, 2}}, " 4:5:6 =", " C E G"},
        {{{3, 2}, {5, 4}, {1, 1}}, " 4:5:6 =", " C E G"},   // struck in any order
        {{{3, 2}}, " 1", " G"},                             // one ratio: itself the base
        {{{1, 1}, {11, 8}}, " 8:11 =", " C __"},            // 11/8 has no name in E12
        {{{2, 3}, {1, 1}}, " 2:3 =", " F C.1"},             // names over the lowest, 2/3: F below C
    };
    for (const auto& c : cases) {
        const Diamond::Chord_Lines lines =
            Diamond::Selected_Chord(c.sounding, Pitch_Notations::Notation_Code::E12, Pitches::Unison, 1.0 / 3.0);
        EXPECT_EQ(lines.Chord.substr(0, std::string(c.chord_start).size()), c.chord_start) << lines.Chord;
        EXPECT_EQ(lines.Scale_Line, c.names) << lines.Chord;
    }
}

// Shift held, the pointer moved to a silent cell and the button pressed at once, as quick hands
// do: each cell joins the chord (a motion handled after the press must not sound it first, or
// the Shift+click would take it out again).
TEST_F(Diamond_Handlers, QuickShiftClicksOnTheScreenBuildTheChord) {
    Diamond_Dialog_Record& window = Open();
    ASSERT_TRUE(X_Input::Focus(window));
    X_Input::Key(GDK_KEY_Shift_L, true);
    for (auto [n, d] : {std::pair{1, 1}, std::pair{5, 4}, std::pair{3, 2}}) {
        const auto [x, y] = Centre_Of(n, d);
        X_Input::Move_Pointer(X_Input::Screen_Point(*window.Drawing_Area, x, y));
        X_Input::Button(1, true);
        X_Input::Button(1, false);
    }
    X_Input::Key(GDK_KEY_Shift_L, false);
    X_Input::Wait_Until([&] { return Diamond::Selection().Extent() == 3; }, 2000);
    EXPECT_EQ(Diamond::Selection().Extent(), 3);
    EXPECT_EQ(midi_->Take().sounding, 3);
    EXPECT_EQ(Trimmed(window.Info_Label_2->get_text()).substr(0, 5), "4:5:6");
    X_Input::Rest_Pointer();
}

}  // namespace

// The cells met with the server's pointer and keyboard: a press without Shift sounds its cell
// while the button is held; with Shift held on the keyboard the three cells 1/1 5/4 3/2 stay
// sounding as the chord 4:5:6 (the lowest integers of the ratios 4/4 5/4 6/4).
TEST_F(Diamond_Handlers, TheServersPointerAndShiftKeyPlayACellAndBuildAChord) {
    Diamond_Dialog_Record& window = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(window));
    const auto press = [&](int n, int d, bool shift) {
        const auto [x, y] = Centre_Of(n, d);
        X_Input::Move_Pointer_To(*window.Drawing_Area, x, y);
        Gui_Test::Pump();
        if (shift) X_Input::Key(GDK_KEY_Shift_L, true);
        X_Input::Button(1, true);
    };
    const auto release = [&](bool shift) {
        X_Input::Button(1, false);
        if (shift) X_Input::Key(GDK_KEY_Shift_L, false);
        Gui_Test::Pump();
    };
    const auto sounding = [&](int count) {
        return X_Input::Wait_Until([&] { return midi_->Take().sounding == count; }, 3000);
    };
    press(5, 4, false);
    EXPECT_TRUE(sounding(1)) << "the press sounded nothing";
    release(false);
    EXPECT_TRUE(sounding(0)) << "the release left the cell sounding";
    for (const auto& [n, d] : {std::pair{1, 1}, std::pair{5, 4}, std::pair{3, 2}}) {
        press(n, d, true);
        release(true);
    }
    EXPECT_TRUE(sounding(3));
    EXPECT_EQ(Diamond::Selection().Extent(), 3);
    EXPECT_EQ(Trimmed(window.Info_Label_2->get_text()).substr(0, 5), "4:5:6");
    X_Input::Rest_Pointer();
}
