// The enharmonic equivalences of the EQUALTEMP report: which note names of the chain-of-fifths
// notation coincide in the division. With the apotome A (C to C#), the limma L (E to F) and the
// whole tone W = A + L in steps, each test below is an exact integer equality; when it holds,
// its note names fall together (up to the whole octaves that a test names). The header line
// comes before the first text that holds, and not at all when none does.
#include <string>

#include "foundation/checked.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

using namespace Checked;

struct Equivalence {
    // The test: apotomes * A = octaves * n + tones * W + limmas * L.
    int32_t apotomes;
    int32_t octaves;
    int32_t tones;
    int32_t limmas;
    const char* text;
};

// In the order in which the report tests them.
constexpr Equivalence Equivalences[] = {
    {1, 0, 0, 0, "C = C#  Db = D"},
    {1, 0, 1, 0, "B = C   C = Db   C# = D   C# = Eb   Cx = E"},
    {1, 0, 0, 1, "B = Cb  B# = C"},
    {1, 0, 0, 5, "Cx = Abbb  Cx# = Abb  Cbb = Ex"},
    {1, 0, 0, 6, "Dx# = Cbb  Dxx = Cb"},
    {2, 0, 1, 0, "C = Dbb  C# = Db   Cx = D"},
    {2, 0, 0, 1, "B = Cbb  B# = Cb   Bx = C"},
    {2, 0, 1, 1, "B = Dbb  B# = Db   Bx = D   Bx = Fbb"},
    {3, 0, 1, 0, "C# = Dbb  Cx = Db"},
    {3, 0, 0, 1, "B# = Cbb  Bx = Cb"},
    {3, 0, 1, 1, "B# = Dbb  Bx = Db"},
    {3, 0, 2, 0, "C# = Ebb  Cx = Eb"},
    {3, 0, 2, 1, "B# = Ebb  Bx = Eb  C# = Fbb  Cx = Fb"},
    {4, 0, 1, 0, "Cx = Dbb"},
    {4, 0, 0, 1, "Bx = Cbb"},
    {4, 0, 1, 1, "Bx = Dbb"},
    {4, 0, 2, 1, "Bx = Ebb  Cx = Fbb"},
    {4, 0, 3, 1, "B# = Fbb  Bx = Fb  Cx = Gbb"},
    {5, 0, 1, 0, "Cx = Dbbb  Cx# = Dbb"},
    {5, 0, 0, 1, "Bx = Cbbb  Bx# = Cbb"},
    {5, 0, 1, 1, "Bx = Dbbb  Bx# = Dbb"},
    {5, 0, 2, 0, "Cx = Ebbb  Cx# = Ebb"},
    {5, 0, 2, 1, "Bx = Ebbb  Bx# = Ebb  Cx = Fbbb  Cx# = Fbb"},
    {5, 0, 2, 2, "Bx = Fbbb  Bx# = Fbb"},
    {5, 0, 3, 1, "Cx = Gbbb  Cx# = Gbb"},
    {5, 0, 3, 2, "Bx = Gbbb  Bx# = Gbb"},
    {6, 1, 0, 0, "Cx# = Cbbb  Cx = Cbbbb  Cxx = Cbb"},
    {6, 0, 1, 0, "Cx = Dbbbb  Cx# = Dbbb  Cxx = Dbb"},
    {6, 0, 0, 1, "Bx = Cbbbb  Bx# = Cbbb  Bxx = Cbb"},
    {6, 0, 1, 1, "Bx = Dbbbb  Bx# = Dbbb  Bxx = Dbb"},
    {6, 0, 2, 1, "Bx = Ebbbb  Bx# = Ebbb  Cx = Fbbbb  Cx# = Fbbb"},
    {6, 0, 3, 1, "Cx = Gbbbb  Cx# = Gbbb  Cxx = Gbb"},
    {6, 0, 3, 2, "Bx = Gbbbb  Bx# = Gbbb  Bxx = Gbb"},
    {6, 0, 4, 1, "Cx = Abbbb  Cx# = Abbb  Cxx = Abb"},
    {7, 1, 0, 0, "Cx# = Cbbbb  Cxx = Cbbb"},
    {7, 0, 2, 2, "Bxx = Fbbb  Bx# = Fbbbb"},
    {7, 0, 3, 2, "Exx = Cbbb  Ex# = Cbbbb"},
    {8, 1, 0, 0, "Cxx = Cbbbb"},
    {8, 1, 1, 1, "Bxx = Dbbbb  Dxx = Fbbbb"},
    {8, 0, 3, 0, "Fxx = Bbbbb"},
    {8, 0, 4, 1, "Cxx = Abbbb"},
    {9, 1, 0, 0, "Cxx# = Cbbbb  Cxx = Cbbbbb"},
    {9, 1, -1, 0, "Dxx# = Cbbbb  Dxx = Cbbbbb"},
    {10, 1, -2, -2, "Fxx# = Bbbbbb  Bxx = Ebbbbb"},
};

}  // namespace

void Enharmonic_Equivalences(Frame& f) {
    const int32_t n = f.N;
    const int32_t A = Sub(Mul(7, f.Best_Fifth), Mul(4, n));
    const int32_t L = Sub(Mul(3, n), Mul(5, f.Best_Fifth));
    const int32_t W = Add(A, L);
    bool header_written = false;
    auto show = [&](const char* text) {
        if (!header_written) f.Output_Line("Some enharmonic equivalences:");
        header_written = true;
        f.Output_Line(std::string("  ") + text);
    };
    for (const Equivalence& e : Equivalences) {
        const int32_t right = Add(Add(Mul(e.octaves, n), Mul(e.tones, W)), Mul(e.limmas, L));
        if (Mul(e.apotomes, A) == right) show(e.text);
    }
}

}  // namespace Scale_Callbacks::Equaltemp_Report
