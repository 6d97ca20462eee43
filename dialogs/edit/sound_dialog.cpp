/*
 * Builds the MIDI sound settings window, fills its widgets from the sound settings and routes
 * their signals to the handlers in Callbacks. At most one such window exists: Show_Dialog creates
 * it or brings the open one forward, and Destroy_Window is the way out shared by OK, Cancel, the
 * close box and the registered closer. Some widgets write to Scale_Sound as soon as they are
 * toggled, while the device list and the excluded channels have no handler connected here. The
 * constructor first loads the settings, then builds the widgets with their first values, and
 * connects the handlers last, so that filling in the values triggers none of them.
 */
#include "dialogs/edit/sound_dialog.hpp"

#include <gtk/gtk.h>
#include <gtkmm/frame.h>
#include <gtkmm/grid.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/volumebutton.h>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/controller_dialog.hpp"
#include "dialogs/tools/relay_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/linked_velocity.hpp"
#include "gui/ok_check.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/pb_warning.hpp"
#include "gui/toolbar.hpp"
#include "gui/window_registry.hpp"
#include "gui/handle_box.hpp"
#include "gui/window_placement.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/midi_io.hpp"
#include "sound/scale_sound.hpp"
#include "tuning/midi_general_midi.hpp"

namespace Sound_Dialog_Pkg {

namespace {

// The open dialog, or nullptr when there is none. Show_Dialog sets it only after the constructor
// has returned, so Instance() still yields nullptr for code that runs during construction.
// Destroy_Window clears it before it deletes the object.
Sound_Dialog_Record* window = nullptr;

using Callback_Support::Guarded;

// Gives a device's name as UTF-8 for the list; Midi_IO's names are treated as Latin-1. A device
// whose name can't be read gets a translated placeholder instead of being left out, because the
// list finds a device by its row number and a missing row would shift those after it.
std::string Device_Name_Utf8(int32_t device) {
    try {
        return Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Midi_IO::Output_Device_Name(device));
    } catch (const Midi_IO::NO_SUCCESS&) {
        return Orvel_Intl::Translate("<unknown name>");
    }
}

// Makes a toolbar button with an image from a file, appends it to the bar and returns it. The
// button is managed, so the bar it is appended to owns it and the caller must not delete it.
// Buttons appear in the order of the calls.
Gtk::ToolButton* Tool(Gtk::Toolbar& bar, std::string_view image, std::string_view label, std::string_view tooltip) {
    auto* button = Gtk::make_managed<Gtk::ToolButton>(*Globals::Image_From_File(image), Orvel_Intl::Translate(label));
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    bar.append(*button);
    return button;
}

// Like Tool, but with an icon from the stock set. Stock_Image may give nullptr; the button is then
// made with its label alone, so the action stays reachable without the icon.
Gtk::ToolButton* Stock_Tool(Gtk::Toolbar& bar, std::string_view stock, std::string_view label, std::string_view tooltip) {
    Gtk::Image* picture = Globals::Stock_Image(stock, Gtk::ICON_SIZE_LARGE_TOOLBAR);
    auto* button = picture != nullptr ? Gtk::make_managed<Gtk::ToolButton>(*picture, Orvel_Intl::Translate(label))
                                      : Gtk::make_managed<Gtk::ToolButton>(Orvel_Intl::Translate(label));
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    bar.append(*button);
    return button;
}

Gtk::Box* Row(int spacing = 6) { return Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, spacing); }

// Makes a frame whose title is a Gtk::Label of its own instead of the frame's plain text. The
// constructor relies on this: it casts get_label_widget() back to Gtk::Label to give the title's
// mnemonic a target, so the label widget must remain a Gtk::Label.
Gtk::Frame* Frame(std::string_view label) {
    auto* frame = Gtk::make_managed<Gtk::Frame>();
    Gtk::Label* title = Globals::New_Label(label);
    frame->set_label_widget(*title);
    frame->set_border_width(4);
    return frame;
}

// The drop-down list's popup menu starts with a tear-off item; the menu torn off is a window of
// the title. GTK 3 keeps both, deprecated since 3.10.
void Add_Tearoff(Gtk::ComboBox& combo, std::string_view title) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    gtk_combo_box_set_add_tearoffs(combo.gobj(), TRUE);
    gtk_combo_box_set_title(combo.gobj(), Orvel_Intl::Translate(title).c_str());
#pragma GCC diagnostic pop
}

// Makes a check button whose label may hold a mnemonic underscore. The state is set here, before
// the caller can connect a toggled handler, so showing the stored value doesn't write it back.
Gtk::CheckButton* Check(std::string_view label, std::string_view tooltip, bool active) {
    auto* check = Gtk::make_managed<Gtk::CheckButton>(Orvel_Intl::Translate(label), true);
    Orvel_Tooltips::Set_Tooltip(*check, tooltip);
    check->set_active(active);
    return check;
}

}  // namespace

Sound_Dialog_Record* Instance() { return window; }

Sound_Dialog_Record::Sound_Dialog_Record() {
    // The count is taken once and used for the rows, the active row and the "no devices" label
    // alike, so these agree with each other even if a device is plugged in while the dialog is
    // being built.
    const int32_t n = Midi_IO::Output_Device_Count();
    // Must come before the widgets are made: their first values are read from Scale_Sound further
    // down, and would otherwise show what was in force before the load.
    Scale_Sound::Load_Settings();
    set_title(Orvel_Intl::Translate("MIDI Sound Settings"));
    Window_Placement::Centred(*this);
    if (Glib::RefPtr<Gtk::AccelGroup> group = Globals::Accel_Group()) add_accel_group(group);
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    add(*column);

    Gtk::Toolbar* bar = Toolbar_Pkg::Gtk_New();
    Freq_Tool = Tool(*bar, "fork.png", "Freq", "");
    // This tooltip is set as markup because it contains a bold tag, so a translation of it must be
    // valid markup too. The shortcut is appended after the translation and is not part of the
    // translated text.
    Freq_Tool->set_tooltip_markup(Orvel_Intl::Translate(
                                      "Tune the first note, set the frequency for 1/1. <b>Not for MIDI</b>, use instead Edit mapping") +
                                  "  Ctrl+F");
    // Opened through its registered name, so no header of that dialog is needed here; the
    // controller and relay dialogs are called directly.
    Freq_Tool->signal_clicked().connect(Guarded([] { Window_Registry::Show("Freq_Dialog_Pkg"); }));
    Controller_Tool = Tool(*bar, "midicont.png", "Contr", "Set MIDI parameters like modulation, reverb, etc.");
    Controller_Tool->signal_clicked().connect(Guarded([] { Controller_Dialog_Pkg::Initialize(); }));
    Notes_Off_Tool = Stock_Tool(*bar, "gtk-media-stop", "Notes Off", "Reset any hanging notes");
    Notes_Off_Tool->signal_clicked().connect(Guarded([] { Scale_Sound::Stop_All_Notes(); }));
    Relay_Tool = Tool(*bar, "plug.png", "Relay", "Retune notes real-time from a MIDI keyboard or input source");
    Relay_Tool->signal_clicked().connect(Guarded([] { Relay_Dialog_Pkg::Initialize(); }));
    Toolbar_Pkg::Append_Right_Icon(*bar, "propsound48.png");
    column->pack_start(*bar, Gtk::PACK_SHRINK);

    // The output devices: the default, each device, then no output.
    Gtk::Frame* device_frame = Frame("MIDI O_utput Device");
    Gtk::Box* device_row = Row();
    device_row->set_border_width(4);
    Device_Combo = Gtk::make_managed<Gtk::ComboBoxText>();
    Device_Combo->set_tooltip_text(Orvel_Intl::Translate("Play through this sound device.") + "\n" +
                                   Orvel_Intl::Translate("For an external instrument, choose a physical output port.") + "\n" +
                                   Orvel_Intl::Translate("For MIDI Input Device, go to Tools:Microtuning MIDI Relay"));
    if (n > 0) {
        // Device -1 stands for the default, so device d lands in row d + 1 and the "no output"
        // entry in row n + 1. With two devices the rows are 0 default, 1 device 0, 2 device 1 and
        // 3 no output. Code that reads the active row back has to use the same shift.
        for (int32_t d = -1; d < n; ++d) Device_Combo->append(Device_Name_Utf8(d));
        Device_Combo->append(Orvel_Intl::Translate(std::string(Scale_Sound::No_Output_Name)));
        const int32_t current = Scale_Sound::Output_Device();
        // No_Output is tested first because it has a row of its own at the end. Other values map
        // to current + 1 if that lies in 0 to n, else to the default row. With n = 2, device 1
        // selects row 2, while a stored device 5, perhaps unplugged since, gives 6 and falls back
        // to row 0.
        Device_Combo->set_active(current == Scale_Sound::No_Output ? n + 1 : current + 1 >= 0 && current + 1 <= n ? current + 1 : 0);
    } else {
        // Without devices the list stays empty and can't be opened, so it has no active row.
        Device_Combo->set_sensitive(false);
    }
    Add_Tearoff(*Device_Combo, "MIDI Output Device");
    device_row->pack_start(*Device_Combo, Gtk::PACK_EXPAND_WIDGET);
    if (n == 0) {
        Gtk::Label* none = Globals::New_Label("(No MIDI devices available)");
        none->set_name("red_text");
        device_row->pack_start(*none, Gtk::PACK_SHRINK);
    }
    // The cast holds because Frame gives each frame a Gtk::Label as its title. The underlined
    // letter of that title then moves the focus to the list.
    static_cast<Gtk::Label*>(device_frame->get_label_widget())->set_mnemonic_widget(*Device_Combo);
    device_frame->add(*device_row);
    column->pack_start(*device_frame, Gtk::PACK_SHRINK);

    // The program: the list of families and programs, the number, apply-immediately, try and
    // the history buttons.
    Gtk::Frame* program_frame = Frame("MIDI _Program");
    auto* program_box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    program_box->set_border_width(4);
    Program_Store = Gtk::TreeStore::create(Columns);
    // Sixteen families of eight programs cover numbers 0 to 127. Family f starts at 8 * f: family
    // 2 holds programs 16 to 23.
    for (int f = 0; f < 16; ++f) {
        Gtk::TreeRow family = *Program_Store->append();
        // A family row carries the number of its first program, the same number as its first
        // child. A search by number therefore meets the family row before the program row and has
        // to tell them apart by level or by the columns filled.
        family[Columns.Program] = 8 * f;
        family[Columns.Family] = Midi::General_MIDI::Family_Name(8 * f);
        for (int p = 8 * f; p < 8 * f + 8; ++p) {
            Gtk::TreeRow row = *Program_Store->append(family.children());
            // Program rows fill only Name and family rows only Family; the other text column stays
            // empty. The two cell renderers below each draw one of these columns, so a row shows
            // either the heavier family text or the program name.
            row[Columns.Program] = p;
            row[Columns.Name] = Midi::General_MIDI::Program_Name(p);
        }
    }
    Program_Combo = Gtk::make_managed<Gtk::ComboBox>();
    Program_Combo->set_model(Program_Store);
    {
        auto* family_cell = Gtk::make_managed<Gtk::CellRendererText>();
        family_cell->property_weight() = 600;
        family_cell->property_ypad() = 0;
        Program_Combo->pack_start(*family_cell, false);
        Program_Combo->add_attribute(*family_cell, "text", Columns.Family);
        auto* name_cell = Gtk::make_managed<Gtk::CellRendererText>();
        name_cell->property_ypad() = 0;
        Program_Combo->pack_start(*name_cell, true);
        Program_Combo->add_attribute(*name_cell, "text", Columns.Name);
    }
    Add_Tearoff(*Program_Combo, "MIDI Program");
    Orvel_Tooltips::Set_Tooltip(*Program_Combo, "Select a General MIDI program by name");
    program_box->pack_start(*Program_Combo, Gtk::PACK_SHRINK);
    Gtk::Box* program_row = Row();
    // The spin button counts from 1 to 128 while Scale_Sound counts programs from 0, hence the +
    // 1: program 40 shows as 41. Reading the value back needs the matching - 1.
    Program_Spin = Gtk::make_managed<Gtk::SpinButton>(Gtk::Adjustment::create(Scale_Sound::Current_Program() + 1, 1, 128, 1, 10, 0), 0.05, 0);
    Program_Spin->set_numeric(true);
    // Stepping up from 128 goes to 1, and down from 1 to 128.
    Program_Spin->set_wrap(true);
    Orvel_Tooltips::Set_Tooltip(*Program_Spin,
                                "Number of General MIDI voice. Press Enter to apply or enable Apply immediate checkbutton");
    static_cast<Gtk::Label*>(program_frame->get_label_widget())->set_mnemonic_widget(*Program_Spin);
    program_row->pack_start(*Program_Spin, Gtk::PACK_SHRINK);
    Try_Button = Calc_Button_Pkg::Gtk_New("T_ry", "note.png");
    Orvel_Tooltips::Set_Tooltip(*Try_Button, "Play a tone with this voice in the given play mode");
    program_row->pack_start(*Try_Button, Gtk::PACK_SHRINK);
    Back_Button = Globals::Stock_Button("gtk-go-back");
    Orvel_Tooltips::Set_Tooltip(*Back_Button, "Select previous used voice");
    program_row->pack_start(*Back_Button, Gtk::PACK_SHRINK);
    Forward_Button = Globals::Stock_Button("gtk-go-forward");
    Orvel_Tooltips::Set_Tooltip(*Forward_Button, "Select next used voice");
    program_row->pack_start(*Forward_Button, Gtk::PACK_SHRINK);
    History_Button = Calc_Button_Pkg::Gtk_New("History", "gtk-clear", true);
    Orvel_Tooltips::Set_Tooltip(*History_Button, "Clear voice usage history");
    program_row->pack_start(*History_Button, Gtk::PACK_SHRINK);
    Ok_Check_Pkg::Ok_Check apply_check = Ok_Check_Pkg::Gtk_New();
    Apply_Check = apply_check.check;
    // Set before its toggled handler is connected; otherwise opening the dialog with this option
    // on would run Callbacks::Apply at once.
    Apply_Check->set_active(Scale_Sound::Pc_Apply());
    Orvel_Tooltips::Set_Tooltip(*Apply_Check,
                                "Send Program Change to instrument immediately (if sound output is opened by some dialog");
    program_row->pack_end(*apply_check.box, Gtk::PACK_SHRINK);
    program_box->pack_start(*program_row, Gtk::PACK_SHRINK);
    program_frame->add(*Handle_Box_Pkg::New(*program_box));
    column->pack_start(*program_frame, Gtk::PACK_SHRINK);

    // Velocity, octave doubling, the bend options and the excluded channels.
    Gtk::Frame* options_frame = Frame("Other MIDI Options");
    auto* options = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    options->set_border_width(4);
    // One adjustment drives both the volume button and the slider below, so moving either moves
    // the other without a handler here. Velocity_Link receives the connection that ties it to the
    // velocity elsewhere in the program, and Destroy_Window must cut it.
    Glib::RefPtr<Gtk::Adjustment> adjustment = Globals::Linked_Velocity_Adjustment(Velocity_Link);
    Velocity_Local = adjustment;
    Gtk::Box* velocity_row = Row();
    auto* volume = Gtk::make_managed<Gtk::VolumeButton>();
    volume->set_adjustment(adjustment);
    Volume_Button = volume;
    volume->property_size() = Gtk::ICON_SIZE_LARGE_TOOLBAR;
    velocity_row->pack_start(*volume, Gtk::PACK_SHRINK);
    Gtk::Label* velocity_label = Globals::New_Label("_Key velocity (volume):");
    velocity_row->pack_start(*velocity_label, Gtk::PACK_SHRINK);
    Velocity_Scale = Gtk::make_managed<Gtk::Scale>(adjustment, Gtk::ORIENTATION_HORIZONTAL);
    Velocity_Scale->set_digits(0);
    Velocity_Scale->set_draw_value(true);
    Orvel_Tooltips::Set_Tooltip(*Velocity_Scale, "Key velocity for sound volume");
    velocity_label->set_mnemonic_widget(*Velocity_Scale);
    velocity_row->pack_start(*Velocity_Scale, Gtk::PACK_EXPAND_WIDGET);
    options->pack_start(*Handle_Box_Pkg::New(*velocity_row), Gtk::PACK_SHRINK);
    Globals::Refresh_Velocity();

    // Puts an icon and a widget in a row, appends the row to the options and returns it. The
    // return value matters for the bend row, which is enabled and disabled as a whole, icon
    // included.
    auto image_row = [&](std::string_view image, Gtk::Widget& widget) {
        Gtk::Box* row = Row();
        row->pack_start(*Globals::Image_From_File(image), Gtk::PACK_SHRINK);
        row->pack_start(widget, Gtk::PACK_EXPAND_WIDGET);
        options->pack_start(*row, Gtk::PACK_SHRINK);
        return row;
    };
    Octave_Check = Check("Octave _doubling", "Play the higher octave in parallel, also for MIDI relaying", Scale_Sound::Octave_Doubling());
    image_row("tone8.png", *Octave_Check);
    Block_Check = Check("B_lock pitch bend output",
                        "Do not send pitch bends with note on messages. Use for already retuned instruments",
                        Scale_Sound::Pitch_Bend_Blocked());
    image_row("block.png", *Block_Check);
    Bend_Always_Check = Check("_Send pitch bend with each note on",
                              "Do not minimize pitch bend messages. Use with multiple running instances of Orvel, or instrument problems",
                              Scale_Sound::Pitch_Bend_Always());
    Bend_Always_Box = image_row("midipb.png", *Bend_Always_Check);
    // Sending a bend with each note means nothing while bends are blocked, so the row is greyed
    // out then. The handler of Block_Check keeps the same rule afterwards; the check's own value
    // is not changed.
    Bend_Always_Box->set_sensitive(!Scale_Sound::Pitch_Bend_Blocked());
    {
        Gtk::Box* row = Row();
        row->pack_start(*Globals::Image_From_File("channels.png"), Gtk::PACK_SHRINK);
        Gtk::Label* label = Globals::New_Label("E_xclude MIDI output channels:");
        row->pack_start(*label, Gtk::PACK_SHRINK);
        Exclude_Entry = Gtk::make_managed<Gtk::Entry>();
        // The stored text is Latin-1 and GTK takes UTF-8, so it is converted on the way in.
        Exclude_Entry->set_text(Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Scale_Desktop::Excluded_Channels()));
        Orvel_Tooltips::Set_Tooltip(*Exclude_Entry, "MIDI channel numbers not to be used for pitch-bend tuning, separated by spaces");
        label->set_mnemonic_widget(*Exclude_Entry);
        row->pack_start(*Exclude_Entry, Gtk::PACK_EXPAND_WIDGET);
        options->pack_start(*row, Gtk::PACK_SHRINK);
    }
    options_frame->add(*options);
    column->pack_start(*options_frame, Gtk::PACK_SHRINK);

    // The play mode of the virtual keys.
    Gtk::Frame* mode_frame = Frame("Play Mode");
    auto* grid = Gtk::make_managed<Gtk::Grid>();
    grid->set_border_width(4);
    grid->set_column_spacing(6);
    {
        Gtk::Box* mouse = Row();
        mouse->pack_start(*Globals::Image_From_File("mouse.png"), Gtk::PACK_SHRINK);
        mouse->pack_start(*Globals::New_Label("Mouse action:"), Gtk::PACK_SHRINK);
        grid->attach(*mouse, 0, 0);
    }
    Staccato_Radio = Gtk::make_managed<Gtk::RadioButton>(Orvel_Intl::Translate("Left button plays s_taccato"), true);
    Orvel_Tooltips::Set_Tooltip(*Staccato_Radio, "Click on virtual key to play a note and release when key is released");
    Legato_Radio = Gtk::make_managed<Gtk::RadioButton>(Orvel_Intl::Translate("Left button plays le_gato"), true);
    Orvel_Tooltips::Set_Tooltip(*Legato_Radio, "Click on virtual key to play a note and hold until next click");
    Move_Over_Radio = Gtk::make_managed<Gtk::RadioButton>(Orvel_Intl::Translate("_Move over plays"), true);
    Orvel_Tooltips::Set_Tooltip(*Move_Over_Radio, "Move the mouse cursor over virtual key to play note");
    // Joining the groups makes the three choices exclusive, and has to precede the set_active
    // calls below, so that choosing one releases the others.
    Legato_Radio->join_group(*Staccato_Radio);
    Move_Over_Radio->join_group(*Staccato_Radio);
    // The mode is held as two flags, not three: staccato is the case where neither legato nor
    // move-over is set. If both were set, legato would be shown.
    if (Scale_Sound::Play_Legato()) {
        Legato_Radio->set_active(true);
    } else if (Scale_Sound::Play_Move_Over()) {
        Move_Over_Radio->set_active(true);
    } else {
        Staccato_Radio->set_active(true);
    }
    grid->attach(*Staccato_Radio, 1, 0);
    grid->attach(*Legato_Radio, 1, 1);
    grid->attach(*Move_Over_Radio, 1, 2);
    mode_frame->add(*Handle_Box_Pkg::New(*grid));
    column->pack_start(*mode_frame, Gtk::PACK_SHRINK);
    if (Pb_Warning_Pkg::Is_Nonstandard()) column->pack_start(*Pb_Warning_Pkg::New_Warning_Label(), false, false, 3);

    // OK, Apply, Cancel, Help.
    auto* buttons = Gtk::make_managed<Gtk::ButtonBox>(Gtk::ORIENTATION_HORIZONTAL);
    buttons->set_layout(Gtk::BUTTONBOX_END);
    buttons->set_spacing(25);
    buttons->set_border_width(6);
    Ok_Button = Globals::Stock_Button("gtk-ok");
    Apply_Button = Globals::Stock_Button("gtk-apply");
    Cancel_Button = Globals::Stock_Button("gtk-cancel");
    Orvel_Tooltips::Set_Tooltip(*Cancel_Button, "Cancel changes except from velocity, octave doubling and possibly program");
    Gtk::Button* help = Globals::Stock_Button("gtk-help");
    for (Gtk::Button* b : {Ok_Button, Apply_Button, Cancel_Button, help}) buttons->pack_start(*b, Gtk::PACK_SHRINK);
    column->pack_start(*buttons, Gtk::PACK_SHRINK);
    // A widget must be able to be the default before set_default takes it. Enter in the program
    // number is separate: it emits the spin button's own activate signal, which applies just the
    // program.
    Apply_Button->set_can_default(true);
    set_default(*Apply_Button);

    // The handlers, connected once every widget shows its first state.
    Program_Combo->signal_changed().connect(Guarded([] { Callbacks::Program_List_Changed(); }));
    Program_Spin->get_adjustment()->signal_value_changed().connect(Guarded([] { Callbacks::Program_Value_Changed(); }));
    Program_Spin->signal_activate().connect(Guarded([] { Callbacks::Apply_Program(); }));
    // The new setting is stored first, so that Apply already runs under it. Switching the option
    // on applies the dialog's current settings straight away; switching it off only stores the
    // flag.
    Apply_Check->signal_toggled().connect(Guarded([this] {
        Scale_Sound::Set_Pc_Apply(Apply_Check->get_active());
        if (Apply_Check->get_active()) Callbacks::Apply();
    }));
    // The same step is handed to Try_Pressed and Try_Activate, so the tone can be played with the
    // program chosen in this dialog. It captures nothing and may be copied freely.
    const auto apply_program = [] { Callbacks::Apply_Program(); };
    Try_Button->signal_pressed().connect(Guarded([apply_program] { Callbacks::Try_Pressed(apply_program); }));
    Try_Button->signal_released().connect(Guarded([] { Callbacks::Try_Released(); }));
    Try_Button->signal_activate().connect(Guarded([apply_program] { Callbacks::Try_Activate(apply_program); }));
    // In move-over mode the pointer entering the button counts as a press and leaving it as a
    // release. Emitting the button's own signals lets the handlers connected above do the work, so
    // the tone starts and stops by the same path as with a click. The mode is asked at each event,
    // so a change of play mode works at once.
    Try_Button->signal_enter().connect(Guarded([this] {
        if (Scale_Sound::Play_Move_Over()) g_signal_emit_by_name(Try_Button->gobj(), "pressed");
    }));
    Try_Button->signal_leave().connect(Guarded([this] {
        if (Scale_Sound::Play_Move_Over()) g_signal_emit_by_name(Try_Button->gobj(), "released");
    }));
    Back_Button->signal_clicked().connect(Guarded([] { Callbacks::Step_Program_History(Callbacks::Program_Ring::Direction::Forward); }));
    Forward_Button->signal_clicked().connect(Guarded([] { Callbacks::Step_Program_History(Callbacks::Program_Ring::Direction::Backward); }));
    History_Button->signal_clicked().connect(Guarded([] { Callbacks::Clear_History(); }));
    Octave_Check->signal_toggled().connect(Guarded([this] { Scale_Sound::Set_Octave_Doubling(Octave_Check->get_active()); }));
    Block_Check->signal_toggled().connect(Guarded([this] {
        Scale_Sound::Set_Pitch_Bend_Block(Block_Check->get_active());
        Bend_Always_Box->set_sensitive(!Block_Check->get_active());
    }));
    // Takes effect on the toggle, without waiting for OK or Apply, and is also written to the
    // settings under its own key.
    Bend_Always_Check->signal_toggled().connect(Guarded([this] {
        Scale_Sound::Set_Pitch_Bend_Always(Bend_Always_Check->get_active());
        Orvel_Ini::Set_Boolean("MIDI_Pb_Always", Bend_Always_Check->get_active());
    }));
    // No handler is needed for staccato. Changing the choice toggles both the button left and the
    // one entered: from legato to move-over, legato is set to false and move-over to true; from
    // legato to staccato, legato is set to false and both flags are then off.
    Legato_Radio->signal_toggled().connect(Guarded([this] { Scale_Sound::Set_Play_Legato(Legato_Radio->get_active()); }));
    Move_Over_Radio->signal_toggled().connect(Guarded([this] { Scale_Sound::Set_Play_Move_Over(Move_Over_Radio->get_active()); }));
    // Apply must come first, since it works on the values in the widgets and Destroy_Window
    // deletes them.
    Ok_Button->signal_clicked().connect(Guarded([] {
        Callbacks::Apply();
        Destroy_Window();
    }));
    Apply_Button->signal_clicked().connect(Guarded([] { Callbacks::Apply(); }));
    Cancel_Button->signal_clicked().connect(Guarded([] { Destroy_Window(); }));
    help->signal_clicked().connect(Guarded([] { Callback_Support::Show_Topic_Tip(178, "MIDI_Try_Pitch_1"); }));
    // Returning true tells GTK that the close request has been dealt with, so its default handler
    // doesn't destroy a window that Destroy_Window has already deleted.
    signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            Destroy_Window();
            return true;
        },
        true));
}

Sound_Dialog_Record::~Sound_Dialog_Record() = default;

// Opens the dialog, or presents the one already open with its unsaved entries as they are.
void Show_Dialog() {
    if (window != nullptr) {
        Callback_Support::Present_Window(*window);
        return;
    }
    window = new Sound_Dialog_Record();
    // Init_History_And_Try_Pitches.
    Callbacks::Select_Program_In_List(Scale_Sound::Current_Program());
    Callbacks::Init_Try_Pitches();
    // Only an empty history gets the current program, so that there is an entry to step from.
    // Reopening the dialog leaves an existing history alone and adds no duplicate.
    if (Callbacks::History().Length() == 0) Callbacks::History().Insert(Scale_Sound::Current_Program());
    window->show_all();
    window->Program_Spin->grab_focus();
}

// Does nothing when no dialog is open, so it may be called at any time and more than once.
void Destroy_Window() {
    if (window == nullptr) return;
    // Called while window is still set, so that On_Close can reach the dialog and its widgets
    // through Instance().
    Callbacks::On_Close();
    Sound_Dialog_Record* w = window;
    // Cleared before the delete: anything that runs during destruction then finds no dialog
    // instead of one half taken apart, and a nested call of Destroy_Window returns at once.
    window = nullptr;
    // The velocity adjustment outlives the window.
    w->Velocity_Link.disconnect();
    delete w;
}

// Makes the dialog known to the rest of the program: by name for opening it, as a closer, and as
// an update routine that refreshes only the excluded channels. The registered functions capture
// nothing and look the dialog up when called, so they stay valid while windows come and go.
void Install() {
    Window_Registry::Register("Sound_Dialog_Pkg", [] { Show_Dialog(); });
    Window_Registry::Register_Closer([] { Destroy_Window(); });
    Globals::Register_Update_Routine("Sound_Dialog_Pkg.Callbacks.Update", [](bool, bool) { Callbacks::Update_Excluded_Channels(); });
}

}  // namespace Sound_Dialog_Pkg
