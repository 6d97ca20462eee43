// The "Find Pitch in Scale Files" dialog (Tools > _Find pitch in scale files...): the front of
// COMPARE/PITCH and COMPARE/SIZE_PITCH, which search the scale files of a mask for a pitch within
// the comparison tolerance. Apply (and OK, which closes) sends, in this order:
//   "set compdiff <difference>"      when the maximum difference read as a pitch differs from the
//                                    tolerance ("2.0000" is 2 cents, "2" the ratio 2/1)
//   "compare/[size_]pitch[/rational][/save_list] <pitch> <mask> <size or degree>"
// the mask in double quotes when it holds "/", a blank or a tab, trailing blanks removed; with
// both a size and a degree the warning box, the degree emptied and the size used. An empty pitch
// sends no COMPARE; a maximum difference that does not read gives the pitch error box, the focus
// on its entry and nothing else. "_Show List" sends "directory <mask> <size>" (with "Save list"
// "directory/save_list <mask> dir.lst <size>"), the mask quoted as in COMPARE.
//
// The mask history is the Compare window's (Compare_Dialog_Pkg::Mask_History); the size history
// is the directory window's (Dir_Dialog_Pkg::Size_History), with its defaults.
//
// Window registry: "Find_Pitch_Dialog_Pkg", no arguments; "Find_Pitch_Dialog_Pkg.Set_Pitch" (a
// pitch text) puts the text into the open dialog's pitch entry. Refresh:
// "Find_Pitch_Dialog_Pkg.Callbacks.Update" (directory group). GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/frame.h>

#include "dialogs/dialog_base.hpp"
#include "gui/hist_combo.hpp"
#include "model/pitches.hpp"

namespace Find_Pitch_Dialog_Pkg {

class Find_Pitch_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Pitch_Combo = nullptr;
    Gtk::Entry* Pitch_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Mask_Combo = nullptr;
    Gtk::Entry* Mask_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Size_Combo = nullptr;
    Gtk::Entry* Size_Entry = nullptr;
    Gtk::Entry* Degree_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Difference_Combo = nullptr;
    Gtk::Entry* Difference_Entry = nullptr;
    Gtk::CheckButton* Rational_Check = nullptr;
    Gtk::CheckButton* Save_List_Check = nullptr;
    Gtk::Frame* Directory_Frame = nullptr;
    Gtk::Button* Get_Memory_Button = nullptr;
    Gtk::Button* Show_List_Button = nullptr;
    Gtk::Button* List_Stop_Button = nullptr;
};

// The program's histories of the dialog; they outlive it.
inline Hist_Combo_Pkg::History Pitch_History;
inline Hist_Combo_Pkg::History Difference_History;

// The open dialog, or nullptr.
Find_Pitch_Dialog_Record* Find_Pitch_Dialog();
void Show_Dialog();
// Writes the pitch into the pitch entry: a ratio as "n/d", any other pitch in cents with 6
// decimals. The dialog must be open.
void Set_Pitch(const Pitches::Pitch& pitch);
void Install();

namespace Callbacks {
// Gives False when the maximum difference does not read (nothing sent, the window stays).
bool Apply();
void On_Show_List();
// The directory frame shows the current directory; nothing while the dialog is closed.
void Update_Directory();
}  // namespace Callbacks

}  // namespace Find_Pitch_Dialog_Pkg
