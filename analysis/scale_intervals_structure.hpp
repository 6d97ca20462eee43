// Structural predicates of a scale, most of them built on its interval-class tables (an interval
// of class k runs from a degree d to degree d + k, over all n degrees): equal steps, well
// temperament and temperament ordinaire, propriety, constant structure, trivalence, the sum-free
// test of a list of pitches, step monotony, superparticular steps, the equal-temperament pair and
// the two step counts of a generator, addition chords, arithmetic sequences, the octave species
// of an abstract tetrachord, complements and harmonic segments. Nothing is changed; pitches
// compare with the relative tolerance of Pitches::Equal.
//
// The predicates answer false (or 0) for scales too small for them. SCALE_INTERVALS.ARGUMENT_ERROR
// is raised where a predicate says so; long tests can be cancelled (Control_C::Control_C).
#pragma once

#include <cstdint>

#include "analysis/scale_intervals.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Intervals {

// True for at most one note; else every step equals step 1.
bool Is_Equal_Stepped(const Scale& s);

struct Well_Temperament {
    bool Well = false;              // every fifth within 4/7 octave .. 3/2, every major third >= 5/4
    int32_t Fifth_Sizes = 0;        // the number of sizes of fifth (class 7)
    bool Monotonic_Thirds = false;  // the major thirds grow along the circle of fifths from the smallest
};
// (false, 0, false) unless the scale has 12 notes and the period 2/1.
Well_Temperament Is_Well_Temperament(const Scale& s);

// A 12-note scale with four equal narrow fifths from degree 0, two nearly equal fifths of at most
// 0.5867 octave at the seventh and eighth place, nearly pure fifths at the ninth and tenth, and
// equal eleventh and twelfth fifths.
bool Is_Temperament_Ordinaire(const Scale& s);

// True for at most one note; else no size of class k (k = 2 .. n, class n being the period) is
// less than the largest size of class k - 1. Equal sizes in neighbouring classes are allowed.
bool Is_Proper(const Scale& s);

// True when no interval size occurs in two interval classes (classes 1 .. n - 1 over all
// degrees); true without a test below 3 notes. Every size is tested, whatever the size of the
// scale, in O(n**2 log n).
bool Is_Constant_Structure(const Scale& s);

// False for at most one note; else classes 1 .. n / 2 have exactly three sizes each.
bool Is_Trivalent(const Scale& s);

// Over the pitches A: false as soon as the product of the pitches at two different positions is
// an element of A; true otherwise (and for fewer than two pitches). So all the intervals of a
// sum-free scale are different from its pitches.
bool Is_Sum_Free(const Scale_Bounded::Pitch_Array& a);

struct Monotony {
    bool Decreasing = false;  // no step greater than the one before (not all equal)
    bool Increasing = false;  // no step less than the one before (not all equal)
    bool Strict = false;      // no two neighbouring steps equal
};
// All false for at most one note.
Monotony Step_Monotony(const Scale& s);

// Every step of the sorted scale is a ratio (q + K)/q (K = 1: superparticular). False for an
// empty scale; ARGUMENT_ERROR for a scale with a real pitch.
bool Steps_Superparticular(const Scale& s, int32_t k);

struct Equal_Temperament_Pair {
    int32_t First;
    int32_t Second;
};
// The two equal divisions that a generator (octaves) in a period (octaves) suggests: the
// convergent denominators of |Generator / Period| from 10 on and after that, times the number of
// periods in an octave. A generator that is a whole number of steps of the division where its
// expansion ends (7/12) gives the two divisions that join in it (5 and 7). ARGUMENT_ERROR for a
// zero generator and for any failure.
Equal_Temperament_Pair ET_Pair(double period, double generator);

struct Step_Counts {
    int32_t Small;  // the number of steps of the smaller size
    int32_t Large;  // the number of steps of the larger size
};
// The chain of Count generators (octaves) from 1/1 in the period (octaves): its two step counts
// when it has exactly two step sizes, else (0, 0). ARGUMENT_ERROR for a count below 1 or a period
// not above 1/1 (where no chain can be built); (0, 0) for any other failure.
Step_Counts Two_Step_Counts(double generator, double period, int32_t count);

// Every degree d + 2 (d = 0 .. n - 2) is the sum of the frequency ratios of degrees d and d + 1;
// false for fewer than two notes.
bool Is_Addition_Chord(const Scale& s);

// The frequency ratios of degrees 0 .. n grow by the same amount (within 1.0e-9); false for at
// most one note.
bool Is_Arithmetic_Sequence(const Scale& s);

// Seven notes in the octave 2.0 whose steps 1 .. 3 equal steps 4 .. 6 and whose seventh step lies
// in 1.116 .. 1.12502: the Mixolydian octave species of an abstract tetrachord (rotations give
// the other species).
bool Is_Tetrachord_Species(const Scale& s);

// The number of degrees d = 0 .. n - 1 whose complement P / degree d is a degree 1 .. n.
int32_t Complements_Present(const Scale& s, const Pitch& p);

struct Harmonic_Segment {
    int32_t Start = 0;   // the degree where the segment begins
    int32_t Length = 0;  // its number of steps
};
// The longest run of degrees (over two periods) that are consecutive harmonics (Subharmonic:
// subharmonics) of one fundamental, the least common multiple of the denominators (numerators);
// the walk ends at a degree that is no whole harmonic of it. ARGUMENT_ERROR for a scale that is
// not of exact ratios or whose harmonic numbers overflow.
Harmonic_Segment Longest_Harmonic_Segment(const Scale& s, bool subharmonic);

}  // namespace Scale_Intervals
