// The 2D lattice player window: building it, its options and buttons, and passing the pointer
// and the keys to the player.
#include "views/analyse/lat_play_dialog.hpp"

#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/label.h>

#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/small_labels.hpp"
#include "gui/window_registry.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"
#include "sound/scale_sound.hpp"
#include "views/analyse/lat_play_drawing.hpp"
#include "views/analyse/lat_play_geometry.hpp"
#include "views/analyse/lat_play_player.hpp"
#include "views/view_window.hpp"

namespace Lat_Play_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;
namespace C = Callbacks;
// S and D are the state that the player and the drawing use too. It outlives the window, so the
// generators and the geometry are still there when the window is built again.
C::Lattice_State_Record& S = C::Lattice_State;
C::Drawing_State_Record& D = C::Drawing_State;

View_Window::Single_Window<Lat_Play_Dialog_Record> The_Window;

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

// The destruction waits for the main loop to be idle, so that the window and its button do not
// vanish while their own signal is still being handled.
void Close_Later() {
    Glib::signal_idle().connect_once([] { Destroy_Window(); });
}

Gtk::Box* Row(Gtk::Box& box) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box.pack_start(*row, Gtk::PACK_SHRINK, 0);
    return row;
}

// Underscores in the label mark the mnemonic, after translation. An empty tooltip text sets none.
Gtk::RadioButton* New_Radio(Gtk::RadioButton::Group& group, std::string_view label, std::string_view tooltip) {
    auto* radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*radio, tooltip);
    return radio;
}

// The value is clamped before the adjustment is made, so a stored setting outside the range cannot
// reach the button. The label's mnemonic moves the focus to the button.
Gtk::SpinButton* New_Spin(Gtk::Box& row, std::string_view label, double value, double lower, double upper) {
    auto* spin =
        Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(std::clamp(value, lower, upper), lower, upper, 1, 4, 0), 0.5, 0));
    spin->set_numeric(true);
    Gtk::Label* text = Globals::New_Label(label);
    text->set_mnemonic_widget(*spin);
    row.pack_start(*text, Gtk::PACK_SHRINK, 4);
    row.pack_start(*spin, Gtk::PACK_SHRINK, 0);
    return spin;
}

// The player's keys are heard through the spin buttons only (see Connect), so the option handlers
// give the focus back here after a click has taken it.
void Focus_Extra() {
    if (Lat_Play_Dialog_Record* w = Instance()) w->Extra_Spin->grab_focus();
}

// The state changes first, since both the button's label and the picture are made from it.
void On_Geometry_Clicked() {
    S.Triangular = !S.Triangular;
    C::Label_Geometry_Button();
    C::Draw_Lattice();
    Focus_Extra();
}

void On_Nearest_Toggled() {
    Lat_Play_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const bool just = w->Only_Just_Radio->get_active();
    const bool by_degree = w->Nearest_Degree_Radio->get_active();
    // Going from one connected radio button to the other makes both emit, so an emission that
    // finds nothing new must not cost another redraw.
    if (by_degree != S.By_Degree || !just != S.Show_Nearest) {
        S.Show_Nearest = !just;
        S.By_Degree = by_degree;
        C::Draw_Lattice();
    }
    Focus_Extra();
}

void On_Labels_Toggled() {
    Lat_Play_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const bool cents = w->Cents_Radio->get_active();
    const bool degrees = w->Degrees_Radio->get_active();
    // Neither is the case of both flags false. Close_Down writes these flags to the settings, so
    // the choice lasts beyond the window.
    if (cents == D.Draw_Cents && degrees == D.Draw_Degrees) return;
    D.Draw_Cents = cents;
    D.Draw_Degrees = degrees;
    C::Draw_Lattice();
}

void On_Shift_Changed() {
    Lat_Play_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    // The shifts are stored even while the redraw is held back; On_Extra_Changed relies on that
    // when it resets both.
    S.Shift_Horizontal = Rounded(w->Shift_Horizontal_Spin->get_value());
    S.Shift_Vertical = Rounded(w->Shift_Vertical_Spin->get_value());
    if (!w->Shift_Redraw_Suppressed) C::Draw_Lattice();
}

void On_Extra_Changed() {
    Lat_Play_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    S.Add_Extra = Rounded(w->Extra_Spin->get_value());
    // Reaching 0 extra rows also takes the shifts back to 0. When they are there already, the
    // resets below would emit nothing, so the redraw has to be asked for here.
    if (S.Add_Extra != 0 || (S.Shift_Horizontal == 0 && S.Shift_Vertical == 0)) {
        C::Draw_Lattice();
        return;
    }
    // Both shifts go back to 0 with one redraw: the first reset does not redraw when the second
    // one will.
    w->Shift_Redraw_Suppressed = S.Shift_Horizontal != 0 && S.Shift_Vertical != 0;
    w->Shift_Horizontal_Spin->set_value(0);
    // The handler runs inside set_value, so the flag covers exactly the first reset. With shifts
    // of 3 and -2 the horizontal reset only stores its 0, and the vertical one then draws once.
    w->Shift_Redraw_Suppressed = false;
    w->Shift_Vertical_Spin->set_value(0);
}

// The player decides what a key means and this window carries it out. Returning true keeps the key
// from the spin button, while false lets the button handle it as well.
bool On_Key_Press(GdkEventKey* event) {
    switch (C::On_Key_Press(event->keyval, event->state)) {
        case C::Key_Action::Recompute:
            if (Lat_Play_Dialog_Record* w = Instance()) {
                // The positions are computed before the redraw, which shows them; the geometry
                // button and the notation label are brought up to date in between.
                C::Compute_Positions();
                C::Label_Geometry_Button();
                Notation_Label_Pkg::Update(*w->Notation_Label);
                C::Draw_Lattice();
            }
            return false;
        case C::Key_Action::Swallow:
            return true;
        case C::Key_Action::Pass:
            return false;
    }
    return false;
}

// The radio buttons are set here, before Connect, so that choosing the starting state does not run
// the toggle handlers. The nearest pitch options come from the state in memory, and the cents and
// degree options from the settings.
void Build_Options(Lat_Play_Dialog_Record& window, Gtk::Box& box) {
    Gtk::Box* first = Row(box);
    first->pack_start(*Globals::New_Label("Show:"), Gtk::PACK_SHRINK, 2);
    Gtk::RadioButton::Group nearest;
    window.Only_Just_Radio = New_Radio(nearest, "Only _just", "Show no nearest non-exact pitches");
    window.Nearest_Pitch_Radio =
        New_Radio(nearest, "_Nearest by pitch", "Show nearest (perhaps non-rational) pitches as grey areas");
    window.Nearest_Degree_Radio =
        New_Radio(nearest, "Nearest by _degree", "Show consistently nearest pitches as grey areas");
    for (Gtk::RadioButton* radio : {window.Only_Just_Radio, window.Nearest_Pitch_Radio, window.Nearest_Degree_Radio})
        first->pack_start(*radio, Gtk::PACK_SHRINK, 0);
    (!S.Show_Nearest ? window.Only_Just_Radio : S.By_Degree ? window.Nearest_Degree_Radio : window.Nearest_Pitch_Radio)
        ->set_active(true);
    window.Instrument_Label = Inst_Label_Pkg::Gtk_New();
    first->pack_end(*window.Instrument_Label, Gtk::PACK_SHRINK, 0);

    Gtk::Box* second = Row(box);
    second->pack_start(*Globals::New_Label("Show:"), Gtk::PACK_SHRINK, 2);
    Gtk::RadioButton::Group labels;
    D.Draw_Cents = Orvel_Ini::Get_Boolean("Lattice_Draw_Cents", true);
    D.Draw_Degrees = Orvel_Ini::Get_Boolean("Lattice_Draw_Degree", false);
    window.Cents_Radio = New_Radio(labels, "Ce_nts", "");
    window.Degrees_Radio = New_Radio(labels, "D_egrees", "Show both the reduced and unreduced degree numbers");
    window.Neither_Radio = New_Radio(labels, "_Neither", "");
    for (Gtk::RadioButton* radio : {window.Cents_Radio, window.Degrees_Radio, window.Neither_Radio})
        second->pack_start(*radio, Gtk::PACK_SHRINK, 0);
    (D.Draw_Cents ? window.Cents_Radio : D.Draw_Degrees ? window.Degrees_Radio : window.Neither_Radio)->set_active(true);
    window.Notation_Label = Notation_Label_Pkg::Gtk_New();
    second->pack_end(*window.Notation_Label, Gtk::PACK_SHRINK, 12);

    Gtk::Box* third = Row(box);
    // The clamp matches the spin button's range, so that the state and the button begin with the
    // same number.
    S.Add_Extra = std::clamp(Orvel_Ini::Get_Integer("Lattice_Add_Extra", 0), 0, 200);
    window.Extra_Spin = New_Spin(*third, "E_xtra rows & columns:", S.Add_Extra, 0, 200);
    Orvel_Tooltips::Set_Tooltip(*window.Extra_Spin, "Ctrl+Alt-click to play pitches unwrapped");
    // A new window shows the view unshifted.
    S.Shift_Horizontal = S.Shift_Vertical = 0;
    window.Shift_Horizontal_Spin = New_Spin(*third, "Shift hor_izontal:", 0, -200, 200);
    window.Shift_Vertical_Spin = New_Spin(*third, "Shift _vertical:", 0, -200, 200);
}

// The row is packed at the end of the box, so it stays at the bottom although Build adds it before
// the drawing area and the options.
void Build_Buttons(Lat_Play_Dialog_Record& window, Gtk::Box& box) {
    auto* bottom = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box.pack_end(*bottom, Gtk::PACK_SHRINK, 0);
    Gtk::ButtonBox* buttons = View_Window::New_Button_Box();
    bottom->pack_start(*buttons, Gtk::PACK_EXPAND_WIDGET, 0);
    window.Close_Button = Globals::Stock_Button("gtk-close");
    // The button starts without a text; Build calls Label_Geometry_Button once the window is put
    // together.
    window.Geometry_Button = Calc_Button_Pkg::Gtk_New("", "rectri.png");
    window.Sound_Button = Globals::New_Sound_Button("_Sound");
    window.Save_Button = Globals::Stock_Button("gtk-save-as");
    Orvel_Tooltips::Set_Tooltip(*window.Save_Button, "Save the image to a PNG file");
    window.Help_Button = Globals::Stock_Button("gtk-help");
    // The cast gives the list a single element type; without it the type of the braced list could
    // not be deduced.
    for (Gtk::Button* button : {window.Close_Button, static_cast<Gtk::Button*>(window.Geometry_Button), window.Sound_Button,
                                window.Save_Button, window.Help_Button})
        buttons->pack_start(*button, Gtk::PACK_SHRINK, 0);
    // GTK lets a widget become the default only after it has been allowed to, so this call comes
    // before grab_default.
    window.Close_Button->set_can_default(true);
    window.Close_Button->grab_default();
}

// Called after the widgets are built and have their starting values. The handlers ask for
// Instance() again when they run instead of keeping the reference passed in here.
void Connect(Lat_Play_Dialog_Record& window) {
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            Close_Later();
            // True stops GTK's own answer to the event, which would destroy the window at once and
            // pass by the work of Close_Down.
            return true;
        },
        true));
    window.Close_Button->signal_clicked().connect(Guarded([] { Close_Later(); }));
    window.Geometry_Button->signal_clicked().connect(Guarded([] { On_Geometry_Clicked(); }));
    window.Save_Button->signal_clicked().connect(Guarded([] {
        Lat_Play_Dialog_Record* w = Instance();
        if (w == nullptr) return;
        // The image is cut just below the lattice: an area height of 300 in a widget of 380 pixels
        // saves 303 rows. The widget's height is the upper limit, and 1 the lower one.
        const int height = std::min(S.Lattice_Layout.Area_Height + 3, w->Drawing_Area->get_allocated_height());
        w->Drawing_Area->Save_Png(w, Gdk::Rectangle(0, 0, w->Drawing_Area->get_allocated_width(), std::max(height, 1)));
    }));
    window.Help_Button->signal_clicked().connect(Guarded([] { Callback_Support::Show_Topic_Tip(155, "Analyse:Lattice"); }));
    window.Notation_Label->signal_button_press_event().connect(Guarded(
        [](GdkEventButton*) {
            Callback_Support::Set_Notation(Instance(), false);
            return false;
        },
        false));
    window.Extra_Spin->signal_value_changed().connect(Guarded([] { On_Extra_Changed(); }));
    for (Gtk::SpinButton* spin : {window.Shift_Horizontal_Spin, window.Shift_Vertical_Spin})
        spin->signal_value_changed().connect(Guarded([] { On_Shift_Changed(); }));
    // The last argument connects the handler ahead of the spin button's own, so that the player
    // can take a key before the button edits its number.
    for (Gtk::SpinButton* spin : {window.Extra_Spin, window.Shift_Horizontal_Spin, window.Shift_Vertical_Spin})
        spin->signal_key_press_event().connect(Guarded([](GdkEventKey* e) { return On_Key_Press(e); }, false), false);
    // Only two of the three are connected: any change of choice in the group switches at least one
    // of these two. The same holds for the labels below.
    for (Gtk::RadioButton* radio : {window.Nearest_Pitch_Radio, window.Nearest_Degree_Radio})
        radio->signal_toggled().connect(Guarded([] { On_Nearest_Toggled(); }));
    for (Gtk::RadioButton* radio : {window.Cents_Radio, window.Degrees_Radio})
        radio->signal_toggled().connect(Guarded([] { On_Labels_Toggled(); }));

    View_Area_Pkg::View_Area_Record& area = *window.Drawing_Area;
    area.signal_motion_notify_event().connect(Guarded(
        [](GdkEventMotion* e) {
            if (Lat_Play_Dialog_Record* w = Instance()) {
                const View_Area_Pkg::Pointer at = w->Drawing_Area->Pointer_Position(e);
                C::On_Motion(static_cast<unsigned>(at.state), at.x, at.y);
            }
            return false;
        },
        false));
    area.signal_button_press_event().connect(Guarded(
        [](GdkEventButton* e) {
            // GDK sends a double click as an extra event beside the plain presses; the test keeps
            // it from counting as one more press.
            if (e->type == GDK_BUTTON_PRESS)
                C::On_Button_Press(e->button, e->state, static_cast<int>(e->x), static_cast<int>(e->y));
            return false;
        },
        false));
    area.signal_button_release_event().connect(Guarded(
        [](GdkEventButton* e) {
            C::On_Button_Release(e->button, e->state);
            return false;
        },
        false));
}

// The drawing of the view and of single cells on the view's picture.
void Connect_Drawing(Lat_Play_Dialog_Record& window) {
    window.Drawing_Area->Set_Painter([](const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
        if (Lat_Play_Dialog_Record* w = Instance()) C::Draw_Lattice(*w->Drawing_Area, cr, width, height);
    });
    // The drawer is held outside the window, so Close_Down puts an empty one in its place.
    C::Set_Cell_Drawer([](int col, int row, bool sounding) {
        Lat_Play_Dialog_Record* w = Instance();
        if (w == nullptr) return;
        View_Area_Pkg::View_Area_Record& area = *w->Drawing_Area;
        area.Draw_Into([&area, col, row, sounding](const Cairo::RefPtr<Cairo::Context>& cr) {
            C::Draw_Cell_State(area, cr, col, row, sounding);
        });
    });
}

// The work of the window's going: the notes stopped, the output given back, the queue dropped,
// the settings written. It runs before the window is destroyed (never from a destructor, which
// may run as the program ends, after the modules it uses).
void Close_Down(Lat_Play_Dialog_Record& window) {
    try {
        C::Release_Channels();
        C::Player_State.Sounding.Clear();
        // Gives back the one use of the output that Build took with Open_Output; the two calls
        // must stay paired.
        Scale_Sound::Close_Output();
        C::Remove_Drain();
        C::Player_State.Drawn = false;
        C::Set_Cell_Drawer({});
        Orvel_Ini::Set_Integer_Pair("Lattice_Dialog_Size", window.get_allocated_width(), window.get_allocated_height());
        Orvel_Ini::Set_Boolean("Lattice_Draw_Cents", D.Draw_Cents);
        Orvel_Ini::Set_Boolean("Lattice_Draw_Degree", D.Draw_Degrees);
        Orvel_Ini::Set_Integer("Lattice_Add_Extra", S.Add_Extra);
    } catch (...) {
        // The exception ends here, so Destroy_Window still goes on to destroy the window.
        Callback_Support::Bug_Report_Box(std::current_exception(), false);
    }
}

// Puts the window together from top to bottom as the drawing area, three rows of options and the
// buttons. Make comes first because the helpers called later find the window through Instance().
void Build() {
    Lat_Play_Dialog_Record& window = The_Window.Make();
    View_Window::Prepare(window, "Lattice_Dialog_Size", -1, 600);
    window.set_title(Orvel_Intl::Translate("2D Lattice Player"));
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.add(*box);
    Build_Buttons(window, *box);
    window.Drawing_Area = View_Area_Pkg::Gtk_New();
    window.Drawing_Area->set_size_request(200, 150);
    box->pack_start(*window.Drawing_Area, Gtk::PACK_EXPAND_WIDGET, 0);
    Build_Options(window, *box);
    Connect(window);
    Globals::Register_Update_Routine("Lat_Play_Dialog_Pkg.Callbacks.Update",
                                     [](bool retune, bool) { Callbacks::Update(retune); });
    Globals::Register_Update_Routine("Lat_Play_Dialog_Pkg.Callbacks.Update_Instrument",
                                     [](bool, bool) { Callbacks::Update_Instrument(); });
    // This can only work once Build_Buttons has made the button.
    C::Label_Geometry_Button();
    box->show_all();
    // Initialize_Drawing: nothing sounds, the output has one more user, the hand cursor, the
    // colours and fonts of the settings.
    C::Reset_Playing();
    Scale_Sound::Open_Output();
    window.Drawing_Area->Set_Cursor(Gdk::HAND1);
    C::Read_Drawing_Settings();
    // The positions are ready before the painter is connected and the window shown, so that the
    // first picture finds them.
    C::Compute_Positions();
    Connect_Drawing(window);
    The_Window.Present();
    window.Extra_Spin->grab_focus();
}

// The opener's texts: the two generators and, optionally, the triangular geometry.
bool Take_Arguments(const Window_Registry::Arguments& arguments) {
    if (arguments.size() < 2) return true;
    try {
        const Pitches::Pitch horizontal = Callback_Support::Get_Pitch(arguments[0], Instance());
        const Pitches::Pitch vertical = Callback_Support::Get_Pitch(arguments[1], Instance());
        // Both texts are read before either is stored, so a failure in the second does not leave a
        // mixed pair.
        S.Horizontal_Generator = horizontal;
        S.Vertical_Generator = vertical;
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return false;  // Get_Pitch has shown its box
    }
    // Without a third text the geometry stays as it was; any text other than "true" chooses the
    // rectangular one.
    if (arguments.size() >= 3) S.Triangular = arguments[2] == "true";
    return true;
}

}  // namespace

Lat_Play_Dialog_Record::~Lat_Play_Dialog_Record() = default;

Lat_Play_Dialog_Record* Instance() { return The_Window.Get(); }

// An open window is kept and brought to the front. Its update retunes the notes already sounding,
// since the generators may just have changed.
void Show_Dialog() {
    if (Instance() != nullptr) {
        Callbacks::Update(true);
        The_Window.Present();
        return;
    }
    Build();
}

// Close_Down needs the living window, so it runs before the destruction; with no window open it is
// left out.
void Destroy_Window() {
    if (Lat_Play_Dialog_Record* window = The_Window.Get()) Close_Down(*window);
    The_Window.Destroy();
}

void Initialize_Module() {
    // An open window goes first: closing it uses the player's state and writes the options, both
    // of which the resets below would disturb.
    Destroy_Window();
    C::Reset_State(Scale_Parameters::Max_Scale_Size());
    C::Reset_Player_State();
    Window_Registry::Register("Lat_Play_Dialog_Pkg", [](const Window_Registry::Arguments& arguments) {
        if (Take_Arguments(arguments)) Show_Dialog();
    });
}

namespace Callbacks {

// Recomputes before it redraws, and retunes the sounding notes last, from the new positions'
// state. Nothing happens while the window is closed.
void Update(bool retune) {
    Lat_Play_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    Compute_Positions();
    Label_Geometry_Button();
    Notation_Label_Pkg::Update(*window->Notation_Label);
    Draw_Lattice();
    if (retune) Retune_Sounding(Player_State.Sounding);
}

void Update_Instrument() {
    if (Lat_Play_Dialog_Record* window = Instance()) Inst_Label_Pkg::Update(*window->Instrument_Label);
}

// The button names the geometry that a click would bring, not the present one.
void Label_Geometry_Button() {
    if (Lat_Play_Dialog_Record* window = Instance())
        window->Geometry_Button->Set_Label(Lattice_State.Triangular ? "Rec_tangular" : "_Triangular");
}

// Asks the area for a new picture; the drawing itself is done by the overload with a context,
// which the painter set in Connect_Drawing calls.
void Draw_Lattice() {
    if (Lat_Play_Dialog_Record* window = Instance()) window->Drawing_Area->Redraw();
}

}  // namespace Callbacks

}  // namespace Lat_Play_Dialog_Pkg
