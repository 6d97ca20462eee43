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
// and pending events run again. It raises nothing the interpreter did not let through. A line
// handed in while a line runs (typed, or submitted by a window, while the command lets pending
// events run or waits for an answer) is taken at once (the command entry is emptied then, not
// when it runs) and waits: the waiting lines run, in the order given, once that command has ended
// and the code that started it has read its result (from the main loop's next idle moment), or
// before a line handed in later, which runs after them; a question that a command asks meanwhile
// takes the oldest as its answer (Take_Waiting_Line), and a missing parameter's prompt the next
// one to run. A line handed in by any events let run while a line or a window's action is under
// way (the road's own after the command, a file read that keeps the window alive) waits too. A
// window's action (Window_Action) is one command for this rule: lines handed in while it runs
// wait until it has ended.
//
// Guarded: no exception may cross into the toolkit's C code. Every signal handler is connected
// through Guarded; a failure that reaches it is an internal fault, shown in the fatal error box,
// after which the program ends, except SCALE_WIN_INTERFACE.TOO_MANY_ANSWERS (a window queued more
// answers than a command can take), which is a one-line error, SCALE_SOUND.NO_MORE_CHANNELS (a
// tone that finds no free channel is not played) and MIDI_IO.NO_SUCCESS (a one-line error).
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/textbuffer.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/window.h>

#include "model/pitches.hpp"
#include "notation/pitch_notations.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Callback_Support {

// ---- The command road ----

void Execute_Command(std::string_view line);
// A window's action under way (its OK, Apply or Calculate: the dialog frame holds one around its
// apply routine), for the life of the object. Its lines run at once, in its order, and only the
// first empties the command entry, so that what the user types into the entry while the action
// runs stays there; every line handed in meanwhile (typed, a menu's, another window's) waits and
// runs after the whole action, in the order given. Actions may nest: the outermost one counts.
class Window_Action {
public:
    Window_Action();
    ~Window_Action();
    Window_Action(const Window_Action&) = delete;
    Window_Action& operator=(const Window_Action&) = delete;
};
// True while a window's action (Window_Action) is under way.
bool Window_Action_Under_Way();
// The open windows brought up to date once, as the object goes (the last of them), instead of
// after each line that runs meanwhile: the change flags gather until then. For a window whose
// action runs many lines that read nothing the refresh shows (the options window's OK).
class Refresh_Once {
public:
    Refresh_Once();
    ~Refresh_Once();
    Refresh_Once(const Refresh_Once&) = delete;
    Refresh_Once& operator=(const Refresh_Once&) = delete;
};
// The oldest of the lines handed in while a command ran and waiting to run, taken from the
// waiting lines; none when none waits. A question of a command takes it as its answer, as a
// line typed ahead is the answer to what is asked next (the command's own "Give description"
// after the queued "save" that started it).
std::optional<std::string> Take_Waiting_Line();
// The "activate" and "clicked" handlers of widgets bound to a fixed line: the same steps.
void On_Menu_Command(const std::string& line);
void On_Button_Command(const std::string& line);
// Binds the widget to a copy of the line, run on every activation.
void Connect_Menu_Command(Gtk::MenuItem& item, std::string line);
void Connect_Button_Command(Gtk::Button& button, std::string line);
void Connect_Button_Command(Gtk::ToolButton& button, std::string line);
// A window's popup menu attached to Widget, shown and popped up at the pointer of the click or
// key being handled; without such an event (a call of its own), over Widget's centre.
void Popup_Menu_At_Pointer(Gtk::Menu& menu, Gtk::Widget& widget);

// Lets the user pick a notation system (Select_Notation_System) and runs "set notation "
// followed by its code; a selector closed without a choice does nothing.
void Set_Notation(Gtk::Window* parent, bool conventional_only);
// The notation selector: every choice of a notation system goes through it. It runs modally,
// transient for the parent (may be nullptr), offering only the conventional systems when asked,
// and gives the chosen system, or nothing when the user closed it without a choice. The selector
// of the dialogs' layer installs itself at start-up; until one is installed this answers "Window
// not available" and gives nothing. It does not make the chosen system current.
using Notation_Selector = std::function<std::optional<Pitch_Notations::Notation_Code>(bool conventional_only, Gtk::Window* parent)>;
void Install_Notation_Selector(Notation_Selector selector);
std::optional<Pitch_Notations::Notation_Code> Select_Notation_System(bool conventional_only, Gtk::Window* parent);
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
// Stores the screen position of the window's frame (its position while it has none) under the
// settings key, as two integers.
void Store_Frame_Position(Gtk::Window& window, std::string_view key);
// A widget's text for a command line: its UTF-8 as it stands, the form of a line typed into the
// command entry, so that every line a window composes is in one form (a Latin-1 piece beside a
// UTF-8 one would show and write neither right).
std::string To_Program_Text(std::string_view text);
// Prompt mode off (True) or on (False): the main window's menus and tool buttons, except Stop.
void Set_Main_Window_Sensitive(bool sensitive);
// Prompt mode off, then destroys the window (a window the caller made with new).
void Close_Input_Dialog(Gtk::Window* window);
// Abandons a pending parameter prompt of the interpreter; nothing when none waits.
void Cancel_Prompt();

// ---- Opening files by their kind ----

// Opens the file by its extension (any case), each kind by its command on the command road:
// "orv" load (then Show_Scale), "kbm" load/map (then "show mapping" with Open_Autoshow), "cmd" @
// (or, when the file uses parameters, its parameter window "Par_Dialog_Pkg" with the quoted name
// and the count, in prompt mode), "lst" load/all @ (then Show_Scale), "mid"/"midi" the home
// directory's "play.cmd" with the file as its parameter, "txt" type for "commands.txt",
// "cmdlist.txt" and "readme.txt" and load/unformatted for others, "par" load, "exe"
// spawn/detached, browser files @browse, "seq"/"tun"/"clv" @edit, "ini"/"log" type, "zip"
// load/all with 1, "csv" load/cents, "wav" the player mpg123 through spawn/detached. Another
// extension, or none, is the one-line error 'Cannot use file type ""'; nothing runs.
// True when the file was opened: its kind's command ran without failing or being cancelled (a
// missing or unreadable file is a failure that the command reports itself), or the parameter
// window opened; false otherwise.
bool Open_File(std::string_view name);
// True for "htm", "html", "pdf", "png", "xls" and "svg", in any case.
bool Is_Browser_File(std::string_view extension);
// True for a plain web address: "http://" or "https://" followed by characters that cannot end
// a command-line argument or change the line (no blank or control character, no quote or
// backquote), so that "@browse" hands it to the browser as one argument.
bool Is_Plain_Web_Address(std::string_view text);
// A file's name as an argument of another program takes it: a relative name that begins with "-"
// gets "./" before it ("./-h.mid"), so that the program takes it for the file, never for an
// option; every other name stays as it is.
std::string As_File_Argument(std::string_view name);
// The name as a command line takes it (As_File_Argument): in double quotes when it holds a slash,
// a blank or a tab. A name holding a double quote, a line end or a NUL cannot be written so: the
// one-line error (the name's control characters shown as "^" and a letter), and nothing.
std::optional<std::string> Quoted_File_Name(std::string_view name);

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

// The one road of the answers that a window prepares for a command's prompts: queues the text
// with Scale_Win_Interface::Add_Deferred_Line (whose Too_Many_Answers passes: the guard reports
// it in one line) and, once it is queued, appends it to the record of Record_Answers.
void Queue_Answer(std::string_view text);
// Queue_Answer of the number's image with its leading blank (" 4"), as prompts for numbers take it.
void Queue_Number(int number);
// Tests: every answer queued through Queue_Answer is appended to *log (nullptr: none).
void Record_Answers(std::vector<std::string>* log);

// ---- Internal errors ----

// The fatal error box of a failure: logs it, saves the current scale ("saved.orv"), shows the
// box with the failure, the version, the notation system and the file that was saved (or that
// nothing was saved), and returns when the box is answered.
void Fatal_Error_Box(std::exception_ptr failure);
// Logs the failure and, with Show, shows the internal-error box; the program goes on.
void Bug_Report_Box(std::exception_ptr failure, bool show);
// The failure's full name and message ("SCALE_BOUNDED.OVERFLOW", "scale_bounded:343").
std::pair<std::string, std::string> Failure_Name_And_Message(std::exception_ptr failure);

// ---- Standard boxes and checks (every text translated; the boxes have OK and Help) ----

// "File not found: " and the name; its help names the home directory, where the data files
// belong.
void File_Not_Found_Box(std::string_view name);
// The box of a data file of the home directory that gave no entries: what is wrong with it when
// it is there (File_Access::Why_Not_Used: it cannot be read, or its format is wrong), else
// File_Not_Found_Box.
void Unused_Data_File_Box(std::string_view name);
// True when "edit.cmd" exists in the home directory; otherwise the file-not-found box for it.
bool Check_Edit_Cmd();
// "Error writing file " and the name.
void Write_Error_Box(std::string_view name);
// False at once when the current scale has a degree. For an empty scale: with Allow_Continue
// false an error box ("Scale is empty", the hint as its help) and True; with Allow_Continue
// true the question "Warning: scale is empty. Continue?" (OK, Cancel, Help; Cancel the default)
// and True unless the user pressed OK. True means that the caller must not go on.
bool Check_Not_Empty(std::string_view hint, bool allow_continue);
// False, after the error box "A 1/1 octave cannot be used", when the current scale's interval
// of equivalence is 1/1 (an empty scale's is); True otherwise.
bool Check_Formal_Octave();
// True when a synthesizer model is selected; otherwise the error box, after whose OK the options
// window opens at its model list, and False.
bool Check_Synth_Selected();
// "Maximum scale size: 1200. Set in orvel.ini: Max_Scale_Size" for the setting's value.
std::string Check_Max_Scale_Size();

// ---- Pitch entries ----

// The pitch that a dialog's field holds: pitch syntax or a reference ("$1", "%a", "[P5]", "N",
// "si", "li", "ai" forms). An empty text, an illegal pitch or a missing pitch memory shows an
// error box transient for the window ("Please enter a pitch value", "abc: illegal pitch value",
// "$99: pitch memory does not exist"), the text quoted as Message_Box_Hooks::Quoted_Value cuts it,
// and raises
// SCALE_DESKTOP.PARAMETER_ERROR.
Pitches::Pitch Get_Pitch(std::string_view text, Gtk::Window* window);
// The pitch of an expression of the pitch calculator; a text it refuses shows the box
// "3/2+: illegal pitch expression" (help "See help for CALCULATE"), a missing pitch memory the
// box of Get_Pitch, and both raise SCALE_DESKTOP.PARAMETER_ERROR.
Pitches::Pitch Get_Pitch_Expression(std::string_view text, Gtk::Window* window);
// The values in the text before its first "(": items separated by blanks, ":", ",", line feeds
// and tabs; an item that begins with "|" runs to the next ">" inclusive, blanks and all (a prime
// vector "|1 -1 0>" is one item; one without its ">" runs to the end). Count_Items is their number.
std::vector<std::string> Split_Items(std::string_view text);
int Count_Items(std::string_view text);
// The pitch of an expression of the pitch calculator (Calc_Evaluate::Evaluate), its operands
// read as Get_Pitch reads them; the calculator's errors pass.
Pitches::Pitch Evaluate_Pitch_Expression(std::string_view text);

// ---- Text files, pictures, the clipboard, small buttons ----

// The buffer's text replaced by the file's lines (LF or CR LF line ends; each line whole, shown
// as UTF-8); a file that cannot be opened leaves the buffer unchanged.
void Load_Text_File(const Glib::RefPtr<Gtk::TextBuffer>& buffer, std::string_view name);
// The text that Load_Text_File shows of the file: its lines, each whole, shown as UTF-8 and ended
// by a line feed; nothing when the file cannot be opened. A read that fails (or an overlong line)
// ends the text after the lines before it, and error receives its message.
std::optional<std::string> Text_File_Display_Text(std::string_view name, std::optional<std::string>& error);
// The file of the home directory (or the absolute name) read in pieces of 128 characters; each
// piece that is not empty and is no comment ("!") is appended unless the list holds it already
// (at most Hist_Combo_Pkg::Max_File_Items of them, Hist_Combo_Pkg::Read_List_File).
// When the file cannot be read, the default text (when not empty) is added the same way.
void Load_List_File(std::vector<std::string>& list, std::string_view name, std::string_view default_text);
// Writes the buffer's text from start to end to the file, one line per line-feed-ended stretch
// and the rest as a last line; the old file is replaced only by a complete new one. A failure
// shows the write-error box and gives False.
bool Save_Text(const Glib::RefPtr<Gtk::TextBuffer>& buffer, std::string_view name, const Gtk::TextIter& start,
               const Gtk::TextIter& end);
bool Save_Text_Buffer(const Glib::RefPtr<Gtk::TextBuffer>& buffer, std::string_view name);
// The same for a text (UTF-8) of no buffer.
bool Save_Text(const std::string& text, std::string_view name);
// Takes the picture of that rectangle of the widget first, then asks for a "png" file to save it
// to; a failed save shows the write-error box.
void Save_Drawing_As_Png(int left, int top, int width, int height, Gtk::Widget& drawing, Gtk::Window* parent);
// The picture of that rectangle of what the widget draws; empty when none can be taken.
Glib::RefPtr<Gdk::Pixbuf> Picture_Of(Gtk::Widget& drawing, int left, int top, int width, int height);
// The text of the clipboard (not the primary selection), at most 1024 characters; empty when it
// holds none.
std::string Get_Clipboard_Text();
// The name of the toolkit's theme (the setting "gtk-theme-name"), at most 32 characters, read
// once per run; empty when unknown.
std::string Gtk_Theme_Name();
// The first tip from First on that contains the topic (exact), or the number after the last
// tip tried when none does.
int Topic_Tip_Number(int first, std::string_view topic);
// Opens the tips window at Topic_Tip_Number (at First when the tips file is damaged).
void Show_Topic_Tip(int first, std::string_view topic);
// A new button (managed) that runs "show difference" for the first undo slot.
Gtk::Button* New_Difference_Button();
// A new button (managed) that runs "undo", with the tooltip.
Gtk::Button* New_Undo_Button(std::string_view tooltip);

// ---- The HTML page of a mode catalogue ----

// Writes the mode catalogue Input ("modenam.par", "modusnam.par") of the home directory as an
// HTML page Output there: a title by the catalogue's language, its comments as text, and a
// table of step patterns and names under group headings. An input that is missing or ends
// before its second line gives the file-not-found box and no page; a failed write the
// write-error box (the old page stays).
void Modes_Html(std::string_view input, std::string_view output);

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
