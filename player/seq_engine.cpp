/*
 * Carries a MIDI file from loading to its last note-off. The caller's thread opens the file,
 * prepares the timing and the tracks and starts the playback thread, which loops through sleeping,
 * running the due ticks, checking for the end or a stop, and taking a posted command. State_Mutex
 * covers state changes and their showing, Port_Mutex the command queue. The playback variables
 * have no lock, so the caller may write them only while no playback thread runs. Seq_Play and
 * Seq_Close join the old thread before they reuse what it used.
 */
#include "player/seq_engine.hpp"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>

#include "player/device_config.hpp"
#include "player/midi_dev.hpp"
#include "player/play_clock.hpp"
#include "player/playback_state.hpp"
#include "player/player_hooks.hpp"
#include "player/seq_file.hpp"
#include "player/seq_interpreter.hpp"

namespace Tembrix {

namespace {

// Stands for "no event due"; as the largest value it loses every std::min against a real tick.
constexpr uint64_t No_Tick = std::numeric_limits<uint64_t>::max();
constexpr int64_t No_Time = std::numeric_limits<int64_t>::max();

// ---- States -----------------------------------------------------------------------------------

std::mutex State_Mutex;
std::condition_variable State_Changed;
// Written under State_Mutex but atomic, so that Seq_Get_State can read it without the lock.
std::atomic<Seq_Status> State{Seq_Status::Free};
std::string File_Name;

void Show_State(Seq_Status status) {
    Hooks().Main_Set_State_Field(Seq_Status_Name(status));
    Debug_Log(Seq_Status_Name(status));
}

// A change and its showing are one step under the state lock, so the names are shown in the order
// of the changes.
bool Change_State(Seq_Status from, Seq_Status to) {
    {
        std::lock_guard<std::mutex> lock(State_Mutex);
        // The strong form does not fail spuriously, so a false means that the state really was
        // another one; nothing is shown then and nobody is woken.
        if (!State.compare_exchange_strong(from, to)) return false;
        Show_State(to);
    }
    State_Changed.notify_all();
    return true;
}

// ---- The playback -----------------------------------------------------------------------------

uint64_t Next_Due = No_Tick;
// Tick of the next beat to show; Run_Due_Ticks moves it on by one beat length at a time.
uint64_t Next_Beat = 0;
// The shown time in microseconds, a whole number of seconds; the display changes at the first tick
// later than this.
int64_t Second_Boundary = 0;
bool All_Done = false;
// Playback time at which the thread ends once All_Done is set: the last dispatched tick's time
// plus the lead-out.
int64_t Finish_Time = 0;
int64_t Lead_Out_Us = 0;

// The thread object is never destroyed: one still joinable at exit must not end the program.
std::thread& Playback_Thread() {
    static std::thread* thread = new std::thread;
    return *thread;
}

void Join_Playback_Thread() {
    std::thread& thread = Playback_Thread();
    // A thread that joined itself would deadlock, hence the comparison of ids. A thread object
    // that was never started, or is already joined, is not joinable and is passed over.
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
}

// ---- The command port -------------------------------------------------------------------------

struct Command {
    uint32_t message;
    uint32_t wparam;
    uint32_t lparam;
};

std::mutex Port_Mutex;
std::deque<Command> Port_Queue;
bool Port_Open = false;

void Open_Port(bool open) {
    std::lock_guard<std::mutex> lock(Port_Mutex);
    Port_Open = open;
    // Cleared on opening and on closing alike, so a command left over from one playback cannot act
    // on the next.
    Port_Queue.clear();
}

// Takes the oldest command out under the lock and carries it out after releasing it, so a posting
// thread does not wait for the work that the command causes.
void Seq_Handle_Commands() {
    Command command{};
    {
        std::lock_guard<std::mutex> lock(Port_Mutex);
        if (Port_Queue.empty()) return;
        command = Port_Queue.front();
        Port_Queue.pop_front();
    }
    // Holds a channel only for the commands that carry one; for Command_Skip the same word is
    // milliseconds, for Command_Tempo beats per minute.
    const int channel = int(command.wparam);
    const bool channel_ok = channel < Channel_Count;
    switch (command.message) {
        case Command_Pause:
            Seq_State.paused = !Seq_State.paused;
            // A pause merely stops the playback loop from reading the clock. Without this seek the
            // whole length of the pause would count as played time on resuming, and its events
            // would go out at once.
            if (!Seq_State.paused) Clock_Seek(Seq_Tick_Time(Seq_Current_Tick()));
            break;
        case Command_Skip:
            // Milliseconds to microseconds, 5000 becoming 5000000; the product is 64-bit because a
            // large 32-bit count times 1000 would not fit in 32 bits.
            Clock_Seek(Seq_Tick_Time(Seq_Current_Tick()) + int64_t{command.wparam} * 1000);
            break;
        case Command_Resend: Seq_Resend_Channel_State(); break;
        case Command_Program:
            if (channel_ok) Seq_Program(channel, uint8_t(command.lparam));
            break;
        case Command_Controller: {
            // The number is in the low half of the word and the value above it: 0x00640007 is
            // controller 7 with value 100.
            const uint32_t number = command.lparam & 0xFFFF;
            if (channel_ok && number < 128) Seq_Controller(channel, uint8_t(number), uint8_t(command.lparam >> 16));
            break;
        }
        case Command_Mute:
            if (channel_ok) Seq_Mute_Channel(channel, int(command.lparam));
            break;
        case Command_Solo:
            if (channel_ok) Seq_Solo_Channel(channel);
            break;
        case Command_Unmute_All: Seq_Unmute_All(); break;
        case Command_Tempo: Seq_Set_Tempo(uint16_t(command.wparam)); break;
        default: break;
    }
}

// ---- The playback thread ----------------------------------------------------------------------

// The next tick from the current one on at which something happens: the next events, the next
// beat, the next second of the shown time.
uint64_t Next_Busy_Tick() {
    uint64_t tick = Seq_First_Tick_After(Second_Boundary);
    if (!All_Done) tick = std::min(tick, Next_Due);
    // A beat length can round down to 0 ticks (division 1 and beat unit 8 give 4 / 8). Next_Beat
    // then stays behind the current tick and is left out here, so the loop does not return to a
    // tick it has passed.
    if (Next_Beat >= Seq_Current_Tick()) tick = std::min(tick, Next_Beat);
    return tick;
}

// Runs every busy tick whose time is Now or earlier, in order; the current tick is then the
// first one still to come.
void Run_Due_Ticks(int64_t now) {
    for (;;) {
        const uint64_t tick = Next_Busy_Tick();
        const int64_t time = Seq_Tick_Time(tick);
        if (time > now) break;
        // Set before the dispatch, because Seq_Dispatch_Track_Events takes the tick to play from
        // Seq_Current_Tick.
        Seq_Set_Current_Tick(tick);
        if (time > Second_Boundary) {
            // Rounds the distance up to whole seconds, so one step covers a long jump: from
            // boundary 0, a tick at 2300000 us moves it by 3 seconds to 3000000, and 3 is shown
            // once instead of 1, 2 and 3.
            Second_Boundary += (time - Second_Boundary + 999999) / 1000000 * 1000000;
            State_Set_Time(int32_t(std::min<int64_t>(Second_Boundary / 1000000, std::numeric_limits<int32_t>::max())));
        }
        if (!All_Done && tick == Next_Due) {
            All_Done = Seq_Dispatch_Track_Events();
            // Stops at No_Time where the sum would overflow. It is renewed at each dispatch, so
            // the last one, which sets All_Done, leaves the value that counts.
            Finish_Time = time > No_Time - Lead_Out_Us ? No_Time : time + Lead_Out_Us;
            if (All_Done) Debug_Log("All tracks done!");
        }
        // Comes after the events, so whatever they change in Seq_State at this tick already holds
        // for this beat.
        if (tick == Next_Beat) {
            State_Set_Bar_Beat(Seq_State.bar, Seq_State.beat);
            // Division is ticks per quarter note, so four of them make a whole note: with 480, a
            // beat unit of 4 gives 480 ticks and one of 8 gives 240.
            Next_Beat += uint64_t{Seq_Division()} * 4 / Seq_State.beat_unit;
            // Greater-or-equal also ends the bar when beats_per_bar has dropped below the running
            // beat: at beat 3 with a new count of 2, the next beat is beat 0 of the next bar.
            if (++Seq_State.beat >= Seq_State.beats_per_bar) {
                ++Seq_State.bar;
                Seq_State.beat = 0;
            }
        }
        // Steps past the finished tick, so that the next search cannot find it again.
        Seq_Set_Current_Tick(tick + 1);
    }
    Seq_Set_Current_Tick(Seq_First_Tick_After(now));
}

// The source's time to wake at: the next busy tick (or the end of the lead-out), at most 1 ms on.
int64_t Wake_Time(Time_Source& source) {
    // Neither a stop request nor a posted command wakes the thread, so this limit of 1000 us is
    // also what bounds the wait until they are noticed.
    const int64_t latest = source.Now_Us() + 1000;
    if (Seq_State.paused) return latest;
    int64_t due = Seq_Tick_Time(Next_Busy_Tick());
    if (All_Done) due = std::min(due, Finish_Time);
    // Compares in playback time before converting: a due time as large as No_Time is then never
    // handed to Clock_Source_Time, and latest is used.
    return due < latest - Clock_Source_Time(0) ? Clock_Source_Time(due) : latest;
}

// The notes still sounding are ended on the channels they play on.
void Send_Note_Offs() {
    State_Guard guard;
    for (int i = 0; i < View_State.note_count; ++i) {
        const Active_Note& note = View_State.notes[i];
        MidiDev_Note_Off(Seq_Note_Channel(note.channel), note.note, 0);
    }
}

// Even the lowest round-robin priority runs ahead of ordinary threads, which keeps wake-ups close
// to their time when the machine is busy.
void Raise_Priority() {
    sched_param parameters{};
    parameters.sched_priority = sched_get_priority_min(SCHED_RR);
    // Refused without the right to real-time scheduling; the thread then runs as it is.
    (void)pthread_setschedparam(pthread_self(), SCHED_RR, &parameters);
}

void Seq_Playback_Thread() {
    Time_Source& source = Clock_Source();
    if (source.Is_Real_Time()) Raise_Priority();
    int64_t now = 0;
    bool stopped = false;
    for (bool first = true;; first = false) {
        // The first round does not sleep, so events at tick 0 go out as soon as the thread starts.
        if (!first) source.Sleep_Until_Us(Wake_Time(source));
        // While paused, now keeps its last value and no further time falls due, yet the loop goes
        // on so that a stop or the command that resumes is still seen.
        if (!Seq_State.paused) now = Clock_Elapsed_Us();
        Run_Due_Ticks(now);
        // Checked before the stop request: a playback that has reached its end counts as ended by
        // itself, even if Stopping was set meanwhile, and sends no reset.
        if (All_Done && now >= Finish_Time) break;
        const Seq_Status state = Seq_Get_State();
        if (state == Seq_Status::Stopping) {
            stopped = true;
            break;
        }
        if (state != Seq_Status::Play) Debug_Log("TimerEvent: Unknown status!");
        Seq_Handle_Commands();
    }
    // The order matters. The port closes first so that no new command is queued; the note-offs are
    // taken from View_State, so they precede the display reset, and they need the device still
    // open. The state becomes Stop last, because that lets other threads play again or close the
    // file.
    Open_Port(false);
    Send_Note_Offs();
    if (stopped) MidiDev_Reset();
    App_Reset_Display();
    MidiDev_Close();
    Seq_Set_State(Seq_Status::Stop);
}

// Runs on the caller while the state is already Play. A stop during the lead-in is therefore
// accepted and seen in the thread's first round, whereas commands posted then are dropped, the
// port being opened afterwards.
void Seq_Prepare_Playback() {
    const Device_Config config = Config_Get();
    // A negative setting counts as no lead-out; 2000 ms becomes 2000000 us.
    Lead_Out_Us = std::max(0, config.lead_out_ms) * int64_t{1000};
    Seq_Set_Drum_Remap(config.drum_remap == 1);
    MidiDev_Reset();
    Seq_Start_Timing(Seq_Division());
    Seq_Reset_Channels(Seq_State);
    Seq_State.tempo_bpm = 120;
    // 120 beats per minute as microseconds per quarter note: 60000000 / 120.
    Seq_State.tempo_us = 500000;
    Seq_Set_Tempo(120);
    Second_Boundary = 0;
    State_Set_Time(0);
    Next_Beat = 0;
    Seq_Prepare_Tracks();
    // A file whose every track is broken at its start is done at once; one without tracks never.
    All_Done = Seq_Track_Count() > 0 && Next_Due == No_Tick;
    Finish_Time = Lead_Out_Us;
    if (All_Done) Debug_Log("All tracks done!");
    // Slept before Clock_Start, so the lead-in is not part of the playback time and tick 0 is
    // still due at its end.
    Clock_Source().Sleep_For_Us(int64_t{config.lead_in_ms} * 1000);
    Clock_Start();
}

}  // namespace

const char* Seq_Status_Name(Seq_Status status) {
    switch (status) {
        case Seq_Status::Free: return "Free";
        case Seq_Status::Loading: return "Loading";
        case Seq_Status::Stop: return "Stop";
        case Seq_Status::Stopping: return "Stopping";
        case Seq_Status::Play: return "Play";
        case Seq_Status::Closing: return "Closing";
    }
    return "?";
}

void Seq_Init() { Seq_Set_State(Seq_Status::Free); }

Seq_Status Seq_Get_State() { return State.load(); }

// Stores without looking at the old state, so it is for the thread that owns the present one: the
// opener in Loading, the closer in Closing, the playback thread at its end.
void Seq_Set_State(Seq_Status status) {
    {
        std::lock_guard<std::mutex> lock(State_Mutex);
        State.store(status);
        Show_State(status);
    }
    State_Changed.notify_all();
}

// Changes are made under the same mutex, so none can slip in between the test and the sleep. A
// state that comes and goes before the waiter wakes is missed, and the wait goes on. The playback
// thread must not wait here for Stop, which it sets itself.
void Seq_Wait_State(Seq_Status status) {
    std::unique_lock<std::mutex> lock(State_Mutex);
    State_Changed.wait(lock, [&] { return State.load() == status; });
}

namespace {

// A file that does not open is named with the reason in the control panel's text list, where
// the user looks, not only in the debug list. The file field is emptied: the file it named was
// closed to make room, and Play has nothing to play.
void Show_Open_Failure(const std::string& reason, const std::string& path) {
    Hooks().Main_Clear_Text_List();
    Hooks().Main_Add_Text(reason + ": " + path);
    Hooks().Main_Show_File_Name("");
}

}  // namespace

// Loading keeps a second open out while the file is read. Each failure after that has to lead back
// to Free, or no later open would be accepted.
bool Seq_Open(const std::string& path) {
    if (!Change_State(Seq_Status::Free, Seq_Status::Loading)) {
        Debug_Log("MIDI Stream: Can't Open");
        return false;
    }
    if (!Seq_Read_File(path)) {
        Debug_Log("Error opening file");
        Show_Open_Failure("Error opening file", path);
        Seq_Set_State(Seq_Status::Free);
        return false;
    }
    if (!Seq_Parse_Header()) {
        // Seq_Read_File has kept the bytes by now, so they are released here; its own failure
        // above leaves nothing to free.
        Seq_Free_File();
        Debug_Log("Error reading header");
        Show_Open_Failure("Error reading header", path);
        Seq_Set_State(Seq_Status::Free);
        return false;
    }
    File_Name = path;
    Hooks().Main_Show_File_Name(path);
    Seq_Set_State(Seq_Status::Stop);
    return true;
}

bool Seq_Play() {
    if (Seq_Get_State() != Seq_Status::Stop) {
        Debug_Log("MIDI Stream: Can't Play");
        return false;
    }
    // The last playback set Stop just before its thread returned, so the thread may still be
    // joinable, and assigning a new std::thread over a joinable one ends the program.
    Join_Playback_Thread();
    if (!MidiDev_Open()) {
        Debug_Log("Error opening midi device");
        // Where the user looks: the control panel's one line says why nothing sounds.
        Hooks().Main_Clear_Text_List();
        Hooks().Main_Add_Text(No_Midi_Output_Text);
        return false;
    }
    // The check at the top may be out of date after the join and the opening of the device, so
    // this change decides.
    if (!Change_State(Seq_Status::Stop, Seq_Status::Play)) {
        MidiDev_Close();
        Debug_Log("MIDI Stream: Can't Play");
        return false;
    }
    Seq_Prepare_Playback();
    Open_Port(true);
    Playback_Thread() = std::thread(Seq_Playback_Thread);
    return true;
}

bool Seq_Stop() {
    if (Change_State(Seq_Status::Play, Seq_Status::Stopping)) return true;
    Debug_Log("MIDI Stream: Can't Stop");
    return false;
}

bool Seq_Close() {
    if (!Change_State(Seq_Status::Stop, Seq_Status::Closing)) {
        Debug_Log("MIDI Stream: Can't Close");
        return false;
    }
    // Stop does not yet mean that the thread has returned; the join makes sure of it before the
    // file data goes.
    Join_Playback_Thread();
    Seq_Free_File();
    Seq_Set_State(Seq_Status::Free);
    return true;
}

// Keeps the last opened path even after Seq_Close, since nothing but a successful Seq_Open writes
// it.
const std::string& Seq_File_Name() { return File_Name; }

bool Player_Stop_And_Close() {
    const Seq_Status state = Seq_Get_State();
    if (state == Seq_Status::Play || state == Seq_Status::Stopping) {
        // The result can be ignored: if the stop is refused because the playback has just ended,
        // the wait below finds Stop all the same.
        if (state == Seq_Status::Play) Seq_Stop();
        Seq_Wait_State(Seq_Status::Stop);
    }
    if (Seq_Get_State() == Seq_Status::Stop) Seq_Close();
    if (Seq_Get_State() == Seq_Status::Free) return true;
    Debug_Log("Funny, closed but not freed");
    return false;
}

// ---- The playback's parts ---------------------------------------------------------------------

void Seq_Prepare_Tracks() {
    // Seq_Read_Delta adds to next_tick, so each track is set back to 0 before its first delta is
    // read. Tracks first due at 0 and 480 give Next_Due 0; a broken one does not count.
    Next_Due = No_Tick;
    for (size_t track = 0; track < Seq_Track_Count(); ++track) {
        Track_Entry& entry = Seq_Track(track);
        entry.position = entry.start;
        entry.next_tick = 0;
        entry.running_status = 0x90;
        entry.ended = false;
        if (!Seq_Read_Delta(track)) Seq_End_Broken_Track(track);
        else Next_Due = std::min(Next_Due, entry.next_tick);
    }
}

bool Seq_Dispatch_Track_Events() {
    const uint64_t tick = Seq_Current_Tick();
    Next_Due = No_Tick;
    bool all_done = true;
    for (size_t track = 0; track < Seq_Track_Count(); ++track) {
        Track_Entry& entry = Seq_Track(track);
        // Plays events until the track's next one lies later. At tick 480, an event followed by
        // delta 0 and another followed by delta 96 both go out now, and the track is next due at
        // 576.
        while (!entry.ended) {
            if (entry.next_tick != tick) {
                all_done = false;
                Next_Due = std::min(Next_Due, entry.next_tick);
                break;
            }
            // False ends the whole playback, not just this track: Run_Due_Ticks stores the true as
            // All_Done and from then on disregards Next_Due, which may cover only some of the
            // tracks here.
            if (!Seq_Dispatch_Event(track)) return true;
            if (!entry.ended && !Seq_Read_Delta(track)) Seq_End_Broken_Track(track);
        }
    }
    return all_done;
}

uint64_t Seq_Next_Due_Tick() { return Next_Due; }

// ---- The command port -------------------------------------------------------------------------

void Player_Post_Command(uint32_t message, uint32_t wparam, uint32_t lparam) {
    std::lock_guard<std::mutex> lock(Port_Mutex);
    // Tested under the lock that Open_Port takes, so no command can enter the queue after the port
    // has closed.
    if (Port_Open) Port_Queue.push_back({message, wparam, lparam});
}

void Player_Post_Pause() { Player_Post_Command(Command_Pause, 0, 0); }
void Player_Post_Skip(uint32_t milliseconds) { Player_Post_Command(Command_Skip, milliseconds, 0); }
void Player_Post_Resend() { Player_Post_Command(Command_Resend, 0, 0); }
void Player_Post_Program(int channel, int program) {
    Player_Post_Command(Command_Program, uint32_t(channel) & 0xFF, uint32_t(program) & 0xFF);
}
// Packs as Seq_Handle_Commands unpacks: controller 7 with value 100 is sent as 0x00640007.
void Player_Post_Controller(int channel, int number, int value) {
    Player_Post_Command(Command_Controller, uint32_t(channel) & 0xFF,
                        (uint32_t(value) & 0xFF) << 16 | (uint32_t(number) & 0xFF));
}
// A negative kind survives the trip: -1 travels as 0xFFFFFFFF and is cast back to int on the
// playback thread.
void Player_Post_Mute(int channel, int kind) { Player_Post_Command(Command_Mute, uint32_t(channel) & 0xFF, uint32_t(kind)); }
void Player_Post_Solo(int channel) { Player_Post_Command(Command_Solo, uint32_t(channel) & 0xFF, 0); }
void Player_Post_Unmute_All() { Player_Post_Command(Command_Unmute_All, 0, 0); }
void Player_Post_Tempo(int bpm) { Player_Post_Command(Command_Tempo, uint32_t(bpm) & 0xFFFF, 0); }

}  // namespace Tembrix
