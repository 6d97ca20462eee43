// The click areas of the note display: rectangles of a widget, each with an id, that report the
// mouse buttons pressed and released in them to their owner as a command (id, code, x, y) with x
// and y relative to the area. The code tells the message:
//
//     1 left press      2 left release      4 right press      8 right release
//    16 left double-click                  32 right double-click
//
// plus 256 while Ctrl is held and 512 while Shift is held. A double-click is the second press of
// a button within the toolkit's double-click time and distance of the first, in the same area: it
// comes instead of that press (press, release, double-click, release), and a third press starts
// afresh. The areas draw nothing; what the widget draws shows through. Other buttons, and presses
// outside every area, are not theirs.
#pragma once

#include <gdk/gdk.h>
#include <gtkmm/widget.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Tembrix {

enum Click_Code : int {
    Click_Left_Press = 1,
    Click_Left_Release = 2,
    Click_Right_Press = 4,
    Click_Right_Release = 8,
    Click_Left_Double = 16,
    Click_Right_Double = 32,
    Click_Ctrl = 256,
    Click_Shift = 512,
};

// The code of a press or release of Button (1 left, 3 right) with the modifier State; Double for
// the second press of a double-click. 0 for any other button or event.
int Click_Code_Of(GdkEventType type, guint button, guint state, bool double_click);

class Click_Areas {
public:
    using Handler = std::function<void(int id, int code, int x, int y)>;

    // The areas of Widget (its button events), reported to Handler.
    void Attach(Gtk::Widget& widget, Handler handler);
    // A new area (BlankWin_Create): the rectangle of Widget's coordinates and its id.
    void Create(int x, int y, int width, int height, int id);
    // The id of the area at (x, y), the first created wins.
    std::optional<int> Area_At(int x, int y) const;
    // Takes a button event of the widget: true when it was an area's (and reported).
    bool Handle(const GdkEventButton& event);
    // The event being reported, for a menu that opens from it (nullptr outside a report).
    const GdkEvent* Current_Event() const { return current_; }

private:
    struct Area {
        int x, y, width, height, id;
    };
    std::vector<Area> areas_;
    Handler handler_;
    Gtk::Widget* widget_ = nullptr;
    const GdkEvent* current_ = nullptr;
    // The last press that may begin a double-click.
    struct Press {
        guint button = 0;
        guint32 time = 0;
        double x = 0, y = 0;
        int id = -1;
    };
    std::optional<Press> last_press_;
};

}  // namespace Tembrix
