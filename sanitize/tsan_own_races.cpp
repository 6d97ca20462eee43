// Races on purpose, in this program's own code, for tools/sanitize.sh --thread. Each case lets
// two threads touch one variable with nothing to order them, in a shape that Orvel's threads
// take: threads of our own, work posted to the main loop from a thread, a thread started from a
// toolkit signal, memory that the toolkit allocated. The script runs the
// program under the suppressions of tools/tsan.supp and fails unless ThreadSanitizer reports
// every case: the suppressions hide races wholly inside the system's libraries, never one with a
// frame of ours at the racing access, even when the system's libraries fill the rest of the
// stacks (the main loop's dispatch, a signal's emission, an allocation inside GLib).
//
// "orvel_tsan_own_races --list" prints the cases' names, one a line; without arguments the
// program runs them all and prints "ran NAME" after each. The names are those of the functions
// that race, so each appears in its report's stacks. Built only by the check (ORVEL_TSAN_PROBE),
// never part of the tests.
#include <gtk/gtk.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "foundation/main_loop_post.hpp"
#include "gui/main_loop.hpp"
#include "sanitize/check_cases.hpp"

namespace {

// Each case's variable: written by one thread, touched by another without a lock or an atomic.
int Own_Tally = 0;
int Posted_Value = 0;
int Signal_Value = 0;

// A relaxed atomic says "done" without ordering anything: ThreadSanitizer sees no
// synchronization in it, so the accesses before and after it stay unordered.
void Wait_For(const std::atomic<bool>& flag) {
    while (!flag.load(std::memory_order_relaxed)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Two threads of ours count into one int.
__attribute__((noinline)) void Race_Own_Threads() {
    ++Own_Tally;
}

// The main loop runs work that a thread posted (GLib's idle dispatch calls it) while that thread
// goes on writing what the work reads.
__attribute__((noinline)) void Race_Posted_Work() {
    Posted_Value += 1;
}

// A thread that a button's "clicked" handler starts (its creation stack is the toolkit's signal
// emission) writes what the next "clicked" handler reads on the main thread.
__attribute__((noinline)) void Race_Thread_From_Signal() {
    Signal_Value += 1;
}

// A thread of ours writes into a string that GLib allocated on the main thread (its allocation
// stack is the library's), and the main thread reads it.
__attribute__((noinline)) void Race_On_Library_Memory(char* text) {
    text[0] = 'T';
}

void Run_Own_Threads() {
    std::thread first(Race_Own_Threads);
    std::thread second(Race_Own_Threads);
    first.join();
    second.join();
}

void Run_Posted_Work() {
    Main_Loop::Install_Post_Routines();
    std::atomic<bool> ran{false};
    std::atomic<bool> posted{false};
    std::thread poster([&] {
        Main_Loop_Post::Post([&] {
            Race_Posted_Work();
            ran.store(true, std::memory_order_relaxed);
        });
        posted.store(true, std::memory_order_relaxed);
        Race_Posted_Work();
    });
    Wait_For(posted);
    while (!ran.load(std::memory_order_relaxed)) Main_Loop::Process_Pending_Events();
    poster.join();
    Main_Loop_Post::Install({});
}

std::thread Signal_Thread;
std::atomic<bool> Signal_Thread_Wrote{false};

void On_Clicked(GtkButton*, gpointer) {
    if (!Signal_Thread.joinable()) {
        Signal_Thread = std::thread([] {
            Race_Thread_From_Signal();
            Signal_Thread_Wrote.store(true, std::memory_order_relaxed);
        });
        return;
    }
    Wait_For(Signal_Thread_Wrote);
    Race_Thread_From_Signal();
}

void Run_Thread_From_Signal() {
    GtkWidget* button = gtk_button_new_with_label("probe");
    g_object_ref_sink(button);
    g_signal_connect(button, "clicked", G_CALLBACK(On_Clicked), nullptr);
    gtk_button_clicked(GTK_BUTTON(button));
    gtk_button_clicked(GTK_BUTTON(button));
    Signal_Thread.join();
    g_object_unref(button);
}

void Run_On_Library_Memory() {
    char* text = g_strdup("text of the library");
    std::atomic<bool> written{false};
    std::thread writer([&] {
        Race_On_Library_Memory(text);
        written.store(true, std::memory_order_relaxed);
    });
    Wait_For(written);
    Race_On_Library_Memory(text);
    writer.join();
    g_free(text);
}

constexpr Sanitizer_Check::Case Cases[] = {
    {"Race_Own_Threads", Run_Own_Threads},
    {"Race_Posted_Work", Run_Posted_Work},
    {"Race_Thread_From_Signal", Run_Thread_From_Signal},
    {"Race_On_Library_Memory", Run_On_Library_Memory},
};

}  // namespace

int main(int argc, char** argv) { return Sanitizer_Check::Main(argc, argv, Cases); }
