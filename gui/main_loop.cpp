#include "gui/main_loop.hpp"

#include <vector>

namespace Main_Loop {

namespace {

struct Loop_State {
    std::vector<Glib::RefPtr<Glib::MainLoop>> running;  // outermost first
    bool quit = false;
    int status = 0;
};

Loop_State& State() {
    static Loop_State state;
    return state;
}

void Quit_With(int status) {
    Loop_State& state = State();
    if (!state.quit) state.status = status;
    state.quit = true;
    for (const auto& loop : state.running) loop->quit();
}

}  // namespace

int Run() {
    if (!State().quit) Run_Nested(Glib::MainLoop::create(false));
    return State().status;
}

void Quit() { Quit_With(0); }
void End_Program() { Quit_With(1); }
bool Quit_Requested() { return State().quit; }

bool Run_Nested(const Glib::RefPtr<Glib::MainLoop>& loop) {
    Loop_State& state = State();
    if (state.quit) return true;
    state.running.push_back(loop);
    loop->run();
    state.running.pop_back();
    return state.quit;
}

void Process_Pending_Events() {
    const Glib::RefPtr<Glib::MainContext> context = Glib::MainContext::get_default();
    while (context->pending()) context->iteration(false);
}

void Reset() {
    State().quit = false;
    State().status = 0;
}

}  // namespace Main_Loop
