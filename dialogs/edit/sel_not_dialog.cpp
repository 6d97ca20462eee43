// Building the notation selector, filling its list and running it.
#include "dialogs/edit/sel_not_dialog.hpp"

#include <gtkmm/adjustment.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/frame.h>
#include <gtkmm/paned.h>
#include <gtkmm/scrolledwindow.h>

#include <string>

#include "dialogs/edit/sel_not_dialog_state.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/main_loop.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"

namespace Sel_Not_Dialog_Pkg {

using Callback_Support::Guarded;
namespace PN = Pitch_Notations;

namespace {

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The loop of the running call, quit when its dialog goes.
Glib::RefPtr<Glib::MainLoop>& The_Loop() {
    // Empty unless a selector call is running: Select_Notation_System stores its loop just before
    // running it and clears it right after.
    static Glib::RefPtr<Glib::MainLoop> loop;
    return loop;
}

// Runs when the dialog is removed and is what lets the waiting call go on. The test covers a
// removal with no loop stored, such as the clean-up at the start of a call or after its loop has
// ended.
void On_Window_Remove() {
    if (The_Loop()) The_Loop()->quit();
}

// One spin button of the LT row, with its translated label (mnemonic) packed before it.
struct Spin_Spec {
    // The specs are filled by position in braces, so the order of these members matters: swapping
    // two of the doubles would still compile and give a wrong range or step.
    const char* label;
    double value, lower, upper, step, page, climb;
    int width;
    const char* tooltip;
};

Gtk::SpinButton* Add_Spin(Gtk::Box& row, const Spin_Spec& spec) {
    // The last argument is the page size. It must be 0, since GTK subtracts it from the upper
    // limit and the highest values could otherwise not be reached.
    Glib::RefPtr<Gtk::Adjustment> adjustment =
        Gtk::Adjustment::create(spec.value, spec.lower, spec.upper, spec.step, spec.page, 0.0);
    auto* spin = Gtk::manage(new Gtk::SpinButton(adjustment, spec.climb, 0));
    spin->set_numeric(true);
    // Typed text that is no number or lies outside the range is dropped and the previous value
    // comes back, rather than being forced to the nearest limit.
    spin->set_update_policy(Gtk::UPDATE_IF_VALID);
    spin->set_activates_default(true);
    spin->set_width_chars(spec.width);
    Orvel_Tooltips::Set_Tooltip(*spin, spec.tooltip);
    Gtk::Label* label = Globals::New_Label(spec.label);
    label->set_mnemonic_widget(*spin);
    row.pack_start(*label, false, false, 3);
    row.pack_start(*spin, false, false, 0);
    return spin;
}

// Appends the available notations in code order, leaving out those outside the fixed system set
// when conventional is true. It does not clear the store, so it expects a new one.
void Fill_List(Sel_Not_Dialog_Record& w, bool conventional) {
    const Sel_Not_Dialog_Record::Columns& columns = Sel_Not_Dialog_Record::List_Columns();
    // Cleared first, so that it stays empty when the current notation is filtered out.
    // Select_Notation_System tests this to decide whether a row is selected at opening.
    State().Current_Row = Gtk::TreeModel::iterator();
    for (int n = 0; n < PN::Code_Count; ++n) {
        const PN::Notation_Code code = PN::Code_At(n);
        if (!PN::Is_Available(code)) continue;
        if (conventional && !PN::In_Fixed_System_Set(code)) continue;
        Gtk::TreeModel::iterator row = w.List_Store->append();
        (*row)[columns.code] = std::string(PN::Code_Text(code));
        (*row)[columns.title] = Scale_Win_Interface::To_Display_Text(PN::Title_Of(code));
        (*row)[columns.division] = PN::Division_Of(code);
        // Iterators of a tree store stay valid when rows are added or sorted, so this one can be
        // kept for as long as the store lives.
        if (code == PN::Current_Notation) State().Current_Row = row;
    }
}

// The list view's three columns, each sorting by its own store column.
void Add_Columns(Sel_Not_Dialog_Record& w) {
    const Sel_Not_Dialog_Record::Columns& columns = Sel_Not_Dialog_Record::List_Columns();
    // Builds one column and returns it, so that the caller can keep the one it needs later.
    const auto add = [&w](const std::string& title, const Gtk::TreeModelColumnBase& column) {
        auto* cell = Gtk::manage(new Gtk::CellRendererText());
        cell->property_ypad() = 0;
        auto* view_column = Gtk::manage(new Gtk::TreeViewColumn(title));
        view_column->pack_start(*cell, true);
        view_column->add_attribute(cell->property_text(), column);
        view_column->set_resizable(true);
        view_column->set_reorderable(true);
        view_column->set_sort_column(column);
        w.List_View->append_column(*view_column);
        return view_column;
    };
    // Kept because scrolling to the current row needs a column to aim at. The other two are not
    // needed again.
    w.Name_Column = add(T("Name"), columns.code);
    add(T("Description"), columns.title);
    add("n", columns.division);
}

void Build_Lt_Row(Sel_Not_Dialog_Record& w) {
    auto* frame = Gtk::manage(new Gtk::Frame(T("LT notation parameters (select LT)")));
    w.get_content_area()->pack_start(*frame, false, true, 2);
    w.Lt_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    frame->add(*w.Lt_Box);
    int generator = 0, division = 0, lower = 0;
    Pitches::Pitch period;
    // Fills all four variables by reference. The widgets below take them as starting values.
    PN::Lt_Parameters(generator, division, lower, period);
    // The explicit conversion to double is needed: an int variable inside braces would be a
    // narrowing conversion, which does not compile.
    w.Generator_Spin = Add_Spin(*w.Lt_Box, {"_Generator:", double(generator), -1000000, 1000000, 1, 4, 0.6, 5,
                                            "The degree which is the generator, can have no common divisor with the division"});
    w.Division_Spin =
        Add_Spin(*w.Lt_Box, {"_Division:", double(division), 1, 1000000, 1, 7, 0.6, 5, "Number of tones in the given octave"});
    // The upper end follows from the division: a lower bound of -3 with 12 tones covers -3 to 8,
    // which makes twelve values.
    w.Lower_Bound_Spin = Add_Spin(*w.Lt_Box, {"Lower _bound:", double(lower), -1000000, 1000000, 1, 4, 0.3, 5,
                                              "Lower bound for gamut range of number of generators, Upper = Lower + Division - 1"});
    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    w.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    // The period's text may start with padding blanks, which would show in the entry, so they are
    // cut off.
    w.Octave_Entry->set_text(Globals::Trim_Leading_Blanks(Pitches::Image(period, false, 5)));
    w.Octave_Entry->set_width_chars(11);
    Orvel_Tooltips::Set_Tooltip(*w.Octave_Entry, "Interval of repetition, highest tone");
    Gtk::Label* octave_label = Globals::New_Label("Oc_tave:");
    octave_label->set_mnemonic_widget(*w.Octave_Entry);
    w.Lt_Box->pack_start(*octave_label, false, false, 3);
    w.Lt_Box->pack_start(*octave, false, false, 0);
    w.White_Keys_Spin = Add_Spin(*w.Lt_Box, {"_White keys:", double(PN::Lt_Count()), 1, 12, 1, 4, 0.3, 3,
                                             "Number of diatonic keys in the Chromatic Clavier"});
    // Connected after all the fields exist and hold their starting values, so building the row
    // triggers no preview. The octave entry is not in the list, and typing there starts no preview
    // from here.
    for (Gtk::SpinButton* spin : {w.Generator_Spin, w.Division_Spin, w.Lower_Bound_Spin, w.White_Keys_Spin})
        spin->get_adjustment()->signal_value_changed().connect(Guarded([] { Callbacks::Preview_Lt_Parameters(); }));
}

// Creates the dialog and its widgets but does not show it. The frame comes without buttons of its
// own, as OK and Cancel are added below; On_Window_Remove ties the dialog's end to the running
// loop.
void Initialize(bool conventional, Gtk::Window* calling) {
    The_Dialog().Open({.title = "Select Notation System",
                       .placement = Dialog_Base::Placement::Stored_Position,
                       .position_key = "Notation_Dialog_Pos",
                       .geometry = Dialog_Base::Geometry::Size,
                       .size_key = "Notation_Dialog_Size",
                       .default_width = 700,
                       .default_height = 650,
                       .buttons = Dialog_Base::Button_Row::None,
                       .default_button = Dialog_Base::Default_Button::None,
                       .on_remove = On_Window_Remove});
    Sel_Not_Dialog_Record& w = *The_Dialog();
    if (calling != nullptr) w.set_transient_for(*calling);
    w.set_modal(true);
    w.set_resizable(true);
    // Reads the same stored size, with the same defaults, as Open is given, because the divider is
    // placed from the width before the window is shown. The height is not needed.
    const auto [width, height] = Orvel_Ini::Get_Integer_Pair("Notation_Dialog_Size", 700, 650);
    (void)height;
    // With no stored position the default of -1 is returned and the dialog is centred on its
    // parent. A stored x below 0 takes the same way.
    if (Orvel_Ini::Get_Integer_Pair("Notation_Dialog_Pos", -1, -1).first < 0) w.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);

    // OK and Cancel at the end of the action area.
    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_spacing(25);
    buttons->set_layout(Gtk::BUTTONBOX_END);
    w.get_action_area()->pack_start(*buttons, true, true, 0);
    w.Button_Box = buttons;
    w.Ok_Button = Globals::Stock_Button("gtk-ok");
    w.Cancel_Button = Globals::Stock_Button("gtk-cancel");
    buttons->pack_start(*w.Ok_Button, true, true, 0);
    buttons->pack_start(*w.Cancel_Button, true, true, 0);
    // A button must be allowed to be the default, and be inside the window, before it can become
    // it. The spins rely on this: Enter in them activates OK.
    w.Ok_Button->set_can_default(true);
    w.Ok_Button->grab_default();
    w.Ok_Button->signal_clicked().connect(Guarded([] { Callbacks::Select_And_Close(); }));
    w.Cancel_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Cancel(); }));
    // The dialog's own responses (a Cancel response closes it as the button does).
    w.signal_response().connect(Guarded([](int response) {
        if (response == Gtk::RESPONSE_CANCEL) Callbacks::On_Cancel();
        if (response == Gtk::RESPONSE_OK) Callbacks::Select_And_Close();
    }));

    auto* paned = Gtk::manage(new Gtk::Paned(Gtk::ORIENTATION_HORIZONTAL));
    w.get_content_area()->pack_start(*paned, true, true, 0);
    // Leaves 190 pixels for the names: with the default width of 700 the divider stands at 510.
    // When the window grows, the list takes the extra space, as only its pane is packed to resize.
    paned->set_position(width - 190);

    auto* list_scroll = Gtk::manage(new Gtk::ScrolledWindow());
    list_scroll->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_ALWAYS);
    w.List_Store = Gtk::TreeStore::create(Sel_Not_Dialog_Record::List_Columns());
    w.List_View = Gtk::manage(new Gtk::TreeView(w.List_Store));
    w.List_View->set_enable_search(true);
    w.List_View->set_search_column(Sel_Not_Dialog_Record::List_Columns().code);
    Add_Columns(w);
    list_scroll->add(*w.List_View);
    paned->pack1(*list_scroll, true, true);
    // The activated row is the chosen one (a double-click or Enter selects it first anyway).
    w.List_View->signal_row_activated().connect(Guarded([](const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn*) {
        // The dialog is looked up at the time of the signal and tested, so the handler holds no
        // reference to a record that may be gone.
        if (Sel_Not_Dialog_Record* dialog = Instance()) dialog->List_View->get_selection()->select(path);
        Callbacks::Select_And_Close();
    }));
    // Also sets State().Current_Row, which the caller uses after this function returns.
    Fill_List(w, conventional);

    auto* names_box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    names_box->set_border_width(1);
    w.Names_Label = Gtk::manage(new Gtk::Label());
    w.Names_Label->set_xalign(0.16f);
    w.Names_Label->set_yalign(0.5f);
    names_box->pack_start(*w.Names_Label, false, false, 2);
    auto* names_scroll = Gtk::manage(new Gtk::ScrolledWindow());
    names_scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    w.Names_View = Gtk::manage(new Gtk::TextView());
    w.Names_View->set_editable(false);
    w.Names_View->set_name("edit");
    names_scroll->add(*w.Names_View);
    names_box->pack_start(*names_scroll, true, true, 0);
    paned->pack2(*names_box, false, false);

    Build_Lt_Row(w);
    w.Main_Entry = w.List_View;
}

}  // namespace

const Sel_Not_Dialog_Record::Columns& Sel_Not_Dialog_Record::List_Columns() {
    // One shared column record: the store is created from it, and reading or writing a row must go
    // through the same one, since the columns get their positions when they are added to it.
    static const Columns columns;
    return columns;
}

Dialog_Base::Instance<Sel_Not_Dialog_Record>& The_Dialog() {
    static Dialog_Base::Instance<Sel_Not_Dialog_Record> instance;
    return instance;
}

Selector_State& State() {
    // Shared by the callbacks, which record the choice, and Select_Notation_System, which reads it
    // once the loop has ended. There is a single copy, so only one selector can run at a time.
    static Selector_State state;
    return state;
}

Sel_Not_Dialog_Record* Instance() { return The_Dialog().get(); }
// Returns a copy, which is empty when the current notation is not listed or no selector is open.
Gtk::TreeModel::iterator Current_Row() { return State().Current_Row; }

Result Select_Notation_System(bool Conventional, Gtk::Window* Calling) {
    // A selector is modal: one left open by a nested loop that Quit ended goes first.
    The_Dialog().Close();
    // Reading the Sagittal systems' file lets pending events run: it is read before the dialog
    // exists, so that nothing acts on a dialog half built.
    (void)PN::Available_Count();
    Initialize(Conventional, Calling);
    Sel_Not_Dialog_Record& w = *The_Dialog();
    if (Conventional) w.set_title(T("Select Conventional Notation System"));
    // A list that takes the focus without a cursor puts the cursor on its first row and selects
    // it. When the current system is not listed, nothing may be selected at opening: a cursor
    // set here, with its selection dropped, keeps the list unselected.
    if (!State().Current_Row && !w.List_Store->children().empty()) {
        w.List_View->set_cursor(Gtk::TreeModel::Path("0"));
        w.List_View->get_selection()->unselect_all();
    }
    // Connected after the cursor was set and its selection dropped, so those steps go unnoticed,
    // but before the current row is selected below, so that one does run the handler.
    w.List_View->get_selection()->signal_changed().connect(Guarded([] { Callbacks::On_Selection_Changed(); }));
    w.Show();
    if (const Gtk::TreeModel::iterator row = State().Current_Row) {
        w.List_View->get_selection()->select(row);
        // Places the row about two fifths down the visible list, so that its neighbours on both
        // sides can be seen.
        w.List_View->scroll_to_cell(w.List_Store->get_path(row), *w.Name_Column, 0.4f, 0.0f);
    }
    // Cleared before the loop, so that a choice from an earlier call is not returned when this
    // dialog is cancelled or closed.
    State().Selected = false;
    const Glib::RefPtr<Glib::MainLoop> loop = Glib::MainLoop::create(false);
    // Stored before the loop runs, or a dialog removed during it would find no loop to quit and
    // the call would not return.
    The_Loop() = loop;
    Main_Loop::Run_Nested(loop);
    The_Loop().reset();
    // A Quit of the program ends the loop with the dialog still there.
    The_Dialog().Close();
    // The iterator points into the store of the dialog just closed and must not outlive it.
    State().Current_Row = Gtk::TreeModel::iterator();
    Result result;
    // Selected_Code is read only when a choice was made in this call; otherwise it may still hold
    // an older one.
    if (State().Selected) {
        result.Selected = true;
        result.Code = State().Selected_Code;
    }
    return result;
}

// Registers the selector as a callback, so that code elsewhere can ask for a notation without
// including this dialog. A cancelled dialog becomes an empty optional.
void Install() {
    Callback_Support::Install_Notation_Selector(
        [](bool conventional, Gtk::Window* parent) -> std::optional<PN::Notation_Code> {
            const Result result = Select_Notation_System(conventional, parent);
            if (!result.Selected) return std::nullopt;
            return result.Code;
        });
}

}  // namespace Sel_Not_Dialog_Pkg
