// The clavier's key-to-degree file reader: the input becomes a file of a temporary home directory
// that Keymap::Load_Map reads. It must read or fail with OPEN_ERROR or INVALID_FILE_DATA only,
// keep at most 1320 degrees, and every key's entry must lie inside the degrees read. The line it
// shows holds at most 160 characters (UTF-8 characters in a UTF-8 line, else bytes).
// Fuzz seeds: tests/data/keymaps tests/data/keymaps/bad data/keymap.clv
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_home.hpp"
#include "foundation/text_characters.hpp"
#include "fuzz/fuzz_support.hpp"
#include "views/analyse/seven_dialog_keymap.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace Keymap = Seven_Dialog_Pkg::Callbacks::Keymap;
    Fuzz_Home::Write("keymap.clv", data, size);
    try {
        Keymap::Load_Map(Fuzz_Home::Home() + "/keymap.clv");
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.INVALID_FILE_DATA", "PERSIST_EXCEPTIONS.OPEN_ERROR"});
    }
    Fuzz_Support::Check(Keymap::Pool_Count >= 0 && Keymap::Pool_Count <= Keymap::Pool_Size, "at most 1320 degrees");
    Fuzz_Support::Check(Text_Characters::Fits(Keymap::Last_Line(), Keymap::Max_Line), "a line holds at most 160 characters");
    int list[16];
    for (Keymap::Key_Code code = 0; code <= Keymap::Last_Keysym + 1; ++code) {
        if (code == Keymap::Last_Char + 1) code = Keymap::First_Keysym - 1;
        const int count = Keymap::Degrees_Of(code, list);
        Fuzz_Support::Check(count >= 0 && count <= 16, "a key plays at most 16 degrees");
        Fuzz_Support::Check(count == 0 || Keymap::Is_Mapped(code), "degrees only of a mapped key");
    }
    return 0;
}
