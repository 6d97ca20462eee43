#include "gui/not_entry.hpp"

#include <gtkmm/entrycompletion.h>

#include "interpreter/scale_win_interface.hpp"
#include "gui/callback_support.hpp"
#include "gui/late_completion.hpp"
#include "gui/late_list.hpp"
#include "notation/pitch_notations.hpp"

namespace Not_Entry_Pkg {

namespace {

constexpr int Max_Code_Length = 7;

// The system that the field's text names; nothing for a text of fewer than two characters or
// one that names no available system.
std::optional<Pitch_Notations::Notation_Code> Named_System(Not_Entry_Record& combo) {
    const Glib::ustring text = Get_Entry(combo).get_text();
    if (text.length() < 2) return std::nullopt;
    try {
        return Pitch_Notations::Value_Of_Code(text.raw());
    } catch (const Pitch_Notations::No_Notation&) {
        return std::nullopt;
    }
}

}  // namespace

const Not_Entry_Record::Columns& Not_Entry_Record::List_Columns() {
    static const Columns columns;
    return columns;
}

Not_Entry_Record::Not_Entry_Record(bool staff_only) : Gtk::ComboBox(true), staff_only_(staff_only) {
    // The list waits until the drop-down first opens, and the completion until the entry first
    // takes the keyboard focus: the combo's drop-down menu makes an item for every row of its
    // list (almost a thousand systems), and the completion a window of its own, which would
    // otherwise be made before the window that holds the field first shows. The arrow stays
    // sensitive while the list is not in yet.
    Late_List::On_First_Popup(*this, [this] { return Glib::RefPtr<Gtk::TreeModel>(List()); });
    Late_Completion::On_First_Focus(Get_Entry(*this), [this] { return Glib::RefPtr<Gtk::TreeModel>(List()); },
                                    List_Columns().code.index());
    set_entry_text_column(List_Columns().code);
    set_focus_on_click(false);
    set_name("list");
    Get_Entry(*this).set_max_length(Max_Code_Length);
}

Glib::RefPtr<Gtk::ListStore> Not_Entry_Record::List() const {
    if (list_) return list_;
    const Columns& columns = List_Columns();
    list_ = Gtk::ListStore::create(columns);
    for (int n = 0; n < Pitch_Notations::Code_Count; ++n) {
        const Pitch_Notations::Notation_Code code = Pitch_Notations::Code_At(n);
        if (!Pitch_Notations::Is_Available(code)) continue;
        if (staff_only_ && !Pitch_Notations::In_Fixed_System_Set(code)) continue;
        (*list_->append())[columns.code] = std::string(Pitch_Notations::Code_Text(code));
    }
    return list_;
}

Not_Entry_Record* Gtk_New(bool staff_only) {
    auto* combo = Gtk::manage(new Not_Entry_Record(staff_only));
    Show_Current(*combo);
    return combo;
}

Gtk::Entry& Get_Entry(Gtk::ComboBox& combo) { return *combo.get_entry(); }

void Show_Current(Not_Entry_Record& combo) {
    const Pitch_Notations::Notation_Code current = Pitch_Notations::Current_Notation;
    Get_Entry(combo).set_text(std::string(Pitch_Notations::Code_Text(current)));
    combo.set_tooltip_text(Scale_Win_Interface::To_Display_Text(Pitch_Notations::Title_Of(current)));
}

void On_Changed(Not_Entry_Record& combo) {
    combo.signal_changed().connect(Callback_Support::Guarded([&combo] { Apply_Notation(combo); }));
}

void On_Changed_Show_Title(Not_Entry_Record& combo) {
    combo.signal_changed().connect(Callback_Support::Guarded([&combo] { Show_Title(combo); }));
}

void Apply_Notation(Not_Entry_Record& combo) {
    const auto system = Named_System(combo);
    if (!system || *system == Pitch_Notations::Current_Notation) return;
    Callback_Support::Execute_Command("set notation " + Get_Entry(combo).get_text().raw());
}

void Show_Title(Not_Entry_Record& combo) {
    if (const auto system = Named_System(combo)) combo.set_tooltip_text(Scale_Win_Interface::To_Display_Text(Pitch_Notations::Title_Of(*system)));
}

}  // namespace Not_Entry_Pkg
