#include "gui/toolbar.hpp"

#include <gtkmm/separatortoolitem.h>
#include <gtkmm/toolitem.h>

#include "gui/globals.hpp"

namespace Toolbar_Pkg {

Gtk::Toolbar* Gtk_New() {
    auto* toolbar = Gtk::manage(new Gtk::Toolbar());
    toolbar->set_name("toolbar");
    toolbar->set_toolbar_style(Gtk::TOOLBAR_BOTH);
    return toolbar;
}

void Append_Separator(Gtk::Toolbar& toolbar) { toolbar.append(*Gtk::manage(new Gtk::SeparatorToolItem())); }

void Append_Right_Icon(Gtk::Toolbar& toolbar, std::string_view image_file) {
    auto* spring = Gtk::manage(new Gtk::SeparatorToolItem());
    spring->set_draw(false);
    spring->set_expand(true);
    toolbar.append(*spring);
    auto* emblem = Gtk::manage(new Gtk::ToolItem());
    emblem->add(*Globals::Image_From_File(image_file, "xpm"));
    toolbar.append(*emblem);
}

}  // namespace Toolbar_Pkg
