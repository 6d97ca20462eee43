// Small MIDI files for the tests of the readers of MIDI files: made by python3-mido from a few
// lines of Python, or composed byte by byte where a test needs bytes that mido does not write
// (running status, foreign chunks, files cut short).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "outside_readers.hpp"

namespace Midi_Fixtures {

inline std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char c : bytes) {
        if (!text.empty()) text += ' ';
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

inline std::string Bytes(std::initializer_list<int> values) {
    std::string b;
    for (const int v : values) b += static_cast<char>(v);
    return b;
}

inline std::string Big_32(uint32_t v) {
    return Bytes({static_cast<int>(v >> 24), static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255),
                  static_cast<int>(v & 255)});
}

inline uint32_t Read_Big_32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b.at(at + i));
    return v;
}

// A chunk: its tag, its 32-bit length and its body.
inline std::string Chunk(std::string_view tag, const std::string& body) {
    return std::string(tag) + Big_32(static_cast<uint32_t>(body.size())) + body;
}

// A whole file: the header (format, the number of "MTrk" chunks among Chunks, the division),
// then the chunks as given.
inline std::string File(int format, int division, const std::vector<std::string>& chunks) {
    int tracks = 0;
    for (const std::string& c : chunks) tracks += c.compare(0, 4, "MTrk") == 0;
    std::string file = "MThd" + Big_32(6) + Bytes({0, format, tracks >> 8, tracks & 255, division >> 8, division & 255});
    for (const std::string& c : chunks) file += c;
    return file;
}

// The chunks after the header, each with its tag and length.
inline std::vector<std::string> Chunks(const std::string& file) {
    std::vector<std::string> chunks;
    for (size_t at = 14; at + 8 <= file.size();) {
        const size_t end = at + 8 + Read_Big_32(file, at + 4);
        chunks.push_back(file.substr(at, end - at));
        at = end;
    }
    return chunks;
}

// Writes Path with python3-mido: Body builds the MidiFile "f" (mido imported, MidiTrack and
// Message and MetaMessage at hand); the file is saved afterwards.
inline void Make_With_Mido(const std::string& path, const std::string& body) {
    const std::string script = "import sys, mido\nfrom mido import MidiFile, MidiTrack, Message, MetaMessage\n" + body +
                               "\nf.save(sys.argv[1])\n";
    const Console_Process::Result r = Run_Outside("/usr/bin/python3", {"-c", script, path});
    ASSERT_EQ(r.status, 0) << r.errors;
}

}  // namespace Midi_Fixtures
