// The ALSA sequencer back end of the player's device layer. Opening an output makes a client
// "Tembrix" with one port that is subscribed to the chosen destination; the thru input is a
// direct subscription of the chosen source port to that destination, so what arrives there is
// played without passing through the program. The devices are the sequencer's ports that can be
// written to (outputs) or read from (inputs), in client and port order, without the system's
// ports and the player's own, named "client:port". Without a sequencer (no /dev/snd) there are
// no devices and every open fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/midi_dev.hpp"

typedef struct _snd_seq snd_seq_t;

namespace Tembrix {

class Midi_Alsa_Back_End : public Midi_Back_End {
public:
    ~Midi_Alsa_Back_End() override;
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

    struct Port {
        int client = 0;
        int port = 0;
        std::string name;
    };
    // The sequencer's ports that can be subscribed to for writing (Outputs) or reading; empty
    // without a sequencer.
    static std::vector<Port> List_Ports(bool outputs);

private:
    snd_seq_t* seq_ = nullptr;
    int port_ = -1;
    Port destination_;
    std::optional<Port> thru_source_;
};

}  // namespace Tembrix
