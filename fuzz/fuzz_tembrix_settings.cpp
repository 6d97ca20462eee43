// Fuzz target for Tembrix's settings file ("korva/settings.ini" of a temporary XDG_CONFIG_HOME):
// the input is the file. Loading it (the version rule, the configuration "moc" and the view
// "nwc" in hexadecimal digits) and the file picker's start folder ("curdir") never fail; a
// binary value read fits its buffer, and a configuration read from bytes gives the same bytes
// back (the two unused ones zero). A file that cannot be used as settings (binary, not a key
// file, beyond the bound) is named by the notice and stays as it was through the load, the save
// and a write. The input is also taken as the configuration's bytes.
// Fuzz seeds: fuzz/seeds/tembrix_settings
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "fuzz/fuzz_scratch_directory.hpp"
#include "player/device_config.hpp"
#include "player/gui/file_picker.hpp"
#include "player/gui/settings_store.hpp"
#include "player/picker_rules.hpp"

namespace {

// The player links nothing of Orvel, its targets neither: the finding of a failed check.
void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// The configuration folder of the target's own.
struct Config_Home : Fuzz_Scratch::Directory {
    Config_Home() : Directory("tembrix-fuzz") {
        setenv("XDG_CONFIG_HOME", path.c_str(), 1);
        std::filesystem::create_directories(path + "/korva");
    }
};

void Check_Bytes(const uint8_t* bytes, size_t size) {
    const std::optional<Tembrix::Device_Config> config = Tembrix::Config_From_Bytes(bytes, size);
    Check(config.has_value() == (size == Tembrix::Device_Config_Size), "a configuration is 32 bytes");
    if (!config) return;
    uint8_t expected[Tembrix::Device_Config_Size];
    std::memcpy(expected, bytes, sizeof expected);
    expected[6] = expected[7] = 0;
    Check(std::memcmp(Tembrix::Config_To_Bytes(*config).data(), expected, sizeof expected) == 0, "the bytes come back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Config_Home home;
    std::ofstream(Tembrix::Settings_File(), std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    uint8_t record[Tembrix::Device_Config_Size];
    size_t read = 0;
    if (Tembrix::Settings_Read_Binary(Tembrix::Settings_Subkey, "moc", record, sizeof record, &read)) {
        Check(read <= sizeof record, "a value fits its buffer");
        Check_Bytes(record, read);
    }
    const std::string folder = Tembrix::Picker_Start_Folder("/current");
    Check(folder.empty() || (folder.back() == '/' && folder.size() <= Tembrix::Path_Limit), "the start is a folder");
    (void)Tembrix::Settings_Load();
    if (!Tembrix::Settings_Notice().empty()) {
        Tembrix::Settings_Save();
        (void)Tembrix::Settings_Write_String(Tembrix::Settings_Subkey, "curdir", "/tmp/");
        std::ifstream in(Tembrix::Settings_File(), std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Check(kept == std::string(reinterpret_cast<const char*>(data), size), "a file that cannot be used is kept");
        Check(Tembrix::Settings_Notice().find(Tembrix::Settings_File()) != std::string::npos, "the notice names the file");
    }
    Check_Bytes(data, size);
    return 0;
}
