// Small widgets that many windows share, each kept current by its Update, which the owning
// window calls from its own update after every command:
//  - Notation_Label_Pkg: the code of the current notation system in an event box (the window
//    may react to clicks), its title as hover text;
//  - Note_Label_Pkg: the note name(s) and size of one degree of the current scale, selectable;
//  - Dir_Frame_Pkg: the current working directory in a frame titled "Directory".
#pragma once

#include <gtkmm/eventbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>

#include <cstdint>
#include <string_view>

namespace Notation_Label_Pkg {

// A new notation label (managed), showing the current system.
Gtk::EventBox* Gtk_New();
// Shows the current system's code, its title as the hover text.
void Update(Gtk::EventBox& box);

}  // namespace Notation_Label_Pkg

namespace Note_Label_Pkg {

// A new note label (managed) showing that degree of the current scale.
Gtk::Label* Gtk_New(int32_t degree);
// Shows the note name(s), two blanks and the size of the degree (any degree: whole periods are
// added or removed), with a hover text naming the notation system; "(scale is empty)" without
// hover text for an empty scale. A name that cannot be formed leaves the size alone.
void Update(Gtk::Label& label, int32_t degree);
// Shows the translated text and clears the hover text.
void Set_Message(Gtk::Label& label, std::string_view text);

}  // namespace Note_Label_Pkg

namespace Dir_Frame_Pkg {

// A new directory frame (managed), showing the current directory.
Gtk::Frame* Gtk_New();
// Shows the current directory anew.
void Update(Gtk::Frame& frame);

}  // namespace Dir_Frame_Pkg
