// The program's one message box: the toolkit's modal message dialog with a kind (its icon), a
// message, a title, a set of standard buttons with one default, a help text and an optional
// parent. Every message box of the program goes through Show, so that tests can read and answer
// each one (Set_Answerer).
//
// Help: pressing Help opens a second box of kind information titled "Help" with the help text
// (or "No help available") and an OK button, and then returns to the first box, which stays
// open. The texts are shown as they are given: callers translate them first, and insert a
// user's own text untranslated, in the display's form (Scale_Win_Interface::To_Display_Text); a
// text that is not UTF-8 is taken as Latin-1 and shown so, which the answerer of the tests sees
// too.
#pragma once

#include <gtkmm/window.h>

#include <functional>
#include <string>

namespace Message_Box {

enum class Kind { Warning, Error, Information, Confirmation };

// The standard buttons, as bits of a set. Quit is the stock Quit button, which answers OK.
enum Button : unsigned {
    None = 0,  // no button: the box was closed by the window manager or with Escape
    Yes = 1u << 0,
    No = 1u << 1,
    All = 1u << 2,
    OK = 1u << 3,
    Cancel = 1u << 4,
    Abort = 1u << 5,
    Retry = 1u << 6,
    Ignore = 1u << 7,
    Help = 1u << 8,
    Quit = 1u << 9,
};
using Buttons = unsigned;

struct Request {
    Kind kind = Kind::Information;
    std::string message;
    std::string title;  // empty (or blanks): the kind's name ("Warning", "Error", "Information", "Confirmation")
    Buttons buttons = OK;
    Button default_button = OK;
    std::string help;               // shown by Help
    Gtk::Window* parent = nullptr;  // the box is transient for it when given
};

// Runs the box modally until a button other than Help closes it, and returns that button (OK
// for the Quit button; None when the box was closed without a button). A box of OK (and Help)
// alone asked for while the focused field of a window is being changed (a live preview of the
// typed text) is not shown and answers OK.
Button Show(const Request& request);

// The usual error box of the dialogs: kind error, OK and Help (OK the default), the help text.
Button Show_Error(std::string message, std::string help, std::string title = {}, Gtk::Window* parent = nullptr);

// The title that the box shows: the request's title, or the translated name of its kind.
std::string Title_Of(const Request& request);

// Tests: every box, the help boxes included, is handed to the answerer instead of being shown;
// its result is taken as the button pressed. An empty function shows the boxes again.
using Answerer = std::function<Button(const Request&)>;
void Set_Answerer(Answerer answerer);

// Makes this box the one the layers below the GUI show (Message_Box_Hooks): their kinds, texts,
// standard buttons and default answer carried over; a button of the caller's own label counts
// as OK.
void Install_Hooks();

}  // namespace Message_Box
