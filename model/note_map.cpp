/*
 * Holds a keyboard pattern, answers which degree a key plays, and loads the pattern from a text
 * file. Queries take a key's distance from the middle key, fold it into the entries by floor
 * modulo and add the formal octave once per repetition; with Size 0 they skip the entries and use
 * the distance itself. The entries are indexed without a bounds check, so the code relies on Size
 * staying within the capacity. Reading parses into locals first and writes to the map only after
 * the last check.
 */
#include "model/note_map.hpp"

#include <limits>

#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "model/array_editable_attributed_bounded.hpp"
#include "model/integer_literal.hpp"
#include "model/scale_math.hpp"

namespace Note_Map {

namespace AEAB = Array_Editable_Attributed_Bounded;
using Persist_Exceptions::DISK_ERROR;
using Persist_Exceptions::INVALID_FILE_DATA;
using Persist_Exceptions::OPEN_ERROR;

// Key_Map's public accessors are const, so this friend is the way the free functions change a map.
// Code that writes through it must itself keep Size within 0 .. Max_Size.
struct Map_Access {
    static Attributes& Header(Key_Map& map) { return map.header_; }
    static std::vector<int32_t>& Entries(Key_Map& map) { return map.entries_; }
};

namespace {

std::string Here(int number) { return Raise_Point("note_map", number); }

// Key is an unsigned byte, so 128 .. 255 can still arrive here, while a negative value cannot.
void Check_Key(Key key) {
    if (key > 127) throw CONSTRAINT_ERROR();
}

// Floor modulo and floor division by a positive divisor.
int64_t Floor_Mod(int64_t a, int64_t m) {
    // The remainder of a negative dividend is negative or zero in C++: -1 % 12 is -1, which
    // becomes position 11.
    const int64_t r = a % m;
    return r < 0 ? r + m : r;
}
// Subtracting the floor modulo first makes the division exact: for -1 and 12 it is -12 / 12 = -1,
// where plain division would give 0.
int64_t Floor_Div(int64_t a, int64_t m) { return (a - Floor_Mod(a, m)) / m; }

// The degree key K plays by the pattern (Size > 0): its entry plus the formal octave times its
// repetition; Unmapped for an unmapped position.
int32_t Pattern_Degree(const Key_Map& map, int64_t key) {
    // With middle key 60, Size 12, formal octave 12 and entry 11 at position 11, key 59 has c =
    // -1, so position 11 in repetition -1, and plays 11 - 12 = -1.
    const int64_t c = key - Middle_Key(map);
    const int32_t entry = map.Entries()[static_cast<size_t>(Floor_Mod(c, Size(map)))];
    // The marker must be caught before the sum, or it would be treated as a very low degree.
    if (entry == Unmapped) return Unmapped;
    return Checked::To_32(entry + int64_t{Octave_Degree(map)} * Floor_Div(c, Size(map)));
}

// Whether every key gets a degree of 32 bits whichever key is the middle one (SET MIDDLE moves
// it), so that no query of a map that was read overflows.
bool Degrees_Fit(const Attributes& h, const std::vector<int32_t>& entries) {
    if (h.Size == 0) return true;
    // Keys and middle keys both lie in 0 .. 127, so their differences span exactly this range.
    for (int64_t c = -127; c <= 127; ++c) {
        const int32_t entry = entries[static_cast<size_t>(Floor_Mod(c, h.Size))];
        if (entry == Unmapped) continue;
        const int64_t degree = entry + int64_t{h.Octave_Degree} * Floor_Div(c, h.Size);
        // A sum equal to Unmapped is refused too, because a query could not tell it from a silent
        // position.
        if (degree <= Unmapped || degree > INT32_MAX) return false;
    }
    return true;
}

// The format of ".kbm" files for the readers.
struct Mapping_File_Format {
    using Header = Attributes;
    static constexpr int Header_Lines = 7;
    static inline const std::string Instance = "note_map:312";
    // The qualification is needed: the bare name would find this member itself, not the parser of
    // the namespace.
    static void Set_Attribute(Header& h, Text_View line, int kind) { Note_Map::Set_Attribute(h, line, kind); }
};

using Reader = AEAB::Attributed_File<Mapping_File_Format>;

// Runs a reading step, a device error becoming DISK_ERROR.
template <class Step>
auto Reading(Step step) {
    try {
        return step();
    } catch (const DEVICE_ERROR&) {
        throw DISK_ERROR(Here(330));
    }
}

}  // namespace

// The capacity is checked while the first member is initialised, before the vector is sized.
// Entries start at 0, not at Unmapped, so call Clear_Entries first if unset positions are to stay
// silent.
Key_Map::Key_Map(int32_t max_size)
    : max_size_(max_size > 0 ? max_size : throw CONSTRAINT_ERROR()), entries_(static_cast<size_t>(max_size) + 1) {}

void Reset(Key_Map& map) { Map_Access::Header(map) = Attributes{}; }

// The entries are left alone, so a larger size exposes whatever was stored at the added positions.
void Set_Size(Key_Map& map, int32_t size) {
    if (size < 0 || size > map.Max_Size()) throw CONSTRAINT_ERROR();
    Map_Access::Header(map).Size = size;
}

void Set_First_Key(Key_Map& map, Key key) {
    Check_Key(key);
    Map_Access::Header(map).First_Key = key;
}

void Set_Last_Key(Key_Map& map, Key key) {
    Check_Key(key);
    Map_Access::Header(map).Last_Key = key;
}

void Set_Middle_Key(Key_Map& map, Key key) {
    Check_Key(key);
    Map_Access::Header(map).Middle_Key = key;
}

void Set_Reference_Key(Key_Map& map, Key key) {
    Check_Key(key);
    Map_Access::Header(map).Reference_Key = key;
}

void Set_Reference_Frequency(Key_Map& map, double hertz) { Map_Access::Header(map).Reference_Frequency = hertz; }

void Set_Octave_Degree(Key_Map& map, int32_t degree) { Map_Access::Header(map).Octave_Degree = degree; }

void Set_Entry(Key_Map& map, int32_t index, int32_t degree) {
    // Floor_Mod divides by Size, so an empty pattern has to be stopped here.
    if (Size(map) == 0) throw OVERFLOW(Here(120));
    // Any index wraps into the pattern: with Size 12, the indexes -1, 11 and 23 all write position
    // 11.
    Map_Access::Entries(map)[static_cast<size_t>(Floor_Mod(index, Size(map)))] = degree;
}

void Clear_Entries(Key_Map& map) {
    for (int32_t& entry : Map_Access::Entries(map)) entry = Unmapped;
}

void Copy(const Key_Map& source, Key_Map& target) {
    if (Size(source) > target.Max_Size()) throw CONSTRAINT_ERROR();
    Map_Access::Header(target) = source.Header();
    // Target entries from Size on keep their old values.
    for (int32_t k = 0; k < Size(source); ++k) Map_Access::Entries(target)[k] = source.Entries()[k];
}

int32_t Get_Entry(const Key_Map& map, int32_t index) {
    if (index < 0) throw CONSTRAINT_ERROR();
    // Unlike Set_Entry, reading does not wrap; with Size 0 every index that is not negative ends
    // here.
    if (index >= Size(map)) throw OVERFLOW(Here(150));
    return map.Entries()[static_cast<size_t>(index)];
}

int32_t Degree_Of_Key(const Key_Map& map, Key key) {
    // Keys below the middle key get negative degrees: key 0 with middle key 60 gives -60.
    if (Size(map) == 0) return int32_t{key} - Middle_Key(map);
    const int32_t degree = Pattern_Degree(map, key);
    if (degree == Unmapped) throw DOMAIN_NOT_BOUND(Here(180));
    return degree;
}

std::array<int32_t, 128> Key_Degrees(const Key_Map& map, int32_t) {
    std::array<int32_t, 128> table;
    table.fill(Unmapped);
    // When First_Key lies above Last_Key the loop does not run and the whole table stays Unmapped.
    for (int32_t key = First_Key(map); key <= Last_Key(map); ++key)
        table[static_cast<size_t>(key)] = Size(map) == 0 ? key - Middle_Key(map) : Pattern_Degree(map, key);
    return table;
}

void Degrees_For_Range(const Key_Map& map, int32_t, int32_t first_table_key, std::span<int32_t> table) {
    for (size_t k = 0; k < table.size(); ++k) {
        // The sum is taken in 64 bits because the first key may be any 32-bit value, also negative
        // or above 127.
        const int64_t key = int64_t{first_table_key} + static_cast<int64_t>(k);
        table[k] = Size(map) == 0 ? Checked::To_32(key - Middle_Key(map)) : Pattern_Degree(map, key);
    }
}

// Only the entry is looked at and no degree is formed, so a large formal octave cannot cause an
// overflow error here.
bool Is_Key_Mapped(const Key_Map& map, Key key) {
    if (Size(map) == 0) return true;
    const int64_t c = int64_t{key} - Middle_Key(map);
    return map.Entries()[static_cast<size_t>(Floor_Mod(c, Size(map)))] != Unmapped;
}

bool Is_Degree_On_Keyboard(const Key_Map& map, int32_t degree) {
    auto on_keyboard = [&](int64_t key) { return key >= First_Key(map) && key <= Last_Key(map); };
    if (Size(map) == 0) return on_keyboard(Checked::Add(degree, Middle_Key(map)));
    const int32_t octave = Octave_Degree(map);
    if (octave == 0) return false;
    // The residue is taken in 0 .. |octave| - 1 also for a negative formal octave, and the
    // repetition Q is the one that makes that residue the degree.
    const int64_t residue = Floor_Mod(degree, octave < 0 ? -int64_t{octave} : int64_t{octave});
    // For formal octave -12 and degree -7 the residue is 5 and the repetition (-7 - 5) / -12 = 1,
    // since 5 + 1 * -12 = -7.
    const int64_t repetition = (degree - residue) / octave;
    for (int32_t i = 0; i < Size(map); ++i) {
        const int32_t entry = map.Entries()[static_cast<size_t>(i)];
        if (entry != residue && entry != degree) continue;
        // An entry equal to the degree itself plays it in repetition 0.
        const int64_t q = entry == degree ? 0 : repetition;
        // With Size and formal octave 12, middle key 60 and entry 2 at position 2, degree 14 has
        // residue 2 and repetition 1, so key 12 + 60 + 2 = 74 is tested.
        return on_keyboard(Checked::To_32(q * Size(map) + Middle_Key(map) + i));
    }
    return false;
}

bool Is_Not_Multichannel_Name(Text_View name) {
    const std::string n = name.Str();
    const size_t underscore = n.rfind('_');
    if (underscore == std::string::npos) return true;
    const size_t dot = n.rfind('.');
    if (dot == std::string::npos || dot <= underscore) return true;
    const std::string channel = n.substr(underscore + 1, dot - underscore - 1);
    // Blanks around the number are dropped, so "piano_ 3 .kbm" counts as channel 3.
    const size_t first = channel.find_first_not_of(' ');
    if (first == std::string::npos) return true;
    const std::string digits = channel.substr(first, channel.find_last_not_of(' ') - first + 1);
    // The limit of two characters also keeps std::stoi in range; "piano_003.kbm" is therefore an
    // ordinary name.
    if (digits.size() > 2 || !String_Utilities::Is_Digits(digits)) return true;
    const int value = std::stoi(digits);
    return value < 1 || value > 16;
}

void Set_Attribute(Attributes& h, Text_View line, int kind) {
    try {
        switch (kind) {
            case 0: {
                const int32_t size = Integer_Literal::Value(line);
                // The upper bound is left to Read, as the capacity of the map is not known here.
                if (size < 0) throw CONSTRAINT_ERROR();
                h.Size = size;
                break;
            }
            case 1: case 2: case 3: case 4: {
                const int32_t key = Int_Utilities::Value(line, 10);
                // The test must come before the cast, which would turn 300 into key 44.
                if (key < 0 || key > 127) throw CONSTRAINT_ERROR();
                Key& field = kind == 1 ? h.First_Key : kind == 2 ? h.Last_Key : kind == 3 ? h.Middle_Key : h.Reference_Key;
                field = static_cast<Key>(key);
                break;
            }
            case 5: {
                const double hertz = Scale_Math::Ratio_Value(line);
                // Written as a negation so that NaN, for which both comparisons are false, is
                // refused along with infinity.
                if (!(hertz >= 0.0 && hertz <= std::numeric_limits<double>::max())) throw CONSTRAINT_ERROR();
                h.Reference_Frequency = hertz;
                break;
            }
            default:
                h.Octave_Degree = Integer_Literal::Value(line);
                break;
        }
    } catch (const Orvel_Error&) {
        throw INVALID_FILE_DATA(Here(240));
    }
}

int32_t Item_Value(Text_View line) {
    try {
        return Int_Utilities::Value(line, 10);
    } catch (const Int_Utilities::LEXICAL_ERROR&) {
        // Reached only when the line is not a number. The empty test comes first so that no
        // character is taken from an empty line, and only the first character counts after that.
        if (line.Is_Empty() || line.At(line.First()) == 'x' || line.At(line.First()) == 'X') return Unmapped;
        throw INVALID_FILE_DATA(Here(260));
    }
}

void Read(Key_Map& map, Text_View name) {
    if (name.Is_Empty()) throw OPEN_ERROR(Here(280));
    const std::string full = AEAB::Full_File_Name<Psc::WRONG_NAME>(name, "kbm", Mapping_File_Format::Instance);
    Attributes header;
    Reading([&] { Reader::Read_Header(full, header); });
    // Checked before the vector is allocated, so a huge size in the file does not lead to a huge
    // allocation.
    if (header.Size > map.Max_Size()) throw OVERFLOW(Here(290));
    // Positions that receive no item stay Unmapped.
    std::vector<int32_t> entries(static_cast<size_t>(header.Size), Unmapped);
    // The second pass gets its own header, so the one already checked, which sized the entries,
    // cannot change.
    Attributes again;
    Reading([&] {
        return Reader::Read_Items(full, again, header.Size,
                                  [&](int32_t k, Text_View line) { entries[static_cast<size_t>(k)] = Item_Value(line); });
    });
    if (!Degrees_Fit(header, entries)) throw INVALID_FILE_DATA(Here(300));
    // All checks are done; from here on the map is written, and its entries from the new Size on
    // keep their old values.
    Map_Access::Header(map) = header;
    for (int32_t k = 0; k < header.Size; ++k) Map_Access::Entries(map)[k] = entries[static_cast<size_t>(k)];
}

// Only the header is read, so bad entries go unnoticed. The result may be 0, which Key_Map's
// constructor does not accept as a capacity.
int32_t Read_Size(Text_View name) {
    Attributes header;
    Reading([&] { Reader::Read_Header(name.Str(), header); });
    return header.Size;
}

}  // namespace Note_Map
