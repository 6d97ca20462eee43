/*
 * Shows one scale memory at a time as a text listing in a notebook whose pages share a single text
 * view. The number field is the hub: tabs, menu items and coupled dialogs set its value, the
 * change signal runs Show_Scale_Memory, and that redraws the listing and moves the text view to
 * the page of the number. Slots beyond the last tab share that tab, which is relabelled with their
 * number. Opening and closing go through the main window's check item when there is one. Handlers
 * act on the window held in a file-wide pointer, which is null while it is closed.
 */
#include "dialogs/view/scale_window.hpp"

#include <gtkmm/adjustment.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/imagemenuitem.h>
#include <gtkmm/separatormenuitem.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_base.hpp"
#include "dialogs/view/scale_window_listing.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/callback_support_play.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/small_labels.hpp"
#include "gui/stock_items.hpp"
#include "gui/window_registry.hpp"
#include "gui/window_placement.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"
#include "dialogs/combine/scaleno_dialog.hpp"
#include "dialogs/analyse/show_diff_dialog.hpp"

namespace Scale_Window_Pkg {

namespace {

using Callback_Support::Guarded;
using Orvel_Intl::Translate;

Scale_Window_Record* The_Window = nullptr;
// Index of the last notebook page, which stands for its own slot and for the slots above it. With
// 15 there are pages 0 to 15, and slots 15, 16 and 17 appear on page 15.
int The_Last_Tab = 0;
int The_Current_Page = 0;
// Blocked while Show_Scale_Memory does its work, so that number changes it causes do not start it
// again.
sigc::connection Number_Handler;
// Points into the menu owned by the window's Popup, by label or stock id. It is cleared before
// that menu is replaced and when the window closes, or the pointers would dangle.
std::map<std::string, Gtk::MenuItem*> Popup_Items;

int Number() { return The_Window == nullptr ? 0 : static_cast<int>(std::lround(The_Window->Scale_Nr->get_value())); }

// Changes the check item, whose handler then opens or closes the window. Without the item a close
// is done directly, and a request to open does nothing here, since Install opens the window itself
// in that case.
void Set_Main_Item(bool active) {
    if (Main_Window_Pkg::Main_Window != nullptr && Main_Window_Pkg::Main_Window->Scale_Window_Check_Item != nullptr)
        Main_Window_Pkg::Main_Window->Scale_Window_Check_Item->set_active(active);
    else if (!active)
        Close();
}

void Execute(const std::string& line) { Callback_Support::Execute_Command(line); }

Gtk::Button* Picture_Button(std::string_view label, std::string_view image, std::string_view tooltip) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, image);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

// Tab 3 gets the label "_3", whose underscore makes 3 its mnemonic, and tab 12 a plain "12". The
// label is handed back separately because an undo tab's title is a box with an icon around it.
Gtk::Widget* Tab_Title(int tab, Gtk::Label*& label) {
    std::string text = tab == 0 ? Translate("current _scale") : tab <= 9 ? "_" + std::to_string(tab) : std::to_string(tab);
    label = Gtk::make_managed<Gtk::Label>(text, true);
    label->set_name("booklabel");
    const bool undo = tab == The_Last_Tab || tab >= Scale_Desktop::First_Undo_Slot();
    if (!undo) return label;
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    Gtk::Image* icon = Globals::Stock_Image("gtk-undo-history", Gtk::ICON_SIZE_MENU);
    if (icon == nullptr) icon = Gtk::make_managed<Gtk::Image>();
    box->pack_start(*icon, false, false);
    box->pack_start(*label, false, false);
    box->show_all();
    if (tab == The_Last_Tab) {
        The_Window->Undo_Icon = icon;
        // Show_Scale_Memory calls show_all on the window; without this flag that would bring the
        // hidden icon back for slots that are no undo scales.
        icon->set_no_show_all(true);
        if (The_Last_Tab < Scale_Desktop::First_Undo_Slot()) icon->hide();
    }
    return box;
}

void Set_Wrap_Mode() {
    if (The_Window != nullptr) The_Window->Text_View->set_wrap_mode(Word_Wrap ? Gtk::WRAP_WORD : Gtk::WRAP_NONE);
}

// Compares the whole height with the visible part: a listing of 900 pixels in a view of 500 can
// scroll, one of 300 cannot. It decides whether the menu's top and bottom items are enabled.
bool Scrollable() {
    Glib::RefPtr<Gtk::Adjustment> v = The_Window->Scroller->get_vadjustment();
    return v->get_upper() - v->get_lower() > v->get_page_size();
}

void Add_Item(Gtk::Menu& menu, const std::string& key, Gtk::MenuItem* item, bool sensitive, std::function<void()> action,
              std::string_view tooltip = {}) {
    item->set_sensitive(sensitive);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*item, tooltip);
    // The menu can still be on the screen when the window is closed, so the window is tested
    // before the action, and the actions may use The_Window without a test.
    item->signal_activate().connect(Guarded([action] {
        if (The_Window == nullptr) return;
        action();
    }));
    menu.append(*item);
    Popup_Items[key] = item;
}

Gtk::MenuItem* Item(std::string_view label, Gtk::Image* image) {
    if (image == nullptr) return Gtk::make_managed<Gtk::MenuItem>(Translate(label), true);
    auto* item = Gtk::make_managed<Gtk::ImageMenuItem>(*image, Translate(label), true);
    item->set_always_show_image(true);
    return item;
}

Gtk::MenuItem* Stock_Menu_Item(std::string_view id) {
    return Item(Stock_Items::Label(id), Globals::Stock_Image(id, Gtk::ICON_SIZE_MENU));
}

void Separator(Gtk::Menu& menu) { menu.append(*Gtk::make_managed<Gtk::SeparatorMenuItem>()); }

// Selecting a slot goes through the number field: its change signal redraws the window and updates
// Selected. Setting the number it already has signals nothing, which ends the round from number to
// page and back.
void Set_Spin(int value) {
    if (The_Window != nullptr) The_Window->Scale_Nr->set_value(value);
}

// The text items of the popup menu: what they do, their keys (GTK's form) and the keys bound.
void Scroll_To_Top() {
    Glib::RefPtr<Gtk::Adjustment> v = The_Window->Scroller->get_vadjustment();
    v->set_value(v->get_lower());
}
void Scroll_To_Bottom() {
    Glib::RefPtr<Gtk::Adjustment> v = The_Window->Scroller->get_vadjustment();
    v->set_value(v->get_upper() - v->get_page_size());
}
void Select_All_Text() {
    Glib::RefPtr<Gtk::TextBuffer> b = The_Window->Text_View->get_buffer();
    b->select_range(b->begin(), b->end());
}
void Copy_Selected_Text() {
    Glib::RefPtr<Gtk::TextBuffer> b = The_Window->Text_View->get_buffer();
    if (b->get_has_selection()) b->copy_clipboard(Gtk::Clipboard::get());
}

// One definition serves the key handler and the menu, so the keys shown beside an item are the
// keys that work. The text must be in the form gtk_accelerator_parse reads.
struct Text_Key {
    const char* keys;
    void (*action)();
};
constexpr Text_Key Top_Key{"<Control>Home", Scroll_To_Top};
constexpr Text_Key Bottom_Key{"<Control>End", Scroll_To_Bottom};
constexpr Text_Key Select_All_Key{"<Control>a", Select_All_Text};
constexpr Text_Key Copy_Key{"<Control>c", Copy_Selected_Text};

// The keys of the popup menu's text items work in this window alone: in the main window's
// accelerator group, which this window shares, they would take those keys from the main window,
// whose output view and command entry scroll, select and copy by them. They come before the
// focused widget's own use of them (the number field would select and copy its own digits).
bool On_Text_Key(const GdkEventKey* event) {
    // The mask drops Caps Lock and Num Lock from the state. Together with the lower-cased key,
    // Ctrl+A still matches when Caps Lock makes it a capital; Ctrl+Shift+C does not match Ctrl+C,
    // since Shift stays in the state.
    const guint modifiers = event->state & gtk_accelerator_get_default_mod_mask();
    for (const Text_Key& k : {Top_Key, Bottom_Key, Select_All_Key, Copy_Key}) {
        guint key = 0;
        GdkModifierType wanted{};
        gtk_accelerator_parse(k.keys, &key, &wanted);
        if (gdk_keyval_to_lower(event->keyval) == key && modifiers == guint(wanted)) {
            k.action();
            return true;
        }
    }
    return false;
}

// A popup item of the key: its action, and its keys shown beside its label.
void Add_Key_Item(Gtk::Menu& menu, const char* stock_id, bool sensitive, const Text_Key& key) {
    Gtk::MenuItem* item = Stock_Menu_Item(stock_id);
    Main_Window_Pkg::Parts::Show_Accelerator(*item, key.keys);
    Add_Item(menu, stock_id, item, sensitive, key.action);
}

}  // namespace

Scale_Window_Record* Window() { return The_Window; }
int Last_Tab() { return The_Last_Tab; }
int Current_Page() { return The_Current_Page; }

// Builds the window without showing it; Install follows with Show_Scale_Memory, which fills and
// shows it. A second call while the window exists returns at once.
void Initialize() {
    if (The_Window != nullptr) return;
    const int tabs = Orvel_Ini::Get_Integer("Scale_Window_Tabs", 15);
    // A setting outside the slots is brought into range: -3 gives 0, a single page, and a number
    // above the last slot gives the last slot.
    The_Last_Tab = std::max(0, std::min(Scale_Desktop::Last_Slot(), tabs));
    auto* w = new Scale_Window_Record();
    // Tab_Title stores the undo icon through The_Window, so the pointer is set before the tabs are
    // made.
    The_Window = w;
    Selected = std::clamp(Selected, 0, Scale_Desktop::Last_Slot());
    w->set_resizable(true);
    if (Glib::RefPtr<Gtk::AccelGroup> group = Globals::Accel_Group()) w->add_accel_group(group);
    w->signal_key_press_event().connect(Guarded([](GdkEventKey* event) { return On_Text_Key(event); }, false), false);
    const auto [width, height] = Orvel_Ini::Get_Integer_Pair("Scale_Window_Size", -1, 550);
    w->set_size_request(width, height);
    w->signal_delete_event().connect(Guarded([](GdkEventAny*) {
        // Returning true below keeps GTK from destroying the window; it goes by way of Close,
        // which saves size and position first.
        Set_Main_Item(false);
        return true;
    }, true), false);

    auto* vbox = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 5);
    w->add(*vbox);
    w->Notebook = Gtk::make_managed<Gtk::Notebook>();
    w->Notebook->set_scrollable(false);
    w->Notebook->set_show_border(false);
    w->Notebook->set_tab_pos(Gtk::POS_BOTTOM);
    vbox->pack_start(*w->Notebook, true, true);
    w->Tab_Labels.resize(static_cast<std::size_t>(The_Last_Tab) + 1);
    for (int tab = 0; tab <= The_Last_Tab; ++tab) {
        auto* page = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
        w->Pages.push_back(page);
        Gtk::Widget* title = Tab_Title(tab, w->Tab_Labels[static_cast<std::size_t>(tab)]);
        w->Notebook->append_page(*page, *title);
    }
    w->Scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
    w->Scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    w->Text_View = Gtk::make_managed<Gtk::TextView>();
    w->Text_View->set_editable(false);
    w->Text_View->set_name(std::string(Globals::Scale_Window_Text_Name));
    w->Scroller->add(*w->Text_View);
    The_Current_Page = std::min(Selected, The_Last_Tab);
    w->Pages[static_cast<std::size_t>(The_Current_Page)]->pack_start(*w->Scroller, true, true);
    // The press of button 3 is swallowed, which keeps the text view's own context menu away; the
    // release then opens this window's menu.
    w->Text_View->signal_button_press_event().connect(Guarded([](GdkEventButton* e) { return e->button == 3; }, false), false);
    w->Text_View->signal_button_release_event().connect(Guarded([](GdkEventButton* e) {
        if (e->button == 3) Popup_Menu();
        return false;
    }, false), false);
    // The keyboard's request for a menu gets the same menu; true stops the text view from opening
    // its own.
    w->Text_View->signal_popup_menu().connect(Guarded([] {
        Popup_Menu();
        return true;
    }, true), false);

    // The row of the number and the options.
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    vbox->pack_start(*row, false, false, 2);
    w->Scale_Nr = Gtk::make_managed<Gtk::SpinButton>(
        Gtk::Adjustment::create(Selected, 0, Scale_Desktop::Last_Slot(), 1, 10, 0), 0.4, 0);
    w->Scale_Nr->set_width_chars(4);
    w->Scale_Nr->set_wrap(true);
    w->Scale_Nr->set_numeric(true);
    auto* nr_label = Gtk::make_managed<Gtk::Label>(Translate("Scale n_r:"), true);
    nr_label->set_mnemonic_widget(*w->Scale_Nr);
    row->pack_start(*nr_label, false, false, 2);
    row->pack_start(*w->Scale_Nr, false, false);
    Orvel_Tooltips::Set_Tooltip(*w->Scale_Nr, Translate("Select scale to view, 0=current scale,") +
                                                  Int_Utilities::Image(Scale_Desktop::First_Undo_Slot()) +
                                                  Translate("=UNDO scale 1"));
    Number_Handler = w->Scale_Nr->signal_value_changed().connect(Guarded([] { Show_Scale_Memory(); }));
    w->Attribute_Box = Gtk::make_managed<Gtk::EventBox>();
    w->Attribute_Label = Gtk::make_managed<Gtk::Label>();
    w->Attribute_Label->set_margin_start(5);
    w->Attribute_Label->set_margin_end(5);
    w->Attribute_Box->add(*w->Attribute_Label);
    Orvel_Tooltips::Set_Tooltip(*w->Attribute_Box, "Kind of value in third column, click to change");
    w->Attribute_Box->signal_button_press_event().connect(Guarded([](GdkEventButton* e) {
        if (e->button == 1) Window_Registry::Show("Option_Dialog_Pkg", {"20"});
        return false;
    }, false));
    row->pack_start(*w->Attribute_Box, false, false);
    w->Menu_Button = Picture_Button("Menu", "menulist.png", Translate("Open dialog menu") + "  Shift+F10");
    w->Menu_Button->signal_clicked().connect(Guarded([] { Popup_Menu(); }));
    row->pack_start(*w->Menu_Button, false, false);
    w->Play_Button = Picture_Button("Pla_y", "note.png", "Play the selected scale up and down. orvel.ini: Play_Scale_Duration");
    w->Play_Button->signal_clicked().connect(Guarded([] {
        Callback_Support::Play_Scale_Timed(Scale_Desktop::Slot(Number()), true);
    }));
    row->pack_start(*w->Play_Button, false, false);
    auto* checks = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    auto* names_row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    names_row->pack_start(*Globals::Image_From_File("pen16.png"), false, false);
    w->Note_Names_Check = Gtk::make_managed<Gtk::CheckButton>(Translate("Show _note names"), true);
    // The check gets its state before its handler is connected. The handler flips Show_Note_Names
    // instead of reading the check, so the two must start out equal.
    w->Note_Names_Check->set_active(Show_Note_Names);
    w->Note_Names_Check->signal_toggled().connect(Guarded([] {
        Show_Note_Names = !Show_Note_Names;
        Show_Scale_Memory();
    }));
    names_row->pack_start(*w->Note_Names_Check, false, false);
    w->Notation_Label = Notation_Label_Pkg::Gtk_New();
    names_row->pack_start(*w->Notation_Label, false, false, 6);
    auto* wrap_row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    wrap_row->pack_start(*Globals::Image_From_File("wwrap.png"), false, false);
    w->Word_Wrap_Check = Gtk::make_managed<Gtk::CheckButton>(Translate("_Word wrap text"), true);
    w->Word_Wrap_Check->set_active(Word_Wrap);
    w->Word_Wrap_Check->signal_toggled().connect(Guarded([] {
        Word_Wrap = The_Window->Word_Wrap_Check->get_active();
        Set_Wrap_Mode();
    }));
    wrap_row->pack_start(*w->Word_Wrap_Check, false, false);
    checks->pack_start(*names_row, false, false);
    checks->pack_start(*wrap_row, false, false);
    row->pack_start(*checks, false, false);

    // The buttons.
    auto* buttons = Gtk::make_managed<Gtk::ButtonBox>(Gtk::ORIENTATION_HORIZONTAL);
    buttons->set_border_width(6);
    buttons->set_layout(Gtk::BUTTONBOX_SPREAD);
    vbox->pack_start(*buttons, false, false);
    w->Close_Button = Globals::Stock_Button("gtk-close");
    w->Close_Button->signal_clicked().connect(Guarded([] { Set_Main_Item(false); }));
    w->Browse_Button = Picture_Button("_Browse", "master24.png", "View, play, select and copy scale memories");
    w->Browse_Button->signal_clicked().connect(Guarded([] { Window_Registry::Show("Browser_Dialog_Pkg"); }));
    w->Open_Button = Globals::Stock_Button("gtk-open");
    Orvel_Tooltips::Set_Tooltip(*w->Open_Button, "Load scale to the selected scale memory");
    w->Open_Button->signal_clicked().connect(Guarded([] { Load_Scale(); }));
    w->Copy_Button = Picture_Button(Translate("Co_py") + "...", "copyswap24.png", "Copy or swap scales or values in pitch memories");
    w->Copy_Button->signal_clicked().connect(Guarded([] { Window_Registry::Show("Copy_Dialog_Pkg", {std::to_string(Number())}); }));
    w->Swap_Button = Picture_Button("Sw_ap", "swap.png", "Swap the selected with the current scale");
    // For slot 5 the command is "swap 0 5". Show_Scale_Memory turns the button off for slot 0,
    // where the swap would be with itself.
    w->Swap_Button->signal_clicked().connect(Guarded([] { Execute("swap 0 " + The_Window->Scale_Nr->get_text().raw()); }));
    for (Gtk::Button* button : {w->Close_Button, w->Browse_Button, w->Open_Button, w->Copy_Button, w->Swap_Button})
        buttons->pack_start(*button);

    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Scale_Window_Pos", -1, -1);
    Glib::RefPtr<Gdk::Screen> screen = w->get_screen();
    // No position stored, or one past the right edge of a now narrower screen, leaves the placing
    // to the window manager.
    if (x >= 0 && screen && x < screen->get_width()) Window_Placement::At_Position(*w, x, y);
    // Connected after the pages are in, so that appending them does not select slots.
    w->Notebook->signal_switch_page().connect(Guarded([](Gtk::Widget*, guint page) { Select_Page(static_cast<int>(page)); }));
    Set_Wrap_Mode();
}

// Turns a page into a slot number, for a click on a tab and near the end of Show_Scale_Memory. The
// pages before the last carry their own number; the last one stands for whatever slot its label
// names, so a click on it returns to the slot shown there before.
void Select_Page(int page) {
    if (The_Window == nullptr) return;
    if (page < The_Last_Tab) {
        Set_Spin(page);
    } else {
        // get_text leaves out the mnemonic underscore. A label "40" gives 40; a label without a
        // digit, as when tab 0 is also the last, gives the number of the last tab.
        const std::string text = The_Window->Tab_Labels[static_cast<std::size_t>(The_Last_Tab)]->get_text().raw();
        const std::string digits = text.substr(text.find_first_of("0123456789") == std::string::npos ? text.size() : text.find_first_of("0123456789"));
        Set_Spin(digits.empty() ? The_Last_Tab : std::stoi(digits));
    }
}

void Show_Scale_Memory() {
    Scale_Window_Record* w = The_Window;
    if (w == nullptr) return;
    Number_Handler.block();
    const int s = std::clamp(Number(), 0, Scale_Desktop::Last_Slot());
    Selected = s;
    int page = s;
    if (s >= The_Last_Tab) {
        page = The_Last_Tab;
        // The label must hold the new number before the page is switched below: Select_Page reads
        // it back and would otherwise set the field to the slot shown earlier.
        w->Tab_Labels[static_cast<std::size_t>(The_Last_Tab)]->set_text(std::to_string(s));
        if (w->Undo_Icon != nullptr) w->Undo_Icon->set_visible(s > Scale_Desktop::Scale_Count());
    }
    w->Swap_Button->set_sensitive(s != 0);
    w->set_title(Scale_Window_Listing::Title(s));
    w->Scale_Nr->set_name(s > Scale_Desktop::Scale_Count() ? "colour" : "");
    w->Attribute_Label->set_text(Scale_Window_Listing::Attribute_Text());
    Notation_Label_Pkg::Update(*w->Notation_Label);
    std::string text;
    for (const std::string& line : Scale_Window_Listing::Lines(s, Show_Note_Names)) {
        Glib::ustring utf8 = Glib::locale_to_utf8(line);
        text += utf8.raw();
        text += '\n';
    }
    w->Text_View->get_buffer()->set_text(text);
    // The text view moves between pages just when the page changes. With 15 as the last tab, going
    // from slot 16 to 17 stays on page 15, and the scroller stays where it is.
    if (page != The_Current_Page) {
        Gtk::Box& old_page = *w->Pages[static_cast<std::size_t>(The_Current_Page)];
        w->Scroller->reference();  // kept alive between the pages
        old_page.remove(*w->Scroller);
        w->Pages[static_cast<std::size_t>(page)]->pack_start(*w->Scroller, true, true);
        w->Scroller->unreference();
        The_Current_Page = page;
    }
    // A notebook refuses to switch to a page whose child is hidden, so showing comes before
    // set_current_page.
    w->show_all();
    w->Notebook->set_current_page(page);
    Select_Page(page);
    if (Gtk::Widget* tab = w->Notebook->get_tab_label(*w->Pages[0]))
        Orvel_Tooltips::Set_Tooltip(*tab, Scale_Win_Interface::To_Display_Text(Scale_Desktop::Description_Of(0)));
    w->Scale_Nr->grab_focus();
    Number_Handler.unblock();
    // The coupled dialogs follow last, when Selected and the listing are up to date and the number
    // handler is active again.
    Scaleno_Dialog_Pkg::Take_Number_From_Scale_Window();
    Show_Diff_Dialog_Pkg::Take_Number_From_Scale_Window();
}

void Close() {
    Scale_Window_Record* w = The_Window;
    if (w == nullptr) return;
    Orvel_Ini::Set_Integer_Pair("Scale_Window_Size", w->get_allocated_width(), w->get_allocated_height());
    int x = 0;
    int y = 0;
    if (Glib::RefPtr<Gdk::Window> gdk = w->get_window()) gdk->get_root_origin(x, y);
    Orvel_Ini::Set_Integer_Pair("Scale_Window_Pos", x, y);
    // Cleared before the window is hidden, so handlers running from here on find no window. A new
    // one may be built before the idle call, which deletes the old one by its own captured
    // pointer.
    The_Window = nullptr;
    Popup_Items.clear();
    // Closing runs from the window's own handlers (its Close button, its close box): the window
    // goes out of sight now and is deleted once those handlers have returned.
    w->hide();
    Glib::signal_idle().connect_once([w] { delete w; });
}

void Load_Scale() {
    if (The_Window == nullptr) return;
    // The slot is fixed before the file chooser opens, so a number changed meanwhile does not
    // redirect the load. The second test of The_Window covers a window closed while the chooser
    // was up.
    const int n = Number();
    File_Chooser::Request request;
    request.kind = "orv";
    request.parent = The_Window;
    std::optional<std::string> name = File_Chooser::Select_File(request);
    if (!name || The_Window == nullptr) return;
    Execute("load/nooutput " + Scale_Desktop::Quoted_If_Needed(*name) + Int_Utilities::Image(n));
}

void Copy_Pitch_Line() {
    Scale_Window_Record* w = The_Window;
    if (w == nullptr) return;
    // Room for every pitch, so that a long scale reaches the clipboard whole.
    const Scale_Bounded::Scale& scale = Scale_Desktop::Slot(Selected);
    Text line(std::string(static_cast<std::size_t>(Scale_Bounded::Length(scale) + 1) * 48, ' '), 1);
    const int last = Scale_Functions::Scale_Pitches_Text(scale, line, false, 5);
    // The variable last is the index of the final character written. With a first index of 1 and
    // last 100, 100 characters are kept; max keeps the count from going below 0 when nothing was
    // written.
    const std::string pitches = line.chars.substr(0, static_cast<std::size_t>(std::max(0, last - line.First() + 1)));
    Glib::RefPtr<Gtk::TextBuffer> buffer = w->Text_View->get_buffer();
    // The mark has left gravity, so it stays in front of the pitches inserted at the end.
    // Iterators become invalid with the insertion, the mark does not.
    Glib::RefPtr<Gtk::TextMark> mark = buffer->create_mark("x", buffer->end(), true);
    buffer->insert(buffer->end(), pitches);
    buffer->select_range(buffer->get_iter_at_mark(mark), buffer->end());
    // The clipboard gets its own copy of the selection, so the pitches pass through the listing
    // for a moment and are erased right after.
    buffer->copy_clipboard(Gtk::Clipboard::get());
    Gtk::TextIter start = buffer->get_iter_at_mark(mark);
    buffer->erase(start, buffer->end());
    buffer->delete_mark(mark);
    buffer->place_cursor(buffer->begin());
}

void Popup_Menu() {
    Scale_Window_Record* w = The_Window;
    if (w == nullptr) return;
    Popup_Items.clear();
    // The window owns the menu, since popup_at_pointer returns while the menu is still open;
    // assigning a new one deletes the menu of the previous opening with its items.
    w->Popup = std::make_unique<Gtk::Menu>();
    Gtk::Menu& menu = *w->Popup;
    // Actions that capture this number by value act on the slot that was selected when the menu
    // opened.
    const int n = Number();
    const bool scrollable = Scrollable();
    const bool empty = Scale_Desktop::Length_Of(Selected) == 0;
    // Slots above this count are undo scales: with a count of 60, "gtk-goto-last" goes to 60 and
    // the undo item to 61. _Input is disabled for them.
    const int count = Scale_Desktop::Scale_Count();
    Glib::RefPtr<Gtk::TextBuffer> buffer = w->Text_View->get_buffer();
    Add_Key_Item(menu, "gtk-goto-top", scrollable, Top_Key);
    Add_Key_Item(menu, "gtk-goto-bottom", scrollable, Bottom_Key);
    Add_Item(menu, "gtk-goto-first", Stock_Menu_Item("gtk-goto-first"), Selected != 0, [] { Set_Spin(0); });
    Add_Item(menu, "gtk-goto-last", Stock_Menu_Item("gtk-goto-last"), Selected != count, [count] { Set_Spin(count); });
    Add_Item(menu, "First _undo scale", Item("First _undo scale", Globals::Stock_Image("gtk-undo-history", Gtk::ICON_SIZE_MENU)),
             Selected != count + 1, [count] { Set_Spin(count + 1); });
    Separator(menu);
    Add_Key_Item(menu, "gtk-select-all", true, Select_All_Key);
    Add_Key_Item(menu, "gtk-copy", buffer->get_has_selection(), Copy_Key);
    Add_Item(menu, "Copy scale to clip_board", Item("Copy scale to clip_board", Globals::Stock_Image("edit-copy", Gtk::ICON_SIZE_MENU)),
             !empty, [] { Copy_Pitch_Line(); }, "Copy one line with pitches");
    Add_Item(menu, "Copy scale to cu_rrent", Item("Copy scale to cu_rrent", Globals::Stock_Image("edit-copy", Gtk::ICON_SIZE_MENU)),
             Selected != 0 && !empty, [n] { Execute("copy" + Int_Utilities::Image(n) + " 0"); });
    Separator(menu);
    Add_Item(menu, "_Input", Item("_Input", Globals::Image_From_File("docnew.png")), Selected <= count,
             [n] { Window_Registry::Show("Input_Dialog_Pkg", {std::to_string(n), "false"}); },
             "Input scale to selected scale memory");
    Add_Item(menu, "gtk-open", Stock_Menu_Item("gtk-open"), true, [] { Load_Scale(); }, "Load scale to the selected scale memory");
    Add_Item(menu, "_Set attribute", Item("_Set attribute", Globals::Image_From_File("att16.png")), true,
             [] { Window_Registry::Show("Option_Dialog_Pkg", {"20"}); },
             "Change attribute, settings for output, notation, approximation, tuning dumps, MIDI, Edit dialog, fonts, etc.");
    Add_Item(menu, "Show _data", Item("Show _data", Globals::Image_From_File("docprops.png")), true,
             [n] { Execute("show data" + Int_Utilities::Image(n)); }, "Show scale quantities and properties in main window");
    Add_Item(menu, "Show stat_istics", Item("Show stat_istics", Globals::Image_From_File("sum.png")), true,
             [n] { Execute("show statistics" + Int_Utilities::Image(n)); }, "Show statistical properties");
    Separator(menu);
    Add_Item(menu, "gtk-help", Stock_Menu_Item("gtk-help"), true, [] { Window_Registry::Show("Help_Dialog_Pkg", {"scales"}); });
    menu.show_all();
    menu.popup_at_pointer(nullptr);
}

// Finds an item of the menu opened last, by the key given to Add_Item. Before the first opening,
// after Close or for an unknown key the answer is nullptr.
Gtk::MenuItem* Popup_Item(std::string_view label) {
    auto it = Popup_Items.find(std::string(label));
    return it == Popup_Items.end() ? nullptr : it->second;
}

void Install() {
    Window_Registry::Register("Scale_Window_Pkg", [](const Window_Registry::Arguments& arguments) {
        if (!arguments.empty() && arguments[0] == "close") {
            Close();
            return;
        }
        // The window opens and closes through the main window's check item, whose handler
        // comes back here: opened past it, the window's close button (which unchecks the item)
        // would not close it.
        if (The_Window == nullptr && Main_Window_Pkg::Main_Window != nullptr &&
            Main_Window_Pkg::Main_Window->Scale_Window_Check_Item != nullptr &&
            !Main_Window_Pkg::Main_Window->Scale_Window_Check_Item->get_active()) {
            Set_Main_Item(true);
            return;
        }
        if (The_Window == nullptr) {
            Initialize();
            // The listing's columns line up only in the main font (a fixed-width one unless the
            // user chose another): the text view takes it one point smaller by a rule of its own,
            // since the main font's rules are in place only once a font was set, which a settings
            // file without Main_Font_Name never does.
            Globals::Apply_Scale_Text_Font(*The_Window->Text_View);
            Show_Scale_Memory();
        } else {
            Callback_Support::Present_Window(*The_Window);
        }
    });
    Window_Registry::Register_Closer([] { Close(); });
    // Lets a refresh from elsewhere redraw the listing; with the window closed the call returns at
    // once.
    Dialog_Base::Register_Refresh("Scale_Window_Pkg.Show_Scale_Memory", [] { Show_Scale_Memory(); });
}

}  // namespace Scale_Window_Pkg
