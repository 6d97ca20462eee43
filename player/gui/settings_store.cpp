#include "player/gui/settings_store.hpp"

#include <glib.h>
#include <glib/gstdio.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "player/device_config.hpp"
#include "player/view_setting.hpp"

namespace Tembrix {

namespace {

std::string Folder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config != nullptr && config[0] == '/') base = config;
    else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : g_get_home_dir()) + "/.config";
    }
    return base + "/korva";
}

// The key file's bytes, at most Max_Settings_Bytes of them; nothing when the file is longer. A
// file that is missing or cannot be read gives no bytes.
std::optional<std::string> Settings_Bytes() {
    std::string bytes;
    const int fd = g_open(Settings_File().c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) return bytes;
    char block[8192];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        if (bytes.size() + static_cast<size_t>(got) > Max_Settings_Bytes) {
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(block, static_cast<size_t>(got));
    }
    ::close(fd);
    return bytes;
}

// The key file as stored (empty when there is none or it cannot be read); nullptr when it is
// larger than Max_Settings_Bytes, which is then neither read nor written.
GKeyFile* Load_File() {
    const std::optional<std::string> bytes = Settings_Bytes();
    if (!bytes) return nullptr;
    GKeyFile* file = g_key_file_new();
    if (!bytes->empty()) g_key_file_load_from_data(file, bytes->data(), bytes->size(), G_KEY_FILE_KEEP_COMMENTS, nullptr);
    return file;
}

bool Save_File(GKeyFile* file) {
    if (g_mkdir_with_parents(Folder().c_str(), 0700) != 0) return false;
    return g_key_file_save_to_file(file, Settings_File().c_str(), nullptr) != FALSE;
}

// Reads the value Name of Subkey as text.
bool Read_Value(const std::string& subkey, const std::string& name, std::string& value) {
    GKeyFile* file = Load_File();
    if (file == nullptr) return false;
    gchar* text = g_key_file_get_string(file, subkey.c_str(), name.c_str(), nullptr);
    g_key_file_free(file);
    if (text == nullptr) return false;
    value = text;
    g_free(text);
    return true;
}

int Hex_Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Settings_File() { return Folder() + "/settings.ini"; }

bool Settings_Write_String(const std::string& subkey, const std::string& name, const std::string& text) {
    GKeyFile* file = Load_File();
    if (file == nullptr) return false;
    g_key_file_set_string(file, subkey.c_str(), name.c_str(), text.c_str());
    const bool saved = Save_File(file);
    g_key_file_free(file);
    return saved;
}

bool Settings_Write_Binary(const std::string& subkey, const std::string& name, const uint8_t* bytes, size_t size) {
    static const char Digits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < size; ++i) {
        hex += Digits[bytes[i] >> 4];
        hex += Digits[bytes[i] & 0x0F];
    }
    return Settings_Write_String(subkey, name, hex);
}

bool Settings_Read_String(const std::string& subkey, const std::string& name, std::string& text, size_t buffer_size) {
    std::string value;
    if (!Read_Value(subkey, name, value) || value.size() + 1 > buffer_size) return false;
    text = value;
    return true;
}

bool Settings_Read_Binary(const std::string& subkey, const std::string& name, uint8_t* buffer, size_t buffer_size,
                          size_t* size_read) {
    std::string hex;
    if (!Read_Value(subkey, name, hex) || hex.size() % 2 != 0 || hex.size() / 2 > buffer_size) return false;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = Hex_Digit(hex[i]), low = Hex_Digit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(uint8_t(high << 4 | low));
    }
    for (size_t i = 0; i < bytes.size(); ++i) buffer[i] = bytes[i];
    if (size_read != nullptr) *size_read = bytes.size();
    return true;
}

bool Settings_Delete_Key(const std::string& subkey) {
    GKeyFile* file = Load_File();
    if (file == nullptr) return false;
    const bool had = g_key_file_remove_group(file, subkey.c_str(), nullptr) != FALSE;
    const bool saved = had && Save_File(file);
    g_key_file_free(file);
    return saved;
}

void Settings_Check_Version(const std::string& subkey, const std::string& version) {
    std::string stored;
    if (!Settings_Read_String(subkey, "Version", stored, 12) || stored != version) Settings_Delete_Key(subkey);
    Settings_Write_String(subkey, "Version", version);
}

void Settings_Set_Defaults() {
    Config_Set(Device_Config{});
    View_Setting_Set(View_Bar);
}

bool Settings_Load() {
    Settings_Set_Defaults();
    Settings_Check_Version(Settings_Subkey, Settings_Version);
    uint8_t record[Device_Config_Size];
    size_t size = 0;
    bool found = false;
    if (Settings_Read_Binary(Settings_Subkey, "moc", record, sizeof record, &size))
        if (const std::optional<Device_Config> config = Config_From_Bytes(record, size)) {
            Config_Set(*config);
            found = true;
        }
    uint8_t view[4];
    if (Settings_Read_Binary(Settings_Subkey, "nwc", view, sizeof view, &size) && size == sizeof view)
        View_Setting_Set(int32_t(uint32_t(view[0]) | uint32_t(view[1]) << 8 | uint32_t(view[2]) << 16 |
                                 uint32_t(view[3]) << 24));
    return found;
}

void Settings_Save() {
    const uint32_t view = uint32_t(View_Setting_Get());
    const uint8_t bytes[4] = {uint8_t(view), uint8_t(view >> 8), uint8_t(view >> 16), uint8_t(view >> 24)};
    Settings_Write_Binary(Settings_Subkey, "nwc", bytes, sizeof bytes);
    const std::array<uint8_t, Device_Config_Size> record = Config_To_Bytes(Config_Get());
    Settings_Write_Binary(Settings_Subkey, "moc", record.data(), record.size());
}

}  // namespace Tembrix
