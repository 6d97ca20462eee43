// The beginnings of the endless lists of EQUALTEMP/CONSISTENT 9 and EQUALTEMP/UNIQUE 6 of the
// octave, as the commands write them: the tests of the commands and of the console's stop key
// stop the lists after these lines.
#pragma once

namespace Equaltemp_Lists {

// The first 13 lines.
inline constexpr const char* Consistent_9 =
    " 5: limit = 10, level of 9 = 1, step = 240.00000000 cents\n"
    " 12: limit = 10, level of 9 = 1, step = 100.00000000 cents\n"
    " 19: limit = 10, level of 9 = 1, step = 63.15789474 cents\n"
    " 22: limit = 12, level of 9 = 1, step = 54.54545455 cents\n"
    " 26: limit = 14, level of 9 = 1, step = 46.15384615 cents\n"
    " 27: limit = 10, level of 9 = 1, step = 44.44444444 cents\n"
    " 29: limit = 16, level of 9 = 1, step = 41.37931034 cents\n"
    " 31: limit = 12, level of 9 = 1, step = 38.70967742 cents\n"
    " 41: limit = 16, level of 9 = 2, step = 29.26829268 cents\n"
    " 46: limit = 14, level of 9 = 1, step = 26.08695652 cents\n"
    " 50: limit = 10, level of 9 = 1, step = 24.00000000 cents\n"
    " 53: limit = 10, level of 9 = 1, step = 22.64150943 cents\n"
    " 58: limit = 18, level of 9 = 1, step = 20.68965517 cents\n";

// The first 11 lines.
inline constexpr const char* Unique_6 =
    " 9: unique limit = 6, step = 133.33333333 cents\n"
    " 11: unique limit = 6, step = 109.09090909 cents\n"
    " 12: unique limit = 6, step = 100.00000000 cents\n"
    " 13: unique limit = 6, step = 92.30769231 cents\n"
    " 14: unique limit = 7, step = 85.71428571 cents\n"
    " 15: unique limit = 7, step = 80.00000000 cents\n"
    " 16: unique limit = 6, step = 75.00000000 cents\n"
    " 17: unique limit = 6, step = 70.58823529 cents\n"
    " 18: unique limit = 8, step = 66.66666667 cents\n"
    " 19: unique limit = 7, step = 63.15789474 cents\n"
    " 20: unique limit = 7, step = 60.00000000 cents\n";

}  // namespace Equaltemp_Lists
