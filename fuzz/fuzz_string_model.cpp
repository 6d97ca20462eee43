// libFuzzer target: the string-model reader of SHOW STRINGLENGTH on any bytes, then the listing
// lines of a few ratios on the model read; and the description rewrite of SET DESCRIPTION on the
// same bytes as a scale file, whose bytes before the description line must stay.
// Fuzz seeds: tests/data/string_models tests/data/string_models/bad data/string.par tests/data/scales
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "handlers/general/scale_callbacks_set_commands.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string file_name = Fuzz_Input_File::Write(data, size);
    if (!file_name.empty()) {
        Scale_Callbacks::String_Model model;
        try {
            if (Scale_Callbacks::Read_String_Model(file_name, model) == Scale_Callbacks::Model_Reading::Read) {
                for (const double ratio : {1.0, 1.5, 2.0, 4.0, 0.5})
                    (void)Scale_Callbacks::String_Length_Line(12, model, ratio, true);
            }
        } catch (const Orvel_Error& e) {
            // A model that does not read is an answer, not an error: nothing may leave the reader
            // but a line beyond the bound of every line reader, whose message names the file.
            Fuzz_Support::Expect_Listed(e, {"LINE_READER.LINE_TOO_LONG"});
        }
    }
    const std::string rewritten = Scale_Callbacks::With_Description(input, "new words");
    size_t comments = 0;
    while (comments < input.size() && input[comments] == '!') {
        const size_t end = input.find('\n', comments);
        comments = end == std::string_view::npos ? input.size() : end + 1;
    }
    if (rewritten.compare(0, comments, input.substr(0, comments)) != 0) abort();
    return 0;
}
