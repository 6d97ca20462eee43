// DIVIDE/GENERATOR and DIVIDE/FIRST_GEN: the chains of generators and periods that come closest
// to a pitch, each with its comma, its adjusted generator, the named temperament of that
// generator and the sizes of its well-formed scales.
#include <cmath>
#include <cstdlib>
#include <string>

#include "foundation/text_characters.hpp"
#include "analysis/generator_chains.hpp"
#include "analysis/lintemps.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/search/scale_callbacks_searches.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;

constexpr size_t Line_Size = 160;
constexpr size_t Name_Column = 63;  // where a temperament's name starts (1-based)

// The "WF:" line: the well-formed sizes of a generator that is the fraction R of the period, for
// a chain of K generators: sizes below |k| - 1 are passed over, the list ends with " ..." after
// the larger of 12 |k| and 100 (and after 9999), and is cut when the line is full.
std::string Well_Formed_Line(double r, int32_t k) {
    std::string line = "WF:";
    const int32_t span = std::abs(k);
    const int32_t highest = std::max(12 * span, 100);
    Generator_Chains::Well_Formed_Sizes(r, [&](int32_t size) {
        std::string piece;
        bool more = true;
        if (size > highest || size > 9999) {
            piece = " ...";
            more = false;
        } else if (size < span - 1) {
            return true;
        } else {
            piece = Int_Utilities::Image(size);
        }
        if (line.size() + piece.size() > Line_Size) return false;
        line += piece;
        return more;
    });
    return line;
}

// The line of one combination, or empty when its adjusted generator fills the period.
std::string Combination_Line(const Generator_Chains::Combination& c, const Pitch& given, const Pitch& generator,
                             const Pitch& period, double g_size, double p_size) {
    std::string line = "[" + Int_Utilities::Image(c.Periods) + " " + Int_Utilities::Image(c.Generators) +
                       "]:" + Scale_Math::Cents_Image(c.Size, 4, true) + ", diff. " +
                       Scale_Math::Cents_Image(c.Error, 4, false);
    if (c.Generators >= -31 && c.Generators <= 31) {
        const Pitch comma = Pitches::Multiply(Pitches::Divide(Pitches::Power(period, c.Periods), given),
                                              Pitches::Power(generator, c.Generators));
        if (comma.Is_Rational()) line += " =" + Pitches::Image(comma, false, 0);
    }
    if (c.Generators == 0) return line;
    const double adjusted = Generator_Chains::Adjusted_Generator(c, g_size);
    if (std::fabs(adjusted / p_size) >= 0.999999999) return {};
    line += ", g =" + Scale_Math::Cents_Image(adjusted, 7, true);
    const Lintemps::Found entry = Lintemps::Find(Pitches::From_Octaves(adjusted), period);
    if (entry.Found) {
        if (line.size() < Name_Column - 1)
            line.resize(Name_Column - 1, ' ');
        else
            line += ' ';
        line += Lintemps::Entry_Name(entry.Index);
    }
    // The temperament's name may hold characters beyond ASCII: the line ends between two of them.
    Text_Characters::Cut(line, Line_Size);
    return line;
}

}  // namespace

void Do_Divide_Gen(std::string_view P1, std::string_view P2, std::string_view P3, bool All, bool First_Gen) {
    (void)All;  // the table passes False: only the good combinations are listed
    const Pitch given = Scale_Desktop::Pitch_Parameter(P1);
    const Pitch generator = Scale_Desktop::Pitch_Parameter(P2);
    const Pitch period = P3.empty() ? Pitches::Octave : Scale_Desktop::Pitch_Parameter(P3);
    const double lg = Pitches::Log2_Of(given), g_size = Pitches::Log2_Of(generator), p_size = Pitches::Log2_Of(period);
    Scale_Win_Interface::Begin_Output(true);
    if (p_size == 0.0) {
        Put_Output_Line("no solutions");
    } else if (Put_Output_Line("given pitch:" + Scale_Math::Cents_Image(lg, 7, true) + ", generators:" +
                               Scale_Math::Cents_Image(g_size, 7, true) + " &" +
                               Scale_Math::Cents_Image(p_size, 7, true))) {
        auto write = [&](const Generator_Chains::Combination& c) {
            const std::string line = Combination_Line(c, given, generator, period, g_size, p_size);
            if (line.empty()) return true;
            if (!Put_Output_Line(line)) return false;
            if (c.Generators == 0) return true;
            const double r = std::fabs(Generator_Chains::Adjusted_Generator(c, g_size) / p_size);
            if (!Put_Output_Line(Well_Formed_Line(r, c.Generators))) return false;
            return !First_Gen;
        };
        Generator_Chains::Search(lg, g_size, p_size, Scale_Desktop::Max_Diff, write);
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
