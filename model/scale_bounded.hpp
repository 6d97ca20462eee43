// The bounded scale: a list of pitches in a store whose capacity is fixed when the scale is made.
// Degree 0 is the base, degree Count the period (the interval of equivalence), degrees 1 to
// Count - 1 lie between. Every integer degree can be read: whole periods are added or removed.
//
// The capacity is a limit, not an allocation: the store grows on demand, never beyond Max + 1
// positions, and never shrinks, so positions above Count keep what they held (they are never
// read). A scale of capacity 100000 that holds 12 degrees costs what a 12-degree scale costs.
//
// A rotation is not carried out when it is asked for: the scale remembers which stored position
// acts as degree 0 (Shift), and every read honours it. Likewise the stored base need not be 1/1:
// reading divides by it. Normalize brings the stored list into its plain form (Shift 0, base
// 1/1) when an operation needs it; nothing a caller reads changes by it.
//
// Positions given to the changing operations are natural numbers: a negative one is refused with
// CONSTRAINT_ERROR. Every check runs before anything is changed, so a scale that raises an error
// is left exactly as it was. The files of scales are declared in model/scale_file.hpp.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/errors.hpp"
#include "model/pitches.hpp"

namespace Scale_Bounded {

using Pitches::Pitch;

// A scale would exceed its capacity.
ORVEL_ERROR(OVERFLOW, "SCALE_BOUNDED.OVERFLOW");
// A position beyond degree Count (beyond Count + 1 for insertion).
ORVEL_ERROR(POSITION_ERROR, "SCALE_BOUNDED.POSITION_ERROR");

// An array of pitches with the index bounds its maker chooses (First > Last: empty); the form in
// which lists of pitches enter and leave scales. Elements start as unset pitches.
class Pitch_Array {
public:
    Pitch_Array() = default;
    Pitch_Array(int32_t first, int32_t last)
        : first_(first), items_(last >= first ? static_cast<size_t>(int64_t{last} - first + 1) : 0) {}

    int32_t First() const noexcept { return first_; }
    int32_t Last() const noexcept { return first_ + static_cast<int32_t>(items_.size()) - 1; }
    int32_t Length() const noexcept { return static_cast<int32_t>(items_.size()); }
    bool Is_Empty() const noexcept { return items_.empty(); }

    // The element at index I (First .. Last); CONSTRAINT_ERROR outside.
    Pitch& operator()(int32_t i) { return items_.at(Offset(i)); }
    const Pitch& operator()(int32_t i) const { return items_.at(Offset(i)); }

private:
    size_t Offset(int32_t i) const {
        if (i < first_ || i > Last()) throw CONSTRAINT_ERROR();
        return static_cast<size_t>(int64_t{i} - first_);
    }

    int32_t first_ = 1;
    std::vector<Pitch> items_;
};

class Scale {
public:
    // An empty scale (Count 0, Shift 0) that can hold degrees up to Max.
    explicit Scale(int32_t max);

    // The capacity: the highest storable position.
    int32_t Max() const noexcept { return max_; }
    // The number of degrees above the base.
    int32_t Count() const noexcept { return count_; }
    // The pending rotation: the stored position that acts as degree 0.
    int32_t Shift() const noexcept { return shift_; }
    // The pitch stored at position I (0 .. Count), in the stored frame (see Pitch_Of for degrees).
    const Pitch& Stored(int32_t i) const;

private:
    friend struct Store;
    friend Pitch Pitch_Of(const Scale& s, int32_t d);

    int32_t max_;
    int32_t count_ = 0;
    int32_t shift_ = 0;
    std::vector<Pitch> pitches_;  // positions 0 .. at least Count, at most Max
};

// ---- Reading ------------------------------------------------------------------------------------

// Count.
int32_t Length(const Scale& s);
// Degree D, any integer; 1/1 for an empty scale.
Pitch Pitch_Of(const Scale& s, int32_t d);
// Degree D by the rule for every degree (1/1 for an empty scale): the degree's whole periods
// applied to its place in the first period, the stored base divided out. Pitch_Of gives exactly
// this pitch, by shorter ways where it can.
Pitch Pitch_Of_By_Periods(const Scale& s, int32_t d);
// Pitch_Of for the degrees and scales that its plain way (below) does not read.
Pitch Pitch_Of_Stored(const Scale& s, int32_t d);

inline Pitch Pitch_Of(const Scale& s, int32_t d) {
    // A degree 0 .. Count of a scale without a pending rotation whose stored base is the exact
    // 1/1 (a scale read from a file): the rule divides the stored pitch by 1/1 (the period's
    // passes a power of 1 and a product with 1/1 too), which leaves an exact pitch as it is and
    // gives a real one as From_Float does, for every ratio a pitch may have.
    if (s.shift_ == 0 && d >= 0 && d <= s.count_) {
        const Pitch& base = s.pitches_[0];
        const Pitch& p = s.pitches_[static_cast<size_t>(d)];
        if (base.Is_Rational() && base.Exact() == Rational_Math_Lib::Rational{1, 1}) {
            if (p.Is_Rational()) {
                if (p.Exact().Numerator > 0) return p;
            } else if (Pitches::Is_Ratio_Of_Pitch(p.Ratio())) {
                return Pitches::From_Float(p.Ratio());
            }
        }
    }
    return Pitch_Of_Stored(s, d);
}
// The ratio of degree D (1.0 for an empty scale).
double Linear_Of(const Scale& s, int32_t d);
// The size of degree D in octaves (0.0 for an empty scale).
double Octaves_Of(const Scale& s, int32_t d);
// Degree Count; 1/1 for an empty scale.
Pitch Period(const Scale& s);
double Period_Octaves(const Scale& s);
// The interval from degree From up to degree To; COMPUTE_ERROR "scale_bounded:481" when the
// degree arithmetic overflows.
Pitch Interval(const Scale& s, int32_t from, int32_t to);
// Degrees 1 .. Count of a normalized copy (the last is the period), indexed 1 .. Count.
Pitch_Array To_Array(const Scale& s);
// True when every stored position 1 .. Count holds an exact pitch (true when empty).
bool Is_Rational(const Scale& s);
// True when some degree 1 .. Count equals P (the tolerant equality); degree 0 is not looked at.
bool Contains(const Pitch& p, const Scale& s);
bool Array_Contains(const Pitch& p, const Pitch_Array& list);

// ---- Changing a scale in place --------------------------------------------------------------

// Applies a pending rotation and re-bases the scale on 1/1.
void Normalize(Scale& s);
// The scale starts on the old degree Steps: Shift := (Shift + Steps) mod Count.
void Rotate(Scale& s, int32_t steps);
// Degree N reads P afterwards (N = 0: the base moves by P). POSITION_ERROR "scale_bounded:145".
void Set_Pitch(Scale& s, int32_t n, const Pitch& p);
// P becomes degree N. POSITION_ERROR "scale_bounded:80", OVERFLOW "scale_bounded:82".
void Insert(Scale& s, int32_t n, const Pitch& p);
// P becomes the new period. OVERFLOW "scale_bounded:97".
void Append(Scale& s, const Pitch& p);
// Degree N disappears. POSITION_ERROR "scale_bounded:121".
void Delete(Scale& s, int32_t n);
// Degrees From .. To disappear; nothing when To < From. POSITION_ERROR "scale_bounded:121".
void Delete_Range(Scale& s, int32_t from, int32_t to);
// Exchanges the pitches of degrees A and B, then re-bases. POSITION_ERROR "scale_bounded:190".
void Swap(Scale& s, int32_t a, int32_t b);
// Degrees 1 .. Count in ascending order; the largest pitch becomes the period.
void Sort(Scale& s);
// Reverses the stored positions 0 .. Count (the same stored pitch stays degree 0).
void Reverse_Order(Scale& s);
// Every stored position becomes its reciprocal.
void Invert_Pitches(Scale& s);
// The empty scale.
void Clear(Scale& s);
// Count := N with the base 1/1 and no rotation; positions 1 .. N are filled by the caller with
// Set_Pitch. OVERFLOW "scale_bounded:234".
void Set_Length(Scale& s, int32_t n);
// The scale of base 1/1 and the pitches of List as degrees 1 .. n. OVERFLOW "scale_bounded:216".
void Set_From_Array(const Pitch_Array& list, Scale& s);
// The same for the N pitches from First on (a reader's own list of degrees 1 .. N).
void Set_From_Pitches(const Pitch* first, int32_t n, Scale& s);
// Target := Source, a pending rotation included. OVERFLOW "scale_bounded:205".
void Copy(const Scale& source, Scale& target);

// ---- Pitch lists ----------------------------------------------------------------------------

// Sorts ascending by Pitches::Less over the array's own bounds.
void Sort_Pitches(Pitch_Array& list);
// Reverses the array in place.
void Reverse_Array(Pitch_Array& list);

}  // namespace Scale_Bounded
