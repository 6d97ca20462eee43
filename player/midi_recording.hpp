// The recording back end of the player's device layer: it keeps every open, close and message
// with the time of the player's clock source at which it came, for the tests (and the benchmark,
// which only counts). It has the output and input devices it is given, and can be told to fail
// an open or a send.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "player/midi_dev.hpp"

namespace Tembrix {

class Midi_Recording_Back_End : public Midi_Back_End {
public:
    enum class Kind { Open_Output, Open_Thru, Close_Thru, Close_Output, Short, Long };
    struct Entry {
        Kind kind;
        int64_t time_us;             // Clock_Source().Now_Us() when it came
        int32_t device;              // the device index of an open
        std::vector<uint8_t> bytes;  // the message: status and data bytes, or the long message
    };

    explicit Midi_Recording_Back_End(std::vector<std::string> outputs = {"Recorder:Out"},
                                     std::vector<std::string> inputs = {"Recorder:In"});

    bool Open_Output(int32_t index) override;
    bool Open_Thru(int32_t index) override;
    void Close_Thru() override;
    bool Close_Output() override;
    bool Send_Short(uint8_t status, uint8_t data1, uint8_t data2) override;
    bool Send_Long(const uint8_t* bytes, size_t length) override;
    int32_t Output_Count() override;
    int32_t Input_Count() override;
    std::optional<std::string> Output_Name(int32_t index) override;
    std::optional<std::string> Input_Name(int32_t index) override;

    // Keep (the default) or only count the messages.
    void Keep_Messages(bool keep);
    void Fail_Sends(bool fail);
    std::vector<Entry> Entries() const;
    // The messages alone (short and long), in order.
    std::vector<std::vector<uint8_t>> Messages() const;
    uint64_t Message_Count() const;
    bool Output_Is_Open() const;
    void Clear();

private:
    // False for a message while sends fail.
    bool Add(Kind kind, int32_t device, std::vector<uint8_t> bytes);

    const std::vector<std::string> outputs_;
    const std::vector<std::string> inputs_;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    uint64_t messages_ = 0;
    bool keep_ = true;
    bool fail_sends_ = false;
    bool open_ = false;
};

}  // namespace Tembrix
