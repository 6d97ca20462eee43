/*
 * Builds, shows and tears down the single controller window, whose pointer is null while none is
 * open. The constructor lays out the widgets and connects their signals, apart from the bank's;
 * the numbers and values arrive afterwards through Callbacks::Refresh, which Initialize calls once
 * the pointer is set, because the handlers find the window through Instance(). Controller_Count
 * decides the number of slider rows at the moment of building. Destroy_Window runs
 * Callbacks::On_Close while the widgets still exist, and only then clears the pointer and deletes
 * the window.
 */
#include "dialogs/edit/controller_dialog.hpp"

#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separator.h>

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "settings/orvel_ini.hpp"

namespace Controller_Dialog_Pkg {

namespace {
// Owned here: Initialize creates the window and Destroy_Window deletes it.
Controller_Dialog_Record* window = nullptr;
// -1 means the setting has not been read yet. Count_From_Setting returns at least 1, so a real
// count cannot be mistaken for it.
int count = -1;
using Callback_Support::Guarded;
}  // namespace

int Controller_Count() {
    if (count < 0) count = Count_From_Setting(Orvel_Ini::Get_Integer("Controller_Count", 5));
    return count;
}

// A window that is already open keeps the rows it was built with, since the handlers go by
// Sliders.size() and not by this count.
void Reset_Controller_Count() { count = -1; }

Controller_Dialog_Record* Instance() { return window; }

Controller_Dialog_Record::Controller_Dialog_Record() {
    const int n = Controller_Count();
    set_title(Orvel_Intl::Translate("Set MIDI Controller Values"));
    set_resizable(true);
    if (Glib::RefPtr<Gtk::AccelGroup> group = Globals::Accel_Group()) add_accel_group(group);
    // The default height grows by 94 for each slider up to a cap: 5 sliders give 65 + 470 = 535,
    // 12 give 1193, and 13 would give 1287 and so get 1200.
    const auto [width, height] = Orvel_Ini::Get_Integer_Pair("Controller_Dialog_Size", 480, std::min(1200, 65 + 94 * n));
    set_size_request(width, height);
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    add(*column);

    auto* frame = Gtk::make_managed<Gtk::Frame>(Orvel_Intl::Translate("Controllers"));
    auto* scrolled = Gtk::make_managed<Gtk::ScrolledWindow>();
    // No horizontal scrolling, so the rows set the width; vertically a scrollbar appears when
    // there are more sliders than the height can show.
    scrolled->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    auto* inner = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    inner->set_border_width(4);
    {
        auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
        Gtk::Label* label = Globals::New_Label("_Bank select:");
        // The last argument, the page size, is 0 so that the top value 127 itself can be reached.
        Bank_Spin = Gtk::make_managed<Gtk::SpinButton>(Gtk::Adjustment::create(0, 0, 127, 1, 8, 0), 0, 0);
        Bank_Spin->set_width_chars(3);
        Bank_Spin->set_numeric(true);
        Orvel_Tooltips::Set_Tooltip(*Bank_Spin,
                                    "Change Bank Number (fine) to get access to more (General MIDI) sounds. Bank 0 contains the GM "
                                    "sound set. Sets bank select (coarse) to 0. If no response send gm2_on.mid or gs_reset.mid first");
        label->set_mnemonic_widget(*Bank_Spin);
        row->pack_start(*label, Gtk::PACK_SHRINK);
        row->pack_start(*Bank_Spin, Gtk::PACK_SHRINK);
        inner->pack_start(*row, Gtk::PACK_SHRINK);
    }
    inner->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    const Name_List& names = Controller_Names();
    // Sized once before the loop: a later resize could move the elements and leave the reference s
    // dangling.
    Sliders.resize(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        Slider& s = Sliders[static_cast<std::size_t>(i - 1)];
        if (i > 1) inner->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
        auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
        // The range 0 .. 95 matches Slider_Controllers. Update_Sliders indexes Name_List::index
        // with this number unchecked, so a wider range here would read past the array.
        s.Number_Spin = Gtk::make_managed<Gtk::SpinButton>(Gtk::Adjustment::create(1, 0, 95, 1, 8, 0), 0.15, 0);
        s.Number_Spin->set_width_chars(3);
        s.Number_Spin->set_numeric(true);
        s.Name_Combo = Gtk::make_managed<Gtk::ComboBoxText>();
        // Appended in list order, so that a position in Name_List::index is also the row to pass
        // to set_active.
        for (const std::string& name : names.names) s.Name_Combo->append(name);
        row->pack_start(*s.Number_Spin, Gtk::PACK_SHRINK);
        row->pack_start(*s.Name_Combo, Gtk::PACK_EXPAND_WIDGET);
        inner->pack_start(*row, Gtk::PACK_SHRINK);
        s.Value_Adjustment = Gtk::Adjustment::create(0, 0, 127, 1, 8, 0);
        s.Value_Scale = Gtk::make_managed<Gtk::Scale>(s.Value_Adjustment, Gtk::ORIENTATION_HORIZONTAL);
        s.Value_Scale->set_digits(0);
        s.Value_Scale->set_draw_value(true);
        s.Value_Scale->set_value_pos(Gtk::POS_BOTTOM);
        inner->pack_start(*s.Value_Scale, Gtk::PACK_SHRINK);
        if (i == 1) {
            Orvel_Tooltips::Set_Tooltip(*s.Number_Spin, "Select a controller number");
            s.Value_Scale->set_size_request(340, -1);
        }
        // The handlers capture the 1-based number and not the Slider, and look the window up again
        // when they run, so they hold no pointer into it.
        s.Number_Spin->get_adjustment()->signal_value_changed().connect(Guarded([i] { Callbacks::Controller_Number_Changed(i); }));
        s.Name_Combo->signal_changed().connect(Guarded([i] { Callbacks::Controller_Name_Chosen(i); }));
        s.Value_Adjustment->signal_value_changed().connect(Guarded([i] { Callbacks::Slider_Moved(i); }));
    }
    scrolled->add(*inner);
    frame->add(*scrolled);
    column->pack_start(*frame, Gtk::PACK_EXPAND_WIDGET);

    auto* device_frame = Gtk::make_managed<Gtk::Frame>(Orvel_Intl::Translate("MIDI Output Device"));
    device_frame->set_border_width(4);
    auto* device_row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
    Device_Label = Gtk::make_managed<Gtk::Label>();
    Device_Label->set_selectable(true);
    Instrument_Label = Inst_Label_Pkg::Gtk_New();
    device_row->pack_start(*Device_Label, Gtk::PACK_SHRINK);
    device_row->pack_start(*Instrument_Label, Gtk::PACK_SHRINK);
    device_frame->add(*device_row);
    column->pack_start(*device_frame, Gtk::PACK_SHRINK);

    auto* buttons = Gtk::make_managed<Gtk::ButtonBox>(Gtk::ORIENTATION_HORIZONTAL);
    buttons->set_layout(Gtk::BUTTONBOX_END);
    buttons->set_spacing(25);
    buttons->set_border_width(6);
    Reset_Button = Calc_Button_Pkg::Gtk_New("Reset _All", "gtk-undo", true);
    Orvel_Tooltips::Set_Tooltip(*Reset_Button, "Set all values to the initial MIDI state");
    Refresh_Button = Globals::Stock_Button("gtk-refresh");
    Orvel_Tooltips::Set_Tooltip(*Refresh_Button,
                                "Set sliders to the current control values, if changed by relaying. Number in orvel.ini: Controller_Count");
    Close_Button = Globals::Stock_Button("gtk-close");
    for (Gtk::Button* b : {Reset_Button, Refresh_Button, Close_Button}) buttons->pack_start(*b, Gtk::PACK_SHRINK);
    column->pack_start(*buttons, Gtk::PACK_SHRINK);
    // GTK accepts a widget as the window's default only when it can be one, so this comes before
    // set_default.
    Refresh_Button->set_can_default(true);
    set_default(*Refresh_Button);
    Reset_Button->signal_clicked().connect(Guarded([] { Callbacks::Reset_All(); }));
    Refresh_Button->signal_clicked().connect(Guarded([] { Callbacks::Update_Sliders(); }));
    Close_Button->signal_clicked().connect(Guarded([] { Destroy_Window(); }));
    signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            Destroy_Window();
            // True marks the event as handled, so GTK's own reaction to the close request does not
            // follow.
            return true;
        },
        true));
}

void Initialize() {
    if (window != nullptr) {
        Callback_Support::Present_Window(*window);
        return;
    }
    // The pointer must be set before Refresh, which returns at once when Instance() is null.
    window = new Controller_Dialog_Record();
    Callbacks::Refresh();
    // Connected after Refresh, so that filling in the bank from the controller table does not run
    // Bank_Changed and send a bank and a program to the device just because the window opens.
    window->Bank_Spin->get_adjustment()->signal_value_changed().connect(Guarded([] { Callbacks::Bank_Changed(); }));
    window->Bank_Connected = true;
    window->show_all();
    window->Bank_Spin->grab_focus();
}

// Does nothing when no window is open, so it can serve as button handler and as registered closer
// alike.
void Destroy_Window() {
    if (window == nullptr) return;
    // Needs the window pointer still set: it reads the size and the slider numbers from the
    // widgets.
    Callbacks::On_Close();
    Controller_Dialog_Record* w = window;
    // Cleared before the delete, so that a handler that runs during destruction finds no window
    // and returns.
    window = nullptr;
    delete w;
}

void Install() {
    Window_Registry::Register("Controller_Dialog_Pkg", [] { Initialize(); });
    Window_Registry::Register_Closer([] { Destroy_Window(); });
    // The two flags handed to the update routine are ignored; the label is refreshed either way,
    // if the window is open.
    Globals::Register_Update_Routine("Controller_Dialog_Pkg.Callbacks.Update_Instrument",
                                     [](bool, bool) { Callbacks::Update_Instrument(); });
}

}  // namespace Controller_Dialog_Pkg
