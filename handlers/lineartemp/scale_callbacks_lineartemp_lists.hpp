// The fits and listings that go with the LINEARTEMP chains without building a scale: the best
// generator (and, for TOP and RMS_TOP, the best tempered octave) of a linear temperament for
// approximants reached by generator steps (CALCULATE/LEASTSQUARE, /MINIMAX, /TOP, /RMS_TOP), and
// the queries of the catalogue of named linear temperaments "lintemp.par" (LINEARTEMP/ALL_SHOW,
// /SORTED_SHOW, /PERIOD_SHOW, /ME_SHOW, /STEPS_SHOW, /NEAREST, /PO_NEAREST, also typed with the
// verb PYTHAGOREAN). None of them changes a scale.
//
// The listings report an empty or missing catalogue as "lintemp.par was not found" and one that
// does not read as "Error in file format: " and the last line read; they end on "q" at the pager
// or the stop key with "Cancelled". Bad parameters raise the readers' errors, which the dispatcher
// turns into one line ("Illegal parameter", "Illegal pattern").
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// CALCULATE/LEASTSQUARE (no flag), /MINIMAX, /TOP and /RMS_TOP, each also /NOOUTPUT: asks the
// division, the formal octave, the generator degree and the approximants with their step counts
// and weights, writes the two fitted solutions and keeps them in pitch memories $0 .. $1 (TOP and
// RMS_TOP: $0 .. $3, generator and octave of each). An unusable answer to an approximant's
// questions writes "Illegal parameter" and asks that approximant again; "q" there cancels.
void Sc_Calc_Ls(bool Minimax, bool Top, bool Rms_Top, bool Nooutput);

// LINEARTEMP/ALL_SHOW (file order) and /SORTED_SHOW (name order): the entries whose name has a
// word matching Pattern ("*" any text, "?" one character, letters in either case); all for an
// empty pattern. SHOW ITEMS calls it with Sorted off.
void Do_Pythagorean_Show(std::string_view Pattern, bool Sorted);
// LINEARTEMP/PERIOD_SHOW: the entries with as many periods per octave as Period (two or more),
// or an octave-like period within 5 % of Period; every entry by period and generator when Period
// is empty (or not above 1/1).
void Do_Lineartemp_Period_Show(std::string_view Period);
// LINEARTEMP/ME_SHOW: the entries whose generator has the equal divisions Size (and Second, when
// given) of the octave among its convergents; all, ordered by those divisions, for Size 0.
void Do_Pythagorean_Me_Show(std::string_view Size, std::string_view Second);
// LINEARTEMP/STEPS_SHOW: the entries with a well-formed scale of Small small and Large large steps
// per octave.
void Do_Lineartemp_Steps_Show(std::string_view Small, std::string_view Large);
// LINEARTEMP/NEAREST (Period empty: 2/1) and /PO_NEAREST (Pure_Octave, period 2/1): the entries
// whose generator, or its complement, lies nearest to Generator, then those within 2 cents of it;
// the pure-octave form compares generators rescaled to periods that divide the octave exactly.
void Do_Pythagorean_Nearest(std::string_view Generator, std::string_view Period, bool Pure_Octave);

// Registers the handlers above with the dispatch table.
void Register_Lineartemp_List_Handlers();

}  // namespace Scale_Callbacks
