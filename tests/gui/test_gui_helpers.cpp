// The small shared helpers of the GUI: colours, line positions, texts, key texts, stock items,
// built-in pictures and command-file parameters.
#include <gtkmm/icontheme.h>

#include <fstream>

#include "gui/globals.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/stock_items.hpp"
#include "gui/xpm_icons.hpp"
#include "support/gui_session.hpp"

namespace {

// Each colour component is scaled on its own, rounded to the nearest whole number and held within
// 16 bits, so the cases cover a plain product, rounding and both bounds.
TEST(Gui_Colours, TheErrorBackgroundIsTheNormalOneTimesTheFactorRoundedAndBounded) {
    using Globals::Colour16;
    EXPECT_EQ(Globals::Error_Background({60000, 60000, 60000}, 0.8f), (Colour16{48000, 48000, 48000}));
    // 65535 times 0.8 is 52428, while 1 times 0.8 is 0.8 and must round up to 1; cutting off the
    // fraction would give 0.
    EXPECT_EQ(Globals::Error_Background({65535, 1, 0}, 0.8f), (Colour16{52428, 1, 0}));
    // A factor that would leave the range keeps the components within 0 .. 65535.
    EXPECT_EQ(Globals::Error_Background({40000, 10, 0}, 2.0f), (Colour16{65535, 20, 0}));
    // A negative factor gives negative products, which stop at 0 instead of wrapping round to
    // large unsigned values.
    EXPECT_EQ(Globals::Error_Background({40000, 10, 0}, -1.0f), (Colour16{0, 0, 0}));
}

TEST(Gui_Texts, LineAtYGivesTheLineOrMinusOneOnItsFirstAndLastRows) {
    const std::pair<int, int> cases[] = {{0, -1}, {1, 0}, {14, 0}, {15, -1}, {16, -1}, {17, 1}, {-3, -1}};
    for (const auto& [y, line] : cases) EXPECT_EQ(Globals::Line_At_Y(y, 16), line) << y;
}

TEST(Gui_Texts, TrimLeadingBlanksRemovesBlanksOnly) {
    EXPECT_EQ(Globals::Trim_Leading_Blanks(" 5"), "5");
    // A tab is not a blank here and stays in the text.
    EXPECT_EQ(Globals::Trim_Leading_Blanks("\t5"), "\t5");
    EXPECT_EQ(Globals::Trim_Leading_Blanks("   "), "");
}

TEST(Gui_Keys, KeyTextsOfTheTablesBecomeAccelerators) {
    using Main_Window_Pkg::Parts::Parse_Keys;
    EXPECT_EQ(Parse_Keys("F6").key, static_cast<guint>(GDK_KEY_F6));
    EXPECT_EQ(Parse_Keys("F6").modifiers, Gdk::ModifierType(0));
    EXPECT_EQ(Parse_Keys("Shift+Ctrl+Alt+F6").modifiers, Gdk::SHIFT_MASK | Gdk::CONTROL_MASK | Gdk::MOD1_MASK);
    EXPECT_EQ(Parse_Keys("Ctrl+plus").key, static_cast<guint>(GDK_KEY_plus));
    EXPECT_EQ(Parse_Keys("Shift+Ctrl+at").key, static_cast<guint>(GDK_KEY_at));
    EXPECT_EQ(Parse_Keys("").key, 0u);
    // An unknown key name gives key 0 even after a valid modifier, the same as an empty text.
    EXPECT_EQ(Parse_Keys("Ctrl+nosuchkey").key, 0u);
}

TEST(Gui_Stock_Items, EveryStockItemHasAMnemonicLabelAndAPictureOfTheIconTheme) {
    // The toolkit must be started first, since the default icon theme belongs to a screen.
    Gui_Test::Start_Toolkit();
    const Glib::RefPtr<Gtk::IconTheme> theme = Gtk::IconTheme::get_default();
    ASSERT_GE(Stock_Items::All().size(), 30u);
    for (const Stock_Items::Stock_Item& row : Stock_Items::All()) {
        const std::string id(row.id);
        const Stock_Items::Stock_Item* item = Stock_Items::Find(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_NE(item->label.find('_'), std::string_view::npos) << id;
        if (!item->icon_name.empty()) {
            // Either form of the icon will do, because a theme may hold a picture only under its
            // symbolic name.
            EXPECT_TRUE(theme->has_icon(std::string(item->icon_name)) ||
                        theme->has_icon(std::string(item->icon_name) + "-symbolic"))
                << id << ": " << item->icon_name;
        }
    }
    EXPECT_EQ(Stock_Items::Find("gtk-nothing"), nullptr);
    // For an unknown id the label is the id itself, although Find returns null.
    EXPECT_EQ(Stock_Items::Label("gtk-nothing"), "gtk-nothing");
}

TEST(Gui_Pictures, TheBuiltInPicturesAreSixteenByFifteen) {
    Gui_Test::Start_Toolkit();
    for (const char* const* data : {Xpm_Icons::Intersect_Icon, Xpm_Icons::Union_Icon, Xpm_Icons::Normalize_Icon}) {
        const Glib::RefPtr<Gdk::Pixbuf> picture = Gdk::Pixbuf::create_from_xpm_data(data);
        EXPECT_EQ(picture->get_width(), 16);
        EXPECT_EQ(picture->get_height(), 15);
        EXPECT_TRUE(picture->get_has_alpha());
    }
}

// Every picture that the menus and toolbars name is delivered in the data folder, and reads.
TEST(Gui_Pictures, EveryPictureOfTheMenuAndToolbarTablesIsShippedAndReadable) {
    Gui_Test::Start_Toolkit();
    std::vector<std::string> names = {"error.png", "minus2.png", "orvel32.png", "calculator.png", "forkhz.png",
                                      "ratio.png", "select-all.png", "note16.png", "undohist.png", "script.png",
                                      "iterate.png"};
    for (const char* table : {"main_window_menu.def", "main_window_toolbar.def"}) {
        std::ifstream in(std::string(ORVEL_SOURCE_DIR "/gui/") + table);
        // Every quoted text that ends in ".png" names a picture ("docs.png", "html/sesqa.png").
        for (std::string line; std::getline(in, line);) {
            // The search stops at the dot, and the nearest quote before it opens the name. In
            // "docs.png" with its quote at 0, the dot is at 5, start is 1 and the length is 5 + 4
            // - 1 = 8.
            for (std::size_t end = line.find(".png\""); end != std::string::npos; end = line.find(".png\"", end + 1)) {
                const std::size_t start = line.rfind('"', end) + 1;
                std::string name = line.substr(start, end + 4 - start);
                if (name.rfind("html/", 0) == 0) name = name.substr(5);
                names.push_back(name);
            }
        }
    }
    // A table that could not be opened would yield no lines and leave just the eleven names above,
    // so this keeps the test from passing on too little.
    ASSERT_GT(names.size(), 100u);
    for (const std::string& name : names) {
        const std::string xpm = ORVEL_SOURCE_DIR "/data/xpm/" + name;
        const std::string html = ORVEL_SOURCE_DIR "/data/html/" + name;
        // A name found in neither folder falls to the html path, where loading throws and the
        // failure names the picture.
        const std::string path = std::filesystem::exists(xpm) ? xpm : html;
        EXPECT_NO_THROW(Gdk::Pixbuf::create_from_file(path)) << name;
    }
}

TEST(Gui_Command_Files, MaxParameterNumberFindsTheHighestParameterOutsideComments) {
    Temporary_Directory files;
    // Both 'p and 'P count, a 'p without a number does not, and the highest number wins wherever
    // it stands: 4 before 1 gives 4, also with carriage returns and an empty line between.
    const std::pair<const char*, int> cases[] = {
        {"show scale\n", 0},
        {"set a 'p2\nset b 'P3\n", 3},
        {"! uses 'p9 in a comment\nshow scale\n", 0},
        {"set a 'p\nset b 'x\n", 0},
        {"set a 'p0 'p7\n", 0},  // only the first token of a line counts
        {"set a 'p4\r\n\r\nset b 'p1\r\n", 4},
    };
    for (const auto& [content, highest] : cases)
        EXPECT_EQ(Callback_Support::Max_Parameter_Number(files.Write("f.cmd", content)), highest) << content;
    // A file that does not exist counts as one without parameters.
    EXPECT_EQ(Callback_Support::Max_Parameter_Number(files.File("missing.cmd")), 0);
}

}  // namespace
