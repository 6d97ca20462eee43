// The relay's command actions: rules of the file "relay.par" (the setting MIDI_Command_List,
// in the home directory unless absolute) that make chosen MIDI messages run command lines. The
// MIDI input thread matches each message against the rules (Match_Message) and pushes the
// matching rule numbers on a bounded stack; a periodic job of the main loop (Run_Pending, every
// MIDI_Idle_Delay seconds) drains the clavier's key events, then pops the rules and runs their
// command lines through the installed command runner, the most recent first.
//
// Rule lines: "<status> <data 1> <low> <high> <command>" for statuses with two data bytes,
// "<status> <low> <high> <command>" for those with one, "<status> <command>" for the others
// (whose rules never match). Numbers are integer literals (decimal, based 16#B0#, "_" between
// digits, an exponent) in 0 .. 255; lines starting with "!" and empty lines are skipped. A bad
// number makes the whole file INVALID_FILE_DATA (the rules read before it stay).
//
// Pending_Lock guards the stack and the installed flag; it is taken after the sound lock, never
// before it, and never held while a command runs. The rules change only while the job is not
// installed, so the input thread never sees them change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"

namespace Relay_Dialog_Pkg::Callbacks::Actions {

namespace Command_Stack {
ORVEL_ERROR(OVERFLOW, "RELAY_DIALOG_PKG.CALLBACKS.ACTIONS.COMMAND_STACK.OVERFLOW");
ORVEL_ERROR(UNDERFLOW, "RELAY_DIALOG_PKG.CALLBACKS.ACTIONS.COMMAND_STACK.UNDERFLOW");
}  // namespace Command_Stack

struct Command_Entry {
    uint8_t Status = 0;
    uint8_t Data_1 = 0;
    uint8_t Low = 0;
    uint8_t High = 0;
    std::string Command;
};

// Parses the text of a rule file into Entries (appended, at most Capacity in all); further rules
// are ignored. INVALID_FILE_DATA for a bad number.
void Parse_Command_List(std::string_view contents, std::size_t capacity, std::vector<Command_Entry>& entries);
// Whether a rule fires for the message.
bool Entry_Matches(const Command_Entry& entry, uint8_t status, uint8_t data_1, uint8_t data_2);

// Reads MIDI_Command_Length (below 1: 64) and MIDI_Idle_Delay; empties the list and the stack.
void Start_Up();
std::size_t Capacity();

// The resolved file name of the rules.
std::string Command_List_File();
// Reads the file into the list and labels the view's button ("Edit relay.par: 3 rules", "(no
// file relay.par found)"). OPEN_ERROR for a file that exists but cannot be read,
// INVALID_FILE_DATA for bad contents.
void Load_Command_List();
// The error box about a malformed rule file, with the rule formats as its help.
void Show_Format_Box();
// The button text of the last load.
const std::string& Command_List_Label();
// The rules read (a copy; GUI thread).
std::vector<Command_Entry> Entries();

// Relay start: Load_Command_List, then Install_Idle_Handler.
void Reload_Command_List();
// Relay stop: a last run of the pending rules, the job removed, the stack cleared, the texts
// freed (the count stays).
void Stop_Command_Handler();
// Installs the periodic job when relaying runs and there are rules or a clavier consumer.
void Install_Idle_Handler();
// The clavier closed: removes the job when there are no rules.
void Release_Idle_Handler();
bool Idle_Handler_Installed();

// MIDI input thread: pushes every matching rule (the surplus dropped when the stack is full).
void Match_Message(uint8_t status, uint8_t data_1, uint8_t data_2);
// The periodic job (GUI thread); always true.
bool Run_Pending();
// The rule numbers (1-based) waiting, bottom first.
std::vector<std::size_t> Pending();

// What runs a rule's command line on the GUI thread: the interpreter, then the refresh after a
// command. Installed at start-up above the sound layer; without one a rule does nothing.
using Command_Runner = std::function<void(const std::string& line)>;
void Set_Command_Runner(Command_Runner runner);

}  // namespace Relay_Dialog_Pkg::Callbacks::Actions
