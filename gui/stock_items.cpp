/*
 * Fills a constant table from the entries of stock_items.def and answers each look-up with a walk
 * from its front.
 */
#include "gui/stock_items.hpp"

#include <algorithm>
#include <iterator>

#include "foundation/orvel_intl.hpp"

namespace Stock_Items {

namespace {

constexpr Stock_Item Table[] = {
#define ORVEL_STOCK_ITEM(Id, Label, Icon) {Id, Label, Icon},
#include "gui/stock_items.def"
#undef ORVEL_STOCK_ITEM
};

}  // namespace

std::span<const Stock_Item> All() { return Table; }

const Stock_Item* Find(std::string_view id) {
    const auto found = std::find_if(std::begin(Table), std::end(Table), [&](const Stock_Item& s) { return s.id == id; });
    // The pointer leads into the static table, so it stays valid for the whole run and is not to
    // be freed.
    return found == std::end(Table) ? nullptr : found;
}

std::string Label(std::string_view id) {
    const Stock_Item* item = Find(id);
    return item == nullptr ? std::string(id) : Orvel_Intl::Translate_Gtk(item->label);
}

}  // namespace Stock_Items
