// The Modes window's handlers: filling the list for the scale's size, showing the selected mode's
// degrees and note names, applying it with MODE, the search, the context menu, and the closing.
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/entrycompletion.h>
#include <gtkmm/separatormenuitem.h>
#include <pango/pango.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/hist_combo_list.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_bounded.hpp"
#include "settings/orvel_ini.hpp"
#include "views/analyse/seven_dialog_callbacks.hpp"
#include "views/modify/mode_dialog.hpp"

namespace Mode_Dialog_Pkg::Callbacks {

namespace {

using Callback_Support::Guarded;
using Main_Window_Pkg::Parts::Popup_Row;

// The limit counts bytes and holds for two texts: Mode_Degrees cuts its degree text to it, and
// Note_Names stops adding names once it is reached.
inline constexpr std::size_t Note_Text_Capacity = 256;

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }
std::string Image(int i) { return Int_Utilities::Image(i); }
std::string Display(std::string_view text) { return Scale_Win_Interface::To_Display_Text(text); }
// The remainder in 0 .. n-1, also for a negative a, where C++'s % would give a negative result:
// Mod(-1, 12) is (-1 + 12) % 12 = 11. A zero n would divide by zero, so callers make sure that the
// scale size or the row count is at least 1.
int Mod(int a, int n) { return ((a % n) + n) % n; }
int Scale_Size() { return Scale_Desktop::Current_Length(); }

// The selected row, when a mode is selected (not the row that tells that none fits).
Gtk::TreeModel::iterator Selected_Row(Mode_Dialog_Record& window) {
    // The message row that Update adds for an empty list is in the store but not in Row_Count, so
    // the count tells whether a selected row carries a catalogue entry.
    if (Row_Count < 1) return {};
    return window.Selection->get_selected();
}

// The row is dereferenced without a test, so it must be valid. The result is the 1-based catalogue
// number that Update stored, not the row's place in the list.
int Entry_Of(Mode_Dialog_Record& window, const Gtk::TreeModel::iterator& row) {
    return (*row)[window.Columns.Entry];
}

// The selected mode's steps as Steps_Image takes them.
Modes::Step_Array Selected_Steps() {
    // Mode_Steps may be longer than the selected mode, because Show_Selection replaces it only
    // when it is too short. The copy has exactly Step_Count elements, so no steps left by an
    // earlier, longer mode get into the text.
    Modes::Step_Array steps(1, Step_Count);
    for (int i = 1; i <= Step_Count; ++i) steps(i) = Mode_Steps(i);
    return steps;
}

// The argument is the degree the steps start from: commands pass First_Degree, while the interval
// pattern dialog gets the steps from 0.
std::string Steps_Text(int first) { return Modes::Steps_Image(Selected_Steps(), first, false); }

// The trailing blank belongs to the verb, as callers append the name or the steps directly.
std::string Command_Verb() { return Complement_Active() ? "mode/complement " : "mode "; }

// The catalogue's name text as the list shows it: Pango markup, or the plain text when it does
// not read as markup (a name with a bare "&" or "<").
std::string Names_Markup(int entry) {
    const std::string names = Display(Modes::Mode_Name(entry));
    // With null for the outputs the parser serves as a check alone, and -1 tells it that the text
    // ends at its null character. Without this test a bare "&" would make the cell's markup
    // invalid and the name would not show.
    if (pango_parse_markup(names.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr)) return names;
    return Glib::Markup::escape_text(names).raw();
}

// The words of the names of the listed modes, two characters or more, sorted, each once.
Hist_Combo_Pkg::History Completion_Words(int n) {
    Hist_Combo_Pkg::History words;
    for (int i = 1; i <= Modes::Count(); ++i) {
        if (Modes::Mode_Division(i) != n) continue;
        const std::string name = Modes::Mode_Name(i);
        std::string word;
        // The loop runs one place past the end and reads a blank there, so that the last word is
        // closed like the others. For "Dorian, D" it inserts "Dorian" at the comma and reaches "D"
        // at the added blank.
        for (std::size_t k = 0; k <= name.size(); ++k) {
            const char c = k < name.size() ? name[k] : ' ';
            if (std::string_view(" ,:()").find(c) == std::string_view::npos) {
                word += c;
                continue;
            }
            // The length test also drops the empty words that arise between adjacent separators,
            // as in ", " or ") (".
            if (word.size() >= 2) Hist_Combo_Pkg::Insert_Sorted(word, words);
            word.clear();
        }
    }
    return words;
}

// Replaces the completion of the search entry with one for scale size n and empties the entry, so
// no search text for the former size remains. The words are stored as display text, and
// Search_Mode converts the entry's text back before it compares.
void Attach_Completion(Mode_Dialog_Record& window, int n) {
    // This record may go at the end of the function: the store takes its column types when it is
    // created, and the completion keeps the column's index.
    Gtk::TreeModelColumnRecord columns;
    Gtk::TreeModelColumn<Glib::ustring> text;
    columns.add(text);
    Glib::RefPtr<Gtk::ListStore> store = Gtk::ListStore::create(columns);
    for (const std::string& word : Completion_Words(n)) (*store->append())[text] = Display(word);
    Glib::RefPtr<Gtk::EntryCompletion> completion = Gtk::EntryCompletion::create();
    completion->set_model(store);
    completion->set_text_column(text);
    window.Search_Entry->set_text("");
    window.Search_Entry->set_completion(completion);
}

// The degree list of the selected mode from First_Degree, with its text ("Degrees:" follows).
struct Degree_List {
    std::vector<int> degrees;
    std::string text;
};

// Sums the steps up from First_Degree. With n = 12, First_Degree 0 and steps 2 2 1 2 2 2 1 the
// plain list is 0 2 4 5 7 9 11 12, both ends included. The complement takes the degrees skipped
// between them: 1 3 6 8 10.
Degree_List Mode_Degrees(int n, bool complement) {
    Degree_List list;
    // One octave has at most n + 1 degrees when both ends count, so this bounds both branches,
    // whatever the steps add up to.
    const std::size_t most = static_cast<std::size_t>(n) + 1;
    int f = First_Degree;
    if (!complement) {
        list.degrees.push_back(f);
        list.text = Image(f);
        for (int i = 1; i <= Step_Count && list.degrees.size() < most; ++i) {
            f += Mode_Steps(i);
            list.degrees.push_back(f);
            list.text += Image(f);
            // Degrees from n upwards also show their place within the octave, unless the mode
            // starts at 0. With n = 12 and First_Degree 2, degree 14 is followed by (2), and 12 by
            // (0).
            if (f >= n && First_Degree != 0) list.text += " (" + std::to_string(Mod(f, n)) + ")";
        }
    } else {
        for (int i = 1; i <= Step_Count && list.degrees.size() < most; ++i) {
            const int s = Mode_Steps(i);
            // The bounds leave out both the degree the step starts from and the one it reaches. A
            // step of 3 from degree 4 gives 5 and 6, and a step of 1 gives nothing.
            for (int g = f + 1; g < f + s && list.degrees.size() < most; ++g) {
                list.degrees.push_back(g);
                list.text += Image(g);
            }
            f += s;
        }
    }
    // The text alone is shortened. The vector keeps its degrees, so Note_Names works from the full
    // list.
    if (list.text.size() > Note_Text_Capacity) list.text.resize(Note_Text_Capacity);
    return list;
}

// The note names of the degrees in the current notation, joined without separators; " __" for a
// degree without a name.
std::string Note_Names(const std::vector<int>& degrees) {
    std::string names;
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    for (const int g : degrees) {
        // The placeholder is set first and replaced only when a name is found, so both a pitch
        // without a name and one that raises an error leave one entry per degree.
        std::string name = " __";
        // The try block is inside the loop, so an error at one degree does not lose the names of
        // the degrees after it.
        try {
            const Pitches::Pitch p = Scale_Bounded::Pitch_Of(scale, g);
            if (Pitch_Notations::Has_Note_Name(p, Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch,
                                               Scale_Desktop::Tolerance))
                name = String_Utilities::Replace_Pattern(
                    ".0", "",
                    Pitch_Notations::Pitch_Name(p, Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch,
                                                Scale_Desktop::Tolerance));
        } catch (const Orvel_Error&) {
            // A pitch that cannot be named keeps its place.
        }
        names += name;
        // The name that reaches the limit has already been added, so the text can be too long
        // here, and Cut then brings it back to the capacity.
        if (names.size() >= Note_Text_Capacity) break;
    }
    Text_Characters::Cut(names, Note_Text_Capacity);
    return names;
}

void Set_Wrapped(Gtk::Label& label, const std::string& text) {
    label.set_text(text);
    // The length is in bytes, so names with multi-byte characters wrap a little earlier than 50
    // visible characters. Wrapping is switched both ways, as the label is reused for each
    // selection.
    label.set_line_wrap(text.size() > 50);
}

// A new selection passes false for resound, while a change of the first degree or of the
// complement check passes true.
void Push_To_Clavier(bool resound) { Seven_Dialog_Pkg::Callbacks::Update(resound, false); }

// Another row means another mode, so Reset is true and the steps and first degree are read anew
// from the catalogue.
void On_Selection_Changed() {
    Show_Selection(true);
    Push_To_Clavier(false);
}

// Serves the first-degree spin and the complement check. Reset is false because the mode stays the
// same, and reading it again would overwrite the degree the user has just set.
void On_Choice_Changed() {
    Show_Selection(false);
    Push_To_Clavier(true);
}

// True when MODE, given Name, takes exactly the selected mode: Name matches one mode of the
// scale's size, and the first mode it matches in the whole catalogue (the one MODE takes) has the
// selected mode's steps and first degree.
bool Name_Finds_Selected_Mode(const std::string& name, int n) {
    if (name.empty()) return false;
    try {
        // The array has room for the longest mode in the catalogue, since the search over all
        // sizes may match a mode longer than the selected one. The 1 keeps it from being empty.
        Modes::Step_Array found(1, std::max({Modes::Max_Mode_Size(), Step_Count, 1}));
        // The first search is limited to size n and must match once. A name that fits two modes of
        // this size is ambiguous, so the steps are used instead.
        if (Modes::Find_Mode(name, n, found).Matches != 1) return false;
        // MODE looks in the whole catalogue.
        const Modes::Found_Mode match = Modes::Find_Mode(name, 0, found);
        // The array starts at 1, so a match whose Last is 7 has 7 steps. The start and the count
        // are compared before the steps, which keeps the loop below within the part that was
        // filled.
        if (match.Start != First_Degree || match.Last - found.First() + 1 != Step_Count) return false;
        for (int i = 1; i <= Step_Count; ++i)
            if (found(found.First() + i - 1) != Mode_Steps(i)) return false;
        return true;
    } catch (const Orvel_Error&) {
        // A name that reads as no pattern is applied by its steps.
        return false;
    }
}

// "mode " (or "mode/complement ") and the selected mode's first name when it names it alone at
// its own first degree, else its steps from First_Degree.
std::string Apply_Line(Mode_Dialog_Record& window, const Gtk::TreeModel::iterator& row) {
    const std::string name = Modes::Mode_First_Name(Entry_Of(window, row));
    // A name can stand for the mode only at its catalogue first degree. For a mode that starts at
    // 0 with the spin turned to 2, the comparison fails, the catalogue search is skipped, and the
    // line lists the steps from 2.
    const bool by_name = First_Degree == Reduced_First && Name_Finds_Selected_Mode(name, Scale_Size());
    return Command_Verb() + (by_name ? name : Steps_Text(First_Degree));
}

void Append_Separator(Gtk::Menu& menu) { menu.append(*Gtk::manage(new Gtk::SeparatorMenuItem())); }

// Adds the item and ties its activation to Menu_Action through its one-letter code. The code '\0'
// leaves the activation unconnected, for an item that gets a command of its own. The handler
// captures the letter and not the window, which Menu_Action looks up again when it runs.
Gtk::MenuItem* Append_Item(Gtk::Menu& menu, Gtk::MenuItem* item, char action, std::string_view tooltip, bool sensitive) {
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*item, tooltip);
    item->set_sensitive(sensitive);
    if (action != '\0')
        item->signal_activate().connect(Guarded([action] { Menu_Action(std::string(1, action)); }));
    menu.append(*item);
    return item;
}

// The row's code becomes the action letter, so a letter used here needs a matching case in
// Menu_Action.
Gtk::MenuItem* Append_Row(Gtk::Menu& menu, const Popup_Row& row, bool sensitive) {
    return Append_Item(menu, Main_Window_Pkg::Parts::New_Popup_Item(row), row.code, row.tooltip, sensitive);
}

// The menu is built anew at each opening, so the check mark is just a picture of the flag at that
// moment. The flag itself is flipped by Menu_Action.
void Append_Check(Gtk::Menu& menu, std::string_view label, bool active, char action, std::string_view tooltip) {
    auto* check = Gtk::manage(new Gtk::CheckMenuItem(T(label), true));
    // The state first: connecting afterwards toggles nothing.
    check->set_active(active);
    Append_Item(menu, check, action, tooltip, true);
}

// Opens a window of the dialogs and hands it the selected mode's first name through its service,
// when that service is there.
void Hand_Name_To(std::string_view window_name, std::string_view service, const std::string& name) {
    // The window is opened before the name is sent. If the service is not registered, the dialog
    // still opens, without the name.
    Window_Registry::Show(window_name);
    if (Window_Registry::Is_Registered(service)) Window_Registry::Show(service, {name});
}

void Present_Main_Window() {
    if (Main_Window_Pkg::Main_Window != nullptr) Callback_Support::Present_Window(*Main_Window_Pkg::Main_Window);
}

// Show_Selection, the copy option and the opening of the clavier send the chord through this one
// call, so that they agree on its options.
void Fill_Clavier_Chord() { Seven_Dialog_Pkg::Callbacks::Fill_Chord(false, true, false, false); }

}  // namespace

std::string No_Modes_Text(int n) { return T("no modes of size") + Image(n) + T(" found in modenam.par"); }

// Gives false when the window is closed, so it can be called at any time.
bool Complement_Active() {
    Mode_Dialog_Record* window = Instance();
    return window != nullptr && window->Complement_Check->get_active();
}

// Brings the window in line with the current scale. When the size is unchanged the rows stay and
// only the selection is shown again. Otherwise the list, title, status, columns and completion are
// rebuilt for the new size.
void Update() {
    Mode_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const int n = Scale_Size();
    if (n == List_Size) {
        Show_Selection(true);
        return;
    }
    List_Size = n;
    // With -1 the next search begins at row 0, since Search_Mode starts at Last_Row + 1.
    Last_Row = -1;
    // The count is zeroed before the model is detached and emptied, so a selection signal that
    // comes in between finds no selected row instead of an old entry.
    Row_Count = 0;

    // The list is filled with the model detached from the view.
    Glib::RefPtr<Gtk::ListStore> store = window->Mode_Store;
    window->Mode_View->unset_model();
    store->clear();
    const Mode_Columns& c = window->Columns;
    // An entry without steps (division 0) is no mode, also not of an empty scale.
    for (int i = 1; n >= 1 && i <= Modes::Count(); ++i) {
        if (Modes::Mode_Division(i) != n) continue;
        const Gtk::TreeModel::Row row = *store->append();
        row[c.Steps] = Display(Modes::Mode_Steps_Image(i));
        row[c.Names] = Names_Markup(i);
        row[c.Size] = Modes::Mode_Size(i);
        // The row keeps its catalogue number, because modes of other sizes are skipped and the
        // row's position says nothing about the entry.
        row[c.Entry] = i;
        row[c.Properties] = Modes::Mode_Properties(i);
        ++Row_Count;
    }
    window->Mode_View->set_model(store);

    window->set_title(T("Apply Mode of Size") + Image(n));
    window->Status_Label->set_text(T("Scale size:") + Image(n) + T(", number of modes:") + Image(Row_Count));
    if (Row_Count == 0) {
        (*store->append())[c.Names] = "<span style=\"italic\">" + Glib::Markup::escape_text(Display(No_Modes_Text(n))).raw() + "</span>";
        // The message row is no mode, so selecting or activating it must not reach the handlers.
        // The flag remembers the blocked state between updates, so that they are released when a
        // later size has modes again.
        if (!Handlers_Blocked) {
            window->Changed_Handler.block();
            window->Activated_Handler.block();
            Handlers_Blocked = true;
        }
    } else if (Handlers_Blocked) {
        window->Changed_Handler.unblock();
        window->Activated_Handler.unblock();
        Handlers_Blocked = false;
    }
    Show_Selection(true);
    window->Search_Box->set_sensitive(Row_Count >= 1);
    Show_Size = Orvel_Ini::Get_Boolean("Mode_Dialog_Show_Size", true);
    // The column is hidden for an empty list, as the message row would otherwise show a size of
    // its own.
    window->Size_Column->set_visible(Row_Count >= 1 && Show_Size);
    Show_Props = Orvel_Ini::Get_Boolean("Mode_Dialog_Show_Props", false);
    window->Props_Column->set_visible(Show_Props && Row_Count >= 1);
    window->Mode_View->columns_autosize();
    window->show_all();
    Scale_Win_Interface::Process_Pending_Events();
    // The events may have closed the window.
    window = Instance();
    if (window == nullptr) return;
    if (Row_Count >= 1) {
        Attach_Completion(*window, n);
        // The search column is set after the model, because the view drops it when its model is
        // taken away.
        window->Mode_View->set_search_column(window->Columns.Names);
        window->Ok_Button->grab_default();
    }
}

// Shows the selected mode and keeps the shared state the commands use: Mode_Steps, Step_Count,
// First_Degree and Note_Text. With Reset true the steps and first degree come from the catalogue.
// With Reset false the steps stay and just the first degree is taken from the spin button. Without
// a selection the state is cleared.
void Show_Selection(bool Reset) {
    Mode_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const int n = Scale_Size();
    const bool c = window->Complement_Check->get_active();
    const Gtk::TreeModel::iterator row = Selected_Row(*window);
    // The size test protects the range 0 .. n - 1 and the divisions by n below from an empty
    // scale.
    const bool selected = static_cast<bool>(row) && n >= 1;
    window->Ok_Button->set_sensitive(selected);
    window->Apply_Button->set_sensitive(selected);
    window->Complement_Box->set_sensitive(selected);
    Note_Text.clear();
    if (selected) {
        if (Reset) {
            window->First_Degree_Spin->set_range(0, n - 1);
            const int entry = Entry_Of(*window, row);
            // The array grows when the mode needs more room and does not shrink. Its length
            // therefore says nothing about the mode, and Step_Count is the number to use.
            if (Mode_Steps.Length() < Modes::Mode_Size(entry)) Mode_Steps = Modes::Step_Array(1, Modes::Mode_Size(entry));
            const Modes::Steps_Of_Entry got = Modes::Get_Steps(entry, Mode_Steps);
            Step_Count = got.Size;
            First_Degree = got.Start;
            Reduced_First = Mod(First_Degree, n);
            // Changing the spin's value emits the signal that Connect_Handlers ties to
            // On_Choice_Changed, so the steps and their count are stored before this call.
            window->First_Degree_Spin->set_value(Reduced_First);
        } else {
            // The spin button holds a double, and rounding keeps a value such as 2.9999 from being
            // cut to 2.
            First_Degree = static_cast<int>(std::lround(window->First_Degree_Spin->get_value()));
        }
        const Degree_List degrees = Mode_Degrees(n, c);
        Note_Text = degrees.text;
        Set_Wrapped(*window->Degrees_Label, T("Degrees:") + Note_Text);
        // Note_Text is used twice: the degrees were needed for the label above, and from here on
        // it holds the note names, which the menu's action 'm' puts on the command line.
        Note_Text = Note_Names(degrees.degrees);
        Set_Wrapped(*window->Names_Label, Display(Note_Text));
        // Remembering the row makes the next search go on after the mode the user has selected,
        // not after the last one found.
        Last_Row = window->Mode_Store->get_path(row)[0];
    } else {
        window->Degrees_Label->set_text("");
        window->Names_Label->set_text("");
        window->First_Degree_Spin->set_value(0);
        First_Degree = 0;
        // A step count of 0 is what makes Apply_Selected_Mode and Menu_Action treat the mode as
        // absent.
        Step_Count = 0;
        Last_Row = -1;
    }
    // The tooltip names the notation, which can change while the window is open, so it is set
    // again at each display.
    Orvel_Tooltips::Set_Tooltip(*window->Names_Label, T("Note names in current notation ") +
                                                          std::string(Pitch_Notations::Code_Text(Pitch_Notations::Current_Notation)) +
                                                          T(" and current offset"));
    if (selected && Copy_Clavier) Fill_Clavier_Chord();
    if (Focus_Clavier) Seven_Dialog_Pkg::Callbacks::Present_Clavier();
}

void Apply_Selected_Mode(bool Close) {
    Mode_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const Gtk::TreeModel::iterator row = Selected_Row(*window);
    if (!row || Step_Count < 1) return;
    // The line needs the window and its row, so it is made before Close_Window may end both.
    const std::string line = Apply_Line(*window, row);
    if (Close) {
        Callback_Support::Store_Frame_Position(*window, "Mode_Dialog_Pos");
        Close_Window();
    }
    // The command runs after the closing, from the text alone, and uses neither the window nor the
    // row.
    Callback_Support::Execute_Command(line);
}

// Looks for the next mode whose name fits the search text, starting after Last_Row and going round
// the list once. Repeated calls step through the matches, and without a match the selection stays
// as it was.
void Search_Mode() {
    Mode_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const std::string text = Callback_Support::To_Program_Text(window->Search_Entry->get_text().raw());
    if (text.empty() || Row_Count < 1) return;
    std::optional<Catalogue_Patterns::Name_Pattern> pattern;
    if (File_Name_Utilities::Has_Wildcards(text)) {
        try {
            pattern = Modes::Name_Pattern_To_Regexp(text);
        } catch (const Modes::ILLEGAL_PATTERN&) {
            // A pattern that does not read matches by similarity only.
        }
    }
    const Gtk::TreeModel::Children rows = window->Mode_Store->children();
    for (int k = 1; k <= Row_Count; ++k) {
        // With Last_Row 2 and five rows this visits 3, 4, 0, 1 and 2, so the current row comes
        // last and is found again when it is the only match.
        const int p = Mod(Last_Row + k, Row_Count);
        const Gtk::TreeModel::iterator row = rows[static_cast<unsigned>(p)];
        const int entry = Entry_Of(*window, row);
        // A text with wildcards is tried both ways, as a pattern and by resemblance. The pattern
        // is tested first and is absent for plain text.
        if ((pattern && Modes::Name_Matches(entry, *pattern)) || Modes::Name_Resembles(entry, text)) {
            window->Selection->select(row);
            window->Mode_View->scroll_to_row(window->Mode_Store->get_path(row), 0.5);
            // Selecting a row that is already selected emits no change, so the position is stored
            // here as well as in Show_Selection.
            Last_Row = p;
            return;
        }
    }
}

void Show_Popup_Menu() {
    Mode_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const int n = Scale_Size();
    const bool selected = static_cast<bool>(Selected_Row(*window));
    const Glib::RefPtr<Gtk::Adjustment> scroll = window->Scroller->get_vadjustment();
    // The jumps to top and bottom are enabled when the list is taller than its visible part: 900
    // pixels of rows in a page of 300 scroll, 200 do not.
    const bool longer = scroll->get_upper() - scroll->get_lower() > scroll->get_page_size();
    // The notation is worked out for the present scale size at each opening and kept, because
    // action 'n' runs later and must use the one the menu item named.
    Et_Notation = Pitch_Notations::Notation_Of_Text(Orvel_Ini::Get_String("ET_Notation_Prefix", "E"), std::max(n, 0));

    auto menu = std::make_unique<Gtk::Menu>();
    Gtk::Menu& m = *menu;
    // The letters are the codes Menu_Action switches on. Case matters: 'p' opens the clavier and
    // 'P' toggles the properties column.
    Append_Row(m, {'t', "gtk-goto-top", true, "", "Home", ""}, longer);
    Append_Row(m, {'b', "gtk-goto-bottom", true, "", "End", ""}, longer);
    Append_Separator(m);
    Append_Row(m, {'s', "Copy na_me to search entry", false, "theme:edit-find", "", ""}, selected);
    Append_Row(m, {'r', "Copy to F_retboard dialog", false, "fret.png", "", ""}, selected);
    Append_Row(m,
               {'i', "Copy to Inter_val pattern dialog", false, "intpat.png", "",
                "Copy interval steps to Interval pattern scale dialog to manipulate it"},
               selected);
    Append_Row(m, {'l', "Copy to Show _Locations dialog", false, "loc.png", "", ""}, selected);
    Append_Row(m,
               {'y', "_Insert in command line", false, "terminal.png", "",
                "Copy interval steps to the main window's command line"},
               selected);
    Append_Row(m,
               {'m', "Insert in command line by _note names", false, "terminal.png", "",
                "Copy note names in current system to the main window's command line"},
               selected);
    Append_Separator(m);
    Append_Row(m, {'a', "gtk-apply", true, "", "", ""}, selected);
    Append_Separator(m);
    Append_Check(m, "_Copy one octave of mode to Chromatic Clavier chord as it changes", Copy_Clavier, 'c', "");
    Append_Check(m, "_Focus to Chromatic Clavier as selection changes", Focus_Clavier, 'f', "");
    Append_Separator(m);
    Append_Row(m,
               {'p', "C_hromatic Clavier", false, "clav.png", "",
                "Open the Chromatic Clavier, selected modes will be active there"},
               true);
    Append_Item(m,
                Main_Window_Pkg::New_Menu_Item(T("Set _notation to ") + std::string(Pitch_Notations::Code_Text(Et_Notation)),
                                               Globals::Image_From_File("pen16.png")),
                'n', Pitch_Notations::Title_Of(Et_Notation), Et_Notation != Pitch_Notations::Current_Notation);
    Append_Separator(m);
    Append_Check(m, "_Show mode size column", Show_Size, 'z', "Show number of tones");
    Append_Check(m, "Show mode p_roperties column", Show_Props, 'P', Properties_Legend);
    // This row has no action letter. Its activation is connected below to a command that includes
    // the scale size, so it bypasses Menu_Action.
    Gtk::MenuItem* list = Append_Row(
        m, {'\0', "List of _modes of this size", false, "modes.png", "", ""}, Row_Count != 0);
    Orvel_Tooltips::Set_Tooltip(*list, T("Show all modes with a step count of") + Image(n) + T(" in main window"));
    Callback_Support::Connect_Menu_Command(*list, "mode/all_show" + Image(n));

    Callback_Support::Popup_Menu_At_Pointer(*menu, *window->Mode_View);
    // The record owns the menu after it has popped up, since a local owner would destroy it on
    // return while it is still on screen. A menu from an earlier opening is destroyed by this
    // assignment.
    window->Popup_Menu = std::move(menu);
}

// Carries out one menu item, chosen by the first character of Action. Actions on a mode do nothing
// without a selection, while scrolling, options and opening the clavier need none.
void Menu_Action(const std::string& Action) {
    Mode_Dialog_Record* window = Instance();
    if (window == nullptr || Action.empty()) return;
    const Gtk::TreeModel::iterator row = Selected_Row(*window);
    const bool selected = static_cast<bool>(row) && Step_Count >= 1;
    const std::string name = selected ? Modes::Mode_First_Name(Entry_Of(*window, row)) : std::string();
    const Glib::RefPtr<Gtk::Adjustment> scroll = window->Scroller->get_vadjustment();
    switch (Action[0]) {
        case 't':
            scroll->set_value(scroll->get_lower());
            window->Scroller->set_vadjustment(scroll);
            break;
        // An adjustment's highest position is its upper bound less the page: 900 - 300 = 600 shows
        // the last rows.
        case 'b': scroll->set_value(scroll->get_upper() - scroll->get_page_size()); break;
        case 's':
            if (!selected) break;
            window->Search_Entry->set_text(Display(name));
            window->Search_Entry->grab_focus();
            break;
        case 'r':
            if (selected) Hand_Name_To("Fretboard_Dialog_Pkg", "Fretboard_Dialog_Pkg.Set_Mode", name);
            break;
        case 'i':
            // The steps count from 0 here, as the dialog takes the bare interval pattern, and the
            // leading blanks of the command form are removed.
            if (selected) Window_Registry::Show("Pattern_Dialog_Pkg", {Globals::Trim_Leading_Blanks(Steps_Text(0))});
            break;
        case 'l':
            if (selected) Hand_Name_To("Location_Dialog_Pkg", "Location_Dialog_Pkg.Set_Mode", name);
            break;
        case 'y':
            if (!selected) break;
            Present_Main_Window();
            // The line is placed in the main window for editing and is not executed, unlike action
            // 'a'.
            Main_Window_Pkg::Set_Command_Line(Command_Verb() + Steps_Text(First_Degree));
            break;
        case 'm':
            if (!selected) break;
            Present_Main_Window();
            Main_Window_Pkg::Set_Command_Line(Display("mode/notation " + Note_Text));
            break;
        case 'a':
            if (selected) Apply_Selected_Mode(false);
            break;
        case 'c':
            Copy_Clavier = !Copy_Clavier;
            // Switching the option on sends the present mode at once, not first at the next
            // selection.
            if (Copy_Clavier) Fill_Clavier_Chord();
            break;
        case 'f': Focus_Clavier = !Focus_Clavier; break;
        case 'p':
            Seven_Dialog_Pkg::Show_Dialog();
            Seven_Dialog_Pkg::Callbacks::Update(false, false);
            if (Copy_Clavier) Fill_Clavier_Chord();
            break;
        case 'n': Callback_Support::Execute_Command("set notation " + std::string(Pitch_Notations::Code_Text(Et_Notation))); break;
        case 'z':
            Show_Size = !Show_Size;
            window->Size_Column->set_visible(Show_Size);
            break;
        case 'P':
            Show_Props = !Show_Props;
            window->Props_Column->set_visible(Show_Props);
            break;
        default: break;
    }
    // The menu goes once its item's signal is over.
    if (window == Instance() && window->Popup_Menu)
        Glib::signal_idle().connect_once([] {
            if (Mode_Dialog_Record* open = Instance()) open->Popup_Menu.reset();
        });
}

// Connects the widgets once they exist. Most handlers capture nothing and find the window through
// Instance, so they do not hold a pointer to a closed window.
void Connect_Handlers(Mode_Dialog_Record& window) {
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            if (Mode_Dialog_Record* open = Instance()) Callback_Support::Store_Frame_Position(*open, "Mode_Dialog_Pos");
            Close_Window();
            // Returning true stops GTK from destroying the window itself, as Close_Window has
            // handled the closing.
            return true;
        },
        true));
    window.Ok_Button->signal_clicked().connect(Guarded([] { Apply_Selected_Mode(true); }));
    window.Apply_Button->signal_clicked().connect(Guarded([] { Apply_Selected_Mode(false); }));
    window.Cancel_Button->signal_clicked().connect(Guarded([] {
        if (Mode_Dialog_Record* open = Instance()) Callback_Support::Store_Frame_Position(*open, "Mode_Dialog_Pos");
        Close_Window();
    }));
    // This connection and the next are kept because Update blocks them while the list shows only
    // its message.
    window.Changed_Handler = window.Selection->signal_changed().connect(Guarded([] { On_Selection_Changed(); }));
    window.Activated_Handler = window.Mode_View->signal_row_activated().connect(
        Guarded([](const Gtk::TreeModel::Path&, Gtk::TreeViewColumn*) { Apply_Selected_Mode(false); }));
    // Connected ahead of the view's own handler: the right button is consumed on the press, so the
    // selection stays, and the menu opens on the release.
    window.Mode_View->signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return event->button == 3; }, false), false);
    window.Mode_View->signal_button_release_event().connect(Guarded(
                                                                [](GdkEventButton* event) {
                                                                    if (event->button == 3) Show_Popup_Menu();
                                                                    return false;
                                                                },
                                                                false),
                                                            false);
    // This is the keyboard's way to the menu, and true tells GTK that the request was handled.
    window.Mode_View->signal_popup_menu().connect(Guarded(
        [] {
            Show_Popup_Menu();
            return true;
        },
        true));
    window.Menu_Button->signal_clicked().connect(Guarded([] { Show_Popup_Menu(); }));
    window.Complement_Check->signal_toggled().connect(Guarded([] { On_Choice_Changed(); }));
    window.First_Degree_Spin->get_adjustment()->signal_value_changed().connect(Guarded([] { On_Choice_Changed(); }));
    window.Search_Entry->signal_activate().connect(Guarded([] { Search_Mode(); }));
    window.Search_Entry->signal_icon_press().connect(
        Guarded([](Gtk::EntryIconPosition, const GdkEventButton*) { Search_Mode(); }));
}

// Saves the size and the four options while the window still has its allocation. The steps and
// first degree are namespace state that outlasts the window, so they are cleared here. The
// position is stored by the handlers before they call Close_Window.
void Close_Down(Mode_Dialog_Record& window) {
    Orvel_Ini::Set_Integer_Pair("Mode_Dialog_Size", window.get_allocated_width(), window.get_allocated_height());
    Orvel_Ini::Set_Boolean("Mode_Dialog_Copy_Clavier", Copy_Clavier);
    Orvel_Ini::Set_Boolean("Mode_Dialog_Focus_Clavier", Focus_Clavier);
    Orvel_Ini::Set_Boolean("Mode_Dialog_Show_Size", Show_Size);
    Orvel_Ini::Set_Boolean("Mode_Dialog_Show_Props", Show_Props);
    Step_Count = 0;
    First_Degree = 0;
}

}  // namespace Mode_Dialog_Pkg::Callbacks
