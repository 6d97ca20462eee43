// Exchange of two values through a temporary copy, with the instances the program uses.
#pragma once

#include <cstdint>

template <class T>
void Exchange(T& a, T& b) {
    T held = a;
    a = b;
    b = held;
}

inline void Swap_Integers(int32_t& a, int32_t& b) { Exchange(a, b); }
inline void Swap_Reals(double& a, double& b) { Exchange(a, b); }
