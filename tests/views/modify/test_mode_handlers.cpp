// The Modes window at work: the list of the modes of the scale's size, the degrees and note names
// of the selected mode from another first degree and as a complement, the MODE lines that OK,
// Apply and a double click run, the search, the context menu's items, a scale size without modes,
// the refresh after a notation change, and what closing stores; the search typed and its icon
// clicked, and a double click applying a mode, through the X server.
#include <gdk/gdkkeysyms.h>
#include <gtkmm/checkmenuitem.h>

#include <cmath>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "gui/main_window.hpp"
#include "model/modes.hpp"
#include "model/scale_bounded.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"
#include "views/modify/mode_dialog.hpp"

namespace {

namespace CB = Mode_Dialog_Pkg::Callbacks;
using Mode_Dialog_Pkg::Mode_Dialog_Record;

// A small catalogue: among the six modes of 12 steps two named "Dorian", two "Mixolydian" (one
// starting on degree 5) and a "Minor" that comes after a "Minor" of 7 steps; three of 7 steps.
constexpr const char* Fixture_Catalogue =
    "20\n12\n"
    "2 2 1 2 2 2 1 Major, Ionian\n"
    "2 1 2 2 2 1 2 Dorian\n"
    "2 2 1 2 2 1 2 Mixolydian\n"
    "1 2 2 2 1 2 2 Dorian, Phrygian flat\n"
    "2 2 1 2 2 1 2 [5] Mixolydian, from the fifth\n"
    "2 2 2 1 Seven steps tetra\n"
    "1 1 1 1 1 1 1 Equal seven\n"
    "3 2 2 Minor\n"
    "2 1 2 2 1 2 2 Minor, Aeolian\n";

class Mode_Handlers : public Gui_Session {
protected:
    void TearDown() override {
        Mode_Dialog_Pkg::Destroy_Window();
        Gui_Session::TearDown();
        Modes::Initialize();
    }
    // The lines are recorded and not run: applying a mode changes the scale and so the list.
    void Record_Only() { Callback_Support::Record_Commands(&lines, false); }
    void Use_Fixture_Catalogue() {
        home.Write("modenam.par", Fixture_Catalogue);
        Modes::Initialize();
    }
    // Opens the window on an equal temperament of N tones.
    Mode_Dialog_Record& Open(int n) {
        Type("equaltemp " + std::to_string(n));
        Mode_Dialog_Pkg::Show_Dialog();
        Gui_Test::Pump();
        Mode_Dialog_Record* window = Mode_Dialog_Pkg::Instance();
        if (window == nullptr) throw std::runtime_error("the Modes window is not open");
        return *window;
    }
    Gtk::TreeModel::iterator Row(Mode_Dialog_Record& window, int position) {
        return window.Mode_Store->children()[static_cast<unsigned>(position)];
    }
    // Selects the listed row of the catalogue entry whose first name is Name.
    void Select(Mode_Dialog_Record& window, const std::string& name) {
        for (const Gtk::TreeModel::Row& row : window.Mode_Store->children())
            if (Modes::Mode_First_Name(row[window.Columns.Entry]) == name) {
                window.Selection->select(row);
                Gui_Test::Pump();
                return;
            }
        FAIL() << name << " is not listed";
    }
    int Selected_Position(Mode_Dialog_Record& window) {
        const Gtk::TreeModel::iterator row = window.Selection->get_selected();
        return row ? window.Mode_Store->get_path(row)[0] : -1;
    }
    std::string Degrees(Mode_Dialog_Record& window) { return window.Degrees_Label->get_text().raw(); }
    void Search(Mode_Dialog_Record& window, const std::string& text) {
        window.Search_Entry->set_text(text);
        window.Search_Entry->activate();
        Gui_Test::Pump();
    }
    // The item of the window's menu whose label (with its mnemonic) is Label.
    Gtk::MenuItem* Menu_Item(Mode_Dialog_Record& window, const std::string& label) {
        CB::Show_Popup_Menu();
        Gui_Test::Pump();
        if (!window.Popup_Menu) return nullptr;
        for (Gtk::Widget* child : window.Popup_Menu->get_children())
            if (auto* item = dynamic_cast<Gtk::MenuItem*>(child); item != nullptr && Label_Of(*item) == label) return item;
        return nullptr;
    }
    static std::string Label_Of(Gtk::Widget& widget) {
        if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) return label->get_label().raw();
        if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
            for (Gtk::Widget* child : container->get_children())
                if (std::string found = Label_Of(*child); !found.empty()) return found;
        return {};
    }
    void Activate(Mode_Dialog_Record& window, const std::string& label) {
        Gtk::MenuItem* item = Menu_Item(window, label);
        ASSERT_NE(item, nullptr) << label;
        ASSERT_TRUE(item->get_sensitive()) << label;
        item->activate();
        Gui_Test::Pump();
    }
    bool Ran(const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

int Entries_Of_Division(int n) {
    int count = 0;
    for (int i = 1; i <= Modes::Count(); ++i) count += Modes::Mode_Division(i) == n;
    return count;
}

TEST_F(Mode_Handlers, ATwelveToneScaleListsTheTwelveStepModesAndTheMajorModesDegrees) {
    Mode_Dialog_Record& window = Open(12);
    const int twelves = Entries_Of_Division(12);
    ASSERT_GE(twelves, 2);
    EXPECT_EQ(window.get_title().raw(), "Apply Mode of Size 12");
    EXPECT_EQ(window.Status_Label->get_text().raw(), "Scale size: 12, number of modes: " + std::to_string(twelves));
    EXPECT_EQ(CB::Row_Count, twelves);
    EXPECT_EQ(window.Mode_Store->children().size(), static_cast<std::size_t>(twelves));
    EXPECT_TRUE(window.Size_Column->get_visible());
    EXPECT_FALSE(window.Props_Column->get_visible());
    EXPECT_TRUE(window.Search_Box->get_sensitive());
    // Nothing selected yet.
    EXPECT_FALSE(window.Ok_Button->get_sensitive());
    EXPECT_FALSE(window.Complement_Box->get_sensitive());
    EXPECT_EQ(CB::Step_Count, 0);

    Select(window, "Major");
    EXPECT_EQ(Degrees(window), "Degrees: 0 2 4 5 7 9 11 12");
    EXPECT_EQ(window.Names_Label->get_text().raw(), " C D E F G A B C.1");
    EXPECT_EQ(window.Names_Label->get_tooltip_text().raw(), "Note names in current notation E12 and current offset");
    EXPECT_TRUE(window.Ok_Button->get_sensitive());
    EXPECT_TRUE(window.Apply_Button->get_sensitive());
    EXPECT_TRUE(window.Complement_Box->get_sensitive());
    EXPECT_EQ(CB::Step_Count, 7);
    EXPECT_EQ(CB::First_Degree, 0);
    EXPECT_EQ(window.First_Degree_Spin->get_adjustment()->get_upper(), 11);
    // The major mode's own row.
    const Gtk::TreeModel::Row row = *window.Selection->get_selected();
    EXPECT_EQ(row[window.Columns.Steps], " 2 2 1 2 2 2 1");
    EXPECT_EQ(row[window.Columns.Size], 7);
    EXPECT_EQ(Glib::ustring(row[window.Columns.Properties]).size(), 9u);

    window.Complement_Check->set_active(true);
    EXPECT_EQ(Degrees(window), "Degrees: 1 3 6 8 10");
    EXPECT_TRUE(CB::Complement_Active());
    window.Complement_Check->set_active(false);
    window.First_Degree_Spin->set_value(5);
    EXPECT_EQ(CB::First_Degree, 5);
    EXPECT_EQ(Degrees(window), "Degrees: 5 7 9 10 12 (0) 14 (2) 16 (4) 17 (5)");
    EXPECT_EQ(window.Names_Label->get_text().raw(), " F G A Bb C.1 D.1 E.1 F.1");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("modes_12.png"), 8));
}

TEST_F(Mode_Handlers, ApplyRunsTheStepsFromTheChosenDegreeAndItsComplement) {
    Mode_Dialog_Record& window = Open(12);
    Select(window, "Major");
    window.First_Degree_Spin->set_value(5);
    lines.clear();
    Record_Only();
    window.Apply_Button->clicked();
    window.Complement_Check->set_active(true);
    window.Apply_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"mode [5] 2 2 1 2 2 2 1", "mode/complement [5] 2 2 1 2 2 2 1"}));
    // Apply keeps the window, the list and the choices.
    ASSERT_EQ(Mode_Dialog_Pkg::Instance(), &window);
    EXPECT_TRUE(window.Complement_Check->get_active());
}

TEST_F(Mode_Handlers, AtItsOwnFirstDegreeAModeIsAppliedByANameThatFindsItAloneElseByItsSteps) {
    Use_Fixture_Catalogue();
    Mode_Dialog_Record& window = Open(12);
    ASSERT_EQ(CB::Row_Count, 6);
    Record_Only();
    struct Case {
        int position;
        const char* line;
    };
    const std::vector<Case> cases{
        {0, "mode Major"},                  // one "Major" of 12 steps
        {1, "mode  2 1 2 2 2 1 2"},         // two modes named "Dorian"
        {4, "mode [5] 2 2 1 2 2 1 2"},      // two "Mixolydian", this one from degree 5
        {5, "mode  2 1 2 2 1 2 2"},         // MODE would take the "Minor" of 7 steps
    };
    for (const Case& c : cases) {
        window.Selection->select(Row(window, c.position));
        Gui_Test::Pump();
        lines.clear();
        window.Mode_View->row_activated(window.Mode_Store->get_path(Row(window, c.position)), *window.Mode_View->get_column(0));
        Gui_Test::Pump();
        EXPECT_EQ(lines, std::vector<std::string>{c.line}) << c.position;
    }
    // A first degree other than the mode's own is applied by its steps.
    window.Selection->select(Row(window, 0));
    window.First_Degree_Spin->set_value(2);
    lines.clear();
    window.Apply_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"mode [2] 2 2 1 2 2 2 1"});
}

TEST_F(Mode_Handlers, OkRunsTheModeClosesTheWindowAndStoresItsPlace) {
    Use_Fixture_Catalogue();
    Mode_Dialog_Record& window = Open(12);
    window.Selection->select(Row(window, 0));
    Gui_Test::Pump();
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Mode_Dialog_Pos", -99, -99), std::make_pair(-99, -99));
    lines.clear();
    window.Ok_Button->clicked();
    EXPECT_EQ(Mode_Dialog_Pkg::Instance(), nullptr);
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"mode Major"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7);
    EXPECT_NE(Orvel_Ini::Get_Integer_Pair("Mode_Dialog_Pos", -99, -99), std::make_pair(-99, -99));
    EXPECT_EQ(CB::Step_Count, 0);
    EXPECT_EQ(CB::First_Degree, 0);
    EXPECT_FALSE(CB::Complement_Active());
}

TEST_F(Mode_Handlers, ASizeWithoutModesShowsOneItalicRowThatIsNeverAMode) {
    Use_Fixture_Catalogue();
    Mode_Dialog_Record& window = Open(6);
    EXPECT_EQ(window.get_title().raw(), "Apply Mode of Size 6");
    EXPECT_EQ(window.Status_Label->get_text().raw(), "Scale size: 6, number of modes: 0");
    ASSERT_EQ(window.Mode_Store->children().size(), 1u);
    const Gtk::TreeModel::Row row = *Row(window, 0);
    EXPECT_EQ(row[window.Columns.Names], "<span style=\"italic\">no modes of size 6 found in modenam.par</span>");
    EXPECT_FALSE(window.Ok_Button->get_sensitive());
    EXPECT_FALSE(window.Apply_Button->get_sensitive());
    EXPECT_FALSE(window.Search_Box->get_sensitive());
    EXPECT_FALSE(window.Size_Column->get_visible());
    EXPECT_FALSE(window.Props_Column->get_visible());
    EXPECT_TRUE(CB::Handlers_Blocked);

    lines.clear();
    window.Selection->select(Row(window, 0));
    window.Mode_View->row_activated(window.Mode_Store->get_path(Row(window, 0)), *window.Mode_View->get_column(0));
    CB::Apply_Selected_Mode(false);
    Search(window, "Major");
    CB::Menu_Action("a");
    CB::Menu_Action("y");
    Gui_Test::Pump();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(CB::Step_Count, 0);
    EXPECT_EQ(Degrees(window), "");
    EXPECT_EQ(Entry().get_text().raw(), "");

    // A size with modes again lets the handlers run.
    Type("equaltemp 12");
    EXPECT_FALSE(CB::Handlers_Blocked);
    EXPECT_EQ(CB::Row_Count, 6);
    window.Selection->select(Row(window, 0));
    Gui_Test::Pump();
    EXPECT_EQ(CB::Step_Count, 7);
}

TEST_F(Mode_Handlers, AnEmptiedScaleListsNoModesOfSizeZero) {
    // An entry without steps has the division 0; it is no mode of an empty scale.
    home.Write("modenam.par", std::string("20\n12\n2 2 1 2 2 2 1 Major\n \n"));
    Modes::Initialize();
    ASSERT_EQ(Modes::Count(), 2);
    ASSERT_EQ(Modes::Mode_Division(2), 0);
    Mode_Dialog_Record& window = Open(12);
    Type("clear");
    EXPECT_EQ(CB::Row_Count, 0);
    EXPECT_EQ(window.Status_Label->get_text().raw(), "Scale size: 0, number of modes: 0");
    ASSERT_EQ(window.Mode_Store->children().size(), 1u);
    window.Selection->select(Row(window, 0));
    Gui_Test::Pump();
    EXPECT_EQ(CB::Step_Count, 0);
}

TEST_F(Mode_Handlers, TheSearchGoesOnAfterTheSelectedRowAndWraps) {
    Use_Fixture_Catalogue();
    Mode_Dialog_Record& window = Open(12);
    struct Step {
        const char* text;
        int found;  // the position selected afterwards
    };
    // Row 0 Major, 1 Dorian, 2 Mixolydian, 3 Dorian (Phrygian flat), 4 Mixolydian from the fifth,
    // 5 Minor.
    const std::vector<Step> steps{
        {"mixo*", 2},    // a pattern
        {"mixo*", 4},    // the next match
        {"mixo*", 2},    // wrapped around the end
        {"Dorien", 3},   // misspelt: by similarity, after the selected row
        {"Dorien", 1},   // wrapped
        {"Zzyzxq", 1},   // no match: nothing changes
        {"", 1},         // nothing to search
    };
    for (const Step& step : steps) {
        Search(window, step.text);
        EXPECT_EQ(Selected_Position(window), step.found) << step.text;
        EXPECT_EQ(CB::Last_Row, step.found) << step.text;
    }
    // A row the user selects is where the search goes on.
    window.Selection->select(Row(window, 3));
    Gui_Test::Pump();
    Search(window, "mixo*");
    EXPECT_EQ(Selected_Position(window), 4);
    // The icon searches as Enter does.
    window.Search_Entry->set_text("Ionian");
    g_signal_emit_by_name(window.Search_Entry->gobj(), "icon-press", GTK_ENTRY_ICON_SECONDARY, nullptr);
    Gui_Test::Pump();
    EXPECT_EQ(Selected_Position(window), 0);
    EXPECT_EQ(CB::Step_Count, 7);
}

TEST_F(Mode_Handlers, TheMenuCopiesTheModeToTheCommandLineUnrun) {
    Mode_Dialog_Record& window = Open(12);
    // Without a selection the mode's items are insensitive.
    for (const char* label : {"_Insert in command line", "Insert in command line by _note names", "Copy to F_retboard dialog",
                              "Copy na_me to search entry"}) {
        Gtk::MenuItem* item = Menu_Item(window, label);
        ASSERT_NE(item, nullptr) << label;
        EXPECT_FALSE(item->get_sensitive()) << label;
    }
    Select(window, "Major");
    lines.clear();
    Activate(window, "_Insert in command line");
    EXPECT_EQ(Entry().get_text().raw(), "mode  2 2 1 2 2 2 1");
    Activate(window, "Insert in command line by _note names");
    EXPECT_EQ(Entry().get_text().raw(), "mode/notation  C D E F G A B C.1");
    window.Complement_Check->set_active(true);
    window.First_Degree_Spin->set_value(2);
    Activate(window, "_Insert in command line");
    EXPECT_EQ(Entry().get_text().raw(), "mode/complement [2] 2 2 1 2 2 2 1");
    EXPECT_TRUE(lines.empty());
    Activate(window, "Copy na_me to search entry");
    EXPECT_EQ(window.Search_Entry->get_text().raw(), "Major");
    // The menu goes after its item has run.
    EXPECT_FALSE(window.Popup_Menu);
}

TEST_F(Mode_Handlers, TheMenuHandsTheModeToTheOtherWindows) {
    Mode_Dialog_Record& window = Open(12);
    std::vector<Window_Registry::Arguments>& fretboard = Fake_Window("Fretboard_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& fretboard_mode = Fake_Window("Fretboard_Dialog_Pkg.Set_Mode");
    std::vector<Window_Registry::Arguments>& locations = Fake_Window("Location_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& locations_mode = Fake_Window("Location_Dialog_Pkg.Set_Mode");
    std::vector<Window_Registry::Arguments>& pattern = Fake_Window("Pattern_Dialog_Pkg");
    Select(window, "Major");
    window.First_Degree_Spin->set_value(3);
    Activate(window, "Copy to F_retboard dialog");
    Activate(window, "Copy to Show _Locations dialog");
    Activate(window, "Copy to Inter_val pattern dialog");
    EXPECT_EQ(fretboard, std::vector<Window_Registry::Arguments>{{}});
    EXPECT_EQ(fretboard_mode, std::vector<Window_Registry::Arguments>{{"Major"}});
    EXPECT_EQ(locations, std::vector<Window_Registry::Arguments>{{}});
    EXPECT_EQ(locations_mode, std::vector<Window_Registry::Arguments>{{"Major"}});
    // The steps alone, without the first degree.
    EXPECT_EQ(pattern, std::vector<Window_Registry::Arguments>{{"2 2 1 2 2 2 1"}});
}

TEST_F(Mode_Handlers, TheMenuSetsTheNotationListsTheModesAndApplies) {
    Use_Fixture_Catalogue();
    Mode_Dialog_Record& window = Open(12);
    Select(window, "Major");
    Gtk::MenuItem* notation = Menu_Item(window, "Set _notation to E12");
    ASSERT_NE(notation, nullptr);
    EXPECT_FALSE(notation->get_sensitive());  // E12 is the current system
    EXPECT_EQ(notation->get_tooltip_text().raw(), Pitch_Notations::Title_Of(Pitch_Notations::Notation_Code::E12));
    Type("set notation E24");
    ASSERT_EQ(Pitch_Notations::Current_Notation, Pitch_Notations::Notation_Code::E24);
    EXPECT_EQ(Menu_Item(window, "List of _modes of this size")->get_tooltip_text().raw(),
              "Show all modes with a step count of 12 in main window");
    lines.clear();
    Activate(window, "Set _notation to E12");
    EXPECT_EQ(Pitch_Notations::Current_Notation, Pitch_Notations::Notation_Code::E12);
    Record_Only();
    Activate(window, "List of _modes of this size");
    Activate(window, Globals::Stock_Label("gtk-apply"));
    EXPECT_EQ(lines, (std::vector<std::string>{"set notation E12", "mode/all_show 12", "mode Major"}));
}

TEST_F(Mode_Handlers, TheColumnAndClavierItemsActAtOnceAndPersistAfterReopening) {
    Mode_Dialog_Record& window = Open(12);
    ASSERT_TRUE(window.Size_Column->get_visible());
    Activate(window, "_Show mode size column");
    EXPECT_FALSE(window.Size_Column->get_visible());
    Activate(window, "Show mode p_roperties column");
    EXPECT_TRUE(window.Props_Column->get_visible());
    Activate(window, "_Copy one octave of mode to Chromatic Clavier chord as it changes");
    Activate(window, "_Focus to Chromatic Clavier as selection changes");
    EXPECT_TRUE(CB::Copy_Clavier);
    EXPECT_TRUE(CB::Focus_Clavier);
    auto* check = dynamic_cast<Gtk::CheckMenuItem*>(Menu_Item(window, "_Show mode size column"));
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->get_active());

    Select(window, "Major");
    window.Cancel_Button->clicked();
    EXPECT_EQ(Mode_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(CB::Step_Count, 0);
    EXPECT_FALSE(Orvel_Ini::Get_Boolean("Mode_Dialog_Show_Size", true));
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Mode_Dialog_Show_Props", false));
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Mode_Dialog_Copy_Clavier", false));
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Mode_Dialog_Focus_Clavier", false));
    EXPECT_NE(Orvel_Ini::Get_Integer_Pair("Mode_Dialog_Size", -1, -1), std::make_pair(-1, -1));
    EXPECT_NE(Orvel_Ini::Get_Integer_Pair("Mode_Dialog_Pos", -99, -99), std::make_pair(-99, -99));
    Gui_Test::Pump();

    Mode_Dialog_Record& again = Open(12);
    EXPECT_FALSE(again.Size_Column->get_visible());
    EXPECT_TRUE(again.Props_Column->get_visible());
    EXPECT_TRUE(CB::Copy_Clavier);
    EXPECT_TRUE(CB::Focus_Clavier);
    // The clavier is closed: its items open it through the registry.
    std::vector<Window_Registry::Arguments>& clavier = Fake_Window("Seven_Dialog_Pkg");
    Activate(again, "C_hromatic Clavier");
    EXPECT_EQ(clavier.size(), 1u);
}

TEST_F(Mode_Handlers, ANotationChangeAtTheSameSizeKeepsTheListAndSelectionAndRenewsTheNames) {
    Mode_Dialog_Record& window = Open(12);
    Select(window, "Major");
    window.First_Degree_Spin->set_value(5);
    const int position = Selected_Position(window);
    const Gtk::TreeModel::iterator first = Row(window, 0);
    const std::string before = window.Names_Label->get_text().raw();
    Type("set notation E24");
    EXPECT_EQ(Selected_Position(window), position);
    EXPECT_EQ(CB::Step_Count, 7);
    EXPECT_EQ(Row(window, 0), first);  // the same rows, not filled anew
    // The selection is shown anew from the mode's own first degree.
    EXPECT_EQ(CB::First_Degree, 0);
    EXPECT_EQ(Degrees(window), "Degrees: 0 2 4 5 7 9 11 12");
    EXPECT_EQ(window.Names_Label->get_tooltip_text().raw(), "Note names in current notation E24 and current offset");
    EXPECT_NE(window.Names_Label->get_text().raw(), "");
    // A change of size fills the list anew.
    Type("equaltemp 7");
    EXPECT_EQ(window.get_title().raw(), "Apply Mode of Size 7");
    EXPECT_EQ(CB::Row_Count, Entries_Of_Division(7));
    EXPECT_EQ(CB::Step_Count, 0);
    EXPECT_EQ(CB::Last_Row, -1);
}

TEST_F(Mode_Handlers, TheModifyMenuOpensIt) {
    Type("equaltemp 12");
    Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item("Modify", "_Mode...");
    ASSERT_NE(item, nullptr);
    item->activate();
    Gui_Test::Pump();
    ASSERT_NE(Mode_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Mode_Dialog_Pkg::Instance()->get_title().raw(), "Apply Mode of Size 12");
    EXPECT_NE(Status(), "Window not available");
}

// The search typed into its entry with Enter and the entry's icon clicked, then a double-click
// on the found row, all through the X server: the mode is applied to the current scale.
TEST_F(Mode_Handlers, TypedSearchesAndADoubleClickOnTheFoundRowApplyItsMode) {
    Use_Fixture_Catalogue();
    Mode_Dialog_Record& window = Open(12);
    Gui_Test::Pump();
    ASSERT_TRUE(X_Input::Focus(window));
    X_Input::Click(*window.Search_Entry);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return window.Search_Entry->has_focus(); }));
    X_Input::Type_Text("mixo*\n");
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Selected_Position(window) == 2; })) << Selected_Position(window);
    // The icon searches on after the selected row.
    const Gdk::Rectangle icon = window.Search_Entry->get_icon_area(Gtk::ENTRY_ICON_SECONDARY);
    ASSERT_GT(icon.get_width(), 0);
    X_Input::Click(*window.Search_Entry, icon.get_x() + icon.get_width() / 2, icon.get_y() + icon.get_height() / 2);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Selected_Position(window) == 4; })) << Selected_Position(window);
    // Back to row 2 by Enter, and a double-click on it.
    X_Input::Click(*window.Search_Entry);
    X_Input::Tap(GDK_KEY_Return);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Selected_Position(window) == 2; })) << Selected_Position(window);
    Gdk::Rectangle cell;
    window.Mode_View->get_cell_area(Gtk::TreePath("2"), *window.Mode_View->get_column(0), cell);
    int x = 0, y = 0;
    window.Mode_View->convert_bin_window_to_widget_coords(cell.get_x() + 8, cell.get_y() + cell.get_height() / 2, x, y);
    X_Input::Click(*window.Mode_View, x, y);
    X_Input::Click(*window.Mode_View, x, y);
    // Mixolydian, 2 2 1 2 2 1 2 steps of 100 cents.
    const std::vector<double> wanted{200, 400, 500, 700, 900, 1000, 1200};
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Scale_Desktop::Current_Length() == 7; })) << Scale_Desktop::Current_Length();
    for (int k = 1; k <= Scale_Desktop::Current_Length() && k <= 7; ++k)
        EXPECT_NEAR(1200 * Scale_Bounded::Octaves_Of(Scale_Desktop::Current_Scale(), k), wanted[size_t(k - 1)], 1e-9) << k;
    X_Input::Rest_Pointer();
}

}  // namespace

// The list and Apply met with the server's pointer: a click on a row selects that mode and shows
// its degrees (the steps 2 1 2 2 2 1 2 summed from 0) and a click on Apply runs it; a double
// click on a row runs that row's mode.
TEST_F(Mode_Handlers, AClickedRowAndTheClickedApplyRunTheMode) {
    Use_Fixture_Catalogue();
    Mode_Dialog_Record& window = Open(12);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(window));
    Record_Only();
    const auto row_point = [&](int position) {
        Gdk::Rectangle cell;
        window.Mode_View->get_cell_area(window.Mode_Store->get_path(Row(window, position)), *window.Mode_View->get_column(0), cell);
        int x = 0, y = 0;
        window.Mode_View->convert_bin_window_to_widget_coords(cell.get_x() + 4, cell.get_y() + cell.get_height() / 2, x, y);
        return X_Input::Screen_Point(*window.Mode_View, x, y);
    };
    ASSERT_TRUE(X_Input::Focus(window));
    X_Input::Move_Pointer(row_point(0));
    Gui_Test::Pump();
    lines.clear();
    X_Input::Click(row_point(0));
    X_Input::Click(row_point(0));
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"mode Major"});
    X_Input::Click(row_point(1));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Selected_Position(window) == 1; }, 3000)) << Selected_Position(window);
    EXPECT_EQ(Degrees(window), "Degrees: 0 2 3 5 7 9 10 12");
    lines.clear();
    X_Input::Click(*window.Apply_Button);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"mode  2 1 2 2 2 1 2"});
    X_Input::Rest_Pointer();
}
