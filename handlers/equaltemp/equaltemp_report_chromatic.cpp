// The chromatic distribution lines of the EQUALTEMP report (/DATA only): the twelve-note scale of
// the chain of fifths (the best fifth, and the basic one where it differs), from 14 steps on also
// its nineteen-note scale, and the twelve-note scales of just intervals built from the best fifth
// and third, each as a row of degrees under which the note names stand. Nothing is written when
// the best fifth gives a negative apotome or limma.
#include <array>
#include <cstdint>

#include "foundation/checked.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

using namespace Checked;

constexpr const char* Twelve_Names = " C  C#   D  Eb   E   F  F#   G  G#   A  Bb   B   C";
constexpr const char* Twenty_Names =
    " C  C#  Db  D   D#  Eb  E   E#  F   F#  Gb   G  G#  Ab   A  A#  Bb   B  B#   C";

// The chain of fifths of a fifth of F steps in n: its apotome A, limma L and whole tone W.
struct Chain {
    int32_t F, A, L, W;
};

Chain Chain_Of(int32_t n, int32_t fifth) {
    const int32_t a = Sub(Mul(7, fifth), Mul(4, n));
    const int32_t l = Sub(Mul(3, n), Mul(5, fifth));
    return {fifth, a, l, Add(a, l)};
}

// C#, D, Eb, E, F, F#, G, G#, A, Bb, B, C.
void Twelve_Note_Row(Frame& f, const Chain& c) {
    const int32_t n = f.N;
    const int32_t W2 = Mul(2, c.W);
    const std::array<int32_t, 12> row = {
        c.A, c.W, Add(c.W, c.L), W2, Add(W2, c.L), Sub(c.F, c.L), c.F, Add(c.F, c.A), Add(Add(c.F, c.A), c.L),
        Add(Add(c.F, c.A), Mul(2, c.L)), Sub(n, c.L), n};
    Degree_Row(f, row, true);
    f.Output_Line(Twelve_Names);
}

// C#, Db, D, D#, Eb, E, E#, F, F#, Gb, G, G#, Ab, A, A#, Bb, B, B#, C; in the chain's order, so
// that C# stands above Db where the apotome is the larger semitone.
void Nineteen_Note_Row(Frame& f, const Chain& c) {
    const int32_t n = f.N;
    const int32_t W2 = Mul(2, c.W);
    const int32_t FW = Add(c.F, c.W);
    const std::array<int32_t, 19> row = {
        c.A,           c.L,           c.W,           Add(c.W, c.A), Add(c.W, c.L), W2,        Add(W2, c.A),
        Add(W2, c.L),  Sub(c.F, c.L), Sub(c.F, c.A), c.F,           Add(c.F, c.A), Add(c.F, c.L), FW,
        Add(FW, c.A),  Add(FW, c.L),  Sub(n, c.L),   Add(Sub(n, c.L), c.A),       n};
    Degree_Row(f, row, false);
    f.Output_Line(Twenty_Names);
}

// 16/15, 10/9, 6/5, 5/4, 4/3, 45/32, 3/2, 8/5, 5/3, 9/5, 15/8, 2/1 of the fifth F and third T; the
// second form takes 9/8 and 27/16, the third 9/8, 5/3 and 16/9.
void Classical_Row(Frame& f, int32_t F, int32_t T, int form) {
    const int32_t n = f.N;
    std::array<int32_t, 12> row = {
        Sub(Sub(n, F), T), Sub(Add(n, T), Mul(2, F)), Sub(F, T), T, Sub(n, F), Sub(Add(Mul(2, F), T), n), F,
        Sub(n, T), Sub(Add(n, T), F), Sub(Mul(2, F), T), Add(F, T), n};
    if (form >= 2) {
        row[1] = Sub(Mul(2, F), n);
        row[8] = Sub(Mul(3, F), n);
    }
    if (form == 3) {
        row[8] = Add(Sub(n, F), T);
        row[9] = Sub(Mul(2, n), Mul(2, F));
    }
    Degree_Row(f, row, true);
}

}  // namespace

void Chromatic_Distributions(Frame& f) {
    const int32_t n = f.N;
    const int32_t F = f.Best_Fifth;
    const int32_t Fb = f.Basic_Fifth();
    const int32_t T = f.Steps(f.Log2.R5_4);
    const Chain best = Chain_Of(n, F);
    if (best.A < 0 || best.L < 0) return;

    f.Output_Line(F == Fb ? "Possible Pythagorean chromatic distribution 7X 5Y:"
                          : "Possible Pythagorean chromatic distribution 7X 5Y (best fifth):");
    Twelve_Note_Row(f, best);
    if (n > 13) Nineteen_Note_Row(f, best);
    if (Fb != F) {
        const Chain basic = Chain_Of(n, Fb);
        f.Output_Line("Possible Pythagorean chromatic distribution 7X 5Y (basic fifth):");
        Twelve_Note_Row(f, basic);
        Nineteen_Note_Row(f, basic);
    }

    const int32_t comma = Sub(Sub(Mul(4, F), Mul(2, n)), T);
    if (comma == 0) {
        f.Output_Line("Possible classical chromatic distribution :");
        Classical_Row(f, F, T, 1);
    } else {
        f.Output_Line("Possible classical chromatic distributions :");
        for (int form = 1; form <= 3; ++form) Classical_Row(f, F, T, form);
    }
    f.Output_Line(Twelve_Names);
}

}  // namespace Scale_Callbacks::Equaltemp_Report
