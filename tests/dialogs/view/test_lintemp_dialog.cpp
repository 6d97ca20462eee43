// The "List of Regular Temperaments" window: the names it offers (both catalogues and the fixed
// ones, sorted, once each), the warning of a missing catalogue, every search and its history,
// the list buttons, All Rank-N, and the opening from the New Linear Temperament window.
#include <filesystem>

#include "analysis/lintemps.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/new/pyth_dialog.hpp"
#include "dialogs/view/lintemp_dialog.hpp"
#include "gui/fifth_entry.hpp"

namespace {

using Lintemp_Dialog_Pkg::Lintemp_Dialog;
using Lintemp_Dialog_Pkg::Lintemp_Dialog_Record;

// The path ends in a slash because file names are appended to it with a plain +. ORVEL_SOURCE_DIR
// has to expand to a quoted string, since it is joined to the literal beside it.
const std::string Fixtures = ORVEL_SOURCE_DIR "/tests/data/";

// Fixture for the tests that open the window. The catalogues' data and the search histories live
// outside the dialog and outlast it, so they are reset here for each test; otherwise the exact
// lists compared below would depend on which tests ran before.
class Lintemp_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        // The base set-up comes first and the resets last, so whatever is loaded next comes from
        // the two files copied into the home directory.
        Dialog_Session::SetUp();
        namespace fs = std::filesystem;
        // The fixtures have other names at their source; here they get the names the window is
        // tested with. Without overwrite_existing, a file already there would make the copy throw.
        fs::copy_file(Fixtures + "lintemps/aliases.par", home.Path() / "lintemp.par", fs::copy_options::overwrite_existing);
        fs::copy_file(Fixtures + "rankntemp/names.par", home.Path() / "rankntemp.par", fs::copy_options::overwrite_existing);
        Lintemps::Reset();
        Fifth_Entry_Pkg::Forget_Lists();
        // The period row has no history of its own in this list. An entry left by an earlier test
        // would upset the comparisons of whole lists and of front().
        for (Hist_Combo_Pkg::History* history : {&Lintemp_Dialog_Pkg::Name_History, &Lintemp_Dialog_Pkg::Generator_History,
                                                 &Lintemp_Dialog_Pkg::Evenness_History, &Lintemp_Dialog_Pkg::Steps_History})
            history->clear();
    }
    void TearDown() override {
        Dialog_Session::TearDown();
        Lintemps::Reset();
        Fifth_Entry_Pkg::Forget_Lists();
    }
    // Opens the window from the View menu and then calls Forget(), so that a test's expected lines
    // begin with its own first action. The reference must not be used once the dialog is closed or
    // destroyed.
    Lintemp_Dialog_Record& Open() {
        Lintemp_Dialog_Record& dialog = Open_From_Menu("View", "List of tem_peraments", Lintemp_Dialog);
        Forget();
        return dialog;
    }
    std::string Quoted_Rank_N() { return "\"" + (home.Path() / "rankntemp.par").string() + "\""; }
    // Emits the icon's signal directly, without a real pointer. Only the event's type and button
    // number are filled in. The emission returns after its handlers have run, so the event can be
    // freed straight away; Pump() then handles what they left pending.
    static void Press_Icon(Gtk::Entry& entry) {
        GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
        event->button.button = 1;
        g_signal_emit_by_name(entry.gobj(), "icon-press", GTK_ENTRY_ICON_SECONDARY, event);
        gdk_event_free(event);
        Gui_Test::Pump();
    }
    void Enter(Gtk::Entry& entry, const char* text) {
        entry.set_text(text);
        entry.activate();
        Gui_Test::Pump();
    }
};

// The order is by character, not by number: "11-limit" precedes "5-limit", and "81/80" follows
// "7-limit". Of the 17 names, nine come from the two catalogues and eight are fixed.
TEST_F(Lintemp_Dialog_Window, OpensWithEveryNameOnceAndSorted) {
    Lintemp_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "List of Regular Temperaments");
    EXPECT_EQ(dialog.Help_Subject(), "LINEARTEMP\nDIRECTORY/FIND");
    EXPECT_EQ(dialog.Frame_Label->get_text(), "Search");
    EXPECT_EQ(dialog.get_transient_for(), &Window());
    EXPECT_EQ(Lintemp_Dialog_Pkg::Name_History,
              (Hist_Combo_Pkg::History{"11-limit", "13-limit", "17-limit", "19-limit", "5-limit", "7-limit", "81/80",
                                       "Crlfname", "Diaschismic", "Longline", "Marvel", "Meantone", "Pajara", "Plainword",
                                       "Pythagorean", "TOP", "TOP-RMS"}));
    for (Gtk::Entry* entry : {dialog.Name_Entry, dialog.Generator_Entry, dialog.Period_Entry, dialog.Evenness_Entry,
                              dialog.Steps_Entry, dialog.Po_Generator_Entry}) {
        EXPECT_EQ(entry->get_text(), "");
        EXPECT_EQ(entry->get_icon_name(Gtk::ENTRY_ICON_SECONDARY), "edit-find");
    }
    // The name entry completes over every name, a list it takes at its first change of text.
    ASSERT_TRUE(dialog.Name_Entry->get_completion());
    dialog.Name_Entry->set_text("M");
    ASSERT_TRUE(dialog.Name_Entry->get_completion()->get_model());
    // The model holds the full list, not just the names matching "M"; narrowing it is left to the
    // completion.
    EXPECT_EQ(dialog.Name_Entry->get_completion()->get_model()->children().size(), Lintemp_Dialog_Pkg::Name_History.size());
    dialog.Name_Entry->set_text("");
    EXPECT_EQ(Combo_Texts(*dialog.Steps_Combo), (std::vector<std::string>{"1 1", "2 5", "5 7", "7 4", "7 5", "8 7", "12 19", ""}));
    EXPECT_EQ(Combo_Texts(*dialog.Generator_Combo), (std::vector<std::string>{"%g", "%1", "$0", "$2", ""}));
    EXPECT_EQ(Button_Labels(*dialog.Button_Box).front(), "All _Rank-N");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "lintemp_dialog.png").string()));

    // Opened again, the list gains nothing.
    dialog.Destroy();
    // Were the names added again without a check for duplicates, the 17 would become 34.
    Open();
    EXPECT_EQ(Lintemp_Dialog_Pkg::Name_History.size(), 17u);
}

TEST_F(Lintemp_Dialog_Window, AMissingCatalogueShowsTheRedWarning) {
    std::filesystem::remove(home.Path() / "lintemp.par");
    std::filesystem::remove(home.Path() / "rankntemp.par");
    // Reset again after the removal, so that nothing read earlier can stand in for the files.
    Lintemps::Reset();
    Lintemp_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.Frame_Label->get_text(), "Search - Warning: lintemp.par not found");
    // get_text() gives the label without its markup, so the colour has to be looked for in
    // get_label().
    EXPECT_NE(dialog.Frame_Label->get_label().raw().find("<span color=\"red\">"), std::string::npos);
    EXPECT_EQ(Lintemp_Dialog_Pkg::Name_History, (Hist_Combo_Pkg::History{"11-limit", "13-limit", "17-limit", "19-limit",
                                                                          "5-limit", "7-limit", "TOP", "TOP-RMS"}));
}

TEST_F(Lintemp_Dialog_Window, EachRowRunsItsSearchAndRemembersTheText) {
    Lintemp_Dialog_Record& dialog = Open();
    Enter(*dialog.Name_Entry, "meantone");
    // A name search gives two lines in this order, one for each catalogue; the second carries the
    // quoted path of the rank-N file.
    EXPECT_EQ(lines, (std::vector<std::string>{"lineartemp/all_show meantone", "directory/find meantone " + Quoted_Rank_N()}));
    // The text is remembered as typed, in lower case, although the list already held "Meantone".
    EXPECT_EQ(Lintemp_Dialog_Pkg::Name_History.front(), "meantone");
    Forget();
    Press_Icon(*dialog.Name_Entry);
    EXPECT_EQ(lines, (std::vector<std::string>{"lineartemp/all_show meantone", "directory/find meantone " + Quoted_Rank_N()}))
        << "the search icon runs the same search";

    struct Case {
        Gtk::Entry* entry;
        const char* text;
        std::string line;
    };
    // The order matters for the history checks after the loop: "9 4" comes after "7 5", and
    // "696.0" after the "3/2" of the generator row, so these later texts must be at the front. "7
    // 5" is also one of the steps offered at the start, while "9 4" is new.
    const std::vector<Case> cases = {
        {dialog.Generator_Entry, "3/2", "lineartemp/nearest 3/2"},
        {dialog.Period_Entry, "3/2", "lineartemp/period_show 3/2"},
        {dialog.Evenness_Entry, "22", "lineartemp/me_show 22"},
        {dialog.Steps_Entry, "7 5", "lineartemp/steps_show 7 5"},
        {dialog.Steps_Entry, "9 4", "lineartemp/steps_show 9 4"},
        {dialog.Po_Generator_Entry, "696.0", "lineartemp/po_nearest 696.0"},
    };
    for (const Case& c : cases) {
        Forget();
        Enter(*c.entry, c.text);
        EXPECT_EQ(lines, std::vector<std::string>{c.line}) << c.text;
        Forget();
        Press_Icon(*c.entry);
        EXPECT_EQ(lines, std::vector<std::string>{c.line}) << c.text << " by the icon";
    }
    EXPECT_EQ(Lintemp_Dialog_Pkg::Evenness_History.front(), "22");
    EXPECT_EQ(Lintemp_Dialog_Pkg::Steps_History.front(), "9 4");
    // Row 5 shares row 1's history, and row 1's drop-down shows it.
    EXPECT_EQ(Lintemp_Dialog_Pkg::Generator_History.front(), "696.0");
    EXPECT_EQ(Combo_Texts(*dialog.Generator_Combo).front(), "696.0");

    // Nothing for an empty text or a step count that is not two values; not remembered.
    Forget();
    // Nothing is cleared between these entries, so the single check for empty lines covers all
    // seven attempts.
    for (Gtk::Entry* entry : {dialog.Name_Entry, dialog.Generator_Entry, dialog.Period_Entry, dialog.Evenness_Entry,
                              dialog.Po_Generator_Entry})
        Enter(*entry, "");
    Enter(*dialog.Steps_Entry, "7");
    Enter(*dialog.Steps_Entry, "7 5 3");
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Lintemp_Dialog_Pkg::Steps_History, "7"));
}

TEST_F(Lintemp_Dialog_Window, TheListButtonsAndAllRankNRunTheirLines) {
    Lintemp_Dialog_Record& dialog = Open();
    for (Gtk::Button* button : {dialog.By_Name_Button, dialog.By_Generator_Button, dialog.By_Period_Button, dialog.By_Evenness_Button})
        button->clicked();
    dialog.Rank_N_Button->clicked();
    Gui_Test::Pump();
    // Three of these commands also serve the searches: without an argument they list everything,
    // as in "lineartemp/me_show" against "lineartemp/me_show 22".
    EXPECT_EQ(lines, (std::vector<std::string>{"lineartemp/sorted_show", "lineartemp/all_show", "lineartemp/period_show",
                                               "lineartemp/me_show", "type " + Quoted_Rank_N()}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_NE(Output().find("Marvel"), std::string::npos) << "the file is typed into the output view";
    dialog.Close_Button->clicked();
    // Called without arguments, Lintemp_Dialog() returns the open window, or null once it is
    // closed.
    EXPECT_EQ(Lintemp_Dialog(), nullptr);
}

TEST_F(Lintemp_Dialog_Window, FindTemperamentFillsThePeriodAndGeneratorRows) {
    Pyth_Dialog_Pkg::Pyth_Dialog_Record& linear = Open_From_Menu("New", "_Linear temperament", Pyth_Dialog_Pkg::Pyth_Dialog);
    linear.Period_Entry->set_text("2/1");
    linear.Generator_Entry->set_text("3/2");
    linear.Find_Temperament_Button->clicked();
    Gui_Test::Pump();
    Lintemp_Dialog_Record* dialog = Lintemp_Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Period_Entry->get_text(), "2/1");
    EXPECT_EQ(dialog->Generator_Entry->get_text(), "3/2");
    // The window belongs to the one that opened it: here the linear temperament window, from the
    // View menu the main window.
    EXPECT_EQ(dialog->get_transient_for(), &linear);
    // Again while open: the same window, the rows overwritten.
    linear.Generator_Entry->set_text("696.58");
    // Both values differ from the first pair, so a row that was not refilled would show.
    linear.Period_Entry->set_text("3/1");
    linear.Find_Temperament_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Lintemp_Dialog(), dialog);
    EXPECT_EQ(dialog->Period_Entry->get_text(), "3/1");
    EXPECT_EQ(dialog->Generator_Entry->get_text(), "696.58");
}

// Plain string functions, tested without a window or catalogue files.
TEST(Lintemp_Names, CatalogueNamesAndRankNLinesGiveTheirWords) {
    using Lintemp_Dialog_Pkg::Catalogue_Name_Words;
    using Lintemp_Dialog_Pkg::Rank_N_Line_Name;
    // A comma separates names, and each name ends at its first blank, so "c" is dropped. An empty
    // piece, as before the comma in ",x", gives no name.
    EXPECT_EQ(Catalogue_Name_Words("A, B c"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Catalogue_Name_Words("meantone (quarter-comma)"), std::vector<std::string>{"meantone"});
    EXPECT_EQ(Catalogue_Name_Words("Name,"), std::vector<std::string>{"Name"});
    EXPECT_EQ(Catalogue_Name_Words(",x"), std::vector<std::string>{"x"});
    EXPECT_TRUE(Catalogue_Name_Words("").empty());
    // Text in parentheses wins over the start of the line, and its first word is the name: "1 2
    // (Marvel) 225/224" gives "Marvel", not "1". A missing closing parenthesis does no harm.
    // Without parentheses the line's first word is taken, and a line starting with "!" gives none.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"1 2 (Marvel) 225/224", "Marvel"}, {"Plain 1 2", "Plain"},     {"! (Hidden) x", ""},
        {"", ""},                           {"1 (Open", "Open"},        {"x (Crlf)\r", "Crlf"},
        {" (Blank first)", "Blank"},        {"()", ""},                 {"no_close_or_blank", "no_close_or_blank"},
    };
    for (const auto& [line, name] : lines) EXPECT_EQ(Rank_N_Line_Name(line), name) << line;
}

}  // namespace
