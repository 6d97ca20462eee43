// Building the "Show Chord Presence" dialog.
#include "dialogs/analyse/chord_dialog.hpp"

#include <gtkmm/entrycompletion.h>
#include <gtkmm/liststore.h>

#include <set>
#include <string>

#include "analysis/chords.hpp"
#include "dialogs/help/command_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/strings_edit_utf8.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/chord_play_hooks.hpp"
#include "gui/globals.hpp"
#include "gui/main_loop.hpp"
#include "gui/orvel_tooltips.hpp"
#include "settings/orvel_ini.hpp"

namespace Chord_Dialog_Pkg {

namespace {

// Builds the chord search window and keeps the one instance that its signal handlers, the window
// registry and the List of Chords share. Show_Dialog creates the widgets from the values of the
// last Apply, connects the handlers, then fills, shows and sets the mode, in that order. Word
// completion comes last, after pending events have run, because it walks the names of the whole
// chord list. Show_With_Pattern builds on Show_Dialog and also serves a window that is already
// open. Code that runs after events must test The_Dialog again.
Dialog_Base::Instance<Chord_Dialog_Record> The_Dialog;

// The model of the completion list: one text column. A column has to be added to the record before
// a store is created from it.
struct Word_Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<Glib::ustring> word;
    Word_Columns() { add(word); }
};

// One shared record, since the store, the row access and the completion must all refer to the same
// column.
const Word_Columns& Columns() {
    static const Word_Columns columns;
    return columns;
}

// A spin button of whole numbers with its own step, digits only, Enter pressing the default.
Gtk::SpinButton* New_Spin(double value, double lower, double upper, double step, double page, double climb) {
    // The page size, the last argument of the adjustment, is 0 because a spin button can reach
    // only the upper bound less the page size.
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(value, lower, upper, step, page, 0), climb, 0));
    spin->set_numeric(true);
    spin->set_activates_default(true);
    return spin;
}

// Changes A to Z only; accented letters keep their case. The result serves as a comparison key,
// and the words offered keep their own spelling.
std::string Lower_Case(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

void Attach_Completion(Gtk::Entry& entry) {
    Glib::RefPtr<Gtk::ListStore> store = Gtk::ListStore::create(const_cast<Word_Columns&>(Columns()));
    // The chord names are Latin-1 and GTK needs UTF-8, so an accented letter would be invalid text
    // without the conversion.
    for (const std::string& word : Completion_Words()) (*store->append())[Columns().word] = Strings_Edit::UTF8::Handling::Latin1_To_UTF8(word);
    Glib::RefPtr<Gtk::EntryCompletion> completion = Gtk::EntryCompletion::create();
    completion->set_model(store);
    completion->set_text_column(Columns().word);
    // The entry holds its own reference to the completion, and that one to the store, so both
    // outlive the local pointers.
    entry.set_completion(completion);
}

}  // namespace

Chord_Dialog_Record* Chord_Dialog() { return The_Dialog.get(); }

Hist_Combo_Pkg::History Completion_Words() {
    Hist_Combo_Pkg::History words;
    // Lower-case forms of the words already taken: after "Triad", a later "triad" is skipped and
    // the first spelling stays.
    std::set<std::string> seen;
    const int32_t count = Chords::Count();
    // Chords are numbered from 1, so the count itself is a valid number.
    for (int32_t n = 1; n <= count; ++n) {
        const std::string name = Chords::Chord_Name(n).chars;
        size_t start = 0;
        // Cuts the name at blanks, commas, colons and parentheses. "Triad (open)" gives "Triad",
        // an empty piece between the blank and the parenthesis, "open", and an empty piece at the
        // end; the length test drops the empty ones. A last word that reaches the end of the name
        // sets start to size + 1, which ends the loop.
        while (start <= name.size()) {
            size_t end = name.find_first_of(" ,:()", start);
            if (end == std::string::npos) end = name.size();
            const std::string word = name.substr(start, end - start);
            // The sorted insertion finds a word of another letter case only where its search
            // probes; the set of lower-case forms keeps each word once wherever it would sort.
            if (word.size() > 1 && word != "and" && word != "of" && word != "with" && seen.insert(Lower_Case(word)).second)
                Hist_Combo_Pkg::Insert_Sorted(word, words);
            start = end + 1;
        }
    }
    return words;
}

void Show_Dialog() {
    // When Open returns false there is nothing to build. Show_Dialog can therefore be called again
    // on an open window without adding its widgets twice.
    if (!The_Dialog.Open({.title = "Show Chord Presence",
                          .help_subject = "CHORDS/MATCH",
                          .default_button = Dialog_Base::Default_Button::Apply,
                          .apply_focus = Dialog_Base::Apply_Focus::Before,
                          .apply = Callbacks::Apply}))
        return;
    Chord_Dialog_Record& dialog = *The_Dialog;
    dialog.Ok_Button->set_can_default(true);
    // The Stop button goes between Apply and Cancel.
    Gtk::Button* stop = Globals::New_Stop_Button("Stop displaying more results");
    dialog.Button_Box->pack_start(*stop, false, false, 0);
    // Positions count from 0, so 2 is the third place; packing alone would leave the button behind
    // those already there.
    dialog.Button_Box->reorder_child(*stop, 2);

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    dialog.Mode_Label = Gtk::manage(new Gtk::Label(""));
    dialog.Mode_Label->set_halign(Gtk::ALIGN_START);
    dialog.Pattern_Combo = Dialog_Base::New_History_Combo(
        Pattern_History, {"Subharmonic", "Harmonic", "M??or Triad", "Minor Triad", "Major Triad", "0", "*"},
        "No text matches any chord, or enter a scale degree, chord name or name pattern: * and ? are wildcards. For a "
        "list of intervals use Analyse:Show locations");
    dialog.Pattern_Entry = &dialog.Pattern_Combo->Entry();
    dialog.Pattern_Entry->set_width_chars(18);
    dialog.Pattern_Entry->set_icon_from_icon_name("edit-find", Gtk::ENTRY_ICON_SECONDARY);
    // This spin starts as the odd limit. Its steps of 2 and 4 keep an odd value odd, as in 3, 5,
    // 7, while the last harmonic moves by 1.
    dialog.First_Spin = New_Spin(Odd_Limit_Value, 1, 1000000, 2, 4, 0.05);
    dialog.Last_Harmonic_Spin = New_Spin(Last_Harmonic_Value, 1, 1000000, 1, 4, 0.05);
    Orvel_Tooltips::Set_Tooltip(*dialog.Last_Harmonic_Spin, "Highest harmonic number of chords to find");
    dialog.Last_Harmonic_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 3));
    dialog.Last_Harmonic_Box->pack_start(*Dialog_Base::New_Label_For("_Last harmonic:", *dialog.Last_Harmonic_Spin), false,
                                         false, 0);
    dialog.Last_Harmonic_Box->pack_start(*dialog.Last_Harmonic_Spin, false, false, 0);
    dialog.First_Row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.First_Row->pack_start(*dialog.Pattern_Combo, true, true, 0);
    dialog.First_Row->pack_start(*dialog.First_Spin, false, false, 0);
    dialog.First_Row->pack_start(*dialog.Last_Harmonic_Box, false, false, 8);
    dialog.First_Row->set_hexpand(true);
    dialog.List_Button = Command_Dialog_Pkg::New_List_Button();
    Orvel_Tooltips::Set_Tooltip(*dialog.List_Button, "Open list to select chord from, then double click or use Find button");
    parameters.attach(*dialog.Mode_Label, 0, 0);
    parameters.attach(*dialog.First_Row, 1, 0);
    parameters.attach(*dialog.List_Button, 2, 0);

    // Taken before the size spin is made, as it gives both of its bounds: a largest chord of 12
    // tones allows -12 to 12. The start value 0 stands for any size.
    Size_Bound = Chords::Max_Chord_Size();
    dialog.Size_Spin = New_Spin(Pattern_Size_Value, -Size_Bound, Size_Bound, 1, 1, 0);
    auto* size_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    size_row->pack_start(*dialog.Size_Spin, false, false, 0);
    size_row->pack_start(*Globals::New_Label("tones, 0 = any size"), false, false, 3);
    dialog.Get_From_Scale_Button = Calc_Button_Pkg::Gtk_New("_Get from scale", "ins-copy.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Get_From_Scale_Button, "Set the chord size according to the current scale size");
    parameters.attach(*Dialog_Base::New_Label_For("_Size:", *dialog.Size_Spin), 0, 1);
    parameters.attach(*size_row, 1, 1);
    parameters.attach(*dialog.Get_From_Scale_Button, 2, 1);

    Dialog_Base::Radio_Column options(dialog, "Options");
    dialog.Pattern_Radio = options.Add("_Position or name pattern search (empty = any)",
                                       "Find chords in current scale at a given position or of a given name or name pattern");
    dialog.Odd_Limit_Radio =
        options.Add("O_dd limit search", "Find chords in current scale up to given odd limit with maximum difference");
    dialog.Harmonic_Radio = options.Add("Ha_rmonic or subharmonic chords search",
                                        "Find chords in current scale with tones between two given harmonics at degree 0. "
                                        "Reverse parameters for subharmonic chords");
    auto* constrain_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Constrained_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("Co_nstrained"), true));
    // Set before the toggled handler is connected below, so restoring the setting does not call
    // Show_Max_Difference during the building.
    dialog.Constrained_Check->set_active(Orvel_Ini::Get_Boolean("Chord_Dialog_Constrain", true));
    Orvel_Tooltips::Set_Tooltip(*dialog.Constrained_Check, "Maximum difference is constraint on pitch differences in chord");
    // Stays empty until Callbacks::Update fills it near the end of the building.
    dialog.Max_Difference_Label = Gtk::manage(new Gtk::Label(""));
    Orvel_Tooltips::Set_Tooltip(*dialog.Max_Difference_Label,
                                "Don't show if any pitch difference exceeds this. 0.0 cents means only just chords will match");
    dialog.Change_Button = Calc_Button_Pkg::Gtk_New("Chan_ge", "apprpref24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Change_Button, "Change the maximum difference in the approximation settings");
    dialog.Show_All_Button = Calc_Button_Pkg::Gtk_New("Show _All", "listtext.png");
    // A fixed command that depends on nothing in the dialog, so it needs no handler in Callbacks.
    Callback_Support::Connect_Button_Command(*dialog.Show_All_Button, "chords/all_show");
    constrain_row->pack_start(*dialog.Constrained_Check, false, false, 0);
    constrain_row->pack_start(*dialog.Max_Difference_Label, false, false, 2);
    constrain_row->pack_start(*dialog.Change_Button, false, false, 8);
    constrain_row->pack_end(*dialog.Show_All_Button, false, false, 2);
    options.Box().pack_start(*constrain_row, false, false, 0);

    // A change of mode toggles two buttons, the one going off and the one coming on, so Set_Mode
    // runs twice and must give the same result when repeated.
    for (Gtk::RadioButton* radio : {dialog.Pattern_Radio, dialog.Odd_Limit_Radio, dialog.Harmonic_Radio})
        radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::Set_Mode(); }));
    dialog.Get_From_Scale_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Get_From_Scale(); }));
    // The handler uses The_Dialog without a test of its own and relies on the While_Open wrapper
    // for that.
    dialog.Constrained_Check->signal_toggled().connect(
        The_Dialog.While_Open([] { Callbacks::Show_Max_Difference(The_Dialog->Constrained_Check->get_active()); }));
    dialog.Change_Button->signal_clicked().connect(
        The_Dialog.While_Open([] { Window_Registry::Show("Option_Dialog_Pkg", {"23"}); }));

    // Before Show, so that the window appears with the maximum difference already in its label.
    Callbacks::Update();
    dialog.Main_Entry = dialog.Pattern_Entry;
    dialog.Show();
    // Called directly because no button has to be toggled for the first mode. It comes before the
    // two connections below, so a spin value changed here does not reach
    // On_Harmonic_Range_Changed.
    Callbacks::Set_Mode();
    dialog.First_Spin->get_adjustment()->signal_value_changed().connect(
        The_Dialog.While_Open([] { Callbacks::On_Harmonic_Range_Changed(); }));
    // Both ends of the range share one handler, since moving either of them can affect the other.
    dialog.Last_Harmonic_Spin->get_adjustment()->signal_value_changed().connect(
        The_Dialog.While_Open([] { Callbacks::On_Harmonic_Range_Changed(); }));
    // Lets the window be drawn before the chord names are gone through. The events may also close
    // it, so the reference dialog must not be used after this line and The_Dialog is tested
    // afresh.
    Main_Loop::Process_Pending_Events();
    if (The_Dialog) Attach_Completion(*The_Dialog->Pattern_Entry);
}

void Show_With_Pattern(const Window_Registry::Arguments& arguments) {
    Show_Dialog();
    // Show_Dialog runs events, so the window may be gone again by now. Without an argument the
    // pattern and the mode stay as they are.
    if (arguments.empty() || !The_Dialog) return;
    // The text goes in first: choosing the radio button may run Set_Mode, which then finds the new
    // pattern in place.
    The_Dialog->Pattern_Entry->set_text(arguments.front());
    The_Dialog->Pattern_Radio->set_active(true);
}

void Install() {
    // Show_With_Pattern serves both ways of opening, as it takes an empty argument list as a plain
    // Show_Dialog.
    The_Dialog.Install("Chord_Dialog_Pkg", Show_With_Pattern);
    // A row chosen in the List of Chords: its name becomes the open dialog's pattern.
    Chord_Play_Hooks::Add_Receiver("Chord_Dialog_Pkg", [](const std::string& search_name, const std::string&) {
        // A closed dialog declines the chord with false and is not opened for it; true reports
        // that the name was taken.
        if (!The_Dialog) return false;
        Show_With_Pattern({search_name});
        return true;
    });
    The_Dialog.Register_Update("Chord_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Chord_Dialog_Pkg
