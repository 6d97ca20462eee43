// Exporting and sending the synthesizer tuning of the current scale from the GUI.
#include "gui/callback_support_synth.hpp"

#include <optional>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/file_chooser.hpp"
#include "gui/main_window.hpp"
#include "gui/message_box.hpp"
#include "gui/window_registry.hpp"
#include "tuning/tuning_standards.hpp"

namespace Callback_Support {

namespace {

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

constexpr std::string_view Empty_Hint = "First open (File:Open) or create (File:New) a scale";
// The longest file name the chooser's answer may hold.
constexpr std::size_t Name_Room = 512;

// The two checks of both operations: True when the caller may go on.
bool Model_And_Scale_Ready() {
    if (!Check_Synth_Selected()) return false;
    return !Check_Not_Empty(Empty_Hint, true);
}

Gtk::Window* Main_Parent() {
    return Main_Window_Pkg::Main_Window != nullptr ? static_cast<Gtk::Window*>(Main_Window_Pkg::Main_Window) : nullptr;
}

}  // namespace

void Export_Synth_Tuning(Gtk::Window* parent) {
    if (!Model_And_Scale_Ready()) return;
    const int model = Scale_Desktop::Synth_Model;
    File_Chooser::Request request;
    request.kind = Tuning_Standards::File_Extension(model);
    request.save = true;
    request.title = T("Model: ") + Tuning_Standards::Model_Name(model);
    request.parent = parent;
    const std::optional<std::string> name = File_Chooser::Select_File(request);
    if (!name || name->empty()) return;
    if (!Text_Characters::Fits(*name, Name_Room)) {
        Message_Box::Show_Error(T("File name too long"), {}, {}, parent);
        return;
    }
    const std::optional<std::string> quoted = Quoted_File_Name(*name);
    if (!quoted) return;
    Execute_Command("send/file " + *quoted);
}

void Send_Synth_Tuning(Gtk::Window* parent) {
    if (!Model_And_Scale_Ready()) return;
    const int model = Scale_Desktop::Synth_Model;
    if (!Tuning_Standards::Is_Text_Model(model)) {
        Execute_Command("@send");
        return;
    }
    Message_Box::Request request;
    request.kind = Message_Box::Kind::Confirmation;
    request.message = Tuning_Standards::Model_Name(model) + ":\n" + T("this model exports a text file, save it?");
    request.help = T("The current synthesizer model doesn't export tuning dumps to MIDI files, so they cannot be sent via MIDI") +
                   "\n" +
                   T("To see the numbers or frequencies in the dump, use View:Tuning dump numbers or Tuning dump frequencies");
    request.buttons = Message_Box::OK | Message_Box::Cancel | Message_Box::Help;
    request.default_button = Message_Box::OK;
    request.parent = parent;
    if (Message_Box::Show(request) == Message_Box::OK) Export_Synth_Tuning(parent);
}

void Install_Synth_Tuning() {
    Window_Registry::Register("Export_Synth_Tuning", [] { Export_Synth_Tuning(Main_Parent()); });
    Window_Registry::Register("Send_Synth_Tuning", [] { Send_Synth_Tuning(Main_Parent()); });
}

}  // namespace Callback_Support
