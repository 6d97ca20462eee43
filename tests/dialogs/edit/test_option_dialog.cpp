// The "User Options" window: opened from its menu item and tool button at its Output page and shown
// on screen page by page; the lines of Apply on an untouched window, the stop after a failed line
// with the buttons usable again, the attribute special cases, the switches that act at once, the
// validity check, Show on an open window, the parameter row; the General page's directory, startup
// line, settings listing and tear-off menus; the Edit Dialog page's attribute list and the editor's
// order; the Approximation page's buttons; the guard round Apply and the refused close.
#include <gtkmm/notebook.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "dialogs/edit/option_dialog.hpp"
#include "gui/edit_grid.hpp"
#include "gui/edit_settings.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "settings/scale_home.hpp"

namespace {

using Option_Dialog_Pkg::Option_Dialog;
using Option_Dialog_Pkg::Option_Dialog_Record;
using Lines = std::vector<std::string>;

std::string Read_File(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Option_Window : public Dialog_Session {
protected:
    Option_Dialog_Record& Open() { return Open_From_Menu("Edit", "gtk-preferences", Option_Dialog); }
    Lines Apply(Option_Dialog_Record& w) {
        Forget();
        w.Apply_Button->clicked();
        Gui_Test::Pump();
        return lines;
    }
    static int Count_Starting(const Lines& lines, const std::string& start) {
        int count = 0;
        for (const std::string& line : lines) count += line.starts_with(start);
        return count;
    }
    static bool Holds(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    static std::string Tab_Label(Option_Dialog_Record& w, int page) {
        Gtk::Widget* tab = w.Notebook->get_tab_label(*w.Notebook->get_nth_page(page));
        for (Gtk::Widget* part : dynamic_cast<Gtk::Box*>(tab)->get_children())
            if (auto* label = dynamic_cast<Gtk::Label*>(part)) return label->get_label().raw();
        return {};
    }
};

TEST_F(Option_Window, OpensFromMenuAndToolbarAtTheOutputPageAndEveryPageShowsOnScreen) {
    Option_Dialog_Record& w = Open();
    EXPECT_EQ(w.get_title(), "User Options");
    EXPECT_EQ(w.Help_Subject(), "SET");
    EXPECT_EQ(w.Notebook->get_tab_pos(), Gtk::POS_LEFT);
    ASSERT_EQ(w.Notebook->get_n_pages(), 4);
    EXPECT_EQ(w.Notebook->get_current_page(), 0);
    EXPECT_EQ((Lines{Tab_Label(w, 0), Tab_Label(w, 1), Tab_Label(w, 2), Tab_Label(w, 3)}),
              (Lines{"Out_put", "_General", "_Edit Dialog", "Appro_ximation"}));
    EXPECT_TRUE(w.Ok_Button->get_sensitive());
    EXPECT_EQ(w.Frequency_Entry->get_text(), "261.625565");
    EXPECT_EQ(w.Attribute_Entry->get_text(), "cents");
    for (int page = 0; page < 4; ++page) {
        w.Notebook->set_current_page(page);
        EXPECT_TRUE(Shows_On_Screen(w, (work.Path() / ("option_dialog_page" + std::to_string(page) + ".png")).string())) << page;
    }
    // The toolbar's Opts presents the same window at the Output page.
    Option_Dialog_Record* first = &w;
    g_signal_emit_by_name(Window().Tool_Options->gobj(), "clicked");
    Gui_Test::Pump();
    EXPECT_EQ(Option_Dialog(), first);
    EXPECT_EQ(w.Notebook->get_current_page(), 0);
    w.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Option_Dialog(), nullptr);
    g_signal_emit_by_name(Window().Tool_Options->gobj(), "clicked");
    Gui_Test::Pump();
    ASSERT_NE(Option_Dialog(), nullptr);
    EXPECT_EQ(Option_Dialog()->Notebook->get_current_page(), 0);
}

TEST_F(Option_Window, ApplyOnAnUntouchedWindowSendsTheAlwaysLinesOnly) {
    Option_Dialog_Record& w = Open();
    const std::string offset = w.Offset_Entry->get_text().raw();
    const Lines sent = Apply(w);
    const int n = Harmonicity::Prime_Count();
    ASSERT_EQ(n, 10);
    ASSERT_GE(sent.size(), 7u);
    EXPECT_EQ(sent[0], "set frequency 261.625565");
    EXPECT_EQ(sent[1], "set notation E12");
    EXPECT_EQ(sent[2], "set attribute cents ");
    EXPECT_EQ(sent[3], "set tolerance 0.3333");
    EXPECT_EQ(sent[4], "set offset " + offset);
    EXPECT_TRUE(sent[5].starts_with("set maxdiff ")) << sent[5];
    EXPECT_TRUE(sent[6].starts_with("set weighting ")) << sent[6];
    EXPECT_EQ(Count_Starting(sent, "set harmconst"), n + 1);
    EXPECT_EQ(sent[7].rfind("set harmconst 1 ", 0), 0u) << sent[7];
    EXPECT_EQ(Count_Starting(sent, "set explimit"), n);
    EXPECT_EQ(sent.size(), 7u + 2 * n + 1);
    for (const char* absent : {"set first", "set int_steps", "set index", "set unit", "set name", "set limit", "cd ", "set int_file"})
        EXPECT_EQ(Count_Starting(sent, absent), 0) << absent;
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_TRUE(w.Button_Box->get_sensitive());
}

TEST_F(Option_Window, AFailedLineStopsApplyWhileStopOnErrorIsOnAndTheButtonsComeBack) {
    Option_Dialog_Record& w = Open();
    ASSERT_TRUE(Scale_Callbacks::Stop_On_Error);
    w.Frequency_Entry->set_text("abc");
    EXPECT_EQ(Apply(w), (Lines{"set frequency abc"}));
    EXPECT_TRUE(w.Button_Box->get_sensitive());
    EXPECT_TRUE(w.Ok_Button->get_sensitive());
    EXPECT_EQ(Option_Dialog(), &w);
    // Without stop-on-error the rest runs.
    w.Stop_On_Error_Check->set_active(false);
    Gui_Test::Pump();
    EXPECT_FALSE(Scale_Callbacks::Stop_On_Error);
    EXPECT_GT(Apply(w).size(), 20u);
    // OK in the same state closes the window after the stop.
    w.Stop_On_Error_Check->set_active(true);
    Gui_Test::Pump();
    Forget();
    w.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (Lines{"set frequency abc"}));
    EXPECT_EQ(Option_Dialog(), nullptr);
}

TEST_F(Option_Window, NotationAsAttributeSendsNoAttributeAndIntervalSendsItsSteps) {
    Option_Dialog_Record& w = Open();
    w.Attribute_Entry->set_text("notation");
    Lines sent = Apply(w);
    EXPECT_EQ(Count_Starting(sent, "set attribute"), 0);
    EXPECT_EQ(Count_Starting(sent, "set notation "), 1);
    EXPECT_EQ(w.Attribute_Entry->get_text(), "notation");

    w.Attribute_Entry->set_text("interval");
    w.Interval_Steps_Spin->set_value(3);
    sent = Apply(w);
    EXPECT_TRUE(Holds(sent, "set attribute interval 3")) << sent[2];
    EXPECT_TRUE(Holds(sent, "set int_steps 3"));
    EXPECT_FALSE(w.Parameter_Entry->get_editable());
}

TEST_F(Option_Window, TheContinuationSwitchesActAtOnce) {
    Option_Dialog_Record& w = Open();
    Forget();
    w.Pause_Check->set_active(!w.Pause_Check->get_active());
    Gui_Test::Pump();
    w.Pause_Check->set_active(!w.Pause_Check->get_active());
    Gui_Test::Pump();
    EXPECT_EQ(lines, (Lines{"set pause on", "set pause off"}));
}

TEST_F(Option_Window, APrimeLimitThatIsNoPrimeGreysOkAndApply) {
    Option_Dialog_Record& w = Open();
    w.Notebook->set_current_page(3);
    for (const char* text : {"4", "", "abc", "1"}) {
        w.Prime_Limit_Entry->set_text(text);
        EXPECT_FALSE(w.Ok_Button->get_sensitive()) << text;
        EXPECT_FALSE(w.Apply_Button->get_sensitive()) << text;
    }
    w.Prime_Limit_Entry->set_text("7");
    EXPECT_TRUE(w.Apply_Button->get_sensitive());
    EXPECT_TRUE(Holds(Apply(w), "set limit 7"));
    w.Frequency_Entry->set_text("");
    EXPECT_FALSE(w.Ok_Button->get_sensitive());
}

TEST_F(Option_Window, ShowOnAnOpenWindowKeepsTypedValuesAndMovesTheFocus) {
    Option_Dialog_Record& w = Open();
    w.Frequency_Entry->set_text("300");
    w.Notebook->set_current_page(2);
    Window_Registry::Show("Option_Dialog_Pkg", {"20"});
    Gui_Test::Pump();
    EXPECT_EQ(Option_Dialog(), &w);
    EXPECT_EQ(w.Frequency_Entry->get_text(), "300");
    EXPECT_EQ(w.Notebook->get_current_page(), 0);
    EXPECT_TRUE(w.Attribute_Entry->is_focus());
    Window_Registry::Show("Option_Dialog_Pkg", {"23"});
    Gui_Test::Pump();
    EXPECT_EQ(w.Notebook->get_current_page(), 3);
    EXPECT_TRUE(w.Maxdiff_Entry->is_focus());
    Window_Registry::Show("Option_Dialog_Pkg", {"13"});
    EXPECT_TRUE(w.Coefficient_Combos[1]->Entry().is_focus());
    Window_Registry::Show("Option_Dialog_Pkg", {"2"});
    EXPECT_EQ(w.Notebook->get_current_page(), 2);
    EXPECT_TRUE(w.Reverse_Check->is_focus());
}

TEST_F(Option_Window, TheParameterRowFollowsTheAttribute) {
    // No formal octave given (SET ATTRIBUTE keeps it for the run).
    Scale_Callbacks::Attribute_Factor = 1.0;
    Option_Dialog_Record& w = Open();
    w.Attribute_Entry->set_text("convergents");
    EXPECT_EQ(w.Parameter_Entry->get_text(), "2/1");
    EXPECT_EQ(w.Parameter_Leading->get_text(), "Octave:");
    EXPECT_TRUE(w.Parameter_Help->get_sensitive());
    w.Attribute_Entry->set_text("log_fract");
    EXPECT_EQ(w.Parameter_Entry->get_text(), "2.00000");
    EXPECT_FALSE(w.Parameter_Help->get_sensitive());
    w.Attribute_Entry->set_text("cents");
    EXPECT_FALSE(w.Parameter_Entry->get_sensitive());
    Type("set attribute log_fract 3");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    w.Attribute_Entry->set_text("log_fract");
    EXPECT_EQ(w.Parameter_Entry->get_text(), "3.00000");
    // A half-typed keyword changes nothing.
    w.Attribute_Entry->set_text("log_fr");
    EXPECT_EQ(w.Parameter_Entry->get_text(), "3.00000");
    Scale_Callbacks::Attribute_Factor = 1.0;
}

TEST_F(Option_Window, TheGeneralPageChangesTheDirectoryOnlyWhenAnotherIsChosen) {
    Option_Dialog_Record& w = Open();
    const std::filesystem::path folder = work.Path() / "a b";
    std::filesystem::create_directory(folder);
    EXPECT_EQ(Count_Starting(Apply(w), "cd "), 0);
    w.Directory_Chooser->set_current_folder(folder.string());
    w.Directory_Chooser->select_filename(folder.string());
    Gui_Test::Pump();
    EXPECT_TRUE(Holds(Apply(w), "cd \"" + folder.string() + "\""));
    EXPECT_EQ(std::filesystem::current_path(), folder);

    w.Save_Directory_Button->clicked();
    const std::string startup = Read_File(Scale_Home::User_File_For_Reading("startup.cmd"));
    EXPECT_NE(startup.find("cd " + folder.string() + "\n"), std::string::npos) << startup;
    EXPECT_EQ(startup.find("cd \""), std::string::npos) << startup;

    Forget();
    w.Show_Parameters_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (Lines{"type \"" + (home.Path() / "orvel.ini").string() + "\""}));
}

TEST_F(Option_Window, DetachableMenusTwiceAddAndRemoveTheTearOffItems) {
    Option_Dialog_Record& w = Open();
    ASSERT_FALSE(Main_Window_Pkg::Detach_Menus);
    w.Detach_Menus_Check->set_active(true);
    EXPECT_TRUE(Main_Window_Pkg::Detach_Menus);
    EXPECT_NE(Main_Window_Pkg::Tearoff_Items[0], nullptr);
    w.Detach_Menus_Check->set_active(false);
    EXPECT_FALSE(Main_Window_Pkg::Detach_Menus);
    EXPECT_EQ(Main_Window_Pkg::Tearoff_Items[0], nullptr);
}

TEST_F(Option_Window, TheAttributeListIsWrittenOnlyWhenModifiedAndAtEveryApplyAfter) {
    const std::filesystem::path list = home.Path() / "editattr.par";
    home.Write("editattr.par", "cents\n");
    Option_Dialog_Record& w = Open();
    EXPECT_FALSE(w.Attribute_List_Error->get_visible());
    const Glib::RefPtr<Gtk::TextBuffer> buffer = w.Attribute_List_View->get_buffer();
    EXPECT_EQ(buffer->get_text(), "cents\n");

    // Enter on an empty entry adds nothing; "notation" adds a line and empties the entry.
    w.Add_Attribute_Entry->activate();
    EXPECT_EQ(buffer->get_text(), "cents\n");
    std::filesystem::remove(list);
    Apply(w);
    EXPECT_FALSE(std::filesystem::exists(list));
    w.Add_Attribute_Entry->set_text("notation");
    w.Add_Attribute_Entry->activate();
    EXPECT_EQ(buffer->get_text(), "cents\nnotation\n");
    EXPECT_EQ(w.Add_Attribute_Entry->get_text(), "");
    Apply(w);
    EXPECT_EQ(Read_File(list), "cents\nnotation\n");
    std::filesystem::remove(list);
    Apply(w);
    EXPECT_EQ(Read_File(list), "cents\nnotation\n");

    buffer->set_text("cents\nnosuchattribute\n");
    Apply(w);
    EXPECT_TRUE(w.Attribute_List_Error->get_visible());
    EXPECT_EQ(w.Attribute_List_Error->get_text(), "Error in format of attribute list");
    // Opened again while the file holds the bad line: the error shows at once.
    w.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(Open().Attribute_List_Error->get_visible());
}

TEST_F(Option_Window, TheDegreeOrderFlipsAnOpenEditorsGridAndApplyReopensTheEditor) {
    namespace E = Edit2_Dialog_Pkg::Callbacks;
    Make_Scale({"9/8", "5/4", "3/2"});
    Option_Dialog_Record& w = Open();
    const bool reverse = E::Settings.Edit_Reverse;
    // With the editor closed only the flag changes.
    w.Reverse_Check->set_active(!w.Reverse_Check->get_active());
    EXPECT_EQ(E::Settings.Edit_Reverse, !reverse);
    w.Reverse_Check->set_active(!w.Reverse_Check->get_active());
    EXPECT_EQ(E::Settings.Edit_Reverse, reverse);

    Window_Registry::Show("Edit2_Dialog_Pkg", {"true"});
    Gui_Test::Pump();
    Edit2_Dialog_Pkg::Edit2_Dialog_Record* editor = Edit2_Dialog_Pkg::Edit2_Dialog();
    ASSERT_NE(editor, nullptr);
    const auto first_degree = [] {
        Edit2_Dialog_Pkg::Edit2_Dialog_Record* open = Edit2_Dialog_Pkg::Edit2_Dialog();
        return E::Degree_Of_Row(open->Store->children().begin());
    };
    const int32_t top = first_degree();
    w.Reverse_Check->set_active(!w.Reverse_Check->get_active());
    Gui_Test::Pump();
    EXPECT_NE(first_degree(), top);
    EXPECT_EQ(E::Settings.Edit_Reverse, !reverse);

    // Apply closes the editor and opens it again, in the order chosen.
    Apply(w);
    ASSERT_NE(Edit2_Dialog_Pkg::Edit2_Dialog(), nullptr);
    EXPECT_EQ(E::Settings.Edit_Reverse, !reverse);
    EXPECT_NE(first_degree(), top);
    EXPECT_FALSE(E::Keep_Edits);
}

TEST_F(Option_Window, TheApproximationButtonsFillTheFieldsAndApplySendsThem) {
    Option_Dialog_Record& w = Open();
    w.Notebook->set_current_page(3);
    const int n = Harmonicity::Prime_Count();
    ASSERT_EQ(static_cast<int>(w.Exponent_Buttons.size()), n + 1);
    w.Exponent_Buttons[n]->clicked();
    std::vector<int> maximum;
    for (int i = 1; i <= n; ++i) maximum.push_back(w.Upper_Spins[i]->get_value_as_int());
    EXPECT_EQ(maximum, (std::vector<int>{31, 19, 13, 11, 8, 8, 7, 7, 6, 6}));
    EXPECT_EQ(w.Lower_Spins[1]->get_value_as_int(), -31);
    w.Exponent_Buttons[n - 2]->clicked();  // "Set to _0"
    EXPECT_EQ(w.Upper_Spins[1]->get_value_as_int(), 31);
    EXPECT_EQ(w.Upper_Spins[2]->get_value_as_int(), 0);
    const Lines sent = Apply(w);
    EXPECT_TRUE(Holds(sent, "set explimit 2 31 -31"));
    EXPECT_TRUE(Holds(sent, "set explimit 3 0  0"));

    // Coefficients: the buttons stand beside 29 (reciprocal) down to 11 ("Set to _1").
    ASSERT_NE(w.Coefficient_Buttons[n - 2], nullptr);
    EXPECT_EQ(w.Coefficient_Buttons[n - 6], nullptr);
    w.Coefficient_Buttons[n - 2]->clicked();  // indigestibility
    EXPECT_EQ(w.Coefficient_Combos[1]->Entry().get_text(), "1.000000");
    EXPECT_EQ(w.Coefficient_Combos[2]->Entry().get_text(), "2.666667");
    EXPECT_EQ(w.Coefficient_Combos[3]->Entry().get_text(), "6.400000");
    w.Coefficient_Buttons[n - 3]->clicked();  // log2
    EXPECT_EQ(w.Coefficient_Combos[2]->Entry().get_text(), "1.584963");
    w.Coefficient_Combos[1]->Entry().set_text("2");
    w.Coefficient_Combos[2]->Entry().set_text("3/2");
    w.Coefficient_Combos[3]->Entry().set_text("abc");
    w.Coefficient_Buttons[n]->clicked();  // reciprocate
    EXPECT_EQ(w.Coefficient_Combos[1]->Entry().get_text(), "0.500000");
    EXPECT_EQ(w.Coefficient_Combos[2]->Entry().get_text(), "0.666667");
    EXPECT_EQ(w.Coefficient_Combos[3]->Entry().get_text(), "abc");
}

TEST_F(Option_Window, AFailureInsideApplyIsReportedAndLeavesTheWindowUsable) {
    Option_Dialog_Record& w = Open();
    // An editor that seems open and fails as it is closed.
    std::vector<Window_Registry::Arguments>& reopened = Fake_Window("Edit2_Dialog_Pkg");
    Window_Registry::Register("Edit2_Dialog_Pkg.Close", [] { throw std::runtime_error("the editor would not close"); });
    Edit2_Dialog_Pkg::Callbacks::Editor_Window_Open = true;
    Apply(w);
    Edit2_Dialog_Pkg::Callbacks::Editor_Window_Open = false;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].message.find("the editor would not close"), std::string::npos) << boxes[0].message;
    EXPECT_TRUE(w.Button_Box->get_sensitive());
    EXPECT_EQ(reopened, (std::vector<Window_Registry::Arguments>{{"true"}}));
    // The window closes as always afterwards.
    w.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Option_Dialog(), nullptr);
}

TEST_F(Option_Window, TheWindowManagersCloseIsRefusedWhileApplyRuns) {
    Option_Dialog_Record& w = Open();
    w.Button_Box->set_sensitive(false);
    w.close();
    Gui_Test::Pump();
    ASSERT_EQ(Option_Dialog(), &w);
    w.Button_Box->set_sensitive(true);
    w.close();
    Gui_Test::Pump();
    EXPECT_EQ(Option_Dialog(), nullptr);
    EXPECT_NE(Orvel_Ini::Get_Integer_Pair("Option_Dialog_Size", -1, -1).first, -1);
}

TEST_F(Option_Window, TheFrequencyHistoryFollowsTheBaseFrequencyAlsoWhileClosed) {
    Type("set frequency 300");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    Option_Dialog_Record& w = Open();
    EXPECT_EQ(w.Frequency_Entry->get_text(), "300.000000");
    EXPECT_TRUE(Combo_Texts(*w.Frequency_Combo).size() >= 2u);
    const Lines texts = Combo_Texts(*w.Frequency_Combo);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "300.000000"), texts.end());
    // Save as Default writes the line into "startup.cmd" without running it.
    w.Frequency_Entry->set_text("440");
    Forget();
    Option_Dialog_Pkg::Callbacks::On_Save_Frequency();
    EXPECT_TRUE(lines.empty());
    EXPECT_NE(Read_File(Scale_Home::User_File_For_Reading("startup.cmd")).find("set frequency 440\n"), std::string::npos);
}

}  // namespace
