// What the "User Options" window's OK and Apply do, free of the GUI toolkit: the values the pages
// show and the program's current values go in, the ordered steps of Apply come out (the command
// lines, with the "when changed" rules already decided, and the few actions that are not command
// lines, each in its place). The window reads its widgets into Page_Values, takes Current_State,
// and runs the steps one by one (Option_Dialog_Pkg::Evaluate::Apply_Options), stopping after a
// failed line while stop-on-error is on, or after a cancelled one, as a command file stops; a
// Remember_* step keeps its text only when the command before it passed.
//
// Every line is sent only when its value differs from the program's (what the field of a window
// built now would show), so that OK takes no longer than the changes it makes, and a setting
// changed elsewhere while the window is open, which its untouched field follows, is not written
// back. SET NOTATION also makes NOTATION the attribute: it is sent too when the attribute chosen is
// NOTATION and the program's is another, and SET ATTRIBUTE is sent after every SET NOTATION
// unless the attribute chosen is NOTATION.
//
// The order: the Output page (frequency, notation, attribute, Sagittal form, tolerance, offset,
// first degree, interval steps, degree numbers, unit names and interval names), the
// Approximation page (maximum difference, prime limit, weighting, the N + 1 harmonicity
// coefficients and the N exponent limits), the General page's directory when it
// differs, the interval-names file when it differs, and the attribute list of the Edit Dialog page
// when it was modified. The later pages put their steps among them: the Synth page's model after the
// Approximation page, then the MIDI page's mapping values (reference frequency and key, middle
// key), the Synth page's device ID and preset, the MIDI page's channels and the three blocking
// flags; the Graph page's decimals before the attribute list. The Font page has none: its font is
// applied apart (Apply_Font).
//
// Number images: an integer image of a value of 0 or more keeps one leading blank where the line
// says so ("set explimit 3 0  0"), a fixed-point image likewise ("set tolerance 0.3333").
//
// Also here: the rows of the Output page's attribute-parameter row (Attribute_Parameter_Row) and
// the numbers the Approximation page's buttons write (the Approximation_Fill_* routines).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/scale_attribute.hpp"

namespace Option_Dialog_Pkg::Evaluate {

// " on" or " off", with the leading blank.
std::string On_Off_Image(bool flag);
// The decimal image of N with one leading blank when N is 0 or more (" 7", "-31").
std::string Integer_Image(int64_t n);

enum class Step_Kind {
    Command,                     // run Line
    Save_Frequency_History,      // store the base-frequency history (prefix "Option_Dialog_Freq_")
    Set_Sagittal_Form,           // the Sagittal form from the page's radio buttons, set directly
    Update_Attribute_Parameter,  // the parameter row relabelled for the current attribute
    Remember_Maxdiff,            // the new maximum difference (cents, 4 decimals) at the history's front
    Remember_Weighting,          // the weighting entry's text remembered in its history
    Remember_Coefficient,        // coefficient entry Index remembered in its history
    Prime_Limit_Failure,         // the prime-limit text is no integer: Apply skips the rest here
    Remember_Int_File,           // the interval-name-file entry in its history, the setting Int_File
    Save_Attribute_List,         // "editattr.par" written from the page, parsed, the error line set
    Store_Default_Synth,         // the setting Default_Synth := Index (after "set synthesizer" passed)
    Remember_Map_Frequency,      // the reference-frequency entry's text remembered in its history
    Store_Device_Id,             // the setting MIDI_Device_Id := Index (after "set device_id" passed)
    Hand_Excluded_Channels,      // the sound output excludes the channels of Line at once
    Store_Plot_Decimals,         // the setting Plot_Aft := Index
};

struct Step {
    Step_Kind kind = Step_Kind::Command;
    std::string line;  // Command: the line
    int index = 0;     // Remember_Coefficient: 0 .. N; the Store_* steps: the value
    bool operator==(const Step&) const = default;
};

// The Synth and MIDI pages' values.
struct Midi_Values {
    std::string model_prefix;         // the model list's active row before its first colon ("112")
    std::string reference_frequency;  // a ratio or a decimal number
    int32_t reference_key = 60;
    int32_t middle_key = 60;
    int32_t device_id = 127;
    int32_t preset = 0;
    std::string excluded_channels;
    // The "Block messages:" checks: active blocks that kind of message.
    bool block_controller = false;
    bool block_pitch_bend = false;
    bool block_program = false;
};

// The widgets' values, as Apply reads them (texts in the program's encoding).
struct Page_Values {
    // Output page.
    std::string frequency;
    std::string notation;
    std::string attribute;
    std::string parameter;             // the parameter entry's text
    std::string interval_steps_text;   // the interval-steps spin button's text
    double tolerance = 1.0 / 3.0;
    std::string offset;
    int32_t first_degree = 0;
    int32_t interval_steps = -1;
    bool degree_numbers = true;
    bool unit_names = true;
    bool interval_names = true;
    std::string interval_name_file;
    // Approximation page.
    std::string maxdiff;
    std::string weighting;
    std::string prime_limit;
    std::vector<std::string> coefficients;  // 0 .. N
    std::vector<int32_t> lower_limits;      // 1 .. N (element 0 unused)
    std::vector<int32_t> upper_limits;      // 1 .. N (element 0 unused)
    // General page.
    std::string folder;
    // Edit Dialog page.
    bool attribute_list_modified = false;
    // The Synth and MIDI pages (none: Apply has no steps of theirs).
    std::optional<Midi_Values> midi;
    // The Graph page's decimals (none: not stored).
    std::optional<int32_t> plot_decimals;
};

// The program's values that the "when changed" rules compare with: for the Output and
// Approximation pages as their fields show them.
struct Program_State {
    std::string frequency = "261.625565";   // six decimals
    std::string notation_code = "E12";      // the current system's code
    Scale_Attribute::Attribute attribute = Scale_Attribute::Attribute::CENTS;
    std::string attribute_parameter;        // the parameter row's text for that attribute
    double tolerance = 1.0 / 3.0;
    std::string offset = "C";               // the offset named in the page's notation
    std::string maxdiff = "0.0000";         // cents, four decimals
    std::string weighting = "1.0000";       // four decimals
    std::vector<std::string> coefficients;  // 0 .. N, six decimals
    std::vector<int32_t> lower_limits;      // 1 .. N (element 0 unused)
    std::vector<int32_t> upper_limits;      // 1 .. N (element 0 unused)
    int32_t first_degree = 0;
    int32_t interval_steps = -1;
    bool degree_numbers = true;
    bool unit_names = true;
    bool interval_names = true;
    int32_t prime_limit = 29;          // the prime at the current prime-limit index
    std::vector<int32_t> primes;       // 0 .. N: 1, 2, 3, 5 ...
    std::string directory;             // the current working directory
    std::string interval_name_file;
    // The Synth and MIDI pages' comparisons.
    int32_t synth_model = 0;
    double reference_frequency = 261.6255653005986;
    int32_t reference_key = 60;
    int32_t middle_key = 60;
    int32_t device_id = 127;
    int32_t preset = 0;
    std::string excluded_channels;
    // SET CONTROLLER, SET PITCH_BEND and SET PROGRAM: on passes that kind of message.
    bool controller_messages = true;
    bool pitch_bend_messages = true;
    bool program_messages = true;
};

// The program's values now, the offset named in the system that Notation_Text names (the
// current one when it names none).
Program_State Current_State(std::string_view notation_text = {});

// The attribute that the special cases of Apply take: the whole keyword of the text, CENTS for any
// other text.
Scale_Attribute::Attribute Attribute_Of(std::string_view text);
// The parameter that Apply sends: the notation entry's text for NOTATION, the interval-steps text
// for INTERVAL, else the parameter entry's text. The window shows it in the parameter entry.
std::string Effective_Parameter(const Page_Values& values);

// The steps of Apply in their order.
std::vector<Step> Apply_Plan(const Page_Values& values, const Program_State& state);
// The Synth page's model choice (also the first step of its export buttons): "set synthesizer "
// and the prefix, then Default_Synth stored, when the prefix names another model than Current;
// nothing when it is the current model or names no number.
std::vector<Step> Default_Synth_Plan(std::string_view model_prefix, int32_t current);

// ---- The Synth page's model list ----

// Row R of the list (File_Models models read from "synth.par"): 0 .. File_Models are those
// models, the rows after them the built-in models from 101 on.
int32_t Model_Of_Row(int row, int file_models);
// The row of the model (100, the search's "use a .orv file", is row 0); -1 for no model of the list.
int Row_Of_Model(int32_t model, int file_models);

// The integer of a text: an optional sign and decimal digits, blanks around them; nothing for any
// other text or a number outside 32 bits.
std::optional<int32_t> Integer_Of(std::string_view text);
// True when N is a prime.
bool Is_Prime(int64_t n);
// Check_Values's test of its texts: the base frequency not empty, the prime limit an integer that
// is a prime, the MIDI reference frequency (when given) a ratio or a decimal number.
bool Values_Valid(std::string_view frequency, std::string_view prime_limit, std::optional<std::string_view> reference_frequency);

// ---- The attribute-parameter row of the Output page ----

enum class Row_Sensitivity { All, Entry, Help, None };

struct Parameter_Row {
    std::string leading;   // English: translated by the window
    std::string text;      // the entry's text
    std::string tooltip;   // English, or for NOTATION the system's title
    std::string trailing;  // English
    std::string help;      // the help button's subject
    Row_Sensitivity sensitive = Row_Sensitivity::None;
    bool editable = true;  // INTERVAL: the entry shows the interval steps and is not editable
    bool leading_sensitive = false;
    bool operator==(const Parameter_Row&) const = default;
};

// The row for the attribute (program values read now); Interval_Steps_Text is the interval-steps
// spin button's text, which INTERVAL shows.
Parameter_Row Attribute_Parameter_Row(Scale_Attribute::Attribute attribute, std::string_view interval_steps_text);

// ---- The Approximation page's buttons ----

// Texts with 6 decimals, blanks trimmed.
std::string Six_Decimals(double x);
// The coefficient defaults for row K (prime P, current coefficient C) in the order they go into
// the history: row 0 "1.000000" "0.500000" "0.000000"; row 1 "2.000000" "1.000000" "1.000000"
// "0.000000"; a later row the indigestibility, log2 p, c, p, p - 1, "1.000000", "0.000000".
std::vector<std::string> Coefficient_Defaults(int k, int32_t p, double c);
enum class Coefficient_Fill { Reciprocate, Square_Root, Indigestibility, Log2, Prime, One };
// The coefficient entries' texts after the button (Texts: 0 .. N, Primes: 0 .. N with p(0) = 1).
std::vector<std::string> Fill_Coefficients(Coefficient_Fill fill, const std::vector<std::string>& texts,
                                           const std::vector<int32_t>& primes);
enum class Exponent_Fill { Maximum, One, Zero };
// The exponent spins after the button; prime index 1 (prime 2) is left by One and Zero.
void Fill_Exponents(Exponent_Fill fill, const std::vector<int32_t>& primes, std::vector<int32_t>& lower,
                    std::vector<int32_t>& upper);

}  // namespace Option_Dialog_Pkg::Evaluate
