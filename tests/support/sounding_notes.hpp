// The notes that a virtual MIDI device has been sent, counted as a player's test reads them: the
// keys started since the last reading and how many notes sound now (a note on of velocity 0
// counts as a note off). Each reading goes on from the message after the last one read and
// leaves the device's record as it is: a player thread may send while a test reads, and a message
// sent between a reading and a clearing would be lost. The pitch of each note started, in cents
// above 1/1, is its key with its channel's pitch bend (two semitones each way) less the base
// frequency's offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"

class Sounding_Notes {
public:
    struct Sent {
        std::vector<int> started;
        std::vector<double> cents;  // of the notes started
        int sounding = 0;
    };
    explicit Sounding_Notes(std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device) : device_(std::move(device)) {}

    Sent Take() {
        Sent result;
        const std::vector<Midi_Virtual_Device::Sent_Message> sent = device_->Sent();
        if (sent.size() < read_) read_ = 0;  // the record was cleared meanwhile
        for (std::size_t k = read_; k < sent.size(); ++k) {
            const std::vector<uint8_t>& bytes = sent[k].bytes;
            if (bytes.size() != 3) continue;
            const int kind = bytes[0] & 0xF0;
            const std::pair<int, int> id{bytes[0] & 0x0F, bytes[1]};
            if (kind == 0xE0) {
                bends_[id.first] = bytes[1] | (bytes[2] << 7);
            } else if (kind == 0x90 && bytes[2] > 0) {
                result.started.push_back(bytes[1]);
                const auto found = bends_.find(id.first);
                const int bend = found == bends_.end() ? 8192 : found->second;
                result.cents.push_back((bytes[1] - 60) * 100.0 + (bend - 8192) * 100.0 / 4096.0 -
                                       Scale_Sound::Base_Offset() * 1200.0);
                ++sounding_[id];
            } else if ((kind == 0x80 || kind == 0x90) && sounding_[id] > 0) {
                --sounding_[id];
            }
        }
        read_ = sent.size();
        for (const auto& [id, count] : sounding_) result.sounding += count;
        return result;
    }

private:
    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_;
    std::map<std::pair<int, int>, int> sounding_;
    std::map<int, int> bends_;  // each channel's last pitch bend
    std::size_t read_ = 0;  // the messages of the record read so far
};
