// The "Ratio Vector Calculator" window: the entry's pitch as exponents, cents and names; the
// reductions and the fractional mode; the operations and the one previous value; the command
// lines and the clipboard; the Pitch Calculator's expression around "$1"; the pitch data rows
// (frequency, the attribute row through SET ATTRIBUTE, the sensitivity for a real pitch, a JI2
// name typed back); the prime rows and the memory list by the settings; the two-tone chord on
// the virtual MIDI device; the stored height; the window and its glyphs on screen.
#include <gtkmm/clipboard.h>
#include <gtkmm/toolbutton.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/calc_dialog.hpp"
#include "dialogs/tools/vector_dialog.hpp"
#include "foundation/main_loop_post.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Vector_Dialog_Pkg::Exponent_Spins;
using Vector_Dialog_Pkg::Vector_Dialog_Record;
namespace Callbacks = Vector_Dialog_Pkg::Callbacks;

// Each test opens the window from the menu, enters a pitch and compares the rows, the command
// lines or the sound that follow. The reductions, the fractional mode and the row list
// `Exponent_Spins` are namespace variables rather than members of the window, so they outlive a
// test; the fixture therefore sets the modes back on both sides. The derived fixtures change the
// settings or add a MIDI device before the window opens.
class Vector_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Callbacks::Reduce_Octaves = Callbacks::Reduce_Twelfths = Callbacks::Fractional_Exponents = false;
        // With CENTS the attribute row is hidden, the state from which the tests of that row
        // start.
        Scale_Desktop::Current_Attribute = Scale_Attribute::Attribute::CENTS;
    }
    void TearDown() override {
        Callbacks::Reduce_Octaves = Callbacks::Reduce_Twelfths = Callbacks::Fractional_Exponents = false;
        Dialog_Session::TearDown();
    }
    Vector_Dialog_Record& Open() {
        // `Instance` is passed as a function, not called, because at the first opening there is no
        // window until the menu item has run.
        return Open_From_Menu("Tools", "Ratio _vector calculator...", Vector_Dialog_Pkg::Instance);
    }
    // Types the text into the entry and presses Enter.
    static void Enter(Vector_Dialog_Record& dialog, const std::string& text) {
        dialog.Pitch_Value_Entry->set_text(text);
        dialog.Pitch_Value_Entry->activate();
        Gui_Test::Pump();
    }
    // A Gtk::ToolButton has a clicked signal but no method to emit it, unlike Gtk::Button, so the
    // signal is emitted on the C object.
    static void Click(Gtk::ToolButton& button) {
        g_signal_emit_by_name(button.gobj(), "clicked");
        Gui_Test::Pump();
    }
    // Row i belongs to the prime number i counted from 2, so 81/80 reads as -4, 4, -1. `count`
    // must not exceed the number of rows, as the index is not checked.
    static std::vector<double> Exponents(size_t count) {
        std::vector<double> values;
        for (size_t i = 0; i < count; ++i) values.push_back(Exponent_Spins[i]->get_value());
        return values;
    }
    // The window writes its pitches with a leading space, hence " 3/2" in the expected texts.
    static std::string Entry(Vector_Dialog_Record& dialog) { return dialog.Pitch_Value_Entry->get_text().raw(); }
    static std::string Cents(Vector_Dialog_Record& dialog) { return dialog.Cents_Label->get_text().raw(); }
    // `get_text` leaves out the markup; tests that look for tags such as <sup> read `get_label`
    // instead.
    static std::string Status_Row(Vector_Dialog_Record& dialog) { return dialog.Status_Label->get_text().raw(); }
};

// The interval-names file as the entry's list takes it: the lines after the first two data lines,
// "!" lines and empty ones skipped, each cut to 132 characters after its CR is removed; the text
// and the name of each. A line may cross the blocks in which the file is read, and the last one
// needs no line end.
TEST(Vector_Dialog_Names, TheEntriesOfTheIntervalNamesFile) {
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // Turns the entries into pairs, which can be compared with == and printed by GoogleTest when a
    // case fails.
    const auto read = [](const std::string& path) {
        Entries entries;
        for (const Vector_Dialog_Pkg::Interval_Name& entry : Vector_Dialog_Pkg::Interval_Names(path))
            entries.emplace_back(entry.text, entry.name);
        return entries;
    };
    // "7/4 " takes four of the 132 characters kept, so 128 of these 200 remain in the name.
    const std::string long_name(200, 'n');
    const std::string far_name(20000, 'f');  // across several blocks
    struct Case {
        std::string content;
        Entries entries;
    };
    // In the first case "2" and "1" are the two data lines passed over, since "! names" does not
    // count as one. An "=" standing alone after the text is dropped, but in "9/8=" it belongs to
    // the text, and in "a b = c" it comes later and stays in the name. A text without a name gives
    // an empty name.
    const Case cases[] = {
        {"! names\n2\n1\n1/1 unison\n  3/2   = perfect fifth\n9/8=\n 7/4\n\n! x\n",
         {{"1/1", "unison"}, {"3/2", "perfect fifth"}, {"9/8=", ""}, {"7/4", ""}}},
        {"t\r\nc\r\n5/4 major third\r\n\r\n!!6/5 not read\r\n6/5  minor third", {{"5/4", "major third"}, {"6/5", "minor third"}}},
        {"t\nc\n7/4 " + long_name + "\n", {{"7/4", long_name.substr(0, 128)}}},
        // 132 characters and a CR, and 133 without one: the first 132 each time.
        {"t\nc\n3/2 " + std::string(128, 'a') + "\r\n3/2 " + std::string(129, 'b') + "\n",
         {{"3/2", std::string(128, 'a')}, {"3/2", std::string(128, 'b')}}},
        {"t\nc\n" + std::string(8190, '!') + "\n9/8 " + far_name + "\r\n10/9 minor tone\r",
         {{"9/8", far_name.substr(0, 128)}, {"10/9", "minor tone"}}},
        {"t\nc\nab\n a b = c\n\r\n", {{"ab", ""}, {"a", "b = c"}}},
        {"title only\n", {}},
        {"", {}},
    };
    const Temporary_Directory dir;
    for (const Case& c : cases)
        EXPECT_EQ(read(dir.Write("intnam.par", c.content)), c.entries) << testing::PrintToString(c.content.substr(0, 60));
    // A file that cannot be read gives an empty list and no exception.
    EXPECT_EQ(read(dir.File("missing.par")), Entries{});
    // A case apart from the missing file: on Linux a directory can be opened for reading, and the
    // failure comes at the first read.
    EXPECT_EQ(read(dir.Path().string()), Entries{}) << "a directory";
}

TEST_F(Vector_Dialog_Window, OpensWithTenPrimeRowsAndPitchMemoryZero) {
    Vector_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Ratio Vector Calculator");
    // Must hold before `back()` and the indexed reads below; 29 is the tenth prime.
    ASSERT_EQ(Exponent_Spins.size(), 10u);
    EXPECT_EQ(dialog.Prime_Labels.back()->get_label(), "<b>29</b>");
    EXPECT_EQ(Entry(dialog), " 3/2") << "pitch memory 0 at start";
    EXPECT_EQ(Exponents(3), (std::vector<double>{-1, 1, 0}));
    EXPECT_FALSE(dialog.More_Primes_Label->get_visible());
    EXPECT_EQ(dialog.System_Name_Label->get_text(), "SAJI3 names:");
    EXPECT_EQ(dialog.Memory_Combo->get_active_text(), "$1");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), std::vector<std::string>{"_Close"});
    EXPECT_TRUE(dialog.Pitch_Value_Entry->is_focus());
    // A second opening only presents the window.
    Enter(dialog, "5/4");
    Open();
    EXPECT_EQ(Vector_Dialog_Pkg::Instance(), &dialog);
    // The entry keeps 5/4; a window built anew would show pitch memory 0 again.
    EXPECT_EQ(Entry(dialog), " 5/4");
}

TEST_F(Vector_Dialog_Window, TheEntryBecomesExponentsCentsAndFactors) {
    Vector_Dialog_Record& dialog = Open();
    Enter(dialog, "81/80");
    EXPECT_EQ(Entry(dialog), " 81/80");
    // 81/80 is 3^4 / (2^4 * 5).
    EXPECT_EQ(Exponents(4), (std::vector<double>{-4, 4, -1, 0}));
    EXPECT_EQ(Cents(dialog), "21.506290 cents");
    EXPECT_EQ(Status_Row(dialog), "");

    Enter(dialog, "37/32");
    // 37 lies beyond the last row, 29, so the rows hold just the 2^-5 of 37/32. The extra label
    // tells that a factor is missing from them, and the status row gives the factors.
    EXPECT_EQ(Exponents(10), (std::vector<double>{-5, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(dialog.More_Primes_Label->get_visible());
    // `rfind` with position 0 can match at the start alone, so this tests a prefix.
    EXPECT_EQ(Status_Row(dialog).rfind("Factors: 2", 0), 0u) << Status_Row(dialog);
    EXPECT_NE(dialog.Status_Label->get_label().find("<sup>-5</sup>"), std::string::npos) << dialog.Status_Label->get_label();

    Enter(dialog, "");
    // An empty entry counts as the unison.
    EXPECT_EQ(Entry(dialog), " 1/1");
    EXPECT_FALSE(dialog.More_Primes_Label->get_visible());

    // A faulty text says so and changes nothing else.
    Enter(dialog, "9/8");
    Enter(dialog, "abc");
    EXPECT_EQ(Status_Row(dialog), "abc: illegal pitch expression");
    // Still the exponents of 9/8, 2^-3 * 3^2: the faulty text stays out of the rows.
    EXPECT_EQ(Exponents(2), (std::vector<double>{-3, 2}));
    EXPECT_EQ(Cents(dialog), "203.910002 cents");
    // Pitch references and expressions.
    Enter(dialog, "$0");
    EXPECT_EQ(Entry(dialog), " 3/2");
    Enter(dialog, "5/4+6/5");
    // "+" adds intervals, so the ratios are multiplied: 5/4 * 6/5 = 3/2.
    EXPECT_EQ(Entry(dialog), " 3/2");
}

TEST_F(Vector_Dialog_Window, ReductionsKeepTheirRowOutOfTheProduct) {
    Vector_Dialog_Record& dialog = Open();
    dialog.Reduce_Octaves_Check->set_active(true);
    Gui_Test::Pump();
    Enter(dialog, "3");
    // 3 is brought into the octave by one factor 2, which the locked row shows as -1.
    EXPECT_EQ(Entry(dialog), " 3/2");
    EXPECT_FALSE(Exponent_Spins[0]->is_sensitive());
    EXPECT_EQ(Exponent_Spins[0]->get_value(), -1.0);
    // Set from code, as the insensitive row takes no input from the user. The octave row is a
    // result here, so a change to it must not feed back into the pitch.
    Exponent_Spins[0]->set_value(4.0);
    Gui_Test::Pump();
    EXPECT_EQ(Entry(dialog), " 3/2") << "the reduced row does not recompute";
    Exponent_Spins[2]->set_value(1.0);
    Gui_Test::Pump();
    // The product is 3 * 5 = 15, and three octaves down make 15/8; the 4 put into the octave row
    // has no part in it.
    EXPECT_EQ(Entry(dialog), " 15/8") << "3 * 5 reduced into the octave";

    // The twelfths switch the octaves off.
    dialog.Reduce_Twelfths_Check->set_active(true);
    Gui_Test::Pump();
    // One reduction at a time: each check locks a different row, the twelfths that of 3.
    EXPECT_FALSE(dialog.Reduce_Octaves_Check->get_active());
    EXPECT_TRUE(Exponent_Spins[0]->is_sensitive());
    EXPECT_FALSE(Exponent_Spins[1]->is_sensitive());
    Enter(dialog, "10");
    // 10 is divided by 3 twice, giving 10/9, which lies between 1 and 3.
    EXPECT_EQ(Entry(dialog), " 10/9");
}

TEST_F(Vector_Dialog_Window, RealPitchesUseFractionalExponents) {
    Vector_Dialog_Record& dialog = Open();
    Enter(dialog, "700.0");
    EXPECT_TRUE(dialog.Fractional_Check->get_active());
    // The decimal point makes 700.0 a size in cents. It goes wholly into the row of 2 as 700 /
    // 1200 = 0.58333 octave, and the row of 3 stays at 0.
    EXPECT_EQ(Exponent_Spins[0]->get_text(), "0.58333");
    EXPECT_EQ(Exponent_Spins[1]->get_value(), 0.0);
    EXPECT_EQ(Entry(dialog), " 700.00000000");
    EXPECT_EQ(Cents(dialog), "700.000000 cents");

    Exponent_Spins[0]->set_value(0.0);
    Exponent_Spins[1]->set_value(0.5);
    Gui_Test::Pump();
    // Exponent 0.5 of 3 is half of 1901.955 cents.
    EXPECT_EQ(Cents(dialog), "950.977500 cents") << "half a twelfth";
    // Both operations need a ratio, which a pitch with fractional exponents does not give.
    EXPECT_FALSE(dialog.Mediant_Button->is_sensitive());
    EXPECT_FALSE(dialog.Divisions_Button->is_sensitive());

    // Back to whole exponents: rounded, an exact pitch again.
    dialog.Fractional_Check->set_active(false);
    Gui_Test::Pump();
    // 0.5 is rounded up to 1 and the row of 2 holds 0, so the pitch becomes exactly 3/1.
    EXPECT_EQ(Exponent_Spins[1]->get_text(), "1");
    EXPECT_EQ(Entry(dialog), " 3/1");
    EXPECT_TRUE(dialog.Mediant_Button->is_sensitive());
}

TEST_F(Vector_Dialog_Window, OperationsAndThePreviousValue) {
    Vector_Dialog_Record& dialog = Open();
    struct Case {
        const char* entry;
        // A pointer to a member of the window's record, so that one loop can press a different
        // button in each case.
        Calc_Button_Pkg::Calc_Button_Record* Vector_Dialog_Record::*button;
        const char* result;
    };
    // The second operand of Multiply and Divide: 3/2 * 5/4 = 15/8 and 3/2 / 5/4 = 6/5.
    Scale_Desktop::Pitch_Memory(0) = Pitches::From_Fraction(5, 4);
    // The two means are taken with 1/1, not with the memory: (1 + 3/2) / 2 = 5/4 and 2 / (1 + 2/3)
    // = 6/5. The mediant adds numerators and denominators, (3 + 1) / (2 + 1) = 4/3.
    for (const Case& c : {Case{"3/2", &Vector_Dialog_Record::Reciprocal_Button, " 2/3"},
                          {"3/2", &Vector_Dialog_Record::Mean_Button, " 5/4"},
                          {"3/2", &Vector_Dialog_Record::Harmonic_Mean_Button, " 6/5"},
                          {"3/2", &Vector_Dialog_Record::Mediant_Button, " 4/3"},
                          {"3/2", &Vector_Dialog_Record::Multiply_Button, " 15/8"},
                          {"3/2", &Vector_Dialog_Record::Divide_Button, " 6/5"}}) {
        SCOPED_TRACE(c.result);
        Enter(dialog, c.entry);
        (dialog.*c.button)->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(Entry(dialog), c.result);
    }
    Enter(dialog, "3/2");
    dialog.Reciprocal_Button->clicked();
    EXPECT_EQ(Exponents(2), (std::vector<double>{1, -1}));

    Click(*dialog.Undo_Tool);
    EXPECT_EQ(Entry(dialog), " 3/2");
    // One value is kept and undoing does not store the value it replaces; if the two were swapped,
    // 2/3 would come back here.
    Click(*dialog.Undo_Tool);
    EXPECT_EQ(Entry(dialog), " 3/2") << "the same value again";
    Click(*dialog.Set_1_Tool);
    EXPECT_EQ(Entry(dialog), " 1/1");

    // Get $n reads the memory of the combo.
    Scale_Desktop::Pitch_Memory(3) = Pitches::From_Fraction(7, 4);
    // The position in the list is the number of the memory, and the tooltip below follows it.
    dialog.Memory_Combo->set_active(3);
    dialog.Get_Memory_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Entry(dialog), " 7/4");
    EXPECT_EQ(dialog.Get_Memory_Button->get_tooltip_text(), "Get value from pitch memory 3, if rational");
    // The operations above work inside the window and leave no command line.
    EXPECT_TRUE(lines.empty());
}

TEST_F(Vector_Dialog_Window, CommandLinesAndTheClipboard) {
    Vector_Dialog_Record& dialog = Open();
    Forget();
    // Set without Enter: the tools take the text as it stands in the entry.
    dialog.Pitch_Value_Entry->set_text("3/2");
    Click(*dialog.Add_Tool);
    Click(*dialog.Copy_To_0_Tool);
    dialog.Memory_Combo->set_active(3);
    dialog.Copy_Memory_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, (std::vector<std::string>{"insert/nearest 3/2", "copy/pitch 3/2 0", "copy/pitch 3/2 3"}));
    // The line was also carried out, not merely sent.
    EXPECT_TRUE(Pitches::Identical(Scale_Desktop::Pitch_Memory(3), Pitches::From_Fraction(3, 2)));

    Forget();
    Enter(dialog, "81/80");
    dialog.Divisions_Button->clicked();
    dialog.Reduce_Twelfths_Check->set_active(true);
    Gui_Test::Pump();
    dialog.Divisions_Button->clicked();
    Gui_Test::Pump();
    // The interval to be divided against is 2/1, or 3/1 once the twelfths are reduced.
    EXPECT_EQ(lines, (std::vector<std::string>{"divide/consistent 81/80 2/1 0", "divide/consistent 81/80 3/1 0"}));

    Forget();
    dialog.Reduce_Twelfths_Check->set_active(false);
    Enter(dialog, "700.0");
    dialog.Units_Button->clicked();
    Gui_Test::Pump();
    // The interval-names file (the home directory's) is quoted as any file name a line composes.
    const std::string names = Scale_Desktop::Interval_Names_File();
    // The check of the quotes below needs a name with a "/", the character that also begins a
    // qualifier such as /units.
    ASSERT_NE(names.find('/'), std::string::npos) << names;
    // One click sends three lines. The double space comes from the leading space of the entry's
    // own text.
    EXPECT_EQ(lines, (std::vector<std::string>{"show/units pitch  700.00000000", "show/attribute pitch  700.00000000",
                                               "show combination  700.00000000 \"" + names + "\""}));

    // 700.0 switched the fractional mode on; it is switched off so that 15/8 is shown in whole
    // exponents.
    dialog.Fractional_Check->set_active(false);
    Enter(dialog, "15/8");
    dialog.Copy_Vector_Button->clicked();
    Gui_Test::Pump();
    // 15/8 is 2^-3 * 3 * 5, followed by zeros up to the ten rows. The clipboard's answer is
    // awaited in the main loop.
    EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), "|-3 1 1 0 0 0 0 0 0 0>");
    EXPECT_EQ(Callbacks::Vector_Text(), "|-3 1 1 0 0 0 0 0 0 0>");
    Click(*dialog.Copy_Text_Tool);
    EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), " 15/8");
}

TEST_F(Vector_Dialog_Window, TheCalculatorEvaluatesAnExpressionAroundDollarOne) {
    Vector_Dialog_Record& dialog = Open();
    Forget();
    Enter(dialog, "5/4");
    // With no calculator open, the click stores the pitch in memory 1 and opens one with "$1";
    // nothing is evaluated yet. The second click, below, evaluates the expression found there.
    dialog.Evaluate_Button->clicked();
    Gui_Test::Pump();
    ASSERT_NE(Calc_Dialog_Pkg::Calc_Dialog(), nullptr);
    // Valid while the calculator stays open; the assertion above guards the pointer.
    Gtk::Entry& expression = *Calc_Dialog_Pkg::Calc_Dialog()->Expression_Entry;
    EXPECT_EQ(expression.get_text(), "$1");
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(Pitches::Identical(Scale_Desktop::Pitch_Memory(1), Pitches::From_Fraction(5, 4)));

    expression.set_text("$1+6/5");
    dialog.Evaluate_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"calculate/nooutput $1+6/5"});
    // $1 holds 5/4, and 5/4 * 6/5 = 3/2 comes back into the window's entry.
    EXPECT_EQ(Entry(dialog), " 3/2");
    EXPECT_EQ(Calc_Dialog_Pkg::Expression_History.front(), "$1+6/5");
}

TEST_F(Vector_Dialog_Window, PitchDataRows) {
    Vector_Dialog_Record& dialog = Open();
    Enter(dialog, "3/2");
    // 3/2 of the frequency of 1/1, which is thus 261.625565 Hz.
    EXPECT_EQ(dialog.Frequency_Label->get_text(), "392.438348 Hz");
    EXPECT_FALSE(dialog.Attribute_Value_Label->get_visible()) << "the cents are in their own row";
    EXPECT_FALSE(dialog.Attribute_Event_Box->get_visible());

    // No Enter follows: the open window must take up the new attribute by itself.
    Type("set attribute harmon");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_TRUE(dialog.Attribute_Value_Label->get_visible());
    EXPECT_EQ(dialog.Attribute_Name_Label->get_text(), "HARMON:");
    EXPECT_NE(dialog.Attribute_Value_Label->get_text(), "");

    Type("set attribute primes");
    Enter(dialog, "45/32");
    EXPECT_EQ(dialog.Attribute_Name_Label->get_text(), "PRIMES:");
    // The tags are visible in the label's markup and not in its text.
    EXPECT_NE(dialog.Attribute_Value_Label->get_label().find("<sup>"), std::string::npos)
        << dialog.Attribute_Value_Label->get_label();
    EXPECT_NE(dialog.Attribute_Value_Label->get_label().find("<tt>"), std::string::npos);

    Type("set attribute interval");
    // INTERVAL needs more than one pitch, so the row is greyed and its tooltip gives the reason.
    EXPECT_FALSE(dialog.Attribute_Name_Label->is_sensitive());
    EXPECT_EQ(dialog.Attribute_Event_Box->get_tooltip_text(), "(Not a pitch attribute)");
    Type("set attribute cents");
    EXPECT_FALSE(dialog.Attribute_Value_Label->get_visible());

    // A name typed back gives its pitch.
    Enter(dialog, "5/4");
    // Copied, because setting the pitch to 1/1 below gives the name rows new texts.
    const std::string ji2 = dialog.Ji2_Name_Entry->get_text().raw();
    const std::string system = dialog.System_Name_Entry->get_text().raw();
    ASSERT_NE(ji2, "");
    ASSERT_NE(system, "");
    Click(*dialog.Set_1_Tool);
    dialog.Ji2_Name_Entry->set_text(ji2);
    dialog.Ji2_Name_Entry->activate();
    Gui_Test::Pump();
    // The name's nominal pitch, from the sizes of its nominal and accidentals.
    EXPECT_EQ(Cents(dialog), "386.313714 cents") << ji2;
    // Back to 0 cents, so that the value checked next can come from the second name alone.
    Click(*dialog.Set_1_Tool);
    dialog.System_Name_Entry->set_text(system);
    dialog.System_Name_Entry->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Cents(dialog), "386.313714 cents") << system;
    dialog.Ji2_Name_Entry->set_text("no name");
    dialog.Ji2_Name_Entry->activate();
    // 5/4 is still there: a name that cannot be read leaves the pitch alone.
    EXPECT_EQ(Cents(dialog), "386.313714 cents");
}

TEST_F(Vector_Dialog_Window, OtherWindowsHandAPitchByName) {
    // The way in for other windows: they pass a name and texts, so they need no access to this
    // window's class. "Vector_Dialog_Pkg" opens it with a pitch, while ".Set_Pitch" changes the
    // one in the open window.
    Window_Registry::Show("Vector_Dialog_Pkg", {"7/4"});
    Gui_Test::Pump();
    ASSERT_NE(Vector_Dialog_Pkg::Instance(), nullptr);
    Vector_Dialog_Record& dialog = *Vector_Dialog_Pkg::Instance();
    EXPECT_EQ(Entry(dialog), " 7/4");
    Window_Registry::Show("Vector_Dialog_Pkg.Set_Pitch", {"9/8", "true"});
    EXPECT_EQ(Entry(dialog), " 9/8");
    EXPECT_EQ(Exponents(2), (std::vector<double>{-3, 2}));
    Window_Registry::Show("Vector_Dialog_Pkg.Set_Pitch", {"700.0000000000", "true"});
    EXPECT_EQ(Cents(dialog), "700.000000 cents");
    // Stands in for the real window and collects the arguments of each call, so the presses below
    // can be counted.
    std::vector<Window_Registry::Arguments>& frequency = Fake_Window("Freq_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Option_Dialog_Pkg");
    Press(*dialog.Frequency_Box);
    // Must come before the press, as the attribute row is hidden while CENTS is set.
    Type("set attribute harmon");
    Press(*dialog.Attribute_Event_Box);
    EXPECT_EQ(frequency.size(), 1u);
    EXPECT_EQ(options, std::vector<Window_Registry::Arguments>{{"20"}});
}

TEST_F(Vector_Dialog_Window, TheHeightIsStoredAndTheWindowShowsItsGlyphs) {
    Vector_Dialog_Record& dialog = Open();
    Enter(dialog, "25/24");
    Gui_Test::Pump();
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "vector_dialog.png").string()));
    // The JI2 row's drawing: more than its background.
    const Glib::RefPtr<Gdk::Pixbuf> staff = Gdk::Pixbuf::create(dialog.Ji2_Staff->get_window(), 0, 0,
                                                                dialog.Ji2_Staff->get_allocated_width(),
                                                                dialog.Ji2_Staff->get_allocated_height());
    // The picture can be null if the window's pixels could not be fetched.
    ASSERT_TRUE(staff);
    EXPECT_GE(Gui_Test::Colour_Count(staff, 2), 2) << "glyphs and note head drawn";
    // Read before Close, since the record is gone afterwards.
    const int height = dialog.get_allocated_height();
    dialog.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Vector_Dialog_Pkg::Instance(), nullptr);
    // The default 0 cannot equal the height of a shown window, so a value that was not stored
    // fails here.
    EXPECT_EQ(Orvel_Ini::Get_Integer("Vector_Dialog_Size", 0), height);
}

// A name typed key by key into the JI2 row and Return: the window takes the ratio the name spells,
// exactly (the fifth of the Pythagorean chain is 3/2; the accidentals are their commas), so the
// row names it again and the two buttons for ratios stay on. The ratios are worked out here from
// the chain and the commas.
TEST_F(Vector_Dialog_Window, AJi2NameTypedIntoItsRowGivesTheRatioItSpells) {
    Vector_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    struct Case {
        const char* name;
        const char* ratio;
    };
    // The number after the dot is the octave: ".1" doubles the ratio and ".-1" halves it. The
    // backslash of the accidental is doubled for C++.
    const Case cases[] = {
        {"E.0", " 81/64"},    // (3/2)^4 / 2^2
        {"C#.0", " 2187/2048"},  // the apotome
        {"E\\.1", " 5/2"},     // 81/64 / (81/80) * 2
        {"Ab|.0", " 13/8"},    // (2/3)^4 * 2^3 * 1053/1024
        {"F#@.-1", " 23/32"},  // 4/3 * 2187/2048 * 736/729 / 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from 1/1, which none of the cases gives, lets the wait below see that the name
        // was taken.
        Enter(dialog, "1/1");
        ASSERT_TRUE(Retype(*dialog.Ji2_Name_Entry, c.name));
        X_Input::Tap(GDK_KEY_Return);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return Entry(dialog) != " 1/1"; }, 3000)) << Entry(dialog);
        EXPECT_EQ(Entry(dialog), c.ratio);
        EXPECT_NE(dialog.Ji2_Name_Entry->get_text(), "") << "the row names the ratio";
        // The two buttons are off for a pitch held in cents, so this shows that an exact ratio
        // arrived.
        EXPECT_TRUE(dialog.Divisions_Button->is_sensitive());
        EXPECT_TRUE(dialog.Mediant_Button->is_sensitive());
    }
}

// The columns of the picture that hold ink (a pixel much darker than the background).
int Ink_Columns(const Glib::RefPtr<Gdk::Pixbuf>& picture) {
    int columns = 0;
    // A pixel has three bytes, or four with alpha, so the step along a row must be asked for.
    const int channels = picture->get_n_channels();
    for (int x = 0; x < picture->get_width(); ++x) {
        bool ink = false;
        for (int y = 0; y < picture->get_height() && !ink; ++y) {
            // Rows may be padded, so the offset uses the row stride and not the width times the
            // channels.
            const guint8* p = picture->get_pixels() + y * picture->get_rowstride() + x * channels;
            // The mean of red, green and blue is below 96 of 255. The loop over y stops at the
            // first such pixel, as one is enough for the column.
            ink = p[0] + p[1] + p[2] < 3 * 96;
        }
        columns += ink;
    }
    return columns;
}

// A Sagittal name whose accidental begins with an accent dot (128/75 is "A./|.0" in SAJI3, the
// window's second system) draws its glyphs before the note head, as the screen shows the row:
// more ink than the name of 27/16, "A.0", which has no accidental and draws the note head alone.
TEST_F(Vector_Dialog_Window, ASagittalAccidentalThatBeginsWithAnAccentDotDrawsItsGlyphs) {
    Vector_Dialog_Record& dialog = Open();
    ASSERT_TRUE(X_Input::Wait_For_Window(dialog.get_title()));
    // Gives the ink width of the second system's row for a ratio, after checking that the row
    // shows the expected name.
    const auto row_ink = [&](const std::string& ratio, const std::string& name) {
        Enter(dialog, ratio);
        EXPECT_EQ(dialog.System_Name_Entry->get_text(), name);
        Gui_Test::Wait_For_Frame(*dialog.System_Staff);
        // Waits until the X server has handled the drawing requests; the pixels are read from the
        // screen and could otherwise be those of the previous pitch.
        gdk_display_sync(gdk_display_get_default());
        const Glib::RefPtr<Gdk::Pixbuf> row = X_Input::Screen_Pixels(X_Input::Screen_Area(*dialog.System_Staff));
        // Without a picture the count is 0, which fails the first check below.
        return row ? Ink_Columns(row) : 0;
    };
    const int plain = row_ink("27/16", "A.0");
    const int accented = row_ink("128/75", "A./|.0");
    EXPECT_GT(plain, 4) << "the note head is drawn";
    EXPECT_GT(accented, plain + 4) << "the glyphs of ./| are drawn before the note head";
}

class Vector_Dialog_Settings : public Vector_Dialog_Window {
protected:
    std::string More_Settings() override { return "Prime_Count 15\nVector_Copy_Pitch 25\nVector_Digits 8\n"; }
};

TEST_F(Vector_Dialog_Settings, PrimeRowsAndMemoryListFollowTheSettings) {
    Vector_Dialog_Record& dialog = Open();
    // 47 is the fifteenth prime, so the last row is index 14.
    ASSERT_EQ(Exponent_Spins.size(), 15u);
    EXPECT_EQ(dialog.Prime_Labels.front()->get_label(), "<b>2</b>");
    EXPECT_EQ(dialog.Prime_Labels.back()->get_label(), "<b>47</b>");
    EXPECT_FALSE(dialog.More_Primes_Label->get_visible());
    // The first and the last row alone carry a tooltip.
    for (size_t i = 0; i < Exponent_Spins.size(); ++i)
        EXPECT_EQ(Exponent_Spins[i]->get_has_tooltip(), i == 0 || i == 14) << i;
    EXPECT_EQ(Exponent_Spins[0]->get_width_chars(), 11);
    EXPECT_EQ(dialog.Memory_Combo->get_active_text(), "$1") << "25 is beyond the 10 memories";
    // Memories 0 to 10.
    EXPECT_EQ(dialog.Memory_Combo->get_model()->children().size(), 11u);
    Enter(dialog, "47/32");
    EXPECT_EQ(Exponent_Spins[14]->get_value(), 1.0);
    // 47/32 is 2^-5 * 47; with fifteen rows the factor 47 has its own place and the label for
    // further primes is not needed.
    EXPECT_EQ(Callbacks::Vector_Text(), "|-5 0 0 0 0 0 0 0 0 0 0 0 0 0 1>");
}

class Vector_Dialog_Two_Primes : public Vector_Dialog_Window {
protected:
    std::string More_Settings() override { return "Prime_Count 2\n"; }
};

TEST_F(Vector_Dialog_Two_Primes, ThreeRowsAreBuiltForTwoPrimes) {
    Vector_Dialog_Record& dialog = Open();
    // Three rows are the least the window builds, so the row of 5 exists although the setting says
    // 2.
    ASSERT_EQ(Exponent_Spins.size(), 3u);
    EXPECT_EQ(dialog.Prime_Labels.back()->get_label(), "<b>5</b>");
    Enter(dialog, "15/8");
    EXPECT_EQ(Exponents(3), (std::vector<double>{-3, 1, 1}));
    // The copied vector follows the setting and has two places, while the rows above show three
    // exponents.
    EXPECT_EQ(Callbacks::Vector_Text(), "|-3 1>");
}

class Vector_Dialog_Sound : public Vector_Dialog_Window {
protected:
    // Shared with the MIDI layer, so the test can read what was sent through it.
    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device;
    void SetUp() override {
        Vector_Dialog_Window::SetUp();
        device = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
        device->Add_Output_Port({"Synth A:Port 1"});
        // Installed before a test opens the window, so that playing finds this port.
        Midi_IO::Install_Back_End(device);
    }
    // The order matters: closing the windows releases sounding notes, posted work may still use
    // the sound, and the back end is taken away after the sound has ended.
    void TearDown() override {
        Window_Registry::Close_All();
        Main_Loop_Post::Run_Posted();
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Vector_Dialog_Window::TearDown();
    }
    // The channels of the notes started (velocity above 0) and of those released.
    std::pair<std::set<int>, std::set<int>> Notes() {
        // Sets of channels, so two notes on one channel would count once.
        std::set<int> on, off;
        for (const Midi_Virtual_Device::Sent_Message& m : device->Sent()) {
            // Note messages have three bytes; shorter ones, such as a program change, carry no
            // velocity to read.
            if (m.bytes.size() < 3) continue;
            // The upper half of the status byte is the kind and the lower half the channel: 0x93
            // is a note-on on channel 3, counted from 0.
            const int kind = m.bytes[0] & 0xF0, channel = m.bytes[0] & 0x0F;
            if (kind == 0x90 && m.bytes[2] > 0) on.insert(channel);
            // In MIDI a note-on with velocity 0 is a release.
            if (kind == 0x80 || (kind == 0x90 && m.bytes[2] == 0)) off.insert(channel);
        }
        return {on, off};
    }
};

TEST_F(Vector_Dialog_Sound, PlaySoundsTwoTonesAndClosingReleasesThem) {
    Vector_Dialog_Record& dialog = Open();
    Enter(dialog, "5/4");
    dialog.Play_Tool->set_active(true);
    Gui_Test::Pump();
    ASSERT_TRUE(Callbacks::Playing);
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    EXPECT_EQ(Notes().first.size(), 2u) << "1/1 and the pitch on two channels";
    EXPECT_NE(Callbacks::Unison_Channel, Callbacks::Pitch_Channel);

    // A new pitch sounds again.
    device->Clear_Sent();
    Window_Registry::Show("Vector_Dialog_Pkg.Set_Pitch", {"3/2", "true"});
    // Both tones start again, the 1/1 too, after both were released.
    EXPECT_EQ(Notes().first.size(), 2u);
    EXPECT_EQ(Notes().second.size(), 2u);

    // Forgets the releases caused by the change of pitch, so those counted next come from closing.
    device->Clear_Sent();
    dialog.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Notes().second.size(), 2u) << "both released";
    // Closing also gives up the output, which counts its users.
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    EXPECT_FALSE(Callbacks::Playing);
}

}  // namespace
