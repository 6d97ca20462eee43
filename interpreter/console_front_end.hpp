// What the console asks of the program's front end. The console (module Scale_Win_Interface)
// owns output units, line splitting, paging, the output copy file, the answer queue and the
// status-line rules; everything that needs a screen, a keyboard or a main loop goes through the
// one Front_End installed at start-up: the GTK main window, the terminal of orvel-console, or
// the capture back end of the tests. Texts handed to a front end are UTF-8 (the console
// converts them from the internal 8-bit text first); texts it returns are UTF-8 too.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Scale_Win_Interface {

// A point on a monotonic clock, in nanoseconds.
using Clock_Time = std::chrono::nanoseconds;

// The size of the output view and of its font. A value of 0 means "not measured": the console
// then keeps the page metrics it had.
struct View_Metrics {
    int width = 0;        // allocated width of the output view
    int height = 0;       // allocated height of the output view
    int char_width = 0;   // width of "W" in the view's font
    int line_height = 0;  // height of one line in the view's font
};

// The colours of the status line: normal background and foreground, or the error background
// with the program's red.
enum class Status_Colours { Normal, Error };

// Room for whole lines in a front end's buffer of output held back, which the console fills
// itself: a line of ASCII without "\n" and its line end, written at next when they leave room
// (text.size () + 1 < end - next), is what Append_Output_Line (text) does with them; the console
// then moves next on behind the line end. The front end moves end to the buffer's start (no
// room) while a line must take Append_Output_Line, e.g. because something has to end first.
struct Line_Room {
    char* next = nullptr;
    char* end = nullptr;
};

class Front_End {
public:
    virtual ~Front_End() = default;

    // The output view. Text is appended at the end; "\n" ends a line; red text is an error line
    // written inside a command's output.
    virtual void Append_Output(std::string_view text, bool red) = 0;
    // One whole line that is not red: text (which holds no "\n") and its line end. The same as
    // Append_Output (text) and Append_Output ("\n"), which is what it does unless a front end
    // can append both at once. (Out of line, so that a caller does not guess at it.)
    virtual void Append_Output_Line(std::string_view text);
    // The room the console may write whole lines into, for as long as the front end is
    // installed; null (the default) when every line goes through Append_Output_Line.
    virtual Line_Room* Direct_Line_Room() { return nullptr; }
    virtual void Clear_Output() = 0;
    virtual void Scroll_To_End() = 0;
    virtual View_Metrics Measure_Output() = 0;

    // The main loop: dispatch every pending event and return. The busy timer runs on_tick every
    // 1000 ms while it exists, whenever the main loop runs (also inside Process_Pending_Events
    // and inside Wait_For_Answer); there is at most one at a time.
    virtual void Process_Pending_Events() = 0;
    virtual void Start_Busy_Timer(std::function<void()> on_tick) = 0;
    // The same for a plain routine; a front end may take it without making a std::function, as
    // every outermost output unit starts the timer.
    virtual void Start_Plain_Busy_Timer(void (*on_tick)()) { Start_Busy_Timer(std::function<void()>(on_tick)); }
    virtual void Stop_Busy_Timer() = 0;
    // True while the MIDI relay runs: the console then processes no pending events.
    virtual bool Relaying() = 0;
    // The clock of the status line's timing rules.
    virtual Clock_Time Now() = 0;

    // The main window. Set_Waiting (True) makes menus and toolbar, except Stop, insensitive
    // while an answer is awaited. Set_Command_Line puts a text into the command entry (the
    // console only clears it). Wait_For_Answer waits until the user has answered in the
    // command entry and returns the answer, or nothing when the user cancelled the question
    // (F5, Break, Stop; end of input on a terminal). Quit saves the settings and leaves the
    // main loop.
    virtual void Set_Waiting(bool on) = 0;
    virtual void Set_Command_Line(std::string_view text) = 0;
    virtual std::optional<std::string> Wait_For_Answer() = 0;
    virtual void Quit() = 0;

    // The status line: its label text in the given colours, and its error image.
    virtual void Show_Status(std::string_view text, Status_Colours colours) = 0;
    virtual void Show_Error_Image(bool shown) = 0;
    // The text on the status line is a notice held until the user acts (true), or no longer
    // held (false): a front end that sees the user's keys and clicks calls
    // Scale_Win_Interface::Release_Notice at the user's next one.
    virtual void Hold_Status(bool held) { static_cast<void>(held); }

    // The command history window, when it is open: a new line of its list, and its busy label.
    virtual void Add_Command_Line(std::string_view text) = 0;
    virtual void Show_Busy_Notice(bool shown) = 0;

    // The outermost command has ended (commands that it runs, of a command file or an
    // iteration, are part of it): a front end that holds output back writes it out now.
    virtual void Command_Ended() {}
};

// Makes front_end the console's front end (nullptr: none, output is discarded and questions
// are cancelled). It also becomes Control_C's event pump, and the console writes the red lines
// of Console_Hooks from then on. The front end must outlive its installation.
void Install_Front_End(Front_End* front_end);
// The installed front end (a silent one when none is installed).
Front_End& Installed_Front_End();

// A periodic timer for front ends without a main loop of their own: the timer's tick runs when
// the front end polls it and a period has passed since the last tick. A tick never runs inside
// itself.
class Polled_Timer {
public:
    explicit Polled_Timer(Clock_Time period = std::chrono::milliseconds(1000)) : period_(period) {}

    // Inline, as every outermost output unit starts and stops the busy timer. The tick taken
    // over by a swap: what the timer held before goes with the parameter.
    void Start(std::function<void()> on_tick, Clock_Time now) {
        on_tick_.swap(on_tick);
        plain_tick_ = nullptr;
        next_tick_ = now + period_;
    }
    // The same for a plain routine, held without a std::function; a null one starts nothing.
    void Start(void (*on_tick)(), Clock_Time now) {
        on_tick_ = nullptr;
        plain_tick_ = on_tick;
        next_tick_ = now + period_;
    }
    void Stop() {
        on_tick_ = nullptr;
        plain_tick_ = nullptr;
    }
    bool Running() const { return plain_tick_ != nullptr || static_cast<bool>(on_tick_); }
    // Runs the tick once when it is due.
    void Poll(Clock_Time now) {
        if (Running() && !in_tick_ && now >= next_tick_) Tick(now);
    }

private:
    void Tick(Clock_Time now);

    Clock_Time period_;
    Clock_Time next_tick_{};
    std::function<void()> on_tick_;
    void (*plain_tick_)() = nullptr;  // the tick when started with a plain routine
    bool in_tick_ = false;
};

}  // namespace Scale_Win_Interface
