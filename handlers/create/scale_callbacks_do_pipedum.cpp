// PIPEDUM and its /SCALE, /TETRA and /VERTICES forms: the periodicity block of a set of unison
// vectors, with the report of their determinant and wedgie; and the wedgie line itself, which
// the tempering commands write too.
#include <optional>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/text.hpp"
#include "handlers/create/scale_callbacks_just_intonation.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitches.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

using Command_Codes::Command_Code;
using Scale_Bounded::Pitch_Array;

// The most primes that the vectors may hold, and so the most dimensions of a block.
constexpr int32_t Max_Block_Primes = 12;
// The length of the wedgie text.
constexpr int Wedgie_Capacity = 512;

// The unison vectors typed in one by one (at least two); none when too few are asked for, which
// has been reported.
std::optional<Pitch_Array> Typed_Vectors() {
    const int32_t n =
        Ask_Or<int32_t>("Enter number of unison intervals [2]: ", 2, Scale_Desktop::Natural_Parameter);
    if (n < 2) {
        Report_Error("At least two unison intervals");
        return std::nullopt;
    }
    Pitch_Array vectors(1, n);
    for (int32_t j = 1; j <= n; ++j)
        vectors(j) = Ask_Pitch_Until_Read("Enter interval" + Int_Utilities::Image(j) + ": ", false, true, true);
    return vectors;
}

void Build_Block(std::string_view p1, Command_Code code) {
    const std::string_view name = Command_Codes::Image(code);
    const bool from_scale = name.find("_SCALE") != std::string_view::npos;
    const bool tetra = name.find("_TETRA") != std::string_view::npos;
    const bool vertices = name.find("_VERTICES") != std::string_view::npos;
    const int32_t slot = Scale_Desktop::Checked_Scale_Number(p1);

    Pitch_Array vectors;
    int32_t target = slot;
    if (from_scale) {
        const Scale_Bounded::Scale& source = Scale_Desktop::Slot(slot);
        if (Scale_Bounded::Length(source) == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 3451));
        if (!Scale_Bounded::Is_Rational(source)) {
            Report_Error("Scale has not all rational pitches");
            return;
        }
        vectors = Scale_Bounded::To_Array(source);
        target = 0;
    } else {
        std::optional<Pitch_Array> typed = Typed_Vectors();
        if (!typed) return;
        vectors = std::move(*typed);
    }

    const int32_t ignored =
        Ask_Or<int32_t>("A prime number to ignore (default: 2, none: 1): ", 2, Scale_Desktop::Positive_Parameter);
    Indexed_Vector<int32_t> primes(1, Max_Block_Primes, 0);
    const int32_t prime_count = Harmonicity::Collect_Primes(vectors, primes);
    bool present = ignored == 1;
    for (int32_t i = 1; i <= prime_count; ++i) present = present || primes(i) == ignored;
    if (!present) {
        Report_Error("Prime not present");
        return;
    }

    bool other_configuration = false;
    std::vector<double> shifts;
    if (!tetra && !vertices) {
        other_configuration = Ask_Yes_No("When size is even take other configuration Y/N? [N] ", false);
        for (int32_t i = 1; i <= prime_count; ++i) {
            if (primes(i) == ignored) continue;
            const auto k = static_cast<int32_t>(shifts.size()) + 1;
            shifts.push_back(Ask_Or<double>("Enter shift for dimension" + Int_Utilities::Image(k) + " [0.0]", 0.0,
                                            Scale_Desktop::Real_Parameter));
        }
    }

    Scale_Bounded::Scale& built = Scale_Desktop::Slot(target);
    Scale_Bounded::Scale before(built.Max());
    Scale_Bounded::Copy(built, before);
    Make_Scale::Periodicity_Block_Result block{};
    int32_t tones = 0;
    try {
        block = Make_Scale::Periodicity_Block(built, vectors, shifts, ignored, tetra, vertices, other_configuration);
        tones = Scale_Bounded::Length(built) + 1;
        // The ignored prime is the block's interval of equivalence: its tones are reduced into it
        // and it ends the scale, as NORMALIZE with it would (the lattice products alone run over
        // many periods, with the largest of them taken as the period). Without an ignored prime
        // the block stays as the lattice gives it.
        if (ignored != 1) Scale_Utilities::Set_Period(built, Pitches::From_Integer(ignored));
    } catch (const Scale_Bounded::OVERFLOW&) {
        // A block that fills the memory has no room for its period: the memory stays as it was.
        Scale_Bounded::Copy(before, built);
        throw;
    } catch (const Make_Scale::ARGUMENT_ERROR&) {
        Report_Error("Too few intervals for the number of primes");
        return;
    } catch (const Make_Scale::TOO_MANY_UNITS&) {
        Report_Error("Too many intervals for the number of primes");
        return;
    } catch (const Make_Scale::NO_SOLUTION&) {
        Report_Error("Intervals are not independent");
        return;
    }
    Scale_Desktop::Clear_Description(target);

    Scale_Win_Interface::Begin_Output(true);
    Scale_Win_Interface::Put_Line("Determinant of unison interval vectors:" + Int_Utilities::Image(block.N));
    try {
        Scale_Win_Interface::Put_Line(Wedgie_Image(vectors));
    } catch (const Harmonicity::PRIME_ERROR&) {
        Scale_Win_Interface::Put_Line("Wedgie (too high prime)");
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        // No wedgie can be formed from these vectors: the line is left out.
    }
    if (!tetra && !vertices && block.N != tones)
        Scale_Win_Interface::Put_Line("Warning: number of tones produced not equal to determinant");
    if (block.Common_Divisor) Scale_Win_Interface::Put_Line("Warning: periodicity block has torsion element(s)");
    Scale_Win_Interface::End_Output();
}

}  // namespace

std::string Wedgie_Image(const Pitch_Array& Vectors) {
    Text text(std::string(Wedgie_Capacity, ' '));
    const Harmonicity::Wedgie_Result wedgie = Harmonicity::Wedgie(Vectors, false, text);
    std::string line = text.View().Up_To(wedgie.Last).Str();
    if (!wedgie.No_Zero) line += " (no unique TOP tuning)";
    return line;
}

void Do_Pipedum(std::string_view P1, Command_Code Code) {
    Checked([&] { Build_Block(P1, Code); });
}

}  // namespace Scale_Callbacks
