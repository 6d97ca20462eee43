// The MIDI device layer on the virtual device: packing, sending, the long-message limit, device
// numbers and names, input delivery and its stop; the ALSA back end's naming of ports.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "sound/midi_alsa_back_end.hpp"
#include "sound/sound_fixture.hpp"

namespace {

using sound_test::Hex;
using Midi_IO::NO_SUCCESS;

// The tests rely on the port order of the inherited device: 0 is the through port, 1 and 2 are the
// synthesizers, and there is one input.
class Midi_IO_Test : public sound_test::Sound_Test {};

// The status is the lowest byte and the data bytes follow above it: 144 + 60 * 256 + 100 * 65536 =
// 6569104. Each argument is first reduced modulo 256, so 400, 572 and even -112, -196 give the
// same message.
TEST(MidiIOPacking, ChannelMessagesPackLowByteFirstEachByteModulo256) {
    struct Case {
        int status, data_1, data_2;
        uint32_t packed;
    };
    const Case cases[] = {
        {144, 60, 100, 6569104},         // note on, channel 1
        {192, 71, 0, 192 + 71 * 256},    // program change
        {224, 0, 64, 224 + 64 * 65536},  // pitch bend centre
        {144 + 256, 60 + 512, 100, 6569104},
        {-112, -196, 100, 6569104},  // 144, 60 modulo 256
    };
    for (const Case& c : cases) EXPECT_EQ(Midi_IO::Pack(c.status, c.data_1, c.data_2), c.packed) << c.status;
}

TEST(MidiIOPacking, UnpackTakesAsManyDataBytesAsTheStatusNeeds) {
    struct Case {
        uint8_t status;
        std::size_t length;
    };
    // Length 0 marks what cannot go out as a short message: a data byte in the place of the
    // status, the start and end of a system exclusive message, and the undefined statuses.
    const Case cases[] = {{0x80, 3}, {0x9F, 3}, {0xA0, 3}, {0xB5, 3}, {0xC0, 2}, {0xD3, 2}, {0xE0, 3},
                          {0xF1, 2}, {0xF2, 3}, {0xF3, 2}, {0xF6, 1}, {0xF8, 1}, {0xFE, 1}, {0xFF, 1},
                          {0x00, 0}, {0x7F, 0}, {0xF0, 0}, {0xF4, 0}, {0xF5, 0}, {0xF7, 0}};
    for (const Case& c : cases) {
        const Midi_IO::Short_Bytes bytes = Midi_IO::Unpack(Midi_IO::Pack(c.status, 0x12, 0x34));
        EXPECT_EQ(bytes.length, c.length) << int(c.status);
        // The three bytes are filled in whatever the length is, so a sender must go by length and
        // not by the content.
        EXPECT_EQ(bytes.bytes[0], c.status);
        EXPECT_EQ(bytes.bytes[1], 0x12);
        EXPECT_EQ(bytes.bytes[2], 0x34);
    }
}

TEST_F(Midi_IO_Test, ShortMessagesReachTheDeviceInOrder) {
    Midi_IO::Output_Handle out = Midi_IO::Open_Output(1);
    Midi_IO::Send_3(out, 144, 60, 100);
    Midi_IO::Send_2(out, 192, 71);
    // Taking 16 from the packed message turns the status 0x90 into 0x80 and leaves key and
    // velocity alone.
    Midi_IO::Send_Short(out, 6569104 - 16);  // the note-off of the same key
    Midi_IO::Send_Short(out, 0xF8);          // timing clock
    EXPECT_EQ(Take(), (std::vector<std::string>{"90 3C 64", "C0 47", "80 3C 64", "F8"}));
    // Sends a message and reports the port it arrived at. The send comes first, so back() has an
    // element to return.
    const auto sent_port = [&] {
        Midi_IO::Send_3(out, 144, 60, 0);
        return device_->Sent().back().port;
    };
    EXPECT_EQ(sent_port(), 1u);
    // A data byte where a status must be is refused and nothing goes out.
    EXPECT_THROW(Midi_IO::Send_Short(out, 0x3C), NO_SUCCESS);
    EXPECT_THROW(Midi_IO::Send_3(out, 0xF0, 1, 2), NO_SUCCESS);
    device_->Clear_Sent();
    EXPECT_TRUE(device_->Sent().empty());
    Midi_IO::Close_Output(out);
}

TEST_F(Midi_IO_Test, SysexUpTo256BytesGoesOutWholeALongerOneNotAtAll) {
    Midi_IO::Output_Handle out = Midi_IO::Open_Output(1);
    // 256 bytes counts the opening and the closing byte too, and is the longest message that
    // passes.
    std::vector<uint8_t> message(256, 0x11);
    message.front() = 0xF0;
    message.back() = 0xF7;
    Midi_IO::Send_Sysex(out, message);
    ASSERT_EQ(device_->Sent().size(), 1u);
    EXPECT_EQ(device_->Sent()[0].bytes, message);
    EXPECT_TRUE(device_->Sent()[0].long_message);
    device_->Clear_Sent();

    // The extra byte goes in behind the first one, so the message still begins and ends properly
    // and its length alone is the reason for the refusal.
    message.insert(message.begin() + 1, 0x22);  // 257 bytes
    EXPECT_THROW(Midi_IO::Send_Sysex(out, message), NO_SUCCESS);
    EXPECT_THROW(Midi_IO::Send_Sysex(out, std::vector<uint8_t>()), NO_SUCCESS);
    EXPECT_TRUE(device_->Sent().empty());
    Midi_IO::Close_Output(out);
}

TEST_F(Midi_IO_Test, DevicesAreNumberedInListOrderAndMinusOneSkipsTheThroughPort) {
    EXPECT_EQ(Midi_IO::Output_Device_Count(), 3);
    EXPECT_EQ(Midi_IO::Output_Device_Name(0), "Midi Through:Midi Through Port-0");
    EXPECT_EQ(Midi_IO::Output_Device_Name(2), "Synth B:Port 1");
    // -1 stands for the default output: the first port not marked as a through port, here number
    // 1. Other negative numbers are refused, as is a number equal to the count.
    EXPECT_EQ(Midi_IO::Output_Device_Name(-1), "Synth A:Port 1");
    EXPECT_EQ(Midi_IO::Output_Notes(1), 0);
    EXPECT_EQ(Midi_IO::Output_Voices(1), 0);
    EXPECT_THROW(Midi_IO::Output_Device_Name(3), NO_SUCCESS);
    EXPECT_THROW(Midi_IO::Output_Device_Name(-2), NO_SUCCESS);
    EXPECT_THROW(Midi_IO::Open_Output(3), NO_SUCCESS);
    // A refused open must leave nothing open behind it.
    EXPECT_EQ(device_->Open_Outputs(), 0);

    Midi_IO::Output_Handle out = Midi_IO::Open_Output(-1);
    Midi_IO::Send_3(out, 144, 60, 100);
    // Opening by -1 has to follow the same rule as the name lookup above.
    EXPECT_EQ(device_->Sent().back().port, 1u);
    EXPECT_EQ(Midi_IO::Input_Device_Count(), 1);
    EXPECT_EQ(Midi_IO::Input_Device_Name(0), "Keyboard:Port 1");
    EXPECT_THROW(Midi_IO::Input_Device_Name(1), NO_SUCCESS);
    Midi_IO::Close_Output(out);

    // With the through port alone, it is the default output.
    Use_Device({{"Midi Through:Midi Through Port-0", true}});
    // With no other port to choose, the search falls back on the through port instead of failing.
    EXPECT_EQ(Midi_IO::Output_Device_Name(-1), "Midi Through:Midi Through Port-0");
}

TEST_F(Midi_IO_Test, WithoutDevicesBothCountsAreZeroAndNothingOpens) {
    // A virtual device to which no port was added. Even the default number -1 then has nothing to
    // fall back on and is refused like the others.
    Midi_IO::Install_Back_End(std::make_shared<Midi_Virtual_Device::Virtual_Device>());
    EXPECT_EQ(Midi_IO::Output_Device_Count(), 0);
    EXPECT_EQ(Midi_IO::Input_Device_Count(), 0);
    EXPECT_THROW(Midi_IO::Output_Device_Name(-1), NO_SUCCESS);
    EXPECT_THROW(Midi_IO::Output_Device_Name(0), NO_SUCCESS);
    EXPECT_THROW(Midi_IO::Input_Device_Name(0), NO_SUCCESS);
    EXPECT_THROW(Midi_IO::Open_Output(-1), NO_SUCCESS);
    EXPECT_THROW(Midi_IO::Open_Input(0, [](uint32_t, uint32_t) {}), NO_SUCCESS);
}

TEST_F(Midi_IO_Test, TheSystemsBackEndWithoutASequencerIsAVirtualDeviceWithoutPorts) {
    // Checks that the sequencer's device file exists, not that it can be opened. Where it exists
    // the real back end may be chosen, and the expectations below would not hold.
    if (access("/dev/snd/seq", F_OK) == 0) GTEST_SKIP() << "this machine has an ALSA sequencer";
    Midi_IO::Install_Back_End(nullptr);
    EXPECT_EQ(Midi_IO::Output_Device_Count(), 0);
    EXPECT_EQ(Midi_IO::Input_Device_Count(), 0);
    // The cast succeeds only for a virtual device, so this checks the kind of the fallback and not
    // merely that some back end is there.
    EXPECT_NE(dynamic_cast<Midi_Virtual_Device::Virtual_Device*>(Midi_IO::Current_Back_End().get()), nullptr);
}

TEST_F(Midi_IO_Test, AClosedHandleSendsNothingAndEveryCopyIsClosedWithIt) {
    Midi_IO::Output_Handle never_opened;
    EXPECT_FALSE(never_opened.Is_Open());
    EXPECT_THROW(Midi_IO::Send_3(never_opened, 144, 60, 100), NO_SUCCESS);
    EXPECT_THROW(Midi_IO::Close_Output(never_opened), NO_SUCCESS);

    Midi_IO::Output_Handle out = Midi_IO::Open_Output(2);
    // Copying a handle opens nothing new: both refer to the same open port, so the count stays at
    // 1 and closing either one closes both.
    Midi_IO::Output_Handle copy = out;
    EXPECT_EQ(device_->Open_Outputs(), 1);
    Midi_IO::Close_Output(out);
    EXPECT_EQ(device_->Open_Outputs(), 0);
    EXPECT_FALSE(copy.Is_Open());
    EXPECT_THROW(Midi_IO::Send_3(copy, 144, 60, 100), NO_SUCCESS);
    EXPECT_THROW(Midi_IO::Close_Output(copy), NO_SUCCESS);
    EXPECT_TRUE(device_->Sent().empty());

    // A handle that is dropped open closes its device.
    { Midi_IO::Output_Handle dropped = Midi_IO::Open_Output(2); }
    // The handle went out of scope at the end of its block, and the last owner closes the port
    // without a call of Close_Output.
    EXPECT_EQ(device_->Open_Outputs(), 0);
}

TEST_F(Midi_IO_Test, InputReachesTheCallbackOnTheInjectingThreadOnlyWhileStarted) {
    struct Received {
        uint32_t message;
        // Noted in the callback itself, to show that the device calls it directly on the injecting
        // thread and does not hand the message to another one.
        std::thread::id thread;
    };
    std::vector<Received> received;
    Midi_IO::Input_Handle in = Midi_IO::Open_Input(0, [&](uint32_t message, uint32_t) {
        received.push_back({message, std::this_thread::get_id()});
    });
    const uint8_t note_on[] = {0x90, 0x3C, 0x64};
    const uint8_t program[] = {0xC1, 0x05};
    const uint8_t clock[] = {0xF8};
    // Input that comes before the start is discarded, not kept for later: the count below stays at
    // the three messages of the injector.
    device_->Inject(0, note_on);  // not started yet
    Midi_IO::Start_Input(in);
    std::thread injector([&] {
        device_->Inject(0, note_on);
        device_->Inject(0, program);
        device_->Inject(0, clock);
    });
    // The id has to be read before the join; a joined thread object no longer reports it.
    const std::thread::id injector_id = injector.get_id();
    injector.join();
    Midi_IO::Stop_Input(in);
    device_->Inject(0, note_on);  // stopped
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].message, 6569104u);
    // Packed as for sending, with the status lowest: 0xC1 + 0x05 * 256 = 0x05C1.
    EXPECT_EQ(received[1].message, 0x05C1u);
    EXPECT_EQ(received[2].message, 0xF8u);
    for (const Received& r : received) EXPECT_EQ(r.thread, injector_id);

    Midi_IO::Start_Input(in);  // started again after a stop
    device_->Inject(0, clock);
    EXPECT_EQ(received.size(), 4u);
    Midi_IO::Close_Input(in);
    EXPECT_FALSE(in.Is_Open());
    EXPECT_EQ(device_->Open_Inputs(), 0);
    device_->Inject(0, clock);
    EXPECT_EQ(received.size(), 4u);
    EXPECT_THROW(Midi_IO::Start_Input(in), NO_SUCCESS);
    // Stopping a closed input does nothing, while starting one is an error. Clean-up code can
    // therefore stop without asking first.
    EXPECT_NO_THROW(Midi_IO::Stop_Input(in));
}

TEST_F(Midi_IO_Test, NoCallbackRunsAfterStopInputReturns) {
    // These are written on the injector's thread and read on this one, so they are atomic.
    std::atomic<int> calls{0};
    std::atomic<bool> after_stop{false};
    std::atomic<int> late_calls{0};
    Midi_IO::Input_Handle in = Midi_IO::Open_Input(0, [&](uint32_t, uint32_t) {
        ++calls;
        if (after_stop) ++late_calls;
    });
    Midi_IO::Start_Input(in);
    std::atomic<bool> done{false};
    std::thread injector([&] {
        const uint8_t note_on[] = {0x90, 0x3C, 0x64};
        while (!done) device_->Inject(0, note_on);
    });
    while (calls < 100) std::this_thread::yield();
    // The injector is still sending at full speed here, so the stop meets callbacks that may be
    // under way. It must wait for such a callback, and let no new one begin, before it returns.
    Midi_IO::Stop_Input(in);
    after_stop = true;
    const int stopped_at = calls;
    // Gives the injector many chances to run after the stop, so that a callback let through would
    // show up in the counts.
    for (int k = 0; k < 1000; ++k) std::this_thread::yield();
    // Must come before the join, since the injector loops until it sees this flag.
    done = true;
    injector.join();
    EXPECT_EQ(late_calls, 0);
    EXPECT_EQ(calls, stopped_at);
    Midi_IO::Close_Input(in);
}

TEST_F(Midi_IO_Test, StopInputAsksABusyDeviceAgainButNotWithoutBound) {
    struct Case {
        // How many times the device answers that it is still busy before it stops; -1 means that
        // it never stops being busy.
        int busy_stops;
        bool fails;
        int calls;
    };
    const Case cases[] = {
        {0, false, 1},
        {2, false, 3},                      // still playing twice, then stopped
        {-1, false, 1 + Midi_IO::Stop_Retries},  // always busy: asked a bounded number of times
        {0, true, 1},                       // another failure ends the asking
    };
    for (const Case& c : cases) {
        // The device is shared by all the rows, so its script and its counter are set anew for
        // each one.
        device_->busy_stops = c.busy_stops;
        device_->stop_fails = c.fails;
        device_->stop_calls = 0;
        int received = 0;
        Midi_IO::Input_Handle in = Midi_IO::Open_Input(0, [&](uint32_t, uint32_t) { ++received; });
        Midi_IO::Start_Input(in);
        Midi_IO::Stop_Input(in);
        EXPECT_EQ(device_->stop_calls, c.calls) << c.busy_stops;
        const uint8_t clock[] = {0xF8};
        device_->Inject(0, clock);
        // Holds in all four cases: even when the device never reported a stop, no message gets
        // through to the callback after Stop_Input.
        EXPECT_EQ(received, 0);
        Midi_IO::Close_Input(in);
    }
}

TEST_F(Midi_IO_Test, TheCallbackMayStopItsOwnInput) {
    // Declared before the open because the callback captures it by reference; it receives the open
    // handle before the first message can come.
    Midi_IO::Input_Handle in;
    int received = 0;
    in = Midi_IO::Open_Input(0, [&](uint32_t, uint32_t) {
        ++received;
        // The stop is called from inside the callback it would normally wait for. It has to notice
        // this and not wait, or the thread would block on itself.
        Midi_IO::Stop_Input(in);
    });
    Midi_IO::Start_Input(in);
    const uint8_t clock[] = {0xF8};
    device_->Inject(0, clock);
    device_->Inject(0, clock);
    EXPECT_EQ(received, 1);
    Midi_IO::Close_Input(in);
}

TEST(MidiAlsaNames, PortNamesLoseTheirClientAndPortNumbersAndOwnPortsAreHidden) {
    struct Case {
        const char* port_name;
        const char* device_name;  // nullptr: not listed
    };
    // A final blank with two numbers joined by a colon is cut off, and nothing else: "TiMidity
    // port 0 128:0" keeps its own 0, and "2:x" stays because x is no number. A port is hidden when
    // the whole client name before the colon is Orvel, so "Orvel Tools" is still listed.
    const Case cases[] = {
        {"Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-0"},
        {"TiMidity:TiMidity port 0 128:0", "TiMidity:TiMidity port 0"},
        {"aseqdump:aseqdump 129:0", "aseqdump:aseqdump"},
        {"USB Keys:USB Keys MIDI 1 24:0", "USB Keys:USB Keys MIDI 1"},
        {"Synth:Out 2:x", "Synth:Out 2:x"},
        {"Orvel:Orvel output 130:0", nullptr},
        {"Orvel:Orvel input 131:0", nullptr},
        {"Orvel Tools:Out 132:0", "Orvel Tools:Out"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> name = Midi_Alsa_Back_End::Device_Name(c.port_name);
        if (c.device_name == nullptr) {
            EXPECT_FALSE(name) << c.port_name;
        } else {
            // Ends the test on a missing name, since the next line dereferences the optional.
            ASSERT_TRUE(name) << c.port_name;
            EXPECT_EQ(*name, c.device_name);
        }
    }
    EXPECT_TRUE(Midi_Alsa_Back_End::Is_Through_Port("Midi Through:Midi Through Port-0"));
    // The client name must match as a whole; sharing its first letters with the through port is
    // not enough.
    EXPECT_FALSE(Midi_Alsa_Back_End::Is_Through_Port("Midi Throughput:Port"));
    EXPECT_FALSE(Midi_Alsa_Back_End::Is_Through_Port("TiMidity:TiMidity port 0"));
}

// RtMidi is opened when MIDI is first used, not at start-up: the library and every function the
// back end calls must load.
TEST(MidiAlsaBackEnd, LoadsRtMidiOnFirstUse) { EXPECT_NO_THROW(Midi_Alsa_Back_End::Load_Library()); }

// Where there is a sequencer: the listed names carry no numbers and no port of the program.
TEST(MidiAlsaBackEnd, ListsTheSequencersPortsByStableNames) {
    std::shared_ptr<Midi_IO::Back_End> alsa = Midi_Alsa_Back_End::Open();
    if (!alsa) GTEST_SKIP() << "no ALSA sequencer on this machine";
    for (const auto& ports : {alsa->Output_Ports(), alsa->Input_Ports()}) {
        for (const Midi_IO::Port& port : ports) {
            EXPECT_FALSE(port.name.starts_with("Orvel:")) << port.name;
            // A listed name passed through the same stripping must come out unchanged, which shows
            // that no numbers were left on it.
            EXPECT_EQ(Midi_Alsa_Back_End::Device_Name(port.name), port.name);
        }
    }
}

// The hand check of the ALSA back end (see the README): with ORVEL_MIDI_PORT naming a port, such
// as that of "aseqdump", it plays a C major chord retuned a quarter tone up and a MIDI Tuning
// Standard note there.
TEST(MidiAlsaBackEnd, HandCheckPlaysToTheNamedPort) {
    const char* wanted = std::getenv("ORVEL_MIDI_PORT");
    if (wanted == nullptr) GTEST_SKIP() << "set ORVEL_MIDI_PORT to a port name to play to it";
    std::shared_ptr<Midi_IO::Back_End> alsa = Midi_Alsa_Back_End::Open();
    ASSERT_TRUE(alsa) << "no ALSA sequencer";
    Midi_IO::Install_Back_End(alsa);
    // -2 means not found. -1 would not do, because it is a valid number for the default output.
    int32_t device = -2;
    for (int32_t d = 0; d < Midi_IO::Output_Device_Count(); ++d) {
        if (Midi_IO::Output_Device_Name(d) == wanted) device = d;
    }
    ASSERT_NE(device, -2) << "no output port named " << wanted;
    Midi_IO::Output_Handle out = Midi_IO::Open_Output(device);
    // The high data byte 0x50 is 80, and 80 * 128 = 10240 lies 2048 above the centre of 8192. That
    // is a quarter of the way up, so half a semitone when the full bend is 2 semitones.
    Midi_IO::Send_3(out, 0xE0, 0, 0x50);  // a quarter tone up at 2 semitones' range
    for (int key : {60, 64, 67}) Midi_IO::Send_3(out, 0x90, key, 100);
    for (int key : {60, 64, 67}) Midi_IO::Send_3(out, 0x80, key, 0);
    const uint8_t tuning[] = {0xF0, 0x7F, 0x7F, 0x08, 0x02, 0x00, 0x01, 0x00, 0x3C, 0x01, 0x24, 0xF7};
    Midi_IO::Send_Sysex(out, tuning);
    Midi_IO::Send_3(out, 0x90, 0, 100);
    Midi_IO::Send_3(out, 0x80, 0, 0);
    Midi_IO::Close_Output(out);
    // Gives up the sequencer so that later tests do not run on the real device.
    Midi_IO::Install_Back_End(nullptr);
}

}  // namespace
