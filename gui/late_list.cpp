#include "gui/late_list.hpp"

#include "gui/callback_support.hpp"

namespace Late_List {

namespace {

using List_Maker = std::function<Glib::RefPtr<Gtk::TreeModel>()>;

void On_Popup(GtkComboBox* combo, gpointer data) {
    Callback_Support::Guarded([combo, data] {
        if (gtk_combo_box_get_model(combo) != nullptr) return;
        const Glib::RefPtr<Gtk::TreeModel> list = (*static_cast<List_Maker*>(data))();
        if (list) gtk_combo_box_set_model(combo, list->gobj());
    })();
}

}  // namespace

void On_First_Popup(Gtk::ComboBox& combo, std::function<Glib::RefPtr<Gtk::TreeModel>()> list) {
    combo.set_button_sensitivity(Gtk::SENSITIVITY_ON);
    // "popup" runs its own handler last: the list is in before the drop-down is made.
    g_signal_connect_data(combo.gobj(), "popup", G_CALLBACK(&On_Popup), new List_Maker(std::move(list)),
                          [](gpointer data, GClosure*) { delete static_cast<List_Maker*>(data); }, GConnectFlags(0));
}

}  // namespace Late_List
