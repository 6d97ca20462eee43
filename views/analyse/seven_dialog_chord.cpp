/*
 * Strikes and releases keys on the tuned output for the GUI and the arpeggiator thread, and keeps
 * Channel_Keys in step with what sounds. The locked helpers do the work while Channel_Lock is
 * held: GUI calls change the highlights at once, arpeggiator calls collect events that are sent
 * after the lock is released. An operation that refills the chord notes whether it sounded and
 * which pattern ran, stops the arpeggiator, releases the old keys, refills, then restarts what was
 * running. The information line is rebuilt from the channel tables.
 */
#include "views/analyse/seven_dialog_chord.hpp"

#include <algorithm>
#include <cmath>

#include "desktop/scale_bounded_presentations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/checked.hpp"
#include "foundation/quick_sort.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/relay_engine.hpp"
#include "sound/scale_sound.hpp"
#include "views/analyse/seven_dialog_arpeggiator.hpp"
#include "views/analyse/seven_dialog_mode.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

namespace {

// Matches the length of Channel_Keys and Shown_Keys, which are indexed up to this bound.
constexpr size_t Channels = 16;

// The pitches of the chord's and chord 2's keys that the arpeggiator sounds (under Channel_Lock).
std::vector<double> Chord_Key_Pitches;
// Entry i belongs to Stored_Chord[i], as Chord_Key_Pitches[i] does to Chord[i]; reordering a
// memory without its pitches makes the arpeggiator sound wrong tones.
std::vector<double> Stored_Key_Pitches;

bool Clavier_Open() { return Keyboard != nullptr; }

void Hint() {
    if (Window_Hooks.Update_Hint) Window_Hooks.Update_Hint();
}

double Key_Pitch(int32_t key) { return Scale_Bounded::Octaves_Of(Scale_Desktop::Current_Scale(), key); }

// The pitch of chord key I for the arpeggiator (the current scale's when none was handed over).
double Player_Pitch(size_t i) { return i < Chord_Key_Pitches.size() ? Chord_Key_Pitches[i] : 0.0; }

// The lowest channel slot that sounds Key for the clavier, or -1.
int Channel_Of(int32_t key) {
    // A key may sound on several channels, and each release frees one. With key 7 on channels 2
    // and 5, the first release takes 2, the second 5.
    for (size_t c = 0; c < Channels; ++c)
        if (Channel_Keys[c] == key) return static_cast<int>(c);
    return -1;
}

// The Key_On and Key_Off events of the arpeggiator, posted once Channel_Lock is released.
struct Posts {
    std::vector<Key_Event> events;
    void Add(int32_t key, uint8_t kind, int channel) { events.push_back({key, kind, static_cast<uint8_t>(channel)}); }
    void Send() const {
        for (const Key_Event& e : events) Post_Key_Event(e.key, e.kind, e.channel);
    }
};

// Sound_Key with Channel_Lock held: the pitch given (the arpeggiator's) or the key's own.
void Sound_Locked(int32_t key, double pitch, int channel, bool from_player, Posts& posts) {
    // The pitch is played before anything is recorded, so if this raises, no highlight, table
    // entry or event claims a key that does not sound.
    Scale_Sound::Play_Pitch(channel, pitch);
    if (!from_player) Highlight_Key(key, true, channel, true);
    Channel_Keys[static_cast<size_t>(channel)] = key;
    if (from_player) posts.Add(key, Key_On, channel);
}

void Sound_Next_Locked(int32_t key, double pitch, bool from_player, Posts& posts) {
    Sound_Locked(key, pitch, Scale_Sound::Next_Free_Channel(true), from_player, posts);
}

// Releases the lowest channel that sounds Key, with Channel_Lock held; false when none does.
bool Release_Locked(int32_t key, bool from_player, Posts& posts) {
    const int c = Channel_Of(key);
    if (c < 0) return false;
    if (!from_player) Highlight_Key(key, false, c, true);
    Scale_Sound::Note_Off_Channel(c);
    Channel_Keys[static_cast<size_t>(c)] = None;
    if (from_player) posts.Add(key, Key_Off, c);
    return true;
}

// Steps 7 to 9 of a change of the chord: the hint, the chord struck again when it sounded, and
// the arpeggiator started again when a pattern was active.
void After_Chord_Change(bool was_sounding, int pattern) {
    Hint();
    if (was_sounding) Play_Chord(false);
    if (pattern == OFF) {
        Show_Chord_Info();
        return;
    }
    // Stop_Arpeggio left Play_Mode at OFF, so the remembered pattern has to be put back before the
    // start.
    Play_Mode = pattern;
    if (!Chord.empty()) Start_Arpeggio();
}

void Append_Limited(std::vector<int32_t>& memory, int32_t key) {
    if (static_cast<int>(memory.size()) < Chord_Size) memory.push_back(key);
}

// A non-negative number gets a leading blank, a negative one its sign: 3 gives " 3", -2 gives
// "-2". The steps are joined without any other separator.
std::string Integer_Image(int64_t v) { return v >= 0 ? " " + std::to_string(v) : std::to_string(v); }

// Text cut to Info_Capacity characters; a bold part that the cut would split goes whole.
std::string Cut_Info(std::string text) {
    if (text.size() <= Info_Capacity) return text;
    text.resize(Info_Capacity);
    // Looks for a bold part opened but not closed before the cut, including one whose "</b>" was
    // itself split. The second test catches a cut inside an opening tag, such as a trailing "<b",
    // where the last complete "<b>" is already closed.
    const size_t open = text.rfind("<b>");
    if (open != std::string::npos && text.find("</b>", open) == std::string::npos) {
        text.resize(open);
    } else if (const size_t lt = text.rfind('<'); lt != std::string::npos && text.find('>', lt) == std::string::npos) {
        text.resize(lt);
    }
    return text;
}

}  // namespace

void Initialize_Chord() {
    Chord_Size = std::max(Orvel_Ini::Get_Integer("Clav_Chord_Size", 32), 0);
    Chord.clear();
    Stored_Chord.clear();
    Chord_Pitches = Scale_Bounded::Scale(Chord_Size);
    std::lock_guard guard(Channel_Lock);
    Chord_Key_Pitches.clear();
    Stored_Key_Pitches.clear();
}

// ---- Sounding keys ----

void Sound_Key(int32_t Key, int Channel, bool From_Player) {
    // Declared outside the locked block so that the events outlive the guard and are sent with
    // Channel_Lock free.
    Posts posts;
    {
        std::lock_guard guard(Channel_Lock);
        Sound_Locked(Key, Key_Pitch(Key), Channel, From_Player, posts);
    }
    posts.Send();
}

void Sound_Key_Next_Channel(int32_t Key, bool From_Player) {
    Posts posts;
    {
        std::lock_guard guard(Channel_Lock);
        Sound_Next_Locked(Key, Key_Pitch(Key), From_Player, posts);
    }
    posts.Send();
}

void Play_Chord(bool From_Player) {
    Posts posts;
    try {
        std::lock_guard guard(Channel_Lock);
        if (Chord.empty() || Chord_Sounding) return;
        // Set before the loop so that a chord struck only in part still counts as sounding, and
        // Release_Chord can release the keys that did start.
        Chord_Sounding = true;
        for (size_t i = 0; i < Chord.size(); ++i)
            Sound_Next_Locked(Chord[i], From_Player ? Player_Pitch(i) : Key_Pitch(Chord[i]), From_Player, posts);
    } catch (...) {
        // If the third of three keys raises, the first two sound and their Key_On events must
        // still go out. Unwinding has already released the guard when this handler runs.
        posts.Send();
        throw;
    }
    posts.Send();
}

void Release_Chord(bool From_Player) {
    Posts posts;
    {
        std::lock_guard guard(Channel_Lock);
        if (!Chord_Sounding) return;
        Chord_Sounding = false;
        // Goes by the chord's present keys, so a fill must call this before it changes Chord;
        // otherwise the old keys would sound on. Keys without a channel are skipped.
        for (const int32_t key : Chord) Release_Locked(key, From_Player, posts);
    }
    posts.Send();
}

void Release_Keys(const std::vector<int32_t>& Keys) {
    // Stays empty, because calls with from_player false change the highlights directly; hence
    // nothing is sent.
    Posts posts;
    std::lock_guard guard(Channel_Lock);
    for (const int32_t key : Keys) Release_Locked(key, false, posts);
}

void Add_Held_Keys(bool To_Store) {
    // Keys go in by order of pressing and without a test for duplicates, so a held key that the
    // memory already has is stored again.
    for (const int32_t key : Held_Keys) Append_Limited(To_Store ? Stored_Chord : Chord, key);
}

// ---- Filling the chord ----

void Fill_Chord(bool Two_Periods, bool Include_Period, bool Extend, bool From_Root) {
    if (!Clavier_Open()) return;
    const int32_t n = Scale_Desktop::Current_Length();
    // Read before the two calls below, which reset both values.
    const bool was_sounding = Chord_Sounding;
    const int pattern = Play_Mode;
    Stop_Arpeggio(false);
    Release_Chord(false);
    Utils::Load_Mode();
    // The old root must be taken before Chord is cleared. An empty chord starts from key 0,
    // whatever From_Root says.
    const int32_t base = Chord.empty() ? 0 : From_Root ? Chord[0] : Tonic;
    const int32_t first = Extend ? -1 : 0;
    // With n = 12 the offsets run 0 .. 11, or 0 .. 12 with Include_Period. Extend gives -1 .. 13
    // and makes Include_Period irrelevant; Two_Periods puts 24 in place of 12.
    int32_t last = Two_Periods ? 2 * n : n;
    if (Extend) {
        last += 1;
    } else if (!Include_Period) {
        last -= 1;
    }
    Chord.clear();
    for (int32_t i = first; i <= last && Chord_Count() < Chord_Size; ++i)
        if (Utils::Is_Active(base + i)) Chord.push_back(base + i);
    After_Chord_Change(was_sounding, pattern);
}

void Set_Chord_Pitches(const Scale_Bounded::Scale& Pitches) {
    if (!Clavier_Open() || Scale_Desktop::Current_Length() == 0) return;
    const bool was_sounding = Chord_Sounding;
    const int pattern = Play_Mode;
    Stop_Arpeggio(false);
    Release_Chord(false);
    // Keeps the capacity equal to Chord_Size, so that Copy measures the new pitches against the
    // limit of the chord memories.
    if (Chord_Pitches.Max() != Chord_Size) Chord_Pitches = Scale_Bounded::Scale(Chord_Size);
    Scale_Bounded::Copy(Pitches, Chord_Pitches);
    Approximate_Chord();
    After_Chord_Change(was_sounding, pattern);
}

void Approximate_Chord() {
    const int32_t count = Scale_Bounded::Length(Chord_Pitches);
    Scale_Bounded::Scale local = Scale_Desktop::Current_Scale();
    const int32_t root = Chord.empty() ? 0 : Chord[0];
    // Turns a copy of the scale so that its degree 0 is the old root. Degrees found below are
    // therefore relative, and the root is added back: root 5 and degree 7 give key 12.
    Scale_Bounded::Rotate(local, root);
    Chord.clear();
    // Degree 0 counts too, so count + 1 pitches are tried. Two pitches nearest to the same key
    // enter it twice.
    for (int32_t j = 0; j <= count && Chord_Count() < Chord_Size; ++j) {
        const Scale_Utilities::Nearest_Result near =
            Scale_Utilities::Nearest_Degree_Any_Period(local, Scale_Bounded::Pitch_Of(Chord_Pitches, j));
        // A pitch farther from its nearest degree than Tolerance is left out, so the chord can end
        // up with fewer keys than pitches.
        if (Tolerance == 0.0 || std::fabs(near.Deviation) <= Tolerance) Chord.push_back(near.Degree + root);
    }
}

namespace Utils {
void Swap_Chords() {
    {
        // Keys and pitches change places under one hold, so the arpeggiator never pairs a key of
        // one chord with a pitch of the other.
        std::lock_guard guard(Channel_Lock);
        std::swap(Chord, Stored_Chord);
        std::swap(Chord_Key_Pitches, Stored_Key_Pitches);
    }
    Hint();
}
}  // namespace Utils

void Hand_Chord_Pitches() {
    // The pitches are computed before the lock is taken, so the arpeggiator waits only for the two
    // moves, and a failure here leaves the earlier pitches in place.
    std::vector<double> chord;
    std::vector<double> stored;
    for (const int32_t key : Chord) chord.push_back(Key_Pitch(key));
    for (const int32_t key : Stored_Chord) stored.push_back(Key_Pitch(key));
    std::lock_guard guard(Channel_Lock);
    Chord_Key_Pitches = std::move(chord);
    Stored_Key_Pitches = std::move(stored);
}

int32_t Player_Chord_Count() {
    std::lock_guard guard(Channel_Lock);
    return Chord_Count();
}

namespace {
// With Channel_Lock held: I wrapped into 1 .. Chord_Count (after Swap_Chords the chord may have
// fewer tones than the index) and its key; false for an empty chord.
bool Key_Of_Tone(int32_t& i, int32_t& key) {
    const int32_t n = Chord_Count();
    if (n == 0) return false;
    // With three tones, index 5 becomes Mod(4, 3) + 1 = 2. The caller's index is changed too, so
    // it continues from the wrapped tone.
    if (i < 1 || i > n) i = Checked::Mod(i - 1, n) + 1;
    key = Chord[static_cast<size_t>(i - 1)];
    return true;
}
}  // namespace

bool Player_Key(int32_t& I, int32_t& Key) {
    std::lock_guard guard(Channel_Lock);
    return Key_Of_Tone(I, Key);
}

bool Player_Strike(int32_t& I, int32_t& Key) {
    Posts posts;
    {
        std::lock_guard guard(Channel_Lock);
        if (!Key_Of_Tone(I, Key)) return false;
        try {
            Sound_Next_Locked(Key, Player_Pitch(static_cast<size_t>(I - 1)), true, posts);
        } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
            return false;
        }
    }
    posts.Send();
    return true;
}

void Player_Release(int32_t Key) {
    Posts posts;
    {
        std::lock_guard guard(Channel_Lock);
        // Works by key, not by tone index, so a tone struck before Swap_Chords can still be
        // released after it.
        Release_Locked(Key, true, posts);
    }
    posts.Send();
}

// ---- The arpeggiator as the GUI sees it ----

void Start_Arpeggio() {
    if (Chord.empty()) return;
    // The drain and the pitches must be ready before Start, since the thread may strike its first
    // tone at once. Play_Mode is set by the callers beforehand.
    Install_Key_Idle();
    Hand_Chord_Pitches();
    The_Player().Start();
    if (Window_Hooks.Show_Tempo_Row) Window_Hooks.Show_Tempo_Row();
}

void Stop_Arpeggio(bool Hide_Row) {
    if (Play_Mode == OFF) return;
    Saved_Play_Mode = Play_Mode;
    // Also with an empty chord (one that Swap_Chords exchanged in while it played): a thread that
    // waits answers at once.
    The_Player().Stop();
    // Removed only after Stop has returned, so that the last tone's Key_Off still reaches the
    // display.
    Remove_Key_Idle();
    Play_Mode = OFF;
    if (Clavier_Open() && Hide_Row && Window_Hooks.Hide_Tempo_Row) Window_Hooks.Hide_Tempo_Row();
}

void Set_Play_Pattern(int Pattern) {
    if (Pattern < ASC || Pattern > OFF) return;
    if (Pattern == OFF) {
        Stop_Arpeggio(true);
    } else if (Pattern == REPEAT || Play_Mode == REPEAT) {
        // Entering or leaving REPEAT needs a fresh start. The stop does nothing when the mode is
        // OFF; otherwise it sets OFF, so the new pattern is assigned after it.
        Stop_Arpeggio(false);
        Play_Mode = Pattern;
        Start_Arpeggio();
    } else if (Play_Mode == OFF && !Chord.empty()) {
        Play_Mode = Pattern;
        Start_Arpeggio();
    } else {
        // Between other running patterns only the shared number changes, without a stop or a
        // restart.
        Play_Mode = Pattern;
    }
}

void On_Pattern_Changed(int Pattern) { Set_Play_Pattern(Pattern); }

void On_Tempo_Changed(double Value) {
    // Written as a negation so that NaN is refused along with zero and negative tempos, before the
    // division.
    if (!(Value > 0.0)) return;
    Tempo = Value;
    // 60 seconds in nanoseconds over the beats: 240 gives 250,000,000, 120 gives 500,000,000.
    Tone_Duration_Ns = static_cast<int64_t>(std::llround(60.0e9 / Tempo));
}

// ---- The information line ----

std::string Chord_Info(std::vector<int32_t> Keys) {
    if (!List_Degrees && !List_Steps && !List_Intervals && !List_Chord) return {};
    // None is the largest int32_t, so sorting moves the silent channels to the end, where the
    // search below cuts them off.
    Straight_Insertion_Sort(Keys.begin(), Keys.end(), [](int32_t a, int32_t b) { return a < b; });
    const auto end = std::find(Keys.begin(), Keys.end(), None);
    const std::vector<int32_t> k(Keys.begin(), end);
    const size_t n = k.size();
    if (n < 2) return {};
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    std::string text;
    if (List_Degrees)
        for (const int32_t key : k) text += "<b>" + std::to_string(key) + "</b> ";
    if (List_Steps) {
        if (List_Degrees) text += " : ";
        // Widened to 64 bits before subtracting, so that keys far apart cannot overflow. Keys 0, 4
        // and 7 list the steps 4 and 3.
        for (size_t i = 1; i < n; ++i) text += "<b>" + Integer_Image(int64_t{k[i]} - k[i - 1]) + "</b>";
        text += " ";
    }
    if (List_Intervals) {
        if (List_Steps || List_Degrees) text += " : ";
        // These are the cents between neighbouring keys, whereas the ratios further down are all
        // measured from the lowest key.
        for (size_t i = 1; i < n; ++i)
            text += " " + Scale_Math::Cents_Image(Scale_Bounded::Octaves_Of(scale, k[i]) - Scale_Bounded::Octaves_Of(scale, k[i - 1]), 1, false);
    }
    // The ratios only accompany another part: with List_Chord alone the line stays empty.
    if (List_Chord && (List_Degrees || List_Intervals || List_Steps)) {
        // The keys as a chord from the lowest: its intervals above it as integer ratios.
        Scale_Bounded::Scale chord(static_cast<int32_t>(Channels));
        // The bound on i keeps Append within the capacity the chord was created with.
        for (size_t i = 1; i < n && i <= Channels; ++i) Scale_Bounded::Append(chord, Scale_Bounded::Interval(scale, k[0], k[i]));
        const std::string image = Scale_Bounded::Presentations::Chord_Image(chord);
        if (!image.empty()) text += "  : " + image;
    }
    return Cut_Info(std::move(text));
}

void Show_Chord_Info() {
    if (!Keyboard_Ready) return;
    std::vector<int32_t> keys;
    const bool shown = Relay_Dialog_Pkg::Callbacks::Running() &&
                       std::any_of(Shown_Keys.begin(), Shown_Keys.end(), [](int32_t k) { return k != None; });
    if (shown) {
        keys.assign(Shown_Keys.begin(), Shown_Keys.end());
    } else {
        // The arpeggiator thread writes Channel_Keys, so it is copied under the lock and the text
        // is built after its release.
        std::lock_guard guard(Channel_Lock);
        keys.assign(Channel_Keys.begin(), Channel_Keys.end());
    }
    try {
        Info_Text = Chord_Info(std::move(keys));
    } catch (const Orvel_Error&) {
        // Keys too far out for their images: the line says nothing rather than fail the drain.
        Info_Text.clear();
    }
    if (Window_Hooks.Show_Info) Window_Hooks.Show_Info(Info_Text);
}

// ---- The key events ----

void Apply_Key_Event(const Key_Event& Event) {
    // Keeps the slot within 0 .. 15, whatever the event carries.
    const int channel = Event.channel & 0x0F;
    const size_t c = static_cast<size_t>(channel);
    const auto held = [](int32_t key) { return std::find(Held_Keys.begin(), Held_Keys.end(), key) != Held_Keys.end(); };
    switch (Event.kind) {
        case Key_On: Highlight_Key(Event.key, true, channel, false); break;
        case Key_Off: Highlight_Key(Event.key, false, channel, false); break;
        case Clear_Unheld:
            for (int slot = 0; slot < static_cast<int>(Channels); ++slot) {
                const int32_t key = Shown_Keys[static_cast<size_t>(slot)];
                // Keys still held on the clavier keep their marks; the rest are taken away channel
                // by channel.
                if (key != None && !held(key)) Highlight_Key(key, false, slot, false);
            }
            break;
        case Channel_Reused: {
            std::lock_guard guard(Channel_Lock);
            const int32_t key = Channel_Keys[c];
            if (key == None || !Keyboard_Ready) break;
            if (held(key)) {
                Highlight_Key(key, false, channel, true);
                // The channel now belongs to another tone. Were the entry kept, releasing this key
                // later would find the channel and silence that tone.
                Channel_Keys[c] = None;
                std::erase(Held_Keys, key);
            } else {
                Highlight_Key(key, false, channel, false);
            }
            break;
        }
        default: break;
    }
}

void Connect_Key_Display() { Set_Key_Event_Consumer(Apply_Key_Event, [] { Show_Chord_Info(); }); }

void Disconnect_Key_Display() {
    Set_Key_Event_Consumer({});
    // Show_Chord_Info and Clear_Unheld read this table, so keys left over from the detached
    // keyboard must not remain in it.
    Shown_Keys.fill(None);
}

}  // namespace Seven_Dialog_Pkg::Callbacks
