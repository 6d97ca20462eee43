// The enumeration that several generators share: every integer vector of a box, an odometer whose
// last position turns fastest. Private to the generators of construct/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Make_Scale::Box {

// The first vector of the box Low .. High: every position at its lower bound. False when some
// position has an empty range (the box holds no vector).
inline bool First(std::span<int32_t> e, std::span<const int32_t> low, std::span<const int32_t> high) {
    for (size_t i = 0; i < e.size(); ++i) {
        if (low[i] > high[i]) return false;
        e[i] = low[i];
    }
    return true;
}

// Steps E to the next vector: the last position below its upper bound grows by one and every
// later position restarts at its lower bound. False (E at the last vector) when none can grow.
inline bool Next(std::span<int32_t> e, std::span<const int32_t> low, std::span<const int32_t> high) {
    for (size_t i = e.size(); i-- > 0;) {
        if (e[i] < high[i]) {
            ++e[i];
            for (size_t j = i + 1; j < e.size(); ++j) e[j] = low[j];
            return true;
        }
    }
    return false;
}

}  // namespace Make_Scale::Box
