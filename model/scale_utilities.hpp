// Operations on a bounded scale that look at more than one degree at a time: the step sequence
// and the rebuilding of a scale from steps, inversions and mirrors of the step pattern,
// reduction by a period, removal of near-duplicates, deletion of unselected degrees,
// substitution of one ratio by another, nearest and equal degrees, comparisons of two scales and
// of a scale with the equal division of its period, the prime-exponent table of the lattice
// displays, and the readers of typed pitch lists and integer lists. No state of its own.
//
// Sizes are in octaves (log2 of the ratio). Pitches compare by Pitches::Equal and Pitches::Less.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/string_utilities_token_scanner.hpp"
#include "foundation/text.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Utilities {

using Pitches::Pitch;
using Scale_Bounded::Pitch_Array;
using Scale_Bounded::Scale;

ORVEL_ERROR(ARGUMENT_ERROR, "SCALE_UTILITIES.ARGUMENT_ERROR");

// ---- Steps and rebuilding -----------------------------------------------------------------------

// Element k (1 .. Count) is the interval from degree k - 1 to degree k.
Pitch_Array Step_Sizes(const Scale& s);
// S := the scale whose degree k is the product of steps 1 .. k (steps indexed from 1). A real
// period whose value is a whole number becomes exact. OVERFLOW beyond the capacity of S.
void Set_From_Steps(Pitch_Array steps, Scale& s);
// Turns S upside down: after normalisation degree j is period / old degree n - j.
void Invert(Scale& s);
// Reverses the order of the steps between degrees D1 and D2 (either order).
// ARGUMENT_ERROR "scale_utilities:63" when a degree lies outside 0 .. Count.
void Invert_Between(Scale& s, int32_t d1, int32_t d2);
// Mirrors the cyclic step pattern about step K + 1. ARGUMENT_ERROR "scale_utilities:80" when K
// lies outside 0 .. Count.
void Mirror_Steps(Scale& s, int32_t k);
// Reverses the steps inside each whole group of G consecutive steps.
// ARGUMENT_ERROR "scale_utilities:99" when G > Count.
void Reverse_Step_Groups(Scale& s, int32_t g);

// ---- Period and duplicates ----------------------------------------------------------------------

// Normalises S, then reduces every degree 1 .. Count by T: Plain by Pitches::Reduce, otherwise by
// Pitches::Reduce_Either_Side. The order of the degrees stays.
void Reduce_Degrees(Scale& s, const Pitch& period, bool plain);
// Makes T the interval of equivalence: reduces every degree into it, removes duplicates and
// appends T unless it is the period already. OVERFLOW when T must be appended to a full scale.
void Set_Period(Scale& s, const Pitch& period);
// Sorts S and deletes near-duplicates (ratios closer than Tolerance): of two the earlier stays,
// unless the later is exact and the earlier is not the base.
void Remove_Duplicates(Scale& s, double tolerance);

// Which degrees to keep: Keep[i - First] for degree i.
struct Selection {
    int32_t First = 1;
    std::vector<bool> Keep;
    int32_t Last() const { return First + static_cast<int32_t>(Keep.size()) - 1; }
};
// Deletes every degree whose entry is False, from the top down. ARGUMENT_ERROR
// "scale_utilities:234" when the selection ends below Count.
void Delete_Unselected(Scale& s, const Selection& keep);

// Replaces every whole power R**k (k /= 0) contained in an exact degree by T**k, or appends the
// results when Append is set. ARGUMENT_ERROR of Pitches for a real R, before S is touched;
// OVERFLOW on appending to a full scale.
void Substitute_Ratio(Scale& s, const Pitch& r, const Pitch& t, bool append);

// ---- Properties and searches --------------------------------------------------------------------

// True when no step is less than 1/1.
bool Is_Ascending(const Scale& s);
// The largest of 1/1 and degrees 1 .. Count.
Pitch Largest_Pitch(const Scale& s);
// Element i := the interval spanning K degrees from degree i (K >= 0), or from degree i + K up
// to degree i (K < 0), for every index of Intervals.
void Fill_Step_Intervals(const Scale& s, int32_t k, Pitch_Array& intervals);
// The same over the indices 0 .. Count (K >= 0) or 1 .. Count (K < 0).
Pitch_Array Step_Intervals(const Scale& s, int32_t k);
// The degree 1 .. Count nearest in size to P (ties keep the lower one).
// ARGUMENT_ERROR "scale_utilities:301" for an empty scale.
int32_t Nearest_Degree(const Scale& s, const Pitch& p);

struct Nearest_Result {
    int32_t Degree;    // any degree number, periods included
    double Deviation;  // size of that degree minus size of P, octaves
};
// The degree in any period nearest in size to P, searched upward through the four periods from
// the one that holds P. CONSTRAINT_ERROR when the degree numbers overflow.
Nearest_Result Nearest_Degree_Any_Period(const Scale& s, const Pitch& p);
// The sizes in octaves (Octaves_Of) of a scale's degrees, each worked out once when first read:
// for a caller that asks for the nearest degrees of many pitches in one scale, which each walk
// four periods of degrees. The scale must stay as it is while the table is used.
class Degree_Octaves {
public:
    explicit Degree_Octaves(const Scale& s) : s_(s) {}
    const Scale& Of() const { return s_; }
    double operator()(int32_t d);

private:
    const Scale& s_;
    int64_t first_ = 0;          // the degree of sizes_[0]
    std::vector<double> sizes_;  // NaN where not yet worked out
};
// Nearest_Degree_Any_Period of the table's scale, its sizes read from the table.
Nearest_Result Nearest_Degree_Any_Period(Degree_Octaves& sizes, const Pitch& p);
// The pitch of that degree.
Pitch Nearest_Pitch(const Scale& s, const Pitch& p);
// The first degree 0 .. 4 * Count whose pitch equals P; -1 when none does.
int32_t Degree_Of(const Pitch& p, const Scale& s);
// The pitches of the degrees 0 .. 4 * Count, and the first of them that equals P (-1 when none
// does): Degree_Of for many pitches of one scale.
std::vector<Pitch> Degree_Of_Pitches(const Scale& s);
int32_t Degree_Of(const Pitch& p, const std::vector<Pitch>& degrees);
// The index of an element equal to P in the ascending array A (indices >= 0), by bisection;
// -1 when there is none.
int32_t Position_Of_Asc(const Pitch& p, const Pitch_Array& a);

// ---- Comparisons (sizes in octaves, over degrees 1 .. the smaller count) ----------------------

// ARGUMENT_ERROR "scale_utilities:392" / ":404" when either scale is empty.
double Mean_Deviation(const Scale& s1, const Scale& s2);
double Rms_Deviation(const Scale& s1, const Scale& s2);
double Max_Deviation(const Scale& s1, const Scale& s2);
double Total_Deviation(const Scale& s1, const Scale& s2);
// A degree whose two sizes sum to 0 adds nothing.
double Total_Relative_Deviation(const Scale& s1, const Scale& s2);
double Cubic_Deviation(const Scale& s1, const Scale& s2);
// Deviation of degrees 1 .. Count - 1 from the equal division of the period (divided by Count);
// 0.0 for fewer than two degrees.
double Equal_Division_Mean(const Scale& s);
double Equal_Division_Rms(const Scale& s);
double Equal_Division_Max(const Scale& s);

// ---- Lattice table ------------------------------------------------------------------------------

constexpr int Lattice_Capacity = 192;
using Lattice_Row = std::array<int32_t, Lattice_Capacity>;
using Prime_List = std::array<int32_t, Lattice_Capacity>;

struct Lattice_Result {
    int32_t Prime_Count;  // 0 .. 192
    bool All_Rational;    // False when some pitch was not exact
};
// The prime-exponent vectors of the exact pitches over one common ascending prime list. Rows
// are numbered from 1 (row r is Table[r - 1]) like the indices of Pitches; column j of row i is
// the exponent of Primes[j - 1] in pitch i. Rows of real pitches stay zero. OVERFLOW
// "scale_utilities:597" for a 193rd distinct prime or an exact pitch whose index is no row.
Lattice_Result Lattice_Table(const Pitch_Array& pitches, std::vector<Lattice_Row>& table, Prime_List& primes);

// ---- Typed lists --------------------------------------------------------------------------------

// Reads a typed list of pitches into S with the item readers given: Plain for the items of a
// plain list, Chord_Item for the items of a chord (the root included). The list is a chord when
// Chord is set or the text holds ":"; items are separated by runs of blank, ":", ",", "(", ")",
// HT, LF and CR, and an item that begins with "|" runs to the next ">". A list in parentheses
// gives the scale turned upside down. The list is read into a scale of its own: S changes only
// when the whole list has been read. Unbalanced parentheses, items outside the parentheses and a
// chord without a root are Syntax_Error; OVERFLOW for more items than the capacity of S; the
// item readers' errors pass.
template <class Plain_Reader, class Chord_Reader, class Syntax_Error>
void Read_Pitch_List(Text_View text, Scale& s, bool chord, Plain_Reader plain, Chord_Reader chord_item,
                     Syntax_Error syntax_error);

// Read_Pitch_List with Pitches::Value for plain items and Pitches::Value_Exact_Decimal for chord
// items: "9/8 5/4 2/1", "100.0 200.0", "4:5:6", "(4:5:6)", "(9/8 5/4 2/1)". A list that does not
// read is LEXICAL_ERROR "scale_utilities:736" and S keeps its old scale; OVERFLOW passes.
void Scale_From_Text(Text_View text, Scale& s, bool chord);

// The integers of a text separated by runs of blanks, in the standard integer syntax, indexed
// from 1 (as a vector, element 0 first). ARGUMENT_ERROR "scale_utilities:755" when a token is no
// 32-bit integer.
std::vector<int32_t> Integer_List_From_Text(Text_View text);

// ---- Template body ------------------------------------------------------------------------------

namespace Detail {
// The tokens of a pitch list within Text.
std::vector<Text> List_Items(Text_View text);
}  // namespace Detail

template <class Plain_Reader, class Chord_Reader, class Syntax_Error>
void Read_Pitch_List(Text_View text, Scale& s, bool chord, Plain_Reader plain, Chord_Reader chord_item,
                     Syntax_Error syntax_error) {
    const bool is_chord = chord || String_Utilities::Index_Char(':', text) != 0;
    const int open = String_Utilities::Index_Char('(', text);
    const int close = String_Utilities::Index_Char(')', text, true, false);
    Text_View inner = text;
    if (open != 0) {
        if (close < open) syntax_error();
        inner = text.Slice(open + 1, close - 1);
    } else if (close != 0) {
        syntax_error();
    }
    const std::vector<Text> items = Detail::List_Items(inner);
    // Every item must lie inside the parentheses.
    if (open != 0 && Detail::List_Items(text).size() != items.size()) syntax_error();

    Scale result(s.Max());
    const int32_t count = static_cast<int32_t>(items.size());
    if (is_chord) {
        if (count == 0) syntax_error();
        Scale_Bounded::Set_Length(result, count - 1);
        const Pitch root = chord_item(items[0].View());
        for (int32_t k = 1; k < count; ++k) Scale_Bounded::Set_Pitch(result, k, chord_item(items[static_cast<size_t>(k)].View()));
        Scale_Bounded::Set_Pitch(result, 0, root);
    } else {
        Scale_Bounded::Set_Length(result, count);
        for (int32_t k = 1; k <= count; ++k) Scale_Bounded::Set_Pitch(result, k, plain(items[static_cast<size_t>(k - 1)].View()));
    }
    if (open != 0) {
        Scale_Bounded::Reverse_Order(result);
        Scale_Bounded::Invert_Pitches(result);
    }
    Scale_Bounded::Copy(result, s);
}

}  // namespace Scale_Utilities
