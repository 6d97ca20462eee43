#include "handlers/general/scale_callbacks_memory.hpp"

#include <functional>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/model_hooks.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/note_map.hpp"

namespace Scale_Callbacks {

namespace {

using Command_Registry::Handler_Arguments;
using Command_Registry::Register_Handler;

void Register(std::string_view routine, void (*operation)()) {
    Register_Handler(routine, [operation](const Handler_Arguments&) { operation(); });
}

void Register(std::string_view routine, void (*operation)(Text_View)) {
    Register_Handler(routine, [operation](const Handler_Arguments& a) { operation(a.Text(0)); });
}

void Register(std::string_view routine, void (*operation)(Text_View, Text_View)) {
    Register_Handler(routine, [operation](const Handler_Arguments& a) { operation(a.Text(0), a.Text(1)); });
}

constexpr std::string_view Nothing_To_Undo = "Nothing to undo";

}  // namespace

void Do_Undo(std::string_view P1) {
    const int32_t steps = P1.empty() ? 1 : Scale_Desktop::Integer_Parameter(P1);
    if (Scale_Desktop::Undo_Slots() < 1 || steps < -1 || steps > Scale_Desktop::Undo_Slots())
        throw Scale_Desktop::PARAMETER_ERROR(Raise_Point("scale_callbacks-do_undo", 27));
    if (steps == -1) {
        Scale_Desktop::Save_For_Undo(true);
        return;
    }
    if (steps == 0) {
        Report_Error(Nothing_To_Undo);
        return;
    }
    try {
        for (int32_t k = 0; k < steps; ++k) Scale_Desktop::Undo();
    } catch (const Scale_Desktop::NO_UNDO&) {
        Report_Error(Nothing_To_Undo);
    }
}

void Register_Memory_Handlers() {
    using namespace Scale_Desktop;
    Register("Scale_Desktop.Push", &Push);
    Register("Scale_Desktop.Pop", &Pop);
    Register("Scale_Desktop.Push_Pitch", &Push_Pitch);
    Register("Scale_Desktop.Pop_Pitch", &Pop_Pitch);
    Register("Scale_Desktop.Push_Attribute", &Push_Attribute);
    Register("Scale_Desktop.Pop_Attribute", &Pop_Attribute);
    Register("Scale_Desktop.Push_Compdiff", &Push_Compdiff);
    Register("Scale_Desktop.Pop_Compdiff", &Pop_Compdiff);
    Register("Scale_Desktop.Push_Frequency", &Push_Frequency);
    Register("Scale_Desktop.Pop_Frequency", &Pop_Frequency);
    Register("Scale_Desktop.Push_Maxdiff", &Push_Maxdiff);
    Register("Scale_Desktop.Pop_Maxdiff", &Pop_Maxdiff);
    Register("Scale_Desktop.Push_Notation", &Push_Notation);
    Register("Scale_Desktop.Pop_Notation", &Pop_Notation);
    Register("Scale_Desktop.Push_Offset", &Push_Offset);
    Register("Scale_Desktop.Pop_Offset", &Pop_Offset);
    Register("Scale_Desktop.Push_Tolerance", &Push_Tolerance);
    Register("Scale_Desktop.Pop_Tolerance", &Pop_Tolerance);

    Register("Scale_Desktop.Clear_Scale", &Clear_Scale);
    Register("Scale_Desktop.Clear_All", &Clear_All);
    Register("Scale_Desktop.Copy_Scale", &Copy_Scale);
    Register("Scale_Desktop.Swap_Scales", &Swap_Scales);
    Register("Scale_Desktop.Copy_Pitch", &Copy_Pitch);
    Register("Scale_Desktop.Swap_Pitches", &Swap_Pitches);

    Register("Scale_Desktop.Set_Calc_Output", &Set_Calc_Output);
    Register("Scale_Desktop.Set_Diff_Degree", &Set_Diff_Degree);
    Register("Scale_Desktop.Set_Exclude", &Set_Exclude);
    Register("Scale_Desktop.Set_First", &Set_First);
    Register("Scale_Desktop.Set_Frequency", &Set_Frequency);
    Register("Scale_Desktop.Set_Int_Steps", &Set_Int_Steps);
    Register("Scale_Desktop.Set_Step_Unit", &Set_Step_Unit);
    Register("Scale_Desktop.Set_Tolerance", &Set_Tolerance);
    Command_Registry::Register_Reader("Scale_Desktop.On_Off_Parameter", [](const std::string& parameter) {
        return Command_Registry::Setting_Value(On_Off_Parameter(parameter));
    });

    Command_Registry::Register_Routine("Scale_Callbacks.Do_Undo", &Do_Undo);

    // The keyboard mapping and the base frequency of the scale memories: CLEAR/MAPPING makes the
    // mapping linear again with its default keys and reference frequency; COPY/FREQ_MAP gives the
    // mapping the base frequency as its reference frequency, COPY/MAP_FREQ the other way round.
    Register("Note_Map.Reset", [] { Note_Map::Reset(Current_Map()); });
    Register("Note_Map.Set_Reference_Frequency",
             [] { Note_Map::Set_Reference_Frequency(Current_Map(), Base_Frequency); });
    Register("Note_Map.Reference_Frequency", [] { Base_Frequency = Note_Map::Reference_Frequency(Current_Map()); });

    Model_Hooks::Set_Save_For_Undo([](bool force) { Save_For_Undo(force); });
    Model_Hooks::Set_Default_File_Name([](std::string_view suffix) { return Default_File_Name(suffix); });
}

}  // namespace Scale_Callbacks
