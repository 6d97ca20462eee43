// The pitch-bend warning in the windows that configure pitch bends: the MIDI relay and the sound
// settings show the red line under a nonstandard MIDI_Pb_Resolution, and not under the standard
// one.
#include <memory>
#include <vector>

#include "dialogs/edit/sound_dialog.hpp"
#include "dialogs/tools/relay_dialog.hpp"
#include "foundation/main_loop_post.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "support/gui_session.hpp"

namespace {

// The texts of the labels named "red_text" in the widget's tree.
void Red_Labels(Gtk::Widget& widget, std::vector<std::string>& texts) {
    if (auto* label = dynamic_cast<Gtk::Label*>(&widget); label != nullptr && label->get_name() == "red_text")
        texts.push_back(label->get_text().raw());
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children()) Red_Labels(*child, texts);
}

bool Shows_Warning(Gtk::Widget& window) {
    std::vector<std::string> texts;
    Red_Labels(window, texts);
    for (const std::string& text : texts)
        if (text.starts_with("Warning: nonstandard pitch bend resolution:")) return true;
    return false;
}

class Pb_Warning_Windows : public Gui_Session {
protected:
    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device;

    void SetUp() override {
        Gui_Session::SetUp();
        device = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
        device->Add_Output_Port({"Synth A:Port 1"});
        device->Add_Input_Port("Keyboard:Port 1");
        Midi_IO::Install_Back_End(device);
    }
    void TearDown() override {
        Window_Registry::Close_All();
        Main_Loop_Post::Run_Posted();
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Gui_Session::TearDown();
    }
    // Whether the relay window and the sound settings each show the warning.
    std::pair<bool, bool> Warnings() {
        Relay_Dialog_Pkg::Initialize();
        Gui_Test::Pump();
        Sound_Dialog_Pkg::Show_Dialog();
        Gui_Test::Pump();
        EXPECT_NE(Relay_Dialog_Pkg::Instance(), nullptr);
        EXPECT_NE(Sound_Dialog_Pkg::Instance(), nullptr);
        if (Relay_Dialog_Pkg::Instance() == nullptr || Sound_Dialog_Pkg::Instance() == nullptr) return {};
        return {Shows_Warning(*Relay_Dialog_Pkg::Instance()), Shows_Warning(*Sound_Dialog_Pkg::Instance())};
    }
};

TEST_F(Pb_Warning_Windows, TheStandardResolutionShowsNoWarning) { EXPECT_EQ(Warnings(), std::make_pair(false, false)); }

class Nonstandard_Pb_Windows : public Pb_Warning_Windows {
protected:
    std::string Settings() override { return "MIDI_Pb_Resolution 4096.5\n"; }
};

TEST_F(Nonstandard_Pb_Windows, TheRelayAndTheSoundSettingsShowTheRedWarning) {
    EXPECT_EQ(Warnings(), std::make_pair(true, true));
}

}  // namespace
