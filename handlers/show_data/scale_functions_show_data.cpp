// The SHOW DATA frame: the shared values, the fixed order of the steps and blocks, and the
// handlers that turn a stop inside a block into its interruption line.
#include "handlers/show_data/scale_functions_show_data.hpp"

#include <cmath>
#include <string>

#include "foundation/control_c.hpp"
#include "model/pitches.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

constexpr double Duplicate_Tolerance = 1.0e-10;

// Runs one block: a stop request while it computes ends it with "* Name interrupted *".
// Show_Data_Not_Continue and every failure pass through.
template <class Block>
void Run_Block(Show_Data_Report& r, std::string_view name, Block block) {
    try {
        block(r);
    } catch (const Control_C::Control_C&) {
        r.Put("* " + std::string(name) + " interrupted *");
    }
}

}  // namespace

Show_Data_Report::Show_Data_Report(const Output_Procedure& output, const Scale_Bounded::Scale& s, int width,
                                   double frequency)
    : Output(output), S(s), W(width), F(frequency), U(s.Max()) {
    N = Scale_Bounded::Length(s);
    A = Scale_Bounded::Pitch_Array(1, N);
    for (int32_t i = 1; i <= N; ++i) A(i) = Scale_Bounded::Pitch_Of(s, i);
    Oct = Scale_Bounded::Period_Octaves(s);
    Fifth = std::log2(1.5);
    Third = std::log2(1.25);
    Asc = Scale_Utilities::Is_Ascending(s);
    Scale_Bounded::Copy(s, U);
    Scale_Utilities::Remove_Duplicates(U, Duplicate_Tolerance);
    M = Scale_Bounded::Length(U);
    Unique = M == N || N == 0;
}

void Show_Data_Report::Put(std::string_view line) const {
    if (!Output(line)) throw Show_Data_Not_Continue();
}

std::string Show_Data_Label(std::string_view text) {
    std::string label(text);
    if (label.size() < 36) label.resize(36, ' ');
    return label + ":";
}

void Show_Data(const Output_Procedure& output, const Scale_Bounded::Scale& s, int w, double f) {
    try {
        Show_Data_Report r(output, s, w, f);
        // The first section. Steps without a block of their own leave the report on a stop.
        Show_Data_Step_Statistics(r);  // the number of notes, the header and the step sizes
        Show_Data_Monotonicity(r);
        Run_Block(r, "Propriety and other structural properties", Show_Data_Propriety);
        // The interval functions and the symmetry tests read the classes the propriety block
        // counts: after a stop inside that count they would report a half-made table.
        if (r.Classes_Counted)
            Run_Block(r, "Interval functions", Show_Data_Interval_Functions);
        else
            r.Put("* Interval functions interrupted *");
        Show_Data_Octave_Species(r);
        Run_Block(r, "Tetrachordalness", Show_Data_Tetrachordalness);
        Run_Block(r, "Temperament tests", Show_Data_Temperament_Tests);
        Run_Block(r, "Genus test", Show_Data_Genus_Test);
        Run_Block(r, "Intervallic properties", Show_Data_Intervallic_Properties);
        // The second section, also for an empty scale.
        r.Put("-- Rational properties --");
        Run_Block(r, "Prime limit", Show_Data_Prime_Limit);
        if (!r.Rat) return;  // a scale with a real pitch ends with its prime limit
        Show_Data_Harmonicity(r);
        Show_Data_Fundamental(r);
        Run_Block(r, "EC", Show_Data_EC);
        Show_Data_Complexity(r);
        Run_Block(r, "Lattice compactness", Show_Data_Lattice_Compactness);
        Run_Block(r, "Prime exponents", Show_Data_Prime_Exponents);
        Run_Block(r, "JI-epimorphisms", Show_Data_JI_Epimorphisms);
    } catch (const Show_Data_Not_Continue&) {
        // The output procedure has already told the user; nothing more is written.
    }
}

}  // namespace Scale_Functions
