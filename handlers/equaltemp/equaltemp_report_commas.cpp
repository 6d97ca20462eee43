// The fifths, thirds and commas of the EQUALTEMP report: how the division maps the Pythagorean
// and the 5-limit chains of fifths and thirds, how many of its fifths and thirds are usable as
// such, the number of steps of some thirty named commas and small intervals, the ratio of the
// whole tone to the half step and the chromatic consistency level of its semitones.
//
// Two fifths are at work: the best fifth F of the frame (the nearest one, or the user's) and the
// basic fifth B, the step count nearest to 7/12 of the octave count (a tie going up). Where they
// differ, the lines of the basic fifth follow those of the best one. Every step count is a
// checked 32-bit integer: an overflow ends the report with COMPUTE_ERROR.
#include <cmath>
#include <string>

#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/rational_math_lib.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

using namespace Checked;
using Scale_Math::Cents_Image;
using Scale_Math::Float_Image;

std::string Img(int32_t n) { return Int_Utilities::Image(n); }

// Syntonic commas (81/80) and Pythagorean commas (531441/524288) to the octave.
constexpr double Syntonic_Per_Octave = 55.7976304839;
constexpr double Pythagorean_Per_Octave = 51.1508725003;
// The fifths between 703.445 and 704.995 cents, both included, are the gentle ones.
constexpr double Gentle_Low = 0.5862041666666666;
constexpr double Gentle_High = 0.5874958333333333;

// The columns of the middle and the right item of a pair line.
constexpr int Middle_Column = 27;
constexpr int Right_Column = 54;

// Label & the steps & their size & their difference from the ratio of the given size.
std::string Steps_Line(const Frame& f, const char* label, int32_t steps, double size) {
    return label + Img(steps) + "," + Cents_Image(steps * f.S, 4, true) +
           Diff_Steps_Image(steps - size / f.S, steps * f.S - size);
}

// A line of items at the columns 1, 27 and (with a third item) 54 of the shared buffer.
void Pair_Line(Frame& f, const std::string& left, const std::string& middle, const std::string& right = "") {
    f.Put_At(1, left);
    f.Put_At(Middle_Column, middle);
    if (!right.empty()) f.Put_At(Right_Column, right);
    f.Flush_Line();
}

// Label & W / H with 6 decimals & " =" & the reduced fraction; "infinite" for H = 0.
void Tone_Ratio_Line(Frame& f, const char* label, int32_t w, int32_t h) {
    f.Put(label);
    if (h == 0)
        f.Put(" infinite");
    else
        f.Put(Float_Image(static_cast<double>(w) / h, 6) + " =" +
              Rational_Math_Lib::Image(Rational_Math_Lib::Make(w, h)));
    f.Flush_Line();
}

int Chromatic_Consistency_Level(int32_t diatonic, int32_t chromatic, int32_t minor_chroma) {
    if (diatonic > chromatic && chromatic > minor_chroma) return diatonic < Mul(2, minor_chroma) ? 0 : 1;
    if (diatonic > chromatic && chromatic == minor_chroma) return 2;
    if (diatonic == chromatic && chromatic >= minor_chroma) return 3;
    return 4;
}

}  // namespace

void Fifths_Thirds_And_Commas(Frame& f) {
    const Frame::Sizes& z = f.Log2;
    const int32_t n = f.N;
    const int32_t F = f.Best_Fifth;
    const int32_t T = f.Steps(z.R5_4);
    const int32_t S7 = f.Steps(z.R7_4);
    const int32_t S11 = f.Steps(z.R11_8);
    const int32_t S13 = f.Steps(z.R13_8);
    // The other neighbour of the best major third.
    const int32_t T2 = f.Error(z.R5_4) <= 0.0 ? Add(T, 1) : Sub(T, 1);

    // r makes 7n + r a multiple of 12, r in -5 .. 6; B is the basic fifth.
    const int32_t q = Mod(Mul(5, Mod(n, 12)), 12);
    const int32_t r = q >= 7 ? q - 12 : q;
    const int32_t B = f.Basic_Fifth();

    const int32_t pc = Sub(Mul(12, F), Mul(7, n));  // Pythagorean comma
    const int32_t PT = Sub(Mul(4, F), Mul(2, n));   // Pythagorean major third
    const int32_t D4 = Sub(Mul(5, n), Mul(8, F));   // Pythagorean diminished fourth
    const int32_t c = Sub(PT, T);                   // syntonic comma
    const int32_t H = Sub(Mul(3, n), Mul(5, F));    // limma, the half step
    const int32_t A = Sub(Mul(7, F), Mul(4, n));    // apotome
    const int32_t W = Sub(Mul(2, F), n);            // whole tone
    const int32_t PTb = Sub(Mul(4, B), Mul(2, n));
    const int32_t Ab = Sub(Mul(7, B), Mul(4, n));
    const int32_t Hb = Sub(Mul(3, n), Mul(5, B));
    const int32_t Wb = Add(Ab, Hb);
    const int32_t B3 = Div(n, 3);
    const double e_B = B * f.S - z.R3_2;

    if (PT > 0) f.Output_Line(Steps_Line(f, "Pyth. maj. third  :", PT, z.R5_4));
    if (D4 > 0) f.Output_Line(Steps_Line(f, "Pyth. dim. fourth :", D4, z.R5_4));
    f.Output_Line(Steps_Line(f, "Basic fifth       :", B, z.R3_2) + ",");
    f.Output_Line("  " + Float_Image(e_B * Syntonic_Per_Octave, 5) + " syntonic commas" +
                  Scale_Math::Ratio_Image_Within(std::fabs(e_B) * Syntonic_Per_Octave, 24, 0.0015) + ", " +
                  Float_Image(e_B * Pythagorean_Per_Octave, 5) + " Pythagorean commas" +
                  Scale_Math::Ratio_Image_Within(std::fabs(e_B) * Pythagorean_Per_Octave, 24, 0.0015));

    int32_t recognisable = 0;
    if ((r < 0 && Add(n, Mul(7, r)) < 0) || (r > 0 && Sub(n, Mul(5, r)) < 0))
        f.Output_Line("Basic fifth is not recognisable");
    else
        recognisable = Add(Add(Div(Sub(n, Mul(5, r)), 60), Div(Add(n, Mul(7, r)), 84)), 1);

    int32_t g1 = Scale_Math::Rounded_Quotient(Gentle_Low, f.S);
    if (g1 * f.S < Gentle_Low) g1 = Add(g1, 1);
    int32_t g2 = Scale_Math::Rounded_Quotient(Gentle_High, f.S);
    if (g2 * f.S > Gentle_High) g2 = Sub(g2, 1);
    const int32_t gentle = Add(Sub(g2, g1), 1);

    if (B != F) f.Output_Line(Steps_Line(f, "Basic Pyth. third :", PTb, z.R5_4));
    f.Output_Line("Number of recognisable fifths :" + Img(recognisable));
    if (gentle >= 1) f.Output_Line("Number of gentle fifths       :" + Img(gentle));
    f.Output_Line("Number of recognisable thirds :" + Img(Div(Sub(n, r), 12)));

    Pair_Line(f, "Best Pyth. comma  :" + Img(pc) + ",", "Basic Pyth. comma  :" + Img(r));
    Pair_Line(f, "Best diesis       :" + Img(Sub(n, Mul(3, T))) + ",", "Basic diesis       :" + Img(Mod(n, 3)));
    if (B != F)
        Pair_Line(f, "Syntonic comma    :" + Img(c) + ",", "Basic syntonic comma :" + Img(Sub(PTb, T)));
    else
        Pair_Line(f, "Syntonic comma    :" + Img(c) + ",", "2nd-best syntonic comma :" + Img(Sub(PT, T2)));
    Pair_Line(f, "Diaschisma        :" + Img(Sub(Mul(2, c), pc)) + ",", "Schisma            :" + Img(Sub(pc, c)));
    Pair_Line(f, "Diatonic semitone :" + Img(Add(c, H)) + ",", "Chromatic semitone :" + Img(Sub(A, c)));
    Pair_Line(f, "Minor tone        :" + Img(Sub(W, c)) + ",", "Minor chroma       :" + Img(Sub(Mul(2, T), F)));
    Pair_Line(f, "Pythagorean limma :" + Img(H) + ",", "Apotome            :" + Img(A) + ",",
              "Pyth. whole tone :" + Img(W));

    Tone_Ratio_Line(f, "R = W / H         :", W, H);
    if (B != F) Tone_Ratio_Line(f, "Basic R           :", Wb, Hb);

    Pair_Line(f, "Kleisma           :" + Img(Add(Sub(n, Mul(5, F)), Mul(6, T))) + ",",
              "W\xc3\xbcrschmidt comma   :" + Img(Sub(Add(Mul(2, n), F), Mul(8, T))));
    Pair_Line(f, "Septimal kleisma  :" + Img(Sub(Sub(Add(Mul(2, F), Mul(2, T)), S7), n)) + ",",
              "Septimal comma     :" + Img(Sub(Sub(Mul(2, n), Mul(2, F)), S7)));
    Pair_Line(f, "Septimal diesis   :" + Img(Sub(Sub(Mul(2, F), T), S7)) + ",",
              "Harrison comma     :" + Img(Sub(Sub(Mul(10, F), S7), Mul(5, n))));
    const int32_t m = f.C > f.Unique ? f.C : f.Unique;
    if (m > 6) {
        const std::string undecimal = "Undecimal comma   :" + Img(Sub(Add(S11, F), n));
        if (m > 10)
            Pair_Line(f, undecimal + ",", "Tridecimal comma   :" + Img(Sub(Sub(Mul(3, F), S13), n)));
        else
            Pair_Line(f, undecimal, "");
    }
    Pair_Line(f, "Hyperoche         :" + Img(Add(A, pc)) + ",", "Eschatum           :" + Img(Sub(Neg(A), Mul(2, pc))));

    if (T != B3)
        f.Output_Line("Basic third       :" + Img(B3) + "," + Cents_Image(B3 * f.S, 4, true) + ", diff. " +
                      Cents_Image(B3 * f.S - z.R5_4, 4, true));
    f.Output_Line("Chromatic consistency level :" +
                  Img(Chromatic_Consistency_Level(Add(c, H), Sub(A, c), Sub(Mul(2, T), F))));
}

}  // namespace Scale_Callbacks::Equaltemp_Report
