// The calculations of the New Temperament window, free of the toolkit: a chain of generators
// (typically fifths) in which every step is tempered by its own amount, written in one row per
// step as a part of a comma, a beat rate in Hz, a relative beat rate or a number of cents.
//
// - Parts_From_Scale reads those amounts back from a scale: step i of the chain goes from the
//   scale's degree (i-1) k to degree i k, k the number of scale steps nearest to one generator;
// - Remainder_Text is the comma left over by a chain of untempered generators, Et_Fifth_Text the
//   multiple of an equal step nearest to the generator, Approximated_Part a decimal row value as
//   a ratio;
// - Compose_Apply turns the rows into the answers of "lineartemp/temperament",
//   "lineartemp/givenbeats" or "lineartemp/relbeats" (the rows' own texts change as it says);
// - Lt_Pars_Line, Show_Beats_Line and Show_Temperings_Line are the follow-up command lines.
//
// Pure functions of their arguments. The arithmetic's errors pass (COMPUTE_ERROR for an overflow
// or a rounding that fails, ARGUMENT_ERROR for a 1/1 period); the two refusals of
// Parts_From_Scale are errors of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Temperament_Parts {

// How a row tempers its step.
enum class Tempering_Kind { COMMA_PART, BEAT_FREQUENCY, RELATIVE_BEATS, CENTS };

// Parts of a comma of 0 cents cannot be taken ("Cannot calculate parts of a 0 cents comma").
ORVEL_ERROR(ZERO_COMMA, "TEMPERAMENT_PARTS.ZERO_COMMA");
// Beat rates need a generator that is an exact ratio ("Generator must be a rational value").
ORVEL_ERROR(IRRATIONAL_GENERATOR, "TEMPERAMENT_PARTS.IRRATIONAL_GENERATOR");

// Largest distance of a ratio written by Parts_From_Scale from the exact comma part.
inline constexpr double Scale_Ratio_Tolerance = 5.0e-5;
// A cents or beat value below this in magnitude is written "0".
inline constexpr double Zero_Threshold = 1.0e-7;
// The factor of the relative beat rates written by Parts_From_Scale.
inline constexpr double Relative_Beat_Scale = 500.0;

// The number of steps of an equal division of Period into Notes nearest to one Generator:
// Log2 (Generator) / (Log2 (Period) / Notes) rounded, halves away from zero. COMPUTE_ERROR when
// it cannot be rounded (a 1/1 period, no notes).
int32_t Generator_Steps(const Pitches::Pitch& generator, const Pitches::Pitch& period, int32_t notes);

// The tempering of the first Rows steps of the chain of Generator in the scale, one text a row,
// each handed to Write (row from 1) as soon as it is known, so that the rows written before a
// failure keep their texts. The chain advances by Generator_Steps (at least 1) degrees of the
// scale each step, whole periods added beyond its size. By Kind:
// - COMMA_PART: the fraction of Comma by which the step is narrower than the generator, as a
//   ratio with a denominator up to Farey_Order within Scale_Ratio_Tolerance ("1/12", "-1/4"),
//   else with 8 decimals (" 0.08211111"); ZERO_COMMA for a comma of 1/1;
// - CENTS: the cents by which the step is wider, 8 decimals, or "0";
// - BEAT_FREQUENCY and RELATIVE_BEATS: the beat rate of the step's lower and upper note, with the
//   lower note brought into the first period, in Hz (times Base_Frequency) or relative (times
//   Relative_Beat_Scale), 8 decimals, or "0"; IRRATIONAL_GENERATOR for a generator that is no
//   exact ratio.
// Comma serves only COMMA_PART, Base_Frequency only BEAT_FREQUENCY.
void Parts_From_Scale(const Scale_Bounded::Scale& scale, const Pitches::Pitch& generator, const Pitches::Pitch& comma,
                      int32_t rows, Tempering_Kind kind, int32_t farey_order, double base_frequency,
                      const std::function<void(int32_t row, const std::string& text)>& write);

// The comma of Rows untempered generators: Generator ** Rows brought into the period from either
// side, or that divided by the period when this lies nearer to 1/1 (below it, then); as a ratio
// ("531441/524288", "243/256") or, for a real result, its cents with 7 decimals.
std::string Remainder_Text(const Pitches::Pitch& generator, const Pitches::Pitch& octave, int32_t rows);

// The multiple of one step of Octave divided into Rows that lies nearest to the generator (3/2
// when there is none), in cents with 7 decimals ("700.0000000" for 12 steps of 2/1).
std::string Et_Fifth_Text(const Pitches::Pitch& octave, int32_t rows, const std::optional<Pitches::Pitch>& generator);

// A row's decimal value ("0.25") as the ratio ("1/4", a whole number without denominator)
// nearest to it with a denominator up to Farey_Order, when it lies within 0.5 / Farey_Order;
// nothing for a text without a "." (a ratio, "x", an empty row), a text that is no number or a
// value without such a ratio.
std::optional<std::string> Approximated_Part(std::string_view text, int32_t farey_order);

// The first row (from 1) that marks the remainder: its text, blanks removed and in upper case,
// is "X" ("x", " X ", "x " but not "2x"); 0 when none does.
int32_t Remainder_Row(const std::vector<std::string>& rows);

// The command line and the answers that its prompts take, in order.
struct Temperament_Command {
    std::string line;
    std::vector<std::string> answers;
};

// What OK and Apply send. First every empty row (of length 0; blanks are not empty) becomes " 0",
// except the last row when no row marks the remainder: that becomes "x". The answers are the row
// count (" 12"), the octave and the generator texts, then by Kind:
// - COMMA_PART and CENTS: the comma text and each row without its leading blanks, for
//   "lineartemp/temperament";
// - BEAT_FREQUENCY: the count of steps after the remainder row (the last row becomes "x" when no
//   row marked it, and the count is 0), the rows after it, then the rows before it, for
//   "lineartemp/givenbeats";
// - RELATIVE_BEATS: "1/1" (a closed circle) and every row as it is, for "lineartemp/relbeats".
// Rows holds the rows' texts and keeps them as changed.
Temperament_Command Compose_Apply(Tempering_Kind kind, std::vector<std::string>& rows, std::string_view octave,
                                  std::string_view generator, std::string_view comma);

// "set lt_pars " with the steps, the row count, the remainder's place and the octave text: the
// place is the last row holding an "x" or "X", counted from the last row (0 or negative), 0 when
// none does; numbers not negative after a blank ("set lt_pars  7 12 -3 2/1").
std::string Lt_Pars_Line(int32_t steps, const std::vector<std::string>& rows, std::string_view octave);

// "show beats " and the generator text, then the inverse (octave / generator) with its leading
// blank ("show beats 3/2 4/3") when it is an exact ratio; the generator alone otherwise.
std::string Show_Beats_Line(std::string_view generator, const std::optional<Pitches::Pitch>& inverse);
// "show/units temperings " and the generator text, then the inverse with its unit and 3 decimals
// (" 4/3", " 498.045 cents").
std::string Show_Temperings_Line(std::string_view generator, const Pitches::Pitch& inverse);

// The pitches before and after each of Rows generator steps from 1/1: step i goes from Before (i)
// to After (i), each reduced into Octave (not when Octave is 1/1).
struct Chain_Step {
    Pitches::Pitch before;
    Pitches::Pitch after;
};
std::vector<Chain_Step> Chain_Pitches(const Pitches::Pitch& generator, const Pitches::Pitch& octave, int32_t rows);

}  // namespace Temperament_Parts
