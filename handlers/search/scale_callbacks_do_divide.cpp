// DIVIDE and DIVIDE/SUPER_LIMIT (every way to write an interval as a product of a number of
// superparticular steps, with the prime limit of each and the count) and DIVIDE/EGALIZE (the
// most even such division, which can become a scale).
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/pitch_functions_searches.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/rational_math_lib.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/search/scale_callbacks_searches.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

namespace RML = Rational_Math_Lib;
using Pitches::Pitch;
using RML::Rational;

constexpr double Eps = 2.6645352591003757e-15;  // 3 * 2**-50
constexpr size_t Division_Text_Size = 256;
constexpr size_t Egalized_Text_Size = 2048;

// One enumeration of the superparticular divisions of an interval into N steps.
class Division_Enumeration {
public:
    Division_Enumeration(int32_t n, const Pitch& smallest, int32_t prime_limit)
        : n_(n), q_(smallest.Ratio()), limit_(prime_limit) {
        // A step (k+1)/k is at least Q exactly when k <= 1 / (Q - 1): for an exact Q = a/b that
        // is b / (a - b) in whole numbers, so that Q itself (16/15: k = 15) is always admitted.
        if (smallest.Is_Rational() && smallest.Exact().Numerator > smallest.Exact().Denominator) {
            const Rational e = smallest.Exact();
            kmax_ = int64_t{e.Denominator} / (int64_t{e.Numerator} - e.Denominator);
        } else if (!smallest.Is_Rational() && q_ > 1.0) {
            const double k = std::floor(1.0 / (q_ - 1.0));
            if (k < 2147483647.0) kmax_ = static_cast<int64_t>(k);
        }
    }

    // Lists the divisions of R; then the count line unless the listing was stopped.
    void Run(Rational r) {
        Divide_Rest(r, n_);
        if (!go_on_) return;
        if (overflow_)
            Put_Output_Line("Count is higher than or equal to" + Int_Utilities::Image(count_));
        else
            Put_Output_Line("Count is" + Int_Utilities::Image(count_));
    }

private:
    // Writes one finished division (levels N down to 1) when it is within the prime limit.
    void Write_Solution() {
        std::string text;
        int32_t limit = 1;
        for (int32_t level = n_; level >= 1; --level) {
            const Rational s = Level(level);
            text += Scale_Math::Rational_Image(s);
            limit = std::max(limit, Harmonicity::Ratio_Prime_Limit(s.Numerator, s.Denominator));
            if (limit > limit_) return;
        }
        ++count_;
        if (text.size() > Division_Text_Size) text.resize(Division_Text_Size);
        if (!Put_Output_Line(text + "  " + Int_Utilities::Image(limit) + "-limit")) go_on_ = false;
    }

    // The steps of levels B .. 1 whose product is R, none larger than the step of level B + 1.
    void Divide_Rest(Rational r, int32_t b) {
        const double ratio = RML::To_Long_Float(r);
        if (q_ - ratio > Eps) return;
        if (b == 1) {
            if (!RML::Is_Superparticular(r, 1)) return;
            if (n_ > 1 && !RML::Less_Or_Equal(r, Level(2))) return;
            Level(1) = r;
            Write_Solution();
            return;
        }
        if (r.Numerator <= r.Denominator) return;  // no step above 1/1 multiplies to 1/1 or less
        for (int64_t k = int64_t{r.Denominator} / (int64_t{r.Numerator} - r.Denominator) + 1; k <= kmax_; ++k) {
            if (k >= INT32_MAX) return;
            const Rational s{static_cast<int32_t>(k + 1), static_cast<int32_t>(k)};
            const double size = 1.0 + 1.0 / static_cast<double>(k);
            if (std::pow(size + Eps, b) < ratio) return;  // smaller steps cannot reach R either
            if (b < n_ && size > RML::To_Long_Float(Level(b + 1)) + Eps) continue;
            Control_C::Check_Break_Sometimes();
            Level(b) = s;
            Rational rest;
            try {
                rest = RML::Divide(r, s);
            } catch (const Math_Exceptions::COMPUTE_ERROR&) {
                if (!Overflowed()) return;
                continue;
            }
            try {
                Divide_Rest(rest, b - 1);
            } catch (const Math_Exceptions::COMPUTE_ERROR&) {
                if (!Overflowed()) return;
            }
            if (!go_on_) return;
        }
    }

    // The step chosen on level B (N: the first step). Only the levels the search reaches are
    // stored, so a large N costs nothing until the steps get that far.
    Rational& Level(int32_t b) {
        const size_t depth = static_cast<size_t>(n_ - b);
        if (depth >= steps_.size()) steps_.resize(depth + 1, Rational{1, 1});
        return steps_[depth];
    }

    // Notes an overflow; the first writes the warning line. False when the listing must end.
    bool Overflowed() {
        if (overflow_) return go_on_;
        overflow_ = true;
        if (!Put_Output_Line("numerical overflow occurred; will continue")) go_on_ = false;
        return go_on_;
    }

    int32_t n_;
    double q_;
    int64_t kmax_ = INT32_MAX;
    int32_t limit_;
    std::vector<Rational> steps_;  // element d: the step of level N - d
    int32_t count_ = 0;
    bool overflow_ = false;
    bool go_on_ = true;
};

// The exact interval of a division: above 1/1, else ARGUMENT_ERROR.
Rational Dividend(const Pitch& p) {
    if (!p.Is_Rational() || RML::Less_Or_Equal(p.Exact(), Rational{1, 1}))
        throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 6310));
    return p.Exact();
}

}  // namespace

void Show_Superparticular_Divisions(const Pitch& interval, int32_t n, const Pitch& smallest, int32_t prime_limit) {
    const Rational r = Dividend(interval);
    Division_Enumeration enumeration(n, smallest, prime_limit);
    try {
        enumeration.Run(r);
    } catch (const Control_C::Control_C&) {
        Report_Cancelled();
    }
}

void Do_Divide(std::string_view P1, std::string_view P2, std::string_view P3, bool Super_Limit) {
    const Pitch interval = Scale_Desktop::Pitch_Parameter(P1);
    const int32_t n = Scale_Desktop::Degree_Number(P2);
    if (n < 1) Illegal_Parameter(6330);
    Pitch smallest = Pitches::Unison;
    int32_t prime_limit = INT32_MAX;
    if (!P3.empty()) {
        if (Super_Limit)
            prime_limit = Scale_Desktop::Positive_Parameter(P3);
        else
            smallest = Scale_Desktop::Pitch_Parameter(P3);
    }
    Dividend(interval);
    Scale_Win_Interface::Begin_Output(true);
    Show_Superparticular_Divisions(interval, n, smallest, prime_limit);
    Scale_Win_Interface::End_Output();
}

void Do_Divide_Egalize(std::string_view P1, std::string_view P2, std::string_view P3) {
    Pitch interval;
    int32_t n = 0, slot = -1;
    Checked([&] {
        interval = Scale_Desktop::Pitch_Parameter(P1);
        n = Scale_Desktop::Degree_Number(P2);
        if (n < 1) Illegal_Parameter(6350);
        if (!P3.empty()) slot = Scale_Desktop::Checked_Scale_Number(P3);
    });
    if (n > Scale_Desktop::Max_Scale_Size()) throw Scale_Bounded::OVERFLOW(Raise_Point("scale_callbacks", 6353));
    Dividend(interval);
    Scale_Bounded::Pitch_Array steps(1, n);
    bool found = false;
    Checked([&] { found = Pitch_Functions::Superparticular_Division(interval, n, steps); });
    Scale_Win_Interface::Begin_Output(true);
    if (found) {
        std::string text;
        for (int32_t i = 1; i <= n; ++i) text += Pitches::Image(steps(i), false, 0);
        text += "  " + Int_Utilities::Image(Harmonicity::Pitches_Prime_Limit(steps)) + "-limit";
        if (text.size() > Egalized_Text_Size) text.resize(Egalized_Text_Size);
        if (!Put_Output_Line(text)) return;
        if (slot >= 0) {
            Scale_Utilities::Set_From_Steps(steps, Scale_Desktop::Slot(slot));
            Scale_Desktop::Clear_Description(slot);
            if (slot == 0) Globals::Scale_Changed = true;
        }
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
