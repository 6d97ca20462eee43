// The dialog "MIDI Device Configuration": the device lists and fields from the configuration, what
// OK stores (and the warning during a playback), what Cancel keeps, and a stored Custom reset that
// sends nothing when a file plays.
#include <gtest/gtest.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/entry.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/radiobutton.h>

#include "app_fixture.hpp"
#include "player/gui/app.hpp"
#include "player/gui/config_dialog.hpp"
#include "player/gui/main_dialog.hpp"
#include "player/seq_engine.hpp"
#include "screen_picture.hpp"

namespace {

using namespace Tembrix;
using namespace Player_Test;
using Player_Gui_Test::App_Fixture;

template <typename Widget>
Widget& Control(int id) {
    // The cast gives null both for a missing widget and for one of another type, so either ends in
    // the exception, which fails the test with the control's id instead of crashing it.
    Widget* widget = dynamic_cast<Widget*>(Config_Control_Widget(id));
    if (widget == nullptr) throw std::runtime_error("no control " + std::to_string(id));
    return *widget;
}

class Config : public App_Fixture {
protected:
    void SetUp() override {
        App_Fixture::SetUp();
        // Goes after the base set-up, so that this back end with its named devices is the one in
        // use. The tests that play a file install device_ over it.
        MidiDev_Install_Back_End(&devices_);
    }
    // Three outputs and two inputs, so the lists differ in length and in names, and a mix-up of
    // the two shows.
    Midi_Recording_Back_End devices_{{"Synth A", "Synth B", "Synth C"}, {"Keys In", "Pads In"}};
};

TEST_F(Config, ListsTheDevicesAndShowsTheConfiguration) {
    Device_Config config;
    // Device numbers count from 0: 2 is "Synth C" and, for the input, 1 is "Pads In".
    config.out_device = 2;
    config.in_device = 1;
    config.in_enable = 1;
    config.drum_remap = 0;
    config.reset_type = 3;
    config.lead_in_ms = 120;
    config.lead_out_ms = 4000;
    Config_Set(config);
    // Returns with the dialog still open; the test ends it itself with Config_End, 1 for OK and 0
    // for Cancel.
    Config_Run_Dialog(nullptr);
    ASSERT_NE(Config_Dialog(), nullptr);
    EXPECT_EQ(Config_Dialog()->get_title(), "MIDI Device Configuration");
    auto& out = Control<Gtk::ComboBoxText>(Config_Out_Device);
    auto& in = Control<Gtk::ComboBoxText>(Config_In_Device);
    EXPECT_EQ(out.get_active_text(), "Synth C");
    EXPECT_EQ(in.get_active_text(), "Pads In");
    out.set_active(0);
    EXPECT_EQ(out.get_active_text(), "Synth A");
    // Puts the stored choice back, since the comparison after OK covers the whole configuration.
    out.set_active(2);
    EXPECT_TRUE(Control<Gtk::CheckButton>(Config_In_Enable).get_active());
    EXPECT_FALSE(Control<Gtk::CheckButton>(Config_Drum_Remap).get_active());
    // The radio buttons have consecutive ids, so Config_Reset_First plus the reset type is the
    // button of that type.
    EXPECT_TRUE(Control<Gtk::RadioButton>(Config_Reset_First + 3).get_active());
    EXPECT_EQ(Control<Gtk::RadioButton>(Config_Reset_First + 3).get_label(), "GS");
    EXPECT_EQ(Control<Gtk::Entry>(Config_Lead_In).get_text(), "120");
    EXPECT_EQ(Control<Gtk::Entry>(Config_Lead_Out).get_text(), "4000");
    // The dialog as the server shows it.
    const Glib::RefPtr<Gdk::Pixbuf> picture = Player_Gui_Test::Screen_Picture(*Config_Dialog());
    ASSERT_TRUE(picture);
    // An unpainted window would show a single colour, so more than two means that the contents
    // were drawn.
    EXPECT_GT(Player_Gui_Test::Colour_Count(picture), 2);
    picture->save(Player_Gui_Test::Picture_Path("config_dialog"), "png");
    // OK with nothing changed stores the same configuration.
    Config_End(1);
    EXPECT_EQ(Config_Get(), config);
}

TEST_F(Config, OkStoresTheFieldsAndCancelKeepsTheConfiguration) {
    // The same changes, cancelled and then confirmed.
    const auto change_fields = [] {
        // Config_End closes the dialog, so each round opens a new one, filled from the
        // configuration as it then stands.
        Config_Run_Dialog(nullptr);
        Control<Gtk::ComboBoxText>(Config_Out_Device).set_active(1);
        Control<Gtk::CheckButton>(Config_Drum_Remap).set_active(true);
        Control<Gtk::RadioButton>(Config_Reset_First + 4).set_active(true);
        Control<Gtk::Entry>(Config_Lead_In).set_text("");
        // The spaces around the number are dropped: 900 is stored.
        Control<Gtk::Entry>(Config_Lead_Out).set_text(" 900 ");
    };
    const Device_Config before = Config_Get();
    change_fields();
    Config_End(0);
    EXPECT_EQ(Config_Get(), before);
    // Lets the main loop run after the cancelled dialog before the next one opens.
    App_Fixture::Pump_For(20);
    change_fields();
    Config_End(1);
    const Device_Config after = Config_Get();
    EXPECT_EQ(after.out_device, 1);
    EXPECT_EQ(after.drum_remap, 1);
    EXPECT_EQ(after.reset_type, 4);
    EXPECT_EQ(after.lead_in_ms, 0);  // an empty lead-in stores 0
    EXPECT_EQ(after.lead_out_ms, 900);
    // No field was changed for this value, so OK must carry it over from the old configuration.
    EXPECT_EQ(after.settle_ms, before.settle_ms);
    EXPECT_EQ(Config_Warnings_Shown(), 0);
    // Text that is no unsigned number gives 0.
    EXPECT_EQ(Config_Field_Number("12x"), 0);
    // C's strtoul would accept the minus sign and wrap the value round; here a sign makes the text
    // invalid.
    EXPECT_EQ(Config_Field_Number("-5"), 0);
    // 2 to the power of 32, the first number that no longer fits in 32 bits.
    EXPECT_EQ(Config_Field_Number("4294967296"), 0);
}

TEST_F(Config, AStoredCustomResetIsSelectedAndSendsNoReset) {
    // Stored before Start_App, which reads it: the check after the start finds type 5 in the
    // configuration.
    Store_Config([](Device_Config& config) { config.reset_type = 5; });
    MidiDev_Install_Back_End(&device_);
    Start_App();
    ASSERT_EQ(Config_Get().reset_type, 5);
    Main_Command(Main_Setup);
    ASSERT_NE(Config_Dialog(), nullptr);
    auto& custom = Control<Gtk::RadioButton>(Config_Reset_First + 5);
    EXPECT_EQ(custom.get_label(), "Custom (not yet)");
    EXPECT_TRUE(custom.get_active());
    // OK with nothing touched must write 5 back, so this type survives the way through the radio
    // buttons.
    Config_End(1);
    EXPECT_EQ(Config_Get().reset_type, 5);
    // A reset would appear as a further message beside the two of the note, so the exact list of
    // sent bytes below rules it out.
    Player_Load_And_Play(Short_File());
    // The file plays for a tenth of a second: a busy machine may not see it in Play at all.
    ASSERT_TRUE(Pump_Until([&] { return Sent_Bytes().size() >= 2 && Seq_Get_State() == Seq_Status::Stop; }));
    // The note and its release, nothing before or after.
    EXPECT_EQ(Sent_Bytes(), (std::vector<Bytes>{{0x90, 60, 100}, {0x80, 60, 0}}));
}

TEST_F(Config, OkDuringAPlaybackWarnsOnceAfterStoring) {
    Store_Config();
    MidiDev_Install_Back_End(&device_);
    Start_App();
    // The file has to be still playing when OK comes, hence the long one and the wait for Play.
    const std::string file = Long_File();
    Player_Load_And_Play(file);
    ASSERT_TRUE(Pump_Until([] { return Seq_Get_State() == Seq_Status::Play; }));
    Main_Command(Main_Setup);
    Control<Gtk::Entry>(Config_Lead_In).set_text("321");
    Config_End(1);
    // The new lead-in is already in the configuration while the warning is still open, so storing
    // does not wait for an answer to it.
    EXPECT_EQ(Config_Get().lead_in_ms, 321);
    EXPECT_EQ(Config_Warnings_Shown(), 1);
    auto* warning = dynamic_cast<Gtk::MessageDialog*>(Config_Warning());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->get_title(), "MIDI Device Configuration");
    EXPECT_EQ(warning->property_text().get_value(), Config_Warning_Text);
    // The warning belongs to the main window, as the configuration dialog is closed by the same
    // OK.
    EXPECT_EQ(warning->get_transient_for(), Main_Window());
}

}  // namespace
