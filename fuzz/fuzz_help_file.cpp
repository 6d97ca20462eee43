// The help file "help.htm": the input is the file of a reader, which scans it and then reads
// every topic, whole, by abbreviated name and by a sub-entry, and lays out the list of topics.
// Texts never outgrow the sizes the scan measured (each topic is read from the state it began in).
// The shipped file's first topics, shortened, and its end stand for it among the seeds (the whole
// of it, 148 KB, made an input take a tenth of a second), and the help window's fixture with
// three lines of its long topic: every input's time grows with its length.
// Fuzz seeds: tests/data/help/help.htm fuzz/seeds/help_file
#include <cstddef>
#include <cstdint>
#include <cctype>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "settings/orvel_help.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz_Input_File::Scratch_File scratch("htm");
    const std::string name = Fuzz_Input_File::Write(data, size, scratch);
    if (name.empty()) return 0;
    Orvel_Help::Html_Help_Read_Demand reader(name);
    try {
        const int count = reader.Item_Count();
        std::unordered_set<std::string> asked;
        if (count < 0 || static_cast<size_t>(count) != reader.Items().size()) abort();
        for (const std::string& item : reader.Items()) {
            // A sub-entry's pattern begins with the topic's name as a regular expression: only
            // names of letters and digits are tried so (as the help file's own names are).
            bool plain = true;
            for (const char c : item)
                if (!std::isalnum(static_cast<unsigned char>(c))) plain = false;
            std::vector<std::string> keys = {item, item.substr(0, 1)};
            if (plain) keys.insert(keys.end(), {item + " a", item + " .*"});
            for (const std::string& key : keys) {
                // A key already asked gives the same answer again: topics that share their first
                // letter are looked up by it once.
                if (!asked.insert(key).second) continue;
                try {
                    (void)reader.Find_Items(key, true);
                    (void)reader.Find_Items(key, false);
                } catch (const Orvel_Help::KEY_NOT_FOUND&) {
                }
            }
            (void)reader.Topic_Contains("a", item);
        }
        (void)reader.Item_List(10, 80);
    } catch (const Orvel_Error& e) {
        // A count line whose number is no number; nothing else fails.
        Fuzz_Support::Expect_Listed(e, {"ORVEL_HELP.FILE_ERROR"});
    }
    return 0;
}
