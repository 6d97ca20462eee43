// The "Chromatic Clavier" window as the menu and the toolbar open it: its place and size, its
// closing and the settings it writes, the hint line, the computer keys and the mouse played on the
// virtual MIDI device (auto-repeat, a key map of two degrees, Num Lock, the legato mode, the chord
// dragged with the right button), the step label, the commands it runs, the key-map label, its
// menu's sensitivity and labels, full screen, and what the server shows with a sounding chord.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <gdkmm/screen.h>
#include <gtkmm/entry.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/radiomenuitem.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#include "desktop/scale_desktop.hpp"
#include "gui/window_registry.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/orvel_tips.hpp"
#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"
#include "views/analyse/seven_dialog.hpp"
#include "views/analyse/seven_dialog_arpeggiator.hpp"
#include "views/analyse/seven_dialog_chord.hpp"
#include "views/analyse/seven_dialog_input.hpp"
#include "views/analyse/seven_dialog_utils.hpp"
#include "views/modify/mode_dialog.hpp"
#include "views/view/chord_play_dialog.hpp"
#include "views/view_midi.hpp"
#include "gui/window_placement.hpp"

namespace {

namespace C = Seven_Dialog_Pkg::Callbacks;
using Seven_Dialog_Pkg::Seven_Dialog_Record;

// ---- The window ----

class Clavier_Window : public Gui_Session {
protected:
    void SetUp() override {
        Gui_Session::SetUp();
        midi_.emplace();
        Equal_Scale(12);
        C::Chord.clear();
        C::Stored_Chord.clear();
    }
    void TearDown() override {
        Seven_Dialog_Pkg::Destroy_Window();
        // A test's own arpeggiator (on a virtual clock) goes; the next one plays on the real clock.
        C::End_Player();
        Mode_Dialog_Pkg::Callbacks::Step_Count = 0;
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
        if (midi_) midi_->Take();
        return *w;
    }
    View_Test::Notes Take() { return midi_->Take(); }
    // The current scale made Steps equal steps to the octave.
    static void Equal_Scale(int steps) {
        Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        Scale_Bounded::Clear(s);
        for (int k = 1; k <= steps; ++k) Scale_Bounded::Append(s, Pitches::From_Octaves(k / static_cast<double>(steps)));
    }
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
    EXPECT_EQ(Window_Placement::How(w), Window_Placement::Placed::Centre);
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
        EXPECT_EQ(Window_Placement::How(Open()), Window_Placement::Placed::Centre) << x;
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
    EXPECT_EQ(Window_Placement::How(w), Window_Placement::Placed::Given);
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
    const std::filesystem::path empty = work.Path() / "empty";
    std::filesystem::create_directories(empty);
    Orvel_Ini::Set_String("Clav_Scale_Dir", empty.string());
    Orvel_Ini::Set_String("Open_Dialog_Orv_Path", empty.string());
    // E12 has no scale file of its own; BP's, missing from both folders, is tried in each first.
    const std::string missing = Callback_Support::Quoted_File_Name((empty / "bohlen-p.orv").string()).value();
    struct Case {
        Pitch_Notations::Notation_Code code;
        std::vector<std::string> lines;
    };
    for (const Case& c : {Case{Pitch_Notations::Notation_Code::E12, {"equaltemp 12 2/1"}},
                          Case{Pitch_Notations::Notation_Code::BP, {"load " + missing, "load " + missing, "equaltemp 13 3/1"}}}) {
        Pitch_Notations::Current_Notation = c.code;
        Seven_Dialog_Record& w = Open();
        lines.clear();
        w.Preset_Button->clicked();
        EXPECT_EQ(lines, c.lines);
        Seven_Dialog_Pkg::Destroy_Window();
    }
    Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
}

TEST_F(Clavier_Window, TheNotationFieldAndPresetFollowSetNotation) {
    Seven_Dialog_Record& w = Open();
    Gtk::Entry& field = *w.Notation_Combo->get_entry();
    EXPECT_EQ(field.get_text().raw(), "E12");
    struct Case {
        const char* code;
        const char* tooltip;
    };
    for (const Case& c : {Case{"E19", "Set an equal temperament compatible with the notation"},
                          Case{"BP", "Load a scale compatible with the notation: bohlen-p.orv"},
                          Case{"E12", "Set an equal temperament compatible with the notation"}}) {
        SCOPED_TRACE(c.code);
        Type(std::string("set notation ") + c.code);
        EXPECT_EQ(field.get_text().raw(), c.code);
        EXPECT_EQ(w.Preset_Button->get_tooltip_text().raw(), c.tooltip);
        EXPECT_TRUE(w.Preset_Button->get_sensitive());
    }
    // Showing the system runs no command of its own.
    lines.clear();
    Type("set notation E19");
    EXPECT_EQ(lines, (std::vector<std::string>{"set notation E19"}));
    Type("set notation E12");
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

// The keys as a user plays them: pressed and let go on the server's keyboard, with the focused
// spin button seeing each event first, and the mouse pressed and moved over the keys.
TEST_F(Clavier_Window, ALetterPlayedOnTheServersKeyboardIsReleasedAndPlaysAgain) {
    Seven_Dialog_Record& w = Open();
    ASSERT_TRUE(X_Input::Focus(w));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Octaves_Spin->has_focus(); }));
    int first = -1;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        X_Input::Key(GDK_KEY_a, true);
        View_Test::Notes down;
        ASSERT_TRUE(X_Input::Wait_Until([&] { return !(down = Take()).started.empty(); }, 3000)) << "the key did not play";
        ASSERT_EQ(down.started.size(), 1u);
        if (round == 0) first = down.started[0];
        EXPECT_EQ(down.started[0], first);
        EXPECT_EQ(C::Held_Keys.size(), 1u);
        X_Input::Key(GDK_KEY_a, false);
        EXPECT_TRUE(X_Input::Wait_Until([&] { return C::Held_Keys.empty(); }, 3000)) << "the key stays held";
        EXPECT_EQ(Take().sounding, 0);
    }
    X_Input::Rest_Pointer();
}

TEST_F(Clavier_Window, TheCentsLabelShowsTheKeyAndTheIntervalInCentsAndTheWindowKeepsItsWidth) {
    // 19 equal steps to the octave: key k is 1200 k / 19 cents above degree 0.
    Equal_Scale(19);
    Seven_Dialog_Record& w = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    const int width = w.get_width();
    // A number's image has a blank where a negative one has its sign.
    const auto cents = [](int32_t steps) {
        char text[32];
        std::snprintf(text, sizeof text, "% .3f", 1200.0 * steps / 19.0);
        return std::string(text);
    };
    const auto shown = [&] { return std::string(w.Cents_Label->get_text()); };
    const C::Point pressed = C::Key_Point(2, 0), over = C::Key_Point(4, 0);
    const int32_t from = C::Column_Key(2, 0), to = C::Column_Key(4, 0);
    ASSERT_GT(from, 0);
    X_Input::Move_Pointer_To(*w.Keyboard, pressed.X, pressed.Y);
    X_Input::Button(1, true);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return shown() == cents(from) + "    " + cents(0); })) << shown();
    X_Input::Button(1, false);
    X_Input::Move_Pointer_To(*w.Keyboard, over.X, over.Y);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return shown() == cents(to) + "    " + cents(to - from); })) << shown();
    Gui_Test::Pump();
    EXPECT_EQ(w.get_width(), width);
    X_Input::Rest_Pointer();
}

// What a key pressed with the server's pointer sends the synthesizer: on the note's channel the
// pitch bend first, then the note, key and bend together the pitch of the key's degree in 19
// equal steps (the nearest key, the rest in bend steps of 1/4096 semitone about the centre 8192),
// and on release the note-off of that key on that channel.
TEST_F(Clavier_Window, APressedKeySendsItsBendBeforeItsNoteAndTogetherTheySoundItsDegree) {
    Equal_Scale(19);
    Seven_Dialog_Record& w = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    const C::Point at = C::Key_Point(3, 0);
    const int32_t degree = C::Column_Key(3, 0);
    ASSERT_NE(degree % 19, 0) << "a degree that needs a bend";
    // The split of the pitch into the nearest key and the rest, halves away from zero.
    const double semitones = 12.0 * degree / 19.0;
    const long key = std::lround(semitones);
    const long bend = 8192 + std::lround(4096.0 * (semitones - static_cast<double>(key)));
    Midi_Virtual_Device::Virtual_Device& device = midi_->Device();
    const auto first = [&device](const std::function<bool(const std::vector<uint8_t>&)>& is) -> std::optional<size_t> {
        const std::vector<Midi_Virtual_Device::Sent_Message> sent = device.Sent();
        for (size_t k = 0; k < sent.size(); ++k)
            if (is(sent[k].bytes)) return k;
        return std::nullopt;
    };
    device.Clear_Sent();
    X_Input::Move_Pointer_To(*w.Keyboard, at.X, at.Y);
    X_Input::Button(1, true);
    std::optional<size_t> on;
    ASSERT_TRUE(X_Input::Wait_Until([&] {
        return (on = first([](const std::vector<uint8_t>& b) { return b.size() == 3 && (b[0] & 0xF0) == 0x90 && b[2] > 0; }))
            .has_value();
    }, 3000)) << "the key did not play";
    const std::vector<Midi_Virtual_Device::Sent_Message> sent = device.Sent();
    const std::vector<uint8_t> note = sent[*on].bytes;
    const int channel = note[0] & 0x0F;
    EXPECT_EQ(note[1], 60 + key);
    std::optional<long> bent;
    for (size_t k = 0; k < *on; ++k) {
        const std::vector<uint8_t>& b = sent[k].bytes;
        if (b.size() == 3 && b[0] == 0xE0 + channel) bent = b[1] + 128L * b[2];
    }
    ASSERT_TRUE(bent.has_value()) << "no bend before the note";
    EXPECT_EQ(*bent, bend);
    X_Input::Button(1, false);
    EXPECT_TRUE(X_Input::Wait_Until([&] {
        return first([&](const std::vector<uint8_t>& b) {
                   return b.size() == 3 && b[1] == note[1] &&
                          (b[0] == 0x80 + channel || (b[0] == 0x90 + channel && b[2] == 0));
               }).has_value();
    }, 3000)) << "the note was not released";
    X_Input::Rest_Pointer();
}

// The white keys of systems whose nominals are letters of their own, met with the pointer: the
// key under it, read from the cents label, is the degree whose name's letter the system puts on
// that column (R13: C D E F G H J K A B; N19: A to K without I, each two steps apart), and in
// the linear-temperament notation the first step of each nominal.
TEST_F(Clavier_Window, TheWhiteKeysOfOwnLetterSystemsLieWhereTheirLettersSay) {
    struct Case {
        Pitch_Notations::Notation_Code code;
        int division;
        std::vector<int> degrees;  // the degree of each white column, from the system's name list
    };
    // LT as meantone in 31 steps with the fifth of 18 on seven keys: the nominal of a step is the
    // count of the bounds D = 2 x 18 - 31, E = 4 x 18 - 62, F = 31 - 18, G = 18, A = 3 x 18 - 31
    // and B = 5 x 18 - 62 at or below it, so each white key is the first step of its nominal.
    Pitch_Notations::Set_Linear_Notation(18, 31, 0, Pitches::Pitch::Make_Exact({2, 1}));
    Pitch_Notations::Set_Lt_Count(7);
    for (const Case& c : {Case{Pitch_Notations::Notation_Code::R13, 13, {0, 1, 2, 4, 5, 6, 8, 9, 10, 11}},
                          Case{Pitch_Notations::Notation_Code::N19, 19, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}},
                          Case{Pitch_Notations::Notation_Code::LT, 31, {0, 5, 10, 13, 18, 23, 28}}}) {
        SCOPED_TRACE(c.division);
        Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        Scale_Bounded::Clear(s);
        for (int k = 1; k <= c.division; ++k) Scale_Bounded::Append(s, Pitches::From_Octaves(k / double(c.division)));
        Pitch_Notations::Current_Notation = c.code;
        Seven_Dialog_Record& w = Open();
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
        ASSERT_EQ(C::Columns_Per_Period, static_cast<int>(c.degrees.size()));
        const auto shown = [&] {
            const std::string text = w.Cents_Label->get_text();
            const size_t from = text.find_first_not_of(' ');
            return from == std::string::npos ? std::string() : text.substr(from, text.find(' ', from) - from);
        };
        for (size_t column = 0; column < c.degrees.size(); ++column) {
            SCOPED_TRACE(column);
            char cents[32];
            std::snprintf(cents, sizeof cents, "%.3f", 1200.0 * c.degrees[column] / c.division);
            const C::Point p = C::Key_Point(static_cast<int>(column), 0);
            X_Input::Move_Pointer_To(*w.Keyboard, p.X, p.Y);
            EXPECT_TRUE(X_Input::Wait_Until([&] { return shown() == cents; }, 3000)) << shown() << " for " << cents;
        }
        X_Input::Rest_Pointer();
        Seven_Dialog_Pkg::Destroy_Window();
    }
    Pitch_Notations::Set_Linear_Notation(7, 12, 0, Pitches::Pitch::Make_Exact({2, 1}));
    Pitch_Notations::Set_Lt_Count(7);
    Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
}

// The accidentals on the keys as the X server shows them: every key whose name carries an
// accidental shows that accidental's picture of data/html (each of its opaque pixels inked, the
// clear ones not) beside the key's letter, and no picture of another accidental. In 12-tone equal
// the black keys are flats; in just intonation the sharp, the comma up and down and the septimal
// comma come in too.
TEST_F(Clavier_Window, EachKeyShowsThePicturesOfItsAccidentalsAndNoOther) {
    struct Glyph {
        std::string token;
        std::string file;
        Glib::RefPtr<Gdk::Pixbuf> picture;
    };
    // The conventional accidentals, one character each, and the Sagittal symbols of 22-tone
    // equal, each one picture named "sa" and the fragments of its characters (with a shaft "/"
    // is "z", "\\" is "k"; "|" is "l", "!" is "i").
    std::vector<Glyph> conventional = {{"#", "a", {}}, {"b", "d", {}}, {"/", "comma", {}}, {"\\", "commd", {}}, {"L", "com7d", {}}};
    std::vector<Glyph> sagittal = {{"/|", "sazl", {}}, {"||\\", "sallk", {}}, {"/||\\", "sazllk", {}}};
    for (std::vector<Glyph>* list : {&conventional, &sagittal})
        for (Glyph& g : *list) {
            g.picture = Gdk::Pixbuf::create_from_file(ORVEL_SOURCE_DIR "/data/html/" + g.file + ".png");
            ASSERT_TRUE(g.picture->get_has_alpha()) << g.file;
        }
    struct Case {
        Pitch_Notations::Notation_Code code;
        std::vector<std::pair<int, int>> ratios;  // degrees 1 .. n
        std::vector<std::string> names;           // degrees 0 .. n - 1
        const std::vector<Glyph>& glyphs;
        bool whole;                               // the accidental part is one token
    };
    const auto equal = [](int d) {
        std::vector<std::pair<int, int>> steps;
        for (int k = 1; k <= d; ++k) steps.push_back({-d, k});  // {-d, k}: k steps of d-tone equal
        return steps;
    };
    // Just names: the Pythagorean note moved by the syntonic comma 81/80 (/ up, \ down) or by
    // 64/63 (L down): 16/15 = 256/243 x 81/80, 45/32 = 729/512 x 80/81, 7/4 = 16/9 x 63/64.
    const Case cases[] = {
        {Pitch_Notations::Notation_Code::E12, equal(12), {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"}, conventional, false},
        {Pitch_Notations::Notation_Code::JI,
         {{16, 15}, {9, 8}, {6, 5}, {5, 4}, {4, 3}, {45, 32}, {3, 2}, {8, 5}, {5, 3}, {7, 4}, {15, 8}, {2, 1}},
         {"C", "Db/", "D", "Eb/", "E\\", "F", "F#\\", "G", "Ab/", "A\\", "BbL", "B\\"}, conventional, false},
        {Pitch_Notations::Notation_Code::SA22, equal(22),
         {"C", "C/|", "C||\\", "C/||\\", "D", "D/|", "D||\\", "D/||\\", "E", "F", "F/|", "F||\\", "F/||\\", "G", "G/|", "G||\\", "G/||\\",
          "A", "A/|", "A||\\", "A/||\\", "B"},
         sagittal, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names[1]);
        Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        Scale_Bounded::Clear(s);
        for (const auto& [a, b] : c.ratios)
            Scale_Bounded::Append(s, a < 0 ? Pitches::From_Octaves(b / double(-a)) : Pitches::From_Fraction(a, b));
        Pitch_Notations::Current_Notation = c.code;
        Seven_Dialog_Record& w = Open();
        const Glib::RefPtr<Gdk::Pixbuf> shown = Gui_Test::Screen_Picture(w);
        ASSERT_TRUE(shown);
        int ox = 0, oy = 0;
        ASSERT_TRUE(w.Keyboard->translate_coordinates(w, 0, 0, ox, oy));
        const auto pixel = [&](int x, int y) {
            return shown->get_pixels() + (oy + y) * shown->get_rowstride() + (ox + x) * shown->get_n_channels();
        };
        // The glyph's picture with its top left at (X, Y) of the keyboard.
        const auto stands_at = [&](const Glyph& g, int x, int y) {
            const int gw = g.picture->get_width(), gh = g.picture->get_height();
            if (x < 0 || y < 0 || x + gw > C::Keyboard_Width || y + gh > C::Keyboard_Height) return false;
            int misses = 0;
            for (int j = 0; j < gh; ++j)
                for (int i = 0; i < gw; ++i) {
                    const int alpha = g.picture->get_pixels()[j * g.picture->get_rowstride() + i * 4 + 3];
                    const guint8* p = pixel(x + i, y + j);
                    const int darkest = std::min({p[0], p[1], p[2]}), lightest = std::max({p[0], p[1], p[2]});
                    if (alpha >= 200 && lightest > 110) return false;
                    if (alpha <= 20 && darkest < 140 && ++misses > 3) return false;
                }
            // A symbol that is a whole name's accidental ends it: no ink in the columns after it
            // (so that "/|" is not taken for the left part of "/||\").
            for (int j = 0; c.whole && j < gh; ++j)
                for (int i = gw; i < gw + 3 && x + i < C::Keyboard_Width; ++i)
                    if (std::max({pixel(x + i, y + j)[0], pixel(x + i, y + j)[1], pixel(x + i, y + j)[2]}) < 110) return false;
            return true;
        };
        const auto found = [&](const Glyph& g, int x0, int x1, int y0, int y1) {
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (stands_at(g, x, y)) return true;
            return false;
        };
        const int n = static_cast<int>(c.names.size());
        const int band = C::Max_Black * C::Row_Height;
        int checked = 0;
        for (int k = 0; k < C::Columns_Per_Period; ++k)
            for (int r = 0; r <= (k < C::Columns_Per_Period ? C::Black_Counts[static_cast<size_t>(k)] : 0); ++r) {
                const int32_t key = C::Column_Key(k, r);
                const std::string& name = c.names[static_cast<size_t>(((key % n) + n) % n)];
                if (name.size() < 2) continue;
                SCOPED_TRACE(name);
                const C::Point p = C::Key_Point(k, r);
                // The key's own place: a white key below the black band, a black key in its row
                // of the band (row 1 at the bottom).
                const int base = band - (C::Black_Pattern[static_cast<size_t>(k)] == 0 && C::Lowered_Blacks ? C::Row_Height : 0);
                const int x0 = r == 0 ? k * C::Key_Width : p.X - p.Width / 2 - 1;
                const int x1 = r == 0 ? (k + 1) * C::Key_Width : p.X + p.Width / 2 + 12;
                // Names stand 18 (or 14) pixels above the key's bottom, the white keys' above the
                // line 7 pixels above the keyboard's bottom; Sagittal pictures 3 pixels higher.
                const int bottom = r == 0 ? C::Keyboard_Height - 7 : base - (r - 1) * C::Row_Height;
                const int y0 = bottom - 24, y1 = bottom - 11;
                for (const Glyph& g : c.glyphs) {
                    const bool wanted = c.whole ? name.substr(1) == g.token : name.find(g.token, 1) != std::string::npos;
                    EXPECT_EQ(found(g, x0, x1, y0, y1), wanted) << g.file;
                }
                ++checked;
            }
        EXPECT_EQ(checked, std::count_if(c.names.begin(), c.names.end(), [](const std::string& m) { return m.size() > 1; }));
        Seven_Dialog_Pkg::Destroy_Window();
    }
    Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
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
    // The stock items: the toolkit's labels, and every stock picture shown by its icon name (not
    // through the toolkit's deprecated stock rendering).
    for (const auto& [label, icon] : {std::pair{"_Undo", "edit-undo"}, std::pair{"Save _As", "document-save-as"},
                                      std::pair{"_Fullscreen", "view-fullscreen"},
                                      std::pair{"_Apply chord as mode", "emblem-default"}}) {
        auto* item = dynamic_cast<Gtk::ImageMenuItem*>(Item(*menu, label));
        ASSERT_NE(item, nullptr) << label;
        auto* image = dynamic_cast<Gtk::Image*>(item->get_image());
        ASSERT_NE(image, nullptr) << label;
        EXPECT_EQ(image->get_storage_type(), Gtk::IMAGE_ICON_NAME) << label;
        EXPECT_EQ(image->property_icon_name().get_value(), icon) << label;
    }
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

TEST_F(Clavier_Window, PresetReportsAScaleFileThatDoesNotOpenAndTriesTheNextFolder) {
    Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::BP;
    const std::filesystem::path first = work.Path() / "first";
    const std::filesystem::path second = work.Path() / "second";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    Orvel_Ini::Set_String("Clav_Scale_Dir", first.string());
    Orvel_Ini::Set_String("Open_Dialog_Orv_Path", second.string());
    const auto load = [](const std::filesystem::path& dir) {
        return "load " + Callback_Support::Quoted_File_Name((dir / "bohlen-p.orv").string()).value();
    };
    std::string scale = "! bohlen-p.orv\n!\nThirteen equal steps of 3/1\n 13\n!\n";
    for (int k = 1; k <= 13; ++k) scale += " " + std::to_string(k * 1901.955 / 13.0) + "\n";
    std::ofstream(second / "bohlen-p.orv") << scale;
    Seven_Dialog_Record& w = Open();
    // Missing from the first folder: the second folder's file is the scale.
    lines.clear();
    w.Preset_Button->clicked();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], load(first));
    EXPECT_EQ(lines[1], load(second));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "equaltemp 13 3/1"), 0);
    EXPECT_EQ(Scale_Desktop::Current_Scale().Count(), 13);
    EXPECT_NEAR(1200.0 * Pitches::Log2_Of(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), 13)), 1901.955, 1e-3);
    // A damaged file in the first folder and no second folder: the load reports it, the equal
    // temperament follows.
    std::filesystem::copy_file(ORVEL_TEST_DATA_DIR "/scales/bad/zero_ratio.orv", first / "bohlen-p.orv");
    Orvel_Ini::Set_String("Open_Dialog_Orv_Path", "");
    Scale_Win_Interface::Clear_Status();
    lines.clear();
    std::vector<std::string> statuses;
    sigc::connection watch = Window().Status_Label->property_label().signal_changed().connect(
        [&] { statuses.push_back(Status()); });
    w.Preset_Button->clicked();
    watch.disconnect();
    EXPECT_EQ(lines, (std::vector<std::string>{load(first), "equaltemp 13 3/1"}));
    // The status line keeps an error only until a command that comes more than 0.12 s after it
    // (the equal temperament, on a slow or loaded machine): what it showed meanwhile counts.
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Error in file format of " + (first / "bohlen-p.orv").string() + ", line 7"),
              statuses.end())
        << ::testing::PrintToString(statuses);
    // The damaged file, then none in the second folder: each load fails and says so.
    Orvel_Ini::Set_String("Open_Dialog_Orv_Path", second.string());
    std::filesystem::remove(second / "bohlen-p.orv");
    Scale_Win_Interface::Clear_Status();
    lines.clear();
    w.Preset_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{load(first), load(second), "equaltemp 13 3/1"}));
    EXPECT_EQ(Status(), "Scale file not found: " + (second / "bohlen-p.orv").string());
    EXPECT_EQ(Scale_Desktop::Current_Scale().Count(), 13);
    Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
}

// A virtual device that tells the test of every short message on the thread that sends it.
class Watched_Device final : public Midi_Virtual_Device::Virtual_Device {
public:
    std::function<void(uint32_t)> watch;  // set before the first send, kept until the last
    std::unique_ptr<Midi_IO::Output_Port> Open_Output(std::size_t index) override {
        return std::make_unique<Port>(*this, Virtual_Device::Open_Output(index));
    }

private:
    struct Port final : Midi_IO::Output_Port {
        Port(Watched_Device& device, std::unique_ptr<Midi_IO::Output_Port> port) : device(device), port(std::move(port)) {}
        void Send_Short(uint32_t message) override {
            if (device.watch) device.watch(message);
            port->Send_Short(message);
        }
        void Send_Long(std::span<const uint8_t> bytes) override { port->Send_Long(bytes); }
        void Close() override { port->Close(); }
        Watched_Device& device;
        std::unique_ptr<Midi_IO::Output_Port> port;
    };
};

// The watched device installed in place of the fixture's, for as long as the object lives.
struct Watched_Midi {
    std::shared_ptr<Watched_Device> device = std::make_shared<Watched_Device>();
    Watched_Midi() {
        device->Add_Output_Port({"Synth A:Port 1"});
        Midi_IO::Install_Back_End(device);
        Scale_Sound::Start_Up();
    }
    ~Watched_Midi() {
        Seven_Dialog_Pkg::Destroy_Window();
        C::End_Player();
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
    }
};

TEST_F(Clavier_Window, TheEndStopsTheArpeggiatorAndReleasesTheChordBeforeItWritesASetting) {
    midi_.reset();
    Watched_Midi midi;
    // The settings the end writes: how many of them the table holds when a note ends.
    const auto written = [] {
        int n = 0;
        for (const char* key : {"Clav_Dialog_Size", "Clav_Draw_Cents", "Clav_Init_Tempo", "Clav_Key_File", "Clav_List_Cents",
                                "Clav_List_Chord", "Clav_List_Degrees", "Clav_List_Intervals", "Clav_List_Steps",
                                "Clav_Use_Tolerance", "Clav_Octaves", "Clav_Oct_Shift"})
            n += Orvel_Ini::Find_Key(key) > 0 ? 1 : 0;
        return n;
    };
    struct Note_End {
        bool from_player;  // sent by the arpeggiator's thread
        int written;
    };
    std::mutex lock;
    std::vector<Note_End> ends;
    std::atomic<int> player_starts{0};
    std::atomic<bool> closing{false};
    const std::thread::id gui = std::this_thread::get_id();
    midi.device->watch = [&](uint32_t message) {
        const int kind = message & 0xF0;
        const int velocity = (message >> 16) & 0x7F;
        const bool from_player = std::this_thread::get_id() != gui;
        if (kind == 0x90 && velocity > 0) {
            if (from_player) ++player_starts;
        } else if ((kind == 0x80 || kind == 0x90) && closing) {
            // While the window closes the GUI thread waits for the arpeggiator's stop or works
            // itself: nothing writes the settings while they are read here.
            const std::lock_guard<std::mutex> guard(lock);
            ends.push_back({from_player, written()});
        }
    };
    // The arpeggiator's tone lasts until its stop: its clock never moves.
    C::Install_Player(std::make_unique<C::Arpeggiator>(std::make_shared<C::Virtual_Clock>()));
    Seven_Dialog_Record& w = Open();
    C::Chord = {0, 4, 7};
    C::On_Key_Press('t', 0);
    C::On_Key_Press('r', 0);
    ASSERT_NE(w.Tempo_Spin, nullptr);
    w.Tempo_Spin->set_value(120);
    for (int i = 0; i < 5000 && player_starts == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GE(player_starts, 1);
    ASSERT_EQ(written(), 0);
    closing = true;
    Seven_Dialog_Pkg::Destroy_Window();
    closing = false;
    EXPECT_EQ(written(), 12);
    EXPECT_DOUBLE_EQ(Orvel_Ini::Get_Float("Clav_Init_Tempo", 0.0), 120.0);
    // First the arpeggiator's tone, then the chord's three tones, all before the first setting.
    const std::lock_guard<std::mutex> guard(lock);
    ASSERT_EQ(ends.size(), 4u);
    EXPECT_TRUE(ends[0].from_player);
    for (size_t k = 0; k < ends.size(); ++k) {
        EXPECT_EQ(ends[k].from_player, k == 0) << k;
        EXPECT_EQ(ends[k].written, 0) << k;
    }
}

TEST_F(Clavier_Window, AMiddleClickSpeedsTheArpeggioUpOnlyWhileAToneLastsMoreThanTwoMilliseconds) {
    Seven_Dialog_Record& w = Open();
    const auto middle = [&w](unsigned state) {
        View_Test::Button(*w.Keyboard, GDK_BUTTON_PRESS, 2, 10, 10, state);
        View_Test::Button(*w.Keyboard, GDK_BUTTON_RELEASE, 2, 10, 10, state);
    };
    // Without the tempo row the click changes nothing.
    middle(0);
    EXPECT_DOUBLE_EQ(C::Tempo, 240.0);
    C::Chord = {0, 4, 7};
    C::On_Key_Press('r', 0);
    ASSERT_NE(w.Tempo_Spin, nullptr);
    struct Case {
        unsigned state;
        double tempo;
    };
    // 20 % faster; Shift or Ctrl 20 % slower (the spin keeps whole beats).
    for (const Case& c : {Case{0, 288}, Case{GDK_SHIFT_MASK, 240}, Case{GDK_CONTROL_MASK, 200}, Case{0, 240}}) {
        middle(c.state);
        EXPECT_DOUBLE_EQ(w.Tempo_Spin->get_value(), c.tempo) << c.state;
        EXPECT_DOUBLE_EQ(C::Tempo, c.tempo) << c.state;
        EXPECT_EQ(C::Tone_Duration_Ns.load(), std::llround(60.0e9 / c.tempo)) << c.state;
    }
    // A tone of 2 ms (30000 BPM, beyond the spin's 6000) is not made shorter; slower still works.
    C::Tone_Duration_Ns = 2'000'000;
    middle(0);
    EXPECT_DOUBLE_EQ(w.Tempo_Spin->get_value(), 240);
    EXPECT_EQ(C::Tone_Duration_Ns.load(), 2'000'000);
    middle(GDK_SHIFT_MASK);
    EXPECT_DOUBLE_EQ(w.Tempo_Spin->get_value(), 200);
    C::Tone_Duration_Ns = 2'000'001;
    middle(0);
    EXPECT_DOUBLE_EQ(w.Tempo_Spin->get_value(), 240);
}

TEST_F(Clavier_Window, SwapFromTheMenuOrCtrlF11ExchangesTheChordWithChordTwo) {
    Seven_Dialog_Record& w = Open();
    C::Chord = {0, 4, 7};
    C::Stored_Chord = {2, 5};
    C::Update_Hint();
    Item(*C::Build_Menu(), "Swa_p chord and chord 2")->activate();
    EXPECT_EQ(C::Chord, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(C::Stored_Chord, (std::vector<int32_t>{0, 4, 7}));
    EXPECT_EQ(w.Popup_Menu, nullptr);
    // An empty chord 2 swapped in: the hint line offers the fill again.
    C::Stored_Chord.clear();
    Item(*C::Build_Menu(), "Swa_p chord and chord 2")->activate();
    EXPECT_TRUE(C::Chord.empty());
    EXPECT_EQ(C::Stored_Chord, (std::vector<int32_t>{2, 5}));
    ASSERT_NE(w.Hint_Label, nullptr);
    EXPECT_EQ(w.Hint_Label->get_text(), "Use Y key to fill chord with scale or mode");
    EXPECT_TRUE(C::On_Key_Press(GDK_KEY_F11, GDK_CONTROL_MASK));
    EXPECT_EQ(C::Chord, (std::vector<int32_t>{2, 5}));
    EXPECT_TRUE(C::Stored_Chord.empty());
    EXPECT_EQ(w.Hint_Label->get_text(), "Play chord with right button, R or T");
}

TEST_F(Clavier_Window, OffInThePatternMenuStopsTheArpeggiatorAndOpeningTheMenuRestartsNothing) {
    C::Install_Player(std::make_unique<C::Arpeggiator>(std::make_shared<C::Virtual_Clock>()));
    Seven_Dialog_Record& w = Open();
    C::Chord = {0, 4, 7};
    C::On_Key_Press('R', GDK_SHIFT_MASK);  // Off, backwards: Repeat
    ASSERT_EQ(C::Play_Mode, C::REPEAT);
    ASSERT_NE(w.Tempo_Row, nullptr);
    int sounding = 0;
    for (int i = 0; i < 5000 && sounding < 3; ++i) {
        sounding = Take().sounding;
        if (sounding < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(sounding, 3);
    // The menu shows Repeat playing, and building it leaves the arpeggiator alone.
    Gtk::Menu* menu = C::Build_Menu();
    Gtk::Menu* patterns = Item(*menu, "Play chord arpe_ggiating")->get_submenu();
    ASSERT_NE(patterns, nullptr);
    EXPECT_TRUE(dynamic_cast<Gtk::RadioMenuItem*>(Item(*patterns, "Repeat"))->get_active());
    EXPECT_EQ(C::Saved_Play_Mode, C::ASC);
    const View_Test::Notes kept = Take();
    EXPECT_TRUE(kept.started.empty());
    EXPECT_EQ(kept.sounding, 3);
    // "Off" has no handler of its own: the item it takes over from runs the dispatcher.
    Item(*patterns, "Off")->activate();
    EXPECT_EQ(C::Play_Mode, C::OFF);
    EXPECT_EQ(C::Saved_Play_Mode, C::REPEAT);
    EXPECT_FALSE(C::The_Player().Playing());
    EXPECT_EQ(w.Tempo_Row, nullptr);
    EXPECT_EQ(Take().sounding, 0);
    EXPECT_EQ(w.Popup_Menu, nullptr);
}

TEST_F(Clavier_Window, CopyChordToScaleFillsTheMemoryFromTheChordsFirstTone) {
    Orvel_Ini::Set_Integer("Clav_Chord_Copy_Scale", 2);
    Open();
    Scale_Bounded::Scale& memory = Scale_Desktop::Slot(2);
    const auto octaves = [&memory] {
        std::vector<double> pitches;
        for (int32_t d = 1; d <= memory.Count(); ++d) pitches.push_back(Pitches::Log2_Of(Scale_Bounded::Pitch_Of(memory, d)));
        return pitches;
    };
    const auto near = [](const std::vector<double>& got, const std::vector<double>& wanted) {
        if (got.size() != wanted.size()) return false;
        for (size_t k = 0; k < got.size(); ++k)
            if (std::abs(got[k] - wanted[k]) > 1e-9) return false;
        return true;
    };
    // Degrees 4, 7 and 12 above the first tone (14 lies a period above 2).
    lines.clear();
    C::Chord = {2, 6, 9, 14};
    Item(*C::Build_Menu(), "Copy chord to scale _2")->activate();
    EXPECT_TRUE(near(octaves(), {4 / 12.0, 7 / 12.0, 1.0}));
    // Shift+F11 does the same; the current scale and the chord stay.
    C::Chord = {-1, 3};
    EXPECT_TRUE(C::On_Key_Press(GDK_KEY_F11, GDK_SHIFT_MASK));
    EXPECT_TRUE(near(octaves(), {4 / 12.0}));
    EXPECT_EQ(Scale_Desktop::Current_Scale().Count(), 12);
    EXPECT_EQ(C::Chord, (std::vector<int32_t>{-1, 3}));
    // One tone empties the memory; an empty chord changes nothing.
    C::Chord = {5};
    C::Menu_Action("!");
    EXPECT_EQ(memory.Count(), 0);
    Scale_Bounded::Append(memory, Pitches::From_Octaves(0.5));
    C::Chord.clear();
    C::Menu_Action("!");
    EXPECT_EQ(memory.Count(), 1);
    EXPECT_EQ(lines, std::vector<std::string>{});
}

TEST_F(Clavier_Window, TheButtonsOpenTheirWindowsThroughTheRegistryAndGiveTheKeysBack) {
    Seven_Dialog_Record& w = Open();
    // The real windows are registered under the names the buttons use.
    for (const char* name : {"Freq_Dialog_Pkg", "Tip_Dialog_Pkg", "Chord_Play_Dialog_Pkg", "Mode_Dialog_Pkg"})
        EXPECT_TRUE(Window_Registry::Is_Registered(name)) << name;
    struct Case {
        Gtk::Button* button;
        const char* name;
        Window_Registry::Arguments arguments;
    };
    // Help opens the tips at the first tip from 160 on that names the "cembalo cromatico".
    const int tip = Callback_Support::Topic_Tip_Number(160, "cromatico");
    EXPECT_EQ(tip, 160);
    EXPECT_NE(Orvel_Tips::Get_Message(tip).find("Chromatic clavier"), std::string::npos);
    for (const Case& c : {Case{w.Help_Button, "Tip_Dialog_Pkg", {"160"}}, Case{w.Freq_Button, "Freq_Dialog_Pkg", {}},
                          Case{w.Chord_Button, "Chord_Play_Dialog_Pkg", {"true"}}, Case{w.Mode_Button, "Mode_Dialog_Pkg", {}}}) {
        std::vector<Window_Registry::Arguments>& opened = Fake_Window(c.name);
        w.Shift_Spin->grab_focus();
        c.button->clicked();
        ASSERT_EQ(opened.size(), 1u) << c.name;
        EXPECT_EQ(opened[0], c.arguments) << c.name;
        EXPECT_EQ(w.get_focus(), static_cast<Gtk::Widget*>(w.Octaves_Spin)) << c.name;
    }
}

TEST_F(Clavier_Window, ModeOpensTheModesWindow) {
    Seven_Dialog_Record& w = Open();
    ASSERT_EQ(Mode_Dialog_Pkg::Instance(), nullptr);
    w.Mode_Button->clicked();
    Gui_Test::Pump();
    EXPECT_NE(Mode_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Seven_Dialog_Pkg::Instance(), &w);
    Mode_Dialog_Pkg::Destroy_Window();
}

TEST_F(Clavier_Window, TheHintWithAMappedRTheListOfChordsAndTheTempoRow) {
    home.Write("r.clv", "R 0 4 7\n");
    Orvel_Ini::Set_String("Clav_Key_File", "r.clv");
    Seven_Dialog_Record& w = Open();
    ASSERT_TRUE(C::Utils::Key_Map_Active);
    C::Chord = {0, 4, 7};
    C::Update_Hint();
    ASSERT_NE(w.Hint_Label, nullptr);
    EXPECT_EQ(w.Hint_Label->get_text(), "Play chord with right button");
    C::Menu_Action("k");
    EXPECT_EQ(w.Hint_Label->get_text(), "Play chord with right button, R or T");
    // The List of Chords open: its chord plays with the right button, also while the clavier's is empty.
    Window_Registry::Show("Chord_Play_Dialog_Pkg", {"true"});
    ASSERT_NE(Chord_Play_Dialog_Pkg::Instance(), nullptr);
    // (The List of Chords hands its selected chord over as it opens.)
    C::Chord.clear();
    C::Update_Hint();
    EXPECT_EQ(w.Hint_Label->get_text(), "Play chord with right button, R or T");
    Chord_Play_Dialog_Pkg::Destroy_Window();
    C::Update_Hint();
    EXPECT_EQ(w.Hint_Label->get_text(), "Use Y key to fill chord with scale or mode");
    // Beside the tempo row there is no hint, and a right click there keeps the chord.
    C::Chord = {0, 4, 7};
    C::On_Key_Press('r', 0);
    ASSERT_NE(w.Tempo_Row, nullptr);
    EXPECT_EQ(w.Hint_Label, nullptr);
    C::On_Hint_Box_Press(3);
    EXPECT_EQ(C::Chord.size(), 3u);
}

TEST_F(Clavier_Window, ALetterReleasesItsHeldNoteSpaceKeepsTheArpeggiatorAndRStepsThePatterns) {
    Seven_Dialog_Record& w = Open();
    // The note of "d" held down with the mouse: the letter releases it instead of playing it again.
    Click(1);
    ASSERT_EQ(C::Held_Keys, (std::vector<int32_t>{C::Column_Key(1, 0)}));
    EXPECT_EQ(Take().sounding, 1);
    C::On_Key_Press('d', 0);
    EXPECT_TRUE(C::Held_Keys.empty());
    const View_Test::Notes released = Take();
    EXPECT_TRUE(released.started.empty());
    EXPECT_EQ(released.sounding, 0);
    C::On_Key_Release('d', 0);
    C::On_Button_Release(1, 0);
    EXPECT_TRUE(Take().started.empty());
    // r: Ascending ... Repeat, Off (the tempo row goes), Ascending again.
    C::Chord = {0, 4, 7};
    std::vector<int> patterns;
    std::vector<bool> rows;
    for (int k = 0; k < 10; ++k) {
        C::On_Key_Press('r', 0);
        C::On_Key_Release('r', 0);
        patterns.push_back(C::Play_Mode);
        rows.push_back(w.Tempo_Row != nullptr);
    }
    EXPECT_EQ(patterns, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0}));
    EXPECT_EQ(rows, (std::vector<bool>{true, true, true, true, true, true, true, true, false, true}));
    // Shift steps back: Off, then Repeat.
    C::On_Key_Press('R', GDK_SHIFT_MASK);
    EXPECT_EQ(C::Play_Mode, C::OFF);
    C::On_Key_Press('R', GDK_SHIFT_MASK);
    EXPECT_EQ(C::Play_Mode, C::REPEAT);
    // Space releases the letters' notes and keeps the arpeggiator; with Shift it stops it too.
    C::On_Key_Press('e', 0);
    C::On_Key_Press('=', 0);
    EXPECT_EQ(C::Held_Keys.size(), 1u);
    EXPECT_EQ(C::Letter_Shift, 1);
    C::On_Key_Press(GDK_KEY_space, 0);
    EXPECT_TRUE(C::Held_Keys.empty());
    EXPECT_EQ(C::Letter_Shift, 0);
    EXPECT_EQ(C::Play_Mode, C::REPEAT);
    EXPECT_NE(w.Tempo_Row, nullptr);
    C::On_Key_Press(GDK_KEY_space, GDK_SHIFT_MASK);
    EXPECT_EQ(C::Play_Mode, C::OFF);
    EXPECT_EQ(w.Tempo_Row, nullptr);
    EXPECT_FALSE(C::Chord_Sounding);
    C::On_Key_Release('e', 0);
}

TEST_F(Clavier_Window, F9AndF12ChangeTheModeAndTheLayout) {
    Seven_Dialog_Record& w = Open();
    // F9: the chord becomes the mode, then no mode.
    C::Chord = {0, 4, 7};
    EXPECT_TRUE(C::On_Key_Press(GDK_KEY_F9, 0));
    EXPECT_TRUE(C::Is_Active(4));
    EXPECT_FALSE(C::Is_Active(5));
    EXPECT_TRUE(C::On_Key_Press(GDK_KEY_F9, 0));
    EXPECT_EQ(C::Mode_Count, -1);
    EXPECT_TRUE(C::Is_Active(5));
    // With an empty chord F9 takes the Modes window's mode (a pentatonic), F12 puts it on the white
    // keys, Shift+F12 gives the notation's layout back.
    namespace Modes_Window = Mode_Dialog_Pkg::Callbacks;
    const std::vector<int32_t> steps{2, 2, 3, 2, 3};
    Modes_Window::Mode_Steps = Modes::Step_Array(1, std::max<int32_t>(Modes::Max_Mode_Size(), int32_t(steps.size())));
    for (size_t i = 0; i < steps.size(); ++i) Modes_Window::Mode_Steps(int32_t(i + 1)) = steps[i];
    Modes_Window::Step_Count = int(steps.size());
    Modes_Window::First_Degree = 0;
    C::Chord.clear();
    EXPECT_TRUE(C::On_Key_Press(GDK_KEY_F9, 0));
    EXPECT_EQ(C::Mode_Count, 5);
    EXPECT_FALSE(C::Is_Active(1));
    EXPECT_TRUE(C::On_Key_Press(GDK_KEY_F12, 0));
    EXPECT_EQ(C::Layout_Step_Count, 5);
    Gui_Test::Settle(w);
    EXPECT_EQ(C::Columns_Per_Period, 5);
    EXPECT_TRUE(C::On_Key_Press(GDK_KEY_F12, GDK_SHIFT_MASK));
    EXPECT_EQ(C::Layout_Step_Count, 0);
    EXPECT_EQ(C::Mode_Count, 5);
    Gui_Test::Settle(w);
    EXPECT_EQ(C::Columns_Per_Period, 7);
}

TEST_F(Clavier_Window, MovingOverKeysPlaysThemAndARightDragMovesTheChord) {
    Open();
    const auto over = [](int column, unsigned state = 0) {
        const C::Point p = C::Key_Point(column, 0);
        C::On_Motion(state, p.X, p.Y);
    };
    Scale_Sound::Set_Play_Move_Over(true);
    over(2);
    EXPECT_EQ(C::Held_Keys, (std::vector<int32_t>{C::Column_Key(2, 0)}));
    EXPECT_EQ(Take().sounding, 1);
    over(4);
    EXPECT_EQ(C::Held_Keys, (std::vector<int32_t>{C::Column_Key(4, 0)}));
    const View_Test::Notes moved = Take();
    EXPECT_EQ(moved.started.size(), 1u);
    EXPECT_EQ(moved.sounding, 1);
    C::On_Motion(0, -5, -5);
    EXPECT_TRUE(C::Held_Keys.empty());
    EXPECT_EQ(Take().sounding, 0);
    Scale_Sound::Set_Play_Move_Over(false);
    // The chord's first tone follows the pointer while the right button is down.
    C::Chord = {0, 4, 7};
    Click(1, 3);
    for (const int column : {5, 3, 6}) {
        over(column, GDK_BUTTON3_MASK);
        const int32_t root = C::Column_Key(column, 0);
        EXPECT_EQ(C::Chord, (std::vector<int32_t>{root, root + 4, root + 7})) << column;
    }
    C::On_Button_Release(3, 0);
    EXPECT_EQ(Take().sounding, 0);
}

TEST_F(Clavier_Window, OpenedBesideTheListOfChordsItTakesUpTheLastChordThatWindowHandedOver) {
    Open();
    // A 4:5:6 handed over is approximated on the 12-tone scale: keys 0, 4 and 7.
    Scale_Bounded::Scale chord(8);
    Scale_Bounded::Append(chord, Pitches::From_Octaves(std::log2(5.0 / 4.0)));
    Scale_Bounded::Append(chord, Pitches::From_Octaves(std::log2(6.0 / 4.0)));
    C::Set_Chord_Pitches(chord);
    EXPECT_EQ(C::Chord, (std::vector<int32_t>{0, 4, 7}));
    // Reopened without the List of Chords the chord stays as the window left it (here: emptied).
    Seven_Dialog_Pkg::Destroy_Window();
    C::Chord.clear();
    Open();
    EXPECT_TRUE(C::Chord.empty());
    Seven_Dialog_Pkg::Destroy_Window();
    // Reopened while the List of Chords is open: the last chord handed over is approximated anew.
    Window_Registry::Show("Chord_Play_Dialog_Pkg", {"true"});
    ASSERT_NE(Chord_Play_Dialog_Pkg::Instance(), nullptr);
    C::Chord.clear();
    Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    Scale_Bounded::Clear(s);
    for (int k = 1; k <= 24; ++k) Scale_Bounded::Append(s, Pitches::From_Octaves(k / 24.0));
    Open();
    EXPECT_EQ(C::Chord, (std::vector<int32_t>{0, 8, 14}));
    EXPECT_EQ(Scale_Bounded::Length(C::Chord_Pitches), 2);
    Chord_Play_Dialog_Pkg::Destroy_Window();
}

// The Plain Course pattern as the user reaches it on the server's keyboard: Y fills the chord with
// the scale's six degrees (the period included), R steps the pattern menu on to "Plain Course",
// and Y again starts it from rounds. The tones follow the rows of Plain Bob on six bells,
// computed here: a cross change (1-2, 3-4, 5-6) and a place change (2-3, 4-5; at a lead end,
// when the watched sixth place holds its bell again, 3-4, 5-6) in turn. The arpeggiator runs on
// a virtual clock that the test moves on, one tone at a time.
TEST_F(Clavier_Window, PlainCourseKeysRingPlainBobOnTheSixTonesOfTheChord) {
    Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    Scale_Bounded::Clear(s);
    for (int k = 1; k <= 5; ++k) Scale_Bounded::Append(s, Pitches::From_Octaves(k / 5.0));
    auto clock = std::make_shared<Seven_Dialog_Pkg::Callbacks::Virtual_Clock>();
    C::Install_Player(std::make_unique<C::Arpeggiator>(clock, [](int32_t low, int32_t) { return low; }));
    Seven_Dialog_Record& w = Open();
    ASSERT_TRUE(X_Input::Focus(w));
    X_Input::Tap(GDK_KEY_y);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return C::Chord_Count() == 6; }, 3000)) << C::Chord_Count();
    for (int press = 0; press < 4; ++press) {
        const int before = C::Play_Mode;
        X_Input::Tap(GDK_KEY_r);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return C::Play_Mode != before; }, 3000)) << press;
    }
    ASSERT_EQ(C::Play_Mode, C::PLAIN);
    Take();  // the Ascending pattern's first tone, played while the menu stepped on
    X_Input::Tap(GDK_KEY_y);
    // The restart plays rounds' first tone at once; every later tone follows one advance.
    std::vector<int> started;
    const auto wait_for = [&](size_t n) {
        return X_Input::Wait_Until(
            [&] {
                const View_Test::Notes notes = Take();
                started.insert(started.end(), notes.started.begin(), notes.started.end());
                return started.size() >= n;
            },
            3000);
    };
    const size_t rows = 14, tones = rows * 6;
    ASSERT_TRUE(wait_for(1));
    while (started.size() < tones) {
        const size_t before = started.size();
        clock->Advance();
        ASSERT_TRUE(wait_for(before + 1)) << before;
    }
    C::Stop_Arpeggio(false);

    // Each note as its place in the chord, numbered from 1 (the first row is rounds).
    std::vector<int> keys(started.begin(), started.begin() + 6);
    std::vector<int> played;
    for (size_t i = 0; i < tones; ++i) {
        const auto at = std::find(keys.begin(), keys.end(), started[i]);
        ASSERT_NE(at, keys.end()) << started[i];
        played.push_back(int(at - keys.begin()) + 1);
    }
    std::vector<int> bells{1, 2, 3, 4, 5, 6}, expected;
    int lead_bell = 6;
    for (size_t row = 0; row < rows; ++row) {
        if (row > 0 && row % 2 == 1) {
            for (int p = 0; p < 6; p += 2) std::swap(bells[p], bells[p + 1]);
        } else if (row > 0) {
            if (bells[5] == lead_bell) {
                for (int p = 2; p < 6; p += 2) std::swap(bells[p], bells[p + 1]);
                lead_bell = bells[5];
            } else {
                for (int p = 1; p < 5; p += 2) std::swap(bells[p], bells[p + 1]);
            }
        }
        expected.insert(expected.end(), bells.begin(), bells.end());
    }
    EXPECT_EQ(std::vector<int>(played.begin(), played.begin() + 18),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 2, 1, 4, 3, 6, 5, 2, 4, 1, 6, 3, 5}));
    EXPECT_EQ(played, expected);
}

}  // namespace

namespace {

// The computer keyboard met through the server while the octave field holds the focus, as it
// does when the window opens: the digits and letters that play are not typed into the field (the
// keyboard keeps its one octave when the focus moves on with Tab), "-" lowers the next letter by
// a degree, the arrows and Page Up move the letters, Y fills the chord, T strikes and releases it,
// R shows the tempo row (whose field keeps its number when a letter plays) and Escape takes it
// away, and the right button moves the chord to the key under the pointer while held.
TEST_F(Clavier_Window, TheServersKeysPlayWithoutEditingTheOctaveFieldAndWorkTheChord) {
    Seven_Dialog_Record& w = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Octaves_Spin->has_focus(); }));
    const auto struck = [&](unsigned keysym) {
        X_Input::Key(keysym, true);
        View_Test::Notes down;
        EXPECT_TRUE(X_Input::Wait_Until([&] { return !(down = Take()).started.empty(); }, 3000)) << keysym << " played nothing";
        X_Input::Key(keysym, false);
        EXPECT_TRUE(X_Input::Wait_Until([&] { return C::Held_Keys.empty(); }, 3000)) << keysym << " stays held";
        return down.started.empty() ? -1 : down.started[0];
    };
    struck(GDK_KEY_1);
    struck(GDK_KEY_3);
    const int a = struck(GDK_KEY_a);
    EXPECT_EQ(w.Octaves_Spin->get_text(), "1");
    X_Input::Tap(GDK_KEY_minus);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return w.Step_Label->get_text() == "-1 "; }, 3000)) << w.Step_Label->get_text();
    EXPECT_EQ(struck(GDK_KEY_a), a - 1) << "twelve equal steps: a degree below is a semitone below";
    EXPECT_FALSE(w.Step_Box->get_child_visible()) << "the release of the letter resets the shift";
    X_Input::Tap(GDK_KEY_Right);
    X_Input::Tap(GDK_KEY_Page_Up);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return w.Step_Label->get_text() == "Letters+2 oct+1"; }, 3000)) << w.Step_Label->get_text();
    X_Input::Tap(GDK_KEY_Delete);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !w.Step_Box->get_child_visible(); }, 3000));
    X_Input::Tap(GDK_KEY_y);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return C::Chord.size() == 13u; }, 3000)) << "the scale and its period: " << C::Chord.size();
    ASSERT_NE(w.Hint_Label, nullptr);
    EXPECT_EQ(w.Hint_Label->get_text(), "Play chord with right button, R or T");
    X_Input::Tap(GDK_KEY_t);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Take().sounding == 13; }, 3000));
    X_Input::Tap(GDK_KEY_t);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Take().sounding == 0; }, 3000));
    X_Input::Tap(GDK_KEY_r);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Tempo_Row != nullptr; }, 3000)) << "R shows no tempo row";
    // The tempo field taken with its text selected, as Tab gives it: a letter plays and leaves it.
    w.Tempo_Spin->grab_focus();
    Gui_Test::Pump();
    const std::string tempo = w.Tempo_Spin->get_text();
    struck(GDK_KEY_a);
    EXPECT_EQ(w.Tempo_Spin->get_text(), tempo);
    X_Input::Tap(GDK_KEY_Escape);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return w.Tempo_Row == nullptr && Take().sounding == 0; }, 3000));
    X_Input::Tap(GDK_KEY_Tab);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !w.Octaves_Spin->has_focus(); }, 3000)) << "Tab keeps the focus";
    EXPECT_EQ(C::Octaves, 1);
    const C::Point p = C::Key_Point(2, 0);
    X_Input::Move_Pointer_To(*w.Keyboard, p.X, p.Y);
    Gui_Test::Pump();
    X_Input::Button(3, true);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Take().sounding == 13; }, 3000)) << "the right button sounds no chord";
    EXPECT_EQ(C::Chord.front(), C::Column_Key(2, 0));
    X_Input::Button(3, false);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Take().sounding == 0; }, 3000));
    X_Input::Rest_Pointer();
}

}  // namespace

namespace {

// The clavier's menu opened with the server's pointer and closed with Escape, without a choice:
// its items' keys (Y fills the chord, F9 toggles the mode) act no more, and Y and F9 typed in
// the main window's command line reach the line.
TEST_F(Clavier_Window, AMenuClosedWithoutAChoiceLeavesItsKeysToTheCommandLine) {
    Seven_Dialog_Record& w = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    X_Input::Click(*w.Menu_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Popup_Menu != nullptr && w.Popup_Menu->get_visible(); }, 3000));
    X_Input::Tap(GDK_KEY_Escape);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return w.Popup_Menu == nullptr; }, 3000)) << "the closed menu is kept";
    ASSERT_TRUE(X_Input::Focus(Window()));
    Entry().grab_focus();
    Gui_Test::Pump();
    X_Input::Type_Text("yy");
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Entry().get_text() == "yy"; }, 3000)) << Entry().get_text();
    EXPECT_TRUE(C::Chord.empty());
    // A menu closed by its choice goes as before, and the next one opens.
    X_Input::Focus(w);
    X_Input::Click(*w.Menu_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Popup_Menu != nullptr && w.Popup_Menu->get_visible(); }, 3000));
    Gtk::MenuItem* fill = Item(*w.Popup_Menu, "_Fill chord");
    ASSERT_NE(fill, nullptr);
    X_Input::Click(*fill);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return C::Chord.size() == 13u && w.Popup_Menu == nullptr; }, 3000)) << C::Chord.size();
    X_Input::Rest_Pointer();
}

}  // namespace

namespace {

// The clavier's own function and Ctrl keys pressed on the server's keyboard act in the clavier,
// not as the main window's shortcuts: F9 makes a mode of the chord (the main menu's F9 opens the
// triad player) and Ctrl+U runs "undo" (the main menu's Ctrl+U opens Extend chord).
TEST_F(Clavier_Window, ItsFunctionAndCtrlKeysAreItsOwnNotTheMainWindows) {
    Seven_Dialog_Record& w = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Octaves_Spin->has_focus(); }));
    C::Chord = {0, 4, 7};
    X_Input::Tap(GDK_KEY_F9);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return C::Mode_Count >= 0; }, 3000)) << "F9 made no mode";
    lines.clear();
    X_Input::Tap(GDK_KEY_u, {GDK_KEY_Control_L});
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"undo"});
    for (const std::string& title : X_Input::Shown_Titles()) {
        EXPECT_NE(title, "Play Triads");
        EXPECT_EQ(title.find("xtend"), std::string::npos) << title;
    }
    EXPECT_TRUE(w.has_toplevel_focus());
    X_Input::Tap(GDK_KEY_F9);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return C::Mode_Count == -1; }, 3000)) << "F9 again kept the mode";
}

}  // namespace

namespace {

// The arpeggiator started with R on the server's keyboard: on the real clock at 240 beats a
// minute the chord 0 4 7 of twelve equal steps sounds ascending, 60 64 67 (middle C and the
// degrees as semitones), one tone at a time, and Escape stops it silent.
TEST_F(Clavier_Window, RStartsTheArpeggioAscendingOnTheRealClockAndEscapeStopsIt) {
    Seven_Dialog_Record& w = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Octaves_Spin->has_focus(); }));
    C::Chord = {0, 4, 7};
    Take();
    X_Input::Tap(GDK_KEY_r);
    std::vector<int> started;
    int most = 0;
    ASSERT_TRUE(X_Input::Wait_Until([&] {
        const View_Test::Notes n = Take();
        started.insert(started.end(), n.started.begin(), n.started.end());
        most = std::max(most, n.sounding);
        return started.size() >= 3;
    }, 3000)) << "the arpeggio played " << started.size() << " tones";
    EXPECT_EQ(std::vector<int>(started.begin(), started.begin() + 3), (std::vector<int>{60, 64, 67}));
    EXPECT_EQ(most, 1) << "one tone at a time";
    X_Input::Tap(GDK_KEY_Escape);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return w.Tempo_Row == nullptr && Take().sounding == 0; }, 3000));
    EXPECT_EQ(C::Play_Mode, C::OFF);
}

}  // namespace

namespace {

// A key-to-degree file met through the server's keyboard: Q plays its degrees 0 4 7 together
// (60 64 67, from middle C on the first white key) and the keypad's plus its 0 3, each until
// released; the octave field that holds the focus keeps its number.
TEST_F(Clavier_Window, TheKeysOfAKeyMapPlayTheirDegreesFromTheServersKeyboard) {
    home.Write("three.clv", "! a comment\nQ 0 4 7\nKP_Add  0 3\n");
    Orvel_Ini::Set_String("Clav_Key_File", "three.clv");
    Seven_Dialog_Record& w = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Octaves_Spin->has_focus(); }));
    for (const auto& [key, notes] : {std::pair{unsigned(GDK_KEY_q), std::vector<int>{60, 64, 67}},
                                     std::pair{unsigned(GDK_KEY_KP_Add), std::vector<int>{60, 63}}}) {
        SCOPED_TRACE(key);
        X_Input::Key(key, true);
        std::vector<int> started;
        EXPECT_TRUE(X_Input::Wait_Until([&] {
            const View_Test::Notes n = Take();
            started.insert(started.end(), n.started.begin(), n.started.end());
            return started.size() >= notes.size();
        }, 3000));
        std::sort(started.begin(), started.end());
        EXPECT_EQ(started, notes);
        X_Input::Key(key, false);
        EXPECT_TRUE(X_Input::Wait_Until([&] { return Take().sounding == 0; }, 3000)) << "the released key goes on sounding";
    }
    EXPECT_EQ(w.Octaves_Spin->get_text(), "1");
    // The map outlives the window: the tests after this one play without it.
    C::Utils::Disable_Key_Map();
}

}  // namespace
