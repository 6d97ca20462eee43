#include "gui/number_field.hpp"

#include <gtk/gtk.h>

#include <cstring>
#include <string>

#include "foundation/os_command.hpp"

namespace Number_Field {

namespace {

constexpr const char* Field_Mark = "orvel-number-field";

// "insert-text" of a marked field, before the field takes the text: the text with its commas as
// points goes in instead, when the user's decimal separator is a comma and the field holds no
// vector.
void On_Number_Field_Insert(GtkEditable* editable, const gchar* text, gint length, gint* position, gpointer) {
    if (text == nullptr || Os_Command::Decimal_Separator() != ',') return;
    std::string typed(text, length < 0 ? std::strlen(text) : static_cast<std::size_t>(length));
    if (typed.find(',') == std::string::npos || typed.find('|') != std::string::npos) return;
    const gchar* held = gtk_entry_get_text(GTK_ENTRY(editable));
    if (held != nullptr && std::strchr(held, '|') != nullptr) return;
    for (char& c : typed)
        if (c == ',') c = '.';
    g_signal_handlers_block_by_func(editable, reinterpret_cast<gpointer>(&On_Number_Field_Insert), nullptr);
    gtk_editable_insert_text(editable, typed.c_str(), static_cast<gint>(typed.size()), position);
    g_signal_handlers_unblock_by_func(editable, reinterpret_cast<gpointer>(&On_Number_Field_Insert), nullptr);
    g_signal_stop_emission_by_name(editable, "insert-text");
}

}  // namespace

void Take_Decimal_Comma(Gtk::Entry& entry) {
    GObject* object = G_OBJECT(entry.gobj());
    if (g_object_get_data(object, Field_Mark) != nullptr) return;
    g_object_set_data(object, Field_Mark, GINT_TO_POINTER(1));
    g_signal_connect(object, "insert-text", G_CALLBACK(&On_Number_Field_Insert), nullptr);
}

bool Takes_Decimal_Comma(const Gtk::Entry& entry) {
    return g_object_get_data(G_OBJECT(const_cast<GtkEntry*>(entry.gobj())), Field_Mark) != nullptr;
}

}  // namespace Number_Field
