// The handlers of the "Key To Mapping" dialog.
#include "dialogs/edit/key_mapping_dialog.hpp"

#include <string>

#include "foundation/int_utilities.hpp"
#include "gui/callback_support.hpp"

namespace Key_Mapping_Dialog_Pkg::Callbacks {

void Apply() {
    Key_Mapping_Dialog_Record* dialog = Key_Mapping_Dialog();
    if (dialog == nullptr) return;
    const int row = dialog->Signature_Combo->get_active_row_number();
    if (row >= 0 && row < static_cast<int>(Signature_Texts.size())) Signature_Row = row;
    // The image keeps its leading blank: "key/mapping  2 E12".
    const std::string notation = Not_Entry_Pkg::Get_Entry(*dialog->Notation_Combo).get_text().raw();
    Callback_Support::Execute_Command("key/mapping " + Int_Utilities::Image(Signature_Row - C_Major_Row) + " " +
                                      Callback_Support::To_Program_Text(notation));
}

}  // namespace Key_Mapping_Dialog_Pkg::Callbacks
