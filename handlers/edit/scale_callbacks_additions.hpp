// The commands that add pitches to a scale: the APPEND family (a pitch, an interval above the
// last degree, a frequency, an expression, note names, a line of them, another scale, a tone
// beating at a given rate), the INSERT family (a pitch at a position or in pitch order, pitches
// into chosen steps, mediants, an equal-beating tone) with REPLACE/GIVENBEATS, /BEATSGIVEN and
// /RATE_EQUAL, which retune one degree by the same computations, and INPUT, which types a scale
// in degree by degree or on one line.
//
// The dispatcher saves the current scale for undo before every one of them. Appended pitches
// become the new last degree (the interval of equivalence): nothing is sorted. A failure before
// the first change leaves the scale as it was; the commands that add several pitches keep those
// added before a full scale stops them ("Overflow in scale size"). INPUT builds its scale in a
// work scale and copies it into its slot only when the input is complete, so a cancelled input
// touches nothing. The readers' failures reach the dispatcher ("Illegal parameter", "Scale does
// not exist", "Illegal position", "Invalid argument for operation"); the notation forms report
// an unknown name themselves as "Note name was not found".
#pragma once

#include <string_view>

#include "interpreter/command_codes.hpp"

namespace Scale_Callbacks {

// ---- APPEND -------------------------------------------------------------------------------------

// APPEND: Pitch (with Factor a decimal number is an exact ratio) becomes the last degree of slot
// Slot (empty: the current scale); with Interval it is taken above that scale's period.
void Do_Append(std::string_view Pitch, std::string_view Slot, bool Factor, bool Interval);
// APPEND/EXPRESSION: the value of a calculator expression; an overflow is "Expression overflow".
void Do_Append_Expression(std::string_view Expression);
// APPEND/FREQUENCY: Frequency (Hz) over the base frequency, as a real pitch; a frequency below 0
// or not finite is "Illegal parameter".
void Do_Append_Frequency(std::string_view Frequency, std::string_view Slot);
// APPEND/SCALE: degrees 1 .. n of the scale Other names (a memory or a scale file) stacked above
// the period of slot Slot; a scale may be appended to itself.
void Do_Append_Scale(std::string_view Other, std::string_view Slot);
// APPEND/LINE: the pitches of a list in order; with Interval each stacked on the degree appended
// before it; with Factor or Frequency the list is read after a base of 1 (decimals exact), with
// Frequency each value in Hz over the base frequency.
void Do_Append_Line(std::string_view List, bool Factor, bool Frequency, bool Interval);
// APPEND/NOTATION: a note name of system Code (empty: the current one) to slot Slot.
void Do_Append_Notation(std::string_view Name, std::string_view Code, std::string_view Slot);
// APPEND/LINE/NOTATION: note names of the current system taken relative to the name of 1/1; an
// unknown name stops the command before anything is appended.
void Do_Append_Line_Notation(std::string_view Names);
// APPEND/GIVENBEATS (Replace 0), REPLACE/GIVENBEATS (Replace 1) and REPLACE/BEATSGIVEN (Replace 1,
// Beats_Given): the tone an interval above degree Degree, or the degree itself retuned as the
// upper (lower) tone of the interval from (to) the nearest scale pitch, so that the interval
// beats at Rate per second (0: pure; another rate needs an exact interval). The REPLACE forms
// need a degree 0 .. Count of a scale that is not empty.
void Do_Append_Givenbeats(std::string_view Degree, std::string_view Interval, std::string_view Rate, bool Replace,
                          bool Beats_Given);

// ---- INSERT -------------------------------------------------------------------------------------

// INSERT: Pitch at position Degree; /INTERVAL degree Degree times Pitch at position Degree + 1;
// /INV_INTERVAL (Interval and Inverse) degree Degree over Pitch at position Degree.
void Do_Insert(std::string_view Degree, std::string_view Pitch, bool Interval, bool Inverse);
// INSERT/FREQUENCY: Frequency (Hz) over the base frequency at position Degree.
void Do_Insert_Frequency(std::string_view Degree, std::string_view Frequency);
// INSERT/NEAREST: Pitch before the first degree not below Key (empty: Pitch itself).
void Do_Insert_Nearest(std::string_view Pitch, std::string_view Key);
// INSERT/LARGEST: Pitch above the lower end of every largest step; "Scale is empty" for none.
void Do_Insert_Largest(std::string_view Pitch);
// INSERT/SPLIT and /INV_SPLIT: every step larger than Pitch (taken upward: 8/9 is 9/8) split at
// Pitch above its lower end (Inverse: below its upper end).
void Do_Insert_Split(std::string_view Pitch, bool Inverse);
// INSERT/RANKING and /INV_RANKING: the steps of the Rank largest sizes split by the next smaller
// size; a rank below 1 is "Invalid argument for operation".
void Do_Insert_Ranking(std::string_view Rank, bool Inverse);
// INSERT/MEDIANT and /GOLDEN: the mediant (golden mediant) into every exact step of at least
// Least (taken upward); steps of real pitches are passed over.
void Do_Insert_Golden(std::string_view Least, bool Golden);
// INSERT/RATE_EQUAL (Replace 0) and REPLACE/RATE_EQUAL (Replace 1): the tone between degree
// Degree and the scale pitch nearest an interval A below it that makes the beat rates of its
// intervals (near B above the lower tone, near A/B below the degree) equal; inserted in pitch
// order, or taken by the degree nearest to it ("Scale is empty" when there is none). A and B
// must be exact ratios; a solution that is no pitch is "Invalid argument for operation".
void Do_Insert_Rate_Equal(std::string_view Degree, std::string_view A, std::string_view B, bool Replace);

// ---- INPUT --------------------------------------------------------------------------------------

// INPUT, /INTERVAL, /FACTOR, /INTERVAL/FACTOR (a count, then one answer per degree), /LINE and
// /INTERVAL/LINE (one line) into scale memory Slot (empty: the current scale). A refused pitch
// writes "Illegal pitch value" and is asked again; a refused answer beginning with "q" (or an
// empty line) ends with "Cancelled" and changes nothing. A line form whose Slot is no scale
// number says so and takes the line into the current scale.
void Do_Input(std::string_view Slot, Command_Codes::Command_Code Code);
// INPUT/NOTATION: one line of note names of system Code (empty: the current one), the first the
// base, into scale memory Slot.
void Do_Input_Notation(std::string_view Code, std::string_view Slot);

// Registers the handlers above with the dispatch table.
void Register_Addition_Handlers();

}  // namespace Scale_Callbacks
