#include "analysis/chords.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "foundation/control_c.hpp"
#include "foundation/parameter_input.hpp"
#include "foundation/quick_sort.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_reading.hpp"
#include "settings/scale_home.hpp"

namespace Chords {

namespace {

using Pitches::Pitch;

constexpr size_t Line_Buffer = 512;
constexpr size_t Image_Limit = 512;
// A data line of at most 512 characters holds fewer tones than this, so a larger header maximum
// is cut to it (callers size their pitch arrays by Max_Chord_Size).
constexpr int32_t Tones_Per_Line = 512;

struct Entry {
    size_t tones_first = 0;      // the tones above the root, in the catalogue's pool of tones
    size_t tones_count = 0;
    size_t text_first = 0;       // the line as stored, in the catalogue's pool of texts
    size_t text_size = 0;
    int32_t chord_end = 0;       // the last character of the chord part
    int32_t name_start = 1;      // the first character of the name
};

// The catalogue, one program-wide instance. Only the entries read are stored; their tones and
// texts lie in two pools whose room a reading again keeps, so that a catalogue read after
// another no larger takes no memory from the allocator (libFuzzer runs an input again to look
// for leaks when its allocations and releases differ in number).
struct Catalogue {
    bool initialized = false;
    bool loaded = false;
    int32_t capacity = 0;
    int32_t max_chord_size = 0;
    std::vector<Entry> entries;
    std::vector<Pitch> tones;
    std::string texts;
    std::vector<int32_t> sorted;  // entry numbers in the order of Entry_Less
    std::string line;             // the line buffer
    Parameter_Input::File_Type file;  // open from Initialize to the end of loading
    // The pattern of the last search by name and its compiled form: a search with the same
    // pattern again (a fretboard naming the same chord, a listing) compiles nothing.
    std::string search_pattern;
    std::optional<Catalogue_Patterns::Name_Pattern> search;
    // While loading.
    Pitch step = Pitches::Unison;
    Pitch_Notations::Notation_Code notation = Pitch_Notations::Notation_Code::E12;
};

Catalogue& State() {
    static Catalogue catalogue;
    return catalogue;
}

std::span<const Pitch> Tones_Of(const Catalogue& c, const Entry& e) {
    return std::span<const Pitch>(c.tones).subspan(e.tones_first, e.tones_count);
}

std::string_view Text_Of(const Catalogue& c, const Entry& e) { return std::string_view(c.texts).substr(e.text_first, e.text_size); }

// No entries, their rooms kept.
void Clear_Entries(Catalogue& c) {
    c.entries.clear();
    c.tones.clear();
    c.texts.clear();
}

Catalogue& Initialized() {
    Catalogue& c = State();
    if (!c.initialized) Initialize();
    return c;
}

void Close(Catalogue& c) { Parameter_Input::Close_If_Open(c.file); }

[[noreturn]] void Invalid(int line) { throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point("chords", line)); }

bool Only(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == std::string_view::npos;
}

// The first position of Pattern in Text from From on, without regard to letter case.
size_t Find_Ignoring_Case(std::string_view text, std::string_view pattern, size_t from = 0) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    if (pattern.size() > text.size()) return std::string_view::npos;
    for (size_t i = from; i + pattern.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < pattern.size() && lower(text[i + k]) == lower(pattern[k])) ++k;
        if (k == pattern.size()) return i;
    }
    return std::string_view::npos;
}

bool Equal_Ignoring_Case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Find_Ignoring_Case(a, b) == 0;
}

// The tokens of Text separated by runs of the characters of Separators.
std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> tokens;
    for (size_t i = 0;;) {
        i = text.find_first_not_of(separators, i);
        if (i == std::string_view::npos) return tokens;
        const size_t end = std::min(text.find_first_of(separators, i), text.size());
        tokens.push_back(text.substr(i, end - i));
        i = end;
    }
}

// "<ORVEL_SCALE_DEF b^(e)": the step becomes b to the power e.
void Scale_Definition(Catalogue& c, std::string_view line, size_t at) {
    const size_t base = at + 17;  // after the directive and one separating character
    const size_t close = line.find(')');
    if (close == std::string_view::npos || close <= base) Invalid(120);
    const size_t caret = line.substr(0, close).find('^', base);
    if (caret == std::string_view::npos) Invalid(122);
    const std::string_view exponent = caret + 2 <= close ? line.substr(caret + 2, close - caret - 2) : "";
    c.step = Pitches::Power_Pitch(Pitches::Value(std::string(line.substr(base, caret - base))),
                                  Pitches::Value(std::string(exponent)));
}

// "<ORVEL_NOTATION code>": the notation of the note-name chords.
void Notation_Definition(Catalogue& c, std::string_view line, size_t at) {
    const size_t start = at + 16;
    const size_t close = line.find('>');
    const std::string_view code =
        close == std::string_view::npos || close <= start ? std::string_view() : line.substr(start, close - start);
    c.notation = Pitch_Notations::Value_Of_Code(code);
}

void Directives(Catalogue& c, std::string_view line) {
    if (const size_t at = Find_Ignoring_Case(line, "<ORVEL_SCALE_DEF"); at != std::string_view::npos)
        Scale_Definition(c, line, at);
    if (const size_t at = Find_Ignoring_Case(line, "<ORVEL_NOTATION"); at != std::string_view::npos)
        Notation_Definition(c, line, at);
}

// The tones of a chord part, appended to the pool of tones; the number of them.
size_t Read_Chord(Catalogue& c, std::string_view part) {
    const size_t first = c.tones.size();
    std::vector<Pitch>& tones = c.tones;
    const auto room = [&](size_t count) {
        if (count > static_cast<size_t>(c.max_chord_size)) Invalid(170);
    };
    if (Only(part, "0123456789- \t")) {
        // Integer steps from tone to tone.
        const std::vector<std::string_view> steps = Tokens(part, "- \t");
        room(steps.size());
        Pitch tone = Pitches::Unison;
        for (const std::string_view token : steps) {
            int64_t k = 0;
            for (const char digit : token) {
                k = k * 10 + (digit - '0');
                if (k > INT32_MAX) Invalid(180);
            }
            tone = Pitches::Multiply(Pitches::Power(c.step, static_cast<int32_t>(k)), tone);
            tones.push_back(tone);
        }
    } else if (part.find(':') == std::string_view::npos &&
               std::any_of(part.begin(), part.end(), [](char x) { return std::isalpha(static_cast<unsigned char>(x)); })) {
        // Note names, the first the root.
        const std::vector<std::string_view> names = Tokens(part, " \t");
        if (!names.empty()) room(names.size() - 1);
        if (names.size() > 1) {
            const Pitch root = Pitch_Notations::Value_Of_Note(names[0], c.notation);
            for (size_t j = 1; j < names.size(); ++j)
                tones.push_back(Pitches::Divide(Pitch_Notations::Value_Of_Note(names[j], c.notation), root));
        }
    } else {
        // A pitch list: the tones of a chord with ":", successive intervals without.
        const bool chord = part.find(':') != std::string_view::npos;
        Scale_Bounded::Scale list(c.max_chord_size);
        Scale_Utilities::Scale_From_Text(Text_View(part), list, chord);
        Pitch tone = Pitches::Unison;
        for (int32_t j = 1; j <= list.Count(); ++j) {
            const Pitch degree = Scale_Bounded::Pitch_Of(list, j);
            tone = chord ? degree : Pitches::Multiply(degree, tone);
            tones.push_back(tone);
        }
    }
    if (tones.size() == first) Invalid(200);
    // A tone of no pitch (a ratio 0, or a step of 0 in the scale definition) has no place in a
    // chord: it would neither sort nor be found again.
    for (size_t j = first; j < tones.size(); ++j) {
        const double ratio = Pitches::Ratio_Of(tones[j]);
        if (!(ratio > 0.0) || !Pitches::Is_Ratio_Of_Pitch(ratio)) Invalid(205);
    }
    return tones.size() - first;
}

// Splits an entry line into its stored text, chord part and name, and reads the chord part: its
// text and tones go to the pools.
Entry Read_Entry(Catalogue& c, std::string_view line) {
    Entry entry;
    size_t chord_end;
    entry.text_first = c.texts.size();
    if (const size_t equal = line.find('='); equal != std::string_view::npos) {
        c.texts.append(line.substr(0, equal));
        c.texts.append(line.substr(equal + 1));
        chord_end = equal;
    } else {
        chord_end = std::min(line.find_first_not_of("0123456789():.-/# \t"), line.size());
        c.texts.append(line);
    }
    std::string_view text = std::string_view(c.texts).substr(entry.text_first);
    text = text.substr(0, std::min(text.size(), text.find_last_not_of(" \t") + 1));
    c.texts.resize(entry.text_first + text.size());
    entry.text_size = text.size();
    chord_end = std::min(chord_end, entry.text_size);
    entry.chord_end = static_cast<int32_t>(chord_end);
    entry.name_start = static_cast<int32_t>(chord_end + 1);
    entry.tones_first = c.tones.size();
    entry.tones_count = Read_Chord(c, Text_Of(c, entry).substr(0, chord_end));
    return entry;
}

void Build_Sorted_Order(Catalogue& c) {
    c.sorted.resize(c.entries.size());
    for (size_t i = 0; i < c.sorted.size(); ++i) c.sorted[i] = static_cast<int32_t>(i + 1);
    Quick_Sort(c.sorted.begin(), c.sorted.end(), Entry_Less,
               [](int32_t a, int32_t b) { return Entry_Less(a, b) || Entry_Equal(a, b); });
}

void Load(Catalogue& c) {
    if (c.loaded) return;
    try {
        c.step = Pitches::From_Octaves(1.0 / 12.0);
        c.notation = Pitch_Notations::Notation_Code::E12;
        while (static_cast<int32_t>(c.entries.size()) < c.capacity) {
            const std::optional<std::string> line =
                c.file.Is_Open() ? Parameter_Input::Get_Data_Line(c.file) : std::nullopt;
            // Into the room of the line buffer: a line is not copied once more.
            if (line)
                c.line.assign(*line, 0, Line_Buffer);
            else
                c.line.clear();
            if (c.line.empty()) break;
            if (Find_Ignoring_Case(c.line, "<ORVEL") != std::string::npos) {
                Directives(c, c.line);
                continue;
            }
            c.entries.push_back(Read_Entry(c, c.line));
        }
    } catch (const Control_C::Control_C&) {
        Clear_Entries(c);
        Close(c);
        c.initialized = false;  // read again from the start on the next use
        throw;
    } catch (const Orvel_Error&) {
        Clear_Entries(c);
        c.loaded = true;
        Close(c);
        throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point("chords", 260));
    }
    c.loaded = true;
    Close(c);
    Build_Sorted_Order(c);
}

Catalogue& Loaded() {
    Catalogue& c = Initialized();
    Load(c);
    return c;
}

const Entry& Entry_In(const Catalogue& c, int32_t n) {
    if (n < 1 || n > static_cast<int32_t>(c.entries.size())) throw CONSTRAINT_ERROR();
    return c.entries[static_cast<size_t>(n - 1)];
}

const Entry& Entry_Of(int32_t n) { return Entry_In(Loaded(), n); }

int32_t Copy_Pitches(const Catalogue& c, const Entry& entry, Pitch_Array& out) {
    const std::span<const Pitch> tones = Tones_Of(c, entry);
    const auto count = static_cast<int32_t>(tones.size());
    if (out.Length() < count) throw OVERFLOW(Raise_Point("chords", 300));
    for (int32_t j = 0; j < count; ++j) out(out.First() + j) = tones[static_cast<size_t>(j)];
    return out.First() + count - 1;
}

}  // namespace

// ---- The catalogue -----------------------------------------------------------------------------

void Forget() {
    Catalogue& c = State();
    Close(c);
    c.initialized = false;
    c.loaded = false;
    c.capacity = 0;
    c.max_chord_size = 0;
    Clear_Entries(c);
    c.sorted.clear();
    c.line.clear();
}

void Initialize() {
    Forget();
    Catalogue& c = State();
    c.initialized = true;
    try {
        Parameter_Input::Open_File(c.file, Scale_Home::Home_File("chordnam.par"));
    } catch (const Orvel_Error&) {
        return;
    }
    try {
        const int32_t capacity = Parameter_Input::Get_Discrete_Value(c.file, 0);
        const int32_t max_chord_size = Parameter_Input::Get_Discrete_Value(c.file, 0);
        if (capacity < 0 || max_chord_size < 0) {
            Close(c);  // a negative count reads as a missing file
            return;
        }
        c.capacity = capacity;
        c.max_chord_size = std::min(max_chord_size, Tones_Per_Line);
    } catch (const Control_C::Control_C&) {
        Close(c);
        c.initialized = false;
        throw;
    } catch (const Orvel_Error&) {
        // A header that holds no count reads as a missing file.
        Close(c);
    }
}

int32_t Count() { return static_cast<int32_t>(Loaded().entries.size()); }

int32_t Max_Chord_Size() { return Initialized().max_chord_size; }

int32_t Get_Chord_Pitches(int32_t n, Pitch_Array& out) { return Copy_Pitches(State(), Entry_In(State(), n), out); }

std::string Chord_Line(int32_t n) { return std::string(Text_Of(State(), Entry_Of(n))); }

std::string Chord_Pitch_Text(int32_t n) {
    const Entry& entry = Entry_Of(n);
    return std::string(Text_Of(State(), entry).substr(0, static_cast<size_t>(entry.chord_end)));
}

Text Chord_Name(int32_t n) {
    const Entry& entry = Entry_Of(n);
    return Text(std::string(Text_Of(State(), entry).substr(static_cast<size_t>(entry.name_start - 1))), entry.name_start);
}

std::string Chord_Image(int32_t n) {
    std::string image = "0.0";
    const Entry& entry = Entry_Of(n);
    for (const Pitch& tone : Tones_Of(State(), entry)) {
        image += Scale_Math::Float_Image(1200.0 * Pitches::Log2_Of(tone), 1);
        if (image.size() > Image_Limit) throw CONSTRAINT_ERROR();
    }
    return image;
}

int32_t Chord_Size(int32_t n) { return static_cast<int32_t>(Entry_Of(n).tones_count) + 1; }

double Chord_Span(int32_t n) {
    const Entry& entry = Entry_Of(n);
    if (entry.tones_count == 0) throw CONSTRAINT_ERROR();
    return Pitches::Log2_Of(Tones_Of(State(), entry).back());
}

int32_t Chord_Prime_Limit(int32_t n) {
    const Entry& entry = Entry_Of(n);
    Pitch_Array tones(1, static_cast<int32_t>(entry.tones_count));
    Copy_Pitches(State(), entry, tones);
    return Harmonicity::Pitches_Prime_Limit(tones);
}

std::string Last_Line() { return State().line; }

// ---- Searches ----------------------------------------------------------------------------------

Catalogue_Patterns::Name_Pattern Name_Pattern_To_Regexp(std::string_view pattern) {
    std::optional<Catalogue_Patterns::Name_Pattern> compiled =
        Catalogue_Patterns::Translate(Catalogue_Patterns::Catalogue::Chords, pattern);
    if (!compiled) throw ILLEGAL_PATTERN(Raise_Point("chords", 400));
    return std::move(*compiled);
}

bool Name_Matches(int32_t n, const Catalogue_Patterns::Name_Pattern& compiled) {
    return compiled.Matches(Chord_Name(n).chars);
}

Found_Chord Find_By_Name(std::string_view pattern, int32_t size, Pitch_Array& out) {
    Catalogue& c = Loaded();
    if (!c.search || c.search_pattern != pattern) {
        c.search.reset();
        c.search = Name_Pattern_To_Regexp(pattern);
        c.search_pattern = pattern;
    }
    const Catalogue_Patterns::Name_Pattern& compiled = *c.search;
    Found_Chord found{0, 0};
    for (int32_t i = 1; i <= static_cast<int32_t>(c.entries.size()); ++i) {
        const Entry& entry = Entry_In(c, i);
        const std::string_view name = Text_Of(c, entry).substr(static_cast<size_t>(entry.name_start - 1));
        if (!compiled.Matches(name)) continue;
        found = {Copy_Pitches(c, entry, out), i};
        if (size == 0 ? Equal_Ignoring_Case(pattern, name) : static_cast<int32_t>(entry.tones_count) == size) break;
    }
    return found;
}

int32_t Find_Chord(const Pitch_Array& pitches) {
    const Catalogue& c = Loaded();
    for (int32_t i = 1; i <= static_cast<int32_t>(c.entries.size()); ++i) {
        const std::span<const Pitch> tones = Tones_Of(c, Entry_In(c, i));
        if (static_cast<int32_t>(tones.size()) != pitches.Length()) continue;
        bool equal = true;
        for (int32_t j = 0; equal && j < pitches.Length(); ++j)
            equal = Pitches::Equal(tones[static_cast<size_t>(j)], pitches(pitches.First() + j));
        if (equal) return i;
    }
    return 0;
}

int32_t Sorted_Entry(int32_t n) {
    const Catalogue& c = State();
    if (n < 1 || n > static_cast<int32_t>(c.sorted.size())) throw CONSTRAINT_ERROR();
    return c.sorted[static_cast<size_t>(n - 1)];
}

bool Entry_Less(int32_t a, int32_t b) {
    const Catalogue& c = State();
    const std::span<const Pitch> x = Tones_Of(c, Entry_In(c, a));
    const std::span<const Pitch> y = Tones_Of(c, Entry_In(c, b));
    const size_t m = std::min(x.size(), y.size());
    for (size_t j = 0; j < m; ++j) {
        if (Pitches::Less(x[j], y[j])) return true;
        if (Pitches::Greater(x[j], y[j])) return false;
    }
    return x.size() < y.size();
}

bool Entry_Equal(int32_t a, int32_t b) {
    const Catalogue& c = State();
    const std::span<const Pitch> x = Tones_Of(c, Entry_In(c, a));
    const std::span<const Pitch> y = Tones_Of(c, Entry_In(c, b));
    if (x.size() != y.size()) return false;
    for (size_t j = 0; j < x.size(); ++j)
        if (!Pitches::Equal(x[j], y[j])) return false;
    return true;
}

}  // namespace Chords
