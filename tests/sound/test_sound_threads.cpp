// The sound layer under threads: a player thread and the MIDI input thread (the relay's notes)
// sound notes while the GUI thread changes controllers, bends and users of the shared output.
// Run under ThreadSanitizer by tools/sanitize.sh thread; here it checks that every note-on
// follows its own bend and that every note is released.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include "sound/sound_fixture.hpp"

namespace {

namespace Boxes = Message_Box_Hooks;

class Sound_Threads_Test : public sound_test::Sound_Test {};

constexpr int Rounds = 300;

TEST_F(Sound_Threads_Test, NotesFromThreeThreadsKeepTheirBendsAndAreAllReleased) {
    Scale_Sound::Open_Output();
    ASSERT_EQ(Scale_Sound::Output_Users(), 1);
    device_->Clear_Sent();

    // The relay's input callback: each key on the next free channel, released by its note-off.
    std::array<std::atomic<int32_t>, 128> relay_channel{};
    Midi_IO::Input_Handle input = Midi_IO::Open_Input(0, [&](uint32_t message, uint32_t) {
        const int status = message & 0xFF;
        const int key = (message >> 8) & 0x7F;
        if (status == 0x90) {
            relay_channel[key] = Scale_Sound::Relay_Note_On_Next((key - 60) / 12.0, 100, false).channel;
        } else if (status == 0x80) {
            Scale_Sound::Note_Off_Channel(relay_channel[key]);
        }
    });
    Midi_IO::Start_Input(input);

    std::atomic<int> failures{0};
    // The player: keys 40 .. 49, each 50 cents up, so on keys 41 .. 50 with bend 6144.
    std::thread player([&] {
        for (int k = 0; k < Rounds; ++k) {
            try {
                int32_t c;
                {
                    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
                    c = Scale_Sound::Next_Free_Channel(true);
                    Scale_Sound::Play_Pitch(c, (40 + k % 10 - 60) / 12.0 + 1.0 / 24.0);
                }
                std::this_thread::yield();
                Scale_Sound::Note_Off_Channel(c);
            } catch (const Orvel_Error&) {
                ++failures;
            }
        }
    });
    // The MIDI input thread: keys 70 .. 79, exact, so with bend 8192.
    std::thread keyboard([&] {
        for (int k = 0; k < Rounds; ++k) {
            const uint8_t key = static_cast<uint8_t>(70 + k % 10);
            const uint8_t on[] = {0x90, key, 0x64};
            const uint8_t off[] = {0x80, key, 0x00};
            device_->Inject(0, on);
            std::this_thread::yield();
            device_->Inject(0, off);
        }
    });
    // The GUI thread meanwhile.
    for (int k = 0; k < Rounds / 10; ++k) {
        Scale_Sound::Set_Controller(7, 60 + k % 2);
        Scale_Sound::Set_External_Bend(0);
        Scale_Sound::Open_Output();  // a second window: the warning, without the lock
        Scale_Sound::Close_Output();
        (void)Scale_Sound::Channel_Note_Count(k % 16);
    }
    player.join();
    keyboard.join();
    Midi_IO::Stop_Input(input);
    Midi_IO::Close_Input(input);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(shown_.size(), static_cast<std::size_t>(Rounds / 10));

    std::array<int, 16> last_bend;
    last_bend.fill(-1);
    std::map<std::pair<int, int>, int> sounding;  // (channel, key): note-ons less note-offs
    int note_ons = 0;
    for (const Midi_Virtual_Device::Sent_Message& m : device_->Sent()) {
        const int kind = m.bytes[0] & 0xF0;
        const int c = m.bytes[0] & 0x0F;
        if (kind == 0xE0) last_bend[c] = m.bytes[1] + 128 * m.bytes[2];
        if (kind == 0x90) {
            ++note_ons;
            ++sounding[{c, m.bytes[1]}];
            EXPECT_EQ(last_bend[c], m.bytes[1] < 60 ? 6144 : 8192) << "key " << int(m.bytes[1]) << " channel " << c;
        }
        if (kind == 0x80) --sounding[{c, m.bytes[1]}];
    }
    EXPECT_EQ(note_ons, 2 * Rounds);
    for (const auto& [note, count] : sounding) EXPECT_EQ(count, 0) << note.first << " " << note.second;
    for (int32_t c = 0; c < 16; ++c) EXPECT_EQ(Scale_Sound::Channel_Note_Count(c), 0) << c;
}

}  // namespace
