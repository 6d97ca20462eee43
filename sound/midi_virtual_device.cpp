/*
 * Keeps the ports, the log of sent messages and the list of open inputs in one Device_State,
 * shared by the device and the ports it opens, so an open port stays usable after the device
 * object is gone. Opening checks the index and counts or lists the port under the state's mutex;
 * Close, which the destructors also call, takes it out again. Inject copies the matching inputs
 * under that mutex and delivers after releasing it. The mutex is never held while a delivery lock
 * is being taken, so a sink may send, or close its input, from inside a delivery.
 */
#include "sound/midi_virtual_device.hpp"

#include <algorithm>

namespace Midi_Virtual_Device {

namespace {

// One open input: the delivery lock is held while the sink runs and by Close, so that no
// delivery runs after Close; it is recursive so that the sink may close its own input.
struct Open_Input_Core {
    std::size_t port;
    // Not owned: the address of the sink passed to Open_Input, which must stay valid until the
    // input's Close has returned.
    Midi_IO::Input_Sink* sink;
    std::recursive_mutex delivery;
    bool open = true;  // guarded by delivery
};

}  // namespace

struct Device_State {
    mutable std::mutex mutex;
    std::vector<Midi_IO::Port> outputs;
    std::vector<Midi_IO::Port> inputs;
    std::vector<Sent_Message> sent;
    int open_outputs = 0;
    // Shared pointers, so that a core Inject has copied stays alive when Close erases it from this
    // list meanwhile.
    std::vector<std::shared_ptr<Open_Input_Core>> open_inputs;

    // The time is read under the mutex, so the stamps never decrease along the list. The bytes are
    // copied, so the span need only be valid during the call.
    void Record(std::size_t port, std::span<const uint8_t> bytes, bool long_message) {
        std::lock_guard guard(mutex);
        sent.push_back({std::chrono::steady_clock::now(), port, std::vector<uint8_t>(bytes.begin(), bytes.end()),
                        long_message});
    }
};

namespace {

class Virtual_Output final : public Midi_IO::Output_Port {
public:
    Virtual_Output(std::shared_ptr<Device_State> state, std::size_t port)
        : state_(std::move(state)), port_(port) {}
    ~Virtual_Output() override { Close(); }

    void Send_Short(uint32_t message) override {
        const Midi_IO::Short_Bytes bytes = Midi_IO::Unpack(message);
        state_->Record(port_, std::span<const uint8_t>(bytes.bytes, bytes.length), false);
    }
    void Send_Long(std::span<const uint8_t> bytes) override { state_->Record(port_, bytes, true); }
    void Close() override {
        // An explicit Close followed by the destructor's would otherwise lower the count twice.
        if (closed_) return;
        closed_ = true;
        std::lock_guard guard(state_->mutex);
        --state_->open_outputs;
    }

private:
    std::shared_ptr<Device_State> state_;
    std::size_t port_;
    bool closed_ = false;
};

class Virtual_Input final : public Midi_IO::Input_Port {
public:
    Virtual_Input(std::shared_ptr<Device_State> state, std::shared_ptr<Open_Input_Core> core)
        : state_(std::move(state)), core_(std::move(core)) {}
    ~Virtual_Input() override { Close(); }

    void Start() override {}
    Stop_Answer Stop() override { return Stop_Answer::Stopped; }
    void Reset() override {}
    void Close() override {
        {
            // Waits for a delivery running on another thread. Afterwards Inject finds open false
            // even in a list of targets it copied earlier.
            std::lock_guard guard(core_->delivery);
            if (!core_->open) return;
            core_->open = false;
        }
        std::lock_guard guard(state_->mutex);
        // Compares pointers, so another input open on the same port stays listed.
        std::erase(state_->open_inputs, core_);
    }

private:
    std::shared_ptr<Device_State> state_;
    std::shared_ptr<Open_Input_Core> core_;
};

}  // namespace

Virtual_Device::Virtual_Device() : state_(std::make_shared<Device_State>()) {}

Virtual_Device::~Virtual_Device() = default;

void Virtual_Device::Add_Output_Port(Midi_IO::Port port) {
    std::lock_guard guard(state_->mutex);
    state_->outputs.push_back(std::move(port));
}

void Virtual_Device::Add_Input_Port(std::string name) {
    std::lock_guard guard(state_->mutex);
    state_->inputs.push_back({std::move(name)});
}

std::vector<Sent_Message> Virtual_Device::Sent() const {
    std::lock_guard guard(state_->mutex);
    return state_->sent;
}

void Virtual_Device::Clear_Sent() {
    std::lock_guard guard(state_->mutex);
    state_->sent.clear();
}

int Virtual_Device::Open_Outputs() const {
    std::lock_guard guard(state_->mutex);
    return state_->open_outputs;
}

int Virtual_Device::Open_Inputs() const {
    std::lock_guard guard(state_->mutex);
    return static_cast<int>(state_->open_inputs.size());
}

void Virtual_Device::Inject(std::size_t input_port, std::span<const uint8_t> bytes) {
    std::vector<std::shared_ptr<Open_Input_Core>> targets;
    {
        std::lock_guard guard(state_->mutex);
        for (const auto& core : state_->open_inputs) {
            if (core->port == input_port) targets.push_back(core);
        }
    }
    // The device's lock is not held while a sink runs: the sink may send to an output.
    for (const auto& core : targets) {
        std::lock_guard guard(core->delivery);
        // Tested again because the input may have been closed since the copy, for instance by the
        // sink of an earlier target.
        if (core->open) core->sink->Deliver(bytes);
    }
}

std::vector<Midi_IO::Port> Virtual_Device::Output_Ports() {
    std::lock_guard guard(state_->mutex);
    return state_->outputs;
}

std::vector<Midi_IO::Port> Virtual_Device::Input_Ports() {
    std::lock_guard guard(state_->mutex);
    return state_->inputs;
}

std::unique_ptr<Midi_IO::Output_Port> Virtual_Device::Open_Output(std::size_t index) {
    std::lock_guard guard(state_->mutex);
    // Valid positions are 0 to size - 1, so a device without ports refuses every index. The throw
    // comes before the count changes.
    if (index >= state_->outputs.size()) throw Midi_IO::NO_SUCCESS(Raise_Point("midi_virtual_device", 161));
    ++state_->open_outputs;
    return std::make_unique<Virtual_Output>(state_, index);
}

std::unique_ptr<Midi_IO::Input_Port> Virtual_Device::Open_Input(std::size_t index, Midi_IO::Input_Sink& sink) {
    std::lock_guard guard(state_->mutex);
    if (index >= state_->inputs.size()) throw Midi_IO::NO_SUCCESS(Raise_Point("midi_virtual_device", 169));
    auto core = std::make_shared<Open_Input_Core>();
    core->port = index;
    core->sink = &sink;
    // Listed once port and sink are set, since Inject may pick the core up as soon as the mutex is
    // free.
    state_->open_inputs.push_back(core);
    return std::make_unique<Virtual_Input>(state_, std::move(core));
}

}  // namespace Midi_Virtual_Device
