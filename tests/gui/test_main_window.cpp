// The main window as the program makes it: its defaults, its picture, prompt mode and quitting.
#include <gdkmm/pixbuf.h>
#include <gtkmm/entrycompletion.h>

#include "gui/globals.hpp"
#include "gui/main_window_callbacks.hpp"
#include "notation/pitch_notations.hpp"
#include "support/gui_session.hpp"
#include "support/late_lists_check.hpp"
#include "support/x/x_input.hpp"

#include <functional>

namespace {

using Main_Window_Pkg::Main_Window_Record;

// The order here is the order of the labels that Visible_Tool_Labels returns, so moving a button
// changes what two tests must expect.
std::vector<Gtk::ToolButton*> Tool_Buttons(Main_Window_Record& w) {
    return {w.Tool_Open,    w.Tool_Save,  w.Tool_Input,      w.Tool_Edit, w.Tool_Browse,  w.Tool_Stop,
            w.Tool_Show,    w.Tool_Comp,  w.Tool_Play,       w.Tool_Mapping, w.Tool_Relay, w.Tool_Send,
            w.Tool_Calculator, w.Tool_Freq, w.Tool_Options, w.Tool_Sound, w.Tool_Chord,  w.Tool_Mode};
}

std::vector<std::string> Visible_Tool_Labels(Main_Window_Record& w) {
    std::vector<std::string> labels;
    for (Gtk::ToolButton* button : Tool_Buttons(w))
        if (button->get_visible()) labels.push_back(button->get_label().raw());
    return labels;
}

using Main_Window_Defaults = Gui_Session;

// Of the 18 tool buttons, 13 show by default and the five named below stay hidden.
TEST_F(Main_Window_Defaults, WindowIsOrvelSevenHundredFiftySquareWithNineMenusAndThirteenToolButtons) {
    EXPECT_EQ(Window().get_title(), "Orvel");
    int width = 0, height = 0;
    Window().get_size(width, height);
    EXPECT_EQ(width, 750);
    EXPECT_EQ(height, 750);

    std::vector<std::string> menus;
    for (Gtk::Widget* item : Window().Menu_Bar->get_children())
        menus.push_back(static_cast<Gtk::MenuItem*>(item)->get_label().raw());
    EXPECT_EQ(menus, (std::vector<std::string>{"_File", "_Edit", "_Modify", "Com_bine", "Appro_ximate", "_View",
                                               "_Analyse", "_Tools", "_Help"}));

    EXPECT_TRUE(Window().Toolbar->get_visible());
    EXPECT_EQ(Window().Toolbar->get_toolbar_style(), Gtk::TOOLBAR_BOTH);
    EXPECT_EQ(Visible_Tool_Labels(Window()),
              (std::vector<std::string>{"_Open", "Save _As", "Input", "_Edit", "_Stop", "Show", "Comp", "Play", "Map",
                                        "Relay", "Send", "Freq", "Opts"}));
    for (Gtk::ToolButton* hidden : {Window().Tool_Browse, Window().Tool_Calculator, Window().Tool_Sound,
                                    Window().Tool_Chord, Window().Tool_Mode})
        EXPECT_FALSE(hidden->get_visible()) << hidden->get_label();
    // The pointer stays null while the field is hidden, so code that may run with default settings
    // must not dereference it directly. The next test gets its field through Notation_Field
    // instead.
    EXPECT_EQ(Window().Notation_Combo, nullptr) << "the hidden notation field is made when it first shows";
    EXPECT_FALSE(Window().Find_Entry->get_visible());
    EXPECT_TRUE(Window().History_Check_Item->get_active());
    EXPECT_FALSE(Window().Scale_Window_Check_Item->get_active());
    EXPECT_TRUE(Window().Toolbar_Check_Item->get_active());
    EXPECT_FALSE(Error_Image_Shown());
    EXPECT_TRUE(Entry().is_focus());
    EXPECT_EQ(Status(), "Type any command below here");
}

// A status message longer than the window is as wide (a typed LOAD of a long file name that
// does not exist) is cut at the window's edge, with the whole message as its hover text: the
// window keeps its width on the screen instead of growing to the message's.
TEST_F(Main_Window_Defaults, ALongStatusMessageLeavesTheWindowItsWidth) {
    // The keys are sent to the window that has the focus, so this must succeed before anything is
    // typed.
    ASSERT_TRUE(X_Input::Focus(Window()));
    const int width = X_Input::Screen_Area(Window()).width;
    // Even at 4 pixels a letter, 200 letters need 800 pixels, more than the 750 of the default
    // window.
    const std::string name(200, 'q');
    X_Input::Type_Text("load " + name + "\n");
    // Typed keys arrive as events some time later, so the test waits for the message itself. The
    // second wait gives a resize time to reach the screen; without it the width could be read too
    // early and the test pass wrongly.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Status().find(name) != std::string::npos; })) << Status();
    X_Input::Wait(200);
    EXPECT_EQ(X_Input::Screen_Area(Window()).width, width);
    EXPECT_EQ(Window().Status_Label->get_tooltip_text(), Status());
}

// The toolbar's notation field, hidden by default, is made without its list and completion; its
// list holds every system available after the start-up (the Sagittal systems of "sag_et.par"
// among them). A notation field on screen takes its list when its drop-down first opens, and its
// completion when its entry first takes the keyboard focus.
TEST_F(Main_Window_Defaults, NotationListsHoldEverySystemOfTheStartUpAndFieldsCompleteOnceOnScreen) {
    Not_Entry_Pkg::Not_Entry_Record& combo = Main_Window_Pkg::Notation_Field(Window());
    EXPECT_FALSE(combo.get_visible());
    // The combo has no model yet, so the systems below are read from List(), which can be asked
    // for while the field is hidden.
    EXPECT_FALSE(combo.get_model());
    EXPECT_FALSE(Not_Entry_Pkg::Get_Entry(combo).get_completion());
    EXPECT_EQ(static_cast<int>(combo.List()->children().size()), Pitch_Notations::Available_Count());
    std::vector<std::string> sagittal;
    for (const Gtk::TreeModel::Row& row : combo.List()->children()) {
        const std::string code = row.get_value(Not_Entry_Pkg::Not_Entry_Record::List_Columns().code).raw();
        // Each row's code is turned into its notation value and tested. Only the presence of
        // Sagittal systems is required, so the test does not depend on how many the file defines.
        if (Pitch_Notations::Is_Sagittal_Et(Pitch_Notations::Value_Of_Code(code))) sagittal.push_back(code);
    }
    EXPECT_FALSE(sagittal.empty());

    Gtk::Window window;
    Not_Entry_Pkg::Not_Entry_Record* field = Not_Entry_Pkg::Gtk_New(false);
    Gtk::Entry& entry = Not_Entry_Pkg::Get_Entry(*field);
    EXPECT_FALSE(entry.get_completion());
    window.add(*field);
    window.show_all();
    Gui_Test::Pump();
    ASSERT_TRUE(field->get_mapped());
    EXPECT_EQ(entry.get_text(), "E12");
    // With GTK's automatic sensitivity, a combo without rows has a dead drop-down button. As the
    // list comes only when the drop-down opens, the button has to be forced on or the list could
    // never be reached.
    EXPECT_TRUE(field->get_button_sensitivity() == Gtk::SENSITIVITY_ON);
    Expect_Lists_On_Focus_And_Opening(*field, entry, field->List());
    // Attaching the list and the completion must not change the chosen system.
    EXPECT_EQ(entry.get_text(), "E12");
}

TEST_F(Main_Window_Defaults, PictureOfTheWindowHasItsSizeAndIsNotBlank) {
    Type("equaltemp 12");
    Type("show scale");
    const std::string path = work.File("main_window.png");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(Window(), path, 4));
    // ORVEL_KEEP_PNG names a file that receives a copy of the picture. Without overwrite_existing,
    // copy_file would throw when that file is left from an earlier run.
    if (const char* keep = getenv("ORVEL_KEEP_PNG")) std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

namespace {

// The settings file that the quit sequence wrote, read back through the settings module.
struct Written_Settings {
    // Whether the file exists is noted before Load runs, so the answer tells what the quit left
    // behind, whatever Load does.
    explicit Written_Settings(const Temporary_Directory& home) : exists(std::filesystem::exists(home.File("orvel.ini"))) {
        Orvel_Ini::Load();
    }
    bool exists;
};

// This reads the settings as they are in memory, so the caller must load the written file first.
// The defaults passed here differ from the expected values, which makes a missing key fail the
// check.
void Expect_Default_Window_Settings() {
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Main_Window_Size", 0, 0), std::make_pair(750, 750));
    // The stored number is the toolbar style plus one, with 0 kept for a hidden toolbar. Icons
    // with text is style 2 in GTK, hence 3.
    EXPECT_EQ(Orvel_Ini::Get_Integer("Main_Buttonbar", -1), 3);
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Init_Commands_Window", false));
    EXPECT_FALSE(Orvel_Ini::Get_Boolean("Init_Scale_Window", true));
    EXPECT_EQ(Orvel_Ini::Get_String("Version", ""), "1.0.0");
    EXPECT_EQ(Orvel_Ini::Find_Key("Main_Font_Size"), 0);
    // Only the presence of these two keys is checked, since their values depend on the desktop the
    // test runs on.
    EXPECT_NE(Orvel_Ini::Find_Key("Main_Window_Pos"), 0);
    EXPECT_NE(Orvel_Ini::Find_Key("Main_Font_Name"), 0);
}

using Quitting = Gui_Session;

TEST_F(Quitting, QuitTheCloseBoxAndExitWriteTheWindowsSettingsAndLeaveTheMainLoop) {
    const std::vector<std::pair<std::string, std::function<void()>>> ways = {
        {"File > Quit", [] { Main_Window_Pkg::Find_Menu_Item("File", "gtk-quit")->activate(); }},
        {"close box", [this] { Window().close(); }},
        {"EXIT", [this] { Type("exit"); }},
    };
    for (const auto& [name, quit] : ways) {
        // Each way must start afresh: a file or a quit request left by the way before would let a
        // broken one pass.
        std::filesystem::remove(home.File("orvel.ini"));
        Main_Loop::Reset();
        quit();
        // Window::close only schedules the close event, so pending events must run before the
        // result is checked.
        Gui_Test::Pump();
        EXPECT_TRUE(Main_Loop::Quit_Requested()) << name;
        const Written_Settings written(home);
        ASSERT_TRUE(written.exists) << name;
        Expect_Default_Window_Settings();
        // The close box does not destroy the window: the program ends when the main loop returns.
        EXPECT_NE(Main_Window_Pkg::Main_Window, nullptr) << name;
    }
}

TEST_F(Quitting, WithTheToolbarHiddenMainButtonbarIsZeroAndInTextStyleTwo) {
    Main_Window_Pkg::Find_Menu_Item("View", "T_oolbar")->activate();
    EXPECT_FALSE(Window().Toolbar->get_visible());
    Main_Window_Pkg::Save_Settings_And_Quit();
    // Loading again makes the next check see what was written to the file, not a value still held
    // in memory.
    Orvel_Ini::Load();
    EXPECT_EQ(Orvel_Ini::Get_Integer("Main_Buttonbar", -1), 0);

    Main_Window_Pkg::Find_Menu_Item("View", "T_oolbar")->activate();
    EXPECT_TRUE(Window().Toolbar->get_visible());
    // Setting the variable alone leaves the toolbar as it is; Set_Toolbar_Style applies it. Text
    // only is style 1, so 2 is stored.
    Main_Window_Pkg::Toolbar_Style = 1;
    Main_Window_Pkg::Set_Toolbar_Style();
    EXPECT_EQ(Window().Toolbar->get_toolbar_style(), Gtk::TOOLBAR_TEXT);
    Main_Window_Pkg::Save_Settings_And_Quit();
    Orvel_Ini::Load();
    EXPECT_EQ(Orvel_Ini::Get_Integer("Main_Buttonbar", -1), 2);
}

TEST_F(Quitting, QuittingWhileAQuestionWaitsCancelsTheQuestionAndEndsTheProgram) {
    Type("set pause on");
    // A hundred pitches do not fit on one page, so with pause on the listing stops and asks.
    Type("equaltemp 100");
    bool asked = false;
    // The action must be registered before the command, because Type("show scale") returns only
    // once the question has been dealt with. The flag proves that the question really came up.
    When_Asked([&] {
        asked = true;
        Window().close();  // the menus are insensitive while a question waits
    });
    Type("show scale");
    EXPECT_TRUE(asked);
    EXPECT_TRUE(Main_Loop::Quit_Requested());
    EXPECT_FALSE(Main_Window_Front_End::Installed().Waiting_For_Answer());
    EXPECT_EQ(Status(), "Cancelled");
    EXPECT_TRUE(std::filesystem::exists(home.File("orvel.ini")));
    // The view shows one page of the listing, not all of it.
    EXPECT_EQ(Output().find("100:"), std::string::npos);
}

using Answering = Gui_Session;

TEST_F(Answering, TheWaitTakesTheTypedAnswerInsteadOfRunningItAsACommand) {
    Type("set pause on");
    Type("equaltemp 100");
    // Counted after the two preparing commands, so the one line added later is "show scale"
    // itself.
    const size_t before = lines.size();
    bool menus_insensitive = false;
    When_Asked([&] {
        // The state is sampled while the question waits, since the menus are sensitive again by
        // the time Type returns. Stop has to stay usable as a way out of the wait.
        menus_insensitive = !Window().Menu_Bar->get_sensitive() && Window().Tool_Stop->get_sensitive();
        Entry().set_text("q");
        Entry().activate();
    });
    Type("show scale");
    EXPECT_TRUE(menus_insensitive);
    EXPECT_EQ(lines.size(), before + 1);  // "q" answered the pager; it was not submitted
    EXPECT_EQ(Status(), "Cancelled");
    EXPECT_TRUE(Window().Menu_Bar->get_sensitive());
    // A window left modal would keep input from the program's other windows after the answer.
    EXPECT_FALSE(Window().get_modal());
    // The normal handlers are back: the next line is a command again.
    Type("set pause off");
    EXPECT_EQ(lines.back(), "set pause off");
    EXPECT_FALSE(Scale_Win_Interface::Paging());
}

TEST_F(Answering, StopCancelsTheWait) {
    Type("set pause on");
    Type("equaltemp 100");
    When_Asked([&] { g_signal_emit_by_name(Window().Tool_Stop->gobj(), "clicked"); });
    Type("show scale");
    EXPECT_EQ(Status(), "Cancelled");
    // Both Stop and closing the window end the wait with "Cancelled", but Stop leaves the program
    // running.
    EXPECT_FALSE(Main_Loop::Quit_Requested());
    EXPECT_TRUE(Window().Menu_Bar->get_sensitive());
}

// ---- Settings read when the window is made ----

class All_Buttons : public Gui_Session {
    // Each line is a key, a blank and its value. The text must be in place before the window is
    // made, as these switches are read then.
    std::string Settings() override { return "Toolbutton_All 1\nToolcombo_Notation 1\nToolentry_Find 1\n"; }
};

TEST_F(All_Buttons, ToolbuttonAllShowsEveryButtonAndTheExtrasShowByTheirSwitches) {
    for (Gtk::ToolButton* button : Tool_Buttons(Window())) EXPECT_TRUE(button->get_visible()) << button->get_label();
    EXPECT_TRUE(Window().Notation_Combo->get_visible());
    EXPECT_TRUE(Window().Find_Entry->get_visible());
    EXPECT_EQ(Not_Entry_Pkg::Get_Entry(*Window().Notation_Combo).get_text(), "E12");
    // The exact order is checked too: the notation field stands before the find field.
    const std::vector<Gtk::Widget*> extras = Window().Toolbar_Extras_Row->get_children();
    EXPECT_EQ(extras, (std::vector<Gtk::Widget*>{Window().Notation_Combo, Window().Find_Entry}));
    // Turned off, exactly the buttons whose keys are false are hidden.
    Main_Window_Pkg::All_Toolbuttons = false;
    // Changing All_Toolbuttons has no effect until this call applies it. No single button has a
    // key in this fixture's settings, so the default 13 come back.
    Main_Window_Pkg::Show_Toolbuttons();
    EXPECT_EQ(Visible_Tool_Labels(Window()),
              (std::vector<std::string>{"_Open", "Save _As", "Input", "_Edit", "_Stop", "Show", "Comp", "Play", "Map",
                                        "Relay", "Send", "Freq", "Opts"}));
}

class No_Toolbar : public Gui_Session {
    std::string Settings() override { return "Main_Buttonbar 0\nToolbutton_Show 0\nMain_Font_Size 2\n"; }
};

TEST_F(No_Toolbar, MainButtonbarZeroHidesTheToolbarAndASmallFontSizeIsKeptButNotApplied) {
    EXPECT_FALSE(Window().Toolbar->get_visible());
    EXPECT_FALSE(Window().Toolbar_Check_Item->get_active());
    // A stored 0 says only that the toolbar is hidden and carries no style, so the style stays at
    // 2, icons with text, ready for when it is shown again.
    EXPECT_EQ(Main_Window_Pkg::Toolbar_Style, 2);
    EXPECT_EQ(Main_Window_Pkg::Font_Size, 2);
    // Pango measures font sizes in units of 1/PANGO_SCALE point, so 2 points would be 2048.
    EXPECT_NE(Globals::Main_Font().get_size(), 2 * PANGO_SCALE);
    Main_Window_Pkg::Save_Settings_And_Quit();
    Orvel_Ini::Load();
    EXPECT_EQ(Orvel_Ini::Get_Integer("Main_Buttonbar", -1), 0);
    // The size that was not applied is still written back unchanged, so quitting does not lose the
    // user's setting.
    EXPECT_EQ(Orvel_Ini::Get_Integer("Main_Font_Size", -1), 2);
    // Shown again, the toolbar keeps the button its setting hides.
    Main_Window_Pkg::Find_Menu_Item("View", "T_oolbar")->activate();
    EXPECT_TRUE(Window().Toolbar->get_visible());
}

class Stored_Font : public Gui_Session {
    // The font name carries a size of its own, 9, which differs from Main_Font_Size so that the
    // tests can tell which of the two wins.
    std::string Settings() override { return "Main_Font_Name DejaVu Sans Mono 9\nMain_Font_Size 12\nMain_Window_Size 640 480\n"; }
};

// The stored font's rules are in force when the window first shows, and the output view's
// measures, taken when first asked for, are those of that font.
TEST_F(Stored_Font, TheOutputViewShowsTheStoredFontFromTheStartAndIsMeasuredInIt) {
    PangoFontDescription* shown = nullptr;
    // GTK hands out a newly allocated font description that the caller has to free.
    gtk_style_context_get(Window().Output_View->get_style_context()->gobj(), GTK_STATE_FLAG_NORMAL, "font", &shown,
                          nullptr);
    ASSERT_NE(shown, nullptr);
    // Passing false makes the wrapper take over the description instead of copying it, so it is
    // freed with the wrapper and must not be freed by hand.
    const Pango::FontDescription font(shown, false);
    EXPECT_EQ(font.get_family(), "DejaVu Sans Mono");
    EXPECT_EQ(font.get_size(), 12 * PANGO_SCALE);
    int width = 0, height = 0;
    // "Wp" has a tall letter and one that reaches below the line, which gives the full line
    // height. The next measurement overwrites both variables, so the height has to be compared
    // first.
    Window().Output_View->create_pango_layout("Wp")->get_pixel_size(width, height);
    EXPECT_EQ(Globals::Output_Line_Height(), height);
    Window().Output_View->create_pango_layout("W")->get_pixel_size(width, height);
    EXPECT_EQ(Globals::Output_Char_Width(), width);
    // Two widths of zero would also be equal, so this makes sure that something was measured.
    EXPECT_GT(width, 0);
}

TEST_F(Stored_Font, TheStoredFontAndSizeBecomeTheMainFontAndTheWindowTakesItsStoredSize) {
    // The separate size replaces the 9 at the end of the stored name.
    EXPECT_EQ(Globals::Main_Font_Name(), "DejaVu Sans Mono 12");
    int width = 0, height = 0;
    Window().get_size(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(640, 480));
    Main_Window_Pkg::Find_Menu_Item("Font_Size", "Lar_ger font")->activate();
    EXPECT_EQ(Globals::Main_Font_Name(), "DejaVu Sans Mono 13");
    // The normal size is the stored 12, so this undoes the step to 13 and does not fall back to
    // the 9 in the font name.
    Main_Window_Pkg::Find_Menu_Item("Font_Size", "_Normal font size")->activate();
    EXPECT_EQ(Globals::Main_Font_Name(), "DejaVu Sans Mono 12");
}

}  // namespace
