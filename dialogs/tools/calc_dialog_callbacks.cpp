// The handlers of the "Pitch Calculator" window.
#include <string>

#include "analysis/calc_evaluate.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/tools/calc_dialog.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/string_utilities.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"

namespace Calc_Dialog_Pkg::Callbacks {

namespace {

// Dereferences the open window without a test, so the handlers here may run only while it exists.
// A handler that runs a command must look at Calc_Dialog() again before it comes back here, as
// Calculate does.
Calc_Dialog_Record& Dialog() { return *Calc_Dialog(); }

// The entry holds UTF-8. Commands and the evaluator get the text in the program's encoding, so
// text meant for them is read through here and not straight from the widget.
std::string Entry_Text() { return Callback_Support::To_Program_Text(Dialog().Expression_Entry->get_text().raw()); }

void Show_Error(std::string_view message) {
    // The true selects the error look; the next Show_Result takes it off again.
    Dialog_Base::Show_Status(*Dialog().Result_Value_Label, message, true);
    Dialog().Result_Size_Label->set_text("");
}

// A pitch as another window takes it back from a text: an exact ratio as "n/d", any other pitch
// in cents with 10 decimals.
std::string Pitch_Argument(const Pitches::Pitch& pitch) {
    // Leading blanks are cut so that the receiver gets the bare number, not one padded for a
    // column.
    return Globals::Trim_Leading_Blanks(Dialog_Base::Pitch_Text(pitch, false, 10));
}

// A silent Calculate, then the line when it succeeded.
void Calculate_Then(std::string_view line) {
    // The lines passed in refer to $0. After a failed check that memory still holds the previous
    // result, so running the line anyway would hand on a pitch that does not belong to the
    // expression.
    if (Calculate(true)) Callback_Support::Execute_Command(line);
}

}  // namespace

// False stands for three cases: an empty entry, a check that threw one of the errors caught below,
// and a window closed by the command itself. Other exceptions go through to the caller.
bool Calculate(bool silent) {
    Calc_Dialog_Record& dialog = Dialog();
    const std::string text = Entry_Text();
    // Focus returns without selecting the text, so the next key adds to the expression instead of
    // replacing it.
    dialog.Expression_Entry->grab_focus_without_selecting();
    // Stored before the test for an empty text, so the choice is kept even when nothing is
    // evaluated.
    Linear_Dot_Numbers = dialog.Linear_Radio->get_active();
    if (text.empty()) return false;
    dialog.Result_Size_Label->set_text("");
    const bool linear = Linear_Dot_Numbers;
    try {
        // The check only: the interpreter evaluates the line again and stores the result.
        Pitches::Pitch checked;
        // A throw here jumps over the command and the history, which is why the check has to come
        // before both.
        Calc_Evaluate::Evaluate(Text_View(text), linear, checked);
        // With linear values and a silent run, the text 3/2 becomes "calculate/factor/nooutput
        // 3/2".
        std::string line = "calculate";
        if (linear) line += "/factor";
        if (silent) line += "/nooutput";
        Callback_Support::Execute_Command(line + " " + text);
        if (Calc_Dialog() == nullptr) return false;  // closed while the command ran
        Show_Result();
        // The window is looked up anew because the reference above was taken before the command
        // ran.
        Hist_Combo_Pkg::Remember_Entry(*Dialog().Expression_Combo, Expression_History);
        return true;
    } catch (const Pitch_Calculator::SYNTAX_ERROR&) {
        Show_Error("Syntax error in expression");
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Show_Error("Invalid argument for operation");
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Show_Error("Expression overflow");
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        Show_Error("Illegal pitch value");
    } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
        // A pitch memory that does not exist is an illegal pitch reference too.
        Show_Error("Illegal pitch value");
    }
    return false;
}

void Show_Result() {
    Calc_Dialog_Record& dialog = Dialog();
    // The value comes from the memory, not from the entry, so what is shown is what the
    // interpreter stored.
    const Pitches::Pitch& result = Scale_Desktop::Pitch_Memory(0);
    dialog.Result_Value_Label->set_name("");
    dialog.Result_Value_Label->set_text(Dialog_Base::Pitch_Text(result, true, 3));
    // The base-2 logarithm of the pitch is shown as cents, 1200 to the octave: 2/1 has logarithm 1
    // and gives 1200, 3/2 has about 0.585 and gives about 701.955.
    dialog.Result_Size_Label->set_text("= " + Scale_Math::Cents_Image(Pitches::Log2_Of(result), 6, true));
}

void Update_Sensitivity() {
    Calc_Dialog_Record& dialog = Dialog();
    const bool typed = !String_Utilities::Is_Blank(Text_View(Entry_Text()));
    // The casts give the braced list one element type; without them the mix of tool buttons and a
    // plain button would not compile.
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(dialog.Attributes_Button), static_cast<Gtk::Widget*>(dialog.Copy_Button),
                                static_cast<Gtk::Widget*>(dialog.Set_Attribute_Button)})
        widget->set_sensitive(typed);
}

void Insert_At_Cursor(std::string_view text) {
    Gtk::Entry& entry = *Dialog().Expression_Entry;
    int position = entry.get_position();
    // The length counts bytes, which size() gives, while the position counts characters. GTK moves
    // the position past the inserted text, so it can be set as the new cursor.
    entry.insert_text(Glib::ustring(std::string(text)), static_cast<int>(text.size()), position);
    entry.set_position(position);
}

bool On_Operator_Press(Gtk::EventBox& cell, GdkEventButton* event) {
    if (event == nullptr || event->button != 1) return false;
    // The index of the cell found is also the index into Operators, so both arrays must keep the
    // same order.
    for (size_t i = 0; i < Dialog().Operator_Cells.size(); ++i)
        if (Dialog().Operator_Cells[i] == &cell) {
            Insert_At_Cursor(Operators[i].inserted);
            break;
        }
    return false;
}

void On_Enclose() {
    Gtk::Entry& entry = *Dialog().Expression_Entry;
    // Stays in the entry's own UTF-8, since the text goes straight back: a+b becomes (a+b), and a
    // second click gives ((a+b)).
    entry.set_text("(" + entry.get_text() + ")");
    entry.grab_focus_without_selecting();
    // In GTK, -1 means after the last character.
    entry.set_position(-1);
}

void On_Clear() {
    Gtk::Entry& entry = *Dialog().Expression_Entry;
    entry.set_text("");
    // Pitch memory 0 is not cleared. Showing it again also replaces an error message left by the
    // last attempt.
    Show_Result();
    entry.grab_focus_without_selecting();
}

void On_Set_As_Attribute() {
    const std::string text = Entry_Text();
    if (text.empty()) return;
    try {
        // Numbers with a dot are cents here, whatever the radio buttons say.
        Callback_Support::Get_Pitch_Expression(text, &Dialog());
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return;  // its box said why
    }
    // A result of 0 means that the pattern was not found, so positions count from 1.
    if (String_Utilities::Index_Pattern("$1", Text_View(text)) == 0) {
        Message_Box::Request question;
        question.kind = Message_Box::Kind::Confirmation;
        question.message =
            Orvel_Intl::Translate("Expression does not contain $1 so the result is independent of scale pitches. Set anyway?");
        question.buttons = Message_Box::OK | Message_Box::Cancel;
        // Cancel is the default, so a hasty Enter does not set an attribute that ignores the
        // scale.
        question.default_button = Message_Box::Cancel;
        question.parent = &Dialog();
        if (Message_Box::Show(question) != Message_Box::OK) return;
    }
    Callback_Support::Execute_Command("set attribute expression " + text);
}

void On_Output_Format_Changed() {
    static constexpr const char* Names[] = {"None ", "Short", "Long ", "All  ", "Names"};
    const int active = Dialog().Output_Format_Combo->get_active_row_number();
    // GTK reports -1 when no row is active. The upper bound keeps the index inside Names, whose
    // order must match the rows of the combo: row 1 sends "Short".
    if (active < 0 || active > 4) return;
    Callback_Support::Execute_Command(std::string("set calc_output ") + Names[active]);
}

void On_Attributes() { Calculate_Then("show/attribute pitch $0"); }

void On_Add() { Calculate_Then("insert/nearest $0"); }

void On_Copy() { Calculate_Then("copy/pitch $0 1"); }

void On_Vector() {
    // The Ratio Vector Calculator takes pitch memory 0 as it stands after the attempt.
    Calculate(true);
    // The window is opened before its Set_Pitch service is looked up, and the pitch is passed only
    // if that service is then registered. Nothing from here on touches the calculator window,
    // which the command may have closed.
    Window_Registry::Show("Vector_Dialog_Pkg");
    if (Window_Registry::Is_Registered("Vector_Dialog_Pkg.Set_Pitch"))
        Window_Registry::Show("Vector_Dialog_Pkg.Set_Pitch", {Pitch_Argument(Scale_Desktop::Pitch_Memory(0)), "true"});
}

// Must run while the window still exists, because the height is read from the live widget.
void On_Remove() { Orvel_Ini::Set_Integer(Size_Key, Dialog().get_allocated_height()); }

}  // namespace Calc_Dialog_Pkg::Callbacks
