// The smallest prime not below a number, by trial division. Used to size prime tables and by
// the scale generators.
#pragma once

#include <cstdint>

// The smallest prime that is at least N; 2 for every N below 2. Never fails: 2147483647 is
// itself prime.
int32_t Next_Prime(int32_t n);
