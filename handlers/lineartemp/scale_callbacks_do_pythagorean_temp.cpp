// LINEARTEMP/TEMPERAMENT, /GIVENBEATS, /EQUALBEATS and /RELBEATS: chains of fifths tuned one by
// one, by parts of a comma or by beat rates. Each asks one question per fifth, naming the fifth
// by the note names of its two tones; the answer to one fifth is the default of the next.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/make_scale.hpp"
#include "construct/scale_approximations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/lineartemp/scale_callbacks_lineartemp.hpp"
#include "handlers/lineartemp/scale_callbacks_lineartemp_dialogue.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;
using Scale_Bounded::Scale;

// The answers of the per-fifth dialogues fill buffers of 40 characters.
constexpr std::size_t Fifth_Answer = 40;

std::string Ask_Fifth(std::string_view prompt) { return Ask(prompt, Fifth_Answer); }

// A lone q or Q ends the dialogue of the per-fifth questions.
void Check_Quit(const std::string& answer) {
    // The exception leaves the builder before its final copy, so the answers given so far are
    // dropped and the target slot keeps its scale. Only the per-fifth loops make this check; at
    // the opening questions a q goes to the reader of that value.
    if (answer == "q" || answer == "Q") throw Scale_Win_Interface::Cancelled(Raise_Point("scale_callbacks", 5501));
}

// Strips spaces only, so tabs stay. For a text of nothing but spaces the first erase already
// removes everything, and the npos test then keeps the second one in range.
std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    const size_t last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

// The prime limit of an exact pitch; 0 for a real one.
int32_t Prime_Limit_Of(const Pitch& p) {
    // A real pitch has no prime factors to bound a ratio with. Returning 0 lets the other interval
    // decide the limit when the two are combined by max.
    if (!p.Is_Rational()) return 0;
    const Rational_Math_Lib::Rational r = p.Exact();
    return Harmonicity::Ratio_Prime_Limit(r.Numerator, r.Denominator);
}

// The tempered tones that lie within this many octaves of a ratio of the fifth's and the
// comma's primes become that ratio.
constexpr double Snap_Distance = 8.3e-07;
constexpr int32_t Snap_Limit = 13;

// Asks for all values first, one comma part per fifth, then tempers the chain in a work scale and
// copies it to the slot as the last step. Any exception or early return on the way therefore
// leaves the slot untouched.
void Build_Comma_Chain(std::string_view P1) {
    const int32_t slot = Scale_Desktop::Scale_Number(Text_View(P1));
    int32_t default_size = Pitch_Notations::Current_Division();
    // A division of 1 or less gives no usable chain length, so 12 is offered instead.
    if (default_size <= 1) default_size = 12;
    const std::string size_answer = Ask_Fifth("Enter size [" + Plain_Image(default_size) + "]: ");
    const int32_t size = size_answer.empty() ? default_size : Scale_Desktop::Checked_Degree_Number(Text_View(size_answer));
    if (size < 1) Illegal_Parameter(5502);

    const Pitch default_period = Pitch_Notations::Period_Of(Pitch_Notations::Current_Notation);
    const Pitch period =
        Expression_Or(Ask_Fifth("Enter formal octave [" + Trimmed(Pitches::Image(default_period, true, 3)) + "]: "),
                      default_period);
    // A unison has size zero in octaves, so tones cannot be reduced into it. It is reported here
    // and the command ends before anything is built.
    if (Pitches::Is_Unison(period)) {
        Report_Error("Invalid argument for operation");
        return;
    }
    const std::string fifth_answer = Ask_Fifth("Enter untempered fifth [3/2]: ");
    const Pitch fifth = Positive_Interval(
        Scale_Desktop::Pitch_Parameter(Text_View(fifth_answer.empty() ? std::string("3/2") : fifth_answer)));
    // The default $p is an argument of the call, so it is evaluated even when another comma is
    // typed.
    const Pitch comma = Positive_Interval(
        Expression_Or(Ask_Fifth("Enter comma [$p]: "), Scale_Desktop::Evaluate_Pitch_Reference(Text_View("$p"))));

    std::vector<double> parts(static_cast<size_t>(size), 0.0);
    std::string default_text = "0";
    bool any_share = false;
    Pitch lower = Pitches::Unison;
    for (int32_t i = 1; i <= size; ++i) {
        // The names follow untempered fifths from 1/1, whatever parts are entered; they label the
        // questions and do not enter the scale.
        const Pitch upper = Next_Named_Tone(lower, fifth);
        // If no fifth has taken an x by the last question, x becomes its default. With size 12 and
        // eleven answers of 0, pressing Enter at the twelfth gives that fifth the whole remainder
        // of the comma.
        if (i == size && !any_share) default_text = "x";
        const std::string answer = Ask_Fifth("Enter" + Int_Utilities::Image(i) + ". comma part " +
                                             Fifth_Name(lower, upper) + " [" + default_text + "]: ");
        Check_Quit(answer);
        // The default text is never empty, since it starts as "0" and is replaced only by
        // non-empty answers, so reading its first character is valid. An inherited x counts as a
        // share just like a typed one.
        const std::string& text = answer.empty() ? default_text : answer;
        if (text[0] == 'x' || text[0] == 'X') {
            parts[static_cast<size_t>(i - 1)] = Make_Scale::Comma_Share;
            any_share = true;
        } else {
            parts[static_cast<size_t>(i - 1)] = Scale_Desktop::Whole_Ratio_Parameter(Text_View(text));
        }
        if (!answer.empty()) default_text = answer;
        lower = upper;
    }
    // This is a notice, not a refusal: the chain is still built from the parts given.
    if (!any_share) {
        Scale_Win_Interface::Begin_Output(true);
        Scale_Win_Interface::Put_Line("No remaining part (x) was given, last comma part will be ignored");
        Scale_Win_Interface::End_Output();
    }

    Scale work(Scale_Desktop::Max_Scale_Size());
    Make_Scale::Comma_Fraction_Temperament(work, size, period, fifth, comma, parts);
    // The larger prime limit covers the ratios of both intervals: 3/2 has limit 3 and 81/80 has
    // limit 5, so tones may snap to ratios of limit 5. If both are real the limit is 0 and no
    // snapping takes place.
    const int32_t limit = std::max(Prime_Limit_Of(fifth), Prime_Limit_Of(comma));
    if (limit > 0)
        Scale_Approximations::Approximate(work, Snap_Distance, 1.0, std::min(limit, Snap_Limit),
                                          Scale_Attribute::Attribute::HARMON, true, true, false, false, 12.0);
    Scale_Bounded::Copy(work, Scale_Desktop::Slot(slot));
    Scale_Desktop::Clear_Description(slot);
}

// Givenbeats is tested first, so Relbeats matters only when it is off; with neither flag the
// fifths beat equally. All forms share the opening questions and the final copy.
void Build_Beating_Chain(std::string_view P1, bool Givenbeats, bool Relbeats) {
    const int32_t slot = Scale_Desktop::Scale_Number(Text_View(P1));
    const int32_t size = Scale_Desktop::Checked_Degree_Number(Text_View(Ask_Fifth("Enter size: ")));
    if (size < 1) Illegal_Parameter(5503);
    const std::string period_answer = Ask_Fifth("Enter formal octave [2/1]: ");
    const Pitch period = Scale_Desktop::Pitch_Parameter(Text_View(period_answer.empty() ? std::string("2") : period_answer));
    const std::string fifth_answer = Ask_Fifth("Enter formal fifth [$0]: ");
    const Pitch fifth =
        fifth_answer.empty() ? Scale_Desktop::Pitch_Memory(0) : Scale_Desktop::Pitch_Parameter(Text_View(fifth_answer));
    // The beat of a fifth is counted on the integers of an exact ratio.
    if (!fifth.Is_Rational()) Illegal_Parameter(5504);
    // Called only for its exception on a ratio of 0; the returned reference is not needed.
    Positive_Interval(fifth);

    Scale work(Scale_Desktop::Max_Scale_Size());
    try {
        if (Givenbeats) {
            const std::string down_answer = Ask_Fifth("Enter count downwards [0]: ");
            const int32_t down = down_answer.empty() ? 0 : Scale_Desktop::Natural_Parameter(Text_View(down_answer));
            // Refused before the rates are asked: the chain has no room for that many tones below.
            if (down >= size) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 5505));
            // A chain of size tones has size - 1 fifths between them, so a size of 1 asks for no
            // rate at all.
            std::vector<double> beats(static_cast<size_t>(size - 1), 0.0);
            std::string default_text = "0.0";
            Pitch lower = Pitches::Unison;
            // Walks down to the lowest tone so that the questions run upwards from there. With
            // size 12 and down 3, the eleven fifths start three below 1/1 and end eight above it.
            for (int32_t k = 0; k < down; ++k) lower = Next_Named_Tone(lower, Pitches::Reciprocal(fifth));
            for (int32_t i = 1; i <= size - 1; ++i) {
                const Pitch upper = Next_Named_Tone(lower, fifth);
                const std::string answer = Ask_Fifth("Enter beat frequency in Hertz (pos. or neg.) " +
                                                     Fifth_Name(lower, upper) + " [" + default_text + "]: ");
                Check_Quit(answer);
                // The rate in Hertz becomes a fraction of the base frequency: 2 Hz at a base of
                // 250 Hz is stored as 0.008. The sign is kept.
                beats[static_cast<size_t>(i - 1)] =
                    Scale_Desktop::Whole_Ratio_Parameter(Text_View(answer.empty() ? default_text : answer)) /
                    Scale_Desktop::Base_Frequency;
                if (!answer.empty()) default_text = answer;
                lower = upper;
            }
            Make_Scale::Beating_Temperament(work, size, period, fifth, beats, down);
        } else {
            const std::string last_answer = Ask_Fifth("Enter last pitch (1/1=closed circle) [1/1]: ");
            const Pitch last =
                Scale_Desktop::Pitch_Parameter(Text_View(last_answer.empty() ? std::string("1/1") : last_answer));
            // One rate per tone here, one more than for given beats, because the fifth that leads
            // to the last pitch beats too. The rates of 1.0 stand as they are for equal beating.
            std::vector<double> rates(static_cast<size_t>(size), 1.0);
            if (Relbeats) {
                std::string default_text = "1.0";
                Pitch lower = Pitches::Unison;
                for (int32_t i = 1; i <= size; ++i) {
                    const Pitch upper = Next_Named_Tone(lower, fifth);
                    const std::string answer = Ask_Fifth("Enter relative beat frequency (pos. or neg.) " +
                                                         Fifth_Name(lower, upper) + " [" + default_text + "]: ");
                    Check_Quit(answer);
                    // Not divided by the base frequency, since only the proportions between these
                    // rates count.
                    rates[static_cast<size_t>(i - 1)] =
                        Scale_Desktop::Whole_Ratio_Parameter(Text_View(answer.empty() ? default_text : answer));
                    if (!answer.empty()) default_text = answer;
                    lower = upper;
                }
            }
            Make_Scale::Equal_Beating_Temperament(work, size, period, fifth, rates, last);
        }
    } catch (const Make_Scale::ARGUMENT_ERROR&) {
        Illegal_Parameter(5506);
    }
    Scale_Bounded::Copy(work, Scale_Desktop::Slot(slot));
    Scale_Desktop::Clear_Description(slot);
}

}  // namespace

std::string Fifth_Name(const Pitch& lower, const Pitch& upper) {
    auto name = [](const Pitch& p) {
        return Trimmed(Pitch_Notations::Note_Name_Image(p, Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch,
                                                        Scale_Desktop::Tolerance));
    };
    return name(lower) + "-" + name(upper);
}

Pitch Next_Named_Tone(const Pitch& tone, const Pitch& fifth) {
    // The period is that of the notation system, not the formal octave asked for, because the
    // result is only used for naming. With a period of 2/1, two fifths of 3/2 give 9/4, which is
    // brought to 9/8.
    return Pitches::Reduce_Either_Side(tone * fifth, Pitch_Notations::Period_Of(Pitch_Notations::Current_Notation));
}

void Do_Pythagorean_Temp(std::string_view P1) {
    try {
        // The catch encloses the whole dialogue, so an overflow while an answer is evaluated is
        // reported in the same way as one while the chain is built.
        Checked([&] { Build_Comma_Chain(P1); });
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Report_Error("Expression overflow");
    }
}

void Sc_Pythagorean_Eb(std::string_view P1, bool Givenbeats, bool Relbeats) {
    Checked([&] { Build_Beating_Chain(P1, Givenbeats, Relbeats); });
}

void Register_Lineartemp_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Pythagorean", &Do_Pythagorean);
    Register_Routine("Scale_Callbacks.Do_Pythagorean_Temp", &Do_Pythagorean_Temp);
    // One routine serves the three beating forms, told apart by its two flags.
    Register_Routine("Scale_Callbacks.Sc_Pythagorean_Eb", &Sc_Pythagorean_Eb);
}

}  // namespace Scale_Callbacks
