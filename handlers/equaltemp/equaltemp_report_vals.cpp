// The val lines of the EQUALTEMP report: the patent 13-limit val of the division (each prime
// mapped to its nearest step count), the best of its neighbouring vals under the TOP, TOP-RMS and
// MSR criteria where that differs from it, the patent val's TOP and TOP-RMS errors, and the
// optimised octave of the patent val for each prime limit from 3 to 13 under the three criteria
// (and for a division of 3/1 the optimised tritave under the first two).
//
// TOP is the minimax fit with Tenney weights (1 / log2 p), TOP-RMS the least-squares fit with the
// same weights, MSR the unweighted minimax fit of the superparticular intervals 2/1, 3/2, 5/4,
// 7/6, 11/10 and 13/12. Every fit input starts with a dummy entry of one step that takes no part
// in the weighted fits.
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fitting.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

using namespace Checked;
using Scale_Math::Cents_Image;

// The primes 2 to 13; a val holds a step count for each.
constexpr int Primes = 6;
using Val = std::array<int32_t, Primes>;
constexpr int32_t Prime[Primes] = {2, 3, 5, 7, 11, 13};

// The period argument that leaves every target as it is.
constexpr double No_Period = 1.0e20;
// Octave and tritave lines are written for fit errors below a 48th of an octave.
constexpr double Line_Bound = 1.0 / 48.0;
// Each best val starts at this error.
constexpr double No_Error = 1.0e10;

// The length of the labels of the val lines before their ": ".
constexpr size_t Val_Label = 41;

std::string Padded(std::string label, size_t length) {
    if (label.size() < length) label.append(length - label.size(), ' ');
    return label;
}

std::string Cents6(double x) { return Cents_Image(x, 6, true); }

// The three fits of one step count list, in octaves.
struct Fit {
    double Step;
    double Error;
};

Fit Top(std::span<const double> targets, std::span<const int32_t> steps, std::span<const double> weights) {
    const Scale_Math::Minimax_Step_Result r = Scale_Math::Minimax_Step_Fit(No_Period, targets, steps, weights);
    return {r.Step, -r.Objective};
}

Fit Top_Rms(std::span<const double> targets, std::span<const int32_t> steps, std::span<const double> weights) {
    const Scale_Math::Least_Squares_Result r = Scale_Math::Least_Squares_Fit(No_Period, targets, steps, weights);
    return {r.Step, r.Weighted_RMS_Error};
}

Fit Msr(std::span<const double> targets, std::span<const int32_t> steps) {
    const Scale_Math::Fit_Search_Result r = Scale_Math::Fit_Search(targets, steps);
    return {r.Step, r.Largest_Error};
}

// The fit inputs of a val: the primes as octave targets with Tenney weights, and the
// superparticular intervals of the MSR criterion.
struct Fit_Input {
    std::array<double, 7> Targets;
    std::array<int32_t, 7> Steps;
    std::array<double, 7> Weights;
    std::array<double, 7> Msr_Targets;
    std::array<int32_t, 7> Msr_Steps;
};

struct Best {
    Val V{};
    double Octave = 0.0;
    double Error = No_Error;
    void Consider(const Val& v, const Fit& fit, int32_t n) {
        if (std::fabs(fit.Error) < Error) *this = {v, fit.Step * n, std::fabs(fit.Error)};
    }
};

class Val_Block {
public:
    explicit Val_Block(Frame& f) : f_(f) {
        for (int k = 0; k < Primes; ++k) log2_[k] = Scale_Math::Log2(Prime[k]);
        msr_targets_ = {f.S,
                        1.0,
                        f.Log2.R3_2,
                        f.Log2.R5_4,
                        Scale_Math::Log2(7.0 / 6.0),
                        Scale_Math::Log2(11.0 / 10.0),
                        Scale_Math::Log2(13.0 / 12.0)};
    }

    void Run();

private:
    Fit_Input Input(const Val& v) const {
        Fit_Input in;
        in.Targets[0] = f_.S;
        in.Steps[0] = 1;
        in.Weights[0] = 0.0;
        for (int k = 0; k < Primes; ++k) {
            in.Targets[k + 1] = log2_[k];
            in.Steps[k + 1] = v[k];
            in.Weights[k + 1] = 1.0 / log2_[k];
        }
        in.Msr_Targets = msr_targets_;
        in.Msr_Steps = {1,
                        v[0],
                        Sub(v[1], v[0]),
                        Sub(v[2], Mul(2, v[0])),
                        Sub(Sub(v[3], v[0]), v[1]),
                        Sub(Sub(v[4], v[0]), v[2]),
                        Sub(Sub(v[5], Mul(2, v[0])), v[1])};
        return in;
    }

    // "<Label> TOP octave" and the like: the fit of the first Count entries when its error is
    // below the bound.
    void Fit_Line(const std::string& label, const Fit& fit, double count) {
        if (!(std::fabs(fit.Error) < Line_Bound)) return;
        f_.Output_Line(Padded(label, Val_Label) + ":" + Cents6(fit.Step * count) + ", error:" +
                       Cents6(std::fabs(fit.Error)));
    }

    void Octave_Lines(const Fit_Input& in);
    void Tritave_Lines(const Val& v);

    Frame& f_;
    double log2_[Primes];
    std::array<double, 7> msr_targets_;
};

// The prime limit that k entries of a fit input serve (the dummy entry counted).
int32_t Limit_Of(size_t k) { return Prime[k - 2]; }

void Val_Block::Octave_Lines(const Fit_Input& in) {
    const std::span<const double> t(in.Targets), w(in.Weights), mt(in.Msr_Targets);
    const std::span<const int32_t> d(in.Steps), md(in.Msr_Steps);
    for (size_t k = 3; k <= 7; ++k)
        Fit_Line(std::to_string(Limit_Of(k)) + "-limit TOP octave", Top(t.first(k), d.first(k), w.first(k)), f_.N);
    for (size_t k = 3; k <= 7; ++k)
        Fit_Line(std::to_string(Limit_Of(k)) + "-limit TOP-RMS octave", Top_Rms(t.first(k), d.first(k), w.first(k)),
                 f_.N);
    for (size_t k = 3; k <= 7; ++k)
        Fit_Line(std::to_string(Limit_Of(k)) + "-limit MSR octave", Msr(mt.first(k), md.first(k)), f_.N);
}

void Val_Block::Tritave_Lines(const Val& v) {
    // The primes 3 to 13 with Tenney weights, after a dummy entry of one step.
    std::array<double, 6> t{}, w{};
    std::array<int32_t, 6> d{};
    d[0] = 1;
    for (int k = 1; k < Primes; ++k) {
        t[k] = log2_[k];
        d[k] = v[k];
        w[k] = 1.0 / log2_[k];
    }
    const std::span<const double> ts(t), ws(w);
    const std::span<const int32_t> ds(d);
    // k entries serve the limit of the k-th prime from 3 on: 3 entries the 5-limit.
    for (size_t k = 3; k <= 6; ++k)
        Fit_Line(std::to_string(Prime[k - 1]) + "-limit TOP tritave", Top(ts.first(k), ds.first(k), ws.first(k)),
                 f_.N_Real);
    for (size_t k = 3; k <= 6; ++k)
        Fit_Line(std::to_string(Prime[k - 1]) + "-limit TOP-RMS tritave",
                 Top_Rms(ts.first(k), ds.first(k), ws.first(k)), f_.N_Real);
}

void Val_Block::Run() {
    // The patent val and its errors: each prime's relative error under its nearest multiple.
    Val patent{};
    double top_error = 0.0, squares = 0.0;
    for (int k = 0; k < Primes; ++k) {
        patent[k] = Scale_Math::Rounded_Quotient(log2_[k], f_.S);
        const double e = 1.0 - Scale_Math::Nearest_Multiple(log2_[k], f_.S) / log2_[k];
        top_error = std::max(top_error, std::fabs(e));
        squares += e * e;
    }

    // The MSR criterion covers the primes that the division represents consistently.
    const size_t msr_count = f_.C > 12 ? 7 : f_.C >= 11 ? 6 : 5;
    Best top, top_rms, msr;
    // The neighbours of the patent val: each odd prime one step either way, the last prime
    // changing fastest.
    Val v = patent;
    for (int k = 1; k < Primes; ++k) v[k] = Sub(patent[k], 1);
    for (;;) {
        Control_C::Check_Break_Sometimes();
        const Fit_Input in = Input(v);
        const std::span<const double> t(in.Targets), w(in.Weights);
        const std::span<const int32_t> d(in.Steps);
        top_rms.Consider(v, Top_Rms(t, d, w), f_.N);
        top.Consider(v, Top(t, d, w), f_.N);
        msr.Consider(v, Msr(std::span<const double>(in.Msr_Targets).first(msr_count),
                            std::span<const int32_t>(in.Msr_Steps).first(msr_count)),
                     f_.N);
        int k = Primes - 1;
        while (k >= 1 && v[k] == Add(patent[k], 1)) {
            v[k] = Sub(patent[k], 1);
            --k;
        }
        if (k < 1) break;
        v[k] = Add(v[k], 1);
    }

    auto best_line = [&](const std::string& label, const Best& b) {
        f_.Output_Line(label + ": " + Val_Image(b.V) + Cents6(b.Octave) + ", error:" + Cents6(b.Error));
    };
    if (top.V != patent) best_line(Padded("Best 13-limit TOP val", Val_Label), top);
    if (top_rms.V != patent) best_line(Padded("Best 13-limit TOP-RMS val", Val_Label), top_rms);
    if (!std::equal(msr.V.begin(), msr.V.begin() + (msr_count - 1), patent.begin()))
        best_line("Best" + Int_Utilities::Image(Limit_Of(msr_count)) + "-limit MSR val" + std::string(21, ' '), msr);
    f_.Output_Line(Padded("Patent 13-limit val", Val_Label) + ": " + Val_Image(patent));
    // The sum of the six squares over the five odd primes: the error of 2 is 0 for a division
    // of the octave into whole steps. (The frame's 13-limit TOP-RMS figure divides the same sum
    // by 6; the two differ by the factor sqrt (6/5).)
    f_.Output_Line(std::string(43, ' ') + "TOP error:" + Cents6(top_error) +
                   ", TOP-RMS error:" + Cents6(std::sqrt(squares / (Primes - 1))));

    Octave_Lines(Input(patent));
    if (Long_Float_Utilities::Equal(f_.I, 3.0)) Tritave_Lines(patent);
}

}  // namespace

void Vals(Frame& f) { Val_Block(f).Run(); }

}  // namespace Scale_Callbacks::Equaltemp_Report
