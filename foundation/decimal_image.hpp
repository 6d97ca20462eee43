// The fixed-point decimal image of a real, computed from the exact binary value and rounded half
// away from zero: the formatter behind every real image of Orvel (the C library's printf rounds
// exact ties to even, which the images must not do).
#pragma once

#include <string>

namespace Decimal_Image {

// "-" for X < 0, the integer digits without leading zeros (at least one), and for Aft > 0 a
// "." and Aft decimals: Fixed (2.5, 0) is "3", Fixed (0.125, 2) is "0.13", Fixed (-0.04, 1) is
// "-0.0". X must be finite and Aft at least 0.
std::string Fixed(double x, int aft);

// The room that Write_Fixed needs for Aft decimals.
constexpr int Fixed_Capacity(int aft) { return aft + 330; }
// Writes Fixed (X, Aft) into Out, which has room for Fixed_Capacity (Aft) characters; returns the
// end of the text.
char* Write_Fixed(double x, int aft, char* out);

}  // namespace Decimal_Image
