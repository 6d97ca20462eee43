// The pitch codes of the ECHO text: the input is the rest of an ECHO line from a "%" on. Any
// failure leaves the text unchanged, so an error that leaves the substitution is a finding.
// Fuzz seeds: fuzz/seeds/echo_codes
#include <cstddef>
#include <cstdint>
#include <string>

#include "desktop/pitch_functions.hpp"
#include "desktop/scale_desktop.hpp"
#include "fuzz/fuzz_support.hpp"
#include "notation/pitch_notations.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Scale_Desktop::Initialize();
        Pitch_Notations::Initialize();
        return true;
    }();
    (void)ready;
    const std::string text = "%" + std::string(reinterpret_cast<const char*>(data), size);
    // Every failure gives the text unchanged: the substitution raises nothing.
    Fuzz_Support::Try([&] { (void)Pitch_Functions::Substitute_Pitch_Code(Text_View(text), 261.6255653005986); }, {});
    return 0;
}
