// The chromatic clavier's keyboard without its window: the notation table, the layout tables that
// Build_Keyboard fills from the scale, the notation and the size, the geometry of keys and
// highlights, the colours of the settings, the failure of a layout, and the drawn keyboard.
#include <gdkmm/pixbuf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "model/scale_bounded.hpp"
#include "support/gui_session.hpp"
#include "views/analyse/seven_dialog_callbacks.hpp"
#include "views/view_area.hpp"

namespace {

namespace Clav = Seven_Dialog_Pkg::Callbacks;
using Pitch_Notations::Notation_Code;
using Ints = std::vector<int>;

class Clavier_Layout : public Gui_Session {
protected:
    View_Area_Pkg::View_Area_Record* area = nullptr;
    Cairo::RefPtr<Cairo::ImageSurface> picture;

    void SetUp() override {
        Gui_Session::SetUp();
        area = View_Area_Pkg::Gtk_New();
        Clav::Attach_Keyboard(area);
        Clav::Octaves = 1;
        Clav::Oct_Shift = 0;
        Clav::Layout_Step_Count = 0;
        Clav::Tonic = 0;
        Clav::Held_Keys.clear();
        Clav::Shown_Keys.fill(Clav::None);
        Clav::Channel_Keys.fill(Clav::None);
        Clav::Draw_Cents = false;
        Clav::Load_Colours();
        Clav::Close_Clavier = {};
    }
    void TearDown() override {
        Clav::Detach_Keyboard();
        Clav::Close_Clavier = {};
        delete area;
        Pitch_Notations::Current_Notation = Notation_Code::E12;
        Gui_Session::TearDown();
    }
    void Run(const std::string& line) {
        Type(line);
        ASSERT_FALSE(Scale_Callbacks::Command_Failed) << line;
    }
    // Lays the keyboard out on a white picture of that size.
    void Lay(int width = 801, int height = 350) {
        picture = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
        const Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(picture);
        cr->set_source_rgb(1, 1, 1);
        cr->paint();
        Clav::Build_Keyboard(cr, width, height);
        picture->flush();
    }
    Ints Keys() const { return Ints(Clav::Column_Keys.begin(), Clav::Column_Keys.begin() + Clav::Column_Count); }
    Ints Counts() const {
        return Ints(Clav::Black_Counts.begin(), Clav::Black_Counts.begin() + Clav::Columns_Per_Period);
    }
    // The scale of Count degrees of Period divided equally, ascending or (Period below 1) descending.
    static void Set_Equal_Scale(int count, double period) {
        Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        Scale_Bounded::Clear(s);
        for (int i = 1; i <= count; ++i) Scale_Bounded::Append(s, Pitches::Pitch::Make_Real(std::pow(period, double(i) / count)));
    }
    // The colour of a pixel of the picture.
    Globals::Colour16 Pixel(int x, int y) const {
        const unsigned char* p = picture->get_data() + y * picture->get_stride() + x * 4;
        return {static_cast<uint16_t>(p[2] * 257), static_cast<uint16_t>(p[1] * 257), static_cast<uint16_t>(p[0] * 257)};
    }
    // Whether any pixel of the rectangle is darker than middle grey.
    bool Has_Dark(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Globals::Colour16 c = Pixel(x, y);
                if (c.red + c.green + c.blue < 3 * 0x8000) return true;
            }
        return false;
    }
};

// ---- The notation table ----

TEST_F(Clavier_Layout, TheNotationTableHoldsEveryCodeOnceAndItsRowsByKind) {
    int codes = 0;
    for (int r = 0; r < Clav::Layout_Row_Count(); ++r) codes += Clav::Layout_Row_Code_Count(r);
    EXPECT_EQ(codes, Pitch_Notations::Code_Count);
    const Clav::Layout_Row& own = Clav::Layout_Row_Of(Notation_Code::SA342);
    EXPECT_EQ(Clav::Layout_Row_Code_Count(own.Row), 403);
    const std::array<int, 12> piano{1, 3, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < Pitch_Notations::Code_Count; ++i) {
        const Notation_Code code = Pitch_Notations::Code_At(i);
        const Clav::Layout_Row& row = Clav::Layout_Row_Of(code);
        EXPECT_TRUE(row.White_Keys == -1 || (row.White_Keys >= 0 && row.White_Keys <= 12)) << i;
        for (int digit : row.Black_Pattern) EXPECT_TRUE(digit >= 0 && digit <= 3) << i;
        if (row.Row == own.Row || row.Row == Clav::Layout_Row_Count() - 1) {
            EXPECT_EQ(row.Black_Pattern, piano) << i;
            EXPECT_EQ(row.White_Keys, 0) << i;
        }
    }
    struct Case {
        Notation_Code code;
        int white;
        std::array<int, 12> pattern;
        Clav::Naming_Kind naming;
        Notation_Code named;
        Ints steps;
    };
    using enum Notation_Code;
    using enum Clav::Naming_Kind;
    const std::array<int, 12> even{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    const Case cases[] = {
        {S10, 10, even, Current, E12, {}},
        {R13, 10, {0, 0, 2, 0, 0, 1, 0, 0, 0, 3, 2, 0}, Current, E12, {}},
        {T17, 0, piano, Fixed, E53, {}},
        {W18, 0, piano, Fixed, E36, {}},
        {KL, 9, {2, 0, 0, 3, 0, 2, 0, 1, 0, 0, 0, 0}, Fixed, BP, {}},
        {P5, 5, even, Fixed, E9, {}},
        {JI2, 0, piano, Fixed, SAJI1, {}},
        {LT, -1, even, Current, E12, {}},
        {P16, 9, {2, 2, 2, 0, 2, 2, 2, 2, 0, 0, 2, 2}, Current, E12, {-1, 1, 3, 5, 6, 8, 10, 12, 14, 15}},
        {A34N, 0, piano, Current, E12, {0, 3, 5, 7, 10, 12, 14, 17}},
        {M72, 10, {2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2}, Fixed, B72, {}},
        {T75, 0, {2, 2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2}, Current, E12, {}},
        {W9, 0, piano, Current, E12, {}},
        {E12, 0, piano, Equal_Of_Division, E12, {}},
        {E31, 0, piano, Equal_Of_Division, E12, {}},
    };
    for (const Case& c : cases) {
        const Clav::Layout_Row& row = Clav::Layout_Row_Of(c.code);
        const std::string code(Pitch_Notations::Code_Text(c.code));
        EXPECT_EQ(row.White_Keys, c.white) << code;
        EXPECT_EQ(row.Black_Pattern, c.pattern) << code;
        EXPECT_EQ(row.Naming, c.naming) << code;
        if (c.naming == Fixed) {
            EXPECT_EQ(row.Naming_System, c.named) << code;
        }
        EXPECT_EQ(row.Layout_Steps, c.steps) << code;
    }
}

// ---- The layout tables ----

TEST_F(Clavier_Layout, TwelveToneEqualInE12HasTheWhiteAndBlackKeysOfAPiano) {
    Run("equaltemp 12");
    Lay();
    EXPECT_EQ(Clav::Columns_Per_Period, 7);
    EXPECT_EQ(Clav::Column_Count, 8);
    EXPECT_EQ(Keys(), (Ints{0, 2, 4, 5, 7, 9, 11, 12}));
    EXPECT_EQ(Counts(), (Ints{1, 1, 0, 1, 1, 1, 0}));
    EXPECT_EQ(Clav::Max_Black, 1);
    EXPECT_EQ(Clav::Letters.substr(0, 7), "CDEFGAB");
    // 800 pixels for 8 keys; the black keys beside the boundaries: after C shifted left, after D
    // right, after F left, after G centred, after A right.
    EXPECT_EQ(Clav::Key_Width, 100);
    EXPECT_EQ(Clav::Keyboard_Width, 800);
    const int bw = Clav::Black_Width(0);
    EXPECT_EQ(bw, 66);
    EXPECT_EQ(Clav::Black_X(100 - bw / 2, 0), 100 - 33 - 11);
    EXPECT_EQ(Clav::Black_X(200 - bw / 2, 1), 200 - 33 + 11);
    EXPECT_EQ(Clav::Black_X(400 - bw / 2, 3), 400 - 33 - 11);
    EXPECT_EQ(Clav::Black_X(500 - bw / 2, 4), 500 - 33);
    EXPECT_EQ(Clav::Black_X(600 - bw / 2, 5), 600 - 33 + 11);
    EXPECT_EQ(Clav::Black_Width(2), 50);
    EXPECT_TRUE(Clav::Keyboard_Ready);
}

TEST_F(Clavier_Layout, NineteenToneEqualInE19StacksSharpsAndFlatsInTwoRows) {
    Run("equaltemp 19");
    Run("set notation E19");
    Lay();
    EXPECT_EQ(Clav::Columns_Per_Period, 7);
    EXPECT_EQ(Keys(), (Ints{0, 3, 6, 8, 11, 14, 17, 19}));
    EXPECT_EQ(Counts(), (Ints{2, 2, 1, 2, 2, 2, 1}));
    EXPECT_EQ(Clav::Max_Black, 2);
    // Two rows: the black key 1 above C is degree 1 in row 1, degree 2 in row 2.
    EXPECT_EQ(Clav::Key_Position(1), (Clav::Position{0, 1}));
    EXPECT_EQ(Clav::Key_Position(2), (Clav::Position{0, 2}));
    EXPECT_EQ(Clav::Column_Key(0, 2), 2);
}

TEST_F(Clavier_Layout, TheLayoutFollowsTheScaleSizeTheModeAndTheDirection) {
    // Five degrees or fewer: five white keys a period, in any system but LT.
    for (const char* size : {"equaltemp 5", "equaltemp 3"}) {
        Run(size);
        Lay();
        EXPECT_EQ(Clav::Columns_Per_Period, 5) << size;
        EXPECT_EQ(Clav::Column_Count, 6) << size;
    }
    // A mode layout of five tones of 12-tone equal: its tones are the white keys.
    Run("equaltemp 12");
    Clav::Layout_Steps = {0, 2, 4, 7, 9, 12};
    Clav::Layout_Step_Count = 5;
    Lay();
    EXPECT_EQ(Clav::Columns_Per_Period, 5);
    EXPECT_EQ(Keys(), (Ints{0, 2, 4, 7, 9, 12}));
    EXPECT_EQ(Counts(), (Ints{1, 1, 2, 1, 2}));
    Clav::Layout_Step_Count = 0;
    // Descending 12-tone equal (period 1/2) is laid out reversed, as the ascending one.
    Set_Equal_Scale(12, 0.5);
    Lay();
    EXPECT_EQ(Keys(), (Ints{0, 2, 4, 5, 7, 9, 11, 12}));
    EXPECT_EQ(Counts(), (Ints{1, 1, 0, 1, 1, 1, 0}));
    // A period of 1/1 takes the notation's octave: 11 steps of 2^(1/12) then 1/1.
    Set_Equal_Scale(12, 2.0);
    Scale_Bounded::Set_Pitch(Scale_Desktop::Current_Scale(), 12, Pitches::Unison);
    Lay();
    EXPECT_EQ(Keys(), (Ints{0, 2, 4, 5, 7, 9, 11, 12}));
    EXPECT_EQ(Counts(), (Ints{1, 1, 0, 1, 1, 1, 0}));
}

TEST_F(Clavier_Layout, BohlenPierceHasNineWhiteKeysAndLtItsCountByTheFifthRule) {
    Set_Equal_Scale(13, 3.0);
    Pitch_Notations::Current_Notation = Notation_Code::BP;
    Lay();
    EXPECT_EQ(Clav::Columns_Per_Period, 9);
    EXPECT_EQ(Clav::Column_Count, 10);
    EXPECT_EQ(Clav::Naming_System, Notation_Code::BP);
    int degrees = 0;
    for (int c = 0; c < 9; ++c) degrees += 1 + Clav::Black_Counts[static_cast<size_t>(c)];
    EXPECT_EQ(degrees, 13);
    // Meantone in 31 divisions, seven keys: the fifth is 18 steps, whole tones of 5, half of 3.
    Pitch_Notations::Set_Linear_Notation(18, 31, 0, Pitches::Pitch::Make_Exact({2, 1}));
    Pitch_Notations::Set_Lt_Count(7);
    Pitch_Notations::Current_Notation = Notation_Code::LT;
    Run("equaltemp 31");
    Pitch_Notations::Current_Notation = Notation_Code::LT;
    Lay();
    EXPECT_EQ(Clav::Columns_Per_Period, 7);
    EXPECT_EQ(Clav::Lt_Fifth, 18);
    EXPECT_EQ(Keys(), (Ints{0, 5, 10, 13, 18, 23, 28, 31}));
    EXPECT_EQ(Counts(), (Ints{4, 4, 2, 4, 4, 4, 2}));
    // Twelve divisions, five keys: the keys by Lt_Key_Of_Step.
    Pitch_Notations::Set_Linear_Notation(7, 12, 0, Pitches::Pitch::Make_Exact({2, 1}));
    Pitch_Notations::Set_Lt_Count(5);
    Run("equaltemp 12");
    Pitch_Notations::Current_Notation = Notation_Code::LT;
    Lay();
    EXPECT_EQ(Clav::Columns_Per_Period, 5);
    EXPECT_EQ(Keys().front(), 0);
    EXPECT_EQ(Keys().back(), 12);
    Pitch_Notations::Set_Linear_Notation(7, 12, 0, Pitches::Pitch::Make_Exact({2, 1}));
    Pitch_Notations::Set_Lt_Count(7);
}

TEST_F(Clavier_Layout, OctavesAndShiftChooseThePeriodsAndKeysOutsideHaveNoPosition) {
    Run("equaltemp 12");
    Clav::Octaves = 2;
    Lay(1501, 300);
    EXPECT_EQ(Clav::Upper_Period, 1);
    EXPECT_EQ(Keys(), (Ints{-12, -10, -8, -7, -5, -3, -1, 0, 2, 4, 5, 7, 9, 11, 12}));
    EXPECT_EQ(Clav::Key_Position(-13), Clav::Position{});
    EXPECT_EQ(Clav::Key_Position(13), Clav::Position{});
    EXPECT_EQ(Clav::Key_Position(12), (Clav::Position{14, 0}));
    EXPECT_EQ(Clav::Key_Position(-11), (Clav::Position{0, 1}));
    EXPECT_EQ(Clav::Key_Position(6), (Clav::Position{10, 1}));
    Clav::Oct_Shift = 1;
    Lay(1501, 300);
    EXPECT_EQ(Keys().front(), -24);
    EXPECT_EQ(Keys().back(), 0);
}

// ---- Sizes, highlights and colours ----

TEST_F(Clavier_Layout, TheSizeThresholdsOfTheTonicStripTheBottomLineAndTheNames) {
    Run("equaltemp 12");
    Lay(801, 69);
    EXPECT_FALSE(Clav::Has_Tonic_Strip);
    EXPECT_EQ(Clav::Keyboard_Height, 69);
    EXPECT_EQ(Clav::Tonic_Text, "");
    Lay(801, 70);
    EXPECT_EQ(Clav::Keyboard_Height, 56);
    EXPECT_EQ(Clav::Tonic_Text, " 261.63");
    EXPECT_TRUE(Has_Dark(2, 57, 100, 70)) << "the tonic's circle and frequency";
    Lay(801, 89);  // 75 high: no bottom line
    EXPECT_EQ(Clav::Line_Y, 75);
    Lay(801, 90);  // 76 high: the line 7 pixels above the bottom
    EXPECT_EQ(Clav::Line_Y, 69);
    EXPECT_TRUE(Has_Dark(150, 69, 190, 70));
    // White-key names need keys wider than 10 pixels: C's name on its key (x + 2 on).
    Lay(89, 200);  // 8 keys of 11
    EXPECT_EQ(Clav::Key_Width, 11);
    EXPECT_TRUE(Has_Dark(2, Clav::Line_Y - 20, 10, Clav::Line_Y - 1));
    Lay(81, 200);  // 8 keys of 10
    EXPECT_EQ(Clav::Key_Width, 10);
    EXPECT_FALSE(Has_Dark(2, Clav::Line_Y - 20, 9, Clav::Line_Y - 1));
    // Black-key names need rows higher than 6 and keys wider than 18: C#'s name (left + 1 on).
    Lay(8 * 19 + 1, 300);
    EXPECT_EQ(Clav::Key_Width, 19);
    const int left = Clav::Black_X(19 - Clav::Black_Width(0) / 2, 0);
    const int bottom = Clav::Row_Height * Clav::Max_Black;
    EXPECT_TRUE(Has_Dark(left + 2, bottom - Clav::Label_Offset - 8, left + Clav::Black_Width(0) - 1, bottom - 2));
    Lay(8 * 18 + 1, 300);
    const int left_18 = Clav::Black_X(18 - Clav::Black_Width(0) / 2, 0);
    EXPECT_FALSE(Has_Dark(left_18 + 2, bottom - Clav::Label_Offset - 8, left_18 + Clav::Black_Width(0) - 1, bottom - 2));
}

TEST_F(Clavier_Layout, HighlightsAreMarksOverThePictureAndAQueueMarkOnAHeldKeyFallsBackToPlay) {
    Run("equaltemp 12");
    Lay();
    // A key outside the keyboard: only the channel's slot is cleared.
    Clav::Shown_Keys[3] = 5;
    Clav::Highlight_Key(40, true, 3, false);
    EXPECT_EQ(Clav::Shown_Keys[3], Clav::None);
    EXPECT_TRUE(Clav::Marks.empty());
    EXPECT_FALSE(area->Has_Overlay());
    // A held key, highlighted by the clavier, then by the queue, then cleared by the queue.
    Clav::Held_Keys = {4};
    Clav::Highlight_Keys(Clav::Held_Keys);
    ASSERT_EQ(Clav::Marks.size(), 1u);
    EXPECT_EQ(Clav::Marks[0].second.Colour, Clav::Clr_Play);
    EXPECT_TRUE(Clav::Marks[0].second.Hides_Line);
    const Clav::Point e = Clav::Key_Point(2, 0);
    EXPECT_EQ(Clav::Marks[0].second.X, e.X - (Clav::Dot_Size + 2) / 2);
    EXPECT_EQ(Clav::Marks[0].second.Y, e.Y);
    Clav::Highlight_Key(4, true, 3, false);
    EXPECT_EQ(Clav::Shown_Keys[3], 4);
    EXPECT_EQ(Clav::Marks[0].second.Colour, Clav::Clr_Queue);
    EXPECT_TRUE(area->Has_Overlay());
    Clav::Highlight_Key(0, false, 3, false);
    ASSERT_EQ(Clav::Marks.size(), 1u);
    EXPECT_EQ(Clav::Marks[0].second.Colour, Clav::Clr_Play);
    EXPECT_EQ(Clav::Shown_Keys[3], Clav::None);
    // A key that is not held clears to the picture; the clavier layer clears its channel's key.
    Clav::Highlight_Key(1, true, 5, false);
    EXPECT_EQ(Clav::Marks.size(), 2u);
    Clav::Highlight_Key(0, false, 5, false);
    EXPECT_EQ(Clav::Marks.size(), 1u);
    Clav::Channel_Keys[0] = 4;
    Clav::Highlight_Key(0, false, 0, true);
    EXPECT_TRUE(Clav::Marks.empty());
    EXPECT_FALSE(area->Has_Overlay());
    // A build takes the marks away and puts the held keys' back.
    Clav::Highlight_Key(7, true, 6, false);
    Lay();
    ASSERT_EQ(Clav::Marks.size(), 1u);
    EXPECT_EQ(Clav::Marks[0].first, 4);
    // With the cents indication a mark writes the key's size.
    Clav::Draw_Cents = true;
    Clav::Set_Highlight_Size();
    Clav::Highlight_Key(7, true, 1, true);
    EXPECT_EQ(Clav::Marks.back().second.Cents, "700");
    // Highlighting does nothing before a layout is ready.
    Clav::Keyboard_Ready = false;
    Clav::Shown_Keys[2] = 9;
    Clav::Highlight_Key(9, true, 2, false);
    EXPECT_EQ(Clav::Shown_Keys[2], Clav::None);
}

TEST_F(Clavier_Layout, ColoursComeFromTheSettingsAndUnreadableOnesFallBack) {
    Clav::Load_Colours();
    EXPECT_EQ(Clav::Clr_White, (Globals::Colour16{0xFFFF, 0xFDFD, 0xF0F0}));
    EXPECT_EQ(Clav::Clr_Play, (Globals::Colour16{0xFAFA, 0, 0}));
    Orvel_Ini::Set_String("Clav_Clr_White", "no colour");
    Orvel_Ini::Set_String("Clav_Clr_Unused", "#12");
    Orvel_Ini::Set_String("Clav_Clr_Play", "");
    Orvel_Ini::Set_String("Clav_Clr_Black", "#102030");
    Clav::Load_Colours();
    EXPECT_EQ(Clav::Clr_White, (Globals::Colour16{0xFFDC, 0xFD20, 0xF03C}));
    EXPECT_EQ(Clav::Clr_Unused, (Globals::Colour16{0x3E80, 0x7D00, 0x3A98}));
    EXPECT_EQ(Clav::Clr_Play, Globals::Red());
    EXPECT_EQ(Clav::Clr_Black, (Globals::Colour16{0x1010, 0x2020, 0x3030}));
}

TEST_F(Clavier_Layout, ThePresetButtonOffersTheNotationsScaleFileOrAnEqualTemperament) {
    EXPECT_EQ(Clav::Preset_Tooltip(), "Set an equal temperament compatible with the notation");
    EXPECT_TRUE(Clav::Preset_Sensitive());
    Pitch_Notations::Current_Notation = Notation_Code::BP;
    EXPECT_EQ(Clav::Preset_Tooltip(), "Load a scale compatible with the notation: bohlen-p.orv");
    EXPECT_TRUE(Clav::Preset_Sensitive());
}

// ---- Failures ----

TEST_F(Clavier_Layout, AFailingLayoutReportsTheScaleAsUnsuitableAndClosesTheClavier) {
    Run("equaltemp 12");
    int closed = 0;
    Clav::Close_Clavier = [&] { ++closed; };
    Clav::Octaves = 20;  // 141 white keys
    const Cairo::RefPtr<Cairo::ImageSurface> surface = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, 800, 300);
    EXPECT_FALSE(Clav::Build_Keyboard_Or_Close(Cairo::Context::create(surface), 800, 300));
    EXPECT_FALSE(Clav::Keyboard_Ready);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].message.find("CONSTRAINT_ERROR"), std::string::npos) << boxes[0].message;
    EXPECT_EQ(boxes[1].kind, Message_Box::Kind::Error);
    EXPECT_EQ(boxes[1].message, "Current scale with E12 is unsuitable to the Chromatic Clavier");
    EXPECT_EQ(boxes[1].help,
              "Try again after normalizing or sorting the scale in ascending order or choosing another notation system");
    EXPECT_EQ(boxes[1].buttons, Message_Box::OK | Message_Box::Help);
    // The attached keyboard's picture fails while the toolkit draws: the boxes come afterwards,
    // from the main loop.
    boxes.clear();
    area->Redraw();
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(Clav::Keyboard_Ready);
    Gui_Test::Pump();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(closed, 2);
    // Without a window's closer the keyboard is detached: the clavier counts as closed.
    Clav::Close_Clavier = {};
    EXPECT_FALSE(Clav::Build_Keyboard_Or_Close(Cairo::Context::create(surface), 800, 300));
    EXPECT_EQ(Clav::Keyboard, nullptr);
}

TEST_F(Clavier_Layout, AFailureOfAnotherKindTakesTheSamePathAndTheProgramGoesOn) {
    // A system of the last row whose equal-temperament namesake does not exist: the naming
    // system cannot be found (PITCH_NOTATIONS.NO_NOTATION).
    Run("equaltemp 12");
    bool found = false;
    for (int i = 0; i < Pitch_Notations::Code_Count && !found; ++i) {
        const Notation_Code code = Pitch_Notations::Code_At(i);
        if (Clav::Layout_Row_Of(code).Naming != Clav::Naming_Kind::Equal_Of_Division || !Pitch_Notations::Is_Available(code))
            continue;
        try {
            (void)Pitch_Notations::Value_Of_Code("E" + std::to_string(Pitch_Notations::Division_Of(code)));
        } catch (const Pitch_Notations::No_Notation&) {
            Pitch_Notations::Current_Notation = code;
            found = true;
        }
    }
    if (!found) GTEST_SKIP() << "every system of the last row has its namesake";
    int closed = 0;
    Clav::Close_Clavier = [&] { ++closed; };
    const Cairo::RefPtr<Cairo::ImageSurface> surface = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, 800, 300);
    EXPECT_FALSE(Clav::Build_Keyboard_Or_Close(Cairo::Context::create(surface), 800, 300));
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].message.find(" is unsuitable to the Chromatic Clavier"), std::string::npos);
}

TEST_F(Clavier_Layout, AnEmptyScaleIsDrawnWithoutKeysAndSaysSo) {
    Run("clear");
    Lay();
    EXPECT_TRUE(Clav::Keyboard_Ready);
    for (int k = 0; k < Clav::Column_Count; ++k) EXPECT_EQ(Clav::Column_Keys[static_cast<size_t>(k)], Clav::None);
    EXPECT_EQ(Clav::Key_Position(0), Clav::Position{});
    EXPECT_EQ(Pixel(50, 300), Globals::Dark_Grey());
}

// ---- The pictures ----

TEST_F(Clavier_Layout, TheKeyboardsOfE12OverTwoOctavesAndE31OverOneArePictures) {
    const struct {
        const char* scale;
        const char* notation;
        int octaves;
        const char* file;
    } pictures[] = {{"equaltemp 12", "set notation E12", 2, "clavier_e12_2_octaves.png"},
                    {"equaltemp 31", "set notation E31", 1, "clavier_e31.png"}};
    for (const auto& p : pictures) {
        Run(p.scale);
        Run(p.notation);
        Clav::Octaves = p.octaves;
        Lay(1200, 350);
        const std::string path = std::string(ORVEL_BINARY_DIR) + "/" + p.file;
        picture->write_to_png(path);
        const Glib::RefPtr<Gdk::Pixbuf> read = Gdk::Pixbuf::create_from_file(path);
        EXPECT_EQ(read->get_width(), 1200);
        EXPECT_GE(Gui_Test::Colour_Count(read, 4), 4) << p.file;
        // White keys in their colour, black keys in theirs, outlines black.
        EXPECT_EQ(Pixel(Clav::Key_Width / 2, Clav::Keyboard_Height - 3), Clav::Clr_White) << p.file;
        const int left = Clav::Black_X(Clav::Key_Width - Clav::Black_Width(0) / 2, 0);
        EXPECT_EQ(Pixel(left + Clav::Black_Width(0) - 4, Clav::Row_Height * Clav::Max_Black - 2), Clav::Clr_Black) << p.file;
        EXPECT_EQ(Pixel(Clav::Key_Width, Clav::Keyboard_Height - 3), (Globals::Colour16{0, 0, 0})) << p.file;
        if (p.octaves == 2) {
            // The second period's black keys are the first's, copied.
            const int period = Clav::Columns_Per_Period * Clav::Key_Width;
            for (int y = 2; y < Clav::Row_Height * Clav::Max_Black; y += 7)
                for (int x = left; x < left + period; x += 5) ASSERT_EQ(Pixel(x, y), Pixel(x + period, y)) << x << " " << y;
        }
    }
    if (::testing::Test::HasFailure()) return;
    EXPECT_EQ(Clav::Columns_Per_Period, 7);
    EXPECT_EQ(Counts(), (Ints{4, 4, 2, 4, 4, 4, 2}));
}

TEST_F(Clavier_Layout, UpdateRereadsAndRelaysOnlyWhileAKeyboardIsAttached) {
    Run("equaltemp 12");
    Clav::Detach_Keyboard();
    Clav::Keyboard_Ready = false;
    Clav::Layout_Step_Count = 3;
    Clav::Update(true, true);
    EXPECT_EQ(Clav::Layout_Step_Count, 3) << "closed: nothing happens";
    Clav::Attach_Keyboard(area);
    Clav::Mode_Count = 2;
    Clav::Tonic = 4;
    Clav::Update(true, true);
    EXPECT_EQ(Clav::Layout_Step_Count, 0);
    EXPECT_EQ(Clav::Mode_Count, -1);
    EXPECT_EQ(Clav::Tonic, 0);
}

}  // namespace
