/*
 * Shows one folder at a time as rows of a list store and turns clicks, keys and toolbar commands
 * into navigation, playback or deletion. The window and at most one delete question live in
 * file-level pointers, and the free functions work through them; the helpers that fill the list
 * need the window to exist already. Every change of folder goes through Picker_Set_Folder, which
 * clears and refills the list and then moves the drive box to the matching volume. Paths are built
 * as folder plus real name, which relies on the folder ending in "/".
 */
#include "player/gui/file_picker.hpp"

#include <gdk/gdkkeysyms.h>
#include <gdkmm/screen.h>
#include <giomm/contenttype.h>
#include <giomm/file.h>
#include <giomm/fileenumerator.h>
#include <giomm/fileinfo.h>
#include <giomm/volumemonitor.h>
#include <glib/gstdio.h>
#include <glibmm/convert.h>
#include <glibmm/fileutils.h>
#include <glibmm/main.h>
#include <glibmm/miscutils.h>
#include <giomm/themedicon.h>
#include <gtkmm/box.h>
#include <gtkmm/cellrendererpixbuf.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/liststore.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separatortoolitem.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/treeview.h>
#include <gtkmm/treeviewcolumn.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "player/gui/app.hpp"
#include "player/gui/guarded.hpp"
#include "player/gui/gui_text.hpp"
#include "player/gui/settings_store.hpp"
#include "player/picker_rules.hpp"

namespace Tembrix {

namespace {

// The list's columns at their widths (Name, Size, Title, Date), and the window that holds them.
constexpr int Column_Widths[4] = {150, 55, 200, 100};
// 545 in all. Place_Beside also uses it to keep the window on the screen, so it must change
// together with the column widths.
constexpr int Picker_Width = 150 + 55 + 200 + 100 + 40;
constexpr int Picker_Height = 260;

// Kept as an int in each row; it decides what activating the row does, and Picker_Delete_File
// accepts only File.
enum class Item_Kind { Volume, Folder, File };

// The final "/" of the path matters to Select_Drive: "/media/usb/" does not begin
// "/media/usb2/song/", while "/media/usb" would.
struct Volume {
    std::string name;
    std::string path;  // ends in "/"
};

// "/", the home folder and the mounted volumes.
std::vector<Volume> Volumes() {
    std::vector<Volume> volumes{{"File System", "/"}, {"Home", Picker_As_Folder(Glib::get_home_dir())}};
    for (const Glib::RefPtr<Gio::Mount>& mount : Gio::VolumeMonitor::get()->get_mounts()) {
        const Glib::RefPtr<Gio::File> root = mount->get_root();
        if (!root) continue;
        const std::string path = root->get_path();
        // A mount without a local path is left out, since folders are listed, joined and deleted
        // by path.
        if (path.empty()) continue;
        volumes.push_back({mount->get_name(), Picker_As_Folder(path)});
    }
    return volumes;
}

// The store takes its columns from this record, so a new column must also be added in the
// constructor.
class Columns : public Gtk::TreeModel::ColumnRecord {
public:
    Columns() {
        add(icon);
        add(name);
        add(size);
        add(title);
        add(date);
        add(real);
        add(kind);
    }
    Gtk::TreeModelColumn<Glib::ustring> icon;  // the GIcon as text (g_icon_to_string)
    Gtk::TreeModelColumn<Glib::ustring> name, size, title, date;
    Gtk::TreeModelColumn<std::string> real;  // the entry's file name, or a volume's path
    Gtk::TreeModelColumn<int> kind;
};

// The window together with the state that the free functions share. Its unmanaged widgets are
// members or held in tools_, so they go with the window.
class Picker_Dialog : public Gtk::Window {
public:
    Picker_Dialog();
    Columns columns;
    Glib::RefPtr<Gtk::ListStore> store;
    Gtk::TreeView list;
    Gtk::ComboBoxText drives;
    std::vector<Volume> volumes;
    // Empty for the volumes, else ending in "/" because entry names are appended directly.
    std::string folder;
    // True while code changes the drive box, whose handler then does nothing. Without it,
    // selecting "Home" for "/home/me/midi/" would call Picker_Set_Folder("/home/me/") and leave
    // the subfolder again.
    bool filling_drives = false;

private:
    Gtk::Box box_{Gtk::ORIENTATION_VERTICAL};
    Gtk::Toolbar toolbar_;
    Gtk::ToolItem drive_item_;
    Gtk::ScrolledWindow scroll_;
    std::vector<std::unique_ptr<Gtk::ToolItem>> tools_;
    void Add_Tool(const char* icon, const char* tip, int command);
};

std::unique_ptr<Picker_Dialog> Picker;
std::unique_ptr<Gtk::MessageDialog> Question;
// Fixed when the question opens, so that the answer deletes the file that was named even if the
// selection has moved since.
std::string Question_Path;

void Add_Separator(std::vector<std::unique_ptr<Gtk::ToolItem>>& tools, Gtk::Toolbar& toolbar) {
    tools.push_back(std::make_unique<Gtk::SeparatorToolItem>());
    toolbar.append(*tools.back());
}

void Picker_Command(int command) {
    switch (command) {
    case 1001: Picker_Enter_Folder(".."); break;
    case 1004:
    case 1005:
    case 1006: Picker_Set_View_Style(command); break;
    case 1007: Picker_Delete_File(); break;
    default: break;
    }
}

void Picker_Dialog::Add_Tool(const char* icon, const char* tip, int command) {
    auto button = std::make_unique<Gtk::ToolButton>();
    button->set_icon_name(icon);
    button->set_tooltip_text(tip);
    // The command is captured by value because the handler outlives this call.
    button->signal_clicked().connect([command] { Guarded([&] { Picker_Command(command); }); });
    toolbar_.append(*button);
    tools_.push_back(std::move(button));
}

Picker_Dialog::Picker_Dialog() {
    set_title("File Picker");
    // Room for the four columns at their widths and a few rows below the toolbar.
    set_default_size(Picker_Width, Picker_Height);
    store = Gtk::ListStore::create(columns);
    // The store sorts itself by the shown name, so folders and files stand mixed, and Picker_Rows
    // starts out in this order too.
    store->set_sort_column(columns.name, Gtk::SORT_ASCENDING);
    list.set_model(store);
    {
        Gtk::TreeViewColumn* name = Gtk::manage(new Gtk::TreeViewColumn("Name"));
        Gtk::CellRendererPixbuf* icon = Gtk::manage(new Gtk::CellRendererPixbuf);
        name->pack_start(*icon, false);
        // One renderer draws the icons of all rows, so a row without an icon must set null or it
        // would show the one drawn before. The property takes its own reference, hence the unref
        // here.
        name->set_cell_data_func(*icon, [this](Gtk::CellRenderer* cell, const Gtk::TreeModel::iterator& it) {
            Guarded([&] {
                const Glib::ustring text = (*it)[columns.icon];
                GIcon* gicon = text.empty() ? nullptr : g_icon_new_for_string(text.c_str(), nullptr);
                g_object_set(cell->gobj(), "gicon", gicon, nullptr);
                if (gicon != nullptr) g_object_unref(gicon);
            });
        });
        name->pack_start(columns.name);
        name->set_fixed_width(Column_Widths[0]);
        name->set_resizable(true);
        list.append_column(*name);
    }
    list.append_column("Size", columns.size);
    // Size is column 1 by the order of the appends; Picker_Set_View_Style counts on that order as
    // well.
    if (Gtk::CellRendererText* size = dynamic_cast<Gtk::CellRendererText*>(list.get_column_cell_renderer(1)))
        size->property_xalign() = 1.0;
    list.append_column("Title", columns.title);
    list.append_column("Date", columns.date);
    // Starts at 1 because Name, column 0, got its width above.
    for (int i = 1; i < 4; ++i) {
        list.get_column(i)->set_resizable(true);
        list.get_column(i)->set_min_width(Column_Widths[i]);
    }
    list.get_selection()->set_mode(Gtk::SELECTION_SINGLE);
    list.signal_row_activated().connect([](const Gtk::TreeModel::Path&, Gtk::TreeViewColumn*) {
        Guarded([] { Picker_Activate_Selected(); });
    });
    // Connected ahead of the list's own handler, so Backspace and Delete are taken first; for
    // other keys false lets the list handle arrows, Enter and the rest.
    list.signal_key_press_event().connect(
        [](GdkEventKey* event) { return Guarded([&] { return Picker_Key(event->keyval); }, false); }, false);
    scroll_.add(list);
    scroll_.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);

    drives.set_size_request(140, -1);
    drives.signal_changed().connect([this] {
        Guarded([&] {
            if (filling_drives) return;
            const int at = drives.get_active_row_number();
            // The row number is -1 when no entry is active.
            if (at >= 0 && size_t(at) < volumes.size()) Picker_Set_Folder(volumes[size_t(at)].path);
        });
    });
    drive_item_.add(drives);
    toolbar_.append(drive_item_);
    Add_Tool("go-up", "Up one folder", 1001);
    Add_Separator(tools_, toolbar_);
    Add_Tool("view-grid", "Small icons", 1006);
    Add_Tool("view-list", "List", 1005);
    Add_Tool("view-list-details", "Details", 1004);
    Add_Separator(tools_, toolbar_);
    Add_Tool("edit-delete", "Delete", 1007);
    toolbar_.set_toolbar_style(Gtk::TOOLBAR_ICONS);
    toolbar_.set_icon_size(Gtk::ICON_SIZE_SMALL_TOOLBAR);
    box_.pack_start(toolbar_, Gtk::PACK_SHRINK);
    box_.pack_start(scroll_, Gtk::PACK_EXPAND_WIDGET);
    add(box_);
    // Returning true keeps the toolkit from destroying the window: closing only hides it, and the
    // folder stays available to Picker_Save_Folder. The fallback is true as well, so an exception
    // does not change that.
    signal_delete_event().connect([this](GdkEventAny*) { return Guarded([&] { hide(); return true; }, true); }, false);
}

// Entries are appended in the order of volumes, so a row number of the box is an index into
// volumes. The flag covers the whole refill, since emptying the box can emit its changed signal.
void Fill_Drive_Combo() {
    Picker_Dialog& picker = *Picker;
    picker.filling_drives = true;
    picker.volumes = Volumes();
    picker.drives.remove_all();
    for (const Volume& volume : picker.volumes) picker.drives.append(volume.name);
    picker.filling_drives = false;
}

// The volume that holds the folder (the longest path that begins it).
void Select_Drive(const std::string& folder) {
    // For "/home/me/midi/", "/" matches with length 1 and "/home/me/" with 9, so Home wins. Equal
    // lengths go to the later entry, so a volume mounted at the home folder is preferred to Home.
    // The empty folder matches nothing, and -1 clears the box.
    Picker_Dialog& picker = *Picker;
    int best = -1;
    size_t best_length = 0;
    for (size_t i = 0; i < picker.volumes.size(); ++i) {
        const std::string& path = picker.volumes[i].path;
        if (folder.compare(0, path.size(), path) == 0 && path.size() >= best_length) {
            best = int(i);
            best_length = path.size();
        }
    }
    picker.filling_drives = true;
    picker.drives.set_active(best);
    picker.filling_drives = false;
}

void Add_Row(Item_Kind kind, const std::string& real, const std::string& name, const Glib::RefPtr<Gio::Icon>& icon,
             const std::string& size, const std::string& title, const std::string& date) {
    Picker_Dialog& picker = *Picker;
    // The store is sorted, so the row can move when its name is set; iterators of a list store
    // stay valid through this.
    Gtk::TreeModel::Row row = *picker.store->append();
    row[picker.columns.kind] = int(kind);
    row[picker.columns.real] = real;
    row[picker.columns.name] = name;
    if (icon) {
        // Some icons have no text form; the cell then stays empty and no icon is drawn.
        gchar* text = g_icon_to_string(icon->gobj());
        if (text != nullptr) {
            row[picker.columns.icon] = Glib::ustring(text);
            g_free(text);
        }
    }
    row[picker.columns.size] = size;
    row[picker.columns.title] = title;
    row[picker.columns.date] = date;
}

// The real name of these rows is the whole path, which Picker_Activate_Selected hands to
// Picker_Set_Folder unchanged.
void List_Drives() {
    for (const Volume& volume : Picker->volumes)
        Add_Row(Item_Kind::Volume, volume.path, volume.name, Gio::ThemedIcon::create("drive-harddisk"), "", "Drive", "");
}

// Adds the subfolders and MIDI files of a folder, which must end in "/". When the folder can't be
// opened, the list stays empty and the reason is logged.
void List_Folder(const std::string& folder) {
    Glib::RefPtr<Gio::FileEnumerator> entries;
    try {
        // Only attributes named here are filled in, so each getter used below needs its entry.
        // Symbolic links are followed by default, so a link to a folder is listed as a folder.
        entries = Gio::File::create_for_path(folder)->enumerate_children(
            "standard::name,standard::display-name,standard::type,standard::icon,standard::content-type,"
            "standard::size,time::modified");
    } catch (const Glib::Error& error) {
        Debug_Log("Can't list folder " + folder + ": " + error.what());
        return;
    }
    for (;;) {
        Glib::RefPtr<Gio::FileInfo> info;
        try {
            info = entries->next_file();
        } catch (const Glib::Error&) {
            continue;
        }
        // A null info marks the end of the folder.
        if (!info) break;
        const std::string name = info->get_name();
        if (Picker_Is_Dot_Entry(name)) continue;
        if (info->get_file_type() == Gio::FILE_TYPE_DIRECTORY) {
            Add_Row(Item_Kind::Folder, name, info->get_display_name(), info->get_icon(), "",
                    Gio::content_type_get_description(info->get_content_type()), "");
        } else if (Picker_Is_Midi_File(name)) {
            std::string title;
            Picker_Read_Midi_Title(folder + name, title);
            // The attribute holds seconds since 1970; the date is shown in local time.
            const std::time_t modified = std::time_t(info->get_attribute_uint64("time::modified"));
            std::tm local{};
            localtime_r(&modified, &local);
            Add_Row(Item_Kind::File, name, info->get_display_name(), info->get_icon(), Picker_Size_Text(info->get_size()),
                    Gui_Text(title), Picker_Date_Text(local));
        }
    }
}

// The selected row (false when none).
bool Selected(Gtk::TreeModel::Row& row) {
    if (!Picker) return false;
    Gtk::TreeModel::iterator it = Picker->list.get_selection()->get_selected();
    if (!it) return false;
    // The row points into the store rather than copying its values, so it must not be used once
    // the store is cleared.
    row = *it;
    return true;
}

}  // namespace

std::string Picker_Start_Folder(const std::string& current) {
    std::string stored;
    // A hand-edited setting may lack the final "/" that every folder of the picker has; one that
    // is then too long is not used.
    if (Settings_Read_String(Settings_Subkey, "curdir", stored, Path_Limit + 1)) {
        stored = Picker_As_Folder(stored);
        if (stored.size() <= Path_Limit) return stored;
    }
    return Picker_As_Folder(current);
}

// At the control panel's height, right of it (the panel is wider than the 420 pixels that the
// picker's first place left it), and as far right as the screen allows when it lacks the room.
static void Place_Beside(Gtk::Window& picker, Gtk::Window* owner) {
    int x = 0, y = 426, width = 420;
    if (owner != nullptr) {
        owner->get_position(x, y);
        // Before its first layout a window can report a smaller width than it will take, so the
        // larger of current and natural width counts.
        int minimum = 0, natural = 0;
        owner->get_preferred_width(minimum, natural);
        // A window manager's frame around the panel, and a gap.
        constexpr int Frame = 16;
        width = std::max(owner->get_width(), natural) + Frame;
        if (Glib::RefPtr<Gdk::Screen> screen = picker.get_screen())
            width = std::max(0, std::min(width, screen->get_width() - Picker_Width - Frame - x));
    }
    // A panel at x 0 that is 500 wide gives 516 on a screen of 1920; on one of 1024 the limit is
    // 1024 - 545 - 16 = 463. The picker never goes left of 420, which is also its place without an
    // owner.
    picker.move(std::max(420, x + width), y);
}

void Picker_Create_Window(Gtk::Window* owner) {
    if (Picker) return;
    // The window must be in Picker before the calls below, which reach it through that pointer,
    // and the volumes must be read before Picker_Set_Folder, whose Select_Drive searches them.
    Picker = std::make_unique<Picker_Dialog>();
    if (owner != nullptr) Picker->set_transient_for(*owner);
    Fill_Drive_Combo();
    Picker_Set_Folder(Picker_Start_Folder(Glib::get_current_dir()));
    Place_Beside(*Picker, owner);
    Picker->show_all();
}

Gtk::Window* Picker_Window() { return Picker.get(); }

void Picker_Save_Folder() {
    // Must run before Picker_Destroy, after which the folder is gone and nothing is written.
    if (Picker) Settings_Write_String(Settings_Subkey, "curdir", Picker->folder);
}

void Picker_Destroy() {
    // The question goes first because the picker is its parent window.
    Question.reset();
    Picker.reset();
}

// An overlong folder is ignored and the old listing stays. Otherwise the folder is taken even when
// it can't be listed; the list is then empty, but going up still starts from it.
void Picker_Set_Folder(const std::string& folder) {
    if (!Picker || folder.size() > Path_Limit) return;
    Picker->folder = folder;
    // A path need not be UTF-8, but a title must be.
    Picker->set_title("File Picker: " + Glib::filename_display_name(folder));
    Picker->store->clear();
    if (folder.empty()) List_Drives();
    else List_Folder(folder);
    Select_Drive(folder);
}

void Picker_Enter_Folder(const std::string& name) {
    if (!Picker || name == ".") return;
    const std::optional<std::string> folder = Picker_Child_Folder(Picker->folder, name);
    if (folder) Picker_Set_Folder(*folder);
}

std::string Picker_Folder() { return Picker ? Picker->folder : std::string(); }

std::vector<Picker_Row> Picker_Rows() {
    std::vector<Picker_Row> rows;
    if (!Picker) return rows;
    const Columns& c = Picker->columns;
    for (const Gtk::TreeModel::Row& row : Picker->store->children())
        rows.push_back({Glib::ustring(row[c.name]), Glib::ustring(row[c.size]), Glib::ustring(row[c.title]),
                        Glib::ustring(row[c.date])});
    return rows;
}

bool Picker_Select(const std::string& name) {
    if (!Picker) return false;
    // The comparison uses the real name, which can differ from the shown one.
    for (const Gtk::TreeModel::Row& row : Picker->store->children())
        if (std::string(row[Picker->columns.real]) == name) {
            Picker->list.get_selection()->select(row);
            return true;
        }
    return false;
}

void Picker_Activate_Selected() {
    Gtk::TreeModel::Row row;
    if (!Selected(row)) return;
    // Copied before the switch, because entering a folder clears the store that the row points
    // into.
    const std::string real = row[Picker->columns.real];
    switch (Item_Kind(int(row[Picker->columns.kind]))) {
    case Item_Kind::Volume: Picker_Set_Folder(real); break;
    case Item_Kind::Folder: Picker_Enter_Folder(real); break;
    case Item_Kind::File:
        // A path longer than Path_Limit is not played; the activation then does nothing.
        if (Picker->folder.size() + real.size() <= Path_Limit) Player_Load_And_Play(Picker->folder + real);
        break;
    }
}

void Picker_Delete_File() {
    Gtk::TreeModel::Row row;
    if (!Selected(row) || Question || Item_Kind(int(row[Picker->columns.kind])) != Item_Kind::File) return;
    Question_Path = Picker->folder + std::string(row[Picker->columns.real]);
    // The first false turns markup off, so "&" or "<" in a file name appears as it is; the last
    // argument makes the box modal.
    Question = std::make_unique<Gtk::MessageDialog>(*Picker, Glib::filename_display_name(Question_Path), false,
                                                    Gtk::MESSAGE_WARNING, Gtk::BUTTONS_YES_NO, true);
    Question->set_title("Delete File?");
    // Anything but Yes, such as Escape or closing the box, counts as no.
    Question->signal_response().connect([](int response) { Guarded([&] { Picker_Answer_Delete(response == Gtk::RESPONSE_YES); }); });
    Question->show();
}

Gtk::Window* Picker_Delete_Question() { return Question.get(); }

void Picker_Answer_Delete(bool yes) {
    if (!Question) return;
    Question->hide();
    // The answer normally arrives inside the box's own response signal, so the box is destroyed
    // only once the main loop is idle; freeing it here would take it away under the running
    // signal.
    Glib::signal_idle().connect_once([] { Question.reset(); });
    if (!yes || !Picker) return;
    if (g_unlink(Question_Path.c_str()) != 0) {
        Debug_Log("Can't delete file " + Question_Path);
        return;
    }
    // With the folder "/home/me/", the path "/home/me/a.mid" leaves "a.mid". This relies on the
    // picker still showing the folder in which the question was asked.
    const std::string name = Question_Path.substr(Picker->folder.size());
    for (const Gtk::TreeModel::Row& row : Picker->store->children())
        if (std::string(row[Picker->columns.real]) == name && Item_Kind(int(row[Picker->columns.kind])) == Item_Kind::File) {
            Picker->store->erase(row);
            // The loop must end here, because erasing the row invalidates the iterator it would
            // advance.
            break;
        }
}

// True tells the list that the key is used up, even when the command found nothing to do.
bool Picker_Key(unsigned int keyval) {
    if (keyval == GDK_KEY_BackSpace) Picker_Enter_Folder("..");
    else if (keyval == GDK_KEY_Delete || keyval == GDK_KEY_KP_Delete) Picker_Delete_File();
    else return false;
    return true;
}

void Picker_Set_View_Style(int command) {
    if (!Picker) return;
    const bool details = command == 1004;
    // The list and small-icon views both show just the Name column; they differ in the header row,
    // which small icons hide.
    for (int i = 1; i < 4; ++i) Picker->list.get_column(i)->set_visible(details);
    Picker->list.set_headers_visible(command != 1006);
}

}  // namespace Tembrix
