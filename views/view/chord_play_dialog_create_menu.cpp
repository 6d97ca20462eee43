// The List of Chords window's popup menu, built anew from the window's state at each popup (its
// sensitivity, check states and texts follow the selection, the chord, the memories and the
// options) and popped up at the pointer. Every item passes its code to Menu_Action, which also
// destroys the menu afterwards. The accelerators are shown beside the items; the keys themselves
// are the list's and the spins' key handlers'.
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/menu.h>
#include <gtkmm/separatormenuitem.h>

#include <memory>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/xpm_icons.hpp"
#include "views/analyse/seven_dialog_chord.hpp"
#include "views/view/chord_play_dialog.hpp"

namespace Chord_Play_Dialog_Pkg::Callbacks {

namespace {

using Callback_Support::Guarded;
using Orvel_Intl::Translate;

// The picture of an item: a stock image, an icon name ("theme:"), a file of the image folder.
Gtk::Image* Picture(std::string_view image) {
    if (image.empty()) return nullptr;
    if (image.substr(0, 6) == "stock:") return Globals::Stock_Image(image.substr(6), Gtk::ICON_SIZE_MENU);
    if (image.substr(0, 6) == "theme:") {
        auto* picture = Gtk::manage(new Gtk::Image());
        picture->set_from_icon_name(std::string(image.substr(6)), Gtk::ICON_SIZE_MENU);
        // The theme's picture at the menu's size, also where it has only larger ones.
        picture->set_pixel_size(16);
        return picture;
    }
    return Globals::Image_From_File(image, "xpm");
}

void Connect(Gtk::MenuItem& item, std::string code) {
    item.signal_activate().connect(Guarded([code = std::move(code)] {
        try {
            Menu_Action(code);
        } catch (const Orvel_Error&) {
            const auto [name, message] = Callback_Support::Failure_Name_And_Message(std::current_exception());
            Message_Box::Show_Error(message.empty() ? name : name + ": " + message, "", {}, Instance());
        }
    }));
}

// Appends the item with its tooltip (plain, or attributed text with Markup), its shown keys and
// its sensitivity; connects its code unless it has none.
Gtk::MenuItem* Append(Gtk::Menu& menu, Gtk::MenuItem* item, std::string code, bool sensitive, std::string_view tooltip = {},
                      const char* keys = "", bool markup = false) {
    if (!tooltip.empty()) {
        if (markup)
            Orvel_Tooltips::Set_Tooltip_Markup(*item, tooltip);
        else
            Orvel_Tooltips::Set_Tooltip(*item, tooltip);
    }
    Main_Window_Pkg::Parts::Show_Accelerator(*item, keys);
    item->set_sensitive(sensitive);
    if (!code.empty()) Connect(*item, std::move(code));
    menu.append(*item);
    return item;
}

// An item with a label (translated, with its mnemonic) and a picture.
Gtk::MenuItem* Image_Item(std::string_view label, Gtk::Image* image) { return Main_Window_Pkg::New_Menu_Item(label, image); }
Gtk::MenuItem* Image_Item(std::string_view label, std::string_view image) {
    return Image_Item(Translate(label), Picture(image));
}
// A stock item: the toolkit's label and picture of that stock identifier.
Gtk::MenuItem* Stock_Item(std::string_view stock) {
    return Main_Window_Pkg::New_Menu_Item(Globals::Stock_Label(stock), Globals::Stock_Image(stock, Gtk::ICON_SIZE_MENU));
}

Gtk::MenuItem* Check_Item(std::string_view label, bool active) {
    auto* check = Gtk::manage(new Gtk::CheckMenuItem(Translate(label), true));
    // The state first: connecting afterwards toggles nothing.
    check->set_active(active);
    return check;
}

void Separator(Gtk::Menu& menu) { menu.append(*Gtk::manage(new Gtk::SeparatorMenuItem())); }

// The submenu of "Copy to c_hord memory": one item a memory, its tooltip telling its tones.
Gtk::Menu* Memory_Menu() {
    auto* menu = Gtk::manage(new Gtk::Menu());
    for (int k = 0; k <= 9; ++k) {
        auto* item = Gtk::manage(new Gtk::MenuItem("nr. _" + std::to_string(k), true));
        const std::string keys = "<Control>" + std::to_string(k);
        Append(*menu, item, "M" + std::to_string(k), true,
               Tones::Memory_Tooltip(k, Scale_Bounded::Length(Chord_Memories()[static_cast<size_t>(k)])), keys.c_str());
    }
    return menu;
}

}  // namespace

void Create_Menu() {
    Chord_Play_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const bool selected = Selected_Entry() >= 0;
    auto menu = std::make_unique<Gtk::Menu>();
    Gtk::Menu& m = *menu;
    Append(m, Image_Item("_Previous inversion", "stock:gtk-go-back"), "-", selected,
           "Cycle chord; move root downwards  Cursor left", "Left");
    Append(m, Image_Item("_Next inversion", "stock:gtk-go-forward"), "+", selected,
           "Cycle chord; move root upwards  Cursor right", "Right");
    Separator(m);
    Append(m, Stock_Item("gtk-add"), "a", selected, "Append the selected chord to the current scale", "<Control>A");
    Append(m, Image_Item("_Copy to current scale", ""), "0", selected);
    Append(m, Image_Item(Tones::Copy_Scale_Label(Copy_Scale_Number), nullptr), "1", selected);
    Append(m, Image_Item(Translate("_Merge"), Globals::Image_From_Xpm(Xpm_Icons::Union_Icon)), "m", selected,
           "Merge the selected chord with the current scale");
    Append(m, Image_Item("Show _data via scale 1", "docprops.png"), "d", selected,
           "Replace scale 1 with the selected chord and show its data");
    Separator(m);
    Append(m, Stock_Item("gtk-copy"), "c", selected, {}, "<Control>C");
    Append(m, Image_Item("Copy to Show _Beats dialog", "beats.png"), "B", selected && Scale_Bounded::Is_Rational(Chord()),
           "Show beat rates of the chord in the current scale, only for rational chords");
    Append(m, Image_Item("Copy to _Show Chord Presence dialog", "theme:edit-find"), "f", selected,
           "Open chord presence dialog for selected name");
    Append(m, Image_Item("Copy to Show _Fretboard dialog", "fret.png"), "w", selected);
    Append(m, Image_Item("Copy to Show _Locations dialog", "loc.png"), "l", selected,
           "Find locations of the chord in the current scale");
    Append(m, Image_Item("Copy to E_xtend Chord dialog", "chordx.png"), "x", selected);
    Append(m, Image_Item("Copy to _Polychordal Scale dialog", "poly.png"), "y", selected);
    Append(m, Image_Item("Copy to Tetrachord _player", "pyramid.png"), "4", window->Tetrachord_Button->is_sensitive());
    Separator(m);
    Append(m, Image_Item("_Base frequency", "fork16.png"), "F", true,
           "Tune the first note, set the frequency for 1/1. <b>Not for MIDI</b>, use instead Edit mapping",
           "<Control>J", true);
    Append(m, Image_Item("Clea_r chord memories", "theme:edit-clear"), "E", true,
           "Empty the memories filled by Ctrl+<number key>", "<Control>Z");
    Gtk::MenuItem* memories = Append(m, Image_Item("Copy to c_hord memory", ""), "", true);
    memories->set_submenu(*Memory_Menu());
    Separator(m);
    Append(m, Check_Item("P_lay", Playing), "p", selected,
           "Play via MIDI, up and down keys browse, (shift plus) left and right keys cycle through inversions",
           "<Control>L");
    Append(m, Check_Item("Pla_y in Chromatic Clavier", Seven_Dialog_Pkg::Callbacks::Chord_Sounding), "C", selected,
           "Open Chromatic clavier and play approximation of chord in current scale. If it's empty then it copies the "
           "chord to it first");
    Append(m, Check_Item("_Focus to Chromatic Clavier as selection changes", Focus_Clavier), "u", true);
    Separator(m);
    Append(m, Check_Item("Show column h_eaders", Headers_Shown), "h", true);
    Append(m, Check_Item("_Show chord size column", Size_Shown), "s", true, "Show or hide; can be used for column sorting");
    Append(m, Check_Item("Show ce_nts column", Cents_Shown), "e", true, "Show or hide; column sorts by chord range");
    Append(m, Check_Item("Show li_mit column", Limit_Shown), "L", true, "Show or hide; can be used for column sorting");

    Callback_Support::Popup_Menu_At_Pointer(*menu, *window->Chord_View);
    window->Popup_Menu = std::move(menu);
}

}  // namespace Chord_Play_Dialog_Pkg::Callbacks
