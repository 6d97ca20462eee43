// Building the accidentals window: the fixed pages from their tables, the Sagittal page from
// "sag_desc.par".
#include "dialogs/help/acci_dialog.hpp"

#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/viewport.h>

#include <array>
#include <fstream>
#include <istream>
#include <string>

#include "foundation/line_reader.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/string_utilities.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "notation/draw_accidentals.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Acci_Dialog_Pkg {

using Callback_Support::Guarded;

namespace {

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// Holds the one window. Its get() is tested for nullptr wherever the window may be closed.
Dialog_Base::Instance<Acci_Dialog_Record> The_Dialog;

// The order here is the order on the page. The first row puts "#" in column 0, the image "a.png"
// in column 1 and the text in column 2. Several tables use the same stems, so replacing one image
// changes each page that names it.
constexpr Symbol_Row General_Rows[] = {
    {"#", "a", "semitone sharp (Pythagorean semitone)"},
    {"b", "d", "semitone flat (Pythagorean semitone)"},
    {"x", "da", "two semitones sharp"},
    {"bb", "dd", "two semitones flat"},
    {"|", "sa", "semitone fraction sharp (1/n semitone = one step)"},
    {";", "sd", "semitone fraction flat (1/n semitone = one step)"},
    {"#|", "sesqa", "1+1/n semitone sharp"},
    {"b;", "sesqd", "1+1/n semitone flat"},
    {"/", "comma", "comma sharp (syntonic)"},
    {"\\", "commd", "comma flat"},
    {">", "com1a", "comma fraction sharp (1/n comma = one step)"},
    {"<", "com1d", "comma fraction flat (1/n comma = one step)"},
    {"/>", "comn1a", "1+1/n comma sharp"},
    {"\\<", "comn1d", "1+1/n comma flat"},
    {")", "diesa", "diesis sharp (minor)"},
    {"(", "diesd", "diesis flat"},
    {"-)", "dies1a", "diesis fraction sharp (1/n diesis = one step)"},
    {"(-", "dies1d", "diesis fraction flat (1/n diesis = one step)"},
    {"^", "diasa", "diaschisma sharp"},
    {"v", "diasd", "diaschisma flat"},
    {"7", "com7a", "septimal comma sharp"},
    {"L", "com7d", "septimal comma flat"},
    {"]", "com11a", "undecimal comma sharp"},
    {"[", "com11d", "undecimal comma flat"},
    {"$", "kla", "kleisma sharp"},
    {"s", "kld", "kleisma flat"},
};

// The rows come in pairs, sharp before flat, with reciprocal ratios such as 81/80 and 80/81. From
// "@" on the stems are empty, so those rows have no image.
constexpr Symbol_Row Just_Rows[] = {
    {"#", "a", "Pythagorean semitone sharp, 2187/2048"},
    {"b", "d", "Pythagorean semitone flat, 2048/2187"},
    {"/", "comma", "comma sharp, 81/80"},
    {"\\", "commd", "comma flat, 80/81"},
    {")", "diesa", "diesis sharp, 128/125"},
    {"(", "diesd", "diesis flat, 125/128"},
    {"7", "com7a", "septimal comma sharp, 64/63"},
    {"L", "com7d", "septimal comma flat, 63/64"},
    {"]", "com11a", "undecimal comma sharp, 33/32"},
    {"[", "com11d", "undecimal comma flat, 32/33"},
    {"|", "com13a", "27/26 or 1053/1024 (JI2)"},
    {";", "com13d", "26/27 or 1024/1053"},
    {"#'", "com17a", "17/16 or 2187/2176"},
    {"b'", "com17d", "16/17 or 2176/2187"},
    {"%", "com19a", "19/18 or 513/512"},
    {"d", "t1d", "18/19 or 512/513"},
    {"@", "", "24/23 or 736/729"},
    {"*", "", "23/24 or 729/736"},
    {"#!", "", "29/27 or 261/256"},
    {"b!", "", "27/29 or 256/261"},
    {"|'", "", "32/31 or 248/243"},
    {";'", "", "31/32 or 243/248"},
};

constexpr Symbol_Row Persian_Rows[] = {
    {"#", "a", "sharp (about 100 cents)"},
    {"b", "d", "flat (about -100 cents)"},
    {">", "sor", "sori (P17: about 70 cents, P24: 50 cents)"},
    {"p", "kor", "koron (P17: about -70 cents, P24: -50 cents)"},
};

// One step of 72-tone equal temperament is 1200/72, about 16.7 cents, which is a twelfth of a
// 200-cent tone. Two steps give the 33 cents and three the 50 cents of the rows below.
constexpr Symbol_Row Richter_Herf_Rows[] = {
    {"/", "rh1a", "1/12 tone sharp (about 17 cents)"},
    {"\\", "rh1d", "1/12 tone flat (about -17 cents)"},
    {"7", "rh2a", "1/6 tone sharp (about 33 cents)"},
    {"L", "rh2d", "1/6 tone flat (about -33 cents)"},
    {"^", "rh3a", "1/4 tone sharp (50 cents)"},
    {"v", "rh3d", "1/4 tone flat (-50 cents)"},
    {"#", "a", "1/2 tone sharp (100 cents)"},
    {"b", "d", "1/2 tone flat (-100 cents)"},
};

// The sizes add up: the small semitone of 4 commas and the large one of 5 make the whole tone of
// 9, and 90 + 114 = 204 cents.
constexpr Symbol_Row Turkish_Rows[] = {
    {"|", "t1a", "one comma sharp (about 23 cents)"},
    {"d", "t1d", "one comma flat (about -23 cents)"},
    {"#", "a", "small semitone sharp (4 commas, 90 cents)"},
    {"b-", "t4d", "small semitone flat (-4 commas)"},
    {"#|", "t5a", "large semitone sharp (5 commas, 114 cents)"},
    {"b", "d", "large semitone flat (-5 commas)"},
    {"##", "t8a", "small whole tone sharp (8 commas, 180 cents)"},
    {"b=", "t8d", "small whole tone flat (-8 commas)"},
    {"x", "da", "large whole tone sharp (9 commas, 204 cents)"},
    {"bb", "dd", "large whole tone flat (-9 commas)"},
};

// The bytes C3 BC are the letter u with diaeresis in UTF-8. The literals are split after them
// because a hex escape takes in as many hex digits as follow: joined up, the "c" and "e" of
// "cenneb" would become part of the escape.
constexpr Symbol_Row Yarman_Rows[] = {
    {"|", "t1a", "quartertone sharp"},
    {"d", "t1d", "one comma flat"},
    {"<", "ya2a", "bakiye (limma) sharp"},
    {"b-", "t4d", "quartertone flat"},
    {"#", "a", "m\xC3\xBC" "cenneb-i sagir (apotome or minor semitone) sharp"},
    {"b", "d", "m\xC3\xBC" "cenneb-i sagir (apotome or minor semitone) flat"},
    {">", "sor", "m\xC3\xBC" "cenneb-i vusta (middle second) sharp"},
    {"b+", "ya4d", "m\xC3\xBC" "cenneb-i karin (major semitone) flat"},
    {"##", "t8a", "m\xC3\xBC" "cenneb-i kebir (minor tone) sharp"},
    {"b=", "ya5d", "m\xC3\xBC" "cenneb-i vusta (middle second) flat"},
    {"x", "da", "double sharp"},
    {"bb", "dd", "double flat"},
};

// The Sagittal page has no entry here, so an index is not always a page number: indices 0 to 3 are
// pages 0 to 3, but 4 and 5 are pages 5 and 6. Where Translate_Tab is false, the codes are part of
// the word and the tab text stays as written.
constexpr std::array<Page, 6> Pages = {{
    {"_General", " (ET)", true, "All equal temperament notations beginning with 'E'", General_Rows},
    {"_Just", " (JI, JI2)", true, "Just Intonation accidentals", Just_Rows},
    {"_Persian", " (P17, P24)", true, "Persian accidentals: sharp and flat, sori and koron", Persian_Rows},
    {"_Richter Herf (R72)", "", false, "Richter Herf's notation of 72-tone equal temperament", Richter_Herf_Rows},
    {"_Turkish", " (T24, YA31)", true, "Arel-Ezgi-Uzdilek notation system", Turkish_Rows},
    {"_Yarman (YA36)", "", false, "Yarman-36 Turkish notation system", Yarman_Rows},
}};

// The tab of a page: a label with its mnemonic, its tooltip, the widget name "booklabel".
void Set_Tab(Gtk::Notebook& notebook, int page, const std::string& text, std::string_view tooltip) {
    auto* label = Gtk::manage(new Gtk::Label(text, true));
    Orvel_Tooltips::Set_Tooltip(*label, tooltip);
    label->set_name("booklabel");
    // GTK does not count a tab label among the ordinary children that show_all reaches, so it is
    // shown here.
    label->show();
    // The page must already be in the notebook, since get_nth_page gives nullptr for a number that
    // is not there.
    if (Gtk::Widget* child = notebook.get_nth_page(page)) notebook.set_tab_label(*child, *label);
}

// Both spacings must be zero or more: the cast to an unsigned type would turn a negative one into
// a huge gap.
Gtk::Grid* New_Page_Grid(int row_spacing, int column_spacing) {
    auto* grid = Gtk::manage(new Gtk::Grid());
    grid->set_row_spacing(static_cast<guint>(row_spacing));
    grid->set_column_spacing(static_cast<guint>(column_spacing));
    return grid;
}

// A page inside a scrolled window with automatic bars and a viewport without shadow.
void Append_Scrolled(Gtk::Notebook& notebook, Gtk::Grid& grid) {
    auto* scroll = Gtk::manage(new Gtk::ScrolledWindow());
    scroll->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    // A grid cannot scroll by itself. The viewport does it for the grid, and shares the
    // adjustments of the scrolled window so that its bars move the content.
    auto* viewport = Gtk::manage(new Gtk::Viewport(scroll->get_hadjustment(), scroll->get_vadjustment()));
    viewport->set_shadow_type(Gtk::SHADOW_NONE);
    viewport->add(grid);
    scroll->add(*viewport);
    notebook.append_page(*scroll);
}

void Fill(Gtk::Grid& grid, std::span<const Symbol_Row> rows) {
    int row = 0;
    for (const Symbol_Row& r : rows) {
        ++row;
        Add_Symbol(grid, r.Symbol, row);
        Add_Description(grid, r.Description, row);
        if (!r.Glyph.empty()) Add_Glyph(grid, r.Glyph, row);
    }
}

// A selectable label of a symbol, as it stands (Latin-1 converted), widget name "acci".
Gtk::Label* Symbol_Label(std::string_view symbol) {
    auto* label = Gtk::manage(new Gtk::Label(Scale_Win_Interface::To_Display_Text(symbol)));
    label->set_selectable(true);
    label->set_name("acci");
    return label;
}

void Set_Margins(Gtk::Widget& widget, int horizontal, int vertical) {
    widget.set_margin_start(horizontal);
    widget.set_margin_end(horizontal);
    widget.set_margin_top(vertical);
    widget.set_margin_bottom(vertical);
}

// Every "from" in the text replaced by "to".
std::string Replace_All(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, because an empty one
    // matches at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A translated description label of a line of the file (Latin-1).
Gtk::Label* Description_Label(const std::string& line) {
    // The conversion comes first, so the translation is looked up with the display text and not
    // with the raw Latin-1 bytes.
    auto* label = Gtk::manage(new Gtk::Label(T(Scale_Win_Interface::To_Display_Text(line))));
    label->set_xalign(0.0f);
    label->set_hexpand(true);
    Set_Margins(*label, 6, 0);
    return label;
}

// The description at (column, row): a selectable label, or for a "lightning" line the link.
void Attach_Description(Gtk::Grid& grid, const std::string& line, int column, int row) {
    Gtk::Label* label = Description_Label(line);
    // The test is case-sensitive and looks at the raw line. It runs for each text separately, so a
    // description with this word gives two links, one in its sharp and one in its flat row.
    if (line.find("lightning") == std::string::npos) {
        label->set_selectable(true);
        grid.attach(*label, column, row, 1, 1);
        return;
    }
    // The label inside the link is left unselectable, because a selectable label takes mouse
    // presses for its own text selection. The event box supplies the window that receives the
    // press.
    auto* link = Gtk::manage(new Gtk::EventBox());
    link->add(*label);
    link->set_hexpand(true);
    link->set_tooltip_text(Orvel_Ini::Get_String(Sagittal_Url_Key, Default_Sagittal_Url));
    link->add_events(Gdk::BUTTON_PRESS_MASK);
    link->signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return Callbacks::On_Link_Press(event); }, false));
    grid.attach(*link, column, row, 1, 1);
}

// A glyph of the Sagittal page: fill in both directions, padding 2.
void Attach_Sagittal_Glyph(Gtk::Grid& grid, const std::string& file, int row) {
    // The file name comes with its ".png" already, unlike the stems that Add_Glyph completes.
    Gtk::Image* image = Globals::Image_From_File(file, "html");
    Set_Margins(*image, 2, 2);
    grid.attach(*image, 2, row, 1, 1);
}

}  // namespace

// The span points into a constant table with static lifetime, so callers may keep it.
std::span<const Page> Fixed_Pages() { return Pages; }

Acci_Dialog_Record* Instance() { return The_Dialog.get(); }

// Builds the window in a fixed order: the notebook, then each page with its tab, then the rows of
// the page on show, then the switch handler, and last Show.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Symbols for Accidentals",
                          .help_subject = "SET NOTATION",
                          .buttons = Dialog_Base::Button_Row::Close,
                          .default_button = Dialog_Base::Default_Button::Close}))
        return;
    Acci_Dialog_Record& w = *The_Dialog;
    w.set_resizable(true);
    w.set_default_size(720, 560);
    w.Notebook = Gtk::manage(new Gtk::Notebook());
    w.Notebook->set_scrollable(true);
    w.Notebook->set_show_border(true);
    w.Notebook->set_tab_pos(Gtk::POS_TOP);
    w.Content().pack_start(*w.Notebook, true, true, 0);
    // Every page with its tab now, each page's rows when it first comes on show: a page that is
    // not on show still has its styles worked out and its texts measured, and the six pages
    // behind the first made up most of the window's cost.
    w.Page_Grids.assign(static_cast<std::size_t>(Page_Count), nullptr);
    // Both lists get their full size before the loop, because the loop and Build_Sagittal_Page
    // write to them by page number.
    w.Page_Built.assign(static_cast<std::size_t>(Page_Count), false);
    int page = 0;
    // The counter runs over all pages, the loop only over the fixed ones. On reaching Turkish,
    // index 4, the counter is 4 too, so the Sagittal page goes in first; Turkish then becomes page
    // 5 and Yarman page 6. The insertion depends on a fixed page following it: with Sagittal_Page
    // behind the last one, the loop would end without it.
    for (const Page& fixed : Pages) {
        if (page == Sagittal_Page) {
            Build_Sagittal_Page(w);
            Set_Tab(*w.Notebook, page, T("_Sagittal") + " (SA..)", "A selection of the symbols of the Sagittal notation systems");
            ++page;
        }
        Gtk::Grid* grid = New_Page_Grid(3, 0);
        w.Page_Grids[static_cast<std::size_t>(page)] = grid;
        if (page == 0)
            Append_Scrolled(*w.Notebook, *grid);
        else
            w.Notebook->append_page(*grid);
        Set_Tab(*w.Notebook, page, (fixed.Translate_Tab ? T(fixed.Tab_Word) : std::string(fixed.Tab_Word)) + std::string(fixed.Tab_Codes),
                fixed.Tooltip);
        ++page;
    }
    // The first page needs this direct call, since the switch handler is connected only
    // afterwards.
    Fill_Page(w, w.Notebook->get_current_page());
    w.Notebook->signal_switch_page().connect(Guarded([](Gtk::Widget*, guint number) {
        // The window is looked up anew instead of being captured, so a signal that comes when no
        // window is held does nothing.
        if (Acci_Dialog_Record* open = The_Dialog.get()) Fill_Page(*open, static_cast<int>(number));
    }));
    w.Show();
}

// Does nothing for a number out of range, including the -1 that GTK gives for a notebook without a
// current page, or for a page that has its rows.
void Fill_Page(Acci_Dialog_Record& w, int page) {
    if (page < 0 || page >= static_cast<int>(w.Page_Built.size()) || w.Page_Built[static_cast<std::size_t>(page)]) return;
    // Marked before the rows are made, so a call that comes in meanwhile cannot attach them a
    // second time.
    w.Page_Built[static_cast<std::size_t>(page)] = true;
    if (page == Sagittal_Page) {
        Fill_Sagittal_Grid(w);
    } else {
        Gtk::Grid& grid = *w.Page_Grids[static_cast<std::size_t>(page)];
        // Skips the gap that the Sagittal page leaves in the table: page 3 takes index 3, page 5
        // takes index 4.
        Fill(grid, Pages[static_cast<std::size_t>(page < Sagittal_Page ? page : page - 1)].Rows);
        // The rows are usually made after the window was shown, and new widgets start hidden.
        grid.show_all();
    }
}

void Install() { The_Dialog.Install("Acci_Dialog_Pkg", Show_Dialog); }

void Add_Symbol(Gtk::Grid& grid, std::string_view symbol, int row) {
    Gtk::Label* label = Symbol_Label(symbol);
    Set_Margins(*label, 12, 0);
    grid.attach(*label, 0, row - 1, 1, 1);
}

void Add_Glyph(Gtk::Grid& grid, std::string_view glyph, int row) {
    Gtk::Image* image = Globals::Image_From_File(std::string(glyph) + ".png", "html");
    Set_Margins(*image, 12, 0);
    grid.attach(*image, 1, row - 1, 1, 1);
}

void Add_Description(Gtk::Grid& grid, std::string_view text, int row) {
    Gtk::Label* label = Globals::New_Label(text);
    label->set_selectable(true);
    // The description takes the spare width, so the symbol and glyph columns stay narrow.
    label->set_hexpand(true);
    Set_Margins(*label, 10, 0);
    grid.attach(*label, 2, row - 1, 1, 1);
}

// Works as a small state machine whose state is the line count of the last entry. No entry yet, or
// one with 4 lines, means that the next line begins a new entry; otherwise the line goes into the
// next free place. A list passed in with an incomplete last entry would therefore be continued
// there, so Build_Sagittal_Page clears it first.
Sagittal_End Read_Sagittal_Entries(std::istream& file, const std::string& path, std::vector<Sagittal_Entry>& entries) {
    std::string line;
    try {
        while (Line_Reader::Get_Line(file, line, path)) {
            // Skipped before any counting, so a comment may stand even inside a group. An empty
            // line passes on and takes up a place.
            if (!line.empty() && line[0] == '!') continue;
            // Everything of a line first: a line whose symbol has no glyph (or whose mirror is
            // longer than a symbol may be) ends the page before any of its cells is shown.
            if (entries.empty() || entries.back().lines == 4) {
                // Filled as a local object and appended last: if the mirror or a glyph name
                // throws, the list is still as it was.
                Sagittal_Entry entry;
                entry.mirror = Pitch_Notations::Mirror_Accidental(line);
                entry.glyph = Draw_Accidentals::Sagittal_Glyph_Names(line, ".png", false);
                entry.mirror_glyph = Draw_Accidentals::Sagittal_Glyph_Names(entry.mirror, ".png", false);
                entry.symbol = line;
                entry.lines = 1;
                entries.push_back(std::move(entry));
                continue;
            }
            Sagittal_Entry& entry = entries.back();
            // The count tells what the entry already has: 1 means the second form comes next, 2
            // the description. The default is reached only with 3, since 4 began a new entry
            // above.
            switch (entry.lines) {
                case 1:
                    // The mirror is worked out before anything is stored. If it throws, the count
                    // stays 1 and Fill_Sagittal_Grid leaves the second column of this entry empty.
                    entry.second_mirror = Pitch_Notations::Mirror_Accidental(line);
                    entry.second = line;
                    break;
                case 2:
                    entry.description = line;
                    break;
                default:
                    entry.remark = line;
                    break;
            }
            // Counted only once the line is stored, so the count never promises a text that is
            // missing.
            ++entry.lines;
        }
    } catch (const Draw_Accidentals::No_Sa_File&) {
        return Sagittal_End::Stopped;
    } catch (const CONSTRAINT_ERROR&) {
        return Sagittal_End::Stopped;
    } catch (const Line_Reader::Line_Too_Long&) {
        return Sagittal_End::Unreadable;
    } catch (const DEVICE_ERROR&) {
        return Sagittal_End::Unreadable;
    }
    // Also the result when the file ends inside a group; the count of the last entry shows how far
    // it got.
    return Sagittal_End::Complete;
}

void Build_Sagittal_Page(Acci_Dialog_Record& w) {
    Gtk::Grid* grid = New_Page_Grid(1, 14);
    w.Sagittal_Grid = grid;
    w.Page_Grids[static_cast<std::size_t>(Sagittal_Page)] = grid;
    // Appended before the file is opened, so the page keeps its number and Set_Tab finds it even
    // when the file is missing.
    Append_Scrolled(*w.Notebook, *grid);
    w.Sagittal_Entries.clear();
    const std::string path = Scale_Home::Home_File("sag_desc.par");
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Callback_Support::File_Not_Found_Box("sag_desc.par");
        return;
    }
    // Stopped is passed over silently. In either case the entries read so far stay in the list and
    // are shown later.
    if (Read_Sagittal_Entries(file, path, w.Sagittal_Entries) == Sagittal_End::Unreadable)
        Callback_Support::File_Not_Found_Box("sag_desc.par");
}

// Each entry takes two grid rows, the sharp forms on r and the flat ones on r + 1, so the fourth
// entry has rows 6 and 7. The columns are symbol, second form, glyph, description and remark.
void Fill_Sagittal_Grid(Acci_Dialog_Record& w) {
    Gtk::Grid* grid = w.Sagittal_Grid;
    int r = 0;
    // A symbol in column Column of the entry's rows, its mirror below it.
    const auto attach_pair = [grid](const std::string& symbol, const std::string& mirror, int column, int row) {
        Gtk::Label* sharp = Symbol_Label(symbol);
        Set_Margins(*sharp, 1, 1);
        grid->attach(*sharp, column, row, 1, 1);
        Gtk::Label* flat = Symbol_Label(mirror);
        flat->set_vexpand(true);
        grid->attach(*flat, column, row + 1, 1, 1);
    };
    for (const Sagittal_Entry& entry : w.Sagittal_Entries) {
        attach_pair(entry.symbol, entry.mirror, 0, r);
        Attach_Sagittal_Glyph(*grid, entry.glyph, r);
        Attach_Sagittal_Glyph(*grid, entry.mirror_glyph, r + 1);
        // These tests on the count matter for the last entry, which may be incomplete: with 2
        // lines it shows both written forms and the glyphs, but no description or remark.
        if (entry.lines >= 2) attach_pair(entry.second, entry.second_mirror, 1, r);
        if (entry.lines >= 3) {
            Attach_Description(*grid, entry.description, 3, r);
            // Two passes are needed because the search is case-sensitive: "Sharp or sharp" becomes
            // first "Flat or sharp", then "Flat or flat".
            Attach_Description(*grid, Replace_All(Replace_All(entry.description, "Sharp", "Flat"), "sharp", "flat"), 3,
                               r + 1);
        }
        // The remark stands on the upper row only and gets no flat wording.
        if (entry.lines >= 4) Attach_Description(*grid, entry.remark, 4, r);
        // Moves on by two even for an incomplete entry, so the rows of different entries never
        // overlap.
        r += 2;
    }
    grid->show_all();
}

}  // namespace Acci_Dialog_Pkg
