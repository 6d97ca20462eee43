// The one road of every GUI action: a menu item, a button, a dialog's OK or a typed line hands a
// command line to Execute_Command, which runs it through the interpreter exactly as a typed line
// and then brings the open windows up to date. Beside it: binding widgets to fixed command lines,
// the few commands composed here, prompt mode, the guard around every toolkit callback and the
// internal-error boxes. GUI thread only.
//
// Execute_Command, in this order: clears the command entry; lets pending events run; runs the
// line (Scale_Callbacks::Execute_Command_String: parse, prompt for a missing parameter, dispatch;
// every failure of the command is reported by the interpreter); then Apply_Mapping_Change,
// Refresh_Open_Dialogs (true) and Apply_Channel_And_Directory_Change run whatever the command did;
// and pending events run again. It raises nothing the interpreter did not let through.
//
// Guarded: no exception may cross into the toolkit's C code. Every signal handler is connected
// through Guarded; a failure that reaches it is an internal fault, shown in the fatal error box,
// after which the program ends, except SCALE_WIN_INTERFACE.TOO_MANY_ANSWERS (a window queued more
// answers than a command can take), which is a one-line error.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/window.h>

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Callback_Support {

// ---- The command road ----

void Execute_Command(std::string_view line);
// The "activate" and "clicked" handlers of widgets bound to a fixed line: the same steps.
void On_Menu_Command(const std::string& line);
void On_Button_Command(const std::string& line);
// Binds the widget to a copy of the line, run on every activation.
void Connect_Menu_Command(Gtk::MenuItem& item, std::string line);
void Connect_Button_Command(Gtk::Button& button, std::string line);
void Connect_Button_Command(Gtk::ToolButton& button, std::string line);

// Lets the user pick a notation system and runs "set notation " followed by its code; a closed
// selector does nothing. The selector is a window of a later subsystem: until it exists, this
// answers "Window not available".
void Set_Notation(Gtk::Window* parent, bool conventional_only);
// Runs "show scale" when Open_Autoshow is on and the last command neither failed nor was
// cancelled (a warning does not count).
void Show_Scale();
// A window changed the current scale without a command: sets the scale-changed flag and
// refreshes the open windows.
void Refresh_After_Scale_Change();
// Runs "@edit " followed by the file name resolved against the home directory, quoted where it
// holds a slash, a blank or a tab.
void Edit_File(std::string_view name);
// Shows the window, deiconifies it and raises it.
void Present_Window(Gtk::Window& window);
// Prompt mode off (True) or on (False): the main window's menus and tool buttons, except Stop.
void Set_Main_Window_Sensitive(bool sensitive);
// Prompt mode off, then destroys the window (a window the caller made with new).
void Close_Input_Dialog(Gtk::Window* window);
// Abandons a pending parameter prompt of the interpreter; nothing when none waits.
void Cancel_Prompt();

// The highest parameter number (1 to 9) that a command file uses: the first "'p" (any case) of
// each line that is not empty and not a comment ("!"), followed by a digit; 0 when the file uses
// none or cannot be read.
int Max_Parameter_Number(std::string_view file);

// What an item or button answers while its window is not built yet: the one-line error
// "Window not available".
void Window_Not_Available();

// Tests: every line handed to Execute_Command is appended to *log (nullptr: none); with run
// false the lines are recorded only, not executed (the refresh steps still run).
void Record_Commands(std::vector<std::string>* log, bool run = true);

// ---- Internal errors ----

// The fatal error box of a failure: logs it, saves the current scale ("saved.orv"), shows the
// box with the failure, the version, the notation system and the file that was saved (or that
// nothing was saved), and returns when the box is answered.
void Fatal_Error_Box(std::exception_ptr failure);
// Logs the failure and, with Show, shows the internal-error box; the program goes on.
void Bug_Report_Box(std::exception_ptr failure, bool show);
// The failure's full name and message ("SCALE_BOUNDED.OVERFLOW", "scale_bounded:343").
std::pair<std::string, std::string> Failure_Name_And_Message(std::exception_ptr failure);

// What the guard does with a failure that reached a callback (see the header comment).
void Handle_Callback_Failure(std::exception_ptr failure) noexcept;

namespace Detail {
template <typename Member>
struct Guard_Of;
template <typename Class, typename Result, typename... Args>
struct Guard_Of<Result (Class::*)(Args...) const> {
    template <typename F>
    static auto Wrap(F f, Result fallback) {
        return [f = std::move(f), fallback](Args... args) -> Result {
            try {
                return f(std::forward<Args>(args)...);
            } catch (...) {
                Handle_Callback_Failure(std::current_exception());
                return fallback;
            }
        };
    }
};
template <typename Class, typename... Args>
struct Guard_Of<void (Class::*)(Args...) const> {
    template <typename F>
    static auto Wrap(F f) {
        return [f = std::move(f)](Args... args) {
            try {
                f(std::forward<Args>(args)...);
            } catch (...) {
                Handle_Callback_Failure(std::current_exception());
            }
        };
    }
};
}  // namespace Detail

// A handler that lets no exception escape: f (a lambda, not generic) wrapped by the guard.
template <typename F>
auto Guarded(F f) {
    return Detail::Guard_Of<decltype(&F::operator())>::Wrap(std::move(f));
}
// The same for a handler with a result: fallback is returned after a failure (an event handler
// passes whether the event counts as handled then).
template <typename F, typename Result>
auto Guarded(F f, Result fallback) {
    return Detail::Guard_Of<decltype(&F::operator())>::Wrap(std::move(f), fallback);
}

}  // namespace Callback_Support
