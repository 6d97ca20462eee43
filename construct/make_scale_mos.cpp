// Moments of symmetry: selections of the degrees of an equal division made by a chain of one
// generator whose steps have exactly two sizes in every interval class. The selections reduce
// the given scale by deleting degrees; MOS/CREATE builds its scale from two step sizes.
#include <limits>
#include <vector>

#include "construct/make_scale.hpp"
#include "foundation/control_c.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/random_numbers.hpp"
#include "model/modes.hpp"
#include "model/scale_utilities.hpp"

namespace Make_Scale {

namespace {

constexpr const char* Unit = "make_scale-mos";

// The chain of one generator over an equal division of N degrees. Positions 1 .. N of the
// selection stand for degrees 1 .. N (degree 0 is always selected, and so is degree N). Every
// Advance selects one more degree; after N - 1 of them every degree is selected and the chain
// has nothing more to give.
class Chain_Walk {
public:
    Chain_Walk(int32_t n, int32_t generator)
        : n_(n), generator_(generator), position_(generator), selected_(1, n, false), steps_(1, n) {
        selected_(n) = true;
    }

    // Selects the next degree of the chain and forms the step list; false when the chain is
    // exhausted (every degree selected).
    bool Advance() {
        if (taken_ >= n_ - 1) return false;
        selected_(position_) = true;
        position_ = static_cast<int32_t>((int64_t{position_} + generator_) % n_);
        ++taken_;
        const int32_t count = Modes::Degrees_To_Steps(selected_, steps_);
        current_ = Modes::Step_Array(1, count);
        for (int32_t i = 1; i <= count; ++i) current_(i) = steps_(i);
        return true;
    }

    // The selection has Myhill's property: every interval class has exactly two sizes.
    bool Is_Mos() const { return Modes::Has_Class_Sizes(current_, 2, true); }
    // Every step of the selection is 1 or 2 (the last MOS of a chain).
    bool Within_Two() const { return Modes::Steps_Within_Two(current_); }
    // The number of steps (and of degrees) of the selection.
    int32_t Size() const { return current_.Length(); }
    const Indexed_Vector<bool>& Selected() const { return selected_; }

private:
    int32_t n_;
    int32_t generator_;
    int32_t position_;
    int32_t taken_ = 0;
    Indexed_Vector<bool> selected_;
    Modes::Step_Array steps_;
    Modes::Step_Array current_;
};

// Deletes from S every degree 1 .. N - 1 that the selection leaves out.
void Keep_Selected(Scale& s, const Indexed_Vector<bool>& selected) {
    Scale_Utilities::Selection keep;
    keep.First = 1;
    for (int32_t d = 1; d <= selected.Last(); ++d) keep.Keep.push_back(selected(d));
    Scale_Utilities::Delete_Unselected(s, keep);
}

// What the chain of one generator offers: the number of MOS up to and including the first
// whose steps are all 1 or 2, and the largest number of degrees among them.
struct Chain_Census {
    int32_t Count = 0;
    int32_t Largest = 0;
};

Chain_Census Census(int32_t n, int32_t generator) {
    Chain_Census census;
    Chain_Walk walk(n, generator);
    while (walk.Advance()) {
        if (!walk.Is_Mos()) continue;
        ++census.Count;
        if (walk.Size() > census.Largest) census.Largest = walk.Size();
        if (walk.Within_Two()) break;
    }
    return census;
}

}  // namespace

bool Mos_Of_Equal_Division(Scale& s, int32_t generator, int32_t count) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n < 2) return false;
    if (generator < 1 || generator >= n || Integer_Math::Gcd(n, generator) != 1)
        throw ILLEGAL_GENERATOR(Raise_Point(Unit, 95));
    Chain_Walk walk(n, generator);
    bool result = false;
    if (count > 0) {
        int32_t reached = 0;
        bool stopped = false;
        while (!stopped && walk.Advance()) {
            if (!walk.Is_Mos()) continue;
            ++reached;
            result = !walk.Within_Two();
            stopped = !result || reached == count;
        }
        // A chain whose selections never have two step sizes (two degrees: steps 1 1).
        if (!stopped) throw NO_SOLUTION(Raise_Point(Unit, 108));
    }
    Keep_Selected(s, walk.Selected());
    return result;
}

void Random_Mos(Scale& s, int32_t size) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n < 3) return;
    std::vector<int32_t> generators;
    std::vector<int32_t> counts;
    int32_t total = 0;
    int32_t largest = 0;
    for (int32_t j = 1; j <= (n - 1) / 2; ++j) {
        if (Integer_Math::Gcd(n, j) != 1) continue;
        const Chain_Census census = Census(n, j);
        generators.push_back(j);
        counts.push_back(census.Count);
        if (__builtin_add_overflow(total, census.Count, &total)) throw CONSTRAINT_ERROR(Raise_Point(Unit, 126));
        if (census.Largest > largest) largest = census.Largest;
    }
    if (size == n - 1) {
        Scale_Bounded::Delete(s, n - 1);
        return;
    }
    // No MOS of the chains reaches the size: drawing could never stop.
    if (total == 0 || size > largest) throw NO_SOLUTION(Raise_Point(Unit, 134));
    Scale original(s.Max());
    Scale_Bounded::Copy(s, original);
    for (;;) {
        Control_C::Check_Break_Sometimes();
        int32_t rank = Random_Numbers::Random_Integer(1, total);
        size_t k = 0;
        while (rank > counts[k]) rank -= counts[k++];
        Mos_Of_Equal_Division(s, generators[k], rank);
        if (size <= 1 || Scale_Bounded::Length(s) >= size) return;
        Scale_Bounded::Copy(original, s);
    }
}

void Mos_Of_Size(Scale& s, int32_t size, int32_t occurrence) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n <= 1) return;
    if (size > n || size < 2) throw ARGUMENT_ERROR(Raise_Point(Unit, 151));
    if (n > std::numeric_limits<int32_t>::max() / 3) throw CONSTRAINT_ERROR(Raise_Point(Unit, 152));
    Indexed_Vector<bool> saved;
    int32_t found = 0;
    // The generators from n/2 + 1 up to n - 1, then from 1 up to n/2; the search ends at the
    // Occurrence-th selection of Size degrees (never, for an Occurrence below 1: the last stays).
    bool done = false;
    for (int32_t i = n / 2 + 1; i <= 3 * n / 2 && !done; ++i) {
        const int32_t e = i % n;
        if (e == 0 || Integer_Math::Gcd(n, e) != 1) continue;
        Control_C::Check_Break_Sometimes();
        Chain_Walk walk(n, e);
        while (!done && walk.Advance()) {
            if (!walk.Is_Mos()) continue;
            if (walk.Size() == size) {
                saved = walk.Selected();
                done = ++found == occurrence;
            }
            if (walk.Within_Two()) break;
        }
    }
    if (found == 0) throw NO_SOLUTION(Raise_Point(Unit, 172));
    Keep_Selected(s, saved);
}

void Mos_From_Pattern(Scale& s, int32_t size, int32_t small_count, const Pitch& large, const Pitch& small) {
    if (small_count < 1 || small_count >= size || Integer_Math::Gcd(size, small_count) != 1)
        throw ILLEGAL_GENERATOR(Raise_Point(Unit, 178));
    if (size > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 179));
    Scale result(s.Max());
    Pitch a = large;
    Scale_Bounded::Append(result, a);
    int32_t p = small_count;
    int32_t q = 0;
    do {
        q = p + small_count;  // both below Size: no overflow
        if (q >= size) {
            q -= size;
            a = a * small;
        } else {
            a = a * large;
        }
        Scale_Bounded::Append(result, a);
        p = q;
    } while (q != 0);
    Scale_Bounded::Copy(result, s);
}

}  // namespace Make_Scale
