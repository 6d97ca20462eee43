// The COMPARE commands that search scale files: COMPARE/LIMITED (files within a total difference
// of the current scale), COMPARE/RANGE (files with a number of pitches in an interval range) and
// COMPARE/PITCH and COMPARE/SIZE_PITCH (files that hold a pitch), each with /SAVE_LIST. The walk
// and the searches are Scale_Compare's (handlers/compare/scale_compare_files.hpp).
#pragma once

#include <string>
#include <string_view>

namespace Scale_Callbacks {

// Whether the parameter reads as a degree number (a note count in the COMPARE commands).
bool Is_Degree_Number(const std::string& text);

// COMPARE/LIMITED: P1 the limit (a pitch), P2 the mask; "complimit.lst" with Save_List.
void Li_Compare(std::string_view P1, std::string_view P2, bool Save_List);
// COMPARE/RANGE: P1 the mask, P2 the note count (empty: P1's count when P1 is a degree number,
// with every scale file as the mask; else any); asks for the lower and higher interval and the
// number of tones in the range (empty: any). "comprange.lst" with Save_List.
void Ra_Compare(std::string_view P1, std::string_view P2, bool Save_List);
// COMPARE/PITCH (P3 the degree, empty any, 0 the period) and COMPARE/SIZE_PITCH (Size; P3 the
// note count, empty any): P1 the pitch, P2 the mask; Rational: only ratios count.
// "search.lst" with Save_List.
void Pi_Compare(std::string_view P1, std::string_view P2, std::string_view P3, bool Save_List, bool Rational,
                bool Size);

// Registers the handlers above with the dispatch table.
void Register_Compare_File_Handlers();

}  // namespace Scale_Callbacks
