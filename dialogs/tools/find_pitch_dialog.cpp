// Building the "Find Pitch in Scale Files" dialog.
#include "dialogs/tools/find_pitch_dialog.hpp"

#include <gtkmm/buttonbox.h>

#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/analyse/compare_dialog.hpp"
#include "dialogs/file/dir_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/small_labels.hpp"
#include "model/scale_math.hpp"

namespace Find_Pitch_Dialog_Pkg {

namespace {

// Builds the window that searches scale files for a pitch, and gives other code two ways to fill
// in that pitch. Show_Dialog opens the instance, lays out the parameters, options, directory frame
// and list buttons from top to bottom, and keeps in the record the pointers that the callbacks
// later read. Apply and "_Show List" take their input from those entries when they run, so nothing
// typed is stored elsewhere before that. The combos draw on histories that outlive the window, two
// of them shared with other dialogs.
Dialog_Base::Instance<Find_Pitch_Dialog_Record> The_Dialog;

// A picture and a check button in a row of the options frame.
Gtk::CheckButton* Add_Check_Row(Gtk::Box& column, Gtk::Image* picture, const std::string& label, std::string_view tooltip) {
    // The row comes back with both its container and its check button: the container is packed
    // here, and the caller gets the button alone, as its state is all that is read later.
    Dialog_Base::Check_Row row = Dialog_Base::New_Check_Row(picture, label, tooltip, false);
    column.pack_start(*row.row, false, false, 0);
    return row.check;
}

}  // namespace

Find_Pitch_Dialog_Record* Find_Pitch_Dialog() { return The_Dialog.get(); }

// Does nothing while no dialog is open. Leading blanks are cut so that the entry holds the bare
// number or ratio.
void Set_Pitch(const Pitches::Pitch& pitch) {
    if (Find_Pitch_Dialog_Record* open = Find_Pitch_Dialog())
        open->Pitch_Entry->set_text(Globals::Trim_Leading_Blanks(Dialog_Base::Pitch_Text(pitch, false, 6)));
}

void Show_Dialog() {
    // Comp_Diff is a base-2 logarithm, as Apply compares it with Log2_Of; here it becomes text in
    // cents with four decimals. A value of 1/1200 octave, for example, shows as "1.0000".
    const std::string tolerance =
        Globals::Trim_Leading_Blanks(Scale_Math::Cents_Image(Scale_Compare::Comp_Diff, 4, false));
    // Apply is handed over as apply_checked because it returns a bool: false means that the input
    // did not read and the window has to stay.
    if (!The_Dialog.Open({.title = "Find Pitch in Scale Files",
                          .help_subject = "COMPARE/PITCH\nCOMPARE/SIZE_PITCH",
                          .default_button = Dialog_Base::Default_Button::Apply,
                          .apply_checked = Callbacks::Apply}))
        return;
    Find_Pitch_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    dialog.Pitch_Combo = Dialog_Base::New_History_Combo(Pitch_History, {"%n", "%g", "%1", "$0"});
    dialog.Pitch_Entry = &dialog.Pitch_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Pitch_Entry);
    // The digit is added outside the translated text, so that one translation serves whatever the
    // memory number. It has to agree with the index in Pitch_Memory(0) below.
    dialog.Get_Memory_Button = Calc_Button_Pkg::Gtk_New(Orvel_Intl::Translate("_Get $") + "0", "ins-copy.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Get_Memory_Button, Orvel_Intl::Translate("Get value from pitch memory") + " 0");
    dialog.Get_Memory_Button->signal_clicked().connect(
        The_Dialog.While_Open([] { Set_Pitch(Scale_Desktop::Pitch_Memory(0)); }));
    auto* pitch_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    pitch_row->pack_start(*dialog.Pitch_Combo, true, true, 0);
    pitch_row->pack_start(*dialog.Get_Memory_Button, false, false, 0);
    parameters.attach(*Dialog_Base::New_Label_For("_Pitch:", *dialog.Pitch_Entry), 0, 0);
    // The pitch row spans columns 1 and 2, as does the mask combo; the size and degree rows use
    // column 2 for their hints instead.
    parameters.attach(*pitch_row, 1, 0, 2, 1);

    // This history belongs to the Compare window, so masks used there are offered here and the
    // other way round.
    dialog.Mask_Combo = Dialog_Base::New_History_Combo(Compare_Dialog_Pkg::Mask_History,
                                                       {"@search.lst", "@dir.lst", "@comp.lst", "*.orv"},
                                                       "Enter scale file mask, * and ? are wildcards");
    dialog.Mask_Entry = &dialog.Mask_Combo->Entry();
    dialog.Mask_Entry->set_text("*.orv");
    dialog.Mask_Combo->set_hexpand(true);
    parameters.attach(*Dialog_Base::New_Label_For("File _mask:", *dialog.Mask_Entry), 0, 1);
    parameters.attach(*dialog.Mask_Combo, 1, 1, 2, 1);

    // Called before the size combo is created, so that the shared history already has its defaults
    // when the combo is built from it.
    Dir_Dialog_Pkg::Add_Size_Defaults();
    dialog.Size_Combo = Dialog_Base::New_History_Combo(
        Dir_Dialog_Pkg::Size_History, {},
        "Show only scales with these number of notes, empty or 0 = any size, n = current size");
    dialog.Size_Entry = &dialog.Size_Combo->Entry();
    dialog.Size_Entry->set_width_chars(7);
    parameters.attach(*Dialog_Base::New_Label_For("Scale si_ze:", *dialog.Size_Entry), 0, 2);
    parameters.attach(*dialog.Size_Combo, 1, 2);
    parameters.attach(*Globals::New_Label("empty = any"), 2, 2);

    dialog.Degree_Entry = Gtk::manage(new Gtk::Entry());
    Number_Field::Take_Decimal_Comma(*dialog.Degree_Entry);
    dialog.Degree_Entry->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Degree_Entry,
                                "Find match only at given degree, 0 means highest scale degree. Cannot be used in "
                                "combination with scale size filter");
    parameters.attach(*Dialog_Base::New_Label_For("At _degree:", *dialog.Degree_Entry), 0, 3);
    parameters.attach(*dialog.Degree_Entry, 1, 3);
    parameters.attach(*Globals::New_Label("empty = any, 0 = octave"), 2, 3);

    Gtk::Frame& options = dialog.Add_Frame("Options");
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    auto* difference_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    // The decimals in the presets matter: Apply reads the text as a pitch, where "2.0000" is 2
    // cents but a plain "2" would be the ratio 2/1, a whole octave. The tolerance in force is
    // offered as the last preset.
    dialog.Difference_Combo = Dialog_Base::New_History_Combo(
        Difference_History, {"2.0000", "1.0000", "0.1000", "0.0100", "0.0010", "0.0001", "0.0000", tolerance},
        "Threshold for approximate comparison, use 0.0 for exact matching");
    dialog.Difference_Entry = &dialog.Difference_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Difference_Entry);
    dialog.Difference_Entry->set_width_chars(16);
    // Starting from the tolerance in force lets a search run without the user choosing a
    // difference first.
    dialog.Difference_Entry->set_text(tolerance);
    difference_row->pack_start(*Dialog_Base::New_Label_For("Ma_ximum difference:", *dialog.Difference_Entry), false, false, 0);
    difference_row->pack_start(*dialog.Difference_Combo, false, false, 0);
    difference_row->pack_start(*Globals::New_Label("cents"), false, false, 0);
    difference_row->pack_end(*Globals::New_Help_Text_Button("SET COMPDIFF"), false, false, 0);
    column->pack_start(*difference_row, false, false, 0);
    dialog.Rational_Check =
        Add_Check_Row(*column, Globals::Stock_Image("gtk-ratio", Gtk::ICON_SIZE_MENU), "Show only _rational pitches",
                      "Non-rational pitches will not be shown, pitch to find may still be non-rational");
    dialog.Save_List_Check = Add_Check_Row(*column, Globals::Image_From_File("datasave.png"),
                                           Orvel_Intl::Translate("Save _list of result files to") + " 'search.lst'", {});
    options.add(*column);

    // Update_Directory dereferences this pointer whenever the dialog is open, so it has to be set
    // before a refresh can arrive.
    dialog.Directory_Frame = Dir_Frame_Pkg::Gtk_New();
    dialog.Content().pack_start(*dialog.Directory_Frame, false, false, 0);

    auto* list_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    auto* list_box = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    list_box->set_spacing(3);
    dialog.Show_List_Button = Calc_Button_Pkg::Gtk_New("_Show List", "docs.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Show_List_Button, "Show the file list with the mask given above");
    // Unlike Apply, this button only lists files, so it uses the mask, the size and the "Save
    // list" check but neither pitch nor degree.
    dialog.Show_List_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Show_List(); }));
    dialog.List_Stop_Button = Globals::New_Stop_Button("Stop displaying more results");
    list_box->pack_start(*dialog.Show_List_Button, false, false, 0);
    list_box->pack_start(*dialog.List_Stop_Button, false, false, 0);
    list_row->pack_end(*list_box, false, false, 5);
    dialog.Content().pack_start(*list_row, false, false, 0);

    dialog.Main_Entry = dialog.Pitch_Entry;
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Find_Pitch_Dialog_Pkg", Show_Dialog);
    // The scale editor hands a pitch text for the pitch entry.
    Window_Registry::Register("Find_Pitch_Dialog_Pkg.Set_Pitch", [](const Window_Registry::Arguments& arguments) {
        // A call with no arguments or no open dialog is dropped. Only the first argument is used,
        // and it goes in as it stands, without the formatting and trimming that Set_Pitch does for
        // a pitch value.
        if (arguments.empty() || Find_Pitch_Dialog() == nullptr) return;
        Find_Pitch_Dialog()->Pitch_Entry->set_text(arguments.front());
    });
    // The refresh reaches the directory frame alone; the entries keep what the user typed.
    The_Dialog.Register_Update("Find_Pitch_Dialog_Pkg.Callbacks.Update", Callbacks::Update_Directory);
}

}  // namespace Find_Pitch_Dialog_Pkg
