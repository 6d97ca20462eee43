// Command lines fired by MIDI messages run through the interpreter: a pedal message on the
// virtual keyboard that matches rules 2 and 5 runs rule 5, then rule 2.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/main_loop_post.hpp"
#include "handlers/midi/relay_services.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/relay_actions.hpp"
#include "sound/relay_engine.hpp"
#include "sound/scale_sound.hpp"
#include "support/command_session.hpp"
#include "support/settings_fixture.hpp"

namespace {

namespace Relay = Relay_Dialog_Pkg::Callbacks;
namespace Actions = Relay_Dialog_Pkg::Callbacks::Actions;

class Relay_Commands_Test : public Command_Session {
protected:
    // The back end needs both ports before the sound and relay start-ups run: the input delivers
    // the messages that fire rules. The rule list setting points into the test's own directory, so
    // each test writes its own rules.
    void SetUp() override {
        Command_Session::SetUp();
        device_ = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
        device_->Add_Output_Port({"Synth A:Port 1"});
        device_->Add_Input_Port("Keyboard:Port 1");
        Midi_IO::Install_Back_End(device_);
        Scale_Sound::Start_Up();
        Scale_Sound::Set_Output_Device(0);
        Relay::Start_Up();
        Actions::Start_Up();
        Orvel_Ini::Set_String("MIDI_Command_List", (work.Path() / "rules.par").string());
    }
    void TearDown() override {
        // Start_Stop_Relay is a toggle, so it's called only while the relay runs; otherwise it
        // would start it. Posted work is then run before the relay state is set up afresh.
        if (Relay::Running()) Relay::Start_Stop_Relay();
        Main_Loop_Post::Run_Posted();
        Relay::Start_Up();
        Actions::Start_Up();
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Orvel_Ini::Set_String("MIDI_Command_List", "relay.par");
        Command_Session::TearDown();
    }
    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_;
};

TEST_F(Relay_Commands_Test, RulesFiredByOneMessageRunLastFirst) {
    settings_test::Write_File((work.Path() / "rules.par").string(),
                              "176 1 0 127 equaltemp 7\n176 64 64 127 equaltemp 2\n192 0 127 equaltemp 9\n"
                              "! rule 4 follows\n176 2 0 127 equaltemp 11\n176 64 0 127 equaltemp 5\n");
    {
        // The inner block frees the sound lock before Start_Stop_Relay is called.
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        Relay::Relay_State().In_Device = 0;
    }
    Relay::Start_Stop_Relay();
    ASSERT_TRUE(Relay::Running());
    // 0xB0 is 176, controller 64, value 127: it fits rule 2 (64 to 127) and rule 5 (0 to 127). The
    // line starting with "!" takes no number, otherwise the last rule would be 6.
    const std::vector<uint8_t> pedal{0xB0, 64, 127};
    device_->Inject(0, pedal);
    // Injecting only queues the rule numbers, in ascending order; the commands run in
    // Run_Timeouts.
    EXPECT_EQ(Actions::Pending(), (std::vector<std::size_t>{2, 5}));
    Main_Loop_Post::Run_Timeouts();
    // Each equaltemp replaces the scale, so a count of 2 shows that rule 2 ran after rule 5.
    EXPECT_EQ(Scale_Desktop::Current_Scale().Count(), 2);
    // A pedal release fires rule 5 alone.
    const std::vector<uint8_t> release{0xB0, 64, 0};
    device_->Inject(0, release);
    Main_Loop_Post::Run_Timeouts();
    EXPECT_EQ(Scale_Desktop::Current_Scale().Count(), 5);
    Relay::Start_Stop_Relay();
    // With the relay stopped, the count stays 5; had the pedal still fired its rules, it would be
    // 2 again.
    device_->Inject(0, pedal);
    Main_Loop_Post::Run_Timeouts();
    EXPECT_EQ(Scale_Desktop::Current_Scale().Count(), 5);
}

}  // namespace
