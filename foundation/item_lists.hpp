// The value lists that dialogs and their checks read from one text: only the text before the
// first "(" counts (what follows is a comment); items are separated by blanks, ":", ",", line
// feeds and tabs; an item that begins with "|" runs to the next ">" inclusive, blanks and all (a
// prime vector "|1 -1 0>" is one item; one without its ">" runs to the end). Raises nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Item_Lists {

std::vector<std::string> Split_Items(std::string_view text);
int Count_Items(std::string_view text);

}  // namespace Item_Lists
