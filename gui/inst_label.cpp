/*
 * Builds a clickable instrument label and keeps its text current. The event box is there to
 * receive button presses, since a label has no input window of its own. Update finds the label as
 * the box's child, so no separate pointer has to be kept.
 */
#include "gui/inst_label.hpp"

#include <gtkmm/label.h>

#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "sound/scale_sound.hpp"
#include "tuning/midi_general_midi.hpp"

namespace Inst_Label_Pkg {

Gtk::EventBox* Gtk_New() {
    auto* box = Gtk::make_managed<Gtk::EventBox>();
    box->add_events(Gdk::BUTTON_PRESS_MASK);
    box->signal_button_press_event().connect(
        Callback_Support::Guarded([](GdkEventButton* event) { return On_Button_Press(event); }, false), false);
    Orvel_Tooltips::Set_Tooltip(*box, "Change in Edit:Sound settings or click here");
    auto* label = Gtk::make_managed<Gtk::Label>("instrument");
    label->set_xalign(0.0);
    label->set_yalign(0.5);
    label->set_margin_start(12);
    label->set_margin_end(12);
    label->set_name("instrument");
    box->add(*label);
    Update(*box);
    return box;
}

void Update(Gtk::EventBox& box) {
    auto* label = dynamic_cast<Gtk::Label*>(box.get_child());
    if (label == nullptr) return;
    const int program = Scale_Sound::Current_Program();
    // A program outside 0 to 127, such as -1, shows the name of program 0.
    label->set_text(Midi::General_MIDI::Program_Name(program >= 0 && program <= 127 ? program : 0));
}

bool On_Button_Press(const GdkEventButton* event) {
    if (event != nullptr && event->button == 1) Window_Registry::Show("Sound_Dialog_Pkg", {"false"});
    // False lets the press go on to other handlers, even after the window was opened.
    return false;
}

}  // namespace Inst_Label_Pkg
