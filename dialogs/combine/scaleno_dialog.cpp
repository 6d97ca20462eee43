/*
 * Asks for a slot number in a single window and turns the answer into a command line, a value in
 * Scale_Number, or both. A modal question blocks its caller in a nested main loop, while the other
 * kind returns at once and gives the main window back when it ends. OK goes through Apply, and
 * each way of closing ends in On_Remove, so after OK the waiting state is released twice and the
 * second release must do no harm.
 */
#include "dialogs/combine/scaleno_dialog.hpp"

#include <glibmm/main.h>

#include <cctype>
#include <set>

#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "gui/callback_support.hpp"
#include "gui/main_window_callbacks.hpp"
#include "gui/scale_spin.hpp"

namespace Scaleno_Dialog_Pkg {

namespace {

Dialog_Base::Instance<Scaleno_Dialog_Record> The_Dialog;
// The nested main loop of a modal question while it runs: OK ends it, and the window's going
// ends it only when OK did not, so that it ends exactly once.
Glib::RefPtr<Glib::MainLoop> Waiting;

// Waiting is emptied before quit, so a second call finds nothing to end. The local reference keeps
// the loop alive meanwhile.
void End_Wait() {
    if (Waiting) {
        Glib::RefPtr<Glib::MainLoop> loop = Waiting;
        Waiting.reset();
        loop->quit();
    }
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void Apply(bool close) {
    Scaleno_Dialog_Record& dialog = *The_Dialog;
    // A negative number counts as slot 0.
    const int32_t n = std::max(0, Scale_Spin_Pkg::Get_Scale_Number(*dialog.Number.Scale_Spin));
    if (!close) return;
    Scale_Number = n;
    std::string line;
    // The help button's tooltip holds the key in capitals, and Image puts a blank before the
    // number: key "COPY" and slot 3 give "copy 3". An empty command leaves the line empty, and the
    // number is the whole answer.
    if (dialog.Command == "<>")
        line = Lower(dialog.Help_Subject()) + Int_Utilities::Image(n);
    else if (!dialog.Command.empty())
        line = dialog.Command + Int_Utilities::Image(n);
    // Copied first, so that nothing after Destroy reads the record.
    const bool modal = dialog.Modal;
    dialog.Destroy();
    // The question is answered: a waiting caller may go on, and the main window leaves its
    // waiting state before the command runs.
    if (modal)
        End_Wait();
    else
        Callback_Support::Set_Main_Window_Sensitive(true);
    if (!line.empty()) Callback_Support::Execute_Command(line);
}

// Frame::Destroy calls this before it deletes the window, so the record can still be read.
void On_Remove() {
    Scaleno_Dialog_Record& dialog = *The_Dialog;
    if (dialog.Modal)
        End_Wait();
    else
        Callback_Support::Set_Main_Window_Sensitive(true);
}

}  // namespace

Scaleno_Dialog_Record* Scaleno_Dialog() { return The_Dialog.get(); }

void Ask_Scale_Number(int32_t initial, std::string_view title, std::string_view help_key, std::string_view command,
                      bool modal) {
    if (The_Dialog) return;
    // The frame keeps views of its texts: the titles that arrive as arguments are kept here.
    static std::set<std::string, std::less<>> titles;
    // Elements of a std::set stay where they are, so the view holds for the whole run, and a
    // repeated title adds nothing.
    const std::string_view kept_title = *titles.emplace(title).first;
    The_Dialog.Open({.title = kept_title, .help_subject = "Parameter", .apply_closing = Apply, .on_remove = On_Remove});
    Scaleno_Dialog_Record& dialog = *The_Dialog;
    if (dialog.Apply_Button != nullptr) {
        // Without this the show_all in Show would bring the button back.
        dialog.Apply_Button->set_no_show_all(true);
        dialog.Apply_Button->hide();
    }
    dialog.Number = Scale_Number_Link::Add_Rows(
        dialog.Add_Frame("Parameter"), "Scale n_r:", "Parameter", initial,
        [](std::function<void()> f) { return std::function<void()>(The_Dialog.While_Open(f)); });
    dialog.Main_Entry = &Scale_Spin_Pkg::Get_Spin_Button(*dialog.Number.Scale_Spin);
    std::string key(help_key);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    dialog.Set_Help_Subject(key);
    dialog.Command = std::string(command.substr(0, 32));
    dialog.Modal = modal;
    dialog.set_modal(modal);
    // Cleared so that closing without OK cannot pass for an earlier answer.
    Scale_Number = -1;
    if (modal) {
        dialog.Show();
        Waiting = Glib::MainLoop::create();
        // End_Wait empties Waiting while run is still active, so this reference holds the loop
        // until run returns.
        Glib::RefPtr<Glib::MainLoop> loop = Waiting;
        loop->run();
    } else {
        dialog.Show();
        Main_Window_Pkg::Callbacks::Show_Over_Main_Window(dialog);
    }
}

void Take_Number_From_Scale_Window() {
    if (The_Dialog) Scale_Number_Link::Take_Number_From_Scale_Window(The_Dialog->Number);
}

void Install() {
    Window_Registry::Register("Scaleno_Dialog_Pkg", [](const Window_Registry::Arguments& a) {
        // A missing argument reads as an empty text: with none at all the question starts at 0 and
        // sends no command.
        auto at = [&a](std::size_t i) { return i < a.size() ? a[i] : std::string(); };
        Ask_Scale_Number(at(0) == "true" ? 1 : 0, at(1), at(2), at(3), false);
    });
    Window_Registry::Register("Scaleno_Dialog_Pkg.Close", [] { The_Dialog.Close(); });
    Window_Registry::Register_Closer([] { The_Dialog.Close(); });
}

}  // namespace Scaleno_Dialog_Pkg
