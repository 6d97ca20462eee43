// The "User Options" window: opened from its menu item and tool button at its Output page and shown
// on screen page by page; the lines of Apply on an untouched window, the stop after a failed line
// with the buttons usable again, the attribute special cases, the switches that act at once, the
// validity check, Show on an open window, the parameter row; the General page's directory, startup
// line, settings listing and tear-off menus; the Edit Dialog page's attribute list and the editor's
// order; the Approximation page's buttons; the guard round Apply and the refused close.
#include <gtkmm/notebook.h>
#include <gtkmm/toolbutton.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "dialogs/edit/mapping_dialog.hpp"
#include "dialogs/edit/option_dialog.hpp"
#include "dialogs/edit/option_dialog_pages.hpp"
#include "gui/edit_grid.hpp"
#include "gui/edit_settings.hpp"
#include "gui/globals.hpp"
#include "gui/offset_completion.hpp"
#include "gui/main_window.hpp"
#include "gui/scale_plot.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/general/scale_callbacks_set_commands.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "tuning/tuning_standards.hpp"
#include "support/x/x_input.hpp"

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
    // The window with every page shown once (so built, the font chooser made), back at the Output
    // page, for the tests that reach the pages' widgets directly.
    Option_Dialog_Record& Open() {
        Option_Dialog_Record& w = Open_From_Menu("Edit", "gtk-preferences", Option_Dialog);
        for (int page = 7; page >= 0; --page) w.Notebook->set_current_page(page);
        Gui_Test::Pump();
        return w;
    }
    // The window's size as the X server has it.
    static std::pair<int, int> Screen_Size(Gtk::Window& w) {
        GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(w.gobj()));
        return {gdk_window_get_width(window), gdk_window_get_height(window)};
    }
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
    ASSERT_EQ(w.Notebook->get_n_pages(), 8);
    EXPECT_EQ(w.Notebook->get_current_page(), 0);
    Lines tabs;
    for (int page = 0; page < 8; ++page) tabs.push_back(Tab_Label(w, page));
    EXPECT_EQ(tabs, (Lines{"Out_put", "_General", "_Edit Dialog", "Appro_ximation", "_MIDI", "_Synth", "_Font", "G_raph"}));
    EXPECT_TRUE(w.Ok_Button->get_sensitive());
    EXPECT_EQ(w.Frequency_Entry->get_text(), "261.625565");
    EXPECT_EQ(w.Attribute_Entry->get_text(), "cents");
    for (int page = 0; page < 8; ++page) {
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

// An untouched window shows the program's values: Apply has nothing to send. Each value changed
// sends its line, and only that one, in the order of Apply.
TEST_F(Option_Window, ApplyOnAnUntouchedWindowSendsNothingAndAChangedValueItsLineAlone) {
    Option_Dialog_Record& w = Open();
    ASSERT_EQ(Harmonicity::Prime_Count(), 10);
    EXPECT_EQ(Apply(w), Lines{});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_TRUE(w.Button_Box->get_sensitive());
    // Before Apply, the frequency, the tolerance, the weighting and the coefficient of 5.
    w.Frequency_Entry->set_text("440");
    w.Tolerance_Adjustment->set_value(0.25);
    w.Weighting_Entry->set_text("2.0000");
    w.Coefficient_Combos[3]->Entry().set_text("5.000000");
    EXPECT_EQ(Apply(w), (Lines{"set frequency 440", "set tolerance 0.2500", "set weighting 2.0000", "set harmconst 5 5.000000"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_DOUBLE_EQ(Scale_Desktop::Base_Frequency, 440.0);
    EXPECT_DOUBLE_EQ(Scale_Desktop::Tolerance, 0.25);
    // The program holds them now: nothing more to send.
    EXPECT_EQ(Apply(w), Lines{});
    for (const char* absent : {"set first", "set int_steps", "set index", "set unit", "set name", "set limit", "cd ", "set int_file",
                               "set synthesizer", "set map_freq", "set middle", "set device_id", "set preset", "set exclude",
                               "set controller", "set pitch_bend", "set program"})
        EXPECT_EQ(Count_Starting(lines, absent), 0) << absent;
    EXPECT_TRUE(w.Button_Box->get_sensitive());
    // The program's values as the next test expects them.
    for (const char* line : {"set frequency 261.6255653005986", "set tolerance 0.3333333333333333", "set weighting 1",
                             "set harmconst 5 6.4"})
        Type(line);
}

// Left open while the settings change elsewhere, the window shows them in every field the user
// has not changed, keeps what the user typed, and its Apply sends only the typed value: the
// settings changed elsewhere stay.
TEST_F(Option_Window, ItsFieldsFollowSettingsChangedElsewhereAndKeepWhatTheUserTyped) {
    Option_Dialog_Record& w = Open();
    w.Frequency_Entry->set_text("300");
    Type("set frequency 440");
    Type("set notation E19");
    Type("set tolerance 0.25");
    Type("set first 2");
    Type("set unit off");
    EXPECT_EQ(w.Frequency_Entry->get_text(), "300") << "typed: kept";
    EXPECT_EQ(w.Notation_Entry->get_text(), "E19");
    EXPECT_EQ(w.Attribute_Entry->get_text(), "notation") << "SET NOTATION made the attribute NOTATION";
    EXPECT_EQ(w.Parameter_Entry->get_text(), "E19");
    EXPECT_DOUBLE_EQ(w.Tolerance_Adjustment->get_value(), 0.25);
    EXPECT_EQ(w.First_Degree_Spin->get_value_as_int(), 2);
    EXPECT_FALSE(w.Unit_Names_Check->get_active());
    EXPECT_EQ(Apply(w), Lines{"set frequency 300"});
    EXPECT_EQ(Pitch_Notations::Current_Code(), "E19");
    EXPECT_EQ(Scale_Desktop::Current_Attribute, Scale_Attribute::Attribute::NOTATION);
    EXPECT_DOUBLE_EQ(Scale_Desktop::Tolerance, 0.25);
    EXPECT_EQ(Scale_Desktop::Show_First, 2);
    EXPECT_FALSE(Scale_Callbacks::Show_Unit);
    // Given back the value the program holds, a field follows again.
    Type("set frequency 350");
    EXPECT_EQ(w.Frequency_Entry->get_text(), "300") << "the typed 300 is no longer the program's 300.000000 text";
    w.Frequency_Entry->set_text("350.000000");
    Type("set frequency 360");
    EXPECT_EQ(w.Frequency_Entry->get_text(), "360.000000");
    for (const char* line : {"set frequency 261.6255653005986", "set notation E12", "set attribute cents", "set tolerance 0.3333333333333333",
                             "set first 0", "set unit on"})
        Type(line);
}

// The toolbar's menu with the User Options window open at its General page (opened from that
// menu), all by the pointer: "Show all toolbuttons", "Show notation combo" and "Buttons with
// text" change the options window's controls, and the toolbar through them; "Show search
// entry" changes the toolbar, and the window's check shows it. The window's OK keeps what the
// menu chose: the settings written at exit are the menu's, whichever way they went.
TEST_F(Option_Window, WithItOpenTheToolbarMenusChoicesGoThroughItsControlsAndItsOkKeepsThem) {
    // The toolbar's buttons that their settings hide.
    const auto hidden_buttons = [this] {
        std::vector<Gtk::ToolItem*> hidden;
        for (int i = 0; i < Window().Toolbar->get_n_items(); ++i)
            if (Gtk::ToolItem* item = Window().Toolbar->get_nth_item(i);
                dynamic_cast<Gtk::ToolButton*>(item) != nullptr && !item->get_visible())
                hidden.push_back(item);
        return hidden;
    };
    int width = 0, height = 0;
    Window().get_size(width, height);
    Window().resize(1250, height);
    ASSERT_TRUE(X_Input::Focus(Window()));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Window().get_allocated_width() >= 1200; }));
    X_Input::Wait(100);
    // The menu item of the label given (or the last item), chosen by the pointer.
    const auto choose = [&](const std::string& label) {
        X_Input::Focus(Window());
        const X_Input::Area bar = X_Input::Screen_Area(*Window().Toolbar);
        X_Input::Click({bar.x + bar.width - 6, bar.y + bar.height / 2}, 3);
        if (!X_Input::Wait_Until([&] { return Window().Toolbar_Popup_Menu != nullptr && Window().Toolbar_Popup_Menu->get_mapped(); }))
            return false;
        Gtk::MenuItem* chosen = nullptr;
        for (Gtk::Widget* child : Window().Toolbar_Popup_Menu->get_children())
            if (auto* item = dynamic_cast<Gtk::MenuItem*>(child); item != nullptr && (label.empty() || item->get_label() == label))
                chosen = item;
        if (chosen == nullptr) return false;
        X_Input::Wait(50);
        X_Input::Click(*chosen);
        X_Input::Wait_Until([&] { return Window().Toolbar_Popup_Menu == nullptr || !Window().Toolbar_Popup_Menu->get_mapped(); });
        Gui_Test::Pump();
        return true;
    };
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        ASSERT_TRUE(choose(""));  // the options window, at its General page
        ASSERT_TRUE(X_Input::Wait_Until([] {
            return Option_Dialog_Pkg::Option_Dialog() != nullptr && Option_Dialog_Pkg::Option_Dialog()->get_mapped();
        }));
        Option_Dialog_Pkg::Option_Dialog_Record& options = *Option_Dialog_Pkg::Option_Dialog();
        ASSERT_EQ(options.Notebook->get_current_page(), Option_Dialog_Pkg::General_Page);
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(options));
        EXPECT_EQ(options.All_Toolbuttons_Check->get_active(), !on);
        EXPECT_EQ(options.Notation_Combo_Check->get_active(), !on);
        EXPECT_EQ(options.Search_Entry_Check->get_active(), !on);
        ASSERT_TRUE(choose("Show _all toolbuttons"));
        EXPECT_EQ(options.All_Toolbuttons_Check->get_active(), on);
        EXPECT_EQ(Main_Window_Pkg::All_Toolbuttons, on);
        EXPECT_EQ(hidden_buttons().empty(), on) << "the toolbar changed through the window's check";
        ASSERT_TRUE(choose("Show _notation combo"));
        EXPECT_EQ(options.Notation_Combo_Check->get_active(), on);
        EXPECT_EQ(Main_Window_Pkg::Notation_Combo_Shown, on);
        ASSERT_TRUE(choose("Show _search entry"));
        EXPECT_EQ(Main_Window_Pkg::Find_Entry_Shown, on);
        EXPECT_EQ(options.Search_Entry_Check->get_active(), on) << "the window shows the switch the menu changed directly";
        ASSERT_TRUE(choose(on ? "Buttons with _text" : "_Buttons with icons and text"));
        EXPECT_EQ(options.Toolbar_Style_Combo->get_active_row_number(), on ? 1 : 2);
        EXPECT_EQ(Window().Toolbar->get_toolbar_style(), on ? Gtk::TOOLBAR_TEXT : Gtk::TOOLBAR_BOTH);
        // OK, clicked: nothing of the menu's choices is undone.
        X_Input::Focus(options);
        X_Input::Click(*options.Ok_Button);
        ASSERT_TRUE(X_Input::Wait_Until([] { return Option_Dialog_Pkg::Option_Dialog() == nullptr; }));
        EXPECT_EQ(Main_Window_Pkg::All_Toolbuttons, on);
        EXPECT_EQ(Main_Window_Pkg::Notation_Combo_Shown, on);
        EXPECT_EQ(Main_Window_Pkg::Find_Entry_Shown, on);
        Main_Window_Pkg::Save_Settings_And_Quit();
        Reload_Settings();
        EXPECT_EQ(Orvel_Ini::Get_Boolean("Toolbutton_All", !on), on);
        EXPECT_EQ(Orvel_Ini::Get_Boolean("Toolcombo_Notation", !on), on);
        EXPECT_EQ(Orvel_Ini::Get_Boolean("Toolentry_Find", !on), on);
        EXPECT_EQ(Orvel_Ini::Get_Integer("Main_Buttonbar", 0), on ? 2 : 3);
    }
    Window().resize(width, height);
}

TEST_F(Option_Window, AFailedLineStopsApplyWhileStopOnErrorIsOnAndTheButtonsComeBack) {
    Option_Dialog_Record& w = Open();
    ASSERT_TRUE(Scale_Callbacks::Stop_On_Error);
    w.Frequency_Entry->set_text("abc");
    w.Weighting_Entry->set_text("2.0000");
    EXPECT_EQ(Apply(w), (Lines{"set frequency abc"}));
    EXPECT_TRUE(w.Button_Box->get_sensitive());
    EXPECT_TRUE(w.Ok_Button->get_sensitive());
    EXPECT_EQ(Option_Dialog(), &w);
    // Without stop-on-error the rest runs.
    w.Stop_On_Error_Check->set_active(false);
    Gui_Test::Pump();
    EXPECT_FALSE(Scale_Callbacks::Stop_On_Error);
    EXPECT_EQ(Apply(w), (Lines{"set frequency abc", "set weighting 2.0000"}));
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
    for (const int page : {4, 6}) {
        Window_Registry::Show("Option_Dialog_Pkg", {std::to_string(page)});
        EXPECT_EQ(w.Notebook->get_current_page(), page);
    }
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

TEST_F(Option_Window, APageIsBuiltWhenFirstShownAndApplySendsWhatAWindowOfEveryPageSends) {
    // Opened at the Output page: only that page is built, the font chooser and the folder button
    // not made.
    Option_Dialog_Record& w = Open_From_Menu("Edit", "gtk-preferences", Option_Dialog);
    for (int page = 0; page < 8; ++page) EXPECT_EQ(Option_Dialog_Pkg::Page_Is_Built(page), page == 0) << page;
    // A page not built is an empty box in the notebook: no scroller, viewport or body of its own.
    ASSERT_EQ(w.Page_Holders.size(), 8u);
    for (int page = 1; page < 8; ++page) {
        EXPECT_EQ(w.Notebook->get_nth_page(page), w.Page_Holders[page]) << page;
        EXPECT_TRUE(w.Page_Holders[page]->get_children().empty()) << page;
        EXPECT_EQ(w.Page_Scrollers[page], nullptr) << page;
        EXPECT_EQ(w.Page_Bodies[page], nullptr) << page;
    }
    ASSERT_NE(w.Page_Scrollers[0], nullptr);
    EXPECT_EQ(w.Page_Scrollers[0]->get_parent(), w.Page_Holders[0]);
    EXPECT_EQ(w.Font_Chooser, nullptr);
    EXPECT_EQ(w.Directory_Chooser, nullptr);
    EXPECT_NE(w.Frequency_Entry, nullptr);
    EXPECT_TRUE(w.Ok_Button->get_sensitive());
    EXPECT_TRUE(Shows_On_Screen(w, work.File("option_dialog_lazy.png")));

    // Shown, the Font page is built with its chooser and shows on screen.
    w.Notebook->set_current_page(Option_Dialog_Pkg::Font_Page);
    Gui_Test::Pump();
    EXPECT_TRUE(Option_Dialog_Pkg::Page_Is_Built(Option_Dialog_Pkg::Font_Page));
    ASSERT_NE(w.Font_Chooser, nullptr);
    ASSERT_NE(w.Page_Scrollers[Option_Dialog_Pkg::Font_Page], nullptr);
    EXPECT_EQ(w.Page_Scrollers[Option_Dialog_Pkg::Font_Page]->get_parent(), w.Page_Holders[Option_Dialog_Pkg::Font_Page]);
    EXPECT_TRUE(w.Page_Scrollers[Option_Dialog_Pkg::Font_Page]->get_mapped());
    EXPECT_TRUE(Shows_On_Screen(w, work.File("option_dialog_font_page.png")));
    EXPECT_FALSE(Option_Dialog_Pkg::Page_Is_Built(Option_Dialog_Pkg::Graph_Page));
    w.Notebook->set_current_page(Option_Dialog_Pkg::Output_Page);

    // Apply builds the rest first: the lines are those of a window whose pages were all built,
    // the pages built late showing the program's values and sending nothing.
    w.Frequency_Entry->set_text("440");
    const Lines lazily = Apply(w);
    for (int page = 0; page < 8; ++page) EXPECT_TRUE(Option_Dialog_Pkg::Page_Is_Built(page)) << page;
    EXPECT_EQ(lazily, Lines{"set frequency 440"});
    w.Cancel_Button->clicked();
    Gui_Test::Pump();
    Type("set frequency 261.625565");
    Option_Dialog_Record& again = Open();
    again.Frequency_Entry->set_text("440");
    EXPECT_EQ(Apply(again), lazily);
}

TEST_F(Option_Window, AWindowOpenedAtALaterPageBuildsThatPageFirstAndOkKeepsTheFont) {
    const std::string font = Globals::Main_Font_Name();
    const int size = Main_Window_Pkg::Font_Size;
    Window_Registry::Show("Option_Dialog_Pkg", {"23"});  // the maximum difference
    Gui_Test::Pump();
    Option_Dialog_Record* w = Option_Dialog();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Notebook->get_current_page(), Option_Dialog_Pkg::Approximation_Page);
    for (int page = 0; page < 8; ++page)
        EXPECT_EQ(Option_Dialog_Pkg::Page_Is_Built(page), page == Option_Dialog_Pkg::Approximation_Page) << page;
    EXPECT_TRUE(w->Maxdiff_Entry->has_focus());
    EXPECT_TRUE(w->Ok_Button->get_sensitive());
    // The base frequency window sets the Output page's entry, building the page for it.
    Window_Registry::Show("Option_Dialog_Pkg.Set_Frequency_Text", {"440"});
    ASSERT_NE(w->Frequency_Entry, nullptr);
    EXPECT_EQ(w->Frequency_Entry->get_text(), "440");
    w->Frequency_Entry->set_text("261.625565");
    // OK applies the font the Font page would have shown, which is the main font.
    Forget();
    w->Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Option_Dialog(), nullptr);
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(lines, Lines{}) << "the pages built late show the program's values";
    EXPECT_EQ(Globals::Main_Font_Name(), Pango::FontDescription(font).to_string().raw());
    Globals::Set_Main_Font(Pango::FontDescription(font));
    Main_Window_Pkg::Font_Size = size;
}

TEST_F(Option_Window, OkSendsTheSameLinesWhicheverPagesWereShownAndKeepsTheFontOfAFontPageNeverShown) {
    // A font of its own, with half a point, so that a font chooser that was never shown (which
    // reads back as "Normal") or a rounding shows.
    const std::string before = Globals::Main_Font_Name();
    const int size_before = Main_Window_Pkg::Font_Size;
    Globals::Set_Main_Font(Pango::FontDescription("Serif Bold 13.5"));
    const std::string font = Globals::Main_Font_Name();
    const struct {
        const char* name;
        std::vector<int> pages;  // shown in this order after the window opened at the Output page
    } cases[] = {
        {"every page", {1, 2, 3, 4, 5, 6, 7, 0}},
        {"the Output page alone", {}},
        {"the Font page", {6}},
        {"General and MIDI", {1, 4}},
        {"Approximation, Synth and Graph", {3, 5, 7}},
        {"Edit Dialog, then back", {2, 0}},
    };
    Lines every_page;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Option_Dialog_Record& w = Open_From_Menu("Edit", "gtk-preferences", Option_Dialog);
        for (const int page : c.pages) {
            w.Notebook->set_current_page(page);
            Gui_Test::Pump();
        }
        // One value of the Output page changed (and set back after OK, for the next case).
        w.Frequency_Entry->set_text("440");
        const bool font_shown = std::find(c.pages.begin(), c.pages.end(), Option_Dialog_Pkg::Font_Page) != c.pages.end();
        EXPECT_EQ(w.Font_Chooser != nullptr, font_shown);
        Forget();
        w.Ok_Button->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(Option_Dialog(), nullptr);
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        if (every_page.empty()) {
            every_page = lines;
            EXPECT_EQ(every_page, Lines{"set frequency 440"});
        } else {
            EXPECT_EQ(lines, every_page);
        }
        Type("set frequency 261.625565");
        if (!font_shown) {
            EXPECT_EQ(Globals::Main_Font_Name(), font);
            EXPECT_EQ(Main_Window_Pkg::Font_Size, 14);
        }
        Globals::Set_Main_Font(Pango::FontDescription(font));
    }
    Globals::Set_Main_Font(Pango::FontDescription(before));
    Main_Window_Pkg::Font_Size = size_before;
}

TEST_F(Option_Window, TheWindowKeepsItsSizeOnScreenAsEachPageIsShownInTurn) {
    // Opened at the Output page (the menu), the Approximation page (23) and the Font page (6).
    for (const int focus : {0, 23, 6}) {
        SCOPED_TRACE(focus);
        Window_Registry::Show("Option_Dialog_Pkg", {std::to_string(focus)});
        Gui_Test::Pump();
        Option_Dialog_Record* w = Option_Dialog();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(Shows_On_Screen(*w, work.File("option_size_" + std::to_string(focus) + ".png")));
        const std::pair<int, int> size = Screen_Size(*w);
        EXPECT_GT(size.first, 200);
        EXPECT_GT(size.second, 200);
        for (int page = 0; page < 8; ++page) {
            w->Notebook->set_current_page(page);
            Gui_Test::Pump();
            EXPECT_TRUE(Shows_On_Screen(*w, work.File("option_size_" + std::to_string(focus) + "_" + std::to_string(page) + ".png")))
                << page;
            EXPECT_EQ(Screen_Size(*w), size) << page;
        }
        // Apply builds nothing more in sight and leaves the size too.
        Apply(*w);
        Gui_Test::Pump();
        EXPECT_EQ(Screen_Size(*w), size);
        w->Cancel_Button->clicked();
        Gui_Test::Pump();
    }
}

TEST_F(Option_Window, TheFolderButtonShowsTheFoldersNameAndAsksTheFileChooserOnAClick) {
    Option_Dialog_Record& w = Open();
    Option_Dialog_Pkg::Folder_Button& button = *w.Directory_Chooser;
    EXPECT_EQ(button.Folder(), std::filesystem::current_path().string());
    const std::filesystem::path folder = work.Path() / "chosen folder";
    std::filesystem::create_directory(folder);
    // Cancelled: nothing changes.
    button.clicked();
    Gui_Test::Pump();
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].kind, "dir");
    EXPECT_EQ(choosers[0].title, "Select a Directory");
    EXPECT_EQ(choosers[0].name, std::filesystem::current_path().string());
    EXPECT_EQ(choosers[0].parent, &w);
    EXPECT_EQ(Count_Starting(Apply(w), "cd "), 0);
    // Chosen: the button shows the folder's name, Apply goes there.
    chosen.push_back(folder.string());
    button.clicked();
    Gui_Test::Pump();
    EXPECT_EQ(button.Folder(), folder.string());
    bool named = false;
    for (Gtk::Widget* part : dynamic_cast<Gtk::Box*>(button.get_child())->get_children())
        if (auto* label = dynamic_cast<Gtk::Label*>(part)) named = label->get_text() == "chosen folder";
    EXPECT_TRUE(named);
    EXPECT_EQ(button.get_tooltip_text(), folder.string());
    EXPECT_TRUE(Holds(Apply(w), "cd \"" + folder.string() + "\""));
}

TEST_F(Option_Window, TheGeneralPageChangesTheDirectoryOnlyWhenAnotherIsChosen) {
    Option_Dialog_Record& w = Open();
    const std::filesystem::path folder = work.Path() / "a b";
    std::filesystem::create_directory(folder);
    EXPECT_EQ(Count_Starting(Apply(w), "cd "), 0);
    w.Directory_Chooser->Set_Folder(folder.string());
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
    // Sent: the limits that changed (those of 2 were 31 and -31 already).
    const Lines sent = Apply(w);
    EXPECT_FALSE(Holds(sent, "set explimit 2 31 -31"));
    EXPECT_TRUE(Holds(sent, "set explimit 3 0  0"));
    EXPECT_EQ(Count_Starting(sent, "set explimit"), Harmonicity::Prime_Count() - 1);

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
    // (An Apply that sends a line: with nothing to send the editor is left alone.)
    w.Frequency_Entry->set_text("440");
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

TEST_F(Option_Window, TheMidiPageSendsWhatChangedAgainstTheMapping) {
    Type("set map_freq 440 60");
    Type("set exclude 10  16");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    Option_Dialog_Record& w = Open();
    w.Notebook->set_current_page(4);
    EXPECT_EQ(w.Reference_Entry->get_text(), "440.000000");
    EXPECT_EQ(w.Exclude_Entry->get_text(), "10  16");
    EXPECT_EQ(w.Reference_Key_Name->get_text(), "C 4");
    const auto midi_lines = [](const Lines& sent) {
        Lines midi;
        for (const std::string& line : sent)
            for (const char* start : {"set map_freq", "set middle", "set exclude", "set controller", "set pitch_bend", "set program"})
                if (line.starts_with(start)) midi.push_back(line);
        return midi;
    };
    EXPECT_EQ(midi_lines(Apply(w)), Lines{});
    w.Reference_Entry->set_text("440");
    EXPECT_EQ(midi_lines(Apply(w)), Lines{});

    // The key moves the reference; a new text goes to the front of the shared history.
    w.Reference_Entry->set_text("440.000000");
    w.Reference_Key_Spin->set_value(69);
    EXPECT_EQ(w.Reference_Key_Name->get_text(), "A 4");
    EXPECT_EQ(midi_lines(Apply(w)), Lines{"set map_freq 440.000000 69"});
    w.Reference_Entry->set_text("441.5");
    EXPECT_EQ(midi_lines(Apply(w)), Lines{"set map_freq 441.5 69"});
    // The refresh after the command shows the mapping's frequency, which is what is remembered.
    EXPECT_EQ(Mapping_Dialog_Pkg::Frequency_History().front(), "441.500000");
    EXPECT_EQ(Combo_Texts(*w.Reference_Combo).front(), "441.500000");
    w.Middle_Key_Spin->set_value(62);
    w.Exclude_Entry->set_text("10 16");
    EXPECT_EQ(midi_lines(Apply(w)), (Lines{"set middle 62", "set exclude 10 16"}));
    EXPECT_EQ(Scale_Desktop::Excluded_Channels(), "10 16");

    w.Pitch_Bend_Check->set_active(true);
    EXPECT_EQ(midi_lines(Apply(w)), Lines{"set pitch_bend off"});
    EXPECT_FALSE(Scale_Callbacks::Pitch_Bend_Messages);
    w.Pitch_Bend_Check->set_active(false);
    EXPECT_EQ(midi_lines(Apply(w)), Lines{"set pitch_bend on"});
    EXPECT_EQ(midi_lines(Apply(w)), Lines{});

    // A reference frequency that reads as no number greys OK and Apply.
    w.Reference_Entry->set_text("x");
    EXPECT_FALSE(w.Apply_Button->get_sensitive());
    w.Reference_Entry->set_text("3/2");
    EXPECT_TRUE(w.Apply_Button->get_sensitive());

    // Save as Default stores the line, with an empty entry the bare keyword, and runs nothing.
    w.Exclude_Entry->set_text("");
    Forget();
    w.Save_Exclude_Button->clicked();
    EXPECT_TRUE(lines.empty());
    EXPECT_NE(Read_File(Scale_Home::User_File_For_Reading("startup.cmd")).find("\nset exclude \n"), std::string::npos);
}

TEST_F(Option_Window, SetToOrvelRewritesPlayCmdAndGreysItself) {
    Option_Dialog_Record& w = Open();
    // The shipped file starts the player that comes with the program.
    EXPECT_EQ(w.Player_Entry->get_text(), "tembrix");
    EXPECT_FALSE(w.Player_Entry->get_editable());
    ASSERT_TRUE(w.Internal_Player_Button->get_sensitive());
    w.Internal_Player_Button->clicked();
    EXPECT_EQ(home.Read("play.cmd"), "! play.cmd\necho Play a MIDI file\nplay 'p1'\n! spawn/detached tembrix 'p1'\n");
    EXPECT_EQ(w.Player_Entry->get_text(), "Orvel");
    EXPECT_FALSE(w.Internal_Player_Button->get_sensitive());
    // A window built on a missing file says so and offers the button.
    w.Cancel_Button->clicked();
    Gui_Test::Pump();
    std::filesystem::remove(home.Path() / "play.cmd");
    Option_Dialog_Record& again = Open();
    EXPECT_EQ(again.Player_Entry->get_text(), "(play.cmd not found)");
    EXPECT_TRUE(again.Internal_Player_Button->get_sensitive());
    // The shipped "send.cmd" writes the dump itself.
    EXPECT_EQ(again.Send_Player_Entry->get_text(), "(no player found in send.cmd)");
}

// Two models in "synth.par": rows 0 .. 2, then the built-in models from 101 on.
class Option_Window_Two_Models : public Option_Window {
protected:
    void SetUp() override {
        Option_Window::SetUp();
        const std::string model = "196608\n983040\n440\n2097151\n0\n127\n\nF0 7F dd 08 02 tt 01\n\nF7\n1\n";
        home.Write("synth.par", "1000\n900\n440\n0\n0\n0\n2\nModel one\n" + model + "Model two\n" + model);
        Tuning_Standards::Read_Synth_Par();
        ASSERT_EQ(Tuning_Standards::Synth_Model_Count(), 2);
    }
    void TearDown() override {
        Scale_Desktop::Synth_Model = 0;
        Tuning_Standards::Device_Id = 127;
        Tuning_Standards::Preset = 0;
        Option_Window::TearDown();
    }
    static std::string Active_Row(Option_Dialog_Record& w) { return w.Model_Combo->get_active_text().raw(); }
};

TEST_F(Option_Window_Two_Models, TheModelListMapsRowsToModelsAndApplySendsTheChoice) {
    Option_Dialog_Record& w = Open();
    w.Notebook->set_current_page(5);
    EXPECT_EQ(w.Synth_Title, nullptr);
    EXPECT_EQ(Combo_Texts(*w.Model_Combo).size(), 3u + 44u);
    EXPECT_EQ(w.Model_Combo->get_active_row_number(), 0);
    w.Model_Combo->set_active(3);
    EXPECT_TRUE(Active_Row(w).starts_with("101: ")) << Active_Row(w);
    Lines sent = Apply(w);
    EXPECT_TRUE(Holds(sent, "set synthesizer 101"));
    EXPECT_EQ(Scale_Desktop::Synth_Model, 101);
    EXPECT_EQ(Orvel_Ini::Get_Integer("Default_Synth", -1), 101);
    // The current model again: nothing run, nothing stored.
    Orvel_Ini::Set_Integer("Default_Synth", 7);
    EXPECT_EQ(Count_Starting(Apply(w), "set synthesizer"), 0);
    EXPECT_EQ(Orvel_Ini::Get_Integer("Default_Synth", -1), 7);

    // Device ID: unchanged nothing; 0 the line and the setting.
    EXPECT_EQ(Count_Starting(Apply(w), "set device_id"), 0);
    w.Device_Id_Spin->set_value(0);
    sent = Apply(w);
    EXPECT_TRUE(Holds(sent, "set device_id 0"));
    EXPECT_EQ(Orvel_Ini::Get_Integer("MIDI_Device_Id", -1), 0);
    EXPECT_EQ(Tuning_Standards::Device_Id, 0);
}

TEST_F(Option_Window_Two_Models, TheSearchSelectsTheModelItNames) {
    Option_Dialog_Record& w = Open();
    struct Case {
        const char* text;
        std::string row;     // the start of the active row after the search
        const char* status;  // the search status
        bool cleared;        // the entry emptied
    };
    const Case cases[] = {
        {"tun", "112: ", "", true},
        {"TUN", "112: ", "", true},
        {".orv", "0: ", "Use a .orv file", true},
        {"Korg", "0: ", "Not a unique match", false},
        {"no such synth", "0: ", "No match found", false},
        {"", "0: ", "", true},
    };
    for (const Case& c : cases) {
        w.Model_Combo->set_active(0);
        w.Search_Entry->set_text(c.text);
        w.Search_Entry->activate();
        EXPECT_TRUE(Active_Row(w).starts_with(c.row)) << c.text << ": " << Active_Row(w);
        EXPECT_EQ(w.Search_Status->get_text(), c.status) << c.text;
        EXPECT_EQ(w.Search_Entry->get_text().empty(), c.cleared) << c.text;
    }
    // The list's tooltip carries the help of a model that has one.
    w.Model_Combo->set_active(Tuning_Standards::Synth_Model_Count() + 12);  // 112
    EXPECT_NE(w.Model_Combo->get_tooltip_markup().raw().find("TUN standard .tun text files"), std::string::npos);
}

TEST_F(Option_Window_Two_Models, ShowListsTheDumpFilesAndExportAllRunsTheArchiveFile) {
    Option_Dialog_Record& w = Open();
    w.Model_Combo->set_active(1);
    Forget();
    w.Show_Dump_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (Lines{"set synthesizer 1", "directory", "directory *.mid"}));
    Forget();
    w.Show_Dump_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (Lines{"directory", "directory *.mid"}));
    Forget();
    w.Export_All_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, Lines{"@" + Scale_Desktop::Quoted_If_Needed(Text_View((home.Path() / "cmd" / "archiveany").string()))});
    // Model 0: the box (answered Cancel), and nothing run.
    w.Model_Combo->set_active(0);
    Forget();
    boxes.clear();
    answers.push_back(Message_Box::Cancel);
    w.Export_All_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, Lines{"set synthesizer 0"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Synthesizer model is not selected yet");
}

TEST_F(Option_Window, WithoutSynthParTheFirstFrameHasTheRedTitle) {
    std::filesystem::remove(home.Path() / "synth.par");
    Tuning_Standards::Read_Synth_Par();
    ASSERT_FALSE(Tuning_Standards::Synth_Par_Loaded());
    Option_Dialog_Record& w = Open();
    ASSERT_NE(w.Synth_Title, nullptr);
    EXPECT_EQ(w.Synth_Title->get_text(), "Synthesizer tuning options - Warning: synth.par was not found");
    EXPECT_EQ(Combo_Texts(*w.Model_Combo).size(), 1u + 44u);
}

TEST_F(Option_Window, WithoutAModelTheSynthItemsOpenTheModelList) {
    Scale_Desktop::Synth_Model = 0;
    const std::vector<std::pair<std::string, std::function<void()>>> items = {
        {"File > Sen_d synth tuning", [] { Main_Window_Pkg::Find_Menu_Item("File", "Sen_d synth tuning")->activate(); }},
        {"File > _Export synth tuning...", [] { Main_Window_Pkg::Find_Menu_Item("File", "_Export synth tuning...")->activate(); }},
        {"Toolbar > Send", [this] { g_signal_emit_by_name(Window().Tool_Send->gobj(), "clicked"); }},
    };
    for (const auto& [name, activate] : items) {
        boxes.clear();
        activate();
        Gui_Test::Pump();
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0].message, "Synthesizer model is not selected yet") << name;
        Option_Dialog_Record* w = Option_Dialog();
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->Notebook->get_current_page(), 5) << name;
        gboolean shown = FALSE;  // the property is a gboolean, an int wide
        g_object_get(w->Model_Combo->gobj(), "popup-shown", &shown, nullptr);
        EXPECT_TRUE(shown) << name;
        int x = 0, y = 0;
        w->get_position(x, y);
        EXPECT_EQ((std::pair{x, y}), (std::pair{10, 10})) << name;
        w->Model_Combo->popdown();
        w->Cancel_Button->clicked();
        Gui_Test::Pump();
    }
}

TEST_F(Option_Window, ApplyOnTheFontPageAppliesTheFontAlone) {
    Option_Dialog_Record& w = Open();
    const std::string before = Globals::Main_Font_Name();
    w.Font_Chooser->set_font("Monospace 10.5");
    w.Frequency_Entry->set_text("440");
    Lines sent = Apply(w);  // the Output page
    EXPECT_EQ(sent, Lines{"set frequency 440"});
    EXPECT_EQ(Globals::Main_Font_Name(), before);
    w.Frequency_Entry->set_text("450");
    w.Notebook->set_current_page(6);
    EXPECT_EQ(Apply(w), Lines{});
    EXPECT_EQ(Globals::Main_Font_Name(), Pango::FontDescription(w.Font_Chooser->get_font()).to_string().raw());
    EXPECT_NE(Globals::Main_Font_Name(), before);
    EXPECT_EQ(Main_Window_Pkg::Font_Size, 11);
    w.Font_Chooser->set_font("Monospace 10.4");
    Apply(w);
    EXPECT_EQ(Main_Window_Pkg::Font_Size, 10);
    // OK on any page applies the font and the rest.
    w.Font_Chooser->set_font("Monospace 12");
    w.Notebook->set_current_page(0);
    Forget();
    w.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Main_Window_Pkg::Font_Size, 12);
    EXPECT_EQ(lines, Lines{"set frequency 450"});
    EXPECT_EQ(Option_Dialog(), nullptr);
    Globals::Set_Main_Font(Pango::FontDescription(before));
    Main_Window_Pkg::Font_Size = 0;
}

TEST_F(Option_Window, TheFontPageShowsTheThemeValuesAndItsSwitchOutlivesCancel) {
    EXPECT_EQ(Option_Dialog_Pkg::Pages::Background_Text({0xffff, 0xffff, 0xffff}), "Text background colour (RGB): { 1.00, 1.00, 1.00 }");
    EXPECT_EQ(Option_Dialog_Pkg::Pages::Background_Text({0, 0x8000, 0xffff}), "Text background colour (RGB): { 0.00, 0.50, 1.00 }");
    Option_Dialog_Record& w = Open();
    EXPECT_EQ(w.Background_Label->get_text(), Option_Dialog_Pkg::Pages::Background_Text(Globals::Output_Base()));
    // On Linux an unknown theme shows no theme label.
    EXPECT_EQ(w.Theme_Label == nullptr, Callback_Support::Gtk_Theme_Name().empty());
    const bool before = Globals::Font_From_Text;
    w.Graph_Font_Check->set_active(!before);
    EXPECT_EQ(Globals::Font_From_Text, !before);
    w.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Globals::Font_From_Text, !before);
    Globals::Font_From_Text = before;
}

TEST_F(Option_Window, TheGraphPageSetsTheOutputTypeAtOnceAndTheDecimalsAtApply) {
    ASSERT_EQ(Orvel_Ini::Get_String("Plot_Aft", "absent"), "absent");
    Option_Dialog_Record& w = Open();
    w.Notebook->set_current_page(7);
    EXPECT_EQ(w.Plot_Decimals_Spin->get_value_as_int(), 4);
    EXPECT_EQ(w.Plot_File_Buttons.size(), 13u);
    EXPECT_EQ(w.Plot_File_Buttons[2]->get_tooltip_text(), "@edit attribute.plt\nScale attribute + degree plot");
    EXPECT_EQ(w.Graph_Title == nullptr, Scale_Plot::Gnuplot_Available());
    EXPECT_EQ(w.Plot_Reminder != nullptr, Scale_Plot::Gnuplot_Available());
    Apply(w);
    EXPECT_EQ(Orvel_Ini::Get_Integer("Plot_Aft", -1), 4);
    w.Plot_Decimals_Spin->set_value(12);
    EXPECT_EQ(w.Plot_Decimals_Spin->get_value_as_int(), 10);

    const std::filesystem::path here = std::filesystem::current_path();
    Forget();
    w.Show_Plot_Files_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (Lines{"cd ^", "type *.plt", "cd -"}));
    EXPECT_EQ(std::filesystem::current_path(), here);

    w.Terminal_Combo->set_active(5);
    EXPECT_EQ(Scale_Plot::Output_Type, Scale_Plot::Plot_Output_Type::PNG);
    w.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Orvel_Ini::Get_Integer("Plot_Output", -1), 5);
}

TEST_F(Option_Window, WithoutGnuplotTheGraphPageHasTheRedTitleAndNoReminder) {
    home.Write("gnuplot.cmd", "spawn/detached \"/no/such/gnuplot\" 'p1' 'p2' 'p3'\n");
    Option_Dialog_Record& w = Open();
    ASSERT_FALSE(Scale_Plot::Gnuplot_Available());
    ASSERT_NE(w.Graph_Title, nullptr);
    EXPECT_TRUE(w.Graph_Title->get_text().raw().starts_with("Warning: gnuplot not installed or gnuplot.cmd not correct, "))
        << w.Graph_Title->get_text();
    EXPECT_EQ(w.Plot_Reminder, nullptr);
}

// The rows of a completion's list, name and cents.
Lines Completion_Rows(const Glib::RefPtr<Gtk::EntryCompletion>& completion) {
    Lines rows;
    if (!completion || !completion->get_model()) return rows;
    const Offset_Completion_Pkg::Columns& c = Offset_Completion_Pkg::List_Columns();
    for (const Gtk::TreeModel::Row& row : completion->get_model()->children())
        rows.push_back(Glib::ustring(row[c.name]).raw() + " " + Glib::ustring(row[c.cents]).raw());
    return rows;
}
Lines Rows_Of_System(std::string_view code) {
    const Glib::RefPtr<Gtk::EntryCompletion> completion = Offset_Completion_Pkg::Gtk_New();
    Offset_Completion_Pkg::Fill(Pitch_Notations::Value_Of_Code(code), completion);
    return Completion_Rows(completion);
}

TEST_F(Option_Window, TheOffsetCompletionMadeAtTheEntrysFirstFocusHasTheNamesOfTheNotationShown) {
    struct Case {
        const char* typed;     // the notation entry's text before the offset entry takes the focus
        const char* names_of;  // the system whose names the completion offers then
    };
    // A text that names no system leaves the names of the last one named.
    for (const Case& c : {Case{nullptr, "E12"}, Case{"E19", "E19"}, Case{"no such system", "E12"}}) {
        SCOPED_TRACE(c.typed == nullptr ? "as opened" : c.typed);
        Option_Dialog_Record& w = Open_From_Menu("Edit", "gtk-preferences", Option_Dialog);
        if (c.typed != nullptr) w.Notation_Entry->set_text(c.typed);
        Gui_Test::Pump();
        EXPECT_FALSE(w.Offset_Entry->get_completion());
        w.Offset_Entry->grab_focus();
        Gui_Test::Pump();
        ASSERT_TRUE(w.Offset_Entry->get_completion());
        const Lines rows = Completion_Rows(w.Offset_Entry->get_completion());
        EXPECT_FALSE(rows.empty());
        EXPECT_EQ(rows, Rows_Of_System(c.names_of));
        // Then the completion follows the notation.
        w.Notation_Entry->set_text("E31");
        Gui_Test::Pump();
        EXPECT_EQ(Completion_Rows(w.Offset_Entry->get_completion()), Rows_Of_System("E31"));
        w.Cancel_Button->clicked();
        Gui_Test::Pump();
        ASSERT_EQ(Option_Dialog(), nullptr);
    }
}

}  // namespace
