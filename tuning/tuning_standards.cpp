/*
 * Answers questions about the tuning models and turns pitches into the integer values and message
 * bytes an instrument receives. Numbers from 0 to the catalogue's count are answered from the
 * records read from "synth.par", and 101 to 144 from a constant table built at compile time, so
 * most functions test for a file model first and then fall back to that table. Set_Key_Value
 * stores computed values in the shared Key_Values table, and Put_Sign_Group and the model 101
 * message read them back from it. The Put functions chain: each takes the index of the last byte
 * written and returns the new one.
 */
#include "tuning/tuning_standards.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/checked.hpp"
#include "foundation/file_access.hpp"
#include "foundation/string_utilities.hpp"
#include "tuning/tuning_standards_private.hpp"

namespace Tuning_Standards {

namespace {

// Selects the formula in Tuning_Value. A model with None has no integer value, and Tuning_Value
// raises for it.
enum class Rule { Absolute, Plus_Base, Deviation, Millihertz, None };
// Selects the test in Value_In_Range: Bounded compares the value itself with min and max,
// Clavinova compares its deviation from the key's equal-tempered value, and Unbounded accepts
// everything and has no maximum to report.
enum class Range { Bounded, Clavinova, Unbounded };

// The members are initialized by position from ORVEL_SYNTH_MODEL, so their order here must match
// the order in that macro's braces.
struct Builtin {
    int number;
    const char* name;
    const char* extension;
    bool text;
    bool twelve;
    bool frequency;
    uint8_t low;
    uint8_t high;
    Rule rule;
    double base;
    double units;
    // Units per key, used by the Deviation rule alone to subtract the key's own equal-tempered
    // pitch.
    int32_t step;
    Range range;
    int32_t min;
    int32_t max;
    // Length of the single message without its leading F0; 0 marks a model for which
    // Sysex_Data_Length raises.
    int32_t message;
};

constexpr Builtin Builtins[] = {
#define ORVEL_SYNTH_MODEL(number, name, extension, text, twelve, frequency, low, high, rule, base, units, step, \
                          range, min, max, message)                                                            \
    {number, name, extension, text, twelve, frequency, low, high, Rule::rule, base, units, step, Range::range, min, \
     max, message},
#include "tuning/tuning_standards_models.def"
#undef ORVEL_SYNTH_MODEL
};

// Builtin_Of finds a row by subtraction instead of searching, so a row out of place would silently
// serve another model's data. This check turns that into a compile error.
constexpr bool Numbered_In_Order() {
    for (size_t i = 0; i < std::size(Builtins); ++i)
        if (Builtins[i].number != First_Builtin_Model + static_cast<int>(i)) return false;
    return true;
}
// Together the two checks demand 44 rows, 101 to 144 without a gap; adding a model means changing
// Last_Builtin_Model_Number as well.
static_assert(std::size(Builtins) == Last_Builtin_Model_Number - First_Builtin_Model + 1);
static_assert(Numbered_In_Order());

// Middle C in thousandths of a hertz, the value of model 117 at 0 octaves.
constexpr double Middle_C_Millihertz = 261625.56530059862;
// The largest double below one half: adding it and truncating rounds halves away from zero
// without carrying a value just below a half up.
constexpr double Below_Half = 0.49999999999999994;

// The help texts of the models that have one. Model 1's serves only while "synth.par" defines
// model 1.
struct Help_Text {
    int model;
    const char* text;
};

// A model without an entry here has an empty help text, which Model_Help returns as such.
constexpr Help_Text Help_Texts[] = {
    {0, "<b>Use .orv scale files</b> for:"},
    {1, "<b>Use MIDI Tuning Standard single notes dump (1)</b> for:\n"},
    {107, "<b>Use MIDI Tuning Standard bulk dump (107)</b> for:\n"},
    {112, "<b>Use TUN standard .tun text files (112)</b> for:\n"},
    {116,
     "<b>Use MIDI Tuning Standard octave dump (116)</b> for:\n"
     "  Mutable Instruments Yarns MIDI to CV converter\n"},
    {122,
     "<b>Use MIDI Tuning Standard octave realtime (122)</b> for:\n"
     "  Content organs and expanders;\n"
     "  Kemper Digital: Virus\n"},
    {127,
     "<b>Use MIDI Tuning Standard octave non-realtime (127 or 136)</b> for:\n"
     "  General MIDI 2 (GM2) compliant sound generators (play gm2_on.mid to enable);\n"
     "  Moog: Matriarch;\n"
     "  Roland: Fantom-X6/X7/X8 (also 109), V-Synth Version 2.0 (also 109), Virtual Sound Canvas, SC-8850;\n"
     "  Tall Kite: Alt-tuner\n"},
    {141,
     "<b>Use MIDI Tuning Standard octave realtime (141)</b> for:\n"
     "  Casio: AT-3, AT-5, CTK-6000, CTK-6200, CTK-6250, CTK-6300, CTK-7000, CTK-7200, CTK-7300, WK-6500, "
     "WK-6600, WK-7500, WK-7600\n"},
};

// The order in which All_Model_Help joins the texts.
constexpr int All_Help_Order[] = {1, 107, 116, 122, 127, 141, 112, 0};

// Null means "not built in" and is no error by itself. Model 112, for example, is row 11, while
// 100 gives null.
const Builtin* Builtin_Of(int model) {
    if (model < First_Builtin_Model || model > Last_Builtin_Model_Number) return nullptr;
    return &Builtins[model - First_Builtin_Model];
}

// Model 0 counts as a file model because its parameters are record 0. Functions that must refuse
// it or treat it differently test for it separately.
bool Is_File_Model(int model) { return model >= 0 && model <= Catalogue().count; }

// The point number identifies the raising place in the error's text, so a new call should take a
// number not yet used in this module.
[[noreturn]] void Illegal(int point) { throw ILLEGAL_TYPE(Raise_Point("tuning_standards", point)); }
[[noreturn]] void Out_Of_Range(int point) { throw CONSTRAINT_ERROR(Raise_Point("tuning_standards", point)); }

// The built-in model; ILLEGAL_TYPE when Model is neither built in nor a file model.
const Builtin& Builtin_Or_Illegal(int model, int point) {
    const Builtin* builtin = Builtin_Of(model);
    if (builtin == nullptr) Illegal(point);
    return *builtin;
}

// Returns the key so that the check can stand inside an index expression.
int Checked_Key(int key) {
    if (key < 0 || key > 127) Out_Of_Range(1);
    return key;
}

// X to the nearest integer, halves away from zero; CONSTRAINT_ERROR beyond 32 bits.
int32_t Round(double x) {
    // The test must precede the cast, since converting a double outside the target's range is
    // undefined behaviour.
    if (!Checked::Fits_Integer(x)) Out_Of_Range(2);
    return static_cast<int32_t>(x >= 0.0 ? std::trunc(x + Below_Half) : std::trunc(x - Below_Half));
}

// Writes Byte at Buffer (Pos + 1) and returns its index.
int32_t Put(uint8_t byte, Indexed_Vector<uint8_t>& buffer, int32_t pos) {
    // Pos is the last byte already written, not the next free one, so the result can be passed
    // straight to the next call.
    const int32_t at = Checked::Add(pos, 1);
    buffer(at) = byte;
    return at;
}

// The template of a file model: ILLEGAL_TYPE for any other number.
const Synth_Model& File_Record(int model, int point) {
    if (!Is_File_Model(model)) Illegal(point);
    return Catalogue().records[static_cast<size_t>(model)];
}

// The pattern is searched for anywhere in the text, ignoring case; a position of 0 means it was
// not found.
bool Holds(const std::string& pattern, std::string_view text) {
    return String_Utilities::Index_Pattern(Text_View(pattern), Text_View(text), false) > 0;
}

}  // namespace

// ---- State --------------------------------------------------------------------------------------

Catalogue_State& Catalogue() {
    // Being local, the state is built on first use and so is ready even for a call made during
    // static initialization. Later access takes no lock, which relies on the catalogue being only
    // read after start-up.
    static Catalogue_State state = Fresh_Catalogue();
    return state;
}

void Clear_Key_Values() { Key_Values.fill(No_Value); }

bool Synth_Par_Loaded() { return Catalogue().loaded; }

std::string Synth_Par_Problem() {
    const Catalogue_State& state = Catalogue();
    // An empty file name means that no file was read, so there is nothing to report. Otherwise the
    // reason is obtained at the time of asking, from the file's name.
    if (state.loaded || state.file_name.empty()) return {};
    return File_Access::Why_Not_Read(state.file_name);
}

uint8_t Template_Pool(int32_t position) {
    // Positions start at 1, so a position of 0 is refused like one beyond the last.
    if (position < 1 || position > Catalogue().pool_last) Out_Of_Range(3);
    return Catalogue().pool[static_cast<size_t>(position)];
}

int32_t Pool_Last() { return Catalogue().pool_last; }

const Synth_Model& Model_Record(Model_Number model) { return File_Record(model, 10); }

// ---- Catalogue queries ----------------------------------------------------------------------------

int Synth_Model_Count() { return Catalogue().count; }

bool Is_Valid_Model(int model) { return Is_File_Model(model) || Builtin_Of(model) != nullptr; }

std::string Model_Name(int model) {
    if (Is_File_Model(model)) {
        const std::string& name = Catalogue().records[static_cast<size_t>(model)].Name;
        // File names are padded to a fixed width. The cut keeps everything up to the last
        // non-blank, and a name of blanks alone becomes empty.
        const size_t last = name.find_last_not_of(' ');
        return last == std::string::npos ? std::string() : name.substr(0, last + 1);
    }
    const Builtin* builtin = Builtin_Of(model);
    return builtin == nullptr ? std::string() : builtin->name;
}

double Model_Ratio(Model_Number model) { return File_Record(model, 11).Units_Per_Octave; }

Reference Model_Reference(Model_Number model) {
    if (Is_File_Model(model)) {
        const Synth_Model& record = Catalogue().records[static_cast<size_t>(model)];
        return {record.Offset, record.Reference_Frequency};
    }
    const Builtin& builtin = Builtin_Or_Illegal(model, 12);
    // Only the Absolute rule reports its base; Plus_Base models get 0.0 although Tuning_Value adds
    // a base for them too.
    return {builtin.rule == Rule::Absolute ? builtin.base : 0.0, Middle_C_Hertz};
}

std::string File_Extension(Model_Number model) {
    // Must come before the file-model test, which would accept 0 and answer "mid".
    if (model == 0) Illegal(13);
    if (Is_File_Model(model)) return "mid";
    return Builtin_Or_Illegal(model, 14).extension;
}

bool Is_Text_Model(Model_Number model) {
    if (Is_File_Model(model)) return model == 0;
    return Builtin_Or_Illegal(model, 15).text;
}

bool Needs_12_Tone_Map(Model_Number model) {
    if (Is_File_Model(model)) return false;
    return Builtin_Or_Illegal(model, 16).twelve;
}

bool Uses_Frequency_Values(Model_Number model) {
    if (Is_File_Model(model)) return false;
    return Builtin_Or_Illegal(model, 17).frequency;
}

Keys Key_Range(Model_Number model) {
    if (Is_File_Model(model)) {
        const Synth_Model& record = Catalogue().records[static_cast<size_t>(model)];
        return {record.Low_Key, record.High_Key};
    }
    const Builtin& builtin = Builtin_Or_Illegal(model, 18);
    return {builtin.low, builtin.high};
}

int32_t Max_Value(Model_Number model) {
    if (Is_File_Model(model)) return Catalogue().records[static_cast<size_t>(model)].Max_Value;
    const Builtin& builtin = Builtin_Or_Illegal(model, 19);
    if (builtin.range == Range::Unbounded) Illegal(20);
    return builtin.max;
}

bool Value_In_Range(Model_Number model, int32_t value, int key) {
    // The upper end is inclusive here, as a listing needs. Put_Key_Message stops one lower, so a
    // value equal to the maximum passes this test yet writes no bytes.
    if (Is_File_Model(model)) return value >= 0 && value <= Max_Value(model);
    const Builtin& builtin = Builtin_Or_Illegal(model, 21);
    switch (builtin.range) {
        case Range::Bounded:
            return value >= builtin.min && value <= builtin.max;
        case Range::Clavinova: {
            // The deviation from the key's equal-tempered value, in the model's steps.
            const int32_t steps = Checked::Div(Checked::Sub(Checked::Mul(3, value), 256 * Checked_Key(key)), 3);
            return steps >= builtin.min && steps <= builtin.max;
        }
        case Range::Unbounded:
            return true;
    }
    return true;
}

int32_t Sent_Value(Model_Number model, int32_t value) {
    if (model != 122 && model != 127 && model != 136) return value;
    const Builtin& builtin = Builtin_Or_Illegal(model, 39);
    // No_Value is the smallest 32-bit integer, so clamping it would turn a key without a value
    // into one tuned to the lowest deviation.
    return value == No_Value ? value : std::clamp(value, builtin.min, builtin.max);
}

std::string Model_Help(int model) {
    // Number 1 has a help text in the table, but it describes a model that exists only when the
    // file defines one.
    if (model == 1 && Catalogue().count < 1) return "";
    for (const Help_Text& help : Help_Texts)
        if (help.model == model) return help.text;
    return "";
}

std::string All_Model_Help() {
    std::string all;
    for (int model : All_Help_Order) all += Model_Help(model);
    return all;
}

Found_Model Find_Model(const std::string& pattern) {
    // Called for its exception alone; the result is dropped.
    if (pattern.empty()) String_Utilities::Index_Pattern(Text_View(pattern), Text_View("x"));  // raises
    // Tested first because "tun" is also part of "Tuning", which occurs in several help texts, so
    // the general search could not single out 112.
    if (String_Utilities::Equal(Text_View(pattern), Text_View("tun"), false)) return {112, false};

    // The names, each up to its first "(" and without ";".
    int named = -1;
    bool ambiguous = false;
    // Numbers that belong to no model yield an empty name, so the gap below 101 needs no special
    // case.
    for (int model = 0; model <= Last_Builtin_Model_Number; ++model) {
        std::string name = Model_Name(model);
        name = name.substr(0, name.find('('));
        std::erase(name, ';');
        if (!Holds(pattern, name)) continue;
        if (named < 0) {
            // The lowest matching number is kept; later matches only mark the answer as ambiguous.
            named = model;
        } else {
            ambiguous = true;
        }
    }
    // The help texts, which list the products that each model serves.
    for (int model = 1; model <= Last_Builtin_Model_Number; ++model) {
        if (!Holds(pattern, Model_Help(model))) continue;
        // Without a matching name the first help text decides and is not called ambiguous. With
        // one, a single help text that matches, even the named model's own, makes the answer
        // ambiguous.
        if (named < 0) return {model, false};
        ambiguous = true;
        break;
    }
    if (ambiguous) return {named, true};
    if (Holds(pattern, Model_Help(0))) return {Scale_Files_Model, false};
    if (named < 0) throw NOT_FOUND(Raise_Point("tuning_standards", 22));
    return {named, false};
}

// ---- Tuning values --------------------------------------------------------------------------------

int32_t Tuning_Value(Model_Number model, double octaves, int key) {
    // Checked for every model, though only the Deviation rule uses the key, so a bad key raises
    // whatever the model.
    Checked_Key(key);
    if (Is_File_Model(model)) {
        const Synth_Model& record = Catalogue().records[static_cast<size_t>(model)];
        return Round(record.Offset + record.Units_Per_Octave * octaves);
    }
    const Builtin& builtin = Builtin_Or_Illegal(model, 23);
    switch (builtin.rule) {
        case Rule::Absolute:
            return Round(builtin.base + builtin.units * octaves);
        case Rule::Plus_Base:
            // Rounding before adding the base makes halves go away from middle C rather than from
            // zero. With a base of 3840 and a product of -0.5 this gives 3839, where the Absolute
            // rule would give 3840.
            return Checked::Add(Round(builtin.units * octaves), static_cast<int32_t>(builtin.base));
        case Rule::Deviation:
            // What remains is the distance from the key's normal pitch. With 1200 units and a step
            // of 100, a pitch 1/12 octave up on key 61 gives 100 - 100 = 0.
            return Checked::Sub(Round(builtin.units * octaves), builtin.step * (key - 60));
        case Rule::Millihertz:
            // Frequency doubles with each octave: 0 octaves give 261626 and 1 octave gives 523251.
            // At 13 octaves the result still fits 32 bits; at 14 Round raises.
            return Round(Middle_C_Millihertz * std::exp2(octaves));
        case Rule::None:
            break;
    }
    Illegal(24);
}

void Set_Key_Value(int key, Model_Number model, double octaves) {
    // If Tuning_Value raises, the entry keeps its former value.
    Key_Values[static_cast<size_t>(Checked_Key(key))] = Tuning_Value(model, octaves, key);
}

// ---- Pieces of the single-key message ---------------------------------------------------------------

int32_t Sysex_Data_Length(Model_Number model) {
    if (model == 0) Out_Of_Range(30);
    if (Is_File_Model(model)) {
        const Synth_Model& record = Catalogue().records[static_cast<size_t>(model)];
        int32_t key_part = 0;
        // A largest value of 0 means that the model sends no key and value bytes, so only header
        // and trailer count.
        if (record.Max_Value > 0) {
            // Must agree with what Put_Key_Message writes: the prefix, one or two key bytes, and a
            // third value byte once the maximum exceeds 16384.
            key_part = record.Key_Prefix.Length() + (record.Key_Format == 2 ? 2 : 1) +
                       (record.Max_Value <= 16384 ? 2 : 3);
            if (key_part > 32) Out_Of_Range(31);
        }
        // The 1 taken off is the header's F0. A prefix of 3, one key byte, two value bytes, a
        // header of 5 and a trailer of 1 give 6 + 5 + 1 - 1 = 11.
        return key_part + record.Header.Length() + record.Trailer.Length() - 1;
    }
    const Builtin& builtin = Builtin_Or_Illegal(model, 32);
    if (builtin.message == 0) Illegal(33);
    return builtin.message;
}

int32_t Put_Header_Template(Model_Number model, Indexed_Vector<uint8_t>& buffer, int32_t pos) {
    const Template_Range header = File_Record(model, 34).Header;
    // Starts one past First to leave out the F0, matching the length from Sysex_Data_Length.
    for (int32_t p = header.First + 1; p <= header.Last; ++p) {
        uint8_t byte = Template_Pool(p);
        // Both placeholders lie above 7F, so they cannot be mistaken for a seven-bit data byte.
        // They are replaced in the header only; prefix and trailer bytes are copied as they stand.
        if (byte == Preset_Placeholder) {
            byte = Preset.load();
        } else if (byte == Device_Placeholder) {
            byte = Device_Id.load();
        }
        pos = Put(byte, buffer, pos);
    }
    return pos;
}

int32_t Put_Key_Message(Model_Number model, int key, int32_t value, Indexed_Vector<uint8_t>& buffer, int32_t pos) {
    // Comes before every other check, so a key without a value (No_Value is negative) is skipped
    // quietly, whatever the key or model.
    if (value < 0) return pos;
    Checked_Key(key);
    // The lower limit sends model 0 on to the error at the end, although it has a record.
    if (model >= 1 && Is_File_Model(model)) {
        const Synth_Model& record = Catalogue().records[static_cast<size_t>(model)];
        if (value >= record.Max_Value) return pos;
        for (int32_t p = record.Key_Prefix.First; p <= record.Key_Prefix.Last; ++p)
            pos = Put(Template_Pool(p), buffer, pos);
        if (record.Key_Format == 2) {
            // Splits the key into its upper part and its low six bits shifted left by one: key 69
            // becomes 1 and 10.
            pos = Put(static_cast<uint8_t>(key / 64), buffer, pos);
            pos = Put(static_cast<uint8_t>(key % 64 * 2), buffer, pos);
        } else {
            pos = Put(static_cast<uint8_t>(key), buffer, pos);
        }
        if (record.Max_Value > 16384) {
            // The top part must fit one byte before the cast, which would otherwise drop its high
            // bits.
            if (value / 16384 > 255) Out_Of_Range(35);
            // Base-128 digits, highest first, with everything above 14 bits in the first byte:
            // 100000 is written as 6, 13, 32, since 6 * 16384 + 13 * 128 + 32 = 100000.
            pos = Put(static_cast<uint8_t>(value / 16384), buffer, pos);
            pos = Put(static_cast<uint8_t>(value % 16384 / 128), buffer, pos);
        } else {
            pos = Put(static_cast<uint8_t>(value / 128), buffer, pos);
        }
        return Put(static_cast<uint8_t>(value % 128), buffer, pos);
    }
    if (model == 101) {
        // Yamaha's key message: coarse and fine value of the table's entry for the key.
        const int32_t v = Key_Values[static_cast<size_t>(key)];
        const bool in_range = Value_In_Range(101, v, key);
        // 64 fine steps make one coarse step, so 3840 is sent as 60 and 0. An entry out of range
        // is still sent, with both bytes 0.
        const uint8_t coarse = in_range ? static_cast<uint8_t>(v / 64) : 0;
        const uint8_t fine = in_range ? static_cast<uint8_t>(v % 64) : 0;
        for (uint8_t byte : {uint8_t{0x43}, uint8_t{0x10}, uint8_t{0x10}, uint8_t{0x7E}, static_cast<uint8_t>(key), coarse,
                             fine, uint8_t{0xF7}})
            pos = Put(byte, buffer, pos);
        return pos;
    }
    Illegal(36);
}

int32_t Put_Trailer_Template(Model_Number model, Indexed_Vector<uint8_t>& buffer, int32_t pos) {
    const Template_Range trailer = File_Record(model, 37).Trailer;
    // An empty range, with Last one below First, writes nothing and leaves Pos unchanged.
    for (int32_t p = trailer.First; p <= trailer.Last; ++p) pos = Put(Template_Pool(p), buffer, pos);
    return pos;
}

// The sign byte precedes the values it describes, so the keys are gone through twice: once to
// collect the signs, once to write the low bits.
int32_t Put_Sign_Group(Model_Number model, int first_key, int last_key, Indexed_Vector<uint8_t>& buffer, int32_t pos) {
    uint8_t signs = 0;
    for (int key = first_key; key <= last_key; ++key) {
        // Eight keys fill the sign byte; a ninth would need a bit it does not have. The error
        // comes before anything is written.
        if (key - first_key > 7) Out_Of_Range(38);
        const int32_t v = Key_Values[static_cast<size_t>(Checked_Key(key))];
        // The third key of a group with the value -3 sets bit 2, adding 4 to the sign byte, and
        // its own byte becomes 125, the low seven bits of -3.
        if (v < 0 && Value_In_Range(model, v, key)) signs = static_cast<uint8_t>(signs | 1u << (key - first_key));
    }
    pos = Put(signs, buffer, pos);
    for (int key = first_key; key <= last_key; ++key) {
        // The keys need no second check, as the first loop has already tested each of them.
        const int32_t v = Key_Values[static_cast<size_t>(key)];
        pos = Put(Value_In_Range(model, v, key) ? static_cast<uint8_t>(v & 0x7F) : uint8_t{0}, buffer, pos);
    }
    return pos;
}

}  // namespace Tuning_Standards
