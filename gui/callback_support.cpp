#include "gui/callback_support.hpp"

#include <algorithm>
#include <deque>
#include <fstream>

#include "foundation/int_utilities.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/os_command.hpp"

#include "interpreter/scale_callbacks.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "interpreter/scale_user_command.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "sound/midi_io.hpp"
#include "sound/scale_sound.hpp"
#include "gui/globals.hpp"
#include "gui/main_loop.hpp"
#include "desktop/scale_desktop.hpp"

namespace Callback_Support {

namespace {

struct Recording {
    std::vector<std::string>* log = nullptr;
    bool run = true;
};

Recording& The_Recording() {
    static Recording recording;
    return recording;
}

std::vector<std::string>*& The_Answer_Record() {
    static std::vector<std::string>* record = nullptr;
    return record;
}

}  // namespace

namespace {

// The command running now, and the lines handed in meanwhile. A command lets pending events run
// (so that Stop works); a line typed or submitted by a window then must not run inside it, against
// its half-made scale: it waits here and runs when the command has ended, in the order given,
// from the main loop once the code that started the command has read the command's own result,
// or before a line handed in after it. A window's action (Window_Action: its OK, Apply or
// Calculate) counts as one command: what is handed in while any of its lines runs waits until the
// whole action has ended, and the action's own lines run at once, one after the other.
struct Command_Queue {
    bool running = false;  // the interpreter runs a line
    int depth = 0;         // Execute_Commands and window actions under way
    int actions = 0;       // window actions under way
    int refresh_held = 0;  // Refresh_Once objects alive: the refresh waits for the last
    bool action_cleared = false;  // the command entry was emptied for the action under way
    unsigned long action_pumps = 0;  // Main_Loop::Times_Events_Let_Run when the action began
    bool posted = false;   // Run_Waiting_Lines is posted to the main loop
    // The lines handed in, each taken when it came in: the command entry was emptied then, as it
    // is for a line that runs at once, and it is not emptied again when the line runs (it holds
    // what the user typed since).
    std::deque<std::string> waiting;
};

Command_Queue& The_Queue() {
    static Command_Queue queue;
    return queue;
}

void Run_Line(std::string_view line, bool clear_entry);

// The waiting lines, each as Execute_Command runs it, from the main loop when no command is
// under way; a command under way posts it again when it ends.
void Run_Waiting_Lines() {
    Command_Queue& queue = The_Queue();
    queue.posted = false;
    while (queue.depth == 0 && !queue.waiting.empty()) {
        const std::string next = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        Run_Line(next, false);
    }
}

void Post_Waiting_Lines() {
    Command_Queue& queue = The_Queue();
    if (queue.posted || queue.waiting.empty()) return;
    queue.posted = true;
    Glib::signal_idle().connect(Guarded(
        [] {
            Run_Waiting_Lines();
            return false;
        },
        false));
}

// An Execute_Command under way, for the life of the object; the last to end posts the lines
// that came meanwhile.
class Under_Way {
public:
    Under_Way() { ++The_Queue().depth; }
    ~Under_Way() {
        if (--The_Queue().depth == 0) Post_Waiting_Lines();
    }
    Under_Way(const Under_Way&) = delete;
    Under_Way& operator=(const Under_Way&) = delete;
};

// The refresh of the command road: the open windows brought up to date from the change flags.
void Refresh_Windows() {
    Globals::Apply_Mapping_Change();
    Globals::Refresh_Open_Dialogs(true);
    Globals::Apply_Channel_And_Directory_Change();
}

// The steps of one line (the command entry emptied first unless the line was taken earlier);
// the queue's running flag is up from the events let run before it (a line handed in then comes
// after this one) until the interpreter has run it.
void Run_Line(std::string_view line, bool clear_entry) {
    const Under_Way under_way;
    Command_Queue& queue = The_Queue();
    const bool run = The_Recording().run;
    queue.running = run;
    try {
        if (clear_entry) Scale_Win_Interface::Clear_Command_Line();
        Scale_Win_Interface::Process_Pending_Events();
        if (run) Scale_Callbacks::Execute_Command_String(line);
    } catch (...) {
        queue.running = false;
        throw;
    }
    queue.running = false;
    if (queue.refresh_held == 0) Refresh_Windows();
    Scale_Win_Interface::Process_Pending_Events();
}

}  // namespace

void Execute_Command(std::string_view line) {
    const Recording& recording = The_Recording();
    if (recording.log != nullptr) recording.log->emplace_back(line);
    Command_Queue& queue = The_Queue();
    // Handed in: while a line runs; from the events that are let run while a line or a window's
    // action is under way (the road's refresh, a file read that keeps the window alive); or behind
    // lines that wait (a window's action runs its own lines past those handed in meanwhile).
    if (queue.running || (queue.depth > 0 && Main_Loop::Letting_Events_Run()) || (!queue.waiting.empty() && queue.actions == 0)) {
        // Taken: a line typed leaves the entry now, so that Enter pressed again does not hand it
        // in twice.
        Scale_Win_Interface::Clear_Command_Line();
        queue.waiting.emplace_back(line);
        // With no command under way the waiting lines run now, this one last, so that its caller
        // reads its own result; otherwise when the command has ended.
        if (queue.depth == 0) Run_Waiting_Lines();
        return;
    }
    // A window's action empties the entry once, at its first line, and only when no events ran
    // since it began: what the user types while the action runs stays in the entry.
    bool clear = true;
    if (queue.actions > 0) {
        clear = !queue.action_cleared && Main_Loop::Times_Events_Let_Run() == queue.action_pumps;
        queue.action_cleared = true;
    }
    Run_Line(line, clear);
}

Window_Action::Window_Action() {
    Command_Queue& queue = The_Queue();
    if (queue.actions++ == 0) {
        queue.action_cleared = false;
        queue.action_pumps = Main_Loop::Times_Events_Let_Run();
    }
    ++queue.depth;
}

Window_Action::~Window_Action() {
    Command_Queue& queue = The_Queue();
    --queue.actions;
    if (--queue.depth == 0) Post_Waiting_Lines();
}

bool Window_Action_Under_Way() { return The_Queue().actions > 0; }

Refresh_Once::Refresh_Once() { ++The_Queue().refresh_held; }

Refresh_Once::~Refresh_Once() {
    if (--The_Queue().refresh_held > 0) return;
    // No exception may leave a destructor: what the refresh raises is an internal fault.
    try {
        Refresh_Windows();
    } catch (...) {
        Bug_Report_Box(std::current_exception(), true);
    }
}

std::optional<std::string> Take_Waiting_Line() {
    Command_Queue& queue = The_Queue();
    if (queue.waiting.empty()) return std::nullopt;
    std::string line = std::move(queue.waiting.front());
    queue.waiting.pop_front();
    return line;
}

void On_Menu_Command(const std::string& line) { Execute_Command(line); }
void On_Button_Command(const std::string& line) { Execute_Command(line); }

void Connect_Menu_Command(Gtk::MenuItem& item, std::string line) {
    item.signal_activate().connect(Guarded([line = std::move(line)] { On_Menu_Command(line); }));
}

void Connect_Button_Command(Gtk::Button& button, std::string line) {
    button.signal_clicked().connect(Guarded([line = std::move(line)] { On_Button_Command(line); }));
}

void Connect_Button_Command(Gtk::ToolButton& button, std::string line) {
    button.signal_clicked().connect(Guarded([line = std::move(line)] { On_Button_Command(line); }));
}

void Popup_Menu_At_Pointer(Gtk::Menu& menu, Gtk::Widget& widget) {
    menu.attach_to_widget(widget);
    menu.show_all();
    if (GdkEvent* event = gtk_get_current_event()) {
        menu.popup_at_pointer(event);
        gdk_event_free(event);
    } else {
        menu.popup_at_widget(&widget, Gdk::GRAVITY_CENTER, Gdk::GRAVITY_NORTH_WEST, nullptr);
    }
}

namespace {

Notation_Selector& The_Notation_Selector() {
    static Notation_Selector selector;
    return selector;
}

}  // namespace

void Install_Notation_Selector(Notation_Selector selector) { The_Notation_Selector() = std::move(selector); }

std::optional<Pitch_Notations::Notation_Code> Select_Notation_System(bool conventional_only, Gtk::Window* parent) {
    if (!The_Notation_Selector()) {
        Window_Not_Available();
        return std::nullopt;
    }
    return The_Notation_Selector()(conventional_only, parent);
}

void Set_Notation(Gtk::Window* parent, bool conventional_only) {
    const std::optional<Pitch_Notations::Notation_Code> chosen = Select_Notation_System(conventional_only, parent);
    if (chosen) Execute_Command("set notation " + std::string(Pitch_Notations::Code_Text(*chosen)));
}

bool Is_Plain_Web_Address(std::string_view text) {
    if (text.rfind("http://", 0) != 0 && text.rfind("https://", 0) != 0) return false;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code <= 32 || code == 127 || c == '"' || c == '\'' || c == '`') return false;
    }
    return true;
}

void Show_Scale() {
    if (!Globals::Open_Autoshow || Scale_Callbacks::Command_Failed || Scale_Callbacks::Command_Cancelled) return;
    Execute_Command("show scale");
}

void Refresh_After_Scale_Change() {
    Globals::Scale_Changed = true;
    Globals::Refresh_Open_Dialogs(true);
}

void Edit_File(std::string_view name) {
    Execute_Command("@edit " + Scale_Desktop::Quoted_If_Needed(Scale_Home::Resolve_File(name)));
}

void Present_Window(Gtk::Window& window) { window.present(); }

void Store_Frame_Position(Gtk::Window& window, std::string_view key) {
    int x = 0, y = 0;
    if (Glib::RefPtr<Gdk::Window> frame = window.get_window())
        frame->get_root_origin(x, y);
    else
        window.get_position(x, y);
    Orvel_Ini::Set_Integer_Pair(key, x, y);
}

std::string To_Program_Text(std::string_view text) { return Scale_Win_Interface::To_Program_Text(text); }

void Set_Main_Window_Sensitive(bool sensitive) { Scale_Win_Interface::Set_Prompt_Mode(!sensitive); }

void Close_Input_Dialog(Gtk::Window* window) {
    Set_Main_Window_Sensitive(true);
    delete window;
}

void Cancel_Prompt() { Scale_User_Command::Cancel_Prompt(); }

int Max_Parameter_Number(std::string_view file) {
    std::ifstream in{Os_Command::Host_Path(file)};
    if (!in) return 0;
    int highest = 0;
    std::string line;
    try {
        while (Line_Reader::Get_Line(in, line, file)) {
            if (line.empty() || line[0] == '!') continue;
            for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                if (line[i] != '\'' || (line[i + 1] != 'p' && line[i + 1] != 'P')) continue;
                if (i + 2 < line.size() && line[i + 2] >= '0' && line[i + 2] <= '9') highest = std::max(highest, line[i + 2] - '0');
                break;
            }
        }
    } catch (const Line_Reader::Line_Too_Long&) {
        return 0;  // the command file reports its own error when it runs
    } catch (const DEVICE_ERROR&) {
        return 0;
    }
    return highest;
}

void Window_Not_Available() { Scale_Win_Interface::Put_Error("Window not available", ""); }

void Record_Commands(std::vector<std::string>* log, bool run) {
    The_Recording() = Recording{log, run};
}

void Queue_Answer(std::string_view text) {
    Scale_Win_Interface::Add_Deferred_Line(text);
    if (std::vector<std::string>* record = The_Answer_Record()) record->emplace_back(text);
}

void Queue_Number(int number) { Queue_Answer(Int_Utilities::Image(number)); }

void Record_Answers(std::vector<std::string>* log) { The_Answer_Record() = log; }

void Handle_Callback_Failure(std::exception_ptr failure) noexcept {
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const Scale_Win_Interface::Too_Many_Answers&) {
            Scale_Win_Interface::Put_Error("Too many answers for one command", "");
            return;
        } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
            // A tone that finds no free channel is not played, as in the List of Chords: the
            // program goes on.
            return;
        } catch (const Midi_IO::NO_SUCCESS& e) {
            // The MIDI device failed while a window played: nothing sounds, the program goes on.
            Scale_Win_Interface::Put_Error("MIDI output failed: ", e.Message());
            return;
        } catch (...) {
        }
        Fatal_Error_Box(failure);
    } catch (...) {
        // The box itself failed: the program ends all the same.
    }
    Main_Loop::End_Program();
}

}  // namespace Callback_Support
