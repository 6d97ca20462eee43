// The Command History window: what it lists (indentation of command files, line feeds), a click
// that runs a line again, the popup's Clear, Insert and Execute, typed keys, dropped files, the
// close box, the default position, the wait label and a picture of the window.
#include <gtkmm/clipboard.h>

#include "gui/commands_window.hpp"
#include "gui/main_window_front_end.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"

namespace {

namespace CW = Commands_Window_Pkg;

class Command_History : public Gui_Session {
protected:
    CW::Commands_Window_Record& History() { return *CW::Commands_Window(); }
    // The pixel row in the middle of line N of the view.
    int Middle_Of(int line) { return line * CW::Row_Height() + CW::Row_Height() / 2; }
    // Whether line N is shown highlighted.
    bool High(int line) { Commands_Window_Pkg::Put_Appended_Lines(); return (*History().Lines->children()[static_cast<unsigned>(line)])[History().Row.High]; }
    void Fill(const std::string& text) {
        CW::Clear();
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            CW::Append_Command(text.substr(start, end - start));
            start = end + 1;
        }
        Gui_Test::Settle(History());
    }
    void Select_Lines(int first, int after_last) { CW::Select_Lines(first, after_last); }
};

TEST_F(Command_History, IsShownAtStartAtItsDefaultPlaceAndListsTypedCommands) {
    EXPECT_TRUE(CW::Is_Open());
    int x = 0, y = 0;
    History().get_position(x, y);
    EXPECT_EQ(x, 18);
    EXPECT_EQ(y, 34);
    EXPECT_EQ(History().get_title(), "Orvel Command History");
    Type("equaltemp 12");
    Type("");
    Type("frobnicate");
    // Empty lines and lines that fail to parse are not listed.
    EXPECT_EQ(CW::Text(), "equaltemp 12\n");
}

TEST_F(Command_History, CommandFilesAreIndentedByTheirDepthAndLineFeedsBecomeBlanks) {
    work.Write("inner.cmd", "show scale\n");
    work.Write("outer.cmd", "equaltemp 5\n@inner.cmd\n");
    Type("@outer.cmd");
    EXPECT_EQ(CW::Text(), "@outer.cmd\n  equaltemp 5\n  @inner.cmd\n    show scale\n");
    CW::Clear();
    CW::Append_Command("equaltemp\n12");
    EXPECT_EQ(CW::Text(), "equaltemp 12\n");
    EXPECT_EQ(CW::Line_Count(), 1);
}

TEST_F(Command_History, AClickOnALineRunsItAgainAndTheBorderBetweenLinesDoesNothing) {
    Fill("equaltemp 7\nshow scale\n");
    lines.clear();
    const int height = CW::Row_Height();
    ASSERT_GT(height, 2);
    EXPECT_EQ(CW::Line_At_Pointer(height), -1);          // the first row of line 1
    EXPECT_EQ(CW::Line_At_Pointer(2 * height - 1), -1);  // the last row of line 1
    EXPECT_FALSE(CW::Callbacks::On_Button_Release(1, height));
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(CW::Callbacks::On_Button_Release(1, Middle_Of(0)));
    EXPECT_EQ(lines, std::vector<std::string>{"equaltemp 7"});
    EXPECT_EQ(CW::Text(), "equaltemp 7\nshow scale\nequaltemp 7\n");
    // Motion highlights the line under the pointer; leaving the window removes it.
    CW::Callbacks::On_Motion(Middle_Of(1));
    EXPECT_EQ(CW::Highlighted_Line(), 1);
    EXPECT_TRUE(High(1));
    EXPECT_FALSE(High(0));
    CW::Callbacks::On_Leave();
    EXPECT_EQ(CW::Highlighted_Line(), -1);
    EXPECT_FALSE(High(1));
}

// By a user's hands, in a history longer than the window, scrolled to its end: a click on a line
// runs it again (a second click as well), and a drag over lines selects them and its release
// opens the popup, whose Clear removes only them.
TEST_F(Command_History, RealClicksRunLinesAndARealDragSelectsLinesForThePopup) {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += "equaltemp " + std::to_string(i) + "\n";
    Fill(text);
    ASSERT_TRUE(X_Input::Wait_For_Window(History().get_title()));
    ASSERT_TRUE(X_Input::Focus(History()));
    // Appended lines scroll the view to its end when the loop idles.
    const auto at_end = [&] {
        Gtk::TreePath first, last;
        return !History().Scroll_Pending && History().List_View.get_visible_range(first, last) && first[0] > 0 &&
               last[0] == CW::Line_Count() - 1;
    };
    ASSERT_TRUE(X_Input::Wait_Until(at_end));
    // The middle of line N in the view's own coordinates, counted from its first line.
    const auto point_of = [&](int line) {
        Gdk::Rectangle place;
        History().List_View.get_background_area(Gtk::TreePath(std::to_string(line)), History().Column, place);
        int x = 0, y = 0;
        History().List_View.convert_bin_window_to_widget_coords(place.get_x() + 20, place.get_y() + place.get_height() / 2, x, y);
        return X_Input::Screen_Point(History().List_View, x, y);
    };
    lines.clear();
    X_Input::Click(point_of(57));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return lines.size() == 1; }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"equaltemp 58"});
    EXPECT_TRUE(CW::Selected_Lines().empty());
    ASSERT_TRUE(X_Input::Wait_Until(at_end));
    // The click presented the main window, which may now lie over the list: the user brings the
    // history back to the front before clicking in it again.
    ASSERT_TRUE(X_Input::Focus(History()));
    ASSERT_TRUE(X_Input::Wait_Until(at_end));
    X_Input::Click(point_of(56));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return lines.size() == 2; }, 3000));
    EXPECT_EQ(lines.back(), "equaltemp 57");
    ASSERT_EQ(CW::Line_Count(), 62);
    EXPECT_EQ(CW::Line_Text(61), "equaltemp 57");

    ASSERT_TRUE(X_Input::Focus(History()));
    ASSERT_TRUE(X_Input::Wait_Until(at_end));
    // The rows are measured once the view has stopped scrolling (its place held for a moment): a
    // view still moving under the drag would select the rows it brings under the pointer.
    const auto settled = [&, last = -1.0, same = 0]() mutable {
        const double now = History().List_View.get_vadjustment()->get_value();
        same = now == last ? same + 1 : 0;
        last = now;
        if (same < 5) X_Input::Wait(20);
        return same >= 5 && at_end();
    };
    ASSERT_TRUE(X_Input::Wait_Until(settled));
    lines.clear();
    X_Input::Drag(point_of(54), point_of(56));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return History().Popup && History().Popup->get_visible(); }, 3000));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(CW::Selected_Lines(), (std::vector<int>{54, 55, 56}));
    History().Popup->popdown();
    CW::Callbacks::On_Menu_Item('C');
    ASSERT_EQ(CW::Line_Count(), 59);
    EXPECT_EQ(CW::Line_Text(53), "equaltemp 54");
    EXPECT_EQ(CW::Line_Text(54), "equaltemp 58");

    // Control+A selects every line and Control+C copies them.
    ASSERT_TRUE(X_Input::Focus(History()));
    History().List_View.grab_focus();
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return CW::Selected_Lines().size() == 59u; }, 3000));
    Gtk::Clipboard::get()->set_text("");
    X_Input::Tap(GDK_KEY_c, {GDK_KEY_Control_L});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !Gtk::Clipboard::get()->wait_for_text().empty(); }, 3000));
    EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), CW::Text());
    X_Input::Rest_Pointer();
}

TEST_F(Command_History, ClearWithASelectionRemovesOnlyItAndWithoutOneEverything) {
    Fill("equaltemp 7\nshow scale\nshow data\n");
    Select_Lines(1, 2);
    CW::Callbacks::On_Menu_Item('C');
    EXPECT_EQ(CW::Text(), "equaltemp 7\nshow data\n");
    History().List_View.get_selection()->unselect_all();
    CW::Callbacks::On_Menu_Item('C');
    EXPECT_EQ(CW::Text(), "");
}

TEST_F(Command_History, InsertTakesTheFirstSelectedLineAndExecuteRunsThemAllInOrder) {
    Fill("equaltemp 7\nshow scale\nshow data\nequaltemp 9\n");
    Entry().set_text("iterate ");
    Select_Lines(0, 3);
    CW::Callbacks::On_Menu_Item('I');
    EXPECT_EQ(Entry().get_text(), "iterate equaltemp 7");
    EXPECT_TRUE(Entry().is_focus());

    Callback_Support::Record_Commands(&lines, false);
    lines.clear();
    Select_Lines(0, 3);
    CW::Callbacks::On_Menu_Item('E');
    EXPECT_EQ(lines, (std::vector<std::string>{"equaltemp 7", "show scale", "show data"}));
    EXPECT_TRUE(CW::Selected_Lines().empty());

    // Without a selection the highlighted line is used.
    lines.clear();
    Entry().set_text("");
    CW::Callbacks::On_Motion(Middle_Of(3));
    CW::Callbacks::On_Menu_Item('I');
    EXPECT_EQ(Entry().get_text(), "equaltemp 9");
    CW::Callbacks::On_Motion(Middle_Of(1));
    CW::Callbacks::On_Menu_Item('E');
    EXPECT_EQ(lines, std::vector<std::string>{"show scale"});
}

TEST_F(Command_History, ATypedLetterPointsToTheCommandLineAndIsTypedNowhere) {
    Fill("equaltemp 7\n");
    History().present();
    Gui_Test::Pump();
    EXPECT_TRUE(Gui_Test::Press_Key(History().List_View, GDK_KEY_a));
    EXPECT_EQ(Status(), "Type commands here");
    EXPECT_EQ(CW::Text(), "equaltemp 7\n");
    EXPECT_FALSE(CW::Callbacks::On_Key_Press(GDK_KEY_c, GDK_CONTROL_MASK));
    EXPECT_FALSE(CW::Callbacks::On_Key_Press(GDK_KEY_Up, 0));
}

TEST_F(Command_History, DroppedFilesAreListedEnteredOrOpenedWithQuotedNames) {
    Callback_Support::Record_Commands(&lines, false);
    std::filesystem::create_directory(work.File("a b"));
    const std::string scale = work.File("a b/SCALE.ORV");
    work.Write("a b/SCALE.ORV", "! SCALE.ORV\nA scale\n1\n2/1\n");
    const std::string folder = work.File("a b");
    const std::string mapping = work.File("a b/keys.kbm");
    work.Write("a b/keys.kbm", "");
    const std::string uris = Glib::filename_to_uri(scale).raw() + "\r\n" + Glib::filename_to_uri(folder).raw() + "\r\n" +
                             "http://example.org/x.orv\r\n" + Glib::filename_to_uri(mapping).raw() + "\r\n";
    CW::Callbacks::Process_Dropped_Uris(uris);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "type \"" + scale + "\"");
    EXPECT_EQ(lines[1], "cd \"" + folder + "\"");
    EXPECT_EQ(lines[2].rfind("load/map \"" + mapping + "\"", 0), 0u) << lines[2];
}

TEST_F(Command_History, TheCloseBoxOnlyHidesAndTheViewItemShowsTheSameHistory) {
    Fill("equaltemp 7\n");
    GdkEvent* event = gdk_event_new(GDK_DELETE);
    event->any.window = GDK_WINDOW(g_object_ref(History().get_window()->gobj()));
    gtk_main_do_event(event);
    gdk_event_free(event);
    Gui_Test::Pump();
    EXPECT_FALSE(CW::Is_Open());
    EXPECT_FALSE(Window().History_Check_Item->get_active());
    ASSERT_NE(CW::Commands_Window(), nullptr);
    Type("show scale");
    Window().History_Check_Item->set_active(true);
    Gui_Test::Pump();
    EXPECT_TRUE(CW::Is_Open());
    EXPECT_EQ(CW::Text(), "equaltemp 7\nshow scale\n");
    // The popup's Close unchecks the item as well.
    CW::Callbacks::On_Menu_Item('X');
    EXPECT_FALSE(CW::Is_Open());
}

TEST_F(Command_History, TheWaitLabelFollowsTheBusyNotice) {
    EXPECT_FALSE(History().Wait_Label.get_visible());
    Main_Window_Front_End::Installed().Show_Busy_Notice(true);
    EXPECT_TRUE(History().Wait_Label.get_visible());
    EXPECT_EQ(History().Wait_Label.get_text(), "Please wait..   ");
    Main_Window_Front_End::Installed().Show_Busy_Notice(false);
    EXPECT_FALSE(History().Wait_Label.get_visible());
}

TEST_F(Command_History, TheGeometryIsStoredAtExit) {
    CW::Save_Geometry();
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Commands_Window_Pos", -1, -1), (std::pair<int, int>{18, 34}));
    const auto [width, height] = Orvel_Ini::Get_Integer_Pair("Commands_Window_Size", 0, 0);
    EXPECT_GE(width, 600);
    EXPECT_GE(height, 180);
}

// The main font is the list's font: a larger one makes its rows taller, and the line under the
// pointer follows the new rows.
TEST_F(Command_History, TheMainFontSetsTheRowsAndTheirHeight) {
    Fill("equaltemp 7\nshow scale\nshow data\n");
    const int before = CW::Row_Height();
    const Pango::FontDescription font = Globals::Main_Font();
    Pango::FontDescription larger = font;
    larger.set_size(3 * std::max(font.get_size(), 10 * PANGO_SCALE));
    Globals::Set_Main_Font(larger);
    Gui_Test::Settle(History());
    const int after = CW::Row_Height();
    EXPECT_GT(after, 2 * before);
    EXPECT_EQ(CW::Line_At_Pointer(2 * after + after / 2), 2);
    EXPECT_EQ(CW::Line_At_Pointer(2 * after), -1);
    Globals::Set_Main_Font(font);
    Gui_Test::Settle(History());
    EXPECT_EQ(CW::Row_Height(), before);
}

TEST_F(Command_History, PictureOfTheWindowHasItsSizeAndIsNotBlank) {
    Type("equaltemp 12");
    Type("show scale");
    CW::Callbacks::On_Motion(Middle_Of(1));
    const std::string path = work.File("command_history.png");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(History(), path, 3));
    if (const char* keep = getenv("ORVEL_KEEP_PNG_COMMAND_HISTORY"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
