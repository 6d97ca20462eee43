// The tone circle window's handlers: set-up and closing, the drawing, the interval lists, the
// update and the mouse selection.
#include "views/analyse/circle_dialog_callbacks.hpp"

#include <glibmm/main.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/draw_accidentals_cairo.hpp"
#include "gui/inst_label.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/small_labels.hpp"
#include "gui/theme_colours.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"
#include "sound/scale_sound.hpp"
#include "views/view_drawing.hpp"

namespace Circle_Dialog_Pkg::Callbacks {

namespace {

using Callback_Support::Guarded;
using Cr = Cairo::RefPtr<Cairo::Context>;

// Kept so that Fill_Interval_Lists can block these three while it rewrites the lists and the
// generator spin, and On_Remove can disconnect them. The transposition spin's connection is not
// kept, so a change of its value in Fill_Interval_Lists does run On_Spin_Changed.
sigc::connection Interval_1_Changed, Interval_2_Changed, Generator_Changed;
// True from the end of Initialize_Drawing until the window goes: before, the handlers that the
// set-up itself sets off draw nothing.
bool Ready = false;
// A failed drawing's closing is waiting for its idle callback.
bool Closing_Unsuitable = false;

// The handlers ask here rather than Instance(), so a signal that arrives before the set-up has
// finished or after On_Remove has begun to take the window down gets nullptr and returns at once.
Circle_Dialog_Record* Open_Window() { return Ready ? Instance() : nullptr; }

const Scale_Bounded::Scale& Scale() { return Scale_Desktop::Current_Scale(); }

// The name of a pitch in the current notation system, as the toolkit shows it.
std::string Display_Name(const Pitches::Pitch& p) {
    return Scale_Win_Interface::To_Display_Text(Pitch_Notations::Note_Name_Image(
        p, Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch, Scale_Desktop::Tolerance));
}

void Set_Colour(const Cr& cr, Globals::Colour16 colour, double alpha = 1.0) { View_Drawing::Set_Source(cr, colour, alpha); }

// Draws the marker of the fifths in the radar and in its legend: a filled square of 6 pixels with
// a thin outline, so that it stays visible where it covers other lines.
void Draw_Square_Symbol(const Cr& cr, double x, double y) {
    Set_Colour(cr, Colour.Interval_2);
    cr->rectangle(x - 3, y - 3, 6, 6);
    cr->fill();
    Theme_Colours::Set_Foreground(cr);
    cr->set_line_width(1.0);
    // For a whole x the sides fall on pixel centres, so the stroke of width 1 covers whole pixels:
    // with x = 100 the left side is at 96.5 and fills 96 to 97.
    cr->rectangle(x - 3.5, y - 3.5, 7, 7);
    cr->stroke();
    // The callers go on drawing ticks and lines in the same context, so the picture's own width
    // must be back before returning.
    cr->set_line_width(Line_Width);
}

void Draw_Diamond_Symbol(const Cr& cr, double x, double y) {
    Theme_Colours::Set_Readable(cr, 1, 0, 0);
    cr->move_to(x, y - 4.5);
    cr->line_to(x + 4.5, y);
    cr->line_to(x, y + 4.5);
    cr->line_to(x - 4.5, y);
    cr->close_path();
    cr->fill();
}

void Draw_Filled_Square(const Cr& cr, double left, double top, double size) {
    cr->rectangle(left, top, size, size);
    cr->fill();
}

// The closing segment runs from the last point back to the first. An empty list has to leave early
// because front() needs an element.
void Draw_Polygon(const Cr& cr, const std::vector<Pixel>& points) {
    if (points.empty()) return;
    cr->move_to(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i) cr->line_to(points[i].X, points[i].Y);
    cr->close_path();
    cr->stroke();
}

void Draw_Line(const Cr& cr, const Pixel& from, const Pixel& to) {
    cr->move_to(from.X, from.Y);
    cr->line_to(to.X, to.Y);
    cr->stroke();
}

// Keeps the untranslated text in Drawn_Message and draws the translated one. Draw_Picture clears
// Drawn_Message at the start of each picture and reaches at most one of its two messages, so they
// can share the same place at the lower left.
void Show_Message(const Cr& cr, std::string_view text) {
    Drawn_Message = text;
    Theme_Colours::Set_Readable(cr, 1, 0, 0);
    cr->set_font_size(12);
    cr->move_to(4, Height - 32);
    cr->show_text(Orvel_Intl::Translate(text));
}

void Draw_Legend(Circle_Dialog_Record& window, const Cr& cr) {
    const Pango::FontDescription plain = window.get_pango_context()->get_font_description();
    const std::string sevenths = Orvel_Intl::Translate("harmonic 7ths");
    // The width of this one text places the whole column, and the other three labels start at the
    // same x. With Width = 700 and a text 80 pixels wide, x is 616 and the symbols are centred
    // near 604.
    const int w = View_Drawing::Size_Of(View_Drawing::Text_Layout(cr, plain, sevenths)).width;
    const double x = Width - w - 4;
    Theme_Colours::Set_Foreground(cr);
    View_Drawing::Show_Text(cr, plain, sevenths, x, Height - 16);
    View_Drawing::Show_Text(cr, plain, Orvel_Intl::Translate("minor 3rds"), x, Height - 31);
    View_Drawing::Show_Text(cr, plain, Orvel_Intl::Translate("major 3rds"), x, Height - 46);
    View_Drawing::Show_Text(cr, plain, Orvel_Intl::Translate("5ths"), x, Height - 61);
    Theme_Colours::Set_Readable(cr, 0, 0, 0.8);
    Draw_Filled_Square(cr, x - 15, Height - 25, 7);
    Draw_Diamond_Symbol(cr, x - 12, Height - 37);
    Draw_Square_Symbol(cr, x - 12, Height - 53);
    Set_Colour(cr, Colour.Interval_1);
    Draw_Filled_Square(cr, x - 14, Height - 9, 5);
}

// The offset of a note name from the circle and half its width in the current system.
std::pair<int, int> Name_Offsets() {
    // Draw_Picture adds the first number to the radius when it places a name and takes the second
    // from the resulting x, so the two must be changed together when the names of a system need
    // more room.
    const Pitch_Notations::Notation_Code code = Pitch_Notations::Current_Notation;
    if (Pitch_Notations::Is_Pythagorean_Based(code)) return {50, 25};
    if (code == Pitch_Notations::Notation_Code::LT || code == Pitch_Notations::Notation_Code::EITZ) return {40, 20};
    return {21, 10};
}

// Draws what belongs under the ticks and point symbols: additional symbols where the fifth of a
// point differs, then the two closed outlines through the minor and major thirds. It expects radar
// to hold at least c.Points entries, in the same order as the cycle's points.
void Draw_Radar(const Cr& cr, const Frame& f, const Cycle& c, const std::vector<Radar_Record>& radar) {
    std::vector<Pixel> minors, majors;
    for (int32_t j = 0; j < c.Points; ++j) {
        const Radar_Record& r = radar[static_cast<std::size_t>(j)];
        minors.push_back(r.Minor);
        majors.push_back(r.Major);
        if (!r.Fifth_Differs) continue;
        // The product is formed in 64 bits, because a long cycle with a large generator could
        // overflow 32 bits before the cast.
        const double a = Angle_Of(Scale(), c, static_cast<int32_t>(int64_t(j) * c.Generator));
        const Pixel wolf = Polar_To_Point(f, a, r.Wolf_Fifth, r.Wolf_Fifth);
        Draw_Square_Symbol(cr, wolf.X, wolf.Y);
        const Pixel minor = Polar_To_Point(f, a, r.Minor_Of_Major, r.Minor_Of_Major);
        Theme_Colours::Set_Readable(cr, 0, 0, 0.8);
        Draw_Filled_Square(cr, minor.X - 3.5, minor.Y - 3.5, 7);
        const Pixel major = Polar_To_Point(f, a, r.Major_Of_Minor, r.Major_Of_Minor);
        Draw_Diamond_Symbol(cr, major.X, major.Y);
    }
    // The outlines have a width of their own. It can only be set after the loop, because
    // Draw_Square_Symbol puts Line_Width back each time.
    cr->set_line_width(2.0);
    Theme_Colours::Set_Readable(cr, 0, 0, 0.8);
    Draw_Polygon(cr, minors);
    Theme_Colours::Set_Readable(cr, 1, 0, 0);
    Draw_Polygon(cr, majors);
    cr->set_line_width(Line_Width);
}

// The whole picture of Width x Height pixels, the hit list rebuilt.
void Draw_Picture(Circle_Dialog_Record& window, const Cr& cr, int width, int height) {
    ++Drawings;
    const Scale_Bounded::Scale& s = Scale();
    const Cycle c = Cycle_Of(s, window.Generator_Spin->get_value(), window.Transpose_Spin->get_value());
    // The interval to subtract, in octaves like the pitches below: 3/2 is about 0.585. With 1/1 it
    // is 0 and the step sizes appear unchanged.
    const double m = Pitches::Log2_Of(Minus_Interval);
    // Kept beyond this picture: the message and the legend are placed by these sizes, and
    // On_Save_Png cuts its part of the area out by them.
    Width = width;
    Height = height;
    Drawn_Message.clear();
    const int margin = Margin(Draw_Name, Draw_Cents, c.Transpose);
    // The diameter stays at least 1 when the area is smaller than the margin. For an area of 700 x
    // 600 and a margin of 100, d is 500, x0 is 100 and y0 is 50, which gives r = 250 and the
    // centre (350, 300).
    const int d = std::max(1, std::min(width - margin, height - margin));
    const int x0 = (width - d) / 2, y0 = (height - d) / 2;
    // Only the radar uses the scaled diameter. The tone circle keeps d, whatever the slider was
    // last set to.
    const double scaled = d * Scale_Factor;
    Line_Width = Radar_Mode ? Radar_Width : (d >= 180 ? 3.0 : 2.0);
    cr->set_line_width(Line_Width);
    Set_Colour(cr, Colour.Circle);
    const int r = d / 2;
    if (!Radar_Mode) {
        cr->arc(x0 + r, y0 + r, r, 0, 2 * std::numbers::pi);
        cr->stroke();
    } else {
        cr->set_dash(std::vector<double>{4.0}, 0);
        cr->arc(x0 + r, y0 + r, scaled / 4, 0, 2 * std::numbers::pi);
        cr->stroke();
        // The dash pattern would otherwise apply to every later stroke of the picture, including
        // the solid circle that follows.
        cr->unset_dash();
        Theme_Colours::Set_Readable(cr, 0.627, 0.125, 0.941);  // "purple"
        cr->arc(x0 + r, y0 + r, scaled * 0.733313 / 2, 0, 2 * std::numbers::pi);
        cr->stroke();
        Draw_Legend(window, cr);
    }
    const Frame f{x0 + r, y0 + r, r, Draw_Bottom};
    Last_Frame = f;
    // The handlers' state takes over the generator that the cycle was really built with.
    // On_Mode_Clicked depends on this to save the tone circle's generator.
    Generator = c.Generator;
    // The angles below are divided by Span, so a zero must end the picture here. With the hit list
    // emptied, the mouse handlers return at their first test instead of using lines of an earlier
    // picture.
    if (c.Span == 0.0) {
        Show_Message(cr, "Scale is empty or not suitable");
        Hits.Entries.clear();
        return;
    }
    // Only a notice: the points that the cycle does reach are still drawn.
    if (c.Divisor != 1) Show_Message(cr, "Not a complete cycle");

    std::vector<Radar_Record> radar;
    if (Radar_Mode) {
        radar = Radar_Points(s, f, c, scaled);
        Draw_Radar(cr, f, c, radar);
    } else {
        for (const Transposition_Tick& tick : Transposition_Ticks(s, f, c, Transpose_Long_Ticks)) {
            if (tick.Unison)
                Theme_Colours::Set_Readable(cr, 0.627, 0.125, 0.941);
            else
                Set_Colour(cr, Colour.Transposition);
            Draw_Line(cr, tick.Inner, tick.Outer);
        }
    }

    window.Step_Texts.Begin(cr);
    const auto [offset, half_width] = Name_Offsets();
    // The small font is taken when the circle is tight for its number of notes: 12 notes need a
    // radius of at least 96 pixels for the normal font, 53 notes one of at least 178.
    const Pango::FontDescription& cents_font =
        Radar_Mode || r < 2 * c.Notes + 72 ? window.Small_Font_Description : window.Graph_Font_Description;
    std::vector<Point_Record> points;
    double previous = 0.0;
    // One pass more than there are points. The first has no step before it, and the last draws no
    // tick but only the size of the step that closes the circle: 12 points give 13 passes, 12
    // ticks and 12 step sizes.
    for (int32_t i = 0; i <= c.Points; ++i) {
        // The degree is not reduced to one period, so the pitch keeps growing along the cycle and
        // its share of Span gives the position on the circle. In 12 equal steps to the octave with
        // generator 7, i = 3 gives degree 21 and 1.75 octaves.
        const int32_t k = static_cast<int32_t>(int64_t(i) * c.Generator);
        const double o = Scale_Bounded::Octaves_Of(s, k);
        const double a = o / c.Span;
        Theme_Colours::Set_Foreground(cr);
        if (i < c.Points) {
            Point_Record point{a, k, c.Points, c.Notes, {}, {}, 0};
            Tick_Endpoints(f, Radar_Mode, Long_Ticks, point);
            Draw_Line(cr, point.Inner, point.Outer);
            points.push_back(point);
            if (Draw_Name) {
                const Pixel at = Polar_To_Point(f, a, r + offset, r + 18);
                const std::string name = Pitch_Notations::Note_Name_Image(
                    Scale_Bounded::Pitch_Of(s, point.Period_Degree), Pitch_Notations::Current_Notation,
                    Scale_Desktop::Offset_Pitch, Scale_Desktop::Tolerance);
                Draw_Accidentals::Draw_Note_Label_Cr(*window.Area, window.Label_Font, cr, Pitch_Notations::Current_Notation,
                                                     name, at.X - 3 - half_width, at.Y - 6);
                // Whatever colour the name was drawn in, the step size that follows in this pass
                // is to be in the foreground colour.
                Theme_Colours::Set_Foreground(cr);
            }
        }
        if (Draw_Cents && i > 0) {
            // The step from the preceding point, less the chosen interval. In 12 equal steps with
            // generator 7 each step is 700 cents; with 3/2 entered, about -1.955 remains, the
            // deviation from the pure fifth.
            const std::string text = Scale_Math::Cents_Image(o - previous - m, 1, false);
            // The names stand outside the circle, so the sizes move inside it when names are shown
            // and use the free outer space when they are not.
            const double n = Draw_Name ? r - 20 : r + 22;
            // Halfway between the two points that the step joins. It needs the preceding point's
            // pitch, so previous may only be moved on after this block.
            const Pixel at = Polar_To_Point(f, (previous / c.Span + a) / 2, n, n);
            const View_Drawing::Text_Size size = window.Step_Texts.Size(cents_font, text);
            window.Step_Texts.Show(cr, cents_font, text, at.X - size.width / 2, at.Y - size.height / 2);
        }
        previous = o;
        // The order decides what stays visible where symbols coincide: the seventh is drawn first
        // and lies lowest, the fifth last and on top.
        if (Radar_Mode && i < c.Points) {
            const Radar_Record& rr = radar[static_cast<std::size_t>(i)];
            if (rr.Seventh) {
                Set_Colour(cr, Colour.Interval_1);
                Draw_Filled_Square(cr, rr.Seventh_Point.X - 2.5, rr.Seventh_Point.Y - 2.5, 5);
            }
            Theme_Colours::Set_Readable(cr, 0, 0, 0.8);
            Draw_Filled_Square(cr, rr.Minor.X - 3.5, rr.Minor.Y - 3.5, 7);
            Draw_Diamond_Symbol(cr, rr.Major.X, rr.Major.Y);
            Draw_Square_Symbol(cr, rr.Fifth.X, rr.Fifth.Y);
        }
    }

    cr->set_line_width(Line_Width);
    std::vector<Stroke> strokes;
    // Must follow the loop, which fills points. One call yields both the strokes to draw and the
    // hit list that the mouse handlers search, so what can be clicked agrees with what is shown.
    Line_Pass(s, f, c, points, Radar_Mode, {Interval_1, Interval_2, Show_Either, Show_Range}, Hits, strokes);
    for (const Stroke& stroke : strokes) {
        switch (stroke.Kind) {
            case Hit_Kind::Interval_2_Line: Set_Colour(cr, Colour.Interval_2, 0.6); break;
            case Hit_Kind::Range_Line: Set_Colour(cr, {64000, 46000, 36000}, 0.6); break;
            default: Set_Colour(cr, Colour.Interval_1, 0.6); break;
        }
        // The colours set above are partly transparent, so a line remains visible where another
        // crosses or covers it.
        Draw_Line(cr, stroke.From, stroke.To);
    }
}

}  // namespace

// Puts the message and the closing off to an idle callback, because the callers are still inside
// the area's drawing and the window must not be destroyed under it. While the flag is set, Paint
// and Draw_Circle do nothing, so repeated failures lead to a single message.
void Close_Unsuitable(std::exception_ptr failure) {
    if (Closing_Unsuitable) return;
    Closing_Unsuitable = true;
    Glib::signal_idle().connect_once(Guarded([failure] {
        // Reset before the test for the window: if the user has closed it meanwhile, a flag left
        // set would keep the next window from drawing.
        Closing_Unsuitable = false;
        if (Instance() == nullptr) return;
        Callback_Support::Bug_Report_Box(failure, true);
        Message_Box::Show_Error(
            Orvel_Intl::Translate("Current scale is unsuitable to the Tone Circle"),
            Orvel_Intl::Translate("Try again after normalizing or sorting the scale in ascending order or choosing another "
                                  "notation system"));
        Destroy_Window();
    }));
}

namespace {

// The painter: a failure of the pitch arithmetic closes the window once the drawing is over.
void Paint(const Cr& cr, int width, int height) {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr || Closing_Unsuitable) return;
    // Only these three kinds of error count as an unsuitable scale. Any other exception leaves the
    // painter.
    try {
        cr->save();
        Draw_Picture(*window, cr, width, height);
        cr->restore();
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Close_Unsuitable(std::current_exception());
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Close_Unsuitable(std::current_exception());
    } catch (const CONSTRAINT_ERROR&) {
        Close_Unsuitable(std::current_exception());
    }
}

// The mode that the window's title, mode button and slider show now (-1: none yet).
int Decorated_Mode = -1;

// Draw_Circle calls this before each drawing, so the remembered mode saves resetting the title,
// button and tooltip when nothing has changed. Initialize_Drawing sets it to -1, which makes the
// first call for a new window do the work. The button names the mode it leads to, the title the
// present one.
void Decorate(Circle_Dialog_Record& window) {
    if (Decorated_Mode == int(Radar_Mode)) return;
    Decorated_Mode = int(Radar_Mode);
    if (Radar_Mode) {
        window.Scale_Slider->show();
        window.View_Label->show();
        window.Radar_Button->Set_Image_And_Label("_Tone Circle", "circle24.png");
        window.set_title(Orvel_Intl::Translate("Temperament Radar"));
        Orvel_Tooltips::Set_Tooltip(*window.Radar_Button, "Show tone circle ordered by a generator");
    } else {
        window.Scale_Slider->hide();
        window.View_Label->hide();
        window.Radar_Button->Set_Image_And_Label("_Temperament Radar", "radar.png");
        window.set_title(Orvel_Intl::Translate("Tone Circle"));
        Orvel_Tooltips::Set_Tooltip(*window.Radar_Button,
                                    "Show the 'quality radar' with the deviations of the thirds and of the fifth");
    }
}

// The entry reports every keystroke, so its text goes into the history only when another control
// is used or the window closes. With the cents hidden the entry is insensitive and its text is not
// taken.
void Remember_Minus(Circle_Dialog_Record& window) {
    if (Draw_Cents) Hist_Combo_Pkg::Remember_Entry(*window.Interval_Combo, Interval_History());
}

// The pitch that an item of an interval list begins with: its first word; 1/1 for "(none)".
Pitches::Pitch Item_Pitch(Gtk::ComboBoxText& combo) {
    std::string text = combo.get_active_text().raw();
    // For a text that is empty or all blanks the search finds nothing and returns the largest
    // size; the minimum turns this into the text's length, so the erase stays in range and leaves
    // an empty string.
    text.erase(0, std::min(text.find_first_not_of(" \t"), text.size()));
    text = text.substr(0, text.find_first_of(" \t\n"));
    // An exact class is written "3/2, 701.9550 cents": the ratio ends at the comma.
    if (!text.empty() && text.back() == ',') text.pop_back();
    try {
        return Pitches::Value(text);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
    }
    return Pitches::Unison;
}

void Set_Spin(Gtk::SpinButton& spin, double value) { spin.set_value(value); }

// Serves both lists. With the inverse on, selecting a new row in the second list sets this handler
// off again from within; that inner run finds the matching row already selected, so the chain ends
// there.
void On_Interval_Changed() {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr) return;
    if (Show_Inverse) {
        // Read afresh, because Read_Interval_2 may have moved the second interval into Interval_1.
        // "(none)" has no inverse row and must not reach Select_Inverse_Interval.
        Read_Interval_1();
        if (!Pitches::Is_Unison(Interval_1)) Select_Inverse_Interval();
    }
    Read_Interval_2();
    Draw_Circle();
}

// Does not draw by itself: when the inverse selects another row, the second list's signal leads to
// On_Interval_Changed, which draws. The second list cannot be operated while it follows the first.
void On_Inverse_Toggled() {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr) return;
    Show_Inverse = window->Inverse_Check->get_active();
    if (Show_Inverse) {
        Read_Interval_1();
        if (!Pitches::Is_Unison(Interval_1)) Select_Inverse_Interval();
    }
    window->Interval_2_Combo->set_sensitive(!Show_Inverse);
}

void On_Show_Mode_Toggled(Gtk::RadioButton& radio) {
    Circle_Dialog_Record* window = Open_Window();
    // Changing the choice toggles two buttons of the group, the one going off and the one coming
    // on. Only the latter is active, so the picture is drawn once.
    if (window == nullptr || !radio.get_active()) return;
    Show_Either = window->Either_Radio->get_active();
    Show_Range = window->Range_Radio->get_active();
    // The line mode decides whether two equal intervals are merged into one, so the pair has to be
    // read again after Show_Range has changed.
    Read_Interval_2();
    Remember_Minus(*window);
    Draw_Circle();
}

// Runs while the text is being typed. A text that does not read as a pitch counts as 1/1, and the
// picture is drawn again only when the interval to subtract really changes.
void On_Minus_Changed() {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr) return;
    try {
        const Pitches::Pitch minus = Scale_Desktop::Pitch_Parameter(window->Interval_Combo->Entry().get_text().raw());
        if (!Pitches::Equal(minus, Minus_Interval)) {
            Minus_Interval = minus;
            Draw_Circle();
        }
        return;
    } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
    }
    if (!Pitches::Is_Unison(Minus_Interval)) {
        Minus_Interval = Pitches::Unison;
        Draw_Circle();
    }
}

void On_Spin_Changed() {
    if (Circle_Dialog_Record* window = Open_Window()) {
        Remember_Minus(*window);
        Draw_Circle();
    }
}

void On_Cents_Toggled() {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr) return;
    // Set before Remember_Minus, which tests it: the entry's text is remembered when the cents are
    // switched on, but not when they are switched off.
    Draw_Cents = window->Cents_Check->get_active();
    window->Minus_Label->set_sensitive(Draw_Cents);
    window->Interval_Combo->set_sensitive(Draw_Cents);
    Remember_Minus(*window);
    Draw_Circle();
}

void On_Names_Toggled() {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr) return;
    Draw_Name = window->Names_Check->get_active();
    window->Notation_Label->set_sensitive(Draw_Name);
    Remember_Minus(*window);
    Draw_Circle();
}

void On_Bottom_Toggled() {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr) return;
    Draw_Bottom = window->Below_Check->get_active();
    Draw_Circle();
}

void On_Scale_Factor_Changed() {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr) return;
    Scale_Factor = window->Scale_Slider->Reported()->get_value();
    Draw_Circle();
}

// Called from signals of the window itself and its Close button. The idle callback lets that
// signal finish before the window is destroyed.
void Close_Later() {
    Glib::signal_idle().connect_once(Guarded([] { Destroy_Window(); }));
}

// The colours of the settings, read in their order; the first that does not read gives the
// fall-backs and ends the reading.
void Read_Colours() {
    const std::pair<const char*, const char*> keys[] = {{"Circle_Clr_Circle", "#3BC03B"},
                                                        {"Circle_Clr_Int1", "#FF8830"},
                                                        {"Circle_Clr_Int2", "yellow"},
                                                        {"Circle_Clr_Int3", "light blue"}};
    // Runs parallel to keys: the setting at one index goes to the colour at the same index, so
    // both arrays and the loop's bound change together.
    Globals::Colour16* targets[] = {&Colour.Circle, &Colour.Interval_1, &Colour.Interval_2, &Colour.Transposition};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<Globals::Colour16> colour =
            View_Drawing::Parse_Colour(Orvel_Ini::Get_String(keys[i].first, keys[i].second));
        if (!colour) {
            Colour.Circle = Fallback_Circle;
            Colour.Interval_1 = Fallback_Interval_1;
            return;
        }
        *targets[i] = *colour;
    }
}

}  // namespace

// The number of periods by which a press moves the notes: Alt one up, Control one down, both
// together two up. Play_Selection turns it into degrees.
int Press_Shift(bool alt, bool control) {
    if (alt) return control ? 2 : 1;
    return control ? -1 : 0;
}

// Differs from a press when both keys are held: here they cancel out and the notes are not moved.
int Motion_Shift(bool alt, bool control) {
    if (alt == control) return 0;
    return alt ? 1 : -1;
}

void Connect(Circle_Dialog_Record& window) {
    // Returning true keeps GTK from destroying the window by itself, so closing by the window
    // manager takes the same delayed way as the Close button.
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            Close_Later();
            return true;
        },
        true));
    window.Close_Button->signal_clicked().connect(Guarded([] { Close_Later(); }));
    // The refresh keeps the generator of the radar and leaves both interval lists at "(none)".
    window.Refresh_Button->signal_clicked().connect(Guarded([] { Update(false, false); }));
    window.Save_Button->signal_clicked().connect(Guarded([] { On_Save_Png(); }));
    window.Help_Button->signal_clicked().connect(Guarded([] { Callback_Support::Show_Topic_Tip(169, "Tone Circle"); }));
    window.Radar_Button->signal_clicked().connect(Guarded([] { On_Mode_Clicked(); }));
    window.Notation_Label->signal_button_press_event().connect(Guarded(
        [](GdkEventButton* event) {
            if (event->button == 1)
                if (Circle_Dialog_Record* w = Open_Window()) Callback_Support::Set_Notation(w, false);
            return false;
        },
        false));
    window.Scale_Slider->Reported()->signal_value_changed().connect(Guarded([] { On_Scale_Factor_Changed(); }));
    Generator_Changed = window.Generator_Spin->get_adjustment()->signal_value_changed().connect(Guarded([] { On_Spin_Changed(); }));
    window.Transpose_Spin->get_adjustment()->signal_value_changed().connect(Guarded([] { On_Spin_Changed(); }));
    window.Cents_Check->signal_toggled().connect(Guarded([] { On_Cents_Toggled(); }));
    window.Names_Check->signal_toggled().connect(Guarded([] { On_Names_Toggled(); }));
    window.Below_Check->signal_toggled().connect(Guarded([] { On_Bottom_Toggled(); }));
    window.Interval_Combo->Entry().signal_changed().connect(Guarded([] { On_Minus_Changed(); }));
    window.Inverse_Check->signal_toggled().connect(Guarded([] { On_Inverse_Toggled(); }));
    Interval_1_Changed = window.Interval_1_Combo->signal_changed().connect(Guarded([] { On_Interval_Changed(); }));
    Interval_2_Changed = window.Interval_2_Combo->signal_changed().connect(Guarded([] { On_Interval_Changed(); }));
    for (Gtk::RadioButton* radio : {window.Both_Radio, window.Either_Radio, window.Range_Radio})
        radio->signal_toggled().connect(Guarded([radio] { On_Show_Mode_Toggled(*radio); }));
    window.Area->Set_Painter([](const Cr& cr, int width, int height) { Paint(cr, width, height); });
    window.Area->signal_button_press_event().connect(Guarded(
        [](GdkEventButton* event) {
            // GTK sends separate events for double and triple clicks in addition to the plain
            // presses. Without this test a double click would play the selection an extra time.
            if (event->type == GDK_BUTTON_PRESS)
                Press_At(static_cast<int>(event->x), static_cast<int>(event->y), event->button, event->state);
            return false;
        },
        false));
    window.Area->signal_button_release_event().connect(Guarded(
        [](GdkEventButton* event) {
            Release_At(event->button);
            return false;
        },
        false));
    window.Area->signal_motion_notify_event().connect(Guarded(
        [](GdkEventMotion* e) {
            if (Circle_Dialog_Record* w = Open_Window()) {
                const View_Area_Pkg::Pointer at = w->Area->Pointer_Position(e);
                Motion_At(at.x, at.y, at.state);
            }
            return false;
        },
        false));
    window.Area->signal_leave_notify_event().connect(Guarded(
        [](GdkEventCrossing*) {
            Leave();
            return false;
        },
        false));
}

// Sets up the state of a new window in an order that matters: settings and controls first, while
// the handlers are still mute, then Ready, then the lists and the first drawing, which both need
// Open_Window to return the window.
void Initialize_Drawing() {
    Circle_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    Hits = Hit_List{};
    // Room for four entries for each note of the largest scale: a maximum of 1000 notes gives
    // 4000. Both factors are widened first, so the product is not formed in int.
    Hits.Capacity = static_cast<std::size_t>(4) * static_cast<std::size_t>(Scale_Parameters::Max_Scale_Size());
    Hits.Entries.reserve(Hits.Capacity);
    Channels = {-1, -1, -1};
    Decorated_Mode = -1;
    Class_Count = 0;  // a new window's lists hold "(none)" alone
    Saved_Generator = 1;
    Minus_Interval = Pitches::Unison;
    Draw_Name = Orvel_Ini::Get_Boolean("Circle_Draw_Name", true);
    window->Names_Check->set_active(Draw_Name);
    Draw_Cents = Orvel_Ini::Get_Boolean("Circle_Draw_Cents", true);
    Draw_Bottom = Orvel_Ini::Get_Boolean("Circle_Draw_Bottom", false);
    Long_Ticks = Orvel_Ini::Get_Boolean("Circle_Long_Ticks", false);
    Transpose_Long_Ticks = Orvel_Ini::Get_Boolean("Circle_Transpose_Long_Ticks", false);
    Radar_Width = Orvel_Ini::Get_Float("Circle_Radar_Width", 1.0);
    // The setting is a natural number: a negative one allows no list, as 0 does.
    Interval_List_Limit = std::max(0, Orvel_Ini::Get_Integer("Circle_Int_Extent_Limit", 72));
    Read_Colours();
    window->Minus_Label->set_sensitive(Draw_Cents);
    window->Interval_Combo->set_sensitive(Draw_Cents);
    // From here on the handlers act. The toggles set above came before this and so neither drew
    // nor changed anything.
    Ready = true;
    Fill_Interval_Lists(true);
    Scale_Sound::Open_Output();
    Draw_Circle();
}

// The counterpart of Initialize_Drawing. The test makes a second call harmless and keeps
// Close_Output paired with an Open_Output. A failure while saving is reported, and the rest of the
// closing still takes place.
void On_Remove(Circle_Dialog_Record& window) {
    if (!Ready) return;
    try {
        // Must come before the hit list is replaced: its Highlight flag is what tells
        // Release_Selection that notes are sounding.
        Release_Selection(false);
        Remember_Minus(window);
        Orvel_Ini::Set_Integer_Pair("Circle_Dialog_Size", window.get_allocated_width(), window.get_allocated_height());
        Orvel_Ini::Set_Boolean("Circle_Draw_Cents", Draw_Cents);
        Orvel_Ini::Set_Boolean("Circle_Draw_Name", Draw_Name);
        Orvel_Ini::Set_Boolean("Circle_Draw_Bottom", Draw_Bottom);
    } catch (...) {
        Callback_Support::Bug_Report_Box(std::current_exception(), false);
    }
    Ready = false;
    Hits = Hit_List{};
    Interval_1 = Interval_2 = Pitches::Unison;
    Interval_1_Changed.disconnect();
    Interval_2_Changed.disconnect();
    Generator_Changed.disconnect();
    Scale_Sound::Close_Output();
}

// Fits all controls to the current scale and mode, but leaves the drawing to its callers. Both
// interval selections are lost; Update puts them back when asked.
void Fill_Interval_Lists(bool find_generator) {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr) return;
    const Scale_Bounded::Scale& s = Scale();
    const int32_t n = Scale_Bounded::Length(s);
    const int32_t max = std::max(n - 1, 0);
    // Emptying and refilling the lists would otherwise set off the handlers, which would read and
    // draw intervals from half-filled lists.
    Interval_1_Changed.block();
    Interval_2_Changed.block();
    Generator_Changed.block();
    const double transpose = window->Transpose_Spin->get_value();
    const double generator = window->Generator_Spin->get_value();

    window->Transpose_Box->set_sensitive(!Radar_Mode);
    // The limit itself is still allowed: with the default of 72, a scale of 72 notes gets its
    // lists and one of 73 does not.
    const bool allowed = n <= Interval_List_Limit && !Radar_Mode;
    window->Lines_Table->set_sensitive(allowed);
    window->Interval_2_Combo->set_sensitive(!Show_Inverse);
    for (int i = 0; i < Class_Count; ++i) {
        // Row 0, "(none)", stays. Each removal moves the next item up to row 1, so removing row 1
        // Class_Count times takes out exactly the items added last time.
        window->Interval_1_Combo->remove_text(1);
        window->Interval_2_Combo->remove_text(1);
    }
    Class_Count = 0;
    if (allowed) {
        try {
            std::vector<Scale_Intervals::Interval_Class> table(static_cast<std::size_t>(std::max(n - 1, 0)) *
                                                               static_cast<std::size_t>(n));
            const int32_t classes = Scale_Intervals::Make_Interval_Classes(s, -1, table);
            for (int32_t i = 0; i < classes; ++i) {
                const Pitches::Pitch& size = table[static_cast<std::size_t>(i)].Size;
                const std::string item = Pitch_Functions::Pitch_Image(size, 8) + "  " + Display_Name(size);
                window->Interval_1_Combo->append(item);
                window->Interval_2_Combo->append(item);
                // Counted item by item, so that if an error ends the loop early the next call
                // still removes just the rows that were added.
                ++Class_Count;
            }
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        }
        Orvel_Tooltips::Set_Tooltip(*window->Interval_1_Combo, "Draw lines representing that interval");
        Orvel_Tooltips::Set_Tooltip(*window->Interval_2_Combo, "Draw too, or where both intervals (= triad) are present");
    } else {
        const char* tip = Radar_Mode ? "" : "No list, scale too large";
        Orvel_Tooltips::Set_Tooltip(*window->Interval_1_Combo, tip);
        Orvel_Tooltips::Set_Tooltip(*window->Interval_2_Combo, tip);
    }
    window->Interval_1_Combo->set_active(0);
    window->Interval_2_Combo->set_active(0);
    Notation_Label_Pkg::Update(*window->Notation_Label);
    window->Notation_Label->set_sensitive(Draw_Name);
    // The sounding notes and the highlighted line belong to the previous scale or mode.
    Release_Selection(true);
    Interval_1 = Interval_2 = Pitches::Unison;

    // The generator's lower bound 1 stays: a scale of one tone or none keeps 1 alone.
    window->Generator_Spin->get_adjustment()->set_upper(std::max(max, 1));
    window->Transpose_Spin->get_adjustment()->set_upper(max);
    if (Radar_Mode) {
        window->Area->Set_Cursor(Gdk::TARGET);
        if (find_generator) Set_Spin(*window->Generator_Spin, Radar_Generator(n, Scale_Bounded::Octaves_Of(s, n)));
    } else {
        window->Area->Set_Cursor(Gdk::DOT);
        // A generator outside the new range falls back to 1, while the transposition is only
        // lowered to the new maximum. Going from 12 notes to 5, generator 7 becomes 1 and
        // transposition 9 becomes 4.
        if (generator > max || generator <= 0) Set_Spin(*window->Generator_Spin, 1);
        Set_Spin(*window->Transpose_Spin, std::min<double>(transpose, max));
    }
    Interval_1_Changed.unblock();
    Interval_2_Changed.unblock();
    Generator_Changed.unblock();
}

// Called when the scale may have changed. With restore the same rows are selected again, not the
// same intervals: after a change of scale a row can hold another interval. An empty scale has
// nothing to restore.
void Update(bool find_generator, bool restore) {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr) return;
    if (Scale_Bounded::Length(Scale()) == 0) {
        Fill_Interval_Lists(true);
        Draw_Circle();
        return;
    }
    const int first = window->Interval_1_Combo->get_active_row_number();
    const int second = window->Interval_2_Combo->get_active_row_number();
    Fill_Interval_Lists(find_generator);
    if (restore) {
        // Done after Fill_Interval_Lists has unblocked the signals, so that a selected row is also
        // read into Interval_1 and Interval_2.
        window->Interval_1_Combo->set_active(first);
        window->Interval_2_Combo->set_active(second);
    }
    Draw_Circle();
}

void Update_Instrument() {
    if (Circle_Dialog_Record* window = Open_Window()) Inst_Label_Pkg::Update(*window->Instrument_Label);
}

// The common way to a new picture: it brings title, button and transposition name up to date and
// then has the area repaint, which leads to Paint. Transposition 0 shows no name.
void Draw_Circle() {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr || Closing_Unsuitable) return;
    Decorate(*window);
    const int32_t t = Cycle_Of(Scale(), window->Generator_Spin->get_value(), window->Transpose_Spin->get_value()).Transpose;
    window->Transpose_Info_Label->set_text(t != 0 ? Display_Name(Scale_Bounded::Pitch_Of(Scale(), t)) : "");
    // An area not laid out yet has no picture: it draws its first at its first frame, at its size.
    if (window->Area->get_realized())
        window->Area->Redraw();
    else
        window->Area->queue_draw();
}

void Read_Interval_1() {
    if (Circle_Dialog_Record* window = Open_Window()) Interval_1 = Item_Pitch(*window->Interval_1_Combo);
}

void Read_Interval_2() {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr) return;
    Release_Selection(false);
    Read_Interval_1();
    Interval_2 = Item_Pitch(*window->Interval_2_Combo);
    // A single interval is kept in Interval_1, with 1/1 in Interval_2. "(none)" with 3/2 becomes
    // 3/2 and 1/1, and so does 3/2 chosen twice. In range mode equal intervals stay, since they
    // are the two bounds.
    if (Pitches::Is_Unison(Interval_1) || (!Show_Range && Pitches::Equal(Interval_1, Interval_2))) {
        Interval_1 = Interval_2;
        Interval_2 = Pitches::Unison;
    }
}

// Finds the inverse by mirroring the row, which relies on the classes being listed by size with
// every inverse present. With 11 classes, row 7 leads to row 5, in 12 equal steps 700 and 500
// cents. Row 0 would lead beyond the list, so callers exclude "(none)" first.
void Select_Inverse_Interval() {
    if (Circle_Dialog_Record* window = Open_Window())
        window->Interval_2_Combo->set_active(Class_Count + 1 - window->Interval_1_Combo->get_active_row_number());
}

void On_Mode_Clicked() {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr) return;
    Radar_Mode = !Radar_Mode;
    Fill_Interval_Lists(true);
    // Fill_Interval_Lists has already given the spin the radar's value, but Generator still holds
    // that of the last tone circle, because only a drawing changes it. It must therefore be saved
    // before Draw_Circle below.
    if (Radar_Mode)
        Saved_Generator = Generator;
    else
        Set_Spin(*window->Generator_Spin, Saved_Generator);
    Draw_Circle();
}

void On_Save_Png() {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr) return;
    const int x = Width < Height ? 0 : (Width - Height) / 2;
    const int y = Width < Height ? (Height - Width) / 2 : 0;
    const int side = std::min(Width, Height);
    // The tone circle is saved as the centred square: an area of 700 x 600 gives x = 50 and side
    // 600. The radar's part reaches to the right and lower edges, here 650 x 600, so that it
    // includes the legend.
    const Gdk::Rectangle part = Radar_Mode ? Gdk::Rectangle(x, y, Width - x, Height - y) : Gdk::Rectangle(x, y, side, side);
    window->Area->Save_Png(window, part);
}

void Press_At(int x, int y, unsigned button, unsigned state) {
    if ((button != 1 && button != 3) || Hits.Entries.empty() || Open_Window() == nullptr) return;
    // In legato the notes outlast the button, so the next press ends them. Play_Selection releases
    // too, but only with a valid hit; here a press that finds none silences them as well.
    if (Scale_Sound::Play_Legato()) Release_Selection(true);
    Hits.Selected = Nearest_Hit(Hits, x, y, Radar_Mode, Show_Either);
    Play_Selection(Press_Shift((state & GDK_MOD1_MASK) != 0, (state & GDK_CONTROL_MASK) != 0));
}

void Release_At(unsigned button) {
    if ((button != 1 && button != 3) || Hits.Entries.empty() || Scale_Sound::Play_Legato()) return;
    Release_Selection(true);
}

void Motion_At(int x, int y, unsigned state) {
    if (Hits.Entries.empty() || Open_Window() == nullptr) return;
    if ((state & (GDK_BUTTON1_MASK | GDK_BUTTON3_MASK)) == 0 && !Scale_Sound::Play_Move_Over()) return;
    const int nearest = Nearest_Hit(Hits, x, y, Radar_Mode, Show_Either);
    // While the pointer stays nearest to the same line, its notes go on instead of starting again
    // with each movement.
    if (nearest == Hits.Selected) return;
    Release_Selection(true);
    Hits.Selected = nearest;
    Play_Selection(Motion_Shift((state & GDK_MOD1_MASK) != 0, (state & GDK_CONTROL_MASK) != 0));
}

void Leave() {
    if (Scale_Sound::Play_Move_Over() && !Hits.Entries.empty() && Hits.Highlight) Release_Selection(true);
}

void Play_Selection(int shift) {
    Circle_Dialog_Record* window = Open_Window();
    if (window == nullptr || Hits.Selected < 1 || Hits.Selected > static_cast<int>(Hits.Entries.size())) return;
    const Scale_Bounded::Scale& s = Scale();
    const int32_t n = Scale_Bounded::Length(s);
    // The shift in degrees: one period up in a scale of 12 notes adds 12, so degree 4 sounds as
    // degree 16.
    const int32_t c = shift * n;
    Release_Selection(true);
    // A copy, because the overlay below keeps using it after the hit list may have been rebuilt by
    // another drawing.
    const Hit_Entry e = Hits.Entries[static_cast<std::size_t>(Hits.Selected - 1)];
    Channels = {-1, -1, -1};
    const auto play = [&](std::size_t slot, int32_t degree) {
        // If no channel is free the exception comes before the assignment, so the slot keeps -1
        // and Release_Selection passes over it.
        Channels[slot] = Scale_Sound::Next_Free_Channel(true);
        Scale_Sound::Play_Pitch(Channels[slot], Scale_Bounded::Octaves_Of(s, c + degree));
    };
    // The notes that get a channel sound; from the first that finds none on, the rest of the
    // selection (further notes, and the red line when it is not drawn yet) is left out.
    try {
        play(0, e.First_Degree);
        // Set as soon as the first note sounds. If the second then finds no channel,
        // Release_Selection can still stop the first, which it would skip without this flag.
        Hits.Highlight = true;
        // The second note is put above the first: in 12 notes, degrees 9 and 4 sound as 9 and 16.
        // Equal degrees stand for a single note, which is played once.
        const int32_t second = e.Second_Degree < e.First_Degree ? e.Second_Degree + n : e.Second_Degree;
        if (second != e.First_Degree) play(1, second);
    } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
        return;
    }
    const double width = Line_Width;
    const auto highlight = [window, e, width](bool triad) {
        window->Area->Set_Overlay([e, width, triad](const Cr& cr) {
            Theme_Colours::Set_Readable(cr, 1, 0, 0);
            cr->set_line_width(width);
            Draw_Line(cr, e.P1, e.P2);
            if (triad) Draw_Line(cr, e.P1, e.P3);
        });
    };
    highlight(false);
    if (e.Kind != Hit_Kind::Triad) return;
    try {
        play(2, e.Third_Degree);
    } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
        return;
    }
    // Replaces the overlay by one with both lines, only after the third note has found its
    // channel.
    highlight(true);
}

// Ends what Play_Selection began, both the red lines and the notes. Highlight stands for the two
// together, so a repeated call does nothing.
void Release_Selection(bool restore) {
    if (!Hits.Highlight) return;
    Hits.Highlight = false;
    // The overlay goes in either case: it is state of the area, which a drawing keeps.
    (void)restore;
    if (Circle_Dialog_Record* window = Instance()) window->Area->Clear_Overlay();
    for (int32_t& channel : Channels) {
        // Slots at -1 had no note in this selection. Setting each one back to -1 keeps a later
        // call from stopping a channel that is no longer this window's.
        if (channel >= 0) Scale_Sound::Note_Off_Channel(channel);
        channel = -1;
    }
}

}  // namespace Circle_Dialog_Pkg::Callbacks
