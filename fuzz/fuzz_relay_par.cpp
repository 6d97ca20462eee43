// Fuzz target for the relay's rule-file reader ("relay.par"): the input is the file's text. It
// must read or fail with INVALID_FILE_DATA only, keep at most the capacity of rules, and every
// rule read must match messages without failing.
// Fuzz seeds: fuzz/seeds/relay_par
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/text_characters.hpp"
#include "fuzz/fuzz_support.hpp"
#include "sound/relay_actions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace Actions = Relay_Dialog_Pkg::Callbacks::Actions;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<Actions::Command_Entry> entries;
    constexpr std::size_t Capacity = 8;
    try {
        Actions::Parse_Command_List(text, Capacity, entries);
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.INVALID_FILE_DATA"});
    }
    Fuzz_Support::Check(entries.size() <= Capacity, "at most the capacity of rules");
    for (const Actions::Command_Entry& entry : entries) {
        Fuzz_Support::Check(Text_Characters::Count(entry.Command) <= 1024, "a command fits the line buffer");
        (void)Actions::Entry_Matches(entry, entry.Status, entry.Data_1, entry.High);
    }
    return 0;
}
