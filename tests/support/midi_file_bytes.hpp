// Small Standard MIDI Files for the player's tests, composed byte by byte: a header and tracks of
// (delta time, event bytes) pairs; the end of track is added.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace midi_bytes {

using Track = std::vector<std::pair<uint32_t, std::vector<uint8_t>>>;

// Cuts v into groups of seven bits, lowest first, then writes them highest first with the top bit
// set on all but the last: 480 gives groups 0x60 and 3, written as 0x83 0x60. Zero still gives one
// byte. Values must fit in 28 bits, as four groups are the most taken.
inline void Put_Variable(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t groups[4];
    int n = 0;
    do {
        groups[n++] = static_cast<uint8_t>(v & 0x7F);
        v >>= 7;
    } while (v != 0 && n < 4);
    while (n > 1) out.push_back(static_cast<uint8_t>(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

// Highest byte first, the order MIDI files use for chunk lengths.
inline void Put_32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

inline std::vector<uint8_t> File_Bytes(uint16_t division, const std::vector<Track>& tracks) {
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    out.push_back(static_cast<uint8_t>(tracks.size() >> 8));
    out.push_back(static_cast<uint8_t>(tracks.size()));
    out.push_back(static_cast<uint8_t>(division >> 8));
    out.push_back(static_cast<uint8_t>(division));
    for (const Track& track : tracks) {
        // Collected apart from out because the chunk's length stands before its data.
        std::vector<uint8_t> body;
        for (const auto& [delta, bytes] : track) {
            Put_Variable(body, delta);
            body.insert(body.end(), bytes.begin(), bytes.end());
        }
        // Added before the size is taken, since the length counts this event too; callers leave it
        // out of their tracks.
        body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        Put_32(out, static_cast<uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

inline void Write_File(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Event bytes without a delta time, to be paired with one in a Track; 500000 gives 07 A1 20 after
// the three fixed bytes.
inline std::vector<uint8_t> Tempo(uint32_t microseconds) {
    return {0xFF, 0x51, 0x03, static_cast<uint8_t>(microseconds >> 16), static_cast<uint8_t>(microseconds >> 8),
            static_cast<uint8_t>(microseconds)};
}

}  // namespace midi_bytes
