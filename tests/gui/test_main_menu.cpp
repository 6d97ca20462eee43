// The main menu: every item bound to a command line runs its line, by its accelerator where it
// has one; the items whose windows are not built yet answer "Window not available"; composed
// lines and texts name this run's home directory and memories; the items of an open menu stand
// alike tall on the screen.
#include <fstream>

#include "gui/main_window_parts.hpp"
#include "support/gui_session.hpp"

namespace {

struct Command_Item {
    const char* menu;
    const char* label;
    const char* keys;
    std::string line;
};

class Main_Menu : public Gui_Session {
protected:
    std::string Home() { return home.Path().string(); }

    // Runs the item as the user would: by its accelerator when it has one, else by activating
    // it; returns the lines it handed to Execute_Command.
    std::vector<std::string> Run_Item(Gtk::MenuItem& item, std::string_view keys) {
        const size_t before = lines.size();
        if (keys.empty()) {
            item.activate();
            Gui_Test::Pump();
        } else {
            const Main_Window_Pkg::Parts::Accelerator accelerator = Main_Window_Pkg::Parts::Parse_Keys(keys);
            EXPECT_TRUE(Accelerate(gdk_keyval_to_lower(accelerator.key), accelerator.modifiers)) << keys;
        }
        return std::vector<std::string>(lines.begin() + static_cast<long>(before), lines.end());
    }
};

TEST_F(Main_Menu, EveryCommandItemRunsItsLineByItsAccelerator) {
    const std::string home_path = Home();
    const std::vector<Command_Item> items = {
        {"File", "gtk-revert-to-saved", "", "load %orv"},
        {"File", "_Close text output file", "Ctrl+less", "close"},
        {"Edit", "gtk-undo", "Ctrl+Z", "undo"},
        {"Edit", "Assu_me rationals", "", "assume \"" + home_path + "/intnam.par\""},
        {"Edit", "gtk-clear", "Ctrl+W", "clear"},
        {"Edit", "_Normalize", "Ctrl+bar", "normalize"},
        {"Edit", "_Sort", "", "sort"},
        {"Edit", "Sort by a_ttribute", "", "sort/attribute"},
        {"Edit", "Uni_que", "Ctrl+exclam", "unique"},
        {"Edit", "Clea_r mapping", "", "clear/mapping"},
        {"Edit", "Se_lect from mapping", "", "select/mapping"},
        {"Modify", "_Invert", "", "invert"},
        {"Modify", "Re_verse", "", "reverse"},
        {"Approximate", "Superp_articular approximation", "", "approximate/super"},
        {"Approximate", "Fit to mode of _ET", "Ctrl+Alt+F", "fit/mode"},
        {"Approximate", "Fit to _mode of nonoctave ET", "", "fit/minimax"},
        {"Approximate", "Fit to ar_ithmetic sequence", "", "fit/arithmetic"},
        {"Approximate", "Fit to _harmonic scale", "Ctrl+Alt+H", "fit/harmonic"},
        {"Approximate", "Fit to minima_x harmonic scale", "", "fit/harmonic/minimax"},
        {"Approximate", "Fit to linear _quantized scale", "", "fit/linear"},
        {"View", "_Description", "Shift+Ctrl+F6", "show description"},
        {"View", "_Keyboard mapping", "Ctrl+Alt+K", "show mapping"},
        {"View", "Scale and _pitch memories", "", "catalogue"},
        {"View", "T_uning dump numbers", "Ctrl+Alt+U", "send/screen"},
        {"View", "Tuning dump fre_quencies", "Ctrl+Alt+Q", "send/frequency"},
        {"View", "_Intervals", "Ctrl+Alt+I", "show intervals"},
        {"View", "Intervals per si_ze", "Shift+Ctrl+I", "show/total intervals"},
        {"View", "Inter_val matrix", "Shift+Alt+I", "show/line intervals"},
        {"View", "Interval matri_x in cents", "Alt+I", "show/line/cents intervals"},
        {"View", "Interval _ranking matrix", "Ctrl+Alt+R", "show/ranking intervals"},
        {"View", "Scal_e", "F6", "show scale"},
        {"View", "Scale on a _line", "Alt+F6", "show/line scale"},
        {"View", "Scale by _frequencies", "Ctrl+F6", "show/frequency scale"},
        {"View", "Scale by interv_als", "Shift+F6", "show/interval scale"},
        {"View", "List of _modes", "", "mode/all_show"},
        {"View", "Clear _output window", "Ctrl+F8", "cls"},
        {"Scale_By", "Scale as _chord", "Shift+Alt+F5", "show/chord scale"},
        {"Scale_By", "Scale by _note names", "Ctrl+Alt+F7", "show/notation scale"},
        {"Scale_By", "Scale by attrib_utes", "Shift+Ctrl+F7", "show/attribute scale"},
        {"Scale_By", "Scale _attributes on a line", "Shift+Alt+F7", "show/attribute/line scale"},
        {"Scale_By", "Scale _frequencies on a line", "Ctrl+Alt+F6", "show/frequency/line scale"},
        {"Scale_By", "_Scale intervals on a line", "Shift+Alt+F6", "show/interval/line scale"},
        {"Scale_By", "Intervals within _octave", "Ctrl+Alt+F5", "show/chord intervals"},
        {"More_Lists", "_Attributes", "", "show/all attribute"},
        {"More_Lists", "_Chords in cents", "", "chords/cents_show"},
        {"More_Lists", "Chor_ds sorted", "", "chords/sorted_show"},
        {"More_Lists", "_Notation systems", "", "show notation"},
        {"More_Lists", "_Recurrent series", "", "type \"" + home_path + "/series.par\""},
        {"More_Lists", "S_ynthesizer models", "", "show synthesizer"},
        {"More_Lists", "_Settings", "", "show settings"},
        {"Analyse", "Show _data", "Alt+F7", "show data"},
        // The first undo slot follows the 30 scale memories.
        {"Analyse", "Show difference with pre_vious", "Shift+Alt+X", "show difference 31"},
        {"Analyse", "Show interval _attributes", "Ctrl+Alt+J", "show/attribute intervals"},
        {"Analyse", "Show interval attribute matri_x", "Shift+Alt+A", "show/attribute/line intervals"},
        {"Analyse", "Show _interval differences", "", "show/difference intervals"},
        {"Analyse", "Show interval differences on a _line", "", "show/difference/total intervals"},
        {"Analyse", "Show interval _ET differences", "", "show/et_diff intervals"},
        {"Analyse", "Show interval spa_n", "Shift+Alt+N", "show/span intervals"},
        {"Analyse", "Show stat_istics", "Ctrl+F7", "show statistics"},
        {"Analyse", "Show _transpose", "", "show transpose"},
        {"Analyse", "Sho_w transposition differences", "", "show/transpose intervals"},
        {"Analyse", "Show transposition fre_quency differences", "", "show/transpose/frequency intervals"},
        {"Tools", "Solve _polynomial equation...", "", "polynomial/solve"},
        {"Help", "_Browse Help file", "Shift+F1", "@browse \"" + home_path + "/document.html\""},
        {"Help", "How to _use Help", "", "help help"},
        {"Help", "_Making MIDI or WAVE files", "", "@browse \"" + home_path + "/hexample.html\""},
    };
    Callback_Support::Record_Commands(&lines, false);
    for (const Command_Item& row : items) {
        Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item(row.menu, row.label);
        ASSERT_NE(item, nullptr) << row.menu << " > " << row.label;
        EXPECT_EQ(Run_Item(*item, row.keys), std::vector<std::string>{row.line}) << row.menu << " > " << row.label;
        // A bound line is the same on every activation.
        EXPECT_EQ(Run_Item(*item, ""), std::vector<std::string>{row.line}) << row.menu << " > " << row.label;
    }
}

TEST_F(Main_Menu, MenusHoldTheirItemsInTableOrderAndTitles) {
    ASSERT_NE(Main_Window_Pkg::Find_Menu("New"), nullptr);
    const std::vector<Gtk::Widget*> items = Window().New_Menu->get_children();
    // File > New starts with "_Scale"; without detachable menus there is no tear-off item.
    EXPECT_EQ(items.front(), Main_Window_Pkg::Find_Menu_Item("New", "_Scale"));
    EXPECT_EQ(items.size(), 21u);
    EXPECT_EQ(Window().File_Menu->get_title(), "File Menu");
    EXPECT_EQ(Window().New_Menu->get_title(), "New Scale Creation");
    EXPECT_EQ(Window().Modify_Menu->get_title(), "Modify Scale");
    // View > Plots begins with a tear-off item of its own.
    EXPECT_NE(dynamic_cast<Gtk::TearoffMenuItem*>(Main_Window_Pkg::Find_Menu("Plots")->get_children().front()), nullptr);

    Main_Window_Pkg::Add_Tearoff_Items();
    EXPECT_NE(dynamic_cast<Gtk::TearoffMenuItem*>(Window().New_Menu->get_children().front()), nullptr);
    EXPECT_NE(dynamic_cast<Gtk::TearoffMenuItem*>(Window().Help_Menu->get_children().front()), nullptr);
    Main_Window_Pkg::Remove_Tearoff_Items();
    EXPECT_EQ(Window().New_Menu->get_children().front(), Main_Window_Pkg::Find_Menu_Item("New", "_Scale"));
}

// The menus' items are made when first needed: an accelerator works before its menu was ever
// opened, as the item's own would (not while the menus are disabled), and a menu shown holds its
// items with their accelerators.
TEST_F(Main_Menu, AcceleratorsWorkBeforeTheirMenuOpensAndOpeningAMenuShowsItsItems) {
    Callback_Support::Record_Commands(&lines, false);
    ASSERT_TRUE(Window().Edit_Menu->get_children().empty());
    Main_Window_Pkg::Set_Waiting(true);
    EXPECT_FALSE(Accelerate(GDK_KEY_w, GDK_CONTROL_MASK));
    // An item of a submenu (View > Scale by) no more than the others.
    EXPECT_FALSE(Accelerate(GDK_KEY_F7, GDK_CONTROL_MASK | GDK_MOD1_MASK));
    EXPECT_TRUE(lines.empty());
    Main_Window_Pkg::Set_Waiting(false);
    EXPECT_TRUE(Accelerate(GDK_KEY_w, GDK_CONTROL_MASK));
    EXPECT_EQ(lines, std::vector<std::string>{"clear"});

    // Each with a first press of its accelerator in its menu: an item of the View menu, of its
    // submenu and of the Help menu.
    const struct {
        guint key;
        guint modifiers;
        std::string line;
    } presses[] = {
        {GDK_KEY_F6, 0, "show scale"},
        {GDK_KEY_F7, GDK_CONTROL_MASK | GDK_MOD1_MASK, "show/notation scale"},
        {GDK_KEY_F1, GDK_SHIFT_MASK, "@browse \"" + Home() + "/document.html\""},
    };
    for (const auto& press : presses) {
        lines.clear();
        EXPECT_TRUE(Accelerate(press.key, press.modifiers)) << press.line;
        EXPECT_EQ(lines, std::vector<std::string>{press.line});
    }
    const bool shown = Window().Scale_Window_Check_Item->get_active();
    EXPECT_TRUE(Accelerate(GDK_KEY_F7));
    EXPECT_NE(Window().Scale_Window_Check_Item->get_active(), shown);

    // The Tools menu shown, as the toolkit shows a menu it opens before it sizes and places it.
    ASSERT_TRUE(Window().Tools_Menu->get_children().empty());
    Window().Tools_Menu->show();
    const std::vector<Gtk::Widget*> items = Window().Tools_Menu->get_children();
    Window().Tools_Menu->hide();
    Gui_Test::Pump();
    ASSERT_FALSE(items.empty());
    for (const Main_Window_Pkg::Menu_Entry& entry : Main_Window_Pkg::Menu_Entries()) {
        if (entry.menu != "Tools") continue;
        EXPECT_NE(std::find(items.begin(), items.end(), entry.item), items.end()) << entry.label;
        EXPECT_TRUE(entry.item->get_visible()) << entry.label;
    }
    // The accelerators belong to the items themselves now, which their labels show.
    auto accelerators = [](const char* label) {
        GList* closures = gtk_widget_list_accel_closures(GTK_WIDGET(Main_Window_Pkg::Find_Menu_Item("Tools", label)->gobj()));
        const guint count = g_list_length(closures);
        g_list_free(closures);
        return count;
    };
    EXPECT_EQ(accelerators("_Calculate pitch..."), 1u);
    EXPECT_EQ(accelerators("Solve _polynomial equation..."), 0u);
}

// The Edit menu opened from the menu bar and drawn by the X server: Clear, whose theme picture
// exists only larger than a menu's, stands as tall as the items around it.
TEST_F(Main_Menu, TheEditMenusClearItemIsAsTallAsItsNeighbours) {
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    Gtk::Menu& menu = *Window().Edit_Menu;
    auto* title = dynamic_cast<Gtk::MenuItem*>(menu.get_attach_widget());
    ASSERT_NE(title, nullptr);
    auto* bar = dynamic_cast<Gtk::MenuShell*>(title->get_parent());
    ASSERT_NE(bar, nullptr);
    bar->select_item(*title);
    Gui_Test::Pump();
    for (int i = 0; i < 250 && !menu.get_mapped(); ++i) {
        g_usleep(10000);
        Gui_Test::Pump();
    }
    ASSERT_TRUE(menu.get_mapped()) << "the Edit menu opens";
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(menu));
    const int clear = Main_Window_Pkg::Find_Menu_Item("Edit", "gtk-clear")->get_allocated_height();
    for (const char* neighbour : {"_Append pitch...", "Assu_me rationals", "_Normalize", "_Sort"})
        EXPECT_EQ(clear, Main_Window_Pkg::Find_Menu_Item("Edit", neighbour)->get_allocated_height()) << neighbour;
    bar->deselect();
    bar->cancel();
    Gui_Test::Pump();
}

TEST_F(Main_Menu, ComposedTooltipsNameTheUndoSlotsAndTheFileKinds) {
    EXPECT_EQ(Main_Window_Pkg::Find_Menu_Item("Edit", "gtk-undo")->get_tooltip_text(),
              "Undo last current scale changing operation. Number of undo scales: 10");
    EXPECT_EQ(Main_Window_Pkg::Find_Menu_Item("File", "gtk-open")->get_tooltip_text(),
              "Use any (*.orv, *.kbm, *.cmd, *.mid, *.lst, *.seq, *.exe, *.zip, ..)");
    EXPECT_EQ(Main_Window_Pkg::Find_Menu_Item("File", "gtk-quit")->get_tooltip_markup(), "<b>Did you save your scale?</b>");
    EXPECT_EQ(Window().Tool_Show->get_tooltip_text(), "Show scale  F6");
    EXPECT_EQ(Window().Tool_Open->get_tooltip_text(), "Load scale from file  Ctrl+O");
}

// Every menu item and tool button that answers "Window not available" today, one a line; the list
// only shrinks as the windows are built.
TEST_F(Main_Menu, ItemsWhoseWindowIsNotBuiltAnswerWindowNotAvailable) {
    Callback_Support::Record_Commands(&lines, false);
    std::vector<std::string> answering;
    auto check = [&](const std::string& name, auto activate) {
        Scale_Win_Interface::Clear_Status();
        activate();
        Gui_Test::Pump();
        if (Status() == "Window not available") {
            EXPECT_TRUE(Status_Shows_Error()) << name;
            answering.push_back(name);
        }
    };
    for (const Main_Window_Pkg::Menu_Entry& entry : Main_Window_Pkg::Menu_Entries()) {
        if (entry.item->get_submenu() != nullptr || entry.label == "gtk-quit") continue;
        check(entry.menu + " > " + entry.label, [&] { entry.item->activate(); });
    }
    for (Gtk::Widget* child : Window().Toolbar->get_children()) {
        auto* button = dynamic_cast<Gtk::ToolButton*>(child);
        if (button == nullptr || button == Window().Tool_Stop) continue;
        check("Toolbar > " + button->get_label().raw(), [&] { g_signal_emit_by_name(button->gobj(), "clicked"); });
    }
    std::ifstream list(ORVEL_TEST_DATA_DIR "/windows_not_available.txt");
    ASSERT_TRUE(list) << "tests/data/windows_not_available.txt";
    std::vector<std::string> expected;
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') expected.push_back(line);
    EXPECT_EQ(answering, expected);
}

}  // namespace
