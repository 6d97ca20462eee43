// The sound settings, MIDI controller and MIDI relay windows and the instrument label, driven
// in-process on a virtual MIDI device (one synthesizer, one keyboard): what they show, what they
// send, the command lines they submit and the settings they store.
#include <gtkmm/menu.h>
#include <gtkmm/tearoffmenuitem.h>

#include <algorithm>
#include <memory>

#include "dialogs/edit/controller_dialog.hpp"
#include "dialogs/edit/freq_dialog.hpp"
#include "dialogs/edit/sel_not_dialog.hpp"
#include "dialogs/tools/relay_dialog.hpp"
#include "dialogs/edit/mapping_dialog.hpp"
#include "dialogs/edit/sound_dialog.hpp"
#include "foundation/main_loop_post.hpp"
#include "gui/inst_label.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/relay_engine.hpp"
#include "sound/scale_sound.hpp"
#include "support/faulty_midi_device.hpp"
#include "support/gui_session.hpp"
#include "support/widget_tree.hpp"
#include "support/handle_box_check.hpp"
#include "support/x/x_input.hpp"
#include "tuning/midi_general_midi.hpp"

namespace {

using sound_test::Hex;

// The box must hold a Gtk::Label as its child: the result of the cast is used unchecked, so a box
// with another child, or none, would crash the test instead of failing it.
std::string Label_Text(Gtk::EventBox& box) { return dynamic_cast<Gtk::Label*>(box.get_child())->get_text().raw(); }

// Base of the tests below. The recorders they read (lines, boxes, choosers, Status) are inherited
// from Gui_Session; this class adds the MIDI side and the helpers that turn recorded objects into
// plain strings, so that a failed comparison prints readable text.
class Sound_Windows : public Gui_Session {
protected:
    // Shared with Midi_IO: the same object is installed as the back end, so a test can inject
    // input through it and read what was sent. Use_Ports replaces it to give a test other ports.
    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device;

    // The device has both ports before it is installed, so the back end is complete when a window
    // first asks for its lists. The voice history and the controller count are reset because they
    // belong to the packages and not to a window, and would otherwise carry over from an earlier
    // test.
    void SetUp() override {
        Gui_Session::SetUp();
        device = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
        device->Add_Output_Port({"Synth A:Port 1"});
        device->Add_Input_Port("Keyboard:Port 1");
        Midi_IO::Install_Back_End(device);
        Sound_Dialog_Pkg::Callbacks::Reset_History();
        Controller_Dialog_Pkg::Reset_Controller_Count();
    }
    // The order matters. Windows close first, while the back end is still there to take the
    // messages their closing sends; then the posted work they may have left is run; then the sound
    // is finalized. After that the back end is taken out, and the base class goes last, in the
    // reverse of SetUp.
    void TearDown() override {
        Window_Registry::Close_All();
        Main_Loop_Post::Run_Posted();
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Gui_Session::TearDown();
    }
    // Gives the messages as hex text, for example "B0 40 7F", in the order they were sent. Reading
    // does not empty the device's record, so a test that wants the messages of one action calls
    // Clear_Sent before it or compares with an earlier copy.
    std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const Midi_Virtual_Device::Sent_Message& m : device->Sent()) sent.push_back(Hex(m.bytes));
        return sent;
    }
    std::vector<std::string> Box_Messages() {
        std::vector<std::string> messages;
        for (const Message_Box::Request& b : boxes) messages.push_back(b.message);
        return messages;
    }
    // Fits signals without arguments and without a return value, such as "clicked", "pressed" and
    // "released". The pump afterwards lets work that the handlers queued on the main loop finish
    // before the caller looks at the result.
    static void Emit(Gtk::Widget& widget, const char* signal) {
        g_signal_emit_by_name(widget.gobj(), signal);
        Gui_Test::Pump();
    }
    // Runs the press handlers without the X server. Event fields other than type and button stay
    // zero, so it suits handlers that look at the button and not at position, time or window. The
    // result is the handlers' answer: false means that the event would go on to the parent widget.
    static bool Press(Gtk::Widget& widget, guint button) {
        GdkEventButton event{};
        event.type = GDK_BUTTON_PRESS;
        event.button = button;
        gboolean handled = FALSE;
        g_signal_emit_by_name(widget.gobj(), "button-press-event", &event, &handled);
        Gui_Test::Pump();
        return handled;
    }
    // The window's picture as the X server shows it: of its size and not of one colour.
    void Check_Picture(Gtk::Window& window, const std::string& name) {
        EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, (work.Path() / name).string())) << name;
    }
};

// ---- The instrument label ----

TEST_F(Sound_Windows, InstrumentLabelShowsTheProgramAndOpensTheSoundWindowOnButtonOneOnly) {
    Gtk::EventBox* label = Inst_Label_Pkg::Gtk_New();
    Gtk::Window holder;
    holder.add(*label);
    holder.show_all();
    // Programs count from 0 here: 71 is the clarinet, which General MIDI lists as number 72. The
    // same number appears further down as the data byte 47 hex in "C0 47".
    EXPECT_EQ(Scale_Sound::Current_Program(), 71);
    EXPECT_EQ(Label_Text(*label), "Clarinet");
    // The right button gives the same answer as the left one, false, so the return value cannot
    // tell them apart; the check for the window instance does.
    EXPECT_FALSE(Press(*label, 3));
    EXPECT_EQ(Sound_Dialog_Pkg::Instance(), nullptr);
    EXPECT_FALSE(Press(*label, 1)) << "the event goes on";
    EXPECT_NE(Sound_Dialog_Pkg::Instance(), nullptr);
}

// The same label met with the server's pointer: the box around the label takes the real clicks
// (a label has no window of its own); the right button opens nothing, the left one opens the
// sound settings on the screen, and both clicks go on to the window that holds the label.
TEST_F(Sound_Windows, RealClicksOnTheInstrumentLabelOpenTheSoundSettingsWithTheLeftButtonOnly) {
    Gtk::Window holder;
    Gtk::EventBox* label = Inst_Label_Pkg::Gtk_New();
    holder.add(*label);
    int presses = 0;
    // The mask makes the holder's own window select button presses. The handler returns false as
    // well, so it counts the click without ending its way, and a count that rises shows that the
    // label let the click through.
    holder.add_events(Gdk::BUTTON_PRESS_MASK);
    holder.signal_button_press_event().connect([&presses](GdkEventButton*) {
        ++presses;
        return false;
    });
    holder.show_all();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(holder));
    EXPECT_EQ(Label_Text(*label), Midi::General_MIDI::Program_Name(Scale_Sound::Current_Program()));
    X_Input::Click(*label, 3);
    // Waiting for the holder to count the right click comes before the check that no window
    // opened. The click passes the label first, so once it is counted the label has had its chance
    // to react, and the absence of a window means something.
    ASSERT_TRUE(X_Input::Wait_Until([&presses] { return presses == 1; }, 3000)) << "the right click did not arrive";
    EXPECT_EQ(Sound_Dialog_Pkg::Instance(), nullptr);
    X_Input::Click(*label, 1);
    EXPECT_TRUE(X_Input::Wait_Until([&presses] { return presses == 2; }, 3000)) << "the left click stopped at the label";
    ASSERT_NE(Sound_Dialog_Pkg::Instance(), nullptr);
    EXPECT_TRUE(X_Input::Wait_For_Window("MIDI Sound Settings", 5000).has_value());
    X_Input::Rest_Pointer();
}

// The program change comes in by MIDI and not from a control, and two windows are open, so the
// test shows that a label is updated even when its own window did not cause the change.
TEST_F(Sound_Windows, AProgramChangeTakenByTheRelayReachesEveryOpenLabel) {
    Relay_Dialog_Pkg::Initialize();
    Controller_Dialog_Pkg::Initialize();
    Relay_Dialog_Pkg::Relay_Dialog_Record& relay = *Relay_Dialog_Pkg::Instance();
    relay.Relay_Button->set_active(true);
    Gui_Test::Pump();
    ASSERT_TRUE(Relay_Dialog_Pkg::Callbacks::Running());
    // C0 hex is a program change on the first channel, and 5 is the program counted from 0, the
    // same number that Program_Name takes below.
    const uint8_t change[] = {0xC0, 5};
    device->Inject(0, change);
    // The work posted to the main loop is run by hand, and the pump then handles what it queued.
    // Without these steps the labels could still show the old program when they are compared.
    Main_Loop_Post::Run_Posted();
    Gui_Test::Pump();
    const std::string name = Midi::General_MIDI::Program_Name(5);
    EXPECT_EQ(Label_Text(*relay.Instrument_Label), name);
    EXPECT_EQ(Label_Text(*Controller_Dialog_Pkg::Instance()->Instrument_Label), name);
}

// ---- MIDI Sound Settings ----

TEST_F(Sound_Windows, DeviceListAndTheNoOutputMessageShownOnce) {
    // Opened by the main window's tool button and not by Show_Dialog, so the wiring of that button
    // is tested too.
    Emit(*Window().Tool_Sound, "clicked");
    Gui_Test::Pump();
    ASSERT_NE(Sound_Dialog_Pkg::Instance(), nullptr);
    Sound_Dialog_Pkg::Sound_Dialog_Record& w = *Sound_Dialog_Pkg::Instance();
    EXPECT_EQ(w.get_title(), "MIDI Sound Settings");
    std::vector<std::string> entries;
    // Returning false lets foreach_iter go on to the next row; true would stop after the first one
    // and leave a single entry.
    w.Device_Combo->get_model()->foreach_iter([&](const Gtk::TreeIter& row) {
        Glib::ustring text;
        row->get_value(0, text);
        entries.push_back(text.raw());
        return false;
    });
    // The port's name is there twice, so the text does not tell the first two rows apart and the
    // test works by row number. Row 0 is active at the start, applying row 1 gives device 0
    // further down, and row 2 gives No_Output.
    EXPECT_EQ(entries, (std::vector<std::string>{"Synth A:Port 1", "Synth A:Port 1", "(No MIDI output)"}));
    EXPECT_EQ(w.Device_Combo->get_active_row_number(), 0);
    w.Device_Combo->set_active(2);
    w.Apply_Button->clicked();
    // A second click with the same choice must add no box: the list of messages compared next
    // holds one entry after two clicks.
    w.Apply_Button->clicked();
    EXPECT_EQ(Box_Messages(), (std::vector<std::string>{"MIDI output still possible until dialogs with sound are closed"}));
    EXPECT_EQ(Scale_Sound::Output_Device(), Scale_Sound::No_Output);
    EXPECT_EQ(boxes[0].title, "MIDI information");
    // From no output back to a device brings a different message. It is read with back(), since
    // the box of the first part is still in the list.
    w.Device_Combo->set_active(1);
    w.Apply_Button->clicked();
    EXPECT_EQ(boxes.back().message, "Reopen any open dialogs with sound to apply");
    EXPECT_EQ(Scale_Sound::Output_Device(), 0);
}

TEST_F(Sound_Windows, TheExcludeTextIsSubmittedOnlyWhenItDiffers) {
    Sound_Dialog_Pkg::Show_Dialog();
    Sound_Dialog_Pkg::Sound_Dialog_Record& w = *Sound_Dialog_Pkg::Instance();
    // Lines that opening the window may have submitted are dropped, so that what follows in the
    // list comes from the button.
    lines.clear();
    w.Apply_Button->clicked();
    EXPECT_TRUE(lines.empty());
    w.Exclude_Entry->set_text("2 10");
    w.Apply_Button->clicked();
    EXPECT_EQ(lines, (std::vector<std::string>{"set exclude 2 10"}));
    EXPECT_EQ(w.Exclude_Entry->get_text(), "2 10") << "the refresh shows the stored list";
    // The entry now equals the stored list, so a further click has nothing to submit. The list is
    // emptied first because it still holds the line of the click before.
    lines.clear();
    w.Apply_Button->clicked();
    EXPECT_TRUE(lines.empty());
}

TEST_F(Sound_Windows, TheHistoryButtonsWalkTheProgramsUsed) {
    // Both cases start after the programs 5, 9 and 5 were used, in the user's count. Three clicks
    // on back give 9, 5, 9, so the walk goes round between the two programs instead of stopping at
    // an end; a single click on forward gives 9.
    struct Case {
        const char* button;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{"back", {9, 5, 9}}, Case{"forward", {9}}}) {
        Sound_Dialog_Pkg::Callbacks::Reset_History();
        Scale_Sound::Set_Current_Program(4);  // program 5 as the user counts
        Sound_Dialog_Pkg::Show_Dialog();
        Sound_Dialog_Pkg::Sound_Dialog_Record& w = *Sound_Dialog_Pkg::Instance();
        for (int program : {9, 5}) {
            // Setting the value and activating are two steps, as for a user who types a number and
            // presses Enter; the activation makes it the current program. After 9 and 5 the
            // current program is 4, since the spin button counts from 1 and Scale_Sound from 0.
            w.Program_Spin->set_value(program);
            w.Program_Spin->activate();
        }
        EXPECT_EQ(Scale_Sound::Current_Program(), 4);
        std::vector<int> walked;
        Gtk::Button& button = std::string(c.button) == "back" ? *w.Back_Button : *w.Forward_Button;
        EXPECT_EQ(button.get_tooltip_text(), std::string(c.button) == "back" ? "Select previous used voice" : "Select next used voice");
        // The number of clicks follows the length of the expected list. After each click the spin
        // button and the current program must agree, apart from the offset of one, so a step
        // through the history applies the program as well as showing it.
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            button.clicked();
            walked.push_back(static_cast<int>(w.Program_Spin->get_value()));
            EXPECT_EQ(Scale_Sound::Current_Program() + 1, walked.back());
        }
        EXPECT_EQ(walked, c.expected) << c.button;
        // The window is closed within the loop so that the next case opens a new one, on the
        // history and the current program set at the top of the loop.
        Sound_Dialog_Pkg::Destroy_Window();
    }
}

TEST_F(Sound_Windows, LegatoTryToneStartsAndStopsOnClicksAndClosingSilencesIt) {
    Scale_Sound::Load_Settings();  // once per run: it would reset the play mode afterwards
    Scale_Sound::Set_Play_Legato(true);
    Sound_Dialog_Pkg::Show_Dialog();
    Sound_Dialog_Pkg::Sound_Dialog_Record& w = *Sound_Dialog_Pkg::Instance();
    // A reference to the live state and not a copy: the checks below see what each click changed,
    // and it is still read after the window is gone, since the state belongs to the package.
    const auto& tone = Sound_Dialog_Pkg::Callbacks::Try_Tone();
    // A whole click, press and release. In legato mode the press does the work and the release
    // changes nothing, so the first click leaves the tone sounding and the second one ends it.
    auto click = [&] {
        Emit(*w.Try_Button, "pressed");
        Emit(*w.Try_Button, "released");
    };
    click();
    EXPECT_TRUE(tone.Try_Sounding);
    EXPECT_TRUE(tone.Output_Held);
    EXPECT_EQ(Scale_Sound::Channel_Note_Count(tone.Try_Channel), 1);
    click();
    EXPECT_FALSE(tone.Try_Sounding);
    EXPECT_EQ(Scale_Sound::Channel_Note_Count(tone.Try_Channel), 0);
    click();
    EXPECT_TRUE(tone.Try_Sounding);
    // Taken while the third click's tone still sounds. What the device holds beyond this length
    // after the closing was sent by the closing itself.
    const std::vector<std::string> before = Sent();
    Sound_Dialog_Pkg::Destroy_Window();
    EXPECT_FALSE(tone.Try_Sounding);
    EXPECT_FALSE(tone.Output_Held);
    // The try tone had opened the output for itself, so after the closing nobody may hold it. A
    // count left over would keep the output open for the rest of the run.
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    const std::vector<std::string> after = Sent();
    ASSERT_GT(after.size(), before.size());
    bool note_off = false;
    // Looks only at the new messages. A search with rfind at position 0 is a test for the first
    // character, here the kind of message: 8 is a note-off, and 9 is let through too because MIDI
    // allows a note-on of velocity 0 to end a note. The velocity itself is not checked.
    for (std::size_t i = before.size(); i < after.size(); ++i) note_off |= after[i].rfind("8", 0) == 0 || after[i].rfind("9", 0) == 0;
    EXPECT_TRUE(note_off) << "the sounding tone is released";
}

// No play mode is set, so the test also rests on staccato being in force after SetUp. Here the
// release ends the tone, where in legato mode it would go on.
TEST_F(Sound_Windows, StacattoTryToneLastsWhileHeld) {
    Sound_Dialog_Pkg::Show_Dialog();
    Sound_Dialog_Pkg::Sound_Dialog_Record& w = *Sound_Dialog_Pkg::Instance();
    const auto& tone = Sound_Dialog_Pkg::Callbacks::Try_Tone();
    Emit(*w.Try_Button, "pressed");
    EXPECT_TRUE(tone.Try_Sounding);
    Emit(*w.Try_Button, "released");
    EXPECT_FALSE(tone.Try_Sounding);
}

// Two kinds of control are changed before Cancel. The velocity, octave and play-mode controls act
// at once and must survive it; the device and the program wait for Apply and must be dropped.
// Closing then stores the values in force, not those shown in the controls.
TEST_F(Sound_Windows, CancelKeepsTheImmediateChangesAndClosingStoresTheSettings) {
    Sound_Dialog_Pkg::Show_Dialog();
    Sound_Dialog_Pkg::Sound_Dialog_Record& w = *Sound_Dialog_Pkg::Instance();
    w.Velocity_Scale->set_value(33);
    // Toggled instead of set, so that there is a change whatever the starting state is; the state
    // reached is then read back as the expected one.
    w.Octave_Check->set_active(!w.Octave_Check->get_active());
    const bool doubled = w.Octave_Check->get_active();
    w.Move_Over_Radio->set_active(true);
    w.Device_Combo->set_active(2);  // not applied: dropped
    w.Program_Spin->set_value(20);  // not applied: dropped
    w.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Sound_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Scale_Sound::Default_Velocity(), 33);
    EXPECT_EQ(Scale_Sound::Octave_Doubling(), doubled);
    EXPECT_TRUE(Scale_Sound::Play_Move_Over());
    // Row 2, the one without output, was chosen but not applied, so the device is still the one
    // from before. The stored port name at the end says the same: "Synth A:Port 1" and not "(No
    // MIDI output)".
    EXPECT_EQ(Scale_Sound::Output_Device(), -1);
    EXPECT_EQ(Scale_Sound::Current_Program(), 71);
    // The defaults given to the getters are values that the test does not expect, -1 here and
    // !doubled below, so a key that was never stored makes the check fail instead of passing by
    // chance.
    EXPECT_EQ(Orvel_Ini::Get_Integer("MIDI_Program", -1), 71);
    EXPECT_EQ(Orvel_Ini::Get_Integer("MIDI_Velocity", -1), 33);
    EXPECT_EQ(Orvel_Ini::Get_Boolean("MIDI_Pc_Apply", true), Scale_Sound::Pc_Apply());
    EXPECT_EQ(Orvel_Ini::Get_Boolean("MIDI_Oct_Double", !doubled), doubled);
    EXPECT_EQ(Orvel_Ini::Get_Integer("MIDI_Play_Mode", -1), 2);
    EXPECT_EQ(Orvel_Ini::Get_String("MIDI_Out_Port", ""), "Synth A:Port 1");
}

// ---- Set MIDI Controller Values ----

class Many_Sliders : public Sound_Windows {
protected:
    // One value above the cap and two zeros on either side of the border at slider six: slider 5
    // has to keep its zero, slider 7 has to replace it.
    std::string Settings() override { return "Controller_Count 100\nController_5 0\nController_7 0\n"; }
};

// A zero from slider six on becomes the slider's number less 5: slider 7 shows 2 and slider 96
// shows 91. Slider 5 lies below the border and stays at 0. The count of 100 is cut to 96, and
// closing stores the cut count and the replaced number, so the settings end up different from
// those read.
TEST_F(Many_Sliders, CountIsCappedAndStoredAndZeroMeansAnOffsetFromSlidersSixOn) {
    Controller_Dialog_Pkg::Initialize();
    Controller_Dialog_Pkg::Controller_Dialog_Record& w = *Controller_Dialog_Pkg::Instance();
    EXPECT_EQ(w.get_title(), "Set MIDI Controller Values");
    ASSERT_EQ(w.Sliders.size(), 96u);
    // Slider numbers start at 1, as in the keys Controller_5 and Controller_7, while the vector
    // starts at 0.
    auto number = [&](int slider) { return static_cast<int>(w.Sliders[static_cast<std::size_t>(slider - 1)].Number_Spin->get_value()); };
    EXPECT_EQ(number(1), 1);
    EXPECT_EQ(number(4), 93);
    EXPECT_EQ(number(5), 0);
    EXPECT_EQ(number(7), 2);
    EXPECT_EQ(number(96), 91);
    w.Close_Button->clicked();
    EXPECT_EQ(Controller_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Orvel_Ini::Get_Integer("Controller_Count", 0), 96);
    EXPECT_EQ(Orvel_Ini::Get_Integer("Controller_7", -1), 2);
}

TEST_F(Sound_Windows, SwitchSlidersSnapUnnamedControllersShowTheirNumberAndNamesChooseNumbers) {
    // The test opens the output itself, as a window with sound would, and closes it at the end so
    // that the count of users is balanced.
    Scale_Sound::Open_Output();
    Controller_Dialog_Pkg::Initialize();
    Controller_Dialog_Pkg::Controller_Dialog_Record& w = *Controller_Dialog_Pkg::Instance();
    ASSERT_EQ(w.Sliders.size(), 5u);
    Controller_Dialog_Pkg::Slider& s = w.Sliders[0];
    s.Number_Spin->set_value(64);
    // Choosing the controller number may itself send something; clearing after it leaves only the
    // messages of the slider's moves.
    device->Clear_Sent();
    struct Case {
        int moved_to, snapped;
        const char* sent;
    };
    // Controller 64, 40 hex, is the sustain pedal, which MIDI treats as on or off. A move to 70
    // goes to 127 and a move to 40 goes to 0, and the byte sent is the snapped value: 7F and never
    // 46, the hex form of 70.
    for (const Case& c : {Case{70, 127, "B0 40 7F"}, Case{40, 0, "B0 40 00"}}) {
        s.Value_Adjustment->set_value(c.moved_to);
        Gui_Test::Pump();
        EXPECT_EQ(s.Value_Adjustment->get_value(), c.snapped);
        const std::vector<std::string> sent = Sent();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), c.sent);
        // Snapping changes the slider's value a second time after the move, yet the count allows
        // just one message for each enabled channel.
        EXPECT_EQ(static_cast<int>(sent.size()), Scale_Sound::Enabled_Channel_Count()) << "once on every enabled channel";
        device->Clear_Sent();
    }
    // Row -1 means that no name is selected. Controller 85 has none in the list, so the hover text
    // falls back to the number.
    s.Number_Spin->set_value(85);
    EXPECT_EQ(s.Name_Combo->get_active_row_number(), -1);
    EXPECT_EQ(s.Value_Scale->get_tooltip_text(), "MIDI controller 85");
    // The index turns a controller number into its row in the list of names, here for number 10.
    // Choosing the row must then set the number, the opposite direction to the step above.
    s.Name_Combo->set_active(Controller_Dialog_Pkg::Controller_Names().index[10]);
    EXPECT_EQ(s.Number_Spin->get_value(), 10);
    EXPECT_EQ(s.Value_Scale->get_tooltip_text(), Midi::General_MIDI::Controller_Name(10));
    Scale_Sound::Close_Output();
}

TEST_F(Sound_Windows, BankChangeSendsBankSelectAndThenTheProgramOnEveryEnabledChannel) {
    Scale_Sound::Open_Output();
    Controller_Dialog_Pkg::Initialize();
    Controller_Dialog_Pkg::Controller_Dialog_Record& w = *Controller_Dialog_Pkg::Instance();
    // Opening the window may send values, so the record is emptied right before the bank is
    // changed.
    device->Clear_Sent();
    w.Bank_Spin->set_value(3);
    Gui_Test::Pump();
    const std::vector<std::string> sent = Sent();
    const int n = Scale_Sound::Enabled_Channel_Count();
    // Three messages for a channel: bank select coarse, bank select fine and the program change.
    // The program number stays 71 throughout, so code that leaves out a repeated program would
    // give 2 * n here.
    ASSERT_EQ(static_cast<int>(sent.size()), 3 * n) << "the cached program does not hold the program change back";
    EXPECT_EQ(sent[0], "B0 00 00");
    // Controller 0 carries the coarse part and controller 32, 20 hex, the fine part. Bank 3 is
    // therefore coarse 0 and fine 3.
    EXPECT_EQ(sent[1], "B0 20 03");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "C0 47"), 1);
    // Compares positions in the list. A synthesizer takes a new bank into use with the next
    // program change, so a program change sent before the bank select would leave the old sound.
    EXPECT_LT(std::find(sent.begin(), sent.end(), "B0 20 03") - sent.begin(), std::find(sent.begin(), sent.end(), "C0 47") - sent.begin());
    Scale_Sound::Close_Output();
}

// ---- Microtuning MIDI Relay ----

class Omni_Relay : public Sound_Windows {
protected:
    // Channel 0 in the settings stands for omni; the window has to turn it into a ticked box and a
    // disabled channel field.
    std::string Settings() override { return "MIDI_In_Channel 0\n"; }
};

TEST_F(Omni_Relay, OmniFromTheSettingsOneWindowAndTheZeroChannelStoredAfterAStart) {
    Relay_Dialog_Pkg::Initialize();
    Relay_Dialog_Pkg::Relay_Dialog_Record* first = Relay_Dialog_Pkg::Instance();
    ASSERT_NE(first, nullptr);
    // A second request while the window is open must give the same window: the pointer is compared
    // with the one kept from the first opening.
    Emit(*Window().Tool_Relay, "clicked");
    Gui_Test::Pump();
    EXPECT_EQ(Relay_Dialog_Pkg::Instance(), first);
    EXPECT_EQ(first->get_title(), "Microtuning MIDI Relay");
    EXPECT_TRUE(first->Omni_Check->get_active());
    EXPECT_FALSE(first->Channel_Spin->get_sensitive());
    // The stored channel is changed behind the window's back. When 0 is read again after the
    // start, the start must have written it; without this step the 0 from the settings would pass
    // the check on its own.
    Orvel_Ini::Set_Integer("MIDI_In_Channel", 5);
    first->Relay_Button->set_active(true);
    Gui_Test::Pump();
    EXPECT_TRUE(Relay_Dialog_Pkg::Callbacks::Running());
    EXPECT_EQ(Orvel_Ini::Get_Integer("MIDI_In_Channel", -1), 0);
}

TEST_F(Sound_Windows, MultichannelMappingTicksOmniAndSetsTheFollowingChecksAside) {
    Relay_Dialog_Pkg::Initialize();
    Relay_Dialog_Pkg::Relay_Dialog_Record& w = *Relay_Dialog_Pkg::Instance();
    // Ticked first so that there is something to clear: the check below that the box is off shows
    // an effect of the multichannel box and not the starting state. Omni is checked to be off for
    // the same reason.
    w.Mapping_Check->set_active(true);
    ASSERT_FALSE(w.Omni_Check->get_active());
    EXPECT_FALSE(w.Mapping_File_Box->get_sensitive());
    w.Multi_Mapping_Check->set_active(true);
    Gui_Test::Pump();
    EXPECT_TRUE(w.Omni_Check->get_active());
    EXPECT_FALSE(w.Mapping_Check->get_active());
    EXPECT_FALSE(w.Auto_Mapping_Check->get_active());
    EXPECT_FALSE(w.Omni_Check->get_sensitive());
    EXPECT_FALSE(w.Mapping_Check->get_sensitive());
    EXPECT_FALSE(w.Auto_Mapping_Check->get_sensitive());
    EXPECT_TRUE(w.Mapping_File_Box->get_sensitive());
    EXPECT_FALSE(w.Channel_Spin->get_sensitive());
}

TEST_F(Sound_Windows, TheRelayButtonRelaysAnInjectedNote) {
    // Gives a known scale, in which a relayed key needs no retuning; the expected key number
    // further down depends on it.
    Type("equal 12");
    Relay_Dialog_Pkg::Initialize();
    Relay_Dialog_Pkg::Relay_Dialog_Record& w = *Relay_Dialog_Pkg::Instance();
    EXPECT_EQ(w.Relay_Image, "disconnect.png");
    w.Omni_Check->set_active(true);
    w.Relay_Button->set_active(true);
    Gui_Test::Pump();
    ASSERT_TRUE(Relay_Dialog_Pkg::Callbacks::Running());
    EXPECT_EQ(w.Relay_Image, "connect.png");
    // The label is the last child in the button's inner box, so it is taken with back().
    auto* label = dynamic_cast<Gtk::Label*>(Calc_Button_Pkg::Inner_Box(*w.Relay_Button)->get_children().back());
    ASSERT_NE(label, nullptr);
    // get_label returns the text with the underscore that marks the mnemonic letter; get_text
    // would leave it out.
    EXPECT_EQ(label->get_label(), "_Relaying");
    EXPECT_TRUE(w.All_Notes_Off_Button->get_sensitive());
    device->Clear_Sent();
    // A note-on on the first channel, key 60 (3C hex), velocity 100 (64 hex).
    const uint8_t note[] = {0x90, 60, 100};
    device->Inject(0, note);
    // Read right after Inject without pumping the main loop: the relay has to pass notes on
    // directly and not wait for the user interface.
    const std::vector<std::string> sent = Sent();
    ASSERT_FALSE(sent.empty());
    // The last message is taken because the relay may send others, such as a pitch bend, ahead of
    // the note. The text from position 3 on leaves out the status byte and the space, and the next
    // check looks only at the kind of message, so the output channel is left open.
    EXPECT_EQ(sent.back().substr(3), "3C 64") << "middle C goes on as itself in twelve-tone equal temperament";
    EXPECT_EQ(sent.back().substr(0, 1), "9");
    w.Relay_Button->set_active(false);
    Gui_Test::Pump();
    EXPECT_FALSE(Relay_Dialog_Pkg::Callbacks::Running());
    EXPECT_EQ(w.Relay_Image, "disconnect.png");
}

TEST_F(Sound_Windows, WindowManagerCloseStopsAndSavesButNotThePositionCloseSavesBoth) {
    Relay_Dialog_Pkg::Initialize();
    Relay_Dialog_Pkg::Relay_Dialog_Record* w = Relay_Dialog_Pkg::Instance();
    // Changed from the window so that it can be followed into the settings after the closing and
    // back into the next window.
    w->Program_Check->set_active(false);
    w->Relay_Button->set_active(true);
    Gui_Test::Pump();
    ASSERT_TRUE(Relay_Dialog_Pkg::Callbacks::Running());
    GdkEvent* event = gdk_event_new(GDK_DELETE);
    // gdk_event_free drops a reference to the event's window, so the event must be given one of
    // its own. Without g_object_ref the dialog's reference would be taken away.
    event->any.window = GDK_WINDOW(g_object_ref(w->get_window()->gobj()));
    gtk_main_do_event(event);
    gdk_event_free(event);
    Gui_Test::Pump();
    EXPECT_EQ(Relay_Dialog_Pkg::Instance(), nullptr);
    EXPECT_FALSE(Relay_Dialog_Pkg::Callbacks::Running());
    // The default is true, so only a stored false passes. This shows that closing by the window
    // manager saves the settings even though it leaves the position out.
    EXPECT_FALSE(Orvel_Ini::Get_Boolean("MIDI_Accept_Prog_Change", true));
    // Find_Key gives 0 for a key that is not stored. The position key is absent here and present
    // after the Close button further down, which is the difference between the two ways of
    // closing.
    EXPECT_EQ(Orvel_Ini::Find_Key("Relay_Dialog_Pos"), 0);
    Relay_Dialog_Pkg::Initialize();
    EXPECT_FALSE(Relay_Dialog_Pkg::Instance()->Program_Check->get_active()) << "a new window reads the settings again";
    Relay_Dialog_Pkg::Instance()->Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Relay_Dialog_Pkg::Instance(), nullptr);
    EXPECT_NE(Orvel_Ini::Find_Key("Relay_Dialog_Pos"), 0);
}

TEST_F(Sound_Windows, ThruAllShowsAgainAfterReopening) {
    Relay_Dialog_Pkg::Initialize();
    // Only the box is ticked. That the channel frame and the notebook are disabled is checked in
    // the second window, which must work it out from the kept state without a click.
    Relay_Dialog_Pkg::Instance()->Thru_All_Check->set_active(true);
    Relay_Dialog_Pkg::Destroy_Window();
    Relay_Dialog_Pkg::Initialize();
    Relay_Dialog_Pkg::Relay_Dialog_Record& w = *Relay_Dialog_Pkg::Instance();
    EXPECT_TRUE(w.Thru_All_Check->get_active());
    EXPECT_FALSE(w.Channel_Frame->get_sensitive());
    EXPECT_FALSE(w.Settings_Notebook->get_sensitive());
}

TEST_F(Sound_Windows, AMalformedCommandListShowsTheFormatBoxAndNoWindow) {
    // The first line has the right form, four numbers and then a command; in the second, "12x" is
    // not a number. One bad line is enough to refuse the list and the window with it.
    home.Write("relay.par", "144 60 1 127 show scale\n12x 1 2 3 oops\n");
    Relay_Dialog_Pkg::Initialize();
    EXPECT_EQ(Relay_Dialog_Pkg::Instance(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message.rfind("Error in format of relay command list ", 0), 0u) << boxes[0].message;
    // The package's pointer to its controls must be empty as well, or later callbacks would find a
    // window that was never finished.
    EXPECT_EQ(Relay_Dialog_Pkg::Callbacks::View(), nullptr);
}

// The sound settings window's three handle boxes, around the program section, the velocity row
// and the play-mode table, with their handle on the right: opened over a backdrop that no window
// paints, each shows its section and its handle painted, goes off the window by a real drag of its
// handle (shown where it was let go) and back by a drag of the floating window's handle.
TEST_F(Sound_Windows, TheThreeSectionsSitInHandleBoxesThatArePaintedAndDragOffAndBack) {
    Handle_Box_Check::Backdrop backdrop;
    Sound_Dialog_Pkg::Show_Dialog();
    Sound_Dialog_Pkg::Sound_Dialog_Record& w = *Sound_Dialog_Pkg::Instance();
    Gui_Test::Settle(w);
    const std::vector<Handle_Box_Check::Handle_Box*> handles = Handle_Box_Check::In(w);
    ASSERT_EQ(handles.size(), 3u);
    // The tests with is_ancestor fix the order of the handle boxes: 0 is the program section, 1
    // the velocity row, 2 the play-mode table. The octave box is checked to lie outside the
    // velocity row's handle box.
    EXPECT_TRUE(w.Program_Combo->is_ancestor(*handles[0]) && w.Program_Spin->is_ancestor(*handles[0]) &&
                w.Try_Button->is_ancestor(*handles[0]));
    EXPECT_TRUE(w.Velocity_Scale->is_ancestor(*handles[1]) && w.Volume_Button->is_ancestor(*handles[1]));
    EXPECT_FALSE(w.Octave_Check->is_ancestor(*handles[1]));
    EXPECT_TRUE(w.Staccato_Radio->is_ancestor(*handles[2]) && w.Move_Over_Radio->is_ancestor(*handles[2]));
    for (Handle_Box_Check::Handle_Box* handle : handles) EXPECT_TRUE(Handle_Box_Check::Drags_Off_And_Back(*handle));
    // Back in place, the table's radio buttons still answer the pointer.
    X_Input::Click(*w.Legato_Radio);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return w.Legato_Radio->get_active(); }, 2000));
    X_Input::Rest_Pointer();
}

// The tear-off items of the sound settings window's drop-down lists, clicked in the popup that
// a real click on the list opens: each tears its list off into a window of the list's title.
TEST_F(Sound_Windows, BothDropDownListsOfferATearOffItemTitledAfterTheList) {
    Sound_Dialog_Pkg::Show_Dialog();
    Sound_Dialog_Pkg::Sound_Dialog_Record& w = *Sound_Dialog_Pkg::Instance();
    Gui_Test::Settle(w);
    for (const auto& [combo, title] : {std::pair<Gtk::ComboBox*, std::string>{w.Device_Combo, "MIDI Output Device"},
                                       std::pair<Gtk::ComboBox*, std::string>{w.Program_Combo, "MIDI Program"}}) {
        SCOPED_TRACE(title);
        ASSERT_TRUE(combo->get_sensitive());
        // No window may have the title yet, or the wait at the end could be satisfied by a window
        // that was there before the click.
        EXPECT_FALSE(X_Input::Window_Titled(title).has_value());
        X_Input::Click(*combo);
        // The list's own popup (a list torn off before is a menu of a window too).
        Gtk::TearoffMenuItem* tearoff = nullptr;
        // The popup appears some time after the click, so the search is repeated until the item is
        // found and mapped. The result of the wait is not used; the pointer is checked below.
        // combo is captured under its own name as a new variable, which avoids capturing a
        // structured binding directly.
        X_Input::Wait_Until([&tearoff, combo = combo] {
            // A menu is shown in a toplevel window of its own, outside the dialog's widget tree,
            // so the mapped toplevels are walked and the menu attached to this combo box is
            // picked.
            for (Gtk::Window* popup : Gtk::Window::list_toplevels()) {
                if (!popup->get_mapped()) continue;
                std::vector<Gtk::Widget*> inside;
                Gui_Test::Walk_Widgets(*popup, inside);
                for (Gtk::Widget* i : inside)
                    if (auto* menu = dynamic_cast<Gtk::Menu*>(i);
                        menu != nullptr && menu->get_attach_widget() == combo && !menu->get_children().empty())
                        if (auto* item = dynamic_cast<Gtk::TearoffMenuItem*>(menu->get_children().front());
                            item != nullptr && item->get_mapped())
                            tearoff = item;
            }
            return tearoff != nullptr;
        });
        ASSERT_NE(tearoff, nullptr) << "no tear-off item at the top of the popup";
        X_Input::Click(*tearoff);
        EXPECT_TRUE(X_Input::Wait_For_Window(title, 3000).has_value()) << ::testing::PrintToString(X_Input::Shown_Titles());
        X_Input::Rest_Pointer();
    }
}

TEST_F(Sound_Windows, PicturesOfTheThreeWindows) {
    Sound_Dialog_Pkg::Show_Dialog();
    Controller_Dialog_Pkg::Initialize();
    Relay_Dialog_Pkg::Initialize();
    Check_Picture(*Sound_Dialog_Pkg::Instance(), "sound.png");
    Check_Picture(*Controller_Dialog_Pkg::Instance(), "controllers.png");
    Check_Picture(*Relay_Dialog_Pkg::Instance(), "relay.png");
}

}  // namespace

namespace {

// The folder button, the notation label and the command-list button of the relay window.
TEST_F(Sound_Windows, FolderNotationLabelAndCommandListHandlers) {
    Relay_Dialog_Pkg::Initialize();
    Relay_Dialog_Pkg::Relay_Dialog_Record& w = *Relay_Dialog_Pkg::Instance();
    // A chosen file: the entry shows it and it is checked (a file that is missing is reported).
    const std::string missing = (work.Path() / "keys_1.kbm").string();
    // Queues the answer for the next file chooser. The file does not exist, so the one click tests
    // both that the entry is filled and that the file is checked.
    chosen.push_back(missing);
    w.Folder_Button->clicked();
    Gui_Test::Pump();
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].kind, "kbm");
    EXPECT_FALSE(choosers[0].save);
    EXPECT_EQ(choosers[0].parent, &w);
    EXPECT_EQ(w.Mapping_File_Combo->Entry().get_text(), missing);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, missing + " cannot be opened");
    // A cancelled chooser changes nothing.
    w.Mapping_File_Combo->Entry().set_text("kept");
    // Nothing more is queued in chosen, so this chooser ends without a file and the entry must
    // keep its text.
    w.Folder_Button->clicked();
    EXPECT_EQ(w.Mapping_File_Combo->Entry().get_text(), "kept");
    // A left click opens the notation selector (cancelled here from inside its loop: nothing is
    // set); a right click asks for nothing.
    lines.clear();
    int selectors = 0;
    // The selector runs a loop of its own, so the left click below does not return until it is
    // closed. This timer runs inside that loop and cancels it. It returns true to be called again
    // every 10 ms until the selector is on the screen, and false once it has cancelled.
    sigc::connection cancel = Glib::signal_timeout().connect(
        [&selectors] {
            if (Sel_Not_Dialog_Pkg::Instance() == nullptr || !Sel_Not_Dialog_Pkg::Instance()->get_mapped()) return true;
            ++selectors;
            Sel_Not_Dialog_Pkg::Callbacks::On_Cancel();
            return false;
        },
        10);
    // The right click comes first, with the timer already running: a selector opened by mistake
    // would be cancelled and counted, and would not hang the test.
    Press(*w.Notation_Label, 3);
    EXPECT_EQ(selectors, 0);
    Press(*w.Notation_Label, 1);
    // If the left click opened no selector, the timer is still active. It holds a reference to the
    // local counter, so it must be gone before the test body ends.
    cancel.disconnect();
    EXPECT_EQ(selectors, 1) << "the selector opened once";
    EXPECT_TRUE(lines.empty()) << lines[0];
    // The command list is edited through "edit.cmd".
    std::filesystem::remove(home.Path() / "edit.cmd");
    lines.clear();
    boxes.clear();
    w.Command_List_Button->clicked();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(boxes.size(), 1u) << "the missing edit.cmd is reported";
    home.Write("edit.cmd", "! edit\n");
    // The same click now submits a line, since edit.cmd exists. The line starts with "@edit " and
    // must name relay.par, the command list that the relay reads.
    w.Command_List_Button->clicked();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("@edit ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("relay.par"), std::string::npos) << lines[0];
}

// Read_Settings: the controls into the relay state and the settings.
TEST_F(Sound_Windows, ReadSettingsCopiesTheControlsAndStoresTheKeys) {
    namespace R = Relay_Dialog_Pkg::Callbacks;
    // in_channel counts from 0 and stored_channel from 1, with 0 for omni. Channel 3 gives 2 and
    // 3, and 2.5 is rounded up to the same pair. With omni, 16 gives 15 in the state but stores 0.
    // When none of normal, light and heavy is set, the curve is Fixed.
    struct Case {
        double channel;
        bool omni, normal, light, heavy;
        int device;
        int32_t in_channel, curve, stored_channel;
        const char* port;
    };
    for (const Case& c : {Case{3.0, false, false, true, false, 0, 2, R::Light, 3, "Keyboard:Port 1"},
                          Case{2.5, false, false, false, true, 0, 2, R::Heavy, 3, "Keyboard:Port 1"},
                          Case{16.0, true, false, false, false, -1, 15, R::Fixed, 0, "old port"}}) {
        // Set again for each case. The third has device -1, no device, and must leave this name in
        // place, while the first two replace it by the name of port 0.
        Orvel_Ini::Set_String("MIDI_In_Port", "old port");
        {
            // The relay state is shared with the sound side and is touched only under this lock.
            // The inner scope releases it before Read_Settings is called. Omni goes in here
            // because the test passes it by the state and not by the controls.
            Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
            R::Relay_State().Omni = c.omni;
        }
        R::Relay_Controls controls;
        controls.Channel = c.channel;
        controls.Normal = c.normal;
        controls.Light = c.light;
        controls.Heavy = c.heavy;
        controls.Device = c.device;
        controls.Accept_Bends = false;
        controls.Multi_Mapping = true;
        R::Read_Settings(controls);
        R::Relay_State_Record s;
        {
            Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
            // Copied under the lock and compared after it is released, so that the lock is not
            // held while the checks and the settings are read.
            s = R::Relay_State();
        }
        EXPECT_EQ(s.In_Channel, c.in_channel) << c.channel;
        EXPECT_EQ(s.Velocity_Curve, c.curve) << c.channel;
        EXPECT_EQ(s.In_Device, c.device);
        EXPECT_FALSE(s.Accept_Bends);
        EXPECT_TRUE(s.Multi_Mapping);
        EXPECT_EQ(Orvel_Ini::Get_Integer("MIDI_In_Channel", -1), c.stored_channel);
        EXPECT_EQ(Orvel_Ini::Get_String("MIDI_In_Port", ""), c.port);
        // The key has the opposite sense to the control: bends not accepted are stored as ignored,
        // so false becomes true.
        EXPECT_TRUE(Orvel_Ini::Get_Boolean("MIDI_Ignore_Pitch_Bend", false));
        EXPECT_TRUE(Orvel_Ini::Get_Boolean("MIDI_Multi_Mapping", false));
    }
}

}  // namespace

namespace {

TEST_F(Sound_Windows, ATryToneLeavesAnOutputThatAnotherWindowOpenedOpen) {
    Scale_Sound::Open_Output();  // another window with sound
    Sound_Dialog_Pkg::Show_Dialog();
    Sound_Dialog_Pkg::Sound_Dialog_Record& w = *Sound_Dialog_Pkg::Instance();
    Emit(*w.Try_Button, "pressed");
    EXPECT_TRUE(Sound_Dialog_Pkg::Callbacks::Try_Tone().Try_Sounding);
    // With the output already open, the try tone uses it without taking a hold of its own. Closing
    // the window therefore gives nothing back, and the count stays at the one user opened above; a
    // wrong release would bring it to 0 and silence the other window.
    EXPECT_FALSE(Sound_Dialog_Pkg::Callbacks::Try_Tone().Output_Held);
    Sound_Dialog_Pkg::Destroy_Window();
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    Scale_Sound::Close_Output();
}

TEST_F(Sound_Windows, ABankSelectCoarseOf121ShowsTheFineValueInTheBankSpin) {
    Scale_Sound::Load_Settings();  // once per run: it would start the controllers afresh
    // Sets controller 0, the coarse part, to 121 and controller 32, the fine part, to 9. As one
    // number the two would be 121 * 128 + 9 = 15497; the spin button must show just 9.
    Scale_Sound::Set_Controller_Pair(0, 121, 32, 9);
    Controller_Dialog_Pkg::Initialize();
    EXPECT_EQ(Controller_Dialog_Pkg::Instance()->Bank_Spin->get_value(), 9);
}

}  // namespace

namespace {

// The try tone's states without the window: each play mode's events and whether a tone sounds
// after each, alternating between the two try pitches.
TEST_F(Sound_Windows, TryToneStatesFollowThePlayMode) {
    namespace S = Sound_Dialog_Pkg::Callbacks;
    Scale_Sound::Load_Settings();
    struct Case {
        bool legato;
        std::string events;  // p pressed, r released, a activate
        std::string sounding;
    };
    // One digit follows each event. Staccato gives 1010, as the release ends the tone; legato
    // gives 1100, as the second press ends it and releases do nothing. Activation, which has no
    // release, starts and stops in turn even in staccato: 101.
    for (const Case& c : {Case{false, "prpr", "1010"}, Case{true, "prpr", "1100"}, Case{false, "aaa", "101"},
                          Case{true, "pp", "10"}}) {
        Scale_Sound::Set_Play_Legato(c.legato);
        S::Init_Try_Pitches();
        int applied = 0;
        // Counts how often the code asks for the program to be applied; in the window this would
        // be the step that makes the shown program current.
        const auto apply = [&applied] { ++applied; };
        std::string sounding;
        for (char e : c.events) {
            if (e == 'p') S::Try_Pressed(apply);
            if (e == 'r') S::Try_Released();
            if (e == 'a') S::Try_Activate(apply);
            sounding += S::Try_Tone().Try_Sounding ? '1' : '0';
        }
        EXPECT_EQ(sounding, c.sounding) << c.legato << " " << c.events;
        int starts = 0;
        // Counts the steps from silence to sound: a 1 at the beginning or after a 0. "1010" has
        // two and "1100" one, so an apply when a tone is stopped, or none when it starts, is
        // noticed.
        for (std::size_t i = 0; i < c.sounding.size(); ++i) starts += c.sounding[i] == '1' && (i == 0 || c.sounding[i - 1] == '0');
        EXPECT_EQ(applied, starts) << "each start applies the program first";
        // The case "aaa" ends with a sounding tone, so the closing has real work to do there; in
        // the others it must do no harm. The output has to be free again before the next case.
        S::Try_Close();
        EXPECT_FALSE(S::Try_Tone().Try_Sounding);
        EXPECT_FALSE(S::Try_Tone().Output_Held);
        EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    }
    // Successive tones alternate between the base frequency and the octave above it.
    Scale_Sound::Set_Play_Legato(false);
    S::Init_Try_Pitches();
    device->Clear_Sent();
    std::vector<int> keys;
    for (int i = 0; i < 2; ++i) {
        // An empty function is accepted in place of the apply step.
        S::Try_Pressed({});
        // Picks the note-ons: the mask removes the channel, and velocity 0 is left out because it
        // ends a note. This matters in the second round, when the record also holds what the
        // release of the first tone sent after the clearing.
        for (const Midi_Virtual_Device::Sent_Message& m : device->Sent())
            if ((m.bytes[0] & 0xF0) == 0x90 && m.bytes[2] > 0) keys.push_back(m.bytes[1]);
        device->Clear_Sent();
        S::Try_Released();
    }
    ASSERT_EQ(keys.size(), 2u) << ::testing::PrintToString(keys);
    // Twice the frequency is an octave, twelve keys higher.
    EXPECT_EQ(keys[1] - keys[0], 12);
    S::Try_Close();
}

}  // namespace

namespace {

// A virtual device of other ports in place of the fixture's.
void Use_Ports(std::shared_ptr<Midi_Virtual_Device::Virtual_Device>& device, const std::string& output, bool with_input) {
    // Assigns through the reference to the fixture's member, so Sent and Inject work on the new
    // device from here on. It has to run before a window is opened, since windows take their port
    // lists from the back end installed at that time.
    device = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
    device->Add_Output_Port({output});
    if (with_input) device->Add_Input_Port("Keyboard:Port 1");
    Midi_IO::Install_Back_End(device);
}

TEST_F(Sound_Windows, MtsOnTheWindowsSoftwareSynthesizerWarnsAndFallsBackToBends) {
    Use_Ports(device, "Microsoft GS Wavetable Synth", true);
    Relay_Dialog_Pkg::Initialize();
    Relay_Dialog_Pkg::Relay_Dialog_Record& w = *Relay_Dialog_Pkg::Instance();
    // Ticked beforehand so that the fall back to pitch bends can be seen to clear it.
    w.No_Overlap_Check->set_active(true);
    w.Mts_Radio->set_active(true);
    Gui_Test::Pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Warning);
    EXPECT_EQ(boxes[0].message, "Microsoft GS Wavetable Synth cannot be used with MTS tuning");
    EXPECT_EQ(boxes[0].parent, nullptr);
    EXPECT_TRUE(w.Bend_Radio->get_active());
    EXPECT_FALSE(w.No_Overlap_Check->get_active());
    EXPECT_TRUE(w.Swapping_Box->get_sensitive());
    // The relay state is read under the lock. The guard stands last in the test and ends with its
    // body, so it is released before TearDown closes the windows.
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    EXPECT_FALSE(Relay_Dialog_Pkg::Callbacks::Relay_State().Mts_Tuning);
}

// Without an input device the relay cannot start, and says why: on the status line as the window
// opens, and in the hover text of its relay button, which cannot be pressed.
TEST_F(Sound_Windows, WithoutAnInputDeviceTheRelayCannotStartAndSaysWhy) {
    Use_Ports(device, "Synth A:Port 1", false);
    Relay_Dialog_Pkg::Initialize();
    Relay_Dialog_Pkg::Relay_Dialog_Record& w = *Relay_Dialog_Pkg::Instance();
    EXPECT_FALSE(w.Relay_Button->get_sensitive());
    EXPECT_FALSE(w.Device_Combo->get_sensitive());
    // Row -1: the list has no selection. Its being disabled also keeps the user from opening an
    // empty list.
    EXPECT_EQ(w.Device_Combo->get_active_row_number(), -1);
    EXPECT_EQ(Status().rfind("No MIDI input: no MIDI input device was found", 0), 0u) << Status();
    EXPECT_EQ(w.Relay_Button->get_tooltip_text(), Status());
    w.Close_Button->clicked();
    EXPECT_EQ(Relay_Dialog_Pkg::Instance(), nullptr);
}

// With "(No MIDI output)" chosen, Start Relaying clicked through the X server does not start and
// says why on the status line, as the players do; clicked again after the user has gone on (a line
// typed whose error took the status line), it says so again.
class Relay_Without_Output : public Sound_Windows {
protected:
    // The stored port is the text of the list's last entry, so the relay window starts without an
    // output while the input device is still there.
    std::string Settings() override { return "MIDI_Out_Port (No MIDI output)\n"; }
};

TEST_F(Relay_Without_Output, StartRelayingSaysWhyItDoesNotStart) {
    Relay_Dialog_Pkg::Initialize();
    Relay_Dialog_Pkg::Relay_Dialog_Record& w = *Relay_Dialog_Pkg::Instance();
    ASSERT_TRUE(w.Relay_Button->get_sensitive()) << "an input device is there";
    EXPECT_EQ(w.Output_Label->get_text(), "(No MIDI output)");
    EXPECT_EQ(Status().find("No MIDI"), std::string::npos) << Status();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    // Two rounds, since a message shown once and then suppressed would pass a single one. Each
    // round ends with the message gone from the status line.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press + 1);
        ASSERT_TRUE(X_Input::Focus(w));
        X_Input::Click(*w.Relay_Button);
        ASSERT_TRUE(X_Input::Wait_Until([&] { return Status().find("No MIDI") != std::string::npos; }, 3000))
            << "the status line says: " << Status();
        EXPECT_EQ(Status(), "No MIDI output: none is chosen in the sound settings");
        EXPECT_FALSE(Relay_Dialog_Pkg::Callbacks::Running());
        EXPECT_EQ(w.Relay_Image, "disconnect.png");
        // The user goes on: a line typed into the main window's entry takes the status line (a
        // word that is no command: its error shows there).
        Window().present();
        ASSERT_TRUE(X_Input::Focus(Window()));
        Entry().grab_focus();
        X_Input::Type_Text("nocommand\n");
        // Waits until the error has replaced the message. Otherwise the wait in the second round
        // would be satisfied at once by the text left from the first.
        ASSERT_TRUE(X_Input::Wait_Until([&] { return Status().find("No MIDI") == std::string::npos; }, 3000)) << Status();
    }
    X_Input::Rest_Pointer();
}

TEST_F(Sound_Windows, ApplyImmediateSendsAndRecordsEveryProgramChange) {
    Scale_Sound::Open_Output();
    Sound_Dialog_Pkg::Show_Dialog();
    Sound_Dialog_Pkg::Sound_Dialog_Record& w = *Sound_Dialog_Pkg::Instance();
    // Switched off first to give a known start: moving the spin button to 10 must then neither
    // change the program nor send anything.
    w.Apply_Check->set_active(false);
    device->Clear_Sent();
    w.Program_Spin->set_value(10);
    EXPECT_EQ(Scale_Sound::Current_Program(), 71) << "only the list follows";
    EXPECT_TRUE(Sent().empty());
    // The value 10 already shown is applied by the switch itself, as program 9 counted from 0.
    w.Apply_Check->set_active(true);
    EXPECT_EQ(Scale_Sound::Current_Program(), 9) << "switching it on applies";
    device->Clear_Sent();
    w.Program_Spin->set_value(12);
    EXPECT_EQ(Scale_Sound::Current_Program(), 11);
    const std::vector<std::string> sent = Sent();
    // 0B hex is 11, the user's 12. Counting to exactly one on the first channel rules out a second
    // sending when the list and the spin button update each other.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "C0 0B"), 1);
    // The newest comes first, counted from 0: 11, then 9, then 71, the program in force when the
    // window was opened.
    EXPECT_EQ(Sound_Dialog_Pkg::Callbacks::History().Items(), (std::vector<int>{11, 9, 71}));
    Sound_Dialog_Pkg::Destroy_Window();
    Scale_Sound::Close_Output();
}

}  // namespace

namespace {

// The buttons of the sound windows that open other windows: those built open, the later ones
// answer "Window not available".
TEST_F(Sound_Windows, ButtonsToOtherWindows) {
    Sound_Dialog_Pkg::Show_Dialog();
    Sound_Dialog_Pkg::Sound_Dialog_Record& sound = *Sound_Dialog_Pkg::Instance();
    Scale_Win_Interface::Clear_Status();
    Emit(*sound.Freq_Tool, "clicked");
    ASSERT_NE(Freq_Dialog_Pkg::Freq_Dialog(), nullptr);
    EXPECT_EQ(Freq_Dialog_Pkg::Freq_Dialog()->get_title(), "Base Frequency");
    Freq_Dialog_Pkg::Freq_Dialog()->Cancel_Button->clicked();
    Emit(*sound.Controller_Tool, "clicked");
    EXPECT_NE(Controller_Dialog_Pkg::Instance(), nullptr);
    Emit(*sound.Relay_Tool, "clicked");
    ASSERT_NE(Relay_Dialog_Pkg::Instance(), nullptr);
    // Closed again so that the relay window's own button has to open it; an instance left from the
    // step above would make the next check meaningless. The sound window is closed below for the
    // same reason.
    Controller_Dialog_Pkg::Destroy_Window();
    Relay_Dialog_Pkg::Relay_Dialog_Record& relay = *Relay_Dialog_Pkg::Instance();
    relay.Controllers_Button->clicked();
    EXPECT_NE(Controller_Dialog_Pkg::Instance(), nullptr);
    relay.Mapping_Button->clicked();
    EXPECT_NE(Mapping_Dialog_Pkg::Mapping_Dialog(), nullptr);
    Sound_Dialog_Pkg::Destroy_Window();
    Gtk::Button* change = nullptr;
    // A std::function, because the lambda calls itself by name to walk down the widget tree. The
    // button is recognised by its hover text; the walk does not stop at a match, so the last one
    // found would count.
    std::function<void(Gtk::Widget&)> find = [&](Gtk::Widget& widget) {
        if (auto* button = dynamic_cast<Gtk::Button*>(&widget); button != nullptr && button->get_tooltip_text() ==
                                                                    "Change MIDI sound settings, output device and playing mode")
            change = button;
        if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
            for (Gtk::Widget* child : container->get_children()) find(*child);
    };
    find(relay);
    ASSERT_NE(change, nullptr);
    change->clicked();
    EXPECT_NE(Sound_Dialog_Pkg::Instance(), nullptr);
}

// ---- The pitch-bend resolution warning ----

// Whether the window holds the red warning line of a nonstandard pitch-bend resolution.
bool Shows_Pb_Warning(Gtk::Widget& widget) {
    // Both the widget name and the start of the text must match: the name stands for the red style
    // and the text for the message, without the figure that follows it. Containers are searched to
    // any depth, and the first match ends the search.
    if (auto* label = dynamic_cast<Gtk::Label*>(&widget); label != nullptr && label->get_name() == "red_text" &&
                                                          label->get_text().raw().starts_with("Warning: nonstandard pitch bend resolution:"))
        return true;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (Shows_Pb_Warning(*child)) return true;
    return false;
}

class Nonstandard_Bend_Windows : public Sound_Windows {
protected:
    // A resolution that is not the standard one, with a fraction, so the setting has to be read as
    // a real number.
    std::string Settings() override { return "MIDI_Pb_Resolution 4096.5\n"; }
};

TEST_F(Nonstandard_Bend_Windows, TheRelayAndTheSoundSettingsShowTheRedWarning) {
    Relay_Dialog_Pkg::Initialize();
    Sound_Dialog_Pkg::Show_Dialog();
    Gui_Test::Pump();
    ASSERT_NE(Relay_Dialog_Pkg::Instance(), nullptr);
    ASSERT_NE(Sound_Dialog_Pkg::Instance(), nullptr);
    EXPECT_TRUE(Shows_Pb_Warning(*Relay_Dialog_Pkg::Instance()));
    EXPECT_TRUE(Shows_Pb_Warning(*Sound_Dialog_Pkg::Instance()));
}

// The counterpart of the test above, with the setting left out. It shows that the search does not
// find the warning in windows that have no cause to show it.
TEST_F(Sound_Windows, TheStandardResolutionShowsNoPitchBendWarning) {
    Relay_Dialog_Pkg::Initialize();
    Sound_Dialog_Pkg::Show_Dialog();
    Gui_Test::Pump();
    ASSERT_NE(Relay_Dialog_Pkg::Instance(), nullptr);
    ASSERT_NE(Sound_Dialog_Pkg::Instance(), nullptr);
    EXPECT_FALSE(Shows_Pb_Warning(*Relay_Dialog_Pkg::Instance()));
    EXPECT_FALSE(Shows_Pb_Warning(*Sound_Dialog_Pkg::Instance()));
}

}  // namespace
