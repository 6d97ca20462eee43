// A front end that records what the console shows, for tests. Constructing one installs it (and
// returns the console to its start-up state); destroying it removes it again.
//
//   Scale_Win_Interface::Capture_Back_End capture;
//   capture.Set_Page(80, 10);                     // a view of 80 columns and 10 lines
//   capture.Answer("q");                          // the next question is answered "q"
//   run the command ...
//   EXPECT_EQ(capture.Output(), "|\nline 1\n");   // the view's text
//   EXPECT_EQ(capture.Status(), "...");           // the status line
//
// Its clock stands still until Advance moves it; the busy timer ticks when events are
// processed and a second has passed. A question with no scripted answer is cancelled.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/console_front_end.hpp"

namespace Scale_Win_Interface {

class Capture_Back_End final : public Front_End {
public:
    struct Line {
        std::string text;
        bool red = false;
        bool operator==(const Line&) const = default;
    };

    Capture_Back_End();
    ~Capture_Back_End() override;
    Capture_Back_End(const Capture_Back_End&) = delete;
    Capture_Back_End& operator=(const Capture_Back_End&) = delete;

    // ---- What the test sets up ----
    // The view shows columns characters on each of lines lines; 0 and 0: not measured.
    void Set_Page(int columns, int lines);
    // The view's size and font in pixels.
    void Set_Metrics(View_Metrics metrics) { metrics_ = metrics; }
    // Scripts the answer to the next question that is not answered from the queue.
    void Answer(std::string text);
    // Scripts a cancelled question (F5, Break or Stop).
    void Cancel_Next_Question();
    // Moves the clock on.
    void Advance(Clock_Time by);
    void Set_Relaying(bool on) { relaying_ = on; }

    // ---- What the test reads ----
    // The view's text as shown (UTF-8), red lines included.
    std::string Output() const;
    // The view's lines; the last one may be unfinished.
    const std::vector<Line>& Lines() const { return lines_; }
    std::vector<std::string> Red_Lines() const;
    int Clear_Count() const { return clears_; }
    int Scroll_Count() const { return scrolls_; }
    int Event_Pumps() const { return pumps_; }
    bool Busy_Timer_Running() const { return timer_.Running(); }
    Clock_Time Time() const { return now_; }

    // The status line.
    const std::string& Status() const { return status_; }
    bool Status_Is_Error() const { return status_colours_ == Status_Colours::Error; }
    bool Error_Image_Shown() const { return error_image_; }
    // Every non-empty text the status line showed, in order.
    const std::vector<std::string>& Status_History() const { return status_history_; }
    // The status line's text at each question the user was asked.
    const std::vector<std::string>& Questions() const { return questions_; }
    int Unanswered_Questions() const { return static_cast<int>(answers_.size()); }

    // The command history window and the main window.
    const std::vector<std::string>& Command_Lines() const { return command_lines_; }
    bool Busy_Notice_Shown() const { return busy_notice_; }
    bool Waiting() const { return waiting_; }
    int Command_Line_Clears() const { return command_line_clears_; }
    bool Quit_Requested() const { return quit_; }

    // ---- Front_End ----
    void Append_Output(std::string_view text, bool red) override;
    void Clear_Output() override;
    void Scroll_To_End() override;
    View_Metrics Measure_Output() override;
    void Process_Pending_Events() override;
    void Start_Busy_Timer(std::function<void()> on_tick) override;
    void Stop_Busy_Timer() override;
    bool Relaying() override { return relaying_; }
    Clock_Time Now() override { return now_; }
    void Set_Waiting(bool on) override { waiting_ = on; }
    void Set_Command_Line(std::string_view text) override;
    std::optional<std::string> Wait_For_Answer() override;
    void Quit() override { quit_ = true; }
    void Show_Status(std::string_view text, Status_Colours colours) override;
    void Show_Error_Image(bool shown) override { error_image_ = shown; }
    void Add_Command_Line(std::string_view text) override { command_lines_.emplace_back(text); }
    void Show_Busy_Notice(bool shown) override { busy_notice_ = shown; }

private:
    std::vector<Line> lines_;
    bool line_open_ = false;
    int clears_ = 0;
    int scrolls_ = 0;
    int pumps_ = 0;
    View_Metrics metrics_;
    bool relaying_ = false;
    Clock_Time now_{};
    Polled_Timer timer_;
    std::string status_;
    Status_Colours status_colours_ = Status_Colours::Normal;
    bool error_image_ = false;
    std::vector<std::string> status_history_;
    std::deque<std::optional<std::string>> answers_;
    std::vector<std::string> questions_;
    std::vector<std::string> command_lines_;
    bool busy_notice_ = false;
    bool waiting_ = false;
    int command_line_clears_ = 0;
    bool quit_ = false;
};

}  // namespace Scale_Win_Interface
