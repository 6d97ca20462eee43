// Building the "Approximate by Equal Temperament" dialog.
#include "dialogs/approximate/approx_et_dialog.hpp"

#include <algorithm>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "settings/scale_parameters.hpp"

namespace Approx_Et_Dialog_Pkg {

namespace {

// The one instance behind Approx_Et_Dialog(), which the handlers use to reach the widgets. Most of
// them dereference that pointer untested, so they must run only while a dialog exists; hence the
// connections made through While_Open.
Dialog_Base::Instance<Approx_Et_Dialog_Record> The_Dialog;

// An empty label or tooltip means that Update_Labels supplies it later, because it depends on the
// division. An empty tooltip is not set at all here.
Calc_Button_Pkg::Calc_Button_Record* New_Button(std::string_view label, std::string_view image, std::string_view tooltip) {
    Calc_Button_Pkg::Calc_Button_Record* button = Calc_Button_Pkg::Gtk_New(label, image);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

// For handlers that read the dialog when clicked. Buttons with a fixed command are connected
// through Connect_Button_Command instead.
template <class F>
void On_Click(Gtk::Button& button, F handler) {
    button.signal_clicked().connect(The_Dialog.While_Open(handler));
}

}  // namespace

Approx_Et_Dialog_Record* Approx_Et_Dialog() { return The_Dialog.get(); }

// Works in a strict order: create the widgets, lay them out, connect the signals, fill in the
// labels, show the window. Update_Labels touches nearly all the buttons, so it must not run before
// the last of them is created. When Open returns false, nothing is built.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Approximate by Equal Temperament",
                          .buttons = Dialog_Base::Button_Row::Close,
                          .default_button = Dialog_Base::Default_Button::None}))
        return;
    Approx_Et_Dialog_Record& dialog = *The_Dialog;
    // The Close row keeps the toolkit's spacing.
    if (dialog.Button_Box != nullptr) dialog.Button_Box->set_spacing(0);

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    // An empty scale has length 0, below the smallest division of 1, so max raises it: length 0
    // starts at 1, length 19 at 19.
    dialog.Division_Spin = Dialog_Base::New_Spin(std::max(1, Scale_Desktop::Current_Length()), 1, 1000000, 10, 0.2);
    Orvel_Tooltips::Set_Tooltip(*dialog.Division_Spin, "Number of equal steps in the formal octave");
    // The limit in this tooltip is read once, when the window is built. On_Get_From_Scale reads
    // the setting again at each click.
    dialog.Get_Button = New_Button("_Get From Scale", "modeapp.png",
                                   Orvel_Intl::Translate("Get ET division that fits the current scale. No change if there is no "
                                                         "fit. Highest division tried in orvel.ini: Max_ET_Mode =") +
                                       " " + std::to_string(Scale_Parameters::Max_ET_Mode()));
    table.attach(*Dialog_Base::New_Label_For("_Division:", *dialog.Division_Spin), 0, 0);
    table.attach(*dialog.Division_Spin, 1, 0);
    table.attach(*dialog.Get_Button, 2, 0);
    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    // Two pointers for one control: the dialog keeps the inner entry, whose text the handlers
    // read, while the outer widget is what goes into the table.
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    // Set before signal_changed is connected further down. The other way round, this would run
    // Update_Labels while the button pointers are still null.
    dialog.Octave_Entry->set_text("%n");
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry,
                                "Interval to divide in equal steps. Can be any value, %n is current formal octave");
    table.attach(*Dialog_Base::New_Label_For("_Formal octave:", *dialog.Octave_Entry), 0, 1);
    table.attach(*octave, 1, 1);

    Gtk::Frame& option = dialog.Add_Frame("Option");
    // No signal is connected to this check: Submit_Consistent reads its state at the moment a
    // command is sent, and no label depends on it.
    dialog.Consistent_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("Co_nsistent (for rational pitches)"), true));
    Orvel_Tooltips::Set_Tooltip(*dialog.Consistent_Check,
                                "Use consistent instead of nearest steps for rational pitches for showing generators and ET difference");
    option.add(*dialog.Consistent_Check);

    auto* actions = Gtk::manage(new Gtk::Grid());
    actions->set_row_spacing(6);
    actions->set_column_spacing(6);
    actions->set_border_width(4);
    dialog.Content().pack_start(*actions, true, true, 0);
    // Most buttons start without a label since theirs names the division or a notation system. The
    // ones with a label here keep it for the life of the window.
    dialog.Fit_Mode_Button = New_Button("", "modeapp24.png", "Show equal temperament approximations with identical octave");
    dialog.Fit_Keys_Button = New_Button("", "iterapp24.png",
                                        "Same as left button but show for all keys plus all of the inversion of the current scale");
    dialog.Fit_All_Button =
        New_Button("", "modeapp24.png", "Show all equal temperament approximations with identical octave until the given division");
    dialog.Modes_Button = New_Button("", "modes24.png", "Show list of modes for the given division");
    dialog.Difference_Button =
        New_Button("", "eqdiff24.png", "Show differences of pitches with pitches of given formal octave division");
    dialog.Deviations_Button = New_Button("Show De_viations from ET", "watchet24.png",
                                          "Show differences with pitches of equal tempered scale of same size");
    dialog.Interval_Deviations_Button = New_Button("Show _Interval Deviations from ET", "watchintet24.png",
                                                   "Show differences with intervals of equal tempered scale of same size");
    dialog.Interval_Differences_Button =
        New_Button("Show Interval _ET Differences", "shintetdif24.png",
                   "Show differences of intervals of all classes with equal tempered intervals in cents");
    dialog.Generators_Button = New_Button("Show _Generators", "etgen.png",
                                          "Show generators in the given equal temperament sorted by minimal chain length");
    dialog.Best_Button = New_Button("Show _Best Generator", "etgen.png",
                                    "Show shortest chain generator(s) in the given equal temperament");
    dialog.Show_E_Button = New_Button("", "nonam24.png", "");
    dialog.Show_SA_Button = New_Button("", "nonam24.png", "");
    dialog.Notation_Button = New_Button("", "pen.png",
                                        "Match the notation system with the division. Default in orvel.ini: ET_Notation_Prefix [E|LT|SA]");
    // One line of the panel: a left button, which is required, a right one or nullptr, and the
    // topic for the help button.
    struct Row {
        Gtk::Button* left;
        Gtk::Button* right;
        const char* help;
    };
    // The order here is the order on screen. A new button needs an entry in this table to be
    // placed, as well as a connection below.
    const Row rows[] = {
        {dialog.Fit_Mode_Button, dialog.Fit_Keys_Button, "FIT/MODE"},
        {dialog.Fit_All_Button, dialog.Modes_Button, "FIT/ALL_MODE"},
        {dialog.Difference_Button, nullptr, "SHOW ET_DIFF"},
        {dialog.Deviations_Button, dialog.Interval_Deviations_Button, "SHOW/ET_DIFF SCALE"},
        {dialog.Interval_Differences_Button, nullptr, "SHOW/ET_DIFF INTERVALS"},
        {dialog.Generators_Button, dialog.Best_Button, "SHOW GENERATORS"},
        {dialog.Show_E_Button, dialog.Show_SA_Button, "SHOW SCALE"},
        {dialog.Notation_Button, nullptr, "SET NOTATION"},
    };
    int row = 0;
    for (const Row& r : rows) {
        // Both button columns expand, so they take up the extra width while the help column does
        // not ask for any.
        r.left->set_hexpand(true);
        actions->attach(*r.left, 0, row);
        if (r.right != nullptr) {
            r.right->set_hexpand(true);
            actions->attach(*r.right, 1, row);
        }
        // The help button always goes in column 2, also when column 1 stays empty as for "SHOW
        // ET_DIFF", so the help buttons line up. The box with pack_end keeps each at the right
        // edge.
        auto* help_box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
        help_box->pack_end(*Globals::New_Help_Text_Button(r.help), false, false, 0);
        actions->attach(*help_box, 2, row);
        ++row;
    }

    On_Click(*dialog.Get_Button, [] { Callbacks::On_Get_From_Scale(); });
    // The command texts end in a blank because the handlers append the division directly:
    // "fit/mode " and 12 make "fit/mode 12". Without it the two would run together.
    On_Click(*dialog.Fit_Mode_Button, [] { Callbacks::Submit_Division("fit/mode "); });
    On_Click(*dialog.Fit_Keys_Button, [] { Callbacks::On_Fit_All_Keys(); });
    // The 1 is a fixed first argument; the division follows as the second, as in "fit/all_mode 1
    // 12".
    On_Click(*dialog.Fit_All_Button, [] { Callbacks::Submit_Division("fit/all_mode 1 "); });
    On_Click(*dialog.Modes_Button, [] { Callbacks::Submit_Division("mode/all_show "); });
    On_Click(*dialog.Difference_Button, [] { Callbacks::Submit_Consistent("show et_diff ", "show/consistent et_diff "); });
    // This command and the next take neither division nor octave, so their text is complete now
    // and needs no handler of its own.
    Callback_Support::Connect_Button_Command(*dialog.Deviations_Button, "show/et_diff scale");
    Callback_Support::Connect_Button_Command(*dialog.Interval_Deviations_Button, "show/interval/et_diff scale");
    On_Click(*dialog.Interval_Differences_Button, [] { Callbacks::Submit_Division("show/et_diff intervals "); });
    On_Click(*dialog.Generators_Button, [] { Callbacks::Submit_Consistent("show generators ", "show/consistent generators "); });
    On_Click(*dialog.Best_Button,
             [] { Callbacks::Submit_Consistent("show/best generators ", "show/consistent/best generators "); });
    On_Click(*dialog.Show_E_Button, [] { Callbacks::On_Show_Scale(false); });
    On_Click(*dialog.Show_SA_Button, [] { Callbacks::On_Show_Scale(true); });
    // Chosen_Notation is read at the click, not copied when connecting, so the command uses the
    // same system that Update_Labels last wrote on the button.
    On_Click(*dialog.Notation_Button, [] {
        Callback_Support::Execute_Command("set notation " + std::string(Pitch_Notations::Code_Text(Callbacks::Chosen_Notation)));
    });
    // The division's signal also fires when the program changes the value, so the labels follow
    // _Get From Scale without an extra call.
    dialog.Division_Spin->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Update_Labels(); }));
    dialog.Octave_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::Update_Labels(); }));

    dialog.Main_Entry = dialog.Division_Spin;
    // The starting values were set before the signals were connected, so nothing has run the
    // handlers yet. Both are called once by hand, or the buttons would appear without their
    // labels.
    Callbacks::Update();
    Callbacks::Update_Labels();
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Approx_Et_Dialog_Pkg", Show_Dialog);
    // Only Update is registered for refreshes from outside. It tests for a missing dialog, which
    // Update_Labels does not.
    The_Dialog.Register_Update("Approx_Et_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Approx_Et_Dialog_Pkg
