// The attribute field: a combo box with entry whose list holds the 67 pitch attributes, keyword
// (lower case) and, in a second column, the translated description or, in the parameter form,
// the name of the attribute's parameter (in italics). The entry completes inline on the same
// list. The numeric form leaves out none, interval, other_scale and the attributes without one
// number per pitch (59 rows). Typing a whole keyword sets the field's hover text to its
// description.
#pragma once

#include <gtkmm/combobox.h>
#include <gtkmm/entry.h>
#include <gtkmm/liststore.h>

#include <array>
#include <string_view>

namespace Att_Entry_Pkg {

class Att_Entry_Record : public Gtk::ComboBox {
public:
    Att_Entry_Record(bool numeric_only, bool show_parameter);

    struct Columns : Gtk::TreeModelColumnRecord {
        Gtk::TreeModelColumn<Glib::ustring> keyword;  // 0
        Gtk::TreeModelColumn<Glib::ustring> note;     // 1: description or parameter name
        Columns() {
            add(keyword);
            add(note);
        }
    };
    static const Columns& List_Columns();
    Glib::RefPtr<Gtk::ListStore> List() const { return list_; }
    // The entry's inline completion on the list, made once, when the entry first takes the
    // keyboard focus (the list goes into the combo when its drop-down first opens).

private:
    Glib::RefPtr<Gtk::ListStore> list_;
};

// The keywords of the list in their order (lower case).
extern const std::array<std::string_view, 67> List_Order;

// A new attribute field (managed), empty.
Att_Entry_Record* Gtk_New(bool numeric_only, bool show_parameter);
Gtk::Entry& Get_Entry(Gtk::ComboBox& combo);
// The field's "changed" handler: a text that is a whole attribute keyword (any case, blanks
// around it) sets the hover text, as markup, to the attribute's description with "^2" shown as
// a superscript; any other text does nothing.
void Show_Description(Att_Entry_Record& combo);

}  // namespace Att_Entry_Pkg
