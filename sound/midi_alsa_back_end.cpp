#include "sound/midi_alsa_back_end.hpp"

#include <RtMidi.h>
#include <rtmidi_c.h>
#include <unistd.h>

#include <cctype>
#include <limits>
#include <mutex>
#include <utility>

#include "foundation/shared_library.hpp"

namespace Midi_Alsa_Back_End {

namespace {

constexpr const char* Sequencer_Device = "/dev/snd/seq";
constexpr std::string_view Through_Client = "Midi Through";
constexpr unsigned int Input_Queue_Size = 100;

[[noreturn]] void Fail(int point) { throw Midi_IO::NO_SUCCESS(Raise_Point("midi_alsa_back_end", point)); }

// RtMidi is opened on first use (see shared_library.hpp), through its C interface, so that no
// C++ symbol of the library is linked. The table holds its functions.
#define ORVEL_RTMIDI_FUNCTIONS(X) \
    X(rtmidi_in_create)           \
    X(rtmidi_in_free)             \
    X(rtmidi_in_get_current_api)  \
    X(rtmidi_in_set_callback)     \
    X(rtmidi_in_ignore_types)     \
    X(rtmidi_out_create)          \
    X(rtmidi_out_free)            \
    X(rtmidi_out_get_current_api) \
    X(rtmidi_out_send_message)    \
    X(rtmidi_open_port)           \
    X(rtmidi_close_port)          \
    X(rtmidi_get_port_count)      \
    X(rtmidi_get_port_name)

struct Rtmidi_Library {
#define ORVEL_RTMIDI_MEMBER(name) decltype(&::name) name;
    ORVEL_RTMIDI_FUNCTIONS(ORVEL_RTMIDI_MEMBER)
#undef ORVEL_RTMIDI_MEMBER
};

Rtmidi_Library Load_Rtmidi() {
    static Shared_Library::Library library({"librtmidi.so.6", "librtmidi.so"});
    Rtmidi_Library loaded;
#define ORVEL_RTMIDI_LOAD(name) loaded.name = library.Symbol<decltype(&::name)>(#name);
    ORVEL_RTMIDI_FUNCTIONS(ORVEL_RTMIDI_LOAD)
#undef ORVEL_RTMIDI_LOAD
    return loaded;
}

// The library's functions, loaded by the first call; LOAD_ERROR when it cannot be loaded.
const Rtmidi_Library& Rt() {
    static const Rtmidi_Library table = Load_Rtmidi();
    return table;
}

// RtMidi reports the failures of a call to an error routine (or prints them and goes on); the
// trap notes them so that the call can be failed after it returns. The routine is set through
// the virtual member of the C++ object that the C interface wraps (a call through its table of
// virtual functions, which links nothing), since the C interface has no call for it.
struct Error_Trap {
    bool failed = false;

    static void Note(RtMidiError::Type type, const std::string&, void* trap) {
        if (type != RtMidiError::DEBUG_WARNING) static_cast<Error_Trap*>(trap)->failed = true;
    }
    // The sanitizer's check of the dynamic type would need the library's type information at
    // link time, which is what loading the library on first use avoids.
    __attribute__((no_sanitize("vptr"))) void Attach(RtMidiPtr device, bool input) {
        RtMidi* api = input ? static_cast<RtMidi*>(static_cast<RtMidiIn*>(device->ptr))
                            : static_cast<RtMidi*>(static_cast<RtMidiOut*>(device->ptr));
        api->setErrorCallback(&Error_Trap::Note, this);
    }
    // Fails when the trap noted a failure or the C interface caught one.
    void Check(RtMidiPtr device, int point) {
        if (!failed && device->ok) return;
        failed = false;
        device->ok = true;
        Fail(point);
    }
};

// A client of the C interface, freed when the object goes.
class Client {
public:
    Client() = default;
    Client(RtMidiPtr device, bool input) : device_(device), input_(input) {}
    Client(Client&& other) noexcept : device_(std::exchange(other.device_, nullptr)), input_(other.input_) {}
    Client& operator=(Client&& other) noexcept {
        if (this != &other) {
            Free();
            device_ = std::exchange(other.device_, nullptr);
            input_ = other.input_;
        }
        return *this;
    }
    ~Client() { Free(); }

    RtMidiPtr Get() const { return device_; }
    explicit operator bool() const { return device_ != nullptr; }
    void Free() {
        if (device_ == nullptr) return;
        if (input_)
            Rt().rtmidi_in_free(device_);
        else
            Rt().rtmidi_out_free(device_);
        device_ = nullptr;
    }

private:
    RtMidiPtr device_ = nullptr;
    bool input_ = false;
};

// A device as listed and the position of its port in RtMidi's own list.
struct Listed_Port {
    unsigned int rtmidi_index;
    Midi_IO::Port port;
};

// The port's name, or nothing when the port went away while it was listed.
std::optional<std::string> Port_Name(RtMidiPtr device, Error_Trap& trap, unsigned int k) {
    int length = 0;
    const bool sized = Rt().rtmidi_get_port_name(device, k, nullptr, &length) >= 0 && length > 0;
    std::string name(sized ? static_cast<std::size_t>(length) : 0, '\0');
    if (sized && Rt().rtmidi_get_port_name(device, k, name.data(), &length) < 0) name.clear();
    name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
    if (trap.failed || !device->ok || name.empty()) {
        trap.failed = false;
        device->ok = true;
        return std::nullopt;
    }
    return name;
}

std::vector<Listed_Port> List(RtMidiPtr device, Error_Trap& trap) {
    std::vector<Listed_Port> ports;
    const unsigned int count = Rt().rtmidi_get_port_count(device);
    for (unsigned int k = 0; k < count; ++k) {
        const std::optional<std::string> raw = Port_Name(device, trap, k);
        if (!raw) continue;
        std::optional<std::string> name = Device_Name(*raw);
        if (!name) continue;
        const bool through = Is_Through_Port(*name);
        ports.push_back({k, {std::move(*name), through}});
    }
    return ports;
}

unsigned int Rtmidi_Index(RtMidiPtr device, Error_Trap& trap, std::size_t index) {
    const std::vector<Listed_Port> ports = List(device, trap);
    if (index >= ports.size()) Fail(61);
    return ports[index].rtmidi_index;
}

// Makes a client of the ALSA sequencer with its error routine set, or fails with NO_SUCCESS.
Client Make_Client(bool input, Error_Trap& trap) {
    const char* name = Client_Name.data();  // a literal: terminated
    Client client;
    try {
        client = input ? Client(Rt().rtmidi_in_create(RTMIDI_API_LINUX_ALSA, name, Input_Queue_Size), true)
                       : Client(Rt().rtmidi_out_create(RTMIDI_API_LINUX_ALSA, name), false);
    } catch (const Shared_Library::LOAD_ERROR&) {
        Fail(74);
    }
    if (!client || !client.Get()->ok || client.Get()->ptr == nullptr) Fail(74);
    const RtMidiApi api = input ? Rt().rtmidi_in_get_current_api(client.Get())
                                : Rt().rtmidi_out_get_current_api(client.Get());
    if (api != RTMIDI_API_LINUX_ALSA) Fail(71);
    trap.Attach(client.Get(), input);
    return client;
}

class Alsa_Output final : public Midi_IO::Output_Port {
public:
    explicit Alsa_Output(std::size_t index) : out_(Make_Client(false, trap_)) {
        Rt().rtmidi_open_port(out_.Get(), Rtmidi_Index(out_.Get(), trap_, index), "Orvel output");
        trap_.Check(out_.Get(), 85);
    }

    void Send_Short(uint32_t message) override {
        const Midi_IO::Short_Bytes bytes = Midi_IO::Unpack(message);
        Rt().rtmidi_out_send_message(out_.Get(), bytes.bytes, static_cast<int>(bytes.length));
        trap_.Check(out_.Get(), 91);
    }
    void Send_Long(std::span<const uint8_t> bytes) override {
        if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) Fail(95);
        Rt().rtmidi_out_send_message(out_.Get(), bytes.data(), static_cast<int>(bytes.size()));
        trap_.Check(out_.Get(), 95);
    }
    void Close() override {
        if (!out_) return;
        Rt().rtmidi_close_port(out_.Get());
        out_.Free();
    }

private:
    Error_Trap trap_;
    Client out_;
};

class Alsa_Input final : public Midi_IO::Input_Port {
public:
    Alsa_Input(std::size_t index, Midi_IO::Input_Sink& sink) : sink_(sink), in_(Make_Client(true, trap_)) {
        Rt().rtmidi_in_ignore_types(in_.Get(), true, false, false);
        Rt().rtmidi_in_set_callback(in_.Get(), &Alsa_Input::On_Message, this);
        Rt().rtmidi_open_port(in_.Get(), Rtmidi_Index(in_.Get(), trap_, index), "Orvel input");
        trap_.Check(in_.Get(), 114);
    }
    ~Alsa_Input() override { Close(); }

    // Delivery runs from the open on; Midi_IO passes it on between its start and stop.
    void Start() override {}
    Stop_Answer Stop() override { return Stop_Answer::Stopped; }
    void Reset() override {}
    // Freeing the client ends its input thread, so the sink is called no more.
    void Close() override { in_.Free(); }

private:
    static void On_Message(double, const unsigned char* message, size_t size, void* input) {
        if (message == nullptr || size == 0 || size > 3) return;
        static_cast<Alsa_Input*>(input)->sink_.Deliver(std::span<const uint8_t>(message, size));
    }

    Midi_IO::Input_Sink& sink_;
    Error_Trap trap_;
    Client in_;
};

class Alsa_Back_End final : public Midi_IO::Back_End {
public:
    Alsa_Back_End() : lister_out_(Make_Client(false, out_trap_)), lister_in_(Make_Client(true, in_trap_)) {}

    std::vector<Midi_IO::Port> Output_Ports() override {
        std::lock_guard guard(mutex_);
        return Ports(List(lister_out_.Get(), out_trap_));
    }
    std::vector<Midi_IO::Port> Input_Ports() override {
        std::lock_guard guard(mutex_);
        return Ports(List(lister_in_.Get(), in_trap_));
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
    Client lister_out_;
    Client lister_in_;
};

}  // namespace

void Load_Library() { Rt(); }

std::shared_ptr<Midi_IO::Back_End> Open() {
    // Without the sequencer device RtMidi would only print its failure before it raises it.
    if (access(Sequencer_Device, R_OK | W_OK) != 0) return nullptr;
    // Without the library there are no ALSA devices either.
    try {
        Load_Library();
    } catch (const Shared_Library::LOAD_ERROR&) {
        return nullptr;
    }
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
