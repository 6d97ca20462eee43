// Building the "Compare Scale with Files" window.
#include "dialogs/analyse/compare_dialog.hpp"

#include <gtkmm/buttonbox.h>
#include <gtkmm/grid.h>

#include "construct/scale_compare.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/handle_box.hpp"
#include "gui/small_labels.hpp"
#include "model/scale_math.hpp"

namespace Compare_Dialog_Pkg {

namespace {

Dialog_Base::Instance<Compare_Dialog_Record> The_Dialog;

// A picture in the left column and the control in the right one.
void Attach_Option(Gtk::Grid& table, int row, std::string_view picture, Gtk::Widget& control) {
    table.attach(*Globals::Image_From_File(picture), 0, row);
    // Expanding the control gives the spare width to the right column, so the pictures stay in a
    // narrow one.
    control.set_hexpand(true);
    table.attach(control, 1, row);
}

}  // namespace

Compare_Dialog_Record* Compare_Dialog() { return The_Dialog.get(); }

// The order of the steps matters: the widgets are built first, then they take the remembered
// states, and then the handlers are connected. The first refresh follows, and after the window is
// shown the state routines switch off what the remembered choices rule out.
void Show_Dialog() {
    // A false result means there is no new window to fill, so nothing below may run. Apply is
    // passed as apply_closing because it takes the close flag.
    if (!The_Dialog.Open({.title = "Compare Scale with Files",
                          .help_subject = "COMPARE",
                          .default_button = Dialog_Base::Default_Button::Apply,
                          .apply_focus = Dialog_Base::Apply_Focus::Before,
                          .apply_closing = Callbacks::Apply}))
        return;
    Compare_Dialog_Record& dialog = *The_Dialog;
    // OK is Apply with the close flag, but a maximum difference that does not read keeps the
    // window: the frame's OK (which always closes) gives way to the window's own.
    const guint clicked = g_signal_lookup("clicked", GTK_TYPE_BUTTON);
    // The search matches on the signal alone, so it finds any "clicked" handler of the button,
    // whoever connected it, and gives 0 once none is left, which ends the loop. It has to run
    // before the connect below, or it would remove the window's own handler as well.
    while (const gulong handler = g_signal_handler_find(dialog.Ok_Button->gobj(), G_SIGNAL_MATCH_ID, clicked, 0, nullptr,
                                                        nullptr, nullptr))
        g_signal_handler_disconnect(dialog.Ok_Button->gobj(), handler);
    dialog.Ok_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Ok(); }));

    // Parameter: the file mask, in a row the user can drag off the window by its handle.
    Gtk::Frame& parameter = dialog.Add_Frame("Parameter");
    // Kept in the record so that On_Memories_Toggled can make the whole frame insensitive: a mask
    // has no use when just the memories are compared.
    dialog.Parameter_Frame = &parameter;
    // Gtk::manage leaves the deletion of a widget to the container it is packed into. The plain
    // pointers here and in the record therefore own nothing and must not be deleted, and they end
    // with the window.
    auto* mask_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    mask_row->set_border_width(3);
    dialog.Mask_Combo = Dialog_Base::New_History_Combo(Mask_History, {"@search.lst", "@dir.lst", "*.orv"},
                                                       "Enter scale file mask, * and ? are wildcards");
    dialog.Mask_Entry = &dialog.Mask_Combo->Entry();
    // A new window starts with this mask, whatever was applied last; earlier masks are reached
    // through the history of the combo.
    dialog.Mask_Entry->set_text("*.orv");
    mask_row->pack_start(*Dialog_Base::New_Label_For("_File mask:", *dialog.Mask_Entry), false, false, 0);
    mask_row->pack_start(*dialog.Mask_Combo, true, true, 0);
    parameter.add(*Handle_Box_Pkg::New(*mask_row));

    // Options.
    Gtk::Frame& options = dialog.Add_Frame("Options");
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_column_spacing(6);
    table->set_row_spacing(2);
    // Handing the same group to the three radios makes them exclude one another, which is why two
    // flags are enough to remember the choice: with Equal_Size_Flag and Superset_Flag both false,
    // the subset radio is turned on below.
    Gtk::RadioButton::Group group;
    dialog.Equal_Size_Radio = Dialog_Base::New_Radio(
        group, "Only for scales of _equal size", "Skip scale files and modes with different number of tones than the current scale");
    // Starts empty and gets its text from the call of Callbacks::Update further down.
    dialog.Size_Label = Gtk::manage(new Gtk::Label(""));
    // The radio and the label share one box because Attach_Option takes a single control for the
    // right column.
    auto* size_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    size_row->pack_start(*dialog.Equal_Size_Radio, false, false, 0);
    size_row->pack_start(*dialog.Size_Label, false, false, 4);
    Attach_Option(*table, 0, "eqsize.png", *size_row);
    dialog.Subset_Radio = Dialog_Base::New_Radio(group, "Also su_bset relations", "Include scales and modes with additional tones");
    Attach_Option(*table, 1, "subset.png", *dialog.Subset_Radio);
    dialog.Superset_Radio = Dialog_Base::New_Radio(group, "Also subset and s_uperset relations");
    Attach_Option(*table, 2, "superset.png", *dialog.Superset_Radio);
    dialog.Memories_Check = Gtk::manage(
        new Gtk::CheckButton(Orvel_Intl::Translate("Only for scale _memories, not files and modes"), true));
    Attach_Option(*table, 3, "mems.png", *dialog.Memories_Check);

    // Both difference combos show the one list; the limit combo is built first.
    dialog.Limited_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("Limited total _difference:"), true));
    // The start values are handed over here, together with the history. The combo for the maximum
    // difference gets the same history without them, so it relies on this one having been built
    // before.
    dialog.Limit_Combo = Dialog_Base::New_History_Combo(Difference_History, {"$p", "$k", "256/255", "2.0000", "1.0000", "0.0000"},
                                                        "Upper limit of total absolute difference in cents or as ratio");
    dialog.Limit_Entry = &dialog.Limit_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Limit_Entry);
    // The limit is not remembered between windows: even when the limited check comes back ticked,
    // the entry starts at this value.
    dialog.Limit_Entry->set_text("0.0000");
    auto* limit_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    limit_row->pack_start(*dialog.Limited_Check, false, false, 0);
    limit_row->pack_start(*dialog.Limit_Combo, false, false, 2);
    Attach_Option(*table, 4, "filterset.png", *limit_row);

    const std::string save_to = Orvel_Intl::Translate("Save _list of result files to");
    // This check and the next go into the same cell as alternatives: Set_Limited_State shows one
    // and hides the other, and Apply looks at the one that belongs to the mode in use.
    dialog.Comp_List_Check = Gtk::manage(new Gtk::CheckButton(save_to + " 'comp.lst'", true));
    Orvel_Tooltips::Set_Tooltip(*dialog.Comp_List_Check,
                                "Names of files which gave a result will be written to a file 'comp.lst'. If the Show List "
                                "button at the right is clicked, the filename is 'dir.lst' instead");
    dialog.Complimit_List_Check = Gtk::manage(new Gtk::CheckButton(save_to + " 'complimit.lst'", true));
    Orvel_Tooltips::Set_Tooltip(*dialog.Complimit_List_Check,
                                "Names of files which gave a result will be written to a file 'complimit.lst'. If the Show "
                                "List button at the right is clicked, the filename is 'dir.lst' instead");
    auto* lists = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    lists->pack_start(*dialog.Comp_List_Check, false, false, 0);
    lists->pack_start(*dialog.Complimit_List_Check, false, false, 0);
    Attach_Option(*table, 5, "datasave.png", *lists);
    column->pack_start(*table, false, false, 0);

    // The row is a member so that Set_Limited_State can switch the label, the combo and the help
    // button together.
    dialog.Difference_Row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Difference_Combo = Hist_Combo_Pkg::Gtk_New(Difference_History);
    dialog.Difference_Entry = &dialog.Difference_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Difference_Entry);
    dialog.Difference_Entry->set_width_chars(16);
    Orvel_Tooltips::Set_Tooltip(*dialog.Difference_Entry,
                                "Threshold in cents or as ratio for approximate comparison, use 0.0 for exact matching");
    // The entry starts from the tolerance in force. Apply compares what it reads here with that
    // same tolerance to decide whether "set compdiff" has to be sent.
    dialog.Difference_Entry->set_text(
        Globals::Trim_Leading_Blanks(Scale_Math::Cents_Image(Scale_Compare::Comp_Diff, 4, false)));
    dialog.Difference_Row->pack_start(*Dialog_Base::New_Label_For("Ma_ximum difference:", *dialog.Difference_Entry), false,
                                      false, 0);
    dialog.Difference_Row->pack_start(*dialog.Difference_Combo, false, false, 2);
    dialog.Difference_Row->pack_end(*Globals::New_Help_Text_Button("SET COMPDIFF"), false, false, 0);
    column->pack_start(*dialog.Difference_Row, false, false, 1);
    options.add(*column);

    dialog.Directory_Frame = Dir_Frame_Pkg::Gtk_New();
    dialog.Content().pack_start(*dialog.Directory_Frame, false, false, 0);

    auto* list_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    auto* list_box = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    list_box->set_spacing(3);
    dialog.Show_List_Button = Calc_Button_Pkg::Gtk_New("_Show List", "docs.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Show_List_Button,
                                "Show the file list with the mask given above. Put a number after the file mask to filter "
                                "the scale size");
    dialog.List_Stop_Button = Globals::New_Stop_Button("Stop displaying more results");
    list_box->pack_start(*dialog.Show_List_Button, false, false, 0);
    list_box->pack_start(*dialog.List_Stop_Button, false, false, 0);
    list_row->pack_end(*list_box, false, false, 5);
    dialog.Content().pack_start(*list_row, false, false, 3);

    // The states of the last Apply (and of the limited check's last toggle), before the handlers.
    if (Equal_Size_Flag)
        dialog.Equal_Size_Radio->set_active(true);
    else if (Superset_Flag)
        dialog.Superset_Radio->set_active(true);
    else
        dialog.Subset_Radio->set_active(true);
    // These two are set while their toggled handlers are not yet connected, so nothing reacts
    // here. Connecting earlier would run the handlers in the middle of the setup; their effects
    // are brought about at the end instead.
    dialog.Memories_Check->set_active(Memories_Flag);
    dialog.Limited_Check->set_active(Limited_Flag);
    dialog.Memories_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Memories_Toggled(); }));
    dialog.Limited_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Limited_Toggled(); }));
    dialog.Show_List_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Show_List(); }));

    // Needs the size label and the directory frame to exist, since it fills the one and refreshes
    // the other.
    Callbacks::Update();
    dialog.Main_Entry = dialog.Mask_Entry;
    dialog.Show();
    // A window built with the memories on starts with what that choice makes insensitive.
    if (Memories_Flag) Callbacks::On_Memories_Toggled();
    // Needed with the limit off too, because one of the two list checks has to be hidden in either
    // case. It comes after the memories step: with the limit on it unticks the memories check,
    // whose handler is connected by now and makes the frames sensitive again.
    Callbacks::Set_Limited_State();
}

// The refresh is registered once for the run and not per window, so it can be called while no
// window is open; Callbacks::Update tests for that.
void Install() {
    The_Dialog.Install("Compare_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Compare_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Compare_Dialog_Pkg
