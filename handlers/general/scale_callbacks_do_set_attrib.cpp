// SET ATTRIBUTE and SET NOTATION, SET OFFSET, SET FIFTH, SET LT_PAR and SET SAGITTAL.
#include <cctype>
#include <cmath>
#include <string>

#include "analysis/pitch_functions_entropy.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_reading.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Callbacks {

namespace {

using Scale_Attribute::Attribute;
namespace Desktop = Scale_Desktop;
namespace Notations = Pitch_Notations;

// The test looks at characters and not at syntax: "1.2.3" passes for digits and a point, so the
// conversion that follows still has to judge the number. An empty text needs its own check,
// because find_first_not_of gives npos for it too.
bool Only_Of(std::string_view text, std::string_view allowed) {
    return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

// The cast to unsigned char is required: tolower is undefined for the negative values that a plain
// char can hold for bytes above 127.
std::string Lower(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One line of ordinary output in a unit of its own.
void Put_Unit_Line(const std::string& line) {
    Scale_Win_Interface::Begin_Output(true);
    Scale_Win_Interface::Put_Line(line);
    Scale_Win_Interface::End_Output();
}

// An integer parameter within Low .. High; PARAMETER_ERROR otherwise.
int32_t Integer_Within(std::string_view value, int64_t low, int64_t high) {
    // The bounds are 64 bits wide so that a caller can compute one without overflow. When high
    // lies below low, no value is accepted.
    const int32_t n = Desktop::Integer_Parameter(value);
    if (n < low || n > high) Illegal_Parameter(10117);
    return n;
}

// Makes the system of Code current, or reports why it cannot. False when it was refused.
bool Select_Notation(std::string_view code) {
    Notations::Notation_Code system;
    try {
        // Current_Notation is assigned after this lookup has succeeded, so a refused code leaves
        // the previous system in force. An unknown code ends in one of two ways: with a close
        // match it is reported and false is returned, without one the exception goes on to the
        // caller.
        system = Notations::Value_Of_Code(code);
    } catch (const Notations::No_Notation&) {
        Globals::Notation_Changed = false;
        const std::string close = Notations::Suggest_Code(code);
        if (close.empty()) throw;
        Report_Error("Notation does not exist, only ", close);
        return false;
    }
    Notations::Current_Notation = system;
    // The offset outlives a change of notation, so it is checked against the new system and shown
    // in a warning. A unison offset shifts nothing and is passed over.
    if (!Pitches::Identical(Desktop::Offset_Pitch, Pitches::Unison))
        Put_Unit_Line("Warning: offset =" + Notations::Scale_Notation_Check(Desktop::Offset_Pitch, system,
                                                                             Pitches::Unison, Desktop::Tolerance));
    return true;
}

// Stores the value of an attribute that takes one; False when the command ends here.
bool Store_Value(Attribute kind, std::string_view value) {
    switch (kind) {
        case Attribute::CONVERGENTS:
            // The parameter is read as a pitch and kept as its frequency ratio, whereas the next
            // group of attributes stores its number as read.
            Attribute_Factor = Pitches::Ratio_Of(Desktop::Pitch_Parameter(value));
            break;
        case Attribute::DUODECIMAL: case Attribute::LOG_FRACT: case Attribute::OCTAVE:
            Attribute_Factor = Desktop::Ratio_Parameter(value);
            break;
        case Attribute::ENTROPY: {
            const int32_t order = Desktop::Integer_Parameter(value);
            // Orders -2 to 2 are refused, so the accepted values nearest to zero are -3 and 3.
            if (order >= -2 && order <= 2) Illegal_Parameter(10118);
            // An unchanged order skips the call. Entropy_Parameter is updated after
            // Set_Entropy_Order, so if that throws, the old value stays and the same command tries
            // again.
            if (order != Entropy_Parameter) {
                Pitch_Functions::Set_Entropy_Order(order);
                Entropy_Parameter = order;
            }
            break;
        }
        case Attribute::ET_STEP: {
            const double steps = Desktop::Ratio_Parameter(value);
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // numbers; the reciprocal below needs a positive divisor.
            if (!(steps > 0.0)) Illegal_Parameter(10119);
            // Step_Unit is a fraction of an octave: 12 steps give 1/12, about 0.0833. STEP_DIFF
            // sets the same variable from a ratio, where 2/1 gives 1.0, so whichever of the two
            // was set last determines it.
            Desktop::Step_Unit = 1.0 / steps;
            break;
        }
        case Attribute::STEP_DIFF: {
            const double ratio = Pitches::Ratio_Of(Desktop::Pitch_Parameter(value));
            // A ratio that is not positive has no logarithm, and a ratio of 1 would make the step
            // unit zero.
            if (!(ratio > 0.0) || ratio == 1.0) Illegal_Parameter(10120);
            Desktop::Step_Unit = std::log2(ratio);
            break;
        }
        case Attribute::EXPRESSION:
            // The expression has to be made current first: Push_Attribute takes no argument and
            // can work only from what is already set.
            Scale_Attribute::Set_Current(Text_View(value));
            Desktop::Push_Attribute();
            break;
        case Attribute::FACTOR: case Attribute::FM_CAR: case Attribute::FM_MOD: case Attribute::RECIPROCAL:
            Multiplication_Factor = Desktop::Ratio_Parameter(value);
            break;
        case Attribute::PITCH_BEND: {
            const double resolution = Desktop::Ratio_Parameter(value);
            // A negative resolution falls back to the configured one and is reported, but the
            // function still returns true, so PITCH_BEND becomes the current attribute all the
            // same. Zero is accepted.
            if (resolution < 0.0) {
                Desktop::Pb_Resolution_Work = Scale_Parameters::MIDI_Pb_Resolution();
                Report_Error("Illegal parameter");
            } else {
                Desktop::Pb_Resolution_Work = resolution;
            }
            break;
        }
        case Attribute::DIFF_ET:
            Desktop::Diff_Degree = Integer_Within(value, 0, INT32_MAX);
            break;
        case Attribute::DISSONANCE:
            // The count is widened before the subtraction. With a count of 10 the values 0 to 8
            // pass; with a count of 1 the upper bound is -1 and everything is refused.
            Dissonance_Parameter = Integer_Within(value, 0, int64_t{Desktop::Scale_Count()} - 2);
            break;
        case Attribute::INTERVAL:
            Desktop::Int_Steps = Desktop::Integer_Parameter(value);
            break;
        case Attribute::OTHER_SCALE:
            Other_Scale_Memory = Integer_Within(value, 0, Desktop::Scale_Count());
            break;
        case Attribute::NOTATION:
            // This is the one case that can return false, which keeps Do_Set_Attrib from making
            // NOTATION current after a refused code.
            return Select_Notation(value);
        default:
            // An attribute without a case above ignores the value given with it and is still made
            // current by the caller.
            break;
    }
    return true;
}

}  // namespace

void Do_Set_Attrib(std::string_view Attribute_Text, std::string_view Value) {
    Checked([&] {
        const std::string_view trimmed = Desktop::Trim(Text_View(Attribute_Text)).Chars();
        if (trimmed.empty()) Illegal_Parameter(10121);
        // The text is tried as a pitch reference, then as a plain number, then as a keyword. The
        // first two forms select OCTAVE with a factor of their own and do not look at Value.
        if (Desktop::Is_Pitch_Reference(Text_View(Attribute_Text))) {
            const double ratio = Pitches::Ratio_Of(Desktop::Evaluate_Pitch_Reference(Text_View(Attribute_Text)));
            if (!(ratio > 0.0) || ratio == 1.0) Illegal_Parameter(10122);
            // The factor is the number of such intervals in an octave: a ratio of 2 gives 1, 4
            // gives 0.5 and 3/2 gives about 1.71. A ratio of 1 was refused above because its
            // logarithm is zero.
            Attribute_Factor = 1.0 / std::log2(ratio);
            Desktop::Current_Attribute = Attribute::OCTAVE;
            return;
        }
        // A sign is not among the allowed characters, so "-5" goes on to the keyword lookup.
        if (Only_Of(trimmed, "0123456789.")) {
            Attribute_Factor = Scale_Desktop::Whole_Ratio_Parameter(Text_View(trimmed));
            Desktop::Current_Attribute = Attribute::OCTAVE;
            return;
        }
        std::string keyword(trimmed);
        // Asterisks are dropped wherever they stand, so that a keyword typed with one is looked up
        // as its plain abbreviation.
        std::erase(keyword, '*');
        Attribute kind;
        try {
            kind = Scale_Attribute::Attrib_Util::Value_Abbreviated(Text_View(keyword));
        } catch (const Scale_Attribute::Attrib_Util::MULTIPLE_MATCH&) {
            // An abbreviation that fits several attributes is reported and leaves the current
            // attribute as it was; one that fits none is raised as an illegal parameter instead.
            Globals::Notation_Changed = false;
            Report_Error("Ambiguous parameter");
            return;
        } catch (const Scale_Attribute::Attrib_Util::LEXICAL_ERROR&) {
            Illegal_Parameter(10123);
        }
        // Without a value, four attributes get a default factor, and this overwrites a factor set
        // earlier. The other parameters, such as Step_Unit or Multiplication_Factor, keep what was
        // last stored.
        if (Value.empty()) {
            switch (kind) {
                case Attribute::CONVERGENTS: case Attribute::LOG_FRACT: Attribute_Factor = 2.0; break;
                case Attribute::DUODECIMAL: case Attribute::OCTAVE: Attribute_Factor = 1.0; break;
                case Attribute::NOTATION: if (!Select_Notation(Value)) return; break;
                default: break;
            }
        } else if (!Store_Value(kind, Value)) {
            return;
        }
        // Assigned last, so that an exception or a refusal on the way leaves the previous
        // attribute current.
        Desktop::Current_Attribute = kind;
    });
}

// The text is read as a note name in the current notation first and as a pitch value second, so a
// text that fits both is taken as a note. An empty text resets the offset to unison.
void Do_Set_Offset(std::string_view Text) {
    const std::string_view trimmed = Desktop::Trim(Desktop::Unquoted(Text_View(Text))).Chars();
    if (trimmed.empty()) {
        Desktop::Offset_Pitch = Pitches::Unison;
        return;
    }
    Pitches::Pitch offset;
    try {
        // Two levels are needed: the inner handlers make the second attempt, and an exception
        // thrown inside a handler is not caught by its neighbours, only by the outer try.
        try {
            offset = Notations::Value_Of_Note(trimmed, Notations::Current_Notation);
        } catch (const Math_Exceptions::LEXICAL_ERROR&) {
            offset = Desktop::Pitch_Or_Zero_Parameter(Text_View(trimmed), false);
        } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
            offset = Desktop::Pitch_Or_Zero_Parameter(Text_View(trimmed), false);
        }
    } catch (const Desktop::PITCH_NO_ERROR&) {
        // Stands ahead of the general handler so that this error reaches the caller unchanged and
        // is not turned into the message below.
        throw;
    } catch (const Orvel_Error&) {
        Report_Error("\"" + std::string(trimmed) + "\" is not a name in " + Notations::Current_Code() +
                     " nor a pitch value");
        return;
    }
    // A frequency ratio of 0 is no pitch that a note could be named from: it is warned of and
    // taken as no offset, so that every listing that names notes still names them.
    if (Pitches::Ratio_Of(offset) == 0.0) {
        Desktop::Offset_Pitch = Pitches::Unison;
        Put_Unit_Line("Warning: offset = 0/1");
        return;
    }
    Desktop::Offset_Pitch = offset;
}

void Do_Set_Fifth(std::string_view Steps, std::string_view Code) {
    // Both parameters are converted outside the try, so a bad number or an unknown code leaves as
    // an exception; what is reported here is a fifth that the system itself rejects.
    const int32_t fifth = Desktop::Integer_Parameter(Text_View(Steps));
    const Notations::Notation_Code system = Notations::Value_Of_Code(Code);
    try {
        Notations::Set_Alt_Fifth(system, fifth);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Report_Error("Illegal generator value");
        Put_Unit_Line(Notations::Title_Of(Notations::Current_Notation));
    }
}

void Do_Set_Lt_Par(std::string_view Generator, std::string_view Quoted_Rest) {
    // The parameters may stand in double quotes, as one list. Blanks separate the tokens; one that begins with "|" runs to the next ">" (a monzo).
    const std::string_view Rest = String_Utilities::Strip_Quotes(Text_View(Quoted_Rest)).Chars();
    std::vector<std::string> tokens;
    for (size_t i = 0; i < Rest.size();) {
        if (Rest[i] == ' ' || Rest[i] == '\t') {
            ++i;
            continue;
        }
        size_t end = Rest[i] == '|' ? Rest.find('>', i) : Rest.find_first_of(" \t", i);
        // A monzo token includes its closing ">", and a token without a terminator takes the rest
        // of the text. "12 7 |-1 1> 2" gives four tokens: "12", "7", "|-1 1>" and "2".
        end = end == std::string_view::npos ? Rest.size() : (Rest[i] == '|' ? end + 1 : end);
        tokens.emplace_back(Rest.substr(i, end - i));
        i = end;
    }
    // The tokens are, in order, the size, a second degree number, the period and a count. Those
    // left out become 0, the octave and 1.
    if (tokens.empty() || tokens.size() > 4) Illegal_Parameter(10124);
    const int32_t size = Desktop::Degree_Number(Text_View(tokens[0]));
    const int32_t second = tokens.size() > 1 ? Desktop::Degree_Number(Text_View(tokens[1])) : 0;
    const Pitches::Pitch period = tokens.size() > 2 ? Desktop::Pitch_Parameter(Text_View(tokens[2])) : Pitches::Octave;
    const bool has_count = tokens.size() > 3;
    const int32_t count = has_count ? Desktop::Degree_Number(Text_View(tokens[3])) : 1;
    // The size must be at least 1 before it divides the period below.
    if (size < 1 || count < 1) Illegal_Parameter(10125);
    const std::string_view generator = Desktop::Trim(Text_View(Generator)).Chars();
    int32_t steps;
    // Digits and signs alone are a number of steps, such as "7" or "-5". Anything else, such as
    // "3/2", is a pitch that must be converted to steps.
    if (Only_Of(generator, "0123456789+-")) {
        steps = Desktop::Integer_Parameter(Text_View(generator));
    } else {
        const double g = Pitches::Ratio_Of(Desktop::Pitch_Parameter(Text_View(generator)));
        const double p = Pitches::Ratio_Of(period);
        if (!(g > 0.0) || !(p > 0.0) || p == 1.0) Illegal_Parameter(10126);
        // The generator is measured in steps of the period divided by size. For 3/2, an octave and
        // size 12 this is 0.585 / 0.0833, about 7.02, which gives 7 steps. A period of 1 would
        // make the divisor zero, hence the check above.
        steps = Scale_Math::Rounded_Quotient(std::log2(g), std::log2(p) / size);
    }
    try {
        Notations::Set_Linear_Notation(steps, size, second, period);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Report_Error("Illegal generator value");
        return;
    }
    // The count is passed on only when it was typed; the default of 1 merely satisfies the range
    // check.
    if (has_count) Notations::Set_Lt_Count(count);
    // Selecting through the ordinary command makes NOTATION the current attribute too and repeats
    // the offset check. It must follow the definition above, so that LT is selected with its new
    // parameters.
    Do_Set_Attrib("notation", "LT");
}

// Each word that is one of the four is taken; a line with a word that is none of them is refused
// once, whatever the other word.
void Do_Set_Sagittal(std::string_view First, std::string_view Second) {
    bool refused = false;
    // Each word changes one of two settings and passes the other back as it stands, so "long
    // mixed" sets both in either order. Of two words for the same setting, such as "short long",
    // the second wins.
    for (std::string_view word : {First, Second}) {
        const std::string w = Lower(Desktop::Trim(Text_View(word)).Chars());
        if (w.empty()) continue;
        if (w == "short" || w == "long")
            Notations::Set_Sagittal_Form(w == "long", Notations::Sagittal_Mixed());
        else if (w == "mixed" || w == "pure")
            Notations::Set_Sagittal_Form(Notations::Sagittal_Long(), w == "mixed");
        else
            refused = true;
    }
    if (refused) Report_Error("Illegal parameter");
}

}  // namespace Scale_Callbacks
