// The typed answers of FRETBOARD: the input, split at its first line feed, is the tonic and the
// strings text, read against 12 equal steps and charted; every line fits the chart's width.
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_support.hpp"
#include "handlers/analyse/scale_functions_fretboard.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\n');
    const std::string_view tonic = split == std::string_view::npos ? std::string_view("0") : input.substr(0, split);
    const std::string_view strings = split == std::string_view::npos ? input : input.substr(split + 1);
    Scale_Bounded::Scale equal(1200), notes(1200);
    for (int k = 1; k <= 12; ++k)
        Scale_Bounded::Append(equal, Pitches::Pitch::Make_Real(std::exp2(k / 12.0)));
    Scale_Bounded::Append(notes, Pitches::Pitch::Make_Real(1.25));
    Scale_Bounded::Append(notes, Pitches::Pitch::Make_Real(1.5));
    try {
        Scale_Functions::Fretboard_Request request;
        request.Strings = Scale_Functions::Read_Strings(strings, equal, Pitch_Notations::Notation_Code::E12,
                                                        Pitches::Unison);
        if (request.Strings.Degrees.size() > static_cast<size_t>(Scale_Functions::Max_Strings)) abort();
        request.Tonic = Scale_Functions::String_Degree(tonic, equal, Pitch_Notations::Notation_Code::E12,
                                                       Pitches::Unison);
        if (request.Tonic < 0) return 0;
        Scale_Functions::Show_Fretboard(
            [&](std::string_view line) {
                if (line.size() > static_cast<size_t>(request.Line_Length)) abort();
                return true;
            },
            equal, notes, request);
    } catch (const Orvel_Error& e) {
        // A text that is neither a note name nor a degree, a name that no degree carries, string
        // degrees beyond the 32-bit range, a pitch of the chart beyond the range of pitches.
        Fuzz_Support::Expect_Listed(e, {"SCALE_FUNCTIONS.ARGUMENT_ERROR", "SCALE_FUNCTIONS.NO_STRING_ERROR",
                                        "CONSTRAINT_ERROR", "MATH_EXCEPTIONS.COMPUTE_ERROR"});
    }
    return 0;
}
