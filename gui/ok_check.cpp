/*
 * Packs the picture and then the check button into one box and returns pointers to the box and the
 * button.
 */
#include "gui/ok_check.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/globals.hpp"

namespace Ok_Check_Pkg {

Ok_Check Gtk_New() {
    Ok_Check made;
    made.box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    made.box->pack_start(*Globals::Image_From_File("ok.png", "xpm"), false, false, 0);
    // The underscore makes "e" the mnemonic key; the true argument turns that reading on.
    made.check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("Apply imm_ediate"), true));
    made.box->pack_start(*made.check, false, false, 0);
    return made;
}

}  // namespace Ok_Check_Pkg
