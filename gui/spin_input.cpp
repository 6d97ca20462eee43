#include "gui/spin_input.hpp"

#include <gtk/gtk.h>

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
        return true;
    }();
    (void)installed;
}

}  // namespace Spin_Input
