// The scale-number row that the scale-number question and the show-difference dialog share: the
// label "Scale n_r:" bound to the scale-number chooser (0 .. Scale_Count + Undo_Slots), and below
// it the picture "select.png" and "_Select with Scale window", which couples the number with the
// Scale window's selection both ways while it is on.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/frame.h>

#include <cstdint>
#include <functional>
#include <string_view>

namespace Scale_Number_Link {

struct Rows {
    Gtk::Box* Number_Row = nullptr;  // the label and the chooser; callers may pack more at its end
    Gtk::Box* Scale_Spin = nullptr;  // the Scale_Spin_Pkg chooser
    Gtk::CheckButton* Select_Check = nullptr;
};

// The two rows in a vertical box inside Frame, the chooser at Initial with the tooltip. Guard
// wraps every handler (the dialog's While_Open); Changed runs after the size label is refreshed
// and before the Scale window follows the number.
Rows Add_Rows(Gtk::Frame& frame, std::string_view label, std::string_view tooltip, int32_t initial,
              const std::function<std::function<void()>(std::function<void()>)>& guard,
              std::function<void()> changed = {});

// The chooser takes the Scale window's slot when the Scale window is open and the check is on.
void Take_Number_From_Scale_Window(const Rows& rows);

}  // namespace Scale_Number_Link
