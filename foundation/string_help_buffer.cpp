/*
 * Keeps help topics in a ring and passes the free functions on to one shared history, created on
 * first use. Reading depends on the ring's current position, which stepping moves and recording
 * resets.
 */
#include "foundation/string_help_buffer.hpp"

#include "foundation/string_utilities.hpp"

namespace String_Help_Buffer {

bool operator==(const Topic& a, const Topic& b) { return String_Utilities::Equal(a.text_, b.text_, false); }

void History::Add_Topic(Text_View text) {
    const Topic topic(text);
    if (!ring_.Is_Empty()) {
        // Navigation may have left the position on an older topic; the duplicate test and the
        // removal of the oldest both count from the newest.
        ring_.Rotate_To_Anchor();
        if (ring_.Top_Of() == topic) return;
    }
    if (ring_.Is_Full()) {
        // The oldest topic is the one just before the newest in ring order.
        ring_.Rotate(Commands::Ring::Direction::Backward);
        ring_.Pop();
    }
    ring_.Insert(topic);
    // The next recording finds the newest topic through this anchor, so it follows each insertion.
    ring_.Set_Anchor();
}

void History::Forward() {
    if (!ring_.Is_Empty()) ring_.Rotate(Commands::Ring::Direction::Forward);
}

void History::Back() {
    if (!ring_.Is_Empty()) ring_.Rotate(Commands::Ring::Direction::Backward);
}

int History::Current_Topic(Text& buffer) const {
    if (ring_.Is_Empty()) throw UNDERFLOW(Raise_Point("string_help_buffer", 78));
    return String_Utilities::Copy(ring_.Top_Of().Str(), buffer);
}

namespace {
History& The_History() {
    static History history;
    return history;
}
}  // namespace

void Add_Topic(Text_View topic) { The_History().Add_Topic(topic); }
void Forward() { The_History().Forward(); }
void Back() { The_History().Back(); }
int Current_Topic(Text& buffer) { return The_History().Current_Topic(buffer); }
int Count() { return The_History().Count(); }
void Clear() { The_History().Clear(); }

}  // namespace String_Help_Buffer
