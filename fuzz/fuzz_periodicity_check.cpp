// Fuzz target of the periodicity block dialog's live check: each pair of input lines is a unison
// text and an ignored prime's text, checked in the three kinds. The check is no command and runs
// outside a command's guard (the scale editor calls it too), so it may raise nothing at all: every
// failure ends in its red message. A block stays within its capacity.
// Fuzz seeds: fuzz/seeds/periodicity_check
#include <cstddef>
#include <cstdint>
#include <string>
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
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const std::string& unison = lines[i];
        const std::string prime = i + 1 < lines.size() ? lines[i + 1] : "2";
        // The preview's wedgie line does not depend on the kind: the whole preview is taken for
        // the first kind, the block check alone for the other two.
        const Periodicity_Check::Preview_Result preview = Periodicity_Check::Preview(unison, prime, false, false);
        Fuzz_Support::Check(preview.Block.has_value() == !unison.empty(), "the check runs for every text");
        Fuzz_Support::Check(!preview.Status.Plain.empty() || !preview.Status.Red.empty(), "a status line");
        (void)Periodicity_Check::Markup(preview.Status);
        if (unison.empty()) continue;
        for (const auto& [tetra, vertices] : {std::pair{true, false}, std::pair{false, true}}) {
            const Periodicity_Check::Block_Check check = Periodicity_Check::Check_Block(unison, prime, tetra, vertices);
            Fuzz_Support::Check(!check.Status.Plain.empty() || !check.Status.Red.empty(), "a status line");
            (void)Periodicity_Check::Markup(check.Status);
        }
    }
    return 0;
}
