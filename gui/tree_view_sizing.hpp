// Lists of many rows filled at once (the scale editor's grid, the scale memory browser, the List
// of Chords, the List of Commands): a tree view whose columns size themselves measures every row
// before it can lay itself out, which costs more than filling the rows once they are many.
// Fit_Columns gives every column a fixed width instead, the width the toolkit would have given it:
// the widest of its cells among the rows shown with the longest texts (in a tree, the top-level
// rows and the children of expanded rows), measured by the column's own renderers with each row's
// attributes, plus the view's padding (in a tree's first column, that of its deepest row shown),
// and at least its header. With Fixed_Height it also turns on the view's fixed-height mode, so that
// one row's height serves for all (only for lists whose rows are all of one height).
//
// After a fitting, the view follows its model: when rows change or are added, when a row is
// expanded or collapsed, when the headers are shown or the columns reordered, the columns are
// fitted again before the next frame (at an idle priority above the toolkit's layout); a column
// that sized itself by growing only (the toolkit's default) does not narrow then, as the
// toolkit's own would not, while each Fit_Columns fits afresh. A column the user has resized
// keeps the user's width.
// GUI thread only.
#pragma once

#include <gtkmm/treeview.h>

namespace Tree_View_Sizing {

enum class Rows { Own_Height, Fixed_Height };

// Fits the widths of the view's columns (shown and hidden) to their contents in its model, and
// follows the model from then on. Run it after each filling of the model, with the model attached.
void Fit_Columns(Gtk::TreeView& view, Rows rows);

// A fitting that the view's last change asked for and that has not run yet: runs it now.
void Fit_Pending(Gtk::TreeView& view);

}  // namespace Tree_View_Sizing
