#include "dialogs/file/open2_dialog.hpp"

#include <gtkmm/box.h>
#include <gtkmm/entry.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/label.h>

#include "foundation/orvel_intl.hpp"
#include "gui/file_chooser.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"

namespace Open2_Dialog_Pkg {

namespace {

bool Any_File(std::string_view kind) { return kind.empty() || kind == "all"; }

// The setting that keeps the starting folder of a kind; empty for the other kinds.
std::string Folder_Setting(std::string_view kind) {
    if (kind == "orv") return "Open_Dialog_Orv_Path";
    if (kind == "cmd") return "Open_Dialog_Cmd_Path";
    if (kind == "mid") return "Open_Dialog_Mid_Path";
    if (kind == "kbm") return "Open_Dialog_Kbm_Path";
    return {};
}

}  // namespace

std::string Pattern_Of(std::string_view kind) {
    if (kind == "dir") return {};
    if (Any_File(kind)) return "*";
    return "*." + std::string(kind);
}

std::string With_Default_Extension(std::string name, std::string_view kind, bool save) {
    if (!save || Any_File(kind) || kind == "dir" || name.empty()) return name;
    const std::size_t slash = name.find_last_of('/');
    const std::string_view simple = std::string_view(name).substr(slash == std::string::npos ? 0 : slash + 1);
    if (simple.find('.') == std::string_view::npos) name += "." + std::string(kind);
    return name;
}

std::string Title_Of(std::string_view kind, bool save) {
    if (kind == "dir") return Orvel_Intl::Translate("Select a folder");
    const std::string what = Any_File(kind) ? Orvel_Intl::Translate("any file") : Pattern_Of(kind);
    return (save ? Orvel_Intl::Translate("Save as") : Orvel_Intl::Translate("Open")) + " " + what;
}

bool Select_File(std::string_view kind, bool save, std::string_view title, std::string& name, Gtk::Window* parent,
                 std::string* description) {
    const bool folder = kind == "dir";
    const Gtk::FileChooserAction action = folder ? Gtk::FILE_CHOOSER_ACTION_SELECT_FOLDER
                                          : save ? Gtk::FILE_CHOOSER_ACTION_SAVE
                                                 : Gtk::FILE_CHOOSER_ACTION_OPEN;
    Gtk::FileChooserDialog dialog(title.empty() ? Title_Of(kind, save) : std::string(title), action);
    if (parent != nullptr) dialog.set_transient_for(*parent);
    dialog.add_button(Orvel_Intl::Translate_Gtk("_Cancel"), Gtk::RESPONSE_CANCEL);
    dialog.add_button(save ? Orvel_Intl::Translate_Gtk("_Save") : Orvel_Intl::Translate_Gtk("_Open"), Gtk::RESPONSE_OK);
    dialog.set_default_response(Gtk::RESPONSE_OK);
    dialog.set_do_overwrite_confirmation(true);
    if (!folder) {
        Glib::RefPtr<Gtk::FileFilter> filter = Gtk::FileFilter::create();
        filter->set_name(Pattern_Of(kind));
        filter->add_pattern(Pattern_Of(kind));
        dialog.add_filter(filter);
        if (!Any_File(kind)) {
            Glib::RefPtr<Gtk::FileFilter> all = Gtk::FileFilter::create();
            all->set_name(Orvel_Intl::Translate("All files"));
            all->add_pattern("*");
            dialog.add_filter(all);
        }
    }
    const std::string setting = Folder_Setting(kind);
    const std::string start = setting.empty() ? std::string() : Orvel_Ini::Get_String(setting, "");
    if (!start.empty() && Glib::file_test(start, Glib::FILE_TEST_IS_DIR)) dialog.set_current_folder(start);
    if (!name.empty()) {
        if (name.find('/') != std::string::npos)
            dialog.set_filename(name);
        else if (save)
            dialog.set_current_name(Glib::filename_display_name(name));
    }
    Gtk::Box description_box(Gtk::ORIENTATION_HORIZONTAL, 6);
    Gtk::Label description_label(Orvel_Intl::Translate("_Description:"), true);
    Gtk::Entry description_entry;
    if (description != nullptr) {
        description_entry.set_text(Scale_Win_Interface::To_Display_Text(*description));
        description_label.set_mnemonic_widget(description_entry);
        description_box.pack_start(description_label, Gtk::PACK_SHRINK, 0);
        description_box.pack_start(description_entry, Gtk::PACK_EXPAND_WIDGET, 0);
        description_box.show_all();
        dialog.set_extra_widget(description_box);
    }
    if (dialog.run() != Gtk::RESPONSE_OK) return false;
    const std::string chosen = With_Default_Extension(dialog.get_filename(), kind, save);
    if (chosen.empty()) return false;
    if (chosen.size() > Name_Capacity) {
        std::string shown(chosen, 0, 40);
        shown.append("...");
        Scale_Win_Interface::Put_Error("File name too long: ", shown);
        return false;
    }
    name = chosen;
    if (description != nullptr) *description = Scale_Win_Interface::From_Display_Text(description_entry.get_text().raw());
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
