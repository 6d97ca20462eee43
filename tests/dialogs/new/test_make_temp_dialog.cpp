// The "New Temperament" window: its first state, the answers and lines of the four kinds, the
// buttons that work in the window (remainder, ET fifth, approximation, Get From Scale, the
// notation button, Show Beats and Show Temperings, the radar), the rows following the size, the
// kind kept, the stored height and the table's capacity.
#include "dialogs/dialog_session.hpp"
#include "dialogs/new/make_temp_dialog.hpp"
#include "gui/generator_history.hpp"
#include "notation/pitch_notations.hpp"

namespace {

using Make_Temp_Dialog_Pkg::Make_Temp_Dialog;
using Make_Temp_Dialog_Pkg::Make_Temp_Dialog_Record;
using Make_Temp_Dialog_Pkg::Tempering_Kind;

// The chosen kind and both histories are package variables, not members of the window, so they
// would carry over from one test to the next. Resetting them before the window opens gives every
// test here the same first state: comma parts, and combos without entries left by an earlier
// command.
class Make_Temp_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Make_Temp_Dialog_Pkg::Comma_History.clear();
        Cycle_Dialog_Pkg::Generator_History.clear();
        Make_Temp_Dialog_Pkg::Tempering = Tempering_Kind::COMMA_PART;
    }
    // Opens the window through the real menu item, then drops what has been recorded so far, so
    // that `queued` and `lines` hold just what the test itself causes. A command typed before this
    // call, such as "equaltemp 12", therefore does not show up in `lines`.
    Make_Temp_Dialog_Record& Open() {
        Make_Temp_Dialog_Record& dialog = Open_From_Menu("New", "_Temperament", Make_Temp_Dialog);
        Forget();
        return dialog;
    }
    // Rows are counted from 1 as in the window, while `Part_Entries` counts from 0. The vector is
    // as long as the table's capacity and holds null beyond the shown rows, so a row must lie
    // within the current size: `at` stops an index past the capacity but not a null entry.
    static void Set_Rows(Make_Temp_Dialog_Record& dialog, const std::vector<std::pair<int, std::string>>& rows) {
        for (const auto& [row, text] : rows) dialog.Part_Entries.at(static_cast<std::size_t>(row - 1))->set_text(text);
    }
    static std::string Row(Make_Temp_Dialog_Record& dialog, int row) {
        return dialog.Part_Entries.at(static_cast<std::size_t>(row - 1))->get_text().raw();
    }
    // The caption sits in a label inside the button's inner box, so it is looked up among the
    // box's children. `get_label` keeps the mnemonic underscore, which is why the expected texts
    // read "Set _Notation". Without a label the result is empty.
    static std::string Button_Label(Gtk::Button& button) {
        for (Gtk::Widget* part : Calc_Button_Pkg::Inner_Box(button)->get_children())
            if (auto* text = dynamic_cast<Gtk::Label*>(part)) return text->get_label().raw();
        return {};
    }
    // Builds the expected answers of a run whose rows were empty: the leading answers, then the
    // zeros, then the row of the remainder. For size n the zeros number n - 1, so size 12 with
    // four leading answers gives 4 + 11 + 1 = 16.
    static std::vector<std::string> Zeros_Then(std::vector<std::string> first, int zeros, const std::string& last) {
        first.insert(first.end(), static_cast<std::size_t>(zeros), "0");
        first.push_back(last);
        return first;
    }
};

TEST_F(Make_Temp_Dialog_Window, ItOpensWithTwelveRowsOfTheCurrentNotationAndThePythagoreanComma) {
    Make_Temp_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "New Temperament");
    EXPECT_EQ(dialog.Help_Subject(), "LINEARTEMP/TEMPERAMENT\nLINEARTEMP/GIVENBEATS\nLINEARTEMP/RELBEATS");
    int width = 0, height = 0;
    // This reads the requested height, not the allocated one, so it can be checked before the
    // window has been laid out. 534 is the height used when the settings store none.
    dialog.get_size_request(width, height);
    EXPECT_EQ(height, 534);
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 12);
    EXPECT_EQ(Make_Temp_Dialog_Pkg::Shown_Rows, 12);
    // Index 11 is the twelfth row and index 12 would be the thirteenth: slots beyond the size
    // exist but stay null.
    EXPECT_EQ(dialog.Part_Entries[11] != nullptr && dialog.Part_Entries[12] == nullptr, true);
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2/1");
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "3/2");
    EXPECT_EQ(dialog.Comma_Entry->get_text(), "$p");
    // 531441/524288 is 3^12 / 2^19, the amount by which twelve fifths of 3/2 exceed seven octaves.
    EXPECT_EQ(dialog.Comma_Entry->get_tooltip_text(), "$p = 531441/524288");
    EXPECT_EQ(dialog.Title_Label->get_text(), "Comma Parts (use 'x' to indicate any remainder)");
    EXPECT_EQ(Button_Label(*dialog.Notation_Button), "Set _Notation to E12");
    EXPECT_EQ(Combo_Texts(*dialog.Generator_Combo), (std::vector<std::string>{"3/2", "4/3", "5/4", "$0", ""}));
    EXPECT_EQ(Combo_Texts(*dialog.Comma_Combo).front(), "$p");
    // The rows name the chain of fifths: C G, G D, ... each step's upper note the next one's lower.
    EXPECT_EQ(dialog.Left_Labels[0]->get_text(), " C");
    EXPECT_EQ(dialog.Right_Labels[0]->get_text(), " G");
    for (int i = 1; i < 12; ++i) EXPECT_EQ(dialog.Left_Labels[i]->get_text(), dialog.Right_Labels[i - 1]->get_text()) << i;
    EXPECT_EQ(dialog.Left_Labels[1]->get_text(), " G");
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
    EXPECT_TRUE(dialog.Show_Beats_Button->get_sensitive());
    EXPECT_FALSE(dialog.Get_From_Scale_Button->get_sensitive()) << "the scale is empty";
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "make_temp_dialog.png").string()));
}

// A size typed and Apply pressed by its mnemonic (Alt+A) with the focus still in the size: the
// rows follow the typed size, and the command is answered with that size and its rows.
TEST_F(Make_Temp_Dialog_Window, ATypedSizeCountsWhenApplyIsPressedByItsKey) {
    Make_Temp_Dialog_Record& dialog = Click_Menu("New", "_Temperament", Make_Temp_Dialog);
    // This test opens the window with a real click instead of `Open`, so it has to clear the
    // records itself.
    Forget();
    ASSERT_TRUE(Ready_For_Hands(dialog));
    ASSERT_TRUE(Type_Over(*dialog.Size_Spin, "5"));
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Alt_L});
    // A real key event arrives by way of the X server, so the test polls for the first command
    // line, for up to 3000 ms, before it looks at the results.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000)) << Status();
    EXPECT_EQ(Make_Temp_Dialog_Pkg::Shown_Rows, 5);
    // Five rows give four zeros and the "x". The size answer carries a leading blank, " 5", and
    // the comparison is exact.
    EXPECT_EQ(queued, Zeros_Then({" 5", "2/1", "3/2", "$p"}, 4, "x"));
    EXPECT_EQ(lines.front(), "lineartemp/temperament");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 5) << Status();
    dialog.Cancel_Button->clicked();
    X_Input::Rest_Pointer();
}

TEST_F(Make_Temp_Dialog_Window, ApplyWithEmptyRowsQueuesZerosAndTheRemainderLast) {
    Make_Temp_Dialog_Record& dialog = Open();
    dialog.Apply_Button->clicked();
    // The order is size, octave, generator, comma, then the rows from 1 to 12. No row holds an
    // "x", so the last one is made the remainder.
    EXPECT_EQ(queued, Zeros_Then({" 12", "2/1", "3/2", "$p"}, 11, "x"));
    EXPECT_EQ(lines, (std::vector<std::string>{"lineartemp/temperament", "show scale"}));
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Scale_Win_Interface::Deferred_Line_Count(), 0u);
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    // The row shows " 0" with a leading blank although the answer sent for it was "0". Apply
    // writes the completed rows back into the window, which matters to any later Apply.
    EXPECT_EQ(Row(dialog, 1), " 0");
    EXPECT_EQ(Row(dialog, 12), "x");
    EXPECT_EQ(Cycle_Dialog_Pkg::Generator_History.front(), "3/2");
    EXPECT_TRUE(dialog.Get_From_Scale_Button->get_sensitive()) << "the refresh after the command";

    // "x", " X " and "x " mark the remainder, "2x" does not; a row of blanks goes as an empty line.
    for (const char* mark : {"x", " X ", "x "}) {
        // The previous Apply left zeros and possibly an "x" in row 12. Without clearing, row 12
        // could still hold that mark and would not be answered with "0".
        dialog.Clear_Button->clicked();
        Set_Rows(dialog, {{3, mark}});
        Forget();
        dialog.Apply_Button->clicked();
        // Four leading answers and twelve rows make 16, and row r sits at index r + 3: row 3 at 6,
        // row 12 at 15. The assertion comes first because the lines below index into the vector.
        ASSERT_EQ(queued.size(), 16u) << mark;
        EXPECT_EQ(queued[15], "0") << mark;
        EXPECT_EQ(Row(dialog, 12), " 0") << mark;
    }
    dialog.Clear_Button->clicked();
    Set_Rows(dialog, {{3, "2x"}, {4, "   "}});
    Forget();
    dialog.Apply_Button->clicked();
    ASSERT_EQ(queued.size(), 16u);
    // "2x" goes out unchanged as an ordinary value, so row 12 still has to become the remainder.
    EXPECT_EQ(queued[6], "2x");
    EXPECT_EQ(queued[7], "");
    EXPECT_EQ(queued[15], "x");
}

TEST_F(Make_Temp_Dialog_Window, BeatRatesSendTheStepsAfterTheRemainderFirstAndRelativeBeatsCloseTheCircle) {
    Make_Temp_Dialog_Record& dialog = Open();
    // Switching the radio button takes effect at once: it sets the package's kind and refreshes
    // the title and the sensitivity, without an Apply.
    dialog.Beats_Radio->set_active(true);
    EXPECT_EQ(Make_Temp_Dialog_Pkg::Tempering, Tempering_Kind::BEAT_FREQUENCY);
    EXPECT_EQ(dialog.Title_Label->get_text(), "Beat Rates in Hz (use one 'x' to indicate the remainder)");
    EXPECT_FALSE(dialog.Comma_Combo->get_sensitive());
    EXPECT_TRUE(dialog.Generator_Entry->get_icon_name(Gtk::ENTRY_ICON_SECONDARY).size() > 0);
    // The values differ as texts, "0.1" in row 1 and "0.10" in row 10, so the queue shows exactly
    // which row each answer came from.
    for (int i = 1; i <= 12; ++i) Set_Rows(dialog, {{i, "0." + std::to_string(i)}});
    Set_Rows(dialog, {{4, "x"}});
    dialog.Apply_Button->clicked();
    // With the "x" in row 4, 12 - 4 = 8 rows follow it, hence " 8" in the place of the comma. Rows
    // 5 to 12 come next, then rows 1 to 3. The "x" itself is not sent, which leaves 4 + 11 = 15
    // answers.
    EXPECT_EQ(queued, (std::vector<std::string>{" 12", "2/1", "3/2", " 8", "0.5", "0.6", "0.7", "0.8", "0.9", "0.10", "0.11", "0.12",
                                                "0.1", "0.2", "0.3"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "lineartemp/givenbeats");
    EXPECT_FALSE(Scale_Callbacks::Command_Warned) << Status();

    // Without an "x" the last row becomes it and no step lies after it.
    Set_Rows(dialog, {{4, "0.4"}});
    Forget();
    dialog.Apply_Button->clicked();
    ASSERT_EQ(queued.size(), 15u);
    // The remainder now stands in row 12 and 12 - 12 = 0 rows follow it, so the rates start at row
    // 1. The "0.12" that row 12 held is replaced by the "x".
    EXPECT_EQ(queued[3], " 0");
    EXPECT_EQ(queued[4], "0.1");
    EXPECT_EQ(Row(dialog, 12), "x");

    dialog.Relative_Radio->set_active(true);
    EXPECT_EQ(dialog.Title_Label->get_text(), "Relative Beat Rates");
    dialog.Clear_Button->clicked();
    Forget();
    dialog.Apply_Button->clicked();
    // This kind answers "1/1" where the comma would go and sends the rows as the window shows
    // them, so an empty row goes out as " 0" with its blank, unlike the "0" of the comma parts.
    std::vector<std::string> relative = {" 12", "2/1", "3/2", "1/1"};
    relative.insert(relative.end(), 11, " 0");
    relative.push_back("x");
    EXPECT_EQ(queued, relative) << "the rows as they are";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "lineartemp/relbeats");

    // A generator in cents: the box, and nothing runs, for both kinds of beats.
    for (Gtk::RadioButton* radio : {dialog.Beats_Radio, dialog.Relative_Radio}) {
        radio->set_active(true);
        // "700.0" is a size in cents and not a ratio, so beats cannot be worked out from it. Show
        // Beats greys as soon as the text changes, while Apply refuses with a box.
        dialog.Generator_Entry->set_text("700.0");
        EXPECT_FALSE(dialog.Show_Beats_Button->get_sensitive());
        Forget();
        // Both kinds run through this loop, so the boxes are emptied in each round and the count
        // of one belongs to this Apply alone.
        boxes.clear();
        dialog.Apply_Button->clicked();
        EXPECT_TRUE(lines.empty());
        EXPECT_TRUE(queued.empty());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].message, "For temperaments calculated from beats the formal fifth must be rational");
        EXPECT_EQ(boxes[0].parent, &dialog);
    }
}

TEST_F(Make_Temp_Dialog_Window, CentsSetTheCommaToOneCentAndGreyItsCombo) {
    Make_Temp_Dialog_Record& dialog = Open();
    dialog.Cents_Radio->set_active(true);
    // With a comma of one cent, a part of the comma is itself a number of cents. That lets this
    // kind use the same "lineartemp/temperament" command: "-2.5" in row 1 goes out as it stands.
    EXPECT_EQ(dialog.Comma_Entry->get_text(), "1.0");
    EXPECT_FALSE(dialog.Comma_Combo->get_sensitive());
    EXPECT_EQ(dialog.Title_Label->get_text(), "Cents (use 'x' to indicate any remainder)");
    EXPECT_TRUE(dialog.Generator_Entry->get_icon_name(Gtk::ENTRY_ICON_SECONDARY).empty());
    Set_Rows(dialog, {{1, "-2.5"}});
    dialog.Apply_Button->clicked();
    ASSERT_EQ(queued.size(), 16u);
    EXPECT_EQ(queued[3], "1.0");
    EXPECT_EQ(queued[4], "-2.5");
    EXPECT_EQ(lines.front(), "lineartemp/temperament");
    // Another kind keeps the one cent.
    dialog.Comma_Parts_Radio->set_active(true);
    EXPECT_EQ(dialog.Comma_Entry->get_text(), "1.0");
    EXPECT_TRUE(dialog.Comma_Combo->get_sensitive());
}

TEST_F(Make_Temp_Dialog_Window, ACommaOrGeneratorThatIsNoPitchGreysTheApplyButtons) {
    Make_Temp_Dialog_Record& dialog = Open();
    dialog.Comma_Entry->set_text("abc");
    EXPECT_EQ(dialog.Comma_Entry->get_tooltip_text(), "Enter comma to distribute");
    EXPECT_FALSE(dialog.Ok_Button->get_sensitive());
    EXPECT_FALSE(dialog.Apply_Button->get_sensitive());
    dialog.Comma_Entry->set_text("81/80");
    // The tooltip gives the ratio and its size: 1200 * log2(81/80) is 21.5063 cents.
    EXPECT_EQ(dialog.Comma_Entry->get_tooltip_text(), " 81/80, 21.5063 cents");
    EXPECT_TRUE(dialog.Ok_Button->get_sensitive());
    // The comma is valid again by now, so the greyed buttons come from the generator alone.
    dialog.Generator_Entry->set_text("$99");
    EXPECT_FALSE(dialog.Ok_Button->get_sensitive());
    EXPECT_FALSE(dialog.Show_Beats_Button->get_sensitive());
    // OK with a generator that is no pitch: its box, nothing runs, the window stays.
    dialog.Ok_Button->clicked();
    // The button is greyed, but `clicked()` emits the signal regardless, so the handler itself has
    // to refuse. Pumping gives a close the chance to happen before the window is checked to be
    // still there.
    Gui_Test::Pump();
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Make_Temp_Dialog(), &dialog);
}

TEST_F(Make_Temp_Dialog_Window, RemainderEtFifthAndApproximatedParts) {
    Make_Temp_Dialog_Record& dialog = Open();
    // Emptying the entry first shows that the value below comes from the button and not from the
    // initial "$p".
    dialog.Comma_Entry->set_text("");
    dialog.Remainder_Button->clicked();
    EXPECT_EQ(dialog.Comma_Entry->get_text(), "531441/524288");
    dialog.Size_Spin->set_value(5);
    dialog.Remainder_Button->clicked();
    // Five fifths are 243/32, about 7.59. The nearest power of two is 8, three octaves, which
    // leaves 243/256. The result may thus lie below 1/1; it is not folded up to 243/128.
    EXPECT_EQ(dialog.Comma_Entry->get_text(), "243/256");

    dialog.Size_Spin->set_value(12);
    dialog.Et_Fifth_Button->clicked();
    // The fifth of 701.955 cents goes to the nearest step of twelve equal: seven steps of 100
    // cents.
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "700.0000000");
    dialog.Generator_Entry->set_text("abc");
    dialog.Et_Fifth_Button->clicked();
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "700.0000000") << "3/2 when the generator is no pitch";
    // A bad octave: its box, and the generator emptied.
    dialog.Octave_Entry->set_text("");
    boxes.clear();
    dialog.Et_Fifth_Button->clicked();
    EXPECT_EQ(dialog.Generator_Entry->get_text(), "");
    EXPECT_EQ(boxes.size(), 1u);

    // The rows cover the different cases: decimals become ratios (0.0833333 is close to 1/12 =
    // 0.08333...), while the "x", a value that is a ratio already and an empty row keep their
    // text.
    Set_Rows(dialog, {{1, "0.25"}, {2, "x"}, {3, "3/2"}, {4, "0.0833333"}, {5, ""}});
    dialog.Approximate_Button->clicked();
    EXPECT_EQ(Row(dialog, 1), "1/4");
    EXPECT_EQ(Row(dialog, 2), "x");
    EXPECT_EQ(Row(dialog, 3), "3/2");
    EXPECT_EQ(Row(dialog, 4), "1/12");
    EXPECT_EQ(Row(dialog, 5), "");
    EXPECT_TRUE(lines.empty());
}

TEST_F(Make_Temp_Dialog_Window, GetFromScaleReadsTheTwelfthsOfTwelveEqual) {
    // The scale has to exist before the window opens, because Get From Scale is greyed for an
    // empty scale.
    Type("equaltemp 12");
    Make_Temp_Dialog_Record& dialog = Open();
    // Size 7 and octave 3/1 differ from the scale on purpose, so the 12 and 2/1 checked below must
    // have been read from it.
    dialog.Size_Spin->set_value(7);
    dialog.Octave_Entry->set_text("3/1");
    ASSERT_TRUE(dialog.Get_From_Scale_Button->get_sensitive());
    dialog.Get_From_Scale_Button->clicked();
    EXPECT_EQ(dialog.Size_Spin->get_value_as_int(), 12);
    EXPECT_EQ(dialog.Octave_Entry->get_text(), "2/1");
    // A fifth of 700 cents is 1.955 cents narrower than 3/2, and twelve times that is the
    // Pythagorean comma of 23.46 cents, so each row holds one twelfth of it.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(Row(dialog, i), "1/12") << i;
    EXPECT_TRUE(lines.empty());

    // 1/1 is zero cents wide and no interval can be expressed as a part of it, so a box answers
    // instead of a division by zero.
    dialog.Comma_Entry->set_text("1/1");
    boxes.clear();
    dialog.Get_From_Scale_Button->clicked();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Cannot calculate parts of a 0 cents comma");
    EXPECT_EQ(boxes[0].parent, nullptr);

    // Choosing cents also replaces the "1/1" in the comma entry with "1.0", so the next reading
    // works again.
    dialog.Cents_Radio->set_active(true);
    dialog.Get_From_Scale_Button->clicked();
    // This is 700 - 701.95500087. In cents a narrowed fifth is negative, whereas the same
    // narrowing read as +1/12 in comma parts.
    EXPECT_EQ(Row(dialog, 1), "-1.95500087");
    dialog.Beats_Radio->set_active(true);
    // "701.955" is almost 3/2 but is written in cents, and the beat kinds need an exact ratio.
    dialog.Generator_Entry->set_text("701.955");
    boxes.clear();
    dialog.Get_From_Scale_Button->clicked();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Generator must be a rational value");
}

TEST_F(Make_Temp_Dialog_Window, TheNotationButtonSetsTheSystemOfTheSize) {
    Make_Temp_Dialog_Record& dialog = Open();
    dialog.Size_Spin->set_value(19);
    EXPECT_EQ(Button_Label(*dialog.Notation_Button), "Set _Notation to E19");
    dialog.Notation_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"set notation E19"});
    EXPECT_EQ(Pitch_Notations::Current_Code(), "E19");
    // The refresh names the rows in the new system: the seventh fifth is 2187/2048.
    EXPECT_EQ(dialog.Right_Labels[6]->get_text().raw(),
              Pitch_Notations::Note_Name_Image(Pitches::From_Fraction(2187, 2048), Pitch_Notations::Notation_Code::E19, Pitches::Unison, 1.0));
}

TEST_F(Make_Temp_Dialog_Window, ShowBeatsAndShowTemperingsApplyFirstAndStopWhenThatFails) {
    Make_Temp_Dialog_Record& dialog = Open();
    dialog.Show_Beats_Button->clicked();
    // Both buttons first do a whole Apply, then name two intervals: the generator 3/2 and 4/3,
    // which is what 3/2 leaves of the octave 2/1.
    EXPECT_EQ(lines, (std::vector<std::string>{"lineartemp/temperament", "show scale", "show beats 3/2 4/3"}));
    Forget();
    dialog.Show_Temperings_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"lineartemp/temperament", "show scale", "show/units temperings 3/2 4/3"}));

    // A row's text does not grey the buttons, so the error surfaces when the command runs. After
    // the failure neither the listing nor the beats follow, as they would describe a scale the
    // command did not make.
    Set_Rows(dialog, {{2, "abc"}});
    Forget();
    dialog.Show_Beats_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"lineartemp/temperament"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    Forget();
    dialog.Show_Temperings_Button->clicked();
    EXPECT_EQ(lines, std::vector<std::string>{"lineartemp/temperament"});
}

TEST_F(Make_Temp_Dialog_Window, TheRowsFollowTheSizeAndEnterCopiesARowDown) {
    Make_Temp_Dialog_Record& dialog = Open();
    // Rows 5 and 6 lie on either side of the coming cut to size 5: the first must keep its text
    // and the second must lose it.
    Set_Rows(dialog, {{1, "1/4"}, {5, "1/6"}, {6, "1/7"}, {12, "x"}});
    dialog.Size_Spin->set_value(5);
    EXPECT_EQ(Make_Temp_Dialog_Pkg::Shown_Rows, 5);
    EXPECT_EQ(dialog.Part_Entries[5], nullptr);
    // Each row puts three widgets in the table, its entry and the two note labels, so five rows
    // make 15.
    EXPECT_EQ(dialog.Parts_Table->get_children().size(), 15u);
    EXPECT_EQ(Row(dialog, 5), "1/6");
    dialog.Size_Spin->set_value(8);
    EXPECT_EQ(Row(dialog, 1), "1/4");
    EXPECT_EQ(Row(dialog, 6), "") << "a row built again starts empty";
    EXPECT_EQ(dialog.Part_Entries[0]->get_tooltip_text(), "Enter ratio or linear value, empty=zero, x=remainder");
    EXPECT_EQ(dialog.Left_Labels[7]->get_text(), dialog.Right_Labels[6]->get_text());

    // Activating an entry is what Enter does: the text goes to the next row and the focus follows
    // it.
    dialog.Part_Entries[0]->activate();
    EXPECT_EQ(Row(dialog, 2), "1/4");
    EXPECT_TRUE(dialog.Part_Entries[1]->is_focus());
    // Index 7 is the last of the eight shown rows. There is no row below to copy to, so the focus
    // moves on to OK.
    dialog.Part_Entries[7]->activate();
    EXPECT_TRUE(dialog.Ok_Button->is_focus());
    EXPECT_TRUE(lines.empty()) << "Enter in the last row does not press OK";

    dialog.Clear_Button->clicked();
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(Row(dialog, i), "") << i;
}

TEST_F(Make_Temp_Dialog_Window, TheKindOutlivesTheWindowAndTheHeightIsStored) {
    Make_Temp_Dialog_Record& dialog = Open();
    dialog.Relative_Radio->set_active(true);
    // The allocated height is meaningful once the window has been laid out, and it has to be read
    // before Cancel, after which `dialog` must not be used.
    Gui_Test::Settle(dialog);
    const int height = dialog.get_allocated_height();
    dialog.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Make_Temp_Dialog(), nullptr);
    EXPECT_EQ(Orvel_Ini::Get_Integer("New_Temperament_Dialog_Size", 0), height);
    Make_Temp_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Relative_Radio->get_active());
    EXPECT_EQ(again.Title_Label->get_text(), "Relative Beat Rates");
    EXPECT_FALSE(again.Generator_Entry->get_icon_name(Gtk::ENTRY_ICON_SECONDARY).empty());
    // OK applies and closes.
    again.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines.front(), "lineartemp/relbeats");
    EXPECT_EQ(Make_Temp_Dialog(), nullptr);
}

TEST_F(Make_Temp_Dialog_Window, TheRadarOpensTheToneCircleInItsRadarView) {
    Make_Temp_Dialog_Record& dialog = Open();
    // The fake stands in for the tone circle and notes the arguments of each opening in the
    // vector. It has to be in place before the click, and the vector is taken by reference so that
    // the later entry is seen.
    std::vector<Window_Registry::Arguments>& circle = Fake_Window("Circle_Dialog_Pkg");
    dialog.Radar_Button->clicked();
    EXPECT_EQ(circle, std::vector<Window_Registry::Arguments>{{"radar"}});
}

// The settings of the table's capacity and of the notation family.
class Make_Temp_Dialog_Settings : public Make_Temp_Dialog_Window {
protected:
    // Hands the text chosen by a derived fixture to the session. Each of them sets `settings`
    // before it calls this class's `SetUp`, since the text has to be there when the session
    // starts.
    std::string More_Settings() override { return settings; }
    std::string settings;
};

class Make_Temp_Dialog_Lt : public Make_Temp_Dialog_Settings {
protected:
    void SetUp() override {
        settings = "ET_Notation_Prefix LT\n";
        Make_Temp_Dialog_Settings::SetUp();
    }
};

TEST_F(Make_Temp_Dialog_Lt, UnderLtTheButtonAlsoSetsTheParametersWithThePlaceOfTheRemainder) {
    Make_Temp_Dialog_Record& dialog = Open();
    EXPECT_EQ(Button_Label(*dialog.Notation_Button), "Set _Notation to LT");
    EXPECT_EQ(dialog.Notation_Button->get_tooltip_text(),
              "Set the LT parameters according to scale size, octave, generator and position of 'x'");
    Set_Rows(dialog, {{9, "x"}});
    dialog.Notation_Button->clicked();
    // The notation line comes before the parameters. The mark is in row 9 of 12, three rows before
    // the end, and the third parameter is -3.
    EXPECT_EQ(lines, (std::vector<std::string>{"set notation LT", "set lt_pars  7 12 -3 2/1"}));
}

class Make_Temp_Dialog_Small : public Make_Temp_Dialog_Settings {
protected:
    void SetUp() override {
        settings = "Temperament_Dialog_Rows 20\nNew_Temperament_Dialog_Size 400\nNew_Temperament_Farey_Order 3\n";
        Make_Temp_Dialog_Settings::SetUp();
    }
};

TEST_F(Make_Temp_Dialog_Small, TheCapacityHeightAndOrderComeFromTheSettings) {
    Make_Temp_Dialog_Record& dialog = Open();
    double lower = 0, upper = 0;
    dialog.Size_Spin->get_range(lower, upper);
    EXPECT_EQ(lower, 2);
    EXPECT_EQ(upper, 20);
    // The vector has the length of the capacity, 20, whatever the size shown. The same number is
    // the upper bound of the size.
    EXPECT_EQ(dialog.Part_Entries.size(), 20u);
    int width = 0, height = 0;
    dialog.get_size_request(width, height);
    EXPECT_EQ(height, 400);
    EXPECT_EQ(dialog.Approximate_Button->get_tooltip_text(),
              "Approximate the values by ratios with highest denominator 3 (orvel.ini: New_Temperament_Farey_Order)");
    // With denominators up to 3 the neighbours of 0.4 are 1/3, off by 0.067, and 1/2, off by 0.1,
    // so 1/3 is chosen.
    Set_Rows(dialog, {{1, "0.4"}});
    dialog.Approximate_Button->clicked();
    EXPECT_EQ(Row(dialog, 1), "1/3");
    // A scale larger than the table fills only the rows there are.
    Type("equaltemp 31");
    dialog.Get_From_Scale_Button->clicked();
    EXPECT_EQ(Make_Temp_Dialog_Pkg::Shown_Rows, 20);
    EXPECT_FALSE(Row(dialog, 20).empty());
}

class Make_Temp_Dialog_No_Rows : public Make_Temp_Dialog_Settings {
protected:
    void SetUp() override {
        settings = "Temperament_Dialog_Rows 0\n";
        Make_Temp_Dialog_Settings::SetUp();
    }
};

TEST_F(Make_Temp_Dialog_No_Rows, ACapacityBelowOneCountsAsFiftyFive) {
    Make_Temp_Dialog_Record& dialog = Open();
    double lower = 0, upper = 0;
    dialog.Size_Spin->get_range(lower, upper);
    // A capacity of 0 would lie below the smallest size of 2, so the setting is replaced by 55,
    // which both the size's upper bound and `Max_Rows` then show.
    EXPECT_EQ(upper, 55);
    EXPECT_EQ(Make_Temp_Dialog_Pkg::Max_Rows, 55);
}

}  // namespace
