// Fuzz target of the scale editor's value texts: the input's first line is read as the value
// entry (a one-line entry) reads it, shown as its feedback, and appended, inserted and replaced in the three modes on
// a small working scale, with nothing, the base, or two degrees selected. The readers and the
// engine may refuse a text only by the errors their header names, and whatever they leave in the
// working scale is a pitch above 0 and finite at every degree, within the scale's capacity.
// Fuzz seeds: fuzz/seeds/edit_values tests/data/edit_values/bad
// Every action starts from the working scale set anew, so that lines never meet: one line an
// input, cut at 200 characters, reaches every path that several do, many times as often (the
// seeds are one line each).
// Fuzz max_len: 256
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "fuzz/fuzz_support.hpp"
#include "gui/edit_grid.hpp"
#include "gui/edit_values.hpp"

namespace {

namespace E = Edit2_Dialog_Pkg::Callbacks;

void Start_Scale() {
    static const Pitches::Pitch pitches[] = {Pitches::Value("9/8"), Pitches::Value("5/4"), Pitches::Value("3/2"),
                                             Pitches::Value("2/1")};
    Scale_Bounded::Scale& s = E::Working_Scale();
    Scale_Bounded::Set_Length(s, 4);
    for (int32_t d = 1; d <= 4; ++d) Scale_Bounded::Set_Pitch(s, d, pitches[d - 1]);
    E::Save_Backup();
}

void Check_Scale() {
    const Scale_Bounded::Scale& s = E::Working_Scale();
    Fuzz_Support::Check(Scale_Bounded::Length(s) <= s.Max(), "a scale within its capacity");
    for (int32_t d = 0; d <= Scale_Bounded::Length(s); ++d) {
        const double r = Scale_Bounded::Linear_Of(s, d);
        Fuzz_Support::Check(r > 0.0 && std::isfinite(r), "every degree above 0 and finite");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool initialized = [] {
        Scale_Desktop::Initialize();
        return true;
    }();
    (void)initialized;
    // An action may refuse a text only by these errors.
    const auto run = [](auto action) {
        return Fuzz_Support::Try(action, {"SCALE_DESKTOP.PARAMETER_ERROR", "SCALE_DESKTOP.PITCH_NO_ERROR",
                                          "SCALE_BOUNDED.OVERFLOW", "MATH_EXCEPTIONS.COMPUTE_ERROR"});
    };
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto read = [&run](std::string_view line) {
        const std::string text(line.substr(0, 200));
        (void)E::Feedback_Of(text);
        E::Edit_Request request;
        request.Text = text;
        request.Base_Frequency = 440.0;
        request.Expression = [](std::string_view t) { return Scale_Desktop::Pitch_Parameter(Text_View(std::string(t))); };
        request.Ask = [](const std::string&) { return true; };
        request.Ask_Base_Frequency = [](double) {};
        // Every action reads the values first and changes nothing when they are refused: for a
        // refused text, one of each action stands for the rest (the empty text, which Append
        // reads as the period, is read).
        Start_Scale();
        const bool readable = text.empty() || run([&] { (void)E::Read_Values(text, request.Expression); });
        Check_Scale();
        const std::vector<E::Entry_Mode> modes =
            readable ? std::vector<E::Entry_Mode>{E::Entry_Mode::Pitch, E::Entry_Mode::Interval, E::Entry_Mode::Change}
                     : std::vector<E::Entry_Mode>{E::Entry_Mode::Pitch};
        const std::vector<std::vector<bool>> selections =
            readable ? std::vector<std::vector<bool>>{{}, {true}, {false, true, false, true}} : std::vector<std::vector<bool>>{{}};
        for (E::Entry_Mode mode : modes) {
            request.Mode = mode;
            for (const std::vector<bool>& selected : selections) {
                request.Selected = selected;
                Start_Scale();
                run([&] { (void)E::Append_Values(request); });
                Check_Scale();
                Start_Scale();
                run([&] { (void)E::Insert_Values(request); });
                Check_Scale();
                Start_Scale();
                run([&] { (void)E::Replace_Values(request); });
                Check_Scale();
            }
        }
    };
    read(input.substr(0, input.find('\n')));
    return 0;
}
