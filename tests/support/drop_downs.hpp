// A combo box's drop-down as the X server shows it: the toolkit's popup window that holds it, its
// place and size on the server, how many of its rows lie inside that area, and whether the
// screen there shows their texts. A drop-down whose menu holds its rows while its window on the
// server is too small for one (an empty strip a few pixels high) shows no rows, however many the
// toolkit counts in it.
#pragma once

#include <gdkmm/pixbuf.h>
#include <gtk/gtk.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/x/x_input.hpp"

namespace Drop_Downs {

// The number of distinct colours of a picture (counting stops at Limit).
inline int Colour_Count(const Glib::RefPtr<Gdk::Pixbuf>& picture, int limit = 8) {
    if (!picture) return 0;
    std::vector<guint32> seen;
    const int channels = picture->get_n_channels();
    for (int y = 0; y < picture->get_height(); ++y) {
        const guint8* row = picture->get_pixels() + y * picture->get_rowstride();
        for (int x = 0; x < picture->get_width(); ++x) {
            const guint8* p = row + x * channels;
            const guint32 colour = (guint32(p[0]) << 16) | (guint32(p[1]) << 8) | p[2];
            if (std::find(seen.begin(), seen.end(), colour) == seen.end()) {
                seen.push_back(colour);
                if (static_cast<int>(seen.size()) >= limit) return limit;
            }
        }
    }
    return static_cast<int>(seen.size());
}

namespace Detail {
inline void Find_Arrow(GtkWidget* widget, gpointer data) {
    auto* arrow = static_cast<GtkWidget**>(data);
    if (*arrow != nullptr) return;
    if (GTK_IS_TOGGLE_BUTTON(widget)) {
        *arrow = widget;
        return;
    }
    if (GTK_IS_CONTAINER(widget) && !GTK_IS_COMBO_BOX(widget)) gtk_container_forall(GTK_CONTAINER(widget), &Find_Arrow, data);
}
}  // namespace Detail

// The combo's own toggle button: its arrow (the whole combo when it has no entry).
inline GtkWidget* Arrow_Of(GtkComboBox* combo) {
    GtkWidget* arrow = nullptr;
    gtk_container_forall(GTK_CONTAINER(combo), &Detail::Find_Arrow, &arrow);
    return arrow;
}

// The mapped popup window that shows the combo's drop-down: the one that holds its menu, or (a
// theme that shows the list as a list) its tree view; nullptr when none is mapped.
inline GtkWidget* Popup_Window_Of(GtkComboBox* combo) {
    GtkWidget* found = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* at = all; at != nullptr && found == nullptr; at = at->next) {
        auto* window = static_cast<GtkWidget*>(at->data);
        if (gtk_window_get_window_type(GTK_WINDOW(window)) != GTK_WINDOW_POPUP || !gtk_widget_get_mapped(window)) continue;
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
        if (child != nullptr && GTK_IS_MENU(child) && gtk_menu_get_attach_widget(GTK_MENU(child)) == GTK_WIDGET(combo)) {
            found = window;
        } else if (child != nullptr && GTK_IS_SCROLLED_WINDOW(child) &&
                   gtk_window_get_transient_for(GTK_WINDOW(window)) == GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(combo)))) {
            gboolean shown = FALSE;
            g_object_get(combo, "popup-shown", &shown, nullptr);
            if (shown) found = window;
        }
    }
    g_list_free(all);
    return found;
}

// Whether every row of a combo with an entry has an empty text (a history field without history
// holds one empty row): such rows draw nothing.
inline bool Texts_Empty(GtkComboBox* combo) {
    GtkTreeModel* model = gtk_combo_box_get_model(combo);
    if (model == nullptr || !gtk_combo_box_get_has_entry(combo)) return false;
    const int column = gtk_combo_box_get_entry_text_column(combo);
    if (column < 0) return false;
    GtkTreeIter iter;
    for (bool more = gtk_tree_model_get_iter_first(model, &iter); more; more = gtk_tree_model_iter_next(model, &iter)) {
        gchar* text = nullptr;
        gtk_tree_model_get(model, &iter, column, &text, -1);
        const bool empty = text == nullptr || *text == '\0';
        g_free(text);
        if (!empty) return false;
    }
    return true;
}

// What the server shows of a combo's drop-down.
struct Seen {
    bool shown = false;   // a drop-down is on the server
    X_Input::Area area;   // where, on the screen
    int rows = 0;         // its rows that lie wholly inside that area
    int items = 0;        // the rows the drop-down holds
    bool drawn = false;   // the screen there shows the rows' texts (or they have none)
    std::string Image() const {
        if (!shown) return "no drop-down";
        return std::to_string(area.width) + " x " + std::to_string(area.height) + " px with " + std::to_string(rows) + " of its " +
               std::to_string(items) + " rows inside" + (rows > 0 && !drawn ? ", not drawn" : "");
    }
    // A drop-down that shows its rows (or holds none to show).
    bool Good() const { return shown && (items == 0 || (rows > 0 && drawn)); }
};

inline Seen Look_At(GtkComboBox* combo) {
    Seen seen;
    GtkWidget* popup = Popup_Window_Of(combo);
    if (popup == nullptr || gtk_widget_get_window(popup) == nullptr) return seen;
    gdk_display_sync(gdk_display_get_default());
    const std::optional<X_Input::Area> area = X_Input::Frame_Area(X_Input::Window_Id(*Glib::wrap(GTK_WINDOW(popup))));
    if (!area) return seen;
    seen.shown = true;
    seen.area = *area;
    const int scale = gtk_widget_get_scale_factor(popup);
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(popup));
    int top = area->height, bottom = 0;
    if (child != nullptr && GTK_IS_MENU(child)) {
        GList* items = gtk_container_get_children(GTK_CONTAINER(child));
        for (GList* item = items; item != nullptr; item = item->next) {
            auto* widget = static_cast<GtkWidget*>(item->data);
            if (!GTK_IS_MENU_ITEM(widget) || !gtk_widget_get_visible(widget)) continue;
            ++seen.items;
            int x = 0, y = 0;
            if (!gtk_widget_translate_coordinates(widget, popup, 0, 0, &x, &y)) continue;
            const int height = gtk_widget_get_allocated_height(widget);
            if (height <= 1 || y < 0 || (y + height) * scale > area->height) continue;
            ++seen.rows;
            top = std::min(top, y * scale);
            bottom = std::max(bottom, (y + height) * scale);
        }
        g_list_free(items);
    } else if (child != nullptr && GTK_IS_SCROLLED_WINDOW(child)) {
        GtkWidget* view = gtk_bin_get_child(GTK_BIN(child));
        if (view != nullptr && GTK_IS_TREE_VIEW(view)) {
            GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(view));
            seen.items = model != nullptr ? gtk_tree_model_iter_n_children(model, nullptr) : 0;
            GtkTreePath *first = nullptr, *last = nullptr;
            if (seen.items > 0 && gtk_tree_view_get_visible_range(GTK_TREE_VIEW(view), &first, &last)) {
                seen.rows = gtk_tree_path_get_indices(last)[0] - gtk_tree_path_get_indices(first)[0] + 1;
                gtk_tree_path_free(first);
                gtk_tree_path_free(last);
                top = 0;
                bottom = area->height;
            }
        }
    }
    if (seen.rows > 0) {
        const X_Input::Area band{area->x, area->y + top, area->width, bottom - top};
        seen.drawn = Colour_Count(X_Input::Screen_Pixels(band)) >= 4 || Texts_Empty(combo);
    }
    return seen;
}

}  // namespace Drop_Downs
