// libFuzzer target: the Standard MIDI File readers on any bytes: the file summary (header and
// track names), then the header and every track through the shared track reader. Seeds:
// tests/data/midi/ and its bad/ folder.
// Fuzz seeds: tests/data/midi tests/data/midi/bad
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "tuning/midi_file_io.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Midi::File_IO;
    const std::string file_name = Fuzz_Input_File::Write(data, size);
    if (file_name.empty()) return 0;

    Text name(std::string(200, ' '));
    (void)Get_File_Info(file_name, name);

    Input_File input;
    try {
        input.Open(file_name);
        const Header header = input.Read_Header();
        size_t events = 0;
        for (int32_t track = 0; track < header.Tracks; ++track)
            input.Read_Track([&](const Track_Event& event) { events += event.Bytes.size(); });
    } catch (const Orvel_Error& e) {
        // A wrong header tag or an event no track may hold, a file that ends early, a value
        // outside its field.
        Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.OPEN_ERROR", "PERSIST_EXCEPTIONS.DISK_ERROR",
                                        "PERSIST_EXCEPTIONS.INVALID_FILE_DATA", "END_ERROR", "DEVICE_ERROR",
                                        "CONSTRAINT_ERROR"});
    }
    return 0;
}
