#include "foundation/text_characters.hpp"
#include "tuning/translator_events.hpp"

#include <algorithm>

namespace Translator {

namespace {

// The rank of a kind in the event order: its place in the enumeration, NOTE_ON sharing the
// place of NOTE_OFF.
int Class_Rank(Event_Kind kind) {
    return kind == Event_Kind::NOTE_ON ? static_cast<int>(Event_Kind::NOTE_OFF) : static_cast<int>(kind);
}

// How far back Append_Event looks for the previous event of the same instant and class.
constexpr int32_t Look_Back = Latest_Positions::Look_Back;

std::string current_line;

}  // namespace

int32_t Error_Time = 0;

Event_List::Event_List(int32_t capacity) {
    if (capacity < 0) throw CONSTRAINT_ERROR();
    if (capacity > Max_Events) throw BUFFER_OVERFLOW(Raise_Point("translator", 409) + ": " + Too_Many_Events);
    events_.resize(static_cast<size_t>(capacity) + 1);
    events_[0].Kind = Event_Kind::NOTE_OFF;
}

Midi_Event& Event_List::operator()(int32_t i) {
    if (i < 0 || i > Capacity()) throw CONSTRAINT_ERROR();
    // The element may get another time or kind: the numbering is made anew at the next append.
    numbered_last_ = -1;
    return events_[static_cast<size_t>(i)];
}

Midi_Event& Event_List::Data_Of(int32_t i) {
    if (i < 0 || i > Capacity()) throw CONSTRAINT_ERROR();
    return events_[static_cast<size_t>(i)];
}

const Midi_Event& Event_List::operator()(int32_t i) const {
    if (i < 0 || i > Capacity()) throw CONSTRAINT_ERROR();
    return events_[static_cast<size_t>(i)];
}

bool Same_Kind_Class(Event_Kind a, Event_Kind b) { return Class_Rank(a) == Class_Rank(b); }

bool Kind_Before(Event_Kind a, Event_Kind b) { return Class_Rank(a) < Class_Rank(b); }

bool Event_Before(const Midi_Event& a, const Midi_Event& b) {
    if (a.Time != b.Time) return a.Time < b.Time;
    if (!Same_Kind_Class(a.Kind, b.Kind)) return Kind_Before(a.Kind, b.Kind);
    return a.Seq < b.Seq;
}

bool Event_Not_After(const Midi_Event& a, const Midi_Event& b) {
    return Event_Before(a, b) || (a.Time == b.Time && Same_Kind_Class(a.Kind, b.Kind) && a.Seq == b.Seq);
}

int32_t Append_Event(const Midi_Event& event, Event_List& list, int32_t last) {
    if (last < 0 || last > list.Capacity()) throw CONSTRAINT_ERROR();
    if (last == list.Capacity()) throw BUFFER_OVERFLOW(Raise_Point("translator", 410));
    Midi_Event stored = event;
    // Elements 0 .. Last lie within the list (checked above): they are read directly.
    Midi_Event* const events = list.events_.data();
    const auto key_of = [events](int32_t i, int32_t& time, int& rank) {
        time = events[i].Time;
        rank = Class_Rank(events[i].Kind);
    };
    const int32_t first = std::max(last - (Look_Back - 1), 0);
    Latest_Positions& numbering = list.numbering_;
    if (list.numbered_last_ != last || numbering.Full(last)) numbering.Make(first, last, key_of);
    list.numbered_last_ = last;
    int32_t& latest = numbering.Slot(event.Time, Class_Rank(event.Kind), key_of);
    if (latest >= first) {
        const Midi_Event& earlier = events[latest];
        if (earlier.Seq == INT16_MAX) throw CONSTRAINT_ERROR();
        stored.Seq = static_cast<int16_t>(earlier.Seq + 1);
    }
    events[last + 1] = stored;
    latest = last + 1;
    list.numbered_last_ = last + 1;
    return last + 1;
}

void Sort_Events(Event_List& list, int32_t first, int32_t last) {
    if (last < first) return;
    if (first < 0 || last > list.Capacity()) throw CONSTRAINT_ERROR();
    // A stable sort: events equal in time, class and Seq (two notes of one tick whose numbering
    // the bounded look-back could not link) keep the order in which they were appended.
    std::stable_sort(list.events_.begin() + first, list.events_.begin() + last + 1, Event_Before);
    list.numbered_last_ = -1;
}

std::string Current_Line_Text() { return current_line; }

void Set_Current_Line(Text_View text) {
    current_line.assign(Text_Characters::First(text.Chars(), static_cast<size_t>(Line_Capacity)));
}

void Append_To_Line(Text_View text) {
    const size_t used = Text_Characters::Count(current_line);
    const size_t room = used < static_cast<size_t>(Line_Capacity) ? static_cast<size_t>(Line_Capacity) - used : 0;
    current_line.append(Text_Characters::First(text.Chars(), room));
}

std::string Error_Time_Image() { return (Error_Time < 0 ? "" : " ") + std::to_string(Error_Time); }

}  // namespace Translator
