#include "foundation/message_box_hooks.hpp"

#include <algorithm>

namespace Message_Box_Hooks {

namespace {
Box_Routine& Routine() {
    static Box_Routine routine;
    return routine;
}
}  // namespace

namespace {

// The longest start of the text of at most Length bytes that ends at a character's start.
std::size_t Cut_Point(std::string_view text, std::size_t length) {
    std::size_t end = length;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

}  // namespace

std::string Quoted_Value(std::string_view value) {
    if (value.size() <= Quoted_Value_Length) return std::string(value);
    return std::string(value.substr(0, Cut_Point(value, Quoted_Value_Length))) + "...";
}

std::string Shown_Message(std::string_view message) {
    std::size_t end = std::min(message.size(), Shown_Message_Length);
    std::size_t lines = 1;
    for (std::size_t at = 0; at < end; ++at)
        if (message[at] == '\n' && ++lines > Shown_Message_Lines) {
            end = at;
            break;
        }
    if (end == message.size()) return std::string(message);
    if (end == Shown_Message_Length) end = Cut_Point(message, end);
    return std::string(message.substr(0, end)) + "...";
}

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
