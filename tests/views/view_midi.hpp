// The virtual MIDI device under a window test of the views: installed with one output port and
// the shared output's state started, and the notes it was sent counted (started, and sounding
// now). Pointer presses and releases on a view's drawing area as the toolkit delivers them.
//
// The count reads the device's record without clearing it, from where the last reading ended:
// a player thread may send while a test reads, and a message sent between a reading and a
// clearing would be lost.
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

// The notes a virtual device was sent, counted: the keys started since the last reading and how
// many notes sound now (a note on of velocity 0 counts as a note off). Each reading goes on from
// the message after the last one read, so that none is lost to a sender on another thread.
class Note_Counter {
public:
    explicit Note_Counter(std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device) : device_(std::move(device)) {}

    Notes Take() {
        Notes result;
        const std::vector<Midi_Virtual_Device::Sent_Message> sent = device_->Sent();
        if (sent.size() < read_) read_ = 0;  // the record was cleared meanwhile
        for (std::size_t k = read_; k < sent.size(); ++k) {
            const std::vector<uint8_t>& bytes = sent[k].bytes;
            if (bytes.size() != 3) continue;
            const int kind = bytes[0] & 0xF0;
            const std::pair<int, int> id{bytes[0] & 0x0F, bytes[1]};
            if (kind == 0x90 && bytes[2] > 0) {
                result.started.push_back(bytes[1]);
                ++sounding_[id];
            } else if ((kind == 0x80 || kind == 0x90) && sounding_[id] > 0) {
                --sounding_[id];
            }
        }
        read_ = sent.size();
        for (const auto& [id, count] : sounding_) result.sounding += count;
        return result;
    }

private:
    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_;
    std::map<std::pair<int, int>, int> sounding_;
    std::size_t read_ = 0;  // the messages of the record read so far
};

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
