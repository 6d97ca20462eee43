// orvel_bench_bare_window: what the GUI's start costs a program that does nothing else: the
// toolkit started with the gtkmm wrappers, a window of the main window's default size shown,
// then destroyed, and the end. The baseline of the GUI's start case (orvel started with the
// command EXIT), which does the same around its own modules and main window.
#include <gtk/gtk.h>
#include <gtkmm/main.h>
#include <gtkmm/window.h>

int main(int argc, char** argv) {
    if (gtk_init_check(&argc, &argv) == FALSE) return 1;
    Gtk::Main::init_gtkmm_internals();
    auto* window = new Gtk::Window();
    window->set_title("Bare window");
    window->set_default_size(640, 480);
    window->present();
    delete window;
    return 0;
}
