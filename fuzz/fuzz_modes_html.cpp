// The HTML page of a mode catalogue: the input becomes the catalogue of a temporary home
// directory, from which the page is written there. The message boxes of a missing catalogue are
// answered without the toolkit.
// Fuzz seeds: fuzz/seeds/modenam tests/data/modes
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_home.hpp"
#include "gui/callback_support.hpp"
#include "gui/message_box.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool answered = [] {
        Message_Box::Set_Answerer([](const Message_Box::Request&) { return Message_Box::OK; });
        return true;
    }();
    (void)answered;
    Fuzz_Home::Write("modenam.par", data, size);
    Callback_Support::Modes_Html("modenam.par", "modename.html");
    return 0;
}
