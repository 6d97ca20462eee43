// The keys an accelerator group binds to a widget, for the tests of menus and their key labels.
#pragma once

#include <gtkmm/accelgroup.h>
#include <gtkmm/widget.h>

namespace Gui_Test {

// The keys that the group binds to one of the widget's signals, with their flags (key 0 when the
// group binds none): what a menu item's accelerator label shows.
inline GtkAccelKey Bound_Keys(Gtk::Widget& widget, const Glib::RefPtr<Gtk::AccelGroup>& group) {
    GtkAccelKey found{0, GdkModifierType(0), 0};
    GList* closures = gtk_widget_list_accel_closures(widget.gobj());
    for (GList* c = closures; c != nullptr && group; c = c->next) {
        auto* closure = static_cast<GClosure*>(c->data);
        if (gtk_accel_group_from_accel_closure(closure) != group->gobj()) continue;
        const auto same = [](GtkAccelKey*, GClosure* candidate, gpointer data) -> gboolean { return candidate == data; };
        if (const GtkAccelKey* key = gtk_accel_group_find(group->gobj(), same, closure)) found = *key;
    }
    g_list_free(closures);
    return found;
}

}  // namespace Gui_Test
