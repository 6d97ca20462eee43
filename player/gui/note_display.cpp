/*
 * Draws a note display, one row per MIDI channel with status fields below, into an off-screen
 * canvas and shows that canvas in a GTK window. The player reaches it through the hooks at the
 * end, which pass each event on to a drawing function; these take State_Guard, do nothing unless
 * the display is created, then draw and mark the changed rectangle. The callback given to the
 * canvas emits the window's repaint signal, Repaint queues that rectangle on the GUI thread, and
 * the draw handler copies the canvas out. Everything shared sits in the one State of Display() and
 * in View_State. Display_Create_Window must come first, and Display_Reset then draws the labels
 * and status values.
 */
#include "player/gui/note_display.hpp"

#include <gdkmm/general.h>
#include <gdkmm/pixbufloader.h>
#include <glibmm/convert.h>
#include <gtkmm/selectiondata.h>

#include <algorithm>
#include <cstdio>

#include "player/gui/guarded.hpp"
#include "player/gui/gui_text.hpp"
#include "player/gui/pictures.hpp"
#include "player/gui/note_display_state.hpp"
#include "player/instrument_names.hpp"
#include "player/seq_engine.hpp"
#include "player/view_setting.hpp"
#include "tembrix_pictures.h"

namespace Tembrix {

using namespace Display_Detail;

namespace {

// ---- Layout and colours -----------------------------------------------------------------------

constexpr int Row_Top = 18;       // channel row r has its top at 18 + 20 r, 18 pixels high
constexpr int Row_Step = 20;
constexpr int Row_Height = 18;
constexpr int Note_Left = 170;
// The width of 384 pixels is 128 notes of 3 pixels, the bar view's scale. The keyboard view is
// narrower: its last key, note 127, covers x 540 to 544, which leaves room inside this area for
// the bend meter at Bend_Meter_X.
constexpr Canvas_Rect Note_Area{170, 18, 554, 338};
constexpr Canvas_Rect Digit_Strip{164, 0, 566, 16};
constexpr Canvas_Rect Lower_Dot_Row{164, 338, 566, 340};
constexpr int Bend_Meter_X = 547;
constexpr int Pan_X = 555;
constexpr int Meter_X = 574;
constexpr int Icon_X = 560, Icon_Y = 365;
constexpr int Dots_X = 605, Dots_Y = 365;
constexpr int Picture_Size = 32;

// Eight colours serve all the channels, since Channel_Colour takes the index modulo 8: channels 1
// and 9 look alike.
constexpr uint32_t Channel_Colours[8] = {0xFF007F, 0xFFFF00, 0x7FFF00, 0x007FFF, 0x9F7FDF, 0xFF7FFF, 0x00CFFF, 0xFF7F3F};
constexpr uint32_t Label_Colour = 0xFF7F00;
constexpr uint32_t Value_Colour = 0xFFDF3F;
constexpr uint32_t Digit_Colour = 0xFFFF00;
constexpr uint32_t Dot_Colour = 0xFFFF7F;
constexpr uint32_t Variation_Colour = 0x402040;
constexpr uint32_t Drum_Colour = 0x202060;
constexpr uint32_t Lamp_Sounding = 0x00C000, Lamp_Muted = 0x005000;
constexpr uint32_t Beat_Zero_Lit = 0xFF0000, Beat_Zero_Dim = 0x4F0000;
constexpr uint32_t Beat_Lit = 0x00FF00, Beat_Dim = 0x004F00;
constexpr uint32_t Picture_Dot = 0xFFFF00;
constexpr uint32_t White = 0xFFFFFF;
constexpr uint8_t White_Key_Greys[5] = {0xCF, 0xFF, 0xFF, 0xFF, 0xAF};
constexpr uint8_t Black_Key_Greys[4] = {0x10, 0x1F, 0x1F, 0x10};
// Left edge of each semitone's key within an octave 35 pixels wide. The seven white keys stand 5
// pixels apart (0, 5, 10 and so on); the black ones, 4 pixels wide, straddle the edge between two
// white keys.
constexpr int Key_Offsets[12] = {0, 3, 5, 8, 10, 15, 18, 20, 23, 25, 28, 30};

// The controller meters, left to right, and their labels.
constexpr int Meter_Controllers[7] = {91, 93, 1, 65, 64, 11, 7};
constexpr const char* Meter_Labels[7] = {"R", "C", "M", "P", "S", "E", "V"};
constexpr int Pan_Controller = 10;

constexpr Canvas_Rect Tempo_Value{60, 384, 90, 399};
constexpr Canvas_Rect Time_Value{150, 384, 180, 399};
constexpr Canvas_Rect Bar_Value{240, 384, 280, 399};
constexpr Canvas_Rect Poly_Value{370, 384, 390, 399};
constexpr int Line_Length = 79;

int Top_Of(int channel) { return Row_Top + Row_Step * channel; }
uint32_t Grey(uint8_t level) { return uint32_t(level) * 0x010101; }
uint32_t Channel_Colour(int channel) { return Channel_Colours[channel & 7]; }

// The channel's colour with each of red, green and blue times Level / 127.
uint32_t Scaled(uint32_t colour, int level) {
    // Each part is multiplied before it is divided, so level 127 gives the colour unchanged and
    // level 0 gives black. A part of 0xFF at level 64 becomes 255 * 64 / 127 = 128.
    const uint32_t red = (colour >> 16 & 0xFF) * uint32_t(level) / 127;
    const uint32_t green = (colour >> 8 & 0xFF) * uint32_t(level) / 127;
    const uint32_t blue = (colour & 0xFF) * uint32_t(level) / 127;
    return red << 16 | green << 8 | blue;
}

bool Valid_Channel(int channel) { return channel >= 0 && channel < Channel_Count; }

// ---- Text -------------------------------------------------------------------------------------

enum class Align { Left, Centre, Bottom_Centre };

// The absolute size is in device units, so the text keeps its pixel height whatever the screen's
// resolution setting and goes on fitting the fixed rectangles. The caller owns the result;
// Release_Fonts frees it.
PangoFontDescription* Make_Font(const char* family, int pixels) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family);
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, double(pixels) * PANGO_SCALE);
    return font;
}

// Text in the colour over what the rectangle holds (transparent), clipped to the rectangle.
void Draw_Text(const Canvas_Rect& rect, const std::string& text, PangoFontDescription* font, uint32_t colour,
               Align align = Align::Left) {
    State& display = Display();
    Canvas& canvas = display.canvas;
    {
        // The inner block ends the Cairo context's life before Canvas_Finish_Drawing is called on
        // the canvas.
        Cairo::RefPtr<Cairo::Context> context = Canvas_Context(canvas);
        cairo_t* cr = context->cobj();
        // The shared text context is matched to this surface before the layout is made, so that
        // the size measured below is the size drawn.
        pango_cairo_update_context(cr, display.text_context);
        PangoLayout* layout = pango_layout_new(display.text_context);
        pango_layout_set_font_description(layout, font);
        pango_layout_set_text(layout, text.data(), int(text.size()));
        int width = 0, height = 0;
        pango_layout_get_pixel_size(layout, &width, &height);
        double x = rect.left, y = rect.top;
        const int rect_width = rect.right - rect.left, rect_height = rect.bottom - rect.top;
        // Text wider than the rectangle gives a negative margin here and starts left of it; the
        // clip then cuts it at both sides.
        if (align != Align::Left) x = rect.left + (rect_width - width) / 2;
        if (align == Align::Centre) y = rect.top + (rect_height - height) / 2;
        if (align == Align::Bottom_Centre) y = rect.bottom - height;
        context->rectangle(rect.left, rect.top, rect_width, rect_height);
        context->clip();
        context->set_source_rgb((colour >> 16 & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
        context->move_to(x, y);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    }
    Canvas_Finish_Drawing(canvas);
    Canvas_Invalidate(canvas, rect);
}

// The rectangle restored to the background, then the text in the value colour.
void Draw_Value(const Canvas_Rect& rect, const std::string& text) {
    // Draw_Text leaves what lies beneath, so without this fill a new value would be drawn over the
    // old one. It also marks the same rectangle as changed, so nothing more is needed here.
    Canvas_Fill_Rect(Display().canvas, rect, std::nullopt);
    Draw_Text(rect, text, Display().value_font, Value_Colour);
}

// A picture over the canvas at (x, y), its transparent pixels showing what is there.
void Draw_Picture(const Glib::RefPtr<Gdk::Pixbuf>& picture, int x, int y) {
    Canvas& canvas = Display().canvas;
    // A picture that is not there is skipped, and the canvas stays as it was.
    if (!picture) return;
    {
        Cairo::RefPtr<Cairo::Context> context = Canvas_Context(canvas);
        Gdk::Cairo::set_source_pixbuf(context, picture, x, y);
        context->rectangle(x, y, picture->get_width(), picture->get_height());
        context->fill();
    }
    Canvas_Finish_Drawing(canvas);
    Canvas_Invalidate(canvas, Rect_Of(x, y, picture->get_width(), picture->get_height()));
}

// ---- Elements ---------------------------------------------------------------------------------

void Draw_Bar_Note(int channel, int note, uint32_t colour) {
    // Draws with the bend stored for the channel at this moment. To erase a note, the same bend
    // must therefore still be stored as when it was drawn.
    Canvas& canvas = Display().canvas;
    const int x = Note_Left + 3 * note;
    const int y = Top_Of(channel);
    const int32_t bend = Display().bend[channel];
    if (bend == 0) {
        Canvas_Vertical_Line(canvas, x, y, y + Row_Height - 1, colour);
        Canvas_Vertical_Line(canvas, x + 1, y, y + Row_Height - 1, colour);
    } else {
        // A bent note is drawn from both ends towards the middle of the row, each step shifted
        // further, so it takes the shape of an arrowhead. With a bend of 4096 the middle is
        // shifted by 8 * 4096 >> 13 = 4 pixels, with -8192 by 8 to the left. Steps 0 to 8 from the
        // top and from the bottom fill all 18 pixel rows.
        for (int i = 0; i <= 8; ++i) {
            const int offset = (i * bend) >> 13;
            Canvas_Set_Pixel(canvas, x + offset, y + i, colour);
            Canvas_Set_Pixel(canvas, x + offset + 1, y + i, colour);
            Canvas_Set_Pixel(canvas, x + offset, y + Row_Height - 1 - i, colour);
            Canvas_Set_Pixel(canvas, x + offset + 1, y + Row_Height - 1 - i, colour);
        }
    }
    // Wide enough for a shift of 8 pixels either way plus the note's own two pixels, so it holds
    // for bends from -8192 to 8192.
    Canvas_Invalidate(canvas, Canvas_Rect{x - 8, y, x + 10, y + Row_Height});
}

bool Black_Key(int semitone) { return semitone == 1 || semitone == 3 || semitone == 6 || semitone == 8 || semitone == 10; }

// A key of the channel's keyboard: released in its greys, pressed in the colour.
void Draw_Key(int channel, int note, std::optional<uint32_t> pressed) {
    Canvas& canvas = Display().canvas;
    const int semitone = note % 12;
    // Note 61 lies in octave 5 at semitone 1, so x = 170 + 35 * 5 + 3 = 348.
    const int x = Note_Left + 35 * (note / 12) + Key_Offsets[semitone];
    const int top = Top_Of(channel);
    if (Black_Key(semitone)) {
        for (int column = 0; column < 4; ++column)
            Canvas_Vertical_Line(canvas, x + column, top, top + 10, pressed.value_or(Grey(Black_Key_Greys[column])));
    } else {
        const bool black_left = semitone == 2 || semitone == 4 || semitone == 7 || semitone == 9 || semitone == 11;
        // Note 127 is the last key and has no black key to its right, so its right-hand columns
        // run the full height.
        const bool black_right = (semitone == 0 || semitone == 2 || semitone == 5 || semitone == 7 || semitone == 9) && note != 127;
        for (int column = 0; column < 5; ++column) {
            // The columns that a neighbouring black key covers begin below it, at top + 11. A
            // white key thus leaves its black neighbours untouched, and one key can be redrawn
            // alone and in any order.
            const bool under_black = (column < 2 && black_left) || (column >= 3 && black_right);
            Canvas_Vertical_Line(canvas, x + column, under_black ? top + 11 : top, top + Row_Height - 1,
                                 pressed.value_or(Grey(White_Key_Greys[column])));
        }
    }
    Canvas_Invalidate(canvas, Canvas_Rect{x, top, x + 5, top + Row_Height});
}

void Draw_Keyboard(int channel) {
    for (int note = 0; note < 128; ++note) Draw_Key(channel, note, std::nullopt);
}

// A note in the current view in the colour of its velocity (0: erased, or the key released).
void Draw_Note_Shape(int channel, int note, int velocity) {
    // Velocity 0 scales to black, which is how the bar view erases a note. The keyboard view
    // instead puts the key back to its greys.
    const uint32_t colour = Scaled(Channel_Colour(channel), velocity);
    if (Display().view == View_Keyboard)
        Draw_Key(channel, note, velocity == 0 ? std::nullopt : std::optional<uint32_t>(colour));
    else Draw_Bar_Note(channel, note, colour);
}

// Marks the start of each octave above and below the rows, in the spacing of the current view: 35
// pixels per keyboard octave, or 12 bars of 3 pixels. It draws over what is there, so on a change
// of view the old marks must be cleared first.
void Draw_Ruler() {
    State& display = Display();
    const int step = display.view == View_Keyboard ? 35 : 36;
    for (int k = 0; k <= 10; ++k) {
        const int x = Note_Left + k * step;
        Canvas_Fill_Rect(display.canvas, Rect_Of(x, 14, 2, 2), Dot_Colour);
        Canvas_Fill_Rect(display.canvas, Rect_Of(x, 338, 2, 2), Dot_Colour);
        // The box is 14 pixels wide and begins 6 pixels left of the dot, which puts the digit's
        // middle over the two-pixel dot.
        Draw_Text(Rect_Of(164 + k * step, 0, 14, 16), std::to_string(k), display.digit_font, Digit_Colour, Align::Centre);
    }
    Canvas_Invalidate(display.canvas, Digit_Strip);
    Canvas_Invalidate(display.canvas, Lower_Dot_Row);
}

void Draw_Beat_Lamp(int beat, bool lit) {
    const int x = 400 + 12 * beat;
    // Beats outside the canvas are left out. A negative beat can come from Display_Show_Bar_Beat
    // when beats_per_bar is 0.
    if (beat < 0 || x >= Display_Width) return;
    const uint32_t colour = beat == 0 ? (lit ? Beat_Zero_Lit : Beat_Zero_Dim) : (lit ? Beat_Lit : Beat_Dim);
    Canvas_Fill_Rect(Display().canvas, Rect_Of(x, 390, 8, 5), colour);
    Canvas_Invalidate(Display().canvas, Rect_Of(x, 390, 8, 5));
}

// The beat lamps that fit on the canvas.
int Lamps_On_Canvas(int count) { return std::clamp(count, 0, (Display_Width - 400 + 11) / 12); }

void Draw_Text_Line(int index) {
    Draw_Value(Rect_Of(2, 340 + 15 * index, 500, 15), Gui_Text(Display().lines[index]));
}

// A format with a single number ignores the second argument. The longest result of "%d:%02d" is 23
// characters, which fits the buffer.
std::string Formatted(const char* format, int a, int b = 0) {
    char text[32];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Draws the labels and the values that View_State holds. The bar, the beat lamps, the channel
// names and the controller meters stay empty until their own events come. The functions called
// here take State_Guard again while Display_Reset holds it, so one thread must be able to lock it
// more than once.
void Draw_Status() {
    State& display = Display();
    Canvas& canvas = display.canvas;
    Draw_Picture(display.dot_frame, Dots_X, Dots_Y);
    Canvas_Restore_Background(canvas, Dots_X, Dots_Y, Picture_Size, Picture_Size);
    Display_Draw_Mode_Icon(View_State.mode);
    const struct {
        int x;
        int right;
        const char* text;
    } labels[] = {{2, 60, "Tempo:"}, {100, 150, "Time:"}, {200, 240, "Bar:"}, {300, 370, "MaxPoly:"}};
    for (const auto& label : labels) Draw_Text(Canvas_Rect{label.x, 384, label.right, 399}, label.text, display.value_font, Label_Colour);
    Display_Show_Tempo(View_State.tempo_bpm);
    Display_Show_Time(View_State.time_seconds);
    Display_Show_Max_Poly(View_State.max_poly);
    for (int i = 0; i < 7; ++i)
        Draw_Text(Rect_Of(Meter_X + 8 * i, 0, 7, 16), Meter_Labels[i], display.digit_font, Label_Colour, Align::Bottom_Centre);
    for (int channel = 0; channel < Channel_Count; ++channel) Display_Draw_Mute_Lamp(channel, View_State.channels[channel].muted);
    Draw_Ruler();
}

// The order of the mode icons is fixed by Display_Draw_Mode_Icon, which looks them up by mode
// minus 1.
void Load_Pictures() {
    State& display = Display();
    display.mode_icons[0] = Built_In_Picture(Tembrix_Picture_mode_gm_png, sizeof Tembrix_Picture_mode_gm_png);
    display.mode_icons[1] = Built_In_Picture(Tembrix_Picture_mode_gs_png, sizeof Tembrix_Picture_mode_gs_png);
    display.mode_icons[2] = Built_In_Picture(Tembrix_Picture_mode_xg_png, sizeof Tembrix_Picture_mode_xg_png);
    display.dot_frame = Built_In_Picture(Tembrix_Picture_dot_frame_png, sizeof Tembrix_Picture_dot_frame_png);
    display.program_icon = Built_In_Picture(Tembrix_Picture_tembrix_icon_png, sizeof Tembrix_Picture_tembrix_icon_png);
}

// The font map and the text context belong to this display alone and are used under State_Guard,
// because text is drawn on the playback thread as well.
void Make_Fonts() {
    State& display = Display();
    display.font_map = pango_cairo_font_map_new();
    display.text_context = pango_font_map_create_context(display.font_map);
    display.name_font = Make_Font("Arial", 17);
    display.digit_font = Make_Font("Courier New", 15);
    display.value_font = Make_Font("Arial", 15);
}

// Run only after the display is marked as not created, so no drawing function still uses the
// fonts. The pointers are set to null, which makes a second call harmless.
void Release_Fonts() {
    State& display = Display();
    for (PangoFontDescription** font : {&display.name_font, &display.digit_font, &display.value_font}) {
        if (*font != nullptr) pango_font_description_free(*font);
        *font = nullptr;
    }
    if (display.text_context != nullptr) g_object_unref(display.text_context);
    if (display.font_map != nullptr) g_object_unref(display.font_map);
    display.text_context = nullptr;
    display.font_map = nullptr;
}

// The areas repeat the rectangles in which the names and lamps are drawn, so a change of layout
// must be made in both places. A row's id is its base plus the row number, so the bases need to
// lie at least Channel_Count apart.
void Create_Click_Areas() {
    Click_Areas& areas = Display().areas;
    for (int row = 0; row < Channel_Count; ++row) {
        areas.Create(12, Top_Of(row), 156, Row_Height, Area_Channel_Name + row);
        areas.Create(4, Top_Of(row), 6, Row_Height, Area_Mute_Lamp + row);
    }
    areas.Create(Note_Area.left, Note_Area.top, Note_Area.right - Note_Area.left, Note_Area.bottom - Note_Area.top, Area_Note_Area);
    // Covers the label "Tempo:" as well as its value.
    areas.Create(2, 384, 88, 15, Area_Tempo);
}

// The changed part of the canvas repainted, on the GUI thread.
void Repaint() {
    State& display = Display();
    std::optional<Canvas_Rect> rect;
    {
        // The lock is held only to fetch the rectangle; GTK is called after it is released.
        State_Guard guard;
        if (!display.created) return;
        rect = Canvas_Take_Invalid(display.canvas);
    }
    if (rect && display.window)
        display.window->area.queue_draw_area(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

}  // namespace

namespace Display_Detail {

// The State outlives the window, which can be released and created again on it.
// Display_Create_Window therefore has to set the fields of the earlier display back to their
// starting values.
State& Display() {
    // Never destroyed: the playback thread may draw until the program's very end.
    static State* state = new State;
    return *state;
}

Note_Window::Note_Window() {
    set_title("Tembrix: Note Display");
    set_default_size(Display_Width, Display_Height);
    // The client area may be made smaller, never larger; maximising changes nothing.
    Gdk::Geometry geometry{};
    // Only the two maximum fields are filled in, and the hint mask names only them.
    geometry.max_width = Display_Width;
    geometry.max_height = Display_Height;
    set_geometry_hints(*this, geometry, Gdk::HINT_MAX_SIZE);
    add(area);
    area.set_can_focus(true);
    area.signal_draw().connect(
        [](const Cairo::RefPtr<Cairo::Context>& context) {
            return Guarded([&] {
                State_Guard guard;
                // Between Display_Release's first step and the window's end there is no canvas to
                // show, so nothing is copied then.
                if (Display().created) Canvas_Blit(Display().canvas, context, 0, 0);
                return true;
            }, true);
        },
        false);
    repaint.connect([] { Guarded([] { Repaint(); }); });
    signal_delete_event().connect(
        [this](GdkEventAny*) {
            return Guarded([&] {
                // Returning true stops GTK from destroying the window. It is only hidden, so
                // Display_Show can bring it back with its canvas, which goes on being drawn
                // meanwhile.
                hide();
                return true;
            }, true);
        },
        false);
    signal_key_press_event().connect(
        [](GdkEventKey* event) {
            return Guarded([&] {
                // Other keys return false and go on to GTK's usual handling.
                if (event->keyval != GDK_KEY_BackSpace) return false;
                Player_Post_Resend();
                return true;
            }, false);
        },
        false);
    // With the default flags GTK itself answers the drag's motion and drop, so only the received
    // data is handled here.
    drag_dest_set({Gtk::TargetEntry("text/uri-list")}, Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_COPY);
    signal_drag_data_received().connect([](const Glib::RefPtr<Gdk::DragContext>&, int, int, const Gtk::SelectionData& data,
                                           guint, guint) {
        Guarded([&] {
            const std::vector<Glib::ustring> uris = data.get_uris();
            if (uris.empty() || !Display().drop) return;
            std::string path;
            try {
                // Only the first URI of a drop is used. One that names no local file throws, and
                // the drop is ignored.
                path = Glib::filename_from_uri(uris.front());
            } catch (const Glib::Error&) {
                return;
            }
            Display().drop(path);
        });
    });
}

// Takes the channel's program, bank and mode in one go under the lock, so that they belong
// together.
Channel_View Read_Channel(int channel) {
    State_Guard guard;
    const Channel_State& state = View_State.channels[channel & 0x0F];
    Channel_View view{state.program, state.controller[0], state.controller[32], View_State.mode, state.drum};
    // Unset bank numbers count as 0, and this must come before the XG test: a channel that sent
    // only bank MSB 127 has no LSB yet and is still to be taken as drums.
    if (view.msb == Not_Set) view.msb = 0;
    if (view.lsb == Not_Set) view.lsb = 0;
    if (view.mode == Mode_XG && (view.msb == 126 || view.msb == 127) && view.lsb == 0) view.drum = true;
    return view;
}

}  // namespace Display_Detail

// ---- The window -------------------------------------------------------------------------------

bool Display_Create_Window(Gtk::Window* owner, const std::string& background) {
    State& display = Display();
    if (display.window) return false;
    // The window must exist before the canvas is created, because the canvas's callback uses
    // Display().window without testing it.
    display.window = std::make_unique<Note_Window>();
    Note_Window& window = *display.window;
    Load_Pictures();
    if (display.program_icon) window.set_icon(display.program_icon);
    Glib::RefPtr<Gdk::Pixbuf> picture;
    try {
        picture = Gdk::Pixbuf::create_from_file(background);
    } catch (const Glib::Error&) {
        // A background that cannot be read is no failure: the canvas is then made without a
        // picture.
        picture.reset();
    }
    {
        State_Guard guard;
        Canvas_Construct(display.canvas);
        Canvas_Create(display.canvas, Display_Width, Display_Height, [] { Display().window->repaint.emit(); });
        if (picture) Canvas_Load_Background(display.canvas, picture);
        Make_Fonts();
        display.view = View_Setting_Get();
        display.used.fill(false);
        display.bend.fill(0);
        display.lines = {};
        display.lines_used = 0;
        display.beat_lamps = 0;
        // Set last and under the lock. Until then the drawing functions called from other threads
        // return at once, so they never meet a half-built canvas or missing fonts.
        display.created = true;
    }
    // Starts from an empty set, since areas from an earlier window would otherwise remain in the
    // State.
    display.areas = Click_Areas();
    Create_Click_Areas();
    display.areas.Attach(window.area, [](int id, int code, int x, int y) { Display_Command(id, code, x, y); });
    Display_Build_Instrument_Menus();
    if (owner != nullptr) window.set_transient_for(*owner);
    window.move(0, 0);
    window.show_all();
    window.area.queue_draw();
    return true;
}

void Display_Show() {
    if (Gtk::Window* window = Display_Window()) {
        window->show();
        window->present();
    }
}

// Returns the display to its state before the first note, but keeps the view. The keyboards vanish
// too: with the used flags cleared, each one is drawn again at its channel's next note.
void Display_Reset() {
    State& display = Display();
    State_Guard guard;
    if (!display.created) return;
    Canvas_Clear(display.canvas);
    display.lines = {};
    display.lines_used = 0;
    display.bend.fill(0);
    display.used.fill(false);
    display.beat_lamps = 0;
    Draw_Status();
}

void Display_Release() {
    State& display = Display();
    if (!display.window) return;
    {
        State_Guard guard;
        // From here on the drawing functions return at their first test, and the canvas can no
        // longer call into the window that is about to go. The window is then destroyed without
        // the lock, and only after that are the canvas and fonts released.
        display.created = false;
        display.canvas.notify = nullptr;
    }
    Display_Destroy_Instrument_Menus();
    display.window.reset();
    State_Guard guard;
    Canvas_Release(display.canvas);
    Release_Fonts();
    for (auto& icon : display.mode_icons) icon.reset();
    display.dot_frame.reset();
    display.program_icon.reset();
}

// Null before Display_Create_Window and after Display_Release. The State keeps ownership.
Gtk::Window* Display_Window() { return Display().window.get(); }

// Stored without the lock and read by the window's drag handler, so it belongs to the GUI thread.
// While it is empty, drops are ignored.
void Display_Set_Drop_Handler(std::function<void(const std::string& path)> handler) { Display().drop = std::move(handler); }

// ---- Drawing ----------------------------------------------------------------------------------

void Display_Draw_Note(int channel, int note, int velocity) {
    State& display = Display();
    State_Guard guard;
    if (!display.created || !Valid_Channel(channel)) return;
    note &= 0x7F;
    // The first note of a channel brings up its keyboard, and it must be drawn before the note, or
    // it would paint over the pressed key. The flag is set in the bar view as well, so that a
    // later change of view knows which keyboards to draw.
    if (!display.used[channel]) {
        display.used[channel] = true;
        if (display.view == View_Keyboard) Draw_Keyboard(channel);
    }
    Draw_Note_Shape(channel, note, std::clamp(velocity, 0, 127));
}

void Display_Show_Controller(int channel, int controller, int value) {
    State& display = Display();
    State_Guard guard;
    // A controller that has not been set yet leaves its meter as it is.
    if (!display.created || !Valid_Channel(channel) || value == Not_Set) return;
    value = std::clamp(value, 0, 127);
    Canvas& canvas = display.canvas;
    const int top = Top_Of(channel);
    if (controller == Pan_Controller) {
        const int y = top + 7;
        Canvas_Fill_Rect(canvas, Rect_Of(Pan_X, y, 18, 4), std::nullopt);
        // The bar grows from the centre line at x 564. To the right, 65 gives 1 pixel and 127
        // gives 566 + 15 - 8 = 573, so 8 pixels. To the left, 63 gives 1 pixel and 0 gives 9. At
        // exactly 64 only the line is shown.
        if (value > 64) Canvas_Fill_Rect(canvas, Canvas_Rect{565, y, 566 + value / 8 - 8, y + 4}, Channel_Colour(channel));
        if (value < 64) Canvas_Fill_Rect(canvas, Canvas_Rect{563 - (64 - value) * 8 / 64, y, 564, y + 4}, Channel_Colour(channel));
        Canvas_Vertical_Line(canvas, 564, y, y + 3, White);
        Canvas_Invalidate(canvas, Rect_Of(Pan_X, y, 18, 4));
        return;
    }
    const int* meter = std::find(std::begin(Meter_Controllers), std::end(Meter_Controllers), controller);
    // Controllers without a meter are ignored.
    if (meter == std::end(Meter_Controllers)) return;
    const int x = Meter_X + 8 * int(meter - std::begin(Meter_Controllers));
    Canvas_Fill_Rect(canvas, Rect_Of(x, top, 6, Row_Height), std::nullopt);
    // 127 fills all 18 pixels and 64 gives 9; values up to 7 round down to 0 and leave the meter
    // empty. The colour is dimmed by the same value.
    const int height = value * Row_Height / 127;
    if (height > 0) Canvas_Fill_Rect(canvas, Canvas_Rect{x, top + Row_Height - height, x + 6, top + Row_Height}, Scaled(Channel_Colour(channel), value));
    Canvas_Invalidate(canvas, Rect_Of(x, top, 6, Row_Height));
}

void Display_Draw_Channel_Name(int channel, int program) {
    State& display = Display();
    State_Guard guard;
    if (!display.created || !Valid_Channel(channel)) return;
    const Canvas_Rect rect = Rect_Of(12, Top_Of(channel), 156, Row_Height);
    // Without a program the name is just wiped. This path must mark the rectangle itself, which
    // Draw_Text does on the other one.
    if (program == Not_Set) {
        Canvas_Fill_Rect(display.canvas, rect, std::nullopt);
        Canvas_Invalidate(display.canvas, rect);
        return;
    }
    const Channel_View view = Read_Channel(channel);
    std::optional<uint32_t> ground;
    // Drums take precedence over a bank variation. With bank 0/0 and no drums there is no ground
    // colour, and the background shows through.
    if (view.drum) ground = Drum_Colour;
    else if (view.msb != 0 || view.lsb != 0) ground = Variation_Colour;
    Canvas_Fill_Rect(display.canvas, rect, ground);
    std::string name;
    Display_Instrument_Name(name, program, view.msb, view.lsb, view.mode, view.drum);
    Draw_Text(rect, name, display.name_font, Channel_Colour(channel));
}

void Display_Show_Pitch_Bend(int channel, int bend) {
    State& display = Display();
    State_Guard guard;
    if (!display.created || !Valid_Channel(channel)) return;
    if (display.view == View_Bar) {
        // Goes through the channel's sounding notes and draws them at the bend now stored, in
        // black or in the colour of their velocity.
        const auto redraw = [&](bool erase) {
            for (int i = 0; i < View_State.note_count; ++i) {
                const Active_Note& note = View_State.notes[i];
                if (note.channel == channel) Draw_Bar_Note(channel, note.note, erase ? 0 : Scaled(Channel_Colour(channel), note.velocity));
            }
        };
        // The order matters: the notes are erased in their old shape, then the bend changes, then
        // they are drawn in the new one. Erasing them all before drawing any keeps one note's
        // erasure from cutting into a neighbour's new shape.
        redraw(true);
        display.bend[channel] = bend;
        redraw(false);
        return;
    }
    // The keyboard view shows the bend on the meter; the bar view will draw the notes with it.
    display.bend[channel] = bend;
    Canvas& canvas = display.canvas;
    const int top = Top_Of(channel);
    Canvas_Fill_Rect(canvas, Rect_Of(Bend_Meter_X, top, 6, Row_Height), std::nullopt);
    Canvas_Horizontal_Line(canvas, Bend_Meter_X, Bend_Meter_X + 5, top + 8, White);
    // Full bend is 8 pixels from the centre line: 4096 gives 4 upwards, -8192 gives 8 downwards.
    // The division rounds towards zero, so bends smaller than 1024 show only the line.
    const int b = 8 * bend / 8192;
    if (b > 0) Canvas_Fill_Rect(canvas, Canvas_Rect{Bend_Meter_X, top + 8 - b, Bend_Meter_X + 6, top + 8}, Channel_Colour(channel));
    if (b < 0) Canvas_Fill_Rect(canvas, Canvas_Rect{Bend_Meter_X, top + 9, Bend_Meter_X + 6, top + 9 - b}, Channel_Colour(channel));
    Canvas_Invalidate(canvas, Rect_Of(Bend_Meter_X, top, 6, Row_Height));
}

void Display_Draw_Mute_Lamp(int channel, bool muted) {
    State& display = Display();
    State_Guard guard;
    if (!display.created || !Valid_Channel(channel)) return;
    const Canvas_Rect rect = Rect_Of(4, Top_Of(channel), 6, Row_Height);
    Canvas_Fill_Rect(display.canvas, rect, muted ? Lamp_Muted : Lamp_Sounding);
    Canvas_Invalidate(display.canvas, rect);
}

void Display_Show_Tempo(int bpm) {
    State_Guard guard;
    if (Display().created) Draw_Value(Tempo_Value, Formatted("%4d", bpm));
}

void Display_Show_Time(int seconds) {
    State_Guard guard;
    // 125 seconds read "2:05". Minutes run on past 59.
    if (Display().created) Draw_Value(Time_Value, Formatted("%d:%02d", seconds / 60, seconds % 60));
}

void Display_Show_Bar_Beat(int bar, int beat) {
    State& display = Display();
    State_Guard guard;
    if (!display.created) return;
    // The previous beat's lamp, or the bar's last one at beat 0, is dimmed before the new one is
    // lit. With one beat per bar both are the same lamp, and the other order would leave it dark.
    // Only that one lamp is dimmed, so the beats are expected in sequence.
    Draw_Beat_Lamp(beat > 0 ? beat - 1 : View_State.beats_per_bar - 1, false);
    Draw_Beat_Lamp(beat, true);
    // Beats count from 0 inside and from 1 on the screen: bar 4, beat 0 reads "4:01".
    Draw_Value(Bar_Value, Formatted("%d:%02d", bar, beat + 1));
}

void Display_Show_Time_Signature(int beats_per_bar) {
    State& display = Display();
    State_Guard guard;
    if (!display.created) return;
    const int count = Lamps_On_Canvas(beats_per_bar);
    for (int beat = 0; beat < count; ++beat) Draw_Beat_Lamp(beat, false);
    // Lamps left over from a longer bar are removed. Going from 4 beats to 3 dims lamps 0 to 2 and
    // restores the background at x 436.
    for (int beat = count; beat < display.beat_lamps; ++beat) {
        Canvas_Fill_Rect(display.canvas, Rect_Of(400 + 12 * beat, 390, 8, 5), std::nullopt);
        Canvas_Invalidate(display.canvas, Rect_Of(400 + 12 * beat, 390, 8, 5));
    }
    display.beat_lamps = count;
}

void Display_Show_Max_Poly(int count) {
    State_Guard guard;
    if (Display().created) Draw_Value(Poly_Value, Formatted("%3d", count));
}

void Display_Draw_Mode_Icon(int mode) {
    State& display = Display();
    State_Guard guard;
    // A mode outside the three known ones keeps the icon shown before, and the index below stays
    // within the table.
    if (!display.created || mode < Mode_GM || mode > Mode_XG) return;
    Canvas_Fill_Rect(display.canvas, Rect_Of(Icon_X, Icon_Y, Picture_Size, Picture_Size), std::nullopt);
    Draw_Picture(display.mode_icons[mode - 1], Icon_X, Icon_Y);
}

void Display_Draw_Bitmap(const std::array<uint16_t, 16>& rows) {
    State& display = Display();
    State_Guard guard;
    if (!display.created) return;
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column) {
            // The highest bit is the leftmost dot: a row of 0x8001 lights columns 0 and 15. Each
            // dot is 2 by 2 pixels, so 16 of them fill the 32-pixel picture.
            const bool lit = rows[row] >> (15 - column) & 1;
            Canvas_Fill_Rect(display.canvas, Rect_Of(Dots_X + 2 * column, Dots_Y + 2 * row, 2, 2),
                             lit ? std::optional<uint32_t>(Picture_Dot) : std::nullopt);
        }
    Canvas_Invalidate(display.canvas, Rect_Of(Dots_X, Dots_Y, Picture_Size, Picture_Size));
}

void Display_Add_Text_Line(const std::string& text) {
    State& display = Display();
    State_Guard guard;
    if (!display.created) return;
    // The line holds 79 characters, not bytes: a cut inside a character of a UTF-8 text would
    // make the whole line read as single bytes.
    std::string line = Gui_Text(text.substr(0, text.find('\0')));
    // Counted after Gui_Text and after the cut at the first zero byte, so the length is that of
    // the text as shown. Shorter lines are filled with spaces to the same 79 characters.
    const glong characters = g_utf8_strlen(line.data(), gssize(line.size()));
    if (characters > Line_Length) line.resize(size_t(g_utf8_offset_to_pointer(line.data(), Line_Length) - line.data()));
    else line.append(size_t(Line_Length - characters), ' ');
    // The first three lines fill the display from the top, each drawn alone. After that every new
    // line pushes the oldest out, and all three have to be redrawn.
    if (display.lines_used < 3) {
        display.lines[display.lines_used] = line;
        Draw_Text_Line(display.lines_used++);
        return;
    }
    display.lines[0] = display.lines[1];
    display.lines[1] = display.lines[2];
    display.lines[2] = line;
    for (int index = 0; index < 3; ++index) Draw_Text_Line(index);
}

void Display_Set_View(int view) {
    State& display = Display();
    // The setting is stored even when there is no window, and Display_Create_Window picks it up
    // later.
    View_Setting_Set(view);
    State_Guard guard;
    if (!display.created) return;
    Canvas& canvas = display.canvas;
    // The rulers and notes of the two views lie at different places, so all three areas are
    // cleared. The bend meter lies within the note area and goes with it.
    Canvas_Fill_Rect(canvas, Digit_Strip, std::nullopt);
    Canvas_Fill_Rect(canvas, Lower_Dot_Row, std::nullopt);
    Canvas_Fill_Rect(canvas, Note_Area, std::nullopt);
    // The view is read back from the setting, which has the last word on its value. It has to be
    // in place before the ruler, as the spacing depends on it.
    display.view = View_Setting_Get();
    Draw_Ruler();
    if (display.view == View_Keyboard)
        for (int channel = 0; channel < Channel_Count; ++channel)
            if (display.used[channel]) Draw_Keyboard(channel);
    // The sounding notes come after the keyboards, which would otherwise cover the pressed keys.
    for (int i = 0; i < View_State.note_count; ++i) {
        const Active_Note& note = View_State.notes[i];
        Draw_Note_Shape(note.channel, note.note, note.velocity);
    }
    Canvas_Invalidate(canvas);
}

int Display_Get_View() {
    State_Guard guard;
    return Display().view;
}

// Hands out the canvas without the lock, so a caller must hold State_Guard while another thread
// may draw.
Canvas& Display_Canvas() { return Display().canvas; }

// Returns copies, so the caller can read them after the lock is gone. Lines not yet used are empty
// strings.
std::array<std::string, 3> Display_Text_Lines() {
    State_Guard guard;
    return Display().lines;
}

int Display_Text_Lines_Used() {
    State_Guard guard;
    return Display().lines_used;
}

// ---- The hooks --------------------------------------------------------------------------------

void Display_Hooks::Display_Draw_Note(int channel, int note, int velocity) { Tembrix::Display_Draw_Note(channel, note, velocity); }
// The hooks carry the same names as the free functions, so the namespace must be written out;
// without it a call would look up the member itself.
void Display_Hooks::Display_Show_Controller(int channel, int controller, int value) {
    Tembrix::Display_Show_Controller(channel, controller, value);
}
void Display_Hooks::Display_Draw_Channel_Name(int channel) {
    // The mask only keeps the table index in range. The channel is passed on unmasked, and the
    // drawing function drops one that is out of range.
    Tembrix::Display_Draw_Channel_Name(channel, View_State.channels[channel & 0x0F].program);
}
void Display_Hooks::Display_Show_Pitch_Bend(int channel) { Tembrix::Display_Show_Pitch_Bend(channel, View_State.channels[channel & 0x0F].bend); }
void Display_Hooks::Display_Draw_Mute_Lamp(int channel) { Tembrix::Display_Draw_Mute_Lamp(channel, View_State.channels[channel & 0x0F].muted); }
void Display_Hooks::Display_Show_Tempo(int bpm) { Tembrix::Display_Show_Tempo(bpm); }
void Display_Hooks::Display_Show_Time(int seconds) { Tembrix::Display_Show_Time(seconds); }
void Display_Hooks::Display_Show_Bar_Beat(int bar, int beat) { Tembrix::Display_Show_Bar_Beat(bar, beat); }
void Display_Hooks::Display_Show_Time_Signature(int beats_per_bar) { Tembrix::Display_Show_Time_Signature(beats_per_bar); }
void Display_Hooks::Display_Draw_Mode_Icon(int mode) { Tembrix::Display_Draw_Mode_Icon(mode); }
void Display_Hooks::Display_Draw_Bitmap(const std::array<uint16_t, 16>& rows) { Tembrix::Display_Draw_Bitmap(rows); }
void Display_Hooks::Display_Show_Max_Poly(int count) { Tembrix::Display_Show_Max_Poly(count); }
// The first argument is not used: texts of every kind go to the same three lines.
void Display_Hooks::Display_Add_Text_Line(int, const std::string& text) { Tembrix::Display_Add_Text_Line(text); }
void Display_Hooks::Display_Reset() { Tembrix::Display_Reset(); }

}  // namespace Tembrix
