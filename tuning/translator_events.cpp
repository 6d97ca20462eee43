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
constexpr int32_t Look_Back = 256;

std::string current_line;

}  // namespace

int32_t Error_Time = 0;

Event_List::Event_List(int32_t capacity) {
    if (capacity < 0) throw CONSTRAINT_ERROR();
    events_.resize(static_cast<size_t>(capacity) + 1);
    events_[0].Kind = Event_Kind::NOTE_OFF;
}

Midi_Event& Event_List::operator()(int32_t i) {
    if (i < 0 || i > Capacity()) throw CONSTRAINT_ERROR();
    // The element may get another time or kind: the numbering is made anew at the next append.
    numbering_.last = -1;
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

namespace {

// The first slot of the numbering table to look at for a time and kind class.
size_t Numbering_Slot(int32_t time, int rank) {
    const uint32_t key = static_cast<uint32_t>(time) * 16u + static_cast<uint32_t>(rank);
    return static_cast<size_t>((key * 0x9E3779B1u) >> 22);  // 10 bits: 1024 slots
}

}  // namespace

int32_t Append_Event(const Midi_Event& event, Event_List& list, int32_t last) {
    if (last < 0 || last > list.Capacity()) throw CONSTRAINT_ERROR();
    if (last == list.Capacity()) throw BUFFER_OVERFLOW(Raise_Point("translator", 410));
    Midi_Event stored = event;
    // Elements 0 .. Last lie within the list (checked above): they are read directly.
    Midi_Event* const events = list.events_.data();
    Event_List::Numbering& numbering = list.numbering_;
    static_assert(Event_List::Numbering::Slots == 1024, "the slots that Numbering_Slot reaches");
    std::vector<int32_t>& positions = numbering.positions;
    const int32_t first = std::max(last - (Look_Back - 1), 0);
    // The slot of a time and class: the one that holds it, or the empty one where it would go.
    const auto slot_of = [&](int32_t time, int rank) {
        size_t slot = Numbering_Slot(time, rank);
        for (;; slot = (slot + 1) % Event_List::Numbering::Slots) {
            const int32_t at = positions[slot];
            if (at < 0 || (events[at].Time == time && Class_Rank(events[at].Kind) == rank)) return slot;
        }
    };
    // Made anew from the look-back, the earliest first so that the latest of a time and class
    // stays, when the elements known may have changed or half the table is taken.
    if (numbering.last != last || last - numbering.from + 1 >= static_cast<int32_t>(Event_List::Numbering::Slots / 2)) {
        positions.assign(Event_List::Numbering::Slots, -1);
        for (int32_t i = first; i <= last; ++i) positions[slot_of(events[i].Time, Class_Rank(events[i].Kind))] = i;
        numbering.from = first;
        numbering.last = last;
    }
    // The latest element of the event's time and class among those known is the nearest in the
    // look-back when it lies there; when it lies before, no element of the look-back has them.
    const int rank = Class_Rank(event.Kind);
    const size_t slot = slot_of(event.Time, rank);
    const int32_t at = positions[slot];
    if (at >= first) {
        const Midi_Event& earlier = events[at];
        if (earlier.Seq == INT16_MAX) throw CONSTRAINT_ERROR();
        stored.Seq = static_cast<int16_t>(earlier.Seq + 1);
    }
    events[last + 1] = stored;
    positions[slot] = last + 1;
    numbering.last = last + 1;
    return last + 1;
}

void Sort_Events(Event_List& list, int32_t first, int32_t last) {
    if (last < first) return;
    if (first < 0 || last > list.Capacity()) throw CONSTRAINT_ERROR();
    // A stable sort: events equal in time, class and Seq (two notes of one tick whose numbering
    // the bounded look-back could not link) keep the order in which they were appended.
    std::stable_sort(list.events_.begin() + first, list.events_.begin() + last + 1, Event_Before);
    list.numbering_.last = -1;
}

std::string Current_Line_Text() { return current_line; }

void Set_Current_Line(Text_View text) {
    current_line.assign(text.Chars().substr(0, static_cast<size_t>(Line_Capacity)));
}

void Append_To_Line(Text_View text) {
    const size_t room = static_cast<size_t>(Line_Capacity) - current_line.size();
    current_line.append(text.Chars().substr(0, room));
}

std::string Error_Time_Image() { return (Error_Time < 0 ? "" : " ") + std::to_string(Error_Time); }

}  // namespace Translator
