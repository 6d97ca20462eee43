// The "Replace Via Notation" dialog (Modify > Replace _via notation...): names each degree of the
// current scale in a source notation system and gives a degree whose name the target system also
// knows that system's nominal value: "replace/notation <source> <target>", both codes as typed,
// then "unique" when "Delete d_uplicates from result scale" is ticked and the replacement reported
// no error (a warning, such as a name the target lacks, does not count). Each row also picks a
// system from the notation-system selector (Callback_Support::Select_Notation_System; "Window not
// available" until it exists), makes its
// system the current one ("set notation <code>"), or lists the scale named in it while the current
// notation and the listing attribute are pushed and popped around the listing.
//
// Kept for the run, written by every Apply: Last_Target, the target system (a text that names no
// system keeps the one before), and Last_Unique, the check box. A new window shows the current
// notation as the source, Last_Target as the target and Last_Unique in the check box.
//
// Window registry: "Replace_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include "dialogs/dialog_base.hpp"
#include "notation/pitch_notations.hpp"

namespace Replace_Dialog_Pkg {

class Replace_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Entry* Source_Entry = nullptr;
    Gtk::Entry* Target_Entry = nullptr;
    Gtk::CheckButton* Unique_Check = nullptr;
    // The three buttons of each row: select, set, show.
    Gtk::Button* Select_Source_Button = nullptr;
    Gtk::Button* Set_Source_Button = nullptr;
    Gtk::Button* Show_Source_Button = nullptr;
    Gtk::Button* Select_Target_Button = nullptr;
    Gtk::Button* Set_Target_Button = nullptr;
    Gtk::Button* Show_Target_Button = nullptr;
};

// The open dialog, or nullptr.
Replace_Dialog_Record* Replace_Dialog();
inline Pitch_Notations::Notation_Code Last_Target = Pitch_Notations::Notation_Code::E12;
inline bool Last_Unique = false;

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
// Lists the current scale in the system whose code the entry holds; the current system and the
// listing attribute are restored afterwards, also when the listing failed.
void Show_In_Notation(Gtk::Entry& entry);
// The selector's system into the entry; a closed selector changes nothing.
void Select_Into(Gtk::Entry& entry);
// "set notation " and the entry's text.
void Set_From(Gtk::Entry& entry);
}  // namespace Callbacks

}  // namespace Replace_Dialog_Pkg
