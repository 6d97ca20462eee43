// KEY and its forms: the choice of the degree of a scale that becomes the new 1/1, the modes of
// the current scale stored in the memories, and the keyboard mapping of a key signature.
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/map_manipulations.hpp"
#include "construct/make_scale.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_bounded_presentations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/failure_reason.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/modify/scale_callbacks_key_permute.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_attribute.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Callbacks {

namespace {

namespace Desktop = Scale_Desktop;
using Scale_Attribute::Attribute;
using Scale_Bounded::Scale;

// The slot that a "scale" parameter names; "Scale is empty" for an empty one when Need_Notes.
Scale& Chosen_Slot(std::string_view text, bool need_notes, int point) {
    Scale& s = Desktop::Slot(Desktop::Scale_Number(text));
    // The point number is the caller's own and goes into the raised error, so that a failure can
    // be traced to the handler that asked for the slot.
    if (need_notes && s.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", point));
    return s;
}

// What the pitch attributes need from the settings.
Scale_Functions::Attribute_Context Attribute_Settings() {
    // A copy of the settings at the time of the call, except for the two scales, which are
    // pointers into the scale memories and must not be used after those change.
    Scale_Functions::Attribute_Context c;
    c.Base_Degree = Desktop::Diff_Degree;
    c.Log_Unit = Attribute_Factor;
    c.Linear_Factor = Multiplication_Factor;
    c.Step_Unit = Desktop::Step_Unit;
    c.Base_Frequency = Desktop::Base_Frequency;
    const int32_t partials = Dissonance_Parameter;
    // The partials lie in the memory of the chosen number and their amplitudes in the next one:
    // for 5, memories 5 and 6. Both have to exist, so the last memory cannot be chosen; otherwise
    // the two pointers are left unset here.
    if (partials >= 0 && partials + 1 <= Desktop::Last_Slot()) {
        c.Partials = &Desktop::Slot(partials);
        c.Amplitudes = &Desktop::Slot(partials + 1);
    }
    return c;
}

// The key of the least statistic of attribute A; "Invalid attribute for operation" (the slot
// unchanged) for an attribute without values of its pitches.
void Key_By_Statistic(Scale& s, Attribute a, Scale_Functions::Statistic statistic) {
    // Taken once before the search, so that the candidate keys are all measured with the same
    // settings.
    const Scale_Functions::Attribute_Context context = Attribute_Settings();
    try {
        // The lambda measures one candidate scale; Key_Attribute makes the candidates and compares
        // their values.
        Scale_Manipulations::Key_Attribute(s, [&](const Scale& t) {
            return Scale_Functions::Attribute_Statistic(t, a, statistic, context);
        });
    } catch (const Scale_Functions::ARGUMENT_ERROR&) {
        Report_Error("Invalid attribute for operation");
        Globals::Scale_Changed = false;
    }
}

// The degree of a KEY parameter: a whole number, else a note name of the current scale.
bool Degree_Of_Parameter(std::string_view text, int32_t& degree) {
    // Without a parameter the key moves to degree 1.
    if (text.empty()) {
        degree = 1;
        return true;
    }
    try {
        // A failure here is not yet an error: the empty handler lets the text fall through to the
        // search for a note name.
        degree = Desktop::Integer_Parameter(Text_View(text));
        return true;
    } catch (const Desktop::PARAMETER_ERROR&) {
    }
    try {
        degree = Scale_Bounded::Presentations::Degree_Of_Name(Text_View(text), Desktop::Current_Scale(),
                                                              Desktop::Offset_Pitch, Desktop::Tolerance,
                                                              Pitch_Notations::Current_Notation);
        return true;
    } catch (const Scale_Bounded::Presentations::NOT_FOUND&) {
        Report_Error("Note name was not found");
        Globals::Scale_Changed = false;
        // The message has already been given, so a caller that gets false just returns.
        return false;
    }
}

}  // namespace

// With NEAREST, P1 is a pitch and the degree closest to it is taken; otherwise it is a degree or a
// note name. The rotation comes last, because the new base frequency and the offset are both
// computed from the pitch the degree has in the unrotated scale.
void Do_Key(std::string_view P1, std::string_view P2, bool NEAREST, bool FREQUENCY, bool OFFSET) {
    Scale& s = Chosen_Slot(P2, true, 1);
    int32_t degree = 0;
    if (NEAREST) {
        degree = Scale_Utilities::Nearest_Degree(s, Desktop::Pitch_Parameter(Text_View(P1)));
    } else if (!Degree_Of_Parameter(P1, degree)) {
        return;
    }
    const Pitches::Pitch p = Scale_Bounded::Pitch_Of(s, degree);
    if (FREQUENCY) {
        // The new 1/1 keeps the sounding frequency of the chosen degree: a base of 260 and a
        // degree at 3/2 give 390.
        const double frequency = Desktop::Base_Frequency * p.Ratio();
        // Checked before anything is pushed or assigned, so a frequency that overflows or is not
        // positive changes neither the settings nor the scale.
        if (!std::isfinite(frequency) || frequency <= 0.0) throw Desktop::PARAMETER_ERROR();
        // The push has to precede the assignment, while the old value is still in place.
        Desktop::Push_Frequency();
        Desktop::Base_Frequency = frequency;
    }
    if (OFFSET) {
        Desktop::Push_Offset();
        Desktop::Offset_Pitch = p;
    }
    Scale_Bounded::Rotate(s, degree);
}

// Stores the mode on degree k in memory first + k - 1: a scale of 7 notes and a first memory of 10
// fill memories 10 to 15. Degree 0 is skipped because its mode is the current scale itself, so a
// scale with fewer than two notes stores nothing.
void Do_Key_All(std::string_view P1) {
    const int32_t first = P1.empty() ? 1 : Desktop::Scale_Number(Text_View(P1));
    if (first < 1) throw Desktop::SCALE_NO_ERROR();
    const int32_t n = Desktop::Current_Length();
    for (int32_t k = 1; k < n; ++k) {
        // Computed in 64 bits, so that a very large first number cannot overflow before it is
        // compared with the number of memories.
        const int64_t memory = int64_t{first} + k - 1;
        if (memory > Desktop::Scale_Count()) {
            // The modes stored up to this point stay in their memories.
            Report_Error("No more scale memories");
            return;
        }
        const int32_t m = static_cast<int32_t>(memory);
        // Each mode starts from a fresh copy of the current scale, so the rotation is by k and
        // does not add up from one memory to the next.
        Desktop::Copy_Slot(0, m);
        Scale_Bounded::Rotate(Desktop::Slot(m), k);
    }
}

void Do_Key_Attribute(std::string_view P1, bool MAX_ATTRIB) {
    Scale& s = Chosen_Slot(P1, false, 2);
    const Attribute a = Desktop::Current_Attribute;
    Scale_Win_Interface::Begin_Output(true);
    const bool written = Put_Output_Line("Current attribute is " + Scale_Attribute::Attrib_Util::Image(a, 0));
    Scale_Win_Interface::End_Output();
    // If the line could not be written, the command stops here with the scale not yet rotated.
    if (!written) return;
    Key_By_Statistic(s, a, MAX_ATTRIB ? Scale_Functions::Statistic::Maximum : Scale_Functions::Statistic::Sum);
}

void Do_Key_Root(std::string_view P1) {
    // The attribute is fixed here, so the user's current attribute neither matters nor changes.
    Key_By_Statistic(Chosen_Slot(P1, false, 3), Attribute::MANN, Scale_Functions::Statistic::Maximum);
}

// Tries the centre for exact ratios first, with 2 as the prime when P1 is empty, and then the
// centre of a cycle of fifths, which does not use the prime. The refusal of the first attempt is
// swallowed on purpose; an error is reported when both have refused.
void Do_Key_Centre(std::string_view P1, std::string_view P2) {
    const int32_t prime = P1.empty() ? 2 : Desktop::Positive_Parameter(Text_View(P1));
    Scale& s = Chosen_Slot(P2, false, 4);
    try {
        Scale_Manipulations::Key_Centre(s, prime);
        return;
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
    }
    try {
        Scale_Manipulations::Key_Fifths_Centre(s);
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Scale is not rational or a cycle of fifths");
        Globals::Scale_Changed = false;
    }
}

// A memory without notes has no key to choose: "Scale is empty", as for every KEY that rotates a
// scale it is given.
void Do_Key_Egalize(std::string_view P1) {
    Scale& s = Chosen_Slot(P1, true, 5);
    const int32_t n = s.Count();
    // A single note offers no other key.
    if (n < 2) return;
    Scale reference(Desktop::Max_Scale_Size());
    // The reference has as many notes as the scale and the same period: for 12 notes to 2/1, steps
    // of 100 cents. The key chosen is the one that matches this even division.
    Make_Scale::Equal_Division(reference, n, n, Scale_Bounded::Period(s));
    Scale_Manipulations::Key_Match(s, reference, false);
}

void Do_Key_Leastsquare(std::string_view P1, std::string_view P2, bool LEASTSQUARE) {
    Scale other(Desktop::Max_Scale_Size());
    // An empty memory is let through as an empty scale, so that it is answered by the message
    // below.
    Load_Scale_Argument(P1, other, false, Empty_Memory::Copied);
    Scale& s = Chosen_Slot(P2, true, 6);
    try {
        Scale_Manipulations::Key_Match(s, other, LEASTSQUARE);
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Other scale is empty");
        Globals::Scale_Changed = false;
    }
}

void Do_Key_Random(std::string_view P1) { Scale_Manipulations::Key_Random(Chosen_Slot(P1, true, 7)); }

void Do_Key_Mapping(std::string_view P1, std::string_view P2, std::string_view P3) {
    // No signature means 0, and the number may be negative.
    const int32_t signature = P1.empty() ? 0 : Desktop::Integer_Parameter(Text_View(P1));
    Pitch_Notations::Notation_Code notation = Pitch_Notations::Current_Notation;
    if (!P2.empty()) {
        try {
            notation = Pitch_Notations::Value_Of_Code(P2);
        } catch (const Pitch_Notations::No_Notation& e) {
            Report_Error("Notation system does not exist", Failure_Reason::Detail_Of(e));
            // This command changes the keyboard mapping, so its failures clear the mapping's flag
            // and leave that of the scale alone.
            Globals::Mapping_Changed = false;
            return;
        }
    }
    // The note names are looked up in a local copy, so no scale memory is touched.
    Scale s(Desktop::Max_Scale_Size());
    Load_Scale_Argument(P3, s, false);
    if (s.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 8));
    try {
        Map_Manipulations::Key_Mapping(Desktop::Current_Map(), s, signature, notation);
    } catch (const Map_Manipulations::NAME_NOT_FOUND&) {
        Report_Error("Not all note names found");
        Globals::Mapping_Changed = false;
    }
}

}  // namespace Scale_Callbacks
