#include "gui/late_completion.hpp"

#include <memory>
#include <utility>

#include "foundation/control_c.hpp"
#include "gui/callback_support.hpp"

namespace Late_Completion {

Glib::RefPtr<Gtk::EntryCompletion> Attach(Gtk::Entry& entry, const Glib::RefPtr<Gtk::TreeModel>& model, int text_column) {
    Glib::RefPtr<Gtk::EntryCompletion> completion = Gtk::EntryCompletion::create();
    completion->set_text_column(text_column);
    if (!entry.get_text().empty()) {
        completion->set_model(model);
        entry.set_completion(completion);
        return completion;
    }
    // Connected before the completion is attached, so that at the change of the text this runs
    // before the completion's own handler looks at the list; then it goes.
    auto connection = std::make_shared<sigc::connection>();
    *connection = entry.signal_changed().connect([completion, model, connection] {
        if (!completion->get_model()) completion->set_model(model);
        connection->disconnect();
    });
    entry.set_completion(completion);
    return completion;
}

void On_First_Focus(Gtk::Entry& entry, std::function<Glib::RefPtr<Gtk::TreeModel>()> model, int text_column,
                    std::function<void(const Glib::RefPtr<Gtk::EntryCompletion>&)> set_up) {
    auto complete = [&entry, model = std::move(model), text_column, set_up = std::move(set_up)] {
        if (entry.get_completion()) return;
        Glib::RefPtr<Gtk::EntryCompletion> completion = Gtk::EntryCompletion::create();
        // The list is made inside the focus handler, often while the entry's window opens: the
        // data files it reads let no event run meanwhile (the window's close, run then, took the
        // window away beneath the focus call that was making it, and the program fell).
        {
            Control_C::Events_Held held;
            completion->set_model(model());
        }
        completion->set_text_column(text_column);
        if (set_up) set_up(completion);
        completion->set_inline_completion(true);
        completion->set_popup_single_match(false);
        entry.set_completion(completion);
    };
    entry.signal_grab_focus().connect(Callback_Support::Guarded(complete), false);
    entry.signal_focus_in_event().connect(
        Callback_Support::Guarded([complete](GdkEventFocus*) { complete(); return false; }, false), false);
}

}  // namespace Late_Completion
