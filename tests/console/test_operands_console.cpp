// Operands a user brings, met through orvel-console: a scale memory that holds no scale, and
// numbers out of range. The scale typed first must come out of the line as it went in (its
// listing before and after the line is the same), and the line answers with its error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

struct Operand_Case {
    std::string line;
    std::string error;  // on the status line; empty: any error or none, the scale kept
};

TEST(OperandsConsole, AnEmptyMemoryOrAValueOutOfRangeLeavesTheScaleAndSaysWhy) {
    const std::string digits(10000, '7');
    const std::vector<Operand_Case> cases = {
        {"morph 9 0.5", "Scale is empty"},
        {"morph 9 1", "Scale is empty"},
        {"morph/arithmetic 9 0.5", "Scale is empty"},
        {"morph/random 9 0.5 0.5", "Scale is empty"},
        {"morph/egalize 9", "Scale is empty"},
        {"merge 9", "Scale is empty"},
        {"intersect 9", "Scale is empty"},
        {"subtract/golden 9", "Scale is empty"},
        {"bistep/permutation 3 9", "Scale is empty"},
        {"save/keep_text kept 9", "Scale is empty"},
        {"equaltemp/misfit nan", "Illegal parameter"},
        {"equaltemp nan", "Illegal parameter"},
        {"delete nan", "Illegal position"},
        {"morph 0 nan", "Illegal parameter"},
        {"stretch inf", "Illegal parameter"},
        {"show primes 1e309", "Illegal parameter"},
        {"show primes -1", "Illegal parameter"},
        {"fit/all_mode 1e309", "Illegal parameter"},
        {"fit/linear -1", ""},
        {"show primes " + digits, ""},
        {"fit/all_mode " + digits, ""},
    };
    for (const Operand_Case& c : cases) {
        Temporary_Directory home, work;
        const std::string script = "input\n2\n3/2\n2/1\nshow scale\n" + c.line + "\nshow scale\n";
        const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
        const std::string shown = c.line.substr(0, 40);
        EXPECT_EQ(r.status, 0) << shown << "\n" << r.errors;
        const auto sections = Console_Process::Sections(r.output);
        ASSERT_GE(sections.size(), 2u) << shown << "\n" << r.output;
        EXPECT_EQ(sections.back(), sections.front()) << shown << "\n" << r.output;
        if (!c.error.empty()) {
            EXPECT_NE(r.errors.find(c.error), std::string::npos) << shown << "\n" << r.errors;
        }
        EXPECT_EQ(r.errors.find("Unexpected error"), std::string::npos) << shown << "\n" << r.errors;
    }
}

}  // namespace
