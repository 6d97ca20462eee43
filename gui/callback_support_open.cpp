// Opening a file by its extension: the one command of the command language that opens each kind
// of file, run on the command road. Every name enters a command line quoted where it must be; a
// name that holds a double quote cannot be quoted and is refused.
#include <algorithm>
#include <array>
#include <cctype>

#include "desktop/scale_desktop.hpp"
#include "foundation/file_access.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/scale_home.hpp"

namespace Callback_Support {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The kinds whose command is the quoted name between a fixed beginning and end.
struct Plain_Kind {
    std::array<const char*, 3> extensions;  // lower case; nullptr ends the list
    const char* before;
    const char* after;
};

constexpr Plain_Kind Plain_Kinds[] = {
    {{"par"}, "load ", ""},
    {{"exe"}, "spawn/detached ", ""},
    {{"seq", "tun", "clv"}, "@edit ", ""},
    {{"ini", "log"}, "type ", ""},
    {{"zip"}, "load/all ", " 1"},
    {{"csv"}, "load/cents ", ""},
    // The player and the file are the program and its one argument: SPAWN starts programs from an
    // argument list, and a quoted name stays one argument.
    {{"wav"}, "spawn/detached mpg123 ", ""},
};

const Plain_Kind* Plain_Kind_Of(const std::string& extension) {
    for (const Plain_Kind& kind : Plain_Kinds)
        for (const char* candidate : kind.extensions)
            if (candidate != nullptr && extension == candidate) return &kind;
    return nullptr;
}

bool Is_Listed_Text_File(std::string_view name) {
    const std::string simple = Lower(File_Name_Utilities::Simple_Name(Text_View(name)).Chars());
    return simple == "commands.txt" || simple == "cmdlist.txt" || simple == "readme.txt";
}

// A command file that takes parameters: its parameter window, in prompt mode until it closes.
bool Open_Parameter_Window(const std::string& quoted, int count) {
    if (!Window_Registry::Is_Registered("Par_Dialog_Pkg")) {
        Window_Not_Available();
        return false;
    }
    Set_Main_Window_Sensitive(false);
    Window_Registry::Show("Par_Dialog_Pkg", {quoted, Int_Utilities::Image(count).substr(1)});
    return true;
}

}  // namespace

std::string As_File_Argument(std::string_view name) {
    if (!name.empty() && name.front() == '-') return "./" + std::string(name);
    return std::string(name);
}

std::optional<std::string> Quoted_File_Name(std::string_view name) {
    if (name.find('"') != std::string_view::npos) {
        Scale_Win_Interface::Put_Error("A file name with a double quote cannot be used: ", File_Access::Shown(name));
        return std::nullopt;
    }
    // A line end (or a NUL, which ends the name for the system) would cut the command line.
    if (name.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        Scale_Win_Interface::Put_Error("A file name with a line end cannot be used: ", File_Access::Shown(name));
        return std::nullopt;
    }
    return Scale_Desktop::Quoted_If_Needed(Text_View(As_File_Argument(name)));
}

bool Is_Browser_File(std::string_view extension) {
    const std::string lower = Lower(extension);
    for (const char* kind : {"htm", "html", "pdf", "png", "xls", "svg"})
        if (lower == kind) return true;
    return false;
}

namespace {

bool Is_Known_File_Kind(std::string_view extension) {
    const std::string lower = Lower(extension);
    for (const char* kind : {"orv", "kbm", "cmd", "lst", "mid", "midi", "txt"})
        if (lower == kind) return true;
    return Is_Browser_File(lower) || Plain_Kind_Of(lower) != nullptr;
}

}  // namespace

bool Open_File(std::string_view name) {
    const std::string file(name);
    const std::string_view written = File_Name_Utilities::Extension(Text_View(file)).Chars();
    if (!Is_Known_File_Kind(written)) {
        Scale_Win_Interface::Put_Error("Cannot use file type ", "\"" + std::string(written) + "\"");
        return false;
    }
    const std::optional<std::string> quoted = Quoted_File_Name(file);
    if (!quoted) return false;
    const std::string& q = *quoted;
    const std::string extension = Lower(written);
    // The kind's own command, and whether it succeeded (read before a follow-up runs).
    const auto run = [](const std::string& line) {
        Execute_Command(line);
        return !Scale_Callbacks::Command_Failed && !Scale_Callbacks::Command_Cancelled;
    };
    bool opened = false;
    if (extension == "orv") {
        opened = run("load " + q);
        Show_Scale();
    } else if (extension == "kbm") {
        opened = run("load/map " + q);
        if (Globals::Open_Autoshow) Execute_Command("show mapping");
    } else if (extension == "cmd") {
        const int count = Max_Parameter_Number(file);
        if (count == 0) {
            opened = run("@" + q);
        } else {
            opened = Open_Parameter_Window(q, count);
        }
    } else if (extension == "lst") {
        opened = run("load/all @" + q);
        Show_Scale();
    } else if (extension == "mid" || extension == "midi") {
        opened = run("@" + Scale_Desktop::Quoted_If_Needed(Scale_Home::Resolve_File("play.cmd")) + " " + q);
    } else if (extension == "txt") {
        opened = run((Is_Listed_Text_File(file) ? "type " : "load/unformatted ") + q);
    } else if (Is_Browser_File(extension)) {
        opened = run("@browse " + q);
    } else {
        const Plain_Kind& kind = *Plain_Kind_Of(extension);
        opened = run(kind.before + q + kind.after);
    }
    return opened;
}

}  // namespace Callback_Support
