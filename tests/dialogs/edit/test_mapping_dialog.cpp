// The keyboard-mapping editor window: opened from the Edit menu and the toolbar, its rows for a map
// size, the fills and the shift through its buttons, Apply's checks and store into the current
// mapping with the commands around it, Open and Save As through the file chooser, the frequency
// list, and its height.
#include <cmath>
#include <cstdio>
#include <fstream>

#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/mapping_dialog.hpp"
#include "model/note_map.hpp"

namespace {

using Mapping_Dialog_Pkg::Mapping_Dialog_Record;

// Tests drive the window through its widgets and read results from the base class: lines holds the
// commands sent, boxes the messages shown, answers and chosen the replies queued for them. Forget
// is called right before the action whose lines and boxes are counted. A reference from Open dies
// with the window, on Cancel or an accepted OK.
class Mapping_Window : public Dialog_Session {
protected:
    Mapping_Dialog_Record& Open() {
        // The accessor is passed as a function, not called here, because the window exists only
        // once the menu item has run.
        Mapping_Dialog_Record& window = Open_From_Menu("Edit", "Edit ma_pping", &Mapping_Dialog_Pkg::Mapping_Dialog);
        Gui_Test::Pump();
        return window;
    }
    // Reads the open window through the accessor, so it needs one open and a row r that exists:
    // Degree_Entries holds nullptr past the last row.
    static std::string Row(int r) { return Mapping_Dialog_Pkg::Mapping_Dialog()->Degree_Entries[static_cast<std::size_t>(r)]->get_text(); }
    static std::vector<std::string> Rows(int count) {
        std::vector<std::string> rows;
        for (int r = 0; r < count; ++r) rows.push_back(Row(r));
        return rows;
    }
    static void Set_Row(int r, const std::string& text) {
        Mapping_Dialog_Pkg::Mapping_Dialog()->Degree_Entries[static_cast<std::size_t>(r)]->set_text(text);
        Gui_Test::Pump();
    }
    static void Set_Size(Mapping_Dialog_Record& w, int size) {
        // Setting the value rebuilds the rows; a row removed by shrinking becomes nullptr, so an
        // entry pointer kept from before must not be used after this.
        w.Size_Spin->set_value(size);
        Gui_Test::Pump();
    }
    // The program's stored mapping, not the window's fields; the two differ until Apply succeeds.
    static const Note_Map::Key_Map& Map() { return Scale_Desktop::Current_Map(); }
};

TEST_F(Mapping_Window, TheMenuAndTheToolbarOpenTheOneWindowOnTheCurrentMapping) {
    Mapping_Dialog_Record& window = Open();
    EXPECT_EQ(window.get_title(), "Edit MIDI Keyboard Mapping");
    EXPECT_EQ(window.Frequency_Entry->get_text(), "261.625565");
    // The starting mapping has size 0, which has no degrees to edit: row 0 stays as a greyed note
    // and the fills are off.
    EXPECT_EQ(window.Degree_Entries[0]->get_text(), "(linear mapping)");
    EXPECT_FALSE(window.Degree_Entries[0]->get_sensitive());
    EXPECT_FALSE(window.Fill_Box->get_sensitive());
    window.Middle_Key_Spin->set_value(62);  // an unapplied edit stays when the window is opened again
    g_signal_emit_by_name(Window().Tool_Mapping->gobj(), "clicked");
    Gui_Test::Pump();
    // The same address shows that the toolbar presented the existing window instead of building a
    // second one.
    EXPECT_EQ(Mapping_Dialog_Pkg::Mapping_Dialog(), &window);
    EXPECT_EQ(window.Middle_Key_Spin->get_value_as_int(), 62);
    EXPECT_TRUE(Dialog_Session::Shows_On_Screen(window, work.File("mapping.png")));
}

TEST_F(Mapping_Window, SizeTwelveShowsOneOctaveOfKeysAndTheGreyedFormalOctaveRow) {
    Mapping_Dialog_Record& w = Open();
    Set_Size(w, 12);
    // Row r stands for key middle key + r: with middle key 60, row 0 is C 4, row 11 is key 71 and
    // row 12 key 72, where the pattern repeats.
    EXPECT_EQ(w.Key_Labels[0]->get_text(), "C 4");
    EXPECT_EQ(w.Key_Labels[11]->get_text(), "B 4");
    EXPECT_EQ(w.Key_Labels[12]->get_text(), "C 5");
    EXPECT_FALSE(w.Degree_Entries[12]->get_editable());
    EXPECT_EQ(w.Degree_Entries[13], nullptr);
    w.Middle_Key_Spin->set_value(127);
    // The last mapped key may not pass 127, so the highest middle key is 128 - size: 128 - 12 =
    // 116.
    EXPECT_EQ(w.Middle_Key_Spin->get_value_as_int(), 116);
    w.Middle_Key_Spin->set_value(60);
    Set_Row(0, "3");
    w.Octave_Degree_Spin->set_value(12);
    Gui_Test::Pump();
    // The octave row is computed as row 0's degree plus the formal octave degree, 3 + 12 = 15.
    EXPECT_EQ(Row(12), "15");
    // Growing keeps the typed rows; shrinking removes rows.
    Set_Row(1, "typed");
    Set_Size(w, 14);
    EXPECT_EQ(Row(1), "typed");
    Set_Size(w, 2);
    EXPECT_EQ(w.Degree_Entries[3], nullptr);
    Set_Size(w, 128);
    // At 128 rows the same limit leaves only 0, and row 127 is an ordinary degree that can be
    // typed, not the octave row.
    EXPECT_EQ(w.Middle_Key_Spin->get_value_as_int(), 0);
    EXPECT_TRUE(w.Degree_Entries[127]->get_editable());
}

TEST_F(Mapping_Window, FillsAndTheShiftButtonsWriteTheRows) {
    Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    Mapping_Dialog_Record& w = Open();
    Set_Size(w, 12);
    w.Fill_Degrees_Button->clicked();
    Gui_Test::Pump();
    // Key i gets i * 7 / 12 rounded to the nearest degree: key 5 gives 2.92, so 3, and key 6 gives
    // 3.5, so 4.
    EXPECT_EQ(Rows(12), (std::vector<std::string>{"0", "1", "1", "2", "2", "3", "4", "4", "5", "5", "6", "6"}));
    EXPECT_EQ(w.Octave_Degree_Spin->get_value_as_int(), 7);
    // A negative octave degree makes Fill count downwards, and Fill leaves that octave degree as
    // it is.
    w.Octave_Degree_Spin->set_value(-12);
    w.Fill_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Row(1), "-1");
    EXPECT_EQ(Row(11), "-11");
    EXPECT_EQ(w.Octave_Degree_Spin->get_value_as_int(), -12);
    w.Octave_Degree_Spin->set_value(12);
    Set_Row(0, "14");
    Set_Row(1, "x");
    w.Minus_Button->clicked();
    Gui_Test::Pump();
    // Minus lowers a degree by one formal octave, 14 - 12 = 2, and leaves a row that holds no
    // number alone.
    EXPECT_EQ(Row(0), "2");
    EXPECT_EQ(Row(1), "x");
}

TEST_F(Mapping_Window, ApplyRefusesAnIllegalDegreeAndLeavesTheMappingUnchanged) {
    Mapping_Dialog_Record& w = Open();
    Set_Size(w, 12);
    w.Fill_Button->clicked();
    Set_Row(4, "5a");
    Forget();
    w.Apply_Button->clicked();
    Gui_Test::Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Illegal scale degree value: 5a");
    // Size 0 is the mapping the session began with: the one bad row kept the eleven good ones from
    // being stored too.
    EXPECT_EQ(Note_Map::Size(Map()), 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(Mapping_Window, ApplyStoresUnmappedRowsAsksBothQuestionsAndShowsTheMapping) {
    Mapping_Dialog_Record& w = Open();
    Set_Size(w, 4);
    // Three spellings of an unmapped key: a capital X, an x between blanks, and an empty entry.
    for (int r = 0; r < 4; ++r) Set_Row(r, r == 0 ? "X" : r == 1 ? " x " : "");
    Forget();
    w.Apply_Button->clicked();
    Gui_Test::Pump();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].message, "Not any key has been mapped, so the mapping will be useless, are you sure?");
    EXPECT_EQ(boxes[1].message, "Reference key is not mapped, another scale pitch will be used as reference, are you sure?");
    // No answer was queued, so both questions were accepted and the four unmapped rows are stored.
    EXPECT_EQ(Note_Map::Size(Map()), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Note_Map::Get_Entry(Map(), i), Note_Map::Unmapped);
    EXPECT_EQ(lines, (std::vector<std::string>{"show mapping"}));

    // Declining keeps the mapping.
    Set_Size(w, 5);
    // Size 5 still has nothing mapped, so OK asks again; the queued Cancel must stop both the
    // store and the closing of the window.
    answers.push_back(Message_Box::Cancel);
    w.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Note_Map::Size(Map()), 4);
    EXPECT_NE(Mapping_Dialog_Pkg::Mapping_Dialog(), nullptr);
}

TEST_F(Mapping_Window, OpenLoadsTheChosenFileAndTheToolButtonsApplyFirst) {
    Mapping_Dialog_Record& w = Open();
    chosen.push_back(work.File("a b.kbm"));
    Forget();
    g_signal_emit_by_name(w.Open_Button->gobj(), "clicked");
    Gui_Test::Pump();
    ASSERT_FALSE(choosers.empty());
    EXPECT_EQ(choosers.back().kind, "kbm");
    EXPECT_FALSE(choosers.back().save);
    ASSERT_FALSE(lines.empty());
    // The file name contains a blank, so the command needs the quotes to keep the path as one
    // argument.
    EXPECT_EQ(lines[0], "load/map \"" + work.File("a b.kbm") + "\"");
    Callback_Support::Record_Commands(&lines, false);
    lines.clear();
    g_signal_emit_by_name(w.Adjust_Button->gobj(), "clicked");
    g_signal_emit_by_name(w.View_Button->gobj(), "clicked");
    Gui_Test::Pump();
    EXPECT_EQ(lines, (std::vector<std::string>{"set adjustment", "send/frequency"}));
}

TEST_F(Mapping_Window, SaveAsWritesTheUnappliedFieldsThatTheReaderReadsBack) {
    Mapping_Dialog_Record& w = Open();
    Set_Size(w, 12);
    w.Fill_Button->clicked();
    // Sets reference key 69 and 440 Hz together; both are read back from the file below.
    w.Set_A4_Button->clicked();
    Gui_Test::Pump();
    const std::string name = work.File("saved.kbm");
    // Replaces the session's chooser because this test must also hand back a description, which a
    // queued path cannot carry. The function captures the local name by reference, so it must not
    // be called after this test's body has ended.
    File_Chooser::Install([&](const File_Chooser::Request& request) -> std::optional<std::string> {
        EXPECT_EQ(request.kind, "kbm");
        EXPECT_TRUE(request.save);
        if (request.description != nullptr) *request.description = "Saved here";
        return name;
    });
    g_signal_emit_by_name(w.Save_Button->gobj(), "clicked");
    Gui_Test::Pump();
    EXPECT_EQ(Note_Map::Size(Map()), 0);  // nothing applied
    std::ifstream in(name);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    // The first line has the bare file name without its folder, the second the description the
    // chooser handed back.
    EXPECT_EQ(first, "! saved.kbm");
    EXPECT_EQ(second, "! Saved here");
    Note_Map::Key_Map read(128);
    Note_Map::Read(read, name);
    EXPECT_EQ(Note_Map::Size(read), 12);
    EXPECT_EQ(Note_Map::Reference_Key(read), 69);
    EXPECT_DOUBLE_EQ(Note_Map::Reference_Frequency(read), 440.0);
    EXPECT_EQ(Note_Map::Get_Entry(read, 11), 11);
}

TEST_F(Mapping_Window, TheFrequencyListHoldsEachTextOnceAndTheHeightIsStored) {
    Mapping_Dialog_Record& w = Open();
    const std::vector<std::string> texts = Combo_Texts(*w.Frequency_Combo);
    // The count must be exactly 1: 261.625565 is also the frequency the window opens with, so
    // adding the current one without a check would list it twice.
    for (const char* text : {"440.000000", "415.000000", "261.625565"}) EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 1) << text;
    w.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Mapping_Dialog_Pkg::Mapping_Dialog(), nullptr);
    // 0 is the default returned for an absent setting, so a greater value proves that closing
    // stored the height. The window is gone by now, and w with it.
    EXPECT_GT(Orvel_Ini::Get_Integer("Mapping_Dialog_Size", 0), 0);
    Mapping_Dialog_Record& again = Open();
    const std::vector<std::string> reopened = Combo_Texts(*again.Frequency_Combo);
    // A second window must not add the standard frequencies to the list again.
    EXPECT_EQ(std::count(reopened.begin(), reopened.end(), "440.000000"), 1);
}

// Lowers the map capacity to 64. The size field still accepts 100, so it is Apply that has to
// refuse it.
class Small_Mapping_Window : public Mapping_Window {
protected:
    std::string More_Settings() override { return "Max_Map_Size 64\n"; }
};

TEST_F(Small_Mapping_Window, ASizeAboveTheCapacityIsRefusedAndTheMappingKept) {
    Mapping_Dialog_Record& w = Open();
    Set_Size(w, 100);
    w.Fill_Button->clicked();
    Forget();
    w.Apply_Button->clicked();
    Gui_Test::Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].message.find("100"), std::string::npos);
    EXPECT_EQ(Note_Map::Size(Map()), 0);
    EXPECT_TRUE(lines.empty());
}

}  // namespace

namespace {

// Numbers typed from the keyboard and a button pressed through its mnemonic while the number is
// still in its field: the button takes the number that the field shows.
TEST_F(Mapping_Window, TheButtonsTakeTheNumbersTypedInTheFields) {
    Mapping_Dialog_Record& w = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    // Alt with the mnemonic moves the focus to the field, and Ctrl+A selects the old number so
    // that typing replaces it. No Enter or Tab follows: GTK takes a spin button's text as its
    // value on activation or when the focus leaves, so the number is still only text here.
    const auto type_into = [](unsigned mnemonic, const std::string& number) {
        X_Input::Tap(mnemonic, {GDK_KEY_Alt_L});
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Type_Text(number);
    };
    type_into(GDK_KEY_n, "64");  // Refere_nce key
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Alt_L});
    // Input sent through the X server arrives later, so the test waits for its effect where a
    // single Pump could be too early.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); })) << Status();
    EXPECT_EQ(lines, std::vector<std::string>{"show mapping"});
    EXPECT_EQ(Note_Map::Reference_Key(Map()), 64);
    EXPECT_EQ(w.Reference_Key_Spin->get_text(), "64");
    // Size 12 taken by Tab; then 7 typed and Fill pressed: the rows of size 7, 0 .. 6; Apply
    // stores them.
    type_into(GDK_KEY_s, "12");
    X_Input::Tap(GDK_KEY_Tab);
    // The fills are greyed at size 0, so a usable Fill button tells that the 12 was taken;
    // is_sensitive also counts a greyed parent such as Fill_Box.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Fill_Button->is_sensitive(); }));
    type_into(GDK_KEY_s, "7");
    X_Input::Tap(GDK_KEY_f, {GDK_KEY_Alt_L});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Row(0) == "0"; }));
    EXPECT_EQ(Rows(7), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
    Forget();
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Alt_L});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); })) << Status();
    // A fill of twelve rows starts with the same seven numbers, so it is this size that tells the
    // typed 7 was taken.
    EXPECT_EQ(Note_Map::Size(Map()), 7);
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(Note_Map::Get_Entry(Map(), i), i);
}

}  // namespace

// The window met as its user meets it, through the X server: the size, the key for 1/1 and the
// reference key typed into their spin buttons with Tab, the degrees and the frequency typed into
// their entries, Apply clicked; SHOW MAPPING then lists the typed mapping.
TEST_F(Mapping_Window, TypedSizeKeysAndDegreesAreTheMappingThatIsShown) {
    Type("equaltemp 7");
    Mapping_Dialog_Record& w = Open_From_Menu("Edit", "Edit ma_pping", &Mapping_Dialog_Pkg::Mapping_Dialog);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    ASSERT_TRUE(Fill(*w.Size_Spin, 5));
    // The fifth row exists only after the typed size is taken, and it must be mapped before it can
    // receive input.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Degree_Entries[4] != nullptr && w.Degree_Entries[4]->get_mapped(); }, 3000));
    const std::vector<std::string> degrees{"0", "2", "x", "4", "6"};
    // The new rows are laid out one below the other, in one column, before they are typed into.
    ASSERT_TRUE(X_Input::Wait_Until([&] {
        for (std::size_t r = 1; r < 5; ++r) {
            const X_Input::Area above = X_Input::Screen_Area(*w.Degree_Entries[r - 1]), at = X_Input::Screen_Area(*w.Degree_Entries[r]);
            // Until every row lies below the one before it, input aimed at a row's place on screen
            // could reach another row.
            if (at.y <= above.y || at.x != above.x) return false;
        }
        return true;
    }, 3000));
    // From middle key 62 these rows map 62 to 0, 63 to 2, 64 to nothing, 65 to 4 and 66 to 6; key
    // 67 starts the next repeat.
    for (int r = 0; r < 5; ++r) ASSERT_TRUE(Fill(*w.Degree_Entries[static_cast<std::size_t>(r)], degrees[static_cast<std::size_t>(r)])) << r;
    ASSERT_TRUE(Fill(*w.Middle_Key_Spin, 62));
    ASSERT_TRUE(Fill(*w.Reference_Key_Spin, 63));
    ASSERT_TRUE(Fill(*w.Frequency_Entry, "300"));
    Forget();
    // Emptied after the typing, so that the output searched below comes from this Apply alone.
    Window().Output_Buffer->set_text("");
    X_Input::Click(*w.Apply_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"show mapping"});
    // Key 63 is the map's second place, degree 2 of seven equal steps at 300 Hz: the key for 1/1
    // sounds two steps lower; the third place is unmapped, the sixth the formal octave's 0.
    char middle[96];
    // One step is a factor of 2^(1/7), so two steps below 300 Hz is 300 / 2^(2/7), about 246.1 Hz.
    std::snprintf(middle, sizeof middle, "Frequency for middle key 62 is %.4f Hz.", 300 / std::exp2(2.0 / 7));
    const std::string output = Output();
    for (const std::string& shown : {std::string("Reference     : 300.000000 Hertz at note 63.Eb"), std::string(" 63.Eb: 2 "),
                                     std::string(" 64.E : -- "), std::string(" 66.F#: 6"), std::string(" 67.G : 0\n"),
                                     std::string(middle)})
        EXPECT_NE(output.find(shown), std::string::npos) << shown << "\n" << output;
    X_Input::Rest_Pointer();
}
