// The conversion between the internal 8-bit text and the front end's UTF-8.
#include "command/scale_win_interface.hpp"

namespace Scale_Win_Interface {

// Until the UTF-8 unit of the foundation is in, texts pass unchanged.
std::string To_Display_Text(std::string_view text) { return std::string(text); }

std::string From_Display_Text(std::string_view text) { return std::string(text); }

}  // namespace Scale_Win_Interface
