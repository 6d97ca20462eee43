#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "support/error_matchers.hpp"
#include "tuning/translator_events.hpp"

using namespace Translator;
using K = Event_Kind;

namespace {

// An event of a kind and time; Data tells events apart, Seq is what the producer carried.
Midi_Event Event(K kind, int32_t time, int32_t data = 0, int16_t seq = 0) {
    Midi_Event e;
    e.Kind = kind;
    e.Time = time;
    e.Data = data;
    e.Seq = seq;
    return e;
}

// The Data of elements First .. Last.
std::vector<int32_t> Data_Of(const Event_List& list, int32_t first, int32_t last) {
    std::vector<int32_t> data;
    for (int32_t i = first; i <= last; ++i) data.push_back(list(i).Data);
    return data;
}

}  // namespace

TEST(EventList, StartsWithTheSentinel) {
    const Event_List list(3);
    EXPECT_EQ(list.Capacity(), 3);
    EXPECT_EQ(list(0).Kind, K::NOTE_OFF);
    EXPECT_EQ(list(0).Time, 0);
    EXPECT_EQ(list(0).Seq, 0);
    EXPECT_THROW(list(4), CONSTRAINT_ERROR);
    EXPECT_THROW(Event_List(-1), CONSTRAINT_ERROR);
}

TEST(EventList, NotesOfOneTickKeepTheirOrderAmongOtherKinds) {
    Event_List list(10);
    int32_t last = 0;
    last = Append_Event(Event(K::NOTE_ON, 480, 1, 5), list, last);
    last = Append_Event(Event(K::PITCH_BEND, 480, 2), list, last);
    last = Append_Event(Event(K::NOTE_ON, 480, 3), list, last);
    last = Append_Event(Event(K::PROG_CHANGE, 480, 4), list, last);
    last = Append_Event(Event(K::NOTE_OFF, 480, 5), list, last);
    ASSERT_EQ(last, 5);
    EXPECT_EQ(list(1).Seq, 5);  // the first keeps what it carried: nothing at tick 480 before it
    EXPECT_EQ(list(3).Seq, 6);
    EXPECT_EQ(list(5).Seq, 7);
    EXPECT_EQ(list(2).Seq, 0);
    EXPECT_EQ(list(4).Seq, 0);
    Sort_Events(list, 1, last);
    EXPECT_EQ(Data_Of(list, 1, last), (std::vector<int32_t>{4, 2, 1, 3, 5}));
}

TEST(EventList, FirstNoteAtTickZeroFollowsTheSentinel) {
    Event_List list(4);
    int32_t last = Append_Event(Event(K::NOTE_ON, 0), list, 0);
    EXPECT_EQ(list(last).Seq, 1);
    last = Append_Event(Event(K::TEMPO_CHANGE, 0), list, last);
    EXPECT_EQ(list(last).Seq, 0);
    last = Append_Event(Event(K::NOTE_OFF, 0), list, last);
    EXPECT_EQ(list(last).Seq, 2);
}

TEST(EventList, FullListRefusesAndStaysUnchanged) {
    Event_List list(2);
    int32_t last = Append_Event(Event(K::NOTE_ON, 10, 1), list, 0);
    last = Append_Event(Event(K::NOTE_ON, 10, 2), list, last);
    EXPECT_ORVEL_ERROR(Append_Event(Event(K::NOTE_ON, 10, 3), list, last), BUFFER_OVERFLOW, "translator:410");
    EXPECT_EQ(Data_Of(list, 1, 2), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list(2).Seq, 1);
    EXPECT_THROW(Append_Event(Event(K::NOTE_ON, 10), list, 3), CONSTRAINT_ERROR);
}

TEST(EventList, SequenceNumberBeyond32767IsRefused) {
    Event_List list(3);
    const int32_t last = Append_Event(Event(K::PAR_CHANGE, 7, 1, 32767), list, 0);
    EXPECT_THROW(Append_Event(Event(K::PAR_CHANGE, 7, 2), list, last), CONSTRAINT_ERROR);
    EXPECT_EQ(list(2).Data, 0);  // nothing stored
}

TEST(EventList, LookBackSpans256Elements) {
    // A predecessor at Last - 255 is found; one at Last - 256 is not.
    for (const int fillers : {255, 256}) {
        Event_List list(300);
        int32_t last = Append_Event(Event(K::NOTE_ON, 480, 0, 3), list, 0);
        for (int i = 0; i < fillers; ++i) last = Append_Event(Event(K::PAR_CHANGE, 1000 + i), list, last);
        last = Append_Event(Event(K::NOTE_OFF, 480, 0, 0), list, last);
        EXPECT_EQ(list(last).Seq, fillers == 255 ? 4 : 0) << fillers;
    }
}

TEST(EventList, OneTickOrdersKindsByClass) {
    // Every kind at one tick, appended from the last kind to the first.
    Event_List list(20);
    int32_t last = 0;
    for (int k = static_cast<int>(K::CHAN_AFTERTOUCH); k >= 0; --k)
        last = Append_Event(Event(static_cast<K>(k), 100, k), list, last);
    Sort_Events(list, 1, last);
    // NOTE_ON (10) was appended before NOTE_OFF (9) and so keeps its place before it.
    EXPECT_EQ(Data_Of(list, 1, last), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12}));
}

TEST(EventList, SortOrdersByTime) {
    Event_List list(11);
    int32_t last = 0;
    for (int t = 10; t >= 0; --t) last = Append_Event(Event(K::PAR_CHANGE, t * 10, t), list, last);
    Sort_Events(list, 1, last);
    EXPECT_EQ(Data_Of(list, 1, last), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Sort_Events(list, 5, 4);  // an empty range
    EXPECT_THROW(Sort_Events(list, 1, 12), CONSTRAINT_ERROR);
}

TEST(EventList, NotesBeyondTheLookBackKeepTheirAppendOrder) {
    // Forty note events of tick 480, each appended 300 events after the previous one: the
    // numbering cannot link them, so all keep Seq 0, and only a stable sort keeps a note-off
    // before the later note-on of the same key.
    Event_List list(40 * 300);
    int32_t last = 0;
    for (int n = 0; n < 40; ++n) {
        last = Append_Event(Event(n % 2 ? K::NOTE_ON : K::NOTE_OFF, 480, n), list, last);
        for (int i = 0; i < 299; ++i) last = Append_Event(Event(K::PAR_CHANGE, 1000 + n * 300 + i, -1), list, last);
    }
    Sort_Events(list, 1, last);
    std::vector<int32_t> expected(40);
    for (int n = 0; n < 40; ++n) expected[static_cast<size_t>(n)] = n;
    EXPECT_EQ(Data_Of(list, 1, 40), expected);
    for (int32_t i = 1; i < last; ++i) ASSERT_TRUE(Event_Not_After(list(i), list(i + 1))) << i;
}

TEST(EventList, OrderPredicates) {
    EXPECT_TRUE(Same_Kind_Class(K::NOTE_OFF, K::NOTE_ON));
    EXPECT_TRUE(Same_Kind_Class(K::NOTE_ON, K::NOTE_OFF));
    EXPECT_FALSE(Same_Kind_Class(K::NOTE_ON, K::PORTAMENTO_ON));
    EXPECT_FALSE(Kind_Before(K::NOTE_OFF, K::NOTE_ON));
    EXPECT_TRUE(Kind_Before(K::NOTE_ON, K::PORTAMENTO_ON));
    EXPECT_TRUE(Kind_Before(K::TEXT_EVENT, K::TIMESIG_CHANGE));
    const Midi_Event off = Event(K::NOTE_OFF, 5, 1, 2), on = Event(K::NOTE_ON, 5, 2, 2);
    EXPECT_FALSE(Event_Before(off, on));
    EXPECT_TRUE(Event_Not_After(off, on));
    EXPECT_TRUE(Event_Not_After(on, off));
    EXPECT_TRUE(Event_Before(Event(K::CHAN_AFTERTOUCH, 4), Event(K::TEXT_EVENT, 5)));
    EXPECT_FALSE(Event_Not_After(Event(K::NOTE_ON, 5, 0, 3), on));
}

TEST(TranslatorState, CurrentLineStaysWithin256Characters) {
    Set_Current_Line(std::string(200, 'a'));
    Append_To_Line(std::string(100, 'b'));
    EXPECT_EQ(Current_Line_Text(), std::string(200, 'a') + std::string(56, 'b'));
    Append_To_Line("c");
    EXPECT_EQ(Current_Line_Text().size(), 256u);
    Set_Current_Line(std::string(300, 'x'));
    EXPECT_EQ(Current_Line_Text(), std::string(256, 'x'));
    Set_Current_Line("");
    Append_To_Line("Retuned ");
    Append_To_Line("12 notes");
    EXPECT_EQ(Current_Line_Text(), "Retuned 12 notes");
}

TEST(TranslatorState, ErrorTimeImage) {
    Error_Time = 480;
    EXPECT_EQ(Error_Time_Image(), " 480");
    Error_Time = -5;
    EXPECT_EQ(Error_Time_Image(), "-5");
    Error_Time = 0;
    EXPECT_EQ(Error_Time_Image(), " 0");
}

namespace {

// The Seq that Append_Event gives E appended after Last, found as the 256 elements up to Last
// are looked at one by one, the nearest first.
int16_t Look_Back_Seq(const Event_List& list, int32_t last, const Midi_Event& e) {
    for (int32_t i = last; i >= std::max(last - 255, 0); --i)
        if (list(i).Time == e.Time && Same_Kind_Class(list(i).Kind, e.Kind)) return static_cast<int16_t>(list(i).Seq + 1);
    return e.Seq;
}

}  // namespace

// Append_Event finds the event it numbers after through a table of the latest events of each
// time and class: it numbers as the look-back over every one of the 256 elements does, with
// tracks whose times start again at 0, chords of one tick, events of a time met again after more
// than 256 others, elements changed in place (a time, a kind, a Seq), sorts, and an owner that
// drops its last events.
TEST(EventList, NumberingIsTheLookBackOverThe256ElementsBefore) {
    std::mt19937 random(194);
    const K kinds[] = {K::NOTE_ON, K::NOTE_OFF, K::PITCH_BEND, K::PAR_CHANGE, K::TEMPO_CHANGE};
    int numbered_after = 0;  // appends that found an event to number after
    for (int round = 0; round < 6; ++round) {
        Event_List list(4000);
        const Event_List& view = list;  // reads that leave the table as it is
        int32_t last = 0;
        int32_t time = 0;
        for (int step = 0; step < 3500 && last < list.Capacity(); ++step) {
            const uint32_t what = random() % 200;
            if (what == 0 && last > 0) {
                list(1 + static_cast<int32_t>(random() % static_cast<uint32_t>(last))).Time = time;
            } else if (what == 1 && last > 0) {
                list(1 + static_cast<int32_t>(random() % static_cast<uint32_t>(last))).Kind = kinds[random() % 5];
            } else if (what == 2 && last > 0) {
                list.Data_Of(last).Seq = static_cast<int16_t>(random() % 100);
            } else if (what == 3 && last > 1) {
                Sort_Events(list, 1, last);
            } else if (what == 4 && last > 10) {
                last -= static_cast<int32_t>(random() % 10);
            } else {
                if (what < 8) time = 0;  // the next track
                else if (what < 100) time += static_cast<int32_t>(random() % 3) * 60;
                const Midi_Event e = Event(kinds[random() % (round % 2 == 0 ? 2 : 5)], time, step,
                                           static_cast<int16_t>(random() % 3));
                const int16_t seq = Look_Back_Seq(view, last, e);
                last = Append_Event(e, list, last);
                ASSERT_EQ(view(last).Seq, seq) << "round " << round << " step " << step;
                ASSERT_EQ(view(last).Data, step);
                if (seq != e.Seq) ++numbered_after;
            }
        }
    }
    EXPECT_GT(numbered_after, 5000);
}

