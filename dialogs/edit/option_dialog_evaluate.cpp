#include "dialogs/edit/option_dialog_evaluate.hpp"

#include <filesystem>
#include <fstream>

#include "foundation/errors.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/safe_file.hpp"
#include "settings/scale_home.hpp"

namespace Option_Dialog_Pkg::Evaluate {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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
        Safe_File::Replace(Scale_Home::User_File_For_Writing("startup.cmd"), text);
    } catch (const Orvel_Error&) {
        // Safe_File's and the line reader's failures: the old file stays as it was.
        return false;
    }
    return true;
}

}  // namespace Option_Dialog_Pkg::Evaluate
