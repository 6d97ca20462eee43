// The note display's view, one value for the program: 0 the bar view, 1 the keyboard view. The
// settings store keeps it as the 4-byte value "nwc"; the display reads it when it opens and its
// view menu changes it. Any thread may read or change it.
#pragma once

#include <cstdint>

namespace Tembrix {

enum Display_View : int32_t { View_Bar = 0, View_Keyboard = 1 };

// The view; any value other than 1 is the bar view.
Display_View View_Setting_Get();
void View_Setting_Set(int32_t view);

}  // namespace Tembrix
