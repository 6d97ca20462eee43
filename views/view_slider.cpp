/*
 * Couples two adjustments: the slider moves a private one, copied from the reported one at
 * construction, and the view listens to the other. Report carries values outward and Follow
 * inward, with copying_ keeping either from setting off the other. While a delayed slider is held,
 * its moves stay private until the button's release.
 */
#include "views/view_slider.hpp"

#include "gui/callback_support.hpp"

namespace View_Slider_Pkg {

using Callback_Support::Guarded;

View_Slider_Record::View_Slider_Record(const Glib::RefPtr<Gtk::Adjustment>& reported, bool delayed)
    : Gtk::Scale(Gtk::Adjustment::create(reported->get_value(), reported->get_lower(), reported->get_upper(),
                                         reported->get_step_increment(), reported->get_page_increment(),
                                         reported->get_page_size()),
                 Gtk::ORIENTATION_HORIZONTAL),
      reported_(reported),
      delayed_(delayed) {
    own_changed_ = get_adjustment()->signal_value_changed().connect(Guarded([this] {
        if (!held_ || !delayed_) Report();
    }));
    reported_changed_ = reported_->signal_value_changed().connect(Guarded([this] { Follow(); }));
}

View_Slider_Record::~View_Slider_Record() {
    // The reported adjustment can outlive the slider, and its handler captures this.
    own_changed_.disconnect();
    reported_changed_.disconnect();
}

void View_Slider_Record::Report() {
    if (copying_) return;
    copying_ = true;
    try {
        reported_->set_value(get_adjustment()->get_value());
    } catch (...) {
        // Left true, the flag would turn every later Report and Follow into a no-op.
        copying_ = false;
        throw;
    }
    copying_ = false;
}

void View_Slider_Record::Follow() {
    if (copying_) return;
    copying_ = true;
    get_adjustment()->set_value(reported_->get_value());
    copying_ = false;
}

bool View_Slider_Record::on_button_press_event(GdkEventButton* event) {
    held_ = true;
    return Gtk::Scale::on_button_press_event(event);
}

bool View_Slider_Record::on_button_release_event(GdkEventButton* event) {
    // The base class runs first, with held_ still true, so a last move it makes is included in the
    // single Report below.
    const bool handled = Gtk::Scale::on_button_release_event(event);
    held_ = false;
    try {
        Report();
    } catch (...) {
        Callback_Support::Handle_Callback_Failure(std::current_exception());
    }
    return handled;
}

View_Slider_Record* Gtk_New(double value, double lower, double upper, double step, double page, bool delayed) {
    return Gtk::manage(new View_Slider_Record(Gtk::Adjustment::create(value, lower, upper, step, page, 0.0), delayed));
}

}  // namespace View_Slider_Pkg
