/*
 * Checks the byte encoding that a Track_Writer collects in a bounded buffer: variable-length
 * numbers, raw texts and the channel state block. Tests set the voice's wanted state and the time
 * Now, call Put_Channel_State, and compare the appended bytes. The writer remembers what a channel
 * last received and when the last event went out, so the result of a call depends on the calls
 * before it. Refused values must leave the buffer empty, while a full buffer keeps the bytes that
 * still fitted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/error_matchers.hpp"
#include "tuning/translator_track_bytes.hpp"

using namespace Translator;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Bytes_Of(const Track_Writer& writer) {
    const auto written = Written(writer);
    return Bytes(written.begin(), written.end());
}

// The bytes one call appends.
template <class Action>
Bytes Appended(Track_Writer& writer, Action action) {
    // Buffer_Last counts the bytes stored so far, so its value before the action is the offset of
    // the first new byte.
    const int32_t before = writer.Buffer_Last;
    action();
    const Bytes all = Bytes_Of(writer);
    return Bytes(all.begin() + before, all.end());
}

}  // namespace

TEST(TrackBytes, VariableLengthQuantities) {
    // Seven bits go into a byte, highest group first, with the top bit set on all but the last:
    // 128 is 1 * 128 + 0, hence 81 00. The pairs sit on both sides of the values where the length
    // grows.
    const std::pair<int64_t, Bytes> cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x81, 0x00}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x81, 0x80, 0x00}},
        {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
        {0x200000, {0x81, 0x80, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& [value, bytes] : cases) {
        Track_Writer writer(8);
        Put_Variable_Length(writer, value);
        EXPECT_EQ(Bytes_Of(writer), bytes) << value;
    }
    Track_Writer writer(8);
    // 0x0FFFFFFF fills four groups of seven bits; one more would need a fifth byte. The refusal
    // comes before any byte is stored.
    EXPECT_THROW(Put_Variable_Length(writer, 0x10000000), CONSTRAINT_ERROR);
    EXPECT_THROW(Put_Variable_Length(writer, -1), CONSTRAINT_ERROR);
    EXPECT_EQ(writer.Buffer_Last, 0);
}

TEST(TrackBytes, TextsAsBytes) {
    Track_Writer writer(8);
    Put_Bytes(writer, "");
    EXPECT_EQ(writer.Buffer_Last, 0);
    Put_Bytes(writer, "MTrk");
    // Where char is signed this character is negative; it must still arrive as the single byte E9.
    Put_Bytes(writer, std::string(1, '\xE9'));
    EXPECT_EQ(Bytes_Of(writer), (Bytes{0x4D, 0x54, 0x72, 0x6B, 0xE9}));
}

TEST(TrackBytes, FullBufferKeepsWhatWasAppended) {
    Track_Writer writer(3);
    Put_Bytes(writer, "ab");
    // Bytes are stored one by one until the space ends: x takes the third place, y fails.
    EXPECT_ORVEL_ERROR(Put_Bytes(writer, "xyz"), BUFFER_OVERFLOW, "translator:510");
    EXPECT_EQ(Bytes_Of(writer), (Bytes{'a', 'b', 'x'}));

    // One free byte: the channel state block stores its first byte, the delta time, then fails.
    Track_Writer one(1);
    EXPECT_THROW(Put_Channel_State(one, 0, 0, 0), BUFFER_OVERFLOW);
    EXPECT_EQ(Bytes_Of(one), (Bytes{0x00}));
}

TEST(TrackBytes, FirstUseOfAChannel) {
    Track_Writer writer(64);
    writer.Voice_Controllers[4][7] = 100;
    writer.Voice_Program[4] = 5;
    writer.Now = 30;
    // The delta time 30 - 0 = 1E stands before the reset only; the events after it follow at the
    // same time, with 00. Bend 8192 is 64 * 128 + 0 and goes low seven bits first, as 00 40.
    const Bytes block = Appended(writer, [&] { Put_Channel_State(writer, 2, 4, 8192); });
    EXPECT_EQ(block, (Bytes{0x1E, 0xB2, 0x79, 0x00, 0x00, 0xB2, 0x07, 0x64, 0x00, 0xC2, 0x05, 0x00, 0xE2, 0x00, 0x40}));
    EXPECT_EQ(writer.Last_Time, 30);
    EXPECT_EQ(writer.Channel_Program[2], 5);
    EXPECT_EQ(writer.Channel_Bend[2], 8192);
}

TEST(TrackBytes, UnchangedChannelGetsNothing) {
    Track_Writer writer(64);
    writer.Voice_Program[0] = 3;
    Put_Channel_State(writer, 9, 0, 100);
    writer.Now = 50;
    // A call that sends nothing must not move Last_Time either: the next event below still carries
    // the whole 50 ticks, 32.
    EXPECT_EQ(Appended(writer, [&] { Put_Channel_State(writer, 9, 0, 100); }), Bytes{});
    // Pressure and bend changes go alone, after their delta time.
    writer.Voice_Pressure[0] = 64;
    EXPECT_EQ(Appended(writer, [&] { Put_Channel_State(writer, 9, 0, 8192); }),
              (Bytes{0x32, 0xD9, 0x40, 0x00, 0xE9, 0x00, 0x40}));
}

TEST(TrackBytes, ControllersBringTheResetBack) {
    Track_Writer writer(64);
    writer.Voice_Controllers[1][10] = 64;
    const Bytes expected{0x00, 0xB0, 0x79, 0x00, 0x00, 0xB0, 0x0A, 0x40};
    EXPECT_EQ(Appended(writer, [&] { Put_Channel_State(writer, 0, 1, 0); }), expected);
    // Nothing changed, yet the block comes again: a voice with controllers leaves Reset_Sent
    // false, so the next call starts with a reset.
    EXPECT_EQ(Appended(writer, [&] { Put_Channel_State(writer, 0, 1, 0); }), expected);
    EXPECT_FALSE(writer.Reset_Sent[0]);
}

TEST(TrackBytes, UnsetProgramClearsTheChannelsProgram) {
    Track_Writer writer(64);
    writer.Voice_Program[0] = 7;
    Put_Channel_State(writer, 3, 0, 0);
    EXPECT_EQ(writer.Channel_Program[3], 7);
    // A voice without a program sends none, and leaves the channel's program unknown ...
    EXPECT_EQ(Appended(writer, [&] { Put_Channel_State(writer, 3, 1, 0); }), Bytes{});
    EXPECT_EQ(writer.Channel_Program[3], -1);
    // ... so that the next voice with the same program sends it again.
    EXPECT_EQ(Appended(writer, [&] { Put_Channel_State(writer, 3, 0, 0); }), (Bytes{0x00, 0xC3, 0x07}));
}

TEST(TrackBytes, ValuesThatAreNoDataBytesAreRefused) {
    // Each would write a byte of 128 or more where a data byte belongs.
    const auto refused = [](auto set, int channel, int32_t bend) {
        Track_Writer writer(64);
        set(writer);
        EXPECT_THROW(Put_Channel_State(writer, channel, 0, bend), CONSTRAINT_ERROR);
        // The checks precede the first byte, so not even the delta time or the reset goes out, and
        // the channel's state stays as it was.
        EXPECT_EQ(writer.Buffer_Last, 0);
        EXPECT_FALSE(writer.Reset_Sent[0]);
    };
    refused([](Track_Writer& w) { w.Voice_Controllers[0][7] = 128; }, 0, 0);
    refused([](Track_Writer& w) { w.Voice_Controllers[0][7] = 255; }, 0, 0);
    refused([](Track_Writer& w) { w.Voice_Program[0] = 128; }, 0, 0);
    // -1 stands for no program, so -2 is the first negative value to be refused.
    refused([](Track_Writer& w) { w.Voice_Program[0] = -2; }, 0, 0);
    refused([](Track_Writer& w) { w.Voice_Pressure[0] = 200; }, 0, 0);
    refused([](Track_Writer& w) { w.Voice_Pressure[0] = -1; }, 0, 0);
    // 16384 is 128 * 128, so its upper half would no longer fit seven bits.
    refused([](Track_Writer&) {}, 0, 16384);
    refused([](Track_Writer&) {}, 0, -1);
    refused([](Track_Writer&) {}, 16, 0);
    refused([](Track_Writer&) {}, -1, 0);
    refused([](Track_Writer& w) { w.Last_Time = 10; }, 0, 0);  // a time before the last one
    Track_Writer writer(64);
    EXPECT_THROW(Put_Channel_State(writer, 0, 16, 0), CONSTRAINT_ERROR);
    writer.Voice_Controllers[0][7] = 127;
    writer.Voice_Program[0] = 127;
    writer.Voice_Pressure[0] = 127;
    // The highest accepted values, in the order reset, controller, program, pressure, bend; 16383
    // splits into 7F 7F.
    Put_Channel_State(writer, 15, 0, 16383);
    EXPECT_EQ(Bytes_Of(writer), (Bytes{0x00, 0xBF, 0x79, 0x00, 0x00, 0xBF, 0x07, 0x7F, 0x00, 0xCF, 0x7F, 0x00, 0xDF,
                                       0x7F, 0x00, 0xEF, 0x7F, 0x7F}));
}
