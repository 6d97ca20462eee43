// orvel: the GTK program, with the windows of the dialogs and of the graphical views.
#include "gui/orvel_program.hpp"
#include "gui/window_registry.hpp"

int main(int argc, char** argv) { return Orvel_Program::Main(argc, argv, &Window_Registry::Register_All_Views); }
