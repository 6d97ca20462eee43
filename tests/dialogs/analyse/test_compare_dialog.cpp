// The "Compare Scale with Files" window: its first contents on screen (from the menu and the
// toolbar), the COMPARE line of every reachable choice, the SET COMPDIFF line before it, the
// maximum difference that does not read, the mask quoted for COMPARE and split for DIRECTORY,
// the limited and memories modes, the flags that outlive the window, the size label, and the mask
// history that the Find Pitch dialog shares.
#include <gtkmm/toolbutton.h>

#include <algorithm>

#include "construct/scale_compare.hpp"
#include "dialogs/analyse/compare_dialog.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/find_pitch_dialog.hpp"

namespace {

using Compare_Dialog_Pkg::Compare_Dialog;
using Compare_Dialog_Pkg::Compare_Dialog_Record;
using Lines = std::vector<std::string>;

// Searches depth first: the widget itself is tested, then each child of a container in turn, and
// the first match ends the search. The label must match in full, so "Comp" does not find a button
// labelled "Compare". The result is null when nothing matches, so callers check it before use.
Gtk::ToolButton* Tool_Button_Labelled(Gtk::Widget& widget, const std::string& label) {
    if (auto* button = dynamic_cast<Gtk::ToolButton*>(&widget); button != nullptr && button->get_label() == label) return button;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (Gtk::ToolButton* found = Tool_Button_Labelled(*child, label)) return found;
    return nullptr;
}

// The histories, the flags and the tolerance live outside the window and keep their values from
// one test to the next in the same process. SetUp puts each of them back, so that no test depends
// on what ran before it.
class Compare_Dialog_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        // An empty history is enough here: building the window fills in the default masks and
        // differences, as the first test shows.
        Compare_Dialog_Pkg::Mask_History.clear();
        Compare_Dialog_Pkg::Difference_History.clear();
        Compare_Dialog_Pkg::Equal_Size_Flag = Compare_Dialog_Pkg::Superset_Flag = false;
        Compare_Dialog_Pkg::Memories_Flag = Compare_Dialog_Pkg::Limited_Flag = false;
        // The window shows this tolerance as "0.0000", and an unchanged text sends no SET
        // COMPDIFF. A value left over from another test would put an extra line before the COMPARE
        // line that the tests expect.
        Scale_Compare::Comp_Diff = 0.0;
        // Seven pitches, the octave 2/1 counted and the unison left out, which gives the "with 7
        // tones" of the size label.
        Make_Scale({"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"});
    }
    // Once Cancel or a successful OK has closed the window, Compare_Dialog() is null and the
    // earlier reference must not be used. A test that goes on after closing calls Open again and
    // takes the new reference.
    Compare_Dialog_Record& Open() { return Open_From_Menu("Analyse", "_Compare scale...", Compare_Dialog); }
};

TEST_F(Compare_Dialog_Window, OpensWithItsDefaultsOnScreen) {
    Compare_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Compare Scale with Files");
    EXPECT_EQ(dialog.Help_Subject(), "COMPARE");
    EXPECT_TRUE(dialog.Apply_Button->has_default());
    EXPECT_EQ(dialog.Mask_Entry->get_text(), "*.orv");
    EXPECT_EQ(Combo_Texts(*dialog.Mask_Combo), (Lines{"*.orv", "@dir.lst", "@search.lst", ""}));
    // One list serves both drop-downs, the limit and the maximum difference, because both are
    // filled from Difference_History. The empty text at the end is an item of the list too.
    const Lines differences{"0.0000", "1.0000", "2.0000", "256/255", "$k", "$p", ""};
    EXPECT_EQ(Combo_Texts(*dialog.Limit_Combo), differences);
    EXPECT_EQ(Combo_Texts(*dialog.Difference_Combo), differences);
    EXPECT_TRUE(dialog.Subset_Radio->get_active());
    EXPECT_FALSE(dialog.Memories_Check->get_active());
    EXPECT_FALSE(dialog.Limited_Check->get_active());
    EXPECT_FALSE(dialog.Comp_List_Check->get_active());
    // There are two save-list checks, one for the plain form and one for the limited form. Only
    // the one that belongs to the current mode is visible.
    EXPECT_TRUE(dialog.Comp_List_Check->get_visible());
    EXPECT_FALSE(dialog.Complimit_List_Check->get_visible());
    EXPECT_FALSE(dialog.Limit_Combo->is_sensitive());
    EXPECT_EQ(dialog.Limit_Entry->get_text(), "0.0000");
    EXPECT_EQ(dialog.Difference_Entry->get_text(), "0.0000");
    EXPECT_EQ(dialog.Size_Label->get_text(), "with 7 tones");
    EXPECT_EQ(dialog.Comp_List_Check->get_label(), "Save _list of result files to 'comp.lst'");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "compare_dialog.png").string()));
    dialog.Cancel_Button->clicked();
    EXPECT_EQ(Compare_Dialog(), nullptr);

    // The toolbar's Comp opens the same window; a tolerance shows in cents, rounded to 4 decimals.
    Type("set compdiff 1.23456");
    ASSERT_FALSE(Scale_Callbacks::Command_Failed) << Status();
    Gtk::ToolButton* comp = Tool_Button_Labelled(Window(), "Comp");
    ASSERT_NE(comp, nullptr);
    // Gtk::ToolButton has no clicked() method like that of Gtk::Button, so the signal is emitted
    // by name on the underlying C object.
    g_signal_emit_by_name(comp->gobj(), "clicked");
    Gui_Test::Pump();
    ASSERT_NE(Compare_Dialog(), nullptr);
    // 1.23456 shows as 1.2346, which is no longer the same number. This is the one case where a
    // text nobody edited still counts as a change.
    EXPECT_EQ(Compare_Dialog()->Difference_Entry->get_text(), "1.2346");
    // Unchanged, that rounded text differs from the tolerance in force: it is sent.
    Forget();
    Compare_Dialog()->Apply_Button->clicked();
    EXPECT_EQ(lines, (Lines{"set compdiff 1.2346", "compare *.orv"}));
}

TEST_F(Compare_Dialog_Window, EveryChoiceSendsItsLine) {
    Compare_Dialog_Record& dialog = Open();
    enum Radio { Subset, Equal, Superset };
    struct Case {
        bool limited;
        Radio radio;
        bool memories, comp_list, complimit_list;
        const char* line;
    };
    const Case cases[] = {
        {false, Subset, false, false, false, "compare *.orv"},
        {false, Equal, false, false, false, "compare *.orv n"},
        {false, Superset, false, false, false, "compare/superset *.orv"},
        {false, Subset, true, false, false, "compare/memory_only"},
        {false, Equal, true, false, false, "compare/memory_only n"},
        {false, Superset, true, false, false, "compare/superset/memory_only"},
        {false, Subset, false, true, false, "compare/save_list *.orv"},
        {false, Equal, false, true, false, "compare/save_list *.orv n"},
        {false, Superset, false, true, false, "compare/superset/save_list *.orv"},
        {true, Equal, false, false, false, "compare/limited 2.0000 *.orv"},
        {true, Equal, false, false, true, "compare/limited/save_list 2.0000 *.orv"},
        // The limited form takes neither the memories nor the hidden 'comp.lst' list.
        {true, Equal, true, false, false, "compare/limited 2.0000 *.orv"},
        {true, Equal, false, true, false, "compare/limited 2.0000 *.orv"},
    };
    // Set once for the whole table, while the limit field is still grey. Switching the limited
    // mode on and off leaves the text alone, so each limited row finds 2.0000 here.
    dialog.Limit_Entry->set_text("2.0000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The limited mode forces Equal and greys the other two radio buttons, so it has to be off
        // before the row's own button is chosen. This also lets rows stand in any order in the
        // table.
        dialog.Limited_Check->set_active(false);
        (c.radio == Equal ? dialog.Equal_Size_Radio : c.radio == Superset ? dialog.Superset_Radio : dialog.Subset_Radio)
            ->set_active(true);
        // Switching the memories on clears and greys the 'comp.lst' check. They are therefore
        // switched off before the row's save-list choice is made, and set to the row's value only
        // at the end.
        dialog.Memories_Check->set_active(false);
        dialog.Comp_List_Check->set_active(c.comp_list);
        dialog.Complimit_List_Check->set_active(c.complimit_list);
        dialog.Limited_Check->set_active(c.limited);
        // Set after the limited mode, so that the row with both on reaches Apply with the memories
        // check still set. Its line leaves the memories out, yet Memories_Flag must be true
        // afterwards.
        dialog.Memories_Check->set_active(c.memories);
        Forget();
        dialog.Apply_Button->clicked();
        // Comparing the whole list also proves that nothing else was sent, such as a SET COMPDIFF
        // line.
        EXPECT_EQ(lines, Lines{c.line});
        EXPECT_EQ(Compare_Dialog_Pkg::Memories_Flag, c.memories);
        EXPECT_EQ(Compare_Dialog_Pkg::Equal_Size_Flag, c.radio == Equal);
        EXPECT_EQ(Compare_Dialog_Pkg::Superset_Flag, c.radio == Superset);
    }
    // The limit and the mask stand side by side in the command, but the history takes the mask
    // alone. Otherwise the drop-down would offer "2.0000 *.orv" as if it were a mask.
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Compare_Dialog_Pkg::Mask_History, "2.0000 *.orv"));
}

TEST_F(Compare_Dialog_Window, TheMaximumDifferenceGoesFirstWhenItChanged) {
    Compare_Dialog_Record& dialog = Open();
    // Forget empties the recorded lines, so that the next comparison sees only what the following
    // click sends.
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, Lines{"compare *.orv"}) << "an unchanged 0.0000 sends no SET COMPDIFF";

    dialog.Difference_Entry->set_text("2.0000");
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, (Lines{"set compdiff 2.0000", "compare *.orv"}));
    // The first Apply made 2.0000 the tolerance in force. The same text now equals it, and the
    // second Apply sends the COMPARE line alone.
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, Lines{"compare *.orv"}) << "now in force";

    // A new difference joins the list at once, the open drop-downs from the next window on.
    dialog.Difference_Entry->set_text("3/2");
    // Taken after the entry was changed but before Apply, so that the later comparison shows
    // whether Apply itself touched the open list.
    const Lines shown = Combo_Texts(*dialog.Difference_Combo);
    dialog.Apply_Button->clicked();
    EXPECT_EQ(Compare_Dialog_Pkg::Difference_History.front(), "3/2");
    EXPECT_EQ(Combo_Texts(*dialog.Difference_Combo), shown);
    dialog.Cancel_Button->clicked();
    // The value was typed as the maximum difference but is looked for in the limit's list, which
    // proves that the two share one history. It also stays ahead of the defaults when the window
    // is built again.
    EXPECT_EQ(Combo_Texts(*Open().Limit_Combo).front(), "3/2");
}

TEST_F(Compare_Dialog_Window, AMaximumDifferenceThatDoesNotReadSendsNothing) {
    Compare_Dialog_Record& dialog = Open();
    dialog.Difference_Entry->set_text("x7");
    // A new mask that is valid in itself. Its absence from the history further down shows that the
    // difference is checked before either text is remembered.
    dialog.Mask_Entry->set_text("new*.orv");
    // Apply comes first and OK second. Both must leave the window open, as the loop and the steps
    // after it go on using the same reference.
    for (Gtk::Button* button : {dialog.Apply_Button, dialog.Ok_Button}) {
        Forget();
        boxes.clear();
        button->clicked();
        EXPECT_TRUE(lines.empty());
        // An ASSERT, because the next line reads the first box. Exactly one message may appear per
        // click, which is why boxes is cleared on each pass.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].message, "x7: illegal pitch value");
        ASSERT_EQ(Compare_Dialog(), &dialog) << "OK keeps the window";
        EXPECT_TRUE(dialog.Difference_Entry->is_focus());
    }
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Compare_Dialog_Pkg::Mask_History, "new*.orv"));
    EXPECT_FALSE(Hist_Combo_Pkg::Contains(Compare_Dialog_Pkg::Difference_History, "x7"));

    // With a valid one OK closes the window and sends the line.
    dialog.Difference_Entry->set_text("0.0000");
    Forget();
    dialog.Ok_Button->clicked();
    EXPECT_EQ(lines, Lines{"compare new*.orv"});
    EXPECT_EQ(Compare_Dialog(), nullptr);
    EXPECT_TRUE(Hist_Combo_Pkg::Contains(Compare_Dialog_Pkg::Mask_History, "new*.orv"));
}

TEST_F(Compare_Dialog_Window, TheMaskIsQuotedForCompareAndSplitForTheList) {
    Compare_Dialog_Record& dialog = Open();
    struct Case {
        const char* mask;
        bool comp_list;
        Lines apply, show_list;
    };
    // COMPARE takes the whole text as one argument, in quotes when it holds a blank or a tab.
    // DIRECTORY takes the part after the blank as a separate argument: "*.orv 12" gives *.orv and
    // 12, with dir.lst between them when a list is saved. A tab does not split. A mask with a
    // slash is quoted for DIRECTORY, its number staying outside the quotes.
    const Case cases[] = {
        {"*.orv 12", false, {"compare \"*.orv 12\""}, {"directory *.orv 12"}},
        {"*.orv 12", true, {"compare/save_list \"*.orv 12\""}, {"directory/save_list *.orv dir.lst 12"}},
        {"*.orv", false, {"compare *.orv"}, {"directory *.orv"}},
        {"sub/*.orv 7", false, {"compare \"sub/*.orv 7\""}, {"directory \"sub/*.orv\" 7"}},
        {"a\tb", false, {"compare \"a\tb\""}, {"directory a\tb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        dialog.Mask_Entry->set_text(c.mask);
        dialog.Comp_List_Check->set_active(c.comp_list);
        Forget();
        dialog.Apply_Button->clicked();
        EXPECT_EQ(lines, c.apply);
        Forget();
        dialog.Show_List_Button->clicked();
        EXPECT_EQ(lines, c.show_list);
    }
    // The history keeps the text as typed, without the quotes added for the command, and the mask
    // applied last stands first.
    EXPECT_EQ(Compare_Dialog_Pkg::Mask_History.front(), "a\tb");
    EXPECT_TRUE(Hist_Combo_Pkg::Contains(Compare_Dialog_Pkg::Mask_History, "*.orv 12"));
}

TEST_F(Compare_Dialog_Window, LimitedAndMemoriesModesSetTheOtherWidgets) {
    Compare_Dialog_Record& dialog = Open();
    // Superset is chosen first so that the forced change to Equal can be seen.
    dialog.Superset_Radio->set_active(true);
    dialog.Limited_Check->set_active(true);
    EXPECT_TRUE(Compare_Dialog_Pkg::Limited_Flag);
    EXPECT_TRUE(dialog.Equal_Size_Radio->get_active());
    EXPECT_FALSE(dialog.Superset_Radio->get_active());
    EXPECT_FALSE(dialog.Memories_Check->get_active());
    EXPECT_FALSE(dialog.Subset_Radio->is_sensitive());
    EXPECT_FALSE(dialog.Superset_Radio->is_sensitive());
    EXPECT_TRUE(dialog.Equal_Size_Radio->is_sensitive());
    // Of the choices checked here, the memories check stays usable in limited mode, although the
    // limited line ignores it.
    EXPECT_TRUE(dialog.Memories_Check->is_sensitive());
    EXPECT_FALSE(dialog.Difference_Row->is_sensitive());
    EXPECT_TRUE(dialog.Limit_Combo->is_sensitive());
    EXPECT_FALSE(dialog.Comp_List_Check->get_visible());
    EXPECT_TRUE(dialog.Complimit_List_Check->get_visible());
    dialog.Limited_Check->set_active(false);
    EXPECT_TRUE(dialog.Equal_Size_Radio->get_active()) << "leaving limited mode keeps it";
    EXPECT_TRUE(dialog.Superset_Radio->is_sensitive());
    EXPECT_TRUE(dialog.Difference_Row->is_sensitive());
    EXPECT_FALSE(dialog.Limit_Combo->is_sensitive());
    EXPECT_TRUE(dialog.Comp_List_Check->get_visible());
    EXPECT_FALSE(dialog.Complimit_List_Check->get_visible());

    // Ticked first, because only a check that is on can show that the memories mode clears it.
    dialog.Comp_List_Check->set_active(true);
    dialog.Memories_Check->set_active(true);
    EXPECT_FALSE(dialog.Comp_List_Check->get_active());
    EXPECT_FALSE(dialog.Comp_List_Check->is_sensitive());
    EXPECT_FALSE(dialog.Parameter_Frame->is_sensitive());
    EXPECT_FALSE(dialog.Directory_Frame->is_sensitive());
    EXPECT_TRUE(dialog.Show_List_Button->is_sensitive());
    Forget();
    dialog.Show_List_Button->clicked();
    EXPECT_EQ(lines, Lines{"directory *.orv"}) << "the list still uses the mask";
    dialog.Memories_Check->set_active(false);
    EXPECT_TRUE(dialog.Parameter_Frame->is_sensitive());
    EXPECT_TRUE(dialog.Comp_List_Check->is_sensitive());
}

TEST_F(Compare_Dialog_Window, AReopenedWindowTakesTheStoredFlags) {
    Compare_Dialog_Record& dialog = Open();
    dialog.Superset_Radio->set_active(true);
    dialog.Memories_Check->set_active(true);
    // This check is hidden while the limited mode is off, but it can still be set from code. That
    // makes the later test of its starting state meaningful.
    dialog.Complimit_List_Check->set_active(true);
    dialog.Apply_Button->clicked();
    dialog.Cancel_Button->clicked();
    Compare_Dialog_Record& again = Open();
    EXPECT_TRUE(again.Superset_Radio->get_active());
    EXPECT_TRUE(again.Memories_Check->get_active());
    EXPECT_FALSE(again.Parameter_Frame->is_sensitive()) << "the memories' rules apply at building";
    EXPECT_FALSE(again.Complimit_List_Check->get_active()) << "the save-list checks start off";
    // No Apply follows this toggle, only Cancel. The next window can open in limited mode only if
    // the toggle itself stores the flag.
    again.Limited_Check->set_active(true);
    again.Cancel_Button->clicked();
    Compare_Dialog_Record& limited = Open();
    EXPECT_TRUE(limited.Limited_Check->get_active()) << "stored at the toggle";
    // The last Apply was made with Superset, so the limited mode's rule wins over that choice when
    // the window is built.
    EXPECT_TRUE(limited.Equal_Size_Radio->get_active());
    EXPECT_TRUE(limited.Complimit_List_Check->get_visible());
}

TEST_F(Compare_Dialog_Window, TheSizeLabelFollowsTheScale) {
    Compare_Dialog_Record& dialog = Open();
    EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Size_Label));
    // The command runs while the window is open, and the label must follow without the window
    // being opened again.
    Type("clear");
    EXPECT_EQ(dialog.Size_Label->get_text(), "(scale is empty)");
    EXPECT_TRUE(Dialog_Base::Shows_Error(*dialog.Size_Label));
    Forget();
    dialog.Apply_Button->clicked();
    EXPECT_EQ(lines, Lines{"compare *.orv"}) << "sent all the same";
    Type("equaltemp 12");
    EXPECT_EQ(dialog.Size_Label->get_text(), "with 12 tones");
    EXPECT_FALSE(Dialog_Base::Shows_Error(*dialog.Size_Label));
}

TEST_F(Compare_Dialog_Window, TheFindPitchDialogSharesTheMasks) {
    Compare_Dialog_Record& dialog = Open();
    dialog.Mask_Entry->set_text("mine*.orv");
    dialog.Ok_Button->clicked();
    Main_Window_Pkg::Find_Menu_Item("Tools", "_Find pitch in scale files...")->activate();
    Gui_Test::Pump();
    Find_Pitch_Dialog_Pkg::Find_Pitch_Dialog_Record* find = Find_Pitch_Dialog_Pkg::Find_Pitch_Dialog();
    ASSERT_NE(find, nullptr);
    const Lines masks = Combo_Texts(*find->Mask_Combo);
    EXPECT_NE(std::find(masks.begin(), masks.end(), "mine*.orv"), masks.end());
    // "@comp.lst" is not among the masks that the compare window starts with, so finding it in
    // Mask_History shows that the other dialog writes to this same list.
    EXPECT_TRUE(Hist_Combo_Pkg::Contains(Compare_Dialog_Pkg::Mask_History, "@comp.lst")) << "its defaults go to the one list";
    find->Pitch_Entry->set_text("3/2");
    find->Mask_Entry->set_text("found*.orv");
    find->Apply_Button->clicked();
    find->Cancel_Button->clicked();
    // The exchange works in the other direction too: a mask applied in Find Pitch comes first in
    // the next compare window, ahead of the defaults.
    EXPECT_EQ(Combo_Texts(*Open().Mask_Combo).front(), "found*.orv");
}

}  // namespace
