// The commands that search the current scale, a scale memory or an interval and list what they
// find: CHORDS and CHORDS/CONSTRAINED (chords of harmonics from a range), CHORDS/ODD_LIMIT (the
// chords of an odd limit), FIT/MODE and FIT/ALL_MODE (equal divisions in which the scale is
// nearly a mode), FIT/HARMONIC and FIT/HARMONIC/MINIMAX (segments of the harmonic series), and
// the DIVIDE family (equal divisions that approximate intervals, generator chains near a pitch,
// superparticular divisions of an interval).
//
// None changes a scale or a setting (DIVIDE/EGALIZE writes the slot it is given); each writes
// one output unit. They raise what their readers
// raise (an unreadable parameter is "Illegal parameter").
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "model/pitches.hpp"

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
// division search of the interval in divisions of the period (2/1 when empty). Consistent
// (DIVIDE/CONSISTENT "intervals" [period] [maximum error or step count], and with Limit_Cons
// DIVIDE/LIMIT_CONS): List_Consistent_Divisions of the pitch list P1 (quotes removed); a third
// parameter with ".", "/", "$" or "%" is a pitch (the maximum error), another a step count.
// ARGUMENT_ERROR for a real pitch in the list.
void Sc_Divide_Find(std::string_view P1, std::string_view P2, std::string_view P3, bool All, bool Consistent,
                    bool Limit_Cons);
// The divisions n = 1 .. 200000 of Period (a ratio) whose patent val over the primes of the
// exact Intervals maps them with an error of at most Max_Error octaves (0: any), with only
// Steps steps each when Step_Count, with Limit only those consistent up to the prime limit
// ("p"). One line each: the consistency tag ("h" up to the largest term, "p" up to the prime
// limit, else a blank), the division, the steps, the largest error in steps and cents, the val
// and its TOP-RMS and TOP errors; then the divisions with the least of each. Intervals of no
// prime: the one line of "any". COMPUTE_ERROR for more than 15 primes in an interval, more than
// 192 in all, or a step count beyond 32 bits; ARGUMENT_ERROR for a real interval.
void List_Consistent_Divisions(const std::vector<Pitches::Pitch>& intervals, double period, double max_error,
                               int32_t steps, bool step_count, bool limit);
// DIVIDE/REL_FIND interval tolerance [period]: the division search with a tolerance in percent
// of each division's step.
void Do_Divide_Rel_Find(std::string_view P1, std::string_view P2, std::string_view P3);
// DIVIDE/RANGE lower upper [period]: every division n = 1 .. 200000 of the period with a degree
// from Lower to Upper: " n : i, size cents" (with " (= n/gcd)" when the degree is not in lowest
// terms) or " n : i .. j, size .. size cents". ARGUMENT_ERROR for a period of 1/1 or a lower
// pitch above the upper one.
void Do_Divide_Range(std::string_view P1, std::string_view P2, std::string_view P3);

// DIVIDE/GENERATOR pitch generator [period] (First_Gen: DIVIDE/FIRST_GEN, ending after the first
// chain of one or more generators written): the header, then for every good chain
// (Generator_Chains::Search with the MAXDIFF setting) "[m k]:" with its size and error, the comma
// when exact (|k| <= 31), the adjusted generator with the name of the catalogue's temperament of
// it, and a "WF:" line of its well-formed scale sizes. A period of 1/1 gives "no solutions". All
// is unused (the table passes False).
void Do_Divide_Gen(std::string_view P1, std::string_view P2, std::string_view P3, bool All, bool First_Gen);

// Lists every non-increasing product of N superparticular steps, each at least Smallest, that
// makes the exact Interval (above 1/1, else ARGUMENT_ERROR), within Prime_Limit, then
// "Count is" and the count. A stop writes "Cancelled" instead of the count.
void Show_Superparticular_Divisions(const Pitches::Pitch& interval, int32_t n, const Pitches::Pitch& smallest,
                                    int32_t prime_limit);
// DIVIDE interval n [smallest step] and DIVIDE/SUPER_LIMIT interval n [prime limit].
// PARAMETER_ERROR for n < 1.
void Do_Divide(std::string_view P1, std::string_view P2, std::string_view P3, bool Super_Limit);
// DIVIDE/EGALIZE interval n [slot]: the most even division (Pitch_Functions::
// Superparticular_Division) with its prime limit; the slot, when given, becomes the scale of its
// cumulative steps, without description. PARAMETER_ERROR for n < 1 or a bad slot, OVERFLOW for
// n above the scale capacity.
void Do_Divide_Egalize(std::string_view P1, std::string_view P2, std::string_view P3);

// Registers the handlers above with the dispatch table.
void Register_Search_Handlers();

}  // namespace Scale_Callbacks
