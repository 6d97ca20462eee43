// The first path a user walks, run by orvel-console from a command file: make a scale, see it,
// save it, clear it, load it back and see it again; then the errors of bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

// The listing of twelve-tone equal temperament as SHOW SCALE writes it.
std::string Twelve_Listing() {
    std::string text;
    for (int k = 0; k <= 12; ++k) {
        std::string label = (k < 10 ? "  " : " ") + std::to_string(k) + ":";
        if (k == 0)
            text += label + "          1/1               0.000000";
        else if (k == 12)
            text += label + "          2/1            1200.000000";
        else {
            const std::string cents = std::to_string(k * 100) + ".000";
            text += label + std::string(k < 10 ? 8 : 7, ' ') + cents + " cents" + std::string(k < 10 ? 5 : 4, ' ') +
                    cents + "000";
        }
        text += "\n";
    }
    return text;
}

}  // namespace

TEST(FirstPathConsole, MakeSeeSaveClearLoadSee) {
    Temporary_Directory work;
    work.Write("first.cmd",
               "equaltemp 12 2/1\n"
               "set name off\n"
               "show scale\n"
               "save t12\n"
               "Twelve-tone equal temperament\n"
               "clear\n"
               "load t12\n"
               "show scale\n");
    const Console_Process::Result r = Console_Process::Run({}, "@first\n", std::nullopt, work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string listing = Twelve_Listing();
    const size_t first = r.output.find("|\n" + listing);
    ASSERT_NE(first, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("|\nTwelve-tone equal temperament\n|\n" + listing, first + 1), std::string::npos) << r.output;
    std::string file = "! t12.orv\n!\nTwelve-tone equal temperament\n 12\n!\n";
    for (int k = 1; k < 12; ++k) file += " " + std::to_string(k * 100) + ".00000\n";
    file += " 2/1\n";
    EXPECT_EQ(work.Read("t12.orv"), file);
    EXPECT_EQ(r.errors.find("Command not available"), std::string::npos) << r.errors;
}

TEST(FirstPathConsole, BadInputGivesOneLineErrorsAndLosesNothing) {
    Temporary_Directory work;
    work.Write("broken.orv", "! broken.orv\n!\nBroken\n 2\n!\n 3/2\n");
    const Console_Process::Result r = Console_Process::Run(
        {}, "set onerror cont\nequaltemp 5\nload missing\nload broken\nequaltemp 0\nequaltemp five\nset name off\nshow/line scale\n",
        std::nullopt, work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.errors.find("Scale file not found: missing.orv\n"
                            "Error in file format of broken\n"
                            "Illegal parameter\n"
                            "Illegal parameter\n"),
              std::string::npos)
        << r.errors;
    EXPECT_NE(r.output.find(" 1/1 240.0000 480.0000 720.0000 960.0000 2/1\n"), std::string::npos) << r.output;
}

// RENAME writes the new name in lower case, but only the file's own name: the folders before it
// keep their case, so the file stays in its folder (Sub/ and sub/ are two folders here).
TEST(FirstPathConsole, RenameKeepsTheFileInItsFolder) {
    Temporary_Directory work;
    std::filesystem::create_directory(work.Path() / "Sub");
    work.Write("Sub/Big.orv", "! Big.orv\n!\nBig\n 1\n!\n 2/1\n");
    work.Write("Sub/Other.orv", "! Other.orv\n!\nOther\n 1\n!\n 3/1\n");
    const Console_Process::Result r = Console_Process::Run(
        {}, "rename Sub/Big.orv\nrename Sub/Other.orv Sub/Small\n", std::nullopt, work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_FALSE(std::filesystem::exists(work.Path() / "sub"));
    EXPECT_FALSE(std::filesystem::exists(work.Path() / "Sub/Big.orv"));
    EXPECT_FALSE(std::filesystem::exists(work.Path() / "Sub/Other.orv"));
    EXPECT_EQ(work.Read("Sub/big.orv"), "! big.orv\n!\nBig\n 1\n!\n 2/1\n");
    EXPECT_EQ(work.Read("Sub/small.orv"), "! small.orv\n!\nOther\n 1\n!\n 3/1\n");
}
