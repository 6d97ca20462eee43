#include "model/array_editable_attributed_bounded.hpp"

#include <sys/stat.h>

#include "foundation/os_command.hpp"
#include "foundation/safe_file.hpp"
#include "foundation/text_characters.hpp"

namespace Array_Editable_Attributed_Bounded {

using Persist_Exceptions::DISK_ERROR;
using Persist_Exceptions::OPEN_ERROR;

namespace {

Input_File::Stream Open(const Line_Origin& origin) {
    if (origin.Content()) return Input_File::Stream(*origin.Content(), Input_File::Stream::In_Memory{}, origin.Name());
    return Input_File::Stream(origin.Name());
}

}  // namespace

Line_Source::Line_Source(const Line_Origin& origin) : file_(Open(origin)) {}

std::string Completed_Name(Text_View name, Text_View ext) {
    const std::string_view n = name.Chars();
    const std::string_view e = ext.Chars();
    if (e.empty() || n.empty()) return std::string(n);
    // The last "." or "/" of the name, found by one scan from its end: the name has an extension
    // when that is a "." (a "." after the last "/"), which stands at K - 1.
    size_t k = n.size();
    while (k > 0 && n[k - 1] != '.' && n[k - 1] != '/') --k;
    const bool no_extension = k == 0 || n[k - 1] == '/';
    if (!no_extension && k != n.size()) return std::string(n);
    // The name and what it lacks, built in place.
    std::string full;
    full.reserve(n.size() + 1 + e.size());
    full.append(n);
    if (no_extension) full.push_back('.');
    full.append(e);
    return full;
}

int32_t& Detail::Refused_Line_Of_Thread() {
    thread_local int32_t line = 0;
    return line;
}

int32_t Refused_Line() { return Detail::Refused_Line_Of_Thread(); }

std::string Point(int number, const std::string& instance) {
    return "array_editable_attributed_bounded:" + std::to_string(number) + " instantiated at " + instance;
}

namespace {

bool Exists(const std::string& name) {
    struct stat info;
    return ::lstat(Os_Command::Host_Path(name).c_str(), &info) == 0;
}

// The extension of a completed name: the text after the last "." of its simple name.
std::string Extension_Of(const std::string& name) {
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return name.substr(dot + 1);
}

// Writes Lines, each ended by a line feed, over the file Target by the one safe writer, each line
// in UTF-8 (a description or name kept in Latin-1 is written in UTF-8, as the file's other texts).
void Replace_File(const std::string& target, const std::vector<std::string>& lines, const std::string& instance) {
    std::string text;
    for (const std::string& line : lines) text.append(line).push_back('\n');
    try {
        Safe_File::Replace(target, Text_Characters::Lines_To_UTF8(text));
    } catch (const Safe_File::Open_Error&) {
        throw OPEN_ERROR(Point(182, instance));
    } catch (const Safe_File::Write_Error& e) {
        // The system's reason goes with it (Failure_Reason), for the report to name.
        throw DISK_ERROR(Point(184, instance) + ": " + e.Message());
    }
}

}  // namespace

void Write_File(const std::string& completed_name, const std::vector<std::string>& body, bool path_in_file,
                const Existing_File_Hook& ask, const std::string& writer_instance) {
    const std::string extension = Extension_Of(completed_name);
    std::string name = completed_name;
    for (;;) {
        if (name.empty()) throw OPEN_ERROR(Point(182, writer_instance));
        if (!Text_Characters::Fits(name, static_cast<size_t>(Line_Capacity))) throw Safe_File::Name_Too_Long(name);
        if (!Exists(name)) break;
        const Existing_File_Choice choice = ask(name);
        if (choice.action == Existing_File_Choice::Action::Cancel) return;
        if (choice.action == Existing_File_Choice::Action::Replace) break;
        name = Completed_Name(choice.other_name, extension);
    }
    const size_t slash = name.rfind('/');
    std::vector<std::string> lines;
    lines.reserve(body.size() + 1);
    lines.push_back(std::string(1, Comment_Character) + " " +
                    (path_in_file || slash == std::string::npos ? name : name.substr(slash + 1)));
    lines.insert(lines.end(), body.begin(), body.end());
    Replace_File(name, lines, writer_instance);
}

}  // namespace Array_Editable_Attributed_Bounded
