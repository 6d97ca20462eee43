// SHOW STATISTICS: a short statistical profile of one scale in up to seventeen labelled lines
// (labels of 39 characters and ":"): the spread and shape of its steps, its distance from the
// equal division of its period, three averages of its pitches over three ranges of degrees, and
// how far its notes, placed on a circle of one period, are from being balanced.
//
// An empty scale gives the one line of the number of notes; one note ends after the averages of
// degrees 0 .. n. A period of 1/1 leaves out the equal-division and balance lines (they would
// divide by a size of 0). Steps of one size (also up to rounding) count as having no shape: skew 0
// and excess kurtosis -3. No line ever shows a NaN or an infinite value. When the output
// procedure answers False the report ends at once and silently.
#pragma once

#include "handlers/common/scale_functions.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Functions {

struct Statistics_Averages {
    Pitches::Pitch G;  // geometric
    Pitches::Pitch A;  // arithmetic
    Pitches::Pitch H;  // harmonic
};

// The three averages of the pitches of degrees First .. Last of S (degree 0 is 1/1), exact where
// the pitch arithmetic stays exact. CONSTRAINT_ERROR unless 0 <= First <= Last.
Statistics_Averages Statistics_Averages_Of(const Scale_Bounded::Scale& s, int32_t first, int32_t last);

void Show_Statistics(const Output_Procedure& output, const Scale_Bounded::Scale& s);

}  // namespace Scale_Functions
