// The browser's context menu: built anew at every opening from the list, the memories and the
// settings; each item hands its one-character code to On_Menu_Action.
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/separatormenuitem.h>

#include <filesystem>

#include "foundation/text_characters.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/analyse/compare_dialog.hpp"
#include "dialogs/edit/browser_dialog.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "dialogs/edit/input_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/callback_support_synth.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"

namespace Browser_Dialog_Pkg::Callbacks {

using Orvel_Intl::Translate;

namespace {

using Main_Window_Pkg::Parts::Popup_Row;

// An item of the row's label and picture (a stock item's own label and picture), with the keys
// ("Ctrl+E") bound in the browser's group and shown beside the label.
Gtk::MenuItem* Item(Gtk::Menu& menu, const Popup_Row& row, std::string_view keys, std::string_view tooltip,
                    bool sensitive = true) {
    Gtk::MenuItem* item = Main_Window_Pkg::Parts::New_Popup_Item(row);
    // The keys go into the browser window's own group, so Browser_Dialog() must not be null here;
    // Create_Menu checks that before it builds any item.
    Main_Window_Pkg::Parts::Add_Accelerator(*item, "activate", keys, Browser_Dialog()->Menu_Keys);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*item, tooltip);
    item->set_sensitive(sensitive);
    // Code 0 means that no handler is connected here, and the caller ties the item to something
    // else. The code is copied into the lambda because the row may be a temporary that is gone
    // when the item is activated.
    if (const char code = row.code; code != 0)
        item->signal_activate().connect(Callback_Support::Guarded([code] { On_Menu_Action(code); }));
    menu.append(*item);
    return item;
}

// A stock item of the code.
Gtk::MenuItem* Stock(Gtk::Menu& menu, char code, const char* stock_id, std::string_view keys, std::string_view tooltip,
                     bool sensitive = true) {
    // The third field tells the two kinds of row apart: true makes the second field a stock
    // identifier, while the Item overload below passes false with a label and picture of its own.
    return Item(menu, {code, stock_id, true, "", "", ""}, keys, tooltip, sensitive);
}

// An item of the code with its own label and picture ("theme:" and an icon name, "stock:" and a
// stock identifier, or a picture of the home directory).
Gtk::MenuItem* Item(Gtk::Menu& menu, char code, const char* label, const char* image, std::string_view keys,
                    std::string_view tooltip, bool sensitive = true) {
    return Item(menu, {code, label, false, image, "", ""}, keys, tooltip, sensitive);
}

// The item shows the setting as it was when the menu was built. Its handler does not read the
// check mark: On_Menu_Action flips the setting itself, and the next menu built shows the result.
void Check_Item(Gtk::Menu& menu, std::string_view label, std::string_view tooltip, bool active, char code) {
    auto* item = Gtk::manage(new Gtk::CheckMenuItem(Translate(label), true));
    // The state must be set before the handler is connected: GTK emits "activate" when set_active
    // changes a check item, so the other order would flip every setting that is on while the menu
    // is still being built.
    item->set_active(active);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*item, tooltip);
    item->signal_activate().connect(Callback_Support::Guarded([code] { On_Menu_Action(code); }));
    menu.append(*item);
}

void Separator(Gtk::Menu& menu) { menu.append(*Gtk::manage(new Gtk::SeparatorMenuItem())); }

void Scroll(bool bottom) {
    Glib::RefPtr<Gtk::Adjustment> v = Browser_Dialog()->Scroller->get_vadjustment();
    // The largest useful value is the upper bound less one page: with an upper bound of 900 and a
    // page of 300 the bottom is at 600. Only the view moves; the selection, and so the current
    // scale, stays.
    v->set_value(bottom ? v->get_upper() - v->get_page_size() : v->get_lower());
}

}  // namespace

void Create_Menu(bool popup) {
    Browser_Dialog_Record* w = Browser_Dialog();
    if (w == nullptr) return;
    // The previous menu goes here, outside any of its own signal handlers, and takes its managed
    // items with it. At the first opening the pointer is null and the delete does nothing.
    delete w->Popup_Menu;
    w->Popup_Menu = new Gtk::Menu();
    Gtk::Menu& menu = *w->Popup_Menu;
    menu.set_accel_group(w->Menu_Keys);
    Glib::RefPtr<Gtk::Adjustment> v = w->Scroller->get_vadjustment();
    // Home and End are of use only when the rows are taller than the view: a range of 0 to 900
    // with a page of 300 enables them, a range equal to the page does not.
    const bool scrollable = v->get_upper() - v->get_lower() > v->get_page_size();
    // Selected_Memory gives 0 both for the copy row and for no selection, so this flag is needed
    // to tell the two apart when items are enabled below.
    const bool has_selection = bool(w->View->get_selection()->get_selected());
    const int32_t g = Selected_Memory();
    // With an error code current_path does not throw; if the directory cannot be read the path is
    // empty and the tooltips merely lack it.
    std::error_code error;
    const std::string directory = Text_Characters::To_UTF8(std::filesystem::current_path(error).string());
    // Number_Image brings its own leading blank, so a Start_Load of 1 reads " to memory 1 and
    // higher" when untranslated.
    const std::string range = Translate(" to memory") + Number_Image(Start_Load) + " " + Translate("and higher");
    // With an empty current scale there is no size to match, and the same-size item is left out
    // rather than greyed.
    const int32_t tones = Scale_Desktop::Current_Length();

    Stock(menu, 't', "gtk-goto-top", "Home", "", scrollable);
    Stock(menu, 'b', "gtk-goto-bottom", "End", "", scrollable);
    Separator(menu);
    Item(menu, 'a', "Load scales from current _directory", "insfile.png", "",
         Translate("Load all scales in ") + directory + range);
    if (tones > 0)
        Item(menu, 'A', "Load scales with same si_ze", "", "",
             Translate("Load scales with size") + Number_Image(tones) + Translate(" from ") + directory + range);
    Item(menu, 'z', "Load scales _from zip file", "zip.png", "", Translate("Load all scales from a zip file") + range);
    Stock(menu, 'o', "gtk-open", "", "Load a scale from file. You can also drag and drop .orv files");
    Item(menu, 'T', "O_pen scale list", "datasave.png", "",
         "Load the scales in a scale list, replacing current scales. You can also can drag and drop .lst files");
    // Code 0 keeps this item away from On_Menu_Action; its activation is bound to a command line
    // instead, as for "Show by line" below.
    Gtk::MenuItem* duplicates =
        Item(menu, 0, "Check for d_uplicates", "equal.png", "", "Show all equal scale memories in main window");
    Callback_Support::Connect_Menu_Command(*duplicates, "compare/equal");
    Separator(menu);
    Stock(menu, 'c', "gtk-clear", "", "Make the selected scale empty and remove from the list", has_selection);
    Item(menu, 'R', "Clear all", "theme:edit-clear", "", "", Last_Memory > 0);
    Stock(menu, 'E', "gtk-edit", "Ctrl+E", "Enter or edit scale while hearing pitches and comparing attributes");
    Item(menu, 'I', "_Input", "docnew.png", "", "Input scale to selected scale memory");
    Item(menu, 'm', "Co_mpare...", "comp.png", "Shift+Ctrl+C", "");
    Item(menu, 'e', "Se_nd", "stock:gtk-convert", "Shift+Alt+S", "Send or export tuning dump of selected scale to instrument");
    Gtk::MenuItem* line = Item(menu, 0, "Show b_y line", "watchli.png", "Alt+F6", "Show pitches on a single line");
    Callback_Support::Connect_Menu_Command(*line, "show/line scale");
    Separator(menu);
    Item(menu, 'd', "Copy d_escription", "desc.png", "", "Copy the description of selected scale to the clipboard",
         has_selection);
    Item(menu, 'f', "Find desc_ription", "theme:edit-find", "", "Search files for description of selected scale",
         has_selection && g != 0);
    // Row 0 already is the copy, so this makes sense only with a memory row selected.
    Item(menu, 'C', "Co_py to current scale copy", "theme:edit-copy", "", "", has_selection && g != 0);
    Item(menu, 'U', "Move all scales one up", "push.png", "", "PUSH, warning: will lose highest scale");
    Item(menu, 'W', "Move all scales one down", "pop.png", "", "POP, warning: will lose current scale");
    Separator(menu);
    Check_Item(menu, "Include UNDO _scales", "", Include_Undo, 'u');
    Check_Item(menu, "Show limit col_umn",
               "Show or hide the prime-limit column. Warning, it will make this dialog slow with scales with high prime-limits",
               Show_Limit, 'i');
    Check_Item(menu, "Show scale _number column", "", Show_Index, 'w');
    menu.show_all();
    // Button 3 is the right mouse button, and time 0 stands for the current event time in GTK.
    if (popup) menu.popup(3, 0);
}

// Codes are case-sensitive: 'a' loads the whole directory, 'A' only scales of the same size. An
// unknown code, or a call without a window, does nothing.
void On_Menu_Action(char code) {
    Browser_Dialog_Record* w = Browser_Dialog();
    if (w == nullptr) return;
    const int32_t g = Selected_Memory();
    switch (code) {
        case 't': Scroll(false); break;
        case 'b': Scroll(true); break;
        case 'a': Load_Directory(false); break;
        case 'A': Load_Directory(true); break;
        case 'z': Select_And_Load("zip"); break;
        case 'o': Select_And_Load("orv"); break;
        case 'T': Select_And_Load("lst"); break;
        // With memory 5 selected the line is "clear 5"; g was read before Run_And_Refill changes
        // the list.
        case 'c': Run_And_Refill("clear" + Number_Image(g)); break;
        case 'R': {
            // Selecting row 0 puts the user's scale back first; otherwise the browsed memory would
            // be saved below and survive as the current scale.
            if (g != 0) Select_Memory(0);
            // This has to be a copy by value, since the command empties the scale it is taken
            // from.
            const Scale_Bounded::Scale copy = Scale_Desktop::Current_Scale();
            Callback_Support::Execute_Command("clear/all");
            // The pitches come back; the description stays empty.
            Scale_Desktop::Current_Scale() = copy;
            // The refill comes last because it takes the new copy of row 0 from the current scale,
            // which must hold the restored pitches by then.
            Fill_List();
            break;
        }
        case 'E': {
            Edit2_Dialog_Pkg::Edit2_Dialog_Record* editor = Edit2_Dialog_Pkg::Edit2_Dialog();
            // This is read before Show_Dialog, so that the extra update goes only to an editor
            // that already existed with its automatic reload off.
            const bool reload = editor != nullptr && !editor->Auto_Reload_Check->get_active();
            Edit2_Dialog_Pkg::Show_Dialog(true);
            if (reload) Window_Registry::Show("Edit2_Dialog_Pkg.Update");
            break;
        }
        case 'I': Input_Dialog_Pkg::Show_Dialog(g, false); break;
        case 'm': Window_Registry::Show("Compare_Dialog_Pkg"); break;
        case 'e': Callback_Support::Send_Synth_Tuning(w); break;
        // Description 0 belongs to the current scale, which is also the selected one, because
        // selecting a row copies that memory there.
        case 'd': Gtk::Clipboard::get()->set_text(Scale_Win_Interface::To_Display_Text(Scale_Desktop::Description_Of(0))); break;
        case 'f': Callback_Support::Execute_Command(Find_Description_Line(Scale_Desktop::Description_Of(0))); break;
        case 'C':
            // The current scale, now the selected memory, replaces the saved copy, so a later
            // Close puts this scale back and not the earlier one.
            Take_Copy();
            break;
        // Run_And_Refill restores the user's scale first, so the push works on that one and not on
        // the memory being browsed.
        case 'U': Run_And_Refill("push"); break;
        case 'W': Run_And_Refill("pop"); break;
        case 'u':
            Include_Undo = !Include_Undo;
            Orvel_Ini::Set_Boolean("Browser_Include_Undo", Include_Undo);
            // This setting changes which rows exist, so the list has to be filled again.
            Fill_List();
            break;
        case 'i':
            Show_Limit = !Show_Limit;
            Orvel_Ini::Set_Boolean("Browser_Show_Limit", Show_Limit);
            w->Limit_Column->set_visible(Show_Limit);
            if (!Limits_Computed) {
                Limits_Computed = true;
                Fill_List();
            }
            break;
        case 'w':
            Show_Index = !Show_Index;
            Orvel_Ini::Set_Boolean("Browser_Show_Index", Show_Index);
            // Only the column's visibility changes; the rows stay as they are and no refill is
            // needed.
            w->Number_Column->set_visible(Show_Index);
            break;
        default: break;
    }
    // The menu itself goes at its next opening or with the window: it is still emitting the
    // item's "activate" here.
}

}  // namespace Browser_Dialog_Pkg::Callbacks
