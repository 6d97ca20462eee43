// The POLYNOMIAL family: scales whose degrees are the values of a polynomial, of a sum of real
// powers or of a linear recurrence, as ratios or as sizes in octaves (coefficients in cents with
// /CENTS); /SOLVE reports the positive roots of the polynomial or power sum instead.
#include <cmath>
#include <string>

#include "analysis/lintemps.hpp"
#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/indexed_array.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/create/scale_callbacks_patterns.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/factors.hpp"
#include "model/pitch_functions_roots.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks {

namespace {

using Factors::Factor;

// The number of starts of the root search, 0.1 apart from 0.0.
constexpr int Root_Starts = 101;

struct Polynomial_Form {
    bool Log, Cents, Power, Series, Solve;
    bool Real() const { return Power || Solve; }
};

// The coefficients asked: exact-or-real factors for the plain and recurrence forms, real
// numbers for the power sums and the roots. Both start at zero.
struct Coefficients {
    Indexed_Vector<Factor> Exact;
    Indexed_Vector<double> Real;
    Indexed_Vector<double> Exponents;
};

// Reads the answer for coefficient I of V: a non-empty answer is the value, an empty one 1 for
// the leading coefficient (else it stays zero); /CENTS outside the recurrence counts in cents.
void Read_Polynomial_Coefficient(const Polynomial_Form& form, Coefficients& c, int32_t i, int32_t v,
                                 const std::string& answer) {
    if (!answer.empty()) {
        if (form.Real())
            c.Real(i) = Scale_Desktop::Whole_Ratio_Parameter(Text_View(answer));
        else
            c.Exact(i) = Factors::Whole_Value(Scale_Desktop::Unquoted(Text_View(answer)));
    } else if (i == v) {
        c.Real(i) = 1.0;
        c.Exact(i) = Factors::One;
    }
    if (form.Cents && !form.Series) {
        c.Real(i) /= 1200.0;
        c.Exact(i) = c.Exact(i) / Factors::From_Integer(1200);
    }
}

std::string Numbered(std::string_view head, int32_t i, std::string_view tail) {
    return std::string(head) + Int_Utilities::Image(i) + std::string(tail);
}

void Ask_Coefficients(const Polynomial_Form& form, Coefficients& c, int32_t v) {
    if (form.Power) {
        for (int32_t i = v; i >= 1; --i) {
            Read_Polynomial_Coefficient(form, c, i, v, Ask(Numbered("Enter coefficient", i, ": ")));
            if (c.Real(i) != 0.0)
                c.Exponents(i) = Scale_Desktop::Whole_Ratio_Parameter(Text_View(Ask(Numbered("Enter power", i, ": "))));
        }
        Read_Polynomial_Coefficient(form, c, 0, v, Ask("Enter coefficient 0 (constant) [0.0]: "));
        return;
    }
    if (v >= 1) Read_Polynomial_Coefficient(form, c, v, v, Ask(Numbered("Enter coefficient", v, " [1.0]: ")));
    for (int32_t i = v - 1; i >= 1; --i)
        Read_Polynomial_Coefficient(form, c, i, v, Ask(Numbered("Enter coefficient", i, " [0.0]: ")));
    Read_Polynomial_Coefficient(form, c, 0, v,
                                Ask(form.Series ? "Enter coefficient 0 [0.0]: " : "Enter coefficient 0 (constant) [0.0]: "));
}

// One root search from Start; nothing when there is no root there.
std::optional<Pitches::Pitch> Root_From(const Polynomial_Form& form, const Coefficients& c, double start) {
    try {
        if (form.Power) return Pitch_Functions::Polynomial_Root(c.Real, c.Exponents, start);
        return Pitch_Functions::Integer_Polynomial_Root(c.Real, start, form.Log);
    } catch (const Pitch_Functions::NO_ROOT&) {
        return std::nullopt;
    }
}

void Solve(const Polynomial_Form& form, const Coefficients& c) {
    Scale_Win_Interface::Begin_Output(true);
    std::optional<Pitches::Pitch> root;
    for (int k = 0; k < Root_Starts && !root; ++k) root = Root_From(form, c, 0.1 * k);
    if (!root) {
        Report_Error("No real positive root found");
        return;
    }
    Scale_Desktop::Pitch_Memory(0) = *root;
    const double x = root->Ratio();
    if (x > 0.0) {
        Report_Polynomial_Root(x);
    } else if (!Put_Output_Line("Root is " + Scale_Math::Float_Image(x, 11))) {
        return;
    }
    // The search variable is the size in octaves with /LOG, else the ratio.
    const double found = form.Log && !form.Power ? std::log2(x) : x;
    if (const std::optional<Pitches::Pitch> second = Root_From(form, c, found + 0.000001)) {
        Scale_Desktop::Pitch_Memory(1) = *second;
        Report_Polynomial_Root(second->Ratio());
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace

void Report_Polynomial_Root(double X) {
    std::string line = "Root is " + Scale_Math::Float_Image(X, 11) + ", size " +
                       Scale_Math::Cents_Image(std::log2(X), 10, true);
    if (X < 1.0) {
        line += ", oct. compl." + Scale_Math::Cents_Image(std::log2(2.0 * X), 10, true);
        Scale_Desktop::Pitch_Memory(1) = Pitches::From_Float(2.0 * X);
    }
    if (!Put_Output_Line(line)) return;
    const Pitches::Pitch x = Pitches::From_Float(X);
    Lintemps::Found entry = Lintemps::Find(x, Pitches::Octave);
    if (!entry.Found) entry = Lintemps::Find(x, Pitches::Unison);
    if (!entry.Found) entry = Lintemps::Find(Pitches::From_Float(2.0 * X), Pitches::Octave);
    if (entry.Found) Put_Output_Line("Temperament: " + Lintemps::Listing_Image(entry.Index));
}

void Do_Polynomial(std::string_view Slot, int Log, bool Cents, bool Power, bool Series, bool Solve_Root) {
    const Polynomial_Form form{Log != 0 || Cents, Cents, Power, Series, Solve_Root};
    try {
        int32_t slot = 0, size = 0;
        if (!form.Solve) {
            slot = Scale_Desktop::Checked_Scale_Number(Slot);
            size = Scale_Desktop::Checked_Degree_Number(Ask("Enter scale size: "));
            if (size < 1) Illegal_Parameter(3890);
        }
        const int32_t v = Scale_Desktop::Natural_Parameter(
            Ask(form.Power || form.Series ? "Enter number of terms not including constant: " : "Enter order of polynomial: "));
        if ((form.Series && v > size) || (form.Solve && v < 1)) Illegal_Parameter(3895);
        // Every term is asked for: an order beyond the largest scale is no answer to allocate for.
        if (v > Scale_Desktop::Max_Scale_Size()) Illegal_Parameter(3897);
        Coefficients c{Indexed_Vector<Factor>(0, v, Factors::Zero), Indexed_Vector<double>(0, v, 0.0),
                       Indexed_Vector<double>(1, v, 0.0)};
        Ask_Coefficients(form, c, v);
        if (form.Solve) {
            Solve(form, c);
            return;
        }
        Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
        if (form.Series) {
            if (Factors::Is_Zero(c.Exact(v))) Illegal_Parameter(3905);
            Indexed_Vector<Factor> initial(0, v - 1, Factors::One);
            for (int32_t j = 0; j < v; ++j) {
                const std::string answer = Ask(Numbered("Enter initial", j, " [1.0]: "));
                if (!answer.empty()) initial(j) = Factors::Whole_Value(Scale_Desktop::Unquoted(Text_View(answer)));
                if (form.Cents) initial(j) = initial(j) / Factors::From_Integer(1200);
            }
            Indexed_Vector<Factor> factors(0, v - 1, Factors::Zero);
            for (int32_t j = 0; j < v; ++j) factors(j) = c.Exact(j) / c.Exact(v);
            Make_Scale::Polynomial_Series(work, size, factors, initial, form.Log);
        } else {
            const std::string answer = Ask("Enter operand offset [0]: ");
            const int32_t offset = answer.empty() ? 0 : Scale_Desktop::Integer_Parameter(Text_View(answer));
            if (form.Power)
                Make_Scale::Polynomial_Power(work, size, offset, c.Real, c.Exponents, form.Log);
            else
                Make_Scale::Polynomial(work, size, offset, c.Exact, form.Log);
        }
        Scale_Bounded::Copy(work, Scale_Desktop::Slot(slot));
        Scale_Desktop::Clear_Description(slot);
    } catch (const CONSTRAINT_ERROR&) {
        Illegal_Parameter(3925);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Illegal_Parameter(3927);
    }
}

}  // namespace Scale_Callbacks
