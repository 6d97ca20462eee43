// The reports of EQUALTEMP on one equal division of an interval: the long report of /DATA,
// /SHORTDATA and /MISFIT (Do_Show) and the val report of /VAL (Show_Val_Data).
//
// Do_Show computes the quantities of the division once, in a Frame, and runs the report's
// sections on it in their fixed order; each section lives in its own file
// (equaltemp_report_*.cpp) and writes its lines through the frame's line routines, which run the
// break check after every line. A stop there (q at the pager, the stop key) writes "Cancelled"
// and ends the whole report quietly through Not_Continue. Any other range or overflow failure
// inside the report becomes MATH_EXCEPTIONS.COMPUTE_ERROR, the lines already written staying in
// the output view; an interval of 1/1 or less, or fewer than one division, is
// MATH_EXCEPTIONS.ARGUMENT_ERROR before any line. Sizes are in octaves. GUI thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

// Raised by the line routines after the user stopped the output; the report ends quietly.
ORVEL_ERROR(Not_Continue, "SCALE_CALLBACKS.DO_EQUALTEMP.NOT_CONTINUE");

// The report on N_Real divisions of the interval of frequency ratio I. Fifth is the step count
// the user takes as the best fifth (0: none; ignored unless it lies in n/2 .. n-1 and differs
// from the nearest fifth). With Misfit only the header and the error figures are written.
// Continue is true after every written line and false once the user stopped the output.
void Do_Show(double N_Real, double I, int32_t Fifth, bool Short, bool Misfit, bool& Continue);

// The val report of Divisions steps in an interval of Size octaves up to the prime Limit (the
// first prime not below it): the division, its patent val, its second-best val and the
// second-best mapping of every prime. Done as Continue above. ARGUMENT_ERROR before any line for
// an interval of 1/1 or below; COMPUTE_ERROR for a range failure (a val text beyond 2048
// characters).
void Show_Val_Data(int32_t Limit, double Divisions, double Size, bool& Done);

// Runs Step; a range failure inside it (CONSTRAINT_ERROR, NUMERICS.ARGUMENT_ERROR) becomes
// MATH_EXCEPTIONS.COMPUTE_ERROR raised at Point of "scale_callbacks".
template <class Step>
void Range_Failures_As_Compute_Error(int point, Step step) {
    try {
        step();
    } catch (const CONSTRAINT_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_callbacks", point));
    } catch (const Numerics::ARGUMENT_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_callbacks", point));
    }
}

// ---- Value texts shared by the sections ---------------------------------------------------------

// "<12 19 28|": the integer images of the val, the first one's leading blank turned into "<"
// ("<-1 2|" keeps the sign), and "|". CONSTRAINT_ERROR beyond 80 characters.
std::string Val_Image(std::span<const int32_t> val);
// Float_Image with 4 or 5 decimals, blanks in front so that values below 1000 (4 decimals) or
// below 100 (5 decimals) line up on the point.
std::string Aligned_Float_Image(double x, int decimals);
// ", diff. " & the steps with up to 9 decimals & " steps, " & the size in cents with 4 decimals.
std::string Diff_Steps_Image(double steps, double size);

// ---- The frame of the long report ---------------------------------------------------------------

// The quantities of the division that every section reads, and the line routines.
class Frame {
public:
    // ARGUMENT_ERROR for I <= 1 or N_Real < 1; COMPUTE_ERROR when N_Real does not round to 32 bits.
    Frame(double n_real, double i, int32_t fifth, bool short_report, bool misfit, bool& continue_flag);

    // The parameters.
    const double N_Real;
    const double I;
    const int32_t Fifth;
    const bool Short;
    const bool Misfit;

    // L = log2 I and the step s = L / N_Real.
    const double L;
    const double S;
    // N_Real rounded; it never changes. N starts as it and becomes the octave division nearest to
    // the step when the header is of its second form (not an octave, or not whole).
    const int32_t Whole_N;
    int32_t N;
    // The first header form: a whole number of divisions of exactly 2/1.
    const bool Octave_Division;
    // The highest harmonic represented consistently (0 with Misfit, where it is not computed).
    const int32_t C;
    // The best fifth (the nearest one, or the accepted Fifth parameter) and its error.
    int32_t Best_Fifth;
    double Fifth_Error;
    // The unique limit, for the later sections: 11 above 15000 divisions, where it is not computed.
    int32_t Unique = 11;

    // The sizes of the ratios that the sections use.
    struct Sizes {
        double R13_8, R11_8, R7_4, R3_2, R5_4, R6_5, P5, P7, P11, P13;
    };
    const Sizes Log2;

    // The nearest step count of a size (CONSTRAINT_ERROR below 0), and its signed error.
    int32_t Steps(double size) const;
    // The basic fifth: the step count nearest to 7/12 of N, a tie going up.
    int32_t Basic_Fifth() const;
    double Error(double size) const;

    // Writes one line and runs the break check; Not_Continue after a stop.
    void Output_Line(std::string_view text);

    // The shared line buffer of Max_Line_Length characters. Positions and lengths count
    // characters, a UTF-8 sequence being one ("W\xc3\xbcrschmidt" is 10), so that columns line
    // up on the screen. Put copies Text after what is there, cut at the buffer's end; Put_Label
    // fails (CONSTRAINT_ERROR) where the text does not fit; Put_At writes from Column (1 for the
    // first character) over what stands there. Room is the number of characters still free after
    // the last one written, Capacity the buffer's length. Flush_Line writes the buffer as a line
    // (Output_Line) and blanks it.
    void Put(std::string_view text);
    void Put_Label(std::string_view text);
    void Put_At(int column, std::string_view text);
    size_t Room() const { return buffer_.size() - length_; }
    size_t Capacity() const { return buffer_.size(); }
    void Flush_Line();

    // The ratio of the beat rates of the minor and the major third of the triad of Third and
    // Fifth steps, with 5 decimals; " Inf" when it cannot be computed.
    std::string Beat_Ratio_Image(int32_t third, int32_t fifth) const;

private:
    bool& continue_;
    // One character (its bytes) a cell.
    std::vector<std::string> buffer_;
    size_t length_ = 0;
};

// The sections, in the order of the report.
// The header, the close octave divisions, the nearest approximations and the error figures.
void Header_And_Errors(Frame& f);
// The beat ratio of the major triad and the best triads by least squares and by beating.
void Beating_Triads(Frame& f);
// The consistency and uniqueness limits, the consistency levels, the diameters and the range
// of consistency.
void Consistency(Frame& f);
// The embedded divisions, the number of generators and the coprime sums.
void Divisors(Frame& f);
// The chains of fifths and thirds, some thirty commas in steps, the tone-to-half-step ratio and
// the chromatic consistency level.
void Fifths_Thirds_And_Commas(Frame& f);
// The note names of the chain of fifths that coincide.
void Enharmonic_Equivalences(Frame& f);
// The simplest ratios of the limits 3 to 13 mapped to 1, 0 and -1 steps, and the largest
// superparticular ratios mapped to them.
void Small_Intervals(Frame& f);
// The patent 13-limit val, the best neighbouring vals, and the optimised octaves (and tritaves).
void Vals(Frame& f);
// The single generators that reach the primes 3 to 13 in the fewest steps, and the best
// five-interval subgroups of the 13-limit.
void Generators_And_Subgroups(Frame& f);
// How the fifths, thirds and sevenths close into cycles and how many of one make another.
void Cycles(Frame& f);
// The nearest difference and summation tones, and the numbers of Myhill subsets, triads and
// tetrads.
void Combination_Tones_And_Chord_Counts(Frame& f);
// The twelve- and nineteen-note chromatic scales of the chain of fifths and of just intervals.
void Chromatic_Distributions(Frame& f);
// Every scale of two step sizes, of sixteen forms, that the division holds.
void Two_Step_Distributions(Frame& f);

// ---- Degree rows --------------------------------------------------------------------------------

// The column width of a degree row of a division of N steps: 4 below 1000, 5 below 10000, else 6.
int Degree_Column_Width(int32_t n);
// Writes a degree row: "0" in column 2 and the K-th position's integer image from column K * W;
// with Propriety, the row's verdict (" : strictly proper", " : proper" or " : not proper")
// right after the last number. The last position is the period.
void Degree_Row(Frame& f, std::span<const int32_t> positions, bool propriety);

}  // namespace Scale_Callbacks::Equaltemp_Report
