// The handlers of SHOW LOCATIONS: where a chord, a mode or a set of intervals lies in the current
// scale (plain, /MODE, /EQUALMODE, /SUBSET, /TOTAL, /SCALE), on the keyboard mapping (/MAPPING,
// with /SUBSET and /SCALE), where difference tones fall (/DIFFERENCE) and which degree pairs lie
// within a range (/RANGE).
//
// At most 19 intervals: more is "Too many intervals given", before a report line. A mode that
// is not found is "No mode was found" (also for /EQUALMODE); a step list adding up to less than
// 1 is "Illegal parameter"; /EQUALMODE on a scale outside every equal division up to the setting
// Max_ET_Mode is "Scale is not a mode of an equal temperament". /RANGE needs two pitches
// ("Invalid argument for operation"). A typed interval list without any interval (the plain,
// /SUBSET, /TOTAL and /MAPPING forms) is "Missing parameter". An empty current scale writes
// nothing.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// Mode is set for /MODE and /EQUALMODE.
void Do_Show_Locations(std::string_view P1, bool Mode, bool Equalmode, bool Subset, bool Total);
void Do_Show_Locations_Scale(std::string_view P1, bool Subset, bool Total);
void Do_Show_Locations_Difference(std::string_view P1);
void Do_Show_Locations_Mapping(std::string_view P1, bool Scale, bool Subset);
void Show_Location_Range(std::string_view P1);

// Registers the handlers above with the dispatch table.
void Register_Location_Handlers();

}  // namespace Scale_Callbacks
