// The virtual MIDI device under a window test of the views: installed with one output port and
// the shared output's state started, and the notes it was sent counted (started, and sounding
// now). Pointer presses and releases on a view's drawing area as the toolkit delivers them.
#pragma once

#include <gtkmm/widget.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "support/sounding_notes.hpp"

namespace View_Test {

// The notes a virtual device was sent (as tests/support/sounding_notes.hpp counts them).
using Notes = Sounding_Notes::Sent;

// The notes a virtual device was sent, counted without clearing its record.
using Note_Counter = Sounding_Notes;

// The device installed with one output port and the shared output's state started, for as long
// as the object lives.
class Virtual_Midi {
public:
    using Notes = View_Test::Notes;
    // With Open, the shared output is also opened (with the program setting read) for the
    // object's life, as a window that plays holds it.
    explicit Virtual_Midi(bool open = false)
        : device_(std::make_shared<Midi_Virtual_Device::Virtual_Device>()), counter_(device_), open_(open) {
        device_->Add_Output_Port({"Synth A:Port 1"});
        Midi_IO::Install_Back_End(device_);
        Scale_Sound::Start_Up();
        if (open_) {
            Scale_Sound::Read_Program_Setting();
            Scale_Sound::Open_Output();
        }
    }
    ~Virtual_Midi() {
        if (open_) Scale_Sound::Close_Output();
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
    }
    Notes Take() { return counter_.Take(); }
    // The device itself, for the bytes it was sent.
    Midi_Virtual_Device::Virtual_Device& Device() { return *device_; }

private:
    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_;
    Note_Counter counter_;
    bool open_ = false;
};

// A press (or release) of the mouse button at (X, Y) of the widget, with the modifier state.
inline void Button(Gtk::Widget& widget, GdkEventType type, guint button, double x, double y, guint state = 0) {
    GdkEvent* event = gdk_event_new(type);
    event->button.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
    event->button.button = button;
    event->button.x = x;
    event->button.y = y;
    event->button.state = state;
    event->button.time = GDK_CURRENT_TIME;
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_widget_event(widget.gobj(), event);
    gdk_event_free(event);
}

}  // namespace View_Test
