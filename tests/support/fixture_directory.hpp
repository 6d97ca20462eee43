// Test helper: directories of scale files made from short entries, for the commands that walk
// them. An entry is a scale file of the pitches given ("9/8 5/4 2/1", its name also its
// description), a directory when the text is "[dir]", or the text as it stands when it begins
// with "#".
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/os_command.hpp"
#include "support/scale_text.hpp"

namespace Fixture_Directory {

struct Entry {
    std::string name;
    std::string text;
};

inline void Write(const std::filesystem::path& directory, const Entry& e) {
    if (e.text == "[dir]") {
        std::filesystem::create_directory(directory / e.name);
        return;
    }
    std::ofstream out(directory / e.name, std::ios::binary);
    if (e.text.starts_with("#")) {
        out << e.text.substr(1);
        return;
    }
    const std::vector<std::string> words = Scale_Text::Words(e.text);
    out << "! " << e.name << "\n" << e.name << "\n " << words.size() << "\n!\n";
    for (const std::string& p : words) out << " " << p << "\n";
}

// A fresh directory Name under Parent holding Entries, made the working directory; its name as
// the program gives it.
inline std::string Enter(const std::filesystem::path& parent, const std::string& name, const std::vector<Entry>& entries) {
    const std::filesystem::path directory = parent / name;
    std::filesystem::create_directory(directory);
    for (const Entry& e : entries) Write(directory, e);
    std::filesystem::current_path(directory);
    return Os_Command::Current_Directory();
}

}  // namespace Fixture_Directory
