// "Symbols for Accidentals": the reference card of the accidentals that note names use, one
// notebook page per family: General (the equal temperaments "E.."), Just (JI, JI2), Persian (P17,
// P24), Richter Herf (R72), Sagittal, Turkish (T24, YA31) and Yarman (YA36). Each row of a page
// shows the ASCII symbol as typed (never translated), its glyph from the home directory's folder
// "html" and its description (translated). The Sagittal page is read from the home directory's
// "sag_desc.par" each time the window is built. Every page and its tab are there from the start;
// a page's rows are made when it first comes on show (the first page at once).
//
// "sag_desc.par": lines beginning with "!" are comments; every other line, an empty one too, is
// the next line of a group of four: the Sagittal symbol in ASCII, a second written form of it,
// its description worded for the sharp direction, and one more text. A group fills two rows:
// the sharp forms above their mirrors (Pitch_Notations::Mirror_Accidental), the glyphs of the
// symbol and of its mirror, the description above its flat wording ("Sharp" becomes "Flat",
// "sharp" "flat"), and the fourth text. A description that holds "lightning" is a link: a press
// submits "@browse" with the address of the setting "Sagittal_Url" (a plain web address, in double
// quotes), its tooltip. A file that cannot be read gives the file-not-found box and the rows
// read so far; a symbol without a glyph (or a mirror too long) ends the page there, silently.
//
// One window at a time: opening it again brings it to the front; closing it forgets it, and
// the next opening builds it (and reads the file) anew. No geometry is stored. Registered as
// "Acci_Dialog_Pkg" (no arguments). GUI thread only.
#pragma once

#include <gtkmm/grid.h>
#include <gtkmm/notebook.h>

#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_base.hpp"

namespace Acci_Dialog_Pkg {

// An entry of "sag_desc.par": four data lines, the symbol (with its mirror and the glyph files of
// both), a second symbol (with its mirror), the description and a remark; Lines tells how many of
// the four the file gave.
struct Sagittal_Entry {
    std::string symbol, mirror, glyph, mirror_glyph;
    std::string second, second_mirror;
    std::string description;
    std::string remark;
    int lines = 0;
};

class Acci_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Notebook* Notebook = nullptr;
    // The grid of the Sagittal page (page 4); empty until the page first shows.
    Gtk::Grid* Sagittal_Grid = nullptr;
    // Each page's grid, and whether its rows are made yet.
    std::vector<Gtk::Grid*> Page_Grids;
    std::vector<bool> Page_Built;
    // The entries read from "sag_desc.par" when the window was built, for the Sagittal page.
    std::vector<Sagittal_Entry> Sagittal_Entries;
};

// One row of a fixed page: the symbol, the stem of its glyph's file name (without ".png"; empty
// for none) and the description (English).
struct Symbol_Row {
    std::string_view Symbol;
    std::string_view Glyph;
    std::string_view Description;
};
// A fixed page: the rows, the tab text (a translated word with its mnemonic, then a fixed part)
// and the tab's tooltip.
struct Page {
    std::string_view Tab_Word;      // translated
    std::string_view Tab_Codes;     // appended as it stands
    bool Translate_Tab = true;
    std::string_view Tooltip;
    std::span<const Symbol_Row> Rows;
};
// The six fixed pages in page order (0, 1, 2, 3, 5, 6).
std::span<const Page> Fixed_Pages();
// The page number of the Sagittal page, and the number of pages.
inline constexpr int Sagittal_Page = 4;
inline constexpr int Page_Count = 7;
// The settings key of the Sagittal link's address and its default.
inline constexpr std::string_view Sagittal_Url_Key = "Sagittal_Url";
inline constexpr std::string_view Default_Sagittal_Url = "https://sagittal.org";

// The open window, or nullptr.
Acci_Dialog_Record* Instance();
// Brings the open window to the front, or builds and shows it.
void Show_Dialog();
// Registers the window with the window registry.
void Install();

// Filling a page's grid (rows count from 1).
void Add_Symbol(Gtk::Grid& grid, std::string_view symbol, int row);
void Add_Glyph(Gtk::Grid& grid, std::string_view glyph, int row);
void Add_Description(Gtk::Grid& grid, std::string_view text, int row);
// How the reading of "sag_desc.par" ended: at the file's end; at a symbol without a glyph or
// with a mirror longer than a symbol may be, which ends the page; or at an overlong line or a
// failed read, which the file-not-found box reports.
enum class Sagittal_End { Complete, Stopped, Unreadable };
// Appends the entries of the file (its lines, "!" lines skipped) to Entries, the last one
// perhaps incomplete; a line that ends the reading adds nothing.
Sagittal_End Read_Sagittal_Entries(std::istream& file, const std::string& path, std::vector<Sagittal_Entry>& entries);
// The Sagittal page, appended to the window's notebook with its grid still empty, and the
// entries of "sag_desc.par" (Read_Sagittal_Entries) for it; a file that cannot be read gives the
// file-not-found box now.
void Build_Sagittal_Page(Acci_Dialog_Record& w);
// The Sagittal page's rows from the entries read.
void Fill_Sagittal_Grid(Acci_Dialog_Record& w);
// Makes the rows of the page (once a window): the switch to a page runs it.
void Fill_Page(Acci_Dialog_Record& w, int page);

namespace Callbacks {
// A press on a link of the Sagittal page: "@browse" and the address; the event goes on (False).
bool On_Link_Press(const GdkEventButton* event);
}  // namespace Callbacks

}  // namespace Acci_Dialog_Pkg
