// What the Scale window shows for one scale slot, without any widget: the title, the attribute
// label and the text lines (the description, the SHOW SCALE plain listing with the current
// settings, and the line of note names).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Window_Listing {

// "5: 7 tones", "0: 12 tones (current scale)", "31: 12 tones (UNDO scale 1)"; cut at 80 characters.
std::string Title(int32_t slot);
// "Attribute: CENTS", or "Attribute: NOTATION=" and the code of the current notation system.
std::string Attribute_Text();

// The note names of degrees First (0 when First is positive) .. n, each as its name in the
// notation system without a trailing ".0", " __" for a pitch without an exact name; wrapped at
// the last blank before column Width.
std::vector<std::string> Note_Names_Lines(const Scale_Bounded::Scale& scale, int32_t first,
                                          Pitch_Notations::Notation_Code code, const Pitches::Pitch& offset,
                                          double tolerance, int width = 8191);

// Every line of slot's text: its description, the degree lines from Show_First and, with
// Note_Names and at least one note, an empty line and the note names. An error while listing
// keeps the lines made so far and ends them with one line that names the error.
std::vector<std::string> Lines(int32_t slot, bool note_names);

}  // namespace Scale_Window_Listing
