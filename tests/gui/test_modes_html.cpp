// The HTML page of a mode catalogue, compared with the page expected of a small catalogue.
#include <fstream>
#include <sstream>

#include "support/gui_session.hpp"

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

}  // namespace
