// SysEx recognition and the playback state that the display shows: the mode messages, GS rhythm
// parts and display bitmaps; the table of sounding notes and the pitch bend.
#include <gtest/gtest.h>

#include "player/playback_state.hpp"
#include "player/sysex_recognition.hpp"
#include "player_fixture.hpp"

namespace {

using namespace Tembrix;
using namespace Player_Test;

class SysExRecognition : public Player_Fixture {
protected:
    // Hands over the complete message, with the leading 0xF0 and the closing 0xF7 counted in the
    // size.
    void Inspect(const Bytes& message) { SysEx_Inspect(message.data(), message.size()); }
};

TEST_F(SysExRecognition, SetsTheModeOfGmGsAndXgMessagesOfAnyDevice) {
    struct Case {
        Bytes message;
        int32_t mode;
    };
    const Case cases[] = {
        {{0xF0, 0x7E, 0x10, 0x09, 0x01, 0xF7}, Mode_GM},
        {{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}, Mode_GM},
        {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}, Mode_GS},
        // A wrong checksum does not matter.
        {{0xF0, 0x41, 0x11, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x00, 0xF7}, Mode_GS},
        {{0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}, Mode_XG},
        // One byte too many, or another message of the same maker: no mode.
        {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0x00, 0xF7}, Mode_None},
        {{0xF0, 0x7E, 0x10, 0x09, 0x02, 0xF7}, Mode_None},
        {{0xF0, 0xF7}, Mode_None},
    };
    for (const Case& c : cases) {
        // Each row starts from a reset display, so the mode set by the row before cannot pass for
        // this row's result. The hooks are cleared after the reset, so only calls made by the
        // inspection are counted.
        App_Reset_Display();
        hooks_.Clear();
        Inspect(c.message);
        EXPECT_EQ(View_State.mode, c.mode) << testing::PrintToString(c.message);
        EXPECT_EQ(hooks_.Calls("Mode ").size(), c.mode == Mode_None ? 0u : 1u);
    }
}

TEST_F(SysExRecognition, MakesTheChannelOfAGsRhythmPartADrumChannel) {
    struct Case {
        // The low four bits name the part, and they do not map straight to channels: 0 is channel
        // index 9, 1 to 9 are indexes 0 to 8, and 10 to 15 keep their number. So 0x1A gives 10 and
        // 0x11 gives 0.
        uint8_t part_byte;
        uint8_t map;
        int channel;
    };
    const Case cases[] = {{0x1A, 0x02, 10}, {0x10, 0x01, 9}, {0x11, 0x01, 0}, {0x19, 0x02, 8}, {0x1F, 0x01, 15}};
    for (const Case& c : cases) {
        // Drum flags stay set once a message has made them, so without this the channels of
        // earlier rows would still count as drums.
        Seq_Reset_Channels(Seq_State);
        App_Reset_Display();
        Inspect({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, c.part_byte, 0x15, c.map, 0x17, 0xF7});
        for (int channel = 0; channel < Channel_Count; ++channel) {
            // Drum_Channel is a drum channel after the reset as well, so two channels are
            // expected, or one for part byte 0x10, where both are the same.
            const bool drum = channel == c.channel || channel == Drum_Channel;
            EXPECT_EQ(Seq_State.channels[channel].drum, drum) << int(c.part_byte) << " channel " << channel;
            // The player and the display keep separate flags, and one message has to set both.
            EXPECT_EQ(View_State.channels[channel].drum, drum) << int(c.part_byte) << " channel " << channel;
        }
    }
    // Value 0 (the part back to normal) matches nothing and clears nothing.
    Inspect({0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x1A, 0x15, 0x00, 0x17, 0xF7});
    // Still set by the last row, 0x1F, because the loop resets before a row and not after it.
    EXPECT_TRUE(Seq_State.channels[15].drum);
    Seq_Reset_Channels(Seq_State);
}

TEST_F(SysExRecognition, ReadsTheRowsOfAGsDisplayBitmap) {
    struct Bitmap_Hooks : Recording_Hooks {
        std::vector<std::array<uint16_t, 16>> bitmaps;
        void Display_Draw_Bitmap(const std::array<uint16_t, 16>& rows) override { bitmaps.push_back(rows); }
    } hooks;
    Install_Hooks(&hooks);
    // Each data byte gives five dots in bits 4 to 0, and a row takes one byte from each of four
    // 16-byte blocks, the last giving only bit 4. With 0x10 everywhere, the dots fall on every
    // fifth column: 0x8000, 0x0400, 0x0020 and 0x0001 make 0x8421.
    for (const auto& [data, row] : {std::pair<uint8_t, uint16_t>{0x1F, 0xFFFF}, {0x10, 0x8421}, {0x00, 0x0000}}) {
        Bytes message{0xF0, 0x41, 0x10, 0x45, 0x12, 0x10, 0x01, 0x00};
        message.insert(message.end(), 64, data);
        // This byte stands in the checksum's place. A plain 0 does not fit the data, and the
        // bitmap is drawn all the same.
        message.push_back(0x00);
        message.push_back(0xF7);
        Inspect(message);
        ASSERT_FALSE(hooks.bitmaps.empty());
        for (uint16_t value : hooks.bitmaps.back()) EXPECT_EQ(value, row) << int(data);
    }
    // One dot: the second data block's first byte, bit 4, is column 6 of row 0.
    Bytes message{0xF0, 0x41, 0x10, 0x45, 0x12, 0x10, 0x01, 0x00};
    message.insert(message.end(), 64, 0);
    message[8 + 16] = 0x10;
    message.push_back(0x00);
    message.push_back(0xF7);
    // The function gets no size, so its caller must already know that all 64 data bytes follow the
    // 8 header bytes.
    EXPECT_EQ(SysEx_Bitmap_Rows(message.data())[0], 0x0400);
    // Without the closing 0xF7 the message is 73 bytes instead of 74, and nothing may be drawn.
    message.pop_back();
    hooks.bitmaps.clear();
    Inspect(message);
    EXPECT_TRUE(hooks.bitmaps.empty());
    // The local hooks end with this test, so the fixture's own are put back before the pointer to
    // them goes stale.
    Install_Hooks(&hooks_);
}

class PlaybackState : public Player_Fixture {};

TEST_F(PlaybackState, ANoteStruckTwiceStaysLitUntilItsSecondNoteOff) {
    State_Note_Event(0, 60, 100);
    State_Note_Event(0, 60, 90);
    State_Note_Event(0, 60, 0);
    EXPECT_EQ(View_State.note_count, 1);
    // The first note-off takes away the older entry, velocity 100, and leaves the newer one.
    EXPECT_EQ(View_State.notes[0].velocity, 90);
    State_Note_Event(0, 60, 0);
    EXPECT_EQ(View_State.note_count, 0);
    EXPECT_EQ(View_State.max_poly, 2);
    std::vector<std::string> drawn;
    for (const auto& call : hooks_.Calls("Note ")) drawn.push_back(call.text);
    // Four events make three drawings: the first note-off draws nothing, because the key still has
    // an entry.
    EXPECT_EQ(drawn, (std::vector<std::string>{"Note 0 60 100", "Note 0 60 90", "Note 0 60 0"}));
    // A note-off of a note that does not sound changes nothing and erases the key.
    State_Note_Event(3, 61, 0);
    EXPECT_EQ(View_State.note_count, 0);
}

TEST_F(PlaybackState, TracksAtMost256NotesAndStillDrawsTheRest) {
    // Sixteen keys on each of 16 channels give 256 different notes, which fill the table exactly
    // without the message.
    for (int i = 0; i < 256; ++i) State_Note_Event(i % 16, uint8_t(i / 16), 64);
    EXPECT_FALSE(hooks_.Logged("Polyphony tracking exceeded maximum"));
    State_Note_Event(0, 100, 64);
    EXPECT_TRUE(hooks_.Logged("Polyphony tracking exceeded maximum"));
    EXPECT_EQ(View_State.note_count, 256);
    EXPECT_EQ(View_State.max_poly, 256);
    EXPECT_EQ(hooks_.Calls("Note ").back().text, "Note 0 100 64");
    EXPECT_EQ(hooks_.Calls("Max_Poly ").back().text, "Max_Poly 256");
    // The first note's off removes the first entry; the rest move down in order.
    State_Note_Event(0, 0, 0);
    EXPECT_EQ(View_State.note_count, 255);
    // Entry 0 was channel 0, key 0; the note struck second, on channel 1, has moved into its
    // place.
    EXPECT_EQ(View_State.notes[0].channel, 1);
    State_Reset_Notes();
    EXPECT_EQ(View_State.note_count, 0);
    EXPECT_EQ(View_State.max_poly, 0);
}

TEST_F(PlaybackState, StoresThePitchBendFromTheCentre) {
    // The two 7-bit halves make a 14-bit number from which the centre, 8192, is taken: 0x40 in the
    // high half is 8192 and gives 0, and 0x7F twice is 16383 and gives 8191.
    for (const auto& [low, high, bend] : {std::tuple<uint8_t, uint8_t, int>{0x00, 0x40, 0}, {0x7F, 0x7F, 8191}, {0x00, 0x00, -8192}}) {
        State_Set_Pitch_Bend(4, low, high);
        EXPECT_EQ(View_State.channels[4].bend, bend);
    }
}

TEST_F(PlaybackState, TheResetClearsTheChannelsButKeepsTheNotesAndTheTime) {
    Play_State state;
    state.channels[3].controller[7] = 90;
    state.channels[3].program = 5;
    state.channels[3].muted = true;
    // Set against its default, so that the reset has to turn the flag back on and not merely leave
    // it alone.
    state.channels[9].drum = false;
    state.tempo_bpm = 140;
    state.bar = 7;
    state.beats_per_bar = 3;
    state.note_count = 2;
    state.time_seconds = 12;
    Seq_Reset_Channels(state);
    EXPECT_EQ(state.channels[3].controller[7], Not_Set);
    EXPECT_EQ(state.channels[3].program, Not_Set);
    EXPECT_FALSE(state.channels[3].muted);
    EXPECT_TRUE(state.channels[9].drum);
    EXPECT_FALSE(state.channels[8].drum);
    EXPECT_EQ(state.tempo_bpm, 0);
    EXPECT_EQ(state.bar, 1);
    EXPECT_EQ(state.beats_per_bar, 4);
    // Sounding notes outlive a channel reset; State_Reset_Notes is what empties their table.
    EXPECT_EQ(state.note_count, 2);
    EXPECT_EQ(state.time_seconds, 12);
}

}  // namespace
