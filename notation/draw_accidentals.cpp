/*
 * Splits note names into a letter part and accidental glyphs, and delivers the result as a drawing
 * plan or as HTML. Vocabulary_Of turns a notation system into ranges over two fixed tables;
 * Letter_Part_Length uses them to find where the letters end, and Next_Glyph reads one accidental
 * at a time from there. Sagittal tokens take another path: a file name is built from their
 * characters, the image width is read, and a glyph number is handed out and kept in one store
 * shared by all callers. That store sets itself up on first use through Ready_Store. Lookup
 * failures travel as Glyph_Failure values, which Raise turns into exceptions for the direct
 * lookups.
 */
#include "notation/draw_accidentals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "foundation/map_ordered_sequential_bounded_managed.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Draw_Accidentals {

using Pitch_Notations::Notation_Code;
using enum Pitch_Notations::Notation_Code;

namespace {

// A row's place in the table is its glyph number, and Item_Advance and Vocabulary_Of hold such
// numbers as literals, so a row inserted in the middle would shift them. One character may fill
// several rows: '>' stands at 8, 23 and 34 with different stems, and the system's range decides
// which one is met.
struct Glyph_Row {
    char Character;
    const char* Stem;
    int Advance;
};

// The accidental characters, positions 1 .. 38; a one-character token's glyph is its position.
constexpr std::array<Glyph_Row, 38> Characters{{
    {'#', "a", 6},      {'b', "d", 6},      {'|', "sa", 5},     {';', "sd", 6},     {'x', "da", 8},
    {'/', "comma", 7},  {'\\', "commd", 7}, {'>', "com1a", 7},  {'<', "com1d", 7},  {')', "diesa", 6},
    {'(', "diesd", 6},  {'^', "diasa", 9},  {'v', "diasd", 9},  {'7', "com7a", 7},  {'L', "com7d", 7},
    {']', "com11a", 7}, {'[', "com11d", 7}, {'$', "kla", 5},    {'s', "kld", 5},    {'d', "t1d", 6},
    {'|', "t1a", 6},    {'x', "da", 8},     {'>', "sor", 7},    {'p', "kor", 6},    {'#', "a", 6},
    {'b', "d", 6},      {'<', "ya2a", 7},   {'/', "rh1a", 8},   {'\\', "rh1d", 8},  {'7', "rh2a", 8},
    {'L', "rh2d", 8},   {'^', "rh3a", 8},   {'v', "rh3d", 8},   {'>', "com1a", 7},  {'<', "com1d", 7},
    {'|', "com13a", 7}, {';', "com13d", 7}, {'%', "com19a", 10},
}};

// Tokens repeat here too: "#|" is 1 and 10, "b=" is 9 and 14. A range starting at 7 therefore
// gives "#|" glyph 50, while one starting at 1 gives it 41.
struct Pair_Row {
    const char* Token;
    const char* Stem;
    int Advance;
};

// The two-character tokens 1 .. 16; their glyphs are 40 + the token's number.
constexpr std::array<Pair_Row, 16> Pairs{{
    {"#|", "sesqa", 9}, {"b;", "sesqd", 10}, {"-)", "dies1a", 6}, {"(-", "dies1d", 6},
    {"/>", "comn1a", 7}, {"\\<", "comn1d", 7}, {"bb", "dd", 10},   {"b-", "t4d", 7},
    {"b=", "t8d", 7},   {"#|", "t5a", 9},    {"##", "t8a", 9},    {"#'", "com17a", 10},
    {"b'", "com17d", 10}, {"b=", "ya5d", 8}, {"b+", "ya4d", 8},   {"db", "ds", 10},
}};

// Bounds are inclusive and count from 1, so users subtract 1 to index the tables. The default, 0
// to -1, makes every loop over the range run zero times.
struct Range {
    int Low = 0;  // 0: empty
    int High = -1;
};

// A system's vocabulary: the characters and tokens that stop its letter part, and those that
// give glyphs.
enum class Letter_Rule { Whole, Stop_Set, Digits, First_Char, Sagittal_Letters };
// The stop ranges and the glyph ranges are kept apart because they differ for some systems: JI and
// JI2 stop at characters that Positions does not list, and F12 and F24 have glyphs but find their
// letter part by digits.
struct Vocabulary {
    Letter_Rule Letters = Letter_Rule::Stop_Set;
    Range Stop_Positions;
    Range Stop_Tokens;
    Range Positions;
    Range Tokens;
};

bool In(Notation_Code Code, std::initializer_list<Notation_Code> Codes) {
    for (Notation_Code C : Codes)
        if (C == Code) return true;
    return false;
}

// For these systems the letter part is the whole name, so Plan_Note_Label has nothing left to
// search for accidentals.
constexpr std::initializer_list<Notation_Code> Whole_Name_Systems = {
    LT, P5, S5, P7, C12, D12, I12, N12, P12, S12, SE12, SE15, SE17, SE19, DL24, NL24, AB26, F31, S31, A34N, S43, T48N, BP};
constexpr std::initializer_list<Notation_Code> Greek_Systems = {W9, W13, W16, W18, W23};

bool Is_Conventional(Notation_Code Code) { return !Pitch_Notations::Uses_Sagittal_Symbols(Code); }

Vocabulary Vocabulary_Of(Notation_Code S) {
    Vocabulary V;
    // Sets the stop ranges and the glyph ranges alike, for systems in which whatever ends the
    // letters can also begin a glyph.
    auto both = [&V](Range P, Range T) {
        V.Stop_Positions = V.Positions = P;
        V.Stop_Tokens = V.Tokens = T;
    };
    if (In(S, Whole_Name_Systems)) {
        V.Letters = Letter_Rule::Whole;
    } else if (In(S, Greek_Systems)) {
        // None of the characters at positions 1 to 5 (# b | ; x) occurs in the names Greek_Label
        // knows, so "Beta#" is cut after four letters and the full name reaches the label lookup.
        both({1, 5}, {});
    } else if (In(S, {F12, F24, T19, T29, T41, T60, T63, T72})) {
        V.Letters = Letter_Rule::Digits;
        // Only F12 and F24 get glyph ranges; the other systems of this branch keep them empty, and
        // their accidentals come out as plain text. The stop ranges stay empty for all of them,
        // since the digit rule never consults them.
        if (S == F12) V.Positions = {1, 13}, V.Tokens = {1, 7};
        if (S == F24) V.Positions = {1, 13}, V.Tokens = {1, 11};
    } else if (S == S36) {
        V.Letters = Letter_Rule::First_Char;
    } else if (In(S, {N22, B72, C1200, C1200Q, A16})) {
        both({1, 13}, {1, 7});
    } else if (In(S, {P17, P24, P36})) {
        // Starting at 23 gives '>' the stem "sor" here, where the ranges that start at 1 would
        // find "com1a" at position 8 first.
        both({23, 26}, {1, 7});
    } else if (In(S, {T17, EITZ, EITZ7})) {
        both({1, 2}, {1, 7});
    } else if (S == SZ24) {
        both({1, 20}, {1, 16});
    } else if (S == A48) {
        both({1, 20}, {1, 7});
    } else if (In(S, {T24, YA31})) {
        both({20, 26}, {7, 11});
    } else if (S == YA36) {
        both({20, 27}, {11, 15});
    } else if (S == M72) {
        both({1, 11}, {});
    } else if (In(S, {R72, R144})) {
        both({25, 35}, {5, 6});
    } else if (In(S, {JI, JI2})) {
        // All 38 characters end the letter part, but Positions holds only '%'. Next_Glyph tries
        // positions 1 to 20 afterwards for these two systems, which skips the repeated characters
        // from 21 on.
        V.Stop_Positions = {1, 38};
        V.Stop_Tokens = V.Tokens = {7, 13};
        V.Positions = {38, 38};
    } else if (Pitch_Notations::Is_Ji_Sagittal(S)) {
        V.Letters = Letter_Rule::Sagittal_Letters;
    } else {
        both({1, 19}, {1, 7});
    }
    return V;
}

// A two-character token stops the letters by its first character alone, whatever follows it. A
// lone '-' thus ends the letter part where "-)" is in the vocabulary, and Next_Glyph then finds no
// glyph for it.
bool Stops(char C, const Vocabulary& V) {
    for (int p = V.Stop_Positions.Low; p <= V.Stop_Positions.High; ++p)
        if (Characters[static_cast<size_t>(p - 1)].Character == C) return true;
    for (int t = V.Stop_Tokens.Low; t <= V.Stop_Tokens.High; ++t)
        if (Pairs[static_cast<size_t>(t - 1)].Token[0] == C) return true;
    return false;
}

// The lowest matching position wins when a character repeats within the range. As positions start
// at 1, 0 is free to mean no match.
int Match_Position(char C, Range R) {
    for (int p = R.Low; p <= R.High; ++p)
        if (Characters[static_cast<size_t>(p - 1)].Character == C) return p;
    return 0;
}

// The Sagittal glyph store: the map from padded token to number, and per number its token and
// advance.
struct Sa_Instance {
    using OVERFLOW = Sa_Mapping::Overflow;
    using MULTIPLE_BINDING = Sa_Mapping::Multiple_Binding;
    using DOMAIN_IS_NOT_BOUND = Sa_Mapping::Domain_Is_Not_Bound;
    static constexpr const char* Unit = "draw_accidentals";
    static constexpr int Line = 40;
};
using Sa_Map = Map_Ordered_Sequential_Bounded_Managed<std::string, int, Sa_Instance>;

// Tokens and Advances are indexed by glyph number minus First_Sagittal_Glyph and must stay in step
// with Map. Entries are only added, until Initialize clears everything; numbers handed out before
// that may then belong to other tokens.
struct Store {
    Sa_Map Map{Sagittal_Capacity};
    std::array<std::string, Sagittal_Capacity> Tokens;
    std::array<int, Sagittal_Capacity> Advances{};
    bool Apotome_After = true;
    bool Initialized = false;
};

Store& The_Store() {
    static Store store;
    return store;
}

// Held apart from the store, so a reader set by the caller survives Initialize.
Image_Reader& The_Reader() {
    static Image_Reader reader;
    return reader;
}

// Every use of the store other than Initialize itself goes through here. Initialize must take
// The_Store instead: the flag is still false while it runs, and coming back here would recurse
// without end.
Store& Ready_Store() {
    Store& store = The_Store();
    if (!store.Initialized) Initialize();
    return store;
}

// File-name fragments of the Sagittal characters, by code; the second where it differs for a
// token holding a shaft character.
struct Fragment {
    const char* Plain = nullptr;
    const char* Shafted = nullptr;
};

// Built once, on first use. Codes that are not listed keep null pointers, which Name_Glyph_File
// reports as a symbol without a name.
const std::array<Fragment, 256>& Fragments() {
    static const std::array<Fragment, 256> table = [] {
        std::array<Fragment, 256> t{};
        const std::pair<int, const char*> plain[] = {
            {0x21, "i"},   {0x22, "jl"},  {0x24, "sl"},  {0x25, "jzlk"}, {0x26, "jkiz"}, {0x27, "al"},  {0x28, "c"},
            {0x29, "j"},   {0x2A, "jlc"}, {0x2B, "jsl"}, {0x2D, "jsi"},  {0x2E, "gi"},   {0x2F, "zl"},  {0x3B, "ji"},
            {0x3C, "sij"}, {0x3D, "zzl"}, {0x3E, "slj"}, {0x3F, "cl"},   {0x40, "clj"},  {0x4D, "lll"}, {0x4E, "ll"},
            {0x55, "ii"},  {0x57, "iii"}, {0x58, "x"},   {0x59, "y"},    {0x5B, "kis"},  {0x5C, "ki"},  {0x5D, "zls"},
            {0x5E, "zlk"}, {0x5F, "kki"}, {0x61, "sic"}, {0x63, "ic"},   {0x64, "cic"},  {0x66, "lj"},  {0x67, "slc"},
            {0x68, "sij"}, {0x69, "jic"}, {0x6A, "ci"},  {0x6B, "iz"},   {0x6D, "clk"},  {0x6E, "zlj"}, {0x6F, "cij"},
            {0x70, "slj"}, {0x71, "clc"}, {0x72, "lc"},  {0x73, "si"},   {0x74, "ij"},   {0x75, "kij"}, {0x76, "kiz"},
            {0x77, "ciz"}, {0x79, "lk"},  {0x7A, "is"},  {0x7B, "izj"},  {0x7C, "l"},    {0x7D, "lkj"}, {0x7E, "ls"},
            {0xA1, "jsl"}, {0xA2, "jki"}, {0xA3, "siz"}, {0xA4, "izj"},  {0xA5, "jzzl"}, {0xA6, "jsi"}, {0xA7, "ssi"},
            {0xA9, "jizz"}, {0xAA, "cls"}, {0xAB, "izz"}, {0xAC, "jzl"}, {0xAE, "jlkk"}, {0xAF, "jls"}, {0xB0, "lkj"},
            {0xB1, "jkki"}, {0xB5, "slk"}, {0xB6, "ssl"}, {0xBB, "lkk"}, {0xBF, "cki"},  {0xDF, "jij"}, {0xE6, "cis"},
            {0xE7, "czl"}, {0xF0, "kis"}, {0xF7, "jis"}, {0xF8, "zls"},  {0xFE, "jlj"},
        };
        // Both forms start out equal; the five shorter shafted forms are put in afterwards and
        // would be overwritten if they came before this loop.
        for (const auto& [code, text] : plain) t[static_cast<size_t>(code)] = {text, text};
        t[0x27].Shafted = "a";
        t[0x2E].Shafted = "g";
        t[0x2F].Shafted = "z";
        t[0x5C].Shafted = "k";
        t[0x7E].Shafted = "s";
        return t;
    }();
    return table;
}

bool Sagittal_Break(char C) { return C == '#' || C == 'b' || C == 'x' || C == ' '; }

// Tokens such as "<" and "/>" are ordinary accidentals, and they are also written inside quoted
// attributes, so the quote needs escaping as well as the angle brackets.
void Append_Escaped(std::string& Out, char C) {
    switch (C) {
        case '&': Out += "&amp;"; break;
        case '<': Out += "&lt;"; break;
        case '>': Out += "&gt;"; break;
        case '"': Out += "&quot;"; break;
        default: Out += C;
    }
}

std::string Escaped(std::string_view Text) {
    std::string out;
    for (char c : Text) Append_Escaped(out, c);
    return out;
}

}  // namespace

// Besides emptying the store this reads the apotome setting again, replacing a value given through
// Set_Staff_Apotome_After.
void Initialize() {
    Store& store = The_Store();
    store.Map.Clear();
    store.Tokens.fill({});
    store.Advances.fill(0);
    store.Apotome_After = Orvel_Ini::Get_Boolean("Staff_Apotome_After", true);
    store.Initialized = true;
}

bool Staff_Apotome_After() { return Ready_Store().Apotome_After; }
// Going through Ready_Store matters: if the store were set up only after this assignment, the
// setting read by Initialize would overwrite Value.
void Set_Staff_Apotome_After(bool Value) { Ready_Store().Apotome_After = Value; }

// Numbers 39 and 40 lie between the two tables and belong to no glyph: they give an empty stem
// here and an advance of 0 in Conventional_Advance. From 41 on, the index into Pairs is the number
// minus 41.
std::string_view Conventional_File_Stem(int Glyph) {
    if (Glyph < 1 || Glyph > Conventional_Glyphs) throw CONSTRAINT_ERROR("draw_accidentals:1");
    if (Glyph <= 38) return Characters[static_cast<size_t>(Glyph - 1)].Stem;
    if (Glyph <= 40) return {};
    return Pairs[static_cast<size_t>(Glyph - 41)].Stem;
}

int Conventional_Advance(int Glyph) {
    if (Glyph < 1 || Glyph > Conventional_Glyphs) throw CONSTRAINT_ERROR("draw_accidentals:2");
    if (Glyph <= 38) return Characters[static_cast<size_t>(Glyph - 1)].Advance;
    if (Glyph <= 40) return 0;
    return Pairs[static_cast<size_t>(Glyph - 41)].Advance;
}

// Unlike Conventional_Advance this never rejects a number. Glyph 0, numbers outside both ranges
// and Sagittal numbers not yet handed out all give 0.
int Advance_Of(int Glyph) {
    if (Glyph >= 1 && Glyph <= Conventional_Glyphs) return Conventional_Advance(Glyph);
    if (Glyph >= First_Sagittal_Glyph && Glyph <= Last_Glyph)
        return Ready_Store().Advances[static_cast<size_t>(Glyph - First_Sagittal_Glyph)];
    return 0;
}

// Returns a count of characters, from 0 to the length of Name. In a system with the default
// vocabulary "Eb" gives 1, because 'b' is at position 2; a name without any stop character is
// letters throughout.
int Letter_Part_Length(std::string_view Name, Notation_Code System) {
    const Vocabulary V = Vocabulary_Of(System);
    const int n = static_cast<int>(Name.size());
    switch (V.Letters) {
        case Letter_Rule::Whole: return n;
        case Letter_Rule::First_Char: return n == 0 ? 0 : 1;
        case Letter_Rule::Digits: {
            int i = 0;
            while (i < n && (Name[static_cast<size_t>(i)] == ' ' ||
                             (Name[static_cast<size_t>(i)] >= '1' && Name[static_cast<size_t>(i)] <= '9')))
                ++i;
            return i;
        }
        case Letter_Rule::Sagittal_Letters: {
            int i = 0;
            while (i < n && (Name[static_cast<size_t>(i)] == ' ' ||
                             (Name[static_cast<size_t>(i)] >= 'A' && Name[static_cast<size_t>(i)] <= 'G')))
                ++i;
            return i;
        }
        case Letter_Rule::Stop_Set:
            for (int i = 0; i < n; ++i)
                if (Stops(Name[static_cast<size_t>(i)], V)) return i;
            return n;
    }
    return n;
}

// Only an exact match of the long or the two-letter name is replaced, by the UTF-8 form of the
// Greek letter. Other text, and text of other systems, comes back unchanged.
std::string Greek_Label(std::string_view Letters, Notation_Code System) {
    if (In(System, Greek_Systems)) {
        static constexpr std::array<std::array<const char*, 3>, 5> names{{
            {"Alpha", "Al", "\xCE\xB1"},
            {"Beta", "Be", "\xCE\xB2"},
            {"Gamma", "Ga", "\xCE\xB3"},
            {"Delta", "De", "\xCE\xB4"},
            {"Epsilon", "Ep", "\xCE\xB5"},
        }};
        for (const auto& row : names)
            if (Letters == row[0] || Letters == row[1]) return row[2];
    }
    return std::string(Letters);
}

namespace {

// Where a glyph's lookup fails: the raise point of the error that the throwing forms raise, 0
// when it does not. A name with no glyph is common in note names read letter by letter, so the
// scan of a name (Next_Glyph) takes these forms and raises nothing.
struct Glyph_Failure {
    enum class Kind { None, Unnamed, Unreadable, Full } What = Kind::None;
    int Point = 0;
};

Glyph_Failure Failed(Glyph_Failure::Kind What, int Point) { return {What, Point}; }

// The file name of Symbol's glyph, as Sagittal_Glyph_Names, into Name.
Glyph_Failure Name_Glyph_File(std::string_view Symbol, std::string_view Suffix, bool Full_Path, std::string& Name) {
    // These tokens are looked up before the fragment table and take precedence over it: "b"
    // becomes "sad", although 'b' has no fragment at all.
    static constexpr std::pair<std::string_view, std::string_view> own[] = {
        {"b", "sad"}, {"#", "saa"}, {"x", "sada"}, {".", "sag"}, {"'", "sae"}, {"bb", "sadd"}, {".!", "sagi"}, {"'|", "sael"},
    };
    std::string name;
    for (const auto& [token, stem] : own)
        if (Symbol == token) name = stem;
    if (name.empty()) {
        if (Symbol.empty() || Symbol.size() > 8) return Failed(Glyph_Failure::Kind::Unnamed, 3);
        // One shaft character anywhere switches the whole symbol to the shafted fragments. "/|"
        // becomes "sa" + "z" + "l", and "/" alone becomes "sa" + "zl", so both name the same file
        // "sazl".
        const bool shaft = Symbol.find_first_of("|!NUMWXY") != std::string_view::npos;
        std::string fragments;
        for (char c : Symbol) {
            // The cast keeps codes above 0x7F from becoming negative indexes where char is signed.
            const Fragment& f = Fragments()[static_cast<unsigned char>(c)];
            if (f.Plain == nullptr) return Failed(Glyph_Failure::Kind::Unnamed, 4);
            fragments += shaft ? f.Shafted : f.Plain;
        }
        if (fragments.size() > 16) return Failed(Glyph_Failure::Kind::Unnamed, 5);
        name = "sa" + fragments;
    }
    name += Suffix;
    Name = Full_Path ? Scale_Home::Home_Subdir_File("html", name) : std::move(name);
    return {};
}

// The width of a PNG file from its header, as Png_Width, into Width.
Glyph_Failure Read_Png_Width(const std::string& Path, int& Width) {
    // Read with the system's calls: a note name is scanned for glyphs at every paint, and a token
    // without a file costs an attempt each time; a file stream would take its buffer and locale
    // for each.
    unsigned char header[24] = {};
    const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failed(Glyph_Failure::Kind::Unreadable, 6);
    size_t got = 0;
    // A read may return fewer bytes than asked for or be interrupted by a signal, so it is
    // repeated until the header is full. End of file or another error leaves got short, which is
    // reported with the same point as a file that cannot be opened.
    while (got < sizeof header) {
        const ssize_t n = ::read(fd, header + got, sizeof header - got);
        if (n > 0)
            got += static_cast<size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    ::close(fd);
    if (got < sizeof header) return Failed(Glyph_Failure::Kind::Unreadable, 6);
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (size_t i = 0; i < 8; ++i)
        if (header[i] != signature[i]) return Failed(Glyph_Failure::Kind::Unreadable, 7);
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R')
        return Failed(Glyph_Failure::Kind::Unreadable, 8);
    // The width is stored high byte first at offsets 16 to 19, after the 8-byte signature, the
    // chunk length and the type IHDR. Bytes 00 00 01 2C give 1 * 256 + 44 = 300. The first byte is
    // widened before its shift, as a shift by 24 could reach the sign bit of an int.
    const unsigned long width = (static_cast<unsigned long>(header[16]) << 24) | (header[17] << 16) |
                                (header[18] << 8) | header[19];
    if (width == 0 || width > 4096) return Failed(Glyph_Failure::Kind::Unreadable, 9);
    Width = static_cast<int>(width);
    return {};
}

// Raises the error of a failed lookup.
void Raise(Glyph_Failure F) {
    const std::string point = "draw_accidentals:" + std::to_string(F.Point);
    // The kind selects the exception type, and callers depend on it: Note_Label_Html catches
    // No_Sa_File to fall back to text, and Next_Glyph catches OPEN_ERROR.
    switch (F.What) {
        case Glyph_Failure::Kind::None: return;
        case Glyph_Failure::Kind::Unnamed: throw No_Sa_File(point);
        case Glyph_Failure::Kind::Unreadable: throw Persist_Exceptions::OPEN_ERROR(point);
        case Glyph_Failure::Kind::Full: throw Sa_Mapping::Overflow(point);
    }
}

}  // namespace

std::string Sagittal_Glyph_Names(std::string_view Symbol, std::string_view Suffix, bool Full_Path) {
    std::string name;
    Raise(Name_Glyph_File(Symbol, Suffix, Full_Path, name));
    return name;
}

int Png_Width(const std::string& Path) {
    int width = 0;
    Raise(Read_Png_Width(Path, width));
    return width;
}

// With an empty reader, Find_Glyph reads the width from the PNG header itself. Tokens already in
// the store keep the advance they were given.
void Set_Image_Reader(Image_Reader Reader) { The_Reader() = std::move(Reader); }

namespace {

// The glyph of Token, as Sagittal_Glyph_Index, into Glyph. An image reader set by the caller
// raises its own errors.
Glyph_Failure Find_Glyph(std::string_view Token, bool Load, int& Glyph) {
    // Without loading, every token gets the same number and neither its name nor its file is
    // checked. The result only says that a Sagittal token stands here; the token's text must be
    // used to tell which.
    if (!Load) {
        Glyph = First_Sagittal_Glyph;
        return {};
    }
    Store& store = Ready_Store();
    // This has to precede the padding: resize would cut a longer token to 8 characters and let it
    // share the key of another.
    if (Token.size() > 8) return Failed(Glyph_Failure::Kind::Unnamed, 10);
    std::string key(Token);
    key.resize(8, ' ');
    if (store.Map.Is_Bound(key)) {
        Glyph = store.Map.Value_Of(key);
        return {};
    }
    std::string path;
    if (const Glyph_Failure F = Name_Glyph_File(Token, ".png", true, path); F.What != Glyph_Failure::Kind::None) return F;
    if (store.Map.Is_Full()) return Failed(Glyph_Failure::Kind::Full, 11);
    // Numbers follow the count of bound tokens, so with three bound the next is
    // First_Sagittal_Glyph + 3 and uses slot 3 of both arrays.
    const int glyph = First_Sagittal_Glyph + store.Map.Extent();
    int width = 0;
    if (The_Reader())
        width = The_Reader()(path, glyph);
    else if (const Glyph_Failure F = Read_Png_Width(path, width); F.What != Glyph_Failure::Kind::None)
        return F;
    // The token is bound only once its width is known. After a failed read or an error raised by
    // the reader the store is unchanged, the number stays free and the token is tried again next
    // time.
    store.Map.Bind(key, glyph);
    store.Tokens[static_cast<size_t>(glyph - First_Sagittal_Glyph)] = std::string(Token);
    store.Advances[static_cast<size_t>(glyph - First_Sagittal_Glyph)] = width + 2;
    Glyph = glyph;
    return {};
}

}  // namespace

int Sagittal_Glyph_Index(std::string_view Token, bool Load) {
    int glyph = 0;
    Raise(Find_Glyph(Token, Load, glyph));
    return glyph;
}

std::string Sagittal_Token_Of(int Glyph) {
    if (Glyph < First_Sagittal_Glyph || Glyph > Last_Glyph) return {};
    return Ready_Store().Tokens[static_cast<size_t>(Glyph - First_Sagittal_Glyph)];
}

// Gives an empty string for a number without a glyph. The Sagittal name is asked for without its
// path, because the directory is added once for both kinds at the end.
std::string Glyph_File_Name(int Glyph, bool Full_Path) {
    std::string name;
    if (Glyph >= 1 && Glyph <= Conventional_Glyphs) {
        if (Conventional_File_Stem(Glyph).empty()) return {};
        name = std::string(Conventional_File_Stem(Glyph)) + ".png";
    } else {
        const std::string token = Sagittal_Token_Of(Glyph);
        if (token.empty()) return {};
        name = Sagittal_Glyph_Names(token, ".png", false);
    }
    return Full_Path ? Scale_Home::Home_Subdir_File("html", name) : name;
}

// A result with glyph 0 has Next equal to Pos, so the caller must step over that character itself
// or it would loop. Blanks never give a glyph.
Token Next_Glyph(std::string_view Text, int Pos, Notation_Code System, bool Load) {
    const int n = static_cast<int>(Text.size());
    if (Pos < 0 || Pos >= n || Text[static_cast<size_t>(Pos)] == ' ') return {0, Pos};
    const char c = Text[static_cast<size_t>(Pos)];
    if (Is_Conventional(System)) {
        const Vocabulary V = Vocabulary_Of(System);
        // Two-character tokens are tried before single ones; otherwise "bb" would be read as two
        // flats, glyph 2 twice, instead of glyph 47.
        if (Pos + 1 < n) {
            const std::string_view two = Text.substr(static_cast<size_t>(Pos), 2);
            for (int t = V.Tokens.Low; t <= V.Tokens.High; ++t)
                if (two == Pairs[static_cast<size_t>(t - 1)].Token) return {40 + t, Pos + 2};
            // The range of YA36 covers tokens 11 to 15 only. "bb" and "b-" are tokens 7 and 8,
            // hence 40 + 7 and 40 + 8.
            if (System == YA36) {
                if (two == "bb") return {47, Pos + 2};
                if (two == "b-") return {48, Pos + 2};
            }
        }
        if (const int p = Match_Position(c, V.Positions)) return {p, Pos + 1};
        if (System == JI || System == JI2)
            if (const int p = Match_Position(c, {1, 20})) return {p, Pos + 1};
        return {0, Pos};
    }
    int end;
    if (c == '#' || c == 'b' || c == 'x') {
        end = Pos + 1;
    } else {
        int run = Pos;
        while (run < n && !Sagittal_Break(Text[static_cast<size_t>(run)])) ++run;
        const std::string_view r = Text.substr(static_cast<size_t>(Pos), static_cast<size_t>(run - Pos));
        // The two-character forms count only when they make up the whole run. In "'|)" the run is
        // longer, so "'" becomes a token by itself and "|)" is read next.
        if (Pos + 1 < n && (r == "'|" || r == ".!")) {
            end = Pos + 2;
        } else if (c == '.' || c == '\'') {
            end = Pos + 1;
        } else {
            // Here the first character is neither a break nor a dot or apostrophe, so the token
            // holds at least one character and the scan moves forward.
            end = Pos;
            while (end < n) {
                const char e = Text[static_cast<size_t>(end)];
                if (Sagittal_Break(e) || e == '.' || e == '\'') break;
                ++end;
            }
        }
    }
    try {
        int glyph = 0;
        const std::string_view token = Text.substr(static_cast<size_t>(Pos), static_cast<size_t>(end - Pos));
        if (Find_Glyph(token, Load, glyph).What == Glyph_Failure::Kind::None) return {glyph, end};
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        // The caller's image reader could not read the glyph's file.
    }
    return {0, Pos};
}

// Text is the accidental part alone, since the run is counted from its first character. With a set
// holding '#', "#/" becomes "/#". Text that is nothing but apotome characters, such as "##", or
// has none in front is returned as it is.
std::string Apotome_To_End(std::string_view Text, Notation_Code System) {
    if (!Staff_Apotome_After() || System == LT) return std::string(Text);
    std::string_view set;
    if (In(System, {T17, T48N})) {
        return std::string(Text);
    } else if (In(System, {W9, W13, W16, W18, W23, V31, S36, C1200, T19, T29, T41, T60, T63, T72, EITZ, EITZ7}) ||
               Pitch_Notations::Is_Ji_Sagittal(System)) {
        set = "#bx";
    } else if (In(System, {F24, C1200Q})) {
        set = "#b|;x";
    } else if (In(System, {SZ24, T24, YA31})) {
        set = "#b|xd-=";
    } else if (System == YA36) {
        set = "#b|x-+=<>";
    } else {
        set = "#b|;xd!'`";
    }
    size_t run = 0;
    while (run < Text.size() && set.find(Text[run]) != std::string_view::npos) ++run;
    if (run == 0 || run >= Text.size()) return std::string(Text);
    return std::string(Text.substr(run)) + std::string(Text.substr(0, run));
}

// The texts of the items, joined in order, give Text again. A character without a glyph, blanks
// included, becomes an item of its own with glyph 0.
std::vector<Label_Item> Accidental_Items(std::string_view Text, Notation_Code System, bool Load) {
    std::vector<Label_Item> items;
    int pos = 0;
    const int n = static_cast<int>(Text.size());
    while (pos < n) {
        const Token t = Next_Glyph(Text, pos, System, Load);
        if (t.Glyph == 0) {
            items.push_back({0, std::string(1, Text[static_cast<size_t>(pos)])});
            ++pos;
        } else {
            items.push_back({t.Glyph, std::string(Text.substr(static_cast<size_t>(pos), static_cast<size_t>(t.Next - pos)))});
            pos = t.Next;
        }
    }
    return items;
}

// The items keep the order they have in Name; Apotome_To_End is not applied here. In a system with
// the default vocabulary "Dbb" gives the letters "D" and one item, glyph 47 with text "bb".
Label_Plan Plan_Note_Label(std::string_view Name, Notation_Code System, bool Load) {
    const size_t letters = static_cast<size_t>(Letter_Part_Length(Name, System));
    Label_Plan plan;
    plan.Letters = letters == 0 ? std::string() : Greek_Label(Name.substr(0, letters), System);
    plan.Items = Accidental_Items(Name.substr(letters), System, Load);
    return plan;
}

int Item_Advance(const std::vector<Label_Item>& Items, size_t I) {
    const int glyph = Items[I].Glyph;
    if (I + 1 < Items.size() && !Items[I + 1].Text.empty()) {
        // Signs pointing the same way are set closer together. Glyph 9 normally advances 7, so
        // "<<" takes 5 + 7 = 12 instead of 14; 44 before '<' and 43 before '>' drop from 6 to 5.
        const char next = Items[I + 1].Text[0];
        if ((next == '<' && (glyph == 44 || glyph == 9)) || (next == '>' && (glyph == 43 || glyph == 8))) return 5;
    }
    return Advance_Of(glyph);
}

std::string Note_Label_Html(Notation_Code System, std::string_view Text) {
    constexpr size_t capacity = 1024;
    std::string out;
    const size_t n = Text.size();
    size_t pos = 0;
    size_t letter_end = static_cast<size_t>(Letter_Part_Length(Text, System));  // index after the letter part
    while (pos < n && out.size() < capacity) {
        const char c = Text[pos];
        if (pos < letter_end) {
            if (c == ' ') {
                out += "&nbsp;";
                ++pos;
            } else {
                // Blanks in front have been consumed one by one, so the lookup sees the name from
                // its first letter on. Blanks inside the part are still there and are replaced as
                // the label is copied.
                const std::string label = Greek_Label(Text.substr(pos, letter_end - pos), System);
                for (char l : label) {
                    if (l == ' ')
                        out += "&nbsp;";
                    else
                        Append_Escaped(out, l);
                }
                pos = letter_end;
            }
            // The letter part is measured again from the new position. After a part ended by a
            // stop character the length is 0, and control passes on to the accidentals.
            letter_end = pos + static_cast<size_t>(Letter_Part_Length(Text.substr(pos), System));
            continue;
        }
        if (c == ' ') {
            out += "&nbsp;";
            ++pos;
            continue;
        }
        // Nothing is loaded, so building HTML opens no image file and uses up no glyph numbers. A
        // Sagittal token comes back with the shared number, which is why its file name is made
        // from the token's text below.
        const Token t = Next_Glyph(Text, static_cast<int>(pos), System, false);
        if (t.Glyph == 0) {
            Append_Escaped(out, c);
            ++pos;
            continue;
        }
        const std::string token(Text.substr(pos, static_cast<size_t>(t.Next) - pos));
        std::string name;
        if (t.Glyph <= Conventional_Glyphs) {
            name = Glyph_File_Name(t.Glyph, false);
        } else {
            try {
                name = Sagittal_Glyph_Names(token, ".png", false);
            } catch (const No_Sa_File&) {
            }
        }
        // A glyph without a file name, or a Sagittal token that cannot be named, is written as its
        // own characters, so the accidental stays readable.
        if (name.empty())
            out += Escaped(token);
        else
            out += "<img src=\"" + Escaped(name) + "\" align=baseline hspace=1 alt=\"" + Escaped(token) + "\">";
        pos = static_cast<size_t>(t.Next);
    }
    if (out.size() > capacity) out.resize(capacity);
    return out;
}

}  // namespace Draw_Accidentals
