// Fuzz target of the relay's live MIDI input (sound/relay_engine.cpp): the input's first bytes
// choose the relay's options (the retuning method, channel filters, thru and accept switches,
// the velocity curve) and the scale, the rest is the stream of messages that an input device
// delivers, each a length byte and that many bytes of any value (a device may deliver stray data
// bytes, a status without its data, or more than a short message). The relay runs over the
// in-process virtual device; relay actions are recorded, not run, and posted work runs after
// every input. Nothing may escape the engine, and no failure of its own shows an "Internal
// error" box; every message sent is a well-formed short
// message (a status byte and its data bytes below 128) or a system-exclusive message framed by
// F0 and F7; and once relaying stops, every note it started has had its note-off.
// Fuzz seeds: fuzz/seeds/relay_input
// Fuzz max_len: 4096
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/main_loop_post.hpp"
#include "foundation/message_box_hooks.hpp"
#include "foundation/text.hpp"
#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"
#include "model/scale_file.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/clavier_key_events.hpp"
#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/relay_actions.hpp"
#include "sound/relay_engine.hpp"
#include "sound/relay_view.hpp"
#include "sound/scale_sound.hpp"

namespace {

namespace Relay = Relay_Dialog_Pkg::Callbacks;
using Fuzz_Support::Check;

struct Quiet_View final : Relay::Relay_View {
    void Set_Relay_Button_Sensitive(bool) override {}
    void Show_Running(bool) override {}
    void Set_Command_List_Label(const std::string&) override {}
    void Show_Empty_Scale(bool) override {}
};

const char* const Scales[] = {
    "Just\n 12\n 16/15\n 9/8\n 6/5\n 5/4\n 4/3\n 45/32\n 3/2\n 8/5\n 5/3\n 9/5\n 15/8\n 2/1\n",
    "Five\n 5\n 240.0\n 480.0\n 720.0\n 960.0\n 1200.0\n",
    "Empty\n 0\n",
    "Wide\n 3\n 3/1\n 9/1\n 27/1\n",
};

// Bytes of a message that a status byte Status takes (0 for a status the engine never sends).
int Short_Length(uint8_t status) {
    if (status < 0x80) return 0;
    switch (status & 0xF0) {
        case 0xC0:
        case 0xD0: return 2;
        case 0xF0:
            if (status == 0xF1 || status == 0xF3) return 2;
            if (status == 0xF2) return 3;
            return 1;
        default: return 3;
    }
}

// Released: the note-ons that the relay sends are to be released (not when messages pass through
// as they came, which the player ends or not).
void Check_Sent(const std::vector<Midi_Virtual_Device::Sent_Message>& sent, bool released) {
    std::map<std::pair<int, int>, int> sounding;
    for (const Midi_Virtual_Device::Sent_Message& m : sent) {
        const std::vector<uint8_t>& b = m.bytes;
        Check(!b.empty(), "a message has bytes");
        if (b.front() == 0xF0) {
            Check(b.size() >= 2 && b.back() == 0xF7, "a system-exclusive message is framed");
            for (size_t i = 1; i + 1 < b.size(); ++i) Check(b[i] < 0x80, "system-exclusive data below 128");
            continue;
        }
        Check(static_cast<int>(b.size()) == Short_Length(b.front()), "a short message has its status's length");
        for (size_t i = 1; i < b.size(); ++i) Check(b[i] < 0x80, "data bytes below 128");
        const int kind = b.front() & 0xF0, channel = b.front() & 0x0F;
        if (kind == 0x90 && b[2] > 0) ++sounding[{channel, b[1]}];
        if (kind == 0x80 || (kind == 0x90 && b[2] == 0)) {
            int& count = sounding[{channel, b[1]}];
            if (count > 0) --count;
        }
        // All notes off and all sound off (passed on from the input too) end a channel's notes.
        if (kind == 0xB0 && (b[1] == 0x7B || b[1] == 0x78))
            for (auto& [note, count] : sounding)
                if (note.first == channel) count = 0;
    }
    if (!released) return;
    for (const auto& [note, count] : sounding) Check(count == 0, "every note started is released when relaying stops");
}

std::shared_ptr<Midi_Virtual_Device::Virtual_Device> Device() {
    static const std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device = [] {
        (void)Fuzz_Home::Home();
        Orvel_Ini::Load();
        auto d = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
        d->Add_Output_Port({"Synth A:Port 1"});
        d->Add_Input_Port("Keyboard:Port 1");
        Midi_IO::Install_Back_End(d);
        Scale_Desktop::Initialize();
        return d;
    }();
    return device;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device = Device();
    Scale_Sound::Start_Up();
    Relay::Start_Up();
    Relay::Actions::Start_Up();
    std::vector<std::string> ran;
    Relay::Actions::Set_Command_Runner([&](const std::string& line) { ran.push_back(line); });
    Quiet_View view;
    Relay::Set_View(&view);
    // A failure of the engine's own is told in an "Internal error" box.
    Message_Box_Hooks::Set_Box_Routine([](const Message_Box_Hooks::Message_Box& box) {
        Check(box.message.find("Internal error") == std::string::npos, "no internal error in the relay");
        return box.default_response;
    });
    Text description;
    Scale_Bounded::Load_Text(Scales[data[3] % 4], Scale_Desktop::Current_Scale(), description);
    {
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        Relay::Relay_State_Record& s = Relay::Relay_State();
        s.In_Device = 0;
        const uint8_t a = data[0], b = data[1];
        s.Mts_Tuning = a & 1;
        s.No_Swapping = (a & 2) != 0 && !s.Mts_Tuning;
        s.Omni = a & 4;
        s.Thru_All = a & 8;
        s.Excluded_Thru = a & 16;
        s.Preempt = a & 32;
        s.Poly_After_To_Bend = a & 64;
        s.Local_Control = a & 128;
        s.In_Channel = b & 15;
        s.Velocity_Curve = (b >> 4) & 3;
        s.Accept_Prog_Change = b & 64;
        s.Accept_Controllers = b & 128;
        s.Accept_Bends = data[2] & 1;
        s.Multi_Octave = data[2] & 2;
        s.Poly_Bend_Coef = data[2] >> 2;
    }
    const bool passing = Relay::Relay_State().Thru_All || Relay::Relay_State().Excluded_Thru;
    Relay::Start_Stop_Relay();
    if (Relay::Running()) {
        // The messages of the stream, each a length byte (0 to 7) and its bytes.
        size_t at = 4;
        while (at < size) {
            const size_t length = std::min<size_t>(data[at] & 7, size - at - 1);
            ++at;
            if (length > 0) device->Inject(0, std::span<const uint8_t>(data + at, length));
            at += length;
            Seven_Dialog_Pkg::Callbacks::Drain_Key_Events();
        }
        // Posted work may have stopped relaying already (after a failure of the output).
        Main_Loop_Post::Run_Posted();
        if (Relay::Running()) Relay::Start_Stop_Relay();
        Check(!Relay::Running(), "relaying stops");
    }
    Main_Loop_Post::Run_Posted();
    Seven_Dialog_Pkg::Callbacks::Drain_Key_Events();
    Check_Sent(device->Sent(), !passing);
    Scale_Sound::Finalize();
    device->Clear_Sent();
    Relay::Set_View(nullptr);
    Relay::Actions::Set_Command_Runner({});
    return 0;
}
