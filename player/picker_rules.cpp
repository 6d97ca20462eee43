/*
 * Applies string and byte rules that hold no state between calls; Picker_Read_Midi_Title alone
 * touches the disk. It reads the start of the file and hands the bytes it got to
 * Picker_Title_From_Bytes. Moves between folders rely on the trailing "/", which Picker_As_Folder
 * supplies and the parent and child functions keep.
 */
#include "player/picker_rules.hpp"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <vector>

namespace Tembrix {

namespace {

// Lowers the name's characters but not the ending's, so the ending must be given in lower case.
// The cast matters because tolower is undefined for most negative char values.
bool Ends_With_Any_Case(const std::string& name, const char* ending) {
    const std::string tail(ending);
    if (name.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - tail.size() + i])) != tail[i]) return false;
    return true;
}

}  // namespace

bool Picker_Is_Midi_File(const std::string& name) {
    // The length test turns away a bare ".mid".
    return name.size() >= 5 && (Ends_With_Any_Case(name, ".mid") || Ends_With_Any_Case(name, ".kar"));
}

bool Picker_Is_Dot_Entry(const std::string& name) { return name == "." || name == ".."; }

std::string Picker_Size_Text(int64_t size) {
    char text[32];
    // Puts in one comma at most: 1005 gives 1,005 and 1234567 gives 1234,567.
    if (size < 1000) std::snprintf(text, sizeof text, "%ld", long(size));
    else std::snprintf(text, sizeof text, "%ld,%03ld", long(size / 1000), long(size % 1000));
    return text;
}

std::string Picker_Date_Text(const std::tm& local) {
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                  local.tm_hour, local.tm_min);
    return text;
}

std::optional<std::string> Picker_Title_From_Bytes(const uint8_t* bytes, size_t size, size_t buffer_size) {
    size_t length_at = 0;
    // A 14-byte file header, an 8-byte track header and a one-byte delta time put the first event
    // at byte 23. A size above 25 makes sure that the length byte is there.
    if (size > 25 && bytes[23] == 0xFF && bytes[24] == 0x03) {
        length_at = 25;
    } else {
        // Positions 0 to 98 of the first 101 bytes, each with its type and length byte read.
        const size_t searched = size < 101 ? size : 101;
        bool found = false;
        for (size_t i = 0; i + 2 < searched && i <= 98; ++i)
            if (bytes[i] == 0xFF && bytes[i + 1] >= 1 && bytes[i + 1] <= 6) {
                length_at = i + 2;
                found = true;
                break;
            }
        if (!found) return std::nullopt;
    }
    size_t length = bytes[length_at];
    // From 128 on, the length would run over several bytes, which are not decoded here.
    if (length >= 128) return std::string();
    if (buffer_size == 0) return std::string();
    if (length > buffer_size - 1) length = buffer_size - 1;
    // length_at is below size on both paths, so this cannot wrap. With 40 bytes, length_at 25 and
    // a length byte of 20, 14 bytes remain and the title is cut to 14.
    const size_t available = size - (length_at + 1);
    if (length > available) length = available;
    return std::string(reinterpret_cast<const char*>(bytes + length_at + 1), length);
}

bool Picker_Read_Midi_Title(const std::string& path, std::string& title, size_t buffer_size) {
    title.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::vector<uint8_t> bytes(Title_Read_Size);
    file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    // A file shorter than the buffer puts the stream in its fail state, yet gcount still tells how
    // much arrived.
    const size_t got = size_t(file.gcount());
    const std::optional<std::string> found = Picker_Title_From_Bytes(bytes.data(), got, buffer_size);
    if (!found) return false;
    title = *found;
    return true;
}

std::string Picker_Parent_Folder(const std::string& folder) {
    if (folder.size() < 2) return "";  // "/" (or the volumes) goes to the volumes
    // The search starts before the final "/": "/home/user/" finds the one at 5 and gives "/home/",
    // and "/home/" gives "/".
    const size_t cut = folder.rfind('/', folder.size() - 2);
    if (cut == std::string::npos) return "";
    return folder.substr(0, cut + 1);
}

std::optional<std::string> Picker_Child_Folder(const std::string& folder, const std::string& name) {
    if (name == ".") return folder;
    if (name == "..") return Picker_Parent_Folder(folder);
    std::string child = folder + name + "/";
    // The final "/" counts towards the limit: 259 characters pass, 260 do not.
    if (child.size() > Path_Limit) return std::nullopt;
    return child;
}

std::string Picker_As_Folder(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

}  // namespace Tembrix
