// A MIDI file turned into a sequence text: the events are counted, collected into the event list
// and sorted; the texts, system-exclusive messages and key signatures are written in file order;
// then the tempo lines, a section per channel with its notes, programs and bends, and the
// controller sections.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_characters.hpp"
#include "foundation/checked.hpp"
#include "foundation/errors.hpp"
#include "foundation/replacement_files.hpp"
#include "model/midi.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/scale_parameters.hpp"
#include "tuning/midi_file_io.hpp"
#include "tuning/midi_general_midi.hpp"
#include "tuning/translator_events.hpp"
#include "tuning/translator_midi_files.hpp"
#include "tuning/translator_seq_line.hpp"

namespace Translator {

namespace {

namespace PN = Pitch_Notations;
using Midi::File_IO::Track_Event;
using Midi_Kind = Midi::File_IO::Event_Kind;

// Names this unit in each raised error; the point number beside it differs from check to check, so
// an error leads back to one place.
constexpr const char* Unit = "translator-midi_to_sequence";
constexpr int Max_Registered_Pairs = 128;
// Append stores the track number in 16 bits, and this limit keeps each number within them.
constexpr int Max_Tracks = 32767;

[[noreturn]] void Invalid(int point) { throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point(Unit, point)); }

// The image of X with one leading blank when X >= 0, a minus sign otherwise.
std::string I(int64_t x) { return x >= 0 ? " " + std::to_string(x) : std::to_string(x); }
// The same without the leading blank.
std::string U(int64_t x) { return std::to_string(x); }
std::string T(int32_t time) { return std::to_string(time); }

// Drops blanks only, wherever they stand, so that a padded number or a name in several parts
// becomes one unbroken field of its line.
std::string Without_Blanks(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ') out += c;
    return out;
}

// The 12-tone names of the pitch classes 0 .. 11 from C under key signatures -7 .. 7.
constexpr std::array<std::array<const char*, 12>, 15> Key_Signature_Names{{
    {"C", "Db", "Ebb", "Eb", "Fb", "F", "Gb", "G", "Ab", "Bbb", "Bb", "Cb"},
    {"C", "Db", "D", "Eb", "Fb", "F", "Gb", "G", "Ab", "Bbb", "Bb", "Cb"},
    {"C", "Db", "D", "Eb", "Fb", "F", "Gb", "G", "Ab", "A", "Bb", "Cb"},
    {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "Cb"},
    {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"},
    {"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"},
    {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"},
    {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"},
    {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "Bb", "B"},
    {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"},
    {"C", "C#", "D", "D#", "E", "E#", "F#", "G", "G#", "A", "A#", "B"},
    {"B#", "C#", "D", "D#", "E", "E#", "F#", "G", "G#", "A", "A#", "B"},
    {"B#", "C#", "D", "D#", "E", "E#", "F#", "Fx", "G#", "A", "A#", "B"},
    {"B#", "C#", "Cx", "D#", "E", "E#", "F#", "Fx", "G#", "A", "A#", "B"},
    {"B#", "C#", "Cx", "D#", "E", "E#", "F#", "Fx", "G#", "Gx", "A#", "B"},
}};

// The name of degree D of a 12-tone scale under S sharps (negative: flats), with its octave
// number counted from middle C: "C#.0", "B.-1".
std::string Twelve_Tone_Name(int32_t d, int32_t s) {
    // The signature comes from a byte of the MIDI file and can lie anywhere in -128 .. 127;
    // outside -7 .. 7 there is no row of names for it.
    if (s < -7 || s > 7) Invalid(1);
    // The remainder of a negative number is negative in C++, so 12 is added before the second
    // remainder. Degree -1 gives p = 11 and o = (-1 - 11) / 12 = -1, hence "B.-1" without sharps
    // or flats.
    const int32_t p = ((d % 12) + 12) % 12;
    int64_t o = (int64_t{d} - p) / 12;
    const std::string name = Key_Signature_Names[static_cast<size_t>(s + 7)][static_cast<size_t>(p)];
    // A name that crosses the octave border takes the number of the octave its letter belongs to.
    // Degree 0 under 4 sharps is "B#.-1", and degree 11 under 4 flats is "Cb.1".
    if (p == 0 && name[0] == 'B') --o;
    if (p == 11 && name[0] == 'C') ++o;
    return name + "." + U(o);
}

// How a note line names its pitch.
enum class Note_Form { Degree, Pitch, Twelve_Tone, Scale_Name };

// Literal_Pitches wins over Names, and Scale_Pitches changes the form only together with Names;
// with neither of the first two, the bare degree is written.
Note_Form Form_Of(const Sequence_Options& o) {
    if (o.Literal_Pitches) return Note_Form::Pitch;
    if (o.Names) return o.Scale_Pitches ? Note_Form::Scale_Name : Note_Form::Twelve_Tone;
    return Note_Form::Degree;
}

// A text event's text: line feeds become "|", other control characters are dropped, and a double
// quote becomes a single one, so that the quoted text reads back whole.
std::string Cleaned_Text(std::span<const uint8_t> data) {
    std::string text;
    // The bytes are compared unsigned, so those from 128 up pass and Line later brings them to
    // UTF-8. A carriage return before a line feed is dropped: the two together leave a single "|".
    for (const uint8_t b : data) {
        if (b == 10) {
            text += '|';
        } else if (b == '"') {
            text += '\'';
        } else if (b >= 32) {
            text += static_cast<char>(b);
        }
    }
    return text;
}

// Indexed by the type of a text meta event. Type 3, the track name, is worded by
// Write_Comment_Event itself, and type 1 stays without a description. The table ends at 9, the
// last type let through there.
constexpr std::array<const char*, 10> Text_Descriptions{
    "", "", "Copyright notice", "", "Instrument name", "Lyric", "Marker", "Cue point", "Program name", "Device name"};

// Restores the linear notation when it was changed, however the conversion ends.
class Linear_Notation_Guard {
public:
    // The notation is saved before the first change only. Saving at each change would replace the
    // user's notation with one set during this conversion.
    void Change(int g, int n, int b) {
        if (!saved_) {
            PN::Save_Linear_Notation();
            // Set after the save has succeeded, so that a failed save leaves the destructor
            // nothing to restore.
            saved_ = true;
        }
        PN::Set_Linear_Notation(g, n, b, Pitches::Octave);
    }
    // An exception that left a destructor would end the program, so a library error during the
    // restore is swallowed here.
    ~Linear_Notation_Guard() {
        if (!saved_) return;
        try {
            PN::Restore_Linear_Notation();
        } catch (const Orvel_Error&) {
        }
    }

private:
    bool saved_ = false;
};

// The state of a single conversion. The file is passed over for counting, for collecting and for
// the texts, while everything else is written from the sorted list. Run does not reset the flags,
// pairs and positions gathered on the way, so each conversion needs a new object.
class Conversion {
public:
    Conversion(const Note_Map::Key_Map& mapping, const std::string& midi_name, const std::string& sequence_name,
               const Scale_Bounded::Scale& scale, const Sequence_Options& options)
        : mapping_(mapping), midi_name_(midi_name), sequence_name_(sequence_name), scale_(scale), o_(options),
          form_(Form_Of(options)), pb_resolution_(Scale_Parameters::MIDI_Pb_Resolution()), events_(0) {}

    bool Run();

private:
    // ---- Set-up and reading ----
    void Count_Events(int32_t& count);
    void Collect_Events();
    void Write_Text_Pass();
    template <class Handler>
    void Read_Tracks(Midi::File_IO::Input_File& input, int32_t tracks, Handler handler, bool early_end_ends);
    void Collect(const Track_Event& e);
    void Registered_Parameter(const Track_Event& e, int channel, uint8_t controller, uint8_t value);
    void Close_Open_Notes();
    void Append(Midi_Event e);
    void Write_Comment_Event(const Track_Event& e);
    // The MIDI file at its beginning for the next pass: opened by the first, rewound for the
    // others, so that it is read from the disk once.
    Midi::File_IO::Input_File& Reread();

    // ---- Writing ----
    // A line of the sequence text, in UTF-8 (a track name of the MIDI file in Latin-1 too).
    void Line(const std::string& text) {
        // Lines gather in memory and reach the sequence file in Save_Text.
        text_ += Text_Characters::To_UTF8(text);
        text_ += '\n';
    }
    void Write_Header(int32_t tracks, int32_t division);
    void Write_Tempo_Lines();
    void Write_Channel_Section(int channel);
    void Write_Note(const Midi_Event& e, int channel, int32_t key_signature);
    void Write_Controller_Lines();
    void Save_Text();

    // The arguments are held by reference, not copied, and must outlive the object;
    // Midi_To_Sequence ensures this by keeping the conversion local to its call.
    const Note_Map::Key_Map& mapping_;
    const std::string& midi_name_;
    const std::string& sequence_name_;
    const Scale_Bounded::Scale& scale_;
    const Sequence_Options& o_;
    const Note_Form form_;
    const double pb_resolution_;  // the pitch-bend resolution of the settings, read once

    int32_t octave_degree_ = 12;
    // False for a channel whose notes are written by MIDI key as mnote lines instead of through
    // the mapping.
    std::array<bool, 16> channel_usable_{};
    // The scale degree of each MIDI key, or Note_Map::Unmapped for a key without one.
    std::array<int32_t, 128> key_degrees_{};
    // Created empty and replaced in Run once the events are counted. Positions start at 1.
    Event_List events_;
    // The position of the event appended last, which is also the number of the last one filled;
    // the writing loops run from 1 to here.
    int32_t last_ = 0;
    // A member rather than a loop variable, since Append and Write_Comment_Event need the number
    // of the track being read.
    int32_t track_ = 0;
    // The time of the latest event in the current track, whatever its kind; notes left open end
    // there.
    int32_t track_last_time_ = 0;
    // Set by any channel message, even one that is not collected, so a channel with only blocked
    // messages still gets its section heading.
    std::array<bool, 16> channel_used_{};
    // Set when a controller or aftertouch event was collected for the channel, so that the closing
    // part has lines for it.
    std::array<bool, 16> channel_controls_{};
    std::array<bool, 128> controller_used_{};
    struct Pair {
        uint8_t Msb = 0;
        uint8_t Lsb = 0;
    };
    std::array<Pair, Max_Registered_Pairs> pairs_{};
    int pair_count_ = 0;
    // True when the next message of controller 100 or 101 opens a new pair, false when it
    // completes the current one.
    bool pair_toggle_ = true;
    // The notes still sounding in the track being read: event positions by channel and key, the
    // latest last.
    std::array<std::vector<int32_t>, 16 * 128> open_notes_;
    std::vector<int32_t> open_slots_;  // the stacks in use
    bool already_tuned_ = false;
    bool twelve_ = false;
    Linear_Notation_Guard notation_;
    Midi::File_IO::Input_File input_;

    Replacement_Files::Replacement_File file_;
    std::string text_;
};

// Hands the events of each track in turn to the handler, with track_ and track_last_time_ set up
// first. When the file ends too soon, early_end_ends decides whether the pass finishes quietly
// with what was read or END_ERROR goes on to the caller.
template <class Handler>
void Conversion::Read_Tracks(Midi::File_IO::Input_File& input, int32_t tracks, Handler handler, bool early_end_ends) {
    for (track_ = 1; track_ <= tracks; ++track_) {
        track_last_time_ = 0;
        try {
            input.Read_Track(handler);
        } catch (const END_ERROR&) {
            if (!early_end_ends) throw;
            return;
        }
    }
}

Midi::File_IO::Input_File& Conversion::Reread() {
    // Only the position in the file is reset; each pass must read the header again before its
    // first track.
    if (input_.Is_Open())
        input_.Rewind();
    else
        input_.Open(midi_name_);
    return input_;
}

// Counts at least as many events as Collect appends, so that the list made from the count has room
// for all. The options are ignored and a note-on of velocity 0 counts although it adds nothing. A
// kind newly collected must be counted here too.
void Conversion::Count_Events(int32_t& count) {
    Midi::File_IO::Input_File& input = Reread();
    const Midi::File_IO::Header header = input.Read_Header();
    if (header.Tracks > Max_Tracks) Invalid(2);
    Read_Tracks(
        input, header.Tracks,
        [&](const Track_Event& e) {
            bool counts = false;
            if (e.Kind == Midi_Kind::Channel) {
                const int kind = e.Status >> 4;
                counts = kind == 0x9 || kind == 0xB || kind == 0xC || kind == 0xD || kind == 0xE;
            } else if (e.Kind == Midi_Kind::Meta) {
                counts = e.Bytes[0] == 0x51 || e.Bytes[0] == 0x58 || e.Bytes[0] == 0x59;
            }
            if (counts) count = Checked::Add(count, 1);
        },
        true);
}

// Takes the event by value, so that stamping the track leaves the caller's copy alone;
// Registered_Parameter appends the same variable twice.
void Conversion::Append(Midi_Event e) {
    e.Track = static_cast<uint16_t>(track_);
    last_ = Append_Event(e, events_, last_);
}

// Runs after each track while track_last_time_ still belongs to it, and before the sort, because
// the stacks hold positions in the unsorted list. A note at 960 in a track whose last event is at
// 1440 gets the duration 480.
void Conversion::Close_Open_Notes() {
    // A note that no note-off ends lasts to its track's last event.
    for (const int32_t slot : open_slots_) {
        for (const int32_t at : open_notes_[static_cast<size_t>(slot)]) {
            Midi_Event& note = events_.Data_Of(at);
            note.Value = static_cast<double>(track_last_time_) - note.Time;
        }
        // A slot is listed twice when its stack was emptied and filled again; the cleared stack
        // makes the second visit do nothing.
        open_notes_[static_cast<size_t>(slot)].clear();
    }
    open_slots_.clear();
}

// Controllers 101 and 100 select a registered parameter by its high and low byte. The first
// message of a pair is only remembered; the second appends both events, at its own time and
// channel. After 101 = 0 and 100 = 1 the list gets controller 100 with 1, then 101 with 0.
void Conversion::Registered_Parameter(const Track_Event& e, int channel, uint8_t controller, uint8_t value) {
    const bool first_of_pair = pair_toggle_;
    pair_toggle_ = !pair_toggle_;
    // With the table full no slot is added and the last one is written over: the messages still
    // become events, but the list of names keeps only the newer pair.
    if (first_of_pair && pair_count_ < Max_Registered_Pairs) {
        ++pair_count_;
        pairs_[static_cast<size_t>(pair_count_ - 1)] = Pair{};
    }
    if (pair_count_ == 0) return;  // a pair removed again leaves none to complete
    Pair& pair = pairs_[static_cast<size_t>(pair_count_ - 1)];
    (controller == 101 ? pair.Msb : pair.Lsb) = value;
    if (!pair_toggle_) return;
    // Parameter 0, 0 is the pitch-bend range in the MIDI standard. With bends blocked its
    // selection is left out of both the events and the list of names.
    if (pair.Msb == 0 && pair.Lsb == 0 && o_.Block_Bends) {
        --pair_count_;
        return;
    }
    Midi_Event ev;
    ev.Time = e.Time;
    ev.Channel = static_cast<uint8_t>(channel);
    ev.Kind = Event_Kind::PAR_CHANGE;
    ev.Data = 100;
    ev.Data_Byte = pair.Lsb;
    Append(ev);
    ev.Data = 101;
    ev.Data_Byte = pair.Msb;
    Append(ev);
    controller_used_[100] = controller_used_[101] = true;
    channel_controls_[static_cast<size_t>(channel)] = true;
}

void Conversion::Collect(const Track_Event& e) {
    // Stands before any filter, so that events which add nothing to the list still extend the
    // notes left open.
    track_last_time_ = e.Time;
    Midi_Event ev;
    ev.Time = e.Time;
    if (e.Kind == Midi_Kind::Meta) {
        const uint8_t type = e.Bytes[0];
        const std::span<const uint8_t> data = e.Bytes.subspan(1);
        if (type == 0x51) {
            if (data.size() < 3) Invalid(3);
            ev.Kind = Event_Kind::TEMPO_CHANGE;
            // Three bytes, highest first, give the microseconds per quarter note: 7, 161, 32 make
            // 458752 + 41216 + 32 = 500000, which is 120 beats a minute.
            ev.Data = data[0] * 65536 + data[1] * 256 + data[2];
            Append(ev);
        } else if (type == 0x58) {
            if (data.size() < 4) Invalid(4);
            ev.Kind = Event_Kind::TIMESIG_CHANGE;
            // Numerator and exponent of the denominator share one number. For 6/8 the bytes are 6
            // and 3, giving 6 * 128 + 3 = 771; Write_Tempo_Lines takes it apart as 771 / 128 = 6
            // and 1 << (771 % 128) = 8.
            ev.Data = data[0] * 128 + data[1];
            ev.Data_Byte = data[3];
            Append(ev);
            // Must follow Append, which puts the track number into this field.
            events_.Data_Of(last_).Track = data[2];  // the clocks per click
        } else if (type == 0x59 && o_.Names) {
            if (data.empty()) Invalid(5);
            ev.Kind = Event_Kind::KEY_CHANGE;
            // The byte is signed: 253 becomes -3, three flats.
            ev.Data = static_cast<int8_t>(data[0]);
            Append(ev);
        }
        return;
    }
    // System-exclusive messages stop here; the text pass writes them as comments.
    if (e.Kind != Midi_Kind::Channel) return;
    // The reader takes any byte where a data byte belongs; keys, controllers and values above
    // 127 are out of their range.
    for (const uint8_t byte : e.Bytes)
        if (byte > 127) Invalid(12);
    const int channel = e.Status & 0x0F;
    ev.Channel = static_cast<uint8_t>(channel);
    channel_used_[static_cast<size_t>(channel)] = true;
    const uint8_t a = e.Bytes[0];
    const uint8_t b = e.Bytes.size() > 1 ? e.Bytes[1] : 0;
    // One stack for each channel and key: channel 9, key 60 has slot 9 * 128 + 60 = 1212. The
    // range check above keeps the slot below 16 * 128.
    const size_t slot = static_cast<size_t>(channel) * 128 + a;
    switch (e.Status >> 4) {
        case 0x9:
            if (b > 0) {
                ev.Kind = Event_Kind::NOTE_ON;
                ev.Data = a;
                ev.Data_Byte = b;
                // Marks the duration as not yet known; a note-off or Close_Open_Notes replaces it.
                ev.Value = -1.0;
                Append(ev);
                if (open_notes_[slot].empty()) open_slots_.push_back(static_cast<int32_t>(slot));
                open_notes_[slot].push_back(last_);
                return;
            }
            [[fallthrough]];
        // Reached also by a note-on of velocity 0, which MIDI defines as a note-off.
        case 0x8:
            if (!open_notes_[slot].empty()) {
                // A note-off ends the latest open note of its key. With notes started at 0 and 100
                // and note-offs at 150 and 200, the second note lasts 50 and the first 200. A
                // note-off without an open note is ignored.
                Midi_Event& note = events_.Data_Of(open_notes_[slot].back());
                note.Value = static_cast<double>(e.Time) - note.Time;
                open_notes_[slot].pop_back();
            }
            return;
        case 0xB:
            if (o_.Block_Controllers) return;
            if (a == 100 || a == 101) {
                Registered_Parameter(e, channel, a, b);
                return;
            }
            ev.Kind = Event_Kind::PAR_CHANGE;
            ev.Data = a;
            ev.Data_Byte = b;
            Append(ev);
            controller_used_[a] = true;
            channel_controls_[static_cast<size_t>(channel)] = true;
            return;
        case 0xC:
            if (o_.Block_Programs) return;
            ev.Kind = Event_Kind::PROG_CHANGE;
            ev.Data = a;
            Append(ev);
            return;
        case 0xD:
            if (o_.Block_Controllers) return;
            ev.Kind = Event_Kind::CHAN_AFTERTOUCH;
            ev.Data = a;
            Append(ev);
            channel_controls_[static_cast<size_t>(channel)] = true;
            return;
        case 0xE:
            ev.Kind = Event_Kind::PITCH_BEND;
            // Joins two 7-bit halves, the low one first, and moves the centre to zero: 0, 64 gives
            // 0; 0, 0 gives -8192; 127, 127 gives 8191.
            ev.Data = a + 128 * b - 8192;
            Append(ev);
            return;
        default:
            return;
    }
}

void Conversion::Collect_Events() {
    Midi::File_IO::Input_File& input = Reread();
    const Midi::File_IO::Header header = input.Read_Header();
    // Loops over the tracks itself instead of calling Read_Tracks, since the open notes have to be
    // closed after each track, the one cut short by the end of the file included.
    for (track_ = 1; track_ <= header.Tracks; ++track_) {
        track_last_time_ = 0;
        try {
            input.Read_Track([&](const Track_Event& e) { Collect(e); });
        } catch (const END_ERROR&) {
            Close_Open_Notes();
            break;
        }
        Close_Open_Notes();
    }
}

// Writes the events that the list does not carry, at their own times. Key signatures and
// system-exclusive messages become comment lines, texts become real text lines with their origin
// in a trailing comment.
void Conversion::Write_Comment_Event(const Track_Event& e) {
    if (e.Kind == Midi_Kind::System_Exclusive) {
        std::string line = "! time:" + I(e.Time) + " sysex";
        for (const uint8_t b : e.Bytes) line += Midi::Hex_Image(b);
        Line(line);
        return;
    }
    if (e.Kind != Midi_Kind::Meta) return;
    const uint8_t type = e.Bytes[0];
    const std::span<const uint8_t> data = e.Bytes.subspan(1);
    if (type == 0x59) {
        if (data.empty()) Invalid(6);
        // Read as signed, like the key change in Collect: the bytes 253 and 1 are written as "3
        // flats minor".
        const int s = static_cast<int8_t>(data[0]);
        std::string k = s >= 0 ? I(s) + " sharps" : I(-s) + " flats";
        k += data.size() > 1 && data[1] != 0 ? " minor" : " major";
        Line("! time:" + I(e.Time) + " key:" + k.substr(0, 20));
        return;
    }
    if (type < 1 || type > 9) return;
    const std::string text = Cleaned_Text(data);
    if (text.empty()) {
        Line(T(e.Time) + "     text");
        return;
    }
    std::string line = T(e.Time) + "     text \"" + text + "\" ! ";
    if (type == 3) {
        line += "Track" + I(track_) + " name";
        // Only a track name is searched for this mark. It does not alter the text; it becomes the
        // result of Run.
        if (text.find(Midi::File_IO::Pitch_Bend_Track_Name) != std::string::npos) already_tuned_ = true;
    } else {
        line += std::string(Text_Descriptions[type]) + " track" + I(track_);
    }
    Line(line);
}

void Conversion::Write_Text_Pass() {
    Midi::File_IO::Input_File& input = Reread();
    const Midi::File_IO::Header header = input.Read_Header();
    // Unlike the earlier passes, this one lets END_ERROR through; Run then saves the lines written
    // so far and passes the error on.
    Read_Tracks(input, header.Tracks, [&](const Track_Event& e) { Write_Comment_Event(e); }, false);
    input.Close_Input();
}

// Has to run before any channel section, because it decides twelve_ and makes the first change of
// the linear notation, on which the note names depend.
void Conversion::Write_Header(int32_t tracks, int32_t division) {
    const size_t slash = midi_name_.rfind('/');
    const std::string simple = slash == std::string::npos ? midi_name_ : midi_name_.substr(slash + 1);
    Line("! Transformed by Orvel from " + simple + " with" + I(tracks) + " tracks");
    if (!o_.Scale_Pitches) Line("! Octave degree number in mapping:" + I(octave_degree_));
    Line("!");
    if (o_.Excluded.find_first_not_of(" \t") != std::string::npos) Line("0     exclude  " + o_.Excluded);
    Line("0     division " + I(division));
    if (o_.Names) {
        const bool lt = PN::Current_Notation == PN::Notation_Code::LT;
        // Set when 12-tone names are to be made by the linear notation in force; otherwise they
        // come from the table of key signature names.
        twelve_ = lt && !o_.Scale_Pitches && PN::Current_Division() == 12;
        // Comes before the lt_pars line, so that the line is made with the notation set here.
        if (twelve_) notation_.Change(7, 12, -3);
        if (lt) {
            Line("0     lt_pars " + PN::Lt_Sequence_Image());
            Line("! 0     lt_gens " + PN::Lt_Sizes_Image());
        } else if (o_.Scale_Pitches) {
            Line("0     notation  " + PN::Current_Code());
        } else {
            Line("0     notation  E12");
        }
    }
    Line("0     frequency " + Scale_Math::Float_Image(Note_Map::Reference_Frequency(mapping_), 7));
    Line("!");
}

// Takes these events from all tracks and channels in the order of the sorted list.
void Conversion::Write_Tempo_Lines() {
    for (int32_t i = 1; i <= last_; ++i) {
        const Midi_Event& e = events_(i);
        if (e.Kind == Event_Kind::TEMPO_CHANGE) {
            Line(T(e.Time) + "     tempo" + I(e.Data));
        } else if (e.Kind == Event_Kind::TIMESIG_CHANGE) {
            const int32_t code = e.Data % 128;
            // The exponent can be as high as 127 here; up to 30 the denominator 1 << code stays
            // within 32 bits.
            if (code > 30) Invalid(7);
            // Track holds the clocks per click for this kind of event, not a track. The bytes 6,
            // 3, 24, 8 give "timesig 6/8 24 8".
            Line(T(e.Time) + "     timesig" + I(e.Data / 128) + "/" + U(int64_t{1} << code) + I(e.Track) +
                 I(e.Data_Byte));
        }
    }
}

void Conversion::Write_Note(const Midi_Event& e, int channel, int32_t key_signature) {
    // The duration is kept as a real number, so its range is tested before it is rounded to an
    // integer.
    if (!Checked::Fits_Integer(e.Value)) Invalid(8);
    const int32_t duration = Checked::Round(e.Value);
    const std::string tail = I(duration) + I(e.Data_Byte);
    const std::string head = T(e.Time) + "    note ";
    // Tested before the mapping is consulted, so an unmapped key on such a channel raises no
    // error. Key 38 on channel 9 with duration 480 and velocity 64 becomes "mnote 10 38 480 64";
    // channels are written from 1.
    if (!channel_usable_[static_cast<size_t>(channel)]) {
        Line(T(e.Time) + "    mnote" + I(channel + 1) + I(e.Data) + tail);
        return;
    }
    if (e.Data > 127) Invalid(9);
    const int32_t d = key_degrees_[static_cast<size_t>(e.Data)];
    // One unmapped key on a mapped channel ends the whole conversion; Run still saves the lines
    // before it.
    if (d == Note_Map::Unmapped) throw UNMAPPED_NOTE(Raise_Point(Unit, 10));
    // The degree's pitch in parentheses, which the sequence reader takes as it stands.
    const auto pitch_line = [&] {
        Line(head + "(" + Without_Blanks(Pitches::Image(Scale_Bounded::Pitch_Of(scale_, d), false, 6)) + ")" + tail);
    };
    switch (form_) {
        case Note_Form::Degree:
            Line(head + U(d) + tail);
            return;
        case Note_Form::Pitch:
            pitch_line();
            return;
        case Note_Form::Twelve_Tone:
            if (twelve_) {
                // The degree is turned into a frequency ratio in 12 equal steps to the octave:
                // degree 12 gives 2, degree 7 about 1.4983.
                const Pitches::Pitch p = Pitches::Pitch::Make_Real(std::exp2(d / 12.0));
                Line(head + Without_Blanks(PN::Pitch_Name(p, PN::Notation_Code::LT, o_.Offset, 1.0)) + tail);
            } else {
                Line(head + Twelve_Tone_Name(d, key_signature) + tail);
            }
            return;
        case Note_Form::Scale_Name: {
            const Pitches::Pitch p = Scale_Bounded::Pitch_Of(scale_, d);
            const PN::Notation_Code code = PN::Current_Notation;
            // A degree that the notation does not name keeps its note, written as its pitch,
            // so that the text plays every note of the file.
            if (!PN::Has_Note_Name(p, code, o_.Offset, o_.Tolerance)) {
                pitch_line();
                return;
            }
            Line(head + Without_Blanks(PN::Pitch_Name(p, code, o_.Offset, o_.Tolerance)) + tail);
            return;
        }
    }
}

// Each section goes through the whole sorted list again from the start and picks out its channel,
// so the key signatures have to be replayed for each one.
void Conversion::Write_Channel_Section(int channel) {
    Line("!");
    Line("0 track" + I(channel + 1));
    int32_t key_signature = 0;
    // The previous section may have left the notation at a later key signature; this returns it to
    // the one for no sharps or flats.
    if (twelve_) notation_.Change(7, 12, -3);
    // Blocked bends are not left out but written as comment lines.
    const std::string comment = o_.Block_Bends ? "! " : "";
    for (int32_t i = 1; i <= last_; ++i) {
        const Midi_Event& e = events_(i);
        // Handled before the channel is compared, since a key signature applies to all channels.
        if (e.Kind == Event_Kind::KEY_CHANGE) {
            key_signature = e.Data;
            // Moves the notation along with the signature: 0 gives -3 as in the header, 2 sharps
            // give -1, 3 flats give -6.
            if (twelve_) notation_.Change(7, 12, key_signature - 3);
            continue;
        }
        if (e.Channel != channel) continue;
        switch (e.Kind) {
            case Event_Kind::PROG_CHANGE:
                if (e.Data > 127) Invalid(11);
                // Programs are numbered from 0 in MIDI and from 1 in the sequence text, while the
                // name is looked up by the MIDI number.
                Line(T(e.Time) + "    program" + I(e.Data + 1) + "  ! " + Midi::General_MIDI::Program_Name(e.Data));
                break;
            case Event_Kind::PITCH_BEND:
                // Each bend first returns the transposition to 0 and then sets its own amount, if
                // there is one; a bend to the centre needs only the reset.
                Line(comment + T(e.Time) + "    transpose 0");
                if (e.Data != 0) {
                    // The resolution is the number of bend units in 100 cents: with 4096, a bend
                    // of 1024 gives 25 cents.
                    const double cents = e.Data * 100.0 / pb_resolution_;
                    Line(comment + T(e.Time) + "    transpose (" + Without_Blanks(Scale_Math::Float_Image(cents, 6)) +
                         ")  ! " + U(e.Data));
                }
                break;
            case Event_Kind::NOTE_ON:
                Write_Note(e, channel, key_signature);
                break;
            default:
                break;
        }
    }
}

void Conversion::Write_Controller_Lines() {
    if (o_.Block_Controllers) return;
    bool any = false;
    for (const bool used : controller_used_) any = any || used;
    if (any) {
        Line("!");
        Line("! Parameter messages:");
        for (int c = 0; c <= 127; ++c)
            if (controller_used_[static_cast<size_t>(c)]) Line("!" + I(c) + " = " + Midi::General_MIDI::Controller_Name(c));
        // Inside the test for used controllers, because a completed pair also marks controllers
        // 100 and 101 as used.
        if (pair_count_ > 0) {
            Line("! Registered parameters:");
            for (int i = 0; i < pair_count_; ++i)
                Line("!   " + Midi::General_MIDI::Registered_Parameter_Name(pairs_[static_cast<size_t>(i)].Msb,
                                                                           pairs_[static_cast<size_t>(i)].Lsb));
        }
    }
    // Opens a second section for each channel that has controller or aftertouch events; its notes
    // are already written and are not repeated.
    for (int c = 0; c < 16; ++c) {
        if (!channel_controls_[static_cast<size_t>(c)]) continue;
        Line("!");
        Line("0 track" + I(c + 1));
        for (int32_t i = 1; i <= last_; ++i) {
            const Midi_Event& e = events_(i);
            if (e.Channel != c) continue;
            if (e.Kind == Event_Kind::PAR_CHANGE) {
                Line(T(e.Time) + "    parameter" + I(e.Data) + I(e.Data_Byte));
            } else if (e.Kind == Event_Kind::CHAN_AFTERTOUCH) {
                Line(T(e.Time) + "    touch" + I(e.Data));
            }
        }
    }
}

void Conversion::Save_Text() {
    // Without an open file there is nowhere to put the text, and the call does nothing.
    if (!file_.Is_Open()) return;
    file_.Write(text_.data(), text_.size());
    file_.Commit();
}

// The order matters: the count sizes the list, collecting fills it and closes the notes, and only
// then may sorting move the events. The header comes before the sections because it settles the
// notation.
bool Conversion::Run() {
    // A mapping that gives 0 as its octave degree is taken as having 12 degrees to the octave;
    // Key_Degrees below needs the settled value.
    octave_degree_ = Note_Map::Octave_Degree(mapping_) == 0 ? 12 : Note_Map::Octave_Degree(mapping_);
    channel_usable_ = Parse_Channel_List(Text_View(o_.Excluded));
    key_degrees_ = Note_Map::Key_Degrees(mapping_, octave_degree_);

    int32_t count = 0;
    Count_Events(count);
    events_ = Event_List(count);
    Collect_Events();
    Sort_Events(events_, 1, last_);

    // The earlier passes kept their headers to themselves, so it is read once more for the track
    // count and the division.
    const Midi::File_IO::Header header = Reread().Read_Header();
    // Opened only after collecting and sorting, so that a MIDI file rejected there does not touch
    // the sequence file.
    file_.Open(sequence_name_);
    try {
        Write_Header(header.Tracks, header.Division);
        Write_Text_Pass();
        Write_Tempo_Lines();
        for (int c = 0; c < 16; ++c)
            if (channel_used_[static_cast<size_t>(c)]) Write_Channel_Section(c);
        Write_Controller_Lines();
    } catch (...) {
        // The lines written so far stay in the file.
        try {
            // A library error while saving is swallowed, so that the caller gets the error that
            // stopped the conversion and not this later one.
            Save_Text();
        } catch (const Orvel_Error&) {
        }
        throw;
    }
    Save_Text();
    return already_tuned_;
}

}  // namespace

// Returns true when a track name contains the pitch-bend track mark, which tells the caller that
// the file was already tuned.
bool Midi_To_Sequence(const Note_Map::Key_Map& mapping, const std::string& midi_name,
                      const std::string& sequence_name, const Scale_Bounded::Scale& scale,
                      const Sequence_Options& options) {
    try {
        // Constructed inside the try block, so that errors raised while setting up are translated
        // as well.
        Conversion conversion(mapping, midi_name, sequence_name, scale, options);
        return conversion.Run();
    } catch (const CONSTRAINT_ERROR&) {
        // Constraint and device errors both reach the caller as invalid file data, told apart by
        // their points 21 and 22; an unmapped note is not named in these handlers.
        throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point(Unit, 21));
    } catch (const DEVICE_ERROR&) {
        throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point(Unit, 22));
    }
}

}  // namespace Translator
