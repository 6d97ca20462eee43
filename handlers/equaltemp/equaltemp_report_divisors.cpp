// The divisor lines of the EQUALTEMP report: the smaller equal divisions embedded in the
// division, the number of step counts that generate all of it, and the ways of writing it as a
// sum of two coprime step counts. They always count the division as given (rounded), never the
// octave division that the header may put in its place.
#include <string>

#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/long_float_utilities.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

std::string Img(int32_t n) { return Int_Utilities::Image(n); }

// The image of Value after the last character written; where it does not fit, the rest of the
// buffer is filled with "*".
void Put_Integer(Frame& f, int32_t value) {
    const std::string image = Img(value);
    if (image.size() <= f.Room())
        f.Put(image);
    else
        f.Put(std::string(f.Room(), '*'));
}

void Embedded_Divisions(Frame& f, bool whole) {
    const int32_t n = f.Whole_N;
    if (n <= 3 || !whole || Integer_Math::Is_Prime(n)) {
        f.Output_Line("Embedded divisions: none");
        return;
    }
    f.Put("Embedded divisions:");
    for (int32_t d = 2; d <= n / 2; ++d)
        if (n % d == 0) Put_Integer(f, d);
    f.Flush_Line();
}

void Coprime_Sums(Frame& f, bool whole) {
    const int32_t n = f.Whole_N;
    if (n <= 2 || !whole) return;
    if (Integer_Math::Is_Prime(n)) {
        f.Output_Line("Coprime sums: all");
        return;
    }
    f.Put("Coprime sums:");
    // The coprime step counts not yet shown; each pair shows a and n - a.
    int32_t rest = Scale_Math::Totient(n);
    for (int32_t a = 1; a <= n / 2 && f.Room() > 0; ++a) {
        if (Scale_Math::Gcd(a, n) != 1) continue;
        f.Put(Img(a) + "+" + Int_Utilities::Image(Checked::Sub(n, a)).substr(1));
        rest = Checked::Sub(rest, 2);
    }
    if (rest > 0 && f.Capacity() > 4) f.Put_At(static_cast<int>(f.Capacity()) - 4, " etc.");
    f.Flush_Line();
}

}  // namespace

void Divisors(Frame& f) {
    const bool whole = Long_Float_Utilities::Is_Integral(f.N_Real);
    Embedded_Divisions(f, whole);
    f.Output_Line("Number of possible generators:" + Img(Scale_Math::Totient(f.Whole_N)));
    Coprime_Sums(f, whole);
}

}  // namespace Scale_Callbacks::Equaltemp_Report
