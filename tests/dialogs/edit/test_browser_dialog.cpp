// The scale memory browser and the copy-or-swap dialog: the rows the browser lists, what
// selecting a row does to the current scale, its status line, the command lines of its buttons,
// drops and menu, its closing question, and the copy-or-swap dialog's command lines, tooltips
// and sensitivity.
#include <gtkmm/accellabel.h>
#include <gtkmm/image.h>
#include <gtkmm/menuitem.h>

#include <algorithm>
#include <filesystem>

#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/browser_dialog.hpp"
#include "dialogs/edit/copy_dialog.hpp"
#include "gui/globals.hpp"
#include "gui/main_window_parts.hpp"
#include "settings/orvel_ini.hpp"
#include "support/bound_keys.hpp"

namespace {

using Browser_Dialog_Pkg::Browser_Dialog_Record;
using Copy_Dialog_Pkg::Copy_Dialog_Record;
namespace B = Browser_Dialog_Pkg::Callbacks;

struct Row {
    int number, size, limit;
    std::string icon, description;
};

class Browser_Window : public Dialog_Session {
protected:
    // Without the listing after each selection, so that the lines recorded are the window's own.
    std::string Settings() override { return "Open_Autoshow 0\n"; }
    // Memory K becomes the current scale of the pitches, with the description (none when empty).
    void Fill_Memory(int32_t k, std::initializer_list<const char*> pitches, const std::string& description) {
        Make_Scale(pitches);
        if (description.empty())
            Scale_Desktop::Clear_Description(0);
        else
            Scale_Desktop::Set_Description(0, Text_View(description));
        Scale_Desktop::Copy_Slot(0, k);
    }
    // Memories 1 (7 tones, 5-limit), 3 (12 tones, 7-limit, no description) and undo slot 33 (a
    // copy of 3) filled; the current scale 4 tones described with "&", "<" and ">".
    void Fill_Memories() {
        Fill_Memory(1, {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}, "Just [7], 5-limit");
        Fill_Memory(3, {"16/15", "9/8", "7/6", "5/4", "4/3", "7/5", "3/2", "8/5", "5/3", "7/4", "15/8", "2/1"}, "");
        Fill_Memory(0, {"9/8", "5/4", "3/2", "2/1"}, "Mine & <yours> too");
        Empty_Undo_Slots();
        Scale_Desktop::Copy_Slot(3, 33);
        Forget();
    }
    // The undo history that the scales typed in left behind, emptied.
    static void Empty_Undo_Slots() {
        for (int32_t k = Scale_Desktop::First_Undo_Slot(); k <= Scale_Desktop::Last_Slot(); ++k) {
            Scale_Desktop::Slot(k) = Scale_Bounded::Scale(Scale_Desktop::Slot(k).Max());
            Scale_Desktop::Clear_Description(k);
        }
    }
    Browser_Dialog_Record& Open() {
        Browser_Dialog_Record& w = Open_From_Menu("Edit", "_Browse scales", &Browser_Dialog_Pkg::Browser_Dialog);
        Gui_Test::Pump();
        return w;
    }
    static std::vector<Row> Rows(Browser_Dialog_Record& w) {
        std::vector<Row> rows;
        const Browser_Dialog_Pkg::Columns& c = w.Model_Columns;
        for (const Gtk::TreeModel::Row& row : w.Model->children())
            rows.push_back({row[c.Number], row[c.Size], row[c.Limit], Glib::ustring(row[c.Icon]).raw(),
                            Glib::ustring(row[c.Description]).raw()});
        return rows;
    }
    void Select(int32_t k) {
        ASSERT_TRUE(B::Select_Memory(k)) << k;
        Gui_Test::Pump();
    }
    static std::string Status_Of(Browser_Dialog_Record& w) { return w.Status_Label->get_text().raw(); }
    // The label or picture of the item: the first of that kind in its box (the item itself for a
    // plain label), or nullptr.
    template <class Part>
    static Part* Part_Of(Gtk::Widget& widget) {
        if (auto* part = dynamic_cast<Part*>(&widget)) return part;
        if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
            for (Gtk::Widget* child : container->get_children())
                if (Part* part = Part_Of<Part>(*child)) return part;
        return nullptr;
    }
    // The menu's item of that label, built afresh.
    static Gtk::MenuItem* Menu_Item(Browser_Dialog_Record& w, const std::string& label) {
        B::Create_Menu(false);
        for (Gtk::Widget* child : w.Popup_Menu->get_children())
            if (auto* item = dynamic_cast<Gtk::MenuItem*>(child); item != nullptr) {
                const Gtk::Label* text = Part_Of<Gtk::Label>(*item);
                if (text != nullptr && text->get_label() == label) return item;
            }
        return nullptr;
    }
    void Choose(Browser_Dialog_Record& w, const std::string& label) {
        Gtk::MenuItem* item = Menu_Item(w, label);
        ASSERT_NE(item, nullptr) << label;
        item->activate();
        Gui_Test::Pump();
    }
    std::string Uri(const std::filesystem::path& path) { return Glib::filename_to_uri(path.string()); }
};

TEST_F(Browser_Window, ListsTheMemoriesAndMakesTheSelectedOneCurrent) {
    Fill_Memories();
    Browser_Dialog_Record& w = Open();
    EXPECT_EQ(w.get_title(), "Scale Memory Browser (0 .. 40)");
    const std::vector<Row> rows = Rows(w);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].number, 0);
    EXPECT_EQ(rows[0].size, 4);
    EXPECT_EQ(rows[0].limit, 5);
    EXPECT_NE(rows[0].description.find("Mine &amp; &lt;yours&gt; too"), std::string::npos) << rows[0].description;
    EXPECT_EQ(rows[1].number, 1);
    EXPECT_EQ(rows[1].size, 7);
    EXPECT_EQ(rows[1].limit, 5);
    EXPECT_EQ(rows[1].description, "Just [7], 5-limit");
    EXPECT_EQ(rows[1].icon, "");
    EXPECT_EQ(rows[2].number, 3);
    EXPECT_EQ(rows[2].size, 12);
    EXPECT_EQ(rows[2].limit, 7);
    EXPECT_EQ(rows[2].description.rfind("16/15 9/8 7/6 5/4", 0), 0u) << rows[2].description;
    EXPECT_EQ(rows[3].number, 33);
    EXPECT_EQ(rows[3].icon, "gtk-undo-history");
    EXPECT_EQ(Browser_Dialog_Pkg::Last_Memory, 3);
    EXPECT_EQ(Status_Of(w), "Current scale selected");

    Select(33);
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    EXPECT_EQ(Status_Of(w), "Selected scale 33 = UNDO scale 3 is now the current scale");
    EXPECT_TRUE(w.Keep_Button->get_sensitive());
    Type("equaltemp 12");
    EXPECT_EQ(Status_Of(w), "Current scale is modified, has 12 tones");
    Select(0);
    EXPECT_EQ(Current_Scale(), "1/1 9/8 5/4 3/2 2/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "Mine & <yours> too");
    EXPECT_EQ(Status_Of(w), "Current scale selected");
    EXPECT_FALSE(w.Keep_Button->get_sensitive());
    EXPECT_TRUE(Dialog_Session::Shows_On_Screen(w, work.File("browser.png")));

    // The toolbar's button presents the open window; Close & Keep keeps the selection.
    g_signal_emit_by_name(Window().Tool_Browse->gobj(), "clicked");
    Gui_Test::Pump();
    EXPECT_EQ(Browser_Dialog_Pkg::Browser_Dialog(), &w);
    Select(1);
    w.Keep_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Browser_Dialog_Pkg::Browser_Dialog(), nullptr);
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7);
}

TEST_F(Browser_Window, OpenLoadAndDropsRunTheirLoadCommands) {
    Fill_Memory(5, {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}, "seven");
    Fill_Memory(0, {"16/15", "9/8", "6/5", "5/4", "4/3", "45/32", "3/2", "8/5", "5/3", "9/5", "15/8", "2/1"}, "twelve");
    Forget();
    Browser_Dialog_Record& w = Open();
    // The name the Open button's chooser accepts, with memory 5 the last listed.
    B::Load_File("bp.orv");
    Gui_Test::Pump();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "load/nooutput bp.orv 6");
    Forget();
    g_signal_emit_by_name(w.Load_Tool->gobj(), "clicked");
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"load/all/nooutput *.orv 1"});
    Forget();
    Choose(w, "Load scales with same si_ze");
    EXPECT_EQ(lines, std::vector<std::string>{"load/all/nooutput *.orv 1 12"});

    // Three dropped scale files go to the memories after the last listed one.
    namespace fs = std::filesystem;
    std::string uris;
    for (const char* name : {"one.orv", "two.orv", "three.orv"}) {
        fs::copy_file(ORVEL_SOURCE_DIR "/tests/data/scales/just_major.orv", work.Path() / name);
        uris += Uri(work.Path() / name) + "\r\n";
    }
    Forget();
    B::Drop_Uri_List(uris);
    Gui_Test::Pump();
    ASSERT_EQ(lines.size(), 3u);
    const std::string quoted = "\"" + work.Path().string() + "/";
    EXPECT_EQ(lines[0], "load/nooutput " + quoted + "one.orv\" 6");
    EXPECT_EQ(lines[1], "load/nooutput " + quoted + "two.orv\" 7");
    EXPECT_EQ(lines[2], "load/nooutput " + quoted + "three.orv\" 8");
    EXPECT_EQ(Browser_Dialog_Pkg::Last_Memory, 8);

    // A dropped folder with a blank in its name: cd quoted, the load, and back.
    fs::create_directory(work.Path() / "a b");
    Forget();
    B::Drop_Uri_List(Uri(work.Path() / "a b") + "\n");
    Gui_Test::Pump();
    EXPECT_EQ(lines, (std::vector<std::string>{"cd " + quoted + "a b\"", "load/all/nooutput *.orv 9", "cd -"}));
    EXPECT_EQ(fs::current_path(), work.Path());

    // Every memory in use: Open greys out and a drop is refused.
    for (int32_t k = 1; k <= Scale_Desktop::Scale_Count(); ++k) Scale_Desktop::Copy_Slot(0, k);
    B::Fill_List();
    EXPECT_FALSE(w.Open_Button->get_sensitive());
    Forget();
    B::Drop_Uri_List(Uri(work.Path() / "one.orv"));
    Gui_Test::Pump();
    EXPECT_TRUE(lines.empty());
    EXPECT_NE((Output() + Status()).find("No more scale memories"), std::string::npos) << Output() << Status();

    // The window manager's close with a memory selected asks; Cancel keeps the window.
    Select(5);
    answers.push_back(Message_Box::Cancel);
    w.close();
    Gui_Test::Pump();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().message, "Keep the selected scale as current?");
    EXPECT_EQ(Browser_Dialog_Pkg::Browser_Dialog(), &w);
    answers.push_back(Message_Box::No);
    w.close();
    Gui_Test::Pump();
    EXPECT_EQ(Browser_Dialog_Pkg::Browser_Dialog(), nullptr);
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "twelve");
}

TEST_F(Browser_Window, TheMenuRunsItsCommandsFromTheScaleTheUserHad) {
    Fill_Memories();
    Fill_Memory(5, {"9/8", "5/4", "3/2", "2/1"}, "five");
    Fill_Memory(0, {"9/8", "5/4", "3/2", "2/1"}, "Mine & <yours> too");
    Forget();
    Browser_Dialog_Record& w = Open();
    Select(5);
    Forget();
    Choose(w, "_Clear");
    EXPECT_EQ(lines, std::vector<std::string>{"clear 5"});
    EXPECT_EQ(Scale_Desktop::Length_Of(5), 0);
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "Mine & <yours> too");
    Forget();
    Choose(w, "_Clear");
    EXPECT_EQ(lines, std::vector<std::string>{"clear 0"});
    Fill_Memory(0, {"9/8", "5/4", "3/2", "2/1"}, "Mine & <yours> too");
    B::Fill_List();
    Forget();
    for (const auto& [label, line] : std::vector<std::pair<std::string, std::string>>{
             {"Move all scales one up", "push"},
             {"Move all scales one down", "pop"},
             {"Check for d_uplicates", "compare/equal"},
             {"Show b_y line", "show/line scale"}}) {
        Choose(w, label);
        ASSERT_FALSE(lines.empty()) << label;
        EXPECT_EQ(lines.back(), line);
    }
    // Find description on memory 1.
    Select(1);
    Forget();
    Choose(w, "Find desc_ription");
    EXPECT_EQ(lines, std::vector<std::string>{"directory/description \"Just \\[7\""});
    EXPECT_EQ(B::Find_Description_Line("Pythagorean [12], 3-limit"), "directory/description \"Pythagorean \\[12\"");
    EXPECT_EQ(B::Find_Description_Line("Partch+43"), "directory/description Partch");
    EXPECT_EQ(B::Find_Description_Line("a,b"), "directory/description a\\,b");

    // Clear all keeps the pitches of the copy.
    Forget();
    Choose(w, "Clear all");
    EXPECT_EQ(lines, std::vector<std::string>{"clear/all"});
    EXPECT_EQ(Current_Scale(), "1/1 9/8 5/4 3/2 2/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "");
    EXPECT_EQ(Scale_Desktop::Length_Of(1), 0);
    EXPECT_EQ(Browser_Dialog_Pkg::Last_Memory, 0);

    // No same-size item for an empty scale.
    Type("clear 0");
    EXPECT_EQ(Menu_Item(w, "Load scales with same si_ze"), nullptr);
    EXPECT_NE(Menu_Item(w, "Load scales from current _directory"), nullptr);
}

TEST_F(Browser_Window, TheLimitColumnRefillsOnceAndADropLeavesTheOriginalScale) {
    Fill_Memories();
    Orvel_Ini::Set_Boolean("Browser_Show_Limit", false);
    Browser_Dialog_Record& w = Open();
    EXPECT_FALSE(w.Limit_Column->get_visible());
    EXPECT_EQ(Rows(w)[1].limit, 1);
    int fills = Browser_Dialog_Pkg::Fill_Count;
    Choose(w, "Show limit col_umn");
    EXPECT_EQ(Browser_Dialog_Pkg::Fill_Count, fills + 1);
    EXPECT_TRUE(w.Limit_Column->get_visible());
    EXPECT_EQ(Rows(w)[1].limit, 5);
    // The refill keeps the list's search column and fits the shown column to its figures.
    EXPECT_EQ(w.View->get_search_column(), Orvel_Ini::Get_Integer("Browser_Search_Column", 4));
    EXPECT_EQ(w.Limit_Column->get_sizing(), Gtk::TREE_VIEW_COLUMN_FIXED);
    EXPECT_GE(w.Limit_Column->get_fixed_width(), 25);
    Choose(w, "Show limit col_umn");
    Choose(w, "Show limit col_umn");
    EXPECT_EQ(Browser_Dialog_Pkg::Fill_Count, fills + 1);

    // A memory selected, a drop, then Close: the scale the user had is current again.
    namespace fs = std::filesystem;
    fs::copy_file(ORVEL_SOURCE_DIR "/tests/data/scales/just_major.orv", work.Path() / "drop.orv");
    Select(3);
    B::Drop_Uri_List(Uri(work.Path() / "drop.orv"));
    Gui_Test::Pump();
    Select(1);
    w.Close_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Browser_Dialog_Pkg::Browser_Dialog(), nullptr);
    EXPECT_EQ(Current_Scale(), "1/1 9/8 5/4 3/2 2/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "Mine & <yours> too");
}

TEST_F(Browser_Window, TheMenuItemsShowTheirPicturesAndKeys) {
    Fill_Memories();
    Browser_Dialog_Record& w = Open();
    // A picture of the home directory ("comp.png"), an icon name, or none.
    struct Case {
        const char* label;
        const char* picture;
        const char* icon;
        const char* keys;
    };
    const Case cases[] = {
        {"_Top", "", "go-top", "Home"},
        {"_Bottom", "", "go-bottom", "End"},
        {"_Edit", "", "accessories-text-editor", "<Control>e"},
        {"Co_mpare...", "comp.png", "", "<Shift><Control>c"},
        {"Se_nd", "", "view-refresh", "<Shift><Alt>s"},
        {"Show b_y line", "watchli.png", "", "<Alt>F6"},
        {"Load scales from current _directory", "insfile.png", "", ""},
        {"Check for d_uplicates", "equal.png", "", ""},
        {"Move all scales one up", "push.png", "", ""},
        {"Clear all", "", "edit-clear", ""},
        {"_Open", "", "document-open", ""},
        {"Load scales with same si_ze", "", "", ""},
    };
    for (const Case& c : cases) {
        Gtk::MenuItem* item = Menu_Item(w, c.label);
        ASSERT_NE(item, nullptr) << c.label;
        Gtk::Image* picture = Part_Of<Gtk::Image>(*item);
        if (*c.picture != '\0') {
            ASSERT_NE(picture, nullptr) << c.label;
            EXPECT_EQ(picture->get_storage_type(), Gtk::IMAGE_PIXBUF) << c.label;
            EXPECT_EQ(picture->get_pixbuf(), Globals::Pixbuf_From_File(c.picture)) << c.label;
        } else if (*c.icon != '\0') {
            ASSERT_NE(picture, nullptr) << c.label;
            EXPECT_EQ(picture->get_icon_name().raw(), c.icon) << c.label;
        } else {
            EXPECT_EQ(picture, nullptr) << c.label;
        }
        // The keys are bound in the browser's group and shown by the item's label.
        guint key = 0;
        GdkModifierType modifiers{};
        if (*c.keys != '\0') gtk_accelerator_parse(c.keys, &key, &modifiers);
        const GtkAccelKey bound = Gui_Test::Bound_Keys(*item, w.Menu_Keys);
        EXPECT_EQ(gdk_keyval_to_lower(bound.accel_key), gdk_keyval_to_lower(key)) << c.label;
        EXPECT_EQ(bound.accel_mods, modifiers) << c.label;
        if (key != 0) {
            EXPECT_TRUE(bound.accel_flags & GTK_ACCEL_VISIBLE) << c.label;
        }
        auto* text = Part_Of<Gtk::AccelLabel>(*item);
        ASSERT_NE(text, nullptr) << c.label;
        EXPECT_EQ(text->get_accel_widget(), item) << c.label;
    }
}

TEST_F(Browser_Window, HomeAndEndScrollTheListAndLeaveTheOtherWindowsKeysAlone) {
    for (int32_t k = 1; k <= 30; ++k) Fill_Memory(k, {"9/8", "5/4", "2/1"}, "memory " + std::to_string(k));
    Forget();
    Browser_Dialog_Record& w = Open();
    Gui_Test::Settle(w);
    // The main window's group, which the command line and every other window share.
    const auto bound = [] {
        std::vector<guint> counts;
        for (const char* keys : {"Home", "End", "Ctrl+E", "Shift+Alt+S", "Alt+F6"}) {
            const auto accelerator = Main_Window_Pkg::Parts::Parse_Keys(keys);
            guint count = 0;
            gtk_accel_group_query(Globals::Accel_Group()->gobj(), accelerator.key,
                                  static_cast<GdkModifierType>(accelerator.modifiers), &count);
            counts.push_back(count);
        }
        return counts;
    };
    const std::vector<guint> before = bound();
    B::Create_Menu(false);
    // The window takes in the group's new keys when it is idle.
    Gui_Test::Pump();
    Glib::RefPtr<Gtk::Adjustment> v = w.Scroller->get_vadjustment();
    ASSERT_GT(v->get_upper() - v->get_lower(), v->get_page_size());
    Gui_Test::Press_Key(w, GDK_KEY_End);
    EXPECT_EQ(v->get_value(), v->get_upper() - v->get_page_size());
    // The key scrolls and selects nothing (the list's own End would make memory 30 current).
    EXPECT_EQ(B::Selected_Memory(), 0);
    Gui_Test::Press_Key(w, GDK_KEY_Home);
    EXPECT_EQ(v->get_value(), v->get_lower());
    // The menu's keys are the browser's: the shared group still has no Home and End, and its
    // own keys are as many as before.
    EXPECT_EQ(bound(), before);
    EXPECT_EQ(before[0] + before[1], 0u);
}

class Copy_Window : public Browser_Window {};

TEST_F(Copy_Window, RunsTheCopyAndSwapLinesAndTellsWhatTheyWouldDo) {
    Fill_Memory(3, {"16/15", "9/8", "7/6", "5/4", "4/3", "7/5", "3/2", "8/5", "5/3", "7/4", "15/8", "2/1"}, "");
    Fill_Memory(5, {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}, "");
    Forget();
    Copy_Dialog_Record& w = Open_From_Menu("Edit", "Cop_y or swap...", &Copy_Dialog_Pkg::Copy_Dialog);
    EXPECT_EQ(w.get_title(), "Copy or Swap");
    EXPECT_EQ(w.From_Spin->get_adjustment()->get_upper(), 40);
    w.From_Spin->set_value(3);
    w.To_Spin->set_value(5);
    Gui_Test::Pump();
    EXPECT_EQ(w.Swap_Scales_Button->get_tooltip_text(), "Swap scale nr. 3: 12 tones with nr. 5: 7 tones");
    EXPECT_EQ(w.Copy_Scale_Button->get_tooltip_text(), "Copy scale nr. 3: 12 tones to nr. 5: 7 tones");
    EXPECT_TRUE(Dialog_Session::Shows_On_Screen(w, work.File("copy.png")));
    for (Gtk::Button* button : {w.Copy_Scale_Button, w.Swap_Scales_Button, w.Copy_Pitch_Button, w.Swap_Pitches_Button,
                                w.Copy_Undo_Button}) {
        button->clicked();
        Gui_Test::Pump();
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"copy 3 5", "swap 3 5", "copy/pitch $3 5", "swap/pitch 3 5", "undo -1"}));
    w.To_Spin->set_value(35);
    Gui_Test::Pump();
    EXPECT_TRUE(w.Copy_Scale_Button->get_sensitive());
    EXPECT_FALSE(w.Copy_Pitch_Button->get_sensitive());
    EXPECT_FALSE(w.Swap_Pitches_Button->get_sensitive());
    EXPECT_EQ(w.To_Spin->get_name(), "colour");
    EXPECT_EQ(w.From_Spin->get_name(), "");

    // Close afterwards: an action closes the dialog, and the choice is stored.
    w.Close_Afterwards_Check->set_active(true);
    Forget();
    w.Copy_Undo_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"undo -1"});
    EXPECT_EQ(Copy_Dialog_Pkg::Copy_Dialog(), nullptr);
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Copy_Close_Dialog", false));
}

TEST_F(Copy_Window, TheBrowsersCopyButtonOpensItWithFromSet) {
    Fill_Memories();
    Browser_Dialog_Record& browser = Open();
    Select(3);
    g_signal_emit_by_name(browser.Copy_Tool->gobj(), "clicked");
    Gui_Test::Pump();
    ASSERT_NE(Copy_Dialog_Pkg::Copy_Dialog(), nullptr);
    Copy_Dialog_Record& w = *Copy_Dialog_Pkg::Copy_Dialog();
    EXPECT_EQ(w.From_Spin->get_value_as_int(), 3);
    EXPECT_EQ(w.get_focus(), w.To_Spin);
    // A swap refills the browser's list.
    w.To_Spin->set_value(5);
    Forget();
    w.Swap_Scales_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines.front(), "swap 3 5");
    std::vector<int> numbers;
    for (const Row& row : Rows(browser)) numbers.push_back(row.number);
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), 5), numbers.end());
    EXPECT_EQ(std::find(numbers.begin(), numbers.end(), 3), numbers.end());
}

}  // namespace

namespace {

// The numbers typed from the keyboard, and the buttons pressed through their mnemonics while the
// typed number is still in its field: each line takes the numbers that the fields show.
TEST_F(Copy_Window, TheButtonsTakeTheNumbersTypedInTheFields) {
    Copy_Dialog_Record& w = Open_From_Menu("Edit", "Cop_y or swap...", &Copy_Dialog_Pkg::Copy_Dialog);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    // To has the focus; Alt+F moves to From; Enter presses the default Copy Scale.
    const auto retype = [](unsigned mnemonic, const std::string& number) {
        if (mnemonic != 0) X_Input::Tap(mnemonic, {GDK_KEY_Alt_L});
        X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
        X_Input::Type_Text(number);
    };
    // Presses the buttons in turn and gives the lines recorded when a line came.
    const auto run = [&](std::initializer_list<unsigned> mnemonics) {
        Forget();
        for (unsigned mnemonic : mnemonics)
            if (mnemonic == 0)
                X_Input::Tap(GDK_KEY_Return);
            else
                X_Input::Tap(mnemonic, {GDK_KEY_Alt_L});
        X_Input::Wait_Until([&] { return !lines.empty(); }, 3000);
        return lines;
    };
    retype(0, "5");
    retype(GDK_KEY_f, "3");
    EXPECT_EQ(run({0}), std::vector<std::string>{"copy 3 5"});
    retype(GDK_KEY_t, "7");
    EXPECT_EQ(run({GDK_KEY_i}), std::vector<std::string>{"copy/pitch $3 7"});
    retype(GDK_KEY_f, "2");
    EXPECT_EQ(run({GDK_KEY_p}), std::vector<std::string>{"swap/pitch 2 7"});
    retype(GDK_KEY_t, "35");
    EXPECT_EQ(run({GDK_KEY_s}), std::vector<std::string>{"swap 2 35"});
    // Memory 36 is no pitch memory: the pitch button, greyed by the number taken, runs nothing,
    // and Copy Scale pressed after it runs the first line.
    retype(GDK_KEY_t, "36");
    EXPECT_EQ(run({GDK_KEY_i, GDK_KEY_y}), std::vector<std::string>{"copy 2 36"});
    EXPECT_FALSE(w.Copy_Pitch_Button->get_sensitive());
    EXPECT_EQ(w.To_Spin->get_name(), "colour");
}

}  // namespace

namespace {

// The list driven by the pointer and the keys: a click and the arrow keys select, a right click
// opens the menu and leaves the selection, a double click on another row makes it current and
// closes the window. (Each click lands on another row than the one before, so that no two of
// them make a double click.)
TEST_F(Browser_Window, ClicksAndKeysSelectAndADoubleClickKeepsTheRow) {
    Fill_Memories();  // rows: 0, 1, 3, 33
    Browser_Dialog_Record& w = Open();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(w));
    ASSERT_TRUE(X_Input::Focus(w));
    const auto click_row = [&](int index, int button = 1) {
        if (Browser_Dialog_Pkg::Browser_Dialog() != &w) return;
        Gdk::Rectangle cell;
        w.View->get_cell_area(Gtk::TreePath(std::to_string(index)), *w.View->get_column(2), cell);
        int x = 0, y = 0;
        w.View->convert_bin_window_to_widget_coords(cell.get_x() + 5, cell.get_y() + cell.get_height() / 2, x, y);
        X_Input::Click(*w.View, x, y, button);
    };
    const auto status_is = [&](const std::string& text) {
        return X_Input::Wait_Until([&] { return Status_Of(w) == text; }) ? ::testing::AssertionSuccess()
                                                                           : ::testing::AssertionFailure() << Status_Of(w);
    };
    click_row(3);
    EXPECT_TRUE(status_is("Selected scale 33 = UNDO scale 3 is now the current scale"));
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    X_Input::Tap(GDK_KEY_Up);
    EXPECT_TRUE(status_is("Selected scale 3 is now the current scale"));
    X_Input::Tap(GDK_KEY_Up);
    EXPECT_TRUE(status_is("Selected scale 1 is now the current scale"));
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7);
    click_row(0, 3);
    // The menu is made at the release of the button.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Popup_Menu != nullptr && w.Popup_Menu->get_visible(); }));
    EXPECT_EQ(Status_Of(w), "Selected scale 1 is now the current scale");
    X_Input::Tap(GDK_KEY_Escape);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return w.Popup_Menu == nullptr || !w.Popup_Menu->get_visible(); }));
    click_row(2);
    click_row(2);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Browser_Dialog_Pkg::Browser_Dialog() == nullptr; }));
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    X_Input::Rest_Pointer();
}

}  // namespace
