// The pitch calculator: the input is an expression as typed in CALCULATE or a dialog field,
// evaluated with the scale desktop's operand readers in both syntaxes.
// Fuzz seeds: fuzz/seeds/pitch_calculator
#include <cstddef>
#include <cstdint>
#include <string>

#include "analysis/calc_evaluate.hpp"
#include "desktop/scale_desktop.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Scale_Desktop::Initialize();
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (bool alternative : {false, true}) {
        Pitches::Pitch result;
        try {
            (void)Calc_Evaluate::Evaluate(Text_View(text), alternative, result);
        } catch (const Orvel_Error& e) {
            // The calculator's three errors and its operand readers'.
            Fuzz_Support::Expect_Listed(e, {"PITCH_CALCULATOR.SYNTAX_ERROR", "MATH_EXCEPTIONS.ARGUMENT_ERROR",
                                            "MATH_EXCEPTIONS.COMPUTE_ERROR", "SCALE_DESKTOP.PARAMETER_ERROR",
                                            "SCALE_DESKTOP.PITCH_NO_ERROR"});
        }
    }
    return 0;
}
