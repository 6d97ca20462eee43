// The main window as the program makes it: its defaults, its picture, prompt mode and quitting.
#include <gdkmm/pixbuf.h>

#include "gui/globals.hpp"
#include "gui_session.hpp"

namespace {

using Main_Window_Pkg::Main_Window_Record;

std::vector<Gtk::ToolButton*> Tool_Buttons(Main_Window_Record& w) {
    return {w.Tool_Open,    w.Tool_Save,  w.Tool_Input,      w.Tool_Edit, w.Tool_Browse,  w.Tool_Stop,
            w.Tool_Show,    w.Tool_Comp,  w.Tool_Play,       w.Tool_Mapping, w.Tool_Relay, w.Tool_Send,
            w.Tool_Calculator, w.Tool_Freq, w.Tool_Options, w.Tool_Sound, w.Tool_Chord,  w.Tool_Mode};
}

std::vector<std::string> Visible_Tool_Labels(Main_Window_Record& w) {
    std::vector<std::string> labels;
    for (Gtk::ToolButton* button : Tool_Buttons(w))
        if (button->get_visible()) labels.push_back(button->get_label().raw());
    return labels;
}

using Main_Window_Defaults = Gui_Session;

TEST_F(Main_Window_Defaults, WindowIsOrvelSevenHundredFiftySquareWithNineMenusAndThirteenToolButtons) {
    EXPECT_EQ(Window().get_title(), "Orvel");
    int width = 0, height = 0;
    Window().get_size(width, height);
    EXPECT_EQ(width, 750);
    EXPECT_EQ(height, 750);

    std::vector<std::string> menus;
    for (Gtk::Widget* item : Window().Menu_Bar->get_children())
        menus.push_back(static_cast<Gtk::MenuItem*>(item)->get_label().raw());
    EXPECT_EQ(menus, (std::vector<std::string>{"_File", "_Edit", "_Modify", "Com_bine", "Appro_ximate", "_View",
                                               "_Analyse", "_Tools", "_Help"}));

    EXPECT_TRUE(Window().Toolbar->get_visible());
    EXPECT_EQ(Window().Toolbar->get_toolbar_style(), Gtk::TOOLBAR_BOTH);
    EXPECT_EQ(Visible_Tool_Labels(Window()),
              (std::vector<std::string>{"_Open", "Save _As", "Input", "_Edit", "_Stop", "Show", "Comp", "Play", "Map",
                                        "Relay", "Send", "Freq", "Opts"}));
    for (Gtk::ToolButton* hidden : {Window().Tool_Browse, Window().Tool_Calculator, Window().Tool_Sound,
                                    Window().Tool_Chord, Window().Tool_Mode})
        EXPECT_FALSE(hidden->get_visible()) << hidden->get_label();
    EXPECT_FALSE(Window().Notation_Combo->get_visible());
    EXPECT_FALSE(Window().Find_Entry->get_visible());
    EXPECT_TRUE(Window().History_Check_Item->get_active());
    EXPECT_FALSE(Window().Scale_Window_Check_Item->get_active());
    EXPECT_TRUE(Window().Toolbar_Check_Item->get_active());
    EXPECT_FALSE(Error_Image_Shown());
    EXPECT_TRUE(Entry().has_focus());
    EXPECT_EQ(Status(), "Type any command below here");
}

TEST_F(Main_Window_Defaults, PictureOfTheWindowHasItsSizeAndIsNotBlank) {
    Type("equaltemp 12");
    Type("show scale");
    const std::string path = work.File("main_window.png");
    ASSERT_TRUE(Gui_Test::Save_Widget_Png(Window(), path));
    const Glib::RefPtr<Gdk::Pixbuf> picture = Gdk::Pixbuf::create_from_file(path);
    EXPECT_EQ(picture->get_width(), Window().get_allocated_width());
    EXPECT_EQ(picture->get_height(), Window().get_allocated_height());
    EXPECT_GT(Gui_Test::Colour_Count(picture), 1);
    if (const char* keep = getenv("ORVEL_KEEP_PNG")) std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
