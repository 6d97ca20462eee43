// The cycle lines of the EQUALTEMP report (/DATA only): into how many cycles the basic and best
// fifths, the basic and best thirds and the best seventh divide the circle of n steps, and how
// many of one interval, counted round the circle, make up another ("K or K - n").
//
// The basic fifth is the step count nearest to 7/12 of n, the basic third n div 3; the best ones
// are the step counts nearest to 3/2 and 5/4 (the best fifth as the report settled it), the best
// seventh that of 7/4 and the best sixth the best fourth plus the best third.
#include <numeric>
#include <string>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

using namespace Checked;

std::string Img(int32_t n) { return Int_Utilities::Image(n); }

std::string Padded(std::string label) {
    label.resize(40, ' ');
    return label + " :";
}

// "<label> : g of n/g tones" for an interval of X steps.
void Cycle_Line(Frame& f, const char* label, int32_t x) {
    const int32_t g = std::gcd(x, f.N);
    f.Output_Line(Padded(label) + Img(g) + " of" + Img(f.N / g) + " tones");
}

// How many intervals of X steps make Y steps round the circle, with the count the other way
// round. Label starts with "Number of"; when Y is out of X's cycle the line says so instead. No
// line when Extra does not hold.
void Count_Line(Frame& f, const std::string& label, int32_t x, int32_t y, bool extra = true) {
    const int32_t n = f.N;
    const int32_t g = std::gcd(x, n);
    if (Mod(y, g) != 0) {
        f.Output_Line("No integer number of" + label.substr(std::string("Number of").size()));
        return;
    }
    if (!extra) return;
    int32_t k = 0;
    int32_t s = 0;
    while (s != y) {
        // Every target lies within 0 .. n and is met within n / g rounds; a target outside
        // that range is never met and gets no line.
        if (k >= n) return;
        Control_C::Check_Break_Sometimes();
        k = Add(k, 1);
        s = Add(s, x);
        if (s > n) s = Sub(s, n);
    }
    f.Output_Line(Padded(label) + Img(k) + " or " + Img(Sub(k, n)));
}

}  // namespace

void Cycles(Frame& f) {
    const Frame::Sizes& z = f.Log2;
    const int32_t n = f.N;
    const int32_t Fb = f.Basic_Fifth();
    const int32_t F = f.Best_Fifth;
    const int32_t Tb = n / 3;
    const int32_t T = f.Steps(z.R5_4);
    const int32_t S7 = f.Steps(z.R7_4);
    const int32_t B6 = Add(Sub(n, F), T);
    // The best fifth and the best third, where they differ from the basic ones.
    const bool best_fifth = F > 0 && F != Fb;
    const bool best_third = T != Tb;

    if (Fb != 0) Cycle_Line(f, "Number of cycles of basic fifths", Fb);
    if (best_fifth) Cycle_Line(f, "Number of cycles of best fifths", F);
    if (Fb != 0) Count_Line(f, "Number of basic fifths in basic third", Fb, Tb, Fb > 0 && Tb > 0);
    if (best_third && Fb != 0) Count_Line(f, "Number of basic fifths in best third", Fb, T, T > 0);
    if (best_fifth) Count_Line(f, "Number of best fifths in basic third", F, Tb, Tb != 0);
    if (best_fifth && best_third) Count_Line(f, "Number of best fifths in best third", F, T, T > 0);
    if (Fb != 0) Count_Line(f, "Number of basic fifths in best seventh", Fb, S7);
    if (best_fifth) Count_Line(f, "Number of best fifths in best seventh", F, S7);
    if (Fb != 0) Count_Line(f, "Number of basic fifths in best sixth", Fb, B6);
    if (best_fifth) Count_Line(f, "Number of best fifths in best sixth", F, B6);
    if (Tb != 0) Count_Line(f, "Number of basic thirds in best seventh", Tb, S7);
    if (Tb != 0 && best_third) Count_Line(f, "Number of best thirds in best seventh", T, S7);
    if (Tb != 0) Cycle_Line(f, "Number of cycles of basic thirds", Tb);
    if (Tb != 0 && best_third) Cycle_Line(f, "Number of cycles of best thirds", T);
    if (Tb != 0) Count_Line(f, "Number of basic thirds in basic fifth", Tb, Fb, Fb != 0);
    if (Tb != 0 && best_fifth) Count_Line(f, "Number of basic thirds in best fifth", Tb, F);
    if (Tb != 0 && Fb > 0 && best_third) Count_Line(f, "Number of best thirds in basic fifth", T, Fb);
    if (Tb != 0 && best_third && best_fifth) Count_Line(f, "Number of best thirds in best fifth", T, F);
    if (S7 != 0) Cycle_Line(f, "Number of cycles of best sevenths", S7);
    if (S7 != 0 && Fb != 0) Count_Line(f, "Number of best sevenths in basic fifth", S7, Fb);
    if (S7 != 0 && best_fifth) Count_Line(f, "Number of best sevenths in best fifth", S7, F);
    if (S7 != 0 && Tb != 0) Count_Line(f, "Number of best sevenths in basic third", S7, Tb);
    if (S7 != 0 && best_third) Count_Line(f, "Number of best sevenths in best third", S7, T);
}

}  // namespace Scale_Callbacks::Equaltemp_Report
