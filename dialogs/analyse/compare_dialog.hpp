// The "Compare Scale with Files" window (Analyse > _Compare scale..., the toolbar's "Comp", the
// scale memory browser): COMPARE of the current scale with the scale files of a mask (and their
// modes) or with the scale memories only. Apply (and OK, which closes the window before the
// COMPARE line runs) sends, in this order:
//   "set compdiff <difference>"   when the maximum difference read as a pitch differs from the
//                                 comparison tolerance in force (its outcome is not looked at)
//   "compare[/superset][/memory_only][/save_list] [<mask>] [n]"      or, in limited mode,
//   "compare/limited[/save_list] <limit> <mask>"
// "n" for "Only for scales of _equal size"; the mask is left out with the memories only, and
// quoted when it holds "/", a blank or a tab. In limited mode the memories check and the hidden
// 'comp.lst' check add nothing: the command has no limited form with them. A maximum difference
// that does not read shows the pitch error box, takes the focus and sends nothing (OK keeps the
// window). "_Show List" sends "directory <mask word><rest>" (with 'comp.lst' on,
// "directory/save_list <mask word> dir.lst<rest>"): the mask's first word, quoted when needed,
// and what follows its first blank (a size).
//
// History: the mask joins its list at every Apply that read its maximum difference, the maximum
// difference too (offered from the next window on); the limit text never.
//
// Refresh: "Compare_Dialog_Pkg.Callbacks.Update" (scale and directory groups): the size label
// ("with 12 tones", or "(scale is empty)" in red) and the directory frame.
//
// Window registry: "Compare_Dialog_Pkg", no arguments. Kept for the run: the mask history (which
// the Find Pitch dialog shares), the difference history (both difference combos), the states of
// the equal-size and superset options and the memories check at the last Apply, and the limited
// check at its last toggle. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/frame.h>
#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"

namespace Compare_Dialog_Pkg {

class Compare_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Mask_Combo = nullptr;
    Gtk::Entry* Mask_Entry = nullptr;
    Gtk::Label* Size_Label = nullptr;
    Gtk::RadioButton* Equal_Size_Radio = nullptr;
    Gtk::RadioButton* Subset_Radio = nullptr;
    Gtk::RadioButton* Superset_Radio = nullptr;
    Gtk::CheckButton* Memories_Check = nullptr;
    Gtk::CheckButton* Limited_Check = nullptr;
    Gtk::Box* Difference_Row = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Difference_Combo = nullptr;
    Gtk::Entry* Difference_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Limit_Combo = nullptr;
    Gtk::Entry* Limit_Entry = nullptr;
    Gtk::CheckButton* Comp_List_Check = nullptr;
    Gtk::CheckButton* Complimit_List_Check = nullptr;
    Gtk::Frame* Parameter_Frame = nullptr;
    Gtk::Frame* Directory_Frame = nullptr;
    Gtk::Button* Show_List_Button = nullptr;
    Gtk::Button* List_Stop_Button = nullptr;
};

// The scale-file masks offered here and by the Find Pitch dialog.
inline Hist_Combo_Pkg::History Mask_History;
// The maximum differences and limits, one list behind both combos.
inline Hist_Combo_Pkg::History Difference_History;
inline bool Equal_Size_Flag = false;
inline bool Superset_Flag = false;
inline bool Memories_Flag = false;
inline bool Limited_Flag = false;

// The open window, or nullptr.
Compare_Dialog_Record* Compare_Dialog();
void Show_Dialog();
void Install();

namespace Callbacks {
// Close (OK): the window goes after its widgets are read, before anything is sent; it stays when
// the maximum difference does not read.
void Apply(bool close);
void On_Ok();
void On_Show_List();
void On_Memories_Toggled();
void On_Limited_Toggled();
void Set_Limited_State();
void Update();
}  // namespace Callbacks

}  // namespace Compare_Dialog_Pkg
