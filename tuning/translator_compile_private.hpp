// What the two phases of the sequence compiler share: the state that the reading phase fills
// (translator_compile.cpp) and the output phase turns into the MIDI file
// (translator_compile_output.cpp). One Compiler lives for one call of Compile_Sequence.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"
#include "tuning/midi_file_io.hpp"
#include "tuning/translator_events.hpp"

namespace Translator::Compile_Detail {

// The time-signature table holds at most this many entries, the initial one included.
constexpr size_t Time_Signature_Capacity = 4096;
// TEXT lines stored at most; later ones are ignored.
constexpr size_t Text_Slots = 128;
// The val of VAL lines holds at most this many entries.
constexpr size_t Val_Capacity = 50;
// The initial tempo: microseconds per quarter note.
constexpr int32_t Initial_Tempo = 500000;

// A glide takes at most this many steps: one per 2 cents across the whole range of MTS values.
// The sizing pass counts no more for a glide, so no duration makes the lists larger than that.
constexpr int32_t Max_Glide_Steps = 6400;

// The Data of the NOTE_OFF that ends a glide, which releases the glide's own key.
constexpr int32_t Glide_End = 1;

struct Compiler {
    Compiler(const Scale_Bounded::Scale& given_scale, int32_t event_capacity, int32_t tempo_capacity, bool mts);

    const Scale_Bounded::Scale& Given;  // the caller's scale, never changed
    const bool MTS_Mode;
    // The pitch-bend resolution of the settings, read once for the whole compilation.
    const double Pb_Resolution;

    // The lists.
    Event_List Events;
    int32_t Last = 0;                            // events 1 .. Last
    Midi::File_IO::Tempo_List Tempi;             // pairs (time, microseconds per quarter)
    const size_t Tempo_Capacity;                 // pairs the tempo list holds
    std::vector<Midi::File_IO::Time_Signature> Signatures;  // the first is the one at time 0
    std::vector<std::string> Texts;              // slot k (1 .. 128) is Texts[k - 1]
    Scale_Bounded::Scale Work;                   // the scale notes are read in
    Scale_Bounded::Scale Chord;                  // the scale of CHORD and LADDER lines

    // The state the keywords change.
    int32_t Current_Time = 0;
    int32_t Base_Time = 0;
    bool Relative_Mode = false;
    int32_t Time_Factor = 1;
    int32_t Division = 240;
    int32_t Sequence_Velocity = 100;
    double Vary_Vel = 0.0;
    int Current_Voice = 0;
    std::array<bool, 16> Channel_Enabled;
    int Voice_Count = 0;
    double Transposition = 0.0;
    double Frequency_Offset = 0.0;
    int32_t Key_Degree = 0;
    Pitch_Notations::Notation_Code Notation = Pitch_Notations::Notation_Code::E12;
    double Notation_Step = 1.0 / 12.0;
    Pitches::Pitch Reference_Pitch = Pitches::Unison;
    int32_t Reference_Degree = 0;
    std::array<int32_t, Val_Capacity> Val{};
    int Val_Count = 0;
    bool Scale_Empty = false;
    bool Lt_Saved = false;
    std::string Outfile_Name;

    // Set by the output phase.
    bool Voice_Changed = false;
};

// The output phase: sorts the events, retunes the notes, and writes the file. Sequence_File and
// Midi_File are the names given to Compile_Sequence.
void Write_Output(Compiler& c, const std::string& sequence_file, const std::string& midi_file);

// The output name when no MIDI file name is given: the OUTFILE name, else the sequence file's
// name without a trailing ".seq" (any letter case) and with ".mid" added; and the name that the
// track name shows (before an extension is added).
struct Output_Name {
    std::string File;   // the name given to Create
    std::string Shown;  // its simple name as the track name gives it
};
Output_Name Choose_Output_Name(const std::string& sequence_file, const std::string& midi_file,
                               const std::string& outfile_name);

}  // namespace Translator::Compile_Detail
