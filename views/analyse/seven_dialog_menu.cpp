// The clavier's menu, built from the state each time it opens, and its dispatcher.
#include <glibmm/main.h>
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/image.h>
#include <gtkmm/imagemenuitem.h>
#include <gtkmm/radiomenuitem.h>
#include <gtkmm/separatormenuitem.h>
#include <gtkmm/stock.h>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/scale_math.hpp"
#include "views/analyse/seven_dialog.hpp"
#include "views/analyse/seven_dialog_arpeggiator.hpp"
#include "views/analyse/seven_dialog_chord.hpp"
#include "views/analyse/seven_dialog_input.hpp"
#include "views/analyse/seven_dialog_mode.hpp"
#include "views/analyse/seven_dialog_utils.hpp"
#include "views/modify/mode_dialog.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

namespace {

// What the picture text of Append means: an image file, an icon name or a stock name. None gives a
// plain item without room for an image.
enum class Picture { None, Image, Icon, Stock };

// Ties a key to the item's "activate" signal, so the key runs the same handler as a click. Without
// a text or an accelerator group the item simply has no key.
void Add_Accelerator(Gtk::MenuItem& item, std::string_view accelerator) {
    if (accelerator.empty() || !Globals::Accel_Group()) return;
    guint key = 0;
    Gdk::ModifierType mods{};
    Gtk::AccelGroup::parse(Glib::ustring(std::string(accelerator)), key, mods);
    // A text the toolkit cannot parse leaves key at 0, and no accelerator is added.
    if (key != 0) item.add_accelerator("activate", Globals::Accel_Group(), key, mods, Gtk::ACCEL_VISIBLE);
}

// The action text is moved into the handler, because the item is activated long after the caller's
// string is gone.
void Dispatch(Gtk::MenuItem& item, std::string action) {
    item.signal_activate().connect(Callback_Support::Guarded([action = std::move(action)] { Menu_Action(action); }));
}

// Makes an item, decorates it and adds it at the end of the menu. The item is managed, so deleting
// the menu deletes it too. An empty action connects no handler, as for the item that only opens
// the pattern submenu.
Gtk::MenuItem* Append(Gtk::Menu& menu, std::string_view label, Picture kind, std::string_view picture,
                      std::string_view accelerator, bool sensitive, std::string_view tooltip, std::string action) {
    Gtk::MenuItem* item;
    if (kind == Picture::None) {
        item = Gtk::manage(new Gtk::MenuItem(Orvel_Intl::Translate(label), true));
    } else {
        // A stock picture is shown by its icon name, as the main window's menus show theirs: the
        // toolkit's stock rendering of an image goes through its deprecated icon sets.
        Gtk::Image* image = kind == Picture::Image   ? Globals::Image_From_File(picture)
                            : kind == Picture::Stock ? Globals::Stock_Image(picture, Gtk::ICON_SIZE_MENU)
                                                     : nullptr;
        // ImageMenuItem needs a real image, so an empty one stands in when no picture was found.
        // An icon always comes this way, since image starts as null for it, and gets its picture
        // on the next line.
        if (image == nullptr) image = Gtk::manage(new Gtk::Image());
        if (kind == Picture::Icon) image->set_from_icon_name(Glib::ustring(std::string(picture)), Gtk::ICON_SIZE_MENU);
        std::string text = Orvel_Intl::Translate(label);
        auto* image_item = Gtk::manage(new Gtk::ImageMenuItem(*image, text, true));
        // Otherwise the desktop's setting for menu images could hide the picture.
        image_item->set_always_show_image(true);
        item = image_item;
    }
    item->set_sensitive(sensitive);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*item, tooltip);
    Add_Accelerator(*item, accelerator);
    if (!action.empty()) Dispatch(*item, std::move(action));
    menu.append(*item);
    return item;
}

// A stock item with the toolkit's own label.
Gtk::MenuItem* Append_Stock(Gtk::Menu& menu, const char* stock, std::string_view accelerator, std::string_view tooltip,
                            std::string action) {
    Gtk::Image* image = Globals::Stock_Image(stock, Gtk::ICON_SIZE_MENU);
    if (image == nullptr) image = Gtk::manage(new Gtk::Image());
    auto* item = Gtk::manage(new Gtk::ImageMenuItem(*image, Globals::Stock_Label(stock), true));
    item->set_always_show_image(true);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*item, tooltip);
    Add_Accelerator(*item, accelerator);
    // The undo item passes no action, because Build_Menu connects it to a command instead.
    if (!action.empty()) Dispatch(*item, std::move(action));
    menu.append(*item);
    return item;
}

void Separator(Gtk::Menu& menu) { menu.append(*Gtk::manage(new Gtk::SeparatorMenuItem())); }

void Check(Gtk::Menu& menu, std::string_view label, bool active, std::string_view tooltip, std::string action) {
    auto* item = Gtk::manage(new Gtk::CheckMenuItem(Orvel_Intl::Translate(label), true));
    // The state is set before Dispatch connects the handler: set_active(true) activates the item,
    // and a handler already connected would flip the flag while the menu is being built.
    item->set_active(active);
    Orvel_Tooltips::Set_Tooltip(*item, tooltip);
    Dispatch(*item, std::move(action));
    menu.append(*item);
}

// The index is the pattern number as Play_Mode holds it, so these names, the tips below and the
// order of the submenu must change together.
constexpr const char* Pattern_Names[8] = {"Ascending", "Descending", "Ascending-Descending", "Plain Course",
                                          "Random", "Random change", "Random change II", "Repeat"};
constexpr const char* Pattern_Tips[8] = {"Play ascending",
                                         "Play descending",
                                         "Play ascending and then descending",
                                         "Play bell change-ringing sequence, like Plain Bob Minor",
                                         "Play randomly selected tones",
                                         "Play random tones without repeating last tone",
                                         "Play random tones without repeating last and 2nd last tone",
                                         "Continuously repeat the chord"};

// The submenu's pattern items, Ascending .. Repeat and Off, of the menu built last.
std::vector<Gtk::RadioMenuItem*> Pattern_Items;

// The pattern of the submenu's active item (8: "Off").
int Active_Pattern() {
    for (size_t k = 0; k < Pattern_Items.size(); ++k)
        if (Pattern_Items[k]->get_active()) return static_cast<int>(k);
    return OFF;
}

// Builds the radio items so that their position in Pattern_Items is the pattern number, and marks
// the one Play_Mode holds. Active_Pattern later reads the choice back from that list.
void Pattern_Submenu(Gtk::MenuItem& parent, Seven_Dialog_Record& w) {
    auto* submenu = Gtk::manage(new Gtk::Menu());
    // The old pointers belong to the items of an earlier menu and must not be mixed with the new
    // ones.
    Pattern_Items.clear();
    Gtk::RadioMenuItem::Group group;
    for (int k = 0; k <= 8; ++k) {
        // The separator is left out of Pattern_Items, so "Off" stays at index 8.
        if (k == 8) submenu->append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
        auto* item = Gtk::manage(new Gtk::RadioMenuItem(group, k < 8 ? Pattern_Names[k] : "Off"));
        if (k == 0) w.Pattern_Group_Item = item;
        // "Off" is recorded as well but gets no handler. Choosing it activates the pattern item it
        // takes over from, and that item's "p" then finds "Off" active.
        Pattern_Items.push_back(item);
        if (k < 8) Orvel_Tooltips::Set_Tooltip(*item, Pattern_Tips[k]);
        item->set_active(Play_Mode == k);
        submenu->append(*item);
    }
    // Connected once the current pattern's item is active: making it active activates the item it
    // takes over from, which must not choose a pattern (it would restart Repeat).
    for (int k = 0; k < 8; ++k) Dispatch(*Pattern_Items[static_cast<size_t>(k)], "p");
    parent.set_submenu(*submenu);
}

// One item with three faces, all sending "9". The conditions follow the branches of
// Utils::Toggle_Mode: a mode is set, the mode dialog has steps and the chord is empty, or anything
// else. Change both places together, or the label will promise something other than what happens.
void Mode_Item(Gtk::Menu& menu) {
    if (Mode_Count >= 0) {
        Append(menu, "_Clear mode", Picture::Icon, "edit-clear", "F9", true, "", "9");
    } else if (Mode_Dialog_Pkg::Callbacks::Step_Count >= 1 && Chord_Count() == 0) {
        Append(menu, "R_eapply mode", Picture::Icon, "edit-redo", "F9", true, "", "9");
    } else {
        Append(menu, "_Copy chord to mode", Picture::None, "", "F9", Chord_Count() >= 1, "", "9");
    }
}

// The scale's own description, or for one without it a text such as "Scale 1: 12 tones".
std::string Scale_One_Tooltip() {
    const std::string description = Scale_Desktop::Description_Of(1);
    if (!description.empty()) return description;
    return Orvel_Intl::Translate("Scale ") + "1: " + std::to_string(Scale_Desktop::Length_Of(1)) +
           Orvel_Intl::Translate(" tones");
}

void Flip(bool& flag) { flag = !flag; }

// Forgets the window's menu and deletes it from the main loop.
void Drop_Menu(Seven_Dialog_Record& open) {
    Gtk::Menu* menu = open.Popup_Menu;
    // The pointers are cleared at once, so nothing reaches into the menu while its deletion waits,
    // and Build_Menu cannot delete it a second time. The idle handler holds only the menu, so it
    // does not need the record to be there still.
    open.Popup_Menu = nullptr;
    open.Pattern_Group_Item = nullptr;
    open.Indication_Group_Item = nullptr;
    Pattern_Items.clear();
    Glib::signal_idle().connect_once([menu] { delete menu; });
}

}  // namespace

// Returns null when no clavier is open. The caller does not own the menu: the record's Popup_Menu
// does, until Drop_Menu or the next Build_Menu deletes it.
Gtk::Menu* Build_Menu() {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr) return nullptr;
    // A menu still held goes first, since its accelerators would otherwise stay in the group
    // beside those of the new one.
    if (w->Popup_Menu != nullptr) {
        delete w->Popup_Menu;
        w->Popup_Menu = nullptr;
    }
    auto* menu = new Gtk::Menu();
    const bool chord = Chord_Count() >= 1;
    const int n = Scale_Desktop::Current_Scale().Count();
    Append(*menu, "C_lear chord", Picture::Icon, "edit-clear", "", chord, "", "c");
    Append(*menu, "_Fill chord", Picture::None, "", "y", true, "Copy whole scale or mode to chord memory", "y");
    Append(*menu, "Fill chord wit_hout octave", Picture::None, "", "<Control>y", true,
           "Copy scale or mode to chord memory except last tone", "&");
    Append(*menu, "Fill chord with _2 octaves", Picture::None, "", "<Shift>y", n < Chord_Size - 1,
           "Copy once extended scale or mode to chord memory", "Y");
    Append(*menu, "Fill chord plus 2 tones", Picture::None, "", "<Control><Alt>y", true,
           "Copy scale or mode plus leading tone and next to octave to chord memory", "^");
    Append(*menu, "Set ma_ximum difference for chord approximation", Picture::None, "", "", true,
           "Copy the value set in Edit:Options:Approximation, 0.0 means no limit. Notes with larger deviation will be "
           "omitted from chords",
           "D");
    Separator(*menu);
    // Its action is empty because the item only opens the submenu; the choice is made by the radio
    // items there.
    Gtk::MenuItem* arpeggio = Append(*menu, "Play chord arpe_ggiating", Picture::Image, "repeat.png", "", chord,
                                     "Play chord tones consecutively. Initial tempo in orvel.ini: Clav_Init_Tempo", "");
    Pattern_Submenu(*arpeggio, *w);
    Separator(*menu);
    Mode_Item(*menu);
    Append(*menu, "_Apply chord as mode", Picture::Stock, "gtk-apply", "<Alt>F10", chord, "", "0");
    Append(*menu, "Apply chord as mode with _offset", Picture::Stock, "gtk-apply", "<Control>F10", chord, "", ")");
    Gtk::MenuItem* undo = Append_Stock(*menu, "gtk-undo", "<Control>u", "Undo last current scale changing operation", "");
    // Undo runs as a command and never passes through Menu_Action, so its menu is removed by the
    // deactivate handler below.
    Callback_Support::Connect_Menu_Command(*undo, "undo");
    Separator(*menu);
    Append(*menu, "Copy _scale 1 to chord", Picture::None, "", "F11", true, Scale_One_Tooltip(), "1");
    // The number is put behind the translated text with its own underscore: for scale 2 the label
    // ends in "_2" and the mnemonic is 2.
    Append(*menu, Orvel_Intl::Translate("Copy chord to scale") + " _" + std::to_string(Chord_Copy_Scale), Picture::None, "",
           "<Shift>F11", chord, "", "!");
    Append(*menu, "Swa_p chord and chord 2", Picture::None, "", "<Control>F11", chord || Stored_Count() >= 1, "", "w");
    Separator(*menu);
    Append(*menu, "Use _mode for layout", Picture::Image, "layout.png", "F12", Mode_Dialog_Pkg::Callbacks::Step_Count >= 1,
           "Put tones in mode on white keys", "2");
    Append(*menu, "_Restore layout", Picture::Icon, "edit-redo", "<Shift>F12", Layout_Step_Count != 0,
           "Set notation based layout", "@");
    Append_Stock(*menu, "gtk-save-as", "", "Save the image to a PNG file", "I");
    Separator(*menu);
    Gtk::RadioMenuItem::Group indication;
    auto* cents = Gtk::manage(new Gtk::RadioMenuItem(indication, Orvel_Intl::Translate("C_ents indication"), true));
    Orvel_Tooltips::Set_Tooltip(*cents, "For played tones. Text font in orvel.ini: Graph_Font_Small");
    auto* dot = Gtk::manage(new Gtk::RadioMenuItem(indication, Orvel_Intl::Translate("_Dot indication"), true));
    Orvel_Tooltips::Set_Tooltip(*dot, "For played tones. Dot size in orvel.ini: Clav_Dot_Size");
    // The first item of a radio group starts active, so only the dot case needs setting. It comes
    // before Dispatch, so that building the menu does not run "E".
    if (!Draw_Cents) dot->set_active(true);
    // One handler serves both items: choosing cents also activates the dot item it takes over
    // from, and "E" reads the result from the cents item.
    Dispatch(*dot, "E");
    w->Indication_Group_Item = cents;
    menu->append(*cents);
    menu->append(*dot);
    Separator(*menu);
    Check(*menu, "Show _degrees played", List_Degrees, "Show chord scale degree numbers", "d");
    Check(*menu, "Show steps pla_yed", List_Steps, "Show chord step counts", "s");
    Check(*menu, "Show _intervals played", List_Intervals, "Show chord intervals in cents", "i");
    Check(*menu, "Sho_w chord image played", List_Chord, "For just chords, show ratios like 4:5:6", "m");
    Check(*menu, "Show cents of _key at cursor position", List_Cents, "Show cents plus the interval with previous played note",
          "j");
    Check(*menu, "Use note naming _tolerance", Use_Tolerance,
          Orvel_Intl::Translate("Change with SET TOLERANCE, currently:") + Scale_Math::Float_Image(Scale_Desktop::Tolerance, 4),
          "t");
    Separator(*menu);
    Append(*menu, "Disable _key map", Picture::Stock, "gtk-cancel", "", !Utils::Key_File_Name.empty(), "", "k");
    Append(*menu, "Select key _map file", Picture::Image, "playkey.png", "", true, "", "v");
    Append_Stock(*menu, Full_Screen ? "gtk-leave-fullscreen" : "gtk-fullscreen", "F10", "Toggle fullscreen mode", "F");
    w->Popup_Menu = menu;
    // Its items' accelerators sit in the main window's group, and a menu attached to no widget
    // lets them act while it is hidden: a menu closed without a choice goes as well (once the
    // choice, when one was made, has run), so that Y typed in the command line stays a Y.
    static unsigned built = 0;
    // Each menu knows its number. If menu 4 closes and menu 5 is built before the idle handler
    // runs, 4 no longer equals built and the new menu is left alone. After a choice, Menu_Action
    // has already set Popup_Menu to null, and nothing is dropped twice.
    const unsigned this_one = ++built;
    menu->signal_deactivate().connect([this_one] {
        Glib::signal_idle().connect_once([this_one] {
            if (Seven_Dialog_Record* open = Instance(); open != nullptr && open->Popup_Menu != nullptr && this_one == built)
                Drop_Menu(*open);
        });
    });
    menu->show_all();
    return menu;
}

void Create_Menu() {
    if (Gtk::Menu* menu = Build_Menu()) menu->popup(1, 0);
}

// Only the first character counts, and its case matters: "y" fills the chord, "Y" fills it over
// two octaves. An empty or unknown action does nothing but still drops an open menu. The record is
// looked up again at the end, in case the action closed the window.
void Menu_Action(std::string_view Action) {
    Seven_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const char action = Action.empty() ? ' ' : Action.front();
    switch (action) {
        case 'c':
            Stop_Arpeggio(true);
            Release_Chord(false);
            Chord.clear();
            Update_Hint();
            Show_Chord_Info();
            break;
        // The four fills differ in their first three flags: against "y", "&" clears the second to
        // leave out the last tone, "Y" sets the first for the extended scale and "^" sets the
        // third for the two extra tones.
        case 'y': Fill_Chord(false, true, false, true); break;
        case '&': Fill_Chord(false, false, false, true); break;
        case 'Y': Fill_Chord(true, true, false, true); break;
        case '^': Fill_Chord(false, true, true, true); break;
        // This is the clavier's own limit for approximating chords, not Scale_Desktop::Tolerance,
        // which the label of "t" shows.
        case 'D': Tolerance = Scale_Desktop::Max_Diff; break;
        case 'p': {
            // The action names no pattern; the number is read back from the radio items.
            const int pattern = Active_Pattern();
            if (pattern == OFF) {
                Set_Play_Pattern(OFF);
            } else if (w->Tempo_Row == nullptr) {
                // With no Tempo_Row the pattern is stored directly, and playing starts only if the
                // chord has a tone.
                Play_Mode = pattern;
                if (Chord_Count() > 0) Start_Arpeggio();
            } else {
                Set_Play_Pattern(pattern);
            }
            if (w->Pattern_Menu != nullptr) w->Pattern_Menu->set_active(pattern);
            break;
        }
        case '9':
            Utils::Toggle_Mode();
            Build_Keyboard();
            break;
        // The chord becomes the clavier's mode first, and Apply_Mode then sends that mode as a
        // command. Only ")" also moves the frequency and offset to the first chord tone.
        case '0':
        case ')':
            Utils::Mode_From_Chord();
            Utils::Apply_Mode(action == ')');
            break;
        case '1': Set_Chord_Pitches(Scale_Desktop::Slot(1)); break;
        case '!': Copy_Chord_To_Scale(); break;
        case 'w':
            Utils::Swap_Chords();
            Build_Keyboard();
            break;
        case '2':
            Mode_To_Layout();
            Build_Keyboard();
            break;
        case '@':
            // With no layout steps the notation's own layout is in force again. Load_Mode brings
            // back the mode that Mode_To_Layout switched off.
            Layout_Step_Count = 0;
            Utils::Load_Mode();
            Build_Keyboard();
            break;
        case 'I':
            // Before a size is known the width or height may be 0; the image is then still at
            // least 1 by 1.
            Callback_Support::Save_Drawing_As_Png(0, 0, std::max(Keyboard_Width, 1), std::max(Keyboard_Height, 1), *w->Keyboard, w);
            break;
        case 'E':
            Draw_Cents = w->Indication_Group_Item != nullptr && w->Indication_Group_Item->get_active();
            Set_Highlight_Size();
            Build_Keyboard();
            break;
        case 'd': Flip(List_Degrees); Show_Chord_Info(); break;
        case 's': Flip(List_Steps); Show_Chord_Info(); break;
        case 'i': Flip(List_Intervals); Show_Chord_Info(); break;
        case 'm': Flip(List_Chord); Show_Chord_Info(); break;
        // Unlike the four flags above, this one refreshes nothing by itself.
        case 'j': Flip(List_Cents); break;
        case 't':
            Flip(Use_Tolerance);
            Build_Keyboard();
            break;
        case 'k':
            Utils::Disable_Key_Map();
            Utils::Read_Key_Map();
            Utils::Show_Map_Name();
            Update_Hint();
            break;
        case 'v': Select_Key_File(); break;
        case 'F': Toggle_Full_Screen(); break;
        default: break;
    }
    // The menu goes after its action, from the main loop (the item's signal is still running).
    if (Seven_Dialog_Record* open = Instance(); open != nullptr && open->Popup_Menu != nullptr) Drop_Menu(*open);
}

}  // namespace Seven_Dialog_Pkg::Callbacks
