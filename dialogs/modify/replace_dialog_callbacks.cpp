// The handlers of the "Replace Via Notation" dialog.
#include <optional>
#include <string>

#include "dialogs/modify/replace_dialog.hpp"
#include "gui/callback_support.hpp"
#include "notation/pitch_notations.hpp"

namespace Replace_Dialog_Pkg::Callbacks {

namespace {

// Handlers that read an entry go through this conversion, so a command line is built from program
// text and not from the raw toolkit string.
std::string Text_Of(Gtk::Entry& entry) { return Callback_Support::To_Program_Text(entry.get_text().raw()); }

}  // namespace

// Needs an open dialog, as the pointer is not checked. Entries and check box are read before the
// line is submitted, so the later steps use the values the click found.
void Apply() {
    Replace_Dialog_Record& dialog = *Replace_Dialog();
    const std::string source = Text_Of(*dialog.Source_Entry);
    const std::string target = Text_Of(*dialog.Target_Entry);
    const bool unique = dialog.Unique_Check->get_active();
    const bool replaced = Dialog_Base::Submit("replace/notation " + source + " " + target, Dialog_Base::Success_Test::Command_Failed);
    // A text that names no system (the empty one included, which would name the current system)
    // keeps the target remembered before.
    if (!target.empty()) {
        try {
            // The assignment happens after the lookup returns, so a throw leaves Last_Target
            // untouched and Apply carries on.
            Last_Target = Pitch_Notations::Value_Of_Code(target);
        } catch (const Pitch_Notations::No_Notation&) {
        }
    }
    Last_Unique = unique;
    // With the box ticked and a failed replacement, Last_Unique is already true but no "unique" is
    // sent.
    if (unique && replaced) Callback_Support::Execute_Command("unique");
}

void Show_In_Notation(Gtk::Entry& entry) {
    const std::string code = Text_Of(entry);
    // The results are not looked at, so a listing that reports an error is still followed by both
    // pops.
    for (const std::string& line : {std::string("push/attribute"), std::string("push/notation"), "set notation " + code,
                                    std::string("show/notation scale"), std::string("pop/attribute"), std::string("pop/notation")})
        Callback_Support::Execute_Command(line);
}

void Select_Into(Gtk::Entry& entry) {
    if (const std::optional<Pitch_Notations::Notation_Code> code = Callback_Support::Select_Notation_System(false, Replace_Dialog()))
        entry.set_text(std::string(Pitch_Notations::Code_Text(*code)));
}

void Set_From(Gtk::Entry& entry) { Callback_Support::Execute_Command("set notation " + Text_Of(entry)); }

}  // namespace Replace_Dialog_Pkg::Callbacks
