// The APPROXIMATE, FAREY, PROJECT and QUANTIZE families, registered with the dispatch table.
#include "handlers/approximate/scale_callbacks_approximation.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

void Register_Approximation_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Approx", &Do_Approx);
    Register_Routine("Scale_Callbacks.Do_Approximate_Insert", &Do_Approximate_Insert);
    Register_Routine("Scale_Callbacks.Do_Approximate_Intervals", &Do_Approximate_Intervals);
    Register_Routine("Scale_Callbacks.Do_Approx_Leastsquare", &Do_Approx_Leastsquare);
    Register_Routine("Scale_Callbacks.Do_Approximate_Super", &Do_Approximate_Super);

    Register_Routine("Scale_Callbacks.Do_Farey", &Do_Farey);
    Register_Routine("Scale_Callbacks.Do_Farey_Find_Key", &Do_Farey_Find_Key);
    Register_Routine("Scale_Callbacks.Do_Farey_Leastsquare", &Do_Farey_Leastsquare);
    Register_Routine("Scale_Callbacks.Do_Farey_Logarithmic", &Do_Farey_Logarithmic);

    Register_Routine("Scale_Callbacks.Do_Project", &Do_Project);
    Register_Routine("Scale_Callbacks.Do_Project_Match", &Do_Project_Match);
    Register_Routine("Scale_Callbacks.Do_Project_Temper", &Do_Project_Temper);
    Register_Routine("Scale_Callbacks.Do_Project_Val", &Do_Project_Val);

    Register_Routine("Scale_Callbacks.Do_Quantize_Round", &Do_Quantize_Round);
    Register_Routine("Scale_Callbacks.Do_Quantize_Consistent", &Do_Quantize_Consistent);
    Register_Routine("Scale_Callbacks.Do_Quantize_Linear_Ceiling", &Do_Quantize_Linear_Ceiling);
    Register_Routine("Scale_Callbacks.Do_Quantize_Pitch_Best", &Do_Quantize_Pitch_Best);
    Register_Routine("Scale_Callbacks.Do_Quantize_Pitch_Consistent", &Do_Quantize_Pitch_Consistent);
}

}  // namespace Scale_Callbacks
