// What every tuning dump format is built from: the values that Write_Dump_File computes once per
// call (the degree of every key, the model's offset, the mapping's offset, the key range and the
// output name) and the per-key pitch, frequency and cents derived from them; and the dispatch
// point of the formats that are no MIDI file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/note_map.hpp"
#include "model/scale_bounded.hpp"
#include "tuning/tuning_standards.hpp"
#include "tuning/tuning_standards_tune.hpp"

namespace Tuning_Standards::Tune {

struct Frame {
    const Scale_Bounded::Scale& Scale;
    const Note_Map::Key_Map& Map;
    Model_Number Model;
    int32_t Len;                      // the degrees per period
    std::string Name;                 // the output file's name, its default extension added
    std::array<int32_t, 128> Degrees; // Note_Map::Unmapped for a key that plays none
    double Model_Offset;
    double Offset;                    // the mapping's offset O in octaves
    double Ratio;                     // 2 ** O
    Keys Range;                       // the model's keys

    bool Mapped(int key) const { return Degrees[static_cast<size_t>(key)] != Note_Map::Unmapped; }
    // P (k): octaves above middle C of a mapped key.
    double Pitch(int key) const;
    // F (k): the frequency of a mapped key in hertz.
    double Frequency(int key) const;
    // C (k): P (k) * 1200 + the model offset.
    double Cents(int key) const;
};

// The frame of a call: Name is File_Name with Extension added when its simple name has no ".".
Frame Make_Frame(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& map, Model_Number model,
                 const std::string& file_name, std::string_view extension);

// X to the nearest integer, halves away from zero; COMPUTE_ERROR beyond 32 bits.
int32_t Round_Value(double x);

// Replaces the file Name by Text through a temporary file (OPEN_ERROR, DISK_ERROR).
void Write_Text_File(const std::string& name, std::string_view text);

// Writes the text, XML or binary file of a model that Is_Text_Model. The one dispatch point of
// those formats.
void Write_Export_File(const Frame& frame, const std::string& description);

}  // namespace Tuning_Standards::Tune
