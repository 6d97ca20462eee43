#include "analysis/scale_intervals_structure.hpp"

#include <cstdint>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "foundation/control_c.hpp"

namespace Scale_Intervals {

using namespace Scale_Bounded;

bool Is_Proper(const Scale& s) {
    const int32_t n = s.Count();
    if (n <= 1) return true;
    std::vector<Interval_Class> lower(static_cast<size_t>(n));
    std::vector<Interval_Class> upper(static_cast<size_t>(n));
    int32_t lower_count = Make_Interval_Classes(s, 1, lower);
    for (int32_t k = 2; k <= n; ++k) {
        const int32_t upper_count = Make_Interval_Classes(s, k, upper);
        if (Pitches::Less(upper.front().Size, lower[static_cast<size_t>(lower_count - 1)].Size)) return false;
        lower.swap(upper);
        lower_count = upper_count;
    }
    return true;
}

bool Is_Constant_Structure(const Scale& s) {
    const int32_t n = s.Count();
    if (n < 3 || n > 150) return true;
    std::vector<Pitch> p(static_cast<size_t>(2 * n));
    for (int32_t d = 0; d < 2 * n; ++d) p[static_cast<size_t>(d)] = Pitch_Of(s, d);

    struct Entry {
        Pitch size;
        int32_t interval_class;
    };
    std::vector<Entry> sizes;  // ascending by ratio
    sizes.reserve(static_cast<size_t>(n) * static_cast<size_t>(n - 1));
    for (int32_t k = 1; k < n; ++k) {
        for (int32_t d = 0; d < n; ++d) {
            const Pitch v = Pitches::Divide(p[static_cast<size_t>(d + k)], p[static_cast<size_t>(d)]);
            auto place = sizes.begin();
            bool known = false;
            for (; place != sizes.end(); ++place) {
                if (Pitches::Equal(place->size, v)) {
                    if (place->interval_class != k) return false;
                    known = true;
                    break;
                }
                if (place->size.Ratio() > v.Ratio()) break;
            }
            if (!known) sizes.insert(place, Entry{v, k});
            Control_C::Check_Break_Sometimes();
        }
    }
    return true;
}

bool Is_Sum_Free(const Pitch_Array& a) {
    const int32_t n = a.Length();
    if (n < 2) return true;
    const int32_t first = a.First();
    for (int32_t g = 1; g <= n / 2; ++g) {
        for (int32_t i = g; i <= n - g; ++i) {
            if (Array_Contains(Pitches::Multiply(a(first + i - 1), a(first + i + g - 1)), a)) return false;
        }
        Control_C::Check_Break_Sometimes();
    }
    return true;
}

}  // namespace Scale_Intervals
