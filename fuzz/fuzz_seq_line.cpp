// Fuzz target for the sequence text line parser and the list readers beside it: every line of
// the input is parsed as a sequence line, as a channel list and as an integer list. A failure
// must be a named error; a record must describe texts that lie inside their buffers.
// Fuzz seeds: fuzz/seeds/seq_line tests/data/sequences/bad
// Lines are read alone, so more of them in an input give nothing new: an input holds a few, and
// still one longer than the 256 characters of the first text's buffer.
// Fuzz max_len: 320
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.hpp"
#include "tuning/translator_seq_line.hpp"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void Parse_All(std::string_view line) {
    Text text_1{std::string(256, ' ')};
    Text text_2{std::string(20, ' ')};
    try {
        const Translator::Seq_Line r = Translator::Parse_Seq_Line(line, text_1, text_2);
        Check(r.Text_1_Length >= 0 && r.Text_1_Length <= 256);
        Check(r.Text_2_Length >= 0 && r.Text_2_Length <= 20);
        Check(static_cast<int>(r.Keyword) < Translator::Seq_Keyword_Count);
        Check(text_1.Length() == 256 && text_2.Length() == 20);
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {"TRANSLATOR.INVALID_FILE_FORMAT", "MATH_EXCEPTIONS.LEXICAL_ERROR"});
    }
    try {
        (void)Translator::Parse_Channel_List(line);
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {"CONSTRAINT_ERROR"});
    }
    try {
        int32_t values[50];
        const int count = Translator::Parse_Integer_List(line, values);
        Check(count >= 0 && count <= 50);
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {"TRANSLATOR.INVALID_FILE_FORMAT", "CONSTRAINT_ERROR"});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const size_t end = input.find('\n');
        Parse_All(input.substr(0, end));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    return 0;
}
