#include "model/intervals.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/file_access.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/parameter_input.hpp"
#include "foundation/text_characters.hpp"
#include "model/scale_math.hpp"
#include "shipped_intnam.h"

namespace Intervals {

namespace RML = Rational_Math_Lib;
using Rational_Math_Lib::Rational;

namespace {

std::string Here(int number) { return Raise_Point("intervals", number); }

// An entry's name is a view of its dictionary's pool of names (Dictionary::names).
struct Entry {
    Rational ratio;
    std::string_view name;
    size_t name_first = 0;  // where the name lies in the pool while the pool still grows
};

uint64_t Key(Rational r) {
    return (uint64_t{static_cast<uint32_t>(r.Numerator)} << 32) | static_cast<uint32_t>(r.Denominator);
}

// The first entry of each ratio, found by its key in an open-addressed table of a power of two
// slots, at least twice as many as entries: a listing looks up the name of every exact pitch.
// A slot holds the key beside the entry itself, so that a probe reads nothing else. The entries
// are those of the vector given to Build, which must keep them where they are: a dictionary is
// moved, never copied. An index never built has two empty slots and finds nothing.
class Ratio_Index {
public:
    Ratio_Index() : slots_(2) {}

    void Build(const std::vector<Entry>& entries) {
        int bits = 4;
        while ((size_t{1} << bits) < 2 * entries.size()) ++bits;
        slots_.assign(size_t{1} << bits, Slot{});
        shift_ = 64 - bits;
        mask_ = slots_.size() - 1;
        for (const Entry& e : entries) {
            const uint64_t key = Key(e.ratio);
            Slot& slot = slots_[Slot_Of(key)];
            if (slot.entry == nullptr) slot = {key, &e};
        }
    }
    // The first entry of Key's ratio, or null.
    const Entry* Find(uint64_t key) const { return slots_[Slot_Of(key)].entry; }

private:
    struct Slot {
        uint64_t key = 0;
        const Entry* entry = nullptr;  // null for an empty slot
    };

    // The slot that holds Key's entry, or the empty one where it would go.
    size_t Slot_Of(uint64_t key) const {
        const Slot* const slots = slots_.data();
        size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> shift_);
        while (slots[i].entry != nullptr && slots[i].key != key) i = (i + 1) & mask_;
        return i;
    }

    int shift_ = 63;
    size_t mask_ = 1;
    std::vector<Slot> slots_;
};

// The odd part of a positive N: N without its factors of 2.
uint32_t Odd_Part(int32_t n) {
    const auto u = static_cast<uint32_t>(n);
    return u >> std::countr_zero(u);
}

// One bit for the odd parts of the numerator and denominator of every entry whose parts are
// positive. Halving and doubling keep a ratio's odd parts, so a ratio whose odd parts find their
// bit clear is no entry, and no entry times a power of 2 either; a set bit may be shared.
class Odd_Part_Mask {
public:
    void Build(const std::vector<Entry>& entries) {
        words_.fill(0);
        for (const Entry& e : entries) {
            if (e.ratio.Numerator <= 0 || e.ratio.Denominator <= 0) continue;
            const size_t bit = Bit_Of(Odd_Part(e.ratio.Numerator), Odd_Part(e.ratio.Denominator));
            words_[bit / 64] |= uint64_t{1} << (bit % 64);
        }
    }
    bool May_Hold(uint32_t odd_numerator, uint32_t odd_denominator) const {
        const size_t bit = Bit_Of(odd_numerator, odd_denominator);
        return (words_[bit / 64] >> (bit % 64)) & 1u;
    }

private:
    static constexpr int Bits = 13;
    static size_t Bit_Of(uint32_t c, uint32_t w) {
        return static_cast<size_t>((((uint64_t{c} << 32) | w) * 0x9E3779B97F4A7C15u) >> (64 - Bits));
    }

    std::array<uint64_t, (size_t{1} << Bits) / 64> words_{};
};

// The memo's key of a ratio: its two terms as they lie in memory, which a probe need not
// rearrange. No positive ratio has the key 0.
uint64_t Memo_Key(Rational r) {
    static_assert(sizeof(Rational) == sizeof(uint64_t));
    return std::bit_cast<uint64_t>(r);
}

// Recent names of positive ratios by their Memo_Key: a direct-mapped table of a fixed number of
// slots, made when the first name is kept. A slot holds the name as a view of the dictionary's
// own entry when the rules answered with one, else of the slot's own bytes, which take a name of
// up to Name_Bytes; a longer composed name is not kept and is found by the rules each time. A
// memo belongs to one dictionary and is made with it, empty, so that no kept name outlives the
// entries and the language it was found under. Before the first name is kept, a probe reads one
// of two empty slots.
class Name_Memo {
    struct Slot {
        uint64_t key;  // 0 for an empty slot
        std::string_view name;
    };

public:
    static constexpr int Bits = 12;
    static constexpr size_t Name_Bytes = 48;

    Name_Memo() = default;
    Name_Memo(Name_Memo&& other) noexcept { *this = std::move(other); }
    Name_Memo& operator=(Name_Memo&& other) noexcept {
        if (this != &other) {
            table_ = std::move(other.table_);
            bytes_ = std::move(other.bytes_);
            slots_ = std::exchange(other.slots_, No_Slots);
            shift_ = std::exchange(other.shift_, 63);
        }
        return *this;
    }
    Name_Memo(const Name_Memo&) = delete;
    Name_Memo& operator=(const Name_Memo&) = delete;
    ~Name_Memo() = default;

    // Takes the table and bytes of Other, the memo of the dictionary that this one's replaces,
    // with every slot made empty, when this memo has none yet: a dictionary loaded again and again
    // reuses its memo's storage rather than allocating (and touching) a third of a megabyte anew.
    // Other is left as a memo never used. No kept name survives: this memo is as empty as a new
    // one.
    void Take_Storage(Name_Memo& other) noexcept {
        if (table_ || !other.table_ || this == &other) return;
        table_ = std::move(other.table_);
        bytes_ = std::move(other.bytes_);
        other.slots_ = No_Slots;
        other.shift_ = 63;
        std::fill_n(table_.get(), Slots, Slot{});
        slots_ = table_.get();
        shift_ = 64 - Bits;
    }

    // The kept name of Key's ratio, or null: null for any key never kept (an empty slot's key 0
    // is that of 0/0, which is never kept).
    const std::string_view* Find(uint64_t key) const {
        const Slot& slot = slots_[Slot_Of(key)];
        return slot.key == key && key != 0 ? &slot.name : nullptr;
    }
    // Keeps the name of Key's ratio in its slot, in place of the name there. A name in Room is
    // copied; any other (an entry's name) must live as long as the dictionary.
    void Keep(uint64_t key, std::string_view name, const std::string& room) {
        if (!table_) {
            table_ = std::make_unique<Slot[]>(Slots);  // empty slots
            bytes_.reset(new char[Slots * Name_Bytes]);  // written before they are read
            slots_ = table_.get();
            shift_ = 64 - Bits;
        }
        const size_t i = Slot_Of(key);
        const std::less_equal<const char*> at_or_before;
        if (!name.empty() && at_or_before(room.data(), name.data()) &&
            at_or_before(name.data(), room.data() + room.size())) {
            if (name.size() > Name_Bytes) return;
            char* const bytes = &bytes_[i * Name_Bytes];
            std::memcpy(bytes, name.data(), name.size());
            name = {bytes, name.size()};
        }
        slots_[i] = {key, name};
    }

private:
    static constexpr size_t Slots = size_t{1} << Bits;

    size_t Slot_Of(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> shift_); }

    static inline Slot No_Slots[2] = {};
    std::unique_ptr<Slot[]> table_;
    std::unique_ptr<char[]> bytes_;
    Slot* slots_ = No_Slots;
    int shift_ = 63;
};

struct Dictionary {
    Dictionary() = default;
    // Moved only: the index points into the entries.
    Dictionary(Dictionary&&) = default;
    Dictionary& operator=(Dictionary&&) = default;
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    std::vector<Entry> entries;
    // The names of all entries, one after another: one allocation for the whole dictionary (a
    // string each took one a name, and a dictionary replaced by one of another size left the
    // counts of allocations and releases apart). Never held in the string itself (see
    // Read_Entries), so that a move keeps the entries' views valid.
    std::string names;
    bool dutch = false;
    Ratio_Index first;
    Odd_Part_Mask odd_parts;
    Name_Memo memo;
};

[[gnu::always_inline]] inline Dictionary& Stored() {
    // Never destroyed: the program's end need not free the names.
    static Dictionary& dictionary = *new Dictionary;
    return dictionary;
}

// Makes Fresh the stored dictionary; its memo takes the storage of the one it replaces.
void Replace_Stored(Dictionary fresh) {
    Dictionary& stored = Stored();
    fresh.memo.Take_Storage(stored.memo);
    stored = std::move(fresh);
}

std::string_view Shipped_Text() {
    return {reinterpret_cast<const char*>(Shipped_Intnam_Bytes), sizeof Shipped_Intnam_Bytes};
}

// The file whose names the start found to be the shipped ones: they are read at their first use.
struct Waiting_Load {
    bool waiting = false;
    std::string file_name;
};

[[gnu::always_inline]] inline Waiting_Load& Waiting() {
    static Waiting_Load& waiting = *new Waiting_Load;
    return waiting;
}

Dictionary Read_Shipped_Dictionary(const std::string& file_name);

// The stored dictionary once no load waits for it; null before the first use and while a
// load waits. Load leaves it as it is (the stored dictionary stays the same object); Start
// clears it when it leaves a load waiting.
constinit Dictionary* ready_dictionary = nullptr;

// Current when no dictionary is known to be ready: the waiting load is done first.
[[gnu::noinline]] Dictionary& Ready_Dictionary() {
    Waiting_Load& w = Waiting();
    if (w.waiting) {
        Replace_Stored(Read_Shipped_Dictionary(w.file_name));
        w.waiting = false;
    }
    ready_dictionary = &Stored();
    return Stored();
}

[[gnu::always_inline]] inline Dictionary& Current() {
    return ready_dictionary != nullptr ? *ready_dictionary : Ready_Dictionary();
}

// The first entry of the ratio in D, or null.
const Entry* Find(const Dictionary& d, Rational r) { return d.first.Find(Key(r)); }

// The qualities of the 2.3.5.7 ratios: the exponents of 3, 5 and 7 of the odd part, the interval
// number of that odd part without factors of 2, and the quality words.
struct Quality {
    int three, five, seven;
    int32_t base_ordinal;
    const char* english;
    const char* dutch;
};
constexpr Quality Qualities[] = {
    {1, 0, 0, 12, "perfect", "reine"},
    {-1, 0, 0, -10, "perfect", "reine"},
    {0, 1, 0, 17, "major", "grote"},
    {0, -1, 0, -15, "minor", "kleine"},
    {0, 0, 1, 21, "harmonic", "harmonische"},
    {0, 0, -1, -19, "harmonic", "harmonische"},
    {1, -1, 0, -4, "minor", "kleine"},
    {-1, 1, 0, 6, "major", "grote"},
    {1, 1, 0, 28, "classic major", "klassieke grote"},
    {1, 0, -1, -8, "septimal major", "septimale grote"},
    {-1, 0, 1, 10, "minimal", "septimale kleine"},
    {2, 0, 0, 23, "perfect", "grote"},
    {-2, 0, 0, -21, "Pythagorean minor", "Pythagoreische kleine"},
    {0, 2, 0, 33, "classic augmented", "klassieke overmatige"},
    {0, -2, 0, -31, "classic diminished", "klassieke verminderde"},
    {2, -2, 0, -9, "classic diminished", "klassieke verminderde"},
    {-2, 2, 0, 11, "classic augmented", "klassieke overmatige"},
    {2, -1, 0, 7, "minor", "kleine"},
    {2, 0, -1, 3, "septimal major", "septimale grote"},
    {-2, 0, 1, -1, "septimal minor", "septimale kleine"},
};

// Appends the ordinal I with its suffix to Room: " 5th", " 21st", " 12th" (Dutch " 5e"). A
// name is composed in the caller's room, whose storage serves call after call.
void Append_Ordinal(std::string& room, int32_t i, bool dutch) {
    // Int_Utilities::Image's form (a blank or "-", then the digits of abs I) and the suffix are
    // written into a buffer and appended at once, without a string of their own; Image raises
    // for -2147483648, whose magnitude no int32_t holds.
    if (i == std::numeric_limits<int32_t>::min()) (void)Int_Utilities::Image(i);
    char image[24];
    char* end = image;
    *end++ = i < 0 ? '-' : ' ';
    end = std::to_chars(end, image + 16, i < 0 ? -i : i).ptr;
    std::string_view suffix = "e";
    if (!dutch) {
        const int32_t last = Checked::Mod(i, 10);
        if (last == 1 && i != 11)
            suffix = "st";
        else if (last == 2 && i != 12)
            suffix = "nd";
        else if (last == 3 && i != 13)
            suffix = "rd";
        else
            suffix = "th";
    }
    end = std::copy(suffix.begin(), suffix.end(), end);
    room.append(image, end);
}

// Appends Octaves_Image (N) under a dictionary of the language Dutch or not to Room.
void Append_Octaves(std::string& room, int32_t n, bool dutch) {
    char digits[16];
    room.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    if (dutch)
        room += n == 1 ? " octaaf" : " octaven";
    else
        room += n == 1 ? " octave" : " octaves";
}

// For each byte, whether it is a digit or one of " /|-+>#": the characters of a ratio run.
constexpr std::array<bool, 256> Ratio_Run_Characters = [] {
    std::array<bool, 256> in_run{};
    for (const char c : std::string_view("0123456789 /|-+>#")) in_run[static_cast<unsigned char>(c)] = true;
    return in_run;
}();

bool In_Ratio_Run(char c) { return Ratio_Run_Characters[static_cast<unsigned char>(c)]; }

// One entry line: the ratio run, an optional "=", the name without trailing blanks. The pitch
// of a ratio run that is no pitch is INVALID_FILE_DATA.
std::pair<Pitches::Pitch, std::string> Entry_Of(std::string line) {
    Text_Characters::Cut(line, static_cast<size_t>(Max_Name_Length));
    const std::string_view text = line;
    size_t run = 0;
    while (run < text.size() && In_Ratio_Run(text[run])) ++run;
    // A run without a digit (an empty one above all: a line of words) is surely no pitch, and is
    // refused without the reader's error being raised and caught.
    if (Pitches::Is_Surely_No_Value(text.substr(0, run), false)) throw Persist_Exceptions::INVALID_FILE_DATA(Here(120));
    // A ratio that runs straight on into a decimal comma or point and digits ("701,955") is no
    // ratio of the format, whose run would end before them and name the rest.
    if (run + 1 < text.size() && (text[run] == ',' || text[run] == '.') && text[run + 1] >= '0' && text[run + 1] <= '9' &&
        run > 0 && text[run - 1] >= '0' && text[run - 1] <= '9')
        throw Persist_Exceptions::INVALID_FILE_DATA(Here(120));
    Pitches::Pitch pitch;
    try {
        pitch = Pitches::Value(Text_View(text.substr(0, run)));
    } catch (const Orvel_Error&) {
        throw Persist_Exceptions::INVALID_FILE_DATA(Here(120));
    }
    size_t start = run;
    if (start < text.size() && text[start] == '=') ++start;
    size_t end = text.size();
    while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    // The name takes the line's own string.
    line.resize(end);
    line.erase(0, start);
    return {pitch, std::move(line)};
}

// The dictionary of the entry lines that Next_Line gives (a data line, or nothing at the end).
template <class Next_Line>
Dictionary Read_Entries(Next_Line next_line) {
    Dictionary dictionary;
    // Room beyond a string's own bytes, which a move would leave behind.
    dictionary.names.reserve(2 * sizeof(std::string));
    for (int lines = 0; lines < Max_Entries; ++lines) {
        std::optional<std::string> line = next_line();
        if (!line || line->empty()) break;
        auto [pitch, name] = Entry_Of(std::move(*line));
        if (!pitch.Is_Rational()) continue;
        dictionary.entries.push_back({pitch.Exact(), std::string_view(), dictionary.names.size()});
        dictionary.entries.back().name = std::string_view(name);  // its size, until the pool is whole
        dictionary.names += name;
    }
    const std::string_view pool = dictionary.names;
    for (Entry& e : dictionary.entries) e.name = pool.substr(e.name_first, e.name.size());
    dictionary.first.Build(dictionary.entries);
    dictionary.odd_parts.Build(dictionary.entries);
    for (const Entry& e : dictionary.entries) {
        if (e.ratio == Rational{2, 1}) {
            dictionary.dutch = e.name == "octaaf";
            break;
        }
    }
    return dictionary;
}

// The dictionary of a file, read whole.
Dictionary Read_Dictionary(const std::string& file_name) {
    Parameter_Input::File_Type file;
    try {
        Parameter_Input::Open_File(file, file_name);
        Parameter_Input::Skip_Lines(file, 2);
    } catch (const NAME_ERROR&) {
        throw Persist_Exceptions::OPEN_ERROR(Here(100));
    } catch (const USE_ERROR&) {
        throw Persist_Exceptions::OPEN_ERROR(Here(105));
    }
    Dictionary dictionary = Read_Entries([&file] { return Parameter_Input::Get_Data_Line(file); });
    Parameter_Input::Close_File(file);
    return dictionary;
}

// The data lines of the shipped file, which the file File_Name held at the start: the lines
// Parameter_Input::Get_Data_Line gives of that file, taken as views of the bytes built in. Each
// line ends as the line reader ends one (a final CR goes, the bound, the check for a stop), the
// same piece reader cuts it, and Get_Data_Line's comment rule (Data_Line_Of) takes the data.
class Shipped_Lines {
public:
    explicit Shipped_Lines(const std::string& file_name) : file_name_(file_name) { pieces_.Reset(file_name); }

    std::optional<std::string> Next() {
        return Parameter_Input::Data_Line_Of(
            [this] { return pieces_.Next_Piece_Of([this](std::string& line) { return Next_Line(line); }); });
    }

private:
    // The next line without its line end, as Line_Reader::Get_Line reads it; false at the end.
    bool Next_Line(std::string& line) {
        if (rest_.empty()) return false;
        const size_t end = rest_.find('\n');
        std::string_view view = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        Line_Reader::End_Line(view, file_name_);
        line.assign(view);
        return true;
    }

    std::string_view rest_ = Shipped_Text();
    std::string_view file_name_;
    Parameter_Input::Piece_Reader pieces_;
};

// The dictionary of the shipped file, which the file File_Name held at the start: the same lines
// through the same entry reader, from the bytes built in.
Dictionary Read_Shipped_Dictionary(const std::string& file_name) {
    Shipped_Lines lines(file_name);
    const auto next_line = [&lines] { return lines.Next(); };
    next_line();  // the title
    next_line();  // the count
    return Read_Entries(next_line);
}

// The square root of N >= 0 when N is a perfect square, else -1. The correctly rounded root of
// a 32-bit integer is exactly the integer root of a square.
int32_t Exact_Root(int32_t n) {
    const auto root = static_cast<int32_t>(std::sqrt(static_cast<double>(n)));
    return int64_t{root} * root == n ? root : -1;
}

// Only an odd remainder made of 3, 5 and 7 has a quality; one that is neither 1 nor divisible by
// any of them keeps another factor, and the exponents need not be taken.
bool May_Be_Of_3_5_7(uint32_t n) { return n == 1 || n % 3 == 0 || n % 5 == 0 || n % 7 == 0; }

// True when N > 0 has no prime factor but 3, 5 and 7.
bool Of_3_5_7_Only(uint32_t n) {
    while (n % 3 == 0) n /= 3;
    while (n % 5 == 0) n /= 5;
    while (n % 7 == 0) n /= 7;
    return n == 1;
}

// The name of a non-negative ratio by the rules: a dictionary name, or one composed in Room;
// CONSTRAINT_ERROR, COMPUTE_ERROR and ARGUMENT_ERROR may leave it.
std::string_view Compose_Name(Rational r, std::string& room) {
    const Dictionary& dictionary = Current();
    const bool dutch = dictionary.dutch;
    if (r.Numerator == 0) return dutch ? "stilte" : "silence";
    if (RML::Less(r, Rational{1, 1})) r = RML::Reciprocal(r);
    if (const Entry* e = Find(dictionary, r)) return e->name;

    // R = 2**e * c / w with c and w odd.
    int32_t c = r.Numerator, w = r.Denominator;
    // Both are positive here (R >= 1): their factors of 2 are their trailing zero bits.
    const int twos_c = std::countr_zero(static_cast<uint32_t>(c)), twos_w = std::countr_zero(static_cast<uint32_t>(w));
    c >>= twos_c;
    w >>= twos_w;
    const int32_t e = twos_c - twos_w;
    if (c == 1 && w == 1 && e >= 1) {
        room.clear();
        Append_Octaves(room, e, dutch);
        return room;
    }
    if (May_Be_Of_3_5_7(static_cast<uint32_t>(c)) && May_Be_Of_3_5_7(static_cast<uint32_t>(w))) {
        const int a = Integer_Math::Divide_Out(c, 3) - Integer_Math::Divide_Out(w, 3);
        const int b = Integer_Math::Divide_Out(c, 5) - Integer_Math::Divide_Out(w, 5);
        const int k = Integer_Math::Divide_Out(c, 7) - Integer_Math::Divide_Out(w, 7);
        if (c == 1 && w == 1) {
            for (const Quality& q : Qualities) {
                if (q.three == a && q.five == b && q.seven == k) {
                    const int32_t ordinal = Checked::Add(q.base_ordinal, Checked::Mul(7, e));
                    room.assign(dutch ? q.dutch : q.english);
                    Append_Ordinal(room, ordinal, dutch);
                    return room;
                }
            }
        }
    }
    if (RML::Greater(r, Rational{2, 1})) {
        int32_t halvings = 0;
        while (!RML::Less(r, Rational{2, 1})) {
            r = RML::Divide_By_Integer(r, 2);
            ++halvings;
        }
        if (const Entry* reduced = Find(dictionary, r)) {
            room.assign(reduced->name);
            room += " +";
            Append_Octaves(room, halvings, dutch);
            return room;
        }
    }
    // The denominator's root is sought only when the numerator has one (R >= 1: both positive).
    const int32_t p = Exact_Root(r.Numerator);
    if (p < 0) return {};
    const int32_t q = Exact_Root(r.Denominator);
    if (q >= 0) {
        if (const Entry* root = Find(dictionary, RML::Make(p, q))) {
            room.assign(dutch ? "twee (" : "two (");
            room += root->name;
            room += ')';
            return room;
        }
    }
    return {};
}

}  // namespace

void Load(const std::string& file_name) {
    try {
        Replace_Stored(Read_Dictionary(file_name));
        Waiting().waiting = false;
    } catch (const DEVICE_ERROR&) {
        throw Persist_Exceptions::DISK_ERROR(Here(130));
    }
}

void Start(const std::string& file_name) {
    // The shipped file is known to load without a message: its names wait for their first use,
    // which reads them from the same text. A file of another size is not read for the comparison.
    if (File_Access::Holds_Exactly(file_name, Shipped_Text())) {
        Waiting() = {true, file_name};
        ready_dictionary = nullptr;
        return;
    }
    Load(file_name);
}

int Count() { return static_cast<int>(Current().entries.size()); }

namespace {

// The name of a ratio taken upward whose odd parts are no entry's and not both made of 3, 5 and
// 7, and whose numerator's odd part C is 1 modulo 8, as every odd square is: only a square C
// leaves the rules a name to find.
[[gnu::noinline]] std::string_view Name_If_Square(Rational r, uint32_t c, std::string& room) {
    if (Exact_Root(static_cast<int32_t>(c)) < 0) return {};
    return Name_Of_Ratio_By_Rules(r, room);
}

// The name of a positive ratio under the ready Dictionary, found without its memo.
std::string_view Name_Without_Memo(const Dictionary& dictionary, Rational r, std::string& room) {
    // Most ratios of a listing are an entry or have no name at all. The rules name a ratio (taken
    // upward) that is an entry or an entry times a power of 2, one whose odd parts are made of 3,
    // 5 and 7, or one whose numerator is a square once the ratio is halved below 2: that numerator
    // keeps the odd part, and the odd part of a square is a square, which is 1 modulo 8. An entry
    // is answered here, and a ratio that none of these can fit gets no name without the rules.
    // Every other ratio goes to the rules, which give it the same name.
    const Rational up = r.Numerator < r.Denominator ? Rational{r.Denominator, r.Numerator} : r;
    const uint32_t c = Odd_Part(up.Numerator), w = Odd_Part(up.Denominator);
    if (dictionary.odd_parts.May_Hold(c, w)) {
        if (const Entry* e = Find(dictionary, up)) return e->name;
    } else if (!(May_Be_Of_3_5_7(c) && May_Be_Of_3_5_7(w) && Of_3_5_7_Only(c) && Of_3_5_7_Only(w))) {
        if ((c & 7u) != 1u) return {};
        return Name_If_Square(r, c, room);
    }
    return Name_Of_Ratio_By_Rules(r, room);
}

// The name of a positive ratio that the ready Dictionary's memo does not hold, kept there.
[[gnu::noinline]] std::string_view Name_To_Keep(Dictionary& dictionary, Rational r, std::string& room) {
    const std::string_view name = Name_Without_Memo(dictionary, r, room);
    dictionary.memo.Keep(Memo_Key(r), name, room);
    return name;
}

}  // namespace

std::string_view Name_Of_Ratio(Rational r, std::string& room) {
    // The name of a positive ratio is a function of the ratio and the dictionary alone (its
    // entries and its language), which the dictionary's memo keeps; a name found there needs no
    // frame. The memo holds positive ratios only: any other ratio, and one met before the
    // dictionary is ready, goes to the rules.
    if (ready_dictionary != nullptr) {
        if (const std::string_view* kept = ready_dictionary->memo.Find(Memo_Key(r))) return *kept;
        if (r.Numerator > 0 && r.Denominator > 0) return Name_To_Keep(*ready_dictionary, r, room);
    }
    return Name_Of_Ratio_By_Rules(r, room);
}

[[gnu::noinline]] std::string_view Name_Of_Ratio_By_Rules(Rational r, std::string& room) {
    if (RML::Is_Negative(r)) return {};
    try {
        return Compose_Name(r, room);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const CONSTRAINT_ERROR&) {
    }
    return {};
}

std::string Name_Of_Ratio(Rational r) {
    std::string room;
    return std::string(Name_Of_Ratio(r, room));
}

std::string Name_Of_Pitch(const Pitches::Pitch& p) { return p.Is_Rational() ? Name_Of_Ratio(p.Exact()) : ""; }

std::string Octaves_Image(int32_t n) {
    std::string image;
    Append_Octaves(image, n, Current().dutch);
    return image;
}

Pitches::Pitch Special_Constant(char letter) {
    using Pitches::From_Fraction;
    using Pitches::Pitch;
    switch (letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter) {
        case 'A': return From_Fraction(2187, 2048);
        case 'B': return From_Fraction(2401, 2400);
        case 'C': return From_Fraction(648, 625);
        case 'D': return From_Fraction(128, 125);
        case 'E': return Pitch::Make_Real(2.718281828459045);
        case 'F': return Pitch::Make_Real(1.618033988749895);
        case 'G': return From_Fraction(1029, 1024);
        case 'H': return From_Fraction(59049, 57344);
        case 'I': return Pitch::Make_Real(2.414213562373095);
        case 'J': return Pitch::Make_Real(3.302775637731995);
        case 'K': return From_Fraction(81, 80);
        case 'L': return From_Fraction(256, 243);
        case 'M': return Pitches::From_Octaves(5.086263020833333e-06);
        case 'N': return From_Fraction(1162261467, 1073741824);
        case 'O': return From_Fraction(2109375, 2097152);
        case 'P': return From_Fraction(531441, 524288);
        case 'Q': return From_Fraction(2048, 2025);
        case 'R': return From_Fraction(4375, 4374);
        case 'S': return From_Fraction(32805, 32768);
        case 'T': return Pitches::From_Octaves(Scale_Math::Log2(1.0136432647705078) / 720.0);
        case 'U': return From_Fraction(385, 384);
        case 'V': return From_Fraction(33554432, 33480783);
        case 'W': return From_Fraction(393216, 390625);
        case 'X': return From_Fraction(135, 128);
        case 'Y': return From_Fraction(15625, 15552);
        case 'Z': return Pitch::Make_Real(3.141592653589793);
        default: throw Math_Exceptions::LEXICAL_ERROR(Here(400));
    }
}

}  // namespace Intervals
