// The handler of SHOW STATISTICS: loads its scale argument (the current scale, a scale memory or
// a scale file; no file masks) into a work scale and runs Scale_Functions::Show_Statistics on
// it. An empty scale is reported, not refused.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

void Do_Show_Statistics(std::string_view P1);

// Registers the handler above with the dispatch table.
void Register_Show_Statistics_Handlers();

}  // namespace Scale_Callbacks
