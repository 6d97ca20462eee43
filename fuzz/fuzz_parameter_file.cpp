// Fuzz target for the parameter-file readers: the input is read as a data file through every
// reading routine of Parameter_Input (data lines, lines with a default, integers, skipped
// lines) and loaded as an interval-name dictionary. Each must end or fail with an error that its
// header lists; a data line is never longer than a piece; a loaded dictionary's quick names are
// those of its rules.
// Fuzz seeds: fuzz/seeds/parameter_file fuzz/seeds/sagittal_files/shipped_start.par data/sag_12r.par
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "foundation/parameter_input.hpp"
#include "foundation/text_characters.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "model/intervals.hpp"

namespace {

using Fuzz_Support::Check;
using Fuzz_Support::Expect_Listed;

void Read_Data_Lines(const std::string& name) {
    Parameter_Input::File_Type file;
    Parameter_Input::Open_File(file, name);
    try {
        while (std::optional<std::string> line = Parameter_Input::Get_Data_Line(file))
            Check(Text_Characters::Count(*line) <= static_cast<size_t>(Parameter_Input::Line_Capacity), "a data line fits a piece");
    } catch (const Orvel_Error& e) {
        Expect_Listed(e, {"DEVICE_ERROR", "LINE_READER.LINE_TOO_LONG"});
    }
    Parameter_Input::Close_File(file);
}

void Read_Mixed(const std::string& name) {
    Parameter_Input::File_Type file;
    Parameter_Input::Open_File(file, name);
    for (int i = 0; i < 64; ++i) {
        const int value = Parameter_Input::Read_Integer(file, -1);
        Check(value == -1 || value > 0, "an integer read is positive or the default");
        const std::string line = Parameter_Input::Read_Line(file, "\x01");
        if (line == "\x01") break;
        try {
            Parameter_Input::Skip_Lines(file, 1);
        } catch (const Orvel_Error& e) {
            Expect_Listed(e, {"USE_ERROR", "DEVICE_ERROR", "LINE_READER.LINE_TOO_LONG"});
            break;
        }
    }
    Parameter_Input::Close_File(file);
}

// Under the dictionary just loaded, the quick names (the second time from the memo of recent
// names) are those of the rules. The rules' name is a function of the ratio and the dictionary
// alone: it is made once for each ratio and both rounds' quick names are compared with it. The
// ratios are those of terms up to 16 in lowest terms, as every ratio the program makes is.
const std::vector<Rational_Math_Lib::Rational>& Ratios() {
    static const std::vector<Rational_Math_Lib::Rational> ratios = [] {
        std::vector<Rational_Math_Lib::Rational> list;
        for (int32_t n = 1; n <= 16; ++n)
            for (int32_t d = 1; d <= 16; ++d)
                if (std::gcd(n, d) == 1) list.push_back(Rational_Math_Lib::Rational{n, d});
        return list;
    }();
    return ratios;
}

void Check_Names() {
    std::string room, rules_room;
    std::vector<std::string> rules;
    rules.reserve(Ratios().size());
    for (const Rational_Math_Lib::Rational& r : Ratios()) rules.emplace_back(Intervals::Name_Of_Ratio_By_Rules(r, rules_room));
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < Ratios().size(); ++i)
            Check(Intervals::Name_Of_Ratio(Ratios()[i], room) == rules[i], "a quick name is the name of the rules");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = Fuzz_Input_File::Write(data, size);
    if (name.empty()) return 0;
    Read_Data_Lines(name);
    Read_Mixed(name);
    try {
        Intervals::Load(name);
        Check(Intervals::Count() >= 0 && Intervals::Count() <= Intervals::Max_Entries, "the dictionary fits");
        Check_Names();
    } catch (const Orvel_Error& e) {
        Expect_Listed(e, {"PERSIST_EXCEPTIONS.OPEN_ERROR", "PERSIST_EXCEPTIONS.INVALID_FILE_DATA",
                          "PERSIST_EXCEPTIONS.DISK_ERROR", "LINE_READER.LINE_TOO_LONG"});
    }
    return 0;
}
