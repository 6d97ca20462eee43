// ECHO: a line of text with its placeholders replaced by values of the program's state, for
// command files that label their output.
#include <algorithm>
#include <cctype>
#include <string>

#include "desktop/pitch_functions.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/general/scale_callbacks_calculate.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "tuning/tuning_standards.hpp"

namespace Scale_Callbacks {

namespace {

// The set is spelled out, so splitting a line does not depend on the locale as isspace would.
bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The integer image with the leading blank of a number that is not negative.
std::string Integer_Image(long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// A memory number within Low .. Last_Slot; the failure leaves the token unchanged.
struct Unchanged {};

// A number out of range throws Unchanged and an unreadable one throws the parser's own error;
// Echo_Substitute answers both by returning the token as typed. A low of -1 lets "%desc" reach
// memory -1, which the other placeholders refuse.
int32_t Memory_Number(std::string_view text, int32_t low) {
    const int32_t k = Scale_Desktop::Integer_Parameter(Text_View(text));
    if (k < low || k > Scale_Desktop::Last_Slot()) throw Unchanged{};
    return k;
}

// "%listfactor": the ratios of degrees 1 .. n with 8 decimals, cut at 12 characters a degree.
std::string List_Factor(int32_t k) {
    const Scale_Bounded::Scale& s = Scale_Desktop::Slot(k);
    const int32_t n = Scale_Bounded::Length(s);
    std::string list;
    for (int32_t d = 1; d <= n; ++d) list += Scale_Math::Float_Image(Scale_Bounded::Linear_Of(s, d), 8);
    // The limit applies to the whole list and not to each number: three degrees keep 36
    // characters, and the cut may fall inside a number. An empty scale gives an empty list.
    if (list.size() > static_cast<size_t>(12 * n)) list.resize(static_cast<size_t>(12 * n));
    return list;
}

// "%attrib": the current attribute's text for one degree of the current scale, 40 characters at most.
std::string Attribute_Text(std::string_view argument) {
    // "%i" as the argument stands for the iteration counter, so a loop can label each degree in
    // turn.
    const int32_t degree = Lower(argument) == "%i" ? Scale_Desktop::Iteration_Counter
                                                   : Scale_Desktop::Integer_Parameter(Text_View(argument));
    const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    const Scale_Attribute::Attribute a = Scale_Desktop::Current_Attribute;
    Scale_Functions::Attribute_Context context = Current_Attribute_Context();
    // This value depends on the whole scale, so it is put into the context before the single
    // degree is evaluated.
    context.Common_Multiple = Scale_Functions::Common_Multiple(s, a);
    Text buffer(std::string(256, ' '));
    const Scale_Functions::Attribute_Value v =
        Scale_Functions::Attribute_Of(s, Scale_Bounded::Pitch_Of(s, degree), degree, a, buffer, context);
    // Last is the position of the final character written, both ends included: equal to First it
    // means one character, below First it means no text at all.
    if (v.Last < buffer.First()) return {};
    std::string text = buffer.chars.substr(0, static_cast<size_t>(v.Last - buffer.First() + 1));
    Text_Characters::Cut(text, 40);
    return text;
}

}  // namespace

// One placeholder is replaced per token, starting at the first "%". The names listed in own, and
// "%attrib" without a comma, are handled here; the rest goes to Substitute_Pitch_Code with the
// frequency. Text before the "%" is kept.
std::string Echo_Substitute(std::string_view token, double frequency) {
    const size_t p = token.find('%');
    const size_t b = token.find('(');
    if (p == std::string_view::npos || b == std::string_view::npos) return std::string(token);
    const std::string before(token.substr(0, p));
    const auto pitch_code = [&] { return before + Pitch_Functions::Substitute_Pitch_Code(Text_View(token.substr(p)), frequency); };
    if (b < p) return pitch_code();
    const std::string name = Lower(token.substr(p, b - p));
    const size_t e = token.find(')');
    const bool own = name == "%i" || name == "%desc" || name == "%listfactor" || name == "%orv" || name == "%synth" ||
                     name == "%sys" || name == "%n" || name.starts_with("%n+") || name.starts_with("%n-");
    // The argument ends at the first ")", so it cannot itself contain a closing parenthesis.
    // Without a proper closing one it stays empty, and the token is returned unchanged further
    // down.
    const std::string_view argument =
        e != std::string_view::npos && e > b ? token.substr(b + 1, e - b - 1) : std::string_view();
    const bool attribute = name == "%attrib" && argument.find(',') == std::string_view::npos;
    if (!own && !attribute) return pitch_code();
    if (e == std::string_view::npos || e < b) return std::string(token);
    try {
        std::string value;
        if (name == "%n") {
            value = Integer_Image(Scale_Desktop::Length_Of(Memory_Number(argument, 0)));
        } else if (name.starts_with("%n+") || name.starts_with("%n-")) {
            int32_t d = 0;
            try {
                // Skipping two characters keeps the sign: "%n+1" leaves "+1". With a scale of 7
                // degrees the result is " 8", including the blank that Integer_Image puts before a
                // number that is not negative.
                d = Scale_Desktop::Integer_Parameter(Text_View(name.substr(2)));
            } catch (const Orvel_Error&) {
                d = 0;  // an unreadable offset counts as none
            }
            value = Integer_Image(static_cast<long>(Scale_Desktop::Length_Of(Memory_Number(argument, 0))) + d);
        } else if (name == "%i") {
            // Unlike "%n", the counter is written without a leading blank, so it can be joined
            // directly to other text.
            value = std::to_string(Scale_Desktop::Iteration_Counter);
        } else if (name == "%desc") {
            value = Scale_Desktop::Description_Of(Memory_Number(argument, -1));
        } else if (name == "%listfactor") {
            value = List_Factor(Memory_Number(argument, 0));
        } else if (name == "%orv") {
            value = Scale_Desktop::Default_File_Name(Text_View(argument));
        } else if (name == "%synth") {
            value = Tuning_Standards::Model_Name(Scale_Desktop::Synth_Model);
        } else if (name == "%sys") {
            value = Pitch_Notations::Current_Code() + " " + Pitch_Notations::Title_Of(Pitch_Notations::Current_Notation);
        } else {
            value = Attribute_Text(argument);
        }
        // What follows the ")" is copied as typed, so a second placeholder in the same token is
        // not replaced. With 7 degrees in memory 0, "x%n(0)y" becomes "x 7y".
        return before + value + std::string(token.substr(e + 1));
    } catch (const Unchanged&) {
        return std::string(token);
    } catch (const std::exception&) {
        // A failed evaluation shows the placeholder itself in the output and does not end the
        // command.
        return std::string(token);
    }
}

std::string Do_Echo(std::string_view text, double frequency) {
    std::string result;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        while (i < text.size() && Is_Blank(text[i])) ++i;
        // Runs of blanks are copied as they are, so the column layout of the text survives the
        // substitution.
        result.append(text.substr(start, i - start));
        if (i == text.size()) break;
        const size_t token_start = i;
        int depth = 0;
        // Blanks inside parentheses do not end a token, so "%desc( 0 )" stays whole. An unclosed
        // "(" takes the rest of the text into one token, while a stray ")" is ignored and depth
        // stays at zero or above.
        while (i < text.size() && (depth > 0 || !Is_Blank(text[i]))) {
            if (text[i] == '(') ++depth;
            else if (text[i] == ')' && depth > 0) --depth;
            ++i;
        }
        result += Echo_Substitute(text.substr(token_start, i - token_start), frequency);
    }
    return result;
}

void Do_Echo_Line(std::string_view P1) {
    // The command line hands over the text as typed: a text in double quotes loses them.
    if (P1.size() >= 2 && P1.front() == '"' && P1.back() == '"') P1 = P1.substr(1, P1.size() - 2);
    // An empty text, or just a pair of quotes, prints an empty line. This differs from a text
    // whose placeholders yield nothing, for which no line is put below.
    if (P1.empty()) {
        Scale_Win_Interface::Begin_Output(false);
        Put_Text_Line("");
        Scale_Win_Interface::End_Output();
        return;
    }
    // The line is completed before the output unit is opened, so an exception during substitution
    // cannot leave a unit open.
    const std::string line = Do_Echo(P1, Scale_Desktop::Base_Frequency);
    Scale_Win_Interface::Begin_Output(false);
    if (!line.empty()) Put_Text_Line(line);
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
