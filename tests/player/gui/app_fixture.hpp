// The player as a program in the test's process: its configuration folder in the test's scratch
// directory (XDG_CONFIG_HOME), the recording back end, the monotonic clock (playbacks take their
// real time), and the application registered on the test's own session bus, so that a second
// start of the program (the built tembrix) hands its file to it.
#pragma once

#include <functional>
#include <string>

#include "player/device_config.hpp"
#include "player/player_fixture.hpp"

namespace Player_Gui_Test {

// Where a window test saves the picture Name ("tembrix_<name>.png" in the folder the tests were
// started in, the build tree under ctest; the fixture itself works in its scratch folder).
std::string Picture_Path(const std::string& name);

// Another user than the tests' as the file system sees the test's thread, for files that user
// cannot read: the tests' own file of mode 000 in a folder that user may write. Where the tests
// run as root, whom no mode stops, the thread's file system identity (setfsuid) becomes nobody's
// while an Acting lives, which leaves root no power over files; the folder becomes nobody's and
// the path to it from Scratch may be passed. Otherwise the tests' user is that user already.
class Other_User {
public:
    Other_User(const std::string& scratch, const std::string& folder);
    // Writes Content to Path as the tests' user, with mode 000; false when it failed.
    bool Make_Unreadable(const std::string& path, const std::string& content) const;
    class Acting {
    public:
        explicit Acting(const Other_User& user);
        ~Acting();
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;

    private:
        bool switched_;
    };

private:
    bool root_;
};

class App_Fixture : public Player_Test::Player_Fixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores "Version" and a configuration of no reset, no lead-in and no lead-out (then changed
    // by Change) as the program's settings, so that it starts without the configuration dialog.
    void Store_Config(void (*change)(Tembrix::Device_Config&) = nullptr);
    // Registers the application (its start); the windows are made at once (after the splash's
    // Splash_Ms) when a configuration is stored.
    void Start_App(int splash_ms = 0);
    // Quits through the main dialog's Cancel and waits for the end.
    void Quit_App();
    // Runs the main loop until Done holds, at most Timeout_Ms; Done's result.
    static bool Pump_Until(const std::function<bool()>& done, int timeout_ms = 10000);
    // The main loop run for Ms milliseconds.
    static void Pump_For(int ms);
    // Waits for the workers' end, then runs what they posted.
    static void Settle();
    // The built program run with Arguments on the test's bus and display; its exit status, and in
    // Elapsed_Ms how long it ran. The main loop runs meanwhile (the first instance answers it).
    static int Run_Program(const std::vector<std::string>& arguments, int64_t* elapsed_ms = nullptr);

    // A file of one note held for a minute (it plays until it is stopped).
    std::string Long_File();
    // A file of two text events and a short note, done after a tenth of a second.
    std::string Short_File();

    std::string config_home_;
};

}  // namespace Player_Gui_Test
