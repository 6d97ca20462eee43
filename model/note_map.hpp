// Keyboard mappings: which scale degree each MIDI key plays, and which key anchors the tuning at
// a given frequency. For a key K with C = K - Middle_Key, a linear mapping (Size 0) plays degree
// C; a patterned mapping plays Entries (C mod Size) + Octave_Degree * floor (C / Size), or
// nothing when that entry is Unmapped. First_Key .. Last_Key bound the keys that the degree
// table gives a degree to. The reader of ".kbm" files is here too.
//
// Range errors (a value outside its declared range, an index outside the entries, an overflow of
// the degree arithmetic) are CONSTRAINT_ERROR.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"

namespace Note_Map {

ORVEL_ERROR(OVERFLOW, "NOTE_MAP.OVERFLOW");
ORVEL_ERROR(DOMAIN_NOT_BOUND, "NOTE_MAP.DOMAIN_NOT_BOUND");
namespace Psc {
ORVEL_ERROR(WRONG_NAME, "NOTE_MAP.PSC.WRONG_NAME");
}

using Key = uint8_t;  // a MIDI key, 0 .. 127

// The entry of a position (and, in degree tables, a key) that plays nothing.
constexpr int32_t Unmapped = INT32_MIN;
constexpr double Default_Reference_Frequency = 261.6255653005986;

// The seven header values of a mapping file, in file order (kinds 0 to 6).
struct Attributes {
    int32_t Size = 0;
    Key First_Key = 0;
    Key Last_Key = 127;
    Key Middle_Key = 60;
    Key Reference_Key = 60;
    double Reference_Frequency = Default_Reference_Frequency;
    int32_t Octave_Degree = 0;
};

class Key_Map {
public:
    // Initialize: a mapping of capacity Max_Size (> 0, else CONSTRAINT_ERROR) with every field at
    // its default (linear, keys 0 to 127, middle and reference key 60).
    explicit Key_Map(int32_t max_size);

    int32_t Max_Size() const noexcept { return max_size_; }
    const Attributes& Header() const noexcept { return header_; }
    // Entries 0 .. Max_Size as stored (positions Size and above are not read by the operations).
    const std::vector<int32_t>& Entries() const noexcept { return entries_; }

private:
    friend struct Map_Access;

    int32_t max_size_;
    Attributes header_;
    std::vector<int32_t> entries_;
};

// Every field but the capacity and the entries back to its default.
void Reset(Key_Map& map);
// CONSTRAINT_ERROR for a size outside 0 .. Max_Size.
void Set_Size(Key_Map& map, int32_t size);
// Keys outside 0 .. 127 are CONSTRAINT_ERROR.
void Set_First_Key(Key_Map& map, Key key);
void Set_Last_Key(Key_Map& map, Key key);
void Set_Middle_Key(Key_Map& map, Key key);
void Set_Reference_Key(Key_Map& map, Key key);
void Set_Reference_Frequency(Key_Map& map, double hertz);
void Set_Octave_Degree(Key_Map& map, int32_t degree);
// Entries (Index mod Size) := Degree; OVERFLOW when Size = 0.
void Set_Entry(Key_Map& map, int32_t index, int32_t degree);
// Every entry 0 .. Max_Size := Unmapped.
void Clear_Entries(Key_Map& map);
// Target's header and entries 0 .. Size - 1 := Source's; CONSTRAINT_ERROR (Target unchanged) when
// Source's Size exceeds Target's capacity.
void Copy(const Key_Map& source, Key_Map& target);

inline Key First_Key(const Key_Map& map) { return map.Header().First_Key; }
inline Key Last_Key(const Key_Map& map) { return map.Header().Last_Key; }
inline Key Middle_Key(const Key_Map& map) { return map.Header().Middle_Key; }
inline Key Reference_Key(const Key_Map& map) { return map.Header().Reference_Key; }
inline double Reference_Frequency(const Key_Map& map) { return map.Header().Reference_Frequency; }
inline int32_t Size(const Key_Map& map) { return map.Header().Size; }
inline int32_t Octave_Degree(const Key_Map& map) { return map.Header().Octave_Degree; }
// Reference_Key - Middle_Key: the degree the reference key has in a linear mapping.
inline int32_t Reference_Offset(const Key_Map& map) { return int32_t{Reference_Key(map)} - Middle_Key(map); }
// Entries (Index); OVERFLOW for Index >= Size, CONSTRAINT_ERROR for a negative Index.
int32_t Get_Entry(const Key_Map& map, int32_t index);

// The degree the key plays; DOMAIN_NOT_BOUND for an unmapped position; CONSTRAINT_ERROR when the
// degree leaves 32 bits (a map whose entries and formal octave were set so large that the degrees
// of the far keys overflow; Read refuses such a file).
int32_t Degree_Of_Key(const Key_Map& map, Key key);
// The degree of every key 0 .. 127: Unmapped outside First_Key .. Last_Key and for unmapped
// positions. The scale size plays no part. CONSTRAINT_ERROR as for Degree_Of_Key.
std::array<int32_t, 128> Key_Degrees(const Key_Map& map, int32_t scale_size);
// The degree of every key First_Table_Key, First_Table_Key + 1, ... into Table, without the
// First_Key .. Last_Key bound; Unmapped for unmapped positions. The scale size plays no part.
// CONSTRAINT_ERROR as for Degree_Of_Key.
void Degrees_For_Range(const Key_Map& map, int32_t scale_size, int32_t first_table_key, std::span<int32_t> table);
// True when Size = 0 or the key's position is mapped; First_Key and Last_Key play no part.
bool Is_Key_Mapped(const Key_Map& map, Key key);
// Whether a key in First_Key .. Last_Key plays the degree (the first position whose entry plays it
// decides).
bool Is_Degree_On_Keyboard(const Key_Map& map, int32_t degree);
// False exactly when the name is a member of a multichannel set: its text between the last "_"
// and the last "." is a channel number 1 to 16 ("piano_3.kbm").
bool Is_Not_Multichannel_Name(Text_View name);

// Reads the ".kbm" file Name (completed with "kbm") into Map; on any failure Map is unchanged.
// OPEN_ERROR for an empty name or a file that cannot be opened; DISK_ERROR for a device error;
// INVALID_FILE_DATA for a missing or bad header value or a bad entry, and for entries and a formal
// octave so large that a key's degree would leave 32 bits with some middle key; OVERFLOW when the
// file's size exceeds the capacity of Map; Line_Reader::Line_Too_Long (naming the file) for a line beyond
// the bound of every line reader.
void Read(Key_Map& map, Text_View name);
// The map size in the header of the file named exactly Name; the errors of the header pass.
int32_t Read_Size(Text_View name);

// The file format's parsers. Set_Attribute parses header line Kind (0 to 6) into H;
// Item_Value parses one entry line. Both raise INVALID_FILE_DATA for a bad line.
void Set_Attribute(Attributes& h, Text_View line, int kind);
int32_t Item_Value(Text_View line);

}  // namespace Note_Map
