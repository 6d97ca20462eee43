// The notation selector's handlers: the selection, the names preview, the LT preview, OK and
// Cancel.
#include <cstdio>
#include <string>

#include "dialogs/edit/sel_not_dialog.hpp"
#include "dialogs/edit/sel_not_dialog_state.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Sel_Not_Dialog_Pkg::Callbacks {

namespace PN = Pitch_Notations;
using PN::Notation_Code;

namespace {

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The system of a list row.
Notation_Code System_Of(const Gtk::TreeModel::iterator& row) {
    const Glib::ustring code = (*row)[Sel_Not_Dialog_Record::List_Columns().code];
    return PN::Value_Of_Code(code.raw());
}

Gtk::TreeModel::iterator Selected_Row(Sel_Not_Dialog_Record& w) { return w.List_View->get_selection()->get_selected(); }

// The LT parameters previewed are put back however the preview ends.
struct Restore_Lt_On_Exit {
    Restore_Lt_On_Exit() = default;
    Restore_Lt_On_Exit(const Restore_Lt_On_Exit&) = delete;
    Restore_Lt_On_Exit& operator=(const Restore_Lt_On_Exit&) = delete;
    ~Restore_Lt_On_Exit() {
        try {
            PN::Restore_Linear_Notation();
        } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
            // The saved copy was in force before the preview: it always restores.
        }
    }
};

// The spin buttons' values as typed (a text not yet taken is taken now).
int Spin_Value(Gtk::SpinButton& spin) {
    spin.update();
    return spin.get_value_as_int();
}

// Saves the position and destroys the dialog (the "remove" then saves the size and ends the
// loop).
void Save_Position_And_Close(Sel_Not_Dialog_Record& w) { w.On_Cancel(); }

}  // namespace

void Show_Names(Notation_Code System, int Division) {
    Sel_Not_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    std::string text;
    if (Division == 1) {
        text = "(" + T("no view") + (System == Notation_Code::LT ? ",\n" + T("use other generator)") : std::string(")"));
    } else {
        const double step = PN::Period_Value_Of(System) / Division;
        for (int i = 0; i <= Division; ++i) {
            const Pitches::Pitch pitch = i == Division ? PN::Period_Of(System) : Pitches::From_Octaves(i * step);
            std::string names = PN::Note_Name(pitch, System, Pitches::Unison, 0.3333);
            names.erase(names.find_last_not_of(' ') + 1);
            char degree[16];
            std::snprintf(degree, sizeof degree, "%3d", i);
            text += degree;
            text += ": " + Scale_Win_Interface::To_Display_Text(names) + "\n";
        }
    }
    w->Names_View->get_buffer()->set_text(text);
    w->Names_Label->set_sensitive(Division != 1);
}

void On_Selection_Changed() {
    Sel_Not_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const Gtk::TreeModel::iterator row = Selected_Row(*w);
    w->Ok_Button->set_sensitive(bool(row));
    // A deselected row leaves the views as they are; OK then gives no result.
    if (!row) return;
    const Notation_Code system = System_Of(row);
    const int division = PN::Division_Of(system);
    Orvel_Tooltips::Set_Tooltip(*w->Ok_Button,
                                PN::Has_Alt_Fifth(system)
                                    ? "Set selected notation with SET NOTATION. An alternative fifth degree can be set with SET FIFTH"
                                    : "Set selected notation with SET NOTATION");
    Show_Names(system, division);
    std::string heading = T("names");
    if (division != 1) {
        heading = std::string(PN::Code_Text(system)) + " " + heading;
        if (PN::Is_Ji_Sagittal(system)) heading += " (" + T(PN::Sagittal_Form_Image()) + ")";
    }
    w->Names_Label->set_text(heading);
    w->Names_Label->show();
    w->Lt_Box->set_sensitive(system == Notation_Code::LT);
    if (system == Notation_Code::LT) Preview_Lt_Parameters();
}

void Preview_Lt_Parameters() {
    Sel_Not_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const int generator = Spin_Value(*w->Generator_Spin);
    const int division = Spin_Value(*w->Division_Spin);
    const int lower = Spin_Value(*w->Lower_Bound_Spin);
    const int white_keys = Spin_Value(*w->White_Keys_Spin);
    PN::Save_Linear_Notation();
    {
        Restore_Lt_On_Exit restore;
        try {
            PN::Set_Linear_Notation(generator, division, lower, Pitches::Octave);
        } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
            Show_Names(Notation_Code::LT, 1);
            w->Ok_Button->set_sensitive(false);
            return;
        }
        // The saved copy does not hold the white-key count: it stays as previewed.
        PN::Set_Lt_Count(white_keys);
        Show_Names(Notation_Code::LT, division);
        if (const Gtk::TreeModel::iterator row = Selected_Row(*w); row && System_Of(row) == Notation_Code::LT) {
            const Sel_Not_Dialog_Record::Columns& columns = Sel_Not_Dialog_Record::List_Columns();
            (*row)[columns.title] = Scale_Win_Interface::To_Display_Text(PN::Title_Of(Notation_Code::LT));
            (*row)[columns.division] = division;
        }
    }
    w->Ok_Button->set_sensitive(true);
}

void Select_And_Close() {
    Sel_Not_Dialog_Record* w = Instance();
    if (w == nullptr) return;
    const Gtk::TreeModel::iterator row = Selected_Row(*w);
    if (!row) {
        Save_Position_And_Close(*w);
        return;
    }
    const Notation_Code system = System_Of(row);
    State().Selected_Code = system;
    if (system != Notation_Code::LT) {
        State().Selected = true;
        Save_Position_And_Close(*w);
        return;
    }
    Pitches::Pitch octave;
    try {
        octave = Callback_Support::Get_Pitch(Callback_Support::To_Program_Text(w->Octave_Entry->get_text().raw()), w);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return;  // Get_Pitch has said why; the dialog stays
    }
    if (Pitches::Is_Unison(octave)) {
        Message_Box::Request request;
        request.kind = Message_Box::Kind::Error;
        request.message = T("A 1/1 octave cannot be used");
        request.buttons = Message_Box::OK | Message_Box::Help;
        request.default_button = Message_Box::OK;
        request.help = T("The octave is the period in which the LT names repeat: enter an interval other than 1/1");
        request.parent = w;
        Message_Box::Show(request);
        return;
    }
    const int generator = Spin_Value(*w->Generator_Spin);
    const int division = Spin_Value(*w->Division_Spin);
    const int lower = Spin_Value(*w->Lower_Bound_Spin);
    const int white_keys = Spin_Value(*w->White_Keys_Spin);
    // Integers in the form that begins with a blank for 0 or more; a negative generator gets a
    // blank before its sign, so that it never touches the verb.
    std::string line = "set lt_pars";
    if (generator < 0) line += ' ';
    line += Int_Utilities::Image(generator) + Int_Utilities::Image(division) + " " + Int_Utilities::Image(lower) + " " +
            Globals::Trim_Leading_Blanks(Pitches::Image(octave, false, 5)) + " " + Int_Utilities::Image(white_keys);
    Callback_Support::Execute_Command(line);
    State().Selected = true;
    // The command lets events run: the dialog may have gone meanwhile.
    if (Sel_Not_Dialog_Record* still = Instance()) Save_Position_And_Close(*still);
}

void On_Cancel() {
    if (Sel_Not_Dialog_Record* w = Instance()) Save_Position_And_Close(*w);
}

}  // namespace Sel_Not_Dialog_Pkg::Callbacks
