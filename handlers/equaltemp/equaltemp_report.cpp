// The frame of the EQUALTEMP report: the shared quantities, the line routines, the value texts,
// the order of the sections and the ways the report ends.
#include "handlers/equaltemp/equaltemp_report.hpp"

#include <cmath>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "model/tuning_math.hpp"

namespace Scale_Callbacks::Equaltemp_Report {

namespace {

// The capacity of a val text.
constexpr size_t Val_Capacity = 80;

// Being noreturn, it can end a check without a return value after it; point travels in the
// exception as the mark of the failing check.
[[noreturn]] void Argument_Error(int point) {
    throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", point));
}

double Checked_Octaves(double n_real, double i) {
    // N_Real must round to 32 bits before the interval is judged.
    Scale_Math::Rounded_Quotient(n_real, 1.0);
    // The negated comparisons also turn away a NaN interval, for which i > 1.0 is false. An
    // interval of exactly 1 must fail too: its logarithm is 0, and the step size would be 0 with
    // it.
    if (!(i > 1.0) || !(n_real >= 1.0)) Argument_Error(5231);
    return Scale_Math::Log2(i);
}

Frame::Sizes Report_Sizes() {
    using Scale_Math::Log2;
    // The values fill Sizes by position and all are doubles, so a swapped pair would compile; keep
    // the order of the struct's members.
    return {Log2(13.0 / 8.0), Log2(11.0 / 8.0), Log2(7.0 / 4.0), Log2(1.5), Log2(1.25), Log2(1.2),
            Log2(5.0),        Log2(7.0),        Log2(11.0),      Log2(13.0)};
}

}  // namespace

std::string Val_Image(std::span<const int32_t> val) {
    std::string text;
    for (int32_t v : val) text += Int_Utilities::Image(v);
    // The first value's leading blank becomes the "<"; a minus sign is kept.
    if (text.empty() || text[0] != ' ') text.insert(0, " ");
    // {12, 19, 28} arrives as " 12 19 28" and leaves as "<12 19 28|"; an empty val gives "<|".
    text[0] = '<';
    text += '|';
    // The limit counts both brackets, so exactly 80 characters still pass.
    if (text.size() > Val_Capacity) throw CONSTRAINT_ERROR();
    return text;
}

// The padding goes by the value before formatting: with 4 decimals 7.5 gets two blanks, 75 one and
// 750 none.
std::string Aligned_Float_Image(double x, int decimals) {
    std::string pad;
    if (x < 10.0)
        pad = decimals == 5 ? " " : decimals == 4 ? "  " : "";
    else if (x < 100.0 && decimals == 4)
        pad = " ";
    return pad + Scale_Math::Float_Image(x, decimals);
}

std::string Diff_Steps_Image(double steps, double size) {
    return ", diff. " + Scale_Math::Trimmed_Float_Image(steps, 9) + " steps, " + Scale_Math::Cents_Image(size, 4, true);
}

// Members are initialised in the order the class declares them, and S, C and the rest build on L.
// Checked_Octaves therefore rejects bad arguments before anything is divided by n_real.
Frame::Frame(double n_real, double i, int32_t fifth, bool short_report, bool misfit, bool& continue_flag)
    : N_Real(n_real),
      I(i),
      Fifth(fifth),
      Short(short_report),
      Misfit(misfit),
      L(Checked_Octaves(n_real, i)),
      S(L / n_real),
      Whole_N(Scale_Math::Rounded_Quotient(n_real, 1.0)),
      N(Whole_N),
      Octave_Division(Long_Float_Utilities::Is_Integral(n_real) && Long_Float_Utilities::Equal(i, 2.0)),
      C(misfit ? 0 : Tuning_Math::Consistency_Limit(1, S)),
      Best_Fifth(0),
      Fifth_Error(0.0),
      Log2(Report_Sizes()),
      continue_(continue_flag),
      buffer_(static_cast<size_t>(Scale_Functions::Line_Length()), " ") {
    // Set in the body because Steps and Error read Log2, which is declared after these two members
    // and is not yet filled when their initialisers run.
    Best_Fifth = Steps(Log2.R3_2);
    Fifth_Error = Error(Log2.R3_2);
}

int32_t Frame::Steps(double size) const {
    const int32_t steps = Scale_Math::Rounded_Quotient(size, S);
    // A size that rounds to 0 steps is accepted; only a negative count fails.
    if (steps < 0) throw CONSTRAINT_ERROR();
    return steps;
}

int32_t Frame::Basic_Fifth() const {
    // r makes 7n + r a multiple of 12, r in -5 .. 6.
    const int32_t q = Checked::Mod(Checked::Mul(5, Checked::Mod(N, 12)), 12);
    // Whole-number arithmetic keeps ties exact. For N = 31, q is 11 and r is -1, giving 216 / 12 =
    // 18; for N = 6, r is 6 and the tie at 3.5 goes up to 4.
    const int32_t r = q >= 7 ? q - 12 : q;
    return Checked::Div(Checked::Add(Checked::Mul(7, N), r), 12);
}

// Positive when the tempered size is wider than the pure one. Twelve divisions of 2/1 give 7/12 -
// log2(1.5), about -0.0016 octaves.
double Frame::Error(double size) const { return Steps(size) * S - size; }

void Frame::Output_Line(std::string_view text) {
    if (!Put_Output_Line(text)) {
        // This writes through to the caller's flag and must precede the throw, since Do_Show
        // swallows Not_Continue without setting anything.
        continue_ = false;
        throw Not_Continue();
    }
    continue_ = true;
}

namespace {

// The characters of a text, each with its bytes: a UTF-8 continuation byte stays with the
// character it continues, any other byte starts a character of its own.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> chars;
    size_t start = 0;
    // The index runs one past the last byte so that the final character is pushed as well; an
    // empty text skips the loop. The views point into text and must not outlive it.
    for (size_t i = 1; i <= text.size(); ++i) {
        if (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 &&
            static_cast<unsigned char>(text[start]) >= 0xC0)
            continue;
        chars.push_back(text.substr(start, i - start));
        start = i;
    }
    return chars;
}

}  // namespace

void Frame::Put(std::string_view text) { Put_At(static_cast<int>(length_) + 1, text); }

void Frame::Put_Label(std::string_view text) {
    // Measured in characters, as the buffer is, and before any cell is written, so a label that
    // fails leaves the line unchanged.
    if (Characters(text).size() > Room()) throw CONSTRAINT_ERROR();
    Put(text);
}

void Frame::Put_At(int column, std::string_view text) {
    if (column < 1) throw CONSTRAINT_ERROR();
    const std::vector<std::string_view> chars = Characters(text);
    // Clamping the start keeps the subtraction below from wrapping. In an 80-cell buffer, five
    // characters at column 79 start at index 78 and only two are written.
    const size_t from = std::min(static_cast<size_t>(column - 1), buffer_.size());
    const size_t count = std::min(buffer_.size() - from, chars.size());
    for (size_t k = 0; k < count; ++k) buffer_[from + k] = chars[k];
    // A text that falls wholly beyond the buffer writes nothing and leaves the length.
    if (count > 0) length_ = std::max(length_, from + count);
}

void Frame::Flush_Line() {
    std::string line;
    for (size_t k = 0; k < length_; ++k) line += buffer_[k];
    // The buffer is blanked before the output call because that call may throw; the cells must
    // also be blank again for Put_At to skip columns.
    buffer_.assign(buffer_.size(), " ");
    length_ = 0;
    Output_Line(line);
}

std::string Frame::Beat_Ratio_Image(int32_t third, int32_t fifth) const {
    try {
        const double t = Scale_Math::Exp2(third * L / N_Real);
        const double q = Scale_Math::Exp2(fifth * L / N_Real);
        // With t and q as the third's and fifth's frequency ratios, steps 4 and 7 of twelve to the
        // octave give about 0.0680 / 0.0397 = 1.713. A pure third makes the divisor 0, which the
        // finite check turns into " Inf".
        const double ratio = (6.0 * t - 5.0 * q) / (4.0 * t - 5.0);
        if (std::isfinite(ratio)) return Scale_Math::Float_Image(ratio, 5);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const CONSTRAINT_ERROR&) {
    }
    return " Inf";
}

void Do_Show(double N_Real, double I, int32_t Fifth, bool Short, bool Misfit, bool& Continue) {
    Continue = true;
    try {
        // The wrapper sits inside the try block and converts range failures only, so a user's stop
        // passes through it to the handlers below, while COMPUTE_ERROR and ARGUMENT_ERROR go on to
        // the caller.
        Range_Failures_As_Compute_Error(5290, [&] {
            Frame f(N_Real, I, Fifth, Short, Misfit, Continue);
            Header_And_Errors(f);
            if (Misfit) return;
            // N is read after the header section, which may have replaced the rounded division
            // count with the nearest octave division.
            if (f.N > 2) Beating_Triads(f);
            Consistency(f);
            Divisors(f);
            Fifths_Thirds_And_Commas(f);
            Enharmonic_Equivalences(f);
            if (!Short) Small_Intervals(f);
            Vals(f);
            if (Short) return;
            Generators_And_Subgroups(f);
            Cycles(f);
            Combination_Tones_And_Chord_Counts(f);
            Chromatic_Distributions(f);
            Two_Step_Distributions(f);
        });
    } catch (const Not_Continue&) {
    } catch (const Control_C::Control_C&) {
        // A stop inside one of the longer computations.
        Report_Cancelled();
        // The last written line left the flag true, so a stop that comes from a computation has to
        // clear it here.
        Continue = false;
    } catch (const Scale_Win_Interface::Cancelled&) {
        Report_Cancelled();
        Continue = false;
    }
}

}  // namespace Scale_Callbacks::Equaltemp_Report
