// The windows reach each other through names in the window registry. This test starts the
// program's own registry, every window's start-up registration as orvel's main makes it (no
// stand-ins), and checks that each name that some window calls is registered by some window: a
// window test that registers a stand-in under a name can pass while no real window answers it.
// The called names are read from the sources of the windows' layers (gui/, dialogs/, views/):
// every registry name in a string of their code, and every "win:" item of the menu and toolbar
// tables; the names of the refresh routines (Globals::Register_Update_Routine,
// Dialog_Base::Register_Refresh) are another table's and left out.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "support/gui_session.hpp"

namespace {

namespace fs = std::filesystem;

// A name the windows may call while no window answers it, with the reason. None today: each
// receiver registers at start-up and ignores a call while its window is closed (the horogram's
// services, the editor's, the List of Chords' receivers).
const std::map<std::string, std::string>& Optional_Names() {
    static const std::map<std::string, std::string> names = {};
    return names;
}

bool Is_Comment(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && line.compare(first, 2, "//") == 0;
}

// Every registry name called in the sources, with the first place that calls it.
std::map<std::string, std::string> Called_Names() {
    static const std::regex quoted("\"([A-Z][A-Za-z0-9]*(?:_[A-Za-z0-9]+)*_Pkg(?:\\.[A-Za-z0-9_]+)*)\"");
    static const std::regex menu_item("\\bwin:([A-Za-z0-9_.]+)");
    std::map<std::string, std::string> called;
    for (const char* folder : {"gui", "dialogs", "views"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(ORVEL_SOURCE_DIR) / folder)) {
            const fs::path& path = entry.path();
            const std::string extension = path.extension().string();
            if (extension != ".cpp" && extension != ".hpp" && extension != ".def") continue;
            // The tables of the refresh routines name routines, not windows.
            if (path.filename() == "globals_refresh.cpp" || path.filename() == "refresh_routines.def") continue;
            std::ifstream file(path);
            int number = 0;
            for (std::string line; std::getline(file, line);) {
                ++number;
                const std::string place = fs::relative(path, ORVEL_SOURCE_DIR).string() + ":" + std::to_string(number);
                if (extension == ".def") {
                    for (std::sregex_iterator it(line.begin(), line.end(), menu_item), end; it != end; ++it)
                        called.emplace((*it)[1].str(), place);
                    continue;
                }
                if (Is_Comment(line) || line.find("Register_Update") != std::string::npos ||
                    line.find("Register_Refresh") != std::string::npos)
                    continue;
                for (std::sregex_iterator it(line.begin(), line.end(), quoted), end; it != end; ++it) {
                    const std::string name = (*it)[1].str();
                    if (name.find(".Callbacks.") == std::string::npos) called.emplace(name, place);
                }
            }
        }
    }
    return called;
}

class Window_Services : public Gui_Session {};

TEST_F(Window_Services, EveryNameThatAWindowCallsIsRegisteredBySomeWindowAtStartUp) {
    // Gui_Session registers the windows as orvel's main does: the dialogs' layer, then the views'.
    Window_Registry::Clear();
    Window_Registry::Register_All_Windows();
    Window_Registry::Register_All_Views();
    const std::map<std::string, std::string> called = Called_Names();
    ASSERT_GT(called.size(), 100u) << "the sources were read";
    std::string missing;
    for (const auto& [name, place] : called)
        if (!Window_Registry::Is_Registered(name) && !Optional_Names().contains(name)) missing += "\n  " + name + " (" + place + ")";
    EXPECT_EQ(missing, "") << "called but registered by no window";
    // The optional names stay true to the sources: each is still called and still unregistered.
    for (const auto& [name, reason] : Optional_Names()) {
        EXPECT_TRUE(called.contains(name)) << name << " is no longer called";
        EXPECT_FALSE(Window_Registry::Is_Registered(name)) << name << " is registered now: " << reason;
    }
}

}  // namespace
