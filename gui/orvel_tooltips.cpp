/*
 * Both setters look the text up before showing it, so markup tags have to be part of the
 * catalogue's key.
 */
#include "gui/orvel_tooltips.hpp"

#include "foundation/orvel_intl.hpp"

namespace Orvel_Tooltips {

void Set_Tooltip(Gtk::Widget& widget, std::string_view text) {
    widget.set_tooltip_text(Orvel_Intl::Translate(text));
}

void Set_Tooltip_Markup(Gtk::Widget& widget, std::string_view text) {
    widget.set_tooltip_markup(Orvel_Intl::Translate(text));
}

}  // namespace Orvel_Tooltips
