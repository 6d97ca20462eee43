#include "gui/late_list.hpp"

#include "gui/callback_support.hpp"

namespace Late_List {

namespace {

using List_Maker = std::function<Glib::RefPtr<Gtk::TreeModel>()>;

// The combo's list maker, kept on the combo while its list has not come.
constexpr const char* Maker_Key = "orvel-late-list";

// The list goes into the combo once, before its drop-down is made.
void Attach(GtkComboBox* combo) {
    if (gtk_combo_box_get_model(combo) != nullptr) return;
    auto* maker = static_cast<List_Maker*>(g_object_get_data(G_OBJECT(combo), Maker_Key));
    if (maker == nullptr) return;
    Callback_Support::Guarded([combo, maker] {
        const Glib::RefPtr<Gtk::TreeModel> list = (*maker)();
        if (list) gtk_combo_box_set_model(combo, list->gobj());
    })();
}

void On_Popup(GtkComboBox* combo, gpointer) { Attach(combo); }

// A click on the arrow (or Space on a combo without an entry) opens the drop-down from the
// toggled handler of the combo's own toggle button, without the combo's "popup" signal. The
// hook runs before that handler: the button's class handler has made it active, its instance
// handlers (the combo's among them) come next.
gboolean On_Toggled(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count < 1) return TRUE;
    auto* button = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
    if (button == nullptr || !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button))) return TRUE;
    for (GtkWidget* up = gtk_widget_get_parent(button); up != nullptr; up = gtk_widget_get_parent(up))
        if (GTK_IS_COMBO_BOX(up)) {
            Attach(GTK_COMBO_BOX(up));
            break;
        }
    return TRUE;
}

void Install_Toggle_Hook() {
    static const bool installed = [] {
        g_type_class_unref(g_type_class_ref(GTK_TYPE_TOGGLE_BUTTON));
        g_signal_add_emission_hook(g_signal_lookup("toggled", GTK_TYPE_TOGGLE_BUTTON), 0, &On_Toggled, nullptr, nullptr);
        return true;
    }();
    (void)installed;
}

}  // namespace

void On_First_Popup(Gtk::ComboBox& combo, std::function<Glib::RefPtr<Gtk::TreeModel>()> list) {
    Install_Toggle_Hook();
    combo.set_button_sensitivity(Gtk::SENSITIVITY_ON);
    g_object_set_data_full(G_OBJECT(combo.gobj()), Maker_Key, new List_Maker(std::move(list)),
                           [](gpointer data) { delete static_cast<List_Maker*>(data); });
    // "popup" (Alt+Down, a program's popup) runs its own handler last: the list is in before
    // the drop-down is made.
    g_signal_connect(combo.gobj(), "popup", G_CALLBACK(&On_Popup), nullptr);
}

}  // namespace Late_List
