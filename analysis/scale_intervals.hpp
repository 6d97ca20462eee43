// The interval structure of a scale: which interval sizes occur between its degrees, how often,
// and in which interval classes (an interval of class k runs from a degree d to degree d + k),
// with the measures and predicates built on that table. Degrees are any integers (whole periods
// added or removed); sizes are in octaves; two pitches are equal by Pitches::Equal. Nothing keeps
// state. The long computations call Control_C::Check_Break_Sometimes and can be cancelled.
// SCALE_INTERVALS.ARGUMENT_ERROR is the module's error for arguments it cannot work with.
#pragma once

#include <cstdint>
#include <span>

#include <vector>

#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Intervals {

using Pitches::Pitch;
using Scale_Bounded::Scale;

// A scale or an argument that an analysis does not accept (a real pitch where exact ratios are
// needed, a zero generator).
ORVEL_ERROR(ARGUMENT_ERROR, "SCALE_INTERVALS.ARGUMENT_ERROR");

// One size of an interval-class table.
struct Interval_Class {
    int32_t Count = 0;  // how many times the size was met
    Pitch Size;         // the first interval met with this size
    int32_t Class = 0;  // the class it was met in; 0 when met in more than one
};

// Fills Table (entry 1 is Table[0]) with the sizes of class K (K >= 0), of classes 1 .. n - 1
// (K = -1) or 1 .. n (K = -2), ascending by ratio, each size once; returns the number of entries.
// The intervals are met class by class, from each lower degree 0 .. n - 1 in turn (0 .. n - K
// with Within_Period, which counts only the intervals inside degrees 0 .. n); an interval joins
// the first entry, in ascending order, that it equals or else is entered before the first entry
// of a larger ratio, so an entry keeps the first interval met with its size. K = n gives the one
// entry (n, the period, n). A scale of fewer than two notes gives 0 and leaves Table alone.
// CONSTRAINT_ERROR for a class below -2 or a table too short for the sizes found.
int32_t Make_Interval_Classes(const Scale& s, int32_t k, std::span<Interval_Class> table, bool within_period = false);
// The first and the last entry's size of Make_Interval_Classes (S, K) for one class K >= 0 (the
// smallest and the largest size of the class, as that table keeps them), by one pass over the
// class's intervals and the table's rules applied only to the intervals at its two ends; false,
// and nothing set, for a scale of fewer than two notes. CONSTRAINT_ERROR for K below 0.
bool Interval_Class_Bounds(const Scale& s, int32_t k, Pitch& smallest, Pitch& largest);
// The same for one scale class after class: its pitches are read once, for the classes up to
// Last_Class (later ones read more). The scale must outlive the object and stay unchanged.
class Interval_Class_Ends {
public:
    Interval_Class_Ends(const Scale& s, int32_t last_class);
    bool Of(int32_t k, Pitch& smallest, Pitch& largest);

private:
    const Scale& scale_;
    std::vector<Pitch> pitches_;
    std::vector<double> ratios_;  // the pitches' ratios
    std::vector<double> quotients_;
    std::vector<int32_t> chosen_;
};
// The class-1 table of all degrees into a table of at least two entries; the number of distinct
// step sizes (0 for fewer than two notes).
int32_t Step_Size_Count(const Scale& s, std::span<Interval_Class> table);

struct Smallest_Result {
    int32_t Low;
    int32_t High;
    Pitch Interval;
    int32_t Span;  // High - Low
};
// The pair of degrees 0 .. n closest in size (the first met on ties), the period among the
// candidates. An empty scale gives (0, 0, 1/1, 0).
Smallest_Result Smallest_Interval(const Scale& s);
Pitch Smallest_Interval_Pitch(const Scale& s);
// The largest step of degrees 0 .. n; 1/1 when no step is greater.
Pitch Largest_Step(const Scale& s);

// Element (i, k) := Octaves_Of (S, i + k) - Octaves_Of (S, i), the class-k interval from degree
// i, for every row i and column k of the matrix's ranges.
void Interval_Matrix(const Scale& s, Indexed_Matrix<double>& matrix);
// Result := the ascending list of the smallest distinct ratios between neighbouring sizes of one
// class (classes 1 .. n - 1), at most Limit of them (the capacity of Result when Limit is 0 or
// above it).
void Interval_Differences(const Scale& s, Scale& result, int32_t limit);
// Result := the small intervals implied by an exact scale, sorted: for every three degrees
// X < Y < Z of 1 .. n (by position), X Y / Z and X X / Z taken upward, when smaller than the
// smallest interval of the scale, not the unison and not met before; the search stops when Result
// is full. ARGUMENT_ERROR "scale_intervals:402" for a scale with a real pitch.
void Comma_List(const Scale& s, Scale& result);

struct Statistics {
    double Deviation = 0.0;  // the standard deviation of the steps, octaves
    double Skewness = 0.0;   // of the mean minus each step: the opposite sign of the steps' skewness
    double Kurtosis = 0.0;   // excess kurtosis
};
// The moments of the steps. An empty scale, or any failure, gives (0, 0, 0); one step, or steps
// of one size (a deviation below 1.0e-12 octave), give (0, 0, -3).
Statistics Step_Statistics(const Scale& s);

struct Myhill_Result {
    bool Myhill;  // every class 1 .. (n + 1) / 2 has exactly two sizes
    bool Equal;   // the steps have one size (or the scale has at most one note)
};
Myhill_Result Has_Myhill_Property(const Scale& s);
// The generator of a scale with Myhill's property: the first size of classes 1 .. n / 2 that
// occurs n - 1 times; degree 1 for an equal-stepped scale (or one of at most one note); 1/1
// otherwise.
Pitch Myhill_Generator(const Scale& s);
// The larger step divided by the smaller one of a scale with Myhill's property; 1/1 otherwise.
Pitch Myhill_Chroma(const Scale& s);

}  // namespace Scale_Intervals
