// The pages of the "User Options" window after its Output page: General, Edit Dialog,
// Approximation, MIDI, Synth, Font and Graph (option_dialog.hpp), and the small builders that all
// pages share.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/grid.h>
#include <gtkmm/label.h>

#include <functional>
#include <string>
#include <string_view>

#include "dialogs/edit/option_dialog.hpp"
#include "gui/globals.hpp"

namespace Option_Dialog_Pkg::Pages {

// A text of the program's encoding as the widgets show it (UTF-8).
std::string Utf8(std::string_view text);
// A titled frame (border 5) packed at the end of the page, holding a new table.
Gtk::Grid& Add_Table(Gtk::Box& page, std::string_view title);
// A picture button (Calc_Button_Pkg) with the tooltip (when given) and the click handler.
Gtk::Button* New_Button(std::string_view label, std::string_view image, std::string_view tooltip, std::function<void()> clicked);

// A handler that runs only while the window is open, guarded.
std::function<void()> While_Open(void (*handler)());
// A frame (border 4, not expanding) packed at the end of the page, holding a new vertical box; its
// title the translated Title or, when Title_Markup is given, a label of that markup (given back
// in Title_Label).
Gtk::Box& Add_Frame_Box(Gtk::Box& page, std::string_view title, std::string_view title_markup = {}, Gtk::Label** title_label = nullptr);
// The text with every "&" written "&amp;", for a label of markup.
std::string Ampersands_Escaped(std::string_view text);

void Build_General_Page(Option_Dialog_Record& w, Gtk::Box& page);
void Build_Edit_Page(Option_Dialog_Record& w, Gtk::Box& page);
void Build_Approximation_Page(Option_Dialog_Record& w, Gtk::Box& page);
void Build_Midi_Page(Option_Dialog_Record& w, Gtk::Box& page);
void Build_Synth_Page(Option_Dialog_Record& w, Gtk::Box& page);
// The background label's text: "Text background colour (RGB): { 1.00, 1.00, 1.00 }" for white.
std::string Background_Text(Globals::Colour16 colour);
// Appends to the column a flat button showing File blue and underlined, tooltip "@edit " File, a
// line feed and the translated description, that edits the file.
Gtk::Button* Add_Edit_File_Button(Gtk::Box& column, const char* file, std::string_view description);
// The Font page without its font chooser, and the chooser (set to the main font) put first on the
// page when the page is shown.
void Build_Font_Page(Option_Dialog_Record& w, Gtk::Box& page);
void Add_Font_Chooser(Option_Dialog_Record& w, Gtk::Box& page);
void Build_Graph_Page(Option_Dialog_Record& w, Gtk::Box& page);

// The Approximation page's buttons, on the open window's fields.
void On_Coefficient_Fill(int fill);
void On_Exponent_Fill(int fill);

}  // namespace Option_Dialog_Pkg::Pages
