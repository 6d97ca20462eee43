// An adjustment of a window's own that follows the program's shared velocity adjustment
// (Globals::Velocity_Adjustment) both ways, for a widget whose parts may outlive the window, such as
// a volume button's popup scale: the shared adjustment would otherwise go on signalling a destroyed
// widget after the window closed.
#pragma once

#include <glibmm/refptr.h>
#include <gtkmm/adjustment.h>
#include <sigc++/connection.h>

namespace Globals {

// Link is given the connection from the shared adjustment (an older one is cut first); the window
// cuts it when it closes.
Glib::RefPtr<Gtk::Adjustment> Linked_Velocity_Adjustment(sigc::connection& link);

}  // namespace Globals
