// The triad player window: building it, drawing the plane and passing the pointer to the player.
#include "views/analyse/triad_dialog.hpp"

#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/grid.h>
#include <gtkmm/image.h>

#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/draw_accidentals_cairo.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/small_labels.hpp"
#include "gui/window_registry.hpp"
#include "gui/theme_colours.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"
#include "views/analyse/triad_plane.hpp"
#include "views/analyse/triad_player.hpp"
#include "views/view_drawing.hpp"
#include "views/view_window.hpp"

namespace Triad_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;
namespace Player = Callbacks;

// Holds the one window: Show_Dialog() makes it, Destroy_Window() ends it, and Instance() answers
// nullptr in between. The signal handlers and update routines keep no pointer of their own but ask
// Instance() on each call, since an idle call or an update may arrive after the window has gone.
View_Window::Single_Window<Triad_Dialog_Record> The_Window;

std::string Display(std::string_view text) { return Scale_Win_Interface::To_Display_Text(text); }

// The sizes o(0) .. o(n) of the current scale's degrees, in octaves.
std::vector<double> Degree_Sizes() {
    // The loop includes s.Count(), so a scale of n degrees gives n + 1 sizes with the period last.
    // Draw_Plane gets n back as size - 1, and the functions of Triad_Plane count on this layout.
    const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    std::vector<double> sizes;
    for (int32_t k = 0; k <= s.Count(); ++k) sizes.push_back(Scale_Bounded::Octaves_Of(s, k));
    return sizes;
}

// The ground of the plane: the theme's ground of text views ("theme_base_color", white on a light
// theme, near black on a dark one); the window's ground when the theme names none.
Globals::Colour16 Plane_Ground(Gtk::Widget& area) {
    GdkRGBA base;
    // The lookup fills base only when it succeeds, so base is read in this branch alone. The copy
    // flag matters because base is a stack variable, which the Gdk::RGBA wrapper must not own and
    // free.
    if (gtk_style_context_lookup_color(gtk_widget_get_style_context(area.gobj()), "theme_base_color", &base))
        return Globals::To_Colour16(Gdk::RGBA(&base, true));
    return Theme_Colours::Current().Background;
}

// The checkerboard's light blue on a light ground; on a dark ground the same hue a third of the
// way from the ground, so that the names in the theme's light text colour read on it.
Globals::Colour16 Checker_Colour(Globals::Colour16 ground) {
    constexpr Globals::Colour16 Light_Blue{0x9999, 0xCCCC, 0xF332};  // 0.6 0.8 0.95
    // The ground counts as light when it stands out from the dark end at least as much as from
    // white; a tie therefore takes the plain light blue.
    if (Theme_Colours::Contrast(ground, Globals::Colour16{}) >= Theme_Colours::Contrast(ground, {65535, 65535, 65535}))
        return Light_Blue;
    // A third of the way in int arithmetic, as the target may lie below the ground and make the
    // difference negative. From 12288 to 39321 the difference is 27033, a third of it 9011, the
    // result 21299; it stays between the two ends and so fits 16 bits.
    const auto mix = [](std::uint16_t from, std::uint16_t to) {
        return static_cast<std::uint16_t>(from + (static_cast<int>(to) - static_cast<int>(from)) / 3);
    };
    return {mix(ground.red, Light_Blue.red), mix(ground.green, Light_Blue.green), mix(ground.blue, Light_Blue.blue)};
}

// Cairo takes channels from 0 to 1, so 65535 becomes exactly 1.0. The colour stays the source for
// everything drawn until another one is set.
void Set_Colour(const Cairo::RefPtr<Cairo::Context>& cr, Globals::Colour16 c) {
    cr->set_source_rgb(c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0);
}

// Uses the colour and line width set last. Stroking clears the path, so one line never joins the
// next.
void Stroke(const Cairo::RefPtr<Cairo::Context>& cr, const Triad_Plane::Line& line) {
    cr->move_to(line.X0, line.Y0);
    cr->line_to(line.X1, line.Y1);
    cr->stroke();
}

// The period shift the information lines show last.
int Shown_Shift = 0;

// The shift is kept even while the window is closed, because Callbacks::Update() later passes it
// back here to word the same lines anew. Only k is passed: the point itself is the player's.
void Show_Status(int k) {
    Shown_Shift = k;
    Triad_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    window->X_Label->set_text(Display(Player::X_Line(k)));
    window->Y_Label->set_text(Display(Player::Y_Line(k)));
}

// The plane: rulers' ranges, background, scale texts, checkerboard, grid, diagonals and names.
void Draw_Plane(Triad_Dialog_Record& window, const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
    // Refreshed with each drawing, before the plane can be refused, so a change of notation
    // reaches the label through an ordinary redraw.
    Notation_Label_Pkg::Update(*window.Notation_Label);
    const std::vector<double> sizes = Degree_Sizes();
    const int n = static_cast<int>(sizes.size()) - 1;
    const double p = Scale_Bounded::Period_Octaves(Scale_Desktop::Current_Scale());
    // An empty scale (n = 0) is passed on as a period of 0, which Skip_Reason refuses. When it
    // does, the return below comes before Triad_State is touched, so the size and scales of the
    // last drawn plane stay in force.
    window.Skip_Note = Triad_Plane::Skip_Reason(width, height, n > 0 ? p : 0.0);
    if (!window.Skip_Note.empty()) {
        Theme_Colours::Set_Foreground(cr);
        View_Drawing::Show_Text(cr, window.Name_Font, window.Skip_Note, 4, 4);
        return;
    }
    const Triad_Plane::Plane plane = Triad_Plane::Map(width, height, p);
    // The pointer handlers hand the player bare pixels; the size and the octaves per pixel that
    // belong to them are stored here. After a resize they are therefore up to date only once the
    // plane has been painted again.
    Player::Triad_State.Width = width;
    Player::Triad_State.Height = height;
    Player::Triad_State.X_Scale = plane.X_Scale;
    Player::Triad_State.Y_Scale = plane.Y_Scale;
    // Octaves times 1200 give cents. With a period of 1 octave and a width of 601, X_Scale is
    // 1/600 and the ruler runs from 2 to 1200. The vertical ruler gets its ends the other way
    // round, as the period lies at the top.
    window.H_Ruler.Set_Range(plane.X_Scale * 1200, p * 1200);
    window.V_Ruler.Set_Range(p * 1200, plane.Y_Scale * 1200);
    cr->set_line_width(Triad_Plane::Line_Width(height, n));
    // The plane on the theme's ground of views (white on a light theme), its lines and names in
    // colours that read on it.
    const Globals::Colour16 ground = Plane_Ground(*window.Area);
    // The order of painting is the order of layers: ground, checkerboard, frame, grid, diagonals,
    // names. The ground is an opaque fill and would wipe out whatever came before it.
    Set_Colour(cr, ground);
    cr->rectangle(0, 0, width, height);
    cr->fill();
    // The texts depend on the window's size, so they are set with each drawing: one octave over a
    // height of 600 pixels is 1200 / 599, shown as 2.0033 cents per pixel.
    window.Y_Scale_Label->set_text(Triad_Plane::Scale_Text(plane.Y_Scale));
    window.X_Scale_Label->set_text(Triad_Plane::Scale_Text(plane.X_Scale));
    if (Triad_Plane::Checkerboard_Shown(Player::Triad_State.Snap, n, height)) {
        Set_Colour(cr, Checker_Colour(ground));
        for (const Triad_Plane::Cell& cell : Triad_Plane::Checker_Cells(sizes, plane)) {
            cr->rectangle(cell.X, cell.Y, cell.Width, cell.Height);
            cr->fill();
        }
    }
    Theme_Colours::Set_Readable(cr, 0, 0, 0.8);
    cr->rectangle(0, 0, width, height);
    cr->stroke();
    for (const Triad_Plane::Line& line : Triad_Plane::Grid_Lines(sizes, plane)) Stroke(cr, line);
    // The spin button is the source of the limit and Triad_State its copy, from which
    // Build_Limit_Row starts the next window's spin button. Diagonal_Lines gets the raw value and
    // rounds it itself.
    Player::Triad_State.Odd_Limit = window.Limit_Spin->get_value();
    const Triad_Plane::Diagonals diagonals = Triad_Plane::Diagonal_Lines(Player::Triad_State.Odd_Limit, plane);
    const int used = Triad_Plane::Used_Limit(Player::Triad_State.Odd_Limit);
    // From 1 upwards the limit really used replaces the raw one. Below 1 the raw value, such as
    // -1, is kept, so that "no diagonals" is also remembered for the next window.
    if (used >= 1) Player::Triad_State.Odd_Limit = used;
    Theme_Colours::Set_Readable(cr, 0.75, 0, 0.8, 0.6);
    cr->set_line_width(1.0);
    for (const Triad_Plane::Line& line : diagonals.Lines) Stroke(cr, line);
    if (diagonals.Skipped) {
        Theme_Colours::Set_Foreground(cr);
        View_Drawing::Show_Text(cr, window.Name_Font,
                                Orvel_Intl::Translate("Diagonals beyond the 32-bit range are left out"), 4, 4);
    }
    if (!Player::Triad_State.Show_Names) return;
    // The names in the text colour, their accidentals' pictures as its masks.
    Theme_Colours::Set_Foreground(cr);
    // Draws one name and answers the column after it. Bottom_Labels needs that answer to decide
    // whether the next name must move up; for the names on the left it is dropped.
    const auto draw = [&](int degree, int left, int top) {
        return Draw_Accidentals::Draw_Note_Label_Cr(*window.Area, window.Name_Font, cr, Pitch_Notations::Current_Notation,
                                                    Scale_Desktop::Note_Name_Of_Degree(degree), left, top);
    };
    // The bottom names are drawn during this call, so its returned list is left alone; drawing it
    // would paint them twice. Left_Labels only computes places, and the loop does the drawing.
    Triad_Plane::Bottom_Labels(sizes, plane, draw);
    for (const Triad_Plane::Label& label : Triad_Plane::Left_Labels(sizes, plane)) draw(label.Degree, label.Left, label.Top);
}

// The painter: a failure is reported in the internal-error box and the drawing left as it is.
void Paint(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
    Triad_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    try {
        // Saving and restoring keeps the colour and line width set by Draw_Plane away from
        // whatever is painted on the same context afterwards.
        cr->save();
        Draw_Plane(*window, cr, width, height);
        cr->restore();
    } catch (...) {
        Callback_Support::Bug_Report_Box(std::current_exception(), true);
    }
}

// The snap, limit and names handlers end here: they leave the new value in Triad_State or in the
// widget, and Draw_Plane reads it when it paints.
void Redraw() {
    if (Triad_Dialog_Record* window = Instance()) window->Area->Redraw();
}

void Set_Title(Triad_Dialog_Record& window) { window.set_title(Player::Title_Of(Player::Triad_State.Mode)); }

// Motion and press both get their period shift from here, so the same keys mean the same shift in
// either. The first argument is the Mod1 key (usually Alt), the second Ctrl.
int Shift_Of(Gdk::ModifierType state) {
    return Player::Period_Shift((state & Gdk::MOD1_MASK) != 0, (state & Gdk::CONTROL_MASK) != 0);
}

bool On_Motion(GdkEventMotion* event) {
    Triad_Dialog_Record* window = Instance();
    if (window == nullptr) return false;
    // Position and modifier state are both taken from the area's answer rather than from the
    // event, so that they belong together for the marks, the player and the shift.
    const View_Area_Pkg::Pointer at = window->Area->Pointer_Position(event);
    window->H_Ruler.Set_Mark(at.x);
    window->V_Ruler.Set_Mark(at.y);
    // Motion gets Shift, whether the left button is held, and the period shift. The shift it
    // answers, not the one passed in, goes to the information lines.
    const int k = Player::Motion(at.x, at.y, (at.state & Gdk::SHIFT_MASK) != 0, (at.state & Gdk::BUTTON1_MASK) != 0,
                                 Shift_Of(at.state));
    Show_Status(k);
    return false;
}

bool On_Button_Press(GdkEventButton* event) {
    // On a double click GTK sends GDK_2BUTTON_PRESS in addition to the two plain presses. Without
    // the type test the player would get a third press that has no release of its own.
    if (event->button != 1 || event->type != GDK_BUTTON_PRESS) return false;
    Player::Press(static_cast<int>(event->x), static_cast<int>(event->y), Shift_Of(Gdk::ModifierType(event->state)));
    Show_Status(0);
    return false;
}

bool On_Button_Release(GdkEventButton* event) {
    if (event->button != 1) return false;
    // Shift counts as it is when the button goes up, whatever it was at the press.
    Player::Release((event->state & GDK_SHIFT_MASK) != 0);
    return false;
}

// The box owns the managed row, so the returned pointer is borrowed and lives no longer than the
// box.
Gtk::Box* Row(Gtk::Box& box) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    box.pack_start(*row, Gtk::PACK_SHRINK, 0);
    return row;
}

void Build_Play_Row(Triad_Dialog_Record& window, Gtk::Box& box) {
    Gtk::Box* row = Row(box);
    row->pack_start(*Globals::Stock_Image("gtk-sound", Gtk::ICON_SIZE_BUTTON), Gtk::PACK_SHRINK, 0);
    window.Mode_Combo = Gtk::manage(new Gtk::ComboBoxText());
    // Rows are appended in the order of the mode numbers, so the row number is the mode. The
    // changed handler passes get_active_row_number() straight to Set_Mode; sorting the rows or
    // inserting one would select the wrong modes.
    for (int mode = 0; mode < Player::Mode_Count; ++mode) window.Mode_Combo->append(std::string(Player::Combo_Text(mode)));
    // Set while no handler is connected yet, so restoring the mode does not count as a choice by
    // the user. The snap button is treated the same way.
    window.Mode_Combo->set_active(Player::Triad_State.Mode);
    std::string tip = Orvel_Intl::Translate("Select mode:");
    for (const char* line : {"play triads;", "play triads with octave root;", "don't play root tone;",
                             "play dyads with fixed root tone;", "play single tones;",
                             "play triad where the vertical is an interval;",
                             "play triad where the vertical is an interval with octave root;",
                             "play dyad where the vertical is the interval"})
        tip += "\n" + Orvel_Intl::Translate(line);
    window.Mode_Combo->set_tooltip_text(tip);
    Gtk::Label* label = Globals::New_Label(Orvel_Intl::Translate("Pla_y") + ":");
    label->set_mnemonic_widget(*window.Mode_Combo);
    row->pack_start(*label, Gtk::PACK_SHRINK, 0);
    row->pack_start(*window.Mode_Combo, Gtk::PACK_SHRINK, 0);
    window.Instrument_Label = Inst_Label_Pkg::Gtk_New();
    row->pack_end(*window.Instrument_Label, Gtk::PACK_SHRINK, 0);
}

void Build_Limit_Row(Triad_Dialog_Record& window, Gtk::Box& box) {
    Gtk::Box* row = Row(box);
    // From -1 in steps of 2 the ticks are -1, 1, 3 and so on to 41, hence odd. Snapping to ticks
    // turns a typed 8 into 9. At -1 Used_Limit finds no limit and no diagonals are drawn.
    window.Limit_Spin =
        Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(Player::Triad_State.Odd_Limit, -1, 41, 2, 4, 0), 0.5, 0));
    window.Limit_Spin->set_numeric(true);
    window.Limit_Spin->set_snap_to_ticks(true);
    Orvel_Tooltips::Set_Tooltip(*window.Limit_Spin, "Show diagonals representing consonant intervals");
    Gtk::Label* label = Globals::New_Label("Show intervals of odd _limit:");
    label->set_mnemonic_widget(*window.Limit_Spin);
    row->pack_start(*label, Gtk::PACK_SHRINK, 0);
    row->pack_start(*window.Limit_Spin, Gtk::PACK_SHRINK, 0);
    window.Notation_Label = Notation_Label_Pkg::Gtk_New();
    // Widgets packed at the end fill the row from the right inwards: the notation label stands
    // outermost, then the names check, then the pen to the left of it.
    row->pack_end(*window.Notation_Label, Gtk::PACK_SHRINK, 6);
    // Left unticked here; Init_State sets it from the settings before connecting its handler.
    window.Names_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("Show _note names"), true));
    Orvel_Tooltips::Set_Tooltip(*window.Names_Check, "Show note names according to current notation system");
    row->pack_end(*window.Names_Check, Gtk::PACK_SHRINK, 0);
    row->pack_end(*Globals::Image_From_File("pen16.png"), Gtk::PACK_SHRINK, 0);
}

// The two kinds of label share a line: the scale text at the right, selectable so that it can be
// copied, and the point's text at the left, with a widget name by which a style sheet can address
// it.
Gtk::Label* Info_Label(Gtk::Box& line, bool scale) {
    auto* label = Gtk::manage(new Gtk::Label());
    if (scale) {
        label->set_selectable(true);
        line.pack_end(*label, Gtk::PACK_SHRINK, 4);
    } else {
        label->set_name("acci");
        label->set_alignment(0.1f, 0.5f);
        line.pack_start(*label, Gtk::PACK_SHRINK, 0);
    }
    return label;
}

// Y stands above X. The labels start empty: Show_Status fills the left ones and Draw_Plane the
// right ones. The frame is kept in the record because Init_State may hide it.
void Build_Numbers(Triad_Dialog_Record& window, Gtk::Box& box) {
    window.Numbers_Frame = Gtk::manage(new Gtk::Frame());
    window.Numbers_Frame->set_shadow_type(Gtk::SHADOW_IN);
    window.Numbers_Frame->set_border_width(2);
    box.pack_start(*window.Numbers_Frame, Gtk::PACK_SHRINK, 0);
    auto* lines = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.Numbers_Frame->add(*lines);
    Gtk::Box* y = Row(*lines);
    window.Y_Label = Info_Label(*y, false);
    window.Y_Scale_Label = Info_Label(*y, true);
    Gtk::Box* x = Row(*lines);
    window.X_Label = Info_Label(*x, false);
    window.X_Scale_Label = Info_Label(*x, true);
}

void Build_Buttons(Triad_Dialog_Record& window, Gtk::Box& box) {
    Gtk::ButtonBox* buttons = View_Window::New_Button_Box();
    box.pack_end(*buttons, Gtk::PACK_SHRINK, 0);
    window.Close_Button = Globals::Stock_Button("gtk-close");
    window.Snap_Button = Gtk::manage(new Gtk::ToggleButton());
    auto* snap = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 2));
    snap->pack_start(*Globals::Image_From_File("snap-grid.png"), Gtk::PACK_SHRINK, 0);
    snap->pack_start(*Gtk::manage(new Gtk::Label(Orvel_Intl::Translate("_Snap to Scale"), true)), Gtk::PACK_SHRINK, 0);
    window.Snap_Button->add(*snap);
    window.Snap_Button->set_active(Player::Triad_State.Snap);
    Orvel_Tooltips::Set_Tooltip(*window.Snap_Button, "Play nearest scale pitches");
    window.Sound_Button = Globals::New_Sound_Button("Sound Settin_gs");
    window.Help_Button = Globals::Stock_Button("gtk-help");
    // The list's order is the order on screen. The cast is needed since a braced list in a loop
    // must hold a single type, and Snap_Button is a pointer to a derived class.
    for (Gtk::Button* button : {window.Close_Button, static_cast<Gtk::Button*>(window.Snap_Button), window.Sound_Button,
                                window.Help_Button})
        buttons->pack_start(*button, Gtk::PACK_SHRINK, 0);
}

// Reads Triad_State.Snap, not the button, so the state must be set before this is called.
void Apply_Cursor(Triad_Dialog_Record& window) {
    window.Area->Set_Cursor(Player::Triad_State.Snap ? Gdk::DIAMOND_CROSS : Gdk::CROSSHAIR);
}

// Runs after the Build functions, whose widgets it dereferences, and after their start values are
// set, so that building the window triggers none of these handlers.
void Connect(Triad_Dialog_Record& window) {
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            // Destruction waits for the idle loop, so the window does not vanish inside its own
            // signal. Returning true stops GTK's default of destroying it at once, which would
            // bypass Close_Down. Should two closings be queued, the second finds no window to
            // close down.
            Glib::signal_idle().connect_once([] { Destroy_Window(); });
            return true;
        },
        true));
    window.Close_Button->signal_clicked().connect(
        Guarded([] { Glib::signal_idle().connect_once([] { Destroy_Window(); }); }));
    window.Help_Button->signal_clicked().connect(Guarded([] { Callback_Support::Show_Topic_Tip(177, "Analyse:Triad"); }));
    window.Snap_Button->signal_toggled().connect(Guarded([] {
        Triad_Dialog_Record* w = Instance();
        if (w == nullptr) return;
        // The state comes first, since the cursor and the redraw both read it. Closing does not
        // reset it, so the next window opens with the same snapping.
        Player::Triad_State.Snap = w->Snap_Button->get_active();
        Apply_Cursor(*w);
        Redraw();
    }));
    window.Mode_Combo->signal_changed().connect(Guarded([] {
        Triad_Dialog_Record* w = Instance();
        if (w == nullptr) return;
        // The title is made from Triad_State.Mode, so the mode is set before Set_Title reads it.
        Player::Set_Mode(w->Mode_Combo->get_active_row_number());
        Set_Title(*w);
        Show_Status(0);
    }));
    // Nothing is stored here: Draw_Plane fetches the value from the spin button itself.
    window.Limit_Spin->signal_value_changed().connect(Guarded([] { Redraw(); }));
}

// After the window is shown: the names check, the cursor, the output, the pointer handlers.
void Init_State(Triad_Dialog_Record& window) {
    Player::Init_Play_State();
    Apply_Cursor(window);
    Set_Title(window);
    Player::Triad_State.Show_Names = Orvel_Ini::Get_Boolean("Triad_Draw_Name", false);
    // Ticked before the toggled handler is connected below, so loading the setting asks for no
    // redraw.
    window.Names_Check->set_active(Player::Triad_State.Show_Names);
    // Must follow show_all() in Show_Dialog, which would make the frame visible again.
    if (!Orvel_Ini::Get_Boolean("Triad_Show_Numbers", true)) window.Numbers_Frame->hide();
    // Paired with Close_Output() in Close_Down. The pointer handlers are connected after it, so no
    // press reaches the player before the output has been opened.
    Scale_Sound::Open_Output();
    window.Names_Check->signal_toggled().connect(Guarded([] {
        if (Triad_Dialog_Record* w = Instance()) {
            Player::Triad_State.Show_Names = w->Names_Check->get_active();
            Redraw();
        }
    }));
    window.Area->signal_motion_notify_event().connect(Guarded([](GdkEventMotion* e) { return On_Motion(e); }, false));
    window.Area->signal_button_press_event().connect(Guarded([](GdkEventButton* e) { return On_Button_Press(e); }, false));
    window.Area->signal_button_release_event().connect(
        Guarded([](GdkEventButton* e) { return On_Button_Release(e); }, false));
}

// The work of the window's going: the chord released, the output given back, the settings
// written. It runs before the window is destroyed (never from a destructor, which may run as the
// program ends, after the modules it uses).
void Close_Down(Triad_Dialog_Record& window) {
    // The plane's size and scales are those of this window's drawing: the next window reads its
    // first point before it has drawn, and must read it as the first window did (a point of
    // pixel 0, 0 with the old scales was the period's top).
    Player::Triad_State.Width = Player::Triad_State.Height = 0;
    Player::Triad_State.X_Scale = Player::Triad_State.Y_Scale = 0.0;
    try {
        // The chord goes first, while the output it sounds on is still open. The size is read here
        // because the window still has its allocation. A failure skips the remaining steps and is
        // reported.
        Player::Release_Chord();
        Scale_Sound::Close_Output();
        Orvel_Ini::Set_Integer_Pair("Triad_Dialog_Size", window.get_allocated_width(), window.get_allocated_height());
        Orvel_Ini::Set_Boolean("Triad_Draw_Name", Player::Triad_State.Show_Names);
    } catch (...) {
        Callback_Support::Bug_Report_Box(std::current_exception(), false);
    }
}

}  // namespace

// Does no closing work: a record that goes without Destroy_Window() releases no chord and writes
// no settings.
Triad_Dialog_Record::~Triad_Dialog_Record() = default;

Triad_Dialog_Record* Instance() { return The_Window.Get(); }

void Show_Dialog() {
    // An empty scale stops even the presenting of a window already open, whereas the octave check
    // further down guards only the making of a new one.
    if (Callback_Support::Check_Not_Empty("The current scale specifies the range for the pitch plane", false)) return;
    if (The_Window.Present()) return;
    if (!Callback_Support::Check_Formal_Octave()) return;
    Triad_Dialog_Record& window = The_Window.Make();
    // The key is the one under which Close_Down writes the size, so a window reopens as large as
    // it was left; -1 and 600 serve until then.
    View_Window::Prepare(window, "Triad_Dialog_Size", -1, 600);
    window.Name_Font = Globals::Graph_Font("Graph_Font", "Courier New 10");
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.add(*box);
    window.Area = View_Area_Pkg::Gtk_New();
    window.Area->set_size_request(200, 200);
    auto* plane = Gtk::manage(new Gtk::Grid());
    // Only the area asks to expand. The rulers share its column and its row in the grid and so get
    // its width and height, which puts a mark at pixel x directly over column x of the plane.
    window.Area->set_hexpand(true);
    window.Area->set_vexpand(true);
    plane->attach(window.H_Ruler.Area(), 1, 0, 1, 1);
    plane->attach(window.V_Ruler.Area(), 0, 1, 1, 1);
    plane->attach(*window.Area, 1, 1, 1, 1);
    box->pack_start(*plane, Gtk::PACK_EXPAND_WIDGET, 0);
    Build_Play_Row(window, *box);
    Build_Limit_Row(window, *box);
    Build_Numbers(window, *box);
    Build_Buttons(window, *box);
    Connect(window);
    // These routines capture nothing and go through Instance(), so a call that comes while the
    // window is closed finds nullptr and changes no widget.
    Globals::Register_Update_Routine("Triad_Dialog_Pkg.Callbacks.Update", [](bool, bool) { Callbacks::Update(); });
    Globals::Register_Update_Routine("Triad_Dialog_Pkg.Callbacks.Update_Instrument",
                                     [](bool, bool) { Callbacks::Update_Instrument(); });
    box->show_all();
    window.Area->Set_Painter([](const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) { Paint(cr, width, height); });
    The_Window.Present();
    // Comes after The_Window.Present(), because hiding the frame has to follow the showing of the
    // widgets.
    Init_State(window);
    // Gives the player a point before the pointer has moved, so the information lines are not
    // blank at the start.
    Player::Read_Point(0, 0);
    Show_Status(0);
}

// Close_Down needs the living window for its size, so it runs before the holder lets go of it.
// With no window open it is left out.
void Destroy_Window() {
    if (Triad_Dialog_Record* window = The_Window.Get()) Close_Down(*window);
    The_Window.Destroy();
}

void Initialize_Module() {
    // An open window is closed before the state is reset, since Close_Down still writes Show_Names
    // from that state to the settings.
    Destroy_Window();
    Player::Reset_State();
    Window_Registry::Register("Triad_Dialog_Pkg", [] { Show_Dialog(); });
}

namespace Callbacks {
// The information lines name the point in the notation and at the base frequency now.
void Update() {
    Redraw();
    // Passes the shift shown last rather than 0, so the lines keep their period when only the
    // notation or the base frequency has changed.
    Show_Status(Shown_Shift);
}
// The instrument appears only in its label, so the plane is not drawn again.
void Update_Instrument() {
    if (Triad_Dialog_Record* window = Instance()) Inst_Label_Pkg::Update(*window->Instrument_Label);
}
}  // namespace Callbacks

}  // namespace Triad_Dialog_Pkg
