/*
 * Assembles a toggle button from nested boxes holding a picture and a label, and can later
 * exchange both. The button and its parts are managed, so each is freed with the container it is
 * put in.
 */
#include "gui/play_button.hpp"

#include <gtkmm/box.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/globals.hpp"

namespace Play_Button_Pkg {

Play_Button_Record* Gtk_New(std::string_view label, std::string_view image_file, std::string_view name) {
    auto* button = Gtk::manage(new Play_Button_Record());
    auto* outer = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    button->add(*outer);
    auto* inner = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    // Expanding without filling keeps picture and label together in the middle of a wide button.
    outer->pack_start(*inner, true, false, 0);
    auto* text = Gtk::manage(new Gtk::Label(Orvel_Intl::Translate(label), true));
    // The label only displays the key; this makes its mnemonic activate the button.
    text->set_mnemonic_widget(*button);
    inner->pack_start(*Globals::Image_From_File(image_file, "xpm"), true, true, 0);
    text->set_xalign(0.0f);
    text->set_yalign(0.5f);
    inner->pack_start(*text, true, true, Calc_Button_Pkg::Label_Padding(Calc_Button_Pkg::Picture_Width(image_file), true));
    text->set_name(std::string(name));
    button->set_border_width(2);
    return button;
}

void Play_Button_Record::Set_Image_And_Label(std::string_view label, std::string_view image_file, std::string_view name) {
    // The helper takes the name by pointer, so a named string has to live until the call returns.
    const std::string widget_name(name);
    Calc_Button_Pkg::Replace_Image_And_Label(*this, label, image_file, &widget_name);
}

}  // namespace Play_Button_Pkg
