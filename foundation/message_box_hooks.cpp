/*
 * Prepares the texts of a message box and passes the box to one replaceable routine. Long texts
 * are cut by characters, and messages also by lines, with dots marking the cut. Without a routine,
 * the box's default response is the answer.
 */
#include "foundation/message_box_hooks.hpp"

#include <algorithm>

#include "foundation/text_characters.hpp"

namespace Message_Box_Hooks {

namespace {
// The static is built on first use, so a routine can be set even during static initialization.
Box_Routine& Routine() {
    static Box_Routine routine;
    return routine;
}
}  // namespace

std::string Quoted_Value(std::string_view value) {
    // In the display's form (a Latin-1 text of a window converted), so that it shows as typed
    // whatever the message around it holds.
    const std::string shown = Text_Characters::To_UTF8(value);
    if (Text_Characters::Fits(shown, Quoted_Value_Length)) return shown;
    return std::string(Text_Characters::First(shown, Quoted_Value_Length)) + "...";
}

std::string Shown_Message(std::string_view message) {
    std::string_view kept = Text_Characters::First(message, Shown_Message_Length);
    std::size_t lines = 1;
    for (std::size_t at = 0; at < kept.size(); ++at)
        if (kept[at] == '\n' && ++lines > Shown_Message_Lines) {
            kept = kept.substr(0, at);
            break;
        }
    // Equal sizes mean that neither limit cut anything.
    if (kept.size() == message.size()) return std::string(message);
    return std::string(kept) + "...";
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
    // Reached only by a value outside the enumerators.
    return "Information";
}

std::string Shown_Title(const Message_Box& box) {
    return box.title.empty() ? std::string(Kind_Name(box.kind)) : box.title;
}

void Set_Box_Routine(Box_Routine routine) { Routine() = std::move(routine); }

// Calling an empty std::function would throw, hence the test first.
Response Show(const Message_Box& box) { return Routine() ? Routine()(box) : box.default_response; }

}  // namespace Message_Box_Hooks
