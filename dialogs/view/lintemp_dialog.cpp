// Building the "List of Regular Temperaments" window.
#include "dialogs/view/lintemp_dialog.hpp"

#include <gtkmm/liststore.h>

#include <fstream>
#include <sstream>

#include "analysis/lintemps.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/late_completion.hpp"
#include "gui/main_window.hpp"
#include "gui/number_field.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/scale_home.hpp"

namespace Lintemp_Dialog_Pkg {

namespace {

// Holds the one instance of the window. It tests false while the window is closed, so a handler
// that may run late tests it before touching a widget.
Dialog_Base::Instance<Lintemp_Dialog_Record> The_Dialog;

struct Name_Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<Glib::ustring> name;
    Name_Columns() { add(name); }
};
// The column gets its index when the record adds it, and the list store and later accesses must
// agree on that index, so one static record serves both.
const Name_Columns& Columns() {
    static const Name_Columns columns;
    return columns;
}

// The entry's search icon with its tooltip; Enter and the icon both run the search.
void Make_Search_Entry(Gtk::Entry& entry, std::string_view tooltip, std::string_view icon_tooltip, void (*search)()) {
    entry.set_text("");
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(entry, tooltip);
    entry.set_icon_from_icon_name("edit-find", Gtk::ENTRY_ICON_SECONDARY);
    entry.set_icon_tooltip_text(Orvel_Intl::Translate(icon_tooltip), Gtk::ENTRY_ICON_SECONDARY);
    // Close is the window's default button. Were the entry to activate the default, Enter would
    // close the window as well as run the search.
    entry.set_activates_default(false);
    entry.signal_activate().connect(The_Dialog.While_Open(search));
    // The icon signal passes a position and an event, so this handler makes the open test itself
    // and runs the search without arguments. The function pointer is captured by value, since the
    // parameters are gone when the icon is pressed.
    entry.signal_icon_press().connect([search](Gtk::EntryIconPosition, const GdkEventButton*) {
        Callback_Support::Guarded([search] {
            if (The_Dialog) search();
        })();
    });
}

// Puts a button into column 2, beside the row's label in column 0 and its entry in column 1. The
// command line is fixed here and does not depend on the entry's text: row 0's button runs
// lineartemp/sorted_show whatever name is typed.
Gtk::Button* Attach_List_Button(Gtk::Grid& table, int row, std::string_view label, std::string_view picture,
                                std::string line, std::string_view tooltip) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, picture);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    Callback_Support::Connect_Button_Command(*button, std::move(line));
    table.attach(*button, 2, row);
    return button;
}

// The window that opens this one from its "_Find Temperament" button.
Gtk::Window* Linear_Temperament_Window() {
    // The window is found by its title, so the text translated here must be the one that window
    // shows. A hidden window with that title is passed over, and with no match the caller gets
    // nullptr, for which Show_Dialog takes the main window.
    const Glib::ustring title = Orvel_Intl::Translate("New Linear Temperament");
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_visible() && window->get_title() == title) return window;
    return nullptr;
}

}  // namespace

Lintemp_Dialog_Record* Lintemp_Dialog() { return The_Dialog.get(); }

// Runs at each opening that builds the window, and must come before the name combo and the
// completion store, which are made from Name_History. Insert_Sorted finds the place of each word,
// so the order of the catalogues does not matter.
void Fill_Name_History() {
    const int32_t count = Lintemps::Count();
    for (int32_t n = 1; n <= count; ++n)
        for (const std::string& word : Catalogue_Name_Words(Lintemps::Entry_Name(n)))
            Hist_Combo_Pkg::Insert_Sorted(Scale_Win_Interface::To_Display_Text(word), Name_History);
    // A file that is missing or cannot be opened gives no names.
    if (std::ifstream file(Scale_Home::Home_File("rankntemp.par"), std::ios::binary); file) {
        std::ostringstream text;
        text << file.rdbuf();
        for (const std::string& name : Rank_N_Names(text.str()))
            Hist_Combo_Pkg::Insert_Sorted(Scale_Win_Interface::To_Display_Text(name), Name_History);
    }
    for (std::string_view name : {"11-limit", "13-limit", "17-limit", "19-limit", "5-limit", "7-limit", "TOP", "TOP-RMS"})
        Hist_Combo_Pkg::Insert_Sorted(name, Name_History);
}

void Show_Dialog(Gtk::Window* parent) {
    // Open answers false when there is nothing to build, as when the window is already open.
    // Returning then keeps the rows from being added a second time.
    if (!The_Dialog.Open({.title = "List of Regular Temperaments",
                          .help_subject = "LINEARTEMP\nDIRECTORY/FIND",
                          .placement = Dialog_Base::Placement::Centre,
                          .buttons = Dialog_Base::Button_Row::Close,
                          .default_button = Dialog_Base::Default_Button::Close}))
        return;
    Lintemp_Dialog_Record& dialog = *The_Dialog;
    // Both the parameter and the main window may be null; the window then stays without a parent
    // and keeps the centred placement asked for above.
    if (parent == nullptr) parent = Main_Window_Pkg::Main_Window;
    if (parent != nullptr) {
        dialog.set_transient_for(*parent);
        dialog.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
    }
    dialog.Rank_N_Button = Calc_Button_Pkg::Gtk_New("All _Rank-N", "tempnams24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Rank_N_Button, "Show list of higher dimension temperaments in main window");
    dialog.Button_Box->pack_start(*dialog.Rank_N_Button, false, false, 0);
    dialog.Button_Box->reorder_child(*dialog.Rank_N_Button, 0);
    dialog.Rank_N_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Rank_N_Clicked(); }));

    Gtk::Frame& frame = dialog.Add_Frame("Search");
    dialog.Frame_Label = Gtk::manage(new Gtk::Label());
    // An empty catalogue changes just the label; the rows below are still built. The warning needs
    // set_markup, as set_text would show the span tags as letters.
    if (Lintemps::Count() != 0)
        dialog.Frame_Label->set_text(Orvel_Intl::Translate("Search"));
    else
        dialog.Frame_Label->set_markup(Orvel_Intl::Translate("Search - <span color=\"red\">Warning: lintemp.par not found</span>"));
    frame.set_label_widget(*dialog.Frame_Label);
    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_row_spacing(3);
    table->set_column_spacing(5);
    table->set_border_width(5);
    frame.add(*table);

    Fill_Name_History();
    constexpr std::string_view Generator_Tooltip = "Enter a pitch, %g = current scale's smallest generator";
    constexpr std::string_view Found = "Show the temperament entries found in main window";

    // Row 0: the name, completed over every name.
    dialog.Name_Combo = Hist_Combo_Pkg::Gtk_New(Name_History);
    dialog.Name_Entry = &dialog.Name_Combo->Entry();
    dialog.Name_Entry->set_width_chars(36);
    dialog.Name_Combo->set_hexpand(true);
    Make_Search_Entry(*dialog.Name_Entry,
                      "Enter a name or search pattern, wildcards are * and ?, for example whole*. Press Enter to activate",
                      "Show all temperament entries containing the search string in main window", Callbacks::On_Name_Search);
    // Completion works on a copy of the history made at this opening. A name searched later joins
    // Name_History but not this store, until the window is closed and opened again.
    Glib::RefPtr<Gtk::ListStore> names = Gtk::ListStore::create(Columns());
    for (const std::string& name : Name_History) (*names->append())[Columns().name] = name;
    Late_Completion::Attach(*dialog.Name_Entry, names, Columns().name.index());
    table->attach(*Dialog_Base::New_Label_For("By _name:", *dialog.Name_Entry), 0, 0);
    table->attach(*dialog.Name_Combo, 1, 0);
    dialog.By_Name_Button = Attach_List_Button(*table, 0, "All _By Name", "tempnamsort.png", "lineartemp/sorted_show",
                                               "Show list of linear temperaments in main window, sorted by name");

    // Row 1: the generator.
    dialog.Generator_Combo = Dialog_Base::New_History_Combo(Generator_History, {"$2", "$0", "%1", "%g"});
    dialog.Generator_Entry = &dialog.Generator_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Generator_Entry);
    Make_Search_Entry(*dialog.Generator_Entry, Generator_Tooltip, "Show the nearest linear temperament entries in main window",
                      Callbacks::On_Generator_Search);
    table->attach(*Dialog_Base::New_Label_For("By g_enerator:", *dialog.Generator_Entry), 0, 1);
    table->attach(*dialog.Generator_Combo, 1, 1);
    dialog.By_Generator_Button = Attach_List_Button(*table, 1, "All By _Generator", "tempnams24.png", "lineartemp/all_show",
                                                    "Show list of linear temperaments in main window, sorted by generator");

    // Row 2: the period.
    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    // The octave widget is a container with its own entry: the grid takes the container, while the
    // label, the search and Install use the entry inside. It has no history combo, so the period
    // handler passes none to Search.
    dialog.Period_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    Make_Search_Entry(*dialog.Period_Entry, "Enter a formal octave to show all temperaments with approximately this period",
                      Found, Callbacks::On_Period_Search);
    table->attach(*Dialog_Base::New_Label_For("By perio_d:", *dialog.Period_Entry), 0, 2);
    table->attach(*octave, 1, 2);
    dialog.By_Period_Button = Attach_List_Button(*table, 2, "All By _Period", "tempnamper.png", "lineartemp/period_show",
                                                 "Show list of linear temperaments in main window, sorted by period");

    // Row 3: maximal evenness.
    dialog.Evenness_Combo = Dialog_Base::New_History_Combo(Evenness_History, {"31 72", "24 31", "31", "24", "19"});
    dialog.Evenness_Entry = &dialog.Evenness_Combo->Entry();
    Make_Search_Entry(*dialog.Evenness_Entry, "Enter one or two divisions, number of tones per octave", Found,
                      Callbacks::On_Evenness_Search);
    table->attach(*Dialog_Base::New_Label_For("By _maximal evenness:", *dialog.Evenness_Entry), 0, 3);
    table->attach(*dialog.Evenness_Combo, 1, 3);
    dialog.By_Evenness_Button = Attach_List_Button(
        *table, 3, "All By E_venness", "tempnamper.png", "lineartemp/me_show",
        "Show list of linear temperaments in main window, sorted by maximally even divisions");

    // Row 4: the step counts.
    dialog.Steps_Combo =
        Dialog_Base::New_History_Combo(Steps_History, {"12 19", "8 7", "7 5", "7 4", "5 7", "2 5", "1 1"});
    dialog.Steps_Entry = &dialog.Steps_Combo->Entry();
    // The handler counts the items first: "12 19" runs the search, while "12" or "12 19 5" does
    // nothing.
    Make_Search_Entry(*dialog.Steps_Entry, "Enter two counts, the number of small and large step intervals per period", Found,
                      Callbacks::On_Steps_Search);
    table->attach(*Dialog_Base::New_Label_For("By _small+large step counts:", *dialog.Steps_Entry), 0, 4);
    table->attach(*dialog.Steps_Combo, 1, 4);

    // Row 5: the pure-octave generator, on the generator's history.
    dialog.Po_Generator_Combo = Dialog_Base::New_History_Combo(Generator_History, {});
    dialog.Po_Generator_Entry = &dialog.Po_Generator_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Po_Generator_Entry);
    Make_Search_Entry(*dialog.Po_Generator_Entry, Generator_Tooltip,
                      "Show the nearest pure octave adjusted linear temperament entries in main window",
                      Callbacks::On_Po_Generator_Search);
    table->attach(*Dialog_Base::New_Label_For("By pure octave g_enerator:", *dialog.Po_Generator_Entry), 0, 5);
    table->attach(*dialog.Po_Generator_Combo, 1, 5);

    dialog.Main_Entry = dialog.Name_Entry;
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Lintemp_Dialog_Pkg", +[](const Window_Registry::Arguments& arguments) {
        // Example: the arguments "true", "2/1", "3/2" make the linear temperament window the
        // parent and write 2/1 into the period row and 3/2 into the generator row. Anything but
        // "true" in the first place stands for the main window.
        const bool from_linear = !arguments.empty() && arguments[0] == "true";
        Show_Dialog(from_linear ? Linear_Temperament_Window() : nullptr);
        Lintemp_Dialog_Record* dialog = Lintemp_Dialog();
        if (dialog == nullptr) return;
        // Show_Dialog may have just presented an open window, so these lines overwrite what its
        // entries held. Setting the text starts no search; that waits for Enter or the icon.
        if (arguments.size() > 1) dialog->Period_Entry->set_text(arguments[1]);
        if (arguments.size() > 2) dialog->Generator_Entry->set_text(arguments[2]);
    });
}

}  // namespace Lintemp_Dialog_Pkg
