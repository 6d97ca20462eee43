// The notation a fresh start shows is the one in force: the real program (build/orvel) started
// with a fresh home (its toolbar's notation field shown, as a user who asked for it has it), the
// lines typed into its command entry through the X server, what it lists copied into a file
// (FILE ... CLOSE) and read back. At start the current notation system is E12 (the toolbar's
// field shows its code) and the current attribute CENTS: SHOW SCALE lists cents, and every
// listing that names notes names them in E12 without a SET NOTATION first (SHOW/NOTATION SCALE,
// and SHOW SCALE once the attribute is NOTATION). The names expected are those of the twelve
// semitones above C, from the test's own table.
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "gui/not_entry.hpp"
#include "notation/pitch_notations.hpp"
#include "support/console_process.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"

namespace fresh_start_notation {

// The names of the semitones 0 .. 11 above C in 12-tone equal temperament, each with its
// spellings by one sharp or one flat.
const std::vector<std::vector<std::string>> Semitone_Names = {{"C"},       {"C#", "Db"}, {"D"},       {"D#", "Eb"},
                                                             {"E", "Fb"}, {"F", "E#"},  {"F#", "Gb"}, {"G"},
                                                             {"G#", "Ab"}, {"A"},      {"A#", "Bb"}, {"B", "Cb"}};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool Names_Semitone(const std::string& word, int semitone) {
    // A name may carry its period ("C.1").
    const std::string name = word.substr(0, word.find('.'));
    for (const std::string& spelling : Semitone_Names[static_cast<std::size_t>(semitone % 12)])
        if (name == spelling) return true;
    return false;
}

class Fresh_Start : public Gui_Session {
protected:
    std::string Settings() override { return "Toolcombo_Notation 1\n"; }
};

// In the test's own session, started as the program starts: the toolbar's field shows the
// current system's code, E12.
TEST_F(Fresh_Start, TheToolbarsNotationFieldShowsTheSystemInForceAtStart) {
    ASSERT_NE(Window().Notation_Combo, nullptr);
    EXPECT_EQ(Pitch_Notations::Current_Code(), "E12");
    EXPECT_EQ(Not_Entry_Pkg::Get_Entry(*Window().Notation_Combo).get_text(), "E12");
    EXPECT_EQ(Scale_Desktop::Current_Attribute, Scale_Attribute::Attribute::CENTS);
}

TEST_F(Fresh_Start, TheRealProgramNamesNotesInTheNotationItShowsWithoutSettingIt) {
    // Where the command entry lies in the main window, measured on the test's own (the same
    // start-up and theme); then the test's windows leave the screen to the program's.
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    int entry_x = 0, entry_y = 0;
    Entry().translate_coordinates(Window(), Entry().get_allocated_width() / 2, Entry().get_allocated_height() / 2, entry_x, entry_y);
    for (Gtk::Window* window : Gtk::Window::list_toplevels()) window->hide();
    Gui_Test::Pump();

    Temporary_Directory program_home;
    std::filesystem::copy(ORVEL_SOURCE_DIR "/data", program_home.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(program_home.Path() / "orvel.ini");
    program_home.Write("orvel.ini", "Toolcombo_Notation 1\nInit_Commands_Window 0\n");
    const std::string listing = work.File("fresh.txt");
    const Console_Process::Started orvel =
        Console_Process::Start_Program(ORVEL_BINARY_DIR "/orvel", {}, "", program_home.Path().string(), work.Path().string());
    ASSERT_NE(orvel.pid, 0);
    struct Ended {
        const Console_Process::Started& started;
        ~Ended() {
            if (!Console_Process::Has_Ended(started)) kill(started.pid, SIGTERM);
            Console_Process::Finish_Program(started);
        }
    } ended{orvel};

    const std::optional<X_Input::Shown> main = X_Input::Wait_For_Window("Orvel", X_Input::Stretched(30000));
    ASSERT_TRUE(main) << "the program showed no main window";
    X_Input::Focus_Window(main->id);
    X_Input::Wait(500);
    X_Input::Click({main->area.x + entry_x, main->area.y + entry_y});
    X_Input::Wait(200);
    X_Input::Type_Text("file \"" + listing + "\"\nequaltemp 12\nshow scale\nshow/notation scale\nset attribute notation\nshow scale\nclose\n");
    std::string text;
    for (int i = 0; i < X_Input::Stretched(200); ++i) {
        X_Input::Wait(50);
        std::ifstream in(listing);
        std::stringstream read;
        read << in.rdbuf();
        text = read.str();
        // Complete once the second listing's octave line is there.
        if (Console_Process::Count_Of(text, "octave") >= 2) break;
    }
    ASSERT_GE(Console_Process::Count_Of(text, "octave"), 2u) << "the listings did not reach the file:\n" << text;

    std::vector<std::string> degree_lines;
    std::string notation_line;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> words = Words(line);
        if (words.size() >= 2 && words[0].size() >= 2 && words[0].back() == ':') degree_lines.push_back(line);
        else if (words.size() == 13 && !words.empty() && words[0] == "C") notation_line = line;
    }
    ASSERT_EQ(degree_lines.size(), 26u) << text;
    // The first listing: the attribute CENTS, no names.
    for (int k = 0; k <= 12; ++k) {
        const std::vector<std::string> words = Words(degree_lines[static_cast<std::size_t>(k)]);
        for (const std::string& word : words) EXPECT_FALSE(k > 0 && Names_Semitone(word, k)) << degree_lines[static_cast<std::size_t>(k)];
    }
    // SHOW/NOTATION SCALE: the thirteen degrees named in E12.
    ASSERT_FALSE(notation_line.empty()) << text;
    const std::vector<std::string> names = Words(notation_line);
    for (int k = 0; k <= 12; ++k) EXPECT_TRUE(Names_Semitone(names[static_cast<std::size_t>(k)], k)) << k << ": " << notation_line;
    // With the attribute NOTATION (no SET NOTATION typed): each degree's line names it in E12.
    for (int k = 0; k <= 12; ++k) {
        const std::string& line = degree_lines[static_cast<std::size_t>(13 + k)];
        bool named = false;
        for (const std::string& word : Words(line)) named = named || Names_Semitone(word, k);
        EXPECT_TRUE(named) << line;
    }
}

}  // namespace fresh_start_notation
