// The APPROXIMATE family: which search of Scale_Approximations runs with which prime limit,
// exponent limits, weighting and consistency, the announcement of the primes used, and the
// failures reported.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/scale_approximations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/linear_programming.hpp"
#include "handlers/approximate/scale_callbacks_approximation.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

using Scale_Attribute::Attribute;

bool Has(Command_Codes::Command_Code code, std::string_view word) {
    const std::string literal = "_" + std::string(Command_Codes::Image(code)) + "_";
    return literal.find("_" + std::string(word) + "_") != std::string::npos;
}

// An attribute can weigh a candidate when it is one number and stands before DIFF_ET, the first
// of the attributes that depend on something besides the pitch.
bool Usable_For_Weighting(Attribute a) {
    return Scale_Attribute::Is_Numeric(a) && static_cast<int>(a) < static_cast<int>(Attribute::DIFF_ET);
}

// The largest prime in use (SET LIMIT): 29 with the ten primes of the start.
int32_t Largest_Prime_In_Use() { return Harmonicity::Nth_Prime(Scale_Desktop::Prime_Limit_Index); }

// The primes up to Limit whose exponent limits are not both 0.
std::vector<int32_t> Limited_Primes(int32_t limit) {
    std::vector<int32_t> primes;
    const int32_t count = std::min(Scale_Desktop::Prime_Limit_Index, Harmonicity::Prime_Count());
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t p = Harmonicity::Nth_Prime(i);
        if (p > limit) break;
        if (Harmonicity::Upper_Exponent_Limit(i) != 0 || Harmonicity::Lower_Exponent_Limit(i) != 0) primes.push_back(p);
    }
    return primes;
}

void Put_Unit(const std::string& line) {
    Scale_Win_Interface::Begin_Output(true);
    Scale_Win_Interface::Put_Line(line);
    Scale_Win_Interface::End_Output();
}

// A pitch as the usage list writes it: n/d, or its size in cents with three decimals.
std::string Usage_Pitch_Text(const Pitches::Pitch& p) {
    if (Pitches::Is_Rational(p)) {
        const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p);
        return std::to_string(r.Numerator) + "/" + std::to_string(r.Denominator);
    }
    return Scale_Math::Cents_Image(Pitches::Log2_Of(p), 3, true);
}

}  // namespace

void Do_Approx(std::string_view P1, std::string_view P2, Command_Codes::Command_Code Code) {
    const bool floats_only = Has(Code, "FLOATS_ONLY");
    const bool limited = Has(Code, "LIMITED");
    const bool consistent = Has(Code, "CONSISTENT");
    const bool mould = Has(Code, "MOULD");
    const bool weighted = Has(Code, "WEIGHTED") || consistent;
    Attribute attribute = Scale_Desktop::Current_Attribute;

    if (consistent || mould || weighted) {
        Scale_Win_Interface::Begin_Output(true);
        Scale_Win_Interface::Put_Line("Current attribute for weighting is " +
                                      Scale_Attribute::Attrib_Util::Image(attribute, 0));
        if (!Usable_For_Weighting(attribute)) {
            Report_Error("Current attribute is not usable for weighting");
            return;
        }
        Scale_Win_Interface::End_Output();
    }

    int32_t limit = Largest_Prime_In_Use();
    double divisions = 0.0;
    Scale_Bounded::Scale commas(Scale_Desktop::Max_Scale_Size());
    if (consistent) {
        divisions = Scale_Desktop::Ratio_Parameter(Text_View(P1));
        if (!P2.empty()) limit = Scale_Desktop::Positive_Parameter(Text_View(P2));
    } else if (mould) {
        Load_Scale_Argument(P1, commas, false, Empty_Memory::Copied);
        if (Scale_Bounded::Length(commas) == 0) {
            Report_Error("Scale with commas is empty");
            return;
        }
    } else if (!P1.empty()) {
        limit = Scale_Desktop::Positive_Parameter(Text_View(P1));
    }

    if (!mould) {
        if (limited) {
            const std::vector<int32_t> primes = Limited_Primes(limit);
            if (Scale_Desktop::Prime_Limit_Index <= 0 || primes.size() < 2) {
                Report_Error("Number of primes must be 2 or more");
                return;
            }
            std::string line = "Approximate will use primes";
            for (int32_t p : primes) line += " " + std::to_string(p);
            Put_Unit(line);
        } else {
            Put_Unit("Approximate will use all primes 2 .. " + std::to_string(limit));
        }
    }
    Scale_Win_Interface::Show_Please_Wait();

    Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    const double max_diff = Scale_Desktop::Max_Diff;
    if (mould) {
        Scale_Approximations::Mould(s, commas, max_diff, Weighting_Factor, attribute, Has(Code, "WEIGHTED"));
    } else {
        if (!weighted && !Usable_For_Weighting(attribute)) attribute = Attribute::CENTS;
        Scale_Approximations::Approximate(s, max_diff, Weighting_Factor, limit, attribute, floats_only, limited,
                                          weighted, consistent, divisions);
    }
    Scale_Win_Interface::Flush_Output();
}

void Do_Approximate_Insert(std::string_view P1, std::string_view P2) {
    const Pitches::Pitch p = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    const int32_t limit = P2.empty() ? Largest_Prime_In_Use() : Scale_Desktop::Positive_Parameter(Text_View(P2));
    Scale_Win_Interface::Show_Please_Wait();
    Scale_Approximations::Rational_Approximations(p, Scale_Desktop::Current_Scale(), Scale_Desktop::Max_Diff, limit);
    Scale_Win_Interface::Flush_Output();
}

void Do_Approximate_Intervals(std::string_view P1, std::string_view P2) {
    try {
        Scale_Bounded::Scale intervals(Scale_Desktop::Max_Scale_Size());
        Load_Scale_Argument(P1, intervals, false);
        const double size = Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(Text_View(P2)));
        const int32_t n = Scale_Bounded::Length(intervals);
        Indexed_Vector<int32_t> usage(1, n, 0);
        Scale_Approximations::Fit_Nearest_Intervals(Scale_Desktop::Current_Scale(), intervals, size, usage);
        Scale_Win_Interface::Begin_Output(true);
        Scale_Win_Interface::Put_Line("Approximants usage:");
        for (int32_t i = 1; i <= n; ++i) {
            std::string line = Usage_Pitch_Text(Scale_Bounded::Pitch_Of(intervals, i));
            line.resize(20, ' ');
            Scale_Win_Interface::Put_Line(line + ":" + Int_Utilities::Image(usage(i)));
        }
        Scale_Win_Interface::End_Output();
    } catch (const LP::NO_SOLUTION&) {
        Report_Warning("No solution");
    }
}

void Do_Approx_Leastsquare(std::string_view P1, std::string_view P2, bool Minimax) {
    try {
        Scale_Bounded::Scale given(Scale_Desktop::Max_Scale_Size());
        Load_Scale_Argument(P1, given, false);
        const double size = Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(Text_View(P2)));
        if (size < 0.0) {
            Report_Error("Invalid argument for operation");
            return;
        }
        Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        if (!Pitches::Greater(Scale_Utilities::Largest_Pitch(s), Scale_Utilities::Largest_Pitch(given))) {
            Scale_Win_Interface::Begin_Output(false);
            Scale_Win_Interface::Put_Line(
                "Warning: given scale contains pitches larger than or equal to largest one in current scale");
            Scale_Win_Interface::End_Output();
            return;
        }
        if (Minimax) {
            Scale_Approximations::Fit_Minimax(s, given, size);
        } else {
            Scale_Approximations::Fit_Least_Squares(s, given, size);
        }
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        throw Scale_Empty_Error(Raise_Point("scale_callbacks", 6310));
    } catch (const LP::NO_SOLUTION&) {
        Report_Warning("No solution");
    }
}

void Do_Approximate_Super() {
    try {
        Scale_Approximations::Superparticular_Steps(Scale_Desktop::Current_Scale());
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Report_Error("Scale has too small interval or duplicate pitches");
    }
}

}  // namespace Scale_Callbacks
