// Fuzz target of the MIDI file summary of the directory listings: the input is written to a file
// and summarised. Get_File_Info must give a result for anything (it never raises), with a name
// length inside the caller's buffer and a track count within the 16-bit header field.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/os_command.hpp"
#include "tuning/midi_file_info.hpp"

namespace {

const std::string& Input_File() {
    static const std::string name = [] {
        std::string pattern = Os_Command::Temp_Directory() + "orvel-fuzz-midi-info-XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0) abort();
        close(fd);
        static std::string remove_at_exit = pattern;
        atexit([] { std::remove(remove_at_exit.c_str()); });
        return pattern;
    }();
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(Input_File().c_str(), "wb");
    if (file == nullptr) abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) abort();
    std::fclose(file);
    Text name(std::string(45, ' '), 36);
    const Midi::File_IO::File_Info info = Midi::File_IO::Get_File_Info(Input_File(), name);
    if (info.Tracks < 0 || info.Tracks > 65535) abort();
    if (info.Name_Length != 0 && (info.Name_Length < name.First() || info.Name_Length > name.Last())) abort();
    if (info.Pitch_Bend_Tuned && info.MTS_Tuned) abort();
    return 0;
}
