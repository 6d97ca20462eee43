// Command lines handed in while a command runs (typed into the command entry, or submitted by a
// window, while the command lets pending events run): each runs after the command has ended, in
// the order given, never inside it against its half-made scale, and none is lost.
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/spinbutton.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "interpreter/string_command_buffer.hpp"
#include "model/scale_bounded.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"

namespace {

using Command_Queue = Gui_Session;

// Lets the main loop run until Done holds, at most the time given; Done's result.
bool Run_Until(const std::function<bool()>& done, int milliseconds) {
    const gint64 end = g_get_monotonic_time() + gint64(milliseconds) * 1000;
    while (!done() && g_get_monotonic_time() < end)
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(2000);
    return done();
}

Gtk::Window* Shown_Window(const std::string& title) {
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_visible() && window->get_title().raw() == title) return window;
    return nullptr;
}

// The first widget of type T under Widget for which Fits holds, or nullptr.
template <typename T>
T* Find(Gtk::Widget& widget, const std::function<bool(T&)>& fits) {
    if (auto* found = dynamic_cast<T*>(&widget); found != nullptr && fits(*found)) return found;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (T* found = Find<T>(*child, fits)) return found;
    return nullptr;
}

// The pitch lines of a saved scale file (comment lines begin with '!', then the
// description, which may be empty, the count and a line a pitch); -1 when the count line does
// not give their number.
int Tone_Count(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
        if (line.empty() || line[0] != '!') lines.push_back(line);
    if (lines.size() < 2) return -1;
    int pitches = 0;
    for (std::size_t i = 2; i < lines.size(); ++i)
        if (lines[i].find_first_not_of(" \t\r") != std::string::npos) ++pitches;
    try {
        return std::stoi(lines[1]) == pitches ? pitches : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// The first line of a saved scale file after its comment lines: its description.
std::string Description(const std::string& path) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.empty() || line[0] != '!') return line;
    return "(none)";
}

// A window whose command takes seconds: New > Dwarf scale of Size tones of the primes up to 5 with
// the val <Size 1 Size|, whose last degree only the power 3 ** (Size - 1) reaches, so that the
// dwarf's candidates run up to it (some 1.3 s for 18 tones in this build, 4 s for 19). The window
// shown, its limit, size and val set; null where it did not open.
Gtk::Window* Open_Slow_Dwarf(int size) {
    Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item("New", "D_warf scale");
    if (item == nullptr) return nullptr;
    item->activate();
    Gtk::Window* dialog = nullptr;
    if (!Run_Until([&] { return (dialog = Shown_Window("New Dwarf Scale")) != nullptr; }, 5000)) return nullptr;
    // The limit (the entry of the label "Prime _limit:") first: its change works the val out
    // again for the size then shown; the val typed last.
    const auto entry_of = [&](const char* label) {
        Gtk::Label* l = Find<Gtk::Label>(*dialog, [label](Gtk::Label& x) { return x.get_label() == label; });
        return l == nullptr ? nullptr : dynamic_cast<Gtk::Entry*>(l->get_mnemonic_widget());
    };
    Gtk::Entry* limit = entry_of("Prime _limit:");
    Gtk::Entry* val = entry_of("_Val:");
    Gtk::SpinButton* tones = Find<Gtk::SpinButton>(*dialog, [](Gtk::SpinButton&) { return true; });
    if (limit == nullptr || val == nullptr || tones == nullptr) return nullptr;
    limit->set_text("5");
    tones->set_value(size);
    val->set_text("<" + std::to_string(size) + " 1 " + std::to_string(size) + "|");
    return dialog;
}

// A typed command that takes seconds and asks nothing, letting pending events run: 12-ET weighted
// by EXPRESSION, any function of the pitch and so without a bound to skip by (the whole box of the
// primes up to 17 for every degree, some 2.6 s in this build). The attribute set while in scope.
struct Long_Weighting {
    Scale_Attribute::Attribute kept = Scale_Desktop::Current_Attribute;
    Long_Weighting() { Scale_Desktop::Current_Attribute = Scale_Attribute::Attribute::EXPRESSION; }
    ~Long_Weighting() { Scale_Desktop::Current_Attribute = kept; }
    static constexpr const char* Command = "approximate/weighted 17";
};

// The command history, newest first.
std::vector<std::string> History(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        String_Command_Buffer::Older();
        lines.push_back(String_Command_Buffer::Current_Text());
    }
    return lines;
}

// File > New > Dwarf scale of 19 tones whose last degree takes seconds to reach, OK; the line
// "save x.orv" typed into the command entry the given time after OK, while the scale is still
// being made or after.
TEST_F(Command_Queue, ALineTypedWhileAWindowsScaleIsMadeRunsAfterItAndSavesTheWholeScale) {
    for (const int delay_ms : {300, 1500, 2500}) {
        SCOPED_TRACE(delay_ms);
        Type("clear");
        std::filesystem::remove(work.File("x.orv"));
        Gtk::Window* dialog = Open_Slow_Dwarf(19);
        ASSERT_NE(dialog, nullptr);
        Gtk::Button* ok = Find<Gtk::Button>(*dialog, [](Gtk::Button& b) { return b.get_label() == "_OK"; });
        ASSERT_NE(ok, nullptr);
        bool made = false, typed_while_made = false;
        sigc::connection typing = Glib::signal_timeout().connect(
            [this, &made, &typed_while_made] {
                typed_while_made = !made;
                Entry().set_text("save x.orv");
                Entry().activate();
                // Taken at once: the entry is empty, so that Enter again would not hand it in twice.
                EXPECT_EQ(Entry().get_text(), "");
                return false;
            },
            delay_ms);
        // SAVE asks for the scale's description: Enter, as a user gives none.
        When_Asked([this] {
            Entry().set_text("");
            Entry().activate();
        });
        ok->clicked();
        made = true;
        ASSERT_TRUE(Run_Until([&] { return !typing.connected() && std::filesystem::exists(work.File("x.orv")); }, 30000))
            << "the typed line ran";
        Gui_Test::Pump();
        // A line typed 0.3 s after OK comes while the scale is made.
        if (delay_ms == 300) {
            EXPECT_TRUE(typed_while_made);
        }
        EXPECT_EQ(Tone_Count(work.File("x.orv")), 19) << "the file holds the whole scale";
        const std::vector<std::string> history = History(3);
        EXPECT_EQ(history[0], "save x.orv");
        EXPECT_TRUE(history[1].starts_with("dwarf 19")) << history[1];
        EXPECT_EQ(history[2], "clear") << "the line ran once";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "save x.orv"), 1);
        lines.clear();
    }
}

// A window's line and a typed one, both handed in while a command runs, run after it in order;
// the command's own result is what its window reads right after it.
TEST_F(Command_Queue, LinesHandedInWhileACommandRunsRunAfterItInTheirOrder) {
    Type("equaltemp 12");  // the scale that the long command weighs
    // SAVE asks for the scale's description: Enter, as a user gives none.
    When_Asked([this] {
        Entry().set_text("");
        Entry().activate();
    });
    sigc::connection submitting = Glib::signal_timeout().connect(
        [this] {
            Callback_Support::Execute_Command("equaltemp 7");
            Entry().set_text("save y.orv");
            Entry().activate();
            return false;
        },
        1);
    // A long command that lets pending events run and asks nothing: the timeout fires inside it.
    const Long_Weighting weighting;
    Type(Long_Weighting::Command);
    const bool long_failed = Scale_Callbacks::Command_Failed;
    EXPECT_FALSE(long_failed);
    ASSERT_TRUE(Run_Until([&] { return !submitting.connected() && std::filesystem::exists(work.File("y.orv")); }, 30000));
    EXPECT_EQ(Tone_Count(work.File("y.orv")), 7) << "equaltemp 7 ran after the long command, and the save after it";
    EXPECT_EQ(History(3), (std::vector<std::string>{"save y.orv", "equaltemp 7", Long_Weighting::Command}));
}

// Typed through the keyboard while a long command runs: "save h.orv" Return "d" Return. The save
// runs after the command, its question for the description takes the "d" typed ahead (no wait for
// an answer), and the line typed next runs as a command of its own.
TEST_F(Command_Queue, AnAnswerTypedAheadAnswersTheQuestionOfTheQueuedLineThatAsksIt) {
    ASSERT_TRUE(X_Input::Focus(Window()));
    Entry().grab_focus();
    Type("equaltemp 12");  // the scale that the long command weighs
    const Long_Weighting weighting;
    bool running = false, typed_while_running = false, asked = false;
    sigc::connection typing = Glib::signal_timeout().connect(
        [&] {
            X_Input::Type_Text("save h.orv\nd\n");
            typed_while_running = running;
            return false;
        },
        1);
    // Had the question waited for the user, the test would wait with it: an empty answer then.
    When_Asked([this, &asked] {
        asked = true;
        Entry().set_text("");
        Entry().activate();
    });
    running = true;
    Type(Long_Weighting::Command);
    running = false;
    ASSERT_TRUE(Run_Until([&] { return !typing.connected() && std::filesystem::exists(work.File("h.orv")); }, 30000));
    Gui_Test::Pump();
    EXPECT_TRUE(typed_while_running);
    EXPECT_FALSE(asked) << "the question waited although its answer was typed";
    EXPECT_EQ(Description(work.File("h.orv")), "d");
    EXPECT_EQ(Tone_Count(work.File("h.orv")), 12) << "the save ran on the whole scale";
    EXPECT_FALSE(Scale_User_Command::Prompt_Pending());
    EXPECT_EQ(History(2), (std::vector<std::string>{"save h.orv", Long_Weighting::Command}));

    lines.clear();
    X_Input::Type_Text("clear\n");
    EXPECT_TRUE(Run_Until([&] { return !lines.empty(); }, 5000));
    EXPECT_EQ(lines, std::vector<std::string>{"clear"}) << "the next line ran as a command";
    EXPECT_EQ(Scale_Bounded::Length(Scale_Desktop::Current_Scale()), 0);
}

// A window's Apply clicked, and while its command runs Return pressed in the window and Apply
// clicked again, through the X server: the command runs once; OK and Apply are insensitive while
// it runs and sensitive again after it. The dwarf scale of 18 tones of Open_Slow_Dwarf takes a
// second or so to make.
TEST_F(Command_Queue, ADialogsCommandStartsOnceWhateverIsPressedInTheDialogWhileItRuns) {
    Type("clear");
    Gtk::Window* dialog = Open_Slow_Dwarf(18);
    ASSERT_NE(dialog, nullptr);
    Gtk::Button* ok = Find<Gtk::Button>(*dialog, [](Gtk::Button& b) { return b.get_label() == "_OK"; });
    Gtk::Button* apply = Find<Gtk::Button>(*dialog, [](Gtk::Button& b) { return b.get_label() == "_Apply"; });
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(apply, nullptr);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(*dialog));
    ASSERT_TRUE(X_Input::Focus(*dialog));
    lines.clear();
    // Once the command runs (its cancellation armed), from inside it.
    bool pressed = false, insensitive_while_running = false;
    sigc::connection pressing = Glib::signal_timeout().connect(
        [&] {
            if (Control_C::Enable_Count() == 0) return true;
            insensitive_while_running = !ok->get_sensitive() && !apply->get_sensitive();
            X_Input::Tap(GDK_KEY_Return);
            X_Input::Click(*apply);
            pressed = Control_C::Enable_Count() > 0;
            return false;
        },
        1);
    X_Input::Click(*apply);
    ASSERT_TRUE(Run_Until([&] { return !pressing.connected(); }, 30000));
    EXPECT_TRUE(pressed) << "the command ended while the keys were pressed";
    Gui_Test::Pump();
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? std::string() : lines.back());
    EXPECT_TRUE(lines[0].starts_with("dwarf 18")) << lines[0];
    EXPECT_TRUE(insensitive_while_running);
    EXPECT_TRUE(ok->get_sensitive());
    EXPECT_TRUE(apply->get_sensitive());
    EXPECT_EQ(Scale_Bounded::Length(Scale_Desktop::Current_Scale()), 18);

    // OK: the window goes out of sight at once, the main window draws, takes the keyboard focus,
    // and what is typed while the command runs reaches the command entry.
    Type("clear");
    lines.clear();
    bool hidden_while_running = false, painted_while_running = false, main_active = false, typed_while_running = false;
    sigc::connection typing = Glib::signal_timeout().connect(
        [&] {
            if (Control_C::Enable_Count() == 0) return true;
            hidden_while_running = !dialog->get_visible();
            // The main window draws the part the window uncovered, and keeps drawing.
            painted_while_running = Gui_Test::Wait_For_Frame(Window(), 2000);
            // A user types a moment later, once the main window has the focus.
            main_active = X_Input::Wait_Until([this] { return Window().is_active(); }, 2000);
            X_Input::Type_Text("show");
            X_Input::Wait_Until([this] { return Entry().get_text() == "show"; }, 2000);
            typed_while_running = Control_C::Enable_Count() > 0;
            return false;
        },
        1);
    X_Input::Click(*ok);
    ASSERT_TRUE(Run_Until([&] { return !typing.connected(); }, 30000));
    Gui_Test::Pump();
    EXPECT_TRUE(hidden_while_running);
    EXPECT_TRUE(painted_while_running) << "the main window drew no frame while the command ran";
    EXPECT_TRUE(main_active) << "the main window has not got the keyboard focus";
    EXPECT_TRUE(typed_while_running) << "the command ended while the keys were typed";
    EXPECT_EQ(Entry().get_text(), "show");
    EXPECT_EQ(Shown_Window("New Dwarf Scale"), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("dwarf 18")) << lines[0];
    X_Input::Rest_Pointer();
}

// A window with a Stop button of its own keeps it in sight after OK while the command runs: a
// click on it stops the command, and the window goes when the command has ended.
TEST_F(Command_Queue, AfterOkTheApproximateWindowsStopButtonStaysInSightAndStopsTheCommand) {
    Type("equaltemp 12");
    // Weighted by EXPRESSION, any function of the pitch and so without a bound to skip by, the
    // search walks the whole box of the primes for every degree: minutes.
    const Scale_Attribute::Attribute attribute = Scale_Desktop::Current_Attribute;
    Scale_Desktop::Current_Attribute = Scale_Attribute::Attribute::EXPRESSION;
    struct Restore {
        Scale_Attribute::Attribute a;
        ~Restore() { Scale_Desktop::Current_Attribute = a; }
    } restore{attribute};
    Main_Window_Pkg::Find_Menu_Item("Approximate", "_Rational approximation...")->activate();
    Gtk::Window* dialog = nullptr;
    ASSERT_TRUE(Run_Until([&] { return (dialog = Shown_Window("Approximate")) != nullptr; }, 5000));
    Gtk::CheckButton* weighted = Find<Gtk::CheckButton>(*dialog, [](Gtk::CheckButton& b) { return b.get_label() == "_Weighted"; });
    Gtk::Button* ok = Find<Gtk::Button>(*dialog, [](Gtk::Button& b) { return b.get_label() == "_OK"; });
    Gtk::Button* stop = Find<Gtk::Button>(*dialog, [](Gtk::Button& b) { return b.get_tooltip_text() == "Stop the current computation"; });
    ASSERT_NE(weighted, nullptr);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(stop, nullptr);
    weighted->set_active(true);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(*dialog));
    lines.clear();
    bool shown_while_running = false, stopped = false;
    sigc::connection stopping = Glib::signal_timeout().connect(
        [&] {
            if (Control_C::Enable_Count() == 0) return true;
            shown_while_running = dialog->get_visible() && stop->get_visible() && Gui_Test::Wait_For_Frame(*dialog, 2000);
            X_Input::Click(*stop);
            stopped = true;
            return false;
        },
        1);
    X_Input::Click(*ok);
    ASSERT_TRUE(Run_Until([&] { return !stopping.connected(); }, 30000));
    ASSERT_TRUE(Run_Until([&] { return Control_C::Enable_Count() == 0; }, 10000)) << "the command did not stop";
    Gui_Test::Pump();
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(shown_while_running) << "the window and its Stop button were out of sight while the command ran";
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("approximate")) << lines[0];
    EXPECT_EQ(Shown_Window("Approximate"), nullptr) << "OK closes the window once its command has ended";
    X_Input::Rest_Pointer();
}

}  // namespace

