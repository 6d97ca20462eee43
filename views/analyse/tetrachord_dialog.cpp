// The tetrachord window: building its controls.
#include "views/analyse/tetrachord_dialog.hpp"

#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/image.h>

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/play_optionmenu.hpp"
#include "gui/window_registry.hpp"
#include "settings/orvel_ini.hpp"
#include "views/analyse/tetrachord_dialog_state.hpp"
#include "views/view_window.hpp"

namespace Tetrachord_Dialog_Pkg {

namespace {

// Holds the one window. Present returns true when there is a window to bring up, which is how
// Show_Dialog decides between raising and building.
View_Window::Single_Window<Tetrachord_Dialog_Record> The_Window;

constexpr const char* Append_Tooltip = "Append tetrachord to the current scale, use CLEAR to make it empty first";
constexpr const char* Permute_Tooltip = "Take clockwise permutation of tetrachord";

// Add_Button keeps its nullptr unless the setting is on, so code that uses it must test it first,
// as State::Connect does.
void Build_Buttons(Tetrachord_Dialog_Record& window, Gtk::Box& box) {
    Gtk::ButtonBox* buttons = View_Window::New_Button_Box();
    // Packed from the end, the buttons stay at the bottom although they are the first child added
    // to the box.
    box.pack_end(*buttons, Gtk::PACK_SHRINK, 0);
    window.Close_Button = Globals::Stock_Button("gtk-close");
    buttons->pack_start(*window.Close_Button, Gtk::PACK_SHRINK, 0);
    if (Orvel_Ini::Get_Boolean("Tetrachord_Add_Button", false)) {
        window.Add_Button = Globals::Stock_Button("gtk-add");
        Orvel_Tooltips::Set_Tooltip(*window.Add_Button, Append_Tooltip);
        buttons->pack_start(*window.Add_Button, Gtk::PACK_SHRINK, 0);
    }
    window.Permute_Button = Calc_Button_Pkg::Gtk_New("Per_mute", "permute.png");
    Orvel_Tooltips::Set_Tooltip(*window.Permute_Button, Permute_Tooltip);
    // GTK accepts a widget as the window's default only with this flag, so it has to be set before
    // Build_Window calls grab_default.
    window.Permute_Button->set_can_default(true);
    window.Sound_Button = Globals::New_Sound_Button("_Sound");
    window.Help_Button = Globals::Stock_Button("gtk-help");
    for (Gtk::Button* button : {window.Permute_Button, window.Sound_Button, window.Help_Button})
        buttons->pack_start(*button, Gtk::PACK_SHRINK, 0);
}

// Items packed from the start run left to right. Those packed from the end run right to left, so
// the menu button is outermost, then the fourth's combo, then its label.
void Build_Control_Row(Tetrachord_Dialog_Record& window, Gtk::Box& box) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box.pack_start(*row, Gtk::PACK_SHRINK, 2);
    row->pack_start(*Globals::Stock_Image("gtk-sound", Gtk::ICON_SIZE_MENU), Gtk::PACK_SHRINK, 1);
    auto* play = Gtk::manage(new Gtk::Label(Orvel_Intl::Translate("Pla_y") + ":", true));
    row->pack_start(*play, Gtk::PACK_SHRINK, 2);
    window.Play_Combo = Play_Optionmenu_Pkg::Gtk_New(false);
    // Chosen before State::Connect attaches the change handler, so building the window does not
    // run On_Play_Mode_Changed.
    window.Play_Combo->set_active(Callbacks::Off);
    Play_Optionmenu_Pkg::Set_Mode_Tooltip(*window.Play_Combo, "");
    play->set_mnemonic_widget(*window.Play_Combo);
    row->pack_start(*window.Play_Combo, Gtk::PACK_SHRINK, 2);
    window.Instrument_Label = Inst_Label_Pkg::Gtk_New();
    row->pack_start(*window.Instrument_Label, Gtk::PACK_SHRINK, 0);

    window.Menu_Button = Calc_Button_Pkg::Gtk_New("Menu", "menulist.png");
    window.Menu_Button->set_relief(Gtk::RELIEF_NONE);
    row->pack_end(*window.Menu_Button, Gtk::PACK_SHRINK, 0);
    Hist_Combo_Pkg::History& history = Callbacks::State::Fourth_History();
    // The history outlives the window, and these presets are offered again at each opening; adding
    // only absent ones keeps the list free of repeats.
    for (const char* fourth : {"3/1", "2/1", "3/2", "4/3"}) Hist_Combo_Pkg::Add_If_Absent(fourth, history, false);
    window.Fourth_Combo = Hist_Combo_Pkg::Gtk_New(history);
    window.Fourth_Entry = &window.Fourth_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*window.Fourth_Entry);
    window.Fourth_Entry->set_width_chars(9);
    // Enter in this entry is meant for Set_Fourth alone. With the default activated as well, it
    // would also permute the tetrachord.
    window.Fourth_Entry->set_activates_default(false);
    Orvel_Tooltips::Set_Tooltip(*window.Fourth_Entry, "Change the size of the fourth. Press Enter to activate");
    row->pack_end(*window.Fourth_Combo, Gtk::PACK_SHRINK, 7);
    Gtk::Label* fourth = Globals::New_Label("Dia_tessaron:");
    fourth->set_mnemonic_widget(*window.Fourth_Entry);
    row->pack_end(*fourth, Gtk::PACK_SHRINK, 0);
}

// The widget name lets a style sheet select these labels together. The resolution label is made
// separately, without that name, and its text can be selected.
Gtk::Label* Value_Label(std::string_view tooltip) {
    auto* label = Gtk::manage(new Gtk::Label());
    label->set_name("acci");
    Orvel_Tooltips::Set_Tooltip(*label, tooltip);
    return label;
}

// The frame holds three lines: cents, then parts and genus with the resolution at the right, then
// quotients. Menu action 's' hides or shows the frame, so a label added inside it follows that
// switch.
void Build_Values(Tetrachord_Dialog_Record& window, Gtk::Box& box) {
    window.Values_Frame = Gtk::manage(new Gtk::Frame());
    window.Values_Frame->set_border_width(2);
    window.Values_Frame->set_shadow_type(Gtk::SHADOW_IN);
    box.pack_start(*window.Values_Frame, Gtk::PACK_SHRINK, 0);
    auto* lines = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.Values_Frame->add(*lines);
    window.Cents_Label = Value_Label("Interval sizes expressed in cents");
    lines->pack_start(*window.Cents_Label, Gtk::PACK_SHRINK, 0);
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    lines->pack_start(*row, Gtk::PACK_SHRINK, 0);
    window.Parts_Label = Value_Label("Interval sizes expressed in Cleonides's parts");
    row->pack_start(*window.Parts_Label, Gtk::PACK_SHRINK, 0);
    window.Genus_Label = Value_Label("Classification according to neo-Aristoxenian system");
    row->pack_start(*window.Genus_Label, Gtk::PACK_SHRINK, 16);
    window.Resolution_Label = Gtk::manage(new Gtk::Label());
    window.Resolution_Label->set_selectable(true);
    row->pack_end(*window.Resolution_Label, Gtk::PACK_SHRINK, 1);
    window.Quotients_Label = Value_Label("Interval size quotients, CI=largest or Characteristic Interval");
    lines->pack_start(*window.Quotients_Label, Gtk::PACK_SHRINK, 0);
}

void Build_Window(Tetrachord_Dialog_Record& window) {
    window.set_title(Orvel_Intl::Translate("Play Tetrachord"));
    View_Window::Prepare(window, "Tetrachord_Dialog_Size", -1, 650);
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.add(*box);
    Build_Buttons(window, *box);
    window.Area = View_Area_Pkg::Gtk_New();
    window.Area->add_events(Gdk::ENTER_NOTIFY_MASK);
    // The plot is the only child that expands, so extra window height goes to it and a resize
    // changes the plot's geometry.
    box->pack_start(*window.Area, Gtk::PACK_EXPAND_WIDGET, 0);
    Build_Control_Row(window, *box);
    Build_Values(window, *box);
    window.Permute_Button->grab_default();
    // Shows the contents but not the window, which Present does later. It also shows the values
    // frame, so Initialise must apply the stored visibility afterwards.
    box->show_all();
}

}  // namespace

// Runs before the Gtk::Window base is destroyed, so On_Remove can still read the window's size for
// the settings.
Tetrachord_Dialog_Record::~Tetrachord_Dialog_Record() { Callbacks::State::On_Remove(*this); }

Tetrachord_Dialog_Record* Instance() { return The_Window.Get(); }

// The order matters: the controls are built, the window is shown, Initialise fills them, and only
// then are the handlers connected. Filling the entry or the frame therefore triggers no handler.
void Show_Dialog() {
    if (The_Window.Present()) return;
    Tetrachord_Dialog_Record& window = The_Window.Make();
    Build_Window(window);
    The_Window.Present();
    // A widget has its GDK window only once it is realised, so this has to follow Present.
    window.Area_Window = window.Area->get_window();
    Callbacks::State::Initialise(window);
    Callbacks::State::Connect(window);
    // The fourth's combo takes the keyboard focus; Enter elsewhere permutes.
    window.Permute_Button->grab_default();
}

void Destroy_Window() { The_Window.Destroy(); }

// An open window goes first, because its removal stops a playing player and closes the output
// before Start_Player replaces that player.
void Initialize_Module() {
    Destroy_Window();
    Callbacks::State::Start_Player();
    Window_Registry::Register("Tetrachord_Dialog_Pkg", [] { Show_Dialog(); });
    // The two flags passed to the routine are ignored: the label is renewed after any call, and
    // nothing happens while the window is closed.
    Globals::Register_Update_Routine("Tetrachord_Dialog_Pkg.Callbacks.Update_Instrument",
                                     [](bool, bool) { Callbacks::Program_Changed(); });
}

}  // namespace Tetrachord_Dialog_Pkg
