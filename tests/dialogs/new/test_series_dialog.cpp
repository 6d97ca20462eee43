// The recurrent series and polynomial window: its first state at its stored place, the answers
// of a series and of a polynomial, the buttons' sensitivity, the characteristic polynomial, the
// random initial values, the recurrence list with its completion and its filter, a failing
// command, and the service of the beat-solving window. Also the list reader on its own.
#include <gtkmm/liststore.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "dialogs/dialog_session.hpp"
#include "dialogs/new/series_dialog.hpp"
#include "foundation/random_numbers.hpp"
#include "settings/orvel_ini.hpp"

namespace {

using Series_Dialog_Pkg::Series_Dialog;
using Series_Dialog_Pkg::Series_Dialog_Record;

// Each test opens the window through its menu item, works its widgets and then compares what
// Dialog_Session recorded: queued holds the answers handed to the command, lines the command lines
// run. Forget empties both recordings, so a test calls it just before the click it wants to judge.
class Series_Dialog_Window : public Dialog_Session {
protected:
    // The stored place that the first test reads back with get_position as the pair 40, 50.
    std::string More_Settings() override { return "Series_Dialog_Pos 40 50\n"; }
    void SetUp() override {
        Dialog_Session::SetUp();
        // The histories and the kind and check settings are variables of the package, not of the
        // window, so they outlive both the window and the test. Without this reset a text applied
        // in one test would turn up in the lists of the next, and the exact list contents and
        // indexes expected below would shift.
        Series_Dialog_Pkg::Coefficient_History.clear();
        Series_Dialog_Pkg::Initial_History.clear();
        Series_Dialog_Pkg::Polynomial_Kind = false;
        // With this on, a plain Apply of a series runs "delete 0" between the command and "show
        // scale".
        Series_Dialog_Pkg::Delete_Unison = true;
        Series_Dialog_Pkg::Remove_Duplicates = Series_Dialog_Pkg::Normalize_Result = false;
    }
    // Throws instead of returning a null reference, so the test stops there with the status text.
    // The reference holds only while the window is open: after OK or Cancel a test must call Open
    // again and use the new record.
    Series_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "Recurre_nt series")->activate();
        Gui_Test::Pump();
        if (Series_Dialog() == nullptr) throw std::runtime_error("the window did not open: " + Status());
        return *Series_Dialog();
    }
    // The values of the initial-values entry.
    static std::vector<long> Values(Series_Dialog_Record& dialog) {
        std::vector<long> values;
        for (const std::string& item : Callback_Support::Split_Items(dialog.Initial_Entry->get_text().raw()))
            values.push_back(std::stol(item));
        return values;
    }
    // The line that the completion key stands for, chosen as the user does.
    static void Choose_Completion(Series_Dialog_Record& dialog, const std::string& key) {
        // Column 0 of the completion's model holds the key text; the first row equal to the key is
        // taken.
        Glib::RefPtr<Gtk::TreeModel> model = dialog.Completion->get_model();
        for (const Gtk::TreeModel::iterator& row : model->children()) {
            Glib::ustring text;
            row->get_value(0, text);
            if (text == key) {
                gboolean handled = FALSE;
                // Emitting GTK's own signal runs the window's handler without a popup on the
                // screen. The handler has to return TRUE: otherwise GTK's default handler would
                // put the bare key, such as "Lucas", into the entry in place of the whole line.
                // The cast is needed because the C signal takes a non-const iterator.
                g_signal_emit_by_name(dialog.Completion->gobj(), "match-selected", model->gobj(),
                                      const_cast<GtkTreeIter*>(row.gobj()), &handled);
                EXPECT_TRUE(handled);
                return;
            }
        }
        // This failure does not stop the calling test, so its later expectations run on an
        // unchanged entry and may fail as well.
        ADD_FAILURE() << "no completion key " << key;
    }
    // The keys come in the order of the model's rows, so a test can compare the whole list and not
    // only look for one key.
    static std::vector<std::string> Completion_Keys(Series_Dialog_Record& dialog) {
        std::vector<std::string> keys;
        for (const Gtk::TreeModel::Row& row : dialog.Completion->get_model()->children()) {
            Glib::ustring text;
            row.get_value(0, text);
            keys.push_back(text.raw());
        }
        return keys;
    }
};

TEST_F(Series_Dialog_Window, AFibonacciSeriesQueuesSizeOrderCoefficientsAndInitialValues) {
    Series_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Linear Recurrence Series Scale");
    EXPECT_EQ(dialog.Help_Subject(), "POLYNOMIAL");
    EXPECT_EQ(dialog.Values_Label->get_text(), "Initial values are");
    int x = 0, y = 0;
    dialog.get_position(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(40, 50));
    EXPECT_FALSE(dialog.Ok_Button->get_sensitive());
    EXPECT_EQ(dialog.Order_Label->get_text(), "");
    const std::vector<std::string> initial = Combo_Texts(*dialog.Initial_Combo);
    // The defaults are the single values 1 to 10 at indexes 0 to 9, then the texts of several
    // values, beginning with "0 1" at index 10.
    ASSERT_EQ(initial.size(), 20u);
    EXPECT_EQ(initial[0], "1");
    EXPECT_EQ(initial[9], "10");
    EXPECT_EQ(initial[10], "0 1");
    EXPECT_EQ(initial[18], "1 1 1 1 1 1");
    const std::vector<std::string> coefficients = Combo_Texts(*dialog.Coefficient_Combo);
    ASSERT_GT(coefficients.size(), 20u);
    EXPECT_EQ(coefficients[0], "1 ");
    EXPECT_EQ(coefficients[1], "1 1 1 (Fibonacci, Lucas)");
    // The list closes with an empty line; the tests with their own list file expect it as well.
    EXPECT_EQ(coefficients.back(), "");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "series_dialog.png").string()));

    // The name in brackets does not count as a coefficient: three numbers remain, and the order is
    // one less, 2. This text differs from the list's "1 1 1 (Fibonacci, Lucas)", so the history
    // below must take it as a new item, brackets included.
    dialog.Coefficient_Entry->set_text("1 1 1 (Fibonacci)");
    dialog.Initial_Entry->set_text("0 1");
    EXPECT_EQ(dialog.Order_Label->get_text(), "Order: 2");
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
    EXPECT_TRUE(dialog.Apply_Button->get_sensitive());
    Forget();
    dialog.Apply_Button->clicked();
    // The answers in the sequence the command asks for them: the size 12, the order with a leading
    // blank, the three coefficients, then as many initial values as the order says.
    EXPECT_EQ(queued, (std::vector<std::string>{"12", " 2", "1", "1", "1", "0", "1"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"polynomial/series", "delete 0", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    // The follow-up lines have all been run by now; none is left waiting for a later command.
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_EQ(Series_Dialog_Pkg::Coefficient_History.front(), "1 1 1 (Fibonacci)");
    // "0 1" is one of the defaults: it keeps its place; a new text goes first.
    EXPECT_EQ(Series_Dialog_Pkg::Initial_History[10], "0 1");
    dialog.Initial_Entry->set_text("2 3");
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(Series_Dialog_Pkg::Initial_History.front(), "2 3");

    // Normalize wins over unique; logarithmic values.
    dialog.Normalize_Check->set_active(true);
    dialog.Unique_Check->set_active(true);
    dialog.Delete_Unison_Check->set_active(false);
    dialog.Logarithmic_Radio->set_active(true);
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"polynomial/series/logarithmic", "normalize", "show scale"}));
    // OK has closed the window, so dialog must not be used from here on. The checks come back in
    // the new window because they are kept in the package, while the coefficient text starts
    // empty.
    EXPECT_EQ(Series_Dialog(), nullptr);
    Series_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Normalize_Check->get_active());
    EXPECT_TRUE(again.Unique_Check->get_active());
    EXPECT_FALSE(again.Delete_Unison_Check->get_active());
    EXPECT_EQ(again.Coefficient_Entry->get_text(), "");
}

// By a user's hands: the size typed over its spin button (which has the focus at opening), the
// coefficients and the initial values typed into their entries, the order following, and Enter in
// the size pressing OK. The scale: x[n] = x[n-1] + x[n-2] from 1 and 2 while the scale holds at
// most 8 pitches (so 9 of them), worked out here, with the unison of degree 0 deleted.
TEST_F(Series_Dialog_Window, TypedByHandAFibonacciSeriesFromOneAndTwo) {
    Series_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    // The focus arrives through the window system and not within a call, so it is waited for, up
    // to 2 seconds, before any key is sent.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Size_Spin->has_focus(); }, 2000));
    ASSERT_TRUE(Retype(*dialog.Coefficient_Entry, "1 1 1"));
    ASSERT_TRUE(Retype(*dialog.Initial_Entry, "1 2"));
    EXPECT_EQ(dialog.Order_Label->get_text(), "Order: 2");
    // The size is typed last so that the focus is in its field when Enter is pressed.
    ASSERT_TRUE(Retype(*dialog.Size_Spin, "8"));
    ASSERT_TRUE(Enter_Until([&] { return Series_Dialog() == nullptr; }));
    EXPECT_EQ(queued, (std::vector<std::string>{"8", " 2", "1", "1", "1", "1", "2"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"polynomial/series", "delete 0", "show scale"}));
    // The loop carries this on to 1 2 3 5 8 13 21 34 55, so the expected text runs from 1/1 to
    // 55/1.
    std::vector<int64_t> series{1, 2};
    while (series.size() < 9) series.push_back(series[series.size() - 1] + series[series.size() - 2]);
    std::string scale;
    for (int64_t value : series) scale += (scale.empty() ? "" : " ") + std::to_string(value) + "/1";
    EXPECT_EQ(Current_Scale(), scale);
    X_Input::Rest_Pointer();
}

TEST_F(Series_Dialog_Window, TheButtonsFollowTheKindAndTheNumberOfValues) {
    Series_Dialog_Record& dialog = Open();
    dialog.Coefficient_Entry->set_text("1 1 1");
    // Three coefficients make order 2, which needs exactly two initial values; a third one
    // switches OK and Apply off.
    dialog.Initial_Entry->set_text("1 1 1");
    EXPECT_FALSE(dialog.Ok_Button->get_sensitive());
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
    // A polynomial takes no initial values, so the same surplus text no longer matters: the
    // buttons come on, and the controls for initial values go off.
    dialog.Polynomial_Radio->set_active(true);
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
    EXPECT_TRUE(dialog.Apply_Button->get_sensitive());
    EXPECT_FALSE(dialog.Initial_Combo->get_sensitive());
    EXPECT_FALSE(dialog.Random_Button->get_sensitive());
    EXPECT_EQ(dialog.get_title(), "New Polynomial Scale");
    EXPECT_EQ(dialog.Values_Label->get_text(), "Coefficients are");
    EXPECT_NE(dialog.Coefficient_Entry->get_tooltip_text().raw().find("1 2 3 means: x^2 + 2x + 3. Type a name"),
              std::string::npos);

    // Three coefficients and two initial values: the size cannot go below 2.
    dialog.Series_Radio->set_active(true);
    // The size is set to 1 while the entry still has three values, and the entry is then corrected
    // to two. Whichever step raises the size, it must be 2 by then; the second attempt sets 1
    // directly with both entries valid.
    dialog.Size_Spin->set_value(1);
    dialog.Initial_Entry->set_text("1 3");
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 2);
    dialog.Size_Spin->set_value(1);
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 2);
    // The entry holds "1 1 1" at this point, so the factors 2 and 3 belong to the tooltip's fixed
    // example and are not taken from the entry.
    EXPECT_NE(dialog.Coefficient_Entry->get_tooltip_text().raw().find(": x[n] := 2x[n-1] + 3x[n-2]. "), std::string::npos);
}

TEST_F(Series_Dialog_Window, APolynomialQueuesOneEmptyAnswerInPlaceOfTheInitialValues) {
    Series_Dialog_Record& dialog = Open();
    dialog.Polynomial_Radio->set_active(true);
    dialog.Cents_Radio->set_active(true);
    dialog.Coefficient_Entry->set_text("1 2 3");
    dialog.Initial_Entry->set_text("7 7");
    dialog.Size_Spin->set_value(5);
    Forget();
    dialog.Apply_Button->clicked();
    // The values "7 7" in the disabled entry are neither queued nor, as checked below, added to
    // the history. The single empty answer follows the three coefficients.
    EXPECT_EQ(queued, (std::vector<std::string>{"5", " 2", "1", "2", "3", ""}));
    // Stops the test before front() is called on an empty vector, which would be undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "polynomial/cents");
    EXPECT_TRUE(Series_Dialog_Pkg::Polynomial_Kind);
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Series_Dialog_Pkg::Initial_History, "7 7"));
    // The kind as last applied comes back when the window opens again.
    dialog.Cancel_Button->clicked();
    EXPECT_TRUE(Open().Polynomial_Radio->get_active());
}

TEST_F(Series_Dialog_Window, FindRootQueuesTheCharacteristicPolynomial) {
    Series_Dialog_Record& dialog = Open();
    dialog.Coefficient_Entry->set_text("1 1 1");
    Forget();
    dialog.Find_Root_Button->clicked();
    // The recurrence x[n] = x[n-1] + x[n-2] becomes x^2 - x - 1 = 0: the first coefficient stays
    // as typed and the others change sign, written with 12 decimals. No size is queued, since
    // solving needs only the order and the coefficients.
    EXPECT_EQ(queued, (std::vector<std::string>{" 2", "1", "-1.000000000000", "-1.000000000000"}));
    EXPECT_EQ(lines, std::vector<std::string>{"polynomial/solve"});
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    // A polynomial keeps its signs; logarithmic values solve logarithmically.
    dialog.Polynomial_Radio->set_active(true);
    dialog.Logarithmic_Radio->set_active(true);
    dialog.Coefficient_Entry->set_text("2 -3/2 0.25");
    Forget();
    dialog.Find_Root_Button->clicked();
    // The fraction -3/2 is worked out to -1.5, and a positive number has a blank where the minus
    // sign would be.
    EXPECT_EQ(queued, (std::vector<std::string>{" 2", "2", "-1.500000000000", " 0.250000000000"}));
    EXPECT_EQ(lines, std::vector<std::string>{"polynomial/solve/logarithmic"});
    // A coefficient that is no number, or a single one: nothing.
    for (const char* text : {"1 x 1", "1"}) {
        dialog.Coefficient_Entry->set_text(text);
        Forget();
        dialog.Find_Root_Button->clicked();
        dialog.Convergents_Button->clicked();
        EXPECT_TRUE(queued.empty()) << text;
        EXPECT_TRUE(lines.empty()) << text;
    }
    // Undoes the logarithmic choice made above; with it still on, the first line would be
    // "polynomial/solve/logarithmic".
    dialog.Linear_Radio->set_active(true);
    dialog.Series_Radio->set_active(true);
    dialog.Coefficient_Entry->set_text("1 1 1");
    Forget();
    dialog.Convergents_Button->clicked();
    ASSERT_EQ(lines.size(), 2u) << Status();
    EXPECT_EQ(lines[0], "polynomial/solve");
    // x^2 - x - 1 has two roots, about 1.618 and -0.618. Either index is accepted, so the test
    // does not depend on the order in which the solver delivers them.
    EXPECT_TRUE(lines[1] == "convergents/logarithmic $0" || lines[1] == "convergents/logarithmic $1") << lines[1];
}

TEST_F(Series_Dialog_Window, RandomValuesStartFromTheEntryAndStayWithinTheMaximumIncrement) {
    Series_Dialog_Record& dialog = Open();
    // A fixed seed makes the draws repeatable. That matters because the set below must hold every
    // possible increment, not merely stay within the limits.
    Random_Numbers::Reset_With_Seed(132);
    dialog.Coefficient_Entry->set_text("1 1 1 1");
    std::set<long> increments;
    for (int run = 0; run < 60; ++run) {
        // The button overwrites the entry with its result, so the start value has to be put back
        // before each run.
        dialog.Initial_Entry->set_text("5");
        dialog.Random_Button->clicked();
        const std::vector<long> values = Values(dialog);
        ASSERT_EQ(values.size(), 3u) << dialog.Initial_Entry->get_text();
        EXPECT_EQ(values[0], 5);
        for (std::size_t i = 1; i < values.size(); ++i) increments.insert(values[i] - values[i - 1]);
    }
    // Two differences from each of 60 runs give 120 draws. By default an increment may be 0, so
    // values can repeat, and is at most 4.
    EXPECT_EQ(increments, (std::set<long>{0, 1, 2, 3, 4}));

    // Not one natural number (two of them, a sign, or too large for an integer): from 0.
    for (const char* start : {"5 6", "-5", " 99999999999 "}) {
        dialog.Initial_Entry->set_text(start);
        dialog.Random_Button->clicked();
        const std::vector<long> values = Values(dialog);
        ASSERT_EQ(values.size(), 3u) << start;
        EXPECT_LE(values[0], 4) << start;
        EXPECT_GT(values[2], 0) << start;  // never all zero
    }

    // A negative maximum works by its size: -3 gives increments up to 3, and the increasing button
    // leaves out 0.
    Orvel_Ini::Set_Integer("Series_Random_Max", -3);
    increments.clear();
    for (int run = 0; run < 60; ++run) {
        dialog.Initial_Entry->set_text("");
        dialog.Random_Increasing_Button->clicked();
        const std::vector<long> values = Values(dialog);
        ASSERT_EQ(values.size(), 3u);
        long previous = 0;
        // From an empty entry the values start at 0, so the first value is itself an increment and
        // previous begins at 0. The exchange stores the value and hands back the one before: 2 5 6
        // would give 2, 3 and 1.
        for (const long value : values) increments.insert(value - std::exchange(previous, value));
    }
    EXPECT_EQ(increments, (std::set<long>{1, 2, 3}));
    // Increasing values need a step of at least 1, so a maximum of 0 still gives 7 8 9.
    Orvel_Ini::Set_Integer("Series_Random_Max", 0);
    dialog.Initial_Entry->set_text("7");
    dialog.Random_Increasing_Button->clicked();
    EXPECT_EQ(dialog.Initial_Entry->get_text(), "7 8 9");
    // The start value at the top of the integers: the values beyond it still fit their room.
    dialog.Initial_Entry->set_text("2147483647");
    dialog.Random_Increasing_Button->clicked();
    EXPECT_EQ(dialog.Initial_Entry->get_text(), "2147483647 2147483648 2147483649");
}

TEST_F(Series_Dialog_Window, ASecondNamesCompletionFillsTheWholeLine) {
    Series_Dialog_Record& dialog = Open();
    Choose_Completion(dialog, "Lucas");
    EXPECT_EQ(dialog.Coefficient_Entry->get_text(), "1 1 1 (Fibonacci, Lucas)");
    EXPECT_EQ(dialog.Order_Label->get_text(), "Order: 2");
    Choose_Completion(dialog, "Padovan, Perrin");
    EXPECT_EQ(dialog.Coefficient_Entry->get_text(), "1 0 1 1 (Padovan, Perrin)");
    EXPECT_EQ(dialog.Order_Label->get_text(), "Order: 3");
    const std::vector<std::string> keys = Completion_Keys(dialog);
    // Without the setting that leaves them out, the lines marked PO are offered; the next test
    // turns that setting on.
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Octave in 3 steps PO"), keys.end());
}

TEST_F(Series_Dialog_Window, TheSettingLeavesOutThePureOctaveLinesAndLongLinesStayWhole) {
    std::string long_names(150, 'a');
    long_names.append(", Long");
    const std::string long_line = "1 1 1 1 (" + long_names + ")";
    // The file and the setting must be in place before the window opens. The comment, the empty
    // line and the PO line are to be left out, and the carriage return must not end up in the
    // Fibonacci item.
    home.Write("series.par", "! comment\n\n1 1 1 (Fibonacci, Lucas)\r\n1 0 2 (Octave in 2 steps PO)\n" + long_line + "\n");
    Orvel_Ini::Set_Boolean("Series_Dialog_Coef_Excl", true);
    Series_Dialog_Record& dialog = Open();
    EXPECT_EQ(Combo_Texts(*dialog.Coefficient_Combo),
              (std::vector<std::string>{"1 ", "1 1 1 (Fibonacci, Lucas)", long_line, ""}));
    EXPECT_EQ(Completion_Keys(dialog),
              (std::vector<std::string>{"Fibonacci, Lucas", "Lucas", long_names, "Long"}));
    Choose_Completion(dialog, "Long");
    EXPECT_EQ(dialog.Coefficient_Entry->get_text(), long_line);
}

// The list file's bounds, the window opened from its menu by clicks: a line longer than
// Max_Item_Length is left out, a line that comes again is offered once, and the list ends after
// Max_File_Items entries of the file.
TEST_F(Series_Dialog_Window, TheListFileIsTakenWithinItsBounds) {
    // The run of x alone has the greatest length allowed, so with the numbers and brackets the
    // line is 6 characters over it.
    const std::string too_long = "1 1 (" + std::string(Hist_Combo_Pkg::Max_Item_Length, 'x') + ")";
    std::string text = "1 1 1 (Fibonacci, Lucas)\n" + too_long + "\n1 1 1 (Fibonacci, Lucas)\n";
    for (std::size_t i = 0; i < Hist_Combo_Pkg::Max_File_Items + 50; ++i) text += "1 " + std::to_string(i) + " (S" + std::to_string(i) + ")\n";
    home.Write("series.par", text);
    Series_Dialog_Record& dialog = Click_Menu("New", "Recurre_nt series", Series_Dialog);
    std::vector<std::string> expected{"1 ", "1 1 1 (Fibonacci, Lucas)"};
    // The Fibonacci line takes one of the Max_File_Items places, which leaves one fewer for the
    // numbered lines. The overlong line and the repeated one take none.
    for (std::size_t i = 0; i + 1 < Hist_Combo_Pkg::Max_File_Items; ++i) expected.push_back("1 " + std::to_string(i) + " (S" + std::to_string(i) + ")");
    expected.emplace_back();
    EXPECT_EQ(Combo_Texts(*dialog.Coefficient_Combo), expected);
    // Every entry's names complete it: the first, then one of each numbered entry.
    EXPECT_EQ(Completion_Keys(dialog).size(), 2 + Hist_Combo_Pkg::Max_File_Items - 1);
}

TEST_F(Series_Dialog_Window, WithoutTheListFileTheFibonacciEntryStandsAlone) {
    std::filesystem::remove(home.File("series.par"));
    Series_Dialog_Record& dialog = Open();
    // This built-in entry has a name in brackets, yet the completion stays empty: its keys come
    // from the lines of the file.
    EXPECT_EQ(Combo_Texts(*dialog.Coefficient_Combo), (std::vector<std::string>{"1 ", "1 1 1 (Fibonacci)", ""}));
    EXPECT_TRUE(Completion_Keys(dialog).empty());
}

TEST_F(Series_Dialog_Window, AFailingCommandAddsNoHistoryAndRunsNoFollowUp) {
    // A known scale, so that the test can show the failed command left it as it was.
    Make_Scale({"9/8", "2/1"});
    Series_Dialog_Record& dialog = Open();
    dialog.Coefficient_Entry->set_text("1 x 1");
    dialog.Initial_Entry->set_text("3 4");
    dialog.Normalize_Check->set_active(true);
    dialog.Apply_Button->clicked();
    // The "x" is queued as typed and it is the command that objects. The normalize, delete and
    // show lines that would have followed are dropped, and the last check shows that they are not
    // kept for later either.
    EXPECT_TRUE(Scale_Callbacks::Command_Warned);
    EXPECT_EQ(lines, std::vector<std::string>{"polynomial/series"});
    EXPECT_EQ(Current_Scale(), "1/1 9/8 2/1");
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Series_Dialog_Pkg::Coefficient_History, "1 x 1"));
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Series_Dialog_Pkg::Initial_History, "3 4"));
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
}

TEST_F(Series_Dialog_Window, TheBeatSolvingServiceOpensAPolynomialWithLinearValues) {
    Series_Dialog_Record& dialog = Open();
    // Cents is chosen first so that the service has something to change back to linear.
    dialog.Cents_Radio->set_active(true);
    Window_Registry::Show("Series_Dialog_Pkg.Show_Polynomial", {"1 -2 1"});
    Gui_Test::Pump();
    // The service works on the window already open instead of making a second one. It also sets
    // the stored kind at once, without Apply.
    EXPECT_EQ(Series_Dialog(), &dialog);
    EXPECT_TRUE(Series_Dialog_Pkg::Polynomial_Kind);
    EXPECT_TRUE(dialog.Polynomial_Radio->get_active());
    EXPECT_TRUE(dialog.Linear_Radio->get_active());
    EXPECT_EQ(dialog.Coefficient_Entry->get_text(), "1 -2 1");
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
}

TEST(Series_List, KeysRunFromEachNameToTheEndOfTheNames) {
    using Series_Dialog_Pkg::Completion_Keys;
    EXPECT_EQ(Completion_Keys("1 1 1 (Fibonacci, Lucas)"), (std::vector<std::string>{"Fibonacci, Lucas", "Lucas"}));
    EXPECT_EQ(Completion_Keys("1 2 1 (Pell)"), std::vector<std::string>{"Pell"});
    // With no opening bracket the names are read from the start of the line up to the closing one.
    EXPECT_EQ(Completion_Keys("Name, Other) 1 1"), (std::vector<std::string>{"Name, Other", "Other"}));
    // Without a closing bracket the names have no end, so there are no keys at all, not even
    // "Unclosed".
    EXPECT_TRUE(Completion_Keys("1 1 1 (Unclosed").empty());
    EXPECT_TRUE(Completion_Keys("1 1 1").empty());
}

}  // namespace
