// The pages of the "User Options" window after its Output page: General, Edit Dialog and
// Approximation (option_dialog.hpp), and the small builders that all pages share.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/grid.h>

#include <functional>
#include <string>
#include <string_view>

#include "dialogs/edit/option_dialog.hpp"

namespace Option_Dialog_Pkg::Pages {

// A text of the program's encoding as the widgets show it (UTF-8).
std::string Utf8(std::string_view text);
// A titled frame (border 5) packed at the end of the page, holding a new table.
Gtk::Grid& Add_Table(Gtk::Box& page, std::string_view title);
// A picture button (Calc_Button_Pkg) with the tooltip (when given) and the click handler.
Gtk::Button* New_Button(std::string_view label, std::string_view image, std::string_view tooltip, std::function<void()> clicked);

void Build_General_Page(Option_Dialog_Record& w, Gtk::Box& page);
void Build_Edit_Page(Option_Dialog_Record& w, Gtk::Box& page);
void Build_Approximation_Page(Option_Dialog_Record& w, Gtk::Box& page);

// The Approximation page's buttons, on the open window's fields.
void On_Coefficient_Fill(int fill);
void On_Exponent_Fill(int fill);

}  // namespace Option_Dialog_Pkg::Pages
