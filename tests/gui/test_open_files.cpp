// Opening a file by its kind, and the files and texts dropped on the main window and its command
// entry: the command lines they submit.
#include "gui/main_window_callbacks.hpp"
#include "support/gui_session.hpp"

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
        EXPECT_NE(text.find("\nspawn/detached xdg-open 'p1'\n"), std::string::npos) << name;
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

}  // namespace
