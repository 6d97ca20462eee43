// The List of Chords window at work: its build with and without settings, a missing or damaged
// catalogue, the selected row's info lines and inversions, the just-chord editor, a chosen row
// going to the clipboard, the refresh after a notation change, what closing stores, and the
// picture on the screen.
#include <gtest/gtest.h>

#include <gtkmm/clipboard.h>

#include <chrono>
#include <optional>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/chords.hpp"
#include "desktop/scale_desktop.hpp"
#include "gui/window_registry.hpp"
#include "model/intervals.hpp"
#include "model/pitches.hpp"
#include "settings/orvel_ini.hpp"
#include "support/gui_session.hpp"
#include "views/view/chord_play_dialog.hpp"
#include "views/view/chord_play_fixture.hpp"
#include "gui/window_placement.hpp"

namespace {

namespace CB = Chord_Play_Dialog_Pkg::Callbacks;
using Chord_Play_Dialog_Pkg::Chord_Play_Dialog_Record;

// A small catalogue: the major triad, its first inversion, one topped by the octave, a
// Bohlen-Pierce chord, a dyad and the minor triad.
constexpr const char* Fixture_Catalogue =
    "20\n8\n"
    "4:5:6 Major triad\n"
    "5:6:8 Major triad, first inversion\n"
    "4:5:6:8 Major triad with octave\n"
    "3:5:7 BP major triad\n"
    "2:3 Perfect fifth dyad\n"
    "10:12:15 Minor triad\n";

// Gives each test its own chord catalogue and closes the chord window after it. The window, the
// chord and its inversion live in namespaces outside the fixture, so a test reads them through
// Open and CB. Use_Catalogue comes before Open in these tests, since Open hands back a window that
// is already there.
class Chord_Window : public Gui_Session {
protected:
    // The window goes first, while the session it was opened in still stands. Chords keeps its
    // catalogue outside the fixture, so Initialize runs once more after the session's own
    // teardown; without it the next test could start with this test's chords.
    void TearDown() override {
        Chord_Play_Dialog_Pkg::Destroy_Window();
        Gui_Session::TearDown();
        Chords::Initialize();
    }
    // Writing the file is not enough: the catalogue in memory changes when Initialize reads it
    // again.
    void Use_Catalogue(const std::string& text) {
        home.Write("chordnam.par", text);
        Chords::Initialize();
    }
    Chord_Play_Dialog_Record& Open() { return Chord_Play_Test::Open_Chord_Window(); }
    void Select(Chord_Play_Dialog_Record& window, const std::string& name) { Chord_Play_Test::Select_Row(window, name); }
    // Left untrimmed, so the expected lines start with a blank. get_text gives the label without
    // its markup; a check of the colour has to read get_label.
    static std::string Cents(Chord_Play_Dialog_Record& window) { return window.Cents_Line_Label->get_text().raw(); }
    static std::string Ratio(Chord_Play_Dialog_Record& window) {
        return Globals::Trim_Leading_Blanks(window.Ratio_Label->get_text().raw());
    }
    static void Click(Gtk::Button& button) {
        button.clicked();
        Gui_Test::Pump();
    }
    // Gtk::ToolButton has no clicked() to call as Gtk::Button has, so the signal is emitted on the
    // GObject beneath it.
    static void Click(Gtk::ToolButton& button) {
        g_signal_emit_by_name(button.gobj(), "clicked");
        Gui_Test::Pump();
    }
    // Sets the tone rows, one value at a time as a user types them.
    static void Set_Tones(Chord_Play_Dialog_Record& window, const std::vector<double>& nums, const std::vector<double>& dens) {
        // Rows beyond the given lists are switched off: numerator 0, denominator 1. An adjustment
        // signals as soon as its value changes, so the chord passes through mixed states on the
        // way. Going from 4:5:6 to 3/2, 5, 6, the root is first 4/2 and then 3/2. Look at the
        // result after the last value.
        for (size_t i = 0; i < window.Num_Adjustments.size(); ++i) {
            window.Den_Adjustments[i]->set_value(i < dens.size() ? dens[i] : 1.0);
            window.Num_Adjustments[i]->set_value(i < nums.size() ? nums[i] : 0.0);
        }
        Gui_Test::Pump();
    }
    static std::vector<double> Nums(Chord_Play_Dialog_Record& window) {
        std::vector<double> out;
        for (const auto& a : window.Num_Adjustments) out.push_back(a->get_value());
        return out;
    }
    static std::vector<double> Dens(Chord_Play_Dialog_Record& window) {
        std::vector<double> out;
        for (const auto& a : window.Den_Adjustments) out.push_back(a->get_value());
        return out;
    }
    // The chord's degrees: "5/4" for an exact one, "r" for a real one.
    static std::vector<std::string> Degrees() {
        // Degrees count from 1 and the root is left out: 4:5:6 gives "5/4" and "3/2", two entries
        // for three tones.
        std::vector<std::string> out;
        for (int32_t i = 1; i <= Scale_Bounded::Length(CB::Chord()); ++i) {
            const Pitches::Pitch p = Scale_Bounded::Pitch_Of(CB::Chord(), i);
            out.push_back(p.Is_Rational() ? std::to_string(p.Exact().Numerator) + "/" + std::to_string(p.Exact().Denominator)
                                          : "r");
        }
        return out;
    }
};

TEST_F(Chord_Window, Without_Settings_It_Is_Built_As_Its_Defaults_Say) {
    Chord_Play_Dialog_Record& window = Open();
    ASSERT_EQ(window.Num_Spins.size(), 8u);
    ASSERT_EQ(window.Den_Spins.size(), 8u);
    // The hidden velocities' row gets its spins when it first shows.
    EXPECT_TRUE(window.Vel_Spins.empty());
    EXPECT_EQ(window.Vel_Adjustments.size(), 8u);
    window.Velocities_Check->set_active(true);
    Gui_Test::Pump();
    ASSERT_EQ(window.Vel_Spins.size(), 8u);
    EXPECT_TRUE(window.Vel_Spins.back()->get_visible());
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(window.Num_Spins[i]->get_width_chars(), 6);
        EXPECT_EQ(window.Vel_Spins[i]->get_width_chars(), 6);
        EXPECT_EQ(window.Vel_Spins[i]->get_adjustment(), window.Vel_Adjustments[i]);
    }
    window.Velocities_Check->set_active(false);
    Gui_Test::Pump();
    // Eight columns leave seven gaps. The numerator and denominator rows have a colon in each gap,
    // 2 x 7 = 14, and the velocity row a dot, 7. The dots are there because the velocity row was
    // shown above; hiding it again does not take them away.
    int colons = 0;
    int dots = 0;
    for (Gtk::Label* label : window.Separators) (label->get_text() == ":" ? colons : dots) += 1;
    EXPECT_EQ(colons, 14);
    EXPECT_EQ(dots, 7);
    int width = 0;
    int height = 0;
    window.get_default_size(width, height);
    // In GTK a default width of -1 means the natural width, so just the height is fixed here.
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, 640);
    EXPECT_EQ(Window_Placement::How(window), Window_Placement::Placed::Centre);
    EXPECT_TRUE(window.Chord_View->get_column(0)->get_visible());
    EXPECT_TRUE(window.Chord_View->get_column(1)->get_visible());
    EXPECT_TRUE(window.Cents_Column->get_visible());
    EXPECT_FALSE(window.Size_Column->get_visible());
    EXPECT_FALSE(window.Limit_Column->get_visible());
    EXPECT_TRUE(window.Chord_View->get_headers_visible());
    EXPECT_EQ(window.Chord_View->get_search_column(), window.Columns.Names.index());
    // The cents column sorts by the range, not by its text.
    EXPECT_EQ(window.Cents_Column->get_sort_column_id(), window.Columns.Range.index());
    // The first tone is the root and cannot be switched off, so its numerator starts at 1; the
    // second may go down to 0, which means off. A denominator starts at 1, which keeps zero out of
    // the division. 127 is the highest MIDI velocity.
    EXPECT_EQ(window.Num_Adjustments[0]->get_lower(), 1.0);
    EXPECT_EQ(window.Num_Adjustments[1]->get_lower(), 0.0);
    EXPECT_EQ(window.Den_Adjustments[1]->get_lower(), 1.0);
    EXPECT_EQ(window.Vel_Adjustments[1]->get_upper(), 127.0);
    EXPECT_EQ(window.Just_Check->get_label(), "Make _just chord (0=off):");
    // The casts give the braced list one element type; with pointers to different widget classes
    // the loop would not compile.
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(window.Division_Spin), static_cast<Gtk::Widget*>(window.Fraction_Slider),
                                static_cast<Gtk::Widget*>(window.Consistent_Check), static_cast<Gtk::Widget*>(window.Tetrachord_Button)})
        EXPECT_FALSE(widget->get_sensitive());
    EXPECT_TRUE(window.Play_Button->get_sensitive());
    EXPECT_TRUE(window.Menu_Button->get_sensitive());
    // Opening again presents the same window.
    EXPECT_EQ(&Open(), &window);
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("chords.png"), 3));
}

class Chord_Window_Settings : public Chord_Window {
protected:
    // One setting to a line, its name and then its value, in place before the window is built.
    std::string Settings() override { return "Chord_Spinbuttons 3\nChord_Farey_Order 10\nChord_Get_Scale 3\n"; }
};

// Three columns leave two gaps, so the numerator and denominator rows give 2 + 2 = 4 separators,
// and the velocity row adds 2 when it first shows, which makes 6. The tooltips count tones from 1
// where the vectors count from 0.
TEST_F(Chord_Window_Settings, The_Settings_Give_The_Columns_The_Farey_Order_And_The_Scale) {
    Chord_Play_Dialog_Record& window = Open();
    ASSERT_EQ(window.Num_Spins.size(), 3u);
    EXPECT_EQ(window.Separators.size(), 4u);
    window.Velocities_Check->set_active(true);
    Gui_Test::Pump();
    EXPECT_EQ(window.Separators.size(), 6u);
    EXPECT_EQ(window.Num_Spins[0]->get_tooltip_text(), "Numerator of tone nr. 1 (root)");
    EXPECT_EQ(window.Num_Spins[1]->get_tooltip_text(), "Numerator of tone nr. 2 (0=off)");
    EXPECT_EQ(window.Den_Spins[0]->get_tooltip_text(), "Denominator of tone nr. 1");
    EXPECT_EQ(window.Vel_Spins[0]->get_tooltip_text(), "Velocity for tone nr. 1");
    EXPECT_EQ(window.Just_Check->get_label(), "Make _just chord (0=off), Farey order=10");
    EXPECT_EQ(window.Get_Scale_Button->get_tooltip_text(), "Get rational pitches from scale no. 3");
}

class Chord_Window_Odd_Settings : public Chord_Window {
protected:
    std::string Settings() override { return "Chord_Spinbuttons 0\nChord_Get_Scale -2\n"; }
};

// Values out of range are replaced instead of refused: 0 columns become 8, and scale -2 becomes 0,
// the number that stands for the current scale.
TEST_F(Chord_Window_Odd_Settings, No_Columns_Give_Eight_And_A_Negative_Scale_The_Current_One) {
    Chord_Play_Dialog_Record& window = Open();
    EXPECT_EQ(window.Num_Spins.size(), 8u);
    EXPECT_EQ(CB::Get_Scale_Number, 0);
    EXPECT_EQ(window.Get_Scale_Button->get_tooltip_text(), "Get rational pitches from current scale");
}

// The three failures have three different messages. The message takes the place of a chord in the
// list but is no entry of the catalogue, so the selected entry stays -1 while it is shown.
TEST_F(Chord_Window, A_Missing_Or_Damaged_Catalogue_Shows_One_Row) {
    struct Case {
        std::optional<std::string> file;  // none: no file
        std::string row;
    };
    // An empty file is there: it is no missing one.
    for (const Case& c : std::vector<Case>{{std::nullopt, "(chordnam.par not found)"},
                                           {"", "(Error in file format of " + home.File("chordnam.par") + ")"},
                                           {"10\n2\n4:5:6 Major\n4:5:6:7 Too many tones\n", "(error in format of chordnam.par)"}}) {
        if (c.file) {
            Use_Catalogue(*c.file);
        } else {
            // remove does not throw when the file is not there. Initialize has to follow, or the
            // chords read earlier would still be in memory.
            std::filesystem::remove(home.File("chordnam.par"));
            Chords::Initialize();
        }
        Chord_Play_Dialog_Record& window = Open();
        // The next line dereferences begin(), so an empty list must stop the test here.
        ASSERT_EQ(window.Chord_Store->children().size(), 1u) << c.row;
        EXPECT_EQ(Glib::ustring((*window.Chord_Store->children().begin())[window.Columns.Names]).raw(), c.row);
        EXPECT_EQ(CB::Selected_Entry(), -1);
        // Open presents a window that already exists, so without this the next case would look at
        // the rows of the last one.
        Chord_Play_Dialog_Pkg::Destroy_Window();
    }
}

TEST_F(Chord_Window, A_Row_Shows_Its_Chord_And_Turns_Through_Its_Inversions) {
    Use_Catalogue(Fixture_Catalogue);
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Minor triad");
    Select(window, "Major triad");
    EXPECT_EQ(Cents(window), " 0.000 386.314 701.955");
    EXPECT_EQ(Ratio(window), "4:5:6");
    EXPECT_EQ(window.Name_Label->get_text(), "Major triad");
    EXPECT_FALSE(window.Note_Names_Label->get_text().empty());

    // The lowest tone moves up an octave: 4:5:6 becomes 5:6:8, that is 6/5 and 8/5 above the new
    // root, or 315.6 and 813.7 cents. An inverted chord is written with one decimal and in blue,
    // the root position with three decimals. The name changes because 5:6:8 has a row of its own
    // in the catalogue.
    Click(*window.Next_Button);
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"6/5", "8/5"}));
    EXPECT_EQ(Cents(window), " 0.0 315.6 813.7");
    EXPECT_NE(window.Cents_Line_Label->get_label().raw().find("blue"), std::string::npos);
    EXPECT_EQ(window.Name_Label->get_text(), "Major triad, first inversion");
    // Three tones have three positions, so the third click in all comes back to 0. Previous then
    // wraps the other way to position 2, 6:8:10, which is 3:4:5 or 4/3 and 5/3.
    Click(*window.Next_Button);
    Click(*window.Next_Button);
    EXPECT_EQ(CB::Inversion, 0);
    EXPECT_EQ(Cents(window), " 0.000 386.314 701.955");
    Click(*window.Previous_Button);
    EXPECT_EQ(CB::Inversion, 2);
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"4/3", "5/3"}));

    // The chord stands at inversion 2 here. Leaving the row and coming back starts it over from 0,
    // which the count of key presses below relies on.
    Select(window, "Minor triad");
    Select(window, "Major triad");
    // Unlike the Next button, Shift+Right does not wrap at three. After three steps each tone of
    // 4:5:6 is an octave higher, so the inversion is 3 and the transposition 1.0, counted in
    // octaves.
    for (int i = 0; i < 3; ++i) Gui_Test::Press_Key(*window.Chord_View, GDK_KEY_Right, GDK_SHIFT_MASK);
    EXPECT_EQ(CB::Inversion, 3);
    EXPECT_DOUBLE_EQ(CB::Transposition, 1.0);
    for (int i = 0; i < 8; ++i) Gui_Test::Press_Key(*window.Chord_View, GDK_KEY_plus);
    EXPECT_EQ(CB::Octave_Offset, 7.0);

    // Topped by the octave: three inversions, not four.
    Select(window, "Major triad with octave");
    // 8 is the octave of 4, so 4:5:6:8 has three different tones and the third click is back at
    // the start.
    for (int i = 0; i < 3; ++i) Click(*window.Next_Button);
    EXPECT_EQ(CB::Inversion, 0);
    // A Bohlen-Pierce chord turns within 3/1.
    Select(window, "BP major triad");
    // 3:5:7 turns into 5:7:9, as the 3 is multiplied by 3. Turning within the octave would give
    // 5:6:7 instead, with 6/5 and 7/5.
    Click(*window.Next_Button);
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"7/5", "9/5"}));
    EXPECT_EQ(Ratio(window), "5:7:9");
    // A dyad is named by its interval.
    Select(window, "Perfect fifth dyad");
    // The name expected is that of the interval 3/2, not the text of the catalogue's row. Two
    // empty strings would also be equal, which is why the next line asks for some text.
    EXPECT_EQ(window.Name_Label->get_text(), Intervals::Name_Of_Pitch(Pitches::From_Fraction(3, 2)));
    EXPECT_FALSE(window.Name_Label->get_text().empty());
}

TEST_F(Chord_Window, The_Just_Chord_Editor_Builds_The_Chord_From_Its_Rows) {
    Use_Catalogue(Fixture_Catalogue);
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    EXPECT_FALSE(window.Nums_Row->get_sensitive());
    // Switching the editor on fills the rows from the selected chord: 4, 5 and 6 in the first
    // three columns, 0 for off in the other five.
    window.Just_Check->set_active(true);
    Gui_Test::Pump();
    EXPECT_TRUE(window.Nums_Row->get_sensitive());
    EXPECT_EQ(Nums(window), (std::vector<double>{4, 5, 6, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(window.Invert_Button->get_sensitive());

    Set_Tones(window, {4, 5, 6}, {});
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"5/4", "3/2"}));
    window.Decimals_Check->set_active(true);
    // 5.5/4 = 1.375 is held as a real number because its numerator was typed with decimals, while
    // 6/4 beside it stays the exact 3/2. Exactness is decided tone by tone.
    Set_Tones(window, {4, 5.5, 6}, {});
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"r", "3/2"}));
    EXPECT_NEAR(Scale_Bounded::Linear_Of(CB::Chord(), 1), 5.5 / 4, 1e-12);
    // The third tone is now 6/2.5 = 2.4, lower than the 4 and the 5, and neither degree is exact
    // any more.
    Set_Tones(window, {4, 5, 6}, {1, 1, 2.5});
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"r", "r"}));
    window.Decimals_Check->set_active(false);
    Gui_Test::Pump();

    // With the first ratio free, the root is 3/2 itself. The degrees are still taken from it,
    // (4/2)/(3/2) = 4/3 and (5/2)/(3/2) = 5/3, and its own height goes into the transposition as
    // log2(1.5) octaves. The box is set again afterwards because the steps below count on a first
    // ratio of 1/1.
    window.First_Ratio_Check->set_active(false);
    Set_Tones(window, {3, 4, 5}, {2, 2, 2});
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"4/3", "5/3"}));
    EXPECT_DOUBLE_EQ(CB::Transposition, std::log2(1.5));
    window.First_Ratio_Check->set_active(true);

    // A 0 between two tones is skipped and does not end the chord.
    Set_Tones(window, {4, 0, 5, 6}, {});
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"5/4", "3/2"}));
    // Inverting takes the reciprocals: 1/6, 1/5 and 1/4 times 60 are 10:12:15. The rows then hold
    // numerators of 1 in the first three columns, so the gap left by the 0 is closed.
    Click(*window.Invert_Button);
    EXPECT_EQ(Ratio(window), "10:12:15");
    EXPECT_EQ(Nums(window), (std::vector<double>{1, 1, 1, 0, 0, 0, 0, 0}));

    Set_Tones(window, {4, 5, 6}, {});
    Click(*window.Prime_Up_Button);
    EXPECT_EQ(Nums(window), (std::vector<double>{4, 5, 6, 0, 0, 0, 0, 0}));
    // The tones become 2/1, 5/2 and 6/2, half of what they were. The ratio is still 4:5:6 because
    // a common factor does not change it; the third tone is kept as 6/2, not shortened to 3/1.
    Click(*window.Prime_Down_Button);
    EXPECT_EQ(Nums(window), (std::vector<double>{2, 5, 6, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Dens(window), (std::vector<double>{1, 2, 2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Ratio(window), "4:5:6");

    // The columns take 1/1 and the first seven degrees, 2^(1/12) to 2^(7/12), so the chord has
    // length 7. These are no ratios of whole numbers, and reading them turns on the decimals that
    // were switched off above.
    Type("equaltemp 12");
    Click(*window.Get_Scale_Button);
    EXPECT_EQ(Nums(window)[0], 1.0);
    EXPECT_EQ(Dens(window)[0], 1.0);
    for (size_t i = 1; i < 8; ++i) EXPECT_NEAR(Nums(window)[i], std::pow(2.0, static_cast<double>(i) / 12.0), 1e-3);
    EXPECT_TRUE(window.Decimals_Check->get_active());
    EXPECT_EQ(Scale_Bounded::Length(CB::Chord()), 7);
}

TEST_F(Chord_Window, Numbers_Too_Large_For_The_Chord_Show_An_Error_And_Keep_It) {
    Use_Catalogue(Fixture_Catalogue);
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    window.Just_Check->set_active(true);
    // The root's denominator of 2 brings on the overflow. With a root of 3/2 the degree of
    // 2147483647 is 4294967294/3, whose numerator does not fit in 32 signed bits; with a root of
    // 3/1 it would be 2147483647/3 and fit.
    Set_Tones(window, {3, 5, 6}, {2, 1, 1});
    const std::vector<std::string> before = Degrees();
    // Emptied so that the count below covers just the box raised by the next value.
    boxes.clear();
    window.Num_Adjustments[1]->set_value(2147483647);
    Gui_Test::Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_NE(boxes[0].message.find("COMPUTE_ERROR"), std::string::npos) << boxes[0].message;
    EXPECT_EQ(Degrees(), before);
    // The editor goes on.
    window.Num_Adjustments[1]->set_value(4);
    Gui_Test::Pump();
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"8/3", "4/1"}));
}

// At the largest division the spin takes, the consistent rule's steps of 5 pass the largest
// step number: the window answers at once with a plain message and keeps the chord as it was,
// shown; the nearest rule still approximates it there.
TEST_F(Chord_Window, At_The_Largest_Division_A_Chord_Beyond_Its_Steps_Is_Kept_With_A_Plain_Message) {
    Use_Catalogue(Fixture_Catalogue);
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    window.Approximate_Check->set_active(true);
    window.Consistent_Check->set_active(true);
    Gui_Test::Pump();
    boxes.clear();
    // The interval 5/1 is about 2.32 octaves, so it takes some 232 million steps here, well below
    // 2147483647, and the chord is approximated without a message.
    window.Division_Spin->set_value(100000000);
    Gui_Test::Pump();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"r", "r"}));

    // The clock stops before Pump, so it measures the work done inside set_value, where the
    // handlers of the changed value run. The same 2.32 octaves now need almost 5,000 million
    // steps, more than the limit.
    const auto start = std::chrono::steady_clock::now();
    window.Division_Spin->set_value(2147483647);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Gui_Test::Pump();
    // The window's own target is 0.1 s (bench/bench_chord_division.cpp); here with room for a
    // busy machine.
    EXPECT_LT(seconds, 0.5);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
    EXPECT_EQ(boxes[0].message,
              "The chord is not approximated: in 2147483647.0000 tones per octave its tones have more steps than "
              "2147483647");
    EXPECT_EQ(boxes[0].message.find("ERROR"), std::string::npos);
    // The degrees are exact again, the chord as it was before any approximation, not the one from
    // the division of 100000000.
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"5/4", "3/2"}));
    EXPECT_EQ(Ratio(window), "4:5:6");
    EXPECT_EQ(window.Et_Label_1->get_text().raw(), "limit: not computed above 100000");

    boxes.clear();
    // The nearest rule counts the steps of the degrees themselves: 5/4 needs about 691 million and
    // 3/2 about 1,256 million, both below the limit.
    window.Consistent_Check->set_active(false);
    Gui_Test::Pump();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Degrees(), (std::vector<std::string>{"r", "r"}));
}

TEST_F(Chord_Window, A_Chosen_Row_Goes_To_The_Clipboard_And_The_Window_Remembers_It) {
    Use_Catalogue(Fixture_Catalogue);
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Minor triad");
    Select(window, "Major triad");
    // The path is taken before the activation, because activating the row closes the window. The
    // reference "window" must not be used after that.
    const Gtk::TreeModel::Path path = window.Chord_Store->get_path(window.Chord_View->get_selection()->get_selected());
    window.Chord_View->row_activated(path, *window.Chord_View->get_column(0));
    Gui_Test::Pump();
    EXPECT_EQ(Chord_Play_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), "4:5:6");
    // The position was stored by the closing.
    EXPECT_NE(Orvel_Ini::Get_String("Chord_Dialog_Pos", ""), "");

    Chord_Play_Dialog_Record& again = Open();
    // The selection outlives the window: the new one opens on entry 1, the Major triad, and fills
    // in its lines without a row being selected again.
    EXPECT_EQ(CB::Selected_Entry(), 1);
    EXPECT_EQ(Cents(again), " 0.000 386.314 701.955");
}

TEST_F(Chord_Window, A_Notation_Change_Renews_The_Note_Names) {
    Use_Catalogue(Fixture_Catalogue);
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    const std::string before = window.Note_Names_Label->get_text().raw();
    EXPECT_FALSE(before.empty());
    // A stale line is written anew by the refresh after the notation changes.
    window.Note_Names_Label->set_text("stale");
    Type("set notation E24");
    // Compared with the marker and not with the old names, so the check holds even if both
    // notations spell the chord alike.
    EXPECT_NE(window.Note_Names_Label->get_text().raw(), "stale");
    EXPECT_FALSE(window.Note_Names_Label->get_text().empty());
    EXPECT_NE(window.Names_Box->get_tooltip_text().raw().find("E24"), std::string::npos);
    Type("set notation E12");
    EXPECT_EQ(window.Note_Names_Label->get_text().raw(), before);
}

TEST_F(Chord_Window, Closing_Stores_The_Settings_And_Close_Also_The_Position) {
    Use_Catalogue(Fixture_Catalogue);
    {
        // The block ends the life of this reference together with its window; a second one is
        // opened under the same name below.
        Chord_Play_Dialog_Record& window = Open();
        window.Velocities_Check->set_active(true);
        Gui_Test::Pump();
        EXPECT_TRUE(window.Vel_Row->get_visible());
        // The window manager's close: no position.
        GdkEvent* event = gdk_event_new(GDK_DELETE);
        // gdk_event_free releases the event's window, so the event needs a reference of its own.
        // Without g_object_ref it would give up one that belongs to the GTK window.
        event->any.window = GDK_WINDOW(g_object_ref(window.get_window()->gobj()));
        gtk_main_do_event(event);
        gdk_event_free(event);
        Gui_Test::Pump();
    }
    EXPECT_EQ(Chord_Play_Dialog_Pkg::Instance(), nullptr);
    // The fallback differs from the value expected in these checks, so a setting that was never
    // written fails the test. The stored position is the exception: it must still be empty here,
    // and is filled by the Close button further down.
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Chord_Show_Velocity", false));
    EXPECT_EQ(Orvel_Ini::Get_Integer("Chord_Spinbuttons", 0), 8);
    EXPECT_EQ(Orvel_Ini::Get_String("Chord_Dialog_Pos", ""), "");
    EXPECT_NE(Orvel_Ini::Get_String("Chord_Dialog_Size", ""), "");

    Chord_Play_Dialog_Record& window = Open();
    EXPECT_TRUE(window.Velocities_Check->get_active());
    Click(*window.Close_Button);
    EXPECT_EQ(Chord_Play_Dialog_Pkg::Instance(), nullptr);
    EXPECT_NE(Orvel_Ini::Get_String("Chord_Dialog_Pos", ""), "");
}

// Whether the widget lies whole inside the window as it is laid out (a control cut off by the
// window's edge, or by the scrolled area it is in, is not).
::testing::AssertionResult Inside(Gtk::Window& window, Gtk::Widget& widget, const char* name) {
    // The widget's top left corner in the window's coordinates. translate_coordinates fails if the
    // two have no common toplevel or are not realized, which counts as not shown. A widget that
    // ends exactly at the window's edge is still inside.
    int x = 0, y = 0;
    const int w = widget.get_allocated_width(), h = widget.get_allocated_height();
    if (!widget.get_mapped() || !widget.translate_coordinates(window, 0, 0, x, y))
        return ::testing::AssertionFailure() << name << " is not shown";
    if (x < 0 || y < 0 || x + w > window.get_allocated_width() || y + h > window.get_allocated_height())
        return ::testing::AssertionFailure() << name << " at " << x << ", " << y << " (" << w << " x " << h
                                             << ") is cut off by the window of " << window.get_allocated_width() << " x "
                                             << window.get_allocated_height();
    return ::testing::AssertionSuccess();
}

// At its natural size, with the velocity row and the equal division's figures shown, the window
// fits a screen 1,280 pixels wide with every control in it: the tone rows scroll sideways where
// they do not fit, and a chord of twenty tones wraps its lines instead of widening the window.
TEST_F(Chord_Window, At_Its_Natural_Size_It_Fits_A_1280_Pixel_Screen_With_Every_Control) {
    Use_Catalogue(Chord_Play_Test::Catalogue);
    Chord_Play_Dialog_Record& window = Open();
    // Both switches are set before anything is measured, because the velocity row and the equal
    // division's figures take room of their own.
    window.Velocities_Check->set_active(true);
    window.Approximate_Check->set_active(true);
    Gui_Test::Pump();
    ASSERT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("chords_natural.png"), 3));
    // Kept for the end of the test, where the chord of twenty tones must leave the width as it is.
    const int width = window.get_allocated_width();
    EXPECT_LE(width, 1280);
    EXPECT_FALSE(window.Et_Label_2->get_text().empty()) << "the unique: figure is shown";
    const std::vector<std::pair<const char*, Gtk::Widget*>> controls = {
        {"Close", window.Close_Button},         {"Tetrachord", window.Tetrachord_Button},
        {"Help", window.Help_Button},           {"Menu", window.Menu_Button},
        {"Make just chord", window.Just_Check}, {"Show decimals", window.Decimals_Check},
        {"First ratio = 1/1", window.First_Ratio_Check}, {"Set velocities", window.Velocities_Check},
        {"Approximate by ET", window.Approximate_Check}, {"Consistent", window.Consistent_Check},
        {"the first ET label", window.Et_Label_1}, {"unique:", window.Et_Label_2},
        {"Division", window.Division_Spin},      {"the division's slider", window.Fraction_Slider},
        {"the instrument", window.Instrument_Label}, {"the tone rows", window.Tone_Scroller},
        {"the first numerator", window.Num_Spins.front()}, {"the list", window.Chord_View},
    };
    for (const auto& [name, widget] : controls) EXPECT_TRUE(Inside(window, *widget, name));
    // The tone rows' far end is reached by scrolling: the last velocity, Invert and Get Scale.
    const Glib::RefPtr<Gtk::Adjustment> sideways = window.Tone_Scroller->get_hadjustment();
    // The largest value an adjustment can take is its upper bound less one page: with 1500 pixels
    // of rows and 1100 of them visible, that is 400. The buttons have their new places once a
    // frame has been laid out, hence the wait before their coordinates are read.
    sideways->set_value(sideways->get_upper() - sideways->get_page_size());
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(window));
    for (const auto& [name, widget] : std::vector<std::pair<const char*, Gtk::Widget*>>{
             {"the last velocity", window.Vel_Spins.back()}, {"Invert", window.Invert_Button}, {"Get Scale", window.Get_Scale_Button}}) {
        int x = 0, y = 0;
        // Measured against the scrolled area and not the window: a widget scrolled out on the left
        // has a negative x, one beyond the right side ends past the area's width.
        ASSERT_TRUE(widget->translate_coordinates(*window.Tone_Scroller, 0, 0, x, y)) << name;
        EXPECT_GE(x, 0) << name;
        EXPECT_LE(x + widget->get_allocated_width(), window.Tone_Scroller->get_allocated_width()) << name;
        EXPECT_TRUE(Inside(window, *widget, name));
    }
    // The new lines are laid out with the next frame; without the wait the width compared would be
    // the one from before the selection.
    Select(window, "Twenty harmonics");
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(window));
    EXPECT_EQ(window.get_allocated_width(), width) << "twenty tones do not widen the window";
    EXPECT_TRUE(Inside(window, *window.Cents_Line_Label, "the cents line"));
    EXPECT_TRUE(Inside(window, *window.Menu_Button, "Menu"));
}

}  // namespace
