// Fuzz target for the pitch readers: every line of the input is read by each of them (the
// scale-file pitch line, the exact-decimal form, the prime-exponent vector, the real ratio). Each
// gives a pitch or fails with an error that its header lists; a pitch read from a scale-file
// line has an image that the reader takes back (it can be saved), the same pitch when exact.
// Fuzz seeds: tests/data/scales tests/data/scales/bad
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text.hpp"
#include "fuzz/fuzz_support.hpp"
#include "model/pitches.hpp"

namespace {

using Fuzz_Support::Check;
using Fuzz_Support::Expect_Listed;

void Read(std::string_view line) {
    const Text_View text(line);
    try {
        const Pitches::Pitch p = Pitches::Value(text);
        const std::string image = Pitches::Image(p, false, 5);
        Check(image.find('*') == std::string::npos, "a pitch read can be written");
        const Pitches::Pitch back = Pitches::Value(Text_View(image));
        // A real image may read back as an exact pitch (0 cents is unison); an exact one is exact.
        if (p.Is_Rational()) Check(back.Is_Rational() && back.Exact() == p.Exact(), "an exact image reads back the same");
    } catch (const Orvel_Error& e) {
        Expect_Listed(e, {"MATH_EXCEPTIONS.LEXICAL_ERROR", "MATH_EXCEPTIONS.COMPUTE_ERROR"});
    }
    try {
        (void)Pitches::Value_Exact_Decimal(text);
    } catch (const Orvel_Error& e) {
        Expect_Listed(e, {"MATH_EXCEPTIONS.LEXICAL_ERROR"});
    }
    try {
        (void)Pitches::Value_Monzo(text);
    } catch (const Orvel_Error& e) {
        Expect_Listed(e, {"MATH_EXCEPTIONS.LEXICAL_ERROR", "MATH_EXCEPTIONS.COMPUTE_ERROR"});
    }
    try {
        (void)Pitches::Value_Float_Ratio(text);
    } catch (const Orvel_Error& e) {
        Expect_Listed(e, {"MATH_EXCEPTIONS.LEXICAL_ERROR"});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const size_t end = input.find('\n');
        Read(input.substr(0, end));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    return 0;
}
