// The "2D Lattice Player" window as its callers open it (the generators as pitch texts, the
// lattice dialog's geometry), on the screen and in the view's picture (blank cells in only-just
// mode, the light blue origin of an octave scale, the ratio line from 43 pixels, the degree
// labels), played on the virtual MIDI device (staccato, legato, move over, Shift+click, the chord
// shape, the period shifts), its redraw queue (a full queue, a lattice that cannot be drawn), the
// extra rows and shifts, the notation, closing and the PNG export; the column and row numbers
// wholly inside the window on the screen; cells clicked through the X server at the points of a
// layout worked out in the test, sounding the pitches of their ratios and shown sounding.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <gdkmm/pixbuf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "gui/window_registry.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "support/gui_session.hpp"
#include "support/sounding_notes.hpp"
#include "support/x/x_input.hpp"
#include "views/analyse/lat_play_dialog.hpp"
#include "views/analyse/lat_play_drawing.hpp"
#include "views/analyse/lat_play_geometry.hpp"
#include "views/analyse/lat_play_player.hpp"

namespace {

namespace C = Lat_Play_Dialog_Pkg::Callbacks;
using Lat_Play_Dialog_Pkg::Lat_Play_Dialog_Record;
using Pos_Set::Position;

class Lattice_Window : public Gui_Session {
protected:
    void SetUp() override {
        Gui_Session::SetUp();
        device_ = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
        device_->Add_Output_Port({"Synth A:Port 1"});
        Midi_IO::Install_Back_End(device_);
        Scale_Sound::Start_Up();
        notes_.emplace(device_);
        Use({Pitches::From_Fraction(9, 8), Pitches::From_Fraction(5, 4), Pitches::From_Fraction(3, 2),
             Pitches::From_Fraction(15, 8), Pitches::From_Fraction(2, 1)});
    }
    void TearDown() override {
        Lat_Play_Dialog_Pkg::Destroy_Window();
        C::Drawing_State.Record_Texts = false;
        Scale_Sound::Set_Play_Legato(false);
        Scale_Sound::Set_Play_Move_Over(false);
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Gui_Session::TearDown();
    }
    static void Use(const std::vector<Pitches::Pitch>& degrees) {
        Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        Scale_Bounded::Clear(s);
        for (const Pitches::Pitch& p : degrees) Scale_Bounded::Append(s, p);
    }
    Lat_Play_Dialog_Record& Open(const Window_Registry::Arguments& arguments) {
        Window_Registry::Show("Lat_Play_Dialog_Pkg", arguments);
        Lat_Play_Dialog_Record* window = Lat_Play_Dialog_Pkg::Instance();
        if (window == nullptr) throw std::runtime_error("the lattice player is not open");
        Gui_Test::Settle(*window);
        device_->Clear_Sent();
        notes_.emplace(device_);
        return *window;
    }
    // The middle of a cell of the last layout, in the drawing area's pixels.
    static C::Point Centre(int col, int row) {
        const C::Point o = C::Cell_Origin(col, row);
        return {o.X + C::Lattice_State.Lattice_Layout.Cell_Width / 2, o.Y + C::Lattice_State.Lattice_Layout.Cell_Height / 2};
    }
    static void Press(int col, int row, unsigned button = 1, unsigned state = 0) {
        const C::Point p = Centre(col, row);
        C::On_Button_Press(button, state, p.X, p.Y);
    }
    static void Drag(int col, int row, unsigned state = GDK_BUTTON1_MASK) {
        const C::Point p = Centre(col, row);
        C::On_Motion(state, p.X, p.Y);
    }
    // Whether two colours (0xRRGGBB) differ by at most one in each component.
    static bool Near(uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1) return false;
        return true;
    }
    // The colour (0xRRGGBB) of a pixel of the view's picture.
    static uint32_t Pixel(Lat_Play_Dialog_Record& window, int x, int y) {
        const Cairo::RefPtr<Cairo::ImageSurface> picture = window.Drawing_Area->Picture();
        const unsigned char* row = picture->get_data() + y * picture->get_stride();
        return *reinterpret_cast<const uint32_t*>(row + 4 * x) & 0xFFFFFF;
    }
    // A point near the bottom right corner of a cell, away from its texts.
    static uint32_t Cell_Colour(Lat_Play_Dialog_Record& window, int col, int row) {
        const C::Point o = C::Cell_Origin(col, row);
        const C::Layout_Record& l = C::Lattice_State.Lattice_Layout;
        return Pixel(window, o.X + l.Cell_Width - 4, o.Y + l.Cell_Height - 4);
    }
    using Sent = Sounding_Notes::Sent;
    // The keys started since the last call, and how many notes sound now.
    Sent Take_Notes() { return notes_->Take(); }
    static std::vector<Position> Sounding() {
        return std::vector<Position>(C::Player_State.Sounding.begin(), C::Player_State.Sounding.end());
    }
    // The texts of one kind that the last full redraw wrote into a cell.
    static std::vector<std::string> Texts(int col, int row, C::Text_Kind kind) {
        std::vector<std::string> texts;
        for (const C::Cell_Text& t : C::Drawing_State.Texts)
            if (t.Col == col && t.Row == row && t.Kind == kind) texts.push_back(t.Text);
        return texts;
    }
    // A full redraw of the window's lattice onto a picture of its own size.
    static void Draw_At(Lat_Play_Dialog_Record& window, int width, int height) {
        const Cairo::RefPtr<Cairo::ImageSurface> picture = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
        C::Draw_Lattice(*window.Drawing_Area, Cairo::Context::create(picture), width, height);
    }

    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_;

private:
    std::optional<Sounding_Notes> notes_;
};

TEST_F(Lattice_Window, OpensAsTheLatticeDialogAndThePeriodicityBlockOpenItAndShowsOnTheScreen) {
    Lat_Play_Dialog_Record& window = Open({"3/2", "5/4", "true"});
    EXPECT_EQ(window.get_title().raw(), "2D Lattice Player");
    EXPECT_TRUE(C::Lattice_State.Triangular);
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("lattice.png"), 4));
    EXPECT_TRUE(C::Player_State.Drawn);
    EXPECT_EQ(window.Drawing_Area->Cursor_Type(), Gdk::HAND1);
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    // The periodicity block's form: two ratios; the open window is redrawn for them.
    const int redraws = C::Drawing_State.Redraws;
    Window_Registry::Show("Lat_Play_Dialog_Pkg", {"3/1", "5/1"});
    EXPECT_EQ(Lat_Play_Dialog_Pkg::Instance(), &window);
    EXPECT_GT(C::Drawing_State.Redraws, redraws);
    EXPECT_EQ(C::Lattice_State.Positions[1], (Position{2, 0}));
    EXPECT_EQ(C::Lattice_State.Unmapped_Primes, " 2");
    EXPECT_TRUE(C::Lattice_State.Triangular);
    // The geometry button switches, its label naming the other geometry.
    window.Geometry_Button->clicked();
    EXPECT_FALSE(C::Lattice_State.Triangular);
    // An unreadable generator shows the pitch box and changes nothing.
    Window_Registry::Show("Lat_Play_Dialog_Pkg", {"abc", "5/4"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].message.find("illegal pitch value"), std::string::npos) << boxes[0].message;
    EXPECT_TRUE(Pitches::Identical(C::Lattice_State.Horizontal_Generator, Pitches::From_Integer(3)));
}

// The pixels of a rectangle of the picture that differ from the ground colour (0xRRGGBB) by
// more than a few levels in some component: the ink of what is drawn there.
int Ink_Pixels(const Glib::RefPtr<Gdk::Pixbuf>& picture, uint32_t ground, int left, int top, int width, int height) {
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(top + height, picture->get_height()); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, picture->get_width()); ++x) {
            const guint8* p = picture->get_pixels() + y * picture->get_rowstride() + x * picture->get_n_channels();
            for (int k = 0; k < 3; ++k)
                if (std::abs(int(p[k]) - int((ground >> (16 - 8 * k)) & 0xFF)) > 8) {
                    ++count;
                    break;
                }
        }
    return count;
}

// The column numbers along the top edge of the rectangular view and the row numbers along its
// right edge, as the screen shows them: each lies wholly inside the window, so the first pixel
// row of the view (the window's top edge) and its last pixel column (the window's right edge)
// hold no ink of them, while the band above the cells and the strip right of them do.
TEST_F(Lattice_Window, TheColumnAndRowNumbersLieWhollyInsideTheWindow) {
    Lat_Play_Dialog_Record& window = Open({"3/2", "5/4", "false"});
    ASSERT_FALSE(C::Lattice_State.Triangular);
    const Glib::RefPtr<Gdk::Pixbuf> picture = Gui_Test::Screen_Picture(window);
    ASSERT_TRUE(picture);
    picture->save(work.File("lattice_numbers.png"), "png");
    ASSERT_EQ(picture->get_width(), window.get_allocated_width());
    ASSERT_EQ(picture->get_height(), window.get_allocated_height());
    View_Area_Pkg::View_Area_Record& area = *window.Drawing_Area;
    int left = 0, top = 0;
    ASSERT_TRUE(area.translate_coordinates(window, 0, 0, left, top));
    const int width = area.get_allocated_width(), height = area.get_allocated_height();
    const C::Layout_Record& l = C::Lattice_State.Lattice_Layout;
    ASSERT_EQ(l.Top_Margin, 14);
    ASSERT_GE(l.Col_Max - l.Col_Min, 1);
    ASSERT_GE(l.Row_Max - l.Row_Min, 1);
    const Gdk::RGBA background = area.Background();
    const uint32_t ground = uint32_t(std::lround(background.get_red() * 255)) << 16 |
                            uint32_t(std::lround(background.get_green() * 255)) << 8 |
                            uint32_t(std::lround(background.get_blue() * 255));
    // The numbers are there: in the band above the cells, and in the strip right of them.
    EXPECT_GT(Ink_Pixels(picture, ground, left, top, l.Area_Width, l.Top_Margin), 20) << "the column numbers";
    EXPECT_GT(Ink_Pixels(picture, ground, left + l.Area_Width + 1, top + l.Top_Margin, width - l.Area_Width - 1, l.Area_Height), 20)
        << "the row numbers";
    // Nothing of them reaches the view's top or right edge.
    EXPECT_EQ(Ink_Pixels(picture, ground, left, top, width, 1), 0) << "the first pixel row of the view";
    EXPECT_EQ(Ink_Pixels(picture, ground, left + width - 1, top, 1, height), 0) << "the last pixel column of the view";
    // The view meets the window's top and right edges: what reaches the view's edge is cut by the
    // window's.
    EXPECT_EQ(top, 0);
    EXPECT_EQ(left + width, window.get_allocated_width());
}

TEST_F(Lattice_Window, OnlyJustLeavesInexactCellsBlankAndTheSharedOriginIsLightBlue) {
    Lat_Play_Dialog_Record& window = Open({"3/1", "5/1"});
    const C::Layout_Record& l = C::Lattice_State.Lattice_Layout;
    ASSERT_GT(l.Cell_Height, 50);
    const uint32_t background = Pixel(window, 1, window.Drawing_Area->get_allocated_height() - 1);
    // 1/1 and 2/1 share the origin; 9/8 sits alone at (2, 0); nothing at (2, 1).
    EXPECT_TRUE(Near(Cell_Colour(window, 0, 0), 0xADD8E6)) << std::hex << Cell_Colour(window, 0, 0);
    EXPECT_TRUE(Near(Cell_Colour(window, 2, 0), 0xFFFDF0)) << std::hex << Cell_Colour(window, 2, 0);
    EXPECT_TRUE(Near(Cell_Colour(window, 2, 1), 0xA0A0A0)) << std::hex << Cell_Colour(window, 2, 1);
    window.Only_Just_Radio->set_active(true);
    Gui_Test::Pump();
    EXPECT_FALSE(C::Lattice_State.Show_Nearest);
    EXPECT_EQ(Cell_Colour(window, 2, 1), background);
    EXPECT_TRUE(Near(Cell_Colour(window, 2, 0), 0xFFFDF0));
    EXPECT_EQ(C::Drawing_State.Message, "Primes not mapped: 2");
    // A real degree: not all pitches are mapped.
    Use({Pitches::From_Fraction(5, 4), Pitches::From_Octaves(0.4), Pitches::From_Fraction(3, 2), Pitches::From_Fraction(2, 1)});
    C::Update(false);
    EXPECT_EQ(C::Drawing_State.Message, "Not all pitches mapped");
    window.Nearest_Degree_Radio->set_active(true);
    Gui_Test::Pump();
    EXPECT_TRUE(C::Lattice_State.Show_Nearest);
    EXPECT_TRUE(C::Lattice_State.By_Degree);
    EXPECT_EQ(C::Drawing_State.Message, "Primes not mapped: 2");
}

TEST_F(Lattice_Window, TheRatioLineShowsInCellsOfFortyThreePixelsAndNotOfFortyTwo) {
    Lat_Play_Dialog_Record& window = Open({"3/1", "5/1"});
    C::Drawing_State.Record_Texts = true;
    // Two rows: 86 pixels of cells (and 34 of margins) make them 43 pixels high.
    Draw_At(window, 400, 86 + 34);
    ASSERT_EQ(C::Lattice_State.Lattice_Layout.Cell_Height, 43);
    EXPECT_EQ(Texts(1, 0, C::Text_Kind::Ratio), std::vector<std::string>{"3/2"});
    EXPECT_EQ(Texts(1, 1, C::Text_Kind::Ratio), std::vector<std::string>{"15/8"});
    Draw_At(window, 400, 84 + 34);
    ASSERT_EQ(C::Lattice_State.Lattice_Layout.Cell_Height, 42);
    EXPECT_TRUE(Texts(1, 0, C::Text_Kind::Ratio).empty());
    EXPECT_EQ(Texts(1, 0, C::Text_Kind::Label), std::vector<std::string>{"701.96"});
}

TEST_F(Lattice_Window, ADegreeLabelOfATwelveNoteScaleReadsFiveTwoBlanksSeventeen) {
    Type("equaltemp 12");
    Lat_Play_Dialog_Record& window = Open({"3/2", "5/4"});
    window.Extra_Spin->set_value(8);
    window.Degrees_Radio->set_active(true);
    Gui_Test::Pump();
    EXPECT_TRUE(C::Drawing_State.Draw_Degrees);
    EXPECT_FALSE(C::Drawing_State.Draw_Cents);
    C::Drawing_State.Record_Texts = true;
    Draw_At(window, 600, 600);
    // Three fifths and a major third down: 5/4 * 27/20, a fourth in the next period.
    EXPECT_EQ(Texts(3, -1, C::Text_Kind::Label), std::vector<std::string>{"5  17"});
    EXPECT_EQ(Texts(0, 0, C::Text_Kind::Label), std::vector<std::string>{"0  0"});
    EXPECT_TRUE(Texts(3, -1, C::Text_Kind::Deviation).empty());  // deviations go with cents
}

TEST_F(Lattice_Window, StaccatoSoundsTheCellsOfADragUntilTheRelease) {
    Open({"3/1", "5/1"});
    Press(0, 0);
    Drag(1, 0);
    Drag(1, 0);  // the same cell again: nothing new
    Drag(1, 1);
    Sent sent = Take_Notes();
    EXPECT_EQ(sent.started.size(), 3u);
    EXPECT_EQ(sent.sounding, 3);
    EXPECT_EQ(Sounding(), (std::vector<Position>{{0, 0}, {1, 0}, {1, 1}}));
    C::On_Button_Release(1, GDK_BUTTON1_MASK);
    EXPECT_EQ(Take_Notes().sounding, 0);
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(Lattice_Window, LegatoKeepsTheNotesAndEscapeInASpinButtonStopsThem) {
    Lat_Play_Dialog_Record& window = Open({"3/1", "5/1"});
    Scale_Sound::Set_Play_Legato(true);
    Press(0, 0);
    Drag(1, 0);
    Drag(2, 0);
    C::On_Button_Release(1, GDK_BUTTON1_MASK);
    EXPECT_EQ(Take_Notes().sounding, 3);
    EXPECT_TRUE(Gui_Test::Press_Key(*window.Shift_Vertical_Spin, GDK_KEY_Escape));
    EXPECT_EQ(Take_Notes().sounding, 0);
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(Lattice_Window, MoveOverSoundsOnlyTheCellUnderThePointerAndLeavingSilencesIt) {
    Open({"3/1", "5/1"});
    Scale_Sound::Set_Play_Move_Over(true);
    Drag(0, 0, 0);
    Drag(1, 0, 0);
    Drag(1, 1, 0);
    const Sent sent = Take_Notes();
    EXPECT_EQ(sent.started.size(), 3u);
    EXPECT_EQ(sent.sounding, 1);
    EXPECT_EQ(Sounding(), (std::vector<Position>{{1, 1}}));
    C::On_Motion(0, -20, -20);
    EXPECT_EQ(Take_Notes().sounding, 0);
    EXPECT_EQ(C::Player_State.Last_Position, C::No_Position);
}

TEST_F(Lattice_Window, ShiftClickStopsOneNoteAndShiftRightClickStoresTheChordShape) {
    Open({"3/1", "5/1"});
    Lat_Play_Dialog_Record& window = *Lat_Play_Dialog_Pkg::Instance();
    window.Extra_Spin->set_value(2);
    Gui_Test::Pump();
    Press(2, 0);
    Press(3, 1);
    Press(2, 1);
    EXPECT_EQ(Take_Notes().sounding, 3);
    Press(3, 1, 1, GDK_SHIFT_MASK);
    EXPECT_EQ(Take_Notes().sounding, 2);
    EXPECT_EQ(Sounding(), (std::vector<Position>{{2, 0}, {2, 1}}));
    Press(3, 1);
    Take_Notes();
    Press(0, 0, 3, GDK_SHIFT_MASK);  // stores the shape, plays nothing
    EXPECT_TRUE(Take_Notes().started.empty());
    ASSERT_EQ(C::Player_State.Chord_Size, 3);
    EXPECT_EQ(C::Player_State.Chord_Shape[0], (Position{0, 0}));
    EXPECT_EQ(C::Player_State.Chord_Shape[1], (Position{0, 1}));
    EXPECT_EQ(C::Player_State.Chord_Shape[2], (Position{1, 1}));
    C::On_Button_Release(1, 0);
    EXPECT_EQ(Take_Notes().sounding, 0);
    // Stored in the order the cells began: (2, 0), (2, 1), (3, 1).
    Press(0, 0, 3);
    EXPECT_EQ(Take_Notes().sounding, 3);
    EXPECT_EQ(Sounding(), (std::vector<Position>{{0, 0}, {0, 1}, {1, 1}}));
    C::On_Button_Release(3, 0);
    EXPECT_EQ(Take_Notes().sounding, 0);
}

TEST_F(Lattice_Window, TheShapeOfTheSpecifiedOrderReplaysAtTheOrigin) {
    Open({"3/1", "5/1"});
    Lat_Play_Dialog_Pkg::Instance()->Extra_Spin->set_value(2);
    Gui_Test::Pump();
    Press(2, 0);
    Press(3, 1);
    Press(2, 1);
    Press(0, 0, 3, GDK_SHIFT_MASK);
    C::On_Button_Release(1, 0);
    Take_Notes();
    Press(0, 0, 3);
    EXPECT_EQ(Sounding(), (std::vector<Position>{{0, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(Take_Notes().started.size(), 3u);
}

TEST_F(Lattice_Window, ModifiersShiftThePeriodAndCtrlAltPlaysTheUnwrappedPitch) {
    Lat_Play_Dialog_Record& window = Open({"3/2", "5/4"});
    window.Extra_Spin->set_value(4);
    Gui_Test::Pump();
    // (3, 1) is 27/8 * 5/4 = 135/32, between two and three periods up; nearest 1/1.
    ASSERT_EQ(C::Nearest_Degree(3, 1).Unwrapped, 10);
    struct Case {
        unsigned state;
        int keys;
    } cases[] = {{0, 0}, {GDK_MOD1_MASK, 12}, {GDK_CONTROL_MASK, -12}, {GDK_CONTROL_MASK | GDK_MOD1_MASK, 24}};
    int plain = 0;
    for (const Case& c : cases) {
        Press(3, 1, 1, c.state);
        const Sent sent = Take_Notes();
        ASSERT_EQ(sent.started.size(), 1u) << c.state;
        if (c.state == 0) plain = sent.started[0];
        EXPECT_EQ(sent.started[0], plain + c.keys) << c.state;
        C::On_Button_Release(1, 0);
        EXPECT_EQ(Take_Notes().sounding, 0);
    }
}

TEST_F(Lattice_Window, AThirtyThirdQueuedStateIsDrawnAtOnceAndTheRestAtIdleTime) {
    Open({"3/1", "5/1"});
    std::vector<C::Queued_Cell> drawn;
    C::Set_Cell_Drawer([&drawn](int col, int row, bool sounding) { drawn.push_back({col, row, sounding}); });
    for (int i = 0; i < 33; ++i) C::Queue_Cell(i, 0, true);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].X, 32);
    EXPECT_EQ(C::Player_State.Redraw_Queue.size(), 32u);
    EXPECT_TRUE(C::Player_State.Drain_Installed);
    for (int i = 0; i < 100 && C::Player_State.Drain_Installed; ++i) g_main_context_iteration(nullptr, FALSE);
    EXPECT_EQ(drawn.size(), 33u);
    EXPECT_EQ(drawn[1].X, 0);
    EXPECT_FALSE(C::Player_State.Drain_Installed);
}

TEST_F(Lattice_Window, AfterNoSuchLatticeTheQueueIsDroppedAndItsIdleHandlerGoes) {
    Open({"3/1", "5/1"});
    std::vector<C::Queued_Cell> drawn;
    C::Set_Cell_Drawer([&drawn](int col, int row, bool sounding) { drawn.push_back({col, row, sounding}); });
    C::Lattice_State.Horizontal_Generator = Pitches::From_Float(0.0);
    C::Update(false);
    EXPECT_EQ(C::Drawing_State.Message, "No such lattice");
    EXPECT_FALSE(C::Player_State.Drawn);
    C::Queue_Cell(0, 0, true);
    C::Queue_Cell(1, 0, true);
    EXPECT_TRUE(C::Player_State.Drain_Installed);
    for (int i = 0; i < 20; ++i) g_main_context_iteration(nullptr, FALSE);
    EXPECT_FALSE(C::Player_State.Drain_Installed);
    EXPECT_TRUE(C::Player_State.Redraw_Queue.empty());
    EXPECT_TRUE(drawn.empty());
    EXPECT_FALSE(C::Player_State.Drain.connected());
}

TEST_F(Lattice_Window, ExtraZeroResetsBothShiftsWithOneRedrawAndANewWindowIsUnshifted) {
    Lat_Play_Dialog_Record& window = Open({"3/1", "5/1"});
    window.Extra_Spin->set_value(3);
    window.Shift_Horizontal_Spin->set_value(2);
    window.Shift_Vertical_Spin->set_value(-1);
    Gui_Test::Pump();
    EXPECT_EQ(C::Lattice_State.Shift_Horizontal, 2);
    EXPECT_EQ(C::Lattice_State.Shift_Vertical, -1);
    EXPECT_EQ(C::Lattice_State.Lattice_Layout.Col_Min, -1 - 2);
    const int redraws = C::Drawing_State.Redraws;
    window.Extra_Spin->set_value(0);
    Gui_Test::Pump();
    EXPECT_EQ(C::Drawing_State.Redraws, redraws + 1);
    EXPECT_EQ(window.Shift_Horizontal_Spin->get_value(), 0);
    EXPECT_EQ(window.Shift_Vertical_Spin->get_value(), 0);
    EXPECT_EQ(C::Lattice_State.Shift_Horizontal, 0);
    EXPECT_EQ(C::Lattice_State.Shift_Vertical, 0);
    // A shift kept from an earlier opening does not shift a new window.
    window.Shift_Horizontal_Spin->set_value(5);
    Gui_Test::Pump();
    Lat_Play_Dialog_Pkg::Destroy_Window();
    Lat_Play_Dialog_Record& again = Open({"3/1", "5/1"});
    EXPECT_EQ(again.Shift_Horizontal_Spin->get_value(), 0);
    EXPECT_EQ(C::Lattice_State.Shift_Horizontal, 0);
    EXPECT_EQ(C::Lattice_State.Lattice_Layout.Col_Min, 0);
}

TEST_F(Lattice_Window, AnotherNotationRelabelsEveryCell) {
    Open({"3/1", "5/1"});
    C::Drawing_State.Record_Texts = true;
    C::Draw_Lattice();
    std::vector<std::string> before;
    for (const C::Cell_Text& t : C::Drawing_State.Texts)
        if (t.Kind == C::Text_Kind::Name) before.push_back(t.Text);
    ASSERT_FALSE(before.empty());
    const int redraws = C::Drawing_State.Redraws;
    Type("set notation LT");
    EXPECT_GT(C::Drawing_State.Redraws, redraws) << Output();
    std::vector<std::string> after;
    for (const C::Cell_Text& t : C::Drawing_State.Texts)
        if (t.Kind == C::Text_Kind::Name) after.push_back(t.Text);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);
}

TEST_F(Lattice_Window, ClosingWithNotesSoundingStopsThemAndSavesTheFourSettings) {
    Lat_Play_Dialog_Record& window = Open({"3/1", "5/1"});
    Scale_Sound::Set_Play_Legato(true);
    window.Degrees_Radio->set_active(true);
    window.Extra_Spin->set_value(2);
    Gui_Test::Pump();
    Press(0, 0);
    Press(1, 0);
    C::On_Button_Release(1, 0);
    EXPECT_EQ(Take_Notes().sounding, 2);
    const int width = window.get_allocated_width(), height = window.get_allocated_height();
    Lat_Play_Dialog_Pkg::Destroy_Window();
    EXPECT_EQ(Take_Notes().sounding, 0);
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    EXPECT_FALSE(C::Player_State.Drain_Installed);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Lattice_Dialog_Size", 0, 0), std::make_pair(width, height));
    EXPECT_FALSE(Orvel_Ini::Get_Boolean("Lattice_Draw_Cents", true));
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Lattice_Draw_Degree", false));
    EXPECT_EQ(Orvel_Ini::Get_Integer("Lattice_Add_Extra", 0), 2);
    // They are what the next window starts with.
    Lat_Play_Dialog_Record& again = Open({"3/1", "5/1"});
    EXPECT_TRUE(again.Degrees_Radio->get_active());
    EXPECT_EQ(again.Extra_Spin->get_value(), 2);
}

TEST_F(Lattice_Window, WithoutAStoredSizeItAsksForAHeightOfSixHundred) {
    ASSERT_EQ(Orvel_Ini::Get_Integer_Pair("Lattice_Dialog_Size", -7, -7), std::make_pair(-7, -7));
    Lat_Play_Dialog_Record& window = Open({"3/1", "5/1"});
    int width = 0, height = 0;
    window.get_default_size(width, height);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(window.get_allocated_height(), 600);
}

TEST_F(Lattice_Window, TheSaveButtonWritesAPngThatIsNotOfOneColour) {
    Lat_Play_Dialog_Record& window = Open({"3/1", "5/1"});
    const std::string path = work.File("lattice_saved.png");
    chosen.push_back(path);
    window.Save_Button->clicked();
    Gui_Test::Pump();
    ASSERT_TRUE(std::filesystem::exists(path));
    const Glib::RefPtr<Gdk::Pixbuf> saved = Gdk::Pixbuf::create_from_file(path);
    EXPECT_GT(Gui_Test::Colour_Count(saved), 2);
    EXPECT_EQ(saved->get_height(), C::Lattice_State.Lattice_Layout.Area_Height + 3);
}

TEST_F(Lattice_Window, ClicksOnTheScreenSoundTheRatiosOfTheirCellsInBothGeometries) {
    // 1/1, 9/8, 5/4, 3/2, 15/8, 2/1 on 3 and 5: without the factor 2, 9/8 is two columns right,
    // 5/4 one row up and 15/8 one of each.
    Lat_Play_Dialog_Record& window = Open({"3/1", "5/1", "false"});
    ASSERT_TRUE(X_Input::Focus(window));
    Gui_Test::Pump();
    // The middle of a cell on the screen, as the lattice lays out the drawing area's size: the
    // occupied columns 0 .. 2 and rows 0 .. 1 (in the triangular geometry 2 col + row 0 .. 4) with
    // the extra cells around them.
    X_Input::Point cell_size;  // of the last rectangular cell placed
    const auto centre = [&](int col, int row, bool triangular) {
        const int w = window.Drawing_Area->get_allocated_width(), h = window.Drawing_Area->get_allocated_height();
        const int e = window.Extra_Spin->get_value_as_int();
        const int col_min = -(e / 2), col_max = 2 + (e + 1) / 2, row_min = -(e / 2), row_max = 1 + (e + 1) / 2;
        const int rows = row_max - row_min + 1;
        if (!triangular) {
            const int cell_w = 2 * ((w - 15) / (2 * (col_max - col_min + 1))), area_h = h - 34;
            const int cell_h = std::max(1, area_h / rows);
            cell_size = {cell_w, cell_h};
            return X_Input::Screen_Point(*window.Drawing_Area, (col - col_min) * cell_w + cell_w / 2,
                                         area_h - (row - row_min + 1) * cell_h + 14 + cell_h / 2);
        }
        int t_min = 0 - (3 * e) / 2, t_max = 4;
        if (e % 2 == 1) t_min += 1, t_max += 2;
        const int d = (t_max - t_min) + 2 + (3 * e) / 2;
        const int cell_w = 2 * ((w - 5) / d), area_h = h - 20;
        const int cell_h = std::max(1, (3 * area_h) / (3 * rows + 1));
        const int x = col * cell_w + ((row - t_min) * cell_w) / 2;
        const int y = area_h - (row - row_min + 1) * cell_h - cell_h / 6;
        return X_Input::Screen_Point(*window.Drawing_Area, x + cell_w / 2, y + cell_h / 2);
    };
    struct Case {
        int col, row;
        double ratio;
    };
    Take_Notes();
    for (bool triangular : {false, true}) {
        if (triangular) {
            X_Input::Click(*window.Geometry_Button);
            ASSERT_TRUE(X_Input::Wait_Until([&] { return C::Lattice_State.Triangular; }));
            Gui_Test::Pump();
            Take_Notes();
        }
        for (const Case& c : {Case{1, 1, 15.0 / 8}, Case{2, 0, 9.0 / 8}, Case{0, 1, 5.0 / 4}, Case{1, 0, 3.0 / 2}, Case{0, 0, 1.0}}) {
            const std::string where = (triangular ? "triangular cell " : "cell ") + std::to_string(c.col) + "," +
                                      std::to_string(c.row);
            X_Input::Move_Pointer(centre(c.col, c.row, triangular));
            X_Input::Button(1, true);
            std::vector<double> started;
            ASSERT_TRUE(X_Input::Wait_Until([&] { return !(started = Take_Notes().cents).empty(); }, 3000))
                << where << " sounded nothing";
            ASSERT_EQ(started.size(), 1u) << where;
            EXPECT_NEAR(started[0], 1200 * std::log2(c.ratio), 0.1) << where;
            EXPECT_EQ(Sounding(), (std::vector<Position>{{c.col, c.row}})) << where;
            // On the screen a sounding cell of the rectangular view runs from white down to red,
            // and after the release it is white again ("#FFFDF0", one degree on it).
            const X_Input::Point mid = centre(c.col, c.row, triangular);
            const X_Input::Area corner{mid.x + cell_size.x - cell_size.x / 2 - 5, mid.y + cell_size.y - cell_size.y / 2 - 5, 1, 1};
            const auto shown = [&](int r, int g, int b, int within) {
                const Glib::RefPtr<Gdk::Pixbuf> px = X_Input::Screen_Pixels(corner);
                if (!px) return false;
                const guint8* p = px->get_pixels();
                return std::abs(p[0] - r) <= within && std::abs(p[1] - g) <= within && std::abs(p[2] - b) <= within;
            };
            const bool check_colour = !triangular && c.ratio != 1.0;  // 1/1 and 2/1 share the origin
            if (check_colour) {
                EXPECT_TRUE(X_Input::Wait_Until([&] { return shown(255, 0, 0, 40); }, 3000)) << where << " not red";
            }
            X_Input::Button(1, false);
            EXPECT_TRUE(X_Input::Wait_Until([&] { return Sounding().empty(); }, 3000)) << where << ": the release left it sounding";
            if (check_colour) {
                EXPECT_TRUE(X_Input::Wait_Until([&] { return shown(0xFF, 0xFD, 0xF0, 3); }, 3000)) << where << " not white";
            }
        }
    }
    // A Shift+click on a silent cell sounds it, and the release with Shift held lets it sound on.
    X_Input::Key(GDK_KEY_Shift_L, true);
    X_Input::Move_Pointer(centre(2, 0, true));
    X_Input::Button(1, true);
    X_Input::Button(1, false);
    X_Input::Key(GDK_KEY_Shift_L, false);
    X_Input::Wait_Until([&] { return !Sounding().empty(); }, 1000);
    Gui_Test::Pump();
    EXPECT_EQ(Sounding(), (std::vector<Position>{{2, 0}}));
    X_Input::Rest_Pointer();
}

}  // namespace
