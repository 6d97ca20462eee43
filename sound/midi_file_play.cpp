#include "sound/midi_file_play.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "sound/midi_io.hpp"
#include "sound/scale_sound.hpp"
#include "tuning/midi_file_io.hpp"

namespace Midi_File_Play {

namespace {

class Real_Clock final : public Clock {
public:
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void Sleep(double seconds) override {
        if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};

struct Player {
    std::mutex mutex;  // the clock to use; taken by Set_Clock and Play
    std::shared_ptr<Clock> clock = std::make_shared<Real_Clock>();
    std::thread thread;  // touched by the GUI thread only
    std::atomic<bool> stop{false};
    std::atomic<bool> running{false};
};

// Never destroyed: the exit handler and late callers find it whatever the order of the program's
// end.
Player& The_Player() {
    static Player* player = new Player;
    return *player;
}

constexpr int32_t Default_Tempo = 500000;  // microseconds per quarter note

struct Tick_Event {
    int32_t tick;
    std::vector<uint8_t> bytes;
};

// Seconds from the start for each tick, by the tempo changes (tick, microseconds per quarter
// note) sorted by tick. A division with its top bit set counts frames per second and ticks per
// frame.
class Tempo_Map {
public:
    Tempo_Map(int32_t division, std::vector<std::pair<int32_t, int32_t>> changes) : changes_(std::move(changes)) {
        if (division & 0x8000) {
            const int frames = -static_cast<int8_t>(static_cast<uint8_t>((division >> 8) & 0xFF));
            const int per_frame = division & 0xFF;
            const double fps = frames == 29 ? 29.97 : frames;
            smpte_tick_seconds_ = fps > 0 && per_frame > 0 ? 1.0 / (fps * per_frame) : 0.0;
        } else {
            ticks_per_quarter_ = division > 0 ? division : 96;
        }
    }

    double Seconds(int32_t tick) const {
        if (smpte_tick_seconds_ > 0.0) return tick * smpte_tick_seconds_;
        double seconds = 0.0;
        int32_t at = 0;
        int32_t tempo = Default_Tempo;
        for (const auto& [change_tick, change_tempo] : changes_) {
            if (change_tick >= tick) break;
            seconds += Span(change_tick - at, tempo);
            at = change_tick;
            tempo = change_tempo;
        }
        return seconds + Span(tick - at, tempo);
    }

private:
    double Span(int32_t ticks, int32_t tempo) const {
        return static_cast<double>(ticks) * tempo / 1.0e6 / ticks_per_quarter_;
    }

    std::vector<std::pair<int32_t, int32_t>> changes_;
    int32_t ticks_per_quarter_ = 96;
    double smpte_tick_seconds_ = 0.0;
};

std::vector<Timed_Event> Read_Events(const std::string& file_name) {
    Midi::File_IO::Input_File input;
    input.Open(file_name);
    const Midi::File_IO::Header header = input.Read_Header();
    std::vector<Tick_Event> events;
    std::vector<std::pair<int32_t, int32_t>> tempi;
    for (int32_t track = 0; track < header.Tracks; ++track) {
        input.Read_Track([&](const Midi::File_IO::Track_Event& e) {
            switch (e.Kind) {
                case Midi::File_IO::Event_Kind::Channel: {
                    Tick_Event& t = events.emplace_back(Tick_Event{e.Time, {e.Status}});
                    t.bytes.insert(t.bytes.end(), e.Bytes.begin(), e.Bytes.end());
                    break;
                }
                case Midi::File_IO::Event_Kind::System_Exclusive: {
                    std::vector<uint8_t> bytes{0xF0};
                    bytes.insert(bytes.end(), e.Bytes.begin(), e.Bytes.end());
                    if (bytes.back() != 0xF7) bytes.push_back(0xF7);
                    // The device layer takes messages of at most its buffer's size.
                    if (bytes.size() <= Midi_IO::Long_Buffer_Size) events.push_back(Tick_Event{e.Time, std::move(bytes)});
                    break;
                }
                case Midi::File_IO::Event_Kind::Meta:
                    if (e.Bytes.size() == 4 && e.Bytes[0] == 0x51)
                        tempi.emplace_back(e.Time, (e.Bytes[1] << 16) | (e.Bytes[2] << 8) | e.Bytes[3]);
                    break;
            }
        });
    }
    input.Close_Input();
    std::stable_sort(events.begin(), events.end(), [](const Tick_Event& a, const Tick_Event& b) { return a.tick < b.tick; });
    std::stable_sort(tempi.begin(), tempi.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const Tempo_Map map(header.Division, std::move(tempi));
    std::vector<Timed_Event> timeline;
    timeline.reserve(events.size());
    for (Tick_Event& e : events) timeline.push_back(Timed_Event{map.Seconds(e.tick), std::move(e.bytes)});
    return timeline;
}

// The notes that the file has started and not yet ended, per channel and key.
class Sounding_Notes {
public:
    void Note(const std::vector<uint8_t>& bytes) {
        if (bytes.size() < 3) return;
        const int kind = bytes[0] & 0xF0;
        uint8_t& count = counts_[bytes[0] & 0x0F][bytes[1] & 0x7F];
        if (kind == 0x90 && bytes[2] > 0) {
            if (count < 255) ++count;
        } else if ((kind == 0x80 || kind == 0x90) && count > 0) {
            --count;
        }
    }
    // A note-off for every note still sounding, as often as it was started.
    void Release(const Midi_IO::Output_Handle& handle) {
        for (int channel = 0; channel < 16; ++channel) {
            for (int key = 0; key < 128; ++key) {
                for (; counts_[channel][key] > 0; --counts_[channel][key]) {
                    if (handle.Is_Open()) Midi_IO::Send_3(handle, 0x80 + channel, key, 0);
                }
            }
        }
    }

private:
    std::array<std::array<uint8_t, 128>, 16> counts_{};
};

void Send(const Midi_IO::Output_Handle& handle, const std::vector<uint8_t>& bytes) {
    if (!handle.Is_Open()) return;
    if (bytes[0] == 0xF0) {
        Midi_IO::Send_Sysex(handle, bytes);
    } else if (bytes.size() == 3) {
        Midi_IO::Send_3(handle, bytes[0], bytes[1], bytes[2]);
    } else if (bytes.size() == 2) {
        Midi_IO::Send_2(handle, bytes[0], bytes[1]);
    }
}

void Run(std::vector<Timed_Event> timeline, Midi_IO::Output_Handle handle, std::shared_ptr<Clock> clock,
         std::atomic<bool>& stop, std::atomic<bool>& running) {
    Sounding_Notes notes;
    try {
        const double start = clock->Now();
        for (const Timed_Event& e : timeline) {
            const double due = start + e.Time;
            for (double now = clock->Now(); !stop.load() && now < due; now = clock->Now())
                clock->Sleep(std::min(Sleep_Slice, due - now));
            if (stop.load()) break;
            Send(handle, e.Bytes);
            notes.Note(e.Bytes);
        }
    } catch (const Midi_IO::NO_SUCCESS&) {
        // A device that fails ends the playing; the notes are released as far as it lets us.
    }
    try {
        notes.Release(handle);
    } catch (const Midi_IO::NO_SUCCESS&) {
    }
    try {
        if (handle.Is_Open()) Midi_IO::Close_Output(handle);
    } catch (const Midi_IO::NO_SUCCESS&) {
    }
    running.store(false);
}

void Stop_At_Exit() {
    try {
        Stop();
    } catch (...) {
        // The program ends: nothing more can be done.
    }
}

}  // namespace

void Set_Clock(std::shared_ptr<Clock> clock) {
    Player& p = The_Player();
    std::lock_guard guard(p.mutex);
    p.clock = clock ? std::move(clock) : std::make_shared<Real_Clock>();
}

std::vector<Timed_Event> Read_Timeline(const std::string& file_name) {
    try {
        return Read_Events(file_name);
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        throw;
    } catch (const Orvel_Error&) {
        // A file that is not a MIDI file, or ends within its chunks, is refused as not openable.
        throw Persist_Exceptions::OPEN_ERROR(Raise_Point("midi_file_play", 1));
    }
}

void Play(const std::string& file_name) {
    Stop();
    std::vector<Timed_Event> timeline = Read_Timeline(file_name);
    if (Scale_Sound::Output_Users() > 0) throw PLAY_ERROR(Raise_Point("midi_file_play", 2));
    Scale_Sound::Load_Settings();
    const int32_t device = Scale_Sound::Output_Device();
    Midi_IO::Output_Handle handle;
    // Without a device the file plays silently; the user is told why once a run.
    if (device == Scale_Sound::No_Output) Scale_Sound::Tell_Silent_Play();
    if (device != Scale_Sound::No_Output) {
        try {
            handle = Midi_IO::Open_Output(device);
        } catch (const Midi_IO::NO_SUCCESS&) {
            throw PLAY_ERROR(Raise_Point("midi_file_play", 3));
        }
    }
    // Registered after the device layer's own state exists, so that it runs before that ends.
    static const bool exit_handler = std::atexit(Stop_At_Exit) == 0;
    (void)exit_handler;
    Player& p = The_Player();
    std::shared_ptr<Clock> clock;
    {
        std::lock_guard guard(p.mutex);
        clock = p.clock;
    }
    p.stop.store(false);
    p.running.store(true);
    try {
        p.thread = std::thread(Run, std::move(timeline), handle, std::move(clock), std::ref(p.stop),
                               std::ref(p.running));
    } catch (const std::system_error&) {
        p.running.store(false);
        if (handle.Is_Open()) Midi_IO::Close_Output(handle);
        throw PLAY_ERROR(Raise_Point("midi_file_play", 4));
    }
}

void Stop() {
    Player& p = The_Player();
    if (!p.thread.joinable()) return;
    p.stop.store(true);
    p.thread.join();
    p.stop.store(false);
}

bool Is_Playing() { return The_Player().running.load(); }

}  // namespace Midi_File_Play
