// The tonality diamond's handlers: drawing the grid, playing its cells, the chord and information
// lines, tilting and mirroring.
#include <glibmm/main.h>

#include <array>
#include <cmath>
#include <numeric>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/draw_accidentals_cairo.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/small_labels.hpp"
#include "gui/theme_colours.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"
#include "views/analyse/diamond_dialog.hpp"
#include "views/view_drawing.hpp"

namespace Diamond_Dialog_Pkg::Callbacks {

namespace {

using Pos_Set::Position;

// The one state that painting, playing and the pointer share. Draw_Diamond writes Geometry and the
// pointer handlers read it, so a click is resolved against the picture last painted. Selection
// holds the sounding cells in striking order, Channel_Cells the same cells by channel slot, and a
// change to one has to reach the other. A Position is (column, row), both counted from 1.
struct Diamond_State {
    Diamond Grid;
    Layout Geometry;
    bool Tilted = false;
    bool Mirrored = false;
    Pos_Set::Position_Set Selection{16};
    std::array<Position, 16> Channel_Cells;
    // The cell the pointer was last in: a motion strikes only when it enters another one.
    Position Last_Cell = None;
    Globals::Colour16 Cell_Colour{65535, 64765, 61680};
    Globals::Colour16 Exact_Colour;
    // With ratios shown, the size of the label drawn last; with note names, a nominal size set by
    // On_Names_Toggled that places every name alike.
    int Label_Width = 0;
    int Label_Height = 0;
    Diamond_State() { Channel_Cells.fill(None); }
};
Diamond_State State;

std::string Display(std::string_view text) { return Scale_Win_Interface::To_Display_Text(text); }

// The cell's ratio in lowest terms: identities 6 and 4 give 3/2. The gcd cannot be zero, because
// an identity is at least 1.
Ratio Reduced_Ratio(int column, int row) {
    Ratio r = State.Grid.Cell_Ratio(column, row);
    const int32_t g = std::gcd(r.N, r.D);
    return {r.N / g, r.D / g};
}

// Octaves above 1/1: 3/2 gives about 0.585 and 1/2 gives -1. Common factors cancel in the
// division, so the ratio need not be reduced first.
double Pitch_Of_Cell(const Position& cell) {
    const Ratio r = State.Grid.Cell_Ratio(cell.X, cell.Y);
    return std::log2(static_cast<double>(r.N) / r.D);
}

void Move_To(const Cairo::RefPtr<Cairo::Context>& cr, int x, int y, bool first) {
    const Point p = Tilt_Map(State.Geometry, x, y);
    if (first)
        cr->move_to(p.X, p.Y);
    else
        cr->line_to(p.X, p.Y);
}

// The polygon of the rectangle (x0, y0) .. (x1, y1) through the tilt mapping.
void Mapped_Polygon(const Cairo::RefPtr<Cairo::Context>& cr, int x0, int y0, int x1, int y1) {
    // The corners are mapped one at a time, since a tilted cell is no longer parallel to the axes
    // and cr->rectangle could not describe it.
    Move_To(cr, x0, y0, true);
    Move_To(cr, x1, y0, false);
    Move_To(cr, x1, y1, false);
    Move_To(cr, x0, y1, false);
    cr->close_path();
}

// Holds references, so it must not outlive the font descriptions it was made from. A null Widget
// leaves note names undrawn; ratios need no widget.
struct Fonts {
    const Pango::FontDescription& Ratio_Font;
    const Pango::FontDescription& Small_Font;
    const Pango::FontDescription& Name_Font;
    Gtk::Widget* Widget;
};

// A cell whose ratio is itself a degree takes Exact_Colour, a darker shade of Cell_Colour; one
// that reaches a degree only through the period takes Cell_Colour.
void Set_Cell_Source(const Cairo::RefPtr<Cairo::Context>& cr, bool exact, bool sounding, Point corner) {
    const Globals::Colour16 colour = exact ? State.Exact_Colour : State.Cell_Colour;
    if (!sounding) {
        View_Drawing::Set_Source(cr, colour);
        return;
    }
    // Sounding: from the cell's colour at its first corner down to red over one cell height.
    const Cairo::RefPtr<Cairo::LinearGradient> gradient =
        Cairo::LinearGradient::create(0, 0, 0, State.Geometry.Cell_Height);
    gradient->add_color_stop_rgb(0, colour.red / 65536.0, colour.green / 65536.0, colour.blue / 65536.0);
    gradient->add_color_stop_rgb(1, 1, 0, 0);
    // A pattern's matrix leads from the drawing to the pattern, so the negative shift puts the
    // gradient's start at the corner. With the corner at y = 120 and cells 40 high, y = 120 has
    // the cell's colour and y = 160 is full red. A tilted cell also reaches about one cell height
    // below its top corner, so the same gradient fits it.
    Cairo::Matrix matrix = Cairo::translation_matrix(-corner.X, -corner.Y);
    gradient->set_matrix(matrix);
    cr->set_source(gradient);
}

// Serves both the picture and the overlay of sounding cells. Row comes before column here, the
// reverse of a Position's X and Y.
void Draw_Cell(const Cairo::RefPtr<Cairo::Context>& cr, const Fonts& fonts, int row, int column, bool sounding,
               Globals::Colour16 outline, Globals::Colour16 label) {
    // A cell outside the scale is left out, so the grey laid down by Draw_Diamond shows through.
    if (!State.Grid.In_Scale_Cell(row, column)) return;
    const Layout& l = State.Geometry;
    cr->save();
    cr->set_line_width(l.Line_Width);
    const int x0 = l.Cell_Width * (column - 1);
    const int y0 = l.Cell_Height * (row - 1);
    const int x1 = x0 + l.Cell_Width;
    const int y1 = y0 + l.Cell_Height;
    Set_Cell_Source(cr, State.Grid.Exact_Cell(row, column), sounding, Tilt_Map(l, x0, y0));
    if (l.Tilted)
        Mapped_Polygon(cr, x0, y0, x1, y1);
    else
        cr->rectangle(x0, y0, l.Cell_Width, l.Cell_Height);
    // fill() empties the current path, so the outline has to build it again.
    cr->fill();
    View_Drawing::Set_Source(cr, outline);
    if (l.Tilted)
        Mapped_Polygon(cr, x0, y0, x1, y1);
    else
        cr->rectangle(x0 + l.Inset, y0 + l.Inset, l.Cell_Width - l.Inset, l.Cell_Height - l.Inset);
    cr->stroke();

    const Ratio r = Reduced_Ratio(column, row);
    const Point anchor = Tilt_Map(l, column * l.Cell_Width - l.Cell_Width / 2, row * l.Cell_Height - l.Cell_Height / 2);
    View_Drawing::Set_Source(cr, label);
    if (!Show_Names) {
        const Pango::FontDescription& font = l.Cell_Width >= 32 ? fonts.Ratio_Font : fonts.Small_Font;
        Glib::RefPtr<Pango::Layout> layout = View_Drawing::Text_Layout(cr, font, Ratio_Text(r.N, r.D));
        View_Drawing::Text_Size size = View_Drawing::Size_Of(layout);
        // A whole number loses its "/1" where the label would crowd the cell: in a cell 30 wide,
        // "16/1" measuring 28 or more becomes "16". Other ratios keep both terms at any width.
        if (r.D == 1 && size.width >= l.Cell_Width - 2) {
            layout = View_Drawing::Text_Layout(cr, font, std::to_string(r.N));
            size = View_Drawing::Size_Of(layout);
        }
        State.Label_Width = size.width;
        State.Label_Height = size.height;
        cr->move_to(anchor.X - State.Label_Width / 2, anchor.Y - State.Label_Height / 2);
        layout->show_in_cairo_context(cr);
    } else if (fonts.Widget != nullptr) {
        const std::string name = Pitch_Notations::Note_Name_Image(Pitches::From_Fraction(r.N, r.D),
                                                                  Pitch_Notations::Current_Notation,
                                                                  Scale_Desktop::Offset_Pitch, Scale_Desktop::Tolerance);
        const auto nearest = [](double v) { return static_cast<int>(std::lround(v)); };
        // With a nominal label size of 20 by 8, the name starts 15 + 3 = 18 pixels left of the
        // centre and 8 above it.
        Draw_Accidentals::Draw_Note_Label_Cr(*fonts.Widget, fonts.Name_Font, cr, Pitch_Notations::Current_Notation, name,
                                             nearest(anchor.X) - (3 * State.Label_Width) / 4 - 3,
                                             nearest(anchor.Y) - State.Label_Height);
    }
    cr->restore();
}

// The sounding cells, drawn over the picture.
void Draw_Sounding(const Cairo::RefPtr<Cairo::Context>& cr, const Fonts& fonts) {
    // Over the red a ratio is written in Cell_Colour, whereas a note name keeps the colour it has
    // in the picture below.
    const Globals::Colour16 label = Show_Names ? Globals::Colour16{} : State.Cell_Colour;
    for (const Position& cell : State.Selection) Draw_Cell(cr, fonts, cell.Y, cell.X, true, State.Cell_Colour, label);
}

Fonts Window_Fonts(Diamond_Dialog_Record& window) {
    return {window.Ratio_Font, window.Small_Font, window.Name_Font, window.Drawing_Area};
}

// The painter captures nothing: each time it runs it looks up the window and reads the Selection
// of that moment, so no window pointer is kept beyond its life.
void Show_Overlay() {
    Diamond_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    if (State.Selection.Is_Empty()) {
        window->Drawing_Area->Clear_Overlay();
        return;
    }
    window->Drawing_Area->Set_Overlay([](const Cairo::RefPtr<Cairo::Context>& cr) {
        if (Diamond_Dialog_Record* w = Instance()) Draw_Sounding(cr, Window_Fonts(*w));
    });
}

void Set_Lines(const std::string& chord, const std::string& scale) {
    Diamond_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    // The label is tested as well as the flag, because it exists only if the flag was set when the
    // window was built.
    if (Show_Chord && window->Info_Label_2 != nullptr) window->Info_Label_2->set_text(Display(chord));
    window->Info_Label_3->set_text(Display(scale));
}

// The cells are handed over in striking order and Selected_Chord sorts them. With nothing sounding
// both lines come back empty, which blanks the labels.
void Show_Selected_Chord() {
    std::vector<Ratio> sounding;
    for (const Position& cell : State.Selection) sounding.push_back(Reduced_Ratio(cell.X, cell.Y));
    const Chord_Lines lines = Selected_Chord(sounding, Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch,
                                             Scale_Desktop::Tolerance);
    Set_Lines(lines.Chord, lines.Scale_Line);
}

// The slot a cell sounds on, or -1. The first match is enough, because Play_Cell refuses a cell
// that already sounds. The argument must not be None, which would match a free slot.
int Slot_Of(const Position& cell) {
    for (int slot = 0; slot < 16; ++slot)
        if (State.Channel_Cells[static_cast<size_t>(slot)] == cell) return slot;
    return -1;
}

// Leaves Selection to the caller, so a loop over Selection can call this without changing the set
// it walks through.
void Release_Cell(const Position& cell) {
    const int slot = Slot_Of(cell);
    if (slot < 0) return;
    Scale_Sound::Note_Off_Channel(slot);
    State.Channel_Cells[static_cast<size_t>(slot)] = None;
}

void Play_Cell(const Position& cell) {
    // Refused are a cell outside the scale, one already sounding, and one beyond the limit, which
    // is the smaller of the set's capacity and the enabled channels: with 10 channels enabled the
    // eleventh cell is ignored.
    if (!State.Grid.In_Scale_Cell(cell.Y, cell.X) || State.Selection.Is_Member(cell) ||
        State.Selection.Extent() >= std::min(State.Selection.Max(), static_cast<int>(Scale_Sound::Enabled_Channel_Count())))
        return;
    try {
        const int channel = Scale_Sound::Next_Free_Channel(true);
        Scale_Sound::Play_Pitch(channel, Pitch_Of_Cell(cell));
        // Recorded only after Play_Pitch has returned, so when the channels run out neither record
        // holds a silent cell.
        State.Selection.Add(cell);
        State.Channel_Cells[static_cast<size_t>(channel)] = cell;
    } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
        return;
    }
    Show_Overlay();
    Show_Selected_Chord();
}

// A silent cell is played; a sounding one has its pitch sent to its channel again and keeps its
// slot and its place in Selection.
void Restrike_Cell(const Position& cell) {
    if (!State.Selection.Is_Member(cell)) {
        Play_Cell(cell);
        return;
    }
    const int slot = Slot_Of(cell);
    if (slot >= 0) Scale_Sound::Change_Channel_Pitch(slot, Pitch_Of_Cell(cell));
}

void Clear_Selection() {
    // The notes go off before the set is emptied, because the set tells which cells to release.
    for (const Position& cell : State.Selection) Release_Cell(cell);
    State.Selection.Clear();
    Show_Overlay();
    Set_Lines("", "");
}

bool Move_Over() { return Scale_Sound::Play_Move_Over(); }
// Move-over mode wins when both settings are on; releasing the button then silences the cells as
// without legato.
bool Legato() { return !Move_Over() && Scale_Sound::Play_Legato(); }

void Redraw() {
    if (Diamond_Dialog_Record* window = Instance()) {
        window->Drawing_Area->Redraw();
        Show_Overlay();
    }
}

void Update_Labels() {
    Diamond_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    Notation_Label_Pkg::Update(*window->Notation_Label);
    Orvel_Tooltips::Set_Tooltip(*window->Tilt_Button, Tilt_Tooltip(State.Tilted));
}

}  // namespace

void Compute_Diamond() {
    State.Grid = Callbacks::Compute_Diamond(Scale_Desktop::Current_Scale(), Max_Factors(), State.Mirrored);
    Update_Labels();
}

void Draw_Diamond(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height, const Pango::FontDescription& ratio_font,
                  const Pango::FontDescription& small_font, const Pango::FontDescription& name_font, Gtk::Widget* widget) {
    // Renewed before any drawing, as Move_To and Draw_Cell read the geometry from State.
    State.Geometry = Layout_Of(width, height, State.Grid.K(), State.Tilted);
    const Layout& l = State.Geometry;
    cr->save();
    cr->set_source_rgb(0.55, 0.55, 0.55);
    Mapped_Polygon(cr, 0, 0, l.Draw_Width, l.Draw_Height);
    cr->fill();
    const Fonts fonts{ratio_font, small_font, name_font, widget};
    for (int row = 1; row <= State.Grid.K(); ++row)
        for (int column = 1; column <= State.Grid.K(); ++column)
            Draw_Cell(cr, fonts, row, column, false, Globals::Dark_Blue(), Globals::Colour16{});
    const std::string message = Message_Line(State.Grid);
    if (!message.empty()) {
        Theme_Colours::Set_Readable(cr, 1, 0, 0);
        cr->set_font_size(12);
        // The baseline lies 14 pixels below the graph, within the 18 that Layout_Of keeps free.
        cr->move_to(4, l.Draw_Height + 14);
        cr->show_text(Display(message));
    }
    cr->restore();
}

void Init_Diamond(Diamond_Dialog_Record& window) {
    // The state outlives the window, so what belonged to the previous one is emptied here; Tilted
    // and Mirrored stay as they were.
    State.Last_Cell = None;
    State.Selection.Clear();
    State.Channel_Cells.fill(None);
    State.Cell_Colour = View_Drawing::Colour_Setting("Lattice_Clr_White", "#FFFDF0");
    const auto dim = [](std::uint16_t c) { return static_cast<std::uint16_t>(std::lround(c * 0.88)); };
    State.Exact_Colour = {dim(State.Cell_Colour.red), dim(State.Cell_Colour.green), dim(State.Cell_Colour.blue)};
    window.Drawing_Area->Set_Cursor(Gdk::HAND1);
    if (!Orvel_Ini::Get_Boolean("Diamond_Show_Numbers", true)) window.Info_Frame->hide();
    Compute_Diamond();
    // Balanced by Close_Output in On_Destroy.
    Scale_Sound::Open_Output();
    using Callback_Support::Guarded;
    // Destruction waits for the idle loop: done here, it would take the button away while its own
    // signal is still being delivered.
    window.Close_Button->signal_clicked().connect(
        Guarded([] { Glib::signal_idle().connect_once([] { Destroy_Window(); }); }));
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            Glib::signal_idle().connect_once([] { Destroy_Window(); });
            // True stops GTK's own handling of the close request, so the window stays until the
            // idle call destroys it.
            return true;
        },
        true));
    window.Tilt_Button->signal_clicked().connect(Guarded([] { On_Tilt_Clicked(); }));
    window.Mirror_Button->signal_clicked().connect(Guarded([] { On_Mirror_Clicked(); }));
    window.Save_Button->signal_clicked().connect(Guarded([] {
        if (Diamond_Dialog_Record* w = Instance())
            w->Drawing_Area->Save_Png(w, Gdk::Rectangle(0, 0, State.Geometry.Draw_Width + State.Geometry.Line_Width,
                                                        State.Geometry.Draw_Height + State.Geometry.Line_Width));
    }));
    window.Names_Radio->signal_toggled().connect(Guarded([] { On_Names_Toggled(); }));
    window.Notation_Label->signal_button_press_event().connect(Guarded(
        [](GdkEventButton*) {
            Callback_Support::Set_Notation(Instance(), false);
            return false;
        },
        false));
    window.Drawing_Area->signal_button_press_event().connect(Guarded(
        [](GdkEventButton* e) {
            // GTK reports a double click as an extra event besides the two ordinary presses; the
            // type test keeps it from striking once more.
            if (e->button == 1 && e->type == GDK_BUTTON_PRESS)
                On_Press(static_cast<int>(e->x), static_cast<int>(e->y), e->state);
            return false;
        },
        false));
    window.Drawing_Area->signal_button_release_event().connect(Guarded(
        [](GdkEventButton* e) {
            if (e->button == 1) On_Release(e->state);
            return false;
        },
        false));
    window.Drawing_Area->signal_motion_notify_event().connect(Guarded(
        [](GdkEventMotion* e) {
            Diamond_Dialog_Record* w = Instance();
            if (w == nullptr) return false;
            const View_Area_Pkg::Pointer at = w->Drawing_Area->Pointer_Position(e);
            On_Motion(at.x, at.y, at.state);
            return false;
        },
        false));
    window.Drawing_Area->Set_Painter([](const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
        Diamond_Dialog_Record* w = Instance();
        if (w == nullptr) return;
        // Exceptions are reported here instead of travelling up into GTK's drawing.
        try {
            Draw_Diamond(cr, width, height, w->Ratio_Font, w->Small_Font, w->Name_Font, w->Drawing_Area);
        } catch (...) {
            Callback_Support::Bug_Report_Box(std::current_exception(), true);
        }
    });
    // Both routines look the window up themselves, so a call while it is closed does nothing.
    Globals::Register_Update_Routine("Diamond_Dialog_Pkg.Callbacks.Update", [](bool, bool) { Update(); });
    Globals::Register_Update_Routine("Diamond_Dialog_Pkg.Callbacks.Update_Instrument",
                                     [](bool, bool) { Update_Instrument(); });
    Show_Overlay();
}

void On_Destroy(Diamond_Dialog_Record& window) {
    try {
        for (int slot = 0; slot < 16; ++slot) {
            if (State.Channel_Cells[static_cast<size_t>(slot)] == None) continue;
            Scale_Sound::Note_Off_Channel(slot);
            State.Channel_Cells[static_cast<size_t>(slot)] = None;
        }
        State.Selection.Clear();
        Scale_Sound::Close_Output();
        // Read here because the allocation lasts only as long as the window.
        Orvel_Ini::Set_Integer_Pair("Diamond_Dialog_Size", window.get_allocated_width(), window.get_allocated_height());
    } catch (...) {
        Callback_Support::Bug_Report_Box(std::current_exception(), false);
    }
}

void Update() {
    if (Instance() == nullptr) return;
    Compute_Diamond();
    Redraw();
}

void Update_Instrument() {
    if (Diamond_Dialog_Record* window = Instance()) Inst_Label_Pkg::Update(*window->Instrument_Label);
}

void On_Tilt_Clicked() {
    State.Tilted = !State.Tilted;
    // The tilt does not alter the grid, but this call also runs Update_Labels, which gives the
    // button the tooltip for the opposite turn.
    Compute_Diamond();
    Redraw();
}

// The notes sound on while their cells move. Mirroring reverses the identities and swaps the
// ratio's terms, so the ratio at column c, row r turns up at column k + 1 - r, row k + 1 - c: with
// k = 5, column 2, row 5 moves to column 1, row 4. Selection and Channel_Cells must both follow,
// since Slot_Of finds a note by its cell.
void On_Mirror_Clicked() {
    State.Mirrored = !State.Mirrored;
    const int k = State.Grid.K();
    const auto mirror = [k](const Position& p) { return Position{k - p.Y + 1, k - p.X + 1}; };
    Pos_Set::Position_Set mirrored(16);
    for (const Position& cell : State.Selection) mirrored.Add(mirror(cell));
    State.Selection = mirrored;
    // None is skipped: its coordinates are the lowest int, and k minus that would overflow.
    for (Position& cell : State.Channel_Cells)
        if (!(cell == None)) cell = mirror(cell);
    Compute_Diamond();
    Redraw();
}

// Flips the flag without asking the button, so the two must agree when the handler is connected.
// The signal comes both when "_Note names" goes on and when it goes off, so connecting this one
// button is enough.
void On_Names_Toggled() {
    Show_Names = !Show_Names;
    Diamond_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    if (Show_Names) {
        // A "W" measuring 10 by 16 gives 20 and 8. Ratios need no such step, as Draw_Cell measures
        // each of them.
        const View_Drawing::Text_Size size = View_Drawing::Size_Of(window->Drawing_Area->create_pango_layout("W"));
        State.Label_Width = 2 * size.width;
        State.Label_Height = size.height / 2;
    }
    Redraw();
}

void On_Press(int px, int py, unsigned state) {
    const bool shift = (state & GDK_SHIFT_MASK) != 0;
    const bool control = (state & GDK_CONTROL_MASK) != 0;
    // Comes before the test for a cell, so in legato mode a plain press beside the graph silences
    // the held chord.
    if (Legato() && !shift && !control) Clear_Selection();
    const Cell at = Pointer_Cell(State.Geometry, px, py);
    if (!at.Inside) return;
    const Position cell{at.Column, at.Row};
    if (control) {
        Restrike_Cell(cell);
    } else if (shift && State.Selection.Is_Member(cell)) {
        // Shift takes just this cell out of the chord; on a silent cell it falls through to
        // Play_Cell, which adds it.
        State.Selection.Remove(cell);
        Release_Cell(cell);
        Show_Overlay();
        Show_Selected_Chord();
    } else {
        Play_Cell(cell);
    }
    // Without this, the next motion inside the same cell with the button down would count as
    // entering it and sound again a cell that Shift has just taken out.
    State.Last_Cell = cell;
}

void On_Release(unsigned state) {
    // Shift or Control keeps the notes, so a chord can be built over several clicks; in legato
    // mode they last until the next plain press.
    if ((state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK)) == 0 && !Legato()) Clear_Selection();
}

void On_Motion(int px, int py, unsigned state) {
    Diamond_Dialog_Record* window = Instance();
    const bool free_hand = (state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK | GDK_BUTTON1_MASK)) == 0;
    const bool held = (state & GDK_BUTTON1_MASK) != 0;
    const Cell at = Pointer_Cell(State.Geometry, px, py);
    if (!at.Inside) {
        if (window != nullptr) window->Info_Label_1->set_text("");
        if (Move_Over() && free_hand) {
            Clear_Selection();
            // Forgotten so that coming back into the same cell strikes it again.
            State.Last_Cell = None;
        }
        return;
    }
    const Position cell{at.Column, at.Row};
    // Leaves at most the cell under the pointer sounding, and that one goes on without a new
    // attack. With Shift or Control held the block is skipped, so the cells add up.
    if (Move_Over() && free_hand) {
        const bool kept = State.Selection.Is_Member(cell);
        for (const Position& other : State.Selection)
            if (!(other == cell)) Release_Cell(other);
        State.Selection.Clear();
        if (kept) {
            State.Selection.Add(cell);
        } else {
            Set_Lines("", "");
        }
        Show_Overlay();
    }
    // With the button held, a sweep adds each playable cell it enters up to Play_Cell's limit; in
    // move-over mode no button is needed.
    if (!(cell == State.Last_Cell) && (held || Move_Over())) {
        if ((state & GDK_CONTROL_MASK) != 0)
            Restrike_Cell(cell);
        else
            Play_Cell(cell);
    }
    State.Last_Cell = cell;
    if (window != nullptr) {
        // Shown for a cell outside the scale too, although it cannot be played.
        const Ratio r = Reduced_Ratio(cell.X, cell.Y);
        window->Info_Label_1->set_text(Display(Info_Line(r, Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch,
                                                         Scale_Desktop::Tolerance, Scale_Desktop::Base_Frequency)));
    }
}

// Only forgets: no note is switched off, and Show_Names, which lies outside the struct, keeps its
// value.
void Reset_State() { State = Diamond_State{}; }

const Diamond& Current_Diamond() { return State.Grid; }
const Layout& Current_Layout() { return State.Geometry; }
bool Tilted() { return State.Tilted; }
bool Mirrored() { return State.Mirrored; }
const Pos_Set::Position_Set& Selection() { return State.Selection; }
// at() throws std::out_of_range for a slot outside 0 .. 15; the cast turns a negative one into a
// huge index, which is refused as well.
Pos_Set::Position Channel_Cell(int slot) { return State.Channel_Cells.at(static_cast<size_t>(slot)); }

}  // namespace Diamond_Dialog_Pkg::Callbacks
