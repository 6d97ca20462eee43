/*
 * Builds a window whose fields are turned into one directory command line, which is then executed.
 * Show_Dialog creates the widgets section by section, connects their signals and lets
 * Update_Options fit labels, hints and sensitivity to the selected option. Apply_Directory later
 * reads the same widgets, updates the entry histories and runs the command. The option's number
 * ties the parts together: it indexes the pictures, the texts and the radio buttons alike, so
 * these must keep one order.
 */
#include "dialogs/file/dir_dialog.hpp"

#include <gtkmm/buttonbox.h>
#include <gtkmm/grid.h>
#include <gtkmm/image.h>
#include <gtkmm/separator.h>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/small_labels.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Dir_Dialog_Pkg {

namespace {

using Orvel_Intl::Translate;

// Holds the record of the open window and tests false while there is none. The handlers reach the
// widgets through it instead of keeping pointers of their own.
Dialog_Base::Instance<Dir_Dialog_Record> The_Dialog;

// The picture of each option's row: a file of the "xpm" folder, or a named or stock icon.
struct Option_Picture {
    // Picture tries the file first, then the stock icon, and takes the icon name last; each row of
    // the table fills just one of the three.
    std::string_view file;
    std::string_view icon_name;
    std::string_view stock;
    std::string_view tooltip;
};
// Entry i belongs to the option with the number i, so a new option needs its row at the same place
// here and in Option_Texts. The compiler rejects too many rows, but too few leave empty entries at
// the end, without picture or hint.
constexpr std::array<Option_Picture, Option_Count> Option_Pictures = {{
    {"info1.png", "", "", ""},
    {"info2.png", "", "", "Do not show size and descriptions, which is faster"},
    {"info3.png", "", "", "Show multiple names per line, which is faster"},
    {"info4.png", "", "", "Show number of scales for each or given scale size up to 1200"},
    {"", "edit-find", "",
     "Search scale descriptions for strings or regular expressions, ignored for other file types. Search is case-insensitive"},
    {"", "edit-find", "",
     "Search file text for strings or regular expressions using find.cmd and grep. Set case-sensitivity in find.cmd"},
    {"gamma.png", "", "", "Only show complete rational Euler-Fokker genera, also ones of the first degree, plus prime-limit"},
    {"harmonic.png", "", "", "Only show complete rational harmonic (O) and subharmonic (U) scales"},
    {"pyth.png", "", "", "Only show regular tempered scales, with Myhill's property or equal temperaments (ET)"},
    {"gemini.png", "", "",
     "Only show subsets of equal tempered scales, whose division does not exceed the maximum in orvel.ini: Max_ET_Mode"},
    {"nonmono.png", "", "", ""},
    {"circ.png", "", "", "Only show scales where the best fifths form a closed circle. orvel.ini: Dir_Circ_Gen"},
    {"cs.png", "", "", ""},
    {"proper.png", "", "", "Only show scales which are proper or strictly proper"},
    {"", "", "gtk-ratio", "Only show scales with all rational pitches plus their prime-limit and when they are superparticular"},
    {"intpat.png", "", "", "Only show scales which have the given two counts for the small and large step size"},
    {"triv.png", "", "", "Only show scales which have 3 interval sizes for each interval class"},
    {"approx.png", "", "", "Only show well-temperaments (circular temperaments) and temperaments ordinaires"},
}};

Gtk::Image* Picture(const Option_Picture& picture) {
    // An entry with none of the three set would reach the last branch and look up an icon with an
    // empty name.
    if (!picture.file.empty()) return Globals::Image_From_File(picture.file);
    if (!picture.stock.empty()) return Globals::Stock_Image(picture.stock, Gtk::ICON_SIZE_MENU);
    auto* image = Gtk::manage(new Gtk::Image());
    image->set_from_icon_name(std::string(picture.icon_name), Gtk::ICON_SIZE_MENU);
    return image;
}

// Reads the record without testing for it, so it may be called only while the window is open and
// after Build_Options has filled the radio buttons.
bool Is(Option option) { return The_Dialog->Option_Radios[static_cast<std::size_t>(option)]->get_active(); }

// The actions passed here dereference The_Dialog without a test of their own and rely on the
// While_Open wrapper for that.
template <class F>
void On_Click(Gtk::Button& button, F action) {
    button.signal_clicked().connect(The_Dialog.While_Open(action));
}

void Build_Parameters(Dir_Dialog_Record& w) {
    auto* frame = Gtk::manage(new Gtk::Frame(Translate("Parameters")));
    frame->set_border_width(5);
    w.Content().pack_start(*frame, false, true, 0);
    auto* table = Gtk::manage(new Gtk::Grid());
    frame->add(*table);

    w.Mask_Combo = Dialog_Base::New_History_Combo(
        Mask_History,
        {"@search.lst", "@dir.lst", "@comp.lst", "*.*", "*.zip", "*.seq", "*.par", "*.mid", "*.lst", "*.kbm", "*.cmd", "*.orv"},
        "Enter file mask, * and ? are wildcards, default = *.orv. Use any mask (*.orv, *.kbm, *.cmd, *.mid, *.lst, *.seq, ..)");
    // The entry belongs to the combo; the pointer is kept so that the text can be read and set
    // directly.
    w.Mask_Entry = &w.Mask_Combo->Entry();
    w.Mask_Combo->set_hexpand(true);
    w.Mask_Combo->set_margin_top(2);
    w.Mask_Combo->set_margin_bottom(2);
    table->attach(*Dialog_Base::New_Label_For("_File mask:", *w.Mask_Entry), 0, 0);
    table->attach(*w.Mask_Combo, 1, 0, 2, 1);

    // The defaults go in before the size combo is built on Size_History. The step pairs below go
    // into a history of their own, which Update_Options shows in the same combo.
    Add_Size_Defaults();
    // Each pair gives the count of small steps, then of large steps, with 0 for any count: "0 7"
    // asks for seven large steps and any number of small ones.
    for (std::string_view steps : {"5 0", "0 7", "7 12", "7 5", "6 6", "5 7", "0 0"})
        Hist_Combo_Pkg::Add_If_Absent(steps, Steps_History, false);
    w.Size_Combo = Dialog_Base::New_History_Combo(Size_History, {});
    w.Size_Entry = &w.Size_Combo->Entry();
    w.Size_Entry->set_width_chars(7);
    w.Size_Combo->set_hexpand(true);
    // The label starts empty because its text depends on the option; Update_Options sets it before
    // the window is first shown. It is tied to the entry here, so the mnemonic set later leads
    // there.
    w.Size_Label = Dialog_Base::New_Label_For("", *w.Size_Entry);
    table->attach(*w.Size_Label, 0, 1);
    table->attach(*w.Size_Combo, 1, 1);
    auto* size_notes = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    w.Get_From_Scale_Button = Calc_Button_Pkg::Gtk_New("_Get From Scale", "ins-copy.png");
    Orvel_Tooltips::Set_Tooltip(*w.Get_From_Scale_Button, "Use size of current scale");
    w.Any_Label = Globals::New_Label("empty = any");
    size_notes->pack_start(*w.Get_From_Scale_Button, false, false, 0);
    size_notes->pack_start(*w.Any_Label, false, false, 0);
    // The size combo takes only column 1, leaving column 2 for the button and the note, while the
    // mask and pattern combos span both columns.
    table->attach(*size_notes, 2, 1);

    w.Pattern_Combo = Dialog_Base::New_History_Combo(Pattern_History, {});
    w.Pattern_Entry = &w.Pattern_Combo->Entry();
    // The icon acts as a button: Connect makes a press on it run the command.
    w.Pattern_Entry->set_icon_from_icon_name("edit-find", Gtk::ENTRY_ICON_SECONDARY);
    w.Pattern_Combo->set_hexpand(true);
    w.Pattern_Combo->set_margin_top(2);
    w.Pattern_Combo->set_margin_bottom(2);
    w.Pattern_Label = Dialog_Base::New_Label_For("Search _pattern:", *w.Pattern_Entry);
    table->attach(*w.Pattern_Label, 0, 2);
    table->attach(*w.Pattern_Combo, 1, 2, 2, 1);
}

void Build_Options(Dir_Dialog_Record& w) {
    auto* frame = Gtk::manage(new Gtk::Frame(Translate("Options")));
    frame->set_border_width(4);
    w.Content().pack_start(*frame, false, true, 0);
    auto* table = Gtk::manage(new Gtk::Grid());
    frame->add(*table);
    // The one group is handed to every radio button in the loop, which makes the options exclude
    // each other.
    Gtk::RadioButton::Group group;
    // Counted apart from i because the separators take grid rows too: option 4 lands in row 5 and
    // option 6 in row 8.
    int row = 0;
    for (int i = 0; i < Option_Count; ++i) {
        // Separators after the listings and after the searches.
        if (i == 4 || i == 6) {
            table->attach(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_HORIZONTAL)), 0, row, 2, 1);
            ++row;
        }
        const Option_Picture& picture = Option_Pictures[static_cast<std::size_t>(i)];
        Gtk::Image* image = Picture(picture);
        image->set_margin_start(1);
        image->set_margin_end(1);
        table->attach(*image, 0, row);
        Gtk::RadioButton* radio = Dialog_Base::New_Radio(group, Option_Texts[static_cast<std::size_t>(i)].label, picture.tooltip);
        radio->set_hexpand(true);
        table->attach(*radio, 1, row);
        // Stored under the option's number, which is what Is and Selected_Option look up.
        w.Option_Radios[static_cast<std::size_t>(i)] = radio;
        ++row;
    }
    auto* outer = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    auto* inner = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    outer->pack_start(*inner, false, false, 6);
    inner->pack_start(*Globals::Image_From_File("datasave.png"), false, false, 0);
    // The file name is added after translation, so the translated text covers only the words
    // before it. The last argument makes the underscore mark the mnemonic.
    w.Save_List_Check = Gtk::manage(new Gtk::CheckButton(Translate("Save _list of result files to") + " 'dir.lst'", true));
    Orvel_Tooltips::Set_Tooltip(*w.Save_List_Check, "Names of files shown will be written to a file 'dir.lst'");
    inner->pack_start(*w.Save_List_Check, false, false, 0);
    w.Content().pack_start(*outer, false, false, 1);
}

void Build_Directory(Dir_Dialog_Record& w) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    w.Content().pack_start(*row, false, true, 0);
    // Kept in the record because Callbacks::Update refreshes this frame when the window is asked
    // to update.
    w.Directory_Frame = Dir_Frame_Pkg::Gtk_New();
    row->pack_start(*w.Directory_Frame, true, true, 0);
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    row->pack_end(*column, false, false, 5);
    w.Folder_Button = Calc_Button_Pkg::Gtk_New("", "folder-v.png");
    Orvel_Tooltips::Set_Tooltip(*w.Folder_Button, "Change the current directory");
    column->pack_end(*w.Folder_Button, false, false, 4);
}

void Build_Buttons(Dir_Dialog_Record& w) {
    w.Show_Button = Calc_Button_Pkg::Gtk_New("_Show", "docs24.png");
    w.Button_Box->pack_start(*w.Show_Button, true, true, 0);
    // The box may already hold the buttons made by Open, and packing adds at the end, so Show is
    // moved to the front and Stop, where there is one, right after it.
    w.Button_Box->reorder_child(*w.Show_Button, 0);
    if (w.Stop_Button != nullptr) w.Button_Box->reorder_child(*w.Stop_Button, 1);
    // GTK lets a widget become the default only if it can be one and is already inside a window,
    // so this comes after the packing and before grab_default. Open was told to set no default
    // button, which leaves the place to Show.
    w.Show_Button->set_can_default(true);
    w.Show_Button->grab_default();
}

void Connect(Dir_Dialog_Record& w) {
    On_Click(*w.Show_Button, [] {
        Dir_Dialog_Record& d = *The_Dialog;
        // The focus goes to the entry that the chosen option depends on, the pattern for a search
        // and the mask otherwise, before the command runs.
        if (Is_Search(Callbacks::Selected_Option()))
            d.Pattern_Entry->grab_focus();
        else
            d.Mask_Entry->grab_focus();
        Callbacks::Apply_Directory();
    });
    // This signal passes two arguments and is not connected through While_Open, so the handler
    // tests for the window itself.
    w.Pattern_Entry->signal_icon_press().connect(
        Callback_Support::Guarded([](Gtk::EntryIconPosition, const GdkEventButton*) {
            if (The_Dialog) Callbacks::Apply_Directory();
        }));
    On_Click(*w.Get_From_Scale_Button,
             [] { The_Dialog->Size_Entry->set_text(std::to_string(Scale_Desktop::Current_Length())); });
    On_Click(*w.Folder_Button, [] {
        File_Chooser::Request request;
        request.kind = "dir";
        request.parent = The_Dialog.get();
        const std::optional<std::string> folder = File_Chooser::Select_File(request);
        // A cancelled chooser gives no folder and a name that cannot be quoted gives no text; in
        // both cases the directory stays as it is.
        if (!folder) return;
        if (const std::optional<std::string> quoted = Callback_Support::Quoted_File_Name(*folder))
            Callback_Support::Execute_Command("cd " + *quoted);
    });
    // A change of option toggles two buttons, the one going off and the one going on, so
    // Update_Options can run twice. It works everything out afresh from the buttons, and the
    // second run changes nothing more.
    for (Gtk::RadioButton* radio : w.Option_Radios)
        radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::Update_Options(); }));
}

}  // namespace

// Runs at each opening of the window as well, so values already in the history must not be added a
// second time.
void Add_Size_Defaults() {
    for (std::string_view size : {"n", "43", "31", "24", "22", "19", "17", "12", "7"})
        Hist_Combo_Pkg::Add_If_Absent(size, Size_History, false);
}

Dir_Dialog_Record* Dir_Dialog() { return The_Dialog.get(); }

void Show_Dialog(const Window_Registry::Arguments& arguments) {
    // The block runs only when Open has made a new window; for one that is open already the
    // widgets and connections stay as they are.
    if (The_Dialog.Open({.title = "Show or Search Directory",
                         .help_subject = "DIRECTORY",
                         .placement = Dialog_Base::Placement::Stored_Position,
                         .position_key = "Dir_Dialog_Pos",
                         .buttons = Dialog_Base::Button_Row::Close,
                         .default_button = Dialog_Base::Default_Button::None,
                         .stop_tooltip = "Stop displaying more files"})) {
        Dir_Dialog_Record& w = *The_Dialog;
        Build_Parameters(w);
        Build_Options(w);
        Build_Directory(w);
        Build_Buttons(w);
        // Comes after all Build functions, since it dereferences the buttons and entries they
        // create.
        Connect(w);
        // No radio button has been toggled since the signals were connected, so the first
        // adjustment to the selected option is made by hand.
        Callbacks::Update_Options();
        w.Main_Entry = w.Mask_Entry;
        w.Show();
    }
    // The first argument is a file mask and applies to a new and an already open window alike:
    // "*.kbm" replaces the text in the mask entry. A missing or empty argument leaves the mask
    // alone.
    if (!arguments.empty() && !arguments[0].empty()) {
        The_Dialog->Mask_Entry->set_text(Scale_Win_Interface::To_Display_Text(arguments[0]));
        Dialog_Base::Present_Frame(*The_Dialog);
    }
}

void Install() {
    The_Dialog.Install("Dir_Dialog_Pkg", Show_Dialog);
    // The name stays registered while the window is closed, which is why Update tests for the
    // window first.
    The_Dialog.Register_Update("Dir_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

namespace Callbacks {

Option Selected_Option() {
    // The loop index is the option's number. If no button is active, the name, size and
    // description listing is assumed. The window must be open.
    for (int i = 0; i < Option_Count; ++i)
        if (The_Dialog->Option_Radios[static_cast<std::size_t>(i)]->get_active()) return static_cast<Option>(i);
    return Option::Name_Size_Description;
}

void Apply_Directory() {
    if (!The_Dialog) return;
    Dir_Dialog_Record& w = *The_Dialog;
    // All fields are read before the histories are touched and before the command runs, so nothing
    // done by either can alter the line that is built.
    Directory_Fields fields;
    fields.option = Selected_Option();
    fields.save_list = w.Save_List_Check->get_active();
    fields.mask = Callback_Support::To_Program_Text(w.Mask_Entry->get_text().raw());
    fields.size = Callback_Support::To_Program_Text(w.Size_Entry->get_text().raw());
    fields.pattern = Callback_Support::To_Program_Text(w.Pattern_Entry->get_text().raw());
    Hist_Combo_Pkg::Remember_Entry(*w.Mask_Combo, Mask_History);
    // A greyed size is not remembered. The text goes to the history the combo is showing: "5 7"
    // entered as step counts is kept apart from a size such as "12".
    if (w.Size_Combo->get_sensitive())
        Hist_Combo_Pkg::Remember_Entry(*w.Size_Combo, fields.option == Option::Two_Step_Sizes ? Steps_History : Size_History);
    if (Is_Search(fields.option)) Hist_Combo_Pkg::Remember_Entry(*w.Pattern_Combo, Pattern_History);
    // Comes last, so the record is no longer needed if the command closes the window.
    Callback_Support::Execute_Command(Directory_Line(fields));
}

void Update_Options() {
    if (!The_Dialog) return;
    Dir_Dialog_Record& w = *The_Dialog;
    // True for the options that take a size or a pair of counts; for the five listed here the
    // whole size row is greyed.
    const bool any_size = !(Is(Option::Names_Wide) || Is(Option::Search_Files) || Is(Option::Names_Only) ||
                            Is(Option::Well_Tempered) || Is(Option::Search_Descriptions));
    const bool steps = Is(Option::Two_Step_Sizes);
    // One combo serves two purposes. For the two-step option it takes a pair of counts, otherwise
    // a single size, and label, hint and history are changed together so that they always agree.
    if (steps) {
        w.Size_Label->set_text_with_mnemonic(Translate("Small and lar_ge counts:"));
        Orvel_Tooltips::Set_Tooltip(*w.Size_Entry, "Show only scales with these counts of small and large steps, 0 = any count");
        Hist_Combo_Pkg::Set_History(*w.Size_Combo, Steps_History);
    } else {
        w.Size_Label->set_text_with_mnemonic(Translate("Scale si_ze:"));
        Orvel_Tooltips::Set_Tooltip(*w.Size_Entry,
                                    "Show only scales with these number of notes, empty or 0 = any size, n = current size");
        Hist_Combo_Pkg::Set_History(*w.Size_Combo, Size_History);
    }
    w.Size_Label->set_sensitive(any_size);
    w.Size_Combo->set_sensitive(any_size);
    w.Any_Label->set_sensitive(any_size);
    // The button enters a single size, which is no pair of counts, so it is off for the two-step
    // option too.
    w.Get_From_Scale_Button->set_sensitive(any_size && !steps);
    // The two searches have different pattern rules and so different hints. Other options leave
    // the hint as it was, as the entry is greyed for them.
    if (Is(Option::Search_Descriptions))
        Orvel_Tooltips::Set_Tooltip(*w.Pattern_Entry,
                                    "Enter pattern to search scale description, case-insensitive, *=any substring, ?=any "
                                    "character, ^=not, []=any in list, \\=escape, {}=class. See help Patterns");
    else if (Is(Option::Search_Files))
        Orvel_Tooltips::Set_Tooltip(*w.Pattern_Entry,
                                    "Enter pattern to search scale file contents, case-insensitive, do findstr /? or grep "
                                    "--help for info");
    const bool search = Is_Search(Selected_Option());
    w.Save_List_Check->set_sensitive(!(search || Is(Option::Names_Wide) || Is(Option::Size_Counts)));
    w.Pattern_Label->set_sensitive(search);
    w.Pattern_Combo->set_sensitive(search);
    // Follows set_sensitive because a greyed entry cannot take the focus.
    if (search) w.Pattern_Entry->grab_focus();
}

void Update() {
    if (The_Dialog) Dir_Frame_Pkg::Update(*The_Dialog->Directory_Frame);
}

}  // namespace Callbacks

}  // namespace Dir_Dialog_Pkg
