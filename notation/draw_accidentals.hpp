// Accidental glyphs: how a note name is cut into its letter part (drawn as text) and its
// accidental tokens, each drawn as a small PNG image of the home directory's folder "html".
// This half holds everything that needs no toolkit: the glyph tables, the cutting of names, the
// file names of the glyphs, the numbering of the Sagittal glyphs in order of first use, the
// staff's reordering of accidentals and the HTML form of a name. The cairo drawing lives in
// gui/draw_accidentals_cairo.hpp.
//
// Glyph numbers run 1 .. 296: 1 .. 56 the conventional glyphs of fixed tables, 57 .. 296 the
// Sagittal glyphs, numbered as they are first loaded; 0 means "no image, draw the character as
// text". A Sagittal glyph keeps its number and its advance for the rest of the run. Nothing here
// fails to its caller for a glyph it cannot have: the character is then drawn as text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"
#include "notation/pitch_notations.hpp"

namespace Draw_Accidentals {

// A Sagittal token has a character without a file-name fragment, is longer than 8 characters,
// or its fragments exceed 16 letters.
ORVEL_ERROR(No_Sa_File, "DRAW_ACCIDENTALS.NO_SA_FILE");

namespace Sa_Mapping {
ORVEL_ERROR(Overflow, "DRAW_ACCIDENTALS.SA_MAPPING.OVERFLOW");
ORVEL_ERROR(Multiple_Binding, "DRAW_ACCIDENTALS.SA_MAPPING.MULTIPLE_BINDING");
ORVEL_ERROR(Domain_Is_Not_Bound, "DRAW_ACCIDENTALS.SA_MAPPING.DOMAIN_IS_NOT_BOUND");
}  // namespace Sa_Mapping

inline constexpr int Conventional_Glyphs = 56;
inline constexpr int First_Sagittal_Glyph = 57;
inline constexpr int Last_Glyph = 296;
inline constexpr int Sagittal_Capacity = Last_Glyph - First_Sagittal_Glyph + 1;  // 240

// The module's start: Staff_Apotome_After from the settings (default true), the Sagittal map
// and the glyph store emptied. Running it again restores the start state.
void Initialize();

// The setting Staff_Apotome_After as read at Initialize; tests set it in-process.
bool Staff_Apotome_After();
void Set_Staff_Apotome_After(bool Value);

// The file name (without ".png") and the advance in pixels of a conventional glyph 1 .. 56
// (glyphs 39 and 40 have neither: empty name, advance 0). CONSTRAINT_ERROR outside 1 .. 56.
std::string_view Conventional_File_Stem(int Glyph);
int Conventional_Advance(int Glyph);

// The advance of any glyph: the table's for 1 .. 56; the loaded image's width plus 2 for a
// Sagittal glyph; 0 for a number not given out.
int Advance_Of(int Glyph);

// The number of characters of Name's letter part (0 when the name begins with an accidental).
int Letter_Part_Length(std::string_view Name, Pitch_Notations::Notation_Code System);

// The letter part as it is drawn: in W9, W13, W16, W18 and W23 the letter part "Alpha" or "Al",
// "Beta" or "Be", "Gamma" or "Ga", "Delta" or "De", "Epsilon" or "Ep" becomes the Greek small
// letter in UTF-8; everything else is returned unchanged.
std::string Greek_Label(std::string_view Letters, Pitch_Notations::Notation_Code System);

// The next token of an accidental text at the 0-based index Pos: its glyph number (0 for none)
// and the index after it (Pos itself when there is no glyph). Load true loads a Sagittal glyph
// that is not known yet; Load false gives every Sagittal token the number 57 untouched.
struct Token {
    int Glyph = 0;
    int Next = 0;
};
Token Next_Glyph(std::string_view Text, int Pos, Pitch_Notations::Notation_Code System, bool Load);

// The file name of a Sagittal token's glyph followed by Suffix, in the home directory's folder
// "html" when Full_Path is true. No_Sa_File when the token cannot be named.
std::string Sagittal_Glyph_Names(std::string_view Symbol, std::string_view Suffix, bool Full_Path);

// The glyph number of a Sagittal token: 57 when Load is false; else its number when known, or
// the next free number after its image file has been read. Persist_Exceptions::OPEN_ERROR when
// the file cannot be read, No_Sa_File when the token cannot be named, Sa_Mapping::Overflow
// after 240 distinct tokens; nothing is stored then.
int Sagittal_Glyph_Index(std::string_view Token, bool Load);

// The file name of a glyph with ".png", in the folder "html" when Full_Path is true; the
// empty text for a number that names no file.
std::string Glyph_File_Name(int Glyph, bool Full_Path);

// The token text of a Sagittal glyph number (empty for a number not given out).
std::string Sagittal_Token_Of(int Glyph);

// The accidental text reordered for the staff: the leading run of apotome characters moved to
// the end (when Staff_Apotome_After holds and the system is not LT).
std::string Apotome_To_End(std::string_view Text, Pitch_Notations::Notation_Code System);

// The HTML form of one or more note names separated by blanks: letters as escaped text, blanks
// as "&nbsp;", accidental tokens as image elements; at most 1024 characters.
std::string Note_Label_Html(Pitch_Notations::Notation_Code System, std::string_view Text);

// What a note name is drawn as: its letter part (after Greek_Label) and its accidental items in
// order; an item is a glyph with its token's text, or (Glyph 0) one character drawn as text.
struct Label_Item {
    int Glyph = 0;
    std::string Text;
};
struct Label_Plan {
    std::string Letters;
    std::vector<Label_Item> Items;
};
// Load as for Next_Glyph.
std::vector<Label_Item> Accidental_Items(std::string_view Text, Pitch_Notations::Notation_Code System, bool Load);
Label_Plan Plan_Note_Label(std::string_view Name, Pitch_Notations::Notation_Code System, bool Load);
// The advance after item I of Items: the glyph's advance, 5 only where a following "<" or ">"
// tucks under glyphs 44 and 9, 43 and 8. Not used for text items.
int Item_Advance(const std::vector<Label_Item>& Items, size_t I);

// Reads a Sagittal glyph's image file when it is first used and gives its width in pixels;
// raises Persist_Exceptions::OPEN_ERROR when it cannot be read. The default reads the header of
// the PNG file; the cairo drawing installs one that also keeps the image for drawing, under
// the glyph number given.
using Image_Reader = std::function<int(const std::string& Path, int Glyph)>;
void Set_Image_Reader(Image_Reader Reader);
// The width of a PNG file from its header; OPEN_ERROR when it is missing or not a PNG file.
int Png_Width(const std::string& Path);

}  // namespace Draw_Accidentals
