// The help window over the fixture tests/data/help/window.htm: subjects and their keys, the
// history behind Back and Forward, clicked words, the buttons, closing, a missing or damaged
// help file, and a picture of the window.
#include <gtkmm/textview.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "dialogs/dialog_session.hpp"
#include "dialogs/help/command_dialog.hpp"
#include "dialogs/help/help_dialog.hpp"
#include "foundation/string_help_buffer.hpp"
#include "settings/orvel_help.hpp"
#include "support/console_process.hpp"

namespace {

using Console_Process::Read_All;

const std::string Show_Scale = "SHOW SCALE [memory]\nLists the scale, then waits for <Enter>.";
// An anchor line reads as an empty line.
const std::string Show_All = Show_Scale + "\n\nSHOW LINE [memory]\nShows the scale on one line.\n\nshow lower";
const std::string Set_Text = "SET PAUSE on|off\nPages long output. See also (SHOW), and more.";
// "set" finds "Settings" too.
const std::string Set_All = Set_Text + "\n\n\nSettings\nWhere the settings are kept.";

class Help_Window : public Gui_Session {
protected:
    // The help file of the home directory (none when empty).
    virtual std::string Help_File() { return Read_All(ORVEL_TEST_DATA_DIR "/help/window.htm"); }

    void SetUp() override {
        Gui_Session::SetUp();
        // The home directory holds the shipped help file; a test names its own, or none.
        if (Help_File().empty())
            std::filesystem::remove(home.Path() / "help.htm");
        else
            home.Write("help.htm", Help_File());
        Orvel_Help::Initialize();
        String_Help_Buffer::Clear();
    }
    void TearDown() override {
        Help_Dialog_Pkg::Destroy_Window();
        Command_Dialog_Pkg::Destroy_Window();
        Gui_Test::Pump();
        Gui_Session::TearDown();
        Orvel_Help::Initialize();
        String_Help_Buffer::Clear();
    }

    Help_Dialog_Pkg::Help_Dialog_Record& Help() {
        Help_Dialog_Pkg::Help_Dialog_Record* help = Help_Dialog_Pkg::Instance();
        if (help == nullptr) throw std::runtime_error("the help window is not open");
        return *help;
    }
    void Open(const std::string& subject) {
        Window_Registry::Show("Help_Dialog_Pkg", {subject});
        Gui_Test::Pump();
    }
    // Clicks a tool button.
    void Press(Gtk::ToolButton* button) {
        g_signal_emit_by_name(button->gobj(), "clicked");
        Gui_Test::Pump();
    }
    std::string Subject() { return Help().Subject_Entry->get_text().raw(); }
    std::string List() {
        std::string list(Help_Dialog_Pkg::Item_List_Heading);
        list.append("\n\n");
        list.append(Orvel_Help::Item_List(10, 80));
        return list;
    }

    // A button press of the given kind on the text, at the middle of the character at Offset of
    // the text (or at the given text-window point); what the handler returned.
    bool Click_At(int x, int y, GdkEventType type = GDK_BUTTON_PRESS, guint button = 1) {
        GdkEventButton event{};
        event.type = type;
        event.button = button;
        event.x = x;
        event.y = y;
        const bool consumed = Help_Dialog_Pkg::Callbacks::On_Button_Press(&event);
        Gui_Test::Pump();
        return consumed;
    }
    // The middle of the left edge of the character at Shift after the text's first place in the
    // view, in the coordinates of the view's window of the kind given.
    std::pair<int, int> Point_Of(const std::string& text, int shift, Gtk::TextWindowType window) {
        Gtk::TextView& view = *Help().Text_View;
        Gui_Test::Settle(view);
        const std::size_t found = Help_Dialog_Pkg::Shown_Text().find(text);
        EXPECT_NE(found, std::string::npos) << text;
        Gdk::Rectangle place;
        view.get_iter_location(view.get_buffer()->get_iter_at_offset(static_cast<int>(found) + shift), place);
        int x = 0, y = 0;
        view.buffer_to_window_coords(window, place.get_x() + 1, place.get_y() + place.get_height() / 2, x, y);
        return {x, y};
    }
    bool Click_On(const std::string& text, int shift, GdkEventType type = GDK_BUTTON_PRESS) {
        const auto [x, y] = Point_Of(text, shift, Gtk::TEXT_WINDOW_TEXT);
        return Click_At(x, y, type);
    }
};

TEST_F(Help_Window, SubjectsAreFoundByTheirKeys) {
    struct Case {
        std::string subject;
        std::string text;   // empty: the list of topics
        std::string entry;
    };
    const std::vector<Case> cases = {
        {"show/line scale", Show_Scale, "show scale"},  // the first qualifier is dropped
        {"show scale", Show_Scale, "show scale"},        // the sub-entry ends at the next anchor
        {"  sh", Show_All, "sh"},
        {"SHOW", Show_All, "SHOW"},
        {"se", Set_All, "se"},
        {"", "", ""},
        {"/cents", "", ""},
        {"showx", "", ""},
        {"show volume", "", ""},
    };
    for (const Case& c : cases) {
        Open(c.subject);
        EXPECT_EQ(Help_Dialog_Pkg::Shown_Text(), c.text.empty() ? List() : c.text) << c.subject;
        EXPECT_EQ(Subject(), c.entry) << c.subject;
    }
    EXPECT_EQ(Help().get_title(), "Orvel Help");
    EXPECT_EQ(List(), "Help is available for the following items:\n\nSET        SHOW       Settings   TOUR       ");

    EXPECT_EQ(Help_Dialog_Pkg::Key_Of("show/line scale"), "show scale");
    EXPECT_EQ(Help_Dialog_Pkg::Key_Of("set/x"), "set");
    EXPECT_EQ(Help_Dialog_Pkg::Key_Of("show\nline scale"), "show scale");
    EXPECT_EQ(Help_Dialog_Pkg::Key_Of("transpose 2"), "transpose 2");

    // Completion: the anchors up to the first one in small letters, then the names that are not
    // all capitals.
    std::vector<std::string> store;
    for (const Gtk::TreeRow& row : Help_Dialog_Pkg::Subject_Store()->children()) {
        Glib::ustring subject;
        row.get_value(0, subject);
        store.push_back(subject.raw());
    }
    EXPECT_EQ(store, (std::vector<std::string>{"SET", "SHOW", "SHOW LINE", "Settings"}));
}

TEST_F(Help_Window, BackAndForwardGoRoundTheLastSixteenSubjects) {
    Open("set");
    EXPECT_FALSE(Help().Back_Button->get_sensitive()) << "one subject";
    EXPECT_FALSE(Help().Forward_Button->get_sensitive());
    Open("SET");
    EXPECT_FALSE(Help().Back_Button->get_sensitive()) << "the same subject in other letters is not added";
    Open("show");
    EXPECT_TRUE(Help().Back_Button->get_sensitive());
    EXPECT_TRUE(Help().Forward_Button->get_sensitive());

    String_Help_Buffer::Clear();
    const std::vector<std::string> subjects = {"s",   "se",  "set",  "sh",   "sho",       "show",       "set pause", "show scale", "show line",
                                               "SE",  "SET", "SH",   "SHO",  "SHOW",      "SET PAUSE",  "SHOW SCALE", "SHOW LINE"};
    for (const std::string& subject : subjects) Open(subject);
    EXPECT_EQ(String_Help_Buffer::Count(), 16) << "the 17th subject dropped the oldest";
    for (std::size_t back = 1; back <= 15; ++back) {
        Press(Help().Back_Button);
        EXPECT_EQ(Subject(), subjects[16 - back]) << back;
    }
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text(), Set_All) << "se";
    Press(Help().Back_Button);
    EXPECT_EQ(Subject(), "SHOW LINE") << "Back from the oldest goes to the newest";
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text(), "SHOW LINE [memory]\nShows the scale on one line.");
    Press(Help().Forward_Button);
    EXPECT_EQ(Subject(), "se") << "Forward from the newest goes to the oldest";
    // Alt+Up and Alt+Down in the entry do the same, and are consumed.
    EXPECT_TRUE(Gui_Test::Press_Key(*Help().Subject_Entry, GDK_KEY_Up, GDK_MOD1_MASK));
    EXPECT_EQ(Subject(), "SHOW LINE");
    EXPECT_TRUE(Gui_Test::Press_Key(*Help().Subject_Entry, GDK_KEY_Down, GDK_MOD1_MASK));
    EXPECT_EQ(Subject(), "se");

    // The list of topics is a subject of the history too.
    Open("");
    Open("tour");
    Press(Help().Back_Button);
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text(), List());
    EXPECT_EQ(Subject(), "");
}

TEST_F(Help_Window, AClickCopiesAWordAndADoubleClickLooksItUp) {
    Open("set");
    EXPECT_FALSE(Click_On("(SHOW),", 2)) << "a single click is passed on";
    EXPECT_EQ(Subject(), "SHOW");
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text(), Set_All) << "nothing is looked up yet";
    Help().Subject_Entry->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text(), Show_All) << "Enter looks it up";

    Open("set");
    EXPECT_TRUE(Click_On("(SHOW),", 0, GDK_2BUTTON_PRESS)) << "a double click is consumed";
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text(), Show_All);
    EXPECT_EQ(Subject(), "SHOW");

    Open("set");
    Click_On(" See", 0);
    EXPECT_EQ(Subject(), "") << "white space gives the empty word";
    // Beyond the end of a line, or below the text, the entry shows the current subject again.
    Click_At(Help().Text_View->get_allocated_width() - 5, 5);
    EXPECT_EQ(Subject(), "set");
    Help().Subject_Entry->set_text("x");
    Click_At(5, Help().Text_View->get_allocated_height() - 3);
    EXPECT_EQ(Subject(), "set");
    Help().Subject_Entry->set_text("x");
    EXPECT_FALSE(Click_At(5, 5, GDK_BUTTON_PRESS, 2));
    EXPECT_EQ(Subject(), "x") << "the middle button only starts a drag";

    struct Case {
        std::string line;
        std::size_t column;
        std::string word;
    };
    const std::vector<Case> words = {
        {"See also (SHOW), and", 10, "SHOW"}, {"See also (SHOW), and", 15, "SHOW"}, {"\"cite\";:x.", 0, "citex"},
        {"a  b", 1, ""},                       {"a b", 3, ""},                      {"tab\tword", 5, "word"},
    };
    for (const Case& c : words) EXPECT_EQ(Help_Dialog_Pkg::Word_At(c.line, c.column), c.word) << c.line << c.column;
}

// The same by a user's hands through the X server: a real click on the word (SHOW), of the text
// copies it into the entry, a double click looks it up; a click on SCALE then only copies that
// word into the entry, which keeps the keyboard focus, so that Enter typed next looks the word up (no topic: the list of topics); a drag with the middle button held
// moves the text 2.5 pixels for each pixel of the pointer.
TEST_F(Help_Window, RealClicksAndTheMiddleButtonsDragOnTheText) {
    Open("set");
    Help_Dialog_Pkg::Help_Dialog_Record& help = Help();
    ASSERT_TRUE(Ready_For_Hands(help));
    Gtk::TextView& view = *help.Text_View;
    const auto point_of = [&](const std::string& text, int shift) {
        const auto [x, y] = Point_Of(text, shift, Gtk::TEXT_WINDOW_WIDGET);
        return X_Input::Screen_Point(view, x, y);
    };
    const X_Input::Point show = point_of("(SHOW),", 2);
    X_Input::Click(show);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Subject() == "SHOW"; }, 3000)) << Subject();
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text(), Set_All) << "a single click looks nothing up";
    // Two more clicks at once: the first of them, or the second, is the second of a double click
    // (the first click's wait may have outlasted the double-click time).
    X_Input::Click(show);
    X_Input::Click(show);
    EXPECT_TRUE(X_Input::Wait_Until([] { return Help_Dialog_Pkg::Shown_Text() == Show_All; }, 3000)) << Help_Dialog_Pkg::Shown_Text();

    X_Input::Click(point_of("SCALE [memory]", 1));
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Subject() == "SCALE" && help.Subject_Entry->has_focus(); }, 3000)) << Subject();
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text(), Show_All);
    X_Input::Tap(GDK_KEY_Return);
    // No topic is named SCALE: the list of topics.
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Help_Dialog_Pkg::Shown_Text() == List(); }, 3000)) << Help_Dialog_Pkg::Shown_Text();

    Open("tour");
    Gui_Test::Settle(help);
    Glib::RefPtr<Gtk::Adjustment> scroll = help.Scrolled->get_vadjustment();
    ASSERT_GT(scroll->get_upper() - scroll->get_page_size(), 100.0) << "a text longer than the view";
    scroll->set_value(0);
    const X_Input::Point from = X_Input::Screen_Point(view, 40, 120);
    X_Input::Move_Pointer(from);
    X_Input::Button(2, true);
    for (int step = 1; step <= 4; ++step) X_Input::Move_Pointer({from.x, from.y - 5 * step});
    X_Input::Button(2, false);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return scroll->get_value() == 50.0; }, 3000)) << scroll->get_value();
    X_Input::Rest_Pointer();
}

TEST_F(Help_Window, ButtonsAndKeys) {
    Open("tour");
    // Shortcuts follow the tooltips after two blanks (the main window's accelerators serve them).
    EXPECT_EQ(Help().Back_Button->get_tooltip_text(), "Go backward through previous help texts  Alt+Left");
    EXPECT_EQ(Help().Browse_Button->get_tooltip_text(), "Open help.htm in browser  Shift+F1");
    EXPECT_EQ(Help().Home_Button->get_tooltip_text(), "Show list of subjects");
    Gui_Test::Settle(Help());
    EXPECT_TRUE(Help().Top_Button->get_sensitive()) << "a text longer than the view";
    Help().Bottom_Button->clicked();
    Glib::RefPtr<Gtk::Adjustment> scroll = Help().Scrolled->get_vadjustment();
    EXPECT_DOUBLE_EQ(scroll->get_value(), scroll->get_upper() - scroll->get_page_size());
    Gui_Test::Press_Key(*Help().Subject_Entry, GDK_KEY_Page_Up);
    EXPECT_DOUBLE_EQ(scroll->get_value(), std::max(0.0, scroll->get_upper() - 2 * scroll->get_page_size()));
    Help().Top_Button->clicked();
    EXPECT_DOUBLE_EQ(scroll->get_value(), scroll->get_lower());
    // Dragging with the middle button moves the text with the pointer, 2.5 pixels a pixel (25
    // with Shift or Control); a step past the range is not taken.
    EXPECT_FALSE(Click_At(20, 200, GDK_BUTTON_PRESS, 2));
    const auto drag = [](int y, guint state) {
        GdkEventMotion motion{};
        motion.type = GDK_MOTION_NOTIFY;
        motion.y = y;
        motion.state = state;
        Help_Dialog_Pkg::Callbacks::On_Motion_Notify(&motion);
    };
    drag(190, GDK_BUTTON2_MASK);
    EXPECT_DOUBLE_EQ(scroll->get_value(), 25.0);
    drag(180, GDK_BUTTON2_MASK | GDK_SHIFT_MASK);
    EXPECT_DOUBLE_EQ(scroll->get_value(), 275.0);
    drag(200, GDK_BUTTON2_MASK | GDK_CONTROL_MASK);
    EXPECT_DOUBLE_EQ(scroll->get_value(), 275.0) << "500 pixels back would pass the top";
    drag(150, 0);
    EXPECT_DOUBLE_EQ(scroll->get_value(), 275.0) << "no button held";
    Help().Top_Button->clicked();
    Help().Subject_Entry->set_text("sh");
    Help().Subject_Entry->activate();
    Gui_Test::Settle(Help());
    EXPECT_FALSE(Help().Top_Button->get_sensitive()) << "a text that fits";

    Help().Clear_Button->clicked();
    EXPECT_EQ(Subject(), "");
    Press(Help().Home_Button);
    Gui_Test::Pump();
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text(), List());

    Callback_Support::Record_Commands(&lines, false);
    Press(Help().Browse_Button);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "@browse \"" + home.File("help.htm") + "\"");

    std::vector<Window_Registry::Arguments>& tips = Fake_Window("Tip_Dialog_Pkg");
    Press(Help().Tip_Button);
    EXPECT_EQ(tips, (std::vector<Window_Registry::Arguments>{{"0"}}));
    Press(Help().Index_Button);
    Gui_Test::Pump();
    EXPECT_NE(Command_Dialog_Pkg::Instance(), nullptr) << "the List of Commands";

    // A second request brings the same window to the front at its subject.
    Help_Dialog_Pkg::Help_Dialog_Record* first = &Help();
    Globals::New_Help_Button("show")->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(&Help(), first);
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text(), Show_All);
}

TEST_F(Help_Window, EscapeStoresTheSizeAndCloseThePositionToo) {
    Open("set");
    Help().resize(520, 430);
    Gui_Test::Settle(Help());
    int width = 0, height = 0;
    Help().get_size(width, height);
    Gui_Test::Press_Key(*Help().Subject_Entry, GDK_KEY_Escape);
    Gui_Test::Pump();
    EXPECT_EQ(Help_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Help_Dialog_Size", 0, 0), std::make_pair(width, height));
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Help_Dialog_Pos", -7, -7), std::make_pair(-7, -7)) << "no position by Escape";

    Open("set");
    EXPECT_EQ(Subject(), "set") << "the history outlives the window";
    Help().Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Help_Dialog_Pkg::Instance(), nullptr);
    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Help_Dialog_Pos", -7, -7);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
}

TEST_F(Help_Window, PictureOfTheWindow) {
    Open("show");
    const std::string path = work.File("help_window.png");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(Help(), path, 8));
    EXPECT_GE(Help().get_allocated_width(), 400);
    EXPECT_GE(Help().get_allocated_height(), 300);
    if (const char* keep = getenv("ORVEL_KEEP_PNG_HELP_WINDOW")) std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

class Without_Help_File : public Help_Window {
protected:
    std::string Help_File() override { return {}; }
};

TEST_F(Without_Help_File, EveryHelpButtonShowsTheFileNotFoundBox) {
    std::vector<std::pair<std::string, std::function<void()>>> buttons = {
        {"Help button", [] { Globals::New_Help_Button("SHOW")->clicked(); }},
        {"Help text button", [] { Globals::New_Help_Text_Button("SET")->clicked(); }},
        {"Help menu", [this] { Accelerate(GDK_KEY_F1); }},
        {"List of Commands", [] {
             Command_Dialog_Pkg::Load_Commands();
             Command_Dialog_Pkg::Instance()->Help_Button->clicked();
         }},
    };
    for (const auto& [name, click] : buttons) {
        boxes.clear();
        click();
        Gui_Test::Pump();
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0].message, "File not found: help.htm") << name;
        EXPECT_EQ(Help_Dialog_Pkg::Instance(), nullptr) << name;
    }
}

class Damaged_Help_File : public Help_Window {
protected:
    std::string Help_File() override { return "<! --many-->\nSET\n<! --~-->\n"; }
};

TEST_F(Damaged_Help_File, AnErrorBoxThenNoTopics) {
    Open("set");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_NE(boxes[0].message.find("help.htm"), std::string::npos) << boxes[0].message;
    EXPECT_EQ(Help_Dialog_Pkg::Instance(), nullptr);
    Open("set");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].message, "File not found: help.htm") << "afterwards the file has no topics";
}

class Shipped_Help_File : public Help_Window {
protected:
    std::string Help_File() override { return Read_All(ORVEL_SOURCE_DIR "/data/help.htm"); }
};

TEST_F(Shipped_Help_File, SubjectsOfCommandsAndHelpButtons) {
    struct Case {
        std::string subject;
        std::string first_line;  // of the text shown
        std::string entry;
    };
    const std::vector<Case> cases = {
        {"show/line scale", "SHOW SCALE", "show scale"},  // the sub-entry only, to the next anchor
        {"calculate", "CALCULATE expression", "calculate"},
        {"help", "HELP [subject]", "help"},
        {"tip", "TIP [number]", "tip"},
        {"SET FREQUENCY", "SET FREQUENCY", "SET FREQUENCY"},
        {"insert/mediant", "INSERT position pitch", "insert"},
        {"Pitches", "Pitches", "Pitches"},
    };
    for (const Case& c : cases) {
        Open(c.subject);
        const std::string text = Help_Dialog_Pkg::Shown_Text();
        EXPECT_EQ(text.substr(0, text.find('\n')), c.first_line) << c.subject;
        EXPECT_EQ(Subject(), c.entry) << c.subject;
    }
    Open("show scale");
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text().find("SHOW LINE"), std::string::npos) << "ends at the next anchor";
    // A Help button names its subject in its tooltip.
    Globals::New_Help_Button("EQUALTEMP")->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Help_Dialog_Pkg::Shown_Text().rfind("EQUALTEMP division", 0), 0u);
    // The completion list holds the anchors: the sub-entries of the first topics among them.
    Open("");
    EXPECT_NE(Help_Dialog_Pkg::Shown_Text().find("EXPONENTIATE"), std::string::npos);
    EXPECT_EQ(Orvel_Help::Anchors().front(), "@");
    EXPECT_EQ(Orvel_Help::Anchors()[2], "ADD POWER");
}

}  // namespace
