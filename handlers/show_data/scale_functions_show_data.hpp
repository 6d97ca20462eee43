// SHOW DATA: the long analysis of one scale in two sections, "-- Interval properties --" and
// "-- Rational properties --". The report runs its steps in a fixed order; a block is a step
// with its own handler: a stop request while it computes (Control_C::Control_C) ends only that
// block, with the line "* " + name + " interrupted *", and the report goes on. When the output
// procedure answers False (the user cancelled at the pager or pressed stop while lines were
// written) the report ends at once and silently. Failures that no block names leave the report.
//
// The values that every step shares (Show_Data_Report) are computed once at the start; the
// propriety block leaves its findings there for the blocks after it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "handlers/common/scale_functions.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Functions {

// Raised by Show_Data_Report::Put when the output procedure answers False; caught only by
// Show_Data itself, it passes through every block handler.
struct Show_Data_Not_Continue {};

struct Show_Data_Report {
    Show_Data_Report(const Output_Procedure& output, const Scale_Bounded::Scale& s, int width, double frequency);

    const Output_Procedure& Output;
    const Scale_Bounded::Scale& S;
    int W;     // the line width
    double F;  // the base frequency in Hz

    int32_t N = 0;
    Scale_Bounded::Pitch_Array A;  // degrees 1 .. N in scale order
    double Oct = 0.0;              // the interval of equivalence in octaves
    double Fifth = 0.0;            // 3/2 in octaves
    double Third = 0.0;            // 5/4 in octaves
    bool Asc = true;               // monotonic ascending
    Scale_Bounded::Scale U;        // S sorted without duplicates
    int32_t M = 0;                 // the notes of U
    bool Unique = true;            // M = N (also for an empty scale)

    // Left by the step statistics and the propriety block.
    Pitches::Pitch P = Pitches::Unison;  // the smallest interval (of U when not ascending)
    bool Equal = false;                  // all steps equal
    bool ET_Minus_One = false;           // an equal division with two steps merged
    std::vector<int32_t> Variety;        // Variety[k] for k = 1 .. N - 1 (index 0 unused)
    int32_t Variety_Sum = 0;
    int32_t Variety_Min = 0;
    int32_t Variety_Max = 0;
    double Variety_Median = 0.0;  // set when not Equal
    bool Myhill = false;          // every class has exactly two sizes
    int32_t Gen_Count = 0;        // the generators found for a Myhill scale (0, 1 or 2)
    double Gen2 = 0.0;            // the second generator in octaves, when Gen_Count is 2
    // The propriety block counted every interval class: Equal, ET_Minus_One, the varieties and
    // the generators above hold. After a stop inside that count they are half made.
    bool Classes_Counted = false;

    // Left by the prime-limit block: every pitch is an exact ratio. The rational section ends
    // after that block when it is false.
    bool Rat = true;

    // One line through the output procedure; Show_Data_Not_Continue when it answers False.
    void Put(std::string_view line) const;
};

// A labelled line's label: Text padded with blanks to 36 characters, then ":".
std::string Show_Data_Label(std::string_view text);

// Puts the integers of List one after the other, each with its leading blank, in lines of
// about W characters (a line is put once it reaches W - 4); an empty list puts nothing.
void Show_Data_Put_List(const Show_Data_Report& r, const std::vector<int32_t>& list);

// The report. W the line width, F the base frequency.
void Show_Data(const Output_Procedure& output, const Scale_Bounded::Scale& s, int w, double f);

// The steps of the report in their order (each in the file of its own analysis).
void Show_Data_Step_Statistics(Show_Data_Report& r);
void Show_Data_Monotonicity(Show_Data_Report& r);
void Show_Data_Propriety(Show_Data_Report& r);  // block "Propriety and other structural properties"
void Show_Data_Interval_Functions(Show_Data_Report& r);  // block "Interval functions"
void Show_Data_Octave_Species(Show_Data_Report& r);
void Show_Data_Tetrachordalness(Show_Data_Report& r);  // block "Tetrachordalness"
void Show_Data_Temperament_Tests(Show_Data_Report& r);  // block "Temperament tests"
void Show_Data_Genus_Test(Show_Data_Report& r);              // block "Genus test"
void Show_Data_Intervallic_Properties(Show_Data_Report& r);  // block "Intervallic properties"
void Show_Data_Prime_Limit(Show_Data_Report& r);             // block "Prime limit"
void Show_Data_Harmonicity(Show_Data_Report& r);             // odd limits and harmonicity values
void Show_Data_Fundamental(Show_Data_Report& r);             // fundamental and guide tone
void Show_Data_EC(Show_Data_Report& r);                      // block "EC"
void Show_Data_Complexity(Show_Data_Report& r);              // gradus .. lattice diameters
void Show_Data_Lattice_Compactness(Show_Data_Report& r);     // block "Lattice compactness"
void Show_Data_Prime_Exponents(Show_Data_Report& r);         // block "Prime exponents"
void Show_Data_JI_Epimorphisms(Show_Data_Report& r);         // block "JI-epimorphisms"

}  // namespace Scale_Functions
