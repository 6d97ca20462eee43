/*
 * Turns a parameter file of named step patterns into one program-wide catalogue, and answers
 * look-ups, searches and conversions on step lists. A look-up by entry number goes through
 * Entry_Of, which has the header read if nobody has done so, loads the entries on first need and
 * returns a view into shared pools. Such a view lasts only until Initialize or Forget empties the
 * pools. Step lists from the file and those typed by a user pass through the same Parse_Into, and
 * every printed list is made by Image.
 */
#include "model/modes.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/file_access.hpp"
#include "foundation/parameter_input.hpp"
#include "foundation/shell_sort.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "settings/scale_home.hpp"

namespace Modes {

namespace {

constexpr size_t Entry_Buffer = 1024;  // an entry line with its continuations
// A step takes a digit and a blank at least, so the steps of an entry line are at most this many;
// a larger header maximum is cut to it (callers size their step arrays by Max_Mode_Size).
constexpr int32_t Steps_Per_Line = static_cast<int32_t>(Entry_Buffer / 2);

// An entry as read.
struct Entry {
    std::vector<int32_t> steps;
    int32_t start = 0;
    std::string name;
};

// An entry as stored: its steps and name are runs of the catalogue's pools.
struct Stored_Entry {
    size_t steps_first = 0;
    size_t steps_count = 0;
    int32_t start = 0;
    size_t name_first = 0;
    size_t name_size = 0;
};

// An entry as the functions below see it, over the pools.
struct Entry_View {
    std::span<const int32_t> steps;
    int32_t start = 0;
    std::string_view name;
};

// The catalogue, one program-wide instance. Only the entries read are stored; the entries
// Count + 1 .. capacity exist only as empty ones. The steps and names of all entries lie in two
// pools that a reload empties but keeps the room of, so that reading the catalogue again
// allocates nothing per entry.
struct Catalogue {
    // Both flags say that a stage was tried, not that it succeeded. A missing file still leaves
    // initialized true, and a malformed entry still leaves loaded true, so neither stage is
    // repeated until Forget resets them.
    bool initialized = false;
    bool loaded = false;
    int32_t capacity = 0;
    int32_t max_mode_size = 0;
    std::vector<Stored_Entry> entries;
    std::vector<int32_t> steps;
    std::string names;
    Parameter_Input::File_Type file;  // open from Initialize to the end of loading

    void Clear() {
        entries.clear();
        steps.clear();
        names.clear();
    }
    // The offsets are the pool sizes before the append, so the record must be pushed before the
    // steps and the name go in. After a first entry of 7 steps, the second gets steps_first 7.
    // Offsets stay right when a growing pool moves its storage, as pointers would not.
    void Add(const Entry& entry) {
        entries.push_back({steps.size(), entry.steps.size(), entry.start, names.size(), entry.name.size()});
        steps.insert(steps.end(), entry.steps.begin(), entry.steps.end());
        names += entry.name;
    }
    // The index counts from 0, while entry numbers count from 1. The view points into the pools,
    // so a later Add or Clear may leave it dangling.
    Entry_View View(size_t i) const {
        const Stored_Entry& e = entries[i];
        return {std::span<const int32_t>(steps).subspan(e.steps_first, e.steps_count), e.start,
                std::string_view(names).substr(e.name_first, e.name_size)};
    }
};

// Gives the catalogue as it stands, without reading anything. Initialize and Forget must use this
// and not Initialized: with the flag still false, Initialized would call Initialize again without
// end.
Catalogue& State() {
    static Catalogue catalogue;
    return catalogue;
}

Catalogue& Initialized() {
    Catalogue& c = State();
    if (!c.initialized) Initialize();
    return c;
}

void Close(Catalogue& c) { Parameter_Input::Close_If_Open(c.file); }

void Remove_Trailing_Blanks(std::string& text) {
    const size_t end = text.find_last_not_of(" \t");
    // A text of blanks alone has no last non-blank character, so it is erased from position 0 and
    // becomes empty.
    text.erase(end == std::string::npos ? 0 : end + 1);
}

// An integer literal with an optional sign, within the 32-bit range.
std::optional<int32_t> Integer_Token(std::string_view token) {
    size_t i = 0;
    const bool negative = !token.empty() && token[0] == '-';
    if (!token.empty() && (token[0] == '-' || token[0] == '+')) ++i;
    if (i == token.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') return std::nullopt;
        value = value * 10 + (token[i] - '0');
        // Testing after each digit keeps the 64-bit value from overflowing on a long token. The
        // bound is one above INT32_MAX so that the digits of -2147483648 get through; the check
        // after the sign is applied then refuses a positive 2147483648.
        if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

// Parse_Steps into Out, at most Limit steps.
Parsed_Steps Parse_Into(std::string_view text, int32_t limit, std::vector<int32_t>& out) {
    Parsed_Steps result{0, 0};
    out.clear();
    size_t i = 0;
    while (true) {
        i = text.find_first_not_of(" \t", i);
        if (i == std::string_view::npos) break;
        size_t end = text.find_first_of(" \t", i);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view token = text.substr(i, end - i);
        i = end;
        // A bracketed token sets Start and is not counted as a step: "2 2 1 [5]" gives Count 3 and
        // Start 5. "[]" has no digits inside and is refused. Blanks within brackets split the
        // token, so "[ 5 ]" is refused at its "[".
        if (token.size() >= 2 && token.front() == '[' && token.back() == ']') {
            const std::optional<int32_t> start = Integer_Token(token.substr(1, token.size() - 2));
            if (!start) throw ILLEGAL_PATTERN(Raise_Point("modes", 61));
            result.Start = *start;
            continue;
        }
        const std::optional<int32_t> step = Integer_Token(token);
        if (!step) throw ILLEGAL_PATTERN(Raise_Point("modes", 61));
        // The test comes before the append, so exactly Limit steps are accepted and the next one
        // raises. With a limit of 0 any step raises, while a bracketed Start alone still passes.
        if (result.Count >= limit) throw OVERFLOW(Raise_Point("modes", 66));
        out.push_back(*step);
        ++result.Count;
    }
    return result;
}

// Reads the entry of Line, with the continuation lines its name asks for, into Entry (whose
// room is kept from one entry to the next). Ended is set when a continuation met the end of the
// list.
void Read_Entry(std::string_view line, Catalogue& c, Entry& entry, bool& ended) {
    const std::string_view buffer = Text_Characters::First(line, Entry_Buffer);
    size_t name_start;
    size_t steps_end;
    const size_t hash = buffer.find('#');
    // Without a "#", the name begins at the first character that cannot belong to a step list, so
    // a name starting with a digit needs the mark. In "3 3 2 #8-tone" the steps are "3 3 2 " and
    // the name "8-tone"; without the "#", "8-" would be taken into the step text and refused.
    if (hash != std::string_view::npos) {
        steps_end = hash;
        name_start = hash + 1;
    } else {
        steps_end = std::min(buffer.find_first_not_of("0123456789[]- \t"), buffer.size());
        name_start = steps_end;
    }
    entry.name.assign(buffer.substr(name_start));
    Remove_Trailing_Blanks(entry.name);
    // The name and its continuations fill what the line's first characters leave of the bound.
    const size_t room = Entry_Buffer - Text_Characters::Count(buffer.substr(0, name_start));
    // Each pass cuts the name at its last backslash and appends the next data line, which may
    // itself hold a backslash and so ask for another. For "Long name \" followed by "continued"
    // the name becomes "Long name continued": the blank before the backslash survives because
    // trimming comes after the append.
    for (size_t cut; (cut = entry.name.rfind('\\')) != std::string::npos;) {
        const std::optional<std::string> next = Parameter_Input::Get_Data_Line(c.file);
        entry.name.erase(cut);
        // The line that ends the list has been consumed here, so Load would not meet it again.
        // Ended passes that on; the entry itself is kept with the name read so far.
        if (!next || next->empty()) {
            ended = true;
            Remove_Trailing_Blanks(entry.name);
            break;
        }
        entry.name += *next;
        Text_Characters::Cut(entry.name, room);
        Remove_Trailing_Blanks(entry.name);
    }
    entry.start = Parse_Into(buffer.substr(0, steps_end), c.max_mode_size, entry.steps).Start;
}

void Load(Catalogue& c) {
    if (c.loaded) return;
    // Set before any reading, so that a failed load is not tried again. The first caller gets the
    // error, and later ones find an empty catalogue.
    c.loaded = true;
    try {
        bool ended = false;
        // One entry's room serves every line; the catalogue's pools keep the entries.
        thread_local Entry entry;
        while (!ended && static_cast<int32_t>(c.entries.size()) < c.capacity) {
            const std::optional<std::string> line =
                c.file.Is_Open() ? Parameter_Input::Get_Data_Line(c.file) : std::nullopt;
            // An empty line ends the list, whereas a line of blanks is not empty and takes up an
            // entry number.
            if (!line || line->empty()) break;
            Read_Entry(*line, c, entry, ended);
            c.Add(entry);
        }
    } catch (const Orvel_Error&) {
        // Entries read before the bad one are dropped too, so a damaged file never gives a partial
        // catalogue. The capacity stays, so entry numbers up to it remain valid and give empty
        // entries.
        c.Clear();
        Close(c);
        throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point("modes", 253));
    }
    Close(c);
}

// Loading comes before the range check, so a malformed file is reported even for a bad N. A number
// above the entries read but within the capacity gives an empty view, not an error.
Entry_View Entry_Of(int32_t n) {
    Catalogue& c = Initialized();
    Load(c);
    if (n < 1 || n > c.capacity) throw CONSTRAINT_ERROR();
    return n <= static_cast<int32_t>(c.entries.size()) ? c.View(static_cast<size_t>(n - 1)) : Entry_View{};
}

// Every partial sum is checked, so a list can raise even when its full sum would fit the range
// again.
int32_t Sum(std::span<const int32_t> steps) {
    int32_t sum = 0;
    for (const int32_t step : steps) sum = Checked::Add(sum, step);
    return sum;
}

// Appends the decimal image of X.
void Append_Number(std::string& text, int64_t x) {
    // A 64-bit integer takes at most 20 characters with its sign, so the conversion always fits
    // and its error code need not be looked at. to_chars writes no terminator, hence the append by
    // end pointer.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, x);
    text.append(digits, end.ptr);
}

// The image is made in one string: a string for every step's image took an allocation each.
std::string Image(std::span<const int32_t> steps, int32_t start, bool with_sum, std::string_view name = {},
                  bool with_name = false) {
    std::string text;
    text.reserve(8 * steps.size() + 24 + (with_name ? name.size() + 1 : 0));
    if (with_sum) {
        Append_Number(text, Sum(steps));
        text += ": ";
    }
    if (start != 0) {
        text += '[';
        Append_Number(text, start);
        text += ']';
    }
    for (const int32_t step : steps) {
        text += ' ';
        Append_Number(text, step);
    }
    // The limit covers the sum, the Start and the steps; the name is added afterwards and does not
    // count. Three steps of -2147483648 without a sum take 36 characters against a limit of 34 and
    // raise, while two take 24 against 28 and pass.
    if (text.size() > 6 * steps.size() + 16) throw OVERFLOW(Raise_Point("modes", 92));
    if (with_name) {
        text += ' ';
        text += name;
    }
    return text;
}

}  // namespace

// ---- The catalogue -----------------------------------------------------------------------------

void Forget() {
    Catalogue& c = State();
    Close(c);
    c.initialized = false;
    c.loaded = false;
    c.capacity = 0;
    c.max_mode_size = 0;
    c.Clear();
}

void Initialize() {
    Forget();
    Catalogue& c = State();
    // Set before the file is opened, so that a missing file is not looked for again at each use.
    // The early return below then leaves the capacity at 0, and no entry number is valid.
    c.initialized = true;
    try {
        Parameter_Input::Open_File(c.file, Scale_Home::Home_File("modenam.par"));
    } catch (const Orvel_Error&) {
        return;
    }
    c.capacity = Parameter_Input::Read_Integer(c.file, 0);
    // The file stays open behind the two header numbers; Load goes on reading from there and
    // closes it.
    c.max_mode_size = std::min(Parameter_Input::Read_Integer(c.file, 0), Steps_Per_Line);
}

int32_t Count() {
    Catalogue& c = Initialized();
    Load(c);
    return static_cast<int32_t>(c.entries.size());
}

int32_t Max_Mode_Size() { return Initialized().max_mode_size; }

Steps_Of_Entry Get_Steps(int32_t n, Step_Array& out) {
    const Entry_View entry = Entry_Of(n);
    const auto size = static_cast<int32_t>(entry.steps.size());
    for (int32_t i = 1; i <= size; ++i) out(i) = entry.steps[static_cast<size_t>(i - 1)];
    return {entry.start, size};
}

// The span is not a copy. Anything that empties the pools ends its life, so callers must not hold
// it across Initialize or Forget.
std::span<const int32_t> Stored_Steps(int32_t n) { return Entry_Of(n).steps; }

int32_t Mode_Size(int32_t n) { return static_cast<int32_t>(Entry_Of(n).steps.size()); }

int32_t Mode_Division(int32_t n) { return Sum(Entry_Of(n).steps); }

std::string Mode_Name(int32_t n) { return std::string(Entry_Of(n).name); }

std::string Mode_First_Name(int32_t n) {
    const std::string_view name = Entry_Of(n).name;
    // A name without a comma is returned whole, since find then gives npos and substr takes
    // everything.
    return std::string(name.substr(0, name.find(',')));
}

std::string Mode_Steps_Image(int32_t n) {
    const Entry_View entry = Entry_Of(n);
    return Image(entry.steps, entry.start, false);
}

std::string Mode_Line_Image(int32_t n, bool with_sum) {
    const Entry_View entry = Entry_Of(n);
    return Image(entry.steps, entry.start, with_sum, entry.name, true);
}

// ---- Step lists --------------------------------------------------------------------------------

Parsed_Steps Parse_Steps(std::string_view text, Step_Array& out) {
    std::vector<int32_t> steps;
    // Parsing goes to a list of its own first, so Out is left unchanged when the text is refused.
    const Parsed_Steps result = Parse_Into(text, out.Length(), steps);
    for (int32_t i = 0; i < result.Count; ++i) out(out.First() + i) = steps[static_cast<size_t>(i)];
    return result;
}

std::string Steps_Image(const Step_Array& steps, int32_t start, bool with_sum) {
    return Image(steps.Items(), start, with_sum);
}

int32_t Steps_Sum(const Step_Array& steps) { return Sum(steps.Items()); }

int32_t Degrees_To_Steps(const Indexed_Vector<bool>& selected, Step_Array& out) {
    int32_t count = 0;
    int32_t previous = 0;
    for (int32_t d = selected.First(); d <= selected.Last(); ++d) {
        if (!selected(d)) continue;
        ++count;
        if (count > out.Last()) throw OVERFLOW(Raise_Point("modes", 148));
        // The first distance is measured from 0, not from the first position of Selected:
        // positions 2, 4 and 5 give 2, 2 and 1. The last selected position is thus the sum of the
        // steps.
        out(count) = Checked::Sub(d, previous);
        previous = d;
    }
    return count;
}

void Sort_Steps(Step_Array& a) { Shell_Sort(a.Items()); }

int32_t Sort_Unique(Step_Array& a) {
    // Without this return the code below would read a first element that does not exist.
    if (a.Is_Empty()) return a.First() - 1;
    Shell_Sort(a.Items());
    int32_t kept = a.First();
    // Kept never passes i, so no value is overwritten before it is read. From index 1, the values
    // 3 1 3 2 sort to 1 2 3 3 and the result is 3; the slots after it hold leftovers that callers
    // must ignore.
    for (int32_t i = a.First() + 1; i <= a.Last(); ++i)
        if (a(i) != a(kept)) a(++kept) = a(i);
    return kept;
}

// ---- Searches ----------------------------------------------------------------------------------

Catalogue_Patterns::Name_Pattern Name_Pattern_To_Regexp(std::string_view pattern) {
    std::optional<Catalogue_Patterns::Name_Pattern> compiled =
        Catalogue_Patterns::Translate(Catalogue_Patterns::Catalogue::Modes, pattern);
    if (!compiled) throw ILLEGAL_PATTERN(Raise_Point("modes", 310));
    return std::move(*compiled);
}

bool Name_Matches(int32_t n, const Catalogue_Patterns::Name_Pattern& compiled) {
    return compiled.Matches(Entry_Of(n).name);
}

Found_Mode Find_Mode(std::string_view typed, int32_t division, Step_Array& out) {
    // A step list is typed in double quotes (its blanks would part parameters).
    const std::string unquoted = String_Utilities::Strip_Quotes(Text_View(typed)).Str();
    const std::string_view text = unquoted;
    if (!text.empty() && std::string_view("0123456789[]- \t").find(text[0]) != std::string_view::npos) {
        const Parsed_Steps parsed = Parse_Steps(text, out);
        // With only a Start typed, as in "[5]", no step is stored and Last is one below Out's
        // first index.
        return {parsed.Start, out.First() + parsed.Count - 1, 1};
    }
    int32_t count = 0;
    // A malformed file is turned into an empty count here, so the user gets NO_CATALOGUE with its
    // reason whether this call or an earlier one met the damage.
    try {
        count = Count();
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        count = 0;
    }
    if (count == 0) throw NO_CATALOGUE(Why_No_Entries());
    const Catalogue_Patterns::Name_Pattern pattern = Name_Pattern_To_Regexp(text);
    Found_Mode found{0, 0, 0};
    for (int32_t i = 1; i <= count; ++i) {
        const Entry_View entry = Entry_Of(i);
        if (!pattern.Matches(entry.name)) continue;
        const auto size = static_cast<int32_t>(entry.steps.size());
        // This applies to each entry whose name matches, before its division is looked at and even
        // after the first mode has been found.
        if (out.Length() < size) throw OVERFLOW(Raise_Point("modes", 402));
        // Until a match is counted, each entry with a fitting name overwrites Out. With Division
        // 19 and matching names of divisions 12 and 19, the first is copied but not counted, then
        // the second replaces it and makes Matches 1. From then on Out is left alone.
        if (found.Matches == 0) {
            for (int32_t k = 0; k < size; ++k) out(out.First() + k) = entry.steps[static_cast<size_t>(k)];
            found.Last = out.First() + size - 1;
            found.Start = entry.start;
        }
        if (division == 0 || Sum(entry.steps) == division) ++found.Matches;
    }
    return found;
}

std::string Why_No_Entries() {
    const std::string file = Scale_Home::Home_File("modenam.par");
    if (const std::optional<std::string> why = File_Access::Why_Not_Used(file)) return *why;
    return "modenam.par was not found";
}

int32_t Find_Steps_Entry(const Step_Array& steps) {
    const int32_t count = Count();
    for (int32_t i = 1; i <= count; ++i) {
        const Entry_View entry = Entry_Of(i);
        // An entry with a Start is passed over even when its steps agree. An empty Steps finds the
        // first entry that has neither steps nor Start.
        if (entry.start == 0 && std::ranges::equal(entry.steps, steps.Items())) return i;
    }
    return 0;
}

std::string Find_Steps(const Step_Array& steps) {
    const int32_t n = Find_Steps_Entry(steps);
    return n == 0 ? std::string() : " " + std::string(Entry_Of(n).name);
}

bool Name_Contains(std::string_view query, int32_t n) {
    std::string name(Entry_Of(n).name);
    String_Utilities::To_Lower_In_Place(name);
    for (size_t i = 0;;) {
        i = query.find_first_not_of(", \t", i);
        if (i == std::string_view::npos) return true;
        const size_t end = std::min(query.find_first_of(", \t", i), query.size());
        std::string word(query.substr(i, end - i));
        String_Utilities::To_Lower_In_Place(word);
        // A word may lie anywhere in the name, also inside a longer word: "ion" is found in
        // "Ionian". One missing word settles the answer.
        if (name.find(word) == std::string::npos) return false;
        i = end;
    }
}

namespace {

// Text without the characters "h-:.()" (the letter h in lower case only), which the comparison
// of names passes over, into Kept.
void Without_Marks(std::string_view text, std::string& kept) {
    kept.clear();
    for (const char c : text) {
        switch (c) {
            case 'h':
            case '-':
            case ':':
            case '.':
            case '(':
            case ')':
                break;
            default:
                kept += c;
        }
    }
}

}  // namespace

bool Name_Resembles(int32_t n, std::string_view word) {
    // The texts' room is kept from one call to the next: a catalogue is compared entry by entry.
    thread_local std::string name_room, word_room;
    Without_Marks(Entry_Of(n).name, name_room);
    Without_Marks(word, word_room);
    // The views look into the per-thread strings, which stay unchanged until the next call on this
    // thread.
    const std::string_view whole = name_room;
    const std::string_view w = word_room;
    // Each token, then it with the token before it.
    size_t previous_first = std::string_view::npos;
    for (size_t i = 0;;) {
        i = whole.find_first_not_of(", \t", i);
        if (i == std::string_view::npos) break;
        const size_t end = std::min(whole.find_first_of(", \t", i), whole.size());
        const std::string_view token = whole.substr(i, end - i);
        if (w.size() == 1 ? token.find(w) != std::string_view::npos : String_Utilities::Edit_Distance_Below(w, token, 2))
            return true;
        // The pair is compared as it stands in the name, separators included, and these count as
        // edits. "Mixo lydian" is thus one edit from "Mixolydian" and is found, though neither
        // token alone is near it.
        if (previous_first != std::string_view::npos &&
            String_Utilities::Edit_Distance_Below(whole.substr(previous_first, end - previous_first), w, 3))
            return true;
        previous_first = i;
        i = end;
    }
    return false;
}

bool Has_Step_Counts(int32_t small, int32_t large, int32_t n) {
    const Entry_View entry = Entry_Of(n);
    const int32_t total = Checked::Add(small, large);
    if (static_cast<int32_t>(entry.steps.size()) != total) return false;
    // A single step counts as a small one, so (1, 0) holds and (0, 1) does not. Leaving here also
    // keeps an entry without steps from reaching front() below.
    if (total <= 1) return small == 1;
    std::vector<int32_t> sorted(entry.steps.begin(), entry.steps.end());
    Shell_Sort(sorted);
    const int32_t smallest = sorted.front();
    const auto other = std::ranges::find_if(sorted, [&](int32_t step) { return step != smallest; });
    // After sorting, equal steps lie together, so a value differing from the second size means a
    // third one. For 2 2 1 2 2 2 1 the sorted list is 1 1 2 2 2 2 2, and Small 2 with Large 5
    // holds.
    if (other != sorted.end() && std::any_of(other, sorted.end(), [&](int32_t step) { return step != *other; }))
        return false;
    // When all steps are equal they all count as small, so the answer is true only with Large 0.
    return std::ranges::count(sorted, smallest) == small;
}

}  // namespace Modes
