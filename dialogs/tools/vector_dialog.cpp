// Building the "Ratio Vector Calculator" window and its services of the window registry.
#include "dialogs/tools/vector_dialog.hpp"

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separatortoolitem.h>
#include <gtkmm/viewport.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "desktop/scale_desktop.hpp"
#include "dialogs/approximate/approx_dialog.hpp"
#include "foundation/input_file.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/late_list.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/toolbar.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Vector_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;
using Calc_Button_Pkg::Calc_Button_Record;

// The one window of this dialog. Its get() gives null while there is no window, which is why the
// registry services and the staff drawing test it before touching any widget.
Dialog_Base::Instance<Vector_Dialog_Record> The_Dialog;

// Needed where a translated phrase is joined with text that must stay as it is, such as "Copy to"
// with " $0", or is handed straight to a GTK widget.
std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The columns of the entry's list: the pitch text and its name.
struct Pitch_Columns : Gtk::TreeModel::ColumnRecord {
    Gtk::TreeModelColumn<Glib::ustring> text;
    Gtk::TreeModelColumn<Glib::ustring> name;
    // A column gets its index and type when it is added, so both must be added here before a list
    // store is created from the record.
    Pitch_Columns() {
        add(text);
        add(name);
    }
};
// The record is built on first use and shared: the list store and the combo's cells must refer to
// the same column indexes, so nobody should create a second Pitch_Columns.
const Pitch_Columns& Columns() {
    static const Pitch_Columns columns;
    return columns;
}

// With stock set, image is an icon name shown at menu size; otherwise it is an image shown at
// button size. An empty tooltip sets none, as for the two memory buttons.
Calc_Button_Record* New_Button(std::string_view label, std::string_view image, std::string_view tooltip, void (*handler)(),
                               bool stock = false) {
    Calc_Button_Record* button = Calc_Button_Pkg::Gtk_New(label, image, stock, stock ? Gtk::ICON_SIZE_MENU : Gtk::ICON_SIZE_BUTTON);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    button->signal_clicked().connect(The_Dialog.While_Open(handler));
    return button;
}

void Build_Toolbar(Vector_Dialog_Record& dialog, Gtk::Box& box) {
    Gtk::Toolbar* bar = Toolbar_Pkg::Gtk_New();
    dialog.Add_Tool = Toolbar_Pkg::Append_Stock_Button(*bar, "gtk-add", {}, "Add the tone to the current scale");
    dialog.Copy_Text_Tool = Toolbar_Pkg::Append_Stock_Button(*bar, "gtk-copy", {}, "Copy pitch value text to clipboard");
    // The "$0" and the "0" are joined on after translation, so the translated phrases do not
    // depend on the number of the memory.
    dialog.Copy_To_0_Tool =
        Toolbar_Pkg::Append_Stock_Button(*bar, "gtk-copy", T("Copy to") + " $0", T("Copy the result to pitch memory") + " 0");
    Toolbar_Pkg::Append_Separator(*bar);
    dialog.Set_1_Tool = Toolbar_Pkg::Append_Button(*bar, "reset1.png", "Set 1", {});
    dialog.Undo_Tool =
        Toolbar_Pkg::Append_Stock_Button(*bar, "gtk-undo", {}, "Get the previous value. Only one previous value is kept");
    // A toggle tool is put together by hand here, unlike the plain buttons around it. Its handler
    // hangs on signal_toggled, which also fires when code changes the state with set_active, not
    // just on a click.
    dialog.Play_Tool = Gtk::manage(new Gtk::ToggleToolButton(*Globals::Image_From_File("note.png"), T("Play")));
    Orvel_Tooltips::Set_Tooltip(*dialog.Play_Tool, "Play it via MIDI as a two-tone chord");
    bar->append(*dialog.Play_Tool);
    Toolbar_Pkg::Append_Right_Icon(*bar, "ratio48.png");

    dialog.Add_Tool->signal_clicked().connect(The_Dialog.While_Open(Callbacks::On_Add_To_Scale));
    dialog.Copy_Text_Tool->signal_clicked().connect(The_Dialog.While_Open(Callbacks::On_Copy_Text));
    dialog.Copy_To_0_Tool->signal_clicked().connect(The_Dialog.While_Open(Callbacks::On_Copy_To_0));
    dialog.Set_1_Tool->signal_clicked().connect(The_Dialog.While_Open(Callbacks::On_Set_1));
    dialog.Undo_Tool->signal_clicked().connect(The_Dialog.While_Open(Callbacks::On_Undo));
    dialog.Play_Tool->signal_toggled().connect(The_Dialog.While_Open(Callbacks::On_Play_Toggled));
    box.pack_start(*bar, false, false, 0);
}

// Builds the column of ratio operations with the pitch memory choice below it. The memory part
// must come after the buttons, since Show_Memory_Choice is called at the end, when the two memory
// buttons, the combo and Copy_Memory all have their values.
Gtk::Box* Operations_Column(Vector_Dialog_Record& dialog) {
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_VERTICAL));
    buttons->set_spacing(2);
    buttons->set_layout(Gtk::BUTTONBOX_START);
    dialog.Reciprocal_Button = New_Button("Rec_iprocal", "div1.png", "Take the reciprocal of the ratio (opposite exponents)",
                                          Callbacks::On_Reciprocal);
    // With 3/2 as the current ratio, the formulas in the tooltips give 5/4 for the mean (5 over
    // 4), 6/5 for the harmonic mean (6 over 5) and 4/3 for the mediant (4 over 3).
    dialog.Mean_Button = New_Button("_Mean with 1", "mean1.png",
                                    "Take the arithmetic mean of 1 with the current ratio: (num + den) / (2 * den)", Callbacks::On_Mean);
    dialog.Harmonic_Mean_Button =
        New_Button("_Harm. Mean with 1", "hmean1.png",
                   "Take the harmonic mean of 1 with the current ratio: (2 * num) / (num + den)", Callbacks::On_Harmonic_Mean);
    dialog.Mediant_Button =
        New_Button("M_ediant with 1", "mediant1.png",
                   "Take the mathematical mediant of 1 with the current ratio: (num + 1) / (den + 1)", Callbacks::On_Mediant);
    dialog.Multiply_Button =
        New_Button("M_ult. by $0", "product.png", "Multiply with pitch memory 0, if rational", Callbacks::On_Multiply_0);
    dialog.Divide_Button =
        New_Button("_Div. by $0", "gtk-ratio", "Divide by pitch memory 0, if rational", Callbacks::On_Divide_0, true);
    // These two buttons get neither label nor tooltip here, because they act on whichever memory
    // is chosen in the combo below.
    dialog.Get_Memory_Button = New_Button({}, "ins-copy.png", {}, Callbacks::On_Get_Memory);
    dialog.Copy_Memory_Button = New_Button({}, "gtk-copy", {}, Callbacks::On_Copy_To_Memory, true);
    for (Gtk::Button* button : {dialog.Reciprocal_Button, dialog.Mean_Button, dialog.Harmonic_Mean_Button, dialog.Mediant_Button,
                                dialog.Multiply_Button, dialog.Divide_Button, dialog.Get_Memory_Button, dialog.Copy_Memory_Button})
        buttons->pack_start(*static_cast<Gtk::Widget*>(button), false, false, 0);
    column->pack_start(*buttons, false, false, 0);

    auto* memory_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Memory_Combo = Gtk::manage(new Gtk::ComboBoxText());
    // The list stops at $100 however many pitch memories there are. Rows start at $0 and the loop
    // includes its upper bound, so the row index equals the memory number and there are at most
    // 101 rows.
    const int32_t memories = std::min<int32_t>(Scale_Desktop::Pitches_Count(), 100);
    for (int32_t k = 0; k <= memories; ++k) dialog.Memory_Combo->append("$" + std::to_string(k));
    int copy = Orvel_Ini::Get_Integer("Vector_Copy_Pitch", 1);
    // A stored number that is negative or beyond the present count of memories falls back to 1:
    // with 50 memories, a stored 60 becomes 1.
    if (copy > Scale_Desktop::Pitches_Count() || copy < 0) copy = 1;
    Callbacks::Copy_Memory = copy;
    dialog.Memory_Combo->set_active(std::min(copy, memories));
    // Connected after set_active, so selecting the initial row does not run On_Memory_Changed.
    dialog.Memory_Combo->signal_changed().connect(The_Dialog.While_Open(Callbacks::On_Memory_Changed));
    memory_row->pack_end(*dialog.Memory_Combo, false, false, 0);
    column->pack_start(*memory_row, false, false, 2);
    Callbacks::Show_Memory_Choice();
    return column;
}

// Returns the cell for the caller to place and hands the check button back through the reference,
// which is how the dialog record gets its pointer. The state is set before Show_Dialog connects
// the toggled handlers, so the initial value triggers none of them.
Gtk::Box* Check_Cell(Gtk::CheckButton*& check, std::string_view image, std::string_view label, std::string_view tooltip,
                     bool active, bool at_end) {
    auto* cell = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    check = Gtk::manage(new Gtk::CheckButton(T(label), true));
    check->set_active(active);
    Orvel_Tooltips::Set_Tooltip(*check, tooltip);
    Gtk::Image* picture = Globals::Image_From_File(image);
    if (at_end) {
        // Widgets packed at the end line up from the right edge inwards, so the check button goes
        // first to land outermost. The picture stands to the left of the check button in both
        // branches.
        cell->pack_end(*check, false, false, 0);
        cell->pack_end(*picture, false, false, 0);
    } else {
        cell->pack_start(*picture, false, false, 0);
        cell->pack_start(*check, false, false, 0);
    }
    return cell;
}

// Builds one row per prime (label, arrow, exponent) with the three range and format checks beside
// them. Prime_Table must be filled beforehand, since its size fixes the number of rows and the
// vectors below; it must not be empty, because front() and back() are taken from the spins.
Gtk::Frame* Product_Frame(Vector_Dialog_Record& dialog) {
    const int n = static_cast<int>(Callbacks::Prime_Table.size());
    auto* frame = Gtk::manage(new Gtk::Frame(T("Product of")));
    frame->set_border_width(4);
    frame->set_shadow_type(Gtk::SHADOW_IN);
    auto* scrolled = Gtk::manage(new Gtk::ScrolledWindow());
    // There is no horizontal scrolling, so the frame is as wide as its table needs; a long list of
    // primes scrolls vertically instead of stretching the window.
    scrolled->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    auto* viewport = Gtk::manage(new Gtk::Viewport(scrolled->get_hadjustment(), scrolled->get_vadjustment()));
    viewport->set_shadow_type(Gtk::SHADOW_NONE);
    auto* table = Gtk::manage(new Gtk::Grid());

    const int digits = Orvel_Ini::Get_Integer("Vector_Digits", 5);
    // These vectors are not part of the dialog record, so they can still hold the entries of an
    // earlier window. Assigning them anew drops those and sizes them to the current number of
    // primes before the loop stores by index.
    Adjustments.assign(static_cast<size_t>(n), {});
    Exponent_Spins.assign(static_cast<size_t>(n), nullptr);
    dialog.Prime_Labels.assign(static_cast<size_t>(n), nullptr);
    // Each row is attached at its own index, so the first prime ends up in row 0 although it is
    // built last. The number i counts from 1, while k, the index into the vectors, counts from 0.
    for (int i = n; i >= 1; --i) {
        const size_t k = static_cast<size_t>(i - 1);
        auto* prime = Gtk::manage(new Gtk::Label());
        prime->set_markup("<b>" + std::to_string(Callbacks::Prime_Table[k]) + "</b>");
        prime->set_xalign(1.0);
        prime->set_yalign(0.5);
        prime->set_margin_start(2);
        prime->set_margin_end(2);
        dialog.Prime_Labels[k] = prime;
        table->attach(*prime, 0, i - 1);
        auto* arrow = Gtk::manage(new Gtk::Image());
        arrow->set_from_icon_name("pan-up-symbolic", Gtk::ICON_SIZE_MENU);
        table->attach(*arrow, 1, i - 1);
        // The first prime may have an exponent of up to a million either way, the others up to a
        // thousand.
        const double range = i == 1 ? 1000000.0 : 1000.0;
        Adjustments[k] = Gtk::Adjustment::create(0.0, -range, range, 1.0, 5.0, 0.0);
        auto* spin = Gtk::manage(new Gtk::SpinButton(Adjustments[k], 0.3, 0));
        spin->set_numeric(true);
        // Three characters are allowed beyond the configured digits: the default of 5 makes the
        // field 8 characters wide.
        spin->set_width_chars(digits + 3);
        spin->set_margin_start(1);
        spin->set_margin_end(1);
        Exponent_Spins[k] = spin;
        table->attach(*spin, 2, i - 1);
        // The handler hangs on the adjustment rather than on the spin button, so it fires for a
        // change of value from any source, including code. The lambda captures i by value and
        // passes the number counted from 1.
        sigc::connection connection =
            Adjustments[k]->signal_value_changed().connect(The_Dialog.While_Open([i] { Callbacks::On_Exponent_Changed(i); }));
        // The connections of the first two primes are kept, because a copy of a connection still
        // controls the same handler. Callbacks can thus block these two while it changes their
        // exponents itself.
        if (i == 1) Callbacks::Prime_2_Handler = connection;
        if (i == 2) Callbacks::Prime_3_Handler = connection;
    }
    Orvel_Tooltips::Set_Tooltip(*Exponent_Spins.front(), "Change the number of primes in orvel.ini: Prime_Count");
    Orvel_Tooltips::Set_Tooltip(*Exponent_Spins.back(), "Change the number of primes in orvel.ini: Prime_Count");
    dialog.More_Primes_Label = Gtk::manage(new Gtk::Label());
    dialog.More_Primes_Label->set_markup("<b>. . .</b>");
    // The label goes in row n, just below the last prime, and spans the prime and arrow columns.
    table->attach(*dialog.More_Primes_Label, 0, n, 2, 1);

    const std::string bring = T("Bring the result within the range");
    // The initial states of the three checks come from variables in Callbacks, not from the
    // widgets, so a setting does not depend on this window existing.
    Gtk::Box* octaves = Check_Cell(dialog.Reduce_Octaves_Check, "reduce.png", "Reduce _octaves", bring + " 1/1 .. 2/1",
                                   Callbacks::Reduce_Octaves, false);
    Gtk::Box* twelfths = Check_Cell(dialog.Reduce_Twelfths_Check, "reduce3.png", "Reduce t_welfths", bring + " 1/1 .. 3/1",
                                    Callbacks::Reduce_Twelfths, false);
    Gtk::Box* fractional =
        Check_Cell(dialog.Fractional_Check, "decimal.png", "_Fractional exponents",
                   "Toggle decimal digits for the exponents. Set in orvel.ini: Vector_Digits 5", Callbacks::Fractional_Exponents, true);
    fractional->set_hexpand(true);
    // The cells take column 3 of rows 0 to 2. Show_Dialog asks for at least three primes, so each
    // cell shares a row with a prime.
    int row = 0;
    for (Gtk::Box* cell : {octaves, twelfths, fractional}) {
        cell->set_margin_start(4);
        cell->set_margin_end(4);
        table->attach(*cell, 3, row++);
    }

    viewport->add(*table);
    scrolled->add(*viewport);
    frame->add(*scrolled);
    return frame;
}

// The entry's list: the references, then the interval names of the interval-names file.
Glib::RefPtr<Gtk::ListStore> Pitch_List() {
    // Builds the complete list at once, reading the interval-names file on the way. If that file
    // gives no entries, the four references remain.
    Glib::RefPtr<Gtk::ListStore> list = Gtk::ListStore::create(Columns());
    // Only the text column is filled; the name column of these rows stays empty.
    for (const char* text : {"$0", "$1", "%1", "%si"}) (*list->append())[Columns().text] = text;
    for (const Interval_Name& entry : Interval_Names(Scale_Home::Home_File(Scale_Desktop::Interval_Names_File()))) {
        Gtk::TreeModel::Row row = *list->append();
        row[Columns().text] = Scale_Win_Interface::To_Display_Text(entry.text);
        row[Columns().name] = Scale_Win_Interface::To_Display_Text(entry.name);
    }
    return list;
}

// The widget name is what style rules select by. The pitch entry uses the same name, so a rule for
// it covers the values here as well.
Gtk::Label* Value_Label(bool selectable) {
    auto* label = Gtk::manage(new Gtk::Label());
    label->set_xalign(0.0);
    label->set_selectable(selectable);
    label->set_name("acci");
    return label;
}

// The width is left to the layout, and 22 is the least height. The area draws nothing until
// Connect_Staff attaches its handler.
Gtk::DrawingArea* New_Staff() {
    auto* area = Gtk::manage(new Gtk::DrawingArea());
    area->set_name("staff");
    area->set_size_request(-1, 22);
    area->set_hexpand(true);
    area->set_vexpand(true);
    return area;
}

// A null handler gives an entry without tooltip or Enter action, as used for the alternate name,
// which is display only.
Gtk::Entry* Name_Entry(void (*handler)()) {
    auto* entry = Gtk::manage(new Gtk::Entry());
    entry->set_hexpand(true);
    if (handler != nullptr) {
        Orvel_Tooltips::Set_Tooltip(*entry, "Press Enter to get nominal pitch value for this name");
        entry->signal_activate().connect(The_Dialog.While_Open(handler));
    }
    return entry;
}

Gtk::Frame* Pitch_Data_Frame(Vector_Dialog_Record& dialog) {
    auto* frame = Gtk::manage(new Gtk::Frame());
    auto* title = Gtk::manage(new Gtk::Label(T("_Pitch Data"), true));
    frame->set_label_widget(*title);
    frame->set_border_width(4);
    auto* rows = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));

    auto* combo = Gtk::manage(new Gtk::ComboBox(true));
    // The list, read as the window opens, goes into the combo when its drop-down first opens: a
    // combo makes a menu item for each of its rows as soon as it has them.
    Late_List::On_First_Popup(*combo, [list = Pitch_List()] { return Glib::RefPtr<Gtk::TreeModel>(list); });
    // The columns are given by index, so the text and name cells can be set up while the combo has
    // no model yet.
    combo->set_entry_text_column(Columns().text);
    auto* name_cell = Gtk::manage(new Gtk::CellRendererText());
    combo->pack_start(*name_cell, true);
    combo->add_attribute(name_cell->property_text(), Columns().name);
    combo->set_name("list");
    dialog.Pitch_Value_Combo = combo;
    dialog.Pitch_Value_Entry = combo->get_entry();
    dialog.Pitch_Value_Entry->set_name("acci");
    dialog.Pitch_Value_Entry->signal_activate().connect(The_Dialog.While_Open(Callbacks::On_Entry_Activate));
    Orvel_Tooltips::Set_Tooltip(*dialog.Pitch_Value_Entry,
                                "Type any ratio or pitch expression here, and press Enter to activate (list from intnam.par). Use % "
                                "to get pitch from current scale");
    // The mnemonic in the frame's title moves the focus to the combo; a label in a frame has no
    // target of its own.
    title->set_mnemonic_widget(*combo);
    rows->pack_start(*combo, false, false, 0);
    rows->pack_start(*Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0)), false, false, 0);

    dialog.Status_Label = Gtk::manage(new Gtk::Label());
    dialog.Status_Label->set_name("red_text");
    dialog.Status_Label->set_selectable(true);
    dialog.Status_Label->set_margin_start(2);
    dialog.Status_Label->set_margin_end(2);
    rows->pack_start(*dialog.Status_Label, false, false, 0);
    dialog.Interval_Name_Label = Gtk::manage(new Gtk::Label());
    dialog.Interval_Name_Label->set_justify(Gtk::JUSTIFY_CENTER);
    dialog.Interval_Name_Label->set_width_chars(60);
    dialog.Interval_Name_Label->set_line_wrap(true);
    dialog.Interval_Name_Label->set_selectable(true);
    rows->pack_start(*dialog.Interval_Name_Label, false, false, 2);

    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_row_spacing(1);
    table->set_column_spacing(4);

    // Row 0: the current attribute.
    dialog.Attribute_Event_Box = Gtk::manage(new Gtk::EventBox());
    dialog.Attribute_Name_Label = Globals::New_Label({});
    dialog.Attribute_Event_Box->add(*dialog.Attribute_Name_Label);
    // A label has no window of its own to receive button presses, so the event box around it takes
    // the click. The handler is the one of the approximation dialog, not one of this window.
    dialog.Attribute_Event_Box->signal_button_press_event().connect(Guarded(
        [](GdkEventButton* event) { return Approx_Dialog_Pkg::Callbacks::On_Attribute_Clicked(event); }, false));
    dialog.Attribute_Value_Label = Value_Label(true);
    dialog.Attribute_Value_Label->set_line_wrap(true);
    table->attach(*dialog.Attribute_Event_Box, 0, 0);
    // The value spans columns 1 to 3, so a long attribute can wrap across the width that the cents
    // and frequency cells share in row 1.
    table->attach(*dialog.Attribute_Value_Label, 1, 0, 3, 1);

    // Row 1: cents and frequency.
    table->attach(*Globals::New_Label("Cents:"), 0, 1);
    dialog.Cents_Label = Value_Label(true);
    table->attach(*dialog.Cents_Label, 1, 1);
    dialog.Frequency_Box = Gtk::manage(new Gtk::EventBox());
    dialog.Frequency_Box->add(*Globals::New_Label("Frequency"));
    Orvel_Tooltips::Set_Tooltip(*dialog.Frequency_Box, "Frequency with respect to the base frequency. Click to change");
    dialog.Frequency_Box->signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return Callbacks::On_Frequency_Clicked(event); }, false));
    table->attach(*dialog.Frequency_Box, 2, 1);
    dialog.Frequency_Label = Value_Label(true);
    table->attach(*dialog.Frequency_Label, 3, 1);

    // Rows 2 to 4: the names.
    dialog.Ji2_Name_Entry = Name_Entry(Callbacks::On_Ji2_Name);
    auto* ji2_box = Gtk::manage(new Gtk::EventBox());
    ji2_box->set_tooltip_text(Scale_Win_Interface::To_Display_Text(Pitch_Notations::Title_Of(Pitch_Notations::Notation_Code::JI2)));
    ji2_box->add(*Dialog_Base::New_Label_For("JI2 _name:", *dialog.Ji2_Name_Entry));
    dialog.System_Name_Entry = Name_Entry(Callbacks::On_System_Name);
    dialog.System_Name_Box = Gtk::manage(new Gtk::EventBox());
    dialog.System_Name_Label = Globals::New_Label({});
    dialog.System_Name_Box->add(*dialog.System_Name_Label);
    // Passing null leaves out the Enter handler, which fits the read-only state set next.
    dialog.Alternate_Name_Entry = Name_Entry(nullptr);
    dialog.Alternate_Name_Entry->set_editable(false);
    Orvel_Tooltips::Set_Tooltip(*dialog.Alternate_Name_Entry, "Alternate spelling with opposite nominal");
    dialog.Ji2_Staff = New_Staff();
    dialog.System_Staff = New_Staff();
    dialog.Alternate_Staff = New_Staff();
    // Names stand in column 1 and each staff spans columns 2 and 3. Row 4 has no label of its own:
    // the alternate spelling belongs to the system named in row 3.
    table->attach(*ji2_box, 0, 2);
    table->attach(*dialog.Ji2_Name_Entry, 1, 2);
    table->attach(*dialog.Ji2_Staff, 2, 2, 2, 1);
    table->attach(*dialog.System_Name_Box, 0, 3);
    table->attach(*dialog.System_Name_Entry, 1, 3);
    table->attach(*dialog.System_Staff, 2, 3, 2, 1);
    table->attach(*dialog.Alternate_Name_Entry, 1, 4);
    table->attach(*dialog.Alternate_Staff, 2, 4, 2, 1);
    table->set_vexpand(true);
    rows->pack_start(*table, true, true, 0);

    frame->add(*rows);
    return frame;
}

// Builds the two bottom rows. Each button box is packed to expand, so the buttons gather at the
// start and, in the second row, the instrument label is pushed to the far end.
void Build_Button_Rows(Vector_Dialog_Record& dialog, Gtk::Box& box) {
    auto* first = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    auto* first_buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    first_buttons->set_spacing(4);
    first_buttons->set_border_width(4);
    first_buttons->set_layout(Gtk::BUTTONBOX_START);
    dialog.Units_Button = New_Button("Show Units, A_ttributes and Combinations", "att24.png",
                                     "Show pitch (as ratio or in cents) expressed in various units, all attributes for it and "
                                     "equal additions and subtractions of intervals",
                                     Callbacks::On_Show_Units);
    dialog.Divisions_Button = New_Button("Show Di_visions Tempering Out", "vanish.png",
                                         "Calculate equal temperaments in which the ratio vanishes as a comma using the patent "
                                         "val. Not useful for ratios far from 1.0",
                                         Callbacks::On_Show_Divisions);
    first_buttons->pack_start(*dialog.Units_Button, false, false, 0);
    first_buttons->pack_start(*dialog.Divisions_Button, false, false, 0);
    first->pack_start(*first_buttons, true, true, 0);
    box.pack_start(*first, false, false, 0);

    auto* second = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    auto* second_buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    second_buttons->set_spacing(4);
    second_buttons->set_layout(Gtk::BUTTONBOX_START);
    dialog.Copy_Vector_Button = New_Button("Copy _as Vector", "gtk-copy", "Copy to clipboard in | > prime-vector notation",
                                           Callbacks::On_Copy_Vector, true);
    dialog.Evaluate_Button = New_Button("Evaluate $1 Expre_ssion", "calculator24.png",
                                        "Enter an expression with $1 representing the current pitch in the Pitch Calculator, "
                                        "calculate it and set the result which is stored in pitch memory 1",
                                        Callbacks::On_Evaluate_Expression);
    second_buttons->pack_start(*dialog.Copy_Vector_Button, false, false, 0);
    second_buttons->pack_start(*dialog.Evaluate_Button, false, false, 0);
    second->pack_start(*second_buttons, true, true, 4);
    dialog.Instrument_Label = Inst_Label_Pkg::Gtk_New();
    second->pack_end(*dialog.Instrument_Label, false, false, 4);
    box.pack_start(*second, false, false, 0);
}

// Takes the entry as a pointer to member and looks it up in the current dialog at every draw, so
// no entry pointer is stored and a draw without a window just returns false. The area may be
// captured by reference because the handler belongs to that same area's signal. For the non-JI2
// staves Vector_System is read at draw time, so a change of system shows at the next redraw.
void Connect_Staff(Gtk::DrawingArea& area, Gtk::Entry* Vector_Dialog_Record::*entry, bool ji2) {
    area.signal_draw().connect(Guarded(
        [&area, entry, ji2](const Cairo::RefPtr<Cairo::Context>& cr) {
            Vector_Dialog_Record* dialog = Instance();
            if (dialog == nullptr) return false;
            return Callbacks::Draw_Note(*(dialog->*entry), area, ji2 ? Pitch_Notations::Notation_Code::JI2 : Callbacks::Vector_System,
                                        cr);
        },
        false));
}

// Opens the window and, given an argument, enters it as if the user had typed it and pressed
// Enter. The second test is needed because there may be no window even after Show_Dialog.
void Show_With_Selection(const Window_Registry::Arguments& arguments) {
    Show_Dialog();
    if (arguments.empty() || The_Dialog.get() == nullptr) return;
    The_Dialog->Pitch_Value_Entry->set_text(arguments.front());
    Callbacks::On_Entry_Activate();
}

// Registry service: the first argument is a pitch expression, the second tells whether to show its
// text. A missing second argument counts as "true", and anything other than exactly "true" means
// no. Without a window or an argument nothing happens.
void Set_Pitch_From_Text(const Window_Registry::Arguments& arguments) {
    if (The_Dialog.get() == nullptr || arguments.empty()) return;
    // Declared outside the try block so that just the parsing is covered: an error raised later by
    // Set_Pitch is not reported as an illegal expression.
    Pitches::Pitch pitch;
    try {
        pitch = Scale_Desktop::Pitch_Parameter(Text_View(arguments.front()));
    } catch (const Orvel_Error&) {
        // The rejected text goes into the status line, and the early return leaves the pitch shown
        // before in place.
        Dialog_Base::Show_Status(*The_Dialog->Status_Label, arguments.front() + T(": illegal pitch expression"), true);
        return;
    }
    Set_Pitch(pitch, arguments.size() < 2 || arguments[1] == "true");
}

}  // namespace

namespace {

// The most characters of a data line of the interval-names file that count.
constexpr size_t Name_Line_Length = 132;

// Hands every line of file Path to Take, as std::getline reads them (LF ends a line; a last line
// needs none), cut to its first Name_Line_Length characters after a final CR is removed. The
// file is read with the system's calls a block at a time and only the beginning of a line is
// kept, without a stream, its locale and a string for every line. A file that cannot be opened
// gives no lines; a failed read ends them.
template <class Take>
void For_Each_Name_Line(const std::string& path, Take take) {
    Input_File::Blocks file(path);
    char block[8192];
    // The beginning of the line being read, one character beyond the length that counts (a CR
    // there is the line end of a line of that length), and the length of the whole line so far.
    char head[Text_Characters::Room(Name_Line_Length) + 1];
    // held counts the bytes kept in head, length the bytes of the whole line. They differ only
    // when the line was longer than head, and that is how end_line tells a cut line from a
    // complete one.
    size_t held = 0;
    size_t length = 0;
    bool in_line = false;  // bytes of a line without its LF yet
    // A CR is removed only from a complete line, since the last byte kept of a cut line is not its
    // end. The view points into head, which the next line overwrites, so take must copy whatever
    // it wants to keep.
    const auto end_line = [&] {
        std::string_view line(head, held);
        if (length > held)
            line = Text_Characters::Whole_Characters(line);  // cut while read: no part of a character
        else if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        take(Text_Characters::First(line, Name_Line_Length));
        held = length = 0;
        in_line = false;
    };
    for (;;) {
        const long count = file.Read(block, sizeof block);
        // End of file and a failed read both leave the loop here; a line begun before that is
        // still delivered below.
        if (count <= 0) break;
        const char* next = block;
        const char* const end = block + count;
        while (next < end) {
            const auto* const lf = static_cast<const char*>(std::memchr(next, '\n', static_cast<size_t>(end - next)));
            const size_t size = static_cast<size_t>((lf != nullptr ? lf : end) - next);
            // Once head is full this becomes 0, so the rest of a long line is counted in length
            // but not stored.
            const size_t copied = std::min(size, sizeof head - held);
            std::memcpy(head + held, next, copied);
            held += copied;
            length += size;
            in_line = true;
            // Without an LF in the rest of the block the line goes on in the next one; held and
            // length carry over until its end is found.
            if (lf == nullptr) break;
            end_line();
            next = lf + 1;
        }
    }
    // Delivers a last line without LF. After a final LF in_line is false, so no extra empty line
    // appears.
    if (in_line) end_line();
}

}  // namespace

// Splits each line into a pitch text and a name, in file order and with duplicates kept. A file
// that cannot be opened gives an empty vector.
std::vector<Interval_Name> Interval_Names(const std::string& path) {
    std::vector<Interval_Name> entries;
    int skipped = 0;
    For_Each_Name_Line(path, [&](std::string_view line) {
        if (line.empty() || line.front() == '!') return;
        // The first two lines that count are passed over. Empty lines and "!" lines have already
        // returned, so they do not use up this quota.
        if (skipped < 2) {
            ++skipped;
            return;
        }
        const auto drop_blanks = [](std::string_view& piece) {
            // For a piece of blanks only, the search gives npos and min limits the cut to the
            // piece's size, leaving it empty instead of running past its end.
            piece.remove_prefix(std::min(piece.size(), piece.find_first_not_of(' ')));
        };
        // The search for the separating blank starts at the third character, so a blank in the
        // first two does not end the text. In " 3/2 = perfect fifth" it finds position 4: the text
        // becomes "3/2", and the rest loses its blanks and the "=" to become "perfect fifth".
        const size_t blank = line.find(' ', std::min<size_t>(2, line.size()));
        std::string_view text = line.substr(0, blank);
        drop_blanks(text);
        std::string_view name;
        if (blank != std::string_view::npos) {
            name = line.substr(blank);
            drop_blanks(name);
            // One "=" at most is removed, followed by the blanks after it, so a name may itself
            // begin with a second "=".
            if (!name.empty() && name.front() == '=') name.remove_prefix(1);
            drop_blanks(name);
        }
        // The views point into the reader's line buffer, so their characters are copied into the
        // entry before the lambda returns.
        Interval_Name& entry = entries.emplace_back();
        entry.text.assign(text);
        entry.name.assign(name);
    });
    return entries;
}

// Gives null while no window exists; callers must test for it.
Vector_Dialog_Record* Instance() { return The_Dialog.get(); }

// The order matters: the primes are fixed before the product frame is built, all widgets exist
// before the first display, and visibility is settled before the window is shown. When Open gives
// false there is nothing to build, and the function returns at once.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Ratio Vector Calculator",
                          .buttons = Dialog_Base::Button_Row::Close,
                          .default_button = Dialog_Base::Default_Button::None,
                          .on_remove = Callbacks::On_Remove}))
        return;
    Vector_Dialog_Record& dialog = *The_Dialog;
    dialog.set_resizable(true);
    dialog.set_default_size(-1, Orvel_Ini::Get_Integer(Size_Key, Default_Height));
    // A configured count below 3 is raised to 3, so a setting of 1 still gives the rows of 2, 3
    // and 5.
    Callbacks::Prime_Table = Callbacks::First_Primes(std::max(Callbacks::Prime_Count(), 3));

    Gtk::Box& box = dialog.Content();
    Build_Toolbar(dialog, box);
    auto* middle = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    middle->pack_start(*Product_Frame(dialog), true, true, 0);
    middle->pack_start(*Operations_Column(dialog), false, false, 10);
    box.pack_start(*middle, true, true, 0);
    box.pack_start(*Pitch_Data_Frame(dialog), false, false, 0);
    Build_Button_Rows(dialog, box);

    // Connected after the checks have received their initial states, so building the window does
    // not run these handlers.
    dialog.Reduce_Octaves_Check->signal_toggled().connect(The_Dialog.While_Open(Callbacks::On_Reduce_Octaves));
    dialog.Reduce_Twelfths_Check->signal_toggled().connect(The_Dialog.While_Open(Callbacks::On_Reduce_Twelfths));
    dialog.Fractional_Check->signal_toggled().connect(The_Dialog.While_Open(Callbacks::On_Fractional));

    dialog.Main_Entry = dialog.Pitch_Value_Entry;
    dialog.Small_Font = Globals::Graph_Font("Graph_Font", "Courier New 10");
    // The first pitch is displayed before the window is mapped, so that its first frame has the
    // size it keeps. The rows that the display shows or hides keep their state through the
    // showing of every child: hiding them again in the shown window would lay it out anew.
    Callbacks::Initialize_Display();
    for (Gtk::Widget* row : {static_cast<Gtk::Widget*>(dialog.Attribute_Event_Box),
                             static_cast<Gtk::Widget*>(dialog.Attribute_Value_Label),
                             static_cast<Gtk::Widget*>(dialog.More_Primes_Label)}) {
        // The row must be shown before the flag is set: with no_show_all set, show_all on the row
        // itself would do nothing and its children would stay hidden.
        row->show_all();
        row->set_no_show_all(true);
    }
    // Hides or shows the rows while the window is still unmapped. Because of the flag set above, a
    // show_all on the window passes over them and keeps this choice.
    Callbacks::Apply_Visibility();
    dialog.Show();
    // Connected only after the first display, so the text put into the entry by Initialize_Display
    // does not arrive here as a change by the user.
    dialog.Pitch_Value_Combo->signal_changed().connect(The_Dialog.While_Open(Callbacks::On_Entry_Changed));
    Connect_Staff(*dialog.Ji2_Staff, &Vector_Dialog_Record::Ji2_Name_Entry, true);
    Connect_Staff(*dialog.System_Staff, &Vector_Dialog_Record::System_Name_Entry, false);
    Connect_Staff(*dialog.Alternate_Staff, &Vector_Dialog_Record::Alternate_Name_Entry, false);
    dialog.Pitch_Value_Entry->grab_focus();
}

void Set_Pitch(const Pitches::Pitch& pitch, bool show_text) { Callbacks::Show_Pitch(pitch, show_text); }

// Registers the window and its services under string names. Callers reach them by these exact
// strings, so renaming one breaks its callers without any compile error.
void Install() {
    The_Dialog.Install("Vector_Dialog_Pkg", Show_With_Selection);
    Window_Registry::Register("Vector_Dialog_Pkg.Set_Pitch", Set_Pitch_From_Text);
    // A call without arguments passes on an empty string, and a call while the window is closed is
    // ignored.
    Window_Registry::Register("Vector_Dialog_Pkg.Take_Expression", [](const Window_Registry::Arguments& arguments) {
        if (The_Dialog.get() != nullptr) Callbacks::Take_Expression(arguments.empty() ? std::string() : arguments.front());
    });
    The_Dialog.Register_Update("Vector_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
    The_Dialog.Register_Update("Vector_Dialog_Pkg.Callbacks.Update_Instrument", Callbacks::Update_Instrument);
}

}  // namespace Vector_Dialog_Pkg
