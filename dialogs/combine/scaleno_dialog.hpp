// The scale-number question: asks for one slot number (0 .. Scale_Count + Undo_Slots) and runs a
// command with it, or hands it back to a caller that waits.
//
// Registered as "Scaleno_Dialog_Pkg" with the arguments of the Combine items: "true" to start at
// 1 ("false": at 0), the title, the help key and the command text ("<>" takes the verb from the
// help key). These questions are not modal: the main window waits while one is open, and a second
// request while one is open changes nothing. "Scaleno_Dialog_Pkg.Close" closes an open question
// (the main window's break and the end of its waiting state).
#pragma once

#include <gtkmm/button.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "dialogs/dialog_base.hpp"
#include "dialogs/view/scale_number_link.hpp"

namespace Scaleno_Dialog_Pkg {

class Scaleno_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Scale_Number_Link::Rows Number;
    std::string Command;
    bool Modal = false;
};

// The open question, null while none is open.
Scaleno_Dialog_Record* Scaleno_Dialog();
// -1 while a question is open and after one closed without OK; the number chosen by OK.
inline int32_t Scale_Number = -1;

// Opens the question. Modal: returns when it has closed, the answer in Scale_Number; otherwise
// returns at once. A question already open stays as it is.
void Ask_Scale_Number(int32_t initial, std::string_view title, std::string_view help_key, std::string_view command,
                      bool modal);
// The number takes the Scale window's slot when the question is open and coupled with it.
void Take_Number_From_Scale_Window();

void Install();

}  // namespace Scaleno_Dialog_Pkg
