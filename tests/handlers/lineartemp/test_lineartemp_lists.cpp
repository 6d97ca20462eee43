// The LINEARTEMP catalogue listings in-process: a listing ended at the pager, and the order of
// the shipped catalogue that the nearest-generator window relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/lintemps.hpp"
#include "support/catalogue_home.hpp"
#include "support/command_session.hpp"

namespace {

// Runs listing commands in-process and checks what reaches the output view, then walks the shipped
// catalogue directly through Lintemps. The catalogue state is static and shared between tests, so
// the fixture resets it on both sides of each test, inside the lifetime of the base session.
struct LinearTempLists : Command_Session {
    void SetUp() override {
        Command_Session::SetUp();
        Lintemps::Reset();
    }
    void TearDown() override {
        Lintemps::Reset();
        Command_Session::TearDown();
    }

    // The lines of the output view of the last Run.
    Lines Output_Lines() const {
        Lines lines;
        const std::string text = Output();
        size_t at = 0;
        // A final newline adds no empty line: "a\nb\n" and "a\nb" both give two lines, and empty
        // output gives none, which the check for a non-empty listing relies on.
        while (at < text.size()) {
            const size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return lines;
    }
};

bool Has_Line(const Lines& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

}  // namespace

TEST_F(LinearTempLists, QAtThePagerEndsTheListing) {
    const Catalogue_Home home({{"lintemp.par", Catalogue_Home::Fixture("lintemps/families.par")}});
    const char* const commands[] = {"lineartemp/all_show",   "lineartemp/sorted_show",   "lineartemp/period_show",
                                    "lineartemp/me_show",    "lineartemp/period_show 2/1", "lineartemp/nearest 697.0 2/1"};
    for (const char* command : commands) {
        Lintemps::Reset();
        capture.Set_Page(80, 3);
        Run("set pause on");
        capture.Answer("q");
        const Lines status = Run(command);
        EXPECT_TRUE(Scale_Callbacks::Command_Cancelled) << command;
        EXPECT_TRUE(Has_Line(status, "Cancelled")) << command;
        // The page of three lines was shown, not the rest of the listing.
        const Lines shown = Output_Lines();
        // The bound leaves two lines of slack over the page of three.
        EXPECT_LE(shown.size(), 5u) << command << "\n" << Output();
        EXPECT_FALSE(shown.empty()) << command;
        // This is a further Run, so the listing's output has to be read before it.
        Run("set pause off");
    }
}

TEST_F(LinearTempLists, TheShippedCatalogueListsItsGeneratorsInAscendingSize) {
    const Catalogue_Home home({{"lintemp.par", Catalogue_Home::Shipped("lintemp.par")}});
    const int32_t count = Lintemps::Count();
    // Stops here on a short catalogue, since with no entries the loop below would pass without
    // comparing anything.
    ASSERT_GT(count, 50);
    double previous = -1.0;
    for (int32_t n = 1; n <= count; ++n) {
        const double size = Pitches::Log2_Of(Lintemps::Get_Generator(n).first);
        // Equal neighbours pass, so generators of the same size may follow each other; entries are
        // numbered from 1.
        EXPECT_GE(size, previous) << "entry " << n << ": " << Lintemps::Entry_Name(n);
        previous = size;
    }
}
