// EUCLIDES: the Euclidean approximation listing of the current scale.
#include <cstdint>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/analyse/scale_callbacks_structure.hpp"
#include "handlers/analyse/scale_functions_euclid.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

// Both numbers are read and the scale's length is tested before the output opens, so a refused
// command leaves no listing begun. An empty P2 means rank 1.
void Do_Euclid(std::string_view P1, std::string_view P2) {
    int32_t iterations = 0, rank = 1;
    Checked([&] {
        iterations = Scale_Desktop::Degree_Number(P1);
        if (!P2.empty()) rank = Scale_Desktop::Degree_Number(P2);
    });
    if (iterations < 0 || rank < 1) Illegal_Parameter(5150);
    // The scale needs more tones than the rank: rank 2 with two tones reports that three or more
    // are needed.
    if (Scale_Desktop::Current_Length() <= rank) {
        // Widened before adding, because the largest 32-bit rank plus 1 would overflow.
        Report_Error("Scale should have " + Plain_Image(int64_t{rank} + 1) + " tones or more");
        return;
    }
    Scale_Win_Interface::Begin_Output(true);
    Scale_Functions::Show_Euclid(Put_Output_Line, Scale_Desktop::Current_Scale(), iterations, rank);
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
