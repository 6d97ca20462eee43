// Building the recurrent series and polynomial window, and reading the recurrence list.
#include "dialogs/new/series_dialog.hpp"

#include <gtkmm/liststore.h>

#include <fstream>

#include "desktop/scale_desktop.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Series_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Builds the recurrence and polynomial window and supplies its coefficient list and name
// completion. Show_Dialog fills the record held here when Open asks for a new window; the handlers
// in Callbacks reach that same record through Series_Dialog(). On the way, Load_Coefficients turns
// the lines from Read_Series into history entries and completion rows, with Completion_Keys
// cutting the names out of each line. The kind, the checks and the histories live outside the
// record, so they outlast a closed window. Install registers the two names under which the rest of
// the program opens it.
Dialog_Base::Instance<Series_Dialog_Record> The_Dialog;

// A completion row pairs the name that is typed and matched with the coefficient line that ends up
// in the entry. A column gets its index from add(), so one left out there could not address a
// cell.
struct Completion_Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<Glib::ustring> key;
    Gtk::TreeModelColumn<Glib::ustring> line;
    Completion_Columns() {
        add(key);
        add(line);
    }
};
// The model and the code reading its rows must use the same column objects, hence one shared
// record. It is built at the first call, not at program load, when the toolkit's types may not be
// registered yet.
const Completion_Columns& Columns() {
    static const Completion_Columns columns;
    return columns;
}

// Sets the text of the coefficient entry to the whole line of the chosen key; True, so that the
// toolkit does not put the key itself into the entry.
bool On_Match_Selected(const Gtk::TreeModel::iterator& row) {
    // The window is looked up at the moment of the choice, not captured when the signal is
    // connected; without an open window the choice changes nothing.
    if (Series_Dialog_Record* dialog = Series_Dialog(); dialog != nullptr)
        dialog->Coefficient_Entry->set_text((*row)[Columns().line]);
    return true;
}

// The group is taken by reference because each button joins it. The first button of a group starts
// active, so the order of the calls decides the default: "_Linear values" and "_Recurrent series
// ". The final true makes the underscore mark the access key.
Gtk::RadioButton* New_Radio(Gtk::RadioButton::Group& group, std::string_view label) {
    return Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
}

// A picture beside a widget, as one row.
Gtk::Box* Picture_Row(std::string_view picture, Gtk::Widget& widget) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    row->pack_start(*Globals::Image_From_File(picture), false, false, 0);
    row->pack_start(widget, false, false, 0);
    return row;
}

// The history of the coefficients: "1 ", then the file's entries in file order before the empty
// row; and the completion over their names.
void Load_Coefficients(Series_Dialog_Record& dialog) {
    // This runs for each newly built window while the history lasts for the whole run, so entries
    // are added only if absent; plain adding would double the list at the second opening.
    Hist_Combo_Pkg::Add_If_Absent("1 ", Coefficient_History, true);
    const bool exclude = Orvel_Ini::Get_Boolean("Series_Dialog_Coef_Excl", false);
    // No value and an empty list differ: without a value the Fibonacci line is offered, while a
    // file that was read but has no entries adds nothing.
    const std::optional<std::vector<Series_Entry>> entries = Read_Series(Scale_Home::Home_File("series.par"), exclude);
    // Created even when the file gives nothing, so the completion below has a model in either
    // case; it is then simply empty.
    Glib::RefPtr<Gtk::ListStore> keys = Gtk::ListStore::create(Columns());
    if (!entries) {
        Hist_Combo_Pkg::Add_If_Absent("1 1 1 (Fibonacci)", Coefficient_History, true);
    } else {
        std::vector<std::string> lines;
        lines.reserve(entries->size());
        for (const Series_Entry& entry : *entries) lines.push_back(entry.line);
        Hist_Combo_Pkg::Add_All_If_Absent(lines, Coefficient_History);
        for (const Series_Entry& entry : *entries) {
            for (const std::string& key : entry.keys) {
                // One row per key, each with the same full line: "1 1 1 (Fibonacci, Lucas)" gives
                // a row for "Fibonacci, Lucas" and one for "Lucas", and choosing either writes the
                // whole line.
                Gtk::TreeModel::Row row = *keys->append();
                // Both cells go through the display conversion because Glib::ustring holds UTF-8,
                // which a plain std::string does not promise.
                row[Columns().key] = Scale_Win_Interface::To_Display_Text(key);
                row[Columns().line] = Scale_Win_Interface::To_Display_Text(entry.line);
            }
        }
    }
    dialog.Completion = Gtk::EntryCompletion::create();
    dialog.Completion->set_model(keys);
    // Typing is matched against the key and the popup shows it; the line column stays hidden and
    // is read only after a choice.
    dialog.Completion->set_text_column(Columns().key);
    // The false at the end connects this handler ahead of the toolkit's own one. Connected after
    // it, the bare key would already have been put into the entry and returning true would come
    // too late.
    dialog.Completion->signal_match_selected().connect(
        Guarded([](const Gtk::TreeModel::iterator& row) { return On_Match_Selected(row); }, true),
        false);
}

}  // namespace

// For "1 1 1 (Fibonacci, Lucas)" start is 7 and end is 23, so names is "Fibonacci, Lucas". The
// first pass stores all of it, finds the comma at 9 and sets piece to 10; the second takes "
// Lucas", drops the blank, stores "Lucas" and finds no further comma.
std::vector<std::string> Completion_Keys(std::string_view line) {
    std::size_t start = line.find('(');
    start = start == std::string_view::npos ? 0 : start + 1;
    // The search begins at start, so a ")" standing before the first "(" is passed over: "a) (b)"
    // gives the key "b".
    const std::size_t end = line.find(')', start);
    // A line of bare coefficients ends here without keys. It still appears in the history list,
    // but completion cannot find it.
    if (end == std::string_view::npos) return {};
    const std::string_view names = line.substr(start, end - start);
    std::vector<std::string> keys;
    for (std::size_t piece = 0;;) {
        // The key runs on past the next comma, so someone who types the second name still sees the
        // names that follow it.
        std::string_view key = names.substr(piece);
        // For a piece that is empty or all blanks the search returns npos; the min limits the cut
        // to the length of the key, since removing more than that is undefined. The empty key is
        // still stored, so "()" gives one empty key.
        key.remove_prefix(std::min(key.find_first_not_of(' '), key.size()));
        keys.emplace_back(key);
        const std::size_t comma = names.find(',', piece);
        if (comma == std::string_view::npos) break;
        // After a trailing comma piece equals the length of names, which substr still accepts, and
        // the last key is empty.
        piece = comma + 1;
    }
    return keys;
}

std::optional<std::vector<Series_Entry>> Read_Series(const std::string& file, bool exclude_pure_octaves) {
    // Set apart from the returned list, this flag lets a read that broke off part way still
    // deliver the lines before the break.
    bool failed = false;
    const std::optional<std::vector<std::string>> lines = Hist_Combo_Pkg::Read_List_File(file, 0, &failed);
    if (!lines) return std::nullopt;
    std::vector<Series_Entry> entries;
    for (const std::string& line : *lines) {
        // The test looks at the whole line, not only the names, and is case-sensitive.
        if (exclude_pure_octaves && line.find("PO)") != std::string::npos) continue;
        entries.push_back({line, Completion_Keys(line)});
    }
    // Checked after the filter, so a failed read whose lines were all left out as pure octaves
    // also counts as unreadable and leads to the Fibonacci entry.
    if (failed && entries.empty()) return std::nullopt;  // an overlong line or a failed read: keep what came before
    return entries;
}

Series_Dialog_Record* Series_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // True means a new record has to be filled. Otherwise the block is skipped, texts already in
    // the entries stay, and only the kind is set at the end.
    if (The_Dialog.Open({.title = "New Linear Recurrence Series Scale",
                         .help_subject = "POLYNOMIAL",
                         .placement = Dialog_Base::Placement::Stored_Position,
                         .position_key = "Series_Dialog_Pos",
                         .geometry = Dialog_Base::Geometry::Width,
                         .size_key = "Series_Dialog_Size",
                         .default_width = 550,
                         .apply = Callbacks::Apply})) {
        Series_Dialog_Record& dialog = *The_Dialog;
        Gtk::Grid* table = &dialog.Add_Table("Parameters");

        // Starts at 12 tones, moves by 1 or by 10 a page, and shows no decimals. Refresh_Kind
        // later moves the lower bound but reads the upper one back from here, so this is where the
        // maximum is set.
        dialog.Size_Spin = Gtk::manage(new Gtk::SpinButton(
            Gtk::Adjustment::create(12, 1, Scale_Desktop::Max_Scale_Size() - 1, 1, 10, 0), 0, 0));
        dialog.Size_Spin->set_activates_default(true);
        // Left blank here; Refresh_Kind writes the order whenever the coefficients change.
        dialog.Order_Label = Gtk::manage(new Gtk::Label());
        auto* size_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
        size_row->pack_start(*dialog.Size_Spin, false, false, 0);
        size_row->pack_start(*Globals::New_Label("tones"), false, false, 0);
        size_row->pack_start(*dialog.Order_Label, false, false, 10);
        table->attach(*Dialog_Base::New_Label_For("Scale si_ze:", *dialog.Size_Spin), 0, 0);
        table->attach(*size_row, 1, 0, 2, 1);

        // Has to come first: it fills the history that the combo is made from and creates the
        // completion that is attached to the entry two steps later.
        Load_Coefficients(dialog);
        dialog.Coefficient_Combo = Dialog_Base::New_History_Combo(Coefficient_History, {});
        dialog.Coefficient_Entry = &dialog.Coefficient_Combo->Entry();
        dialog.Coefficient_Entry->set_completion(dialog.Completion);
        dialog.Coefficient_Combo->set_hexpand(true);
        table->attach(*Dialog_Base::New_Label_For("Coe_fficients:", *dialog.Coefficient_Entry), 0, 1);
        table->attach(*dialog.Coefficient_Combo, 1, 1, 2, 1);

        // The presets hold from one to six values, so a recurrence with two to seven coefficients
        // finds at least one that fits.
        dialog.Initial_Combo = Dialog_Base::New_History_Combo(
            Initial_History,
            {"1 1 1 1 1 1", "1 1 1 1 1", "1 1 1 1", "1 1 1", "1 0 0", "2 2", "1 3", "1 1", "0 1", "10", "9", "8", "7", "6",
             "5", "4", "3", "2", "1"},
            "Enter the initial numbers of the series, separated by spaces. Must be one less than the number of coefficients "
            "and not all zeroes");
        dialog.Initial_Entry = &dialog.Initial_Combo->Entry();
        dialog.Initial_Combo->set_hexpand(true);
        table->attach(*Dialog_Base::New_Label_For("_Initial values:", *dialog.Initial_Entry), 0, 2);
        table->attach(*dialog.Initial_Combo, 1, 2, 2, 1);

        auto* random_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
        dialog.Clear_Button = Calc_Button_Pkg::Gtk_New("", "gtk-clear", true);
        dialog.Random_Button = Calc_Button_Pkg::Gtk_New("Ran_dom", "rnumber.png");
        Orvel_Tooltips::Set_Tooltip(*dialog.Random_Button,
                                    "Fill initial values with nondecreasing nonnegative random numbers. First initial value can "
                                    "be given in entry. Maximum increment in orvel.ini: Series_Random_Max 4");
        dialog.Random_Increasing_Button = Calc_Button_Pkg::Gtk_New("Random _Increasing", "rnumberup.png");
        Orvel_Tooltips::Set_Tooltip(*dialog.Random_Increasing_Button,
                                    "Fill initial values with increasing nonnegative random numbers. First initial value can be "
                                    "given in entry. Maximum increment in orvel.ini: Series_Random_Max 4");
        for (Gtk::Button* button : {dialog.Clear_Button, dialog.Random_Button, dialog.Random_Increasing_Button})
            random_row->pack_start(*button, false, false, 0);
        table->attach(*random_row, 1, 3, 2, 1);

        // The frame gets a label widget instead of fixed text because its caption depends on the
        // kind: Refresh_Kind switches it between "Coefficients are" and "Initial values are".
        dialog.Values_Label = Gtk::manage(new Gtk::Label());
        Gtk::Frame& values = dialog.Add_Frame("");
        values.set_label_widget(*dialog.Values_Label);
        auto* value_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 10));
        values.add(*value_row);
        Gtk::RadioButton::Group value_kinds;
        dialog.Linear_Radio = New_Radio(value_kinds, "_Linear values");
        dialog.Logarithmic_Radio = New_Radio(value_kinds, "Lo_garithmic values");
        dialog.Cents_Radio = New_Radio(value_kinds, "C_ents values");
        for (Gtk::RadioButton* radio : {dialog.Linear_Radio, dialog.Logarithmic_Radio, dialog.Cents_Radio})
            value_row->pack_start(*radio, false, false, 0);

        auto* kind_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 10));
        dialog.Add_Frame("Kind").add(*kind_row);
        // A group of its own, so that choosing the kind leaves the choice of linear, logarithmic
        // or cents values alone.
        Gtk::RadioButton::Group kinds;
        dialog.Series_Radio = New_Radio(kinds, "_Recurrent series ");
        dialog.Polynomial_Radio = New_Radio(kinds, "_Polynomial");
        Orvel_Tooltips::Set_Tooltip(*dialog.Polynomial_Radio,
                                    "Instead of a recurrent series scale, make a polynomial scale with the degree number as variable");
        kind_row->pack_start(*Picture_Row("series.png", *dialog.Series_Radio), false, false, 0);
        kind_row->pack_start(*Picture_Row("polyno.png", *dialog.Polynomial_Radio), false, false, 0);

        auto* checks = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
        checks->set_border_width(5);
        dialog.Content().pack_start(*checks, false, false, 0);
        // Each of the three rows receives the flag that Apply stores, which is how the choice last
        // applied reaches a newly built window.
        const Dialog_Base::Check_Row normalize = Dialog_Base::New_Normalize_Check(Normalize_Result);
        const Dialog_Base::Check_Row unison =
            Dialog_Base::New_Check_Row(Globals::Image_From_File("del1.png"), "_Delete 1/1 from result scale",
                                       "It's not part of the recurrence series, but one might keep it in", Delete_Unison);
        const Dialog_Base::Check_Row unique =
            Dialog_Base::New_Check_Row(Globals::Image_From_File("unique.png"), "Delete d_uplicates from result scale",
                                       "Remove all duplicate pitches, not necessary if you normalize", Remove_Duplicates);
        dialog.Normalize_Check = normalize.check;
        dialog.Delete_Unison_Check = unison.check;
        dialog.Unique_Check = unique.check;
        for (const Dialog_Base::Check_Row& row : {normalize, unison, unique}) checks->pack_start(*row.row, false, false, 0);

        auto* root_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 10));
        root_row->set_border_width(5);
        dialog.Content().pack_start(*root_row, false, false, 0);
        dialog.Find_Root_Button = Calc_Button_Pkg::Gtk_New("Find Polynomial _Root", "polyno24.png");
        Orvel_Tooltips::Set_Tooltip(*dialog.Find_Root_Button,
                                    "Find the real root(s) of the characteristic polynomial with the given series coefficients, or "
                                    "if Kind is set to Polynomial, of the polynomial given");
        dialog.Convergents_Button = Calc_Button_Pkg::Gtk_New("Sho_w Convergents", "conv24.png");
        Orvel_Tooltips::Set_Tooltip(*dialog.Convergents_Button,
                                    "Show the convergents of the root of the characteristic polynomial, and calculates the root(s) "
                                    "first");
        root_row->pack_start(*dialog.Find_Root_Button, false, false, 0);
        root_row->pack_start(*dialog.Convergents_Button, false, false, 0);

        // Called once by hand, as no signal has fired yet, to set the title, captions, tooltip and
        // button states. It touches the combos, the labels, the spin button and both radio groups'
        // surroundings, so it must stay below their creation.
        Callbacks::Refresh_Kind();
        // One connection covers both directions, because a radio button emits toggled when it
        // loses the active state as well as when it gains it.
        dialog.Polynomial_Radio->signal_toggled().connect(Guarded([] { Callbacks::Refresh_Kind(); }));
        // Both entries are watched because OK depends on comparing their item counts; a change in
        // either can make them fit or stop fitting.
        dialog.Coefficient_Entry->signal_changed().connect(Guarded([] { Callbacks::Refresh_Kind(); }));
        dialog.Initial_Entry->signal_changed().connect(Guarded([] { Callbacks::Refresh_Kind(); }));
        dialog.Clear_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Clear(); }));
        // The argument is the smallest step between neighbouring values: 0 lets a value repeat, 1
        // forces each to be larger than the one before.
        dialog.Random_Button->signal_clicked().connect(Guarded([] { Callbacks::Fill_Random(0); }));
        dialog.Random_Increasing_Button->signal_clicked().connect(Guarded([] { Callbacks::Fill_Random(1); }));
        dialog.Find_Root_Button->signal_clicked().connect(Guarded([] { Callbacks::Find_Root(); }));
        dialog.Convergents_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Show_Convergents(); }));
        dialog.Main_Entry = dialog.Size_Spin;
        dialog.Show();
    }
    // Opened or brought to the front: the kind as last applied (or as another window set it).
    Series_Dialog_Record& dialog = *The_Dialog;
    (Polynomial_Kind ? dialog.Polynomial_Radio : dialog.Series_Radio)->set_active(true);
}

void Show_Polynomial(const Window_Registry::Arguments& arguments) {
    // Set before Show_Dialog, whose last step activates the radio button from this flag. That also
    // switches a window that was already open.
    Polynomial_Kind = true;
    Show_Dialog();
    if (!The_Dialog) return;
    The_Dialog->Linear_Radio->set_active(true);
    // Writing the text emits changed, so Refresh_Kind brings the order label up to date. Without
    // an argument the entry keeps what it had.
    if (!arguments.empty()) The_Dialog->Coefficient_Entry->set_text(arguments.front());
}

// The second name is looked up as a string by its callers, so renaming it here means renaming it
// there too.
void Install() {
    The_Dialog.Install("Series_Dialog_Pkg", Show_Dialog);
    Window_Registry::Register("Series_Dialog_Pkg.Show_Polynomial", Show_Polynomial);
}

}  // namespace Series_Dialog_Pkg
