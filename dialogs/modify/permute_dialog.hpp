// The "Permute Scale Intervals" dialog (Modify > _Permute...): steps through the permutations of
// the current scale's step intervals. Each button sends its line at once:
//   back "permute -1", forward "permute 1", "_Random" "permute/random",
//   "_Min. Attribute" "permute/attribute", "_Egalize" "permute/egalize";
// after it, with "_Show scale steps on a line" on and only when the line succeeded (no error,
// warning or cancellation), "show/interval/line". "Show _Attributes" sends "show/attribute scale"
// alone. The row holds Close, Stop (which cancels a long permutation search) and Help.
//
// Window registry: "Permute_Dialog_Pkg", no arguments. Kept for the run: the check's state at
// the last permutation click (a change of the check alone is not kept). No refresh routine.
// GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>

#include <string_view>

#include "dialogs/dialog_base.hpp"

namespace Permute_Dialog_Pkg {

class Permute_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::CheckButton* Show_Steps_Check = nullptr;
    Gtk::Button* Previous_Button = nullptr;
    Gtk::Button* Next_Button = nullptr;
    Gtk::Button* Random_Button = nullptr;
    Gtk::Button* Min_Attribute_Button = nullptr;
    Gtk::Button* Egalize_Button = nullptr;
    Gtk::Button* Attributes_Button = nullptr;
};

// The open dialog, or nullptr.
Permute_Dialog_Record* Permute_Dialog();
// "_Show scale steps on a line" at the last permutation click (off at start).
inline bool Show_Steps = false;

void Show_Dialog();
void Install();

namespace Callbacks {
// Sends the permutation line, keeps the check's state and lists the steps as asked.
void Permute(std::string_view line);
}  // namespace Callbacks

}  // namespace Permute_Dialog_Pkg
