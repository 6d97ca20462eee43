// Exchange of two values through a temporary copy, with the three instances the scale model
// uses. A pitch exchanges its whole record, kind included.
#pragma once

#include <utility>

#include "model/pitches.hpp"

template <typename T>
inline void Exchange(T& a, T& b) {
    T temporary = std::move(a);
    a = std::move(b);
    b = std::move(temporary);
}

inline void Swap_Integers(int& a, int& b) { Exchange(a, b); }
inline void Swap_Reals(double& a, double& b) { Exchange(a, b); }
inline void Swap_Pitches(Pitches::Pitch& a, Pitches::Pitch& b) { Exchange(a, b); }
