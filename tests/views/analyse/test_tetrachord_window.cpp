// The "Play Tetrachord" window as the user meets it: opened from its menu item and shown on the
// screen, its labels for the fourth of pitch memory 1, the lines that Add and the copy to scale 1
// run, the speed items insensitive while the mode is "Off", the cross over the stored picture,
// closing while playing, and the window driven by the pointer and the keyboard through the X
// server: a fourth typed into its entry, clicks and a drag in the triangle, the Per_mute button,
// and the play mode chosen by keys, its four tones heard.
#include <gdk/gdkkeysyms.h>
#include <gtkmm/menuitem.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "model/pitches.hpp"
#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "support/bound_keys.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"
#include "views/view_midi.hpp"
#include "views/analyse/tetrachord_dialog.hpp"

namespace {

namespace Tc = Tetrachord_Dialog_Pkg::Callbacks;
using Tetrachord_Dialog_Pkg::Tetrachord_Dialog_Record;

class Tetrachord_Window : public Gui_Session {
protected:
    void TearDown() override {
        Tetrachord_Dialog_Pkg::Destroy_Window();
        Gui_Session::TearDown();
    }
    Tetrachord_Dialog_Record& Open() {
        Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item("Analyse", "Tetrachord _player");
        if (item == nullptr) throw std::runtime_error("no menu item");
        item->activate();
        Tetrachord_Dialog_Record* window = Tetrachord_Dialog_Pkg::Instance();
        if (window == nullptr) throw std::runtime_error("the tetrachord window is not open");
        Gui_Test::Settle(*window);
        return *window;
    }
    static std::string Text(Gtk::Label* label) { return label->get_text().raw(); }
    // The popup menu's item that shows that label (as built), or nullptr.
    static bool Shows(Gtk::Widget& widget, const std::string& label) {
        if (auto* text = dynamic_cast<Gtk::Label*>(&widget)) return text->get_label().raw() == label;
        if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
            for (Gtk::Widget* child : container->get_children())
                if (Shows(*child, label)) return true;
        return false;
    }
    static Gtk::MenuItem* Menu_Item(Tetrachord_Dialog_Record& window, const std::string& label) {
        if (!window.Popup_Menu) return nullptr;
        for (Gtk::Widget* child : window.Popup_Menu->get_children())
            if (auto* item = dynamic_cast<Gtk::MenuItem*>(child); item != nullptr && Shows(*item, label)) return item;
        return nullptr;
    }
};

TEST_F(Tetrachord_Window, OpensFromTheMenuWithTheFourthOfFiveHundredCents) {
    Tetrachord_Dialog_Record& window = Open();
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("tetrachord.png"), 3));
    EXPECT_EQ(window.get_title().raw(), "Play Tetrachord");
    EXPECT_EQ(window.Fourth_Entry->get_text().raw(), "500.000");
    EXPECT_EQ(Text(window.Cents_Label), " 166.7 + 166.7 + 166.7  (0.0 166.7 333.3 500.0)  pyknon 333.3");
    EXPECT_EQ(Text(window.Parts_Label), " 10.0 + 10.0 + 10.0");
    EXPECT_EQ(Text(window.Genus_Label), "diatonic");
    EXPECT_EQ(Text(window.Quotients_Label), " CI/min: 1.000  CI/mid: 1.000  mid/min: 1.000");
    EXPECT_NE(Text(window.Resolution_Label).find(" cents/pixel"), std::string::npos);
    EXPECT_EQ(window.Play_Combo->get_active_row_number(), Tc::Off);
    EXPECT_EQ(window.Play_Combo->get_active_text().raw(), "Off");
    EXPECT_EQ(window.Add_Button, nullptr);
    EXPECT_EQ(window.Area->Cursor_Type(), Gdk::CROSSHAIR);
    // The plot fills the area; opening again only presents the window.
    EXPECT_EQ(Tc::Geometry().H, window.Area->get_allocated_height());
    EXPECT_EQ(Tc::Geometry().W, window.Area->get_allocated_width());
    Tetrachord_Dialog_Pkg::Show_Dialog();
    EXPECT_EQ(Tetrachord_Dialog_Pkg::Instance(), &window);
}

TEST_F(Tetrachord_Window, AFourthOfFourThirdsHasPartsAndThreeHalvesHasNone) {
    Scale_Desktop::Pitch_Memory(1) = Scale_Desktop::Pitch_Parameter(Text_View("4/3"));
    Tetrachord_Dialog_Record& window = Open();
    EXPECT_EQ(window.Fourth_Entry->get_text().raw(), "4/3");
    EXPECT_EQ(Text(window.Parts_Label), " 10.0 + 10.0 + 10.0");
    EXPECT_EQ(Text(window.Genus_Label), "diatonic");
    window.Fourth_Entry->set_text("3/2");
    window.Fourth_Entry->activate();
    EXPECT_EQ(Text(window.Parts_Label), "");
    EXPECT_EQ(Text(window.Genus_Label), "");
    // A text that does not read changes nothing.
    window.Fourth_Entry->set_text("x/y");
    window.Fourth_Entry->activate();
    EXPECT_NEAR(Tc::Model().Fourth_Size, std::log2(1.5), 1e-12);
}

TEST_F(Tetrachord_Window, AddOnAnEmptyScaleAppendsTheFourthAndTheTwoInnerTones) {
    Type("clear");
    Tetrachord_Dialog_Record& window = Open();
    window.Fourth_Entry->set_text("4/3");
    lines.clear();
    Tc::On_Menu_Item('a');
    const std::vector<std::string> expected{"append/interval 4/3", "insert/interval n-1 166.015",
                                            "insert/interval n-1 166.015"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Scale_Desktop::Current_Length(), 3);
}

TEST_F(Tetrachord_Window, CopyToScaleOneQueuesTheTetrachordAndRunsInputLine) {
    Tetrachord_Dialog_Record& window = Open();
    window.Fourth_Entry->set_text("4/3");
    lines.clear();
    queued.clear();
    Tc::On_Menu_Item('1');
    EXPECT_EQ(queued, std::vector<std::string>{"166.0150 332.0300 4/3"});
    EXPECT_EQ(lines, std::vector<std::string>{"input/line 1"});
    lines.clear();
    Tc::On_Menu_Item('d');
    EXPECT_EQ(lines, (std::vector<std::string>{"input/line 1", "show data 1"}));
}

TEST_F(Tetrachord_Window, TheSpeedItemsAreInsensitiveWhileOff) {
    Tetrachord_Dialog_Record& window = Open();
    Tc::Create_Menu();
    ASSERT_NE(Menu_Item(window, "Play _faster"), nullptr);
    EXPECT_FALSE(Menu_Item(window, "Play _faster")->get_sensitive());
    EXPECT_FALSE(Menu_Item(window, "Play _slower")->get_sensitive());
    EXPECT_TRUE(Menu_Item(window, "Per_mute")->get_sensitive());
    window.Popup_Menu->popdown();
}

TEST_F(Tetrachord_Window, CtrlWClearsTheScaleOnceAndTheClearItemShowsIt) {
    Type("equaltemp 12");
    Tetrachord_Dialog_Record& window = Open();
    Tc::Create_Menu();
    Gtk::MenuItem* clear = Menu_Item(window, "_Clear scale");
    ASSERT_NE(clear, nullptr);
    const GtkAccelKey bound = Gui_Test::Bound_Keys(*clear, Globals::Accel_Group());
    EXPECT_EQ(gdk_keyval_to_lower(bound.accel_key), static_cast<guint>(GDK_KEY_w));
    EXPECT_EQ(bound.accel_mods, GDK_CONTROL_MASK);
    EXPECT_TRUE(bound.accel_flags & GTK_ACCEL_VISIBLE);
    window.Popup_Menu->popdown();
    Gui_Test::Pump();
    // The keys pressed in the window: one "clear", from this window's item or the main menu's.
    ASSERT_EQ(Scale_Desktop::Current_Length(), 12);
    lines.clear();
    EXPECT_TRUE(Gui_Test::Press_Key(window, GDK_KEY_w, GDK_CONTROL_MASK));
    EXPECT_EQ(lines, std::vector<std::string>{"clear"});
    EXPECT_EQ(Scale_Desktop::Current_Length(), 0);
}

TEST_F(Tetrachord_Window, MovingTheCrossRedrawsOnlyTheCross) {
    Tetrachord_Dialog_Record& window = Open();
    const Tc::Plot_Geometry g = Tc::Geometry();
    // The default division: the cross at the triangle's centre.
    const auto [cx, cy] = Tc::Point_Of(g, 1.0 / 3.0, 1.0 / 3.0);
    Gdk::Rectangle bounds = window.Area->Overlay_Bounds();
    EXPECT_NEAR(bounds.get_x() + bounds.get_width() / 2.0, cx, 1.5);
    EXPECT_NEAR(bounds.get_y() + bounds.get_height() / 2.0, cy, 1.5);
    const int draws = Tc::Plot_Draws();
    Tc::Move_Cross_To(g.Plot_Left - 30, g.H - g.Plot_Margin - 100);
    Gui_Test::Pump();
    EXPECT_EQ(Tc::Plot_Draws(), draws);
    EXPECT_DOUBLE_EQ(Tc::Model().Middle_Fraction, 0.0);
    bounds = window.Area->Overlay_Bounds();
    EXPECT_LE(bounds.get_width(), 20);
    EXPECT_LE(bounds.get_height(), 20);
    const auto [x, y] = Tc::Point_Of(g, Tc::Model().Top_Fraction, 0.0);
    EXPECT_NEAR(bounds.get_x() + bounds.get_width() / 2.0, x, 1.5);
    EXPECT_NEAR(bounds.get_y() + bounds.get_height() / 2.0, y, 1.5);
    // A corner: the quotients go.
    Tc::Move_Cross_To(g.Plot_Left + g.Side / 2.0, 0);
    EXPECT_DOUBLE_EQ(Tc::Model().Top_Fraction, 1.0);
    EXPECT_EQ(Text(window.Quotients_Label), "");
}

TEST_F(Tetrachord_Window, TheMouseSpeedRules) {
    using namespace std::chrono_literals;
    Open();
    Tc::Speed_Press(1, false, false);
    EXPECT_EQ(Tc::Delay(), 200100us);
    Tc::Speed_Release();
    EXPECT_EQ(Tc::Delay(), 300ms);
    Tc::Speed_Press(1, true, true);
    EXPECT_EQ(Tc::Step(), 360ms);
    Tc::Speed_Press(3, false, false);
    Tc::Speed_Release();
    EXPECT_EQ(Tc::Delay(), 396ms);
}

TEST_F(Tetrachord_Window, ClosingWhilePlayingStopsTheSoundAndFreesTheChannel) {
    auto device = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
    device->Add_Output_Port({"Synth A:Port 1"});
    Midi_IO::Install_Back_End(device);
    Scale_Sound::Start_Up();
    Tetrachord_Dialog_Record& window = Open();
    window.Play_Combo->set_active(Tc::Ascending);
    ASSERT_TRUE(Tc::Playing());
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    Tc::Create_Menu();
    EXPECT_TRUE(Menu_Item(window, "Play _faster")->get_sensitive());
    Tc::On_Menu_Item('+');
    EXPECT_EQ(Tc::Step(), std::chrono::milliseconds(250));
    EXPECT_EQ(Tc::Player().Delay(), std::chrono::milliseconds(250));
    Tetrachord_Dialog_Pkg::Destroy_Window();
    EXPECT_FALSE(Tc::Playing());
    EXPECT_FALSE(Tc::Player().Playing());
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    for (int32_t c = 0; c < 16; ++c) EXPECT_NE(Scale_Sound::Channel(c).Note_Count, -1) << c;
    int ons = 0, offs = 0;
    for (const auto& m : device->Sent())
        if (m.bytes.size() == 3 && (m.bytes[0] & 0xF0) == 0x90 && m.bytes[2] > 0)
            ++ons;
        else if (m.bytes.size() == 3 && ((m.bytes[0] & 0xF0) == 0x80 || (m.bytes[0] & 0xF0) == 0x90))
            ++offs;
    EXPECT_GE(ons, 1);
    EXPECT_EQ(ons, offs);
    Scale_Sound::Finalize();
    Midi_IO::Install_Back_End(nullptr);
}

// The triangle's geometry worked out here from the drawing area's size, and the shares (top a,
// middle b) of a pixel of the area, as the window's plot lays them out.
struct Triangle {
    int W = 0, H = 0, Side = 0, Left = 0, Margin = 0;
    explicit Triangle(const Gtk::Widget& area) : W(area.get_allocated_width()), H(area.get_allocated_height()) {
        const double k = std::sqrt(3.0) / 2.0;
        Side = std::min(int(std::lround(H / k)), W);
        if (Side > 10) Side -= 10;
        Left = (W - Side) / 2;
        Margin = (H - int(std::lround(Side * k))) / 2;
    }
    X_Input::Point Pixel(double a, double b) const {
        return {int(std::lround(Left + (b + a / 2) * Side)), int(std::lround(H - Margin - a * std::sqrt(3.0) / 2 * Side))};
    }
    std::pair<double, double> Shares(X_Input::Point p) const {
        const double dx = p.x - Left, dy = (H - p.y) - Margin, r3 = std::sqrt(3.0) * Side;
        double a = std::clamp(2 * dy / r3, 0.0, 1.0), b = std::clamp(dx / Side - dy / r3, 0.0, 1.0);
        if (a + b > 1) b = 1 - a;
        return {a, b};
    }
};

// The three step sizes in cents at the start of the cents label.
std::vector<double> Steps_Shown(const std::string& text) {
    std::istringstream in(text);
    double c = 0, b = 0, a = 0;
    char plus = 0;
    in >> c >> plus >> b >> plus >> a;
    return {c, b, a};
}

TEST_F(Tetrachord_Window, TypedFourthClicksDragsAndPermuteChangeTheStepsShown) {
    Tetrachord_Dialog_Record& window = Open();
    ASSERT_TRUE(X_Input::Focus(window));
    // A fourth typed into the entry and Enter.
    X_Input::Click(*window.Fourth_Entry);
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    X_Input::Type_Text("4/3\n");
    ASSERT_TRUE(X_Input::Wait_Until([&] { return std::abs(Tc::Model().Fourth_Size - std::log2(4.0 / 3.0)) < 1e-12; }))
        << window.Fourth_Entry->get_text().raw();
    const double fourth = 1200 * std::log2(4.0 / 3.0);
    EXPECT_EQ(Text(window.Parts_Label), " 10.0 + 10.0 + 10.0");
    const auto expect_steps = [&](double a, double b, const std::string& where) {
        const std::vector<double> shown = Steps_Shown(Text(window.Cents_Label));
        EXPECT_NEAR(shown[0], (1 - a - b) * fourth, 0.051) << where << ": " << Text(window.Cents_Label);
        EXPECT_NEAR(shown[1], b * fourth, 0.051) << where << ": " << Text(window.Cents_Label);
        EXPECT_NEAR(shown[2], a * fourth, 0.051) << where << ": " << Text(window.Cents_Label);
    };
    // A click inside the triangle where the top step takes a half and the middle one 0.3.
    const Triangle t(*window.Area);
    const X_Input::Point p = t.Pixel(0.5, 0.3);
    X_Input::Click(*window.Area, p.x, p.y);
    const auto [a, b] = t.Shares(p);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return std::abs(Tc::Model().Top_Fraction - a) < 1e-9; }));
    expect_steps(a, b, "click");
    const double m = std::max({a, b, 1 - a - b});
    EXPECT_EQ(Text(window.Genus_Label), m >= 0.5 ? "chromatic" : "diatonic") << m;
    // Per_mute clicked: with c < b < a the top and the middle steps change places.
    X_Input::Click(*window.Permute_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return std::abs(Tc::Model().Top_Fraction - b) < 1e-9; }));
    expect_steps(b, a, "permute");
    // A drag that ends left of the triangle's left side puts the point on that side.
    const X_Input::Point from = t.Pixel(0.2, 0.4), to{std::max(t.Left - 40, 1), t.Pixel(0.6, 0.0).y};
    X_Input::Drag(X_Input::Screen_Point(*window.Area, from.x, from.y), X_Input::Screen_Point(*window.Area, to.x, to.y));
    const auto [a2, b2] = t.Shares(to);
    EXPECT_DOUBLE_EQ(b2, 0.0);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return std::abs(Tc::Model().Top_Fraction - a2) < 1e-9; }));
    EXPECT_DOUBLE_EQ(Tc::Model().Middle_Fraction, 0.0);
    expect_steps(a2, 0.0, "drag");
    // The Menu button clicked pops its menu up at the pointer; its "_Invert" item clicked gives
    // the top step the size of the lowest.
    X_Input::Click(*window.Menu_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return window.Popup_Menu && window.Popup_Menu->get_mapped(); }));
    Gtk::MenuItem* invert = Menu_Item(window, "_Invert");
    ASSERT_NE(invert, nullptr);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return invert->get_allocated_height() > 1; }));
    X_Input::Click(*invert);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return std::abs(Tc::Model().Top_Fraction - (1 - a2)) < 1e-9; }))
        << Tc::Model().Top_Fraction;
    expect_steps(1 - a2, 0.0, "invert");
    X_Input::Rest_Pointer();
}

TEST_F(Tetrachord_Window, AscendingChosenByKeysPlaysTheFourTonesUpwardAndOffStopsThem) {
    View_Test::Virtual_Midi midi;
    Tetrachord_Dialog_Record& window = Open();  // 500 cents in three equal steps
    ASSERT_TRUE(X_Input::Focus(window));
    // Alt+Y, the mnemonic of "Pla_y:", goes to the mode list; Home chooses its first mode.
    X_Input::Tap(GDK_KEY_y, {GDK_KEY_Alt_L});
    const auto in_combo = [&] {
        Gtk::Widget* focus = window.get_focus();
        return focus != nullptr && (focus == window.Play_Combo || focus->is_ancestor(*window.Play_Combo));
    };
    ASSERT_TRUE(X_Input::Wait_Until(in_combo)) << (window.get_focus() ? G_OBJECT_TYPE_NAME(window.get_focus()->gobj()) : "nothing");
    midi.Take();
    X_Input::Tap(GDK_KEY_Home);
    std::vector<double> cents;
    EXPECT_TRUE(X_Input::Wait_Until([&] {
        const std::vector<double> more = midi.Take().cents;
        cents.insert(cents.end(), more.begin(), more.end());
        return cents.size() >= 4;
    }, 4000)) << cents.size() << " tones";
    EXPECT_EQ(window.Play_Combo->get_active_text().raw(), "Ascending");
    const std::vector<double> wanted{0, 500.0 / 3, 1000.0 / 3, 500};
    for (std::size_t k = 0; k < std::min(cents.size(), wanted.size()); ++k) EXPECT_NEAR(cents[k], wanted[k], 0.1) << k;
    // End chooses "Off": the tone sounding stops.
    X_Input::Tap(GDK_KEY_End);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !Tc::Playing() && midi.Take().sounding == 0; }, 3000));
    EXPECT_EQ(window.Play_Combo->get_active_text().raw(), "Off");
}

}  // namespace
