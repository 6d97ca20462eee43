// The "Play Tetrachord" window: a triangle in which every point divides a fourth into three
// steps (views/analyse/tetrachord_model.hpp), the fourth's entry, the steps in cents and in
// parts with their genus, Per_mute and Invert, a player thread that plays the four tones in the
// chosen pattern (views/analyse/tetrachord_player.hpp), and copies of the tetrachord into the
// current scale, scale memory 1, the clipboard or the polychordal-scale dialog. One window at a
// time, opened from Analyse > Tetrachord player. GUI thread only, except the player.
//
// Settings: "Tetrachord_Dialog_Size" (natural width, 650 high), "Tetrachord_Add_Button" (false),
// "Tetrachord_Num_Frame" (true), "Tetrachord_Dialog_Width" (the plot's line width, 1.25).
// Window registry: "Tetrachord_Dialog_Pkg", no arguments.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/entry.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>
#include <gtkmm/menu.h>
#include <gtkmm/window.h>

#include <memory>

#include "gui/hist_combo.hpp"
#include "model/scale_bounded.hpp"
#include "views/analyse/tetrachord_player.hpp"
#include "views/view_area.hpp"

namespace Tetrachord_Dialog_Pkg {

class Tetrachord_Dialog_Record : public Gtk::Window {
public:
    Tetrachord_Dialog_Record() = default;
    ~Tetrachord_Dialog_Record() override;
    View_Area_Pkg::View_Area_Record* Area = nullptr;
    Glib::RefPtr<Gdk::Window> Area_Window;  // taken once the window is shown
    Hist_Combo_Pkg::Hist_Combo_Record* Fourth_Combo = nullptr;
    Gtk::Entry* Fourth_Entry = nullptr;
    Gtk::Frame* Values_Frame = nullptr;
    Gtk::Label* Cents_Label = nullptr;
    Gtk::Label* Quotients_Label = nullptr;
    Gtk::Label* Resolution_Label = nullptr;
    Gtk::Label* Parts_Label = nullptr;
    Gtk::Label* Genus_Label = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;
    std::unique_ptr<Gtk::Menu> Popup_Menu;
    // The other controls the handlers connect.
    Gtk::ComboBoxText* Play_Combo = nullptr;
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Add_Button = nullptr;  // nullptr unless "Tetrachord_Add_Button"
    Gtk::Button* Permute_Button = nullptr;
    Gtk::Button* Sound_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
    Gtk::Button* Menu_Button = nullptr;
};

// The window, or nullptr while it is closed.
Tetrachord_Dialog_Record* Instance();
// Presents the open window; otherwise builds, shows and initialises a new one.
void Show_Dialog();
// Destroys the open window (stopping the player when it plays); nothing when none is open.
void Destroy_Window();
// The start-up state: no window, an empty fourth history, the player thread waiting for Start.
void Initialize_Module();

namespace Callbacks {
// The tetrachord shown (program-wide; the player plays its tones).
Tetrachord& Model();
// The fourth as the entry shows it after Initialise or a chord ("4/3", "500.000").
std::string Fourth_Text();
// The plot's geometry of its last drawing.
const Plot_Geometry& Geometry();
// How often the plot's lines were drawn (expose and size changes only).
int Plot_Draws();
// The speed: the chosen step and the delay the player waits.
Duration Step();
Duration Delay();
bool Playing();
// The player thread (program-wide); tests install one on a virtual clock.
Tetrachord_Player& Player();
void Install_Player(std::unique_ptr<Tetrachord_Player> player);
// Stops a playing player and ends the thread (leaving the program; the MIDI output still open).
void End_Player();

// Takes the tetrachord from a chord of four notes when the window is open; true when the chord
// has four notes, whether taken or not.
bool Set_From_Chord(const Scale_Bounded::Scale& chord);
// The instrument label renewed after a change of the MIDI program.
void Program_Changed();
// The popup menu's actions by code: 'a' append, 'i' invert, 'm' permute, '+' faster,
// '-' slower, 'c' clipboard, 'y' polychordal dialog, '1' scale 1, 'd' scale 1 and its data,
// 's' the numbers frame. Each first reads the fourth entry.
void On_Menu_Item(char code);
void Create_Menu();
// Enter in the fourth entry.
void Set_Fourth();
void Permute();
// The cross moved to the point under (x, y) of the area.
void Move_Cross_To(double x, double y);
// The plot's mouse speed rules: a press of button 1 (double: Shift lengthens), 3, a release.
void Speed_Press(guint button, bool double_click, bool shift);
void Speed_Release();
}  // namespace Callbacks

}  // namespace Tetrachord_Dialog_Pkg
