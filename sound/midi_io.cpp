/*
 * Checks and routes MIDI traffic between callers and whichever back end is installed, which does
 * the real device work. Opening a device resolves its number against the back end's current port
 * list and puts the port in a shared state object, so every copy of a handle sees the same port,
 * and a null port means closed. Output runs under the sound lock from the handle check to the port
 * call. Input doesn't take that lock: messages arrive through the sink, pass a gate of their own
 * and reach the callback only after Start_Input.
 */
#include "sound/midi_io.hpp"

#include <array>
#include <chrono>

#include "sound/midi_alsa_back_end.hpp"
#include "sound/midi_virtual_device.hpp"

namespace Midi_IO {

// ---- The sound lock -----------------------------------------------------------------------------

void Recursive_Lock::lock() {
    mutex_.lock();
    // Only the outermost lock records the owner; a nested one just raises the depth. The mutex is
    // already held here, so the plain int needs no protection of its own.
    if (depth_++ == 0) owner_.store(std::this_thread::get_id());
}

bool Recursive_Lock::try_lock() {
    if (!mutex_.try_lock()) return false;
    if (depth_++ == 0) owner_.store(std::this_thread::get_id());
    return true;
}

void Recursive_Lock::unlock() {
    // The owner is cleared while the mutex is still held. After the mutex is released, another
    // thread could have stored its id already, and this store would wipe it out. Lock, lock,
    // unlock, unlock takes the depth through 1, 2, 1, 0, and only the last step clears.
    if (--depth_ == 0) owner_.store(std::thread::id());
    mutex_.unlock();
}

// Reads without the mutex: a thread's own id is stored and cleared only by that thread, so the
// answer can't change under the caller.
bool Recursive_Lock::Held_By_This_Thread() const { return owner_.load() == std::this_thread::get_id(); }

Recursive_Lock& Sound_Lock() {
    static Recursive_Lock lock;
    return lock;
}

// ---- Messages -----------------------------------------------------------------------------------

uint32_t Pack(int status, int data_1, int data_2) {
    // Masking comes before the shift, so a negative or oversized value can't spill into its
    // neighbours. Pack(0x93, 60, 100) gives 0x643C93.
    return static_cast<uint32_t>(status & 0xFF) | static_cast<uint32_t>(data_1 & 0xFF) << 8 |
           static_cast<uint32_t>(data_2 & 0xFF) << 16;
}

// All three bytes are filled in whatever the status, so callers must go by length. 0x0005C2 has
// status C2, kind 0xC and length 2; its third byte means nothing.
Short_Bytes Unpack(uint32_t message) {
    Short_Bytes result{{static_cast<uint8_t>(message), static_cast<uint8_t>(message >> 8),
                        static_cast<uint8_t>(message >> 16)},
                       0};
    const uint8_t status = result.bytes[0];
    if (status < 0x80) return result;
    if (status < 0xF0) {
        const uint8_t kind = status >> 4;
        result.length = kind == 0xC || kind == 0xD ? 2 : 3;
        return result;
    }
    switch (status) {
        case 0xF1:
        case 0xF3:
            result.length = 2;
            break;
        case 0xF2:
            result.length = 3;
            break;
        case 0xF0:
        case 0xF4:
        case 0xF5:
        case 0xF7:
            // Length stays 0, which Send_Short turns into NO_SUCCESS.
            break;
        default:  // F6 and the real-time messages
            result.length = 1;
            break;
    }
    return result;
}

// ---- Back ends ----------------------------------------------------------------------------------

namespace {

std::mutex& Back_End_Mutex() {
    static std::mutex mutex;
    return mutex;
}

// Touch the returned reference only while holding Back_End_Mutex.
std::shared_ptr<Back_End>& Installed() {
    static std::shared_ptr<Back_End> back_end;
    return back_end;
}

[[noreturn]] void Fail(int point) { throw NO_SUCCESS(Raise_Point("midi_io", point)); }

// The position in the back end's list of an output device number.
std::size_t Output_Index(const std::vector<Port>& ports, int32_t device) {
    if (device == Default_Output_Device) {
        // With a through port at 0 and a synthesizer at 1, device -1 becomes index 1. An empty
        // list fails.
        for (std::size_t k = 0; k < ports.size(); ++k) {
            if (!ports[k].through) return k;
        }
        if (!ports.empty()) return 0;
        Fail(101);
    }
    if (device < 0 || static_cast<std::size_t>(device) >= ports.size()) Fail(103);
    return static_cast<std::size_t>(device);
}

// Fetches a new list on each call, so a number means whatever port holds that position now. Device
// -1 works here too.
Port Output_Port_Info(int32_t device) {
    const std::vector<Port> ports = Current_Back_End()->Output_Ports();
    return ports[Output_Index(ports, device)];
}

}  // namespace

void Install_Back_End(std::shared_ptr<Back_End> back_end) {
    std::lock_guard guard(Back_End_Mutex());
    Installed() = std::move(back_end);
}

std::shared_ptr<Back_End> Current_Back_End() {
    std::lock_guard guard(Back_End_Mutex());
    // The mutex stays held while the back end opens, so two threads making the first call can't
    // each open one. A virtual device chosen here stays installed; ALSA is not tried again until
    // Install_Back_End(nullptr).
    if (!Installed()) {
        Installed() = Midi_Alsa_Back_End::Open();
        if (!Installed()) Installed() = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
    }
    return Installed();
}

// ---- Handles ------------------------------------------------------------------------------------

struct Output_State {
    std::shared_ptr<Back_End> back_end;  // kept while the device is open
    std::unique_ptr<Output_Port> port;   // null once closed

    ~Output_State() {
        // Close_Output leaves the port null, so a device is not closed twice. Otherwise the last
        // handle copy to go closes it here, and an exception leaving a destructor would end the
        // program.
        if (!port) return;
        try {
            port->Close();
        } catch (const NO_SUCCESS&) {
            // Nobody is left to tell.
        }
    }
};

// The delivery of an input device: between Start_Input and Stop_Input its messages go to the
// callback. The gate is held while the callback runs, so Stop_Input waits for a running callback;
// it is recursive so that the callback itself may stop the input.
struct Input_State final : Input_Sink {
    std::shared_ptr<Back_End> back_end;
    std::unique_ptr<Input_Port> port;
    Input_Callback callback;
    std::recursive_mutex gate;
    bool started = false;  // guarded by gate
    // Guarded by gate, like started.
    std::chrono::steady_clock::time_point start_time;

    void Deliver(std::span<const uint8_t> bytes) override {
        std::lock_guard guard(gate);
        if (!started || bytes.empty() || bytes.size() > 3) return;
        // Absent data bytes become 0: the two bytes C2 05 arrive as 0x0005C2.
        const uint32_t message = Pack(bytes[0], bytes.size() > 1 ? bytes[1] : 0, bytes.size() > 2 ? bytes[2] : 0);
        const auto elapsed = std::chrono::steady_clock::now() - start_time;
        callback(message,
                 static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    }

    void Close_Gate() {
        std::lock_guard guard(gate);
        started = false;
    }

    ~Input_State() override {
        // Shutting the gate first drops messages that arrive while the port closes. The port must
        // be closed before the members go, because this object is its sink.
        Close_Gate();
        if (port) port->Close();
    }
};

struct Handle_Access {
    static Output_Port& Port_Of(const Output_Handle& handle) {
        if (!handle.state_ || !handle.state_->port) Fail(151);
        return *handle.state_->port;
    }
    static std::shared_ptr<Output_State>& State(Output_Handle& handle) { return handle.state_; }
    static const std::shared_ptr<Output_State>& State(const Output_Handle& handle) { return handle.state_; }

    static Input_State& State_Of(const Input_Handle& handle) {
        if (!handle.state_ || !handle.state_->port) Fail(161);
        return *handle.state_;
    }
    static std::shared_ptr<Input_State>& State(Input_Handle& handle) { return handle.state_; }
    static const std::shared_ptr<Input_State>& State(const Input_Handle& handle) { return handle.state_; }
};

bool Output_Handle::Is_Open() const {
    Sound_Guard guard(Sound_Lock());
    return state_ && state_->port;
}

bool Input_Handle::Is_Open() const { return state_ && state_->port; }

// ---- Output -------------------------------------------------------------------------------------

Output_Handle Open_Output(int32_t device) {
    Sound_Guard guard(Sound_Lock());
    auto state = std::make_shared<Output_State>();
    state->back_end = Current_Back_End();
    // The list and the open use the same back end, even if another is installed in between.
    state->port = state->back_end->Open_Output(Output_Index(state->back_end->Output_Ports(), device));
    if (!state->port) Fail(181);
    Output_Handle handle;
    Handle_Access::State(handle) = std::move(state);
    return handle;
}

void Close_Output(Output_Handle& handle) {
    Sound_Guard guard(Sound_Lock());
    const std::shared_ptr<Output_State> state = Handle_Access::State(handle);
    if (!state || !state->port) Fail(191);
    // Taking the port out before closing it leaves every copy of the handle closed even when Close
    // throws.
    const std::unique_ptr<Output_Port> port = std::move(state->port);
    state->back_end.reset();
    port->Close();
}

void Send_Short(const Output_Handle& handle, uint32_t message) {
    Sound_Guard guard(Sound_Lock());
    Output_Port& port = Handle_Access::Port_Of(handle);
    if (Unpack(message).length == 0) Fail(201);
    port.Send_Short(message);
}

void Send_2(const Output_Handle& handle, int status, int data_1) { Send_Short(handle, Pack(status, data_1)); }

void Send_3(const Output_Handle& handle, int status, int data_1, int data_2) {
    Send_Short(handle, Pack(status, data_1, data_2));
}

void Send_Sysex(const Output_Handle& handle, std::span<const uint8_t> bytes) {
    // One buffer for every long message, as the device reads it; the sound lock keeps a second
    // message out until the device has taken the first.
    static std::array<uint8_t, Long_Buffer_Size> buffer;
    Sound_Guard guard(Sound_Lock());
    Output_Port& port = Handle_Access::Port_Of(handle);
    if (bytes.empty() || bytes.size() > buffer.size()) Fail(221);
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    // Passes on only the bytes just copied, not the rest of the buffer, which may hold an earlier
    // message.
    port.Send_Long(std::span<const uint8_t>(buffer.data(), bytes.size()));
}

int32_t Output_Device_Count() { return static_cast<int32_t>(Current_Back_End()->Output_Ports().size()); }

std::string Output_Device_Name(int32_t device) { return Output_Port_Info(device).name; }

int32_t Output_Notes(int32_t device) { return Output_Port_Info(device).notes; }

int32_t Output_Voices(int32_t device) { return Output_Port_Info(device).voices; }

// ---- Input --------------------------------------------------------------------------------------

Input_Handle Open_Input(int32_t device, Input_Callback callback) {
    // The port keeps a reference to this object as its sink, so it lives on the heap, where moving
    // the pointer into the handle doesn't change its address.
    auto state = std::make_shared<Input_State>();
    state->back_end = Current_Back_End();
    const std::size_t count = state->back_end->Input_Ports().size();
    // Input has no default device, so -1 is refused.
    if (device < 0 || static_cast<std::size_t>(device) >= count) Fail(261);
    // Set before the port opens, since a back end may deliver from then on.
    state->callback = std::move(callback);
    state->port = state->back_end->Open_Input(static_cast<std::size_t>(device), *state);
    if (!state->port) Fail(265);
    Input_Handle handle;
    Handle_Access::State(handle) = std::move(state);
    return handle;
}

void Close_Input(Input_Handle& handle) {
    Input_State& state = Handle_Access::State_Of(handle);
    state.Close_Gate();
    const std::unique_ptr<Input_Port> port = std::move(state.port);
    // Must come before the reset below, which may destroy the sink.
    port->Close();
    Handle_Access::State(handle).reset();
}

void Start_Input(const Input_Handle& handle) {
    Input_State& state = Handle_Access::State_Of(handle);
    // If the device fails to start, the gate stays shut. Messages that arrive before it opens are
    // dropped.
    state.port->Start();
    std::lock_guard guard(state.gate);
    state.start_time = std::chrono::steady_clock::now();
    state.started = true;
}

void Stop_Input(const Input_Handle& handle) {
    Input_State* state;
    try {
        state = &Handle_Access::State_Of(handle);
    } catch (const NO_SUCCESS&) {
        return;  // nothing is open, nothing is delivered
    }
    state->Close_Gate();
    // Retry runs from 0 to 4: at most five Stop calls with four waits between them, about one
    // second of waiting.
    for (int retry = 0;; ++retry) {
        Input_Port::Stop_Answer answer;
        try {
            answer = state->port->Stop();
        } catch (const NO_SUCCESS&) {
            answer = Input_Port::Stop_Answer::Failed;
        }
        if (answer != Input_Port::Stop_Answer::Still_Playing || retry == Stop_Retries) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
}

// Unlike Stop_Input, this raises NO_SUCCESS on a closed handle. Delivery resumes only with another
// Start_Input.
void Reset_Input(const Input_Handle& handle) {
    Input_State& state = Handle_Access::State_Of(handle);
    state.Close_Gate();
    state.port->Reset();
}

int32_t Input_Device_Count() { return static_cast<int32_t>(Current_Back_End()->Input_Ports().size()); }

std::string Input_Device_Name(int32_t device) {
    const std::vector<Port> ports = Current_Back_End()->Input_Ports();
    if (device < 0 || static_cast<std::size_t>(device) >= ports.size()) Fail(321);
    return ports[static_cast<std::size_t>(device)].name;
}

}  // namespace Midi_IO
