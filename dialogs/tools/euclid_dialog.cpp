// Building the "Show Euclidean Approximation" dialog.
#include "dialogs/tools/euclid_dialog.hpp"

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Euclid_Dialog_Pkg {

namespace {

// Builds the window that sends EUCLID and its related one-step commands, and holds the instance
// that the rest of this code works on. Show_Dialog opens that instance, creates the widgets,
// stores their pointers in the record and connects the buttons, then lets Callbacks::Update fit
// them to the current scale before the window is shown. Calculate goes to Callbacks::On_Calculate,
// while the other buttons send their commands from handlers connected here. Install registers
// Show_Dialog and the refresh by name, so both can be reached without a direct call.
Dialog_Base::Instance<Euclid_Dialog_Record> The_Dialog;

// Gtk::manage leaves the box to the container it gets packed into, so each caller has to pack the
// result.
Gtk::ButtonBox* New_Button_Box(Gtk::ButtonBoxStyle layout) {
    auto* box = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    box->set_spacing(5);
    box->set_layout(layout);
    return box;
}

// Packs the button at once, so the order of the calls is the order on screen. An empty tooltip
// sets none.
Gtk::Button* New_Button(Gtk::ButtonBox& box, std::string_view label, std::string_view image, std::string_view tooltip) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, image);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    box.pack_start(*button, false, false, 0);
    return button;
}

}  // namespace

Euclid_Dialog_Record* Euclid_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // The scale is tested before Open, so an empty one leaves no half-built window behind.
    if (Callback_Support::Check_Not_Empty(Empty_Scale_Hint, false)) return;
    if (!The_Dialog.Open({.title = "Show Euclidean Approximation",
                          .help_subject = "EUCLID\nINSERT/RANKING",
                          .buttons = Dialog_Base::Button_Row::Calculate,
                          .default_button = Dialog_Base::Default_Button::Calculate,
                          .calculate_closes = true,
                          .apply = Callbacks::On_Calculate}))
        return;
    Euclid_Dialog_Record& dialog = *The_Dialog;
    Orvel_Tooltips::Set_Tooltip(*dialog.Calculate_Button, "Scale must have at least 2 tones");

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    // A 12-note scale starts at 2 * 12 + 1 = 25 iterations; Update does not touch this value
    // afterwards.
    dialog.Iterations_Spin = Dialog_Base::New_Spin(2.0 * Scale_Desktop::Current_Length() + 1, 1, 10000, 10, 0.5);
    Orvel_Tooltips::Set_Tooltip(*dialog.Iterations_Spin, "Number of iterations to show for the current scale");
    // The upper bound 11 holds only during building: the call of Update below replaces it.
    dialog.Rank_Spin = Dialog_Base::New_Spin(1, 1, 11, 2, 0.1);
    Orvel_Tooltips::Set_Tooltip(*dialog.Rank_Spin, "1 = subtract second largest interval, 2 = third largest, etc.");
    parameters.attach(*Dialog_Base::New_Label_For("_Iterations:", *dialog.Iterations_Spin), 0, 0);
    parameters.attach(*dialog.Iterations_Spin, 1, 0);
    parameters.attach(*Dialog_Base::New_Label_For("_Rank:", *dialog.Rank_Spin), 0, 1);
    parameters.attach(*dialog.Rank_Spin, 1, 1);

    dialog.Apply_Box = New_Button_Box(Gtk::BUTTONBOX_START);
    dialog.Apply_Box->set_border_width(5);
    dialog.Apply_Single_Button = New_Button(*dialog.Apply_Box, "A_pply Single Iteration", "euclid24.png",
                                            "Apply one iteration for the given rank to the current scale");
    dialog.Apply_Inverse_Button = New_Button(*dialog.Apply_Box, "Apply Single Iteration In_verse", "euclid24i.png",
                                             "Apply one iteration for the given rank with inverse interval split");
    dialog.Content().pack_start(*dialog.Apply_Box, false, false, 0);
    // The rank is read at the click, not when the handler is connected, so a rank changed to 3
    // gives "insert/ranking 3". Capturing the bare pointer works because both verbs are string
    // literals, which live as long as the program.
    const auto rank_line = [](const char* verb) {
        return The_Dialog.While_Open([verb] {
            const std::string rank = Callback_Support::To_Program_Text(Euclid_Dialog()->Rank_Spin->get_text().raw());
            Callback_Support::Execute_Command(std::string(verb) + " " + rank);
        });
    };
    dialog.Apply_Single_Button->signal_clicked().connect(rank_line("insert/ranking"));
    dialog.Apply_Inverse_Button->signal_clicked().connect(rank_line("insert/inv_ranking"));

    auto* shortcuts_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    Gtk::ButtonBox* shortcuts = New_Button_Box(Gtk::BUTTONBOX_START);
    dialog.Show_Intervals_Button = New_Button(*shortcuts, "_Show By Intervals", "watchint24.png",
                                              Orvel_Intl::Translate("Show step sizes of current scale") + "  Shift+F6");
    dialog.Discard_Button = New_Button(*shortcuts, "_Discard Smallest Interval", "discard24.png", {});
    Callback_Support::Connect_Button_Command(*dialog.Show_Intervals_Button, "show/interval scale");
    Callback_Support::Connect_Button_Command(*dialog.Discard_Button, "discard/smallest");
    shortcuts_row->pack_start(*shortcuts, false, false, 5);
    dialog.Content().pack_start(*shortcuts_row, false, false, 1);

    auto* undo_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Undo_Button = Callback_Support::New_Undo_Button("Undo last current scale changing operation");
    undo_row->pack_start(*dialog.Undo_Button, false, false, 5);
    dialog.Content().pack_start(*undo_row, false, false, 5);

    dialog.Main_Entry = dialog.Iterations_Spin;
    // Has to come after the widgets are stored, since Update dereferences Calculate_Button,
    // Apply_Box and Rank_Spin without testing them.
    Callbacks::Update();
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Euclid_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Euclid_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Euclid_Dialog_Pkg
