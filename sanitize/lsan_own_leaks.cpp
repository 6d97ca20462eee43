// Leaks on purpose, in this program's own code, for tools/sanitize.sh. Each case loses the only
// pointer to a block that our code asked for, in a shape that Orvel's code takes: a block of our
// own, one allocated in a toolkit signal's handler, one in work that a thread posted to the main
// loop, a string that GLib allocated for us, a widget of the toolkit that we made and never
// released. The script runs the program under the suppressions of tools/lsan.supp and fails
// unless LeakSanitizer reports every case: the suppressions hide what the system's libraries
// allocate for themselves, never a block that our code lost, even when the system's libraries
// fill the rest of its allocation's stack (the main loop's dispatch, a signal's emission, the
// library's allocator).
//
// "orvel_lsan_own_leaks --list" prints the cases' names, one a line; without arguments the
// program runs them all and prints "ran NAME" after each, and LeakSanitizer reports at the exit.
// The names are those of the functions that leak, so each appears in its report's stack. Built
// only by the check (ORVEL_LSAN_PROBE), never part of the tests.
#include <gtk/gtk.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "foundation/main_loop_post.hpp"
#include "gui/main_loop.hpp"
#include "sanitize/check_cases.hpp"

namespace {

// Where each case keeps its block for a moment before it drops it: a volatile store the
// compiler cannot leave out, cleared at once, so that no copy of the pointer stays reachable.
void* volatile Held = nullptr;

__attribute__((noinline)) void Drop(void* block) {
    Held = block;
    Held = nullptr;
}

// A block of our own, from operator new.
__attribute__((noinline)) void Leak_Own_Block() {
    Drop(new char[48]);
}

// A block allocated in a button's "clicked" handler: its stack is the toolkit's signal emission
// below ours.
__attribute__((noinline)) void Leak_In_Signal_Handler() {
    Drop(new char[56]);
}

// A block allocated in work that a thread posted to the main loop: GLib's idle dispatch calls it.
__attribute__((noinline)) void Leak_In_Posted_Work() {
    Drop(new char[72]);
}

// A string that GLib allocated for our code (g_strdup), never given back with g_free: the
// allocating frames are the library's, the caller is ours.
__attribute__((noinline)) void Leak_Library_String() {
    Drop(g_strdup("a string that nobody frees"));
}

// A widget that our code made and took the reference of, never released: the toolkit's
// objects come from GLib's slice allocator, which tools/sanitize.sh sends to malloc
// (G_SLICE=always-malloc) so that LeakSanitizer sees them at all.
__attribute__((noinline)) void Leak_Toolkit_Object() {
    GtkWidget* label = gtk_label_new("a label that nobody releases");
    g_object_ref_sink(label);
    Drop(label);
}

void On_Clicked(GtkButton*, gpointer) { Leak_In_Signal_Handler(); }

void Run_Own_Block() { Leak_Own_Block(); }

void Run_In_Signal_Handler() {
    GtkWidget* button = gtk_button_new_with_label("probe");
    g_object_ref_sink(button);
    g_signal_connect(button, "clicked", G_CALLBACK(On_Clicked), nullptr);
    gtk_button_clicked(GTK_BUTTON(button));
    gtk_widget_destroy(button);
    g_object_unref(button);
}

void Run_In_Posted_Work() {
    Main_Loop::Install_Post_Routines();
    std::atomic<bool> ran{false};
    std::thread poster([&] {
        Main_Loop_Post::Post([&] {
            Leak_In_Posted_Work();
            ran.store(true);
        });
    });
    poster.join();
    while (!ran.load()) {
        Main_Loop::Process_Pending_Events();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Main_Loop_Post::Install({});
}

void Run_Library_String() { Leak_Library_String(); }

void Run_Toolkit_Object() { Leak_Toolkit_Object(); }

constexpr Sanitizer_Check::Case Cases[] = {
    {"Leak_Own_Block", Run_Own_Block},
    {"Leak_In_Signal_Handler", Run_In_Signal_Handler},
    {"Leak_In_Posted_Work", Run_In_Posted_Work},
    {"Leak_Library_String", Run_Library_String},
    {"Leak_Toolkit_Object", Run_Toolkit_Object},
};

}  // namespace

int main(int argc, char** argv) { return Sanitizer_Check::Main(argc, argv, Cases); }
