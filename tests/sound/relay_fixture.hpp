// The relay tests' fixture: the sound fixture's virtual device (its one input port is the
// keyboard the tests play), the just twelve-note scale as the current scale with the default
// linear mapping, the relay at its start-up state with a view that records what the engine
// shows, and posted work run by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/main_loop_post.hpp"
#include "foundation/text.hpp"
#include "model/scale_file.hpp"
#include "sound/clavier_key_events.hpp"
#include "sound/relay_actions.hpp"
#include "sound/relay_engine.hpp"
#include "sound/relay_key_tables.hpp"
#include "sound/relay_view.hpp"
#include "sound/sound_fixture.hpp"

namespace relay_test {

namespace Relay = Relay_Dialog_Pkg::Callbacks;
namespace Actions = Relay_Dialog_Pkg::Callbacks::Actions;

struct Recorded_View final : Relay::Relay_View {
    std::vector<std::string> calls;
    std::string label;
    std::string mapping_text;
    int signature = 7;
    bool running = false;
    void Set_Relay_Button_Sensitive(bool on) override { calls.push_back(on ? "sensitive" : "insensitive"); }
    void Show_Running(bool on) override {
        running = on;
        calls.push_back(on ? "running" : "stopped");
    }
    void Set_Command_List_Label(const std::string& text) override { label = text; }
    void Show_Empty_Scale(bool empty) override { calls.push_back(empty ? "empty scale" : "scale"); }
    void Refresh_Sound() override { calls.push_back("refresh sound"); }
    std::string Mapping_File_Text() override { return mapping_text; }
    int Signature_Index() override { return signature; }
};

inline const char* const Just_Twelve =
    "Just\n 12\n 16/15\n 9/8\n 6/5\n 5/4\n 4/3\n 45/32\n 3/2\n 8/5\n 5/3\n 9/5\n 15/8\n 2/1\n";

class Relay_Test : public sound_test::Sound_Test {
protected:
    void SetUp() override {
        Sound_Test::SetUp();
        Scale_Desktop::Initialize();
        Use_Scale(Just_Twelve);
        Relay::Start_Up();
        Actions::Start_Up();
        Actions::Set_Command_Runner([this](const std::string& line) { ran_.push_back(line); });
        Relay::Set_View(&view_);
        Set([](Relay::Relay_State_Record& s) { s.In_Device = 0; });
    }
    void TearDown() override {
        if (Relay::Running()) Relay::Start_Stop_Relay();
        Relay::Set_View(nullptr);
        Actions::Set_Command_Runner({});
        Seven_Dialog_Pkg::Callbacks::Set_Key_Event_Consumer({});
        Seven_Dialog_Pkg::Callbacks::Drain_Key_Events();
        Main_Loop_Post::Run_Posted();
        Relay::Start_Up();
        Actions::Start_Up();
        Sound_Test::TearDown();
    }

    static void Use_Scale(const char* text) {
        Text description;
        Scale_Bounded::Load_Text(text, Scale_Desktop::Current_Scale(), description);
    }
    // Changes the relay state as the window's handlers do: under the sound lock.
    template <typename Change>
    static void Set(Change change) {
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        change(Relay::Relay_State());
    }
    // Starts relaying and forgets what the start sent.
    void Start() {
        Relay::Start_Stop_Relay();
        ASSERT_TRUE(Relay::Running());
        device_->Clear_Sent();
    }
    void Play(std::vector<uint8_t> bytes) { device_->Inject(0, bytes); }

    Recorded_View view_;
    std::vector<std::string> ran_;
};

}  // namespace relay_test
