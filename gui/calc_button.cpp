/*
 * Builds a button as two nested boxes and later edits it by walking the same nesting. Gtk_New
 * packs the picture before the label, and the editing functions find both by position and type, so
 * that order must stay. A button nested otherwise is left unchanged.
 */
#include "gui/calc_button.hpp"

#include <gtkmm/box.h>
#include <gtkmm/image.h>

#include "foundation/orvel_intl.hpp"
#include "gui/globals.hpp"
#include "settings/scale_home.hpp"

namespace Calc_Button_Pkg {

Gtk::Box* Inner_Box(Gtk::Bin& button) {
    auto* outer = dynamic_cast<Gtk::Box*>(button.get_child());
    if (outer == nullptr || outer->get_children().empty()) return nullptr;
    return dynamic_cast<Gtk::Box*>(outer->get_children().front());
}

void Replace_Image_And_Label(Gtk::Bin& button, std::string_view label, std::string_view image_file,
                             const std::string* name) {
    Gtk::Box* inner = Inner_Box(button);
    if (inner == nullptr) return;
    const std::vector<Gtk::Widget*> children = inner->get_children();
    // With only a picture or only a label, neither is replaced: both must be there.
    if (children.size() < 2) return;
    if (auto* picture = dynamic_cast<Gtk::Image*>(children[0]))
        picture->set(Scale_Home::Home_Subdir_File("xpm", image_file));
    if (auto* text = dynamic_cast<Gtk::Label*>(children[1])) {
        if (name != nullptr) text->set_name(*name);
        // Sets plain text, so markup tags that Gtk_New would interpret show literally here.
        text->set_text_with_mnemonic(Orvel_Intl::Translate(label));
    }
}

// The test for 24 comes before the toggle's, so it holds for both kinds. They differ from 20 to
// 23: width 22 gives 3 on a push button, 0 on a toggle.
int Label_Padding(int picture_width, bool toggle) {
    if (picture_width < 0) return 3;
    if (picture_width == 24) return 2;
    if (toggle) return picture_width < 20 ? 3 : 0;
    return picture_width < 24 ? 3 : 0;
}

int Picture_Width(std::string_view image_file) {
    const Glib::RefPtr<Gdk::Pixbuf> picture = Globals::Pixbuf_From_File(image_file, "xpm");
    return picture ? picture->get_width() : -1;
}

Calc_Button_Record* Gtk_New(std::string_view label, std::string_view image, bool stock, Gtk::IconSize size,
                            bool expand) {
    auto* button = Gtk::manage(new Calc_Button_Record());
    auto* outer = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    button->add(*outer);
    auto* inner = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    // Expanding without filling keeps the inner box at its natural width, centred in the spare
    // room.
    outer->pack_start(*inner, expand, false, 0);
    int padding = 0;
    if (!image.empty()) {
        Gtk::Image* picture = nullptr;
        if (stock) {
            picture = Globals::Stock_Image(image, size);
            padding = 2;
        } else {
            picture = Globals::Image_From_File(image, "xpm");
            padding = Label_Padding(Picture_Width(image), false);
        }
        if (picture != nullptr) inner->pack_start(*picture, true, true, 0);
    }
    if (!label.empty()) {
        auto* text = Gtk::manage(new Gtk::Label());
        // Parsed as markup: a literal "&" or "<" in the translation must be escaped.
        text->set_markup_with_mnemonic(Orvel_Intl::Translate(label));
        text->set_mnemonic_widget(*button);
        text->set_xalign(0.0f);
        text->set_yalign(0.5f);
        inner->pack_start(*text, true, true, padding);
    }
    return button;
}

void Calc_Button_Record::Set_Label(std::string_view label) {
    Gtk::Box* inner = Inner_Box(*this);
    if (inner == nullptr) return;
    const std::string translated = Orvel_Intl::Translate(label);
    const std::vector<Gtk::Widget*> children = inner->get_children();
    // The label is packed last, so a picture as last child means there is none yet.
    if (auto* text = children.empty() ? nullptr : dynamic_cast<Gtk::Label*>(children.back())) {
        text->set_use_markup(false);
        text->set_text_with_mnemonic(translated);
        return;
    }
    auto* text = Gtk::manage(new Gtk::Label(translated, true));
    text->set_mnemonic_widget(*this);
    inner->pack_start(*text, true, true, 2);
    // A show_all made before this label existed did not reach it, so it must be shown here.
    text->show();
}

void Calc_Button_Record::Set_Image_And_Label(std::string_view label, std::string_view image_file) {
    Replace_Image_And_Label(*this, label, image_file);
}

}  // namespace Calc_Button_Pkg
