// The scale editor's working data and its grid, free of the GUI toolkit: what the window
// ("Edit Current Scale", dialogs/edit/edit2_dialog) shows and how it goes back to the current
// scale.
//
// The editor never edits the current scale: it works on Working_Scale, a copy, with a one-step
// Backup_Scale; Apply_Edits copies the working scale and the description into the current scale
// with one undo entry. Keep_Edits (set by the options window while it builds the editor again)
// keeps the working and backup scales and the microcomma through a new window.
//
// The grid has one row per degree 0 .. N of the working scale and, with C extra attribute
// columns ("editattr.par", gui/edit_attributes), 2C + 9 model columns:
//   0 degree, 1 pitch text, 2 size in octaves (sort key of Pitch and Cents), 3 cents text,
//   2k + 4 and 2k + 5 the sort value and the text of attribute column k (0 .. C; column 0 is the
//   current attribute), 2C + 6 the interval name, 2C + 7 the Cents cell's background colour and
//   2C + 8 that of the first INTERVAL column (both "#RRGGBB", written only with
//   Edit_Cents_Background).
// Fill_Row gives one row's cells; the window writes them into its store. A cell whose attribute
// fails with a math error ends its row: the cells after it stay unwritten. GUI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/edit_attributes.hpp"
#include "gui/edit_settings.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Edit2_Dialog_Pkg::Callbacks {

// ---- Working data ----

// The scales of the capacity of the current scale, empty until first loaded.
Scale_Bounded::Scale& Working_Scale();
Scale_Bounded::Scale& Backup_Scale();

inline bool Keep_Edits = false;
// True while the editor's window exists (the options window closes and reopens it around Apply).
inline bool Editor_Window_Open = false;
inline Pitches::Pitch Microcomma = Pitches::Unison;
// The degree that the pitch slider edits; 0 when nothing was selected.
inline int32_t Last_Selected = 0;
// Modes that outlive the window (the value entry's and the Play toggle's).
inline bool Interval_Mode = false;
inline bool Relative_Mode = false;
inline bool Play_On = false;
// The description that goes with the working scale, as shown (kept through a re-creation).
inline std::string Working_Description;
// The MIDI channel that sounds each degree while Play is on (-1: none).
std::vector<int32_t>& Note_Channel();

// The model's part of building the window: the column flags reset, both settings groups read,
// and unless Keep_Edits the working scale loaded from the current scale, the backup taken and
// the microcomma read from Edit_Microcomma.
void Init_Model();
// Working_Scale := the current scale, Working_Description := its description for display.
void Load_From_Current();
void Save_Backup();
// The current scale := the working scale (after Scale_Desktop::Save_For_Undo), the scale-changed
// flag, the description (in the program's encoding; line feeds become blanks), the deferred
// lines flushed, with Edit_Autoassume the line assume "<home>/intnam.par", the refresh of the
// open windows (which reloads the editor only while Edit_Apply_Immediate is off) and "show
// scale".
void Apply_Edits(std::string_view description);
// Only the description, as OK does while Edit_Apply_Immediate is on.
void Apply_Description(std::string_view description);

// ---- Columns ----

inline int Value_Column(int k) { return 2 * k + 4; }
inline int Text_Column(int k) { return 2 * k + 5; }
inline int Name_Column(int c) { return 2 * c + 6; }
inline int Cents_Colour_Column(int c) { return 2 * c + 7; }
inline int Interval_Colour_Column(int c) { return 2 * c + 8; }
inline int Model_Column_Count(int c) { return 2 * c + 9; }
inline constexpr int Size_Column = 2;

// The grid's C: the extra attribute columns in use (the list's count, lowered by Set_Up_Columns
// when a column cannot be set up).
inline int Column_Count = 0;
// The attribute list that the grid shows (gui/edit_attributes).
Attribute_List& Columns();
// Reads "editattr.par" again and takes its count as C.
void Read_Columns();
// Column 0 := the current attribute (and notation); each NOTATION column's system resolved from
// its text ("En", "SAn" by the current scale's note count; a Sagittal system without symbol
// data gives E494); a column that cannot be set up makes C := k - 1.
void Set_Up_Columns();
// The least common multiples of MULTIPLE and SUBMULTIPLE columns and Whole_Grid_Dependent,
// computed once per rebuild or full refresh.
void Prepare_Attribute_Columns();
// True when a cell of one row depends on other degrees (MULTIPLE, SUBMULTIPLE, INTERVAL).
inline bool Whole_Grid_Dependent = false;

Scale_Attribute::Attribute Kind_Of(int k);
// The header text: a notation column's system code, else the attribute keyword in upper case.
std::string Column_Header(int k);
// The header tooltip: a notation column's system title, else the attribute's description.
std::string Column_Description(int k);
// The model column that sorts view column K; -1 for none (NONE).
int Sort_Column(int k);
// Whether view column K shows (column 0 not for CENTS and NONE; JI notation columns not for a
// scale that is not all ratios while Edit_Hide_Ji is on).
bool Column_Visible(int k);
// The real parameters of column K of that kind: its own, or for column 0 those of SET
// ATTRIBUTE (the factor of FACTOR, RECIPROCAL; the unit of OCTAVE).
double Linear_Factor_Of(int k, Scale_Attribute::Attribute kind);
double Log_Unit_Of(int k, Scale_Attribute::Attribute kind);
// The degree step of INTERVAL column K (its parameter, else SET INT_STEPS).
int32_t Interval_Step_Of(int k);
// The SET TOLERANCE value with Edit_Use_Tolerance, else 2.0.
double Naming_Tolerance();

// ---- Rows ----

struct Cell {
    std::string Text;   // at most 60 characters
    double Value = 0.0; // sort value
    double Size = 0.0;  // octaves, for the colour
};

struct Grid_Row {
    int32_t Degree = 0;
    std::string Pitch;
    double Octaves = 0.0;
    std::string Cents;
    std::string Name;
    // Cells 0 .. C; a cell not computed (column 0 hidden, or the row ended by a math error) is
    // empty and stays unwritten.
    std::vector<std::optional<Cell>> Cells;
    std::string Cents_Colour;     // empty: not written
    std::string Interval_Colour;  // empty: not written
};

// One attribute cell of degree D, pitch P in column K of that kind.
Cell Attribute_Cell(Scale_Attribute::Attribute kind, int k, const Pitches::Pitch& p, int32_t d);
// Every model column of the row of degree D.
Grid_Row Fill_Row(int32_t d);

// While a Fill_Pass lives (one filling of the whole grid, when nothing else changes), Fill_Row
// computes the interval name and each notation column's note name once per distinct pitch; the
// first pass made holds, a nested one changes nothing. Outside of one, every row computes its own.
struct Name_Cache;
class Fill_Pass {
public:
    Fill_Pass();
    ~Fill_Pass();
    Fill_Pass(const Fill_Pass&) = delete;
    Fill_Pass& operator=(const Fill_Pass&) = delete;

private:
    std::unique_ptr<Name_Cache> names_;
};

// A cell of another row that a change of one degree rewrites.
struct Dependent_Cell {
    int32_t Degree = 0;
    int Column = 0;  // the attribute column k
    Cell Value;
};
// The INTERVAL cells of other rows that depend on degree D (row 0 beside row N, and the row a
// step S below D).
std::vector<Dependent_Cell> Dependent_Cells(int32_t d);

// ---- Colours ----

// The piecewise stretch of an octave fraction F (0 .. 1) onto the hue circle.
double Hue_Spread(double f);
// The colour of a size in octaves, "#RRGGBB" by Edit_Col_Hue, Edit_Col_Oct, Edit_Col_Saturation
// and Edit_Col_Value.
std::string Pitch_Colour(double octaves);

// ---- Nearest pitch ----

// The degree 1 .. N nearest to the pitch that the text reads as (Scale_Desktop::Pitch_Parameter,
// whose errors pass); nothing when N is 0 or Edit_Auto_Select is off.
std::optional<int32_t> Nearest_Pitch_Degree(std::string_view text);

}  // namespace Edit2_Dialog_Pkg::Callbacks
