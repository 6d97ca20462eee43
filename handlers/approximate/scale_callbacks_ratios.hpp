// The commands that approximate a pitch by simple ratios: RATIO (the best ratio per prime limit,
// /LIMITED within the SET EXPLIMIT exponent limits), RATIO/SUPER (the nearest superparticular or
// n-superpartient ratio) and RATIO/SUPER/LIMITED (the superparticular ratios prime by prime),
// RATIO/FAREY (the best fractions of bounded denominator, with beat rate and certainties),
// RATIO/STERN (the Stern-Brocot descent), RATIO/PARENTS and RATIO/CHILDREN, and CONVERGENTS (the
// continued-fraction convergents of a number or a size).
//
// None changes a scale. Every RATIO form stores what it reports in pitch memory 0 ("$0"), so
// that command files can use it; the /NOOUTPUT forms only store it. Each writes one output unit.
// Unreadable parameters are "Illegal parameter"; a prime limit below 2, and the parents or
// children of a size in cents, "Invalid argument for operation".
#pragma once

#include <string_view>

#include "interpreter/command_codes.hpp"

namespace Scale_Callbacks {

// RATIO pitch [prime limit] and its /LIMITED, /NOOUTPUT and /SUPER forms, told apart by Code.
// A pitch beginning with F or f is read in the syntax where a decimal number is an exact ratio.
void Do_Ratio(std::string_view P1, std::string_view P2, Command_Codes::Command_Code Code);
// RATIO/FAREY pitch n [prime limit]: the best l/i with i up to n, each improvement as the bound
// grows; Logarithmic: the best fraction l/i of an octave; No_Output: only the result for n.
void Do_Ratio_Farey(std::string_view P1, std::string_view P2, std::string_view P3, bool No_Output, bool Limited,
                    bool Logarithmic);
// RATIO/STERN pitch [steps]: the nodes of the Stern-Brocot descent towards the pitch.
void Do_Ratio_Stern(std::string_view P1, std::string_view P2);
// RATIO/PARENTS, RATIO/CHILDREN and RATIO/CHILDREN/PARENTS of an exact ratio.
void Do_Ratio_Children(std::string_view P1, bool Parents, bool Children);
// CONVERGENTS value [period] [tolerance], /CENTS and /LOGARITHMIC sizes, /SEMI with the
// intermediate fractions.
void Do_Convergents(std::string_view P1, std::string_view P2, std::string_view P3, bool Cents, bool Log, bool Semi);

// Registers the handlers above with the dispatch table.
void Register_Ratio_Handlers();

}  // namespace Scale_Callbacks
