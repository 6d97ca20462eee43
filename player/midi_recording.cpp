/*
 * Turns successful opens, closes and accepted messages into a list of timestamped entries that a
 * test reads back. They all pass through Add, which takes the mutex itself; the mutex is not
 * recursive, so a method must not hold it while calling Add. The readers return copies made under
 * the lock, so they may run while another thread sends.
 */
#include "player/midi_recording.hpp"

#include <utility>

#include "player/play_clock.hpp"

namespace Tembrix {

Midi_Recording_Back_End::Midi_Recording_Back_End(std::vector<std::string> outputs, std::vector<std::string> inputs)
    : outputs_(std::move(outputs)), inputs_(std::move(inputs)) {}

// Refusal is tested before counting, so a failed send leaves neither a count nor an entry. With
// keeping off a message is still counted, while opens and closes are entered regardless.
bool Midi_Recording_Back_End::Add(Kind kind, int32_t device, std::vector<uint8_t> bytes) {
    const int64_t now = Clock_Source().Now_Us();
    std::lock_guard<std::mutex> lock(mutex_);
    const bool message = kind == Kind::Short || kind == Kind::Long;
    if (message && fail_sends_) return false;
    if (message) ++messages_;
    if (keep_ || !message) entries_.push_back({kind, now, device, std::move(bytes)});
    return true;
}

bool Midi_Recording_Back_End::Open_Output(int32_t index) {
    // -1 asks for the first device, and the entry then holds 0, not -1. With an empty output list,
    // index 0 fails the next test.
    if (index < 0) index = 0;
    if (size_t(index) >= outputs_.size()) return false;
    Add(Kind::Open_Output, index, {});
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    return true;
}

bool Midi_Recording_Back_End::Open_Thru(int32_t index) {
    if (index < 0 || size_t(index) >= inputs_.size()) return false;
    Add(Kind::Open_Thru, index, {});
    return true;
}

void Midi_Recording_Back_End::Close_Thru() { Add(Kind::Close_Thru, -1, {}); }

bool Midi_Recording_Back_End::Close_Output() {
    Add(Kind::Close_Output, -1, {});
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = false;
    return true;
}

bool Midi_Recording_Back_End::Send_Short(uint8_t status, uint8_t data1, uint8_t data2) {
    const uint8_t kind = status & 0xF0;
    // Program change and channel pressure carry one data byte, so the unused second is dropped: C3
    // 05 00 is entered as C3 05.
    if (kind == 0xC0 || kind == 0xD0) return Add(Kind::Short, -1, {status, data1});
    return Add(Kind::Short, -1, {status, data1, data2});
}

bool Midi_Recording_Back_End::Send_Long(const uint8_t* bytes, size_t length) {
    return Add(Kind::Long, -1, std::vector<uint8_t>(bytes, bytes + length));
}

int32_t Midi_Recording_Back_End::Output_Count() { return int32_t(outputs_.size()); }
int32_t Midi_Recording_Back_End::Input_Count() { return int32_t(inputs_.size()); }

std::optional<std::string> Midi_Recording_Back_End::Output_Name(int32_t index) {
    if (index < 0 || size_t(index) >= outputs_.size()) return std::nullopt;
    return outputs_[size_t(index)];
}

std::optional<std::string> Midi_Recording_Back_End::Input_Name(int32_t index) {
    if (index < 0 || size_t(index) >= inputs_.size()) return std::nullopt;
    return inputs_[size_t(index)];
}

void Midi_Recording_Back_End::Keep_Messages(bool keep) {
    std::lock_guard<std::mutex> lock(mutex_);
    keep_ = keep;
}

void Midi_Recording_Back_End::Fail_Sends(bool fail) {
    std::lock_guard<std::mutex> lock(mutex_);
    fail_sends_ = fail;
}

std::vector<Midi_Recording_Back_End::Entry> Midi_Recording_Back_End::Entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
}

std::vector<std::vector<uint8_t>> Midi_Recording_Back_End::Messages() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::vector<uint8_t>> messages;
    for (const Entry& entry : entries_)
        if (entry.kind == Kind::Short || entry.kind == Kind::Long) messages.push_back(entry.bytes);
    return messages;
}

// Goes on rising while messages are not kept, so it can exceed the size of Messages.
uint64_t Midi_Recording_Back_End::Message_Count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
}

bool Midi_Recording_Back_End::Output_Is_Open() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return open_;
}

// Keeping, failing and the open flag stay as they were, so a test can clear while the output is
// open.
void Midi_Recording_Back_End::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
    messages_ = 0;
}

}  // namespace Tembrix
