// Nothing typed is lost while a window works: every window the program registers, its Apply and
// then its OK clicked through the X server, and while the lines they start run, the main window
// given the keyboard and a line typed into its command entry, with Enter, and the start of the
// next line. The line typed runs once, after the window's lines (last in the command history,
// and on the scale they made: the scale file it saves is the one saved after them), and the
// start of the next line is still in the entry. A window's line that asks for a parameter the
// window left empty takes the line typed ahead as its answer, as every question does: counted. A window joins by being registered;
// ORVEL_SWEEP_ONLY=<registered name> meets one window alone.
#include <gtkmm/button.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/option_dialog.hpp"
#include "foundation/control_c.hpp"
#include "gui/main_window_callbacks.hpp"
#include "interpreter/string_command_buffer.hpp"
#include "support/window_sweep.hpp"

namespace windows_typed_ahead {

std::string File_Text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A saved scale file without its first comment line (which names the file).
std::string Scale_Of(const std::string& path) {
    const std::string text = File_Text(path);
    const std::size_t line = text.find('\n');
    return line == std::string::npos ? std::string() : text.substr(line + 1);
}

// The command history's newest line.
std::string Newest_Line() {
    String_Command_Buffer::Older();
    const std::string line = String_Command_Buffer::Current_Text();
    String_Command_Buffer::Newer();
    return line;
}

struct Tally {
    int windows = 0, pressed = 0, typed_while_running = 0, answered = 0, modal = 0;
    std::vector<std::string> faults;
};

class Windows_Typed_Ahead : public Window_Sweeps::Window_Sweep {
protected:
    // Lets the lines handed in run to their end (a command's own questions answered by the
    // session); a command that runs longer than a few seconds (a search over a large box) is
    // stopped, as a user stops it.
    void Settle() {
        const gint64 start = g_get_monotonic_time();
        std::size_t count = lines.size();
        gint64 quiet_since = start;
        bool stopped = false;
        while (g_get_monotonic_time() - start < 15 * G_USEC_PER_SEC) {
            X_Input::Wait(20);
            const bool running = Control_C::Enable_Count() > 0;
            if (running && !stopped && g_get_monotonic_time() - start > 3 * G_USEC_PER_SEC) {
                Main_Window_Pkg::Callbacks::On_Stop_Clicked();
                stopped = true;
            }
            if (lines.size() != count || running) {
                count = lines.size();
                quiet_since = g_get_monotonic_time();
            } else if (g_get_monotonic_time() - quiet_since > 150 * 1000) {
                return;
            }
        }
    }

    static Gtk::Button* Button_Labelled(GtkWidget* window, const std::string& label) {
        Gtk::Button* found = nullptr;
        std::function<void(GtkWidget*)> walk = [&](GtkWidget* widget) {
            if (found != nullptr || !gtk_widget_get_mapped(widget)) return;
            if (GTK_IS_BUTTON(widget) && gtk_widget_is_sensitive(widget)) {
                const char* text = gtk_button_get_label(GTK_BUTTON(widget));
                if (text != nullptr && label == text) found = Glib::wrap(GTK_BUTTON(widget));
            }
            if (GTK_IS_CONTAINER(widget)) {
                GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
                for (GList* c = children; c != nullptr; c = c->next) walk(static_cast<GtkWidget*>(c->data));
                g_list_free(children);
            }
        };
        walk(window);
        return found;
    }

    // The button clicked through the X server; as soon as the lines it starts let events run,
    // the main window gets the keyboard and the line is typed with Enter, then the start of the
    // next one ("show"). Whether it was typed while the window's lines ran.
    // Stops the command that still runs two seconds from now (the Stop button's action).
    static sigc::connection Stop_Later() {
        return Glib::signal_timeout().connect(
            [] {
                if (Control_C::Enable_Count() > 0) Main_Window_Pkg::Callbacks::On_Stop_Clicked();
                return true;
            },
            2000);
    }

    // The idle moment is set when the button's "clicked" is emitted, before any of its
    // handlers runs (an emission hook): it comes in the first events that the window's work lets
    // run (its first line's, or a file read's), or after it when it lets none run.
    struct Typing {
        Windows_Typed_Ahead* test;
        GtkWidget* button;
        std::string keys;
        std::size_t before;  // the lines handed in before the click
        bool typed_while_running = false, done = false;
    };
    static gboolean On_Clicked(GSignalInvocationHint*, guint count, const GValue* values, gpointer data) {
        auto* typing = static_cast<Typing*>(data);
        if (count < 1 || g_value_get_object(&values[0]) != typing->button) return TRUE;
        Glib::signal_idle().connect_once([typing] {
            Windows_Typed_Ahead& test = *typing->test;
            typing->typed_while_running = Callback_Support::Window_Action_Under_Way() || test.lines.size() > typing->before;
            X_Input::Focus(test.Window());
            test.Entry().grab_focus();
            X_Input::Type_Text(typing->keys);
            typing->done = true;
        });
        return TRUE;
    }
    bool Click_Typing_Meanwhile(Gtk::Button& button, const std::string& typed) {
        Typing typing{this, GTK_WIDGET(button.gobj()), typed + "\nshow", lines.size()};
        const guint signal = g_signal_lookup("clicked", GTK_TYPE_BUTTON);
        const gulong hook = g_signal_add_emission_hook(signal, 0, &On_Clicked, &typing, nullptr);
        if (auto* window = dynamic_cast<Gtk::Window*>(button.get_toplevel())) X_Input::Focus(*window);
        // A command that runs long (a search over a large box) is stopped a moment later, as a
        // user stops it: the button's handlers run inside the click.
        sigc::connection stop = Stop_Later();
        X_Input::Click(button);
        stop.disconnect();
        g_signal_remove_emission_hook(signal, hook);
        X_Input::Wait_Until([&] { return typing.done; }, 10000);
        Settle();
        return typing.typed_while_running;
    }

    void Meet(const std::string& name, Tally& tally, int& number) {
        Close_Every_Window();
        Type("equaltemp 12");
        Entry().set_text("");
        bool modal = false;
        GtkWidget* open = nullptr;
        Registered_Windows::Open_And_Meet(name, [&](GtkWidget* window) {
            modal = gtk_window_get_modal(GTK_WINDOW(window));
            if (modal) X_Input::Close(*Glib::wrap(GTK_WINDOW(window)));
            open = window;
        });
        if (modal || open == nullptr) {
            tally.modal += modal;
            Close_Every_Window();
            return;
        }
        ++tally.windows;
        const std::string title = gtk_window_get_title(GTK_WINDOW(open)) != nullptr ? gtk_window_get_title(GTK_WINDOW(open)) : "";
        Gui_Test::Wait_For_Frame(*Glib::wrap(GTK_WINDOW(open)));
        kept = {open};
        for (const char* label : {"_Apply", "_OK"}) {
            const std::vector<GtkWidget*> shown = Registered_Windows::Shown();
            if (std::find(shown.begin(), shown.end(), open) == shown.end()) break;
            Gtk::Button* button = Button_Labelled(open, label);
            if (button == nullptr) continue;
            ++tally.pressed;
            const std::string what = name + " (" + title + "), " + label;
            const std::string file = "typed_" + std::to_string(++number);
            const std::string typed = "save/keep_text " + file;
            const bool meanwhile = Click_Typing_Meanwhile(*button, typed);
            // A window's own line may have asked the user: nothing typed answers it here.
            if (!meanwhile) {
                Entry().set_text("");
                continue;
            }
            ++tally.typed_while_running;
            // A line of the window's that asks for a parameter it left empty takes the line typed
            // ahead as its answer, as every question does.
            if (const std::string newest = Newest_Line(); newest != typed && newest.find(typed) != std::string::npos) {
                ++tally.answered;
                if (Entry().get_text() != "show")
                    tally.faults.push_back(what + ": the entry holds \"" + Entry().get_text() + "\", not the \"show\" typed meanwhile");
                Entry().set_text("");
                continue;
            }
            const long runs = std::count(lines.begin(), lines.end(), typed);
            if (runs != 1) tally.faults.push_back(what + ": the line typed meanwhile was handed in " + std::to_string(runs) + " times");
            if (Newest_Line() != typed)
                tally.faults.push_back(what + ": the last line run is \"" + Newest_Line() + "\", not the one typed meanwhile");
            if (Entry().get_text() != "show")
                tally.faults.push_back(what + ": the entry holds \"" + Entry().get_text() + "\", not the \"show\" typed meanwhile");
            // The scale the typed line saved is the one the window's lines left.
            Type("save/keep_text " + file + "_after");
            const std::string saved = Scale_Of(work.File(file + ".orv")), after = Scale_Of(work.File(file + "_after.orv"));
            if (saved.empty())
                tally.faults.push_back(what + ": the line typed meanwhile saved no file");
            else if (saved != after)
                tally.faults.push_back(what + ": the line typed meanwhile ran before the window's lines had ended");
            Entry().set_text("");
        }
        kept.clear();
        Close_Every_Window();
    }

    void Sweep(std::size_t first, std::size_t stride) {
        Window().present();
        ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
        const std::vector<std::string> windows = Registered_Windows::Names();
        ASSERT_GT(windows.size(), 100u);
        const char* only = std::getenv("ORVEL_SWEEP_ONLY");
        Tally tally;
        int number = 0;
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = first; i < windows.size(); i += stride) {
            if (only != nullptr && windows[i] != only) continue;
            SCOPED_TRACE(windows[i]);
            const auto window_start = std::chrono::steady_clock::now();
            Meet(windows[i], tally, number);
            // A window that takes long is named: the sweep must stay quick.
            if (const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - window_start).count(); took > 4)
                std::printf("[ sweep    ] %s took %.1f s\n", windows[i].c_str(), took);
        }
        Close_Every_Window();
        std::printf("[ sweep    ] %d windows (%d modal passed over), %d OK and Apply buttons clicked, %d with a line typed while "
                    "their lines ran (%d taken as the answer to a question of theirs), in %.1f s, %zu faults\n",
                    tally.windows, tally.modal, tally.pressed, tally.typed_while_running, tally.answered,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), tally.faults.size());
        std::string all;
        for (const std::string& fault : tally.faults) all += "\n  " + fault;
        EXPECT_TRUE(all.empty()) << all;
    }
};

// The User Options window at its first opening, its base frequency typed, OK clicked, and a line
// typed into the main window while OK's line runs: OK sends the one value that changed, the line
// typed runs after it, once, and the start of the next line stays in the entry.
TEST_F(Windows_Typed_Ahead, TheOptionsWindowsOkSendsWhatChangedAndLosesNothingTypedMeanwhile) {
    Type("equaltemp 12");
    Entry().set_text("");
    Window_Registry::Show("Option_Dialog_Pkg", {"0"});
    Option_Dialog_Pkg::Option_Dialog_Record* options = Option_Dialog_Pkg::Option_Dialog();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(*options));
    ASSERT_TRUE(X_Input::Focus(*options));
    X_Input::Click(*options->Frequency_Entry);
    X_Input::Tap(GDK_KEY_a, {GDK_KEY_Control_L});
    X_Input::Type_Text("440");
    ASSERT_TRUE(X_Input::Wait_Until([&] { return options->Frequency_Entry->get_text() == "440"; }));
    lines.clear();
    // (The keys come while OK reads its pages' files, or while its line runs: both are OK's work.)
    Click_Typing_Meanwhile(*options->Ok_Button, "save/keep_text during");
    EXPECT_EQ(Option_Dialog_Pkg::Option_Dialog(), nullptr);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "set frequency 440"), 1) << "OK sends what changed";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "save/keep_text during"), 1);
    EXPECT_EQ(lines.size(), 2u) << "OK sends only what changed: " << ::testing::PrintToString(lines);
    EXPECT_EQ(Newest_Line(), "save/keep_text during");
    EXPECT_TRUE(std::filesystem::exists(work.File("during.orv")));
    EXPECT_EQ(Entry().get_text(), "show");
    EXPECT_DOUBLE_EQ(Scale_Desktop::Base_Frequency, 440.0);
    Type("set frequency 261.6255653005986");
}

TEST_F(Windows_Typed_Ahead, FirstHalfKeepsWhatIsTypedWhileTheirButtonsWork) { Sweep(0, 2); }
TEST_F(Windows_Typed_Ahead, SecondHalfKeepsWhatIsTypedWhileTheirButtonsWork) { Sweep(1, 2); }

}  // namespace windows_typed_ahead
