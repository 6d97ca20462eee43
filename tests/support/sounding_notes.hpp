// The notes that a virtual MIDI device has been sent, counted as a player's test reads them: the
// keys started since the last reading and how many notes sound now (a note on of velocity 0
// counts as a note off). The device's record is cleared at each reading.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "sound/midi_virtual_device.hpp"

class Sounding_Notes {
public:
    struct Sent {
        std::vector<int> started;
        int sounding = 0;
    };
    explicit Sounding_Notes(std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device) : device_(std::move(device)) {}

    Sent Take() {
        Sent result;
        for (const Midi_Virtual_Device::Sent_Message& m : device_->Sent()) {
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
        device_->Clear_Sent();
        for (const auto& [id, count] : sounding_) result.sounding += count;
        return result;
    }

private:
    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_;
    std::map<std::pair<int, int>, int> sounding_;
};
