// Building the "New Rectangular Scale" window, and the count of its tones.
#include "dialogs/new/rect_dialog.hpp"

#include <gtkmm/separator.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/scale_utilities.hpp"

namespace Rect_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Builds the window once Open allows it, and connects the signals that keep its values consistent
// and its tone count current. Each group of first, last and step is tied together by the same set
// of handlers, which correct the last value and then call Update_Count. That function collects the
// widgets' values and calls Tone_Count, which builds the actual scale to learn its length. The
// handlers look the window up in The_Dialog when they run, so they work only while it is open.
Dialog_Base::Instance<Rect_Dialog_Record> The_Dialog;

// The lower limit is 1 for values and steps alike, so a step can't be zero. The arrows move by 1
// and the page keys by 10 until a handler changes that. Enter in the field presses the window's
// default button.
Gtk::SpinButton* New_Spin(double value, double upper, int digits) {
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(value, 1, upper, 1, 10, 0), 1.0, digits));
    spin->set_activates_default(true);
    if (digits > 0) spin->set_width_chars(9);
    return spin;
}

// A row of the table: first, last and step with their labels.
void Attach_Row(Gtk::Grid& table, int row, std::initializer_list<std::pair<std::string_view, Gtk::SpinButton*>> cells) {
    // Each cell takes two columns, label and then spin button, so three cells fill the six columns
    // that the separator spans.
    int column = 0;
    for (const auto& [label, spin] : cells) {
        table.attach(*Dialog_Base::New_Label_For(label, *spin), column++, row);
        table.attach(*spin, column++, row);
    }
}

}  // namespace

int32_t Tone_Count(const Rectangle_Values& v) {
    // The scale is built in full before it is normalized, so the capacity must hold the tones as
    // they are before the reduction. The whole construction is repeated for each count.
    Scale_Bounded::Scale scale(Scale_Desktop::Max_Scale_Size());
    Make_Scale::Rectangle(scale, v.first_num, v.last_num, v.num_step, v.first_den, v.last_den, v.den_step, v.add, v.subtract,
                          v.triangle);
    if (v.normalize) Scale_Utilities::Set_Period(scale, Pitches::Octave);
    return Scale_Bounded::Length(scale);
}

Rect_Dialog_Record* Rect_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New Rectangular Scale", .help_subject = "RECTANGLE", .apply = Callbacks::Apply})) return;
    Rect_Dialog_Record& dialog = *The_Dialog;
    Gtk::Grid& table = dialog.Add_Table("Parameters");
    // The starting values give the ratios of 1 to 4 over 2 to 4. They are set before any handler
    // is connected, so building the widgets starts no count.
    dialog.First_Num_Spin = New_Spin(1, 1000000, 0);
    dialog.Last_Num_Spin = New_Spin(4, 1000000, 0);
    dialog.Num_Step_Spin = New_Spin(1, 100000, 4);
    Orvel_Tooltips::Set_Tooltip(*dialog.Num_Step_Spin, "Numerator increment");
    dialog.First_Den_Spin = New_Spin(2, 1000000, 0);
    dialog.Last_Den_Spin = New_Spin(4, 1000000, 0);
    dialog.Den_Step_Spin = New_Spin(1, 100000, 4);
    Orvel_Tooltips::Set_Tooltip(*dialog.Den_Step_Spin, "Denominator increment");
    Attach_Row(table, 0,
               {{"_First numerator:", dialog.First_Num_Spin}, {"Last n_umerator:", dialog.Last_Num_Spin}, {"_Step:", dialog.Num_Step_Spin}});
    table.attach(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_HORIZONTAL)), 0, 1, 6, 1);
    Attach_Row(table, 2,
               {{"First _denominator:", dialog.First_Den_Spin},
                {"Last deno_minator:", dialog.Last_Den_Spin},
                {"St_ep:", dialog.Den_Step_Spin}});

    Gtk::Frame& count = dialog.Add_Frame("");
    count.set_shadow_type(Gtk::SHADOW_IN);
    dialog.Count_Label = Gtk::manage(new Gtk::Label());
    count.add(*dialog.Count_Label);

    Gtk::Grid& kinds = dialog.Add_Table("Kind");
    // Passed to each radio button in turn, which makes them exclude each other. GTK makes the
    // first of a group active, so the order of the rows sets the starting kind.
    Gtk::RadioButton::Group group;
    // The last column holds the address of the member that the loop fills with the new button.
    const std::tuple<std::string_view, std::string_view, std::string_view, Gtk::RadioButton**> rows[] = {
        {"rectangle.png", "Normal _rectangle", "", &dialog.Rectangle_Radio},
        {"triangle.png", "Lower _triangle", "Instead of a full rectangle, only take lower triangular corner below the 1/1 diagonal",
         &dialog.Triangle_Radio},
        {"plus2.png", "Add d_enominator to numerator", "So the ratio will be (num+den)/den", &dialog.Add_Radio},
        {"minus2.png", "Subtract denominator _from numerator", "So the ratio will be abs(num-den)/den", &dialog.Subtract_Radio}};
    int row = 0;
    for (const auto& [picture, label, tooltip, radio] : rows) {
        *radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
        if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(**radio, tooltip);
        kinds.attach(*Globals::Image_From_File(picture), 0, row);
        kinds.attach(**radio, 1, row++);
    }

    auto* options = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    options->set_border_width(5);
    dialog.Content().pack_start(*options, false, false, 0);
    const Dialog_Base::Check_Row normalize = Dialog_Base::New_Normalize_Check(Rect_Normalize);
    dialog.Normalize_Check = normalize.check;
    options->pack_start(*normalize.row, false, false, 0);
    auto* buttons = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    options->pack_end(*buttons, false, false, 5);
    dialog.Diagram_Button = Calc_Button_Pkg::Gtk_New("Show _Diagram", "diamw.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Diagram_Button, "Apply and show the rectangular scale in the main window");
    dialog.Play_Button = Calc_Button_Pkg::Gtk_New("Open _Play dialog", "diam.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Play_Button, "Apply and play the scale in the Tonality Diamond dialog");
    buttons->pack_start(*dialog.Diagram_Button, false, false, 0);
    buttons->pack_start(*dialog.Play_Button, false, false, 0);

    // The first value is the lower bound of the last; the last keeps to the step's grid.
    const auto couple = [](Gtk::SpinButton* Rect_Dialog_Record::*first, Gtk::SpinButton* Rect_Dialog_Record::*last,
                           Gtk::SpinButton* Rect_Dialog_Record::*step) {
        // Needed only while connecting. The handlers capture member pointers, not this reference,
        // and fetch the window again.
        Rect_Dialog_Record& d = *The_Dialog;
        (d.*first)->signal_value_changed().connect(Guarded([first, last] {
            Rect_Dialog_Record& w = *The_Dialog;
            const int v = (w.*first)->get_value_as_int();
            double lower = 0, upper = 0;
            (w.*last)->get_range(lower, upper);
            // Must be read before the range is set, because that call can change the last value.
            // With last at 4, a first value of 6 raises it to 6 and the last value's own handler
            // counts. A first value of 3 leaves it at 4, no other handler runs, and the count is
            // made here.
            const bool raise = v > (w.*last)->get_value_as_int();
            (w.*last)->set_range(v, upper);  // raises the last value too, whose rule then runs
            if (!raise) Callbacks::Update_Count();
        }));
        (d.*last)->signal_value_changed().connect(Guarded([first, last, step] {
            Rect_Dialog_Record& w = *The_Dialog;
            const int f = (w.*first)->get_value_as_int();
            const int l = (w.*last)->get_value_as_int();
            // The step may have decimals, but the grid uses whole numbers: 2.5 is rounded to 3.
            // The minimum of 1 protects the division below.
            const int s = std::max(1, static_cast<int>(std::floor((w.*step)->get_value() + 0.5)));
            // Integer division drops the incomplete step: first 1, last 6 and step 2 give 1 + 5 /
            // 2 * 2 = 5.
            const int c = f + (l - f) / s * s;
            // The second run finds the value on the grid already, so the correction ends after one
            // repeat.
            if (l > c) {
                (w.*last)->set_value(c);
                return;  // its rule runs again and counts
            }
            Callbacks::Update_Count();
        }));
        (d.*step)->signal_value_changed().connect(Guarded([last, step] {
            Rect_Dialog_Record& w = *The_Dialog;
            (w.*last)->set_increments((w.*step)->get_value(), 10);
            Callbacks::Update_Count();
        }));
    };
    couple(&Rect_Dialog_Record::First_Num_Spin, &Rect_Dialog_Record::Last_Num_Spin, &Rect_Dialog_Record::Num_Step_Spin);
    couple(&Rect_Dialog_Record::First_Den_Spin, &Rect_Dialog_Record::Last_Den_Spin, &Rect_Dialog_Record::Den_Step_Spin);
    // Choosing another kind toggles two radios, the one left and the one chosen, so the count runs
    // for both.
    for (Gtk::ToggleButton* toggle : std::initializer_list<Gtk::ToggleButton*>{
             dialog.Rectangle_Radio, dialog.Triangle_Radio, dialog.Add_Radio, dialog.Subtract_Radio, dialog.Normalize_Check})
        toggle->signal_toggled().connect(Guarded([] { Callbacks::Update_Count(); }));
    dialog.Diagram_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Show_Diagram(); }));
    dialog.Play_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Open_Play(); }));
    // The handler that moves this limit runs only when the first value changes, so the starting
    // limit is set by hand. The numerators start at 1, which is already the limit from New_Spin.
    dialog.Last_Den_Spin->set_range(2, 1000000);  // the first denominator is its lower bound
    // No signal has fired yet, so the label would stay empty without this call.
    Callbacks::Update_Count();
    dialog.Main_Entry = dialog.First_Num_Spin;
    dialog.Show();
}

void Install() { The_Dialog.Install("Rect_Dialog_Pkg", Show_Dialog); }

}  // namespace Rect_Dialog_Pkg
