// COMPARE/EQUAL, COPY/RANDOM, COPY/NOTATION and COPY/PITCH/RANDOM: commands that read the scale
// and pitch memories rather than build scales.
#include <cstdint>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/random_numbers.hpp"
#include "handlers/search/scale_callbacks_fits_chords.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_reading.hpp"

namespace Scale_Callbacks {

namespace {

// Two scales are the same when their degrees differ by less than this (octaves).
constexpr double Same_Degree = 1.0e-9;

}  // namespace

// Compares each pair of filled slots once, from the given slot up to the last, with the lower
// number first. Slots below the given one are not looked at. Three equal scales in 1, 2 and 3 give
// three reports: 1 and 2, 1 and 3, 2 and 3.
void Do_Compare_Equal(std::string_view P1) {
    int32_t first = 0;
    Checked([&] { first = Scale_Desktop::Checked_Scale_Number(P1); });
    const int32_t highest = Scale_Desktop::Last_Slot();
    Scale_Win_Interface::Begin_Output(true);
    for (int32_t i = first; i < highest; ++i) {
        const int32_t n = Scale_Desktop::Length_Of(i);
        if (n == 0) continue;
        Control_C::Check_Break();
        for (int32_t j = i + 1; j <= highest; ++j) {
            // The lengths are compared first, so the deviation is only computed for scales with
            // the same number of degrees.
            if (Scale_Desktop::Length_Of(j) != n) continue;
            // Written as a negated less-than so that a NaN deviation counts as different.
            if (!(Scale_Utilities::Max_Deviation(Scale_Desktop::Slot(i), Scale_Desktop::Slot(j)) < Same_Degree)) continue;
            if (!Put_Output_Line("scale" + Int_Utilities::Image(i) + " and" + Int_Utilities::Image(j) +
                                 ", size:" + Int_Utilities::Image(n)) ||
                !Put_Output_Line(Scale_Desktop::Description_Of(i)) ||
                !Put_Output_Line(Scale_Desktop::Description_Of(j)))
                return;
        }
    }
    Scale_Win_Interface::End_Output();
}

// Picks among the filled memories with equal weight in two passes: the first counts them, the
// second walks to the one drawn. Slot 0 is never a source, as both passes start at 1.
void Do_Copy_Random(std::string_view P1) {
    const int32_t memories = Scale_Desktop::Scale_Count();
    int32_t filled = 0;
    for (int32_t k = 1; k <= memories; ++k)
        if (Scale_Desktop::Length_Of(k) != 0) ++filled;
    // Without this test the draw below would be asked for a number from the empty range 1 to 0.
    if (filled == 0) {
        Report_Error("No empty scale memories");
        return;
    }
    int32_t target = 0;
    Checked([&] { target = Scale_Desktop::Checked_Scale_Number(P1); });
    int32_t wanted = Random_Numbers::Random_Integer(1, filled);
    for (int32_t k = 1; k <= memories; ++k) {
        // The countdown is reached only for filled memories. With 2, 5 and 7 filled and 2 drawn,
        // memory 2 lowers it to 1 and memory 5 to 0, so 5 is copied.
        if (Scale_Desktop::Length_Of(k) == 0 || --wanted != 0) continue;
        Scale_Desktop::Copy_Slot(k, target);
        return;
    }
}

void Do_Copy_Notation(std::string_view P1, std::string_view P2, std::string_view P3) {
    const int32_t memory = Scale_Desktop::Pitch_Memory_Number(P2);
    const Pitch_Notations::Notation_Code code =
        P3.empty() ? Pitch_Notations::Current_Notation : Pitch_Notations::Value_Of_Code(P3);
    // The note is read into a local pitch first, so a name that is not found leaves the pitch
    // memory unchanged.
    Pitches::Pitch pitch;
    try {
        pitch = Pitch_Notations::Value_Of_Note(P1, code);
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        Report_Error("Note name was not found");
        return;
    }
    Scale_Desktop::Pitch_Memory(memory) = pitch;
}

// The draw is uniform in octaves, not in frequency ratio: between 1/1 and 2/1 a draw of 0.5 gives
// half an octave, 600 cents. The bounds may come in either order, since a negative difference just
// runs downwards from the first.
void Do_Copy_Pitch_Random(std::string_view P1, std::string_view P2, std::string_view P3) {
    const int32_t memory = Scale_Desktop::Pitch_Memory_Number(P3);
    double low = 0.0, high = 0.0;
    Checked([&] {
        low = Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(P1));
        high = Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(P2));
    });
    const double u = Random_Numbers::Uniform();
    Scale_Desktop::Pitch_Memory(memory) = Pitches::From_Octaves(low + u * (high - low));
}

}  // namespace Scale_Callbacks
