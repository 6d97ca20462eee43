/*
 * Shows the device settings in a modal window that does not block its caller: Config_Run_Dialog
 * builds it from the stored configuration and returns, and the response arrives later in
 * Config_End. That writes the fields back on OK, warns if a file is playing, and runs the caller's
 * continuation after OK and Cancel alike. The dialog and the warning are single shared objects,
 * deleted from an idle callback because a widget must not be destroyed inside its own signal
 * handler.
 */
#include "player/gui/config_dialog.hpp"

#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/frame.h>
#include <gtkmm/grid.h>
#include <gtkmm/label.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/radiobutton.h>

#include <array>
#include <limits>
#include <memory>

#include "player/device_config.hpp"
#include "player/gui/guarded.hpp"
#include "player/gui/gui_text.hpp"
#include "player/midi_dev.hpp"
#include "player/seq_engine.hpp"

namespace Tembrix {

namespace {

constexpr const char* Title = "MIDI Device Configuration";
// The position of a name is the reset_type value it stands for, so the order must not change
// without the stored values.
constexpr const char* Reset_Names[6] = {"None", "Windows", "GM", "GS", "XG", "Custom (not yet)"};

class Config_Window : public Gtk::Dialog {
public:
    Config_Window(Gtk::Window* owner);
    Gtk::ComboBoxText in_device, out_device;
    Gtk::CheckButton in_enable{"MIDI In Enable"}, drum_remap{"Remap Drum\nChannels"};
    std::array<std::unique_ptr<Gtk::RadioButton>, 6> reset;
    Gtk::Entry lead_in, lead_out;
    // The caller's continuation, run by Config_End once the fields are dealt with.
    std::function<void()> then;

private:
    Gtk::Frame in_frame_{"MIDI In Device"}, out_frame_{"MIDI Out Device"}, reset_frame_{"Reset Type"};
    Gtk::Box in_box_{Gtk::ORIENTATION_VERTICAL, 4}, reset_box_{Gtk::ORIENTATION_VERTICAL, 2};
    Gtk::Box lower_{Gtk::ORIENTATION_HORIZONTAL, 8};
    Gtk::Grid side_;
    Gtk::Label lead_in_label_{"Lead In (ms):"}, lead_out_label_{"Lead Out (ms):"};
};

// Set from Config_Run_Dialog until the idle callback after Config_End, so it is still set, though
// hidden, while the continuation runs.
std::unique_ptr<Config_Window> Dialog;
std::unique_ptr<Gtk::MessageDialog> Warning;
// Counts up for the whole run; closing a warning does not lower it.
int Warnings_Shown = 0;

Config_Window::Config_Window(Gtk::Window* owner) : Gtk::Dialog(Title, true) {
    if (owner != nullptr) set_transient_for(*owner);
    set_position(Gtk::WIN_POS_CENTER);
    set_resizable(false);
    Gtk::Box* content = get_content_area();
    content->set_border_width(10);
    content->set_spacing(6);
    in_box_.set_border_width(6);
    in_box_.pack_start(in_device, Gtk::PACK_SHRINK);
    in_box_.pack_start(in_enable, Gtk::PACK_SHRINK);
    in_frame_.add(in_box_);
    out_device.set_margin_start(6);
    out_device.set_margin_end(6);
    out_device.set_margin_top(6);
    out_device.set_margin_bottom(6);
    out_frame_.add(out_device);
    // The shared group makes the buttons exclude one another.
    Gtk::RadioButton::Group group;
    for (size_t i = 0; i < reset.size(); ++i) {
        reset[i] = std::make_unique<Gtk::RadioButton>(group, Reset_Names[i]);
        reset_box_.pack_start(*reset[i], Gtk::PACK_SHRINK);
    }
    reset_box_.set_border_width(6);
    reset_frame_.add(reset_box_);
    lead_in.set_width_chars(6);
    lead_out.set_width_chars(6);
    side_.set_row_spacing(6);
    side_.set_column_spacing(6);
    side_.attach(drum_remap, 0, 0, 2, 1);
    side_.attach(lead_in_label_, 0, 1);
    side_.attach(lead_in, 1, 1);
    side_.attach(lead_out_label_, 0, 2);
    side_.attach(lead_out, 1, 2);
    lower_.pack_start(reset_frame_, Gtk::PACK_SHRINK);
    lower_.pack_start(side_, Gtk::PACK_SHRINK);
    content->pack_start(in_frame_, Gtk::PACK_SHRINK);
    content->pack_start(out_frame_, Gtk::PACK_SHRINK);
    content->pack_start(lower_, Gtk::PACK_SHRINK);
    add_button("Cancel", Gtk::RESPONSE_CANCEL);
    add_button("OK", Gtk::RESPONSE_OK);
    set_default_response(Gtk::RESPONSE_OK);
    // Every response other than OK counts as Cancel, closing the window included.
    signal_response().connect([](int response) { Guarded([&] { Config_End(response == Gtk::RESPONSE_OK ? 1 : 0); }); });

    // The fields from the configuration.
    const Device_Config config = Config_Get();
    const int32_t inputs = MidiDev_In_Count();
    // A device without a name still gets a row, because Config_End takes the row number as the
    // device number.
    for (int32_t i = 0; i < inputs; ++i) in_device.append(Gui_Text(MidiDev_In_Name(i).value_or("")));
    // A stored number outside the present devices selects no row; on OK the row number is then -1,
    // and that is what gets stored.
    if (config.in_device >= 0 && config.in_device < inputs) in_device.set_active(config.in_device);
    in_enable.set_active(config.in_enable != 0);
    drum_remap.set_active(config.drum_remap != 0);
    const int32_t outputs = MidiDev_Out_Count();
    for (int32_t i = 0; i < outputs; ++i) out_device.append(Gui_Text(MidiDev_Out_Name(i).value_or("")));
    if (config.out_device >= 0 && config.out_device < outputs) out_device.set_active(config.out_device);
    // The bound keeps a stored type of 6 or more from indexing past the buttons.
    if (config.reset_type < reset.size()) reset[config.reset_type]->set_active(true);
    else for (auto& button : reset) button->set_active(false);
    lead_in.set_text(std::to_string(uint32_t(config.lead_in_ms)));
    lead_out.set_text(std::to_string(uint32_t(config.lead_out_ms)));
}

void Show_Warning(Gtk::Window& owner) {
    // A previous warning still open is destroyed by this assignment.
    Warning = std::make_unique<Gtk::MessageDialog>(owner, Config_Warning_Text, false, Gtk::MESSAGE_WARNING, Gtk::BUTTONS_OK, true);
    Warning->set_title(Title);
    Warning->signal_response().connect([](int) {
        Guarded([] { Glib::signal_idle().connect_once([] { Warning.reset(); }); });
    });
    ++Warnings_Shown;
    Warning->show();
}

}  // namespace

// Accepts digits with spaces around them and gives 0 for everything else: " 250 " is 250, while
// "12a", "-5", a blank field and "2147483648" are all 0.
int32_t Config_Field_Number(const std::string& text) {
    size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return 0;
    const size_t end = text.find_last_not_of(' ') + 1;
    uint64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        value = value * 10 + uint64_t(text[i] - '0');
        // Checked after each digit, so value is at most 2147483647 before the next multiplication
        // and the 64-bit sum cannot overflow, however long the text.
        if (value > uint64_t(std::numeric_limits<int32_t>::max())) return 0;
    }
    return int32_t(value);
}

// While a dialog is set, that one is brought to the front and the new owner and continuation are
// dropped.
void Config_Run_Dialog(Gtk::Window* owner, std::function<void()> then) {
    if (Dialog) {
        Dialog->present();
        return;
    }
    Dialog = std::make_unique<Config_Window>(owner);
    Dialog->then = std::move(then);
    Dialog->show_all();
}

Gtk::Window* Config_Dialog() { return Dialog.get(); }

// Does nothing without a dialog. A result of 1 stores the fields; any other leaves the
// configuration untouched.
void Config_End(int result) {
    if (!Dialog) return;
    Config_Window& dialog = *Dialog;
    dialog.hide();
    if (result == 1) {
        // Starts from the current configuration, so that whatever the dialog does not show keeps
        // its value.
        Device_Config config = Config_Get();
        for (size_t i = 0; i < dialog.reset.size(); ++i)
            if (dialog.reset[i]->get_active()) config.reset_type = uint16_t(i);
        config.out_device = dialog.out_device.get_active_row_number();
        config.in_device = dialog.in_device.get_active_row_number();
        config.in_enable = dialog.in_enable.get_active() ? 1 : 0;
        config.drum_remap = dialog.drum_remap.get_active() ? 1 : 0;
        config.lead_in_ms = Config_Field_Number(dialog.lead_in.get_text());
        config.lead_out_ms = Config_Field_Number(dialog.lead_out.get_text());
        Config_Set(config);
        // The warning does not wait for an answer; the code below goes on at once.
        if (Seq_Get_State() == Seq_Status::Play) {
            Gtk::Window* owner = dialog.get_transient_for();
            Show_Warning(owner != nullptr ? *owner : static_cast<Gtk::Window&>(dialog));
        }
    }
    // Moved to a local, so that the function being run does not live inside the dialog, which it
    // may cause to be destroyed.
    std::function<void()> then = std::move(dialog.then);
    // The dialog goes once its handler has returned.
    Glib::signal_idle().connect_once([] { Dialog.reset(); });
    if (then) then();
}

void Config_Destroy() {
    // The warning goes first, as it may be transient for the dialog. A dialog still open is
    // dropped without storing its fields or running its continuation.
    Warning.reset();
    Dialog.reset();
}

// The pointer is good until the dialog is destroyed; without a dialog or for an unknown id it is
// null.
Gtk::Widget* Config_Control_Widget(int id) {
    if (!Dialog) return nullptr;
    Config_Window& dialog = *Dialog;
    switch (id) {
    case Config_In_Device: return &dialog.in_device;
    case Config_Out_Device: return &dialog.out_device;
    case Config_In_Enable: return &dialog.in_enable;
    case Config_Drum_Remap: return &dialog.drum_remap;
    case Config_Lead_Out: return &dialog.lead_out;
    case Config_Lead_In: return &dialog.lead_in;
    default:
        // Reset ids are consecutive in the order of Reset_Names: Config_Reset_First + 2 is the
        // "GM" button.
        if (id >= Config_Reset_First && id < Config_Reset_First + 6) return dialog.reset[size_t(id - Config_Reset_First)].get();
        return nullptr;
    }
}

Gtk::Window* Config_Warning() { return Warning.get(); }
int Config_Warnings_Shown() { return Warnings_Shown; }

}  // namespace Tembrix
