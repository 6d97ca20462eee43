#include "console/terminal_back_end.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/control_c.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Terminal_Back_End {

using Scale_Win_Interface::Clock_Time;
using Scale_Win_Interface::Status_Colours;
using Scale_Win_Interface::View_Metrics;

namespace {

constexpr std::string_view Red_On = "\033[31m";
constexpr std::string_view Colour_Off = "\033[0m";

// Set by the Ctrl+C handler, taken on the program's thread.
volatile std::sig_atomic_t break_key_pressed = 0;

extern "C" void On_Break_Key(int) { Press_Break_Key(); }

bool Take_Break_Key() {
    const bool pressed = break_key_pressed != 0;
    break_key_pressed = 0;
    return pressed;
}

// SIGINT becomes the break key. On a terminal Ctrl+C also interrupts a blocking read (no
// restart), so that a question or the prompt can be cancelled; on pipes and files the calls it
// interrupts are restarted, so that no input or output is lost.
void Catch_Break_Key(bool restart) {
    struct sigaction action {};
    action.sa_handler = On_Break_Key;
    sigemptyset(&action.sa_mask);
    action.sa_flags = restart ? SA_RESTART : 0;
    sigaction(SIGINT, &action, nullptr);
}

void Write(std::FILE* stream, std::string_view text) {
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stream);
}

// Writes a run of held output. Through stdio a run longer than the stream's own buffer takes
// two system calls (the buffer is filled and written, then the rest), so a stream with a file
// descriptor gets the run in one write, after what stdio holds; a write that a signal cuts
// short goes on with the rest. A stream without a descriptor goes through stdio.
void Write_Run(std::FILE* stream, std::string_view text) {
    const int descriptor = fileno(stream);
    if (descriptor < 0 || std::fflush(stream) != 0) {
        Write(stream, text);
        return;
    }
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written > 0)
            text.remove_prefix(static_cast<size_t>(written));
        else if (written == 0 || errno != EINTR)
            return;  // as stdio does on an error: the rest is lost
    }
}

// The text in red, its final line end after the colour is switched off.
std::string In_Red(std::string_view text) {
    const bool line_end = !text.empty() && text.back() == '\n';
    if (line_end) text.remove_suffix(1);
    std::string red(Red_On);
    red += text;
    red += Colour_Off;
    if (line_end) red += '\n';
    return red;
}

// Whether the busy timer's clock is worth reading: on x86, only once the processor's cycle
// counter (one instruction, where the clock costs a call) has run on by 2^20 cycles since the
// last read, which is well under a millisecond at the clock rates of today's processors (and a
// few at the slowest); a counter that went back opens the gate too. The timer's tick is then at
// most that late, and a line costs no clock read. Elsewhere the clock is read every time.
constexpr std::uint64_t Clock_Gate = std::uint64_t{1} << 20;

bool Clock_May_Have_Moved(std::uint64_t& cycles_at_last_read) {
    return Control_C::Cycle_Gate_Open(cycles_at_last_read, Clock_Gate);
}

// Output to a pipe goes out a full buffer at a time; in a pipe of the usual 64 KB each write
// fills the pipe and waits until the reader has taken it all, so the listing stops at every
// buffer until the reader's process has been woken and has run. In a pipe of 1 MB (the size a
// user may ask for on a system's default limits) the reader takes one buffer while the next is
// made. A pipe that holds that much already is left as it is; a refusal changes nothing.
constexpr int Output_Pipe_Size = 1 << 20;

void Widen_Output_Pipe(int descriptor) {
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISFIFO(status.st_mode)) return;
    const int size = fcntl(descriptor, F_GETPIPE_SZ);
    if (size >= 0 && size < Output_Pipe_Size) fcntl(descriptor, F_SETPIPE_SZ, Output_Pipe_Size);
}

void Drop_Carriage_Return(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace

Terminal::Terminal(int input, std::FILE* output, std::FILE* errors)
    : input_(input),
      output_(output),
      errors_(errors),
      output_is_terminal_(isatty(fileno(output)) != 0),
      errors_is_terminal_(isatty(fileno(errors)) != 0),
      input_is_terminal_(isatty(input) != 0),
      interactive_(input_is_terminal_ && errors_is_terminal_),
      held_(new char[Output_Buffer_Size]) {
    room_.next = held_.get();
    Open_Line_Room();
    Widen_Output_Pipe(fileno(output));
}

Terminal::~Terminal() {
    End_Open_Status_Line();
    Write_Output();
}

Terminal::Read_Result Terminal::Read_Line(std::string& line) {
    // A line of the user's is the user's act that ends the hold of a notice on the status line.
    Scale_Win_Interface::Release_Notice();
    for (;;) {
        const std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            line.assign(buffer_, 0, end);
            buffer_.erase(0, end + 1);
            Drop_Carriage_Return(line);
            return Read_Result::Line;
        }
        char chunk[4096];
        const ssize_t count = ::read(input_, chunk, sizeof chunk);
        if (count > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR) {
            if (!Take_Break_Key()) continue;
            buffer_.clear();
            return Read_Result::Interrupted;
        }
        // The end of the input, or an input that cannot be read: a last line without its line
        // end still counts.
        if (buffer_.empty()) return Read_Result::End;
        line = std::move(buffer_);
        buffer_.clear();
        Drop_Carriage_Return(line);
        return Read_Result::Line;
    }
}

bool Terminal::Read_Command_Line(std::string& line, std::string_view prompt) {
    if (end_of_input_) return false;
    Take_Break_Key();  // a Ctrl+C aimed at the command that has ended
    for (;;) {
        if (interactive_ && !prompt.empty()) {
            End_Open_Status_Line();
            Write_Error_Stream(prompt);
            Set_Status_Line_Open(true);
        }
        Write_Output();
        switch (Read_Line(line)) {
            case Read_Result::Line:
                Set_Status_Line_Open(false);  // the user's line end ended it
                Take_Break_Key();            // a stop while no command ran stops nothing
                return true;
            case Read_Result::End:
                end_of_input_ = true;
                End_Open_Status_Line();
                return false;
            case Read_Result::Interrupted:
                End_Open_Status_Line();
                break;
        }
    }
}

void Terminal::Hold_Output(std::string_view text) {
    while (!text.empty()) {
        const std::size_t taken = std::min(text.size(), Output_Buffer_Size - Held_Size());
        std::memcpy(room_.next, text.data(), taken);
        room_.next += taken;
        text.remove_prefix(taken);
        if (Held_Size() == Output_Buffer_Size) Write_Output();
    }
}

void Terminal::Hold_Line_In_Two_Steps(std::string_view text) {
    Hold_Output(text);
    Hold_Output("\n");
}

void Terminal::Write_Output() {
    Write_Run(output_, std::string_view(held_.get(), Held_Size()));
    room_.next = held_.get();
    std::fflush(output_);
    if (write_after_stop_) {
        write_after_stop_ = false;
        Open_Line_Room();
    }
}

void Terminal::Write_Error_Stream(std::string_view text) {
    Write_Output();
    Write(errors_, text);
    std::fflush(errors_);
}

void Terminal::End_Open_Status_Line() {
    if (!status_line_open_) return;
    Set_Status_Line_Open(false);
    Write_Error_Stream("\n");
}

void Terminal::Append_Output(std::string_view text, bool red) {
    if (output_is_terminal_) End_Open_Status_Line();
    const bool after_stop = write_after_stop_;
    if (red && output_is_terminal_) {
        Hold_Output(In_Red(text));
    } else {
        Hold_Output(text);
    }
    if (after_stop) Write_Output();
}

void Terminal::Append_Output_Line(std::string_view text) {
    if (output_is_terminal_) End_Open_Status_Line();
    const bool after_stop = write_after_stop_;
    if (text.size() < Output_Buffer_Size - Held_Size()) {  // room for the text and its line end
        std::memcpy(room_.next, text.data(), text.size());
        room_.next += text.size();
        *room_.next++ = '\n';
        if (Held_Size() == Output_Buffer_Size) Write_Output();
    } else {
        Hold_Line_In_Two_Steps(text);
    }
    if (after_stop) Write_Output();
}

void Press_Break_Key() { break_key_pressed = 1; }

void Terminal::Set_Status_Line_Open(bool open) {
    status_line_open_ = open;
    Open_Line_Room();
}

void Terminal::Open_Line_Room() {
    // A line written on the terminal itself ends an open status line first.
    room_.end = (output_is_terminal_ && status_line_open_) || write_after_stop_ ? held_.get()
                                                                                : held_.get() + Output_Buffer_Size;
}

// A terminal shows the end of its output by itself once it is written.
void Terminal::Scroll_To_End() {}

View_Metrics Terminal::Measure_Output() {
    winsize size{};
    if (!output_is_terminal_ || ioctl(fileno(output_), TIOCGWINSZ, &size) != 0) return {};
    return View_Metrics{size.ws_col, size.ws_row, 1, 1};
}

void Terminal::Process_Pending_Events() {
    // Runs after every listed line: the break key is read, and only taken when pressed.
    if (break_key_pressed != 0 && Take_Break_Key()) {
        Control_C::Request_Break();
        write_after_stop_ = true;
        Open_Line_Room();
    }
    if (busy_timer_.Running() && Clock_May_Have_Moved(cycles_at_clock_read_)) busy_timer_.Poll(Now());
}

void Terminal::Start_Busy_Timer(std::function<void()> on_tick) { busy_timer_.Start(std::move(on_tick), Now()); }

void Terminal::Start_Plain_Busy_Timer(void (*on_tick)()) { busy_timer_.Start(on_tick, Now()); }

void Terminal::Stop_Busy_Timer() { busy_timer_.Stop(); }

Clock_Time Terminal::Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

std::optional<std::string> Terminal::Wait_For_Answer() {
    if (end_of_input_) return std::nullopt;
    if (Take_Break_Key()) return std::nullopt;  // Ctrl+C before the question came
    Write_Output();
    std::string line;
    switch (Read_Line(line)) {
        case Read_Result::Line:
            Set_Status_Line_Open(false);
            return line;
        case Read_Result::End:
            end_of_input_ = true;
            End_Open_Status_Line();
            return std::nullopt;
        case Read_Result::Interrupted:
            End_Open_Status_Line();
            return std::nullopt;
    }
    return std::nullopt;
}

void Terminal::Show_Status(std::string_view text, Status_Colours colours) {
    if (text.empty()) {  // the status line is cleared: nothing to print
        last_status_.clear();
        return;
    }
    const bool busy_notice = text == Scale_Win_Interface::Please_Wait_Text;
    if (busy_notice && (!errors_is_terminal_ || last_status_ == text)) return;
    last_status_ = std::string(text);
    if (colours == Status_Colours::Error) error_shown_ = true;
    End_Open_Status_Line();
    const std::string shown = colours == Status_Colours::Error && errors_is_terminal_ ? In_Red(text) : std::string(text);
    if (interactive_) {
        Write_Error_Stream(shown);
        Set_Status_Line_Open(true);
    } else {
        Write_Error_Stream(shown + "\n");
    }
}

Message_Box_Hooks::Response Terminal::Show_Message_Box(const Message_Box_Hooks::Message_Box& box) {
    End_Open_Status_Line();
    std::string text = Message_Box_Hooks::Shown_Title(box) + ": " + box.message + "\n";
    if (!box.help_text.empty()) text += box.help_text + "\n";
    Write_Error_Stream(text);
    return box.default_response;
}

Terminal& Install() {
    static Terminal terminal(STDIN_FILENO, stdout, stderr);
    Scale_Win_Interface::Install_Front_End(&terminal);
    // The event pump that runs after every line, straight to the terminal's own. It has work only
    // when the break key was pressed or the busy timer's clock may have moved (the same gate of
    // cycles), so the check after a line calls it only then and otherwise reads two flags.
    Control_C::Set_Event_Pump([](void* t) { static_cast<Terminal*>(t)->Process_Pending_Events(); }, &terminal,
                              &break_key_pressed, Clock_Gate);
    Message_Box_Hooks::Set_Box_Routine(
        [](const Message_Box_Hooks::Message_Box& box) { return terminal.Show_Message_Box(box); });
    if (terminal.Interactive()) {
        Catch_Break_Key(false);
    } else if (!terminal.Input_Is_Terminal()) {
        Catch_Break_Key(true);
    }
    return terminal;
}

}  // namespace Terminal_Back_End
