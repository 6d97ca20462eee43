// The widgets that the dialogs are built from: buttons and their label padding, the attribute,
// notation and octave fields, the offset completion, labels, choosers, and a gallery window of
// them all.
#include <memory>

#include <gtkmm/grid.h>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "gui/att_entry.hpp"
#include "gui/calc_button.hpp"
#include "gui/hist_combo.hpp"
#include "gui/not_entry.hpp"
#include "gui/oct_entry.hpp"
#include "gui/offset_completion.hpp"
#include "gui/ok_check.hpp"
#include "gui/play_button.hpp"
#include "gui/play_optionmenu.hpp"
#include "gui/scale_spin.hpp"
#include "gui/small_labels.hpp"
#include "gui/toolbar.hpp"
#include "support/gui_session.hpp"
#include "support/late_lists_check.hpp"

namespace {

// The texts of a list's first column.
std::vector<std::string> Rows(const Glib::RefPtr<Gtk::TreeModel>& model) {
    std::vector<std::string> rows;
    // children() of a model gives the top-level rows only, and column 0 must hold strings for the
    // typed get_value to work. The lists checked with this helper are flat, so the row count is
    // also the entry count.
    for (const Gtk::TreeModel::Row& row : model->children()) {
        Glib::ustring text;
        row.get_value(0, text);
        rows.push_back(text.raw());
    }
    return rows;
}

// The padding is a property of the label's place in the box, not of the label, so it is asked from
// the box through the C call. The label is taken to be the last child: on a button with only a
// picture this would return the picture's padding, so call it once a label is there.
guint Label_Padding_Of(Gtk::Bin& button) {
    Gtk::Box* inner = Calc_Button_Pkg::Inner_Box(button);
    Gtk::Widget* label = inner->get_children().back();
    gboolean expand = FALSE, fill = FALSE;
    guint padding = 0;
    GtkPackType pack = GTK_PACK_START;
    gtk_box_query_child_packing(inner->gobj(), label->gobj(), &expand, &fill, &padding, &pack);
    return padding;
}

// Picture makes test images of a chosen width. It returns the bare file name because the buttons
// are given names, not paths, and the name depends on the width alone: a second call for width 16
// writes "w16.png" again.
class Dialog_Widgets : public Gui_Session {
protected:
    // A picture of the given width in the home directory's "xpm" folder.
    std::string Picture(int width) {
        const std::string name = "w" + std::to_string(width) + ".png";
        // The height stays 16 whatever the width, so that a difference in padding can come only
        // from the width. The fill value is read as red, green, blue, alpha, and its last byte ff
        // makes the picture opaque.
        const Glib::RefPtr<Gdk::Pixbuf> picture = Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, true, 8, width, 16);
        picture->fill(0x3366ccff);
        // Saving does not create folders, so "xpm" must already exist in the session's home
        // directory; a missing one would end the test with an exception.
        picture->save((home.Path() / "xpm" / name).string(), "png");
        return name;
    }
};

TEST_F(Dialog_Widgets, LabelPaddingFollowsThePictureWidthOnPushAndToggleButtons) {
    // Each entry is a picture width, then the padding on a push button and on a toggle button. The
    // two kinds differ only at width 20, where the push button keeps 3 and the toggle button has
    // 0, so the two columns cannot be merged.
    const std::pair<int, std::pair<guint, guint>> widths[] = {{16, {3, 3}}, {20, {3, 0}}, {24, {2, 2}}, {32, {0, 0}}};
    for (const auto& [width, padding] : widths) {
        const std::string picture = Picture(width);
        EXPECT_EQ(Label_Padding_Of(*Calc_Button_Pkg::Gtk_New("_Go", picture)), padding.first) << width;
        EXPECT_EQ(Label_Padding_Of(*Play_Button_Pkg::Gtk_New("_Play", picture, "")), padding.second) << width;
    }
    // The cases without a picture file of their own: a stock icon at menu size gives 2, no picture
    // at all gives 0, and a name that cannot be found gives 3, the same as a picture 16 pixels
    // wide.
    EXPECT_EQ(Label_Padding_Of(*Calc_Button_Pkg::Gtk_New("_Copy", "gtk-copy", true, Gtk::ICON_SIZE_MENU)), 2u);
    EXPECT_EQ(Label_Padding_Of(*Calc_Button_Pkg::Gtk_New("_Copy", "")), 0u);
    EXPECT_EQ(Label_Padding_Of(*Calc_Button_Pkg::Gtk_New("_Copy", "no-such-picture.png")), 3u);
    EXPECT_EQ(Label_Padding_Of(*Play_Button_Pkg::Gtk_New("_Play", "no-such-picture.png", "")), 3u);
}

// The text given at creation is read as markup, so "&amp;" shows as "&". Set_Label takes the same
// string literally, so the entity stays visible. The underscore marks the mnemonic in both and is
// not shown.
TEST_F(Dialog_Widgets, ButtonLabelsKeepTheirMnemonicAndMarkupUntilSetLabel) {
    Calc_Button_Pkg::Calc_Button_Record* button = Calc_Button_Pkg::Gtk_New("Close &amp; _Keep", "");
    auto* label = dynamic_cast<Gtk::Label*>(Calc_Button_Pkg::Inner_Box(*button)->get_children().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get_text(), "Close & Keep");
    EXPECT_EQ(label->get_mnemonic_keyval(), static_cast<guint>(GDK_KEY_k));
    button->Set_Label("Close &amp; _Keep");
    EXPECT_EQ(label->get_text(), "Close &amp; Keep");

    // A picture-only button gets its label from Set_Label, with padding 2.
    Calc_Button_Pkg::Calc_Button_Record* picture_only = Calc_Button_Pkg::Gtk_New("", Picture(16));
    // The single child is the picture. Set_Label has to add a second child here instead of
    // changing one, and the new label gets padding 2, where a button created with both a label and
    // a picture of this width has 3.
    EXPECT_EQ(Calc_Button_Pkg::Inner_Box(*picture_only)->get_children().size(), 1u);
    picture_only->Set_Label("_Again");
    EXPECT_EQ(Calc_Button_Pkg::Inner_Box(*picture_only)->get_children().size(), 2u);
    EXPECT_EQ(Label_Padding_Of(*picture_only), 2u);

    Play_Button_Pkg::Play_Button_Record* relay = Play_Button_Pkg::Gtk_New("Start _Relaying", Picture(24), "green_label");
    relay->set_active(true);
    // The button is switched on first, so that the last check shows that changing picture and
    // label leaves the toggle state alone. The empty third argument must also clear the style name
    // "green_label" given at creation.
    relay->Set_Image_And_Label("_Relaying", Picture(16), "");
    // The label is looked up after the change, not before, so the check holds whether the button
    // keeps its label widget or makes a new one.
    auto* relay_label = dynamic_cast<Gtk::Label*>(Calc_Button_Pkg::Inner_Box(*relay)->get_children().back());
    EXPECT_EQ(relay_label->get_text(), "Relaying");
    EXPECT_EQ(relay_label->get_name(), "");
    EXPECT_TRUE(relay->get_active());
}

TEST_F(Dialog_Widgets, TheOctaveListHoldsRatiosCentsAndReferences) {
    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    const std::vector<std::string> rows = Rows(octave->List());
    // The 33 rows are 5 ratios, 25 sizes in cents and 3 references. The checked cents rows are
    // equal parts of 1200: row r holds 1200 / (r - 3), so row 5 is 1200 / 2 = 600, row 10 is 1200
    // / 7 = 171.42857143 and row 29 is 1200 / 26 = 46.15384615.
    ASSERT_EQ(rows.size(), 33u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 5),
              (std::vector<std::string>{"6/1", "5/1", "4/1", "3/1", "2/1"}));
    EXPECT_EQ(rows[5], "600.00000000");
    EXPECT_EQ(rows[6], "400.00000000");
    EXPECT_EQ(rows[10], "171.42857143");
    EXPECT_EQ(rows[29], "46.15384615");
    EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()), (std::vector<std::string>{"%n", "$0", "$1"}));
    EXPECT_EQ(Oct_Entry_Pkg::Get_Entry(*octave).get_text(), "2/1");
    EXPECT_EQ(octave->get_name(), "list");
    EXPECT_EQ(Oct_Entry_Pkg::Get_Entry(*octave).get_name(), "edit");
    // The third argument puts an empty row in front, which makes 33 + 1 = 34 rows and moves the
    // others down by one.
    EXPECT_EQ(Rows(Oct_Entry_Pkg::Gtk_New(false, false, true)->List()).front(), "");
    EXPECT_EQ(Rows(Oct_Entry_Pkg::Gtk_New(false, false, true)->List()).size(), 34u);
}

// A long drop-down list (the octaves, the primes, the notation systems) goes into its field only
// when the drop-down first opens: on screen the field holds no list, its arrow can still be
// clicked, the drop-down opens on the whole list, and a row chosen from it goes into the entry.
TEST_F(Dialog_Widgets, AnOctaveFieldDropsDownItsListOnlyWhenOpened) {
    Gtk::Window window;
    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    window.add(*octave);
    window.show_all();
    Gui_Test::Pump();
    // The field has no model yet although List() already has its rows. By default GTK greys out
    // the arrow of a combo box with nothing to show, so the sensitivity has to be forced on, or
    // the user could never open the list.
    EXPECT_FALSE(octave->get_model());
    EXPECT_TRUE(octave->get_button_sensitivity() == Gtk::SENSITIVITY_ON);
    octave->Fill(false, false, true);  // refilled meanwhile: the entry keeps its text
    EXPECT_EQ(Oct_Entry_Pkg::Get_Entry(*octave).get_text(), "2/1");
    // Opening is what attaches the list, and the events are pumped before the model is compared.
    // The comparison is by identity: the field must show the very list that List() returns,
    // including the refill made while it was detached.
    octave->popup();
    Gui_Test::Pump();
    ASSERT_EQ(octave->get_model(), Glib::RefPtr<Gtk::TreeModel>(octave->List()));
    EXPECT_EQ(Rows(octave->List()).size(), 34u);
    octave->popdown();
    Gui_Test::Pump();
    // Row 2 is "5/1" and not "4/1" because the refill put an empty row first: "", "6/1", "5/1".
    // Choosing by number works only now that the model is attached.
    octave->set_active(2);
    EXPECT_EQ(Oct_Entry_Pkg::Get_Entry(*octave).get_text(), "5/1");
}

// The settings text has one key and value a line. It replaces the defaults for the tests of this
// class, so the short prime table and the missing ratio rows do not reach the other tests.
class Fifty_Primes : public Gui_Session {
    std::string Settings() override { return "Prime_Count 50\nOctave_Entry_High 1\n"; }
};

TEST_F(Fifty_Primes, ThePrimeListTakesTheTableAndAtLeastNinetyNineWhenAsked) {
    ASSERT_EQ(Harmonicity::Prime_Count(), 50);
    // The first argument selects primes instead of octaves. The list is as long as the table: 50
    // rows, ending with the 50th prime, 229.
    const std::vector<std::string> primes = Rows(Oct_Entry_Pkg::Gtk_New(true)->List());
    ASSERT_EQ(primes.size(), 50u);
    EXPECT_EQ(primes.front(), "2");
    EXPECT_EQ(primes.back(), "229");
    // Here the list must go beyond the table of 50. Its 100 rows are the empty one and 99 primes,
    // so index 99 holds the 99th prime, 523.
    const std::vector<std::string> at_least_99 = Rows(Oct_Entry_Pkg::Gtk_New(true, true, true)->List());
    ASSERT_EQ(at_least_99.size(), 100u);
    EXPECT_EQ(at_least_99[0], "");
    EXPECT_EQ(at_least_99[99], "523");
    EXPECT_EQ(Oct_Entry_Pkg::Get_Entry(*Oct_Entry_Pkg::Gtk_New(true)).get_text(), "2");
    // With Octave_Entry_High 1 the ratio rows are absent.
    EXPECT_EQ(Rows(Oct_Entry_Pkg::Gtk_New(false)->List()).front(), "600.00000000");
}

// On screen the attribute field completes inline once its entry has the focus, and drops down
// its list (keyword and description a row) when opened; choosing a row writes its keyword.
TEST_F(Dialog_Widgets, TheAttributeFieldCompletesAndDropsDownItsList) {
    Gtk::Window window;
    Att_Entry_Pkg::Att_Entry_Record* field = Att_Entry_Pkg::Gtk_New(false, false);
    window.add(*field);
    window.show_all();
    Gui_Test::Pump();
    Gtk::Entry& entry = Att_Entry_Pkg::Get_Entry(*field);
    // The shared check gives the entry the focus and opens the field, so the list is attached when
    // it returns. The ASSERT after it matters, since set_active(1) needs an attached model to
    // choose "cents", the row after "bp".
    Expect_Lists_On_Focus_And_Opening(*field, entry, field->List());
    ASSERT_EQ(field->get_model(), Glib::RefPtr<Gtk::TreeModel>(field->List()));
    field->set_active(1);
    EXPECT_EQ(entry.get_text(), "cents");
    EXPECT_FALSE(field->get_tooltip_text().empty());
}

TEST_F(Dialog_Widgets, TheAttributeFieldListsSixtySevenAttributesOrFiftyNineNumericOnes) {
    Att_Entry_Pkg::Att_Entry_Record* all = Att_Entry_Pkg::Gtk_New(false, false);
    const std::vector<std::string> rows = Rows(all->List());
    ASSERT_EQ(rows.size(), 67u);
    EXPECT_EQ(rows.front(), "bp");
    EXPECT_EQ(rows.back(), "wilson");
    const auto te = std::find(rows.begin(), rows.end(), "te_norm");
    // This must stop the test, because the iterator is used next. Reading one row further is then
    // valid, as the list ends with "wilson". The pair also fixes an order that is not
    // alphabetical: "t3_norm" follows "te_norm".
    ASSERT_NE(te, rows.end());
    EXPECT_EQ(*(te + 1), "t3_norm");
    const std::vector<std::string> numeric = Rows(Att_Entry_Pkg::Gtk_New(true, false)->List());
    // The difference 67 - 59 = 8 equals the number of names in the loop below, so a new attribute
    // that is not numeric changes both the first count and that loop.
    EXPECT_EQ(numeric.size(), 59u);
    for (const char* absent : {"none", "interval", "other_scale", "pitch_bend", "primes", "sep_primes", "vector", "notation"})
        EXPECT_EQ(std::find(numeric.begin(), numeric.end(), absent), numeric.end()) << absent;

    Att_Entry_Pkg::Get_Entry(*all).set_text("cents");
    const Glib::ustring cents = all->get_tooltip_text();
    EXPECT_FALSE(cents.empty());
    // An unfinished word, and the keyword in capitals with blanks around it, must both show the
    // same tooltip as the exact keyword.
    Att_Entry_Pkg::Get_Entry(*all).set_text("cen");
    EXPECT_EQ(all->get_tooltip_text(), cents);
    Att_Entry_Pkg::Get_Entry(*all).set_text(" CENTS ");
    EXPECT_EQ(all->get_tooltip_text(), cents);
}

TEST_F(Dialog_Widgets, TheStaffFormOfTheNotationFieldLacksTheSystemsWithoutNominals) {
    const std::vector<std::string> full = Rows(Not_Entry_Pkg::Gtk_New(false)->List());
    const std::vector<std::string> staff = Rows(Not_Entry_Pkg::Gtk_New(true)->List());
    // The full size is compared with the notation tables, so it follows a newly added system. The
    // difference of 84 is a fixed number and has to be changed by hand when a system without
    // nominals is added. The names below are only samples of those left out.
    EXPECT_EQ(static_cast<int>(full.size()), Pitch_Notations::Available_Count());
    EXPECT_EQ(full.size() - staff.size(), 84u);
    EXPECT_EQ(full.front(), "LT");
    for (const char* absent : {"LT", "P5", "W9", "O84", "KL", "KD", "KG", "A16"})
        EXPECT_EQ(std::find(staff.begin(), staff.end(), absent), staff.end()) << absent;
    EXPECT_NE(std::find(staff.begin(), staff.end(), "E12"), staff.end());
    EXPECT_EQ(Not_Entry_Pkg::Get_Entry(*Not_Entry_Pkg::Gtk_New(false)).get_max_length(), 7);
}

// The drop-down list of a notation field on screen is the field's list, with the entry's text.
TEST_F(Dialog_Widgets, ANotationFieldOnScreenDropsDownItsList) {
    Gtk::Window window;
    Not_Entry_Pkg::Not_Entry_Record* field = Not_Entry_Pkg::Gtk_New(false);
    window.add(*field);
    window.show_all();
    Gui_Test::Pump();
    field->popup();
    Gui_Test::Pump();
    EXPECT_EQ(field->get_model(), Glib::RefPtr<Gtk::TreeModel>(field->List()));
    EXPECT_EQ(Rows(field->List()).size(), static_cast<std::size_t>(Pitch_Notations::Available_Count()));
    field->popdown();
    Gui_Test::Pump();
    // The list was opened and closed without a choice, so the entry must still show the code of
    // the current notation. Attaching the model must not overwrite the text.
    EXPECT_EQ(Not_Entry_Pkg::Get_Entry(*field).get_text().raw(),
              std::string(Pitch_Notations::Code_Text(Pitch_Notations::Current_Notation)));
}

// A step may have several names, each in a row of its own with the same cents. Names hold no
// blanks.
TEST_F(Dialog_Widgets, TheOffsetListOfE12GivesEveryStepItsNamesAndCents) {
    const Glib::RefPtr<Gtk::EntryCompletion> completion = Offset_Completion_Pkg::Gtk_New();
    Offset_Completion_Pkg::Fill(Pitch_Notations::Notation_Code::E12, completion);
    std::vector<std::string> cents;
    for (const Gtk::TreeModel::Row& row : completion->get_model()->children()) {
        Glib::ustring name, size;
        row.get_value(0, name);
        row.get_value(1, size);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.raw().find(' '), std::string::npos) << name;
        // Only a size that differs from the one before is kept, so two names for the step of 100
        // cents count once. This gives 12 only if the rows of one step stand together; a size that
        // came back later would be counted again.
        if (cents.empty() || cents.back() != size.raw()) cents.push_back(size.raw());
    }
    ASSERT_EQ(cents.size(), 12u);
    EXPECT_EQ(cents.front(), " 0.000");
    EXPECT_EQ(cents[1], " 100.000");
    EXPECT_EQ(cents.back(), " 1100.000");
    // A system of one division (or none) gives an empty list.
    int undivided = 0;
    // The search takes the first system with at most one division instead of naming one. The bound
    // is tested before Code_At is called, so the index stays in range, and the ASSERT after it
    // stops the test if no such system exists.
    while (undivided < Pitch_Notations::Code_Count && Pitch_Notations::Division_Of(Pitch_Notations::Code_At(undivided)) > 1)
        ++undivided;
    ASSERT_LT(undivided, Pitch_Notations::Code_Count);
    // The completion still holds the E12 rows at this point, so an empty result also shows that
    // Fill replaces the old rows and does not add to them.
    Offset_Completion_Pkg::Fill(Pitch_Notations::Code_At(undivided), completion);
    EXPECT_EQ(completion->get_model()->children().size(), 0u) << Pitch_Notations::Code_Text(Pitch_Notations::Code_At(undivided));
}

TEST_F(Dialog_Widgets, TheScaleSpinCountsTheChosenMemorysTones) {
    // The scale goes into memory 0 while the chooser starts at 1, so the size label first reports
    // an empty scale and has a real change to show later.
    Type("equaltemp 12");
    Gtk::Box* chooser = Scale_Spin_Pkg::Gtk_New("Enter scale number to act with");
    Gtk::SpinButton& spin = Scale_Spin_Pkg::Get_Spin_Button(*chooser);
    EXPECT_EQ(Scale_Spin_Pkg::Get_Scale_Number(*chooser), 1);
    auto* size = dynamic_cast<Gtk::Label*>(chooser->get_children().at(1));
    EXPECT_EQ(size->get_text(), "(scale is empty)");
    EXPECT_EQ(size->get_tooltip_text(), "Maximum scale size: 1200. Set in orvel.ini: Max_Scale_Size");
    Scale_Spin_Pkg::Set_Scale_Number(*chooser, 0);
    EXPECT_EQ(size->get_text(), "(scale is empty)");  // only On_Value_Changed updates it
    Scale_Spin_Pkg::On_Value_Changed(*chooser);
    EXPECT_EQ(size->get_text(), "size: 12 tones");
    EXPECT_EQ(spin.get_adjustment()->get_lower(), 0);
    EXPECT_EQ(spin.get_adjustment()->get_upper(), 30);
    // A number above the upper limit is not refused but brought back to it: 99 becomes 30.
    Scale_Spin_Pkg::Set_Scale_Number(*chooser, 99);
    EXPECT_EQ(Scale_Spin_Pkg::Get_Scale_Number(*chooser), 30);
    EXPECT_TRUE(spin.get_numeric());
    EXPECT_EQ(spin.get_tooltip_text(), "Enter scale number to act with");
}

TEST_F(Dialog_Widgets, ThePlayModeChooserHasEightRowsOrNineWithRepeat) {
    Gtk::ComboBoxText* chooser = Play_Optionmenu_Pkg::Gtk_New(false);
    const std::vector<std::string> rows = Rows(chooser->get_model());
    EXPECT_EQ(rows, (std::vector<std::string>{"Ascending", "Descending", "Ascending-Descending", "Plain Course", "Random",
                                              "Random change", "Random change II", "Off"}));
    EXPECT_EQ(chooser->get_active_row_number(), -1);
    // "Off" is the last row in both forms: row 7 without "Repeat" and row 8 with it. Mode_Of_Row
    // therefore needs the same flag that the chooser was made with, or row 7 would be taken for
    // the wrong mode.
    EXPECT_EQ(Play_Optionmenu_Pkg::Mode_Of_Row(7, false), Play_Optionmenu_Pkg::Play_Mode::OFF);
    EXPECT_EQ(Rows(Play_Optionmenu_Pkg::Gtk_New(true)->get_model()).at(7), "Repeat");
    EXPECT_EQ(Play_Optionmenu_Pkg::Mode_Of_Row(8, true), Play_Optionmenu_Pkg::Play_Mode::OFF);

    Play_Optionmenu_Pkg::Set_Mode_Tooltip(*chooser, "");
    EXPECT_EQ(chooser->get_tooltip_text(),
              "Select mode:\nPlay ascending;\nPlay descending;\nPlay ascending and then descending;\n"
              "Play bell change-ringing sequence, like Plain Bob Minor;\nPlay randomly selected tones;\n"
              "Play random tones without repeating last tone;\nPlay random tones without repeating last and 2nd last tone");
    Play_Optionmenu_Pkg::Set_Mode_Tooltip(*chooser, "Esc = stop");
    // A text passed in goes in front, followed by an empty line; an empty one adds nothing, as
    // checked above. The 25 characters are 10 for "Esc = stop", 2 line feeds, 12 for "Select
    // mode:" and 1 more line feed.
    EXPECT_EQ(chooser->get_tooltip_text().substr(0, 25), "Esc = stop\n\nSelect mode:\n");
}

TEST_F(Dialog_Widgets, LabelsShowTheNotationTheNotesAndTheDirectory) {
    // The widgets are made for a window that would own them; outside one the test does.
    const std::unique_ptr<Gtk::EventBox> notation(Notation_Label_Pkg::Gtk_New());
    EXPECT_EQ(dynamic_cast<Gtk::Label*>(notation->get_child())->get_text(), "E12");
    EXPECT_FALSE(notation->get_tooltip_text().empty());

    // The scale is emptied first, so the label starts with its message and no tooltip. The tooltip
    // appears with a real note and must go again when Set_Message replaces the note.
    Type("clear");
    const std::unique_ptr<Gtk::Label> note(Note_Label_Pkg::Gtk_New(1));
    EXPECT_EQ(note->get_text(), "(scale is empty)");
    EXPECT_FALSE(note->get_has_tooltip());
    Type("equaltemp 12");
    Note_Label_Pkg::Update(*note, 1);
    EXPECT_NE(note->get_text().raw().find("   100.000 cents"), std::string::npos) << note->get_text();
    EXPECT_EQ(note->get_tooltip_text(), "Note name(s) and size in current notation system: E12");
    // Degree 13 of a 12-tone scale is degree 1 one period up: 1200 + 100 = 1300 cents.
    Note_Label_Pkg::Update(*note, 13);  // one period higher
    EXPECT_NE(note->get_text().raw().find("1300.000 cents"), std::string::npos) << note->get_text();
    Note_Label_Pkg::Set_Message(*note, "(not the same size)");
    EXPECT_EQ(note->get_text(), "(not the same size)");
    EXPECT_FALSE(note->get_has_tooltip());

    const std::unique_ptr<Gtk::Frame> directory(Dir_Frame_Pkg::Gtk_New());
    auto* path = dynamic_cast<Gtk::Label*>(directory->get_child());
    EXPECT_EQ(directory->get_label(), "Directory");
    EXPECT_EQ(path->get_text(), std::filesystem::current_path().string());
    EXPECT_EQ(path->get_name(), "path");
}

TEST_F(Dialog_Widgets, AGalleryWindowOfTheWidgetsDrawsAPictureOfItsSize) {
    // The scale is loaded before the widgets are made, so that the note label for degree 7 is
    // drawn with a real note instead of the text for an empty scale.
    Type("equaltemp 12");
    Gtk::Window gallery;
    gallery.set_title("Gallery");
    auto* grid = Gtk::manage(new Gtk::Grid());
    grid->set_row_spacing(4);
    grid->set_column_spacing(8);
    gallery.add(*grid);
    Gtk::Toolbar* toolbar = Toolbar_Pkg::Gtk_New();
    toolbar->append(*Gtk::manage(new Gtk::ToolButton("Tool")));
    Toolbar_Pkg::Append_Separator(*toolbar);
    Toolbar_Pkg::Append_Right_Icon(*toolbar, "orvel32.png");
    grid->attach(*toolbar, 0, 0, 2, 1);
    grid->attach(*Calc_Button_Pkg::Gtk_New("C_alculate", "calculator24.png"), 0, 1, 1, 1);
    grid->attach(*Play_Button_Pkg::Gtk_New("_Play", "note16.png", ""), 1, 1, 1, 1);
    grid->attach(*Ok_Check_Pkg::Gtk_New().box, 0, 2, 1, 1);
    grid->attach(*Notation_Label_Pkg::Gtk_New(), 1, 2, 1, 1);
    grid->attach(*Att_Entry_Pkg::Gtk_New(false, true), 0, 3, 1, 1);
    grid->attach(*Not_Entry_Pkg::Gtk_New(false), 1, 3, 1, 1);
    grid->attach(*Oct_Entry_Pkg::Gtk_New(false), 0, 4, 1, 1);
    grid->attach(*Scale_Spin_Pkg::Gtk_New("Scale"), 1, 4, 1, 1);
    grid->attach(*Play_Optionmenu_Pkg::Gtk_New(true), 0, 5, 1, 1);
    grid->attach(*Note_Label_Pkg::Gtk_New(7), 1, 5, 1, 1);
    Hist_Combo_Pkg::History history = {"440.0", "415.0"};
    grid->attach(*Hist_Combo_Pkg::Gtk_New(history), 0, 6, 1, 1);
    grid->attach(*Dir_Frame_Pkg::Gtk_New(), 0, 7, 2, 1);
    gallery.show_all();
    const std::string path = work.File("gallery.png");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(gallery, path));
    // The variable holds the path of the copy to keep. Without overwrite_existing, copy_file would
    // throw on a second run with the same path.
    if (const char* keep = getenv("ORVEL_KEEP_PNG")) std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
