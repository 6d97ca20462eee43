// The tone circle window: building its controls.
#include "views/analyse/circle_dialog.hpp"

#include <gtkmm/buttonbox.h>
#include <gtkmm/image.h>
#include <gtkmm/separator.h>

#include <algorithm>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/small_labels.hpp"
#include "gui/xpm_icons.hpp"
#include "settings/orvel_ini.hpp"
#include "gui/window_registry.hpp"
#include "views/analyse/circle_dialog_callbacks.hpp"
#include "views/view_window.hpp"

namespace Circle_Dialog_Pkg {

namespace {

View_Window::Single_Window<Circle_Dialog_Record> The_Window;

Hist_Combo_Pkg::History& History_List() {
    static Hist_Combo_Pkg::History history;
    return history;
}

Gtk::CheckButton* New_Check(std::string_view label, std::string_view tooltip, bool active) {
    auto* check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate(label), true));
    Orvel_Tooltips::Set_Tooltip(*check, tooltip);
    check->set_active(active);
    return check;
}

// A numeric spin button (managed) that wraps around, on a new adjustment of page size 0.
Gtk::SpinButton* New_Spin(double value, double lower, double upper, std::string_view tooltip) {
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(value, lower, upper, 1, 7, 0), 0, 0));
    spin->set_numeric(true);
    spin->set_wrap(true);
    Orvel_Tooltips::Set_Tooltip(*spin, tooltip);
    return spin;
}

void Build_Buttons(Circle_Dialog_Record& window, Gtk::Box& box) {
    Gtk::ButtonBox* buttons = View_Window::New_Button_Box();
    box.pack_end(*buttons, Gtk::PACK_SHRINK, 0);
    box.pack_end(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_HORIZONTAL)), Gtk::PACK_SHRINK, 0);
    window.Close_Button = Globals::Stock_Button("gtk-close");
    window.Refresh_Button = Globals::Stock_Button("gtk-refresh");
    window.Refresh_Button->set_can_default(true);
    window.Sound_Button = Globals::New_Sound_Button("_Sound");
    window.Save_Button = Globals::Stock_Button("gtk-save-as");
    Orvel_Tooltips::Set_Tooltip(*window.Save_Button, "Save the image to a PNG file");
    window.Help_Button = Globals::Stock_Button("gtk-help");
    for (Gtk::Button* button :
         {window.Close_Button, window.Refresh_Button, window.Sound_Button, window.Save_Button, window.Help_Button})
        buttons->pack_start(*button, Gtk::PACK_SHRINK, 0);
}

// The generator, the note names, the transposition and the place of 1/1.
void Build_First_Row(Circle_Dialog_Record& window, Gtk::Box& box, int notes) {
    // The generator, the names and the transposition at the row's start, the place of 1/1 and the
    // instrument at its end: below the others when the window is too narrow for both.
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    auto* end = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box.pack_start(*View_Window::New_Wrapping_Row(*row, *end), Gtk::PACK_SHRINK, 0);
    Gtk::Label* generator = Globals::New_Label("_Generator:");
    row->pack_start(*generator, Gtk::PACK_SHRINK, 1);
    // A scale of one tone or none has no generator to choose: the range keeps 1 alone.
    window.Generator_Spin = New_Spin(Callbacks::Generator, 1, std::max(notes - 1, 1),
                                     "Interval class between successive points on the circle");
    generator->set_mnemonic_widget(*window.Generator_Spin);
    row->pack_start(*window.Generator_Spin, Gtk::PACK_SHRINK, 0);
    row->pack_start(*Gtk::manage(new Gtk::Box()), Gtk::PACK_SHRINK, 8);
    row->pack_start(*Globals::Image_From_File("pen16.png"), Gtk::PACK_SHRINK, 0);
    window.Names_Check = New_Check("Show _note names", "Show note names according to current notation system", false);
    row->pack_start(*window.Names_Check, Gtk::PACK_SHRINK, 0);
    window.Notation_Label = Notation_Label_Pkg::Gtk_New();
    row->pack_start(*window.Notation_Label, Gtk::PACK_SHRINK, 3);

    window.Transpose_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    row->pack_start(*window.Transpose_Box, Gtk::PACK_SHRINK, 8);
    Gtk::Label* transpose = Globals::New_Label("Trans_pose degree:");
    window.Transpose_Box->pack_start(*transpose, Gtk::PACK_SHRINK, 2);
    window.Transpose_Spin = New_Spin(0, 0, std::max(notes - 1, 0), "Show transpositions by this number of steps");
    window.Transpose_Spin->set_width_chars(5);
    transpose->set_mnemonic_widget(*window.Transpose_Spin);
    window.Transpose_Box->pack_start(*window.Transpose_Spin, Gtk::PACK_SHRINK, 0);
    window.Transpose_Info_Label = Gtk::manage(new Gtk::Label());
    window.Transpose_Box->pack_start(*window.Transpose_Info_Label, Gtk::PACK_SHRINK, 4);

    window.Instrument_Label = Inst_Label_Pkg::Gtk_New();
    end->pack_end(*window.Instrument_Label, Gtk::PACK_SHRINK, 0);
    end->pack_end(*Gtk::manage(new Gtk::Box()), Gtk::PACK_SHRINK, 2);
    window.Below_Check = New_Check("1/1 Be_low", "Draw 1/1 at the bottom of the circle and not at the top",
                                   Orvel_Ini::Get_Boolean("Circle_Draw_Bottom", false));
    end->pack_end(*window.Below_Check, Gtk::PACK_SHRINK, 0);
}

// The cents, the interval they are taken less, the radar's scale and the mode button.
void Build_Second_Row(Circle_Dialog_Record& window, Gtk::Box& box, bool slider_delayed) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box.pack_start(*row, Gtk::PACK_SHRINK, 0);
    row->pack_start(*Globals::Image_From_File("cent.png"), Gtk::PACK_SHRINK, 0);
    window.Cents_Check =
        New_Check("Show cent _values", "Show step sizes in cents", Orvel_Ini::Get_Boolean("Circle_Draw_Cents", true));
    row->pack_start(*window.Cents_Check, Gtk::PACK_SHRINK, 0);
    window.Minus_Label = Globals::New_Label(" _minus:");
    row->pack_start(*window.Minus_Label, Gtk::PACK_SHRINK, 1);
    Hist_Combo_Pkg::History& history = Interval_History();
    for (const char* interval : Offered_Intervals) Hist_Combo_Pkg::Add_If_Absent(interval, history, true);
    window.Interval_Combo = Hist_Combo_Pkg::Gtk_New(history);
    window.Interval_Combo->Entry().set_text("");
    Number_Field::Take_Decimal_Comma(window.Interval_Combo->Entry());
    window.Interval_Combo->Entry().set_width_chars(11);
    Orvel_Tooltips::Set_Tooltip(window.Interval_Combo->Entry(), "Enter for example 3/2 to see tempering of fifths");
    window.Minus_Label->set_mnemonic_widget(window.Interval_Combo->Entry());
    row->pack_start(*window.Interval_Combo, Gtk::PACK_SHRINK, 0);
    window.View_Label = Gtk::manage(new Gtk::Label(Orvel_Intl::Translate("Vie_w") + " \u00D7", true));
    row->pack_start(*window.View_Label, Gtk::PACK_SHRINK, 3);

    window.Radar_Button = Calc_Button_Pkg::Gtk_New("x", "radar.png");
    row->pack_end(*window.Radar_Button, Gtk::PACK_SHRINK, 1);
    window.Scale_Slider = View_Slider_Pkg::Gtk_New(Callbacks::Scale_Factor, 0.2, 5.0, 0.05, 0.2, slider_delayed);
    window.Scale_Slider->set_digits(2);
    window.Scale_Slider->set_draw_value(true);
    Orvel_Tooltips::Set_Tooltip(*window.Scale_Slider, "Change scaling factor");
    window.View_Label->set_mnemonic_widget(*window.Scale_Slider);
    row->pack_end(*window.Scale_Slider, Gtk::PACK_EXPAND_WIDGET, 0);
}

// A text combo (managed) of the interval lines, named "list", offering "(none)" first.
Gtk::ComboBoxText* New_Interval_Combo(const std::string& none) {
    auto* combo = Gtk::manage(new Gtk::ComboBoxText());
    combo->set_name("list");
    combo->append(none);
    combo->set_active(0);
    return combo;
}

// A box (managed) of a mnemonic label and its interval combo, which takes the box's width.
Gtk::Box* Interval_Box(std::string_view label, Gtk::ComboBoxText& combo) {
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    Gtk::Label* text = Globals::New_Label(label);
    text->set_mnemonic_widget(combo);
    box->pack_start(*text, Gtk::PACK_SHRINK, 0);
    box->pack_start(combo, Gtk::PACK_EXPAND_WIDGET, 0);
    return box;
}

void Add_Radio(Gtk::Box& box, Gtk::Image* picture, int padding, Gtk::RadioButton& radio) {
    box.pack_start(*picture, Gtk::PACK_SHRINK, padding);
    box.pack_start(radio, Gtk::PACK_SHRINK, 0);
}

// The two intervals whose lines are drawn and when they are.
void Build_Lines_Table(Circle_Dialog_Record& window, Gtk::Box& box, const std::string& none) {
    window.Lines_Table = Gtk::manage(new Gtk::Grid());
    window.Lines_Table->set_row_homogeneous(false);
    window.Lines_Table->set_column_homogeneous(false);
    box.pack_start(*window.Lines_Table, Gtk::PACK_SHRINK, 0);

    window.Interval_1_Combo = New_Interval_Combo(none);
    window.Interval_2_Combo = New_Interval_Combo(none);
    Gtk::Box* first = Interval_Box("Interval _1:", *window.Interval_1_Combo);
    first->set_hexpand(true);
    first->property_margin() = 1;
    window.Lines_Table->attach(*first, 0, 0, 1, 1);
    Gtk::Box* second = Interval_Box("Interval _2:", *window.Interval_2_Combo);
    second->set_hexpand(true);
    second->property_margin() = 6;
    window.Lines_Table->attach(*second, 1, 0, 1, 1);

    Gtk::Label* show = Globals::New_Label("Show:");
    show->property_margin() = 1;
    window.Lines_Table->attach(*show, 0, 1, 1, 1);
    window.Inverse_Check = New_Check("_Inverse of interval 1", "Set interval 2 to the octave inverse of interval 1",
                                     Callbacks::Show_Inverse);
    window.Inverse_Check->property_margin() = 3;
    window.Lines_Table->attach(*window.Inverse_Check, 1, 1, 1, 1);

    auto* modes = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    window.Lines_Table->attach(*modes, 0, 2, 2, 1);
    window.Both_Radio = Gtk::manage(new Gtk::RadioButton(Orvel_Intl::Translate("If _both present"), true));
    Gtk::RadioButton::Group group = window.Both_Radio->get_group();
    window.Either_Radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate("If _either present"), true));
    window.Range_Radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate("If in _range"), true));
    Orvel_Tooltips::Set_Tooltip(*window.Both_Radio, "Only show interval lines if 1 and 2 are present");
    Orvel_Tooltips::Set_Tooltip(*window.Either_Radio, "Show interval lines if either 1 or 2 is present");
    Orvel_Tooltips::Set_Tooltip(*window.Range_Radio, "Show interval lines when size is in the range of interval 1 .. 2");
    Add_Radio(*modes, Globals::Image_From_Xpm(Xpm_Icons::Intersect_Icon), 0, *window.Both_Radio);
    Add_Radio(*modes, Globals::Image_From_Xpm(Xpm_Icons::Union_Icon), 0, *window.Either_Radio);
    Add_Radio(*modes, Globals::Image_From_File("range.png"), 2, *window.Range_Radio);
    if (Callbacks::Show_Range)
        window.Range_Radio->set_active(true);
    else if (Callbacks::Show_Either)
        window.Either_Radio->set_active(true);
    else
        window.Both_Radio->set_active(true);
}

void Build_Window(Circle_Dialog_Record& window) {
    const bool slider_delayed = Orvel_Ini::Get_Boolean("Circle_Slider_Delayed", true);
    const std::string none = Orvel_Intl::Translate("(none)");
    const int notes = Scale_Desktop::Current_Length();
    View_Window::Prepare(window, "Circle_Dialog_Size", 700, 600);

    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.add(*box);
    Build_Buttons(window, *box);
    window.Area = View_Area_Pkg::Gtk_New();
    box->pack_start(*window.Area, Gtk::PACK_EXPAND_WIDGET, 0);
    Build_First_Row(window, *box, notes);
    Build_Second_Row(window, *box, slider_delayed);
    Build_Lines_Table(window, *box, none);

    window.Label_Font = Pango::FontDescription("Courier 10");
    window.Graph_Font_Description = Globals::Graph_Font("Graph_Font", "Sans 10");
    window.Small_Font_Description = Globals::Graph_Font("Graph_Font_Small", "Sans 8");

    window.Refresh_Button->grab_default();
    window.Generator_Spin->grab_focus();
    box->show_all();
}

}  // namespace

Circle_Dialog_Record* Instance() { return The_Window.Get(); }

Hist_Combo_Pkg::History& Interval_History() { return History_List(); }

void Show_Dialog() {
    if (The_Window.Present()) return;
    Circle_Dialog_Record& window = The_Window.Make();
    Build_Window(window);
    Callbacks::Connect(window);
    Globals::Register_Update_Routine("Circle_Dialog_Pkg.Callbacks.Update",
                                     [](bool find_generator, bool restore) { Callbacks::Update(find_generator, restore); });
    Globals::Register_Update_Routine("Circle_Dialog_Pkg.Callbacks.Update_Instrument",
                                     [](bool, bool) { Callbacks::Update_Instrument(); });
    // The lists, the mode's title and controls and the first values go in before the window
    // shows: it is laid out once with them, and its picture is drawn at its first frame.
    Callbacks::Initialize_Drawing();
    if (Instance() != &window) return;
    The_Window.Present();
    window.Area_Window = window.Area->get_window();
}

void Show_Dialog(const Window_Registry::Arguments& arguments) {
    const bool radar = !arguments.empty() && arguments.front() == "radar";
    if (radar && !Callbacks::Radar_Mode) {
        // An open tone circle turns into the radar as its mode button turns it.
        if (Instance() != nullptr)
            Callbacks::On_Mode_Clicked();
        else
            Callbacks::Radar_Mode = true;
    }
    Show_Dialog();
}

void Destroy_Window() {
    if (Circle_Dialog_Record* window = The_Window.Get()) Callbacks::On_Remove(*window);
    The_Window.Destroy();
}

void Initialize_Module() {
    Destroy_Window();
    History_List().clear();
    Callbacks::Radar_Mode = false;
    Callbacks::Generator = 1;
    Callbacks::Saved_Generator = 1;
    Callbacks::Scale_Factor = 1.0;
    Callbacks::Show_Inverse = false;
    Callbacks::Show_Either = false;
    Callbacks::Show_Range = false;
    Callbacks::Class_Count = 0;
    Callbacks::Colour = {};
    Window_Registry::Register("Circle_Dialog_Pkg",
                              [](const Window_Registry::Arguments& arguments) { Show_Dialog(arguments); });
}

}  // namespace Circle_Dialog_Pkg
