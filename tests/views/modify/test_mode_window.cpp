// The Modes window as it is built: its size and place from the settings (at the mouse without
// them), its list's columns and the width at which names wrap, its controls with their labels,
// tooltips, ranges and first values, the flags it reads, the checks before it is built (an empty
// scale, no mode catalogue), and its picture on the screen.
#include <gdk/gdk.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/cellrenderertext.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/modes.hpp"
#include "support/gui_session.hpp"
#include "views/modify/mode_dialog.hpp"
#include "gui/window_placement.hpp"

namespace {

// Fixture for the tests below. The window and the mode catalogue both live outside the test
// object, in Mode_Dialog_Pkg and Modes, so whatever one test does to them would still be there for
// the next unless TearDown undoes it.
class Mode_Window : public Gui_Session {
protected:
    void TearDown() override {
        // Hiding the window keeps its instance, so it has to be destroyed here; otherwise the next
        // Show_Dialog would bring back a window built under this test's settings. It goes before
        // the session it was opened in ends.
        Mode_Dialog_Pkg::Destroy_Window();
        Gui_Session::TearDown();
        // Loads the catalogue again, because the catalogue test finishes with Modes loaded from an
        // empty file.
        Modes::Initialize();
    }
    // Opens the window on a scale of 7 tones.
    Mode_Dialog_Pkg::Mode_Dialog_Record& Open() {
        // The scale has to exist before Show_Dialog, which on an empty scale puts up a box and
        // builds no window. The 7 also matters later: the list's row count and the status text are
        // checked against it.
        Type("equaltemp 7");
        Mode_Dialog_Pkg::Show_Dialog();
        Gui_Test::Pump();
        Mode_Dialog_Pkg::Mode_Dialog_Record* window = Mode_Dialog_Pkg::Instance();
        // Throws because ASSERT_NE needs a function returning void, while this one returns a
        // reference. GoogleTest reports the exception as a failure of the running test, and the
        // null pointer is not dereferenced.
        if (window == nullptr) throw std::runtime_error("the Modes window is not open");
        Gui_Test::Settle(*window);
        return *window;
    }
    // raw() gives the UTF-8 bytes as a std::string, so the expectations compare bytes and not by
    // the locale's collation, as ustring does. A widget without a tooltip gives an empty string.
    std::string Tooltip(Gtk::Widget& widget) { return widget.get_tooltip_text().raw(); }
    // The pointer, moved to a place of the screen.
    void Warp_Pointer(int x, int y) {
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
        gdk_device_warp(pointer, gdk_screen_get_default(), x, y);
        // Waits until the display server has handled the warp. Without it the request could still
        // be queued when the window asks where the pointer is.
        gdk_display_sync(gdk_display_get_default());
    }
};

TEST_F(Mode_Window, ShowsItselfAt780By600AtTheMouseWithoutSettingsAndItsNamesWrapAt546) {
    // Must come before Open, since the place is taken from the pointer when the window is shown.
    Warp_Pointer(500, 400);
    Mode_Dialog_Pkg::Mode_Dialog_Record& window = Open();
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("modes.png"), 8));
    EXPECT_EQ(window.get_allocated_width(), 780);
    EXPECT_EQ(window.get_allocated_height(), 600);
    EXPECT_EQ(Window_Placement::How(window), Window_Placement::Placed::Pointer);
    // Centred on the pointer, as the toolkit places a window at the mouse.
    int x = 0, y = 0;
    window.get_window()->get_root_origin(x, y);
    // Half of 780 by 600 is 390 by 300, so a pointer at 500, 400 puts the corner at 110, 100.
    EXPECT_EQ(x, 500 - 390);
    EXPECT_EQ(y, 400 - 300);
    EXPECT_TRUE(window.get_resizable());
    ASSERT_NE(window.Names_Renderer, nullptr);
    EXPECT_EQ(window.Names_Renderer->property_wrap_width().get_value(), 546);
    EXPECT_EQ(window.Names_Renderer->property_wrap_mode().get_value(), Pango::WRAP_WORD);
    // With no settings stored both flags read false; Placed_Mode_Window covers the same two flags
    // stored as true.
    EXPECT_FALSE(Mode_Dialog_Pkg::Callbacks::Copy_Clavier);
    EXPECT_FALSE(Mode_Dialog_Pkg::Callbacks::Focus_Clavier);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Mode_Window, NamesWrapLessTheColumnsShown) {
    // The names get 70 percent of the window's width: 780 gives 546 and 1000 gives 700. The first
    // flag takes 40 off and the second 85, so both together leave 546 - 125 = 421.
    EXPECT_EQ(Mode_Dialog_Pkg::Names_Wrap_Width(780, false, false), 546);
    EXPECT_EQ(Mode_Dialog_Pkg::Names_Wrap_Width(780, true, false), 506);
    EXPECT_EQ(Mode_Dialog_Pkg::Names_Wrap_Width(780, false, true), 461);
    EXPECT_EQ(Mode_Dialog_Pkg::Names_Wrap_Width(780, true, true), 421);
    EXPECT_EQ(Mode_Dialog_Pkg::Names_Wrap_Width(1000, false, false), 700);
}

// The same fixture with stored settings, one key and its value to a line. A value may hold spaces:
// the font is read back as "Monospace 11", size included.
class Placed_Mode_Window : public Mode_Window {
protected:
    std::string Settings() override {
        return "Mode_Dialog_Pos 10 20\nMode_Dialog_Size 900 500\nMode_Dialog_Copy_Clavier true\n"
               "Mode_Dialog_Focus_Clavier true\nMode_Steps_Font Monospace 11\n";
    }
};

TEST_F(Placed_Mode_Window, ShowsItselfAtTheStoredPlaceAndSizeWithTheStoredFlagsAndFont) {
    // The pointer is not moved here, because the stored position decides the place.
    Mode_Dialog_Pkg::Mode_Dialog_Record& window = Open();
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(window, work.File("modes_placed.png"), 8));
    int x = 0, y = 0;
    window.get_window()->get_root_origin(x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(window.get_allocated_width(), 900);
    EXPECT_EQ(window.get_allocated_height(), 500);
    // 70 percent of the stored width of 900, so the wrap follows the stored size and not the
    // default 780.
    EXPECT_EQ(window.Names_Renderer->property_wrap_width().get_value(), 630);
    EXPECT_TRUE(Mode_Dialog_Pkg::Callbacks::Copy_Clavier);
    EXPECT_TRUE(Mode_Dialog_Pkg::Callbacks::Focus_Clavier);
    // Column 0 shows the interval steps, the column the stored font applies to. The cast gives
    // null if its first cell is not a text renderer, which the next check catches.
    auto* steps = dynamic_cast<Gtk::CellRendererText*>(window.Mode_View->get_column(0)->get_first_cell());
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->property_font().get_value(), "Monospace 11");
}

TEST_F(Mode_Window, TheListHasItsFourColumnsOnTheStoresFiveAndTakesTheFocus) {
    Mode_Dialog_Pkg::Mode_Dialog_Record& window = Open();
    EXPECT_EQ(window.Mode_Store->get_n_columns(), 5);
    EXPECT_EQ(window.Mode_Store->get_column_type(0), G_TYPE_STRING);
    EXPECT_EQ(window.Mode_Store->get_column_type(2), G_TYPE_INT);
    EXPECT_EQ(window.Mode_Store->get_column_type(3), G_TYPE_INT);
    EXPECT_EQ(window.Mode_Store->get_column_type(4), G_TYPE_STRING);
    ASSERT_EQ(window.Mode_View->get_n_columns(), 4u);
    // The last title is empty because that column's header is a label widget of its own, checked
    // after the loop.
    const std::vector<std::string> titles{"Interval steps", "Names", "Size", ""};
    // Store columns, not view columns: the fourth view column sorts by store column 4, and store
    // column 3 is no column's sort key. The two numberings part from there on.
    const std::vector<int> sorted_by{0, 1, 2, 4};
    for (int c = 0; c < 4; ++c) {
        Gtk::TreeViewColumn* column = window.Mode_View->get_column(c);
        EXPECT_EQ(column->get_title().raw(), titles[c]) << c;
        EXPECT_EQ(column->get_sort_column_id(), sorted_by[c]) << c;
        EXPECT_TRUE(column->get_resizable()) << c;
        EXPECT_TRUE(column->get_reorderable()) << c;
        auto* renderer = dynamic_cast<Gtk::CellRendererText*>(column->get_first_cell());
        ASSERT_NE(renderer, nullptr) << c;
        EXPECT_EQ(renderer->property_ypad().get_value(), 0) << c;
    }
    EXPECT_TRUE(window.Mode_View->get_column(1)->get_expand());
    EXPECT_EQ(window.Props_Column, window.Mode_View->get_column(3));
    EXPECT_EQ(window.Size_Column, window.Mode_View->get_column(2));
    // A tree view column is not a widget and has no tooltip itself, so the legend hangs on the
    // label set as its header.
    auto* header = dynamic_cast<Gtk::Label*>(window.Props_Column->get_widget());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->get_text().raw(), "Properties");
    EXPECT_EQ(Tooltip(*header), Mode_Dialog_Pkg::Properties_Legend);
    auto* properties = dynamic_cast<Gtk::CellRendererText*>(window.Props_Column->get_first_cell());
    EXPECT_EQ(properties->property_font().get_value(), "Courier 9");
    EXPECT_EQ(window.Selection->get_mode(), Gtk::SELECTION_SINGLE);
    EXPECT_TRUE(window.Mode_View->get_enable_search());
    EXPECT_EQ(window.get_focus(), window.Mode_View);
    EXPECT_EQ(window.Scroller->property_hscrollbar_policy().get_value(), Gtk::POLICY_AUTOMATIC);
    EXPECT_EQ(window.Scroller->property_vscrollbar_policy().get_value(), Gtk::POLICY_AUTOMATIC);
    // Opening it fills it with the modes of the scale's size.
    int sevens = 0;
    // Modes are numbered from 1 up to and including Count(). Each comparison adds 0 or 1, so the
    // expected row count comes from the loaded catalogue and stays right when modes are added to
    // it.
    for (int i = 1; i <= Modes::Count(); ++i) sevens += Modes::Mode_Division(i) == 7;
    // Without at least one such mode the next check could pass by comparing zero rows with zero
    // modes.
    ASSERT_GE(sevens, 1);
    EXPECT_EQ(window.Mode_Store->children().size(), static_cast<std::size_t>(sevens));
}

TEST_F(Mode_Window, TheControlsCarryTheirLabelsTooltipsAndRanges) {
    Mode_Dialog_Pkg::Mode_Dialog_Record& window = Open();
    // The underscore marks the letter after it as the mnemonic, here the o. It is part of the
    // label's text and is hidden on the screen only while use_underline is on, hence the next
    // check.
    EXPECT_EQ(window.Complement_Check->get_label().raw(), "C_omplement of mode");
    EXPECT_TRUE(window.Complement_Check->get_use_underline());
    EXPECT_FALSE(window.Complement_Check->get_active());
    EXPECT_EQ(Tooltip(*window.Complement_Check), "Select the missing notes instead and vice versa");

    Gtk::SpinButton& first = *window.First_Degree_Spin;
    EXPECT_EQ(first.get_value(), 0);
    EXPECT_EQ(first.get_adjustment()->get_lower(), 0);
    EXPECT_EQ(first.get_adjustment()->get_upper(), 11);
    EXPECT_EQ(first.get_adjustment()->get_step_increment(), 1);
    EXPECT_EQ(first.get_adjustment()->get_page_increment(), 5);
    EXPECT_DOUBLE_EQ(first.property_climb_rate().get_value(), 0.5);
    EXPECT_EQ(first.get_digits(), 0u);
    EXPECT_TRUE(first.get_numeric());
    EXPECT_TRUE(first.get_wrap());
    EXPECT_EQ(first.get_width_chars(), 7);
    // Enter in this field presses the window's default button, which works only with a default
    // widget set; Ok_Button's ability to be one is checked at the end.
    EXPECT_TRUE(first.get_activates_default());
    EXPECT_TRUE(first.get_icon_pixbuf(Gtk::ENTRY_ICON_SECONDARY));
    EXPECT_EQ(Tooltip(first), "Select a different first note than specified in the mode");
    // Starts from the upper bound, where a step forward wraps to the lower one: 11 goes to 0.
    // Without wrapping the value would stay at 11.
    first.set_value(11);
    first.spin(Gtk::SPIN_STEP_FORWARD, 1);
    EXPECT_EQ(first.get_value(), 0);

    Gtk::Entry& search = *window.Search_Entry;
    EXPECT_EQ(search.get_width_chars(), 32);
    EXPECT_EQ(search.get_icon_name(Gtk::ENTRY_ICON_SECONDARY).raw(), "edit-find");
    EXPECT_TRUE(search.get_icon_activatable(Gtk::ENTRY_ICON_SECONDARY));
    // The icon has a tooltip of its own, apart from the entry's, which is checked next.
    EXPECT_EQ(search.get_icon_tooltip_text(Gtk::ENTRY_ICON_SECONDARY).raw(),
              "Search next mode in list fuzzy matching name or text pattern, e.g. mixo*");
    EXPECT_EQ(Tooltip(search), "Enter a name or search pattern, wildcards are * and ?, for example whole*. Press Enter to activate");
    // is_ancestor asks whether the widget lies inside its argument: the box inside the window, and
    // the entry inside the box.
    EXPECT_TRUE(window.Search_Box->is_ancestor(window) && search.is_ancestor(*window.Search_Box));

    EXPECT_TRUE(window.Degrees_Label->get_selectable());
    EXPECT_TRUE(window.Names_Label->get_selectable());
    EXPECT_EQ(window.Degrees_Label->get_text().raw(), "");
    EXPECT_EQ(Tooltip(*window.Degrees_Label),
              "Scale degrees of the selected mode. Use the MODE command on the command line to apply any mode not in the list");
    // Only the start is compared, as the number after it depends on the catalogue.
    EXPECT_TRUE(window.Status_Label->get_text().raw().starts_with("Scale size: 7, number of modes: "));
    EXPECT_EQ(Tooltip(*window.Menu_Button), "Apply mode menu  Shift+F10");
    EXPECT_EQ(window.Menu_Button->get_relief(), Gtk::RELIEF_NONE);

    // The buttons at the bottom, in their order.
    auto* row = dynamic_cast<Gtk::ButtonBox*>(window.Ok_Button->get_parent());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->get_spacing(), 25);
    EXPECT_EQ(row->get_border_width(), 6u);
    EXPECT_EQ(row->get_layout(), Gtk::BUTTONBOX_END);
    const std::vector<Gtk::Widget*> buttons = row->get_children();
    const std::vector<Gtk::Widget*> expected{window.Ok_Button, window.Apply_Button, window.Undo_Button, window.Cancel_Button,
                                             window.Help_Button};
    // Compares pointers in order, so a button added, dropped or moved fails here.
    EXPECT_EQ(buttons, expected);
    EXPECT_TRUE(window.Ok_Button->get_can_default());
    EXPECT_EQ(Tooltip(*window.Undo_Button), "Undo last current scale changing operation");
    EXPECT_EQ(Tooltip(*window.Help_Button), "MODE");
}

TEST_F(Mode_Window, OpeningItAgainBuildsNoSecondWindow) {
    Mode_Dialog_Pkg::Mode_Dialog_Record& window = Open();
    window.hide();
    Mode_Dialog_Pkg::Show_Dialog();
    // The same address shows that the hidden window was reused, and the next check that it was
    // shown again.
    EXPECT_EQ(Mode_Dialog_Pkg::Instance(), &window);
    EXPECT_TRUE(window.get_visible());
}

TEST_F(Mode_Window, AnEmptyScaleShowsTheEmptyScaleBoxAndBuildsNothing) {
    Type("clear");
    Mode_Dialog_Pkg::Show_Dialog();
    EXPECT_EQ(Mode_Dialog_Pkg::Instance(), nullptr);
    // Stops the test if there is no box, since the lines below read boxes[0].
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Scale is empty");
    EXPECT_EQ(boxes[0].title, "Error: empty scale");
    EXPECT_EQ(boxes[0].help, "First open (File:Open) or create (File:New) a scale");
}

TEST_F(Mode_Window, AHomeWithoutAModeCatalogueShowsTheFileNotFoundBoxNamingIt) {
    // No "modenam.par": the file-not-found box. One whose entry has more steps than its header
    // allows (the catalogue is emptied for the run), and an empty one, are there: their box says
    // what is wrong with them.
    const std::string format = "Error in file format of " + home.File("modenam.par");
    // Pairs a step that puts the catalogue file into a bad state with the message expected for it.
    // The steps do not build on each other: one removes the file, the others write it whole.
    const std::vector<std::pair<std::function<void()>, std::string>> catalogues{
        {[this] { std::filesystem::remove(home.File("modenam.par")); }, "File not found: modenam.par"},
        {[this] { home.Write("modenam.par", "10\n2\n2 2 1 2 2 2 1 Major\n"); }, format},
        {[this] { home.Write("modenam.par", ""); }, format},
    };
    // A scale that is not empty, so the box seen in the loop is about the catalogue and not about
    // the scale.
    Type("equaltemp 7");
    for (const auto& [make, message] : catalogues) {
        make();
        // Changing the file does not touch the catalogue already in memory; it has to be loaded
        // again before the window is asked for.
        Modes::Initialize();
        // Dropped in every round so that the count of one below refers to this Show_Dialog alone.
        boxes.clear();
        Mode_Dialog_Pkg::Show_Dialog();
        EXPECT_EQ(Mode_Dialog_Pkg::Instance(), nullptr);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].message, message);
    }
}

}  // namespace
