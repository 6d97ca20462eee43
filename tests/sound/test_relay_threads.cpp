// The relay under threads: a keyboard thread injects 100,000 messages while the GUI thread
// rebuilds the key tables, changes the options and runs the pending rules. Run under
// ThreadSanitizer by tools/sanitize.sh --thread; here it checks that relaying survives it and
// that every note is released at the stop.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "sound/relay_fixture.hpp"

namespace {

using relay_test::Relay_Test;
namespace Relay = Relay_Dialog_Pkg::Callbacks;
namespace Actions = Relay_Dialog_Pkg::Callbacks::Actions;

constexpr int Messages = 100000;

TEST_F(Relay_Test, InjectedInputWhileTheGuiRebuildsAndChangesOptions) {
    settings_test::Write_File(home_.File("relay.par"), "176 64 64 127 pedal\n");
    std::atomic<int> runs{0};
    Actions::Set_Command_Runner([&](const std::string&) { ++runs; });
    Set([](Relay::Relay_State_Record& s) { s.Omni = true; });
    Start();
    std::atomic<bool> done{false};
    std::thread keyboard([&] {
        for (int i = 0; i < Messages; ++i) {
            const uint8_t key = static_cast<uint8_t>(48 + i % 37);
            const uint8_t channel = static_cast<uint8_t>(i % 3);
            switch (i % 5) {
                case 0:
                case 1: Play({static_cast<uint8_t>(0x90 + channel), key, 100}); break;
                case 2: Play({static_cast<uint8_t>(0x80 + channel), key, 0}); break;
                case 3: Play({static_cast<uint8_t>(0xB0 + channel), 64, static_cast<uint8_t>(i % 128)}); break;
                default: Play({static_cast<uint8_t>(0xE0 + channel), 0, static_cast<uint8_t>(i % 128)}); break;
            }
        }
        done = true;
    });
    int round = 0;
    while (!done) {
        ++round;
        Relay::Build_Key_Tables();
        Set([&](Relay::Relay_State_Record& s) {
            s.Mts_Tuning = round % 3 == 1;
            s.No_Swapping = round % 3 == 2;
            s.Velocity_Curve = round % 4;
            s.Poly_After_To_Bend = round % 2 == 0;
        });
        Relay::Update();
        Main_Loop_Post::Run_Timeouts();
        Main_Loop_Post::Run_Posted();
        if (round % 50 == 0) Relay::All_Notes_Off();
    }
    keyboard.join();
    Main_Loop_Post::Run_Timeouts();
    EXPECT_TRUE(Relay::Running());
    EXPECT_GT(runs.load(), 0);
    EXPECT_TRUE(shown_.empty());
    Relay::Start_Stop_Relay();
    EXPECT_FALSE(Relay::Running());
    EXPECT_EQ(device_->Open_Inputs(), 0);
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
}

}  // namespace
