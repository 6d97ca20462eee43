#include "gui/toolkit_caches.hpp"

#include <gtk/gtk.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/stock_items.hpp"

namespace Toolkit_Caches {

namespace {

// The icons held, each one reference of ours.
std::vector<GtkIconInfo*>& Pinned() {
    static std::vector<GtkIconInfo*> pinned;
    return pinned;
}

void Hold(GtkIconInfo* info) {
    if (info != nullptr) Pinned().push_back(info);
}

// An image's icon as the toolkit looks it up for a widget: by its names, at the widget's text
// direction, through the icon theme's built-in pictures too (the look-up of an icon helper, whose
// key the theme's cache must meet exactly).
void Hold_Image_Icon(GtkIconTheme* theme, GIcon* icon, int size, int scale) {
    const GtkIconLookupFlags direction =
        gtk_widget_get_default_direction() == GTK_TEXT_DIR_RTL ? GTK_ICON_LOOKUP_DIR_RTL : GTK_ICON_LOOKUP_DIR_LTR;
    const auto flags = static_cast<GtkIconLookupFlags>(GTK_ICON_LOOKUP_USE_BUILTIN | direction);
    Hold(gtk_icon_theme_lookup_by_gicon_for_scale(theme, icon, size, scale, flags));
    g_object_unref(icon);
}

// The pixel sizes of the icon sizes that the dialogs' pictures take.
std::vector<int> Image_Sizes() {
    std::vector<int> sizes;
    for (const GtkIconSize size : {GTK_ICON_SIZE_MENU, GTK_ICON_SIZE_BUTTON, GTK_ICON_SIZE_SMALL_TOOLBAR,
                                   GTK_ICON_SIZE_LARGE_TOOLBAR}) {
        int width = 0, height = 0;
        if (gtk_icon_size_lookup(size, &width, &height) && std::find(sizes.begin(), sizes.end(), std::min(width, height)) == sizes.end())
            sizes.push_back(std::min(width, height));
    }
    return sizes;
}

gboolean Pin_At_Idle(gpointer) {
    Pin_Icons();
    return G_SOURCE_REMOVE;
}

void On_Theme_Changed(GtkIconTheme*, gpointer) { g_idle_add(&Pin_At_Idle, nullptr); }

// Every entry gets the character that the toolkit's own search would choose first, before its
// style is first worked out.
gboolean On_Parent_Set(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
    auto* widget = static_cast<GObject*>(g_value_get_object(&values[0]));
    if (GTK_IS_ENTRY(widget)) {
        GtkEntry* entry = GTK_ENTRY(widget);
        gboolean set = FALSE;
        g_object_get(entry, "invisible-char-set", &set, nullptr);
        if (!set) gtk_entry_set_invisible_char(entry, 0x25cf);
    }
    return TRUE;
}

// The check and radio marks of the toolkit's own theme. Its style rules draw them as recoloured
// pictures, which the toolkit reads and renders anew, through the SVG reader, each time the style
// of a marked check or radio button is worked out (when the window opens, gains or loses the
// focus, and at every pointer over it): in a dialog of a few check boxes and radio buttons that
// was as much work as all the rest of its first frame. The same pictures named through the icon
// theme are read once and kept with their colours; the rules below name them so, for the same
// marks, selectors and colours, just above the theme's own rules (the settings' priority; the user's style rules still
// come later). Only for the toolkit's own theme, whose pictures these are.
constexpr const char* Own_Theme = "Adwaita";
constexpr const char* Own_Theme_Marks = "/org/gtk/libgtk/theme/Adwaita/assets";
constexpr const char* Mark_Rules =
    "check:checked { -gtk-icon-source: -gtk-icontheme(\"check-symbolic\"); }\n"
    "check:indeterminate { -gtk-icon-source: -gtk-icontheme(\"dash-symbolic\"); }\n"
    "treeview.view radio:checked:selected, radio:checked { -gtk-icon-source: -gtk-icontheme(\"bullet-symbolic\"); }\n"
    "treeview.view radio:indeterminate:selected, radio:indeterminate { -gtk-icon-source: -gtk-icontheme(\"dash-symbolic\"); }\n";

GtkCssProvider* Marks_Provider = nullptr;
bool Marks_Path_Added = false;
bool Marks_Allowed = true;

void Name_Marks(bool on) {
    GdkScreen* screen = gdk_screen_get_default();
    if (screen == nullptr || on == (Marks_Provider != nullptr)) return;
    if (on) {
        if (!Marks_Path_Added) {
            gtk_icon_theme_add_resource_path(gtk_icon_theme_get_default(), Own_Theme_Marks);
            Marks_Path_Added = true;
        }
        Marks_Provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(Marks_Provider, Mark_Rules, -1, nullptr);
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(Marks_Provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_SETTINGS + 1);
    } else {
        gtk_style_context_remove_provider_for_screen(screen, GTK_STYLE_PROVIDER(Marks_Provider));
        g_clear_object(&Marks_Provider);
    }
}

void Follow_Theme() {
    GtkSettings* settings = gtk_settings_get_default();
    if (settings == nullptr) return;
    gchar* name = nullptr;
    g_object_get(settings, "gtk-theme-name", &name, nullptr);
    const bool own = name != nullptr && std::string(name) == Own_Theme;
    g_free(name);
    Name_Marks(own && Marks_Allowed);
}

void On_Theme_Name(GObject*, GParamSpec*, gpointer) { Follow_Theme(); }

// A drop-down list's closed field measures every row of its list, so that it keeps one width
// whichever row it shows, and it does so for every size the window's layout asks of it: with a
// few dozen rows, a good part of a dialog's first frame. When the field first shows, its width is
// measured over the rows once and kept as its least width, and it measures the row it shows
// alone from then on. A change of the rows, of the list or of the font lets the field measure
// all rows again as the toolkit does, and its width is kept anew once the program is idle.
struct Kept_Width {
    GtkComboBox* combo = nullptr;
    GtkTreeModel* model = nullptr;  // the list whose changes are followed
    std::string font;                // the field's font when its width was measured
    bool kept = false;
    guint idle = 0;
};

GQuark Kept_Width_Quark() {
    static const GQuark quark = g_quark_from_static_string("orvel-kept-list-width");
    return quark;
}

std::string Font_Of(GtkWidget* widget) {
    const PangoFontDescription* font = pango_context_get_font_description(gtk_widget_get_pango_context(widget));
    if (font == nullptr) return {};
    gchar* text = pango_font_description_to_string(font);
    std::string result = text != nullptr ? text : "";
    g_free(text);
    return result;
}

void Keep_List_Width(GtkComboBox* combo);

void Release_Width(Kept_Width& state) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(state.combo));
    if (state.kept && GTK_IS_CELL_VIEW(child)) {
        gtk_widget_set_size_request(child, -1, -1);
        gtk_cell_view_set_fit_model(GTK_CELL_VIEW(child), TRUE);
    }
    state.kept = false;
}

gboolean Keep_Again(gpointer data) {
    auto* state = static_cast<Kept_Width*>(data);
    state->idle = 0;
    if (gtk_widget_get_visible(GTK_WIDGET(state->combo))) Keep_List_Width(state->combo);
    return G_SOURCE_REMOVE;
}

void Measure_Again(Kept_Width& state) {
    Release_Width(state);
    if (state.idle == 0) state.idle = g_idle_add(&Keep_Again, &state);
}

void On_Rows_Changed(Kept_Width* state) { Measure_Again(*state); }

// Lets go of the list followed (which may have gone already: the weak pointer is then null).
void Leave_Model(Kept_Width& state) {
    if (state.model == nullptr) return;
    g_signal_handlers_disconnect_by_data(state.model, &state);
    g_object_remove_weak_pointer(G_OBJECT(state.model), reinterpret_cast<gpointer*>(&state.model));
    state.model = nullptr;
}

void Follow_Model(Kept_Width& state) {
    GtkTreeModel* model = gtk_combo_box_get_model(state.combo);
    if (model == state.model) return;
    Leave_Model(state);
    if (model == nullptr) return;
    state.model = model;
    g_object_add_weak_pointer(G_OBJECT(model), reinterpret_cast<gpointer*>(&state.model));
    for (const char* change : {"row-inserted", "row-deleted", "row-changed", "rows-reordered"})
        g_signal_connect_swapped(model, change, G_CALLBACK(&On_Rows_Changed), &state);
}

void On_Model(GObject*, GParamSpec*, gpointer data) {
    auto* state = static_cast<Kept_Width*>(data);
    Follow_Model(*state);
    Measure_Again(*state);
}

void On_Field_Style(GtkWidget* child, gpointer data) {
    auto* state = static_cast<Kept_Width*>(data);
    if (state->kept && Font_Of(child) != state->font) Measure_Again(*state);
}

void Forget_Width(gpointer data) {
    auto* state = static_cast<Kept_Width*>(data);
    if (state->idle != 0) g_source_remove(state->idle);
    Leave_Model(*state);
    delete state;
}

Kept_Width& Width_State(GtkComboBox* combo, GtkWidget* child) {
    if (auto* state = static_cast<Kept_Width*>(g_object_get_qdata(G_OBJECT(combo), Kept_Width_Quark()))) return *state;
    auto* state = new Kept_Width;
    state->combo = combo;
    g_object_set_qdata_full(G_OBJECT(combo), Kept_Width_Quark(), state, &Forget_Width);
    g_signal_connect(combo, "notify::model", G_CALLBACK(&On_Model), state);
    g_signal_connect(child, "style-updated", G_CALLBACK(&On_Field_Style), state);
    Follow_Model(*state);
    return *state;
}

void Keep_List_Width(GtkComboBox* combo) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(combo));
    if (!GTK_IS_CELL_VIEW(child) || gtk_combo_box_get_model(combo) == nullptr) return;
    Kept_Width& state = Width_State(combo, child);
    if (state.kept || !gtk_cell_view_get_fit_model(GTK_CELL_VIEW(child))) return;
    int least = 0, width = 0;
    gtk_widget_get_preferred_width(child, &least, &width);
    // A list whose rows may shrink (shortened texts) keeps the toolkit's way.
    if (least != width) return;
    state.font = Font_Of(child);
    state.kept = true;
    gtk_widget_set_size_request(child, width, -1);
    gtk_cell_view_set_fit_model(GTK_CELL_VIEW(child), FALSE);
}

gboolean On_Show(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
    auto* widget = static_cast<GObject*>(g_value_get_object(&values[0]));
    if (GTK_IS_COMBO_BOX(widget)) Keep_List_Width(GTK_COMBO_BOX(widget));
    return TRUE;
}

}  // namespace

void Pin_Icons() {
    for (GtkIconInfo* info : Pinned()) g_object_unref(info);
    Pinned().clear();
    GtkIconTheme* theme = gtk_icon_theme_get_default();
    if (theme == nullptr) return;
    GdkScreen* screen = gdk_screen_get_default();
    const int scale = screen == nullptr ? 1 : std::max(1, gdk_window_get_scale_factor(gdk_screen_get_root_window(screen)));
    const std::vector<int> sizes = Image_Sizes();
    // The pictures of the standard buttons and of the menus' items.
    for (const Stock_Items::Stock_Item& item : Stock_Items::All()) {
        if (item.icon_name.empty()) continue;
        const std::string name(item.icon_name);
        for (const int size : sizes) Hold_Image_Icon(theme, g_themed_icon_new(name.c_str()), size, scale);
    }
    // The signs of the spin buttons, with the fallbacks by which the toolkit names them.
    int menu_width = 16, menu_height = 16;
    gtk_icon_size_lookup(GTK_ICON_SIZE_MENU, &menu_width, &menu_height);
    for (const char* sign : {"list-add-symbolic", "list-remove-symbolic"})
        Hold_Image_Icon(theme, g_themed_icon_new_with_default_fallbacks(sign), std::min(menu_width, menu_height), scale);
    // The arrows that the theme's style rules draw (drop-down lists, menus, expanders).
    for (const char* arrow : {"pan-down-symbolic", "pan-up-symbolic", "pan-end-symbolic", "pan-start-symbolic"})
        Hold(gtk_icon_theme_lookup_icon_for_scale(theme, arrow, 16, scale, GTK_ICON_LOOKUP_USE_BUILTIN));
    // The check and radio marks, at the size at which the theme's rules draw them.
    if (Marks_Provider != nullptr)
        for (const char* mark : {"check-symbolic", "bullet-symbolic", "dash-symbolic"})
            Hold(gtk_icon_theme_lookup_icon_for_scale(theme, mark, 14, scale, GTK_ICON_LOOKUP_USE_BUILTIN));
}

int Pinned_Icons() { return static_cast<int>(Pinned().size()); }

bool Marks_Through_Icon_Theme() { return Marks_Provider != nullptr; }

void Set_Marks_Through_Icon_Theme(bool on) {
    Marks_Allowed = on;
    Follow_Theme();
}

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    g_signal_add_emission_hook(g_signal_lookup("parent-set", GTK_TYPE_WIDGET), 0, &On_Parent_Set, nullptr, nullptr);
    g_signal_add_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), 0, &On_Show, nullptr, nullptr);
    Follow_Theme();
    if (GtkSettings* settings = gtk_settings_get_default())
        g_signal_connect(settings, "notify::gtk-theme-name", G_CALLBACK(&On_Theme_Name), nullptr);
    if (GtkIconTheme* theme = gtk_icon_theme_get_default())
        g_signal_connect(theme, "changed", G_CALLBACK(&On_Theme_Changed), nullptr);
    g_idle_add(&Pin_At_Idle, nullptr);
}

}  // namespace Toolkit_Caches
