// The popup menu of the "New ET Mode" window: built afresh at each opening, each item's
// sensitivity worked out from the window's state at that moment.
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/separatormenuitem.h>

#include <exception>
#include <filesystem>

#include "construct/make_scale.hpp"
#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/new/mode_equal_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/callback_support_synth.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/xpm_icons.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/modes.hpp"
#include "settings/scale_home.hpp"
#include "settings/scale_parameters.hpp"

namespace Mode_Equal_Dialog_Pkg::Callbacks {

namespace {

using Callback_Support::Guarded;
using Main_Window_Pkg::Parts::Popup_Row;

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// Without a main window this does nothing, so the menu items that call it after a command need no
// test of their own.
void Present_Main_Window() {
    if (Main_Window_Pkg::Main_Window != nullptr) Callback_Support::Present_Window(*Main_Window_Pkg::Main_Window);
}

// The current scale's equal division (Max_ET_Mode at most); 0 when it lies in none.
int32_t Current_Division() {
    // An error while comparing counts as "no division". The menu can then still open, with the
    // "Get from scale" item greyed, since Create_Menu enables it only above 0.
    try {
        const Scale_Compare::Equal_Division found =
            Scale_Compare::Equal_Division_Of(Scale_Desktop::Current_Scale(), Scale_Parameters::Max_ET_Mode());
        return found.Found ? found.N : 0;
    } catch (const Orvel_Error&) {
        return 0;
    }
}

// The mode named by the steps text into scale memory 1, no command run; a text that names no
// mode leaves the memory as it was and reports the failure in one line.
void Copy_To_Scale_1(const std::string& steps) {
    try {
        // The work is done on a local copy. The slot is assigned only after Mode_Scale has
        // returned, so an exception skips the assignment.
        Scale_Bounded::Scale mode = Scale_Desktop::Slot(1);
        Make_Scale::Mode_Scale(mode, steps);
        Scale_Desktop::Slot(1) = mode;
    } catch (const Orvel_Error&) {
        // The exception must be fetched inside the handler; after the catch block
        // std::current_exception would return null.
        Scale_Callbacks::Report_Exception(std::current_exception());
    }
}

// "push", the mode, the morph with memory 1 into memory 1, "pop" (always), and the listing.
void Morph(std::string_view morph) {
    // The push comes before Apply and the pop stands outside the if, so a mode that cannot be
    // applied skips the morph and the copy but still leaves the two commands paired.
    Callback_Support::Execute_Command("push");
    if (Apply(false, false)) {
        Callback_Support::Execute_Command(morph);
        if (Dialog_Base::Succeeded(Dialog_Base::Success_Test::Command_Failed)) Callback_Support::Execute_Command("copy 0 1");
    }
    Callback_Support::Execute_Command("pop");
    Callback_Support::Show_Scale();
}

void Write_Html_Pages() {
    namespace fs = std::filesystem;
    // The page has to be written before the test for its existence below, which decides whether a
    // browser is started at all.
    Callback_Support::Modes_Html("modenam.par", "modename.html");
    // With an error code argument, a failing file query answers false instead of throwing, so an
    // unreadable path simply counts as "not there". Both tests share the variable and neither
    // reads it.
    std::error_code error;
    // The page is written in the home directory; the browser gets its whole path, since the
    // working directory may be another (CD).
    const std::string page = Scale_Home::Home_File("modename.html");
    if (fs::exists(page, error)) Callback_Support::Execute_Command("@browse \"" + page + "\"");
    // The catalogue of modes by other names ships only where one is written.
    if (fs::exists(Scale_Home::Home_File("modusnam.par"), error)) Callback_Support::Modes_Html("modusnam.par", "modi.html");
}

// Builds one menu line from a row and returns the item, so that the caller can still connect
// something to it. A row with code '\0' gets no handler here: Create_Menu ties those items to a
// command line itself. Any other code ends up in On_Menu_Item.
Gtk::MenuItem* Append_Item(Gtk::Menu& menu, const Popup_Row& row, bool sensitive) {
    Gtk::MenuItem* item = Main_Window_Pkg::Parts::New_Popup_Item(row);
    if (*row.tooltip != '\0') Orvel_Tooltips::Set_Tooltip(*item, row.tooltip);
    item->set_sensitive(sensitive);
    // The code is captured by value because the row is a temporary of the call, long gone when the
    // user picks the item.
    if (row.code != '\0')
        item->signal_activate().connect(Guarded([code = row.code] { On_Menu_Item(code); }));
    menu.append(*item);
    return item;
}

// The overload for an item the caller has built already, with an icon or label that is not
// described by a row. It connects On_Menu_Item whatever the code, so '\0' has no special meaning
// here.
Gtk::MenuItem* Append_Item(Gtk::Menu& menu, Gtk::MenuItem* item, char code, std::string_view tooltip, bool sensitive) {
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*item, tooltip);
    item->set_sensitive(sensitive);
    item->signal_activate().connect(Guarded([code] { On_Menu_Item(code); }));
    menu.append(*item);
    return item;
}

// The check mark only displays a flag. A click runs On_Menu_Item, which flips the flag without
// asking the check item, and the next opening builds a new item from the new value.
void Append_Check(Gtk::Menu& menu, std::string_view label, std::string_view tooltip, bool active, char code) {
    auto* check = Gtk::manage(new Gtk::CheckMenuItem(T(label), true));
    // The state first: connecting afterwards toggles nothing.
    check->set_active(active);
    Append_Item(menu, check, code, tooltip, true);
}

void Append_Separator(Gtk::Menu& menu) { menu.append(*Gtk::manage(new Gtk::SeparatorMenuItem())); }

}  // namespace

// The right button, the keyboard and the menu button all open the menu through here. The function
// reads the dialog's state, adds the items, pops the menu up and finally hands it to the dialog
// record. The sensitivities are a snapshot, so On_Menu_Item fetches the dialog and the steps again
// when an item is picked.
void Create_Menu() {
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return;
    // Items that need valid steps borrow the Apply button's state, so whatever rule enables the
    // button governs them too.
    const bool ok_sensitive = dialog->Apply_Button->get_sensitive();
    // The count is tested first, so the selection is not asked when there are no modes. The
    // iterator converts to false when no row is selected.
    const bool row_selected = Modes::Count() > 0 && static_cast<bool>(dialog->Mode_Selection->get_selected());
    // Wider than row_selected, as text in the search entry is enough. With "2 2 1" typed and no
    // row selected, copying to scale 1 is offered while merging stays grey.
    const bool has_mode = row_selected || !dialog->Search_Entry->get_text().empty();
    const bool scale_has_degrees = Scale_Desktop::Current_Length() >= 1;
    auto menu = std::make_unique<Gtk::Menu>();
    Gtk::Menu& m = *menu;

    Append_Item(m, {'t', "gtk-goto-top", true, "", "", ""}, true);
    Append_Item(m, {'b', "gtk-goto-bottom", true, "", "", ""}, true);
    Append_Separator(m);
    Append_Item(m, {'y', "Cop_y to Other mode entry", false, "textbox.png", "", ""}, row_selected);
    Append_Item(m,
                {'i', "Copy to Inter_val pattern dialog", false, "intpat.png", "",
                 "Copy interval steps to Interval pattern scale dialog to manipulate it"},
                has_mode);
    // The mnemonic "_1" is joined on after translation, so the translated text does not have to
    // contain it.
    Append_Item(m, Main_Window_Pkg::New_Menu_Item(T("Copy to scale") + " _1", Globals::Stock_Image("gtk-apply", Gtk::ICON_SIZE_MENU)),
                '1', "", has_mode);
    Append_Item(m,
                {'Y', "_Insert in command line", false, "terminal.png", "",
                 "Copy interval steps to the main window's command line"},
                ok_sensitive);
    Append_Separator(m);
    Append_Item(m, {'a', "gtk-apply", true, "", "", ""}, ok_sensitive);
    Append_Item(m,
                {'s', "_Send synth tuning", false, "stock:gtk-convert", "",
                 "Apply and send or export the tuning dump via MIDI or save to text file"},
                row_selected);
    Append_Item(m, Main_Window_Pkg::New_Menu_Item(T("_Merge"), Globals::Image_From_Xpm(Xpm_Icons::Union_Icon)), 'm',
                "Merge the selected mode with the current scale", row_selected);
    // Morphing combines the mode with the current scale, so both items need a selected row and a
    // scale of at least one degree.
    Append_Item(m,
                {'+', "Mor_ph (add steps)", false, "morphb.png", "",
                 "Morph the selected mode with the current scale (add their step counts with octave extension)"},
                row_selected && scale_has_degrees);
    Append_Item(m,
                {'-', "Anti morph (s_ubtract steps)", false, "morpha.png", "",
                 "Anti-morph the selected mode with the current scale (subtract their step counts with octave extension)"},
                row_selected && scale_has_degrees);
    Append_Item(m,
                {'v', "_Solve for intervals in scale 1", false, "modesolve.png", "",
                 "Calculate step sizes by solving a set of equations for some fixed intervals in scale 1. Enter the counts "
                 "for all steps in the main window's command line. See HELP MODE/SOLVE"},
                Scale_Desktop::Length_Of(1) > 0 && ok_sensitive);
    Append_Separator(m);
    Append_Item(m, {'c', "_Collapse all", false, "rleft16.png", "", ""}, true);
    Append_Item(m, {'x', "E_xpand all", false, "rright16.png", "", ""}, true);
    Append_Separator(m);
    // The code '\0' keeps Append_Item from connecting a handler; the command line is connected on
    // the next line instead.
    Gtk::MenuItem* fit = Append_Item(m, {'\0', "Fit to mode of _ET", false, "modeapp.png", "<Control><Alt>f", ""}, true);
    Callback_Support::Connect_Menu_Command(*fit, "fit/mode");
    // Kept in a variable that outlives this function and refreshed at each opening. A scale that
    // lies in 12 equal steps gives 12 and enables the item below; 0 greys it.
    Scale_Division = Current_Division();
    Append_Item(m,
                {'g', "_Get from scale", false, "modeapp.png", "",
                 "Copy interval steps from the current scale if it's an ET subset. Maximum division in orvel.ini: Max_ET_Mode"},
                Scale_Division > 0);
    // The notation's code text becomes part of the label, so the item names the system it would
    // set. It is greyed further down when that system is already the current one.
    Gtk::MenuItem* notation = Main_Window_Pkg::New_Menu_Item(
        T("Set _notation to ") + std::string(Pitch_Notations::Code_Text(Et_Notation)), Globals::Image_From_File("pen16.png"));
    notation->set_tooltip_text(Scale_Win_Interface::To_Display_Text(Pitch_Notations::Title_Of(Et_Notation)));
    Append_Item(m, notation, 'n', "", Et_Notation != Pitch_Notations::Current_Notation);
    Append_Separator(m);
    Append_Check(m, "Set notation _with Apply", "Set the corresponding notation system when you click OK or Apply",
                 Set_Notation_On_Apply, 'N');
    Append_Check(m, "_Show mode size column", "Show number of tones", Show_Size, 'z');
    Append_Check(m, "Show mode p_roperties column",
                 "P = proper, SP = strictly proper, N = not proper, M = Myhill's property, B = block repeats, G = generated, "
                 "ME = maximal even, DE = distributional even, D3 = 3-distributional even, T3 = trivalent, I = self-inverse, "
                 "S = symmetrical",
                 Show_Props, 'p');
    Append_Separator(m);
    Append_Item(m, {'H', "_Write table to HTML file", false, "text-html.png", "", "Also opens it in browser"}, true);
    Gtk::MenuItem* list = Append_Item(m, {'\0', "_List of modes in main window", false, "modes.png", "", ""}, true);
    Callback_Support::Connect_Menu_Command(*list, "mode/all_show");

    menu->attach_to_widget(*dialog->Mode_View);
    // In GTK 3 new menu items are hidden until shown, so this has to come before the popup.
    menu->show_all();
    // At the pointer for a click or a key; from a handler that no event started, at the list.
    if (GdkEvent* event = gtk_get_current_event()) {
        // GTK returns a copy of the event that the caller must free. It serves only as a test
        // here, since popup_at_pointer with a null event looks up the current one by itself.
        gdk_event_free(event);
        menu->popup_at_pointer(nullptr);
    } else {
        menu->popup_at_widget(dialog->Mode_View, Gdk::GRAVITY_NORTH_WEST, Gdk::GRAVITY_NORTH_WEST, nullptr);
    }
    // The popup calls return at once, so the menu must outlive this function; the record owns it
    // from here on. The assignment also destroys the menu of the previous opening, and
    // On_Menu_Item uses the stored pointer to close the menu.
    dialog->Popup_Menu = std::move(menu);
}

// Carries out the item with the given code. Branches that go on using the dialog after a call that
// may have closed it fetch the pointer again and test it.
void On_Menu_Item(char code) {
    Mode_Equal_Dialog_Record* dialog = Mode_Equal_Dialog();
    if (dialog == nullptr) return;
    if (dialog->Popup_Menu) dialog->Popup_Menu->popdown();
    // Read once before the switch into a string of its own, so later changes to the selection or
    // the entry do not alter it.
    const std::string steps = Get_Steps_Text();
    switch (code) {
        case 't': {
            const Glib::RefPtr<Gtk::Adjustment> scroll = dialog->Mode_Scroller->get_vadjustment();
            scroll->set_value(scroll->get_lower());
            break;
        }
        case 'b': {
            const Glib::RefPtr<Gtk::Adjustment> scroll = dialog->Mode_Scroller->get_vadjustment();
            // The highest value an adjustment can take is its upper bound less one page: with an
            // upper bound of 900 and a page of 200, the list's end is at 700.
            scroll->set_value(scroll->get_upper() - scroll->get_page_size());
            break;
        }
        case 'y':
            if (dialog->Mode_Selection->get_selected()) {
                // The selected row's steps, trimmed; the entry's handler unselects the row.
                dialog->Search_Entry->set_text(Scale_Win_Interface::To_Display_Text(steps));
                // Setting the text runs the entry's handlers at once, before the call returns, so
                // the dialog is looked up again.
                if ((dialog = Mode_Equal_Dialog()) == nullptr) return;
                dialog->Search_Entry->grab_focus();
                // Focusing an entry selects its text by default. Placing the cursor at the end
                // (-1) afterwards removes that selection, so the next key adds to the steps
                // instead of replacing them.
                dialog->Search_Entry->set_position(-1);
            }
            break;
        case 'i':
            // A name pattern is no step list: nothing to copy.
            if (const std::optional<std::string> pattern = Steps_Code()) {
                // The order matters: Show_With_Pattern in the pattern dialog takes the first
                // argument as the pattern and the second as the formal octave.
                const std::string octave = dialog->Octave_Entry->get_text().raw();
                Window_Registry::Show("Pattern_Dialog_Pkg", {*pattern, octave});
            }
            break;
        case '1': Copy_To_Scale_1(steps); break;
        case 'Y':
            // The command is only placed in the command line for the user to edit or run, for
            // example "mode/equal 2 2 1". The item 'v' below executes its command directly.
            Main_Window_Pkg::Set_Command_Line(Scale_Win_Interface::To_Display_Text("mode/equal " + steps));
            Present_Main_Window();
            break;
        case 'a': Apply(true, false); break;
        case 's':
            Apply(true, false);
            if ((dialog = Mode_Equal_Dialog()) != nullptr) Callback_Support::Export_Synth_Tuning(dialog);
            break;
        case 'm': On_Merge_Clicked(); break;
        case '+': Morph("morph/mode 1"); break;
        case '-': Morph("morph/anti_mode 1"); break;
        case 'v':
            Callback_Support::Execute_Command("mode/solve 1  " + steps);
            Present_Main_Window();
            break;
        case 'c': dialog->Mode_View->collapse_all(); break;
        case 'x': dialog->Mode_View->expand_all(); break;
        case 'g': Get_From_Scale(); break;
        case 'n': Callback_Support::Execute_Command("set notation " + std::string(Pitch_Notations::Code_Text(Et_Notation))); break;
        case 'N': Set_Notation_On_Apply = !Set_Notation_On_Apply; break;
        case 'z':
            // The flag is what the next menu's check mark is built from, so it and the column's
            // visibility must change together.
            Show_Size = !Show_Size;
            dialog->Size_Column->set_visible(Show_Size);
            break;
        case 'p':
            Show_Props = !Show_Props;
            dialog->Properties_Column->set_visible(Show_Props);
            break;
        case 'H': Write_Html_Pages(); break;
        default: break;
    }
}

// Claims the press of the right button by returning true and leaves the others to GTK. The menu
// itself opens on the release, in On_Button_Release.
bool On_Button_Press(const GdkEventButton* event) { return event != nullptr && event->button == 3; }

bool On_Button_Release(const GdkEventButton* event) {
    if (event == nullptr || event->button != 3) return false;
    Create_Menu();
    return true;
}

// The keyboard's way to the menu; true tells GTK that the request has been dealt with.
bool On_Popup_Menu() {
    Create_Menu();
    return true;
}

void On_Menu_Button_Clicked() { Create_Menu(); }

}  // namespace Mode_Equal_Dialog_Pkg::Callbacks
