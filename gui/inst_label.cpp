#include "gui/inst_label.hpp"

#include "gui/window_registry.hpp"

namespace Inst_Label_Pkg {

bool On_Button_Press(const GdkEventButton* event) {
    if (event != nullptr && event->button == 1) Window_Registry::Show("Sound_Dialog_Pkg", {"false"});
    return false;
}

}  // namespace Inst_Label_Pkg
