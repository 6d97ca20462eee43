/*
 * Reads the temperament file once into a single shared catalogue and answers questions about its
 * entries by number. Load fills the entries and the pool of their names and then sorts the name
 * order, which needs both complete; whatever the outcome, the file is not read again until Reset.
 * Queries by number pass through Entry_At, which checks the number, while the searches over the
 * whole list call Count first, so that the list is loaded before they walk it. The divisions
 * column, the tests of divisions and step counts and the sort by divisions all rest on two values
 * derived from an entry, its periods per octave and its generator fraction.
 */
#include "analysis/lintemps.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "analysis/scale_intervals_structure.hpp"
#include "foundation/text_characters.hpp"
#include "foundation/control_c.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/quick_sort.hpp"
#include "foundation/safe_file.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"
#include "settings/scale_home.hpp"

namespace Lintemps {

namespace {

// A line of 130 characters gives pieces of 128 and 2. The second piece is tested for "!" and
// parsed on its own, so a comment line in the file has to stay within 128 characters.
constexpr std::size_t Line_Piece = 128;

struct Entry {
    Pitches::Pitch generator;
    Pitches::Pitch period;
    // An offset and not a view, because the pool may move its characters when a later name is
    // appended; an offset stays right.
    std::size_t name_first = 0;  // the name in the catalogue's pool of names
    std::size_t name_size = 0;
};

// The entries and their names, in rooms that a reset keeps: a catalogue read again after a
// reset takes no memory from the allocator while it is no larger than one read before (libFuzzer
// runs an input again to look for leaks when its allocations and releases differ in number).
struct Catalogue {
    // Set before the file is opened, so it means that a reading was attempted, not that it
    // succeeded.
    bool loaded = false;
    std::vector<Entry> entries;
    std::string names;
    // Entry numbers from 1, not indices: subtract 1 before indexing entries.
    std::vector<int32_t> name_order;
    std::string last_line;
};

Catalogue& The_Catalogue() {
    static Catalogue catalogue;
    return catalogue;
}

// The view points into the pool, so it ends with the next append or Reset; a caller that keeps the
// name must copy it.
std::string_view Name_Of(const Catalogue& catalogue, const Entry& entry) {
    return std::string_view(catalogue.names).substr(entry.name_first, entry.name_size);
}

std::string_view Name_Of(const Entry& entry) { return Name_Of(The_Catalogue(), entry); }

// Leaves loaded set, so later uses find an empty list and no second error. last_line is kept too,
// and Last_Line can then show the text that failed.
[[noreturn]] void Invalid(Catalogue& catalogue) {
    catalogue.entries.clear();
    catalogue.names.clear();
    catalogue.name_order.clear();
    throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point("lintemps", 1));
}

// The next token of the line from At (blanks and tabs separate); At moves past it.
std::string Token(const std::string& line, std::size_t& at) {
    // At the end of the line At becomes the line's size, so further calls keep returning an empty
    // token. Loops over tokens rely on this to stop.
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) {
        at = line.size();
        return {};
    }
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    std::string token = line.substr(at, end - at);
    at = end;
    return token;
}

Entry Read_Entry(Catalogue& catalogue, const std::string& line) {
    std::size_t at = 0;
    const std::string generator = Token(line, at);
    const std::string period = Token(line, at);
    // The search for "(" starts at the third token, so a parenthesis inside the first two cannot
    // open the name. In "3/2 2/1 (Pythagorean)" the third token starts at 8, open is 8 and close
    // is 20, which gives a name of 20 - 8 - 1 = 11 characters.
    const std::size_t third = line.find_first_not_of(" \t", at);
    const std::size_t open = third == std::string::npos ? std::string::npos : line.find('(', third);
    const std::size_t close = line.rfind(')');
    if (generator.empty() || period.empty() || open == std::string::npos || close == std::string::npos || close < open)
        Invalid(catalogue);
    try {
        // name_first is the pool's size before the append below, which is where this name will
        // begin. Nothing may be added to the pool between the two.
        Entry entry{Pitches::Value(generator), Pitches::Value(period), catalogue.names.size(), close - open - 1};
        // The periods per octave are counted for the display line and the tests: a period must
        // be above 1/1, and large enough for its count to be a 32-bit integer.
        (void)Scale_Math::Rounded_Reciprocal(Pitches::Log2_Of(entry.period));
        catalogue.names.append(line, open + 1, entry.name_size);
        return entry;
    } catch (const Orvel_Error&) {
        Invalid(catalogue);
    }
}

// Characters are compared as unsigned codes, so accented Latin-1 letters and UTF-8 bytes come
// after the ASCII letters even where char is signed.
bool Name_Less(const Catalogue& catalogue, int32_t a, int32_t b) {
    const std::string_view x = Name_Of(catalogue, catalogue.entries[static_cast<std::size_t>(a - 1)]);
    const std::string_view y = Name_Of(catalogue, catalogue.entries[static_cast<std::size_t>(b - 1)]);
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
        return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
    });
}

void Build_Name_Order(Catalogue& catalogue) {
    std::vector<int32_t>& order = catalogue.name_order;
    order.resize(catalogue.entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i + 1);
    // The second comparison, "not after", is the strict one with its arguments swapped and
    // negated, so the two cannot disagree on ties. The other sorts here build theirs in the same
    // way.
    Quick_Sort(
        order.begin(), order.end(), [&](int32_t a, int32_t b) { return Name_Less(catalogue, a, b); },
        [&](int32_t a, int32_t b) { return !Name_Less(catalogue, b, a); });
}

// Reads the entry lines; true when a 6301st entry line was met (the reading stops there).
bool Read_Entries(Catalogue& catalogue, std::istream& in) {
    std::string line;
    try {
        while (Line_Reader::Get_Line(in, line, "lintemp.par")) {
            // An empty line gives no pieces, so it is skipped here and last_line[0] below exists
            // for each piece that is read.
            for (std::size_t at = 0; at < line.size(); at += Line_Piece) {
                // Stored before parsing, so that after a failure this is the piece that could not
                // be read.
                catalogue.last_line = line.substr(at, Line_Piece);
                if (catalogue.last_line[0] == '!') continue;
                // Tested after the "!" check: comment lines behind the 6300th entry do not count
                // as an overflow.
                if (static_cast<int32_t>(catalogue.entries.size()) == Max_Entries) return true;
                catalogue.entries.push_back(Read_Entry(catalogue, catalogue.last_line));
            }
        }
    } catch (const Line_Reader::Line_Too_Long&) {
        Invalid(catalogue);
    }
    return false;
}

void Load() {
    Catalogue& catalogue = The_Catalogue();
    if (catalogue.loaded) return;
    // Set first, so that an unreadable file or an error below is met once and not again at each
    // later query.
    catalogue.loaded = true;
    bool overflow = false;
    {
        std::ifstream in{Scale_Home::Resolve_File("lintemp.par"), std::ios::binary};
        if (!in) return;
        overflow = Read_Entries(catalogue, in);
    }
    // Sorted before the overflow is raised: a caller that handles the error goes on with 6300
    // entries and a complete name order.
    Build_Name_Order(catalogue);
    if (overflow) throw OVERFLOW(Raise_Point("lintemps", 2));
}

// Does not load the list. The two errors differ: with 500 entries, 501 raises OVERFLOW, while 0
// and 6301 raise CONSTRAINT_ERROR.
const Entry& Entry_At(int32_t n) {
    if (n < 1 || n > Max_Entries) throw CONSTRAINT_ERROR(Raise_Point("lintemps", 3));
    const Catalogue& catalogue = The_Catalogue();
    if (n > static_cast<int32_t>(catalogue.entries.size())) throw OVERFLOW(Raise_Point("lintemps", 4));
    return catalogue.entries[static_cast<std::size_t>(n - 1)];
}

const Entry& Loaded_Entry(int32_t n) {
    Load();
    return Entry_At(n);
}

// Read_Entry has already made this count once for each entry it accepted, so entries for which it
// raises never enter the list.
int32_t Periods_Per_Octave(const Entry& entry) { return Scale_Math::Rounded_Reciprocal(Pitches::Log2_Of(entry.period)); }

// The divisor is above zero because Read_Entry refuses periods that are not above 1/1. A generator
// of 696.578 cents in a period of 2/1 gives about 0.5805.
double Generator_Fraction(const Entry& entry) { return Pitches::Log2_Of(entry.generator) / Pitches::Log2_Of(entry.period); }

// Whether Wanted is among the denominators of the convergents of the fractional part of X, walked
// in increasing order up to Limit.
bool Meets_Denominator(double x, int32_t wanted, int32_t limit) {
    bool met = false;
    // Subtracting the floor brings the fraction into 0 .. 1, also for a generator larger than the
    // period or below 1/1. The callback returns false to end the walk, once the wanted denominator
    // is met or the limit reached.
    Scale_Math::Walk_Convergents(x - std::floor(x), false, [&](int32_t, int32_t q) {
        if (q == wanted) met = true;
        return !met && q < limit;
    });
    return met;
}

// The line of W blanks that the display texts are written into, each cut at column W; the
// result ends with the last character written.
class Display_Line {
public:
    explicit Display_Line(int32_t width) : chars_(static_cast<std::size_t>(width), ' ') {}
    // Writes Text from Column (1 ..); returns the column of its last character.
    int32_t Put(int32_t column, std::string_view text) {
        const int32_t width = static_cast<int32_t>(chars_.size());
        for (std::size_t k = 0; k < text.size(); ++k) {
            const int32_t at = column + static_cast<int32_t>(k);
            if (at > width) break;
            chars_[static_cast<std::size_t>(at - 1)] = text[k];
            // The maximum keeps the line's end when a later text is written further left.
            last_ = std::max(last_, at);
        }
        // The column where the text would end uncut, which may lie beyond the width; for an empty
        // text it is Column - 1. Image_Of uses it to place the divisions after the name.
        return column + static_cast<int32_t>(text.size()) - 1;
    }
    int32_t Width() const { return static_cast<int32_t>(chars_.size()); }
    std::string Result() const { return chars_.substr(0, static_cast<std::size_t>(last_)); }

private:
    std::string chars_;
    int32_t last_ = 0;
};

// The divisions text of an entry into Text (its first index the column where it begins); returns
// the index of its last character.
int Divisions_Image(const Entry& entry, Text& text) {
    return Scale_Math::Convergent_Denominators_Image(Generator_Fraction(entry), Periods_Per_Octave(entry), text);
}

std::string Image_Of(const Entry& entry, int32_t width, bool with_divisions) {
    Display_Line line(width);
    const std::string generator = Pitches::Image(entry.generator, false, 6);
    line.Put(1, generator);
    // A generator of 11 characters leaves the period at column 13; one of 12 moves it to 14, so a
    // blank always separates the two.
    line.Put(std::max(static_cast<int32_t>(generator.size()) + 2, int32_t{13}), Pitches::Image(entry.period, false, 6));
    const std::string_view name = Name_Of(entry);
    const int32_t name_end = line.Put(27, name);
    if (with_divisions) {
        const int32_t bytes = static_cast<int32_t>(name.size());
        int32_t characters = bytes;
        try {
            characters = Strings_Edit::UTF8::Character_Count(Text_View(name));
        } catch (const Orvel_Error&) {
            // Not UTF-8 (a Latin-1 name): one byte is one character on screen.
        }
        // Columns count bytes, so a name with multi-byte characters pushes the divisions right by
        // the surplus. A name of 10 bytes and 8 characters gives column 69, which appears on
        // screen as 67.
        const int32_t column = std::max(67 + bytes - characters, name_end + 2);
        if (column <= line.Width()) {
            // The room runs from this column to the line's end, so the divisions are fitted to the
            // space that is left; a long name leaves less of it.
            Text divisions(std::string(static_cast<std::size_t>(line.Width() - column + 1), ' '), column);
            const int last = Divisions_Image(entry, divisions);
            if (last >= column) line.Put(column, std::string_view(divisions.chars).substr(0, static_cast<std::size_t>(last - column + 1)));
        }
    }
    return line.Result();
}

// The divisions of an entry as numbers, from a text of at most 36 characters.
std::vector<int32_t> Divisions_Key(const Entry& entry) {
    // A fixed room, independent of the display width, so that the order of a sort does not change
    // with the window.
    Text text(std::string(36, ' '), 1);
    const int last = Divisions_Image(entry, text);
    std::vector<int32_t> key;
    std::size_t at = 0;
    const std::string written = text.chars.substr(0, static_cast<std::size_t>(std::max(last, 0)));
    while (true) {
        const std::string token = Token(written, at);
        if (token.empty()) break;
        int32_t value = 0;
        for (const char c : token) {
            // The digit is tested first, then the multiplication and the addition, each stopping
            // at a 32-bit overflow: value is used again only if the step before it succeeded.
            if (c < '0' || c > '9' || __builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c - '0', &value))
                throw CONSTRAINT_ERROR(Raise_Point("lintemps", 6));
        }
        if (value <= 0) throw CONSTRAINT_ERROR(Raise_Point("lintemps", 7));
        key.push_back(value);
    }
    return key;
}

}  // namespace

int32_t Count() {
    Load();
    return static_cast<int32_t>(The_Catalogue().entries.size());
}

// Reads without loading: Count or another loading call must come first, since before that the list
// is empty and numbers from 1 to 6300 raise OVERFLOW.
std::pair<Pitches::Pitch, Pitches::Pitch> Get_Generator(int32_t n) {
    const Entry& entry = Entry_At(n);
    return {entry.generator, entry.period};
}

std::string Entry_Name(int32_t n) {
    Load();
    return std::string(Name_Of(Entry_At(n)));
}

int32_t Sorted_Entry(int32_t n) {
    Load();
    const std::vector<int32_t>& order = The_Catalogue().name_order;
    // Unlike Entry_At, a number below 1 raises OVERFLOW here as well.
    if (n < 1 || n > static_cast<int32_t>(order.size())) throw OVERFLOW(Raise_Point("lintemps", 5));
    return order[static_cast<std::size_t>(n - 1)];
}

Catalogue_Patterns::Name_Pattern Name_Pattern_To_Regexp(std::string_view pattern) {
    std::optional<Catalogue_Patterns::Name_Pattern> compiled =
        Catalogue_Patterns::Translate(Catalogue_Patterns::Catalogue::Linear_Temperaments, pattern);
    if (!compiled) throw ILLEGAL_PATTERN(Raise_Point("lintemps", 8));
    return std::move(*compiled);
}

bool Name_Matches(int32_t n, const Catalogue_Patterns::Name_Pattern& compiled) {
    return compiled.Matches(Name_Of(Loaded_Entry(n)));
}

std::string Entry_Image(int32_t n, int32_t width, bool with_divisions) {
    const Entry& entry = Loaded_Entry(n);
    // Width 80 stays 80, 200 is cut to 200 / 2 + 50 = 150, and 40 is raised to 71, which leaves
    // room for the start of the divisions at column 67.
    const int32_t widest = width / 2 < 60 ? 110 : width / 2 + 50;
    return Image_Of(entry, std::max(std::min(width, widest), int32_t{71}), with_divisions);
}

std::string Listing_Image(int32_t n) { return Image_Of(Loaded_Entry(n), 110, false); }

Found Find(const Pitches::Pitch& generator, const Pitches::Pitch& period) {
    const int32_t count = Count();
    const bool any_period = Pitches::Is_Unison(period);
    std::optional<Pitches::Pitch> complement;
    try {
        // For a generator of 4/3 in a period of 2/1 this is 3/2, so an entry listed by its fifth
        // is also found by its fourth.
        complement = (any_period ? Pitches::Unison : period) / generator;
    } catch (const Orvel_Error&) {
        // No complement (a zero generator): the generator alone is compared.
    }
    const auto& entries = The_Catalogue().entries;
    for (int32_t i = 1; i <= count; ++i) {
        const Entry& entry = entries[static_cast<std::size_t>(i - 1)];
        if (!any_period && !Pitches::Equal(entry.period, period)) continue;
        if (!Pitches::Equal(entry.generator, generator) && !(complement && Pitches::Equal(entry.generator, *complement))) continue;
        // An entry found through its complement gives way to a neighbour that has the generator
        // itself. For 3/2 in 2/1, with 4/3 listed just before 3/2, the first differs by about
        // 0.167 and the second by 0, so the second is returned.
        if (i < count) {
            const Entry& next = entries[static_cast<std::size_t>(i)];
            if (Pitches::Equal(generator, next.generator) &&
                std::fabs(next.generator.Ratio() - generator.Ratio()) < std::fabs(entry.generator.Ratio() - generator.Ratio()))
                return {i + 1, true};
        }
        return {i, true};
    }
    return {0, false};
}

bool Has_Convergent_Divisions(int32_t c, int32_t e, int32_t n) {
    const Entry& entry = Loaded_Entry(n);
    const int32_t p = Periods_Per_Octave(entry);
    const bool second = e != 0 && e != c;
    // With a half-octave period p is 2: 12 divisions become 6 in each period, and an odd number
    // can never fit.
    if (c % p != 0 || (second && e % p != 0)) return false;
    const int32_t limit = std::max(c, e) / p;
    const double x = Generator_Fraction(entry);
    return Meets_Denominator(x, c / p, limit) && (!second || Meets_Denominator(x, e / p, limit));
}

bool Has_Step_Counts(int32_t a, int32_t b, int32_t n) {
    const Entry& entry = Loaded_Entry(n);
    const int32_t p = Periods_Per_Octave(entry);
    int32_t sum = 0;
    // The overflow test comes first, because sum holds the true total only when it passes. The
    // last test refuses totals of zero or less, which the remainder test would let through.
    if (__builtin_add_overflow(a, b, &sum) || sum % p != 0 || sum / p < 1) return false;
    const int32_t m = sum / p;
    const double x = Generator_Fraction(entry);
    if (!Meets_Denominator(x, m, m)) return false;
    // For 696.578 cents in 2/1 with A = 2 and B = 5, p is 1 and M is 7; seven generators in the
    // octave leave 2 small and 5 large steps, so the entry matches.
    const Scale_Intervals::Step_Counts counts = Scale_Intervals::Two_Step_Counts(x - std::floor(x), 1.0, m);
    // Compared in 64 bits, because the product of p and a count may exceed 32.
    return int64_t{a} == int64_t{p} * counts.Small && int64_t{b} == int64_t{p} * counts.Large;
}

void Sort_By_Size(std::span<int32_t> items) {
    Load();
    auto less = [](int32_t i, int32_t j) {
        const Entry& x = Entry_At(i);
        const Entry& y = Entry_At(j);
        if (x.period.Ratio() != y.period.Ratio()) return x.period.Ratio() < y.period.Ratio();
        // Periods of equal ratio that are not identical tie, whatever their generators.
        return Pitches::Identical(x.period, y.period) && x.generator.Ratio() < y.generator.Ratio();
    };
    Quick_Sort(items.begin(), items.end(), less, [&](int32_t i, int32_t j) { return !less(j, i); });
}

void Sort_By_Divisions(std::span<int32_t> items) {
    Load();
    // Each number's key is computed once, before the sort, because comparisons ask for it
    // repeatedly. An error from a key is therefore raised while the items are still in their
    // original order.
    std::map<int32_t, std::vector<int32_t>> keys;
    for (const int32_t i : items)
        if (!keys.count(i)) keys.emplace(i, Divisions_Key(Entry_At(i)));
    // The first pair of numbers that differ decides; lists that end before one differs tie.
    auto less = [&](int32_t i, int32_t j) {
        const std::vector<int32_t>& x = keys.at(i);
        const std::vector<int32_t>& y = keys.at(j);
        const auto [p, q] = std::mismatch(x.begin(), x.end(), y.begin(), y.end());
        return p != x.end() && q != y.end() && *p < *q;
    };
    Quick_Sort(items.begin(), items.end(), less, [&](int32_t i, int32_t j) { return !less(j, i); });
}

std::string Duplicates_Text() {
    const int32_t count = Count();
    const auto& entries = The_Catalogue().entries;
    std::string text;
    for (int32_t i = 1; i <= count; ++i) {
        // The pairs grow with the square of the list, nearly 20 million for 6300 entries, so the
        // user must be able to break off.
        Control_C::Check_Break_Sometimes();
        const Entry& x = entries[static_cast<std::size_t>(i - 1)];
        const double complement = x.period.Ratio() / x.generator.Ratio();
        for (int32_t j = i + 1; j <= count; ++j) {
            const Entry& y = entries[static_cast<std::size_t>(j - 1)];
            // Periods must have exactly the same ratio, while generators may differ by rounding.
            // Entries 3/2 and 4/3 in 2/1 are reported, since 2 / 1.5 is 4/3; two entries that both
            // have 3/2 are not.
            if (x.period.Ratio() == y.period.Ratio() && std::fabs(complement - y.generator.Ratio()) < 1.0e-11)
                text += Listing_Image(i) + " = " + Listing_Image(j) + "\n";
        }
    }
    return text;
}

void Write_Duplicates() {
    // With no entries nothing is written, and a "lintemp.txt" from an earlier run stays as it is.
    if (Count() == 0) return;
    // The catalogue's names may be Latin-1: the list is written in UTF-8.
    Safe_File::Replace("lintemp.txt", Text_Characters::Lines_To_UTF8(Duplicates_Text()));
}

// Does not load the list, so it is empty before the first reading. The piece may also be a comment
// line, as those are stored too.
std::string Last_Line() { return The_Catalogue().last_line; }

void Reset() {
    // The rooms stay for the next reading.
    Catalogue& catalogue = The_Catalogue();
    // This also ends the state after a failed reading: the next query tries the file again.
    // References to entries and views of names taken earlier must not be used after a reset.
    catalogue.loaded = false;
    catalogue.entries.clear();
    catalogue.names.clear();
    catalogue.name_order.clear();
    catalogue.last_line.clear();
}

}  // namespace Lintemps
