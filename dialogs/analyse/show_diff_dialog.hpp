// "Show Difference": compares the current scale with a scale slot by one SHOW DIFFERENCE line
// chosen by six radio buttons, and "_Show" lists the slot. The number can follow the Scale
// window. Registered as "Show_Diff_Dialog_Pkg"; its refresh routine is
// "Show_Diff_Dialog_Pkg.Callbacks.Update".
#pragma once

#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>

#include <string>

#include "dialogs/dialog_base.hpp"
#include "dialogs/view/scale_number_link.hpp"

namespace Show_Diff_Dialog_Pkg {

class Show_Diff_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Scale_Number_Link::Rows Number;
    Gtk::Button* Show_Button = nullptr;
    Gtk::Label* Base_Label = nullptr;
    Gtk::RadioButton* Nearest_Radio = nullptr;
    Gtk::RadioButton* Degree_Radio = nullptr;
    Gtk::RadioButton* Largest_Radio = nullptr;
    Gtk::RadioButton* Frequency_Radio = nullptr;
    Gtk::RadioButton* Largest_Frequency_Radio = nullptr;
    Gtk::RadioButton* Step_Radio = nullptr;
};

Show_Diff_Dialog_Record* Show_Diff_Dialog();
void Show_Dialog();
// The line that Apply runs for the chosen comparison and number.
std::string Command_Line();
void Take_Number_From_Scale_Window();
void Install();

}  // namespace Show_Diff_Dialog_Pkg
