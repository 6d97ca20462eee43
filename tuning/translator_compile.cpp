// The sequence compiler's reading phase, its entry point with the translation of failures, and
// the sizing pass. The output phase is in translator_compile_output.cpp.
#include "tuning/translator_compile.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "construct/make_scale.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/parameter_input.hpp"
#include "foundation/random_numbers.hpp"
#include "foundation/string_utilities.hpp"
#include "model/scale_file.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations_reading.hpp"
#include "settings/scale_parameters.hpp"
#include "tuning/translator_compile_private.hpp"
#include "tuning/translator_seq_line.hpp"
#include "tuning/tuning_standards.hpp"

namespace Translator {

namespace Compile_Detail {

// Given stays untouched for the whole compile, while Work is the copy that KEY rotates and LOAD or
// EQUAL replaces. That is how a later LOAD of "0" can bring the caller's scale back. Work and
// Chord are made at the largest permitted scale size, not at the size of the given scale. A tempo
// capacity below 1 raises CONSTRAINT_ERROR already in the initializer list.
Compiler::Compiler(const Scale_Bounded::Scale& given_scale, int32_t event_capacity, int32_t tempo_capacity, bool mts)
    : Given(given_scale),
      MTS_Mode(mts),
      Pb_Resolution(Scale_Parameters::MIDI_Pb_Resolution()),
      Events(event_capacity),
      Tempo_Capacity(tempo_capacity >= 1 ? static_cast<size_t>(tempo_capacity) : throw CONSTRAINT_ERROR()),
      Work(Scale_Parameters::Max_Scale_Size()),
      Chord(Scale_Parameters::Max_Scale_Size()) {
    // Index 1 is the tempo in force at time 0; a TEMPO line at that time overwrites it instead of
    // adding an event. Signatures[0] below plays the same part for TIMESIG.
    Tempi = {0, Initial_Tempo};
    Signatures.push_back(Midi::File_IO::Time_Signature{});
    Channel_Enabled.fill(true);
    Scale_Bounded::Copy(Given, Work);
    Scale_Empty = Scale_Bounded::Length(Given) == 0;
}

}  // namespace Compile_Detail

namespace {

using namespace Compile_Detail;
using Pitches::Pitch;
using Pitch_Notations::Notation_Code;

namespace PN = Pitch_Notations;
namespace SB = Scale_Bounded;
namespace SU = String_Utilities;

constexpr std::string_view End_Of_File = "/^o^\\";
constexpr double Middle_C_Hertz = Tuning_Standards::Middle_C_Hertz;
// The synthesizer model whose values are the MIDI Tuning Standard's (3 bytes, 16384 a semitone).
constexpr Tuning_Standards::Model_Number MTS_Model = 107;
// In bytes this is 127, 127, 126. The next value up, with all three bytes 127, means "no change"
// in the MIDI Tuning Standard, so a computed pitch must stop short of it.
constexpr int32_t MTS_Max_Value = 2097150;

// The capacities of the parser's text buffers: the compiler's, and the sizing pass's.
constexpr int Text_1_Capacity = 256;
constexpr int Text_2_Capacity = 20;
constexpr int Sizing_Text_Capacity = 100;

// Within a line this is the way to refuse a value: Compile_Line catches the CONSTRAINT_ERROR and
// reports it as INVALID_FILE_FORMAT.
[[noreturn]] void Range_Error() { throw CONSTRAINT_ERROR(); }
[[noreturn]] void Invalid(int point) { throw INVALID_FILE_FORMAT(Raise_Point("translator", point)); }

// The size of a pitch in octaves; a range error for a pitch of ratio 0.
double Octaves(const Pitch& p) {
    // Written as a negated comparison so that a ratio that is not a number is refused as well.
    if (!(p.Ratio() > 0.0)) Range_Error();
    return Pitches::Log2_Of(p);
}

// A "|" text that is a val-mapped degree rather than a prime-exponent vector.
bool Is_Val_Text(Text_View text) {
    // The test for emptiness must come first, as the other two read characters. "|-1 1>" is a
    // vector of prime exponents, "|-1 1" a degree to be worked out through the val.
    return !text.Is_Empty() && text.At(text.First()) == '|' && text.At(text.Last()) != '>';
}

// Opens a sequence text; the file system's refusal becomes OPEN_ERROR.
void Open_Sequence(Parameter_Input::File_Type& file, const std::string& name) {
    try {
        Parameter_Input::Open_File(file, name);
    } catch (const NAME_ERROR&) {
        throw Persist_Exceptions::OPEN_ERROR(Raise_Point("translator", 600));
    } catch (const USE_ERROR&) {
        throw Persist_Exceptions::OPEN_ERROR(Raise_Point("translator", 601));
    }
}

// Loads a scale file named in a sequence text ("orv" added to a name without an extension).
void Load_Scale(Text_View name, SB::Scale& target) {
    // The loader hands back a description too; it is needed for the call and then dropped.
    Text description = SB::Description_Buffer();
    try {
        SB::Load(name, target, description);
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        throw SCALE_NOT_FOUND(Raise_Point("translator", 610));
    }
}

// The reading phase over one Compiler.
class Reader {
public:
    explicit Reader(Compiler& c) : c_(c) {}

    // A value of the line that its fields cannot hold (a division of 0, a time or duration past
    // 32 bits, a time before 0, a numerator above 255, an LT_PARS of no steps) is the file's
    // error, reported with the line, as the parser's own refusals are.
    void Compile_Line(Text_View text) {
        // Only CONSTRAINT_ERROR is converted here. Failures that already have a type of their own,
        // such as UNMAPPED_NOTE, pass through to the caller with their own raise point.
        try {
            Compile_Parsed_Line(text);
        } catch (const CONSTRAINT_ERROR&) {
            Invalid(690);
        }
    }

private:
    void Compile_Parsed_Line(Text_View text) {
        line_ = Parse_Seq_Line(text, text_1_, text_2_);
        // Time and duration are scaled and checked before the keyword is looked at, so a line with
        // an unknown keyword can still be refused for them. With a Time_Factor of 2, a duration of
        // 3 becomes 6 ticks.
        const int32_t t = Checked::Mul(line_.Time, c_.Time_Factor);
        d_ = Checked::Mul(line_.Duration, c_.Time_Factor);
        if (d_ < 0) Range_Error();
        // Leaving here keeps Current_Time as it was, so an unknown line does not shift what
        // follows in relative mode.
        if (line_.Keyword == Seq_Keyword::UNKNOWN) return;
        // A velocity of -1 stands for "not given" and takes the value of the latest VELOCITY line.
        // It must be replaced before Apply, which reads the field as a real velocity.
        if (line_.Velocity == -1) line_.Velocity = c_.Sequence_Velocity;
        // In absolute mode the line's time counts from Base_Time: base 480 and time 120 give 600,
        // wherever the previous note ended. In relative mode it counts from Current_Time, which
        // notes have moved on by their duration.
        c_.Current_Time = Checked::Add(c_.Relative_Mode ? c_.Current_Time : c_.Base_Time, t);
        if (c_.Current_Time < 0) Range_Error();
        // Kept apart from Current_Time because RELATIVE and TRACK restart the clock at the line's
        // own time, without the base or the running time that was just added.
        line_time_ = t;
        Apply();
    }

    // A view of the used part of the fixed buffer. The next parsed line overwrites that buffer, so
    // text that must outlive the line is copied, as TEXT and OUTFILE do.
    Text_View Text_1() const { return Buffer_Text(text_1_, line_.Text_1_Length); }
    Text_View Text_2() const { return Buffer_Text(text_2_, line_.Text_2_Length); }

    // ---- Pitches ----------------------------------------------------------------------------

    // The degree of a val-mapped vector: the sum of its components times the val's.
    int32_t Val_Degree(Text_View text) const {
        std::array<int32_t, Val_Capacity> components{};
        const int n = Parse_Integer_List(text, components);
        // A vector may be shorter than the val, its absent components counting as 0, but not
        // longer, since there would be no val entry to multiply by. With the val 12 19 28, the
        // vector -1 1 gives -12 + 19 = degree 7.
        if (n > c_.Val_Count) throw UNMAPPED_NOTE(Raise_Point("translator", 620));
        int32_t degree = 0;
        for (size_t i = 0; i < static_cast<size_t>(n); ++i)
            degree = Checked::Add(degree, Checked::Mul(components[i], c_.Val[i]));
        return degree;
    }
    int32_t Val_Degree_Of(Text_View bar_text) const { return Val_Degree(bar_text.From(bar_text.First() + 1)); }

    // The work-scale pitch nearest to the step of a note name in a tempered notation.
    Pitch Tempered_Name_Pitch(Text_View name) const {
        // The name gives a step count, taken from the reference degree and turned into octaves by
        // Notation_Step. With a step of 1/12 octave, 7 steps ask for 0.583 octaves, and the
        // nearest pitch of Work is what sounds, so a name follows the scale rather than the equal
        // temperament it is written in.
        const int32_t steps = Checked::Sub(PN::Parse_Note_Name(name.Chars(), c_.Notation), c_.Reference_Degree);
        return Scale_Utilities::Nearest_Pitch(c_.Work, Pitches::From_Octaves(steps * c_.Notation_Step));
    }

    // A pitch so far up or down that it cannot be computed lies outside every MIDI key.
    template <typename Compute>
    Pitch In_Range(Compute compute, int point) const {
        // Without this translation the COMPUTE_ERROR would reach Compile_Sequence and be reported
        // as a malformed file. Error_Time has to be set before the throw, because
        // PITCH_RANGE_ERROR is read together with it.
        try {
            return compute();
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            Error_Time = c_.Current_Time;
            throw PITCH_RANGE_ERROR(Raise_Point("translator", point));
        }
    }

    Pitch Resolve_Pitch(Pitch_Kind kind, Text_View text, int32_t value) const {
        return In_Range([&] { return Resolve_Computed_Pitch(kind, text, value); }, 631);
    }

    // APPROX snaps to the scale, LITERAL keeps the exact value and DEGREE looks the pitch up,
    // where a val text takes precedence over the number. Names of tempered notations go through
    // Work, whereas the other notations and LT give a pitch directly, measured from the reference
    // pitch.
    Pitch Resolve_Computed_Pitch(Pitch_Kind kind, Text_View text, int32_t value) const {
        switch (kind) {
            case Pitch_Kind::APPROX:
                return Scale_Utilities::Nearest_Pitch(c_.Work, Pitches::Value(text));
            case Pitch_Kind::LITERAL:
                return Pitches::Value(text);
            case Pitch_Kind::DEGREE:
                return SB::Pitch_Of(c_.Work, Is_Val_Text(text) ? Val_Degree_Of(text) : value);
            case Pitch_Kind::NAME:
                if (PN::Is_Tempered_Named(c_.Notation) && c_.Notation != Notation_Code::LT)
                    return Tempered_Name_Pitch(text);
                return Pitches::Divide(PN::Value_Of_Note(text.Chars(), c_.Notation), c_.Reference_Pitch);
        }
        Range_Error();
    }

    // The pitch of a note argument in octaves, with the frequency offset and the transposition.
    double Note_Pitch(Pitch_Kind kind, Text_View text, int32_t value) const {
        // All three terms are logarithmic, so adding them multiplies the ratios: 3/2 (0.585
        // octaves) with a transposition of one octave sounds at 1.585.
        return Octaves(Resolve_Pitch(kind, text, value)) + c_.Frequency_Offset + c_.Transposition;
    }

    // ---- Events -----------------------------------------------------------------------------

    // The velocity of a note: the line's, varied by the random spread, within 0 .. 127.
    uint8_t Varied_Velocity() const {
        // The clamp comes after the random spread, as the sum can leave the byte's range: 120 with
        // a deviation of +15 gives 127. With a spread of 0 no random number is drawn.
        double v = line_.Velocity;
        if (c_.Vary_Vel != 0.0) v += Random_Numbers::Normal() * c_.Vary_Vel;
        return static_cast<uint8_t>(std::round(std::clamp(v, 0.0, 127.0)));
    }

    // A MIDI file's delta time holds 28 bits, so no event of the track may lie further from its
    // start: a later one is refused at its line rather than when the track is written.
    void Append(const Midi_Event& event) {
        // Events of the reading phase go in through this method, which keeps the time limit and
        // c_.Last in one place. The last position is passed in and replaced by the one returned.
        if (event.Time >= Midi::File_IO::Variable_Length_Limit) Range_Error();
        c_.Last = Append_Event(event, c_.Events, c_.Last);
    }

    // The channel is the voice, not yet a MIDI output channel. Tempo, text, time-signature and
    // literal events set it to 0 afterwards, as they belong to no voice.
    Midi_Event Event(Event_Kind kind, int32_t time) const {
        Midi_Event e;
        e.Kind = kind;
        e.Time = time;
        e.Channel = static_cast<uint8_t>(c_.Current_Voice);
        return e;
    }

    // Both events must carry the very same x. The channel map finds a sounding note by voice and
    // pitch, and pitches one bit apart are different keys, so the end of the note must not compute
    // its pitch anew.
    void Append_Note(int32_t start, int32_t end, double x) {
        Midi_Event on = Event(Event_Kind::NOTE_ON, start);
        on.Data_Byte = Varied_Velocity();
        on.Value = x;
        Append(on);
        Midi_Event off = Event(Event_Kind::NOTE_OFF, end);
        off.Value = x;
        Append(off);
    }

    // The effect lasts only in relative mode; in absolute mode the next line sets Current_Time
    // afresh from Base_Time.
    void Advance(int32_t ticks) { c_.Current_Time = Checked::Add(c_.Current_Time, ticks); }

    // ---- Keywords ---------------------------------------------------------------------------

    void Apply() {
        using K = Seq_Keyword;
        K keyword = line_.Keyword;
        // Outside MTS mode keys cannot be retuned while they sound, so a glide is played as a
        // plain note on its first pitch and its second pitch is not read.
        if (keyword == K::PORTAMENTO && !c_.MTS_Mode) keyword = K::NOTE;
        switch (keyword) {
            case K::N:
            case K::NOTE: Note(); break;
            case K::LADDER:
            case K::CHORD: Chord(keyword == K::LADDER); break;
            case K::PORTAMENTO: Glide(); break;
            case K::MNOTE: Literal_Note(); break;
            case K::PROGRAM: {
                Midi_Event e = Event(Event_Kind::PROG_CHANGE, c_.Current_Time);
                e.Data = line_.Value_1;
                Append(e);
                break;
            }
            case K::PARAMETER: {
                Midi_Event e = Event(Event_Kind::PAR_CHANGE, c_.Current_Time);
                e.Data = line_.Value_1;
                // The line's Velocity field serves as the event's data byte here, not as a
                // loudness.
                e.Data_Byte = static_cast<uint8_t>(line_.Velocity);
                Append(e);
                break;
            }
            case K::TOUCH: {
                Midi_Event e = Event(Event_Kind::CHAN_AFTERTOUCH, c_.Current_Time);
                e.Data = line_.Value_1;
                Append(e);
                break;
            }
            case K::BEND: Bend(); break;
            case K::TEMPO:
                // The file's tempo event holds three bytes.
                if (line_.Value_1 > Midi::File_IO::Max_Tempo) Range_Error();
                // A tempo at time 0 is the starting tempo, and a second one at time 0 replaces the
                // first. Later ones become events.
                if (c_.Current_Time == 0) {
                    c_.Tempi[1] = line_.Value_1;
                } else {
                    Midi_Event e = Event(Event_Kind::TEMPO_CHANGE, c_.Current_Time);
                    e.Channel = 0;
                    e.Data = line_.Value_1;
                    Append(e);
                }
                break;
            case K::TIMESIG: Time_Signature(); break;
            case K::TEXT:
                // Empty texts, and those beyond Text_Slots, are passed over without an error.
                if (!Text_1().Is_Empty() && c_.Texts.size() < Text_Slots) {
                    c_.Texts.emplace_back(Text_1().Chars());
                    Midi_Event e = Event(Event_Kind::TEXT_EVENT, c_.Current_Time);
                    e.Channel = 0;
                    // The size is taken after the text is added, so the event refers to its text
                    // by a number counted from 1: the first text gets 1, not 0.
                    e.Data = static_cast<int32_t>(c_.Texts.size());
                    Append(e);
                }
                break;
            case K::VELOCITY: c_.Sequence_Velocity = line_.Value_1; break;
            case K::VARY_VEL: c_.Vary_Vel = line_.Real_Value; break;
            case K::TRACK: Track(); break;
            case K::EXCLUDE: Exclude(); break;
            case K::RELATIVE:
                // Replaces the sum of base and line time set before Apply, so the relative clock
                // starts at the time written on this very line.
                c_.Current_Time = line_time_;
                c_.Relative_Mode = true;
                break;
            case K::ADDTIME: Add_Time(); break;
            case K::DIVISION: {
                const int32_t v = line_.Value_1 & 0xFFFF;
                if (v == 0) Range_Error();
                // A division of 1 is carried as 2 with times doubled, which leaves the tempo
                // unchanged: a quarter note of 1 tick becomes 2 ticks of a division of 2. The
                // factor takes effect from the next line on.
                if (v == 1) {
                    c_.Division = 2;
                    c_.Time_Factor = 2;
                } else {
                    c_.Division = v;
                }
                break;
            }
            case K::LOAD:
                if (Text_1().Chars() == "0")
                    SB::Copy(c_.Given, c_.Work);
                else
                    Load_Scale(Text_1(), c_.Work);
                c_.Scale_Empty = SB::Length(c_.Work) == 0;
                break;
            case K::DEFAULT:
                // A scale given by the caller has precedence; the file's default is loaded only
                // when that scale has no degrees.
                if (SB::Length(c_.Given) == 0) {
                    Load_Scale(Text_1(), c_.Work);
                    c_.Scale_Empty = SB::Length(c_.Work) == 0;
                }
                break;
            case K::EQUAL: {
                const Pitch interval = Text_1().Is_Empty() ? Pitches::Octave : Pitches::Value(Text_1());
                // A refusal by Make_Scale leaves as its own ARGUMENT_ERROR, which Compile_Sequence
                // turns into INVALID_FILE_FORMAT.
                Make_Scale::Equal_Division(c_.Work, line_.Value_1, line_.Value_1, interval);
                c_.Scale_Empty = SB::Length(c_.Work) == 0;
                break;
            }
            case K::KEY: Key(); break;
            case K::TRANSPOSE: Transpose(); break;
            case K::FREQUENCY: Frequency(); break;
            case K::NOTATION: Notation(); break;
            case K::OFFSET:
                if (Text_1().Is_Empty()) {
                    c_.Reference_Pitch = Pitches::Unison;
                    c_.Reference_Degree = 0;
                } else {
                    // The reference is kept in two forms: pitches read as ratios are divided by
                    // Reference_Pitch, while tempered names subtract Reference_Degree. They must
                    // be set together. A reference of 0.75 octaves with a step of 1/12 octave is
                    // degree 9.
                    c_.Reference_Pitch = PN::Value_Of_Note(Text_1().Chars(), c_.Notation);
                    c_.Reference_Degree = Checked::Round(Octaves(c_.Reference_Pitch) / c_.Notation_Step);
                }
                break;
            case K::VAL: c_.Val_Count = Parse_Integer_List(Text_1(), c_.Val); break;
            case K::LT_GENS:
            case K::LT_PARS: Linear_Notation(keyword == K::LT_PARS); break;
            case K::OUTFILE: c_.Outfile_Name.assign(Text_1().Chars()); break;
            case K::UNKNOWN: break;
        }
    }

    void Note() {
        // The pitch is resolved even when the velocity is 0, so an unreadable pitch in a silent
        // note still fails. Such a note adds no events but moves the time on like a rest.
        const double x = Note_Pitch(line_.Kind_1, Text_1(), line_.Value_1);
        if (line_.Velocity != 0) Append_Note(c_.Current_Time, Checked::Add(c_.Current_Time, d_), x);
        Advance(d_);
    }

    void Chord(bool ladder) {
        // "0" stands for the current Work scale, with any key rotation it has, and not for the
        // scale the caller gave.
        if (Text_1().Chars() == "0")
            SB::Copy(c_.Work, c_.Chord);
        else
            Load_Scale(Text_1(), c_.Chord);
        const Pitch base = Resolve_Pitch(line_.Kind_1, Text_2(), line_.Value_1);
        const int32_t n = SB::Length(c_.Chord);
        // A reference degree many octaves away (or a chord note above it) cannot be computed.
        const Pitch reference = In_Range([&] { return SB::Pitch_Of(c_.Chord, line_.Value_2); }, 632);
        // The loop includes both degree 0 and degree n, the period, so a chord scale of 4 degrees
        // gives 5 notes. Dividing by the reference makes the base pitch fall on degree Value_2:
        // with a reference of 2, the note for i = 2 is the base itself.
        for (int32_t i = 0; i <= n; ++i) {
            Pitch note = In_Range(
                [&] { return Pitches::Multiply(base, Pitches::Divide(SB::Pitch_Of(c_.Chord, i), reference)); }, 632);
            // A literal base keeps the exact intervals of the chord; with another kind of base
            // each note is moved to the nearest pitch of Work.
            if (line_.Kind_1 != Pitch_Kind::LITERAL) note = Scale_Utilities::Nearest_Pitch(c_.Work, note);
            const double x = Octaves(note) + c_.Frequency_Offset + c_.Transposition;
            const int32_t start = ladder ? Checked::Add(c_.Current_Time, Checked::Mul(i, d_)) : c_.Current_Time;
            Append_Note(start, Checked::Add(start, d_), x);
        }
        // A ladder plays its n + 1 notes one after another, so 4 degrees at 120 ticks take 600
        // ticks; a chord takes the duration of one note.
        Advance(ladder ? Checked::Mul(Checked::Add(n, 1), d_) : d_);
    }

    // A glide in MTS mode: a note whose key is retuned step by step from one pitch to another, one
    // step per 2 cents but at most 50 steps a quarter note, one a tick and Max_Glide_Steps in all.
    // (A step at the glide's start would sort before the note that claims the key; so would the
    // end of a glide without duration, which sounds nothing.)
    void Glide() {
        const int32_t end = Checked::Add(c_.Current_Time, d_);
        // A silent glide returns before its pitches are resolved, and so does one without
        // duration, which also keeps 0 out of the step times below.
        if (line_.Velocity == 0 || d_ == 0) {
            c_.Current_Time = end;
            return;
        }
        const double x1 = Note_Pitch(line_.Kind_1, Text_1(), line_.Value_1);
        const double x2 = Note_Pitch(line_.Kind_2, Text_2(), line_.Value_2);
        // Two cents are 1/600 octave, hence the factor. A glide of 0.585 octaves asks for 351
        // steps; over a quarter note it is cut to 50, or to fewer when the note has fewer ticks or
        // Max_Glide_Steps is lower. The minimum is taken as a double, so that a huge distance is
        // cut down before the conversion to an integer.
        const auto steps = static_cast<int64_t>(std::min(std::round(600.0 * std::abs(x2 - x1)), double{Max_Glide_Steps}));
        const int64_t n = std::min({steps, 50 * int64_t{d_} / c_.Division, int64_t{d_}});

        Midi_Event on = Event(Event_Kind::PORTAMENTO_ON, c_.Current_Time);
        on.Data_Byte = Varied_Velocity();
        on.Value = on.Value_2 = x1;
        Append(on);
        // Step 0 is left out, since the note-on already sounds x1, and step n lands on the end
        // time and on x2. If n is 0, the body never runs and nothing is divided by it. With 240
        // ticks and 50 steps, the first step falls at 4.8, rounded to tick 5.
        for (int64_t i = 1; i <= n; ++i) {
            Midi_Event step = Event(Event_Kind::MTS_TUNE,
                                    Checked::Round(c_.Current_Time + static_cast<double>(d_) * i / n));
            step.Value = x1 + i * (x2 - x1) / n;
            // Value moves along the glide while Value_2 stays at the starting pitch, the same
            // value that the note-on and the note-off carry.
            step.Value_2 = x1;
            Append(step);
        }
        Midi_Event off = Event(Event_Kind::NOTE_OFF, end);
        // The end names the starting pitch, not the one reached, because the note was begun under
        // x1. Glide_End in Data sets it apart from the end of an ordinary note.
        off.Value = x1;
        off.Data = Glide_End;
        Append(off);
        c_.Current_Time = end;
    }

    // A note written as given, on a channel and key of the line: no retuning.
    void Literal_Note() {
        if (line_.Velocity != 0) {
            Midi_Event on = Event(Event_Kind::MIDI_LITERAL, c_.Current_Time);
            on.Channel = 0;
            on.Seq = 100;
            // The event holds the finished status byte: 144 is a MIDI note-on and 128, used below,
            // a note-off, each plus the channel counted from 0. Channel 3 gives 147 and 131. The
            // key travels in Value.
            on.Data = 144 + line_.Value_2;
            on.Value = line_.Value_1;
            on.Data_Byte = static_cast<uint8_t>(line_.Velocity);
            Append(on);
            // The note-off one tick before the end, but never before the note-on.
            Midi_Event off = on;
            // A duration of 240 ends after 239 ticks. With a duration of 0 the sum would lie one
            // tick before the start, and the maximum brings it back.
            off.Time = std::max(Checked::Add(c_.Current_Time, d_ - 1), c_.Current_Time);
            off.Data = 128 + line_.Value_2;
            off.Data_Byte = 0;
            Append(off);
        }
        Advance(d_);
    }

    void Bend() {
        // A bend is an interval, so neither the frequency offset nor the transposition is added,
        // unlike in Note_Pitch.
        const double x = Octaves(Resolve_Pitch(line_.Kind_1, Text_1(), line_.Value_1));
        // Pb_Resolution counts bend steps per semitone: at 4096, a bend of 1/12 octave gives 4096
        // steps. The negated range test below also refuses a result that is not a number, before
        // it is cast.
        const double steps = std::round(x * 12.0 * c_.Pb_Resolution);
        if (!(steps >= -16384.0 && steps <= 16383.0)) {
            Error_Time = c_.Current_Time;
            throw PITCH_RANGE_ERROR(Raise_Point("translator", 630));
        }
        Midi_Event e = Event(Event_Kind::PITCH_BEND, c_.Current_Time);
        e.Data = static_cast<int32_t>(steps);
        e.Value = x;
        Append(e);
    }

    void Time_Signature() {
        // For 6/8 the packed value is 6 x 128 + 3 = 771; shifting gives 6 back, and the low seven
        // bits give 3, the power of two of the denominator.
        const int32_t numerator = line_.Value_1 >> 7;  // Value_1 = numerator x 128 + power
        const int32_t power = line_.Value_1 & 0x7F;
        if (c_.Current_Time == 0) {
            if (numerator < 0 || numerator > 255 || d_ > 255 || line_.Velocity > 255) Range_Error();
            c_.Signatures[0] = {0, static_cast<uint8_t>(numerator), static_cast<uint8_t>(power),
                                static_cast<uint8_t>(d_), static_cast<uint8_t>(line_.Velocity)};
        } else {
            // The file's time-signature event holds the numerator and the clocks in a byte each.
            if (numerator < 0 || numerator > 255 || d_ > 255 || line_.Velocity > 255) Range_Error();
            Midi_Event e = Event(Event_Kind::TIMESIG_CHANGE, c_.Current_Time);
            e.Channel = 0;
            e.Data = line_.Value_1;
            // Track has no track number here: it carries the value from the line's duration field,
            // as Data_Byte does for the one from the velocity field.
            e.Track = static_cast<uint16_t>(d_);
            e.Data_Byte = static_cast<uint8_t>(line_.Velocity);
            Append(e);
        }
    }

    // The next enabled channel from Channel upward; with Wrap, on from 0 after 15.
    std::optional<int> Enabled_From(int channel, bool wrap) const {
        // Sixteen tries visit each channel once. From 14, with 14 and 15 disabled, wrapping finds
        // 0 if it is enabled; without wrapping the search ends empty. The channel must not be
        // negative, as it is used to form an index.
        for (int i = 0; i < 16; ++i) {
            const int k = channel + i;
            if (k > 15 && !wrap) break;
            if (c_.Channel_Enabled[static_cast<size_t>(k % 16)]) return k % 16;
        }
        return std::nullopt;
    }

    void Track() {
        // Tracks are counted from 1 and voices from 0. If the wanted channel is excluded, the next
        // enabled one is taken, and the line is refused only when all sixteen are disabled.
        const auto voice = Enabled_From(line_.Value_1 - 1, true);
        if (!voice) Range_Error();
        c_.Current_Voice = *voice;
        if (line_.Value_1 > 1) ++c_.Voice_Count;
        c_.Current_Time = line_time_;
        // Rotating by the negated key degree undoes the key of the previous track, so key and
        // transposition do not carry over into the new one. Velocity, frequency offset and
        // relative mode do carry over.
        SB::Rotate(c_.Work, Checked::Neg(c_.Key_Degree));
        c_.Key_Degree = 0;
        c_.Transposition = 0.0;
    }

    void Exclude() {
        c_.Channel_Enabled[static_cast<size_t>(line_.Value_1 - 1)] = false;
        if (c_.Channel_Enabled[static_cast<size_t>(c_.Current_Voice)]) return;
        // The voice moves only if its own channel was just excluded, and only upward: excluding
        // the last enabled channel at or above it is an error even when a lower one is enabled.
        const auto voice = Enabled_From(c_.Current_Voice, false);
        if (!voice) Range_Error();
        c_.Current_Voice = *voice;
    }

    void Add_Time() {
        const int32_t t = Checked::Mul(line_.Value_1, c_.Time_Factor);
        // A time of 0 resets the base. Otherwise relative mode moves the clock at once, while
        // absolute mode moves the base for the lines that follow: after two additions of 480, a
        // line at time 120 plays at 1080.
        if (t == 0) {
            c_.Base_Time = 0;
        } else if (c_.Relative_Mode) {
            c_.Current_Time = Checked::Add(c_.Current_Time, t);
            if (c_.Current_Time < 0) Range_Error();
        } else {
            c_.Base_Time = Checked::Add(c_.Base_Time, t);
            if (c_.Base_Time < 0) Range_Error();
        }
    }

    void Key() {
        const Text_View text = Text_1();
        int32_t k = line_.Value_1;
        if (Is_Val_Text(text))
            k = Val_Degree_Of(text);
        else if (!text.Is_Empty() && line_.Kind_1 == Pitch_Kind::NAME)
            k = Scale_Utilities::Nearest_Degree_Any_Period(
                    c_.Work, Pitches::Divide(PN::Value_Of_Note(text.Chars(), c_.Notation), c_.Reference_Pitch))
                    .Degree;
        else if (!text.Is_Empty())
            k = Scale_Utilities::Nearest_Degree_Any_Period(c_.Work, Pitches::Value(text)).Degree;
        // Work already stands rotated by Key_Degree, so only the difference is applied: going from
        // key 2 to key 7 rotates by 5.
        SB::Rotate(c_.Work, Checked::Sub(k, c_.Key_Degree));
        c_.Key_Degree = k;
    }

    void Transpose() {
        const Text_View text = Text_1();
        // Only an empty text with the number 0 clears the transposition. Other arguments add to
        // the one in force, so 3/2 given twice makes 1.170 octaves.
        if (text.Is_Empty() && line_.Value_1 == 0) {
            c_.Transposition = 0.0;
            return;
        }
        double size;
        if (text.Is_Empty())
            size = SB::Octaves_Of(c_.Work, line_.Value_1);
        else if (line_.Kind_1 == Pitch_Kind::LITERAL)
            size = Octaves(Pitches::Value(text));
        else if (line_.Kind_1 == Pitch_Kind::NAME)
            size = Octaves(Tempered_Name_Pitch(text));
        else if (Is_Val_Text(text))
            size = SB::Octaves_Of(c_.Work, Val_Degree_Of(text));
        else
            size = Octaves(Scale_Utilities::Nearest_Pitch(c_.Work, Pitches::Value(text)));
        c_.Transposition += size;
    }

    void Frequency() {
        const double f = Scale_Math::Ratio_Value(Text_1());
        if (!(f > 0.0)) {
            Error_Time = c_.Current_Time;
            throw PITCH_RANGE_ERROR(Raise_Point("translator", 640));
        }
        // The offset makes degree Value_1 sound at f. If middle C were 264 Hz and the degree 5/3,
        // f = 440 would give 0 and f = 880 one octave. It replaces the earlier offset, unlike a
        // transposition.
        c_.Frequency_Offset = Scale_Math::Log2(f / (SB::Linear_Of(c_.Work, line_.Value_1) * Middle_C_Hertz));
    }

    void Set_Notation_Step() {
        // The step is in octaves: a period of 1 octave in 12 divisions gives 1/12. It depends on
        // the notation, so it is worked out again whenever the notation is set.
        c_.Notation_Step = PN::Period_Value_Of(c_.Notation) / PN::Division_Of(c_.Notation);
    }

    void Notation() {
        const Notation_Code code = PN::Value_Of_Code(Text_1().Chars());
        if (!Text_2().Is_Empty()) Invalid(650);
        c_.Notation = code;
        Set_Notation_Step();
        // These notations give pitches without the scale, so an empty Work no longer counts as a
        // lack. Tempered names still look for their nearest pitch in Work and leave the flag as it
        // is.
        if (!PN::Is_Tempered_Named(code) || code == Notation_Code::LT) c_.Scale_Empty = false;
    }

    void Linear_Notation(bool parameters) {
        const Pitch period = Text_1().Is_Empty() ? Pitches::Octave : Pitches::Value(Text_1());
        // A unison has size 0 and would make the notation step 0, by which OFFSET divides.
        if (Pitches::Is_Unison(period)) Invalid(660);
        if (parameters && line_.Value_2 <= 0) Range_Error();
        // The linear notation is state outside the Compiler. It is saved only before the first
        // change; a second save would store the file's own values over the ones Clean_Up has to
        // restore.
        if (!c_.Lt_Saved) {
            PN::Save_Linear_Notation();
            c_.Lt_Saved = true;
        }
        if (parameters)
            PN::Set_Linear_Notation(line_.Value_1, line_.Value_2, line_.Velocity, period);
        else
            PN::Set_Linear_Sizes(Pitches::Value(Text_2()), period);
        c_.Notation = Notation_Code::LT;
        Set_Notation_Step();
        c_.Scale_Empty = false;
    }

    Compiler& c_;
    Text text_1_{std::string(Text_1_Capacity, ' ')};
    Text text_2_{std::string(Text_2_Capacity, ' ')};
    Seq_Line line_;
    int32_t d_ = 0;          // the line's duration in ticks
    int32_t line_time_ = 0;  // the line's own time in ticks
};

// Restores the linear-temperament notation and closes the sequence file, however the compile ends.
struct Clean_Up {
    Compiler& c;
    Parameter_Input::File_Type& file;
    ~Clean_Up() {
        if (c.Lt_Saved) {
            // An error leaving a destructor would end the program, so a failed restoration is
            // dropped and the file is still closed.
            try {
                PN::Restore_Linear_Notation();
            } catch (const Orvel_Error&) {
            }
        }
        // After a normal reading phase the file is already closed; this serves the exits by an
        // exception.
        if (file.Is_Open()) Parameter_Input::Close_File(file);
    }
};

// Reads the sequence text line by line, each line made the current line first.
template <class On_Line>
void Read_Lines(Parameter_Input::File_Type& file, On_Line on_line) {
    for (uint32_t count = 1;; ++count) {
        // The marker is returned in place of a line at the end of the file, so a line of exactly
        // this text ends the sequence too. The line is recorded before it is handled, so that a
        // failure is reported with the right text.
        const std::string line = Parameter_Input::Read_Line(file, End_Of_File);
        Set_Current_Line(line);
        if (line == End_Of_File) return;
        if (count % 1024 == 0) Control_C::Check_Break();
        on_line(Text_View(line));
    }
}

}  // namespace

// Reads the whole sequence into the event list first and writes the output only afterwards, so a
// file that cannot be read fails before any output is begun. Errors of the scale, notation and
// mathematics units are turned into this module's types, keeping their message.
Compile_Result Compile_Sequence(const Scale_Bounded::Scale& scale, const std::string& sequence_file,
                                const std::string& midi_file, int32_t event_capacity, int32_t tempo_capacity,
                                bool mts_mode) {
    try {
        Compiler c(scale, event_capacity, tempo_capacity, mts_mode);
        {
            Parameter_Input::File_Type file;
            const Clean_Up clean_up{c, file};
            Open_Sequence(file, sequence_file);
            Reader reader(c);
            Read_Lines(file, [&](Text_View line) { reader.Compile_Line(line); });
            // Closed before the output phase starts. Write_Output still runs inside the scope of
            // clean_up, so the file's linear notation stays in force until the output is done.
            Parameter_Input::Close_File(file);
            Write_Output(c, sequence_file, midi_file);
        }
        return Compile_Result{c.Voice_Changed, c.Scale_Empty};
    } catch (const Make_Scale::ARGUMENT_ERROR& e) {
        throw INVALID_FILE_FORMAT(e.Message());
    } catch (const Math_Exceptions::COMPUTE_ERROR& e) {
        // A value of the file that cannot be computed (a generator of 2^3033333) is the file's
        // error, reported with its line; the notes' own range failures are mapped where they arise.
        throw INVALID_FILE_FORMAT(e.Message());
    } catch (const Math_Exceptions::ARGUMENT_ERROR& e) {
        throw PITCH_NOTATION_ERROR(e.Message());
    } catch (const Math_Exceptions::LEXICAL_ERROR& e) {
        throw PITCH_NOTATION_ERROR(e.Message());
    } catch (const Pitch_Notations::No_Notation& e) {
        throw PITCH_NOTATION_ERROR(e.Message());
    } catch (const Scale_Utilities::ARGUMENT_ERROR& e) {
        throw SCALE_IS_EMPTY(e.Message());
    }
}

// Parses the text without resolving pitches and counts the events and tempi to be expected, for
// use as capacities of a compile. Chord scales are asked only for their number of notes, and the
// compile's error translation does not apply here.
Sequence_Size Estimate_Sequence_Size(const std::string& sequence_file, bool mts_mode) {
    using K = Seq_Keyword;
    Parameter_Input::File_Type file;
    Open_Sequence(file, sequence_file);
    struct Closer {
        Parameter_Input::File_Type& file;
        ~Closer() {
            if (file.Is_Open()) Parameter_Input::Close_File(file);
        }
    } closer{file};

    const int32_t max_scale = Scale_Parameters::Max_Scale_Size();
    Text text_1{std::string(Sizing_Text_Capacity, ' ')};
    Text text_2{std::string(Sizing_Text_Capacity, ' ')};
    Text description = SB::Description_Buffer();
    int32_t events = 20;
    int32_t tempi = 1;
    int32_t division = 240;
    Read_Lines(file, [&](Text_View text) {
        const Seq_Line line = Parse_Seq_Line(text, text_1, text_2);
        int32_t added = 0;
        switch (line.Keyword) {
            case K::LADDER:
            case K::CHORD: {
                const Text_View name = Buffer_Text(text_1, line.Text_1_Length);
                int32_t notes = max_scale;
                if (name.Chars() != "0") {
                    try {
                        notes = SB::Read_Info(File_Name_Utilities::Add_Default_Extension(name, "orv"), description).Count;
                    } catch (const Persist_Exceptions::OPEN_ERROR&) {
                        throw SCALE_NOT_FOUND(Raise_Point("translator", 670));
                    }
                    // A scale above the maximum would not fit the compiler's Chord buffer, so it
                    // is refused here already.
                    if (notes > max_scale) throw SB::OVERFLOW(Raise_Point("translator", 671));
                }
                // n notes and the period: n + 1 note-ons and note-offs.
                added = Checked::Add(Checked::Mul(2, std::max(notes, 0)), 2);
                break;
            }
            case K::N:
            case K::NOTE:
            case K::MNOTE: added = 2; break;
            case K::PORTAMENTO:
                // This follows the limits in Glide, leaving out the pitch distance, which is not
                // known here, so the step count can only be too high. The product is formed in 64
                // bits, as a long duration times 50 can exceed 32.
                added = mts_mode ? 3 + static_cast<int32_t>(std::min<int64_t>(int64_t{line.Duration} * 50 / division,
                                                                               Max_Glide_Steps))
                                 : 2;
                break;
            case K::PROGRAM:
            case K::PARAMETER:
            case K::TOUCH: added = 24; break;
            case K::TEMPO:
                added = 1;
                tempi = Checked::Add(tempi, 1);
                break;
            case K::BEND:
            case K::TIMESIG: added = 1; break;
            case K::TEXT:
                if (line.Text_1_Length > 0) added = line.Text_1_Length + 6;
                break;
            case K::DIVISION:
                // As the compiler reads it: the low 16 bits; 0 is refused there.
                if ((line.Value_1 & 0xFFFF) != 0) division = line.Value_1 & 0xFFFF;
                break;
            default: break;
        }
        events = Checked::Add(events, added);
    });
    return Sequence_Size{events, tempi};
}

Key_Bend Key_And_Bend(double x) { return Key_And_Bend(x, Scale_Parameters::MIDI_Pb_Resolution()); }

Key_Bend Key_And_Bend(double x, double resolution) {
    // Key 60 is middle C and 8192 the bend wheel's centre. At 4096 steps a semitone, 7.0196
    // semitones (3/2) give key 67 and a bend of 80 + 8192 = 8272. The sum is formed in 64 bits, so
    // that an extreme semitone count cannot overflow before the range test.
    const Scale_Math::Semitone_Split split = Scale_Math::Split_Semitones(x, resolution);
    const int64_t key = int64_t{split.Semitones} + 60;
    if (key < 0 || key > 127) throw PITCH_RANGE_ERROR(Raise_Point("translator", 680));
    return Key_Bend{static_cast<int>(key), split.Remainder + 8192};
}

bool Output_Channel_Unused(const Channel_Use_Table& uses, int channel) {
    if (channel < 0 || channel > 15) throw CONSTRAINT_ERROR();
    // The table is indexed by voice and then by channel, so this looks down one channel's column
    // through all voices.
    return std::none_of(uses.begin(), uses.end(), [&](const auto& voice) { return voice[static_cast<size_t>(channel)]; });
}

int32_t MTS_Value(double x) {
    // The clamp below would let a value that is not a number through, so it is refused first.
    if (std::isnan(x)) throw CONSTRAINT_ERROR();
    // The rule of the MIDI Tuning Standard model; pitches beyond six octaves from middle C lie
    // outside its range in any case and are brought near it first, so that the value fits 32 bits.
    const int32_t value = Tuning_Standards::Tuning_Value(MTS_Model, std::clamp(x, -6.0, 6.0), 60);
    return std::clamp<int32_t>(value, 0, MTS_Max_Value);
}

std::array<uint8_t, 3> MTS_Bytes(int32_t value) {
    // The limit is the largest value that three 7-bit bytes hold, one above what MTS_Value
    // returns. Half a semitone above key 60 is 991232, which splits into 60, 64 and 0.
    if (value < 0 || value > 2097151) throw CONSTRAINT_ERROR();
    return {static_cast<uint8_t>(value / 16384), static_cast<uint8_t>(value % 16384 / 128),
            static_cast<uint8_t>(value % 128)};
}

}  // namespace Translator
