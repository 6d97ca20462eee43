// The scale editor window's context menus, its Send and Compare buttons, the drop of scale files
// and its exports: the grid popup's items and their sensitivity by the selection, the commands
// of save-as and WAV, the value entry's menu, the HTML page from the main menu and the
// spreadsheet read back by python3-xlrd.
#include <gtkmm/accellabel.h>
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/separatormenuitem.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <filesystem>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/edit2_session.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "gui/edit_grid.hpp"
#include "gui/edit_values.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "support/biff_records.hpp"
#include "support/console_process.hpp"
#include "support/x/x_input.hpp"

namespace {

namespace E = Edit2_Dialog_Pkg::Callbacks;
using Edit2_Dialog_Pkg::Edit2_Dialog;
using Edit2_Dialog_Pkg::Edit2_Dialog_Record;

// One row of a menu as it stood when collected: label and sensitivity are copies, so they don't
// follow later changes. The item pointer owns nothing and is usable only while the menu it came
// from is alive.
struct Menu_Entry {
    std::string label;
    bool sensitive = false;
    Gtk::MenuItem* item = nullptr;
};

// The label of a menu item: its accelerator label's text with the mnemonic marks.
std::string Label_Of(Gtk::MenuItem& item) {
    Gtk::Widget* child = item.get_child();
    // get_label() keeps the underscores of the mnemonics where get_text() would drop them, so the
    // tests must spell names such as "_Send" or "E_xchange" exactly.
    if (auto* label = dynamic_cast<Gtk::Label*>(child)) return label->get_label().raw();
    // An item whose child is a box, for instance an image beside a text, is named by the first
    // label in that box.
    if (auto* box = dynamic_cast<Gtk::Box*>(child))
        for (Gtk::Widget* part : box->get_children())
            if (auto* label = dynamic_cast<Gtk::Label*>(part)) return label->get_label().raw();
    // An item with no label in either place gets an empty name. Collect still lists it, so it
    // counts when positions are compared.
    return {};
}

// Every item of the menu and its submenus in order (separators left out).
void Collect(Gtk::Menu& menu, std::vector<Menu_Entry>& out) {
    for (Gtk::Widget* child : menu.get_children()) {
        auto* item = dynamic_cast<Gtk::MenuItem*>(child);
        // A separator is itself a Gtk::MenuItem, so the first cast alone would let it through; the
        // second cast is what keeps it out of the list.
        if (item == nullptr || dynamic_cast<Gtk::SeparatorMenuItem*>(child) != nullptr) continue;
        out.push_back({Label_Of(*item), item->get_sensitive(), item});
        // The submenu's items follow directly after the item that opens it, which makes the result
        // one flat list. Neighbouring positions can therefore belong to different menu levels.
        if (Gtk::Menu* sub = item->get_submenu()) Collect(*sub, out);
    }
}

// Fixture for the menu tests. Items_Of builds a menu and flattens it, Popup and Entry_Menu choose
// which of the two menus, and Position, Find and Ran search the results by exact text.
class Edit2_Menus : public Edit2_Session {
protected:
    // The items of the menu that the builder makes and stores in the window's slot.
    static std::vector<Menu_Entry> Items_Of(void (*build)(), std::unique_ptr<Gtk::Menu> Edit2_Dialog_Record::*slot) {
        // The builder returns nothing; the menu is picked up from the window's slot afterwards.
        // The window must be open and the builder must have filled the slot, because both are
        // dereferenced without a test.
        build();
        Gui_Test::Pump();
        std::vector<Menu_Entry> entries;
        Gtk::Menu& menu = *(Edit2_Dialog()->*slot);
        Collect(menu, entries);
        // Popping down hides the menu but leaves it in its slot, so callers can still activate an
        // item through the returned pointers. Entries should be collected again after another
        // build of the same menu.
        menu.popdown();
        return entries;
    }
    static std::vector<Menu_Entry> Popup() { return Items_Of(E::Create_Menu, &Edit2_Dialog_Record::Popup_Menu); }
    static std::vector<Menu_Entry> Entry_Menu() { return Items_Of(E::Entry_Context_Menu, &Edit2_Dialog_Record::Entry_Menu); }
    static std::ptrdiff_t Position(const std::vector<Menu_Entry>& entries, const std::string& label) {
        // The whole label is compared, so "_Invert" does not match "_Invert pitch". With equal
        // labels in several submenus the first in the flattened order wins.
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const Menu_Entry& e) { return e.label == label; });
        return it == entries.end() ? -1 : it - entries.begin();
    }
    static const Menu_Entry* Find(const std::vector<Menu_Entry>& entries, const std::string& label) {
        const std::ptrdiff_t at = Position(entries, label);
        // The result points into the caller's vector. With a temporary, as in Find(Entry_Menu(),
        // ...)->item->activate(), it is good until the end of that full expression and must not be
        // kept longer.
        return at < 0 ? nullptr : &entries[static_cast<std::size_t>(at)];
    }
    // True when a recorded command equals the line in full, wherever it stands among the commands;
    // the order is not checked.
    bool Ran(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

// Sensitivity of the popup's items, by selection: label, then the expected state for no
// selection, degree 0, the last degree 7, degree 3, and degrees 2 and 5 ("-" absent).
TEST_F(Edit2_Menus, ThePopupsItemsFollowTheSelection) {
    Open_Just();
    const std::string copy = Globals::Stock_Label("gtk-copy");
    struct Row {
        std::string label;
        // The character at index s belongs to selection s of the list below, so each string needs
        // exactly five characters, and a new selection needs a new character in each row.
        const char* states;  // none, {0}, {7}, {3}, {2, 5}: "1" sensitive, "0" insensitive, "-" absent
    };
    // For example "_Invert pitch" with "-011-" is absent without a selection, insensitive on
    // degree 0, sensitive on 7 and on 3, and absent again when two rows are selected.
    const std::vector<Row> table = {
        {copy, "01111"},
        {"Delete u_nselected", "-1111"},
        {"_Unselect", "01111"},
        {"_$0", "01110"},
        {"New Pitch/Interval entr_y", "01111"},
        {"_Find pitch in scale files dialog", "01111"},
        {"Ratio _Vector Calculator", "01110"},
        {"Co_mmand line", "01111"},
        {"Change _key to selected", "00010"},
        {"_Invert", "1----"},
        {"_Invert pitch", "-011-"},
        {"E_xchange", "----1"},
        {"_Invert selected range", "----1"},
        {"_Unrationalize", "10111"},
        {"Normali_ze", "11111"},
    };
    const std::vector<std::vector<int32_t>> selections = {{}, {0}, {7}, {3}, {2, 5}};
    for (std::size_t s = 0; s < selections.size(); ++s) {
        // Selecting a row adds to what is selected already, so the previous round's rows have to
        // be cleared first.
        Edit2_Dialog()->Selection->unselect_all();
        for (int32_t d : selections[s]) Edit2_Dialog()->Selection->select(E::Find_Row(d));
        Gui_Test::Pump();
        // The menu is built anew for each selection, after the pump, because the entries hold the
        // state of the moment they were collected.
        const std::vector<Menu_Entry> entries = Popup();
        for (const Row& row : table) {
            const Menu_Entry* e = Find(entries, row.label);
            const char want = row.states[s];
            if (want == '-') {
                EXPECT_EQ(e, nullptr) << row.label << " in selection " << s;
            } else {
                // This assertion ends the test on a missing item, which the next line would
                // otherwise dereference as null.
                ASSERT_NE(e, nullptr) << row.label << " in selection " << s;
                EXPECT_EQ(e->sensitive, want == '1') << row.label << " in selection " << s;
            }
        }
        // Both items exist in the two-row selection alone. Elsewhere both positions would be -1,
        // and -1 + 1 is not -1, so the comparison would fail.
        if (s == 4) {
            EXPECT_EQ(Position(entries, "E_xchange") + 1, Position(entries, "_Invert selected range"));
        }
        // "_Invert" is in the menu only while nothing is selected; for the other selections Find
        // would give null here.
        if (s == 0) {
            EXPECT_EQ(Find(entries, "_Invert")->item->get_tooltip_text(), "Reverse the interval order");
        }
    }
}

TEST_F(Edit2_Menus, WithoutTheSendButtonTheMenuOffersSendAfterSaveAs) {
    Open_Just();
    EXPECT_EQ(Find(Popup(), "_Send"), nullptr);
    // The setting is changed while the editor is open, and the next Popup already shows the item:
    // the menu takes the setting when it is built.
    Orvel_Ini::Set_Boolean("Edit_Send_Button", false);
    const std::vector<Menu_Entry> entries = Popup();
    const std::ptrdiff_t send = Position(entries, "_Send");
    // Position gives -1 for a missing label, which would turn into a huge index in the casts
    // below, so the test must stop here.
    ASSERT_GE(send, 0);
    EXPECT_EQ(entries[static_cast<std::size_t>(send) - 1].label, Globals::Stock_Label("gtk-save-as"));
    EXPECT_EQ(entries[static_cast<std::size_t>(send) + 1].label, "_Load interval list");
    const Menu_Entry* tolerance = Find(entries, "Use note naming _tolerance");
    ASSERT_NE(tolerance, nullptr);
    EXPECT_EQ(tolerance->item->get_tooltip_text(), "Change with SET TOLERANCE, currently: 0.3333");
}

TEST_F(Edit2_Menus, InvertExchangeAndNormalizeChangeTheEditedScale) {
    Open_Just();
    Select({2, 5});
    // Exchange swaps the pitches of degrees 2 and 5, here 5/4 and 5/3, and leaves the other
    // degrees where they are.
    E::On_Menu_Item('Q');
    EXPECT_EQ(Working(), "1/1 9/8 5/3 4/3 3/2 5/4 15/8 2/1");
    Select({1});
    // Inverting the single degree 1 replaces 9/8 by 2/1 divided by 9/8, which is 16/9. It stays at
    // degree 1, so the scale is out of order until the next step.
    E::On_Menu_Item('I');
    EXPECT_EQ(Working(), "1/1 16/9 5/3 4/3 3/2 5/4 15/8 2/1") << "the interval from 9/8 to 2/1";
    // Normalizing puts the pitches in ascending order: 5/4 and 5/3 return to their places, and
    // 16/9 (about 1.778) lands between 5/3 (1.667) and 15/8 (1.875).
    E::On_Menu_Item('N');
    EXPECT_EQ(Working(), "1/1 5/4 4/3 3/2 5/3 16/9 15/8 2/1");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7);
    EXPECT_EQ(Current_Scale(), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1") << "nothing applied";
}

TEST_F(Edit2_Menus, SaveAsAppliesStoresTheChoosersDescriptionAndSaves) {
    Edit2_Dialog_Record& w = Open_Just();
    const std::string file = (work.Path() / "a b.orv").string();
    // Stands in for the file dialog: it keeps the request for the checks below, writes a
    // description through the request's pointer if there is one, and answers with the path.
    File_Chooser::Install([&](const File_Chooser::Request& request) -> std::optional<std::string> {
        choosers.push_back(request);
        if (request.description != nullptr) *request.description = "From the chooser";
        return file;
    });
    // Typed so that it differs from the chooser's text; the check below shows that the chooser's
    // description is the one that is stored.
    w.Description_Entry->set_text("Typed");
    // The pitch goes straight into the working scale, past the window's widgets. The current scale
    // grows from 7 to 8 only if the command applies the edit.
    Scale_Bounded::Append(E::Working_Scale(), Pitches::Value("3/1"));
    E::On_Menu_Item('S');
    Gui_Test::Pump();
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].kind, "orv");
    EXPECT_TRUE(choosers[0].save);
    // The path contains a space, so the command line has to carry it in quotes.
    EXPECT_TRUE(Ran("save/keep_text \"" + file + "\"")) << ::testing::PrintToString(lines);
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "From the chooser");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 8) << "applied first";
    // The recorded line alone would not prove this: the file exists because the save command was
    // also carried out.
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(Edit2_Menus, WavAppliesAndRunsExampleWithTheDuration) {
    Open_Just();
    Callback_Support::Record_Commands(&lines, false);
    Scale_Bounded::Append(E::Working_Scale(), Pitches::Value("3/1"));
    // An unapplied edit, so that the length of 8 checked at the end shows that the command applied
    // the scale as well as writing the line.
    E::On_Menu_Item('w');
    EXPECT_TRUE(Ran("example/wav editscale.wav 10.0000")) << ::testing::PrintToString(lines);
    EXPECT_EQ(Scale_Desktop::Current_Length(), 8);
}

TEST_F(Edit2_Menus, CompareAppliesThenCompares) {
    Edit2_Dialog_Record& w = Open_Just();
    Callback_Support::Record_Commands(&lines, false);
    Scale_Bounded::Append(E::Working_Scale(), Pitches::Value("3/1"));
    lines.clear();
    w.Compare_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Scale_Desktop::Current_Length(), 8) << "the comparison sees the edited scale";
    // back() on an empty vector is undefined, so the test must stop here if Compare sent nothing.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "compare *.orv n");
    // With every edit applied at once, Compare applies nothing more: no new undo entry.
    w.Apply_Immediate_Check->set_active(true);
    Gui_Test::Pump();
    // Read after the check box has been switched and its events handled, so anything the switch
    // itself does to the undo slots is already included.
    const int32_t undo_length = Scale_Desktop::Length_Of(Scale_Desktop::First_Undo_Slot());
    // Appending directly runs none of the window's edit handlers, so apply-immediately does not
    // notice it and the current scale stays at 8.
    Scale_Bounded::Append(E::Working_Scale(), Pitches::Value("4/1"));
    lines.clear();
    w.Compare_Button->clicked();
    Gui_Test::Pump();
    // The whole list is compared and not just its last line: one command and nothing before it,
    // such as a command that shows an applied scale.
    EXPECT_EQ(lines, (std::vector<std::string>{"compare *.orv n"}));
    EXPECT_EQ(Scale_Desktop::Length_Of(Scale_Desktop::First_Undo_Slot()), undo_length);
    EXPECT_EQ(Scale_Desktop::Current_Length(), 8) << "an edit made behind the editor's back is not applied";
}

TEST_F(Edit2_Menus, DroppedFilesLoadTheFirstScaleFileOnly) {
    Open_Just();
    // Writes a small scale file and returns its URI, the form in which a drop names files. The
    // count must equal the number of pitch lines; 1/1 is not among them, yet it appears as degree
    // 0 once loaded.
    const auto write = [this](const char* name, const char* pitches, int count) {
        const std::string path = (work.Path() / name).string();
        work.Write(name, std::string("! ") + name + "\nDropped\n " + std::to_string(count) + "\n" + pitches);
        return Glib::filename_to_uri(path);
    };
    const std::string a = write("a.orv", "3/2\n2/1\n", 2);
    const std::string b = write("b.orv", "5/4\n3/2\n2/1\n", 3);
    const std::string upper = write("C.ORV", "7/4\n", 1);
    const std::string text = write("d.txt", "6/5\n", 1);
    struct Case {
        std::string uris;
        bool loaded;
        std::string scale;
    };
    // The cases share one editor and depend on their order: the last two load nothing and expect
    // the 7/4 that the second left behind. The first skips d.txt, loads a.orv and ignores b.orv.
    // The second accepts an upper-case extension, while the third refuses an http address and a
    // scheme written as "FILE".
    const std::vector<Case> cases = {
        {text + "\r\n" + a + "\r\n" + b + "\r\n", true, "1/1 3/2 2/1"},
        {upper + "\r\n", true, "1/1 7/4"},
        {"http://example.org/x.orv\r\nFILE" + b.substr(4) + "\r\n", false, "1/1 7/4"},
        {"", false, "1/1 7/4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(E::Drop_Uris(c.uris), c.loaded) << c.uris;
        EXPECT_EQ(Working(), c.scale) << c.uris;
    }
    // The description line of the loaded file has reached the entry, and the refused drops after
    // it have not cleared it.
    EXPECT_EQ(Edit2_Dialog()->Description_Entry->get_text(), "Dropped");
}

TEST_F(Edit2_Menus, TheValueEntrysMenuInvertsAndStartsNewValues) {
    Edit2_Dialog_Record& w = Open_Just();
    w.Value_Entry->set_text("");
    std::vector<Menu_Entry> entries = Entry_Menu();
    for (const std::string& label : {Globals::Stock_Label("gtk-clear"), Globals::Stock_Label("gtk-select-all"), std::string("In_vert value")}) {
        // The loop needs all three items present but insensitive, since an empty entry has nothing
        // to clear, select or invert.
        ASSERT_NE(Find(entries, label), nullptr) << label;
        EXPECT_FALSE(Find(entries, label)->sensitive) << label;
    }
    EXPECT_EQ(Find(entries, "New _expression")->item->get_tooltip_text(), "Will prepend 'e'");
    EXPECT_NE(Find(entries, "New f_requency"), nullptr);
    w.Value_Entry->set_text("3/2");
    // The menu is collected again because the entries above still describe the empty entry.
    entries = Entry_Menu();
    const Menu_Entry* invert = Find(entries, "In_vert value");
    ASSERT_TRUE(invert != nullptr && invert->sensitive);
    invert->item->activate();
    Gui_Test::Pump();
    EXPECT_EQ(w.Value_Entry->get_text(), "2/3");
    w.Value_Entry->set_text("5/4");
    // The item starts afresh: 5/4 is replaced by "e", not turned into "e5/4", and the cursor ends
    // up behind the letter, ready for the expression.
    Find(Entry_Menu(), "New _expression")->item->activate();
    Gui_Test::Pump();
    EXPECT_EQ(w.Value_Entry->get_text(), "e");
    EXPECT_EQ(w.Value_Entry->get_position(), 1);
    // In change mode the frequency item has another label, so a search for "New f_requency" would
    // no longer match it.
    w.Change_Radio->set_active(true);
    EXPECT_NE(Find(Entry_Menu(), "New difference f_requency"), nullptr);
}

TEST_F(Edit2_Menus, TheMainMenusHtmlItemWritesAndOpensThePage) {
    Type("equaltemp 12");
    // An empty attribute file leaves the table with Deg, Pitch, Cents and Name, which the heading
    // and the stored page below rely on. It is written before the editor opens.
    home.Write("editattr.par", "");
    Callback_Support::Record_Commands(&lines, false);
    Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item("Scale_By", "Scale as _HTML file");
    ASSERT_NE(item, nullptr);
    lines.clear();
    item->activate();
    Gui_Test::Pump();
    ASSERT_NE(Edit2_Dialog(), nullptr) << Status();
    // Without a description the page takes its title from the number of tones, "Scale with 12
    // tones".
    Edit2_Dialog()->Description_Entry->set_text("");
    E::Html();
    const std::string page = Scale_Home::Home_Subdir_File("html", "scale.html");
    ASSERT_FALSE(lines.empty()) << Status();
    EXPECT_EQ(lines.back(), "@browse \"" + page + "\"");
    const std::string text = Console_Process::Read_All(page);
    EXPECT_NE(text.find("\n<TITLE>Scale with 12 tones</TITLE>\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("<B>"), std::string::npos);
    EXPECT_NE(text.find("\n<tr class=\"coltable\"><th>Deg</th><th>Pitch</th>\n<th>Cents</th>\n<th>Name</th></tr>\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n<tr><td align=right class=\"coltable\"> 12<td align=center class=\"pitch\"> 2/1\n"), std::string::npos) << text;
    // The link to a clip belongs to the HTML_Midi_Clip setting, which this test leaves alone; the
    // next test switches it on.
    EXPECT_EQ(text.find("HREF=\"clip.mid\""), std::string::npos);
    // The whole page, as tests/data/pages/equal_12.html holds it.
    EXPECT_EQ(text, Console_Process::Read_All(ORVEL_SOURCE_DIR "/tests/data/pages/equal_12.html"));
}

TEST_F(Edit2_Menus, WithTheClipThePageLinksTheMidiFileThatExampleMakes) {
    Type("equaltemp 12");
    Orvel_Ini::Set_Boolean("HTML_Midi_Clip", true);
    Open_Just();
    Callback_Support::Record_Commands(&lines, false);
    lines.clear();
    E::On_Menu_Item('H');
    const std::string directory = Scale_Home::Home_Subdir_File("html", "");
    // The directory may come back with a slash at its end. It is removed so that "/clip.seq" joins
    // with a single slash and the command text matches exactly.
    const std::string base = directory.back() == '/' ? directory.substr(0, directory.size() - 1) : directory;
    // Two commands are expected: the one that makes the MIDI file comes first, and its text is
    // checked in full.
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "example \"" + base + "/clip.seq\" \"" + base + "/clip.mid\"");
    const std::string clip = Console_Process::Read_All(base + "/clip.seq");
    EXPECT_NE(clip.find("\n0 tempo   95 pm\n"), std::string::npos) << clip;
    // 15/8 and 2/1 are the last two pitches of the just scale: opening the editor through
    // Open_Just has replaced the twelve tones typed at the start.
    EXPECT_NE(clip.find("\n0 note (15/8) 100\n0 note (2/1) 200\n"), std::string::npos) << clip;
    EXPECT_NE(Console_Process::Read_All(base + "/scale.html").find("<A HREF=\"clip.mid\">Play MIDI clip with scale</A>"), std::string::npos);
}

TEST_F(Edit2_Menus, TheSpreadsheetReadsBackWithXlrd) {
    Edit2_Dialog_Record& w = Open_Just();
    w.Description_Entry->set_text("");
    // The chosen name has no extension; the file is read back as just.xls, so the export adds it.
    chosen.push_back((work.Path() / "just").string());
    E::On_Menu_Item('J');
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].kind, "xls");
    const Biff_Records::Read_Back back = Biff_Records::Read_With_Xlrd((work.Path() / "just.xls").string());
    ASSERT_TRUE(back.ok) << back.errors;
    // The title is in row 1 and the headings are in row 3. Degree d is in row d + 5, so 3/2,
    // degree 4, is found in row 9.
    EXPECT_EQ(back.Text(1, 1), "Scale with 7 tones");
    EXPECT_EQ(back.Text(3, 1), "Deg");
    EXPECT_EQ(back.Text(3, 2), "Pitch");
    EXPECT_EQ(back.Text(3, 3), "Cents");
    // Cents must be stored as a number, 1200 * log2(3/2) = 701.955, while the pitch remains text
    // with the leading space it has in the grid.
    EXPECT_EQ(back.Kind(9, 3), "number");
    EXPECT_NEAR(back.Number(9, 3), 701.955, 1e-3);
    EXPECT_EQ(back.Text(9, 2), " 3/2");
}


// The HARMON column of "editattr.par": Barlow's harmonicity of 1/1 is 1 over 0, which the grid
// shows as its nine-character image of a value too large ("+********"), and the spreadsheet
// holds that text too, not the largest real that stands for it; the other ratios are numbers
// worked out here from the initial weights (a prime p weighs 2 (p - 1)^2 / p, 1/f negated when
// the denominator weighs more).
// The sheet is written as a user writes it: a right click on the grid through the X server and a
// click on the popup's "Write table to Excel file".
TEST_F(Edit2_Menus, AnUnboundedHarmonicityShowsAsTheGridsTextInTheSpreadsheet) {
    home.Write("editattr.par", "harmon\n");
    Edit2_Dialog_Record& w = Open_Just();
    ASSERT_EQ(E::Kind_Of(1), Scale_Attribute::Attribute::HARMON);
    const Gtk::TreeModel::Row unison = *E::Find_Row(0);
    Glib::ustring shown;
    // Model column 2 * 1 + 5 = 7 holds the text of attribute 1, the one that the file above sets
    // to harmonicity.
    unison.get_value(2 * 1 + 5, shown);
    EXPECT_EQ(shown, "+********");
    w.Description_Entry->set_text("");
    chosen.push_back((work.Path() / "harmon").string());
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    Gdk::Rectangle cell;
    w.View->get_cell_area(Gtk::TreePath(w.Store->get_path(E::Find_Row(0))), *w.Pitch_Column, cell);
    int x = 0, y = 0;
    // get_cell_area answers in the coordinates of the tree's inner window, which leaves out the
    // column headings. Without the conversion the click would land too high.
    w.View->convert_bin_window_to_widget_coords(cell.get_x() + 5, cell.get_y() + cell.get_height() / 2, x, y);
    X_Input::Click(*w.View, x, y, 3);
    // The slot is tested before the menu, because it may still be empty while the click is on its
    // way.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Popup_Menu && w.Popup_Menu->get_mapped(); }));
    std::vector<Menu_Entry> entries;
    // The menu opened by the click is read directly. Items_Of would build another one and pop it
    // down, leaving nothing on the screen to click.
    Collect(*w.Popup_Menu, entries);
    const Menu_Entry* excel = Find(entries, "Write table to E_xcel file");
    ASSERT_NE(excel, nullptr);
    X_Input::Click(*excel->item);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return std::filesystem::exists(work.Path() / "harmon.xls"); }));
    X_Input::Rest_Pointer();
    const Biff_Records::Read_Back back = Biff_Records::Read_With_Xlrd((work.Path() / "harmon.xls").string());
    ASSERT_TRUE(back.ok) << back.errors;
    int column = 0;
    // The column is found by its heading, so the test doesn't depend on how many columns stand
    // before it. Columns count from 1, which lets 0 mean not found.
    for (int c = 1; c <= 12 && column == 0; ++c)
        if (back.Text(3, c) == "HARMON") column = c;
    ASSERT_NE(column, 0) << "a column headed HARMON";
    EXPECT_EQ(back.Kind(5, column), "text");
    EXPECT_EQ(back.Text(5, column), "+********");
    // Gives 1 for the prime 2, 8/3 for 3 and 32/5 for 5. A prime that occurs several times in a
    // ratio counts that many times.
    const auto weight = [](double p) { return 2.0 * (p - 1.0) * (p - 1.0) / p; };
    // Rows are degree + 5. For 9/8 the sum is 2 * 8/3 + 3 * 1 = 25/3, so the value is 0.12. For
    // 4/3 the 3 below weighs 8/3 against 2 for the 4 above, so the value is negative: -1 / (14/3),
    // about -0.2143.
    const struct {
        int row;
        double value;
    } numbers[] = {
        {6, 1.0 / (2 * weight(3) + 3 * weight(2))},    // 9/8
        {9, 1.0 / (weight(3) + weight(2))},            // 3/2
        {8, -1.0 / (2 * weight(2) + weight(3))},       // 4/3
        {10, 1.0 / (weight(5) + weight(3))},           // 5/3
        {12, 1.0 / weight(2)},                         // 2/1
    };
    for (const auto& n : numbers) {
        EXPECT_EQ(back.Kind(n.row, column), "number") << n.row;
        // The narrow tolerance requires the sheet to hold the value in full precision, not a
        // number rounded for display in the grid.
        EXPECT_NEAR(back.Number(n.row, column), n.value, 1e-12) << n.row;
    }
}

// ---- The popup and the Table button, met through the X server ----

class Edit2_Table_Button : public Edit2_Menus {
protected:
    // Adds the setting with which the window has its Table button; the test below clicks that
    // button.
    std::string More_Settings() override { return "Edit_Table_Button 1\n"; }
};

// A right click on the row of 3/2 and a click on "Invert pitch" make it 4/3 (2/1 over 3/2); a
// click on Table writes the page, which xmllint reads as HTML: the title, and for every row the
// pitch with its cents and Hertz worked out here.
TEST_F(Edit2_Table_Button, ThePopupsInvertAndTheTablePageReadByXmllint) {
    home.Write("editattr.par", "frequency\n");
    Edit2_Dialog_Record& w = Open_Just();
    Callback_Support::Record_Commands(&lines, false);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    // The characters <, > and & have a meaning in HTML, so the title reads back unchanged only if
    // the page escapes them.
    w.Description_Entry->set_text("Just <major> & co");
    Gdk::Rectangle cell;
    w.View->get_cell_area(Gtk::TreePath(w.Store->get_path(E::Find_Row(4))), *w.Pitch_Column, cell);
    int x = 0, y = 0;
    w.View->convert_bin_window_to_widget_coords(cell.get_x() + 5, cell.get_y() + cell.get_height() / 2, x, y);
    // The left click selects the row first: "Invert pitch" is in the popup only when a single row
    // is selected.
    X_Input::Click(*w.View, x, y);
    X_Input::Click(*w.View, x, y, 3);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Popup_Menu && w.Popup_Menu->get_mapped(); }));
    std::vector<Menu_Entry> entries;
    Collect(*w.Popup_Menu, entries);
    const Menu_Entry* invert = Find(entries, "_Invert pitch");
    ASSERT_NE(invert, nullptr);
    X_Input::Click(*invert->item);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Working() == "1/1 9/8 5/4 4/3 4/3 5/3 15/8 2/1"; })) << Working();
    // Cleared before the click, so that the wait below ends with a command sent by the Table
    // button and not with an earlier one.
    lines.clear();
    X_Input::Click(*w.Table_Button);
    const std::string page = Scale_Home::Home_Subdir_File("html", "scale.html");
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }));
    EXPECT_EQ(lines.back(), "@browse \"" + page + "\"");
    X_Input::Rest_Pointer();
    // Each call runs xmllint on the page again and also requires that it reports no errors. The
    // output ends with a newline, which the expected title includes.
    const auto xpath = [&](const char* path) {
        const Console_Process::Result run = Console_Process::Run_Program("/usr/bin/xmllint", {"--html", "--xpath", path, page}, "", std::nullopt);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors, "") << "the page parses as HTML";
        return run.output;
    };
    EXPECT_EQ(xpath("string(//title)"), "Orvel: Just <major> & co\n");
    std::istringstream cells(xpath("//tr/td/text()"));
    std::vector<std::string> words;
    for (std::string line; std::getline(cells, line);) {
        // The grid's padding in front of a text is cut off, and lines that are empty or all spaces
        // are dropped. An empty cell would thus make the count below fall short of 40.
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) words.push_back(line.substr(first));
    }
    // Deg, Pitch, Cents, FREQUENCY, Name.
    ASSERT_EQ(words.size(), 8u * 5u) << xpath("//tr/td/text()");
    const char* const pitches[] = {"1/1", "9/8", "5/4", "4/3", "4/3", "5/3", "15/8", "2/1"};
    for (std::size_t d = 0; d < 8; ++d) {
        const std::string* row = &words[d * 5];
        EXPECT_EQ(row[0], std::to_string(d));
        EXPECT_EQ(row[1], pitches[d]);
        const std::size_t slash = row[1].find('/');
        const double ratio = std::stod(row[1].substr(0, slash)) / std::stod(row[1].substr(slash + 1));
        // The page shows four decimals, so half a unit of the last one, 0.00005, is the largest
        // rounding error allowed, plus a little for the floating-point arithmetic.
        EXPECT_NEAR(std::stod(row[2]), 1200.0 * std::log2(ratio), 0.00005 + 1e-9) << row[1];
        EXPECT_EQ(row[2].size() - row[2].find('.'), 5u) << "four decimals: " << row[2];
        // 1/1 lies nine equal semitones below 440 Hz, at about 261.6256 Hz; 9/8 is then about
        // 294.3288 Hz.
        EXPECT_NEAR(std::stod(row[3]), 440.0 / std::pow(2.0, 9.0 / 12.0) * ratio, 0.0001) << row[1];
    }
    // Word 24 is the name in the row of degree 4. That row held 3/2 before the inversion, so the
    // name has followed the pitch to 4/3.
    EXPECT_EQ(words[4 * 5 + 4], "perfect fourth");
}

}  // namespace
