// Modes: step patterns in units of an equal division (2 2 1 2 2 2 1 is the major mode of 12
// equal steps). A step pattern is an integer array s (F .. L) of N = L - F + 1 steps; its
// interval class k (1 <= k <= N - 1) is the set of the N sums of k consecutive steps taken
// cyclically. Sums beyond the 32-bit range raise CONSTRAINT_ERROR.
#pragma once

#include <cstdint>

#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"

namespace Modes {

ORVEL_ERROR(OVERFLOW, "MODES.OVERFLOW");

using Step_Array = Indexed_Vector<int32_t>;

// The distances between successive selected positions of Selected (positions 1 .. N), the first
// measured from 0, written into Out from index 1; returns their number. With N = 12 and the
// positions 2 4 5 7 9 11 12 selected: 2 2 1 2 2 2 1. OVERFLOW "modes:148" when Out is too short.
int32_t Degrees_To_Steps(const Indexed_Vector<bool>& selected, Step_Array& out);

// True when every interval class of S has exactly K distinct sizes (Exact) or at most K. False
// when S has fewer than K steps; True for a single step (K <= 1). K = 2 with Exact is Myhill's
// property.
bool Has_Class_Sizes(const Step_Array& s, int32_t k, bool exact);

// True when every step is 1 or 2 (also for an empty pattern).
bool Steps_Within_Two(const Step_Array& s);

}  // namespace Modes
