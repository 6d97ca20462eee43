// Fuzz target for the pitch readers: the input's first line is read by each of them (the
// scale-file pitch line, the exact-decimal form, the prime-exponent vector, the real ratio). Each
// gives a pitch or fails with an error that its header lists; a pitch read from a scale-file
// line has an image that the reader takes back (it can be saved), the same pitch when exact; a
// line that the quick test Is_Surely_No_Value calls no value fails in the reader too; the readers
// without errors (Try_Value, Try_Value_Exact_Decimal) give what the raising ones give; the reader
// of a parameter's whole text (Try_Value_Whole) takes no text that the line reader refuses, and
// gives the same pitch.
// Fuzz seeds: fuzz/seeds/number_lines
// Lines never meet: one line an input reaches every path that several do, many times as often
// (the seeds are the distinct lines of the scale and mapping fixtures, one a file).
// Fuzz max_len: 4096
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/text.hpp"
#include "fuzz/fuzz_support.hpp"
#include "model/pitches.hpp"

namespace {

using Fuzz_Support::Check;

void Read(std::string_view line) {
    const Text_View text(line);
    std::optional<Pitches::Pitch> read;
    bool computed_out = false;  // Value raised COMPUTE_ERROR
    try {
        read = Pitches::Value(text);
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {"MATH_EXCEPTIONS.LEXICAL_ERROR", "MATH_EXCEPTIONS.COMPUTE_ERROR"});
        computed_out = e.Full_Name() == "MATH_EXCEPTIONS.COMPUTE_ERROR";
    }
    // The reader without errors gives the same pitch, nothing where Value raised LEXICAL_ERROR,
    // and passes its COMPUTE_ERROR.
    if (computed_out) {
        bool passed = false;
        try {
            (void)Pitches::Try_Value(text);
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            passed = true;
        }
        Check(passed, "Try_Value passes the COMPUTE_ERROR of Value");
    } else {
        const std::optional<Pitches::Pitch> quiet = Pitches::Try_Value(text);
        Check(quiet.has_value() == read.has_value() && (!quiet || Pitches::Identical(*quiet, *read)),
              "Try_Value gives what Value gives");
    }
    if (!computed_out) {
        const std::optional<Pitches::Pitch> whole = Pitches::Try_Value_Whole(text);
        Check(!whole || (read && Pitches::Identical(*whole, *read)), "a whole text reads as its line");
    }
    if (read) {
        // Its image must read back (an error here escapes as a finding).
        const std::string image = Pitches::Image(*read, false, 5);
        Check(image.find('*') == std::string::npos, "a pitch read can be written");
        const Pitches::Pitch back = Pitches::Value(Text_View(image));
        // A real image may read back as an exact pitch (0 cents is unison); an exact one is exact.
        if (read->Is_Rational()) Check(back.Is_Rational() && back.Exact() == read->Exact(), "an exact image reads back the same");
    }
    // A text that the quick test calls no value is one that the reader refuses.
    if (Pitches::Is_Surely_No_Value(line, false)) Check(!read, "a text called no value is refused");
    std::optional<Pitches::Pitch> exact;
    Fuzz_Support::Try([&] { exact = Pitches::Value_Exact_Decimal(text); }, {"MATH_EXCEPTIONS.LEXICAL_ERROR"});
    const std::optional<Pitches::Pitch> quiet_exact = Pitches::Try_Value_Exact_Decimal(text);
    Check(quiet_exact.has_value() == exact.has_value() && (!quiet_exact || Pitches::Identical(*quiet_exact, *exact)),
          "Try_Value_Exact_Decimal gives what Value_Exact_Decimal gives");
    if (Pitches::Is_Surely_No_Value(line, true)) Check(!exact, "a text called no exact value is refused");
    Fuzz_Support::Try([&] { (void)Pitches::Value_Monzo(text); },
                      {"MATH_EXCEPTIONS.LEXICAL_ERROR", "MATH_EXCEPTIONS.COMPUTE_ERROR"});
    Fuzz_Support::Try([&] { (void)Pitches::Value_Float_Ratio(text); }, {"MATH_EXCEPTIONS.LEXICAL_ERROR"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Read(input.substr(0, input.find('\n')));
    return 0;
}
