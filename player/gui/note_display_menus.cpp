// The note display's menus and what its clicks do.
#include <glibmm/main.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/separatormenuitem.h>

#include <algorithm>

#include "player/gui/click_areas.hpp"
#include "player/gui/guarded.hpp"
#include "player/gui/note_display.hpp"
#include "player/gui/note_display_state.hpp"
#include "player/instrument_names.hpp"
#include "player/seq_engine.hpp"

namespace Tembrix {

using namespace Display_Detail;

namespace {

constexpr int GS_Menus = 0;
constexpr int XG_Menus = 1;
constexpr int Max_Tempo = 500;
constexpr int Min_Tempo = 10;

// The added 1 keeps 0 free, which stands for a separator in the entries and for no item in the
// lookups. Bank 8, program 5 gives 8 * 256 + 5 + 1 = 2054; Choose takes the 1 off again, and 2053
// / 256 = 8 with remainder 5.
int Menu_Id(int bank, int program) { return bank * 256 + program + 1; }

// The item of the channel's bank and program in the menus of its mode (0: none).
int Current_Id(const Channel_View& view) {
    if (view.program == Not_Set) return 0;
    // Kit entries are all built with bank 0, so the channel's own bank must not enter the id, or
    // the kit would not be found and ticked.
    if (view.drum) return Menu_Id(0, view.program);
    return Menu_Id(view.mode == Mode_XG ? view.lsb : view.msb, view.program);
}

// Sets or removes a tick; the item's activation that this causes is no choice.
void Tick(Gtk::CheckMenuItem* item, bool on) {
    if (item == nullptr) return;
    State& display = Display();
    // set_active emits the item's activate signal before it returns, so the flag has to cover
    // exactly this call. Choose and the view items test it and return.
    display.ticking = true;
    item->set_active(on);
    display.ticking = false;
}

// A menu item chosen: the bank when it differs from the channel's (the LSB in XG mode, the MSB
// otherwise), then the program.
void Choose(int id, Gtk::CheckMenuItem* item) {
    State& display = Display();
    if (display.ticking) return;
    // The choice toggled the item's tick; the tick shows only the channel's own item.
    Tick(item, false);
    // The id alone carries the choice. The channel and the meaning of the bank come from
    // menu_channel and menu_xg, stored when the menu opened, so a mode change while it is open
    // does not alter how the id is read.
    const int bank = (id - 1) / 256;
    const int program = (id - 1) % 256;
    const int channel = display.menu_channel;
    const Channel_View view = Read_Channel(channel);
    const int channel_bank = display.menu_xg ? view.lsb : view.msb;
    // The bank goes first because in MIDI a bank select takes effect only with the program change
    // that follows it. Controller 32 is the bank's LSB, 0 its MSB.
    if (bank != channel_bank) Player_Post_Controller(channel, display.menu_xg ? 32 : 0, bank);
    Player_Post_Program(channel, program);
}

Gtk::CheckMenuItem* Add_Item(Gtk::Menu& menu, const std::string& name, std::function<void(Gtk::CheckMenuItem*)> chosen) {
    // The menu owns the managed item, so the raw pointers kept in the item maps are valid only as
    // long as their menu.
    auto* item = Gtk::manage(new Gtk::CheckMenuItem(name));
    item->signal_activate().connect([item, chosen = std::move(chosen)] { Guarded([&] { chosen(item); }); });
    menu.append(*item);
    return item;
}

// A menu of Entries; each item is put in Items by its id.
void Fill_Menu(Gtk::Menu& menu, const std::vector<Menu_Entry>& entries, std::map<int, Gtk::CheckMenuItem*>& items) {
    for (const Menu_Entry& entry : entries) {
        if (entry.id == 0) {
            menu.append(*Gtk::manage(new Gtk::SeparatorMenuItem));
            continue;
        }
        const int id = entry.id;
        items[id] = Add_Item(menu, entry.name, [id](Gtk::CheckMenuItem* item) { Choose(id, item); });
    }
    menu.show_all();
}

// What a menu does when it closes: the tick removed, and a menu made for this opening deleted once
// its chosen item has run.
void Closed(Gtk::Menu* menu) {
    State& display = Display();
    // The tick goes before the menu is given up, since ticked may point to an item of the passing
    // menu deleted below.
    Tick(display.ticked, false);
    display.ticked = nullptr;
    if (display.open_menu == menu) display.open_menu = nullptr;
    if (display.passing_menu.get() == menu) {
        // GTK deactivates a menu before it activates the chosen item, so deleting here would
        // destroy the item too early. Releasing the pointer also keeps the next opening, which
        // assigns passing_menu, from deleting it sooner.
        Gtk::Menu* passing = display.passing_menu.release();
        Glib::signal_idle().connect_once([passing] { delete passing; });
    }
}

// Closes the menu that is open, before another opens.
void Close_Open_Menu() {
    State& display = Display();
    if (Gtk::Menu* menu = display.open_menu) {
        menu->deactivate();
        // Normally deactivate has already run Closed through the signal connected in New_Menu,
        // which clears open_menu. If it is still set, no signal came and the work is done here.
        if (display.open_menu == menu) Closed(menu);
    }
}

void Pop_Up(Gtk::Menu& menu, const GdkEvent* trigger, Gtk::CheckMenuItem* tick) {
    State& display = Display();
    // Done once for each menu: the lasting kit and instrument menus are already attached at later
    // openings.
    if (display.window && menu.get_attach_widget() == nullptr) menu.attach_to_widget(*display.window);
    Tick(tick, true);
    display.ticked = tick;
    // Set before the popup, so that a Closed run from within it finds the menu and clears the
    // state.
    display.open_menu = &menu;
    menu.popup_at_pointer(trigger);
    // A menu that cannot take the pointer does not open (and says nothing of it).
    if (!menu.get_visible() && display.open_menu == &menu) Closed(&menu);
}

Gtk::CheckMenuItem* Item_Of(const std::map<int, Gtk::CheckMenuItem*>& items, int id) {
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second;
}

std::unique_ptr<Gtk::Menu> New_Menu() {
    auto menu = std::make_unique<Gtk::Menu>();
    Gtk::Menu* raw = menu.get();
    // The handler holds the plain pointer because ownership moves on to passing_menu or
    // Mode_Menus. Closed compares that pointer to tell which kind of menu has closed.
    menu->signal_deactivate().connect([raw] { Guarded([&] { Closed(raw); }); });
    return menu;
}

// Opens the kit menu of the channel's mode.
void Kit_Menu(int channel, const Channel_View& view, const GdkEvent* trigger) {
    State& display = Display();
    // Closing comes before the new channel is stored and the new tick set, because Closed clears
    // the shared ticked and open_menu.
    Close_Open_Menu();
    Mode_Menus& menus = display.menus[view.mode == Mode_XG ? XG_Menus : GS_Menus];
    if (!menus.kits) return;
    display.menu_channel = channel;
    display.menu_xg = view.mode == Mode_XG;
    Pop_Up(*menus.kits, trigger, Item_Of(menus.kit_items, Current_Id(view)));
}

void View_Menu(const GdkEvent* trigger) {
    State& display = Display();
    Close_Open_Menu();
    display.passing_menu = New_Menu();
    Gtk::Menu& menu = *display.passing_menu;
    Gtk::CheckMenuItem* items[2] = {};
    const char* names[2] = {"Bar display", "Keyboard display"};
    for (int view = 0; view < 2; ++view)
        items[view] = Add_Item(menu, names[view], [view](Gtk::CheckMenuItem*) {
            // These items do not pass through Choose, so they need their own test; otherwise the
            // tick set by Pop_Up would count as choosing a view.
            if (Display().ticking) return;
            Display_Set_View(view);
        });
    menu.show_all();
    Pop_Up(menu, trigger, items[Display_Get_View() == 1 ? 1 : 0]);
}

void Step_Program(int channel, int step) {
    const Channel_View view = Read_Channel(channel);
    const int program = view.program == Not_Set ? 0 : view.program;
    // The second addition and remainder bring a negative result back into 0 to 127: program 3
    // stepped by -10 gives -7, then 121. Upwards, 125 + 10 = 135 becomes 7. The bank is left
    // alone.
    Player_Post_Program(channel, ((program + step) % 128 + 128) % 128);
}

}  // namespace

void Display_Build_Instrument_Menus() {
    State& display = Display();
    Display_Destroy_Instrument_Menus();
    for (int index : {GS_Menus, XG_Menus}) {
        Mode_Menus& menus = display.menus[index];
        const int mode = index == XG_Menus ? Mode_XG : Mode_GS;
        std::string name;
        for (int program = 0; program < 128; ++program)
            if (Display_Instrument_Name(name, program, 0, 0, mode, true)) menus.kit_entries.push_back({Menu_Id(0, program), name});
        // Eight programs make a family, so program 37 falls in family 4. The bank 0 sounds come
        // first, then a separator, then the named sounds of the higher banks.
        for (int program = 0; program < 128; ++program) menus.family_entries[program / 8].push_back({Menu_Id(0, program), GM_Name(program)});
        for (auto& family : menus.family_entries) family.push_back({0, {}});
        for (int bank = 1; bank <= 126; ++bank)
            for (int program = 0; program < 128; ++program) {
                // The bank number is passed as LSB for XG and as MSB for GS, matching how
                // Current_Id and Choose read it back.
                const bool found = index == XG_Menus ? Display_Instrument_Name(name, program, 0, bank, Mode_XG, false)
                                                     : Display_Instrument_Name(name, program, bank, 0, Mode_GS, false);
                if (found) menus.family_entries[program / 8].push_back({Menu_Id(bank, program), name});
            }
        menus.kits = New_Menu();
        Fill_Menu(*menus.kits, menus.kit_entries, menus.kit_items);
        menus.instruments = New_Menu();
        for (int family = 0; family < 16; ++family) {
            auto* submenu = Gtk::manage(new Gtk::Menu);
            // All sixteen submenus fill one map, so a channel's item is found by id whatever its
            // family.
            Fill_Menu(*submenu, menus.family_entries[family], menus.instrument_items);
            auto* item = Gtk::manage(new Gtk::MenuItem(Family_Name(family)));
            item->set_submenu(*submenu);
            menus.instruments->append(*item);
        }
        menus.instruments->show_all();
    }
}

void Display_Destroy_Instrument_Menus() {
    State& display = Display();
    // An open menu must close first, while the item that ticked points to still exists.
    Close_Open_Menu();
    display.passing_menu.reset();
    for (Mode_Menus& menus : display.menus) menus = Mode_Menus{};
}

void Display_Family_Menu(int channel, const GdkEvent* trigger) {
    State& display = Display();
    const Channel_View view = Read_Channel(channel);
    if (view.drum) return Kit_Menu(channel, view, trigger);
    if (view.program == Not_Set) return;
    Close_Open_Menu();
    const int index = view.mode == Mode_XG ? XG_Menus : GS_Menus;
    display.menu_channel = channel;
    display.menu_xg = index == XG_Menus;
    display.passing_menu = New_Menu();
    // Needed only to find the item to tick; the items themselves belong to the passing menu, which
    // is rebuilt from the kept entries at each opening.
    std::map<int, Gtk::CheckMenuItem*> items;
    Fill_Menu(*display.passing_menu, display.menus[index].family_entries[view.program / 8], items);
    Pop_Up(*display.passing_menu, trigger, Item_Of(items, Current_Id(view)));
}

void Display_Instrument_Menu(int channel, const GdkEvent* trigger) {
    State& display = Display();
    const Channel_View view = Read_Channel(channel);
    if (view.drum) return Kit_Menu(channel, view, trigger);
    Mode_Menus& menus = display.menus[view.mode == Mode_XG ? XG_Menus : GS_Menus];
    if (!menus.instruments) return;
    Close_Open_Menu();
    display.menu_channel = channel;
    display.menu_xg = view.mode == Mode_XG;
    // With no program set, Current_Id gives 0, no item matches, and the menu opens without a tick.
    Pop_Up(*menus.instruments, trigger, Item_Of(menus.instrument_items, Current_Id(view)));
}

Gtk::Menu* Display_Open_Menu() { return Display().open_menu; }

void Display_Command(int id, int code, int, int) {
    const GdkEvent* trigger = Display().areas.Current_Event();
    // The low byte tells which button message it is; the Ctrl and Shift flags are tested
    // separately.
    const int button = code & 0xFF;
    const bool ctrl = code & Click_Ctrl;
    const bool shift = code & Click_Shift;
    if (id >= Area_Channel_Name && id < Area_Channel_Name + Channel_Count) {
        const int channel = id - Area_Channel_Name;
        if (button == Click_Left_Press) {
            if (ctrl) Step_Program(channel, shift ? -10 : -1);
            else Display_Family_Menu(channel, trigger);
        } else if (button == Click_Right_Press) {
            if (ctrl) Step_Program(channel, shift ? 10 : 1);
            else Display_Instrument_Menu(channel, trigger);
        }
    } else if (id >= Area_Mute_Lamp && id < Area_Mute_Lamp + Channel_Count) {
        const int channel = id - Area_Mute_Lamp;
        if (button == Click_Left_Press) Player_Post_Mute(channel, 2);
        else if (button == Click_Left_Double) Player_Post_Solo(channel);
        else if (button == Click_Right_Press) Player_Post_Unmute_All();
    } else if (id == Area_Note_Area) {
        if (button == Click_Right_Release) View_Menu(trigger);
    } else if (id == Area_Tempo) {
        // A press changes the tempo and sends it; the other messages send nothing, so that the
        // release of a click cannot send the tempo shown before the press was applied.
        int tempo = 0;
        {
            // The lock covers only the reading and is released before anything is posted.
            State_Guard guard;
            tempo = View_State.tempo_bpm;
        }
        // The step is cut at the limits: with Ctrl, 495 goes to 500 rather than 505, and 15 goes
        // down to 10 rather than 5.
        if (button == Click_Right_Press) Player_Post_Tempo(std::min(tempo + (ctrl ? 10 : 1), Max_Tempo));
        else if (button == Click_Left_Press) Player_Post_Tempo(std::max(tempo - (ctrl ? 10 : 1), Min_Tempo));
    }
}

}  // namespace Tembrix
