// The commands that temper or rationalise the current scale: the APPROXIMATE family (just ratios
// within a prime limit, weighted by the current attribute, consistent with an equal division,
// moulded by commas, superparticular steps, fits to another scale), FAREY (fractions of bounded
// denominator, and the key with the most of them), PROJECT (substituting prime sizes, fitting
// one prime, tempering commas out, applying a val) and QUANTIZE (equal, step and linear grids).
//
// The dispatcher saves the current scale for undo before every one of them except FAREY/FIND_KEY,
// which only reports. The work is done by Scale_Approximations and Scale_Manipulations; these
// handlers read the parameters, announce what runs, show "Please wait.." for the long searches
// and report the failures. A failure found before the work starts (a bad parameter, an attribute
// that cannot weigh, too few primes, a prime that is no prime) leaves the scale as it was.
#pragma once

#include <string_view>

#include "interpreter/command_codes.hpp"

namespace Scale_Callbacks {

// ---- APPROXIMATE --------------------------------------------------------------------------------

// APPROXIMATE with /FLOATS_ONLY, /LIMITED, /WEIGHTED, /CONSISTENT and /MOULD as Code says: the
// prime limit (P1; the divisions for /CONSISTENT, then the limit in P2) or the comma scale of
// /MOULD (P1). Announces the primes used before the search.
void Do_Approx(std::string_view P1, std::string_view P2, Command_Codes::Command_Code Code);
// APPROXIMATE/INSERT: rational approximations of the pitch P1 within MAXDIFF, limit P2.
void Do_Approximate_Insert(std::string_view P1, std::string_view P2);
// APPROXIMATE/INTERVALS: the scale pulled to the intervals of scale P1 within the pitch P2;
// lists how often each interval was used.
void Do_Approximate_Intervals(std::string_view P1, std::string_view P2);
// APPROXIMATE/LEASTSQUARE and /MINIMAX: the scale fitted to the given scale P1 within pitch P2.
void Do_Approx_Leastsquare(std::string_view P1, std::string_view P2, bool Minimax);
// APPROXIMATE/SUPER: every step becomes a superparticular ratio.
void Do_Approximate_Super();

// ---- FAREY --------------------------------------------------------------------------------------

// FAREY, /FLOATS_ONLY, /BEATS: order P1, prime limit P2 (empty: none).
void Do_Farey(std::string_view P1, std::string_view P2, bool Floats_Only, bool Beats);
// FAREY/FIND_KEY: the rotation with the most fractions of order P1; sets pitch memory 0.
void Do_Farey_Find_Key(std::string_view P1);
// FAREY/LEASTSQUARE (Leastsquare) and FAREY/MINIMAX: one common denominator up to P1.
void Do_Farey_Leastsquare(std::string_view P1, bool Leastsquare);
// FAREY/LOGARITHMIC: each size as a fraction of order P1 of the interval P2 (empty: 2/1).
void Do_Farey_Logarithmic(std::string_view P1, std::string_view P2);

// ---- PROJECT ------------------------------------------------------------------------------------

// PROJECT and PROJECT/ADD: the list P1 P2 of (prime, value) pairs, or two pitches a b, b taking
// the place of a; Add appends the substituted degrees instead.
void Do_Project(std::string_view P1, std::string_view P2, bool Add);
// PROJECT/MATCH and PROJECT/MINIMAX: the prime P1 resized towards scale P2.
void Do_Project_Match(std::string_view P1, std::string_view P2, bool Minimax);
// PROJECT/TEMPER and its weightings: tempers the commas P1 out, keeping a ratio asked for (the
// formal octave for /OPT_ET_RMS), then writes their wedgie.
void Do_Project_Temper(std::string_view P1, bool Weighted, int Logarithmic, int Top, bool Minimax, int Frobenius,
                       bool Msr, int Opt_Et_Rms, int Opt_Et_Top);
// PROJECT/VAL: the val "<a b c ..|period".
void Do_Project_Val(std::string_view P1);

// ---- QUANTIZE -----------------------------------------------------------------------------------

// QUANTIZE/CEILING (Kind 0), /BEST (1), /ROUND (2), /TRUNCATE (3): P1 steps to the period P2.
void Do_Quantize_Round(std::string_view P1, std::string_view P2, int Kind);
// QUANTIZE/CONSISTENT: primes mapped by the patent val; warns when that differs from rounding.
void Do_Quantize_Consistent(std::string_view P1, std::string_view P2);
// QUANTIZE/LINEAR with the rule Kind (0, 2, 3): multiples of the step ratio P1.
void Do_Quantize_Linear_Ceiling(std::string_view P1, int Kind);
// QUANTIZE/PITCH with the rule Kind: powers of the step pitch P1.
void Do_Quantize_Pitch_Best(std::string_view P1, int Kind);
// QUANTIZE/PITCH/CONSISTENT: as QUANTIZE/CONSISTENT on the powers of P1; an error when not.
void Do_Quantize_Pitch_Consistent(std::string_view P1);

// Registers the handlers above with the dispatch table.
void Register_Approximation_Handlers();

}  // namespace Scale_Callbacks
