/*
 * Scans, compares, edits and measures texts byte by byte, on top of a few character tests and
 * small templates. Most scanners reduce to one search for the first or last matching character;
 * skipping inverts the membership test, and the trims slice at the positions that skipping
 * returns. Case changes, translation, reversal and deletion work on an owned copy that gets the
 * source's first index back. A change to the shared comparison helper reaches searching, counting,
 * trimming and both distance functions. No state is kept between calls, and refused arguments are
 * thrown as one error type with a point number.
 */
#include "foundation/string_utilities.hpp"

#include "foundation/text_characters.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace String_Utilities {

namespace {

constexpr const char* Unit = "string_utilities";

// Each check below passes its own point number, so the number tells which one failed; give a new
// check an unused one.
[[noreturn]] void Lexical_Error(int point) { throw LEXICAL_ERROR(Raise_Point(Unit, point)); }

// Plain char may be signed. Without this cast a byte such as 0xE9 could be negative, pass the test
// for codes below 32 and sort before the letters.
unsigned char Code(char c) { return static_cast<unsigned char>(c); }
bool Is_Upper_Letter(char c) { return c >= 'A' && c <= 'Z'; }
bool Is_Lower_Letter(char c) { return c >= 'a' && c <= 'z'; }
bool Is_Letter(char c) { return Is_Upper_Letter(c) || Is_Lower_Letter(c); }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }
bool Is_Alnum(char c) { return Is_Letter(c) || Is_Digit(c); }
bool Is_White(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char Upper(char c) { return Is_Lower_Letter(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return Is_Upper_Letter(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Upper leaves everything but a..z alone, so digits, punctuation and bytes above 127 match only
// themselves in either mode.
bool Same(char a, char b, bool case_sensitive) {
    return case_sensitive ? a == b : Upper(a) == Upper(b);
}

// An empty set matches nothing. Callers that accept one rely on this; the others refuse it before
// they get here.
bool In_Set(char c, Text_View set, bool case_sensitive) {
    for (char m : set.Chars())
        if (Same(c, m, case_sensitive)) return true;
    return false;
}

// The index of the first (forward) or last character that satisfies Match; 0 when none.
template <class Match>
int Index_If(Text_View text, bool forward, Match match) {
    // The result 0 means "none", so it is unambiguous only for texts whose first index is 1 or
    // more. An empty text has its last index below its first, so neither loop runs.
    if (forward) {
        for (int i = text.First(); i <= text.Last(); ++i)
            if (match(text.At(i))) return i;
    } else {
        for (int i = text.Last(); i >= text.First(); --i)
            if (match(text.At(i))) return i;
    }
    return 0;
}

// The index just before the first (forward) or just after the last stop character; the last
// (forward) or first index when there is none.
template <class Stop>
int Find_If(Text_View text, bool forward, Stop stop) {
    // In "ab,cd" indexed from 1 with the comma as stop, the match is at 3: forward gives 2,
    // backward gives 4. Without a comma the results are 5 and 1, so the whole text counts as
    // scanned.
    const int i = Index_If(text, forward, stop);
    if (forward) return i == 0 ? text.Last() : i - 1;
    return i == 0 ? text.First() : i + 1;
}

// Skipping a run of members is finding the first character that is not one.
template <class Member>
int Skip_If(Text_View text, bool forward, Member member) {
    // For blanks in "  ab" the first non-member is at 3, so the forward result is 2, the end of
    // the leading run.
    return Find_If(text, forward, [&](char c) { return !member(c); });
}

template <class Test>
bool All_Of(Text_View text, Test test) {
    return std::all_of(text.Chars().begin(), text.Chars().end(), test);
}

template <class Change>
Text Changed(Text_View text, Change change) {
    // The change runs on an owned copy, so the source stays untouched. It may also shorten the
    // copy, as the deletions do, because the new text takes its length from the changed string.
    std::string chars = text.Str();
    change(chars);
    return Text(std::move(chars), text.First());
}

}  // namespace

// ---- Copy and integer output -------------------------------------------------------------------

int Copy(Text_View source, Text& target) {
    // The cut falls between whole characters: "abcd" followed by a two-byte character is 6 bytes,
    // and a target of 5 receives only 4, giving first + 3 as the result.
    const size_t n = Text_Characters::Within_Bytes(source.Chars(), target.chars.size()).size();
    // An empty view may have a null data pointer, which memcpy must not be given even for zero
    // bytes. Source and target must not overlap.
    if (n > 0) std::memcpy(target.chars.data(), source.Chars().data(), n);
    return target.First() + static_cast<int>(n) - 1;
}

int Put_Integer(int32_t value, Text& target) {
    // The blank stands where a minus sign would: 42 becomes " 42" and needs three places, -5 needs
    // two. In a target of length 2, 42 therefore gives "**".
    const std::string image = (value >= 0 ? " " : "") + std::to_string(value);
    if (static_cast<int>(image.size()) > target.Length()) {
        std::fill(target.chars.begin(), target.chars.end(), '*');
        return target.Last();
    }
    return Copy(image, target);
}

// ---- Case, replacement, translation and reversal ----------------------------------------------

void To_Upper_In_Place(std::string& text) {
    for (char& c : text) c = Upper(c);
}

Text To_Upper(Text_View text) { return Changed(text, To_Upper_In_Place); }

void To_Lower_In_Place(std::string& text) {
    for (char& c : text) c = Lower(c);
}

Text To_Lower(Text_View text) { return Changed(text, To_Lower_In_Place); }

void Capitalize_Words_In_Place(std::string& text) {
    if (text.empty()) return;
    text[0] = Upper(text[0]);
    // Each character is judged by its predecessor alone, so an apostrophe or a hyphen starts a new
    // word too: "o'neil-x" becomes "O'Neil-X". Changing a letter's case never alters whether it is
    // alphanumeric, so working in place is sound.
    for (size_t p = 0; p + 1 < text.size(); ++p)
        if (!Is_Alnum(text[p])) text[p + 1] = Upper(text[p + 1]);
}

Text Capitalize_Words(Text_View text) { return Changed(text, Capitalize_Words_In_Place); }

void Uncapitalize_Words_In_Place(std::string& text) {
    if (text.empty()) return;
    text[0] = Lower(text[0]);
    // Only white space starts a word here, unlike in the capitalizing form: "A-B C" becomes "a-B
    // c".
    for (size_t p = 0; p + 1 < text.size(); ++p)
        if (Is_White(text[p])) text[p + 1] = Lower(text[p + 1]);
}

Text Uncapitalize_Words(Text_View text) { return Changed(text, Uncapitalize_Words_In_Place); }

void Replace_Char_In_Place(char from, char to, std::string& text, bool case_sensitive) {
    for (char& c : text)
        if (Same(c, from, case_sensitive)) c = to;
}

Text Replace_Char(char from, char to, Text_View text, bool case_sensitive) {
    return Changed(text, [&](std::string& s) { Replace_Char_In_Place(from, to, s, case_sensitive); });
}

void Translate_In_Place(Text_View from, Text_View to, std::string& text, bool case_sensitive) {
    if (from.Length() != to.Length()) Lexical_Error(100);
    // The length check above keeps t[k] in range. The loop does not stop at a match, so pairs
    // chain: with "ab" to "ba", "a" turns into "b" and then back into "a", while "b" turns into
    // "a". Adding a break would change such results.
    const std::string_view f = from.Chars(), t = to.Chars();
    for (char& c : text)
        for (size_t k = 0; k < f.size(); ++k)
            if (Same(c, f[k], case_sensitive)) c = t[k];
}

Text Translate(Text_View from, Text_View to, Text_View text, bool case_sensitive) {
    return Changed(text, [&](std::string& s) { Translate_In_Place(from, to, s, case_sensitive); });
}

void Reverse_In_Place(std::string& text) { std::reverse(text.begin(), text.end()); }

Text Reverse_String(Text_View text) { return Changed(text, Reverse_In_Place); }

// ---- Tests of a whole text ---------------------------------------------------------------------

bool Is_Blank(Text_View text) { return All_Of(text, Is_White); }
bool Is_Control(Text_View text) { return All_Of(text, [](char c) { return Code(c) < 32; }); }
bool Is_Ascii(std::string_view text) {
    // The bytes are or-ed together eight at a time; one test of their high bits per text.
    uint64_t all = 0;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        // Copying through memcpy avoids reading a 64-bit word from an address that may not be
        // aligned for it.
        std::memcpy(&word, text.data() + i, 8);
        all |= word;
    }
    // The tail of up to 7 bytes goes into the lowest byte of the accumulator, whose high bit the
    // mask also tests. A text of 11 bytes takes one word and three single bytes.
    for (; i < text.size(); ++i) all |= static_cast<unsigned char>(text[i]);
    return (all & 0x8080808080808080u) == 0;
}
bool Is_Printable(Text_View text) {
    return All_Of(text, [](char c) { return Code(c) >= 32 && Code(c) <= 126; });
}
bool Is_Upper(Text_View text) { return All_Of(text, Is_Upper_Letter); }
bool Is_Lower(Text_View text) { return All_Of(text, Is_Lower_Letter); }
bool Is_Digits(Text_View text) { return All_Of(text, Is_Digit); }
bool Is_Hex_Digits(Text_View text) {
    // Upper folds a..f onto A..F, so one range test covers both cases.
    return All_Of(text, [](char c) { return Is_Digit(c) || (Upper(c) >= 'A' && Upper(c) <= 'F'); });
}
bool Is_Letters(Text_View text) { return All_Of(text, Is_Letter); }
bool Is_Alphanumeric(Text_View text) { return All_Of(text, Is_Alnum); }
bool Is_Special(Text_View text) {
    return All_Of(text, [](char c) { return Code(c) >= 32 && Code(c) <= 126 && !Is_Alnum(c); });
}
bool Is_Empty(Text_View text) { return text.Is_Empty(); }

// ---- Trimming, deletion, filling and repetition ------------------------------------------------

Text_View Trim_Left(char c, Text_View text, bool case_sensitive) {
    // Skipping gives the end of the leading run, or first - 1 when there is none, so adding 1
    // always lands on the first character to keep. For "xxab" from 1 that is 2 + 1 = 3.
    return text.From(Skip_Char(c, text, case_sensitive, true) + 1);
}

Text_View Trim_Right(char c, Text_View text, bool case_sensitive) {
    // The mirror image: backward skipping gives the start of the trailing run, or last + 1 when
    // there is none. For "abxx" from 1 it gives 3, and the slice ends at 2.
    return text.Slice(text.First(), Skip_Char(c, text, case_sensitive, false) - 1);
}

Text_View Trim(char c, Text_View text, bool case_sensitive) {
    const Text_View rest = Trim_Left(c, text, case_sensitive);
    if (rest.Is_Empty()) return rest;
    return Trim_Right(c, rest, case_sensitive);
}

Text_View Strip_Quotes(Text_View text) { return Trim('"', text, true); }

Text Delete_Char(char c, Text_View text, bool case_sensitive) {
    return Changed(text, [&](std::string& s) {
        std::erase_if(s, [&](char x) { return Same(x, c, case_sensitive); });
    });
}

Text Delete_Set(Text_View set, Text_View text, bool case_sensitive) {
    return Changed(text, [&](std::string& s) {
        // An empty set is accepted here, unlike in Count_Set, and deletes nothing.
        std::erase_if(s, [&](char x) { return In_Set(x, set, case_sensitive); });
    });
}

Text Pad_Right(Text_View text, int width, char fill) {
    // A width below the length is refused, not treated as a request to cut. It also keeps the
    // difference from going negative before the conversion to size_t.
    if (width < text.Length()) Lexical_Error(357);
    return Text(text.Str() + std::string(static_cast<size_t>(width - text.Length()), fill),
                text.Is_Empty() ? 1 : text.First());
}

Text Pad_Left(Text_View text, int width, char fill) {
    if (width < text.Length()) Lexical_Error(371);
    const int added = width - text.Length();
    return Text(std::string(static_cast<size_t>(added), fill) + text.Str(), added == 0 ? text.First() : 1);
}

Text Center(Text_View text, int width, char fill) {
    if (width < text.Length()) Lexical_Error(343);
    // The division rounds down, so an odd fill character goes behind: "abc" in width 8 gets 2 in
    // front and 3 behind. With a single fill character the front stays empty and the first index
    // is kept.
    const int front = (width - text.Length()) / 2;
    const int back = width - text.Length() - front;
    return Text(std::string(static_cast<size_t>(front), fill) + text.Str() +
                    std::string(static_cast<size_t>(back), fill),
                front == 0 ? text.First() : 1);
}

std::string Repeat_Char(char c, int count) {
    // A negative count converted to size_t would become an enormous length, hence the test before
    // the cast.
    return count <= 0 ? std::string() : std::string(static_cast<size_t>(count), c);
}

std::string Repeat_String(Text_View text, int count) {
    std::string result;
    if (count <= 0) return result;
    // The count is widened before the multiplication, so the product is not computed in int.
    result.reserve(static_cast<size_t>(count) * text.Chars().size());
    for (int i = 0; i < count; ++i) result += text.Chars();
    return result;
}

// ---- Counting, comparing and searching ---------------------------------------------------------

int Count_Char(char c, Text_View text, bool case_sensitive) {
    return static_cast<int>(std::count_if(text.Chars().begin(), text.Chars().end(),
                                          [&](char x) { return Same(x, c, case_sensitive); }));
}

int Count_Set(Text_View set, Text_View text, bool case_sensitive) {
    if (set.Is_Empty()) Lexical_Error(523);
    return static_cast<int>(std::count_if(text.Chars().begin(), text.Chars().end(),
                                          [&](char x) { return In_Set(x, set, case_sensitive); }));
}

int Count_Pattern(Text_View pattern, Text_View text, bool case_sensitive) {
    if (pattern.Is_Empty()) Lexical_Error(504);
    const int k = pattern.Length();
    int count = 0;
    // The start moves on by one place even after a match, which is what makes overlapping
    // occurrences count. A pattern longer than the text puts the upper limit below the first
    // index, and the count stays 0.
    for (int s = text.First(); s <= text.Last() - k + 1; ++s)
        if (Equal(text.Slice(s, s + k - 1), pattern, case_sensitive)) ++count;
    return count;
}

int Count_Runs(char c, Text_View text, bool case_sensitive) {
    int runs = 0;
    bool in_run = false;
    for (char x : text.Chars()) {
        const bool member = Same(x, c, case_sensitive);
        // Only the step from a non-member to a member counts, so "aabaa" has 2 runs of "a".
        if (member && !in_run) ++runs;
        in_run = member;
    }
    return runs;
}

bool Equal(Text_View left, Text_View right, bool case_sensitive) {
    // The form with both end iterators returns false for unequal lengths; with only the start of
    // the right text given, a shorter right text would be read past its end.
    return std::equal(left.Chars().begin(), left.Chars().end(), right.Chars().begin(), right.Chars().end(),
                      [&](char a, char b) { return Same(a, b, case_sensitive); });
}

bool Less(Text_View left, Text_View right, bool case_sensitive) {
    // Codes are compared unsigned, so bytes above 127 sort after the letters. Folding to upper
    // case also places "_" (95) after every letter, while the case-sensitive order puts it before
    // "a" (97).
    const auto key = [&](char c) { return Code(case_sensitive ? c : Upper(c)); };
    return std::lexicographical_compare(left.Chars().begin(), left.Chars().end(), right.Chars().begin(),
                                        right.Chars().end(), [&](char a, char b) { return key(a) < key(b); });
}

bool Greater(Text_View left, Text_View right, bool case_sensitive) { return Less(right, left, case_sensitive); }

int Edit_Distance(Text_View left, Text_View right) {
    // Two rows of the (m + 1) by (n + 1) table suffice: each row needs only the one above it.
    const std::string_view l = left.Chars(), r = right.Chars();
    std::vector<int32_t> above(r.size() + 1), row(r.size() + 1);
    // Row 0 is the distance from an empty left text: j insertions for the first j characters of
    // the right one.
    for (size_t j = 0; j <= r.size(); ++j) above[j] = static_cast<int32_t>(j);
    for (size_t i = 1; i <= l.size(); ++i) {
        row[0] = static_cast<int32_t>(i);
        for (size_t j = 1; j <= r.size(); ++j) {
            // The three candidates are dropping a left character, inserting a right one, and
            // pairing the two at cost 0 or 1. For "ab" against "b" the rows are 0 1, then 1 1,
            // then 2 1, so the distance is 1.
            const int32_t substitution = above[j - 1] + (Same(l[i - 1], r[j - 1], false) ? 0 : 1);
            row[j] = std::min({above[j] + 1, row[j - 1] + 1, substitution});
        }
        // After the swap the finished row is in "above", which is why the result is read from
        // there. With an empty left text it is still row 0, giving the right text's length.
        std::swap(above, row);
    }
    return above[r.size()];
}

bool Edit_Distance_Below(std::string_view l, std::string_view r, int bound) {
    // A distance is never negative, so no pair can be below such a bound. The test also keeps
    // bound - 1 from going negative before its conversion to size_t.
    if (bound <= 0) return false;
    const size_t gap = l.size() > r.size() ? l.size() - r.size() : r.size() - l.size();
    if (gap >= static_cast<size_t>(bound)) return false;
    // The rows of Edit_Distance, within the band of Bound - 1 cells on either side of the
    // diagonal: a cell (I, J) is at least |I - J| apart, so the cells outside the band count as
    // Bound, and the cells within it hold their distance wherever it is below Bound. A row's least
    // entry never falls in the rows below it.
    const auto band = static_cast<size_t>(bound - 1);
    constexpr size_t Small = 64;
    // Both rows share one block, the second starting r.size() + 1 entries after the first. Right
    // texts of up to 64 characters fit on the stack; longer ones use the vector, which must live
    // as long as the row pointers.
    int32_t small_rows[2 * (Small + 1)];
    std::vector<int32_t> large_rows;
    int32_t* above = small_rows;
    if (r.size() > Small) {
        large_rows.resize(2 * (r.size() + 1));
        above = large_rows.data();
    }
    int32_t* row = above + r.size() + 1;
    // Entries are capped at the bound, as larger values make no difference to the answer: for a
    // bound of 3 the row starts 0 1 2 3 3.
    for (size_t j = 0; j <= r.size(); ++j) above[j] = static_cast<int32_t>(std::min(j, static_cast<size_t>(bound)));
    for (size_t i = 1; i <= l.size(); ++i) {
        // The comparison comes before the subtraction because size_t would wrap below zero. With a
        // bound of 3 the band is 2, so row 5 covers columns 3 to 7, or fewer when the right text
        // is shorter.
        const size_t low = i > band ? i - band : 1;
        const size_t high = std::min(r.size(), i + band);
        // The cell left of the band is read as row[j - 1] by the first step, so it must be set. In
        // column 0 it is the true edge value, elsewhere it stands for a cell outside the band.
        row[low - 1] = low == 1 ? static_cast<int32_t>(std::min(i, static_cast<size_t>(bound))) : bound;
        int32_t least = row[low - 1];
        for (size_t j = low; j <= high; ++j) {
            const int32_t substitution = above[j - 1] + (Same(l[i - 1], r[j - 1], false) ? 0 : 1);
            row[j] = std::min({above[j] + 1, row[j - 1] + 1, substitution, bound});
            least = std::min(least, row[j]);
        }
        // The next row reaches one column further and reads this cell as above[j]. Without the
        // assignment it would pick up a value left from an earlier row or never written.
        if (high < r.size()) row[high + 1] = bound;
        if (least >= bound) return false;
        std::swap(above, row);
    }
    // The length check at the start keeps the final column inside the last row's band, so this
    // entry has been computed.
    return above[r.size()] < bound;
}

int Index_Pattern(Text_View pattern, Text_View text, bool case_sensitive, bool forward) {
    if (pattern.Is_Empty()) Lexical_Error(569);
    // Each place compared in place, character by character from the pattern's first: most places
    // are refused by their first character, and no slice of the text is made for them.
    const std::string_view p = pattern.Chars(), t = text.Chars();
    // This must precede the subtraction below, which is unsigned and would wrap to a huge number
    // of places.
    if (p.size() > t.size()) return 0;
    const size_t places = t.size() - p.size() + 1;
    const auto at = [&](size_t i) {
        for (size_t j = 0; j < p.size(); ++j)
            if (!Same(t[i + j], p[j], case_sensitive)) return false;
        return true;
    };
    if (forward) {
        for (size_t i = 0; i < places; ++i)
            if (at(i)) return text.First() + static_cast<int>(i);
    } else {
        // The test comes before the decrement, so i runs from places - 1 down to 0 and stops. A
        // condition of i >= 0 would always hold for an unsigned index.
        for (size_t i = places; i-- > 0;)
            if (at(i)) return text.First() + static_cast<int>(i);
    }
    return 0;
}

std::string Replace_Pattern(Text_View pattern, Text_View replacement, Text_View text, bool case_sensitive) {
    if (pattern.Is_Empty()) Lexical_Error(191);
    std::string result;
    result.reserve(static_cast<size_t>(text.Length()));
    int p = text.First();
    for (;;) {
        // Slices keep the indices of the text, so j and p are positions in the whole text and need
        // no conversion.
        const Text_View rest = text.Slice(p, text.Last());
        const int j = Index_Pattern(pattern, rest, case_sensitive, true);
        if (j == 0) {
            result += rest.Chars();
            return result;
        }
        result += text.Slice(p, j - 1).Chars();
        result += replacement.Chars();
        // The search resumes behind the match in the source, never in the result, so it ends even
        // when the replacement contains the pattern. Replacing "aa" by "b" in "aaa" matches at 1,
        // goes on at 3 and gives "ba".
        p = j + pattern.Length();
    }
}

// ---- Scanners ----------------------------------------------------------------------------------

int Index_Char(char c, Text_View text, bool case_sensitive, bool forward) {
    // A character that has no case is found by the library's search.
    if (case_sensitive || !Is_Letter(c)) {
        const std::string_view chars = text.Chars();
        const size_t at = forward ? chars.find(c) : chars.rfind(c);
        // The library's offsets count from 0, so the first index is added; "not found" has to be
        // turned into 0 separately.
        return at == std::string_view::npos ? 0 : text.First() + static_cast<int>(at);
    }
    return Index_If(text, forward, [&](char x) { return Same(x, c, case_sensitive); });
}

int Index_Set(Text_View set, Text_View text, bool case_sensitive, bool forward) {
    if (set.Is_Empty()) Lexical_Error(600);
    // A set without letters is found by the library's search.
    if (case_sensitive || std::none_of(set.Chars().begin(), set.Chars().end(), Is_Letter)) {
        // Sets are short: a plain loop over them costs less than a library search per character.
        const std::string_view chars = text.Chars(), stops = set.Chars();
        // Bytes are compared exactly, which is right only because this branch has a case-sensitive
        // search or a set without letters.
        const auto stop = [stops](char x) {
            for (const char s : stops)
                if (s == x) return true;
            return false;
        };
        if (forward) {
            for (size_t i = 0; i < chars.size(); ++i)
                if (stop(chars[i])) return text.First() + static_cast<int>(i);
        } else {
            for (size_t i = chars.size(); i-- > 0;)
                if (stop(chars[i])) return text.First() + static_cast<int>(i);
        }
        return 0;
    }
    return Index_If(text, forward, [&](char x) { return In_Set(x, set, case_sensitive); });
}

int Skip_Char(char c, Text_View text, bool case_sensitive, bool forward) {
    return Skip_If(text, forward, [&](char x) { return Same(x, c, case_sensitive); });
}

int Skip_Set(Text_View set, Text_View text, bool case_sensitive, bool forward) {
    if (set.Is_Empty()) Lexical_Error(658);
    return Skip_If(text, forward, [&](char x) { return In_Set(x, set, case_sensitive); });
}

int Skip_Digits_And_Set(Text_View set, Text_View text, bool case_sensitive, bool forward) {
    // No check for an empty set is needed, since the digits remain as members.
    return Skip_If(text, forward, [&](char x) { return Is_Digit(x) || In_Set(x, set, case_sensitive); });
}

// For "ab1-c" from 1 the forward result is 3 and the backward result is 5, both ending at the
// hyphen.
int Skip_Alphanumerics(Text_View text, bool forward) { return Skip_If(text, forward, Is_Alnum); }

int Skip_Blanks(Text_View text, bool forward) { return Skip_If(text, forward, Is_White); }

int Find_Char(char c, Text_View text, bool case_sensitive, bool forward) {
    // The membership test is passed on unchanged, so the scan stops at a member, where Skip_Char
    // stops at the first character that is not one.
    return Find_If(text, forward, [&](char x) { return Same(x, c, case_sensitive); });
}

int Find_Set(Text_View set, Text_View text, bool case_sensitive, bool forward) {
    if (set.Is_Empty()) Lexical_Error(810);
    return Find_If(text, forward, [&](char x) { return In_Set(x, set, case_sensitive); });
}

int Find_Digit_Or_Set(Text_View set, Text_View text, bool case_sensitive, bool forward) {
    return Find_If(text, forward, [&](char x) { return Is_Digit(x) || In_Set(x, set, case_sensitive); });
}

int Find_Alphanumeric(Text_View text, bool forward) { return Find_If(text, forward, Is_Alnum); }

// For "go on" from 1 the blank is at 3, so forward gives 2, the end of the first word, and
// backward gives 4, the start of the last.
int Find_Blank(Text_View text, bool forward) { return Find_If(text, forward, Is_White); }

}  // namespace String_Utilities
