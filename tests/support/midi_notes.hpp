// Counts the notes that a virtual MIDI device was sent (tests of the players): the keys started
// since the last look, in order, and how many notes sound now (a note on with velocity 0 or a
// note off ends one note of its channel and key).
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "sound/midi_virtual_device.hpp"

namespace Midi_Test {

struct Sent {
    std::vector<int> started;
    int sounding = 0;
};

class Note_Counter {
public:
    // The messages sent since the last call, counted; the device's record is cleared.
    Sent Take(Midi_Virtual_Device::Virtual_Device& device) {
        Sent result;
        for (const Midi_Virtual_Device::Sent_Message& m : device.Sent()) {
            if (m.bytes.size() != 3) continue;
            const int kind = m.bytes[0] & 0xF0;
            const std::pair<int, int> id{m.bytes[0] & 0x0F, m.bytes[1]};
            if (kind == 0x90 && m.bytes[2] > 0) {
                result.started.push_back(m.bytes[1]);
                ++sounding_[id];
            } else if ((kind == 0x80 || kind == 0x90) && sounding_[id] > 0) {
                --sounding_[id];
            }
        }
        device.Clear_Sent();
        for (const auto& [id, count] : sounding_) result.sounding += count;
        return result;
    }
    void Clear() { sounding_.clear(); }

private:
    std::map<std::pair<int, int>, int> sounding_;
};

}  // namespace Midi_Test
