/*
 * Turns the values entered in the options window into an ordered list of steps, which a caller
 * then has to carry out. Current_State copies the program's settings into a Program_State, writing
 * numbers in the form that Apply_Plan later compares with the field texts. Apply_Plan sets the two
 * side by side and returns commands for the differences, mixed with steps that are not command
 * lines. The order of that list matters, because a later command can depend on what an earlier one
 * replaced. The rest supplies the texts of the attribute-parameter row, the mapping between list
 * rows and synthesizer models, and the fills behind the Approximation page's buttons.
 */
#include "dialogs/edit/option_dialog_plan.hpp"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/general/scale_callbacks_set_commands.hpp"
#include "model/note_map.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "tuning/tuning_standards.hpp"

namespace Option_Dialog_Pkg::Evaluate {

namespace {

using Scale_Attribute::Attribute;

// Removes spaces only, not tabs. A text of nothing but spaces becomes empty, which Apply_Plan uses
// to recognise a blank notation field.
std::string Without_Leading_Blanks(std::string text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Fixed(double x, int decimals) { return Without_Leading_Blanks(Scale_Math::Float_Image(x, decimals)); }

// Bare digits, for places where the command text already ends in a blank or the number stands
// alone in a field. Integer_Image is the counterpart that brings its own blank.
std::string Trimmed_Integer(int64_t n) { return std::to_string(n); }

// Whether a field's text says what the program's value, shown as Image, says: the same text, or
// a number (a decimal or a ratio) whose image of as many decimals is Image. A text that reads as
// no number differs unless it is Image itself.
bool Same_Value(std::string_view text, std::string_view image) {
    // Identical texts match without being parsed, so two empty texts are equal.
    if (text == image) return true;
    const std::size_t point = image.find('.');
    // The precision comes from the image itself: "440.000000" has 10 characters and its point at
    // index 3, so 10 - 3 - 1 = 6 decimals. A field text "440" is then written as "440.000000" and
    // counts as unchanged. Digits beyond the image's precision are rounded away before the
    // comparison.
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(image.size() - point - 1);
    try {
        return Fixed(Scale_Math::Ratio_Value(Text_View(text)), decimals) == image;
    } catch (const Orvel_Error&) {
        return false;
    }
}

// Appends an interpreter line, with index 0. The overload below appends a step without text, whose
// index carries a number such as a coefficient's position or a device id.
void Add(std::vector<Step>& steps, std::string line) { steps.push_back({Step_Kind::Command, std::move(line), 0}); }
void Add(std::vector<Step>& steps, Step_Kind kind, int index = 0) { steps.push_back({kind, {}, index}); }

}  // namespace

// The leading blank belongs to the result, so callers append it directly to the verb: "set index"
// becomes "set index on".
std::string On_Off_Image(bool flag) { return flag ? " on" : " off"; }

// Keeps a column for the sign: 5 gives " 5" and -5 gives "-5". Only a non-negative number
// therefore separates itself from the word before it.
std::string Integer_Image(int64_t n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

std::string Six_Decimals(double x) { return Fixed(x, 6); }

// The notation text decides only how the offset is written; the rest is read from the program's
// settings as they stand. Take the snapshot before any step of a plan runs, otherwise the
// differences to be sent are already gone.
Program_State Current_State(std::string_view notation_text) {
    Program_State state;
    state.frequency = Six_Decimals(Scale_Desktop::Base_Frequency);
    state.notation_code = Pitch_Notations::Current_Code();
    state.attribute = Scale_Desktop::Current_Attribute;
    state.tolerance = Scale_Desktop::Tolerance;
    Pitch_Notations::Notation_Code system = Pitch_Notations::Current_Notation;
    try {
        system = Pitch_Notations::Value_Of_Code(notation_text);
    } catch (const Orvel_Error&) {
        // Named no system: the current one.
    }
    // Written in the system chosen in the window, not necessarily the current one, because
    // Apply_Plan compares the offset as plain text and the same pitch looks different in another
    // notation.
    state.offset = Without_Leading_Blanks(
        Pitch_Notations::Scale_Notation_Check(Scale_Desktop::Offset_Pitch, system, Pitches::Unison, 0.3333));
    state.maxdiff = Without_Leading_Blanks(Scale_Math::Cents_Image(Scale_Desktop::Max_Diff, 4, false));
    state.weighting = Fixed(Scale_Callbacks::Weighting_Factor, 4);
    state.first_degree = Scale_Desktop::Show_First;
    state.interval_steps = Scale_Desktop::Int_Steps;
    state.degree_numbers = Scale_Callbacks::Show_Index;
    state.unit_names = Scale_Callbacks::Show_Unit;
    state.interval_names = Scale_Callbacks::Show_Interval_Names;
    const int32_t count = Harmonicity::Prime_Count();
    // These lists have count + 1 entries, since the indices run from 0 to count inclusive. An
    // index means the same entry in primes, coefficients and both limit lists.
    state.primes.reserve(static_cast<std::size_t>(count) + 1);
    for (int32_t i = 0; i <= count; ++i) state.primes.push_back(Harmonicity::Nth_Prime(i));
    for (int32_t i = 0; i <= count; ++i) state.coefficients.push_back(Six_Decimals(Harmonicity::Harmonicity_Coefficient(i)));
    // Slot 0 keeps the value 0 in both lists: the loop below starts at 1, as does the comparison
    // in Apply_Plan.
    state.lower_limits.assign(static_cast<std::size_t>(count) + 1, 0);
    state.upper_limits.assign(static_cast<std::size_t>(count) + 1, 0);
    for (int32_t i = 1; i <= count; ++i) {
        state.lower_limits[static_cast<std::size_t>(i)] = Harmonicity::Lower_Exponent_Limit(i);
        state.upper_limits[static_cast<std::size_t>(i)] = Harmonicity::Upper_Exponent_Limit(i);
    }
    state.prime_limit = Harmonicity::Nth_Prime(Scale_Desktop::Prime_Limit_Index);
    // With an error code current_path does not throw; on failure it returns an empty path. The
    // directory is then empty, and a non-empty folder from the window counts as a change.
    std::error_code error;
    state.directory = std::filesystem::current_path(error).string();
    state.interval_name_file = Scale_Desktop::Interval_Names_File();
    state.synth_model = Scale_Desktop::Synth_Model;
    const Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
    state.reference_frequency = Note_Map::Reference_Frequency(map);
    state.reference_key = Note_Map::Reference_Key(map);
    state.middle_key = Note_Map::Middle_Key(map);
    state.device_id = Tuning_Standards::Device_Id;
    state.preset = Tuning_Standards::Preset;
    state.excluded_channels = Scale_Desktop::Excluded_Channels();
    state.controller_messages = Scale_Callbacks::Controller_Messages;
    state.pitch_bend_messages = Scale_Callbacks::Pitch_Bend_Messages;
    state.program_messages = Scale_Callbacks::Program_Messages;
    // Has to come after attribute and interval_steps are filled in, since both are passed on. The
    // text is made by the same function that describes the row, so a parameter left alone compares
    // equal.
    state.attribute_parameter = Attribute_Parameter_Row(state.attribute, Trimmed_Integer(state.interval_steps)).text;
    return state;
}

// A text that names no attribute is treated as CENTS, so callers get a usable value. Apply_Plan
// parses the text again itself where it must tell a bad keyword from a real CENTS.
Attribute Attribute_Of(std::string_view text) {
    try {
        return Scale_Attribute::Attrib_Util::Value(Text_View(text));
    } catch (const Orvel_Error&) {
        return Attribute::CENTS;
    }
}

// For NOTATION and INTERVAL the parameter is entered in another field of the window, so the row's
// own text is passed over.
std::string Effective_Parameter(const Page_Values& values) {
    switch (Attribute_Of(values.attribute)) {
        case Attribute::NOTATION: return values.notation;
        case Attribute::INTERVAL: return values.interval_steps_text;
        default: return values.parameter;
    }
}

// Accepts an optional sign and decimal digits, with blanks or tabs around them. Empty text, "12a",
// "1 2" and numbers outside 32 bits give no value, and nothing is thrown.
std::optional<int32_t> Integer_Of(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = text.find_last_not_of(" \t");
    text = text.substr(first, last - first + 1);
    std::size_t i = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        i = 1;
    }
    // A sign with no digit after it is not a number.
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Testing after each digit keeps the 64-bit value from overflowing on long input. The
        // bound is one above the largest int32_t so that "-2147483648" still passes; the unsigned
        // "2147483648" is turned away after the sign is applied.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<int32_t>(value);
}

bool Is_Prime(int64_t n) {
    if (n < 2) return false;
    // Trial division up to the square root. For 9 the divisor 2 leaves 1, then 3 * 3 <= 9 still
    // holds and 3 divides it, so 9 is not prime. For a 32-bit limit the divisor gets no higher
    // than 46340.
    for (int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

// The frequency must merely be non-empty here; whether it reads as a number is not tested. The
// reference frequency is tested only when one is passed, and the prime limit must be a whole
// number that is prime.
bool Values_Valid(std::string_view frequency, std::string_view prime_limit, std::optional<std::string_view> reference_frequency) {
    if (reference_frequency) {
        try {
            (void)Scale_Math::Ratio_Value(Text_View(*reference_frequency));
        } catch (const Orvel_Error&) {
            return false;
        }
    }
    const std::optional<int32_t> limit = Integer_Of(prime_limit);
    return !frequency.empty() && limit && Is_Prime(*limit);
}

// Only builds the list. Three steps are added without a comparison: saving the frequency history,
// setting the Sagittal form and updating the attribute parameter. So if just the tolerance
// changed, and no optional values are given, the plan holds those three, with "set tolerance"
// between the second and the third.
std::vector<Step> Apply_Plan(const Page_Values& values, const Program_State& state) {
    std::vector<Step> steps;
    // The Output page.
    if (!Same_Value(values.frequency, state.frequency)) Add(steps, "set frequency " + values.frequency);
    Add(steps, Step_Kind::Save_Frequency_History);
    const bool notation = Attribute_Of(values.attribute) == Attribute::NOTATION;
    // The notation: a text that names another system, or one that names none (the interpreter
    // says so); an empty text means the current system.
    bool other_system = false;
    if (Without_Leading_Blanks(values.notation).empty()) {
        other_system = false;
    } else {
        try {
            // Compared by the code of the parsed system, so another spelling that reads as the
            // same system is no change.
            other_system = Pitch_Notations::Code_Text(Pitch_Notations::Value_Of_Code(values.notation)) != state.notation_code;
        } catch (const Orvel_Error&) {
            other_system = true;
        }
    }
    // Choosing the NOTATION attribute also sends the line when the system stays the same, because
    // no "set attribute" is sent for NOTATION further down.
    const bool notation_sent = other_system || (notation && state.attribute != Attribute::NOTATION);
    if (notation_sent) Add(steps, "set notation " + values.notation);
    // The attribute: another keyword, a text that is none, another parameter, or the attribute
    // that SET NOTATION has just replaced.
    bool same_attribute = false;
    // Parses the keyword directly instead of through Attribute_Of: an unknown keyword has to end
    // in the catch and be sent, not pass for CENTS.
    try {
        same_attribute = Scale_Attribute::Attrib_Util::Value(Text_View(values.attribute)) == state.attribute &&
                         Effective_Parameter(values) == state.attribute_parameter;
    } catch (const Orvel_Error&) {
        same_attribute = false;
    }
    // After "set notation" the chosen attribute is sent even if it equals the old one, so that it
    // is put back. This line must therefore follow the notation line.
    if (!notation && (notation_sent || !same_attribute))
        Add(steps, "set attribute " + values.attribute + " " + Effective_Parameter(values));
    Add(steps, Step_Kind::Set_Sagittal_Form);
    // Both values are compared as images of four decimals, so a difference that disappears in
    // rounding sends nothing. The image is left untrimmed because "set tolerance" has no blank of
    // its own after it.
    const std::string tolerance = Scale_Math::Float_Image(values.tolerance, 4);
    if (tolerance != Scale_Math::Float_Image(state.tolerance, 4)) Add(steps, "set tolerance" + tolerance);
    if (values.offset != state.offset) Add(steps, "set offset " + values.offset);
    Add(steps, Step_Kind::Update_Attribute_Parameter);
    if (values.first_degree != state.first_degree) Add(steps, "set first " + Trimmed_Integer(values.first_degree));
    if (values.interval_steps != state.interval_steps) Add(steps, "set int_steps " + Trimmed_Integer(values.interval_steps));
    if (values.degree_numbers != state.degree_numbers) Add(steps, "set index" + On_Off_Image(values.degree_numbers));
    if (values.unit_names != state.unit_names) Add(steps, "set unit" + On_Off_Image(values.unit_names));
    if (values.interval_names != state.interval_names) Add(steps, "set name" + On_Off_Image(values.interval_names));

    // The Approximation page.
    if (!Same_Value(values.maxdiff, state.maxdiff)) {
        Add(steps, "set maxdiff " + values.maxdiff);
        Add(steps, Step_Kind::Remember_Maxdiff);
    }
    const std::optional<int32_t> limit = Integer_Of(values.prime_limit);
    // The steps gathered so far are still returned, but those for the limit, weighting,
    // coefficients, exponents, MIDI, folder, interval-names file, decimals and attribute list are
    // left out. Values_Valid returns false for such a text.
    if (!limit) {
        // A range failure in the original: nothing after it runs.
        Add(steps, Step_Kind::Prime_Limit_Failure);
        return steps;
    }
    if (*limit != state.prime_limit) Add(steps, "set limit" + Integer_Image(*limit));
    if (!Same_Value(values.weighting, state.weighting)) {
        Add(steps, "set weighting " + values.weighting);
        Add(steps, Step_Kind::Remember_Weighting);
    }
    // With an empty prime list n is -1 and neither loop below runs.
    const int n = static_cast<int>(state.primes.size()) - 1;
    const auto shown = [](const auto& list, int k, auto none) { return k < static_cast<int>(list.size()) ? list[k] : none; };
    for (int k = 0; k <= n; ++k) {
        const std::string text = shown(values.coefficients, k, std::string());
        if (Same_Value(text, shown(state.coefficients, k, std::string()))) continue;
        Add(steps, "set harmconst" + Integer_Image(state.primes[k]) + " " + text);
        Add(steps, Step_Kind::Remember_Coefficient, k);
    }
    // Starts at 1 because slot 0 holds no exponent limits.
    for (int i = 1; i <= n; ++i) {
        const int32_t upper = shown(values.upper_limits, i, int32_t{0});
        const int32_t lower = shown(values.lower_limits, i, int32_t{0});
        if (upper == shown(state.upper_limits, i, int32_t{0}) && lower == shown(state.lower_limits, i, int32_t{0})) continue;
        // Either limit changing sends both, the upper one first: prime 3 with limits -2 and 4
        // gives "set explimit 3 4 -2". The extra blank before the lower limit is needed because a
        // negative image brings none.
        Add(steps, "set explimit" + Integer_Image(state.primes[i]) + Integer_Image(upper) + " " + Integer_Image(lower));
    }

    if (values.midi) {
        const Midi_Values& m = *values.midi;
        for (Step& step : Default_Synth_Plan(m.model_prefix, state.synth_model)) steps.push_back(std::move(step));
        // The mapping's reference: a text that reads as no number is sent, so that the
        // interpreter names the fault.
        bool moved = m.reference_key != state.reference_key;
        // The text is read only if the key is unchanged, since a new key already settles it. A gap
        // of up to 0.00001 counts as the same frequency. Key and frequency travel in one command,
        // so a change to either sends both.
        try {
            moved = moved || std::fabs(Scale_Math::Ratio_Value(Text_View(m.reference_frequency)) - state.reference_frequency) > 1.0e-5;
        } catch (const Orvel_Error&) {
            moved = true;
        }
        if (moved) {
            Add(steps, "set map_freq " + m.reference_frequency + Integer_Image(m.reference_key));
            Add(steps, Step_Kind::Remember_Map_Frequency);
        }
        if (m.middle_key != state.middle_key) Add(steps, "set middle" + Integer_Image(m.middle_key));
        if (m.device_id != state.device_id) {
            Add(steps, "set device_id" + Integer_Image(m.device_id));
            Add(steps, Step_Kind::Store_Device_Id, m.device_id);
        }
        if (m.preset != state.preset) Add(steps, "set preset" + Integer_Image(m.preset));
        if (m.excluded_channels != state.excluded_channels) {
            Add(steps, "set exclude " + m.excluded_channels);
            steps.push_back({Step_Kind::Hand_Excluded_Channels, m.excluded_channels, 0});
        }
        // The window's values say "block" while the program's flags say "pass", so one side is
        // inverted before comparing. Blocked while the program still passes gives "set controller
        // off"; blocked while it already does not pass gives no line.
        const auto switch_line = [&steps](std::string_view verb, bool blocked, bool passing) {
            if (!blocked != passing) Add(steps, std::string(verb) + On_Off_Image(!blocked));
        };
        switch_line("set controller", m.block_controller, state.controller_messages);
        switch_line("set pitch_bend", m.block_pitch_bend, state.pitch_bend_messages);
        switch_line("set program", m.block_program, state.program_messages);
    }

    // The General page: the directory, when the chooser holds another one.
    if (!values.folder.empty() && values.folder != state.directory)
        Add(steps, "cd " + Scale_Desktop::Quoted_If_Needed(Text_View(values.folder)));

    // The Output page's interval-names file.
    if (!values.interval_name_file.empty() && values.interval_name_file != state.interval_name_file) {
        Add(steps, "set int_file " + Scale_Desktop::Quoted_If_Needed(Text_View(values.interval_name_file)));
        Add(steps, Step_Kind::Remember_Int_File);
    }

    // The Graph page's decimals, stored every time; then the Edit Dialog page's list.
    if (values.plot_decimals) Add(steps, Step_Kind::Store_Plot_Decimals, *values.plot_decimals);
    if (values.attribute_list_modified) Add(steps, Step_Kind::Save_Attribute_List);
    return steps;
}

// Gives either no steps or two: the command with the prefix text as it stands, then a step with
// the parsed number. A prefix that is no integer is ignored, not reported.
std::vector<Step> Default_Synth_Plan(std::string_view model_prefix, int32_t current) {
    std::vector<Step> steps;
    const std::optional<int32_t> model = Integer_Of(model_prefix);
    if (!model || *model == current) return steps;
    Add(steps, "set synthesizer " + std::string(model_prefix));
    Add(steps, Step_Kind::Store_Default_Synth, *model);
    return steps;
}

// Rows up to file_models are model numbers themselves; later rows continue from 101. With 3 file
// models, row 3 is model 3 and row 4 is 4 - 3 + 100 = 101.
int32_t Model_Of_Row(int row, int file_models) { return row <= file_models ? row : row - file_models + 100; }

// The reverse of Model_Of_Row: with 3 file models, 101 gives 101 - 100 + 3 = row 4. Model 100
// shares row 0 with model 0, and that row maps back to 0. Numbers without a row, such as 50 with 3
// file models, give -1, which callers must not use as an index.
int Row_Of_Model(int32_t model, int file_models) {
    if (model == 100) return 0;
    if (model >= 0 && model <= file_models) return model;
    if (model > 100 && model <= Tuning_Standards::Last_Builtin_Model()) return model - 100 + file_models;
    return -1;
}

// ---- The attribute-parameter row ----

Parameter_Row Attribute_Parameter_Row(Attribute attribute, std::string_view interval_steps_text) {
    using S = Row_Sensitivity;
    // One stored factor serves CONVERGENTS, DUODECIMAL, OCTAVE and LOG_FRACT, each showing it in
    // its own way. A factor of 1.0 appears as an octave of 2 in CONVERGENTS and LOG_FRACT, but as
    // 1.00000 in the other two.
    const double octave = Scale_Callbacks::Attribute_Factor;
    Parameter_Row row;
    // Fills the row except for editable and leading_sensitive; INTERVAL changes the first itself,
    // and the second is derived after the switch.
    const auto set = [&row](std::string leading, std::string text, std::string tooltip, std::string trailing, std::string help,
                            S sensitive) {
        row.leading = std::move(leading);
        row.text = std::move(text);
        row.tooltip = std::move(tooltip);
        row.trailing = std::move(trailing);
        row.help = std::move(help);
        row.sensitive = sensitive;
    };
    switch (attribute) {
        case Attribute::CONVERGENTS:
            set("Octave:",
                octave == 2.0 || octave == 1.0 ? std::string("2/1")
                                               : Without_Leading_Blanks(Pitches::Image(Pitches::Pitch::Make_Real(octave), false, 6)),
                "Convergents denominators for this formal octave (ratio or cents)", "", "CONVERGENTS", S::All);
            break;
        case Attribute::DUODECIMAL:
        case Attribute::OCTAVE:
            set("Unit:", Fixed(octave, 5), "Logarithmic multiplication factor", "", "", S::Entry);
            break;
        case Attribute::ENTROPY:
            set("Order:", Trimmed_Integer(Scale_Callbacks::Entropy_Parameter), "Positive: Tenney order, negative: Farey order", "",
                "", S::Entry);
            break;
        // The setting is the size of one step, the row shows its reciprocal: a unit of 1/12 octave
        // appears as 12.00000 steps per octave.
        case Attribute::ET_STEP:
            set("Division:", Fixed(1.0 / Scale_Desktop::Step_Unit, 5), "Defines size of logarithmic unit", "steps/oct.",
                "SET STEP_UNIT", S::All);
            break;
        case Attribute::INTERVAL:
            set("See below, interval:", std::string(interval_steps_text), "Intervals of this interval class", "steps",
                "SET INT_STEPS", S::All);
            // The entry stays sensitive but cannot be typed in, because its text repeats the
            // interval steps entered elsewhere, which Effective_Parameter reads as well.
            row.editable = false;
            break;
        case Attribute::PITCH_BEND:
            set("Resolution:", Fixed(Scale_Desktop::Pb_Resolution, 5),
                "Pitch bend resolution, default is 4096.0, range of +/- whole tone", "steps/100 cents", "", S::Entry);
            break;
        case Attribute::OTHER_SCALE:
            set("Other scale:", Trimmed_Integer(Scale_Callbacks::Other_Scale_Memory), "", "", "", S::Entry);
            break;
        case Attribute::FACTOR:
        case Attribute::FM_CAR:
        case Attribute::FM_MOD:
        case Attribute::RECIPROCAL:
            set("Factor:", Fixed(Scale_Callbacks::Multiplication_Factor, 4), "Linear multiplication factor", "",
                attribute == Attribute::RECIPROCAL ? "SET RECIPROCAL" : "SET FACTOR", S::All);
            break;
        // Only the LT system has parameters to show and a help topic; other systems show their
        // code and leave the row without help.
        case Attribute::NOTATION: {
            const bool lt = Pitch_Notations::Current_Notation == Pitch_Notations::Notation_Code::LT;
            set("Notation: set below", lt ? "LT  " + Pitch_Notations::Lt_Parameters_Image() : Pitch_Notations::Current_Code(),
                Pitch_Notations::Title_Of(Pitch_Notations::Current_Notation), "", lt ? "SET LT_PARS" : "",
                lt ? S::Help : S::None);
            break;
        }
        case Attribute::DIFF_ET:
            set("Base is degree:", Trimmed_Integer(Scale_Desktop::Diff_Degree), "Base position to show ET difference for", "",
                "SET DIFF_DEGREE", S::All);
            break;
        case Attribute::EXPRESSION:
            set("Expression:", Scale_Attribute::Current(),
                "Arithmetical pitch expression with $1 as operand, see CALCULATE or Tools:Calculate pitch", "", "CALCULATE", S::All);
            break;
        // Uses the same Step_Unit as ET_STEP, but shows it as an interval in cents and not as a
        // number of steps.
        case Attribute::STEP_DIFF:
            set("Step:", Without_Leading_Blanks(Scale_Math::Cents_Image(Scale_Desktop::Step_Unit, 5, false)),
                "Interval to show difference with", "", "SET STEP_UNIT", S::All);
            break;
        case Attribute::LOG_FRACT:
            set("Octave:", octave == 1.0 ? std::string("2.00000") : Fixed(octave, 5), "Logarithmic fractions of this formal octave",
                "", "", S::Entry);
            break;
        case Attribute::DISSONANCE:
            set("Partials in scale:", Trimmed_Integer(Scale_Callbacks::Dissonance_Parameter),
                "Number of scale which contains the partials", "amplitudes in next scale", "", S::Entry);
            break;
        case Attribute::HARMON:
        case Attribute::INV_HARMON:
            set("(no parameter)", "", "", "", "SET HARMCONST", S::Help);
            break;
        case Attribute::FREQUENCY:
            set("(no parameter)", "", "", "", "SET FREQUENCY", S::Help);
            break;
        default:
            set("(no parameter)", "", "", "", "", S::None);
            break;
    }
    // The leading label follows the entry: active for All and Entry, inactive for Help and None.
    // NOTATION is the exception and keeps it active although its entry is not.
    row.leading_sensitive = attribute == Attribute::NOTATION || row.sensitive == S::All || row.sensitive == S::Entry;
    // A row without an entry of its own shows no tooltip on it (NOTATION: the system's title).
    if (attribute != Attribute::NOTATION && (row.sensitive == S::Help || row.sensitive == S::None)) row.tooltip.clear();
    return row;
}

// ---- The Approximation page's buttons ----

std::vector<std::string> Coefficient_Defaults(int k, int32_t p, double c) {
    // Indices 0 and 1 have fixed lists that ignore p and c. From index 2 the choices are computed:
    // p = 3 gives 1.584963 for its logarithm, then c, 3.000000 and 2.000000 among the others.
    if (k == 0) return {"1.000000", "0.500000", "0.000000"};
    if (k == 1) return {Six_Decimals(2.0), Six_Decimals(1.0), "1.000000", "0.000000"};
    return {Six_Decimals(Harmonicity::Indigestibility(p)),
            Six_Decimals(Scale_Math::Log2(static_cast<double>(p))),
            Six_Decimals(c),
            Six_Decimals(static_cast<double>(p)),
            Six_Decimals(static_cast<double>(p) - 1.0),
            "1.000000",
            "0.000000"};
}

// Works on a copy that is made as long as the primes: surplus texts are dropped and missing ones
// start empty. Only Reciprocate reads the old texts; the other fills overwrite them.
std::vector<std::string> Fill_Coefficients(Coefficient_Fill fill, const std::vector<std::string>& texts,
                                           const std::vector<int32_t>& primes) {
    std::vector<std::string> result = texts;
    result.resize(primes.size());
    for (std::size_t k = 0; k < primes.size(); ++k) {
        const double p = static_cast<double>(primes[k]);
        switch (fill) {
            case Coefficient_Fill::Reciprocate:
                try {
                    const double x = Scale_Math::Ratio_Value(Text_View(result[k]));
                    // Zero is left alone to avoid dividing by it. Rounding to six decimals means
                    // that two presses need not restore the text: 3.000000 becomes 0.333333 and
                    // then 3.000003.
                    if (x != 0.0) result[k] = Six_Decimals(1.0 / x);
                } catch (const Orvel_Error&) {
                    // A text that does not read stays as it is.
                }
                break;
            case Coefficient_Fill::Square_Root: result[k] = Six_Decimals(k == 0 ? 0.0 : std::sqrt(p)); break;
            // Unlike the root, prime and one fills, this one and Log2 do not force index 0 to
            // zero; its result follows from primes[0].
            case Coefficient_Fill::Indigestibility: result[k] = Six_Decimals(Harmonicity::Indigestibility(primes[k])); break;
            case Coefficient_Fill::Log2: result[k] = Six_Decimals(Scale_Math::Log2(p)); break;
            case Coefficient_Fill::Prime: result[k] = Six_Decimals(k == 0 ? 0.0 : p); break;
            case Coefficient_Fill::One: result[k] = Six_Decimals(k == 0 ? 0.0 : 1.0); break;
        }
    }
    return result;
}

// Resizes both lists to match the primes, so new slots start at 0, and does not otherwise touch
// slot 0. Slot 1 is set only by Maximum; the other fills leave its limits as they are.
void Fill_Exponents(Exponent_Fill fill, const std::vector<int32_t>& primes, std::vector<int32_t>& lower,
                    std::vector<int32_t>& upper) {
    lower.resize(primes.size());
    upper.resize(primes.size());
    for (std::size_t i = 1; i < primes.size(); ++i) {
        if (fill == Exponent_Fill::Maximum) {
            // The largest m for which the prime to the power m stays within 2 to the power 31. For
            // 3 that is 31 / 1.585 = 19.56, so 19; for 2 it is 31.
            const int32_t m = Scale_Math::Floor(31.0 / Scale_Math::Log2(static_cast<double>(primes[i])));
            lower[i] = -m;
            upper[i] = m;
        } else if (i >= 2) {
            // One gives the range -1 to 1, the remaining fill gives 0 to 0.
            const int32_t m = fill == Exponent_Fill::One ? 1 : 0;
            lower[i] = -m;
            upper[i] = m;
        }
    }
}

}  // namespace Option_Dialog_Pkg::Evaluate
