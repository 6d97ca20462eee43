/*
 * Builds the relay window and ties it to the relaying code behind Relay_Dialog_Pkg::Callbacks. The
 * constructor copies the relay state under the sound lock, fills the widgets from the copy and
 * connects their handlers last; Controls goes the other way and reads widgets into a record.
 * Initialize and Destroy_Window own the one window through a file-level pointer that is null while
 * the dialog is closed, and they also tell Callbacks when the view comes and goes. Install
 * registers the opener, the closer and the refresh routines, through which other code reaches the
 * dialog by name.
 */
#include "dialogs/tools/relay_dialog.hpp"

#include <gtkmm/buttonbox.h>
#include <gtkmm/image.h>

#include "dialogs/edit/controller_dialog.hpp"
#include "dialogs/edit/sound_dialog.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/pb_warning.hpp"
#include "gui/small_labels.hpp"
#include "gui/window_registry.hpp"
#include "gui/window_placement.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/midi_io.hpp"
#include "sound/relay_actions.hpp"
#include "sound/relay_engine.hpp"
#include "sound/relay_key_tables.hpp"
#include "sound/scale_sound.hpp"

namespace Relay_Dialog_Pkg {

namespace {

// Owned here: Initialize creates the object, and Destroy_Window or a failed opening deletes it;
// nullptr means closed.
Relay_Dialog_Record* window = nullptr;
// Lives outside the window, so the mapping files entered earlier are still in the list when the
// dialog is opened again.
Hist_Combo_Pkg::History mapping_history;
using Callback_Support::Guarded;

// Why relaying cannot start without an input device, and what to do.
constexpr const char* No_Input_Advice =
    "No MIDI input: no MIDI input device was found, and relaying plays what one sends; connect a MIDI keyboard, or start "
    "a program that offers a MIDI output port, then open this window again";

// The box is managed: the container it is packed into deletes it, so callers and the record keep a
// plain pointer and must not delete it.
Gtk::Box* Row(int spacing = 6) { return Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, spacing); }

// The state is set before the caller has connected anything, so filling the check from the
// settings runs no handler. An empty tooltip means that none is attached.
Gtk::CheckButton* Check(std::string_view label, std::string_view tooltip, bool active) {
    auto* check = Gtk::make_managed<Gtk::CheckButton>(Orvel_Intl::Translate(label), true);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*check, tooltip);
    check->set_active(active);
    return check;
}

// A row with the picture of the file and the widget.
Gtk::Box* Image_Row(std::string_view image, Gtk::Widget& widget) {
    Gtk::Box* row = Row();
    row->pack_start(*Globals::Image_From_File(image), Gtk::PACK_SHRINK);
    row->pack_start(widget, Gtk::PACK_SHRINK);
    return row;
}

// The button comes back in a group of its own and therefore active; callers join the groups before
// they choose the active one, so that just one stays on.
Gtk::RadioButton* Radio(std::string_view label, std::string_view tooltip) {
    auto* radio = Gtk::make_managed<Gtk::RadioButton>(Orvel_Intl::Translate(label), true);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*radio, tooltip);
    return radio;
}

// The index counts from seven flats to seven sharps: 0 gives "7 flats", 6 "1 flat", 7 no
// signature, 8 "1 sharp" and 14 "7 sharps". Singular and plural are separate words to translate.
std::string Signature_Text(int index) {
    const int k = index - 7;
    if (k == 0) return Orvel_Intl::Translate("no sharps or flats");
    const int n = k < 0 ? -k : k;
    return std::to_string(n) + " " + Orvel_Intl::Translate(k < 0 ? (n == 1 ? "flat" : "flats") : (n == 1 ? "sharp" : "sharps"));
}

}  // namespace

// Returns nullptr while the dialog is closed, and also while the constructor runs, since the
// pointer is set only after it has returned.
Relay_Dialog_Record* Instance() { return window; }

Hist_Combo_Pkg::History& Mapping_History() { return mapping_history; }

Relay_Dialog_Record::Relay_Dialog_Record() {
    namespace R = Callbacks;
    // The settings are read before the state is copied, so that the copy which fills the widgets
    // already reflects them.
    R::Read_Relay_Settings();
    R::Relay_State_Record s;
    {
        // The lock is held for the copy alone; the widgets below work from s, so building the
        // window does not hold up code that waits for the sound lock.
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        s = R::Relay_State();
    }
    set_title(Orvel_Intl::Translate("Microtuning MIDI Relay"));
    if (Glib::RefPtr<Gtk::AccelGroup> group = Globals::Accel_Group()) add_accel_group(group);
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
    column->set_border_width(4);
    add(*column);

    // The input device.
    const int32_t inputs = Midi_IO::Input_Device_Count();
    Device_Frame = Gtk::make_managed<Gtk::Frame>();
    Gtk::Label* device_title = Globals::New_Label("MIDI Input De_vice");
    Device_Frame->set_label_widget(*device_title);
    auto* device_box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    device_box->set_border_width(4);
    Device_Combo = Gtk::make_managed<Gtk::ComboBoxText>();
    Orvel_Tooltips::Set_Tooltip(*Device_Combo, "For external keyboards, choose a MIDI input port. For MIDI Output Device, see below");
    for (int32_t d = 0; d < inputs; ++d) {
        try {
            Device_Combo->append(Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Midi_IO::Input_Device_Name(d)));
        } catch (const Midi_IO::NO_SUCCESS&) {
            // A device whose name cannot be read still gets its row: row number and device number
            // have to agree, because Controls returns the active row as the device.
            Device_Combo->append(Orvel_Intl::Translate("<unknown name>"));
        }
    }
    // A stored device beyond the present list falls back to the first: with two inputs, 1 is kept
    // and 3 becomes 0. With no inputs no row is active.
    if (inputs > 0) Device_Combo->set_active(s.In_Device >= 0 && s.In_Device < inputs ? s.In_Device : 0);
    Device_Combo->set_sensitive(inputs > 0);
    device_title->set_mnemonic_widget(*Device_Combo);
    device_box->pack_start(*Device_Combo, Gtk::PACK_SHRINK);
    if (inputs == 0) {
        Gtk::Label* none = Globals::New_Label("(No MIDI devices available)");
        none->set_name("red_text");
        device_box->pack_start(*none, Gtk::PACK_SHRINK);
    }
    Device_Frame->add(*device_box);
    column->pack_start(*Device_Frame, Gtk::PACK_SHRINK);

    // The input channel.
    Channel_Frame = Gtk::make_managed<Gtk::Frame>(Orvel_Intl::Translate("MIDI Input Channel"));
    Gtk::Box* channel_row = Row();
    channel_row->set_border_width(4);
    // The state counts channels from 0 and the spin button from 1, so a stored 9 shows as 10. The
    // page size of 0 matters: a larger one would lower the highest reachable value below 16.
    Channel_Spin = Gtk::make_managed<Gtk::SpinButton>(Gtk::Adjustment::create(s.In_Channel + 1, 1, 16, 1, 4, 0), 0, 0);
    Orvel_Tooltips::Set_Tooltip(*Channel_Spin, "Only retune notes on this channel");
    // The channel number is kept while Omni greys it, so it is still there when Omni is switched
    // off.
    Channel_Spin->set_sensitive(!s.Omni);
    Omni_Check = Check("All channels (_Omni)", "", s.Omni);
    Excluded_Thru_Check = Check("E_xcluded channels thru unchanged", "To keep General MIDI percussion channel free for example",
                                s.Excluded_Thru);
    All_Notes_Off_Button = Calc_Button_Pkg::Gtk_New("All Notes O_ff", "gtk-media-stop", true);
    Orvel_Tooltips::Set_Tooltip(*All_Notes_Off_Button, "Reset any hanging notes");
    All_Notes_Off_Button->set_sensitive(false);
    channel_row->pack_start(*Channel_Spin, Gtk::PACK_SHRINK);
    channel_row->pack_start(*Omni_Check, Gtk::PACK_SHRINK);
    channel_row->pack_start(*Image_Row("channels.png", *Excluded_Thru_Check), Gtk::PACK_SHRINK);
    channel_row->pack_end(*All_Notes_Off_Button, Gtk::PACK_SHRINK);
    Channel_Frame->add(*channel_row);
    column->pack_start(*Channel_Frame, Gtk::PACK_SHRINK);

    // The notebook: basic settings.
    Settings_Notebook = Gtk::make_managed<Gtk::Notebook>();
    auto* basic = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    basic->set_border_width(4);
    Program_Check = Check("Accept pro_gram changes", "Respond to program change messages", s.Accept_Prog_Change);
    Controller_Check = Check("Accept contro_ller changes", "Copy incoming controller messages to each MIDI channel", s.Accept_Controllers);
    Bend_Check = Check("Accept pitch _bends", "Respond to incoming pitch bends (as good as can)", s.Accept_Bends);
    basic->pack_start(*Program_Check, Gtk::PACK_SHRINK);
    basic->pack_start(*Controller_Check, Gtk::PACK_SHRINK);
    basic->pack_start(*Bend_Check, Gtk::PACK_SHRINK);
    {
        Gtk::Box* touch = Row();
        touch->pack_start(*Globals::Image_From_File("touch.png"), Gtk::PACK_SHRINK);
        touch->pack_start(*Globals::New_Label("Touch sensitivity:"), Gtk::PACK_SHRINK);
        Heavy_Radio = Radio("Hea_vy", "Make key velocity values a bit lower");
        Normal_Radio = Radio("_Normal", "Transfer the played velocity values");
        Light_Radio = Radio("_Light", "Make key velocity values a bit higher");
        Fixed_Radio = Radio("_Fixed velocity", "");
        Fixed_Radio->set_tooltip_text(Orvel_Intl::Translate("Play the velocity value from the Sound Settings =") + " " +
                                      std::to_string(Scale_Sound::Default_Velocity()));
        Normal_Radio->join_group(*Heavy_Radio);
        Light_Radio->join_group(*Heavy_Radio);
        Fixed_Radio->join_group(*Heavy_Radio);
        switch (s.Velocity_Curve) {
            case R::Heavy: Heavy_Radio->set_active(true); break;
            case R::Light: Light_Radio->set_active(true); break;
            case R::Fixed: Fixed_Radio->set_active(true); break;
            // Normal also catches a value that is none of the other three, so a button is chosen
            // whatever the state holds.
            default: Normal_Radio->set_active(true); break;
        }
        for (Gtk::RadioButton* r : {Heavy_Radio, Normal_Radio, Light_Radio, Fixed_Radio}) touch->pack_start(*r, Gtk::PACK_SHRINK);
        basic->pack_start(*touch, Gtk::PACK_SHRINK);
    }
    {
        Scale_Check = Check("Respond to _scale changes", "Respond to current scale whilst relaying", s.Accept_Scale_Change);
        Gtk::Box* row = Row();
        row->pack_start(*Scale_Check, Gtk::PACK_SHRINK);
        Gtk::Button* show = Calc_Button_Pkg::Gtk_New("Sho_w Scale", "watch.png");
        Orvel_Tooltips::Set_Tooltip(*show, "Show current scale in main window  F6");
        Callback_Support::Connect_Button_Command(*show, "show scale");
        row->pack_end(*show, Gtk::PACK_SHRINK);
        basic->pack_start(*row, Gtk::PACK_SHRINK);
        Mapping_Check = Check("R_espond to mapping changes", "Respond to current keyboard mapping whilst relaying", s.Accept_Map_Change);
        Gtk::Box* row2 = Row();
        row2->pack_start(*Mapping_Check, Gtk::PACK_SHRINK);
        Gtk::Button* map = Calc_Button_Pkg::Gtk_New("Show _Mapping", "midi24.png");
        Orvel_Tooltips::Set_Tooltip(*map, "Show reference frequency and keyboard mapping in main window  Ctrl+Alt+K");
        Callback_Support::Connect_Button_Command(*map, "show mapping");
        row2->pack_end(*map, Gtk::PACK_SHRINK);
        basic->pack_start(*row2, Gtk::PACK_SHRINK);
    }
    Local_Control_Check = Check("Send local control off and on",
                                "Switch local keyboard control off on the MIDI output device before relaying and on again after relaying",
                                s.Local_Control);
    basic->pack_start(*Image_Row("midilocal.png", *Local_Control_Check), Gtk::PACK_SHRINK);
    Command_List_Button = Calc_Button_Pkg::Gtk_New("", "scripted16.png");
    Orvel_Tooltips::Set_Tooltip(*Command_List_Button, "Contains commands to be triggered by specified MIDI messages");
    basic->pack_start(*Command_List_Button, Gtk::PACK_SHRINK);
    Settings_Notebook->append_page(*basic, Orvel_Intl::Translate("Basic Settings"));

    // Advanced settings.
    auto* advanced = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    advanced->set_border_width(4);
    {
        Auto_Mapping_Check = Check("Automatic _note name mapping",
                                   "Match MIDI notes to degrees by current notation system, changes current keyboard mapping. See also KEY/MAPPING",
                                   s.Auto_Mapping);
        Gtk::Box* row = Row();
        row->pack_start(*Auto_Mapping_Check, Gtk::PACK_SHRINK);
        Notation_Label = Notation_Label_Pkg::Gtk_New();
        // The notation and the signature belong to automatic mapping, so both follow its check
        // from the start; On_Auto_Mapping_Toggled is told of later changes.
        Notation_Label->set_sensitive(s.Auto_Mapping);
        row->pack_start(*Notation_Label, Gtk::PACK_SHRINK);
        advanced->pack_start(*row, Gtk::PACK_SHRINK);
        Signature_Box = Row();
        Signature_Box->pack_start(*Globals::Image_From_File("key.png"), Gtk::PACK_SHRINK);
        Gtk::Label* label = Globals::New_Label("S_ignature:");
        Signature_Box->pack_start(*label, Gtk::PACK_SHRINK);
        Signature_Combo = Gtk::make_managed<Gtk::ComboBoxText>();
        // The row number is the index that Signature_Text decodes, so the count of 15 and the
        // starting row 7, no sharps or flats, have to stay in step with it.
        for (int i = 0; i < 15; ++i) Signature_Combo->append(Signature_Text(i));
        Signature_Combo->set_active(7);
        Orvel_Tooltips::Set_Tooltip(*Signature_Combo, "Specify the key signature of music from MIDI in");
        label->set_mnemonic_widget(*Signature_Combo);
        Signature_Box->pack_start(*Signature_Combo, Gtk::PACK_SHRINK);
        Signature_Box->set_sensitive(s.Auto_Mapping);
        advanced->pack_start(*Signature_Box, Gtk::PACK_SHRINK);
    }
    {
        Multi_Mapping_Check = Check("M_ultichannel mapping:",
                                    "For microtonal or multiple keyboards, map MIDI note numbers differently for different MIDI input channels",
                                    s.Multi_Mapping);
        advanced->pack_start(*Multi_Mapping_Check, Gtk::PACK_SHRINK);
        Mapping_File_Box = Row();
        Mapping_File_Combo = Hist_Combo_Pkg::Gtk_New(mapping_history);
        // The file name is kept in Latin-1 and converted here to UTF-8, which GTK requires, for
        // the history and the entry alike.
        const std::string file = Strings_Edit::UTF8::Handling::Latin1_To_UTF8(R::Mapping_File_Name());
        // An empty name is left out of the history, so it adds no blank row to the list; the entry
        // below is set either way.
        if (!file.empty()) Hist_Combo_Pkg::Add_To_History(file, *Mapping_File_Combo, mapping_history);
        Mapping_File_Combo->Entry().set_text(file);
        Orvel_Tooltips::Set_Tooltip(Mapping_File_Combo->Entry(),
                                    "Enter one multichannel .kbm file name, like map_1.kbm for channel 1, which is irrelevant");
        Folder_Button = Gtk::make_managed<Gtk::Button>();
        Folder_Button->set_image(*Globals::Image_From_File("folder-d.png"));
        Orvel_Tooltips::Set_Tooltip(*Folder_Button, "Select a multichannel mapping file");
        Mapping_File_Box->pack_start(*Mapping_File_Combo, Gtk::PACK_EXPAND_WIDGET);
        Mapping_File_Box->pack_start(*Folder_Button, Gtk::PACK_SHRINK);
        advanced->pack_start(*Mapping_File_Box, Gtk::PACK_SHRINK);
        Multi_Octave_Check = Check("_One octave per MIDI channel auto reference frequencies",
                                   "Each MIDI input channel corresponds to one formal octave, ignore all but lowest reference frequency",
                                   s.Multi_Octave);
        advanced->pack_start(*Multi_Octave_Check, Gtk::PACK_SHRINK);
    }
    {
        Gtk::Box* method = Row();
        method->pack_start(*Globals::Image_From_File("prop.png"), Gtk::PACK_SHRINK);
        method->pack_start(*Globals::New_Label("Tuning method:"), Gtk::PACK_SHRINK);
        Bend_Radio = Radio("Pitch _bends",
                           "This is the most commonly usable method. When in doubt select this. Multiple MIDI channels will be used. The "
                           "synth should respond to all channels (omni on)");
        Mts_Radio = Radio("MIDI Tuning Stan_dard",
                          "This is the most accurate method, MTS 3-byte real time tuning, supported by Timidity but few other synths");
        Mts_Radio->join_group(*Bend_Radio);
        (s.Mts_Tuning ? Mts_Radio : Bend_Radio)->set_active(true);
        method->pack_start(*Bend_Radio, Gtk::PACK_SHRINK);
        method->pack_start(*Mts_Radio, Gtk::PACK_SHRINK);
        advanced->pack_start(*method, Gtk::PACK_SHRINK);
        Swapping_Box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
        No_Swapping_Check = Check("No channel s_wapping (multitimbral)",
                                  "Send notes to original channel, enables multitimbral relaying. Tuning will be wrong if channels are not "
                                  "used monophonically",
                                  s.No_Swapping);
        // This check stands for Preempt in the state, and Controls hands it back under that name.
        No_Overlap_Check = Check("No note overlapp_ing", "Set note off on channel before next note on", s.Preempt);
        Poly_After_Check = Check("Use pol_yphonic aftertouch messages for pitch bends",
                                 "Bend appropriate MIDI channel(s) according to poly aftertouch (as good as can). Coefficient in "
                                 "orvel.ini: MIDI_Poly_Bend_Coef",
                                 s.Poly_After_To_Bend);
        Swapping_Box->pack_start(*No_Swapping_Check, Gtk::PACK_SHRINK);
        Swapping_Box->pack_start(*No_Overlap_Check, Gtk::PACK_SHRINK);
        Swapping_Box->pack_start(*Poly_After_Check, Gtk::PACK_SHRINK);
        advanced->pack_start(*Swapping_Box, Gtk::PACK_SHRINK);
    }
    Settings_Notebook->append_page(*advanced, Orvel_Intl::Translate("Advanced Settings"));
    column->pack_start(*Settings_Notebook, Gtk::PACK_SHRINK);

    // Thru, the empty-scale label, the relay button.
    Thru_All_Check = Check("MIDI thru _unchanged on all channels", "", s.Thru_All);
    column->pack_start(*Image_Row("link.png", *Thru_All_Check), Gtk::PACK_SHRINK);
    // Under full thru the channel and the settings are greyed but keep their states, so Controls
    // still reads them; the relay button lies outside both containers and can still be pressed.
    Channel_Frame->set_sensitive(!s.Thru_All);
    Settings_Notebook->set_sensitive(!s.Thru_All);
    Empty_Scale_Label = Globals::New_Label("Scale is empty");
    Empty_Scale_Label->set_name("red_text");
    // show_all in Initialize would otherwise reveal the line for a scale that has notes too.
    Empty_Scale_Label->set_no_show_all(true);
    column->pack_start(*Empty_Scale_Label, Gtk::PACK_SHRINK);
    if (Pb_Warning_Pkg::Is_Nonstandard()) column->pack_start(*Pb_Warning_Pkg::New_Warning_Label(), false, false, 3);
    Relay_Button = Play_Button_Pkg::Gtk_New("Start _Relaying", "disconnect.png", "green_label");
    // Holds the name of the picture now on the button, so it has to change whenever the picture
    // does.
    Relay_Image = "disconnect.png";
    // Without an input device the button cannot be pressed: its hover text says why.
    Orvel_Tooltips::Set_Tooltip(*Relay_Button, inputs > 0 ? "Switch relaying on and off. Use Chromatic Clavier to see tones"
                                                          : No_Input_Advice);
    Relay_Button->set_sensitive(inputs > 0);
    column->pack_start(*Relay_Button, Gtk::PACK_SHRINK);

    // The output device and the instrument.
    auto* output_frame = Gtk::make_managed<Gtk::Frame>(Orvel_Intl::Translate("MIDI Output Device"));
    Gtk::Box* output_row = Row();
    output_row->set_border_width(4);
    Output_Label = Gtk::make_managed<Gtk::Label>();
    Instrument_Label = Inst_Label_Pkg::Gtk_New();
    Gtk::Button* change = Globals::New_Sound_Button("_Change");
    Orvel_Tooltips::Set_Tooltip(*change, "Change MIDI sound settings, output device and playing mode");
    output_row->pack_start(*Output_Label, Gtk::PACK_SHRINK);
    output_row->pack_start(*Instrument_Label, Gtk::PACK_SHRINK);
    output_row->pack_end(*change, Gtk::PACK_SHRINK);
    output_frame->add(*output_row);
    column->pack_start(*output_frame, Gtk::PACK_SHRINK);

    // Close, Controllers, Mapping, Help.
    auto* buttons = Gtk::make_managed<Gtk::ButtonBox>(Gtk::ORIENTATION_HORIZONTAL);
    buttons->set_layout(Gtk::BUTTONBOX_END);
    buttons->set_spacing(6);
    Close_Button = Globals::Stock_Button("gtk-close");
    Orvel_Tooltips::Set_Tooltip(*Close_Button, "Close dialog. This will also stop relaying");
    Controllers_Button = Calc_Button_Pkg::Gtk_New("Con_trollers", "midicont.png");
    Orvel_Tooltips::Set_Tooltip(*Controllers_Button, "Set MIDI parameters like modulation, reverb, etc.");
    Mapping_Button = Calc_Button_Pkg::Gtk_New("Ma_pping", "mapedit.png");
    Orvel_Tooltips::Set_Tooltip(*Mapping_Button, "Change reference frequency or mapping of note numbers to scale degrees");
    Gtk::Button* help = Globals::Stock_Button("gtk-help");
    for (Gtk::Button* b : {Close_Button, Controllers_Button, Mapping_Button, help}) buttons->pack_start(*b, Gtk::PACK_SHRINK);
    column->pack_start(*buttons, Gtk::PACK_SHRINK);
    // Enter goes to the relay button, or to Close when there is no input, since an insensitive
    // default button could not be activated. set_can_default has to come first, as GTK requires it
    // of a default widget.
    Gtk::Widget& default_button = inputs > 0 ? static_cast<Gtk::Widget&>(*Relay_Button) : *Close_Button;
    default_button.set_can_default(true);
    set_default(default_button);

    // Position.
    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Relay_Dialog_Pos", -1, -1);
    // The fallback of -1 applies when no position is stored and leads to centring; 0 is a real
    // position at the screen's edge. Only x decides.
    if (x >= 0) {
        Window_Placement::At_Position(*this, x, y);
    } else {
        Window_Placement::Centred(*this);
    }

    // The handlers.
    Omni_Check->signal_toggled().connect(Guarded([] { R::On_Omni_Toggled(); }));
    // set_active emits "toggled" for program and user alike; Updating marks the program's own
    // changes, which must not start or stop relaying.
    Relay_Button->signal_toggled().connect(Guarded([this] {
        if (!Updating) R::Start_Stop_Relay();
    }));
    All_Notes_Off_Button->signal_clicked().connect(Guarded([] { R::All_Notes_Off(); }));
    Command_List_Button->signal_clicked().connect(Guarded([] { R::On_Edit_Command_List(); }));
    // The same flag keeps a refresh of this check from being taken for a request by the user.
    Auto_Mapping_Check->signal_toggled().connect(Guarded([this] {
        if (!Updating) R::On_Auto_Mapping_Toggled(Auto_Mapping_Check->get_active());
    }));
    // Returning false lets the press travel on to other handlers of the label.
    Notation_Label->signal_button_press_event().connect(Guarded(
        [](GdkEventButton* event) {
            R::On_Notation_Label_Pressed(event);
            return false;
        },
        false));
    Signature_Combo->signal_changed().connect(Guarded([this] {
        if (!Updating) R::On_Signature_Changed();
    }));
    Multi_Mapping_Check->signal_toggled().connect(Guarded([this] { R::On_Multi_Mapping_Toggled(Multi_Mapping_Check->get_active()); }));
    Folder_Button->signal_clicked().connect(Guarded([] { R::On_Select_Mapping_File(); }));
    Multi_Octave_Check->signal_toggled().connect(Guarded([this] { R::On_Multi_Octave_Toggled(Multi_Octave_Check->get_active()); }));
    // One connection is enough for both tuning methods: the two buttons share a group, so choosing
    // either one toggles this one.
    Mts_Radio->signal_toggled().connect(Guarded([] { R::On_MTS_Toggled(); }));
    No_Swapping_Check->signal_toggled().connect(Guarded([] { R::On_No_Swapping_Toggled(); }));
    Thru_All_Check->signal_toggled().connect(Guarded([] { R::On_Thru_All_Toggled(); }));
    Close_Button->signal_clicked().connect(Guarded([] { R::On_Close_Clicked(); }));
    Controllers_Button->signal_clicked().connect(Guarded([] { Controller_Dialog_Pkg::Initialize(); }));
    // Opened by its registered name, so this code needs no header of the mapping dialog.
    Mapping_Button->signal_clicked().connect(Guarded([] { Window_Registry::Show("Mapping_Dialog_Pkg"); }));
    help->signal_clicked().connect(Guarded([] { Callback_Support::Show_Topic_Tip(159, "Tools:Microtuning"); }));
    // Closing by the window manager goes through Destroy_Window, so Callbacks is told and the
    // pointer is cleared; true then keeps GTK from destroying the window itself.
    signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            Destroy_Window();
            return true;
        },
        true));
}

// Reads the widgets as they stand, greyed or not, and changes nothing. Omni, thru on all channels,
// the tuning method, channel swapping, one octave per channel and the signature are not in the
// record; they have handlers of their own.
Callbacks::Relay_Controls Relay_Dialog_Record::Controls() const {
    Callbacks::Relay_Controls c;
    c.Multi_Mapping = Multi_Mapping_Check->get_active();
    c.Accept_Prog_Change = Program_Check->get_active();
    c.Accept_Bends = Bend_Check->get_active();
    c.Accept_Controllers = Controller_Check->get_active();
    c.Accept_Scale_Change = Scale_Check->get_active();
    c.Accept_Map_Change = Mapping_Check->get_active();
    c.Excluded_Thru = Excluded_Thru_Check->get_active();
    // Fixed velocity has no field of its own: it is the case where Normal, Light and Heavy are all
    // false.
    c.Normal = Normal_Radio->get_active();
    c.Light = Light_Radio->get_active();
    c.Heavy = Heavy_Radio->get_active();
    c.Auto_Mapping = Auto_Mapping_Check->get_active();
    c.Preempt = No_Overlap_Check->get_active();
    c.Poly_After_To_Bend = Poly_After_Check->get_active();
    c.Local_Control = Local_Control_Check->get_active();
    // Handed on as shown, from 1 to 16, not as the 0-based number of the state.
    c.Channel = Channel_Spin->get_value();
    // Equals the device number, as each device has its row; it is -1 when no row is active, as
    // with no inputs.
    c.Device = Device_Combo->get_active_row_number();
    return c;
}

// Opens the dialog, or raises it if it is open already, so there is never more than one.
void Initialize() {
    if (window != nullptr) {
        Callback_Support::Present_Window(*window);
        return;
    }
    window = new Relay_Dialog_Record();
    // Update_Sound and Update below take no window argument, so the view has to be in place before
    // they are called.
    Callbacks::Set_View(window);
    try {
        Callbacks::Actions::Load_Command_List();
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        // The opening is undone in reverse: Callbacks lets go of the window first and the pointer
        // is cleared before the deletion, so neither refers to a deleted object. The message
        // follows once the half-open dialog is gone.
        Callbacks::Set_View(nullptr);
        Relay_Dialog_Record* w = window;
        window = nullptr;
        delete w;
        Callbacks::Actions::Show_Format_Box();
        return;
    }
    // Loaded before Update_Sound runs, so that it works from the settings just read.
    Scale_Sound::Load_Settings();
    Callbacks::Update_Sound();
    window->Update_Method_Widgets();
    // Everything that the window shows is in place before it is: a widget shown after the window
    // (the empty-scale line) would make it ask the X server for a new size at once, and the toolkit
    // draws no frame until the answer comes, so the window would open black.
    Callbacks::Update();
    window->show_all();
    // Relaying needs an input device: without one the status line says why (the relay button
    // cannot be pressed), as the players say why nothing sounds.
    if (Midi_IO::Input_Device_Count() == 0) Scale_Win_Interface::Put_Notice(Orvel_Intl::Translate(No_Input_Advice));
}

// A second call does nothing. On_Remove runs while the window and its widgets still exist; after
// that the pointer is cleared before the deletion, so that code run by the destructor finds the
// dialog closed.
void Destroy_Window() {
    if (window == nullptr) return;
    Callbacks::On_Remove();
    Relay_Dialog_Record* w = window;
    window = nullptr;
    delete w;
}

// Until this has run, Window_Registry cannot open the dialog by name. The routines stay registered
// while the dialog is closed, which is why the lambdas for Update and Apply_Auto_Mapping test the
// pointer first.
void Install() {
    Window_Registry::Register("Relay_Dialog_Pkg", [] { Initialize(); });
    Window_Registry::Register_Closer([] { Destroy_Window(); });
    Globals::Register_Update_Routine("Relay_Dialog_Pkg.Callbacks.Update", [](bool, bool) {
        if (window != nullptr) Callbacks::Update();
    });
    Globals::Register_Update_Routine("Relay_Dialog_Pkg.Callbacks.Apply_Auto_Mapping", [](bool, bool) {
        if (window != nullptr) Callbacks::Apply_Auto_Mapping();
    });
    Globals::Register_Update_Routine("Relay_Dialog_Pkg.Callbacks.Update_Instrument", [](bool, bool) { Callbacks::Update_Sound(); });
}

}  // namespace Relay_Dialog_Pkg
