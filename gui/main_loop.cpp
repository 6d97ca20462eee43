#include "gui/main_loop.hpp"

#include <glib.h>

#include <deque>
#include <exception>
#include <mutex>
#include <vector>

#include "foundation/main_loop_post.hpp"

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

namespace {

int& Letting_Run() {
    static int depth = 0;
    return depth;
}

unsigned long& Times_Let_Run() {
    static unsigned long times = 0;
    return times;
}

}  // namespace

void Process_Pending_Events() {
    const Glib::RefPtr<Glib::MainContext> context = Glib::MainContext::get_default();
    ++Letting_Run();
    ++Times_Let_Run();
    try {
        while (context->pending()) context->iteration(false);
    } catch (...) {
        --Letting_Run();
        throw;
    }
    --Letting_Run();
}

bool Letting_Events_Run() { return Letting_Run() > 0; }

unsigned long Times_Events_Let_Run() { return Times_Let_Run(); }

void Reset() {
    State().quit = false;
    State().status = 0;
}

namespace {

// Work posted from any thread waits here for the main loop. The lock hands it over, not GLib's
// idle source: ThreadSanitizer cannot see GLib's own locks, so the work (and what it captured)
// would come across to it unordered with the thread that made it.
std::mutex posted_lock;
std::deque<Main_Loop_Post::Work> posted_work;

// Runs the work posted so far, in order, on the main loop's thread. Every exception is caught
// here: none may cross into GLib's C code.
gboolean Run_Posted(gpointer) {
    std::deque<Main_Loop_Post::Work> taken;
    {
        std::lock_guard guard(posted_lock);
        taken.swap(posted_work);
    }
    for (Main_Loop_Post::Work& work : taken) {
        try {
            work();
        } catch (const std::exception& e) {
            g_log("Orvel", G_LOG_LEVEL_WARNING, "%s", e.what());
        } catch (...) {
            g_log("Orvel", G_LOG_LEVEL_WARNING, "unexpected failure of posted work");
        }
    }
    return G_SOURCE_REMOVE;
}

gboolean Run_Periodic(gpointer data) {
    auto* work = static_cast<Main_Loop_Post::Periodic_Work*>(data);
    try {
        return (*work)() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    } catch (const std::exception& e) {
        g_log("Orvel", G_LOG_LEVEL_WARNING, "%s", e.what());
    } catch (...) {
        g_log("Orvel", G_LOG_LEVEL_WARNING, "unexpected failure of a periodic job");
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

void Install_Post_Routines() {
    Main_Loop_Post::Routines routines;
    routines.post = [](Main_Loop_Post::Work work) {
        {
            std::lock_guard guard(posted_lock);
            posted_work.push_back(std::move(work));
        }
        // One idle source for each piece of work: the first to run takes all that waits.
        g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, &Run_Posted, nullptr, nullptr);
    };
    routines.add_timeout = [](uint32_t interval_ms, Main_Loop_Post::Periodic_Work work) {
        return static_cast<uint32_t>(g_timeout_add_full(
            G_PRIORITY_DEFAULT, interval_ms, &Run_Periodic, new Main_Loop_Post::Periodic_Work(std::move(work)),
            [](gpointer data) { delete static_cast<Main_Loop_Post::Periodic_Work*>(data); }));
    };
    routines.remove_timeout = [](uint32_t id) { g_source_remove(id); };
    Main_Loop_Post::Install(std::move(routines));
}

}  // namespace Main_Loop
