// Text of the player's files and folders as the toolkit shows it (UTF-8).
#pragma once

#include <string>

namespace Tembrix {

// The bytes of a file's text: kept when they are UTF-8, else read as Latin-1; control characters
// become spaces.
std::string Gui_Text(const std::string& bytes);

}  // namespace Tembrix
