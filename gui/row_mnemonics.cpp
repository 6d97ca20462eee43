#include "gui/row_mnemonics.hpp"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "gui/stock_items.hpp"

namespace Row_Mnemonics {

namespace {

// The standard buttons of a window's row, in the order in which they keep their keys.
constexpr const char* Row_Stock[] = {"gtk-ok", "gtk-apply", "gtk-close", "gtk-help", "gtk-cancel"};

// Every label of the window with a key, shown or not yet: a part of the window that shows later
// (a frame of another mode, a page) brings its keys along, and no signal tells when it shows.
void Collect(GtkWidget* widget, std::vector<GtkLabel*>& found) {
    if (GTK_IS_LABEL(widget) && gtk_label_get_mnemonic_keyval(GTK_LABEL(widget)) != GDK_KEY_VoidSymbol)
        found.push_back(GTK_LABEL(widget));
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget), [](GtkWidget* child, gpointer data) { Collect(child, *static_cast<std::vector<GtkLabel*>*>(data)); },
            &found);
}

guint Key_Of(GtkLabel* label) { return gdk_keyval_to_lower(gtk_label_get_mnemonic_keyval(label)); }

// The row's rank of the label (its index in Row_Stock), or -1 for a label of no row button.
int Row_Rank(GtkLabel* label) {
    bool in_button = false;
    for (GtkWidget* up = gtk_widget_get_parent(GTK_WIDGET(label)); up != nullptr && !in_button; up = gtk_widget_get_parent(up))
        in_button = GTK_IS_BUTTON(up);
    if (!in_button) return -1;
    const std::string text = gtk_label_get_label(label);
    for (int rank = 0; rank < static_cast<int>(std::size(Row_Stock)); ++rank)
        if (text == Stock_Items::Label(Row_Stock[rank])) return rank;
    return -1;
}

// The label's text given the first letter or digit whose key is not in Used (and that key taken
// into Used), or without a key when it has none. In a label with markup, the tags and entities
// stay as they are and are never chosen.
void Move_Key(GtkLabel* label, std::set<guint>& used) {
    const std::string text = gtk_label_get_label(label);
    const bool markup = gtk_label_get_use_markup(label);
    struct Piece {
        std::string text;
        bool shown;  // a character shown (a tag or an entity is not one that can take the key)
    };
    // "__" is one "_" shown, a single "_" marks the key.
    std::vector<Piece> pieces;
    for (const char* at = text.c_str(); *at != '\0';) {
        if (*at == '_') {
            if (at[1] == '_') {
                pieces.push_back({"_", true});
                at += 2;
            } else {
                ++at;
            }
            continue;
        }
        if (markup && (*at == '<' || *at == '&')) {
            const char* end = std::strchr(at, *at == '<' ? '>' : ';');
            const char* next = end != nullptr ? end + 1 : at + std::strlen(at);
            pieces.push_back({std::string(at, next), false});
            at = next;
            continue;
        }
        const char* next = g_utf8_next_char(at);
        pieces.push_back({std::string(at, next), true});
        at = next;
    }
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(pieces.size()) && chosen < 0; ++i) {
        if (!pieces[i].shown) continue;
        const gunichar c = g_utf8_get_char(pieces[i].text.c_str());
        if (!g_unichar_isalnum(c)) continue;
        const guint key = gdk_keyval_to_lower(gdk_unicode_to_keyval(g_unichar_tolower(c)));
        if (!used.contains(key)) {
            chosen = i;
            used.insert(key);
        }
    }
    std::string marked;
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        if (i == chosen) marked += '_';
        // Without a key the underline is no longer read: a "_" shown is written as itself.
        marked += pieces[i].shown && pieces[i].text == "_" && chosen >= 0 ? "__" : pieces[i].text;
    }
    if (chosen < 0) {
        gtk_label_set_use_underline(label, FALSE);
        if (markup)
            gtk_label_set_markup(label, marked.c_str());
        else
            gtk_label_set_text(label, marked.c_str());
    } else if (markup) {
        gtk_label_set_markup_with_mnemonic(label, marked.c_str());
    } else {
        gtk_label_set_text_with_mnemonic(label, marked.c_str());
    }
}

// A top-level window is mapped (before its first frame), or its set of keys has changed (a label
// came, went or took another text: the toolkit tells it once the changes of a moment are done).
gboolean On_Window(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count < 1) return TRUE;
    auto* widget = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
    if (widget != nullptr && GTK_IS_WINDOW(widget) && gtk_window_get_window_type(GTK_WINDOW(widget)) == GTK_WINDOW_TOPLEVEL)
        Keep_Row_Keys(GTK_WINDOW(widget));
    return TRUE;
}

}  // namespace

void Keep_Row_Keys(GtkWindow* window) {
    std::vector<GtkLabel*> labels;
    Collect(GTK_WIDGET(window), labels);
    struct Row_Label {
        GtkLabel* label;
        int rank;
    };
    std::vector<Row_Label> row;
    for (GtkLabel* label : labels)
        if (const int rank = Row_Rank(label); rank >= 0) row.push_back({label, rank});
    if (row.empty()) return;
    std::stable_sort(row.begin(), row.end(), [](const Row_Label& a, const Row_Label& b) { return a.rank < b.rank; });
    // The row's keys, the first button of a key keeping it; the labels that must move.
    std::set<guint> kept;
    std::vector<GtkLabel*> moving;
    for (const Row_Label& r : row)
        if (!kept.insert(Key_Of(r.label)).second) moving.push_back(r.label);
    for (GtkLabel* label : labels) {
        const bool in_row = std::any_of(row.begin(), row.end(), [&](const Row_Label& r) { return r.label == label; });
        if (!in_row && kept.contains(Key_Of(label))) moving.push_back(label);
    }
    if (moving.empty()) return;
    std::set<guint> used;
    for (GtkLabel* label : labels) used.insert(Key_Of(label));
    for (GtkLabel* label : moving) Move_Key(label, used);
}

void Install() {
    static const bool installed = [] {
        g_type_class_unref(g_type_class_ref(GTK_TYPE_WINDOW));
        g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, &On_Window, nullptr, nullptr);
        g_signal_add_emission_hook(g_signal_lookup("keys-changed", GTK_TYPE_WINDOW), 0, &On_Window, nullptr, nullptr);
        return true;
    }();
    (void)installed;
}

}  // namespace Row_Mnemonics
