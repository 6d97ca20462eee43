/*
 * Builds Standard MIDI Files byte by byte, records what the player tells its windows, and sets up
 * and tears down each test around a simulated clock and a recording device. Vlq, Chunk and Header
 * make the pieces that Track and Smf join into a file; the fixture writes that file to a scratch
 * folder, opens it and plays it. Tests then compare the recorded device entries and hook calls,
 * both of which pile up until they are cleared.
 */
#include "player_fixture.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "player/midi_dev.hpp"
#include "player/playback_state.hpp"
#include "player/seq_engine.hpp"

namespace Player_Test {

using namespace Tembrix;

// The lowest seven bits go last without the 0x80 mark, and each higher group is put in front with
// it: 480 gives 0x83 0x60, and 0 gives the single byte 0x00.
Bytes Vlq(uint32_t value) {
    Bytes bytes{uint8_t(value & 0x7F)};
    while (value >>= 7) bytes.insert(bytes.begin(), uint8_t(0x80 | (value & 0x7F)));
    return bytes;
}

// The id is four letters plus the terminating null, which is not copied. The size is written high
// byte first.
Bytes Chunk(const char (&id)[5], const Bytes& data) {
    Bytes chunk(id, id + 4);
    const uint32_t size = uint32_t(data.size());
    for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(uint8_t(size >> shift));
    chunk.insert(chunk.end(), data.begin(), data.end());
    return chunk;
}

Bytes Header(uint16_t format, uint16_t tracks, uint16_t division, uint32_t length) {
    Bytes header{'M', 'T', 'h', 'd'};
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(uint8_t(length >> shift));
    for (uint16_t field : {format, tracks, division}) {
        header.push_back(uint8_t(field >> 8));
        header.push_back(uint8_t(field));
    }
    // A length of 8 adds two zero bytes after the fields. Without the test, a length below 6 would
    // wrap around in the unsigned subtraction and ask for a huge vector.
    if (length > 6) header.resize(header.size() + (length - 6), 0);
    return header;
}

Bytes Concat(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The bytes are appended unchecked, so a test can build malformed events too.
Track& Track::Event(uint32_t delta, const Bytes& bytes) {
    const Bytes time = Vlq(delta);
    data_.insert(data_.end(), time.begin(), time.end());
    data_.insert(data_.end(), bytes.begin(), bytes.end());
    return *this;
}

Track& Track::End(uint32_t delta) { return Event(delta, {0xFF, 0x2F, 0x00}); }

Track& Track::Raw(const Bytes& bytes) {
    data_.insert(data_.end(), bytes.begin(), bytes.end());
    return *this;
}

Bytes Smf(uint16_t format, uint16_t division, const std::vector<Track>& tracks) {
    Bytes file = Header(format, uint16_t(tracks.size()), division);
    for (const Track& track : tracks) {
        const Bytes chunk = Chunk("MTrk", track.Data());
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

Bytes Smf0(const Track& track) { return Smf(0, 480, {track}); }

void Write_File(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void Recording_Hooks::Add(const std::string& text) {
    // The time is read before locking, so the mutex is not held during a call into the clock
    // source.
    const int64_t now = Clock_Source().Now_Us();
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back({now, text});
}

void Recording_Hooks::Debug_Add_Line(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    debug_.push_back(line);
}

void Recording_Hooks::Display_Draw_Note(int channel, int note, int velocity) {
    Add("Note " + std::to_string(channel) + " " + std::to_string(note) + " " + std::to_string(velocity));
}

void Recording_Hooks::Display_Show_Bar_Beat(int bar, int beat) {
    Add("Bar_Beat " + std::to_string(bar) + " " + std::to_string(beat));
}

std::vector<std::string> Recording_Hooks::Debug_Lines() const {
    // Returns a copy made under the lock, so a caller can examine it while another thread goes on
    // adding lines.
    std::lock_guard<std::mutex> lock(mutex_);
    return debug_;
}

bool Recording_Hooks::Logged(const std::string& line) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::find(debug_.begin(), debug_.end(), line) != debug_.end();
}

std::vector<Recording_Hooks::Call> Recording_Hooks::Calls(const std::string& prefix) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Call> found;
    for (const Call& call : calls_)
        if (call.text.starts_with(prefix)) found.push_back(call);
    return found;
}

void Recording_Hooks::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    debug_.clear();
    calls_.clear();
}

void Player_Fixture::SetUp() {
    Clock_Install_Source(&clock_);
    MidiDev_Install_Back_End(&device_);
    Install_Hooks(&hooks_);
    Configure([](Device_Config&) {});
    Seq_Init();
    App_Reset_Display();
    // mkdtemp replaces the X's in place, so this must be a writable array.
    char pattern[] = "/tmp/tembrix_test_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    scratch_ = pattern;
    // Drops what the set-up calls above recorded, so a test sees only its own.
    hooks_.Clear();
}

void Player_Fixture::TearDown() {
    // Playback ends first, because the hooks, device and clock it uses are members that die with
    // this fixture.
    Player_Stop_And_Close();
    Install_Hooks(nullptr);
    MidiDev_Install_Back_End(nullptr);
    Clock_Install_Source(nullptr);
    Config_Set(Device_Config{});
    // With an error code, a failed removal does not throw.
    std::error_code ignored;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
}

void Player_Fixture::Configure(void (*change)(Device_Config&)) {
    // Each call starts from the defaults again, so changes from an earlier call do not add up.
    Device_Config config;
    config.reset_type = uint16_t(Reset_Type::None);
    config.lead_in_ms = 0;
    config.lead_out_ms = 0;
    change(config);
    Config_Set(config);
}

std::string Player_Fixture::Write(const Bytes& file) {
    // Counts across all tests of the process, so a second file in one test never overwrites the
    // first.
    static int count = 0;
    const std::string path = scratch_ + "/file" + std::to_string(++count) + ".mid";
    Write_File(path, file);
    return path;
}

bool Player_Fixture::Start(const Bytes& file) { return Seq_Open(Write(file)) && Seq_Play(); }

void Player_Fixture::Play(const Bytes& file) {
    ASSERT_TRUE(Start(file));
    // Stop leaves the file open; Again or TearDown closes it.
    Seq_Wait_State(Seq_Status::Stop);
}

void Player_Fixture::Again() {
    // Closing comes before clearing, so nothing from the old playback lands in the fresh records.
    ASSERT_TRUE(Player_Stop_And_Close());
    device_.Clear();
    hooks_.Clear();
    clock_.Reset();
}

std::vector<Midi_Recording_Back_End::Entry> Player_Fixture::Sent() const {
    std::vector<Midi_Recording_Back_End::Entry> sent;
    for (const auto& entry : device_.Entries())
        if (entry.kind == Midi_Recording_Back_End::Kind::Short || entry.kind == Midi_Recording_Back_End::Kind::Long)
            sent.push_back(entry);
    return sent;
}

std::vector<Bytes> Player_Fixture::Sent_Bytes() const { return device_.Messages(); }

}  // namespace Player_Test
