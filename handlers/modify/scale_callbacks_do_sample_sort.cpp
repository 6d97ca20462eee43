// SAMPLE, SIEVE, SORT, UNIQUE and UNCYCLE: thin handlers over the scale manipulations.
#include <string>
#include <utility>
#include <vector>

#include "analysis/map_manipulations.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_transform_support.hpp"
#include "handlers/modify/scale_callbacks_transforms.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/note_map.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

namespace SM = Scale_Manipulations;
using namespace Transform_Support;
using Scale_Bounded::Scale;

// The integers of a SAMPLE or SIEVE list, typed in double quotes when it has more than one; a
// token that is no integer, or no token at all, is an illegal parameter.
std::vector<int32_t> Integer_List(std::string_view text) {
    std::vector<int32_t> list;
    try {
        // The quotes are removed first, as they would otherwise become part of the first and last
        // numbers.
        list = Scale_Utilities::Integer_List_From_Text(String_Utilities::Strip_Quotes(Text_View(text)));
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        // Changed to PARAMETER_ERROR so that a malformed list and an empty one reach the caller as
        // the same kind of error.
        throw Scale_Desktop::PARAMETER_ERROR("a list entry that is no integer");
    }
    if (list.empty()) throw Scale_Desktop::PARAMETER_ERROR("an empty list");
    return list;
}

}  // namespace

void Do_Sample(std::string_view P1, bool Complement) {
    SM::Sample_Pattern(Scale_Desktop::Current_Scale(), Integer_List(P1), Complement);
}

void Do_Sample_Random(std::string_view P1) {
    const int32_t n = Scale_Desktop::Degree_Number(Text_View(P1));
    // A count of 0 passes this test and is left to Random_Subset.
    if (n < 0) throw Scale_Desktop::PARAMETER_ERROR("a negative note count");
    SM::Random_Subset(Scale_Desktop::Current_Scale(), n);
}

void Do_Sample_Sequence(std::string_view P1, std::string_view P2) {
    const double a = Scale_Desktop::Real_Parameter(Text_View(P1));
    // The second number is optional and counts as 0 when it is left out.
    const double b = P2.empty() ? 0.0 : Scale_Desktop::Real_Parameter(Text_View(P2));
    SM::Sample_Sequence(Scale_Desktop::Current_Scale(), a, b);
}

void Do_Sieve(std::string_view P1, bool Complement) {
    std::vector<int32_t> list = Integer_List(P1);
    // Typed as offset and modulus pairs; the manipulation takes each pair modulus first.
    if (list.size() % 2 != 0) throw Scale_Utilities::ARGUMENT_ERROR("an offset without its modulus");
    // Typed as 0 3 1 4, the list becomes 3 0 4 1: each pair is turned round, and the pairs keep
    // their order.
    for (size_t j = 0; j < list.size(); j += 2) std::swap(list[j], list[j + 1]);
    SM::Sieve(Scale_Desktop::Current_Scale(), list, Complement);
}

void Do_Sieve_Random(std::string_view P1) {
    SM::Sieve_Random(Scale_Desktop::Current_Scale(), Scale_Desktop::Real_Parameter(Text_View(P1)));
}

// Interval sorts the steps between the notes; otherwise the notes themselves are sorted.
void Do_Sort(std::string_view P1, bool Interval) {
    Scale& s = Scale_Desktop::Slot(Checked_Slot(P1));
    if (Interval) {
        SM::Sort_Steps(s);
    } else {
        // Normalize has to come before Sort, because a note brought within the period can land
        // below its neighbours and break an order made earlier.
        Scale_Bounded::Normalize(s);
        Scale_Bounded::Sort(s);
    }
}

void Do_Sort_Attribute(std::string_view P1) {
    Scale& s = Scale_Desktop::Slot(Checked_Slot(P1));
    const Scale_Attribute::Attribute a = Scale_Desktop::Current_Attribute;
    Scale_Win_Interface::Begin_Output(true);
    Scale_Win_Interface::Put_Line("Current attribute is " + Scale_Attribute::Attrib_Util::Image(a, 0));
    Scale_Functions::Attribute_Context context = Current_Attribute_Context();
    // This value depends on the whole scale, so it is worked out once from s before any single
    // pitch is rated.
    context.Common_Multiple = Scale_Functions::Common_Multiple(s, a);
    Text unused(std::string(20, ' '));
    // The lambda rates against s, while the sort below moves the notes of work. The scale behind
    // the ratings therefore stays the same during the sort.
    const SM::Attribute_Function value = [&](const Pitches::Pitch& p) {
        return Scale_Functions::Attribute_Of(s, p, 0, a, unused, context).Real_Value;
    };
    // Sorting a copy also means that a refused attribute leaves the slot in its old order; s is
    // replaced only after the sort has succeeded.
    Scale work = s;
    try {
        SM::Sort_By_Attribute(work, a, value);
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Invalid attribute for operation");
        return;
    } catch (const Scale_Functions::ARGUMENT_ERROR&) {
        Report_Error("Invalid attribute for operation");
        return;
    } catch (const CONSTRAINT_ERROR&) {
        // The attributes of whole scales give no order of their degrees.
        Report_Error("Invalid attribute for operation");
        return;
    }
    s = std::move(work);
    Scale_Win_Interface::End_Output();
}

// The tolerance is the same as in Do_Unique_Mapping, so both agree on which pitches are repeats.
void Do_Unique(std::string_view P1) { Scale_Utilities::Remove_Duplicates(Scale_Desktop::Slot(Checked_Slot(P1)), 1.0e-10); }

void Do_Unique_Mapping(std::string_view P1) {
    Scale s(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, s, false);
    Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
    // The map is made while s still has its repeated pitches. Removing them first would take away
    // the keys that should share a degree.
    Map_Manipulations::Map_From_Scale(map, s);
    // The entries name degrees of the scale without its repeated pitches, so its period is the
    // formal octave: the count of S would reach into the next period when pitches repeat.
    if (s.Count() >= 2) {
        // Only the local scale is shortened, so the one named by P1 keeps its repeats. Twelve
        // notes with two repeats leave 10, and 10 becomes the octave degree.
        Scale_Utilities::Remove_Duplicates(s, 1.0e-10);
        Note_Map::Set_Octave_Degree(map, s.Count());
    }
}

void Do_Uncycle(std::string_view P1, std::string_view P2, std::string_view P3) {
    const int32_t g = Scale_Desktop::Degree_Number(Text_View(P1));
    // Here the generator is a number of degrees, and 0 or less is refused before the slot is
    // looked up.
    if (g < 1) throw Scale_Desktop::PARAMETER_ERROR("a generator below 1");
    const int32_t down = P2.empty() ? 0 : Scale_Desktop::Natural_Parameter(Text_View(P2));
    // Resolved outside the try block, so an ARGUMENT_ERROR raised for the slot is not reported as
    // an illegal generator.
    const int32_t slot = Checked_Slot(P3);
    try {
        SM::Uncycle(Scale_Desktop::Slot(slot), g, down);
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Illegal generator value");
        Globals::Scale_Changed = false;
    }
}

// The generator is a pitch here and not a degree number as in Do_Uncycle, so there is no lower
// bound to test. Nothing is caught either: errors of the manipulation go straight to the caller.
void Do_Uncycle_Nearest(std::string_view P1, std::string_view P2, std::string_view P3) {
    const Pitches::Pitch g = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    const int32_t down = P2.empty() ? 0 : Scale_Desktop::Natural_Parameter(Text_View(P2));
    SM::Uncycle_Nearest(Scale_Desktop::Slot(Checked_Slot(P3)), g, down);
}

}  // namespace Scale_Callbacks
