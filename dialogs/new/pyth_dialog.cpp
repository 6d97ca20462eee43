// Building the "New Linear Temperament" window.
#include "dialogs/new/pyth_dialog.hpp"

#include <gtkmm/buttonbox.h>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"

namespace Pyth_Dialog_Pkg {

namespace {

// Builds the window from top to bottom, parameters with their tools, then kind and options beside
// a second column of buttons, and connects the handlers only when all fields exist and hold their
// first values. The_Dialog holds the single window, and Pyth_Dialog gives null while there is
// none, which the handlers and Set_Well_Formed rely on. Install makes opening and filling the
// window available to other windows by name, with all arguments passed as text. The work behind
// the buttons and fields is done in Callbacks, which finds the widgets through the pointers stored
// in the record here.
Dialog_Base::Instance<Pyth_Dialog_Record> The_Dialog;

// Makes a button and packs it into its column, so the order of the calls is the order on the
// screen. With STOCK true the picture is a stock icon name such as "gtk-copy" instead of a picture
// file.
Gtk::Button* New_Tool(Gtk::ButtonBox& box, std::string_view label, std::string_view picture, std::string_view tooltip,
                      bool stock = false) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, picture, stock);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    box.pack_start(*button, false, false, 0);
    return button;
}

// The initial size: the last one used, else 12 for a scale of fewer than 2 notes, else the
// current scale's note count.
int Initial_Size() {
    // A size kept from an earlier OK or Apply wins over the current scale: after 7 tones, a
    // current scale of 19 notes still opens the window with 7.
    if (Last_Size != 0) return Last_Size;
    const int length = Scale_Desktop::Current_Length();
    return length < 2 ? 12 : length;
}

}  // namespace

Pyth_Dialog_Record* Pyth_Dialog() { return The_Dialog.get(); }

// Every widget is created and stored before any handler is connected, since a handler may read any
// field of the record. Keep this order when adding a field.
void Show_Dialog() {
    // Open tells whether there is a new window to fill. When it returns false nothing may be
    // built, or an existing window would get its contents twice.
    if (!The_Dialog.Open({.title = "New Linear Temperament",
                          .help_subject = "LINEARTEMP",
                          .geometry = Dialog_Base::Geometry::Width,
                          .size_key = "Lineartemp_Dialog_Size",
                          .default_width = 690,
                          .apply_checked = Callbacks::Apply,
                          .on_remove = Callbacks::On_Remove}))
        return;
    Pyth_Dialog_Record& dialog = *The_Dialog;
    using Callback_Support::Guarded;
    dialog.set_resizable(true);
    // A stored width of 0 stands for no fixed width: -1 lets GTK use the natural size.
    if (Orvel_Ini::Get_Integer("Lineartemp_Dialog_Size", 690) == 0) dialog.set_size_request(-1, -1);
    dialog.Button_Box->set_border_width(6);

    // The parameters: six rows, the tool buttons in the last column.
    Gtk::Grid& table = dialog.Add_Table("Parameters");
    const int size = Initial_Size();
    // Kept apart from the size, which may come from the last use instead of from the current
    // scale; the first down count below looks at both.
    const int length = Scale_Desktop::Current_Length();
    dialog.Size_Spin = Dialog_Base::New_Spin(size, 1, Scale_Parameters::Max_Scale_Size(), 10, 0.7);
    dialog.Size_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Size_Label = Dialog_Base::New_Label_For("Scale si_ze:", *dialog.Size_Spin);
    dialog.Size_Box->pack_start(*dialog.Size_Label, false, false, 0);
    table.attach(*dialog.Size_Box, 0, 0);
    table.attach(*dialog.Size_Spin, 1, 0);
    table.attach(*Globals::New_Label("tones"), 2, 0);

    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    // The record keeps the text entry inside the compound field, while the table and the focus
    // chain take the compound field as a whole.
    dialog.Period_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    Orvel_Tooltips::Set_Tooltip(*dialog.Period_Entry, "Interval of repetition, highest tone");
    octave->set_hexpand(true);
    table.attach(*Dialog_Base::New_Label_For("Formal octa_ve (period):", *dialog.Period_Entry), 0, 1);
    table.attach(*octave, 1, 1, 2, 1);

    const Fifth_Entry_Pkg::Field field = Fifth_Entry_Pkg::Gtk_New();
    dialog.Generator_Combo = field.combo;
    dialog.Generator_Completion = field.completion;
    dialog.Generator_Entry = &Fifth_Entry_Pkg::Get_Entry(*field.combo);
    // The generator field needs the period entry, so the period row has to be built before this
    // one.
    dialog.Generator_Combo->Period_Entry = dialog.Period_Entry;
    // The match may be reported when the window is gone, so the pointer is tested first.
    dialog.Generator_Combo->After_Match = [] {
        if (Pyth_Dialog() != nullptr) Callbacks::Generator_Changed();
    };
    table.attach(*Dialog_Base::New_Label_For("Formal _fifth (generator):", *dialog.Generator_Entry), 0, 2);
    table.attach(*dialog.Generator_Combo, 1, 2, 2, 1);

    // With 12 tones the chain starts with 3 generators down, which leaves 8 up: for fifths on C
    // that is E flat to G sharp. Other sizes start with 0. A current scale of 12 notes is enough
    // for this, even if the last size used was another one.
    const bool twelve = length == 12 || Last_Size == 12;
    // The highest count is one below the size, because one tone is 1/1 itself: 12 tones allow 0 ..
    // 11.
    dialog.Down_Spin = Dialog_Base::New_Spin(twelve ? 3 : 0, 0, size - 1, 10, 0.2);
    Orvel_Tooltips::Set_Tooltip(*dialog.Down_Spin, "Number of generators in downward direction from 1/1");
    // Starts empty and gets its text from the first Update_Counts below.
    dialog.Up_Label = Globals::New_Label("");
    table.attach(*Dialog_Base::New_Label_For("_Number of fifths down:", *dialog.Down_Spin), 0, 3);
    table.attach(*dialog.Down_Spin, 1, 3);
    table.attach(*dialog.Up_Label, 2, 3);

    dialog.Wolves_Spin = Dialog_Base::New_Spin(1, 1, 11, 2, 1.0);
    Orvel_Tooltips::Set_Tooltip(*dialog.Wolves_Spin, "1 gives a regular meantone, >1 modified meantone");
    dialog.Wolves_Label = Dialog_Base::New_Label_For("Numbe_r of wolves:", *dialog.Wolves_Spin);
    table.attach(*dialog.Wolves_Label, 0, 4);
    table.attach(*dialog.Wolves_Spin, 1, 4);

    dialog.Degree_Entry = Gtk::manage(new Gtk::Entry());
    Number_Field::Take_Decimal_Comma(*dialog.Degree_Entry);
    dialog.Degree_Entry->set_text("0");
    // Enter in this field presses the window's default button.
    dialog.Degree_Entry->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Degree_Entry,
                                "The degree which is the generator, can have no common divisor with the division");
    dialog.Degree_Label = Dialog_Base::New_Label_For("Formal fifth _degree:", *dialog.Degree_Entry);
    table.attach(*dialog.Degree_Label, 0, 5);
    table.attach(*dialog.Degree_Entry, 1, 5);
    table.attach(*Globals::New_Label("0 = default scale order"), 2, 5);

    auto* tools = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_VERTICAL));
    tools->set_layout(Gtk::BUTTONBOX_START);
    dialog.Adjust_Button = New_Tool(*tools, "Ad_just to Pure", "adjpo.png",
                                    "Change the generator logarithmic proportionally to make the formal octave or 1/n-part "
                                    "of it pure. TOP-RMS then becomes POTE (Pure-Octaves Tenney-Euclidean)");
    dialog.Invert_Button = New_Tool(*tools, "_Invert", "div1.png", "Invert the generator (subtract from formal octave)");
    dialog.Half_Way_Button = New_Tool(*tools, "Set 1/_2-way", "halfw.png", "Balance the number of generators up and down");
    dialog.Copy_Button = New_Tool(*tools, Orvel_Intl::Translate("Copy to $_0") + " &amp; $1", "gtk-copy",
                                  "Copy the generator to $0 and the period to $1", true);
    // The tools take the last column over four rows, from the period down to the wolves.
    table.attach(*tools, 3, 1, 1, 4);
    // Tab goes down the fields first and then to the tools. Without this list it would follow the
    // positions in the table, where the tools stand beside the fields of rows 1 to 4. A field
    // added to the table has to be added here too.
    std::vector<Gtk::Widget*> chain = {dialog.Size_Spin, octave, dialog.Generator_Combo, dialog.Down_Spin,
                                       dialog.Wolves_Spin, dialog.Degree_Entry, tools};
    table.set_focus_chain(chain);

    // The kind and the options beside the second column of buttons.
    auto* lower = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    // Two columns share this box: the options on the left, the second set of tool buttons on the
    // right.
    dialog.Content().pack_start(*lower, true, true, 0);
    auto* options_column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    lower->pack_start(*options_column, false, false, 0);
    auto* options_frame = Gtk::manage(new Gtk::Frame(Orvel_Intl::Translate("Options")));
    options_frame->set_border_width(5);
    options_column->pack_start(*options_frame, false, false, 0);
    auto* options = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 3));
    options_frame->add(*options);
    auto* kinds = Gtk::manage(new Gtk::Grid());
    kinds->set_column_spacing(5);
    options->pack_start(*kinds, false, false, 0);
    auto* kind_label = Gtk::manage(new Gtk::Label(Orvel_Intl::Translate("Kind") + ":"));
    kind_label->set_valign(Gtk::ALIGN_START);
    kinds->attach(*kind_label, 0, 0);
    // One group for the four kinds, so that choosing one releases the one before.
    Gtk::RadioButton::Group group;
    dialog.Regular_Radio = Dialog_Base::New_Radio(group, "_Regular", "Create a Pythagorean scale or regular temperament");
    dialog.Well_Formed_Radio = Dialog_Base::New_Radio(group, "_Well-formed regular",
                                                      "Increase the number of tones until scale is Myhill or equal tempered");
    dialog.Max_Even_Radio = Dialog_Base::New_Radio(
        group, "_Maximally even regular", "Increase the number of tones until scale is Myhill and maximally even or equal tempered");
    dialog.Equal_Beating_Radio = Dialog_Base::New_Radio(group, "_Equal beating", "Make with a rational generator to have equal beat rates");
    int row = 0;
    // The loop gives the kinds one row each in the order of the list, beside the single "Kind"
    // label in column 0.
    for (Gtk::RadioButton* radio : {dialog.Regular_Radio, dialog.Well_Formed_Radio, dialog.Max_Even_Radio, dialog.Equal_Beating_Radio})
        kinds->attach(*radio, 1, row++);
    // The kind is not kept between openings: the window starts with the regular one. No toggle
    // handler is connected yet, so this runs no callback.
    dialog.Regular_Radio->set_active(true);

    auto* checks = Gtk::manage(new Gtk::Grid());
    checks->set_column_spacing(5);
    options->pack_start(*checks, false, false, 0);
    // The setting is read again each time the window is built and replaces what the variable held;
    // it must be read before the check button takes its state from it.
    Extend_To_Octave = Orvel_Ini::Get_Boolean("Lineartemp_Extend", false);
    dialog.Extend_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("E_xtend size to 2/1 octave range"), true));
    Orvel_Tooltips::Set_Tooltip(*dialog.Extend_Check, "Multiply the number of notes afterwards so the formal octave is near 2/1");
    dialog.Extend_Check->set_active(Extend_To_Octave);
    dialog.Lt_Notation_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("Set corresponding L_T notation"), true));
    Orvel_Tooltips::Set_Tooltip(*dialog.Lt_Notation_Check,
                                "Set notation system which indicates the distance to 1/1 in number of generator steps");
    // This choice comes from the variable alone, so it lasts for the run and starts as false.
    dialog.Lt_Notation_Check->set_active(Set_Lt_Notation);
    // The pictures stand in column 0 and the check buttons in column 1, so that the two texts line
    // up.
    checks->attach(*Globals::Image_From_File("ge.png"), 0, 0);
    checks->attach(*dialog.Extend_Check, 1, 0);
    checks->attach(*Globals::Image_From_File("pen16.png"), 0, 1);
    checks->attach(*dialog.Lt_Notation_Check, 1, 1);

    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_VERTICAL));
    buttons->set_layout(Gtk::BUTTONBOX_START);
    buttons->set_spacing(3);
    buttons->set_border_width(5);
    lower->pack_start(*buttons, false, false, 0);
    dialog.Calculate_Button = New_Tool(*buttons, "Calc_ulate", "calculator24.png", "Open Pitch Calculator to calculate formal fifth");
    dialog.Find_Temperament_Button = New_Tool(*buttons, "_Find Temperament", "tempnams24.png",
                                              "Search for linear temperament by name, generator, maximal even number of "
                                              "tones or show whole list");
    dialog.Horogram_Button = New_Tool(*buttons, "Horo_gram", "hora.png", "Show horogram for the given generator and period");
    dialog.Convergents_Button = New_Tool(*buttons, "Show Co_nvergents", "conv24.png",
                                         "Calculate the semi-convergents for the given generator and period, or the "
                                         "full-convergents if Maximally even regular is selected");

    // The handlers.
    auto connect = [](Gtk::Button* button, void (*handler)()) {
        // The click handlers go through The_Dialog.While_Open, which ties them to this window; a
        // new button should be connected by the same helper.
        button->signal_clicked().connect(The_Dialog.While_Open(handler));
    };
    connect(dialog.Adjust_Button, Callbacks::On_Adjust_Clicked);
    connect(dialog.Invert_Button, Callbacks::On_Invert_Clicked);
    connect(dialog.Half_Way_Button, Callbacks::On_Half_Way_Clicked);
    connect(dialog.Copy_Button, Callbacks::On_Copy_Clicked);
    connect(dialog.Calculate_Button, Callbacks::On_Calculate_Clicked);
    connect(dialog.Find_Temperament_Button, Callbacks::On_Find_Temperament_Clicked);
    connect(dialog.Horogram_Button, Callbacks::On_Horogram_Clicked);
    connect(dialog.Convergents_Button, Callbacks::On_Convergents_Clicked);
    // The size matters to both checks: the number of generators up follows from it, and a degree
    // that suits one size may not suit another, as 7 has no common divisor with 12 but does have
    // one with 14.
    dialog.Size_Spin->get_adjustment()->signal_value_changed().connect(The_Dialog.While_Open([] {
        Callbacks::Update_Counts();
        Callbacks::Check_Degree();
    }));
    // The down count and the wolves have no bearing on the degree, so only the counts are
    // refreshed.
    for (Gtk::SpinButton* spin : {dialog.Down_Spin, dialog.Wolves_Spin})
        spin->get_adjustment()->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Update_Counts(); }));
    // Runs at each change of the text, so it also meets half-typed and empty contents.
    dialog.Degree_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::Check_Degree(); }));
    // The regular kind needs no connection of its own: choosing it releases one of these three,
    // which toggles as well. A change between two of the three runs the handler twice, once for
    // the button released and once for the one chosen.
    for (Gtk::RadioButton* radio : {dialog.Well_Formed_Radio, dialog.Max_Even_Radio, dialog.Equal_Beating_Radio})
        radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Kind_Toggled(); }));
    dialog.Generator_Combo->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Generator_Combo_Changed(); }));
    // These handlers receive an event and return a result, so they are wrapped by Guarded and test
    // the window themselves. The last argument of connect places them before GTK's own handler.
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(dialog.Generator_Combo), static_cast<Gtk::Widget*>(dialog.Calculate_Button)})
        widget->signal_enter_notify_event().connect(
            Guarded(
                [](GdkEventCrossing*) {
                    // The tooltips are made anew when the pointer enters, so that they can follow
                    // the fields as they are at that moment.
                    if (Pyth_Dialog() != nullptr) Callbacks::Set_Generator_Tooltips();
                    // False lets the event go on to the other handlers.
                    return false;
                },
                false),
            false);
    // The first values were set before the handlers were connected, so the texts that depend on
    // them are filled in once by hand here and in the next call.
    Callbacks::Set_Generator_Tooltips();
    Callbacks::Update_Counts();
    // The size field is named as the main entry before the window is shown.
    dialog.Main_Entry = dialog.Size_Spin;
    dialog.Show();
}

// Works on an open window as well as on a closed one. The fields are written through their
// widgets, so the connected handlers run for each change just as they do for typing.
void Set_Well_Formed(const std::string& period, const std::string& generator, int size, int down) {
    if (Pyth_Dialog() == nullptr) Show_Dialog();
    Pyth_Dialog_Record* dialog = Pyth_Dialog();
    // Asked again after Show_Dialog, because nothing can be written if no window came up.
    if (dialog == nullptr) return;
    dialog->Well_Formed_Radio->set_active(true);
    dialog->Period_Entry->set_text(period);
    dialog->Generator_Entry->set_text(generator);
    if (size > 0) dialog->Size_Spin->set_value(size);
    // Comes last, so that whatever the handlers of the earlier fields do to the counts is done
    // before the given down count is set.
    dialog->Down_Spin->set_value(down);
}

// Has to run before other windows ask for these names. The second entry takes its arguments by
// position; for instance "2/1", "3/2", "12", "3" asks for 12 tones of a chain of fifths with 3
// down.
void Install() {
    The_Dialog.Install("Pyth_Dialog_Pkg", Show_Dialog);
    Window_Registry::Register("Pyth_Dialog_Pkg.Set_Well_Formed", [](const Window_Registry::Arguments& arguments) {
        // With fewer than four arguments the call is dropped without opening the window; further
        // ones are ignored.
        if (arguments.size() < 4) return;
        // An empty size leaves the window's size as it is.
        const std::optional<int> size = arguments[2].empty() ? std::optional<int>(0) : Orvel_Ini::Integer_Value(arguments[2]);
        // The down count has no such default: if it gives no integer, nothing is opened or
        // changed, and the same holds for a size that is neither empty nor an integer. A size
        // given as "0" acts like an empty one.
        const std::optional<int> down = Orvel_Ini::Integer_Value(arguments[3]);
        if (!size || !down) return;
        Set_Well_Formed(arguments[0], arguments[1], *size, *down);
    });
}

}  // namespace Pyth_Dialog_Pkg
