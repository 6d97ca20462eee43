#include "model/scale_bounded.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "foundation/checked.hpp"
#include "foundation/shell_sort.hpp"
#include "model/exchange.hpp"
#include "model/scale_math.hpp"

namespace Scale_Bounded {

using Pitches::Divide;
using Pitches::Multiply;
using Pitches::Unison;

// The stored form of a scale, for the operations of this module.
struct Store {
    static Pitch& At(Scale& s, int32_t i) { return s.pitches_[static_cast<size_t>(i)]; }
    static const Pitch& At(const Scale& s, int32_t i) { return s.pitches_[static_cast<size_t>(i)]; }
    static int32_t& Count(Scale& s) { return s.count_; }
    static int32_t& Shift(Scale& s) { return s.shift_; }

    // Makes positions 0 .. Last storable (Last <= Max, checked by the caller). New positions
    // hold unset pitches, as a new scale's do; the store grows by doubling up to Max + 1.
    static void Reach(Scale& s, int32_t last) {
        const size_t needed = static_cast<size_t>(last) + 1;
        std::vector<Pitch>& p = s.pitches_;
        if (p.size() >= needed) return;
        if (p.capacity() < needed) p.reserve(std::min(static_cast<size_t>(s.max_) + 1, std::max(needed, 2 * p.capacity())));
        p.resize(needed);
    }
    // True when positions 0 .. Last are stored already: a scale that held as many degrees before.
    static bool Reaches(const Scale& s, int32_t last) { return s.pitches_.size() > static_cast<size_t>(last); }
    static Pitch* Positions(Scale& s) { return s.pitches_.data(); }
    static const Pitch* Positions(const Scale& s) { return s.pitches_.data(); }
    // Positions 0 .. Last of Target become those of Source, as Reach (Target, Last) and a copy
    // of each would make them: a store that grows takes the new positions straight from Source.
    static void Copy_Positions(const Scale& source, Scale& target, int32_t last) {
        const size_t needed = static_cast<size_t>(last) + 1;
        const std::vector<Pitch>& from = source.pitches_;
        std::vector<Pitch>& to = target.pitches_;
        const size_t kept = std::min(to.size(), needed);
        std::copy(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(kept), to.begin());
        if (kept == needed) return;
        if (to.capacity() < needed) to.reserve(std::min(static_cast<size_t>(target.max_) + 1, std::max(needed, 2 * to.capacity())));
        to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(kept), from.begin() + static_cast<std::ptrdiff_t>(needed));
    }
};

namespace {

[[noreturn]] void Overflow(int point) { throw OVERFLOW(Raise_Point("scale_bounded", point)); }
[[noreturn]] void Position_Error(int point) { throw POSITION_ERROR(Raise_Point("scale_bounded", point)); }

// Positions are natural numbers.
void Check_Natural(int32_t n) {
    if (n < 0) throw CONSTRAINT_ERROR();
}

// Floor modulo: 0 <= result < m for m > 0.
int64_t Floor_Mod(int64_t a, int64_t m) {
    const int64_t r = a % m;
    return r < 0 ? r + m : r;
}

// Removes the stored positions First .. Last; the positions above move down.
void Remove_Positions(Scale& s, int32_t first, int32_t last) {
    const int32_t removed = last - first + 1;
    for (int32_t k = last + 1; k <= s.Count(); ++k) Store::At(s, k - removed) = Store::At(s, k);
    Store::Count(s) -= removed;
}

// A capacity is a natural number; a new scale stores its base position only.
size_t First_Positions(int32_t max) {
    Check_Natural(max);
    return 1;
}

// The growing store of Set_From_Pitches and Copy, out of their common way: a scale that held as
// many degrees before takes one copy and saves no registers for growing.
[[gnu::noinline]] void Reach_Growing(Scale& s, int32_t last) { Store::Reach(s, last); }
[[gnu::noinline]] void Copy_Growing(const Scale& source, Scale& target, int32_t last) {
    Store::Copy_Positions(source, target, last);
}

void Make_Empty(Scale& s) {
    Store::Count(s) = 0;
    Store::Shift(s) = 0;
}

}  // namespace

Scale::Scale(int32_t max) : max_(max), pitches_(First_Positions(max)) {}

const Pitch& Scale::Stored(int32_t i) const {
    if (i < 0 || i > count_) throw CONSTRAINT_ERROR();
    return pitches_[static_cast<size_t>(i)];
}

// ---- Reading ------------------------------------------------------------------------------------

int32_t Length(const Scale& s) { return s.Count(); }

namespace {

// The period's powers that degrees beyond the first period read, each made once for a period:
// a listing reads every degree of a large scale many periods up and down (a nearest-degree
// search walks four periods for each interval), and the exact power's checked arithmetic was
// most of its time. The period is known by its two stored pitches' values, not by the scale
// that holds them, so a copy, a scale of the same period and a changed one all read right.
// A power that raises is not kept: it raises again when asked again.
struct Period_Powers {
    static constexpr int32_t Reach = 16;  // the powers -Reach .. Reach are kept
    Pitch Top;
    Pitch Bottom;
    bool Known = false;
    std::array<std::optional<Pitch>, 2 * Reach + 1> Powers;
};

Pitch Period_Power(const Pitch& top, const Pitch& bottom, int32_t q) {
    if (q < -Period_Powers::Reach || q > Period_Powers::Reach) return Pitches::Power(Divide(top, bottom), q);
    thread_local Period_Powers memo;
    if (!memo.Known || !Pitches::Identical(memo.Top, top) || !Pitches::Identical(memo.Bottom, bottom)) {
        memo.Powers.fill(std::nullopt);
        memo.Top = top;
        memo.Bottom = bottom;
        memo.Known = true;
    }
    std::optional<Pitch>& power = memo.Powers[static_cast<size_t>(q + Period_Powers::Reach)];
    if (!power) power = Pitches::Power(Divide(top, bottom), q);
    return *power;
}

}  // namespace

Pitch Pitch_Of_By_Periods(const Scale& s, int32_t d) {
    const int32_t count = s.Count();
    if (count == 0) return Unison;
    const int32_t shift = s.Shift();
    const int64_t e = Floor_Mod(d, count);
    int64_t q = (int64_t{d} - e) / count;
    int64_t i = e + shift;
    if (i > count) {
        i -= count;
        q += 1;
    }
    const Pitch& base = Store::At(s, shift);
    const Pitch& stored = Store::At(s, static_cast<int32_t>(i));
    if (q == 0) return Divide(stored, base);
    return Divide(Multiply(Period_Power(Store::At(s, count), Store::At(s, 0), Checked::To_32(q)), stored), base);
}

Pitch Pitch_Of_Stored(const Scale& s, int32_t d) {
    const int32_t count = s.Count();
    if (count == 0) return Unison;
    const int32_t shift = s.Shift();
    // A degree of the first period whose place lies within the stored pitches: what the general
    // form gives for it, without its divisions.
    if (d >= 0 && d < count && d <= count - shift) return Divide(Store::At(s, d + shift), Store::At(s, shift));
    return Pitch_Of_By_Periods(s, d);
}

double Linear_Of(const Scale& s, int32_t d) { return Pitch_Of(s, d).Ratio(); }

double Octaves_Of(const Scale& s, int32_t d) { return Scale_Math::Log2(Linear_Of(s, d)); }

Pitch Period(const Scale& s) { return Pitch_Of(s, s.Count()); }

double Period_Octaves(const Scale& s) { return Scale_Math::Log2(Period(s).Ratio()); }

Pitch Interval(const Scale& s, int32_t from, int32_t to) {
    const int32_t count = s.Count();
    if (from == to || count == 0) return Unison;
    try {
        const int32_t diff = Checked::Sub(to, from);
        if (Checked::Mod(diff, count) == 0) return Pitches::Power(Pitch_Of(s, count), diff / count);
        if (Checked::Mod(from, count) != 0) return Divide(Pitch_Of(s, to), Pitch_Of(s, from));
        return Pitch_Of(s, diff);
    } catch (const CONSTRAINT_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_bounded", 481));
    }
}

Pitch_Array To_Array(const Scale& s) {
    Scale plain(s.Count());
    Copy(s, plain);
    Normalize(plain);
    Pitch_Array result(1, s.Count());
    for (int32_t k = 1; k <= s.Count(); ++k) result(k) = Store::At(plain, k);
    return result;
}

bool Is_Rational(const Scale& s) {
    for (int32_t k = 1; k <= s.Count(); ++k)
        if (!Store::At(s, k).Is_Rational()) return false;
    return true;
}

bool Contains(const Pitch& p, const Scale& s) {
    for (int32_t d = 1; d <= s.Count(); ++d)
        if (Pitches::Equal(p, Pitch_Of(s, d))) return true;
    return false;
}

bool Array_Contains(const Pitch& p, const Pitch_Array& list) {
    for (int32_t k = list.First(); k <= list.Last(); ++k)
        if (Pitches::Equal(p, list(k))) return true;
    return false;
}

// ---- Changing a scale in place --------------------------------------------------------------

void Normalize(Scale& s) {
    const int32_t count = s.Count();
    const int32_t shift = s.Shift();
    if (shift != 0) {
        // Rebuild the stored list from a copy so that old degree d becomes position d.
        std::vector<Pitch> old(count + 1);
        for (int32_t k = 0; k <= count; ++k) old[k] = Store::At(s, k);
        const Pitch period = Divide(old[count], old[0]);
        const Pitch& base = old[shift];
        Store::At(s, 0) = Unison;
        Store::At(s, count) = period;
        Store::Shift(s) = 0;
        for (int32_t k = 1; k < shift; ++k) Store::At(s, count - shift + k) = Multiply(Divide(old[k], base), period);
        for (int32_t k = shift + 1; k <= count; ++k) Store::At(s, k - shift) = Divide(old[k], base);
        return;
    }
    if (count == 0) {
        Store::At(s, 0) = Unison;
        return;
    }
    const Pitch base = Store::At(s, 0);
    if (Pitches::Is_Unison(base)) return;
    for (int32_t k = 1; k <= count; ++k) Store::At(s, k) = Divide(Store::At(s, k), base);
    Store::At(s, 0) = Unison;
}

void Rotate(Scale& s, int32_t steps) {
    if (s.Count() <= 0) return;
    Store::Shift(s) = static_cast<int32_t>(Floor_Mod(int64_t{s.Shift()} + steps, s.Count()));
}

void Set_Pitch(Scale& s, int32_t n, const Pitch& p) {
    Check_Natural(n);
    const int32_t count = s.Count();
    if (n > count) Position_Error(145);
    if (n == count) {
        Normalize(s);
        Store::At(s, count) = Multiply(Store::At(s, 0), p);
        return;
    }
    if (n == 0) {
        if (s.Shift() == 0) {
            Store::At(s, 0) = Multiply(Store::At(s, 0), p);
        } else {
            Normalize(s);
            Store::At(s, 0) = p;
        }
        if (!Store::At(s, 0).Is_Rational()) Normalize(s);
        return;
    }
    const int32_t shift = s.Shift();
    const int32_t i = static_cast<int32_t>(Floor_Mod(int64_t{n} + shift, count));
    const bool plain_first = i == 0 || (shift == 0 && !Store::At(s, 0).Is_Rational()) ||
                             (shift != 0 && p.Is_Rational());
    if (plain_first) {
        Normalize(s);
        Store::At(s, n) = p;
        return;
    }
    // Stored without normalizing, converted into the stored frame.
    Pitch v = Multiply(p, Store::At(s, shift));
    if (i < shift) v = Divide(Multiply(v, Store::At(s, 0)), Store::At(s, count));
    Store::At(s, i) = v;
}

void Insert(Scale& s, int32_t n, const Pitch& p) {
    Check_Natural(n);
    if (int64_t{n} > int64_t{s.Count()} + 1) Position_Error(80);
    if (int64_t{s.Count()} + 1 > s.Max()) Overflow(82);
    Normalize(s);
    Store::Reach(s, s.Count() + 1);
    for (int32_t k = s.Count(); k >= n; --k) Store::At(s, k + 1) = Store::At(s, k);
    Store::At(s, n) = p;
    Store::Count(s) += 1;
}

void Append(Scale& s, const Pitch& p) {
    if (int64_t{s.Count()} + 1 > s.Max()) Overflow(97);
    Normalize(s);
    Store::Reach(s, s.Count() + 1);
    Store::At(s, s.Count() + 1) = p;
    Store::Count(s) += 1;
}

void Delete(Scale& s, int32_t n) {
    Check_Natural(n);
    if (n > s.Count()) Position_Error(121);
    if (s.Count() <= 1) {
        Make_Empty(s);
        return;
    }
    if (n <= s.Shift() || n + s.Shift() >= s.Count()) Normalize(s);
    const int32_t i = n + s.Shift();
    Remove_Positions(s, i, i);
}

void Delete_Range(Scale& s, int32_t from, int32_t to) {
    if (to < from) return;
    Check_Natural(from);
    if (from > s.Count() || to > s.Count()) Position_Error(121);
    if (s.Count() - (to - from + 1) <= 0) {
        Make_Empty(s);
        return;
    }
    if (from <= s.Shift() || to + s.Shift() >= s.Count()) Normalize(s);
    Remove_Positions(s, from + s.Shift(), to + s.Shift());
}

void Swap(Scale& s, int32_t a, int32_t b) {
    Check_Natural(a);
    Check_Natural(b);
    if (a > s.Count() || b > s.Count()) Position_Error(190);
    if (a == b) return;
    Normalize(s);
    Swap_Pitches(Store::At(s, a), Store::At(s, b));
    Normalize(s);
}

void Sort(Scale& s) {
    Normalize(s);
    Pitch* stored = &Store::At(s, 0);
    Shell_Sort(stored + 1, stored + s.Count() + 1, Pitches::Less);
}

void Reverse_Order(Scale& s) {
    for (int32_t low = 0, high = s.Count(); low < high; ++low, --high)
        Swap_Pitches(Store::At(s, low), Store::At(s, high));
    if (s.Shift() != 0) Store::Shift(s) = s.Count() - s.Shift();
}

void Invert_Pitches(Scale& s) {
    if (s.Count() == 0) return;
    // All reciprocals first, so that a zero pitch leaves the scale as it was.
    std::vector<Pitch> inverted(s.Count() + 1);
    for (int32_t k = 0; k <= s.Count(); ++k) inverted[k] = Pitches::Reciprocal(Store::At(s, k));
    for (int32_t k = 0; k <= s.Count(); ++k) Store::At(s, k) = inverted[k];
}

void Clear(Scale& s) { Make_Empty(s); }

void Set_Length(Scale& s, int32_t n) {
    Check_Natural(n);
    if (n > s.Max()) Overflow(234);
    Store::Reach(s, n);
    Store::At(s, 0) = Unison;
    Store::Count(s) = n;
    Store::Shift(s) = 0;
}

void Set_From_Array(const Pitch_Array& list, Scale& s) {
    Set_From_Pitches(list.Is_Empty() ? nullptr : &list(list.First()), list.Length(), s);
}

void Set_From_Pitches(const Pitch* first, int32_t n, Scale& s) {
    if (n > s.Max()) Overflow(216);
    if (n < 0 || !Store::Reaches(s, n)) [[unlikely]]
        Reach_Growing(s, n);
    Pitch* positions = Store::Positions(s);
    positions[0] = Unison;
    // One copy of the whole run: the elements of an array or a reader's list follow each other.
    if (n > 0) std::copy(first, first + n, positions + 1);
    Store::Count(s) = n;
    Store::Shift(s) = 0;
}

void Copy(const Scale& source, Scale& target) {
    const int32_t n = source.Count();
    if (n > target.Max()) Overflow(205);
    if (&source == &target) return;
    if (Store::Reaches(target, n)) [[likely]] {
        const Pitch* from = Store::Positions(source);
        std::copy(from, from + n + 1, Store::Positions(target));
    } else {
        Copy_Growing(source, target, n);
    }
    Store::Count(target) = n;
    Store::Shift(target) = source.Shift();
}

// ---- Pitch lists ----------------------------------------------------------------------------

void Sort_Pitches(Pitch_Array& list) {
    if (list.Is_Empty()) return;
    Pitch* first = &list(list.First());
    Shell_Sort(first, first + list.Length(), Pitches::Less);
}

void Reverse_Array(Pitch_Array& list) {
    for (int32_t low = list.First(), high = list.Last(); low < high; ++low, --high)
        Swap_Pitches(list(low), list(high));
}

}  // namespace Scale_Bounded
