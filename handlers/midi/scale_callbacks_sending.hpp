// Sending tunings: the SEND command family delivers the current tuning (a scale, the current
// keyboard mapping and the current synthesizer model) to an instrument, or shows what would be
// delivered.
//
// SEND runs the user's command file of the home directory that does the sending with ordinary
// commands: "sendtext.cmd" for the models whose dump is a text or other file, "send.cmd" for the
// others. A file of the same name in the working directory is never run: a directory that the
// user enters or unpacks must not decide which commands run. SEND/SCREEN lists the dump values of
// the current model key by key; SEND/FREQUENCY and SEND/HERTZ list the frequency of every mapped
// key. SEND/FILE writes the dump file of the current model; SEND/HEXADECIMAL writes the key
// messages of a "synth.par" model as hexadecimal text.
//
// Every refusal is one error line: model 0 is "Current synthesizer type undefined", a model that
// cannot do what was asked "Cannot do for current synthesizer type", a model that needs a 12-tone
// mapping without one "Synthesizer needs 12 tones in keyboard mapping", a dump file that cannot be
// written "File could not be created", an empty scale (every key would sound middle C) "Scale is
// empty" with nothing listed or written. A computation that leaves its range is COMPUTE_ERROR,
// reported by the interpreter; the stop key ends a listing with "Cancelled", the lines already
// written staying.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// SEND (no switch): runs the command file with Parameter. Screen: lists the dump values of the
// scale that Parameter names (Load_Scale_Argument); with Frequency the frequency of every mapped
// key instead, with Hertz without the key name and the cents.
void Do_Send(std::string_view Parameter, bool Screen, bool Frequency, bool Hertz);

// SEND/FILE and SEND/HEXADECIMAL: writes the dump of the scale that Scale_Argument names into
// File_Name (the model's default extension added when the simple name has no "."). A name whose
// extension does not suit the model gets a warning line; the file is written all the same. So does
// every key whose value the model cannot take and that is sent as the nearest value it takes.
void Do_Send_File(std::string_view File_Name, std::string_view Scale_Argument, bool Hexadecimal);

// Registers Do_Send and Do_Send_File with the dispatch table.
void Register_Send_Handlers();

}  // namespace Scale_Callbacks
