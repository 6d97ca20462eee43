// The value lists of one text.
#include "foundation/item_lists.hpp"

namespace Item_Lists {

std::vector<std::string> Split_Items(std::string_view text) {
    // With no "(", find gives npos and substr keeps the whole text; a "(" inside a "|" item cuts
    // that too.
    text = text.substr(0, text.find('('));
    constexpr std::string_view Separators = " :,\n\t";
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < text.size()) {
        if (Separators.find(text[i]) != std::string_view::npos) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        // Tested only where an item starts: "a|1 2>" gives "a|1" and "2>", while "|1 0>5" gives
        // "|1 0>" and "5".
        if (text[i] == '|') {
            const std::size_t end = text.find('>', i);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else {
            while (i < text.size() && Separators.find(text[i]) == std::string_view::npos) ++i;
        }
        // Never empty, since i has moved past start.
        items.emplace_back(text.substr(start, i - start));
    }
    return items;
}

int Count_Items(std::string_view text) { return static_cast<int>(Split_Items(text).size()); }

}  // namespace Item_Lists
