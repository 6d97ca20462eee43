// The handlers of the "Base Frequency" window and its test tones.
#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/calc_evaluate.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/freq_dialog.hpp"
#include "dialogs/edit/freq_dialog_conversions.hpp"
#include "dialogs/edit/option_dialog_evaluate.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/shown_state.hpp"
#include "gui/globals.hpp"
#include "gui/scale_spin.hpp"
#include "gui/inst_label.hpp"
#include "gui/message_box.hpp"
#include "interpreter/globals.hpp"
#include "model/midi.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"
#include "sound/scale_sound.hpp"
#include "sound/scale_sound_keys.hpp"
#include "sound/tuned_midi_output.hpp"

namespace Freq_Dialog_Pkg::Callbacks {

namespace {

namespace C = Conversions;

// The options window's service that gives its base-frequency entry a number text while it is open.
constexpr std::string_view Options_Frequency_Text = "Option_Dialog_Pkg.Set_Frequency_Text";

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// Holds Updating while it lives and then gives back what it found, so that the fields set
// meanwhile do not compute the frequency back.
class Updating_Held {
public:
    Updating_Held() : previous_(Updating) { Updating = true; }
    ~Updating_Held() { Updating = previous_; }
    Updating_Held(const Updating_Held&) = delete;
    Updating_Held& operator=(const Updating_Held&) = delete;

private:
    bool previous_;
};

// Holds the frequency field's handler blocked while it lives.
class Handler_Blocked {
public:
    Handler_Blocked() : was_blocked_(Frequency_Handler.blocked()) { Frequency_Handler.block(); }
    ~Handler_Blocked() {
        if (!was_blocked_) Frequency_Handler.unblock();
    }
    Handler_Blocked(const Handler_Blocked&) = delete;
    Handler_Blocked& operator=(const Handler_Blocked&) = delete;

private:
    bool was_blocked_;
};

Freq_Dialog_Record& Dialog() { return *Freq_Dialog(); }

// F, the shown frequency.
double Shown() { return Dialog().Frequency_Spin->get_value(); }

// F as typed: a frequency typed and not yet confirmed is taken first, as leaving the field would.
// The buttons that send F run it: the toolbar's buttons take no focus, so a click on one of them
// leaves the focus, and the typed text, in the field.
double Typed() {
    Scale_Spin_Pkg::Take_Typed_Value(*Dialog().Frequency_Spin);
    return Shown();
}

// F6 of the typed frequency, with its leading blank.
std::string Typed_F6() { return C::F6(Typed()); }

// A test tone: its flag, channel and key, and its toggle.
struct Tone {
    bool& on;
    int32_t& channel;
    int32_t& key;
    bool a_tone;
};
Tone Base_Tone() { return {Base_Tone_On, Base_Tone_Channel, Base_Tone_Key, false}; }
Tone A_Tone() { return {A_Tone_On, A_Tone_Channel, A_Tone_Key, true}; }

// The toggle of the tone back to inactive (its handler then finds the tone off).
void Release_Toggle(const Tone& tone) {
    if (Freq_Dialog_Record* dialog = Freq_Dialog()) {
        if (tone.a_tone)
            dialog->Play_A_Button->set_active(false);
        else
            dialog->Play_Tool->set_active(false);
    }
}

// Stops a sounding tone and gives back what it holds: its key, the program of its channel, the
// channel and its user of the output. A send that fails meanwhile is passed over, so that the
// rest is still given back.
void Stop_Tone(const Tone& tone) {
    if (!tone.on) return;
    tone.on = false;
    try {
        if (tone.key != -1) Scale_Sound::Note_Off_Key(tone.channel, tone.key);
        if (Test_Program != Scale_Sound::Current_Program())
            Scale_Sound::Program_Change_Channel(tone.channel, Scale_Sound::Current_Program());
    } catch (const Orvel_Error&) {
        // The device has failed; the channel and the output are given back all the same.
    }
    tone.key = -1;
    Scale_Sound::Reserve_Channel(tone.channel, false);
    try {
        Scale_Sound::Close_Output();
    } catch (const Orvel_Error&) {
        // Close_Output gives the device up even when closing it fails.
    }
}

// The scale's pitch named A, after the boxes that the search may need; nothing when there is
// none or the user declined.
std::optional<C::A_Search> Find_Note_A() {
    C::A_Search search;
    try {
        search = C::Find_Note_A();
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        return std::nullopt;
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        return std::nullopt;
    }
    if (search.Count == 0) {
        Message_Box::Show_Error(T("Current scale has no pitch with note name A in notation") + " " + Pitch_Notations::Current_Code(),
                                T("Change the scale, notation system, notation offset or tolerance"), {}, Freq_Dialog());
        return std::nullopt;
    }
    if (search.Count > 1) {
        Message_Box::Request request;
        request.kind = Message_Box::Kind::Warning;
        request.message = T("Current scale has") + Scale_Math::Float_Image(search.Count, 0) +
                          T(" pitches with note name A. Take the first one of") + Pitch_Functions::Pitch_Image(search.Pitch, 5) +
                          " ?";
        request.buttons = Message_Box::OK | Message_Box::Cancel | Message_Box::Help;
        request.default_button = Message_Box::OK;
        request.help = T("The notation system could be changed to make a finer distinction");
        request.parent = Freq_Dialog();
        const Message_Box::Button answer = Message_Box::Show(request);
        if (answer == Message_Box::Cancel || answer == Message_Box::None) return std::nullopt;
    }
    return search;
}

// The switch of a tone: on when its toggle is pressed, else off.
void Switch_Tone(const Tone& tone, bool pressed) {
    if (!pressed) {
        Stop_Tone(tone);
        return;
    }
    if (tone.on) return;
    if (tone.a_tone) {
        const std::optional<C::A_Search> a = Find_Note_A();
        if (!a) {
            Release_Toggle(tone);
            return;
        }
        A_Pitch = a->Pitch;
    }
    Scale_Sound::Open_Output();
    tone.on = Scale_Sound::Output_Users() != 0;
    if (!tone.on) {
        // The output did not open (it said why).
        Release_Toggle(tone);
        return;
    }
    try {
        tone.channel = Scale_Sound::Next_Free_Channel(false);
    } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
        tone.on = false;
        Scale_Sound::Close_Output();
        Release_Toggle(tone);
        return;
    }
    Scale_Sound::Reserve_Channel(tone.channel, true);
    tone.key = -1;
    try {
        if (Test_Program != Scale_Sound::Current_Program()) Scale_Sound::Program_Change_Channel(tone.channel, Test_Program);
    } catch (const Orvel_Error&) {
        Stop_Tone(tone);
        Release_Toggle(tone);
        return;
    }
    Retune_Test_Tones();
}

// Evaluates the interval text as a pitch expression.
Pitches::Pitch Interval_Pitch() {
    Pitches::Pitch pitch = Pitches::Unison;
    const std::string text = Callback_Support::To_Program_Text(Dialog().Interval_Entry->get_text().raw());
    Calc_Evaluate::Evaluate(Text_View(text), false, pitch);
    return pitch;
}

}  // namespace

void Load_Test_Settings() {
    Base_Tone_On = false;
    A_Tone_On = false;
    Base_Tone_Key = -1;
    A_Tone_Key = -1;
    Test_Program = C::Test_Program(Orvel_Ini::Get_Integer("Freq_Dialog_Program", 0), Scale_Sound::Current_Program());
    Standard_A = Scale_Parameters::Standard_Pitch();
    if (!(Standard_A > 0.0)) Standard_A = 440.0;
}

void Apply_Frequency() {
    const std::string line = C::Set_Frequency_Line(Typed());
    if (Window_Registry::Is_Registered(Options_Frequency_Text))
        Window_Registry::Show(Options_Frequency_Text, {line.substr(line.rfind(' ') + 1)});
    Callback_Support::Execute_Command(line);
}

void Update_Display() {
    Freq_Dialog_Record* dialog = Freq_Dialog();
    if (dialog == nullptr) return;
    const double f = Shown();
    const double base = Apply_Immediately ? f : Scale_Desktop::Base_Frequency;
    C::Display display;
    try {
        display = C::Display_Of(f, base, Tuned_Midi_Output::Resolution());
    } catch (const Orvel_Error&) {
        // A base frequency that is no frequency: nothing to show.
        dialog->Info_Label->set_text("");
        return;
    }
    if (display.In_Range) {
        Updating_Held updating;
        Handler_Blocked blocked;
        dialog->Cents_Spin->set_value(display.Cents);
        dialog->Note_Spin->set_value(display.Note);
    }
    if (Apply_Immediately) {
        Scale_Desktop::Base_Frequency = f;
        Globals::Frequency_Changed = true;
        Globals::Refresh_Open_Dialogs(false);
    }
    dialog->Info_Label->set_markup(display.Line);
}

void Frequency_From_Note() {
    Freq_Dialog_Record& dialog = Dialog();
    const double f = C::Frequency_Of(dialog.Note_Spin->get_value_as_int(), dialog.Cents_Spin->get_value());
    if (std::fabs(f - Shown()) < C::Frequency_Tolerance) return;
    {
        Handler_Blocked blocked;
        dialog.Frequency_Spin->set_value(f);
        Retune_Test_Tones();
    }
    Update_Display();
}

void Retune_Test_Tones() {
    if (Freq_Dialog() == nullptr) return;
    const double f = Shown();
    const int velocity = Scale_Sound::Default_Velocity();
    try {
        if (Base_Tone_On) {
            if (Base_Tone_Key != -1) Scale_Sound::Note_Off_Key(Base_Tone_Channel, Base_Tone_Key);
            if (C::Sounds(f)) Base_Tone_Key = Scale_Sound::Note_On_Frequency(Base_Tone_Channel, f, velocity);
        }
        if (A_Tone_On) {
            if (A_Tone_Key != -1) Scale_Sound::Note_Off_Key(A_Tone_Channel, A_Tone_Key);
            if (C::Sounds(f)) A_Tone_Key = Scale_Sound::Note_On_Frequency(A_Tone_Channel, f * Pitches::Ratio_Of(A_Pitch), velocity);
        }
    } catch (const Orvel_Error&) {
        // Both tones stop and give back their channels and output users; their toggles follow.
        for (const Tone& tone : {Base_Tone(), A_Tone()}) {
            Stop_Tone(tone);
            Release_Toggle(tone);
        }
    }
}

void Update_Instrument() {
    if (Freq_Dialog_Record* dialog = Freq_Dialog()) Inst_Label_Pkg::Update(*dialog->Instrument_Label);
}

void Set_Frequency(double frequency) {
    Updating_Held updating;
    Dialog().Frequency_Spin->set_value(frequency);
}

void On_Frequency_Changed() {
    Retune_Test_Tones();
    Update_Display();
}

void On_Note_Changed() {
    Freq_Dialog_Record& dialog = Dialog();
    const int key = std::clamp(static_cast<int>(std::lround(dialog.Note_Adjustment->get_value())), 0, 127);
    const std::string nickname = Midi::Key_Nickname(static_cast<Midi::Key>(key));
    dialog.Key_Label->set_text(Midi::Key_Name(static_cast<Midi::Key>(key)) + " " + (nickname.empty() ? "" : T(nickname)));
    if (!Updating) Frequency_From_Note();
}

void On_Cents_Changed() {
    if (!Updating) Frequency_From_Note();
}

void On_Add() { Callback_Support::Execute_Command("append/frequency" + Typed_F6()); }

void On_Push() { Callback_Support::Execute_Command("push/frequency"); }

void On_Revert() {
    Callback_Support::Execute_Command("pop/frequency");
    if (Freq_Dialog() != nullptr) Set_Frequency(Scale_Desktop::Base_Frequency);
}

void On_Map() { Callback_Support::Execute_Command("set map_freq" + Typed_F6()); }

// The base frequency again: the field follows it from here.
void On_Refresh() {
    Set_Frequency(Scale_Desktop::Base_Frequency);
    Shown_State::Set_By_Window(*Dialog().Frequency_Spin);
}

void On_Save() {
    if (!Option_Dialog_Pkg::Evaluate::Save_In_Startup_Cmd("set freq", "set frequency" + Typed_F6()))
        Callback_Support::Write_Error_Box("startup.cmd");
}

void On_Play_Toggled() { Switch_Tone(Base_Tone(), Dialog().Play_Tool->get_active()); }

void On_Play_A_Toggled() { Switch_Tone(A_Tone(), Dialog().Play_A_Button->get_active()); }

void On_Zero() {
    Dialog().Cents_Spin->set_value(0.0);
    if (Freq_Dialog() != nullptr) Dialog().Cents_Spin->grab_focus();
}

void On_Middle_C() {
    Set_Frequency(C::Middle_C);
    Dialog().Note_Spin->grab_focus();
}

void On_Set_A() {
    const std::optional<C::A_Search> a = Find_Note_A();
    if (a && Freq_Dialog() != nullptr) Set_Frequency(Standard_A / Pitches::Ratio_Of(a->Pitch));
}

void On_Get_From_Memory() { Set_Frequency(Pitches::Ratio_Of(Scale_Desktop::Pitch_Memory(0)) * Scale_Desktop::Base_Frequency); }

void On_Get_A() {
    const std::optional<C::A_Search> a = Find_Note_A();
    if (a && Freq_Dialog() != nullptr) Dialog().Interval_Entry->set_text("%" + std::to_string(a->Degree));
}

void On_Interval_Changed() {
    Freq_Dialog_Record& dialog = Dialog();
    bool valid = !dialog.Interval_Entry->get_text().empty();
    if (valid) {
        try {
            Interval_Pitch();
        } catch (const Orvel_Error&) {
            valid = false;
        }
    }
    dialog.Increase_Button->set_sensitive(valid);
    dialog.Decrease_Button->set_sensitive(valid);
}

void On_Change_By_Interval(bool increase) {
    Freq_Dialog_Record& dialog = Dialog();
    try {
        Pitches::Pitch interval = Interval_Pitch();
        if (!increase) interval = Pitches::Reciprocal(interval);
        Set_Frequency(Typed() * Pitches::Ratio_Of(interval));
    } catch (const Orvel_Error&) {
        // An interval that overflows (or no longer evaluates): the text goes, the frequency stays.
        dialog.Interval_Entry->set_text("");
        return;
    }
    Hist_Combo_Pkg::Remember_Entry(*dialog.Interval_Combo, Interval_History);
}

void On_Apply_Immediately() {
    Apply_Immediately = Dialog().Apply_Immediately_Check->get_active();
    if (!Apply_Immediately || std::fabs(Shown() - Scale_Desktop::Base_Frequency) < C::Frequency_Tolerance) return;
    {
        Updating_Held updating;
        Callback_Support::Execute_Command("set frequency" + Typed_F6());
    }
    Update_Display();
}

void On_Remove() {
    for (const Tone& tone : {Base_Tone(), A_Tone()}) Stop_Tone(tone);
    Frequency_Handler.disconnect();
    Frequency_Adjustment.reset();
}

}  // namespace Freq_Dialog_Pkg::Callbacks
