// The note display on the X server: what the state operations draw into its canvas in the bar
// and the keyboard view (notes, keyboards, bends, meters, text lines), what its clicks and menus
// post to the playback thread while a file plays into the recording back end, and the window as
// the server shows it.
#include <gtest/gtest.h>

#include <gtkmm/checkmenuitem.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "player/gui/click_areas.hpp"
#include "player/gui/note_display.hpp"
#include "player/gui/note_display_state.hpp"
#include "player/playback_state.hpp"
#include "player/seq_engine.hpp"
#include "player/view_setting.hpp"
#include "player/player_fixture.hpp"
#include "screen_picture.hpp"
#include "support/x/x_input.hpp"

namespace {

using namespace Tembrix;
using namespace Player_Test;
using Player_Gui_Test::Pump;

constexpr uint32_t Channel_0 = 0xFF007F;
constexpr uint32_t Channel_5 = 0xFF7FFF;

int Top(int channel) { return 18 + 20 * channel; }

// The display's drawing, with the tempi it was asked to show recorded.
class Test_Hooks : public Display_Hooks {
public:
    void Display_Show_Tempo(int bpm) override {
        tempi.push_back(bpm);
        Display_Hooks::Display_Show_Tempo(bpm);
    }
    std::vector<int> tempi;  // under the display lock
};

class Note_Display : public Player_Fixture {
protected:
    void SetUp() override {
        View_Setting_Set(View_Bar);
        ASSERT_TRUE(Display_Create_Window(nullptr, TEMBRIX_SOURCE_DIR "/player/pictures/tembrix.bmp"));
        Player_Fixture::SetUp();
        Install_Hooks(&display_hooks_);
        App_Reset_Display();
        Pump();
    }
    void TearDown() override {
        Player_Fixture::TearDown();
        Display_Release();
        Pump();
    }

    static uint32_t Pixel(int x, int y) {
        State_Guard guard;
        return Canvas_Get_Pixel(Display_Canvas(), x, y);
    }
    static uint32_t Background(int x, int y) {
        State_Guard guard;
        const Canvas& canvas = Display_Canvas();
        return canvas.background_pixels[size_t(y) * size_t(canvas.stride) + size_t(x)] & 0xFFFFFF;
    }
    // The bend as its two data bytes.
    static void Bend(int channel, int bend) {
        const int value = bend + 8192;
        State_Set_Pitch_Bend(channel, uint8_t(value & 0x7F), uint8_t(value >> 7));
    }

    // Starts File and pauses it at 1 ms: the display's commands are then handled while nothing
    // plays, and Resume lets the file play to its end.
    void Start_Paused(const Track& track) {
        clock_.At(1000, [this] {
            Player_Post_Pause();
            paused_ = true;
        });
        ASSERT_TRUE(Start(Smf0(track)));
        for (int i = 0; i < 5000 && !paused_; ++i) g_usleep(1000);
        ASSERT_TRUE(paused_);
        Pump();
    }
    void Resume() {
        Player_Post_Pause();
        Seq_Wait_State(Seq_Status::Stop);
    }
    // A file at 500 BPM in GS mode, a program on channel 2, sounding notes on several channels
    // until 10 s.
    static Track Busy_File() {
        Track track;
        track.Event(0, {0xFF, 0x51, 0x03, 0x01, 0xD4, 0xC0});
        track.Event(0, {0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7});
        track.Event(0, {0xC2, 0x00});
        track.Event(0, {0xFF, 0x01, 0x05, 'H', 'e', 'l', 'l', 'o'});
        for (int channel = 0; channel < 8; ++channel) {
            track.Event(0, {uint8_t(0xC0 | channel), uint8_t(channel * 9)});
            track.Event(0, {uint8_t(0xB0 | channel), 7, uint8_t(40 + 10 * channel)});
            track.Event(0, {uint8_t(0xB0 | channel), 10, uint8_t(16 * channel)});
            for (int k = 0; k < 3; ++k) track.Event(0, {uint8_t(0x90 | channel), uint8_t(30 + 12 * k + channel * 3), 100});
        }
        track.Event(0, {0xE3, 0x00, 0x60});
        return track.End(480 * 80);
    }

    Test_Hooks display_hooks_;
    std::atomic<bool> paused_{false};
};

TEST_F(Note_Display, First_Note_In_The_Keyboard_View_Draws_The_Keyboard_Then_The_Key) {
    Display_Set_View(View_Keyboard);
    const int top = Top(5);
    // No keyboard before the channel's first note.
    EXPECT_EQ(Pixel(170, top), Background(170, top));
    State_Note_Event(5, 60, 127);
    // Note 60 is the white key C of octave 5, pressed in the channel's colour.
    for (int column = 0; column < 5; ++column) EXPECT_EQ(Pixel(170 + 175 + column, top + 17), Channel_5) << column;
    // The other keys released: C of octave 0 in its greys (its last two columns below the black key),
    // a black key's columns.
    EXPECT_EQ(Pixel(170, top), 0xCFCFCFu);
    EXPECT_EQ(Pixel(174, top + 17), 0xAFAFAFu);
    EXPECT_EQ(Pixel(173, top), 0x101010u);  // C sharp's first and second columns
    EXPECT_EQ(Pixel(174, top), 0x1F1F1Fu);
    EXPECT_EQ(Pixel(174, top + 10), 0x1F1F1Fu);
    EXPECT_EQ(Pixel(174, top + 11), 0xAFAFAFu);
    // Channel 4 played nothing: no keyboard.
    EXPECT_EQ(Pixel(170, Top(4)), Background(170, Top(4)));
    // Released, the key shows its greys again.
    State_Note_Event(5, 60, 0);
    EXPECT_EQ(Pixel(170 + 175, top + 17), 0xCFCFCFu);
}

TEST_F(Note_Display, Bend_Makes_The_Bar_Views_Notes_Chevrons) {
    State_Note_Event(0, 40, 127);
    const int x = 170 + 3 * 40, y = Top(0);
    EXPECT_EQ(Pixel(x, y), Channel_0);
    EXPECT_EQ(Pixel(x + 1, y + 17), Channel_0);
    Bend(0, 8191);
    // The tip, rows 8 and 9, 7 pixels right; the ends stay.
    EXPECT_EQ(Pixel(x + 7, y + 8), Channel_0);
    EXPECT_EQ(Pixel(x + 8, y + 9), Channel_0);
    EXPECT_EQ(Pixel(x, y + 8), Background(x, y + 8));
    EXPECT_EQ(Pixel(x, y), Channel_0);
    EXPECT_EQ(Pixel(x, y + 17), Channel_0);
    Bend(0, -8192);
    EXPECT_EQ(Pixel(x - 8, y + 8), Channel_0);
    EXPECT_EQ(Pixel(x - 7, y + 9), Channel_0);
    EXPECT_EQ(Pixel(x + 7, y + 8), Background(x + 7, y + 8));
    Bend(0, 0);
    for (int row = 0; row < 18; ++row) EXPECT_EQ(Pixel(x, y + row), Channel_0) << row;
    EXPECT_EQ(Pixel(x - 8, y + 8), Background(x - 8, y + 8));
}

TEST_F(Note_Display, Bend_In_The_Keyboard_View_Fills_The_Meter) {
    Display_Set_View(View_Keyboard);
    const int top = Top(0);
    Bend(0, -4096);
    EXPECT_EQ(Pixel(547, top + 8), 0xFFFFFFu);
    for (int row = 9; row < 13; ++row) EXPECT_EQ(Pixel(549, top + row), Channel_0) << row;
    EXPECT_EQ(Pixel(549, top + 13), Background(549, top + 13));
    EXPECT_EQ(Pixel(549, top + 7), Background(549, top + 7));
    Bend(0, 8191);
    for (int row = 1; row < 8; ++row) EXPECT_EQ(Pixel(552, top + row), Channel_0) << row;
    EXPECT_EQ(Pixel(552, top + 9), Background(552, top + 9));
}

TEST_F(Note_Display, Velocity_And_Controller_Values_Scale_The_Colour) {
    State_Note_Event(0, 60, 64);
    EXPECT_EQ(Pixel(170 + 180, Top(0) + 3), 0x800040u);  // FF * 64 / 127 = 80, 7F * 64 / 127 = 40
    State_Note_Event(0, 60, 0);
    EXPECT_EQ(Pixel(170 + 180, Top(0) + 3), Background(170 + 180, Top(0) + 3));
    // Volume 127 fills its meter (the seventh) in the channel's colour; 64 half of it.
    State_Set_Controller(0, 7, 127);
    EXPECT_EQ(Pixel(574 + 48, Top(0)), Channel_0);
    State_Set_Controller(0, 7, 64);
    EXPECT_EQ(Pixel(574 + 48, Top(0)), Background(574 + 48, Top(0)));
    EXPECT_EQ(Pixel(574 + 48, Top(0) + 17), 0x800040u);
    // Pan 127 fills right of the centre line.
    State_Set_Controller(0, 10, 127);
    EXPECT_EQ(Pixel(564, Top(0) + 7), 0xFFFFFFu);
    EXPECT_EQ(Pixel(565, Top(0) + 7), Channel_0);
    EXPECT_EQ(Pixel(562, Top(0) + 7), Background(562, Top(0) + 7));
}

TEST_F(Note_Display, A_Fourth_Text_Line_Scrolls_The_Three_Up) {
    for (const char* text : {"one", "two", "three"}) State_Add_Text(1, text);
    EXPECT_EQ(Display_Text_Lines_Used(), 3);
    State_Add_Text(1, "four");
    const std::array<std::string, 3> lines = Display_Text_Lines();
    EXPECT_EQ(lines[0], "two" + std::string(76, ' '));
    EXPECT_EQ(lines[2], "four" + std::string(75, ' '));
    State_Add_Text(1, std::string(100, 'x'));
    EXPECT_EQ(Display_Text_Lines()[2], std::string(79, 'x'));
    // The lines are drawn in the value colour: some pixel of the last line is not the background.
    bool drawn = false;
    for (int x = 2; x < 100 && !drawn; ++x)
        for (int y = 370; y < 385 && !drawn; ++y) drawn = Pixel(x, y) != Background(x, y);
    EXPECT_TRUE(drawn);
}

// A file's text in UTF-8, longer than a line, played: the line keeps its first 79 characters as
// they are written, however many bytes each takes; a cut inside a character would turn the whole
// line into its bytes read one by one ("Ã©" for "é").
TEST_F(Note_Display, A_Long_Utf8_Text_Of_The_File_Keeps_Its_Characters) {
    struct Case {
        std::string text;
        std::string shown;  // the first 79 characters, written out by hand
    };
    const std::string e = "\xC3\xA9";            // é, two bytes
    const std::string note = "\xE2\x99\xAA";     // ♪, three bytes
    const Case cases[] = {
        {std::string(78, 'a') + e + "b", std::string(78, 'a') + e},
        {std::string(77, 'a') + note + note + "c", std::string(77, 'a') + note + note},
        {std::string(40, 'a') + e + std::string(60, 'b'), std::string(40, 'a') + e + std::string(38, 'b')},
    };
    Track track;
    for (const Case& c : cases) {
        Bytes event{0xFF, 0x05, uint8_t(c.text.size())};
        event.insert(event.end(), c.text.begin(), c.text.end());
        track.Event(0, event);
    }
    Start_Paused(track.End(480 * 10));
    const std::array<std::string, 3> lines = Display_Text_Lines();
    for (size_t i = 0; i < 3; ++i) {
        std::string line = lines[i];
        while (!line.empty() && line.back() == ' ') line.pop_back();
        EXPECT_EQ(line, cases[i].shown) << i;
    }
    Resume();
}

TEST_F(Note_Display, View_Change_Redraws_Every_Sounding_Note_And_Keeps_The_Setting) {
    State_Note_Event(3, 24, 127);
    State_Note_Event(3, 25, 127);
    Display_Set_View(View_Keyboard);
    EXPECT_EQ(View_Setting_Get(), View_Keyboard);
    EXPECT_EQ(Pixel(170 + 70, Top(3) + 17), 0x007FFFu);  // note 24, the white key C of octave 2
    EXPECT_EQ(Pixel(170 + 70 + 3, Top(3)), 0x007FFFu);   // note 25, its black key
    Display_Set_View(View_Bar);
    EXPECT_EQ(View_Setting_Get(), View_Bar);
    EXPECT_EQ(Pixel(170 + 72, Top(3) + 17), 0x007FFFu);
    EXPECT_EQ(Pixel(170 + 75, Top(3)), 0x007FFFu);
    EXPECT_EQ(Pixel(170 + 73, Top(3) + 17), 0x007FFFu);
    // The keyboard is gone.
    EXPECT_EQ(Pixel(170, Top(3)), Background(170, Top(3)));
}

// A button event at (x, y) of the display, handed to its click areas as the toolkit would.
void Click(GdkEventType type, guint button, int x, int y, guint state = 0) {
    GdkEvent* event = gdk_event_new(type);
    GdkWindow* window = Display_Detail::Display().window->area.get_window()->gobj();
    event->button.window = GDK_WINDOW(g_object_ref(window));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = x;
    event->button.y = y;
    event->button.button = button;
    event->button.state = state;
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    Display_Detail::Display().areas.Handle(event->button);
    gdk_event_free(event);
    Pump();
}

// The item of a menu whose label is Name, in the menu and its submenus.
Gtk::MenuItem* Find_Item(Gtk::Menu& menu, const std::string& name) {
    for (Gtk::Widget* child : menu.get_children()) {
        auto* item = dynamic_cast<Gtk::MenuItem*>(child);
        if (item == nullptr) continue;
        if (item->get_label() == name) return item;
        if (Gtk::Menu* submenu = item->get_submenu())
            if (Gtk::MenuItem* found = Find_Item(*submenu, name)) return found;
    }
    return nullptr;
}

TEST_F(Note_Display, Left_Click_On_A_Channel_Without_Program_Opens_No_Menu) {
    Click(GDK_BUTTON_PRESS, 1, 20, Top(3) + 5);
    EXPECT_EQ(Display_Open_Menu(), nullptr);
}

TEST_F(Note_Display, Clicks_And_Menus_Post_To_The_Playback) {
    Start_Paused(Busy_File());
    {
        State_Guard guard;
        ASSERT_EQ(View_State.mode, Mode_GS);
        ASSERT_EQ(View_State.tempo_bpm, 500);
        display_hooks_.tempi.clear();
    }
    // The tempo at 500: a right press keeps it.
    Click(GDK_BUTTON_PRESS, 3, 10, 390);
    // The instrument menu of channel 2, "St.Soft EP" chosen: bank MSB 8, program 4.
    Click(GDK_BUTTON_PRESS, 3, 20, Top(2) + 5);
    Gtk::Menu* menu = Display_Open_Menu();
    ASSERT_NE(menu, nullptr);
    Gtk::MenuItem* item = Find_Item(*menu, "St.Soft EP");
    ASSERT_NE(item, nullptr);
    item->activate();
    menu->deactivate();
    Pump();
    EXPECT_EQ(Display_Open_Menu(), nullptr);
    // The paused playback takes the commands: channel 2 is then on bank 8, program 4.
    const auto channel_2 = [] {
        State_Guard guard;
        return std::pair<int, int>(View_State.channels[2].controller[0], View_State.channels[2].program);
    };
    for (int i = 0; i < 5000 && channel_2() != std::pair<int, int>(8, 4); ++i) g_usleep(1000);
    EXPECT_EQ(channel_2(), (std::pair<int, int>(8, 4)));
    // A left click on channel 2's name opens its family, the pianos.
    Click(GDK_BUTTON_PRESS, 1, 20, Top(2) + 5);
    ASSERT_NE(Display_Open_Menu(), nullptr);
    EXPECT_NE(Find_Item(*Display_Open_Menu(), "Piano 1w"), nullptr);
    EXPECT_EQ(Find_Item(*Display_Open_Menu(), "Celesta"), nullptr);
    Display_Open_Menu()->deactivate();
    Pump();
    // Ctrl+Shift+right on channel 6's name (program 54): ten programs on.
    Click(GDK_BUTTON_PRESS, 3, 20, Top(6) + 5, GDK_CONTROL_MASK | GDK_SHIFT_MASK);
    Resume();

    {
        State_Guard guard;
        ASSERT_FALSE(display_hooks_.tempi.empty());
        EXPECT_EQ(display_hooks_.tempi.front(), 500);
    }
    std::vector<Bytes> after_pause;
    for (const auto& entry : Sent())
        if (entry.time_us >= 1000) after_pause.push_back(entry.bytes);
    const auto at = [&](const Bytes& bytes) {
        return std::find(after_pause.begin(), after_pause.end(), bytes) - after_pause.begin();
    };
    const auto bank = at({0xB2, 0x00, 0x08});
    const auto program = at({0xC2, 0x04});
    ASSERT_LT(bank, long(after_pause.size()));
    ASSERT_LT(program, long(after_pause.size()));
    EXPECT_LT(bank, program);
    EXPECT_LT(at({0xC6, 54 + 10}), long(after_pause.size()));
}

TEST_F(Note_Display, View_Menu_Switches_The_View) {
    Click(GDK_BUTTON_PRESS, 3, 300, 100);
    EXPECT_EQ(Display_Open_Menu(), nullptr);
    Click(GDK_BUTTON_RELEASE, 3, 300, 100);
    Gtk::Menu* menu = Display_Open_Menu();
    ASSERT_NE(menu, nullptr);
    Gtk::MenuItem* bar = Find_Item(*menu, "Bar display");
    auto* keyboard = dynamic_cast<Gtk::CheckMenuItem*>(Find_Item(*menu, "Keyboard display"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(dynamic_cast<Gtk::CheckMenuItem*>(bar)->get_active());
    EXPECT_FALSE(keyboard->get_active());
    keyboard->activate();
    menu->deactivate();
    Pump();
    EXPECT_EQ(Display_Get_View(), View_Keyboard);
    EXPECT_EQ(View_Setting_Get(), View_Keyboard);
}

TEST_F(Note_Display, Both_Views_Show_On_Screen_While_A_File_Plays) {
    Start_Paused(Busy_File());
    for (int view : {View_Bar, View_Keyboard}) {
        Display_Set_View(view);
        Gtk::Window* window = Display_Window();
        ASSERT_NE(window, nullptr);
        const Glib::RefPtr<Gdk::Pixbuf> picture = Player_Gui_Test::Screen_Picture(*window);
        ASSERT_TRUE(picture);
        const std::string path = std::string("tembrix_note_display_") + (view == View_Bar ? "bar" : "keyboard") + ".png";
        picture->save(path, "png");
        EXPECT_EQ(picture->get_width(), Display_Width);
        EXPECT_EQ(picture->get_height(), Display_Height);
        EXPECT_GE(Player_Gui_Test::Colour_Count(picture, 16), 16) << path;
        // The screen shows the canvas: a sounding note of channel 0 (note 30) in the bar view, the
        // channel's keyboard in the keyboard view.
        const int x = view == View_Bar ? 170 + 90 : 170 + 35 * 2 + 10;
        const guint8* p = picture->get_pixels() + (Top(0) + 16) * picture->get_rowstride() + x * picture->get_n_channels();
        EXPECT_EQ(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2], Pixel(x, Top(0) + 16)) << path;
    }
    Resume();
}


// The click areas met with the server's own clicks, in the order the toolkit delivers them: a
// right click on the note area opens the view menu and a click on its item switches the view; a
// double-click on a mute lamp (press, release, press, the toolkit's double-click, release)
// toggles the channel once and then solos it.
TEST_F(Note_Display, Real_Clicks_Choose_The_View_And_Solo_A_Channel) {
    Start_Paused(Busy_File());
    Gtk::Widget& area = Display_Detail::Display().window->area;
    // The window shown where the toolkit places the drawing area (a window manager may still be
    // placing it).
    ASSERT_TRUE(X_Input::Wait_Until([&] {
        const std::optional<X_Input::Shown> shown = X_Input::Window_Titled("Tembrix: Note Display");
        return shown && area.get_mapped() && shown->area.Holds(X_Input::Screen_Point(area, 300, 200).x,
                                                                X_Input::Screen_Point(area, 300, 200).y) &&
               shown->area == X_Input::Screen_Area(*Display_Window());
    }));
    X_Input::Click(area, 300, 200, 3);
    ASSERT_TRUE(X_Input::Wait_Until([] { return Display_Open_Menu() != nullptr; }));
    Gtk::MenuItem* keyboard = Find_Item(*Display_Open_Menu(), "Keyboard display");
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return keyboard->get_mapped(); }));
    X_Input::Click(*keyboard);
    EXPECT_TRUE(X_Input::Wait_Until([] { return Display_Get_View() == View_Keyboard && Display_Open_Menu() == nullptr; }));
    const auto solo_of_3 = [] {
        State_Guard guard;
        for (int channel = 0; channel < Channel_Count; ++channel)
            if (View_State.channels[channel].muted != (channel != 3)) return false;
        return true;
    };
    EXPECT_FALSE(solo_of_3());
    // The closed menu's pointer grab gone, so that the lamp takes both presses.
    GdkDisplay* display = gdk_display_get_default();
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !gdk_display_device_is_grabbed(display, pointer); }));
    X_Input::Click(area, 6, Top(3) + 9);
    X_Input::Click(area, 6, Top(3) + 9);
    EXPECT_TRUE(X_Input::Wait_Until(solo_of_3));
    // A right press on a lamp unmutes every channel.
    X_Input::Click(area, 6, Top(9) + 9, 3);
    EXPECT_TRUE(X_Input::Wait_Until([] {
        State_Guard guard;
        for (const Channel_State& channel : View_State.channels)
            if (channel.muted) return false;
        return true;
    }));
    X_Input::Rest_Pointer();
    Resume();
}

}  // namespace
