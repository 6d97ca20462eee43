// The console's front end, its module state and the shared timer of polled front ends.
#include "interpreter/scale_win_interface.hpp"

#include <utility>

#include "foundation/console_hooks.hpp"
#include "foundation/control_c.hpp"
#include "interpreter/scale_win_interface_state.hpp"
#include "sound/relay_engine.hpp"

namespace Scale_Win_Interface {

namespace {

// The front end before one is installed: output goes nowhere, questions are cancelled.
class Silent_Front_End final : public Front_End {
public:
    void Append_Output(std::string_view, bool) override {}
    void Clear_Output() override {}
    void Scroll_To_End() override {}
    View_Metrics Measure_Output() override { return {}; }
    void Process_Pending_Events() override {}
    void Start_Busy_Timer(std::function<void()>) override {}
    void Stop_Busy_Timer() override {}
    bool Relaying() override { return Relay_Dialog_Pkg::Callbacks::Running(); }
    Clock_Time Now() override { return std::chrono::steady_clock::now().time_since_epoch(); }
    void Set_Waiting(bool) override {}
    void Set_Command_Line(std::string_view) override {}
    std::optional<std::string> Wait_For_Answer() override { return std::nullopt; }
    void Quit() override {}
    void Show_Status(std::string_view, Status_Colours) override {}
    void Show_Error_Image(bool) override {}
    void Add_Command_Line(std::string_view) override {}
    void Show_Busy_Notice(bool) override {}
};

Silent_Front_End silent_front_end;

}  // namespace

namespace Detail {

// Takes the error time from the front end's clock, so that the intervals measured from it start
// now and not at the clock's zero.
Console_State Initial_State() {
    Console_State initial;
    initial.last_error_time = Front().Now();
    return initial;
}

// Never null: Install_Front_End (nullptr) puts the silent front end back, so Choose_Line_Room
// calls through it untested.
Front_End* installed_front_end = &silent_front_end;
Direct_Lines direct_lines;

// Reads made_state directly, because the state may not be made yet; the room is then null and
// lines take the ordinary path.
void Choose_Line_Room() {
    Console_State* state = made_state;
    const bool direct = state != nullptr && !state->paging && !state->output_file;
    direct_lines.room = direct ? installed_front_end->Direct_Line_Room() : nullptr;
    // Set and cleared together with the room: Put_Line_Directly tests the room alone before it
    // adds to the count.
    direct_lines.line_count = direct_lines.room != nullptr ? &state->line_count : nullptr;
}

Console_State* made_state = nullptr;

Console_State& First_State() {
    static Console_State state = Initial_State();
    // Must come before Choose_Line_Room, which would otherwise find no state and leave direct
    // writing off.
    made_state = &state;
    Choose_Line_Room();
    return state;
}

}  // namespace Detail

void Front_End::Append_Output_Line(std::string_view text) {
    Append_Output(text, false);
    Append_Output("\n", false);
}

// Keeps the bare pointer without owning it, here and in the event pump, so a front end must live
// until another, or null, is installed.
void Install_Front_End(Front_End* installed) {
    Detail::State();  // the console starts its life before its first front end
    Detail::installed_front_end = installed != nullptr ? installed : &silent_front_end;
    // After the switch, or direct lines would still go into the previous front end's room.
    Detail::Choose_Line_Room();
    Console_Hooks::Set_Red_Line([](std::string_view text) {
        try {
            Put(text);
            return true;
        } catch (const Cancelled&) {
            return false;
        }
    });
    if (installed != nullptr) {
        Control_C::Set_Event_Pump([](void* front_end) { static_cast<Front_End*>(front_end)->Process_Pending_Events(); },
                                  installed);
    } else {
        Control_C::Set_Event_Pump(nullptr);
    }
}

Front_End& Installed_Front_End() { return Detail::Front(); }

void Reset_State() {
    Detail::Console_State& state = Detail::State();
    Command_File_Input* file_input = state.file_input;
    // Before the assignment below, which forgets the count of uses that tells the timer is
    // running.
    if (state.busy_timer_uses > 0) Detail::Front().Stop_Busy_Timer();
    // Assigned in place, so made_state stays valid.
    state = Detail::Console_State();
    state.file_input = file_input;
    state.last_error_time = Detail::Front().Now();
    Detail::Choose_Line_Room();
}

void Polled_Timer::Tick(Clock_Time now) {
    // Counted from now, not from the time due: with a period of 100 ms, a tick due at 1000 but
    // polled at 1030 puts the next at 1130. Set before the callback, whose own changes to the
    // timer then stand.
    next_tick_ = now + period_;
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        // Also runs when the tick throws. It writes to the timer, which must therefore outlive its
        // own tick.
        ~Guard() { flag = false; }
    } guard(in_tick_);
    // The tick may stop the timer: it runs from a copy.
    if (void (*plain)() = plain_tick_) {
        plain();
        return;
    }
    std::function<void()> tick = on_tick_;
    tick();
}

}  // namespace Scale_Win_Interface
