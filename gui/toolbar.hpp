// The small toolbars of the dialogs: widget name "toolbar" (for the theme file), icons and text.
// Windows append their own tool buttons, separators, and their emblem at the right end.
#pragma once

#include <gtkmm/toolbar.h>
#include <gtkmm/toolbutton.h>

#include <string_view>

namespace Toolbar_Pkg {

// A new dialog toolbar (managed).
Gtk::Toolbar* Gtk_New();
// Appends a separator item.
void Append_Separator(Gtk::Toolbar& toolbar);
// Appends an invisible separator that takes the spare width, then an item holding the picture of
// the file (home "xpm" folder), so that the picture stands at the toolbar's right end.
void Append_Right_Icon(Gtk::Toolbar& toolbar, std::string_view image_file);
// Appends a tool button (managed) with the picture of the file (home "xpm" folder), the
// translated label (mnemonic with "_") and the tooltip (empty: none).
Gtk::ToolButton* Append_Button(Gtk::Toolbar& toolbar, std::string_view image_file, std::string_view label,
                               std::string_view tooltip);
// The same with the picture of a stock identifier (Globals::Stock_Image) and, for an empty
// label, the stock item's own label.
Gtk::ToolButton* Append_Stock_Button(Gtk::Toolbar& toolbar, std::string_view stock_id, std::string_view label,
                                     std::string_view tooltip);

}  // namespace Toolbar_Pkg
