// SHOW PITCH and its /CENTS, /UNITS, /NOTATION, /ATTRIBUTE and /EXPONENTS forms, SHOW ANGLE and SHOW/CHORD SCALE:
// single pitches, and one scale read as a chord.
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/chords.hpp"
#include "analysis/pitch_functions_texts.hpp"
#include "desktop/scale_bounded_presentations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_pitch_display.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/show/scale_callbacks_show.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitch_functions_means.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

// The pitch a SHOW PITCH parameter names; pitch memory 0 when it is empty.
Pitches::Pitch Pitch_Argument(std::string_view text) {
    // Trimming makes a parameter of blanks count as empty. The callers in this file resolve their
    // pitch before Begin_Output, so an exception from a bad parameter leaves before output has
    // begun.
    if (Scale_Desktop::Trim(Text_View(text)).Is_Empty()) return Scale_Desktop::Pitch_Memory(0);
    return Scale_Desktop::Pitch_Parameter(Text_View(text));
}

// A label and ":" blank-padded to 15 columns, then the value from column 16.
std::string Labelled(const std::string& label, std::string_view value) {
    // The colon counts towards the 15 columns: "Hertz" becomes "Hertz:" with 9 blanks after it. A
    // label of more than 14 characters is not cut; its value follows the colon directly, further
    // to the right.
    std::string line = label + ":";
    if (line.size() < 15) line.resize(15, ' ');
    return line + std::string(value);
}

}  // namespace

void Do_Show_Pitch(std::string_view P1, bool Cents, bool Units) {
    const Pitches::Pitch p = Pitch_Argument(P1);
    // The size is in octaves: for 3/2 it is about 0.58496, which is shown as 701.955 cents.
    const double s = Pitches::Log2_Of(p);
    const double r = Pitches::Ratio_Of(p);
    Scale_Win_Interface::Begin_Output(true);
    // Cents takes precedence when both flags are set; with neither, the pitch, cents, ratio and
    // frequency share one line.
    if (Cents) {
        Put_Text_Line(Scale_Math::Cents_Image(s, 10, false));
    } else if (Units) {
        Show_Pitch_Value(p, false);
    } else {
        // The frequency takes the base frequency as that of 1/1: with a base of 261.6256 Hertz,
        // 3/2 gives 1.5 * 261.6256 = 392.4384 Hertz.
        Put_Text_Line(Pitches::Image(p, true, 3) + "   " + Scale_Math::Cents_Image(s, 10, false) + " cents   " +
                      Scale_Math::Float_Image(r, 10) + "   " +
                      Scale_Math::Float_Image(r * Scale_Desktop::Base_Frequency, 4) + " Hertz");
    }
    Scale_Win_Interface::End_Output();
}

void Do_Show_Pitch_Notation(std::string_view P1) {
    const Pitches::Pitch p = Pitch_Argument(P1);
    Scale_Win_Interface::Begin_Output(true);
    Show_Note_Names(p);
    Scale_Win_Interface::End_Output();
}

void Do_Show_Angle(std::string_view P1, std::string_view P2, std::string_view P3) {
    const Pitches::Pitch a = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    const Pitches::Pitch b = Scale_Desktop::Pitch_Parameter(Text_View(P2));
    const int32_t q = P3.empty() ? 2 : Scale_Desktop::Positive_Parameter(Text_View(P3));
    // Left without a value because both handlers return; past the try block it has always been
    // set.
    double theta;
    try {
        theta = Pitch_Functions::Vector_Angle(a, b, q);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Report_Error("One or both is vector with length 0");
        return;
    } catch (const CONSTRAINT_ERROR&) {
        // More prime factors than the factorization holds.
        Report_Error("One or both is vector with length 0");
        return;
    }
    Scale_Win_Interface::Begin_Output(true);
    // The angle is in radians, as std::cos expects, and the factor is 180 / pi: an angle of
    // 1.570796 prints as about 90 degrees with a cosine of about 0.
    Put_Text_Line(Scale_Math::Float_Image(theta * 57.29577951308232, 6) + " degrees, cosine = " +
                  Scale_Math::Float_Image(std::cos(theta), 6));
    Scale_Win_Interface::End_Output();
}

void Do_Show_Scale_Chord(std::string_view P1) {
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, work, true);
    const bool go_on = Put_Output_Line(Scale_Bounded::Presentations::Chord_Image(work));
    const int32_t n = Scale_Bounded::Length(work);
    // When the output refuses the chord line, a count of 0 skips the search, yet the function
    // still runs through to End_Output.
    const int32_t count = go_on ? Chords::Count() : 0;
    // No chord of the table can match a scale outside these sizes, and n of at least 1 is needed
    // for the arrays from 1 to n below.
    if (n >= 1 && n <= Chords::Max_Chord_Size()) {
        Scale_Bounded::Pitch_Array buffer(1, std::max(Chords::Max_Chord_Size(), 1));
        for (int32_t j = 1; j <= count; ++j) {
            const int32_t last = Chords::Get_Chord_Pitches(j, buffer);
            // The pitches start at index 1, so the last index equals the number of tones.
            // Max_Deviation is thus only asked about chords with as many tones as the scale.
            if (last != n) continue;
            Scale_Bounded::Pitch_Array tones(1, n);
            // The buffer is reused for every chord and sized for the largest, so exactly n tones
            // are copied out; elements beyond them do not belong to this chord.
            for (int32_t k = 1; k <= n; ++k) tones(k) = buffer(k);
            Scale_Bounded::Scale chord(n);
            Scale_Bounded::Set_From_Array(tones, chord);
            // A small tolerance in place of equality lets pitches match that differ only by
            // rounding. The first match in table order ends the search, so one name at most is
            // shown.
            if (Scale_Utilities::Max_Deviation(chord, work) < 1.0e-6) {
                Put_Output_Line(Chords::Chord_Name(j).chars);
                break;
            }
        }
    }
    Scale_Win_Interface::End_Output();
}

void Register_Pitch_Show_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Show_Pitch", &Do_Show_Pitch);
    Register_Routine("Scale_Callbacks.Do_Show_Pitch_Notation", &Do_Show_Pitch_Notation);
    Register_Routine("Scale_Functions.Show_Pitch_Attr", &Scale_Functions::Show_Pitch_Attr);
    Register_Routine("Scale_Callbacks.Do_Show_Angle", &Do_Show_Angle);
    Register_Routine("Scale_Callbacks.Do_Show_Scale_Chord", &Do_Show_Scale_Chord);
}

}  // namespace Scale_Callbacks

namespace Scale_Functions {

void Show_Pitch_Attr(std::string_view Text_Argument, bool Exponents) {
    const Pitch p = Scale_Callbacks::Pitch_Argument(Text_Argument);
    Scale_Win_Interface::Begin_Output(true);
    if (Exponents) {
        std::string image = Pitch_Functions::Exponents_Image(p, true);
        // An image " -2, 0, 1" loses its commas and leading blanks and is written as "|-2 0 1>".
        image.erase(std::remove(image.begin(), image.end(), ','), image.end());
        // For an image of blanks the search returns npos, and erase then clears the whole string,
        // so no empty "|>" is written.
        image.erase(0, image.find_first_not_of(' '));
        if (!image.empty()) Scale_Callbacks::Put_Output_Line("|" + image + ">");
        Scale_Win_Interface::End_Output();
        return;
    }
    Scale_Functions::Attribute_Context context;
    context.Log_Unit = Scale_Callbacks::Attribute_Factor;
    context.Linear_Factor = Scale_Callbacks::Multiplication_Factor;
    context.Step_Unit = Scale_Desktop::Step_Unit;
    context.Base_Frequency = Scale_Desktop::Base_Frequency;
    // Attribute_Of takes a scale and a degree as well; an unfilled scale and degree 0 stand in,
    // since only the pitch matters here.
    const Scale empty(1);
    Text value(std::string(256, ' '));
    // Walks the enumeration by number, so its order is the order of the listing, and an attribute
    // placed outside BP to WILSON would not appear.
    for (int k = static_cast<int>(Attribute::BP); k <= static_cast<int>(Attribute::WILSON); ++k) {
        const Attribute a = static_cast<Attribute>(k);
        const Attribute_Value v = Attribute_Of(empty, p, 0, a, value, context);
        // The text is the start of the shared 256-character buffer up to v.Last: with First 1 and
        // Last 5 it is 5 characters. A Last below First means no text, and the attribute is
        // skipped below.
        std::string text = v.Last >= value.First() ? value.chars.substr(0, static_cast<size_t>(v.Last - value.First() + 1))
                                                   : std::string();
        // Cents are formatted from the number itself, in place of whatever text the buffer holds.
        if (a == Attribute::CENTS) text = Scale_Math::Width_Image(v.Real_Value, 9);
        if (text.empty()) continue;
        if (!Scale_Callbacks::Put_Output_Line(Scale_Callbacks::Labelled(Scale_Attribute::Attrib_Util::Image(a, 0), text))) {
            Scale_Win_Interface::End_Output();
            return;
        }
    }
    std::string names = Pitch_Notations::Note_Name(p, Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch,
                                                   Scale_Desktop::Tolerance);
    // If the name is all blanks, npos + 1 wraps to 0 and the whole string is erased.
    names.erase(names.find_last_not_of(' ') + 1);
    Scale_Callbacks::Put_Output_Line(Scale_Callbacks::Labelled(Pitch_Notations::Current_Code(), names));
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Functions
