/*
 * Sets up view windows from sizes and positions kept in the settings, and builds containers for
 * their controls. Prepare gives size, first position and shortcuts; Place positions a window from
 * a stored pair, or at the pointer without one.
 */
#include "views/view_window.hpp"

#include "gui/globals.hpp"
#include "gui/window_placement.hpp"
#include "settings/orvel_ini.hpp"

namespace View_Window {

std::pair<int, int> Stored_Size(std::string_view size_key, int width, int height) {
    const auto [w, h] = Orvel_Ini::Get_Integer_Pair(size_key, width, height);
    // Each dimension falls back by itself: a stored 0 x 300 with defaults of 400 x 200 gives 400 x
    // 300.
    return {w >= 1 ? w : width, h >= 1 ? h : height};
}

void Prepare(Gtk::Window& window, std::string_view size_key, int width, int height, Gtk::WindowPosition position) {
    window.set_resizable(true);
    const auto [w, h] = Stored_Size(size_key, width, height);
    window.set_default_size(w, h);
    if (position == Gtk::WIN_POS_CENTER)
        Window_Placement::Centred(window);
    else if (position == Gtk::WIN_POS_MOUSE)
        Window_Placement::At_Pointer(window);
    else
        window.set_position(position);
    if (Globals::Accel_Group()) window.add_accel_group(Globals::Accel_Group());
}

void Place(Gtk::Window& window, std::string_view pos_key) {
    const auto [x, y] = Orvel_Ini::Get_Integer_Pair(pos_key, -1, -1);
    // Only x decides; the default of -1 means that no position is stored.
    if (x >= 0) {
        Window_Placement::At_Position(window, x, y);
    } else {
        Window_Placement::At_Pointer(window);
    }
}

Gtk::FlowBox* New_Wrapping_Row(Gtk::Widget& start, Gtk::Widget& end) {
    auto* row = Gtk::manage(new Gtk::FlowBox());
    row->set_orientation(Gtk::ORIENTATION_HORIZONTAL);
    row->set_selection_mode(Gtk::SELECTION_NONE);
    row->set_homogeneous(false);
    // One to two children per line: the groups share a line while the width allows, and otherwise
    // the second wraps below the first.
    row->set_min_children_per_line(1);
    row->set_max_children_per_line(2);
    row->set_column_spacing(0);
    row->set_row_spacing(0);
    row->set_activate_on_single_click(false);
    start.set_halign(Gtk::ALIGN_START);
    end.set_halign(Gtk::ALIGN_END);
    end.set_hexpand(true);
    for (Gtk::Widget* group : {&start, &end}) {
        row->insert(*group, -1);
        // FlowBox wraps each inserted widget in a FlowBoxChild, which takes the keyboard focus by
        // default; without this, tabbing would stop at the holder before reaching the controls.
        if (Gtk::Widget* holder = group->get_parent()) holder->set_can_focus(false);
    }
    return row;
}

Gtk::ButtonBox* New_Button_Box() {
    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_layout(Gtk::BUTTONBOX_END);
    buttons->set_spacing(25);
    buttons->set_border_width(6);
    return buttons;
}

}  // namespace View_Window
