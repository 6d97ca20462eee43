// Hover texts of the program's widgets. Callers pass the English text; it is translated through
// the message catalogue before it is shown, also when the caller composed it from translated
// pieces (an untranslated composite comes back unchanged). An empty text leaves the widget with
// no hover text.
#pragma once

#include <gtkmm/widget.h>

#include <string_view>

namespace Orvel_Tooltips {

// The translated text as the widget's plain hover text.
void Set_Tooltip(Gtk::Widget& widget, std::string_view text);
// The translated text as the widget's hover text, read as Pango markup (<b>, <sup> ...).
void Set_Tooltip_Markup(Gtk::Widget& widget, std::string_view text);

}  // namespace Orvel_Tooltips
