// The PROJECT family: substituting sizes for primes in the exact degrees of the current scale,
// fitting one prime to another scale, tempering commas out by one of several optimisations, and
// tempering by a val.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/integer_math.hpp"
#include "handlers/approximate/scale_callbacks_approximation.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/create/scale_callbacks_just_intonation.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;

// The most pitches of a substitution list, and of commas that a tempering takes.
constexpr int32_t Max_Substitutions = 16;
constexpr int32_t Max_Commas = 20;

[[noreturn]] void Invalid_Argument(int point) {
    throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", point));
}

// The prime p of a pitch written p/1; 0 for any other pitch.
int32_t Prime_Of(const Pitch& p) {
    if (!Pitches::Is_Rational(p)) return 0;
    const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p);
    return r.Denominator == 1 && Integer_Math::Is_Prime(r.Numerator) ? r.Numerator : 0;
}

// Degree P of S with every prime Primes (j) to the power e replaced by Values (j) to the power e.
Pitch Substituted(const Pitch& p, const std::vector<int32_t>& primes, const std::vector<Pitch>& values) {
    const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p);
    std::vector<int32_t> exponents(primes.size(), 0);
    static_cast<void>(Scale_Math::Factorize_Over(r.Numerator, r.Denominator, primes, exponents));
    Pitch result = p;
    for (size_t j = 0; j < primes.size(); ++j) {
        if (exponents[j] == 0) continue;
        const Pitch prime = Pitches::From_Integer(primes[j]);
        result = Pitches::Multiply(Pitches::Divide(result, Pitches::Power(prime, exponents[j])),
                                   Pitches::Power(values[j], exponents[j]));
    }
    return result;
}

// The substitution of (prime, value) pairs. The work is done on a copy: an arithmetic failure
// leaves the current scale as it was and is reported as an invalid argument.
void Project_Primes(const Scale_Bounded::Scale& list, bool add) {
    std::vector<int32_t> primes;
    std::vector<Pitch> values;
    for (int32_t j = 1; 2 * j <= Scale_Bounded::Length(list); ++j) {
        const int32_t p = Prime_Of(Scale_Bounded::Pitch_Of(list, 2 * j - 1));
        if (p == 0) Invalid_Argument(6510);
        primes.push_back(p);
        values.push_back(Scale_Bounded::Pitch_Of(list, 2 * j));
    }
    Scale_Bounded::Scale work = Scale_Desktop::Current_Scale();
    try {
        Scale_Bounded::Normalize(work);
        const int32_t n = Scale_Bounded::Length(work);
        for (int32_t d = 1; d <= n; ++d) {
            const Pitch p = Scale_Bounded::Pitch_Of(work, d);
            if (!Pitches::Is_Rational(p)) continue;
            const Pitch q = Substituted(p, primes, values);
            if (add) {
                Scale_Bounded::Append(work, q);
            } else {
                Scale_Bounded::Set_Pitch(work, d, q);
            }
        }
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Invalid_Argument(6520);
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        Invalid_Argument(6521);
    } catch (const CONSTRAINT_ERROR&) {
        Invalid_Argument(6522);
    }
    Scale_Bounded::Copy(work, Scale_Desktop::Current_Scale());
}

}  // namespace

void Do_Project(std::string_view P1, std::string_view P2, bool Add) {
    std::string text(P1);
    if (!P2.empty()) text += " " + std::string(P2);
    Scale_Bounded::Scale list(Scale_Desktop::Max_Scale_Size());
    Parse_Pitch_List(list, text);
    if (Scale_Bounded::Length(list) > Max_Substitutions) Illegal_Parameter(6500);
    if (Scale_Bounded::Length(list) == 2) {
        Scale_Utilities::Substitute_Ratio(Scale_Desktop::Current_Scale(), Scale_Bounded::Pitch_Of(list, 1),
                                          Scale_Bounded::Pitch_Of(list, 2), Add);
        return;
    }
    Project_Primes(list, Add);
}

void Do_Project_Match(std::string_view P1, std::string_view P2, bool Minimax) {
    const Pitch prime = Scale_Desktop::Pitch_Parameter_Alt_Syntax(Text_View(P1));
    if (Prime_Of(prime) == 0) Invalid_Argument(6530);
    Scale_Bounded::Scale target(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P2, target, false, Empty_Memory::Copied);
    try {
        if (Scale_Bounded::Length(target) == 0) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 6531));
        if (Minimax) {
            Scale_Manipulations::Project_Minimax(Scale_Desktop::Current_Scale(), target, prime);
        } else {
            Scale_Manipulations::Project_Match(Scale_Desktop::Current_Scale(), target, prime);
        }
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Other scale is empty");
    }
}

void Do_Project_Temper(std::string_view P1, bool Weighted, int Logarithmic, int Top, bool Minimax, int Frobenius,
                       bool Msr, int Opt_Et_Rms, int Opt_Et_Top) {
    Scale_Bounded::Scale list(Scale_Desktop::Max_Scale_Size());
    Parse_Pitch_List(list, P1);
    Scale_Bounded::Normalize(list);
    const int32_t m = std::min(Scale_Bounded::Length(list), Max_Commas);
    Scale_Bounded::Pitch_Array commas(1, m);
    for (int32_t i = 1; i <= m; ++i) commas(i) = Scale_Bounded::Pitch_Of(list, i);

    const auto read = [](Text_View answer) { return Scale_Desktop::Pitch_Parameter(answer); };
    const Pitch kept = Opt_Et_Rms != 0 ? Ask_Or<Pitch>("Enter formal octave [2/1]: ", Pitches::Octave, read)
                                       : Ask_Or<Pitch>("Enter any ratio not to be tempered [none]: ", Pitches::Unison, read);

    Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    try {
        using Scale_Manipulations::Top_Mode;
        if (Top != 0) {
            Scale_Manipulations::Project_Top(s, commas, kept, Top_Mode::Top);
        } else if (Minimax) {
            Scale_Manipulations::Project_Top(s, commas, kept, Top_Mode::Minimax);
        } else if (Msr) {
            Scale_Manipulations::Project_Top(s, commas, kept, Top_Mode::Msr);
        } else if (Frobenius != 0) {
            Scale_Manipulations::Project_Pseudoinverse(s, commas, kept, Logarithmic != 0);
        } else if (Opt_Et_Rms != 0 || Opt_Et_Top != 0) {
            // The TOP form asks for a ratio to keep; the divisions are always of a formal octave,
            // 2/1 unless another ratio was given.
            const Pitch octave = Pitches::Is_Unison(kept) ? Pitches::Octave : kept;
            Scale_Manipulations::Project_Optimal_Division(s, commas, Opt_Et_Top != 0, octave);
        } else {
            Scale_Manipulations::Project_Equal_Errors(s, commas, kept, Weighted, Logarithmic != 0);
        }
    } catch (const Scale_Manipulations::NO_SOLUTION&) {
        Report_Warning("No solution");
    } catch (const Scale_Manipulations::UNBOUNDED_SIMPLEX&) {
        Report_Warning("No bounded solution");
    }

    Scale_Win_Interface::Begin_Output(true);
    try {
        Scale_Win_Interface::Put_Line(Wedgie_Image(commas));
    } catch (const Harmonicity::PRIME_ERROR&) {
        Scale_Win_Interface::Put_Line("Wedgie (too high prime)");
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    }
    Scale_Win_Interface::End_Output();
}

void Do_Project_Val(std::string_view P1) {
    // The val takes the rest of the line: double quotes typed around it are no part of it.
    std::string text(P1);
    std::erase(text, '"');
    const std::string_view line(text);
    const size_t open = line.find('<');
    size_t bar = line.find('|');
    if (bar == std::string_view::npos) bar = line.size();
    if (open == std::string_view::npos || bar <= open + 1) Illegal_Parameter(6540);
    const std::string_view val = line.substr(open + 1, bar - open - 1);
    const std::string_view rest = bar < line.size() ? Scale_Desktop::Trim(Text_View(line.substr(bar + 1))).Chars() : std::string_view{};
    const Pitch period = rest.empty() ? Pitches::Octave : Scale_Desktop::Pitch_Parameter(Text_View(rest));
    Scale_Manipulations::Project_Val(Scale_Desktop::Current_Scale(), Text_View(val), period);
}

}  // namespace Scale_Callbacks
