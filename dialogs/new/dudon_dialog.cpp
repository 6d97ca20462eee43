// Building the "New Dudon Scale" dialog and its default commas.
#include "dialogs/new/dudon_dialog.hpp"

#include <gtkmm/box.h>

#include <string>

#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/pitch_functions_means.hpp"

namespace Dudon_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

Dialog_Base::Instance<Dudon_Dialog_Record> The_Dialog;

// Smaller ratios are no commas: the list begins at 22/21.
constexpr int32_t Smallest_N = 21;

}  // namespace

Dudon_Dialog_Record* Dudon_Dialog() { return The_Dialog.get(); }

// The lookup counts from 1 and returns the total with each entry, so entry 1 is fetched first just
// for its Count.
void Add_Default_Commas(int32_t p) {
    const int32_t count = Pitch_Functions::Superparticular_Of_Prime(p, 1).Count;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t n = Pitch_Functions::Superparticular_Of_Prime(p, i).N;
        // For prime 5, 16/15 has n = 15 and is dropped, while 25/24 with n = 24 stays. The sum n +
        // 1 is formed in 64 bits, so the largest int32_t cannot overflow.
        if (n >= Smallest_N)
            Hist_Combo_Pkg::Add_If_Absent(std::to_string(static_cast<int64_t>(n) + 1) + "/" + std::to_string(n), Dudon_Comma_History,
                                          true);
    }
}

// Fills the history before creating the combo that offers it, and connects the discard handler
// last. When Open returns false, nothing is built.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New Dudon Scale", .help_subject = "CPS/DUDON", .apply = Callbacks::Apply})) return;
    Dudon_Dialog_Record& dialog = *The_Dialog;

    auto* comma_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    comma_row->set_border_width(5);
    dialog.Add_Frame("Parameters").add(*comma_row);
    // Runs at each opening, although the history lasts for the whole run: ratios it already holds
    // are not added again. The order of the primes here is the order of the groups in the popdown.
    for (int32_t p : {5, 7, 11, 13, 17, 19, 23, 29, 31}) Add_Default_Commas(p);
    dialog.Comma_Combo = Dialog_Base::New_History_Combo(
        Dudon_Comma_History, {},
        "Enter one or more commas, separated by spaces, or any other rational intervals. For multiple commas you get the "
        "merged Dudon scales of each comma");
    dialog.Comma_Entry = &dialog.Comma_Combo->Entry();
    dialog.Comma_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-ratio"), Gtk::ENTRY_ICON_SECONDARY);
    comma_row->pack_start(*Dialog_Base::New_Label_For("Co_mma(s):", *dialog.Comma_Entry), false, false, 0);
    comma_row->pack_start(*dialog.Comma_Combo, true, true, 0);

    // Starts from the state of the last Apply, so a tick that was never applied is forgotten when
    // the window closes. Discard differs, as its handler stores each toggle at once.
    const Dialog_Base::Check_Row normalize = Dialog_Base::New_Normalize_Check(Dudon_Normalize);
    const Dialog_Base::Check_Row discard = Dialog_Base::New_Check_Row(
        Globals::Image_From_File("discard.png"), "_Discard the comma",
        "The comma used to create the scale will be removed. When more than one was used, only the smallest comma is discarded",
        Dudon_Discard);
    dialog.Normalize_Check = normalize.check;
    dialog.Discard_Check = discard.check;
    for (Gtk::Box* row : {normalize.row, discard.row}) {
        row->set_border_width(3);
        dialog.Content().pack_start(*row, false, false, 0);
    }
    // Connected after the check has its starting state, so that opening with a remembered discard
    // does not run the handler, which would tick normalize as well.
    dialog.Discard_Check->signal_toggled().connect(Guarded([] { Callbacks::On_Discard_Toggled(); }));
    dialog.Main_Entry = dialog.Comma_Entry;
    dialog.Show();
}

void Install() { The_Dialog.Install("Dudon_Dialog_Pkg", Show_Dialog); }

}  // namespace Dudon_Dialog_Pkg
