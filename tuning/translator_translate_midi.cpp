// The pitch-bend retuning of MIDI files: the channel allocation, the three passes and the report.
#include "tuning/translator_translate_midi.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "foundation/errors.hpp"
#include "foundation/text_characters.hpp"
#include "model/midi.hpp"
#include "model/pitches.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_parameters.hpp"
#include "tuning/midi_general_midi.hpp"
#include "tuning/translator.hpp"
#include "tuning/translator_compile.hpp"

namespace Translator {

namespace {

constexpr int32_t Max_Tracks = 32767;
constexpr size_t First_Name_Capacity = 32;
constexpr size_t Meta_Text_Capacity = 256;
constexpr size_t Registered_Capacity = 256;
// The widest difference in bend steps at which Allocate_Channel, as its last resort, lets a note
// share a channel tuned for another.
constexpr int Near_Bend = 127;

// The integer image: a leading blank when not negative.
std::string Img(int64_t v) { return (v >= 0 ? " " : "") + std::to_string(v); }

[[noreturn]] void Invalid(int n) { throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point("translator", n)); }

// Runs Step; the range errors of the MIDI file reader (a chunk that its events overrun, a length
// of 2**31 or more, a delta time beyond 28 bits) are a malformed input: INVALID_FILE_DATA.
template <class Step>
void Invalid_Data_As_File_Error(int n, Step step) {
    try {
        step();
    } catch (const CONSTRAINT_ERROR&) {
        Invalid(n);
    }
}

uint8_t Data_Byte(const Midi::File_IO::Track_Event& e, size_t i) {
    if (e.Bytes.size() <= i) Invalid(2101);
    const uint8_t b = e.Bytes[i];
    if (b > 127) Invalid(2102);
    return b;
}

// The rank of a kind in the event order: NOTE_ON shares the place of NOTE_OFF.
int Class_Rank(Event_Kind kind) {
    // With one rank, note-ons and note-offs of the same time keep the order in which they were
    // numbered; ranked apart, the sort could swap the release of a key with its next stroke.
    return kind == Event_Kind::NOTE_ON ? static_cast<int>(Event_Kind::NOTE_OFF) : static_cast<int>(kind);
}

// How far Append looks back for the event that numbers the new one, as Append_Event does.
constexpr int32_t Look_Back = Translator::Latest_Positions::Look_Back;

std::string Simple_Name(std::string_view name) {
    const size_t p = name.find_last_of("/:\\");
    return std::string(p == std::string_view::npos ? name : name.substr(p + 1));
}

}  // namespace

// Adds up what the later passes may store, so its cases must match theirs: Collect appends at most
// one list event for each note, program change or tempo event counted here, and one wheel move for
// each bend that is not blocked. An event counted too few would make Append or the bend branch of
// Collect raise BUFFER_OVERFLOW. Excluded channels add nothing.
void Translate_Midi::Count_Event(Retune_Parameters& p, const Midi::File_IO::Track_Event& e) {
    using Midi::File_IO::Event_Kind;
    if (e.Kind == Event_Kind::Channel) {
        const int c = e.Status & 0x0F;
        if (!p.Channel_Used[static_cast<size_t>(c)]) return;
        switch (e.Status >> 4) {
        case 0x8: case 0x9: case 0xC: ++p.Event_Capacity; break;
        case 0xB: if (!p.Block_Controller) p.Byte_Capacity += 3; break;
        case 0xE:
            if (!p.Block_Pitch_Bend) {
                p.Byte_Capacity += 3;
                ++p.Wheel_Capacity;
            }
            break;
        default: break;
        }
    } else if (e.Kind == Event_Kind::Meta && !e.Bytes.empty() && e.Bytes[0] == 81 && p.Format == 0) {
        // Two places per tempo event, its time and its value; only format 0 files have their
        // tempos moved to a track of their own.
        p.Tempo_Capacity += 2;
        ++p.Event_Capacity;
    }
    // The bound of every conversion, checked as the file is counted: no capacity grows past it.
    if (p.Event_Capacity > Max_Events || p.Wheel_Capacity > Max_Events || p.Tempo_Capacity > 2 * Max_Events)
        throw BUFFER_OVERFLOW(Raise_Point("translator", 2111) + ": " + Too_Many_Events);
    if (p.Byte_Capacity > Max_Event_Bytes_Total)
        throw BUFFER_OVERFLOW(Raise_Point("translator", 2112) + ": " + Too_Many_Event_Bytes);
}

void Translate_Midi::Pre_Scan(Retune_Parameters& p) {
    Invalid_Data_As_File_Error(2150, [&p] { Count_File(p); });
}

void Translate_Midi::Count_File(Retune_Parameters& p) {
    Midi::File_IO::Input_File in;
    in.Open(p.Input_Name);
    const Midi::File_IO::Header h = in.Read_Header();
    if (p.Put_Line) {
        p.Put_Line("Division:" + Img(h.Division) + " per quarter-note");
        p.Put_Line("Number of tracks:" + Img(h.Tracks));
    }
    p.Tempo_Capacity = 2;
    p.Byte_Capacity = 300;
    p.Event_Capacity = 0;
    p.Wheel_Capacity = 0;
    // Must precede the tracks, because Count_Event asks for the format.
    p.Format = h.Format;
    // The track reader passes over chunks other than "MTrk": they are no tracks.
    for (int32_t t = 1; t <= std::min(h.Tracks, Max_Tracks); ++t)
        in.Read_Track([&p](const Midi::File_IO::Track_Event& e) { Count_Event(p, e); });
    in.Close_Input();
}

std::string Translate_Midi::Tuned_Track_Name(std::string_view input_name, bool no_swap) {
    return Text_Characters::To_UTF8(Simple_Name(input_name)) + (no_swap ? " tuned by Orvel without channel swapping" : " tuned by Orvel");
}

Translate_Midi::Translate_Midi(Retune_Parameters& parameters) : p_(parameters) {
    // Reserved, not filled: the pages of the list are touched as events arrive.
    events_.reserve(static_cast<size_t>(std::max<int32_t>(parameters.Event_Capacity, 0)) + 1);
    // A sentinel in place 0 lets positions count from 1, as last_ does, and lets cursor_ = 0 mean
    // that nothing is replayed yet while the list can still be read there.
    Retune_Event sentinel;
    sentinel.Kind = static_cast<uint32_t>(Event_Kind::NOTE_OFF);
    events_.push_back(sentinel);
    wheel_moves_.reserve(static_cast<size_t>(std::max<int32_t>(parameters.Wheel_Capacity, 0)));
}

Translate_Midi::~Translate_Midi() = default;

void Translate_Midi::Line(const std::string& text) {
    Set_Current_Line(Text_View(text));
    if (p_.Put_Line) p_.Put_Line(Current_Line_Text());
}

// ---- Output track buffer ------------------------------------------------------------------------

void Translate_Midi::Put_Byte(uint8_t b) {
    if (buffer_.size() >= buffer_capacity_) throw BUFFER_OVERFLOW(Raise_Point("translator", 2110));
    buffer_.push_back(b);
}

void Translate_Midi::Put_Variable_Length(int32_t v) {
    std::array<uint8_t, 4> bytes{};
    const int n = Midi::File_IO::Encode_Variable_Length(v, bytes);
    for (int i = 0; i < n; ++i) Put_Byte(bytes[static_cast<size_t>(i)]);
}

// A text event in UTF-8: its pieces are converted where it is composed (a Latin-1 track name of
// the input beside UTF-8 file names), and a text in one form here.
void Translate_Midi::Put_Meta_Text(uint8_t type, std::string_view given) {
    const std::string text = Text_Characters::To_UTF8(given);
    // The delta is a plain 0 and last_written_ stays, so the text stands at the time of the
    // message before it.
    Put_Byte(0);
    Put_Byte(0xFF);
    Put_Byte(type);
    Put_Variable_Length(static_cast<int32_t>(text.size()));
    for (char ch : text) Put_Byte(static_cast<uint8_t>(ch));
}

// The delta time of an event written at Time; times never run backwards within a track.
void Translate_Midi::Put_Delta(int32_t time) {
    // With last_written_ 480 and Time 479 the delta is 0 and last_written_ stays 480; a negative
    // delta could not be encoded.
    const int32_t at = std::max(time, last_written_);
    Put_Variable_Length(at - last_written_);
    last_written_ = at;
}

// ---- Channel allocation -------------------------------------------------------------------------

void Translate_Midi::Set_Controller(std::array<int, 128>& values, std::vector<uint8_t>& controllers, uint8_t x, int value) {
    // -1 marks a controller without a value and thus absent from the list, so the first value
    // inserts it in order and later ones do not repeat it. The sorted list lets Setup_Channel
    // visit the controllers in use without scanning all 128.
    if (values[x] == -1) controllers.insert(std::lower_bound(controllers.begin(), controllers.end(), x), x);
    values[x] = value;
}

// Prepares output channel m for a note of source c with the given bend, according to the pass:
// rewriting sends controllers and program into the track, the pitch-bend pass sends the bend,
// collecting sends nothing. Bend and program are recorded at the end in any pass, because
// Allocate_Channel chooses by them and the two writing passes must come to the same choices.
void Translate_Midi::Setup_Channel(int m, int c, int32_t bend) {
    const size_t mi = static_cast<size_t>(m), ci = static_cast<size_t>(c);
    if (pass_ == Pass::Rewriting) {
        if (!p_.Block_Controller) {
            // A controller sent for an earlier source that this source has not set cannot be taken
            // back singly. The reset of all controllers (121) is sent instead, after which nothing
            // counts as sent and the loop below sends every value the source has.
            const bool stale = std::any_of(sent_controllers_[mi].begin(), sent_controllers_[mi].end(),
                                           [&](uint8_t x) { return source_value_[ci][x] == -1; });
            if (stale) {
                Put_Delta(current_time_);
                Put_Byte(static_cast<uint8_t>(0xB0 | m));
                Put_Byte(121);
                Put_Byte(0);
                sent_[mi].fill(-1);
                sent_controllers_[mi].clear();
            }
            // By number, except that the data entries and increments (6, 38, 96, 97) come after
            // the parameter numbers (98 to 101) they apply to: a pitch-bend range the file set as
            // 101 0, 100 0, 6 2 must reach the channel as such, not as 6 2 before its selection.
            for (const bool data : {false, true})
                for (const uint8_t x : source_controllers_[ci]) {
                    const bool is_data = x == 6 || x == 38 || x == 96 || x == 97;
                    const int v = source_value_[ci][x];
                    // Values the channel already has are left out. Set_Controller changes the sent
                    // list and not the source list being walked, so the loop's iterators stay
                    // valid.
                    if (is_data == data && v != sent_[mi][x]) {
                        Put_Delta(current_time_);
                        Put_Byte(static_cast<uint8_t>(0xB0 | m));
                        Put_Byte(x);
                        Put_Byte(static_cast<uint8_t>(v));
                        Set_Controller(sent_[mi], sent_controllers_[mi], x, v);
                    }
                }
        }
        if (source_program_[ci] != -1 && source_program_[ci] != program_[mi] && !p_.Block_Program) {
            // Just before the note, or after a note-off of that channel met close before it.
            int32_t off_time = 0;
            for (int32_t i = cursor_; i >= 1; --i) {
                const Retune_Event& e = events_[static_cast<size_t>(i)];
                if (e.Kind_Of() == Event_Kind::NOTE_OFF && static_cast<int>(e.Channel) == m) {
                    off_time = e.Time;
                    break;
                }
                if (e.Time <= events_[static_cast<size_t>(cursor_)].Time - 2) break;
            }
            // One tick before the note, but not before what is already written or the note-off
            // found: a note at 480 gets its program at 479, or at 480 when the last message stands
            // there. The note itself is written by Rewrite with its own time.
            const int32_t at = std::max({current_time_ - 1, last_written_, off_time});
            current_time_ = at;
            Put_Delta(at);
            Put_Byte(static_cast<uint8_t>(0xC0 | m));
            Put_Byte(static_cast<uint8_t>(source_program_[ci]));
        }
    } else if (pass_ == Pass::Pitch_Bend && bend != bend_[mi]) {
        // The source's own wheel is added to the tuning: bend 9000 with an offset of -500 gives
        // 8500, sent as 52 and 66 (66 x 128 + 52). A sum outside 14 bits is cut and reported.
        int32_t value = bend + wheel_offset_[ci];
        if (value < 0 || value > 16383) {
            value = std::clamp(value, 0, 16383);
            bends_limited_ = true;
        }
        Put_Delta(current_time_);
        Put_Byte(static_cast<uint8_t>(0xE0 | m));
        Put_Byte(static_cast<uint8_t>(value & 0x7F));
        Put_Byte(static_cast<uint8_t>(value >> 7));
        ++bends_written_;
    }
    bend_[mi] = bend;
    program_[mi] = source_program_[ci];
}

// Chooses the output channel for a note with bend b of source c, trying the cheapest way first: a
// channel of the source already bent so, an idle one of the source, one given to nobody, one that
// matches in program and bend, one freed by merging two alike, any idle one, and last a sounding
// one with a near bend. Bit i of assigned_[c] says that output channel i is given to source c.
// Unless No_Swap is set, a sounding channel is not bent anew, as that would detune its notes.
int Translate_Midi::Allocate_Channel(int32_t b, int c, int32_t time, int velocity) {
    const size_t ci = static_cast<size_t>(c);
    auto used = [&](int i) { return p_.Channel_Used[static_cast<size_t>(i)]; };
    auto bit = [](int i) { return static_cast<uint16_t>(1u << i); };
    auto take = [&](int i) {  // rules 7 to 9
        const size_t ii = static_cast<size_t>(i);
        note_count_[ii] = 1;
        Setup_Channel(i, c, b);
        // The channel is taken from all its holders before it is given to the source, so that
        // Forwarding finds a single owner.
        for (uint16_t& row : assigned_) row = static_cast<uint16_t>(row & ~bit(i));
        assigned_[ci] = static_cast<uint16_t>(assigned_[ci] | bit(i));
        return i;
    };
    if (p_.No_Swap) {
        note_count_[ci] = 1;
        Setup_Channel(c, c, b);
        return c;
    }
    // The output channels of the source, lowest first.
    for (unsigned rest = assigned_[ci]; rest != 0; rest &= rest - 1) {
        // The loop's rest &= rest - 1 drops the lowest set bit, so binary 10100 gives channel 2
        // and then channel 4.
        const int i = std::countr_zero(rest);
        if (bend_[static_cast<size_t>(i)] == b) {
            ++note_count_[static_cast<size_t>(i)];
            return i;
        }
    }
    for (unsigned rest = assigned_[ci]; rest != 0; rest &= rest - 1) {
        const int i = std::countr_zero(rest);
        if (note_count_[static_cast<size_t>(i)] == 0) {
            note_count_[static_cast<size_t>(i)] = 1;
            Setup_Channel(i, c, b);
            return i;
        }
    }
    unsigned given = 0;  // the output channels given to any source
    for (const uint16_t row : assigned_) given |= row;
    for (int i = 0; i < 16; ++i)
        if (used(i) && (given & bit(i)) == 0) {
            ++note_count_[static_cast<size_t>(i)];
            assigned_[ci] = static_cast<uint16_t>(assigned_[ci] | bit(i));
            Setup_Channel(i, c, b);
            return i;
        }
    for (int i = 0; i < 16; ++i)
        if (used(i) && program_[static_cast<size_t>(i)] == source_program_[ci] && bend_[static_cast<size_t>(i)] == b) {
            // No bit is set for the source: the channel stays with its holder, and Forwarding does
            // not send the source's messages there.
            ++note_count_[static_cast<size_t>(i)];
            return i;
        }
    // Looks for an idle channel i that duplicates a channel j in bend and program. The sources
    // that held i are moved to j and i becomes free: with channels 2 and 5 alike and 2 idle, every
    // row with bit 2 gets bit 5 instead, and the new note takes 2.
    for (int j = 0; j < 16; ++j) {
        if (!used(j)) continue;
        const size_t jj = static_cast<size_t>(j);
        for (int i = 0; i < 16; ++i) {
            const size_t ii = static_cast<size_t>(i);
            if (i == j || !used(i) || note_count_[ii] != 0 || bend_[ii] != bend_[jj] || program_[ii] != program_[jj]) continue;
            for (uint16_t& row : assigned_)
                if ((row & bit(i)) != 0) row = static_cast<uint16_t>((row & ~bit(i)) | bit(j));
            assigned_[ci] = static_cast<uint16_t>(assigned_[ci] | bit(i));
            note_count_[ii] = 1;
            Setup_Channel(i, c, b);
            return i;
        }
    }
    // From here an idle channel is taken from its holders: first one with bend 0, the value a
    // reset leaves, then one with the source's program, which saves a program change, then any.
    for (int i = 0; i < 16; ++i)
        if (used(i) && note_count_[static_cast<size_t>(i)] == 0 && bend_[static_cast<size_t>(i)] == 0) return take(i);
    for (int i = 0; i < 16; ++i)
        if (used(i) && note_count_[static_cast<size_t>(i)] == 0 && program_[static_cast<size_t>(i)] == source_program_[ci])
            return take(i);
    for (int i = 0; i < 16; ++i)
        if (used(i) && note_count_[static_cast<size_t>(i)] == 0) return take(i);
    int nearest = -1;
    int32_t distance = 0;
    // All usable channels are sounding by now. The smallest difference wins, the lowest channel on
    // a tie: for bend 8300 a channel at 8200 (100 away) will do, one at 8172 (128 away) will not.
    for (int i = 0; i < 16; ++i) {
        if (!used(i)) continue;
        const int32_t d = std::abs(bend_[static_cast<size_t>(i)] - b);
        if (nearest < 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    if (nearest >= 0 && distance <= Near_Bend) {
        const size_t ni = static_cast<size_t>(nearest);
        ++note_count_[ni];
        if (pass_ == Pass::Rewriting) {
            bends_inaccurate_ = true;
            if (program_[ni] != source_program_[ci]) p_.Voices_Changed = true;
        }
        return nearest;
    }
    const int32_t division = p_.Division > 0 ? p_.Division : 1;
    Line("Too many simultaneous notes at time" + Img(time) + " =" + Img(time / division) + " q.n. track" +
         Img(current_track_) + " c=" + Img(c + 1) + " v=" + Img(velocity));
    Error_Time = time;
    throw CHANNEL_OVERFLOW(Raise_Point("translator", 2120));
}

void Translate_Midi::Release(const Retune_Event& e) {
    // A channel of -1 means that the key has had no note-on yet; such a note-off, or one on a
    // channel with no count left, changes nothing. The map entry stays, for Rewrite still needs it
    // to write this note-off.
    const auto [m, key] = note_map_[e.Channel][static_cast<size_t>(e.Key())];
    (void)key;
    if (m >= 0 && note_count_[static_cast<size_t>(m)] > 0) --note_count_[static_cast<size_t>(m)];
}

double Translate_Midi::Key_Pitch(int key) {
    const size_t k = static_cast<size_t>(key);
    if (!key_pitch_known_[k]) {
        key_pitch_[k] = p_.Offset + Scale_Bounded::Octaves_Of(*p_.Scale, p_.Key_Degrees[k]);
        key_pitch_known_[k] = true;
    }
    return key_pitch_[k];
}

// Key_And_Bend of the key's pitch; a pitch outside the MIDI keys raises PITCH_RANGE_ERROR at
// every note of the key, as it would computed anew.
Key_Bend Translate_Midi::Retuned(int key) {
    const size_t k = static_cast<size_t>(key);
    if (!key_bend_known_[k]) {
        key_bend_[k] = Key_And_Bend(Key_Pitch(key), resolution_);
        key_bend_known_[k] = true;
    }
    return key_bend_[k];
}

// Needs wheel_moves_ in time order and the index it returned before. With moves at 0, 240 and 480
// a note at 240 applies the first two and gets 2 back, so each move is applied once.
size_t Translate_Midi::Move_Wheels(size_t next, int32_t time) {
    for (; next < wheel_moves_.size() && wheel_moves_[next].Time <= time; ++next)
        wheel_offset_[wheel_moves_[next].Channel] = wheel_moves_[next].Offset;
    return next;
}

// Repeats one list event on the channel state, for both writing passes. Both go through the same
// sorted list from its start, which is what lets the notes and their bends meet on the same
// channels. Tempo events change nothing here.
void Translate_Midi::Replay(const Retune_Event& e) {
    switch (e.Kind_Of()) {
    case Event_Kind::NOTE_OFF:
        Release(e);
        break;
    case Event_Kind::NOTE_ON: {
        Error_Time = e.Time;
        const Key_Bend kb = Retuned(e.Key());
        const int m = Allocate_Channel(kb.Bend, static_cast<int>(e.Channel), e.Time, e.Velocity());
        note_map_[e.Channel][static_cast<size_t>(e.Key())] = {m, kb.Key};
        break;
    }
    case Event_Kind::PROG_CHANGE:
        source_program_[e.Channel] = static_cast<int>(e.Data);
        break;
    default:
        break;
    }
}

// ---- Passes -------------------------------------------------------------------------------------

void Translate_Midi::Reset_Track_State() {
    // The controllers sent, the controllers of the sources, the note map and the wheel offsets are
    // not reset here: they carry on from track to track and are cleared in Run_Passes.
    buffer_.clear();
    note_count_.fill(0);
    bend_.fill(0);
    program_.fill(-1);
    source_program_.fill(-1);
    assigned_.fill(0);
    last_written_ = 0;
    current_time_ = 0;
    // The replay starts over from the sentinel, so a new track goes through the notes of all
    // tracks again.
    cursor_ = 0;
}

// Fills the event list and the wheel moves from the input, and passes the texts on as report
// lines. Nothing is written to the output yet, so an unmapped key or a malformed data byte stops
// the conversion before the output file is created.
void Translate_Midi::Collect(const Midi::File_IO::Track_Event& e) {
    using Midi::File_IO::Event_Kind;
    if (e.Kind == Event_Kind::Channel) {
        const int c = e.Status & 0x0F;
        if (!p_.Channel_Used[static_cast<size_t>(c)]) return;
        const int kind = e.Status >> 4;
        Retune_Event ev;
        ev.Time = e.Time;
        ev.Track = static_cast<uint16_t>(current_track_);
        ev.Channel = static_cast<uint32_t>(c);
        if (kind == 0x8 || kind == 0x9) {
            const uint8_t key = Data_Byte(e, 0), velocity = Data_Byte(e, 1);
            const int32_t d = p_.Key_Degrees[key];
            if (d == Note_Map::Unmapped) throw UNMAPPED_NOTE(Raise_Point("translator", 2130));
            // A note-on with velocity 0 is a note-off in MIDI.
            const Translator::Event_Kind note = kind == 0x9 && velocity > 0 ? Translator::Event_Kind::NOTE_ON : Translator::Event_Kind::NOTE_OFF;
            ev.Kind = static_cast<uint32_t>(note);
            ev.Data = static_cast<uint32_t>(key) | static_cast<uint32_t>(velocity) << 8;
            // The pitch as the replays take it, computed at the key's first note.
            Key_Pitch(key);
        } else if (kind == 0xC) {
            const uint8_t program = Data_Byte(e, 0);
            ev.Kind = static_cast<uint32_t>(Translator::Event_Kind::PROG_CHANGE);
            ev.Data = program;
            programs_used_[program] = true;
        } else if (kind == 0xE) {
            if (p_.Block_Pitch_Bend) return;
            const int32_t value = Data_Byte(e, 0) | (int32_t{Data_Byte(e, 1)} << 7);
            if (static_cast<int32_t>(wheel_moves_.size()) >= p_.Wheel_Capacity) throw BUFFER_OVERFLOW(Raise_Point("translator", 411));
            // The move is kept as a distance from the centre: bytes 0 and 64 make 8192 and so 0.
            // The range -8192 .. 8191 fits 16 bits.
            wheel_moves_.push_back({e.Time, static_cast<int16_t>(value - 8192), static_cast<uint8_t>(c), ev.Track});
            return;
        } else {
            return;
        }
        Append(ev);
    } else if (e.Kind == Event_Kind::Meta && !e.Bytes.empty()) {
        const uint8_t type = e.Bytes[0];
        // The text's first characters: a multibyte character at the bound is kept whole or left out.
        const std::string text(Text_Characters::First(
            std::string_view(reinterpret_cast<const char*>(e.Bytes.data()) + 1, e.Bytes.size() - 1), Meta_Text_Capacity));
        switch (type) {
        case 1: Line("! " + text); break;
        case 2: Line("Copyright " + text); break;
        case 3:
            if (text == Midi::File_IO::Pitch_Bend_Track_Name) {
                Line("- " + text + " (will be skipped)");
                ++skipped_tracks_;
            } else {
                Line("- " + text);
            }
            if (!have_track_name_) {
                first_track_name_ = Text_Characters::First(text, First_Name_Capacity);
                have_track_name_ = true;
            }
            break;
        case 4: Line("i " + text); break;
        case 8: Line("p " + text); break;
        case 9: Line("d " + text); break;
        case 89:
            if (e.Bytes.size() >= 3) {
                const int sf = static_cast<int8_t>(e.Bytes[1]);
                Line("keysig:" + (sf >= 0 ? Img(sf) + " sharps" : Img(-sf) + " flats") + (e.Bytes[2] != 0 ? " minor" : " major"));
            }
            break;
        case 81:
            if (p_.Format == 0 && e.Bytes.size() >= 4) {
                // Three bytes, highest first: 7, 161, 32 make 500000 microseconds per quarter. The
                // size of 4 includes the type byte.
                const int32_t tempo = (int32_t{e.Bytes[1]} << 16) | (int32_t{e.Bytes[2]} << 8) | e.Bytes[3];
                if (e.Time == 0) {
                    tempos_[1] = tempo;
                } else {
                    Retune_Event ev;
                    ev.Time = e.Time;
                    ev.Track = static_cast<uint16_t>(current_track_);
                    ev.Kind = static_cast<uint32_t>(Translator::Event_Kind::TEMPO_CHANGE);
                    ev.Data = static_cast<uint32_t>(tempo);
                    Append(ev);
                }
            }
            break;
        default: break;
        }
    }
}

// Numbers the event among those of its time and class and puts it at the end. The number lets the
// sort keep reading order within such a group: three note events at one time, read in a row, get
// consecutive values of Seq.
void Translate_Midi::Append(Retune_Event e) {
    if (last_ >= p_.Event_Capacity) throw BUFFER_OVERFLOW(Raise_Point("translator", 410));
    const int32_t at = last_ + 1;
    const int32_t first = std::max(at - Look_Back, 0);
    // The nearest element of the look-back with the event's time and class, found in the table
    // of the latest of each (the events are appended and then only read until they are sorted).
    const auto key_of = [this](int32_t i, int32_t& time, int& rank) {
        const Retune_Event& event = events_[static_cast<size_t>(i)];
        time = event.Time;
        rank = Class_Rank(event.Kind_Of());
    };
    // Made from the events before this one, at the start and whenever Full asks for it; the
    // sentinel in place 0 can be among them.
    if (at == 1 || numbering_.Full(last_)) numbering_.Make(first, last_, key_of);
    // A reference into the table, not into the list, so it is still valid after push_back and
    // takes the new position then.
    int32_t& latest = numbering_.Slot(e.Time, Class_Rank(e.Kind_Of()), key_of);
    // An empty slot holds -1 and first is at least 0, so one test covers both no event and one too
    // far back.
    if (latest >= first) {
        const Retune_Event& earlier = events_[static_cast<size_t>(latest)];
        // Seq has 16 bits; one more would wrap to a negative number and upset the order.
        if (earlier.Seq == INT16_MAX) throw CONSTRAINT_ERROR();
        e.Seq = static_cast<int16_t>(earlier.Seq + 1);
    }
    events_.push_back(e);
    latest = at;
    last_ = at;
}

// An output channel that carries source N's messages: used, given to N alone, playing N's
// known program.
bool Translate_Midi::Forwarding(int m, int n) const {
    const size_t mi = static_cast<size_t>(m);
    const unsigned bit = 1u << m;
    if (!p_.Channel_Used[mi] || (assigned_[static_cast<size_t>(n)] & bit) == 0) return false;
    for (size_t s = 0; s < 16; ++s)
        if (s != static_cast<size_t>(n) && (assigned_[s] & bit) != 0) return false;
    // Two unknown programs (-1) would compare equal, so they are ruled out first: nothing is
    // forwarded for a source before its program is known.
    return program_[mi] != -1 && program_[mi] == source_program_[static_cast<size_t>(n)];
}

int Translate_Midi::Retuned_Key(int key) {
    const int32_t d = p_.Key_Degrees[static_cast<size_t>(key)];
    if (d == Note_Map::Unmapped) throw UNMAPPED_NOTE(Raise_Point("translator", 2131));
    Error_Time = current_time_;
    return Retuned(key).Key;
}

void Translate_Midi::Replay_Note(int32_t t, int key, int c, Event_Kind kind) {
    // Set first, because the setups that the replay triggers are written at this time.
    current_time_ = t;
    // Moves the cursor through the sorted list of all tracks until it stands on the wanted note,
    // replaying every event it comes to. The notes of other tracks take and free channels on the
    // way, so this track's choices take account of theirs.
    for (;;) {
        const Retune_Event& e = events_[static_cast<size_t>(cursor_)];
        if (cursor_ > 0 && e.Time >= t && e.Track == current_track_ && e.Key() == key && static_cast<int>(e.Channel) == c &&
            e.Kind_Of() == kind)
            break;
        // A note that the list does not hold (it cannot happen for a file read twice alike):
        // it keeps the last channel and key the map gave it.
        if (cursor_ >= last_) break;
        ++cursor_;
        Replay(events_[static_cast<size_t>(cursor_)]);
    }
}

void Translate_Midi::Rewrite(const Midi::File_IO::Track_Event& e) {
    using Midi::File_IO::Event_Kind;
    if (e.Kind == Event_Kind::Meta) {
        if (e.Bytes.empty()) Invalid(2103);
        // Dropped before Put_Delta, so that last_written_ stays and the next event's delta covers
        // the gap; the tempos went into their own track in Rewriting_Pass.
        if (e.Bytes[0] == 81 && p_.Format == 0) return;
        current_time_ = e.Time;
        Put_Delta(e.Time);
        std::string_view data(reinterpret_cast<const char*>(e.Bytes.data()) + 1, e.Bytes.size() - 1);
        // The text events (text, copyright, track name, instrument, lyric, marker, cue point) in
        // UTF-8, as every text of the file written: one in Latin-1 is converted.
        std::string converted;
        if (e.Bytes[0] >= 1 && e.Bytes[0] <= 7 && !Text_Characters::Is_UTF8(data)) {
            converted = Text_Characters::To_UTF8(data);
            data = converted;
        }
        Put_Byte(0xFF);
        Put_Byte(e.Bytes[0]);
        Put_Variable_Length(static_cast<int32_t>(data.size()));
        for (const char c : data) Put_Byte(static_cast<uint8_t>(c));
        return;
    }
    if (e.Kind == Event_Kind::System_Exclusive) {
        ++system_exclusive_;
        current_time_ = e.Time;
        Put_Delta(e.Time);
        Put_Byte(0xF0);
        Put_Variable_Length(static_cast<int32_t>(e.Bytes.size()));
        for (uint8_t b : e.Bytes) Put_Byte(b);
        return;
    }
    const int n = e.Status & 0x0F;
    const size_t ni = static_cast<size_t>(n);
    const int kind = e.Status >> 4;
    if (!p_.Channel_Used[ni]) {
        current_time_ = e.Time;
        Put_Delta(e.Time);
        Put_Byte(e.Status);
        for (uint8_t b : e.Bytes) Put_Byte(b);
        return;
    }
    current_time_ = e.Time;
    switch (kind) {
    case 0x8:
    case 0x9: {
        const uint8_t key = Data_Byte(e, 0), velocity = Data_Byte(e, 1);
        const bool on = kind == 0x9 && velocity > 0;
        // The replay comes first: it puts this note's channel and key into note_map_. For a
        // note-off it leaves the entry alone, so the off goes out on the channel and key of its
        // note-on.
        Replay_Note(e.Time, key, n, on ? Translator::Event_Kind::NOTE_ON : Translator::Event_Kind::NOTE_OFF);
        const auto [m, out_key] = note_map_[ni][key];
        // A note-off whose key has had no note-on has no channel and is dropped, before a delta is
        // written.
        if (m < 0) return;
        Put_Delta(e.Time);
        Put_Byte(static_cast<uint8_t>((on ? 0x90 : 0x80) | m));
        Put_Byte(static_cast<uint8_t>(out_key));
        Put_Byte(velocity);
        break;
    }
    case 0xA: {
        const uint8_t key = Data_Byte(e, 0), pressure = Data_Byte(e, 1);
        for (int m = 0; m < 16; ++m) {
            if (!Forwarding(m, n)) continue;
            const int out_key = Retuned_Key(key);
            Put_Delta(e.Time);
            Put_Byte(static_cast<uint8_t>(0xA0 | m));
            Put_Byte(static_cast<uint8_t>(out_key));
            Put_Byte(pressure);
        }
        break;
    }
    case 0xB: {
        const uint8_t controller = Data_Byte(e, 0), value = Data_Byte(e, 1);
        if (!p_.Block_Controller) {
            for (int m = 0; m < 16; ++m) {
                const size_t mi = static_cast<size_t>(m);
                // Controllers go to each channel given to the source, without the further tests of
                // Forwarding. The shift binds tighter than the &, so the bit of channel m is
                // tested.
                if (!p_.Channel_Used[mi] || (assigned_[ni] & 1u << m) == 0) continue;
                Put_Delta(e.Time);
                Put_Byte(static_cast<uint8_t>(0xB0 | m));
                Put_Byte(controller);
                Put_Byte(value);
                Set_Controller(sent_[mi], sent_controllers_[mi], controller, value);
            }
        }
        // Recorded even when no channel is given yet: unless controllers are blocked,
        // Setup_Channel sends the value to a channel the source gets later.
        Set_Controller(source_value_[ni], source_controllers_[ni], controller, value);
        controllers_seen_[controller] = true;
        if (controller == 101 || controller == 100) {
            const size_t pair = static_cast<size_t>(registered_messages_ / 2);
            ++registered_messages_;
            if (pair < Registered_Capacity) {
                if (registered_.size() <= pair) registered_.emplace_back(0, 0);
                (controller == 101 ? registered_[pair].first : registered_[pair].second) = value;
            }
        } else if (controller == 98 || controller == 99) {
            ++non_registered_;
        }
        break;
    }
    case 0xC: {
        const uint8_t program = Data_Byte(e, 0);
        for (int m = 0; m < 16; ++m) {
            if (!Forwarding(m, n)) continue;
            if (!p_.Block_Program) {
                Put_Delta(e.Time);
                Put_Byte(static_cast<uint8_t>(0xC0 | m));
                Put_Byte(program);
            }
            program_[static_cast<size_t>(m)] = program;
        }
        // Changed after the loop, since Forwarding compares each channel with the source's former
        // program; changed before it, a channel still on that program would no longer match.
        source_program_[ni] = program;
        break;
    }
    case 0xD: {
        const uint8_t value = Data_Byte(e, 0);
        for (int m = 0; m < 16; ++m) {
            if (!Forwarding(m, n)) continue;
            Put_Delta(e.Time);
            Put_Byte(static_cast<uint8_t>(0xD0 | m));
            Put_Byte(value);
        }
        break;
    }
    case 0xE: {
        const int32_t value = Data_Byte(e, 0) | (int32_t{Data_Byte(e, 1)} << 7);
        ++bends_read_;
        if (p_.Block_Pitch_Bend) break;
        wheel_offset_[ni] = value - 8192;
        for (int m = 0; m < 16; ++m) {
            if (!Forwarding(m, n)) continue;
            // A bend of 0, as a reset leaves it, stands for the centre. With the wheel at 8692
            // (offset 500) and bend 9000 the output is 9500, sent as 28 and 74.
            const int32_t current = bend_[static_cast<size_t>(m)] == 0 ? 8192 : bend_[static_cast<size_t>(m)];
            int32_t out = wheel_offset_[ni] + current;
            if (out < 0 || out > 16383) {
                out = std::clamp(out, 0, 16383);
                bends_limited_ = true;
            }
            Put_Delta(e.Time);
            Put_Byte(static_cast<uint8_t>(0xE0 | m));
            Put_Byte(static_cast<uint8_t>(out & 0x7F));
            Put_Byte(static_cast<uint8_t>(out >> 7));
            ++bends_written_;
        }
        break;
    }
    default:
        break;
    }
}

void Translate_Midi::Write_Chunk(Midi::File_IO::Output_File& out) {
    out.Write_Text("MTrk");
    out.Write_32(static_cast<int32_t>(buffer_.size()));
    out.Write_Bytes(buffer_);
}

// Reads the input once into the event list, then sorts it. Numbering depends on the order of
// appending, so the sort must wait until the last track is read.
void Translate_Midi::Collecting_Pass() {
    pass_ = Pass::Collecting;
    Midi::File_IO::Input_File in;
    in.Open(p_.Input_Name);
    const Midi::File_IO::Header h = in.Read_Header();
    p_.Format = h.Format;
    p_.Track_Count = std::min(h.Tracks, Max_Tracks);
    p_.Division = h.Division;
    bool ended = false;
    for (int32_t t = 1; t <= p_.Track_Count; ++t) {
        current_track_ = t;
        try {
            in.Read_Track([this](const Midi::File_IO::Track_Event& e) { Collect(e); });
        } catch (const END_ERROR&) {
            Line("Unexpected end of file");
            Line("Number of tracks read:" + Img(t));
            p_.Tracks_Used = t;
            ended = true;
            break;
        }
    }
    in.Close_Input();
    if (!ended) p_.Tracks_Used = p_.Track_Count - skipped_tracks_;
    // Moves from tracks that will not be rewritten must not bend the notes in the pitch-bend pass.
    std::erase_if(wheel_moves_, [this](const Wheel_Move& m) { return m.Track > p_.Tracks_Used; });
    events_read_ = last_;
    Line("Events read:" + Img(events_read_));
    bool first = true;
    for (int program = 0; program < 128; ++program) {
        if (!programs_used_[static_cast<size_t>(program)]) continue;
        if (first) Line("Instruments used:");
        first = false;
        Line(" " + Img(program + 1) + "=" + Midi::General_MIDI::Program_Name(program) + " " +
             (p_.Block_Program ? " (blocked)" : ""));
    }
    if (first) Line("No program change messages");
    // Stable: events equal in time, class and Seq keep the order in which they were appended.
    std::stable_sort(wheel_moves_.begin(), wheel_moves_.end(), [](const Wheel_Move& a, const Wheel_Move& b) { return a.Time < b.Time; });
    // The sort starts at 1 to leave the sentinel in place.
    std::stable_sort(events_.begin() + 1, events_.end(), [](const Retune_Event& a, const Retune_Event& b) {
        if (a.Time != b.Time) return a.Time < b.Time;
        const int ra = Class_Rank(a.Kind_Of()), rb = Class_Rank(b.Kind_Of());
        if (ra != rb) return ra < rb;
        return a.Seq < b.Seq;
    });
}

void Translate_Midi::Rewriting_Pass(Midi::File_IO::Output_File& out) {
    pass_ = Pass::Rewriting;
    Midi::File_IO::Input_File in;
    in.Open(p_.Input_Name);
    in.Read_Header();
    out.Create(p_.Output_Name);
    out.Write_Text("MThd");
    out.Write_32(6);
    out.Write_16(1);
    // The count precedes the tracks. Format 0 gives the tempo track, the one rewritten track and
    // the pitch-bend track; otherwise one track is added to those used, so 5 become 6.
    out.Write_16(p_.Format == 0 ? 3 : p_.Tracks_Used + 1);
    out.Write_16(p_.Division);
    const std::string tuned_name = Tuned_Track_Name(p_.Input_Name, p_.No_Swap);
    if (p_.Format == 0) {
        for (int32_t i = 1; i <= last_; ++i) {
            const Retune_Event& e = events_[static_cast<size_t>(i)];
            if (e.Kind_Of() != Event_Kind::TEMPO_CHANGE) continue;
            if (static_cast<int32_t>(tempos_.size()) + 2 > p_.Tempo_Capacity) throw BUFFER_OVERFLOW(Raise_Point("translator", 2140));
            tempos_.push_back(e.Time);
            tempos_.push_back(static_cast<int32_t>(e.Data));
        }
        out.Write_Example_First_Track(tempos_, tuned_name, 4, 2, 24, 8);
    }
    for (int32_t t = 1; t <= p_.Tracks_Used; ++t) {
        Reset_Track_State();
        current_track_ = t;
        if (t == 1)
            Put_Meta_Text(3, Text_Characters::To_UTF8(Simple_Name(p_.Output_Name)) + ": " + Text_Characters::To_UTF8(first_track_name_) +
                                 " " + tuned_name);
        try {
            in.Read_Track([this](const Midi::File_IO::Track_Event& e) { Rewrite(e); });
        } catch (const END_ERROR&) {
            // What was built of the track is kept, closed as a track must be.
            Put_Delta(last_written_);
            Put_Byte(0xFF);
            Put_Byte(0x2F);
            Put_Byte(0);
            Write_Chunk(out);
            // No track after this one is written; the collecting pass ended Tracks_Used at the
            // same track, so the count in the header holds.
            break;
        }
        Write_Chunk(out);
    }
    in.Close_Input();
}

// Writes the last track, which holds the tuning bends for all channels. It replays the list once
// from the start, and it must follow the rewriting pass, whose Voices_Changed it reports.
void Translate_Midi::Pitch_Bend_Pass(Midi::File_IO::Output_File& out) {
    Reset_Track_State();
    pass_ = Pass::Pitch_Bend;
    current_track_ = 0;
    Line("Writing pitch bend track");
    Put_Meta_Text(3, Midi::File_IO::Pitch_Bend_Track_Name);
    if (p_.Voices_Changed) Put_Meta_Text(1, "Voices were changed due to channel limit");
    if (resolution_ != 4096.0) {
        const std::string text = "Pitch bend resolution is" + Scale_Math::Float_Image(resolution_, 1) + " steps/100 cents";
        Line(text);
        Put_Meta_Text(1, text);
    }
    Put_Meta_Text(1, "  0 = " + Midi::Key_Name(Note_Map::Middle_Key(*p_.Mapping)));
    const int32_t n = Scale_Bounded::Length(*p_.Scale);
    for (int32_t d = 1; d <= n; ++d) {
        Text label(std::string(16, ' '));
        const int last = Scale_Format::Put_Degree(d, label);
        std::string text = label.chars.substr(0, static_cast<size_t>(std::max(last - label.First() + 1, 0)));
        text += Pitches::Image(Scale_Bounded::Pitch_Of(*p_.Scale, d), false, 3);
        Put_Meta_Text(1, std::string(Text_Characters::First(text, Meta_Text_Capacity)));
    }
    // The wheels start at the centre: a note takes the offset of its channel's wheel at its time
    // (a move at the note's own time included), not the one the rewriting pass ended with.
    wheel_offset_.fill(0);
    size_t next_move = 0;
    for (int32_t i = 1; i <= last_; ++i) {
        const Retune_Event& e = events_[static_cast<size_t>(i)];
        // The bend goes out one tick before its note, so the pitch is set when the note starts; at
        // time 0 both fall together.
        current_time_ = e.Time > 0 ? e.Time - 1 : 0;
        // Before the replay, because Setup_Channel adds the wheel offset; the note's own time is
        // used, not the tick before.
        next_move = Move_Wheels(next_move, e.Time);
        Replay(e);
    }
    Put_Delta(last_written_);
    Put_Byte(0xFF);
    Put_Byte(0x2F);
    Put_Byte(0);
    Write_Chunk(out);
}

void Translate_Midi::Report() {
    bool any_controller = false;
    std::string line = "Parameter messages encountered:";
    for (int x = 0; x < 128; ++x) {
        if (!controllers_seen_[static_cast<size_t>(x)]) continue;
        any_controller = true;
        line += Img(x);
        const std::string name = Midi::General_MIDI::Controller_Name(x);
        if (!name.empty()) line += "=" + name + " ";
    }
    if (any_controller) {
        if (p_.Block_Controller) line += "(blocked)";
        Line(std::string(Text_Characters::First(line, Line_Capacity)));
    }
    if (!registered_.empty()) {
        Line("Registered parameters encountered:");
        for (const auto& [msb, lsb] : registered_) Line("  " + Midi::General_MIDI::Registered_Parameter_Name(msb, lsb));
    }
    if (non_registered_ > 0) Line("Number of non-registered parameter messages in input file:" + Img(non_registered_));
    if (system_exclusive_ > 0) Line("Number of system exclusive messages in input file:" + Img(system_exclusive_));
    if (bends_read_ > 0) {
        Line("Number of pitch bends in input file:" + Img(bends_read_) + (p_.Block_Pitch_Bend ? " (blocked)" : ""));
        if (bends_limited_) Line("Some added pitch bends had to be limited");
    }
    Line("Number of pitch bends written:" + Img(bends_written_));
    if (bends_inaccurate_) Line("Some pitch bends are inaccurate because of too few channels");
    Line("Excluded channels: " + (p_.Excluded_Text.empty() ? std::string("(none)") : p_.Excluded_Text));
}

void Translate_Midi::Retune() {
    Invalid_Data_As_File_Error(2151, [this] { Run_Passes(); });
}

// Clears the state that lasts across tracks, then runs the passes in their fixed order: the
// rewriting pass needs the sorted list, and the pitch-bend pass comes last because its texts
// depend on a flag raised before.
void Translate_Midi::Run_Passes() {
    p_.Voices_Changed = false;
    resolution_ = Scale_Parameters::MIDI_Pb_Resolution();
    key_pitch_known_.fill(false);
    key_bend_known_.fill(false);
    // Five bytes for each list event plus the bytes counted apart: 1000 events and 700 bytes make
    // 5700. A negative capacity counts as 0, as the cast would make it huge.
    buffer_capacity_ = static_cast<size_t>(5) * static_cast<size_t>(std::max(p_.Event_Capacity, 0)) +
                       static_cast<size_t>(std::max(p_.Byte_Capacity, 0));
    buffer_.reserve(buffer_capacity_);
    // Time 0 and 500000 microseconds per quarter, the MIDI default of 120 quarters a minute, until
    // Collect finds another.
    tempos_ = {0, 500000};
    for (auto& row : sent_) row.fill(-1);
    for (auto& row : source_value_) row.fill(-1);
    for (auto& list : sent_controllers_) list.clear();
    for (auto& list : source_controllers_) list.clear();
    for (auto& row : note_map_) row.fill({-1, 0});
    wheel_offset_.fill(0);
    wheel_moves_.clear();
    Reset_Track_State();
    Collecting_Pass();
    // Declared outside the try so that the handler can delete a half-written file, and after the
    // collecting pass, so that input refused there creates no output.
    Midi::File_IO::Output_File out;
    try {
        Rewriting_Pass(out);
        Pitch_Bend_Pass(out);
        out.Close_Output();
    } catch (...) {
        out.Delete_Output();
        throw;
    }
    Report();
}

}  // namespace Translator
