#include "foundation/message_box_hooks.hpp"

namespace Message_Box_Hooks {

namespace {
Box_Routine& Routine() {
    static Box_Routine routine;
    return routine;
}
}  // namespace

std::string_view Kind_Name(Box_Kind kind) {
    switch (kind) {
        case Box_Kind::Warning:
            return "Warning";
        case Box_Kind::Error:
            return "Error";
        case Box_Kind::Information:
            return "Information";
        case Box_Kind::Confirmation:
            return "Confirmation";
    }
    return "Information";
}

std::string Shown_Title(const Message_Box& box) {
    return box.title.empty() ? std::string(Kind_Name(box.kind)) : box.title;
}

void Set_Box_Routine(Box_Routine routine) { Routine() = std::move(routine); }

Response Show(const Message_Box& box) { return Routine() ? Routine()(box) : box.default_response; }

}  // namespace Message_Box_Hooks
