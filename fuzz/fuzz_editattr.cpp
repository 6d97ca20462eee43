// The scale editor's column list "editattr.par": the input becomes the file of a temporary home
// directory, which the list reader reads.
// Fuzz seeds: data/editattr.par
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_home.hpp"
#include "gui/edit_attributes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Home::Write("editattr.par", data, size);
    Edit2_Dialog_Pkg::Attribute_List list(40);
    (void)Callback_Support::Read_Edit_Attributes(list);
    return 0;
}
