// libFuzzer target: the Standard MIDI File readers on any bytes: the file summary (header and
// track names), then the header and every track through the shared track reader. Seeds:
// tests/data/midi/ and its bad/ folder.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "tuning/midi_file_io.hpp"

namespace {

const std::string& Input_File_Name() {
    static const std::string name = [] {
        std::string pattern = "/tmp/orvel-fuzz-smf-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd >= 0) ::close(fd);
        return pattern;
    }();
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Midi::File_IO;
    std::FILE* file = std::fopen(Input_File_Name().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    Text name(std::string(200, ' '));
    (void)Get_File_Info(Input_File_Name(), name);

    Input_File input;
    try {
        input.Open(Input_File_Name());
        const Header header = input.Read_Header();
        size_t events = 0;
        for (int32_t track = 0; track < header.Tracks; ++track)
            input.Read_Track([&](const Track_Event& event) { events += event.Bytes.size(); });
    } catch (const Orvel_Error&) {
    }
    return 0;
}
