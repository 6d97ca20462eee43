// The tonality diamond window as it is built: its size and title, the frame's text lines by the
// chord setting, the frame hidden by the numbers setting, the "_Ratios" tooltip that names the
// most factors, the radio buttons, the buttons with Tilt the default that Enter activates, the
// fonts, and its picture on the screen; Enter, the mnemonics and a click through the X server.
#include <gdk/gdkkeysyms.h>
#include <gtkmm/buttonbox.h>

#include <string>
#include <vector>

#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"
#include "views/analyse/diamond_dialog.hpp"

namespace {

// Opens the real dialog inside a GUI session and checks its widgets, fonts, focus and reactions to
// input. Open types a scale command, shows the dialog and waits until it has settled; the tests
// then read the widgets through the returned reference or send keys and clicks to them. Fixtures
// derived from this one override Settings to start the session with other settings. The window
// belongs to the dialog package, not to the fixture, so it is reached through Instance and has to
// be destroyed after each test.
class Diamond_Window : public Gui_Session {
protected:
    void TearDown() override {
        // The window goes first, while the session it was opened in still exists; otherwise it
        // would outlast the test.
        Diamond_Dialog_Pkg::Destroy_Window();
        Gui_Session::TearDown();
    }
    Diamond_Dialog_Pkg::Diamond_Dialog_Record& Open() {
        // The command runs before the dialog is shown, so the scale is in place when the diamond
        // opens.
        Type("harmonic 8 16");
        Diamond_Dialog_Pkg::Show_Dialog();
        Diamond_Dialog_Pkg::Diamond_Dialog_Record* window = Diamond_Dialog_Pkg::Instance();
        // An ASSERT macro cannot be used in a function that returns a value, so the exception ends
        // the test before a null pointer is dereferenced.
        if (window == nullptr) throw std::runtime_error("the diamond is not open");
        Gui_Test::Settle(*window);
        return *window;
    }
    std::string Tooltip(Gtk::Widget& widget) { return widget.get_tooltip_text().raw(); }
    std::vector<Gtk::Widget*> Lines(Diamond_Dialog_Pkg::Diamond_Dialog_Record& window) {
        // The cast also gives null when the frame has no child; the empty list then fails the
        // caller's comparison instead of crashing.
        auto* box = dynamic_cast<Gtk::Box*>(window.Info_Frame->get_child());
        return box == nullptr ? std::vector<Gtk::Widget*>{} : box->get_children();
    }
};

TEST_F(Diamond_Window, ShowsItsThreeLinesWithoutSettingsAndTheMostFactorsAre32) {
    Diamond_Dialog_Pkg::Diamond_Dialog_Record& window = Open();
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("diamond.png"), 8));
    EXPECT_EQ(window.get_title().raw(), "Tonality Diamond");
    EXPECT_EQ(window.get_allocated_width(), 850);
    EXPECT_EQ(window.get_allocated_height(), 700);
    EXPECT_TRUE(window.get_resizable());
    EXPECT_TRUE(Diamond_Dialog_Pkg::Callbacks::Show_Chord);
    EXPECT_TRUE(window.Info_Frame->get_visible());
    EXPECT_EQ(window.Info_Frame->get_shadow_type(), Gtk::SHADOW_IN);
    EXPECT_EQ(window.Info_Frame->get_border_width(), 2u);
    EXPECT_EQ(window.Info_Frame->get_label().raw(), "");
    const std::vector<Gtk::Widget*> expected{window.Info_Label_1, window.Info_Label_2, window.Info_Label_3};
    // Comparing pointers checks the order of the lines as well as their number.
    EXPECT_EQ(Lines(window), expected);
    EXPECT_EQ(window.Info_Label_1->get_name().raw(), "acci");
    EXPECT_EQ(window.Info_Label_2->get_name().raw(), "acci");
    EXPECT_EQ(window.Info_Label_3->get_name().raw(), "edit");
    EXPECT_FALSE(window.Info_Label_1->get_selectable());
    EXPECT_TRUE(window.Info_Label_2->get_selectable());
    EXPECT_TRUE(window.Info_Label_3->get_selectable());
    // The number in the text is the limit in force, here the default because the fixture sets
    // none.
    EXPECT_EQ(Tooltip(*window.Ratios_Radio), "Show each tone's ratio, maximum number of factors: 32\norvel.ini: Diamond_Dialog_Max");
}

TEST_F(Diamond_Window, TheRadioButtonsShowRatiosFirstAndTheNamesRadioTakesTheFocus) {
    Diamond_Dialog_Pkg::Diamond_Dialog_Record& window = Open();
    EXPECT_EQ(window.Ratios_Radio->get_label().raw(), "_Ratios");
    EXPECT_EQ(window.Names_Radio->get_label().raw(), "_Note names");
    EXPECT_TRUE(window.Ratios_Radio->get_active());
    EXPECT_FALSE(window.Names_Radio->get_active());
    // Two members in one group mean that choosing one radio button clears the other.
    EXPECT_EQ(g_slist_length(gtk_radio_button_get_group(window.Names_Radio->gobj())), 2u);
    // The focus rests on the radio button that is not chosen, so having the focus does not by
    // itself select it.
    EXPECT_EQ(window.get_focus(), window.Names_Radio);
    EXPECT_EQ(Tooltip(*window.Names_Radio), "Show note names according to current notation system");
    // An open window would be reused as it is, so it must be destroyed for the next Open to build
    // one that picks up Show_Names. The reference window is dangling from here on.
    Diamond_Dialog_Pkg::Destroy_Window();
    // Note names chosen before: the window opens with them.
    Diamond_Dialog_Pkg::Callbacks::Show_Names = true;
    EXPECT_TRUE(Open().Names_Radio->get_active());
}

TEST_F(Diamond_Window, EnterActivatesTilt) {
    Diamond_Dialog_Pkg::Diamond_Dialog_Record& window = Open();
    auto* row = dynamic_cast<Gtk::ButtonBox*>(window.Tilt_Button->get_parent());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->get_spacing(), 25);
    EXPECT_EQ(row->get_layout(), Gtk::BUTTONBOX_END);
    // This is the order in which the buttons were packed, compared by pointer.
    const std::vector<Gtk::Widget*> expected{window.Close_Button, window.Tilt_Button, window.Mirror_Button,
                                             window.Sound_Button, window.Save_Button};
    EXPECT_EQ(row->get_children(), expected);
    EXPECT_EQ(Tooltip(*window.Mirror_Button), "Mirror graph in diagonal");
    EXPECT_EQ(Tooltip(*window.Save_Button), "Save the image to a PNG file");
    EXPECT_TRUE(window.Tilt_Button->has_default());

    int tilted = 0;
    // This handler is added to those the dialog connected itself, so it counts clicks without
    // replacing what the button does.
    window.Tilt_Button->signal_clicked().connect([&tilted] { ++tilted; });
    // An activated button shows itself pressed for a moment before it is clicked.
    const auto press = [&window](guint key) {
        Gui_Test::Press_Key(window, key);
        // Half a second in steps of 10 ms. Sleeping alone would not do, since the timeout that
        // ends the pressed state runs only while the main loop is pumped.
        for (int i = 0; i < 50; ++i) {
            g_usleep(10000);
            Gui_Test::Pump();
        }
    };
    // A focused button normally takes Enter itself. Starting on the radio button that is not
    // chosen shows that Enter passes it by and reaches the default button.
    Gui_Test::Give_Focus(*window.Names_Radio);
    press(GDK_KEY_Return);
    EXPECT_EQ(tilted, 1);
    EXPECT_FALSE(window.Names_Radio->get_active());
    // The keypad's Enter is a different key value and needs its own check.
    press(GDK_KEY_KP_Enter);
    EXPECT_EQ(tilted, 2);
}

TEST_F(Diamond_Window, TheFontsAreThoseOfTheSettingsAndTheRatioFontIsFixed) {
    Diamond_Dialog_Pkg::Diamond_Dialog_Record& window = Open();
    EXPECT_EQ(window.Ratio_Font.to_string().raw(), "Courier New 10");
    EXPECT_EQ(window.Name_Font.to_string().raw(), "Courier New 9");
    EXPECT_EQ(window.Small_Font.to_string().raw(), "Courier New 8");
    // Asserted first because the drawing area has a GDK window only once it is realized, and the
    // next line compares the two.
    ASSERT_TRUE(window.Drawing_Window);
    EXPECT_EQ(window.Drawing_Window, window.Drawing_Area->get_window());
    Diamond_Dialog_Pkg::Show_Dialog();
    // The same address shows that a second call keeps the open window instead of building another.
    EXPECT_EQ(Diamond_Dialog_Pkg::Instance(), &window);
}

class Set_Diamond_Window : public Diamond_Window {
protected:
    std::string Settings() override {
        // One setting per line, a key and then its value. Each differs from what the tests above
        // see without settings (chord shown, frame visible, 32 factors, 850 by 700, Courier New
        // 9), so a setting that was ignored would show up.
        return "Diamond_Dialog_Chord false\nDiamond_Show_Numbers false\nDiamond_Dialog_Max 20\n"
               "Diamond_Dialog_Size 700 560\nGraph_Font Serif 12\n";
    }
};

TEST_F(Set_Diamond_Window, ShowsTwoLinesWithoutTheChordNoFrameWithoutNumbersAndTwentyFactorsInTheTooltip) {
    Diamond_Dialog_Pkg::Diamond_Dialog_Record& window = Open();
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("diamond_set.png"), 8));
    EXPECT_FALSE(Diamond_Dialog_Pkg::Callbacks::Show_Chord);
    // Without the chord the second label is not created at all, rather than hidden, so code that
    // uses it has to allow for null.
    EXPECT_EQ(window.Info_Label_2, nullptr);
    const std::vector<Gtk::Widget*> expected{window.Info_Label_1, window.Info_Label_3};
    // The frame is hidden but still built, so its lines can be read.
    EXPECT_EQ(Lines(window), expected);
    EXPECT_FALSE(window.Info_Frame->get_visible());
    EXPECT_FALSE(window.Info_Frame->get_mapped());
    EXPECT_EQ(Diamond_Dialog_Pkg::Callbacks::Max_Factors(), 20);
    const std::string tooltip = Tooltip(*window.Ratios_Radio);
    EXPECT_EQ(tooltip, "Show each tone's ratio, maximum number of factors: 20\norvel.ini: Diamond_Dialog_Max");
    EXPECT_EQ(window.get_allocated_width(), 700);
    EXPECT_EQ(window.get_allocated_height(), 560);
    // Graph_Font replaces the default Courier New 9 of the note names.
    EXPECT_EQ(window.Name_Font.to_string().raw(), "Serif 12");
}

class Bad_Diamond_Max : public Diamond_Window {
protected:
    // Zero is the first value below the smallest one allowed.
    std::string Settings() override { return "Diamond_Dialog_Max 0\n"; }
};

TEST_F(Bad_Diamond_Max, AMostFactorsBelowOneLeavesTheDefault) {
    // The value is discarded, not raised to 1, and the default of 32 applies. No window is needed
    // to ask for it.
    EXPECT_EQ(Diamond_Dialog_Pkg::Callbacks::Max_Factors(), 32);
}

TEST_F(Diamond_Window, OnTheScreenEnterTiltsTheMnemonicsChooseTheLabelsAndMirrorIsClicked) {
    Diamond_Dialog_Pkg::Diamond_Dialog_Record& window = Open();
    int tilted = 0, mirrored = 0;
    window.Tilt_Button->signal_clicked().connect([&tilted] { ++tilted; });
    window.Mirror_Button->signal_clicked().connect([&mirrored] { ++mirrored; });
    // Real key events go to whichever window has the X focus, so it must be here before the first
    // Tap.
    ASSERT_TRUE(X_Input::Focus(window));
    // has_focus is true only when the toplevel has the keyboard focus too, so this waits for the
    // server's answer, not just for GTK's own choice of widget.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return window.Names_Radio->has_focus(); }));
    X_Input::Tap(GDK_KEY_Return);
    // Events come back through the X server asynchronously, so each effect is waited for instead
    // of checked at once.
    EXPECT_TRUE(X_Input::Wait_Until([&] { return tilted == 1; })) << tilted;
    EXPECT_FALSE(window.Names_Radio->get_active());
    // Alt+N chooses "_Note names", Alt+R "_Ratios" again.
    X_Input::Tap(GDK_KEY_n, {GDK_KEY_Alt_L});
    EXPECT_TRUE(X_Input::Wait_Until([&] { return window.Names_Radio->get_active(); }));
    X_Input::Tap(GDK_KEY_r, {GDK_KEY_Alt_L});
    EXPECT_TRUE(X_Input::Wait_Until([&] { return window.Ratios_Radio->get_active(); }));
    X_Input::Click(*window.Mirror_Button);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return mirrored == 1; }));
    // Neither the mnemonics nor the click on Mirror may have set off the default button again.
    EXPECT_EQ(tilted, 1);
    // The pointer belongs to the whole display and outlasts this window, so it is not left where
    // the click put it.
    X_Input::Rest_Pointer();
}

}  // namespace
