// A slider of the views that reports its value to the view either at every move or, delayed, only
// when the user lets it go (GTK 2's delayed update policy, which GTK 3 lacks). The view listens to
// the slider's Reported adjustment: while a mouse button holds the slider, the slider runs on an
// adjustment of its own and Reported takes its value at the button's release; keys and the scroll
// wheel, which hold nothing, report at once. A value the view sets on Reported moves the slider.
// GUI thread only.
#pragma once

#include <gtkmm/adjustment.h>
#include <gtkmm/scale.h>

namespace View_Slider_Pkg {

class View_Slider_Record : public Gtk::Scale {
public:
    // A horizontal slider over Reported's bounds and value.
    View_Slider_Record(const Glib::RefPtr<Gtk::Adjustment>& reported, bool delayed);
    ~View_Slider_Record() override;

    // The adjustment whose "value_changed" the view handles.
    Glib::RefPtr<Gtk::Adjustment> Reported() const { return reported_; }
    bool Delayed() const { return delayed_; }
    // True while a mouse button holds the slider.
    bool Held() const { return held_; }

protected:
    bool on_button_press_event(GdkEventButton* event) override;
    bool on_button_release_event(GdkEventButton* event) override;

private:
    void Report();
    void Follow();

    Glib::RefPtr<Gtk::Adjustment> reported_;
    bool delayed_;
    bool held_ = false;
    bool copying_ = false;
    sigc::connection own_changed_;
    sigc::connection reported_changed_;
};

// A new slider (managed) over a new adjustment of that value, bounds, steps and page, page size
// 0; its Reported adjustment is that one.
View_Slider_Record* Gtk_New(double value, double lower, double upper, double step, double page, bool delayed);

}  // namespace View_Slider_Pkg
