// The scale editor window's two context menus, built afresh at every opening from the selection,
// the clipboard and the options of that moment (the grid's popup menu and the value entry's
// menu), each item handing a one-character code to its menu's dispatcher; the buttons that hand
// the edited scale on (Send, Compare, Table, Excel) and the drop of scale files on the window.
#include <glibmm/main.h>
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/separatormenuitem.h>

#include "desktop/scale_desktop.hpp"
#include "dialogs/combine/scaleno_dialog.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "dialogs/edit/edit2_table.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/callback_support_synth.hpp"
#include "gui/edit_grid.hpp"
#include "gui/edit_values.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "gui/xpm_icons.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Edit2_Dialog_Pkg::Callbacks {

using Callback_Support::Guarded;
using Main_Window_Pkg::Parts::Popup_Row;
using Pitches::Pitch;

namespace {

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The dialog is dereferenced without a test, so a caller must know that the window is open; after
// a modal question or a command that may have closed it, Edit2_Dialog() has to be tested again
// first.
Edit2_Dialog_Record& W() { return *Edit2_Dialog(); }

// Also the number of the last degree, as 1/1 is degree 0: a scale of 12 tones has the degrees 0 to
// 12.
int32_t Length() { return Scale_Bounded::Length(Working_Scale()); }

std::string Description_Text() { return W().Description_Entry->get_text().raw(); }

// Passes on the description as it stands in the entry now; a description from elsewhere has to be
// stored after this call, as Save_As does.
void Apply() { Apply_Edits(Description_Text()); }

// Called at the end of an edit, once the working scale and the grid are up to date. The dialog is
// tested because Apply reads the description entry, which goes with the window.
void Apply_If_Immediate() {
    if (Settings.Edit_Apply_Immediate && Edit2_Dialog() != nullptr) Apply();
}

// Waits for the answer of the clipboard's owner by running the main loop, so other events may be
// handled during the call.
bool Clipboard_Has_Text() { return Gtk::Clipboard::get()->wait_is_text_available(); }

using Dispatcher = void (*)(char);

// An item of a row: label (a stock item's own), picture, the keys shown beside the label; the
// tooltip and the sensitivity; its "activate" hands the code to the dispatcher.
Gtk::MenuItem* Add(Gtk::Menu& menu, Dispatcher dispatch, const Popup_Row& row, bool sensitive = true,
                   const std::string& tooltip = {}) {
    Gtk::MenuItem* item = Main_Window_Pkg::Parts::New_Popup_Item(row);
    // A tooltip passed as argument, such as the clipboard's contents, wins over the row's own;
    // when both are empty none is set.
    const std::string text = tooltip.empty() ? std::string(row.tooltip) : tooltip;
    if (!text.empty()) Orvel_Tooltips::Set_Tooltip(*item, text);
    item->set_sensitive(sensitive);
    // The code is copied into the handler, since the row can be a temporary that ends with the
    // call while the handler lives as long as the item.
    item->signal_activate().connect(Guarded([dispatch, code = row.code] { dispatch(code); }));
    menu.append(*item);
    return item;
}

// A check item whose state is the option at the opening; activating it flips the option.
void Add_Check(Gtk::Menu& menu, Dispatcher dispatch, char code, std::string_view label, bool active,
               const std::string& tooltip = {}) {
    auto* item = Gtk::manage(new Gtk::CheckMenuItem(T(label), true));
    // The state is set before the handler is connected: set_active emits "activate" when it
    // changes the state, so in the other order building the menu would itself flip an option that
    // is on.
    item->set_active(active);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*item, tooltip);
    // Just the code is passed on, not the item's new state; the dispatcher flips the setting, and
    // the next opening takes the check mark from there.
    item->signal_activate().connect(Guarded([dispatch, code] { dispatch(code); }));
    menu.append(*item);
}

void Add_Separator(Gtk::Menu& menu) { menu.append(*Gtk::manage(new Gtk::SeparatorMenuItem())); }

// The submenu is managed and belongs to its item, so it goes with the parent menu; the caller
// fills it through the same Add functions.
Gtk::Menu& Add_Submenu(Gtk::Menu& menu, std::string_view label) {
    auto* item = Gtk::manage(new Gtk::MenuItem(T(label), true));
    auto* submenu = Gtk::manage(new Gtk::Menu());
    item->set_submenu(*submenu);
    menu.append(*item);
    return *submenu;
}

// The menu replaces the one before it; it pops up at the pointer.
void Pop_Up(std::unique_ptr<Gtk::Menu>& slot, Gtk::Menu* menu) {
    // The slot takes ownership here and deletes the earlier menu with its managed items, so a
    // caller must neither delete the menu nor hold on to it past the next opening.
    slot.reset(menu);
    menu->set_accel_group(Globals::Accel_Group());
    menu->show_all();
    // Time 0 stands for the current time, as no event reaches this function to take one from.
    menu->popup(1, 0);
}

// The popup menu goes once its item has finished emitting "activate".
void Destroy_Popup_Later() {
    // The pointer serves only to recognise the menu and isn't dereferenced in the idle call: if
    // the window has closed or another menu has taken the slot by then, nothing is deleted.
    // Deleting at once would destroy the item inside its own signal.
    Gtk::Menu* menu = W().Popup_Menu.get();
    Glib::signal_idle().connect_once([menu] {
        Edit2_Dialog_Record* w = Edit2_Dialog();
        if (w != nullptr && w->Popup_Menu.get() == menu) w->Popup_Menu.reset();
    });
}

void Toggle(bool& flag) { flag = !flag; }

// Expects the backup saved and the working scale changed already; the grid is brought up to date
// before the scale is applied.
void Refill_After(void (*refill)()) {
    refill();
    Apply_If_Immediate();
}

// I: one row, the interval from it to the last degree; two rows, the steps between them
// reversed; otherwise the whole scale turned upside down.
void Invert_Selected() {
    Flag_Selected();
    // The flags are indexed by degree, so a position found in them serves directly as a degree of
    // the working scale.
    const std::vector<bool> flags = Selected_Flags();
    const int32_t s = Selected_Count(flags);
    Save_Backup();
    if (s == 1) {
        const int32_t d = First_Flagged(flags);
        // Degree 0 is 1/1 and stays fixed; the return also skips the redraw and the applying.
        if (d == 0) return;
        // The last degree divided by the selected one: with 2/1 as last degree, 3/2 becomes 4/3.
        // Nothing is sorted afterwards, so the new pitch stands in the same row.
        Scale_Bounded::Set_Pitch(Working_Scale(), d,
                                 Pitches::Divide(Scale_Bounded::Pitch_Of(Working_Scale(), Length()), Scale_Bounded::Pitch_Of(Working_Scale(), d)));
    } else if (s == 2) {
        const int32_t low = First_Flagged(flags);
        // Exactly two flags are set in this branch, so a second one is sure to follow low and the
        // search needs no bound.
        int32_t high = low + 1;
        while (!flags[static_cast<std::size_t>(high)]) ++high;
        Scale_Utilities::Invert_Between(Working_Scale(), low, high);
    } else {
        // Reached with no row selected or with three and more; which rows they are then makes no
        // difference.
        Scale_Utilities::Invert(Working_Scale());
    }
    Refill_After(Refresh_Rows);
}

void Exchange_Selected() {
    Flag_Selected();
    const std::vector<bool> flags = Selected_Flags();
    const int32_t low = First_Flagged(flags);
    // Tested before the backup, so a call without exactly two selected rows leaves both the scale
    // and the earlier backup alone.
    if (Selected_Count(flags) != 2 || low < 0) return;
    int32_t high = low + 1;
    while (!flags[static_cast<std::size_t>(high)]) ++high;
    Save_Backup();
    Scale_Bounded::Swap(Working_Scale(), low, high);
    // The number of rows is unchanged, so the two exchanged ones are rewritten instead of filling
    // the whole grid again.
    Write_Row(low, true);
    Write_Row(high, true);
    Apply_If_Immediate();
}

void Normalize() {
    Save_Backup();
    // Reducing and sorting can put other pitches in the rows and change their number, so the old
    // selection would no longer mean the same pitches.
    W().Selection->unselect_all();
    try {
        // When the scale has no room for a missing 2/1, the overflow is reported and the grid is
        // refilled all the same, so it shows what the working scale holds then.
        Scale_Utilities::Set_Period(Working_Scale(), Pitches::Octave);
    } catch (const Scale_Bounded::OVERFLOW&) {
        Overflow_Box();
    }
    Refill_After(Fill_Grid);
}

// The rows are unselected while the grid still matches the scale, and only then are the pitches
// removed. With immediate applying on, the emptied scale is applied at once too.
void Clear_Scale() {
    Save_Backup();
    W().Selection->unselect_all();
    Scale_Bounded::Clear(Working_Scale());
    Fill_Grid();
    Apply_If_Immediate();
}

// A: the edited scale into a scale memory chosen in the modal scale-number question.
void Apply_To_Other_Scale() {
    Scaleno_Dialog_Pkg::Ask_Scale_Number(1, "Enter Scale Number", "Scales", "", true);
    // The answer is left in Scale_Number, not returned. The editor may be closed while the
    // question is open, so the dialog is tested before its entry is read; a negative number ends
    // the action.
    const int32_t k = Scaleno_Dialog_Pkg::Scale_Number;
    if (Edit2_Dialog() == nullptr || k < 0) return;
    // Number 0 is the current scale and goes through Apply like any edit; numbers from 1 are
    // memories, which get a copy of the working scale and the description.
    if (k == 0) {
        Apply();
        return;
    }
    if (k > Scale_Desktop::Scale_Count()) return;
    Scale_Bounded::Copy(Working_Scale(), Scale_Desktop::Slot(k));
    std::string description = Callback_Support::To_Program_Text(Description_Text());
    // Line breaks become blanks, so the memory gets its description as a single line.
    for (char& c : description)
        if (c == '\n') c = ' ';
    Scale_Desktop::Set_Description(k, Text_View(description));
    Callback_Support::Refresh_After_Scale_Change();
}

// S: the chooser's name and description; applied, the description stored, then saved.
void Save_As() {
    // Goes to the chooser by pointer, so that it can come back changed and differ from the text in
    // the editor's entry.
    std::string description = Description_Text();
    const std::optional<std::string> name = File_Chooser::Select_File(
        {.kind = "orv", .save = true, .title = {}, .name = {}, .description = &description, .parent = Edit2_Dialog()});
    if (!name || Edit2_Dialog() == nullptr) return;
    // Both ways out, no name and a name that can't be quoted, lie before Apply, so they leave the
    // current scale as it was.
    const std::optional<std::string> quoted = Callback_Support::Quoted_File_Name(*name);
    if (!quoted) return;
    Apply();
    // Has to follow Apply, which hands over the description from the editor's entry and would
    // otherwise replace the chooser's.
    Scale_Desktop::Set_Description(0, Text_View(Callback_Support::To_Program_Text(description)));
    Callback_Support::Execute_Command("save/keep_text " + *quoted);
}

void Write_Wav() {
    // The command works on the current scale, not on the edited one, so the edits are applied even
    // when immediate applying is off.
    Apply();
    const double duration = Orvel_Ini::Get_Float("Edit_Wav_Duration", 10.0);
    Callback_Support::Execute_Command("example/wav editscale.wav" + Scale_Math::Float_Image(duration, 4));
    Callback_Support::Open_File("editscale.wav");
}

void Set_Staccato_Tooltip() {
    Orvel_Tooltips::Set_Tooltip(*W().Play_Button, T(Settings.Edit_Staccato_Play ? "Play selected pitches (staccato), see Edit:Sound settings"
                                                                               : "Play selected pitches (legato), see Edit:Sound settings"));
}

// For moments when an unreadable entry is normal, such as switching the option on; errors other
// than Orvel_Error still reach the caller.
void Select_Nearest_Quietly() {
    try {
        Select_Nearest_Pitch();
    } catch (const Orvel_Error&) {
        // the entry holds no pitch
    }
}

// The pitch the value entry reads as, or nothing.
std::optional<Pitch> Entry_Pitch() {
    const std::string text = W().Value_Entry->get_text().raw();
    // An entry of blanks counts as no pitch and is settled before the parser sees it. A text the
    // parser refuses gives the same result, so callers need just one test.
    if (text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    try {
        return Scale_Desktop::Pitch_Parameter(Text_View(Callback_Support::To_Program_Text(text)));
    } catch (const Orvel_Error&) {
        return std::nullopt;
    }
}

}  // namespace

// ---- The grid's popup menu ----

void Create_Menu() {
    Edit2_Dialog_Record* dialog = Edit2_Dialog();
    if (dialog == nullptr) return;
    const int32_t s = Count_Selected();
    // Stays -1 unless exactly one row is selected, so the tests on d and r below hold for a single
    // pitch only.
    const int32_t d = s == 1 ? Selected_Degree() : -1;
    const int32_t n = Length();
    // The comparison comes first and keeps Pitch_Of from being called with -1.
    const bool r = d >= 0 && Scale_Bounded::Pitch_Of(Working_Scale(), d).Is_Rational();
    const bool t = Clipboard_Has_Text();
    // When this is true the menu gets no Send item of its own; where the item is shown, it calls
    // the same On_Send as the button.
    const bool send_button = Orvel_Ini::Get_Boolean("Edit_Send_Button", true);
    auto* menu = new Gtk::Menu();
    Gtk::Menu& m = *menu;
    const Dispatcher go = On_Menu_Item;

    Add(m, go, {'C', "gtk-copy", true, "", "<Control>c", "Copy pitch value text to clipboard"}, s >= 1);
    // The tooltip shows what would be pasted; the text is fetched only when the clipboard has
    // some.
    Add(m, go, {'p', "gtk-paste", true, "", "<Control>v", ""}, t,
        t ? T("Append pitches from clipboard with contents:") + "\n" + Callback_Support::Get_Clipboard_Text() : std::string());
    Add(m, go, {'D', "gtk-remove", true, "", "<Control>x", "Remove and copy pitch value(s) to clipboard"}, n >= 1 && s >= 1);
    if (s >= 1) Add(m, go, {'X', "Delete u_nselected", false, "theme:list-remove", "", "Remove all pitches except the selected and 1/1"}, n >= 1);
    Add(m, go, {'x', "gtk-clear", true, "", "", "Make the list empty, delete all pitches"}, n >= 1);
    Add(m, go, {'s', "gtk-select-all", true, "", "<Control>a", ""});
    Add(m, go, {'U', "_Unselect", false, "unselect.png", "<Control>q", ""}, s >= 1);
    Gtk::Menu& copy_to = Add_Submenu(m, "Copy to");
    Add(copy_to, go, {'$', "_$0", false, "", "<Control>0", "Copy pitch value to pitch memory 0"}, s == 1);
    Add(copy_to, go, {'c', "New Pitch/Interval entr_y", false, "textbox.png", "<Control>1", "Copy pitch value text to entry below"}, s >= 1);
    Add_Separator(copy_to);
    Add(copy_to, go, {'F', "_Find pitch in scale files dialog", false, "theme:edit-find", "<Control>2", "Copy value of first selected pitch to its entry"}, s >= 1);
    Add(copy_to, go, {'W', "Pitch _Calculator", false, "stock:gtk-calc", "<Control>3", ""}, s >= 1);
    // Needs one rational pitch: with a pitch in cents, or with two rows selected, r is false and
    // the item is grey.
    Add(copy_to, go, {'V', "Ratio _Vector Calculator", false, "stock:gtk-ratio", "<Control>4", ""}, s == 1 && r);
    Add(copy_to, go, {'Z', "Show _Locations dialog", false, "loc.png", "<Control>5", "Insert pitch value(s) in the entry"}, s >= 1);
    Add(copy_to, go, {'M', "Co_mmand line", false, "terminal.png", "<Control>6", "Copy pitch value text to main window's command line"}, s >= 1);
    Add_Separator(m);
    Add(m, go, {')', "Current _attribute or notation system", false, "att16.png", "", "Set current attribute or notation system and update columns"});
    Add(m, go, {'o', "Select attri_butes", false, "stock:gtk-preferences", "", "Edit list of attributes to show in this table"});
    Gtk::Menu& view = Add_Submenu(m, "View options");
    Add_Check(view, go, '=', "Hide _JI notation column for non-rational scale", Settings.Edit_Hide_Ji);
    Add_Check(view, go, 'O', "_High to low order", Settings.Edit_Reverse);
    Add_Check(view, go, '@', "Show ce_nts column", Settings.Edit_Show_Cents);
    Add_Check(view, go, 'v', "Show colo_ur in cents and interval column", Settings.Edit_Cents_Background,
              T("Hue depends on the octave reduced interval") + ". Orvel.ini: Edit_Col_Saturation 0.8, Edit_Col_Value 1.0, Edit_Col_Hue 0.0");
    Add_Check(view, go, '%', "Show _cents in INTERVAL columns", Settings.Edit_Int_Cents, "Show rational intervals as cents in INTERVAL columns");
    Add_Check(view, go, '(', "Show _description", Settings.Edit_Show_Description);
    Add_Check(view, go, '*', "Show rational _interval names", Settings.Edit_Show_Name);
    Add_Separator(view);
    Add_Check(view, go, '&', "Show short note na_mes", Settings.Edit_Short_Notation, "Show only the shortest enharmonic spelling instead of two names");
    Add_Check(view, go, 't', "Use note naming _tolerance", Settings.Edit_Use_Tolerance,
              T("Change with SET TOLERANCE, currently:") + Scale_Math::Float_Image(Scale_Desktop::Tolerance, 4));
    Add_Separator(m);
    // The key can move to an inner degree only, in a 12-tone scale 1 to 11: 0 is the key already
    // and 12 is the last degree.
    Add(m, go, {'K', "Change _key to selected", false, "transpose.png", "<Control>k", ""}, s == 1 && d != 0 && d != n);
    // One code serves three labels: the selection count chooses the wording here, and
    // Invert_Selected counts again to choose the operation, so the two have to stay in step.
    if (s == 1) {
        Add(m, go, {'I', "_Invert pitch", false, "reverse.png", "", "Subtract the selected pitch from the last degree"}, d != 0);
    } else if (s == 2) {
        Add(m, go, {'Q', "E_xchange", false, "permute16.png", "", "Exchange the selected degrees"}, n > 1);
        Add(m, go, {'I', "_Invert selected range", false, "reverse.png", "", "Reverse the interval order between the selected degrees"}, n > 1);
    } else {
        Add(m, go, {'I', "_Invert", false, "reverse.png", "", "Reverse the interval order"}, n > 1);
    }
    // Made without Add, since its picture comes from XPM data and not from a name in a Popup_Row;
    // it ends in the same dispatcher.
    Gtk::MenuItem* normalize = Main_Window_Pkg::New_Menu_Item(T("Normali_ze"), Globals::Image_From_Xpm(Xpm_Icons::Normalize_Icon));
    Orvel_Tooltips::Set_Tooltip(*normalize, "Add 2/1 if missing, then reduce and sort");
    normalize->signal_activate().connect(Guarded([] { On_Menu_Item('N'); }));
    m.append(*normalize);
    // Off for an empty scale and when the one selected pitch is a rational degree 0. With nothing
    // selected r is false, so the whole scale can be converted.
    Add(m, go, {'r', "_Unrationalize", false, "unrat.png", "", "Change any selected ratios or all if no selected into floating point values"},
        n >= 1 && !(r && d == 0));
    Add(m, go, {'A', "_Apply to other scale...", false, "stock:gtk-apply", "", ""});
    Add_Separator(m);
    Add(m, go, {'L', "gtk-open", true, "", "<Control>o", "Load a scale from file. You can also drag and drop .orv files"});
    Add(m, go, {'S', "gtk-save-as", true, "", "", "Apply to current scale and save"});
    if (!send_button)
        Add(m, go, {'!', "_Send", false, "stock:gtk-convert", "", "Copy to current scale and send dump to instrument. See Edit:Options:Synth"});
    Add(m, go, {'^', "_Load interval list", false, "intnams.png", "", "Get intervals from intnam.par, overwrites current list"});
    Add(m, go, {'J', "Write table to E_xcel file", false, "spreadsheet.png", "", "Write scale and attributes to a .xls spreadsheet"});
    Add(m, go, {'H', "_Write table to HTML file", false, "text-html.png", "", "Write HTML table to file, open in browser, then can print or play MIDI-clip"});
    Add(m, go, {'w', "Write table to WAV file", false, "stock:gtk-sound", "", ""}, true,
        T("Apply and play the current scale as a chord with sine tones for some seconds using a WAV file") + ". Orvel.ini: Edit_Wav_Duration 10.0");
    Add_Separator(m);
    Add_Check(m, go, '#', "_Assume rational pitches at Apply", Settings.Edit_Autoassume, "Change floating point pitches to rational if value is the same");
    Add_Check(m, go, 'Y', "A_utomatically select nearest pitch", Settings.Edit_Auto_Select,
              "Each time the user changes the pitch entry or the scale the nearest pitch is selected. It's disabled if you move the slider");
    Add_Check(m, go, 'R', "Staccato playin_g", Settings.Edit_Staccato_Play, "Play when left mouse button is pressed");
    Pop_Up(dialog->Popup_Menu, menu);
}

// Codes are case-sensitive and belong to this menu: 'C' copies to the clipboard and 'c' to the
// entry, while in On_Entry_Menu_Item 'C' clears. A new item needs a code not yet used here; an
// unknown one only discards the menu.
void On_Menu_Item(char code) {
    Edit2_Dialog_Record* dialog = Edit2_Dialog();
    if (dialog == nullptr) return;
    Edit2_Dialog_Record& w = *dialog;
    switch (code) {
        case 'C': Copy_Selection(true); break;
        case 'p': Paste_Pitches(); break;
        case 'D':
            // Copied before deleting, since the selected values are gone afterwards; together the
            // two calls make a cut.
            Copy_Selection(true);
            Delete_Rows(false);
            break;
        case 'X': Delete_Rows(true); break;
        case 'x': Clear_Scale(); break;
        case 's':
            // GTK allows select_all only in multiple selection mode, so the check box is set
            // first.
            w.Multiple_Check->set_active(true);
            w.Selection->select_all();
            break;
        case 'U': w.Selection->unselect_all(); break;
        case '$': Control_Key('0'); break;
        case 'c': Copy_Selection(false); break;
        case 'F': To_Find_Pitch(); break;
        case 'W': To_Calculator(); break;
        case 'V': To_Vector_Calculator(); break;
        case 'Z': To_Locations(); break;
        case 'M': To_Command_Line(); break;
        case ')': Window_Registry::Show("Option_Dialog_Pkg", {"20"}); break;
        case 'o': Window_Registry::Show("Option_Dialog_Pkg", {"2"}); break;
        case '=':
            // The view options differ in what they need afterwards: a refilled grid, rewritten
            // rows or just a column shown or hidden. The setting is flipped first, so that this
            // step works with the new value.
            Toggle(Settings.Edit_Hide_Ji);
            Fill_Grid();
            break;
        case 'O': Toggle_Reverse(); break;
        case '@':
            Toggle(Settings.Edit_Show_Cents);
            w.Cents_Column->set_visible(Settings.Edit_Show_Cents);
            break;
        case 'v':
            Toggle(Settings.Edit_Cents_Background);
            Fill_Grid();
            break;
        case '%':
            Toggle(Settings.Edit_Int_Cents);
            Refresh_Rows();
            break;
        case '(':
            Toggle(Settings.Edit_Show_Description);
            Show_Description();
            break;
        case '*':
            Toggle(Settings.Edit_Show_Name);
            w.Name_Column->set_visible(Settings.Edit_Show_Name);
            break;
        case '&':
            Toggle(Settings.Edit_Short_Notation);
            Refresh_Rows();
            break;
        case 't':
            Toggle(Settings.Edit_Use_Tolerance);
            Fill_Grid();
            break;
        case 'K': {
            const int32_t d = Selected_Degree();
            // The range is tested here as well as at the opening, so a call without an inner
            // degree does nothing.
            if (d > 0 && d < Length()) Rotate_To(d);
            break;
        }
        case 'I': Invert_Selected(); break;
        case 'Q': Exchange_Selected(); break;
        case 'N': Normalize(); break;
        case 'r': Unrationalize(); break;
        case 'A': Apply_To_Other_Scale(); break;
        case 'L': Open_Scale_File(); break;
        case 'S': Save_As(); break;
        case '!': On_Send(); break;
        case '^':
            Load_Scale_File(Scale_Home::Home_File(Orvel_Ini::Get_String("Int_File", "intnam.par")), true);
            break;
        case 'J': Excel(); break;
        case 'H': Html(); break;
        case 'w': Write_Wav(); break;
        case '#': Toggle(Settings.Edit_Autoassume); break;
        case 'Y':
            Toggle(Settings.Edit_Auto_Select);
            Select_Nearest_Quietly();
            break;
        case 'R':
            Toggle(Settings.Edit_Staccato_Play);
            Set_Staccato_Tooltip();
            break;
        default: break;
    }
    // A command may have closed the window and the menu with it; then there is nothing left to
    // discard.
    if (Edit2_Dialog() != nullptr) Destroy_Popup_Later();
}

// ---- The value entry's menu ----

void Entry_Context_Menu() {
    Edit2_Dialog_Record* dialog = Edit2_Dialog();
    if (dialog == nullptr) return;
    Gtk::Entry& entry = *dialog->Value_Entry;
    const bool e = !entry.get_text().empty();
    int start = 0, end = 0;
    // An empty range counts as no selection, so Copy is offered only when at least one character
    // is marked.
    const bool sel = entry.get_selection_bounds(start, end) && start < end;
    const bool t = Clipboard_Has_Text();
    const bool one = Count_Selected() == 1;
    const bool pitch = Entry_Pitch().has_value();
    if (pitch && Settings.Edit_Auto_Select) Select_Nearest_Quietly();
    auto* menu = new Gtk::Menu();
    Gtk::Menu& m = *menu;
    const Dispatcher go = On_Entry_Menu_Item;
    Add(m, go, {'C', "gtk-clear", true, "", "Escape", ""}, e);
    Add(m, go, {'c', "gtk-copy", true, "", "", ""}, sel);
    Add(m, go, {'S', "Copy s_elected pitch", false, "theme:edit-copy", "", ""}, one);
    Add(m, go, {'V', "gtk-paste", true, "", "<Control>v", ""}, t, t ? Callback_Support::Get_Clipboard_Text() : std::string());
    Add(m, go, {'i', "In_vert value", false, "div1.png", "", ""}, pitch);
    Add_Separator(m);
    Add(m, go, {'e', "New _expression", false, "", "", "Will prepend 'e'"});
    // Just the label depends on Relative_Mode; the code, and with it the letter put in the entry,
    // stays 'z'.
    Add(m, go, {'z', Relative_Mode ? "New difference f_requency" : "New f_requency", false, "", "", "Will prepend 'z'"});
    Add(m, go, {'f', "New linear _factor", false, "", "", "Will prepend 'f'"});
    Add(m, go, {'l', "New _logarithmic factor", false, "", "", "Will prepend 'l'"});
    Add_Separator(m);
    Add_Check(m, go, 'Y', "A_utomatically select nearest pitch", Settings.Edit_Auto_Select,
              "Each time the user changes the pitch entry or the scale the nearest pitch is selected. It's disabled if you move the slider");
    Add(m, go, {'s', "gtk-select-all", true, "", "", ""}, e);
    Add_Separator(m);
    Add(m, go, {'u', "gtk-undo", true, "", "", "Undo last change here, except with slider"});
    Add(m, go, {'q', "Clear histor_y", false, "theme:edit-clear", "<Alt>BackSpace", ""});
    Add(m, go, {'H', "gtk-help", true, "", "", ""});
    Pop_Up(dialog->Entry_Menu, menu);
}

// Unlike the grid's menu, this one isn't discarded after its action but stays in its slot until
// the next opening replaces it.
void On_Entry_Menu_Item(char code) {
    Edit2_Dialog_Record* dialog = Edit2_Dialog();
    if (dialog == nullptr) return;
    Gtk::Entry& entry = *dialog->Value_Entry;
    bool focus = false;
    switch (code) {
        case 'C':
            entry.set_text("");
            focus = true;
            break;
        case 'c': entry.copy_clipboard(); break;
        case 'S': {
            const int32_t d = Selected_Degree();
            // The image can begin with blanks, hence the trimming. A negative degree means there
            // is no pitch to copy, and the entry keeps its text.
            if (d >= 0) entry.set_text(Globals::Trim_Leading_Blanks(Pitches::Image(Scale_Bounded::Pitch_Of(Working_Scale(), d), false, 8)));
            focus = true;
            break;
        }
        case 'V': entry.paste_clipboard(); break;
        case 'i':
            if (const std::optional<Pitch> p = Entry_Pitch()) {
                try {
                    // 3/2 becomes 2/3. The entry is written only after the reciprocal has been
                    // found.
                    entry.set_text(Globals::Trim_Leading_Blanks(Pitches::Image(Pitches::Reciprocal(*p), false, 9)));
                    entry.set_position(-1);
                } catch (const Orvel_Error&) {
                    // no reciprocal: the entry stays
                }
            }
            break;
        case 'e':
        case 'f':
        case 'l':
        case 'z':
            // The code is itself the letter that goes in. It replaces the whole text, and the
            // cursor is put behind it, ready for the value. Focus stays false here: grabbing it
            // would by GTK's default select the letter, and the next key would overwrite it.
            entry.set_text(std::string(1, code));
            entry.set_position(-1);
            break;
        case 'Y':
            Toggle(Settings.Edit_Auto_Select);
            Select_Nearest_Quietly();
            break;
        case 's': entry.select_region(0, -1); break;
        case 'u': Undo_Here(); break;
        case 'q':
            Hist_Combo_Pkg::Reset_History(*dialog->Value_Combo, Value_History());
            focus = true;
            break;
        case 'H': Callback_Support::Show_Topic_Tip(156, "editattr.par"); break;
        default: focus = true; break;
    }
    // The entry is fetched anew, because the reference above would be dangling if the action had
    // closed the window.
    if (focus && Edit2_Dialog() != nullptr) W().Value_Entry->grab_focus();
}

// ---- Buttons ----

void On_Send() {
    // With immediate applying on, the edits have reached the current scale already; otherwise they
    // are applied now, before the tuning is sent.
    if (!Settings.Edit_Apply_Immediate) Apply();
    if (Edit2_Dialog() == nullptr) return;
    Callback_Support::Send_Synth_Tuning(Edit2_Dialog());
    if (Edit2_Dialog() != nullptr) W().Value_Entry->grab_focus();
}

void On_Compare() {
    if (!Settings.Edit_Apply_Immediate) Apply();
    Callback_Support::Execute_Command("compare *.orv n");
}

// ---- Dropped files ----

bool Drop_Uris(std::string_view text) {
    const std::optional<std::string> name = Table::First_Dropped_Scale(text);
    // The result tells that a scale file was found in the dropped text, not that loading it
    // succeeded.
    if (name) Load_Scale_File(*name, false);
    return name.has_value();
}

void Connect_Menus() {
    Edit2_Dialog_Record& w = W();
    // Tests the dialog at each click before the handler runs, because a handler such as On_Send
    // may go straight to Apply, which uses the window without asking.
    const auto open = [](void (*handler)()) {
        return Guarded([handler] {
            if (Edit2_Dialog() != nullptr) handler();
        });
    };
    w.Send_Button->signal_clicked().connect(open(On_Send));
    w.Compare_Button->signal_clicked().connect(open(On_Compare));
    w.Table_Button->signal_clicked().connect(open(Html));
    w.Excel_Button->signal_clicked().connect(open(Excel));
    w.drag_dest_set({Gtk::TargetEntry("text/uri-list")}, Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_COPY);
    w.signal_drag_data_received().connect(Guarded([](const Glib::RefPtr<Gdk::DragContext>& context, int, int,
                                                     const Gtk::SelectionData& data, guint, guint time) {
        // Format 8 means that the data are bytes, which is what reading them as a string requires.
        const bool usable = data.get_length() > 0 && data.get_format() == 8 && Edit2_Dialog() != nullptr;
        const bool loaded = usable && Drop_Uris(data.get_data_as_string());
        // The second argument stays false: the drop is a copy, so the source must not delete its
        // file.
        context->drag_finish(loaded, false, time);
    }));
}

}  // namespace Edit2_Dialog_Pkg::Callbacks
