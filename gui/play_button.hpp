// The play or start button of the dialogs: a toggle button that stays pressed while something
// runs, with a picture and a translated label (widget name given, for the theme file) in an
// outer and an inner box. Its label padding: 3 for pictures narrower than 20 pixels and for a
// picture that cannot be read, 2 for exactly 24, 0 for any other width.
#pragma once

#include <gtkmm/togglebutton.h>

#include <string_view>

namespace Play_Button_Pkg {

class Play_Button_Record : public Gtk::ToggleButton {
public:
    Play_Button_Record() = default;
    // Replaces the picture by the file's, gives the label the widget name and the translated
    // text; the toggle state stays as it is.
    void Set_Image_And_Label(std::string_view label, std::string_view image_file, std::string_view name);
};

// A new play button (managed), not pressed, border width 2.
Play_Button_Record* Gtk_New(std::string_view label, std::string_view image_file, std::string_view name);

}  // namespace Play_Button_Pkg
