/*
 * Builds toolbars from managed widgets, so that the container each is added to owns it and callers
 * only borrow the returned pointers. Both button functions choose a picture and a label and leave
 * the rest to Append_With. Items go to the end, so the order of calls is the order on the toolbar.
 */
#include "gui/toolbar.hpp"

#include <gtkmm/separatortoolitem.h>
#include <gtkmm/toolitem.h>

#include "foundation/orvel_intl.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Toolbar_Pkg {

namespace {

Gtk::ToolButton* Append_With(Gtk::Toolbar& toolbar, Gtk::Widget* picture, const std::string& label, std::string_view tooltip) {
    // The button's constructor takes the picture by reference, so an empty image stands in for a
    // null pointer.
    if (picture == nullptr) picture = Gtk::manage(new Gtk::Image());
    auto* button = Gtk::manage(new Gtk::ToolButton(*picture, label));
    button->set_use_underline(true);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    toolbar.append(*button);
    return button;
}

}  // namespace

Gtk::Toolbar* Gtk_New() {
    auto* toolbar = Gtk::manage(new Gtk::Toolbar());
    toolbar->set_name("toolbar");
    toolbar->set_toolbar_style(Gtk::TOOLBAR_BOTH);
    return toolbar;
}

void Append_Separator(Gtk::Toolbar& toolbar) { toolbar.append(*Gtk::manage(new Gtk::SeparatorToolItem())); }

// To be called last: an item appended afterwards would stand to the right of the picture.
void Append_Right_Icon(Gtk::Toolbar& toolbar, std::string_view image_file) {
    auto* spring = Gtk::manage(new Gtk::SeparatorToolItem());
    spring->set_draw(false);
    spring->set_expand(true);
    toolbar.append(*spring);
    auto* emblem = Gtk::manage(new Gtk::ToolItem());
    emblem->add(*Globals::Image_From_File(image_file, "xpm"));
    toolbar.append(*emblem);
}

Gtk::ToolButton* Append_Button(Gtk::Toolbar& toolbar, std::string_view image_file, std::string_view label,
                               std::string_view tooltip) {
    return Append_With(toolbar, Globals::Image_From_File(image_file, "xpm"), Orvel_Intl::Translate(label), tooltip);
}

Gtk::ToolButton* Append_Stock_Button(Gtk::Toolbar& toolbar, std::string_view stock_id, std::string_view label,
                                     std::string_view tooltip) {
    // The stock item's label is passed on as it comes; only the caller's own goes through
    // Translate.
    return Append_With(toolbar, Globals::Stock_Image(stock_id, Gtk::ICON_SIZE_LARGE_TOOLBAR),
                       label.empty() ? Globals::Stock_Label(stock_id) : Orvel_Intl::Translate(label), tooltip);
}

}  // namespace Toolbar_Pkg
