// The window "Show or Search Directory": the DIRECTORY line of every kind of option, the window
// opened from the File menu with its options in order, the size row and the save-list check that
// follow the option, the history lists, the folder button, the directory frame and the stored
// position.
#include <gtkmm/bin.h>

#include <filesystem>

#include "dialogs/dialog_session.hpp"
#include "dialogs/file/dir_dialog.hpp"
#include "dialogs/tools/find_pitch_dialog.hpp"
#include "settings/orvel_ini.hpp"

namespace {

using Dir_Dialog_Pkg::Dir_Dialog_Record;
using Dir_Dialog_Pkg::Directory_Fields;
using Dir_Dialog_Pkg::Option;

// The line is built from the fields alone, so this test needs neither a window nor a session.
// EXPECT_EQ lets the loop go on after a mismatch, and one run reports each wrong row.
TEST(Directory_Line, EachOptionMakesItsLine) {
    struct Case {
        Directory_Fields fields;
        const char* line;
    };
    // The rows pin which fields an option uses and where they go. A size follows the mask, so with
    // the mask empty "12" still gives "directory *.orv 12". With the save list and a size, dir.lst
    // is named before the size, and without a size it is left out. The step counts go before the
    // mask and become "0 0" when empty. Names_Wide drops both the save list and the size, while
    // Size_Counts drops only the save list. A mask or pattern holding a space is quoted.
    const std::vector<Case> cases = {
        {{}, "directory "},
        {{.size = "12"}, "directory *.orv 12"},
        {{.option = Option::Names_Only, .save_list = true, .mask = "*.kbm", .size = "12"}, "directory/name_only/save_list *.kbm dir.lst 12"},
        {{.option = Option::Circulating, .save_list = true, .mask = "*.orv"}, "directory/circulating/save_list *.orv"},
        {{.option = Option::Two_Step_Sizes, .mask = "*.orv", .size = "5 2"}, "directory/steps_show 5 2 *.orv"},
        {{.option = Option::Two_Step_Sizes, .mask = "*.orv"}, "directory/steps_show 0 0 *.orv"},
        {{.option = Option::Search_Files, .pattern = "fifth"}, "directory/find fifth *.orv"},
        {{.option = Option::Search_Files, .mask = "*.txt", .pattern = "just fifth"}, "directory/find \"just fifth\" *.txt"},
        {{.option = Option::Search_Descriptions, .mask = "*.orv", .pattern = "meantone"}, "directory/description meantone *.orv"},
        {{.option = Option::Names_Wide, .save_list = true, .mask = "*.orv", .size = "12"}, "directory/wide *.orv"},
        {{.option = Option::Size_Counts, .save_list = true, .mask = "*.orv", .size = "7"}, "directory/size *.orv 7"},
        {{.option = Option::Well_Tempered, .mask = "my scales/*.orv"}, "directory/welltemp \"my scales/*.orv\""},
        {{.option = Option::Euler_Fokker, .mask = "*.orv", .size = "n"}, "directory/eulerfokker *.orv n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Dir_Dialog_Pkg::Directory_Line(c.fields), c.line);
}

class Directory_Window : public Dialog_Session {
protected:
    // The reference is good only until the window closes. A test that closes it has to call Open
    // again and use the new record.
    Dir_Dialog_Record& Open() {
        Dir_Dialog_Record& window = Open_From_Menu("File", "Sho_w files in directory...", &Dir_Dialog_Pkg::Dir_Dialog);
        Gui_Test::Pump();
        return window;
    }
    // The option's enum value is the index into Option_Radios, so the enum and the radio buttons
    // must keep the same order. Activating a radio that is already active emits no signal.
    static void Choose(Dir_Dialog_Record& w, Option option) {
        w.Option_Radios[static_cast<std::size_t>(option)]->set_active(true);
        Gui_Test::Pump();
    }
    void Show(Dir_Dialog_Record& w) {
        w.Show_Button->clicked();
        Gui_Test::Pump();
    }
};

TEST_F(Directory_Window, TheFileMenuOpensTheWindowWithItsOptionsInOrder) {
    Dir_Dialog_Record& w = Open();
    EXPECT_EQ(w.get_title(), "Show or Search Directory");
    // The same index serves the radio and its text, and only the first option may start active.
    for (int i = 0; i < Dir_Dialog_Pkg::Option_Count; ++i) {
        EXPECT_EQ(w.Option_Radios[static_cast<std::size_t>(i)]->get_label(),
                  std::string(Dir_Dialog_Pkg::Option_Texts[static_cast<std::size_t>(i)].label));
        EXPECT_EQ(w.Option_Radios[static_cast<std::size_t>(i)]->get_active(), i == 0);
    }
    EXPECT_EQ(w.Size_Label->get_label(), "Scale si_ze:");
    EXPECT_FALSE(w.Pattern_Combo->get_sensitive());
    EXPECT_FALSE(w.Save_List_Check->get_active());
    // The frame hands out its child as a plain widget, hence the cast. The ASSERT stops the test
    // before a null label is used.
    auto* directory = dynamic_cast<Gtk::Label*>(w.Directory_Frame->get_child());
    ASSERT_NE(directory, nullptr);
    EXPECT_EQ(directory->get_text(), std::filesystem::current_path().string());
    Callback_Support::Record_Commands(&lines, false);
    Show(w);
    EXPECT_EQ(lines, (std::vector<std::string>{"directory "}));
    EXPECT_TRUE(Dialog_Session::Shows_On_Screen(w, work.File("directory.png")));
}

// The steps build on each other: the sizes typed under one option must not turn up under the next,
// so the order of the choices matters.
TEST_F(Directory_Window, TheOptionsGreyTheFieldsTheyDoNotUse) {
    // The scale's three pitches are what the Get_From_Scale button turns into "3" at the end.
    Make_Scale({"9/8", "5/4", "2/1"});
    Dir_Dialog_Record& w = Open();
    Choose(w, Option::Search_Descriptions);
    EXPECT_FALSE(w.Size_Combo->get_sensitive());
    EXPECT_FALSE(w.Save_List_Check->get_sensitive());
    EXPECT_TRUE(w.Pattern_Combo->get_sensitive());
    EXPECT_EQ(w.get_focus(), w.Pattern_Entry);
    Choose(w, Option::Two_Step_Sizes);
    EXPECT_EQ(w.Size_Label->get_label(), "Small and lar_ge counts:");
    EXPECT_TRUE(w.Size_Combo->get_sensitive());
    EXPECT_FALSE(w.Get_From_Scale_Button->get_sensitive());
    EXPECT_TRUE(w.Save_List_Check->get_sensitive());
    EXPECT_EQ(Combo_Texts(*w.Size_Combo).front(), "0 0");
    w.Size_Entry->set_text("5 2");
    w.Mask_Entry->set_text("*.orv");
    Callback_Support::Record_Commands(&lines, false);
    Show(w);
    EXPECT_EQ(lines, (std::vector<std::string>{"directory/steps_show 5 2 *.orv"}));
    // Show puts the pair it sent at the front of the list, ahead of the default "0 0".
    EXPECT_EQ(Combo_Texts(*w.Size_Combo).front(), "5 2");
    Choose(w, Option::Names_Wide);
    EXPECT_EQ(w.Size_Label->get_label(), "Scale si_ze:");
    // The single sizes have a list of their own: "7" leads again and "5 2" is not mixed in.
    EXPECT_EQ(Combo_Texts(*w.Size_Combo).front(), "7");
    EXPECT_FALSE(w.Size_Combo->get_sensitive());
    EXPECT_FALSE(w.Save_List_Check->get_sensitive());
    Choose(w, Option::Proper);
    EXPECT_TRUE(w.Get_From_Scale_Button->get_sensitive());
    w.Get_From_Scale_Button->clicked();
    EXPECT_EQ(w.Size_Entry->get_text(), "3");
}

TEST_F(Directory_Window, TheHistoriesOfferTheirDefaultsOnceAndTheSizesAlsoInFindPitch) {
    Dir_Dialog_Record& w = Open();
    w.Mask_Entry->set_text("*.kbm");
    Callback_Support::Record_Commands(&lines, false);
    Show(w);
    w.Close_Button->clicked();
    Gui_Test::Pump();
    // The first window has to be gone here. Otherwise the second Open could find the old combos
    // still filled, and the test would not show that the histories outlive the window.
    ASSERT_EQ(Dir_Dialog_Pkg::Dir_Dialog(), nullptr);
    Dir_Dialog_Record& again = Open();
    const std::vector<std::string> masks = Combo_Texts(*again.Mask_Combo);
    // A count of exactly 1 catches both a lost entry (0) and one added again at reopening (2).
    EXPECT_EQ(std::count(masks.begin(), masks.end(), "*.orv"), 1);
    EXPECT_EQ(std::count(masks.begin(), masks.end(), "*.kbm"), 1);
    const std::vector<std::string> sizes = Combo_Texts(*again.Size_Combo);
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), "12"), 1);
    Main_Window_Pkg::Find_Menu_Item("Tools", "_Find pitch in scale files...")->activate();
    Gui_Test::Pump();
    ASSERT_NE(Find_Pitch_Dialog_Pkg::Find_Pitch_Dialog(), nullptr);
    // The whole lists are compared, so the order of the sizes must agree too.
    EXPECT_EQ(Combo_Texts(*Find_Pitch_Dialog_Pkg::Find_Pitch_Dialog()->Size_Combo), sizes);
}

TEST_F(Directory_Window, TheFolderButtonRunsCdAndTheFrameFollows) {
    Dir_Dialog_Record& w = Open();
    std::filesystem::create_directory(work.Path() / "a b");
    // The answer for the session's chooser is queued before the click, because the click asks for
    // it at once. The space in "a b" makes the quotes in the cd line necessary.
    chosen.push_back((work.Path() / "a b").string());
    w.Folder_Button->clicked();
    Gui_Test::Pump();
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].kind, "dir");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "cd \"" + (work.Path() / "a b").string() + "\"");
    auto* directory = dynamic_cast<Gtk::Label*>(w.Directory_Frame->get_child());
    EXPECT_EQ(directory->get_text(), (work.Path() / "a b").string());
    // The file chooser's menu passes its folder's mask.
    Window_Registry::Show("Dir_Dialog_Pkg", {"/tmp/*.orv"});
    Gui_Test::Pump();
    // The reference from before still serves: showing the window while it is open hands it the new
    // mask instead of making a second window.
    EXPECT_EQ(w.Mask_Entry->get_text(), "/tmp/*.orv");
}

class Directory_Window_At_A_Place : public Directory_Window {
protected:
    // The position comes from the settings text, so the window finds it on its first opening,
    // without an earlier close to store it.
    std::string More_Settings() override { return "Dir_Dialog_Pos 40 50\n"; }
};

TEST_F(Directory_Window_At_A_Place, AStoredPositionPlacesTheWindowAndCloseStoresIt) {
    Dir_Dialog_Record& w = Open();
    // The window must be on screen before its origin is read, as get_window() is null until the
    // widget is realized.
    ASSERT_TRUE(Dialog_Session::Shows_On_Screen(w, work.File("directory-placed.png")));
    int x = 0;
    int y = 0;
    w.get_window()->get_root_origin(x, y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 50);
    w.move(60, 70);
    // A move is only a request to the display server. Each round waits until the server has
    // handled what was sent and then processes the events that came back, so that the window knows
    // its new place before Close stores it.
    for (int i = 0; i < 3; ++i) {
        gdk_display_sync(gdk_display_get_default());
        Gui_Test::Pump();
    }
    w.Close_Button->clicked();
    Gui_Test::Pump();
    // The fallback -1, -1 differs from 60, 70, so a position that was never stored fails the test.
    const auto [stored_x, stored_y] = Orvel_Ini::Get_Integer_Pair("Dir_Dialog_Pos", -1, -1);
    EXPECT_EQ(stored_x, 60);
    EXPECT_EQ(stored_y, 70);
}

}  // namespace
