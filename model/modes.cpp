#include "model/modes.hpp"

#include <algorithm>
#include <vector>

#include "foundation/checked.hpp"

namespace Modes {

namespace {

// The cumulative sums of the pattern written twice: Sums (0) = 0 and Sums (i) the sum of the
// first i steps of s s, so that the span of k steps from step j + 1 is Sums (j + k) - Sums (j).
std::vector<int32_t> Doubled_Sums(const Step_Array& s) {
    const int32_t n = s.Length();
    std::vector<int32_t> sums(static_cast<size_t>(2 * n + 1), 0);
    for (int32_t i = 1; i <= 2 * n; ++i) sums[i] = Checked::Add(sums[i - 1], s(s.First() + (i - 1) % n));
    return sums;
}

}  // namespace

int32_t Degrees_To_Steps(const Indexed_Vector<bool>& selected, Step_Array& out) {
    int32_t count = 0;
    int32_t previous = 0;
    for (int32_t d = selected.First(); d <= selected.Last(); ++d) {
        if (!selected(d)) continue;
        ++count;
        if (count > out.Last()) throw OVERFLOW(Raise_Point("modes", 148));
        out(count) = Checked::Sub(d, previous);
        previous = d;
    }
    return count;
}

bool Has_Class_Sizes(const Step_Array& s, int32_t k, bool exact) {
    const int32_t n = s.Length();
    if (n < k) return false;
    if (n == 1) return true;
    const std::vector<int32_t> sums = Doubled_Sums(s);
    std::vector<int32_t> sizes;
    for (int32_t span = 1; span <= n - 1; ++span) {
        sizes.clear();
        for (int32_t j = 0; j < n; ++j) {
            const int32_t size = Checked::Sub(sums[j + span], sums[j]);
            if (std::find(sizes.begin(), sizes.end(), size) != sizes.end()) continue;
            sizes.push_back(size);
            if (static_cast<int32_t>(sizes.size()) > k) return false;
        }
        if (exact && static_cast<int32_t>(sizes.size()) < k) return false;
    }
    return true;
}

bool Steps_Within_Two(const Step_Array& s) {
    return std::ranges::all_of(s.Items(), [](int32_t step) { return step == 1 || step == 2; });
}

}  // namespace Modes
