#include "handlers/common/scale_callbacks_load_scale_argument.hpp"

#include <optional>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/file_access.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_file.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Callbacks {

namespace {

// The slot that Argument names; none when it is no memory reference.
std::optional<int32_t> Slot_Named(std::string_view argument) {
    try {
        return Scale_Desktop::Scale_Number(Text_View(argument));
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return std::nullopt;
    }
}

// Reads the scale file Name into Target; its description. A file that is there but is no scale
// file (malformed, empty, binary) is reported by its name: Error_Was_Handled.
std::string Load_File(const std::string& name, Scale_Bounded::Scale& target) {
    Text description = Scale_Bounded::Description_Buffer();
    try {
        const int last = Scale_Bounded::Load(name, target, description);
        return std::string(description.View().Up_To(last).Chars());
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        Report_Error("Error in file format of ", File_Access::Shown(Scale_Bounded::Psc::Full_File_Name(Text_View(name), "orv")));
        throw Error_Was_Handled();
    }
}

// The scale that Lent_Work_Scale lends, and whether a holder has it.
std::unique_ptr<Scale_Bounded::Scale> lent_scale;
bool scale_lent = false;

}  // namespace

Lent_Work_Scale::Lent_Work_Scale() : scale_(nullptr) {
    const int32_t capacity = Scale_Desktop::Max_Scale_Size();
    if (scale_lent) {
        own_ = std::make_unique<Scale_Bounded::Scale>(capacity);
        scale_ = own_.get();
        return;
    }
    if (!lent_scale || lent_scale->Max() != capacity) lent_scale = std::make_unique<Scale_Bounded::Scale>(capacity);
    scale_ = lent_scale.get();
    scale_lent = true;
}

Lent_Work_Scale::~Lent_Work_Scale() {
    if (!own_) scale_lent = false;
}

void Load_Scale_Argument(std::string_view Argument, Scale_Bounded::Scale& Target, bool Begin_Unit, Empty_Memory Empty) {
    if (const std::optional<int32_t> slot = Slot_Named(Argument)) {
        // A memory named that holds no scale is no scale to work with: a command that went on
        // would read every degree of it as 1/1 and change the current scale silently.
        if (Empty == Empty_Memory::Refused && *slot != 0 && Scale_Desktop::Length_Of(*slot) == 0)
            throw Scale_Empty_Error(Raise_Point("scale_callbacks", 1011));
        Scale_Bounded::Copy(Scale_Desktop::Slot(*slot), Target);
        Scale_Desktop::Set_Description(-1, Scale_Desktop::Stored_Description(*slot));
        if (Begin_Unit) Scale_Win_Interface::Begin_Output(true);
        return;
    }
    const std::string name(String_Utilities::Strip_Quotes(Text_View(Argument)).Chars());
    std::string description;
    try {
        description = Load_File(name, Target);
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        try {
            description = Load_File(File_Name_Utilities::Compose(Scale_Home::Home_Directory(), name), Target);
        } catch (const Persist_Exceptions::OPEN_ERROR&) {
            Report_Error(File_Access::Not_Opened("Scale file not found: ", name), name);
            throw Error_Was_Handled();
        }
    } catch (const Scale_Bounded::Psc::WRONG_NAME&) {
        // A name that names no file at all (an empty one) is no scale file either.
        Report_Error("Scale file not found: ", name);
        throw Error_Was_Handled();
    }
    Scale_Desktop::Set_Description(-1, description);
    if (Begin_Unit) {
        Scale_Win_Interface::Begin_Output(true);
        Scale_Win_Interface::Put_Line(description);
    }
}

}  // namespace Scale_Callbacks
