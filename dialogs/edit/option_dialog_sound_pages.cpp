// The MIDI and Synth pages of the "User Options" window: the keyboard mapping's reference values,
// the channels and message kinds of EXAMPLE's files, the MIDI-file player of "play.cmd", the sound
// switches that act at once, the synthesizer tuning model with its search, the device ID and
// preset, the player of "send.cmd" and the export of all scales of the current directory.
#include <gtkmm/buttonbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/viewport.h>

#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/mapping_dialog.hpp"
#include "dialogs/edit/option_dialog_evaluate.hpp"
#include "dialogs/edit/option_dialog_pages.hpp"
#include "dialogs/edit/option_dialog_plan.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/pb_warning.hpp"
#include "gui/window_registry.hpp"
#include "handlers/general/scale_callbacks_set_commands.hpp"
#include "model/midi.hpp"
#include "model/note_map.hpp"
#include "sound/scale_sound.hpp"
#include "tuning/tuning_standards.hpp"

namespace Option_Dialog_Pkg::Pages {

namespace {

namespace C = Callbacks;

// Shorthand for the page texts. Helpers such as Add_Frame_Box and New_Check call it themselves, so
// their callers hand over untranslated text, whereas markup titles and the labels built by joining
// strings are translated before they are passed on.
std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// A key spin (0 .. 127 at Value) whose note label follows its value.
Gtk::SpinButton* Key_Spin(int value, Gtk::Label*& name) {
    Gtk::SpinButton* spin = Dialog_Base::New_Spin(value, 0, 127, 10, 0.4);
    spin->set_numeric(true);
    // Set once by hand, because the spin emits no change signal for the value it starts with.
    // Without this the label would lack its note name until the first edit.
    name = Gtk::manage(new Gtk::Label(Midi::Key_Name(static_cast<Midi::Key>(value))));
    // The handler keeps plain copies of the two widget pointers, so it does not depend on the
    // caller's field that name refers to.
    Gtk::Label* label = name;
    spin->signal_value_changed().connect([spin, label] {
        const double v = spin->get_value();
        // The bounds are chosen for the rounding that follows: 127.4 rounds to 127 and -0.4 to 0,
        // while 127.5 would round to 128 and -0.5 to -1, neither of which is a key. A value
        // outside leaves the label as it was.
        if (v > -0.5 && v < 127.5) label->set_text(Midi::Key_Name(static_cast<Midi::Key>(std::lround(v))));
    });
    return spin;
}

// A check button (mnemonic) with the tooltip, active as given, toggled into the handler.
Gtk::CheckButton* New_Check(std::string_view label, std::string_view tooltip, bool active, void (*toggled)()) {
    auto* check = Gtk::manage(new Gtk::CheckButton(T(label), true));
    // The state is set before the handler is connected. In the other order, building the page with
    // an active check would run the handler as if the user had clicked it.
    check->set_active(active);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*check, tooltip);
    // With a null handler a click changes nothing but the tick itself, and the state has to be
    // read from the widget later.
    if (toggled != nullptr) check->signal_toggled().connect(While_Open(toggled));
    return check;
}

// Packs an empty row into the parent at once and returns it for filling, so rows appear in the
// order of the calls. The row is managed, hence owned by its parent, and callers must not delete
// it.
Gtk::Box& New_Row(Gtk::Box& parent) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    parent.pack_start(*row, false, false, 0);
    return *row;
}

// A read-only entry showing the player of the command file.
Gtk::Entry* Player_Entry(std::string_view file, std::string_view tooltip) {
    auto* entry = Gtk::manage(new Gtk::Entry());
    entry->set_editable(false);
    // The command file is looked up once, while the page is built. The entry does not follow later
    // changes of the file by itself, so code that changes the player has to set the text again.
    entry->set_text(Utf8(Evaluate::Find_Player(file)));
    Orvel_Tooltips::Set_Tooltip(*entry, tooltip);
    return entry;
}

// The "_Edit <file>" button of a command file.
Gtk::Button* Edit_Button(const char* file) {
    // The lambda keeps the bare pointer, not a copy of the text, so the name must outlive the
    // button. The callers here pass string literals, which do; the c_str() of a temporary string
    // would not.
    return New_Button(T("_Edit") + " " + file, "scriptedit.png", {}, Callback_Support::Guarded([file] { C::On_Edit_File(file); }));
}

}  // namespace

// Builds a titled frame with a vertical box inside, packs it at the next place of the page and
// returns the inner box. An empty title_markup selects the plain title, which is translated here;
// otherwise title is ignored and the markup is used as it comes.
Gtk::Box& Add_Frame_Box(Gtk::Box& page, std::string_view title, std::string_view title_markup, Gtk::Label** title_label) {
    auto* frame = Gtk::manage(new Gtk::Frame());
    if (title_markup.empty()) {
        frame->set_label(T(title));
    } else {
        auto* label = Gtk::manage(new Gtk::Label());
        // The text is parsed as Pango markup, so a translation of it must keep its tags balanced
        // and its special characters escaped.
        label->set_markup(std::string(title_markup));
        frame->set_label_widget(*label);
        // Written in the markup case only. With a plain title the caller's pointer keeps the value
        // it had, so it cannot be taken as set after each call.
        if (title_label != nullptr) *title_label = label;
    }
    frame->set_border_width(4);
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 3));
    box->set_border_width(4);
    frame->add(*box);
    page.pack_start(*frame, false, false, 0);
    return *box;
}


// ---- MIDI ----

void Build_Midi_Page(Option_Dialog_Record& w, Gtk::Box& page) {
    // Builds the page from top to bottom and leaves in the record the widgets that other code
    // reads or changes. The key spins start from this map; the reference frequency field gets its
    // history here, but no value is set in it by this function.
    const Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
    Gtk::Grid& table = Add_Table(page, "Keyboard Mapping Parameters");
    // The history has to be filled before the combo is made from it in the next statement.
    Mapping_Dialog_Pkg::Fill_Frequency_History();
    w.Reference_Combo = Hist_Combo_Pkg::Gtk_New(Mapping_Dialog_Pkg::Frequency_History());
    w.Reference_Entry = &w.Reference_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*w.Reference_Entry);
    w.Reference_Entry->set_width_chars(30);
    // Enter in this field activates the window's default button instead of being swallowed by the
    // entry.
    w.Reference_Entry->set_activates_default(true);
    w.Reference_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-forkhz"), Gtk::ENTRY_ICON_SECONDARY);
    Orvel_Tooltips::Set_Tooltip(*w.Reference_Entry,
                                "The reference frequency is different from the Base Frequency. This frequency applies only to MIDI: "
                                "MIDI Relay, synth tuning dumps and MIDI file retuning. Default values in mapfreq.par");
    w.Reference_Entry->signal_changed().connect(While_Open(C::Check_Values));
    table.attach(*Dialog_Base::New_Label_For("_Reference frequency:", *w.Reference_Entry), 0, 0);
    // Two columns wide, because the key rows below use column 1 for the spin and column 2 for the
    // note name. Column 3 stays free for the help buttons.
    table.attach(*w.Reference_Combo, 1, 0, 2, 1);
    table.attach(*Globals::New_Help_Text_Button("SET MAP_FREQ"), 3, 0);

    // Key_Spin also creates the name label and stores it through its second argument. It must
    // therefore run before the label is attached below, where the pointer is dereferenced.
    w.Reference_Key_Spin = Key_Spin(Note_Map::Reference_Key(map), w.Reference_Key_Name);
    Orvel_Tooltips::Set_Tooltip(*w.Reference_Key_Spin, "Key where the reference frequency goes to, for example A4 for 440 Hz");
    table.attach(*Globals::New_Label("Reference key:"), 0, 1);
    table.attach(*w.Reference_Key_Spin, 1, 1);
    table.attach(*w.Reference_Key_Name, 2, 1);
    table.attach(*Globals::New_Help_Text_Button("SET MAP_FREQ"), 3, 1);

    // Same pattern as the reference key: the call fills Middle_Key_Name as well as returning the
    // spin. The two keys are separate settings, and changing one spin does not move the other.
    w.Middle_Key_Spin = Key_Spin(Note_Map::Middle_Key(map), w.Middle_Key_Name);
    Orvel_Tooltips::Set_Tooltip(*w.Middle_Key_Spin, "Central key where the first entry in the mapping goes to");
    table.attach(*Dialog_Base::New_Label_For("Key for _1/1 (60 = middle C):", *w.Middle_Key_Spin), 0, 2);
    table.attach(*w.Middle_Key_Spin, 1, 2);
    table.attach(*w.Middle_Key_Name, 2, 2);
    table.attach(*Globals::New_Help_Text_Button("SET MIDDLE"), 3, 2);

    // The mapping window is opened through the registry by its name, so the string has to match
    // the name it is registered under.
    table.attach(*New_Button("Edit _Mapping", "mapedit.png",
                             "Edit current keyboard mapping and set reference frequency. For sending tuning dumps to instruments, "
                             "Retune MIDI file and Microtuning MIDI Relay",
                             Callback_Support::Guarded([] { Window_Registry::Show("Mapping_Dialog_Pkg"); })),
                 0, 3);
    table.attach(*Globals::New_Help_Text_Button("Mappings"), 3, 3);

    Gtk::Grid& conversion = Add_Table(page, "MIDI File Conversion Options (EXAMPLE)");
    // The field is created without text; the excluded channels have to be put in by the code that
    // loads the dialog's values.
    w.Exclude_Entry = Gtk::manage(new Gtk::Entry());
    w.Exclude_Entry->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*w.Exclude_Entry, "MIDI channel numbers not to be used for pitch-bend tuning, separated by spaces");
    w.Save_Exclude_Button = New_Button("Save as _Default", "channelsave.png", "Save channels in startup.cmd", While_Open(C::On_Save_Exclude));
    Gtk::Box& channels = *Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    channels.pack_start(*Globals::Image_From_File("channels.png"), false, false, 0);
    channels.pack_start(*Dialog_Base::New_Label_For("E_xclude MIDI output channels:", *w.Exclude_Entry), false, false, 0);
    channels.pack_start(*w.Exclude_Entry, true, true, 0);
    channels.pack_start(*w.Save_Exclude_Button, false, false, 0);
    channels.pack_start(*Globals::New_Help_Text_Button("SET EXCLUDE"), false, false, 0);
    conversion.attach(channels, 0, 0);

    Gtk::Box& block = *Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    block.pack_start(*Globals::Image_From_File("block.png"), false, false, 0);
    block.pack_start(*Globals::New_Label("Block messages:"), false, false, 0);
    // The checks say "block" while the settings say "let through", hence the negation:
    // Controller_Messages true gives an unticked box. Code that reads a tick back has to negate it
    // again. None of the three has a handler, so a click alone changes no setting.
    w.Controller_Check = New_Check("Con_troller", {}, !Scale_Callbacks::Controller_Messages, nullptr);
    w.Pitch_Bend_Check = New_Check("Pitch _Bend",
                                   "Inhibit MIDI Pitch Bend messages in the output file intended for pitch bending (added to tuning or "
                                   "translated in sequence file)",
                                   !Scale_Callbacks::Pitch_Bend_Messages, nullptr);
    w.Program_Check = New_Check("Progr_am Change", {}, !Scale_Callbacks::Program_Messages, nullptr);
    // Pairing each check with its help command lets one loop place them side by side. A further
    // message kind needs its check and its command added here.
    const std::pair<Gtk::CheckButton*, const char*> kinds[] = {
        {w.Controller_Check, "SET CONTROLLER"}, {w.Pitch_Bend_Check, "SET PITCH_BEND"}, {w.Program_Check, "SET PROGRAM"}};
    for (const auto& [check, help] : kinds) {
        block.pack_start(*check, false, false, 0);
        block.pack_start(*Globals::New_Help_Text_Button(help), false, false, 0);
    }
    conversion.attach(block, 0, 1);

    Gtk::Box& player = Add_Frame_Box(page, "MIDI File Player Program (PLAY)");
    Gtk::Box& orvel = New_Row(player);
    // Made before the entry that shows the player, as it sits in the row above. Whether it can be
    // clicked is decided further down, once that entry exists.
    w.Internal_Player_Button = Calc_Button_Pkg::Gtk_New("Set to Orvel", "gtk-apply", true);
    Orvel_Tooltips::Set_Tooltip(*w.Internal_Player_Button, "Modify play.cmd to use Orvel");
    w.Internal_Player_Button->signal_clicked().connect(While_Open(C::On_Set_Internal_Player));
    orvel.pack_start(*w.Internal_Player_Button, false, false, 0);
    orvel.pack_start(*Globals::New_Help_Text_Button("PLAY"), false, false, 0);
    Gtk::Box& shown = New_Row(player);
    w.Player_Entry = Player_Entry("play.cmd",
                                  "Player used to play MIDI files to one of the system's MIDI devices. 'Orvel' is the internal player. "
                                  "Setting is stored in play.cmd");
    // Nothing is left to set when the command file already names the internal player, so the
    // button is then disabled. The comparison uses the text Player_Entry found and is made once,
    // so a later change of the player needs this state renewed too.
    w.Internal_Player_Button->set_sensitive(w.Player_Entry->get_text().raw() != Evaluate::Internal_Player);
    shown.pack_start(*Globals::Image_From_File("player.png"), false, false, 0);
    shown.pack_start(*Globals::New_Label("MIDI player:"), false, false, 0);
    shown.pack_start(*w.Player_Entry, true, true, 0);
    shown.pack_start(*Edit_Button("play.cmd"), false, false, 0);

    Gtk::Box& sound = Add_Frame_Box(page, "Sound Options");
    Gtk::Box& warn = New_Row(sound);
    // Unlike the block checks above, this one and the next pass a handler and so take effect on
    // the click, without waiting for the dialog to be confirmed.
    w.Use_Warning_Check = New_Check("_Warn for concurrent MIDI out dialogs", "The MIDI out device can be shared by dialogs only to a limited extent",
                                    Scale_Sound::Use_Warning(), C::On_Use_Warning_Toggled);
    warn.pack_start(*Globals::Image_From_File("warning.png"), false, false, 0);
    warn.pack_start(*w.Use_Warning_Check, false, false, 0);
    Gtk::Box& restore = New_Row(sound);
    // The setting is stored the other way round from the label: Keep_Controllers true shows as an
    // unticked box. The toggle handler has to keep to the same reversal.
    w.Restore_Controllers_Check = New_Check("Restore default controller values when closing MIDI",
                                            "Untick to continue to use them or to reduce MIDI messages", !Scale_Sound::Keep_Controllers(),
                                            C::On_Restore_Controllers_Toggled);
    restore.pack_start(*Globals::Image_From_File("parundo.png"), false, false, 0);
    restore.pack_start(*w.Restore_Controllers_Check, false, false, 0);
    Gtk::Box& buttons = New_Row(sound);
    buttons.pack_start(*Globals::New_Sound_Button("_Sound"), false, false, 0);
    buttons.pack_start(*New_Button("Controller _Values", "midicont.png",
                                   T("Set MIDI parameters like modulation, reverb, etc.") + "\n" + T("Number of sliders in orvel.ini: Controller_Count"),
                                   Callback_Support::Guarded([] { Window_Registry::Show("Controller_Dialog_Pkg"); })),
                       false, false, 0);
    buttons.pack_start(*New_Button("MIDI Re_lay Settings", "plug.png", "Retune notes real-time from a MIDI keyboard or input source",
                                   Callback_Support::Guarded([] { Window_Registry::Show("Relay_Dialog_Pkg"); })),
                       false, false, 0);
    // The label is added only if the condition holds while the page is being built. It does not
    // appear or vanish by itself when the setting changes with the dialog open.
    if (Pb_Warning_Pkg::Is_Nonstandard()) sound.pack_start(*Pb_Warning_Pkg::New_Warning_Label(), false, false, 3);
}

// ---- Synth ----

void Build_Synth_Page(Option_Dialog_Record& w, Gtk::Box& page) {
    // The frame's title depends on whether the model file was loaded. Only the warning variant
    // passes Synth_Title, so that field is set just when the file is missing; code that uses it
    // must allow for the other case.
    Gtk::Box& options = Tuning_Standards::Synth_Par_Loaded()
                            ? Add_Frame_Box(page, "Synthesizer Tuning Options")
                            : Add_Frame_Box(page, {},
                                            T("Synthesizer tuning options - <span color=\"red\">Warning: synth.par was not found</span>"),
                                            &w.Synth_Title);
    Gtk::Box& caption = New_Row(options);
    w.Model_Combo = Gtk::manage(new Gtk::ComboBoxText());
    caption.pack_start(*Dialog_Base::New_Label_For("Tuning mo_del:", *w.Model_Combo), false, false, 0);
    caption.pack_end(*Globals::New_Help_Text_Button("SET SYNTHESIZER"), false, false, 0);
    const int file_models = Tuning_Standards::Synth_Model_Count();
    // Counts the rows for the models from the file and the built-in ones together. With 40 file
    // models and a last built-in number of 115 this gives 40 + 1 + 15 = 56, so the loop runs over
    // rows 0 to 55.
    const int rows = file_models + 1 + Tuning_Standards::Last_Builtin_Model() - 100;
    for (int row = 0; row < rows; ++row) {
        // A row index is not a model number; Model_Of_Row converts between them from the count of
        // file models. Rows must be appended in this order without gaps, or a chosen row would
        // stand for another model. The number put before the name shows the user which model it
        // is.
        const int32_t model = Evaluate::Model_Of_Row(row, file_models);
        w.Model_Combo->append(std::to_string(model) + ": " + Utf8(T(Tuning_Standards::Model_Name(model))));
    }
    // Connected after the rows are in, but before the current model is selected below, so that
    // selection already finds the handler attached.
    w.Model_Combo->signal_changed().connect(While_Open(C::On_Synth_Model_Changed));
    options.pack_start(*w.Model_Combo, false, false, 0);

    Gtk::Box& search = New_Row(options);
    w.Search_Entry = Gtk::manage(new Gtk::Entry());
    w.Search_Entry->set_icon_from_icon_name("edit-find", Gtk::ENTRY_ICON_SECONDARY);
    // Makes the icon clickable, which the icon press handler below relies on. Enter and a click on
    // the icon lead to the same search.
    w.Search_Entry->set_icon_activatable(true, Gtk::ENTRY_ICON_SECONDARY);
    w.Search_Entry->set_icon_tooltip_text(T("Select matching tuning model"), Gtk::ENTRY_ICON_SECONDARY);
    Orvel_Tooltips::Set_Tooltip(*w.Search_Entry,
                                "Enter your synth name and press Enter to select the matching tuning model, also for TUN standard (112) "
                                "supported synths. If no unique match exists the searched name will stay");
    w.Search_Entry->signal_activate().connect(While_Open(C::On_Synth_Search));
    // The signal passes the icon position and the event, which the search does not take. The
    // lambda drops both and calls the same wrapped handler as Enter does.
    w.Search_Entry->signal_icon_press().connect([](Gtk::EntryIconPosition, const GdkEventButton*) { While_Open(C::On_Synth_Search)(); });
    // Starts empty, and sits beside the entry so that a search can report there without a separate
    // message window.
    w.Search_Status = Gtk::manage(new Gtk::Label(""));
    search.pack_start(*Dialog_Base::New_Label_For("Search tuning model by _name:", *w.Search_Entry), false, false, 0);
    search.pack_start(*w.Search_Entry, false, false, 0);
    search.pack_start(*w.Search_Status, false, false, 4);

    auto* numbers = Gtk::manage(new Gtk::Grid());
    numbers->set_row_spacing(3);
    numbers->set_column_spacing(5);
    options.pack_start(*numbers, false, false, 0);
    // The range 0 to 127 is that of a MIDI data byte, which has seven bits. Neither this spin nor
    // the preset has a handler here, so their values stay in the widgets until other code reads
    // them.
    w.Device_Id_Spin = Dialog_Base::New_Spin(Tuning_Standards::Device_Id, 0, 127, 4, 0.4);
    Orvel_Tooltips::Set_Tooltip(*w.Device_Id_Spin, "MIDI instrument device/bank number, set to 0 (usual number) or 127 (all devices) if unsure");
    w.Preset_Spin = Dialog_Base::New_Spin(Tuning_Standards::Preset, 0, 127, 4, 0.4);
    Orvel_Tooltips::Set_Tooltip(*w.Preset_Spin,
                                "MIDI Tuning Standard program/preset number, leave 0 if unsure. Also used if synth tuning model supports "
                                "multiple tables");
    numbers->attach(*Dialog_Base::New_Label_For("Device _ID:", *w.Device_Id_Spin), 0, 0);
    numbers->attach(*w.Device_Id_Spin, 1, 0);
    numbers->attach(*Globals::New_Help_Text_Button("SET DEVICE_ID"), 2, 0);
    numbers->attach(*Dialog_Base::New_Label_For("MTS prese_t:", *w.Preset_Spin), 0, 1);
    numbers->attach(*w.Preset_Spin, 1, 1);
    numbers->attach(*Globals::New_Help_Text_Button("SET PRESET"), 2, 1);
    // Stands after the loop that fills the combo, because a row can be selected only once it has
    // been appended.
    C::Select_Model_Row(Scale_Desktop::Synth_Model);

    // The frame holds a single row, so its box is passed straight on and not kept.
    Gtk::Box& send = New_Row(Add_Frame_Box(page, "MIDI Dump Sending Option (SEND)"));
    // Shows the player of send.cmd, which is separate from that of play.cmd on the MIDI page: the
    // two can differ. Here there is no button to switch to the internal player, only the one for
    // editing the file.
    w.Send_Player_Entry = Player_Entry("send.cmd",
                                       "Used to send tuning dumps from Orvel to an external synthesizer. 'Orvel' is the internal player. "
                                       "Setting stored in send.cmd");
    send.pack_start(*Globals::Image_From_File("player.png"), false, false, 0);
    send.pack_start(*Globals::New_Label("MIDI player:"), false, false, 0);
    send.pack_start(*w.Send_Player_Entry, true, true, 0);
    send.pack_start(*Edit_Button("send.cmd"), false, false, 0);
    send.pack_end(*Globals::New_Help_Text_Button("SEND"), false, false, 0);

    Gtk::Box& export_box = Add_Frame_Box(page, "Export Dump Files for Current Tuning Model (archiveany.cmd)");
    // The status line has its own place above the buttons, left-aligned and empty at first, so
    // that a message can change in length without moving them.
    w.Export_Status = Gtk::manage(new Gtk::Label(""));
    w.Export_Status->set_xalign(0.0f);
    export_box.pack_start(*w.Export_Status, false, false, 0);
    Gtk::Box& export_row = New_Row(export_box);
    auto* button_box = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    button_box->set_spacing(5);
    button_box->set_layout(Gtk::BUTTONBOX_START);
    w.Export_All_Button = New_Button("_Export All", "export24.png", "Uses current keyboard mapping and its frequency, executes @archiveany",
                                     While_Open(C::On_Export_All));
    w.Show_Dump_Button = New_Button("_Show", "mdocs24.png", "Show the directory of scales and files with the given tuning model's extension",
                                    While_Open(C::On_Show_Dump_Files));
    button_box->pack_start(*w.Export_All_Button, false, false, 0);
    button_box->pack_start(*w.Show_Dump_Button, false, false, 0);
    export_row.pack_start(*button_box, true, true, 0);
    // One string with two command names, separated by a line break.
    export_row.pack_end(*Globals::New_Help_Text_Button("SEND/FILE\nITERATE"), false, false, 0);

    auto* scrolled = Gtk::manage(new Gtk::ScrolledWindow());
    scrolled->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    auto* help = Gtk::manage(new Gtk::Label());
    // A bare ampersand is an error in Pango markup and the label would then show no text, so
    // ampersands are escaped first. The help of model 112, the TUN standard, comes first, followed
    // by that of model 0 after a blank line.
    help->set_markup(Utf8(Ampersands_Escaped(Tuning_Standards::Model_Help(112) + "\n\n" + Tuning_Standards::Model_Help(0))));
    help->set_selectable(true);
    help->set_xalign(0.0f);
    help->set_yalign(0.0f);
    scrolled->add(*help);
    // The only part of this page packed to expand: the frames above keep their natural height and
    // the help text takes what is left, scrolling when that is too little.
    page.pack_start(*scrolled, true, true, 4);
}

}  // namespace Option_Dialog_Pkg::Pages
