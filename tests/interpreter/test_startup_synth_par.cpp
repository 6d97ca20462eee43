// Start-up reads "synth.par" from the home directory after the settings; a fault of the file
// leaves the models not loaded and start-up goes on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_callbacks_startup.hpp"
#include "settings/scale_home.hpp"
#include "support/capture_back_end.hpp"
#include "support/temporary_directory.hpp"
#include "tuning/tuning_standards.hpp"

using namespace Tuning_Standards;

namespace {

// The head of model 0 and a model count.
const std::string Head = "1000\n900\n440\n0\n0\n0\n";
// One model of the MIDI Tuning Standard's single-note message.
const std::string Model_One =
    "Model one\n196608\n983040\n440\n2097151\n0\n127\n\nF0 7F dd 08 02 tt 01\n\nF7\n1\n";

}  // namespace

TEST(StartupSynthPar, TheHomeDirectorysFileIsReadAndAFaultStopsNothing) {
    Scale_Win_Interface::Capture_Back_End capture;
    Command_Registry::Scoped_Registry registry;
    Temporary_Directory home;
    setenv("ORVEL_HOME", home.Path().c_str(), 1);
    home.Write("orvel.ini", "MIDI_Device_Id 16\n");
    home.Write("synth.par", Head + "9\n");
    Scale_Callbacks::Initialize_Modules();
    EXPECT_FALSE(Synth_Par_Loaded());
    EXPECT_EQ(Device_Id.load(), 16);
    Scale_Callbacks::Startup({}, false);
    Scale_Callbacks::Execute_Command_String("frobnicate");
    EXPECT_EQ(capture.Status(), "Unknown command");

    home.Write("synth.par", Head + "1\n" + Model_One);
    Scale_Callbacks::Initialize_Modules();
    EXPECT_TRUE(Synth_Par_Loaded());
    EXPECT_EQ(Synth_Model_Count(), 1);
    unsetenv("ORVEL_HOME");
    Scale_Home::Initialize();
    Scale_Callbacks::Initialize_Modules();
}
