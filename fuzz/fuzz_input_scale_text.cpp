// Fuzz target for the scale input window's Open of a scale file into its text
// (Input_Dialog_Pkg::Callbacks::Read_Scale_File_Text): the input is the .orv file opened. It never
// raises; with an error nothing else is taken; otherwise the description is one line, and the
// text is whole lines within their bound, none a comment or empty, within the text's bound.
// Fuzz seeds: tests/data/scales tests/data/scales/bad
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogs/edit/input_dialog.hpp"
#include "foundation/text_characters.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Fuzz_Support::Check;
    namespace C = Input_Dialog_Pkg::Callbacks;
    const std::string name = Fuzz_Input_File::Write_With_Extension(data, size, "orv");
    if (name.empty()) return 0;
    const C::Scale_File_Text read = C::Read_Scale_File_Text(name);
    if (read.error) {
        Check(!read.error->empty() && read.description.empty() && read.text.empty(), "an error takes nothing");
        return 0;
    }
    Check(Text_Characters::Count(read.description) <= C::Longest_Scale_Line && read.description.find('\n') == std::string::npos,
          "the description is one line within the bound");
    Check(read.text.size() < C::Longest_Scale_Text, "the text within its bound");
    Check(read.text.empty() || read.text.back() == '\n', "the text is of whole lines");
    std::string_view rest = read.text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        Check(!line.empty() && line.front() != '!' && Text_Characters::Count(line) <= C::Longest_Scale_Line, "a pitch line within its bound");
        rest.remove_prefix(end + 1);
    }
    return 0;
}
