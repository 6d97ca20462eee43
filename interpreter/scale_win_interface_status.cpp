// The status line: messages, errors that stay at least 0.12 s, and the "Please wait.." notice
// of the busy timer.
#include <chrono>

#include "foundation/orvel_intl.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "interpreter/scale_win_interface_state.hpp"

namespace Scale_Win_Interface {

using Detail::Front;
using Detail::State;

namespace {

// An error stays on the status line for longer than this.
constexpr Clock_Time Error_Hold_Time = std::chrono::milliseconds(120);

std::string Status_Text(std::string_view text, std::string_view extra) {
    return To_Display_Text(Orvel_Intl::Translate(text) + Orvel_Intl::Translate(extra));
}

bool Error_Is_Old() { return Front().Now() - State().last_error_time > Error_Hold_Time; }

void On_Busy_Tick() {
    Detail::Console_State& state = State();
    Show_Please_Wait();
    if (state.line_count != state.lines_at_last_tick && state.output_nesting > 0) {
        Process_Pending_Events();
        Scroll_To_End();
    }
    state.lines_at_last_tick = state.line_count;
}

}  // namespace

namespace Detail {

void Take_Busy_Timer() {
    if (State().busy_timer_uses == 0) Front().Start_Plain_Busy_Timer(On_Busy_Tick);
    ++State().busy_timer_uses;
}

void Release_Busy_Timer() {
    Console_State& state = State();
    if (state.busy_timer_uses == 0) return;
    if (--state.busy_timer_uses == 0) Front().Stop_Busy_Timer();
}

}  // namespace Detail

namespace {

// A newer message takes the status line: the notice it replaces is no longer held.
void End_Hold() {
    if (!State().notice_held) return;
    State().notice_held = false;
    Front().Hold_Status(false);
}

}  // namespace

void Put_Message(std::string_view text, std::string_view extra) {
    End_Hold();
    Front().Show_Status(Status_Text(text, extra), Status_Colours::Normal);
}

void Put_Notice(std::string_view text) {
    Put_Message(text, "");
    State().notice_held = true;
    Front().Hold_Status(true);
}

void Release_Notice() { End_Hold(); }

bool Notice_Held() { return State().notice_held; }

void Put_Error(std::string_view text, std::string_view extra) {
    End_Hold();
    Detail::Console_State& state = State();
    Front_End& front = Front();
    state.please_wait_shown = false;
    front.Show_Status(Status_Text(text, extra), Status_Colours::Error);
    front.Show_Error_Image(true);
    state.last_error_time = front.Now();
    front.Show_Busy_Notice(false);
    state.deferred_lines.clear();  // the failed command's answers must not answer a later question
}

void Clear_Status() {
    Front_End& front = Front();
    front.Show_Error_Image(false);
    if (!State().notice_held) front.Show_Status("", Status_Colours::Normal);
    front.Show_Busy_Notice(false);
}

void Flush_If_Due() {
    if (Error_Is_Old()) Clear_Status();
}

void Flush_Output() {
    if (!Error_Is_Old()) return;
    Clear_Status();
    State().please_wait_shown = false;
}

void Flush_Before_Input() { Flush_Output(); }

void Show_Please_Wait() {
    // A held notice stays: the busy notice of the commands window says that work goes on.
    if (!State().notice_held) Put_Message(Please_Wait_Text, "");
    State().please_wait_shown = true;
    Front().Show_Busy_Notice(true);
}

bool Please_Wait_Shown() { return State().please_wait_shown; }

void Show_Prompt_Line() { Put_Message("Type any command below here", ""); }

}  // namespace Scale_Win_Interface
