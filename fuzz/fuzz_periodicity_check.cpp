// Fuzz target of the periodicity block dialog's live check: each pair of input lines is a unison
// text and an ignored prime's text, checked as the dialog checks them while the user types: the
// whole preview in one of the three kinds (plain, tetrahedral, with the vertices). The kind of
// each pair comes from the input (its first byte and the pair's place), so that every kind is
// reached from every seed while each run does the dialog's work once a pair. The check is no
// command and runs outside a command's guard (the scale editor calls it too), so it may raise
// nothing at all: every failure ends in its red message. A block stays within its capacity.
// Fuzz seeds: fuzz/seeds/periodicity_check
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "fuzz/fuzz_support.hpp"
#include "handlers/create/periodicity_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool initialized = [] {
        Scale_Desktop::Initialize();
        return true;
    }();
    (void)initialized;
    std::vector<std::string> lines;
    Fuzz_Support::For_Each_Line(data, size, [&](std::string_view line) { lines.emplace_back(line); });
    // The three kinds as the dialog's two check boxes give them.
    static constexpr std::pair<bool, bool> Kinds[] = {{false, false}, {true, false}, {false, true}};
    const std::size_t first = size > 0 ? data[0] : 0;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const std::string& unison = lines[i];
        const std::string prime = i + 1 < lines.size() ? lines[i + 1] : "2";
        const auto [tetra, vertices] = Kinds[(first + i / 2) % 3];
        const Periodicity_Check::Preview_Result preview = Periodicity_Check::Preview(unison, prime, tetra, vertices);
        Fuzz_Support::Check(preview.Block.has_value() == !unison.empty(), "the check runs for every text");
        Fuzz_Support::Check(!preview.Status.Plain.empty() || !preview.Status.Red.empty(), "a status line");
        Fuzz_Support::Check(!preview.Block || preview.Block->Status == preview.Status, "the preview shows the check");
        (void)Periodicity_Check::Markup(preview.Status);
    }
    return 0;
}
