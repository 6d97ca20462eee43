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

// The combo that holds the widget as its own part (its arrow), or nullptr.
GtkComboBox* Combo_Of(GtkWidget* part) {
    for (GtkWidget* up = gtk_widget_get_parent(part); up != nullptr; up = gtk_widget_get_parent(up))
        if (GTK_IS_COMBO_BOX(up)) return GTK_COMBO_BOX(up);
    return nullptr;
}

// Space or Return on a combo without an entry turns its toggle button on, whose toggled handler
// opens the drop-down. The hook runs before that handler: the button's class handler has made it
// active, its instance handlers (the combo's among them) come next.
gboolean On_Toggled(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count < 1) return TRUE;
    auto* button = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
    if (button == nullptr || !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button))) return TRUE;
    if (GtkComboBox* combo = Combo_Of(button)) Attach(combo);
    return TRUE;
}

// A click on the arrow of a combo in menu form opens its drop-down from the press itself: the
// combo's own press handler sizes and places the menu and shows it, and only then turns the
// toggle button on. A list that came with the toggle would come into a menu already sized for no
// rows: an empty strip that stays open. The hook runs before every handler of the press.
gboolean On_Press(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count < 1) return TRUE;
    auto* widget = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
    if (widget == nullptr || !GTK_IS_TOGGLE_BUTTON(widget)) return TRUE;
    if (GtkComboBox* combo = Combo_Of(widget)) Attach(combo);
    return TRUE;
}

void Install_Hooks() {
    static const bool installed = [] {
        g_type_class_unref(g_type_class_ref(GTK_TYPE_TOGGLE_BUTTON));
        g_signal_add_emission_hook(g_signal_lookup("toggled", GTK_TYPE_TOGGLE_BUTTON), 0, &On_Toggled, nullptr, nullptr);
        g_signal_add_emission_hook(g_signal_lookup("button-press-event", GTK_TYPE_WIDGET), 0, &On_Press, nullptr, nullptr);
        return true;
    }();
    (void)installed;
}

}  // namespace

void On_First_Popup(Gtk::ComboBox& combo, std::function<Glib::RefPtr<Gtk::TreeModel>()> list) {
    Install_Hooks();
    combo.set_button_sensitivity(Gtk::SENSITIVITY_ON);
    g_object_set_data_full(G_OBJECT(combo.gobj()), Maker_Key, new List_Maker(std::move(list)),
                           [](gpointer data) { delete static_cast<List_Maker*>(data); });
    // "popup" (Alt+Down, a program's popup) runs its own handler last: the list is in before
    // the drop-down is made.
    g_signal_connect(combo.gobj(), "popup", G_CALLBACK(&On_Popup), nullptr);
}

}  // namespace Late_List
