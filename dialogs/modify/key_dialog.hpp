// The "Change Key" dialog (Modify > _Key... (transpose)): transposes the current scale to a new
// tonic. The option chooses the line sent, with n the value of the spin:
//   To _degree                                  "key n"            degree
//   To degree and set it as base _frequency     "key/frequency n"  degree
//   To degree and set it as _notation offset    "key/offset n"     degree
//   To centre of _lattice or cycle of generators "key/centre"
//   To best _root position of scale             "key/root"
//   To minimal sum of a_ttributes key           "key/attribute"
//   To minima_x of attributes key               "key/max_attrib"
//   To most _even key                           "key/egalize"
//   To ra_ndom key                              "key/random"
//   _Match key of other scale, least absolute difference   "key/match n"        scale number
//   Match key of other scale, least s_quares               "key/leastsquare n"  scale number
//   Copy all _keys to scale memories 1 and further         "key/all"
//   Merge all keys _with scale                             "collapse/all"
// No success test, no history, no follow-up line. The help subject is the line's verb and
// qualifier in upper case ("KEY/RANDOM", "COLLAPSE/ALL"). The frame "Parameter" is sensitive only
// in the options that read the spin. In the two match options the spin chooses a scale memory:
// its label reads "Scale _nr:", its value is clamped into 0 .. Scale_Count and that is its range,
// and the note label tells "(not the same size)" for a memory of another size than the current
// scale; in the others it is a degree from -10000 to 10000 ("_To degree:") and the note label
// shows that degree's note. Each opening starts in "To _degree" at degree 1.
//
// Refresh: "Key_Dialog_Pkg.Callbacks.Update" (scale-or-notation group).
// Window registry: "Key_Dialog_Pkg", no arguments. The scale editor's service
// "Key_Dialog_Pkg.Take_Position_From_Editor", one argument: the degree of the editor's selected
// row, or "-1" when not exactly one row is selected; the editor calls it whenever its selection
// changes. While "_Select with Edit scale dialog" is on and the option reads a degree, the degree
// goes into the spin; with "-1" the dialog asks the editor to focus its grid
// ("Edit2_Dialog_Pkg.Focus_Grid", no arguments), so that the user can pick a row. Switching the
// check on opens the editor ("Edit2_Dialog_Pkg", argument "true") and asks it for its selection
// ("Edit2_Dialog_Pkg.Report_Selection", no arguments), which it answers through the service.
// Nothing happens while the dialog is closed. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include <cstdint>

#include "dialogs/dialog_base.hpp"

namespace Key_Dialog_Pkg {

class Key_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Frame* Parameter_Frame = nullptr;
    Gtk::Label* Degree_Label = nullptr;
    Gtk::SpinButton* Degree_Spin = nullptr;
    // The note names and size of the degree (Note_Label_Pkg).
    Gtk::Label* Note_Label = nullptr;
    Gtk::CheckButton* Select_Check = nullptr;
    Gtk::RadioButton* Degree_Radio = nullptr;
    Gtk::RadioButton* Frequency_Radio = nullptr;
    Gtk::RadioButton* Offset_Radio = nullptr;
    Gtk::RadioButton* Attribute_Sum_Radio = nullptr;
    Gtk::RadioButton* Attribute_Max_Radio = nullptr;
    Gtk::RadioButton* Centre_Radio = nullptr;
    Gtk::RadioButton* Even_Radio = nullptr;
    Gtk::RadioButton* Match_Radio = nullptr;
    Gtk::RadioButton* Random_Radio = nullptr;
    Gtk::RadioButton* Match_Squares_Radio = nullptr;
    Gtk::RadioButton* Root_Radio = nullptr;
    Gtk::RadioButton* Copy_All_Radio = nullptr;
    Gtk::RadioButton* Merge_All_Radio = nullptr;
};

// The open dialog, or nullptr.
Key_Dialog_Record* Key_Dialog();

void Show_Dialog();
// Registers the dialog, the scale editor's service and the refresh routine.
void Install();

namespace Callbacks {
void Apply();
// Note label, spin tooltip, the frame's sensitivity, the help subject and the attribute options'
// tooltips follow the option, the spin and the current attribute.
void Update();
void On_Degree_Changed();
// Label and range of the spin for the option, then Update.
void On_Option_Toggled();
void On_Select_Toggled();
// The degree of the scale editor's selected row, or -1 when not exactly one row is selected.
void Take_Position_From_Editor(int32_t degree);
}  // namespace Callbacks

}  // namespace Key_Dialog_Pkg
