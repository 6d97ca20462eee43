#include "interpreter/string_command_buffer.hpp"

#include "foundation/text_characters.hpp"

namespace String_Command_Buffer {

using Direction = Commands::Commands::Ring::Direction;

void History::Add(Text_View line) {
    const std::string text(Text_Characters::First(line.Chars(), Line_Capacity));
    if (text.empty()) return;
    if (!ring_.Is_Empty()) {
        ring_.Rotate_To_Anchor();
        if (ring_.Top_Of() == text) {
            at_new_ = true;
            return;
        }
        if (ring_.Is_Full()) {
            // The oldest line stands just before the newest in ring order; the new line takes
            // its place there.
            ring_.Rotate(Direction::Backward);
            ring_.Pop();
        }
    }
    ring_.Insert(text);
    ring_.Set_Anchor();
    at_new_ = true;
}

void History::Older() {
    if (ring_.Is_Empty()) return;
    if (at_new_) {
        ring_.Rotate_To_Anchor();
        at_new_ = false;
        return;
    }
    ring_.Rotate(Direction::Forward);
    // Past the oldest line the walk reaches the newest again: that step shows the new line.
    if (ring_.At_Anchor()) at_new_ = true;
}

void History::Newer() {
    if (ring_.Is_Empty()) return;
    if (at_new_) {
        ring_.Rotate_To_Anchor();
        ring_.Rotate(Direction::Backward);
        at_new_ = false;
        return;
    }
    if (ring_.At_Anchor()) {
        at_new_ = true;
        return;
    }
    ring_.Rotate(Direction::Backward);
}

std::string History::Current_Text() const { return at_new_ || ring_.Is_Empty() ? std::string() : ring_.Top_Of(); }

void History::Clear() noexcept {
    ring_.Clear();
    at_new_ = true;
}

namespace {
History& The_History() {
    static History history;
    return history;
}
}  // namespace

void Add(Text_View line) { The_History().Add(line); }
void Older() { The_History().Older(); }
void Newer() { The_History().Newer(); }
std::string Current_Text() { return The_History().Current_Text(); }
bool Is_Empty() { return The_History().Is_Empty(); }
void Clear() { The_History().Clear(); }

}  // namespace String_Command_Buffer
