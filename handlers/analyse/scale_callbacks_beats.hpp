// The handlers of SHOW SHIFTS, SHOW NEAREST and SHOW/BEATS SHIFTS (pitches of the current scale
// shifted by given pitches), of SHOW BEATS with its /RELATIVE, /PBP, /METRONOME, /SCALE and
// /MAPPING forms (how fast just intervals beat on the degrees of the current scale or on the keys
// of the mapping) and of SHOW/TEST BEATS (pairs of equally fast beats, the tests of tuning by ear).
//
// Interval sets hold at most 19 ratios: more is "Too many intervals given", a real pitch
// "Intervals are not all rational" (with /SCALE "Scale has not all rational pitches"), and either
// is reported before a line is written. A typed list (shifts or intervals) without any pitch is
// "Missing parameter", not a listing without columns.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

void Do_Show_Shifts(std::string_view P1, bool Reduced, bool Nearest, bool Present);
// P1 the beat rate in Hertz (0: the plain listing), P2 the intervals.
void Do_Show_Shifts_Beats(std::string_view P1, std::string_view P2, bool Reduced);
void Do_Show_Beats(std::string_view P1, bool Relative, bool Scale, bool Metronome, bool Pbp);
void Do_Show_Beats_Mapping(std::string_view P1, bool Scale);
void Do_Show_Beats_Test(std::string_view P1, bool Scale);

// Registers the handlers above with the dispatch table.
void Register_Beat_Show_Handlers();

}  // namespace Scale_Callbacks
