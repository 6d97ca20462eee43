// Fuzz target of the MIDI file summary of the directory listings: the input is written to a file
// and summarised. Get_File_Info must give a result for anything (it never raises), with a name
// length inside the caller's buffer and a track count within the 16-bit header field.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input_file.hpp"
#include "tuning/midi_file_info.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& file = Fuzz_Input_File::Write("midi-info", data, size);
    Text name(std::string(45, ' '), 36);
    const Midi::File_IO::File_Info info = Midi::File_IO::Get_File_Info(file, name);
    if (info.Tracks < 0 || info.Tracks > 65535) abort();
    if (info.Name_Length != 0 && (info.Name_Length < name.First() || info.Name_Length > name.Last())) abort();
    if (info.Pitch_Bend_Tuned && info.MTS_Tuned) abort();
    return 0;
}
