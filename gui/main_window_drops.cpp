// Files and text dropped on the main window, its output view and its command entry. Dropped scale
// files load into consecutive scale memories, a folder becomes the current directory, a sequence
// file goes to the retuning window, other files open by their kind, web addresses go to the
// browser and other text is appended to the current scale as a line of pitches.
#include <gtkmm/selectiondata.h>

#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/os_command.hpp"
#include "gui/callback_support.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_callbacks.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Main_Window_Pkg::Callbacks {

namespace {

using Callback_Support::Execute_Command;
using Callback_Support::Is_Plain_Web_Address;

void Show_Command_History() {
    if (Main_Window != nullptr) Main_Window->History_Check_Item->set_active(true);
}

// A dropped file: N counts the scale files loaded so far.
void Process_Dropped_File(const std::string& file, int& loaded_scales) {
    const Text_View name(file);
    if (File_Name_Utilities::Has_Extension(name, "orv", false)) {
        const auto quoted = Callback_Support::Quoted_File_Name(file);
        if (!quoted) return;
        Execute_Command("load " + *quoted + Int_Utilities::Image(loaded_scales));
        Callback_Support::Show_Scale();
        ++loaded_scales;
    } else if (File_Name_Utilities::Has_Extension(name, "seq", false)) {
        // The retuning window in its sequence-to-MIDI form, the file as its input.
        Window_Registry::Show("Retune_Dialog_Pkg", {"false", "false", file});
    } else if (Os_Command::Is_Directory(file)) {
        if (const auto quoted = Callback_Support::Quoted_File_Name(file)) Execute_Command("cd " + *quoted);
    } else {
        Callback_Support::Open_File(file);
        Show_Command_History();
    }
}

// Runs before the widget's own handler of "drag-motion" or "drag-drop" (the signal's name is the
// data) and keeps it from running; the drag counts as handled.
gboolean Skip_Own_Drag_Handler(GtkWidget* widget, GdkDragContext*, gint, gint, guint, gpointer signal) {
    g_signal_stop_emission_by_name(widget, static_cast<const char*>(signal));
    return TRUE;
}

}  // namespace

bool Is_Usable_Drop(const Gtk::SelectionData& data) { return data.get_length() > 0 && data.get_format() == 8; }

void Process_Dropped_Text(std::string_view text) {
    int loaded_scales = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string token(text.substr(start, end - start));
        start = end + 1;
        if (token.empty()) continue;
        if (token.rfind("file:", 0) == 0) {
            std::string file;
            try {
                file = Glib::filename_from_uri(token);
            } catch (const Glib::Error&) {
                Scale_Win_Interface::Put_Error("Not a file address: ", token);
                continue;
            }
            Process_Dropped_File(file, loaded_scales);
        } else if (token.rfind("http", 0) == 0) {
            if (Is_Plain_Web_Address(token))
                Execute_Command("@browse \"" + token + "\"");
            else
                Scale_Win_Interface::Put_Error("Not a plain web address: ", token);
        } else {
            Execute_Command("append/line " + token);
            Show_Command_History();
        }
    }
    if (loaded_scales >= 2) Show_Command_History();
}

void Process_Entry_Drop(std::string_view text) {
    std::string_view trimmed = text;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t')) trimmed.remove_prefix(1);
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.remove_suffix(1);
    const std::string name(trimmed);
    const std::string_view extension = File_Name_Utilities::Extension(Text_View(name)).Chars();
    bool plain_name = (extension.size() == 3 || extension.size() == 4) && name.rfind("file:", 0) != 0;
    for (const char c : extension)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) plain_name = false;
    if (plain_name)
        Callback_Support::Open_File(name);
    else
        Process_Dropped_Text(text);
}

void On_Drag_Data_Received(const Glib::RefPtr<Gdk::DragContext>& context, const Gtk::SelectionData& data, guint time) {
    if (!Is_Usable_Drop(data)) {
        context->drag_finish(false, false, time);
        return;
    }
    // Finished before the commands run: the source need not wait for them.
    context->drag_finish(true, false, time);
    Process_Dropped_Text(data.get_data_as_string());
}

void On_Entry_Drag_Data_Received(const Glib::RefPtr<Gdk::DragContext>& context, const Gtk::SelectionData& data,
                                 guint time) {
    if (!Is_Usable_Drop(data)) {
        context->drag_finish(false, false, time);
        return;
    }
    context->drag_finish(true, false, time);
    Process_Entry_Drop(data.get_data_as_string());
}

void Make_Drop_Target(Gtk::Widget& widget, bool entry) {
    using Callback_Support::Guarded;
    const std::vector<Gtk::TargetEntry> targets = {Gtk::TargetEntry("STRING"), Gtk::TargetEntry("text/plain"),
                                                   Gtk::TargetEntry("text/uri-list")};
    widget.drag_dest_set(targets, Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_COPY | Gdk::ACTION_MOVE);
    // The target's own judgement of a drag and its own drop do not run: the default motion has
    // accepted what the targets offer, and the default drop has asked for the data once. A
    // read-only text view (the output view) would refuse every drag in its own motion handler,
    // and an entry would ask for the data a second time in its own drop handler, so that the
    // drop ran twice.
    for (const char* own : {"drag-motion", "drag-drop"})
        g_signal_connect(widget.gobj(), own, G_CALLBACK(Skip_Own_Drag_Handler), const_cast<char*>(own));
    // Before the widget's own handler, which would insert the text; the drop is ours alone.
    widget.signal_drag_data_received().connect(
        Guarded([&widget, entry](const Glib::RefPtr<Gdk::DragContext>& context, int, int, const Gtk::SelectionData& data,
                                 guint, guint time) {
            g_signal_stop_emission_by_name(widget.gobj(), "drag-data-received");
            if (entry)
                On_Entry_Drag_Data_Received(context, data, time);
            else
                On_Drag_Data_Received(context, data, time);
        }),
        false);
}

}  // namespace Main_Window_Pkg::Callbacks
