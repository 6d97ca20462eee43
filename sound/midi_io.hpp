// The MIDI device layer: the only module that talks to MIDI devices. It lists the output and
// input devices by number and name, opens and closes them, sends channel messages in their packed
// 32-bit form (status in bits 0-7, data 1 in bits 8-15, data 2 in bits 16-23) and system-
// exclusive messages through one 256-byte long-message buffer, and delivers the short messages
// of an input device to a callback between Start_Input and Stop_Input. It has no policy of its
// own: channels, retuning and the sharing of the output live in Tuned_Midi_Output and Scale_Sound.
//
// The devices come from a back end (Back_End below), chosen on first use: the ALSA sequencer
// through RtMidi, or, where the sequencer cannot be opened (no /dev/snd), the in-process virtual
// device with no ports. Tests install a virtual device of their own (Install_Back_End). Device
// names are the back end's port names without their changing client:port numbers; the program's
// own ports are never listed. Output device -1 is the system's default output: the first port
// that is not the system's through port (the through port itself when it is the only one).
//
// The sound lock (Sound_Lock) is the one recursive lock of the sound state: this module's
// long-message buffer and every output operation, and all state of Tuned_Midi_Output and
// Scale_Sound. It is taken by the GUI thread, the player threads and the MIDI input thread.
// Nobody shows a message box or waits for the GUI thread while holding it.
//
// Every failure of a device is MIDI_IO.NO_SUCCESS (nothing is retried, except by Stop_Input);
// a failed open gives no handle. Sending on a handle that is closed, or was never opened, is
// NO_SUCCESS too.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "foundation/errors.hpp"

namespace Midi_IO {

ORVEL_ERROR(NO_SUCCESS, "MIDI_IO.NO_SUCCESS");

// ---- The sound lock -----------------------------------------------------------------------------

// A recursive mutex that knows whether the calling thread holds it (a message box must not be
// shown then). Lockable: std::lock_guard and std::unique_lock take it.
class Recursive_Lock {
public:
    void lock();
    bool try_lock();
    void unlock();
    // True when the calling thread holds the lock (at any depth).
    bool Held_By_This_Thread() const;

private:
    std::recursive_mutex mutex_;
    std::atomic<std::thread::id> owner_{};
    int depth_ = 0;  // guarded by mutex_
};

Recursive_Lock& Sound_Lock();
using Sound_Guard = std::lock_guard<Recursive_Lock>;

// ---- Messages -----------------------------------------------------------------------------------

constexpr std::size_t Long_Buffer_Size = 256;
constexpr int32_t Default_Output_Device = -1;

// Status + 256 x data 1 + 65536 x data 2, each byte taken modulo 256.
uint32_t Pack(int status, int data_1, int data_2 = 0);

// The bytes of a packed short message: its status byte and as many data bytes as the status
// takes (2 for 8x, 9x, Ax, Bx, Ex, F2; 1 for Cx, Dx, F1, F3; 0 for F6 and F8 .. FF).
struct Short_Bytes {
    uint8_t bytes[3];
    // 0 when the low byte is no status that a short message can carry (a data byte, F0, F4,
    // F5, F7).
    std::size_t length;
};
Short_Bytes Unpack(uint32_t message);

// ---- Back ends ----------------------------------------------------------------------------------

// A device as a back end lists it.
struct Port {
    std::string name;
    bool through = false;  // the system's through port (never the default output)
    int32_t notes = 0;     // polyphony; 0 for a port to an outside instrument
    int32_t voices = 0;
};

// An open output device. Sending returns when the device has taken the bytes, so the caller may
// reuse its buffer at once. Every failure raises NO_SUCCESS.
class Output_Port {
public:
    virtual ~Output_Port() = default;
    // A packed short message, as Unpack reads it (its length is not 0).
    virtual void Send_Short(uint32_t message) = 0;
    // A complete system-exclusive message, F0 to F7, of 1 .. 256 bytes.
    virtual void Send_Long(std::span<const uint8_t> bytes) = 0;
    virtual void Close() = 0;
};

// What an input device hands its messages to: the bytes of one short message, status first, 1
// to 3 bytes. It is called on the back end's own input thread (the injecting thread for the
// virtual device).
class Input_Sink {
public:
    virtual ~Input_Sink() = default;
    virtual void Deliver(std::span<const uint8_t> bytes) = 0;
};

// An open input device. The layer passes messages to the user only between Start and Stop; a
// back end may deliver from its open on.
class Input_Port {
public:
    enum class Stop_Answer : uint8_t { Stopped, Still_Playing, Failed };
    virtual ~Input_Port() = default;
    virtual void Start() = 0;
    virtual Stop_Answer Stop() = 0;
    virtual void Reset() = 0;
    // After Close returns the sink is called no more.
    virtual void Close() = 0;
};

class Back_End {
public:
    virtual ~Back_End() = default;
    // The devices in their order; their numbers are the positions in these lists.
    virtual std::vector<Port> Output_Ports() = 0;
    virtual std::vector<Port> Input_Ports() = 0;
    // Opens the output of that position in Output_Ports; NO_SUCCESS when it fails.
    virtual std::unique_ptr<Output_Port> Open_Output(std::size_t index) = 0;
    virtual std::unique_ptr<Input_Port> Open_Input(std::size_t index, Input_Sink& sink) = 0;
};

// Makes the back end every later call uses (nullptr: the next call chooses the system's again).
// Devices opened before keep their back end until they are closed.
void Install_Back_End(std::shared_ptr<Back_End> back_end);
// The back end in use, chosen on first use: ALSA through RtMidi, else a virtual device without
// ports.
std::shared_ptr<Back_End> Current_Back_End();

// ---- Output -------------------------------------------------------------------------------------

struct Handle_Access;

// What the caller owns from the open to the close. Copies share the device.
class Output_Handle {
public:
    Output_Handle() = default;
    // False for a handle that was never opened or has been closed.
    bool Is_Open() const;

private:
    friend struct Handle_Access;
    std::shared_ptr<struct Output_State> state_;
};

// Device -1 (the default output) or 0 .. Output_Device_Count - 1.
Output_Handle Open_Output(int32_t device);
// Closes the device; every copy of the handle is closed with it. NO_SUCCESS when the device
// fails to close (the handle is closed all the same) or the handle is not open.
void Close_Output(Output_Handle& handle);
// The message unchanged; NO_SUCCESS for a low byte that is no status of a short message.
void Send_Short(const Output_Handle& handle, uint32_t message);
// Program change, channel pressure.
void Send_2(const Output_Handle& handle, int status, int data_1);
// Note on and off, controller, pitch bend, polyphonic pressure.
void Send_3(const Output_Handle& handle, int status, int data_1, int data_2);
// A message of 1 .. 256 bytes through the long-message buffer, under the sound lock; a longer
// (or empty) one is NO_SUCCESS before anything is sent.
void Send_Sysex(const Output_Handle& handle, std::span<const uint8_t> bytes);

int32_t Output_Device_Count();
// NO_SUCCESS for a number that names no device.
std::string Output_Device_Name(int32_t device);
int32_t Output_Notes(int32_t device);
int32_t Output_Voices(int32_t device);

// ---- Input --------------------------------------------------------------------------------------

// Called with each short message (packed as above) and its time in milliseconds since
// Start_Input, on the input thread, between Start_Input and Stop_Input. System-exclusive input
// is not taken.
using Input_Callback = std::function<void(uint32_t message, uint32_t time_ms)>;

class Input_Handle {
public:
    Input_Handle() = default;
    bool Is_Open() const;

private:
    friend struct Handle_Access;
    std::shared_ptr<struct Input_State> state_;
};

Input_Handle Open_Input(int32_t device, Input_Callback callback);
// Stops delivery and closes the device; NO_SUCCESS when the handle is not open.
void Close_Input(Input_Handle& handle);
void Start_Input(const Input_Handle& handle);
// Stops delivery: when it returns no callback runs and none will until the next Start_Input. A
// device that answers that it is still busy is asked again after 0.25 s, at most
// Stop_Retries times; any other failure ends the asking. Never fails. It waits for a callback
// that is running, so it must not be called while holding the sound lock (which the callback
// may wait for), except from the callback itself.
void Stop_Input(const Input_Handle& handle);
constexpr int Stop_Retries = 4;
// Stops delivery and resets the device.
void Reset_Input(const Input_Handle& handle);

int32_t Input_Device_Count();
std::string Input_Device_Name(int32_t device);

}  // namespace Midi_IO
