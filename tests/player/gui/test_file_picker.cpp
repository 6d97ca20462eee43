// The window "File Picker" on a folder of the test's own: what it lists (MIDI files with their
// size, title and date, folders, the volumes above "/"), moving up and down, playing a file,
// deleting one after the question, and the folder kept in the settings.
#include <gtest/gtest.h>
#include <gdk/gdkkeysyms.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/treeview.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app_fixture.hpp"
#include "player/gui/app.hpp"
#include "player/gui/file_picker.hpp"
#include "player/gui/settings_store.hpp"
#include "player/picker_rules.hpp"
#include "player/seq_engine.hpp"
#include "player/gui/main_dialog.hpp"
#include "screen_picture.hpp"
#include "support/x/x_input.hpp"

namespace {

using namespace Tembrix;
using namespace Player_Test;
using Player_Gui_Test::App_Fixture;

class Picker : public App_Fixture {
protected:
    void SetUp() override {
        App_Fixture::SetUp();
        folder_ = scratch_ + "/music/";
        std::filesystem::create_directories(folder_ + "sub");
        Write_File(folder_ + "SONG.KAR", Smf0(Track().Event(0, {0xFF, 0x03, 5, 'T', 'i', 't', 'l', 'e'}).End()));
        Write_File(folder_ + "song.mid.bak", Smf0(Track().End()));
        Write_File(folder_ + "x.mi", Smf0(Track().End()));
        Write_File(folder_ + "big.mid", Bytes(1234567, 0));
        Write_File(folder_ + "small.mid", Bytes(999, 0));
        Store_Config();
        ASSERT_TRUE(Settings_Write_String(Settings_Subkey, "curdir", folder_));
        Start_App();
        ASSERT_NE(Picker_Window(), nullptr);
    }

    static const Picker_Row* Row(const std::vector<Picker_Row>& rows, const std::string& name) {
        for (const Picker_Row& row : rows)
            if (row.name == name) return &row;
        return nullptr;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Picker_Row& row : Picker_Rows()) names.push_back(row.name);
        return names;
    }
    // The names in the order of the user's collation, as the list sorts them (byte order in the
    // C locale, "big.mid" before "SONG.KAR" in most others).
    static std::vector<std::string> Collated(std::vector<std::string> names) {
        std::sort(names.begin(), names.end(),
                  [](const std::string& a, const std::string& b) { return g_utf8_collate(a.c_str(), b.c_str()) < 0; });
        return names;
    }

    std::string folder_;
};

TEST_F(Picker, ListsFoldersAndMidiFilesWithSizeTitleAndDate) {
    EXPECT_EQ(Picker_Folder(), folder_);
    EXPECT_EQ(Picker_Window()->get_title(), "File Picker: " + folder_);
    // Sorted by name; song.mid.bak and x.mi are not MIDI files.
    EXPECT_EQ(Names(), Collated({"SONG.KAR", "big.mid", "small.mid", "sub"}));
    const std::vector<Picker_Row> rows = Picker_Rows();
    EXPECT_EQ(Row(rows, "big.mid")->size, "1234,567");
    EXPECT_EQ(Row(rows, "small.mid")->size, "999");
    EXPECT_EQ(Row(rows, "SONG.KAR")->title, "Title");
    EXPECT_EQ(Row(rows, "small.mid")->title, "");
    EXPECT_EQ(std::count(Row(rows, "big.mid")->date.begin(), Row(rows, "big.mid")->date.end(), '/'), 2);
    EXPECT_EQ(Row(rows, "sub")->size, "");
    EXPECT_EQ(Row(rows, "sub")->date, "");
    EXPECT_FALSE(Row(rows, "sub")->title.empty());  // the folder's type name
    // The window as the server shows it.
    Picker_Set_View_Style(1004);
    Picker_Window()->resize(520, 220);
    const Glib::RefPtr<Gdk::Pixbuf> picture = Player_Gui_Test::Screen_Picture(*Picker_Window());
    ASSERT_TRUE(picture);
    EXPECT_GT(Player_Gui_Test::Colour_Count(picture), 2);
    picture->save(Player_Gui_Test::Picture_Path("file_picker"), "png");
}

// The widget of the type inside the widget (depth first).
template <class Widget>
Widget* Inside(Gtk::Widget& widget) {
    if (auto* found = dynamic_cast<Widget*>(&widget)) return found;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (Widget* found = Inside<Widget>(*child)) return found;
    return nullptr;
}

// As the server shows them: the picker beside the control panel, not over it, and wide enough for
// its four columns at their widths (150, 55, 200 and 100 pixels) without a horizontal scroll.
TEST_F(Picker, OpensBesideTheControlPanelAndShowsItsColumnsWhole) {
    const std::optional<X_Input::Shown> panel = X_Input::Wait_For_Window("Tembrix", 3000);
    const std::optional<X_Input::Shown> picker = X_Input::Wait_For_Window(Picker_Window()->get_title(), 3000);
    ASSERT_TRUE(panel && picker);
    const X_Input::Area a = panel->area, b = picker->area;
    const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    EXPECT_FALSE(overlap) << "panel " << a.x << "," << a.y << " " << a.width << "x" << a.height << ", picker " << b.x << ","
                          << b.y << " " << b.width << "x" << b.height;
    Gtk::TreeView* list = Inside<Gtk::TreeView>(*Picker_Window());
    ASSERT_NE(list, nullptr);
    Gtk::Widget* scroll = list->get_parent();
    int columns = 0;
    for (int i = 0; i < 4; ++i) columns += list->get_column(i)->get_width();
    EXPECT_GE(columns, 150 + 55 + 200 + 100);
    EXPECT_LE(columns, scroll->get_allocated_width()) << "the columns need a horizontal scroll";
    EXPECT_GE(scroll->get_allocated_height(), 5 * 20) << "room for a few rows";
}

TEST_F(Picker, UpGoesToTheParentAndFromTheRootToTheVolumes) {
    Picker_Enter_Folder("sub");
    EXPECT_EQ(Picker_Folder(), folder_ + "sub/");
    EXPECT_TRUE(Picker_Rows().empty());
    Picker_Enter_Folder("..");
    EXPECT_EQ(Picker_Folder(), folder_);
    // Backspace on the list goes up too.
    EXPECT_TRUE(Picker_Key(GDK_KEY_BackSpace));
    EXPECT_EQ(Picker_Folder(), scratch_ + "/");
    Picker_Set_Folder("/");
    Picker_Enter_Folder("..");
    EXPECT_EQ(Picker_Folder(), "");
    const std::vector<Picker_Row> volumes = Picker_Rows();
    ASSERT_GE(volumes.size(), 2u);
    for (const Picker_Row& row : volumes) EXPECT_EQ(row.title, "Drive") << row.name;
    // Activating the volume "/" enters it.
    ASSERT_TRUE(Picker_Select("/"));
    Picker_Activate_Selected();
    EXPECT_EQ(Picker_Folder(), "/");
    // A folder whose path would be longer than the buffers is not entered.
    Picker_Set_Folder(folder_);
    Picker_Enter_Folder(std::string(260, 'n'));
    EXPECT_EQ(Picker_Folder(), folder_);
}

TEST_F(Picker, ActivatingAFilePlaysIt) {
    Write_File(folder_ + "tune.mid", Smf0(Track().Event(0, {0x90, 60, 100}).Event(480 * 60, {0x80, 60, 0}).End()));
    Picker_Set_Folder(folder_);
    ASSERT_TRUE(Picker_Select("tune.mid"));
    Picker_Activate_Selected();
    Settle();
    EXPECT_EQ(Seq_File_Name(), folder_ + "tune.mid");
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Play);
}

TEST_F(Picker, DeletingAsksAndOnlyYesRemovesTheFileAndItsRow) {
    ASSERT_TRUE(Picker_Select("small.mid"));
    EXPECT_TRUE(Picker_Key(GDK_KEY_Delete));
    auto* question = dynamic_cast<Gtk::MessageDialog*>(Picker_Delete_Question());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->get_title(), "Delete File?");
    EXPECT_EQ(question->property_text().get_value(), folder_ + "small.mid");
    question->response(Gtk::RESPONSE_NO);
    Pump_For(20);
    EXPECT_TRUE(std::filesystem::exists(folder_ + "small.mid"));
    EXPECT_EQ(Names().size(), 4u);
    ASSERT_TRUE(Picker_Select("small.mid"));
    Picker_Delete_File();
    ASSERT_NE(Picker_Delete_Question(), nullptr);
    dynamic_cast<Gtk::Dialog*>(Picker_Delete_Question())->response(Gtk::RESPONSE_YES);
    Pump_For(20);
    EXPECT_FALSE(std::filesystem::exists(folder_ + "small.mid"));
    EXPECT_EQ(Names(), Collated({"SONG.KAR", "big.mid", "sub"}));
    // A folder is not deleted: no question.
    ASSERT_TRUE(Picker_Select("sub"));
    Picker_Delete_File();
    EXPECT_EQ(Picker_Delete_Question(), nullptr);
}

// The list met with the server's own clicks and keys: Delete on a clicked file asks, and "No"
// clicked keeps it; a double-click enters a folder, Backspace goes back up, and Return on a
// clicked file plays it.
TEST_F(Picker, ClicksAndKeysOnTheListAskDeleteEnterGoUpAndPlay) {
    Gtk::TreeView* list = Inside<Gtk::TreeView>(*Picker_Window());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(X_Input::Wait_For_Window(Picker_Window()->get_title(), 3000));
    ASSERT_TRUE(X_Input::Focus(*Picker_Window()));
    // A point of the row that holds Name, in its Title column (the picker's left edge may lie
    // under the note display).
    const auto row_point = [list](const std::string& name) {
        EXPECT_TRUE(Picker_Select(name)) << name;
        const std::vector<Gtk::TreeModel::Path> rows = list->get_selection()->get_selected_rows();
        list->get_selection()->unselect_all();
        Gdk::Rectangle cell;
        if (rows.empty()) return X_Input::Point{};
        // A list just filled is laid out by the main loop first.
        EXPECT_TRUE(X_Input::Wait_Until([&] {
            list->get_cell_area(rows.front(), *list->get_column(2), cell);
            return cell.get_height() > 0 && list->get_bin_window() && list->get_bin_window()->is_viewable();
        }));
        int x = 0, y = 0;
        list->convert_bin_window_to_widget_coords(cell.get_x() + 20, cell.get_y() + cell.get_height() / 2, x, y);
        return X_Input::Screen_Point(*list, x, y);
    };
    // A click on the row, and the list's selection of it awaited: a window manager may hold the
    // click back (to raise and focus the window) while a key typed next already goes through.
    // In loaded full runs such a click was now and then not seen by the list at all: a click that
    // selected nothing within a second is given again, at most three times.
    const auto click_row = [&](const std::string& name) {
        const auto selected_is = [&] {
            const std::vector<Picker_Row> rows = Picker_Rows();
            const std::vector<Gtk::TreeModel::Path> selected = list->get_selection()->get_selected_rows();
            if (selected.size() != 1) return false;
            const int index = selected.front()[0];
            return index >= 0 && size_t(index) < rows.size() && rows[size_t(index)].name == name;
        };
        bool done = false;
        for (int attempt = 0; attempt < 3 && !done; ++attempt) {
            X_Input::Click(row_point(name));
            done = X_Input::Wait_Until(selected_is, 1000);
        }
        ASSERT_TRUE(done) << name;
    };
    ASSERT_TRUE(X_Input::Focus(*Picker_Window()));
    // A click selects the folder (once a window manager lets it through); a second one makes
    // the double-click that enters it.
    const X_Input::Point sub = row_point("sub");
    click_row("sub");
    X_Input::Click(sub);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Picker_Folder() == folder_ + "sub/"; })) << Picker_Folder();
    X_Input::Tap(GDK_KEY_BackSpace);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Picker_Folder() == folder_; })) << Picker_Folder();

    click_row("small.mid");
    X_Input::Tap(GDK_KEY_Delete);
    ASSERT_TRUE(X_Input::Wait_Until([] { return Picker_Delete_Question() != nullptr; }));
    auto* question = dynamic_cast<Gtk::MessageDialog*>(Picker_Delete_Question());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->property_text().get_value(), folder_ + "small.mid");
    Gtk::Widget* no = question->get_widget_for_response(Gtk::RESPONSE_NO);
    ASSERT_NE(no, nullptr);
    ASSERT_TRUE(X_Input::Wait_Until([no] { return no->get_mapped(); }));
    X_Input::Click(*no);
    ASSERT_TRUE(X_Input::Wait_Until([] { return Picker_Delete_Question() == nullptr; }));
    EXPECT_TRUE(std::filesystem::exists(folder_ + "small.mid"));
    EXPECT_EQ(Names().size(), 4u);

    // The question gone, the picker has the keyboard again before its row is clicked.
    ASSERT_TRUE(X_Input::Focus(*Picker_Window()));
    click_row("SONG.KAR");
    X_Input::Tap(GDK_KEY_Return);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Main_File_Field() == folder_ + "SONG.KAR"; })) << Main_File_Field();
    X_Input::Rest_Pointer();
}

// The question "Delete File?" moved by the user as it first shows (under a window manager its
// title bar dragged as soon as the manager has framed it; on a bare server moved by the program,
// as a manager would) shows its first frame all the same: the server shows it painted, not black
// until it is moved again.
TEST_F(Picker, TheDeleteQuestionMovedAsItFirstShowsIsPainted) {
    ASSERT_TRUE(X_Input::Wait_For_Window(Picker_Window()->get_title(), 3000));
    ASSERT_TRUE(Picker_Select("small.mid"));
    Picker_Delete_File();
    auto* question = dynamic_cast<Gtk::MessageDialog*>(Picker_Delete_Question());
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return question->get_mapped(); }, 3000));
    std::optional<X_Input::Area> frame;
    bool framed = false;
    ASSERT_TRUE(X_Input::Wait_Until([&] {
        frame = X_Input::Frame_Area(X_Input::Window_Id(*question), &framed);
        return frame && (framed || !X_Input::Window_Manager_Runs());
    }, 3000));
    if (framed) {
        const X_Input::Point title{frame->x + frame->width / 2, frame->y + 8};
        X_Input::Drag(title, {title.x + 120, title.y + 80}, 6, 5);
    } else {
        question->move(frame->x + 120, frame->y + 80);
    }
    int colours = 0;
    EXPECT_TRUE(X_Input::Wait_Until([&] {
        colours = Player_Gui_Test::Colour_Count(X_Input::Screen_Pixels(X_Input::Screen_Area(*question)));
        return colours >= 8;
    }, 3000)) << "the question shows " << colours << " colours on the screen";
    question->response(Gtk::RESPONSE_NO);
    EXPECT_TRUE(X_Input::Wait_Until([] { return Picker_Delete_Question() == nullptr; }));
    EXPECT_TRUE(std::filesystem::exists(folder_ + "small.mid"));
    X_Input::Rest_Pointer();
}

TEST_F(Picker, TheFolderIsSavedAtQuit) {
    Picker_Enter_Folder("sub");
    Quit_App();
    std::string stored;
    ASSERT_TRUE(Settings_Read_String(Settings_Subkey, "curdir", stored, 260));
    EXPECT_EQ(stored, folder_ + "sub/");
}

// A hand-edited "curdir" without its final "/" still names a folder: the picker starts in it and
// goes down from it, instead of gluing the next name to its last one.
TEST_F(Picker, AStoredFolderWithoutItsSlashIsAFolder) {
    ASSERT_TRUE(Settings_Write_String(Settings_Subkey, "curdir", folder_.substr(0, folder_.size() - 1)));
    Picker_Destroy();
    Picker_Create_Window(nullptr);
    EXPECT_EQ(Picker_Folder(), folder_);
    EXPECT_TRUE(Picker_Select("sub"));
    Picker_Enter_Folder("sub");
    EXPECT_EQ(Picker_Folder(), folder_ + "sub/");
}

TEST_F(Picker, TheStartFolderOfEveryStoredValue) {
    const std::string at_limit(Path_Limit, 'a');
    const struct {
        const char* what;
        std::optional<std::string> stored;
        std::string start;
    } cases[] = {
        {"a folder", "/music/", "/music/"},
        {"a folder without its slash", "/music", "/music/"},
        {"the volumes", "", ""},
        {"nothing stored", std::nullopt, "/current/"},
        {"too long with its slash", at_limit, "/current/"},
        {"too long to be read", at_limit + "/", "/current/"},
        {"at the limit", at_limit.substr(1) + "/", at_limit.substr(1) + "/"},
    };
    for (const auto& c : cases) {
        Settings_Delete_Key(Settings_Subkey);
        if (c.stored) {
            ASSERT_TRUE(Settings_Write_String(Settings_Subkey, "curdir", *c.stored));
        }
        EXPECT_EQ(Picker_Start_Folder("/current"), c.start) << c.what;
    }
}

}  // namespace
