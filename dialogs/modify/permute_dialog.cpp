// Building the "Permute Scale Intervals" dialog.
#include "dialogs/modify/permute_dialog.hpp"

#include <utility>

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Permute_Dialog_Pkg {

namespace {

// Builds the permutation window, in which every button acts at once and there is no Apply step.
// Five buttons share Callbacks::Permute and differ only in the line they hand it; the attributes
// button is wired straight to its command. The check starts from Show_Steps, which Permute writes
// back, so the choice survives closing the window.
Dialog_Base::Instance<Permute_Dialog_Record> The_Dialog;

}  // namespace

Permute_Dialog_Record* Permute_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // No apply handler is passed, as the permutation buttons send their own lines. When Open
    // returns false there is no new window to fill, and the function stops before adding widgets
    // or connections.
    if (!The_Dialog.Open({.title = "Permute Scale Intervals",
                          .help_subject = "PERMUTE",
                          .buttons = Dialog_Base::Button_Row::Close,
                          .default_button = Dialog_Base::Default_Button::Close,
                          .stop_tooltip = "Stop evaluating more permutations"}))
        return;
    Permute_Dialog_Record& dialog = *The_Dialog;

    Gtk::Frame& frame = dialog.Add_Frame("Permutation");
    auto* rows = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    frame.add(*rows);
    // The two step buttons have their own box with a spread layout, apart from the searches below,
    // which use a fixed spacing of 25.
    auto* steps = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    steps->set_layout(Gtk::BUTTONBOX_SPREAD);
    dialog.Previous_Button = Globals::Stock_Button("gtk-go-back");
    Orvel_Tooltips::Set_Tooltip(*dialog.Previous_Button, "Take previous interval permutation");
    dialog.Next_Button = Globals::Stock_Button("gtk-go-forward");
    Orvel_Tooltips::Set_Tooltip(*dialog.Next_Button, "Take next interval permutation");
    steps->pack_start(*dialog.Previous_Button, true, true, 0);
    steps->pack_start(*dialog.Next_Button, true, true, 0);
    rows->pack_start(*steps, true, true, 0);

    auto* searches = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    searches->set_spacing(25);
    // Makes a button with label, picture and tooltip, packs it into the searches row and returns
    // it, so that the record can keep the pointer for the connections below. The lambda copies the
    // row's pointer.
    const auto search = [searches](std::string_view label, std::string_view picture, std::string_view tooltip) {
        Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, picture);
        Orvel_Tooltips::Set_Tooltip(*button, tooltip);
        searches->pack_start(*button, true, true, 0);
        return button;
    };
    // The underlined letters of this window's own labels (R, M, E, S and A) all differ; with a
    // shared letter, GTK would move the focus between the widgets instead of pressing one.
    dialog.Random_Button = search("_Random", "permran.png", "Take random interval permutation with uniform probability");
    dialog.Min_Attribute_Button =
        search("_Min. Attribute", "permatt.png", "Take interval permutation with smallest sum of absolute pitch attributes");
    dialog.Egalize_Button = search("_Egalize", "egalheight.png", "Take interval permutation closest to equal temperament");
    rows->pack_start(*searches, true, true, 0);

    auto* bottom = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    bottom->set_border_width(5);
    dialog.Show_Steps_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("_Show scale steps on a line"), true));
    // Set from the kept value at each build; ticking the check runs no handler here, so Permute
    // has to read it at the click.
    dialog.Show_Steps_Check->set_active(Show_Steps);
    Orvel_Tooltips::Set_Tooltip(*dialog.Show_Steps_Check, "Show after each button click");
    bottom->pack_start(*Globals::Image_From_File("watchint.png"), false, false, 0);
    bottom->pack_start(*dialog.Show_Steps_Check, false, false, 0);
    dialog.Attributes_Button = Calc_Button_Pkg::Gtk_New("Show _Attributes", "att24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Attributes_Button,
                                "Show pitch attributes and average of the current scale if current attribute is numeric");
    // This bypasses Permute, so a click neither stores the check's state nor lists the scale
    // steps.
    Callback_Support::Connect_Button_Command(*dialog.Attributes_Button, "show/attribute scale");
    // Packed from the end, so it stays at the far side of the row from the check.
    bottom->pack_end(*dialog.Attributes_Button, false, false, 0);
    dialog.Content().pack_start(*bottom, false, false, 0);

    // Pairs each button with its line; a further permutation button needs only a row here besides
    // its widget. The sign gives the direction: -1 for back, 1 for forward.
    const std::pair<Gtk::Button*, const char*> lines[] = {{dialog.Previous_Button, "permute -1"},
                                                          {dialog.Next_Button, "permute 1"},
                                                          {dialog.Random_Button, "permute/random"},
                                                          {dialog.Min_Attribute_Button, "permute/attribute"},
                                                          {dialog.Egalize_Button, "permute/egalize"}};
    // The capture copies the pointer to the line, not a reference to the table, which is gone once
    // this function returns. The texts are string literals and last for the whole run, so later
    // clicks can still use them.
    for (const auto& [button, line] : lines)
        button->signal_clicked().connect(The_Dialog.While_Open([line = line] { Callbacks::Permute(line); }));

    dialog.Show();
}

void Install() { The_Dialog.Install("Permute_Dialog_Pkg", Show_Dialog); }

}  // namespace Permute_Dialog_Pkg
