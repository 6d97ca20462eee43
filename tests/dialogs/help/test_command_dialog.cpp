// The List of Commands window: the tree read from "commands.txt", the markup of the parameters,
// the buttons' states, Insert, Execute and Help, and the shipped file against the vocabulary.
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "dialogs/dialog_session.hpp"
#include "dialogs/help/command_dialog.hpp"
#include "interpreter/command_vocabulary.hpp"
#include "support/console_process.hpp"

namespace {

using Console_Process::Read_All;

// Fixture of the window tests. The helpers ask Instance() afresh at each call and keep no pointer,
// so they still work after a test has closed the window and opened it again.
class Command_List : public Gui_Session {
protected:
    void SetUp() override {
        Gui_Session::SetUp();
        // The window reads the file when it opens, so the small file has to lie there before Show.
        // A test that needs other contents overwrites or removes it first.
        home.Write("commands.txt", Read_All(ORVEL_TEST_DATA_DIR "/commands/groups.txt"));
    }
    void TearDown() override {
        Command_Dialog_Pkg::Destroy_Window();
        // Help_Mode is not part of the window and outlives it. Left on, it would make a double
        // click in the next test open help instead of inserting.
        Command_Dialog_Pkg::Help_Mode = false;
        Gui_Session::TearDown();
    }

    Command_Dialog_Pkg::Command_Dialog_Record& List() {
        Command_Dialog_Pkg::Command_Dialog_Record* list = Command_Dialog_Pkg::Instance();
        // A test that expects the window gets a readable failure here instead of a null
        // dereference. Tests that expect no window ask Instance() themselves.
        if (list == nullptr) throw std::runtime_error("the List of Commands is not open");
        return *list;
    }
    const Command_Dialog_Pkg::Columns& Cols() { return List().Model_Columns; }

    std::string Command_Of(const Gtk::TreeRow& row) { return Glib::ustring(row[Cols().Command]).raw(); }
    // This column holds Pango markup, not the plain text of the file: "&" reads "&amp;" here.
    std::string Parameters_Of(const Gtk::TreeRow& row) { return Glib::ustring(row[Cols().Parameters]).raw(); }

    // The tree as "command: child, child" lines.
    std::vector<std::string> Outline() {
        std::vector<std::string> outline;
        // Two levels are walked, groups and their children. A group without children gives its
        // name and a colon, "Iterate:", and each child adds a space, its command and a comma.
        for (const Gtk::TreeRow& group : List().Store->children()) {
            std::string line = Command_Of(group) + ":";
            for (const Gtk::TreeRow& child : group.children()) line += " " + Command_Of(child) + ",";
            outline.push_back(line);
        }
        return outline;
    }
    // Walks depth first and stops at the first match, a group before its children, so "@", which
    // is both, finds the group. The iterator is false when no row has the command.
    Gtk::TreeIter Find(const std::string& command) {
        Gtk::TreeIter found;
        List().Store->foreach_iter([&](const Gtk::TreeIter& row) {
            if (Command_Of(*row) != command) return false;
            found = row;
            return true;
        });
        return found;
    }
    void Select(const std::string& command) {
        Gtk::TreeIter row = Find(command);
        // A failed assertion leaves only this helper; the calling test runs on with the selection
        // it had.
        ASSERT_TRUE(row) << command;
        // A row inside a collapsed group cannot be selected, so its group is opened first. For a
        // group row this opens the group itself.
        List().Tree_View.expand_to_path(List().Store->get_path(row));
        List().Tree_View.get_selection()->select(row);
        Gui_Test::Pump();
    }
};

TEST_F(Command_List, GroupsFollowEmptyLinesAndSlashesAndCommentsBreakNothing) {
    Window_Registry::Show("Command_Dialog_Pkg");
    EXPECT_EQ(Outline(), (std::vector<std::string>{
                             "Add: Add/power, Add/golden,",  // the comment between them breaks nothing
                             "Copy: Copy/pitch, Copy/random,",   // a group line with "/" is also a child
                             "@: @,",                          // one beginning "@" is not
                             "Iterate:", "Spawn:", "Set: Set limit,", "Show: Show scale, Show/cents scale,"}));
    // The window remembers these two groups by iterator, and menu item 'X' later expands just
    // them. The flags tell whether the file had such a group, as an iterator is of use only then.
    EXPECT_TRUE(List().Has_Set_Group);
    EXPECT_TRUE(List().Has_Show_Group);
    EXPECT_EQ(Command_Of(*List().Show_Group), "Show");
    EXPECT_TRUE(List().get_visible());
}

TEST_F(Command_List, ParametersAreEscapedAndTheirBracketsShownUpright) {
    // The argument is the whole line of the file. The text after the first tab is taken with a
    // space before it, and each bracket gets a span of its own. The tab inside the tag belongs to
    // the expected string; markup takes it as white space.
    EXPECT_EQ(Command_Dialog_Pkg::Parameter_Markup("Add/power\tpitch [count]"),
              " pitch <span\tstyle=\"normal\">[</span>count<span\tstyle=\"normal\">]</span>");
    EXPECT_EQ(Command_Dialog_Pkg::Parameter_Markup("Add/golden\ta & b <c>"), " a &amp; b &lt;c&gt;");
    // Later tabs are dropped, so "x" and "y" join. A line without a tab gives an empty string, not
    // even the leading space.
    EXPECT_EQ(Command_Dialog_Pkg::Parameter_Markup("Add\tx\ty"), " xy");
    EXPECT_EQ(Command_Dialog_Pkg::Parameter_Markup("Add"), "");
    // The index where the first word ends: the "/" at 4, or the length, 7, when nothing ends the
    // word sooner.
    EXPECT_EQ(Command_Dialog_Pkg::Word_End("Copy/pitch\twhich"), 4u);
    EXPECT_EQ(Command_Dialog_Pkg::Word_End("Iterate"), 7u);

    Window_Registry::Show("Command_Dialog_Pkg");
    // The row's markup parses, and shows the text literally.
    const std::string markup = Parameters_Of(*Find("Add/golden"));
    // Pango allocates the plain text on success and leaves its release to the caller. On failure
    // the pointer stays null, so the early return of the assertion leaks nothing.
    char* text = nullptr;
    ASSERT_TRUE(pango_parse_markup(markup.c_str(), -1, 0, nullptr, &text, nullptr, nullptr)) << markup;
    EXPECT_STREQ(text, " a & b <c>");
    g_free(text);
}

TEST_F(Command_List, AllBracketedParametersMakeExecuteSensitiveAndTheDefault) {
    Window_Registry::Show("Command_Dialog_Pkg");
    Command_Dialog_Pkg::Command_Dialog_Record& list = List();
    // Nothing has been selected yet, so neither button has a command to work on.
    EXPECT_FALSE(list.Insert_Button->get_sensitive());
    EXPECT_FALSE(list.Execute_Button->get_sensitive());
    Select("Add");
    EXPECT_TRUE(Command_Dialog_Pkg::Parameters_Optional());
    EXPECT_TRUE(list.Insert_Button->get_sensitive());
    EXPECT_TRUE(list.Execute_Button->get_sensitive());
    // Enter follows the selection: Execute is the default while every parameter is optional, and
    // Insert takes over for Add/power, which needs a parameter typed first.
    EXPECT_TRUE(list.Execute_Button->has_default());
    Select("Add/power");
    EXPECT_FALSE(Command_Dialog_Pkg::Parameters_Optional());
    EXPECT_FALSE(list.Execute_Button->get_sensitive());
    EXPECT_TRUE(list.Insert_Button->has_default());
    // No parameters at all count as all optional.
    Select("Iterate");
    EXPECT_FALSE(Command_Dialog_Pkg::Parameters_Optional());
    Select("Show");
    EXPECT_TRUE(Command_Dialog_Pkg::Parameters_Optional());

    // The commands sent from here on land in "lines". "Add" is selected again because the last row
    // chosen was "Show".
    Callback_Support::Record_Commands(&lines, false);
    Select("Add");
    list.Execute_Button->clicked();
    // Execute sends the bare command, without the space that Insert puts after it, and leaves the
    // command line empty.
    EXPECT_EQ(lines.back(), "Add");
    EXPECT_EQ(Entry().get_text(), "");
}

TEST_F(Command_List, InsertWrapsIterateAroundTheEntryAndQuotesSpawn) {
    Window_Registry::Show("Command_Dialog_Pkg");
    struct Case {
        std::string command, entry, expected;
    };
    // Only Iterate keeps what the entry held, between quotes. The others replace it: Spawn with an
    // empty pair of quotes, "@" with nothing after it, an ordinary command with a space ready for
    // its parameters.
    const std::vector<Case> cases = {
        {"Iterate", "show scale", "Iterate \"show scale\" "},
        {"Spawn", "ignored", "Spawn \"\""},
        {"@", "ignored", "@"},
        {"Add/power", "ignored", "Add/power "},
    };
    for (const Case& c : cases) {
        Entry().set_text(c.entry);
        Select(c.command);
        List().Insert_Button->clicked();
        EXPECT_EQ(Entry().get_text(), c.expected) << c.command;
        // is_focus() asks for the focus widget within its own window, so it holds even when that
        // window is not the active one; has_focus() would need both.
        EXPECT_TRUE(Entry().is_focus());
    }
    // Insert writes to the command line and sends nothing.
    EXPECT_TRUE(lines.empty());
}

// By a user's hands through the X server: a click on the Iterate row selects it and a click on
// Insert wraps what the command line holds; then, with the keyboard focus given back to the
// list, letters typed into it search its Command column and Enter inserts the row found.
TEST_F(Command_List, AClickedRowIsInsertedAndTypedLettersFindTheRowThatEnterInserts) {
    Window_Registry::Show("Command_Dialog_Pkg");
    Command_Dialog_Pkg::Command_Dialog_Record& list = List();
    ASSERT_TRUE(Ready_For_Hands(list));
    Entry().set_text("show scale");
    Gdk::Rectangle place;
    // The area comes in the coordinates of the tree's inner window, which begins below the headers
    // when they show, while the click wants those of the widget. The point aimed at is 10 pixels
    // into the column, at half the row's height.
    list.Tree_View.get_background_area(list.Store->get_path(Find("Iterate")), *list.Command_Column, place);
    int x = 0, y = 0;
    list.Tree_View.convert_bin_window_to_widget_coords(place.get_x() + 10, place.get_y() + place.get_height() / 2, x, y);
    X_Input::Click(list.Tree_View, x, y);
    // Input sent through the X server comes back as events some time later, so each step waits for
    // its effect, up to the given milliseconds, before the next one relies on it.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Command_Dialog_Pkg::Selected_Command() == "Iterate"; }, 3000))
        << Command_Dialog_Pkg::Selected_Command();
    X_Input::Click(*list.Insert_Button);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Entry().get_text() == "Iterate \"show scale\" "; }, 3000)) << Entry().get_text();

    // The main window comes to the front with the focus in its command line.
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Window().has_toplevel_focus() && Entry().has_focus(); }, 3000));
    // Insert has handed the focus to the main window; letters typed now would go into the command
    // line.
    ASSERT_TRUE(Ready_For_Hands(list));
    list.Tree_View.grab_focus();  // the Insert button had the list's focus
    ASSERT_TRUE(X_Input::Wait_Until([&] { return list.Tree_View.has_focus(); }, 2000));
    // Emptied, so that "Copy " can only come from the Enter below.
    Entry().set_text("");
    // The search ignores case: "cop" finds "Copy".
    X_Input::Type_Text("cop");
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Command_Dialog_Pkg::Selected_Command() == "Copy"; }, 3000))
        << Command_Dialog_Pkg::Selected_Command();
    X_Input::Tap(GDK_KEY_Return);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Entry().get_text() == "Copy "; }, 3000)) << Entry().get_text();
    EXPECT_TRUE(lines.empty());
    X_Input::Rest_Pointer();
}

TEST_F(Command_List, AfterHelpADoubleClickOpensHelpUntilInsertIsPressed) {
    // Records the arguments of each opening in place of the real help window, so the size of the
    // list counts the openings.
    std::vector<Window_Registry::Arguments>& help = Fake_Window("Help_Dialog_Pkg");
    Window_Registry::Show("Command_Dialog_Pkg");
    Select("Copy/pitch");
    // Activates the row as a double click does, without going through the pointer.
    List().Tree_View.row_activated(List().Store->get_path(Find("Copy/pitch")), *List().Command_Column);
    EXPECT_TRUE(help.empty());
    EXPECT_EQ(Entry().get_text(), "Copy/pitch ");

    List().Help_Button->clicked();
    EXPECT_EQ(help, (std::vector<Window_Registry::Arguments>{{"Copy/pitch"}}));
    // Emptied, so that an entry still empty after the activation proves that nothing was inserted.
    Entry().set_text("");
    List().Tree_View.row_activated(List().Store->get_path(Find("Copy/pitch")), *List().Command_Column);
    EXPECT_EQ(help.size(), 2u);
    EXPECT_EQ(Entry().get_text(), "");

    List().Insert_Button->clicked();
    EXPECT_FALSE(Command_Dialog_Pkg::Help_Mode);
}

TEST_F(Command_List, AMissingFileShowsTheFileNotFoundBoxAndNoWindow) {
    std::filesystem::remove(home.File("commands.txt"));
    Window_Registry::Show("Command_Dialog_Pkg");
    EXPECT_EQ(Command_Dialog_Pkg::Instance(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "File not found: commands.txt");
}

TEST_F(Command_List, OpeningAgainReadsNothingButClosingForgetsTheWindow) {
    Window_Registry::Show("Command_Dialog_Pkg");
    Command_Dialog_Pkg::Command_Dialog_Record* first = Command_Dialog_Pkg::Instance();
    // The file changes behind the open window. The second Show must keep the same window and its
    // seven groups; the new contents appear only after Close.
    home.Write("commands.txt", "Echo\ttext\n");
    Window_Registry::Show("Command_Dialog_Pkg");
    EXPECT_EQ(Command_Dialog_Pkg::Instance(), first);
    EXPECT_EQ(Outline().size(), 7u);

    List().Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Command_Dialog_Pkg::Instance(), nullptr);
    Window_Registry::Show("Command_Dialog_Pkg");
    // A first line without "/" makes a group and no child.
    EXPECT_EQ(Outline(), std::vector<std::string>{"Echo:"});
}

TEST_F(Command_List, CloseAfterInsertClosesTheWindowAndTheSettingsKeepTheChoice) {
    Window_Registry::Show("Command_Dialog_Pkg");
    List().Close_Check->set_active(true);
    EXPECT_TRUE(Command_Dialog_Pkg::Close_After);
    Select("Spawn");
    List().Insert_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Command_Dialog_Pkg::Instance(), nullptr);
    // The fallback is false, so only a stored true passes.
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Command_Close_Dialog", false));
    Window_Registry::Show("Command_Dialog_Pkg");
    EXPECT_TRUE(List().Close_Check->get_active());
    // TearDown resets Help_Mode but not Close_After, so the choice is turned off here, through the
    // box that sets it.
    List().Close_Check->set_active(false);
}

TEST_F(Command_List, TheMenuExpandsSetAndShowAndTogglesTheHeaders) {
    Window_Registry::Show("Command_Dialog_Pkg");
    // The codes differ by case: 'X' opens the Set and Show groups only, 'x' the others too.
    Command_Dialog_Pkg::Callbacks::On_Menu_Item('X');
    Gtk::TreeView& view = List().Tree_View;
    EXPECT_TRUE(view.row_expanded(List().Store->get_path(List().Set_Group)));
    EXPECT_TRUE(view.row_expanded(List().Store->get_path(List().Show_Group)));
    EXPECT_FALSE(view.row_expanded(List().Store->get_path(Find("Add"))));
    Command_Dialog_Pkg::Callbacks::On_Menu_Item('x');
    EXPECT_TRUE(view.row_expanded(List().Store->get_path(Find("Add"))));
    Command_Dialog_Pkg::Callbacks::On_Menu_Item('c');
    EXPECT_FALSE(view.row_expanded(List().Store->get_path(List().Show_Group)));
    EXPECT_FALSE(view.get_headers_visible());
    Command_Dialog_Pkg::Callbacks::On_Menu_Item('s');
    EXPECT_TRUE(view.get_headers_visible());
    // A second 's' undoes the first, since the item toggles.
    Command_Dialog_Pkg::Callbacks::On_Menu_Item('s');
    // The popup builds with every item.
    Command_Dialog_Pkg::Callbacks::Popup_Menu();
    ASSERT_TRUE(List().Popup);
    EXPECT_EQ(List().Popup->get_children().size(), 12u);
    // An open menu holds a grab on the input, so it is closed before the test ends.
    List().Popup->popdown();
}

// The tree is filled apart from its view, which gets it back with its search on the commands, one
// height for all rows, and columns fitted to the rows shown: a group expanded widens the command
// column to its children; collapsed again, the column keeps that width, as the toolkit's own
// column (which only grows) does.
TEST_F(Command_List, TheTreeFilledApartHasColumnsThatFollowTheGroupsShown) {
    Window_Registry::Show("Command_Dialog_Pkg");
    Command_Dialog_Pkg::Command_Dialog_Record& list = List();
    Gtk::TreeView& view = list.Tree_View;
    ASSERT_TRUE(view.get_model());
    // The C objects are compared, as the C++ wrappers say nothing certain about identity.
    EXPECT_EQ(view.get_model()->gobj(), GTK_TREE_MODEL(list.Store->gobj()));
    // GTK chooses a search column anew when a view is given a model, so this is checked on the
    // filled tree.
    EXPECT_EQ(view.get_search_column(), Cols().Command.index());
    // This mode demands columns of fixed sizing, which the toolkit does not fit to their contents;
    // the widths checked below therefore have to be set by the window's own code.
    EXPECT_TRUE(view.get_fixed_height_mode());
    EXPECT_EQ(Outline().size(), 7u);
    // Widths are settled when the window is laid out, so each one is read only after a frame has
    // been shown.
    ASSERT_TRUE(Gui_Test::Shows_On_Screen(list, work.File("fitted.png")));
    const int collapsed = list.Command_Column->get_width();
    // "Show/cents scale" is longer than every group's command.
    view.expand_row(list.Store->get_path(list.Show_Group), false);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(list));
    const int expanded = list.Command_Column->get_width();
    EXPECT_GT(expanded, collapsed);
    view.collapse_row(list.Store->get_path(list.Show_Group));
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(list));
    EXPECT_EQ(list.Command_Column->get_width(), expanded);
}

TEST_F(Command_List, PictureOfTheWindowHasItsSizeAndIsNotBlank) {
    // Replaces the small file of SetUp, and so must come before Show.
    std::filesystem::copy_file(ORVEL_SOURCE_DIR "/data/commands.txt", home.File("commands.txt"),
                               std::filesystem::copy_options::overwrite_existing);
    Window_Registry::Show("Command_Dialog_Pkg");
    List().Tree_View.expand_row(List().Store->get_path(List().Show_Group), false);
    const std::string path = work.File("command_list.png");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(List(), path));
    // When the variable is set, its value is the path that receives a copy of the picture.
    if (const char* keep = getenv("ORVEL_KEEP_PNG_COMMAND_LIST"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

// ---- The shipped file against the vocabulary tables ----

std::string Capitalized(std::string verb) {
    // Holds for a first letter from a to z: 's' becomes 'S'. Any other character would be shifted
    // to an unrelated one.
    if (!verb.empty()) verb[0] = static_cast<char>(verb[0] - 'a' + 'A');
    return verb;
}

std::string Without_Order_Note(std::string text) {
    const std::string note = " (this order only)";
    // Only a note at the very end is cut; text without it comes back unchanged.
    if (text.ends_with(note)) text.resize(text.size() - note.size());
    return text;
}

TEST(Commands_File, HoldsEveryVerbAndEveryAcceptedCombinationOfTheVocabulary) {
    std::ifstream file(ORVEL_SOURCE_DIR "/data/commands.txt", std::ios::binary);
    ASSERT_TRUE(file);
    std::set<std::string> commands;
    std::set<std::string> group_verbs;
    // True from the start, so the first line of the file opens a group without an empty line
    // before it.
    bool group_start = true;
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) {
            group_start = true;
            continue;
        }
        // A comment leaves group_start as it is, so one placed between the empty line and the
        // group's first line does not take that line's place.
        if (line[0] == '!') continue;
        ASSERT_LE(line.size(), Command_Dialog_Pkg::Line_Piece) << line;
        // Without a tab, find() gives npos and the whole line is the command.
        const std::string command = line.substr(0, line.find('\t'));
        commands.insert(command);
        // A group may open with a longer command: "Copy/pitch" counts for the verb "Copy".
        if (group_start) group_verbs.insert(command.substr(0, Command_Dialog_Pkg::Word_End(command)));
        group_start = false;
    }
    EXPECT_TRUE(commands.count("@"));
    int checked = 0;
    for (const Command_Vocabulary::Verb& verb : Command_Vocabulary::Verbs()) {
        const std::string name = Capitalized(verb.Name);
        EXPECT_TRUE(group_verbs.count(name)) << name << " has no group";
        for (const Command_Vocabulary::Entry& entry : verb.Entries)
            for (const Command_Vocabulary::Combination& c : entry.Combinations) {
                // Combinations the vocabulary marks as rejected are not looked for in the file.
                if (c.Rejected) continue;
                // "none" stands for the bare verb, "Add"; any other text is appended to it, as
                // "/power" gives "Add/power".
                const std::string command = c.Text == "none" ? name : name + Without_Order_Note(c.Text);
                EXPECT_TRUE(commands.count(command)) << command;
                ++checked;
            }
    }
    for (const Command_Vocabulary::Entry& entry : Command_Vocabulary::Set().Entries) {
        EXPECT_TRUE(commands.count("Set " + entry.Keyword)) << entry.Keyword;
        ++checked;
    }
    // SHOW: every code of every keyword, by the first combination written for it (the others
    // spell the same qualifier sum).
    for (const Command_Vocabulary::Entry& entry : Command_Vocabulary::Show().Entries) {
        std::string qualifiers;
        // The qualifiers go between the verb and the keyword: "/cents" with "scale" gives
        // "Show/cents scale", none at all gives "Show scale".
        if (!entry.Combinations.empty() && entry.Combinations[0].Text != "none")
            qualifiers = Without_Order_Note(entry.Combinations[0].Text);
        EXPECT_TRUE(commands.count("Show" + qualifiers + " " + entry.Keyword)) << qualifiers << " " << entry.Keyword;
        ++checked;
    }
    // Loops over empty tables would pass without comparing anything; this floor makes sure the
    // vocabulary was really gone through.
    EXPECT_GT(checked, 900);
}

}  // namespace
