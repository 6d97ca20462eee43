// Fuzz target for the number readers: the input's first line is read as an integer (the lenient
// reader in bases 10 and 16, and the integer literal), as a rational (plain and mixed), and as a
// real (in bases 10 and 12, the decimal reader and the ratio reader), and whole (the readers of
// the values a user gives). Each gives a value or fails with an error that its header lists; a
// real read whole is the real that the decimal reader reads from the same text, and a text that
// the whole readers take is one that Is_Whole_Ratio calls whole.
// Fuzz seeds: fuzz/seeds/number_lines
// Lines never meet: one line an input reaches every path that several do, many times as often
// (the seeds are the distinct lines of the scale and mapping fixtures, one a file).
// Fuzz max_len: 4096
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/int_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "foundation/rational_math_lib.hpp"
#include "foundation/text.hpp"
#include "fuzz/fuzz_support.hpp"
#include "model/integer_literal.hpp"
#include "model/scale_math.hpp"

namespace {

using Fuzz_Support::Check;
using Fuzz_Support::Try;

void Read(std::string_view line) {
    const Text_View text(line);
    for (int base : {10, 16}) Try([&] { (void)Int_Utilities::Value(text, base); }, {"INT_UTILITIES.LEXICAL_ERROR"});
    Try([&] { (void)Integer_Literal::Value(text); }, {"CONSTRAINT_ERROR"});
    for (bool mixed : {false, true}) {
        Try(
            [&] {
                const Rational_Math_Lib::Rational r = Rational_Math_Lib::Value(text, mixed);
                Check(r.Denominator > 0, "a rational read has a positive denominator");
            },
            {"MATH_EXCEPTIONS.LEXICAL_ERROR", "MATH_EXCEPTIONS.ARGUMENT_ERROR", "MATH_EXCEPTIONS.COMPUTE_ERROR"});
    }
    for (int base : {10, 12})
        Try([&] { (void)Long_Float_Utilities::Value_In_Base(text, base); },
            {"LONG_FLOAT_UTILITIES.LEXICAL_ERROR", "CONSTRAINT_ERROR"});
    Try([&] { Check(std::isfinite(Scale_Math::Float_Value(text)), "a real read is finite"); },
        {"MATH_EXCEPTIONS.LEXICAL_ERROR"});
    Try([&] { (void)Scale_Math::Ratio_Value(text); }, {"MATH_EXCEPTIONS.LEXICAL_ERROR", "MATH_EXCEPTIONS.ARGUMENT_ERROR"});
    const bool whole = Scale_Math::Is_Whole_Ratio(text);
    Try(
        [&] {
            const double x = Scale_Math::Whole_Float_Value(text);
            Check(whole, "a real read whole is a whole number");
            Check(x == Scale_Math::Float_Value(text), "a real read whole is the real the decimal reader reads");
        },
        {"MATH_EXCEPTIONS.LEXICAL_ERROR"});
    Try(
        [&] {
            const double x = Scale_Math::Whole_Ratio_Value(text);
            Check(whole, "a ratio read whole is a whole ratio");
            Check(std::isfinite(x), "a ratio read whole is finite");
        },
        {"MATH_EXCEPTIONS.LEXICAL_ERROR", "MATH_EXCEPTIONS.ARGUMENT_ERROR"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Read(input.substr(0, input.find('\n')));
    return 0;
}
