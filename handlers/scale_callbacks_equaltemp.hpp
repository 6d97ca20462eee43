// The equal-temperament commands that divide an interval into a scale: EQUALTEMP and
// EQUALTEMP/SCALE (equal logarithmic steps, also a real number of them), /FRACTIONAL,
// /FREQUENCY, /LENGTH, /LOGARITHMIC and /DIFFERENTIAL.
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

// Registers the handlers above with the dispatch table.
void Register_Equaltemp_Handlers();

}  // namespace Scale_Callbacks
