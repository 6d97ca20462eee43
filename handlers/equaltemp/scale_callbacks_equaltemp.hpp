// The equal-temperament commands that divide an interval into a scale: EQUALTEMP and
// EQUALTEMP/SCALE (equal logarithmic steps, also a real number of them), /FRACTIONAL,
// /FREQUENCY, /LENGTH, /LOGARITHMIC and /DIFFERENTIAL; and the searches: /CONSISTENT and /UNIQUE
// (endless lists of divisions, ended by the pager's "q" or the stop key), /VANISH and
// /SUPERVANISH (the ratios a division maps to a number of steps, into the current scale).
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// EQUALTEMP n [interval] [count] into the current scale; with To_Scale EQUALTEMP/SCALE n
// [interval] [memory] into a memory (default 1). A first parameter that is no degree number is a
// real number of divisions. Data and Val (the reports on a division) are served elsewhere.
void Do_Equaltemp(std::string_view P1, std::string_view P2, std::string_view P3, int Data, bool Short, bool Misfit,
                  bool To_Scale, bool Val);
// EQUALTEMP/FRACTIONAL n [interval].
void Do_Equaltemp_Fractional(std::string_view P1, std::string_view P2);
// EQUALTEMP/FREQUENCY, /LENGTH and /LOGARITHMIC n [high] [low].
void Do_Equaltemp_Freq(std::string_view P1, std::string_view P2, std::string_view P3, bool Frequency,
                       bool Logarithmic);
// EQUALTEMP/DIFFERENTIAL n [interval], with three questions.
void Do_Equaltemp_Diff(std::string_view P1, std::string_view P2);

// EQUALTEMP/CONSISTENT limit [interval] and, with Unique, EQUALTEMP/UNIQUE limit [interval]
// [first]: one line per division (from 2, or first) consistent up to the harmonic limit, or whose
// unique limit reaches it, without end.
void Do_Equaltemp_Consistent(std::string_view P1, std::string_view P2, std::string_view P3, bool Unique);
// EQUALTEMP/VANISH divisions limit ["interval [steps]"] and, with Super, /SUPERVANISH: the current
// scale is emptied and gets the ratios within the prime limit (the superparticular ones with
// Super) that the division maps to steps steps (default 0: its commas). "Illegal parameter" for a
// limit below 2 of /VANISH; /SUPERVANISH searches the tables up to 41 and then fails with "Not a
// prime or too high a prime number" for a limit above 42.
void Do_Equaltemp_Vanish(std::string_view P1, std::string_view P2, std::string_view P3, bool Super);

// Registers the handlers above with the dispatch table.
void Register_Equaltemp_Handlers();

}  // namespace Scale_Callbacks
