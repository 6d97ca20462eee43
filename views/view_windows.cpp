// The windows of the graphical views, registered with the GUI layer at start-up: each module's
// start-up state, and the closers that take every open view window away (the tests close them
// between their windows).
#include "gui/scale_plot.hpp"
#include "gui/window_registry.hpp"
#include "views/analyse/cycle_dialog.hpp"
#include "views/analyse/circle_dialog.hpp"
#include "views/analyse/diamond_dialog.hpp"
#include "views/analyse/tetrachord_dialog.hpp"
#include "views/modify/mode_dialog.hpp"
#include "views/analyse/triad_dialog.hpp"
#include "views/analyse/hora_dialog.hpp"
#include "views/view/staff_dialog.hpp"
#include "views/analyse/lat_play_dialog.hpp"
#include "views/view/chord_play_dialog.hpp"
#include "views/analyse/seven_dialog.hpp"
#include "views/analyse/seven_dialog_arpeggiator.hpp"
#include "views/analyse/seven_dialog_chord.hpp"

namespace Window_Registry {

void Register_All_Views() {
    Mode_Dialog_Pkg::Initialize_Module();
    Circle_Dialog_Pkg::Initialize_Module();
    Diamond_Dialog_Pkg::Initialize_Module();
    Tetrachord_Dialog_Pkg::Initialize_Module();
    // The plots through gnuplot (the View menu's and the options window's) and the Show Cycle
    // window that starts four of them.
    Scale_Plot::Install();
    Cycle_Dialog_Pkg::Initialize_Module();
    Register_Closer([] { Mode_Dialog_Pkg::Destroy_Window(); });
    Register_Closer([] { Circle_Dialog_Pkg::Destroy_Window(); });
    Register_Closer([] { Diamond_Dialog_Pkg::Destroy_Window(); });
    Register_Closer([] { Cycle_Dialog_Pkg::Destroy_Window(); });
    // The tetrachord player thread ends with its window's closer, before the MIDI output closes.
    Register_Closer([] {
        Tetrachord_Dialog_Pkg::Destroy_Window();
        Tetrachord_Dialog_Pkg::Callbacks::End_Player();
    });
    Triad_Dialog_Pkg::Initialize_Module();
    Register_Closer([] { Triad_Dialog_Pkg::Destroy_Window(); });
    Hora_Dialog_Pkg::Initialize_Module();
    Register_Closer([] { Hora_Dialog_Pkg::Destroy_Window(); });
    Staff_Dialog_Pkg::Initialize_Module();
    Register_Closer([] { Staff_Dialog_Pkg::Destroy_Window(); });
    Lat_Play_Dialog_Pkg::Initialize_Module();
    Register_Closer([] { Lat_Play_Dialog_Pkg::Destroy_Window(); });
    Chord_Play_Dialog_Pkg::Initialize_Module();
    Register_Closer([] { Chord_Play_Dialog_Pkg::Destroy_Window(); });
    // The clavier's chord memories, and its arpeggiator thread ended before the MIDI output closes.
    Seven_Dialog_Pkg::Callbacks::Initialize_Chord();
    Seven_Dialog_Pkg::Initialize_Module();
    Register_Closer([] {
        Seven_Dialog_Pkg::Destroy_Window();
        Seven_Dialog_Pkg::Callbacks::End_Player();
    });
}

}  // namespace Window_Registry
