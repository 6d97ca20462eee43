// TYPE, REMOVE/ALL and CD over wildcard names, and the target name of RENAME.
#include "handlers/files/scale_callbacks_file_walks.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>

#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/failure_reason.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Callbacks {

namespace {

std::string Lower(std::string text) {
    String_Utilities::To_Lower_In_Place(text);
    return text;
}

// The name with its simple name in lower case; the folders before it keep their case, which on
// a file system that tells cases apart names other folders (Sub/Big.orv must stay in Sub/).
std::string Lower_Simple_Name(const std::string& name) {
    const Text_View whole(name);
    return std::string(File_Name_Utilities::Directory_Part(whole).Chars()) +
           Lower(std::string(File_Name_Utilities::Simple_Name(whole).Chars()));
}

// Action on every file (directories are passed over) that matches Pattern, until it answers
// False; True when a file matched.
bool For_Each_Matching_File(std::string_view pattern, const std::function<bool(const std::string& name)>& action) {
    bool found = false;
    Os_Command::Search_Files(pattern, [&](const std::string& name) {
        if (Os_Command::Is_Directory(name)) return true;
        found = true;
        return action(name);
    });
    return found;
}

// A line of a typed file as the output shows it: a control character other than a tab (an
// escape, a bell, a backspace, a NUL of a binary file) as a caret and its letter ("^[" for an
// escape, "^?" for 127), so that the terminal is sent no control sequence; every other byte is
// kept.
std::string Without_Control_Characters(const std::string& line) {
    const auto control = [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F; };
    if (std::none_of(line.begin(), line.end(), control)) return line;
    std::string shown;
    shown.reserve(line.size() + 8);
    for (const char c : line) {
        if (control(c)) {
            shown += '^';
            shown += static_cast<char>(static_cast<unsigned char>(c) ^ 0x40);
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

bool Type_One_File(const std::string& name, bool show_name) {
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(Os_Command::Host_Path(name).c_str(), "rb"), std::fclose);
    if (!in) throw Persist_Exceptions::OPEN_ERROR(name);
    if (show_name) Scale_Win_Interface::Put_Line("\n" + Without_Control_Characters(name) + "\n\n");
    constexpr size_t Piece = 2048;
    std::string line;
    bool pending = false;
    auto put = [&] {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Put_Text_Line(Without_Control_Characters(line));
        Control_C::Check_Break_Sometimes();
        line.clear();
        pending = false;
    };
    for (int c; (c = std::fgetc(in.get())) != EOF;) {
        if (c == '\n') {
            put();
            continue;
        }
        line.push_back(static_cast<char>(c));
        pending = true;
        if (line.size() == Piece) put();
    }
    if (std::ferror(in.get())) throw Persist_Exceptions::DISK_ERROR(Failure_Reason::Raise_Point_Because("scale_callbacks", 4301, errno));
    if (pending) put();
    return true;
}

bool Type_Matching_Files(std::string_view pattern) {
    return For_Each_Matching_File(pattern, [](const std::string& name) { return Type_One_File(name, true); });
}

bool Remove_Matching_Files(std::string_view pattern) {
    return For_Each_Matching_File(pattern, [](const std::string& name) {
        if (::unlink(name.c_str()) != 0) throw Os_Command::NO_SUCCESS("File could not be removed: " + name);
        return !Control_C::Break_Requested();
    });
}

bool Change_To_Matching_Directory(std::string_view pattern) {
    std::string target;
    Os_Command::Search_Files(pattern, [&](const std::string& name) {
        if (!Os_Command::Is_Directory(name)) return true;
        target = name;
        return false;
    });
    if (target.empty()) return false;
    const std::string old = Os_Command::Current_Directory();
    if (::chdir(Os_Command::Host_Path(target).c_str()) != 0) throw Os_Command::NO_SUCCESS("Directory not found: " + target);
    Scale_Home::Swap_Previous_Directory(old);
    Globals::Directory_Changed = true;
    return true;
}

std::string Rename_Target_Name(const std::string& old_name, std::string_view new_name) {
    const std::string given = Scale_File_Name(new_name, false);
    if (given.empty()) return Lower_Simple_Name(old_name);
    if (given.ends_with(Os_Command::Directory_Separator()))
        return File_Name_Utilities::Compose(Text_View(given), File_Name_Utilities::Simple_Name(Text_View(old_name)));
    return File_Name_Utilities::Add_Default_Extension(Text_View(Lower_Simple_Name(given)), "orv");
}

}  // namespace Scale_Callbacks
