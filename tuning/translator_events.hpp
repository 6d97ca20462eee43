// The translator's event store: every conversion collects its timed MIDI events in an
// Event_List, sorts them, and only then writes them out. The list has a fixed capacity chosen by
// its owner before anything is appended (from a counting pass), and never grows.
//
// Element 0 of a list is a sentinel (time 0, kind NOTE_OFF, Seq 0); events occupy 1 .. Last, and
// the owner keeps Last (0 for an empty list). Append_Event numbers the events of one instant and
// kind class: it looks back at most 256 elements for the nearest event of the same time and class
// and gives the new one that event's Seq + 1 (so the first note event at tick 0 gets Seq 1, after
// the sentinel). NOTE_OFF and NOTE_ON form one class; every other kind is a class of its own.
// The event order is time, then kind (in the order of Event_Kind, the note pair counting as one),
// then Seq; Sort_Events keeps events equal in all three in the order they were appended.
//
// The module state below (the current line and the error time) is one instance for the whole
// program: conversions run one at a time on the GUI thread, and the commands that run them show
// it after a failure.
//
// Raises BUFFER_OVERFLOW when an append finds the list full (nothing is stored), CONSTRAINT_ERROR
// for a Seq beyond 32767 and for positions outside the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text.hpp"
#include "tuning/translator.hpp"
#include "tuning/translator_numbering.hpp"

namespace Translator {

enum class Event_Kind : uint8_t {
    TEXT_EVENT,       // a text (meta event)
    TIMESIG_CHANGE,   // time signature
    TEMPO_CHANGE,     // tempo
    PROG_CHANGE,      // program change
    KEY_CHANGE,       // key signature
    PAR_CHANGE,       // controller change
    MIDI_LITERAL,     // a channel message given literally
    MTS_TUNE,         // a MIDI Tuning Standard retuning
    PITCH_BEND,       // pitch bend
    NOTE_OFF,         // end of a note
    NOTE_ON,          // start of a note
    PORTAMENTO_ON,    // a note that glides
    CHAN_AFTERTOUCH   // channel pressure
};

// One timed event. What Track, Data, Data_Byte, Value and Value_2 hold for each kind is the
// producer's; fields a producer does not set are zero.
struct Midi_Event {
    int32_t Time = 0;    // absolute time in ticks, 0 .. 2**31 - 1
    int16_t Seq = 0;     // number among events of equal Time and kind class
    uint16_t Track = 0;  // the event's track; a TIMESIG_CHANGE keeps the clocks per click here
    int32_t Data = 0;    // key, program, controller, bend, pressure, tempo, ... by kind
    uint8_t Data_Byte = 0;  // velocity, controller value, thirty-seconds per quarter, by kind
    double Value = 0.0;     // duration of a note read from a file, pitch in octaves, by kind
    double Value_2 = 0.0;
    uint8_t Channel = 0;    // MIDI channel 0 .. 15
    Event_Kind Kind = Event_Kind::TEXT_EVENT;
};

// The bound on memory of every conversion: at most this many events (2**20, some 40 MiB of
// them) from one file, whatever its size; a file that holds more (a real MIDI or sequence file
// holds far fewer) is refused with BUFFER_OVERFLOW, whose message carries Too_Many_Events after
// its raising point and ": ", before anything is allocated for them.
inline constexpr int32_t Max_Events = int32_t{1} << 20;
inline constexpr const char* Too_Many_Events = "more than 1048576 events";
// The same bound for the bytes of a retuned track's messages (16 MiB).
inline constexpr int32_t Max_Event_Bytes_Total = int32_t{1} << 24;
inline constexpr const char* Too_Many_Event_Bytes = "more than 16777216 bytes of events";

// Elements 0 .. Capacity; element 0 is the sentinel, set when the list is made.
class Event_List {
public:
    // CONSTRAINT_ERROR for a negative capacity, BUFFER_OVERFLOW for one above Max_Events.
    explicit Event_List(int32_t capacity);

    int32_t Capacity() const noexcept { return static_cast<int32_t>(events_.size()) - 1; }
    // Element I, 0 .. Capacity; CONSTRAINT_ERROR outside.
    Midi_Event& operator()(int32_t i);
    const Midi_Event& operator()(int32_t i) const;
    // Element I for a change of anything but its Time and Kind (a note's duration, a track), by
    // which Append_Event finds the events it numbers after: that finding stays as it is.
    Midi_Event& Data_Of(int32_t i);

private:
    friend void Sort_Events(Event_List& list, int32_t first, int32_t last);
    friend int32_t Append_Event(const Midi_Event& event, Event_List& list, int32_t last);

    std::vector<Midi_Event> events_;
    // Where Append_Event finds the event that numbers the next one, told of elements up to
    // Numbered_Last_: made anew when an element may have changed (reached for writing, a sort;
    // Numbered_Last_ is then -1) or an append comes after another Last.
    Latest_Positions numbering_;
    int32_t numbered_last_ = -1;
};

// True when the kinds are equal, or one is NOTE_OFF and the other NOTE_ON.
bool Same_Kind_Class(Event_Kind a, Event_Kind b);
// A comes before B in the enumeration and they are not the NOTE_OFF / NOTE_ON pair.
bool Kind_Before(Event_Kind a, Event_Kind b);
// The strict event order: Time, then Kind_Before, then Seq within one kind class.
bool Event_Before(const Midi_Event& a, const Midi_Event& b);
// Event_Before, or equal Time, kind class and Seq.
bool Event_Not_After(const Midi_Event& a, const Midi_Event& b);

// Stores Event at Last + 1, numbers it, and returns the new Last. BUFFER_OVERFLOW when Last is
// the capacity; CONSTRAINT_ERROR when its number would pass 32767 or Last lies outside
// 0 .. Capacity. A failed append leaves the list as it was.
int32_t Append_Event(const Midi_Event& event, Event_List& list, int32_t last);
// Sorts elements First .. Last in the event order; events that are equal in it keep their order.
// CONSTRAINT_ERROR for a range outside the list.
void Sort_Events(Event_List& list, int32_t first, int32_t last);

// ---- Module state -------------------------------------------------------------------------------

constexpr int Line_Capacity = 256;

// The current line: the compiler copies each line it reads into it, the MIDI retuner builds its
// report lines in it; the commands show it with a failure. At most 256 characters.
std::string Current_Line_Text();
// Makes Text the current line, cut to 256 characters.
void Set_Current_Line(Text_View text);
// Appends Text behind the current line, cut so that the whole stays within 256 characters.
void Append_To_Line(Text_View text);

// The time in ticks of the event at which a conversion found no free channel or a pitch outside
// the MIDI keys; the raiser of CHANNEL_OVERFLOW or PITCH_RANGE_ERROR sets it first.
extern int32_t Error_Time;
// Error_Time in decimal, with a leading blank when it is not negative (" 480").
std::string Error_Time_Image();

}  // namespace Translator
