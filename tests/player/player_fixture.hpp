// What the player's tests share: Standard MIDI Files built in code (well-formed and malformed),
// a recorder of what the player tells its windows, and a fixture that plays files into the
// recording back end on simulated time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "player/device_config.hpp"
#include "player/midi_recording.hpp"
#include "player/play_clock.hpp"
#include "player/player_hooks.hpp"

namespace Player_Test {

using Bytes = std::vector<uint8_t>;

Bytes Vlq(uint32_t value);
Bytes Chunk(const char (&id)[5], const Bytes& data);
// "MThd" with its length field (6 for a well-formed header) and the three fields.
Bytes Header(uint16_t format, uint16_t tracks, uint16_t division, uint32_t length = 6);
Bytes Concat(const std::vector<Bytes>& parts);

// The events of one track: each a delta time and its bytes.
class Track {
public:
    Track& Event(uint32_t delta, const Bytes& bytes);
    // The end-of-track meta event.
    Track& End(uint32_t delta = 0);
    // Bytes as they are, with no delta time before them.
    Track& Raw(const Bytes& bytes);
    const Bytes& Data() const { return data_; }

private:
    Bytes data_;
};

// A file of the given tracks (each its own "MTrk" chunk).
Bytes Smf(uint16_t format, uint16_t division, const std::vector<Track>& tracks);
// A file of one track at division 480.
Bytes Smf0(const Track& track);
// Writes Bytes to a file at Path.
void Write_File(const std::string& path, const Bytes& bytes);

// Records the player's messages to its windows, each with the clock source's time.
class Recording_Hooks : public Tembrix::Player_Hooks {
public:
    struct Call {
        int64_t time_us;
        std::string text;
    };
    void Debug_Add_Line(const std::string& line) override;
    void Main_Set_State_Field(const std::string& name) override { Add("State " + name); }
    void Main_Show_File_Name(const std::string& path) override { Add("File " + path); }
    void Main_Add_Text(const std::string& text) override { Add("Text " + text); }
    void Main_Clear_Text_List() override { Add("Clear_Text"); }
    void Display_Draw_Note(int channel, int note, int velocity) override;
    void Display_Show_Tempo(int bpm) override { Add("Tempo " + std::to_string(bpm)); }
    void Display_Show_Time(int seconds) override { Add("Time " + std::to_string(seconds)); }
    void Display_Show_Bar_Beat(int bar, int beat) override;
    void Display_Draw_Mode_Icon(int mode) override { Add("Mode " + std::to_string(mode)); }
    void Display_Show_Max_Poly(int count) override { Add("Max_Poly " + std::to_string(count)); }
    void Display_Reset() override { Add("Display_Reset"); }

    std::vector<std::string> Debug_Lines() const;
    bool Logged(const std::string& line) const;
    // The calls whose text starts with Prefix.
    std::vector<Call> Calls(const std::string& prefix) const;
    void Clear();

private:
    void Add(const std::string& text);
    mutable std::mutex mutex_;
    std::vector<std::string> debug_;
    std::vector<Call> calls_;
};

// Plays into the recording back end on simulated time, which starts at 0. The configuration is
// the default one but for no reset, no lead-in and no lead-out (so time 0 is the clock's start
// and a playback ends with its last event); a test sets what it examines.
class Player_Fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Configure(void (*change)(Tembrix::Device_Config&));
    // Writes File into the test's scratch directory.
    std::string Write(const Bytes& file);
    // Opens and starts to play File; false when either fails.
    bool Start(const Bytes& file);
    // Plays File to its end (or until an action of the test stops it).
    void Play(const Bytes& file);
    // Ends the last playback and starts afresh: the file closed, nothing recorded, time 0.
    void Again();
    // The messages that the device was sent (short and long), with their times.
    std::vector<Tembrix::Midi_Recording_Back_End::Entry> Sent() const;
    std::vector<Bytes> Sent_Bytes() const;

    Tembrix::Simulated_Time_Source clock_;
    Tembrix::Midi_Recording_Back_End device_;
    Recording_Hooks hooks_;
    std::string scratch_;
};

}  // namespace Player_Test
