// A whole ECHO text: its tokens and the placeholders of the scale memories, the loop counter,
// file names, attributes and notation, each token substituted on its own.
// Fuzz seeds: fuzz/seeds/echo_line
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "handlers/general/scale_callbacks_calculate.hpp"
#include "notation/pitch_notations.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Scale_Desktop::Initialize();
        Pitch_Notations::Initialize();
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Blanks pass unchanged, so a text without "%" comes back as it was.
    const std::string result = Scale_Callbacks::Do_Echo(text, 261.6255653005986);
    if (text.find('%') == std::string::npos && result != text) abort();
    return 0;
}
