// The fitted columns of a tree view (gui/tree_view_sizing) against the same columns sizing
// themselves: two views of one model side by side in a window on the X server, one left to the
// toolkit, one fitted; each column must come out as wide in both. Then the fitted view following
// its model: a longer text widens its column before the next frame, a column the user resized
// keeps the user's width, and fixed-height mode as asked.
#include <gtkmm/box.h>
#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treestore.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gui/tree_view_sizing.hpp"
#include "support/gui_session.hpp"

namespace Tree_View_Sizing_Test {

struct Record : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<int> Number;
    Gtk::TreeModelColumn<Glib::ustring> Text;
    Gtk::TreeModelColumn<int> Weight;
    Gtk::TreeModelColumn<Glib::ustring> Markup;
    Gtk::TreeModelColumn<Glib::ustring> Padded;
    Record() { add(Number), add(Text), add(Weight), add(Markup), add(Padded); }
};

struct Layout {
    const char* what;
    bool tree;     // a tree store (the first column keeps room for expanders) or a list store
    bool headers;  // the headers shown
};

// A view of the model's columns: the number, the text in the row's weight, the markup, the
// numbers padded with blanks to one length, and an
// empty last column that takes the room left over (so that the others keep their own widths).
Gtk::TreeView* New_View(const Glib::RefPtr<Gtk::TreeModel>& model, const Record& c, bool headers) {
    auto* view = Gtk::manage(new Gtk::TreeView(model));
    view->append_column("No", c.Number);
    auto* text = Gtk::manage(new Gtk::CellRendererText());
    auto* text_column = Gtk::manage(new Gtk::TreeViewColumn("Text"));
    text_column->pack_start(*text, true);
    text_column->add_attribute(text->property_text(), c.Text);
    text_column->add_attribute(text->property_weight(), c.Weight);
    view->append_column(*text_column);
    auto* markup = Gtk::manage(new Gtk::CellRendererText());
    auto* markup_column = Gtk::manage(new Gtk::TreeViewColumn("A rather long header"));
    markup_column->pack_start(*markup, true);
    markup_column->add_attribute(markup->property_markup(), c.Markup);
    view->append_column(*markup_column);
    view->append_column("Padded", c.Padded);
    view->append_column("", *Gtk::manage(new Gtk::CellRendererText()));
    view->set_headers_visible(headers);
    return view;
}

class Tree_View_Sizing_Window : public Gui_Session {
protected:
    Record c;
    Glib::RefPtr<Gtk::TreeModel> model;
    std::unique_ptr<Gtk::Window> window;
    Gtk::TreeView* own = nullptr;
    Gtk::TreeView* fitted = nullptr;

    // 60 rows; the widest texts are not the longest: a bold row, wide letters, a markup row whose
    // tags make it long, and numbers right-aligned in 12 characters, whose widest are the last
    // rows' (more digits, fewer blanks: "5500.000000" after " 159.250000").
    void Make(const Layout& layout) {
        Glib::RefPtr<Gtk::TreeStore> tree;
        Glib::RefPtr<Gtk::ListStore> list;
        if (layout.tree)
            model = tree = Gtk::TreeStore::create(c);
        else
            model = list = Gtk::ListStore::create(c);
        for (int i = 0; i < 60; ++i) {
            Gtk::TreeModel::Row row = layout.tree ? *tree->append() : *list->append();
            row[c.Number] = i == 30 ? 1234567 : i;
            row[c.Text] = i == 7 ? "WWWWWWMMMM" : i == 8 ? "a much longer text, but narrow: iiiiiii" : "text " + std::to_string(i);
            row[c.Weight] = i == 7 ? 800 : 400;
            char padded[32];
            std::snprintf(padded, sizeof padded, "%12.6f", i < 50 ? i * 3.25 : i * 110.0);
            row[c.Padded] = padded;
            row[c.Markup] = i == 40 ? "<b><i><span foreground=\"red\">x</span></i></b>" : i == 41 ? "<b>WIDE WIDE WIDE</b>" : "plain";
            // In a tree, row 3 holds a group of children (and one grandchild) wider than any
            // row above them, shown only while the group is expanded.
            if (layout.tree && i == 3)
                for (int k = 0; k < 3; ++k) {
                    Gtk::TreeModel::Row child = *tree->append(row.children());
                    child[c.Number] = 100000000 + k;
                    child[c.Text] = "a child row much wider than the rows above it " + std::to_string(k);
                    child[c.Weight] = 400;
                    child[c.Markup] = "<big>A CHILD'S WIDE MARKUP</big>";
                    if (k == 1) {
                        Gtk::TreeModel::Row grandchild = *tree->append(child.children());
                        grandchild[c.Number] = 7;
                        grandchild[c.Text] = "deep";
                        grandchild[c.Weight] = 400;
                        grandchild[c.Markup] = "plain";
                    }
                }
        }
        window = std::make_unique<Gtk::Window>();
        auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
        window->add(*box);
        own = New_View(model, c, layout.headers);
        fitted = New_View(model, c, layout.headers);
        // Each view scrolls up and down in a window of a fixed size, whatever its rows ask.
        for (Gtk::TreeView* view : {own, fitted}) {
            auto* scroller = Gtk::manage(new Gtk::ScrolledWindow());
            scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_ALWAYS);
            scroller->add(*view);
            box->pack_start(*scroller, Gtk::PACK_EXPAND_WIDGET, 0);
        }
        window->set_default_size(900, 700);
        Tree_View_Sizing::Fit_Columns(*fitted, Tree_View_Sizing::Rows::Fixed_Height);
        window->show_all();
        ASSERT_TRUE(Gui_Test::Shows_On_Screen(*window, work.File("sizing.png")));
    }
    void TearDown() override {
        window.reset();
        Gui_Session::TearDown();
    }
};

TEST_F(Tree_View_Sizing_Window, FittedColumnsAreAsWideAsTheToolkitMakesThemFromEveryRow) {
    const std::vector<Layout> layouts = {
        {"a list with headers", false, true},
        {"a tree with headers", true, true},
        {"a list without headers", false, false},
        {"a tree without headers", true, false},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        Make(layout);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(fitted->get_column(k)->get_width(), own->get_column(k)->get_width()) << "column " << k;
            EXPECT_EQ(fitted->get_column(k)->get_sizing(), Gtk::TREE_VIEW_COLUMN_FIXED);
        }
        EXPECT_TRUE(fitted->get_fixed_height_mode());
        // Fixed-height rows are as high as the rows sizing themselves.
        Gdk::Rectangle own_row, fitted_row;
        own->get_background_area(Gtk::TreePath("20"), *own->get_column(1), own_row);
        fitted->get_background_area(Gtk::TreePath("20"), *fitted->get_column(1), fitted_row);
        EXPECT_EQ(fitted_row.get_height(), own_row.get_height());
    }
}

TEST_F(Tree_View_Sizing_Window, TheFittedViewFollowsItsRowsAndKeepsTheUsersWidth) {
    Make({"a list", false, true});
    Gtk::TreeModel::Row row = *model->children().begin();
    row[c.Text] = "a text wider than any text the column had before it";
    row[c.Markup] = "<big>WIDER THAN EVER BEFORE</big>";
    // The view lays out again only after the new widths are fitted: the frame shows them.
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(*window));
    for (int k : {1, 2}) {
        EXPECT_EQ(fitted->get_column(k)->get_width(), own->get_column(k)->get_width()) << "column " << k;
        EXPECT_GT(fitted->get_column(k)->get_width(), 200) << "column " << k;
    }
    // A width the user gave a column (a drag on its header's edge) stays when the rows change.
    fitted->get_column(0)->set_fixed_width(150);
    (*model->children().begin())[c.Number] = 99999999;
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(*window));
    EXPECT_EQ(fitted->get_column(0)->get_width(), 150);
    // Fitting without fixed-height rows leaves the mode off.
    fitted->set_fixed_height_mode(false);
    Tree_View_Sizing::Fit_Columns(*fitted, Tree_View_Sizing::Rows::Own_Height);
    EXPECT_FALSE(fitted->get_fixed_height_mode());
}

// The toolkit's own columns size themselves to the rows shown: a collapsed group's children count
// only once it is expanded (the first column then also makes room for their indentation); a
// column that grows only, the toolkit's default, keeps that width once the group is collapsed
// again. The fitted view follows before the next frame.
TEST_F(Tree_View_Sizing_Window, FittedColumnsFollowTheRowsAGroupShowsAndHides) {
    Make({"a tree with a collapsed group", true, true});
    const auto same_widths = [this](const char* when) {
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(fitted->get_column(k)->get_width(), own->get_column(k)->get_width()) << when << ", column " << k;
    };
    // The toolkit's own columns take the rows it validates after the frame, at idle.
    const auto settle = [this] {
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(*window));
        Gui_Test::Pump();
    };
    same_widths("collapsed");
    const int collapsed = fitted->get_column(1)->get_width();
    for (Gtk::TreeView* view : {own, fitted}) view->expand_row(Gtk::TreePath("3"), false);
    settle();
    same_widths("expanded");
    EXPECT_GT(fitted->get_column(1)->get_width(), collapsed);
    for (Gtk::TreeView* view : {own, fitted}) view->expand_row(Gtk::TreePath("3:1"), false);
    settle();
    same_widths("expanded two levels deep");
    for (Gtk::TreeView* view : {own, fitted}) view->collapse_row(Gtk::TreePath("3"));
    settle();
    same_widths("collapsed again");
    EXPECT_GT(fitted->get_column(1)->get_width(), collapsed);
    // A fitting afresh, as after a filling, takes the rows shown alone.
    Tree_View_Sizing::Fit_Columns(*fitted, Tree_View_Sizing::Rows::Fixed_Height);
    settle();
    EXPECT_EQ(fitted->get_column(1)->get_width(), collapsed);
}

}  // namespace Tree_View_Sizing_Test
