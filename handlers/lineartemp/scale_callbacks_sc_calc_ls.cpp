// CALCULATE/LEASTSQUARE, /MINIMAX, /TOP and /RMS_TOP: the dialogue that gathers a division, a
// formal octave and approximants reached by generator steps, the fits of Scale_Math over them
// and the report of each solution with its deviation in four commas.
#include <cmath>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/lintemps.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/lineartemp/scale_callbacks_lineartemp_dialogue.hpp"
#include "handlers/lineartemp/scale_callbacks_lineartemp_lists.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fitting.hpp"
#include "model/scale_math_fractions.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;

// The approximants as the fits take them, one element per approximant; the first is the
// generator itself.
struct Approximants {
    std::vector<double> Size;  // octaves: reduced into the formal octave, unreduced for TOP and RMS_TOP
    std::vector<int32_t> Steps;
    std::vector<int32_t> Periods;  // TOP and RMS_TOP
    std::vector<double> Weight;
};

struct Solution {
    double Deviation = 0.0;          // standard deviation (weighted for RMS_TOP)
    double Highest_Deviation = 0.0;  // highest deviation (weighted for TOP)
    double Generator = 0.0;
    double Octave = 0.0;
};

// What the report of a solution depends on besides the solution.
struct Report_Frame {
    bool Top;
    bool Rms_Top;
    double Formal_Octave;  // octaves
    Pitch Formal_Octave_Pitch;
    double First_Size;  // the generator's own size, that the difference is taken from
};

// An answer the approximant's questions cannot use: that approximant is asked again.
struct Retry {};

// A single "q" or "Q" cancels the command from the approximant questions on.
std::string Ask_Approximant(std::string_view prompt) {
    std::string answer;
    try {
        answer = Ask(prompt);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        throw Retry{};  // longer than the answer buffer
    }
    if (answer == "q" || answer == "Q") throw Scale_Win_Interface::Cancelled(Raise_Point("scale_callbacks", 6501));
    return answer;
}

// The generator of the formal octave's division: degree Degree (0: the nearest degree of the
// generator) as the generator G of a cycle of N = n / gcd (degree, n).
struct Cycle {
    int32_t Gcd = 1;
    int32_t Generator = 0;
    int32_t Length = 1;
};

Cycle Generator_Cycle(int32_t degree, int32_t n) {
    if (degree <= 0) return {};
    const int32_t g = Scale_Math::Gcd(degree, n);
    return {g, degree / g, n / g};
}

// The generator steps up and down to the degree K of the division.
struct Step_Counts {
    int32_t Up = 0;
    int32_t Down = 0;
};

Step_Counts Counts_To(const Cycle& cycle, int32_t k) {
    const int32_t q = k / cycle.Gcd;
    return {Scale_Math::Generator_Steps_To(cycle.Length, cycle.Generator, q, false),
            Scale_Math::Generator_Steps_To(cycle.Length, cycle.Generator, q, true)};
}

// The steps question for an approximant of Size (octaves) and the count that an empty answer
// takes.
struct Steps_Question {
    std::string Prompt;
    int32_t Default = 0;
};

Steps_Question Ask_For_Steps(const Cycle& cycle, double size, double step) {
    using Int_Utilities::Image;
    if (cycle.Generator == 0 || size == 0.0) return {"Enter number of steps (" + Image(0) + "," + Image(0) + ") [0]: ", 0};
    bool found = false;
    try {
        const int32_t k = Scale_Math::Rounded_Quotient(size, step);
        const Step_Counts nearest = Counts_To(cycle, k);
        found = true;
        const int32_t choice = std::abs(nearest.Up) <= std::abs(nearest.Down) ? nearest.Up : nearest.Down;
        const std::string tail = ") [" + Plain_Image(choice) + "]: ";
        if (std::fabs(static_cast<double>(k / cycle.Gcd) * cycle.Gcd * step - size) <= 0.28 * step)
            return {"Enter number of steps (" + Image(nearest.Up) + "," + Image(nearest.Down) + tail, choice};
        const Step_Counts second = Counts_To(cycle, Scale_Math::Second_Nearest_Quotient(size, step));
        return {"Enter number of steps (" + Image(nearest.Up) + "," + Image(second.Up) + "," + Image(nearest.Down) + "," +
                    Image(second.Down) + tail,
                choice};
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        // The degree lies outside the generator's cycle (or the cycle is trivial): no counts offered.
    } catch (const CONSTRAINT_ERROR&) {
    }
    const int32_t fallback = found ? 1 : 0;
    return {"Enter number of steps [" + Plain_Image(fallback) + "]: ", fallback};
}

// The dialogue's answers that come before the approximants.
struct Division {
    int32_t Size;
    Pitch Formal_Octave;
    double Octave_Size;
    int32_t Degree;
    int32_t Count;
};

Division Ask_Division() {
    Division d{};
    d.Size = Scale_Desktop::Degree_Number(Text_View(Ask("Enter size: ")));
    if (d.Size < 1) Illegal_Parameter(6502);
    d.Formal_Octave = Expression_Or(Ask("Enter formal octave [2/1]: "), Pitches::Octave);
    d.Octave_Size = Pitches::Log2_Of(d.Formal_Octave);
    // The approximants are reduced into the formal octave and counted in its steps.
    if (!(d.Octave_Size > 0.0)) Illegal_Parameter(6503);
    const std::string degree = Ask("Enter generator degree (0 for nearest degree) [0]: ");
    d.Degree = degree.empty() ? 0 : Scale_Desktop::Natural_Parameter(Text_View(degree));
    for (;;) {
        const double count = Scale_Desktop::Ratio_Parameter(Text_View(Ask("Enter number of approximants including generator: ")));
        if (count != std::round(count)) {
            Scale_Win_Interface::Put("Value must be integer");
            Refuse_Answer(6506);
            continue;
        }
        if (!(count >= 1.0) || count > 1.0e6) Illegal_Parameter(6504);
        d.Count = static_cast<int32_t>(count);
        return d;
    }
}

// Asks approximant I (1 ..) into A; Retry for an answer it cannot use. With a free octave the
// sizes are those of the pitches as given, and the generator has the weight 0 without a question.
void Ask_Approximant_Values(const Division& d, bool free_octave, int32_t i, Cycle& cycle, Approximants& a) {
    const double step = d.Octave_Size / d.Size;
    const std::string prompt = i == 1 ? std::string("Enter pitch 1 (generator): ") : "Enter pitch" + Int_Utilities::Image(i) + ": ";
    const Pitch given = Scale_Desktop::Pitch_Parameter(Text_View(Ask_Approximant(prompt)));
    const Pitch reduced = Pitches::Reduce(given, d.Formal_Octave);
    if (d.Count == 1) Scale_Desktop::Pitch_Memory(0) = reduced;
    double size = Pitches::Log2_Of(reduced);
    if (i == 1) {
        const int32_t degree = d.Degree == 0 ? Scale_Math::Rounded_Quotient(size, step) : d.Degree;
        if (degree < 0) throw Retry{};
        cycle = Generator_Cycle(degree, d.Size);
    }
    const Steps_Question question = Ask_For_Steps(cycle, size, step);
    const std::string steps_answer = Ask_Approximant(question.Prompt);
    const int32_t steps = steps_answer.empty() ? question.Default : Scale_Desktop::Integer_Parameter(Text_View(steps_answer));
    int32_t periods = 0;
    if (free_octave) {
        size = Pitches::Log2_Of(given);
        const double first = i == 1 ? size : a.Size[0];
        periods = Scale_Math::Rounded_Quotient(size - steps * first, d.Octave_Size);
    }
    double weight = 0.0;
    if (i >= 2 || !free_octave) {
        const std::string answer = Ask_Approximant(i == 1 ? "Enter weight [0.0]: " : "Enter weight [1.0]: ");
        weight = answer.empty() ? (i == 1 ? 0.0 : 1.0) : Scale_Desktop::Whole_Ratio_Parameter(Text_View(answer));
    }
    a.Size.push_back(size);
    a.Steps.push_back(steps);
    a.Periods.push_back(periods);
    a.Weight.push_back(weight);
}

Approximants Ask_Approximants(const Division& d, bool free_octave) {
    Approximants a;
    Cycle cycle;
    for (int32_t i = 1; i <= d.Count; ++i) {
        for (;;) {
            try {
                Ask_Approximant_Values(d, free_octave, i, cycle, a);
                break;
            } catch (const Retry&) {
            } catch (const Scale_Desktop::PARAMETER_ERROR&) {
            } catch (const Math_Exceptions::LEXICAL_ERROR&) {
            } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
            } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            } catch (const CONSTRAINT_ERROR&) {
            }
            Scale_Win_Interface::Put("Illegal parameter");
            Refuse_Answer(6507);
        }
    }
    return a;
}

// The figures of a solution with a free octave, from its residuals over the approximants that
// have a weight: standard deviations and highest deviations, plain and weighted.
struct Residual_Figures {
    double Rms = 0.0;
    double Weighted_Rms = 0.0;
    double Highest = 0.0;
    double Weighted_Highest = 0.0;
};

Residual_Figures Residuals(const Approximants& a, double generator, double octave) {
    Residual_Figures f;
    int32_t counted = 0;
    for (std::size_t i = 0; i < a.Size.size(); ++i) {
        if (a.Weight[i] == 0.0) continue;
        const double e = std::fabs(a.Steps[i] * generator + a.Periods[i] * octave - a.Size[i]);
        const double we = std::fabs(a.Weight[i]) * e;
        f.Rms += e * e;
        f.Weighted_Rms += we * we;
        f.Highest = std::fmax(f.Highest, e);
        f.Weighted_Highest = std::fmax(f.Weighted_Highest, we);
        ++counted;
    }
    if (counted > 0) {
        f.Rms = std::sqrt(f.Rms / counted);
        f.Weighted_Rms = std::sqrt(f.Weighted_Rms / counted);
    }
    return f;
}

// The deviations shown for a free-octave solution: the weighted highest one for TOP; the weighted
// standard deviation and the plain highest one for RMS_TOP.
Solution Free_Octave_Solution(const Approximants& a, double generator, double octave, bool top) {
    const Residual_Figures f = Residuals(a, generator, octave);
    return {f.Weighted_Rms, top ? f.Weighted_Highest : f.Highest, generator, octave};
}

Solution Fixed_Least_Squares(const Approximants& a, double octave) {
    const Scale_Math::Least_Squares_Result r = Scale_Math::Least_Squares_Fit(octave, a.Size, a.Steps, a.Weight);
    return {r.RMS_Error, r.Largest_Error, r.Step, octave};
}

// The minimax fit bounds the weighted deviations; the highest deviation shown is a plain one, as
// for the least-squares fit: the largest distance of an approximant that has a weight from its
// tempered pitch, whole octaves aside.
Solution Fixed_Minimax(const Approximants& a, double octave) {
    const Scale_Math::Minimax_Step_Result r = Scale_Math::Minimax_Step_Fit(octave, a.Size, a.Steps, a.Weight);
    double highest = 0.0;
    for (std::size_t i = 0; i < a.Size.size(); ++i) {
        if (a.Weight[i] == 0.0) continue;
        const double e = a.Size[i] - a.Steps[i] * r.Step;
        highest = std::fmax(highest, std::fabs(e - octave * std::round(e / octave)));
    }
    return {r.RMS_Error, highest, r.Step, octave};
}

Solution Free_Minimax(const Approximants& a, bool top) {
    const Scale_Math::Minimax_Fit_Result r = Scale_Math::Minimax_Fit(a.Size, a.Steps, a.Periods, a.Weight);
    return Free_Octave_Solution(a, r.First, r.Second, top);
}

Solution Free_Least_Squares(const Approximants& a, bool top) {
    const Scale_Math::Least_Squares_Two_Result r = Scale_Math::Least_Squares_Fit_Two(a.Size, a.Steps, a.Periods, a.Weight);
    return Free_Octave_Solution(a, r.First, r.Second, top);
}

// The weights of the TOP and TOP-RMS solutions: the reciprocal sizes of the approximants after
// the generator.
Approximants Size_Weighted(Approximants a) {
    for (std::size_t i = 1; i < a.Size.size(); ++i) a.Weight[i] = 1.0 / a.Size[i];
    return a;
}

std::string Cents(double octaves) { return Scale_Math::Cents_Image(octaves, 6, true); }

// The commas a generator's difference is counted in, with the largest denominator of the fraction
// shown beside each count.
struct Comma {
    double Factor;  // commas per octave
    const char* Unit;
    int32_t Limit;
};

const Comma* Commas() {
    static const Comma commas[] = {
        {1.0 / std::log2(32805.0 / 32768.0), " schismas", 60},
        {1.0 / std::log2(81.0 / 80.0), " syntonic commas", 80},
        {1.0 / std::log2(531441.0 / 524288.0), " Pythagorean commas", 80},
        {1.0 / std::log2(59049.0 / 57344.0), " Harrison's commas", 60},
    };
    return commas;
}

// The catalogue's name of the temperament of Generator and Octave; empty when it has none or
// cannot be read (the listings report that).
std::string Temperament_Name(double generator, const Pitch& octave) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            const Lintemps::Found found = Lintemps::Find(Pitches::From_Octaves(generator), octave);
            return found.Found ? Lintemps::Entry_Name(found.Index) : std::string();
        } catch (const Lintemps::OVERFLOW&) {
            // The entries read before the limit stay: look again among them.
        } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
            return {};
        }
    }
    return {};
}

void Show_Solution(std::string_view label, const Solution& s, const Report_Frame& frame) {
    const std::string l(label);
    if (frame.Top || frame.Rms_Top)
        Put_Text_Line(l + " octave is " + Cents(s.Octave) + ", difference " + Cents(s.Octave - frame.Formal_Octave));
    const double difference = s.Generator - frame.First_Size;
    Put_Text_Line(l + " generator is " + Cents(s.Generator) + ", difference " + Cents(difference) + ", or");
    for (int c = 0; c < 4; ++c) {
        const Comma& comma = Commas()[c];
        const double x = difference * comma.Factor;
        Put_Text_Line(Scale_Math::Float_Image(x, 6) + comma.Unit +
                      Scale_Math::Ratio_Image_Within(std::fabs(x), comma.Limit, 0.0001));
    }
    if (frame.Top) {
        Put_Text_Line("Highest weighted deviation is " + Cents(s.Highest_Deviation));
    } else {
        Put_Text_Line((frame.Rms_Top ? "Weighted standard deviation is " : "Standard deviation is ") + Cents(s.Deviation));
        Put_Text_Line("Highest deviation is " + Cents(s.Highest_Deviation));
    }
    const Pitch octave = frame.Top || frame.Rms_Top ? Pitches::From_Octaves(s.Octave) : frame.Formal_Octave_Pitch;
    const std::string name = Temperament_Name(s.Generator, octave);
    if (!name.empty()) Put_Text_Line("Temperament: " + name);
}

void Show_Pure_Octave_Generator(std::string_view label, const Solution& s, const Report_Frame& frame) {
    if (std::fabs(s.Octave) > 1.0e-12)
        Put_Text_Line(std::string(label) + " generator is " + Cents(s.Generator * frame.Formal_Octave / s.Octave));
}

void Blank_Line() { Put_Text_Line(" "); }

// Pitch memory M := the pitch of Size octaves; False when there is no memory M.
bool Store(int32_t m, double size) {
    if (m > Scale_Desktop::Pitches_Count()) return false;
    Scale_Desktop::Pitch_Memory(m) = Pitches::From_Octaves(size);
    return true;
}

// The mapping of the approximants after the generator: their periods and generator steps.
std::string Wedgie_Line(const Approximants& a) {
    const int32_t m = static_cast<int32_t>(a.Size.size());
    Indexed_Vector<int32_t> periods(1, m - 1), steps(1, m - 1);
    for (int32_t i = 2; i <= m; ++i) {
        periods(i - 1) = a.Periods[static_cast<std::size_t>(i - 1)];
        steps(i - 1) = a.Steps[static_cast<std::size_t>(i - 1)];
    }
    return "Wedgie: " + Harmonicity::Wedge_Product(periods, steps);
}

// The octave fixed: the first solution and the other one, each a fit with the entered weights.
void Fixed_Octave(bool minimax, const Division& d, const Approximants& a, const Report_Frame& frame, bool output,
                  Solution& first, Solution& second) {
    first = minimax ? Fixed_Minimax(a, d.Octave_Size) : Fixed_Least_Squares(a, d.Octave_Size);
    second = minimax ? Fixed_Least_Squares(a, d.Octave_Size) : Fixed_Minimax(a, d.Octave_Size);
    if (!output) return;
    Scale_Win_Interface::Begin_Output(true);
    Show_Solution(minimax ? "Minimax" : "LS", first, frame);
    Blank_Line();
    Show_Solution(minimax ? "LS" : "Minimax", second, frame);
    Scale_Win_Interface::End_Output();
}

// The octave free: the first solution with the entered weights, then the TOP (minimax) and
// TOP-RMS (least-squares) solutions with the size weights, the command's own first; the second
// solution kept is that one.
void Free_Octave(bool top, const Approximants& a, const Report_Frame& frame, bool output, Solution& first,
                 Solution& second) {
    first = top ? Free_Minimax(a, true) : Free_Least_Squares(a, false);
    const Approximants weighted = Size_Weighted(a);
    const Solution top_solution = Free_Minimax(weighted, top);
    const Solution rms_solution = Free_Least_Squares(weighted, top);
    second = top ? top_solution : rms_solution;
    if (!output) return;
    auto show_top = [&] {
        Show_Solution("TOP", top_solution, frame);
        Show_Pure_Octave_Generator("Pure octave (POTOP)", top_solution, frame);
    };
    auto show_rms = [&] {
        Show_Solution("TOP-RMS", rms_solution, frame);
        Show_Pure_Octave_Generator("Pure octave (POTE)", rms_solution, frame);
    };
    Scale_Win_Interface::Begin_Output(true);
    Put_Text_Line(Wedgie_Line(a));
    Blank_Line();
    Show_Solution(top ? "Minimax" : "LS", first, frame);
    if (!top) Show_Pure_Octave_Generator("Pure octave (POLS)", first, frame);
    Blank_Line();
    if (top) {
        show_top();
        Blank_Line();
        show_rms();
    } else {
        show_rms();
        Blank_Line();
        show_top();
    }
    Scale_Win_Interface::End_Output();
}

void Calculate(bool Minimax, bool Top, bool Rms_Top, bool Nooutput) {
    const bool free_octave = Top || Rms_Top;
    const Division d = Ask_Division();
    const Approximants entered = Ask_Approximants(d, free_octave);
    const Report_Frame frame{Top, Rms_Top, d.Octave_Size, d.Formal_Octave, entered.Size[0]};
    Solution first, second;
    if (free_octave)
        Free_Octave(Top, entered, frame, !Nooutput, first, second);
    else
        Fixed_Octave(Minimax, d, entered, frame, !Nooutput, first, second);

    if (d.Count < 2) return;
    bool stored = Store(0, first.Generator);
    if (free_octave)
        stored = stored && Store(1, first.Octave) && Store(2, second.Generator) && Store(3, second.Octave);
    else
        stored = stored && Store(1, second.Generator);
    if (!stored) Illegal_Parameter(6505);
}

}  // namespace

void Sc_Calc_Ls(bool Minimax, bool Top, bool Rms_Top, bool Nooutput) {
    try {
        Checked([&] { Calculate(Minimax, Top, Rms_Top, Nooutput); });
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Report_Error("Expression overflow");
    }
}

}  // namespace Scale_Callbacks
