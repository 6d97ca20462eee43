#include "handlers/directory/scale_dir.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "foundation/file_name_utilities.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"

namespace Scale_Dir {

namespace {

bool Is_White(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

struct File_Closer {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// One line of the list file, without its line end; false at the end of the file.
bool Read_Line(std::FILE* file, std::string& line, const std::string& name) {
    try {
        return Line_Reader::Get_Line(file, line, name);
    } catch (const DEVICE_ERROR&) {
        throw LIST_ERROR(Raise_Point("scale_dir", 2));
    }
}

void Walk_List_File(const std::string& pattern, const std::function<bool(const std::string&)>& action) {
    const std::string list_name = List_File_Name(pattern);
    std::unique_ptr<std::FILE, File_Closer> file(std::fopen(Os_Command::Host_Path(list_name).c_str(), "r"));
    if (!file) throw LIST_ERROR(Raise_Point("scale_dir", 1));
    std::string line;
    while (Read_Line(file.get(), line, list_name)) {
        if (line.empty() || Is_White(line[0]) || line[0] == '!') continue;
        const std::string name = line.substr(0, static_cast<size_t>(
                                                    std::find_if(line.begin(), line.end(), Is_White) - line.begin()));
        // A word that names a directory ("sub/") names no file: the line is passed over, as no
        // command can read a file of the empty name it would give.
        const std::string file = File_Name_Utilities::Add_Default_Extension(name, "orv");
        if (file.empty()) continue;
        if (!action(file)) return;
    }
}

void Walk_Directory(const std::string& pattern, const std::function<bool(const std::string&)>& action,
                    bool dot_entries) {
    std::vector<std::string> files;
    try {
        files = Os_Command::Matching_Files(pattern, dot_entries);
    } catch (const Os_Command::NO_SUCCESS&) {
        throw FILE_ERROR(Raise_Point("scale_dir", 3));
    }
    for (const std::string& file : files)
        if (!action(file)) return;
}

}  // namespace

std::string File_Pattern(Text_View name, Text_View default_extension) {
    // A directory alone ("sub/") means the files of that directory, as the walk and the listings
    // that name it take them.
    if (File_Name_Utilities::Simple_Name(name).Is_Empty()) return name.Str() + "*." + default_extension.Str();
    if (name.Chars() == "*" || name.Chars().front() == '@') return name.Str();
    return File_Name_Utilities::Add_Default_Extension(name, default_extension);
}

std::string List_File_Name(Text_View argument) {
    const Text_View rest = argument.Is_Empty() ? argument : argument.From(argument.First() + 1);
    return File_Name_Utilities::Add_Default_Extension(String_Utilities::Trim('"', rest), "lst");
}

void For_Each_File(const std::string& pattern, const std::function<bool(const std::string& name)>& action,
                   bool dot_entries) {
    if (!pattern.empty() && pattern[0] == '@') {
        Walk_List_File(pattern, action);
    } else {
        Walk_Directory(pattern.empty() ? std::string("*") : pattern, action, dot_entries);
    }
}

}  // namespace Scale_Dir
