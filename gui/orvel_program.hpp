// The main procedure of the GTK program orvel: the toolkit (which takes its own options from the
// command line), the console's front end, the core modules, the theme file "orvelrc", the main
// window, the start-up procedure with the remaining arguments, and the main loop. A failure that
// escapes all of it shows the fatal error box, and the program ends with status 1.
#pragma once

namespace Orvel_Program {

// The program; returns its exit status. Register_Views registers the windows of views/ (the main
// procedure passes Window_Registry::Register_All_Views, which the GUI layer cannot call itself:
// the views are a library above it); it runs beside the dialogs' registration, before the main
// window is made.
int Main(int argc, char** argv, void (*register_views)() = nullptr);
// Starts the toolkit once (gtk_init and the gtkmm wrappers) and routes a failure that escapes a
// signal handler to the guard. Argc and argv lose the toolkit's options.
void Initialize_Toolkit(int* argc, char*** argv);
// Parses the theme file "orvelrc" (GTK CSS): the file of that name in the current directory when
// there is one, else the home directory's. A theme that cannot be read leaves the toolkit's theme.
void Load_Theme();

}  // namespace Orvel_Program
