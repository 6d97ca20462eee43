// The relay window's handlers and its side of the relay engine's view.
#include "dialogs/file/open2_dialog.hpp"
#include "dialogs/tools/relay_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "gui/callback_support.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/message_box.hpp"
#include "gui/small_labels.hpp"
#include "sound/midi_io.hpp"
#include "sound/relay_actions.hpp"
#include "sound/relay_engine.hpp"
#include "sound/relay_key_tables.hpp"
#include "sound/scale_sound.hpp"

namespace Relay_Dialog_Pkg {

namespace {

template <typename Change>
void Change_State(Change change) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    change(Callbacks::Relay_State());
}

Callbacks::Relay_State_Record State_Copy() {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    return Callbacks::Relay_State();
}

std::string Output_Name() {
    const int32_t device = Scale_Sound::Output_Device();
    if (device == Scale_Sound::No_Output) return {};
    try {
        return Midi_IO::Output_Device_Name(device);
    } catch (const Midi_IO::NO_SUCCESS&) {
        return {};
    }
}

}  // namespace

// ---- The engine's view ----

void Relay_Dialog_Record::Read_Settings() { Callbacks::Read_Settings(Controls()); }

void Relay_Dialog_Record::Set_Relay_Button_Sensitive(bool sensitive) {
    Relay_Button->set_sensitive(sensitive && Midi_IO::Input_Device_Count() > 0);
}

void Relay_Dialog_Record::Show_Running(bool running) {
    Updating = true;
    Relay_Button->set_active(running);
    Updating = false;
    Relay_Image = running ? "connect.png" : "disconnect.png";
    Relay_Button->Set_Image_And_Label(running ? "_Relaying" : "Start _Relaying", Relay_Image, "green_label");
    Device_Frame->set_sensitive(!running);
    All_Notes_Off_Button->set_sensitive(running);
}

void Relay_Dialog_Record::Set_Command_List_Label(const std::string& label) {
    Command_List_Button->Set_Label(Strings_Edit::UTF8::Handling::Latin1_To_UTF8(label));
}

void Relay_Dialog_Record::Show_Empty_Scale(bool empty) { Empty_Scale_Label->set_visible(empty); }

void Relay_Dialog_Record::Refresh_Sound() { Globals::Refresh_Sound_Dialogs(); }

std::string Relay_Dialog_Record::Mapping_File_Text() { return Callback_Support::To_Program_Text(Mapping_File_Combo->Entry().get_text().raw()); }

void Relay_Dialog_Record::Add_To_History(const std::string& name) {
    Hist_Combo_Pkg::Add_To_History(Strings_Edit::UTF8::Handling::Latin1_To_UTF8(name), *Mapping_File_Combo, Mapping_History());
}

void Relay_Dialog_Record::Update_Method_Widgets() {
    const Callbacks::Relay_State_Record s = State_Copy();
    const Callbacks::Method_Widgets w = Callbacks::Method_Widgets_For(s.Multi_Mapping, s.No_Swapping, s.Mts_Tuning, Output_Name());
    if (w.Set_Omni_Active) Omni_Check->set_active(true);
    if (w.Clear_Follow_Checks) {
        Mapping_Check->set_active(false);
        Auto_Mapping_Check->set_active(false);
    }
    Omni_Check->set_sensitive(w.Omni_Sensitive);
    Mapping_Check->set_sensitive(w.Mapping_Sensitive);
    Auto_Mapping_Check->set_sensitive(w.Auto_Mapping_Sensitive);
    Mapping_File_Box->set_sensitive(w.Mapping_File_Sensitive);
    Multi_Octave_Check->set_sensitive(w.Multi_Octave_Sensitive);
    No_Overlap_Check->set_sensitive(w.No_Overlap_Sensitive);
    Swapping_Box->set_sensitive(w.Swapping_Sensitive);
    Scale_Check->set_sensitive(true);
    Multi_Mapping_Check->set_sensitive(true);
    if (w.Clear_No_Overlap) No_Overlap_Check->set_active(false);
    if (w.Mts_Warning) {
        Message_Box::Request request;
        request.kind = Message_Box::Kind::Warning;
        request.message = *w.Mts_Warning;
        request.buttons = Message_Box::OK | Message_Box::Help;
        request.help = Orvel_Intl::Translate("Use Timidity instead for example. Pitch bend tuning will be selected now");
        Message_Box::Show(request);
        Bend_Radio->set_active(true);
    }
}

void Relay_Dialog_Record::Show_Auto_Mapping(bool on) {
    Signature_Box->set_sensitive(on);
    Notation_Label->set_sensitive(on);
}

void Relay_Dialog_Record::Show_Accept_Changes() {
    Scale_Check->set_active(true);
    Mapping_Check->set_active(true);
}

int Relay_Dialog_Record::Signature_Index() {
    const int index = Signature_Combo->get_active_row_number();
    return index < 0 ? 7 : index;
}

namespace Callbacks {

void Update_Sound() {
    Relay_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    Inst_Label_Pkg::Update(*w->Instrument_Label);
    w->Mapping_File_Combo->Entry().set_text(Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Mapping_File_Name()));
    const int32_t device = Scale_Sound::Output_Device();
    if (device == Scale_Sound::No_Output) {
        w->Output_Label->set_text(Orvel_Intl::Translate("(No MIDI output)"));
        w->Output_Label->set_name("red_text");
    } else {
        std::string name;
        try {
            name = Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Midi_IO::Output_Device_Name(device));
        } catch (const Midi_IO::NO_SUCCESS&) {
            name = Orvel_Intl::Translate("<unknown name>");
        }
        w->Output_Label->set_text(name);
        w->Output_Label->set_name("");
    }
}

void On_Omni_Toggled() {
    Relay_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const bool omni = w->Omni_Check->get_active();
    Change_State([omni](Relay_State_Record& s) { s.Omni = omni; });
    w->Channel_Spin->set_sensitive(!omni);
}

void On_No_Swapping_Toggled() {
    Relay_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const bool on = w->No_Swapping_Check->get_active();
    Change_State([on](Relay_State_Record& s) { s.No_Swapping = on; });
    w->Update_Method_Widgets();
}

void On_MTS_Toggled() {
    Relay_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const bool on = w->Mts_Radio->get_active();
    Change_State([on](Relay_State_Record& s) { s.Mts_Tuning = on; });
    w->Update_Method_Widgets();
}

void On_Thru_All_Toggled() {
    Relay_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const bool on = w->Thru_All_Check->get_active();
    Change_State([on](Relay_State_Record& s) { s.Thru_All = on; });
    w->Channel_Frame->set_sensitive(!on);
    w->Settings_Notebook->set_sensitive(!on);
}

void On_Close_Clicked() {
    if (Relay_Dialog_Record* w = Instance()) Callback_Support::Store_Frame_Position(*w, "Relay_Dialog_Pos");
    Destroy_Window();
}

void On_Select_Mapping_File() {
    Relay_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    File_Chooser::Request request;
    request.kind = "kbm";
    request.name = Mapping_File_Name();
    request.parent = w;
    const std::optional<std::string> chosen = File_Chooser::Select_File(request);
    if (!chosen || Instance() == nullptr) return;
    const std::string name = *chosen;
    Set_Mapping_File_Name(name);
    w->Mapping_File_Combo->Entry().set_text(Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Open2_Dialog_Pkg::With_Default_Extension(name, "kbm", true)));
    Check_Mapping_File();
}

void On_Notation_Label_Pressed(const GdkEventButton* event) {
    Relay_Dialog_Record* w = Instance();
    if (w == nullptr || event == nullptr || event->button != 1) return;
    Callback_Support::Set_Notation(w, false);
    if (Instance() != nullptr) Apply_Auto_Mapping();
}

void On_Edit_Command_List() {
    if (Callback_Support::Check_Edit_Cmd()) Callback_Support::Edit_File(Actions::Command_List_File());
}

void On_Remove() {
    Relay_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    if (Running()) Start_Stop_Relay();
    w->Read_Settings();
    Set_View(nullptr);
}

}  // namespace Callbacks

}  // namespace Relay_Dialog_Pkg
