// Fuzz target for RENAME's copy of a scale or mapping file (Scale_Callbacks::Do_Rename of an .orv
// or a .kbm file, which writes the file anew under its new name with a first comment line that
// names it): the input is the file renamed, in the target's own working directory. It raises
// nothing but the line reader's report of a line beyond its bound; a renamed file is gone under
// its old name, and its copy is the input's lines with "! " and the new name as the first line
// (in the place of a first line that is a comment, else before the first line), each line ended
// by a line feed and in UTF-8 (a line in Latin-1 is turned into UTF-8, as every text file the
// program writes holds UTF-8).
// Fuzz seeds: tests/data/scales tests/data/scales/bad tests/data/mappings tests/data/mappings/bad
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_scratch_directory.hpp"
#include "foundation/text_characters.hpp"
#include "fuzz/fuzz_support.hpp"
#include "handlers/files/scale_callbacks_files.hpp"

namespace {

// The lines of a text as the line reader gives them: LF or CR LF ends, the last needs none.
std::vector<std::string> Lines_Of(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.pop_back();
        if (end == std::string_view::npos && !line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string Read_All(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Fuzz_Support::Check;
    // Relative names in a directory of the target's own: RENAME takes the new name in lower case.
    static const Fuzz_Scratch::Directory directory("orvel-fuzz-rename");
    static const bool entered = ::chdir(directory.path.c_str()) == 0;
    if (!entered) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const std::string extension : {"orv", "kbm"}) {
        const std::string old_name = "old." + extension, new_name = "new." + extension;
        ::unlink(new_name.c_str());
        if (!Fuzz_Input_File::Write_File(old_name, data, size)) return 0;
        const bool done = Fuzz_Support::Try([&] { Scale_Callbacks::Do_Rename(old_name, new_name); },
                                            {"LINE_READER.LINE_TOO_LONG"});
        if (!done || ::access(new_name.c_str(), F_OK) != 0) continue;
        Check(::access(old_name.c_str(), F_OK) != 0, "the old name is gone");
        std::vector<std::string> expected = Lines_Of(input);
        if (!expected.empty() && !expected.front().empty() && expected.front().front() == '!')
            expected.front() = "! " + new_name;
        else
            expected.insert(expected.begin(), "! " + new_name);
        std::string text;  // the lines, each ended by a line feed
        for (const std::string& line : expected) text.append(line).push_back('\n');
        Check(Read_All(new_name) == Text_Characters::Lines_To_UTF8(text), "the copy is the file with its new first line");
    }
    return 0;
}
