#include "gui/spin_input.hpp"

#include <gtk/gtk.h>

#include <cstring>
#include <string>

namespace Spin_Input {

namespace {

using Input_Handler = gint (*)(GtkSpinButton*, gdouble*);

Input_Handler& Previous() {
    static Input_Handler previous = nullptr;
    return previous;
}

// The class handler of "input": it runs after the handlers connected before it, and the answer
// of the last handler is the one the spin button takes.
gint On_Input(GtkSpinButton* spin, gdouble* value) {
    const char* text = gtk_entry_get_text(GTK_ENTRY(spin));
    if (gtk_spin_button_get_digits(spin) > 0 && text != nullptr && std::string(text).find(',') != std::string::npos) {
        double read = 0;
        if (!Read_Decimal(text, read)) return GTK_INPUT_ERROR;
        *value = read;
        return TRUE;
    }
    return Previous() != nullptr ? Previous()(spin, value) : FALSE;
}

using Insert_Handler = void (*)(GtkEditable*, const gchar*, gint, gint*);

Insert_Handler& Previous_Insert() {
    static Insert_Handler previous = nullptr;
    return previous;
}

// The class handler of "insert-text": a spin button that takes numbers alone (numeric) lets in
// the C locale's point, not a comma, and would drop the comma of "1,5" as it is typed ("15").
// In a field of decimals the comma goes in as the point.
void On_Insert_Text(GtkEditable* editable, const gchar* text, gint length, gint* position) {
    GtkSpinButton* spin = GTK_SPIN_BUTTON(editable);
    if (text != nullptr && gtk_spin_button_get_numeric(spin) && gtk_spin_button_get_digits(spin) > 0) {
        std::string typed(text, length < 0 ? std::strlen(text) : static_cast<std::size_t>(length));
        if (typed.find(',') != std::string::npos) {
            for (char& c : typed)
                if (c == ',') c = '.';
            Previous_Insert()(editable, typed.c_str(), static_cast<gint>(typed.size()), position);
            return;
        }
    }
    Previous_Insert()(editable, text, length, position);
}

}  // namespace

bool Read_Decimal(const char* text, double& value) {
    std::string number(text);
    for (char& c : number)
        if (c == ',') c = '.';
    char* end = nullptr;
    const double read = g_ascii_strtod(number.c_str(), &end);
    if (end == number.c_str()) return false;
    value = read;
    return true;
}

void Install() {
    static const bool installed = [] {
        auto* spin_class = static_cast<GtkSpinButtonClass*>(g_type_class_ref(GTK_TYPE_SPIN_BUTTON));
        Previous() = spin_class->input;
        spin_class->input = &On_Input;
        auto* editable = static_cast<GtkEditableInterface*>(g_type_interface_peek(spin_class, GTK_TYPE_EDITABLE));
        if (editable != nullptr && editable->insert_text != nullptr) {
            Previous_Insert() = editable->insert_text;
            editable->insert_text = &On_Insert_Text;
        }
        return true;
    }();
    (void)installed;
}

}  // namespace Spin_Input
