// SHOW ATTRIBUTE: the current attribute with its parameters, or the description lines of one
// attribute or of all of them.
#include <string>

#include "analysis/pitch_functions_entropy.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Callbacks {

namespace {

using Scale_Attribute::Attribute;
namespace Desktop = Scale_Desktop;
namespace Notations = Pitch_Notations;

// Columns count from 1, so the text is placed at index column - 1. Columns 4 to 16 leave 13
// characters for a keyword with its colon, and the description gets 106 - 16 = 90.
constexpr size_t Line_Width = 106;
constexpr size_t Keyword_Column = 4;
constexpr size_t Description_Column = 17;

// The text after the capitalised keyword on the first current-attribute line.
std::string Parameter_Text(Attribute kind) {
    using Int_Utilities::Image;
    using Scale_Math::Float_Image;
    // Number images of non-negative values bring their own leading blank, which is why most texts
    // end in " =" without one, while the texts that append a plain string or a step count write "
    // = ".
    switch (kind) {
        case Attribute::OTHER_SCALE: return " =" + Image(Other_Scale_Memory);
        case Attribute::CONVERGENTS:
            return ", octave =" + Pitches::Image(Pitches::Pitch::Make_Real(Attribute_Factor), true, 3);
        case Attribute::DUODECIMAL: case Attribute::OCTAVE: return " =" + Float_Image(Attribute_Factor, 4);
        case Attribute::LOG_FRACT: return ", octave =" + Float_Image(Attribute_Factor, 4);
        case Attribute::FREQUENCY: return " =" + Float_Image(Desktop::Base_Frequency, 4) + " Hz.";
        case Attribute::ENTROPY: {
            // The sign of the one stored number selects the kind of order: 80 gives ", Tenney
            // order = 80", while -80 gives ", Farey order = 80". Zero falls on the Farey side.
            const int32_t order = Entropy_Parameter;
            const std::string kind_text = order > 0 ? ", Tenney order =" + Image(order)
                                                    : ", Farey order =" + Image(-order);
            return kind_text + ", s =" + Float_Image(Pitch_Functions::Entropy_Sigma() * 100.0, 3) + "%";
        }
        case Attribute::DIFF_ET: return ", base is degree" + Image(Desktop::Diff_Degree);
        case Attribute::DISSONANCE:
            // The amplitudes are taken from the scale memory directly after that of the partials,
            // so a parameter of 3 reads as partials in 3 and amplitudes in 4.
            return ", partials in scale" + Image(Dissonance_Parameter) + ", amplitudes in" +
                   Image(Dissonance_Parameter + 1);
        case Attribute::INTERVAL: return " = " + Image(Desktop::Int_Steps) + " steps";
        case Attribute::NOTATION:
            return " = " + Notations::Current_Code() + ", 1/1 =" +
                   Notations::Scale_Notation_Check(Pitches::Unison, Notations::Current_Notation, Desktop::Offset_Pitch,
                                                   0.3333);
        case Attribute::PITCH_BEND:
            return " =" + Float_Image(Desktop::Pb_Resolution_Work, 4) + " steps/100 cents";
        case Attribute::STEP_DIFF: return " =" + Scale_Math::Cents_Image(Desktop::Step_Unit, 4, true);
        // The same setting as for STEP_DIFF, shown as its reciprocal: a step unit of 1/12 octave
        // reads as 12 steps per octave.
        case Attribute::ET_STEP: return " =" + Float_Image(1.0 / Desktop::Step_Unit, 4) + " steps/oct.";
        case Attribute::EXPRESSION: return " = " + Scale_Attribute::Current();
        case Attribute::FACTOR: case Attribute::FM_CAR: case Attribute::FM_MOD: case Attribute::RECIPROCAL:
            return " =" + Float_Image(Multiplication_Factor, 4);
        // An attribute without a parameter adds nothing, and the line then ends with its keyword.
        default: return {};
    }
}

// The order in which the full listing prints the attributes. The array has a fixed size: an entry
// too many does not compile, but one too few is silently filled with the enumerator of value 0. A
// new attribute therefore needs its entry here as well as a new count.
constexpr std::array<Attribute, Scale_Attribute::Attribute_Count> Order = {
    Attribute::BP, Attribute::CENTS, Attribute::CONVERGENTS, Attribute::COPFR, Attribute::DENOMINATOR,
    Attribute::DEPTH, Attribute::DIFF_ET, Attribute::DISSONANCE, Attribute::DOREMI, Attribute::DUODECIMAL,
    Attribute::ENTROPY, Attribute::EPIDEN, Attribute::EPIMERICITY, Attribute::ET_STEP, Attribute::EXPONENTS,
    Attribute::EXPRESSION, Attribute::FACTOR, Attribute::FM_CAR, Attribute::FM_MOD, Attribute::FRACTION,
    Attribute::FREQUENCY, Attribute::FUSC, Attribute::GRADUS, Attribute::HARMON, Attribute::HEIGHT,
    Attribute::HMEAN, Attribute::INTERVAL, Attribute::INV_HARMON, Attribute::LENGTH, Attribute::LIMIT,
    Attribute::LIM_ODD, Attribute::LOG_FRACT, Attribute::MANN, Attribute::MAX, Attribute::MEAN,
    Attribute::MIDI_NOTE, Attribute::MIN, Attribute::MULTIPLE, Attribute::NONE, Attribute::NOTATION,
    Attribute::OCTAVE, Attribute::ODD, Attribute::OTHER_SCALE, Attribute::PERRY, Attribute::PITCH_BEND,
    Attribute::PRIMES, Attribute::PROOIJEN, Attribute::RECIPROCAL, Attribute::RECTANGULAR, Attribute::REDUCED,
    Attribute::RHSM, Attribute::SEMITONE, Attribute::SEP_PRIMES, Attribute::STEP_DIFF, Attribute::STERN,
    Attribute::SUBMULTIPLE, Attribute::SULLIVAN, Attribute::TENNEY, Attribute::TE_NORM, Attribute::T3_NORM,
    Attribute::TRIANGLE, Attribute::TR_LOG, Attribute::TWELVE, Attribute::VECTOR, Attribute::VOGEL,
    Attribute::WEIL, Attribute::WILSON,
};

}  // namespace

// Gives other units access to the file-local array. The reference stays valid for the whole run,
// since the array is static.
const std::array<Attribute, Scale_Attribute::Attribute_Count>& Listing_Order() { return Order; }

// Builds the line by overlaying fields on a row of blanks. The description is written after the
// keyword, so it would overwrite whatever part of a long keyword reaches column 17.
std::string Attribute_Line(Attribute Kind) {
    std::string line(Line_Width, ' ');
    if (Kind == Desktop::Current_Attribute) line.replace(0, 2, "=>");
    const std::string keyword = Scale_Attribute::Attrib_Util::Image(Kind, 0) + ":";
    line.replace(Keyword_Column - 1, keyword.size(), keyword);
    const std::string description = Orvel_Intl::Translate(Scale_Attribute::Description::Description_Of(Kind));
    const size_t room = Line_Width - (Description_Column - 1);
    const std::string shown(Text_Characters::First(description, room));
    line.replace(Description_Column - 1, shown.size(), shown);
    // Cuts the unused blanks on the right. The new length is computed from the description
    // actually written, so it also holds when that text takes more bytes than the room counted for
    // it.
    line.resize(Description_Column - 1 + shown.size());
    return line;
}

// Writes between the Begin_Output and End_Output of its caller and opens no output itself. Its
// lines go through Put_Line, which is not asked whether to stop, unlike the lines of the listing.
void Do_Show_Attribute() {
    const Attribute kind = Desktop::Current_Attribute;
    Scale_Win_Interface::Put_Line("  show attribute          : " + Scale_Attribute::Attrib_Util::Image(kind, 1) +
                                  Parameter_Text(kind));
    // Only the notation attribute has further settings to show, so the others are done after one
    // line.
    if (kind != Attribute::NOTATION) return;
    const Notations::Notation_Code code = Notations::Current_Notation;
    // LT gets no title line; the last branch below shows its parameters instead. The 28 blanks
    // equal the length of "  show attribute          : ", which puts the title under the
    // attribute's name.
    if (code != Notations::Notation_Code::LT)
        Scale_Win_Interface::Put_Line(std::string(28, ' ') + Notations::Title_Of(code));
    if (Notations::Is_Ji_Sagittal(code) || Notations::Is_Sagittal_Et(code))
        Scale_Win_Interface::Put_Line("  sagittal notation form  : " + Notations::Sagittal_Form_Image());
    else if (code == Notations::Notation_Code::LT)
        Scale_Win_Interface::Put_Line("  LT notation parameters  : " + Notations::Lt_Parameters_Image());
}

void Do_Show_Attributes(std::string_view Param, bool All) {
    Attribute kind = Attribute::CENTS;
    // All takes precedence over a given name, and a name of blanks only counts as none, which
    // leads to the current attribute.
    const bool one = !All && !Desktop::Trim(Text_View(Param)).Is_Empty();
    if (one) {
        try {
            kind = Scale_Attribute::Attrib_Util::Value_Abbreviated(Text_View(Param));
        } catch (const Scale_Attribute::Attrib_Util::MULTIPLE_MATCH&) {
            // The name is resolved before Begin_Output, so this return leaves no opened output
            // behind.
            Report_Error("Ambiguous parameter");
            return;
        } catch (const Scale_Attribute::Attrib_Util::LEXICAL_ERROR&) {
            Illegal_Parameter(9156);
        } catch (const CONSTRAINT_ERROR&) {
            Illegal_Parameter(9157);
        }
    }
    Scale_Win_Interface::Begin_Output(true);
    if (All) {
        // A false result means that no more lines are wanted. The break leaves only the loop, so
        // End_Output below still runs.
        for (Attribute a : Order)
            if (!Put_Output_Line(Attribute_Line(a))) break;
    } else if (one) {
        Put_Output_Line(Attribute_Line(kind));
    } else {
        Do_Show_Attribute();
    }
    Scale_Win_Interface::End_Output();
}

// Also registers the setters of the attribute settings, which share this group. Do_Show_Attribute
// has no entry of its own: it is reached through Do_Show_Attributes without a name.
void Register_Attribute_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Set_Attrib", &Do_Set_Attrib);
    Register_Routine("Scale_Callbacks.Do_Set_Offset", &Do_Set_Offset);
    Register_Routine("Scale_Callbacks.Do_Set_Fifth", &Do_Set_Fifth);
    Register_Routine("Scale_Callbacks.Do_Set_Lt_Par", &Do_Set_Lt_Par);
    Register_Routine("Scale_Callbacks.Do_Set_Sagittal", &Do_Set_Sagittal);
    Register_Routine("Scale_Callbacks.Do_Show_Attributes", &Do_Show_Attributes);
}

}  // namespace Scale_Callbacks
