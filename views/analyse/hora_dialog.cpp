// The horogram window: building it, drawing the rings, saving the picture.
#include "views/analyse/hora_dialog.hpp"

#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/grid.h>
#include <gtkmm/image.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "gui/theme_colours.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"
#include "views/view_drawing.hpp"
#include "views/view_window.hpp"

namespace Hora_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;
namespace G = Horogram_Geometry;
// The state outlives the window: the check boxes and the slider take their starting values from
// it, their handlers write to it, and Draw_Horogram leaves its results (Drawings, Drawn, Rings,
// Labels) in it.
Horogram_State_Record& S = Horogram_State;

// Get gives null while no window is open, so handlers ask Instance() afresh at the moment they run
// instead of keeping a pointer to the window.
View_Window::Single_Window<Hora_Dialog_Record> The_Window;

// Must run before Build, which sets the cents check box from S.Show_Cents. Callbacks::Update does
// not come here, so a changed setting is picked up by Show_Horogram only.
void Load_Settings() {
    S.Show_Cents = Orvel_Ini::Get_Boolean("Horogram_Cents", true);
    S.Ring_Distance = Orvel_Ini::Get_Float("Horogram_Dialog_Distance", 29.0);
    S.Circle_Width = Orvel_Ini::Get_Float("Horogram_Dialog_Width", 2.0);
    // Circle_Width is the fallback, so it has to be read first: with no spoke width in the
    // settings, spokes are as thick as the circles.
    S.Spoke_Width = Orvel_Ini::Get_Float("Horogram_Dialog_Spoke_Width", S.Circle_Width);
    S.Digits = std::max(0, Orvel_Ini::Get_Integer("Horogram_Dialog_Digits", 1));
    S.Font = Pango::FontDescription(Orvel_Ini::Get_String("Graph_Font", "Sans Bold 8"));
}

// S.Class is a stored result that the drawing uses for the title and the name. It goes stale when
// Generator or Period changes, so a change of either must be followed by this call before the
// redraw.
void Classify() { S.Class = G::Classify(S.Generator, S.Period, Scale_Parameters::Max_ET_Mode()); }

// Angles are in turns, clockwise from the top, with y growing downwards: around the centre (100,
// 100) with rho 50, a = 0 gives (100, 50) and a = 0.25 gives (150, 100).
double X_At(double cx, double rho, double a) { return cx + rho * std::sin(2 * std::numbers::pi * a); }
double Y_At(double cy, double rho, double a) { return cy - rho * std::cos(2 * std::numbers::pi * a); }

void Draw_Arrow(const Cairo::RefPtr<Cairo::Context>& cr, const G::Frame& f, double radius, const G::Arrow& arrow) {
    cr->set_line_width(1.8);
    cr->set_line_cap(Cairo::LINE_CAP_ROUND);
    cr->set_line_join(Cairo::LINE_JOIN_MITER);
    Theme_Colours::Set_Readable(cr, arrow.Red, arrow.Green, arrow.Blue);
    const double a = arrow.Angle;
    const double x1 = X_At(f.Centre_X, radius + 1, a), y1 = Y_At(f.Centre_Y, radius + 1, a);
    const double bx = X_At(f.Centre_X, radius + 14, a), by = Y_At(f.Centre_Y, radius + 14, a);
    cr->move_to(X_At(f.Centre_X, radius + 2, a), Y_At(f.Centre_Y, radius + 2, a));
    cr->line_to(bx, by);
    // The other two corners of the square whose diagonal runs from radius + 1 to B.
    const double mx = (x1 + bx) / 2, my = (y1 + by) / 2, hx = (bx - x1) / 2, hy = (by - y1) / 2;
    // The sign of the angle chooses the direction: from 0 up the tip is the end near the ring and
    // the arrow points inwards, below 0 the tip is B and it points outwards. With the centre at
    // (0, 0), radius 100 and a = 0, the tip is (0, -101) and the barbs end at (6.5, -107.5) and
    // (-6.5, -107.5).
    const double tx = a >= 0 ? x1 : bx, ty = a >= 0 ? y1 : by;
    for (const double sign : {1.0, -1.0}) {
        cr->move_to(tx, ty);
        cr->line_to(mx - sign * hy, my + sign * hx);
    }
    cr->stroke();
}

// The spokes at the angles from radius Inner to Outer, as lines of Width pixels with butt ends.
// Where they cover a band of the ring whole (Horogram_Geometry::Plan_Spokes), they are filled as
// one path instead: the band an annulus and each piece of a spoke beside it the rectangle that
// its stroke covers, all running clockwise on the screen as the annulus's outer circle does, so
// that the fill's non-zero winding gives their union.
void Draw_Spokes(const Cairo::RefPtr<Cairo::Context>& cr, const G::Frame& f, const std::vector<double>& angles,
                 double inner, double outer, double width) {
    const G::Spoke_Plan plan = G::Plan_Spokes(angles, inner, outer, width);
    // The line cap is not set here: the butt ends come from cairo's default. Draw_Arrow switches
    // to round caps, so the arrows have to be drawn after the rings.
    if (!plan.Banded) {
        cr->set_line_width(width);
        for (double a : angles) {
            cr->move_to(X_At(f.Centre_X, inner, a), Y_At(f.Centre_Y, inner, a));
            cr->line_to(X_At(f.Centre_X, outer, a), Y_At(f.Centre_Y, outer, a));
        }
        cr->stroke();
        return;
    }
    for (double a : angles) {
        // "along" is the unit vector outwards and "side" is perpendicular to it, half a width
        // long. For a = 0 and width 2 they are (0, -1) and (1, 0), so the corners below run up the
        // left side and down the right one, which is clockwise on the screen.
        const double along_x = std::sin(2 * std::numbers::pi * a), along_y = -std::cos(2 * std::numbers::pi * a);
        const double side_x = -along_y * width / 2, side_y = along_x * width / 2;
        for (const G::Spoke_Plan::Piece& piece : plan.Pieces) {
            const double x0 = f.Centre_X + piece.From * along_x, y0 = f.Centre_Y + piece.From * along_y;
            const double x1 = f.Centre_X + piece.To * along_x, y1 = f.Centre_Y + piece.To * along_y;
            cr->move_to(x0 - side_x, y0 - side_y);
            cr->line_to(x1 - side_x, y1 - side_y);
            cr->line_to(x1 + side_x, y1 + side_y);
            cr->line_to(x0 + side_x, y0 + side_y);
            cr->close_path();
        }
    }
    // Without a new sub-path, arc would first draw a line from the current point, the corner of
    // the last rectangle, to the start of the circle.
    cr->begin_new_sub_path();
    cr->arc(f.Centre_X, f.Centre_Y, plan.Band_Outer, 0, 2 * std::numbers::pi);
    cr->close_path();
    // The inner circle runs the other way, so inside it the windings cancel to 0 and the hole
    // stays open except where a spoke piece adds its own 1. With an inner radius of 0 the band is
    // a full disc and needs no hole.
    if (plan.Band_Inner > 0.0) {
        cr->begin_new_sub_path();
        cr->arc_negative(f.Centre_X, f.Centre_Y, plan.Band_Inner, 0, -2 * std::numbers::pi);
        cr->close_path();
    }
    cr->set_fill_rule(Cairo::FILL_RULE_WINDING);
    cr->fill();
}

// Works from the centre outwards: Walk_Sizes offers the sizes and the callback turns the accepted
// ones into rings. The arrows and the cents labels come afterwards because they stand outside the
// last ring and need the final radius and last_size.
void Draw_Horogram(Hora_Dialog_Record& window, const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
    ++S.Drawings;
    S.Drawn.clear();
    const G::Layout layout = G::Compute_Layout(width, height, S.Show_Cents, S.Ring_Distance, S.Scale_Factor);
    // Kept for Callbacks::Set_Scale_Factor, which compares it with the ring count of a new factor
    // to decide whether to redraw.
    S.Rings = layout.Rings;
    const G::Frame f = G::Frame_Of(layout, width, height);
    const int steps = static_cast<int>(std::lround(window.Steps_Spin->get_value()));
    const int skip = static_cast<int>(std::lround(window.Skip_Spin->get_value()));
    const double r = G::Fraction_Of(S.Generator, S.Period);
    const Pango::FontDescription plain = window.get_pango_context()->get_font_description();
    Theme_Colours::Set_Foreground(cr);
    const std::string text = "g=" + Scale_Math::Float_Image(r, 8) + "\n" +
                             Scale_Math::Trimmed_Float_Image(360 * r, 6) + "\xC2\xB0";
    // The texts are kept from the last picture: with the same ring, the same labels.
    View_Drawing::Text_Cache& pen = window.Texts;
    pen.Begin(cr);
    const View_Drawing::Text_Size size = pen.Size(plain, text);
    // On larger layouts the text ends level with the outermost ring there is room for: with the
    // centre at 300, 9 rings 29 apart and a text 70 wide, it starts at 300 + 261 - 70 = 491. Small
    // layouts put it 10 pixels from the right edge.
    const double text_x = layout.Size <= 139 ? width - size.width - 10
                                              : std::lround(f.Centre_X) + layout.Rings * f.Spacing - size.width;
    pen.Show(cr, plain, text, text_x, height - size.height - 4);

    double radius = 0;
    int last_size = 1;
    // The callback returns whether one more ring fits. With f.Radius 100 and a spacing of 29, the
    // rings at 29 and 58 ask for more and the one at 87 does not, as 116 is beyond 100. The test
    // follows the drawing, so the first accepted size is drawn without being tested itself.
    G::Walk_Sizes(r, [&](int32_t n, bool convergent, int32_t) {
        // A size passed over leaves the radius as it is, so the next accepted size takes its place
        // and no gap appears between the rings.
        if (n <= skip || (!convergent && S.Me_Only)) return f.Radius >= radius + f.Spacing;
        const std::vector<double> spokes = G::Spoke_Angles(n, r, steps);
        // The spokes come before the circle and the numbers, which are painted over their ends. A
        // ring without spokes does not change last_size, so the cents labels belong to the
        // outermost ring that has some.
        if (!spokes.empty()) {
            Theme_Colours::Set_Readable(cr, 0.2, 0.3, 0.8);
            Draw_Spokes(cr, f, spokes, radius, radius + f.Spacing, S.Spoke_Width);
            last_size = n;
        }
        radius += f.Spacing;
        S.Drawn.push_back(n);
        cr->set_line_width(S.Circle_Width);
        switch (G::Colour_Of(n, r, convergent)) {
            case G::Ring_Colour::Black: Theme_Colours::Set_Foreground(cr); break;
            case G::Ring_Colour::Light_Green: cr->set_source_rgb(0.7, 0.86, 0); break;
            case G::Ring_Colour::Green: Theme_Colours::Set_Readable(cr, 0.24, 0.62, 0.26); break;
        }
        cr->arc(f.Centre_X, f.Centre_Y, radius, 0, 2 * std::numbers::pi);
        cr->stroke();
        if (S.Show_Cents) {
            const G::Steps_Of_Ring st = G::Step_Sizes(n, r);
            Theme_Colours::Set_Foreground(cr);
            // Step sizes are fractions of the period and the period is in octaves, hence both
            // factors: a step of 0.2 is 240 cents in a period of 1 octave and 480 in one of 2.
            const std::string cw = Int_Utilities::Image(static_cast<int32_t>(std::lround(1200 * st.Clockwise * S.Period)));
            const std::string ccw =
                Int_Utilities::Image(static_cast<int32_t>(std::lround(1200 * st.Counter_Clockwise * S.Period)));
            const std::string cw_text = cw.substr(cw.find_first_not_of(' '));
            const std::string ccw_text = ccw.substr(ccw.find_first_not_of(' '));
            pen.Show(cr, plain, cw_text, f.Centre_X + 4, f.Text_Row - radius);
            const int w = pen.Size(plain, ccw_text).width;
            pen.Show(cr, plain, ccw_text, f.Centre_X - w - 3, f.Text_Row - radius);
        }
        Theme_Colours::Set_Readable(cr, 1, 0, 0);
        const std::string image = Int_Utilities::Image(n);
        const std::string size_text = image.substr(image.find_first_not_of(' '));
        const int w = pen.Size(S.Font, size_text).width;
        pen.Show(cr, S.Font, size_text, f.Centre_X - w / 2, f.Centre_Y - radius);
        return f.Radius >= radius + f.Spacing;
    });

    // The radius is still 0 when no size was accepted, for instance when the skip value is beyond
    // the sizes walked; there is then no ring for the arrows to stand on.
    if (radius > 0) {
        std::vector<G::Arrow> arrows;
        if (S.Degree_Arrows) {
            const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
            std::vector<double> sizes;
            for (int32_t k = 1; k <= std::min<int32_t>(s.Count(), 7); ++k) sizes.push_back(Scale_Bounded::Octaves_Of(s, k));
            arrows = G::Degree_Arrows(sizes, S.Period);
        } else {
            arrows = G::Prime_Arrows(S.Period);
        }
        const int ww = pen.Size(plain, "WW").width;
        // Leaves room for the 12 pixel sample line and a label as wide as "WW": in a width of 600
        // with "WW" 24 wide, the line starts at 562 and the label at 576.
        const double legend_x = width - 2 - ww - 12;
        int legend_row = 0;
        int last_prime = 0;
        for (const G::Arrow& arrow : arrows) {
            Draw_Arrow(cr, f, radius, arrow);
            // Arrows that follow one another with the same Prime share one legend row, though each
            // arrow is drawn. The sample line below has no colour call of its own: it uses the one
            // Draw_Arrow has just set, so the foreground colour may be set only after its stroke.
            if (layout.Size <= 139 || arrow.Prime == last_prime) continue;
            last_prime = arrow.Prime;
            const double y = legend_row + height - 95;
            cr->set_line_width(2.0);
            cr->set_line_cap(Cairo::LINE_CAP_BUTT);
            cr->move_to(legend_x, y);
            cr->line_to(legend_x + 12, y);
            cr->stroke();
            Theme_Colours::Set_Foreground(cr);
            const std::string label =
                S.Degree_Arrows ? " %" + std::to_string(arrow.Degree) : Int_Utilities::Image(arrow.Prime);
            pen.Show(cr, plain, label, legend_x + 14, y - 7);
            legend_row += 13;
        }
    }
    // Cleared even when cents are not shown, so that S.Labels never describes an earlier picture.
    S.Labels.clear();
    if (S.Show_Cents) {
        Theme_Colours::Set_Foreground(cr);
        // Each label beside its spoke's end, within the area; where labels would cover each other (the ring's
        // spokes lie closer than a label is wide, at the top and the bottom first), the one of
        // fewer generators from 1/1 keeps its place and the other is left out: 1/1 with the
        // period, then the generator up and down, and so on.
        std::vector<G::Cents_Label> labels = G::Cents_Labels(last_size, steps, S.Generator, S.Period, S.Digits);
        // Gives the steps in the order 0, 1, -1, 2, -2. The stable sort keeps labels of equal Step
        // in the order Cents_Labels returned them.
        std::stable_sort(labels.begin(), labels.end(), [](const G::Cents_Label& a, const G::Cents_Label& b) {
            return std::abs(a.Step) < std::abs(b.Step) || (std::abs(a.Step) == std::abs(b.Step) && a.Step > b.Step);
        });
        for (const G::Cents_Label& label : labels) {
            const double px = X_At(f.Centre_X, radius + 16, label.Angle);
            const double py = Y_At(f.Centre_Y, radius + 16, label.Angle);
            const Pango::FontDescription& font = label.Step == 1 ? S.Font : plain;
            const View_Drawing::Text_Size ts = pen.Size(font, label.Text);
            // Kept within the area: the top label stands above the ring in the margin, which is
            // lower than the label's half height and the distance to the ring together.
            const double x = std::clamp(px + (ts.width + 1) * ((px - f.Centre_X) / (2.0 * width) - 0.5), 0.0,
                                        std::max(0.0, static_cast<double>(width - ts.width)));
            const double y = std::clamp(py - ts.height / 2, 0.0, std::max(0.0, static_cast<double>(height - ts.height)));
            const Label_Box box{label.Text, x, y, static_cast<double>(ts.width), static_cast<double>(ts.height)};
            // The boxes are compared only with labels already placed, so one that was left out
            // does not push out others. Sideways a gap of at least one pixel is required; one
            // above the other they may touch.
            const bool covered = std::any_of(S.Labels.begin(), S.Labels.end(), [&box](const Label_Box& other) {
                return box.X < other.X + other.Width + 1 && other.X < box.X + box.Width + 1 &&
                       box.Y < other.Y + other.Height && other.Y < box.Y + box.Height;
            });
            if (covered) continue;
            S.Labels.push_back(box);
            pen.Show(cr, font, label.Text, x, y);
        }
    }
    Theme_Colours::Set_Foreground(cr);
    if (S.Resize_Hint) {
        cr->set_font_size(11);
        cr->move_to(4, height - 2);
        cr->show_text(Orvel_Intl::Translate("Resize window to change number of circles"));
    }
    // The title is set with each drawing, so after a change of generator Update needs no more than
    // Classify and Redraw to bring it up to date.
    window.set_title(G::Title_Of(S.Class));
    const std::string name = G::Name_Of(S.Class);
    if (!name.empty()) {
        cr->select_font_face("Sans", Cairo::FONT_SLANT_NORMAL, Cairo::FONT_WEIGHT_BOLD);
        cr->set_font_size(11);
        cr->move_to(4, 13);
        cr->show_text(Scale_Win_Interface::To_Display_Text(name));
    }
}

// Exceptions of the drawing end here in a bug report instead of leaving the painter. The save and
// restore keep its colours, widths and caps from the caller's context.
void Paint(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
    Hora_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    try {
        cr->save();
        Draw_Horogram(*window, cr, width, height);
        cr->restore();
    } catch (...) {
        Callback_Support::Bug_Report_Box(std::current_exception(), true);
    }
}

void Redraw() {
    if (Hora_Dialog_Record* window = Instance()) window->Area->Redraw();
}

// The handler keeps a reference to the flag, so the flag must outlive the check box; the fields of
// S do. It is connected after set_active, so setting the initial state does not cause a redraw.
Gtk::CheckButton* New_Check(std::string_view label, std::string_view tooltip, bool active, bool& flag) {
    auto* check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate(label), true));
    check->set_active(active);
    Orvel_Tooltips::Set_Tooltip(*check, tooltip);
    check->signal_toggled().connect(Guarded([check, &flag] {
        flag = check->get_active();
        Redraw();
    }));
    return check;
}

Gtk::SpinButton* New_Spin(double value, double low, double high, double page) {
    // The starting value is brought into the range first: 20000 steps down become 10000 in a spin
    // button limited to that.
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(std::clamp(value, low, high), low, high, 1, page, 0), 0.7, 0));
    spin->set_numeric(true);
    spin->signal_value_changed().connect(Guarded([] { Redraw(); }));
    return spin;
}

// The window is destroyed from the idle loop, once the click or delete handler has returned;
// destroying it at once would remove the widget whose signal is still being handled.
void Close_Later() {
    Glib::signal_idle().connect_once([] { Destroy_Window(); });
}

void Build(Hora_Dialog_Record& window, int steps) {
    View_Window::Prepare(window, "Horogram_Dialog_Size", 600, 600);
    window.set_title(Orvel_Intl::Translate("Horogram"));
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.add(*box);
    window.Area = View_Area_Pkg::Gtk_New();
    window.Area->set_size_request(150, 150);
    box->pack_start(*window.Area, Gtk::PACK_EXPAND_WIDGET, 0);

    auto* grid = Gtk::manage(new Gtk::Grid());
    grid->set_column_spacing(6);
    box->pack_start(*grid, Gtk::PACK_SHRINK, 0);
    auto* cents = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 2));
    cents->pack_start(*Globals::Image_From_File("cent.png"), Gtk::PACK_SHRINK, 0);
    window.Cents_Check = New_Check("Show cent _values", "Show step sizes in cents", S.Show_Cents, S.Show_Cents);
    cents->pack_start(*window.Cents_Check, Gtk::PACK_SHRINK, 0);
    grid->attach(*cents, 0, 0, 2, 1);
    window.Me_Check = New_Check("Only _maximally even",
                                "Show only ME sizes (green and light green circles) instead of all DE (distributional "
                                "even) ones",
                                S.Me_Only, S.Me_Only);
    grid->attach(*window.Me_Check, 2, 0, 2, 1);
    window.Skip_Spin = New_Spin(1, 1, 100000, 10);
    Gtk::Label* skip = Globals::New_Label("S_kip first:");
    skip->set_mnemonic_widget(*window.Skip_Spin);
    grid->attach(*skip, 0, 1, 1, 1);
    grid->attach(*window.Skip_Spin, 1, 1, 1, 1);
    window.Steps_Spin = New_Spin(steps, -10000, 10000, 6);
    window.Steps_Spin->set_width_chars(3);
    Orvel_Tooltips::Set_Tooltip(*window.Steps_Spin, "Number of generators in downward direction from 1/1");
    Gtk::Label* down = Globals::New_Label("Steps _down:");
    down->set_mnemonic_widget(*window.Steps_Spin);
    grid->attach(*down, 2, 1, 1, 1);
    grid->attach(*window.Steps_Spin, 3, 1, 1, 1);
    window.Degrees_Check = New_Check("Scale ma_rks", "Draw arrows for first seven degrees of current scale",
                                     S.Degree_Arrows, S.Degree_Arrows);
    box->pack_start(*window.Degrees_Check, Gtk::PACK_SHRINK, 0);
    window.Scale_Slider = Gtk::manage(
        new Gtk::Scale(Gtk::Adjustment::create(S.Scale_Factor, 0.58, 1.6, 0.025, 0.1, 0), Gtk::ORIENTATION_HORIZONTAL));
    window.Scale_Slider->set_draw_value(false);
    Orvel_Tooltips::Set_Tooltip(*window.Scale_Slider, "Change scaling factor");
    window.Scale_Slider->signal_value_changed().connect(Guarded([] {
        if (Hora_Dialog_Record* w = Instance()) Callbacks::Set_Scale_Factor(w->Scale_Slider->get_value());
    }));
    box->pack_start(*window.Scale_Slider, Gtk::PACK_SHRINK, 0);

    Gtk::ButtonBox* buttons = View_Window::New_Button_Box();
    box->pack_end(*buttons, Gtk::PACK_SHRINK, 0);
    window.Close_Button = Globals::Stock_Button("gtk-close");
    window.Save_Button = Globals::Stock_Button("gtk-save-as");
    Orvel_Tooltips::Set_Tooltip(*window.Save_Button, "Save the image to a PNG file");
    window.Help_Button = Globals::Stock_Button("gtk-help");
    for (Gtk::Button* button : {window.Close_Button, window.Save_Button, window.Help_Button})
        buttons->pack_start(*button, Gtk::PACK_SHRINK, 0);
    // GTK accepts a default widget only if it can be the default and already stands in a window,
    // so this follows the packing.
    window.Close_Button->set_can_default(true);
    window.Close_Button->grab_default();
    window.Close_Button->signal_clicked().connect(Guarded([] { Close_Later(); }));
    window.Save_Button->signal_clicked().connect(Guarded([] {
        if (Hora_Dialog_Record* w = Instance()) w->Area->Save_Png(w);
    }));
    window.Help_Button->signal_clicked().connect(Guarded([] { Callback_Support::Show_Topic_Tip(175, "Horogram"); }));
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            Close_Later();
            // True tells GTK that the event is dealt with, so it does not destroy the window
            // itself; Destroy_Window does so later, after Close_Down has saved the settings.
            return true;
        },
        true));
    // The first change of size takes the hint away.
    window.Area->signal_configure_event().connect(Guarded(
        [](GdkEventConfigure*) {
            S.Resize_Hint = false;
            return false;
        },
        false));
    box->show_all();
}

// The three texts of the callers: generator and period in octaves, steps down.
double Number(const Window_Registry::Arguments& arguments, std::size_t i) {
    if (i >= arguments.size()) return 0.0;
    std::string_view text = arguments[i];
    // std::from_chars takes neither leading blanks nor a plus sign, so both are removed: "
    // +0.585" is read as 0.585. For a text of blanks only, find_first_not_of returns npos and the
    // min cuts the whole text.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    // The error code is not needed: on a text that is no number, or one out of range, value keeps
    // its 0. Anything after the number is ignored.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The settings written as the window goes (before it is destroyed, never from a destructor,
// which may run as the program ends, after the modules it uses).
void Close_Down(Hora_Dialog_Record& window) {
    try {
        Orvel_Ini::Set_Boolean("Horogram_Cents", S.Show_Cents);
        Orvel_Ini::Set_Integer_Pair("Horogram_Dialog_Size", window.get_allocated_width(), window.get_allocated_height());
    } catch (...) {
        Callback_Support::Bug_Report_Box(std::current_exception(), false);
    }
}

// Generator and period taken as Show_Horogram takes them (absolute values, the generator reduced
// into the period); false, and nothing changed, for a period of at most 1e-10 octaves.
bool Store(double generator, double period) {
    const double p = std::fabs(period);
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too. The checks come before the first assignment, which keeps the old pair whole on failure.
    if (!(p > 1e-10) || !std::isfinite(p) || !std::isfinite(generator)) return false;
    S.Period = p;
    S.Generator = std::fabs(generator);
    // With a period of 1, a generator of -1.585 becomes 1.585 and then 0.585. One equal to the
    // period is left as it is.
    if (S.Generator > S.Period) S.Generator = Scale_Math::Float_Mod(S.Generator, S.Period);
    return true;
}

}  // namespace

Hora_Dialog_Record::~Hora_Dialog_Record() = default;

Hora_Dialog_Record* Instance() { return The_Window.Get(); }

void Show_Horogram(double generator, double period, int steps) {
    if (!Store(generator, period)) {
        Message_Box::Show_Error(Orvel_Intl::Translate("A 1/1 octave cannot be used"), "");
        return;
    }
    if (Hora_Dialog_Record* window = Instance()) {
        // A spin button signals only a change of value. With the same number of steps the redraw
        // must be asked for through Update; otherwise set_value causes it, and settings and class
        // have to be ready before that.
        if (window->Steps_Spin->get_value_as_int() == steps) {
            Callbacks::Update();
        } else {
            Load_Settings();
            Classify();
            window->Steps_Spin->set_value(steps);
        }
        The_Window.Present();
        return;
    }
    Load_Settings();
    Classify();
    S.Resize_Hint = true;
    Hora_Dialog_Record& window = The_Window.Make();
    Build(window, steps);
    window.Area->Set_Painter([](const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) { Paint(cr, width, height); });
    Globals::Register_Update_Routine("Hora_Dialog_Pkg.Callbacks.Update", [](bool, bool) { Callbacks::Update(); });
    The_Window.Present();
}

void Destroy_Window() {
    // Close_Down reads the size of the window, so it has to come before the window is destroyed.
    if (Hora_Dialog_Record* window = The_Window.Get()) Close_Down(*window);
    The_Window.Destroy();
}

void Initialize_Module() {
    // An open window goes first, so that nothing is drawn with the period of 0 set below, which
    // stands until Store accepts a pair.
    Destroy_Window();
    S.Generator = S.Period = 0.0;
    S.Me_Only = S.Degree_Arrows = false;
    S.Scale_Factor = 1.0;
    S.Drawings = 0;
    Window_Registry::Register("Hora_Dialog_Pkg.Show_Horogram", [](const Window_Registry::Arguments& arguments) {
        Show_Horogram(Number(arguments, 0), Number(arguments, 1), static_cast<int>(std::lround(Number(arguments, 2))));
    });
    Window_Registry::Register("Hora_Dialog_Pkg.Store_Generator", [](const Window_Registry::Arguments& arguments) {
        Store_Generator(Number(arguments, 0), Number(arguments, 1));
    });
    Window_Registry::Register("Hora_Dialog_Pkg.Set_Steps_Down", [](const Window_Registry::Arguments& arguments) {
        Set_Steps_Down(static_cast<int>(std::lround(Number(arguments, 0))));
    });
}

// Unlike Show_Horogram, a refused pair is dropped without a message. Without a window the pair is
// stored, but Update does nothing.
void Store_Generator(double generator, double period) {
    if (Store(generator, period)) Callbacks::Update();
}

void Set_Steps_Down(int steps) {
    // The spin button's own signal brings the redraw; without a window the number is dropped, as
    // it is held by the button alone.
    if (Hora_Dialog_Record* window = Instance()) window->Steps_Spin->set_value(steps);
}

namespace Callbacks {
void Update() {
    if (Instance() == nullptr) return;
    Classify();
    Redraw();
}
void Set_Scale_Factor(double factor) {
    // Stored even without a window, since Build starts the slider from it.
    S.Scale_Factor = factor;
    Hora_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const int before = S.Rings;
    const G::Layout layout = G::Compute_Layout(window->Area->get_allocated_width(), window->Area->get_allocated_height(),
                                               S.Show_Cents, S.Ring_Distance, S.Scale_Factor);
    S.Rings = layout.Rings;
    // Slider moves that leave the number of rings unchanged cause no redraw. S.Rings is updated
    // above without waiting for the drawing, so several quick moves are each compared with the
    // latest count.
    if (layout.Rings != before) Redraw();
}
}  // namespace Callbacks

}  // namespace Hora_Dialog_Pkg
