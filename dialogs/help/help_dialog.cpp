// The help window: building it, opening it at a subject, the list of topics and the history.
#include "dialogs/help/help_dialog.hpp"

#include <glibmm/main.h>
#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/toolbar.h>

#include <memory>

#include "foundation/orvel_intl.hpp"
#include "foundation/string_help_buffer.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/late_completion.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/toolbar.hpp"
#include "gui/window_registry.hpp"
#include "gui/window_placement.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_help.hpp"
#include "settings/orvel_ini.hpp"

namespace Help_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// The static is made on first use and owns the one window. unique_ptr clears its pointer before it
// deletes the object, so a handler that runs while the window is being destroyed already gets
// nullptr from Instance().
std::unique_ptr<Help_Dialog_Record>& The_Window() {
    static std::unique_ptr<Help_Dialog_Record> window;
    return window;
}

// The column gets its index from add() in the constructor, so a column added here later must be
// registered there too before a list store is created from the record.
struct Subject_Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<Glib::ustring> Subject;
    Subject_Columns() { add(Subject); }
};

// One shared record serves the store, the filling and the completion, because a column is only
// usable with a store that was created from the same registered record.
const Subject_Columns& Columns() {
    static const Subject_Columns columns;
    return columns;
}

// The number of topics, -1 for a damaged help file: that is reported once (the reader raises
// its error only to its first caller), and afterwards the file has no topics.
int Topic_Count() {
    try {
        return Orvel_Help::Item_Count();
    } catch (const Orvel_Help::FILE_ERROR&) {
        Message_Box::Show_Error(Orvel_Intl::Translate("The help file help.htm is damaged: its count of topics is not a number"),
                                "");
        // Gtk_New tells this value from 0: on a negative count it returns without a further box,
        // since the error has just been shown, while 0 leads to the file-not-found box.
        return -1;
    }
}

// Fills the completion's subjects from the help file's reader as it stands when the window is
// made (a reader started again, on another file, lists that file's subjects).
void Fill_Subject_Store() {
    Glib::RefPtr<Gtk::ListStore> store = Subject_Store();
    // The store outlives the window, so without this step every reopening would list the subjects
    // once more.
    store->clear();
    for (const std::string& key : Orvel_Help::Anchors()) {
        // The first key that begins with a lower-case letter ends the loop, and it and all keys
        // after it are left out. The result therefore depends on the order in which Anchors()
        // gives the keys. An empty key does not end the loop and is added.
        if (!key.empty() && key[0] >= 'a' && key[0] <= 'z') break;
        (*store->append())[Columns().Subject] = Scale_Win_Interface::To_Display_Text(key);
    }
    for (const std::string& name : Orvel_Help::Items()) {
        // A name made up only of the letters A to Z is skipped, and a single other character is
        // enough to list it: "SCALE" is left out, "SCALE/LINE" is added. An empty name counts as
        // not in capitals.
        bool capitals = !name.empty();
        for (const char c : name)
            if (c < 'A' || c > 'Z') capitals = false;
        if (!capitals) (*store->append())[Columns().Subject] = Scale_Win_Interface::To_Display_Text(name);
    }
}

// Needs an open window, as Instance() is dereferenced unchecked. The cursor and the scroll
// position go back to the start, or a new text would appear at the place where the previous one
// was left.
void Show_Text(const std::string& text) {
    Help_Dialog_Record& window = *Instance();
    window.Text_View->get_buffer()->set_text(Scale_Win_Interface::To_Display_Text(text));
    window.Text_View->get_buffer()->place_cursor(window.Text_View->get_buffer()->begin());
    Glib::RefPtr<Gtk::Adjustment> scroll = window.Scrolled->get_vadjustment();
    scroll->set_value(scroll->get_lower());
}

// The heading and the list of topics.
std::string List_Text() {
    std::string text(Item_List_Heading);
    text.append("\n\n");
    text.append(Orvel_Help::Item_List(10, 80));
    return text;
}

void Set_Entry(std::string_view subject) {
    Instance()->Subject_Entry->set_text(Scale_Win_Interface::To_Display_Text(subject));
}

void Update_History_Buttons() {
    // With no subject or just one there is nowhere to go. Both buttons share the condition because
    // the history is circular: with two subjects or more, each direction leads somewhere.
    const bool several = String_Help_Buffer::Count() > 1;
    Instance()->Back_Button->set_sensitive(several);
    Instance()->Forward_Button->set_sensitive(several);
}

// The label must arrive translated, whereas the tooltip is translated here. The button is managed,
// so the toolbar owns it and the returned pointer is valid only as long as the window.
Gtk::ToolButton* Tool_Button(Gtk::Toolbar& toolbar, Gtk::Widget* picture, const std::string& label, std::string_view tooltip,
                             std::string_view shortcut, void (*action)()) {
    // The picture is dereferenced in the next statement, so a missing one is replaced by an empty
    // image and the button still gets its label.
    if (picture == nullptr) picture = Gtk::manage(new Gtk::Image());
    auto* button = Gtk::manage(new Gtk::ToolButton(*picture, label));
    button->set_use_underline(true);
    std::string tip = Orvel_Intl::Translate(tooltip);
    // The shortcut is added after the translation, so it is not part of the text looked up. It is
    // only displayed: nothing here binds the key.
    if (!shortcut.empty()) tip += "  " + std::string(shortcut);
    Orvel_Tooltips::Set_Tooltip(*button, tip);
    button->signal_clicked().connect(Guarded([action] { action(); }));
    toolbar.append(*button);
    return button;
}

Gtk::ToolButton* Stock_Tool_Button(Gtk::Toolbar& toolbar, std::string_view stock_id, std::string_view tooltip,
                                   std::string_view shortcut, void (*action)()) {
    return Tool_Button(toolbar, Globals::Stock_Image(stock_id, Gtk::ICON_SIZE_LARGE_TOOLBAR), Globals::Stock_Label(stock_id),
                       tooltip, shortcut, action);
}

void Build_Window() {
    // The record has to be in place before anything is connected, because the handlers reach the
    // window through Instance() and some of them, such as the one for the size of the text view,
    // can run as early as show_all().
    The_Window() = std::make_unique<Help_Dialog_Record>();
    Help_Dialog_Record& window = *The_Window();
    window.set_title(Orvel_Intl::Translate("Orvel Help"));
    window.set_resizable(true);
    if (Globals::Accel_Group()) window.add_accel_group(Globals::Accel_Group());
    const auto [width, height] = Orvel_Ini::Get_Integer_Pair("Help_Dialog_Size", 680, 600);
    window.set_default_size(width, height);
    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Help_Dialog_Pos", -1, -1);
    // Only x decides: a negative x, such as the default -1, centres the window, whatever y is.
    if (x < 0)
        Window_Placement::Centred(window);
    else
        Window_Placement::At_Position(window, x, y);
    // The window manager's close box destroys the window as Escape does: the size is stored.
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            // The window is still emitting its delete event here, so its destruction waits until
            // the main loop is idle. Returning true keeps GTK from destroying the window itself,
            // which would bypass the storing of the size and the owning pointer.
            Glib::signal_idle().connect_once(Guarded([] { Destroy_Window(false); }));
            return true;
        },
        true));

    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.add(*box);

    Gtk::Toolbar* toolbar = Toolbar_Pkg::Gtk_New();
    window.Back_Button = Stock_Tool_Button(*toolbar, "gtk-go-back", "Go backward through previous help texts", "Alt+Left",
                                           &Callbacks::On_Back_Clicked);
    window.Forward_Button = Stock_Tool_Button(*toolbar, "gtk-go-forward", "Go forward through previous help texts", "Alt+Right",
                                              &Callbacks::On_Forward_Clicked);
    window.Home_Button = Stock_Tool_Button(*toolbar, "gtk-home", "Show list of subjects", "", &Callbacks::On_Home_Clicked);
    window.Index_Button =
        Stock_Tool_Button(*toolbar, "gtk-index", "Explore commands in a tree", "Ctrl+L", &Callbacks::On_Index_Clicked);
    window.Browse_Button = Tool_Button(*toolbar, Globals::Image_From_File("help-contents24.png"), Orvel_Intl::Translate("Browse"),
                                       "Open help.htm in browser", "Shift+F1", &Callbacks::On_Browse_Clicked);
    Toolbar_Pkg::Append_Separator(*toolbar);
    window.Tip_Button = Tool_Button(*toolbar, Globals::Image_From_File("light24.png"), Orvel_Intl::Translate("Tip!"),
                                    "Show some helpful tips on using Orvel. Press F1 for more help", "Ctrl+F1",
                                    &Callbacks::On_Tip_Clicked);
    Toolbar_Pkg::Append_Right_Icon(*toolbar, "help48.png");
    box->pack_start(*toolbar, Gtk::PACK_SHRINK, 0);

    window.Scrolled = Gtk::manage(new Gtk::ScrolledWindow());
    window.Scrolled->set_border_width(1);
    // There is never a horizontal scroll bar; the text view wraps at words instead, so long lines
    // stay readable.
    window.Scrolled->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    window.Text_View = Gtk::manage(new Gtk::TextView());
    window.Text_View->set_editable(false);
    window.Text_View->set_name("acci");
    window.Text_View->set_wrap_mode(Gtk::WRAP_WORD);
    window.Scrolled->add(*window.Text_View);
    box->pack_start(*window.Scrolled, Gtk::PACK_EXPAND_WIDGET, 0);

    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    row->set_border_width(2);
    box->pack_start(*row, Gtk::PACK_SHRINK, 3);
    Gtk::Label* label = Globals::New_Label("_Subject:");
    row->pack_start(*label, Gtk::PACK_SHRINK, 0);
    window.Subject_Entry = Gtk::manage(new Gtk::Entry());
    window.Subject_Entry->set_width_chars(36);
    window.Subject_Entry->set_icon_from_icon_name("edit-find", Gtk::ENTRY_ICON_SECONDARY);
    window.Subject_Entry->set_icon_tooltip_text(Orvel_Intl::Translate("Find help text for the given subject"),
                                                Gtk::ENTRY_ICON_SECONDARY);
    Orvel_Tooltips::Set_Tooltip(*window.Subject_Entry,
                                "Give (abbreviated) item and press Enter. Click on a word in the text to copy it here. Press "
                                "Alt+up and down cursor keys for circular history");
    // Gives the underlined letter of the label its target: the mnemonic moves the focus to the
    // entry.
    label->set_mnemonic_widget(*window.Subject_Entry);
    row->pack_start(*window.Subject_Entry, Gtk::PACK_SHRINK, 0);
    window.Clear_Button = Globals::Stock_Button("gtk-clear");
    row->pack_start(*window.Clear_Button, Gtk::PACK_SHRINK, 0);
    auto* scroll_buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    scroll_buttons->set_spacing(2);
    window.Top_Button = Globals::Stock_Button("gtk-goto-top");
    window.Bottom_Button = Globals::Stock_Button("gtk-goto-bottom");
    scroll_buttons->pack_start(*window.Top_Button, Gtk::PACK_SHRINK, 0);
    scroll_buttons->pack_start(*window.Bottom_Button, Gtk::PACK_SHRINK, 0);
    row->pack_start(*scroll_buttons, true, false, 4);
    window.Close_Button = Globals::Stock_Button("gtk-close");
    row->pack_end(*window.Close_Button, Gtk::PACK_SHRINK, 4);

    // A new height changes how much of the text fits, so the top and bottom buttons have to be
    // judged again.
    window.Text_View->signal_size_allocate().connect(Guarded([](Gtk::Allocation&) { Callbacks::Update_Scroll_Buttons(); }));
    // The text is laid out after it is set: the range follows then.
    window.Scrolled->get_vadjustment()->signal_changed().connect(Guarded([] { Callbacks::Update_Scroll_Buttons(); }));
    // Motion events are asked for only while the middle button is down, which is all that
    // On_Motion_Notify uses.
    window.Text_View->add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON2_MOTION_MASK);
    // The last argument, false, puts the handler before the text view's own one, so that a result
    // of true can keep the press from it. The motion and key handlers below are connected ahead of
    // the default in the same way.
    window.Text_View->signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return Callbacks::On_Button_Press(event); }, false), false);
    window.Text_View->signal_motion_notify_event().connect(
        Guarded([](GdkEventMotion* event) { return Callbacks::On_Motion_Notify(event); }, false), false);
    window.Subject_Entry->signal_activate().connect(Guarded([] { Callbacks::On_Subject_Activate(); }));
    window.Subject_Entry->signal_icon_press().connect(
        Guarded([](Gtk::EntryIconPosition, const GdkEventButton*) { Callbacks::On_Subject_Activate(); }));
    window.Subject_Entry->signal_key_press_event().connect(
        Guarded([](GdkEventKey* event) { return Callbacks::On_Key_Press(event); }, false), false);
    window.Clear_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Clear_Clicked(); }));
    window.Top_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Top_Clicked(); }));
    window.Bottom_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Bottom_Clicked(); }));
    window.Close_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Close_Clicked(); }));

    window.show_all();
    window.Arrow_Cursor = Gdk::Cursor::create(window.get_display(), Gdk::LEFT_PTR);
    // The text's GDK window exists only once the widget is realized, so the cursor is set after
    // show_all().
    if (Glib::RefPtr<Gdk::Window> text = window.Text_View->get_window(Gtk::TEXT_WINDOW_TEXT)) text->set_cursor(window.Arrow_Cursor);

    Fill_Subject_Store();
    // The completion gets the column by number, so this has to be the index in the record that the
    // store was created from.
    Late_Completion::Attach(*window.Subject_Entry, Subject_Store(), Columns().Subject.index());
    window.Subject_Entry->grab_focus();
}

}  // namespace

// The pointer does not own the window and dangles after Destroy_Window. Fetch it again after any
// call that may have closed the window instead of keeping it.
Help_Dialog_Record* Instance() { return The_Window().get(); }

Glib::RefPtr<Gtk::ListStore> Subject_Store() {
    // create() takes a reference that is not const, although the shared record is; hence the cast.
    static Glib::RefPtr<Gtk::ListStore> store = Gtk::ListStore::create(const_cast<Subject_Columns&>(Columns()));
    return store;
}

std::string Key_Of(std::string_view subject) {
    // In "show/line scale" the cut starts at 4 and the blank is found at 9, so "show" and " scale"
    // are joined. Without a "/" or line feed the subject is returned unchanged.
    const std::size_t start = subject.find_first_of("/\n");
    if (start == std::string_view::npos) return std::string(subject);
    // The search begins at the cut, so earlier blanks do not count: "show scale/line x" gives
    // "show scale x". The blank itself is kept as the separator. When none follows, the rest is
    // dropped: "show/line" gives "show".
    const std::size_t end = subject.find(' ', start);
    std::string key(subject.substr(0, start));
    if (end != std::string_view::npos) key += subject.substr(end);
    return key;
}

std::string Word_At(std::string_view line, std::size_t column) {
    constexpr std::string_view White = "\t\n\v\f\r ";
    // The range test has to come first, because the second test reads the character at that
    // column.
    if (column >= line.size() || White.find(line[column]) != std::string_view::npos) return {};
    // The word grows from the column to both sides until white space or an end of the line. For
    // "see scale;" and column 6 the run is 4 up to 10, "scale;", which gives "scale".
    std::size_t start = column;
    while (start > 0 && White.find(line[start - 1]) == std::string_view::npos) --start;
    std::size_t end = column;
    while (end < line.size() && White.find(line[end]) == std::string_view::npos) ++end;
    std::string word;
    // The marks are removed from the whole run and not just from its ends, so "a.b" gives "ab",
    // and a run of marks alone gives an empty word.
    for (const char c : line.substr(start, end - start))
        if (std::string_view(".,:;()\"").find(c) == std::string_view::npos) word += c;
    return word;
}

void Show_Item_List() {
    Show_Text(List_Text());
    Instance()->Subject_Entry->set_text("");
    // The empty subject stands for the list in the history: Show_Current_Topic shows the list
    // again when it meets one.
    String_Help_Buffer::Add_Topic(Text_View(std::string_view()));
}

void Show_Current_Topic() {
    if (String_Help_Buffer::Count() == 0 || Instance() == nullptr) return;
    // Current_Topic writes into this buffer and returns the index of the last character, so the
    // buffer is made with the full topic capacity beforehand.
    Text buffer(std::string(String_Help_Buffer::Topic_Capacity, ' '));
    const int last = String_Help_Buffer::Current_Topic(buffer);
    // The index follows the buffer's own numbering: with First() 1 and last 10 the topic has 10 -
    // 1 + 1 = 10 characters. The lower bound of 0 matters because a negative length would turn
    // into a huge one when cast to size_t.
    const std::string topic = buffer.chars.substr(0, static_cast<std::size_t>(std::max(last - buffer.First() + 1, 0)));
    if (topic.empty()) {
        Show_Text(List_Text());
    } else {
        try {
            Show_Text(Orvel_Help::Find_Items(topic, true));
        } catch (const Orvel_Help::KEY_NOT_FOUND&) {
            // A subject of the history that the help file does not hold shows the list, but the
            // entry still gets the subject below. Nothing is added to the history on this path, so
            // stepping through it does not change its contents.
            Show_Text(List_Text());
        }
    }
    Set_Entry(topic);
}

void Gtk_New(std::string_view subject_text) {
    const std::string subject = Globals::Trim_Leading_Blanks(subject_text);
    if (Help_Dialog_Record* window = Instance()) {
        Callback_Support::Present_Window(*window);
    } else {
        // The topics are counted only when a window has to be made; an open one is brought to the
        // front and reused without the check.
        const int topics = Topic_Count();
        if (topics < 0) return;
        if (topics == 0) {
            Callback_Support::File_Not_Found_Box("help.htm");
            return;
        }
        Build_Window();
    }
    const std::string key = Key_Of(subject);
    // A subject that starts with "/" has no leading word to look up: the key of "/line scale"
    // would be " scale".
    if (subject.empty() || subject[0] == '/') {
        Show_Item_List();
    } else {
        try {
            // The look-up comes first, so a key that is not found raises before the text, the
            // entry or the history has changed, and the list takes its place. Nothing can be
            // recorded in the history that was not shown.
            Show_Text(Orvel_Help::Find_Items(key, true));
            Set_Entry(key);
            String_Help_Buffer::Add_Topic(Text_View(key));
        } catch (const Orvel_Help::KEY_NOT_FOUND&) {
            Show_Item_List();
        }
    }
    // Both branches may have added a subject, so the buttons are set after them.
    Update_History_Buttons();
}

std::string Shown_Text() {
    if (Instance() == nullptr) return {};
    return Callback_Support::To_Program_Text(Instance()->Text_View->get_buffer()->get_text().raw());
}

void Destroy_Window(bool store_position) {
    Help_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    if (store_position) {
        int x = 0, y = 0;
        // The GDK window is null before the window is realized, in which case no position is
        // stored. get_root_origin gives the corner of the frame with its decorations, not that of
        // the contents.
        if (Glib::RefPtr<Gdk::Window> frame = window->get_window()) {
            frame->get_root_origin(x, y);
            Orvel_Ini::Set_Integer_Pair("Help_Dialog_Pos", x, y);
        }
    }
    int width = 0, height = 0;
    // The size must be read before the reset below, which deletes the window and leaves this
    // pointer dangling.
    window->get_size(width, height);
    Orvel_Ini::Set_Integer_Pair("Help_Dialog_Size", width, height);
    The_Window().reset();
}

void Install() {
    Window_Registry::Register("Help_Dialog_Pkg", [](const Window_Registry::Arguments& arguments) {
        // A call without arguments passes an empty subject and so opens the list of topics.
        Gtk_New(arguments.empty() ? std::string_view() : std::string_view(arguments[0]));
    });
}

}  // namespace Help_Dialog_Pkg
