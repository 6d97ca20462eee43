/*
 * Turns a command argument into file names and hands them one at a time to a callback.
 * For_Each_File branches on a leading "@": such a pattern is resolved to a list file that is read
 * line by line, and any other goes to the directory search. No state is kept between calls.
 */
#include "commands/scale_dir.hpp"

#include <cstdio>
#include <memory>

#include "commands/os_command.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/string_utilities.hpp"

namespace Scale_Dir {

namespace {

constexpr size_t List_Line_Length = 1024;

bool Is_White(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The file name of one list-file line; empty for a line that is skipped.
std::string List_Entry(const std::string& line) {
    // This test sees only the first character, so "major ! note" still yields "major.orv".
    if (line.empty() || Is_White(line[0]) || line[0] == '!') return {};
    size_t end = 0;
    while (end < line.size() && !Is_White(line[end])) ++end;
    return File_Name_Utilities::Add_Default_Extension(std::string_view(line).substr(0, end), "orv");
}

void Walk_List_File(const std::string& list_name, const std::function<bool(const std::string&)>& action) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(list_name.c_str(), "rb"), std::fclose);
    if (!file) throw LIST_ERROR(Raise_Point("scale_dir", 1218));
    // The characters of a line beyond the buffer are dropped: they are no name of their own.
    std::string line;
    // An int keeps EOF distinct from the byte 0xFF.
    for (int c; (c = std::fgetc(file.get())) != EOF;) {
        if (c != '\n') {
            if (line.size() < List_Line_Length) line.push_back(static_cast<char>(c));
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string name = List_Entry(line);
        line.clear();
        // The list stays open while the action runs; leaving early, or by an exception, still
        // closes it.
        if (!name.empty() && !action(name)) return;
    }
    // EOF also signals a failed read, which would otherwise pass for a shorter list; names already
    // handed out are not taken back.
    if (std::ferror(file.get())) throw LIST_ERROR(Raise_Point("scale_dir", 1233));
    // A last line without a line end counts too; the action's result no longer matters here.
    if (!line.empty()) {
        if (line.back() == '\r') line.pop_back();
        const std::string name = List_Entry(line);
        if (!name.empty()) action(name);
    }
}

}  // namespace

std::string File_Pattern(std::string_view name, std::string_view extension) {
    const Text_View view(name);
    if (File_Name_Utilities::Simple_Name(view).Is_Empty()) return "*." + std::string(extension);
    if (name == "*" || name.front() == '@') return std::string(name);
    return File_Name_Utilities::Add_Default_Extension(view, extension);
}

std::string List_File_Name(std::string_view argument) {
    // Drops the first character without checking that it is "@", so the caller must have done so.
    const Text_View rest = Text_View(argument).From(Text_View(argument).First() + 1);
    const Text_View unquoted = String_Utilities::Strip_Quotes(rest);
    if (unquoted.Is_Empty()) return {};
    return File_Name_Utilities::Add_Default_Extension(unquoted, "lst");
}

void For_Each_File(std::string_view pattern, const std::function<bool(const std::string& file_name)>& action) {
    if (!pattern.empty() && pattern.front() == '@') {
        Walk_List_File(List_File_Name(pattern), action);
        return;
    }
    Os_Command::Search_Files(pattern, action);
}

}  // namespace Scale_Dir
