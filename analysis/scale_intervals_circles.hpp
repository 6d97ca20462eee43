// A scale as a graph or a cycle of its degrees: whether its major and minor triads connect every
// degree, whether the best approximations of an interval walk through every degree and close
// (also the directory listings' test for circulating scales), which generator best makes the
// scale a cycle, and which generator or pair of generators its interval classes reveal. Nothing
// is changed; sizes are in octaves, pitches compare by Pitches::Equal and interval sizes by an
// absolute 1.0e-7 octave.
//
// Raises SCALE_INTERVALS.ARGUMENT_ERROR where a routine says so; Two_Generators can be
// cancelled (Control_C::Control_C). The vertex set and stack of the triad graph's search never
// overflow (each degree enters them at most once): their errors mean a broken invariant.
#pragma once

#include <cstdint>
#include <span>

#include "analysis/scale_intervals.hpp"
#include "foundation/set_simple_sequential_bounded_managed_iterator.hpp"
#include "foundation/stack_sequential_bounded_managed_noniterator.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Intervals {

// Sets of degree numbers, held in the order added.
namespace Vertex_Set {
ORVEL_ERROR(OVERFLOW, "SCALE_INTERVALS.VERTEX_SET.OVERFLOW");
ORVEL_ERROR(ITEM_IS_IN_SET, "SCALE_INTERVALS.VERTEX_SET.ITEM_IS_IN_SET");
ORVEL_ERROR(ITEM_IS_NOT_IN_SET, "SCALE_INTERVALS.VERTEX_SET.ITEM_IS_NOT_IN_SET");
struct Instance {
    using OVERFLOW = Vertex_Set::OVERFLOW;
    using ITEM_IS_IN_SET = Vertex_Set::ITEM_IS_IN_SET;
    using ITEM_IS_NOT_IN_SET = Vertex_Set::ITEM_IS_NOT_IN_SET;
    static constexpr const char* Unit = "scale_intervals";
    static constexpr int Line = 26;
};
using Set = Set_Simple_Sequential_Bounded_Managed_Iterator<int32_t, Instance>;
}  // namespace Vertex_Set

// Stacks of degree numbers.
namespace Vertex_Stack {
ORVEL_ERROR(OVERFLOW, "SCALE_INTERVALS.VERTEX_STACK.OVERFLOW");
ORVEL_ERROR(UNDERFLOW, "SCALE_INTERVALS.VERTEX_STACK.UNDERFLOW");
struct Instance {
    using OVERFLOW = Vertex_Stack::OVERFLOW;
    using UNDERFLOW = Vertex_Stack::UNDERFLOW;
    static constexpr const char* Unit = "scale_intervals";
    static constexpr int Line = 29;
};
using Stack = Stack_Sequential_Bounded_Managed_Noniterator<int32_t, Instance>;
}  // namespace Vertex_Stack

// True when the scale has at least three notes and the period 2/1, every degree belongs to a
// major triad (root, Third, Fifth above it) or a minor one (root, Fifth / Third, Fifth) whose
// notes are all degrees of the scale, and the edges from each triad's root to its other two
// notes join every degree into one graph. A stop request raises Control_C between degrees (each
// looks its triads up among all degrees: seconds for a scale of thousands).
bool Is_Triadically_Connected(const Scale& s, const Pitch& third, const Pitch& fifth);

struct Circle_Walk {
    bool Closed = false;
    int32_t Degree = 0;  // the degree (0 .. n - 1) at which the walk stopped
};
// From degree 0, repeatedly to the degree (in any period, reduced to 0 .. n - 1) nearest in size
// to the current pitch times V: closed when the walk meets every degree once and its n-th step
// returns to degree 0. False for fewer than two notes.
Circle_Walk Best_Intervals_Form_Circle(const Scale& s, const Pitch& v);

struct Cycle_Result {
    int32_t Offset = 0;  // the degree the best cycle starts from
    double Error = 0.0;  // the root-mean-square error of its fit, octaves
    Pitch Generator;     // the fitted generator
    Pitch Closing;       // n generators less (Steps mod n) periods: what the cycle misses closing by
};
// The cycle of generators of Steps degrees each that fits the scale best. For each of the n
// starting degrees 0, Steps, 2 Steps, ... (mod n), the sizes of the degrees k Steps (k = 1 ..
// n - 1, mod n) above the start are fitted by least squares, with unit weights, to k times one
// generator (each raised by whole periods to follow the chain; the generator found lies within
// one period, also for Steps above n); the strictly smallest error wins,
// the first of equal ones staying. ARGUMENT_ERROR for an empty scale, Steps below 1, or Steps and
// n with a common divisor; a scale of one note has nothing to fit
// (MATH_EXCEPTIONS.ARGUMENT_ERROR of the fit).
Cycle_Result Best_Cycle(const Scale& s, int32_t steps);

struct Generator_Found {
    bool Found = false;
    double Size = 0.0;  // octaves
};
// The generator that an interval-class table of classes 1 .. n - 1 (Make_Interval_Classes with
// class -1, Table holding exactly its entries) reveals: with n > 3 and two sizes in every class
// (2 n - 2 entries), the largest size that occurs n - 1 times.
Generator_Found Generator_Of_Classes(int32_t n, std::span<const Interval_Class> table);

struct Two_Generator_Result {
    bool Found = false;
    double First = 0.0;   // octaves
    double Second = 0.0;  // octaves
};
// A pair of generators that together reach every degree of the sorted scale. Second is a size of
// Table (the classes 1 .. n - 1, taken from the largest size down among those occurring at least
// n - 2 times) that can be followed n / 2 times from some degree v, its last span A > 1; First
// is an interval from v spanning fewer degrees than A, such that n / 2 - 1 further steps of
// Second, each with a step of First from where it starts, flag every degree together with v,
// v + span(First) and v + A. Not found for fewer than four notes. Cancellable.
Two_Generator_Result Two_Generators(const Scale& s, std::span<const Interval_Class> table);

}  // namespace Scale_Intervals
