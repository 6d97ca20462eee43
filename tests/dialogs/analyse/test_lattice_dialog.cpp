// The "Show Lattice" dialog: its first contents on screen, the LATTICE lines of each kind and
// note display, the histories that an error leaves alone, the next-prime buttons, the factors'
// blankness that greys the actions, the play button's windows, the refresh of the notation field
// and of the note on non-rational pitches, and that note whole inside the window on the screen.
#include <gdkmm/pixbuf.h>
#include <gtkmm/settings.h>

#include <algorithm>
#include <cstdlib>

#include "dialogs/analyse/lattice_dialog.hpp"
#include "dialogs/dialog_session.hpp"

namespace {

using Lattice_Dialog_Pkg::Lattice_Dialog;
using Lattice_Dialog_Pkg::Lattice_Dialog_Record;
using Lines = std::vector<std::string>;

class Lattice_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Lattice_Dialog_Pkg::Horizontal_History.clear();
        Lattice_Dialog_Pkg::Vertical_History.clear();
        Lattice_Dialog_Pkg::Depth_History.clear();
        Lattice_Dialog_Pkg::Triangular = Lattice_Dialog_Pkg::Diamond = Lattice_Dialog_Pkg::Show_Names = false;
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    Lattice_Dialog_Record& Open() { return Open_From_Menu("Analyse", "_Lattice and player...", Lattice_Dialog); }
    static void Set_Factors(Lattice_Dialog_Record& dialog, const char* h, const char* v, const char* d) {
        dialog.Horizontal_Entry->set_text(h);
        dialog.Vertical_Entry->set_text(v);
        dialog.Depth_Entry->set_text(d);
    }
};

TEST_F(Lattice_Dialog_Window, OpensWithItsDefaultsOnScreen) {
    Lattice_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Show Lattice");
    EXPECT_EQ(dialog.Help_Subject(), "LATTICE");
    EXPECT_TRUE(dialog.Play_Button->has_default()) << "Enter plays, neither OK nor Apply";
    EXPECT_FALSE(dialog.Ok_Button->has_default());
    EXPECT_FALSE(dialog.Apply_Button->has_default());
    EXPECT_EQ(dialog.Horizontal_Entry->get_text(), "3");
    EXPECT_EQ(dialog.Vertical_Entry->get_text(), "5");
    EXPECT_EQ(dialog.Depth_Entry->get_text(), "");
    EXPECT_EQ(Combo_Texts(*dialog.Horizontal_Combo), (Lines{"3", "5", "7", "11", "100.0", "200.0", "%g", "$0", ""}));
    EXPECT_EQ(Combo_Texts(*dialog.Vertical_Combo), (Lines{"3", "5", "7", "11", "600.0", "%n", "%g", "$1", ""}));
    EXPECT_EQ(Combo_Texts(*dialog.Depth_Combo), (Lines{"3", "5", "7", "11", "13", "17", ""}));
    EXPECT_TRUE(dialog.Rectangular_Radio->get_active());
    EXPECT_TRUE(dialog.Asterisks_Radio->get_active());
    EXPECT_TRUE(dialog.Factors_Frame->is_sensitive());
    EXPECT_TRUE(dialog.Ok_Button->is_sensitive());
    EXPECT_TRUE(dialog.Non_Rational_Label->get_visible()) << "shown until the first refresh decides";
    EXPECT_EQ(dialog.Horizontal_Entry->get_tooltip_text(),
              "A factor 3 means perfect fifth (3/2). For 2D Play Lattice also cents values possible");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "lattice_dialog.png").string()));
    dialog.Horizontal_Entry->set_text("7");
    EXPECT_EQ(&Open(), &dialog) << "opened again: brought to the front as it is";
    EXPECT_EQ(dialog.Horizontal_Entry->get_text(), "7");
}

TEST_F(Lattice_Dialog_Window, ApplySendsTheLineOfTheKindAndTheNoteDisplay) {
    Lattice_Dialog_Record& dialog = Open();
    struct Case {
        bool triangular, diamond, names;
        const char *h, *v, *d;
        const char* line;
    };
    const Case cases[] = {
        {false, false, false, "3", "5", "", "lattice 3 5 "},
        {true, false, true, "3", "5", "7", "lattice/triangular/notation 3 5 7"},
        {false, true, false, "3", "5", "7", "lattice/diamond"},
        {false, true, true, "x", "y", "", "lattice/diamond/notation"},
        {false, false, true, "3", "7", "", "lattice/notation 3 7 "},
        {true, false, false, "5", "3", "11", "lattice/triangular 5 3 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        (c.triangular ? dialog.Triangular_Radio : c.diamond ? dialog.Diamond_Radio : dialog.Rectangular_Radio)->set_active(true);
        (c.names ? dialog.Names_Radio : dialog.Asterisks_Radio)->set_active(true);
        Set_Factors(dialog, c.h, c.v, c.d);
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, Lines{c.line});
        EXPECT_EQ(Lattice_Dialog_Pkg::Triangular, c.triangular);
        EXPECT_EQ(Lattice_Dialog_Pkg::Diamond, c.diamond);
        EXPECT_EQ(Lattice_Dialog_Pkg::Show_Names, c.names);
        EXPECT_EQ(Lattice_Dialog(), &dialog);
    }
    // The kind and note display of the last Apply come back in the next window.
    dialog.Ok_Button->clicked();
    EXPECT_EQ(Lattice_Dialog(), nullptr);
    Lattice_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Triangular_Radio->get_active());
    EXPECT_TRUE(again.Asterisks_Radio->get_active());
    EXPECT_EQ(again.Horizontal_Entry->get_text(), "3") << "the factors start anew";
}

TEST_F(Lattice_Dialog_Window, TheFactorsAreRememberedUnlessTheLineFailed) {
    Lattice_Dialog_Record& dialog = Open();
    Set_Factors(dialog, "5/1", "3/1", "2/1");
    dialog.Apply_Button->clicked();
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Lattice_Dialog_Pkg::Horizontal_History.front(), "5/1");
    EXPECT_EQ(Lattice_Dialog_Pkg::Vertical_History.front(), "3/1");
    EXPECT_EQ(Lattice_Dialog_Pkg::Depth_History.front(), "2/1");
    EXPECT_EQ(Combo_Texts(*dialog.Vertical_Combo).front(), "3/1") << "the drop-down is reloaded";

    const Hist_Combo_Pkg::History horizontal = Lattice_Dialog_Pkg::Horizontal_History;
    Set_Factors(dialog, "zz", "19", "");
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, Lines{"lattice zz 19 "});
    ASSERT_TRUE(Scale_Callbacks::Command_Failed) << "LATTICE takes no factor zz";
    EXPECT_EQ(Lattice_Dialog_Pkg::Horizontal_History, horizontal);
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Lattice_Dialog_Pkg::Vertical_History, "19"));
}

TEST_F(Lattice_Dialog_Window, NextPrimeButtonsStepToTheNextPrime) {
    Lattice_Dialog_Record& dialog = Open();
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"12", "13"}, {"13", "17"}, {"%g", "%g"}, {" 7 ", "11"}, {"1", "2"}, {"0", "0"}, {"-3", "-3"},
        {"3/2", "3/2"}, {"", ""}, {"2147483647", "2147483647"}, {"99999999999", "99999999999"},
    };
    for (Gtk::Button* button : {dialog.Next_Horizontal_Button, dialog.Next_Vertical_Button}) {
        Gtk::Entry& entry = button == dialog.Next_Horizontal_Button ? *dialog.Horizontal_Entry : *dialog.Vertical_Entry;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.before);
            entry.set_text(c.before);
            button->clicked();
            EXPECT_EQ(entry.get_text(), c.after);
        }
    }
    EXPECT_TRUE(lines.empty());

    // The depth skips the other two factors.
    Set_Factors(dialog, "5", "7", "3");
    dialog.Next_Depth_Button->clicked();
    EXPECT_EQ(dialog.Depth_Entry->get_text(), "11");
    dialog.Next_Depth_Button->clicked();
    EXPECT_EQ(dialog.Depth_Entry->get_text(), "13");
    // A text that is no number stays, even when it equals a factor.
    Set_Factors(dialog, "abc", "7", "abc");
    dialog.Next_Depth_Button->clicked();
    EXPECT_EQ(dialog.Depth_Entry->get_text(), "abc");
}

TEST_F(Lattice_Dialog_Window, ABlankFactorGreysTheActionsAndTheDiamondTheFactors) {
    Lattice_Dialog_Record& dialog = Open();
    auto actions = [&] {
        return std::vector<bool>{dialog.Ok_Button->is_sensitive(), dialog.Apply_Button->is_sensitive(),
                                 dialog.Play_Button->is_sensitive()};
    };
    dialog.Vertical_Entry->set_text("  ");
    EXPECT_EQ(actions(), (std::vector<bool>{false, false, false}));
    dialog.Vertical_Entry->set_text("7");
    EXPECT_EQ(actions(), (std::vector<bool>{true, true, true}));
    dialog.Horizontal_Entry->set_text("");
    EXPECT_EQ(actions(), (std::vector<bool>{false, false, false}));
    dialog.Horizontal_Entry->set_text("3");
    dialog.Depth_Entry->set_text("");
    EXPECT_EQ(actions(), (std::vector<bool>{true, true, true})) << "the depth may be empty";

    dialog.Diamond_Radio->set_active(true);
    EXPECT_FALSE(dialog.Factors_Frame->is_sensitive());
    EXPECT_EQ(dialog.Horizontal_Entry->get_text(), "3") << "the factors keep their texts";
    dialog.Triangular_Radio->set_active(true);
    EXPECT_TRUE(dialog.Factors_Frame->is_sensitive());

    // A window built in the diamond kind starts with the factors insensitive.
    dialog.Diamond_Radio->set_active(true);
    dialog.Apply_Button->clicked();
    dialog.Cancel_Button->clicked();
    EXPECT_FALSE(Open().Factors_Frame->is_sensitive());
}

TEST_F(Lattice_Dialog_Window, ThePlayButtonOpensThePlayerOrTheDiamond) {
    std::vector<Window_Registry::Arguments>& player = Fake_Window("Lat_Play_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& diamond = Fake_Window("Diamond_Dialog_Pkg");
    Lattice_Dialog_Record& dialog = Open();
    dialog.Play_Button->clicked();
    EXPECT_EQ(player, (std::vector<Window_Registry::Arguments>{{"3/1", "5/1", "false"}}));

    Set_Factors(dialog, "7/4", "200.0", "");
    dialog.Triangular_Radio->set_active(true);
    dialog.Names_Radio->set_active(true);
    dialog.Play_Button->clicked();
    ASSERT_EQ(player.size(), 2u);
    EXPECT_EQ(player[1], (Window_Registry::Arguments{"7/4", "200.000000", "true"}));
    EXPECT_TRUE(Lattice_Dialog_Pkg::Triangular);
    EXPECT_FALSE(Lattice_Dialog_Pkg::Show_Names) << "the note display is stored by Apply only";
    EXPECT_EQ(Lattice_Dialog_Pkg::Horizontal_History.front(), "7/4");
    EXPECT_EQ(Lattice_Dialog_Pkg::Vertical_History.front(), "200.0");
    EXPECT_TRUE(lines.empty()) << "playing submits nothing";

    // An unreadable factor: the pitch box, nothing opened, nothing remembered.
    Set_Factors(dialog, "3", "x9", "");
    boxes.clear();
    dialog.Play_Button->clicked();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "x9: illegal pitch value");
    EXPECT_EQ(player.size(), 2u);
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Lattice_Dialog_Pkg::Vertical_History, "x9"));

    // The diamond kind opens the tonality diamond, whatever the factors.
    dialog.Diamond_Radio->set_active(true);
    boxes.clear();
    dialog.Play_Button->clicked();
    EXPECT_EQ(diamond, (std::vector<Window_Registry::Arguments>{{}}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(player.size(), 2u);
    EXPECT_TRUE(Lattice_Dialog_Pkg::Diamond);
}

TEST_F(Lattice_Dialog_Window, TheRefreshFollowsTheScaleAndTheNotation) {
    Lattice_Dialog_Record& dialog = Open();
    Type("equaltemp 12");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_TRUE(dialog.Non_Rational_Label->get_visible());
    Make_Scale({"5/4", "3/2", "2/1"});
    EXPECT_FALSE(dialog.Non_Rational_Label->get_visible());
    Type("set notation E24");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(Not_Entry_Pkg::Get_Entry(*dialog.Notation_Combo).get_text(), "E24");
    // Choosing a system in the field applies it.
    Forget();
    Not_Entry_Pkg::Get_Entry(*dialog.Notation_Combo).set_text("E31");
    EXPECT_EQ(lines, Lines{"set notation E31"});
}

// The note "Non-rational pitches may not be all shown" as the screen shows it, on a scale with a
// pitch in cents (the window opened on it, and an open window whose scale becomes one): the
// label is given its natural width, lies inside the window, and its letters end before the
// window's right edge, whose last pixel columns hold none of them.
TEST_F(Lattice_Dialog_Window, TheNoteOnNonRationalPitchesIsShownWholeInsideTheWindow) {
    Glib::RefPtr<Gtk::Settings> settings = Gtk::Settings::get_default();
    const Glib::ustring font = settings->property_gtk_font_name().get_value();
    // In the desktop's font, and in a large one, where the note's row is the widest of the window.
    for (const bool large : {false, true})
    for (const bool opened_on_it : {true, false}) {
        SCOPED_TRACE(std::string(opened_on_it ? "opened on the scale" : "the scale changed under the open window") +
                     (large ? ", in a large font" : ""));
        settings->property_gtk_font_name() = large ? "Sans 20" : font;
        Make_Scale(opened_on_it ? std::initializer_list<const char*>{"9/8", "350.0", "3/2", "2/1"}
                                : std::initializer_list<const char*>{"9/8", "5/4", "3/2", "2/1"});
        Lattice_Dialog_Record& dialog = Open();
        if (!opened_on_it) {
            Type("equaltemp 12");
            ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        }
        Gui_Test::Pump();
        Gtk::Label& note = *dialog.Non_Rational_Label;
        ASSERT_TRUE(note.get_visible());
        EXPECT_TRUE(Shows_On_Screen(dialog, work.File(opened_on_it ? "lattice_note.png" : "lattice_note_after.png")));
        const Glib::RefPtr<Gdk::Pixbuf> picture = Gui_Test::Screen_Picture(dialog);
        ASSERT_TRUE(picture);
        const int window_width = dialog.get_allocated_width();
        ASSERT_EQ(picture->get_width(), window_width);
        int left = 0, top = 0;
        ASSERT_TRUE(note.translate_coordinates(dialog, 0, 0, left, top));
        int minimum = 0, natural = 0;
        note.get_preferred_width(minimum, natural);
        EXPECT_GE(note.get_allocated_width(), natural) << "the label has the room it asks for";
        EXPECT_LE(left + note.get_allocated_width(), window_width) << "the label lies inside the window";
        // The note ends no further right than the window's row of buttons (Help, its last, keeps
        // the button row's border from the edge), so that its last letter never touches the edge.
        ASSERT_NE(dialog.Button_Box, nullptr);
        int buttons_right = 0;
        for (Gtk::Widget* button : dialog.Button_Box->get_children()) {
            int x = 0, y = 0;
            if (button->get_visible() && button->translate_coordinates(dialog, 0, 0, x, y))
                buttons_right = std::max(buttons_right, x + button->get_allocated_width());
        }
        ASSERT_GT(buttons_right, 0);
        EXPECT_LE(left + note.get_allocated_width(), buttons_right) << "the note ends where the buttons end";
        // Its letters on the screen: the pixels of its rows darker than the window's ground.
        const guint8* corner = picture->get_pixels() + top * picture->get_rowstride() + (left + 1) * picture->get_n_channels();
        const int ground = corner[0] + corner[1] + corner[2];
        int rightmost = -1;
        for (int y = top; y < std::min(top + note.get_allocated_height(), picture->get_height()); ++y)
            for (int x = left; x < window_width; ++x) {
                const guint8* p = picture->get_pixels() + y * picture->get_rowstride() + x * picture->get_n_channels();
                if (p[0] + p[1] + p[2] < ground - 150) rightmost = std::max(rightmost, x);
            }
        ASSERT_GE(rightmost, left) << "the note's letters are on the screen";
        EXPECT_LT(rightmost, buttons_right) << "the note's last letter ends inside the window";
        // The layout's whole text fits the label's allocation.
        int text_width = 0, text_height = 0;
        note.get_layout()->get_pixel_size(text_width, text_height);
        EXPECT_LE(text_width, note.get_allocated_width());
        dialog.Destroy();
        Gui_Test::Pump();
    }
    settings->property_gtk_font_name() = font;
}

}  // namespace
