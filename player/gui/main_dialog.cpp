/*
 * Builds the player's control panel, the debug window, the About box and the splash window, and
 * turns the panel's buttons, dropped files and window events into calls of the player. The buttons
 * meet in Main_Command, which picks the action by id. The panel's texts live in Main, apart from
 * the widgets, so the setters work before the window exists and Main_Create_Dialog copies the
 * texts in. The windows sit in file-level pointers that the create and show functions fill and the
 * destroy functions clear. Debug lines are fetched from App_Debug_Lines, and the debug window
 * remembers how many it has taken.
 */
#include "player/gui/main_dialog.hpp"

#include <glibmm/convert.h>
#include <glibmm/fileutils.h>
#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gdkmm/general.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/grid.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/selectiondata.h>
#include <gtkmm/treeview.h>

#include <algorithm>
#include <map>
#include <memory>

#include "player/gui/app.hpp"
#include "player/gui/config_dialog.hpp"
#include "player/gui/file_picker.hpp"
#include "player/gui/guarded.hpp"
#include "player/gui/gui_text.hpp"
#include "player/gui/note_display.hpp"
#include "player/gui/pictures.hpp"
#include "player/seq_engine.hpp"
#include "tembrix_pictures.h"

namespace Tembrix {

namespace {

// A list of text lines without selection, scrolled. A wrapping list breaks a line longer than
// its width into rows of that width, so that a long line (the advice of "No MIDI output: ...")
// is read whole in a narrow list instead of cut at its edge.
class Line_List : public Gtk::ScrolledWindow {
public:
    explicit Line_List(bool wrap = false) {
        // The column must be in the record before the store is created from it.
        columns_.add(text_);
        store_ = Gtk::ListStore::create(columns_);
        view_.set_model(store_);
        view_.append_column("", text_);
        view_.set_headers_visible(false);
        view_.get_selection()->set_mode(Gtk::SELECTION_NONE);
        // A wrapping list needs no horizontal scrolling. The vertical bar is always there, so the
        // width left for the rows does not jump when the list grows past its height.
        set_policy(wrap ? Gtk::POLICY_NEVER : Gtk::POLICY_AUTOMATIC, Gtk::POLICY_ALWAYS);
        set_shadow_type(Gtk::SHADOW_IN);
        add(view_);
        if (!wrap) return;
        auto* cell = dynamic_cast<Gtk::CellRendererText*>(view_.get_column_cell_renderer(0));
        if (cell == nullptr) return;
        cell->property_wrap_mode() = Pango::WRAP_WORD_CHAR;
        // The rows follow the list's width: a wider list takes longer rows.
        view_.signal_size_allocate().connect([this, cell](Gtk::Allocation& area) {
            Guarded([&] {
                int xpad = 0, ypad = 0;
                cell->get_padding(xpad, ypad);
                // Takes off the cell's padding on both sides and 8 pixels more: an area of 320
                // with a padding of 2 gives 320 - 4 - 8 = 308. The floor of 20 matters for tiny
                // first allocations, since a negative wrap width would switch wrapping off.
                const int width = std::max(20, area.get_width() - 2 * xpad - 8);
                // Ends the cycle: the resize queued below leads to another allocation, which
                // arrives here with the same width and stops.
                if (cell->property_wrap_width().get_value() == width) return;
                cell->property_wrap_width() = width;
                // The rows are measured again at the new width.
                view_.get_column(0)->queue_resize();
            });
        });
    }
    void Add(const std::string& line) {
        Gtk::TreeModel::Row row = *store_->append();
        // The toolkit needs valid UTF-8, while lines may carry bytes from file names or MIDI
        // texts.
        row[text_] = Gui_Text(line);
    }
    void Clear() { store_->clear(); }
    void Scroll_To_End() {
        const Gtk::TreeModel::Children rows = store_->children();
        // The last row is the one before the end, which exists only in a list that is not empty.
        if (!rows.empty()) view_.scroll_to_row(store_->get_path(--rows.end()));
    }
    // Returns the lines as shown, after Gui_Text, which can differ from the strings passed to Add.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Gtk::TreeModel::Row& row : store_->children()) lines.push_back(Glib::ustring(row[text_]));
        return lines;
    }

private:
    Gtk::TreeModel::ColumnRecord columns_;
    Gtk::TreeModelColumn<Glib::ustring> text_;
    Glib::RefPtr<Gtk::ListStore> store_;
    Gtk::TreeView view_;
};

// ---- The main dialog --------------------------------------------------------------------------

struct Main_State {
    // The text as it was set, before conversion for display; Main_File_Field returns it in this
    // form.
    std::string file_field;
    std::string state_field;
    // Every line since the last clearing, kept so that a panel created later can show them.
    std::vector<std::string> texts;
    std::string load_path;  // the last choice of Load
    // Stands in for the file dialog when set; an empty result means that nothing was chosen.
    std::function<std::optional<std::string>()> chooser;
} Main;

// The control panel. It only shows and forwards: its handlers call the Main_ and Player_
// functions, and the setters below write into its public widgets.
class Main_Dialog : public Gtk::Window {
public:
    Main_Dialog();
    Gtk::Entry file, state;
    Line_List texts{true};
    // Pointers into owned_, by command id, for Main_Button; they own nothing.
    std::map<int, Gtk::Button*> buttons;

private:
    Gtk::Grid grid_;
    Gtk::Label file_label_{"File:"};
    std::vector<std::unique_ptr<Gtk::Button>> owned_;
    // A button does not own the image set on it here, so the images are held as long as the
    // window.
    std::vector<std::unique_ptr<Gtk::Image>> images_;
    Gtk::Button* Make_Button(int id, const char* label);
};

std::unique_ptr<Main_Dialog> Main_Dialog_Window;

// The id does double duty: it is the command that a click sends to Main_Command and the key under
// which Main_Button finds the button. A second button with the same id would replace the first in
// the map.
Gtk::Button* Main_Dialog::Make_Button(int id, const char* label) {
    owned_.push_back(std::make_unique<Gtk::Button>(label));
    Gtk::Button* button = owned_.back().get();
    button->signal_clicked().connect([id] { Guarded([&] { Main_Command(id); }); });
    // A click leaves the keyboard focus where it was.
    button->set_focus_on_click(false);
    buttons[id] = button;
    return button;
}

Main_Dialog::Main_Dialog() {
    set_title("Tembrix");
    set_resizable(false);
    set_border_width(8);
    grid_.set_row_spacing(4);
    grid_.set_column_spacing(4);
    // The two fields are for display only, so they take no input.
    file.set_sensitive(false);
    file.set_width_chars(40);
    state.set_sensitive(false);
    state.set_width_chars(8);
    texts.set_size_request(-1, 72);
    grid_.attach(file_label_, 0, 0);
    grid_.attach(file, 1, 0);
    grid_.attach(state, 2, 0);
    // The transport buttons show their pictures, named by their texts for the screen reader.
    const struct {
        int id;
        const char* label;
        Glib::RefPtr<Gdk::Pixbuf> picture;
        int column, row;
    } transport[] = {
        {Main_Play, "Play", Picture(Tembrix_Picture_transport_play_png), 3, 0},
        {Main_FF, "FF", Picture(Tembrix_Picture_transport_ff_png), 4, 0},
        {Main_Pause, "Pause", Picture(Tembrix_Picture_transport_pause_png), 3, 1},
        {Main_Stop, "Stop", Picture(Tembrix_Picture_transport_stop_png), 4, 1},
    };
    for (const auto& item : transport) {
        // The label is empty because the picture replaces it; the tooltip carries the text.
        Gtk::Button* button = Make_Button(item.id, "");
        images_.push_back(std::make_unique<Gtk::Image>(item.picture));
        button->set_image(*images_.back());
        // Without this, a desktop setting can hide pictures in buttons, and these would be blank.
        button->set_always_show_image(true);
        button->set_tooltip_text(item.label);
        grid_.attach(*button, item.column, item.row);
    }
    // The boxes are managed and freed by their parent, while the buttons inside them belong to
    // owned_.
    Gtk::Box* side = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    side->pack_start(*Make_Button(Main_Notes, "Notes"), Gtk::PACK_SHRINK);
    side->pack_start(*Make_Button(Main_Debug, "Debug"), Gtk::PACK_SHRINK);
    side->pack_end(*Make_Button(Main_About, "About"), Gtk::PACK_SHRINK);
    Gtk::Box* right = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    right->pack_start(*Make_Button(Main_Load, "Load"), Gtk::PACK_SHRINK);
    right->pack_end(*Make_Button(Main_Setup, "Setup..."), Gtk::PACK_SHRINK);
    // The texts cover columns 0 and 1 in rows 1 to 3, beside the Notes, Debug and About column.
    // Load and Setup take columns 3 and 4 from row 2 on, below the two rows of transport buttons.
    grid_.attach(texts, 0, 1, 2, 3);
    grid_.attach(*side, 2, 1, 1, 3);
    grid_.attach(*right, 3, 2, 2, 2);
    add(grid_);

    // Closing the panel ends the player. True keeps the toolkit from destroying the window itself,
    // which is left to Main_Destroy.
    signal_delete_event().connect(
        [](GdkEventAny*) { return Guarded([] { Player_Quit(); return true; }, true); }, false);
    signal_window_state_event().connect([](GdkEventWindowState* event) {
        return Guarded([&] {
            // The event also comes for other state changes, such as focus; only a change of the
            // iconified bit is passed on to the other windows.
            if (event->changed_mask & GDK_WINDOW_STATE_ICONIFIED)
                Main_Follow_Iconify((event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0);
            return false;
        }, false);
    });
    // With these defaults the toolkit accepts and finishes the drop itself, so the handler only
    // reads the data.
    drag_dest_set({Gtk::TargetEntry("text/uri-list")}, Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_COPY);
    signal_drag_data_received().connect([](const Glib::RefPtr<Gdk::DragContext>&, int, int, const Gtk::SelectionData& data,
                                           guint, guint) {
        Guarded([&] {
            std::vector<std::string> uris;
            for (const Glib::ustring& uri : data.get_uris()) uris.push_back(uri);
            Main_Drop_Uris(uris);
        });
    });
}

// ---- The debug window -------------------------------------------------------------------------

class Debug_Dialog : public Gtk::Window {
public:
    Debug_Dialog() {
        set_title("Tembrix: Debug");
        set_default_size(372, 440);
        set_border_width(8);
        add(list);
        // Debug_Show calls plain show(), which does not show children, so they are made visible
        // here.
        list.show_all();
        // Closing only hides the window, so its lines and the count in synced survive until it is
        // shown again.
        signal_delete_event().connect([this](GdkEventAny*) { return Guarded([&] { hide(); return true; }, true); }, false);
    }
    Line_List list;
    size_t synced = 0;  // lines of App_Debug_Lines shown
};

std::unique_ptr<Debug_Dialog> Debug_Dialog_Window;

// ---- About box and splash ---------------------------------------------------------------------

std::unique_ptr<Gtk::Dialog> About_Box;
// Kept beside the box so that About_Texts can return the lines without searching the widgets.
std::vector<std::string> About_Lines;

// A frameless window with the logo above three lines of text. It is drawn by its own handler
// because the logo lies on a black area larger than itself.
class Splash_Dialog : public Gtk::Window {
public:
    Splash_Dialog() : Gtk::Window(Gtk::WINDOW_TOPLEVEL) {
        set_title("Tembrix");
        set_decorated(false);
        set_position(Gtk::WIN_POS_CENTER);
        set_resizable(false);
        set_border_width(14);
        logo_ = Picture(Tembrix_Picture_logo_png);
        // A black rectangle with the logo inside it.
        frame_.set_size_request(310, 110);
        frame_.signal_draw().connect([this](const Cairo::RefPtr<Cairo::Context>& context) {
            return Guarded([&] {
                context->set_source_rgb(0, 0, 0);
                context->paint();
                // When the picture could not be loaded, the rectangle stays plain black.
                if (logo_) {
                    Gdk::Cairo::set_source_pixbuf(context, logo_, 38, 26);
                    context->paint();
                }
                // True ends the drawing here, so no other handler paints over it.
                return true;
            }, true);
        });
        box_.pack_start(frame_, Gtk::PACK_SHRINK);
        for (Gtk::Label* label : {&name_, &line_, &version_}) box_.pack_start(*label, Gtk::PACK_SHRINK);
        add(box_);
    }

private:
    Gtk::Box box_{Gtk::ORIENTATION_VERTICAL, 2};
    Gtk::DrawingArea frame_;
    Glib::RefPtr<Gdk::Pixbuf> logo_;
    Gtk::Label name_{"T E M B R I X"}, line_{"Windows MIDI Player"}, version_{Player_Version};
};

std::unique_ptr<Splash_Dialog> Splash;

}  // namespace

// ---- Main dialog ------------------------------------------------------------------------------

void Main_Create_Dialog() {
    // A second call changes nothing; the existing panel already holds the current texts.
    if (Main_Dialog_Window) return;
    Main_Dialog_Window = std::make_unique<Main_Dialog>();
    Main_Dialog& dialog = *Main_Dialog_Window;
    dialog.file.set_text(Gui_Text(Main.file_field));
    dialog.state.set_text(Main.state_field);
    // Catches up on the texts added while there was no window.
    for (const std::string& text : Main.texts) dialog.texts.Add(text);
    if (Glib::RefPtr<Gdk::Pixbuf> icon = Picture(Tembrix_Picture_tembrix_icon_png)) dialog.set_icon(icon);
    dialog.move(0, 426);
    dialog.show_all();
}

Gtk::Window* Main_Window() { return Main_Dialog_Window.get(); }

// The contents of Main stay, so the setters still work afterwards and a new panel would show the
// same texts.
void Main_Destroy() { Main_Dialog_Window.reset(); }

void Main_Show_File_Name(const std::string& path) { Main_Set_File_Field(path); }

void Main_Set_File_Field(const std::string& text) {
    Main.file_field = text;
    // The field is usually a path, which need not be UTF-8, so only the shown copy is converted.
    if (Main_Dialog_Window) Main_Dialog_Window->file.set_text(Glib::filename_display_name(text));
}

void Main_Set_State_Field(const std::string& text) {
    Main.state_field = text;
    if (Main_Dialog_Window) Main_Dialog_Window->state.set_text(text);
}

void Main_Add_Text(const std::string& text) {
    Main.texts.push_back(text);
    if (Main_Dialog_Window) Main_Dialog_Window->texts.Add(text);
}

void Main_Clear_Text_List() {
    Main.texts.clear();
    if (Main_Dialog_Window) Main_Dialog_Window->texts.Clear();
}

std::string Main_File_Field() { return Main.file_field; }
std::string Main_State_Field() { return Main.state_field; }
// With a window the lines come from the list itself, as shown; without one, as they were added.
std::vector<std::string> Main_Text_List() { return Main_Dialog_Window ? Main_Dialog_Window->texts.Lines() : Main.texts; }

// Carries out a panel command by id; an unknown id does nothing. It can be called without the
// panel, in which case Load does nothing and Setup and About open without an owner.
void Main_Command(int id) {
    switch (id) {
    case Main_OK:
    case Main_Cancel: Player_Quit(); break;
    case Main_Stop: Player_Stop(); break;
    case Main_Play: Player_Play(); break;
    case Main_Pause: Player_Post_Pause(); break;
    case Main_Load: {
        if (!Main_Dialog_Window) break;
        // A copy of the last choice, so that the dialog opens on that file; a cancelled dialog
        // leaves the stored choice alone.
        std::string path = Main.load_path;
        if (Main_Choose_File(*Main_Dialog_Window, path)) Player_Load_And_Play(path);
        break;
    }
    case Main_FF: Player_Post_Skip(10000); break;
    case Main_Setup: Config_Run_Dialog(Main_Dialog_Window.get()); break;
    case Main_Debug: Debug_Show(); break;
    case Main_Notes: Display_Show(); break;
    case Main_About: About_Show(Main_Dialog_Window.get()); break;
    default: break;
    }
}

void Main_Drop_Files(const std::vector<std::string>& paths) {
    // Of several dropped files only the first is played.
    if (!paths.empty()) Player_Load_And_Play(paths.front());
}

void Main_Drop_Uris(const std::vector<std::string>& uris) {
    std::vector<std::string> paths;
    for (const std::string& uri : uris) {
        try {
            paths.push_back(Glib::filename_from_uri(uri));
        } catch (const Glib::Error&) {
        }
    }
    Main_Drop_Files(paths);
}

// Reads path as the file to preselect and writes it only when returning true. The choice is also
// stored for the next Load. The dialog runs its own main loop, so this call blocks until it is
// answered, while other events are still handled.
bool Main_Choose_File(Gtk::Window& owner, std::string& path) {
    if (Main.chooser) {
        const std::optional<std::string> chosen = Main.chooser();
        if (!chosen) return false;
        path = Main.load_path = *chosen;
        return true;
    }
    Gtk::FileChooserDialog chooser(owner, "Open", Gtk::FILE_CHOOSER_ACTION_OPEN);
    chooser.add_button("_Cancel", Gtk::RESPONSE_CANCEL);
    chooser.add_button("_Open", Gtk::RESPONSE_OK);
    Glib::RefPtr<Gtk::FileFilter> filter = Gtk::FileFilter::create();
    filter->set_name("MIDI File");
    // Filter patterns are case-sensitive, so the brackets let through "SONG.MID" as well as
    // "song.mid".
    filter->add_pattern("*.[Mm][Ii][Dd]");
    filter->add_pattern("*.[Kk][Aa][Rr]");
    chooser.add_filter(filter);
    if (!path.empty()) chooser.set_filename(path);
    // The chosen file must exist: the dialog offers only existing files to open.
    while (chooser.run() == Gtk::RESPONSE_OK) {
        const std::string chosen = chooser.get_filename();
        // An empty name or anything but a regular file brings the dialog up again instead of
        // ending the choice.
        if (!chosen.empty() && Glib::file_test(chosen, Glib::FILE_TEST_IS_REGULAR)) {
            path = Main.load_path = chosen;
            return true;
        }
    }
    return false;
}

void Main_Set_Chooser(std::function<std::optional<std::string>()> chooser) { Main.chooser = std::move(chooser); }

Gtk::Widget* Main_Button(int id) {
    if (!Main_Dialog_Window) return nullptr;
    // Searched with find, because operator[] would insert a null entry for an unknown id.
    const auto found = Main_Dialog_Window->buttons.find(id);
    return found == Main_Dialog_Window->buttons.end() ? nullptr : found->second;
}

void Main_Follow_Iconify(bool iconified) {
    for (Gtk::Window* window : {Display_Window(), Picker_Window(), Debug_Window()}) {
        // A window that was closed is merely hidden and must not come back when the panel is
        // restored. An iconified window still counts as visible, so it passes this test on the way
        // back.
        if (window == nullptr || !window->get_visible()) continue;
        if (iconified) window->iconify();
        else window->deiconify();
    }
}

// ---- Debug window -----------------------------------------------------------------------------

void Debug_Create_Window() {
    if (Debug_Dialog_Window) return;
    Debug_Dialog_Window = std::make_unique<Debug_Dialog>();
    // Ties the window to the panel if that exists, so the panel has to be created first for this
    // to take effect.
    if (Main_Dialog_Window) Debug_Dialog_Window->set_transient_for(*Main_Dialog_Window);
    // Fetches the lines logged before the window existed.
    Debug_Sync();
}

Gtk::Window* Debug_Window() { return Debug_Dialog_Window.get(); }

void Debug_Show() {
    // Shows an existing window but does not create one; Debug_Create_Window must have run.
    if (!Debug_Dialog_Window) return;
    Debug_Dialog_Window->show();
    // Brings the window to the front when it was already open behind others.
    Debug_Dialog_Window->present();
    Debug_Dialog_Window->list.Scroll_To_End();
}

void Debug_Destroy() { Debug_Dialog_Window.reset(); }

void Debug_Add_Line(const std::string& text) {
    if (!Debug_Dialog_Window) return;
    Debug_Dialog_Window->list.Add(text);
    Debug_Dialog_Window->list.Scroll_To_End();
}

void Debug_Sync() {
    if (!Debug_Dialog_Window) return;
    // Asks for the lines from the first one not yet shown. With 5 shown and 8 logged, 3 come back
    // and synced becomes 8, so the next call does not repeat them.
    const std::vector<std::string> lines = App_Debug_Lines(Debug_Dialog_Window->synced);
    Debug_Dialog_Window->synced += lines.size();
    for (const std::string& line : lines) Debug_Dialog_Window->list.Add(line);
    if (!lines.empty()) Debug_Dialog_Window->list.Scroll_To_End();
}

std::vector<std::string> Debug_List_Lines() {
    return Debug_Dialog_Window ? Debug_Dialog_Window->list.Lines() : std::vector<std::string>{};
}

// ---- About box and splash ---------------------------------------------------------------------

std::string About_Build_Text() { return std::string("Build: ") + __TIMESTAMP__; }

void About_Show(Gtk::Window* owner) {
    // Only one box exists at a time; asking again brings the open one forward.
    if (About_Box) {
        About_Box->present();
        return;
    }
    About_Box = std::make_unique<Gtk::Dialog>("About Tembrix", true);
    Gtk::Dialog& box = *About_Box;
    if (owner != nullptr) box.set_transient_for(*owner);
    box.set_resizable(false);
    About_Lines = {"Windows MIDI Player", Player_Version, About_Build_Text()};
    Gtk::Box* content = box.get_content_area();
    content->set_border_width(10);
    content->set_spacing(6);
    // The picture and the labels are managed, so they are freed together with the box.
    content->pack_start(*Gtk::manage(new Gtk::Image(Picture(Tembrix_Picture_logo_png))), Gtk::PACK_SHRINK);
    for (const std::string& line : About_Lines) content->pack_start(*Gtk::manage(new Gtk::Label(line)), Gtk::PACK_SHRINK);
    box.add_button("OK", Gtk::RESPONSE_OK);
    box.signal_response().connect([](int) {
        // The handler runs inside the box's own signal, so the box is destroyed later, when the
        // main loop is idle. Each response ends it, OK as well as closing the window.
        Guarded([] { Glib::signal_idle().connect_once([] { About_Box.reset(); }); });
    });
    box.show_all();
}

Gtk::Window* About_Window() { return About_Box.get(); }
void About_Destroy() { About_Box.reset(); }
// The stored lines outlast the box, so they are returned only while it is open.
std::vector<std::string> About_Texts() { return About_Box ? About_Lines : std::vector<std::string>{}; }

void Splash_Show() {
    // A splash that was hidden is used again rather than built anew.
    if (!Splash) Splash = std::make_unique<Splash_Dialog>();
    if (Glib::RefPtr<Gdk::Pixbuf> icon = Picture(Tembrix_Picture_tembrix_icon_png)) Splash->set_icon(icon);
    Splash->show_all();
}

void Splash_Hide() {
    // Only hides the window; its memory is released by Splash_Destroy.
    if (Splash) Splash->hide();
}

void Splash_Destroy() { Splash.reset(); }

Gtk::Window* Splash_Window() { return Splash.get(); }

}  // namespace Tembrix
