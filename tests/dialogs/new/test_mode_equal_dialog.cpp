// The "New ET Mode" window on a catalogue of ten modes: the groups of its list, the names of the
// mode on show and the search entry's icon, the notation of the division (BP, LT with its one
// "set lt_pars"), Next and Previous, the command lines of OK, Apply and Merge (and none that
// changes a scale after a failed mode), the popup menu's sensitivity and actions, the stored
// choices, and the step code and the steps of a scale in a division.
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/separatormenuitem.h>

#include <filesystem>

#include "dialogs/dialog_session.hpp"
#include "dialogs/new/mode_equal_dialog.hpp"
#include "model/modes.hpp"
#include "orvel_build_paths.h"

namespace {

using Mode_Equal_Dialog_Pkg::Mode_Equal_Dialog;
using Mode_Equal_Dialog_Pkg::Mode_Equal_Dialog_Record;
namespace Callbacks = Mode_Equal_Dialog_Pkg::Callbacks;

class Mode_Equal_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Use_Catalogue(true);
        Mode_Equal_Dialog_Pkg::Search_History.clear();
        Mode_Equal_Dialog_Pkg::Expanded = false;
        Callbacks::Et_Notation = Pitch_Notations::Notation_Code::E12;
        Callbacks::Last_Index = 0;
    }
    // The fixture catalogue as the home's "modenam.par", or none.
    void Use_Catalogue(bool present) {
        namespace fs = std::filesystem;
        fs::remove(home.Path() / "modenam.par");
        if (present) fs::copy_file(ORVEL_TEST_DATA_DIR "/modes/et_modes.par", home.Path() / "modenam.par");
        Modes::Initialize();
        Mode_Equal_Dialog_Pkg::Name_Words.clear();
    }
    Mode_Equal_Dialog_Record& Open() {
        Mode_Equal_Dialog_Record& dialog = Open_From_Menu("New", "_Mode", Mode_Equal_Dialog);
        Forget();
        return dialog;
    }
    static Mode_Equal_Dialog_Record& W() { return *Mode_Equal_Dialog(); }
    static void Search(const std::string& text) {
        W().Search_Entry->set_text(text);
        Gui_Test::Pump();
    }
    static void Octave(const std::string& text) { W().Octave_Entry->set_text(text); }
    static std::string Names() { return W().Et_Names_Label->get_text().raw(); }
    static std::string Current_Names() { return W().Current_Names_Label->get_text().raw(); }
    static std::string Icon() { return W().Search_Entry->get_icon_name(Gtk::ENTRY_ICON_SECONDARY).raw(); }
    static std::string Names_Tooltip() { return W().Et_Names_Label->get_tooltip_text().raw(); }
    // The row of the catalogue entry, or an empty iterator.
    static Gtk::TreeModel::iterator Row(int index) {
        for (const Gtk::TreeModel::iterator& top : W().Mode_Store->children()) {
            if ((*top)[Mode_Equal_Dialog_Pkg::Columns().index] == index) return top;
            for (const Gtk::TreeModel::iterator& child : top->children())
                if ((*child)[Mode_Equal_Dialog_Pkg::Columns().index] == index) return child;
        }
        return {};
    }
    static void Select(int index) {
        W().Mode_View->expand_all();
        W().Mode_Selection->select(Row(index));
        Gui_Test::Pump();
    }
    static int Selected() {
        const Gtk::TreeModel::iterator row = W().Mode_Selection->get_selected();
        return row ? static_cast<int>((*row)[Mode_Equal_Dialog_Pkg::Columns().index]) : 0;
    }
    void Click(Gtk::Button& button) {
        Forget();
        button.clicked();
        Gui_Test::Pump();
    }
    // The popup menu's items (separators left out) as built now: label and sensitivity.
    struct Item {
        std::string label;
        bool sensitive;
        Gtk::MenuItem* item;
    };
    static std::string Label_Of(Gtk::Widget& widget) {
        if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) return label->get_label().raw();
        if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
            for (Gtk::Widget* child : container->get_children())
                if (std::string text = Label_Of(*child); !text.empty()) return text;
        return {};
    }
    static std::vector<Item> Menu() {
        Callbacks::Create_Menu();
        Gui_Test::Pump();
        std::vector<Item> items;
        for (Gtk::Widget* child : W().Popup_Menu->get_children())
            if (dynamic_cast<Gtk::SeparatorMenuItem*>(child) == nullptr) {
                auto* item = dynamic_cast<Gtk::MenuItem*>(child);
                items.push_back({Label_Of(*item), item->get_sensitive(), item});
            }
        // Its items act without it on screen.
        W().Popup_Menu->popdown();
        Gui_Test::Pump();
        return items;
    }
    // "1" for each sensitive item, "0" for each other, in menu order.
    static std::string Sensitivity() {
        std::string text;
        for (const Item& item : Menu()) text += item.sensitive ? '1' : '0';
        return text;
    }
    void Choose(const std::string& label) {
        for (const Item& item : Menu())
            if (item.label == label) {
                ASSERT_TRUE(item.sensitive) << label;
                Forget();
                item.item->activate();
                Gui_Test::Pump();
                return;
            }
        FAIL() << "no menu item " << label;
    }
};

TEST_F(Mode_Equal_Window, OpensAtItsSizeWithAGroupForEachRunOfEqualDivisions) {
    Mode_Equal_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New ET Mode");
    EXPECT_EQ(dialog.Help_Subject(), "MODE/EQUAL");
    int width = 0, height = 0;
    dialog.get_size_request(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(820, 600));
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"_OK", "_Apply", "_Merge", "_Cancel", "_Help"}));
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    // Each top-level row with the entries of its group: 12, 19, 13, 12 again, 24.
    std::vector<std::vector<int>> groups;
    for (const Gtk::TreeModel::iterator& top : dialog.Mode_Store->children()) {
        groups.push_back({(*top)[Mode_Equal_Dialog_Pkg::Columns().index]});
        for (const Gtk::TreeModel::iterator& child : top->children())
            groups.back().push_back((*child)[Mode_Equal_Dialog_Pkg::Columns().index]);
    }
    EXPECT_EQ(groups, (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5}, {6}, {7, 8, 9}, {10}}));
    const Gtk::TreeModel::Row mixolydian = *Row(8);
    EXPECT_EQ(mixolydian[Mode_Equal_Dialog_Pkg::Columns().division], 12);
    EXPECT_EQ(Glib::ustring(mixolydian[Mode_Equal_Dialog_Pkg::Columns().steps]).raw(), "[7] 2 2 1 2 2 1 2");
    EXPECT_EQ(Glib::ustring(mixolydian[Mode_Equal_Dialog_Pkg::Columns().name]).raw(), "Mixolydian from G");
    EXPECT_EQ(mixolydian[Mode_Equal_Dialog_Pkg::Columns().size], 7);
    EXPECT_EQ(Glib::ustring(mixolydian[Mode_Equal_Dialog_Pkg::Columns().properties]).raw(), Modes::Mode_Properties(8));
    // The steps' alignment, in a group's first row and in the rows under it.
    EXPECT_FLOAT_EQ(mixolydian[Mode_Equal_Dialog_Pkg::Columns().alignment], 0.98f);
    EXPECT_FLOAT_EQ((*Row(7))[Mode_Equal_Dialog_Pkg::Columns().alignment], 0.98f);
    EXPECT_TRUE(dialog.Mode_View->get_headers_clickable());
    // No mode on show yet.
    for (Gtk::Widget* widget : std::initializer_list<Gtk::Widget*>{dialog.Ok_Button, dialog.Apply_Button, dialog.Merge_Button,
                                                                   dialog.Play_Up_Button, dialog.Play_Down_Button,
                                                                   dialog.Search_Buttons})
        EXPECT_FALSE(widget->get_sensitive());
    EXPECT_TRUE(dialog.Expand_Button->get_sensitive());
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2/1");
    EXPECT_EQ(Icon(), "edit-find");
    EXPECT_TRUE(Hist_Combo_Pkg::Contains(Mode_Equal_Dialog_Pkg::Name_Words, "nineteen"));
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Mode_Equal_Dialog_Pkg::Name_Words, "G")) << "one-letter words are left out";
    EXPECT_TRUE(Shows_On_Screen(dialog, work.File("mode_equal.png")));
    // The view shows the store filled before the view had it, from its first row, and searches
    // by name.
    EXPECT_EQ(dialog.Mode_View->get_model(), Glib::RefPtr<Gtk::TreeModel>(dialog.Mode_Store));
    EXPECT_EQ(dialog.Mode_View->get_search_column(), Mode_Equal_Dialog_Pkg::Columns().name.index());
    Gtk::TreeModel::Path first, last;
    ASSERT_TRUE(dialog.Mode_View->get_visible_range(first, last));
    EXPECT_EQ(first.to_string(), "0");
    EXPECT_EQ(last.to_string(), "4") << "the five groups, collapsed";

    // The toolbar's button presents the same window; Expand All is remembered for the next one.
    g_signal_emit_by_name(Main_Window_Pkg::Main_Window->Tool_Mode->gobj(), "clicked");
    Gui_Test::Pump();
    EXPECT_EQ(Mode_Equal_Dialog(), &dialog);
    dialog.Expand_Button->clicked();
    EXPECT_TRUE(Mode_Equal_Dialog_Pkg::Expanded);
    const int shown_width = dialog.get_allocated_width();
    const int shown_height = dialog.get_allocated_height();
    dialog.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Mode_Equal_Dialog(), nullptr);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Mode_Equal_Dialog_Size", 0, 0), std::make_pair(shown_width, shown_height));
    Open();
    EXPECT_TRUE(W().Mode_View->row_expanded(W().Mode_Store->get_path(Row(7))));
}

TEST_F(Mode_Equal_Window, WithoutACatalogueOneRowSaysSoAndCannotBeSelected) {
    Use_Catalogue(false);
    Mode_Equal_Dialog_Record& dialog = Open();
    ASSERT_EQ(dialog.Mode_Store->children().size(), 1u);
    EXPECT_EQ(Glib::ustring((*dialog.Mode_Store->children().begin())[Mode_Equal_Dialog_Pkg::Columns().steps]).raw(),
              "(modenam.par not found)");
    EXPECT_FALSE(dialog.Expand_Button->get_sensitive());
    EXPECT_FALSE(dialog.Collapse_Button->get_sensitive());
    EXPECT_FALSE(dialog.Mode_View->get_headers_clickable());
    dialog.Mode_Selection->select(dialog.Mode_Store->children().begin());
    Gui_Test::Pump();
    EXPECT_FALSE(dialog.Mode_Selection->get_selected());
    Callbacks::On_Row_Activated();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Mode_Equal_Dialog(), &dialog);
    EXPECT_TRUE(Shows_On_Screen(dialog, work.File("mode_equal_empty.png")));
}

TEST_F(Mode_Equal_Window, TheModeOnShowGivesItsNamesTheButtonsAndTheEntrysIcon) {
    Mode_Equal_Dialog_Record& dialog = Open();
    Search("2 2 1 2 2 2 1");
    EXPECT_EQ(Names(), " C D E F G A B C") << "eight names: the start and each step";
    EXPECT_EQ(Current_Names(), "") << "the current notation is the division's";
    EXPECT_EQ(Names_Tooltip(), "Note names in E12");
    EXPECT_EQ(Icon(), "emblem-default") << "the picture of gtk-apply";
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
    EXPECT_TRUE(dialog.Merge_Button->get_sensitive());
    EXPECT_TRUE(dialog.Play_Up_Button->get_sensitive());
    EXPECT_TRUE(dialog.Search_Buttons->get_sensitive());
    EXPECT_TRUE(lines.empty()) << "the refresh runs no command";
    // An unreadable octave: names in 2/1, but nothing to apply.
    Octave("x");
    EXPECT_EQ(Names(), " C D E F G A B C");
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
    EXPECT_TRUE(dialog.Play_Up_Button->get_sensitive());
    Octave("2/1");

    struct Case {
        const char* text;
        const char* names;
        const char* icon;
    };
    for (const Case& c : {Case{"minor", " C D Eb F G Ab Bb C (more found)", "emblem-default"},
                          Case{"2 2 x", "", "edit-find"}, Case{"2 2 -", "", ""}, Case{"0 0", "", ""},
                          Case{"lambda", " C D E Fb Gb Ab Bb C", "emblem-default"}, Case{"", "", "edit-find"}}) {
        SCOPED_TRACE(c.text);
        Search(c.text);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(Icon(), c.icon);
        EXPECT_EQ(dialog.Ok_Button->get_sensitive(), *c.names != '\0');
    }
    // A row's mode, from its starting degree; in another current notation both rows show.
    Select(8);
    EXPECT_EQ(Names(), " G A B C D E F G");
    Type("set notation E24");
    EXPECT_EQ(Current_Names(), " G A B C D E F G") << "the refresh after the notation changed";
    EXPECT_EQ(W().Current_Names_Label->get_tooltip_text(), "Note names in current notation E24 and current offset");
}

TEST_F(Mode_Equal_Window, ThirteenDivisionsOfThreeOverOneAreNamedInBohlenPierce) {
    Open();
    Select(6);
    EXPECT_EQ(Names_Tooltip(), "Note names in E26");
    Octave("3/1");
    EXPECT_EQ(Names_Tooltip(), "Note names in BP");
    EXPECT_EQ(Callbacks::Et_Notation, Pitch_Notations::Notation_Code::BP);
    EXPECT_EQ(Pitch_Notations::Number(Callbacks::Et_Notation), 637);
    EXPECT_TRUE(lines.empty());
}

class Mode_Equal_Lt_Window : public Mode_Equal_Window {
protected:
    std::string More_Settings() override { return "ET_Notation_Prefix LT\n"; }
};

TEST_F(Mode_Equal_Lt_Window, TheLinearTemperamentPrefixSetsItsParametersOnce) {
    Open();
    Search("3 3 2 3 3 3 2");
    EXPECT_EQ(lines, (std::vector<std::string>{"set lt_pars 1 19 0 2/1"}));
    EXPECT_EQ(Names_Tooltip(), "Note names in LT");
    EXPECT_EQ(Pitch_Notations::Lt_Parameters_Image(), "g = 1, N = 19, b = 0, oct = 2/1");
    // Refreshes with the same division and octave run nothing more.
    Octave("2");
    Type("set notation LT");
    EXPECT_EQ(lines, (std::vector<std::string>{"set lt_pars 1 19 0 2/1", "set notation LT"}));
}

TEST_F(Mode_Equal_Window, NextAndPreviousWrapThroughEveryMatch) {
    Mode_Equal_Dialog_Record& dialog = Open();
    Search("minor");
    std::vector<int> found;
    for (int i = 0; i < 4; ++i) {
        dialog.Next_Button->clicked();
        Gui_Test::Pump();
        found.push_back(Selected());
    }
    EXPECT_EQ(found, (std::vector<int>{3, 5, 7, 3}));
    found.clear();
    for (int i = 0; i < 4; ++i) {
        dialog.Previous_Button->clicked();
        Gui_Test::Pump();
        found.push_back(Selected());
    }
    EXPECT_EQ(found, (std::vector<int>{7, 5, 3, 7}));
    // A pattern with a wildcard finds a child row and opens its group; nothing found changes nothing.
    Search("mixo*");
    EXPECT_EQ(Callbacks::Last_Index, 0);
    Callbacks::On_Search_Icon_Pressed();
    Gui_Test::Pump();
    EXPECT_EQ(Selected(), 8);
    EXPECT_TRUE(dialog.Mode_View->row_expanded(dialog.Mode_Store->get_path(Row(7))));
    EXPECT_EQ(Names(), " G A B C D E F G");
    Search("zzzz");
    dialog.Next_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(Mode_Equal_Window, ApplyRunsTheModeTheOctaveTheNotationAndTheListing) {
    Make_Scale({"3/2", "2/1"});
    Open();
    Select(1);
    struct Case {
        const char* octave;
        bool set_notation;
        std::vector<std::string> lines;
    };
    const std::string mode = "mode/equal 2 2 1 2 2 2 1";
    for (const Case& c : {Case{"2/1", false, {mode, "show scale"}},
                          Case{"3/1", false, {mode, "multiply/absolute 3/1", "show scale"}},
                          Case{"2", false, {mode, "show scale"}},
                          Case{" ", false, {mode, "show scale"}},
                          Case{"2/1", true, {mode, "set notation E12", "show scale"}}}) {
        SCOPED_TRACE(c.octave);
        Octave(c.octave);
        Callbacks::Set_Notation_On_Apply = c.set_notation;
        Click(*W().Apply_Button);
        EXPECT_EQ(lines, c.lines);
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    }
    Callbacks::Set_Notation_On_Apply = false;
    Octave("2/1");
    Click(*W().Merge_Button);
    EXPECT_EQ(lines, (std::vector<std::string>{mode, "show scale", "merge 32", "show scale"}));
    // OK: the window goes first; the steps join the history.
    Click(*W().Ok_Button);
    EXPECT_EQ(Mode_Equal_Dialog(), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{mode, "show scale"}));
    EXPECT_TRUE(Hist_Combo_Pkg::Contains(Mode_Equal_Dialog_Pkg::Search_History, "2 2 1 2 2 2 1"));
    // A double click on a row acts as OK.
    Open();
    Select(2);
    Callbacks::On_Row_Activated();
    Gui_Test::Pump();
    EXPECT_EQ(Mode_Equal_Dialog(), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"mode/equal 2 1 2 2 2 1 2", "show scale"}));
}

class Mode_Equal_Small_Window : public Mode_Equal_Window {
protected:
    std::string More_Settings() override { return "Max_Scale_Size 5\n"; }
};

class Mode_Equal_Undo_Window : public Mode_Equal_Window {
protected:
    std::string More_Settings() override { return "Mode_Equal_Undo_Button 1\n"; }
};

TEST_F(Mode_Equal_Undo_Window, TheSettingPutsAnUndoButtonBetweenApplyAndMerge) {
    Mode_Equal_Dialog_Record& dialog = Open();
    EXPECT_EQ(Button_Labels(*dialog.Button_Box),
              (std::vector<std::string>{"_OK", "_Apply", "_Undo", "_Merge", "_Cancel", "_Help"}));
    Click(*dialog.Undo_Button);
    EXPECT_EQ(lines, (std::vector<std::string>{"undo"}));
}

TEST_F(Mode_Equal_Small_Window, AFailedModeIsFollowedByNothingThatChangesAScale) {
    Make_Scale({"3/2", "2/1"});
    Open();
    Search("2 2 1 2 2 2 1");
    Octave("3/1");
    Click(*W().Apply_Button);
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(lines, (std::vector<std::string>{"mode/equal 2 2 1 2 2 2 1"}));
    Click(*W().Merge_Button);
    EXPECT_EQ(lines, (std::vector<std::string>{"mode/equal 2 2 1 2 2 2 1"}));
    EXPECT_EQ(Current_Scale(), "1/1 3/2 2/1");
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Mode_Equal_Dialog_Pkg::Search_History, "2 2 1 2 2 2 1"));
}

TEST_F(Mode_Equal_Window, ThePopupMenuOffersWhatTheWindowsStateAllows) {
    Open();
    // Top, Bottom, Other mode entry, Interval pattern, scale 1, command line, Apply, Send, Merge,
    // Morph, Anti morph, Solve, Collapse, Expand, Fit, Get from scale, Set notation, the three
    // checks, HTML, List.
    const std::vector<Item> items = Menu();
    std::vector<std::string> labels;
    for (const Item& item : items) labels.push_back(item.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"_Top", "_Bottom", "Cop_y to Other mode entry", "Copy to Inter_val pattern dialog",
                                                "Copy to scale _1", "_Insert in command line", "_Apply", "_Send synth tuning",
                                                "_Merge", "Mor_ph (add steps)", "Anti morph (s_ubtract steps)",
                                                "_Solve for intervals in scale 1", "_Collapse all", "E_xpand all",
                                                "Fit to mode of _ET", "_Get from scale", "Set _notation to E12",
                                                "Set notation _with Apply", "_Show mode size column",
                                                "Show mode p_roperties column", "_Write table to HTML file",
                                                "_List of modes in main window"}));
    EXPECT_EQ(Sensitivity(), "1100000000001110011111");
}

TEST_F(Mode_Equal_Window, ThePopupMenusSensitivityFollowsTheModeTheRowAndTheScales) {
    Open();
    // No row, an empty entry, an empty current scale and scale 1.
    EXPECT_EQ(Sensitivity(), "1100000000001110011111");
    // A typed step list: the copies, the command line and Apply; Solve once scale 1 has notes.
    Search("2 2 1 2 2 2 1");
    EXPECT_EQ(Sensitivity(), "1101111000001110011111");
    Make_Scale({"3/2", "2/1"});
    Type("copy 0 1");
    // A selected row: also the row's items; Get from scale for a scale in an equal division.
    Type("equaltemp 12");
    Select(4);
    EXPECT_EQ(Sensitivity(), "1111111111111111111111");
    Type("set notation E12");
    Select(1);
    EXPECT_EQ(Sensitivity(), "1111111111111111011111") << "the notation is the division's already";
}

TEST_F(Mode_Equal_Window, ThePopupMenusActionsRunTheirLinesAndCopies) {
    std::vector<Window_Registry::Arguments>& patterns = Fake_Window("Pattern_Dialog_Pkg");
    Open();
    // The division's notation, when the current one differs.
    Type("set notation E19");
    Search("2 2 1 2 2 2 1");
    Choose("Set _notation to E12");
    EXPECT_EQ(lines, (std::vector<std::string>{"set notation E12"}));
    // The interval-pattern window gets the step code and the octave; a name pattern copies nothing.
    Search("3 10 11");
    Octave("3/1");
    Choose("Copy to Inter_val pattern dialog");
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0], (Window_Registry::Arguments{"3 A B", "3/1"}));
    Octave("2/1");
    Search("minor");
    Choose("Copy to Inter_val pattern dialog");
    EXPECT_EQ(patterns.size(), 1u);
    Select(8);
    Choose("Copy to Inter_val pattern dialog");
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[1], (Window_Registry::Arguments{"2 2 1 2 2 1 2", "2/1"}));
    // The row's steps into the entry, which then shows them instead of the row.
    Choose("Cop_y to Other mode entry");
    EXPECT_EQ(W().Search_Entry->get_text(), "[7] 2 2 1 2 2 1 2");
    EXPECT_EQ(Selected(), 0);
    // Scale memory 1 without a command; a text naming no mode is one error line and keeps it.
    Search("2 2 1 2 2 2 1");
    Choose("Copy to scale _1");
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Scale_Desktop::Length_Of(1), 7);
    Search("nothing like it");
    Choose("Copy to scale _1");
    EXPECT_TRUE(Status_Shows_Error());
    EXPECT_EQ(Scale_Desktop::Length_Of(1), 7);
    // Solve: the line, the steps after two blanks.
    Search("2 2 1 2 2 2 1");
    Callback_Support::Record_Commands(&lines, false);
    Choose("_Solve for intervals in scale 1");
    EXPECT_EQ(lines, (std::vector<std::string>{"mode/solve 1  2 2 1 2 2 2 1"}));
    // The HTML page of the catalogue, opened in the browser; no second page without its catalogue.
    Choose("_Write table to HTML file");
    EXPECT_EQ(lines, (std::vector<std::string>{"@browse \"" + (home.Path() / "modename.html").string() + "\""}));
    EXPECT_TRUE(std::filesystem::exists(home.Path() / "modename.html"));
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "modi.html"));
    EXPECT_TRUE(boxes.empty());
    Callback_Support::Record_Commands(&lines, true);
    // The command line gets the mode command.
    Choose("_Insert in command line");
    EXPECT_EQ(Entry().get_text(), "mode/equal 2 2 1 2 2 2 1");
}

TEST_F(Mode_Equal_Window, GetFromScaleReadsTheScalesStepsInItsDivision) {
    Make_Scale({"200.0", "400.0", "500.0", "700.0", "900.0", "1100.0", "2/1"});
    Open();
    Choose("_Get from scale");
    EXPECT_EQ(Callbacks::Scale_Division, 12);
    EXPECT_EQ(W().Search_Entry->get_text(), "2 2 1 2 2 2 1");
    EXPECT_EQ(W().Octave_Entry->get_text(), "%n");
    EXPECT_EQ(Names(), " C D E F G A B C");
    // A just scale that lies in 53 divisions.
    Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    EXPECT_EQ(Callbacks::Steps_In_Division(Scale_Desktop::Current_Scale(), 53), "9 8 5 9 8 9 5");
    EXPECT_EQ(Callbacks::Steps_In_Division(Scale_Bounded::Scale(10), 12), "");
}

TEST_F(Mode_Equal_Window, TheColumnsChoicesAndTheNotationSwitchSurviveARestart) {
    Open();
    Choose("_Show mode size column");
    EXPECT_FALSE(W().Size_Column->get_visible());
    Choose("Show mode p_roperties column");
    EXPECT_FALSE(W().Properties_Column->get_visible());
    Choose("Set notation _with Apply");
    EXPECT_TRUE(Callbacks::Set_Notation_On_Apply);
    W().Cancel_Button->clicked();
    Gui_Test::Pump();
    Orvel_Ini::Save();
    Callbacks::Show_Size = Callbacks::Show_Props = true;
    Callbacks::Set_Notation_On_Apply = false;
    Orvel_Ini::Load();
    Open();
    EXPECT_FALSE(W().Size_Column->get_visible());
    EXPECT_FALSE(W().Properties_Column->get_visible());
    EXPECT_TRUE(Callbacks::Set_Notation_On_Apply);
    std::vector<Item> items = Menu();
    EXPECT_FALSE(dynamic_cast<Gtk::CheckMenuItem*>(items[18].item)->get_active());
    EXPECT_TRUE(dynamic_cast<Gtk::CheckMenuItem*>(items[17].item)->get_active());
    Choose("_Show mode size column");
    EXPECT_TRUE(W().Size_Column->get_visible());
}

TEST(Mode_Equal_Steps_Code, EachStepBecomesOneCharacterAndOtherTextsNone) {
    struct Case {
        const char* steps;
        std::optional<std::string> code;
    };
    for (const Case& c : {Case{"3 10 11", "3 A B"}, Case{"2 2 1 2 2 2 1", "2 2 1 2 2 2 1"}, Case{"[4] 2 2 1", "2 2 1"},
                          Case{"-2, 35:200", "2 Z \xff"}, Case{"", ""}, Case{"  9\t10\n", "9 A"}, Case{"201", std::nullopt},
                          Case{"minor", std::nullopt}, Case{"2 [4] 1", std::nullopt}, Case{"2 -", std::nullopt}}) {
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(Callbacks::Steps_Code_Of(c.steps), c.code);
    }
}

}  // namespace
