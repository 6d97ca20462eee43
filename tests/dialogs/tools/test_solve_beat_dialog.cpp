// The equal-beating temperament window: the preview of the generators and the interval tempered
// out, the octave mapping, the two polynomials (queued for POLYNOMIAL/SOLVE or shown in the
// polynomial window), the sensitivities, and the lines and windows its other buttons open.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/solve_beat_dialog.hpp"
#include "model/scale_math.hpp"
#include "support/widget_tree.hpp"

namespace {

using Solve_Beat_Dialog_Pkg::Solve_Beat_Dialog;
using Solve_Beat_Dialog_Pkg::Solve_Beat_Dialog_Record;
namespace Callbacks = Solve_Beat_Dialog_Pkg::Callbacks;

class Solve_Beat_Dialog_Window : public Dialog_Session {
protected:
    Solve_Beat_Dialog_Record& Open() {
        return Open_From_Menu("Tools", "_Solve equal beating equation...", Solve_Beat_Dialog);
    }
    // The example of the window: fifths and major thirds, the thirds four fifths up, beating alike
    // in opposite directions.
    Solve_Beat_Dialog_Record& Open_Example() {
        Solve_Beat_Dialog_Record& dialog = Open();
        dialog.Octave_Entry->set_text("2/1");
        dialog.Ratio1_Entry->set_text("3/2");
        dialog.Ratio2_Entry->set_text("5/4");
        dialog.Steps1_Spin->set_value(1);
        dialog.Steps2_Spin->set_value(4);
        dialog.Beating_Spin->set_value(-1);
        Gui_Test::Pump();
        Forget();
        return dialog;
    }
    static std::string Text(Gtk::Label& label) { return label.get_text().raw(); }
    // The pixels of the picture on the button labelled Label, as Screen (the window's picture read
    // back from the server) shows them.
    static std::string Picture_Pixels(Gtk::Window& window, const Glib::RefPtr<Gdk::Pixbuf>& screen, Gtk::Container& box,
                                      const std::string& label) {
        for (Gtk::Widget* child : box.get_children()) {
            auto* button = dynamic_cast<Gtk::Button*>(child);
            if (button == nullptr || Gui_Test::Button_Label(*button) != label) continue;
            std::vector<Gtk::Widget*> below;
            Gui_Test::Walk_Widgets(*button, below);
            Gtk::Image* image = nullptr;
            for (Gtk::Widget* widget : below)
                if (image == nullptr) image = dynamic_cast<Gtk::Image*>(widget);
            int x = 0, y = 0;
            if (image == nullptr || !image->translate_coordinates(window, 0, 0, x, y)) return {};
            std::string pixels;
            const int channels = screen->get_n_channels();
            for (int row = y; row < y + image->get_allocated_height() && row < screen->get_height(); ++row)
                for (int col = x; col < x + image->get_allocated_width() && col < screen->get_width(); ++col) {
                    const guint8* p = screen->get_pixels() + row * screen->get_rowstride() + col * channels;
                    pixels.append(reinterpret_cast<const char*>(p), 3);
                }
            return pixels;
        }
        return {};
    }
    static double Cents(int memory) { return 1200.0 * Pitches::Log2_Of(Scale_Desktop::Pitch_Memory(memory)); }
    static bool Results_Empty(Solve_Beat_Dialog_Record& dialog) {
        return Text(*dialog.Generator1_Label).empty() && Text(*dialog.Generator2_Label).empty() && Text(*dialog.Deviation_Label).empty() &&
               Text(*dialog.Tempered_Label).empty();
    }
};

TEST_F(Solve_Beat_Dialog_Window, ThePreviewOfTheExample) {
    Solve_Beat_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Calculate Equal Beating Linear Temperament");
    EXPECT_EQ(dialog.Help_Subject(), "POLYNOMIAL/SOLVE\nMULTIPLY/RELBEATS");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"C_alculate", "_Close", "_Help", "Ho_w To"}));
    EXPECT_TRUE(dialog.Calculate_Button->has_default());
    EXPECT_TRUE(dialog.Beating_Radio->get_active());
    EXPECT_FALSE(dialog.Show_Beats_Button->get_sensitive());
    EXPECT_TRUE(Results_Empty(dialog)) << "building runs no preview";
    EXPECT_EQ(dialog.Beating_Spin->get_value(), -1.0);
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "solve_beat_dialog.png").string()));
    // The how-to shows a picture of its own, not the help button's.
    const Glib::RefPtr<Gdk::Pixbuf> screen = Gui_Test::Screen_Picture(dialog);
    ASSERT_TRUE(screen);
    const std::string help = Picture_Pixels(dialog, screen, *dialog.Button_Box, "_Help");
    const std::string how_to = Picture_Pixels(dialog, screen, *dialog.Button_Box, "Ho_w To");
    ASSERT_FALSE(help.empty());
    ASSERT_FALSE(how_to.empty());
    EXPECT_NE(help, how_to);

    Open_Example();
    EXPECT_EQ(Callbacks::Find_Octave_Mapping(Pitches::From_Fraction(3, 2), Pitches::From_Fraction(5, 4), 1, 4, 1.0),
              std::make_pair(0, -2));
    EXPECT_EQ(Text(*dialog.Generator1_Label), " 701.955001 cents");
    EXPECT_EQ(Text(*dialog.Generator2_Label), " 696.578428 cents");
    EXPECT_TRUE(Text(*dialog.Deviation_Label).starts_with(" 697.6537429460 cents")) << Text(*dialog.Deviation_Label);
    EXPECT_NE(Text(*dialog.Tempered_Label).find("81/80"), std::string::npos) << Text(*dialog.Tempered_Label);
    EXPECT_NE(dialog.Generator2_Label->get_tooltip_text().find("Octave mapping:-2. Preset in orvel.ini: Solve_Beat_Oc2"),
              std::string::npos);
    EXPECT_TRUE(dialog.Show_Beats_Button->get_sensitive());
    EXPECT_NEAR(Cents(1), 697.6537429460, 1e-8);
    EXPECT_EQ(Pitches::Image(Scale_Desktop::Pitch_Memory(2), false, 3), " 3/2") << "one step: exact";
    EXPECT_NEAR(Cents(3), 696.578428, 1e-6);
    EXPECT_TRUE(lines.empty());

    // A ratio in cents: the generators go, the rest stays.
    dialog.Ratio1_Entry->set_text("700.0");
    EXPECT_EQ(Text(*dialog.Generator1_Label), "");
    EXPECT_EQ(Text(*dialog.Generator2_Label), "");
    EXPECT_FALSE(Text(*dialog.Tempered_Label).empty());
    // A ratio that does not read, a step count 0 with a ratio other than 1/1, an empty or 1/1 formal
    // octave: everything goes and "_Show Beats" greys.
    struct Case {
        const char* octave;
        const char* r1;
        int n1;
    };
    for (const Case& c : {Case{"2/1", "abc", 1}, Case{"2/1", "3/2", 0}, Case{"", "3/2", 1}, Case{"1/1", "3/2", 1}}) {
        SCOPED_TRACE(std::string(c.octave) + " " + c.r1 + " " + std::to_string(c.n1));
        dialog.Octave_Entry->set_text("2/1");
        dialog.Ratio1_Entry->set_text("3/2");
        dialog.Steps1_Spin->set_value(1);
        ASSERT_FALSE(Results_Empty(dialog));
        dialog.Octave_Entry->set_text(c.octave);
        dialog.Ratio1_Entry->set_text(c.r1);
        dialog.Steps1_Spin->set_value(c.n1);
        EXPECT_TRUE(Results_Empty(dialog));
        EXPECT_FALSE(dialog.Show_Beats_Button->get_sensitive());
    }
    EXPECT_TRUE(boxes.empty());
    // A step count 0 for 1/1 is no failure; both step counts 0: the labels empty, "_Show Beats" as
    // it was.
    dialog.Octave_Entry->set_text("2/1");
    dialog.Ratio1_Entry->set_text("3/2");
    dialog.Steps1_Spin->set_value(1);
    dialog.Ratio2_Entry->set_text("1/1");
    dialog.Steps2_Spin->set_value(0);
    EXPECT_EQ(Text(*dialog.Generator1_Label), " 701.955001 cents");
    EXPECT_EQ(Text(*dialog.Generator2_Label), "");
    ASSERT_TRUE(dialog.Show_Beats_Button->get_sensitive());
    dialog.Steps1_Spin->set_value(0);
    EXPECT_TRUE(Results_Empty(dialog));
    EXPECT_TRUE(dialog.Show_Beats_Button->get_sensitive());
    // A formal octave that is no pitch shows the reader's box.
    dialog.Steps1_Spin->set_value(1);
    boxes.clear();
    dialog.Octave_Entry->set_text("abc");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "abc: illegal pitch value");
    EXPECT_TRUE(Results_Empty(dialog));
}

TEST_F(Solve_Beat_Dialog_Window, CalculateQueuesTheEqualBeatingPolynomial) {
    Solve_Beat_Dialog_Record& dialog = Open_Example();
    dialog.Calculate_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(queued, (std::vector<std::string>{" 4", " 1.000000000", " 0.000000000", " 0.000000000", " 2.000000000", "-8.000000000"}));
    EXPECT_EQ(lines, std::vector<std::string>{"polynomial/solve"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_NEAR(Cents(0), 697.278, 0.001);

    std::vector<Window_Registry::Arguments>& polynomial = Fake_Window("Series_Dialog_Pkg.Show_Polynomial");
    dialog.Beating_Polynomial_Button->clicked();
    dialog.Deviation_Polynomial_Button->clicked();
    EXPECT_EQ(polynomial, (std::vector<Window_Registry::Arguments>{{"1 0 0 2 -8"}, {"2 0 0 0 0 -15"}}));

    // Errors: a ratio in cents, an empty or 1/1 formal octave.
    for (auto [octave, r1] : {std::pair{"2/1", "700.0"}, {"", "3/2"}, {"1/1", "3/2"}}) {
        SCOPED_TRACE(std::string(octave) + " " + r1);
        dialog.Octave_Entry->set_text(octave);
        dialog.Ratio1_Entry->set_text(r1);
        Forget();
        polynomial.clear();
        dialog.Calculate_Button->clicked();
        dialog.Beating_Polynomial_Button->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(Status(), "Illegal parameter");
        EXPECT_TRUE(lines.empty());
        EXPECT_TRUE(queued.empty());
        EXPECT_TRUE(polynomial.empty());
    }
    // An empty ratio: the reader's box, and nothing else.
    dialog.Octave_Entry->set_text("2/1");
    dialog.Ratio1_Entry->set_text("");
    boxes.clear();
    dialog.Calculate_Button->clicked();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Please enter a pitch value");
    EXPECT_TRUE(lines.empty());
}

TEST_F(Solve_Beat_Dialog_Window, ThePolynomials) {
    using Rational_Math_Lib::Rational;
    struct Case {
        Rational r1, r2;
        int n1, n2, m1, m2;
        double b, o;
        std::string beating, deviation;
    };
    const Case cases[] = {
        {{3, 2}, {5, 4}, 1, 4, 0, -2, -1.0, 2.0, "1 0 0 2 -8", "2 0 0 0 0 -15"},
        // Beating alike in the same direction.
        {{3, 2}, {5, 4}, 1, 4, 0, -2, 1.0, 2.0, "1 0 0 -2 -2", "2 0 0 0 0 -15"},
        // A step count down: x^s brings every power up to 0 or more.
        {{3, 2}, {5, 4}, -1, 4, 1, -2, -1.0, 2.0, "1 0 0 0 -8 4", "12 0 0 0 0 -80"},
        // A coefficient that is no integer keeps 9 decimals.
        {{3, 2}, {5, 4}, 1, 4, 0, -2, -1.5, 2.0, "1 0 0 3 -9.500000000", "2 0 0 0 0 -15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beating);
        EXPECT_EQ(Callbacks::Coefficient_Text(Callbacks::Equal_Beating_Polynomial(c.r1, c.r2, c.n1, c.n2, c.m1, c.m2, c.b, c.o)),
                  c.beating);
        EXPECT_EQ(Callbacks::Coefficient_Text(Callbacks::Equal_Deviation_Polynomial(c.r1, c.r2, c.n1, c.n2, c.m1, c.m2, c.o)),
                  c.deviation);
    }
}

TEST_F(Solve_Beat_Dialog_Window, SensitivitiesAndTheSmallActions) {
    Solve_Beat_Dialog_Record& dialog = Open_Example();
    const auto all = [&dialog] {
        return std::vector<bool>{dialog.Calculate_Button->get_sensitive(), dialog.Beating_Polynomial_Button->get_sensitive(),
                                 dialog.Deviation_Box->get_sensitive(), dialog.Invert_Button->get_sensitive(),
                                 dialog.Multiply_Button->get_sensitive()};
    };
    EXPECT_EQ(all(), (std::vector<bool>{true, true, true, true, true}));
    dialog.Steps2_Spin->set_value(0);
    EXPECT_EQ(all(), (std::vector<bool>{false, false, false, true, true}));
    dialog.Steps2_Spin->set_value(4);
    dialog.Beating_Spin->set_value(0);
    EXPECT_EQ(all(), (std::vector<bool>{false, false, true, false, false}));
    dialog.Invert_Button->clicked();
    EXPECT_EQ(dialog.Beating_Spin->get_value(), 0.0);
    dialog.Beating_Spin->set_value(2);
    dialog.Invert_Button->clicked();
    EXPECT_EQ(dialog.Beating_Spin->get_text(), "0.50000");
    dialog.Beating_Spin->set_value(-1);
    dialog.Invert_Button->clicked();
    EXPECT_EQ(dialog.Beating_Spin->get_value(), -1.0);

    dialog.Beating_Spin->set_text("1,5");
    dialog.Multiply_Button->clicked();
    dialog.Show_Beats_Button->clicked();
    dialog.Copy_Generator_Button->clicked();
    Gui_Test::Pump();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "multiply/relbeats 3/2 5/4 1.5");
    EXPECT_EQ(lines[1], "show/relative beats 5/4 3/2");
    EXPECT_TRUE(lines[2].starts_with("copy/pitch 697.6537429460 ")) << lines[2];
    EXPECT_TRUE(lines[2].ends_with(" 0")) << lines[2];
    // An empty ratio: no multiplication.
    Forget();
    dialog.Ratio2_Entry->set_text("");
    dialog.Multiply_Button->clicked();
    EXPECT_TRUE(lines.empty());
}

TEST_F(Solve_Beat_Dialog_Window, CreateAndHorogram) {
    Solve_Beat_Dialog_Record& dialog = Open_Example();
    std::vector<Window_Registry::Arguments>& temperament = Fake_Window("Pyth_Dialog_Pkg.Set_Well_Formed");
    std::vector<Window_Registry::Arguments>& horogram = Fake_Window("Hora_Dialog_Pkg.Show_Horogram");

    // The beating ratio: the polynomial first fills $0.
    dialog.Create_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"polynomial/solve"});
    EXPECT_EQ(temperament, (std::vector<Window_Registry::Arguments>{{"2/1", "$0", "", "0"}}));

    struct Case {
        Gtk::RadioButton* radio;
        int n1, n2;
        Window_Registry::Arguments create;
    };
    const Case cases[] = {
        {dialog.Pure_R1_Radio, -3, 5, {"2/1", "$2", "", "3"}},
        {dialog.Pure_R2_Radio, 12, 4, {"2/1", "$3", "13", "0"}},
        {dialog.Equal_Deviation_Radio, 1, 4, {"2/1", "$1", "", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.create[1]);
        c.radio->set_active(true);
        dialog.Steps1_Spin->set_value(c.n1);
        dialog.Steps2_Spin->set_value(c.n2);
        Forget();
        temperament.clear();
        horogram.clear();
        dialog.Create_Button->clicked();
        dialog.Horogram_Button->clicked();
        EXPECT_TRUE(lines.empty()) << "no polynomial";
        EXPECT_EQ(temperament, std::vector<Window_Registry::Arguments>{c.create});
        const int memory = c.create[1][1] - '0';
        EXPECT_EQ(horogram, (std::vector<Window_Registry::Arguments>{
                                {Scale_Math::Float_Image(Pitches::Log2_Of(Scale_Desktop::Pitch_Memory(memory)), 16), " 1.0000000000000000", " 0"}}));
    }

    // An empty formal octave: the horogram opens nothing.
    horogram.clear();
    dialog.Octave_Entry->set_text("");
    dialog.Horogram_Button->clicked();
    EXPECT_TRUE(horogram.empty());
    // The beating ratio with both step counts 0 has no polynomial: "Illegal parameter" and nothing opens.
    dialog.Octave_Entry->set_text("2/1");
    dialog.Beating_Radio->set_active(true);
    dialog.Steps1_Spin->set_value(0);
    dialog.Steps2_Spin->set_value(0);
    Forget();
    temperament.clear();
    for (Gtk::Button* button : {dialog.Create_Button, dialog.Horogram_Button}) {
        Scale_Win_Interface::Clear_Status();
        button->clicked();
        EXPECT_EQ(Status(), "Illegal parameter");
    }
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(temperament.empty());
    EXPECT_TRUE(horogram.empty());
}

TEST_F(Solve_Beat_Dialog_Window, ClosingKeepsTheHistoryOnly) {
    Solve_Beat_Dialog_Record& dialog = Open_Example();
    dialog.Ratio1_Entry->set_text("11/7");
    dialog.Show_Beats_Button->clicked();
    Gui_Test::Pump();
    dialog.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Solve_Beat_Dialog(), nullptr);
    Solve_Beat_Dialog_Record& again = Open();
    EXPECT_EQ(again.Ratio1_Entry->get_text(), "");
    EXPECT_EQ(again.Steps2_Spin->get_value(), 1.0);
    EXPECT_TRUE(again.Beating_Radio->get_active());
    EXPECT_EQ(Combo_Texts(*again.Ratio2_Combo).front(), "11/7");
}

TEST_F(Solve_Beat_Dialog_Window, ATinyFormalOctaveIsSearchedToo) {
    // About 585 million formal octaves in a fifth: the search still ends at once, with counts that
    // make the r1 generator fall inside the formal octave.
    const double l = 1e-9;
    const Pitches::Pitch fifth = Pitches::From_Fraction(3, 2);
    const auto [m1, m2] = Callbacks::Find_Octave_Mapping(fifth, Pitches::From_Fraction(5, 4), 1, 4, l);
    const double g = Pitches::Log2_Of(fifth) - m1 * l;
    EXPECT_GT(g, 0.0);
    EXPECT_LE(g, l);
    EXPECT_LT(std::fabs(g - (Pitches::Log2_Of(Pitches::From_Fraction(5, 4)) - m2 * l) / 4), l);
}

class Solve_Beat_Preset : public Solve_Beat_Dialog_Window {
protected:
    std::string More_Settings() override { return "Solve_Beat_Oc1 1\nSolve_Beat_Oc2 -3\n"; }
};

TEST_F(Solve_Beat_Preset, TheSettingsGiveTheOctaveCounts) {
    Open_Example();
    EXPECT_EQ(Callbacks::Find_Octave_Mapping(Pitches::From_Fraction(3, 2), Pitches::From_Fraction(5, 4), 1, 4, 1.0),
              std::make_pair(1, -3));
    EXPECT_EQ(Callbacks::Find_Octave_Mapping(Pitches::From_Fraction(7, 4), Pitches::From_Fraction(9, 8), 0, 2, 1.0),
              std::make_pair(1, -3))
        << "whatever the ratios";
}

}  // namespace

// The window met as its user meets it, through the X server: the octave and both ratios typed,
// the second step count typed into its focused spin button with Tab, "C_alculate" clicked; the
// preview and the root that POLYNOMIAL/SOLVE stores in $0 checked against the generators worked
// out here: with 3/2 one step and 5/4 four steps the octaves map as (0, -2), so g = 3/2 makes r1
// pure, g^4 = 5 makes r2 pure, g^5 = 15/2 deviates both alike, and beats alike in opposite
// directions solve g^4 + 2g - 8 = 0.
TEST_F(Solve_Beat_Dialog_Window, TypedRatiosAndStepsPreviewAndSolveTheGenerators) {
    Solve_Beat_Dialog_Record& dialog = Open_From_Menu("Tools", "_Solve equal beating equation...", Solve_Beat_Dialog);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    ASSERT_TRUE(X_Input::Focus(dialog));
    ASSERT_TRUE(Fill(*dialog.Octave_Entry, "2/1"));
    ASSERT_TRUE(Fill(*dialog.Ratio1_Entry, "3/2"));
    ASSERT_TRUE(Fill(*dialog.Ratio2_Entry, "5/4"));
    ASSERT_TRUE(Fill(*dialog.Steps2_Spin, 4));
    const auto image = [](double cents, int decimals) {
        char text[48];
        std::snprintf(text, sizeof text, " %.*f cents", decimals, cents);
        return std::string(text);
    };
    const auto cents = [](double ratio) { return 1200 * std::log2(ratio); };
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Text(*dialog.Generator2_Label) == image(cents(5) / 4, 6); }, 3000))
        << Text(*dialog.Generator2_Label);
    EXPECT_EQ(Text(*dialog.Generator1_Label), image(cents(1.5), 6));
    EXPECT_TRUE(Text(*dialog.Deviation_Label).starts_with(image(cents(7.5) / 5, 10))) << Text(*dialog.Deviation_Label);
    EXPECT_TRUE(Text(*dialog.Tempered_Label).starts_with(" 81/80")) << Text(*dialog.Tempered_Label);

    Forget();
    X_Input::Click(*dialog.Calculate_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"polynomial/solve"});
    double low = 1, high = 2;
    for (int k = 0; k < 60; ++k) {
        const double g = (low + high) / 2;
        (g * g * g * g + 2 * g - 8 < 0 ? low : high) = g;
    }
    EXPECT_NEAR(Pitches::Log2_Of(Scale_Desktop::Pitch_Memory(0)) * 1200, cents(low), 1e-6);
    X_Input::Rest_Pointer();
}
