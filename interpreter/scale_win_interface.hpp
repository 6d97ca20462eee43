// The console of the command interpreter: the output view, questions to the user and the
// status line, on top of the installed front end (interpreter/console_front_end.hpp).
//
// Output protocol for command handlers:
//  1. Begin_Output (true) before the first line of a command's output (a separator line comes
//     first when one is set); Begin_Output (false) continues output without a separator.
//  2. Put_Line for each text. A text may hold several lines separated by "\n"; a final "\n"
//     adds no empty line. The empty text writes nothing; a blank line is Put_Line (" ").
//  3. End_Output once for each Begin_Output; the outermost End_Output lets pending events run
//     and scrolls the view to its end.
//  4. Put_Line raises Cancelled when paging is on and the user quits the pager with "q".
//  5. A handler that fails may leave its unit open: the error reporters close it.
//
// Questions: Get_Line and Get_Answer take the answer from the queued answers
// (Add_Deferred_Line), then from the running command file, then from the user.
//
// All of it runs on the GUI thread; texts are the internal 8-bit text (Latin-1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"
#include "interpreter/console_front_end.hpp"

namespace Scale_Win_Interface {

// The user quit the pager or cancelled a question.
ORVEL_ERROR(Cancelled, "SCALE_WIN_INTERFACE.CANCELLED");
// The output copy file or a command file cannot be opened.
ORVEL_ERROR(Open_Error, "SCALE_WIN_INTERFACE.OPEN_ERROR");
// Get_Line met the end of the command file being read.
ORVEL_ERROR(End_Of_File, "SCALE_WIN_INTERFACE.END_OF_FILE");
// Handled by command handlers together with Cancelled; the console never raises it.
ORVEL_ERROR(Stopped, "SCALE_WIN_INTERFACE.STOPPED");
// Add_Deferred_Line found the queue of answers full; the queue was emptied.
ORVEL_ERROR(Too_Many_Answers, "SCALE_WIN_INTERFACE.TOO_MANY_ANSWERS");
// Writing the output copy of FILE failed; the message is the file's name and the system's reason.
ORVEL_ERROR(Output_File_Error, "SCALE_WIN_INTERFACE.OUTPUT_FILE_ERROR");

// ---- Output (the output view and its copy file) ----

// Opens an output unit; with separator true the separator line is written first.
void Begin_Output(bool separator);
// Closes an output unit; harmless when none is open.
void End_Output();
// Writes the text as one or more lines, paging when due; may raise Cancelled.
void Put_Line(std::string_view text);
// Writes the text as one red line: not split, not paged, not copied to the output file.
void Put(std::string_view text);
// Empties the output view.
void Clear_Output();
// Measures the view again; the characters that fit on one line.
int Line_Width();
// Measures the view again; the lines that fit in the view (2147483647 while unmeasured).
int Page_Lines();
// Lines written since the page was last restarted.
int Line_Count();
void Reset_Line_Count();
// The pager: asks "Press Enter to continue ... (q = quit) " when paging is on; an answer
// beginning with "q" or "Q" raises Cancelled. With close_units the open units are closed
// while the user is asked.
void Page_Break(bool close_units);
// The PAUSE command without a parameter: Page_Break (false).
void Wait_For_Enter();
// The separator line: the first 20 characters of text; the empty text switches it off.
void Set_Separator(std::string_view text);
const std::string& Separator();
// The FILE command: closes an open output copy, then creates the file (replacing one that
// exists) and copies every later output line and separator line to it, a line at a time. Open_Error
// when it cannot be created; no copy file is open afterwards. A write of the copy that fails ends
// the copy (the file is closed) and raises Output_File_Error in the command that wrote.
void Open_Output_File(const std::string& name);
// The CLOSE command and LEAVE: stops the copy and closes the file when one is open;
// Output_File_Error when the last lines cannot be written.
void Close_Output_File();
bool Output_File_Open();
void Scroll_To_End();
// LEAVE's last step: the front end saves the settings and leaves the main loop.
void Quit();

// Paging (SET PAUSE ON / OFF); off at start.
bool Paging();
void Set_Paging(bool on);
// When true (the default) every Begin_Output restarts the line count; ITERATE clears it while
// it runs.
bool Restart_Line_Count();
void Set_Restart_Line_Count(bool on);

// The internal text in UTF-8 for the front end: a text that is valid UTF-8 passes unchanged,
// any other (one that encodes a surrogate included) is taken as Latin-1 and converted.
std::string To_Display_Text(std::string_view text);
// True when every character of the text is ASCII, which is the same text in UTF-8.
bool Is_Ascii(std::string_view text);
// True when the text is ASCII and holds no "\n": one line that goes to the view as it is.
// The same as Is_Ascii (text) and no "\n" in text, in one pass over the text. Inline, as every
// line written is tested.
inline bool Is_Plain_Line(std::string_view text) {
    // Sixteen bytes at a time (eight, then one, for short texts): a byte with its high bit set is
    // not ASCII, and a line end is marked by the all-ones byte that comparing with "\n" gives.
    // The high bits of all bytes are or-ed together and tested once.
    using Bytes = unsigned char __attribute__((vector_size(16)));
    constexpr uint64_t Highs = 0x8080808080808080u;
    const char* data = text.data();
    const size_t size = text.size();
    if (size >= 16) {
        const Bytes line_ends = Bytes{} + static_cast<unsigned char>('\n');
        Bytes found{};
        auto check = [&](const char* at) {
            Bytes bytes;
            std::memcpy(&bytes, at, sizeof bytes);
            found |= bytes | reinterpret_cast<Bytes>(bytes == line_ends);
        };
        size_t i = 0;
        for (; i + 16 <= size; i += 16) check(data + i);
        if (i < size) check(data + size - 16);  // the last sixteen bytes, overlapping those checked
        uint64_t halves[2];
        std::memcpy(halves, &found, sizeof halves);
        return ((halves[0] | halves[1]) & Highs) == 0;
    }
    // The usual test for a zero byte (its high bit survives subtracting one and masking with the
    // inverse), on the exclusive or with a word of line ends.
    constexpr uint64_t Ones = 0x0101010101010101u;
    constexpr uint64_t Line_Ends = Ones * static_cast<unsigned char>('\n');
    uint64_t found = 0;
    auto check = [&](const char* at) {
        uint64_t word;
        std::memcpy(&word, at, 8);
        const uint64_t ends = word ^ Line_Ends;
        found |= word | ((ends - Ones) & ~ends);
    };
    if (size >= 8) {
        check(data);
        check(data + size - 8);
    } else {
        for (size_t i = 0; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(data[i]);
            found |= c == '\n' ? 0x80u : c;
        }
    }
    return (found & Highs) == 0;
}
// Copies the text to out and answers Is_Plain_Line (text), in the same one pass over the text.
// It writes the text's bytes at out .. out + text.size () - 1 and nowhere else, whatever the
// answer; out's bytes are the text's only when the answer is true.
inline bool Copy_Plain_Line(std::string_view text, char* out) {
    // The tests of Is_Plain_Line, each piece stored as soon as it is loaded. Sixteen bytes at a
    // time, a byte's exclusive or with "\n" is above 0 as a signed byte exactly when the byte is
    // ASCII and not "\n"; the comparisons' masks are and-ed together and tested once.
    using Signed_Bytes = signed char __attribute__((vector_size(16)));
    constexpr uint64_t Highs = 0x8080808080808080u;
    const char* data = text.data();
    const size_t size = text.size();
    if (size >= 16) {
        const Signed_Bytes line_ends = Signed_Bytes{} + static_cast<signed char>('\n');
        Signed_Bytes all = Signed_Bytes{} - 1;
        auto copy = [&](size_t at) {
            Signed_Bytes bytes;
            std::memcpy(&bytes, data + at, sizeof bytes);
            std::memcpy(out + at, &bytes, sizeof bytes);
            all &= (bytes ^ line_ends) > 0;
        };
        // The first sixteen bytes, those between, and the last sixteen, overlapping those before:
        // a line of up to 32 bytes takes two steps and no loop.
        copy(0);
        for (size_t i = 16; i + 16 < size; i += 16) copy(i);
        copy(size - 16);
        uint64_t halves[2];
        std::memcpy(halves, &all, sizeof halves);
        return (halves[0] & halves[1]) == ~uint64_t{0};
    }
    constexpr uint64_t Ones = 0x0101010101010101u;
    constexpr uint64_t Line_Ends = Ones * static_cast<unsigned char>('\n');
    uint64_t found = 0;
    auto copy = [&](size_t at) {
        uint64_t word;
        std::memcpy(&word, data + at, 8);
        std::memcpy(out + at, &word, 8);
        const uint64_t ends = word ^ Line_Ends;
        found |= word | ((ends - Ones) & ~ends);
    };
    if (size >= 8) {
        copy(0);
        copy(size - 8);
    } else {
        for (size_t i = 0; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(data[i]);
            out[i] = data[i];
            found |= c == '\n' ? 0x80u : c;
        }
    }
    return (found & Highs) == 0;
}
namespace Detail {
// Where plain lines may go directly: the installed front end's room for lines
// (Front_End::Direct_Line_Room) and the console's line count, while the console's state is made,
// paging is off and no output copy is open; both null otherwise. The console sets them after
// every change of any of those.
struct Direct_Lines {
    Line_Room* room = nullptr;
    int* line_count = nullptr;
};
extern Direct_Lines direct_lines;
}  // namespace Detail
// Writes a line straight into the front end's room for lines when it is the common case that
// needs nothing else: a plain line (Is_Plain_Line, not empty), paging off, no output copy, room
// left. True when it wrote the line, which is then the same as Put_Line (text); false when it
// wrote nothing, and Put_Line must write it. Inline, as every line of a listing comes here.
inline bool Put_Line_Directly(std::string_view text) {
    Line_Room* room = Detail::direct_lines.room;
    if (room == nullptr) return false;
    const size_t size = text.size();
    // Strictly less, as the front end asks: a line never fills the room to its end.
    if (size == 0 || static_cast<std::ptrdiff_t>(size + 1) >= room->end - room->next) return false;
    char* at = room->next;
    if (!Copy_Plain_Line(text, at)) return false;
    at[size] = '\n';
    room->next = at + size + 1;
    ++*Detail::direct_lines.line_count;
    return true;
}
// A UTF-8 text from the front end as internal Latin-1 text; the empty text when it is not
// valid UTF-8 or holds a character beyond Latin-1.
std::string From_Display_Text(std::string_view text);
// A text typed in the front end as the program keeps it: unchanged, in the front end's UTF-8, so
// that a line a window composes, a line typed by hand and an answer are all in one form (a text
// of Latin-1 characters is not turned into Latin-1 bytes).
std::string To_Program_Text(std::string_view text);

// ---- Input (questions, queued answers, command files) ----

// The size of the console's read buffer: the longest line Get_Line reads.
constexpr std::size_t Read_Buffer_Size = 1024;

// Reads one line: from the command file when one is being read, else as an answer
// (Get_Answer). Lines beginning with "!" are comments and skipped. After each line a
// cancellation check runs (Control_C). The result is cut to capacity characters. With expand,
// a line from the command file has each "?" (or run of them) replaced by an answer, and a line
// beginning with "??" is asked for as a whole, after which input comes from the user until the
// command file is resumed. End_Of_File at the end of the command file.
std::string Get_Line(std::string_view prompt, bool expand, std::size_t capacity = Read_Buffer_Size);
// One answer of at most capacity characters: the oldest queued answer, or one that the user
// types; the prompt is shown on the status line unless it is ": ". Cancelled when the user
// cancels the question. The command entry is emptied before and after the user answers there,
// never for a queued answer or a command-file line (it holds what the user types meanwhile).
std::string Get_Answer(std::string_view prompt, std::size_t capacity = Read_Buffer_Size);

// The most answers that can be queued.
constexpr std::size_t Max_Deferred_Lines = 256;
// Queues an answer for a later question. On a full queue the queue is emptied and
// Too_Many_Answers raised, so that no question takes an answer meant for another.
void Add_Deferred_Line(std::string_view text);
// Drops the queued answers (and clears an old error from the status line when due).
void Flush_Deferred_Lines();
// The number of queued answers.
std::size_t Deferred_Line_Count();
// True when the last line that Get_Line or Get_Answer gave was a queued answer (a window's),
// not one read from a command file or typed.
bool Last_Answer_Queued();

// Brackets one command for the dispatcher: when the outermost command ends, the answers it
// left unused are dropped, so that they cannot answer a later, unrelated question, and the
// front end is told (Front_End::Command_Ended), so that output it holds back is written.
void Begin_Command();
void End_Command();
class Command_Scope {
public:
    Command_Scope() { Begin_Command(); }
    ~Command_Scope() { End_Command(); }
    Command_Scope(const Command_Scope&) = delete;
    Command_Scope& operator=(const Command_Scope&) = delete;
};

// The prompt mode of the main window while a prompted parameter is awaited.
void Set_Prompt_Mode(bool on);
// Lets pending events run, unless the MIDI relay runs.
void Process_Pending_Events();
// Empties the command entry.
void Clear_Command_Line();

// Where Get_Line reads while a command file runs. The command-file module installs one; until
// then no command file is ever being read.
class Command_File_Input {
public:
    virtual ~Command_File_Input() = default;
    // True while input lines come from the command file being read.
    virtual bool Reading_From_File() = 0;
    // The next line of the command file being read (an empty or unreadable line gives the
    // empty text); raises End_Of_File at its end.
    virtual std::string Get_Line(std::string_view prompt) = 0;
    // Pushes a command file; raises Open_Error when it cannot be opened or too many are open.
    virtual void Open(const std::string& name) = 0;
    // Pops the current command file.
    virtual void Close() = 0;
    // Input comes from the user until Resume_File_Input.
    virtual void Suspend_File_Input() = 0;
    // Input comes from the current command file again, when one is open.
    virtual void Resume_File_Input() = 0;
};
void Install_Command_File_Input(Command_File_Input* input);

// Opens a command file (Open_Error when it cannot be) and indents the command history by two.
void Open_Command_File(const std::string& name);
// Un-indents the command history by two and closes the current command file.
void Close_Command_File();
// Reads from the current command file again.
void Resume_Command_File();
// Shows a command line in the command history window, indented by the command-file depth.
void Log_Command_Line(std::string_view text);
// Blanks before each line of the command history: two per open command file.
int Command_Indent();

// ---- Status line and busy notice ----

// The busy notice, 16 characters.
inline constexpr std::string_view Please_Wait_Text = "Please wait..   ";

// Shows the translations of text and extra, one after the other, in the normal colours.
void Put_Message(std::string_view text, std::string_view extra);
// Shows them as an error; drops the queued answers.
void Put_Error(std::string_view text, std::string_view extra);
// Shows the translation of text as Put_Message does, and holds it until the user acts: the
// clearing of the status line that commands do (Clear_Status, the Flush routines) and the busy
// notice leave it in place, so that a command that follows at once (a window's own next line)
// does not take it away before it could be read. The user's next key or click (the front end
// calls Release_Notice) ends the hold, and so does a newer message or error, which replaces it.
// The "No MIDI output: ..." advice is shown so.
void Put_Notice(std::string_view text);
void Release_Notice();
bool Notice_Held();
// Empties the status line and returns it to the normal colours (not while a notice is held).
void Clear_Status();
// Clear_Status when the last error was shown more than 0.12 s ago.
void Flush_If_Due();
// As Flush_If_Due; when it clears, the busy notice is off too.
void Flush_Output();
void Flush_Before_Input();
// Shows the busy notice at once.
void Show_Please_Wait();
bool Please_Wait_Shown();
// "Type any command below here".
void Show_Prompt_Line();

// Returns the console to its start-up state (no unit open, paging off, separator "|", no
// output copy, no queued answers, status times from now). The capture back end calls it so
// that every test starts afresh.
void Reset_State();

}  // namespace Scale_Win_Interface
