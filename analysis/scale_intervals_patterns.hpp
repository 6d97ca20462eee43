// A scale described by its steps and by its place in an equal division: the letter pattern of
// its steps, the catalogued mode it forms in an equal division, two identical tetrachords, the
// runs and generator circles it occupies in an m-tone equal division, and how an interval is made
// of the scale's interval sizes. Step d is the interval from degree d - 1 to degree d.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "analysis/scale_intervals.hpp"

namespace Scale_Intervals {

// One character a step: "@" for a step of exactly 1/1; otherwise a letter, lower case for a
// descending step. In alphabetical order (By_Size false) a step gets the letter of the first
// earlier step equal to it, else the next letter from "A" on. By size (true) the distinct sizes
// (ratios closer than 2.0e-7 count as one) are lettered "A" upwards when there are four or more,
// "S", "M" and "L" when there are three, "S" and "L" when two. ARGUMENT_ERROR
// "scale_intervals:1297" for 27 or more distinct sizes.
std::string Step_Pattern(const Scale& s, bool by_size);

// The catalogued mode (Modes::Find_Steps_Entry) formed by the degrees of E that degrees 1 .. n of
// S fall on; 0 when there is none.
int32_t Find_Mode_Of_Scale(const Scale& s, const Scale& e);

struct Tetrachords {
    bool Found = false;
    bool Adjacent = false;  // the second follows the first directly, rather than ending the period
    int32_t Size = 0;       // notes per tetrachord
};
// Whether the steps up to the degree w nearest to 4/3 come again further up: steps 1 .. w equal
// the steps n - w - t + 1 .. n - t for the first t = 0 .. n - 2w (Adjacent when t = n - 2w).
// Only for seven notes or more.
Tetrachords Identical_Tetrachords(const Scale& s);

// The number of runs of neighbouring steps of an m-tone equal division of the period that the
// scale's degrees (rounded to that division) occupy; a run through the period counts once.
int32_t Contiguous_Segments(const Scale& s, int32_t m);

struct Segment_Generators_Result {
    double Fewest_Size = 0.0;  // octaves
    int32_t Fewest_Generator = INT32_MAX;
    int32_t Segments = INT32_MAX;
    double Superset_Size_Octaves = 0.0;
    int32_t Superset_Generator = INT32_MAX;
    int32_t Superset_Size = INT32_MAX;
};
// Over the generators g = (m + 1) / 2 .. m - 1 of the m-tone division prime to m: the one whose
// circle covers the scale's positions in the fewest runs, and the one whose shortest arc holding
// them all is shortest (ties: the smaller generator). ARGUMENT_ERROR "scale_intervals:1442" for
// m < 2.
Segment_Generators_Result Segment_Generators(const Scale& s, int32_t m);

// Counts (j) := how many times the size Table (j) is used to make Target: for a degree D >= 0 of
// the scale, the count of each of its steps 1 .. D among the sizes; otherwise the first
// multiplicities whose sizes (taken upward) add up to Target within 1.0e-7 octave, searched like
// an odometer whose last entry turns fastest, from the greedy choice (the largest sizes first)
// up to Target / size for each. False when there are none (also for an empty table).
// CONSTRAINT_ERROR unless Counts is as long as Table; COMPUTE_ERROR when a bound exceeds the
// integer range.
bool Find_Combination(const Pitch& target, const Scale& s, std::span<const Interval_Class> table,
                      std::span<int32_t> counts);

}  // namespace Scale_Intervals
