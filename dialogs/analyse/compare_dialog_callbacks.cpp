// The handlers of the "Compare Scale with Files" window.
#include <string>

#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/analyse/compare_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/small_labels.hpp"

namespace Compare_Dialog_Pkg::Callbacks {

namespace {

std::string Text_Of(Gtk::Entry& entry) { return Callback_Support::To_Program_Text(entry.get_text().raw()); }

// Compares directly instead of calling isspace, which must not be given the negative values that
// bytes above 127 have where char is signed.
bool Is_White(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

// Works in three stages: read the widgets, store the choices, send the commands. An unreadable
// difference ends it in the first stage, before a flag, a history or the window has changed.
void Apply(bool close) {
    Compare_Dialog_Record& dialog = *Compare_Dialog();
    const bool comp_list = dialog.Comp_List_Check->get_active();
    const bool complimit_list = dialog.Complimit_List_Check->get_active();
    const std::string mask = Scale_Desktop::Quoted_If_Needed(Text_Of(*dialog.Mask_Entry));
    const std::string difference = Text_Of(*dialog.Difference_Entry);
    double tolerance = 0.0;
    try {
        // The tolerance is held as a base 2 logarithm of the ratio, so 2/1 reads as 1.0. The
        // difference is read in limited mode as well.
        tolerance = Pitches::Log2_Of(Callback_Support::Get_Pitch(difference, &dialog));
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        dialog.Difference_Entry->grab_focus();
        return;
    }
    // Has to come before the window is destroyed, because it takes the combo itself and not a copy
    // of its text.
    Hist_Combo_Pkg::Remember_Entry(*dialog.Mask_Combo, Mask_History);
    Equal_Size_Flag = dialog.Equal_Size_Radio->get_active();
    Superset_Flag = dialog.Superset_Radio->get_active();
    Memories_Flag = dialog.Memories_Check->get_active();
    const bool limited = Limited_Flag;
    const std::string limit = Text_Of(*dialog.Limit_Entry);
    // From here on only the values read count: OK's window goes before anything is sent, so that
    // the refresh after the commands finds it closed.
    if (close) dialog.Destroy();

    // A NaN tolerance differs from every tolerance in force.
    if (!(tolerance == Scale_Compare::Comp_Diff)) Callback_Support::Execute_Command("set compdiff " + difference);

    // With equal size and the 'comp.lst' check on, the line becomes "compare/save_list *.orv n";
    // with supersets and memories it is "compare/superset/memory_only". A limit of 10.0 gives
    // "compare/limited 10.0 *.orv".
    std::string line = "compare";
    if (limited) {
        // The limited form takes neither the memories nor the 'comp.lst' list.
        line += std::string("/limited") + (complimit_list ? "/save_list" : "") + " " + limit + " " + mask;
    } else {
        if (Superset_Flag) line += "/superset";
        if (Memories_Flag) line += "/memory_only";
        if (comp_list) line += "/save_list";
        if (!Memories_Flag) line += " " + mask;
        if (Equal_Size_Flag) line += " n";
    }
    Callback_Support::Execute_Command(line);
    // Uses the text read at the start, since the entry is gone by now if OK closed the window.
    Hist_Combo_Pkg::Add_If_Absent(difference, Difference_History, false);
}

void On_Ok() { Apply(true); }

void On_Show_List() {
    Compare_Dialog_Record& dialog = *Compare_Dialog();
    const bool comp_list = dialog.Comp_List_Check->get_active();
    const std::string text = Text_Of(*dialog.Mask_Entry);
    size_t blank = 0;
    while (blank < text.size() && !Is_White(text[blank])) ++blank;
    // The mask word is a file name like any other a dialog composes: quoted when it holds "/".
    const std::string word = Scale_Desktop::Quoted_If_Needed(text.substr(0, blank));
    // The rest keeps its leading blank, so no separator is added: "*.orv 12" gives "directory
    // *.orv 12", or "directory/save_list *.orv dir.lst 12" with the check on. Without a blank in
    // the text the rest is empty.
    const std::string rest = text.substr(blank);
    if (comp_list)
        Callback_Support::Execute_Command("directory/save_list " + word + " dir.lst" + rest);
    else
        Callback_Support::Execute_Command("directory " + word + rest);
}

void On_Memories_Toggled() {
    Compare_Dialog_Record& dialog = *Compare_Dialog();
    const bool memories = dialog.Memories_Check->get_active();
    dialog.Parameter_Frame->set_sensitive(!memories);
    dialog.Directory_Frame->set_sensitive(!memories);
    dialog.Comp_List_Check->set_sensitive(!memories);
    // The tick is removed so that Apply and On_Show_List do not act on a check the user can no
    // longer change. Turning the memories off again does not bring it back.
    if (memories) dialog.Comp_List_Check->set_active(false);
}

void On_Limited_Toggled() {
    // Unlike the other flags, this one follows the check at once, because Set_Limited_State and
    // Apply read the flag and not the widget.
    Limited_Flag = Compare_Dialog()->Limited_Check->get_active();
    Set_Limited_State();
}

void Set_Limited_State() {
    Compare_Dialog_Record& dialog = *Compare_Dialog();
    if (Limited_Flag) {
        dialog.Comp_List_Check->hide();
        dialog.Complimit_List_Check->show();
        // Turning this radio on turns the other two of its group off, so neither is left chosen
        // when they become insensitive below.
        dialog.Equal_Size_Radio->set_active(true);
        dialog.Memories_Check->set_active(false);
        dialog.Superset_Radio->set_active(false);
    } else {
        dialog.Comp_List_Check->show();
        dialog.Complimit_List_Check->hide();
    }
    // The two thresholds swap places: the limit can be edited in limited mode, the maximum
    // difference outside it.
    dialog.Subset_Radio->set_sensitive(!Limited_Flag);
    dialog.Superset_Radio->set_sensitive(!Limited_Flag);
    dialog.Difference_Row->set_sensitive(!Limited_Flag);
    dialog.Limit_Combo->set_sensitive(Limited_Flag);
}

void Update() {
    Compare_Dialog_Record* dialog = Compare_Dialog();
    if (dialog == nullptr) return;
    const int32_t count = Scale_Desktop::Current_Length();
    if (count == 0) {
        Dialog_Base::Show_Status(*dialog->Size_Label, "(scale is empty)", true);
    } else {
        dialog->Size_Label->set_text(Orvel_Intl::Translate("with") + " " + std::to_string(count) + Orvel_Intl::Translate(" tones"));
        // Clears the widget name so that the label loses the look it was given for an empty scale.
        dialog->Size_Label->set_name("");
    }
    Dir_Frame_Pkg::Update(*dialog->Directory_Frame);
}

}  // namespace Compare_Dialog_Pkg::Callbacks
