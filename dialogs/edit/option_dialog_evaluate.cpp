#include "dialogs/edit/option_dialog_evaluate.hpp"

#include <filesystem>
#include <fstream>

#include "foundation/text_characters.hpp"
#include "foundation/errors.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/safe_file.hpp"
#include "settings/scale_home.hpp"

namespace Option_Dialog_Pkg::Evaluate {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool Starts_Without_Case(std::string_view line, std::string_view start) {
    if (line.size() < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (Lower(line[i]) != start[i]) return false;
    return true;
}

bool Is_Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

}  // namespace

bool Line_Begins_With_Keyword(std::string_view line, std::string_view keyword) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return keyword.empty();
    const std::string_view command = line.substr(start);
    if (command.size() < keyword.size()) return false;
    for (std::size_t i = 0; i < keyword.size(); ++i)
        if (Lower(command[i]) != Lower(keyword[i])) return false;
    return true;
}

bool Save_In_Startup_Cmd(std::string_view keyword, std::string_view command_line) {
    namespace fs = std::filesystem;
    const std::string source = Scale_Home::User_File_For_Reading("startup.cmd");
    std::string text;
    // Where the line goes: at the end of the lines that run, before the first line that ends the
    // command file (an empty line, or one of blanks and tabs only), when there is one.
    std::size_t insert_at = std::string::npos;
    try {
        std::error_code error;
        const fs::file_status status = fs::status(source, error);
        if (fs::exists(status)) {
            if (!fs::is_regular_file(status)) return false;
            std::ifstream in(source, std::ios::binary);
            if (!in) return false;
            std::string line;
            while (Line_Reader::Get_Line(in, line, source)) {
                if (Line_Begins_With_Keyword(line, keyword)) continue;
                if (insert_at == std::string::npos && line.find_first_not_of(" \t") == std::string::npos) insert_at = text.size();
                text.append(line).push_back('\n');
            }
        }
        const std::string saved = std::string(command_line) + '\n';
        text.insert(insert_at == std::string::npos ? text.size() : insert_at, saved);
        Safe_File::Replace(Scale_Home::User_File_For_Writing("startup.cmd"), Text_Characters::Lines_To_UTF8(text));
    } catch (const Orvel_Error&) {
        // Safe_File's and the line reader's failures: the old file stays as it was.
        return false;
    }
    return true;
}

std::string Find_Player(std::string_view name) {
    const std::string path = Scale_Home::Home_File(name);
    const std::string shown(name);
    std::error_code error;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, error)) in.open(path, std::ios::binary);
    if (!in.is_open() || !in) return "(" + shown + " " + T("not found") + ")";
    try {
        for (std::string line; Line_Reader::Get_Line(in, line, path);) {
            if (Starts_Without_Case(line, "spawn")) {
                // The command word ("spawn/detached") ends at the first white space from 5 on.
                std::size_t at = 5;
                while (at < line.size() && !Is_Space(line[at])) ++at;
                while (at < line.size() && Is_Space(line[at])) ++at;
                if (at >= line.size()) return T("(error in format of ") + shown + ")";
                const std::string_view rest = std::string_view(line).substr(at);
                std::size_t end = rest.find(" 'p1'");
                if (end == std::string_view::npos) end = rest.find(" xxx");
                return end == std::string_view::npos ? std::string() : std::string(rest.substr(0, end));
            }
            if (Starts_Without_Case(line, "play ")) return std::string(Internal_Player);
        }
    } catch (const Orvel_Error&) {
        // A line beyond the reader's bound or a failed read.
        return "(" + shown + " " + T("not found") + ")";
    }
    return T("(no player found in ") + shown + ")";
}

bool Set_Internal_Player() {
    try {
        // The last line, a comment, is the shipped player's line, for a user who wants it back.
        Safe_File::Replace(Scale_Home::Home_File("play.cmd"),
                           "! play.cmd\necho Play a MIDI file\nplay 'p1'\n! spawn/detached tembrix 'p1'\n");
    } catch (const Orvel_Error&) {
        return false;
    }
    return true;
}

}  // namespace Option_Dialog_Pkg::Evaluate
