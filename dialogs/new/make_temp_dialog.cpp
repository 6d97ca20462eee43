// Building the "New Temperament" window.
#include "dialogs/new/make_temp_dialog.hpp"

#include <gtkmm/buttonbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/viewport.h>

#include <algorithm>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/generator_history.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"

namespace Make_Temp_Dialog_Pkg {

namespace {

// The signal handlers of this window are wrapped with While_Open of this instance, because they
// reach the window through Make_Temp_Dialog and would otherwise have to check for nullptr
// themselves.
Dialog_Base::Instance<Make_Temp_Dialog_Record> The_Dialog;

// Three help subjects in one string, separated by line feeds.
constexpr const char* Help_Subjects = "LINEARTEMP/TEMPERAMENT\nLINEARTEMP/GIVENBEATS\nLINEARTEMP/RELBEATS";

// An empty tooltip sets none, which leaves the caller free to set its own text afterwards, as
// Build_Table does for two of its buttons.
Calc_Button_Pkg::Calc_Button_Record* New_Button(std::string_view label, std::string_view image, std::string_view tooltip) {
    Calc_Button_Pkg::Calc_Button_Record* button = Calc_Button_Pkg::Gtk_New(label, image);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

// A template, so that each lambda can be passed on to While_Open with its own type.
template <class F>
void On_Click(Gtk::Button& button, F handler) {
    button.signal_clicked().connect(The_Dialog.While_Open(handler));
}

// Only widgets and starting values are made here. The signals follow in Connect, so the set_text
// and set_active calls below start no handler while the parts table does not exist yet.
void Build_Parameters(Make_Temp_Dialog_Record& dialog) {
    Gtk::Grid& table = dialog.Add_Table("Parameters");

    // The size can exceed neither the rows the table may have nor the tones a scale can hold: with
    // 100 rows and a capacity of 60 the upper bound is 60. Set_Rows relies on this bound, as the
    // widget lists have Max_Rows places.
    const double upper = std::min<double>(Max_Rows, Scale_Desktop::Max_Scale_Size());
    // A capacity of one row cannot hold the usual lower bound of two.
    dialog.Size_Spin = Dialog_Base::New_Spin(std::min(2.0, upper), std::min(2.0, upper), upper, 10, 0.7);
    dialog.Size_Spin->set_numeric(true);
    // The starting size follows the current notation system. The spin button itself pulls a
    // division outside its range back to the nearest bound.
    dialog.Size_Spin->set_value(Pitch_Notations::Current_Division());
    Orvel_Tooltips::Set_Tooltip(*dialog.Size_Spin, "Number of tones, maximum in orvel.ini: Temperament_Dialog_Rows");
    table.attach(*Dialog_Base::New_Label_For("_Scale size:", *dialog.Size_Spin), 0, 0);
    table.attach(*dialog.Size_Spin, 1, 0);
    table.attach(*Globals::New_Label("tones"), 2, 0);

    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false, false, false);
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    // The period of the current notation is written as text, and the leading blanks of the image
    // are trimmed so that the entry starts with the number or ratio itself.
    dialog.Octave_Entry->set_text(
        Globals::Trim_Leading_Blanks(Pitches::Image(Pitch_Notations::Period_Of(Pitch_Notations::Current_Notation), true, 3)));
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry, "Interval of repetition, highest tone");
    table.attach(*Dialog_Base::New_Label_For("Formal octa_ve (period):", *dialog.Octave_Entry), 0, 1);
    table.attach(*octave, 1, 1);

    dialog.Generator_Combo = Dialog_Base::New_History_Combo(Cycle_Dialog_Pkg::Generator_History, {"$0", "5/4", "4/3", "3/2"},
                                                            "This interval results when comma part is zero");
    dialog.Generator_Entry = &dialog.Generator_Combo->Entry();
    // As for the comma and the tempering entries, a decimal comma is accepted in typing.
    Number_Field::Take_Decimal_Comma(*dialog.Generator_Entry);
    dialog.Generator_Entry->set_text("3/2");
    dialog.Generator_Combo->set_hexpand(true);
    table.attach(*Dialog_Base::New_Label_For("Untempered _fifth (generator):", *dialog.Generator_Entry), 0, 2);
    table.attach(*dialog.Generator_Combo, 1, 2);
    dialog.Et_Fifth_Button = New_Button("Set _ET Fifth", "etfifth.png", "Set generator to equal tempered approximation of it");
    table.attach(*dialog.Et_Fifth_Button, 2, 2);

    dialog.Comma_Combo = Dialog_Base::New_History_Combo(
        Comma_History, {"80/81", "524288/531441", "1.95500086539", "1.0", "1162261467/1073741824", "$y", "$s", "$k", "$p"});
    Orvel_Tooltips::Set_Tooltip(*dialog.Comma_Combo, "$p = Pythagorean comma, $k = syntonic comma, $s = schisma");
    dialog.Comma_Entry = &dialog.Comma_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Comma_Entry);
    // The entry starts with a reference instead of a number. Show_Dialog calls On_Comma_Changed
    // once after building, so that its tooltip gives the value behind it.
    dialog.Comma_Entry->set_text("$p");
    table.attach(*Dialog_Base::New_Label_For("Co_mma:", *dialog.Comma_Entry), 0, 3);
    table.attach(*dialog.Comma_Combo, 1, 3);
    dialog.Remainder_Button = New_Button("_Set Remainder", "remain.png", "Set comma to remainder for the given parameters");
    table.attach(*dialog.Remainder_Button, 2, 3);

    auto* kinds = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    kinds->pack_start(*Globals::New_Label("Specify temperings as:"), false, false, 0);
    Gtk::RadioButton::Group group;
    // Made first in its group, this radio is the active one unless the switch below chooses
    // another.
    dialog.Comma_Parts_Radio = Dialog_Base::New_Radio(group, "Co_mma parts");
    dialog.Beats_Radio = Dialog_Base::New_Radio(
        group, "_Beat rates",
        "Instead of logaritmic comma parts, enter positive or negative beat rates in Hz. Must use only one 'x'");
    dialog.Relative_Radio = Dialog_Base::New_Radio(
        group, "_Relative beats", "Instead of absolute beat frequencies, enter positive or negative relative beat rates. Cannot use 'x'");
    dialog.Cents_Radio = Dialog_Base::New_Radio(group, "Cents", "Set comma to 1 cent so the comma parts are expressed in cents");
    for (Gtk::RadioButton* radio : {dialog.Comma_Parts_Radio, dialog.Beats_Radio, dialog.Relative_Radio, dialog.Cents_Radio})
        kinds->pack_start(*radio, false, false, 0);
    // Restores the kind kept from an earlier window. COMMA_PART has nothing to do, because its
    // radio is already active; it is listed so that the switch covers each kind.
    switch (Tempering) {
        case Tempering_Kind::BEAT_FREQUENCY: dialog.Beats_Radio->set_active(true); break;
        case Tempering_Kind::RELATIVE_BEATS: dialog.Relative_Radio->set_active(true); break;
        case Tempering_Kind::CENTS: dialog.Cents_Radio->set_active(true); break;
        case Tempering_Kind::COMMA_PART: break;
    }
    table.attach(*kinds, 0, 4, 3, 1);
}

// Builds the frame, the empty grid and the side buttons. The rows of the grid come later from
// Set_Rows, so they can follow the size while the window is open.
void Build_Table(Make_Temp_Dialog_Record& dialog) {
    auto* frame = Gtk::manage(new Gtk::Frame());
    frame->set_border_width(5);
    dialog.Title_Label = Gtk::manage(new Gtk::Label(""));
    frame->set_label_widget(*dialog.Title_Label);
    dialog.Content().pack_start(*frame, true, true, 0);
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    row->set_border_width(5);
    frame->add(*row);

    auto* scrolled = Gtk::manage(new Gtk::ScrolledWindow());
    // Without a horizontal bar the window must be at least as wide as the table, while a long
    // table scrolls vertically inside the height that is left.
    scrolled->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    // A grid cannot scroll by itself, so it is put in a viewport that shares the adjustments of
    // the scrolled window.
    auto* viewport = Gtk::manage(new Gtk::Viewport(scrolled->get_hadjustment(), scrolled->get_vadjustment()));
    dialog.Parts_Table = Gtk::manage(new Gtk::Grid());
    dialog.Parts_Table->set_row_spacing(2);
    dialog.Parts_Table->set_column_spacing(8);
    dialog.Parts_Table->set_border_width(3);
    viewport->add(*dialog.Parts_Table);
    scrolled->add(*viewport);
    row->pack_start(*scrolled, true, true, 0);

    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_VERTICAL));
    buttons->set_layout(Gtk::BUTTONBOX_START);
    buttons->set_spacing(4);
    row->pack_start(*buttons, false, false, 0);
    dialog.Clear_Button = Globals::Stock_Button("gtk-clear");
    Orvel_Tooltips::Set_Tooltip(*dialog.Clear_Button, "Clear all");
    dialog.Get_From_Scale_Button =
        New_Button("_Get From Scale", "ins-copy.png", "Calculate comma parts from the current scale. Formal octave is copied");
    // Read at each opening, so a changed setting takes effect with the next window. The tooltip
    // below is made from the same variable and therefore shows the limit in force, 36 when nothing
    // is set.
    Farey_Order = Orvel_Ini::Get_Integer("New_Temperament_Farey_Order", 36);
    dialog.Approximate_Button = New_Button("Appro_ximate Parts", "ratapp24.png", {});
    // Only the fixed part of the text goes through the translation; the number and the setting's
    // name are appended to the result, so the lookup key stays constant.
    dialog.Approximate_Button->set_tooltip_text(Orvel_Intl::Translate("Approximate the values by ratios with highest denominator") +
                                                Int_Utilities::Image(Farey_Order) + " (orvel.ini: New_Temperament_Farey_Order)");
    dialog.Notation_Button = New_Button("", "pen.png", {});
    // The tooltip depends on the setting at the time of opening, and only the exact text "LT"
    // selects the first wording.
    Orvel_Tooltips::Set_Tooltip(*dialog.Notation_Button,
                                Orvel_Ini::Get_String("ET_Notation_Prefix", "") == "LT"
                                    ? "Set the LT parameters according to scale size, octave, generator and position of 'x'"
                                    : "Match the notation system with the scale size. Default in orvel.ini: ET_Notation_Prefix [E|LT|SA]");
    // The list type is spelled out so that pointers to different button classes are converted to
    // Gtk::Button*; a plain braced list could not deduce a common type from them.
    for (Gtk::Button* button : std::initializer_list<Gtk::Button*>{dialog.Clear_Button, dialog.Get_From_Scale_Button, dialog.Approximate_Button, dialog.Notation_Button})
        buttons->pack_start(*button, false, false, 0);
}

void Build_Show_Row(Make_Temp_Dialog_Record& dialog) {
    auto* row = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    row->set_layout(Gtk::BUTTONBOX_SPREAD);
    row->set_border_width(5);
    dialog.Content().pack_start(*row, false, false, 0);
    dialog.Radar_Button = New_Button("_Temperament Radar", "radar.png",
                                     "Show the 'quality radar' with the deviations of the thirds and of the fifth");
    dialog.Show_Beats_Button = New_Button("Show _Beats", "beats24.png",
                                          "Apply and show the beat frequencies of the generator (and inverse) if it's rational");
    dialog.Show_Temperings_Button = New_Button("Show Temper_ings", "approx24.png",
                                               "Apply and show the temperings of the generator (and inverse) in Temperament Units");
    for (Gtk::Button* button : {dialog.Radar_Button, dialog.Show_Beats_Button, dialog.Show_Temperings_Button})
        row->pack_start(*button, false, false, 0);
}

// Runs after all the build steps, since it dereferences widgets from each of them. While_Open
// guards each handler.
void Connect(Make_Temp_Dialog_Record& dialog) {
    using namespace Callbacks;
    // Set_Rows ends with Refresh, so a change of size needs no second handler.
    dialog.Size_Spin->signal_value_changed().connect(The_Dialog.While_Open([] { Set_Rows(); }));
    dialog.Generator_Entry->signal_changed().connect(The_Dialog.While_Open([] { Refresh(); }));
    dialog.Comma_Entry->signal_changed().connect(The_Dialog.While_Open([] { On_Comma_Changed(); }));
    // The comma parts radio is left out on purpose of the group's behaviour: choosing or leaving
    // it also toggles one of these three. A change between two of the three calls the handler
    // twice.
    for (Gtk::RadioButton* radio : {dialog.Beats_Radio, dialog.Relative_Radio, dialog.Cents_Radio})
        radio->signal_toggled().connect(The_Dialog.While_Open([] { On_Kind_Toggled(); }));
    On_Click(*dialog.Clear_Button, [] { On_Clear_Clicked(); });
    On_Click(*dialog.Et_Fifth_Button, [] { On_Et_Fifth_Clicked(); });
    On_Click(*dialog.Remainder_Button, [] { On_Remainder_Clicked(); });
    On_Click(*dialog.Get_From_Scale_Button, [] { On_Get_From_Scale_Clicked(); });
    On_Click(*dialog.Approximate_Button, [] { On_Approximate_Clicked(); });
    On_Click(*dialog.Notation_Button, [] { On_Notation_Clicked(); });
    On_Click(*dialog.Radar_Button, [] { On_Radar_Clicked(); });
    On_Click(*dialog.Show_Beats_Button, [] { On_Show_Beats_Clicked(); });
    On_Click(*dialog.Show_Temperings_Button, [] { On_Show_Temperings_Clicked(); });
}

}  // namespace

Make_Temp_Dialog_Record* Make_Temp_Dialog() { return The_Dialog.get(); }

namespace Callbacks {

// Brings the table to the size in the spin button by removing or adding rows at the end only, so
// what was typed in the remaining rows stays. Between calls the places below Shown_Rows in the
// three lists hold widgets and the rest hold nullptr. Going from 12 to 7 deletes rows 7 to 11;
// going back to 12 makes them anew with empty entries, so their old contents are gone.
void Set_Rows() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    // The clamp keeps each index below inside the lists, which have exactly Max_Rows places.
    const int rows = std::clamp(dialog.Size_Spin->get_value_as_int(), 0, Max_Rows);
    for (int i = rows; i < Shown_Rows; ++i) {
        // Deleting a widget takes it out of the table.
        delete dialog.Left_Labels[i];
        delete dialog.Part_Entries[i];
        delete dialog.Right_Labels[i];
        // The deleted widgets must not stay reachable, so the places are set back to nullptr at
        // once.
        dialog.Left_Labels[i] = dialog.Right_Labels[i] = nullptr;
        dialog.Part_Entries[i] = nullptr;
    }
    // Starts at the old number of rows, so existing widgets are not made twice. When the table
    // shrinks or stays the same this loop does nothing.
    for (int i = Shown_Rows; i < rows; ++i) {
        auto* left = Gtk::manage(new Gtk::Label(""));
        left->set_xalign(0.0);
        auto* entry = Gtk::manage(new Gtk::Entry());
        entry->set_max_length(25);
        Number_Field::Take_Decimal_Comma(*entry);
        entry->set_width_chars(15);
        // The index is captured by value because the handler outlives the loop. Handlers count
        // rows from 1, so the first entry, index 0, reports row 1.
        entry->signal_activate().connect(The_Dialog.While_Open([i] { On_Part_Activate(i + 1); }));
        auto* right = Gtk::manage(new Gtk::Label(""));
        right->set_xalign(0.0);
        dialog.Parts_Table->attach(*left, 0, i);
        dialog.Parts_Table->attach(*entry, 1, i);
        dialog.Parts_Table->attach(*right, 2, i);
        dialog.Left_Labels[i] = left;
        dialog.Part_Entries[i] = entry;
        dialog.Right_Labels[i] = right;
    }
    // Updated before Refresh, so that code run from there finds the new number of rows and no
    // deleted ones.
    Shown_Rows = rows;
    // Without the test an empty table would dereference a missing entry. The tooltip is set on
    // each call because the first row may have just been created.
    if (rows > 0) Orvel_Tooltips::Set_Tooltip(*dialog.Part_Entries[0], "Enter ratio or linear value, empty=zero, x=remainder");
    Refresh();
    // Widgets added to a window that is already on screen start hidden, so the table has to be
    // shown again after each growth.
    dialog.Parts_Table->show_all();
}

}  // namespace Callbacks

// The order matters: the lists get their full length first, then the widgets are built, then the
// signals are connected, and last the handlers are called by hand to bring the window in line with
// its starting values before it appears.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New Temperament",
                          .help_subject = Help_Subjects,
                          .placement = Dialog_Base::Placement::Centre,
                          .apply_checked = Callbacks::Apply,
                          .on_remove = Callbacks::On_Remove}))
        return;
    Make_Temp_Dialog_Record& dialog = *The_Dialog;
    dialog.set_resizable(true);
    // A width of -1 leaves the width to the contents; only the minimum height comes from the
    // setting.
    dialog.set_size_request(-1, Orvel_Ini::Get_Integer("New_Temperament_Dialog_Size", 534));
    // The three lists get their final length here and are only indexed afterwards. Assigning
    // nullptr also drops the pointers of any earlier contents.
    dialog.Left_Labels.assign(static_cast<std::size_t>(Max_Rows), nullptr);
    dialog.Right_Labels.assign(static_cast<std::size_t>(Max_Rows), nullptr);
    dialog.Part_Entries.assign(static_cast<std::size_t>(Max_Rows), nullptr);
    // This flag is shared by all openings, so it starts afresh before On_Comma_Changed looks at
    // the new entry.
    Comma_Valid = true;

    Build_Parameters(dialog);
    Build_Table(dialog);
    Build_Show_Row(dialog);
    Connect(dialog);
    // The comma entry's tooltip tells the value of the reference it starts with.
    Callbacks::On_Comma_Changed();
    // The new lists hold no widgets yet. With a count of 12 left over from an earlier window,
    // Set_Rows would take the first 12 rows as present, create none of them and then use a null
    // first entry.
    Shown_Rows = 0;
    Callbacks::Set_Rows();
    // The generator's hint for the kind that was kept.
    Callbacks::On_Kind_Toggled();
    dialog.Show();
}

// The row limit is read once here, so a changed setting does not affect windows opened later in
// the run.
void Install() {
    Max_Rows = Orvel_Ini::Get_Integer("Temperament_Dialog_Rows", Default_Rows);
    // Zero or a negative setting falls back to the default number of rows, not to 1, so the lists
    // have a usable length.
    if (Max_Rows < 1) Max_Rows = Default_Rows;
    Shown_Rows = 0;
    The_Dialog.Install("Make_Temp_Dialog_Pkg", Show_Dialog);
    // Besides the window, its Update callback is registered under a name of its own, through the
    // same instance that tracks whether the window is open.
    The_Dialog.Register_Update("Make_Temp_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Make_Temp_Dialog_Pkg
