// The List of Chords window's actions: the commands it composes (append, locations, show data,
// clear), the chord put into the current scale (with undo) and the scale memories, the hand-over
// to the other windows through the registry, the clipboard, the tetrachord player, the chord
// struck on the Chromatic Clavier; and its popup menu: sensitivity, labels, check states,
// tooltips, the right click and the picture of the open menu.
#include "views/view/chord_play_fixture.hpp"

#include <gtkmm/checkmenuitem.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/separatormenuitem.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "views/analyse/tetrachord_dialog.hpp"

namespace {

using namespace Chord_Play_Test;

using Chord_Play_Actions = Chord_Sound_Window;

// Each test opens the window on a fixture shared with the window's other tests, selects a chord by
// its catalogue name, then drives the same command by button, key or action name and checks the
// effect. Effects are read from four places: the command lines the fixture records, the current
// scale and its numbered slots, the static state in CB, and the calls recorded for faked windows.
// Recorded lines pile up, so a test clears them before the step it examines. Whole lines are
// compared, so spacing counts too. Menu items are found by position: inserting or moving one
// shifts the numbers in all the menu tests.
bool Ran(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The triad 4:5:6 has the degrees 5/4 and 3/2, but the append command takes the steps between
// neighbouring tones: 5/4, then 3/2 over 5/4, which is 6/5.
TEST_F(Chord_Play_Actions, TheCommandsComposedFromTheChord) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    lines.clear();
    Click(*window.Append_Button);
    EXPECT_TRUE(Ran(lines, "append/line/interval  5/4 6/5")) << testing::PrintToString(lines);
    lines.clear();
    Press(window, GDK_KEY_a, GDK_CONTROL_MASK);
    Action("a");
    // The count of two demands one line from the key and one from the action, so neither route can
    // stay silent or run the command twice.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "append/line/interval  5/4 6/5"), 2);

    lines.clear();
    Click(*window.Locations_Button);
    EXPECT_TRUE(Ran(lines, "show locations 4:5:6")) << testing::PrintToString(lines);

    lines.clear();
    Action("d");
    // The chord has to reach slot 1 as well as be shown, since the command names only the slot.
    // The 1/1 is not among a scale's degrees, so three tones give two entries.
    EXPECT_EQ(Degrees(Scale_Desktop::Slot(1)), (std::vector<std::string>{"5/4", "3/2"}));
    EXPECT_TRUE(Ran(lines, "show data 1")) << testing::PrintToString(lines);

    lines.clear();
    Press(window, GDK_KEY_w, GDK_CONTROL_MASK);
    // The whole record is compared here, unlike the searches above, so the key may run nothing
    // besides the clear command.
    EXPECT_EQ(lines, (std::vector<std::string>{"clear"}));
    // Ctrl+W in a spin button too (a shown one: the velocities' row is hidden at first).
    lines.clear();
    Gui_Test::Press_Key(*window.Num_Spins[0], GDK_KEY_w, GDK_CONTROL_MASK);
    EXPECT_EQ(lines, (std::vector<std::string>{"clear"}));
}

// Five equal steps give a scale of length 5, a length the chord's two degrees cannot be mistaken
// for. Undo returns to 5 only if the command saved the scale before changing it, so each change is
// followed by its own undo, which also restores the start for the next one.
TEST_F(Chord_Play_Actions, CopyAndMergeSaveTheScaleForUndo) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    Type("equaltemp 5");
    Click(*window.Copy_Button);
    EXPECT_EQ(Degrees(Scale_Desktop::Current_Scale()), (std::vector<std::string>{"5/4", "3/2"}));
    Type("undo");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 5);

    // This action does what the Copy button did above: it replaces the scale and can be undone.
    Action("0");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 2);
    Type("undo");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 5);

    // The equal steps lie at 240, 480, 720, 960 and 1200 cents and the chord's tones at 386.3 and
    // 702.0. None coincide, so merging gives 5 + 2 = 7.
    Click(*window.Merge_Button);
    // The five equal steps and the two tones.
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7);
    Type("undo");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 5);
    Action("m");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7);
}

// The settings text comes from a virtual method of the fixture, so a test that needs another value
// gets a fixture class of its own.
class Chord_Play_Copy_Scale_5 : public Chord_Sound_Window {
protected:
    std::string Settings() override { return "Chord_Copy_Scale 5\n"; }
};

TEST_F(Chord_Play_Copy_Scale_5, CopyToScaleFillsTheMemoryOfTheSetting) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Minor triad");
    EXPECT_EQ(CB::Copy_Scale_Number, 5);
    std::vector<Gtk::MenuItem*> items = Popup(window);
    // The vector counts from zero, so this is item 6 in the one-based numbering of the sensitivity
    // test. The label carries the number from the setting.
    EXPECT_EQ(Label(*items[5]), "Copy to scale _5");
    items[5]->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Degrees(Scale_Desktop::Slot(5)), (std::vector<std::string>{"6/5", "3/2"}));
    // Slot 1 is the target when nothing is set, so its staying empty shows that the setting was
    // followed.
    EXPECT_EQ(Scale_Desktop::Length_Of(1), 0);
}

class Chord_Play_Copy_Scale_Negative : public Chord_Sound_Window {
protected:
    std::string Settings() override { return "Chord_Copy_Scale -2\n"; }
};

// The value -2 becomes 1, and the label shows the corrected number, so the menu and the copy
// target agree.
TEST_F(Chord_Play_Copy_Scale_Negative, ANegativeCopyScaleGivesTheFirstMemory) {
    Chord_Play_Dialog_Record& window = Open();
    EXPECT_EQ(CB::Copy_Scale_Number, 1);
    EXPECT_EQ(Label(*Popup(window)[5]), "Copy to scale _1");
}

TEST_F(Chord_Play_Actions, TheChordGoesToTheOtherWindows) {
    // Each vector gains one entry for each call to its registered name, holding that call's
    // arguments. The names with a suffix record a second call that a window receives after being
    // shown.
    std::vector<Window_Registry::Arguments>& beats = Fake_Window("Beats_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& presence = Fake_Window("Chord_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& fretboard = Fake_Window("Fretboard_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& fretboard_chord = Fake_Window("Fretboard_Dialog_Pkg.Set_Chord");
    std::vector<Window_Registry::Arguments>& locations = Fake_Window("Location_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& locations_set = Fake_Window("Location_Dialog_Pkg.Set_Intervals");
    std::vector<Window_Registry::Arguments>& extend = Fake_Window("Extend_Chord_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& poly = Fake_Window("Poly_Dialog_Pkg");
    std::vector<Window_Registry::Arguments>& frequency = Fake_Window("Freq_Dialog_Pkg");
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    using Args = std::vector<Window_Registry::Arguments>;
    // Action names are case-sensitive: "f" looks the chord up by name while "F" opens the
    // frequency window, and "c" copies while "C" plays in the Clavier.
    Action("B");
    EXPECT_EQ(beats, (Args{{"4:5:6"}}));
    Action("f");
    Click(*window.Find_Button);
    EXPECT_EQ(presence, (Args{{"Major triad"}, {"Major triad"}}));
    Action("w");
    // The hand-over takes two calls: the window is shown without arguments, then the chord follows
    // by name. The inner braces stand for one call with an empty argument list, not for no call.
    EXPECT_EQ(fretboard, (Args{{}}));
    EXPECT_EQ(fretboard_chord, (Args{{"Major triad"}}));
    Action("l");
    EXPECT_EQ(locations, (Args{{}}));
    EXPECT_EQ(locations_set, (Args{{"4:5:6", "false"}}));
    Action("x");
    EXPECT_EQ(extend, (Args{{"4:5:6"}}));
    Action("y");
    EXPECT_EQ(poly, (Args{{"4:5:6"}}));
    Action("F");
    Press(window, GDK_KEY_j, GDK_CONTROL_MASK);
    EXPECT_EQ(frequency, (Args{{}, {}}));

    // A known text goes in first, so that a chord left on the clipboard by an earlier step cannot
    // satisfy the check.
    Gtk::Clipboard::get()->set_text("nothing");
    Action("c");
    EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), "4:5:6");
    Select(window, "Minor triad");
    Press(window, GDK_KEY_c, GDK_CONTROL_MASK);
    // The minor triad 1/1 6/5 3/2 over the common denominator 10 reads 10:12:15.
    EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), "10:12:15");

    // Nothing by name without a selected row.
    window.Chord_View->get_selection()->unselect_all();
    Gui_Test::Pump();
    Action("f");
    Action("w");
    // The counts stay at the two look-ups and the one fretboard chord made above, so neither
    // action sent an empty name.
    EXPECT_EQ(presence.size(), 2u);
    EXPECT_EQ(fretboard_chord.size(), 1u);
}

TEST_F(Chord_Play_Actions, TheTetrachordPlayerTakesAChordOfFourTones) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    EXPECT_FALSE(window.Tetrachord_Button->get_sensitive());
    Select(window, "Dominant seventh");
    EXPECT_TRUE(window.Tetrachord_Button->get_sensitive());
    window.Tetrachord_Button->clicked();
    Gui_Test::Pump();
    ASSERT_NE(Tetrachord_Dialog_Pkg::Instance(), nullptr);
    // The 1/1 counts as the first of the four tones, so the fourth entry holds the chord's top
    // degree.
    EXPECT_EQ(Tetrachord_Dialog_Pkg::Instance()->Fourth_Entry->get_text(), "7/4");
    // The first player must be gone before the action runs, or the check after it would pass on
    // the old instance.
    Tetrachord_Dialog_Pkg::Destroy_Window();
    Action("4");
    EXPECT_NE(Tetrachord_Dialog_Pkg::Instance(), nullptr);
    Tetrachord_Dialog_Pkg::Destroy_Window();
}

TEST_F(Chord_Play_Actions, PlayInTheClavierMakesAnEmptyScaleOfTheChordAndStrikesItThenStopsIt) {
    Type("clear");
    ASSERT_EQ(Scale_Desktop::Current_Length(), 0);
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    Action("C");
    ASSERT_NE(Seven_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Degrees(Scale_Desktop::Current_Scale()), (std::vector<std::string>{"5/4", "3/2", "2/1"}));
    // Degree 0 is the 1/1, 1 is 5/4 and 2 is 3/2. The octave added to close the scale would be
    // degree 3 and is not struck.
    EXPECT_EQ(Seven_Dialog_Pkg::Callbacks::Chord, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(Seven_Dialog_Pkg::Callbacks::Chord_Sounding);
    EXPECT_EQ(Cents_Of(Sent()), (std::vector<double>{0.0, 386.3, 702.0}));
    EXPECT_EQ(Sounding(), 3);
    // The menu shows it sounding.
    EXPECT_TRUE(dynamic_cast<Gtk::CheckMenuItem*>(Popup(window)[23])->get_active());
    window.Popup_Menu->popdown();
    // The same action is a switch: with the chord sounding, it stops it.
    Action("C");
    EXPECT_FALSE(Seven_Dialog_Pkg::Callbacks::Chord_Sounding);
    EXPECT_EQ(Sounding(), 0);
    // The scale was saved for undo.
    Type("undo");
    // A single undo reaches the empty scale, so stopping the chord left no further saved state in
    // between.
    EXPECT_EQ(Scale_Desktop::Current_Length(), 0);
}

// ---- The popup menu ----

TEST_F(Chord_Play_Actions, WithoutASelectedRowTheChordItemsAreInsensitive) {
    // No row answers to this entry number, so the window opens with nothing selected, which the
    // assertion on the selected entry confirms before the menu is examined.
    CB::Last_Entry = 999;
    Chord_Play_Dialog_Record& window = Open();
    ASSERT_EQ(CB::Selected_Entry(), -1);
    std::vector<Gtk::MenuItem*> items = Popup(window);
    ASSERT_EQ(items.size(), 30u);
    // The numbers in these lists count from one. Five separators, sixteen items that need a chord,
    // eight that do not, and item 17 on its own make up the thirty.
    for (int n : {3, 9, 18, 22, 26}) EXPECT_NE(dynamic_cast<Gtk::SeparatorMenuItem*>(items[n - 1]), nullptr) << n;
    for (int n : {1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 23, 24})
        EXPECT_FALSE(items[n - 1]->get_sensitive()) << n << " " << Label(*items[n - 1]);
    for (int n : {19, 20, 21, 25, 27, 28, 29, 30}) EXPECT_TRUE(items[n - 1]->get_sensitive()) << n << " " << Label(*items[n - 1]);
    EXPECT_FALSE(items[16]->get_sensitive());

    // Item 17 follows the Tetrachord button.
    Select(window, "Dominant seventh");
    // The menu is opened again after each selection and its items fetched anew, so that the states
    // match the chord now selected.
    items = Popup(window);
    EXPECT_TRUE(window.Tetrachord_Button->get_sensitive());
    EXPECT_TRUE(items[16]->get_sensitive());
    for (int n : {1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 23, 24}) EXPECT_TRUE(items[n - 1]->get_sensitive()) << n;
    Select(window, "Major triad");
    EXPECT_FALSE(Popup(window)[16]->get_sensitive());
    // A chord in cents has no beats.
    Select(window, "Neutral triad");
    // This guards the test's own premise: were the catalogue's chord rational, item 11 would
    // rightly be sensitive. Item 12 staying sensitive shows that only the one item is affected.
    ASSERT_FALSE(Scale_Bounded::Is_Rational(CB::Chord()));
    items = Popup(window);
    EXPECT_FALSE(items[10]->get_sensitive());
    EXPECT_TRUE(items[11]->get_sensitive());
    window.Popup_Menu->popdown();
}

TEST_F(Chord_Play_Actions, TheItemsLabelsKeysAndTooltips) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    std::vector<Gtk::MenuItem*> items = Popup(window);
    EXPECT_EQ(Label(*items[0]), "_Previous inversion");
    EXPECT_EQ(Accel(*items[0]), "Left");
    EXPECT_EQ(Accel(*items[1]), "Right");
    EXPECT_EQ(Accel(*items[3]), "<Primary>a");
    EXPECT_EQ(Label(*items[5]), "Copy to scale _1");
    EXPECT_EQ(Label(*items[18]), "_Base frequency");
    EXPECT_EQ(Accel(*items[18]), "<Primary>j");
    EXPECT_EQ(items[18]->get_tooltip_markup(),
              "Tune the first note, set the frequency for 1/1. <b>Not for MIDI</b>, use instead Edit mapping");
    EXPECT_EQ(Accel(*items[22]), "<Primary>l");
    window.Popup_Menu->popdown();

    // Memory 2 holds four tones, the others nothing.
    Select(window, "Dominant seventh");
    // The action stores the selected chord in memory 2. Its tooltip then counts 4 tones, with the
    // 1/1 included, while the length of the same chord is 3, as the check on memory 9 shows.
    Action("M2");
    items = Popup(window);
    Gtk::Menu* memories = items[20]->get_submenu();
    ASSERT_NE(memories, nullptr);
    std::vector<Gtk::MenuItem*> slots = Items(*memories);
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_EQ(Label(*slots[2]), "nr. _2");
    EXPECT_EQ(slots[2]->get_tooltip_text(), "Copy to the memory played by key 2: 4 tones");
    EXPECT_EQ(slots[0]->get_tooltip_text(), "Copy to the memory played by key 0");
    EXPECT_EQ(slots[9]->get_tooltip_text(), "Copy to the memory played by key 9");
    EXPECT_EQ(Accel(*slots[9]), "<Primary>9");
    // Its item stores in memory 9.
    slots[9]->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Scale_Bounded::Length(CB::Chord_Memories()[9]), 3);
    // The action destroyed the menu.
    EXPECT_FALSE(window.Popup_Menu);
}

TEST_F(Chord_Play_Actions, TheCheckItemsShowTheStatesAndSwitchThem) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    // Each call opens the menu again, so the mark is read as the next popup would show it. The
    // number counts from one, and the cast to a reference throws if that item is not a check item.
    const auto checked = [&](int n) { return dynamic_cast<Gtk::CheckMenuItem&>(*Popup(window)[n - 1]).get_active(); };
    EXPECT_FALSE(checked(23));
    EXPECT_FALSE(checked(24));
    EXPECT_FALSE(checked(25));
    EXPECT_TRUE(checked(27));
    EXPECT_FALSE(checked(28));
    EXPECT_TRUE(checked(29));
    EXPECT_FALSE(checked(30));
    struct Case {
        int item;
        std::function<bool()> state;
    };
    // Each state is read from the window or CB rather than from the menu, which lets the loop
    // compare the two. Item 24 is left to the Clavier test, which checks its mark while the chord
    // sounds.
    const std::vector<Case> cases = {
        {23, [] { return CB::Playing; }},
        {25, [] { return CB::Focus_Clavier; }},
        {27, [&] { return window.Chord_View->get_headers_visible(); }},
        {28, [&] { return window.Size_Column->get_visible(); }},
        {29, [&] { return window.Cents_Column->get_visible(); }},
        {30, [&] { return window.Limit_Column->get_visible(); }},
    };
    for (const Case& c : cases) {
        const bool before = c.state();
        Popup(window)[c.item - 1]->activate();
        Gui_Test::Pump();
        // Only a change from the earlier value is required, so the loop works for items that start
        // on, such as 27 and 29, and for those that start off.
        EXPECT_NE(c.state(), before) << c.item;
        EXPECT_EQ(checked(c.item), c.state()) << c.item;
        window.Popup_Menu->popdown();
    }
    // Shown by item 28, then hidden by it: the next popup shows it unchecked.
    Popup(window)[27]->activate();
    Gui_Test::Pump();
    EXPECT_FALSE(window.Size_Column->get_visible());
    EXPECT_FALSE(checked(28));
    window.Popup_Menu->popdown();
    // The inversion items.
    Popup(window)[1]->activate();
    Gui_Test::Pump();
    // The next-inversion item moves from 0 to 1, and the previous one then brings it back to 0.
    EXPECT_EQ(CB::Inversion, 1);
    Popup(window)[0]->activate();
    Gui_Test::Pump();
    EXPECT_EQ(CB::Inversion, 0);
}

// A press or release of a mouse button on the list's rows, where the toolkit delivers it.
void Row_Button(Gtk::TreeView& view, GdkEventType type, guint button, int row) {
    Gdk::Rectangle area;
    // The area is given in the coordinates of the view's inner window, which is why the event
    // names that window and not the widget's outer one.
    view.get_background_area(Gtk::TreeModel::Path(std::to_string(row)), *view.get_column(0), area);
    GdkEvent* event = gdk_event_new(type);
    // Freeing the event releases its window, so the event needs a reference of its own. Without it
    // the view would lose one it still relies on.
    event->button.window = GDK_WINDOW(g_object_ref(view.get_bin_window()->gobj()));
    event->button.button = button;
    // Five pixels in from the left and halfway down keeps the point inside the row.
    event->button.x = area.get_x() + 5;
    event->button.y = area.get_y() + area.get_height() / 2.0;
    event->button.time = GDK_CURRENT_TIME;
    // A newly made event has no device, and GTK asks for one when it handles a button.
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_widget_event(GTK_WIDGET(view.gobj()), event);
    gdk_event_free(event);
    Gui_Test::Pump();
}

TEST_F(Chord_Play_Actions, ARightClickOpensTheMenuAndKeepsTheSelection) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    // The row's area is known only once the view has been laid out, so this has to come before the
    // first click.
    Gui_Test::Settle(window);
    // Rows count from zero and entries from one: row 2 is entry 3, "Dominant seventh". The
    // selection must stay at entry 1 after the right click and move to 3 after the left one.
    Row_Button(*window.Chord_View, GDK_BUTTON_PRESS, 3, 2);
    Row_Button(*window.Chord_View, GDK_BUTTON_RELEASE, 3, 2);
    ASSERT_TRUE(window.Popup_Menu);
    EXPECT_TRUE(window.Popup_Menu->get_visible());
    EXPECT_EQ(CB::Selected_Entry(), 1);
    window.Popup_Menu->popdown();
    Gui_Test::Pump();
    // A left click selects as usual.
    Row_Button(*window.Chord_View, GDK_BUTTON_PRESS, 1, 2);
    Row_Button(*window.Chord_View, GDK_BUTTON_RELEASE, 1, 2);
    EXPECT_EQ(CB::Selected_Entry(), 3);
    EXPECT_EQ(window.Name_Label->get_text(), "Dominant seventh");
}

TEST_F(Chord_Play_Actions, TheOpenMenuShowsOnScreen) {
    Chord_Play_Dialog_Record& window = Open();
    Select(window, "Major triad");
    Gui_Test::Settle(window);
    Popup(window);
    // An open menu lives in a toplevel of its own, so this is the window to look for on screen,
    // not the dialog.
    auto* top = dynamic_cast<Gtk::Window*>(window.Popup_Menu->get_toplevel());
    ASSERT_NE(top, nullptr);
    const std::string file = work.File("chord_menu.png");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(*top, file, 3));
    std::filesystem::create_directories(ORVEL_BINARY_DIR "/pictures");
    // The copy puts the picture in the build directory under a fixed name. Overwriting is needed
    // because copying onto an existing file would otherwise throw on the second run.
    std::filesystem::copy_file(file, ORVEL_BINARY_DIR "/pictures/chord_play_menu.png",
                               std::filesystem::copy_options::overwrite_existing);
    window.Popup_Menu->popdown();
}

}  // namespace
