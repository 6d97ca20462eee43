// The tone circle window as it is built: the ranges of its two spin buttons on the current scale,
// its size, the check buttons that the settings set, the interval entry's list, the line mode, the
// slider that reports on release, the fonts, the state that outlives the window, and its picture
// on the screen; and the keyboard through the X server: the generator typed into the spin button
// that has the focus, the transposition reached by its mnemonic and stepped down over its wrap.
#include <gdk/gdkkeysyms.h>
#include <gtkmm/buttonbox.h>

#include <string>
#include <vector>

#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"
#include "views/analyse/circle_dialog.hpp"
#include "gui/window_placement.hpp"

namespace {

// Fixture for the tone circle tests. Open types a scale command into the session, shows the dialog
// and hands back a reference to the one live record that Instance reports. That reference holds
// only until Destroy_Window runs, so a test that closes the window has to call Open again and go
// on with the new reference.
class Circle_Window : public Gui_Session {
protected:
    void TearDown() override {
        // The window goes first, while the session that the base class takes down still stands
        // around it.
        Circle_Dialog_Pkg::Destroy_Window();
        Gui_Session::TearDown();
    }
    // An empty scale types no command, so the window opens on whatever scale the session already
    // has. A missing window is thrown rather than asserted: the fatal gtest assertions return
    // without a value and so cannot stand in a function that returns a reference.
    Circle_Dialog_Pkg::Circle_Dialog_Record& Open(const std::string& scale = "equaltemp 12") {
        if (!scale.empty()) Type(scale);
        Circle_Dialog_Pkg::Show_Dialog();
        Circle_Dialog_Pkg::Circle_Dialog_Record* window = Circle_Dialog_Pkg::Instance();
        if (window == nullptr) throw std::runtime_error("the tone circle is not open");
        Gui_Test::Settle(*window);
        return *window;
    }
    std::string Tooltip(Gtk::Widget& widget) { return widget.get_tooltip_text().raw(); }
    // The texts of a combo's list.
    std::vector<std::string> Items(Gtk::ComboBox& combo) {
        std::vector<std::string> items;
        // Column 0 is read as text, so it must be a string column. Rows come in list order, which
        // lets the tests compare content and order at once.
        for (const Gtk::TreeRow& row : combo.get_model()->children()) {
            Glib::ustring text;
            row.get_value(0, text);
            items.push_back(text.raw());
        }
        return items;
    }
    // Steps the spin button once up from its top and once down from its bottom.
    std::pair<double, double> Wrapped(Gtk::SpinButton& spin) {
        // Both ends are read from the adjustment, so the helper fits any range. A spin button that
        // wraps yields {lower, upper}, one that stops at its ends yields the reverse: on 1 .. 11 a
        // step up from 11 gives 1 and a step down from 1 gives 11. It leaves the button at the
        // value after the second step, so initial values have to be checked before the call.
        spin.set_value(spin.get_adjustment()->get_upper());
        spin.spin(Gtk::SPIN_STEP_FORWARD, 1);
        const double after_top = spin.get_value();
        spin.set_value(spin.get_adjustment()->get_lower());
        spin.spin(Gtk::SPIN_STEP_BACKWARD, 1);
        return {after_top, spin.get_value()};
    }
};

TEST_F(Circle_Window, OnTwelveTonesTheGeneratorRunsFrom1To11AndTheTranspositionFrom0To11BothWrapping) {
    Circle_Dialog_Pkg::Circle_Dialog_Record& window = Open();
    Gtk::SpinButton& generator = *window.Generator_Spin;
    // The starting value comes first, because Wrapped below leaves the generator at 11.
    EXPECT_EQ(generator.get_value(), 1);
    EXPECT_EQ(generator.get_adjustment()->get_lower(), 1);
    EXPECT_EQ(generator.get_adjustment()->get_upper(), 11);
    EXPECT_EQ(generator.get_adjustment()->get_step_increment(), 1);
    EXPECT_EQ(generator.get_adjustment()->get_page_increment(), 7);
    EXPECT_EQ(generator.get_adjustment()->get_page_size(), 0);
    EXPECT_TRUE(generator.get_numeric());
    EXPECT_EQ(Tooltip(generator), "Interval class between successive points on the circle");
    EXPECT_EQ(Wrapped(generator), std::make_pair(1.0, 11.0));
    // Stepping the value from code does not move the focus, so this still shows where it was when
    // the window opened. The keyboard test relies on it when it types without clicking first.
    EXPECT_EQ(window.get_focus(), &generator);

    Gtk::SpinButton& transpose = *window.Transpose_Spin;
    EXPECT_EQ(transpose.get_value(), 0);
    EXPECT_EQ(transpose.get_adjustment()->get_lower(), 0);
    EXPECT_EQ(transpose.get_adjustment()->get_upper(), 11);
    EXPECT_EQ(transpose.get_adjustment()->get_page_increment(), 7);
    EXPECT_TRUE(transpose.get_numeric());
    EXPECT_EQ(transpose.get_width_chars(), 5);
    EXPECT_EQ(Tooltip(transpose), "Show transpositions by this number of steps");
    // Read while the transposition is still 0; the wrapping check on the next line moves it to 11.
    EXPECT_EQ(window.Transpose_Info_Label->get_text().raw(), "");
    EXPECT_EQ(Wrapped(transpose), std::make_pair(0.0, 11.0));
    // is_ancestor accepts any depth, so further containers between the box and the button do not
    // matter.
    EXPECT_TRUE(transpose.is_ancestor(*window.Transpose_Box));
}

// On 12 tones the upper end is 11, one below the number of tones. With no tones that rule would
// give -1, under the lower end, so the range has to stop at 0 .. 0.
TEST_F(Circle_Window, OnAnEmptyScaleTheTranspositionRunsFrom0To0) {
    Circle_Dialog_Pkg::Circle_Dialog_Record& window = Open("clear");
    EXPECT_EQ(window.Transpose_Spin->get_adjustment()->get_lower(), 0);
    EXPECT_EQ(window.Transpose_Spin->get_adjustment()->get_upper(), 0);
    EXPECT_EQ(window.Transpose_Spin->get_value(), 0);
    // No generator to choose: it stays at 1.
    EXPECT_EQ(window.Generator_Spin->get_adjustment()->get_upper(), 1);
    EXPECT_EQ(window.Generator_Spin->get_value(), 1);
}

TEST_F(Circle_Window, ShowsItselfAt700By600WithCentsOnBelowOffAndTheIntervalsOfferedWithoutSettings) {
    Circle_Dialog_Pkg::Circle_Dialog_Record& window = Open();
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("circle.png"), 8));
    EXPECT_EQ(window.get_allocated_width(), 700);
    EXPECT_EQ(window.get_allocated_height(), 600);
    EXPECT_TRUE(window.get_resizable());
    EXPECT_EQ(Window_Placement::How(window), Window_Placement::Placed::Centre);
    EXPECT_EQ(window.get_title().raw(), "Tone Circle");

    // get_label returns the text with its underscore, which marks the mnemonic, so these
    // comparisons pin the Alt keys as well as the wording.
    EXPECT_EQ(window.Cents_Check->get_label().raw(), "Show cent _values");
    EXPECT_TRUE(window.Cents_Check->get_active());
    EXPECT_EQ(Tooltip(*window.Cents_Check), "Show step sizes in cents");
    EXPECT_EQ(window.Below_Check->get_label().raw(), "1/1 Be_low");
    EXPECT_FALSE(window.Below_Check->get_active());
    EXPECT_EQ(Tooltip(*window.Below_Check), "Draw 1/1 at the bottom of the circle and not at the top");
    EXPECT_EQ(window.Names_Check->get_label().raw(), "Show _note names");
    EXPECT_EQ(Tooltip(*window.Names_Check), "Show note names according to current notation system");

    Gtk::Entry& interval = window.Interval_Combo->Entry();
    EXPECT_EQ(interval.get_text().raw(), "");
    EXPECT_EQ(interval.get_width_chars(), 11);
    EXPECT_EQ(Tooltip(interval), "Enter for example 3/2 to see tempering of fifths");
    EXPECT_EQ(Items(*window.Interval_Combo), (std::vector<std::string>{"6/5", "5/4", "4/3", "3/2", "2/1", ""}));
    EXPECT_EQ(window.Minus_Label->get_label().raw(), " _minus:");
    // A label has no use for the focus itself: its mnemonic passes on to the widget named here, so
    // Alt+M leads to the interval entry.
    EXPECT_EQ(window.Minus_Label->get_mnemonic_widget(), &interval);
    EXPECT_EQ(window.View_Label->get_label().raw(), "Vie_w \u00D7");
    EXPECT_EQ(window.View_Label->get_mnemonic_widget(), window.Scale_Slider);

    EXPECT_TRUE(window.Both_Radio->get_active());
    EXPECT_FALSE(window.Either_Radio->get_active());
    EXPECT_FALSE(window.Range_Radio->get_active());
    EXPECT_EQ(window.Both_Radio->get_label().raw(), "If _both present");
    EXPECT_EQ(Tooltip(*window.Both_Radio), "Only show interval lines if 1 and 2 are present");
    EXPECT_EQ(Tooltip(*window.Either_Radio), "Show interval lines if either 1 or 2 is present");
    EXPECT_EQ(Tooltip(*window.Range_Radio), "Show interval lines when size is in the range of interval 1 .. 2");
    EXPECT_FALSE(window.Inverse_Check->get_active());
    EXPECT_EQ(Tooltip(*window.Inverse_Check), "Set interval 2 to the octave inverse of interval 1");

    for (Gtk::ComboBoxText* combo : {window.Interval_1_Combo, window.Interval_2_Combo}) {
        EXPECT_EQ(combo->get_name().raw(), "list");
        // "(none)" and the 11 interval classes of 12-tone equal temperament.
        const std::vector<std::string> items = Items(*combo);
        // Asserted, since the rows 0 and 7 are indexed next.
        ASSERT_EQ(items.size(), 12u);
        EXPECT_EQ(items[0], "(none)");
        // With "(none)" in row 0, the row number equals the number of steps: row 7 is 7 * 100 =
        // 700 cents. The leading blank pads the number to the nine characters that 1100.0000
        // takes.
        EXPECT_EQ(items[7].substr(0, 9), " 700.0000");
        EXPECT_EQ(combo->get_active_row_number(), 0);
        EXPECT_TRUE(combo->is_ancestor(*window.Lines_Table));
    }
}

TEST_F(Circle_Window, TheSliderRunsFromAFifthToFiveAndReportsOnRelease) {
    Circle_Dialog_Pkg::Circle_Dialog_Record& window = Open();
    View_Slider_Pkg::View_Slider_Record& slider = *window.Scale_Slider;
    EXPECT_TRUE(slider.Delayed());
    const Glib::RefPtr<Gtk::Adjustment> scale = slider.Reported();
    EXPECT_DOUBLE_EQ(scale->get_value(), 1.0);
    EXPECT_DOUBLE_EQ(scale->get_lower(), 0.2);
    EXPECT_DOUBLE_EQ(scale->get_upper(), 5.0);
    EXPECT_DOUBLE_EQ(scale->get_step_increment(), 0.05);
    EXPECT_DOUBLE_EQ(scale->get_page_increment(), 0.2);
    EXPECT_DOUBLE_EQ(scale->get_page_size(), 0.0);
    // Two digits are needed for a step of 0.05 to be visible in the drawn value.
    EXPECT_EQ(slider.get_digits(), 2);
    EXPECT_TRUE(slider.get_draw_value());
    EXPECT_EQ(Tooltip(slider), "Change scaling factor");
}

TEST_F(Circle_Window, TheButtonsStandInTheirOrderWithRefreshTheDefault) {
    Circle_Dialog_Pkg::Circle_Dialog_Record& window = Open();
    // The row is reached through a button's parent; the cast gives null if that parent is no
    // button box, and the assertion then ends the test before the pointer is used.
    auto* row = dynamic_cast<Gtk::ButtonBox*>(window.Close_Button->get_parent());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->get_spacing(), 25);
    EXPECT_EQ(row->get_border_width(), 6u);
    const std::vector<Gtk::Widget*> expected{window.Close_Button, window.Refresh_Button, window.Sound_Button,
                                             window.Save_Button, window.Help_Button};
    // Compares the widgets themselves in order, so a missing, additional or swapped button fails.
    EXPECT_EQ(row->get_children(), expected);
    EXPECT_TRUE(window.Refresh_Button->has_default());
    EXPECT_EQ(Tooltip(*window.Save_Button), "Save the image to a PNG file");
    EXPECT_EQ(Tooltip(*window.Sound_Button), "Change MIDI sound settings, output device and playing mode  Ctrl+G");
    // The sound button opens the sound settings through the registry.
    std::vector<Window_Registry::Arguments>& sound = Fake_Window("Sound_Dialog_Pkg");
    // The fake has to be registered before the click, which then adds one set of arguments to the
    // list it returned.
    window.Sound_Button->clicked();
    EXPECT_EQ(sound.size(), 1u);
}

TEST_F(Circle_Window, TheFontsAreThoseOfTheSettings) {
    Circle_Dialog_Pkg::Circle_Dialog_Record& window = Open();
    EXPECT_EQ(window.Label_Font.to_string().raw(), "Courier 10");
    EXPECT_EQ(window.Graph_Font_Description.to_string().raw(), "Sans 10");
    EXPECT_EQ(window.Small_Font_Description.to_string().raw(), "Sans 8");
    // Asserted first, because two null windows would compare equal on the next line.
    ASSERT_TRUE(window.Area_Window);
    EXPECT_EQ(window.Area_Window, window.Area->get_window());
}

TEST_F(Circle_Window, ItsStateOutlivesTheWindowAndTheIntervalsAreOfferedOnce) {
    // The state is set before Open because the widgets take their values from it while the window
    // is built.
    Circle_Dialog_Pkg::Callbacks::Generator = 5;
    Circle_Dialog_Pkg::Callbacks::Scale_Factor = 2.5;
    Circle_Dialog_Pkg::Callbacks::Show_Inverse = true;
    Circle_Dialog_Pkg::Callbacks::Show_Range = true;
    Circle_Dialog_Pkg::Interval_History() = {"7/4", ""};
    Circle_Dialog_Pkg::Circle_Dialog_Record& window = Open();
    EXPECT_EQ(window.Generator_Spin->get_value(), 5);
    EXPECT_DOUBLE_EQ(window.Scale_Slider->get_value(), 2.5);
    EXPECT_TRUE(window.Inverse_Check->get_active());
    EXPECT_TRUE(window.Range_Radio->get_active());
    // The stored 7/4 keeps its place at the front and the five offered intervals follow it, ahead
    // of the blank entry.
    EXPECT_EQ(Items(*window.Interval_Combo), (std::vector<std::string>{"7/4", "6/5", "5/4", "4/3", "3/2", "2/1", ""}));
    Circle_Dialog_Pkg::Destroy_Window();
    // Changed while no window is open, so that only the next building can bring the new line mode
    // to the buttons. From here on the first reference is no longer valid.
    Circle_Dialog_Pkg::Callbacks::Show_Range = false;
    Circle_Dialog_Pkg::Callbacks::Show_Either = true;
    Circle_Dialog_Pkg::Circle_Dialog_Record& again = Open("");
    // The history already holds the five intervals from the first opening; adding them again would
    // list each twice.
    EXPECT_EQ(Items(*again.Interval_Combo), (std::vector<std::string>{"7/4", "6/5", "5/4", "4/3", "3/2", "2/1", ""}));
    EXPECT_TRUE(again.Either_Radio->get_active());
    // Opening it while it is open only presents it.
    Circle_Dialog_Pkg::Show_Dialog();
    // The same address shows that no second record replaced the first.
    EXPECT_EQ(Circle_Dialog_Pkg::Instance(), &again);
}

// Runs the same Open and TearDown under other settings. Each value differs from what the plain
// fixture's tests find (below on, cents off, no delay, 820 by 640, Serif fonts), so a setting that
// is ignored shows up as a failure.
class Set_Circle_Window : public Circle_Window {
protected:
    std::string Settings() override {
        return "Circle_Draw_Bottom true\nCircle_Draw_Cents false\nCircle_Slider_Delayed false\n"
               "Circle_Dialog_Size 820 640\nGraph_Font Serif 12\nGraph_Font_Small Serif 7\n";
    }
};

TEST_F(Set_Circle_Window, ShowsTheChecksTheSliderTheSizeAndTheFontsOfTheSettings) {
    Circle_Dialog_Pkg::Circle_Dialog_Record& window = Open();
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("circle_set.png"), 8));
    EXPECT_TRUE(window.Below_Check->get_active());
    EXPECT_FALSE(window.Cents_Check->get_active());
    EXPECT_FALSE(window.Scale_Slider->Delayed());
    EXPECT_EQ(window.get_allocated_width(), 820);
    EXPECT_EQ(window.get_allocated_height(), 640);
    EXPECT_EQ(window.Graph_Font_Description.to_string().raw(), "Serif 12");
    EXPECT_EQ(window.Small_Font_Description.to_string().raw(), "Serif 7");
}

TEST_F(Circle_Window, TheKeyboardSetsTheGeneratorAndTheTranspositionWrapsDownToEleven) {
    Circle_Dialog_Pkg::Circle_Dialog_Record& window = Open();
    // The keys go through the X server to whichever window has the input focus, so without it the
    // rest of the test would type elsewhere.
    ASSERT_TRUE(X_Input::Focus(window));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return window.Generator_Spin->has_focus(); }));
    // Selects the 1 already in the field, so that the typed 7 replaces it. Otherwise the digits
    // would join to 17 or 71, both beyond the upper end of 11. The newline then activates the
    // entry, which makes the spin button take over the typed text.
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    X_Input::Type_Text("7\n");
    EXPECT_TRUE(X_Input::Wait_Until([&] { return window.Generator_Spin->get_value_as_int() == 7; }))
        << window.Generator_Spin->get_value_as_int();
    // Alt+P, the mnemonic of "Trans_pose degree:", moves to its spin button; Down from 0 wraps.
    X_Input::Tap(GDK_KEY_p, {GDK_KEY_Alt_L});
    // The focus must have arrived before Down is sent, or the key would step the generator from 7
    // to 6.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return window.Transpose_Spin->has_focus(); }));
    X_Input::Tap(GDK_KEY_Down);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return window.Transpose_Spin->get_value_as_int() == 11; }))
        << window.Transpose_Spin->get_value_as_int();
    // The generator still at 7 shows that neither Alt+P nor Down was taken by its field.
    EXPECT_EQ(window.Generator_Spin->get_value_as_int(), 7);
}

}  // namespace
