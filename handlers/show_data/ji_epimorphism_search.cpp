#include "handlers/show_data/ji_epimorphism_search.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "analysis/harmonicity.hpp"
#include "foundation/control_c.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"

namespace Scale_Functions::Ji_Epimorphisms {

namespace {

// The whole number nearest to X, halves away from zero, computed as the search box needs it.
int64_t Nearest(double x) {
    constexpr double Almost_Half = 0.49999999999999994;
    return static_cast<int64_t>(x >= 0.0 ? x + Almost_Half : x - Almost_Half);
}

int64_t Magnitude(int64_t x) { return x < 0 ? -x : x; }

// The residue of S modulo N, from 0 to N - 1.
int64_t Residue(int64_t s, int64_t n) {
    const int64_t r = s % n;
    return r < 0 ? r + n : r;
}

struct Mapping {
    bool accepted;
    bool exact;
};

// Whether V maps the degrees onto the step classes one to one, and whether each degree j onto j.
Mapping Try_Val(const Box& box, const std::vector<int64_t>& v, std::vector<char>& hit) {
    const int32_t n = box.N;
    std::fill(hit.begin(), hit.end(), 0);
    bool exact = true;
    for (int32_t j = 1; j <= n; ++j) {
        const std::vector<int32_t>& e = box.Exponent[static_cast<size_t>(j - 1)];
        int64_t s = 0;
        for (size_t k = 0; k < e.size(); ++k) s += e[k] * v[k];
        if (s >= 1 && s <= n) {
            if (hit[static_cast<size_t>(s)]) return {false, false};
            hit[static_cast<size_t>(s)] = 1;
            if (s != j) exact = false;
        } else {
            const int64_t rest = Residue(s, n);
            if (rest == 0) return {false, false};
            hit[static_cast<size_t>(rest)] = 1;
            exact = false;
        }
    }
    for (int32_t s = 1; s <= n; ++s)
        if (!hit[static_cast<size_t>(s)]) return {false, false};
    return {true, exact};
}

// The next val: the last position counts fastest; a position that has reached its bound
// restarts above its left neighbour's value (or at its own low end) and carries to the left.
// False when the first position is exhausted.
bool Next_Val(const Box& box, std::vector<int64_t>& v) {
    size_t i = v.size() - 1;
    if (v[i] < box.High[i]) {
        ++v[i];
        return true;
    }
    while (v[i] >= box.High[i]) {
        if (i == 0) return false;
        const int64_t left = v[i - 1] >= box.High[i - 1] ? box.Low[i - 1] : v[i - 1];
        v[i] = std::max(left + 1, box.Low[i]);
        --i;
    }
    ++v[i];
    return true;
}

// How a position's value came to be, which decides where the next position's run starts: the
// first vals of the walk (every position at its low end), a restart in a carry, or a step up.
enum class Came { Initially, Restarted, Stepped };

// The walk of Walk_Pruned as a tree. Under a value x of position i, position i + 1 runs from its
// start up to its upper bound (only its start when that lies above the bound); the start is
// Low (i + 1) on the walk's first vals, the restart value max (Low (i) + 1, Low (i + 1)) under a
// restarted value, and max (x, Low (i + 1)) under a stepped one. The first value of a run came by
// a restart (by the first vals, on their path), the others by steps.
//
// Every position's values lie between its Low and the largest value it can take (its run ends at
// the larger of its start and its High, and a start is at most the restart value or the largest
// value of the position on its left); those values, as bits of a mask, are its domain. The
// conditions are one per pair of degrees (their steps differ modulo N) and one per degree (its
// steps are no multiple of N, or N itself), each over the positions where the exponents differ
// (are not 0). Once all but one of a condition's positions are set, it takes from the last one's
// domain the values that break it (forward checking); a domain left empty ends the branch, and a
// value not in its domain is passed over. In the walk's order that happens, for each condition,
// at its last position but one.
//
// Where many vals share a prefix (the domains of the open positions hold Lookahead_Vals or more
// together), a search in an order of its own (each time the position with the fewest values
// left, with the same forward checking) first asks whether any val of the domains completes the
// prefix; the walk then leaves a prefix that none completes. A position of more than 64 values has
// no domain: its conditions are checked once they are set, and that search is not made.
class Pruned_Walk {
public:
    Pruned_Walk(const Box& box, const Found& found);
    void Run();

private:
    struct Condition {
        int32_t a, b;                 // degrees (0-based); b < 0: degree a alone
        std::vector<int32_t> at;      // the positions of the condition, ascending
        std::vector<int64_t> factor;  // the difference of exponents (the exponent) at each
        std::vector<size_t> table;    // at each position of a domain: its masks in breaks_
    };

    static constexpr double Lookahead_Vals = 65536.0;

    void Assign(size_t k, int64_t x);
    void Unassign(size_t k, int64_t x);
    // Takes from the domain of the one position of C still open the values that break C.
    void Narrow(const Condition& c);
    int64_t Steps(const Condition& c) const;
    bool Broken(const Condition& c) const;
    // Position I set to X in the walk's order: false when a condition is broken or a domain
    // empties.
    bool Set_In_Order(size_t i, int64_t x);
    // Position K set to X by the search in its own order, which counts the open positions of
    // each condition.
    bool Set_Any(size_t k, int64_t x);
    void Unset_Any(size_t k, int64_t x);
    // Whether some val of the domains completes the positions set so far (Open of them open).
    bool Completes(size_t open);
    // Whether the open positions' domains hold so many vals together that the search is made.
    bool Worth_Looking(size_t from) const;
    void Run_Position(size_t i, int64_t start, Came first);

    const Box& box_;
    const Found& found_;
    size_t l_;
    int64_t n_;
    bool possible_ = true;
    bool lookahead_ = true;
    std::vector<int64_t> restart_;
    std::vector<int64_t> width_;    // the values of each position; 0 when it has no domain
    std::vector<uint64_t> domain_;  // bit t: the value Low + t is left
    std::vector<char> set_;
    std::vector<Condition> conditions_;
    // Per condition and position of a domain, by the residue modulo N of the condition's steps
    // with that position at its Low: the values of the position that give a multiple of N.
    std::vector<uint64_t> breaks_;
    std::vector<std::vector<std::pair<int32_t, int32_t>>> terms_;  // per position: degree, exponent
    // In the walk's order, per position: the conditions narrowed once it is set, and those
    // checked then (their last position, without a domain).
    std::vector<std::vector<int32_t>> narrowed_at_, checked_at_;
    // For the other search: the conditions over each position; per condition its open positions,
    // and what they are once positions 0 .. i are set (open_after_[i + 1]).
    std::vector<std::vector<int32_t>> of_position_;
    std::vector<int32_t> open_;
    std::vector<std::vector<int32_t>> open_after_;
    std::vector<int64_t> sums_;
    std::vector<int64_t> v_;
    std::vector<char> hit_;
    std::vector<std::vector<uint64_t>> saved_;  // domains kept per depth of the two searches
};

Pruned_Walk::Pruned_Walk(const Box& box, const Found& found)
    : box_(box), found_(found), l_(box.Low.size()), n_(box.N), restart_(l_), width_(l_), domain_(l_), set_(l_),
      terms_(l_), narrowed_at_(l_), checked_at_(l_), of_position_(l_), open_after_(l_ + 1),
      sums_(static_cast<size_t>(box.N), 0), v_(l_), hit_(static_cast<size_t>(box.N) + 1), saved_(2 * l_ + 2) {
    int64_t most = 0;
    for (size_t i = 0; i < l_; ++i) {
        restart_[i] = i == 0 ? box.Low[0] : std::max(box.Low[i - 1] + 1, box.Low[i]);
        most = std::max({box.Low[i], box.High[i], restart_[i], i == 0 ? box.Low[0] : most});
        const int64_t values = most - box.Low[i] + 1;
        width_[i] = values <= 64 ? values : 0;
        domain_[i] = values >= 64 ? ~uint64_t{0} : (uint64_t{1} << values) - 1;
        if (width_[i] == 0) lookahead_ = false;
    }
    for (size_t j = 0; j < static_cast<size_t>(box.N); ++j)
        for (size_t k = 0; k < l_; ++k)
            if (box.Exponent[j][k] != 0) terms_[k].emplace_back(static_cast<int32_t>(j), box.Exponent[j][k]);

    for (int32_t a = 0; a < box.N; ++a) {
        for (int32_t b = -1; b < a; ++b) {
            Condition c{a, b, {}, {}, {}};
            for (size_t k = 0; k < l_; ++k) {
                const int64_t d =
                    box.Exponent[static_cast<size_t>(a)][k] - (b < 0 ? 0 : box.Exponent[static_cast<size_t>(b)][k]);
                if (d == 0) continue;
                c.at.push_back(static_cast<int32_t>(k));
                c.factor.push_back(d);
                c.table.push_back(breaks_.size());
                if (width_[k] == 0) continue;
                for (int64_t r = 0; r < n_; ++r) {
                    uint64_t mask = 0;
                    for (int64_t t = 0; t < width_[k]; ++t)
                        if (Residue(r + d * t, n_) == 0) mask |= uint64_t{1} << t;
                    breaks_.push_back(mask);
                }
            }
            // Equal degrees, or the unison: no val is accepted.
            if (c.at.empty()) {
                possible_ = false;
                continue;
            }
            const int32_t index = static_cast<int32_t>(conditions_.size());
            const size_t last = static_cast<size_t>(c.at.back());
            if (width_[last] == 0) checked_at_[last].push_back(index);
            if (c.at.size() >= 2) narrowed_at_[static_cast<size_t>(c.at[c.at.size() - 2])].push_back(index);
            for (int32_t k : c.at) of_position_[static_cast<size_t>(k)].push_back(index);
            conditions_.push_back(std::move(c));
        }
    }
    for (size_t i = 0; i <= l_; ++i)
        for (const Condition& c : conditions_)
            open_after_[i].push_back(static_cast<int32_t>(
                std::count_if(c.at.begin(), c.at.end(), [&](int32_t k) { return static_cast<size_t>(k) >= i; })));
    for (const Condition& c : conditions_) {
        if (c.at.size() != 1) continue;
        Narrow(c);
        if (domain_[static_cast<size_t>(c.at[0])] == 0) possible_ = false;
    }
}

int64_t Pruned_Walk::Steps(const Condition& c) const {
    return sums_[static_cast<size_t>(c.a)] - (c.b < 0 ? 0 : sums_[static_cast<size_t>(c.b)]);
}

bool Pruned_Walk::Broken(const Condition& c) const {
    const int64_t s = Steps(c);
    return Residue(s, n_) == 0 && (c.b >= 0 || s != n_);
}

void Pruned_Walk::Narrow(const Condition& c) {
    size_t m = 0;
    while (set_[static_cast<size_t>(c.at[m])]) ++m;
    const size_t k = static_cast<size_t>(c.at[m]);
    if (width_[k] == 0) return;
    const int64_t d = c.factor[m];
    const int64_t base = Steps(c) + d * box_.Low[k];
    uint64_t breaking = breaks_[c.table[m] + static_cast<size_t>(Residue(base, n_))];
    // A degree alone may stand at N itself.
    if (c.b < 0 && (n_ - base) % d == 0) {
        const int64_t t = (n_ - base) / d;
        if (t >= 0 && t < width_[k]) breaking &= ~(uint64_t{1} << t);
    }
    domain_[k] &= ~breaking;
}

void Pruned_Walk::Assign(size_t k, int64_t x) {
    set_[k] = 1;
    v_[k] = x;
    for (const auto& [j, e] : terms_[k]) sums_[static_cast<size_t>(j)] += e * x;
}

void Pruned_Walk::Unassign(size_t k, int64_t x) {
    for (const auto& [j, e] : terms_[k]) sums_[static_cast<size_t>(j)] -= e * x;
    set_[k] = 0;
}

bool Pruned_Walk::Set_In_Order(size_t i, int64_t x) {
    Assign(i, x);
    for (int32_t index : checked_at_[i])
        if (Broken(conditions_[static_cast<size_t>(index)])) return false;
    for (int32_t index : narrowed_at_[i]) {
        const Condition& c = conditions_[static_cast<size_t>(index)];
        Narrow(c);
        if (domain_[static_cast<size_t>(c.at.back())] == 0) return false;
    }
    return true;
}

bool Pruned_Walk::Set_Any(size_t k, int64_t x) {
    Assign(k, x);
    for (int32_t index : of_position_[k]) --open_[static_cast<size_t>(index)];
    for (int32_t index : of_position_[k]) {
        if (open_[static_cast<size_t>(index)] != 1) continue;
        const Condition& c = conditions_[static_cast<size_t>(index)];
        Narrow(c);
        size_t m = 0;
        while (set_[static_cast<size_t>(c.at[m])]) ++m;
        if (domain_[static_cast<size_t>(c.at[m])] == 0) return false;
    }
    return true;
}

void Pruned_Walk::Unset_Any(size_t k, int64_t x) {
    for (int32_t index : of_position_[k]) ++open_[static_cast<size_t>(index)];
    Unassign(k, x);
}

bool Pruned_Walk::Completes(size_t open) {
    if (open == 0) return true;
    size_t k = l_;
    int fewest = 65;
    for (size_t i = 0; i < l_; ++i) {
        if (set_[i]) continue;
        const int values = std::popcount(domain_[i]);
        if (values < fewest) {
            fewest = values;
            k = i;
        }
    }
    std::vector<uint64_t>& saved = saved_[l_ + open];
    saved = domain_;
    for (uint64_t left = domain_[k]; left != 0; left &= left - 1) {
        Control_C::Check_Break_Sometimes();
        const int64_t x = box_.Low[k] + std::countr_zero(left);
        const bool holds = Set_Any(k, x) && Completes(open - 1);
        Unset_Any(k, x);
        domain_ = saved;
        if (holds) return true;
    }
    return false;
}

bool Pruned_Walk::Worth_Looking(size_t from) const {
    if (!lookahead_) return false;
    double vals = 1.0;
    for (size_t k = from; k < l_; ++k) vals *= std::popcount(domain_[k]);
    return vals >= Lookahead_Vals;
}

void Pruned_Walk::Run_Position(size_t i, int64_t start, Came first) {
    Came came = first;
    std::vector<uint64_t>& saved = saved_[i];
    saved = domain_;
    for (int64_t x = start;; ++x) {
        Control_C::Check_Break_Sometimes();
        const int64_t t = x - box_.Low[i];
        if (width_[i] == 0 || ((domain_[i] >> t) & 1) != 0) {
            if (Set_In_Order(i, x)) {
                if (i + 1 == l_) {
                    const Mapping m = Try_Val(box_, v_, hit_);
                    if (m.accepted) found_(v_, m.exact);
                } else {
                    const size_t k = i + 1;
                    const int64_t next = came == Came::Initially ? box_.Low[k]
                                         : came == Came::Restarted ? restart_[k]
                                                                   : std::max(x, box_.Low[k]);
                    bool enter = true;
                    if (Worth_Looking(k)) {
                        // The next position's run alone, for the search in its own order.
                        const uint64_t whole = domain_[k];
                        const int64_t from = next - box_.Low[k];
                        const int64_t to = std::max(next, box_.High[k]) - box_.Low[k];
                        domain_[k] &= (to >= 63 ? ~uint64_t{0} : (uint64_t{2} << to) - 1) & (~uint64_t{0} << from);
                        open_ = open_after_[k];
                        enter = Completes(l_ - k);
                        domain_[k] = whole;
                    }
                    if (enter) Run_Position(k, next, came == Came::Initially ? Came::Initially : Came::Restarted);
                }
            }
            Unassign(i, x);
            domain_ = saved;
        }
        if (x >= box_.High[i]) return;
        came = Came::Stepped;
    }
}

void Pruned_Walk::Run() {
    if (!possible_) return;
    if (Worth_Looking(0)) {
        const int64_t to = std::max(box_.Low[0], box_.High[0]) - box_.Low[0];
        const uint64_t whole = domain_[0];
        domain_[0] &= to >= 63 ? ~uint64_t{0} : (uint64_t{2} << to) - 1;
        open_ = open_after_[0];
        const bool enter = Completes(l_);
        domain_[0] = whole;
        if (!enter) return;
    }
    Run_Position(0, box_.Low[0], Came::Initially);
}

}  // namespace

bool Make_Box(const Scale_Bounded::Pitch_Array& a, int32_t n, Box& box) {
    box = Box{};
    box.N = n;
    const Indexed_Vector<int32_t> spans = Harmonicity::Prime_Exponent_Spans(a);
    for (int32_t k = 1; k <= Harmonicity::Fixed_Count; ++k)
        if (spans(k) != 0) box.Primes.push_back(Harmonicity::Nth_Prime(k));
    const size_t l = box.Primes.size();
    for (int32_t j = 1; j <= n; ++j) {
        if (Pitches::Is_Unison(a(j))) return false;
        const Pitches::Rational q = Pitches::Rational_Value(a(j));
        std::vector<int32_t> e(l);
        Scale_Math::Factorize_Over(q.Numerator, q.Denominator, box.Primes, e);
        box.Exponent.push_back(std::move(e));
    }

    const bool big = l > 18 || n > 35;
    int64_t m = big ? 0 : 3;
    const double factor = big ? 1.0 : l <= 5 ? 0.91 : l <= 8 ? 0.955 : 0.978;
    const double step = Pitches::Log2_Of(a(n)) / n;
    for (size_t k = 0; k < l; ++k) {
        const int64_t v = Scale_Math::Rounded_Quotient(Scale_Math::Log2(box.Primes[k]), step);
        if (!big && box.Primes[k] > 50) m = 1;
        const int64_t size = Magnitude(v);
        int64_t lower = std::max(Magnitude(Nearest(factor * static_cast<double>(v))), size - m);
        if (lower == 0) lower = 1;
        const int64_t upper = std::min(size + m, Magnitude(Nearest(static_cast<double>(v) / factor)));
        box.Patent.push_back(v);
        box.Low.push_back(v < 0 ? -upper : lower);
        box.High.push_back(v < 0 ? -lower : upper);
    }
    // A prime that is itself a degree maps to that degree's number.
    for (int32_t j = 1; j <= n; ++j) {
        const double value = a(j).Ratio();
        for (size_t k = 0; k < l; ++k) {
            if (value == static_cast<double>(box.Primes[k])) {
                box.Low[k] = j;
                box.High[k] = j;
                break;
            }
        }
    }
    return true;
}

void Walk_Every_Val(const Box& box, const Found& found) {
    if (box.Low.empty()) return;
    std::vector<int64_t> v = box.Low;
    std::vector<char> hit(static_cast<size_t>(box.N) + 1);
    do {
        Control_C::Check_Break_Sometimes();
        const Mapping m = Try_Val(box, v, hit);
        if (m.accepted) found(v, m.exact);
    } while (Next_Val(box, v));
}

void Walk_Pruned(const Box& box, const Found& found) {
    if (box.Low.empty()) return;
    // Where no position's bounds span two values (the box of a scale of many notes or primes,
    // with only the patent entries) every run has one value and the walk one val; a scale of
    // more than 64 degrees has no room in the conditions' masks. Both are walked val by val.
    bool one_val = true;
    for (size_t k = 0; k < box.Low.size(); ++k) one_val = one_val && box.High[k] <= box.Low[k];
    if (one_val || box.N > 64) {
        Walk_Every_Val(box, found);
        return;
    }
    Pruned_Walk(box, found).Run();
}

}  // namespace Scale_Functions::Ji_Epimorphisms
