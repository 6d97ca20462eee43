// The about box: the program's name and logo (a press of mouse button 1 on either plays a short
// melody), its version and the version of its command language, a button that imports the scale
// archive, the directory it is installed in and a button that shows the user where commands are
// typed. One box at a time: opening it again brings the open one to the front. GUI thread only.
#pragma once

#include <gtkmm/dialog.h>

namespace About_Dialog_Pkg {

class About_Dialog_Record : public Gtk::Dialog {
public:
    About_Dialog_Record();
    ~About_Dialog_Record() override;
};

// The box, or nullptr while it is closed.
About_Dialog_Record* Instance();
// Brings the open box to the front, or builds and shows it.
void Show_Dialog();
// Destroys the box at once (nothing when it is closed).
void Destroy_Dialog();
// Registers the box with the window registry ("About_Dialog_Pkg").
void Install();

namespace Callbacks {
// The box is being destroyed: the instance is forgotten.
void On_Remove();
// Any response (Close, the title bar's close box): the box is destroyed.
void On_Response(int response);
// Writes "Press Enter ..." in the output view, puts "help" in the command entry, closes the box
// and brings the main window to the front.
void On_Command_Line();
// Runs the File menu's "_Import scales.zip".
void On_Import();
// Mouse button 1 plays a melody (the logo's with a random program); other buttons nothing. The
// event is never taken as handled.
bool On_Name_Press(const GdkEventButton* event);
bool On_Logo_Press(const GdkEventButton* event);
}  // namespace Callbacks

}  // namespace About_Dialog_Pkg
