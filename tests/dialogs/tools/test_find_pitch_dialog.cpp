// The "Find Pitch in Scale Files" dialog: the COMPARE line of each filter and option, the SET
// COMPDIFF sent only for a changed tolerance, the refusal of a maximum difference that does not
// read, the quoted mask of COMPARE and of the file list, and the directory frame after a CD.
#include <gtkmm/container.h>
#include <gtkmm/label.h>

#include <filesystem>
#include <functional>

#include "construct/scale_compare.hpp"
#include "dialogs/dialog_session.hpp"
#include "dialogs/tools/find_pitch_dialog.hpp"

namespace {

using Find_Pitch_Dialog_Pkg::Find_Pitch_Dialog;
using Find_Pitch_Dialog_Pkg::Find_Pitch_Dialog_Record;

// Fixture whose tests share one piece of global state, the tolerance Scale_Compare::Comp_Diff. It
// outlives a dialog, so each test sets it back before opening one, through Open() or by hand.
class Find_Pitch_Dialog_Window : public Dialog_Session {
protected:
    // Throws instead of using ASSERT, which works only in functions that return void. The closing
    // Forget() lets callers compare lines from the first click on.
    Find_Pitch_Dialog_Record& Open() {
        // Has to come before the dialog opens: a tolerance left by an earlier test could alter the
        // "0.0000" the field starts with and the decision to send "set compdiff".
        Scale_Compare::Comp_Diff = 0.0;
        Main_Window_Pkg::Find_Menu_Item("Tools", "_Find pitch in scale files...")->activate();
        Gui_Test::Pump();
        if (Find_Pitch_Dialog() == nullptr) throw std::runtime_error("the dialog did not open");
        Forget();
        return *Find_Pitch_Dialog();
    }
    // Doesn't clear lines, so a caller that applies twice must call Forget() in between or it sees
    // both sets of commands.
    void Apply(Find_Pitch_Dialog_Record& dialog) {
        dialog.Apply_Button->clicked();
        Gui_Test::Pump();
    }
    // Joins the text of the labels below the frame's child, depth first and without separators, so
    // a test need not know how the widgets are nested. The frame's own title is not part of it,
    // and a frame without a child gives an empty string.
    static std::string Directory_Text(Gtk::Frame& frame) {
        std::string text;
        // A std::function because the lambda calls itself, which it can't do by name when declared
        // with auto.
        std::function<void(Gtk::Widget&)> find = [&](Gtk::Widget& widget) {
            if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) text += label->get_text().raw();
            if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
                for (Gtk::Widget* child : container->get_children()) find(*child);
        };
        if (Gtk::Widget* child = frame.get_child()) find(*child);
        return text;
    }
};

TEST_F(Find_Pitch_Dialog_Window, EachFilterAndOptionComposesItsLine) {
    Find_Pitch_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Find Pitch in Scale Files");
    EXPECT_EQ(dialog.Help_Subject(), "COMPARE/PITCH\nCOMPARE/SIZE_PITCH");
    EXPECT_TRUE(dialog.Apply_Button->has_default());
    EXPECT_EQ(dialog.Mask_Entry->get_text(), "*.orv");
    EXPECT_EQ(dialog.Difference_Entry->get_text(), "0.0000");
    EXPECT_EQ(dialog.Save_List_Check->get_label(), "Save _list of result files to 'search.lst'");
    EXPECT_TRUE(Shows_On_Screen(dialog, (work.Path() / "find_pitch_dialog.png").string()));

    // One row holds what is put into the dialog, then the exact commands and the number of message
    // boxes expected from Apply.
    struct Case {
        const char* size;
        const char* degree;
        bool rational, save_list;
        const char* mask;
        std::vector<std::string> lines;
        size_t boxes;
    };
    // A size selects size_pitch and ends the line; a degree alone ends a plain pitch line. With
    // size 12 and degree 5 together, the size wins and the degree is dropped with one warning. A
    // mask with a blank is quoted. An empty mask adds nothing between its separators, so "3/2" and
    // "4" stand two blanks apart.
    const Case cases[] = {
        {"", "", false, false, "*.orv", {"compare/pitch 3/2 *.orv"}, 0},
        {"12", "", false, false, "*.orv", {"compare/size_pitch 3/2 *.orv 12"}, 0},
        {"", "0", false, false, "*.orv", {"compare/pitch 3/2 *.orv 0"}, 0},
        {"12", "5", false, false, "*.orv", {"compare/size_pitch 3/2 *.orv 12"}, 1},
        {"", "", true, true, "*.orv", {"compare/pitch/rational/save_list 3/2 *.orv"}, 0},
        {"12", "", true, false, "*.orv", {"compare/size_pitch/rational 3/2 *.orv 12"}, 0},
        {"", "", false, false, "My Scales/*.orv", {"compare/pitch 3/2 \"My Scales/*.orv\""}, 0},
        {"", "4", false, false, "", {"compare/pitch 3/2  4"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        Forget();
        boxes.clear();
        // Every input is set again for each row, so nothing carries over, such as the save option
        // from the fifth row or the degree the dialog emptied in the fourth.
        dialog.Pitch_Entry->set_text("3/2");
        dialog.Mask_Entry->set_text(c.mask);
        dialog.Size_Entry->set_text(c.size);
        dialog.Degree_Entry->set_text(c.degree);
        dialog.Rational_Check->set_active(c.rational);
        dialog.Save_List_Check->set_active(c.save_list);
        Apply(dialog);
        EXPECT_EQ(lines, c.lines);
        // ASSERT, since boxes[0] is read below when a warning is expected.
        ASSERT_EQ(boxes.size(), c.boxes);
        if (c.boxes > 0) {
            EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Warning);
            EXPECT_EQ(boxes[0].message, "Scale size and degree cannot be filtered combined. Degree will be ignored");
            EXPECT_EQ(dialog.Degree_Entry->get_text(), "");
        }
    }
    EXPECT_EQ(Combo_Texts(*dialog.Pitch_Combo).front(), "3/2") << "a pitch searched is remembered";

    // An empty pitch sends nothing; OK closes the dialog all the same.
    Forget();
    dialog.Pitch_Entry->set_text("");
    dialog.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Find_Pitch_Dialog(), nullptr);
}

TEST_F(Find_Pitch_Dialog_Window, TheToleranceIsSetOnlyWhenItChanged) {
    Find_Pitch_Dialog_Record& dialog = Open();
    dialog.Pitch_Entry->set_text("3/2");
    dialog.Difference_Entry->set_text("2.0000");
    Apply(dialog);
    // The tolerance goes first so that the search already uses it, and it is sent as typed,
    // trailing zeros included.
    EXPECT_EQ(lines, (std::vector<std::string>{"set compdiff 2.0000", "compare/pitch 3/2 *.orv"}));
    // Comp_Diff is held in octaves while the field was given cents: 2.0 / 1200 is about 0.001667.
    EXPECT_NEAR(Scale_Compare::Comp_Diff, 2.0 / 1200.0, 1e-12);
    Forget();
    Apply(dialog);
    EXPECT_EQ(lines, std::vector<std::string>{"compare/pitch 3/2 *.orv"}) << "the same tolerance again";

    Forget();
    // Without a decimal point the text is a ratio: 2/1 is a whole octave, not 2 cents, so it
    // counts as a change and is sent.
    dialog.Difference_Entry->set_text("2");
    Apply(dialog);
    EXPECT_EQ(lines, (std::vector<std::string>{"set compdiff 2", "compare/pitch 3/2 *.orv"})) << "2 is the ratio 2/1";

    // A maximum difference that does not read: the box, the focus on it, nothing sent, still open
    // (also for OK).
    for (Gtk::Button* button : {dialog.Apply_Button, dialog.Ok_Button}) {
        Forget();
        boxes.clear();
        // Emptied again for each button, so OK meets the same unreadable field as Apply.
        dialog.Difference_Entry->set_text("");
        button->clicked();
        Gui_Test::Pump();
        EXPECT_TRUE(lines.empty());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].message, "Please enter a pitch value");
        // OK normally closes the dialog, so this must hold before the next line reads through the
        // reference.
        ASSERT_EQ(Find_Pitch_Dialog(), &dialog);
        EXPECT_TRUE(dialog.Difference_Entry->has_focus());
    }
}

TEST_F(Find_Pitch_Dialog_Window, ShowListPitchMemoryAndDirectory) {
    Find_Pitch_Dialog_Record& dialog = Open();
    dialog.Size_Entry->set_text("12");
    dialog.Show_List_Button->clicked();
    Gui_Test::Pump();
    // The list takes the same mask and size fields as the search, without needing a pitch.
    EXPECT_EQ(lines, std::vector<std::string>{"directory *.orv 12"});
    Forget();
    dialog.Save_List_Check->set_active(true);
    dialog.Mask_Entry->set_text("My Scales/*.orv");
    dialog.Size_Entry->set_text("");
    dialog.Show_List_Button->clicked();
    Gui_Test::Pump();
    // Saving adds the qualifier and the file name dir.lst after the quoted mask; with the size
    // empty, the line ends in a blank that belongs to the comparison.
    EXPECT_EQ(lines, std::vector<std::string>{"directory/save_list \"My Scales/*.orv\" dir.lst "});

    dialog.Get_Memory_Button->clicked();
    EXPECT_EQ(dialog.Pitch_Entry->get_text(), "3/2");
    // The pitch is passed in octaves, 701.955 / 1200 or about 0.58496, and the open dialog shows
    // it in cents with six decimals.
    Find_Pitch_Dialog_Pkg::Set_Pitch(Pitches::From_Octaves(701.955 / 1200.0));
    EXPECT_EQ(dialog.Pitch_Entry->get_text(), "701.955000");

    // The folder must exist before the command can change to it.
    std::filesystem::create_directory(work.Path() / "sub");
    Type("cd sub");
    // Only a part of the text is looked for, as the path before it depends on the work folder.
    EXPECT_NE(Directory_Text(*dialog.Directory_Frame).find("sub"), std::string::npos)
        << Directory_Text(*dialog.Directory_Frame);

    // Opened again: the same window, its entries kept.
    Main_Window_Pkg::Find_Menu_Item("Tools", "_Find pitch in scale files...")->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Find_Pitch_Dialog(), &dialog);
    EXPECT_EQ(dialog.Pitch_Entry->get_text(), "701.955000");
}

}  // namespace

// The dialog met as its user meets it, through the X server: the pitch and the size typed, Apply
// clicked; the scale files of the working folder searched, and only the file of that size that
// holds the pitch listed, at the degree where the file has it.
TEST_F(Find_Pitch_Dialog_Window, ATypedPitchAndSizeFindTheFilesThatHoldIt) {
    // This test doesn't go through Open(), so it resets the tolerance itself, before the dialog is
    // made.
    Scale_Compare::Comp_Diff = 0.0;
    // Each file has a name, a note count and its pitches, with 1/1 left out. Only a.orv meets both
    // conditions: b.orv has 7 notes but 6/5 in place of 5/4, and c.orv has 5/4 but 5 notes.
    work.Write("a.orv", "a\n7\n9/8\n5/4\n4/3\n3/2\n5/3\n15/8\n2/1\n");
    work.Write("b.orv", "b\n7\n9/8\n6/5\n4/3\n3/2\n8/5\n9/5\n2/1\n");
    work.Write("c.orv", "c\n5\n9/8\n5/4\n3/2\n5/3\n2/1\n");
    Find_Pitch_Dialog_Record& dialog = Open_From_Menu("Tools", "_Find pitch in scale files...", Find_Pitch_Dialog);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    ASSERT_TRUE(X_Input::Focus(dialog));
    ASSERT_TRUE(Fill(*dialog.Pitch_Entry, "5/4"));
    ASSERT_TRUE(Fill(*dialog.Size_Entry, "7"));
    Forget();
    // Emptied so that the texts awaited and compared below can come only from this search.
    Window().Output_Buffer->set_text("");
    X_Input::Click(*dialog.Apply_Button);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Output().find("Number of files searched") != std::string::npos; }, 5000)) << Output();
    EXPECT_EQ(lines, std::vector<std::string>{"compare/size_pitch 5/4 *.orv 7"});
    const std::string output = Output();
    // Degree 2 because 5/4 is the second pitch listed in a.orv.
    EXPECT_NE(output.find("a.orv  degree 2 size: 7"), std::string::npos) << output;
    EXPECT_EQ(output.find("b.orv"), std::string::npos) << output;
    EXPECT_EQ(output.find("c.orv"), std::string::npos) << output;
    // The percentage counts only files of the wanted size: one of a.orv and b.orv is 50%, whereas
    // one of all three would be 33.3333%.
    EXPECT_NE(output.find("Number of files found: 1 = 50.0000%"), std::string::npos) << output;
    X_Input::Rest_Pointer();
}

// The mask field emptied by the user: the window sends the size in the mask's place, as it
// composes its line, and the search of no file says why, in the status line.
TEST_F(Find_Pitch_Dialog_Window, AnEmptiedMaskSaysThatNoFileMatchesWhatTookItsPlace) {
    Scale_Compare::Comp_Diff = 0.0;
    work.Write("a.orv", "a\n7\n9/8\n5/4\n4/3\n3/2\n5/3\n15/8\n2/1\n");
    Find_Pitch_Dialog_Record& dialog = Open_From_Menu("Tools", "_Find pitch in scale files...", Find_Pitch_Dialog);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(dialog));
    ASSERT_TRUE(X_Input::Focus(dialog));
    ASSERT_TRUE(Fill(*dialog.Pitch_Entry, "5/4"));
    ASSERT_TRUE(Fill(*dialog.Size_Entry, "7"));
    X_Input::Click(*dialog.Mask_Entry);
    // Without the focus here, the select and delete keys could empty another field, such as the
    // size just typed.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Mask_Entry->has_focus(); }, 3000));
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    X_Input::Tap(GDK_KEY_Delete);
    ASSERT_TRUE(X_Input::Wait_Until([&] { return dialog.Mask_Entry->get_text().empty(); }, 3000));
    Forget();
    Window().Output_Buffer->set_text("");
    X_Input::Click(*dialog.Apply_Button);
    // With the mask gone, the 7 is read as the mask and gets the extension, giving 7.orv. The file
    // a.orv has 7 notes and holds 5/4, but its name doesn't match.
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Status() == "No scale file matches 7.orv"; }, 5000)) << Status() << "\n" << Output();
    // The two blanks before the 7 are the separators around the empty mask.
    EXPECT_EQ(lines, std::vector<std::string>{"compare/size_pitch 5/4  7"});
    // The summary is still printed when no file was searched, with a count of 0.
    EXPECT_NE(Output().find("Number of files searched: 0 in: "), std::string::npos) << Output();
    X_Input::Rest_Pointer();
}
