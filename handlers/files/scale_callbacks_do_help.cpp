// HELP: a help item of "help.htm", or the list of items when the topic names none.
#include <algorithm>
#include <string>

#include "foundation/string_utilities.hpp"
#include "handlers/files/scale_callbacks_files.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_help.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Callbacks {

namespace {

constexpr int Item_Column_Width = 10;
constexpr int Widest_Item_List = 90;

}  // namespace

void Do_Help(std::string_view Topic) {
    int items = 0;
    try {
        items = Orvel_Help::Item_Count();
    } catch (const Orvel_Help::FILE_ERROR&) {
        items = 0;  // a help file whose count line is damaged is as good as none
    }
    if (items == 0) {
        Scale_Win_Interface::End_Output();
        Report_No_Entries(Scale_Home::Home_File("help.htm"), "help.htm ", "was not found");
        return;
    }
    Scale_Win_Interface::Begin_Output(true);
    // HELP load/all asks for the item load (a topic in double quotes is taken without them).
    const std::string_view topic = String_Utilities::Strip_Quotes(Text_View(Topic)).Chars();
    const std::string item(topic.substr(0, topic.find('/')));
    try {
        Scale_Win_Interface::Put_Line(Orvel_Help::Find_Items(item, false));
    } catch (const Orvel_Help::KEY_NOT_FOUND&) {
        Scale_Win_Interface::Put_Line("Help is available for the following items:\n\n");
        const int width = std::max(1, std::min(Scale_Win_Interface::Line_Width(), Widest_Item_List));
        Scale_Win_Interface::Put_Line(Orvel_Help::Item_List(Item_Column_Width, width));
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
