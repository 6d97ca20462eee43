// What the construction of the scale input window (input_dialog.cpp) and its handlers
// (input_dialog_callbacks.cpp) share: the one window and the handlers the construction connects.
#pragma once

#include <string>
#include <string_view>

#include "dialogs/dialog_base.hpp"
#include "dialogs/edit/input_dialog.hpp"

namespace Input_Dialog_Pkg {

Dialog_Base::Instance<Input_Dialog_Record>& The_Dialog();

namespace Callbacks {
void On_Compare();
void On_Open();
void On_Save();
// The line count under the tools ("(empty)", " 3 lines").
void Show_Line_Count();
// The text area's text in the program's character set.
std::string Text_Of_Area();
// The text area's text becomes the text (shown as UTF-8).
void Replace_Text(std::string_view text);
}  // namespace Callbacks

}  // namespace Input_Dialog_Pkg
