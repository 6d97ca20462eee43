// Comparison of the current scale with scales and scale files.
#pragma once

namespace Scale_Compare {

// The largest difference in size (octaves) at which two degrees still count as equal in a
// comparison; SET COMPDIFF sets it, 0.0 at start.
inline double Comp_Diff = 0.0;

}  // namespace Scale_Compare
