// The Euclidean approximation of a scale's intervals (EUCLIDES).
//
// Show_Euclid treats the n degrees of a sorted copy of the scale as n intervals and, in each
// iteration, divides the largest by the one of a chosen rank below it for as long as it stays
// the largest, then sorts the intervals again. After each iteration it lists the intervals, how
// often each is contained in every initial degree (a count matrix whose rows move with their
// intervals), and how the largest initial degree is made up of the larger intervals and a rest.
//
// The routine writes only through the output procedure it is given and ends at once, quietly,
// when it answers False. It does not change the scale.
#pragma once

#include <cstdint>

#include "handlers/common/scale_functions.hpp"

namespace Scale_Functions {

// The listing of S with rank Rank (1: the second largest interval divides the largest) for the
// iterations 0 .. Iterations; nothing when Rank < 1 or Rank >= n. It also ends, quietly, once
// the dividing interval or the largest is no longer above 1/1. Math_Exceptions::COMPUTE_ERROR
// for a count beyond the 32-bit range or a pitch that overflows (the lines written stay);
// std::bad_alloc for a scale whose count matrix would take more than 32 million entries.
void Show_Euclid(const Output_Procedure& output, const Scale& s, int32_t iterations, int32_t rank);

}  // namespace Scale_Functions
