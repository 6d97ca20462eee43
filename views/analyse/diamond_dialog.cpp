// The tonality diamond window: building its controls.
#include "views/analyse/diamond_dialog.hpp"

#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/image.h>


#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/small_labels.hpp"
#include "gui/window_registry.hpp"
#include "settings/orvel_ini.hpp"
#include "views/view_window.hpp"

namespace Diamond_Dialog_Pkg {

namespace {

View_Window::Single_Window<Diamond_Dialog_Record> The_Window;

// Stays within 1 to Highest_Max_Factors, since Initialize_Module checks the setting before storing
// it. Other code reads it through Callbacks::Max_Factors.
int Max_Factors_Read = Default_Max_Factors;

// Called first, yet the row ends up at the bottom: it is packed from the end of the box, while the
// drawing area, the frame and the options are packed from the start and fill the space above.
void Build_Buttons(Diamond_Dialog_Record& window, Gtk::Box& box) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box.pack_end(*row, Gtk::PACK_SHRINK, 0);
    Gtk::ButtonBox* buttons = View_Window::New_Button_Box();
    row->pack_start(*buttons, Gtk::PACK_EXPAND_WIDGET, 0);
    window.Close_Button = Globals::Stock_Button("gtk-close");
    window.Tilt_Button = Calc_Button_Pkg::Gtk_New("_Tilt", "rotate.png");
    // Build_Window makes this the default button, which GTK allows only with this flag set.
    window.Tilt_Button->set_can_default(true);
    window.Mirror_Button = Calc_Button_Pkg::Gtk_New("_Mirror", "flip.png");
    Orvel_Tooltips::Set_Tooltip(*window.Mirror_Button, "Mirror graph in diagonal");
    window.Sound_Button = Globals::New_Sound_Button("_Sound");
    window.Save_Button = Globals::Stock_Button("gtk-save-as");
    Orvel_Tooltips::Set_Tooltip(*window.Save_Button, "Save the image to a PNG file");
    for (Gtk::Button* button :
         {window.Close_Button, window.Tilt_Button, window.Mirror_Button, window.Sound_Button, window.Save_Button})
        buttons->pack_start(*button, Gtk::PACK_SHRINK, 0);
}

// The widget name is what a style sheet can select the label by; a selectable label lets the user
// copy its text.
Gtk::Label* Info_Label(const char* name, bool selectable) {
    auto* label = Gtk::manage(new Gtk::Label());
    label->set_name(name);
    label->set_selectable(selectable);
    return label;
}

// The three text lines below the diamond (the second only with the chord shown).
void Build_Frame(Diamond_Dialog_Record& window, Gtk::Box& box) {
    window.Info_Frame = Gtk::manage(new Gtk::Frame());
    window.Info_Frame->set_border_width(2);
    window.Info_Frame->set_shadow_type(Gtk::SHADOW_IN);
    box.pack_start(*window.Info_Frame, Gtk::PACK_SHRINK, 0);
    auto* lines = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.Info_Frame->add(*lines);
    window.Info_Label_1 = Info_Label("acci", false);
    lines->pack_start(*window.Info_Label_1, Gtk::PACK_SHRINK, 0);
    // Decided once, while building. Without the chord Info_Label_2 is not assigned here, so code
    // that writes the lines has to consider Show_Chord before using it.
    if (Callbacks::Show_Chord) {
        window.Info_Label_2 = Info_Label("acci", true);
        lines->pack_start(*window.Info_Label_2, Gtk::PACK_SHRINK, 0);
    }
    window.Info_Label_3 = Info_Label("edit", true);
    lines->pack_start(*window.Info_Label_3, Gtk::PACK_SHRINK, 0);
}

void Build_Options(Diamond_Dialog_Record& window, Gtk::Box& box) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box.pack_start(*row, Gtk::PACK_SHRINK, 0);
    row->pack_start(*Globals::New_Label("Show:"), Gtk::PACK_SHRINK, 2);
    row->pack_start(*Globals::Image_From_File("ratio.png"), Gtk::PACK_SHRINK, 0);
    window.Ratios_Radio = Gtk::manage(new Gtk::RadioButton(Orvel_Intl::Translate("_Ratios"), true));
    // The sentence is translated by itself, and the number and the name of the setting are added
    // after it, so the translated text does not depend on the limit.
    Orvel_Tooltips::Set_Tooltip(*window.Ratios_Radio,
                                Orvel_Intl::Translate("Show each tone's ratio, maximum number of factors:") +
                                    Int_Utilities::Image(Callbacks::Max_Factors()) + "\norvel.ini: Diamond_Dialog_Max");
    row->pack_start(*window.Ratios_Radio, Gtk::PACK_SHRINK, 1);
    row->pack_start(*Globals::Image_From_File("pen16.png"), Gtk::PACK_SHRINK, 1);
    // The second radio button joins the group of the first, which makes the two exclude each
    // other.
    Gtk::RadioButton::Group group = window.Ratios_Radio->get_group();
    window.Names_Radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate("_Note names"), true));
    Orvel_Tooltips::Set_Tooltip(*window.Names_Radio, "Show note names according to current notation system");
    row->pack_start(*window.Names_Radio, Gtk::PACK_SHRINK, 0);
    // Show_Names lives outside the window, so the choice is taken over from it when the window is
    // built anew.
    if (Callbacks::Show_Names)
        window.Names_Radio->set_active(true);
    else
        window.Ratios_Radio->set_active(true);
    window.Notation_Label = Notation_Label_Pkg::Gtk_New();
    row->pack_start(*window.Notation_Label, Gtk::PACK_SHRINK, 10);
    window.Instrument_Label = Inst_Label_Pkg::Gtk_New();
    row->pack_end(*window.Instrument_Label, Gtk::PACK_SHRINK, 0);
}

// Builds the whole content but leaves the window itself to be presented by Show_Dialog.
void Build_Window(Diamond_Dialog_Record& window) {
    window.set_title(Orvel_Intl::Translate("Tonality Diamond"));
    View_Window::Prepare(window, "Diamond_Dialog_Size", 850, 700);
    // Has to be read before Build_Frame, which creates the chord line or leaves it out according
    // to this value.
    Callbacks::Show_Chord = Orvel_Ini::Get_Boolean("Diamond_Dialog_Chord", true);

    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.add(*box);
    Build_Buttons(window, *box);
    window.Drawing_Area = View_Area_Pkg::Gtk_New();
    box->pack_start(*window.Drawing_Area, Gtk::PACK_EXPAND_WIDGET, 0);
    Build_Frame(window, *box);
    Build_Options(window, *box);
    // Comes after the packing, because a widget can become the default only once it is inside a
    // window.
    window.Tilt_Button->grab_default();
    window.Names_Radio->grab_focus();
    // Shows the content only; the window appears with the second Present in Show_Dialog.
    box->show_all();
}

}  // namespace

namespace Callbacks {
int Max_Factors() { return Max_Factors_Read; }
}  // namespace Callbacks

Diamond_Dialog_Record* Instance() { return The_Window.Get(); }

void Show_Dialog() {
    // An open window is only brought forward: its fonts and diamond are not set up again.
    if (The_Window.Present()) return;
    Diamond_Dialog_Record& window = The_Window.Make();
    Build_Window(window);
    The_Window.Present();
    // A GTK widget has no GDK window until it is realized, so this is asked for only after the
    // window has been presented.
    window.Drawing_Window = window.Drawing_Area->get_window();
    window.Ratio_Font = Pango::FontDescription("Courier New 10");
    window.Name_Font = Globals::Graph_Font("Graph_Font", "Courier New 9");
    window.Small_Font = Globals::Graph_Font("Graph_Font_Small", "Courier New 8");
    // Comes last, so that it receives a window whose drawing window and three fonts are already
    // filled in.
    Callbacks::Init_Diamond(window);
}

void Destroy_Window() {
    // The callback gets the record while it still exists; the window is destroyed right after.
    // With no window open the callback is skipped.
    if (Diamond_Dialog_Record* window = The_Window.Get()) Callbacks::On_Destroy(*window);
    The_Window.Destroy();
}

void Initialize_Module() {
    // An open window goes first, so the resets below do not change state under a live one.
    Destroy_Window();
    const int max = Orvel_Ini::Get_Integer("Diamond_Dialog_Max", Default_Max_Factors);
    // A value out of range is replaced by the default, not moved to the nearest bound: a setting
    // of 0 gives Default_Max_Factors, not 1.
    Max_Factors_Read = max >= 1 && max <= Highest_Max_Factors ? max : Default_Max_Factors;
    // The next window therefore opens with ratios selected.
    Callbacks::Show_Names = false;
    Callbacks::Reset_State();
    Window_Registry::Register("Diamond_Dialog_Pkg", [] { Show_Dialog(); });
}

}  // namespace Diamond_Dialog_Pkg
