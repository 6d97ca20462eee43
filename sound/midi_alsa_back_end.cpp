#include "sound/midi_alsa_back_end.hpp"

#include <RtMidi.h>
#include <unistd.h>

#include <cctype>
#include <mutex>

namespace Midi_Alsa_Back_End {

namespace {

constexpr const char* Sequencer_Device = "/dev/snd/seq";
constexpr std::string_view Through_Client = "Midi Through";

[[noreturn]] void Fail(int point) { throw Midi_IO::NO_SUCCESS(Raise_Point("midi_alsa_back_end", point)); }

// RtMidi reports the failures of a call to an error routine (or prints them and goes on); the
// trap notes them so that the call can be failed after it returns.
struct Error_Trap {
    bool failed = false;

    static void Note(RtMidiError::Type type, const std::string&, void* trap) {
        if (type != RtMidiError::DEBUG_WARNING) static_cast<Error_Trap*>(trap)->failed = true;
    }
    void Attach(RtMidi& api) { api.setErrorCallback(&Error_Trap::Note, this); }
    void Check(int point) {
        if (!failed) return;
        failed = false;
        Fail(point);
    }
};

// A device as listed and the position of its port in RtMidi's own list.
struct Listed_Port {
    unsigned int rtmidi_index;
    Midi_IO::Port port;
};

std::vector<Listed_Port> List(RtMidi& api, Error_Trap& trap) {
    std::vector<Listed_Port> ports;
    const unsigned int count = api.getPortCount();
    for (unsigned int k = 0; k < count; ++k) {
        const std::string raw = api.getPortName(k);
        if (trap.failed) {  // a port that went away while it was listed
            trap.failed = false;
            continue;
        }
        std::optional<std::string> name = Device_Name(raw);
        if (!name) continue;
        const bool through = Is_Through_Port(*name);
        ports.push_back({k, {std::move(*name), through}});
    }
    return ports;
}

unsigned int Rtmidi_Index(RtMidi& api, Error_Trap& trap, std::size_t index) {
    const std::vector<Listed_Port> ports = List(api, trap);
    if (index >= ports.size()) Fail(61);
    return ports[index].rtmidi_index;
}

// Makes an RtMidi object of the ALSA sequencer, or fails with NO_SUCCESS.
template <typename Api>
std::unique_ptr<Api> Make_Client() {
    try {
        auto api = std::make_unique<Api>(RtMidi::LINUX_ALSA, std::string(Client_Name));
        if (api->getCurrentApi() != RtMidi::LINUX_ALSA) Fail(71);
        return api;
    } catch (const RtMidiError&) {
        Fail(74);
    }
}

class Alsa_Output final : public Midi_IO::Output_Port {
public:
    explicit Alsa_Output(std::size_t index) : out_(Make_Client<RtMidiOut>()) {
        trap_.Attach(*out_);
        out_->openPort(Rtmidi_Index(*out_, trap_, index), "Orvel output");
        trap_.Check(85);
    }

    void Send_Short(uint32_t message) override {
        const Midi_IO::Short_Bytes bytes = Midi_IO::Unpack(message);
        out_->sendMessage(bytes.bytes, bytes.length);
        trap_.Check(91);
    }
    void Send_Long(std::span<const uint8_t> bytes) override {
        out_->sendMessage(bytes.data(), bytes.size());
        trap_.Check(95);
    }
    void Close() override {
        if (!out_) return;
        out_->closePort();
        out_.reset();
    }

private:
    Error_Trap trap_;
    std::unique_ptr<RtMidiOut> out_;
};

class Alsa_Input final : public Midi_IO::Input_Port {
public:
    Alsa_Input(std::size_t index, Midi_IO::Input_Sink& sink) : sink_(sink), in_(Make_Client<RtMidiIn>()) {
        trap_.Attach(*in_);
        in_->ignoreTypes(true, false, false);
        in_->setCallback(&Alsa_Input::On_Message, this);
        in_->openPort(Rtmidi_Index(*in_, trap_, index), "Orvel input");
        trap_.Check(114);
    }
    ~Alsa_Input() override { Close(); }

    // Delivery runs from the open on; Midi_IO passes it on between its start and stop.
    void Start() override {}
    Stop_Answer Stop() override { return Stop_Answer::Stopped; }
    void Reset() override {}
    // Destroying the RtMidi object ends its input thread, so the sink is called no more.
    void Close() override { in_.reset(); }

private:
    static void On_Message(double, std::vector<unsigned char>* message, void* input) {
        if (message == nullptr || message->empty() || message->size() > 3) return;
        static_cast<Alsa_Input*>(input)->sink_.Deliver(std::span<const uint8_t>(message->data(), message->size()));
    }

    Midi_IO::Input_Sink& sink_;
    Error_Trap trap_;
    std::unique_ptr<RtMidiIn> in_;
};

class Alsa_Back_End final : public Midi_IO::Back_End {
public:
    Alsa_Back_End() : lister_out_(Make_Client<RtMidiOut>()), lister_in_(Make_Client<RtMidiIn>()) {
        out_trap_.Attach(*lister_out_);
        in_trap_.Attach(*lister_in_);
    }

    std::vector<Midi_IO::Port> Output_Ports() override {
        std::lock_guard guard(mutex_);
        return Ports(List(*lister_out_, out_trap_));
    }
    std::vector<Midi_IO::Port> Input_Ports() override {
        std::lock_guard guard(mutex_);
        return Ports(List(*lister_in_, in_trap_));
    }
    std::unique_ptr<Midi_IO::Output_Port> Open_Output(std::size_t index) override {
        return std::make_unique<Alsa_Output>(index);
    }
    std::unique_ptr<Midi_IO::Input_Port> Open_Input(std::size_t index, Midi_IO::Input_Sink& sink) override {
        return std::make_unique<Alsa_Input>(index, sink);
    }

private:
    static std::vector<Midi_IO::Port> Ports(std::vector<Listed_Port> listed) {
        std::vector<Midi_IO::Port> ports;
        for (Listed_Port& entry : listed) ports.push_back(std::move(entry.port));
        return ports;
    }

    std::mutex mutex_;  // guards the two listing clients
    Error_Trap out_trap_;
    Error_Trap in_trap_;
    std::unique_ptr<RtMidiOut> lister_out_;
    std::unique_ptr<RtMidiIn> lister_in_;
};

}  // namespace

std::shared_ptr<Midi_IO::Back_End> Open() {
    // Without the sequencer device RtMidi would only print its failure before it raises it.
    if (access(Sequencer_Device, R_OK | W_OK) != 0) return nullptr;
    try {
        return std::make_shared<Alsa_Back_End>();
    } catch (const Midi_IO::NO_SUCCESS&) {
        return nullptr;
    }
}

std::optional<std::string> Device_Name(std::string_view port_name) {
    // " client:port" at the end: a blank, digits, a colon, digits.
    std::size_t end = port_name.size();
    std::size_t k = end;
    while (k > 0 && std::isdigit(static_cast<unsigned char>(port_name[k - 1]))) --k;
    if (k < end && k > 0 && port_name[k - 1] == ':') {
        std::size_t colon = k - 1;
        std::size_t j = colon;
        while (j > 0 && std::isdigit(static_cast<unsigned char>(port_name[j - 1]))) --j;
        if (j < colon && j > 0 && port_name[j - 1] == ' ') end = j - 1;
    }
    const std::string_view name = port_name.substr(0, end);
    const std::size_t client_end = name.find(':');
    if (client_end != std::string_view::npos && name.substr(0, client_end) == Client_Name) return std::nullopt;
    return std::string(name);
}

bool Is_Through_Port(std::string_view device_name) {
    return device_name.starts_with(Through_Client) && device_name.size() > Through_Client.size() &&
           device_name[Through_Client.size()] == ':';
}

}  // namespace Midi_Alsa_Back_End
