// Fuzz target for the Sagittal symbol files: the input becomes "sag_et.par" of a temporary home
// directory, which the start reads (Start_Sag_Et_File: the check, the load and the long form),
// then "sag_ji1.par", which Read_Saj_Symbols reads. The start raises nothing (a bad file costs
// messages, never the start); a symbol form too long for the table raises INVALID_FILE_DATA and
// leaves the form as it was; the JI reader fails only with its file error; every symbol read is
// looked at. The accidentals window's page of "sag_desc.par" has fuzz_sagittal_page.
// Fuzz seeds: data/sag_ji1.par data/sag_12r.par fuzz/seeds/sagittal_files
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_ji.hpp"

namespace {

using Fuzz_Support::Check;

void Start() {
    static const bool started = [] {
        (void)Fuzz_Home::Home();
        Pitch_Notations::Initialize();
        return true;
    }();
    (void)started;
}

void Read_Equal_Temperament_Symbols() {
    try {
        Pitch_Notations::Start_Sag_Et_File();
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {});
    }
    const int count = Pitch_Notations::Sag_Count();
    Check(count >= 0, "a count is not negative");
    // The mixed short form and back to the start's pure long one: both conversions of the table.
    for (const auto& [long_form, mixed] : {std::pair{false, true}, std::pair{true, false}}) {
        const std::string form = Pitch_Notations::Sagittal_Form_Image();
        try {
            Pitch_Notations::Set_Sagittal_Form(long_form, mixed);
        } catch (const Orvel_Error& e) {
            Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.INVALID_FILE_DATA"});
            Check(Pitch_Notations::Sagittal_Form_Image() == form, "a refused form leaves the form");
        }
    }
    for (int i = 1; i <= count; ++i) (void)Pitch_Notations::Sag_Symbols(i);
}

void Read_Ji_Symbols() {
    Fuzz_Support::Try(
        [] {
            Pitch_Notations::Read_Saj_Symbols("sag_ji1.par");
            for (int k = 1; k <= Pitch_Notations::Saj_Count(); ++k) (void)Pitch_Notations::Saj_Symbol_Text(k);
        },
        {"PITCH_NOTATIONS.SAG_FILE_ERROR"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Start();
    Fuzz_Home::Write("sag_et.par", data, size);
    Read_Equal_Temperament_Symbols();
    Fuzz_Home::Write("sag_ji1.par", data, size);
    Read_Ji_Symbols();
    return 0;
}
