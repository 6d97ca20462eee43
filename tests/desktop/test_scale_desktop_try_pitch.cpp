// The pitch readers of parameters that give nothing for a text that does not read: for every
// text they give what the raising readers give, nothing where those raise PARAMETER_ERROR for a
// text that is no reference, and the raising readers' error in every other case.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "desktop/scale_desktop_try_pitch.hpp"
#include "support/pitch_print.hpp"
#include "support/scale_text.hpp"

namespace {

using Pitches::Pitch;

// What a reader did with a text: its pitch, or the full name of its error.
struct Outcome {
    std::optional<Pitch> pitch;
    std::string error;
};

Outcome Outcome_Of(const std::function<std::optional<Pitch>()>& read) {
    try {
        return {read(), {}};
    } catch (const Orvel_Error& e) {
        return {std::nullopt, e.Full_Name()};
    }
}

TEST(TryPitchParameters, AgreeWithTheRaisingReaders) {
    Scale_Desktop::Initialize();
    Scale_Bounded::Copy(Scale_Text::Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1"), Scale_Desktop::Slot(0));
    const char* texts[] = {
        "3/2", "1.5", "1.25", "0", "0/5", "0.0", "-3.5", "-1", "700,0", "|-1 1>", "|1 0", "|x>", "|-2147483648 1>",
        "0/2.5", "abc", "x1", "1x", "3/0", "1e9999", "1.23456789", " 5/4", "5/4 ", "\v2", "!", "/", ".", "-", "%2",
        "%0", "%99", "%x", "$0", "$99", "$-1", "$*", "$", "N", "n", "[7/5]", "[x]", "%3%99", "9/8!x",
        "1/1", "1.0", "2147483648/1", "99999999999999999999", "1e6", "1200000000.5", "%G", "%si",
    };
    for (const char* text : texts) {
        for (const bool exact : {false, true}) {
            const Text_View view(text);
            const bool reference = Scale_Desktop::Is_Pitch_Reference(view);
            struct Pair {
                std::function<Pitch()> raising;
                std::function<std::optional<Pitch>()> trying;
            };
            const Pair pairs[] = {
                {[&] { return Scale_Desktop::Pitch_Or_Zero_Parameter(view, exact); },
                 [&] { return Scale_Desktop::Try_Pitch_Or_Zero_Parameter(view, exact); }},
                {[&] { return Scale_Desktop::Pitch_Parameter_Alt(view, exact); },
                 [&] { return Scale_Desktop::Try_Pitch_Parameter_Alt(view, exact); }},
            };
            for (const Pair& pair : pairs) {
                const Outcome raised = Outcome_Of([&] { return std::optional<Pitch>(pair.raising()); });
                const Outcome tried = Outcome_Of(pair.trying);
                if (!reference && raised.error == "SCALE_DESKTOP.PARAMETER_ERROR") {
                    EXPECT_EQ(tried.error, "") << text << exact;
                    EXPECT_FALSE(tried.pitch) << text << exact;
                    continue;
                }
                EXPECT_EQ(tried.error, raised.error) << text << exact;
                ASSERT_EQ(tried.pitch.has_value(), raised.pitch.has_value()) << text << exact;
                if (raised.pitch) {
                    EXPECT_TRUE(Pitches::Identical(*tried.pitch, *raised.pitch)) << text << exact;
                }
            }
        }
    }
}

TEST(TryPitchParameters, BlankTextsRaiseAsInTheRaisingReaders) {
    for (const char* text : {"", "  ", "\t"}) {
        for (const bool exact : {false, true}) {
            EXPECT_THROW(Scale_Desktop::Try_Pitch_Or_Zero_Parameter(text, exact), Scale_Desktop::PARAMETER_ERROR) << text;
            EXPECT_THROW(Scale_Desktop::Try_Pitch_Parameter_Alt(text, exact), Scale_Desktop::PARAMETER_ERROR) << text;
        }
    }
}

}  // namespace
