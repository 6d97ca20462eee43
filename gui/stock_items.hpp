// The stock items of the toolkit in their GTK 3 form. GTK 3 has no stock system any more; the
// windows still name their standard buttons and pictures by stock identifier ("gtk-open",
// "gtk-quit"), and this table gives each identifier its label and its icon-theme picture.
// The program's own stock icons ("orvel-32", "gtk-calc" ...) are pictures of the home directory,
// registered by Globals::Register_Stock_Icons; Globals::Stock_Image serves both kinds.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Stock_Items {

struct Stock_Item {
    std::string_view id;         // "gtk-open"
    std::string_view label;      // "_Open": the mnemonic letter follows "_"
    std::string_view icon_name;  // "document-open"; empty for a stock item without picture
};

// Every stock item of the table.
std::span<const Stock_Item> All();
// The stock item of the identifier; nullptr for an identifier that is not in the table.
const Stock_Item* Find(std::string_view id);
// The label of the identifier in the toolkit's own translation (with its "_"); the identifier itself when unknown.
std::string Label(std::string_view id);

}  // namespace Stock_Items
