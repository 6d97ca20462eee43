// The history of help topics behind the help window's back and forward buttons: a ring of at
// most 16 topics of at most 48 characters. The newest topic sits at the anchor, older topics
// follow it in the forward direction; navigating moves only the current position, and recording
// a topic first returns to the newest.
#pragma once

#include <string>

#include "foundation/errors.hpp"
#include "foundation/ring_nonsimple_sequential_bounded_managed_noniterator.hpp"
#include "foundation/text.hpp"

namespace String_Help_Buffer {

ORVEL_ERROR(UNDERFLOW, "STRING_HELP_BUFFER.UNDERFLOW");

constexpr int Topic_Capacity = 48;
constexpr int History_Capacity = 16;

// A topic of at most 48 characters (a longer text keeps its first 48); topics compare without
// regard to case.
class Topic {
public:
    Topic() = default;
    explicit Topic(Text_View text) : text_(text.Chars().substr(0, Topic_Capacity)) {}
    const std::string& Str() const noexcept { return text_; }
    friend bool operator==(const Topic& a, const Topic& b);

private:
    std::string text_;
};

namespace Commands {
ORVEL_ERROR(OVERFLOW, "STRING_HELP_BUFFER.COMMANDS.OVERFLOW");
ORVEL_ERROR(UNDERFLOW, "STRING_HELP_BUFFER.COMMANDS.UNDERFLOW");
ORVEL_ERROR(ROTATE_ERROR, "STRING_HELP_BUFFER.COMMANDS.ROTATE_ERROR");

struct Instance {
    using OVERFLOW = Commands::OVERFLOW;
    using UNDERFLOW = Commands::UNDERFLOW;
    using ROTATE_ERROR = Commands::ROTATE_ERROR;
    static constexpr const char* Unit = "string_help_buffer";
    static constexpr int Line = 34;
};

using Ring = Ring_Nonsimple_Sequential_Bounded_Managed_Noniterator<Topic, Instance>;
}  // namespace Commands

// One history. The program has one (the operations below); the class lets a history be made
// on its own.
class History {
public:
    // Records a topic the user has just opened: returns to the newest topic; a topic equal to
    // it changes nothing; a full history first drops its oldest topic.
    void Add_Topic(Text_View topic);
    // One step toward older topics (from the oldest to the newest); nothing when empty.
    void Forward();
    // One step toward newer topics (from the newest to the oldest); nothing when empty.
    void Back();
    // Copies the current topic into the front of Buffer (String_Utilities.Copy) and returns the
    // last index written; UNDERFLOW when the history is empty.
    int Current_Topic(Text& buffer) const;
    // The number of topics held, 0 .. 16.
    int Count() const noexcept { return ring_.Extent(); }
    // Forgets every topic.
    void Clear() noexcept { ring_.Clear(); }

private:
    Commands::Ring ring_{History_Capacity};
};

// The program-wide history, used from the GUI thread.
void Add_Topic(Text_View topic);
void Forward();
void Back();
int Current_Topic(Text& buffer);
int Count();
// Forgets every topic of the program-wide history (tests, between windows).
void Clear();

}  // namespace String_Help_Buffer
