#include "gui/tree_view_sizing.hpp"

#include <glibmm/main.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace Tree_View_Sizing {

namespace {

// The rows measured per model column: those of the longest texts, since a proportional font can
// draw a text a little shorter wider than a longer one. A blank counts half a character: texts
// padded with blanks to one length (right-aligned numbers) are longest where they hold the most
// digits, not in their first rows.
constexpr std::size_t Measured_Rows = 8;

// The view's data: what it follows, and whether a fitting is waiting.
struct Follower {
    GtkTreeView* view = nullptr;
    GtkTreeModel* model = nullptr;
    Rows rows = Rows::Own_Height;
    std::vector<gulong> model_handlers;
    gulong headers_handler = 0;
    gulong columns_handler = 0;
    gulong expanded_handler = 0;
    gulong collapsed_handler = 0;
    guint idle = 0;

    void Disconnect_Model() {
        if (model != nullptr)
            for (gulong handler : model_handlers) g_signal_handler_disconnect(model, handler);
        model_handlers.clear();
        if (model != nullptr) g_object_unref(model);
        model = nullptr;
    }
    ~Follower() {
        Disconnect_Model();
        if (idle != 0) g_source_remove(idle);
    }
};

constexpr const char* Follower_Key = "orvel-tree-view-sizing";
// The width this module gave a column last: another width is the user's.
constexpr const char* Fitted_Key = "orvel-fitted-width";
// The sizing a column had before its first fitting, plus one (0: not fitted yet).
constexpr const char* Own_Sizing_Key = "orvel-own-sizing";

// A fitting after a filling starts from the rows alone, as the toolkit's columns do with a new
// model; one that follows a change of the rows or the view keeps what a column that only grows
// (the toolkit's default) had, as the toolkit's own column would.
enum class Fitting { Afresh, Following };

Follower* Follower_Of(GtkTreeView* view) { return static_cast<Follower*>(g_object_get_data(G_OBJECT(view), Follower_Key)); }

// How long a text is as shown, in half characters: a blank counts one, any other byte two.
std::size_t Halves(const char* text) {
    std::size_t halves = 0;
    for (const char* c = text; *c != '\0'; ++c) halves += *c == ' ' ? 1 : 2;
    return halves;
}

// How long a cell's text is as shown, in half characters (Halves): markup without its tags, a
// number as its image.
std::size_t Shown_Length(GtkTreeModel* model, GtkTreeIter* row, int index, bool markup) {
    GValue value = G_VALUE_INIT;
    gtk_tree_model_get_value(model, row, index, &value);
    std::size_t length = 0;
    if (G_VALUE_HOLDS_STRING(&value)) {
        const char* text = g_value_get_string(&value);
        if (text != nullptr && !markup) {
            length = Halves(text);
        } else if (text != nullptr) {
            bool in_tag = false;
            for (const char* c = text; *c != '\0'; ++c) {
                if (*c == '<') in_tag = true;
                if (!in_tag) length += *c == ' ' ? 1 : 2;
                if (*c == '>') in_tag = false;
            }
        }
    } else if (G_VALUE_HOLDS_INT(&value)) {
        length = Halves(std::to_string(g_value_get_int(&value)).c_str());
    } else {
        GValue image = G_VALUE_INIT;
        g_value_init(&image, G_TYPE_STRING);
        if (g_value_transform(&value, &image) && g_value_get_string(&image) != nullptr) length = Halves(g_value_get_string(&image));
        g_value_unset(&image);
    }
    g_value_unset(&value);
    return length;
}

// A model column whose texts decide which rows to measure, and the longest rows found.
struct Ranked_Column {
    int index = -1;
    bool markup = false;
    std::vector<std::pair<std::size_t, GtkTreePath*>> longest;
};

void Rank(Ranked_Column& column, GtkTreeModel* model, GtkTreeIter* row) {
    const std::size_t length = Shown_Length(model, row, column.index, column.markup);
    if (column.longest.size() < Measured_Rows) {
        column.longest.emplace_back(length, gtk_tree_model_get_path(model, row));
        return;
    }
    auto shortest = std::min_element(column.longest.begin(), column.longest.end(),
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (length <= shortest->first) return;
    gtk_tree_path_free(shortest->second);
    *shortest = {length, gtk_tree_model_get_path(model, row)};
}

// The model columns bound to the texts (or icon names) of the view column's renderers.
std::vector<Ranked_Column> Bound_Columns(GtkTreeViewColumn* column) {
    std::vector<Ranked_Column> bound;
    GtkCellArea* area = gtk_cell_layout_get_area(GTK_CELL_LAYOUT(column));
    if (area == nullptr) return bound;
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column));
    for (GList* cell = cells; cell != nullptr; cell = cell->next) {
        auto* renderer = static_cast<GtkCellRenderer*>(cell->data);
        for (const char* property : {"text", "markup", "icon-name"}) {
            const int index = gtk_cell_area_attribute_get_column(area, renderer, property);
            if (index >= 0) bound.push_back({index, std::strcmp(property, "markup") == 0, {}});
        }
    }
    g_list_free(cells);
    return bound;
}

// The width the column's cells ask for in the row, as the view asks them when it lays out.
int Cells_Width(GtkTreeView* view, GtkTreeViewColumn* column, GtkTreeModel* model, GtkTreeIter* row) {
    GtkCellArea* area = gtk_cell_layout_get_area(GTK_CELL_LAYOUT(column));
    gtk_tree_view_column_cell_set_cell_data(column, model, row, FALSE, FALSE);
    GtkCellAreaContext* context = gtk_cell_area_create_context(area);
    int minimum = 0, natural = 0;
    gtk_cell_area_get_preferred_width(area, context, GTK_WIDGET(view), &minimum, &natural);
    g_object_unref(context);
    return minimum;
}

// The room the view takes around a column's cells: its separator; in the first shown column of a
// model that is not a plain list, the indentation and expanders of the deepest row shown (Depth,
// 1 for the top level); and half a grid line at either end.
int Padding(GtkTreeView* view, GtkTreeViewColumn* column, GtkTreeViewColumn* first, GtkTreeViewColumn* last, int depth) {
    int separator = 0, grid_line = 0, expander = 0;
    gtk_widget_style_get(GTK_WIDGET(view), "horizontal-separator", &separator, "grid-line-width", &grid_line,
                         "expander-size", &expander, nullptr);
    int padding = separator;
    GtkTreeModel* model = gtk_tree_view_get_model(view);
    const bool list = model != nullptr && (gtk_tree_model_get_flags(model) & GTK_TREE_MODEL_LIST_ONLY) != 0;
    if (column == first) {
        padding += (depth - 1) * gtk_tree_view_get_level_indentation(view);
        if (!list && gtk_tree_view_get_show_expanders(view)) padding += depth * (expander + separator / 2);
    }
    const GtkTreeViewGridLines lines = gtk_tree_view_get_grid_lines(view);
    if (lines == GTK_TREE_VIEW_GRID_LINES_VERTICAL || lines == GTK_TREE_VIEW_GRID_LINES_BOTH)
        padding = column == first || column == last ? static_cast<int>(padding + grid_line / 2.0) : padding + grid_line;
    return padding;
}

// Visits the rows the view shows or scrolls to, in their order: the children of Parent (the
// top level for none) at Depth, and below each expanded row its children. Gives the depth of the
// deepest row visited, 0 for none.
template <class Visit>
int For_Shown_Rows(GtkTreeView* view, GtkTreeModel* model, GtkTreeIter* parent, int depth, const Visit& visit) {
    GtkTreeIter row;
    if (!gtk_tree_model_iter_children(model, &row, parent)) return 0;
    int deepest = depth;
    do {
        visit(&row);
        if (!gtk_tree_model_iter_has_child(model, &row)) continue;
        GtkTreePath* path = gtk_tree_model_get_path(model, &row);
        const bool expanded = gtk_tree_view_row_expanded(view, path);
        gtk_tree_path_free(path);
        if (expanded) deepest = std::max(deepest, For_Shown_Rows(view, model, &row, depth + 1, visit));
    } while (gtk_tree_model_iter_next(model, &row));
    return deepest;
}

void Fit(GtkTreeView* view, Rows rows, Fitting fitting) {
    GtkTreeModel* model = gtk_tree_view_get_model(view);
    if (model == nullptr) return;
    GList* all = gtk_tree_view_get_columns(view);
    std::vector<GtkTreeViewColumn*> columns;
    for (GList* item = all; item != nullptr; item = item->next) columns.push_back(static_cast<GtkTreeViewColumn*>(item->data));
    g_list_free(all);
    GtkTreeViewColumn* first = nullptr;
    GtkTreeViewColumn* last = nullptr;
    for (GtkTreeViewColumn* column : columns)
        if (gtk_tree_view_column_get_visible(column)) {
            if (first == nullptr) first = column;
            last = column;
        }

    // One pass over the rows shown ranks them for every bound model column at once.
    std::vector<std::vector<Ranked_Column>> bound;
    std::vector<Ranked_Column*> ranked;
    for (GtkTreeViewColumn* column : columns) bound.push_back(Bound_Columns(column));
    for (auto& of_column : bound)
        for (Ranked_Column& r : of_column) ranked.push_back(&r);
    const int depth = For_Shown_Rows(view, model, nullptr, 1, [&ranked, model](GtkTreeIter* row) {
        for (Ranked_Column* r : ranked) Rank(*r, model, row);
    });

    const bool headers = gtk_tree_view_get_headers_visible(view);
    GtkTreeIter first_row;
    const bool any_row = gtk_tree_model_get_iter_first(model, &first_row);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        GtkTreeViewColumn* column = columns[i];
        if (g_object_get_data(G_OBJECT(column), Own_Sizing_Key) == nullptr)
            g_object_set_data(G_OBJECT(column), Own_Sizing_Key, GINT_TO_POINTER(gtk_tree_view_column_get_sizing(column) + 1));
        const auto own_sizing =
            static_cast<GtkTreeViewColumnSizing>(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(column), Own_Sizing_Key)) - 1);
        const int fitted = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(column), Fitted_Key));
        const int now = gtk_tree_view_column_get_fixed_width(column);
        const bool user_width = gtk_tree_view_column_get_sizing(column) == GTK_TREE_VIEW_COLUMN_FIXED && now > 0 && now != fitted;
        int cells = 0;
        if (bound[i].empty()) {
            // Nothing tells the rows apart (a picture, or a cell drawn by a function): the first row.
            if (any_row) cells = Cells_Width(view, column, model, &first_row);
        }
        for (Ranked_Column& r : bound[i])
            for (auto& [length, path] : r.longest) {
                GtkTreeIter row;
                if (gtk_tree_model_get_iter(model, &row, path)) cells = std::max(cells, Cells_Width(view, column, model, &row));
                gtk_tree_path_free(path);
            }
        if (user_width) continue;
        int width = cells + Padding(view, column, first, last, std::max(depth, 1));
        if (headers)
            if (GtkWidget* button = gtk_tree_view_column_get_button(column)) {
                int minimum = 0, natural = 0;
                gtk_widget_get_preferred_width(button, &minimum, &natural);
                width = std::max(width, minimum);
            }
        if (fitting == Fitting::Following && own_sizing == GTK_TREE_VIEW_COLUMN_GROW_ONLY) width = std::max(width, fitted);
        width = std::max(width, 1);
        gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
        gtk_tree_view_column_set_fixed_width(column, width);
        g_object_set_data(G_OBJECT(column), Fitted_Key, GINT_TO_POINTER(width));
    }
    if (rows == Rows::Fixed_Height) gtk_tree_view_set_fixed_height_mode(view, TRUE);
}

gboolean Run_Pending(gpointer data) {
    auto* follower = static_cast<Follower*>(data);
    follower->idle = 0;
    Fit(follower->view, follower->rows, Fitting::Following);
    return G_SOURCE_REMOVE;
}

// A change of the view or of its model: a fitting before the next frame (the toolkit lays out
// and draws at lower priorities), once however many rows change meanwhile.
void Ask_Fitting(Follower& follower) {
    if (follower.idle != 0 || gtk_tree_view_get_model(follower.view) != follower.model) return;
    follower.idle = g_idle_add_full(G_PRIORITY_HIGH_IDLE, Run_Pending, &follower, nullptr);
}

void On_Row_Changed(GtkTreeModel*, GtkTreePath*, GtkTreeIter*, gpointer data) { Ask_Fitting(*static_cast<Follower*>(data)); }
void On_View_Changed(GObject*, GParamSpec*, gpointer data) { Ask_Fitting(*static_cast<Follower*>(data)); }
void On_Columns_Changed(GtkTreeView*, gpointer data) { Ask_Fitting(*static_cast<Follower*>(data)); }
void On_Row_Shown(GtkTreeView*, GtkTreeIter*, GtkTreePath*, gpointer data) { Ask_Fitting(*static_cast<Follower*>(data)); }

Follower& Follow(GtkTreeView* view, Rows rows) {
    Follower* follower = Follower_Of(view);
    if (follower == nullptr) {
        follower = new Follower();
        follower->view = view;
        g_object_set_data_full(G_OBJECT(view), Follower_Key, follower, [](gpointer data) { delete static_cast<Follower*>(data); });
        follower->headers_handler = g_signal_connect(view, "notify::headers-visible", G_CALLBACK(On_View_Changed), follower);
        follower->columns_handler = g_signal_connect(view, "columns-changed", G_CALLBACK(On_Columns_Changed), follower);
        // A row expanded shows its children, a row collapsed hides them: the toolkit's own
        // columns grow to the rows shown and shrink to them.
        follower->expanded_handler = g_signal_connect(view, "row-expanded", G_CALLBACK(On_Row_Shown), follower);
        follower->collapsed_handler = g_signal_connect(view, "row-collapsed", G_CALLBACK(On_Row_Shown), follower);
    }
    follower->rows = rows;
    GtkTreeModel* model = gtk_tree_view_get_model(view);
    if (model != follower->model) {
        follower->Disconnect_Model();
        if (model != nullptr) {
            follower->model = GTK_TREE_MODEL(g_object_ref(model));
            follower->model_handlers = {g_signal_connect(model, "row-changed", G_CALLBACK(On_Row_Changed), follower),
                                        g_signal_connect(model, "row-inserted", G_CALLBACK(On_Row_Changed), follower)};
        }
    }
    return *follower;
}

}  // namespace

void Fit_Columns(Gtk::TreeView& view, Rows rows) {
    Follower& follower = Follow(view.gobj(), rows);
    if (follower.idle != 0) {
        g_source_remove(follower.idle);
        follower.idle = 0;
    }
    Fit(view.gobj(), rows, Fitting::Afresh);
}

void Fit_Pending(Gtk::TreeView& view) {
    Follower* follower = Follower_Of(view.gobj());
    if (follower == nullptr || follower->idle == 0) return;
    g_source_remove(follower->idle);
    follower->idle = 0;
    Fit(view.gobj(), follower->rows, Fitting::Following);
}

}  // namespace Tree_View_Sizing
