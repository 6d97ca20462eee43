// Structural predicates of a scale by which the directory listings select scale files:
// trivalence, well-temperament and temperament ordinaire (twelve notes), superparticular steps,
// the longest harmonic or subharmonic run of degrees, and whether the best approximations of an
// interval walk through every degree and close. Nothing is changed.
//
// An interval of class k runs from a degree d to degree d + k (degrees with whole periods added
// or removed); pitches compare by Pitches::Equal and Pitches::Less (relative tolerance 1.0e-7
// unless both are exact). SCALE_INTERVALS.ARGUMENT_ERROR where a test needs exact ratios and
// the scale has a real pitch (or its exact arithmetic fails).
#pragma once

#include <cstdint>

#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Intervals {

// False for at most one note; else classes 1 .. n / 2 each have exactly three sizes.
bool Is_Trivalent(const Scale_Bounded::Scale& s);

struct Well_Temperament {
    bool Well = false;              // every fifth within 4/7 octave .. 3/2, every third >= 5/4
    int32_t Fifth_Sizes = 0;        // the number of different fifths (class 7)
    bool Monotonic_Thirds = false;  // the thirds never shrink along the circle of fifths from
                                    // the smallest one, in either direction
};
// (false, 0, false) unless the scale has 12 notes and the period 2/1.
Well_Temperament Is_Well_Temperament(const Scale_Bounded::Scale& s);

// Twelve notes whose fifths, taken around the circle of fifths from degree -7, are four equal
// meantone fifths (each at most 1.4969), fifths 7 and 8 alike within 2 cents and at most 0.5867
// octave, fifths 10 and 11 alike within 2 cents, and fifths 9 and 10 at least 1.49999. False for
// any other number of notes.
bool Is_Temperament_Ordinaire(const Scale_Bounded::Scale& s);

// Every step of a sorted copy, p/q, has p = q + K (K = 1: superparticular). False for an empty
// scale; ARGUMENT_ERROR for a scale with a real pitch.
bool Steps_Superparticular(const Scale_Bounded::Scale& s, int32_t k);

struct Harmonic_Segment {
    int32_t Start = 0;   // the degree where the run begins
    int32_t Length = 0;  // the number of steps in it
};
// The longest run of degrees (over two periods, degrees 0 .. 2n - 1) that are consecutive
// multiples of one number when the scale is written over the common denominator of degrees
// 1 .. n (harmonic), or, with Subharmonic, over the common numerator (subharmonic, descending
// multiples). A scale that is a harmonic series segment gives (0, n). The walk ends at the first
// degree that is no whole multiple of that unit. ARGUMENT_ERROR for a real pitch, or when the
// arithmetic overflows.
Harmonic_Segment Longest_Harmonic_Segment(const Scale_Bounded::Scale& s, bool subharmonic);

struct Circle_Walk {
    bool Closed = false;
    int32_t Degree = 0;  // the degree (0 .. n - 1) at which the walk stopped
};
// From degree 0, repeatedly to the degree (in any period, reduced to 0 .. n - 1) nearest to the
// current pitch times V: closed when the walk meets every degree once and its n-th step returns
// to degree 0. False for fewer than two notes.
Circle_Walk Best_Intervals_Form_Circle(const Scale_Bounded::Scale& s, const Pitches::Pitch& v);

}  // namespace Scale_Intervals
