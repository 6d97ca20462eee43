// The "Show Locations" window: its first contents on screen, the lines of every kind with every
// combination of the three checks, what a change of kind does to the entry, its label, Help
// subject and list, the scale memory's pitches in the scale-number kind, the equal-temperament
// label and the status line, the histories (the interval list shared with Show Chord on
// Fretboard), the checks kept for the next window, the entry's icon, the status line's link to
// the options window and Set_Intervals through the window registry.
#include "dialogs/analyse/fretboard_dialog.hpp"
#include "dialogs/analyse/location_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "gui/scale_spin.hpp"
#include "support/handle_box_check.hpp"

namespace {

using Location_Dialog_Pkg::Location_Dialog;
using Location_Dialog_Pkg::Location_Dialog_Record;
using Lines = std::vector<std::string>;

class Location_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        Location_Dialog_Pkg::Interval_History.clear();
        Location_Dialog_Pkg::Mode_History.clear();
        Location_Dialog_Pkg::Class_History.clear();
        Location_Dialog_Pkg::Show_Mapped = false;
        Location_Dialog_Pkg::Show_Temperings = false;
        Fretboard_Dialog_Pkg::Interval_History.clear();
        Type("equaltemp 12");
        ASSERT_FALSE(Scale_Callbacks::Command_Warned) << Status();
        Forget();
    }
    Location_Dialog_Record& Open() { return Open_From_Menu("Analyse", "Show _locations...", Location_Dialog); }
    // The lines of one Apply.
    Lines Apply(Location_Dialog_Record& dialog) {
        Forget();
        dialog.Apply_Button->clicked();
        Gui_Test::Pump();
        return lines;
    }
};

TEST_F(Location_Dialog_Window, OpensWithItsDefaultsOnScreen) {
    Location_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Show Locations");
    EXPECT_EQ(dialog.Help_Subject(), "SHOW LOCATIONS");
    EXPECT_TRUE(dialog.Apply_Button->has_default());
    EXPECT_TRUE(dialog.List_Radio->get_active());
    EXPECT_EQ(dialog.Entry_Label->get_label(), "_Intervals:");
    EXPECT_EQ(dialog.Entry->get_text(), "");
    EXPECT_EQ(dialog.Entry->get_icon_tooltip_text(Gtk::ENTRY_ICON_SECONDARY), "Apply");
    EXPECT_FALSE(dialog.Scale_Spin->get_sensitive());
    EXPECT_FALSE(dialog.Subsets_Check->get_active());
    EXPECT_FALSE(dialog.Mapped_Check->get_active());
    EXPECT_FALSE(dialog.Temperings_Check->get_active());
    EXPECT_EQ(Combo_Texts(*dialog.Combo),
              (Lines{"4:5:6", "(4:5:6)", "6:7:9", "4:5:6:7", "(4:5:6:7)", "4:5:6:7:11", "4:5:6:7:11:13", "3:5:7:11:13", "3/2",
                     "5/4", "7/4", "11/8", "13/8", "17/16", "19/16", ""}));
    EXPECT_EQ(Location_Dialog_Pkg::Class_History, (Lines{"1", "1 2", "1 2 3", ""}));
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "location_dialog.png").string()));
}

TEST_F(Location_Dialog_Window, EachKindSendsItsLines) {
    Location_Dialog_Record& dialog = Open();
    Type("copy 0 3");
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, 3);
    struct Case {
        Gtk::RadioButton* kind;
        const char* text;  // typed (the scale-number kind shows the memory's pitches)
        bool subsets, mapped, temperings;
        Lines lines;
    };
    const Case cases[] = {
        {dialog.List_Radio, "4:5:6", false, false, false, {"show locations 4:5:6"}},
        {dialog.List_Radio, "4:5:6", true, false, false, {"show/subset locations 4:5:6"}},
        {dialog.List_Radio, "4:5:6", false, true, false, {"show locations 4:5:6", "show/mapping locations 4:5:6"}},
        {dialog.List_Radio, "4:5:6", true, true, true,
         {"show/subset locations 4:5:6", "show/subset/mapping locations 4:5:6", "show temperings 4:5:6"}},
        {dialog.List_Radio, "5/4 3/2", false, false, true, {"show locations 5/4 3/2", "show temperings 5/4 3/2"}},
        {dialog.List_Radio, "", true, true, true, {}},
        {dialog.Scale_Radio, nullptr, false, false, false, {"show/scale locations 3"}},
        {dialog.Scale_Radio, nullptr, true, false, false, {"show/subset/scale locations 3"}},
        {dialog.Scale_Radio, nullptr, false, true, true,
         {"show/scale locations 3", "show/mapping/scale locations 3", "show/scale temperings 3"}},
        {dialog.Scale_Radio, nullptr, true, true, false, {"show/subset/scale locations 3", "show/mapping/subset/scale locations 3"}},
        // The checks serve only the two kinds above.
        {dialog.Mode_Radio, "2 2 1 2 2 2 1", true, true, true, {"show/mode locations 2 2 1 2 2 2 1"}},
        {dialog.Equal_Mode_Radio, "2 2 1 2 2 2 1", true, true, true, {"show/equalmode locations 2 2 1 2 2 2 1"}},
        {dialog.Range_Radio, "5/4 3/2", true, true, true, {"show/range locations 5/4 3/2"}},
        {dialog.Difference_Radio, "1 2", true, true, true, {"show/difference locations 1 2"}},
        {dialog.Difference_Radio, "", true, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind->get_label()) + " '" + (c.text ? c.text : "memory 3") + "'" +
                     (c.subsets ? " subsets" : "") + (c.mapped ? " mapped" : "") + (c.temperings ? " temperings" : ""));
        c.kind->set_active(true);
        dialog.Subsets_Check->set_active(c.subsets);
        dialog.Mapped_Check->set_active(c.mapped);
        dialog.Temperings_Check->set_active(c.temperings);
        if (c.text != nullptr) dialog.Entry->set_text(c.text);
        EXPECT_EQ(Apply(dialog), c.lines);
        EXPECT_FALSE(Scale_Callbacks::Command_Failed) << Status();
        EXPECT_EQ(dialog.Actions_Box->get_sensitive(), c.kind == dialog.List_Radio || c.kind == dialog.Scale_Radio);
    }
    // OK sends the same and closes the window.
    dialog.List_Radio->set_active(true);
    dialog.Subsets_Check->set_active(false);
    dialog.Mapped_Check->set_active(false);
    dialog.Temperings_Check->set_active(false);
    dialog.Entry->set_text("4:5:6");
    Forget();
    dialog.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, Lines{"show locations 4:5:6"});
    EXPECT_EQ(Location_Dialog(), nullptr);
}

TEST_F(Location_Dialog_Window, AChangeOfKindEmptiesTheEntryAndSetsLabelHelpAndList) {
    Location_Dialog_Record& dialog = Open();
    struct Case {
        Gtk::RadioButton* kind;
        const char* label;
        const char* help;
        const Hist_Combo_Pkg::History* list;
    };
    const Case cases[] = {
        {dialog.Mode_Radio, "Steps or mode _name:", "SHOW/MODE LOCATIONS", &Location_Dialog_Pkg::Mode_History},
        {dialog.Range_Radio, "_Interval range:", "SHOW/RANGE LOCATIONS", &Location_Dialog_Pkg::Interval_History},
        {dialog.Difference_Radio, "_Interval classes:", "SHOW/DIFFERENCE LOCATIONS", &Location_Dialog_Pkg::Class_History},
        {dialog.Equal_Mode_Radio, "Steps or mode _name:", "SHOW/EQUALMODE LOCATIONS", &Location_Dialog_Pkg::Mode_History},
        {dialog.List_Radio, "_Intervals:", "SHOW LOCATIONS", &Location_Dialog_Pkg::Interval_History},
        {dialog.Scale_Radio, "Intervals:", "SHOW/SCALE LOCATIONS", &Location_Dialog_Pkg::Interval_History},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->get_label());
        dialog.Entry->set_text("typed");
        c.kind->set_active(true);
        EXPECT_EQ(dialog.Entry_Label->get_label(), c.label);
        EXPECT_EQ(dialog.Help_Subject(), c.help);
        Lines offered = *c.list;
        if (offered.empty()) offered.push_back("");
        EXPECT_EQ(Combo_Texts(*dialog.Combo), offered);
        const bool scale = c.kind == dialog.Scale_Radio;
        EXPECT_EQ(dialog.Combo->get_sensitive(), !scale);
        EXPECT_EQ(dialog.Scale_Spin->get_sensitive(), scale);
        // Memory 1 is empty: the scale-number kind shows nothing either, and sends nothing.
        EXPECT_EQ(dialog.Entry->get_text(), "");
        if (!scale) {
            EXPECT_TRUE(dialog.Entry->is_focus());
        }
    }
    EXPECT_EQ(Apply(dialog), Lines{});
    // The entry follows the spin and the memories.
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, 0);
    const std::string twelve = dialog.Entry->get_text();
    EXPECT_TRUE(twelve.starts_with("100.0 200.0 300.0 ")) << twelve;
    EXPECT_TRUE(twelve.ends_with(" 1100.0 2/1")) << twelve;
    EXPECT_EQ(dialog.Entry->get_position(), 0);
    Make_Scale({"6/5", "3/2", "2/1"});
    EXPECT_EQ(dialog.Entry->get_text(), "6/5 3/2 2/1");
    EXPECT_EQ(Apply(dialog), Lines{"show/scale locations 0"});
    // The text of the scale kind goes too when the kind changes.
    dialog.Mode_Radio->set_active(true);
    EXPECT_EQ(dialog.Entry->get_text(), "");
}

TEST_F(Location_Dialog_Window, TheEqualTemperamentLabelAndTheStatusLineFollowTheScale) {
    Location_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.Equal_Label->get_text(), " 12 tones");
    EXPECT_TRUE(dialog.Equal_Mode_Radio->get_sensitive());
    EXPECT_EQ(dialog.Equal_Mode_Radio->get_tooltip_text(),
              "Search for equal temperament steps, division of current scale: 12. Highest one tried in orvel.ini: Max_ET_Mode");
    EXPECT_EQ(dialog.Status_Label->get_text(), "Current tolerance: 0.33333, max. difference = 16.667 cents");
    EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Status_Label));

    // A mode of 12 in 7 tones, a period of a tritave and a quarter tolerance.
    Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    EXPECT_EQ(dialog.Equal_Label->get_text(), "");
    EXPECT_FALSE(dialog.Equal_Mode_Radio->get_sensitive());
    Type("set tolerance 0.25");
    Type("equaltemp 13 3/1");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    EXPECT_EQ(dialog.Equal_Label->get_text(), " 13 tones");
    EXPECT_EQ(dialog.Status_Label->get_text(), "Current tolerance: 0.25000, max. difference = 18.288 cents");
    Type("set tolerance 1/3");
    dialog.Range_Radio->set_active(true);
    EXPECT_EQ(dialog.Status_Label->get_text(), "");
    dialog.List_Radio->set_active(true);
    Type("clear");
    EXPECT_EQ(dialog.Status_Label->get_text(), "Current tolerance: 0.33333 (scale is empty)");
    EXPECT_FALSE(dialog.Equal_Mode_Radio->get_sensitive());
}

TEST_F(Location_Dialog_Window, TextsOfALineThatPassedJoinTheListOfTheirKind) {
    Location_Dialog_Record& dialog = Open();
    dialog.Entry->set_text("6:7:8");
    Apply(dialog);
    ASSERT_FALSE(Scale_Callbacks::Command_Warned) << Status();
    EXPECT_EQ(Location_Dialog_Pkg::Interval_History.front(), "6:7:8");
    // ... and Show Chord on Fretboard's interval list, whose window is not open.
    EXPECT_EQ(Fretboard_Dialog_Pkg::Interval_History, (Lines{"6:7:8", ""}));
    dialog.Range_Radio->set_active(true);
    dialog.Entry->set_text("5/4 3/2");
    Apply(dialog);
    EXPECT_EQ(Location_Dialog_Pkg::Interval_History.front(), "5/4 3/2");
    EXPECT_EQ(Fretboard_Dialog_Pkg::Interval_History.front(), "5/4 3/2");
    dialog.Difference_Radio->set_active(true);
    dialog.Entry->set_text("1 3");
    Apply(dialog);
    EXPECT_EQ(Location_Dialog_Pkg::Class_History.front(), "1 3");
    dialog.Mode_Radio->set_active(true);
    dialog.Entry->set_text("2 2 1 2 2 2 1");
    Apply(dialog);
    EXPECT_EQ(Location_Dialog_Pkg::Mode_History, (Lines{"2 2 1 2 2 2 1", ""}));
    EXPECT_EQ(Combo_Texts(*dialog.Combo), (Lines{"2 2 1 2 2 2 1", ""}));
    // A line that fails: nothing remembered.
    dialog.Entry->set_text("x y z");
    Apply(dialog);
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Location_Dialog_Pkg::Mode_History, "x y z"));
    // With several lines the last one decides: the temperings of a chord that is located.
    dialog.List_Radio->set_active(true);
    dialog.Temperings_Check->set_active(true);
    dialog.Entry->set_text("x/y");
    Apply(dialog);
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Location_Dialog_Pkg::Interval_History, "x/y"));
    // A scale number never.
    const Hist_Combo_Pkg::History before = Location_Dialog_Pkg::Interval_History;
    dialog.Temperings_Check->set_active(false);
    dialog.Scale_Radio->set_active(true);
    Scale_Spin_Pkg::Set_Scale_Number(*dialog.Scale_Spin, 0);
    EXPECT_EQ(Apply(dialog), Lines{"show/scale locations 0"});
    EXPECT_EQ(Location_Dialog_Pkg::Interval_History, before);
    // Closed and opened again: the lists stay, each default once.
    dialog.Cancel_Button->clicked();
    Location_Dialog_Record& again = Open();
    EXPECT_EQ(Combo_Texts(*again.Combo), Location_Dialog_Pkg::Interval_History);
    EXPECT_EQ(std::count(Location_Dialog_Pkg::Interval_History.begin(), Location_Dialog_Pkg::Interval_History.end(), "4:5:6"), 1);
}

TEST_F(Location_Dialog_Window, TheMappedAndTemperingsChecksComeBackAlsoWhenNothingWasSent) {
    Location_Dialog_Record& dialog = Open();
    dialog.Subsets_Check->set_active(true);
    dialog.Mapped_Check->set_active(true);
    dialog.Temperings_Check->set_active(true);
    dialog.Ok_Button->clicked();  // the entry is empty
    Gui_Test::Pump();
    EXPECT_TRUE(lines.empty());
    Location_Dialog_Record& again = Open();
    EXPECT_FALSE(again.Subsets_Check->get_active());
    EXPECT_TRUE(again.Mapped_Check->get_active());
    EXPECT_TRUE(again.Temperings_Check->get_active());
    EXPECT_TRUE(again.List_Radio->get_active());
    again.Temperings_Check->set_active(false);
    again.Cancel_Button->clicked();  // not applied
    EXPECT_TRUE(Open().Temperings_Check->get_active());
}

TEST_F(Location_Dialog_Window, TheEntrysIconAppliesAndKeepsTheWindow) {
    Location_Dialog_Record& dialog = Open();
    dialog.Entry->set_text("4:5:6");
    Forget();
    GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
    event->button.button = 1;
    g_signal_emit_by_name(dialog.Entry->gobj(), "icon-press", GTK_ENTRY_ICON_SECONDARY, event);
    gdk_event_free(event);
    Gui_Test::Pump();
    EXPECT_EQ(lines, Lines{"show locations 4:5:6"});
    EXPECT_EQ(Location_Dialog(), &dialog);
}

TEST_F(Location_Dialog_Window, TheStatusLineOpensTheOptionsAtTheTolerance) {
    Location_Dialog_Record& dialog = Open();
    Gui_Test::Settle(dialog);
    EXPECT_EQ(dialog.Status_Box->get_tooltip_text(),
              "Allowable difference for each pitch in chords to be found, use SET TOLERANCE or click here");
    std::vector<Window_Registry::Arguments>& options = Fake_Window("Option_Dialog_Pkg");
    Press(*dialog.Status_Box);
    EXPECT_EQ(options, (std::vector<Window_Registry::Arguments>{{"10"}}));
}

TEST_F(Location_Dialog_Window, SetIntervalsSelectsTheListKindAndSetsOrAppends) {
    // On a closed window it does nothing, and opens none.
    Window_Registry::Show("Location_Dialog_Pkg.Set_Intervals", {"4:5:6", "false"});
    Gui_Test::Pump();
    EXPECT_EQ(Location_Dialog(), nullptr);
    Location_Dialog_Record& dialog = Open();
    dialog.Mode_Radio->set_active(true);
    dialog.Entry->set_text("2 2 1");
    Window_Registry::Show("Location_Dialog_Pkg.Set_Intervals", {"4:5:6", "false"});
    EXPECT_TRUE(dialog.List_Radio->get_active());
    EXPECT_EQ(dialog.Entry->get_text(), "4:5:6");
    // Appended behind the text, without a separator, the cursor at the end.
    Window_Registry::Show("Location_Dialog_Pkg.Set_Intervals", {" 7/4", "true"});
    EXPECT_EQ(dialog.Entry->get_text(), "4:5:6 7/4");
    EXPECT_EQ(dialog.Entry->get_position(), 9);
    Window_Registry::Show("Location_Dialog_Pkg.Set_Intervals", {"3/2", "false"});
    EXPECT_EQ(dialog.Entry->get_text(), "3/2");
    // Another kind first: its text goes before the appended one.
    dialog.Range_Radio->set_active(true);
    dialog.Entry->set_text("5/4 3/2");
    Window_Registry::Show("Location_Dialog_Pkg.Set_Intervals", {"6/5", "true"});
    EXPECT_EQ(dialog.Entry->get_text(), "6/5");
    EXPECT_EQ(Apply(dialog), Lines{"show locations 6/5"});
}

TEST_F(Location_Dialog_Window, SetModeSelectsTheModeKindWithTheTextAndFocusesTheEntry) {
    Window_Registry::Show("Location_Dialog_Pkg.Set_Mode", {"Major"});
    Gui_Test::Pump();
    EXPECT_EQ(Location_Dialog(), nullptr);
    Location_Dialog_Record& dialog = Open();
    dialog.Range_Radio->set_active(true);
    Window_Registry::Show("Location_Dialog_Pkg.Set_Mode", {"Major"});
    Gui_Test::Pump();
    EXPECT_TRUE(dialog.Mode_Radio->get_active());
    EXPECT_EQ(dialog.Entry->get_text(), "Major");
    EXPECT_EQ(dialog.get_focus(), dialog.Entry);
    EXPECT_EQ(Apply(dialog), Lines{"show/mode locations Major"});
}

}  // namespace

namespace {

// The interval combo sits in a handle box: opened over a backdrop that no window paints, the box
// and its handle are painted; the combo goes off the window by a real drag of its handle, the
// intervals typed into it there (key by key, through the server) reach Apply's line, and it
// comes back by a drag of the floating window's handle.
TEST_F(Location_Dialog_Window, TheIntervalComboSitsInAHandleBoxThatIsPaintedAndDragsOffAndBack) {
    Handle_Box_Check::Backdrop backdrop;
    Location_Dialog_Record& dialog = Open();
    Gui_Test::Settle(dialog);
    const std::vector<Handle_Box_Check::Handle_Box*> boxes = Handle_Box_Check::In(dialog);
    ASSERT_EQ(boxes.size(), 1u);
    Handle_Box_Check::Handle_Box& box = *boxes[0];
    EXPECT_TRUE(dialog.Combo->is_ancestor(box));
    EXPECT_TRUE(Handle_Box_Check::Drags_Off_And_Back(box));
    // Off again, and typed into where it floats.
    const X_Input::Point handle = X_Input::Screen_Area(box.Handle()).Centre();
    X_Input::Drag(handle, {handle.x - 20, std::max(40, handle.y - 200)});
    ASSERT_TRUE(X_Input::Wait_Until([&] { return box.Detached() && box.Float_Window().get_mapped(); }, 3000));
    X_Input::Click(*dialog.Entry);
    X_Input::Wait_Until([&] { return dialog.Entry->has_focus() && box.Float_Window().is_active(); }, 2000);
    X_Input::Type_Text("4:5:6");
    X_Input::Wait_Until([&] { return dialog.Entry->get_text() == "4:5:6"; }, 2000);
    EXPECT_EQ(Apply(dialog), (Lines{"show locations 4:5:6"}));
    X_Input::Drag(X_Input::Screen_Area(box.Float_Handle()).Centre(), handle);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !box.Detached(); }, 3000));
    X_Input::Rest_Pointer();
}

}  // namespace
