// The "Base Frequency" window: opened from its menu item and tool button and shown on screen, the
// three fields following each other (a typed frequency that changes the key keeps its value), the
// lines of its buttons, "_Get A" and the scale without A, "Apply imm_ediate", the options window's
// entry before "set frequency", Save into "startup.cmd", and the test tones on the virtual MIDI
// device: key and bend, retuning, the band, and what closing, a failed send and a lack of
// channels give back.
#include <gtkmm/toolbutton.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/freq_dialog.hpp"
#include "foundation/main_loop_post.hpp"
#include "notation/pitch_notations.hpp"
#include "sound/midi_io.hpp"
#include "sound/scale_sound.hpp"
#include "support/faulty_midi_device.hpp"

namespace {

using Freq_Dialog_Pkg::Freq_Dialog;
using Freq_Dialog_Pkg::Freq_Dialog_Record;
using Lines = std::vector<std::string>;

class Freq_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Freq_Dialog_Pkg::Apply_Immediately = false;
        Freq_Dialog_Pkg::Interval_History.clear();
    }
    Freq_Dialog_Record& Open() { return Open_From_Menu("Edit", "Base _frequency (internal only)", Freq_Dialog); }
    // Types the text into the frequency field and commits it, as Enter or leaving the field does.
    static void Type_Frequency(Freq_Dialog_Record& dialog, const std::string& text) {
        dialog.Frequency_Spin->set_text(text);
        dialog.Frequency_Spin->update();
        Gui_Test::Pump();
    }
    static std::string Frequency(Freq_Dialog_Record& dialog) { return dialog.Frequency_Spin->get_text().raw(); }
    static std::string Cents(Freq_Dialog_Record& dialog) { return dialog.Cents_Spin->get_text().raw(); }
    static void Click(Gtk::Button& button) { button.clicked(); }
    static void Click(Gtk::ToolButton& button) { g_signal_emit_by_name(button.gobj(), "clicked"); }
    template <class Button>
    Lines After(Button& button) {
        Forget();
        Click(button);
        Gui_Test::Pump();
        return lines;
    }
};

TEST_F(Freq_Dialog_Window, OpensFromMenuAndToolbarAtTheBaseFrequencyAndShowsOnScreen) {
    Freq_Dialog_Record& dialog = Open();
    Forget();
    EXPECT_EQ(dialog.get_title(), "Base Frequency");
    EXPECT_EQ(dialog.Help_Subject(), "SET FREQUENCY");
    EXPECT_EQ(Button_Labels(*dialog.Button_Box).size(), 4u);
    EXPECT_TRUE(dialog.Ok_Button->has_default());
    EXPECT_EQ(Frequency(dialog), "261.625565");
    EXPECT_EQ(dialog.Note_Spin->get_value_as_int(), 60);
    EXPECT_EQ(Cents(dialog), "0.000000");
    EXPECT_EQ(dialog.Key_Label->get_text(), "C 4 (middle C)");
    EXPECT_EQ(dialog.Info_Label->get_text(), " 0.00000 cents   0   983040  40.000   1.000000");
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "");
    EXPECT_FALSE(dialog.Increase_Button->get_sensitive());
    EXPECT_FALSE(dialog.Decrease_Button->get_sensitive());
    EXPECT_EQ(Combo_Texts(*dialog.Interval_Combo), (Lines{"2/1", "%n", "%1", "%si", "%g", "%9", "%18", "%23", ""}));
    EXPECT_TRUE(dialog.Frequency_Spin->is_focus());
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "freq_dialog.png").string()));

    // Opened again: the same window.
    Freq_Dialog_Record* first = &dialog;
    Click(*Window().Tool_Freq);
    Gui_Test::Pump();
    EXPECT_EQ(Freq_Dialog(), first);
    dialog.Cancel_Button->clicked();
    Gui_Test::Pump();
    ASSERT_EQ(Freq_Dialog(), nullptr);
    EXPECT_TRUE(lines.empty());

    // From the toolbar.
    Click(*Window().Tool_Freq);
    Gui_Test::Pump();
    ASSERT_NE(Freq_Dialog(), nullptr);
    EXPECT_EQ(Freq_Dialog()->get_title(), "Base Frequency");
}

TEST_F(Freq_Dialog_Window, TheFieldsFollowEachOther) {
    Freq_Dialog_Record& dialog = Open();
    // A typed frequency whose key changed keeps its value: note and cents follow it.
    Type_Frequency(dialog, "466.163762");
    EXPECT_EQ(dialog.Note_Spin->get_value_as_int(), 70);
    EXPECT_EQ(Frequency(dialog), "466.163762");
    EXPECT_EQ(Cents(dialog), "0.000002");
    EXPECT_EQ(dialog.Key_Label->get_text(), "A#4 ");
    Type_Frequency(dialog, "450");
    EXPECT_EQ(dialog.Note_Spin->get_value_as_int(), 69);
    EXPECT_EQ(Cents(dialog), "38.905773");
    EXPECT_EQ(Frequency(dialog), "450.000000");
    EXPECT_EQ(dialog.Key_Label->get_text(), "A 4 (reference A)");
    EXPECT_EQ(dialog.Info_Label->get_text(), " 938.90577 cents   1594   1136870  4938.906   1.720015");

    // Beyond key 127: note and cents keep their values, the line loses bend and MTS units.
    Type_Frequency(dialog, "20000");
    EXPECT_EQ(Frequency(dialog), "20000.000000");
    EXPECT_EQ(dialog.Note_Spin->get_value_as_int(), 69);
    EXPECT_EQ(Cents(dialog), "38.905773");
    EXPECT_EQ(dialog.Info_Label->get_text(), " 7507.62320 cents  10307.623   76.445129");

    // Note and cents set the frequency; the values they already imply change nothing.
    Type_Frequency(dialog, "440");
    dialog.Note_Spin->set_value(60);
    Gui_Test::Pump();
    EXPECT_EQ(Frequency(dialog), "261.625565");
    dialog.Cents_Spin->set_value(50);
    Gui_Test::Pump();
    EXPECT_EQ(Frequency(dialog), "269.291779");
    dialog.Zero_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Frequency(dialog), "261.625565");
    EXPECT_TRUE(dialog.Cents_Spin->is_focus());
    dialog.Note_Spin->set_value(60);
    dialog.Cents_Spin->set_value(0);
    EXPECT_EQ(Frequency(dialog), "261.625565");

    Type_Frequency(dialog, "300");
    Forget();
    dialog.Middle_C_Button->clicked();
    EXPECT_EQ(Frequency(dialog), "261.625565");
    // A frequency set here stays while the base frequency changes elsewhere; a field that holds
    // the base frequency follows it (its OK then keeps what was set elsewhere).
    Type_Frequency(dialog, "350");
    Type("set frequency 300");
    EXPECT_EQ(Frequency(dialog), "350.000000") << "the typed frequency stays";
    Click(*dialog.Refresh_Tool);
    EXPECT_EQ(Frequency(dialog), "300.000000");
    Type("set frequency 320");
    EXPECT_EQ(Frequency(dialog), "320.000000") << "the field showing the base frequency follows it";
    Type("set frequency 300");
    EXPECT_EQ(Frequency(dialog), "300.000000");
    dialog.Memory_Button->clicked();  // 3/2 in pitch memory 0
    EXPECT_EQ(Frequency(dialog), "450.000000");
    EXPECT_TRUE(lines == (Lines{"set frequency 300", "set frequency 320", "set frequency 300"}));
}

TEST_F(Freq_Dialog_Window, ItsButtonsRunTheirLines) {
    Freq_Dialog_Record& dialog = Open();
    Type_Frequency(dialog, "440");
    EXPECT_EQ(After(*dialog.Add_Tool), (Lines{"append/frequency 440.000000"}));
    EXPECT_EQ(After(*dialog.Copy_Tool), (Lines{"push/frequency"}));
    EXPECT_EQ(After(*dialog.Map_Tool), (Lines{"set map_freq 440.000000"}));
    EXPECT_EQ(After(*dialog.Show_Hz_Button), (Lines{"show/hertz scale"}));
    EXPECT_EQ(After(*dialog.Apply_Button), (Lines{"set frequency 440.000000"}));
    EXPECT_DOUBLE_EQ(Scale_Desktop::Base_Frequency, 440.0);
    EXPECT_TRUE(dialog.Frequency_Spin->is_focus());
    EXPECT_EQ(dialog.Info_Label->get_text(), " 0.00000 cents   0   1130496  4900.000   1.000000");
    // Revert pops the frequency saved by push/frequency and shows it.
    EXPECT_EQ(After(*dialog.Revert_Tool), (Lines{"pop/frequency"}));
    EXPECT_EQ(Frequency(dialog), "261.625565");
    Type_Frequency(dialog, "440");
    EXPECT_EQ(After(*dialog.Ok_Button), (Lines{"set frequency 440.000000"}));
    EXPECT_EQ(Freq_Dialog(), nullptr);
}

TEST_F(Freq_Dialog_Window, EnterInTheFrequencyPressesOk) {
    Freq_Dialog_Record& dialog = Open();
    dialog.Frequency_Spin->set_text("432");
    Forget();
    dialog.Frequency_Spin->activate();
    // An activated button shows itself pressed for a moment and is clicked after it.
    for (int wait = 0; wait < 100 && Freq_Dialog() != nullptr; ++wait) {
        g_usleep(10000);
        Gui_Test::Pump();
    }
    EXPECT_EQ(lines, (Lines{"set frequency 432.000000"}));
    EXPECT_EQ(Freq_Dialog(), nullptr);
}

TEST_F(Freq_Dialog_Window, TheOpenOptionsWindowTakesTheNumberBeforeTheCommandRuns) {
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Option_Dialog_Pkg.Set_Frequency_Text");
    std::size_t lines_before = 99;
    Window_Registry::Register("Option_Dialog_Pkg.Set_Frequency_Text", [&](const Window_Registry::Arguments& arguments) {
        options.push_back(arguments);
        lines_before = lines.size();
    });
    Freq_Dialog_Record& dialog = Open();
    Type_Frequency(dialog, "440");
    EXPECT_EQ(After(*dialog.Apply_Button), (Lines{"set frequency 440.000000"}));
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options.front(), (Window_Registry::Arguments{"440.000000"}));
    EXPECT_EQ(lines_before, 0u);
}

TEST_F(Freq_Dialog_Window, IntervalsRaiseAndLowerTheFrequency) {
    Type("equaltemp 12");
    Freq_Dialog_Record& dialog = Open();
    Type_Frequency(dialog, "440");
    Forget();
    dialog.Get_A_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "%9");
    EXPECT_TRUE(dialog.Increase_Button->get_sensitive());
    EXPECT_TRUE(dialog.Decrease_Button->get_sensitive());
    dialog.Decrease_Button->clicked();
    EXPECT_EQ(Frequency(dialog), "261.625565");
    dialog.Increase_Button->clicked();
    EXPECT_EQ(Frequency(dialog), "440.000000");
    dialog.Interval_Entry->set_text("3/2");
    dialog.Increase_Button->clicked();
    EXPECT_EQ(Frequency(dialog), "660.000000");
    EXPECT_EQ(Combo_Texts(*dialog.Interval_Combo).front(), "3/2");

    // A text that is no pitch leaves both insensitive; an empty one too.
    dialog.Interval_Entry->set_text("3/");
    EXPECT_FALSE(dialog.Increase_Button->get_sensitive());
    dialog.Interval_Entry->set_text("3/2");
    EXPECT_TRUE(dialog.Increase_Button->get_sensitive());
    dialog.Interval_Entry->set_text("");
    EXPECT_FALSE(dialog.Decrease_Button->get_sensitive());

    // Set A: A of the scale at the standard pitch.
    Type_Frequency(dialog, "300");
    dialog.Set_A_Button->clicked();
    EXPECT_EQ(Frequency(dialog), "261.625565");
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Freq_Dialog_Window, AScaleWithoutAShowsWhyAndReleasesPlayA) {
    Make_Scale({"9/8", "5/4", "2/1"});
    Freq_Dialog_Record& dialog = Open();
    dialog.Play_A_Button->set_active(true);
    Gui_Test::Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().kind, Message_Box::Kind::Error);
    EXPECT_EQ(boxes.back().message, "Current scale has no pitch with note name A in notation " + Pitch_Notations::Current_Code());
    EXPECT_EQ(boxes.back().help, "Change the scale, notation system, notation offset or tolerance");
    EXPECT_FALSE(dialog.Play_A_Button->get_active());
    EXPECT_FALSE(Freq_Dialog_Pkg::A_Tone_On);
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    // Get A and Set A change nothing.
    dialog.Get_A_Button->clicked();
    dialog.Set_A_Button->clicked();
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "");
    EXPECT_EQ(Frequency(dialog), "261.625565");
    EXPECT_EQ(boxes.size(), 3u);
}

TEST_F(Freq_Dialog_Window, TwoPitchesNamedAAskWhichAndCancelTakesNone) {
    Make_Scale({"3/2", "2/1"});
    Type("set offset 5/3");  // 1/1 is A, and so is 2/1
    Freq_Dialog_Record& dialog = Open();
    answers.push_back(Message_Box::Cancel);
    dialog.Get_A_Button->clicked();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().kind, Message_Box::Kind::Warning);
    EXPECT_EQ(boxes.back().message, "Current scale has 2 pitches with note name A. Take the first one of 1/1, 0.0000 cents ?");
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "");
    dialog.Get_A_Button->clicked();  // OK
    EXPECT_EQ(dialog.Interval_Entry->get_text(), "%0");
}

TEST_F(Freq_Dialog_Window, ApplyImmediatelyWritesTheBaseFrequencyWithoutCommands) {
    Freq_Dialog_Record& dialog = Open();
    // Switched on at the base frequency: nothing runs.
    EXPECT_TRUE(After(*dialog.Apply_Immediately_Check).empty());
    EXPECT_TRUE(Freq_Dialog_Pkg::Apply_Immediately);
    Type_Frequency(dialog, "450");
    EXPECT_DOUBLE_EQ(Scale_Desktop::Base_Frequency, 450.0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(dialog.Info_Label->get_text(), " 0.00000 cents   1594   1136870  4938.906   1.000000");

    // Switched on away from the base frequency: one "set frequency".
    dialog.Apply_Immediately_Check->set_active(false);
    Type_Frequency(dialog, "440");
    EXPECT_DOUBLE_EQ(Scale_Desktop::Base_Frequency, 450.0);
    EXPECT_EQ(After(*dialog.Apply_Immediately_Check), (Lines{"set frequency 440.000000"}));
    EXPECT_DOUBLE_EQ(Scale_Desktop::Base_Frequency, 440.0);

    // The switch outlives the window.
    dialog.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(Open().Apply_Immediately_Check->get_active());
}

TEST_F(Freq_Dialog_Window, SaveMakesTheFrequencyTheLastLineOfStartupCmd) {
    home.Write("startup.cmd", "set frequency 300\nload x.orv\nSET FREQ 1\n");
    Freq_Dialog_Record& dialog = Open();
    Type_Frequency(dialog, "440");
    EXPECT_TRUE(After(*dialog.Save_Tool).empty());
    EXPECT_EQ(home.Read("startup.cmd"), "load x.orv\nset frequency 440.000000\n");
    EXPECT_TRUE(boxes.empty());

    // A startup.cmd that cannot be written says so.
    std::filesystem::remove(home.File("startup.cmd"));
    std::filesystem::create_directory(home.File("startup.cmd"));
    Click(*dialog.Save_Tool);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes.back().message.find("startup.cmd"), std::string::npos);
}

TEST_F(Freq_Dialog_Window, ClosingStoresTheWidth) {
    Freq_Dialog_Record& dialog = Open();
    Gui_Test::Settle(dialog);
    const int width = dialog.get_allocated_width();
    dialog.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Orvel_Ini::Get_Integer("Freq_Dialog_Size", 0), width);
}

// ---- The test tones on the virtual device ----

class Freq_Dialog_Tones : public Freq_Dialog_Window {
protected:
    std::shared_ptr<sound_test::Faulty_Device> device;
    void SetUp() override {
        Freq_Dialog_Window::SetUp();
        device = std::make_shared<sound_test::Faulty_Device>();
        device->Add_Output_Port({"Synth A:Port 1"});
        Midi_IO::Install_Back_End(device);
    }
    void TearDown() override {
        Window_Registry::Close_All();
        Main_Loop_Post::Run_Posted();
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Freq_Dialog_Window::TearDown();
    }
    struct Note {
        bool on;
        int channel;
        int key;
        int bend;  // of the last bend sent on the channel before it, -1 when none
        bool operator==(const Note&) const = default;
    };
    // The note-ons and note-offs sent, each with the bend last sent on its channel.
    std::vector<Note> Notes() {
        std::vector<Note> notes;
        int bends[16];
        std::fill(std::begin(bends), std::end(bends), -1);
        for (const Midi_Virtual_Device::Sent_Message& m : device->Sent()) {
            if (m.bytes.size() < 3) continue;
            const int kind = m.bytes[0] & 0xF0, channel = m.bytes[0] & 0x0F;
            if (kind == 0xE0) bends[channel] = m.bytes[1] | (m.bytes[2] << 7);
            if (kind == 0x90 && m.bytes[2] > 0) notes.push_back({true, channel, m.bytes[1], bends[channel]});
            if (kind == 0x80 || (kind == 0x90 && m.bytes[2] == 0)) notes.push_back({false, channel, m.bytes[1], bends[channel]});
        }
        return notes;
    }
    // The channels that windows hold reserved.
    static int Reserved_Channels() {
        int reserved = 0;
        for (int c = 0; c < 16; ++c) reserved += Scale_Sound::Channel(c).Note_Count == -1;
        return reserved;
    }
};

TEST_F(Freq_Dialog_Tones, PlaySoundsTheFrequencyRetunedLiveAndClosingGivesEverythingBack) {
    Freq_Dialog_Record& dialog = Open();
    Type_Frequency(dialog, "440");
    dialog.Play_Tool->set_active(true);
    Gui_Test::Pump();
    ASSERT_TRUE(Freq_Dialog_Pkg::Base_Tone_On);
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    EXPECT_EQ(Reserved_Channels(), 1);
    const int channel = Freq_Dialog_Pkg::Base_Tone_Channel;
    EXPECT_EQ(Notes(), (std::vector<Note>{{true, channel, 69, 8192}}));

    // A new frequency: the old note off, the retuned one on.
    device->Clear_Sent();
    Type_Frequency(dialog, "450");
    EXPECT_EQ(Notes(), (std::vector<Note>{{false, channel, 69, -1}, {true, channel, 69, 8192 + 1594}}));

    // Outside the band nothing sounds; the old note stops.
    for (const char* silent : {"7", "13300"}) {
        device->Clear_Sent();
        Type_Frequency(dialog, silent);
        for (const Note& note : Notes()) EXPECT_FALSE(note.on) << silent;
    }
    device->Clear_Sent();
    Type_Frequency(dialog, "12000");
    ASSERT_FALSE(Notes().empty());
    EXPECT_TRUE(Notes().back().on);

    device->Clear_Sent();
    dialog.Cancel_Button->clicked();
    Gui_Test::Pump();
    ASSERT_FALSE(Notes().empty());
    EXPECT_FALSE(Notes().back().on);
    EXPECT_FALSE(Freq_Dialog_Pkg::Base_Tone_On);
    EXPECT_EQ(Reserved_Channels(), 0);
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    EXPECT_EQ(device->Open_Outputs(), 0);
}

TEST_F(Freq_Dialog_Tones, PlayASoundsTheScalesAAboveTheFrequencyOnAChannelOfItsOwn) {
    Type("equaltemp 12");
    Freq_Dialog_Record& dialog = Open();
    dialog.Play_Tool->set_active(true);
    dialog.Play_A_Button->set_active(true);
    Gui_Test::Pump();
    ASSERT_TRUE(Freq_Dialog_Pkg::A_Tone_On);
    EXPECT_NE(Freq_Dialog_Pkg::A_Tone_Channel, Freq_Dialog_Pkg::Base_Tone_Channel);
    EXPECT_EQ(Scale_Sound::Output_Users(), 2);
    EXPECT_EQ(Notes().back(), (Note{true, Freq_Dialog_Pkg::A_Tone_Channel, 69, 8192}));

    // Released by its toggle alone: the base tone sounds on.
    device->Clear_Sent();
    dialog.Play_A_Button->set_active(false);
    EXPECT_EQ(Notes(), (std::vector<Note>{{false, Freq_Dialog_Pkg::A_Tone_Channel, 69, -1}}));
    EXPECT_TRUE(Freq_Dialog_Pkg::Base_Tone_On);
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    EXPECT_EQ(Reserved_Channels(), 1);
}

TEST_F(Freq_Dialog_Tones, TheTestProgramSoundsOnTheToneChannelAndIsGivenBack) {
    Orvel_Ini::Set_Integer("Freq_Dialog_Program", 20);  // program 19
    Freq_Dialog_Record& dialog = Open();
    dialog.Play_Tool->set_active(true);
    Gui_Test::Pump();
    const int channel = Freq_Dialog_Pkg::Base_Tone_Channel;
    const auto programs = [&] {
        std::vector<int> sent;
        for (const Midi_Virtual_Device::Sent_Message& m : device->Sent())
            if (m.bytes.size() == 2 && m.bytes[0] == (0xC0 | channel)) sent.push_back(m.bytes[1]);
        return sent;
    };
    ASSERT_FALSE(programs().empty());
    EXPECT_EQ(programs().back(), 19);
    device->Clear_Sent();
    dialog.Play_Tool->set_active(false);
    EXPECT_EQ(programs(), (std::vector<int>{Scale_Sound::Current_Program()}));
}

TEST_F(Freq_Dialog_Tones, AFailedRetuneReleasesBothTonesAndTheirToggles) {
    Type("equaltemp 12");
    Freq_Dialog_Record& dialog = Open();
    dialog.Play_Tool->set_active(true);
    dialog.Play_A_Button->set_active(true);
    Gui_Test::Pump();
    ASSERT_EQ(Scale_Sound::Output_Users(), 2);
    device->sends_before_failure = 0;
    Type_Frequency(dialog, "300");
    EXPECT_FALSE(Freq_Dialog_Pkg::Base_Tone_On);
    EXPECT_FALSE(Freq_Dialog_Pkg::A_Tone_On);
    EXPECT_FALSE(dialog.Play_Tool->get_active());
    EXPECT_FALSE(dialog.Play_A_Button->get_active());
    EXPECT_EQ(Reserved_Channels(), 0);
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    EXPECT_EQ(Frequency(dialog), "300.000000");
}

TEST_F(Freq_Dialog_Tones, NoFreeChannelReleasesTheToggleAndTheOutput) {
    Freq_Dialog_Record& dialog = Open();
    // Another user of the output holds every channel.
    Scale_Sound::Open_Output();
    ASSERT_EQ(Scale_Sound::Output_Users(), 1);
    for (int c = 0; c < 16; ++c) Scale_Sound::Reserve_Channel(c, true);
    dialog.Play_Tool->set_active(true);
    Gui_Test::Pump();
    EXPECT_FALSE(Freq_Dialog_Pkg::Base_Tone_On);
    EXPECT_FALSE(dialog.Play_Tool->get_active());
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    EXPECT_TRUE(Notes().empty());
    for (int c = 0; c < 16; ++c) Scale_Sound::Reserve_Channel(c, false);
    Scale_Sound::Close_Output();
}

}  // namespace

namespace {

// A frequency typed from the keyboard and a toolbar button clicked: the toolbar takes no focus,
// so the typed text is still in the field; each button sends the frequency that the field shows.
TEST_F(Freq_Dialog_Window, TheToolbarSendsTheFrequencyTypedInTheField) {
    home.Write("startup.cmd", "load x.orv\n");
    Freq_Dialog_Record& dialog = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    ASSERT_TRUE(X_Input::Focus(dialog));
    X_Input::Click(*dialog.Frequency_Spin, 8, dialog.Frequency_Spin->get_allocated_height() / 2);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Frequency_Spin->has_focus(); }));
    const auto type_and_click = [&](const std::string& text, Gtk::ToolButton& button) {
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Type_Text(text);
        Forget();
        X_Input::Click(button);
    };
    type_and_click("440", *dialog.Add_Tool);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }));
    EXPECT_EQ(lines, Lines{"append/frequency 440.000000"});
    type_and_click("330", *dialog.Map_Tool);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }));
    EXPECT_EQ(lines, Lines{"set map_freq 330.000000"});
    type_and_click("220", *dialog.Save_Tool);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return home.Read("startup.cmd") != "load x.orv\n"; }));
    EXPECT_EQ(home.Read("startup.cmd"), "load x.orv\nset frequency 220.000000\n");
    X_Input::Rest_Pointer();
}

}  // namespace
