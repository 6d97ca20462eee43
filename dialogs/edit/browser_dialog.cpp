/*
 * Lists the filled scale memories, with the undo slots if wanted, and makes a memory the current
 * scale as soon as its row is selected. As this overwrites the current scale, Fill_List first
 * takes a copy, which row 0 stands for; selecting row 0 puts it back, and closing without keeping
 * relies on that. On_Selection_Changed does the copying, the refresh and the playing, and
 * List_Ready silences it while rows are replaced. Loading from files goes back to row 0 first and
 * refills the list afterwards, since the copy would otherwise be taken from a scale that was only
 * browsed.
 */
#include "dialogs/edit/browser_dialog.hpp"

#include <gtkmm/buttonbox.h>
#include <gtkmm/cellrendererpixbuf.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/image.h>
#include <gtkmm/toolbar.h>

#include <filesystem>
#include <optional>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/copy_dialog.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "dialogs/file/open2_dialog.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/html_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/callback_support_play.hpp"
#include "gui/callback_support_synth.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/toolbar.hpp"
#include "gui/tree_view_sizing.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_utilities.hpp"
#include "settings/orvel_ini.hpp"

namespace Browser_Dialog_Pkg {

using Orvel_Intl::Translate;

namespace {

Dialog_Base::Instance<Browser_Dialog_Record> The_Dialog;

// The copy of the current scale that row 0 stands for, and the description it had.
Scale_Bounded::Scale& Browser_Copy() {
    // Made at the first call and not during static initialization, because its capacity is asked
    // from Scale_Desktop at run time.
    static Scale_Bounded::Scale copy(Scale_Desktop::Max_Scale_Size());
    return copy;
}
std::string Browser_Copy_Description;
// False while the list is built or refilled. On_Selection_Changed and the two play checks do
// nothing until it is true, so rows that come and go cannot overwrite the current scale or start
// playing.
bool List_Ready = false;
// The state of the three checks: read from the settings in Build, changed by the toggles and
// written back in On_Remove.
bool Auto_Show = false, Auto_Play = false, Auto_Interval_Play = false;

using Callbacks::Number_Image;

// For text that goes into the description column, which is read as markup. A description with "<"
// or "&" would break the row without the escaping.
std::string Display(const std::string& text) {
    return Scale_Win_Interface::To_Display_Text(Html_Utilities::Escape(Text_View(text)));
}

// A scale with a pitch that is not rational has no prime limit; 1 stands for that in the list.
int32_t Limit_Of(const Scale_Bounded::Scale& scale) {
    if (!Scale_Bounded::Is_Rational(scale)) return 1;
    return Harmonicity::Pitches_Prime_Limit(Scale_Bounded::To_Array(scale));
}

// Degrees 1 .. n as one line (ratios as fractions, other pitches in cents), at most 320 characters.
std::string Pitches_Line(const Scale_Bounded::Scale& scale) {
    // The buffer is indexed from 1, and Scale_Pitches_Text returns the index of the last character
    // it wrote. An index below the first means that nothing was written.
    Text pitches(std::string(321, ' '), 1);
    const int last = Scale_Functions::Scale_Pitches_Text(scale, pitches, false, 1);
    if (last < pitches.First()) return {};
    // Turns the index into a length: with a first index of 1 and a last of 5, 5 - 1 + 1 = 5
    // characters are taken.
    std::string line = pitches.chars.substr(0, static_cast<std::size_t>(last - pitches.First() + 1));
    const std::size_t start = line.find_first_not_of(' ');
    // Leading blanks are dropped, and a line of blanks alone gives an empty string.
    return start == std::string::npos ? std::string() : line.substr(start, 320);
}

// With markup true the text is parsed by Pango, so the caller must escape whatever is not meant as
// a tag. Does nothing when no window is open.
void Set_Status(const std::string& text, bool markup) {
    if (!The_Dialog) return;
    if (markup)
        The_Dialog->Status_Label->set_markup(text);
    else
        The_Dialog->Status_Label->set_text(text);
}

// Numbers above the scale count are undo slots. With 100 memories, g = 102 is reported as "UNDO
// scale 2".
void Show_Selected_Status(int32_t g) {
    const int32_t count = Scale_Desktop::Scale_Count();
    if (g == 0)
        Set_Status(Translate(Scale_Desktop::Current_Length() > 0 ? "Current scale selected" : "Current scale is empty"), false);
    else if (g <= count)
        Set_Status(Translate("Selected scale") + Number_Image(g) + Translate(" is now the current scale"), false);
    else
        Set_Status(Translate("Selected scale") + Number_Image(g) + Translate(" = UNDO scale") + Number_Image(g - count) +
                       Translate(" is now the current scale"),
                   false);
}

// Slot 0 is the current scale; intervals chooses between playing the intervals and playing the
// tones.
void Play(int32_t slot, bool intervals) { Callback_Support::Play_Scale_Timed(Scale_Desktop::Slot(slot), intervals); }

// Makes the selected row the current scale, then updates the status, the other windows and the
// sound in that order. Other methods use it indirectly: Select_Memory(0) restores the copy only
// because the selection signal leads here.
void On_Selection_Changed() {
    if (!List_Ready || !The_Dialog) return;
    Browser_Dialog_Record& w = *The_Dialog;
    Gtk::TreeModel::iterator row = w.View->get_selection()->get_selected();
    // Without a selected row the current scale stays as it is; there is just nothing to keep.
    if (!row) {
        w.Keep_Button->set_sensitive(false);
        return;
    }
    const int32_t g = (*row)[w.Model_Columns.Number];
    w.Keep_Button->set_sensitive(g != 0);
    // The default button follows the choice: Keep for a memory, Close for row 0, where there is
    // nothing new to keep.
    if (g != 0) {
        Scale_Desktop::Copy_Slot(g, 0);
        w.Keep_Button->grab_default();
    } else {
        // Row 0 is restored from the private copy, because slot 0 has been overwritten by whatever
        // was selected in between. The description is stored apart from the scale and has to be
        // put back as well.
        Scale_Desktop::Current_Scale() = Browser_Copy();
        if (Browser_Copy_Description.empty())
            Scale_Desktop::Clear_Description(0);
        else
            Scale_Desktop::Set_Description(0, Text_View(Browser_Copy_Description));
        w.Close_Button->grab_default();
    }
    Show_Selected_Status(g);
    Callback_Support::Refresh_After_Scale_Change();
    if (Auto_Show)
        Callback_Support::Execute_Command("show");
    else
        Callback_Support::Show_Scale();
    // When both checks are on, the intervals win, so that two performances are never started for
    // one selection.
    if (Auto_Interval_Play)
        Play(g, true);
    else if (Auto_Play)
        Play(g, false);
}


void Show_Refreshing() { Set_Status("<i>" + Translate("Refreshing..., please wait") + "</i>", true); }

// Must run while the window still exists, so the closing handlers call it before Close.
void Store_Position() {
    if (!The_Dialog) return;
    int x = 0, y = 0;
    The_Dialog->get_position(x, y);
    Orvel_Ini::Set_Integer_Pair("Browser_Dialog_Pos", x, y);
}

// Runs as the dialog's on_remove routine, while the record can still be reached. The popup menu is
// deleted by hand and its pointer cleared, so that it is not used or deleted twice.
void On_Remove() {
    if (!The_Dialog) return;
    Orvel_Ini::Set_Boolean("Browser_Auto_Show", Auto_Show);
    Orvel_Ini::Set_Boolean("Browser_Auto_Play", Auto_Play);
    Orvel_Ini::Set_Boolean("Browser_Auto_Interval_Play", Auto_Interval_Play);
    List_Ready = false;
    delete The_Dialog->Popup_Menu;
    The_Dialog->Popup_Menu = nullptr;
}

// The overload with an error code does not throw. If the directory cannot be read the path is
// empty, and so is the result.
std::string Current_Directory() {
    std::error_code error;
    return Text_Characters::To_UTF8(std::filesystem::current_path(error).string());
}

// Connects through While_Open, so the actions may use the dialog's record without testing it
// first.
template <class Widget, class F>
void On_Click(Widget& widget, F action) {
    widget.signal_clicked().connect(The_Dialog.While_Open(action));
}

Gtk::CheckButton* Check(Gtk::Box& row, std::string_view image, std::string_view label, std::string_view tooltip, bool active) {
    row.pack_start(*Globals::Image_From_File(image), false, false, 2);
    // The second argument makes the underscore in the label mark the mnemonic key.
    auto* check = Gtk::manage(new Gtk::CheckButton(Translate(label), true));
    check->set_active(active);
    Orvel_Tooltips::Set_Tooltip(*check, tooltip);
    row.pack_start(*check, false, false, 2);
    return check;
}

Gtk::Button* Stock(Gtk::ButtonBox& box, std::string_view stock_id, std::string_view tooltip) {
    Gtk::Button* button = Globals::Stock_Button(stock_id);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    box.pack_start(*button, true, true, 0);
    return button;
}

// Start_Load must be set before this runs, because the tooltip of the Load button shows it. That
// tooltip also names the directory that is current when the window is built.
void Build_Toolbar(Browser_Dialog_Record& w) {
    Gtk::Toolbar* bar = Toolbar_Pkg::Gtk_New();
    w.Content().pack_start(*bar, false, false, 0);
    w.Load_Tool = Toolbar_Pkg::Append_Button(*bar, "insfile24.png", "Load",
                                             Translate("Load all scales in ") + Current_Directory() + Translate(" to memory") +
                                                 Number_Image(Start_Load) + " " + Translate("and higher") + ".\n" +
                                                 Translate("Set in orvel.ini: Browser_Start_Load ") + "1");
    On_Click(*w.Load_Tool, [] { Callbacks::Load_Directory(false); });
    w.Edit_Tool = Toolbar_Pkg::Append_Stock_Button(
        *bar, "gtk-edit", "", Translate("Enter or edit scale while hearing pitches and comparing attributes") + "  Ctrl+E");
    On_Click(*w.Edit_Tool, [] { Callbacks::On_Menu_Action('E'); });
    Toolbar_Pkg::Append_Separator(*bar);
    Gtk::ToolButton* show = Toolbar_Pkg::Append_Button(*bar, "watch.png", "Show", "Show current scale in main window  F6");
    Callback_Support::Connect_Button_Command(*show, "show scale");
    Gtk::ToolButton* compare = Toolbar_Pkg::Append_Button(
        *bar, "comp24.png", "Comp", Translate("Compare current scale to scale files and memories") + "  Shift+Ctrl+C");
    Callback_Support::Connect_Button_Command(*compare, "compare");
    Gtk::ToolButton* equal = Toolbar_Pkg::Append_Button(*bar, "equal24.png", "Dupl", "Show all equal scale memories in main window");
    Callback_Support::Connect_Button_Command(*equal, "compare/equal");
    w.Copy_Tool = Toolbar_Pkg::Append_Button(*bar, "copyswap24.png", "Copy or Swap",
                                             Translate("Copy or swap scales or values in pitch memories") + "  Ctrl+Y");
    // The selected number is read before the copy window opens and is handed over once that window
    // is there to receive it.
    On_Click(*w.Copy_Tool, [] {
        const int32_t g = Callbacks::Selected_Memory();
        Copy_Dialog_Pkg::Show_Dialog();
        Copy_Dialog_Pkg::Set_From_Number(g);
    });
    Toolbar_Pkg::Append_Separator(*bar);
    w.Clavier_Tool = Toolbar_Pkg::Append_Button(*bar, "clav24.png", "Play",
                                                Translate("Play with microtonal keyboard on screen") + "  F4");
    On_Click(*w.Clavier_Tool, [] { Window_Registry::Show("Seven_Dialog_Pkg"); });
    Gtk::ToolButton* play =
        Toolbar_Pkg::Append_Button(*bar, "note.png", "Play", "Play the selected scale up and down. orvel.ini: Play_Scale_Duration");
    // Slot 0 is enough here: selecting a row has already copied that scale into it, and changes
    // made to the current scale since then are heard too.
    On_Click(*play, [] { Play(0, false); });
    Gtk::ToolButton* send = Toolbar_Pkg::Append_Stock_Button(
        *bar, "gtk-convert", "Send", Translate("Send or export tuning dump of selected scale to instrument") + "  Shift+Alt+S");
    On_Click(*send, [] { Callbacks::On_Menu_Action('e'); });
    Toolbar_Pkg::Append_Right_Icon(*bar, "master48.png");
}

Gtk::CellRendererText* Text_Renderer(const std::string& font) {
    auto* renderer = Gtk::manage(new Gtk::CellRendererText());
    renderer->property_ypad() = 0;
    renderer->property_family() = font;
    return renderer;
}

// The header is a label of its own, as a plain column title could not carry the tooltip; such a
// label must be shown explicitly. A width of 0 sets no minimum. The sort_column is an index into
// the model, so it has to agree with the order in which the model's columns were added.
Gtk::TreeViewColumn* Add_Column(Browser_Dialog_Record& w, std::string_view header, std::string_view tooltip, int width,
                                int sort_column) {
    auto* column = Gtk::manage(new Gtk::TreeViewColumn());
    auto* label = Gtk::manage(new Gtk::Label(Translate(header)));
    label->show();
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*label, tooltip);
    column->set_widget(*label);
    column->set_resizable(true);
    column->set_reorderable(true);
    if (width > 0) column->set_min_width(width);
    column->set_sort_column(sort_column);
    w.View->append_column(*column);
    return column;
}

void Build_List(Browser_Dialog_Record& w, int width) {
    w.Scroller = Gtk::manage(new Gtk::ScrolledWindow());
    w.Scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    w.Content().pack_start(*w.Scroller, true, true, 0);
    w.Model = Gtk::ListStore::create(w.Model_Columns);
    w.View = Gtk::manage(new Gtk::TreeView(w.Model));
    w.Scroller->add(*w.View);
    w.View->set_enable_search(true);
    w.View->set_search_column(Orvel_Ini::Get_Integer("Browser_Search_Column", 4));
    // In browse mode the user can move the selection but not clear it, so as a rule some row stays
    // selected.
    w.View->get_selection()->set_mode(Gtk::SELECTION_BROWSE);
    const std::string font = Orvel_Ini::Get_String("Browser_List_Font", "Verdana");
    const Columns& c = w.Model_Columns;

    w.Number_Column = Add_Column(w, "i", "Scale number 0.." + std::to_string(Scale_Desktop::Scale_Count()) + Translate(", 0 = copy of current scale"), 36, 1);
    auto* icon = Gtk::manage(new Gtk::CellRendererPixbuf());
    // The icon and the number share one column; the icon is set for undo slots alone.
    w.Number_Column->pack_start(*icon, false);
    w.Number_Column->add_attribute(icon->property_icon_name(), c.Icon);
    Gtk::CellRendererText* number = Text_Renderer(font);
    w.Number_Column->pack_start(*number, true);
    w.Number_Column->add_attribute(number->property_text(), c.Number);

    Gtk::TreeViewColumn* size = Add_Column(w, "Size", "Number of tones in the scale", 30, 2);
    Gtk::CellRendererText* size_cell = Text_Renderer(font);
    size->pack_start(*size_cell, true);
    size->add_attribute(size_cell->property_text(), c.Size);
    size->add_attribute(size_cell->property_xalign(), c.Alignment);

    w.Limit_Column = Add_Column(w, "Limit", "Prime limit of scale", 25, 3);
    Gtk::CellRendererText* limit_cell = Text_Renderer(font);
    w.Limit_Column->pack_start(*limit_cell, true);
    w.Limit_Column->add_attribute(limit_cell->property_text(), c.Limit);
    w.Limit_Column->add_attribute(limit_cell->property_xalign(), c.Alignment);

    Gtk::TreeViewColumn* description = Add_Column(w, "Description", "", 0, 4);
    Gtk::CellRendererText* description_cell = Text_Renderer(font);
    description_cell->property_wrap_mode() = Pango::WRAP_WORD;
    // Descriptions wrap at four fifths of the stored window width: 4 * 700 / 5 = 560 pixels for
    // the default width of 700.
    description_cell->property_wrap_width() = 4 * width / 5;
    description->pack_start(*description_cell, true);
    // Bound to the markup property, so all text put into this model column must be escaped.
    description->add_attribute(description_cell->property_markup(), c.Description);

    // Closes without selecting row 0 first, so the activated scale stays the current one.
    w.View->signal_row_activated().connect([](const Gtk::TreeModel::Path&, Gtk::TreeViewColumn*) {
        Callback_Support::Guarded([] { The_Dialog.Close(); })();
    });
    // A double click on a row activates it as row_activated would. The window takes it itself:
    // the first click selects the row, and the commands of the selection let pending events run
    // inside the list's own press handler, where the list takes the second press for no double
    // click; the window closes once that handler has returned.
    w.View->signal_button_press_event().connect(
        [](GdkEventButton* event) {
            // The right press is taken before the list sees it, so that opening the menu does not
            // select another row and replace the current scale. The menu itself opens at the
            // release.
            if (event->button == 3) return true;
            Gtk::TreeModel::Path path;
            // A double click beside the rows finds no path and is left to the list.
            if (event->type != GDK_2BUTTON_PRESS || event->button != 1 || !The_Dialog ||
                !The_Dialog->View->get_path_at_pos(static_cast<int>(event->x), static_cast<int>(event->y), path))
                return false;
            Glib::signal_idle().connect_once(Callback_Support::Guarded([] {
                // Tested again because the window may have closed between the click and the idle
                // call.
                if (The_Dialog) The_Dialog.Close();
            }));
            return true;
        },
        false);
    w.View->signal_button_release_event().connect(
        [](GdkEventButton* event) {
            if (event->button != 3) return false;
            Callback_Support::Guarded([] { Callbacks::Create_Menu(); })();
            return true;
        },
        false);
    // Reached by the keyboard, for example with Shift+F10, and opens the same menu as the right
    // button.
    w.View->signal_popup_menu().connect([] {
        Callback_Support::Guarded([] { Callbacks::Create_Menu(); })();
        return true;
    });
}

// Fixes the order of the parts: settings that tooltips and checks show are read before those
// widgets are made. It adds no rows; Show_Dialog calls Fill_List afterwards, when all widgets that
// Fill_List uses exist.
void Build(Browser_Dialog_Record& w) {
    const int width = Orvel_Ini::Get_Integer_Pair("Browser_Dialog_Size", 700, 550).first;
    w.set_resizable(true);
    w.Menu_Keys = Gtk::AccelGroup::create();
    w.add_accel_group(w.Menu_Keys);
    // A negative setting is raised to 0.
    Start_Load = std::max(0, Orvel_Ini::Get_Integer("Browser_Start_Load", 1));
    std::vector<Gtk::TargetEntry> targets = {Gtk::TargetEntry("text/uri-list", Gtk::TargetFlags(0), 2)};
    w.drag_dest_set(targets, Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_COPY | Gdk::ACTION_MOVE);
    w.signal_drag_data_received().connect(
        [](const Glib::RefPtr<Gdk::DragContext>& context, int, int, const Gtk::SelectionData& data, guint, guint time) {
            // Only data in units of 8 bits can be read as the text of a URI list; anything else is
            // ignored.
            Callback_Support::Guarded([&] {
                if (data.get_length() > 0 && data.get_format() == 8) Callbacks::Drop_Uri_List(data.get_data_as_string());
            })();
            // The second argument is false so that the source is not asked to delete its files,
            // even when the drag was offered as a move.
            context->drag_finish(true, false, time);
        });
    // Returning true stops GTK from closing the window, which is how Cancel in On_Delete takes
    // effect. The handler is connected to run before the default one, as the flag at the end says.
    w.signal_delete_event().connect([](GdkEventAny*) {
        bool stay = false;
        Callback_Support::Guarded([&stay] { stay = Callbacks::On_Delete(); })();
        return stay;
    }, false);

    Build_Toolbar(w);
    Build_List(w, width);
    w.Status_Label = Gtk::manage(new Gtk::Label());
    w.Status_Label->set_halign(Gtk::ALIGN_START);
    w.Status_Label->set_margin_start(1);
    w.Status_Label->set_margin_top(1);
    w.Status_Label->set_margin_bottom(1);
    w.Content().pack_start(*w.Status_Label, false, false, 0);

    Auto_Show = Orvel_Ini::Get_Boolean("Browser_Auto_Show", false);
    Auto_Play = Orvel_Ini::Get_Boolean("Browser_Auto_Play", false);
    Auto_Interval_Play = Orvel_Ini::Get_Boolean("Browser_Auto_Interval_Play", false);
    auto* checks = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    w.Content().pack_start(*checks, false, false, 0);
    w.Auto_Show_Check = Check(*checks, "watch16.png", "Sho_w scale when selected",
                              "Show them in main window when a scale is selected. See also 'Show scales and keyboard mappings "
                              "after opening or creating' in Edit:Preferences:General",
                              Auto_Show);
    w.Auto_Play_Check = Check(*checks, "playstart.png", "_Play scale when selected",
                              "Play the tones ascending and then descending when a scale is selected. orvel.ini: Play_Scale_Duration",
                              Auto_Play);
    w.Auto_Interval_Check = Check(*checks, "playint.png", "Play _intervals when selected",
                                  "Play the intervals ascending and then descending when a scale is selected. orvel.ini: "
                                  "Play_Scale_Duration",
                                  Auto_Interval_Play);
    w.Auto_Show_Check->signal_toggled().connect(The_Dialog.While_Open([] { Auto_Show = The_Dialog->Auto_Show_Check->get_active(); }));
    // Turning a play check on plays the selected scale at once, but not while the other play check
    // is on. Before the list is ready nothing is played.
    w.Auto_Play_Check->signal_toggled().connect(The_Dialog.While_Open([] {
        Auto_Play = The_Dialog->Auto_Play_Check->get_active();
        if (Auto_Play && !Auto_Interval_Play && List_Ready) Play(Callbacks::Selected_Memory(), false);
    }));
    w.Auto_Interval_Check->signal_toggled().connect(The_Dialog.While_Open([] {
        Auto_Interval_Play = The_Dialog->Auto_Interval_Check->get_active();
        if (Auto_Interval_Play && !Auto_Play && List_Ready) Play(Callbacks::Selected_Memory(), true);
    }));
    w.Menu_Button = Calc_Button_Pkg::Gtk_New("Menu", "menulist.png");
    w.Menu_Button->set_relief(Gtk::RELIEF_NONE);
    Orvel_Tooltips::Set_Tooltip(*w.Menu_Button, "Open scale list menu  Shift+F10");
    checks->pack_end(*w.Menu_Button, false, false, 2);
    On_Click(*w.Menu_Button, [] { Callbacks::Create_Menu(); });

    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_border_width(6);
    buttons->set_layout(Gtk::BUTTONBOX_SPREAD);
    w.Content().pack_end(*buttons, false, false, 0);
    w.Button_Box = buttons;
    w.Open_Button = Stock(*buttons, "gtk-open", "Load a scale from file. You can also drag and drop .orv files");
    On_Click(*w.Open_Button, [] { Callbacks::Select_And_Load("orv"); });
    w.Refresh_Button = Stock(*buttons, "gtk-refresh", "Reload list of scales. Warning: will overwrite copy of the current scale");
    On_Click(*w.Refresh_Button, [] { Callbacks::Fill_List(); });
    w.Close_Button = Stock(*buttons, "gtk-close", "Close dialog and restore current scale with its copy");
    w.Close_Button->set_can_default(true);
    On_Click(*w.Close_Button, [] { Callbacks::On_Close(); });
    w.Keep_Button = Calc_Button_Pkg::Gtk_New("Close &amp; _Keep", "closekeep.png");
    // Sets the button's label again as markup with a mnemonic, so that "&amp;" shows as "&" and
    // the underscore marks K. The label has to be searched for among the parts of the button.
    if (Gtk::Box* inner = Calc_Button_Pkg::Inner_Box(*w.Keep_Button))
        for (Gtk::Widget* part : inner->get_children())
            if (auto* text = dynamic_cast<Gtk::Label*>(part)) text->set_markup_with_mnemonic("Close &amp; _Keep");
    Orvel_Tooltips::Set_Tooltip(*w.Keep_Button, "Close dialog and keep selected scale as current");
    w.Keep_Button->set_can_default(true);
    buttons->pack_start(*w.Keep_Button, true, true, 0);
    On_Click(*w.Keep_Button, [] { Callbacks::On_Close_Keep(); });
    w.Main_Entry = w.View;
}

}  // namespace

Browser_Dialog_Record* Browser_Dialog() { return The_Dialog.get(); }

// Fills the list before the window shows and connects the selection signal last, so the first
// selection of row 0 does not write to the current scale or play it.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Scale Memory Browser",
                          .placement = Dialog_Base::Placement::Stored_Position,
                          .position_key = "Browser_Dialog_Pos",
                          .geometry = Dialog_Base::Geometry::Size,
                          .size_key = "Browser_Dialog_Size",
                          .default_width = 700,
                          .default_height = 550,
                          .buttons = Dialog_Base::Button_Row::None,
                          .default_button = Dialog_Base::Default_Button::None,
                          .on_remove = On_Remove}))
        return;
    Browser_Dialog_Record& w = *The_Dialog;
    Build(w);
    // Fill_List reads both flags to show or hide columns and to decide whether limits are
    // computed, so they are set before it runs.
    Show_Index = Orvel_Ini::Get_Boolean("Browser_Show_Index", true);
    Show_Limit = Orvel_Ini::Get_Boolean("Browser_Show_Limit", true);
    List_Ready = false;
    // Filled before the window first shows: it is laid out once, with its rows and the widths
    // fitted to them (nothing is drawn before the events that follow).
    Callbacks::Fill_List();
    // The reference w is invalid if the window went away during the filling, so nothing below may
    // run then.
    if (!The_Dialog) return;
    w.Show();
    w.Close_Button->grab_default();
    w.View->get_selection()->signal_changed().connect(Callback_Support::Guarded([] { On_Selection_Changed(); }));
}

void Install() {
    The_Dialog.Install("Browser_Dialog_Pkg", Show_Dialog);
    // Refilling is registered by name as well, so it can be asked for without this header;
    // Fill_List returns at once when no window is open.
    Window_Registry::Register("Browser_Dialog_Pkg.Fill_List", [] { Callbacks::Fill_List(); });
    The_Dialog.Register_Update("Browser_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

namespace Callbacks {

// Puts a blank before a number that is not negative: 5 gives " 5" and -3 gives "-3". Command lines
// and messages here rely on that blank as their separator.
std::string Number_Image(int32_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Puts the original scale back by selecting row 0. When row 0 is selected already nothing happens,
// so changes made to the current scale meanwhile are kept and go into the next copy.
void Restore_Copy() {
    if (The_Dialog && Selected_Memory() != 0) Select_Memory(0);
}

// The command must see the original current scale and not a browsed one, and Fill_List then copies
// whatever the command left as current.
void Run_And_Refill(const std::string& line) {
    Restore_Copy();
    Callback_Support::Execute_Command(line);
    Fill_List();
}

void Take_Copy() {
    Browser_Copy() = Scale_Desktop::Current_Scale();
    Browser_Copy_Description = Scale_Desktop::Description_Of(0);
    Set_Copy_Row();
}

// Gives 0 for a closed window and for an empty selection too, so a caller cannot tell these from
// row 0.
int32_t Selected_Memory() {
    if (!The_Dialog) return 0;
    Gtk::TreeModel::iterator row = The_Dialog->View->get_selection()->get_selected();
    return row ? int32_t((*row)[The_Dialog->Model_Columns.Number]) : 0;
}

// Searches by number and not by position, because empty memories have no row and sorting moves
// rows. Returns false when the number is not listed. Selecting a row emits the selection signal,
// so this can replace the current scale.
bool Select_Memory(int32_t number) {
    if (!The_Dialog) return false;
    for (const Gtk::TreeModel::Row& row : The_Dialog->Model->children())
        if (row[The_Dialog->Model_Columns.Number] == number) {
            The_Dialog->View->get_selection()->select(row);
            The_Dialog->View->scroll_to_row(The_Dialog->Model->get_path(row));
            return true;
        }
    return false;
}

void Set_Copy_Row() {
    if (!The_Dialog) return;
    Browser_Dialog_Record& w = *The_Dialog;
    // There is no row to update before the first filling.
    if (w.Model->children().empty()) return;
    Gtk::TreeModel::Row row = *w.Model->children().begin();
    const std::string description = Scale_Desktop::Description_Of(0);
    row[w.Model_Columns.Size] = Scale_Desktop::Current_Length();
    row[w.Model_Columns.Limit] = Limit_Of(Scale_Desktop::Current_Scale());
    if (description.empty())
        row[w.Model_Columns.Description] = "<b><i>" + Translate("Copy of current scale") + "</i></b>";
    else
        row[w.Model_Columns.Description] = "<b><i>" + Translate("** Copy of **") + "</i></b> : " + Display(description);
}

// Replaces all rows and ends with row 0 selected. The copy is taken first, from the current scale
// as it is now, so a caller that wants to keep the original scale must call Restore_Copy before.
void Fill_List() {
    if (!The_Dialog) return;
    Browser_Dialog_Record& w = *The_Dialog;
    ++Fill_Count;
    Take_Copy();
    // Remembers whether the selection at the end should act as a user's choice. In the first
    // filling the window is neither ready nor mapped, so it should not.
    const bool selecting = List_Ready || w.get_mapped();
    List_Ready = false;
    Include_Undo = Orvel_Ini::Get_Boolean("Browser_Include_Undo", true);
    w.Open_Button->set_sensitive(false);
    Show_Refreshing();
    Last_Memory = 0;
    // Filled apart from the view, which otherwise follows every row added; the view forgets its
    // search column with its model.
    const int search = w.View->get_search_column();
    w.View->unset_model();
    w.Model->clear();
    const Columns& c = w.Model_Columns;
    Gtk::TreeModel::Row copy = *w.Model->append();
    copy[c.Number] = 0;
    // Called while the copy is the only row in the model, so that the first row is surely the
    // right one.
    Set_Copy_Row();
    copy[c.Alignment] = 1.0f;
    const int32_t count = Scale_Desktop::Scale_Count();
    // Undo slots are numbered directly after the memories: 100 memories and 10 undo slots give
    // rows up to 110.
    const int32_t n = Include_Undo ? count + Scale_Desktop::Undo_Slots() : count;
    w.set_title(Translate("Scale Memory Browser") + " (0 .." + Number_Image(n) + ")");
    w.Number_Column->set_visible(Show_Index);
    w.Limit_Column->set_visible(Show_Limit);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t length = Scale_Desktop::Length_Of(i);
        if (length < 1) continue;
        Gtk::TreeModel::Row row = *w.Model->append();
        row[c.Number] = i;
        row[c.Size] = length;
        // A placeholder that remains for scales that are not rational, or when limits are not
        // shown.
        row[c.Limit] = 1;
        const std::string description = Scale_Desktop::Description_Of(i);
        // A scale without a description is recognized by its pitches instead. Both texts are
        // escaped for the markup column.
        row[c.Description] = description.empty() ? Html_Utilities::Escape(Text_View(Pitches_Line(Scale_Desktop::Slot(i))))
                                                 : Display(description);
        row[c.Alignment] = 1.0f;
        if (i > count)
            row[c.Icon] = "gtk-undo-history";
        else
            Last_Memory = i;
    }
    if (Show_Limit) {
        // Limits are computed in a pass of their own, and only when the column is shown.
        for (const Gtk::TreeModel::Row& row : w.Model->children()) {
            const Scale_Bounded::Scale& scale = Scale_Desktop::Slot(row[c.Number] == 0 ? 0 : int32_t(row[c.Number]));
            if (Scale_Bounded::Is_Rational(scale)) row[c.Limit] = Limit_Of(row[c.Number] == 0 ? Browser_Copy() : scale);
        }
    }
    Limits_Computed = Show_Limit;
    w.View->set_model(w.Model);
    w.View->set_search_column(search);
    Tree_View_Sizing::Fit_Columns(*w.View, Tree_View_Sizing::Rows::Own_Height);
    // With the last memory in use there is no place after Last_Memory for another file.
    w.Open_Button->set_sensitive(Last_Memory < count);
    Set_Status(Translate(Scale_Desktop::Current_Length() > 0 ? "Current scale selected" : "Current scale is empty"), false);
    // List_Ready is set to the remembered value just for this selection, so a refill of an open
    // window runs On_Selection_Changed for row 0. Afterwards it is true in either case.
    List_Ready = selecting;
    w.View->get_selection()->select(copy);
    List_Ready = true;
}

// Changes only the status line. It tells whether the current scale still equals the selected row,
// with row 0 compared to the private copy.
void Update() {
    if (!The_Dialog) return;
    Browser_Dialog_Record& w = *The_Dialog;
    if (!w.View->get_selection()->get_selected()) return;
    const int32_t g = Selected_Memory();
    const Scale_Bounded::Scale& s = g == 0 ? Browser_Copy() : Scale_Desktop::Slot(g);
    const Scale_Bounded::Scale& current = Scale_Desktop::Current_Scale();
    // The lengths are compared first, so the deviation is asked only for scales of equal length.
    // Any deviation other than exactly 0 counts as modified.
    if (Scale_Bounded::Length(current) == Scale_Bounded::Length(s) && Scale_Utilities::Max_Deviation(current, s) == 0.0)
        Show_Selected_Status(g);
    else
        Set_Status("<b>" + Translate("Current scale is modified, has") + Number_Image(Scale_Desktop::Current_Length()) +
                       Translate(" tones") + "</b>",
                   true);
}

// The extension decides the command. A single scale goes to the memory after the last one in use:
// with Last_Memory 12, "a.orv" gives "load/nooutput a.orv 13". A list is passed with "@" before
// its name, and an archive is loaded from Start_Load on. Callers refill the list themselves.
void Load_File(const std::string& name) {
    const std::string q = Scale_Desktop::Quoted_If_Needed(Text_View(name));
    if (File_Name_Utilities::Has_Extension(Text_View(name), "orv"))
        Callback_Support::Execute_Command("load/nooutput " + q + Number_Image(Last_Memory + 1));
    else if (File_Name_Utilities::Has_Extension(Text_View(name), "lst"))
        Callback_Support::Execute_Command("load/all/nooutput @" + q);
    else if (File_Name_Utilities::Has_Extension(Text_View(name), "zip"))
        Callback_Support::Execute_Command("load/all " + q + Number_Image(Start_Load));
    else
        Callback_Support::Open_File(name);
}

void Select_And_Load(std::string_view kind) {
    if (!The_Dialog) return;
    std::string name;
    // The file is chosen before the original scale is restored, so cancelling leaves the selection
    // alone.
    if (!Open2_Dialog_Pkg::Select_File(kind, false, "", name, The_Dialog.get())) return;
    Restore_Copy();
    Load_File(name);
    Fill_List();
}

void Load_Directory(bool same_size) {
    Restore_Copy();
    Show_Refreshing();
    std::string line = "load/all/nooutput *.orv" + Number_Image(Start_Load);
    if (same_size) line += Number_Image(Scale_Desktop::Current_Length());
    Callback_Support::Execute_Command(line);
    Fill_List();
}

// Loads the dropped files in the order of the list and refills once at the end.
void Drop_Uri_List(std::string_view data) {
    Restore_Copy();
    std::size_t start = 0;
    while (start < data.size()) {
        // Splits at either character, so a CR LF pair gives an empty piece between two lines; the
        // length test below drops it.
        std::size_t end = data.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = data.size();
        const std::string line(data.substr(start, end - start));
        start = end + 1;
        if (line.size() < 5 || line.rfind("file:", 0) != 0) continue;
        std::string name;
        try {
            // Decodes the escapes of the URI. It throws for a URI that does not name a local file,
            // and that entry is skipped without ending the drop.
            name = Glib::filename_from_uri(line);
        } catch (const Glib::Error&) {
            continue;
        }
        if (File_Name_Utilities::Has_Extension(Text_View(name), "orv") ||
            File_Name_Utilities::Has_Extension(Text_View(name), "par")) {
            if (Last_Memory >= Scale_Desktop::Scale_Count()) {
                Scale_Win_Interface::Put_Error(Translate("No more scale memories"), "");
                break;
            }
            Load_File(name);
            // Fill_List sets Last_Memory only at the end, so it is advanced by hand here. With 10
            // in use, two dropped .orv files go to 11 and 12 instead of both to 11.
            ++Last_Memory;
        } else if (Os_Command::Is_Directory(name)) {
            Callback_Support::Execute_Command("cd " + Scale_Desktop::Quoted_If_Needed(Text_View(name)));
            Callback_Support::Execute_Command("load/all/nooutput *.orv" + Number_Image(Last_Memory + 1));
            Callback_Support::Execute_Command("cd -");
            // How many memories the directory filled is not known before the refill, so no further
            // entries are loaded after it.
            break;
        } else {
            Load_File(name);
        }
    }
    Fill_List();
}

// Returns true to keep the window open. With row 0 selected there is nothing to decide and no
// question is asked.
bool On_Delete() {
    Store_Position();
    if (Selected_Memory() == 0) return false;
    Message_Box::Request request;
    request.kind = Message_Box::Kind::Confirmation;
    request.message = Translate("Keep the selected scale as current?");
    request.buttons = Message_Box::Yes | Message_Box::No | Message_Box::Cancel | Message_Box::Help;
    request.default_button = Message_Box::No;
    request.parent = The_Dialog.get();
    request.help = Translate("If you choose Yes then the original scale") + "\n\"" +
                   (Browser_Copy_Description.empty() ? Translate("[no description]") : Scale_Win_Interface::To_Display_Text(Browser_Copy_Description)) + "\"\n" +
                   Translate("will be lost, overwritten by the selected scale or any later change.");
    const Message_Box::Button answer = Message_Box::Show(request);
    if (answer == Message_Box::Cancel) return true;
    // Every answer but Yes and Cancel restores the original scale, so No is the outcome when in
    // doubt.
    if (answer != Message_Box::Yes) Select_Memory(0);
    return false;
}

void On_Close() {
    // Must come before Close, because restoring the copy needs the row and the selection handler.
    Select_Memory(0);
    Store_Position();
    The_Dialog.Close();
}

// Leaves the selection alone: the selected scale is already the current one, so keeping it takes
// no further step.
void On_Close_Keep() {
    Store_Position();
    The_Dialog.Close();
}

std::string Find_Description_Line(std::string_view description) {
    const Text_View whole(description);
    // The text up to the first "+" or "]": Find_Set gives the index just before it, the last
    // index when there is none.
    const std::string cut = Scale_Desktop::Quoted_If_Needed(whole.Up_To(String_Utilities::Find_Set("+]", whole)));
    // Puts a backslash before "[" and ",", so that both are passed on as part of the text. Apart
    // from any quotes, "a,b[c]d" is cut to "a,b[c" and becomes "a\,b\[c".
    return "directory/description " +
           String_Utilities::Replace_Pattern(",", "\\,", String_Utilities::Replace_Pattern("[", "\\[", cut));
}

}  // namespace Callbacks

}  // namespace Browser_Dialog_Pkg
