// The "Key To Mapping" dialog: only on a scale that is not empty; the fifteen signatures; the
// KEY/MAPPING line of each row with the signature's image and the notation as typed; the row
// last applied chosen again when the dialog is built anew, Cancel leaving it; OK closing even
// when the command fails; "Show Mapping".
#include "dialogs/dialog_session.hpp"
#include "dialogs/edit/key_mapping_dialog.hpp"

namespace {

using Key_Mapping_Dialog_Pkg::Key_Mapping_Dialog;
using Key_Mapping_Dialog_Pkg::Key_Mapping_Dialog_Record;

// Open needs a scale with notes in it, so the tests that call it type "equaltemp 12" first.
class Key_Mapping_Window : public Dialog_Session {
protected:
    void SetUp() override {
        Dialog_Session::SetUp();
        // The row is package state that outlives the dialog; without this reset a test would start
        // from the row the previous one applied.
        Key_Mapping_Dialog_Pkg::Signature_Row = Key_Mapping_Dialog_Pkg::C_Major_Row;
    }
    Key_Mapping_Dialog_Record& Open() { return Open_From_Menu("Edit", "_Key to mapping", Key_Mapping_Dialog); }
    Gtk::Entry& Notation(Key_Mapping_Dialog_Record& dialog) { return Not_Entry_Pkg::Get_Entry(*dialog.Notation_Combo); }
};

TEST_F(Key_Mapping_Window, AnEmptyScaleGivesTheBoxInsteadOfTheDialog) {
    // The item is activated directly because Open returns a reference to a dialog, and here none
    // comes up.
    Main_Window_Pkg::Find_Menu_Item("Edit", "_Key to mapping")->activate();
    Gui_Test::Pump();
    EXPECT_EQ(Key_Mapping_Dialog(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Scale is empty");
    EXPECT_EQ(boxes[0].help, "First open (File:Open) or create (File:New) a scale");
}

TEST_F(Key_Mapping_Window, EachRowSendsItsSignatureImageAndTheNotationAsTyped) {
    Type("equaltemp 12");
    Forget();
    Key_Mapping_Dialog_Record& dialog = Open();
    EXPECT_EQ(dialog.get_title(), "Key To Mapping");
    EXPECT_EQ(dialog.Help_Subject(), "KEY/MAPPING");
    EXPECT_EQ(dialog.get_default_widget(), dialog.Ok_Button);
    const std::vector<std::string> rows = Combo_Texts(*dialog.Signature_Combo);
    ASSERT_EQ(rows.size(), 15u);
    // The rows are padded to one width, so the texts compared below must include their trailing
    // blanks.
    for (const std::string& row : rows) EXPECT_EQ(row.size(), 12u) << "\"" << row << "\"";
    EXPECT_EQ(rows.front(), "Cb  Abm: 7 b");
    EXPECT_EQ(rows.back(), "C#  A#m: 7 #");
    EXPECT_EQ(dialog.Signature_Combo->get_active_text(), "C   Am      ");
    EXPECT_EQ(Notation(dialog).get_text(), Pitch_Notations::Current_Code());

    // The number sent is the row less 7, the place of C major: row 9 gives 2, row 4 gives -3, row
    // 0 gives -7. It takes two places, so a number without a minus sign has an extra blank before
    // it. An empty notation leaves the line ending in a blank, and "XYZ" is passed on unchecked.
    const struct {
        int row;
        const char* notation;
        const char* line;
    } cases[] = {
        {9, "E12", "key/mapping  2 E12"}, {4, "E12", "key/mapping -3 E12"}, {7, "E12", "key/mapping  0 E12"},
        {0, "E12", "key/mapping -7 E12"}, {14, "E12", "key/mapping  7 E12"}, {10, "", "key/mapping  3 "},
        {10, "XYZ", "key/mapping  3 XYZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        dialog.Signature_Combo->set_active(c.row);
        Notation(dialog).set_text(c.notation);
        // Cleared after the row and the notation are set, so that the lines compared are those of
        // the Apply click alone.
        Forget();
        dialog.Apply_Button->clicked();
        Gui_Test::Pump();
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
        // Apply leaves the same dialog open, which lets the loop go on using its reference.
        EXPECT_EQ(Key_Mapping_Dialog(), &dialog);
        EXPECT_EQ(Key_Mapping_Dialog_Pkg::Signature_Row, c.row);
    }
    Forget();
    dialog.Show_Mapping_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"show mapping"});
}

TEST_F(Key_Mapping_Window, TheRowLastAppliedComesBackCancelLeavesItAndOkClosesWhateverTheOutcome) {
    Type("equaltemp 12");
    Key_Mapping_Dialog_Record& dialog = Open();
    dialog.Signature_Combo->set_active(10);
    Notation(dialog).set_text("E12");
    dialog.Apply_Button->clicked();
    Gui_Test::Pump();
    // Row 2 is chosen but not applied, so Cancel must leave row 10 as the remembered one.
    dialog.Signature_Combo->set_active(2);
    dialog.Cancel_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(Key_Mapping_Dialog(), nullptr);

    // A new reference is needed, as the dialog behind the first is gone after Cancel.
    Key_Mapping_Dialog_Record& again = Open();
    // Row 10 is 10 - 7 = 3 sharps, the row applied before the Cancel.
    EXPECT_EQ(again.Signature_Combo->get_active_text(), "A   F#m: 3 #");
    // A notation that names no system: the command fails, OK closes all the same.
    Notation(again).set_text("XYZ");
    again.Signature_Combo->set_active(12);
    Forget();
    again.Ok_Button->clicked();
    Gui_Test::Pump();
    EXPECT_EQ(lines, std::vector<std::string>{"key/mapping  5 XYZ"});
    // The failure is checked first, since otherwise the closing below would prove nothing about a
    // failed command.
    EXPECT_TRUE(Scale_Callbacks::Command_Failed) << Output();
    EXPECT_EQ(Key_Mapping_Dialog(), nullptr);
    // The row is remembered although its command failed; 12 - 7 = 5 is the number in the line
    // above.
    EXPECT_EQ(Key_Mapping_Dialog_Pkg::Signature_Row, 12);
}

}  // namespace
