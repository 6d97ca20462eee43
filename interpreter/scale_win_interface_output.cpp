// Console output: nested output units, line splitting, the pager, red lines and the output
// copy file.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/os_command.hpp"
#include "foundation/text_characters.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "interpreter/scale_win_interface_state.hpp"

namespace Scale_Win_Interface {

using Detail::Front;
using Detail::State;

namespace {

constexpr std::string_view Pager_Prompt = "Press Enter to continue ... (q = quit) ";
constexpr std::size_t Pager_Answer_Size = 64;
constexpr std::size_t Max_Separator_Length = 20;

// Ends the output copy after a failed write or close: the file is closed and the failure, with
// the file's name and the system's reason, is the command's.
[[noreturn]] void Output_File_Failed(int error) {
    Detail::Console_State& state = State();
    state.output_file.reset();
    Detail::Choose_Line_Room();
    const std::string name = std::move(state.output_file_name);
    state.output_file_name.clear();
    throw Output_File_Error(name + ": " + std::strerror(error));
}

// Writes to the output copy (line-buffered: a failure shows at the line that met it).
void Write_To_Output_File(Detail::Console_State& state, std::string_view text) {
    std::FILE* file = state.output_file.get();
    if (file == nullptr || text.empty()) return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::ferror(file)) {
        Output_File_Failed(errno != 0 ? errno : EIO);
    }
}

// Appends a piece of a line to the view and the output copy.
// The output copy gets what the view shows: UTF-8, a Latin-1 text converted.
void Put_Text(Detail::Console_State& state, std::string_view piece) {
    if (Is_Ascii(piece)) {
        Front().Append_Output(piece, false);
        Write_To_Output_File(state, piece);
    } else {
        const std::string shown = To_Display_Text(piece);
        Front().Append_Output(shown, false);
        Write_To_Output_File(state, shown);
    }
}

// Ends the current line in the view and the output copy.
void New_Line(Detail::Console_State& state) {
    Front().Append_Output("\n", false);
    Write_To_Output_File(state, "\n");
}

void Update_Text_Metrics() {
    Detail::Console_State& state = State();
    View_Metrics metrics = Front().Measure_Output();
    if (metrics.width > 0 && metrics.char_width > 0) {
        state.line_width = std::max(1, metrics.width / metrics.char_width);
    }
    if (metrics.height > 0 && metrics.line_height > 0) {
        state.page_lines = std::max(1, metrics.height / metrics.line_height);
    }
}

// The outermost unit has ended: let the view catch up.
void Show_Finished_Output() {
    Process_Pending_Events();
    Scroll_To_End();
}

void Page_Break_Due() {
    Page_Break(true);
    State().line_count = 0;
}

}  // namespace

namespace {

// The separator line where the direct way cannot take it: an output copy is open, paging is on,
// the line is not plain or the room is full. Out of line, so that the common Begin_Output saves
// no registers for it.
[[gnu::noinline]] void Put_Separator(Detail::Console_State& state) {
    if (Is_Plain_Line(state.separator)) {
        Front().Append_Output_Line(state.separator);
    } else {
        Front().Append_Output(To_Display_Text(state.separator) + "\n", false);
    }
    Write_To_Output_File(state, state.separator);
    Write_To_Output_File(state, "\n");
    ++state.line_count;
}

}  // namespace

void Begin_Output(bool separator) {
    Detail::Console_State& state = State();
    ++state.output_nesting;
    // The direct way counts the line itself, and is only taken while no output copy is open.
    if (separator && !state.separator.empty() && !Put_Line_Directly(state.separator)) Put_Separator(state);
    if (state.restart_line_count) state.line_count = 0;
    if (state.output_nesting == 1) Detail::Take_Busy_Timer();
}

void End_Output() {
    Detail::Console_State& state = State();
    if (state.output_nesting > 0) {
        --state.output_nesting;
        if (state.output_nesting > 0) return;
        Show_Finished_Output();
    }
    if (state.please_wait_shown) Flush_If_Due();
    Detail::Release_Busy_Timer();
}

namespace {

// Put_Line for every text: paging, several lines, characters beyond ASCII, the output copy.
[[gnu::noinline]] void Put_Lines(Detail::Console_State& state, std::string_view text) {
    const int length = static_cast<int>(text.size());
    if (state.paging && state.line_count > 0) {
        Update_Text_Metrics();
        // The extra view lines a long text wraps into (-1 for an empty text on a view one
        // character wide).
        const int extra = (length - 1) / state.line_width;
        if (state.line_count >= state.page_lines - 1 - extra) Page_Break_Due();
    }
    if (text.empty()) return;
    std::size_t start = 0;
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) {
        if (start < i) Put_Text(state, text.substr(start, i - start));
        New_Line(state);
        ++state.line_count;
        start = i + 1;
        if (i + 1 < text.size() && state.line_count == state.page_lines - 1) Page_Break_Due();
    }
    if (start < text.size()) {
        Put_Text(state, text.substr(start));
        New_Line(state);
        ++state.line_count;
    }
}

}  // namespace

void Put_Line(std::string_view text) {
    if (Put_Line_Directly(text)) return;
    Detail::Console_State& state = State();
    // The common case, one ASCII line while no page can end and no output copy is written, goes
    // to the view in one call; it is what Put_Lines does with such a line.
    if ((state.paging && state.line_count > 0) || state.output_file || text.empty() || !Is_Plain_Line(text)) {
        Put_Lines(state, text);
        return;
    }
    Front().Append_Output_Line(text);
    ++state.line_count;
}

void Put(std::string_view text) {
    Front().Append_Output(To_Display_Text(text) + "\n", true);
    ++State().line_count;
    Scroll_To_End();
}

void Clear_Output() { Front().Clear_Output(); }

int Line_Width() {
    Update_Text_Metrics();
    return State().line_width;
}

int Page_Lines() {
    Update_Text_Metrics();
    return State().page_lines;
}

int Line_Count() { return State().line_count; }

void Reset_Line_Count() { State().line_count = 0; }

void Page_Break(bool close_units) {
    Detail::Console_State& state = State();
    if (!state.paging) return;
    if (state.please_wait_shown) Flush_If_Due();
    const int units = state.output_nesting;
    if (close_units) {
        for (int i = 0; i < units; ++i) {
            if (state.output_nesting > 0) {
                --state.output_nesting;
                if (state.output_nesting == 0) Show_Finished_Output();
            }
        }
        Detail::Release_Busy_Timer();
    }
    // A cancelled question leaves the units closed and the busy timer released.
    const std::string answer = Get_Answer(Pager_Prompt, Pager_Answer_Size);
    if (close_units) {
        Detail::Take_Busy_Timer();
        state.output_nesting = units;
    }
    if (!answer.empty() && (answer[0] == 'q' || answer[0] == 'Q')) throw Cancelled();
}

void Wait_For_Enter() { Page_Break(false); }

void Set_Separator(std::string_view text) {
    State().separator = std::string(Text_Characters::First(text, Max_Separator_Length));
}

const std::string& Separator() { return State().separator; }

void Open_Output_File(const std::string& name) {
    Detail::Console_State& state = State();
    state.output_file.reset();
    state.output_file_name.clear();
    Detail::Choose_Line_Room();
    std::FILE* file = std::fopen(Os_Command::Host_Path(name).c_str(), "w");
    if (file == nullptr) throw Open_Error(Raise_Point("scale_win_interface", 2));
    std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
    state.output_file.reset(file);
    state.output_file_name = name;
    Detail::Choose_Line_Room();
}

void Close_Output_File() {
    Detail::Console_State& state = State();
    if (!state.output_file) return;
    std::FILE* file = state.output_file.release();
    Detail::Choose_Line_Room();
    errno = 0;
    if (std::fclose(file) != 0) Output_File_Failed(errno != 0 ? errno : EIO);
    state.output_file_name.clear();
}

bool Output_File_Open() { return static_cast<bool>(State().output_file); }

void Scroll_To_End() { Front().Scroll_To_End(); }

void Quit() { Front().Quit(); }

bool Paging() { return State().paging; }

void Set_Paging(bool on) {
    State().paging = on;
    Detail::Choose_Line_Room();
}

bool Restart_Line_Count() { return State().restart_line_count; }

void Set_Restart_Line_Count(bool on) { State().restart_line_count = on; }

}  // namespace Scale_Win_Interface
