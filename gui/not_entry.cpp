#include "gui/not_entry.hpp"

#include <gtkmm/entrycompletion.h>

#include "interpreter/scale_win_interface.hpp"
#include "gui/callback_support.hpp"
#include "gui/late_completion.hpp"
#include "gui/late_list.hpp"
#include "gui/shown_state.hpp"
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

// Whether the code of the completion's row begins with Key (the entry's text, which the toolkit
// gives in lower case), in any case: the codes are ASCII.
bool Code_Matches(const Glib::ustring& key, const Gtk::TreeModel::const_iterator& row) {
    const Glib::ustring value = (*row)[Not_Entry_Record::List_Columns().code];
    const std::string& code = value.raw();
    const std::string& typed = key.raw();
    if (code.size() < typed.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (g_ascii_tolower(code[i]) != g_ascii_tolower(typed[i])) return false;
    return true;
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
    // The completion looks for matches among almost a thousand codes at every key: the toolkit's
    // filter of its list walks the list anew for each match it shows, so that a key that matches
    // hundreds of codes costs hundreds of walks. It starts at the second character (a single
    // letter matches up to half the list, and a text of one character names no system), and its
    // match is a plain comparison of the code's first characters, without the toolkit's Unicode
    // normalization of every row.
    Late_Completion::On_First_Focus(Get_Entry(*this), [this] { return Glib::RefPtr<Gtk::TreeModel>(List()); },
                                    List_Columns().code.index(), [](const Glib::RefPtr<Gtk::EntryCompletion>& completion) {
                                        completion->set_minimum_key_length(2);
                                        completion->set_match_func(sigc::ptr_fun(&Code_Matches));
                                    });
    set_entry_text_column(List_Columns().code);
    set_focus_on_click(false);
    set_name("list");
    Get_Entry(*this).set_max_length(Max_Code_Length);
}

Glib::RefPtr<Gtk::ListStore> Not_Entry_Record::List() const {
    if (list_) return list_;
    // The toolkit's own list, not one of the C++ binding's type: the drop-down and the
    // completion's filter read it row by row, and every read of a list of the binding's type
    // passes through its C++ wrapper (a type check per call).
    list_ = Glib::wrap(gtk_list_store_new(1, G_TYPE_STRING));
    for (int n = 0; n < Pitch_Notations::Code_Count; ++n) {
        const Pitch_Notations::Notation_Code code = Pitch_Notations::Code_At(n);
        if (!Pitch_Notations::Is_Available(code)) continue;
        if (staff_only_ && !Pitch_Notations::In_Fixed_System_Set(code)) continue;
        const std::string text(Pitch_Notations::Code_Text(code));
        gtk_list_store_insert_with_values(list_->gobj(), nullptr, -1, List_Columns().code.index(), text.c_str(), -1);
    }
    return list_;
}

Not_Entry_Record* Gtk_New(bool staff_only) {
    auto* combo = Gtk::manage(new Not_Entry_Record(staff_only));
    Show_Current(*combo);
    // It shows the current system while the user has not typed another (its hover text the
    // system's title, as Show_Current gives it).
    Shown_State::Follow(Get_Entry(*combo), [combo] {
        const Pitch_Notations::Notation_Code current = Pitch_Notations::Current_Notation;
        if (Get_Entry(*combo).get_text().raw() != Pitch_Notations::Code_Text(current))
            combo->set_tooltip_text(Scale_Win_Interface::To_Display_Text(Pitch_Notations::Title_Of(current)));
        return std::string(Pitch_Notations::Code_Text(current));
    });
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
