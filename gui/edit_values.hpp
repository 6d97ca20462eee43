// The scale editor's editing, free of the GUI toolkit: how the value entry's text becomes a list
// of values, the feedback the entry gives while the user types, and the engine of Append, Insert
// and Replace, the cell edits and the selection actions, all on the working scale of
// gui/edit_grid with its one-step backup.
//
// Value texts. The first character, compared without case, chooses the reading: 'e' one
// expression of the pitch calculator (the caller evaluates it), 'f' linear factors ("f1.5" is
// 3/2), 'l' logarithmic factors ("l0.5" is 600 cents, "l-0.5" -600 cents: its minus is kept),
// 'z' frequencies in Hz (divided by the base frequency where they are used; a minus subtracts in
// interval and change mode, and is dropped in pitch mode), anything else a pitch list ("3/2 5/4
// , 7/4", "4:5:6", "|-1 1>", "$1").
//
// The engine raises what its readers raise (SCALE_DESKTOP.PARAMETER_ERROR for a text that does
// not read, SCALE_DESKTOP.PITCH_NO_ERROR for a pitch memory that does not exist,
// SCALE_BOUNDED.OVERFLOW when the scale is full, MATH_EXCEPTIONS.COMPUTE_ERROR of a size no real
// can hold); a value or cell edit that would give a pitch not above 0 is PARAMETER_ERROR too, and
// the working scale stays as it was; so is a new base (degree 0 set, or a value inserted before
// it) from which another degree would have no finite pitch above 0 (9/8 over 2 ** -1031). A failure part way through a list keeps what was done before
// it; the backup holds the state before the action. Questions are asked through the caller's
// function. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_attribute.hpp"

namespace Edit2_Dialog_Pkg::Callbacks {

// ---- Values ----

enum class Value_Form { Expression, Linear, Logarithmic, Frequency, List };
enum class Entry_Mode { Pitch, Interval, Change };

// The form that the first character of the text chooses.
Value_Form Form_Of(std::string_view text);

struct Value_List {
    Value_Form Form = Value_Form::List;
    // The values in list order; for Frequency the frequencies in Hz, as ratios v/1.
    std::vector<Pitches::Pitch> Values;
    // One flag per value: its token began with '-' (Flag_Negatives).
    std::vector<bool> Minus;
    int32_t Count() const { return static_cast<int32_t>(Values.size()); }
};

// The evaluator of an 'e' text (the rest of the text after the prefix); it reports its own errors
// and raises to end the action.
using Expression_Reader = std::function<Pitches::Pitch(std::string_view)>;

// Reads the text's values. PARAMETER_ERROR when they do not read; a text without values is an
// empty list.
Value_List Read_Values(std::string_view text, const Expression_Reader& expression);
// Flags(i) := the i-th token of the text after its prefix begins with '-', i = 1 .. N, the tokens
// separated by runs of blank, ':', ',', '(', ')', tab, LF and CR. Flags is indexed 0 .. N - 1.
void Flag_Negatives(std::string_view text, int32_t n, std::vector<bool>& flags);

// What the entry shows while the user types: its tooltip, and the icon for the prefix of a text
// that is not one pitch ("" removes the icon; nothing leaves it as it is). Icon names are the
// stock names "gtk-forkhz" and "gtk-calc" and the image files "numberf.png" and "numberl.png".
struct Entry_Feedback {
    std::string Tooltip;
    std::optional<std::string> Icon;
    std::optional<Pitches::Pitch> Value;  // the text read as one pitch
};
Entry_Feedback Feedback_Of(std::string_view text);
// The entry's help text, translated.
std::string Value_Help();

// ---- Append, insert, replace ----

struct Edit_Request {
    std::string Text;                 // the entry text
    Entry_Mode Mode = Entry_Mode::Pitch;
    std::vector<bool> Selected;       // a copy of Selected_Flags, per degree
    double Base_Frequency = 261.6255653005986;
    Expression_Reader Expression;
    // A question with OK and Cancel; true for OK.
    std::function<bool(const std::string& question)> Ask;
    // The question whether the base frequency is to become F Hz (Ask_Base_Frequency).
    std::function<void(double f)> Ask_Base_Frequency;
};

struct Edit_Result {
    bool Done = false;          // the working scale was changed (the backup taken)
    bool Remember = false;      // the entry text joins the history
    bool Clear_Entry = false;   // the entry is emptied
    int32_t First_New = -1;     // Append: the first appended degree
    std::vector<int32_t> Changed;  // Replace: the degrees given new pitches, ascending
};

int32_t Selected_Count(const std::vector<bool>& selected);
// The first selected degree, or -1.
int32_t First_Flagged(const std::vector<bool>& selected);

Edit_Result Append_Values(const Edit_Request& request);
Edit_Result Insert_Values(const Edit_Request& request);
Edit_Result Replace_Values(const Edit_Request& request);

// W + d(v), or W - d(v) with the minus flag; d(v) = v / B. PARAMETER_ERROR when the result is
// not above 0.
Pitches::Pitch Shifted(const Pitches::Pitch& w, const Pitches::Pitch& hz, bool minus, double base_frequency);
// The size of W times the size of V.
Pitches::Pitch Scaled(const Pitches::Pitch& w, const Pitches::Pitch& v);
// "Change the base frequency to " and F with 6 decimals and " Hz?", translated; and the command
// line that its OK runs.
std::string Base_Frequency_Question(double f);
std::string Base_Frequency_Command(double f);

// ---- Cell edits ----

// The pitch that a text typed into attribute column K (of kind Kind) of degree D's row gives.
// PARAMETER_ERROR when the text does not read or gives no pitch above 0 (nor a finite one).
Pitches::Pitch Cell_Pitch(Scale_Attribute::Attribute kind, int k, std::string_view text, int32_t d);
// Whether column K's kind can be edited, and with which reader.
bool Is_Editable_Kind(Scale_Attribute::Attribute kind);
// The working scale's degree D := P (backup first). False, and nothing done, when D holds a ratio
// whose size P repeats within 9e-8 octaves. PARAMETER_ERROR for a P not above 0, and for a base
// P from which another degree would have no finite pitch (the scale as it was).
bool Set_Edited_Pitch_Model(int32_t d, const Pitches::Pitch& p);
// A Deg cell set to U on the row of T: exchange T and U, or with U = Count + 1 move T's pitch to
// the end. Nothing (false) when U is negative, equal to T or above Count + 1.
bool Move_Degree(int32_t t, int32_t u);

// ---- Selection actions ----

// The image of a pitch as the editor copies it: no unit, 5 decimals, blanks around removed.
std::string Copy_Image(const Pitches::Pitch& p);
// The texts (Pitches::Image, no unit, 5 decimals) of the flagged degrees from First to Count.
std::string Flagged_Pitches_Text(const std::vector<bool>& selected, int32_t first);
// Deletes degree d of 1 .. Count when (Keep_Selected xor flagged), and degree 0 when it is flagged
// and Keep_Selected is false; returns the texts of the deleted degrees 1 .. Count (Copy_Image).
// The backup is taken first.
std::vector<std::string> Delete_Degrees(const std::vector<bool>& selected, bool keep_selected);
// Degrees 1 .. Count (all, or the flagged ones when any is) become cents pitches of the same ratio.
void Unrationalize_Degrees(const std::vector<bool>& selected);
// Each flagged degree, from Count down to 0, times F.
void Multiply_Flagged(const std::vector<bool>& selected, const Pitches::Pitch& f);
// Pitch memory 1, or the microcomma when that memory holds 1/1.
Pitches::Pitch Comma_Step();
// The editor's undo: working and backup scales exchange. Returns the flagged degrees 1 .. Count
// whose pitches differ, when the count stays (they sound again); Same_Count tells which case.
struct Undo_Result {
    bool Same_Count = false;
    std::vector<int32_t> Changed;
};
Undo_Result Undo_Model(const std::vector<bool>& selected);

}  // namespace Edit2_Dialog_Pkg::Callbacks
