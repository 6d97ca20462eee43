#include "gui/late_completion.hpp"

#include <memory>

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

}  // namespace Late_Completion
