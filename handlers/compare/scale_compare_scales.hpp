// Plain COMPARE: which stored scales are the current scale in another form, looked for in the
// scale memories, in the modes of the mode catalogue (each taken as a scale of its own equal
// division of the octave) and in the scale files of a mask, and which files come closest to it.
//
// A stored scale relates to the current one as the same scale in some key (a rotation), the same
// scale upside down, the same scale within the comparison threshold Comp_Diff, the same pitches in
// another order (a permutation), a larger scale that holds every pitch of the current one (the
// current scale is its subset), and, when asked for, a smaller scale that lies within the current
// one (a superset test). The first relation that holds gives the scale's one result line.
//
// Everything writes to the console (Scale_Callbacks::Put_Output_Line) and answers whether the
// command may go on: False after a cancellation while a line was written ("Cancelled" has been
// reported then). The file search lets the errors of the walk pass (Scale_Dir::LIST_ERROR for an
// "@" list file, its Result_List_Error for "comp.lst", Scale_Dir::FILE_ERROR, CONTROL_C at the
// start of a file); the other searches raise nothing of their own.
#pragma once

#include <cstdint>
#include <string>

#include "construct/scale_compare.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Compare {

// How a stored scale relates to the current one, the first that holds in this order.
enum class Relation {
    None,
    Inverse_Equal,
    Equal,
    Approximate,
    Permutation,
    Subset,
    Approximate_Permutation,
    Approximate_Subset,
    Superset,
    Approximate_Superset,
};

// The relation of R (Compare (stored, current)) and S (Proper_Subset (stored, current), or
// nothing when supersets are not asked for), for a stored scale of Count notes and a current
// scale of Current_Count notes.
Relation Relation_Of(const Comparison& r, const Match_Result& s, int32_t count, int32_t current_count);

// " " and the catalogue name of the mode that the degrees of Larger holding a pitch of Current
// form; "" when the catalogue has none.
std::string Mode_Text(const Scale_Bounded::Scale& current, const Scale_Bounded::Scale& larger);

// The result line of a scale memory or a mode: Name ("scale 3", "12 (Major)"), Other the stored
// scale (its note count, and the mode text of a subset), R and S as for Relation_Of. Differences
// in cents with 4 decimals. Writes nothing when nothing relates; then runs the cheap
// cancellation check (a stop there is reported as "Cancelled" and gives False).
bool Put_Result(const std::string& name, const Scale_Bounded::Scale& current, const Scale_Bounded::Scale& other,
                const Comparison& r, const Match_Result& s);

// The scale memories 1 .. Scale_Count of Count notes (any when 0) against Current; empty ones are
// passed over. Super adds the superset test.
bool Compare_Memories(const Scale_Bounded::Scale& current, int32_t count, bool super);

// The scale of mode M of the catalogue: its steps as parts of their total T within 2/1, reduced
// into the octave, sorted, with 2/1 as the period. False (and Mode untouched) for a mode without
// steps, with a total below 1 or with more steps than Mode holds.
bool Mode_Scale(int32_t m, Scale_Bounded::Scale& mode);

// The modes of the catalogue of Count steps (any when 0) against Current, each named by its
// step total and its name: "12 (Major, Ionian)".
bool Compare_Modes(const Scale_Bounded::Scale& current, int32_t count, bool super);

// The scale files of Mask (of Count notes, any when 0) against Current: a line per file that
// relates (differences in cents with 5 decimals), "comp.lst" with Save_List (the equal, inverse
// equal, permutation, subset and superset files), then the summary: the counts, the closest files
// by average absolute, root mean square and highest absolute difference (of the same size in the
// same key, in another key, of any size) and the number of files compared with the directory.
void Compare_Files(const Scale_Bounded::Scale& current, const std::string& mask, int32_t count, bool save_list,
                   bool super);

}  // namespace Scale_Compare
