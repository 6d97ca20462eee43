// The "New Temperament by Sliders" window: opening and its first state, drawing the sliders (the
// generator's degree from a typed generator, the generator buttons, the result labels), the
// deviation mode, the size and down counts, Get Scale on equal, Pythagorean and irregular
// scales, applying without a command (listed after a failed command too), the no-generator mode,
// and the horogram's services, with the real horogram following the window.
#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "dialogs/dialog_session.hpp"
#include "dialogs/new/pyth2_dialog.hpp"
#include "settings/orvel_ini.hpp"
#include "support/horogram_probe.hpp"

namespace {

using Pyth2_Dialog_Pkg::Pyth2_Dialog;
using Pyth2_Dialog_Pkg::Pyth2_Dialog_Record;
using Arguments_List = std::vector<Window_Registry::Arguments>;

class Pyth2_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Pyth2_Dialog_Pkg::Scale_Size = 12;
        Pyth2_Dialog_Pkg::Generator_Degree = 1;
        Pyth2_Dialog_Pkg::Deviation_Mode = false;
        Pyth2_Dialog_Pkg::No_Generator = false;
        Pyth2_Dialog_Pkg::Apply_Immediately = false;
        Scale_Bounded::Clear(Pyth2_Dialog_Pkg::Evaluate::Slider_Scale());
    }
    Pyth2_Dialog_Record& Open() {
        Pyth2_Dialog_Record& dialog = Open_From_Menu("New", "Temperament _by sliders", Pyth2_Dialog);
        Forget();
        return dialog;
    }
    // Size and generator typed, then Draw Sliders.
    Pyth2_Dialog_Record& Draw(int size, const char* generator) {
        Pyth2_Dialog_Record& dialog = Pyth2_Dialog() != nullptr ? *Pyth2_Dialog() : Open();
        dialog.Size_Spin->set_value(size);
        dialog.Generator_Entry->set_text(generator);
        dialog.Draw_Button->set_sensitive(true);
        dialog.Draw_Button->clicked();
        Gui_Test::Pump();
        return dialog;
    }
    static int Active_Generator(Pyth2_Dialog_Record& dialog) {
        for (std::size_t i = 0; i < dialog.Generator_Buttons.size(); ++i)
            if (dialog.Generator_Buttons[i] != nullptr && dialog.Generator_Buttons[i]->get_active()) return static_cast<int>(i + 1);
        return 0;
    }
    static double Slider(Pyth2_Dialog_Record& dialog, int i) { return dialog.Adjustments.at(static_cast<std::size_t>(i - 1))->get_value(); }
    void Make_Pythagorean() {
        Make_Scale({"256/243", "9/8", "32/27", "81/64", "4/3", "729/512", "3/2", "128/81", "27/16", "16/9", "243/128", "2/1"});
    }
    void Make_Equal() {
        Type("equaltemp 12");
        Forget();
    }
};

TEST_F(Pyth2_Dialog_Window, OpensUndrawnWithTheResultButtonsInsensitive) {
    Pyth2_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Temperament by Sliders");
    EXPECT_EQ(dialog.Help_Subject(), "LINEARTEMP");
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(dialog.Ok_Button), static_cast<Gtk::Widget*>(dialog.Apply_Button),
                                static_cast<Gtk::Widget*>(dialog.Horogram_Button), static_cast<Gtk::Widget*>(dialog.Down_Spin)})
        EXPECT_FALSE(widget->get_sensitive());
    EXPECT_TRUE(dialog.Draw_Button->get_sensitive());
    EXPECT_TRUE(dialog.Adjustments.empty());
    EXPECT_EQ(dialog.Period_Entry->get_text(), "2/1");
    EXPECT_EQ(dialog.Size_Spin->get_adjustment()->get_upper(), 53);
    const std::string tooltip = dialog.Size_Spin->get_tooltip_text().raw();
    EXPECT_TRUE(tooltip.ends_with("Maximum scale size: 53. Set in orvel.ini: Lineartemp_Max_Sliders")) << tooltip;
    EXPECT_EQ(dialog.property_width_request().get_value(), 700);
    EXPECT_EQ(dialog.property_height_request().get_value(), 600);
    EXPECT_FALSE(dialog.Get_Scale_Button->get_sensitive()) << "the current scale is empty";
    // A second choice only raises it.
    EXPECT_EQ(&Open(), &dialog);
    // Enter in the size field draws.
    EXPECT_EQ(dialog.get_default_widget(), static_cast<Gtk::Widget*>(dialog.Draw_Button));
    dialog.Size_Spin->grab_focus();
    dialog.Size_Spin->activate();
    for (int wait = 0; wait < 100 && dialog.Adjustments.empty(); ++wait) {
        g_usleep(10000);
        Gui_Test::Pump();
    }
    EXPECT_EQ(dialog.Adjustments.size(), 11u);
    const std::filesystem::path picture = work.Path() / "pyth2_dialog.png";
    EXPECT_TRUE(Shows_On_Screen(dialog, picture.string()));
    // The picture of the drawn window stays in the build tree for a person to look at.
    if (std::filesystem::exists(picture)) {
        const std::filesystem::path kept = ORVEL_BINARY_DIR "/pictures/windows";
        std::filesystem::create_directories(kept);
        std::filesystem::copy_file(picture, kept / "pyth2_dialog_drawn.png", std::filesystem::copy_options::overwrite_existing);
    }
}

TEST_F(Pyth2_Dialog_Window, TheSizeIsStoredOnCloseAndRequestedAgain) {
    Pyth2_Dialog_Record& dialog = Open();
    dialog.set_size_request(720, 610);
    for (int wait = 0; wait < 100 && dialog.get_allocated_width() < 720; ++wait) {
        g_usleep(10000);
        Gui_Test::Pump();
    }
    dialog.Cancel_Button->clicked();
    ASSERT_EQ(Pyth2_Dialog(), nullptr);
    const auto [width, height] = Orvel_Ini::Get_Integer_Pair("Lineartemp_Slider_Dialog_Size", 0, 0);
    EXPECT_GE(width, 720);
    EXPECT_GE(height, 610);
    Pyth2_Dialog_Record& again = Open();
    EXPECT_EQ(again.property_width_request().get_value(), width);
}

TEST_F(Pyth2_Dialog_Window, DrawingWithAnEmptyGeneratorTakesOneEqualStep) {
    Pyth2_Dialog_Record& dialog = Draw(12, "");
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "100.00000");
    EXPECT_EQ(Active_Generator(dialog), 1);
    std::vector<int> buttons;
    for (std::size_t i = 0; i < dialog.Generator_Buttons.size(); ++i)
        if (dialog.Generator_Buttons[i] != nullptr) buttons.push_back(static_cast<int>(i + 1));
    EXPECT_EQ(buttons, (std::vector<int>{1, 5, 7, 11}));
    EXPECT_TRUE(dialog.Sliders[0]->get_sensitive());
    EXPECT_FALSE(dialog.Sliders[6]->get_sensitive());
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(dialog.Ok_Button), static_cast<Gtk::Widget*>(dialog.Apply_Button),
                                static_cast<Gtk::Widget*>(dialog.Horogram_Button), static_cast<Gtk::Widget*>(dialog.Down_Spin)})
        EXPECT_TRUE(widget->get_sensitive());
    EXPECT_FALSE(dialog.Draw_Button->get_sensitive());
    EXPECT_EQ(dialog.Tones_Label->get_text(), "tones (well-formed)");
    EXPECT_EQ(dialog.Up_Label->get_text(), "Number up: 11");
    for (int i = 1; i < 12; ++i) EXPECT_NEAR(Slider(dialog, i), 100.0 * i, 1e-6) << i;
    EXPECT_TRUE(lines.empty()) << "drawing runs no command";
}

TEST_F(Pyth2_Dialog_Window, ATypedGeneratorPicksItsDegreeAndShowsTheChain) {
    Pyth2_Dialog_Record& dialog = Draw(12, "3/2");
    EXPECT_EQ(Active_Generator(dialog), 7);
    EXPECT_EQ(Pyth2_Dialog_Pkg::Generator_Degree, 7);
    EXPECT_EQ(dialog.Step_Label->get_text(), "Steps:  256/243 & 2187/2048  7s+5L");
    EXPECT_EQ(dialog.Et_Pair_Label->get_text(), "ET pair: 12&41");
    EXPECT_EQ(dialog.Tones_Label->get_text(), "tones (well-formed)");
    EXPECT_EQ(dialog.Degree_Label->get_text(), "degree 7:  G    Abb");
    EXPECT_EQ(dialog.Degree_Label->get_name(), "") << "the degrees rise";
    EXPECT_NEAR(Slider(dialog, 7), 701.955, 1e-3);
    EXPECT_NEAR(Slider(dialog, 2), 203.910, 1e-3);
    EXPECT_EQ(Scale_Bounded::Length(Pyth2_Dialog_Pkg::Evaluate::Slider_Scale()), 12);

    Draw(13, "3/2");
    EXPECT_EQ(dialog.Tones_Label->get_text(), "tones (next WF: 17, gen = 10)");
    Draw(10, "3/2");
    EXPECT_EQ(Active_Generator(dialog), 1) << "6 shares a factor with 10";
}

TEST_F(Pyth2_Dialog_Window, MovingTheGeneratorSliderRebuildsTheChainAtOnce) {
    Pyth2_Dialog_Record& dialog = Draw(12, "3/2");
    dialog.Adjustments[6]->set_value(696.578);
    Gui_Test::Pump();
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "696.57800");
    EXPECT_NEAR(Slider(dialog, 2), 2 * 696.578 - 1200.0, 1e-3);
    EXPECT_EQ(dialog.Et_Pair_Label->get_text(), "ET pair: 12&19");
    // A generator far off its place: the degrees fall somewhere, in red.
    dialog.Adjustments[6]->set_value(780.0);
    EXPECT_EQ(dialog.Degree_Label->get_name(), "red_text");
    EXPECT_TRUE(lines.empty());
}

TEST_F(Pyth2_Dialog_Window, InTheDeviationModeKEqualStepsShowEverySliderAtZero) {
    Pyth2_Dialog_Pkg::Deviation_Mode = true;
    Pyth2_Dialog_Record& dialog = Open();
    EXPECT_TRUE(dialog.Deviation_Button->get_active());
    Draw(12, "700.0");
    EXPECT_EQ(Active_Generator(dialog), 7);
    for (int i = 1; i < 12; ++i) EXPECT_NEAR(Slider(dialog, i), 0.0, 1e-6) << i;
    EXPECT_EQ(dialog.Adjustments[0]->get_upper(), 100.0);
    EXPECT_EQ(dialog.Adjustments[0]->get_lower(), -100.0);
    // Back to pitches: the ranges become the period, the sliders the sizes.
    dialog.Pitch_Button->set_active(true);
    EXPECT_EQ(dialog.Adjustments[0]->get_upper(), 1200.0);
    EXPECT_NEAR(Slider(dialog, 7), 700.0, 1e-6);
    EXPECT_NEAR(Slider(dialog, 3), 300.0, 1e-6);
}

TEST_F(Pyth2_Dialog_Window, TheDownCountFollowsTheSize) {
    Pyth2_Dialog_Record& dialog = Draw(12, "3/2");
    dialog.Down_Spin->set_value(7);
    EXPECT_EQ(dialog.Up_Label->get_text(), "Number up: 4");
    dialog.Size_Spin->set_value(5);
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 4);
    EXPECT_EQ(dialog.Up_Label->get_text(), "Number up: 0");
    EXPECT_FALSE(dialog.Ok_Button->get_sensitive()) << "a size other than the drawn one";
    EXPECT_TRUE(dialog.Draw_Button->get_sensitive());
    dialog.Size_Spin->set_value(2);
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 0);
    EXPECT_EQ(dialog.Up_Label->get_text(), "Number up: 1");
    dialog.Size_Spin->set_value(12);
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive()) << "the drawn size again";
}

TEST_F(Pyth2_Dialog_Window, GetScaleReadsAnEqualTemperamentAsDeviations) {
    Make_Equal();
    Pyth2_Dialog_Record& dialog = Open();
    ASSERT_TRUE(dialog.Get_Scale_Button->get_sensitive());
    dialog.Get_Scale_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Active_Generator(dialog), 1);
    EXPECT_TRUE(dialog.Deviation_Button->get_active());
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 0);
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "100.00000");
    EXPECT_EQ(dialog.Adjustments.size(), 11u);
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
    for (int i = 1; i < 12; ++i) EXPECT_NEAR(Slider(dialog, i), 0.0, 1e-6) << i;
}

TEST_F(Pyth2_Dialog_Window, GetScaleReadsThePythagoreanScaleAsAChainOfFourthsAndApplyRebuildsIt) {
    Make_Pythagorean();
    const std::string before = Current_Scale();
    Pyth2_Dialog_Record& dialog = Open();
    dialog.Get_Scale_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Active_Generator(dialog), 5);
    EXPECT_TRUE(dialog.Pitch_Button->get_active());
    EXPECT_EQ(Pitches::Image(Pyth2_Dialog_Pkg::Evaluate::Generator, false, 3), " 4/3");
    // The evaluation moved the generator's slider to show the generator: the entry keeps the
    // exact ratio it was given.
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "4/3");
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 6);
    Type("clear");
    Forget();
    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Current_Scale(), before);
    EXPECT_EQ(lines, std::vector<std::string>{"show scale"}) << "no command for the change itself";
}

TEST_F(Pyth2_Dialog_Window, GetScaleOnAScaleWithoutMyhillsPropertyFreesEverySlider) {
    Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    Pyth2_Dialog_Record& dialog = Open();
    dialog.Get_Scale_Button->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(dialog.No_Generator_Button->get_active());
    EXPECT_TRUE(Pyth2_Dialog_Pkg::No_Generator);
    EXPECT_EQ(dialog.Generator_Label->get_label(), "_Last adjusted pitch:");
    const std::vector<double> cents = {203.910, 386.314, 498.045, 701.955, 884.359, 1088.269};
    for (int i = 1; i < 7; ++i) {
        EXPECT_NEAR(Slider(dialog, i), cents[static_cast<std::size_t>(i - 1)], 1e-3) << i;
        EXPECT_TRUE(dialog.Sliders[static_cast<std::size_t>(i - 1)]->get_sensitive()) << i;
    }
    // With apply-immediately on, each movement writes the whole scale.
    dialog.Apply_Immediately_Check->set_active(true);
    Forget();
    dialog.Adjustments[1]->set_value(400.0);
    Gui_Test::Pump();
    EXPECT_EQ(Pyth2_Dialog_Pkg::Generator_Degree, 2);
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "400.00000");
    EXPECT_EQ(Current_Scale(), "1/1 9/8 400.000 4/3 3/2 5/3 15/8 2/1");
    EXPECT_EQ(lines, std::vector<std::string>{"show scale"});
    // Enter in the entry adjusts the last slider moved.
    dialog.Generator_Entry->set_text("81/64");
    dialog.Generator_Entry->activate();
    Gui_Test::Pump();
    EXPECT_NEAR(Slider(dialog, 2), 407.820, 1e-3);
    EXPECT_EQ(Current_Scale(), "1/1 9/8 407.820 4/3 3/2 5/3 15/8 2/1");
    // A generator button leaves the mode: one slider moves again.
    dialog.Generator_Buttons[4]->set_active(true);
    EXPECT_FALSE(Pyth2_Dialog_Pkg::No_Generator);
    EXPECT_EQ(Pyth2_Dialog_Pkg::Generator_Degree, 5);
    EXPECT_EQ(dialog.Generator_Label->get_label(), "Formal _fifth (generator):");
    EXPECT_TRUE(dialog.Sliders[4]->get_sensitive());
    EXPECT_FALSE(dialog.Sliders[1]->get_sensitive());
}

TEST_F(Pyth2_Dialog_Window, GetScaleWithApplyImmediatelyOnLeavesTheCurrentScale) {
    Make_Pythagorean();
    const std::string before = Current_Scale();
    Pyth2_Dialog_Record& dialog = Draw(7, "");
    dialog.Apply_Immediately_Check->set_active(true);
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7) << "turning it on applies";
    Make_Pythagorean();
    dialog.Get_Scale_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Current_Scale(), before);
    EXPECT_TRUE(Pyth2_Dialog_Pkg::Apply_Immediately);
    EXPECT_TRUE(lines.empty());
}

TEST_F(Pyth2_Dialog_Window, OkAndApplyWriteTheWindowsScaleWithoutACommand) {
    Pyth2_Dialog_Record& dialog = Draw(12, "3/2");
    Forget();
    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    EXPECT_EQ(Current_Scale().substr(0, 16), "1/1 2187/2048 9/");
    EXPECT_EQ(lines, std::vector<std::string>{"show scale"});
    dialog.Down_Spin->set_value(5);
    Forget();
    dialog.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Pyth2_Dialog(), nullptr);
    EXPECT_EQ(Current_Scale().substr(0, 14), "1/1 256/243 9/");
    EXPECT_EQ(lines, std::vector<std::string>{"show scale"});
    EXPECT_EQ(Pyth2_Dialog_Pkg::Generator_Degree, 1) << "k starts again";
}

TEST_F(Pyth2_Dialog_Window, BadInputChangesNothingFurther) {
    Pyth2_Dialog_Record& dialog = Draw(12, "3/2");
    // An unreadable period shows its box and draws nothing.
    dialog.Period_Entry->set_text("abc");
    dialog.Size_Spin->set_value(7);
    dialog.Draw_Button->clicked();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(dialog.Adjustments.size(), 11u);
    dialog.Period_Entry->set_text("2/1");
    dialog.Size_Spin->set_value(12);
    // A generator that is no pitch: the labels stay.
    dialog.Generator_Entry->set_text("xyz");
    Pyth2_Dialog_Pkg::Callbacks::Evaluate_Generator();
    EXPECT_EQ(dialog.Step_Label->get_text(), "Steps:  256/243 & 2187/2048  7s+5L");
    // A generator beyond the period: the tones label stays.
    dialog.Generator_Entry->set_text("5/2");
    Pyth2_Dialog_Pkg::Callbacks::Evaluate_Generator();
    EXPECT_EQ(dialog.Tones_Label->get_text(), "tones (well-formed)");
    EXPECT_EQ(dialog.Et_Pair_Label->get_text(), "");
    EXPECT_TRUE(lines.empty());
}

TEST_F(Pyth2_Dialog_Window, TheHorogramGetsGeneratorPeriodAndDownCountThroughTheRegistry) {
    Pyth2_Dialog_Record& dialog = Draw(12, "3/2");
    Arguments_List& horogram = Fake_Window("Hora_Dialog_Pkg.Show_Horogram");
    Arguments_List& stored = Fake_Window("Hora_Dialog_Pkg.Store_Generator");
    Arguments_List& down = Fake_Window("Hora_Dialog_Pkg.Set_Steps_Down");
    dialog.Down_Spin->set_value(3);
    ASSERT_EQ(down, (Arguments_List{{" 3"}}));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], (Window_Registry::Arguments{" 0.5849625007211562", " 1.0000000000000000"}));
    dialog.Horogram_Button->clicked();
    EXPECT_EQ(horogram, (Arguments_List{{" 0.5849625007211562", " 1.0000000000000000", " 3"}}));
}

TEST_F(Pyth2_Dialog_Window, AnOpenHorogramFollowsTheGeneratorAndTheDownCount) {
    Pyth2_Dialog_Record& dialog = Draw(12, "3/2");
    dialog.Horogram_Button->clicked();
    Gui_Test::Pump();
    const Horogram_Probe::Seen opened = Horogram_Probe::Now();
    ASSERT_NE(opened.Window, nullptr) << Status();
    EXPECT_NEAR(opened.Generator, std::log2(1.5), 1e-12);
    EXPECT_EQ(opened.Steps_Down, 0);
    dialog.Down_Spin->set_value(2);
    Gui_Test::Pump();
    EXPECT_EQ(Horogram_Probe::Now().Steps_Down, 2);
    dialog.Generator_Entry->set_text("696.578");
    dialog.Generator_Entry->activate();
    Gui_Test::Pump();
    const Horogram_Probe::Seen followed = Horogram_Probe::Now();
    ASSERT_EQ(followed.Window, opened.Window);
    EXPECT_NEAR(followed.Generator, 696.578 / 1200, 1e-9);
    EXPECT_DOUBLE_EQ(followed.Period, 1.0);
    EXPECT_GT(followed.Drawings, opened.Drawings) << "the open horogram is drawn again";
    EXPECT_TRUE(Shows_On_Screen(*followed.Window, (work.Path() / "horogram_following.png").string()));
    // Closed, it keeps the last generator for the next opening and ignores the down count.
    Horogram_Probe::Close();
    dialog.Down_Spin->set_value(1);
    dialog.Generator_Entry->set_text("700.0");
    dialog.Generator_Entry->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Horogram_Probe::Now().Window, nullptr);
    EXPECT_NEAR(Horogram_Probe::Now().Generator, 700.0 / 1200, 1e-9);
}

// The window runs no command of its own, so a command that failed before it does not keep the
// new scale from being listed.
TEST_F(Pyth2_Dialog_Window, AfterAFailedCommandEveryWayOfApplyingListsTheScale) {
    Pyth2_Dialog_Record& dialog = Draw(12, "3/2");
    // Each way of applying, after a command that failed: the scale is listed ("show scale" only).
    const auto listed = [&](const char* way, const std::function<void()>& apply) {
        Type("equaltemp 19 x");
        ASSERT_TRUE(Scale_Callbacks::Command_Failed) << way;
        Forget();
        apply();
        Gui_Test::Pump();
        EXPECT_FALSE(lines.empty()) << way << " lists nothing";
        for (const std::string& line : lines) EXPECT_EQ(line, "show scale") << way;
    };
    listed("Apply", [&] { dialog.Apply_Button->clicked(); });
    EXPECT_NE(Output().find("2187/2048"), std::string::npos);
    listed("turning apply-immediately on", [&] { dialog.Apply_Immediately_Check->set_active(true); });
    listed("Draw Sliders with apply-immediately", [&] { Draw(7, "3/2"); });
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7);
    listed("OK", [&] { dialog.Ok_Button->clicked(); });
}

// By a user's hands: the menu item, 7 typed over the size and Enter (the default button draws the
// sliders), a click on the generator button under slider 4, 3/2 typed as the generator and Enter,
// then OK: the current scale is the chain of six pure fifths upwards, each reduced by the octave
// as its degree passes 7, the Lydian scale in cents.
TEST_F(Pyth2_Dialog_Window, SizeGeneratorDegreeAndOkByRealKeysAndClicks) {
    Pyth2_Dialog_Record& dialog = Click_Menu("New", "Temperament _by sliders", Pyth2_Dialog);
    ASSERT_TRUE(X_Input::Wait_For_Window(dialog.get_title()));
    Gui_Test::Settle(dialog);
    ASSERT_TRUE(X_Input::Focus(dialog));
    // A click in the text, away from a spin button's - and + at its end.
    const auto type_over = [](Gtk::Widget& field, const std::string& text) {
        X_Input::Click(field, field.get_allocated_width() / 4, field.get_allocated_height() / 2);
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Type_Text(text);
        X_Input::Tap(GDK_KEY_Return);
    };
    type_over(*dialog.Size_Spin, "7");
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Generator_Buttons.size() > 3 && dialog.Generator_Buttons[3] != nullptr; }, 3000));
    Gtk::RadioButton& fourth = *dialog.Generator_Buttons[3];
    // The window lays the new sliders out before the button stays where it is drawn.
    for (int attempt = 0; attempt < 3 && !fourth.get_active(); ++attempt) {
        Gui_Test::Settle(dialog);
        X_Input::Click(fourth);
        X_Input::Wait_Until([&] { return fourth.get_active(); }, 1000);
    }
    ASSERT_TRUE(fourth.get_active());
    EXPECT_EQ(Pyth2_Dialog_Pkg::Generator_Degree, 4);
    type_over(*dialog.Generator_Entry, "3/2");
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Step_Label->get_text() == "Steps:  256/243 & 9/8  2s+5L"; }, 3000))
        << dialog.Step_Label->get_text();
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "3/2") << "the typed ratio stays as typed";
    EXPECT_EQ(dialog.Tones_Label->get_text(), "tones (well-formed)");
    EXPECT_TRUE(lines.empty()) << "nothing is applied before OK";
    X_Input::Click(*dialog.Ok_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Pyth2_Dialog() == nullptr; }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"show scale"});
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    ASSERT_EQ(Scale_Bounded::Length(scale), 7);
    const double fifth = std::log2(1.5);
    for (int j = 0; j < 7; ++j) {
        const int degree = 4 * j % 7;
        const double octaves = j * fifth - (4 * j / 7);
        EXPECT_NEAR(Scale_Bounded::Octaves_Of(scale, degree) * 1200.0, octaves * 1200.0, 1e-3) << "degree " << degree;
    }
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(scale, 7), 1.0, 1e-12);
    X_Input::Rest_Pointer();
}

// By a user's hands, on the Pythagorean scale from D flat to F sharp: Get Scale clicked finds
// degree 5 and six generators down, and shows the generator as the exact 4/3 it read; the step
// label names the limma and the apotome as ratios. Enter in the generator entry (as its tooltip
// asks) rebuilds the same chain of ratios, and so does a change of the sliders' kind; the down
// count stepped away and back by its arrows keeps the ratio. OK writes the just scale back, ratio
// for ratio, over the 12 equal steps made meanwhile.
TEST_F(Pyth2_Dialog_Window, GetScaleKeepsTheExactGeneratorThroughEnterAndOkWritesTheJustScale) {
    Make_Pythagorean();
    const std::string before = Current_Scale();
    Pyth2_Dialog_Record& dialog = Click_Menu("New", "Temperament _by sliders", Pyth2_Dialog);
    ASSERT_TRUE(Ready_For_Hands(dialog));
    X_Input::Click(*dialog.Get_Scale_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Down_Spin->get_value_as_int() == 6; }, 3000));
    EXPECT_EQ(Active_Generator(dialog), 5);
    const std::string steps = "Steps:  256/243 & 2187/2048  7s+5L";
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "4/3");
    EXPECT_EQ(dialog.Step_Label->get_text(), steps);
    ASSERT_TRUE(Click_Into(*dialog.Generator_Entry));
    X_Input::Tap(GDK_KEY_Return);
    X_Input::Wait(100);
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "4/3");
    EXPECT_EQ(dialog.Step_Label->get_text(), steps);
    ASSERT_TRUE(Tick(*dialog.Deviation_Button));
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "4/3");
    EXPECT_EQ(dialog.Step_Label->get_text(), steps);
    ASSERT_TRUE(Tick(*dialog.Pitch_Button));
    // The down count's arrows: one step down, one up.
    for (guint key : {GDK_KEY_Down, GDK_KEY_Up}) {
        ASSERT_TRUE(Click_Into(*dialog.Down_Spin));
        X_Input::Tap(key);
    }
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Down_Spin->get_value_as_int() == 6; }, 2000));
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "4/3");
    EXPECT_EQ(dialog.Step_Label->get_text(), steps);
    Type("equaltemp 12");
    Forget();
    X_Input::Click(*dialog.Ok_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Pyth2_Dialog() == nullptr; }, 3000));
    EXPECT_EQ(Current_Scale(), before);
    X_Input::Rest_Pointer();
}

// The chain of N - 1 generators 3/2 upward from 1/1 on degrees 7j mod 12 as ratios, computed
// here: position j is 3^j / 2^j, divided by the period each time its degree passes 12.
std::vector<std::string> Fifths_Up_Chain() {
    std::vector<std::string> ratios(12);
    for (int j = 0; j < 12; ++j) {
        const int degree = 7 * j % 12;
        const long long numerator = static_cast<long long>(std::llround(std::pow(3.0, j)));
        const long long denominator = 1LL << (j + 7 * j / 12);
        ratios[static_cast<std::size_t>(degree)] = std::to_string(numerator) + "/" + std::to_string(denominator);
    }
    return ratios;
}

std::string Ratio_Of(const Scale_Bounded::Scale& scale, int degree) {
    const std::string image = Pitches::Image(Scale_Bounded::Pitch_Of(scale, degree), false, 3);
    return image.substr(image.find_first_not_of(' '));
}

// By a user's hands: 3/2 typed and Enter draws 12 sliders, 7 typed into the down count, then the
// size typed as 5, 2 and 12 again (Tab leaves each), and OK. The window shows down 0 and
// Number up: 11, and OK writes that chain: eleven fifths upward, not the four down that the way
// through 5 had left in the window's scale.
TEST_F(Pyth2_Dialog_Window, BackAtTheDrawnSizeOkWritesTheChainTheWindowShows) {
    Pyth2_Dialog_Record& dialog = Click_Menu("New", "Temperament _by sliders", Pyth2_Dialog);
    ASSERT_TRUE(X_Input::Wait_For_Window(dialog.get_title()));
    Gui_Test::Settle(dialog);
    ASSERT_TRUE(X_Input::Focus(dialog));
    ASSERT_TRUE(Retype(*dialog.Generator_Entry, "3/2"));
    X_Input::Tap(GDK_KEY_Return);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Pyth2_Dialog_Pkg::Evaluate::Sliders_Drawn(); }, 3000));
    EXPECT_EQ(Pyth2_Dialog_Pkg::Generator_Degree, 7);
    ASSERT_TRUE(Retype(*dialog.Down_Spin, "7"));
    X_Input::Tap(GDK_KEY_Tab);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Up_Label->get_text() == "Number up: 4"; }, 3000)) << dialog.Up_Label->get_text();
    for (const char* size : {"5", "2", "12"}) {
        ASSERT_TRUE(Retype(*dialog.Size_Spin, size));
        X_Input::Tap(GDK_KEY_Tab);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Size_Spin->get_value_as_int() == std::stoi(size); }, 3000)) << size;
    }
    EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), 0);
    EXPECT_EQ(dialog.Up_Label->get_text(), "Number up: 11");
    ASSERT_TRUE(dialog.Ok_Button->get_sensitive()) << "the drawn size again: OK is on";
    Forget();
    X_Input::Click(*dialog.Ok_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Pyth2_Dialog() == nullptr; }, 3000));
    // Only the listing of the new scale runs: the window changes the scale without a command.
    EXPECT_EQ(lines, std::vector<std::string>{"show scale"});
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    ASSERT_EQ(Scale_Bounded::Length(scale), 12);
    const std::vector<std::string> chain = Fifths_Up_Chain();
    for (int degree = 1; degree < 12; ++degree) EXPECT_EQ(Ratio_Of(scale, degree), chain[static_cast<std::size_t>(degree)]) << "degree " << degree;
    EXPECT_EQ(Ratio_Of(scale, 3), "19683/16384");
    EXPECT_EQ(Ratio_Of(scale, 12), "2/1");
    X_Input::Rest_Pointer();
}

// The generator chosen by a click on a degree's button is that degree as the window holds it:
// on the Pythagorean scale read by Get Scale (a chain of 4/3 on degree 5), the button of degree 7
// gives 3/2, not 701.95500, and OK writes the chain of fifths with the same six taken downward,
// ratio for ratio (worked out here); on a just scale read in the no-generator mode, the button of
// degree 7 gives its 3/2 and OK the eleven fifths upward. A degree that is tempered (a meantone
// fourth read by Get Scale) gives its cents.
TEST_F(Pyth2_Dialog_Window, AGeneratorButtonClickedTakesItsDegreeAsTheWindowHoldsIt) {
    const auto reduced = [](long long numerator, long long denominator) {
        while (numerator >= 2 * denominator) denominator *= 2;
        while (numerator < denominator) numerator *= 2;
        const long long divisor = std::gcd(numerator, denominator);
        return std::to_string(numerator / divisor) + "/" + std::to_string(denominator / divisor);
    };
    const std::string ratio_steps = "Steps:  256/243 & 2187/2048  7s+5L";
    struct Case {
        const char* name;
        std::function<void()> make;
        int read_degree;
        int down;
        const char* generator;
        std::vector<std::string> chain;  // degrees 1 to 11 that OK writes; empty: not checked
    };
    // Six fifths down, five up: 3^j / 2^m brought into the octave, for j from -6 to 5, sorted.
    std::vector<std::pair<double, std::string>> fifths;
    for (int j = -6; j <= 5; ++j) {
        const long long power = static_cast<long long>(std::llround(std::pow(3.0, std::abs(j))));
        fifths.push_back({std::log2(std::pow(1.5, j)) - std::floor(std::log2(std::pow(1.5, j))),
                          j >= 0 ? reduced(power, 1) : reduced(1, power)});
    }
    std::sort(fifths.begin(), fifths.end());
    std::vector<std::string> six_down;
    for (std::size_t d = 1; d < fifths.size(); ++d) six_down.push_back(fifths[d].second);
    std::vector<std::string> up = Fifths_Up_Chain();
    up.erase(up.begin());
    const std::vector<Case> cases = {
        {"Pythagorean", [this] { Make_Pythagorean(); }, 5, 6, "3/2", six_down},
        {"just", [this] { Make_Scale({"16/15", "9/8", "6/5", "5/4", "4/3", "45/32", "3/2", "8/5", "5/3", "9/5", "15/8", "2/1"}); }, 0, 0,
         "3/2", up},
        {"meantone", [this] {
             Make_Scale({"76.048999", "193.156857", "310.264715", "386.313714", "503.421572", "579.470571", "696.578428",
                         "772.627428", "889.735285", "1006.843143", "1082.892142", "2/1"});
         }, 5, 8, "696.57843", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        Pyth2_Dialog_Record& dialog = Click_Menu("New", "Temperament _by sliders", Pyth2_Dialog);
        ASSERT_TRUE(Ready_For_Hands(dialog));
        X_Input::Click(*dialog.Get_Scale_Button);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return Pyth2_Dialog_Pkg::Evaluate::Sliders_Drawn() && Active_Generator(dialog) == c.read_degree; }, 3000));
        ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Down_Spin->get_value_as_int() == c.down; }, 3000));
        ASSERT_NE(dialog.Generator_Buttons[6], nullptr);
        ASSERT_TRUE(Tick(*dialog.Generator_Buttons[6]));
        EXPECT_EQ(Active_Generator(dialog), 7);
        EXPECT_EQ(dialog.Generator_Entry->get_text(), c.generator);
        if (!c.chain.empty()) {
            EXPECT_EQ(dialog.Step_Label->get_text(), ratio_steps);
        }
        EXPECT_EQ(dialog.Down_Spin->get_value_as_int(), c.down);
        Type("equaltemp 12");
        Forget();
        X_Input::Click(*dialog.Ok_Button);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return Pyth2_Dialog() == nullptr; }, 3000));
        const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
        ASSERT_EQ(Scale_Bounded::Length(scale), 12);
        for (std::size_t d = 0; d < c.chain.size(); ++d)
            EXPECT_EQ(Ratio_Of(scale, static_cast<int>(d + 1)), c.chain[d]) << "degree " << d + 1;
    }
    X_Input::Rest_Pointer();
}

// The window left in the no-generator mode by its close button (the window manager's delete
// message through the X server) opens again undrawn and in the generator mode: Enter in the
// generator entry draws the sliders, with 3/2 typed (degree 7) and with the entry left empty
// (one equal step, degree 1).
TEST_F(Pyth2_Dialog_Window, ClosedInTheNoGeneratorModeItOpensAgainInTheGeneratorMode) {
    for (const char* typed : {"3/2", ""}) {
        SCOPED_TRACE(std::string("generator \"") + typed + "\"");
        Pyth2_Dialog_Record* dialog = &Click_Menu("New", "Temperament _by sliders", Pyth2_Dialog);
        ASSERT_TRUE(X_Input::Wait_For_Window(dialog->get_title()));
        Gui_Test::Settle(*dialog);
        ASSERT_TRUE(X_Input::Focus(*dialog));
        ASSERT_TRUE(Retype(*dialog->Generator_Entry, "3/2"));
        X_Input::Tap(GDK_KEY_Return);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return Pyth2_Dialog_Pkg::Evaluate::Sliders_Drawn(); }, 3000));
        Gui_Test::Settle(*dialog);
        ASSERT_TRUE(Tick(*dialog->No_Generator_Button));
        ASSERT_TRUE(Pyth2_Dialog_Pkg::No_Generator);
        EXPECT_EQ(dialog->Generator_Label->get_text(), "Last adjusted pitch:");
        X_Input::Close(*dialog);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return Pyth2_Dialog() == nullptr; }, 3000)) << "the close button closes it";

        dialog = &Click_Menu("New", "Temperament _by sliders", Pyth2_Dialog);
        ASSERT_TRUE(X_Input::Wait_For_Window(dialog->get_title()));
        Gui_Test::Settle(*dialog);
        ASSERT_TRUE(X_Input::Focus(*dialog));
        EXPECT_FALSE(Pyth2_Dialog_Pkg::Evaluate::Sliders_Drawn()) << "it opens undrawn";
        EXPECT_EQ(dialog->Generator_Label->get_text(), "Formal fifth (generator):");
        ASSERT_TRUE(Click_Into(*dialog->Generator_Entry));
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        if (*typed != 0)
            X_Input::Type_Text(typed);
        else
            X_Input::Tap(GDK_KEY_Delete);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog->Generator_Entry->get_text() == typed; }, 3000));
        X_Input::Tap(GDK_KEY_Return);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return Pyth2_Dialog_Pkg::Evaluate::Sliders_Drawn(); }, 3000))
            << "Enter in the generator entry draws the sliders";
        EXPECT_FALSE(Pyth2_Dialog_Pkg::No_Generator);
        EXPECT_EQ(Pyth2_Dialog_Pkg::Generator_Degree, *typed != 0 ? 7 : 1);
        EXPECT_EQ(dialog->Step_Label->get_text(), *typed != 0 ? "Steps:  256/243 & 2187/2048  7s+5L" : "Step:  100.000");
        EXPECT_TRUE(dialog->Ok_Button->get_sensitive());
        X_Input::Close(*dialog);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return Pyth2_Dialog() == nullptr; }, 3000));
    }
    X_Input::Rest_Pointer();
}

// The number of slider slots comes from the settings once; a value below 1 counts as 52.
class Pyth2_Dialog_Twenty : public Pyth2_Dialog_Window {
protected:
    std::string More_Settings() override { return "Lineartemp_Max_Sliders 20\n"; }
};
class Pyth2_Dialog_None : public Pyth2_Dialog_Window {
protected:
    std::string More_Settings() override { return "Lineartemp_Max_Sliders 0\n"; }
};

TEST_F(Pyth2_Dialog_Twenty, ASettingOfTwentyAllowsSizesUpToTwentyOne) {
    Type("equaltemp 22");
    Forget();
    Pyth2_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.Size_Spin->get_adjustment()->get_upper(), 21);
    // A larger current scale does not fit: the box says so and nothing changes.
    dialog.Get_Scale_Button->clicked();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Maximum scale size: 21. Set in orvel.ini: Lineartemp_Max_Sliders");
    EXPECT_TRUE(dialog.Adjustments.empty());
    EXPECT_EQ(Scale_Desktop::Current_Length(), 22);
    EXPECT_TRUE(dialog.Size_Spin->get_tooltip_text().raw().ends_with("Maximum scale size: 21. Set in orvel.ini: Lineartemp_Max_Sliders"));
}

TEST_F(Pyth2_Dialog_None, ASettingBelowOneCountsAsTheDefault) {
    EXPECT_EQ(Open().Size_Spin->get_adjustment()->get_upper(), 53);
}

}  // namespace
