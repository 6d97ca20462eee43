// The message box of the program's front end, for the layers below it: a modal box with a kind
// (its icon), a title, a message, a row of buttons one of which is the default, and a help text
// that a Help button shows in a second box without closing the first. A front end installs the
// routine that shows it at start-up: the GUI its toolkit dialog, orvel-console one that writes the
// box on standard error and answers with the default button, the tests one that records it.
// Until one is installed every box is answered with its default button and nothing is shown.
//
// A box waits for the user (the GUI runs a nested main loop), so it is shown only on the GUI
// thread and never while a lock that another thread may wait for is held (the sound lock above
// all). Texts are the program's own text bytes, already translated.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Message_Box_Hooks {

enum class Box_Kind : uint8_t { Warning, Error, Information, Confirmation };

// The answers of a box: one per standard button, and Accept for a button of the caller's own
// label. Help never closes a box and is never an answer; None is the answer of a box closed by
// the window manager.
enum class Response : uint8_t { None, Yes, No, All, OK, Cancel, Abort, Retry, Ignore, Help, Accept };

struct Box_Button {
    Response response;
    // The button's label; empty for the standard label of the response (OK, Cancel, ...).
    std::string label;
};

struct Message_Box {
    Box_Kind kind = Box_Kind::Information;
    // Empty: the kind's name (Kind_Name).
    std::string title;
    std::string message;
    std::vector<Box_Button> buttons;
    Response default_response = Response::OK;
    // What a Help button shows; empty: "No help available".
    std::string help_text;
};

// "Warning", "Error", "Information" or "Confirmation".
std::string_view Kind_Name(Box_Kind kind);
// The title a box shows: its own, or the kind's name when it has none.
std::string Shown_Title(const Message_Box& box);

// A user's value as a box quotes it: in the display's form (UTF-8; a Latin-1 text converted), at
// most Quoted_Value_Length characters and followed by "..." when it is longer. A box that quoted
// the whole text of a long paste would be taller than the screen, its OK button out of reach.
inline constexpr std::size_t Quoted_Value_Length = 60;
std::string Quoted_Value(std::string_view value);
// The message as a box shows it: at most Shown_Message_Length characters and Shown_Message_Lines
// lines, cut between characters with "..." after it; a box of that much text still fits the
// screen. Every box of the front ends shows its message through this.
inline constexpr std::size_t Shown_Message_Length = 2000;
inline constexpr std::size_t Shown_Message_Lines = 30;
std::string Shown_Message(std::string_view message);

// Shows the box and returns the response of the button that closed it.
using Box_Routine = std::function<Response(const Message_Box& Box)>;
// Installs the front end's routine (an empty routine: none).
void Set_Box_Routine(Box_Routine routine);
// The installed routine's answer; the box's default response when none is installed.
Response Show(const Message_Box& box);

}  // namespace Message_Box_Hooks
