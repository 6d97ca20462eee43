/*
 * Stands in for the console's screen, keyboard and clock, keeping in memory what the console
 * sends. Output pieces are joined into lines that remember whether they are red, and status texts
 * go into a history. Questions are answered from a queue filled beforehand. Time is a stored value
 * that only Advance moves, and the busy timer is polled against it when events are processed or a
 * question is asked.
 */
#include "support/capture_back_end.hpp"

#include "interpreter/scale_win_interface.hpp"

namespace Scale_Win_Interface {

Capture_Back_End::Capture_Back_End() {
    Install_Front_End(this);
    Reset_State();
}

// Resets the state while this object is still installed, and only then removes it.
Capture_Back_End::~Capture_Back_End() {
    Reset_State();
    Install_Front_End(nullptr);
}

void Capture_Back_End::Set_Page(int columns, int lines) {
    // With a font of 1 by 1, size and character counts agree: 80 and 10 give {80, 10, 1, 1}.
    metrics_ = View_Metrics{columns, lines, columns > 0 ? 1 : 0, lines > 0 ? 1 : 0};
}

void Capture_Back_End::Answer(std::string text) { answers_.emplace_back(std::move(text)); }

void Capture_Back_End::Cancel_Next_Question() { answers_.emplace_back(std::nullopt); }

void Capture_Back_End::Advance(Clock_Time by) { now_ += by; }

std::string Capture_Back_End::Output() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i].text;
        if (i + 1 < lines_.size() || !line_open_) text += '\n';
    }
    return text;
}

std::vector<std::string> Capture_Back_End::Red_Lines() const {
    std::vector<std::string> red;
    for (const Line& line : lines_) {
        if (line.red) red.push_back(line.text);
    }
    return red;
}

void Capture_Back_End::Append_Output(std::string_view text, bool red) {
    while (!text.empty()) {
        if (!line_open_) {
            lines_.emplace_back();
            line_open_ = true;
        }
        Line& line = lines_.back();
        // One red piece makes the whole line red, whatever is joined to it before or after.
        line.red = line.red || red;
        const std::size_t end = text.find('\n');
        line.text += text.substr(0, end);
        if (end == std::string_view::npos) return;
        // The next piece begins a new line: "a\nb" leaves "a" finished and "b" open, which Output
        // gives back as "a\nb".
        line_open_ = false;
        text.remove_prefix(end + 1);
    }
}

void Capture_Back_End::Clear_Output() {
    lines_.clear();
    // Append_Output would otherwise take the back of an empty vector.
    line_open_ = false;
    ++clears_;
}

void Capture_Back_End::Scroll_To_End() { ++scrolls_; }

View_Metrics Capture_Back_End::Measure_Output() { return metrics_; }

void Capture_Back_End::Process_Pending_Events() {
    ++pumps_;
    timer_.Poll(now_);
}

void Capture_Back_End::Start_Busy_Timer(std::function<void()> on_tick) { timer_.Start(std::move(on_tick), now_); }

void Capture_Back_End::Stop_Busy_Timer() { timer_.Stop(); }

void Capture_Back_End::Set_Command_Line(std::string_view text) {
    if (text.empty()) ++command_line_clears_;
}

std::optional<std::string> Capture_Back_End::Wait_For_Answer() {
    questions_.push_back(status_);
    timer_.Poll(now_);  // the main loop runs while the user is asked
    // An empty queue and a queued cancel both give nullopt, but only the latter uses up an entry.
    if (answers_.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

void Capture_Back_End::Show_Status(std::string_view text, Status_Colours colours) {
    status_ = std::string(text);
    status_colours_ = colours;
    if (!text.empty()) status_history_.push_back(status_);
}

}  // namespace Scale_Win_Interface
