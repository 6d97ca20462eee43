#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "foundation/checked.hpp"
#include "model/modes.hpp"
#include "model/tuning_math.hpp"

namespace Modes {

namespace {

using Steps = std::span<const int32_t>;

// The cumulative sums of the pattern written twice: Sums (0) = 0 and Sums (i) the sum of the
// first i steps of s s, so that the span of k steps from step j + 1 is Sums (j + k) - Sums (j).
// Made when a property first needs them, then kept for the others of the same pattern.
class Doubled_Sums {
public:
    explicit Doubled_Sums(Steps s) : s_(s) {}
    const std::vector<int32_t>& Get() {
        if (!made_) {
            const auto n = static_cast<int32_t>(s_.size());
            sums_.assign(static_cast<size_t>(2 * n + 1), 0);
            for (int32_t i = 1; i <= 2 * n; ++i)
                sums_[static_cast<size_t>(i)] =
                    Checked::Add(sums_[static_cast<size_t>(i - 1)], s_[static_cast<size_t>((i - 1) % n)]);
            made_ = true;
        }
        return sums_;
    }

private:
    Steps s_;
    std::vector<int32_t> sums_;
    bool made_ = false;
};

int32_t Span(const std::vector<int32_t>& sums, int32_t j, int32_t k) {
    return Checked::Sub(sums[static_cast<size_t>(j + k)], sums[static_cast<size_t>(j)]);
}

// The distinct sizes of class K, in the order met; stops once more than Limit are met.
void Class_Sizes(const std::vector<int32_t>& sums, int32_t n, int32_t k, size_t limit, std::vector<int32_t>& sizes) {
    sizes.clear();
    for (int32_t j = 0; j < n && sizes.size() <= limit; ++j) {
        const int32_t size = Span(sums, j, k);
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
}

bool Is_Palindrome_From(Steps s, int32_t rotation) {
    const auto n = static_cast<int32_t>(s.size());
    for (int32_t j = 0; j < n / 2; ++j)
        if (s[static_cast<size_t>((rotation + j) % n)] != s[static_cast<size_t>((rotation + n - 1 - j) % n)]) return false;
    return true;
}

// The properties below on the steps as a plain list, the sums shared; Sizes is room for the
// class sizes.
bool Class_Sizes_Within(Steps s, Doubled_Sums& all, int32_t k, bool exact, std::vector<int32_t>& sizes) {
    const auto n = static_cast<int32_t>(s.size());
    if (n < k) return false;
    if (n == 1) return true;
    const std::vector<int32_t>& sums = all.Get();
    for (int32_t span = 1; span <= n - 1; ++span) {
        Class_Sizes(sums, n, span, static_cast<size_t>(k), sizes);
        if (static_cast<int32_t>(sizes.size()) > k) return false;
        if (exact && static_cast<int32_t>(sizes.size()) < k) return false;
    }
    return true;
}

bool Maximally_Even(Steps s, Doubled_Sums& all, std::vector<int32_t>& sizes) {
    const auto n = static_cast<int32_t>(s.size());
    if (n == 0) return false;
    if (n == 1) return true;
    const std::vector<int32_t>& sums = all.Get();
    for (int32_t span = 1; span <= n - 1; ++span) {
        Class_Sizes(sums, n, span, 2, sizes);
        if (sizes.size() > 2) return false;
        if (sizes.size() == 2 && std::abs(int64_t{sizes[0]} - sizes[1]) != 1) return false;
    }
    return true;
}

int32_t Periods(Steps s, Doubled_Sums& all) {
    const auto n = static_cast<int32_t>(s.size());
    if (n < 2) return 1;
    const std::vector<int32_t>& sums = all.Get();
    for (int32_t i = 1; i <= n / 2; ++i) {
        const int32_t first = Span(sums, 0, i);
        bool same = true;
        for (int32_t j = 1; j < n && same; ++j) same = Span(sums, j, i) == first;
        if (same) return n / i;
    }
    return 1;
}

bool Symmetric_Rotation(Steps s) {
    const auto n = static_cast<int32_t>(s.size());
    if (n < 2) return false;
    for (int32_t rotation = 1; rotation < n; ++rotation)
        if (Is_Palindrome_From(s, rotation)) return true;
    return false;
}

bool Spread_Two_Size(Steps s, Doubled_Sums& all, std::vector<int32_t>& sizes) {
    const auto n = static_cast<int32_t>(s.size());
    if (n <= 1) return false;
    if (n == 2) return true;
    const std::vector<int32_t>& sums = all.Get();
    sizes.clear();
    sizes.reserve(static_cast<size_t>(n) * static_cast<size_t>(n - 1));
    for (int32_t k = 1; k <= n - 1; ++k)
        for (int32_t j = 0; j < n; ++j) sizes.push_back(Span(sums, j, k));
    // Only the runs of equal sizes count, so any sort serves; the list holds n (n - 1) sizes.
    std::sort(sizes.begin(), sizes.end());
    int64_t distinct = 0;
    int64_t longest = 0;
    for (size_t i = 0; i < sizes.size();) {
        size_t end = i;
        while (end < sizes.size() && sizes[end] == sizes[i]) ++end;
        ++distinct;
        longest = std::max<int64_t>(longest, static_cast<int64_t>(end - i));
        i = end;
    }
    return distinct == 2 * int64_t{n - 1} && longest == n - 1;
}

// ---- One pass for Step_Properties ----------------------------------------------------------------
//
// The checked functions above read each class several times (and sort every class size for the
// two-size spread). Step_Properties needs only, for each class, its smallest and largest size and
// its first distinct sizes (up to four), which one pass over the classes gives. That pass serves
// patterns of three steps or more whose doubled sums stay within the 32-bit range and differ by
// at most INT32_MAX: then no sum or span of the checked functions can overflow, so they raise
// nothing, and their answers follow from these figures. Other patterns take the checked path.

struct Quick_Scratch {
    std::vector<int32_t> sums;
    std::vector<int32_t> keys;     // the open-addressing table of Quick_Spread_Two_Size
    std::vector<int32_t> counts;   // 0: a free slot
};

Quick_Scratch& Scratch() {
    thread_local Quick_Scratch scratch;
    return scratch;
}

// The doubled sums of S into Sums when none leaves the 32-bit range and the largest minus the
// smallest fits it; false otherwise.
bool Quick_Sums(Steps s, std::vector<int32_t>& sums) {
    const size_t n = s.size();
    sums.resize(2 * n + 1);
    sums[0] = 0;
    int64_t sum = 0, lo = 0, hi = 0;
    for (size_t i = 1; i <= 2 * n; ++i) {
        sum += s[i <= n ? i - 1 : i - 1 - n];
        if (sum < INT32_MIN || sum > INT32_MAX) return false;
        lo = std::min(lo, sum);
        hi = std::max(hi, sum);
        sums[i] = static_cast<int32_t>(sum);
    }
    return hi - lo <= INT32_MAX;
}

// Spread_Two_Size without the sort: the sizes of classes 1 .. N - 1 counted in a hash table,
// given up as soon as more than 2 (N - 1) distinct sizes or a size more than N - 1 times are met.
bool Quick_Spread_Two_Size(const std::vector<int32_t>& sums, size_t n, Quick_Scratch& scratch) {
    const size_t most = 2 * (n - 1);
    size_t capacity = 16;
    while (capacity < 2 * most) capacity *= 2;
    scratch.keys.resize(capacity);
    scratch.counts.assign(capacity, 0);
    const size_t mask = capacity - 1;
    size_t distinct = 0;
    int32_t longest = 0;
    const auto run_limit = static_cast<int32_t>(n - 1);
    for (size_t k = 1; k < n; ++k) {
        for (size_t j = 0; j < n; ++j) {
            const int32_t size = sums[j + k] - sums[j];
            size_t slot = (static_cast<uint32_t>(size) * 2654435761u) & mask;
            while (scratch.counts[slot] != 0 && scratch.keys[slot] != size) slot = (slot + 1) & mask;
            if (scratch.counts[slot] == 0) {
                if (distinct == most) return false;
                ++distinct;
                scratch.keys[slot] = size;
            }
            const int32_t count = ++scratch.counts[slot];
            if (count > run_limit) return false;
            longest = std::max(longest, count);
        }
    }
    return distinct == most && longest == run_limit;
}

// The property code of S by one pass, as Step_Properties gives it; false when S takes the
// checked path.
bool Quick_Properties(Steps s, std::string& code) {
    const size_t n = s.size();
    if (n < 3) return false;
    Quick_Scratch& scratch = Scratch();
    std::vector<int32_t>& sums = scratch.sums;
    if (!Quick_Sums(s, sums)) return false;
    bool proper = true, strict = true;  // Step_Propriety
    bool exactly_two = true;            // every class of two sizes (Myhill)
    bool within_two = true, within_three = true, exactly_three = true;
    bool even = true;                   // Maximally_Even
    size_t period_span = 0;             // the first span of one size up to N / 2
    int32_t previous_largest = 0;
    for (size_t k = 1; k < n; ++k) {
        // What is still open: the propriety needs each class's range, the class tests their sizes
        // (four or more decide every one of them), the period a class of one size up to N / 2.
        const bool need_range = proper;
        const bool need_sizes = within_three;
        const bool need_period = period_span == 0 && k <= n / 2;
        if (!need_range && !need_sizes && !need_period) break;
        int32_t sizes[4];
        size_t count = 1;
        sizes[0] = sums[k] - sums[0];
        int32_t smallest = sizes[0], largest = sizes[0];
        for (size_t j = 1; j < n; ++j) {
            const int32_t size = sums[j + k] - sums[j];
            if (need_range) {
                smallest = std::min(smallest, size);
                largest = std::max(largest, size);
            }
            if (need_sizes) {
                if (count < 4 && std::find(sizes, sizes + count, size) == sizes + count) sizes[count++] = size;
            } else if (count == 1 && size != sizes[0]) {
                count = 2;  // only whether the class has one size is asked
                if (!need_range) break;
            }
        }
        if (need_range) {
            if (k >= 2) {
                if (smallest < previous_largest) proper = false;
                if (smallest == previous_largest) strict = false;
            }
            previous_largest = largest;
        }
        if (need_sizes) {
            exactly_two = exactly_two && count == 2;
            exactly_three = exactly_three && count == 3;
            within_two = within_two && count <= 2;
            within_three = within_three && count <= 3;
            even = even && count <= 2 && (count < 2 || std::abs(int64_t{sizes[0]} - sizes[1]) == 1);
        }
        if (need_period && count == 1) period_span = k;
    }
    if (!proper) strict = false;
    code.assign(9, ' ');
    if (proper && strict) {
        code[0] = 'S';
        code[1] = 'P';
    } else {
        code[1] = proper ? 'P' : 'N';
    }
    const int32_t periods = period_span == 0 ? 1 : static_cast<int32_t>(n / period_span);
    if (exactly_two)
        code[3] = 'M';
    else if (periods >= 2)
        code[3] = 'B';
    else if (n <= 199 && Quick_Spread_Two_Size(sums, n, scratch))
        code[3] = 'G';
    const char* evenness = even ? "ME" : within_two ? "DE" : exactly_three ? "T3" : within_three ? "D3" : "  ";
    code[5] = evenness[0];
    code[6] = evenness[1];
    if (Is_Palindrome_From(s, 0))
        code[8] = 'I';
    else if ((n % 2 == 1 && exactly_two) || Symmetric_Rotation(s))
        code[8] = 'S';
    return true;
}

// The property code by the checked functions.
std::string Checked_Properties(Steps steps) {
    std::string code(9, ' ');
    const auto n = static_cast<int32_t>(steps.size());
    if (n == 0) return code;
    Tuning_Math::Degree_List degrees(1, n);
    int32_t sum = 0;
    for (int32_t i = 1; i <= n; ++i) degrees(i) = sum = Checked::Add(sum, steps[static_cast<size_t>(i - 1)]);
    const Tuning_Math::Propriety propriety = Tuning_Math::Step_Propriety(degrees);
    if (propriety.Proper && propriety.Strictly_Proper) {
        code[0] = 'S';
        code[1] = 'P';
    } else {
        code[1] = propriety.Proper ? 'P' : 'N';
    }
    // One list of sums and one of class sizes serve every property below.
    Doubled_Sums sums(steps);
    std::vector<int32_t> sizes;
    const bool myhill = Class_Sizes_Within(steps, sums, 2, true, sizes);
    if (myhill)
        code[3] = 'M';
    else if (Periods(steps, sums) >= 2)
        code[3] = 'B';
    else if (n <= 199 && Spread_Two_Size(steps, sums, sizes))
        code[3] = 'G';
    const char* evenness = Maximally_Even(steps, sums, sizes)                 ? "ME"
                           : Class_Sizes_Within(steps, sums, 2, false, sizes) ? "DE"
                           : Class_Sizes_Within(steps, sums, 3, true, sizes)  ? "T3"
                           : Class_Sizes_Within(steps, sums, 3, false, sizes) ? "D3"
                                                                              : "  ";
    code[5] = evenness[0];
    code[6] = evenness[1];
    if (Is_Palindrome_From(steps, 0))
        code[8] = 'I';
    else if ((n % 2 == 1 && myhill) || Symmetric_Rotation(steps))
        code[8] = 'S';
    return code;
}

std::string Properties(Steps steps) {
    std::string code;
    if (Quick_Properties(steps, code)) return code;
    return Checked_Properties(steps);
}

}  // namespace

bool Has_Class_Sizes(const Step_Array& s, int32_t k, bool exact) {
    Doubled_Sums sums(s.Items());
    std::vector<int32_t> sizes;
    return Class_Sizes_Within(s.Items(), sums, k, exact, sizes);
}

bool Is_Maximally_Even(const Step_Array& s) {
    Doubled_Sums sums(s.Items());
    std::vector<int32_t> sizes;
    return Maximally_Even(s.Items(), sums, sizes);
}

int32_t Period_Count(const Step_Array& s) {
    Doubled_Sums sums(s.Items());
    return Periods(s.Items(), sums);
}

bool Is_Palindrome(const Step_Array& s) { return !s.Is_Empty() && Is_Palindrome_From(s.Items(), 0); }

bool Has_Symmetric_Rotation(const Step_Array& s) { return Symmetric_Rotation(s.Items()); }

bool Steps_Within_Two(const Step_Array& s) {
    return std::ranges::all_of(s.Items(), [](int32_t step) { return step == 1 || step == 2; });
}

bool Is_Spread_Two_Size(const Step_Array& s) {
    Doubled_Sums sums(s.Items());
    std::vector<int32_t> sizes;
    return Spread_Two_Size(s.Items(), sums, sizes);
}

std::string Step_Properties(const Step_Array& s) { return Properties(s.Items()); }

// The steps are read in place: the entry's copy would cost an array for every entry.
std::string Mode_Properties(int32_t n) { return Properties(Stored_Steps(n)); }

}  // namespace Modes
