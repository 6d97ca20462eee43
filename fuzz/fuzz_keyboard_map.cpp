// Fuzz target for the keyboard-mapping reader: the input is read as a ".kbm" file. It must load or
// fail with an error that the reader lists; on a map that loads, every key's degree must be found,
// or the key be unmapped: the reader refuses a map whose degrees would leave 32 bits.
// Fuzz seeds: tests/data/mappings tests/data/mappings/bad
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/text.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "model/note_map.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = Fuzz_Input_File::Write_With_Extension(data, size, "kbm");
    if (name.empty()) return 0;
    Note_Map::Key_Map map(1024);
    try {
        Note_Map::Read(map, Text_View(name));
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.OPEN_ERROR", "PERSIST_EXCEPTIONS.DISK_ERROR",
                                        "PERSIST_EXCEPTIONS.INVALID_FILE_DATA", "NOTE_MAP.OVERFLOW",
                                        "LINE_READER.LINE_TOO_LONG"});
        return 0;
    }
    Fuzz_Support::Check(Note_Map::Size(map) >= 0 && Note_Map::Size(map) <= map.Max_Size(), "the size fits");
    for (int key = 0; key <= 127; ++key) {
        try {
            (void)Note_Map::Degree_Of_Key(map, static_cast<Note_Map::Key>(key));
        } catch (const Orvel_Error& e) {
            Fuzz_Support::Expect_Listed(e, {"NOTE_MAP.DOMAIN_NOT_BOUND"});
        }
    }
    (void)Note_Map::Key_Degrees(map, 12);
    return 0;
}
