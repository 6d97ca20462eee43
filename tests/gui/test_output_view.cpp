// The output view: typed keys, the middle-button drag, its context menu and the font sizes.
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/clipboard.h>

#include "gui/main_window_callbacks.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

namespace Callbacks = Main_Window_Pkg::Callbacks;

// The text of the first label inside a widget.
std::string Label_Of(Gtk::Widget& widget) {
    if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) return label->get_label().raw();
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (std::string text = Label_Of(*child); !text.empty()) return text;
    return {};
}

class Output_View : public Gui_Session {
protected:
    Gtk::TextView& View() { return *Window().Output_View; }
    Glib::RefPtr<Gtk::TextBuffer> Buffer() { return Window().Output_Buffer; }

    // Opens the context menu and gives its items by label.
    std::map<std::string, Gtk::MenuItem*> Menu() {
        Callbacks::Popup_Output_Menu();
        std::map<std::string, Gtk::MenuItem*> items;
        for (Gtk::Widget* child : Window().Output_Popup_Menu->get_children())
            if (auto* item = dynamic_cast<Gtk::MenuItem*>(child); item != nullptr && !Label_Of(*item).empty())
                items[Label_Of(*item)] = item;
        return items;
    }
    void Close_Menu() {
        Window().Output_Popup_Menu->popdown();
        Callbacks::On_Output_Menu_Item('\0');
        Gui_Test::Pump();
    }
    void Select(int line, int from, int to) {
        Buffer()->select_range(Buffer()->get_iter_at_line_offset(line, from), Buffer()->get_iter_at_line_offset(line, to));
    }
    // Fills the view with enough lines to scroll.
    void Fill() {
        std::string text;
        for (int i = 0; i < 400; ++i) text += "line " + std::to_string(i) + "\n";
        Buffer()->set_text(text);
        Gui_Test::Settle(Window());
        for (int i = 0; i < 20 && Window().Output_Scroller->get_vadjustment()->get_upper() < 2000; ++i) Gui_Test::Settle(Window());
    }
    static GdkEventButton Button(GdkEventType type, guint button, double y) {
        GdkEventButton event{};
        event.type = type;
        event.button = button;
        event.y_root = y;
        return event;
    }
    void Motion(double y, guint state) {
        GdkEventMotion event{};
        event.type = GDK_MOTION_NOTIFY;
        event.y_root = y;
        event.state = state | GDK_BUTTON2_MASK;
        Callbacks::On_Output_Motion(&event);
    }
};

TEST_F(Output_View, ATypedLetterPromptsAndFocusesTheEntryWithoutTypingIt) {
    Buffer()->set_text("");
    View().grab_focus();
    EXPECT_TRUE(Gui_Test::Press_Key(View(), GDK_KEY_q));
    EXPECT_EQ(Output().find('q'), std::string::npos);
    EXPECT_NE((Output() + Status()).find("Type any command below here"), std::string::npos);
    EXPECT_TRUE(Entry().is_focus());
    EXPECT_EQ(Entry().get_text(), "");
    // While the text is being edited the letter goes into it.
    Callbacks::On_Output_Menu_Item('M');
    EXPECT_TRUE(Callbacks::Output_Editing);
    EXPECT_TRUE(View().get_editable());
    EXPECT_TRUE(View().is_focus());
    GdkEventKey key{};
    key.type = GDK_KEY_PRESS;
    key.keyval = GDK_KEY_q;
    EXPECT_FALSE(Callbacks::On_Output_Key_Press(&key));
    // The entry taking the focus ends the editing.
    Gui_Test::Give_Focus(Entry());
    EXPECT_FALSE(Callbacks::Output_Editing);
    EXPECT_FALSE(View().get_editable());
    // Keys that move through the text are the view's.
    key.keyval = GDK_KEY_Down;
    EXPECT_FALSE(Callbacks::On_Output_Key_Press(&key));
}

TEST_F(Output_View, TheMiddleButtonDragsTheTextByTheMotionFactorAndNeverPastEitherEnd) {
    Fill();
    const Glib::RefPtr<Gtk::Adjustment> adjustment = Window().Output_Scroller->get_vadjustment();
    ASSERT_GT(adjustment->get_upper() - adjustment->get_page_size(), 600.0);
    EXPECT_DOUBLE_EQ(Callbacks::Motion_Factor, 2.5);
    adjustment->set_value(500);
    GdkEventButton press = Button(GDK_BUTTON_PRESS, 2, 100);
    EXPECT_FALSE(Callbacks::On_Output_Button_Press(&press));
    Motion(110, 0);
    EXPECT_DOUBLE_EQ(adjustment->get_value(), 475);
    Motion(120, GDK_SHIFT_MASK);
    EXPECT_DOUBLE_EQ(adjustment->get_value(), 225);
    Motion(140, 0);  // 50 more
    EXPECT_DOUBLE_EQ(adjustment->get_value(), 175);
    // A step past the top does not scroll at all.
    adjustment->set_value(20);
    Motion(150, 0);
    EXPECT_DOUBLE_EQ(adjustment->get_value(), 20);
    // Nor one past the bottom.
    const double bottom = adjustment->get_upper() - adjustment->get_page_size();
    adjustment->set_value(bottom - 10);
    Motion(140, 0);
    EXPECT_DOUBLE_EQ(adjustment->get_value(), bottom - 10);
    // Without the middle button the pointer's motion does nothing.
    GdkEventMotion plain{};
    plain.type = GDK_MOTION_NOTIFY;
    plain.y_root = 10;
    Callbacks::On_Output_Motion(&plain);
    EXPECT_DOUBLE_EQ(adjustment->get_value(), bottom - 10);
    GdkEventButton release = Button(GDK_BUTTON_RELEASE, 2, 10);
    EXPECT_FALSE(Callbacks::On_Output_Button_Release(&release));
    // The right button's press is consumed, so that the toolkit's own menu does not open.
    GdkEventButton right = Button(GDK_BUTTON_PRESS, 3, 10);
    EXPECT_TRUE(Callbacks::On_Output_Button_Press(&right));
}

TEST_F(Output_View, OnAnEmptyViewSelectAllClearAndSaveAreInsensitive) {
    Buffer()->set_text("");
    std::map<std::string, Gtk::MenuItem*> items = Menu();
    ASSERT_EQ(items.size(), 23u);
    for (const char* label : {"Select _All", "_Clear", "Save _window text to...", "_Copy", "_Paste", "_Top", "_Bottom",
                              "Search th_is text", "Copy to _Pitch Calculator", "Open selected _file"})
        EXPECT_FALSE(items.at(label)->is_sensitive()) << label;
    for (const char* label : {"_Edit with @edit...", "Close _output file", "Lar_ger font", "Set _font", "_Fullscreen"})
        EXPECT_TRUE(items.at(label)->is_sensitive()) << label;
    Close_Menu();

    Fill();
    items = Menu();
    for (const char* label : {"Select _All", "_Clear", "Save _window text to...", "_Top", "_Bottom"})
        EXPECT_TRUE(items.at(label)->is_sensitive()) << label;
    EXPECT_FALSE(items.at("_Copy")->is_sensitive());
    Close_Menu();
}

TEST_F(Output_View, SelectionsGoToTheSearchTheCalculatorsAndTheOpening) {
    std::vector<Window_Registry::Arguments> calculator, vector;
    Window_Registry::Register("Calc_Dialog_Pkg", [&](const Window_Registry::Arguments& a) { calculator.push_back(a); });
    Window_Registry::Register("Vector_Dialog_Pkg", [&](const Window_Registry::Arguments& a) { vector.push_back(a); });
    const std::string file = work.Write("found.kbm", "");
    Buffer()->set_text("  stretch\n5/4 and 701.955\n" + file + "  \n");
    Callback_Support::Record_Commands(&lines, false);

    Select(0, 2, 9);
    std::map<std::string, Gtk::MenuItem*> items = Menu();
    EXPECT_TRUE(items.at("Search th_is text")->is_sensitive());
    EXPECT_TRUE(items.at("_Copy")->is_sensitive());
    EXPECT_FALSE(items.at("Copy to Ratio _Vector Calculator")->is_sensitive());
    EXPECT_FALSE(items.at("Open selected _file")->is_sensitive());
    items.at("Search th_is text")->activate();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"show items stretch"});

    Select(1, 0, 3);
    items = Menu();
    EXPECT_TRUE(items.at("Copy to _Pitch Calculator")->is_sensitive());
    EXPECT_TRUE(items.at("Copy to Ratio _Vector Calculator")->is_sensitive());
    items.at("Copy to _Pitch Calculator")->activate();
    Gui_Test::Pump();
    Select(1, 8, 15);
    items = Menu();
    EXPECT_TRUE(items.at("Copy to _Pitch Calculator")->is_sensitive());
    EXPECT_FALSE(items.at("Copy to Ratio _Vector Calculator")->is_sensitive());
    Close_Menu();
    Select(1, 0, 3);
    Callbacks::On_Output_Menu_Item('v');
    EXPECT_EQ(calculator, std::vector<Window_Registry::Arguments>{{"5/4"}});
    EXPECT_EQ(vector, std::vector<Window_Registry::Arguments>{{"5/4"}});

    // A selected file name (blanks after it included) opens the file by its kind.
    Select(2, 0, static_cast<int>(file.size()) + 2);
    items = Menu();
    ASSERT_TRUE(items.at("Open selected _file")->is_sensitive());
    lines.clear();
    items.at("Open selected _file")->activate();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"load/map \"" + file + "\""});
}

TEST_F(Output_View, EditWithEditWritesAPrivateTemporaryFile) {
    Buffer()->set_text("some output\n");
    Callback_Support::Record_Commands(&lines, false);
    Callbacks::On_Output_Menu_Item('d');
    const std::string file = Callbacks::Output_Edit_File();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(lines, std::vector<std::string>{"@edit \"" + file + "\""});
    EXPECT_EQ(std::filesystem::path(file).parent_path(), std::filesystem::path(Glib::get_tmp_dir()));
    EXPECT_FALSE(std::filesystem::exists(work.File("untitled.txt")));
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "some output\n");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::others_read, std::filesystem::perms::none);
    // The same file serves the next time; it goes with the main window.
    Callbacks::On_Output_Menu_Item('d');
    EXPECT_EQ(Callbacks::Output_Edit_File(), file);
    Callbacks::Forget_Output_Edit_File();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(Output_View, MenuItemsRunTheirCommandsAndWordWrapToggles) {
    Callback_Support::Record_Commands(&lines, false);
    for (char code : {'a', 'f', 'l', 'I'}) Callbacks::On_Output_Menu_Item(code);
    EXPECT_EQ(lines, (std::vector<std::string>{"cls", "close", "show/line scale", "show/interval/line scale"}));
    Callbacks::On_Output_Menu_Item('w');
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Main_Output_Wrap", false));
    EXPECT_EQ(View().get_wrap_mode(), Gtk::WRAP_WORD);
    Callbacks::On_Output_Menu_Item('w');
    EXPECT_EQ(View().get_wrap_mode(), Gtk::WRAP_NONE);
    // Select all selects and copies everything.
    Buffer()->set_text("all of it");
    Callbacks::On_Output_Menu_Item('S');
    EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), "all of it");
    Gtk::TextIter start, end;
    ASSERT_TRUE(Buffer()->get_selection_bounds(start, end));
    EXPECT_TRUE(start.is_start() && end.is_end());
}

TEST_F(Output_View, FontSizesStepByOnePointAboveTwoAndQuitStoresThem) {
    Callbacks::Set_Font_Size(10);
    Callbacks::On_Output_Menu_Item('+');
    EXPECT_EQ(Main_Window_Pkg::Font_Size, 11);
    EXPECT_EQ(Globals::Main_Font().get_size(), 11 * PANGO_SCALE);
    Callbacks::Set_Font_Size(3);
    Callbacks::On_Output_Menu_Item('-');
    EXPECT_EQ(Main_Window_Pkg::Font_Size, 3);
    Callbacks::On_Output_Menu_Item('+');
    Main_Window_Pkg::Save_Settings_And_Quit();
    Reload_Settings();
    EXPECT_EQ(Orvel_Ini::Get_Integer("Main_Font_Size", 0), 4);
}

// Output past the view's bound (a bound of 1,000 lines for the test; the program's is
// Output_Line_Bound), by a user's keys: FILE opened, then "show scale" typed on 400 equal steps
// until more than twice the bound was written. The view holds at most the bound, the oldest lines
// dropped: its first line says how many, and the rest is the end of the output, line for line
// what FILE copied (which has every line); the view shows text on screen (not one colour), at its
// end. File > Save window text names the lines and characters the view holds and writes them;
// after "cls" a drop counts afresh.
class Bounded_Output_View : public Output_View {
protected:
    void SetUp() override {
        Output_View::SetUp();
        Main_Window_Front_End::Installed().Set_Output_Bounds(1000, 0);
    }
    void TearDown() override {
        Main_Window_Front_End::Installed().Set_Output_Bounds(0, 0);
        X_Input::Rest_Pointer();
        Output_View::TearDown();
    }
    // The line typed into the command entry key by key and Enter pressed.
    void Type_By_Hand(const std::string& line) {
        if (!Entry().has_focus()) {
            X_Input::Click(Entry());
            X_Input::Wait_Until([&] { return Entry().has_focus(); }, 2000);
        }
        X_Input::Type_Text(line + "\n");
        X_Input::Wait_Until([&] { return Entry().get_text().empty(); }, 3000);
        Gui_Test::Pump();
    }
    static std::vector<std::string> Lines_Of(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return lines;
    }
};

TEST_F(Bounded_Output_View, PastItsBoundTheViewDropsTheOldestLinesWithAWordAndStaysPainted) {
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    ASSERT_TRUE(X_Input::Focus(Window()));
    const std::string copy = work.File("all.txt");
    Type_By_Hand("cls");
    Type_By_Hand("file all.txt");
    Type_By_Hand("equaltemp 400");
    for (int i = 0; i < 6; ++i) Type_By_Hand("show scale");
    Type_By_Hand("close");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();

    std::ifstream in(copy);
    const std::vector<std::string> all = Lines_Of(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_GT(all.size(), 2400u) << "the copy holds every line written";
    const std::vector<std::string> shown = Lines_Of(Output());
    ASSERT_GE(shown.size(), 2u);
    EXPECT_LE(Buffer()->get_line_count(), 1000);
    EXPECT_GE(Buffer()->get_line_count(), 900);
    const long long dropped = Main_Window_Front_End::Installed().Dropped_Lines();
    EXPECT_EQ(shown.front(), "Earlier lines dropped: " + std::to_string(dropped) + " (the output view keeps at most 1000 lines)");
    // Below it, the end of the output as the copy has it.
    const std::vector<std::string> kept(shown.begin() + 1, shown.end());
    EXPECT_EQ(static_cast<long long>(all.size()), dropped + static_cast<long long>(kept.size()));
    ASSERT_LE(kept.size(), all.size());
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), all.end() - static_cast<std::ptrdiff_t>(kept.size())));

    // On screen: the view at its end, its text drawn.
    const Glib::RefPtr<Gtk::Adjustment> adjustment = Window().Output_Scroller->get_vadjustment();
    const auto at_end = [&] { return std::fabs(adjustment->get_value() - (adjustment->get_upper() - adjustment->get_page_size())) <= 1.0; };
    for (int frame = 0; frame < 20 && !at_end(); ++frame) Gui_Test::Wait_For_Frame(Window(), 200);
    EXPECT_TRUE(at_end());
    const Glib::RefPtr<Gdk::Pixbuf> picture = Gui_Test::Screen_Picture(Window());
    ASSERT_TRUE(picture);
    int x = 0, y = 0;
    ASSERT_TRUE(View().translate_coordinates(Window(), 0, 0, x, y));
    const Glib::RefPtr<Gdk::Pixbuf> text_area =
        Gdk::Pixbuf::create_subpixbuf(picture, x, y, std::min(View().get_allocated_width(), picture->get_width() - x),
                                      std::min(View().get_allocated_height(), picture->get_height() - y));
    // The picture stays in the build tree for a person to look at.
    std::filesystem::create_directories(ORVEL_BINARY_DIR "/pictures/output_view");
    text_area->save(ORVEL_BINARY_DIR "/pictures/output_view/bounded_view.png", "png");
    EXPECT_GE(Gui_Test::Colour_Count(text_area, 2), 2) << "the text area shows one colour";

    // Save window text: the title counts what the view holds, and that is written.
    const int line_count = Buffer()->get_line_count(), characters = Buffer()->get_char_count();
    const std::string saved = work.File("shown.txt");
    chosen.push_back(saved);
    X_Input::Tap(GDK_KEY_period, {GDK_KEY_Control_L});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return choosers.size() == 1; }, 3000));
    EXPECT_EQ(choosers.front().title, "Lines: " + std::to_string(line_count) + " Characters: " + std::to_string(characters));
    std::ifstream written(saved);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), Output());

    // Cleared, the view starts again: the next drop counts from there.
    Type_By_Hand("cls");
    EXPECT_EQ(Output(), "");
    for (int i = 0; i < 3; ++i) Type_By_Hand("show scale");
    EXPECT_EQ(Lines_Of(Output()).front(), "Earlier lines dropped: " + std::to_string(Main_Window_Front_End::Installed().Dropped_Lines()) +
                                              " (the output view keeps at most 1000 lines)");
    EXPECT_LT(Main_Window_Front_End::Installed().Dropped_Lines(), 1000);
}

}  // namespace
