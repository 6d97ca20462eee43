// The commands that search the current scale, a scale memory or an interval and list what they
// find: CHORDS and CHORDS/CONSTRAINED (chords of harmonics from a range), CHORDS/ODD_LIMIT (the
// chords of an odd limit), FIT/MODE and FIT/ALL_MODE (equal divisions in which the scale is
// nearly a mode), FIT/HARMONIC and FIT/HARMONIC/MINIMAX (segments of the harmonic series), and
// DIVIDE/FIND and DIVIDE/ALL_FIND (equal divisions that approximate an interval).
//
// None changes a scale or a setting; each writes one output unit. They raise what their readers
// raise (an unreadable parameter is "Illegal parameter").
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// CHORDS lowest highest [size]: the chords of Size (3; 0: every size from 2 to the note count)
// harmonics of the range that a sorted copy of the current scale plays; a lowest harmonic above
// the highest lists the reciprocal chords. Constrained: only chords within the MAXDIFF setting
// (at least 1e-6 octave) and the exponent limits. Size 1 is Math_Exceptions::ARGUMENT_ERROR.
void Do_Chords(std::string_view P1, std::string_view P2, std::string_view P3, bool Constrained);
// CHORDS/ODD_LIMIT limit [degree]: an odd limit above 3000 is refused with "Not enough memory to
// do operation"; a scale that is not ascending gives "Scale is not monotonic ascending".
void Do_Chords_Odd_Limit(std::string_view P1, std::string_view P2);

// FIT/MODE [division] [scale]: one division (> 0), the divisions from the note count up to
// -division (< 0), or up to the larger of Max_ET_Mode and 90 times the note count (0), ending at
// an exact mode. All (FIT/ALL_MODE [lowest] [highest]): every division of the current scale from
// the larger of lowest and the note count up to |highest| (0: until stopped).
void Do_Fit_Mode(std::string_view P1, std::string_view P2, bool All);
// FIT/HARMONIC [harmonic] [scale]: the series on one harmonic (> 0), or the series from harmonic
// 1 (0) or -harmonic (< 0) on, ending at an exact match. A scale whose largest degree is not above
// 1/1 is Scale_Functions::ARGUMENT_ERROR.
void Sc_Fit_Harmonic(std::string_view P1, std::string_view P2, bool Minimax);

// DIVIDE/FIND interval [period] [maximum error] and DIVIDE/ALL_FIND interval [period]: the
// division search of the interval in divisions of the period (2/1 when empty). The consistent
// forms of the same routine (Consistent, Limit_Cons) are withheld.
void Sc_Divide_Find(std::string_view P1, std::string_view P2, std::string_view P3, bool All, bool Consistent,
                    bool Limit_Cons);

// Registers the handlers above with the dispatch table.
void Register_Search_Handlers();

}  // namespace Scale_Callbacks
