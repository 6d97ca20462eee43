// The program tembrix [file]: the MIDI-file player, one instance per user desktop.
#include "player/gui/app.hpp"

int main(int argc, char** argv) { return Tembrix::App_Main(argc, argv); }
