#include "gui/orvel_program.hpp"

#include <gtkmm/cssprovider.h>
#include <gtkmm/main.h>
#include <gtkmm/stylecontext.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "interpreter/scale_callbacks_startup.hpp"
#include "settings/scale_home.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/program_locale.hpp"
#include "gui/callback_support.hpp"
#include "gui/main_loop.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_front_end.hpp"
#include "gui/window_registry.hpp"
#include "gui/globals.hpp"
#include "gui/row_mnemonics.hpp"
#include "gui/spin_input.hpp"
#include "gui/toolkit_caches.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "sound/relay_actions.hpp"
#include "sound/relay_engine.hpp"
#include "sound/relay_key_tables.hpp"

namespace Orvel_Program {

void Initialize_Toolkit(int* argc, char*** argv) {
    static bool started = false;
    if (started) return;
    started = true;
    // Orvel draws with cairo alone. Left to itself, GDK gives every window the visual that suits
    // OpenGL, with a colormap of its own; on an X server without a window manager (Xvfb), a window
    // of that visual that opens beneath another one raised over it afterwards (the tooltip of the
    // button that opened it) shows nothing of what is drawn into it until it is moved or uncovered.
    // The screen's own visual has no such fault. A GDK_GL the user set is kept.
    g_setenv("GDK_GL", "disable", FALSE);
    // The toolkit would take every category of the C library's locale from the environment,
    // the numbers too (a style sheet's "10,000000pt" under a decimal comma, which its parser
    // refuses). The program takes them itself, its numbers kept in the C locale.
    gtk_disable_setlocale();
    if (!Program_Locale::Set_From_Environment())
        g_log("Orvel", G_LOG_LEVEL_WARNING, "The locale of the environment is not installed: the C locale is used");
    gtk_init(argc, argv);
    // The font map reads the font configuration in a thread of its own from the moment it is
    // made: made here (after the toolkit has set the locale, which that reading depends on), it
    // reads while the theme loads, and the first text measured (the toolbar's notation field)
    // no longer waits for it.
    pango_cairo_font_map_get_default();
    Gtk::Main::init_gtkmm_internals();
    Toolkit_Caches::Install();
    Spin_Input::Install();
    Row_Mnemonics::Install();
    // The last line of defence: a handler connected without the guard.
    Glib::add_exception_handler([] { Callback_Support::Handle_Callback_Failure(std::current_exception()); });
}

void Load_Theme() {
    const std::string path = Scale_Home::Resolve_File("orvelrc");
    if (!Glib::file_test(path, Glib::FILE_TEST_EXISTS)) return;
    Glib::RefPtr<Gtk::CssProvider> theme = Gtk::CssProvider::create();
    try {
        theme->load_from_path(path);
    } catch (const Glib::Error& e) {
        g_log("Orvel", G_LOG_LEVEL_WARNING, "%s: %s", path.c_str(), e.what().c_str());
        return;
    }
    Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), theme, GTK_STYLE_PROVIDER_PRIORITY_USER);
}

// The relay's part of the GUI: the refresh knows whether it runs, rebuilds its key tables after a
// mapping change (when the relay accepts such changes), and the command lines that MIDI
// messages trigger take the command road with the refresh of the open windows.
void Install_Relay_Services() {
    namespace Relay = Relay_Dialog_Pkg::Callbacks;
    Globals::Set_Relay_Running_Query(&Relay::Running);
    Globals::Register_Update_Routine("Relay_Dialog_Pkg.Callbacks.Build_Key_Tables", [](bool, bool) {
        bool accept = false;
        {
            Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
            accept = Relay::Relay_State().Accept_Map_Change;
        }
        if (accept) Relay::Build_Key_Tables();
    });
    Relay::Actions::Set_Command_Runner([](const std::string& line) {
        Scale_Callbacks::Execute_Command_String(line);
        Globals::Apply_Mapping_Change();
        Globals::Refresh_Open_Dialogs(false);
    });
}

int Main(int argc, char** argv, void (*register_views)()) {
    try {
        Main_Window_Front_End::Install();
        Scale_Callbacks::Initialize_Modules();
        // The catalogues before the toolkit starts; the language setting has been read.
        Orvel_Intl::Bind_Text_Domains();
        Initialize_Toolkit(&argc, &argv);
        Main_Loop::Install_Post_Routines();
        Install_Relay_Services();
        Load_Theme();
        Window_Registry::Register_All_Windows();
        if (register_views != nullptr) register_views();
        Main_Window_Pkg::Create();
        Callback_Support::Present_Window(*Main_Window_Pkg::Main_Window);
        Scale_Callbacks::Startup(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), true);
        Toolkit_Caches::Pin_Icons_When_Idle();
        const int status = Main_Loop::Run();
        // The windows of the upper layers go first: a playing player stops and its thread ends.
        Window_Registry::Close_All();
        Main_Window_Pkg::Leave();
        return status;
    } catch (...) {
        Callback_Support::Fatal_Error_Box(std::current_exception());
        return 1;
    }
}

}  // namespace Orvel_Program
