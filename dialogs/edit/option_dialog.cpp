/*
 * Builds the "User Options" window page by page and connects its fields to the program's settings.
 * Show opens the frame, Initialize adds an empty holder for each entry of Page_Table, and
 * Build_Page fills a holder the first time its page is wanted: the builder makes the widgets,
 * Fill_New_Page gives them their values and Follow_Page ties them to the settings they show. A
 * widget's pointer in the record can be used only after its page is built, so code that reaches
 * for one builds the page or tests Page_Is_Built first. OK and Apply both arrive in Apply_Pages.
 * The history lists are static and stay filled while the window is closed.
 */
#include "dialogs/edit/option_dialog.hpp"

#include <gtkmm/frame.h>
#include <gtkmm/grid.h>
#include <gtkmm/scale.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separator.h>
#include <gtkmm/viewport.h>

#include <filesystem>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/option_dialog_pages.hpp"
#include "dialogs/edit/option_dialog_plan.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/edit_settings.hpp"
#include "gui/globals.hpp"
#include "gui/hist_combo_list.hpp"
#include "gui/number_field.hpp"
#include "gui/offset_completion.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_callbacks.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_plot.hpp"
#include "gui/shown_state.hpp"
#include "gui/window_placement.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/general/scale_callbacks_set_commands.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "sound/scale_sound.hpp"
#include "tuning/tuning_standards.hpp"

namespace Option_Dialog_Pkg {

namespace {

namespace C = Callbacks;
using Callback_Support::Guarded;

// The one window of this kind. Its get() is tested for null before use wherever the window may be
// closed.
Dialog_Base::Instance<Option_Dialog_Record> The_Dialog;

// Shorthand for a translated text, returned as a string of its own so that it can be joined with
// others, as in the "Interval steps" label.
std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }
using Pages::Utf8;

// The Output page, frame by frame.
void Build_Base_Frequency(Option_Dialog_Record& w, Gtk::Box& page) {
    Gtk::Grid& table = Pages::Add_Table(page, "Base Frequency");
    // Built afresh: "basefreq.par", the stored history, then what the refresh added while closed.
    Hist_Combo_Pkg::History& history = Frequency_History();
    // This has to be a copy: Frequency_History returns the one static list, which the next line
    // empties.
    const Hist_Combo_Pkg::History added = history;
    history.clear();
    Callbacks::Load_Frequency_List();
    Hist_Combo_Pkg::Load_History(history, "Option_Dialog_Freq_");
    // Added last, and only when absent, so a frequency that the file or the stored history already
    // brought in does not appear twice.
    for (const std::string& text : added)
        if (!text.empty()) Hist_Combo_Pkg::Add_If_Absent(text, history, true);
    w.Frequency_Combo = Hist_Combo_Pkg::Gtk_New(history);
    w.Frequency_Entry = &w.Frequency_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*w.Frequency_Entry);
    // Set before the changed handler is connected below, so filling the field does not start a
    // check of a page that is still half built.
    w.Frequency_Entry->set_text(Evaluate::Six_Decimals(Scale_Desktop::Base_Frequency));
    Hist_Combo_Pkg::Remember_Entry(*w.Frequency_Combo, history);
    // Enter in this entry must not press the window's default button, which is OK; the activate
    // handler connected below takes it instead.
    w.Frequency_Entry->set_activates_default(false);
    w.Frequency_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-forkhz"), Gtk::ENTRY_ICON_SECONDARY);
    Orvel_Tooltips::Set_Tooltip(*w.Frequency_Entry,
                                "Frequency used for 1/1, scale degree 0. Use to '-' set the initial base frequency. Default values in "
                                "basefreq.par. Warning: not used with MIDI, see MIDI:Keyboard Mapping Options");
    w.Frequency_Entry->signal_changed().connect(The_Dialog.While_Open(C::Check_Values));
    w.Frequency_Entry->signal_activate().connect(The_Dialog.While_Open(C::On_Frequency_Activate));
    w.Frequency_Combo->set_hexpand(true);
    table.attach(*Dialog_Base::New_Label_For("Fre_quency for 1/1:", *w.Frequency_Entry), 0, 0);
    table.attach(*w.Frequency_Combo, 1, 0);
    auto* buttons = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 2));
    buttons->pack_start(*Pages::New_Button("Cha_nge", "fork.png", "Open Base Frequency dialog",
                                           The_Dialog.While_Open([] { Window_Registry::Show("Freq_Dialog_Pkg"); })),
                        false, false, 0);
    buttons->pack_start(*Pages::New_Button("Save as _Default", "freqkeep.png", "Save this value in startup.cmd so it's set at the next run",
                                           The_Dialog.While_Open(C::On_Save_Frequency)),
                        false, false, 0);
    Calc_Button_Pkg::Calc_Button_Record* clear = Calc_Button_Pkg::Gtk_New("History", "gtk-clear", true);
    Orvel_Tooltips::Set_Tooltip(*clear, "Clear frequency usage history");
    clear->signal_clicked().connect(Guarded([] { C::On_Clear_Frequency_History(); }));
    buttons->pack_start(*clear, false, false, 0);
    buttons->pack_start(*Globals::New_Help_Text_Button("SET FREQUENCY"), false, false, 0);
    table.attach(*buttons, 2, 0);
}

void Build_Attribute(Option_Dialog_Record& w, Gtk::Box& page) {
    Gtk::Grid& table = Pages::Add_Table(page, "Attribute");
    w.Attribute_Combo = Att_Entry_Pkg::Gtk_New(false, false);
    w.Attribute_Entry = &Att_Entry_Pkg::Get_Entry(*w.Attribute_Combo);
    // As with the frequency, the text is in place before the changed handler is connected, so
    // On_Attribute_Changed does not run while the parameter widgets below are still missing.
    w.Attribute_Entry->set_text(Scale_Attribute::Attrib_Util::Image(Scale_Desktop::Current_Attribute, 2));
    w.Attribute_Entry->signal_changed().connect(The_Dialog.While_Open(C::On_Attribute_Changed));
    w.Attribute_Combo->set_hexpand(true);
    Gtk::Label* label = Dialog_Base::New_Label_For("Current a_ttribute:", *w.Attribute_Entry);
    Orvel_Tooltips::Set_Tooltip(*label, "Function value to show with each pitch of the scale");
    table.attach(*label, 0, 0);
    table.attach(*w.Attribute_Combo, 1, 0);
    table.attach(*Globals::New_Help_Text_Button("SET ATTRIBUTE"), 2, 0);

    // The row for the attribute's parameter: a text before the entry, the entry and a text after
    // it. The labels start empty, and Fill_New_Page updates the row for the current attribute once
    // the page is shown.
    w.Parameter_Row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    w.Parameter_Leading = Gtk::manage(new Gtk::Label(""));
    w.Parameter_Entry = Gtk::manage(new Gtk::Entry());
    w.Parameter_Entry->set_activates_default(true);
    w.Parameter_Trailing = Gtk::manage(new Gtk::Label(""));
    w.Parameter_Help = Globals::New_Help_Text_Button("SET ATTRIBUTE");
    w.Parameter_Row->pack_start(*w.Parameter_Leading, false, false, 0);
    w.Parameter_Row->pack_start(*w.Parameter_Entry, false, false, 0);
    w.Parameter_Row->pack_start(*w.Parameter_Trailing, false, false, 0);
    table.attach(*w.Parameter_Row, 0, 1, 2, 1);
    table.attach(*w.Parameter_Help, 2, 1);
    table.attach(*Pages::New_Button("Save as _Default", "attkeep.png", "Save this value in startup.cmd so it's set at the next run",
                                    The_Dialog.While_Open(C::On_Save_Attribute)),
                 1, 2);
}

void Build_Note_Naming(Option_Dialog_Record& w, Gtk::Box& page) {
    Gtk::Grid& table = Pages::Add_Table(page, "Note Naming Options");
    w.Notation_Combo = Not_Entry_Pkg::Gtk_New(false);
    w.Notation_Entry = &Not_Entry_Pkg::Get_Entry(*w.Notation_Combo);
    Orvel_Tooltips::Set_Tooltip(*w.Notation_Combo, "Name system used when showing a scale; only if attribute = notation");
    table.attach(*Dialog_Base::New_Label_For("Notation s_ystem:", *w.Notation_Entry), 0, 0);
    table.attach(*w.Notation_Combo, 1, 0);
    table.attach(*Pages::New_Button("Notation Selec_tor", "p-box.png", "Choose other notation system with names view",
                                    The_Dialog.While_Open(C::On_Notation_Selector)),
                 2, 0);
    table.attach(*Globals::New_Help_Text_Button("SET NOTATION"), 3, 0);

    // The slider and the spin button share this adjustment, so moving one moves the other and
    // there is a single value to read. The last argument, the page size, is 0 because a slider
    // stops at upper minus page size; a larger one would keep it from reaching 1.0.
    w.Tolerance_Adjustment = Gtk::Adjustment::create(Scale_Desktop::Tolerance, 0.0, 1.0, 0.01, 0.1, 0.0);
    auto* slider = Gtk::manage(new Gtk::Scale(w.Tolerance_Adjustment, Gtk::ORIENTATION_HORIZONTAL));
    // The spin button beside the slider already shows the number, with three decimals.
    slider->set_draw_value(false);
    slider->set_hexpand(true);
    w.Tolerance_Spin = Gtk::manage(new Gtk::SpinButton(w.Tolerance_Adjustment, 1.0, 3));
    w.Tolerance_Spin->set_activates_default(true);
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(slider), static_cast<Gtk::Widget*>(w.Tolerance_Spin)})
        Orvel_Tooltips::Set_Tooltip(*widget,
                                    "Allow this relative deviation from the nominal value for note names, otherwise no name is given");
    auto* tolerance = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    tolerance->pack_start(*slider, true, true, 0);
    tolerance->pack_start(*w.Tolerance_Spin, false, false, 0);
    tolerance->pack_start(*Globals::New_Label("part of stepsize"), false, false, 0);
    table.attach(*Dialog_Base::New_Label_For("To_lerance:", *w.Tolerance_Spin), 0, 1);
    table.attach(*tolerance, 1, 1, 2, 1);
    table.attach(*Globals::New_Help_Text_Button("SET TOLERANCE"), 3, 1);

    w.Offset_Entry = Gtk::manage(new Gtk::Entry());
    w.Offset_Entry->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*w.Offset_Entry, "Note name or pitch offset for 1/1 note name, may add octave: A.-1");
    // Its completion is made when the entry first takes the keyboard focus (it cannot be typed in
    // before): made with the page, the completion's popup and its list were built, and measured at
    // each layout of the entry, for the window's first frame.
    const auto complete = [&w] {
        // Both signals below lead here, and later focus changes do too, so the test makes every
        // call after the first do nothing. The list is filled before the entry is given the
        // completion. The captured window outlives the handlers, since the entry belongs to it.
        if (w.Offset_Completion) return;
        w.Offset_Completion = Offset_Completion_Pkg::Gtk_New();
        C::Fill_Offset_Completion();
        w.Offset_Entry->set_completion(w.Offset_Completion);
    };
    w.Offset_Entry->signal_grab_focus().connect(Guarded(complete), false);
    // Returns false so that the focus event goes on to the entry's own handling; true would stop
    // it there.
    w.Offset_Entry->signal_focus_in_event().connect(Guarded([complete](GdkEventFocus*) { complete(); return false; }, false), false);
    w.Offset_Name_Label = Gtk::manage(new Gtk::Label(T("= name of 1/1")));
    w.Offset_Name_Label->set_xalign(0.0f);
    table.attach(*Dialog_Base::New_Label_For("O_ffset:", *w.Offset_Entry), 0, 2);
    table.attach(*w.Offset_Entry, 1, 2);
    table.attach(*w.Offset_Name_Label, 2, 2);
    table.attach(*Globals::New_Help_Text_Button("SET OFFSET"), 3, 2);

    auto* sagittal = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    // Two groups, one for purity and one for length, so that choosing in one leaves the other
    // alone. With a single group only one of the four buttons could be on.
    Gtk::RadioButton::Group purity;
    w.Pure_Radio = Dialog_Base::New_Radio(purity, "Pure", "Pure Sagittal form, if SA* notation is selected");
    w.Mixed_Radio = Dialog_Base::New_Radio(purity, "Mixed", "Mixed Sagittal form, if SA* notation is selected");
    Gtk::RadioButton::Group length;
    w.Long_Radio = Dialog_Base::New_Radio(length, "Long", "Long Sagittal form, if SA* notation is selected");
    w.Short_Radio = Dialog_Base::New_Radio(length, "Short", "Short Sagittal form, if SA* notation is selected");
    (Pitch_Notations::Sagittal_Mixed() ? w.Mixed_Radio : w.Pure_Radio)->set_active(true);
    (Pitch_Notations::Sagittal_Long() ? w.Long_Radio : w.Short_Radio)->set_active(true);
    sagittal->pack_start(*w.Pure_Radio, false, false, 0);
    sagittal->pack_start(*w.Mixed_Radio, false, false, 0);
    sagittal->pack_start(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_VERTICAL)), false, false, 4);
    sagittal->pack_start(*w.Long_Radio, false, false, 0);
    sagittal->pack_start(*w.Short_Radio, false, false, 0);
    w.Sagittal_Label = Globals::New_Label("Sagittal:");
    table.attach(*w.Sagittal_Label, 0, 3);
    table.attach(*sagittal, 1, 3, 2, 1);
    table.attach(*Globals::New_Help_Text_Button("SET SAGITTAL"), 3, 3);
}

// The "int*.par" files of the home directory, then the current file.
void Fill_Int_File_List(Hist_Combo_Pkg::History& list) {
    namespace fs = std::filesystem;
    // With an error code the iterator does not throw. If the directory cannot be read, or reading
    // fails halfway, the loop ends and the list holds what was found so far plus the current file
    // added below.
    std::error_code error;
    for (fs::directory_iterator it(Scale_Home::Home_Directory(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The shortest name that passes is "int.par", with its 7 characters. The names arrive in
        // the order the directory gives them, which the standard library leaves open.
        if (name.size() >= 7 && name.starts_with("int") && name.ends_with(".par"))
            Hist_Combo_Pkg::Add_If_Absent(Utf8(it->path().string()), list, true);
    }
    Hist_Combo_Pkg::Add_If_Absent(Utf8(Scale_Desktop::Interval_Names_File()), list, true);
}

void Build_Show_Scale(Option_Dialog_Record& w, Gtk::Box& page) {
    Gtk::Grid& table = Pages::Add_Table(page, "Show Scale Options");
    w.First_Degree_Spin = Dialog_Base::New_Spin(Scale_Desktop::Show_First, -1000, 100000, 1, 0.1);
    Orvel_Tooltips::Set_Tooltip(*w.First_Degree_Spin, "First scale degree for Show command, 0 = 1/1");
    Gtk::Label* first = Globals::New_Label("First degree:");
    Orvel_Tooltips::Set_Tooltip(*first, "orvel.ini: Show_First");
    table.attach(*first, 0, 0);
    table.attach(*w.First_Degree_Spin, 1, 0);
    table.attach(*Globals::New_Help_Text_Button("SET FIRST"), 2, 0);

    w.Interval_Steps_Spin = Dialog_Base::New_Spin(Scale_Desktop::Int_Steps, -10000, 10000, 10, 0.1);
    Orvel_Tooltips::Set_Tooltip(*w.Interval_Steps_Spin, "Specify which interval for showing scale by intervals, -1 is previous degree");
    auto* steps = Gtk::manage(new Gtk::Label(T("Interval steps") + ":"));
    steps->set_xalign(0.0f);
    table.attach(*steps, 0, 1);
    table.attach(*w.Interval_Steps_Spin, 1, 1);
    table.attach(*Globals::New_Help_Text_Button("SET INT_STEPS"), 2, 1);

    // Makes one table row: the label, the check button and the help button in columns 0 to 2. It
    // returns the check button so that the caller can keep it in the record; the table owns it.
    // The rows start at 2 because the two spin buttons above take rows 0 and 1, and an empty
    // tooltip text sets none.
    const auto show_row = [&table](int row, std::string_view label, bool active, std::string_view tooltip, std::string_view help) {
        auto* check = Gtk::manage(new Gtk::CheckButton(T(label), true));
        check->set_active(active);
        if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*check, tooltip);
        table.attach(*Globals::New_Label("Show:"), 0, row);
        table.attach(*check, 1, row);
        table.attach(*Globals::New_Help_Text_Button(help), 2, row);
        return check;
    };
    w.Degree_Numbers_Check = show_row(2, "_Degree numbers", Scale_Callbacks::Show_Index, {}, "SET INDEX");
    w.Unit_Names_Check = show_row(3, "_Unit name (cents, Hertz, etc.)", Scale_Callbacks::Show_Unit, {}, "SET UNIT");
    w.Interval_Names_Check =
        show_row(4, "_Interval names", Scale_Callbacks::Show_Interval_Names, "Show names of rational intervals", "SET NAME");

    // Unlike the frequency list, this one is not cleared when the page is built again. Entries go
    // in only when absent, so opening the window a second time does not double them.
    Hist_Combo_Pkg::History& files = Int_File_History();
    Fill_Int_File_List(files);
    w.Int_File_Combo = Hist_Combo_Pkg::Gtk_New(files);
    w.Int_File_Entry = &w.Int_File_Combo->Entry();
    // The entry gets the current file before its changed handler is connected, so this first text
    // is not taken for an edit by the user.
    w.Int_File_Entry->set_text(Utf8(Scale_Desktop::Interval_Names_File()));
    Orvel_Tooltips::Set_Tooltip(*w.Int_File_Entry, "Choose a different language or system for interval names, int*.par");
    w.Int_File_Entry->signal_changed().connect(The_Dialog.While_Open(C::Check_Values));
    w.Int_File_Combo->set_hexpand(true);
    Gtk::Label* file = Dialog_Base::New_Label_For("Inter_val name file:", *w.Int_File_Entry);
    Orvel_Tooltips::Set_Tooltip(*file, "orvel.ini: Int_File");
    table.attach(*file, 0, 5);
    table.attach(*w.Int_File_Combo, 1, 5);
    table.attach(*Globals::New_Help_Text_Button("SET INT_FILE"), 2, 5);
}

void Build_Continuation(Option_Dialog_Record& w, Gtk::Box& page) {
    Gtk::Grid& table = Pages::Add_Table(page, "Continuation Options");
    // The check button is created in the state of the current setting and its toggled handler is
    // connected afterwards, so building the page does not run On_Pause_Toggled. The second row
    // below is made the same way.
    Dialog_Base::Check_Row pause = Dialog_Base::New_Check_Row(Globals::Image_From_File("scroll.png"), "Sc_roll pause",
                                                              "Hold output to the main window each time the screen is filled",
                                                              Scale_Win_Interface::Paging());
    w.Pause_Check = pause.check;
    w.Pause_Check->signal_toggled().connect(The_Dialog.While_Open(C::On_Pause_Toggled));
    table.attach(*pause.row, 0, 0);
    table.attach(*Globals::New_Help_Text_Button("SET PAUSE"), 1, 0);
    Dialog_Base::Check_Row stop = Dialog_Base::New_Check_Row(Globals::Image_From_File("error.png"), "Sto_p on error in command file",
                                                             {}, Scale_Callbacks::Stop_On_Error);
    w.Stop_On_Error_Check = stop.check;
    w.Stop_On_Error_Check->signal_toggled().connect(The_Dialog.While_Open(C::On_Stop_On_Error_Toggled));
    table.attach(*stop.row, 0, 1);
    table.attach(*Globals::New_Help_Text_Button("SET ONERROR"), 1, 1);
}

// Each builder appends its table to the same page, so the order of the calls is the order of the
// frames from top to bottom. The parameter update comes after all of them, when both the attribute
// row and the interval-steps field exist.
void Build_Output_Page(Option_Dialog_Record& w, Gtk::Box& page) {
    Build_Base_Frequency(w, page);
    Build_Attribute(w, page);
    Build_Note_Naming(w, page);
    Build_Show_Scale(w, page);
    Build_Continuation(w, page);
    Evaluate::Update_Attribute_Parameter("/");
}

// The pages in index order: the tab's label and picture, the builder.
struct Page_Entry {
    // Holds a mnemonic underscore, so it goes through translation and into a label made with
    // mnemonics on.
    std::string_view label;
    std::string_view icon;
    // Called once for each window, by Build_Page, with the page's empty scrolling body.
    void (*build)(Option_Dialog_Record&, Gtk::Box&);
};
// The position in this table is the page number used throughout: in the page constants, in the
// notebook, in the record's page vectors and in the last digit of Show's focus codes. Inserting or
// moving an entry therefore changes all of these together.
constexpr Page_Entry Page_Table[] = {
    {"Out_put", "layout32.png", Build_Output_Page},
    {"_General", "personal32.png", Pages::Build_General_Page},
    {"_Edit Dialog", "edit32.png", Pages::Build_Edit_Page},
    {"Appro_ximation", "apprpref32.png", Pages::Build_Approximation_Page},
    {"_MIDI", "audio32.png", Pages::Build_Midi_Page},
    {"_Synth", "synths32.png", Pages::Build_Synth_Page},
    {"_Font", "font32.png", Pages::Build_Font_Page},
    {"G_raph", "chart32.png", Pages::Build_Graph_Page},
};

// The notation system the Output page's notation field names (the current one when it names
// none yet).
Pitch_Notations::Notation_Code Shown_System(Option_Dialog_Record& w) {
    // A name still being typed may match no system, and the lookup then throws. Catching it here
    // lets the offset field's source in Follow_Page give a value at any moment.
    try {
        return Pitch_Notations::Value_Of_Code(Callback_Support::To_Program_Text(w.Notation_Entry->get_text().raw()));
    } catch (const Orvel_Error&) {
        return Pitch_Notations::Current_Notation;
    }
}

// Only leading blanks are removed; anything at the end stays.
std::string Trimmed(const std::string& text) { return Globals::Trim_Leading_Blanks(text); }

// The page's fields that show a setting follow it while the window is open (Shown_State): a SET
// typed, the toolbar's menu or another window changes what an untouched field shows, and OK then
// sends nothing back for it. Each source is the value the page puts into its field when built.
void Follow_Page(Option_Dialog_Record& w, int page) {
    using Shown_State::Follow;
    namespace D = Scale_Desktop;
    namespace M = Main_Window_Pkg;
    // Only the branch of the page just built may run, since the widgets of the others may still be
    // null. The sources are functions and not values because they are asked again later, so each
    // reads the setting at that time. The Edit and Font pages have no branch here.
    if (page == Output_Page) {
        Follow(*w.Frequency_Entry, [] { return Evaluate::Six_Decimals(D::Base_Frequency); });
        Follow(*w.First_Degree_Spin, [] { return static_cast<double>(D::Show_First); });
        Follow(*w.Interval_Steps_Spin, [] { return static_cast<double>(D::Int_Steps); });
        Follow(*w.Attribute_Entry, [] { return Scale_Attribute::Attrib_Util::Image(D::Current_Attribute, 2); });
        // This source depends on two other fields of the page, the attribute and the interval
        // steps as the window shows them at that moment, and not only on stored settings. That is
        // why it captures the window.
        Follow(*w.Parameter_Entry, [&w] {
            const std::string attribute = Callback_Support::To_Program_Text(w.Attribute_Entry->get_text().raw());
            return Utf8(Evaluate::Attribute_Parameter_Row(Evaluate::Attribute_Of(attribute), w.Interval_Steps_Spin->get_text().raw()).text);
        });
        Follow(*w.Tolerance_Spin, [] { return D::Tolerance; });
        // The name depends on the notation system chosen in the window, which may not have been
        // applied yet, so the system comes from Shown_System and not from the current notation
        // alone.
        Follow(*w.Offset_Entry, [&w] {
            return Utf8(Trimmed(Pitch_Notations::Scale_Notation_Check(D::Offset_Pitch, Shown_System(w), Pitches::Unison, 0.3333)));
        });
        // For a group of radio buttons the source gives the position of the active one in the
        // list: mixed gives 1, the second button. The next line has "Long" first, so there long
        // gives 0 and short gives 1.
        Follow({w.Pure_Radio, w.Mixed_Radio}, [] { return Pitch_Notations::Sagittal_Mixed() ? 1 : 0; });
        Follow({w.Long_Radio, w.Short_Radio}, [] { return Pitch_Notations::Sagittal_Long() ? 0 : 1; });
        Follow(*w.Degree_Numbers_Check, [] { return Scale_Callbacks::Show_Index; });
        Follow(*w.Unit_Names_Check, [] { return Scale_Callbacks::Show_Unit; });
        Follow(*w.Interval_Names_Check, [] { return Scale_Callbacks::Show_Interval_Names; });
        Follow(*w.Int_File_Entry, [] { return Utf8(D::Interval_Names_File()); });
        Follow(*w.Pause_Check, [] { return Scale_Win_Interface::Paging(); });
        Follow(*w.Stop_On_Error_Check, [] { return Scale_Callbacks::Stop_On_Error; });
    } else if (page == Approximation_Page) {
        Follow(*w.Maxdiff_Entry, [] { return Trimmed(Scale_Math::Cents_Image(D::Max_Diff, 4, false)); });
        Follow(*w.Weighting_Entry, [] { return Trimmed(Scale_Math::Float_Image(Scale_Callbacks::Weighting_Factor, 4)); });
        Follow(*w.Prime_Limit_Entry, [] { return Trimmed(Evaluate::Integer_Image(Harmonicity::Nth_Prime(D::Prime_Limit_Index))); });
        // The index is captured by value; a reference to the loop variable would dangle once the
        // loop is over, while the source is still to be called.
        for (std::size_t k = 0; k < w.Coefficient_Combos.size(); ++k)
            Follow(w.Coefficient_Combos[k]->Entry(),
                   [k] { return Evaluate::Six_Decimals(Harmonicity::Harmonicity_Coefficient(static_cast<int32_t>(k))); });
        // Position 0 is left out. The same index serves both lists, so Upper_Spins must be at
        // least as long as Lower_Spins.
        for (std::size_t i = 1; i < w.Lower_Spins.size(); ++i) {
            Follow(*w.Lower_Spins[i], [i] { return static_cast<double>(Harmonicity::Lower_Exponent_Limit(static_cast<int32_t>(i))); });
            Follow(*w.Upper_Spins[i], [i] { return static_cast<double>(Harmonicity::Upper_Exponent_Limit(static_cast<int32_t>(i))); });
        }
    } else if (page == General_Page) {
        Follow(*w.Autoshow_Check, [] { return Globals::Open_Autoshow; });
        Follow(*w.Toolbar_Check, [] { return M::Toolbar_Shown; });
        Follow(*w.Toolbar_Style_Combo, [] { return M::Toolbar_Style; });
        Follow(*w.All_Toolbuttons_Check, [] { return M::All_Toolbuttons; });
        Follow(*w.Notation_Combo_Check, [] { return M::Notation_Combo_Shown; });
        Follow(*w.Search_Entry_Check, [] { return M::Find_Entry_Shown; });
        Follow(*w.Detach_Menus_Check, [] { return M::Detach_Menus; });
        Follow(*w.Iconify_Check, [] { return M::Iconify_Dialogs; });
    } else if (page == Midi_Page) {
        // The check buttons for controllers, pitch bend, programs and restoring show the opposite
        // of their flag: with Controller_Messages true the button is off. The warning button alone
        // shows its setting directly.
        Follow(*w.Controller_Check, [] { return !Scale_Callbacks::Controller_Messages; });
        Follow(*w.Pitch_Bend_Check, [] { return !Scale_Callbacks::Pitch_Bend_Messages; });
        Follow(*w.Program_Check, [] { return !Scale_Callbacks::Program_Messages; });
        Follow(*w.Use_Warning_Check, [] { return Scale_Sound::Use_Warning(); });
        Follow(*w.Restore_Controllers_Check, [] { return !Scale_Sound::Keep_Controllers(); });
    } else if (page == Synth_Page) {
        // The list works with row numbers, not with the model's own number, so the model is
        // converted to its row first.
        Follow(*w.Model_Combo,
               [] { return Evaluate::Row_Of_Model(Scale_Desktop::Synth_Model, Tuning_Standards::Synth_Model_Count()); });
        Follow(*w.Device_Id_Spin, [] { return static_cast<double>(Tuning_Standards::Device_Id); });
        Follow(*w.Preset_Spin, [] { return static_cast<double>(Tuning_Standards::Preset); });
    } else if (page == Graph_Page) {
        Follow(*w.Terminal_Combo, [] { return static_cast<int>(Scale_Plot::Output_Type); });
    }
}

// What a page needs once its widgets are made and shown: the fields that follow the program's
// state filled, the widgets that start hidden hidden.
void Fill_New_Page(Option_Dialog_Record& w, int page) {
    if (page == Output_Page) {
        w.Attribute_Entry->set_text(Scale_Attribute::Attrib_Util::Image(Scale_Desktop::Current_Attribute, 2));
        // Called directly because GTK sends no changed signal when set_text is given the text the
        // entry already holds, as is normal right after the page is built.
        Evaluate::Update_Attribute_Parameter(w.Attribute_Entry->get_text().raw());
        // Run once by hand, and only then connected, so the fields that depend on the notation are
        // filled before the first change by the user. The offset name below is likewise updated
        // after its handler is in place.
        C::On_Notation_Changed();
        w.Notation_Entry->signal_changed().connect(The_Dialog.While_Open(C::On_Notation_Changed));
        w.Offset_Entry->signal_changed().connect(The_Dialog.While_Open(C::Update_Offset_Name));
        C::Update_Offset_Name();
        Evaluate::Update_Attribute_Parameter("/");
    } else if (page == Edit_Page) {
        // Its visibility follows the list's reading alone (the window's show_all leaves it).
        w.Attribute_List_Error->set_no_show_all(true);
        w.Attribute_List_Error->set_visible(Attribute_List_Format_Error);
        Evaluate::Load_Attribute_List();
    }
    // The fields get their values first and are followed afterwards, so filling the page is
    // finished before the settings begin to drive it.
    C::Update_Page(page);
    Follow_Page(w, page);
}

// OK (Close): the font, then every other page. Apply: the font alone on the Font
// page, every other page elsewhere.
void Apply_Pages(bool close) {
    // The window is looked up afresh at each call, and nothing is applied when it is gone.
    Option_Dialog_Record* w = Option_Dialog();
    if (w == nullptr) return;
    if (close) {
        Evaluate::Apply_Font();
        Evaluate::Apply_Options();  // the frame destroys the window after OK
    } else if (w->Notebook->get_current_page() == Font_Page) {
        Evaluate::Apply_Font();
    } else {
        Evaluate::Apply_Options();
        // Applying may have changed the notation or the offset, so the name shown for 1/1 is
        // worked out again. OK does not need this, because its window goes away.
        C::Update_Offset_Name();
    }
}

// Builds the frame and the notebook with its empty pages into the new window (the frame's Open
// made the button row); the pages are built as they are shown.
void Initialize(Option_Dialog_Record& w) {
    w.set_resizable(true);
    // Loaded before any page is built, since pages are first built after Initialize has returned.
    Edit2_Dialog_Pkg::Callbacks::Load_Editor_Settings();
    w.Notebook = Gtk::manage(new Gtk::Notebook());
    w.Notebook->set_scrollable(false);
    w.Notebook->set_tab_pos(Gtk::POS_LEFT);
    w.Content().pack_start(*w.Notebook, true, true, 0);
    Orvel_Tooltips::Set_Tooltip(*w.Ok_Button, "Apply options and close dialog");
    Orvel_Tooltips::Set_Tooltip(*w.Apply_Button, "Apply options and leave dialog open");
    // GTK accepts a widget as the default only when it is allowed to be one, so this line must
    // come before grab_default. Entries that activate the default then press OK on Enter.
    w.Ok_Button->set_can_default(true);
    w.Ok_Button->grab_default();

    for (const Page_Entry& page : Page_Table) Add_Page(w, page.label, page.icon);
    // Sized from the holders, so it must follow the loop that adds them. Until then the vector is
    // empty and Page_Is_Built answers no for every page.
    w.Page_Built.assign(w.Page_Holders.size(), false);
    // Connected once the pages are there: appending the first page made it current without a build.
    w.Notebook->signal_switch_page().connect(Guarded([](Gtk::Widget*, guint page) { Show_Page(static_cast<int>(page)); }));
}

}  // namespace

// The handler returns true to refuse the close. The button box is tested for null before use
// because the handler is connected before the frame has made it.
Option_Dialog_Record::Option_Dialog_Record() {
    // Connected before the frame's own handler: the window manager's close is refused while
    // Apply runs (the button row is insensitive then).
    signal_delete_event().connect(
        [this](GdkEventAny*) { return Applying || (Button_Box != nullptr && !Button_Box->get_sensitive()); }, false);
}

// Null while the window is closed, so callers must test it.
Option_Dialog_Record* Option_Dialog() { return The_Dialog.get(); }

// Adds a tab with an empty holder and one element to each of the three page vectors, so that a
// page's index is the same in all of them and in the notebook. The scroller and the body stay null
// until Add_Page_Body sets them.
void Add_Page(Option_Dialog_Record& window, std::string_view label, std::string_view icon) {
    auto* tab = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    tab->pack_start(*Globals::Image_From_File(icon), false, false, 0);
    auto* text = Gtk::manage(new Gtk::Label(T(label), true));
    // A widget name by which a style sheet can select the tab labels.
    text->set_name("booklabel");
    tab->pack_start(*text, false, false, 0);
    tab->show_all();
    // The page holds its scrolling body only once it is built: a scroller brings scrollbars, their
    // parts and a viewport, which the toolkit would style and measure for every page not shown.
    auto* holder = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    // The holder has to be visible although it is still empty: GTK's notebook refuses to switch to
    // a page whose child is hidden.
    holder->show();
    window.Notebook->append_page(*holder, *tab);
    window.Page_Holders.push_back(holder);
    window.Page_Scrollers.push_back(nullptr);
    window.Page_Bodies.push_back(nullptr);
}

// Gives a page its scroller, viewport and body and records the scroller and the body in the
// window. The page's holder must exist, so Add_Page has to come first. It is meant to run once for
// each page, as a second call would pack another scroller into the same holder; Build_Page sees to
// that with its Page_Built test. The widgets belong to the holder, and the reference returned is
// good as long as the window.
Gtk::Box& Add_Page_Body(Option_Dialog_Record& window, int page) {
    const auto index = static_cast<std::size_t>(page);
    auto* body = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    // The body scrolls: a page built after the first frame asks for no more room than the scroller's
    // least, so that the window keeps the size the first page gave it. The viewport joins the
    // scroller while both are empty, so that taking the scroller's adjustments measures nothing.
    auto* scroller = Gtk::manage(new Gtk::ScrolledWindow());
    scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    scroller->set_shadow_type(Gtk::SHADOW_NONE);
    auto* viewport = Gtk::manage(new Gtk::Viewport(scroller->get_hadjustment(), scroller->get_vadjustment()));
    viewport->set_shadow_type(Gtk::SHADOW_NONE);
    scroller->add(*viewport);
    // The holder is already in the notebook, so from here on the scroller belongs to the window's
    // widget tree; the body joins it in the next step.
    window.Page_Holders[index]->pack_start(*scroller, true, true, 0);
    viewport->add(*body);
    window.Page_Scrollers[index] = scroller;
    window.Page_Bodies[index] = body;
    return *body;
}

// Focus: page Focus mod 10; the control: 0 the notebook, 2 "High to low scale _degree order",
// 10 the tolerance, 13 the first prime's coefficient (when there is a prime), 20 the attribute
// entry, 23 the maximum difference, 25 the tuning-model list, popped up (a new window goes to
// 10, 10 first), 30 the "Pure" Sagittal radio button; others (4 MIDI, 6 Font) none.
void Show(int focus) {
    // A negative code opens nothing, and it would also give a negative page from the remainder
    // below.
    if (focus < 0) return;
    const bool built = The_Dialog.Open({.title = "User Options",
                                        .help_subject = "SET",
                                        .placement = Dialog_Base::Placement::Centre,
                                        .geometry = Dialog_Base::Geometry::Size,
                                        .size_key = "Option_Dialog_Size",
                                        .default_width = -1,
                                        .default_height = -1,
                                        .apply_closing = Apply_Pages,
                                        .on_remove = C::On_Remove});
    Option_Dialog_Record& w = *The_Dialog;
    // True only when this call made the window. For a window already open, the part below the
    // block just brings the wanted page to the front.
    if (built) {
        if (focus == 25) Window_Placement::At_Position(w, 10, 10);
        Initialize(w);
        // The page shown first is built before the window is shown: its natural size is the window's.
        Show_Page(focus % 10);
        w.Notebook->set_current_page(focus % 10);
        w.Show();
    }
    // After a new window these two lines find the page built and current. The page must be built
    // before the switch, because every case reads a widget of its page. Code 23, for example,
    // gives page 23 % 10 = 3, Approximation, and then puts the focus in the maximum-difference
    // entry.
    Show_Page(focus % 10);
    w.Notebook->set_current_page(focus % 10);
    switch (focus) {
        case 0: w.Notebook->grab_focus(); break;
        case 2: w.Reverse_Check->grab_focus(); break;
        case 10: w.Tolerance_Spin->grab_focus(); break;
        case 13:
            // Entry 0 does not belong to the first prime, so there must be at least two entries
            // before number 1 is used.
            if (w.Coefficient_Combos.size() > 1) w.Coefficient_Combos[1]->Entry().grab_focus();
            break;
        case 20: w.Attribute_Entry->grab_focus(); break;
        case 23: w.Maxdiff_Entry->grab_focus(); break;
        case 25:
            w.Model_Combo->grab_focus();
            w.Model_Combo->popup();
            break;
        case 30: w.Pure_Radio->grab_focus(); break;
        default: break;
    }
}

// The toolbar's menu, while the window is open with its General page built, makes its changes
// through that page's controls ("A" all toolbuttons, "N" the notation combo: Value the new state;
// "i" the style selector: Value the style), whose handlers store and apply them, so that the
// window shows them and its OK keeps them. Query: whether it does.
bool Set_Toolbar_Control(char code, int value, bool query) {
    Option_Dialog_Record* w = The_Dialog.get();
    // Without a built General page there are no controls to set, and the false result tells the
    // caller that nothing was done.
    if (w == nullptr || !Page_Is_Built(General_Page)) return false;
    // A query only answers whether the code is known and changes no control.
    if (query) return code == 'A' || code == 'N' || code == 'i';
    switch (code) {
        // GTK sends the toggled signal only when the state really changes, so setting the state
        // already shown runs no handler.
        case 'A': w->All_Toolbuttons_Check->set_active(value != 0); break;
        case 'N': w->Notation_Combo_Check->set_active(value != 0); break;
        case 'i': w->Toolbar_Style_Combo->set_active(value); break;
        default: return false;
    }
    // The control shows the new state: it follows the flag again from here.
    Shown_State::Refresh();
    return true;
}

// Connects the window to the rest of the program by name: opening it, closing it, setting its
// frequency text and refreshing it. No window is made here; the functions registered look it up
// when they are called.
void Install() {
    Main_Window_Pkg::Callbacks::Options_Toolbar_Setter = Set_Toolbar_Control;
    Window_Registry::Register("Option_Dialog_Pkg", [](const Window_Registry::Arguments& arguments) {
        int focus = 0;
        if (!arguments.empty()) {
            const std::optional<int32_t> value = Evaluate::Integer_Of(arguments.front());
            // An argument that is no whole number opens nothing, while no argument at all opens
            // the window with focus code 0, the first page.
            if (!value) return;
            focus = *value;
        }
        Show(focus);
    });
    Window_Registry::Register_Closer([] { The_Dialog.Close(); });
    Window_Registry::Register("Option_Dialog_Pkg.Set_Frequency_Text", [](const Window_Registry::Arguments& arguments) {
        if (Option_Dialog_Record* w = The_Dialog.get(); w != nullptr && !arguments.empty()) {
            // The frequency entry exists only once the Output page is built, which may not have
            // happened if the window was opened on another page. With the window closed the text
            // is dropped.
            Build_Page(Output_Page);
            w->Frequency_Entry->set_text(arguments.front());
        }
    });
    // The frequency history follows the base frequency also while the window is closed.
    Globals::Register_Update_Routine("Option_Dialog_Pkg.Callbacks.Update_Frequency", [](bool, bool) { C::Update_Frequency_History(); });
    The_Dialog.Register_Update("Option_Dialog_Pkg.Callbacks.Update", C::Update);
}

// Builds a page at most once for each window and does nothing for a closed window or a number out
// of range, so it can be called freely before a page's widgets are used. The order matters: the
// widgets are made, then shown, then filled, and the check of the values comes last, when they are
// all in place.
void Build_Page(int page) {
    Option_Dialog_Record* w = The_Dialog.get();
    if (w == nullptr || page < 0 || page >= static_cast<int>(w->Page_Built.size()) || Page_Is_Built(page)) return;
    const auto index = static_cast<std::size_t>(page);
    // Marked before the builder runs, so that a call for the same page made by a handler during
    // the building returns at once and does not build it a second time.
    w->Page_Built[index] = true;
    Gtk::Box& body = Add_Page_Body(*w, page);
    Page_Table[page].build(*w, body);
    // A page built before the window shows gives the window its size; a later one scrolls in it.
    if (!w->get_visible()) {
        w->Page_Scrollers[index]->set_propagate_natural_width(true);
        w->Page_Scrollers[index]->set_propagate_natural_height(true);
    }
    // Has to come before Fill_New_Page, which hides some widgets again; showing everything
    // afterwards would bring them back.
    w->Page_Scrollers[index]->show_all();
    Fill_New_Page(*w, page);
    C::Check_Values();
}

// Besides building the page, this adds the font chooser the first time the Font page is shown.
// Build_Page alone leaves the chooser out, so code that reaches the Font page that way must expect
// a null Font_Chooser.
void Show_Page(int page) {
    Build_Page(page);
    // Looked up again after the building, since the window may be closed. The test of
    // Page_Is_Built ensures that the page's body, used below, is not null.
    Option_Dialog_Record* w = The_Dialog.get();
    if (w != nullptr && page == Font_Page && w->Font_Chooser == nullptr && Page_Is_Built(page))
        Pages::Add_Font_Chooser(*w, *w->Page_Bodies[static_cast<std::size_t>(page)]);
}

// For work that needs the widgets of every page. Pages already built are skipped, nothing happens
// while the window is closed, and the font chooser is not made here.
void Build_All_Pages() {
    for (int page = 0; page < static_cast<int>(std::size(Page_Table)); ++page) Build_Page(page);
}

// Answers false for a closed window and for any number outside the pages, so callers need no test
// of their own. The range is tested before the vector is indexed.
bool Page_Is_Built(int page) {
    const Option_Dialog_Record* w = The_Dialog.get();
    return w != nullptr && page >= 0 && page < static_cast<int>(w->Page_Built.size()) && w->Page_Built[static_cast<std::size_t>(page)];
}

// Made at the first call and kept until the program ends, so the reference stays valid across
// closing and opening the window. The three lists that follow work the same way.
Hist_Combo_Pkg::History& Frequency_History() {
    static Hist_Combo_Pkg::History list;
    return list;
}
Hist_Combo_Pkg::History& Int_File_History() {
    static Hist_Combo_Pkg::History list;
    return list;
}
Hist_Combo_Pkg::History& Maxdiff_History() {
    static Hist_Combo_Pkg::History list;
    return list;
}
Hist_Combo_Pkg::History& Weighting_History() {
    static Hist_Combo_Pkg::History list;
    return list;
}
// One list for each coefficient. A reference to a single list is good only until the vector grows,
// because growing may move its elements.
std::vector<Hist_Combo_Pkg::History>& Coefficient_Histories() {
    static std::vector<Hist_Combo_Pkg::History> lists;
    return lists;
}

}  // namespace Option_Dialog_Pkg
