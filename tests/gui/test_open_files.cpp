// Opening a file by its kind, and the files and texts dropped on the main window and its command
// entry: the command lines they submit.
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/treeview.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "foundation/os_command.hpp"
#include "gui/main_window_callbacks.hpp"
#include "support/gui_session.hpp"
#include "support/widget_tree.hpp"
#include "support/x/x_input.hpp"

namespace {

std::string Uri(const std::string& file) { return Glib::filename_to_uri(file).raw(); }

class Open_Files : public Gui_Session {
protected:
    // The Command History window starts closed, so that a drop that opens it shows.
    std::string Settings() override { return "Init_Commands_Window 0\n"; }
    void SetUp() override {
        Gui_Session::SetUp();
        std::filesystem::create_directory(work.Path() / "a b");
        dir = (work.Path() / "a b").string();
        Globals::Open_Autoshow = false;
    }
    void TearDown() override {
        Globals::Open_Autoshow = false;
        Gui_Session::TearDown();
    }

    // The text with "<dir>" and "<home>" replaced by the folders of this run.
    std::string Expand(std::string text) {
        for (const auto& [mark, value] : {std::pair<std::string, std::string>{"<dir>", dir}, {"<home>", home.Path().string()}})
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
                text.replace(at, mark.size(), value);
        return text;
    }

    // The lines the call submits (recorded, not run).
    template <typename F>
    std::vector<std::string> Lines_Of(F&& act) {
        lines.clear();
        Callback_Support::Record_Commands(&lines, false);
        act();
        Gui_Test::Pump();
        Callback_Support::Record_Commands(&lines, true);
        return lines;
    }

    std::string dir;
};

struct Kind_Case {
    const char* file;  // in <dir>
    bool autoshow;
    std::vector<std::string> lines;
    const char* status;  // the status line afterwards
};

TEST_F(Open_Files, EachKindOfFileRunsItsCommand) {
    work.Write("a b/plain.cmd", "show scale\n! 'p4 in a comment\n");
    const std::vector<Kind_Case> cases = {
        {"x.orv", false, {"load \"<dir>/x.orv\""}, ""},
        {"x.orv", true, {"load \"<dir>/x.orv\"", "show scale"}, ""},
        {"SCALE.ORV", false, {"load \"<dir>/SCALE.ORV\""}, ""},
        {"x.kbm", false, {"load/map \"<dir>/x.kbm\""}, ""},
        {"x.kbm", true, {"load/map \"<dir>/x.kbm\"", "show mapping"}, ""},
        {"plain.cmd", false, {"@\"<dir>/plain.cmd\""}, ""},
        {"missing.cmd", false, {"@\"<dir>/missing.cmd\""}, ""},
        {"all.lst", false, {"load/all @\"<dir>/all.lst\""}, ""},
        {"all.lst", true, {"load/all @\"<dir>/all.lst\"", "show scale"}, ""},
        {"tune.mid", false, {"@\"<home>/play.cmd\" \"<dir>/tune.mid\""}, ""},
        {"tune.MIDI", false, {"@\"<home>/play.cmd\" \"<dir>/tune.MIDI\""}, ""},
        {"ReadMe.TXT", false, {"type \"<dir>/ReadMe.TXT\""}, ""},
        {"commands.txt", false, {"type \"<dir>/commands.txt\""}, ""},
        {"cmdlist.txt", false, {"type \"<dir>/cmdlist.txt\""}, ""},
        {"notes.txt", false, {"load/unformatted \"<dir>/notes.txt\""}, ""},
        {"intnam.par", true, {"load \"<dir>/intnam.par\""}, ""},
        {"tool.exe", false, {"spawn/detached \"<dir>/tool.exe\""}, ""},
        {"page.html", false, {"@browse \"<dir>/page.html\""}, ""},
        {"doc.PDF", false, {"@browse \"<dir>/doc.PDF\""}, ""},
        {"song.seq", false, {"@edit \"<dir>/song.seq\""}, ""},
        {"keys.clv", false, {"@edit \"<dir>/keys.clv\""}, ""},
        {"orvel.ini", false, {"type \"<dir>/orvel.ini\""}, ""},
        {"run.log", false, {"type \"<dir>/run.log\""}, ""},
        {"scales.zip", false, {"load/all \"<dir>/scales.zip\" 1"}, ""},
        {"cents.csv", false, {"load/cents \"<dir>/cents.csv\""}, ""},
        {"sound.wav", false, {"spawn/detached mpg123 \"<dir>/sound.wav\""}, ""},
        {"noextension", false, {}, "Cannot use file type \"\""},
        {"picture.jpeg", false, {}, "Cannot use file type \"jpeg\""},
        {"say \"hi\".orv", false, {}, "A file name with a double quote cannot be used: <dir>/say \"hi\".orv"},
    };
    for (const Kind_Case& row : cases) {
        Globals::Open_Autoshow = row.autoshow;
        Scale_Win_Interface::Clear_Status();
        const std::string file = dir + "/" + row.file;
        std::vector<std::string> expected;
        for (const std::string& line : row.lines) expected.push_back(Expand(line));
        EXPECT_EQ(Lines_Of([&] { Callback_Support::Open_File(file); }), expected) << row.file << " " << row.autoshow;
        EXPECT_EQ(Status(), Expand(row.status)) << row.file;
    }
    // A name without a slash, a blank or a tab is not quoted.
    EXPECT_EQ(Lines_Of([] { Callback_Support::Open_File("plain.orv"); }), std::vector<std::string>{"load plain.orv"});
    // A relative name that begins with "-" reaches the program as a name, never as an option.
    EXPECT_EQ(Lines_Of([] { Callback_Support::Open_File("-h.mid"); }),
              std::vector<std::string>{Expand("@\"<home>/play.cmd\" \"./-h.mid\"")});
    EXPECT_EQ(Lines_Of([] { Callback_Support::Open_File("-page.html"); }), std::vector<std::string>{"@browse \"./-page.html\""});
    EXPECT_EQ(Callback_Support::As_File_Argument("-x.mid"), "./-x.mid");
    EXPECT_EQ(Callback_Support::As_File_Argument("/tmp/-x.mid"), "/tmp/-x.mid");
    EXPECT_EQ(Callback_Support::As_File_Argument("x-.mid"), "x-.mid");
}

// File > Play MIDI file... with the shipped play.cmd and a fresh home: the file is handed to
// Tembrix, found beside the program (not on the PATH), which comes to the X server as a program
// of its own: its first start asks for the MIDI device, and once that window is closed by its
// close button its control panel shows; the panel's close button ends it.
TEST_F(Open_Files, PlayMidiFileStartsTheShippedPlayerBesideTheProgram) {
    const std::optional<std::string> player = Os_Command::Find_Program("tembrix");
    ASSERT_TRUE(player.has_value()) << "tembrix beside the test program";
    ASSERT_EQ(std::filesystem::path(*player).parent_path(), std::filesystem::path(ORVEL_BINARY_DIR));
    const std::string song = work.Write("song.mid", std::string("MThd\0\0\0\6\0\0\0\1\1\xe0MTrk\0\0\0\4\0\xff\x2f\0", 26));
    // Tembrix's settings go to a folder of the test's own.
    const char* before = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("XDG_CONFIG_HOME", work.Path().c_str(), 1);
    chosen.push_back(song);
    Main_Window_Pkg::Find_Menu_Item("File", "Play _MIDI file...")->activate();
    Gui_Test::Pump();
    if (kept) setenv("XDG_CONFIG_HOME", kept->c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(lines, std::vector<std::string>{"@\"" + home.File("play.cmd") + "\" \"" + song + "\""});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    const std::optional<X_Input::Shown> setup = X_Input::Wait_For_Window("MIDI Device Configuration", 15000);
    ASSERT_TRUE(setup.has_value()) << "shown: " << X_Input::Shown_Titles().size();
    X_Input::Close_Window(setup->id);
    // After its splash (titled "Tembrix" too) the panel comes with the note display.
    ASSERT_TRUE(X_Input::Wait_For_Window("Tembrix: Note Display", 15000)) << "Tembrix's windows come once the device is chosen";
    const std::optional<X_Input::Shown> panel = X_Input::Wait_For_Window("Tembrix", 5000);
    ASSERT_TRUE(panel.has_value()) << "Tembrix's panel";
    // The server shows it painted (a program of its own draws on its own time).
    EXPECT_TRUE(X_Input::Wait_Until(
        [&] {
            const Glib::RefPtr<Gdk::Pixbuf> picture = X_Input::Screen_Pixels(panel->area);
            return picture && Gui_Test::Colour_Count(picture, 3) >= 3;
        },
        5000));
    // Its settings were kept where the test put them.
    EXPECT_TRUE(X_Input::Wait_Until([&] { return std::filesystem::exists(work.Path() / "korva"); }, 5000));
    X_Input::Close_Window(panel->id);
    EXPECT_TRUE(X_Input::Wait_Until([] { return !X_Input::Window_Titled("Tembrix") && !X_Input::Window_Titled("Tembrix: Note Display"); },
                                    10000))
        << "its close button ends it";
}

// A command file's program that is not there is named: the player of a play.cmd that names a
// program nowhere on the PATH nor beside the program, and a SPAWN line typed.
TEST_F(Open_Files, AMissingPlayerIsNamedOnTheStatusLine) {
    home.Write("play.cmd", "spawn/detached nosuchplayer 'p1'\n");
    const std::string song = work.Write("song.mid", "MThd");
    chosen.push_back(song);
    Main_Window_Pkg::Find_Menu_Item("File", "Play _MIDI file...")->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Status(), "Command could not be executed: nosuchplayer was not found");
    EXPECT_TRUE(Status_Shows_Error());
    if (!Os_Command::Find_Program("xdg-open")) {
        Type("spawn/detached xdg-open \"" + song + "\"");
        EXPECT_EQ(Status(), "Command could not be executed: xdg-open was not found");
    }
    // A program that is there and fails is not called missing: it is named with its status.
    Type("spawn false");
    EXPECT_EQ(Status(), "Command could not be executed: false ended with status 1");
    // So is a player started on its own that ends at once with a failure.
    home.Write("play.cmd", "spawn/detached false 'p1'\n");
    chosen.push_back(song);
    Main_Window_Pkg::Find_Menu_Item("File", "Play _MIDI file...")->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Status(), "Command could not be executed: false ended with status 1");
}

TEST_F(Open_Files, AScaleIsShownOnlyAfterALoadThatSucceeded) {
    Globals::Open_Autoshow = true;
    work.Write("a b/good.orv", "! good.orv\nA fifth\n 1\n3/2\n");
    Callback_Support::Open_File(dir + "/good.orv");
    EXPECT_EQ(lines, (std::vector<std::string>{"load \"" + dir + "/good.orv\"", "show scale"}));
    lines.clear();
    Callback_Support::Open_File(dir + "/missing.orv");
    EXPECT_EQ(lines, std::vector<std::string>{"load \"" + dir + "/missing.orv\""});
}

TEST_F(Open_Files, TheResultSaysWhetherTheFileOpened) {
    work.Write("a b/good.orv", "! good.orv\nA fifth\n 1\n3/2\n");
    std::filesystem::copy_file(ORVEL_TEST_DATA_DIR "/scales/bad/zero_ratio.orv", work.Path() / "a b" / "bad.orv");
    std::vector<Window_Registry::Arguments> opened;
    Window_Registry::Register("Par_Dialog_Pkg", [&](const Window_Registry::Arguments& arguments) { opened.push_back(arguments); });
    const std::string parameters = work.Write("a b/one.cmd", "show 'p1'\n");
    struct Case {
        std::string file;
        bool opened;
    };
    for (const Case& c : {Case{dir + "/good.orv", true}, Case{dir + "/missing.orv", false}, Case{dir + "/bad.orv", false},
                          Case{dir + "/picture.jpeg", false}, Case{dir + "/say \"hi\".orv", false}, Case{parameters, true}}) {
        EXPECT_EQ(Callback_Support::Open_File(c.file), c.opened) << c.file;
        Callback_Support::Set_Main_Window_Sensitive(true);
    }
    EXPECT_EQ(opened.size(), 1u);
    // Without the parameter window nothing opens.
    Window_Registry::Clear();
    EXPECT_FALSE(Callback_Support::Open_File(parameters));
}

TEST_F(Open_Files, ACommandFileWithParametersOpensItsParameterWindowInPromptMode) {
    std::vector<Window_Registry::Arguments> opened;
    Window_Registry::Register("Par_Dialog_Pkg", [&](const Window_Registry::Arguments& arguments) { opened.push_back(arguments); });
    const std::string file = work.Write("a b/two.cmd", "! two parameters\nset a 'p2'\nshow 'P3'\n");
    EXPECT_TRUE(Lines_Of([&] { Callback_Support::Open_File(file); }).empty());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (Window_Registry::Arguments{"\"" + file + "\"", "3"}));
    EXPECT_FALSE(Window().Menu_Bar->is_sensitive());
    Callback_Support::Set_Main_Window_Sensitive(true);
    EXPECT_TRUE(Window().Menu_Bar->is_sensitive());

    // Until the window is built, the file is not run and the main window stays usable.
    Window_Registry::Clear();
    EXPECT_TRUE(Lines_Of([&] { Callback_Support::Open_File(file); }).empty());
    EXPECT_EQ(Status(), "Window not available");
    EXPECT_TRUE(Window().Menu_Bar->is_sensitive());
}

TEST_F(Open_Files, TheShippedPlayerEditorAndBrowserFilesOpenTheirParameter) {
    for (const char* name : {"play.cmd", "edit.cmd", "browse.cmd"}) {
        const std::string path = home.File(name);
        EXPECT_EQ(Callback_Support::Max_Parameter_Number(path), 1) << name;
        const std::string text = home.Read(name);
        // MIDI files play on the player that ships with the program; the others open in the
        // desktop's programs.
        const std::string program = std::string(name) == "play.cmd" ? "tembrix" : "xdg-open";
        EXPECT_NE(text.find("\nspawn/detached " + program + " 'p1'\n"), std::string::npos) << name;
        // Nothing before the command ends the file: every line above it is a comment.
        const std::string head = text.substr(0, text.find("\nspawn/detached"));
        for (std::size_t start = 0; start < head.size();) {
            const std::size_t end = std::min(head.find('\n', start), head.size());
            EXPECT_EQ(head[start], '!') << name << ": " << head.substr(start, end - start);
            start = end + 1;
        }
    }
}

// ---- Drops ----

TEST_F(Open_Files, DroppedScaleFilesLoadIntoConsecutiveMemoriesAndShowTheHistory) {
    Globals::Open_Autoshow = true;
    std::string uris;
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) {
        const std::string file = dir + "/s" + std::to_string(i) + ".orv";
        uris += Uri(file) + "\r\n";
        expected.push_back("load \"" + file + "\" " + std::to_string(i));
        expected.push_back("show scale");
    }
    EXPECT_FALSE(Window().History_Check_Item->get_active());
    EXPECT_EQ(Lines_Of([&] { Main_Window_Pkg::Callbacks::Process_Dropped_Text(uris); }), expected);
    EXPECT_TRUE(Window().History_Check_Item->get_active());
}

TEST_F(Open_Files, OneDroppedScaleFileBecomesTheCurrentScaleWithoutTheHistory) {
    const std::string file = dir + "/one.orv";
    EXPECT_EQ(Lines_Of([&] { Main_Window_Pkg::Callbacks::Process_Dropped_Text(Uri(file) + "\r\n"); }),
              std::vector<std::string>{"load \"" + file + "\" 0"});
    EXPECT_FALSE(Window().History_Check_Item->get_active());
}

TEST_F(Open_Files, DroppedFoldersTextsAndAddressesRunTheirCommands) {
    using Main_Window_Pkg::Callbacks::Process_Dropped_Text;
    EXPECT_EQ(Lines_Of([&] { Process_Dropped_Text(Uri(dir)); }), std::vector<std::string>{"cd \"" + dir + "\""});
    EXPECT_FALSE(Window().History_Check_Item->get_active());
    EXPECT_EQ(Lines_Of([&] { Process_Dropped_Text("3/2 5/4"); }), std::vector<std::string>{"append/line 3/2 5/4"});
    EXPECT_TRUE(Window().History_Check_Item->get_active());
    // Other files open by their kind.
    EXPECT_EQ(Lines_Of([&] { Process_Dropped_Text(Uri(dir + "/x.kbm") + "\n\n"); }),
              std::vector<std::string>{"load/map \"" + dir + "/x.kbm\""});
    EXPECT_EQ(Lines_Of([&] { Process_Dropped_Text("https://example.org/scales?id=7\nhttp://example.org/a"); }),
              (std::vector<std::string>{"@browse \"https://example.org/scales?id=7\"", "@browse \"http://example.org/a\""}));
    // An address that could end its argument or change the line is refused, and the rest goes on.
    for (const char* address : {"http://example.org/a b", "http://x\"; rm", "https://x'y", "httpfoo", "http://a\tb"}) {
        Scale_Win_Interface::Clear_Status();
        EXPECT_TRUE(Lines_Of([&] { Process_Dropped_Text(address); }).empty()) << address;
        EXPECT_EQ(Status(), std::string("Not a plain web address: ") + address);
    }
    EXPECT_EQ(Lines_Of([&] { Process_Dropped_Text("http://x y\r\n1/1 9/8"); }), std::vector<std::string>{"append/line 1/1 9/8"});
}

TEST_F(Open_Files, ADroppedSequenceFileGoesToTheRetuningWindow) {
    std::vector<Window_Registry::Arguments> opened;
    Window_Registry::Register("Retune_Dialog_Pkg", [&](const Window_Registry::Arguments& arguments) { opened.push_back(arguments); });
    const std::string file = dir + "/tune.seq";
    EXPECT_TRUE(Lines_Of([&] { Main_Window_Pkg::Callbacks::Process_Dropped_Text(Uri(file)); }).empty());
    EXPECT_EQ(opened, (std::vector<Window_Registry::Arguments>{{"false", "false", file}}));
}

TEST_F(Open_Files, APathDroppedOnTheEntryOpensTheFileAndOnTheViewIsAPitchLine) {
    using namespace Main_Window_Pkg::Callbacks;
    const std::string file = dir + "/x.kbm";
    EXPECT_EQ(Lines_Of([&] { Process_Entry_Drop("  " + file + " "); }), std::vector<std::string>{"load/map \"" + file + "\""});
    EXPECT_EQ(Lines_Of([&] { Process_Dropped_Text(file); }), std::vector<std::string>{"append/line " + file});
    // Not three or four letters: the text as a drop on the window.
    EXPECT_EQ(Lines_Of([&] { Process_Entry_Drop("3/2 5/4"); }), std::vector<std::string>{"append/line 3/2 5/4"});
    EXPECT_EQ(Lines_Of([&] { Process_Entry_Drop(dir + "/x.mp3"); }), std::vector<std::string>{"append/line " + dir + "/x.mp3"});
    // A file address with no line end is a file, not a name to load.
    EXPECT_EQ(Lines_Of([&] { Process_Entry_Drop(Uri(file)); }), std::vector<std::string>{"load/map \"" + file + "\""});
}

TEST_F(Open_Files, TheMainWindowTheOutputViewAndTheEntryTakeDrops) {
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(&Window()), static_cast<Gtk::Widget*>(Window().Output_View),
                                static_cast<Gtk::Widget*>(&Entry())}) {
        const Glib::RefPtr<Gtk::TargetList> targets = widget->drag_dest_get_target_list();
        ASSERT_TRUE(targets);
        for (const char* type : {"STRING", "text/plain", "text/uri-list"}) {
            guint info = 0;
            EXPECT_TRUE(gtk_target_list_find(targets->gobj(), gdk_atom_intern(type, FALSE), &info)) << type;
        }
    }
}

// ---- Drops through a real drag ----

// The source of the drags: a small window of another X client, as a file manager is, so that the
// drop goes between two clients through the X server, as a user's does. It is this test program
// started again with ORVEL_DRAG_SOURCE_TEXT set: its box offers the text as "text/uri-list",
// and after each drag it writes on its standard output how often the target asked for the data.
constexpr const char* Drag_Source_Title = "Orvel drag source";

TEST(Drag_Source_Client, OffersItsTextForTheDragTests) {
    const char* text = std::getenv("ORVEL_DRAG_SOURCE_TEXT");
    if (text == nullptr) GTEST_SKIP() << "run by the drag tests as a second X client";
    Gui_Test::Start_Toolkit();
    const std::string offered = text;
    Gtk::Window window;
    Gtk::EventBox box;
    Gtk::Label label("drag me");
    window.set_title(Drag_Source_Title);
    box.add(label);
    window.add(box);
    window.set_default_size(90, 60);
    int requests = 0;
    box.drag_source_set({Gtk::TargetEntry("text/uri-list")}, Gdk::BUTTON1_MASK, Gdk::ACTION_COPY);
    box.signal_drag_data_get().connect([&](const Glib::RefPtr<Gdk::DragContext>&, Gtk::SelectionData& selection, guint, guint) {
        ++requests;
        selection.set(selection.get_target(), 8, reinterpret_cast<const guint8*>(offered.data()), int(offered.size()));
    });
    // A second request can come after the drag's end: the count is written a moment later.
    box.signal_drag_end().connect([&](const Glib::RefPtr<Gdk::DragContext>&) {
        Glib::signal_timeout().connect_once([&] {
            std::printf("requests %d\n", requests);
            std::fflush(stdout);
            requests = 0;
        }, 300);
    });
    // Beside the main window (750 wide), not over it.
    window.move(1100, 40);
    window.show_all();
    // Until the test closes its end of the pipe (or a minute has passed).
    const gint64 end = g_get_monotonic_time() + 60 * G_USEC_PER_SEC;
    GIOChannel* input = g_io_channel_unix_new(0);
    bool closed = false;
    const guint watch = g_io_add_watch(input, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), [](GIOChannel*, GIOCondition, gpointer data) -> gboolean {
        *static_cast<bool*>(data) = true;
        return FALSE;
    }, &closed);
    while (!closed && g_get_monotonic_time() < end) g_main_context_iteration(nullptr, TRUE);
    if (!closed) g_source_remove(watch);
    g_io_channel_unref(input);
}

class Dragged_Files : public Open_Files {
protected:
    void TearDown() override {
        if (source_in_ >= 0) close(source_in_);
        if (source_out_ >= 0) close(source_out_);
        if (source_pid_ > 0) {
            int status = 0;
            waitpid(source_pid_, &status, 0);
        }
        X_Input::Rest_Pointer();
        Open_Files::TearDown();
    }
    // Starts the source client offering the text and waits for its window.
    std::optional<X_Input::Shown> Start_Source(const std::string& text) {
        std::vector<std::string> environment = Glib::listenv();
        std::vector<std::string> pairs;
        // Not GoogleTest's own settings: a shard's (GTEST_SHARD_INDEX) would leave the source's one
        // test to another shard, so that it ran nothing, and its report would take the shard's.
        for (const std::string& name : environment)
            if (name.rfind("GTEST_", 0) != 0) pairs.push_back(name + "=" + Glib::getenv(name));
        pairs.push_back("ORVEL_DRAG_SOURCE_TEXT=" + text);
        const std::vector<std::string> arguments = {std::filesystem::read_symlink("/proc/self/exe").string(),
                                                    "--gtest_filter=Drag_Source_Client.*"};
        Glib::spawn_async_with_pipes(work.Path().string(), arguments, pairs, Glib::SPAWN_DO_NOT_REAP_CHILD, {}, &source_pid_,
                                     &source_in_, &source_out_, nullptr);
        return X_Input::Wait_For_Window(Drag_Source_Title);
    }
    // The number of data requests that the source reports for its last drag, -1 for none in time.
    int Reported_Requests() {
        std::string line;
        X_Input::Wait_Until([&] {
            pollfd ready{source_out_, POLLIN, 0};
            while (poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0) {
                char c = 0;
                if (read(source_out_, &c, 1) != 1) return true;
                if (c == '\n' && line.rfind("requests ", 0) != std::string::npos) return true;
                if (c == '\n') line.clear(); else line += c;
            }
            return false;
        });
        const std::size_t at = line.rfind("requests ");
        return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 9);
    }

private:
    GPid source_pid_ = 0;
    int source_in_ = -1, source_out_ = -1;
};

TEST_F(Dragged_Files, AFileDraggedOntoTheOutputViewTheEntryOrTheWindowIsHandledOnce) {
    const std::string scale = work.Write("a b/fifth.orv", "! fifth.orv\nA fifth\n 1\n3/2\n");
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    const std::optional<X_Input::Shown> source = Start_Source(Uri(scale) + "\r\n");
    ASSERT_TRUE(source) << "no window of the drag source";
    struct Case {
        const char* where;
        Gtk::Widget* target;
    };
    // The status line has no window of its own: a drop on it is the main window's.
    for (const Case& c : {Case{"output view", Window().Output_View}, Case{"command entry", &Entry()},
                          Case{"status line", Window().Status_Label}}) {
        const std::string entry_before = Entry().get_text().raw();
        std::vector<std::string> handled = Lines_Of([&] {
            X_Input::Drag(source->area.Centre(), X_Input::Screen_Area(*c.target).Centre());
            EXPECT_EQ(Reported_Requests(), 1) << c.where << ": the data asked for once";
        });
        EXPECT_EQ(handled, std::vector<std::string>{"load \"" + scale + "\" 0"}) << c.where;
        // The drop is the window's: no text goes into the entry or the view.
        EXPECT_EQ(Entry().get_text().raw(), entry_before) << c.where;
        EXPECT_EQ(Output().find("file:"), std::string::npos) << c.where;
    }
}

// A file that is no scale, dropped on the scale editor's grid, changes nothing and says why, as
// LOAD does.
TEST_F(Dragged_Files, AScaleFileThatDoesNotLoadDroppedOnTheScaleEditorSaysWhy) {
    const std::string binary = work.Write("a b/binary.orv", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe\x01\x02\n\x03", 16));
    Type("equaltemp 5");
    std::vector<Gtk::Window*> before = Gtk::Window::list_toplevels();
    Main_Window_Pkg::Find_Menu_Item("Edit", "_Edit scale")->activate();
    Gtk::Window* editor = nullptr;
    ASSERT_TRUE(X_Input::Wait_Until([&] {
        for (Gtk::Window* window : Gtk::Window::list_toplevels())
            if (window->get_mapped() && std::find(before.begin(), before.end(), window) == before.end()) editor = window;
        return editor != nullptr;
    })) << "the scale editor opens";
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(*editor));
    std::vector<Gtk::Widget*> widgets;
    Gui_Test::Walk_Widgets(*editor, widgets);
    Gtk::TreeView* grid = nullptr;
    for (Gtk::Widget* widget : widgets)
        if (auto* view = dynamic_cast<Gtk::TreeView*>(widget)) grid = view;
    ASSERT_NE(grid, nullptr);
    const std::optional<X_Input::Shown> source = Start_Source(Uri(binary) + "\r\n");
    ASSERT_TRUE(source) << "no window of the drag source";
    // Below the grid's rows, where no row lies.
    const X_Input::Area area = X_Input::Screen_Area(*grid);
    const X_Input::Point target{area.x + area.width / 4, area.y + area.height - 20};
    ASSERT_FALSE(source->area.Holds(target.x, target.y));
    boxes.clear();
    X_Input::Drag(source->area.Centre(), target);
    EXPECT_EQ(Reported_Requests(), 1);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes[0].message, "Error in file format of " + binary);
    EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
}

}  // namespace
