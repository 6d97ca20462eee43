// The three pictures compiled into the program, 16 by 15 pixels in XPM form: the set-intersection
// arch, the set-union cup and the normalize bar on a base line. Globals::Image_From_Xpm turns
// one into an image widget.
#pragma once

namespace Xpm_Icons {

extern const char* const Intersect_Icon[];
extern const char* const Union_Icon[];
extern const char* const Normalize_Icon[];

}  // namespace Xpm_Icons
