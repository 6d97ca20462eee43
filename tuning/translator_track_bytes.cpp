/*
 * Builds a track in a buffer of fixed size: Put_Byte is the one place that appends and every other
 * appending function ends in it, so its room check covers them all. Messages take their time from
 * Now, which the caller sets first, and Last_Time follows it. Put_Channel_State compares what a
 * voice wants with what the channel was last sent and writes the difference, so the channel arrays
 * must change together with the bytes.
 */
#include "tuning/translator_track_bytes.hpp"

#include <array>

#include "tuning/midi_file_io.hpp"

namespace Translator {

namespace {

bool Is_Data_Byte(int32_t value) { return value >= 0 && value <= 127; }

}  // namespace

Track_Writer::Track_Writer(int32_t size) {
    // A negative size cast to size_t would ask for an enormous buffer.
    if (size < 0) throw CONSTRAINT_ERROR();
    Buffer.resize(static_cast<size_t>(size));
    for (auto& controllers : Voice_Controllers) controllers.fill(Controller_Never_Set);
    Voice_Program.fill(-1);
    Channel_Program.fill(-1);
}

std::span<const uint8_t> Written(const Track_Writer& writer) {
    return std::span<const uint8_t>(writer.Buffer.data(), static_cast<size_t>(writer.Buffer_Last));
}

void Put_Byte(Track_Writer& writer, uint8_t byte) {
    if (writer.Buffer_Last >= static_cast<int32_t>(writer.Buffer.size()))
        throw BUFFER_OVERFLOW(Raise_Point("translator", 510));
    writer.Buffer[static_cast<size_t>(writer.Buffer_Last++)] = byte;
}

void Put_Bytes(Track_Writer& writer, Text_View text) {
    for (const char c : text.Chars()) Put_Byte(writer, static_cast<uint8_t>(c));
}

void Put_Variable_Length(Track_Writer& writer, int64_t value) {
    if (value < 0 || value >= Midi::File_IO::Variable_Length_Limit) throw CONSTRAINT_ERROR();
    std::array<uint8_t, 4> bytes;
    const int count = Midi::File_IO::Encode_Variable_Length(static_cast<int32_t>(value), bytes);
    for (int i = 0; i < count; ++i) Put_Byte(writer, bytes[static_cast<size_t>(i)]);
}

void Put_Delta_Time(Track_Writer& writer) {
    // The difference is taken in 64 bits, so a time gone backwards reaches the range check as a
    // negative number. Last_Time moves once the bytes are in.
    Put_Variable_Length(writer, int64_t{writer.Now} - writer.Last_Time);
    writer.Last_Time = writer.Now;
}

void Put_Message(Track_Writer& writer, std::initializer_list<uint8_t> bytes) {
    Put_Delta_Time(writer);
    for (const uint8_t byte : bytes) Put_Byte(writer, byte);
}

void Put_Channel_State(Track_Writer& writer, int channel, int voice, int32_t bend) {
    if (channel < 0 || channel > 15 || voice < 0 || voice > 15) throw CONSTRAINT_ERROR();
    const auto ch = static_cast<size_t>(channel);
    const auto v = static_cast<size_t>(voice);
    const auto& controllers = writer.Voice_Controllers[v];
    for (const uint16_t value : controllers)
        if (value != Controller_Never_Set && value > 127) throw CONSTRAINT_ERROR();
    const int32_t program = writer.Voice_Program[v];
    const int32_t pressure = writer.Voice_Pressure[v];
    if ((program != -1 && !Is_Data_Byte(program)) || !Is_Data_Byte(pressure) || bend < 0 || bend > 16383)
        throw CONSTRAINT_ERROR();

    const auto status = [&](int kind) { return static_cast<uint8_t>(kind + channel); };
    if (!writer.Reset_Sent[ch]) {
        Put_Message(writer, {status(0xB0), 121, 0});
        writer.Reset_Sent[ch] = true;
    }
    for (size_t c = 0; c < controllers.size(); ++c) {
        if (controllers[c] == Controller_Never_Set) continue;
        Put_Message(writer, {status(0xB0), static_cast<uint8_t>(c), static_cast<uint8_t>(controllers[c])});
        // Controllers now stand on the channel, so the next voice must clear them first; a voice
        // that set none leaves the flag true and causes no second reset.
        writer.Reset_Sent[ch] = false;
    }
    if (program != writer.Channel_Program[ch] && program != -1)
        Put_Message(writer, {status(0xC0), static_cast<uint8_t>(program)});
    // Taking over -1 forgets what the channel plays: the next voice with a program sends it even
    // when it equals the last one sent.
    writer.Channel_Program[ch] = program;
    if (pressure != writer.Channel_Pressure[ch]) {
        Put_Message(writer, {status(0xD0), static_cast<uint8_t>(pressure)});
        writer.Channel_Pressure[ch] = pressure;
    }
    if (bend != writer.Channel_Bend[ch]) {
        // Low seven bits first: a bend of 8192 goes out as 0 and 64.
        Put_Message(writer, {status(0xE0), static_cast<uint8_t>(bend % 128), static_cast<uint8_t>(bend / 128)});
        writer.Channel_Bend[ch] = bend;
    }
}

}  // namespace Translator
