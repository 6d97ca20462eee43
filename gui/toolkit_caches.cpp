#include "gui/toolkit_caches.hpp"

#include <gtk/gtk.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "gui/stock_items.hpp"

namespace Toolkit_Caches {

namespace {

// The icons held, each one reference of ours, given back when they are pinned anew and at the
// program's end (a vector that went without giving them back would leave them unreachable).
struct Held_Icons {
    std::vector<GtkIconInfo*> icons;
    void Release() {
        for (GtkIconInfo* info : icons) g_object_unref(info);
        icons.clear();
    }
    ~Held_Icons() { Release(); }
};

Held_Icons& Pinned() {
    static Held_Icons pinned;
    return pinned;
}

void Hold(GtkIconInfo* info) {
    if (info != nullptr) Pinned().icons.push_back(info);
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

// Whether the icons are to be pinned (from Pin_Icons_When_Idle on), and the idle call that will.
bool Pinning = false;
guint Pin_Call = 0;

gboolean Pin_At_Idle(gpointer) {
    Pin_Call = 0;
    Pin_Icons();
    return G_SOURCE_REMOVE;
}

void Pin_Later() {
    if (Pin_Call == 0) Pin_Call = g_idle_add(&Pin_At_Idle, nullptr);
}

// A change of the theme (the program's own pictures' search path is added at start) pins anew,
// once pinning is due.
void On_Theme_Changed(GtkIconTheme*, gpointer) {
    if (Pinning) Pin_Later();
}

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

// Whether a text renderer of a plain list shows its column as it stands (a text attribute of a
// string column, in the field's font or a font of the renderer's own, nothing else mapped or set
// that changes how a text measures or whether it shows); its column then.
bool Plain_Text(GtkCellArea* area, GtkTreeModel* model, GtkCellRenderer* renderer, int& column) {
    if (!GTK_IS_CELL_RENDERER_TEXT(renderer) || !gtk_cell_renderer_get_visible(renderer)) return false;
    column = gtk_cell_area_attribute_get_column(area, renderer, "text");
    if (column < 0 || gtk_tree_model_get_column_type(model, column) != G_TYPE_STRING) return false;
    for (const char* attribute : {"markup", "attributes", "font", "font-desc", "family", "size", "size-points", "scale", "style",
                                  "variant", "weight", "stretch", "rise", "width-chars", "max-width-chars", "wrap-width",
                                  "ellipsize", "single-paragraph-mode", "placeholder-text", "visible", "xpad", "width"})
        if (gtk_cell_area_attribute_get_column(area, renderer, attribute) >= 0) return false;
    // The renderer's own font (its family, size, style, weight ...) is measured with it; a scale,
    // shortening or language of its own is not.
    gboolean set = FALSE;
    for (const char* own : {"scale-set", "ellipsize-set", "language-set"}) {
        g_object_get(renderer, own, &set, nullptr);
        if (set) return false;
    }
    int width_chars = -1, max_width_chars = -1, wrap_width = -1;
    PangoAttrList* attributes = nullptr;
    g_object_get(renderer, "width-chars", &width_chars, "max-width-chars", &max_width_chars, "wrap-width", &wrap_width,
                 "attributes", &attributes, nullptr);
    const bool plain = width_chars < 0 && max_width_chars < 0 && wrap_width < 0 && attributes == nullptr;
    if (attributes != nullptr) pango_attr_list_unref(attributes);
    return plain;
}

// The columns of a plain list's texts (every renderer of its cells one of Plain_Text, side by
// side in a box of cells); empty for any other list.
struct Plain_Cell {
    int column = -1;
    GtkCellRenderer* renderer = nullptr;
};

std::vector<Plain_Cell> Plain_Text_Columns(GtkComboBox* combo) {
    std::vector<Plain_Cell> columns;
    GtkCellArea* area = gtk_cell_layout_get_area(GTK_CELL_LAYOUT(combo));
    GtkTreeModel* model = gtk_combo_box_get_model(combo);
    if (!GTK_IS_CELL_AREA_BOX(area) ||
        gtk_orientable_get_orientation(GTK_ORIENTABLE(area)) != GTK_ORIENTATION_HORIZONTAL)
        return columns;
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(combo));
    for (GList* cell = cells; cell != nullptr; cell = cell->next) {
        int column = -1;
        // Cells of one size in all rows (as packed by default): the field is as wide as the
        // widest text of each.
        gboolean fixed = FALSE;
        gtk_cell_area_cell_get(area, GTK_CELL_RENDERER(cell->data), "fixed-size", &fixed, nullptr);
        if (!fixed || !Plain_Text(area, model, GTK_CELL_RENDERER(cell->data), column)) {
            columns.clear();
            break;
        }
        columns.push_back({column, GTK_CELL_RENDERER(cell->data)});
    }
    g_list_free(cells);
    return columns;
}

// The width of a plain list's field (the widest text of each of its cells, over its rows and
// their children, as the toolkit measures them), with one text layout of the field's font instead
// of a layout and a measure of the cells for every row and every text: the toolkit's width for
// the row shown less that row's texts' widths is what the field adds to its texts (paddings and
// spacing). Nothing (the toolkit measures) for a
// list that is not plain or shows no row. A list drawn through a cell data function, which no
// list of the program's has, would need the toolkit's measure.
std::optional<int> Plain_List_Width(GtkComboBox* combo, GtkWidget* field) {
    const std::vector<Plain_Cell> cells = Plain_Text_Columns(combo);
    GtkTreeIter shown;
    if (cells.empty() || !gtk_combo_box_get_active_iter(combo, &shown)) return std::nullopt;
    GtkTreeModel* model = gtk_combo_box_get_model(combo);
    // A layout a cell, in the field's font with the renderer's own font fields over it.
    std::vector<PangoLayout*> layouts;
    for (const Plain_Cell& cell : cells) {
        PangoLayout* layout = gtk_widget_create_pango_layout(field, nullptr);
        PangoFontDescription* own = nullptr;
        g_object_get(cell.renderer, "font-desc", &own, nullptr);
        PangoFontDescription* font = pango_font_description_copy(pango_context_get_font_description(gtk_widget_get_pango_context(field)));
        if (own != nullptr) pango_font_description_merge(font, own, TRUE);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        if (own != nullptr) pango_font_description_free(own);
        layouts.push_back(layout);
    }
    auto text_width = [&](GtkTreeIter* iter, std::size_t i) {
        gchar* text = nullptr;
        gtk_tree_model_get(model, iter, cells[i].column, &text, -1);
        int width = 0;
        // An empty text measures nothing.
        if (text != nullptr && *text != '\0') {
            pango_layout_set_text(layouts[i], text, -1);
            pango_layout_get_pixel_size(layouts[i], &width, nullptr);
        }
        g_free(text);
        return width;
    };
    int shown_texts = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) shown_texts += text_width(&shown, i);
    std::vector<int> widest(cells.size(), 0);
    const auto rows = [&](const auto& self, GtkTreeIter* parent) -> void {
        GtkTreeIter iter;
        for (gboolean valid = gtk_tree_model_iter_children(model, &iter, parent); valid; valid = gtk_tree_model_iter_next(model, &iter)) {
            for (std::size_t i = 0; i < cells.size(); ++i) widest[i] = std::max(widest[i], text_width(&iter, i));
            if (gtk_tree_model_iter_has_child(model, &iter)) self(self, &iter);
        }
    };
    rows(rows, nullptr);
    for (PangoLayout* layout : layouts) g_object_unref(layout);
    // The field measures the row it shows alone (anew: a size it gave before is forgotten).
    gtk_cell_view_set_fit_model(GTK_CELL_VIEW(field), FALSE);
    gtk_widget_queue_resize(field);
    int least = 0, width = 0;
    gtk_widget_get_preferred_width(field, &least, &width);
    if (least != width) {
        gtk_cell_view_set_fit_model(GTK_CELL_VIEW(field), TRUE);
        gtk_widget_queue_resize(field);
        return std::nullopt;
    }
    int texts = 0;
    for (const int w : widest) texts += w;
    return width - shown_texts + texts;
}

void Keep_List_Width(GtkComboBox* combo) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(combo));
    if (!GTK_IS_CELL_VIEW(child) || gtk_combo_box_get_model(combo) == nullptr) return;
    Kept_Width& state = Width_State(combo, child);
    if (state.kept || !gtk_cell_view_get_fit_model(GTK_CELL_VIEW(child))) return;
    std::optional<int> width = Plain_List_Width(combo, child);
    if (!width) {
        int least = 0, natural = 0;
        gtk_widget_get_preferred_width(child, &least, &natural);
        // A list whose rows may shrink (shortened texts) keeps the toolkit's way.
        if (least != natural) return;
        width = natural;
    }
    state.font = Font_Of(child);
    state.kept = true;
    gtk_widget_set_size_request(child, *width, -1);
    gtk_cell_view_set_fit_model(GTK_CELL_VIEW(child), FALSE);
}

gboolean On_Show(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
    auto* widget = static_cast<GObject*>(g_value_get_object(&values[0]));
    if (GTK_IS_COMBO_BOX(widget)) Keep_List_Width(GTK_COMBO_BOX(widget));
    return TRUE;
}

}  // namespace

void Release_Icons() { Pinned().Release(); }

void Pin_Icons() {
    Pinned().Release();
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

int Pinned_Icons() { return static_cast<int>(Pinned().icons.size()); }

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
}

void Pin_Icons_When_Idle() {
    Pinning = true;
    Pin_Later();
}

}  // namespace Toolkit_Caches
