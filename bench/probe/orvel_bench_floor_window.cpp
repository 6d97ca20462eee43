// orvel_bench_floor_window: the least that a main window of orvel's kind costs to start, for
// comparison with the bare window and with orvel itself: the toolkit started with the gtkmm
// wrappers, a window of orvel's default size with a menu bar of nine menus, a toolbar of
// eighteen buttons with the theme's icons and their labels, a text view, a status line and an
// entry, shown until its first frame is drawn, then destroyed. None of orvel's own code.
#include <gtk/gtk.h>
#include <gtkmm/box.h>
#include <gtkmm/entry.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/main.h>
#include <gtkmm/menu.h>
#include <gtkmm/menubar.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/textview.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/window.h>

#include <glibmm/main.h>

int main(int argc, char** argv) {
    if (gtk_init_check(&argc, &argv) == FALSE) return 1;
    Gtk::Main::init_gtkmm_internals();
    auto* window = new Gtk::Window();
    window->set_title("Floor window");
    window->set_default_size(750, 750);
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window->add(*box);

    auto* menu_bar = Gtk::manage(new Gtk::MenuBar());
    for (const char* title : {"_File", "_Edit", "_Scale", "_Transform", "_Analyse", "_Mapping", "_MIDI", "_Options", "_Help"}) {
        auto* item = Gtk::manage(new Gtk::MenuItem(title, true));
        auto* menu = Gtk::manage(new Gtk::Menu());
        for (int n = 0; n < 10; ++n) menu->append(*Gtk::manage(new Gtk::MenuItem("_Item", true)));
        item->set_submenu(*menu);
        menu_bar->append(*item);
    }
    box->pack_start(*menu_bar, Gtk::PACK_SHRINK);

    auto* toolbar = Gtk::manage(new Gtk::Toolbar());
    toolbar->set_toolbar_style(Gtk::TOOLBAR_BOTH);
    const char* icons[] = {"document-open", "document-save-as", "document-new",     "accessories-text-editor",
                           "folder",        "process-stop",     "edit-find",        "view-list",
                           "input-keyboard", "preferences-system", "network-wired", "system-run",
                           "accessories-calculator", "edit-copy", "preferences-desktop", "audio-volume-high",
                           "media-playback-start", "help-browser"};
    for (const char* icon : icons) {
        auto* image = Gtk::manage(new Gtk::Image());
        image->set_from_icon_name(icon, Gtk::ICON_SIZE_LARGE_TOOLBAR);
        auto* button = Gtk::manage(new Gtk::ToolButton(*image, "Button"));
        button->set_homogeneous(false);
        toolbar->append(*button);
    }
    box->pack_start(*toolbar, Gtk::PACK_SHRINK);

    auto* scrolled = Gtk::manage(new Gtk::ScrolledWindow());
    auto* view = Gtk::manage(new Gtk::TextView());
    view->get_buffer()->set_text("Floor window\n");
    scrolled->add(*view);
    box->pack_start(*scrolled, Gtk::PACK_EXPAND_WIDGET);
    box->pack_start(*Gtk::manage(new Gtk::Label("Status")), Gtk::PACK_SHRINK);
    box->pack_start(*Gtk::manage(new Gtk::Entry()), Gtk::PACK_SHRINK);

    Glib::RefPtr<Glib::MainLoop> loop = Glib::MainLoop::create(false);
    // After the window's own drawing: the frame is complete once its handlers have run.
    window->signal_draw().connect(
        [loop](const Cairo::RefPtr<Cairo::Context>&) {
            loop->quit();
            return false;
        },
        true);
    window->show_all();
    loop->run();
    delete window;
    return 0;
}
