#include "model/array_editable_attributed_bounded.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Array_Editable_Attributed_Bounded {

using Persist_Exceptions::DISK_ERROR;
using Persist_Exceptions::OPEN_ERROR;

namespace {

Input_File::Stream Open(const Line_Origin& origin) {
    if (origin.Content()) return Input_File::Stream(*origin.Content(), Input_File::Stream::In_Memory{});
    return Input_File::Stream(origin.Name());
}

}  // namespace

Line_Source::Line_Source(const Line_Origin& origin) : file_(Open(origin)) {}

std::optional<std::string> Line_Source::Next_Data_Line() {
    while (auto piece = pieces_.Next_Piece_Of([this](std::string& line) { return file_.Read_Line(line); })) {
        if (piece->line_start && !piece->text.empty() && piece->text.front() == Comment_Character) continue;
        return std::move(piece->text);
    }
    return std::nullopt;
}

std::optional<std::string> Line_Source::Next_Item_Line() {
    for (;;) {
        std::optional<std::string> line = Next_Data_Line();
        if (!line || line->find_first_not_of(" \t\v\f\r") != std::string::npos) return line;
    }
}

std::string Completed_Name(Text_View name, Text_View ext) {
    std::string n = name.Str();
    if (ext.Is_Empty() || n.empty()) return n;
    const size_t dot = n.rfind('.');
    const size_t slash = n.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return n + "." + ext.Str();
    if (dot + 1 == n.size()) return n + ext.Str();
    return n;
}

std::string Point(int number, const std::string& instance) {
    return "array_editable_attributed_bounded:" + std::to_string(number) + " instantiated at " + instance;
}

namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& name) {
    struct stat info;
    return ::lstat(name.c_str(), &info) == 0;
}

// The extension of a completed name: the text after the last "." of its simple name.
std::string Extension_Of(const std::string& name) {
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return name.substr(dot + 1);
}

// The file permissions that a newly created file gets.
mode_t New_File_Mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes Lines into a temporary file beside Target and renames it over Target.
void Replace_File(const std::string& target_name, const std::vector<std::string>& lines, const std::string& instance) {
    // A symbolic link is followed, so that the file it names is replaced and the link stays.
    fs::path target(target_name);
    struct stat link;
    if (::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        target = fs::weakly_canonical(target, ec);
        if (ec) throw OPEN_ERROR(Point(182, instance));
    }

    mode_t mode = New_File_Mode();
    struct stat info;
    if (::stat(target.c_str(), &info) == 0) {
        // An existing file is replaced only when it could be written in place.
        if (!S_ISREG(info.st_mode) || ::access(target.c_str(), W_OK) != 0) throw OPEN_ERROR(Point(182, instance));
        mode = info.st_mode & 07777;
    }
    fs::path directory = target.parent_path();
    if (directory.empty()) directory = ".";
    std::string temporary = (directory / ".orvel-save-XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) throw OPEN_ERROR(Point(182, instance));

    FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw OPEN_ERROR(Point(182, instance));
    }
    bool written = ::fchmod(fd, mode) == 0;
    for (const std::string& line : lines) {
        if (!written) break;
        written = std::fwrite(line.data(), 1, line.size(), file) == line.size() && std::fputc('\n', file) != EOF;
    }
    written = written && std::fflush(file) == 0 && ::fsync(fd) == 0;
    written = std::fclose(file) == 0 && written;
    if (!written) {
        ::unlink(temporary.c_str());
        throw DISK_ERROR(Point(184, instance));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw OPEN_ERROR(Point(182, instance));
    }
}

}  // namespace

void Write_File(const std::string& completed_name, const std::vector<std::string>& body, bool path_in_file,
                const Existing_File_Hook& ask, const std::string& writer_instance) {
    const std::string extension = Extension_Of(completed_name);
    std::string name = completed_name;
    for (;;) {
        if (name.empty() || name.size() > static_cast<size_t>(Line_Capacity)) throw OPEN_ERROR(Point(182, writer_instance));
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
