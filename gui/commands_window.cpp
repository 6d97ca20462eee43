#include "gui/commands_window.hpp"

namespace Commands_Window_Pkg {

namespace {

std::unique_ptr<Commands_Window_Record>& The_Record() {
    static std::unique_ptr<Commands_Window_Record> record;
    return record;
}

}  // namespace

Commands_Window_Record::Commands_Window_Record() : text_view_(std::make_unique<Gtk::TextView>()) {
    text_view_->set_name("com_history");
    text_view_->set_editable(false);
}

Commands_Window_Record* Commands_Window() { return The_Record().get(); }

void Create_Record() { The_Record() = std::make_unique<Commands_Window_Record>(); }

void Destroy_Record() { The_Record().reset(); }

void Add_Line(std::string_view text) {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr) return;
    Glib::RefPtr<Gtk::TextBuffer> buffer = record->Buffer();
    buffer->insert(buffer->end(), std::string(text) + "\n");
}

std::string Text() {
    Commands_Window_Record* record = Commands_Window();
    return record == nullptr ? std::string() : record->Buffer()->get_text().raw();
}

void Clear() {
    if (Commands_Window_Record* record = Commands_Window()) record->Buffer()->set_text("");
}

bool Is_Open() { return false; }

void Store_Geometry() {}

}  // namespace Commands_Window_Pkg
