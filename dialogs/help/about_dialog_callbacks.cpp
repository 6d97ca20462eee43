// The about box's handlers.
#include <glibmm/main.h>

#include "dialogs/help/about_dialog.hpp"
#include "gui/callback_support.hpp"
#include "gui/callback_support_play.hpp"
#include "gui/main_window.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace About_Dialog_Pkg::Callbacks {

namespace {

// The box leaves the screen at once and is deleted once its signal handlers have returned (a
// handler of the box must not delete it under its own feet).
void Close_Box() {
    About_Dialog_Record* box = Instance();
    if (box == nullptr) return;
    On_Remove();
    box->hide();
    Glib::signal_idle().connect_once([box] { delete box; });
}

// The greeting: a melody on a random mode, a second pass an octave away, the direction drawn.
// It plays from the main loop, not inside the press handler: the melody lets pending events run,
// and one of them may close (and delete) the box whose handler would still be running.
void Play_Greeting(bool random_program) {
    Glib::signal_idle().connect_once(Callback_Support::Guarded(
        [random_program] { Callback_Support::Play_Notes_Timed(0, {}, 1.0, 2, random_program); }));
}

}  // namespace

void On_Response(int) { Close_Box(); }

void On_Command_Line() {
    Scale_Win_Interface::Put_Message("Press Enter ...", "");
    Main_Window_Pkg::Set_Command_Line("help");
    Close_Box();
    if (Main_Window_Pkg::Main_Window != nullptr) Callback_Support::Present_Window(*Main_Window_Pkg::Main_Window);
}

void On_Import() {
    if (Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item("File", "_Import scales.zip")) item->activate();
}

bool On_Name_Press(const GdkEventButton* event) {
    if (event != nullptr && event->type == GDK_BUTTON_PRESS && event->button == 1) Play_Greeting(false);
    return false;
}

bool On_Logo_Press(const GdkEventButton* event) {
    if (event != nullptr && event->type == GDK_BUTTON_PRESS && event->button == 1) Play_Greeting(true);
    return false;
}

}  // namespace About_Dialog_Pkg::Callbacks
