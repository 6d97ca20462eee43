#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/mapping_dialog.hpp"
#include "dialogs/edit/option_dialog.hpp"
#include "dialogs/edit/option_dialog_evaluate.hpp"
#include "dialogs/edit/option_dialog_pages.hpp"
#include "dialogs/edit/option_dialog_plan.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/edit_attributes.hpp"
#include "gui/edit_grid.hpp"
#include "gui/edit_settings.hpp"
#include "gui/globals.hpp"
#include "gui/hist_combo_list.hpp"
#include "gui/main_window.hpp"
#include "gui/message_box.hpp"
#include "gui/offset_completion.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_plot.hpp"
#include "gui/shown_state.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/note_map.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "sound/scale_sound.hpp"
#include "sound/scale_sound_warning.hpp"
#include "tuning/tuning_standards.hpp"

namespace Option_Dialog_Pkg {

namespace {

using Callback_Support::Execute_Command;
using Callback_Support::To_Program_Text;
using Scale_Attribute::Attribute;

constexpr std::string_view Frequency_Prefix = "Option_Dialog_Freq_";

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }
using Pages::Utf8;
std::string Text_Of(Gtk::Entry& entry) { return To_Program_Text(entry.get_text().raw()); }

// The notation system the offset's names were last given for, while the window is open.
std::optional<Pitch_Notations::Notation_Code> Offset_System;

std::string Current_Directory() {
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

// The model list's active row before its first colon (the model number).
std::string Selected_Model_Prefix(Option_Dialog_Record& w) {
    const std::string row = w.Model_Combo->get_active_text().raw();
    return row.substr(0, row.find(':'));
}

// The window's values as Apply reads them.
Evaluate::Page_Values Read_Values(Option_Dialog_Record& w) {
    Evaluate::Page_Values v;
    for (Gtk::SpinButton* spin : {w.First_Degree_Spin, w.Interval_Steps_Spin}) spin->update();
    // The tolerance spin shows 3 decimals of a value that may hold more (1/3): its text is taken
    // only when the user typed another one, so that an untouched field keeps the value.
    if (w.Tolerance_Spin->get_text().raw() != Globals::Trim_Leading_Blanks(Scale_Math::Float_Image(w.Tolerance_Adjustment->get_value(), 3)))
        w.Tolerance_Spin->update();
    v.frequency = Text_Of(*w.Frequency_Entry);
    v.notation = Text_Of(*w.Notation_Entry);
    v.attribute = Text_Of(*w.Attribute_Entry);
    v.parameter = Text_Of(*w.Parameter_Entry);
    v.interval_steps_text = w.Interval_Steps_Spin->get_text().raw();
    v.tolerance = w.Tolerance_Adjustment->get_value();
    v.offset = Text_Of(*w.Offset_Entry);
    v.first_degree = w.First_Degree_Spin->get_value_as_int();
    v.interval_steps = w.Interval_Steps_Spin->get_value_as_int();
    v.degree_numbers = w.Degree_Numbers_Check->get_active();
    v.unit_names = w.Unit_Names_Check->get_active();
    v.interval_names = w.Interval_Names_Check->get_active();
    v.interval_name_file = Text_Of(*w.Int_File_Entry);
    v.maxdiff = Text_Of(*w.Maxdiff_Entry);
    v.weighting = Text_Of(*w.Weighting_Entry);
    v.prime_limit = Text_Of(*w.Prime_Limit_Entry);
    for (Hist_Combo_Pkg::Hist_Combo_Record* combo : w.Coefficient_Combos) v.coefficients.push_back(Text_Of(combo->Entry()));
    v.lower_limits.assign(w.Lower_Spins.size(), 0);
    v.upper_limits.assign(w.Upper_Spins.size(), 0);
    for (std::size_t i = 1; i < w.Lower_Spins.size(); ++i) {
        w.Lower_Spins[i]->update();
        w.Upper_Spins[i]->update();
        v.lower_limits[i] = w.Lower_Spins[i]->get_value_as_int();
        v.upper_limits[i] = w.Upper_Spins[i]->get_value_as_int();
    }
    v.folder = w.Directory_Chooser->Folder();
    v.attribute_list_modified = w.Attribute_List_View->get_buffer()->get_modified();
    Evaluate::Midi_Values m;
    for (Gtk::SpinButton* spin : {w.Reference_Key_Spin, w.Middle_Key_Spin, w.Device_Id_Spin, w.Preset_Spin, w.Plot_Decimals_Spin}) spin->update();
    m.model_prefix = Selected_Model_Prefix(w);
    m.reference_frequency = Text_Of(*w.Reference_Entry);
    m.reference_key = w.Reference_Key_Spin->get_value_as_int();
    m.middle_key = w.Middle_Key_Spin->get_value_as_int();
    m.device_id = w.Device_Id_Spin->get_value_as_int();
    m.preset = w.Preset_Spin->get_value_as_int();
    m.excluded_channels = Text_Of(*w.Exclude_Entry);
    m.block_controller = w.Controller_Check->get_active();
    m.block_pitch_bend = w.Pitch_Bend_Check->get_active();
    m.block_program = w.Program_Check->get_active();
    v.midi = m;
    v.plot_decimals = w.Plot_Decimals_Spin->get_value_as_int();
    return v;
}

// "editattr.par" parsed; the error line follows.
void Parse_Attribute_List(Option_Dialog_Record& w) {
    Attribute_List_Format_Error = Callback_Support::Read_Edit_Attributes();
    w.Attribute_List_Error->set_visible(Attribute_List_Format_Error);
}

// The last command failed while stop-on-error is on, or was cancelled: Apply skips the rest
// (the same test that ends a command file).
bool Command_Stops() {
    return (Scale_Callbacks::Command_Failed && Scale_Callbacks::Stop_On_Error) || Scale_Callbacks::Command_Cancelled;
}

// Runs one step; False when Apply skips the rest. A remembered history text comes only after its
// command passed.
bool Run_Step(Option_Dialog_Record& w, const Evaluate::Step& step) {
    using K = Evaluate::Step_Kind;
    const bool passed = !Scale_Callbacks::Command_Failed;
    switch (step.kind) {
        case K::Command:
            Execute_Command(step.line);
            return !Command_Stops();
        case K::Save_Frequency_History: Hist_Combo_Pkg::Save_History(Frequency_History(), Frequency_Prefix); break;
        case K::Set_Sagittal_Form: {
            const bool is_long = w.Long_Radio->get_active();
            const bool mixed = !w.Pure_Radio->get_active();
            if (is_long != Pitch_Notations::Sagittal_Long() || mixed != Pitch_Notations::Sagittal_Mixed())
                Pitch_Notations::Set_Sagittal_Form(is_long, mixed);
            break;
        }
        case K::Update_Attribute_Parameter: Evaluate::Update_Attribute_Parameter("/"); break;
        case K::Remember_Maxdiff:
            if (passed)
                Hist_Combo_Pkg::Add_To_History(Globals::Trim_Leading_Blanks(Scale_Math::Cents_Image(Scale_Desktop::Max_Diff, 4, false)),
                                               *w.Maxdiff_Combo, Maxdiff_History());
            break;
        case K::Remember_Weighting:
            if (passed) Hist_Combo_Pkg::Remember_Entry(*w.Weighting_Combo, Weighting_History());
            break;
        case K::Remember_Coefficient:
            if (passed && step.index < static_cast<int>(w.Coefficient_Combos.size()))
                Hist_Combo_Pkg::Remember_Entry(*w.Coefficient_Combos[step.index], Coefficient_Histories()[step.index]);
            break;
        case K::Prime_Limit_Failure: return false;
        case K::Remember_Int_File:
            if (passed) {
                Hist_Combo_Pkg::Remember_Entry(*w.Int_File_Combo, Int_File_History());
                Orvel_Ini::Set_String("Int_File", Text_Of(*w.Int_File_Entry));
            }
            break;
        case K::Store_Default_Synth:
            if (passed) Orvel_Ini::Set_Integer("Default_Synth", step.index);
            break;
        case K::Remember_Map_Frequency:
            // The mapping's frequency as the page shows it (six decimals), not the text typed.
            if (passed)
                Hist_Combo_Pkg::Add_To_History(Evaluate::Six_Decimals(Note_Map::Reference_Frequency(Scale_Desktop::Current_Map())),
                                               *w.Reference_Combo, Mapping_Dialog_Pkg::Frequency_History());
            break;
        case K::Store_Device_Id:
            if (passed) Orvel_Ini::Set_Integer("MIDI_Device_Id", step.index);
            break;
        case K::Hand_Excluded_Channels:
            if (passed) Scale_Sound::Set_Excluded_Channels(step.line);
            break;
        case K::Store_Plot_Decimals: Orvel_Ini::Set_Integer("Plot_Aft", step.index); break;
        case K::Save_Attribute_List:
            // The modified state stays: every later Apply writes the list again.
            if (Callback_Support::Save_Text_Buffer(w.Attribute_List_View->get_buffer(), Scale_Home::Resolve_File("editattr.par")))
                Parse_Attribute_List(w);
            break;
    }
    return true;
}

}  // namespace

namespace Evaluate {

void Apply_Options() {
    Option_Dialog_Record* open = Option_Dialog();
    if (open == nullptr || open->Applying) return;
    Option_Dialog_Record& w = *open;
    Build_All_Pages();
    const Page_Values values = Read_Values(w);
    const Program_State state = Current_State(values.notation);
    const std::vector<Step> plan = Apply_Plan(values, state);
    // Only the lines of the values that differ from the program's are sent: with none, the scale
    // editor (whose display they would change) stays as it is.
    const bool sends = std::any_of(plan.begin(), plan.end(), [](const Step& step) { return step.kind == Step_Kind::Command; });
    w.Applying = true;
    w.Button_Box->set_sensitive(false);
    const bool editor_was_open = sends && Edit2_Dialog_Pkg::Callbacks::Editor_Window_Open;
    std::exception_ptr failure;
    try {
        // The open windows are brought up to date once, after the last line.
        const Callback_Support::Refresh_Once refresh;
        if (editor_was_open) Window_Registry::Show("Edit2_Dialog_Pkg.Close");
        // The parameter entry shows what SET ATTRIBUTE takes for NOTATION and INTERVAL.
        const std::string parameter = Effective_Parameter(values);
        if (parameter != values.parameter) {
            w.Parameter_Entry->set_text(Utf8(parameter));
            Shown_State::Set_By_Window(*w.Parameter_Entry);
        }
        for (const Step& step : plan)
            if (!Run_Step(w, step)) break;
    } catch (...) {
        failure = std::current_exception();
    }
    // Whatever happened: the row usable again, the editor back.
    w.Button_Box->set_sensitive(true);
    w.Applying = false;
    Callbacks::Check_Values();
    if (editor_was_open) {
        try {
            Edit2_Dialog_Pkg::Callbacks::Save_Editor_Settings();
            Edit2_Dialog_Pkg::Callbacks::Keep_Edits = true;
            Window_Registry::Show("Edit2_Dialog_Pkg", {"true"});
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
        Edit2_Dialog_Pkg::Callbacks::Keep_Edits = false;
    }
    if (failure) {
        const auto [name, message] = Callback_Support::Failure_Name_And_Message(failure);
        Message_Box::Show_Error(T("Options were applied only in part:") + " " + (message.empty() ? name : message), {}, {}, &w);
    }
}

void Default_Synth() {
    Option_Dialog_Record* w = Option_Dialog();
    if (w == nullptr) return;
    for (const Step& step : Default_Synth_Plan(Selected_Model_Prefix(*w), Scale_Desktop::Synth_Model))
        if (!Run_Step(*w, step)) break;
}

void Apply_Font() {
    Option_Dialog_Record* w = Option_Dialog();
    if (w == nullptr) return;
    // A Font page never shown holds the main font: that is applied, unchanged.
    const Pango::FontDescription font(w->Font_Chooser != nullptr ? w->Font_Chooser->get_font().raw() : Globals::Main_Font_Name());
    Globals::Set_Main_Font(font);
    // Points, halves upwards.
    if ((font.get_set_fields() & Pango::FONT_MASK_SIZE) != 0)
        Main_Window_Pkg::Font_Size = static_cast<int>(std::floor(static_cast<double>(font.get_size()) / PANGO_SCALE + 0.5));
}

void Update_Attribute_Parameter(std::string_view text) {
    Option_Dialog_Record* w = Option_Dialog();
    if (w == nullptr) return;
    Attribute attribute = Scale_Desktop::Current_Attribute;
    if (text != "/") {
        try {
            attribute = Scale_Attribute::Attrib_Util::Value(Text_View(text));
        } catch (const Orvel_Error&) {
            return;
        }
    }
    const Parameter_Row row = Attribute_Parameter_Row(attribute, w->Interval_Steps_Spin->get_text().raw());
    w->Parameter_Entry->set_editable(row.editable);
    w->Parameter_Leading->set_text(T(row.leading));
    w->Parameter_Entry->set_text(Utf8(row.text));
    Shown_State::Set_By_Window(*w->Parameter_Entry);
    w->Parameter_Trailing->set_text(row.trailing.empty() ? std::string() : T(row.trailing));
    w->Parameter_Help->set_tooltip_text(row.help);
    if (row.tooltip.empty())
        w->Parameter_Entry->set_has_tooltip(false);
    else
        Orvel_Tooltips::Set_Tooltip(*w->Parameter_Entry, attribute == Attribute::NOTATION ? row.tooltip : T(row.tooltip));
    using S = Row_Sensitivity;
    w->Parameter_Entry->set_sensitive(row.sensitive == S::All || row.sensitive == S::Entry);
    w->Parameter_Leading->set_sensitive(row.leading_sensitive);
    w->Parameter_Help->set_sensitive(row.sensitive == S::All || row.sensitive == S::Help);
}

void Load_Attribute_List() {
    Option_Dialog_Record* w = Option_Dialog();
    if (w == nullptr) return;
    const Glib::RefPtr<Gtk::TextBuffer> buffer = w->Attribute_List_View->get_buffer();
    Callback_Support::Load_Text_File(buffer, Scale_Home::Resolve_File("editattr.par"));
    buffer->set_modified(false);
    Parse_Attribute_List(*w);
}

}  // namespace Evaluate

namespace Callbacks {

void Check_Values() {
    Option_Dialog_Record* w = Option_Dialog();
    if (w == nullptr || w->Ok_Button == nullptr) return;
    // A page not built yet shows the program's values when it is built, which are valid.
    const std::optional<std::string> reference =
        w->Reference_Entry != nullptr ? std::optional<std::string>(w->Reference_Entry->get_text().raw()) : std::nullopt;
    const bool valid = Evaluate::Values_Valid(w->Frequency_Entry != nullptr ? w->Frequency_Entry->get_text().raw() : "1",
                                              w->Prime_Limit_Entry != nullptr ? w->Prime_Limit_Entry->get_text().raw() : "2", reference);
    w->Ok_Button->set_sensitive(valid);
    w->Apply_Button->set_sensitive(valid);
}

void Update_Page(int page) {
    Option_Dialog_Record* w = Option_Dialog();
    if (w == nullptr || !Page_Is_Built(page)) return;
    if (page == General_Page) {
        w->Directory_Chooser->Set_Folder(Current_Directory());
    } else if (page == Midi_Page) {
        const Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
        w->Reference_Entry->set_text(Evaluate::Six_Decimals(Note_Map::Reference_Frequency(map)));
        w->Reference_Key_Spin->set_value(Note_Map::Reference_Key(map));
        w->Middle_Key_Spin->set_value(Note_Map::Middle_Key(map));
        w->Exclude_Entry->set_text(Utf8(Scale_Desktop::Excluded_Channels()));
    } else if (page == Synth_Page) {
        w->Export_Status->set_markup(T("Conversion of all scales in") + " <b>" +
                                     Glib::Markup::escape_text(Utf8(Current_Directory())).raw() + "</b>");
    }
}

void Update() {
    for (const int page : {Midi_Page, Synth_Page, General_Page}) Update_Page(page);
}

void Load_Frequency_List() { Callback_Support::Load_List_File(Frequency_History(), "basefreq.par", "261.625565"); }

void Update_Frequency_History() {
    const std::string text = Evaluate::Six_Decimals(Scale_Desktop::Base_Frequency);
    if (Option_Dialog_Record* w = Option_Dialog(); w != nullptr && w->Frequency_Combo != nullptr)
        Hist_Combo_Pkg::Add_To_History(text, *w->Frequency_Combo, Frequency_History());
    else
        Hist_Combo_Pkg::Add_If_Absent(text, Frequency_History(), true);
}

void On_Edit_File(std::string_view name) {
    if (Callback_Support::Check_Edit_Cmd()) Callback_Support::Edit_File(name);
}

void Update_Offset_Name() {
    Option_Dialog_Record* w = Option_Dialog();
    if (w == nullptr) return;
    try {
        const Pitches::Pitch pitch = Scale_Desktop::Pitch_Parameter(Text_View(Text_Of(*w->Offset_Entry)));
        const Pitch_Notations::Notation_Code system = Pitch_Notations::Value_Of_Code(Text_Of(*w->Notation_Entry));
        w->Offset_Name_Label->set_text(
            "= " + Utf8(Globals::Trim_Leading_Blanks(Pitch_Notations::Pitch_Name(pitch, system, Pitches::Unison, 1.0))));
    } catch (const Orvel_Error&) {
        w->Offset_Name_Label->set_text(T("= name of 1/1"));
    }
}

void On_Frequency_Activate() {
    Option_Dialog_Record& w = *Option_Dialog();
    const std::string text = Text_Of(*w.Frequency_Entry);
    if (text.empty()) return;
    Execute_Command("set frequency " + text);
    if (!Scale_Callbacks::Command_Failed && Option_Dialog() != nullptr) Update_Frequency_History();
}

void On_Save_Frequency() {
    const std::string text = Text_Of(*Option_Dialog()->Frequency_Entry);
    if (text.empty()) return;
    if (!Evaluate::Save_In_Startup_Cmd("set freq", "set frequency " + text)) Callback_Support::Write_Error_Box("startup.cmd");
}

void On_Clear_Frequency_History() {
    Hist_Combo_Pkg::History& list = Frequency_History();
    list.clear();
    Hist_Combo_Pkg::Truncate_Stored_History(Frequency_Prefix);
    Load_Frequency_List();
    if (Option_Dialog_Record* w = Option_Dialog()) Hist_Combo_Pkg::Set_History(*w->Frequency_Combo, list);
}

void On_Attribute_Changed() {
    Option_Dialog_Record& w = *Option_Dialog();
    const std::string text = Text_Of(*w.Attribute_Entry);
    Attribute attribute;
    try {
        attribute = Scale_Attribute::Attrib_Util::Value(Text_View(text));
    } catch (const Orvel_Error&) {
        return;  // not (yet) a keyword
    }
    const bool wide = attribute == Attribute::NOTATION || attribute == Attribute::EXPRESSION;
    w.Parameter_Row->child_property_expand(*w.Parameter_Entry) = wide;
    w.Parameter_Row->child_property_fill(*w.Parameter_Entry) = wide;
    Evaluate::Update_Attribute_Parameter(text);
}

void On_Save_Attribute() {
    Option_Dialog_Record& w = *Option_Dialog();
    const std::string text = Text_Of(*w.Attribute_Entry);
    if (text.empty()) return;
    if (!Evaluate::Save_In_Startup_Cmd("set att", "set attribute " + text + " " + Text_Of(*w.Parameter_Entry)))
        Callback_Support::Write_Error_Box("startup.cmd");
}

void On_Notation_Changed() {
    Option_Dialog_Record& w = *Option_Dialog();
    Pitch_Notations::Notation_Code system;
    try {
        system = Pitch_Notations::Value_Of_Code(Text_Of(*w.Notation_Entry));
    } catch (const Orvel_Error&) {
        return;  // names no system (yet)
    }
    w.Offset_Entry->set_text(Utf8(Globals::Trim_Leading_Blanks(
        Pitch_Notations::Scale_Notation_Check(Scale_Desktop::Offset_Pitch, system, Pitches::Unison, 0.3333))));
    Shown_State::Set_By_Window(*w.Offset_Entry);
    Offset_System = system;
    if (w.Offset_Completion) Offset_Completion_Pkg::Fill(system, w.Offset_Completion);
}

void Fill_Offset_Completion() {
    Option_Dialog_Record& w = *Option_Dialog();
    if (w.Offset_Completion && Offset_System) Offset_Completion_Pkg::Fill(*Offset_System, w.Offset_Completion);
}

void On_Notation_Selector() {
    const std::optional<Pitch_Notations::Notation_Code> chosen = Callback_Support::Select_Notation_System(false, Option_Dialog());
    Option_Dialog_Record* w = Option_Dialog();
    if (!chosen || w == nullptr) return;
    w->Notation_Entry->set_text(std::string(Pitch_Notations::Code_Text(*chosen)));
    w->Attribute_Entry->set_text("notation");
}

void On_Pause_Toggled() {
    const bool on = Option_Dialog()->Pause_Check->get_active();
    if (on != Scale_Win_Interface::Paging()) Execute_Command("set pause" + Evaluate::On_Off_Image(on));
}

void On_Stop_On_Error_Toggled() {
    const bool on = Option_Dialog()->Stop_On_Error_Check->get_active();
    if (on != Scale_Callbacks::Stop_On_Error) Execute_Command(on ? "set onerror stop" : "set onerror cont");
}

void On_Autoshow_Toggled() { Globals::Open_Autoshow = Option_Dialog()->Autoshow_Check->get_active(); }
void On_Iconify_Toggled() { Main_Window_Pkg::Iconify_Dialogs = Option_Dialog()->Iconify_Check->get_active(); }

// The switches of the toolbar, the menus and the windows take the check button's state (a
// setting changed elsewhere, which the check follows, stays in step with it).
void On_Toolbar_Toggled() {
    namespace M = Main_Window_Pkg;
    M::Toolbar_Shown = Option_Dialog()->Toolbar_Check->get_active();
    if (M::Main_Window != nullptr && M::Main_Window->Toolbar_Check_Item != nullptr &&
        M::Main_Window->Toolbar_Check_Item->get_active() != M::Toolbar_Shown)
        M::Main_Window->Toolbar_Check_Item->set_active(M::Toolbar_Shown);
    M::Show_Toolbuttons();
}

void On_Toolbar_Style_Changed() {
    const int style = Option_Dialog()->Toolbar_Style_Combo->get_active_row_number();
    if (style < 0 || style > 3) return;
    Main_Window_Pkg::Toolbar_Style = style;
    Main_Window_Pkg::Set_Toolbar_Style();
}

void On_All_Toolbuttons_Toggled() {
    Main_Window_Pkg::All_Toolbuttons = Option_Dialog()->All_Toolbuttons_Check->get_active();
    Main_Window_Pkg::Show_Toolbuttons();
}

void On_Notation_Combo_Toggled() {
    Main_Window_Pkg::Notation_Combo_Shown = Option_Dialog()->Notation_Combo_Check->get_active();
    Main_Window_Pkg::Show_Toolbar_Extras();
}

void On_Search_Entry_Toggled() {
    Main_Window_Pkg::Find_Entry_Shown = Option_Dialog()->Search_Entry_Check->get_active();
    Main_Window_Pkg::Show_Toolbar_Extras();
}

void On_Detach_Menus_Toggled() {
    const bool detach = Option_Dialog()->Detach_Menus_Check->get_active();
    if (detach == Main_Window_Pkg::Detach_Menus) return;
    Main_Window_Pkg::Detach_Menus = detach;
    if (Main_Window_Pkg::Detach_Menus)
        Main_Window_Pkg::Add_Tearoff_Items();
    else
        Main_Window_Pkg::Remove_Tearoff_Items();
}

void On_Set_Home_Directory() { Option_Dialog()->Directory_Chooser->Set_Folder(Scale_Home::Home_File("")); }

void On_Save_Directory() {
    const std::string folder = Option_Dialog()->Directory_Chooser->Folder();
    if (folder.empty()) return;
    if (!Evaluate::Save_In_Startup_Cmd("cd ", "cd " + folder)) Callback_Support::Write_Error_Box("startup.cmd");
}

void On_Change_Parameters() {
    if (!Callback_Support::Check_Edit_Cmd()) return;
    Orvel_Ini::Save();
    Callback_Support::Edit_File("orvel.ini");
    Execute_Command("exit");
}

void On_Show_Parameters() {
    Orvel_Ini::Save();
    Execute_Command("type \"" + Scale_Home::User_File_For_Writing("orvel.ini") + "\"");
}

void On_Add_Attribute() {
    Option_Dialog_Record& w = *Option_Dialog();
    const std::string text = w.Add_Attribute_Entry->get_text().raw();
    if (!text.empty()) {
        const Glib::RefPtr<Gtk::TextBuffer> buffer = w.Attribute_List_View->get_buffer();
        const Glib::ustring shown = buffer->get_text();
        // A list whose last line has no line end gets one first, so the attribute is a line of its own.
        const std::string line = (!shown.empty() && shown.raw().back() != '\n' ? "\n" : "") + text + "\n";
        buffer->insert(buffer->end(), line);
        w.Add_Attribute_Entry->set_text("");
    }
    w.Add_Attribute_Entry->grab_focus();
}

void On_Set_Internal_Player() {
    Option_Dialog_Record& w = *Option_Dialog();
    // A failed write is not reported: the entry shows what the file holds then.
    (void)Evaluate::Set_Internal_Player();
    const std::string player = Evaluate::Find_Player("play.cmd");
    w.Player_Entry->set_text(Utf8(player));
    w.Internal_Player_Button->set_sensitive(player != Evaluate::Internal_Player);
}

void On_Save_Exclude() {
    const std::string text = Text_Of(*Option_Dialog()->Exclude_Entry);
    if (!Evaluate::Save_In_Startup_Cmd("set excl", "set exclude " + text)) Callback_Support::Write_Error_Box("startup.cmd");
}

void On_Use_Warning_Toggled() { Scale_Sound::Set_Use_Warning(Option_Dialog()->Use_Warning_Check->get_active()); }

void On_Restore_Controllers_Toggled() { Scale_Sound::Set_Keep_Controllers(!Option_Dialog()->Restore_Controllers_Check->get_active()); }

void Select_Model_Row(int32_t model) {
    Option_Dialog_Record* w = Option_Dialog();
    if (w == nullptr) return;
    const int row = Evaluate::Row_Of_Model(model, Tuning_Standards::Synth_Model_Count());
    if (row >= 0) w->Model_Combo->set_active(row);
}

void On_Synth_Model_Changed() {
    Option_Dialog_Record& w = *Option_Dialog();
    constexpr std::string_view Hint = "Select a model before sending or exporting a tuning dump. <b>Use TUN (112) and .orv files</b>, see below";
    const std::optional<int32_t> model = Evaluate::Integer_Of(Selected_Model_Prefix(w));
    const std::string help = model ? Tuning_Standards::Model_Help(*model) : std::string();
    if (model && *model != 0 && !help.empty())
        w.Model_Combo->set_tooltip_markup(T(Hint) + ".\n" + Utf8(Pages::Ampersands_Escaped(help)));
    else
        Orvel_Tooltips::Set_Tooltip_Markup(*w.Model_Combo, Hint);
}

void On_Synth_Search() {
    Option_Dialog_Record& w = *Option_Dialog();
    const std::string text = Text_Of(*w.Search_Entry);
    w.Search_Status->set_text("");
    if (text.empty()) return;
    Tuning_Standards::Found_Model found{};
    try {
        found = Tuning_Standards::Find_Model(text);
    } catch (const Orvel_Error&) {
        w.Search_Status->set_text(T("No match found"));
        return;
    }
    if (found.Ambiguous) {
        w.Search_Status->set_text(T("Not a unique match"));
        return;
    }
    Select_Model_Row(found.Model);
    w.Search_Entry->set_text("");
    if (found.Model == 100) w.Search_Status->set_text(T("Use a .orv file"));
}

void On_Export_All() {
    Evaluate::Default_Synth();
    if (!Callback_Support::Check_Synth_Selected()) return;
    Execute_Command("@" + Scale_Desktop::Quoted_If_Needed(Text_View(Scale_Home::Home_Subdir_File("cmd", "archiveany"))));
}

void On_Show_Dump_Files() {
    Evaluate::Default_Synth();
    Execute_Command("directory");
    std::string extension;
    try {
        extension = Tuning_Standards::File_Extension(Scale_Desktop::Synth_Model);
    } catch (const Tuning_Standards::ILLEGAL_TYPE&) {
        return;  // no extension for this model: the listing of all files stands
    }
    Execute_Command("directory *." + extension);
}

void On_Graph_Font_Toggled() { Globals::Font_From_Text = Option_Dialog()->Graph_Font_Check->get_active(); }

void On_Plot_Terminal_Changed() {
    const int row = Option_Dialog()->Terminal_Combo->get_active_row_number();
    if (row >= 0 && row < Scale_Plot::Plot_Output_Count) Scale_Plot::Output_Type = static_cast<Scale_Plot::Plot_Output_Type>(row);
}

void On_Show_Plot_Files() {
    for (const char* line : {"cd ^", "type *.plt", "cd -"}) Execute_Command(line);
}

void On_Remove() {
    Option_Dialog_Record& w = *Option_Dialog();
    Orvel_Ini::Set_Boolean("MIDI_Use_Warning", Scale_Sound::Use_Warning());
    Orvel_Ini::Set_Integer("Plot_Output", static_cast<int>(Scale_Plot::Output_Type));
    if (w.Offset_Entry != nullptr) gtk_entry_set_completion(w.Offset_Entry->gobj(), nullptr);
    w.Offset_Completion.reset();
    Offset_System.reset();
    Orvel_Ini::Set_Boolean("Open_Autoshow", Globals::Open_Autoshow);
    Orvel_Ini::Set_Boolean("Iconify_Dialogs", Main_Window_Pkg::Iconify_Dialogs);
    Edit2_Dialog_Pkg::Callbacks::Save_Editor_Settings();
    // The history is built again from "basefreq.par" and the settings when the window opens next
    // (when the Output page was built: else the history holds what the refresh added meanwhile).
    if (w.Frequency_Combo != nullptr) Frequency_History().clear();
}

}  // namespace Callbacks

}  // namespace Option_Dialog_Pkg
