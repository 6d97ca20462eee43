// The handlers of the "Ratio Vector Calculator" window: the entry's evaluation, the display of a
// pitch in every form, exponents back into a pitch, the operations, the command lines, the
// two-tone chord and the rows of the "Pitch Data" frame.
#include <gtkmm/clipboard.h>

#include <algorithm>
#include <cmath>

#include "analysis/calc_evaluate.hpp"
#include "analysis/harmonicity.hpp"
#include "desktop/pitch_functions.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/tools/vector_dialog.hpp"
#include "foundation/html_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/string_utilities.hpp"
#include "gui/callback_support.hpp"
#include "gui/draw_accidentals_cairo.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/orvel_tooltips.hpp"
#include "handlers/approximate/scale_callbacks_ratio_lines.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/intervals.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations_reading.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"

namespace Vector_Dialog_Pkg::Callbacks {

namespace {

namespace PN = Pitch_Notations;
using Pitches::Pitch;
using Scale_Attribute::Attribute;

// Tolerance for the three name rows of the "Pitch Data" frame; the attribute row, when it shows a
// notation name, asks for 0.5 instead.
constexpr double Naming_Tolerance = 0.3333;

// Dereferences Instance() without a test, so a caller must be sure that the window is open. Code
// that may run at another time, such as Take_Expression after its command, tests Instance() first.
Vector_Dialog_Record& Dialog() { return *Instance(); }

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

std::string Display(std::string_view text) { return Scale_Win_Interface::To_Display_Text(text); }

std::string Trim(std::string text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Entry_Text() { return Callback_Support::To_Program_Text(Dialog().Pitch_Value_Entry->get_text().raw()); }

void Set_Status(std::string_view text) {
    Dialog().Status_Label->set_text(Display(text));
}

// The spin button of a row gets the widget name "colour" while its exponent is not 0.
void Mark_Row(int row) {
    // Rows count from 1 and the two vectors from 0, hence the - 1 here and wherever a row number
    // is used as an index.
    Gtk::SpinButton& spin = *Exponent_Spins[static_cast<size_t>(row - 1)];
    spin.set_name(Adjustments[static_cast<size_t>(row - 1)]->get_value() != 0.0 ? "colour" : "");
}

// Silences both notes but leaves Playing set: Show_Pitch releases the old chord with it and then
// lets Play_Entry start the new one. The channel numbers are those the last Play_Entry stored.
void Release_Chord() {
    if (!Playing) return;
    Scale_Sound::Note_Off_Channel(Unison_Channel);
    Scale_Sound::Note_Off_Channel(Pitch_Channel);
}

// Runs the operation on the entry's pitch and displays the result; a faulty entry has said why.
template <class F>
void With_Entry_Pitch(F operation) {
    Pitch p;
    // The two try blocks stay apart because their failures differ: Entry_Pitch has already written
    // its message, while an operation that overflows still needs one here. An operation that does
    // not accept the pitch leaves the display as it was, without a message.
    try {
        p = Entry_Pitch();
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return;
    }
    try {
        Show_Pitch(operation(p), true);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Set_Status(T("Expression overflow"));
    } catch (const CONSTRAINT_ERROR&) {
    }
}

// The image of the entry's pitch for a command line (leading blank kept); nothing when the
// entry is faulty.
std::optional<std::string> Pitch_Image(int decimals) {
    try {
        return Pitches::Image(Entry_Pitch(), false, decimals);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return std::nullopt;
    }
}

const Pitch& Memory(int m) { return Scale_Desktop::Pitch_Memory(m); }

// Octaves and twelfths exclude each other. Switching one on makes its exponent row insensitive,
// unchecks the other box, blocks the row's handler and displays the entry's pitch again, now
// reduced. Switching it off recomputes nothing: the reduced pitch stays on display and the colour
// marks of rows 1 and 2 are refreshed.
void Show_Reduction_Change(bool octaves) {
    Vector_Dialog_Record& dialog = Dialog();
    const bool on = (octaves ? dialog.Reduce_Octaves_Check : dialog.Reduce_Twelfths_Check)->get_active();
    (octaves ? Reduce_Octaves : Reduce_Twelfths) = on;
    const int row = octaves ? 1 : 2;
    Exponent_Spins[static_cast<size_t>(row - 1)]->set_sensitive(!on);
    sigc::connection& handler = octaves ? Prime_2_Handler : Prime_3_Handler;
    if (on) {
        Gtk::CheckButton& other = *(octaves ? dialog.Reduce_Twelfths_Check : dialog.Reduce_Octaves_Check);
        other.set_active(false);
        if (!handler.blocked()) handler.block();
        With_Entry_Pitch([](const Pitch& p) { return p; });
    } else {
        handler.unblock();
        Mark_Row(1);
        Mark_Row(2);
    }
}

}  // namespace

int Prime_Count() { return Harmonicity::Prime_Count(); }

// Trial division by the primes found so far; First_Primes(5) gives 2, 3, 5, 7, 11. With n of 0 or
// less the result is empty.
std::vector<int32_t> First_Primes(int n) {
    std::vector<int32_t> primes;
    for (int32_t candidate = 2; static_cast<int>(primes.size()) < n; ++candidate) {
        bool prime = true;
        for (int32_t p : primes) {
            // A composite number has a prime factor no larger than its square root, so the search
            // can stop here. For 29 the divisors 2, 3 and 5 are tried, and 7 ends the loop because
            // 49 > 29.
            if (p * p > candidate) break;
            if (candidate % p == 0) {
                prime = false;
                break;
            }
        }
        if (prime) primes.push_back(candidate);
    }
    return primes;
}

Pitch Entry_Pitch() {
    const std::string text = Entry_Text();
    // Clears the message of an earlier evaluation first, so that a message standing afterwards
    // belongs to the present text.
    Dialog().Status_Label->set_text("");
    // A blank entry counts as 1/1 and raises no error.
    if (String_Utilities::Is_Blank(Text_View(text))) return Pitches::Unison;
    Pitch result;
    try {
        // The text is tried as a calculator expression first and as a pitch parameter second. The
        // second attempt runs inside the inner handlers, so what it throws is caught by the outer
        // block, as is an overflow of the first attempt. Callers therefore have one exception to
        // deal with, PARAMETER_ERROR, and the status row has been written by then.
        try {
            Calc_Evaluate::Evaluate(Text_View(text), false, result);
        } catch (const Pitch_Calculator::SYNTAX_ERROR&) {
            result = Scale_Desktop::Pitch_Parameter(Text_View(text));
        } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
            result = Scale_Desktop::Pitch_Parameter(Text_View(text));
        }
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Set_Status(T("Expression overflow"));
        throw Scale_Desktop::PARAMETER_ERROR();
    } catch (const Orvel_Error&) {
        // Not an expression, not a pitch parameter, a pitch memory that does not exist.
        Set_Status(text + T(": illegal pitch expression"));
        throw Scale_Desktop::PARAMETER_ERROR();
    }
    // A ratio of 0 has no logarithm, which the cents, the period number and the playing need, so
    // 1/1 takes its place.
    if (result.Ratio() == 0.0) return Pitches::Unison;
    return result;
}

// The central display routine: the operations, the exponent rows, the name entries and the entry
// itself lead here. It reduces the pitch if a reduction is on, then fills the entry, the labels,
// the exponents and the undo memory from the reduced pitch r. Of the two reductions octaves are
// tested first.
void Show_Pitch(const Pitch& pitch, bool show_text) {
    Vector_Dialog_Record& dialog = Dialog();
    // Setting a spin button's value emits its change signal. While this flag is false
    // On_Exponent_Changed just marks the row; otherwise a half-filled exponent vector would be
    // taken for a new pitch and displayed in turn.
    Display_Done = false;
    try {
        Pitch r = pitch;
        if (Reduce_Octaves) {
            r = Pitches::Reduce_Either_Side(r, Pitches::Octave);
            // An irrational pitch is not factorized below, so row 1 gets the number of octaves the
            // reduction took off: if 2.25 octaves become 0.25, it shows 2.
            if (!r.Is_Rational()) Exponent_Spins[0]->set_value(Pitches::Log2_Of(pitch) - Pitches::Log2_Of(r));
        } else if (Reduce_Twelfths) {
            r = Pitches::Reduce_Either_Side(r, Pitches::From_Integer(3));
            // The same for row 2, with the difference divided by log2 (3) to count twelfths
            // instead of octaves: 3.169925 octaves taken off are 2 twelfths.
            if (!r.Is_Rational())
                Exponent_Spins[1]->set_value((Pitches::Log2_Of(pitch) - Pitches::Log2_Of(r)) / 1.584962500721156);
        }
        if (show_text) {
            // set_text emits the entry's change signal; without this switch On_Entry_Changed would
            // evaluate the text just written and display it a second time.
            Entry_Changes_Active = false;
            dialog.Pitch_Value_Entry->set_text(Pitches::Image(r, false, 8));
            Entry_Changes_Active = true;
        }
        dialog.Cents_Label->set_text(Trim(Scale_Math::Cents_Image(Pitches::Log2_Of(r), 6, true)));
        dialog.Interval_Name_Label->set_markup("<b>" + Glib::Markup::escape_text(Display(Intervals::Name_Of_Pitch(r))) + "</b>");
        Show_Pitch_Data(r);
        bool more = false;
        // Exponents are derived for rational pitches. For an irrational one the rows keep what
        // On_Entry_Activate or the user put there, apart from the reduced row set above.
        if (r.Is_Rational()) {
            std::vector<int32_t> exponents(Prime_Table.size(), 0);
            const Rational_Math_Lib::Rational exact = r.Exact();
            // Factorize_Over fills the exponents and returns what the primes of the table do not
            // cover. For 7/4 over 2, 3, 5 the exponents are -2, 0, 0 and the factor 7 remains, so
            // numerator and denominator of the rest differ and more becomes true.
            const Scale_Math::Ratio_Rest rest =
                Scale_Math::Factorize_Over(exact.Numerator, exact.Denominator, Prime_Table, exponents);
            // Needs Prime_Table to be at least as long as Exponent_Spins, since exponents has the
            // table's length.
            for (size_t i = 0; i < Exponent_Spins.size(); ++i) Exponent_Spins[i]->set_value(exponents[i]);
            more = rest.Numerator != rest.Denominator;
        }
        // Kept for later calls of Apply_Visibility. Show_Pitch_Data above has already set the
        // label by the former value, which is why both branches below set it again.
        More_Primes = more;
        if (more) {
            dialog.More_Primes_Label->show();
            dialog.Status_Label->set_markup(Glib::Markup::escape_text(T("Factors")) + ": " +
                                            Display("<big><tt>" +
                                                    Html_Utilities::Format_Powers(Text_View(Scale_Callbacks::Ratio_Factors_Text(r))) +
                                                    "</tt></big>"));
        } else {
            dialog.More_Primes_Label->hide();
            dialog.Status_Label->set_text("");
        }
        // A pitch equal to Previous_Pitch, which is what undo displays, changes neither variable,
        // so a second undo shows the same pitch again.
        if (!Pitches::Equal(r, Previous_Pitch)) {
            Previous_Pitch = Last_Pitch;
            Last_Pitch = r;
        }
        // Must come before Play_Entry below, which overwrites the two channel numbers; the old
        // notes could not be switched off afterwards.
        Release_Chord();
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const CONSTRAINT_ERROR&) {
    }
    // Stands after the handlers so that the caught errors reach it too; if it stayed false, later
    // exponent edits would mark their row and do nothing else.
    Display_Done = true;
    Play_Entry();
}

// Fills the "Pitch Data" frame from r alone and leaves the entry, the exponents and the undo
// memory untouched, so Update can call it by itself after a change of notation or attribute.
void Show_Pitch_Data(const Pitch& r) {
    Vector_Dialog_Record& dialog = Dialog();
    const Pitch& offset = Scale_Desktop::Offset_Pitch;
    dialog.Ji2_Name_Entry->set_text(Display(Trim(PN::Pitch_Name(r, PN::Notation_Code::JI2, offset, Naming_Tolerance))));
    dialog.System_Name_Entry->set_text(Display(Trim(PN::Pitch_Name(r, Vector_System, offset, Naming_Tolerance))));
    std::string alternate;
    try {
        // Note_Name may give several spellings separated by blanks; what follows the first one
        // becomes the alternate. From " C# Db " the text "Db" is taken. With a single spelling, or
        // a failure, the alternate entry is emptied.
        std::string names = PN::Note_Name(r, Vector_System, offset, Naming_Tolerance);
        // For a text of blanks find_first_not_of returns npos, and the min turns that into erasing
        // the whole text.
        names.erase(0, std::min(names.size(), names.find_first_not_of(' ')));
        if (const size_t blank = names.find(' '); blank != std::string::npos) {
            const size_t rest = names.find_first_not_of(' ', blank);
            if (rest != std::string::npos && names.size() - rest >= 2) {
                std::string spelling = names.substr(rest);
                spelling.erase(spelling.find_last_not_of(' ') + 1);
                // The spelling comes without a period number, so it is computed here, rounding
                // down. With a period of one octave 5/2 (1.32 octaves) gets 1 and 3/4 (-0.415
                // octaves) gets -1.
                const int32_t period = Scale_Math::Floor(Pitches::Log2_Of(r) / PN::Period_Value_Of(Vector_System));
                alternate = Display(spelling + "." + std::to_string(period));
            }
        }
    } catch (const CONSTRAINT_ERROR&) {
        alternate.clear();
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        alternate.clear();
    }
    dialog.Alternate_Name_Entry->set_text(alternate);
    // Both operations need a ratio, so their buttons are disabled for an irrational pitch.
    dialog.Divisions_Button->set_sensitive(r.Is_Rational());
    dialog.Mediant_Button->set_sensitive(r.Is_Rational());
    for (Gtk::DrawingArea* area : {dialog.Ji2_Staff, dialog.System_Staff, dialog.Alternate_Staff}) area->queue_draw();

    const Attribute a = Scale_Desktop::Current_Attribute;
    // Undoes the greying that the last branch below may have left from an earlier attribute.
    dialog.Attribute_Name_Label->set_sensitive(true);
    dialog.Attribute_Event_Box->set_tooltip_text(T("Current attribute is ") +
                                                 T(Scale_Attribute::Description::Description_Of(a)) + ". " + T("Click to change"));
    if (a == Attribute::NOTATION) {
        dialog.Attribute_Name_Label->set_text(PN::Current_Code() + ":");
        std::string name = PN::Pitch_Name(r, PN::Current_Notation, offset, 0.5);
        // For a name of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the name
        // becomes empty.
        name.erase(name.find_last_not_of(' ') + 1);
        dialog.Attribute_Value_Label->set_text(Display(name));
    } else {
        dialog.Attribute_Name_Label->set_text(Scale_Attribute::Attrib_Util::Image(a, 0) + ":");
        // Relies on the order of the enumerators: those up to WILSON are computed from a pitch,
        // later ones are greyed as not applying. NOTATION has its own branch above. An attribute
        // inserted into the enumeration must be placed accordingly.
        if (a <= Attribute::WILSON) {
            // Attribute_Of writes into this buffer of 132 blanks; the unused blanks are trimmed
            // afterwards.
            Text value(std::string(132, ' '));
            Pitch_Functions::Attribute_Of(r, a, Scale_Callbacks::Attribute_Factor, Scale_Callbacks::Multiplication_Factor,
                                          Scale_Desktop::Step_Unit, value);
            const std::string v = Trim(value.chars);
            if (a == Attribute::PRIMES)
                dialog.Attribute_Value_Label->set_markup(
                    Display("<big><tt>" + Html_Utilities::Format_Powers(Text_View(v)) + "</tt></big>"));
            else
                dialog.Attribute_Value_Label->set_text(Display(v));
        } else {
            dialog.Attribute_Value_Label->set_text("");
            dialog.Attribute_Name_Label->set_sensitive(false);
            dialog.Attribute_Event_Box->set_tooltip_text(T("(Not a pitch attribute)"));
        }
    }
    // The ratio is taken against the base frequency, without the offset used for the names: 3/2
    // over a base of 260 Hz gives 390 Hz.
    dialog.Frequency_Label->set_text(Trim(Scale_Math::Float_Image(r.Ratio() * Scale_Desktop::Base_Frequency, 6)) + " Hz");
    Apply_Visibility();
}

void Apply_Visibility() {
    Vector_Dialog_Record& dialog = Dialog();
    const Attribute a = Scale_Desktop::Current_Attribute;
    const bool hidden = a == Attribute::CENTS || a == Attribute::NONE;
    dialog.Attribute_Event_Box->set_visible(!hidden);
    dialog.Attribute_Value_Label->set_visible(!hidden);
    dialog.More_Primes_Label->set_visible(More_Primes);
}

size_t Octave_Dot(std::string_view name) {
    // Just the last dot is examined. "A./|.0" gives 4 and "C.-1" gives 1; "C." and ".0" give npos,
    // one for lack of an octave number and the other for lack of a nominal.
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= name.size()) return std::string_view::npos;
    const char next = name[dot + 1];
    return (next >= '0' && next <= '9') || next == '-' ? dot : std::string_view::npos;
}

bool Draw_Note(Gtk::Entry& entry, Gtk::DrawingArea& area, PN::Notation_Code system, const Cairo::RefPtr<Cairo::Context>& cr) {
    // The background is painted before the name is looked at, so an empty or unusable name also
    // wipes the former glyphs.
    area.get_style_context()->render_background(cr, 0, 0, area.get_allocated_width(), area.get_allocated_height());
    const std::string text = Callback_Support::To_Program_Text(entry.get_text().raw());
    // The accidentals run from the nominal to the "." of the octave number, the last "." of the
    // name followed by a digit or "-": a Sagittal accidental may itself begin with an accent dot
    // ("A./|.0", "G.!(.0"). A name without an octave number ends at its first ".".
    size_t dot = Octave_Dot(text);
    if (dot == std::string::npos) dot = text.find('.');
    if (text.empty() || dot == std::string::npos) return false;
    try {
        // The nominal is taken to be one character. "A./|.0" with its dot at 4 yields "./|", while
        // "C.0" with its dot at 1 has no accidental.
        const std::string accidentals = dot > 1 ? text.substr(1, dot - 1) : std::string();
        const int x = Draw_Accidentals::Draw_Accidental(area, Dialog().Small_Font, cr, system, accidentals, 2, 4);
        // The x returned by Draw_Accidental places the note head to the right of the glyphs. The
        // surface may still be null, as Initialize_Display creates it last.
        if (Note_Head) {
            cr->set_source(Note_Head, x, 7.0);
            cr->paint();
        }
    } catch (const Orvel_Error&) {
        // A name whose glyphs cannot be drawn: the row stays as far as it got.
    }
    // With false GTK passes the draw signal on to further handlers.
    return false;
}

void Initialize_Display() {
    Vector_Dialog_Record& dialog = Dialog();
    try {
        Vector_System = PN::Value_Of_Code(Orvel_Ini::Get_String("Vector_System", "SAJI3"));
    } catch (const PN::No_Notation&) {
        return;
    }
    dialog.System_Name_Label->set_text(std::string(PN::Code_Text(Vector_System)) + T(" names:"));
    // These variables outlive the window, so they are reset for the new one before Show_Pitch
    // below relies on them.
    Entry_Changes_Active = true;
    Playing = false;
    Display_Done = true;
    Exponent_Spins[0]->set_sensitive(!Reduce_Octaves);
    Exponent_Spins[1]->set_sensitive(!Reduce_Twelfths);
    // The reduction flags also survive from the former window. The new window's handlers must be
    // connected before this point for the block to take effect.
    if (Reduce_Octaves) Prime_2_Handler.block();
    if (Reduce_Twelfths) Prime_3_Handler.block();
    Show_Pitch(Memory(0).Is_Rational() ? Memory(0) : Pitches::Unison, true);
    // Leaves undo with the starting pitch, not with one from a former window.
    Previous_Pitch = Last_Pitch;
    Apply_Exponent_Digits();
    dialog.System_Name_Box->set_tooltip_text(Display(PN::Title_Of(Vector_System)) + "\n" + T("Set in orvel.ini: Vector_System"));
    Note_Head = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, 12, 9);
    Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(Note_Head);
    cr->set_source_rgb(0.0, 0.0, 0.0);
    // The scale turns a unit circle into an ellipse 10 wide and 7 high around (6, 4.5). The path
    // keeps its shape after restore, so the fill draws that ellipse; the CLEAR operator then cuts
    // a transparent round hole of radius 2.5 into it.
    cr->save();
    cr->translate(6.0, 4.5);
    cr->scale(5.0, 3.5);
    cr->arc(0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    cr->restore();
    cr->fill();
    cr->set_operator(Cairo::OPERATOR_CLEAR);
    cr->arc(6.0, 4.5, 2.5, 0.0, 2.0 * M_PI);
    cr->fill();
}

void Apply_Exponent_Digits() {
    const int digits = Fractional_Exponents ? Orvel_Ini::Get_Integer("Vector_Digits", 5) : 0;
    for (size_t i = 0; i < Exponent_Spins.size(); ++i) {
        // Limited to 20, the largest number of digits a GTK spin button accepts.
        Exponent_Spins[i]->set_digits(static_cast<guint>(std::clamp(digits, 0, 20)));
        if (Fractional_Exponents) {
            Adjustments[i]->set_step_increment(0.5);
        } else {
            // Leaving fractional mode rounds the exponents themselves, halves away from zero: 0.5
            // becomes 1 and -0.5 becomes -1. A changed value signals like an edit by hand, so the
            // pitch can change with it.
            Exponent_Spins[i]->set_value(std::round(Adjustments[i]->get_value()));
            Adjustments[i]->set_step_increment(1.0);
        }
    }
}

void Show_Memory_Choice() {
    Vector_Dialog_Record& dialog = Dialog();
    const std::string digits = std::to_string(Copy_Memory);
    const std::string image = " " + digits;
    dialog.Get_Memory_Button->Set_Label(T("_Get $") + digits);
    dialog.Copy_Memory_Button->Set_Label(T("Copy to") + " _$" + digits);
    Orvel_Tooltips::Set_Tooltip(*dialog.Get_Memory_Button, T("Get value from pitch memory") + image + T(", if rational"));
    Orvel_Tooltips::Set_Tooltip(*dialog.Copy_Memory_Button, T("Copy the result to pitch memory") + image);
    // The value in this tooltip is the one the memory holds at this call; it is renewed when the
    // choice is shown again.
    Orvel_Tooltips::Set_Tooltip(*dialog.Memory_Combo, T("Get or set ratios from or to this pitch memory.") +
                                                          "\nDefault in orvel.ini: Vector_Copy_Pitch\n$" + digits + " =" +
                                                          Pitches::Image(Memory(Copy_Memory), true, 3));
}

void Play_Entry() {
    if (!Playing) return;
    try {
        const Pitch p = Entry_Pitch();
        // The first note is started before the second channel is looked for, so that the search
        // meets the first one in use. Play_Pitch takes octaves above 1/1, hence 0.0 and the base-2
        // logarithm.
        Unison_Channel = Scale_Sound::Next_Free_Channel(true);
        Scale_Sound::Play_Pitch(Unison_Channel, 0.0);
        Pitch_Channel = Scale_Sound::Next_Free_Channel(true);
        Scale_Sound::Play_Pitch(Pitch_Channel, Pitches::Log2_Of(p));
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
    } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
    }
}

std::string Vector_Text() {
    // Rows beyond the setting, present because at least 3 are built, do not go into the vector.
    const size_t count = std::min(static_cast<size_t>(Prime_Count()), Exponent_Spins.size());
    std::string buffer;
    // Takes the text of the spins, so the digits are those on display. Exponents -2, 0, 1 give "-2
    // 0 1 ", and without the last blank "|-2 0 1>".
    for (size_t i = 0; i < count; ++i) buffer += Exponent_Spins[i]->get_text().raw() + " ";
    if (buffer.size() > 10 * count) buffer.resize(10 * count);
    if (!buffer.empty()) buffer.pop_back();
    return "|" + buffer + ">";
}

void Update() {
    try {
        Show_Pitch_Data(Entry_Pitch());
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
    }
}

void Update_Instrument() { Inst_Label_Pkg::Update(*Dialog().Instrument_Label); }

// Gives back what the window holds outside itself: the sounding chord before the output that
// carries it, then the two connections, which are global. The height is read while the widget
// still exists.
void On_Remove() {
    if (Playing) {
        Release_Chord();
        Scale_Sound::Close_Output();
        Playing = false;
    }
    Orvel_Ini::Set_Integer(Size_Key, Dialog().get_allocated_height());
    Prime_2_Handler.disconnect();
    Prime_3_Handler.disconnect();
}

void On_Add_To_Scale() { Callback_Support::Execute_Command("insert/nearest " + Entry_Text()); }

void On_Copy_Text() {
    Gtk::Entry& entry = *Dialog().Pitch_Value_Entry;
    // copy_clipboard copies the selection, so the whole text is selected first.
    entry.select_region(0, -1);
    entry.copy_clipboard();
}

void On_Copy_To_0() { Callback_Support::Execute_Command("copy/pitch " + Entry_Text() + " 0"); }

void On_Set_1() { Show_Pitch(Pitches::Unison, true); }

void On_Undo() { Show_Pitch(Previous_Pitch, true); }

void On_Play_Toggled() {
    if (Dialog().Play_Tool->get_active()) {
        Scale_Sound::Open_Output();
        // Opening may leave no output user. The button is then released again, which runs this
        // handler once more; as Playing is false, it closes nothing.
        Playing = Scale_Sound::Output_Users() != 0;
        if (Playing)
            Play_Entry();
        else
            Dialog().Play_Tool->set_active(false);
    } else {
        if (Playing) {
            Release_Chord();
            Scale_Sound::Close_Output();
        }
        Playing = false;
    }
}

void On_Reciprocal() {
    With_Entry_Pitch([](const Pitch& p) { return Pitches::Reciprocal(p); });
}

void On_Mean() {
    // For 3/2 the arithmetic mean with 1/1 is 5/4; the harmonic mean below gives 6/5.
    With_Entry_Pitch([](const Pitch& p) { return Pitches::Arithmetic_Mean(Pitches::Unison, p); });
}

void On_Harmonic_Mean() {
    With_Entry_Pitch([](const Pitch& p) { return Pitches::Harmonic_Mean(Pitches::Unison, p); });
}

void On_Mediant() {
    // Adds numerators and denominators: 1/1 and 3/2 give 4/3.
    With_Entry_Pitch([](const Pitch& p) { return Pitches::Mediant(Pitches::Unison, p); });
}

void On_Multiply_0() {
    With_Entry_Pitch([](const Pitch& p) { return Pitches::Multiply(p, Memory(0)); });
}

void On_Divide_0() {
    With_Entry_Pitch([](const Pitch& p) { return Pitches::Divide(p, Memory(0)); });
}

void On_Get_Memory() { Show_Pitch(Memory(Copy_Memory), true); }

void On_Copy_To_Memory() {
    Callback_Support::Execute_Command("copy/pitch " + Entry_Text() + " " + std::to_string(Copy_Memory));
}

void On_Memory_Changed() {
    // The row number serves as the memory number, so the list must offer the memories in order
    // from 0. GTK returns -1 when no row is active.
    const int active = Dialog().Memory_Combo->get_active_row_number();
    if (active < 0) return;
    Copy_Memory = active;
    Show_Memory_Choice();
}

void On_Reduce_Octaves() { Show_Reduction_Change(true); }

void On_Reduce_Twelfths() { Show_Reduction_Change(false); }

void On_Fractional() {
    Fractional_Exponents = Dialog().Fractional_Check->get_active();
    Apply_Exponent_Digits();
}

// Rebuilds the pitch as the product of prime powers over the rows. Show_Pitch then sets the spins
// again, and those signals come back here with Display_Done false, so there is no endless loop.
void On_Exponent_Changed(int row) {
    if (Display_Done) {
        try {
            Pitch p = Pitches::Unison;
            for (int i = 1; i <= static_cast<int>(Exponent_Spins.size()) && i <= Prime_Count(); ++i) {
                // A reduced prime contributes nothing, as its factor would be reduced away again.
                if ((i == 1 && Reduce_Octaves) || (i == 2 && Reduce_Twelfths)) continue;
                const double x = Adjustments[static_cast<size_t>(i - 1)]->get_value();
                const int32_t prime = Prime_Table[static_cast<size_t>(i - 1)];
                // Integral exponents are multiplied in as powers of the prime, which keeps a ratio
                // exact: -1 and 1 give 3/2. A fractional one goes through octaves and makes the
                // result irrational: 0.5 for prime 3 is 0.79248 octaves, about 951 cents.
                if (Long_Float_Utilities::Is_Integral(x)) {
                    const auto k = static_cast<int32_t>(std::round(x));
                    if (k != 0) p = Pitches::Multiply(p, Pitches::Power(Pitches::From_Integer(prime), k));
                } else {
                    p = Pitches::Multiply(p, Pitches::From_Octaves(std::log2(static_cast<double>(prime)) * x));
                }
            }
            Show_Pitch(p, true);
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        }
    }
    // Also reached for changes made by Show_Pitch, so the colours follow the displayed exponents.
    if (Instance() != nullptr) Mark_Row(row);
}

void On_Entry_Activate() {
    Pitch p;
    try {
        p = Entry_Pitch();
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return;
    }
    if (p.Is_Rational()) {
        Show_Pitch(p, true);
        return;
    }
    // An irrational pitch is written as a power of 2: 701.955 cents put about 0.58496 in row 1 and
    // 0 in the others. Fractional mode is switched on first, as without decimals the row could not
    // show such a value.
    Vector_Dialog_Record& dialog = Dialog();
    dialog.Fractional_Check->set_active(true);
    Exponent_Spins[0]->set_value(Pitches::Log2_Of(p));
    for (size_t i = 1; i < Exponent_Spins.size(); ++i) Exponent_Spins[i]->set_value(0.0);
    dialog.Status_Label->set_text("");
}

void On_Entry_Changed() {
    if (!Entry_Changes_Active) return;
    try {
        // Passes false so that the text is not rewritten while the user is typing; a faulty text
        // leaves the other forms as they are.
        Show_Pitch(Entry_Pitch(), false);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
    }
}

void On_Show_Units() {
    // The image is taken once, so the commands below refer to the same pitch. The third is left
    // out when the file name cannot be quoted.
    const std::optional<std::string> s = Pitch_Image(8);
    if (!s) return;
    Callback_Support::Execute_Command("show/units pitch " + *s);
    Callback_Support::Execute_Command("show/attribute pitch " + *s);
    const std::optional<std::string> names =
        Callback_Support::Quoted_File_Name(Display(Scale_Desktop::Interval_Names_File()));
    if (names) Callback_Support::Execute_Command("show combination " + *s + " " + *names);
}

void On_Show_Divisions() {
    const std::optional<std::string> s = Pitch_Image(3);
    if (!s) return;
    const bool twelfths = Dialog().Reduce_Twelfths_Check->get_active();
    // No blank after "consistent": the image brings its own leading one.
    Callback_Support::Execute_Command("divide/consistent" + *s + (twelfths ? " 3/1 0" : " 2/1 0"));
}

void On_Copy_Vector() { Gtk::Clipboard::get()->set_text(Vector_Text()); }

void On_Evaluate_Expression() {
    try {
        // Entry_Pitch throws before the assignment, so a faulty entry leaves memory 1 unchanged.
        Scale_Desktop::Pitch_Memory(1) = Entry_Pitch();
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return;
    }
    // The calculator is opened first, then asked for its expression if it offers that; it receives
    // the registry name under which Take_Expression gets the answer.
    Window_Registry::Show("Calc_Dialog_Pkg");
    if (Window_Registry::Is_Registered("Calc_Dialog_Pkg.Send_Expression"))
        Window_Registry::Show("Calc_Dialog_Pkg.Send_Expression", {"Vector_Dialog_Pkg.Take_Expression"});
}

void Take_Expression(const std::string& expression) {
    // Without an expression there is nothing to calculate yet, so the calculator's entry is given
    // "$1", the memory that now holds this pitch.
    if (expression.empty()) {
        Window_Registry::Show("Calc_Dialog_Pkg.Set_Expression", {"$1"});
        return;
    }
    Callback_Support::Execute_Command("calculate/nooutput " + expression);
    // The command may have closed the window or ended with a warning; memory 0 is displayed as the
    // result just when neither happened.
    if (Instance() == nullptr || Scale_Callbacks::Command_Warned) return;
    Show_Pitch(Memory(0), true);
    Window_Registry::Show("Calc_Dialog_Pkg.Remember_Expression");
}

bool On_Frequency_Clicked(const GdkEventButton*) {
    Window_Registry::Show("Freq_Dialog_Pkg");
    return false;
}

namespace {

void Name_Entered(Gtk::Entry& entry, PN::Notation_Code system) {
    try {
        // A name of a ratio (the JI2 row, a JI or Eitz system) gives the ratio it spells, exactly:
        // a calculator of ratio vectors takes it as a ratio.
        const Pitch p = PN::Ratio_Of_Note(Callback_Support::To_Program_Text(entry.get_text().raw()), system);
        // The names on display are made with the offset, so it is divided out again here: with an
        // offset of 9/8 a name that spells 3/2 gives 4/3. A name that cannot be read changes
        // nothing.
        Show_Pitch(Pitches::Divide(p, Scale_Desktop::Offset_Pitch), true);
    } catch (const PN::No_Notation&) {
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const CONSTRAINT_ERROR&) {
    }
}

}  // namespace

void On_Ji2_Name() { Name_Entered(*Dialog().Ji2_Name_Entry, PN::Notation_Code::JI2); }

void On_System_Name() { Name_Entered(*Dialog().System_Name_Entry, Vector_System); }

}  // namespace Vector_Dialog_Pkg::Callbacks
