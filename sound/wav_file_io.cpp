/*
 * Writes integer PCM samples to a WAV file, one output at a time. Create writes a 44-byte header
 * with both lengths 0, Write_Samples appends blocks and counts their bytes, and Close fills in the
 * lengths and commits the file. Without Close the target is not replaced.
 */
#include "sound/wav_file_io.hpp"

#include <cmath>
#include <vector>

#include "foundation/file_name_utilities.hpp"
#include "foundation/replacement_files.hpp"

namespace Wav_File_Io {

namespace {

// The file is written beside its target and replaces it only when closed whole: a failed write
// (a full disk) leaves the file of that name as it was.
struct Output {
    Replacement_Files::Replacement_File file;
    bool bits_32 = false;
    uint64_t size = 0;  // the bytes written
};

Output& State() {
    static Output output;
    return output;
}

// Appends the low Count bytes of V, lowest first: 44100 in 4 bytes is 44 AC 00 00.
void Put_Le(std::vector<uint8_t>& bytes, uint32_t v, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

void Put_Tag(std::vector<uint8_t>& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(tag[i]));
}

void Write_Bytes(const std::vector<uint8_t>& bytes) {
    Output& o = State();
    if (bytes.empty()) return;
    o.file.Write(bytes.data(), bytes.size());
    // Counted after the write, so a failed one does not enter the lengths.
    o.size += bytes.size();
}

}  // namespace

std::string Create(const std::string& name, int32_t sample_rate, int32_t channels, bool bits_32) {
    // Finishes and commits an output that is still open; if that throws, the new one is not begun.
    Close();
    const std::string file_name = File_Name_Utilities::Add_Default_Extension(name, "wav");
    Output& o = State();
    if (file_name.empty()) throw Persist_Exceptions::OPEN_ERROR(Raise_Point("wav_file_io", 1));
    o.file.Open(file_name);
    o.bits_32 = bits_32;
    o.size = 0;
    const uint32_t bits = bits_32 ? 32 : 16;
    // Bytes for one sample on every channel: 2 channels of 16 bits make 4, and 44100 Hz then makes
    // 176400 bytes per second.
    const uint32_t block = static_cast<uint32_t>(channels) * bits / 8;
    std::vector<uint8_t> header;
    Put_Tag(header, "RIFF");
    Put_Le(header, 0, 4);
    Put_Tag(header, "WAVE");
    Put_Tag(header, "fmt ");
    Put_Le(header, 16, 4);
    Put_Le(header, 1, 2);
    Put_Le(header, static_cast<uint32_t>(channels), 2);
    Put_Le(header, static_cast<uint32_t>(sample_rate), 4);
    Put_Le(header, static_cast<uint32_t>(sample_rate) * block, 4);
    Put_Le(header, block, 2);
    Put_Le(header, bits, 2);
    Put_Tag(header, "data");
    Put_Le(header, 0, 4);
    try {
        Write_Bytes(header);
    } catch (const Persist_Exceptions::DISK_ERROR&) {
        o.file.Discard();
        throw;
    }
    return file_name;
}

void Write_Samples(std::span<const double> samples, double factor) {
    Output& o = State();
    if (!o.file.Is_Open()) throw Persist_Exceptions::DISK_ERROR(Raise_Point("wav_file_io", 3));
    // The limits lie half a step outside the integer range because the value is rounded
    // afterwards: 32767.4 becomes 32767, while 32767.5 would become 32768 and is refused.
    const double low = o.bits_32 ? -2147483648.5 : -32768.5;
    const double high = o.bits_32 ? 2147483647.5 : 32767.5;
    const int width = o.bits_32 ? 4 : 2;
    std::vector<uint8_t> bytes;
    bytes.reserve(samples.size() * static_cast<size_t>(width));
    for (const double s : samples) {
        const double v = factor * s;
        // Written so that a NaN fails too.
        if (!(v > low && v < high)) throw VOLUME_TOO_HIGH(Raise_Point("wav_file_io", 4));
        const auto n = static_cast<int64_t>(std::round(v));
        Put_Le(bytes, static_cast<uint32_t>(static_cast<int32_t>(n)), width);
    }
    Write_Bytes(bytes);
}

void Close() {
    Output& o = State();
    if (!o.file.Is_Open()) return;
    try {
        std::vector<uint8_t> riff, data;
        // For 400 bytes of samples the size is 444, so the RIFF length is 436 and the data length
        // 400.
        Put_Le(riff, static_cast<uint32_t>(o.size - 8), 4);
        Put_Le(data, static_cast<uint32_t>(o.size - Header_Size), 4);
        o.file.Write_At(4, riff.data(), riff.size());
        o.file.Write_At(40, data.data(), data.size());
    } catch (const Persist_Exceptions::DISK_ERROR&) {
        o.file.Discard();
        throw;
    }
    o.file.Commit();
}

bool Is_Open() { return State().file.Is_Open(); }

}  // namespace Wav_File_Io
