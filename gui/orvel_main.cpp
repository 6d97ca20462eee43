// orvel: the GTK program.
#include "gui/orvel_program.hpp"

int main(int argc, char** argv) { return Orvel_Program::Main(argc, argv); }
