/*
 * Reads rule lines into a list, matches MIDI messages against them and runs the matching command
 * lines later from a main loop timeout. The two threads meet at a stack of rule numbers under
 * pending_lock; the list has no lock of its own, and the installed flag tells the input thread
 * whether it may read it. Hence a reload removes the job, loads, and installs the job again. The
 * capacity set by Start_Up bounds both the list and the stack.
 */
#include "sound/relay_actions.hpp"

#include <cmath>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "foundation/control_c.hpp"
#include "foundation/main_loop_post.hpp"
#include "foundation/message_box_hooks.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "model/integer_literal.hpp"
#include "model/midi.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "sound/clavier_key_events.hpp"
#include "sound/relay_engine.hpp"
#include "sound/relay_view.hpp"

namespace Relay_Dialog_Pkg::Callbacks::Actions {

namespace {

constexpr std::size_t Line_Buffer = 1024;
constexpr int Default_Length = 64;

// GUI-thread state: the list changes only while the job is not installed.
std::vector<Command_Entry> list;
std::size_t capacity = Default_Length;
uint32_t delay_ms = 5;
std::string label;
Command_Runner runner;

// Guarded by pending_lock; the stack has room for Capacity entries, reserved up front.
std::mutex pending_lock;
// While false, Match_Message returns before it reads the list, which is what allows the list to be
// changed without a lock.
bool installed = false;
uint32_t source_id = 0;
std::vector<std::size_t> stack;

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }

// Turns a malformed number and one out of range into the same INVALID_FILE_DATA, so callers handle
// one kind of failure: 255 is accepted, 256 and -1 throw.
uint8_t Byte_Of(std::string_view token) {
    int32_t value = 0;
    try {
        value = Integer_Literal::Value(token);
    } catch (const Orvel_Error&) {
        throw Persist_Exceptions::INVALID_FILE_DATA("relay_actions: number");
    }
    if (value < 0 || value > 255) throw Persist_Exceptions::INVALID_FILE_DATA("relay_actions: byte range");
    return static_cast<uint8_t>(value);
}

// The next token of Line from Position on; empty at the end.
std::string_view Next_Token(std::string_view line, std::size_t& position) {
    while (position < line.size() && Is_Blank(line[position])) ++position;
    const std::size_t first = position;
    while (position < line.size() && !Is_Blank(line[position])) ++position;
    return line.substr(first, position - first);
}

// Appends at most one rule, and only after all its numbers were read, so a bad line leaves no
// partial entry. A line of blanks alone is not empty and throws for its missing status.
void Parse_Line(std::string_view line, std::vector<Command_Entry>& entries) {
    if (line.empty() || line[0] == '!') return;
    std::size_t position = 0;
    Command_Entry entry;
    auto number = [&] {
        std::string_view token = Next_Token(line, position);
        if (token.empty()) throw Persist_Exceptions::INVALID_FILE_DATA("relay_actions: missing number");
        return Byte_Of(token);
    };
    entry.Status = number();
    // The status decides how many numbers follow. "144 60 1 127 play" has two data bytes: Data_1
    // 60, Low 1, High 127. "192 0 5 next" has one: Low 0, High 5, and Data_1 stays 0.
    switch (Midi::Data_Byte_Count(entry.Status)) {
        case 2:
            entry.Data_1 = number();
            entry.Low = number();
            entry.High = number();
            break;
        case 1:
            entry.Low = number();
            entry.High = number();
            break;
        default: break;
    }
    while (position < line.size() && Is_Blank(line[position])) ++position;
    // The rest of the line is taken whole, so blanks inside and after the command are kept; it may
    // be empty.
    entry.Command = std::string(line.substr(position));
    entries.push_back(std::move(entry));
}

void Label_Button(const std::string& text) {
    label = text;
    if (Relay_View* view = View()) view->Set_Command_List_Label(label);
}

std::string Setting_Name() { return Orvel_Ini::Get_String("MIDI_Command_List", "relay.par"); }

void Clear_Stack() {
    std::lock_guard guard(pending_lock);
    stack.clear();
}

// The flag falls and the stack is emptied under the lock, so no rule is pushed from then on; the
// timeout is removed with the lock released. An id of 0 means there is none, which makes a
// repeated call harmless.
void Remove_Job() {
    uint32_t id = 0;
    {
        std::lock_guard guard(pending_lock);
        id = source_id;
        installed = false;
        source_id = 0;
        stack.clear();
    }
    if (id != 0) Main_Loop_Post::Remove_Timeout(id);
}

}  // namespace

// The cap counts entries already present. Once it is reached parsing ends, so a bad number further
// down is not noticed.
void Parse_Command_List(std::string_view contents, std::size_t cap, std::vector<Command_Entry>& entries) {
    std::size_t start = 0;
    while (start < contents.size() && entries.size() < cap) {
        std::size_t end = contents.find('\n', start);
        std::string_view line = contents.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // A last line without a newline ends at the end of the text, and start then stops the
        // loop.
        start = end == std::string_view::npos ? contents.size() : end + 1;
        // Without this the carriage return of a CR LF line end would become part of the command.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A line longer than the read buffer is read as several lines.
        do {
            const std::string_view piece = Text_Characters::First(line, Line_Buffer);
            Parse_Line(piece, entries);
            line.remove_prefix(piece.size());
        } while (!line.empty() && entries.size() < cap);
    }
}

// The status is compared whole, channel included, and both bounds belong to the range. The rule
// 144 60 1 127 fires for 144 60 100, but not for 144 60 0 or 145 60 100. A rule whose Low exceeds
// High never fires.
bool Entry_Matches(const Command_Entry& entry, uint8_t status, uint8_t data_1, uint8_t data_2) {
    if (entry.Status != status) return false;
    switch (Midi::Data_Byte_Count(status)) {
        case 2: return entry.Data_1 == data_1 && entry.Low <= data_2 && data_2 <= entry.High;
        case 1: return entry.Low <= data_1 && data_1 <= entry.High;
        default: return false;
    }
}

void Start_Up() {
    Remove_Job();
    const int length = Orvel_Ini::Get_Integer("MIDI_Command_Length", Default_Length);
    capacity = length < 1 ? Default_Length : static_cast<std::size_t>(length);
    const double delay = Orvel_Ini::Get_Float("MIDI_Idle_Delay", 0.005);
    // Seconds become whole milliseconds: 0.005 gives 5. Zero, negative values and 3600 or more
    // fall back to 5, while 0.0003 rounds to 0 and is raised to 1 below.
    delay_ms = delay > 0.0 && delay < 3600.0 ? static_cast<uint32_t>(std::lround(delay * 1000.0)) : 5;
    if (delay_ms == 0) delay_ms = 1;
    list.clear();
    list.reserve(capacity);
    std::lock_guard guard(pending_lock);
    stack.clear();
    // Match_Message stops pushing at capacity, so the input thread never has to grow the stack
    // while it holds the lock.
    stack.reserve(capacity);
}

std::size_t Capacity() { return capacity; }

std::string Command_List_File() { return Scale_Home::Home_File(Setting_Name()); }

void Show_Format_Box() {
    namespace Boxes = Message_Box_Hooks;
    Boxes::Message_Box box;
    box.kind = Boxes::Box_Kind::Error;
    box.message = Orvel_Intl::Translate("Error in format of relay command list ") + Command_List_File();
    box.buttons = {{Boxes::Response::OK, ""}, {Boxes::Response::Help, ""}};
    box.help_text = Orvel_Intl::Translate("The rule format is depending on the message type:") +
                    "\n<status> <par 1> <par 2 lower bound> <par 2 upper bound> <command>\n" +
                    Orvel_Intl::Translate("or") + "\n<status> <par 1 lower bound> <par 1 upper bound> <command>";
    Boxes::Show(box);
}

void Load_Command_List() {
    list.clear();
    const std::string name = Setting_Name();
    const std::string path = Command_List_File();
    struct stat info {};
    // A missing file is no error: the list stays empty, the button says so, and relaying can still
    // start. Other failures are thrown.
    if (::stat(path.c_str(), &info) != 0) {
        Label_Button(Orvel_Intl::Translate("(no file") + " " + name + Orvel_Intl::Translate(" found)"));
        return;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (!file || !(text << file.rdbuf())) throw Persist_Exceptions::OPEN_ERROR(path);
    try {
        Parse_Command_List(text.str(), capacity, list);
    } catch (...) {
        // The rules before the bad line stay in the list, so the button shows their count before
        // the exception goes on to the caller.
        Label_Button(Orvel_Intl::Translate("Edit") + " " + name + ": " + std::to_string(list.size()) +
                     Orvel_Intl::Translate(list.size() == 1 ? " rule " : " rules"));
        throw;
    }
    Label_Button(Orvel_Intl::Translate("Edit") + " " + name + ": " + std::to_string(list.size()) +
                 Orvel_Intl::Translate(list.size() == 1 ? " rule " : " rules"));
}

const std::string& Command_List_Label() { return label; }

std::vector<Command_Entry> Entries() { return list; }

void Reload_Command_List() {
    Remove_Job();
    Load_Command_List();
    Install_Idle_Handler();
}

void Stop_Command_Handler() {
    if (Idle_Handler_Installed()) {
        // The last run has to come before the texts are cleared below, because the waiting numbers
        // refer to them.
        Run_Pending();
        Remove_Job();
    }
    for (Command_Entry& entry : list) entry.Command.clear();
}

void Install_Idle_Handler() {
    Clear_Stack();
    if (Idle_Handler_Installed() || !Running()) return;
    // Without rules the job is still needed when a clavier listens, since Run_Pending also drains
    // its key events.
    if (list.empty() && !Seven_Dialog_Pkg::Callbacks::Has_Key_Event_Consumer()) return;
    const uint32_t id = Main_Loop_Post::Add_Timeout(delay_ms, [] {
        try {
            return Run_Pending();
        } catch (...) {
            // An exception from a command ends this run but does not reach the main loop; the
            // answer is the same as that of a normal run.
            return true;
        }
    });
    // Set after Add_Timeout has returned, so the lock is not held during that call; messages
    // arriving before this point match nothing.
    std::lock_guard guard(pending_lock);
    source_id = id;
    installed = true;
}

void Release_Idle_Handler() {
    if (!Idle_Handler_Installed() || !list.empty() || Seven_Dialog_Pkg::Callbacks::Has_Key_Event_Consumer()) return;
    Run_Pending();
    Remove_Job();
}

bool Idle_Handler_Installed() {
    std::lock_guard guard(pending_lock);
    return installed;
}

void Match_Message(uint8_t status, uint8_t data_1, uint8_t data_2) {
    std::lock_guard guard(pending_lock);
    if (!installed) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // One message may push several rules. If rules 2 and 5 match, 2 is pushed before 5, so 5
        // runs first.
        if (Entry_Matches(list[i], status, data_1, data_2) && stack.size() < capacity) stack.push_back(i + 1);
    }
}

bool Run_Pending() {
    Seven_Dialog_Pkg::Callbacks::Drain_Key_Events();
    try {
        for (;;) {
            std::size_t entry = 0;
            {
                std::lock_guard guard(pending_lock);
                if (stack.empty()) break;
                // Taken off before it runs and with the lock released afterwards, so the input
                // thread can push during a command; a rule pushed then is the next to run.
                entry = stack.back();
                stack.pop_back();
            }
            // A number outside the list, or a missing runner, uses up the entry without running
            // anything.
            if (runner && entry >= 1 && entry <= list.size()) runner(list[entry - 1].Command);
            Control_C::Check_Break();
        }
    } catch (const Control_C::Control_C&) {
        // A break by the user also drops the rules still waiting, so they do not run at the next
        // timeout.
        Clear_Stack();
    }
    return true;
}

std::vector<std::size_t> Pending() {
    std::lock_guard guard(pending_lock);
    return stack;
}

void Set_Command_Runner(Command_Runner r) { runner = std::move(r); }

}  // namespace Relay_Dialog_Pkg::Callbacks::Actions
