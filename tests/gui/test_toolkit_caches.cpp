// What the program keeps of the toolkit's work for every window: the dialogs' icons held in the
// icon theme, the check and radio marks named through the icon theme (and drawn as the theme's
// own), a drop-down list's width measured once, and the entries' invisible character.
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/entry.h>
#include <gtkmm/grid.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/treestore.h>
#include <gtkmm/window.h>

#include <string>
#include <vector>

#include "gui/toolkit_caches.hpp"
#include "support/gui_session.hpp"

namespace {

using Toolkit_Caches_Test = Gui_Session;

GtkIconInfo* Look_Up_Like_An_Image(const char* name) {
    GIcon* icon = g_themed_icon_new(name);
    GtkIconInfo* info = gtk_icon_theme_lookup_by_gicon_for_scale(
        gtk_icon_theme_get_default(), icon, 16, 1,
        static_cast<GtkIconLookupFlags>(GTK_ICON_LOOKUP_USE_BUILTIN | GTK_ICON_LOOKUP_DIR_LTR));
    g_object_unref(icon);
    return info;
}

TEST_F(Toolkit_Caches_Test, TheButtonsIconsOutliveTheThemesShortMemory) {
    Toolkit_Caches::Pin_Icons();
    EXPECT_GT(Toolkit_Caches::Pinned_Icons(), 40);
    // The OK button's picture, looked up as an image of a button looks it up, and let go.
    GtkIconInfo* ok = Look_Up_Like_An_Image("emblem-default");
    ASSERT_NE(ok, nullptr);
    gpointer watched = ok;
    g_object_add_weak_pointer(G_OBJECT(ok), &watched);
    g_object_unref(ok);
    // The theme keeps the last 32 icons let go: a menu of many more pictures (the main window's)
    // would push the button's picture out, to be read and decoded again by the next dialog.
    const char* others[] = {"document-open", "document-save", "document-new", "edit-copy", "edit-cut",
                            "edit-paste", "edit-delete", "edit-find", "edit-undo", "edit-redo",
                            "go-up", "go-down", "go-next", "go-previous", "go-home", "go-top",
                            "go-bottom", "go-first", "go-last", "view-refresh", "view-fullscreen",
                            "zoom-in", "zoom-out", "zoom-fit-best", "zoom-original", "media-playback-start",
                            "media-playback-stop", "media-record", "list-add", "list-remove",
                            "format-justify-fill", "system-run", "window-close", "dialog-error",
                            "dialog-information", "dialog-warning", "dialog-question", "help-about",
                            "preferences-system", "accessories-text-editor"};
    for (const char* other : others)
        for (const int size : {16, 22, 24, 32})
            if (GtkIconInfo* info = gtk_icon_theme_lookup_icon(gtk_icon_theme_get_default(), other, size, GtkIconLookupFlags(0)))
                g_object_unref(info);
    ASSERT_NE(watched, nullptr) << "the OK button's icon was let go";
    GtkIconInfo* again = Look_Up_Like_An_Image("emblem-default");
    EXPECT_EQ(again, watched) << "the theme read the icon anew";
    g_object_remove_weak_pointer(G_OBJECT(watched), &watched);
    g_object_unref(again);
    // Given back, as at the program's end: nothing of them is left unreachable.
    Toolkit_Caches::Release_Icons();
    EXPECT_EQ(Toolkit_Caches::Pinned_Icons(), 0);
}

// The pixels of a widget's area in its window's picture on the server.
std::vector<guint8> Area_Pixels(const Glib::RefPtr<Gdk::Pixbuf>& picture, Gtk::Widget& widget, int width, int height) {
    int x = 0, y = 0;
    widget.translate_coordinates(*widget.get_toplevel(), 0, 0, x, y);
    std::vector<guint8> pixels;
    for (int row = y; row < y + height && row < picture->get_height(); ++row)
        for (int column = x; column < x + width && column < picture->get_width(); ++column) {
            const guint8* p = picture->get_pixels() + row * picture->get_rowstride() + column * picture->get_n_channels();
            pixels.insert(pixels.end(), p, p + 3);
        }
    return pixels;
}

TEST_F(Toolkit_Caches_Test, CheckAndRadioMarksShowAsTheThemesOwn) {
    ASSERT_TRUE(Toolkit_Caches::Marks_Through_Icon_Theme()) << "the toolkit's own theme runs the tests";
    // Each kind of mark, and a plain button of each kind beside it.
    auto picture_of_marks = [] {
        Gtk::Window window;
        Gtk::Grid grid;
        Gtk::CheckButton checked("checked"), plain("plain"), mixed("mixed"), greyed("greyed");
        checked.set_active(true);
        mixed.set_inconsistent(true);
        greyed.set_active(true);
        greyed.set_sensitive(false);
        Gtk::RadioButton on("on"), off("off");
        off.join_group(on);
        on.set_active(true);
        int row = 0;
        for (Gtk::Widget* button : std::vector<Gtk::Widget*>{&checked, &plain, &mixed, &greyed, &on, &off})
            grid.attach(*button, 0, row++);
        window.add(grid);
        window.show_all();
        const Glib::RefPtr<Gdk::Pixbuf> picture = Gui_Test::Screen_Picture(window);
        std::vector<std::vector<guint8>> marks;
        if (picture)
            for (Gtk::Widget* button : std::vector<Gtk::Widget*>{&checked, &plain, &mixed, &greyed, &on, &off})
                marks.push_back(Area_Pixels(picture, *button, 24, button->get_allocated_height()));
        return marks;
    };
    const auto kept = picture_of_marks();
    Toolkit_Caches::Set_Marks_Through_Icon_Theme(false);
    const auto theirs = picture_of_marks();
    Toolkit_Caches::Set_Marks_Through_Icon_Theme(true);
    ASSERT_TRUE(Toolkit_Caches::Marks_Through_Icon_Theme());
    ASSERT_EQ(kept.size(), 6u);
    ASSERT_EQ(theirs.size(), 6u);
    // The marks are drawn: a checked box is not a plain one, nor a chosen radio button an unchosen one.
    EXPECT_NE(kept[0], kept[1]);
    EXPECT_NE(kept[2], kept[1]);
    EXPECT_NE(kept[4], kept[5]);
    // And they are the theme's own pictures in its own colours (rounding apart).
    const char* names[] = {"checked", "plain", "mixed", "greyed", "on", "off"};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ASSERT_EQ(kept[i].size(), theirs[i].size()) << names[i];
        int largest = 0;
        for (std::size_t k = 0; k < kept[i].size(); ++k) largest = std::max(largest, std::abs(int(kept[i][k]) - int(theirs[i][k])));
        EXPECT_LE(largest, 3) << names[i];
    }
}

// The width a drop-down list asks for.
int Width_Of(Gtk::ComboBox& combo) {
    int least = 0, natural = 0;
    combo.get_preferred_width(least, natural);
    return natural;
}

// The width of a drop-down list's field of these rows, showing the row Active, once on screen;
// with Toolkits_Own, the width the toolkit itself gives the field (measuring every row).
int Field_Width(const std::vector<std::string>& rows, int active, bool toolkits_own = false) {
    Gtk::Window window;
    Gtk::ComboBoxText combo;
    for (const std::string& row : rows) combo.append(row);
    combo.set_active(active);
    window.add(combo);
    window.show_all();
    Gui_Test::Pump();
    if (toolkits_own) {
        GtkWidget* field = gtk_bin_get_child(GTK_BIN(combo.gobj()));
        gtk_widget_set_size_request(field, -1, -1);
        gtk_cell_view_set_fit_model(GTK_CELL_VIEW(field), TRUE);
        gtk_widget_queue_resize(field);
    }
    return Width_Of(combo);
}

TEST_F(Toolkit_Caches_Test, ADropDownListKeepsTheWidthOfItsWidestRow) {
    const std::vector<std::string> rows = {"Short", "A much longer row of the list", "Middle row", "Wide WWW mmm"};
    const int widest = Field_Width(rows, 0, true);
    ASSERT_GT(widest, Field_Width({"Short"}, 0, true));
    for (int active = 0; active < 4; ++active) EXPECT_EQ(Field_Width(rows, active), widest) << active;

    Gtk::Window window;
    Gtk::ComboBoxText combo;
    for (const std::string& row : rows) combo.append(row);
    combo.set_active(0);
    window.add(combo);
    // Measured over every row before its window first shows, as a window's layout may.
    combo.show();
    EXPECT_EQ(Width_Of(combo), widest);
    window.show_all();
    Gui_Test::Pump();
    EXPECT_EQ(Width_Of(combo), widest);
    // The field measures the row it shows alone once its width is kept.
    auto* field = GTK_CELL_VIEW(gtk_bin_get_child(GTK_BIN(combo.gobj())));
    EXPECT_FALSE(gtk_cell_view_get_fit_model(field));
    // A longer row widens the field as the toolkit would; fewer rows narrow it.
    const std::string longest = "A row longer than every other row of the list";
    combo.append(longest);
    Gui_Test::Pump();
    std::vector<std::string> more = rows;
    more.push_back(longest);
    EXPECT_EQ(Width_Of(combo), Field_Width(more, 0, true));
    combo.remove_all();
    combo.append("Short");
    combo.set_active(0);
    Gui_Test::Pump();
    EXPECT_EQ(Width_Of(combo), Field_Width({"Short"}, 0, true));
    EXPECT_FALSE(gtk_cell_view_get_fit_model(field));
    // A list of no row shown keeps the toolkit's own measure.
    combo.set_active(-1);
    combo.append("Another row, longer than Short");
    Gui_Test::Pump();
    EXPECT_EQ(Width_Of(combo), Field_Width({"Short", "Another row, longer than Short"}, 0, true));
}

// A list of two texts a row in a tree (the General MIDI programs by family): as wide as the
// toolkit makes it, which is the widest text of each cell, over the children too.
TEST_F(Toolkit_Caches_Test, ADropDownTreeOfTwoTextsKeepsTheToolkitsWidth) {
    struct Columns : Gtk::TreeModelColumnRecord {
        Gtk::TreeModelColumn<Glib::ustring> family, name;
        Columns() { add(family), add(name); }
    } columns;
    auto width = [&columns](bool toolkits_own) {
        Glib::RefPtr<Gtk::TreeStore> store = Gtk::TreeStore::create(columns);
        const std::pair<const char*, const char*> rows[] = {{"Chromatic Percussion", "Bells"}, {"Organ", "Drawbar"}, {"Reed", "Soprano Sax"}};
        for (const auto& [family, name] : rows) {
            Gtk::TreeModel::Row parent = *store->append();
            parent[columns.family] = family;
            parent[columns.name] = name;
            Gtk::TreeModel::Row child = *store->append(parent.children());
            child[columns.family] = "";
            child[columns.name] = std::string(name) + " of a much longer name";
        }
        Gtk::Window window;
        Gtk::ComboBox combo;
        combo.set_model(store);
        auto* family = Gtk::manage(new Gtk::CellRendererText());
        family->property_weight() = 600;  // a font of its own: the families in bold
        auto* name = Gtk::manage(new Gtk::CellRendererText());
        combo.pack_start(*family, false);
        combo.add_attribute(*family, "text", columns.family);
        combo.pack_start(*name, true);
        combo.add_attribute(*name, "text", columns.name);
        combo.set_active(1);
        window.add(combo);
        window.show_all();
        Gui_Test::Pump();
        GtkWidget* field = gtk_bin_get_child(GTK_BIN(combo.gobj()));
        EXPECT_FALSE(gtk_cell_view_get_fit_model(GTK_CELL_VIEW(field)));
        if (toolkits_own) {
            gtk_widget_set_size_request(field, -1, -1);
            gtk_cell_view_set_fit_model(GTK_CELL_VIEW(field), TRUE);
            gtk_widget_queue_resize(field);
        }
        return Width_Of(combo);
    };
    EXPECT_EQ(width(false), width(true));
}

TEST_F(Toolkit_Caches_Test, EntriesGetTheirInvisibleCharacterBeforeTheirStyle) {
    Gtk::Window window;
    Gtk::Grid grid;
    Gtk::Entry plain, own;
    own.set_invisible_char('#');
    grid.attach(plain, 0, 0);
    grid.attach(own, 0, 1);
    window.add(grid);
    EXPECT_EQ(plain.get_invisible_char(), 0x25cfu);
    EXPECT_EQ(own.get_invisible_char(), gunichar('#'));
    // The text shows as typed.
    plain.set_text("12/11");
    window.show_all();
    Gui_Test::Pump();
    EXPECT_TRUE(plain.get_visibility());
    EXPECT_EQ(plain.get_text(), "12/11");
}

}  // namespace
