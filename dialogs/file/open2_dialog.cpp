#include "dialogs/file/open2_dialog.hpp"

#include <glibmm/convert.h>
#include <glibmm/main.h>
#include <glibmm/miscutils.h>
#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/separatormenuitem.h>

#include <algorithm>
#include <cctype>

#include "desktop/scale_desktop.hpp"
#include "dialogs/help/help_dialog.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/os_command.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Open2_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;
using Orvel_Intl::Translate;

Glib::RefPtr<Glib::MainLoop> Loop;
bool Going = false;

// Name_Capacity characters at most, cut between two of them.
std::string Cut(std::string text) {
    Text_Characters::Cut(text, Name_Capacity);
    return text;
}

std::string& Folder_Text(Folder folder) {
    static std::string none;
    switch (folder) {
        case Folder::Orv: return Orv_Folder;
        case Folder::Cmd: return Cmd_Folder;
        case Folder::Mid: return Mid_Folder;
        case Folder::Kbm: return Kbm_Folder;
        case Folder::None: break;
    }
    none.clear();
    return none;
}

constexpr std::array<Folder, 4> All_Folders{Folder::Orv, Folder::Cmd, Folder::Mid, Folder::Kbm};

std::string Selected_Name() {
    if (Current_Dialog == nullptr) return {};
    return Current_Dialog->Chooser->get_filename();
}

std::string Current_Folder() {
    if (Current_Dialog == nullptr) return {};
    return Current_Dialog->Chooser->get_current_folder();
}

bool Is_Folder(const std::string& name) {
    try {
        return !name.empty() && Os_Command::Is_Directory(name);
    } catch (const Os_Command::NO_SUCCESS&) {
        return false;
    }
}

// A file (not a folder) is selected.
bool File_Selected() {
    const std::string name = Selected_Name();
    return !name.empty() && !Is_Folder(name);
}

void Store_Position() {
    if (Current_Dialog != nullptr) Callback_Support::Store_Frame_Position(*Current_Dialog, "Open_Dialog_Pos");
}

void Show_Description(const std::string& text) {
    Open_Dialog_Record* dialog = Current_Dialog;
    if (dialog == nullptr || dialog->Description_Entry->get_editable()) return;
    const std::string shown = Scale_Win_Interface::To_Display_Text(text);
    dialog->Description_Entry->set_text(shown);
    Orvel_Tooltips::Set_Tooltip(*dialog->Description_Entry, shown.empty() ? Translate("(empty)") : shown);
}

void Submit_With_Name(std::string_view verb) {
    Callback_Support::Execute_Command(std::string(verb) + " " + Scale_Desktop::Quoted_If_Needed(Selected_Name()));
}

void Append_Item(Gtk::Menu& menu, const Main_Window_Pkg::Parts::Popup_Row& row, bool sensitive) {
    Gtk::MenuItem* item = Main_Window_Pkg::Parts::New_Popup_Item(row);
    if (*row.tooltip != '\0') Orvel_Tooltips::Set_Tooltip(*item, row.tooltip);
    item->set_sensitive(sensitive);
    item->signal_activate().connect(Guarded([code = row.code] { Callbacks::On_Menu_Item(code); }));
    menu.append(*item);
}

}  // namespace

std::string With_Default_Extension(std::string name, std::string_view kind, bool save) {
    if (!save || kind.size() != 3 || kind == "dir" || kind == "all" || name.empty()) return name;
    const std::size_t slash = name.find_last_of('/');
    const std::string_view simple = std::string_view(name).substr(slash == std::string::npos ? 0 : slash + 1);
    if (simple.find('.') == std::string_view::npos) name += "." + std::string(kind);
    return name;
}

namespace Callbacks {

void Destroy() {
    Open_Dialog_Record* dialog = Current_Dialog;
    if (dialog == nullptr || Going) return;
    Going = true;
    Orvel_Ini::Set_Integer_Pair("Open_Dialog_Size", dialog->get_allocated_width(), dialog->get_allocated_height());
    for (Folder folder : All_Folders) Orvel_Ini::Set_String(Folder_Key(folder), Folder_Text(folder));
    dialog->hide();
    if (Loop) Loop->quit();
}

void Preview(const std::string& name) {
    Open_Dialog_Record* dialog = Current_Dialog;
    if (dialog == nullptr) return;
    const Open2_Dialog_Pkg::Preview preview = Preview_Of(name);
    if (dialog->Show_Button != nullptr) dialog->Show_Button->set_sensitive(preview.show_sensitive);
    dialog->Information_Label->set_text(Scale_Win_Interface::To_Display_Text(preview.kind_label));
    dialog->Size_Caption->set_sensitive(preview.size_caption);
    dialog->Size_Label->set_text(Scale_Win_Interface::To_Display_Text(preview.size_text));
    Show_Description(preview.description.value_or(""));
}

void Accept() {
    Open_Dialog_Record* dialog = Current_Dialog;
    if (dialog == nullptr) return;
    const std::string name = Selected_Name();
    const std::string folder = Current_Folder();
    if (!dialog->Settings.is_dir && !name.empty()) {
        bool is_folder = false;
        try {
            is_folder = Os_Command::Is_Directory(name);
        } catch (const Os_Command::NO_SUCCESS&) {
            Message_Box::Show({Message_Box::Kind::Error, Translate("Error opening directory \"") + name + "\"", "",
                               Message_Box::OK | Message_Box::Help, Message_Box::OK,
                               Translate("Probably no permission to open"), dialog});
            return;
        }
        if (is_folder) {
            dialog->Chooser->set_current_folder(Os_Command::Host_Path(name));
            return;
        }
    }
    const std::string chosen = With_Default_Extension(name, dialog->Settings.kind_text, dialog->Settings.action == Action::Save);
    if (!Text_Characters::Fits(chosen, Name_Capacity)) {
        std::string shown(Text_Characters::First(chosen, 40));
        shown.append("...");
        Scale_Win_Interface::Put_Error("File name too long: ", shown);
        return;
    }
    Accepted = true;
    Chosen_Name = chosen;
    if (dialog->Description_Entry->get_editable())
        Description = Cut(Callback_Support::To_Program_Text(dialog->Description_Entry->get_text().raw()));
    if (const Folder remembered = Folder_Of_Name(chosen); remembered != Folder::None) Folder_Text(remembered) = Cut(folder);
    g_usleep(10000);
    Store_Position();
    Destroy();
}

void Show_File() {
    Open_Dialog_Record* dialog = Current_Dialog;
    if (dialog == nullptr) return;
    const std::string name = Selected_Name();
    const Show_Action action = Show_Action_Of(name);
    if (action.open_file)
        Callback_Support::Open_File(name);
    else
        Callback_Support::Execute_Command(action.line);
    if (!name.empty() && Current_Dialog != nullptr) Current_Dialog->Chooser->grab_focus();
}

void Popup_Action_Menu() {
    Open_Dialog_Record* dialog = Current_Dialog;
    if (dialog == nullptr) return;
    using Row = Main_Window_Pkg::Parts::Popup_Row;
    const bool directory_mode = dialog->Settings.is_dir;
    const std::string name = Selected_Name();
    const bool selected = File_Selected();
    const bool show_sensitive = dialog->Show_Button != nullptr && dialog->Show_Button->get_sensitive();
    const std::string extension = std::string(File_Name_Utilities::Extension(name).Chars());
    const auto lower_is = [&extension](std::string_view wanted) {
        return extension.size() == wanted.size() &&
               std::equal(extension.begin(), extension.end(), wanted.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    const Help_Topic help = Help_Topic_Of(dialog->Settings);
    auto menu = std::make_unique<Gtk::Menu>();
    if (!directory_mode)
        Append_Item(*menu, Row{'S', "_Show", false, "watch16.png", "", "Show contents in main window as text, without opening"},
                    show_sensitive);
    Append_Item(*menu, Row{'P', "Show _data", false, "docprops.png", "", "Show scale quantities and properties in main window"},
                selected && lower_is("orv"));
    Append_Item(*menu, Row{'T', "_Type", false, "textline.png", "", "Show contents in main window as text, without opening"},
                selected && !lower_is("exe"));
    menu->append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
    if (!directory_mode)
        Append_Item(*menu, Row{'E', "gtk-edit", true, "", "", "Edit file with @edit"}, !name.empty() && show_sensitive);
    Append_Item(*menu, Row{'D', "gtk-delete", true, "", "", ""}, selected);
    menu->append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
    Append_Item(*menu, Row{'M', "Show files in directory in _main window", false, "docs.png", "", ""}, true);
    Append_Item(*menu, Row{'V', "Sho_w scale files in directory...", false, "docs.png", "", ""}, true);
    Gtk::MenuItem* help_item = Main_Window_Pkg::Parts::New_Popup_Item(Row{'H', "gtk-help", true, "", "", ""});
    help_item->set_tooltip_text(help.tooltip);
    help_item->signal_activate().connect(Guarded([] { On_Menu_Item('H'); }));
    menu->append(*help_item);
    menu->attach_to_widget(*dialog);
    menu->show_all();
    if (GdkEvent* event = gtk_get_current_event()) {
        gdk_event_free(event);
        menu->popup_at_pointer(nullptr);
    } else {
        menu->popup_at_widget(dialog->Menu_Button, Gdk::GRAVITY_NORTH_WEST, Gdk::GRAVITY_SOUTH_WEST, nullptr);
    }
    dialog->Action_Menu = std::move(menu);
}

void On_Menu_Item(char code) {
    Open_Dialog_Record* dialog = Current_Dialog;
    if (dialog == nullptr) return;
    if (dialog->Action_Menu) dialog->Action_Menu->popdown();
    const std::string name = Selected_Name();
    switch (code) {
        case 'S':
            Show_File();
            break;
        case 'P':
            Submit_With_Name("show data");
            break;
        case 'T':
            Submit_With_Name("type");
            break;
        case 'E':
            if (Callback_Support::Check_Edit_Cmd()) Callback_Support::Edit_File(name);
            break;
        case 'D': {
            // A name holding a double quote cannot be written in a command line: the one-line error.
            const std::optional<std::string> quoted = Callback_Support::Quoted_File_Name(name);
            if (!quoted) break;
            const Message_Box::Button answer =
                Message_Box::Show({Message_Box::Kind::Confirmation, Translate("Delete the file ") + name + "?", "",
                                   Message_Box::OK | Message_Box::Cancel, Message_Box::OK, "", dialog});
            if (answer != Message_Box::OK) break;
            Callback_Support::Execute_Command("remove " + *quoted);
            Show_Description("");
            break;
        }
        case 'M':
            Callback_Support::Execute_Command(
                "directory " + Scale_Desktop::Quoted_If_Needed(File_Name_Utilities::Compose(Current_Folder(), "*.*")));
            break;
        case 'V': {
            const std::string mask = File_Name_Utilities::Compose(Current_Folder(), "*.orv");
            Store_Position();
            Destroy();
            Window_Registry::Show("Dir_Dialog_Pkg", {mask});
            break;
        }
        case 'H': {
            const std::string topic = Help_Topic_Of(dialog->Settings).topic;
            Store_Position();
            Destroy();
            Help_Dialog_Pkg::Gtk_New(topic);
            break;
        }
        default:
            break;
    }
}

void On_Cancel() {
    Store_Position();
    Destroy();
}

bool On_Key_Press(GdkEventKey* event) {
    if (event == nullptr) return false;
    if (event->keyval == GDK_KEY_Escape) {
        Destroy();
        return true;
    }
    if (event->keyval == GDK_KEY_F10 && (event->state & (GDK_MOD1_MASK | GDK_SHIFT_MASK)) != 0) {
        Popup_Action_Menu();
        return true;
    }
    // Every other key goes on to the chooser (Tab, Enter, typing a name).
    return false;
}

}  // namespace Callbacks

namespace {

// Builds the dialog's widgets for the kind (everything before it is shown).
void Build(Open_Dialog_Record& dialog, std::string_view title, const std::string& proposed, const std::string* description,
           Gtk::Window& parent) {
    const Kind_Settings& k = dialog.Settings;
    dialog.set_title(title.empty() ? k.title : std::string(title));
    dialog.set_resizable(true);
    dialog.set_modal(true);
    Gtk::Box& content = *dialog.get_content_area();

    const Gtk::FileChooserAction action = k.action == Action::Select_Folder ? Gtk::FILE_CHOOSER_ACTION_SELECT_FOLDER
                                          : k.action == Action::Save        ? Gtk::FILE_CHOOSER_ACTION_SAVE
                                                                            : Gtk::FILE_CHOOSER_ACTION_OPEN;
    dialog.Chooser = Gtk::manage(new Gtk::FileChooserWidget(action));
    content.pack_start(*dialog.Chooser, Gtk::PACK_EXPAND_WIDGET, 0);

    // Shortcut folders: the home directory, then the remembered scale and mapping folders.
    for (const std::string& folder : {Scale_Home::Home_File(""), Orv_Folder, Kbm_Folder}) {
        if (folder.empty()) continue;
        try {
            dialog.Chooser->add_shortcut_folder(folder);
        } catch (const Glib::Error&) {
        }
    }
    // The sixteen filters.
    for (int i = 0; i < Filter_Count; ++i) {
        const Filter_Row& row = Filters()[static_cast<std::size_t>(i)];
        Glib::RefPtr<Gtk::FileFilter> filter = Gtk::FileFilter::create();
        filter->set_name(Translate(row.name));
        for (std::string_view pattern : row.patterns) filter->add_pattern(std::string(pattern));
        for (std::string_view type : row.mime_types) filter->add_mime_type(std::string(type));
        if (row.rational)
            filter->add_custom(Gtk::FILE_FILTER_FILENAME, Guarded(
                                                              [&dialog](const Gtk::FileFilter::Info& info) {
                                                                  return dialog.Rational_Filter.Shows(info.filename);
                                                              },
                                                              false));
        dialog.Chooser->add_filter(filter);
        dialog.Filters[static_cast<std::size_t>(i)] = filter;
    }
    dialog.Chooser->set_filter(dialog.Filters[static_cast<std::size_t>(k.filter)]);

    // Row one: the caption of the entry, then from the right the size, "Size:" and the kind line.
    auto* row_one = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    content.pack_start(*row_one, Gtk::PACK_SHRINK, 4);
    Gtk::Label* caption = Globals::New_Label("_Description:");
    row_one->pack_start(*caption, Gtk::PACK_SHRINK, 0);
    auto* size_frame = Gtk::manage(new Gtk::Frame());
    size_frame->set_shadow_type(Gtk::SHADOW_IN);
    dialog.Size_Label = Gtk::manage(new Gtk::Label(""));
    dialog.Size_Label->set_margin_start(8);
    dialog.Size_Label->set_margin_end(8);
    size_frame->add(*dialog.Size_Label);
    row_one->pack_end(*size_frame, Gtk::PACK_SHRINK, 0);
    dialog.Size_Caption = Gtk::manage(new Gtk::Label(Translate("Size:")));
    row_one->pack_end(*dialog.Size_Caption, Gtk::PACK_SHRINK, 0);
    dialog.Information_Label = Gtk::manage(new Gtk::Label(""));
    row_one->pack_end(*dialog.Information_Label, Gtk::PACK_SHRINK, 10);

    // Row two: the entry and the menu button.
    auto* row_two = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    content.pack_start(*row_two, Gtk::PACK_SHRINK, 0);
    dialog.Description_Entry = Gtk::manage(new Gtk::Entry());
    row_two->pack_start(*dialog.Description_Entry, Gtk::PACK_EXPAND_WIDGET, 0);
    caption->set_mnemonic_widget(*dialog.Description_Entry);
    dialog.Description_Entry->set_activates_default(true);
    dialog.Menu_Button = Gtk::manage(new Gtk::Button());
    dialog.Menu_Button->set_image(*Globals::Image_From_File("menulist.png"));
    dialog.Menu_Button->set_label(Translate("Menu"));
    dialog.Menu_Button->set_always_show_image(true);
    dialog.Menu_Button->set_relief(Gtk::RELIEF_NONE);
    Orvel_Tooltips::Set_Tooltip(*dialog.Menu_Button, Translate("Open dialog menu") + "  Alt+F10  Shift+F10");
    dialog.Menu_Button->signal_clicked().connect(Guarded([] { Callbacks::Popup_Action_Menu(); }));
    row_two->pack_end(*dialog.Menu_Button, Gtk::PACK_SHRINK, 0);

    // The buttons: OK (the default), Cancel, and Show outside the folder kind.
    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_spacing(25);
    buttons->set_border_width(6);
    content.pack_end(*buttons, Gtk::PACK_SHRINK, 0);
    dialog.Ok_Button = Globals::Stock_Button("gtk-ok");
    buttons->pack_start(*dialog.Ok_Button, true, true, 0);
    dialog.Ok_Button->set_can_default(true);
    dialog.Ok_Button->signal_clicked().connect(Guarded([] { Callbacks::Accept(); }));
    dialog.Cancel_Button = Globals::Stock_Button("gtk-cancel");
    buttons->pack_start(*dialog.Cancel_Button, true, true, 0);
    dialog.Cancel_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Cancel(); }));
    if (k.show_button) {
        dialog.Show_Button = Gtk::manage(new Gtk::Button(Translate("_Show"), true));
        dialog.Show_Button->set_image(*Globals::Image_From_File("watch.png"));
        dialog.Show_Button->set_always_show_image(true);
        dialog.Show_Button->set_sensitive(k.action == Action::Save);
        Orvel_Tooltips::Set_Tooltip(*dialog.Show_Button, "Show contents in main window as text, without opening");
        dialog.Show_Button->signal_clicked().connect(Guarded([] { Callbacks::Show_File(); }));
        buttons->pack_start(*dialog.Show_Button, true, true, 0);
    }

    // Geometry: the stored size, and the stored position when it lies on the screen.
    const auto [width, height] = Orvel_Ini::Get_Integer_Pair("Open_Dialog_Size", 700, 700);
    dialog.set_default_size(width, height);
    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Open_Dialog_Pos", -1, -1);
    if (x >= 0 && x < Globals::Screen_Width())
        dialog.move(x, y);
    else
        dialog.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);

    // The description, the overwrite question, the kind's name and folder.
    const bool editable = k.editable || description != nullptr;
    const std::string initial = description != nullptr ? *description : std::string();
    dialog.Description_Entry->set_text(Scale_Win_Interface::To_Display_Text(initial));
    dialog.Description_Entry->set_editable(editable);
    dialog.Description_Entry->set_can_focus(editable);
    if (editable && !k.entry_tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*dialog.Description_Entry, k.entry_tooltip);
    if (k.action == Action::Save) dialog.Chooser->set_do_overwrite_confirmation(true);
    const std::string start = k.start_folder == Folder::None ? std::string() : Folder_Text(k.start_folder);
    if (start.empty() || !dialog.Chooser->set_current_folder(Os_Command::Host_Path(start))) dialog.Chooser->set_current_folder(Glib::get_current_dir());
    if (!proposed.empty() && proposed.find('/') != std::string::npos) {
        dialog.Chooser->set_filename(Os_Command::Host_Path(proposed));
    } else if (k.action == Action::Save) {
        const std::string name = proposed.empty() ? k.proposed_name : proposed;
        if (!name.empty()) dialog.Chooser->set_current_name(Scale_Win_Interface::To_Display_Text(name));
    }
    if (k.action == Action::Save) dialog.Description_Entry->set_name("fileentry");

    // Showing, then the chooser's own signals.
    Callback_Support::Present_Window(parent);
    dialog.set_transient_for(parent);
    dialog.show_all();
    dialog.Ok_Button->grab_default();
    dialog.Chooser->signal_selection_changed().connect(Guarded([] { Callbacks::Preview(Selected_Name()); }));
    dialog.Chooser->signal_file_activated().connect(Guarded([] { Callbacks::Accept(); }));
    dialog.Chooser->signal_key_press_event().connect(Guarded([](GdkEventKey* event) { return Callbacks::On_Key_Press(event); }, false),
                                                     false);
    // The close box: the position is stored (not for Escape, which the dialog turns into a close).
    dialog.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            bool escape = false;
            if (GdkEvent* event = gtk_get_current_event()) {
                escape = event->type == GDK_KEY_PRESS && event->key.keyval == GDK_KEY_Escape;
                gdk_event_free(event);
            }
            if (!escape) Store_Position();
            Callbacks::Destroy();
            return true;
        },
        true));
    // A response from outside (a test, the window manager's close): Cancel.
    dialog.signal_response().connect(Guarded([](int response) {
        if (response == Gtk::RESPONSE_CANCEL || response == Gtk::RESPONSE_CLOSE) Callbacks::On_Cancel();
    }));
}

}  // namespace

bool Select_File(std::string_view kind, bool save, std::string_view title, std::string& name, Gtk::Window* parent,
                 std::string* description) {
    if (parent == nullptr && Main_Window_Pkg::Main_Window != nullptr) parent = Main_Window_Pkg::Main_Window;
    if (parent == nullptr) throw CONSTRAINT_ERROR();
    if (Current_Dialog != nullptr) return false;  // one chooser at a time
    for (Folder folder : All_Folders) Folder_Text(folder) = Cut(Orvel_Ini::Get_String(Folder_Key(folder), ""));
    auto dialog = std::make_unique<Open_Dialog_Record>();
    dialog->Settings = Kind_Of(kind, save, Scale_Desktop::Current_Length());
    dialog->Settings.kind_text = std::string(kind);
    Current_Dialog = dialog.get();
    Going = false;
    Accepted = false;
    try {
        Build(*dialog, title, name, description, *parent);
        Loop = Glib::MainLoop::create(false);
        Loop->run();
    } catch (...) {
        Loop.reset();
        Current_Dialog = nullptr;
        throw;
    }
    Loop.reset();
    Current_Dialog = nullptr;
    dialog.reset();
    if (!Accepted) return false;
    name = Chosen_Name;
    if (description != nullptr) *description = Description;
    return true;
}

void Install() {
    File_Chooser::Install([](const File_Chooser::Request& request) -> std::optional<std::string> {
        std::string name = request.name;
        if (!Select_File(request.kind, request.save, request.title, name, request.parent, request.description))
            return std::nullopt;
        return name;
    });
}

}  // namespace Open2_Dialog_Pkg
