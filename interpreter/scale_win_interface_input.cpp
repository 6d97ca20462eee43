// Console input: lines and answers from the queued answers, the command file being read or the
// user; the expansion of "?" in command-file lines; the command-file wrappers.
#include <algorithm>

#include "foundation/control_c.hpp"
#include "foundation/string_utilities_token_scanner.hpp"
#include "foundation/text_characters.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "interpreter/scale_win_interface_state.hpp"

namespace Scale_Win_Interface {

using Detail::Front;
using Detail::State;

namespace {

// Capacities count characters; a cut keeps whole ones.
void Cut(std::string& text, std::size_t capacity) { Text_Characters::Cut(text, capacity); }

// The characters of Capacity that a line of Used characters leaves.
std::size_t Room_After(const std::string& used, std::size_t capacity) {
    const std::size_t count = Text_Characters::Count(used);
    return count < capacity ? capacity - count : 0;
}

// Set_Waiting (true) for as long as the user is asked.
class Waiting_Scope {
public:
    Waiting_Scope() { Front().Set_Waiting(true); }
    ~Waiting_Scope() { Front().Set_Waiting(false); }
    Waiting_Scope(const Waiting_Scope&) = delete;
    Waiting_Scope& operator=(const Waiting_Scope&) = delete;
};

// The user's answer, typed while the console waits. The output unit that is open is closed
// during the wait, so that the view shows everything written so far.
std::string Ask_User(std::string_view prompt) {
    Detail::Console_State& state = State();
    const bool reopen = state.output_nesting > 0;
    if (reopen) End_Output();
    std::optional<std::string> typed;
    {
        Waiting_Scope waiting;
        if (prompt != ": ") Put_Message(prompt, "");
        typed = Front().Wait_For_Answer();
    }
    if (!typed) {
        Clear_Command_Line();
        Flush_If_Due();
        state.please_wait_shown = false;
        state.command_indent = 0;
        throw Cancelled();
    }
    if (reopen) Begin_Output(false);
    // An answer stays as typed (UTF-8), as a typed command line does.
    return To_Program_Text(*typed);
}

// A command-file line with each "?" (or run of them) replaced by an answer; a line beginning
// with "??" is asked for as a whole and suspends the command file.
std::string Expand_Questions(const std::string& read, std::string_view prompt, std::size_t capacity) {
    const std::string_view question = prompt == "| " ? std::string_view("_?") : prompt;
    std::string line;
    auto ask = [&] { line += Get_Answer(question, Room_After(line, capacity)); };
    if (read.size() > 1 && read.compare(0, 2, "??") == 0) {
        ask();
        State().file_input->Suspend_File_Input();
        return line;
    }
    String_Utilities::Token_Scanner scanner(static_cast<int>(Read_Buffer_Size));
    String_Utilities::Start(scanner, read);
    for (String_Utilities::Next_Token_Char(scanner, '?'); String_Utilities::Token_Length(scanner) > 0;
         String_Utilities::Next_Token_Char(scanner, '?')) {
        if (String_Utilities::Token_Position(scanner) > 1) ask();
        line += Text_Characters::First(String_Utilities::Token(scanner).chars, Room_After(line, capacity));
    }
    if (read.back() == '?') ask();
    return line;
}

}  // namespace

std::string Get_Line(std::string_view prompt, bool expand, std::size_t capacity) {
    Detail::Console_State& state = State();
    std::string read;
    bool from_file = false;
    do {
        from_file = state.file_input != nullptr && state.file_input->Reading_From_File();
        if (from_file) {
            read = state.file_input->Get_Line(prompt);
            state.answer_queued = false;
            Cut(read, Read_Buffer_Size);
        } else {
            read = Get_Answer(prompt, Read_Buffer_Size);
        }
    } while (!read.empty() && read[0] == '!');
    Control_C::Check_Break();
    if (read.empty()) return read;
    if (!expand || !from_file) {
        Cut(read, capacity);
        return read;
    }
    return Expand_Questions(read, prompt, capacity);
}

std::string Get_Answer(std::string_view prompt, std::size_t capacity) {
    Detail::Console_State& state = State();
    std::string answer;
    // The command entry is emptied around an answer the user types there, not for a queued one
    // or a command-file line: it holds what the user types while the command runs.
    if (!state.deferred_lines.empty()) {
        answer = std::move(state.deferred_lines.front());
        state.deferred_lines.pop_front();
        state.answer_queued = true;
    } else {
        state.answer_queued = false;
        Clear_Command_Line();
        answer = Ask_User(prompt);
        Clear_Command_Line();
    }
    Cut(answer, capacity);
    Flush_If_Due();
    state.please_wait_shown = false;
    return answer;
}

void Add_Deferred_Line(std::string_view text) {
    Detail::Console_State& state = State();
    if (state.deferred_lines.size() >= Max_Deferred_Lines) {
        state.deferred_lines.clear();
        throw Too_Many_Answers(Raise_Point("scale_win_interface", 4));
    }
    state.deferred_lines.emplace_back(text);
}

void Flush_Deferred_Lines() {
    Flush_If_Due();
    State().please_wait_shown = false;
    State().deferred_lines.clear();
}

std::size_t Deferred_Line_Count() { return State().deferred_lines.size(); }

bool Last_Answer_Queued() { return State().answer_queued; }

void Begin_Command() { ++State().command_depth; }

void End_Command() {
    Detail::Console_State& state = State();
    if (state.command_depth > 0) --state.command_depth;
    if (state.command_depth > 0) return;
    state.deferred_lines.clear();
    Front().Command_Ended();
}

void Set_Prompt_Mode(bool on) { Front().Set_Waiting(on); }

void Process_Pending_Events() {
    Front_End& front = Front();
    if (!front.Relaying()) front.Process_Pending_Events();
}

void Clear_Command_Line() { Front().Set_Command_Line(""); }

void Install_Command_File_Input(Command_File_Input* input) { State().file_input = input; }

void Open_Command_File(const std::string& name) {
    Detail::Console_State& state = State();
    if (state.file_input == nullptr) throw Open_Error(Raise_Point("scale_win_interface", 5));
    state.file_input->Open(name);
    state.command_indent += 2;
}

void Close_Command_File() {
    Detail::Console_State& state = State();
    if (state.command_indent > 0) state.command_indent -= 2;
    if (state.file_input != nullptr) state.file_input->Close();
}

void Resume_Command_File() {
    if (State().file_input != nullptr) State().file_input->Resume_File_Input();
}

void Log_Command_Line(std::string_view text) {
    std::string indented(static_cast<std::size_t>(State().command_indent), ' ');
    indented += text;
    Front().Add_Command_Line(To_Display_Text(indented));
}

int Command_Indent() { return State().command_indent; }

}  // namespace Scale_Win_Interface
