// Building the about box.
#include "dialogs/help/about_dialog.hpp"

#include <gtkmm/box.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/separator.h>

#include <string>

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/version_strings.hpp"
#include "settings/scale_home.hpp"

namespace About_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The open box (owned: deleted by Destroy_Dialog), or nullptr.
About_Dialog_Record* The_Box = nullptr;

// Takes a box that is constructed but still empty and puts its whole content in place. The
// children are made with Gtk::manage, so their containers own them and deleting the box frees them
// too.
void Build(About_Dialog_Record& box) {
    box.set_title(T("About Orvel"));
    box.set_resizable(false);
    box.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
    box.set_name("about");
    // Centring on the parent needs a parent, so the main window is set as one when there is one.
    if (Main_Window_Pkg::Main_Window != nullptr) box.set_transient_for(*Main_Window_Pkg::Main_Window);
    box.signal_response().connect(Guarded([](int response) { Callbacks::On_Response(response); }));
    box.add_button(Globals::Stock_Label("gtk-close"), Gtk::RESPONSE_CLOSE);
    box.set_default_response(Gtk::RESPONSE_CLOSE);

    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 10));
    column->set_border_width(8);
    box.get_content_area()->pack_start(*column, true, true);

    // The name on white, dark red.
    auto* name_box = Gtk::manage(new Gtk::EventBox());
    // A label has no window of its own in GTK 3, so the event box around it carries the white
    // background and receives the mouse presses.
    name_box->override_background_color(Gdk::RGBA("white"));
    name_box->set_tooltip_text("Every tuning deserves to be heard!");
    auto* name = Gtk::manage(new Gtk::Label());
    name->set_markup("<span foreground=\"dark red\" font_desc=\"Sans Heavy 12\">ORVEL</span>");
    name->set_margin_top(4);
    name->set_margin_bottom(4);
    name_box->add(*name);
    name_box->add_events(Gdk::BUTTON_PRESS_MASK);
    name_box->signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return Callbacks::On_Name_Press(event); }, false));
    column->pack_start(*name_box, false, false);

    auto* version = Gtk::manage(new Gtk::Label());
    // The texts are escaped because set_markup parses them: an ampersand or angle bracket in a
    // translation would otherwise be read as markup.
    version->set_markup(Glib::Markup::escape_text(T("Version") + " " + std::string(Version_Strings::Version) + "\n" +
                                                  T("Command language version ") +
                                                  std::string(Version_Strings::Command_Language_Version)));
    version->set_selectable(true);
    column->pack_start(*version, false, false);

    auto* import_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    import_row->pack_start(*Gtk::manage(new Gtk::Label(T("Thereafter do:"))), false, false);
    // This label and the menu label that On_Import looks up are separate strings, so changing one
    // leaves the other as it is.
    Calc_Button_Pkg::Calc_Button_Record* import = Calc_Button_Pkg::Gtk_New("_Import scales.zip", "zip.png");
    Orvel_Tooltips::Set_Tooltip(*import, "Unzip any zip file to current directory and by default scale archive scales.zip if it exists");
    import->signal_clicked().connect(Guarded([] { Callbacks::On_Import(); }));
    import_row->pack_start(*import, false, false);
    column->pack_start(*import_row, false, false);

    auto* logo_box = Gtk::manage(new Gtk::EventBox());
    logo_box->add(*Globals::Image_From_File("logosm.png"));
    logo_box->add_events(Gdk::BUTTON_PRESS_MASK);
    logo_box->signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return Callbacks::On_Logo_Press(event); }, false));
    column->pack_start(*logo_box, false, false);

    auto* home_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    home_row->pack_start(*Gtk::manage(new Gtk::Label(T("Install dir"))), false, false);
    auto* home = Gtk::manage(new Gtk::Label(Scale_Home::Home_File("")));
    // The box cannot be resized, so a long path wraps instead of stretching it.
    home->set_line_wrap(true);
    home->set_selectable(true);
    home->set_name("acci");
    home_row->pack_start(*home, false, false);
    column->pack_start(*home_row, false, false);

    Calc_Button_Pkg::Calc_Button_Record* command_line =
        Calc_Button_Pkg::Gtk_New("The command line offers extra functions which are not present in menus!", "terminal24.png");
    Orvel_Tooltips::Set_Tooltip(*command_line, "Click to see where the command line is");
    command_line->signal_clicked().connect(Guarded([] { Callbacks::On_Command_Line(); }));
    column->pack_start(*command_line, false, false);

    column->pack_start(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_HORIZONTAL)), false, false);
    // Widgets start hidden in GTK 3, so the finished tree is shown in one go.
    box.show_all();
}

}  // namespace

About_Dialog_Record::About_Dialog_Record() = default;

// The test matters when a box is reopened quickly. Close_Box forgets the box first and deletes it
// later from an idle handler. If Show_Dialog has made a new box in between, The_Box points to that
// one, and deleting the old box must not clear it.
About_Dialog_Record::~About_Dialog_Record() {
    if (The_Box == this) Callbacks::On_Remove();
}

// Gives nullptr as soon as Close_Box has run, although the hidden box lives on until the idle
// handler deletes it.
About_Dialog_Record* Instance() { return The_Box; }

void Show_Dialog() {
    if (About_Dialog_Record* open = Instance()) {
        Callback_Support::Present_Window(*open);
        return;
    }
    // The pointer is set before Build runs, so Instance already finds the box while it is being
    // filled.
    The_Box = new About_Dialog_Record();
    Build(*The_Box);
    Callback_Support::Present_Window(*The_Box);
}

// The destructor clears The_Box through On_Remove, so a second call deletes nullptr, which does
// nothing. The deletion happens inside this call, so a signal handler of the box must go through
// Close_Box instead. A box that Close_Box has already taken over is not touched here.
void Destroy_Dialog() { delete The_Box; }

// Only forgets the pointer and deletes nothing. The destructor and Close_Box both rely on that.
void Callbacks::On_Remove() { The_Box = nullptr; }

void Install() { Window_Registry::Register("About_Dialog_Pkg", [] { Show_Dialog(); }); }

}  // namespace About_Dialog_Pkg
