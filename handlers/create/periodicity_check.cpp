// The live check of a periodicity block's unison intervals.
#include "handlers/create/periodicity_check.hpp"

#include <cctype>
#include <exception>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_structure.hpp"
#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/item_lists.hpp"
#include "foundation/next_prime.hpp"
#include "foundation/orvel_intl.hpp"
#include "handlers/create/scale_callbacks_just_intonation.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_utilities.hpp"
#include "settings/scale_parameters.hpp"

namespace Periodicity_Check {

namespace {

using Orvel_Intl::Translate;
using Pitches::Pitch;
using Scale_Bounded::Pitch_Array;

// The most primes that the unison intervals may hold (as PIPEDUM).
constexpr int32_t Max_Block_Primes = 12;
// The lattice factors are searched up to the first prime above this.
constexpr int32_t Factor_Search_Limit = 2400;

// Works character by character, so an ampersand that it writes itself is not escaped again. The
// status text with "scale interval(s) < unison intervals" needs this, as its less-than sign would
// otherwise start a tag.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

// Translates the message itself, so callers pass the untranslated text; the plain part stays
// empty.
Status_Text Red(std::string_view message) { return {{}, Translate(message)}; }

// The ignored prime's text: 1 when empty, else a natural number in decimal digits (blanks around
// it allowed); none for anything else.
std::optional<int32_t> Ignored_Prime(std::string_view text) {
    // Text of blanks alone counts as empty. The 1 returned then means that no prime is ignored,
    // and Check takes the octave as period for it.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return 1;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // 64 bits leave room for one more digit beyond the 32-bit range, and the test after each digit
    // stops the value from growing further: "2147483648" gives none. A sign or a blank between
    // digits is refused, so "-3" gives none too.
    int64_t value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX) return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// Tells whether the prime Q occurs in at least one of the intervals, above or below the line:
// 81/80 answers to 3 through 81 and to 5 through 80. Pitches that are not ratios have no primes
// and are passed over.
bool Divides_One(int32_t q, const Pitch_Array& vectors) {
    for (int32_t i = vectors.First(); i <= vectors.Last(); ++i) {
        const Pitch& v = vectors(i);
        if (!v.Is_Rational()) continue;
        if (v.Exact().Numerator % q == 0 || v.Exact().Denominator % q == 0) return true;
    }
    return false;
}

// Step 12: the two lattice factors.
void Find_Factors(const Pitch_Array& vectors, int32_t ignored, Block_Check& check) {
    bool first_found = false;
    // The search starts at 3, so 2 is not offered as a factor. For 81/80 and 225/224 it gives 3
    // and 5; with 3 ignored it gives 5 and 7. The limit is tested after the prime has been tried,
    // and a factor that is not found keeps the value it had in Check.
    for (int32_t q = 3;; q = Next_Prime(q + 1)) {
        if (q != ignored && Divides_One(q, vectors)) {
            if (!first_found) {
                check.First_Factor = Pitches::From_Integer(q);
                first_found = true;
            } else {
                check.Second_Factor = Pitches::From_Integer(q);
                return;
            }
        }
        if (q > Factor_Search_Limit) return;
    }
}

// The items count from 0 and the array from 1. An item that cannot be read raises out of here, and
// each caller turns that into its own answer.
Pitch_Array Read_Vectors(const std::vector<std::string>& items) {
    const auto n = static_cast<int32_t>(items.size());
    Pitch_Array vectors(1, n);
    for (int32_t i = 1; i <= n; ++i)
        vectors(i) = Scale_Desktop::Pitch_Parameter(Text_View(items[static_cast<std::size_t>(i - 1)]));
    return vectors;
}

// Steps 4 to 12; their failures raise.
void Check(const std::vector<std::string>& items, std::string_view prime, bool tetra, bool vertices,
           Block_Check& check) {
    // The intervals are read before the prime, so when both are wrong the message is the one for
    // the intervals.
    const Pitch_Array vectors = Read_Vectors(items);
    const int32_t n = vectors.Length();
    const std::optional<int32_t> p = Ignored_Prime(prime);
    if (!p) throw Scale_Desktop::PARAMETER_ERROR();
    Indexed_Vector<int32_t> primes(1, Max_Block_Primes, 0);
    const int32_t count = Harmonicity::Collect_Primes(vectors, primes);
    // 1 is no prime and will not be among those collected, but it stands for nothing ignored and
    // so must pass.
    bool present = *p == 1;
    for (int32_t i = 1; i <= count; ++i) present = present || primes(i) == *p;
    if (!present) {
        check.Status = Red("Prime not present");
        return;
    }

    Scale_Bounded::Scale block(Block_Capacity);
    Make_Scale::Periodicity_Block_Result result{};
    // This overflow means that there is no block, hence no tone count to show. An overflow in the
    // later tests is caught apart, because the block and its count exist by then.
    try {
        result = Make_Scale::Periodicity_Block(block, vectors, {}, *p, tetra, vertices, false);
    } catch (const Scale_Bounded::OVERFLOW&) {
        check.Status = Red("Overflow in scale size");
        return;
    }
    // Formed before Set_Period works on the block, and before the tests that may fail, so that the
    // count and the determinant can be shown whatever those tests give. A length of 11 is shown as
    // 12 tones.
    const std::string text = Translate("Number of tones:") + Int_Utilities::Image(Scale_Bounded::Length(block) + 1) +
                             Translate(", Determinant:") + Int_Utilities::Image(result.N);
    try {
        // With torsion the warning takes the place of the scale tests below; the factors are still
        // searched.
        if (result.Common_Divisor) {
            check.Status = {text + ", ", Translate("warning: torsion element(s)")};
        } else {
            // The first interval exists, as Check_Block turns away fewer than two items.
            Pitch largest = vectors(1);
            for (int32_t i = 2; i <= n; ++i)
                if (vectors(i) > largest) largest = vectors(i);
            // The tests that follow need a period: the octave when no prime is ignored, else the
            // prime itself, so 3 gives 3/1.
            Scale_Utilities::Set_Period(block, *p == 1 ? Pitches::Octave : Pitches::From_Integer(*p));
            // One remark at most is shown: a scale that is not proper is not tested for intervals
            // smaller than the largest unison interval.
            if (!Scale_Intervals::Is_Proper(block))
                check.Status = {text + Translate(", scale is not proper"), {}};
            else if (Scale_Intervals::Smallest_Interval_Pitch(block) < largest)
                check.Status = {text + Translate(", scale interval(s) < unison intervals"), {}};
            else
                check.Status = {text, {}};
        }
    } catch (const Scale_Bounded::OVERFLOW&) {
        // The tests ran out of room, not the block: the plain count stands without a remark, and
        // the factors are left unsearched.
        check.Status = {text, {}};
        return;
    }
    Find_Factors(vectors, *p, check);
}

}  // namespace

// Both parts are escaped before the span is put around the second, so the tag is the one piece of
// real markup in the result.
std::string Markup(const Status_Text& status) {
    std::string markup = Escaped(status.Plain);
    if (!status.Red.empty()) markup += "<span foreground=\"red\">" + Escaped(status.Red) + "</span>";
    return markup;
}

Block_Check Check_Block(std::string_view unison, std::string_view prime, bool tetra, bool vertices) {
    Block_Check check;
    const std::vector<std::string> items = Item_Lists::Split_Items(unison);
    // Answered before anything is parsed: a single interval gives this message even when it is not
    // a valid pitch.
    if (items.size() < 2) {
        check.Status = Red("At least two unison intervals");
        return check;
    }
    try {
        // Check writes into the result as it goes, and a handler below then replaces the status.
        // The handlers must stay ahead of the one for std::exception, which would take their
        // messages away. The two ARGUMENT_ERROR types are different ones with different texts.
        Check(items, prime, tetra, vertices, check);
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        check.Status = Red("Illegal pitch value");
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        check.Status = Red("Illegal pitch value");
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        check.Status = Red("Illegal parameter");
    } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
        check.Status = Red("Illegal parameter");
    } catch (const Make_Scale::ARGUMENT_ERROR&) {
        check.Status = Red("Too few intervals for the number of primes");
    } catch (const Make_Scale::TOO_MANY_UNITS&) {
        check.Status = Red("Too many intervals for the number of primes");
    } catch (const CONSTRAINT_ERROR&) {
        // More primes than a block may have.
        check.Status = Red("Too few intervals for the number of primes");
    } catch (const Make_Scale::NO_SOLUTION&) {
        check.Status = Red("Intervals are not independent");
    } catch (const std::exception&) {
        // A failed or cancelled computation, or a reader's error of another kind: the check is
        // no command and runs outside any command's guard, so it ends here too.
        check.Status = Red("Computation error");
    }
    return check;
}

// Counts the primes of the intervals other than the ignored one: for the primes 2, 3 and 5 that is
// 3 with an empty prime text and 2 when 3 is ignored. An ignored prime that does not occur is no
// error here, unlike in Check; it takes nothing off the count.
std::optional<int> Shift_Count(std::string_view unison, std::string_view prime) {
    try {
        const std::optional<int32_t> p = Ignored_Prime(prime);
        if (!p) return std::nullopt;
        Indexed_Vector<int32_t> primes(1, Max_Block_Primes, 0);
        const int32_t count = Harmonicity::Collect_Primes(Read_Vectors(Item_Lists::Split_Items(unison)), primes);
        int shifts = 0;
        for (int32_t i = 1; i <= count; ++i) shifts += primes(i) != *p ? 1 : 0;
        return shifts;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Preview_Result Preview(std::string_view unison, std::string_view prime, bool tetra, bool vertices) {
    Preview_Result preview;
    // Without text there is nothing to check: the label stands alone, and Block and Wedgie stay as
    // they were made.
    if (unison.empty()) {
        preview.Status = {Translate("Number of tones:"), {}};
        return preview;
    }
    preview.Block = Check_Block(unison, prime, tetra, vertices);
    preview.Status = preview.Block->Status;
    // The text is read a second time, as a scale, whatever the check above answered. Sensitive
    // depends on this reading alone, so intervals that form no block can still be applied.
    try {
        Scale_Bounded::Scale pitches(Scale_Parameters::Max_Scale_Size());
        Scale_Desktop::Scale_From_Text(pitches, Text_View(unison), false);
        const int32_t count = Scale_Bounded::Length(pitches);
        if (count > 0) {
            Pitch_Array all(1, count);
            for (int32_t i = 1; i <= count; ++i) {
                all(i) = Scale_Bounded::Pitch_Of(pitches, i);
                // A pitch of 0 has no place in a wedgie; the throw goes to the outer handler and
                // so also makes the preview insensitive.
                if (all(i).Ratio() == 0.0) throw Scale_Desktop::PARAMETER_ERROR();
            }
            try {
                preview.Wedgie = Translate("Wedgie: ") + Scale_Callbacks::Wedgie_Image(all);
            } catch (const Harmonicity::ARGUMENT_ERROR&) {
                // No wedgie can be formed: the line stays empty.
            }
        }
    } catch (const std::exception&) {
        // Not readable as pitches (a prime the wedgie cannot hold, a pitch memory that does not
        // exist, a pitch of 0, an unbalanced parenthesis): nothing may be applied.
        preview.Wedgie.clear();
        preview.Sensitive = false;
        return preview;
    }
    // Reached as well when no wedgie could be formed or the text held no pitches, since neither
    // makes the text unreadable.
    preview.Sensitive = true;
    return preview;
}

}  // namespace Periodicity_Check
