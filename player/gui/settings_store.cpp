#include "player/gui/settings_store.hpp"

#include <glib.h>
#include <glib/gstdio.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// The key file as it is stored: its values (none when there is no file), or why a file that is
// there cannot be used. Such a file is neither read nor written: it may hold what the user would
// lose (another owner's file, another program's values, a file damaged on the way).
struct Stored {
    GKeyFile* file = nullptr;  // the values; null when the file cannot be used
    std::string problem;       // why not: "cannot be read (Permission denied)", ...
    Stored() = default;
    Stored(const Stored&) = delete;
    Stored& operator=(const Stored&) = delete;
    ~Stored() {
        if (file != nullptr) g_key_file_free(file);
    }
};

// Why a file that is there cannot be read as settings, set by the run's Settings_Load: while it
// is set, nothing is written for the run (the values in memory are the defaults, not the user's).
std::string Run_Problem;

std::string Reason(int error) { return std::string("cannot be read (") + g_strerror(error) + ")"; }

void Load_File(Stored& stored) {
    // Opened without waiting: a named pipe in the file's place would hold the start until
    // another program wrote into it.
    const int fd = g_open(Settings_File().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) {
        // No file (or no folder for it): a first start, whose values are written at its end.
        if (errno == ENOENT || errno == ENOTDIR) stored.file = g_key_file_new();
        else stored.problem = Reason(errno);
        return;
    }
    // A pipe, a socket or a device is no settings file (a folder cannot be read, below).
    struct stat info {};
    if (::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        ::close(fd);
        stored.problem = "is not a settings file (it is not a regular file)";
        return;
    }
    std::string bytes;
    char block[8192];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            stored.problem = Reason(errno);
            break;
        }
        if (got == 0) break;
        if (bytes.size() + static_cast<size_t>(got) > Max_Settings_Bytes) {
            stored.problem = "is larger than " + std::to_string(Max_Settings_Bytes >> 20) + " MiB";
            break;
        }
        bytes.append(block, static_cast<size_t>(got));
    }
    ::close(fd);
    if (!stored.problem.empty()) return;
    // A key file is UTF-8 text: GLib's reader would take a line that begins with a NUL for an
    // empty one, and so a binary file for one without values.
    const bool binary = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
    });
    if (binary) {
        stored.problem = "is not a settings file (it holds binary data)";
        return;
    }
    if (!g_utf8_validate(bytes.data(), static_cast<gssize>(bytes.size()), nullptr)) {
        stored.problem = "is not a settings file (its text is not UTF-8)";
        return;
    }
    GKeyFile* file = g_key_file_new();
    GError* error = nullptr;
    if (!bytes.empty() &&
        !g_key_file_load_from_data(file, bytes.data(), bytes.size(), G_KEY_FILE_KEEP_COMMENTS, &error)) {
        const bool encoding = error != nullptr && error->domain == G_KEY_FILE_ERROR &&
                              error->code == G_KEY_FILE_ERROR_UNKNOWN_ENCODING;
        stored.problem = encoding ? "is not a settings file (its text is not UTF-8)"
                                  : "is not a settings file (it holds lines that are neither groups, values nor comments)";
        if (error != nullptr) g_error_free(error);
        g_key_file_free(file);
        return;
    }
    stored.file = file;
}

// The file to change, or null when it may not be written: it cannot be used, or the run's
// values are not the user's.
GKeyFile* File_To_Change(Stored& stored) {
    if (!Run_Problem.empty()) return nullptr;
    Load_File(stored);
    return stored.file;
}

bool Save_File(GKeyFile* file) {
    if (g_mkdir_with_parents(Folder().c_str(), 0700) != 0) return false;
    return g_key_file_save_to_file(file, Settings_File().c_str(), nullptr) != FALSE;
}

// Reads the value Name of Subkey as text.
bool Read_Value(const std::string& subkey, const std::string& name, std::string& value) {
    Stored stored;
    Load_File(stored);
    if (stored.file == nullptr) return false;
    gchar* text = g_key_file_get_string(stored.file, subkey.c_str(), name.c_str(), nullptr);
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
    Stored stored;
    GKeyFile* file = File_To_Change(stored);
    if (file == nullptr) return false;
    g_key_file_set_string(file, subkey.c_str(), name.c_str(), text.c_str());
    return Save_File(file);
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
    Stored stored;
    GKeyFile* file = File_To_Change(stored);
    if (file == nullptr) return false;
    const bool had = g_key_file_remove_group(file, subkey.c_str(), nullptr) != FALSE;
    return had && Save_File(file);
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

std::string Settings_Notice() {
    if (Run_Problem.empty()) return {};
    return "The settings file " + Settings_File() + " " + Run_Problem +
           ": it is left as it is, the default settings are used and this run's settings are not saved";
}

bool Settings_Load() {
    Settings_Set_Defaults();
    Run_Problem.clear();
    {
        Stored stored;
        Load_File(stored);
        Run_Problem = stored.problem;
    }
    if (!Run_Problem.empty()) return false;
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
