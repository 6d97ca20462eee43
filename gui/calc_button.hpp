// The push button of the dialogs: a picture and a translated label with a mnemonic side by side,
// in an outer and an inner horizontal box (button > outer box > inner box > picture, label).
// The label's padding follows the picture's width: 2 for a stock picture and for a picture 24
// pixels wide, 3 for narrower ones and for a picture that cannot be read, 0 for wider ones.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>

#include <string>

#include <string_view>

namespace Calc_Button_Pkg {

class Calc_Button_Record : public Gtk::Button {
public:
    Calc_Button_Record() = default;
    // Replaces the label's text by the translated label, plain (not markup); a button without a
    // label gets one (padding 2).
    void Set_Label(std::string_view label);
    // Replaces the picture by the one of the file (home "xpm" folder) and the label's text.
    void Set_Image_And_Label(std::string_view label, std::string_view image_file);
};

// A new button (managed). Label: English, "_" before the mnemonic, may hold markup, may be
// empty. Image: a file of the home "xpm" folder or, with Stock, a stock identifier shown at
// Size; may be empty. Expand: whether the inner box takes the button's width.
Calc_Button_Record* Gtk_New(std::string_view label, std::string_view image, bool stock = false,
                            Gtk::IconSize size = Gtk::ICON_SIZE_BUTTON, bool expand = true);

// The label padding of a picture of the given width (-1: no plain picture) on a push button
// (Toggle false) or on a play button (Toggle true, Play_Button_Pkg).
int Label_Padding(int picture_width, bool toggle);
// The inner box of a button made here or by Play_Button_Pkg (nullptr for any other button).
Gtk::Box* Inner_Box(Gtk::Bin& button);
// The picture of such a button replaced by the file's (home "xpm" folder), its label's text by
// the translated label; the label also gets the widget name when one is given.
void Replace_Image_And_Label(Gtk::Bin& button, std::string_view label, std::string_view image_file,
                             const std::string* name = nullptr);
// The width of a picture file of the home "xpm" folder; -1 when it cannot be read as a plain
// picture.
int Picture_Width(std::string_view image_file);

}  // namespace Calc_Button_Pkg
