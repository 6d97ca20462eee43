// The accidentals window: opened from the Help menu, one window however often; its seven pages
// and their tabs; the glyphs of the fixed pages; the Sagittal page as "sag_desc.par" fills it
// (the shipped file, small files of the tests' own, a missing file, a symbol without a glyph);
// the link of a "lightning" line.
#include <gtkmm/eventbox.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/dialog_session.hpp"
#include "dialogs/help/acci_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/os_command.hpp"
#include "notation/draw_accidentals.hpp"
#include "notation/pitch_notations.hpp"

namespace {

using Acci_Dialog_Pkg::Acci_Dialog_Record;

class Accidentals_Window : public Dialog_Session {
protected:
    void TearDown() override {
        Orvel_Intl::Set_Language("locale");
        Dialog_Session::TearDown();
    }
    Acci_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("Help", "Le_gend: accidentals")->activate();
        Gui_Test::Pump();
        return *Acci_Dialog_Pkg::Instance();
    }
    static std::string Tab_Text(Acci_Dialog_Record& w, int page) {
        auto* label = dynamic_cast<Gtk::Label*>(w.Notebook->get_tab_label(*w.Notebook->get_nth_page(page)));
        return label != nullptr ? label->get_label().raw() : std::string("(no label)");
    }
    // The text of the label at (column, row) of the grid, or of the label inside an event box
    // there; "(none)" when the cell is empty.
    static std::string Cell(Gtk::Grid& grid, int column, int row) {
        Gtk::Widget* widget = grid.get_child_at(column, row);
        if (widget == nullptr) return "(none)";
        if (auto* box = dynamic_cast<Gtk::EventBox*>(widget)) widget = box->get_child();
        if (auto* label = dynamic_cast<Gtk::Label*>(widget)) return label->get_text().raw();
        return "(not a label)";
    }
    static Gtk::Image* Image_At(Gtk::Grid& grid, int column, int row) {
        return dynamic_cast<Gtk::Image*>(grid.get_child_at(column, row));
    }
    // The page's grid (inside a scrolled window and a viewport, or the page itself), as it is
    // now: a page gets its rows when it first shows.
    static Gtk::Grid* Grid_Now(Acci_Dialog_Record& w, int page) {
        Gtk::Widget* widget = w.Notebook->get_nth_page(page);
        while (widget != nullptr) {
            if (auto* grid = dynamic_cast<Gtk::Grid*>(widget)) return grid;
            auto* bin = dynamic_cast<Gtk::Bin*>(widget);
            widget = bin != nullptr ? bin->get_child() : nullptr;
        }
        return nullptr;
    }
    // The page's grid once the user has turned to the page.
    static Gtk::Grid* Grid_Of(Acci_Dialog_Record& w, int page) {
        w.Notebook->set_current_page(page);
        Gui_Test::Pump();
        return Grid_Now(w, page);
    }
    static Gtk::Grid& Sagittal(Acci_Dialog_Record& w) {
        Gtk::Grid* grid = Grid_Of(w, Acci_Dialog_Pkg::Sagittal_Page);
        EXPECT_EQ(grid, w.Sagittal_Grid);
        return *w.Sagittal_Grid;
    }
    // Reopens the window on a Sagittal file of the test's own.
    Acci_Dialog_Record& Reopen_With(const std::string& file) {
        // Closed as its Close button closes it (the registry's closers serve the session's end).
        if (Acci_Dialog_Record* open = Acci_Dialog_Pkg::Instance()) open->Close_Button->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(Acci_Dialog_Pkg::Instance(), nullptr);
        home.Write("sag_desc.par", file);
        return Open();
    }
};

TEST_F(Accidentals_Window, OpensOnceWithSevenPagesAndTheirTabs) {
    Acci_Dialog_Record& w = Open();
    EXPECT_EQ(w.get_title(), "Symbols for Accidentals");
    EXPECT_TRUE(boxes.empty()) << boxes[0].message;
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(w, work.File("accidentals.png")));
    ASSERT_EQ(w.Notebook->get_n_pages(), 7);
    const std::vector<std::string> tabs = {"_General (ET)",        "_Just (JI, JI2)",     "_Persian (P17, P24)", "_Richter Herf (R72)",
                                           "_Sagittal (SA..)",     "_Turkish (T24, YA31)", "_Yarman (YA36)"};
    for (int page = 0; page < 7; ++page) {
        EXPECT_EQ(Tab_Text(w, page), tabs[static_cast<size_t>(page)]);
        Gtk::Widget* tab = w.Notebook->get_tab_label(*w.Notebook->get_nth_page(page));
        EXPECT_EQ(tab->get_name(), "booklabel");
        EXPECT_FALSE(tab->get_tooltip_text().empty()) << page;
    }
    EXPECT_EQ(w.Help_Subject(), "SET NOTATION");
    ASSERT_NE(w.Close_Button, nullptr);
    EXPECT_TRUE(w.Close_Button->has_default());
    // A second opening brings the same window to the front.
    Open();
    EXPECT_EQ(Acci_Dialog_Pkg::Instance(), &w);
    int shown = 0;
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_visible() && window->get_title() == "Symbols for Accidentals") ++shown;
    EXPECT_EQ(shown, 1);
    // Close forgets it.
    w.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Acci_Dialog_Pkg::Instance(), nullptr);
}

// The first page has its rows at the first frame, the others get theirs when first turned to,
// once: each then shows on the screen, and none needs more room than the window opened with (as
// when every page was made at once, the window's first size is the one all pages fit).
TEST_F(Accidentals_Window, APageGetsItsRowsWhenFirstShownAndFitsTheFirstSize) {
    Acci_Dialog_Record& w = Open();
    ASSERT_TRUE(Gui_Test::Shows_On_Screen(w, work.File("first.png")));
    EXPECT_EQ(w.Notebook->get_current_page(), 0);
    EXPECT_EQ(Grid_Now(w, 0)->get_children().size(), 78u) << "26 rows of symbol, glyph and description";
    for (int page = 1; page < Acci_Dialog_Pkg::Page_Count; ++page)
        EXPECT_TRUE(Grid_Now(w, page)->get_children().empty()) << page;
    const int width = w.get_allocated_width();
    const int height = w.get_allocated_height();
    std::vector<size_t> counts;
    for (int page = 1; page < Acci_Dialog_Pkg::Page_Count; ++page) {
        SCOPED_TRACE(page);
        Gtk::Grid* grid = Grid_Of(w, page);
        ASSERT_NE(grid, nullptr);
        counts.push_back(grid->get_children().size());
        EXPECT_GT(counts.back(), 0u);
        EXPECT_TRUE(Gui_Test::Shows_On_Screen(w, work.File("page" + std::to_string(page) + ".png")));
        for (Gtk::Widget* child : grid->get_children()) EXPECT_TRUE(child->get_mapped());
        EXPECT_EQ(w.get_allocated_width(), width);
        EXPECT_EQ(w.get_allocated_height(), height);
    }
    // Turning back makes nothing twice.
    for (int page = 1; page < Acci_Dialog_Pkg::Page_Count; ++page)
        EXPECT_EQ(Grid_Of(w, page)->get_children().size(), counts[static_cast<size_t>(page - 1)]) << page;
    EXPECT_EQ(Grid_Of(w, 0)->get_children().size(), 78u);
}

// Rows of the fixed pages: the symbol, its glyph (a file of data/html) and its description.
TEST_F(Accidentals_Window, TheFixedPagesShowTheirRowsWithGlyphsThatExist) {
    Acci_Dialog_Record& w = Open();
    const int pages[] = {0, 1, 2, 3, 5, 6};
    const std::vector<size_t> sizes = {26, 22, 4, 8, 10, 12};
    ASSERT_EQ(Acci_Dialog_Pkg::Fixed_Pages().size(), 6u);
    for (size_t p = 0; p < 6; ++p) {
        const Acci_Dialog_Pkg::Page& page = Acci_Dialog_Pkg::Fixed_Pages()[p];
        ASSERT_EQ(page.Rows.size(), sizes[p]);
        Gtk::Grid* grid = Grid_Of(w, pages[p]);
        ASSERT_NE(grid, nullptr) << p;
        int row = 0;
        for (const Acci_Dialog_Pkg::Symbol_Row& r : page.Rows) {
            SCOPED_TRACE(std::string(r.Symbol) + " " + std::string(r.Description));
            EXPECT_EQ(Cell(*grid, 0, row), r.Symbol);
            EXPECT_EQ(Cell(*grid, 2, row), r.Description);
            Gtk::Image* image = Image_At(*grid, 1, row);
            if (r.Glyph.empty()) {
                EXPECT_EQ(image, nullptr);
            } else {
                const std::filesystem::path file = std::filesystem::path(ORVEL_SOURCE_DIR "/data/html") / (std::string(r.Glyph) + ".png");
                EXPECT_TRUE(std::filesystem::exists(file)) << file;
                ASSERT_NE(image, nullptr);
                ASSERT_TRUE(image->get_pixbuf());
                EXPECT_EQ(image->get_pixbuf()->get_width(), Draw_Accidentals::Png_Width(file.string())) << "the glyph, not the substitute";
            }
            ++row;
        }
        EXPECT_EQ(grid->get_child_at(0, row), nullptr) << "no more rows";
    }
    EXPECT_EQ(Cell(*Grid_Of(w, 6), 2, 4), "m\xC3\xBC" "cenneb-i sagir (apotome or minor semitone) sharp");
    auto* symbol = dynamic_cast<Gtk::Label*>(Grid_Of(w, 0)->get_child_at(0, 0));
    ASSERT_NE(symbol, nullptr);
    EXPECT_TRUE(symbol->get_selectable());
    EXPECT_EQ(symbol->get_name(), "acci");
}

// The shipped file: every group's symbol above its mirror, both glyphs (files of data/html), the
// short form and its mirror, the sharp wording above the flat one, the prime limit.
TEST_F(Accidentals_Window, TheShippedFileFillsTheSagittalPage) {
    std::ifstream in(ORVEL_SOURCE_DIR "/data/sag_desc.par");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.empty() || line[0] != '!') lines.push_back(line);
    ASSERT_GE(lines.size(), 40u) << "at least ten groups";
    ASSERT_EQ(lines.size() % 4, 0u);
    Acci_Dialog_Record& w = Open();
    EXPECT_TRUE(boxes.empty());
    Gtk::Grid& grid = Sagittal(w);
    for (size_t group = 0; group < lines.size() / 4; ++group) {
        const int r = static_cast<int>(2 * group);
        const std::string& symbol = lines[4 * group];
        SCOPED_TRACE(symbol);
        const std::string mirror = Pitch_Notations::Mirror_Accidental(symbol);
        EXPECT_EQ(Cell(grid, 0, r), symbol);
        EXPECT_EQ(Cell(grid, 0, r + 1), mirror);
        EXPECT_EQ(Cell(grid, 1, r), lines[4 * group + 1]);
        EXPECT_EQ(Cell(grid, 1, r + 1), Pitch_Notations::Mirror_Accidental(lines[4 * group + 1]));
        const std::string& description = lines[4 * group + 2];
        EXPECT_NE(description.find("sharp"), std::string::npos);
        EXPECT_EQ(Cell(grid, 3, r), description);
        std::string flat = description;
        flat.replace(flat.find("sharp"), 5, "flat");
        EXPECT_EQ(Cell(grid, 3, r + 1), flat);
        EXPECT_EQ(Cell(grid, 4, r), lines[4 * group + 3]);
        for (const auto& [text, row] : {std::pair{symbol, r}, std::pair{mirror, r + 1}}) {
            const std::filesystem::path file = std::filesystem::path(ORVEL_SOURCE_DIR "/data/html") /
                                               Draw_Accidentals::Sagittal_Glyph_Names(text, ".png", false);
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
            Gtk::Image* image = Image_At(grid, 2, row);
            ASSERT_NE(image, nullptr);
            ASSERT_TRUE(image->get_pixbuf());
            EXPECT_EQ(image->get_pixbuf()->get_width(), Draw_Accidentals::Png_Width(file.string())) << text;
        }
    }
    EXPECT_EQ(grid.get_child_at(0, static_cast<int>(lines.size() / 2)), nullptr);
    // The ten symbols below the apotome, from the smallest up.
    EXPECT_EQ(Cell(grid, 0, 0), "|(");
    EXPECT_EQ(Cell(grid, 0, 18), "(|\\");
    // The window's one link, on the last group's fourth line.
    int links = 0;
    for (Gtk::Widget* child : grid.get_children())
        if (dynamic_cast<Gtk::EventBox*>(child) != nullptr) ++links;
    EXPECT_EQ(links, 1);
    const int last = static_cast<int>(lines.size() / 2) - 2;
    EXPECT_NE(dynamic_cast<Gtk::EventBox*>(grid.get_child_at(4, last)), nullptr);
    EXPECT_NE(Cell(grid, 4, last).find("lightning"), std::string::npos);
}

// Groups of the tests' own: the flat wording, an empty line in its place, comments skipped, an
// incomplete last group, and a "lightning" line as a link.
TEST_F(Accidentals_Window, GroupsFlatWordingEmptyLinesAndTheLink) {
    Acci_Dialog_Record& w = Reopen_With(
        "! comment\n"
        "/|\\\n"
        "^\n"
        "double sharp\n"
        "Sharp by a lightning bolt\n"
        "!another comment\n"
        "|)\n"
        "\n"
        "Sharp and sharp\n"
        "\n"
        "(|\n"
        "?\n");
    EXPECT_TRUE(boxes.empty());
    Gtk::Grid& grid = Sagittal(w);
    EXPECT_EQ(Cell(grid, 3, 0), "double sharp");
    EXPECT_EQ(Cell(grid, 3, 1), "double flat");
    EXPECT_EQ(Cell(grid, 4, 0), "Sharp by a lightning bolt");
    EXPECT_EQ(Cell(grid, 4, 1), "(none)") << "the fourth line has no flat form";
    // The empty line is the second form of the next group, and the one after the description
    // its fourth line.
    EXPECT_EQ(Cell(grid, 0, 2), "|)");
    EXPECT_EQ(Cell(grid, 0, 3), "!)");
    EXPECT_EQ(Cell(grid, 1, 2), "");
    EXPECT_EQ(Cell(grid, 3, 2), "Sharp and sharp");
    EXPECT_EQ(Cell(grid, 3, 3), "Flat and flat");
    EXPECT_EQ(Cell(grid, 4, 2), "");
    // The last group holds its symbol and second form only.
    EXPECT_EQ(Cell(grid, 0, 4), "(|");
    EXPECT_EQ(Cell(grid, 0, 5), "(!");
    EXPECT_EQ(Cell(grid, 1, 4), "?");
    EXPECT_EQ(Cell(grid, 1, 5), "j");
    EXPECT_EQ(Cell(grid, 3, 4), "(none)");
    EXPECT_NE(Image_At(grid, 2, 4), nullptr);
    // The link: an event box with the address as its tooltip; a press sends it to the browser.
    auto* link = dynamic_cast<Gtk::EventBox*>(grid.get_child_at(4, 0));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->get_tooltip_text(), "https://sagittal.org");
    EXPECT_FALSE(dynamic_cast<Gtk::Label*>(link->get_child())->get_selectable());
    EXPECT_TRUE(dynamic_cast<Gtk::Label*>(grid.get_child_at(3, 0))->get_selectable());
    Forget();
    GdkEventButton press{};
    press.type = GDK_BUTTON_PRESS;
    press.button = 1;
    EXPECT_FALSE(Acci_Dialog_Pkg::Callbacks::On_Link_Press(&press)) << "the press goes on";
    EXPECT_EQ(lines, std::vector<std::string>{"@browse \"https://sagittal.org\""});
    // The address is a setting; one that is not a plain web address is refused.
    Orvel_Ini::Set_String("Sagittal_Url", "https://example.org/sagittal");
    Forget();
    Acci_Dialog_Pkg::Callbacks::On_Link_Press(&press);
    EXPECT_EQ(lines, std::vector<std::string>{"@browse \"https://example.org/sagittal\""});
    Orvel_Ini::Set_String("Sagittal_Url", "https://x.org\" & rm");
    Forget();
    Acci_Dialog_Pkg::Callbacks::On_Link_Press(&press);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Status(), "Not a plain web address: https://x.org\" & rm");
}

TEST_F(Accidentals_Window, WithoutTheFileOneBoxAndABlankPage) {
    std::filesystem::remove(home.Path() / "sag_desc.par");
    Acci_Dialog_Record& w = Open();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "File not found: sag_desc.par");
    EXPECT_EQ(w.Notebook->get_n_pages(), 7);
    EXPECT_TRUE(Sagittal(w).get_children().empty());
    EXPECT_EQ(Tab_Text(w, 4), "_Sagittal (SA..)");
    EXPECT_NE(Grid_Of(w, 5)->get_child_at(0, 0), nullptr) << "the pages after it are built";
}

TEST_F(Accidentals_Window, ASymbolWithoutAGlyphEndsThePageSilently) {
    Acci_Dialog_Record& w = Reopen_With("|(\nr\nkleisma sharp\n7-limit\n|Q\nq\nnone sharp\n?\n/|\n/\ncomma sharp\n5\n");
    EXPECT_TRUE(boxes.empty());
    Gtk::Grid& grid = Sagittal(w);
    EXPECT_EQ(Cell(grid, 0, 0), "|(");
    EXPECT_EQ(Cell(grid, 4, 0), "7-limit");
    EXPECT_EQ(grid.get_child_at(0, 2), nullptr) << "nothing of the symbol without a glyph, nothing after it";
    EXPECT_EQ(grid.get_children().size(), 9u);
}

// Symbols are shown as they stand, descriptions and tab words translated, except the tabs of
// R72 and YA36.
TEST_F(Accidentals_Window, DescriptionsAndTabWordsAreTranslatedButNotSymbols) {
    const std::filesystem::path catalogue = work.Path() / "locale";
    std::filesystem::create_directories(catalogue / "xx/LC_MESSAGES");
    work.Write("orvel.po",
               "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
               "msgid \"_General\"\nmsgstr \"_Allgemein\"\n\n"
               "msgid \"_Richter Herf (R72)\"\nmsgstr \"_Richter Herf übersetzt\"\n\n"
               "msgid \"_Yarman (YA36)\"\nmsgstr \"_Yarman übersetzt\"\n\n"
               "msgid \"#\"\nmsgstr \"Kreuz\"\n\n"
               "msgid \"comma flat\"\nmsgstr \"Komma tief\"\n\n"
               "msgid \"7-limit\"\nmsgstr \"7-Grenze\"\n");
    Os_Command::Execute("msgfmt -o \"" + (catalogue / "xx/LC_MESSAGES/orvel.mo").string() + "\" \"" + work.File("orvel.po") + "\"");
    Orvel_Intl::Bind_Text_Domains(catalogue.string());
    Orvel_Intl::Set_Language("xx");
    ASSERT_EQ(Orvel_Intl::Translate("_General"), "_Allgemein") << "the catalogue is in use";
    Acci_Dialog_Record& w = Open();
    EXPECT_EQ(Tab_Text(w, 0), "_Allgemein (ET)");
    EXPECT_EQ(Tab_Text(w, 3), "_Richter Herf (R72)");
    EXPECT_EQ(Tab_Text(w, 6), "_Yarman (YA36)");
    EXPECT_EQ(Cell(*Grid_Of(w, 0), 0, 0), "#");
    EXPECT_EQ(Cell(*Grid_Of(w, 0), 2, 9), "Komma tief");
    EXPECT_EQ(Cell(Sagittal(w), 4, 0), "7-Grenze");
    Orvel_Intl::Set_Language("locale");
    Orvel_Intl::Bind_Text_Domains();
}

}  // namespace
