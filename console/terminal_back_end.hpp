// The front end of orvel-console: the console on a terminal or on pipes.
//
// - The output view's text goes to the output stream; red lines are marked in red when it is a
//   terminal, and written plainly otherwise. Clearing the view leaves the terminal as it is.
// - Output is held in a buffer and written out when input is read (a command line, an answer,
//   the pager's Enter), before anything goes to the error stream (a prompt, the status line),
//   at the end of each command, when the buffer is full and when the terminal ends; and once
//   after a stop, with the next line, so that the line telling where the command stopped (a
//   report goes on with its next block) is seen at once. Never per line or per processing of
//   events otherwise. Whatever starts another program that writes to the same output must have
//   the command end first.
// - The status line goes to the error stream, one line per message (errors in red on a
//   terminal); the busy notice only when the error stream is a terminal.
// - Questions and the pager are answered with the next line of the input; end of input cancels
//   a question and then ends the program (Read_Command_Line returns false from then on).
// - Page metrics come from the output terminal's size; on a pipe the view is "unmeasured", so
//   paging never stops it.
// - Interactive (input and error stream both terminals): a status message stays on its line so
//   that the answer is typed after the question, and Ctrl+C is the break key: a break request
//   during a command, a cancelled question while one waits, a fresh prompt otherwise.
// - Input from a pipe or a file (a script): SIGINT is the break key too, so that a script's
//   endless list can be stopped: the running command ends "Cancelled" and the next line runs.
//   A SIGINT while no command runs is dropped; reads and writes that it interrupts go on.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/message_box_hooks.hpp"
#include "interpreter/console_front_end.hpp"
#include "sound/relay_engine.hpp"

namespace Terminal_Back_End {

class Terminal final : public Scale_Win_Interface::Front_End {
public:
    // Reads lines from the file descriptor input; writes the output view to output and the
    // status line to errors. The streams must outlive the terminal.
    Terminal(int input, std::FILE* output, std::FILE* errors);
    // Ends a status line left open and writes out the output.
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // The next command line (a final CR of a CR LF line end removed), after showing prompt when
    // the terminal is interactive; false at the end of input.
    bool Read_Command_Line(std::string& line, std::string_view prompt);
    // LEAVE (or EXIT) asked the program to end: the caller saves the settings and ends.
    bool Quit_Requested() const { return quit_requested_; }
    bool End_Of_Input() const { return end_of_input_; }
    bool Interactive() const { return interactive_; }
    bool Input_Is_Terminal() const { return input_is_terminal_; }
    // An error was shown on the status line since the terminal was made (by a command line of
    // the input, of a command file or of the start-up, or by the saving of the settings).
    bool Error_Shown() const { return error_shown_; }
    // A message box of the layers below: its title, message and help text on the error stream;
    // the answer is the box's default button.
    Message_Box_Hooks::Response Show_Message_Box(const Message_Box_Hooks::Message_Box& box);

    // ---- Front_End ----
    void Append_Output(std::string_view text, bool red) override;
    void Append_Output_Line(std::string_view text) override;
    // The buffer of output held back, open to whole lines unless the output is a terminal with
    // a status line open on it.
    Scale_Win_Interface::Line_Room* Direct_Line_Room() override { return &room_; }
    void Clear_Output() override {}
    void Scroll_To_End() override;
    Scale_Win_Interface::View_Metrics Measure_Output() override;
    void Process_Pending_Events() override;
    void Start_Busy_Timer(std::function<void()> on_tick) override;
    void Start_Plain_Busy_Timer(void (*on_tick)()) override;
    void Stop_Busy_Timer() override;
    bool Relaying() override { return Relay_Dialog_Pkg::Callbacks::Running(); }
    Scale_Win_Interface::Clock_Time Now() override;
    void Set_Waiting(bool) override {}
    void Set_Command_Line(std::string_view) override {}
    std::optional<std::string> Wait_For_Answer() override;
    void Quit() override { quit_requested_ = true; }
    void Show_Status(std::string_view text, Scale_Win_Interface::Status_Colours colours) override;
    void Show_Error_Image(bool) override {}
    void Add_Command_Line(std::string_view) override {}
    void Show_Busy_Notice(bool) override {}
    void Command_Ended() override { Write_Output(); }

    // The output held back is written out when it reaches this size.
    static constexpr std::size_t Output_Buffer_Size = 64 * 1024;

private:
    enum class Read_Result { Line, End, Interrupted };
    Read_Result Read_Line(std::string& line);
    // Adds text to the output held back.
    void Hold_Output(std::string_view text);
    // A line and its line end that do not fit in the room left: Hold_Output of each. Kept out
    // of line, so that a line that fits takes the short way.
    [[gnu::noinline]] void Hold_Line_In_Two_Steps(std::string_view text);
    // Writes the output held back to the output stream and flushes it.
    void Write_Output();
    // Writes to the error stream after the output written so far.
    void Write_Error_Stream(std::string_view text);
    // Ends a status line that was left open for an answer.
    void End_Open_Status_Line();
    // Every change of status_line_open_, which also opens or closes the room for lines.
    void Set_Status_Line_Open(bool open);
    void Open_Line_Room();
    std::size_t Held_Size() const { return static_cast<std::size_t>(room_.next - held_.get()); }

    int input_;
    std::FILE* output_;
    std::FILE* errors_;
    bool output_is_terminal_;
    bool errors_is_terminal_;
    bool input_is_terminal_;
    bool interactive_;
    std::string buffer_;  // input read but not yet taken
    // Output not yet written: the bytes of a buffer of Output_Buffer_Size up to room_.next.
    // Room_.end is the buffer's end while the console may write lines there itself (Line_Room),
    // else its start.
    std::unique_ptr<char[]> held_;
    Scale_Win_Interface::Line_Room room_;
    bool end_of_input_ = false;
    bool quit_requested_ = false;
    bool status_line_open_ = false;
    bool error_shown_ = false;
    // A stop was taken since the output was last written: the next line goes out at once (the
    // room for lines is closed meanwhile, so that every line comes through Append_Output_Line).
    bool write_after_stop_ = false;
    std::string last_status_;
    Scale_Win_Interface::Polled_Timer busy_timer_;
    // The processor's cycle count when the busy timer last read the clock (x86 only).
    std::uint64_t cycles_at_clock_read_ = 0;
};

// Makes a terminal on standard input, output and error the console's front end and the shower of
// message boxes; when it is interactive, or its input is not a terminal, SIGINT becomes the break
// key. Called once by orvel-console at start-up; the terminal lives until the program ends.
Terminal& Install();

// Records a press of the break key, as the SIGINT handler does (async-signal-safe); the terminal
// takes it at its next processing of events.
void Press_Break_Key();

}  // namespace Terminal_Back_End
