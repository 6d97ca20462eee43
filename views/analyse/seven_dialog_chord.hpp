// The chromatic clavier's chord: its two chord memories, what the clavier sounds on which channel
// of the tuned MIDI output, the operations that strike and release keys and the chord, the fills
// of the chord from the scale or the mode and from pitches handed over by the List of Chords
// window, the start and stop of the arpeggiator with its tempo and pattern, and the information
// line that describes what sounds. Program-wide state from start-up to exit, also while the
// clavier is closed ("closed" is Keyboard == nullptr).
//
// Threads. Everything runs on the GUI thread except the arpeggiator thread's calls, which pass
// From_Player true. Channel_Lock guards Channel_Keys, the test and change of Chord_Sounding, the
// calls of the tuned output made here, the chord's reading by the thread and its exchange by
// Swap_Chords: Play_Chord and Release_Chord hold it for the whole test, change and loop, so two
// callers never both strike. The lock is never held while posting to the key-event queue. The
// thread never reads the current scale: it sounds the pitches of the chord's keys that the GUI
// thread hands it (Hand_Chord_Pitches) at each start, after Swap_Chords and at each refresh.
//
// The window installs Window_Hooks (hint line, tempo row, information label); without them the
// operations only keep the state.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "model/scale_bounded.hpp"
#include "sound/clavier_key_events.hpp"
#include "views/analyse/seven_dialog_callbacks.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

// ---- The chord memories ----

// The capacity of both memories: "Clav_Chord_Size" (default 32; a negative value gives 0), read
// once by Initialize_Chord at start-up.
inline int Chord_Size = 32;
// The chord memory ("chord" in the menu), Chord[0] its root, and "chord 2". At most Chord_Size
// keys each.
inline std::vector<int32_t> Chord;
inline std::vector<int32_t> Stored_Chord;
inline int Chord_Count() { return static_cast<int>(Chord.size()); }
inline int Stored_Count() { return static_cast<int>(Stored_Chord.size()); }
// The chord memory sounds as Play_Chord struck it (shared with the List of Chords window).
inline std::atomic<bool> Chord_Sounding{false};
// The last chord handed over as pitches (capacity Chord_Size), and the largest deviation in
// octaves that its approximation accepts (0.0: no limit).
inline Scale_Bounded::Scale Chord_Pitches{32};
inline double Tolerance = 0.0;

inline std::mutex Channel_Lock;

// Reads "Clav_Chord_Size" and empties both memories and Chord_Pitches.
void Initialize_Chord();

// ---- Sounding keys ----

// Sounds Key (its pitch in the current scale) on Channel and records it in Channel_Keys; on the
// GUI thread the key is highlighted at once, from the arpeggiator a Key_On event is posted.
void Sound_Key(int32_t Key, int Channel, bool From_Player);
// Sound_Key on the next free channel (NO_MORE_CHANNELS of the tuned output when none is free).
void Sound_Key_Next_Channel(int32_t Key, bool From_Player);
// Strikes the chord memory: nothing when it is empty or already sounding. A key that finds no
// free channel raises NO_MORE_CHANNELS after the keys before it have sounded.
void Play_Chord(bool From_Player);
// Releases what Play_Chord struck: nothing when the chord is not sounding.
void Release_Chord(bool From_Player);
// Releases every key of Keys that sounds on a channel (Chord_Sounding stays).
void Release_Keys(const std::vector<int32_t>& Keys);
// Appends the held keys to "chord 2" (To_Store) or to the chord, up to Chord_Size keys.
void Add_Held_Keys(bool To_Store);

// ---- Filling the chord ----

void Fill_Chord(bool Two_Periods, bool Include_Period, bool Extend, bool From_Root);
// Takes a chord given as pitches (degree 0 its base 1/1) and approximates it on the current
// scale. Nothing while the clavier is closed or the scale is empty; OVERFLOW of Scale_Bounded
// when Pitches has more degrees than Chord_Size (after the stop and release, the chord kept).
void Set_Chord_Pitches(const Scale_Bounded::Scale& Pitches);
void Approximate_Chord();

namespace Utils {
// Exchanges the chord with "chord 2" (also while the arpeggiator plays), then the hint line.
void Swap_Chords();
}  // namespace Utils

// The pitches of the chord's keys (and of "chord 2"'s) in the current scale, handed to the
// arpeggiator under Channel_Lock. GUI thread.
void Hand_Chord_Pitches();

// ---- What the arpeggiator thread does with the chord (each under one hold of Channel_Lock) ----

// The number of keys of the chord.
int32_t Player_Chord_Count();
// Sounds chord tone I (1-based; first wrapped into 1 .. Chord_Count) at its handed pitch on the
// next free channel and sets Key; false when the chord is empty or no channel is free.
bool Player_Strike(int32_t& I, int32_t& Key);
// The key of chord tone I (wrapped likewise); false when the chord is empty.
bool Player_Key(int32_t& I, int32_t& Key);
// Releases the lowest channel that sounds Key, if any, and posts its Key_Off.
void Player_Release(int32_t Key);

// ---- The arpeggiator as the GUI sees it ----

// The pattern (0 .. 8; 8 = Off: the arpeggiator does not run) and the one before the last stop.
inline std::atomic<int> Play_Mode{8};
inline int Saved_Play_Mode = 0;
// Beats per minute ("Clav_Init_Tempo", default 240) and the tone's length, 60 / Tempo seconds
// rounded to the nanosecond.
inline double Tempo = 240.0;
inline std::atomic<int64_t> Tone_Duration_Ns{250'000'000};

// Starts the arpeggiator on a non-empty chord: the clavier's drain installed, the Start request,
// the tempo row shown.
void Start_Arpeggio();
// Stops it unless Play_Mode is 8: Saved_Play_Mode kept, the Stop request (returns once the
// thread has released its tone and the queue has been drained), Play_Mode := 8; with Hide_Row
// the window hides its tempo row.
void Stop_Arpeggio(bool Hide_Row);
void Set_Play_Pattern(int Pattern);
void On_Pattern_Changed(int Pattern);
void On_Tempo_Changed(double Value);

// ---- The information line ----

// Which parts the line lists ("Clav_List_Degrees", "Clav_List_Steps", "Clav_List_Intervals",
// "Clav_List_Chord"; the window reads and stores them).
inline bool List_Degrees = true;
inline bool List_Steps = false;
inline bool List_Intervals = true;
inline bool List_Chord = false;
inline constexpr std::size_t Info_Capacity = 400;
// The line's Pango markup, as Show_Chord_Info built it last.
inline std::string Info_Text;
// The line for these keys (None entries ignored), at most Info_Capacity characters, never cut
// inside a tag.
std::string Chord_Info(std::vector<int32_t> Keys);
// Info_Text := Chord_Info of what sounds (the relay's shown keys while it runs and shows some,
// else the clavier's channels), handed to the window. Nothing while no keyboard is laid out.
void Show_Chord_Info();

// ---- What the window installs ----

struct Clavier_Window_Hooks {
    std::function<void()> Update_Hint;                // the hint line from the state
    std::function<void()> Show_Tempo_Row;             // builds or shows the tempo row
    std::function<void()> Hide_Tempo_Row;             // destroys it, focus back, hint line
    std::function<void(const std::string&)> Show_Info;  // the information label's markup
};
inline Clavier_Window_Hooks Window_Hooks;

// Applies one key event of the queue to the display: the consumer that Attach_Keyboard installs
// (with Show_Chord_Info as its refresh) and Detach_Keyboard removes.
void Apply_Key_Event(const Key_Event& Event);
void Connect_Key_Display();
void Disconnect_Key_Display();

}  // namespace Seven_Dialog_Pkg::Callbacks
