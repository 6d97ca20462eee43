// The scale editor window's handlers: the grid's filling and refreshes from the model of
// gui/edit_grid, the slider on the last selected row, OK, Apply, Cancel, the switches and the
// window's removal.
#include <cmath>
#include <set>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/edit_grid.hpp"
#include "gui/inst_label.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/tree_view_sizing.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"

namespace Edit2_Dialog_Pkg::Callbacks {

namespace {

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The degrees selected at the last selection change (the last selected is the one added).
std::set<int32_t>& Selected_Degrees() {
    // The set outlives a window, so Init_Editor and Fill_Grid empty it; otherwise degrees from an
    // earlier grid would keep new selections from counting as added.
    static std::set<int32_t> degrees;
    return degrees;
}

// Degrees come from store column 0, not from row positions, so the result holds under any sort
// order. The set is ascending: its last element is the highest selected degree.
std::set<int32_t> Selected_Now(Edit2_Dialog_Record& w) {
    std::set<int32_t> degrees;
    for (const Gtk::TreeModel::Path& path : w.Selection->get_selected_rows())
        degrees.insert(Degree_Of_Row(w.Store->get_iter(path)));
    return degrees;
}

// One row's values written into the store in one call; cells not computed stay as they were.
class Row_Writer {
public:
    // The largest batch is a new row: the degree, six fixed cells and a value and text for each of
    // the C + 1 attribute columns, which makes 2C + 9. With C = 3 that is 15.
    explicit Row_Writer(int columns) { values_.reserve(static_cast<std::size_t>(columns)); }
    ~Row_Writer() { Reset(); }
    void Int(int column, int value) { g_value_set_int(Add(column, G_TYPE_INT), value); }
    void Real(int column, double value) { g_value_set_double(Add(column, G_TYPE_DOUBLE), value); }
    // g_value_set_string copies the text, so the caller's string may go away before the batch is
    // written.
    void String(int column, const std::string& value) { g_value_set_string(Add(column, G_TYPE_STRING), value.c_str()); }
    // Column 0, the degree, is left out: a refreshed row keeps the one it has, and Fill_Grid adds
    // it itself before inserting.
    void Row(const Grid_Row& row, int c) {
        Real(Size_Column, row.Octaves);
        String(1, row.Pitch);
        String(3, row.Cents);
        String(Name_Column(c), row.Name);
        if (!row.Cents_Colour.empty()) String(Cents_Colour_Column(c), row.Cents_Colour);
        if (!row.Interval_Colour.empty()) String(Interval_Colour_Column(c), row.Interval_Colour);
        // Bounded by both C and the cells supplied; a cell without a value adds nothing to the
        // batch.
        for (int k = 0; k <= c && k < static_cast<int>(row.Cells.size()); ++k)
            if (const std::optional<Cell>& cell = row.Cells[static_cast<std::size_t>(k)]) Cell_Of(k, *cell);
    }
    void Cell_Of(int k, const Cell& cell) {
        Real(Value_Column(k), cell.Value);
        String(Text_Column(k), cell.Text);
    }
    // Writes the collected cells into an existing row, then empties the batch so that the same
    // writer can serve the next row.
    void Set(GtkTreeStore* store, GtkTreeIter* iter) {
        gtk_tree_store_set_valuesv(store, iter, columns_.data(), values_.data(), static_cast<gint>(values_.size()));
        Reset();
    }
    // Creates the row together with its cells, so the store never holds a blank row that would be
    // sorted by a missing degree. Iter receives the new row.
    void Insert(GtkTreeStore* store, GtkTreeIter* iter, int position) {
        gtk_tree_store_insert_with_valuesv(store, iter, nullptr, position, columns_.data(), values_.data(),
                                           static_cast<gint>(values_.size()));
        Reset();
    }

private:
    // Keeps columns_ and values_ parallel, one entry each per cell. The returned pointer goes into
    // values_ and must be used before the next Add, which may move the elements.
    GValue* Add(int column, GType type) {
        columns_.push_back(column);
        values_.push_back(G_VALUE_INIT);
        return g_value_init(&values_.back(), type);
    }
    void Reset() {
        // GValue is a plain C struct, so clear() alone would leak the copied strings. The
        // destructor comes here too, for a batch that was never written.
        for (GValue& value : values_) g_value_unset(&value);
        values_.clear();
        columns_.clear();
    }
    std::vector<gint> columns_;
    std::vector<GValue> values_;
};

GtkTreeStore* Store_Of(Edit2_Dialog_Record& w) { return w.Store->gobj(); }

// Inverts the store's width of 2C + 9 columns: 15 columns give C = 3.
int Store_C(Edit2_Dialog_Record& w) { return (w.Store_Columns - 9) / 2; }

// Rewrites only the value and text of the INTERVAL cells that depend on degree D; the other cells
// of those rows stay. Each batch holds two values, and a dependent degree without a row is passed
// over before anything is added.
void Write_Dependents(Edit2_Dialog_Record& w, int32_t d) {
    Row_Writer writer(4);
    for (const Dependent_Cell& dependent : Dependent_Cells(d)) {
        Gtk::TreeModel::iterator row = Find_Row(dependent.Degree);
        if (!row) continue;
        writer.Cell_Of(dependent.Column, dependent.Value);
        writer.Set(Store_Of(w), row.gobj());
    }
}

void Select_Nearest_Ignoring_Errors() {
    // A half-typed or empty entry must not break off a fill or refresh, so Orvel_Error ends here;
    // other exceptions still pass to the caller.
    try {
        Select_Nearest_Pitch();
    } catch (const Orvel_Error&) {
        // no valid pitch in the value entry: nothing is selected
    }
}

// Column K's header and tooltip, font and visibility.
void Set_Up_View_Column(Edit2_Dialog_Record& w, int k) {
    const auto i = static_cast<std::size_t>(k);
    Gtk::TreeViewColumn& column = *w.Attribute_Columns[i];
    // The view may hold more columns than the present Column_Count; the surplus ones get no header
    // or sorting and are hidden below.
    const bool exists = k <= Column_Count;
    if (exists) {
        w.Attribute_Labels[i]->set_text(Column_Header(k));
        if (k > 0) Orvel_Tooltips::Set_Tooltip(*w.Attribute_Labels[i], Column_Description(k));
        if (Kind_Of(k) == Scale_Attribute::Attribute::NOTATION) {
            const Pitch_Notations::Notation_Code code = k == 0 ? Pitch_Notations::Current_Notation : Columns().columns[i].notation;
            const std::string font = Orvel_Ini::Get_String(Pitch_Notations::Uses_Sagittal_Symbols(code) ? "Edit_Sagittal_Font" : "Edit_Notation_Font", "");
            // An empty font setting leaves the renderer's font as it was.
            if (!font.empty()) w.Attribute_Renderers[i]->property_font() = font;
        }
        const int sort = Sort_Column(k);
        // A negative number means that the column has no sort key, and its header is left without
        // one.
        if (sort >= 0) column.set_sort_column(sort);
    }
    column.set_visible(exists && Column_Visible(k));
    Set_Column_Renderer(k);
}

// The first INTERVAL column takes the background of model column 2C + 8.
void Bind_Interval_Background(Edit2_Dialog_Record& w) {
    // The binding stays with the first column found for as long as the window lives. If no column
    // is of kind INTERVAL the flag stays false, and the next Fill_Grid looks again.
    if (w.Interval_Background_Bound) return;
    for (int k = 0; k <= Column_Count; ++k)
        if (Kind_Of(k) == Scale_Attribute::Attribute::INTERVAL) {
            const auto i = static_cast<std::size_t>(k);
            w.Attribute_Columns[i]->add_attribute(*w.Attribute_Renderers[i], "cell-background", Interval_Colour_Column(Store_C(w)));
            w.Interval_Background_Bound = true;
            return;
        }
}

// The order by degree, descending with Edit_Reverse.
void Order_By_Degree(Edit2_Dialog_Record& w) {
    // Sorts the store itself; the indicator lines below only make the header arrows agree with it.
    w.Store->set_sort_column(0, Settings.Edit_Reverse ? Gtk::SORT_DESCENDING : Gtk::SORT_ASCENDING);
    // Only the indicators that show are turned off: each setting rebuilds the column's header.
    for (Gtk::TreeViewColumn* column : w.View->get_columns())
        if (column != w.Deg_Column && column->get_sort_indicator()) column->set_sort_indicator(false);
    w.Deg_Column->set_sort_indicator(true);
    w.Deg_Column->set_sort_order(Settings.Edit_Reverse ? Gtk::SORT_DESCENDING : Gtk::SORT_ASCENDING);
}

}  // namespace

// ---- Building ----

void Slider_Released() {
    Edit2_Dialog_Record* w = Edit2_Dialog();
    if (w == nullptr) return;
    // In delayed mode the value_changed handler ignores the moves, so the value is taken here.
    // This must come before the pending test, because Slider_Moved is what sets Slider_Pending.
    if (w->Slider_Delayed) Slider_Moved();
    // With apply-immediately a drag is applied once, when it ends: one undo entry per drag.
    if (!w->Slider_Pending) return;
    // Cleared before applying, so a further release without a move applies nothing.
    w->Slider_Pending = false;
    if (Settings.Edit_Apply_Immediate) Apply_Edits(w->Description_Entry->get_text().raw());
}

void Init_Editor() {
    // The window must already be registered as the open editor; there is no null test here.
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    Selected_Degrees().clear();
    w.Interval_Background_Bound = false;
    // Play_On can still be set from an earlier window; the output is then opened before any row is
    // selected. On_Window_Removed closes it again.
    if (Play_On) Scale_Sound::Open_Output();
    w.Slider_Connection = w.Slider_Adjustment->signal_value_changed().connect(Callback_Support::Guarded([] {
        // The window is looked up at each signal instead of being captured, so a signal that comes
        // when no editor is open does nothing.
        if (Edit2_Dialog() != nullptr && !Edit2_Dialog()->Slider_Delayed) Slider_Moved();
    }));
    // Edit_Slider_Delayed: the value counts when the mouse button lets the slider go.
    w.Slider->signal_button_release_event().connect(
        Callback_Support::Guarded(
            [](GdkEventButton*) {
                Slider_Released();
                // False passes the release on to the slider's own handling, and the last argument
                // of connect places this handler ahead of it.
                return false;
            },
            false),
        false);
    w.Slider->signal_key_release_event().connect(Callback_Support::Guarded(
        [](GdkEventKey*) {
            // Keys move the slider too, so letting a key go ends a move just as the mouse button
            // does.
            Slider_Released();
            return false;
        },
        false));
    Init_Model();
    w.Description_Entry->set_text(Working_Description);
    w.Interval_Radio->set_active(Interval_Mode);
    w.Change_Radio->set_active(Relative_Mode);
    w.Play_Button->set_active(Play_On);
    Orvel_Tooltips::Set_Tooltip(*w.Play_Button, T(Settings.Edit_Staccato_Play ? "Play selected pitches (staccato), see Edit:Sound settings"
                                                                              : "Play selected pitches (legato), see Edit:Sound settings"));
    // Each of the three switches is set before its toggled handler is connected. In the other
    // order, setting this one during building would run On_Apply_Immediate_Toggled and apply the
    // scale.
    w.Apply_Immediate_Check->set_active(Settings.Edit_Apply_Immediate);
    w.Apply_Button->set_sensitive(!Settings.Edit_Apply_Immediate);
    w.Apply_Immediate_Check->signal_toggled().connect(Callback_Support::Guarded([] {
        if (Edit2_Dialog() != nullptr) On_Apply_Immediate_Toggled();
    }));
    w.Multiple_Check->set_active(Settings.Edit_Multiple_Select);
    w.Selection->set_mode(Settings.Edit_Multiple_Select ? Gtk::SELECTION_MULTIPLE : Gtk::SELECTION_SINGLE);
    w.Multiple_Check->signal_toggled().connect(Callback_Support::Guarded([] {
        if (Edit2_Dialog() != nullptr) On_Multiple_Toggled();
    }));
    w.Auto_Reload_Check->set_active(Settings.Edit_Autoreload);
    w.Auto_Reload_Check->signal_toggled().connect(Callback_Support::Guarded([] {
        if (Edit2_Dialog() != nullptr) On_Auto_Reload_Toggled();
    }));
}

// ---- The grid ----

Gtk::TreeModel::iterator Find_Row(int32_t d) {
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    for (Gtk::TreeModel::iterator row = w.Store->children().begin(); row; ++row)
        if (Degree_Of_Row(row) == d) return row;
    return {};
}

int32_t Degree_Of_Row(const Gtk::TreeModel::iterator& row) {
    int degree = 0;
    row->get_value(0, degree);
    // Negative values read as 0, so -1 gives 0 and callers can use the result as an index.
    return std::max(0, degree);
}

void Write_Row(int32_t d, bool dependents) {
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    Gtk::TreeModel::iterator row = Find_Row(d);
    // Without a row for D the dependent cells are not written either.
    if (!row) return;
    Row_Writer writer(w.Store_Columns);
    writer.Row(Fill_Row(d), Column_Count);
    writer.Set(Store_Of(w), row.gobj());
    if (dependents) Write_Dependents(w, d);
}

void Fill_Grid() {
    Edit2_Dialog_Record* dialog = Edit2_Dialog();
    if (dialog == nullptr) return;
    Edit2_Dialog_Record& w = *dialog;
    // The buttons are held while an open window fills again; a window being built is not shown
    // yet (its buttons styled as insensitive and again as sensitive would only cost).
    const bool shown = w.get_visible();
    if (shown) w.Button_Box->set_sensitive(false);
    // Column 0 is set up here from the current attribute, which is why the loop below starts at 1.
    Update_Attribute_Column();
    Set_Up_Columns();
    for (int k = 1; k < static_cast<int>(w.Attribute_Columns.size()); ++k) Set_Up_View_Column(w, k);
    // Looks for the first INTERVAL column by kind, so it has to follow the column setup above.
    Bind_Interval_Background(w);
    Last_Selected = 0;
    const Glib::RefPtr<Gtk::Adjustment> scroll = w.View->get_vadjustment();
    // Read before the model is detached and the store emptied, so that the view can return to the
    // same place afterwards.
    const double position = scroll ? scroll->get_value() : 0.0;
    Prepare_Attribute_Columns();

    const Glib::RefPtr<Gtk::TreeModel> keep = w.Store;
    // Detached, the view does not react to the clearing and to each inserted row; it takes up the
    // finished store once, below.
    w.View->unset_model();
    w.Store->set_sort_column(GTK_TREE_SORTABLE_UNSORTED_SORT_COLUMN_ID, Gtk::SORT_ASCENDING);
    w.Store->clear();
    // Ordered by degree while empty; each row then goes in first, from the last in that order
    // back: the store finds it in its place at once, with neither a sort afterwards nor a walk
    // along the rows for each one added.
    Order_By_Degree(w);
    const int32_t n = Scale_Bounded::Length(Working_Scale());
    Row_Writer writer(w.Store_Columns);
    {
        const Fill_Pass pass;
        for (int32_t k = 0; k <= n; ++k) {
            // Rows go in at the front, so the degree that belongs at the top comes last. For n =
            // 12 in ascending order d runs 12, 11, .. 0 and degree 0 ends on top; with
            // Edit_Reverse it runs 0 .. 12 and 12 ends on top.
            const int32_t d = Settings.Edit_Reverse ? k : n - k;
            GtkTreeIter iter;
            writer.Int(0, d);
            writer.Row(Fill_Row(d), Column_Count);
            writer.Insert(Store_Of(w), &iter, 0);
        }
    }
    w.Cents_Column->set_visible(Settings.Edit_Show_Cents);
    w.Name_Column->set_visible(Settings.Edit_Show_Name);
    w.View->set_model(w.Store);
    w.View->set_search_column(Search_Model_Column(Settings.Edit_Search_Column, Column_Count));
    // The old position is restored only if the new content still reaches that far.
    if (scroll && scroll->get_upper() >= position) scroll->set_value(position);
    Selected_Degrees().clear();
    // Needs the model back in the view, because the selection works on the view's rows.
    Select_Nearest_Ignoring_Errors();
    Tree_View_Sizing::Fit_Columns(*w.View, Tree_View_Sizing::Rows::Fixed_Height);
    // N is the last degree, so this call sets the slider's range; its value moves only if that row
    // is selected.
    Sync_Slider(n, false);
    w.show_all();
    // Has to follow show_all, which would otherwise leave the description frame visible with
    // Edit_Show_Description off.
    Show_Description();
    if (shown) w.Button_Box->set_sensitive(true);
}

// Keeps the rows and takes each degree from its row, so the rows must already match the working
// scale's length. Update calls Fill_Grid when the length differs.
void Refresh_Rows() {
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    Prepare_Attribute_Columns();
    Row_Writer writer(w.Store_Columns);
    const Fill_Pass pass;
    for (Gtk::TreeModel::iterator row = w.Store->children().begin(); row; ++row) {
        writer.Row(Fill_Row(Degree_Of_Row(row)), Column_Count);
        writer.Set(Store_Of(w), row.gobj());
    }
    Select_Nearest_Ignoring_Errors();
}

void Update() {
    Edit2_Dialog_Record* dialog = Edit2_Dialog();
    if (dialog == nullptr) return;
    Edit2_Dialog_Record& w = *dialog;
    // Taken before Load_From_Current replaces the working scale.
    Save_Backup();
    if (Scale_Bounded::Length(Working_Scale()) == Scale_Desktop::Current_Length()) {
        // Must run before the load, while the working scale still holds the old pitches to compare
        // with. Only notes whose pitch changes are stopped; a selected degree that stays equal
        // sounds on. A negative channel means no note.
        for (int32_t d : Selected_Now(w)) {
            if (d < 1) continue;
            const bool changed = !Pitches::Equal(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), d),
                                                 Scale_Bounded::Pitch_Of(Working_Scale(), d));
            const int32_t channel = Note_Channel()[static_cast<std::size_t>(d)];
            if (changed && Play_On && channel >= 0) Scale_Sound::Note_Off_Channel(channel);
        }
        Load_From_Current();
        w.Description_Entry->set_text(Working_Description);
        Refresh_Rows();
    } else {
        // The deselection reaches On_Selection_Changed while rows and working scale still have the
        // old length, so degrees and notes are handled consistently.
        w.Selection->unselect_all();
        Load_From_Current();
        w.Description_Entry->set_text(Working_Description);
        Fill_Grid();
    }
}

void Update_Description() {
    Edit2_Dialog_Record* dialog = Edit2_Dialog();
    if (dialog == nullptr) return;
    dialog->Description_Entry->set_text(Scale_Win_Interface::To_Display_Text(Scale_Desktop::Description_Of(0)));
    Update_Attribute_Column();
    Refresh_Rows();
    dialog->show_all();
}

void Update_Attribute_Column() {
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    // The kind and notation go in first, because the header text, sort key, visibility and
    // renderer set below are for the column's new kind.
    Columns().columns[0].kind = Scale_Desktop::Current_Attribute;
    Columns().columns[0].notation = Pitch_Notations::Current_Notation;
    Glib::ustring font = w.Deg_Renderer->property_font();
    if (!font.empty()) w.Attribute_Renderers[0]->property_font() = font;
    w.Attribute_Labels[0]->set_text(Column_Header(0));
    const int sort = Sort_Column(0);
    if (sort >= 0) w.Attribute_Columns[0]->set_sort_column(sort);
    w.Attribute_Columns[0]->set_visible(Column_Visible(0));
    Set_Column_Renderer(0);
}

void Select_Nearest_Pitch() {
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    const std::optional<int32_t> nearest = Nearest_Pitch_Degree(w.Value_Entry->get_text().raw());
    if (!nearest) return;
    const std::set<int32_t> selected = Selected_Now(w);
    // If the nearest row alone is selected already, nothing is touched, which spares the selection
    // handlers and any sounding note a needless stop and start.
    if (selected.size() == 1 && *selected.begin() == *nearest) return;
    w.Selection->unselect_all();
    if (Gtk::TreeModel::iterator row = Find_Row(*nearest)) {
        w.Selection->select(row);
        w.View->scroll_to_row(w.Store->get_path(row));
    }
    // Blocked, so that following the selection does not count as a move of the slider by the user.
    Sync_Slider(*nearest, true);
    Last_Selected = *nearest;
}

void Sync_Slider(int32_t d, bool block) {
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    const double v = Scale_Bounded::Octaves_Of(Working_Scale(), d);
    // Unblocked, set_value would run Slider_Moved (unless the slider is delayed), which writes the
    // slider's number back into the working scale as a pitch and turns Edit_Auto_Select off.
    if (block) w.Slider_Connection.block();
    if (d == Scale_Bounded::Length(Working_Scale())) {
        // A last degree at 0 would shrink the range to nothing, so 1 octave stands in for it. With
        // Edit_Slider_High at 1.5, v = 0 and v = 1 both give an upper end of 1.5, and v = -1 gives
        // a lower end of -1.5.
        const double g = std::fabs(v) < 1e-4 ? 1.0 : v;
        if (v >= 0.0) {
            w.Slider_Adjustment->set_lower(Settings.Edit_Slider_Low);
            w.Slider_Adjustment->set_upper(g * Settings.Edit_Slider_High);
        } else {
            w.Slider_Adjustment->set_lower(g * Settings.Edit_Slider_High);
            w.Slider_Adjustment->set_upper(Settings.Edit_Slider_Low);
        }
        w.Slider_Adjustment->changed();
    }
    // The value follows only a selected row; the iterator is tested first because D may have no
    // row.
    if (Gtk::TreeModel::iterator row = Find_Row(d); row && w.Selection->is_selected(row)) w.Slider_Adjustment->set_value(v);
    if (block) w.Slider_Connection.unblock();
}

void Slider_Moved() {
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    const Pitches::Pitch p = Pitches::From_Octaves(w.Slider_Adjustment->get_value());
    Settings.Edit_Auto_Select = false;
    const int32_t d = Last_Selected;
    Scale_Bounded::Set_Pitch(Working_Scale(), d, p);
    // Only the working scale has changed so far; Slider_Released uses this flag to decide whether
    // there is something to apply.
    w.Slider_Pending = true;
    Write_Row(d, true);
    Select_Nearest_Ignoring_Errors();
}

void Show_Description() {
    Edit2_Dialog_Record* w = Edit2_Dialog();
    if (w != nullptr) w->Description_Frame->set_visible(Settings.Edit_Show_Description);
}

void Toggle_Reverse() {
    Edit2_Dialog_Record* w = Edit2_Dialog();
    // Simulates a click on the header, so the sort and Edit_Reverse change along the same path as
    // for the user's own click, through On_Degree_Header_Clicked.
    if (w != nullptr) w->Deg_Column->clicked();
}

void Save_Position() {
    if (Edit2_Dialog_Record* w = Edit2_Dialog()) Callback_Support::Store_Frame_Position(*w, "Edit_Dialog_Pos");
}

void Update_Instrument() {
    if (Edit2_Dialog_Record* w = Edit2_Dialog()) Inst_Label_Pkg::Update(*w->Instrument_Label);
}

// ---- Handlers ----

void Apply_Closing(bool close) {
    Edit2_Dialog_Record* w = Edit2_Dialog();
    if (w == nullptr) return;
    const std::string description = w->Description_Entry->get_text();
    // With Edit_Apply_Immediate the pitch edits were applied as they were made, so OK has only the
    // description left to hand over.
    if (close && Settings.Edit_Apply_Immediate)
        Apply_Description(description);
    else
        Apply_Edits(description);
    // Applying refreshes other parts of the program and may end with the editor closed; w must not
    // be used after that.
    if (Edit2_Dialog() == nullptr) return;
    if (!close) w->Value_Entry->grab_focus();
    Save_Position();
}


void On_OK() {
    if (Edit2_Dialog_Record* w = Edit2_Dialog()) w->Frame::On_Ok();
}

void On_Apply() {
    if (Edit2_Dialog_Record* w = Edit2_Dialog()) w->Frame::On_Apply();
}

void On_Close() {
    // The position can be read only while the window is still open, so it is stored before
    // Destroy.
    Save_Position();
    if (Edit2_Dialog_Record* w = Edit2_Dialog()) w->Destroy();
}

// Reads the current scale into the editor again, replacing unapplied edits after Update has made
// its backup.
void On_Reload() { Update(); }

void On_Window_Removed() {
    Editor_Window_Open = false;
    // The window must still be reachable here: its selection, description and size are read below.
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    if (Play_On) {
        // The selected rows' notes are ended one by one before the output they sound on is closed.
        for (int32_t d : Selected_Now(w)) {
            const int32_t channel = Note_Channel()[static_cast<std::size_t>(d)];
            if (channel >= 0) Scale_Sound::Note_Off_Channel(channel);
        }
        Scale_Sound::Close_Output();
    }
    Working_Description = w.Description_Entry->get_text();
    Write_Window_Settings(w.get_allocated_width(), w.get_allocated_height());
}

void On_Apply_Immediate_Toggled() {
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    Settings.Edit_Apply_Immediate = w.Apply_Immediate_Check->get_active();
    w.Apply_Button->set_sensitive(!Settings.Edit_Apply_Immediate);
    // Edits made before the switch went on are applied now, since the Apply button has just become
    // insensitive.
    if (Settings.Edit_Apply_Immediate) Apply_Edits(w.Description_Entry->get_text().raw());
}

void On_Auto_Reload_Toggled() { Settings.Edit_Autoreload = Edit2_Dialog()->Auto_Reload_Check->get_active(); }

void On_Multiple_Toggled() {
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    // Stored before Select_Row runs, which adds to the selection in multiple mode and replaces it
    // in single mode.
    Settings.Edit_Multiple_Select = w.Multiple_Check->get_active();
    w.Selection->set_mode(Settings.Edit_Multiple_Select ? Gtk::SELECTION_MULTIPLE : Gtk::SELECTION_SINGLE);
    // Single selection: the cursor row alone stays selected.
    if (!Settings.Edit_Multiple_Select && Cursor_Degree >= 0) Select_Row(Cursor_Degree);
}

void On_Degree_Header_Clicked() {
    // The toolkit's own handler has sorted by the header already: follow the order it chose.
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    int column = 0;
    Gtk::SortType order = Gtk::SORT_ASCENDING;
    w.Store->get_sort_column_id(column, order);
    // Sorting by another column counts as not reversed, whatever its direction; only a descending
    // degree order sets Edit_Reverse.
    Settings.Edit_Reverse = column == 0 && order == Gtk::SORT_DESCENDING;
}

void On_Selection_Changed() {
    Edit2_Dialog_Record& w = *Edit2_Dialog();
    // A copy, because the flags are renewed during the change while Selection_Changed_Editing
    // still needs the old ones.
    const std::vector<bool> flags_before = Selected_Flags();
    const std::set<int32_t> now = Selected_Now(w);
    std::set<int32_t>& before = Selected_Degrees();
    int32_t added = -1;
    // The set ascends and later hits overwrite earlier ones, so the highest new degree wins: from
    // {2, 5} to {2, 5, 7, 9} gives 9.
    for (int32_t d : now)
        if (!before.contains(d)) added = d;
    before = now;
    // When the last selected row was deselected, the highest remaining one takes over: from {2, 5,
    // 7} with 7 last, {2, 5} gives 5. If it is still selected, or nothing is, Last_Selected and
    // the slider stay as they are.
    if (added < 0 && !now.empty() && !now.contains(Last_Selected)) added = *now.rbegin();
    if (added >= 0) {
        Last_Selected = added;
        Sync_Slider(added, true);
    }
    Selection_Changed_Editing(flags_before);
}

}  // namespace Edit2_Dialog_Pkg::Callbacks
