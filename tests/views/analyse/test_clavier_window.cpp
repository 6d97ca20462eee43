// The "Chromatic Clavier" window as the menu and the toolbar open it: its place and size, its
// closing and the settings it writes, the hint line, the computer keys and the mouse played on the
// virtual MIDI device (auto-repeat, a key map of two degrees, Num Lock, the legato mode, the chord
// dragged with the right button), the step label, the commands it runs, the key-map label, its
// menu's sensitivity and labels, full screen, and what the server shows with a sounding chord.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <gdkmm/screen.h>
#include <gtkmm/menuitem.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "desktop/scale_desktop.hpp"
#include "gui/window_registry.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"
#include "support/gui_session.hpp"
#include "views/analyse/seven_dialog.hpp"
#include "views/analyse/seven_dialog_arpeggiator.hpp"
#include "views/analyse/seven_dialog_chord.hpp"
#include "views/analyse/seven_dialog_input.hpp"
#include "views/analyse/seven_dialog_utils.hpp"
#include "views/modify/mode_dialog.hpp"
#include "views/view_midi.hpp"

namespace {

namespace C = Seven_Dialog_Pkg::Callbacks;
using Seven_Dialog_Pkg::Seven_Dialog_Record;

// ---- The window ----

class Clavier_Window : public Gui_Session {
protected:
    void SetUp() override {
        Gui_Session::SetUp();
        midi_.emplace();
        Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        Scale_Bounded::Clear(s);
        for (int k = 1; k <= 12; ++k) Scale_Bounded::Append(s, Pitches::From_Octaves(k / 12.0));
        C::Chord.clear();
        C::Stored_Chord.clear();
    }
    void TearDown() override {
        Seven_Dialog_Pkg::Destroy_Window();
        Scale_Sound::Set_Play_Legato(false);
        Scale_Sound::Set_Play_Move_Over(false);
        C::Chord.clear();
        C::Stored_Chord.clear();
        midi_.reset();
        Gui_Session::TearDown();
    }
    Seven_Dialog_Record& Open() {
        Window_Registry::Show("Seven_Dialog_Pkg");
        Seven_Dialog_Record* w = Seven_Dialog_Pkg::Instance();
        if (w == nullptr) throw std::runtime_error("the clavier is not open");
        Gui_Test::Settle(*w);
        midi_->Take();
        return *w;
    }
    View_Test::Notes Take() { return midi_->Take(); }
    // The middle of the white key of a column, in the keyboard's pixels.
    static void Click(int column, unsigned button = 1, unsigned state = 0) {
        const C::Point p = C::Key_Point(column, 0);
        C::On_Button_Press(button, state, p.X, p.Y);
    }
    static Gtk::MenuItem* Item(Gtk::Menu& menu, const std::string& label) {
        for (Gtk::Widget* child : menu.get_children())
            if (auto* item = dynamic_cast<Gtk::MenuItem*>(child); item != nullptr && item->get_label() == label) return item;
        return nullptr;
    }
    std::optional<View_Test::Virtual_Midi> midi_;
};

TEST_F(Clavier_Window, OneWindowOfTheDefaultSizeCentred) {
    Seven_Dialog_Record& w = Open();
    Window_Registry::Show("Seven_Dialog_Pkg");
    EXPECT_EQ(Seven_Dialog_Pkg::Instance(), &w);
    EXPECT_EQ(w.get_title(), "Chromatic Clavier");
    int width = 0, height = 0;
    w.get_default_size(width, height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 350);
    EXPECT_EQ(w.property_window_position().get_value(), Gtk::WIN_POS_CENTER);
    EXPECT_EQ(C::Octaves, 1);
    EXPECT_EQ(C::Oct_Shift, 0);
    EXPECT_DOUBLE_EQ(C::Tempo, 240.0);
    EXPECT_TRUE(C::Utils::Key_File_Name.empty());
    ASSERT_NE(w.Hint_Label, nullptr);
    EXPECT_EQ(w.Hint_Label->get_text(), "Use Y key to fill chord with scale or mode");
}

TEST_F(Clavier_Window, TheSavedPlaceAndWhatTheTwoClosingsStore) {
    const int screen_width = Gdk::Screen::get_default()->get_width();
    for (const int x : {-1, screen_width}) {
        Orvel_Ini::Set_Integer_Pair("Clav_Dialog_Pos", x, 10);
        EXPECT_EQ(Open().property_window_position().get_value(), Gtk::WIN_POS_CENTER) << x;
        Seven_Dialog_Pkg::Destroy_Window();
    }
    Orvel_Ini::Set_Integer_Pair("Clav_Dialog_Pos", 0, 0);
    const auto origin = [](Seven_Dialog_Record& w) {
        Gui_Test::Settle(w);
        int x = -1, y = -1;
        w.get_window()->get_root_origin(x, y);
        return std::pair{x, y};
    };
    Seven_Dialog_Record& w = Open();
    EXPECT_EQ(w.property_window_position().get_value(), Gtk::WIN_POS_NONE);
    EXPECT_EQ(origin(w), (std::pair{0, 0}));
    // The title-bar close keeps the saved place.
    w.move(40, 30);
    EXPECT_EQ(origin(w), (std::pair{40, 30}));
    w.close();
    Gui_Test::Pump();
    EXPECT_EQ(Seven_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Clav_Dialog_Pos", -2, -2), (std::pair{0, 0}));
    // Close stores the window's place.
    Seven_Dialog_Record& again = Open();
    again.move(40, 30);
    EXPECT_EQ(origin(again), (std::pair{40, 30}));
    again.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Seven_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Clav_Dialog_Pos", -2, -2), (std::pair{40, 30}));
}

TEST_F(Clavier_Window, TheEndStopsTheArpeggiatorReleasesTheChordThenWritesTheSettingsInOrder) {
    Seven_Dialog_Record& w = Open();
    C::Chord = {0, 4, 7};
    C::On_Key_Press('t', 0);
    EXPECT_EQ(Take().sounding, 3);
    C::On_Key_Press('r', 0);
    ASSERT_NE(w.Tempo_Spin, nullptr);
    EXPECT_EQ(C::Play_Mode, C::ASC);
    w.Tempo_Spin->set_value(120);
    EXPECT_DOUBLE_EQ(C::Tempo, 120.0);
    Seven_Dialog_Pkg::Destroy_Window();
    EXPECT_EQ(C::Play_Mode, C::OFF);
    EXPECT_FALSE(C::Chord_Sounding);
    EXPECT_EQ(Take().sounding, 0);
    EXPECT_DOUBLE_EQ(Orvel_Ini::Get_Float("Clav_Init_Tempo", 0.0), 120.0);
    int previous = 0;
    for (const char* key : {"Clav_Dialog_Size", "Clav_Draw_Cents", "Clav_Init_Tempo", "Clav_Key_File", "Clav_List_Cents",
                            "Clav_List_Chord", "Clav_List_Degrees", "Clav_List_Intervals", "Clav_List_Steps",
                            "Clav_Use_Tolerance", "Clav_Octaves", "Clav_Oct_Shift"}) {
        const int index = Orvel_Ini::Find_Key(key);
        EXPECT_GT(index, previous) << key;
        previous = index;
    }
}

TEST_F(Clavier_Window, PresetWithoutAScaleFileSetsTheEqualTemperamentOfTheNotation) {
    std::filesystem::create_directories(work.Path() / "empty");
    Orvel_Ini::Set_String("Clav_Scale_Dir", (work.Path() / "empty").string());
    Orvel_Ini::Set_String("Open_Dialog_Orv_Path", (work.Path() / "empty").string());
    struct Case {
        Pitch_Notations::Notation_Code code;
        const char* line;
    };
    for (const Case& c : {Case{Pitch_Notations::Notation_Code::E12, "equaltemp 12 2/1"},
                          Case{Pitch_Notations::Notation_Code::BP, "equaltemp 13 3/1"}}) {
        Pitch_Notations::Current_Notation = c.code;
        Seven_Dialog_Record& w = Open();
        lines.clear();
        w.Preset_Button->clicked();
        ASSERT_FALSE(lines.empty()) << c.line;
        EXPECT_EQ(lines.front(), c.line);
        Seven_Dialog_Pkg::Destroy_Window();
    }
    Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
}

TEST_F(Clavier_Window, HintsFollowTheChordAndARightClickClearsIt) {
    Seven_Dialog_Record& w = Open();
    C::Chord = {0, 4, 7};
    C::Update_Hint();
    ASSERT_NE(w.Hint_Label, nullptr);
    EXPECT_EQ(w.Hint_Label->get_text(), "Play chord with right button, R or T");
    C::On_Hint_Box_Press(3);
    EXPECT_TRUE(C::Chord.empty());
    EXPECT_EQ(w.Hint_Label->get_text(), "Use Y key to fill chord with scale or mode");
    Scale_Bounded::Clear(Scale_Desktop::Current_Scale());
    C::Update_Hint();
    EXPECT_EQ(w.Hint_Label, nullptr);
}

TEST_F(Clavier_Window, LettersPlayOnceAndReleaseAndNumLockChangesNothing) {
    Seven_Dialog_Record& w = Open();
    ASSERT_TRUE(C::Keyboard_Ready);
    C::On_Key_Press('c', 0);
    const View_Test::Notes first = Take();
    ASSERT_EQ(first.started.size(), 1u);
    EXPECT_EQ(first.sounding, 1);
    C::On_Key_Press('c', 0);  // auto-repeat
    EXPECT_TRUE(Take().started.empty());
    C::On_Key_Release('c', 0);
    EXPECT_EQ(Take().sounding, 0);
    EXPECT_TRUE(C::Held_Keys.empty());
    // The same key with Num Lock on, through the spin button's own signal.
    Gui_Test::Press_Key(*w.Octaves_Spin, 'c', GDK_MOD2_MASK);
    const View_Test::Notes locked = Take();
    ASSERT_EQ(locked.started.size(), 1u);
    EXPECT_EQ(locked.started[0], first.started[0]);
    C::On_Key_Release('c', GDK_MOD2_MASK);
    EXPECT_EQ(Take().sounding, 0);
}

TEST_F(Clavier_Window, AMappedKeySoundsItsTwoDegreesAndTheMapLabelSwitchesOff) {
    home.Write("two.clv", "Q 0 4\n");
    Orvel_Ini::Set_String("Clav_Key_File", "two.clv");
    Seven_Dialog_Record& w = Open();
    ASSERT_TRUE(C::Utils::Key_Map_Active);
    EXPECT_NE(w.Map_Label->get_text().find("two.clv"), std::string::npos);
    C::On_Key_Press('q', 0);
    const View_Test::Notes both = Take();
    ASSERT_EQ(both.started.size(), 2u);
    EXPECT_EQ(both.started[1] - both.started[0], 4);
    C::On_Key_Release('q', 0);
    EXPECT_EQ(Take().sounding, 0);
    // Without "edit.cmd" a left click reports it and the clavier stays.
    std::filesystem::remove(home.File("edit.cmd"));
    boxes.clear();
    C::On_Map_Box_Press(1);
    EXPECT_EQ(Seven_Dialog_Pkg::Instance(), &w);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].message.find("File not found: "), std::string::npos);
    EXPECT_NE(boxes[0].message.find("edit.cmd"), std::string::npos);
    EXPECT_TRUE(C::Utils::Key_Map_Active);
    C::On_Map_Box_Press(3);
    EXPECT_FALSE(C::Utils::Key_Map_Active);
    Seven_Dialog_Pkg::Destroy_Window();
    EXPECT_EQ(Orvel_Ini::Get_String("Clav_Key_File", ""), "");
}

TEST_F(Clavier_Window, SpecialKeysMoveTheLettersTheShiftAndRunUndo) {
    Seven_Dialog_Record& w = Open();
    C::On_Key_Press(GDK_KEY_Page_Up, 0);
    EXPECT_EQ(w.Step_Label->get_text(), "Letters+0 oct+1");
    EXPECT_TRUE(w.Step_Box->get_child_visible());
    C::On_Key_Press(GDK_KEY_Delete, 0);
    EXPECT_FALSE(w.Step_Box->get_child_visible());
    C::On_Key_Press(GDK_KEY_Page_Up, GDK_MOD1_MASK);
    EXPECT_EQ(C::Oct_Shift, 1);
    lines.clear();
    C::On_Key_Press('u', GDK_CONTROL_MASK);
    EXPECT_EQ(lines, std::vector<std::string>{"undo"});
    // r with an empty chord does nothing; with a chord it shows the tempo row, Escape takes it away.
    C::On_Key_Press('r', 0);
    EXPECT_EQ(w.Tempo_Row, nullptr);
    C::Chord = {0, 4, 7};
    C::On_Key_Press('r', 0);
    ASSERT_NE(w.Tempo_Row, nullptr);
    EXPECT_EQ(w.Pattern_Menu->get_active_row_number(), 0);
    EXPECT_EQ(w.Hint_Label, nullptr);
    C::On_Key_Press(GDK_KEY_Escape, 0);
    EXPECT_EQ(w.Tempo_Row, nullptr);
    EXPECT_EQ(C::Play_Mode, C::OFF);
}

TEST_F(Clavier_Window, TheMouseModesAndTheChordDraggedWithTheRightButton) {
    Open();
    Click(2);
    EXPECT_EQ(Take().sounding, 1);
    C::On_Button_Release(1, 0);
    EXPECT_EQ(Take().sounding, 0);
    Scale_Sound::Set_Play_Legato(true);
    Click(2);
    C::On_Button_Release(1, 0);
    EXPECT_EQ(Take().sounding, 1);
    Click(4);
    const View_Test::Notes second = Take();
    EXPECT_EQ(second.started.size(), 1u);
    EXPECT_EQ(second.sounding, 1);
    Scale_Sound::Set_Play_Legato(false);
    C::Release_Held_Keys();
    C::Chord = {0, 4, 7};
    Click(3, 3);
    const int32_t root = C::Column_Key(3, 0);
    EXPECT_EQ(C::Chord, (std::vector<int32_t>{root, root + 4, root + 7}));
}

TEST_F(Clavier_Window, TheMenuShowsTheStateOfTheChordTheModeAndTheCopy) {
    Orvel_Ini::Set_Integer("Clav_Chord_Copy_Scale", 2);
    Open();
    Gtk::Menu* menu = C::Build_Menu();
    ASSERT_NE(menu, nullptr);
    for (const char* label : {"C_lear chord", "Play chord arpe_ggiating", "_Apply chord as mode", "Apply chord as mode with _offset",
                              "Copy chord to scale _2", "Swa_p chord and chord 2"}) {
        Gtk::MenuItem* item = Item(*menu, label);
        ASSERT_NE(item, nullptr) << label;
        EXPECT_FALSE(item->get_sensitive()) << label;
    }
    EXPECT_NE(Item(*menu, "_Copy chord to mode"), nullptr);
    EXPECT_FALSE(Item(*menu, "Use _mode for layout")->get_sensitive());
    C::Stored_Chord = {1, 2};
    menu = C::Build_Menu();
    EXPECT_TRUE(Item(*menu, "Swa_p chord and chord 2")->get_sensitive());
    C::Mode_Count = 2;
    menu = C::Build_Menu();
    EXPECT_NE(Item(*menu, "_Clear mode"), nullptr);
    C::Mode_Count = -1;
    Mode_Dialog_Pkg::Callbacks::Step_Count = 3;
    menu = C::Build_Menu();
    EXPECT_NE(Item(*menu, "R_eapply mode"), nullptr);
    EXPECT_TRUE(Item(*menu, "Use _mode for layout")->get_sensitive());
    Mode_Dialog_Pkg::Callbacks::Step_Count = 0;
    EXPECT_EQ(menu->get_children().size(), 28u + 7u);
    C::Menu_Action("j");
    EXPECT_FALSE(C::List_Cents);
    EXPECT_EQ(Seven_Dialog_Pkg::Instance()->Popup_Menu, nullptr);
}

TEST_F(Clavier_Window, FullScreenTwiceRestores) {
    Seven_Dialog_Record& w = Open();
    const bool before = w.is_maximized();
    C::Toggle_Full_Screen();
    EXPECT_TRUE(C::Full_Screen);
    C::Toggle_Full_Screen();
    Gui_Test::Pump();
    EXPECT_FALSE(C::Full_Screen);
    EXPECT_EQ(w.is_maximized(), before);
    Orvel_Ini::Set_Boolean("Clav_Maximize_Full", true);
    C::Toggle_Full_Screen();
    EXPECT_FALSE(w.get_decorated());
    C::Toggle_Full_Screen();
    EXPECT_TRUE(w.get_decorated());
}

TEST_F(Clavier_Window, TheServerShowsTheKeyboardWithASoundingChord) {
    Seven_Dialog_Record& w = Open();
    C::Chord = {0, 4, 7};
    C::On_Key_Press('t', 0);
    EXPECT_EQ(Take().sounding, 3);
    Gui_Test::Settle(w);
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(w, (work.Path() / "clavier.png").string(), 3));
    C::On_Key_Press('t', 0);
    EXPECT_EQ(Take().sounding, 0);
}

}  // namespace
