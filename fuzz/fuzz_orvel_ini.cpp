// Fuzz target for the settings file "orvel.ini" (Orvel_Ini::Load): the input becomes the file of
// a temporary home directory. Loading never raises; every typed getter answers for every key of
// the table without raising (a real is finite); saving the table and loading it again gives the
// same entries, and no warning when the table held any (an empty one leaves the file as it was).
// Fuzz seeds: fuzz/seeds/orvel_ini
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"
#include "settings/orvel_ini.hpp"

namespace {

using Fuzz_Support::Check;

std::vector<std::string> Sorted_Entries() {
    std::vector<std::string> entries;
    for (int i = 1; i <= Orvel_Ini::Count(); ++i) entries.push_back(Orvel_Ini::Entry(i));
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Home::Write(std::string(Orvel_Ini::File_Name), data, size);
    Orvel_Ini::Load();
    for (int i = 1; i <= Orvel_Ini::Count(); ++i) {
        const std::string& entry = Orvel_Ini::Entry(i);
        Check(!entry.empty() && entry.front() != ';' && entry.front() != '[', "comments and empty lines are skipped");
        const std::string key = entry.substr(0, entry.find_first_of(" ="));
        Check(Orvel_Ini::Find_Key(key) >= 1, "every key is found");
        (void)Orvel_Ini::Get_String(key, "");
        char room[16];
        Check(Orvel_Ini::Get_String_Into(key, "", room) <= static_cast<int>(sizeof room), "a copy fits its room");
        (void)Orvel_Ini::Get_Integer(key, 0);
        (void)Orvel_Ini::Get_Integer_At_Least(key, 1, 1);
        Check(std::isfinite(Orvel_Ini::Get_Float(key, 0.0)), "a real setting is finite");
        (void)Orvel_Ini::Get_Integer_Pair(key, -1, -1);
        (void)Orvel_Ini::Get_Boolean(key, false);
    }
    const std::vector<std::string> before = Sorted_Entries();
    try {
        Orvel_Ini::Save();
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {"ORVEL_INI.SAVE_ERROR"});
        return 0;
    }
    Orvel_Ini::Load();
    // An empty table leaves the file as it was (its lines left out stay, and so does their warning).
    Check(before.empty() || Orvel_Ini::Load_Warnings().empty(), "a saved file loads without a warning");
    Check(Sorted_Entries() == before, "a saved file loads the same entries");
    return 0;
}
