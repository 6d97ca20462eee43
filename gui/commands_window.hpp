// The Command History window's record. From the first command on, its text view (widget name
// "com_history") collects every command line the interpreter runs, one a line; the window that
// shows the view comes with the command history's own subsystem. Until then the record holds
// the view and its buffer only, and the window is never open.
#pragma once

#include <gtkmm/textbuffer.h>
#include <gtkmm/textview.h>

#include <memory>
#include <string>
#include <string_view>

namespace Commands_Window_Pkg {

class Commands_Window_Record {
public:
    Commands_Window_Record();
    Gtk::TextView& Text_View() { return *text_view_; }
    Glib::RefPtr<Gtk::TextBuffer> Buffer() { return text_view_->get_buffer(); }

private:
    std::unique_ptr<Gtk::TextView> text_view_;
};

// The record; nullptr before the main window made it.
Commands_Window_Record* Commands_Window();
// Makes the record (its view and buffer), replacing an earlier one.
void Create_Record();
// Forgets the record (the main window's end).
void Destroy_Record();
// Appends a command line (UTF-8) and a line end to the history.
void Add_Line(std::string_view text);
// The history's whole text.
std::string Text();
// Empties the history.
void Clear();
// Whether the Command History window is shown.
bool Is_Open();
// When the window is open, stores its size and position (Commands_Window_Size, _Pos).
void Store_Geometry();

}  // namespace Commands_Window_Pkg
