// The SELECT family and QUANTIZE/MODEL: keep a chosen part of a scale memory and drop the rest.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/map_manipulations.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_bounded_presentations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/edit/scale_callbacks_editing.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Callbacks {

namespace {

namespace SM = Scale_Manipulations;
using Scale_Bounded::Scale;

// The longest answer SELECT reads.
constexpr std::size_t Select_Answer_Capacity = 80;

// Closes the output unit that SELECT opened, also when the dialogue ends by an exception.
struct Output_Unit {
    Output_Unit() { Scale_Win_Interface::Begin_Output(true); }
    ~Output_Unit() { Scale_Win_Interface::End_Output(); }
    Output_Unit(const Output_Unit&) = delete;
    Output_Unit& operator=(const Output_Unit&) = delete;
};

// What one answer of SELECT asks for.
enum class Answer_Kind { Degree, Stop, Leave, Unison, Not_Found, Refused };

struct Answer {
    Answer_Kind kind;
    int32_t degree = 0;
};

// Reads one answer: a whole number, or a note name of the scale being selected from.
Answer Read_Answer(const std::string& line, const Scale& s) {
    if (!Text_Characters::Fits(line, Select_Answer_Capacity)) return {Answer_Kind::Refused};
    const Text_View trimmed = Scale_Desktop::Trim(Text_View(line));
    int32_t value;
    try {
        value = Scale_Desktop::Integer_Parameter(Text_View(line));
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        try {
            value = Scale_Bounded::Presentations::Degree_Of_Name(trimmed, s, Scale_Desktop::Offset_Pitch,
                                                                 Scale_Desktop::Tolerance,
                                                                 Pitch_Notations::Current_Notation);
        } catch (const Scale_Bounded::Presentations::NOT_FOUND&) {
            return {Answer_Kind::Not_Found};
        }
        // A name of the unison (or of a degree of another period that reads as 0).
        return value == 0 ? Answer{Answer_Kind::Unison} : Answer{Answer_Kind::Degree, value};
    }
    if (value == 0) {
        const std::string_view text = trimmed.Chars();
        return !text.empty() && text[0] == '0' ? Answer{Answer_Kind::Stop} : Answer{Answer_Kind::Unison};
    }
    if (value == -1) return {Answer_Kind::Leave};
    return {Answer_Kind::Degree, value};
}

}  // namespace

void Sc_Select(std::string_view P1) {
    const int32_t memory = Scale_Desktop::Checked_Scale_Number(Text_View(P1));
    const Scale& s = Scale_Desktop::Slot(memory);
    if (s.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 4301));
    const Output_Unit unit;
    Scale_Win_Interface::Put_Line("Enter degrees to keep, 0 to stop, -1 to leave scale intact");
    std::vector<int32_t> selected;
    const auto capacity = static_cast<size_t>(Scale_Desktop::Max_Scale_Size());
    for (bool done = false; !done;) {
        const std::string line = Scale_Win_Interface::Get_Line("Enter degree: ", false);
        const Answer a = Read_Answer(line, s);
        switch (a.kind) {
            case Answer_Kind::Stop:
                done = true;
                break;
            case Answer_Kind::Leave:
                Globals::Scale_Changed = false;
                return;
            case Answer_Kind::Unison:
                Scale_Win_Interface::Put_Line("Degree 0 is already implicitly selected");
                break;
            case Answer_Kind::Not_Found:
                Scale_Win_Interface::Put("Note name was not found");
                break;
            case Answer_Kind::Refused:
                Scale_Win_Interface::Put("Illegal position");
                break;
            case Answer_Kind::Degree:
                if (selected.size() >= capacity) {
                    Scale_Win_Interface::Put("Illegal position");
                    break;
                }
                selected.push_back(a.degree);
                Scale_Win_Interface::Put_Line("Degree" + Int_Utilities::Image(a.degree) + ":" +
                                              Pitches::Image(Scale_Bounded::Pitch_Of(s, a.degree), true, 3) +
                                              " selected");
                break;
        }
    }
    Scale_Win_Interface::Put_Line(std::to_string(selected.size()) + " degrees selected");
    // Repeated degrees give repeated pitches; the last listed degree becomes the period.
    std::sort(selected.begin(), selected.end());
    Scale result(Scale_Desktop::Max_Scale_Size());
    for (const int32_t d : selected) Scale_Bounded::Append(result, Scale_Bounded::Pitch_Of(s, d));
    Scale_Desktop::Slot(memory) = std::move(result);
}

void Do_Select_Convergents(std::string_view P1) {
    const std::vector<int32_t> denominators = Scale_Utilities::Integer_List_From_Text(Scale_Desktop::Unquoted(Text_View(P1)));
    SM::Select_Convergents(Scale_Desktop::Current_Scale(), Attribute_Factor, denominators);
}

void Do_Select_Mapping(std::string_view P1) {
    const int32_t memory = Scale_Desktop::Checked_Scale_Number(Text_View(P1));
    Scale result(Scale_Desktop::Max_Scale_Size());
    try {
        Map_Manipulations::Apply_Mapping(Scale_Desktop::Current_Map(), Scale_Desktop::Slot(memory), result);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Report_Error("Unmapped keys in keyboard mapping");
        Globals::Scale_Changed = false;
        return;
    }
    Scale_Desktop::Slot(memory) = std::move(result);
}

void Do_Quantize_Model(std::string_view P1, std::string_view P2, bool Quantize) {
    Scale model(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, model, false);
    const int32_t memory = Scale_Desktop::Scale_Number(Text_View(P2));
    Scale& s = Scale_Desktop::Slot(memory);
    if (model.Count() == 0 || s.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 4340));
    if (Quantize) {
        // Every degree of the memory moves to the model's pitch nearest to it.
        SM::Select_Nearest(model, s);
        Scale_Bounded::Copy(model, s);
    } else {
        // One degree per model pitch: the memory's own pitch nearest to it.
        SM::Select_Nearest(s, model);
    }
}

void Do_Select_Range(std::string_view P1, std::string_view P2, std::string_view P3) {
    int32_t a = std::max(Scale_Desktop::Degree_Number(Text_View(P1)), 1);
    int32_t b = std::max(Scale_Desktop::Degree_Number(Text_View(P2)), 1);
    if (a > b) std::swap(a, b);
    const int32_t memory = Scale_Desktop::Scale_Number(Text_View(P3));
    Scale work = Scale_Desktop::Slot(memory);
    const int32_t count = work.Count();
    // Both ends are checked before anything is cut: a first degree beyond Count + 1 has nothing
    // to keep (Count + 1 itself empties the memory).
    if (a > count + 1) throw Scale_Bounded::POSITION_ERROR(Raise_Point("scale_callbacks", 4350));
    if (b < count) Scale_Bounded::Delete_Range(work, b + 1, count);
    if (a > 1) Scale_Bounded::Delete_Range(work, 1, a - 1);
    Scale_Desktop::Slot(memory) = std::move(work);
}

}  // namespace Scale_Callbacks
