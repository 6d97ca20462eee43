// The main menu's and the toolbar's own actions: the items that decide or compose something
// before they submit a line or open a window (opening files through the chooser, saving, the
// command files, playing the scale, help at a subject, the View check items), and the table of
// "do:" handlers that the menu and toolbar tables name.
#include <filesystem>
#include <map>

#include "desktop/scale_desktop.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "gui/shown_state.hpp"
#include "gui/callback_support.hpp"
#include "gui/commands_window.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_callbacks.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "sound/scale_sound.hpp"
#include "tuning/tuning_standards.hpp"

namespace Main_Window_Pkg::Callbacks {

namespace {

using Callback_Support::Execute_Command;
using Callback_Support::Guarded;
using Callback_Support::Quoted_File_Name;

// A name asked from the file chooser of the main window; nothing when the user cancelled.
std::optional<std::string> Ask_File(std::string_view kind, bool save, std::string title = {},
                                    std::string* description = nullptr) {
    // Select_File fills the text behind the description pointer before it returns, so a caller may
    // pass the address of a local. An empty result means cancelled; a result holding an empty name
    // is a different case, which On_Import_Zip relies on.
    File_Chooser::Request request;
    request.kind = std::string(kind);
    request.save = save;
    request.title = std::move(title);
    request.description = description;
    request.parent = Main_Window;
    return File_Chooser::Select_File(request);
}

// Submits Before and the chosen name, quoted for the command line.
void Ask_File_And_Run(std::string_view kind, bool save, std::string_view before) {
    // Nothing is submitted on cancel or when Quoted_File_Name yields no result. The caller's text
    // must end with its own blank: "cd " and a chosen folder make one line.
    const std::optional<std::string> name = Ask_File(kind, save);
    if (!name) return;
    if (const auto quoted = Quoted_File_Name(*name)) Execute_Command(std::string(before) + *quoted);
}

void On_Import_Zip() {
    namespace fs = std::filesystem;
    // With an error code these calls don't throw; a failed lookup makes exists return false, which
    // leads to the chooser. The folder is noted before any command runs, so the path stored at the
    // end is based on the folder at the click.
    std::error_code error;
    const fs::path directory = fs::current_path(error);
    if (fs::exists("scales.zip", error)) {
        Execute_Command("import/zip scales.zip");
    } else {
        const auto name = Ask_File("zip", false);
        // Cancelling, like a name that can't be quoted below, leaves before the setting at the end
        // is touched.
        if (!name) return;
        // Confirming without a name isn't a cancel here: the default archive name is submitted all
        // the same.
        if (name->empty()) {
            Execute_Command("import/zip scales.zip");
        } else {
            const auto quoted = Quoted_File_Name(*name);
            if (!quoted) return;
            Execute_Command("import/zip " + *quoted);
        }
    }
    // The chooser for scale files starts next in the folder that received the archive's scales.
    Orvel_Ini::Set_String("Open_Dialog_Orv_Path", (directory / "orv").string());
}

// The check item is the source of the state: the handler copies it instead of flipping
// Toolbar_Shown, so the two can't drift apart. Refresh comes last because the other windows must
// find the new value.
void On_Toolbar_Toggled() {
    Toolbar_Shown = Main_Window->Toolbar_Check_Item->get_active();
    if (Toolbar_Shown)
        Main_Window->Toolbar->show();
    else
        Main_Window->Toolbar->hide();
    // The windows that show the switch (the options window) show it as it is now.
    Shown_State::Refresh();
}

void On_Show_Et_Differences() {
    // Degree 0 means no base class was chosen, so the heading is left out; the listing itself is
    // submitted in both cases.
    if (Scale_Desktop::Diff_Degree != 0) {
        Scale_Win_Interface::Begin_Output(false);
        Scale_Win_Interface::Put_Line("Current base class:" + Int_Utilities::Image(Scale_Desktop::Diff_Degree));
        Scale_Win_Interface::End_Output();
    }
    Execute_Command("show/et_diff scale");
}

void On_Show_Interval_Et_Differences() {
    // Unlike On_Show_Et_Differences, this listing is asked for with degree 0, so another degree is
    // reset first. Nothing here puts the old degree back.
    if (Scale_Desktop::Diff_Degree != 0) Execute_Command("set diff_degree 0");
    Execute_Command("show/interval/et_diff scale");
}

void On_Interval_Names() {
    if (const auto quoted = Quoted_File_Name(Scale_Home::Home_File(Scale_Desktop::Interval_Names_File())))
        Execute_Command("type " + *quoted);
}

void On_Readme() {
    // The state is read before it is changed, because it decides both lines below. If paging was
    // on, neither "set pause" line is submitted and it stays on; if it was off, it is turned on
    // for the text and off again afterwards.
    const bool paging = Scale_Win_Interface::Paging();
    if (!paging) Execute_Command("set pause on");
    if (const auto quoted = Quoted_File_Name(Scale_Home::Home_File("readme.txt"))) Execute_Command("type " + *quoted);
    if (!paging) Execute_Command("set pause off");
}

// The number sent is one above the stored program: program 0 goes out as 1.
void On_Play_Scale() { Execute_Command("play/scale 0" + Int_Utilities::Image(Scale_Sound::Current_Program() + 1)); }

// The items that need a scale: the error box for an empty one, else the window.
void Show_If_Not_Empty(const Window_Registry::Arguments& arguments) {
    // The first argument names the window and the rest are handed to it: {"W", "a", "b"} shows W
    // with {"a", "b"}. The test for an empty list must come first, since front() and begin() + 1
    // need at least one element.
    if (arguments.empty()) return;
    // True here means that the scale is empty and the user has been told, so the window isn't
    // shown.
    if (Callback_Support::Check_Not_Empty("First open (File:Open) or create (File:New) a scale", false)) return;
    Window_Registry::Show(arguments.front(), Window_Registry::Arguments(arguments.begin() + 1, arguments.end()));
}

// View > Scale by > Scale as HTML file: the scale editor, then its HTML export.
void Show_Scale_Html() {
    // Checked once before both calls, so that the export isn't requested without the editor it
    // belongs to. The editor must be shown first.
    if (!Window_Registry::Is_Registered("Edit2_Dialog_Pkg")) {
        Callback_Support::Window_Not_Available();
        return;
    }
    Window_Registry::Show("Edit2_Dialog_Pkg", {"false"});
    Window_Registry::Show("Edit2_Dialog_Pkg.Html");
}

// The first word of the text after its leading blanks.
std::string First_Word(std::string_view text) {
    const std::string trimmed = Globals::Trim_Leading_Blanks(text);
    // Without a separator find_first_of gives npos and substr keeps the whole text. "  mean tone"
    // gives "mean"; an empty text gives an empty word.
    return trimmed.substr(0, trimmed.find_first_of(" \t\n\v\f\r"));
}

}  // namespace

// The chooser's title tells the size of the text to be saved; get_char_count counts characters,
// not UTF-8 bytes. An empty name is treated like a cancel.
void On_Save_Window_Text() {
    const Glib::RefPtr<Gtk::TextBuffer> buffer = Main_Window->Output_Buffer;
    const std::string title = Orvel_Intl::Translate("Lines:") + Int_Utilities::Image(buffer->get_line_count()) +
                              Orvel_Intl::Translate(" Characters:") + Int_Utilities::Image(buffer->get_char_count());
    if (const auto name = Ask_File("txt", true, title); name && !name->empty())
        Callback_Support::Save_Text_Buffer(buffer, File_Name_Utilities::Add_Default_Extension(*name, "txt"));
}

void Open_With_Chooser(std::string_view kind) {
    if (const auto name = Ask_File(kind, false)) Callback_Support::Open_File(*name);
}

void On_Save_Scale() {
    const std::string name = Scale_Desktop::Default_File_Name("");
    // This default name stands for a scale that has no file name yet, so the user is asked for one
    // instead.
    if (name == "orvel-temp") {
        Save_Scale_As();
        return;
    }
    Scale_Win_Interface::Begin_Output(false);
    // The name is written only for the user to see; the command line below carries "%orv" in its
    // place.
    Scale_Win_Interface::Put_Line(name);
    Scale_Win_Interface::End_Output();
    Execute_Command("save/keep_text %orv");
}

void Save_Scale_As() {
    // The chooser edits this copy, not the scale's own description, so cancelling or an unusable
    // name leaves the scale as it was.
    std::string description = Scale_Desktop::Description_Of(0);
    const std::optional<std::string> name = Ask_File("orv", true, {}, &description);
    if (!name) return;
    const auto quoted = Quoted_File_Name(*name);
    if (!quoted) return;
    // The edited text may be longer than a description can hold, so it is cut before it is stored.
    // It must be stored before the save command is submitted, or the file would get the old
    // description.
    Text_Characters::Cut(description, Description_Capacity);
    Scale_Desktop::Set_Description(0, description);
    Execute_Command("save/keep_text " + *quoted);
}

void On_Send_Synth_Tuning() {
    // Sending comes with the synthesizer windows; until then this answers "Window not available".
    if (!Window_Registry::Is_Registered("Send_Synth_Tuning")) {
        Callback_Support::Window_Not_Available();
        return;
    }
    Window_Registry::Show("Send_Synth_Tuning");
    // Setting the check item, rather than showing the history window directly, keeps the menu in
    // step with the window: the toggle leads to On_Command_History_Toggled. If the item is already
    // active, GTK emits no signal and nothing happens.
    if (!Tuning_Standards::Is_Text_Model(Scale_Desktop::Synth_Model)) Main_Window->History_Check_Item->set_active(true);
}

void On_Change_Directory() { Ask_File_And_Run("dir", false, "cd "); }

void On_File_Output() { Ask_File_And_Run("txt", true, "file "); }

void On_Execute_Command_File() {
    // Only an empty setting is filled, so a folder remembered from earlier use stays. This must
    // happen before the chooser opens.
    if (Orvel_Ini::Get_String("Open_Dialog_Cmd_Path", "").empty())
        Orvel_Ini::Set_String("Open_Dialog_Cmd_Path", Scale_Home::Home_File("cmd"));
    const std::optional<std::string> file = Ask_File("cmd", false);
    if (!file) return;
    // The file is recorded in the menu and the settings before it is opened, so it can be chosen
    // again even if running it fails.
    Set_Recent_Command_File(*file);
    Orvel_Ini::Set_String("Cmd_File_Hist", *file);
    Callback_Support::Open_File(*file);
}

void Set_Recent_Command_File(std::string_view file) {
    if (file.empty() || Main_Window == nullptr) return;
    Main_Window_Record& window = *Main_Window;
    // Deleting a gtkmm menu item also takes it out of its menu, so there is at most one such item;
    // on the first call the pointer is null and delete does nothing. The pointer is cleared at
    // once so that it never dangles if a later step throws.
    delete window.Command_File_Item;
    window.Command_File_Item = nullptr;
    const std::string name(file);
    const std::size_t slash = name.find_last_of('/');
    std::string label = "_@" + Scale_Win_Interface::To_Display_Text(slash == std::string::npos ? name : name.substr(slash + 1));
    if (Callback_Support::Max_Parameter_Number(name) > 0) label += " ...";
    auto* item = Gtk::manage(new Gtk::MenuItem(label, true));
    Orvel_Tooltips::Set_Tooltip(*item, Orvel_Intl::Translate("Execute ") + Scale_Win_Interface::To_Display_Text(name));
    item->signal_activate().connect(Guarded([] { On_Recent_Command_File(); }));
    Find_Menu("File")->insert(*item, Command_File_Item_Position);
    item->show();
    window.Command_File_Item = item;
    // The item's handler captures no name; On_Recent_Command_File reads this variable when the
    // item is clicked.
    Recent_Command_File = Text_Characters::First(name, Recent_Command_File_Capacity);
}

void On_Recent_Command_File() { Callback_Support::Open_File(Recent_Command_File); }

void Show_Help_Topic() {
    Main_Window_Record& window = *Main_Window;
    Gtk::TextIter start, end;
    std::string subject;
    // Selected output text goes before the command line. Without a selection, or if it yields no
    // word, the first word of the entry is used; if that is empty too, help opens with an empty
    // subject.
    if (window.Output_Buffer->get_selection_bounds(start, end))
        subject = First_Word(window.Output_Buffer->get_text(start, end).raw());
    if (subject.empty()) subject = First_Word(window.Command_Entry->get_text().raw());
    Window_Registry::Show("Help_Dialog_Pkg", {subject});
}

void On_New_Scale() {
    if (Scale_Desktop::Current_Length() > 0) {
        Message_Box::Request request;
        request.kind = Message_Box::Kind::Confirmation;
        request.title = Orvel_Intl::Translate("Scale not empty");
        request.message = Orvel_Intl::Translate("Current scale is not empty. Clear it first?");
        request.buttons = Message_Box::OK | Message_Box::Cancel;
        request.default_button = Message_Box::Cancel;
        request.parent = Main_Window;
        // Only OK clears the scale. Any other answer keeps it, and the editor opens in either
        // case. Cancel is the default button, so a hasty Enter loses nothing.
        if (Message_Box::Show(request) == Message_Box::OK) Execute_Command("clear");
    }
    Window_Registry::Show("Edit2_Dialog_Pkg", {"true"});
}

void On_Command_History_Toggled() {
    if (Main_Window->History_Check_Item->get_active())
        Commands_Window_Pkg::Show_Window();
    else
        Commands_Window_Pkg::Hide_Window();
}

void On_Scale_Window_Toggled() {
    // The Scale window comes with the scale memories' subsystem: it registers "Scale_Window_Pkg"
    // and takes "show" or "close".
    const bool active = Main_Window->Scale_Window_Check_Item->get_active();
    // Showing is passed on even if the window isn't registered, whereas closing is then skipped,
    // as there is nothing to close.
    if (active)
        Window_Registry::Show("Scale_Window_Pkg", {"show"});
    else if (Window_Registry::Is_Registered("Scale_Window_Pkg"))
        Window_Registry::Show("Scale_Window_Pkg", {"close"});
}

std::function<void()> Menu_Handler(std::string_view name, const Window_Registry::Arguments& arguments) {
    using Handler = std::function<void(const Window_Registry::Arguments&)>;
    // Wraps a function without parameters so that it fits the table and ignores the arguments. It
    // takes a plain function pointer, so a lambda given to it must not capture anything.
    auto plain = [](void (*f)()) { return Handler([f](const Window_Registry::Arguments&) { f(); }); };
    // Built once, at the first call. std::less<> lets find take the string_view without making a
    // string.
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"Save_Settings_And_Quit", plain([] { Save_Settings_And_Quit(); })},
        {"Open_With_Chooser",
         [](const Window_Registry::Arguments& kind) { Open_With_Chooser(kind.empty() ? "all" : kind.front()); }},
        {"On_Save_Scale", plain(On_Save_Scale)},
        {"Save_Scale_As", plain(Save_Scale_As)},
        {"On_Send_Synth_Tuning", plain(On_Send_Synth_Tuning)},
        {"On_Change_Directory", plain(On_Change_Directory)},
        {"On_File_Output", plain(On_File_Output)},
        {"On_Save_Window_Text", plain(On_Save_Window_Text)},
        {"On_Import_Zip", plain(On_Import_Zip)},
        {"On_Execute_Command_File", plain(On_Execute_Command_File)},
        {"On_Play_Scale", plain(On_Play_Scale)},
        {"On_New_Scale", plain(On_New_Scale)},
        {"Show_If_Not_Empty", Show_If_Not_Empty},
        {"Show_Scale_Html", plain(Show_Scale_Html)},
        {"On_Command_History_Toggled", plain(On_Command_History_Toggled)},
        {"On_Scale_Window_Toggled", plain(On_Scale_Window_Toggled)},
        {"On_Toolbar_Toggled", plain(On_Toolbar_Toggled)},
        {"On_Clear_Commands_Window", plain([] { Commands_Window_Pkg::Clear(); })},
        {"On_Show_Et_Differences", plain(On_Show_Et_Differences)},
        {"On_Show_Interval_Et_Differences", plain(On_Show_Interval_Et_Differences)},
        {"On_Interval_Names", plain(On_Interval_Names)},
        {"Smaller_Font", plain([] { Step_Font_Size(-1); })},
        {"Larger_Font", plain([] { Step_Font_Size(+1); })},
        {"Normal_Font_Size", plain(Normal_Font_Size)},
        {"Show_Help_Topic", plain(Show_Help_Topic)},
        {"On_Readme", plain(On_Readme)},
    };
    const auto found = handlers.find(name);
    // An unknown name gives an empty function; the caller must test for it, since calling it
    // throws std::bad_function_call.
    if (found == handlers.end()) return {};
    // Handler and arguments are copied into the result, so it can be connected to a signal and
    // outlive the caller's argument list.
    return [handler = found->second, arguments] { handler(arguments); };
}

}  // namespace Main_Window_Pkg::Callbacks
