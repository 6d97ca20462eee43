// The tetrachord window's handlers: the model shown in the labels, the fourth, the plot with its
// cross, the popup menu, the play modes and the speed.
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/separatormenuitem.h>

#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "gui/theme_colours.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"
#include "views/analyse/tetrachord_dialog_state.hpp"

namespace Tetrachord_Dialog_Pkg::Callbacks {

namespace {

using Callback_Support::Guarded;

// Holds the fourth's size in octaves and the shares of its top and middle steps; the bottom step
// is what remains of 1. It outlives the window, and Initialise resets it at each opening.
Tetrachord The_Model;
// 5/12 of an octave is 500 cents, the fourth used when pitch memory 1 offers none.
Pitches::Pitch Fourth = Pitches::From_Octaves(5.0 / 12.0);
// The fourth as text, kept in step with Fourth. The append, copy and clipboard actions pass on
// this text, so a typed "4/3" stays a ratio.
std::string Shown_Fourth = "500.000";
// The chosen tempo. The_Delay is what the player really waits; it drops below the step while
// button 1 is held and returns to it on release.
Duration The_Step = Initial_Step;
Duration The_Delay = Initial_Step;
bool Is_Playing = false;
bool Num_Frame = true;
// Meaningful only while Is_Playing is true; Stop_Playing gives this channel back.
int32_t Player_Channel = 0;
double Line_Width = 1.25;
// Set by the latest painting and read by the cross and the mouse, which therefore work in the
// coordinates of the picture on the screen.
Plot_Geometry The_Geometry;
int Draws = 0;
std::unique_ptr<Tetrachord_Player> The_Player;

// Trims the blanks around the image, so that the entry and the history get the bare number; an
// image of blanks only gives an empty text.
std::string Fourth_Image(const Pitches::Pitch& p) {
    std::string text = Pitches::Image(p, false, 3);
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Changes the stored delay and the player's together. Assigning The_Delay alone would leave a
// running player at its old speed.
void Set_Delay(Duration d) {
    The_Delay = d;
    Player().Set_Delay(d);
}

void Show_Values() {
    Tetrachord_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    window->Cents_Label->set_text(Cents_Text(The_Model));
    window->Parts_Label->set_text(Parts_Text(The_Model));
    const std::string genus = Genus_Text(The_Model);
    window->Genus_Label->set_text(genus.empty() ? "" : Orvel_Intl::Translate(genus));
    window->Quotients_Label->set_text(Quotients_Text(The_Model));
}

// The resolution depends on the fourth's size and the plot's side, not on the cross, so it is
// renewed after a new fourth or a new size but not while the cross is dragged.
void Show_Resolution() {
    Tetrachord_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    window->Resolution_Label->set_text(
        Resolution_Text(The_Model.Fourth_Size, The_Geometry.Plot_Side, Orvel_Intl::Translate("/pixel")));
}

// The cross over the picture at the current point: the picture itself is not drawn again.
void Draw_Cross() {
    Tetrachord_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const auto [x, y] = Point_Of(The_Geometry, The_Model.Top_Fraction, The_Model.Middle_Fraction);
    // The overlay is drawn later, after this function has returned, so it takes copies of the
    // coordinates. The theme's colour is looked up at drawing time instead.
    window->Area->Set_Overlay([x = x, y = y](const Cairo::RefPtr<Cairo::Context>& cr) {
        const Globals::Colour16 ink = Theme_Colours::Current().Foreground;
        cr->set_source_rgba(ink.red / 65535.0, ink.green / 65535.0, ink.blue / 65535.0, 0.8);
        cr->set_line_width(2);
        // Arms of 8.5 pixels to each side make a cross 17 pixels wide and high.
        cr->move_to(x, y - 8.5);
        cr->line_to(x, y + 8.5);
        cr->move_to(x - 8.5, y);
        cr->line_to(x + 8.5, y);
        cr->stroke();
    });
    Show_Values();
}

// The tones handed to the player, the cross and the labels after a change of the model.
void Changed() {
    // Comes before the window test inside Draw_Cross, so the player gets the new tones even when
    // no window is open.
    Player().Set_Tones(The_Model.Tones());
    Draw_Cross();
}

void Paint_Plot(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
    ++Draws;
    // The old geometry is kept to detect a new size. The global one is replaced at once, so the
    // idle handler below already places the cross with the new measures.
    const Plot_Geometry before = The_Geometry;
    The_Geometry = Compute_Geometry(width, height);
    // The plot on the theme's ground (the area has painted it), its lines red as far as it reads.
    cr->set_line_width(Line_Width);
    Theme_Colours::Set_Readable(cr, 1, 0, 0);
    for (const Segment& s : Plot_Lines(The_Geometry)) {
        cr->move_to(s.x1, s.y1);
        cr->line_to(s.x2, s.y2);
    }
    cr->stroke();
    // A new size moves the cross: it is placed again once the picture is on the screen.
    if (before.W != width || before.H != height)
        Glib::signal_idle().connect_once(Guarded([] {
            Draw_Cross();
            Show_Resolution();
        }));
}

void Append_Tetrachord() {
    for (const std::string& line : Append_Lines(The_Model, Shown_Fourth)) Callback_Support::Execute_Command(line);
}

void Copy_To_Scale_1() {
    Callback_Support::Queue_Answer(Tetrachord_Text(The_Model, Shown_Fourth));
    Callback_Support::Execute_Command("input/line 1");
}

// The player stops before its output is closed and its channel released, so it cannot send notes
// to a closed output. A second call does nothing.
void Stop_Playing() {
    if (!Is_Playing) return;
    Player().Stop();
    Is_Playing = false;
    Scale_Sound::Close_Output();
    Scale_Sound::Reserve_Channel(Player_Channel, false);
}

// While playing, another pattern only changes the mode, and output and channel stay as they are.
// Otherwise the output is opened, a channel is reserved, and tones and delay are handed over
// before Start. Rows that are neither a pattern nor Off change nothing.
void On_Play_Mode_Changed(Tetrachord_Dialog_Record& window) {
    const int i = window.Play_Combo->get_active_row_number();
    if (i >= Ascending && i <= Random_Change_II) {
        Player().Set_Mode(i);
        if (Is_Playing) return;
        // A failure is not reported: the mode stays unplayed and choosing one again retries.
        bool opened = false;
        try {
            Scale_Sound::Open_Output();
            opened = true;
            Player_Channel = Scale_Sound::Next_Free_Channel(true);
            Scale_Sound::Reserve_Channel(Player_Channel, true);
            Player().Set_Tones(The_Model.Tones());
            Player().Set_Delay(The_Delay);
            Player().Start(Player_Channel);
            // Set last, so that a failed start does not count as playing and the next choice of a
            // mode tries again.
            Is_Playing = true;
        } catch (...) {
            if (opened) Scale_Sound::Close_Output();
        }
    } else if (i == Off) {
        Stop_Playing();
    }
}

void Append_Separator(Gtk::Menu& menu) { menu.append(*Gtk::manage(new Gtk::SeparatorMenuItem())); }

// A code of '\0' leaves the item without a call to On_Menu_Item, for items that bring their own
// action, such as Clear scale. An insensitive item is shown but cannot be chosen.
Gtk::MenuItem* Append_Item(Gtk::Menu& menu, Gtk::MenuItem* item, char code, std::string_view tooltip, bool sensitive = true) {
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*item, tooltip);
    item->set_sensitive(sensitive);
    if (code != '\0') item->signal_activate().connect(Guarded([code] { On_Menu_Item(code); }));
    menu.append(*item);
    return item;
}

Gtk::MenuItem* Row_Item(char code, const char* label, bool stock, const char* image) {
    return Main_Window_Pkg::Parts::New_Popup_Item({code, label, stock, image, "", ""});
}

// Each handler is connected ahead of the area's default one and returns false, so the events
// travel on to other handlers.
void Connect_Area(Tetrachord_Dialog_Record& window) {
    View_Area_Pkg::View_Area_Record& area = *window.Area;
    area.signal_motion_notify_event().connect(
        Guarded(
            [&area](GdkEventMotion* event) {
                // The cross follows a drag with button 1, or the bare pointer when Play_Move_Over
                // is true.
                if ((event->state & GDK_BUTTON1_MASK) != 0 || Scale_Sound::Play_Move_Over()) {
                    const View_Area_Pkg::Pointer at = area.Pointer_Position();
                    Move_Cross_To(at.x, at.y);
                }
                return false;
            },
            false),
        false);
    area.signal_button_press_event().connect(
        Guarded(
            [](GdkEventButton* event) {
                if (event->button == 1) Move_Cross_To(event->x, event->y);
                // GDK reports a double click as two ordinary presses and then GDK_2BUTTON_PRESS,
                // so Speed_Press runs three times for it but changes the step only on the last.
                Speed_Press(event->button, event->type == GDK_2BUTTON_PRESS, (event->state & GDK_SHIFT_MASK) != 0);
                return false;
            },
            false),
        false);
    area.signal_button_release_event().connect(Guarded(
                                                   [](GdkEventButton*) {
                                                       // Any button's release ends the speed change, since
                                                       // the button is not looked at.
                                                       Speed_Release();
                                                       return false;
                                                   },
                                                   false),
                                               false);
}

}  // namespace

// Gives out the live model. A change made through this reference does not pass through Changed, so
// player, cross and labels do not follow by themselves.
Tetrachord& Model() { return The_Model; }
std::string Fourth_Text() { return Shown_Fourth; }
const Plot_Geometry& Geometry() { return The_Geometry; }
int Plot_Draws() { return Draws; }
Duration Step() { return The_Step; }
Duration Delay() { return The_Delay; }
bool Playing() { return Is_Playing; }

// Creates the player on first need, so callers always get one, even after End_Player or after an
// empty pointer was installed.
Tetrachord_Player& Player() {
    if (!The_Player) The_Player = std::make_unique<Tetrachord_Player>();
    return *The_Player;
}

// The old player is stopped before it is replaced, because Stop_Playing reaches it through
// Player() and also frees its output and channel.
void Install_Player(std::unique_ptr<Tetrachord_Player> player) {
    Stop_Playing();
    The_Player = std::move(player);
}

void End_Player() {
    Stop_Playing();
    The_Player.reset();
}

// The scale's first note is implied, so a chord of four notes has length 3. Both fractions follow
// from the tones: with tones at 200, 400 and 500 cents the top share is 1 - 400/500 = 0.2 and the
// middle one 1 - 0.2 - 200/500 = 0.4, giving steps of 200, 200 and 100 cents from the bottom.
bool Set_From_Chord(const Scale_Bounded::Scale& chord) {
    if (Scale_Bounded::Length(chord) != 3) return false;
    Tetrachord_Dialog_Record* window = Instance();
    if (window == nullptr) return true;
    Fourth = Scale_Bounded::Pitch_Of(chord, 3);
    const double p = Pitches::Log2_Of(Fourth);
    The_Model.Fourth_Size = p;
    const double tone_1 = Scale_Bounded::Octaves_Of(chord, 1);
    const double tone_2 = Scale_Bounded::Octaves_Of(chord, 2);
    Shown_Fourth = Fourth_Image(Fourth);
    window->Fourth_Entry->set_text(Shown_Fourth);
    The_Model.Top_Fraction = 1.0 - tone_2 / p;
    The_Model.Middle_Fraction = 1.0 - The_Model.Top_Fraction - tone_1 / p;
    Changed();
    // Remembers what the entry holds, so the entry's text has to be set first.
    Hist_Combo_Pkg::Remember_Entry(*window->Fourth_Combo, State::Fourth_History());
    Show_Resolution();
    return true;
}

void Program_Changed() {
    if (Tetrachord_Dialog_Record* window = Instance()) Inst_Label_Pkg::Update(*window->Instrument_Label);
}

// Only the size changes; the fractions stay, so the three steps grow or shrink in proportion.
// Equal steps of 166.667 cents in a fourth of 500 become 200 each in one of 600.
void Set_Fourth() {
    Tetrachord_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const std::string text = window->Fourth_Entry->get_text().raw();
    Pitches::Pitch fourth;
    try {
        // Read into a local variable first, so that a text that fails leaves Fourth, the model and
        // Shown_Fourth agreeing with each other.
        fourth = Scale_Desktop::Pitch_Parameter(Text_View(text));
    } catch (const Orvel_Error&) {
        return;  // a fourth that does not read changes nothing
    }
    Fourth = fourth;
    The_Model.Fourth_Size = Pitches::Log2_Of(Fourth);
    Shown_Fourth = text;
    Changed();
    Hist_Combo_Pkg::Remember_Entry(*window->Fourth_Combo, State::Fourth_History());
    Show_Resolution();
}

void Permute() {
    // Works on the last accepted fourth. The button comes straight here, while the menu's route
    // reads the entry beforehand.
    Callbacks::Permute(The_Model);
    Changed();
}

void Move_Cross_To(double x, double y) {
    // Goes from a pixel to the two fractions, the reverse of the Point_Of call in Draw_Cross; both
    // must use the same geometry or the cross would not land under the pointer.
    const auto [a, b] = Fractions_At(The_Geometry, x, y);
    The_Model.Top_Fraction = a;
    The_Model.Middle_Fraction = b;
    Changed();
}

// Button 1 shortens the wait to 667/1000 of the step while it is held. With a step of 600 ms, a
// press gives about 400 ms; a double click first makes the step 500 ms and then waits about 333
// ms, and the release leaves 500. With Shift, the double click lengthens 600 to 720 instead.
void Speed_Press(guint button, bool double_click, bool shift) {
    if (button == 1) {
        if (double_click) The_Step = shift ? Scaled(The_Step, 6, 5) : Scaled(The_Step, 5, 6);
        Set_Delay(Scaled(The_Step, 667, 1000));
    } else if (button == 3) {
        // Only the step grows here, by a tenth; the player hears of it when the release calls
        // Set_Delay.
        The_Step = Scaled(The_Step, 11, 10);
    }
}

void Speed_Release() { Set_Delay(The_Step); }

void On_Menu_Item(char code) {
    Tetrachord_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    // Takes over a fourth typed without Enter, so that the action uses what the entry shows. A
    // text that does not read keeps the previous fourth, and the action still runs.
    Set_Fourth();
    switch (code) {
        case 'a': Append_Tetrachord(); break;
        case 'i':
            Invert(The_Model);
            Changed();
            break;
        case 'm': Permute(); break;
        case '+':
            // 5/6 here and 6/5 for slower undo each other apart from rounding, so one step each
            // way returns to about the old speed.
            The_Step = Scaled(The_Step, 5, 6);
            Set_Delay(The_Step);
            break;
        case '-':
            The_Step = Scaled(The_Step, 6, 5);
            Set_Delay(The_Step);
            break;
        case 'c': Gtk::Clipboard::get()->set_text(Tetrachord_Text(The_Model, Shown_Fourth)); break;
        case 'y': Window_Registry::Show("Poly_Dialog_Pkg", {Tetrachord_Text(The_Model, Shown_Fourth)}); break;
        case '1': Copy_To_Scale_1(); break;
        case 'd':
            // Scale 1 has to hold the tetrachord before "show data 1" reads it.
            Copy_To_Scale_1();
            Callback_Support::Execute_Command("show data 1");
            break;
        case 's':
            Num_Frame = !Num_Frame;
            window->Values_Frame->set_visible(Num_Frame);
            break;
        default: break;
    }
    // The menu goes once its item's signal is over.
    if (window == Instance() && window->Popup_Menu)
        Glib::signal_idle().connect_once([] {
            // The window is looked up again because it may have been closed before the idle
            // handler runs.
            if (Tetrachord_Dialog_Record* w = Instance()) w->Popup_Menu.reset();
        });
}

// Builds a new menu at each opening, so the tick of the numbers item and the sensitivity of faster
// and slower match the state at that moment.
void Create_Menu() {
    Tetrachord_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    namespace T = Orvel_Intl;
    auto menu = std::make_unique<Gtk::Menu>();
    Gtk::Menu& m = *menu;
    Append_Item(m, Row_Item('a', "gtk-add", true, ""), 'a',
                "Append tetrachord to the current scale, use CLEAR to make it empty first");
    // The program's keys: Ctrl+W empties the current scale from this window as from the main menu.
    m.set_accel_group(Globals::Accel_Group());
    Gtk::MenuItem* clear = Row_Item('\0', "_Clear scale", false, "theme:edit-clear");
    Main_Window_Pkg::Parts::Add_Accelerator(*clear, "activate", "Ctrl+W", Globals::Accel_Group());
    Append_Item(m, clear, '\0', "Make the current scale empty");
    // This item runs the command directly and bypasses On_Menu_Item, so the fourth's entry is not
    // read for it.
    Callback_Support::Connect_Menu_Command(*clear, "clear");
    Append_Separator(m);
    Append_Item(m, Row_Item('i', "_Invert", false, "reverse.png"), 'i', "Invert the tetrachord");
    Append_Item(m, Row_Item('m', "Per_mute", false, "permute16.png"), 'm', "Take clockwise permutation of tetrachord");
    Append_Separator(m);
    Append_Item(m, Row_Item('+', "Play _faster", false, "seekf.png"), '+', "", Is_Playing);
    Append_Item(m, Row_Item('-', "Play _slower", false, "seekb.png"), '-', "", Is_Playing);
    Append_Separator(m);
    Append_Item(m, Row_Item('c', "gtk-copy", true, ""), 'c', "Copy the tetrachord to the clipboard");
    Append_Item(m, Row_Item('y', "Copy to _Polychordal Scale dialog", false, "poly.png"), 'y', "");
    Append_Item(m,
                Main_Window_Pkg::New_Menu_Item(T::Translate("Copy to scale") + " _1",
                                               Gtk::manage(new Gtk::Image("edit-copy", Gtk::ICON_SIZE_MENU))),
                '1', "Replace scale 1 with this tetrachord");
    Append_Item(m, Row_Item('d', "Show _data via scale 1", false, "docprops.png"), 'd',
                "Replace scale 1 with this tetrachord and show its data");
    auto* numbers = Gtk::manage(new Gtk::CheckMenuItem(T::Translate("Show _numerical values"), true));
    // Set before Append_Item connects the handler: changing a check item's state emits its
    // activate signal, which would otherwise toggle the frame on opening the menu.
    numbers->set_active(Num_Frame);
    Append_Item(m, numbers, 's', "");
    menu->attach_to_widget(*window->Menu_Button);
    menu->show_all();
    menu->popup_at_pointer(nullptr);
    // The window takes ownership because the menu must outlive this function. A menu left from an
    // earlier opening, dismissed without a choice, is destroyed here.
    window->Popup_Menu = std::move(menu);
}

namespace State {

// One history for the whole program, made on first use, so fourths used in one window are offered
// in the next.
Hist_Combo_Pkg::History& Fourth_History() {
    static Hist_Combo_Pkg::History history;
    return history;
}

void Initialise(Tetrachord_Dialog_Record& window) {
    window.Area->Set_Cursor(Gdk::CROSSHAIR);
    Is_Playing = false;
    Fourth = Scale_Desktop::Pitch_Memory(1);
    // A pitch whose logarithm is 0 is a unison and leaves no interval to divide, so the 500-cent
    // fourth takes its place.
    if (Pitches::Log2_Of(Fourth) == 0.0) Fourth = Pitches::From_Octaves(5.0 / 12.0);
    The_Model.Fourth_Size = Pitches::Log2_Of(Fourth);
    Shown_Fourth = Fourth_Image(Fourth);
    window.Fourth_Entry->set_text(Shown_Fourth);
    Hist_Combo_Pkg::Remember_Entry(*window.Fourth_Combo, Fourth_History());
    // Starts with three equal steps, 166.667 cents each in a fourth of 500.
    The_Model.Top_Fraction = 1.0 / 3.0;
    The_Model.Middle_Fraction = 1.0 / 3.0;
    The_Step = Initial_Step;
    Set_Delay(Initial_Step);
    Player().Set_Tones(The_Model.Tones());
    Num_Frame = Orvel_Ini::Get_Boolean("Tetrachord_Num_Frame", true);
    window.Values_Frame->set_visible(Num_Frame);
    Line_Width = Orvel_Ini::Get_Float("Tetrachord_Dialog_Width", 1.25);
    // Cleared so that the first painting sees a new size even if the last window was equally
    // large; without that the cross would not be placed again.
    The_Geometry = {};
    window.Area->Set_Background(Gdk::RGBA("black"));
    window.Area->Set_Painter(Paint_Plot);
    // Nothing is painted yet, so this mainly fills the labels; the first painting puts the cross
    // in its place.
    Draw_Cross();
    Show_Resolution();
}

void Connect(Tetrachord_Dialog_Record& window) {
    // Destruction waits for the idle loop, so the button is not destroyed inside its own clicked
    // signal.
    window.Close_Button->signal_clicked().connect(
        Guarded([] { Glib::signal_idle().connect_once([] { Destroy_Window(); }); }));
    if (window.Add_Button != nullptr)
        window.Add_Button->signal_clicked().connect(Guarded([] { Append_Tetrachord(); }));
    window.Permute_Button->signal_clicked().connect(Guarded([] { Permute(); }));
    window.Help_Button->signal_clicked().connect(
        Guarded([] { Callback_Support::Show_Topic_Tip(160, "Analyse:Tetrachord"); }));
    window.Play_Combo->signal_changed().connect(Guarded([&window] { On_Play_Mode_Changed(window); }));
    window.Menu_Button->signal_clicked().connect(Guarded([] { Create_Menu(); }));
    window.Fourth_Entry->signal_activate().connect(Guarded([] { Set_Fourth(); }));
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            Glib::signal_idle().connect_once([] { Destroy_Window(); });
            // Returning true keeps GTK from destroying the window itself, which leaves that to
            // Destroy_Window.
            return true;
        },
        true));
    Connect_Area(window);
}

// Called from the destructor, where an escaping exception would end the program, so failures are
// reported here. Playing stops first, so trouble with saving the settings cannot prevent it.
void On_Remove(Tetrachord_Dialog_Record& window) {
    try {
        Stop_Playing();
        Orvel_Ini::Set_Integer_Pair("Tetrachord_Dialog_Size", window.get_allocated_width(), window.get_allocated_height());
        Orvel_Ini::Set_Boolean("Tetrachord_Num_Frame", Num_Frame);
    } catch (...) {
        Callback_Support::Handle_Callback_Failure(std::current_exception());
    }
}

// Any earlier player is stopped and destroyed before the new one is made, so two never exist side
// by side.
void Start_Player() {
    End_Player();
    The_Player = std::make_unique<Tetrachord_Player>();
}

}  // namespace State

}  // namespace Tetrachord_Dialog_Pkg::Callbacks
