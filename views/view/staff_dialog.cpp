// The Notation Example window: building it, drawing the staff, stepping and playing the degree.
#include "views/view/staff_dialog.hpp"

#include <cairomm/surface.h>
#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/grid.h>
#include <gtkmm/separator.h>

#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/draw_accidentals_cairo.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/offset_completion.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/play_button.hpp"
#include "gui/window_registry.hpp"
#include "gui/theme_colours.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "sound/scale_sound.hpp"
#include "tuning/midi_general_midi.hpp"
#include "views/view/staff_geometry.hpp"
#include "views/view_drawing.hpp"
#include "views/view_window.hpp"

namespace Staff_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;
using Pitch_Notations::Notation_Code;
namespace Geometry = Callbacks;

// Shows one degree of the current scale as a note on a staff, with the names, pitch and controls
// around it, and plays it over MIDI. The degree spin drives everything: a change of its value, by
// hand or by a left click on the staff, asks for a repaint and restarts a sounding note. The
// repaint reads the scale, the notation and the offset afresh and also refreshes the labels, the
// offset entry and the sensitivity of the widgets. Handlers share State and fetch the window
// through Instance, which gives null once it is closed. The MIDI output must be opened before a
// note starts and closed after it stops.
View_Window::Single_Window<Staff_Dialog_Record> The_Window;

// The module state; it outlives the window.
struct Staff_State {
    // The y from which the staff is laid out: its lines lie 13 to 37 pixels below it. Each repaint
    // computes it again from the height of the drawing area.
    int Staff_Top = 60;
    // The y of the note painted last, which a left click compares with the pointer to choose
    // between up and down. Where two enharmonic names are drawn, the second one's position stays
    // here.
    int Note_Y = 60;
    bool Use_Tolerance = true;
    // True while a note started by this window sounds. It keeps a second note from starting and
    // tells Stop_Note that there is one to end.
    bool Playing = false;
    // Meaningful while Playing is true: the channel that must get the note off.
    int Play_Channel = 0;
    // The Play button is down and holds the MIDI output. While it is, the right mouse button
    // neither starts nor stops a note.
    bool Play_Active = false;
    // The right button holds the MIDI output for the note it plays.
    bool Held_Output = false;
    // Null when the picture could not be loaded, so it is tested before use.
    Cairo::RefPtr<Cairo::ImageSurface> Clef_Surface;
    Cairo::RefPtr<Cairo::ImageSurface> Head_Surface;
    // A record of the last repaint (texts, notes, staff position), emptied when the next one
    // starts.
    Callbacks::Drawing_Record Drawing;
};
Staff_State State;

std::string Display(std::string_view text) { return Scale_Win_Interface::To_Display_Text(text); }

int Shown_Degree(const Staff_Dialog_Record& window) {
    // Rounds halves away from zero, the same on both sides: 2.5 gives 3 and -2.5 gives -3. A plain
    // cast would cut towards zero and turn 2.9999 into 2.
    const double v = window.Degree_Spin->get_value();
    return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

// A text at (X, Y) with its top left corner there.
void Show_Layout(const Cairo::RefPtr<Cairo::Context>& cr, const char* font, std::string_view text, double x, double y) {
    View_Drawing::Show_Text(cr, Pango::FontDescription(font), Display(text), x, y);
    // The record keeps the text as it was passed in, before its conversion for display.
    State.Drawing.Texts.emplace_back(text);
}

// A text of font size 10 in red with its baseline origin at (X, Y).
void Show_Red(const Cairo::RefPtr<Cairo::Context>& cr, std::string_view text, double x, double y) {
    Theme_Colours::Set_Readable(cr, 1, 0, 0);
    cr->set_font_size(10);
    cr->move_to(x, y);
    cr->show_text(Display(text));
    State.Drawing.Texts.emplace_back(text);
}

void Draw_Note(Staff_Dialog_Record& window, const Cairo::RefPtr<Cairo::Context>& cr, std::string_view text, int octave,
               int x, Notation_Code sys) {
    if (text.empty()) return;
    const int top = State.Staff_Top;
    // The first character of the name, with the octave, gives the height on the staff. It is
    // stored in State before the test below, since the click handler reads it there.
    State.Note_Y = Geometry::Note_Y(text[0], octave, sys, top);
    if (State.Note_Y <= 0) return;
    // The name is split into the part drawn as accidental and head and a deviation, which goes
    // above or below as a small text of its own.
    const Geometry::Deviation_Split split = Geometry::Split_Deviation(text, sys);
    Theme_Colours::Set_Foreground(cr);
    if (!split.Deviation.empty())
        View_Drawing::Show_Text(cr, Pango::FontDescription("Times New Roman 8"), split.Deviation, x,
                                Geometry::Deviation_Y(State.Note_Y, top));
    // The letter is left out with substr(1), because the height of the head already tells it. The
    // call returns the x for the head, so a wide accidental pushes the head to the right.
    const int head_x = Draw_Accidentals::Draw_Accidental(*window.Drawing, window.Small_Font, cr, sys,
                                                         std::string_view(split.Name).substr(1), x, State.Note_Y - 3);
    if (State.Head_Surface) {
        Theme_Colours::Set_Foreground(cr);
        // The head picture serves as a mask: its opacity lets the foreground colour through and
        // its own black is not used, so the note follows the theme.
        cr->mask(State.Head_Surface, head_x, State.Note_Y);
    }
    Theme_Colours::Set_Foreground(cr);
    cr->set_line_width(1);
    const int below = Geometry::Ledgers_Below(State.Note_Y, top);
    const int above = Geometry::Ledgers_Above(State.Note_Y, top);
    for (int k = 1; k <= below; ++k) {
        // A ledger line starts one pixel left of the head and ends at the right edge of the head's
        // 12 pixel picture. The lines for both directions collect in one path, painted by the
        // single stroke after the loops.
        cr->move_to(head_x - 1, Geometry::Ledger_Below_Y(k, top));
        cr->line_to(head_x + 12, Geometry::Ledger_Below_Y(k, top));
    }
    for (int k = 1; k <= above; ++k) {
        cr->move_to(head_x - 1, Geometry::Ledger_Above_Y(k, top));
        cr->line_to(head_x + 12, Geometry::Ledger_Above_Y(k, top));
    }
    cr->stroke();
    State.Drawing.Notes.push_back({split.Name, x, head_x, State.Note_Y, below, above});
}

// The steps of the full drawing after the staff lines; a failure of the arithmetic ends them.
void Draw_Names(Staff_Dialog_Record& window, const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
    const Notation_Code current = Pitch_Notations::Current_Notation;
    // Two systems are in use from here on: sys places the notes on the staff, while current, the
    // one the user chose, gives the name in the label and the text of the offset.
    const Notation_Code sys = Pitch_Notations::Equal_Base_System(current);
    const bool bp_like = sys == Notation_Code::BP || sys == Notation_Code::PBP;
    const int n = Scale_Desktop::Current_Length();
    const Pitches::Pitch& offset = Scale_Desktop::Offset_Pitch;
    Not_Entry_Pkg::Show_Current(*window.Notation_Combo);
    const int d = Shown_Degree(window);
    const Pitches::Pitch p = Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), d);
    // The same condition guards On_Remove_Clicked: degree 0 cannot be removed, nor anything from
    // an empty scale.
    window.Remove_Button->set_sensitive(n > 0 && d != 0);
    std::string pitch_text = Pitch_Functions::Pitch_Image(p, 5);
    // The division is done in floating point and floored so that degrees below the root land in
    // the octave below: with 12 tones, degree -1 gives -1, where integer division would give 0.
    if (n > 0)
        pitch_text += ", oct." + Int_Utilities::Image(static_cast<int32_t>(std::floor(static_cast<double>(d) / n)));
    window.Pitch_Label->set_text(Display(pitch_text));
    // The height of the note in octaves, offset included; its whole part is the octave from which
    // the names are placed.
    double x = Pitches::Log2_Of(p) + Pitches::Log2_Of(offset);
    // The divisor is the base 2 logarithm of 3, so x counts periods of 3/1 instead of octaves. For
    // the pitch 5/1 without offset, 2.3219 / 1.5850 is about 1.465, which falls in period 1.
    if (bp_like) x /= 1.584962500721156;
    const int octave = n > 0 ? static_cast<int>(std::floor(x)) : 0;

    if (State.Clef_Surface) {
        // The clef in the colour of the staff's lines: its picture is the mask.
        Theme_Colours::Set_Foreground(cr);
        cr->mask(State.Clef_Surface, 16, State.Staff_Top);
    }
    Theme_Colours::Set_Foreground(cr);
    cr->set_line_width(1);
    for (int i = 0; i <= 4; ++i) {
        // Five lines, 6 pixels apart. The added half puts a line of width 1 on the middle of a
        // pixel row, so that it is not smeared over two rows.
        cr->move_to(40, State.Staff_Top + 13 + 6 * i + 0.5);
        cr->line_to(width - 24, State.Staff_Top + 13 + 6 * i + 0.5);
    }
    cr->stroke();

    // The entry is rewritten from the scale's offset at each repaint, so a text typed there but
    // not yet applied gives way to the current one.
    std::string offset_text = Pitch_Notations::Scale_Notation_Check(offset, current, Pitches::Unison, 0.3333);
    const size_t first = offset_text.find_first_not_of(' ');
    // Cuts the blanks at both ends: for " A. " the first kept index is 1 and the last is 2, so 2
    // characters remain. A text of blanks alone becomes empty, which also keeps npos out of
    // substr.
    offset_text = first == std::string::npos ? "" : offset_text.substr(first, offset_text.find_last_not_of(' ') - first + 1);
    window.Offset_Entry->set_text(Display(offset_text));
    Offset_Completion_Pkg::Fill(current, window.Offset_Completion);
    if (bp_like) Show_Layout(cr, "Sans Bold 9", sys == Notation_Code::PBP ? "PBP" : "BP", 25, State.Staff_Top - 17);
    // With the check box off, the limit handed to the naming is 1.0 in place of the scale's own
    // tolerance.
    const double tol = State.Use_Tolerance ? Scale_Desktop::Tolerance : 1.0;
    // For an unsupported system the drawing ends here with the empty staff; the name label, page
    // increment, Sagittal label and tolerance tooltip keep what they had.
    if (!Pitch_Notations::In_Fixed_System_Set(current)) {
        Show_Red(cr, Orvel_Intl::Translate("(Notation system not supported)"), 16, State.Staff_Top - 12);
        return;
    }
    // Asked before Note_Name, with the same system, offset and tolerance, so that a pitch without
    // a name takes the branch with the message.
    if (Pitch_Notations::Has_Note_Name(p, sys, offset, tol)) {
        const std::string n1(Text_Characters::First(Pitch_Notations::Note_Name(p, sys, offset, tol), 24));
        const std::string n2(Text_Characters::First(Pitch_Notations::Note_Name(p, current, offset, tol), 24));
        window.Name_Label->set_text(Display(n2));
        // GTK style sheets can select a widget by its name, so "acci" gives the label a style of
        // its own; for the systems that Is_Ji_Sagittal accepts the name is cleared again.
        window.Name_Label->set_name(Pitch_Notations::Is_Ji_Sagittal(current) ? "" : "acci");
        // One name string can hold two spellings. The first is drawn at x 66 and a second, if
        // there is one, at x 116 with a caption; names of the 3/1 based systems have their
        // accidentals converted before the split.
        const Geometry::Note_Texts notes = Geometry::Split_Names(bp_like ? Geometry::Bp_Accidentals(n1) : n1);
        if (!notes.First.empty())
            Draw_Note(window, cr, notes.First, Geometry::Octave_Of_Name(notes.First[0], x, octave, sys, bp_like), 66, sys);
        if (!notes.Second.empty()) {
            Draw_Note(window, cr, notes.Second, Geometry::Octave_Of_Name(notes.Second[0], x, octave, sys, bp_like), 116,
                      sys);
            Theme_Colours::Set_Foreground(cr);
            Show_Layout(cr, "Sans 10", Orvel_Intl::Translate("enharmonic equivalents"), 10, 20);
        }
    } else {
        Theme_Colours::Set_Foreground(cr);
        Show_Layout(cr, "Sans 10", Orvel_Intl::Translate("no note name"), 46, State.Staff_Top + 60);
        window.Name_Label->set_text("");
    }
    Theme_Colours::Set_Readable(cr, 0, 0, 0.6);
    Show_Layout(cr, "Sans 9", Pitch_Notations::Title_Of(sys), 5, 5);
    if (n == 0) Show_Layout(cr, "Sans 10", Orvel_Intl::Translate("Scale is empty"), 26, (4 * height) / 5);
    const double page = Pitch_Notations::System_Pair_Property(current).first;
    // Page Up and Page Down in the spin follow the notation system, so the increment is set again
    // at each repaint and replaces the 5 given at building.
    window.Degree_Spin->get_adjustment()->set_page_increment(page);
    window.Sagittal_Label->set_text(Pitch_Notations::Is_Ji_Sagittal(current)
                                        ? Orvel_Intl::Translate(Pitch_Notations::Sagittal_Mixed() ? "Mixed" : "Pure")
                                        : "");
    window.Tolerance_Check->set_sensitive(Pitch_Notations::Is_Tempered_Named(current));
    Orvel_Tooltips::Set_Tooltip(
        *window.Tolerance_Check,
        Orvel_Intl::Translate("When off, notes will also be shown outside the current tolerance range of") +
            Scale_Math::Float_Image(Scale_Desktop::Tolerance, 2));
}

void Draw_Staff(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
    Staff_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    // The record and the note position are reset before anything is drawn. A repaint that ends
    // without a note leaves Note_Y at the top of the staff, and clicks are then judged against
    // that.
    State.Drawing = {};
    State.Staff_Top = Geometry::Staff_Top(height);
    State.Note_Y = State.Staff_Top;
    State.Drawing.Staff_Top = State.Staff_Top;
    // Paired with the restore at the end. The handlers below catch what Draw_Names throws, so the
    // restore is still reached after a failed drawing.
    cr->save();
    try {
        Draw_Names(*window, cr, width, height);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Show_Red(cr, Orvel_Intl::Translate("(Overflow)"), 16, State.Staff_Top - 12);
    } catch (const CONSTRAINT_ERROR&) {
        Show_Red(cr, Orvel_Intl::Translate("(Overflow)"), 16, State.Staff_Top - 12);
    } catch (...) {
        Callback_Support::Bug_Report_Box(std::current_exception(), true);
    }
    cr->restore();
}

void Redraw() {
    if (Staff_Dialog_Record* window = Instance()) window->Drawing->Redraw();
}

// Starts the shown degree unless a note already sounds. It does not open the MIDI output: the Play
// button or the right mouse button has done so before calling.
void Play_Degree() {
    Staff_Dialog_Record* window = Instance();
    if (window == nullptr || State.Playing) return;
    try {
        const int channel = Scale_Sound::Next_Free_Channel(false);
        Scale_Sound::Play_Pitch(channel, Scale_Bounded::Octaves_Of(Scale_Desktop::Current_Scale(), Shown_Degree(*window)));
        // Stored after Play_Pitch has returned, so a failed start leaves Playing false and nothing
        // is left to switch off.
        State.Play_Channel = channel;
        State.Playing = true;
    } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
        // No channel is free: the note is not played, silently.
    }
}

void Stop_Note() {
    if (!State.Playing) return;
    // Cleared before the note off, so that an exception from it does not leave the state claiming
    // a sounding note.
    State.Playing = false;
    Scale_Sound::Note_Off_Channel(State.Play_Channel);
}

// Makes a sounding note follow a new degree or a changed scale; without one it does nothing. The
// output stays open in between, since its holder does not let go of it here.
void Restart_Note() {
    if (!State.Playing) return;
    Stop_Note();
    Play_Degree();
}

bool On_Button_Press(GdkEventButton* event) {
    Staff_Dialog_Record* window = Instance();
    // GDK reports a double click as two presses and then an extra event of another type. Ignoring
    // that extra event makes a double click count as two steps, not three.
    if (window == nullptr || event->type != GDK_BUTTON_PRESS) return false;
    if (event->button == 3 && !State.Play_Active) {
        // Opens the output once, even if a second press arrives without a release between them, so
        // that one Close_Output matches it.
        if (!State.Held_Output) {
            Scale_Sound::Open_Output();
            State.Held_Output = true;
        }
        Play_Degree();
    } else if (event->button == 1) {
        // The pointer's y at the press.
        const int y = static_cast<int>(event->y);
        // With Shift the step is the length of the scale, which moves the note a whole period
        // while keeping its place in the scale.
        int step = (event->state & GDK_SHIFT_MASK) != 0 ? Scale_Desktop::Current_Length() : 1;
        // Window coordinates grow downwards, so a pointer y above Note_Y means a click below the
        // note. With the note at 80, a click at 95 steps by -1, or by -12 with Shift in a scale of
        // 12 tones; a click at 80 or less steps up.
        if (State.Note_Y < y) step = -step;
        // Setting the spin is enough: its change signal runs On_Degree_Changed, which repaints and
        // restarts the note, and the spin itself keeps the value within its range.
        window->Degree_Spin->set_value(window->Degree_Spin->get_value() + step);
    }
    return false;
}

bool On_Button_Release(GdkEventButton* event) {
    if (event->button != 3 || State.Play_Active) return false;
    // The note off has to go out while the output is still held, hence before Close_Output.
    Stop_Note();
    if (State.Held_Output) {
        State.Held_Output = false;
        Scale_Sound::Close_Output();
    }
    return false;
}

void On_Degree_Changed() {
    if (Scale_Desktop::Current_Length() > 0) Redraw();
    Restart_Note();
}

void On_Remove_Clicked() {
    Staff_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const int n = Scale_Desktop::Current_Length();
    const int d = Shown_Degree(*window);
    if (n <= 0 || d == 0) return;
    // The spin reaches far beyond the scale in both directions, so the shown degree is first
    // converted, with the length n, to the degree named in the command.
    Callback_Support::Execute_Command("delete" + Int_Utilities::Image(Geometry::Degree_To_Remove(d, n)));
    // Running a command can have effects beyond this handler, so the window is looked up again
    // before it is used.
    if (Instance() == nullptr) return;
    Redraw();
    Restart_Note();
}

void On_Apply_Offset() {
    Staff_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const std::string text = Scale_Win_Interface::To_Program_Text(window->Offset_Entry->get_text().raw());
    // An empty entry runs no command and leaves the offset as it is.
    if (!text.empty()) Callback_Support::Execute_Command("set offset " + text);
    // Fetched anew because the earlier pointer would dangle if the window went away during the
    // command.
    if (Staff_Dialog_Record* still = Instance()) still->Offset_Entry->grab_focus();
}

void On_Play_Toggled() {
    Staff_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    // Set before the note starts. It records that the button holds the output, whether or not a
    // channel was free, so that switching Play off closes what was opened here.
    State.Play_Active = window->Play_Button->get_active();
    if (State.Play_Active) {
        Scale_Sound::Open_Output();
        Play_Degree();
    } else {
        Stop_Note();
        Scale_Sound::Close_Output();
    }
    window->Degree_Spin->grab_focus();
}

// Destroys the window from the idle loop, after the signal handler that asked for it has returned.
// Doing it at once would delete a widget while it is still emitting its signal.
void Close_Soon() {
    Glib::signal_idle().connect_once([] { Destroy_Window(); });
}

// ---- Building ----

Gtk::Label* Grid_Label(Gtk::Grid& grid, const char* text, Gtk::Widget& target, int row) {
    Gtk::Label* label = Globals::New_Label(text);
    // Alt with the underlined letter of the label moves the focus to the target widget.
    label->set_mnemonic_widget(target);
    grid.attach(*label, 0, row, 1, 1);
    return label;
}

Gtk::Box* Pair(Gtk::Widget& first, Gtk::Widget& second) {
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    box->pack_start(first, Gtk::PACK_SHRINK, 0);
    box->pack_start(second, Gtk::PACK_SHRINK, 0);
    return box;
}

// Fills a grid of three rows: degree, notation system and offset. The widgets are created managed,
// so the containers that take them own them, and the window record keeps plain pointers for the
// handlers.
void Build_Table(Staff_Dialog_Record& window, Gtk::Box& box) {
    auto* grid = Gtk::manage(new Gtk::Grid());
    grid->set_column_spacing(6);
    grid->set_row_spacing(2);
    box.pack_start(*grid, Gtk::PACK_SHRINK, 0);

    // The arguments after the start value are the lower and upper bound, the step, the page step
    // and the page size; 0.3 is the acceleration while an arrow is held, and 0 decimals are shown.
    window.Degree_Spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(0, -100000, 100000, 1, 5, 0), 0.3, 0));
    window.Degree_Spin->set_numeric(true);
    Orvel_Tooltips::Set_Tooltip(*window.Degree_Spin, "Scale degree to show notation(s) of");
    Grid_Label(*grid, "_Degree:", *window.Degree_Spin, 0);
    grid->attach(*window.Degree_Spin, 1, 0, 1, 1);
    window.Pitch_Label = Gtk::manage(new Gtk::Label());
    window.Pitch_Label->set_selectable(true);
    window.Pitch_Label->set_hexpand(true);
    grid->attach(*window.Pitch_Label, 2, 0, 1, 1);
    window.Remove_Button = Globals::Stock_Button("gtk-remove");
    Orvel_Tooltips::Set_Tooltip(*window.Remove_Button, "Remove the shown pitch from the current scale");
    grid->attach(*window.Remove_Button, 3, 0, 1, 1);

    window.Notation_Combo = Not_Entry_Pkg::Gtk_New(true);
    Grid_Label(*grid, "_Notation system:", *window.Notation_Combo, 1);
    grid->attach(*window.Notation_Combo, 1, 1, 1, 1);
    auto* selector_box = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_VERTICAL));
    window.Selector_Button = Gtk::manage(new Gtk::Button(Orvel_Intl::Translate("Notation _Selector"), true));
    window.Selector_Button->set_image(*Globals::Image_From_File("p-box24.png"));
    window.Selector_Button->set_always_show_image(true);
    Orvel_Tooltips::Set_Tooltip(*window.Selector_Button,
                                "Set a different notation system, only ones with CDEFGAB supported here and BP");
    selector_box->pack_start(*window.Selector_Button, Gtk::PACK_SHRINK, 0);
    // Spans the rows of the notation system and the offset, so the tall button with its picture
    // does not stretch one of them.
    grid->attach(*selector_box, 2, 1, 1, 2);
    // A label has no window of its own in GTK 3 and gets no button presses; the event box around
    // it receives the click.
    window.Sagittal_Box = Gtk::manage(new Gtk::EventBox());
    window.Sagittal_Label = Gtk::manage(new Gtk::Label());
    window.Sagittal_Box->add(*window.Sagittal_Label);
    Orvel_Tooltips::Set_Tooltip(*window.Sagittal_Box, "Click here to change Sagittal form");
    grid->attach(*Pair(*window.Sagittal_Box, *Globals::New_Help_Text_Button("SET NOTATION")), 3, 1, 1, 1);

    window.Offset_Entry = Gtk::manage(new Gtk::Entry());
    Orvel_Tooltips::Set_Tooltip(*window.Offset_Entry, "Note name or pitch offset for 1/1 note name, may add octave: A.-1");
    // Enter in the entry triggers the window's default widget, which Show_Dialog makes the Apply
    // button.
    window.Offset_Entry->set_activates_default(true);
    window.Offset_Completion = Offset_Completion_Pkg::Gtk_New();
    window.Offset_Entry->set_completion(window.Offset_Completion);
    Grid_Label(*grid, "Notation _offset:", *window.Offset_Entry, 2);
    grid->attach(*window.Offset_Entry, 1, 2, 1, 1);
    window.Apply_Button = Globals::Stock_Button("gtk-apply");
    // Needed before grab_default, which requires a widget that may be the default.
    window.Apply_Button->set_can_default(true);
    Orvel_Tooltips::Set_Tooltip(*window.Apply_Button, "Set the offset to the given value");
    grid->attach(*Pair(*window.Apply_Button, *Globals::New_Help_Text_Button("SET OFFSET")), 3, 2, 1, 1);
}

void Build_Rows(Staff_Dialog_Record& window, Gtk::Box& box) {
    auto* tolerance_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    box.pack_start(*tolerance_row, Gtk::PACK_SHRINK, 0);
    window.Tolerance_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("Use note naming _tolerance"), true));
    // Set before Connect attaches the toggled handler, so filling in the stored choice does not
    // count as a click.
    window.Tolerance_Check->set_active(State.Use_Tolerance);
    tolerance_row->pack_start(*window.Tolerance_Check, Gtk::PACK_SHRINK, 0);
    tolerance_row->pack_end(*Globals::New_Help_Text_Button("SET TOLERANCE"), Gtk::PACK_SHRINK, 0);

    auto* name_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    box.pack_start(*name_row, Gtk::PACK_SHRINK, 0);
    window.Name_Label = Gtk::manage(new Gtk::Label());
    window.Name_Label->set_selectable(true);
    name_row->pack_start(*window.Name_Label, Gtk::PACK_EXPAND_WIDGET, 0);
    window.Instrument_Label = Inst_Label_Pkg::Gtk_New();
    // Packed from the right end: the instrument label, packed first, stands outermost and the Play
    // button to its left.
    name_row->pack_end(*window.Instrument_Label, Gtk::PACK_SHRINK, 0);
    window.Play_Button = Play_Button_Pkg::Gtk_New("_Play", "note.png", "");
    Orvel_Tooltips::Set_Tooltip(*window.Play_Button,
                                Orvel_Intl::Translate("Play scale pitch via MIDI, right mouse button also plays") + ": " +
                                    Midi::General_MIDI::Program_Name(Scale_Sound::Current_Program()));
    name_row->pack_end(*window.Play_Button, Gtk::PACK_SHRINK, 0);
}

void Build_Buttons(Staff_Dialog_Record& window, Gtk::Box& box) {
    Gtk::ButtonBox* buttons = View_Window::New_Button_Box();
    // Children packed at the end stack upwards, so the buttons form the bottom row and the
    // separator lies above them.
    box.pack_end(*buttons, Gtk::PACK_SHRINK, 0);
    box.pack_end(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_HORIZONTAL)), Gtk::PACK_SHRINK, 0);
    window.Close_Button = Globals::Stock_Button("gtk-close");
    window.Help_Button = Globals::Stock_Button("gtk-help");
    buttons->pack_start(*window.Close_Button, Gtk::PACK_SHRINK, 0);
    buttons->pack_start(*window.Help_Button, Gtk::PACK_SHRINK, 0);
}

// Attaches the handlers once the widgets exist. The lambdas capture nothing and look the window up
// when they run, so none keeps a pointer to a window that has gone.
void Connect(Staff_Dialog_Record& window) {
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            Close_Soon();
            // True stops GTK from destroying the window itself, which would skip Close_Down; the
            // idle call does the work instead.
            return true;
        },
        true));
    window.Close_Button->signal_clicked().connect(Guarded([] { Close_Soon(); }));
    window.Help_Button->signal_clicked().connect(Guarded([] { Callback_Support::Show_Topic_Tip(164, "View:Staff"); }));
    window.Degree_Spin->signal_value_changed().connect(Guarded([] { On_Degree_Changed(); }));
    window.Remove_Button->signal_clicked().connect(Guarded([] { On_Remove_Clicked(); }));
    window.Selector_Button->signal_clicked().connect(Guarded([] {
        Staff_Dialog_Record* w = Instance();
        if (w == nullptr) return;
        Callback_Support::Set_Notation(w, true);
        // Choosing a notation may take a while and the window may be gone afterwards, hence the
        // second lookup.
        if (Staff_Dialog_Record* still = Instance()) still->Degree_Spin->grab_focus();
    }));
    window.Sagittal_Box->signal_button_press_event().connect(Guarded(
        [](GdkEventButton* event) {
            if (event->button == 1) Window_Registry::Show("Option_Dialog_Pkg", {"30"});
            return false;
        },
        false));
    window.Apply_Button->signal_clicked().connect(Guarded([] { On_Apply_Offset(); }));
    window.Tolerance_Check->signal_toggled().connect(Guarded([] {
        if (Staff_Dialog_Record* w = Instance()) {
            State.Use_Tolerance = w->Tolerance_Check->get_active();
            Redraw();
        }
    }));
    window.Play_Button->signal_toggled().connect(Guarded([] { On_Play_Toggled(); }));
    Not_Entry_Pkg::On_Changed(*window.Notation_Combo);
}

// The pictures: the clef from its file, the hollow whole-note head drawn.
void Init_Staff(Staff_Dialog_Record& window) {
    window.Drawing->Set_Cursor(Gdk::HAND2);
    // State outlives the window, so the picture of an earlier window is dropped first; otherwise
    // it would remain after a failed load.
    State.Clef_Surface.clear();
    try {
        State.Clef_Surface = Cairo::ImageSurface::create_from_png(Scale_Home::Home_Subdir_File("xpm", "keyg.png"));
    } catch (const std::exception&) {
        // A missing clef picture leaves the staff without its clef.
    }
    // A new ARGB surface is fully transparent, so outside the ellipse the mask lets nothing
    // through.
    State.Head_Surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, 12, 9);
    const Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(State.Head_Surface);
    cr->set_source_rgb(0, 0, 0);
    cr->translate(6, 4.5);
    // The unit circle drawn next becomes an ellipse of radii 5 and 3.5 around the centre (6, 4.5),
    // which fits the 12 by 9 picture.
    cr->scale(5, 3.5);
    cr->arc(0, 0, 1, 0, 2 * M_PI);
    cr->fill();
    // This scale multiplies the one before: 5 * 0.5 and 3.5 * 5 / 7 are both 2.5, so the hole is a
    // circle of radius 2.5 inside the wider ellipse.
    cr->scale(0.5, 5.0 / 7.0);
    // The clear operator makes the filled pixels transparent again, which opens the hole; filling
    // with another colour would leave the mask solid.
    cr->set_operator(Cairo::OPERATOR_CLEAR);
    cr->arc(0, 0, 1, 0, 2 * M_PI);
    cr->fill();
    State.Playing = false;
    State.Play_Active = false;
    State.Held_Output = false;
}

// The work of the window's going, before it is destroyed.
void Close_Down(Staff_Dialog_Record& window) {
    try {
        // The note ends first, while the output is still open, and then each holder's use of the
        // output is given back.
        Stop_Note();
        // Play and a held right button each hold one user of the output.
        if (State.Play_Active) Scale_Sound::Close_Output();
        if (State.Held_Output) Scale_Sound::Close_Output();
        State.Play_Active = State.Held_Output = false;
        // Read while the window still exists; View_Window::Prepare gets the same key when the
        // window is next built.
        Orvel_Ini::Set_Integer_Pair("Staff_Dialog_Size", window.get_allocated_width(), window.get_allocated_height());
        Orvel_Ini::Set_Boolean("Staff_Dialog_Tolerance", State.Use_Tolerance);
    } catch (...) {
        // A failure here is reported and not passed on, so that Destroy_Window can go on to
        // destroy the window.
        Callback_Support::Bug_Report_Box(std::current_exception(), false);
    }
}

}  // namespace

Staff_Dialog_Record* Instance() { return The_Window.Get(); }

void Show_Dialog(int degree) {
    // There is one window at most: a further call brings the open one to the front and, if a
    // degree is given, sets the spin, which repaints through its change signal.
    if (Staff_Dialog_Record* open = Instance()) {
        Callback_Support::Present_Window(*open);
        if (degree != No_Degree) open->Degree_Spin->set_value(degree);
        return;
    }
    Staff_Dialog_Record& window = The_Window.Make();
    window.set_title(Orvel_Intl::Translate("Notation Example"));
    View_Window::Prepare(window, "Staff_Dialog_Size", 650, 500);
    // Read before the rows are built, because the check box takes its first state from it.
    State.Use_Tolerance = Orvel_Ini::Get_Boolean("Staff_Dialog_Tolerance", true);
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.add(*box);
    Build_Buttons(window, *box);
    window.Drawing = View_Area_Pkg::Gtk_New();
    window.Drawing->set_name("staff");
    window.Drawing->set_size_request(200, 120);
    box->pack_start(*window.Drawing, Gtk::PACK_EXPAND_WIDGET, 0);
    Build_Table(window, *box);
    Build_Rows(window, *box);
    window.Small_Font = Globals::Graph_Font("Graph_Font_Small", "Courier New 9");
    Connect(window);
    window.Apply_Button->grab_default();
    // The registered routines capture no window. They look it up on each call and do nothing when
    // it is closed.
    Globals::Register_Update_Routine("Staff_Dialog_Pkg.Callbacks.Update", [](bool, bool) { Callbacks::Update(); });
    Globals::Register_Update_Routine("Staff_Dialog_Pkg.Callbacks.Update_Instrument",
                                     [](bool, bool) { Update_Instrument(); });
    box->show_all();
    // Runs before the painter and the mouse handlers are attached, so the pictures are ready for
    // the first painting and the playing flags start out false.
    Init_Staff(window);
    window.Drawing->Set_Painter([](const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
        Draw_Staff(cr, width, height);
    });
    window.Drawing->signal_button_press_event().connect(
        Guarded([](GdkEventButton* e) { return On_Button_Press(e); }, false));
    window.Drawing->signal_button_release_event().connect(
        Guarded([](GdkEventButton* e) { return On_Button_Release(e); }, false));
    The_Window.Present();
}

void Destroy_Window() {
    // Close_Down must come first: it reads the size and the state that belong to the living
    // window. With no window open it is skipped.
    if (Staff_Dialog_Record* window = The_Window.Get()) Close_Down(*window);
    The_Window.Destroy();
}

void Initialize_Module() {
    // The window goes before State is reset, since Close_Down needs the flags to end a sounding
    // note and to give back the output.
    Destroy_Window();
    State = Staff_State{};
    Window_Registry::Register("Staff_Dialog_Pkg", [](const Window_Registry::Arguments& arguments) {
        int degree = No_Degree;
        if (!arguments.empty()) {
            // The argument comes as text. One that is not a number counts as no degree given, and
            // the window is still shown.
            try {
                degree = Int_Utilities::Value(arguments[0]);
            } catch (const std::exception&) {
                degree = No_Degree;
            }
        }
        Show_Dialog(degree);
    });
}

void Update_Instrument() {
    if (Staff_Dialog_Record* window = Instance()) Inst_Label_Pkg::Update(*window->Instrument_Label);
}

namespace Callbacks {

// Called when something outside this window has changed. The same degree may now have another
// pitch, so a sounding note is restarted along with the repaint.
void Update() {
    if (Instance() == nullptr) return;
    Redraw();
    Restart_Note();
}

// Refers to the module's own record, so the next repaint changes what a caller holding the
// reference sees.
const Drawing_Record& Last_Drawing() { return State.Drawing; }
bool Use_Tolerance() { return State.Use_Tolerance; }
bool Playing() { return State.Playing; }
bool Play_Active() { return State.Play_Active; }
int Note_Y() { return State.Note_Y; }

}  // namespace Callbacks

}  // namespace Staff_Dialog_Pkg
