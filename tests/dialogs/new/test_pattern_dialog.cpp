// The "New Scale by Interval Pattern" window: its first state and stored size, the answers and
// lines of the three size modes with their limits, the derived sizes and their errors, the
// property labels and presets, sizes kept across edits, the rewrite, Get From Scale, Apply
// immediately, the size buttons and the registry service.
#include <gtkmm/scrolledwindow.h>

#include <cmath>
#include <ostream>

#include "dialogs/dialog_session.hpp"
#include "dialogs/new/pattern_dialog.hpp"

#include "desktop/scale_desktop.hpp"
#include "gui/window_placement.hpp"

namespace {

using Pattern_Dialog_Pkg::Pattern_Dialog;
using Pattern_Dialog_Pkg::Pattern_Dialog_Record;
using Pattern_Dialog_Pkg::Size_Modes;

const std::string Red = "red_text";

class Pattern_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Pattern_Dialog_Pkg::Pattern_History.clear();
        Pattern_Dialog_Pkg::Rewrite_History.clear();
        Pattern_Dialog_Pkg::Size_Mode = Size_Modes::Relative;
        Pattern_Dialog_Pkg::Apply_Immediately = false;
    }
    Pattern_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("New", "_Interval pattern scale")->activate();
        Gui_Test::Pump();
        if (Pattern_Dialog() == nullptr) throw std::runtime_error("the window did not open: " + Status());
        return *Pattern_Dialog();
    }
    static Pattern_Dialog_Record& W() { return *Pattern_Dialog(); }
    static void Pattern(const std::string& text) { W().Pattern_Entry->set_text(text); }
    static void Size(int row, double value) { W().Size_Spins.at(static_cast<std::size_t>(row))->set_value(value); }
    static double Size_Of(int row) { return W().Size_Spins.at(static_cast<std::size_t>(row))->get_value(); }
    static void Value(int row, const std::string& text) { W().Value_Entries.at(static_cast<std::size_t>(row))->set_text(text); }
    static std::string Value_Of(int row) { return W().Value_Entries.at(static_cast<std::size_t>(row))->get_text().raw(); }
    static std::string Symbol_Of(int row) { return W().Symbol_Labels.at(static_cast<std::size_t>(row))->get_label().raw(); }
    static std::string Status_Text() { return W().Status_Label->get_text().raw(); }
    static std::string Sum_Text() { return W().Sum_Label->get_text().raw(); }
    static int Shown_Rows() {
        int shown = 0;
        for (Gtk::Label* label : W().Symbol_Labels) shown += label->get_visible() ? 1 : 0;
        return shown;
    }
    void Apply() {
        Forget();
        W().Apply_Button->clicked();
        Gui_Test::Pump();
    }
};

TEST_F(Pattern_Dialog_Window, OpensCentredAtItsStoredSizeWithAnEmptyPattern) {
    Pattern_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Scale by Interval Pattern");
    EXPECT_EQ(dialog.Help_Subject(), "MODE/FACTOR\nINPUT/INTERVAL");
    EXPECT_EQ(Window_Placement::How(dialog), Window_Placement::Placed::Centre);
    int width = 0, height = 0;
    dialog.get_size_request(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(600, 550));
    EXPECT_TRUE(dialog.Apply_Button->has_default());
    EXPECT_EQ(Button_Labels(*dialog.Button_Box), (std::vector<std::string>{"_OK", "_Apply", "_Cancel", "_Help"}));
    EXPECT_EQ(dialog.Pattern_Entry->get_text(), "");
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2/1");
    EXPECT_EQ(Status_Text(), "Number of tones: 0");
    EXPECT_EQ(Sum_Text(), "");
    EXPECT_EQ(dialog.Myhill_Label->get_text(), "");
    EXPECT_EQ(dialog.Symmetry_Label->get_text(), "");
    EXPECT_EQ(Shown_Rows(), 0);
    EXPECT_TRUE(dialog.Symbol_Labels.empty()) << "a size row is made when a pattern first needs it";
    EXPECT_FALSE(dialog.Size_Buttons->get_visible());
    EXPECT_TRUE(dialog.Relative_Radio->get_active());
    EXPECT_EQ(dialog.Sizes_Frame_Label->get_text(), "Relative Step Sizes");
    EXPECT_FALSE(dialog.Apply_Immediately_Check->get_active());
    EXPECT_EQ(Combo_Texts(*dialog.Pattern_Combo),
              (std::vector<std::string>{"a a b", "a a b a a", "a a b a b", "a a b a a a b", "a a b a c a b", ""}));
    const std::vector<std::string> rewrites = Combo_Texts(*dialog.Find_Combo);
    ASSERT_EQ(rewrites.size(), 24u);
    EXPECT_EQ(rewrites.front(), "A");
    EXPECT_EQ(rewrites[22], "2:4:6:8:A:C:E:G:I");
    EXPECT_EQ(Combo_Texts(*dialog.Replace_Combo), rewrites);
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "pattern_dialog.png").string()));

    // The rows of a pattern's symbols paint too.
    Pattern("a a b a a a b");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "pattern_dialog_rows.png").string()));
    EXPECT_TRUE(dialog.Swap_Button->get_sensitive());

    // The menu item again brings the same window with its texts.
    Pattern("a b");
    Main_Window_Pkg::Find_Menu_Item("New", "_Interval pattern scale")->activate();
    Gui_Test::Pump();
    ASSERT_EQ(Pattern_Dialog(), &dialog);
    EXPECT_EQ(dialog.Pattern_Entry->get_text(), "a b");

    // Closing stores the size it had; OK with an empty pattern closes and submits nothing.
    const int shown_width = dialog.get_allocated_width();
    const int shown_height = dialog.get_allocated_height();
    dialog.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Pattern_Dialog(), nullptr);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Interval_Pattern_Dialog_Size", 0, 0), std::make_pair(shown_width, shown_height));
    Open();
    Forget();
    W().Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Pattern_Dialog(), nullptr);
    EXPECT_TRUE(lines.empty());
}

// At the stored size the rows of a three-symbol pattern show whole, and a long red message wraps
// under the pattern instead of squeezing it.
TEST_F(Pattern_Dialog_Window, TheStoredSizeShowsTheSizeRowsAndTheWholePatternEntry) {
    Pattern_Dialog_Record& dialog = Open();
    dialog.Pattern_Entry->set_text("a a b a c a b");
    ASSERT_TRUE(Shows_On_Screen(dialog, (work.Path() / "pattern_rows.png").string()));
    Gtk::Widget* scrolled = dialog.Size_Spins.front()->get_parent();
    while (scrolled != nullptr && dynamic_cast<Gtk::ScrolledWindow*>(scrolled) == nullptr) scrolled = scrolled->get_parent();
    ASSERT_NE(scrolled, nullptr);
    ASSERT_EQ(Shown_Rows(), 3);
    for (int row = 0; row < 3; ++row) {
        Gtk::SpinButton& spin = *dialog.Size_Spins[static_cast<std::size_t>(row)];
        int x = 0, y = 0;
        ASSERT_TRUE(spin.translate_coordinates(*scrolled, 0, 0, x, y));
        EXPECT_LE(y + spin.get_allocated_height(), scrolled->get_allocated_height()) << "size row " << row + 1;
    }
    const int wide = dialog.Pattern_Combo->get_allocated_width();
    dialog.Pattern_Entry->set_text("abcdefghijklmnopqrstuvwxyzABCDEFGHIJ");
    ASSERT_NE(Status_Text().find("Too many different symbols"), std::string::npos);
    ASSERT_TRUE(Shows_On_Screen(dialog, (work.Path() / "pattern_red.png").string()));
    EXPECT_GE(dialog.Pattern_Combo->get_allocated_width(), wide * 9 / 10);
    EXPECT_GT(dialog.Pattern_Combo->get_allocated_width(), dialog.get_allocated_width() / 2);
}

TEST_F(Pattern_Dialog_Window, RelativeSizesQueueTheOctaveAndTheSizesByCode) {
    Open();
    Pattern("a a b");
    EXPECT_EQ(Symbol_Of(0), "<b>a</b>");
    EXPECT_EQ(Symbol_Of(1), "<b>b</b>");
    EXPECT_EQ(Shown_Rows(), 2);
    Size(0, 2);
    Size(1, 1);
    EXPECT_EQ(Sum_Text(), "Sum of step sizes: 5.00000000");
    Apply();
    EXPECT_EQ(queued, (std::vector<std::string>{"2/1", " 2.000000000000", " 1.000000000000"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"mode/factor 65 65 66", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Current_Scale(), "1/1 480.000 960.000 2/1");
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    // The applied pattern joins both histories; a failure adds nothing.
    EXPECT_EQ(Combo_Texts(*W().Pattern_Combo).front(), "a a b");
    EXPECT_EQ(Combo_Texts(*W().Find_Combo).front(), "a a b");
    EXPECT_EQ(Combo_Texts(*W().Replace_Combo).front(), "a a b");
    W().Octave_Entry->set_text("x");
    Pattern("a b a");
    Apply();
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Pattern_Dialog_Pkg::Pattern_History, "a b a"));
    W().Octave_Entry->set_text("2/1");

    // "b" has the first row, but "a" the lower code: its size is asked first.
    Pattern("b a");
    Size(0, 3);
    Size(1, 5);
    Apply();
    EXPECT_EQ(queued, (std::vector<std::string>{"2/1", " 5.000000000000", " 3.000000000000"}));
    EXPECT_EQ(lines.front(), "mode/factor 66 65");

    // Enter in the formal octave applies and keeps the window open.
    Forget();
    W().Octave_Entry->activate();
    // An activated button shows itself pressed for a moment and is clicked after it.
    for (int wait = 0; wait < 100 && lines.empty(); ++wait) {
        g_usleep(10000);
        Gui_Test::Pump();
    }
    ASSERT_NE(Pattern_Dialog(), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"mode/factor 66 65", "show scale"}));
}

TEST_F(Pattern_Dialog_Window, AStepListTooLongForOneLineIsRefused) {
    Open();
    Pattern(std::string(337, 'a'));
    Apply();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.front().size(), 11u + 3 * 337);
    EXPECT_EQ(queued.size(), 2u);
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Scale_Bounded::Length(Scale_Desktop::Current_Scale()), 337);

    Pattern(std::string(338, 'a'));
    EXPECT_EQ(Status_Text(), "Number of tones: 338");
    Forget();
    W().Ok_Button->clicked();
    Gui_Test::Pump();
    ASSERT_NE(Pattern_Dialog(), nullptr);  // refused: the window stays
    EXPECT_EQ(Status_Text(), "Pattern too long");
    EXPECT_EQ(W().Status_Label->get_name(), Red);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(queued.empty());
    // The next analysis clears it.
    Pattern(std::string(10, 'a'));
    EXPECT_EQ(Status_Text(), "Number of tones: 10");
    EXPECT_NE(W().Status_Label->get_name(), Red);
}

TEST_F(Pattern_Dialog_Window, GivenValuesDeriveTheHighestSymbolAndQueueEachStep) {
    Open();
    W().Given_Radio->set_active(true);
    EXPECT_EQ(W().Sizes_Frame_Label->get_text(), "Absolute Step Sizes");
    Pattern("aab");
    EXPECT_TRUE(W().Value_Entries[0]->get_visible());
    EXPECT_FALSE(W().Size_Spins[0]->get_visible());
    EXPECT_FALSE(W().Value_Entries[1]->get_sensitive());  // b is derived
    Value(0, "9/8");
    EXPECT_EQ(Value_Of(1), "128/81");
    Apply();
    EXPECT_EQ(queued, (std::vector<std::string>{" 3", "9/8", "9/8", "128/81"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"input/interval", "show scale"}));
    EXPECT_EQ(Current_Scale(), "1/1 9/8 81/64 2/1");

    Pattern("a a b a a a b");
    EXPECT_EQ(Value_Of(0), "9/8");  // kept across the edit
    EXPECT_EQ(Value_Of(1), "256/243");
    Apply();
    EXPECT_EQ(queued.size(), 8u);
    const Scale_Bounded::Scale& made = Scale_Desktop::Current_Scale();
    EXPECT_EQ(Pitches::Image(Scale_Bounded::Interval(made, 2, 3), false, 3), " 256/243");
    EXPECT_NEAR(Pitches::Log2_Of(Scale_Bounded::Interval(made, 6, 7)) * 1200, 90.225, 1e-3);

    // An octave that is no pitch leaves the derived value as it was.
    W().Octave_Entry->set_text("nothing");
    EXPECT_EQ(Value_Of(1), "256/243");
    W().Octave_Entry->set_text("3/1");
    EXPECT_NE(Value_Of(1), "256/243");

    // One answer more than steps: 255 steps fill the queue of 256, 256 steps are refused.
    W().Octave_Entry->set_text("2/1");
    Pattern(std::string(255, 'a'));
    Apply();
    EXPECT_EQ(queued.size(), 256u);
    EXPECT_EQ(lines.front(), "input/interval");
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Scale_Bounded::Length(Scale_Desktop::Current_Scale()), 255);
    Pattern(std::string(256, 'a'));
    Apply();
    EXPECT_EQ(Status_Text(), "Pattern too long");
    EXPECT_EQ(W().Status_Label->get_name(), Red);
    EXPECT_TRUE(queued.empty());
    EXPECT_TRUE(lines.empty());
}

// By a user's hands: the given-values kind clicked, the pattern typed key by key (its rows come
// as the symbols do), the size of a typed into its entry, which derives b, and Enter in the
// formal-octave entry applying with the window left open. The scale: the running products of
// 9/8 and b = the square root of 2 / (9/8)^5, worked out here as 256/243.
TEST_F(Pattern_Dialog_Window, TypedByHandGivenValuesMakeTheRunningProductsAndEnterInTheOctaveApplies) {
    Open();
    ASSERT_TRUE(Ready_For_Hands(W()));
    ASSERT_TRUE(Tick(*W().Given_Radio));
    ASSERT_TRUE(Retype(*W().Pattern_Entry, "a a b a a a b"));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Shown_Rows() == 2 && W().Value_Entries[0]->get_mapped(); }, 2000)) << Shown_Rows();
    ASSERT_TRUE(Retype(*W().Value_Entries[0], "9/8"));
    // b^2 (9/8)^5 = 2: b^2 = 2 * 8^5 / 9^5 = 65536 / 59049, whose root is 256/243.
    EXPECT_EQ(Value_Of(1), "256/243");
    ASSERT_TRUE(Click_Into(*W().Octave_Entry));
    ASSERT_TRUE(Enter_Until([&] { return lines.size() == 2; }));
    EXPECT_EQ(lines, (std::vector<std::string>{"input/interval", "show scale"}));
    EXPECT_EQ(Pattern_Dialog(), &W());
    std::string scale = "1/1";
    int64_t n = 1, d = 1;
    for (char symbol : std::string("aabaaab")) {
        n *= symbol == 'a' ? 9 : 256;
        d *= symbol == 'a' ? 8 : 243;
        const int64_t g = std::gcd(n, d);
        n /= g;
        d /= g;
        scale += " " + std::to_string(n) + "/" + std::to_string(d);
    }
    EXPECT_EQ(Current_Scale(), scale);
    X_Input::Rest_Pointer();
}

// The rewrite by a user's keys: "a" typed as the pattern, find "a:b" and replace "ab:a" typed,
// Enter in the replace entry three times: each Enter is one parallel step a -> ab, b -> a (worked
// out here: a, ab, aba, abaab), the window stays open and no command runs.
TEST_F(Pattern_Dialog_Window, EnterInTheReplaceEntryRewritesThePatternOneStepEachTime) {
    Open();
    ASSERT_TRUE(Ready_For_Hands(W()));
    ASSERT_TRUE(Retype(*W().Pattern_Entry, "a"));
    ASSERT_TRUE(Retype(*W().Find_Entry, "a:b"));
    ASSERT_TRUE(Retype(*W().Replace_Entry, "ab:a"));
    Forget();
    std::string word = "a";
    for (int step = 1; step <= 3; ++step) {
        std::string next;
        for (char c : word) next += c == 'a' ? "ab" : "a";
        word = next;
        X_Input::Tap(GDK_KEY_Return);
        EXPECT_TRUE(X_Input::Wait_Until([&] { return W().Pattern_Entry->get_text() == word; }, 2000))
            << step << ": " << W().Pattern_Entry->get_text();
    }
    EXPECT_EQ(Status_Text(), "Number of tones: " + std::to_string(word.size()));
    EXPECT_EQ(Shown_Rows(), 2);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Pattern_Dialog(), &W());
    X_Input::Rest_Pointer();
}

TEST_F(Pattern_Dialog_Window, CentsDeriveTheHighestSymbolAndRefuseSizesBeyondTheOctave) {
    Open();
    W().Cents_Radio->set_active(true);
    Pattern("aabaaab");
    EXPECT_FALSE(W().Size_Spins[1]->get_sensitive());
    Size(0, 200);
    EXPECT_DOUBLE_EQ(Size_Of(1), 100.0);
    Apply();
    EXPECT_EQ(queued, (std::vector<std::string>{"2/1", " 200.000000000000", " 100.000000000000"}));
    EXPECT_EQ(lines.front(), "mode/factor 65 65 66 65 65 65 66");

    Size(0, 300);
    EXPECT_EQ(Sum_Text(), "Step sizes exceed the formal octave");
    EXPECT_EQ(W().Sum_Label->get_name(), Red);
    EXPECT_EQ(Size_Of(1), 0.0);
    Apply();
    EXPECT_TRUE(queued.empty());
    EXPECT_TRUE(lines.empty());
    Size(0, 240);
    EXPECT_EQ(Sum_Text(), "");
    EXPECT_DOUBLE_EQ(Size_Of(1), 0.0);
    EXPECT_NE(W().Sum_Label->get_name(), Red);

    // The mode outlives the window.
    W().Cancel_Button->clicked();
    Gui_Test::Pump();
    Open();
    EXPECT_TRUE(W().Cents_Radio->get_active());
    EXPECT_EQ(W().Sizes_Frame_Label->get_text(), "Absolute Step Sizes");
}

TEST_F(Pattern_Dialog_Window, LabelsShowThePropertiesAndRowsTakeTheirPresets) {
    Open();
    const struct {
        const char* pattern;
        const char* tones;
        const char* blocks;
        const char* symmetry;
    } cases[] = {{"aabaaab", "Number of tones: 7", "Myhill's property", "symmetrical"},
                 {"aabaab", "Number of tones: 6", " 2 repeating Myhill blocks", "symmetrical"},
                 {"abcabc", "Number of tones: 6", " 2 repeating blocks", ""},
                 {"aba", "Number of tones: 3", "Myhill's property", "self-inverse"},
                 {"", "Number of tones: 0", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        Pattern(c.pattern);
        EXPECT_EQ(Status_Text(), c.tones);
        EXPECT_EQ(W().Myhill_Label->get_text(), c.blocks);
        EXPECT_EQ(W().Symmetry_Label->get_text(), c.symmetry);
    }

    const struct {
        char symbol;
        double size;
        const char* value;
    } presets[] = {{'0', 0.0, "1/1"}, {'3', 3.0, ""}, {'<', 10.0, ""}, {'=', 11.0, ""}, {'>', 12.0, ""}, {'?', 13.0, ""},
                   {'@', 0.0, "1/1"}, {'e', 2.718281828459045, "$e"}, {'f', 1.618033988749895, "$f"},
                   {'i', 2.414213562373095, "$i"}, {'p', 3.141592653589793, "$z"}, {'r', 1.4142135623730951, "600.0"},
                   {'z', 3.302775637731995, ""}, {'W', 2.0, "2/1"}, {'q', 1.0, ""}};
    std::string symbols;
    for (const auto& preset : presets) symbols += preset.symbol;
    Pattern(symbols);
    ASSERT_EQ(Shown_Rows(), static_cast<int>(symbols.size()));
    for (int row = 0; row < static_cast<int>(symbols.size()); ++row) {
        SCOPED_TRACE(std::string(1, presets[row].symbol));
        EXPECT_NEAR(Size_Of(row), presets[row].size, 1e-8);
        EXPECT_EQ(Value_Of(row), presets[row].value);
    }
    EXPECT_EQ(Symbol_Of(2), "<b>&lt;</b>");
    EXPECT_EQ(Symbol_Of(4), "<b>&gt;</b>");
    Pattern("a&");
    EXPECT_EQ(Symbol_Of(1), "<b>&amp;</b>");

    // 32 different symbols: the limit, in red; Apply immediately goes off and Apply refuses.
    W().Apply_Immediately_Check->set_active(true);
    std::string many;
    for (char c = 'A'; many.size() < 32; ++c) many += c;
    Forget();
    Pattern(many);
    EXPECT_EQ(Status_Text(), "Too many different symbols, maximum is 31");
    EXPECT_EQ(W().Status_Label->get_name(), Red);
    EXPECT_FALSE(W().Apply_Immediately_Check->get_active());
    EXPECT_FALSE(Pattern_Dialog_Pkg::Apply_Immediately);
    EXPECT_TRUE(lines.empty());
    Size(0, 4);  // a size changed: the message stays
    EXPECT_EQ(Status_Text(), "Too many different symbols, maximum is 31");
    Apply();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(queued.empty());

    // A character beyond the program's 8-bit text.
    Pattern("a\u20acb");
    EXPECT_EQ(Status_Text(), "Illegal pattern");
    EXPECT_EQ(W().Status_Label->get_name(), Red);
    Apply();
    EXPECT_TRUE(lines.empty());
    // A Latin-1 letter is a symbol like any other.
    Pattern("aa\u00e9");
    EXPECT_EQ(Status_Text(), "Number of tones: 3");
    EXPECT_EQ(Symbol_Of(1), "<b>\u00e9</b>");
    Apply();
    EXPECT_EQ(lines.front(), "mode/factor 65 65 201");
}

// The size rows are made as patterns first need them, up to the limit of 31, and a row made late
// answers like the first ones: its size reaches the sum, in Given values its entry shows.
TEST_F(Pattern_Dialog_Window, SizeRowsAreMadeWhenAPatternFirstNeedsThem) {
    Pattern_Dialog_Record& dialog = Open();
    const auto made = [&dialog] { return static_cast<int>(dialog.Symbol_Labels.size()); };
    const struct {
        const char* pattern;
        int made, shown;
    } cases[] = {{"a a b", 2, 2}, {"a b c", 3, 3}, {"a", 3, 1}, {"", 3, 0}, {"a b c d", 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        Pattern(c.pattern);
        EXPECT_EQ(made(), c.made);
        EXPECT_EQ(Shown_Rows(), c.shown);
        EXPECT_EQ(dialog.Size_Spins.size(), dialog.Symbol_Labels.size());
        EXPECT_EQ(dialog.Value_Entries.size(), dialog.Symbol_Labels.size());
        EXPECT_EQ(dialog.Size_Adjustments.size(), dialog.Symbol_Labels.size());
    }
    std::string all;
    for (char c = 'A'; all.size() < 31; ++c) all += c;
    Pattern(all);
    ASSERT_EQ(made(), 31);
    ASSERT_EQ(Shown_Rows(), 31);
    EXPECT_EQ(Symbol_Of(30), "<b>_</b>");  // W counts 2, every other symbol here 1
    EXPECT_EQ(Sum_Text(), "Sum of step sizes: 32.00000000");
    Size(30, 5);
    EXPECT_EQ(Sum_Text(), "Sum of step sizes: 36.00000000");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "pattern_all_rows.png").string()));
    // One symbol more: no row beyond the limit.
    Pattern(all + "`");
    EXPECT_EQ(Status_Text(), "Too many different symbols, maximum is 31");
    EXPECT_EQ(made(), 31);
    dialog.Given_Radio->set_active(true);
    Pattern(all);
    EXPECT_TRUE(dialog.Value_Entries[29]->get_visible());
    EXPECT_FALSE(dialog.Size_Spins[29]->get_visible());
    EXPECT_FALSE(dialog.Value_Entries[30]->get_sensitive()) << "the highest symbol's value is derived";
}

TEST_F(Pattern_Dialog_Window, SizesStayWithTheirSymbolsAndTheRewriteWorksInParallel) {
    Open();
    Pattern("a b");
    Size(0, 3);
    Size(1, 5);
    Pattern("b a");
    EXPECT_EQ(Symbol_Of(0), "<b>b</b>");
    EXPECT_EQ(Size_Of(0), 5.0);
    EXPECT_EQ(Size_Of(1), 3.0);
    Pattern("b a c");
    EXPECT_EQ(Size_Of(2), 1.0);
    EXPECT_EQ(Sum_Text(), "Sum of step sizes: 9.00000000");

    const auto rewrite = [](const std::string& pattern, const std::string& find, const std::string& replace) {
        if (!pattern.empty()) Pattern(pattern);
        W().Find_Entry->set_text(find);
        W().Replace_Entry->set_text(replace);
        W().Find_And_Replace_Button->clicked();
        Gui_Test::Pump();
        return W().Pattern_Entry->get_text().raw();
    };
    EXPECT_EQ(rewrite("a", "a:b", "ab:a"), "ab");
    EXPECT_EQ(rewrite("", "a:b", "ab:a"), "aba");
    EXPECT_EQ(rewrite("", "a:b", "ab:a"), "abaab");
    EXPECT_EQ(rewrite("", "a:b", "ab:a"), "abaababa");
    EXPECT_EQ(Status_Text(), "Number of tones: 8");
    EXPECT_EQ(Combo_Texts(*W().Pattern_Combo).front(), "abaab");  // remembered before the rewrite
    EXPECT_EQ(Combo_Texts(*W().Find_Combo)[0], "ab:a");  // "a:b" was there: it keeps its place
    EXPECT_EQ(Combo_Texts(*W().Find_Combo).size(), 25u);
    EXPECT_EQ(Combo_Texts(*W().Replace_Combo), Combo_Texts(*W().Find_Combo));
    EXPECT_EQ(rewrite("a b c", "a:b:c", "bc:a:b"), "bcab");
    EXPECT_EQ(rewrite("ab", "a:ab", "1:2"), "1b");
    // Enter in the Find entry rewrites too.
    Pattern("abab");
    W().Find_Entry->set_text("ab");
    W().Replace_Entry->set_text("x");
    W().Find_Entry->activate();
    EXPECT_EQ(W().Pattern_Entry->get_text(), "xx");
    const std::vector<std::string> before = Combo_Texts(*W().Find_Combo);
    EXPECT_EQ(rewrite("a b", ":", "x"), "a b");  // nothing to find: nothing changes
    EXPECT_EQ(Combo_Texts(*W().Find_Combo), before);

    W().Clear_Button->clicked();
    EXPECT_EQ(W().Find_Entry->get_text(), "");
    EXPECT_EQ(W().Replace_Entry->get_text(), "");
    EXPECT_EQ(Combo_Texts(*W().Find_Combo), std::vector<std::string>{""});
    EXPECT_EQ(Combo_Texts(*W().Replace_Combo), std::vector<std::string>{""});

    // Reverse: the rows follow the new order with their sizes; Apply immediately goes off.
    Pattern("aab");
    Size(0, 2);
    Size(1, 7);
    W().Apply_Immediately_Check->set_active(true);
    W().Reverse_Button->clicked();
    EXPECT_EQ(W().Pattern_Entry->get_text(), "baa");
    EXPECT_FALSE(W().Apply_Immediately_Check->get_active());
    EXPECT_EQ(Size_Of(0), 7.0);
    EXPECT_EQ(Size_Of(1), 2.0);
}

TEST_F(Pattern_Dialog_Window, GetFromScaleAndApplyImmediately) {
    Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    Open();
    W().Get_From_Scale_Button->clicked();
    EXPECT_EQ(W().Pattern_Entry->get_text(), "LMSLMLS");
    EXPECT_EQ(W().Octave_Entry->get_text(), "2/1");
    EXPECT_TRUE(lines.empty());

    // Switching it on applies at once; then every typed character does, and Get From Scale and
    // the formal octave do not.
    W().Apply_Immediately_Check->set_active(true);
    EXPECT_EQ(lines, (std::vector<std::string>{"mode/factor 44 45 51 44 45 44 51", "show scale"}));
    Pattern("");
    Forget();
    for (const char* typed : {"a", "aa", "aab"}) Pattern(typed);
    EXPECT_EQ(lines, (std::vector<std::string>{"mode/factor 65", "show scale", "mode/factor 65 65", "show scale",
                                               "mode/factor 65 65 66", "show scale"}));
    Forget();
    Size(1, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"mode/factor 65 65 66", "show scale"}));
    EXPECT_EQ(queued.back(), " 3.000000000000");
    Forget();
    W().Octave_Entry->set_text("3/1");
    W().Get_From_Scale_Button->clicked();
    EXPECT_EQ(W().Pattern_Entry->get_text(), "SSL");  // the scale that "aab" with b = 3 made
    EXPECT_EQ(W().Octave_Entry->get_text(), "2/1");
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(W().Apply_Immediately_Check->get_active());
    EXPECT_TRUE(Pattern_Dialog_Pkg::Apply_Immediately);
    W().Apply_Immediately_Check->set_active(false);

    // 27 step sizes are more than the letters name.
    Make_Scale({"28/27", "29/27", "30/27", "31/27", "32/27", "33/27", "34/27", "35/27", "36/27", "37/27",
                "38/27", "39/27", "40/27", "41/27", "42/27", "43/27", "44/27", "45/27", "46/27", "47/27",
                "48/27", "49/27", "50/27", "51/27", "52/27", "53/27", "54/27"});
    W().Get_From_Scale_Button->clicked();
    EXPECT_EQ(Status_Text(), "Scale has too many interval sizes");
    EXPECT_EQ(W().Status_Label->get_name(), Red);
    EXPECT_EQ(W().Pattern_Entry->get_text(), "SSL");
}

TEST_F(Pattern_Dialog_Window, TheSizeButtonsChangeEverySize) {
    Open();
    Pattern("abc");
    EXPECT_TRUE(W().Size_Buttons->get_visible());
    Size(0, 3);
    Size(1, 5);
    W().Swap_Button->clicked();
    EXPECT_EQ(std::make_pair(Size_Of(0), Size_Of(1)), std::make_pair(5.0, 3.0));
    W().Add_One_Button->clicked();
    EXPECT_EQ(std::make_pair(Size_Of(0), Size_Of(2)), std::make_pair(6.0, 2.0));
    W().Subtract_One_Button->clicked();
    W().Subtract_One_Button->clicked();
    EXPECT_EQ(std::make_pair(Size_Of(0), Size_Of(2)), std::make_pair(4.0, 0.0));  // not below 0
    Scale_Desktop::Pitch_Memory(0) = Pitches::From_Fraction(5, 2);
    W().Multiply_Button->clicked();
    EXPECT_EQ(Size_Of(0), 10.0);
    W().Divide_Button->clicked();
    EXPECT_EQ(Size_Of(0), 4.0);
    EXPECT_EQ(Sum_Text(), "Sum of step sizes: 6.00000000");

    Make_Scale({"9/8", "5/4", "4/3"});
    Scale_Bounded::Copy(Scale_Desktop::Current_Scale(), Scale_Desktop::Slot(1));
    W().Get_From_Scale_1_Button->clicked();
    EXPECT_NEAR(Size_Of(0), std::log2(9.0 / 8) / std::log2(16.0 / 15), 1e-8);
    EXPECT_NEAR(Size_Of(2), 1.0, 1e-12);  // the smallest step
    W().Given_Radio->set_active(true);
    W().Get_From_Scale_1_Button->clicked();
    EXPECT_EQ(Value_Of(0), "9/8");
    EXPECT_EQ(Value_Of(1), "10/9");
    Scale_Desktop::Pitch_Memory(0) = Pitches::From_Fraction(2, 1);
    W().Multiply_Button->clicked();
    EXPECT_EQ(Value_Of(0), "9/4");
    W().Swap_Button->clicked();
    EXPECT_EQ(Value_Of(0), "20/9");
    // Two symbols in given values: only one value is entered, nothing to swap.
    Pattern("ab");
    EXPECT_FALSE(W().Swap_Button->get_sensitive());
}

TEST_F(Pattern_Dialog_Window, AnotherWindowHandsAPatternAndAnOctave) {
    Window_Registry::Show("Pattern_Dialog_Pkg", {"L s L", "3/1"});
    Gui_Test::Pump();
    ASSERT_NE(Pattern_Dialog(), nullptr);
    EXPECT_EQ(W().Pattern_Entry->get_text(), "L s L");
    EXPECT_EQ(W().Octave_Entry->get_text(), "3/1");
    EXPECT_EQ(Status_Text(), "Number of tones: 3");
    Window_Registry::Show("Pattern_Dialog_Pkg", {"a b"});
    EXPECT_EQ(W().Pattern_Entry->get_text(), "a b");
    EXPECT_EQ(W().Octave_Entry->get_text(), "3/1");
}

// What a row shows: its symbol, size, value and whether the user can change them.
struct Row_State {
    std::string symbol;
    double size;
    std::string value;
    bool size_free, value_free;
    bool operator==(const Row_State&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Row_State& row) {
    return out << row.symbol << " " << row.size << " \"" << row.value << "\" " << row.size_free << row.value_free;
}

class Pattern_Dialog_By_Hand : public Pattern_Dialog_Window {
protected:
    static std::vector<Row_State> Rows() {
        std::vector<Row_State> rows;
        for (std::size_t row = 0; row < W().Symbol_Labels.size(); ++row)
            if (W().Symbol_Labels[row]->get_visible())
                rows.push_back({W().Symbol_Labels[row]->get_label().raw(), W().Size_Spins[row]->get_value(),
                                W().Value_Entries[row]->get_text().raw(), W().Size_Spins[row]->get_sensitive(),
                                W().Value_Entries[row]->get_sensitive()});
        return rows;
    }
    // The pattern typed key by key at a person's pace (30 ms a key) over the entry's text.
    static ::testing::AssertionResult Type_Pattern(const std::string& text) {
        Gtk::Entry& entry = *W().Pattern_Entry;
        if (::testing::AssertionResult focused = Click_Into(entry); !focused) return focused;
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Type_Text(text, 30);
        if (!X_Input::Wait_Until([&] { return entry.get_text() == text; }, 3000))
            return ::testing::AssertionFailure() << "the pattern shows \"" << entry.get_text() << "\" for " << text;
        X_Input::Wait(30);
        return ::testing::AssertionSuccess();
    }
    // The entry emptied, then the pattern pasted into it at once (the clipboard and Ctrl+V).
    static ::testing::AssertionResult Paste_Pattern(const std::string& text) {
        Gtk::Entry& entry = *W().Pattern_Entry;
        if (::testing::AssertionResult focused = Click_Into(entry); !focused) return focused;
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Tap(GDK_KEY_BackSpace);
        if (!X_Input::Wait_Until([&] { return entry.get_text().empty(); }, 2000)) return ::testing::AssertionFailure() << "not emptied";
        X_Input::Paste_Text(text);
        if (!X_Input::Wait_Until([&] { return entry.get_text() == text; }, 3000))
            return ::testing::AssertionFailure() << "the pattern shows \"" << entry.get_text() << "\" for the pasted " << text;
        X_Input::Wait(30);
        return ::testing::AssertionSuccess();
    }
    // A click on Apply; the answers it queued.
    std::vector<std::string> Click_Apply() {
        Forget();
        X_Input::Click(*W().Apply_Button);
        X_Input::Wait_Until([&] { return !lines.empty() && lines.back() == "show scale"; }, 3000);
        return queued;
    }
};

// Given values, by a user's keys: typed key by key, each pattern's rows show what the same
// pattern pasted at once shows. A value the window derived for the highest symbol so far ("x"
// alone fills the octave: 2/1) is not kept for that symbol once a higher one comes: x keeps its
// preset (empty) and y is derived, 2/1; "p q" keeps p's preset $z (pi) and derives q = 2/1 / pi
// (worked out here in cents), and Apply makes 1/1, pi, 2/1 both ways. A rewrite from "a b c" to
// "bcab" leaves a and b as preset (empty) and derives c = 2/1.
TEST_F(Pattern_Dialog_By_Hand, GivenValuesTypedKeyByKeyAreThoseOfThePatternPastedAtOnce) {
    Open();
    ASSERT_TRUE(Ready_For_Hands(W()));
    ASSERT_TRUE(Tick(*W().Given_Radio));
    const double q_cents = 1200.0 * std::log2(2.0 / M_PI);
    const struct {
        const char* pattern;
        std::vector<std::string> values;
    } cases[] = {{"x y", {"", "2/1"}}, {"a b c", {"", "", "2/1"}}, {"W a", {"2/1", "1/1"}}, {"p q", {"$z", ""}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        ASSERT_TRUE(Type_Pattern(c.pattern));
        const std::vector<Row_State> typed = Rows();
        ASSERT_EQ(typed.size(), c.values.size());
        for (std::size_t row = 0; row + 1 < typed.size(); ++row) {
            EXPECT_EQ(typed[row].value, c.values[row]) << "row " << row + 1;
            EXPECT_TRUE(typed[row].value_free) << "row " << row + 1;
        }
        EXPECT_FALSE(typed.back().value_free) << "the highest symbol's value is derived";
        if (c.values.back().empty())
            EXPECT_NEAR(std::stod(typed.back().value), q_cents, 1e-6) << typed.back().value;
        else
            EXPECT_EQ(typed.back().value, c.values.back());
        const std::vector<std::string> typed_answers = c.values.front().empty() ? std::vector<std::string>{} : Click_Apply();
        const std::string typed_scale = Current_Scale();
        ASSERT_TRUE(Paste_Pattern(c.pattern));
        EXPECT_EQ(Rows(), typed);
        if (c.values.front().empty()) continue;  // an empty value would be asked for by the command
        EXPECT_EQ(Click_Apply(), typed_answers);
        EXPECT_EQ(Current_Scale(), typed_scale);
    }
    // The scale of "p q": pi, then the octave.
    const Scale_Bounded::Scale& made = Scale_Desktop::Current_Scale();
    ASSERT_EQ(Scale_Bounded::Length(made), 2);
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(made, 1), std::log2(M_PI), 1e-9);
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(made, 2), 1.0, 1e-9);

    // The rewrite of "a b c" typed key by key into "bcab".
    ASSERT_TRUE(Type_Pattern("a b c"));
    ASSERT_TRUE(Retype(*W().Find_Entry, "a:b:c"));
    ASSERT_TRUE(Retype(*W().Replace_Entry, "bc:a:b"));
    X_Input::Tap(GDK_KEY_Return);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return W().Pattern_Entry->get_text() == "bcab"; }, 2000)) << W().Pattern_Entry->get_text();
    const std::vector<Row_State> rewritten = Rows();
    ASSERT_EQ(rewritten.size(), 3u);
    EXPECT_EQ(rewritten[0].symbol, "<b>b</b>");
    EXPECT_EQ(rewritten[0].value, "");
    EXPECT_EQ(rewritten[1].value, "2/1");
    EXPECT_EQ(rewritten[2].value, "");
    ASSERT_TRUE(Paste_Pattern("bcab"));
    EXPECT_EQ(Rows(), rewritten);
    X_Input::Rest_Pointer();
}

// In cents the same: "x y" typed key by key keeps x's preset 1 (not the 1200 cents derived while
// x stood alone) and derives y = 1199; a size the user gave stays with its symbol when the pattern
// grows, the size derived before does not; a mode left takes no derived size along (back in
// Relative, o is 1 again, not its derived 999).
TEST_F(Pattern_Dialog_By_Hand, CentsTypedKeyByKeyAreThoseOfThePatternPastedAtOnce) {
    Open();
    ASSERT_TRUE(Ready_For_Hands(W()));
    ASSERT_TRUE(Tick(*W().Cents_Radio));
    ASSERT_TRUE(Type_Pattern("x y"));
    const std::vector<Row_State> typed = Rows();
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_DOUBLE_EQ(typed[0].size, 1.0);
    EXPECT_DOUBLE_EQ(typed[1].size, 1199.0);
    ASSERT_TRUE(Paste_Pattern("x y"));
    EXPECT_EQ(Rows(), typed);
    // "m n", then m = 200 typed; " o" typed at the end keeps it and derives o from both.
    ASSERT_TRUE(Type_Pattern("m n"));
    ASSERT_TRUE(Fill(*W().Size_Spins[0], 200));
    EXPECT_DOUBLE_EQ(Rows()[1].size, 1000.0);
    ASSERT_TRUE(Click_Into(*W().Pattern_Entry));
    X_Input::Tap(GDK_KEY_End);
    X_Input::Type_Text(" o", 30);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return W().Pattern_Entry->get_text() == "m n o"; }, 3000));
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_DOUBLE_EQ(Rows()[0].size, 200.0);
    EXPECT_DOUBLE_EQ(Rows()[1].size, 1.0) << "n's derived 1000 is not kept";
    EXPECT_DOUBLE_EQ(Rows()[2].size, 999.0);
    ASSERT_TRUE(Tick(*W().Relative_Radio));
    EXPECT_DOUBLE_EQ(Rows()[2].size, 1.0);
    EXPECT_EQ(Sum_Text(), "Sum of step sizes: 202.00000000");
    X_Input::Rest_Pointer();
}

// A pattern that cannot be read ("é a é€", pasted: the euro sign lies beyond the program's 8-bit
// text) shows "Illegal pattern" and nothing of the pattern before it: neither its properties
// ("Myhill's property", "self-inverse" of "a b a") nor its rows.
TEST_F(Pattern_Dialog_By_Hand, AnIllegalPatternShowsNothingOfThePatternBeforeIt) {
    Open();
    ASSERT_TRUE(Ready_For_Hands(W()));
    ASSERT_TRUE(Type_Pattern("a b a"));
    EXPECT_EQ(W().Myhill_Label->get_text(), "Myhill's property");
    EXPECT_EQ(W().Symmetry_Label->get_text(), "self-inverse");
    ASSERT_EQ(Shown_Rows(), 2);
    ASSERT_TRUE(Paste_Pattern("\u00e9 a \u00e9\u20ac"));
    EXPECT_EQ(Status_Text(), "Illegal pattern");
    EXPECT_EQ(W().Status_Label->get_name(), Red);
    EXPECT_EQ(W().Myhill_Label->get_text(), "");
    EXPECT_EQ(W().Symmetry_Label->get_text(), "");
    EXPECT_EQ(Sum_Text(), "");
    EXPECT_EQ(Shown_Rows(), 0);
    EXPECT_FALSE(W().Size_Buttons->get_visible());
    Forget();
    X_Input::Click(*W().Apply_Button);
    X_Input::Wait(100);
    EXPECT_TRUE(lines.empty());
    // The euro sign deleted: "é a é" is a pattern again, with its properties.
    ASSERT_TRUE(Click_Into(*W().Pattern_Entry));
    X_Input::Tap(GDK_KEY_End);
    X_Input::Tap(GDK_KEY_BackSpace);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Status_Text() == "Number of tones: 3"; }, 2000)) << Status_Text();
    EXPECT_EQ(W().Myhill_Label->get_text(), "Myhill's property");
    EXPECT_EQ(W().Symmetry_Label->get_text(), "self-inverse");
    EXPECT_EQ(Shown_Rows(), 2);
    X_Input::Rest_Pointer();
}

}  // namespace
