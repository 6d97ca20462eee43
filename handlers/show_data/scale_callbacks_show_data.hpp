// The handler of SHOW DATA: loads its scale argument (the current scale, a scale memory or a
// scale file; a file mask runs it once per matching file) into a work scale and runs the report
// Scale_Functions::Show_Data on it. An empty scale is reported, not refused.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

void Do_Show_Data(std::string_view P1);

// Registers the handler above with the dispatch table.
void Register_Show_Data_Handlers();

}  // namespace Scale_Callbacks
