// The List of Chords with the other windows, all of them the program's own: a chosen row reaching
// the open Show Chord Presence, Extend Chord, fretboard and polychordal-scale dialogs (and the
// clipboard when none takes it), the "_List..." button of those dialogs opening the list silent,
// the window's size kept from one opening to the next, and the equal division's figures at any
// division the spin takes.
#include <gtkmm/clipboard.h>
#include <gtkmm/entry.h>
#include <gtkmm/radiobutton.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/widget_tree.hpp"
#include "views/view/chord_play_fixture.hpp"

namespace {

using namespace Chord_Play_Test;

using Chord_Links = Chord_Sound_Window;

using Gui_Test::Walk_Widgets;

// The shown toplevel titled Title, or nullptr.
Gtk::Window* Shown_Window(const std::string& title) {
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_visible() && window->get_title().raw() == title) return window;
    return nullptr;
}

// The texts of the window's entries, in the order of its widgets.
std::vector<std::string> Entry_Texts(Gtk::Window& window) {
    std::vector<Gtk::Widget*> widgets;
    Walk_Widgets(window, widgets);
    std::vector<std::string> texts;
    for (Gtk::Widget* widget : widgets)
        if (auto* entry = dynamic_cast<Gtk::Entry*>(widget)) texts.push_back(entry->get_text().raw());
    return texts;
}

// The window's first widget of type T whose label is Label, or nullptr.
template <typename T>
T* Labelled(Gtk::Window& window, const std::string& label) {
    std::vector<Gtk::Widget*> widgets;
    Walk_Widgets(window, widgets);
    for (Gtk::Widget* widget : widgets)
        if (auto* found = dynamic_cast<T*>(widget); found != nullptr && Gui_Test::Button_Label(*found) == label) return found;
    return nullptr;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A double click on the selected row.
void Activate_Selected(Chord_Play_Dialog_Record& window) {
    const Gtk::TreeModel::Path path = window.Chord_Store->get_path(window.Chord_View->get_selection()->get_selected());
    window.Chord_View->row_activated(path, *window.Chord_View->get_column(0));
    Gui_Test::Pump();
}

std::string Clipboard_Text() { return Gtk::Clipboard::get()->wait_for_text().raw(); }

void Set_Clipboard(const std::string& text) {
    Gtk::Clipboard::get()->set_text(text);
    Gui_Test::Pump();
}

TEST_F(Chord_Links, A_Chosen_Row_Goes_To_Each_Open_Dialog_That_Takes_It) {
    struct Case {
        const char* window;
        const char* title;
        std::function<void(Gtk::Window&)> prepare;
        const char* received;  // what one of its entries then reads
    };
    const auto chord_kind = [](Gtk::Window& dialog) {
        Gtk::RadioButton* chord = Labelled<Gtk::RadioButton>(dialog, "Cho_rd name");
        ASSERT_NE(chord, nullptr);
        chord->set_active(true);
    };
    const std::vector<Case> cases = {
        {"Extend_Chord_Dialog_Pkg", "Extend Chord", {}, "10:12:15"},
        {"Chord_Dialog_Pkg", "Show Chord Presence", {}, "Minor triad"},
        {"Fretboard_Dialog_Pkg", "Show Chord on Fretboard", chord_kind, "Minor triad"},
        {"Poly_Dialog_Pkg", "New Polychordal Scale", {}, "10:12:15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Set_Clipboard("untouched");
        Window_Registry::Show(c.window);
        Gui_Test::Pump();
        Gtk::Window* dialog = Shown_Window(c.title);
        ASSERT_NE(dialog, nullptr);
        if (c.prepare) c.prepare(*dialog);
        Chord_Play_Dialog_Record& window = Open();
        Select(window, "Minor triad");
        Activate_Selected(window);
        EXPECT_EQ(Chord_Play_Dialog_Pkg::Instance(), nullptr);
        EXPECT_TRUE(Contains(Entry_Texts(*dialog), c.received)) << ::testing::PrintToString(Entry_Texts(*dialog));
        EXPECT_EQ(Clipboard_Text(), "untouched");
        // Closed as the user closes it, so that the next case has only its own dialog open.
        dialog->close();
        Gui_Test::Pump();
        ASSERT_EQ(Shown_Window(c.title), nullptr);
    }
}

TEST_F(Chord_Links, A_Row_That_No_Open_Dialog_Takes_Goes_To_The_Clipboard) {
    // The fretboard listing intervals does not take a chord by its name.
    Set_Clipboard("untouched");
    Window_Registry::Show("Fretboard_Dialog_Pkg");
    Gui_Test::Pump();
    Gtk::Window* fretboard = Shown_Window("Show Chord on Fretboard");
    ASSERT_NE(fretboard, nullptr);
    // The window keeps its kind for the run: an earlier test may have left it at the chord name.
    Gtk::RadioButton* intervals = Labelled<Gtk::RadioButton>(*fretboard, "List of inter_vals");
    ASSERT_NE(intervals, nullptr);
    intervals->set_active(true);
    Gui_Test::Pump();
    const std::vector<std::string> before = Entry_Texts(*fretboard);
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Minor triad");
    Activate_Selected(window);
    EXPECT_EQ(Chord_Play_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Clipboard_Text(), "10:12:15");
    EXPECT_EQ(Entry_Texts(*fretboard), before);
    fretboard->close();
    Gui_Test::Pump();
}

TEST_F(Chord_Links, The_List_Button_Of_A_Dialog_Opens_The_List_Silent) {
    {
        Chord_Play_Dialog_Record& window = Open();
        Select(window, "Major triad");
        Play(window, true);
        ASSERT_TRUE(CB::Playing);
        window.Close_Button->clicked();
        Gui_Test::Pump();
    }
    ASSERT_EQ(Chord_Play_Dialog_Pkg::Instance(), nullptr);
    // Play is kept while the window is closed: the menu's item opens it sounding.
    EXPECT_TRUE(CB::Playing);
    Chord_Play_Dialog_Record& from_menu = Open();
    EXPECT_TRUE(from_menu.Play_Button->get_active());
    EXPECT_GT(Sounding(), 0);
    from_menu.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Sounding(), 0);

    Window_Registry::Show("Extend_Chord_Dialog_Pkg");
    Gui_Test::Pump();
    Gtk::Window* dialog = Shown_Window("Extend Chord");
    ASSERT_NE(dialog, nullptr);
    Gtk::Button* list = Labelled<Gtk::Button>(*dialog, "_List...");
    ASSERT_NE(list, nullptr);
    list->clicked();
    Gui_Test::Pump();
    Chord_Play_Dialog_Record* window = Chord_Play_Dialog_Pkg::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(CB::Playing);
    EXPECT_FALSE(window->Play_Button->get_active());
    EXPECT_EQ(Sounding(), 0);
    // An open list keeps sounding when the button presents it.
    Play(*window, true);
    list->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(CB::Playing);
}

TEST_F(Chord_Links, The_Window_Comes_Back_At_The_Size_It_Was_Given) {
    struct Case {
        const char* how;
        std::function<void(Chord_Play_Dialog_Record&)> close;
    };
    const std::vector<Case> cases = {
        {"Close", [](Chord_Play_Dialog_Record& w) { w.Close_Button->clicked(); }},
        {"Escape", [](Chord_Play_Dialog_Record& w) { Gui_Test::Press_Key(*w.Chord_View, GDK_KEY_Escape); }},
        {"the window manager", [](Chord_Play_Dialog_Record& w) {
             GdkEvent* event = gdk_event_new(GDK_DELETE);
             event->any.window = GDK_WINDOW(g_object_ref(w.get_window()->gobj()));
             gtk_main_do_event(event);
             gdk_event_free(event);
         }},
    };
    int height = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        height += 20;
        Chord_Play_Dialog_Record& window = Open();
        ASSERT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("chords_size.png"), 3));
        const int width = window.get_allocated_width() + 40;
        window.resize(width, height);
        for (int i = 0; i < 200 && window.get_allocated_height() != height; ++i) {
            g_usleep(5000);
            Gui_Test::Settle(window);
        }
        ASSERT_EQ(window.get_allocated_width(), width);
        ASSERT_EQ(window.get_allocated_height(), height);
        c.close(window);
        Gui_Test::Pump();
        ASSERT_EQ(Chord_Play_Dialog_Pkg::Instance(), nullptr);
        EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Chord_Dialog_Size", 0, 0), std::make_pair(width, height));

        Chord_Play_Dialog_Record& again = Open();
        ASSERT_TRUE(Gui_Test::Shows_On_Screen(again, work.File("chords_size_again.png"), 3));
        EXPECT_EQ(again.get_allocated_width(), width);
        EXPECT_EQ(again.get_allocated_height(), height);
        again.Close_Button->clicked();
        Gui_Test::Pump();
    }
}

TEST_F(Chord_Links, The_Division_Figures_Answer_At_Any_Division_The_Spin_Takes) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    window.Approximate_Check->set_active(true);
    Gui_Test::Pump();
    EXPECT_EQ(window.Et_Label_2->get_text().raw(), "unique: 6");
    EXPECT_EQ(window.Et_Label_1->get_text().raw(), "");
    window.Consistent_Check->set_active(true);
    Gui_Test::Pump();
    EXPECT_EQ(window.Et_Label_1->get_text().raw(), "limit: 10");
    for (double division : {10000000.0, 100000000.0, 2147483647.0}) {
        SCOPED_TRACE(division);
        window.Division_Spin->set_value(division);
        Gui_Test::Pump();
        EXPECT_EQ(CB::Division, division);
        EXPECT_EQ(window.Et_Label_2->get_text().raw(), "unique: not computed above 100000");
        EXPECT_EQ(window.Et_Label_1->get_text().raw(), "limit: not computed above 100000");
        // The chord is still approximated in the division.
        EXPECT_EQ(Scale_Bounded::Length(CB::Chord()), 2);
    }
    window.Division_Spin->set_value(31);
    Gui_Test::Pump();
    EXPECT_EQ(window.Et_Label_2->get_text().raw().rfind("unique: ", 0), 0u);
    EXPECT_EQ(window.Et_Label_2->get_text().raw().find("not computed"), std::string::npos);
}

}  // namespace
