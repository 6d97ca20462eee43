// The program's start: the initialisation of the core modules in their order, and the start-up
// procedure that a front end runs once its output view exists (the usage text, the interval
// names, the Sagittal symbol file, "startup.cmd", the program's arguments, the banner and the
// prompt line). The GUI program and orvel-console run the same code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Scale_Callbacks {

// What "-h" and "-help" print: the command line of the program, of the window program orvel
// and of orvel-console (the front end without the toolkit).
extern const std::string_view Usage_Text;
extern const std::string_view Console_Usage_Text;
// Printed after the usage text by a front end that takes the toolkit's options.
extern const std::string_view Gtk_Options_Text;

// Initialises the core modules once, in dependency order: the command-file stack, the home
// directory, the settings file "orvel.ini", the program parameters, the scale presentations,
// the tips, the scale memories, the synthesizer models of "synth.par", the notation catalogue,
// then the interpreter (the banner and the command handlers). Call it after the front end is
// installed and before Startup; tests may call it again to start afresh.
void Initialize_Modules();

// "Orvel version ", the version, two blanks and a notice; fixed for the program's life.
const std::string& Banner();

// The start-up procedure. Arguments are the program's arguments after its name (and after the
// toolkit has taken its own); Toolkit_Options tells the window program (Usage_Text, then
// Gtk_Options_Text) from orvel-console (Console_Usage_Text). A first argument "-h" or "-help" (any case) prints the usage text and skips the
// start-up file and the arguments; otherwise "startup.cmd" runs unless the first argument is a
// command file, and then the arguments are processed.
void Startup(const std::vector<std::string>& Arguments, bool Toolkit_Options);

// Treats the arguments in order: ".orv" files are loaded into scale memories 0, 1, 2 ...,
// ".kbm" files as the keyboard mapping, ".cmd" files run, ".mid" files played, ".txt" files
// typed out; "--" begins a command made of the text after it and the following arguments,
// which runs when the next "--" or the last argument is met ("//" stands for "/"). Stops after
// an argument whose command failed while errors stop commands, or was cancelled.
void Process_Arguments(const std::vector<std::string>& Arguments);

}  // namespace Scale_Callbacks
