// The console's module state, shared by its output, input and status-line parts. Internal to
// Scale_Win_Interface; everything here is touched on the GUI thread only.
#pragma once

#include <climits>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>

#include "interpreter/console_front_end.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Win_Interface::Detail {

struct File_Closer {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

struct Console_State {
    // Output (the output view and its copy file).
    int output_nesting = 0;
    int line_count = 0;
    int line_width = 80;
    int page_lines = INT_MAX;  // stands for a view not measured yet
    bool paging = false;
    bool restart_line_count = true;
    std::string separator = "|";
    std::unique_ptr<std::FILE, File_Closer> output_file;
    std::string output_file_name;

    // Input (queued answers and command files).
    std::deque<std::string> deferred_lines;
    bool answer_queued = false;  // the last answer came from deferred_lines
    int command_indent = 0;
    int command_depth = 0;
    Command_File_Input* file_input = nullptr;

    // Status line and busy notice.
    bool please_wait_shown = false;
    bool notice_held = false;  // Put_Notice's text stays until the user acts
    Clock_Time last_error_time{};
    int busy_timer_uses = 0;
    int lines_at_last_tick = 0;
};

// The state as the console starts: status times from the front end's clock now.
Console_State Initial_State();
// The state once it has been made (its first use makes it); null before.
extern Console_State* made_state;
// Makes the state on its first use. Out of line, so that a line written tests one pointer.
[[gnu::noinline]] Console_State& First_State();
inline Console_State& State() {
    Console_State* state = made_state;
    return __builtin_expect(state != nullptr, 1) ? *state : First_State();
}
// The installed front end, never null (a silent one while none is installed).
extern Front_End* installed_front_end;
inline Front_End& Front() { return *installed_front_end; }
// Sets direct_lines (scale_win_interface.hpp); called after every change of the front end, of
// paging, of the output copy, and when the state is made or reset.
void Choose_Line_Room();

// The busy timer: taken when the outermost output unit opens, released when none is open.
void Take_Busy_Timer();
void Release_Busy_Timer();

}  // namespace Scale_Win_Interface::Detail
