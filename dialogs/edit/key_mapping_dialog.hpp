// The "Key To Mapping" dialog (Edit > _Key to mapping, which opens it only on a scale that is not
// empty): a twelve-key keyboard mapping of the current scale for a key signature, its notes
// found by their names in a notation system. Apply (and OK, which then closes whatever the
// outcome) submits
//   "key/mapping <signature image> <notation text>"
// the signature the row number minus 7 as an integer image (a blank before a number that is not
// negative: row 9 gives "key/mapping  2 E12", row 4 "key/mapping -3 E12"), the notation text as
// typed. The dialog checks nothing and reads no outcome: the command reports its own errors.
// "Show _Mapping" runs "show mapping".
//
// The row last applied (Signature_Row, 0 .. 14, C major at first) is kept for the run and chosen
// again when the dialog is built anew; Cancel and closing leave it. No refresh routine, no
// stored geometry. Window registry: "Key_Mapping_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/comboboxtext.h>

#include <array>
#include <string_view>

#include "dialogs/dialog_base.hpp"
#include "gui/not_entry.hpp"

namespace Key_Mapping_Dialog_Pkg {

class Key_Mapping_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::ComboBoxText* Signature_Combo = nullptr;
    Not_Entry_Pkg::Not_Entry_Record* Notation_Combo = nullptr;
    Gtk::Button* Show_Mapping_Button = nullptr;
};

// The key signatures, from seven flats (row 0) to seven sharps (row 14); each text is 12
// characters: the major key, the relative minor and the count of flats or sharps.
inline constexpr std::array<std::string_view, 15> Signature_Texts = {
    "Cb  Abm: 7 b", "Gb  Ebm: 6 b", "Db  Bbm: 5 b", "Ab  Fm: 4 b ", "Eb  Cm: 3 b ",
    "Bb  Gm: 2 b ", "F   Dm: 1 b ", "C   Am      ", "G   Em: 1 # ", "D   Bm: 2 # ",
    "A   F#m: 3 #", "E   C#m: 4 #", "B   G#m: 5 #", "F#  D#m: 6 #", "C#  A#m: 7 #"};
inline constexpr int C_Major_Row = 7;

// The row last applied; kept for the run, not stored.
inline int Signature_Row = C_Major_Row;

// The open dialog, or nullptr.
Key_Mapping_Dialog_Record* Key_Mapping_Dialog();
void Show_Dialog();
void Install();

namespace Callbacks {
// Remembers the active row and submits the KEY/MAPPING line.
void Apply();
}  // namespace Callbacks

}  // namespace Key_Mapping_Dialog_Pkg
