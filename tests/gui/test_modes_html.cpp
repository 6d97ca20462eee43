// The HTML page of a mode catalogue, compared with the page expected of a small catalogue.
#include <fstream>
#include <sstream>

#include "support/gui_session.hpp"
#include "support/outside_readers.hpp"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using Modes_Page = Gui_Session;

TEST_F(Modes_Page, ASmallCatalogueGivesTheExpectedPage) {
    std::filesystem::copy_file(ORVEL_TEST_DATA_DIR "/modes/page.par", home.File("page.par"));
    Callback_Support::Modes_Html("page.par", "page.html");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(home.Read("page.html"), Read(ORVEL_TEST_DATA_DIR "/modes/page.html"));
}

TEST_F(Modes_Page, TheSecondLanguageCatalogueGivesItsTitle) {
    home.Write("modusnam.par", "! modusnam.par: de modi\n!\n7\n8\n");
    Callback_Support::Modes_Html("modusnam.par", "modi.html");
    const std::string page = home.Read("modi.html");
    EXPECT_EQ(page.rfind("<HEAD><TITLE>Lijst van muzikale modi</TITLE>\n", 0), 0u);
    EXPECT_NE(page.find("<H2>Lijst van muzikale modi</H2>\n"), std::string::npos);
    EXPECT_NE(page.find("CONTENT=\"List of musical modes\""), std::string::npos);
    EXPECT_NE(page.find("7\n8\n</TABLE></BODY>\n"), std::string::npos);
}

TEST_F(Modes_Page, AnEmptyOrMissingCatalogueGivesTheFileNotFoundBoxAndNoPage) {
    std::filesystem::copy_file(ORVEL_TEST_DATA_DIR "/modes/empty.par", home.File("empty.par"));
    for (const char* input : {"empty.par", "missing.par"}) {
        boxes.clear();
        Callback_Support::Modes_Html(input, "out.html");
        ASSERT_EQ(boxes.size(), 1u) << input;
        EXPECT_EQ(boxes[0].message, std::string("File not found: ") + input);
        EXPECT_FALSE(std::filesystem::exists(home.File("out.html")));
    }
}

TEST_F(Modes_Page, TheShippedCatalogueMakesAPageWithATable) {
    Callback_Support::Modes_Html("modenam.par", "modename.html");
    const std::string page = home.Read("modename.html");
    EXPECT_TRUE(boxes.empty());
    EXPECT_NE(page.find("<TD>"), std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 16), "</TABLE></BODY>\n");
}

// The page as an HTML reader (xmllint) sees it: the shipped catalogue has no "! table start"
// line, yet every mode is a row of a table, the bold step cell is closed in its cell, and a name
// that follows the catalogue's "#" separator is shown without it.
TEST_F(Modes_Page, AnHtmlReaderFindsEveryModeOfTheShippedCatalogueInATableRow) {
    Callback_Support::Modes_Html("modenam.par", "modename.html");
    const std::string page = home.File("modename.html");
    const Console_Process::Result check = Run_Outside("/usr/bin/xmllint", {"--html", "--noout", page});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.errors, "");
    // The modes of the catalogue: its data lines after the first two, continuation lines not
    // counted; and the first one whose names follow a "#".
    std::ifstream in(home.File("modenam.par"));
    int data = 0;
    bool continued = false;
    std::string hashed_steps, hashed_names;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '!') continue;
        const bool was_continued = continued;
        continued = line.back() == '\\';
        if (was_continued) continue;
        if (++data <= 2) continue;
        const std::size_t hash = line.find('#');
        if (hashed_steps.empty() && hash != std::string::npos && hash > 0 && line[hash - 1] == ' ') {
            hashed_steps = line.substr(0, hash - 1);
            hashed_names = line.substr(hash + 1);
        }
    }
    ASSERT_GT(data, 100);
    ASSERT_FALSE(hashed_steps.empty());
    const auto query = [&](const std::string& path) {
        std::string value = Run_Outside("/usr/bin/xmllint", {"--html", "--xpath", path, page}).output;
        if (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    };
    EXPECT_EQ(query("count(//table//tr[td[@nowrap]/tt/b])"), std::to_string(data - 2));
    EXPECT_EQ(query("count(//b[not(ancestor::td)])"), "0");
    EXPECT_EQ(query("string(//tr[normalize-space(td[@nowrap])='" + hashed_steps + "']/td[2])"), hashed_names);
}

}  // namespace
