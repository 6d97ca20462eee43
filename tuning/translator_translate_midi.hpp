// Retuning of a Standard MIDI File to a scale and keyboard mapping by pitch bend. Every note of a
// channel that is not excluded is mapped by the keyboard mapping to a scale degree; the degree's
// pitch is split into the nearest MIDI key and a fine bend, and the note is moved to an output
// channel whose bend equals (or, as a last resort, comes within 127 steps of) the bend it needs.
// All retuning bends go into one extra last track, the tuned pitch bend track.
//
// Retune reads the input three times: the collecting pass gathers the notes and program changes
// of all tracks into one sorted event list and prints the file's texts and instruments; the
// rewriting pass writes every track again, replaying the whole sorted list up to each note, so
// that all tracks see one joint channel allocation (notes of different tracks sounding together
// never share a channel with another bend); the pitch bend pass replays the list once more and
// writes the bends. Storage is sized by the caller's pre-scan (Count_Event over every event of
// the file) and never grows: a full output buffer raises BUFFER_OVERFLOW and the caller runs the
// whole retuning again with a larger Byte_Capacity.
//
// Chunks other than "MTrk" are skipped by the track reader and are no tracks. The output goes
// to a temporary file renamed over the target when complete; a failure leaves the old file.
//
// Raises: UNMAPPED_NOTE for a note (or polyphonic pressure) on a key without a degree;
// PITCH_RANGE_ERROR when a retuned key leaves 0 .. 127 and CHANNEL_OVERFLOW when no channel is
// near enough (both set Error_Time first); BUFFER_OVERFLOW; the file errors of
// Midi::File_IO (OPEN_ERROR, DISK_ERROR, INVALID_FILE_DATA, END_ERROR), its range errors on a
// malformed file (a track that its events overrun, a length of 2**31 or more) as
// INVALID_FILE_DATA.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/note_map.hpp"
#include "model/scale_bounded.hpp"
#include "tuning/midi_file_io.hpp"
#include "tuning/translator_compile.hpp"
#include "tuning/translator_events.hpp"

namespace Translator {

class Translate_Midi {
public:
    // Filled by the caller; the fields marked "written" are set by the retuning.
    struct Retune_Parameters {
        double Offset = 0.0;          // pitch of degree 0, octaves above middle C
        std::string Excluded_Text;    // the SET EXCLUDE list, for the report
        const Note_Map::Key_Map* Mapping = nullptr;
        std::string Output_Name;
        int32_t Track_Count = 0;      // written
        int32_t Tracks_Used = 0;      // written
        std::string Input_Name;
        const Scale_Bounded::Scale* Scale = nullptr;
        std::array<int32_t, 128> Key_Degrees{};  // Note_Map::Unmapped for unmapped keys
        int32_t Division = 0;         // written
        int32_t Tempo_Capacity = 2;
        int32_t Format = 0;
        int32_t Byte_Capacity = 300;
        int32_t Event_Capacity = 0;
        int32_t Wheel_Capacity = 0;   // the pitch-wheel messages of the retuned channels
        bool Voices_Changed = false;  // written
        bool No_Swap = false;
        bool Block_Program = false;
        bool Block_Controller = false;
        bool Block_Pitch_Bend = false;
        std::array<bool, 16> Channel_Used{};
        // Where the retuning writes its report lines.
        std::function<void(std::string_view)> Put_Line;
    };

    // The pre-scan: counts one event of the input into the capacities (after the caller has set
    // Tempo_Capacity 2, Byte_Capacity 300, Event_Capacity 0, Wheel_Capacity 0 and Format from
    // the header).
    static void Count_Event(Retune_Parameters& p, const Midi::File_IO::Track_Event& e);
    // The whole pre-scan of Input_Name: reads the header (printing "Division:" and "Number of
    // tracks:" through Put_Line), sets the capacities and Format, and counts every event.
    static void Pre_Scan(Retune_Parameters& p);

    // The input's simple name & " tuned by Orvel" (" without channel swapping" with No_Swap).
    static std::string Tuned_Track_Name(std::string_view input_name, bool no_swap);

    explicit Translate_Midi(Retune_Parameters& parameters);
    ~Translate_Midi();
    Translate_Midi(const Translate_Midi&) = delete;
    Translate_Midi& operator=(const Translate_Midi&) = delete;

    // The whole retuning: the three passes, the output file and the report.
    void Retune();

private:
    enum class Pass { Collecting, Rewriting, Pitch_Bend };

    // One event of the joint list in 12 bytes (the list of a 1 MB file holds a quarter of a
    // million, and every byte of it is written, sorted and replayed once per track): a note's key
    // (bits 0 .. 7) and velocity (bits 8 .. 15), a program or a tempo in Data. The list keeps the
    // numbering and order of Event_List (translator_events.hpp): Seq numbers the events of one
    // instant and kind class within the 256 elements before each, and the order is time, class,
    // Seq, then the order of appending.
    struct Retune_Event {
        int32_t Time = 0;
        uint16_t Track = 0;
        int16_t Seq = 0;
        uint32_t Data : 24 = 0;
        uint32_t Channel : 4 = 0;
        uint32_t Kind : 4 = 0;  // an Event_Kind
        Event_Kind Kind_Of() const { return static_cast<Event_Kind>(Kind); }
        int Key() const { return static_cast<int>(Data & 0xFF); }
        int Velocity() const { return static_cast<int>(Data >> 8 & 0xFF); }
    };
    static_assert(sizeof(Retune_Event) == 12);

    static void Count_File(Retune_Parameters& p);
    void Run_Passes();

    void Put_Byte(uint8_t b);
    void Put_Variable_Length(int32_t v);
    void Put_Meta_Text(uint8_t type, std::string_view text);
    void Put_Delta(int32_t time);

    int Allocate_Channel(int32_t bend, int c, int32_t time, int velocity);
    void Setup_Channel(int m, int c, int32_t bend);
    void Append(Retune_Event e);
    void Release(const Retune_Event& e);
    void Replay(const Retune_Event& e);
    // Brings wheel_offset_ to the moves up to and including Time, from the move at Next on;
    // returns the index of the first move after Time.
    size_t Move_Wheels(size_t next, int32_t time);
    // The pitch of a mapped key (octaves above middle C) and its retuned key and bend, each
    // computed once per retuning.
    double Key_Pitch(int key);
    Key_Bend Retuned(int key);
    void Replay_Note(int32_t t, int key, int c, Event_Kind kind);

    void Reset_Track_State();
    void Collect(const Midi::File_IO::Track_Event& e);
    void Rewrite(const Midi::File_IO::Track_Event& e);
    bool Forwarding(int m, int n) const;
    int Retuned_Key(int key);
    void Write_Chunk(Midi::File_IO::Output_File& out);
    void Collecting_Pass();
    void Rewriting_Pass(Midi::File_IO::Output_File& out);
    void Pitch_Bend_Pass(Midi::File_IO::Output_File& out);
    void Report();
    void Line(const std::string& text);
    // Values[X] := Value, X entered in Controllers (ascending) when it held no value.
    static void Set_Controller(std::array<int, 128>& values, std::vector<uint8_t>& controllers, uint8_t x, int value);

    Retune_Parameters& p_;
    Pass pass_ = Pass::Collecting;
    // The pitch-bend resolution of the settings, read once at the start of the passes.
    double resolution_ = 4096.0;

    std::vector<uint8_t> buffer_;
    size_t buffer_capacity_ = 0;
    Midi::File_IO::Tempo_List tempos_;
    // Elements 0 .. last_: element 0 is the sentinel (time 0, NOTE_OFF, Seq 0); room is reserved
    // for Event_Capacity events and never grows.
    std::vector<Retune_Event> events_;
    int32_t last_ = 0;
    // Where Append finds the element that numbers the next event.
    Latest_Positions numbering_;
    std::array<double, 128> key_pitch_{};
    std::array<bool, 128> key_pitch_known_{};
    std::array<Key_Bend, 128> key_bend_{};
    std::array<bool, 128> key_bend_known_{};

    std::array<int, 16> note_count_{};
    std::array<int32_t, 16> bend_{};
    std::array<int, 16> program_{};
    std::array<int, 16> source_program_{};
    // Per source channel, the offset of its pitch wheel from the centre: in the rewriting pass as
    // the file's messages are read, in the pitch bend pass at the time of the note being replayed
    // (a note's bend is its retuning bend plus this offset of its source channel at its time).
    std::array<int32_t, 16> wheel_offset_{};
    // The pitch-wheel moves of the retuned channels, gathered by the collecting pass and sorted
    // by time (stable: the order of the file within a time); room for Wheel_Capacity. Only the
    // moves of the tracks that are rewritten count: the bends of a pitch bend track that an
    // earlier retuning added are that retuning's, not the file's own.
    struct Wheel_Move {
        int32_t Time = 0;
        int16_t Offset = 0;
        uint8_t Channel = 0;
        uint16_t Track = 0;
    };
    std::vector<Wheel_Move> wheel_moves_;
    // Per source channel, the output channels given to it: bit I for output channel I.
    std::array<uint16_t, 16> assigned_{};
    std::array<std::array<int, 128>, 16> sent_{};
    std::array<std::array<int, 128>, 16> source_value_{};
    // The controllers that hold a value in sent_ and source_value_, per channel, ascending: a
    // note's channel set-up visits these alone instead of all 128 for every note.
    std::array<std::vector<uint8_t>, 16> sent_controllers_;
    std::array<std::vector<uint8_t>, 16> source_controllers_;
    std::array<std::array<std::pair<int, int>, 128>, 16> note_map_{};

    int32_t last_written_ = 0;
    int32_t current_time_ = 0;
    int32_t cursor_ = 0;
    int32_t current_track_ = 0;

    int32_t events_read_ = 0;
    int32_t skipped_tracks_ = 0;
    int32_t bends_read_ = 0;
    int32_t bends_written_ = 0;
    int32_t system_exclusive_ = 0;
    int32_t non_registered_ = 0;
    int32_t registered_messages_ = 0;
    std::vector<std::pair<int, int>> registered_;
    std::array<bool, 128> controllers_seen_{};
    std::array<bool, 128> programs_used_{};
    std::string first_track_name_;
    bool have_track_name_ = false;
    bool bends_limited_ = false;
    bool bends_inaccurate_ = false;
};

}  // namespace Translator
