// The scale editor window "Edit Current Scale": opened from its menu item and tool button, its
// rows, the buttons its settings show, Apply and OK with the undo entry and the lines they run,
// the close box, a re-creation that keeps the edits, "Auto reload", what closing stores and the
// notes it stops, and its picture on the screen.
#include <memory>

#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "foundation/main_loop_post.hpp"
#include "gui/edit_grid.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"

namespace {

namespace E = Edit2_Dialog_Pkg::Callbacks;
using Edit2_Dialog_Pkg::Edit2_Dialog;
using Edit2_Dialog_Pkg::Edit2_Dialog_Record;

// The settings, `Keep_Edits`, `Play_On` and the value history live at namespace level, so they
// outlast a window and would leak from one test into the next. The fixture therefore resets the
// flags and settings both before and after each test. The helpers that read rows go through
// `Edit2_Dialog()`, which is null while no editor is open, so a test must call `Open()` before
// using them.
class Edit2_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        E::Settings = {};
        E::Keep_Edits = false;
        E::Play_On = false;
        Edit2_Dialog_Pkg::Value_History().clear();
    }
    void TearDown() override {
        // The windows go first and pending events run before the reset, so a close handler still
        // at work finds the settings its test chose and not the defaults. The base session, set up
        // first, is torn down last.
        Window_Registry::Close_All();
        Gui_Test::Pump();
        E::Settings = {};
        E::Keep_Edits = false;
        E::Play_On = false;
        Dialog_Session::TearDown();
    }
    Edit2_Dialog_Record& Open() {
        Main_Window_Pkg::Find_Menu_Item("Edit", "_Edit scale")->activate();
        Gui_Test::Pump();
        // Returning a reference needs a live window. Throwing here ends only the running test,
        // with the status text as the reason, where dereferencing null would take down the whole
        // program.
        if (Edit2_Dialog() == nullptr) throw std::runtime_error("no editor: " + Status());
        return *Edit2_Dialog();
    }
    // The rows' texts of one model column, top to bottom.
    static std::vector<std::string> Column_Texts(int column) {
        std::vector<std::string> texts;
        // The walk follows the model's own order, so the result also shows how the rows are
        // sorted. Column 1 holds the pitch as text, padded on the left, which is why the tests
        // expect " 9/8" and not "9/8".
        for (const Gtk::TreeModel::Row& row : Edit2_Dialog()->View->get_model()->children()) {
            Glib::ustring text;
            row.get_value(column, text);
            texts.push_back(text.raw());
        }
        return texts;
    }
    // Column 0 holds the degree as an integer. A scale of 12 tones gives 0 to 12, thus 13 rows,
    // since the unison has a row of its own.
    static std::vector<int> Degrees() {
        std::vector<int> degrees;
        for (const Gtk::TreeModel::Row& row : Edit2_Dialog()->View->get_model()->children()) {
            int d = 0;
            row.get_value(0, d);
            degrees.push_back(d);
        }
        return degrees;
    }
    // Degree D of the working scale becomes the pitch, its row rewritten, as an edit does.
    static void Edit_Pitch(int32_t d, const char* pitch) {
        // Only the working scale changes here; the current scale keeps its pitch until Apply or
        // OK.
        Scale_Bounded::Set_Pitch(E::Working_Scale(), d, Pitches::Value(pitch));
        E::Write_Row(d, true);
    }
};

TEST_F(Edit2_Window, TheMenuItemAndTheToolButtonOpenTheEditorOnTheCurrentScale) {
    Type("equaltemp 12");
    Edit2_Dialog_Record& w = Open();
    EXPECT_EQ(w.get_title(), "Edit Current Scale");
    EXPECT_EQ(Degrees().size(), 13u);
    EXPECT_EQ(Column_Texts(1).at(0), " 1/1");
    EXPECT_EQ(Column_Texts(1).at(12), " 2/1");
    // The model's columns: 2C + 9 for the C columns of the shipped "editattr.par".
    EXPECT_EQ(w.Store_Columns, E::Model_Column_Count(E::Column_Count));
    EXPECT_EQ(w.Attribute_Columns.size(), static_cast<std::size_t>(E::Column_Count) + 1);
    w.Cancel_Button->clicked();
    // The editor counts as closed once the pending events have run; the null check below relies on
    // that.
    Gui_Test::Pump();
    EXPECT_EQ(Edit2_Dialog(), nullptr);
    // Emitting the signal on the underlying GTK object runs the handlers connected to the tool
    // button, as a click would.
    g_signal_emit_by_name(Window().Tool_Edit->gobj(), "clicked");
    Gui_Test::Pump();
    ASSERT_NE(Edit2_Dialog(), nullptr);
    EXPECT_EQ(Degrees().size(), 13u);
}

TEST_F(Edit2_Window, AnEmptyScaleShowsOneRowOfTheUnison) {
    Type("clear");
    Open();
    EXPECT_EQ(Column_Texts(1), (std::vector<std::string>{" 1/1"}));
    EXPECT_DOUBLE_EQ(Edit2_Dialog()->Slider_Adjustment->get_upper(), 1.01);
    EXPECT_DOUBLE_EQ(Edit2_Dialog()->Slider_Adjustment->get_lower(), 0.0);
}

TEST_F(Edit2_Window, ReverseListsTheDegreesFromTheTopAndStaysOn) {
    Type("equaltemp 12");
    // Stored before the window opens, because opening is what brings the value into `E::Settings`.
    Orvel_Ini::Set_Boolean("Edit_Reverse", true);
    Open();
    std::vector<int> down, up;
    for (int d = 12; d >= 0; --d) down.push_back(d);
    for (int d = 0; d <= 12; ++d) up.push_back(d);
    // Every row in its place, however the filling puts them in.
    EXPECT_EQ(Degrees(), down);
    EXPECT_TRUE(E::Settings.Edit_Reverse);
    // Filling again must not fall back to ascending order while the setting is on.
    E::Fill_Grid();
    EXPECT_EQ(Degrees(), down);
    // A click on the Deg header turns the order and the setting.
    E::Toggle_Reverse();
    Gui_Test::Pump();
    EXPECT_EQ(Degrees(), up);
    EXPECT_FALSE(E::Settings.Edit_Reverse);
    E::Fill_Grid();
    EXPECT_EQ(Degrees(), up);
    EXPECT_EQ(Column_Texts(1).at(0), " 1/1");
}

TEST_F(Edit2_Window, EachFillingLeavesTheButtonsSensitiveAndTheOrderShownOnTheDegColumnAlone) {
    Type("equaltemp 12");
    Edit2_Dialog_Record& w = Open();
    // Reads the columns anew at each call, in view order, so one lambda serves before and after
    // sorting and refilling.
    const auto indicators = [&w] {
        std::vector<bool> shown;
        for (Gtk::TreeViewColumn* column : w.View->get_columns()) shown.push_back(column->get_sort_indicator());
        return shown;
    };
    std::vector<bool> deg_alone(w.View->get_columns().size(), false);
    deg_alone.at(0) = true;
    // The expected vector marks index 0, which only means the Deg column if that column stands
    // first.
    ASSERT_EQ(w.View->get_column(0), w.Deg_Column);
    // The first filling, before the window showed, and a filling of the open window.
    EXPECT_TRUE(w.Button_Box->get_sensitive());
    EXPECT_EQ(indicators(), deg_alone);
    // Sorted by Cents, the indicator moves there; a refilling puts it back on Deg alone.
    w.Cents_Column->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(w.Cents_Column->get_sort_indicator());
    E::Fill_Grid();
    EXPECT_TRUE(w.Button_Box->get_sensitive());
    EXPECT_EQ(indicators(), deg_alone);
    // The refilling brings back the order of the rows as well, not just the indicator.
    EXPECT_EQ(Degrees().front(), 0);
}

TEST_F(Edit2_Window, TheOptionalButtonsFollowTheirSettings) {
    Type("equaltemp 12");
    // Asks for the widget's own visible flag, which does not depend on the window being mapped.
    const auto shown = [](Gtk::Button* b) { return b->get_visible(); };
    {
        Edit2_Dialog_Record& w = Open();
        EXPECT_TRUE(shown(w.Send_Button));
        EXPECT_FALSE(shown(w.Compare_Button));
        EXPECT_FALSE(shown(w.Table_Button));
        EXPECT_FALSE(shown(w.Excel_Button));
        EXPECT_TRUE(shown(w.Sort_Button));
        EXPECT_FALSE(shown(w.Open_Button));
        EXPECT_TRUE(w.Apply_Button->get_sensitive());
        // The second half needs a newly built window, since it checks what opening makes of the
        // changed keys. The reference `w` is dead from here, and the block ends with it.
        w.Destroy();
    }
    for (const char* key : {"Edit_Comp_Button", "Edit_Table_Button", "Edit_Excel_Button", "Edit_Open_Button", "Edit_Apply_Immediate"})
        Orvel_Ini::Set_Boolean(key, true);
    // Both loops together turn each tested button to the opposite of its state above, so a button
    // that ignored its key would fail one half.
    for (const char* key : {"Edit_Send_Button", "Edit_Sort_Button"}) Orvel_Ini::Set_Boolean(key, false);
    Edit2_Dialog_Record& w = Open();
    EXPECT_FALSE(shown(w.Send_Button));
    EXPECT_TRUE(shown(w.Compare_Button));
    EXPECT_TRUE(shown(w.Table_Button));
    EXPECT_TRUE(shown(w.Excel_Button));
    EXPECT_FALSE(shown(w.Sort_Button));
    EXPECT_TRUE(shown(w.Open_Button));
    EXPECT_FALSE(w.Apply_Button->get_sensitive()) << "apply-immediately greys Apply from the start";
    EXPECT_TRUE(w.Apply_Immediate_Check->get_active());
}

TEST_F(Edit2_Window, TheValueHistoryOffersThePitchMemoriesThatAreNotTheUnison) {
    // Memories 3 and 5 are written below, so both indices must exist.
    ASSERT_GE(Scale_Desktop::Pitches_Count(), 5);
    // With all memories at the unison, index 0 and the last one included, the two set next are the
    // only ones that differ.
    for (int32_t m = 0; m <= Scale_Desktop::Pitches_Count(); ++m) Scale_Desktop::Pitch_Memory(m) = Pitches::Unison;
    Scale_Desktop::Pitch_Memory(3) = Pitches::Value("3/2");
    Scale_Desktop::Pitch_Memory(5) = Pitches::Value("7/4");
    Type("equaltemp 12");
    Edit2_Dialog_Record& w = Open();
    const std::vector<std::string> texts = Combo_Texts(*w.Value_Combo);
    ASSERT_GE(texts.size(), 4u);
    // The higher memory comes first. Only the first four entries are compared, so whatever follows
    // them in the list is left open; the size check above keeps `begin() + 4` within the vector.
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4), (std::vector<std::string>{"$5", "$3", "$1", "$0"}));
}

TEST_F(Edit2_Window, ApplyCopiesTheScaleAndDescriptionWithOneUndoEntryAndShowsIt) {
    Type("equaltemp 12");
    // The second command pushes the 12-tone scale into the undo list, so there is an older entry
    // whose move can be observed.
    Type("equaltemp 5");
    const int32_t undo = Scale_Desktop::First_Undo_Slot();
    const int32_t older = Scale_Desktop::Length_Of(undo);  // the 12 tones
    Edit2_Dialog_Record& w = Open();
    Edit_Pitch(1, "9/8");
    w.Description_Entry->set_text("edited by hand");
    // Clears the recorded lines, so that those found after the click come from Apply alone.
    Forget();
    // One step of 5 equal ones is 1/5 = 0.2 octave, while 9/8 is about 0.17, so the edit would
    // show here had it reached the current scale.
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(Scale_Desktop::Current_Scale(), 1), 0.2, 1e-12) << "nothing applied yet";
    w.Apply_Button->clicked();
    Gui_Test::Pump();
    // Nine characters cover the unison, the edited 9/8 and the first digit of the untouched degree
    // 2, which lies at 2 × 240 = 480 cents.
    EXPECT_EQ(Current_Scale().substr(0, 9), "1/1 9/8 4");
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "edited by hand");
    EXPECT_EQ(Scale_Desktop::Length_Of(undo), 5) << "the scale before Apply";
    EXPECT_EQ(Scale_Desktop::Length_Of(undo + 1), older) << "the older entry moved by one";
    EXPECT_EQ(lines, (std::vector<std::string>{"show scale"}));
    ASSERT_NE(Edit2_Dialog(), nullptr);
    int x = 0, y = 0;
    // The pair -7, -7 is the fallback for a missing key, so any other x proves that a position was
    // written.
    std::tie(x, y) = Orvel_Ini::Get_Integer_Pair("Edit_Dialog_Pos", -7, -7);
    EXPECT_NE(x, -7) << "Apply stores the position";
}

TEST_F(Edit2_Window, WithAutoassumeApplyAssumesTheIntervalNamesFirst) {
    Type("equaltemp 12");
    Orvel_Ini::Set_Boolean("Edit_Autoassume", true);
    Edit2_Dialog_Record& w = Open();
    Edit_Pitch(2, "9/8");
    Forget();
    w.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Edit2_Dialog(), nullptr);
    // Comparing the whole vector fixes the order too: the names are assumed before the scale is
    // shown.
    EXPECT_EQ(lines, (std::vector<std::string>{"assume \"" + Scale_Home::Home_File("intnam.par") + "\"", "show scale"}));
    EXPECT_EQ(Pitches::Image(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), 2), false, 3), " 9/8");
}

TEST_F(Edit2_Window, TheCloseBoxDropsTheEditsAndReopeningShowsTheCurrentScale) {
    Type("equaltemp 12");
    const std::string before = Current_Scale();
    Edit2_Dialog_Record& w = Open();
    // Degree 3 of 12 equal steps is 300 cents and 6/5 is about 316, so the edited cell differs
    // from the original.
    Edit_Pitch(3, "6/5");
    EXPECT_EQ(Column_Texts(1).at(3), " 6/5");
    Forget();
    Close_Box(w);
    EXPECT_EQ(Edit2_Dialog(), nullptr);
    EXPECT_EQ(Current_Scale(), before);
    EXPECT_TRUE(lines.empty());
    Open();
    EXPECT_NE(Column_Texts(1).at(3), " 6/5");
}

TEST_F(Edit2_Window, ARecreationWithKeepEditsKeepsTheUnappliedEdits) {
    Type("equaltemp 12");
    Edit2_Dialog_Record& w = Open();
    Edit_Pitch(3, "6/5");
    w.Description_Entry->set_text("kept");
    // Set before the window goes, so it holds through both the destruction and the opening that
    // follows. It is cleared right after, as a later opening would otherwise keep the edits too.
    E::Keep_Edits = true;
    w.Destroy();
    Open();
    E::Keep_Edits = false;
    EXPECT_EQ(Column_Texts(1).at(3), " 6/5");
    EXPECT_EQ(Edit2_Dialog()->Description_Entry->get_text(), "kept");
    // Keeping the edits must not apply them.
    EXPECT_NE(Pitches::Image(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), 3), false, 3), " 6/5");
}

TEST_F(Edit2_Window, AutoReloadFollowsATypedCommandOnlyWhileItIsOn) {
    Type("equaltemp 12");
    Edit2_Dialog_Record& w = Open();
    EXPECT_FALSE(w.Auto_Reload_Check->get_active());
    Type("equaltemp 7");
    // With the check off the 13 rows of the old scale stay, although the current scale now has 7
    // tones.
    EXPECT_EQ(Degrees().size(), 13u);
    w.Auto_Reload_Check->set_active(true);
    EXPECT_TRUE(E::Settings.Edit_Autoreload);
    Type("equaltemp 7");
    EXPECT_EQ(Degrees().size(), 8u);
    // The same size: the rows stay, their cells follow.
    Type("equaltemp 7 3/1");
    EXPECT_EQ(Degrees().size(), 8u);
    // Degree 7 was 2/1 before, so the text proves the reload where the row count cannot.
    EXPECT_EQ(Column_Texts(1).at(7), " 3/1");
}

TEST_F(Edit2_Window, ReloadBringsTheCurrentScaleBack) {
    Type("equaltemp 12");
    Edit2_Dialog_Record& w = Open();
    Edit_Pitch(3, "6/5");
    w.Reload_Button->clicked();
    EXPECT_NE(Column_Texts(1).at(3), " 6/5");
    // Reload saves the working scale as the backup before replacing it, so the edit is not lost.
    EXPECT_EQ(Pitches::Image(Scale_Bounded::Pitch_Of(E::Backup_Scale(), 3), false, 5), " 6/5") << "the edit is the backup";
}

TEST_F(Edit2_Window, ClosingStoresTheSizeAndTheSettings) {
    Type("equaltemp 12");
    Edit2_Dialog_Record& w = Open();
    E::Toggle_Reverse();
    w.Multiple_Check->set_active(false);
    EXPECT_EQ(w.Selection->get_mode(), Gtk::SELECTION_SINGLE);
    // The empty default comes back only while the key holds nothing, so a write made at the toggle
    // would show.
    EXPECT_EQ(Orvel_Ini::Get_String("Edit_Reverse", ""), "") << "written only at the close";
    // Taken while the window is alive, since closing may leave nothing to measure.
    const int width = w.get_allocated_width(), height = w.get_allocated_height();
    w.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Edit_Dialog_Size", 0, 0), std::make_pair(width, height));
    EXPECT_EQ(Orvel_Ini::Get_String("Edit_Reverse", ""), "1");
    EXPECT_EQ(Orvel_Ini::Get_String("Edit_Multiple_Select", ""), "0");
    // This setting was not touched by the test, so closing writes unchanged values as well.
    EXPECT_EQ(Orvel_Ini::Get_String("Edit_Use_Tolerance", ""), "1");
    EXPECT_NE(Orvel_Ini::Get_Integer_Pair("Edit_Dialog_Pos", -7, -7).first, -7) << "Cancel stores the position";
}

TEST_F(Edit2_Window, ClosingStopsTheNotesThatSound) {
    // The test keeps its share of the device, so it can read the sent messages after handing it
    // over as back end.
    auto device = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
    device->Add_Output_Port({"Synth A:Port 1"});
    Midi_IO::Install_Back_End(device);
    Type("equaltemp 12");
    E::Play_On = true;
    Edit2_Dialog_Record& w = Open();
    // Selecting the row with Play on starts its note.
    w.Selection->select(E::Find_Row(4));
    Gui_Test::Pump();
    // The array is indexed by degree and gives the channel of its sounding note; -1 stands for
    // none.
    const int32_t channel = E::Note_Channel()[4];
    ASSERT_GE(channel, 0);
    // Drops the messages of the note's start, so that the search below sees only what closing
    // sent.
    device->Clear_Sent();
    w.Cancel_Button->clicked();
    Gui_Test::Pump();
    bool stopped = false;
    // A MIDI status byte has the kind in its high half and the channel in the low one: on channel
    // 2 these are 0x82 and 0x92.
    const auto off = static_cast<unsigned char>(0x80 | channel), on = static_cast<unsigned char>(0x90 | channel);
    // A note on with velocity 0, the third byte, counts as a note off in MIDI, so either form is
    // accepted. The sizes are tested before the bytes are read.
    for (const Midi_Virtual_Device::Sent_Message& m : device->Sent())
        if (!m.bytes.empty() && (m.bytes[0] == off || (m.bytes[0] == on && m.bytes.size() > 2 && m.bytes[2] == 0))) stopped = true;
    EXPECT_TRUE(stopped);
    E::Play_On = false;
    E::Note_Channel()[4] = -1;
    // Posted work runs and the sound is finalized while the device is still installed; the back
    // end is removed last.
    Main_Loop_Post::Run_Posted();
    Scale_Sound::Finalize();
    Midi_IO::Install_Back_End(nullptr);
}

TEST_F(Edit2_Window, TheWindowShowsOnTheScreen) {
    Type("equaltemp 12");
    Edit2_Dialog_Record& w = Open();
    EXPECT_TRUE(Shows_On_Screen(w, work.File("edit2.png")));
}

}  // namespace
