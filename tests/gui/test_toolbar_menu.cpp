// The toolbar's context menu and the iconifying of the other windows with the main window.
#include <gdk/gdkkeysyms.h>

#include "gui/main_window_callbacks.hpp"
#include "gui/not_entry.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"

namespace {

namespace Callbacks = Main_Window_Pkg::Callbacks;

class Toolbar_Menu : public Gui_Session {
protected:
    void TearDown() override {
        Callbacks::Options_Toolbar_Setter = {};
        Callbacks::Iconify_Window = {};
        Gui_Session::TearDown();
    }
    std::vector<Gtk::ToolItem*> Hidden_Buttons() {
        std::vector<Gtk::ToolItem*> hidden;
        for (int i = 0; i < Window().Toolbar->get_n_items(); ++i)
            if (Gtk::ToolItem* item = Window().Toolbar->get_nth_item(i);
                dynamic_cast<Gtk::ToolButton*>(item) != nullptr && !item->get_visible())
                hidden.push_back(item);
        return hidden;
    }
    Gtk::MenuItem* Menu_Item(const std::string& label) {
        Callbacks::Popup_Toolbar_Menu();
        for (Gtk::Widget* child : Window().Toolbar_Popup_Menu->get_children())
            if (auto* item = dynamic_cast<Gtk::MenuItem*>(child); item != nullptr && item->get_label() == label) return item;
        return nullptr;
    }
};

TEST_F(Toolbar_Menu, ShowAllToolbuttonsShowsTheHiddenButtonsAndOffHidesExactlyThem) {
    const std::vector<Gtk::ToolItem*> hidden = Hidden_Buttons();
    ASSERT_EQ(hidden.size(), 5u);
    Gtk::MenuItem* all = Menu_Item("Show _all toolbuttons");
    ASSERT_NE(all, nullptr);
    all->activate();
    Gui_Test::Pump();
    EXPECT_TRUE(Main_Window_Pkg::All_Toolbuttons);
    EXPECT_TRUE(Hidden_Buttons().empty());
    Menu_Item("Show _all toolbuttons")->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Hidden_Buttons(), hidden);
    // The search entry follows its item.
    const bool shown = Window().Find_Entry->get_visible();
    Menu_Item("Show _search entry")->activate();
    Gui_Test::Pump();
    EXPECT_NE(Window().Find_Entry->get_visible(), shown);
}

TEST_F(Toolbar_Menu, TheTextStyleIsAppliedAndWrittenAsMainButtonbarTwo) {
    Gtk::MenuItem* text = Menu_Item("Buttons with _text");
    ASSERT_NE(text, nullptr);
    text->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Main_Window_Pkg::Toolbar_Style, 1);
    EXPECT_EQ(Window().Toolbar->get_toolbar_style(), Gtk::TOOLBAR_TEXT);
    Main_Window_Pkg::Save_Settings_And_Quit();
    Reload_Settings();
    EXPECT_EQ(Orvel_Ini::Get_Integer("Main_Buttonbar", 0), 2);
}

TEST_F(Toolbar_Menu, WithTheOptionsWindowOpenItsControlsMakeTheChangeButNotForTheSearchEntry) {
    std::vector<std::pair<char, int>> set;
    Callbacks::Options_Toolbar_Setter = [&](char code, int value, bool query) {
        if (!query) set.emplace_back(code, value);
        return true;
    };
    const bool all = Main_Window_Pkg::All_Toolbuttons;
    const bool find = Main_Window_Pkg::Find_Entry_Shown;
    Callbacks::On_Toolbar_Menu_Item('A');
    Callbacks::On_Toolbar_Menu_Item('F');
    EXPECT_EQ(Main_Window_Pkg::All_Toolbuttons, all);
    EXPECT_NE(Main_Window_Pkg::Find_Entry_Shown, find);
    EXPECT_EQ(set, (std::vector<std::pair<char, int>>{{'A', !all}}));
    std::vector<Window_Registry::Arguments> options;
    Window_Registry::Register("Option_Dialog_Pkg", [&](const Window_Registry::Arguments& a) { options.push_back(a); });
    Callbacks::On_Toolbar_Menu_Item('O');
    EXPECT_EQ(options, std::vector<Window_Registry::Arguments>{{"1"}});
}

TEST_F(Toolbar_Menu, IconifyingTheMainWindowIconifiesTheOtherWindowsAndMaximizingNone) {
    // The Command History window, open by default, is one of the others: closed here, so that
    // one window stands for them.
    Window().History_Check_Item->set_active(false);
    // So are the windows that earlier tests of the same program left open (hidden here too).
    for (Gtk::Window* open : Gtk::Window::list_toplevels())
        if (open != &Window() && open->get_visible()) open->hide();
    Gtk::Window other;
    other.show();
    Gui_Test::Pump();
    std::vector<std::pair<Gtk::Window*, bool>> done;
    Callbacks::Iconify_Window = [&](Gtk::Window& window, bool iconify) { done.emplace_back(&window, iconify); };
    auto state = [](int now, int changed) {
        GdkEventWindowState event{};
        event.type = GDK_WINDOW_STATE;
        event.new_window_state = GdkWindowState(now);
        event.changed_mask = GdkWindowState(changed);
        return event;
    };
    Main_Window_Pkg::Iconify_Dialogs = true;
    GdkEventWindowState event = state(GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_FOCUSED, GDK_WINDOW_STATE_ICONIFIED);
    EXPECT_FALSE(Callbacks::On_Window_State_Event(&event));
    event = state(GDK_WINDOW_STATE_FOCUSED, GDK_WINDOW_STATE_ICONIFIED);
    Callbacks::On_Window_State_Event(&event);
    EXPECT_EQ(done, (std::vector<std::pair<Gtk::Window*, bool>>{{&other, true}, {&other, false}}));
    done.clear();
    event = state(GDK_WINDOW_STATE_MAXIMIZED, GDK_WINDOW_STATE_MAXIMIZED);
    Callbacks::On_Window_State_Event(&event);
    EXPECT_TRUE(done.empty());
    Main_Window_Pkg::Iconify_Dialogs = false;
    event = state(GDK_WINDOW_STATE_ICONIFIED, GDK_WINDOW_STATE_ICONIFIED);
    Callbacks::On_Window_State_Event(&event);
    EXPECT_TRUE(done.empty());
    Main_Window_Pkg::Iconify_Dialogs = true;
}

// Under a window manager (the openbox run of this test program): Alt+F9 typed in the command
// entry iconifies the maximized main window, and another open window goes with it; restored, as
// a task bar restores it, the main window brings it back. A maximized window stays maximized
// while it is iconified, so its state is never iconified alone.
TEST_F(Toolbar_Menu, AMaximizedMainWindowTakesTheOtherWindowsAlongWhenIconifiedByItsKey) {
    if (getenv("ORVEL_WINDOW_MANAGER") == nullptr) GTEST_SKIP() << "iconifying needs a window manager";
    Main_Window_Pkg::Iconify_Dialogs = true;
    Gtk::Window other;
    other.set_title("Goes along");
    other.show();
    const auto iconified = [](Gtk::Window& window) {
        const Glib::RefPtr<Gdk::Window> shown = window.get_window();
        return shown && (shown->get_state() & Gdk::WINDOW_STATE_ICONIFIED) != 0;
    };
    Window().maximize();
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Window().is_maximized(); }));
    ASSERT_TRUE(X_Input::Focus(Window()));
    Window().Command_Entry->grab_focus();
    X_Input::Tap(GDK_KEY_F9, {GDK_KEY_Alt_L});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return iconified(Window()); }));
    EXPECT_TRUE(X_Input::Wait_Until([&] { return iconified(other); }));
    Window().deiconify();
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !iconified(Window()) && !iconified(other); }));
    Window().unmaximize();
    X_Input::Wait_Until([&] { return !Window().is_maximized(); }, 2000);
}

// In the window at its default width the find entry that the settings ask for (as the toolbar's
// menu stores it) does not fit: the toolbar's overflow arrow appears, and its menu's entry offers
// the command line for a search, which the typed pattern completes. All by the pointer and the
// keyboard.
class Find_Entry_Shown : public Toolbar_Menu {
protected:
    std::string Settings() override { return "Toolentry_Find 1\n"; }
};

TEST_F(Find_Entry_Shown, AFindEntryThatDoesNotFitIsReachedThroughTheOverflowArrow) {
    ASSERT_TRUE(Main_Window_Pkg::Find_Entry_Shown);
    ASSERT_TRUE(X_Input::Focus(Window()));
    X_Input::Wait(100);
    ASSERT_FALSE(Window().Find_Entry->get_mapped()) << "the window is wide enough for the entry: nothing to meet";
    // The overflow arrow stands at the toolbar's right end.
    const X_Input::Area bar = X_Input::Screen_Area(*Window().Toolbar);
    X_Input::Click({bar.x + bar.width - 14, bar.y + bar.height / 2});
    Gtk::ToolItem* extras = Window().Toolbar->get_nth_item(Window().Toolbar->get_n_items() - 1);
    Gtk::Widget* entry = nullptr;
    ASSERT_TRUE(X_Input::Wait_Until([&] {
        entry = extras->get_proxy_menu_item("orvel-toolbar-extras");
        return entry != nullptr && entry->get_mapped();
    })) << "no overflow menu with the search";
    X_Input::Click(*entry);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Entry().get_text() == "show items " && Entry().has_focus(); })) << Entry().get_text();
    lines.clear();
    X_Input::Type_Text("schism*\n");
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }));
    EXPECT_EQ(lines, std::vector<std::string>{"show items schism*"});
}

// The notation field, hidden by default and not made at start, ticked in the toolbar's menu by
// the pointer: it comes on screen at the toolbar's end, before the search entry's place, and the
// code typed into it sets the system.
TEST_F(Toolbar_Menu, TheNotationFieldTickedInTheToolbarsMenuComesOnScreenAndSetsTheSystemTypedIntoIt) {
    ASSERT_EQ(Window().Notation_Combo, nullptr);
    int width = 0, height = 0;
    Window().get_size(width, height);
    Window().resize(1250, height);
    ASSERT_TRUE(X_Input::Focus(Window()));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Window().get_allocated_width() >= 1200; }));
    // Wider than the room right of it, the window moves back onto the screen.
    ASSERT_TRUE(X_Input::Wait_Until([&] {
        const X_Input::Area at = X_Input::Screen_Area(Window());
        return at.x >= 0 && at.x + at.width <= X_Input::Screen().width;
    })) << "the widened window stays partly off the screen";
    X_Input::Wait(100);
    const X_Input::Area bar = X_Input::Screen_Area(*Window().Toolbar);
    X_Input::Click({bar.x + bar.width - 6, bar.y + bar.height / 2}, 3);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Window().Toolbar_Popup_Menu != nullptr && Window().Toolbar_Popup_Menu->get_mapped(); }))
        << "no menu on the toolbar's right click";
    Gtk::MenuItem* tick = nullptr;
    for (Gtk::Widget* child : Window().Toolbar_Popup_Menu->get_children())
        if (auto* item = dynamic_cast<Gtk::MenuItem*>(child); item != nullptr && item->get_label() == "Show _notation combo") tick = item;
    ASSERT_NE(tick, nullptr);
    X_Input::Wait(100);
    X_Input::Click(*tick);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Window().Notation_Combo != nullptr && Window().Notation_Combo->get_mapped(); }))
        << "the notation field did not come on screen";
    EXPECT_TRUE(Main_Window_Pkg::Notation_Combo_Shown);
    // Its place once the toolbar's layout has taken it in.
    ASSERT_TRUE(X_Input::Wait_Until([&] {
        const X_Input::Area at = X_Input::Screen_Area(*Window().Notation_Combo);
        X_Input::Wait(50);
        const X_Input::Area again = X_Input::Screen_Area(*Window().Notation_Combo);
        return at.width > 1 && at.x == again.x && at.width == again.width;
    }));
    const X_Input::Area field_area = X_Input::Screen_Area(*Window().Notation_Combo);
    EXPECT_GE(field_area.x, bar.x + bar.width / 2) << "the field stands at the toolbar's end";
    Gtk::Entry& field = Not_Entry_Pkg::Get_Entry(*Window().Notation_Combo);
    EXPECT_EQ(field.get_text(), "E12");
    X_Input::Click(field);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return field.has_focus(); }));
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    lines.clear();
    X_Input::Type_Text("E19");
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !lines.empty() && lines.back() == "set notation E19"; })) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"set notation E19"});
    Window().resize(width, height);
}

TEST_F(Toolbar_Menu, AMainWindowPictureWithTextHasItsSizeAndIsNotBlank) {
    Type("equaltemp 7");
    Type("show scale");
    const std::string file = work.File("main_window_text.png");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(Window(), file, 5));
    std::filesystem::create_directories(ORVEL_BINARY_DIR "/pictures");
    std::filesystem::copy_file(file, ORVEL_BINARY_DIR "/pictures/main_window_text.png",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
