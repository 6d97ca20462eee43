/*
 * Tests the tuning model catalogue in two states: the built-in models 101 to 144 with a bare model
 * 0, and the catalogue after the shipped parameter file is loaded. A fixture member puts the
 * catalogue into its state before each test body, and the bodies then call free functions that
 * take a model number. Most checks are table-driven: a local struct holds the input with its
 * expected result, and a loop prints the model or pattern on failure. Device_Id, Preset and
 * Key_Values are shared variables rather than fixture members, so a test that changes them affects
 * what runs after it in the same process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/string_utilities.hpp"
#include "support/synth_home.hpp"
#include "tuning/tuning_standards.hpp"

using namespace Tuning_Standards;

namespace {

// The catalogue without "synth.par": model 0 with its defaults and no file models.
class Builtin_Models : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so this constructor runs before the
    // body and the destructor after it. No body names the member, because its effect is seen
    // through the free functions of the namespace.
    Synth_Par_File synth{""};
};

// The catalogue of the shipped "synth.par".
class Shipped_Models : public ::testing::Test {
protected:
    // Model 1 exists only in this state, and model 0 takes other values here than in
    // Builtin_Models: its offset is 6000 instead of 900 and its largest value 12800 instead of 0.
    Synth_Par_File synth{Synth_Par_File::Shipped()};
};

}  // namespace

TEST_F(Builtin_Models, TableOfTheBuiltinModels) {
    struct Row {
        int number;
        const char* name;
        const char* extension;
        // These flags are independent of the key range. Model 125 needs a 12-tone map yet covers
        // keys 0 to 127, while 111 covers only 60 to 71 without needing one.
        bool text, twelve, frequency;
        int low, high;
        int max_value;  // -1: the model has no Max_Value
        double offset;  // Model_Reference's offset
    };
    // One row for each number from 101 to 144, in order. An empty extension, as for 114 and 129,
    // is a valid answer and differs from model 0, where File_Extension throws.
    const Row rows[] = {
        {101, "Yamaha TX81Z/DX11/V50", "mid", false, false, false, 0, 127, 13888, 3840.0},
        {102, "Yamaha TX81Z/DX11/V50 full keyboard dump", "mid", false, false, false, 0, 127, 13888, 3840.0},
        {103, "E-mu Proteus", "mid", false, false, false, 0, 127, 13888, 3840.0},
        {104, "Yamaha Clavinova CLP-124 (12 tones)", "mid", false, false, false, 0, 127, 43, 5120.0},
        {105, "Ensoniq EPS/EPS16/ASR10", "mid", false, false, false, 33, 120, 10999, 3840.0},
        {106, "E-mu Morpheus/UltraProteus I", "mid", false, false, false, 0, 127, 13888, 3840.0},
        {107, "MIDI Tuning Standard bulk tuning dump, 3 byte", "mid", false, false, false, 0, 127, 2097150, 983040.0},
        {108, "Yamaha XG family, PSR, MU, SW (12 tones)", "mid", false, true, false, 60, 71, 63, 0.0},
        {109, "Roland GS & JV/XP families (12 tones)", "mid", false, true, false, 60, 71, 63, 0.0},
        {110, "Korg OASYS PCI soundcard, via text file", "txt", true, false, false, 0, 127, 12800, 6000.0},
        {111, "Native Instruments Pro-52, Pro-53 (12 tones), via text file", "p5m", true, false, true, 60, 71, -1, 0.0},
        {112, "TUN standard .tun format for many softsynths, via text file", "tun", true, false, false, 0, 127, -1, 6000.0},
        {113, "E-mu Audity/Proteus 1000/2000/2500, XL-7, MP-7, PX-7, MK-6, PK-6, XK-6, Vintage Keys, Vintage Pro, Halo (MTS dump alt checksum)", "mid", false, false, false, 0, 127, 2097150, 983040.0},
        {114, "Fluidsynth & Qsynth, via shell command file", "", true, false, false, 0, 127, -1, 6000.0},
        {115, "Max Magic Microtuner for Max/MSP, Pluggo and Vogue MK2, via text file", "mtx", true, false, false, 0, 127, -1, 6000.0},
        {116, "MIDI Tuning Standard octave tuning dump, 2 byte (12 tones)", "mid", false, true, false, 60, 71, 8191, 0.0},
        {117, "Timidity, via -Z option text file", "tbl", true, false, false, 0, 127, -1, 0.0},
        {118, "Csound, via MIDI2CS .cps text file", "cps", true, false, true, 0, 127, -1, 0.0},
        {119, "Bitheadz Unity, via text file", "txt", true, false, false, 0, 127, -1, 0.0},
        {120, "Native Instruments Reaktor, via semitones text file", "txt", true, false, false, 0, 127, -1, 0.0},
        {121, "Native Instruments Reaktor, via frequency text file", "txt", true, false, true, 0, 127, -1, 0.0},
        {122, "MIDI Tuning Standard octave tuning realtime, 1 byte (12 tones)", "mid", false, true, false, 60, 71, 63, 0.0},
        {123, "Yamaha VL70m (12-tones)", "mid", false, true, false, 60, 71, 63, 0.0},
        {124, "Native Instruments Reaktor, via NTF table file", "ntf", true, false, false, 0, 127, -1, 0.0},
        {125, "Korg M1, M1R, M1REX (12-tones)", "mid", false, true, false, 0, 127, 100, 0.0},
        {126, "Native Instruments Absynth, via .gly file (put in Absynth tuning folder)", "gly", true, false, true, 0, 127, -1, 0.0},
        {127, "MIDI Tuning Standard octave tuning non-realtime, 1 byte (12 tones)", "mid", false, true, false, 60, 71, 63, 0.0},
        {128, "Korg X5DR (12-tones)", "mid", false, true, false, 60, 71, 99, 0.0},
        {129, "Native Instruments Kontakt 2, via script file", "", true, false, false, 0, 127, 12750000, 6000000.0},
        {130, "ChucK / miniAudicle, via ChucK source file", "ck", true, false, true, 0, 127, -1, 0.0},
        {131, "Marion MSR-2", "mid", false, false, false, 0, 127, 63999, 30000.0},
        {132, "Yamaha SY77/TG77/SY99/VL-1/VL-7 full keyboard dump", "mid", false, false, false, 0, 127, 10794, 5035.0},
        {133, "Steinberg Cubase and Nuendo VST microtuner (12 tones), via xml tuning file", "xml", true, true, false, 60, 71, -1, 0.0},
        {134, "Ensoniq TS-10/TS-12", "mid", false, false, false, 33, 120, 16383, 6144.25},
        {135, "Max/MSP coll data, via text file", "txt", true, false, true, 0, 127, -1, 0.0},
        {136, "MIDI Tuning Standard octave tuning non-realtime (Roland checksum), 1 byte (12 tones)", "mid", false, true, false, 60, 71, 63, 0.0},
        {137, "Oberheim OB-Mx", "mid", false, false, false, 0, 127, 4097, 1920.0},
        {138, "Hauptwerk temperament, via xml tuning file", "Temperament_Hauptwerk_xml", true, false, true, 0, 127, -1, 0.0},
        {139, "DaTuner, via xml tuning file", "xml", true, false, true, 0, 127, -1, 0.0},
        {140, "TuneLab temperament (12 tones), via text file", "tem", true, true, true, 60, 71, -1, 0.0},
        {141, "MIDI Tuning Standard octave tuning realtime, 2 byte (12 tones)", "mid", false, true, false, 60, 71, 8191, 0.0},
        {142, "Waldorf Wave and Microwave", "mid", false, false, false, 0, 127, 16306, 6000.0},
        {143, "Waldorf Quantum", "mid", false, false, false, 0, 127, 16383, 6000.0},
        {144, "Octarone Key Tuner, via text file", "fxb", true, false, false, 0, 127, -1, 0.0},
    };
    // An assertion rather than an expectation: with a row lost or added the test stops here
    // instead of passing on an incomplete table.
    ASSERT_EQ(std::size(rows), 44u);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        EXPECT_TRUE(Is_Valid_Model(r.number));
        EXPECT_EQ(Model_Name(r.number), r.name);
        EXPECT_EQ(File_Extension(r.number), r.extension);
        EXPECT_EQ(Is_Text_Model(r.number), r.text);
        EXPECT_EQ(Needs_12_Tone_Map(r.number), r.twelve);
        EXPECT_EQ(Uses_Frequency_Values(r.number), r.frequency);
        EXPECT_EQ(Key_Range(r.number).Low, r.low);
        EXPECT_EQ(Key_Range(r.number).High, r.high);
        // Without a Max_Value there is no limit to test against, so asking for it throws while
        // Value_In_Range accepts even the smallest 32-bit integer.
        if (r.max_value < 0) {
            EXPECT_THROW(Max_Value(r.number), ILLEGAL_TYPE);
            EXPECT_TRUE(Value_In_Range(r.number, INT32_MIN, 60));
        } else {
            EXPECT_EQ(Max_Value(r.number), r.max_value);
        }
        // Exact comparison of doubles works because the offsets are whole numbers, apart from
        // 6144.25, which binary floating point also holds exactly.
        EXPECT_EQ(Model_Reference(r.number).Offset, r.offset);
        EXPECT_EQ(Model_Reference(r.number).Reference_Frequency, Middle_C_Hertz);
        // Only a model read from the parameter file has a ratio here; the shipped model 1 returns
        // 196608 from the same call.
        EXPECT_THROW(Model_Ratio(r.number), ILLEGAL_TYPE);
    }
    EXPECT_EQ(Last_Builtin_Model(), 144);
}

TEST_F(Builtin_Models, ValidNumbersAndTheUndefinedModel) {
    EXPECT_EQ(Synth_Model_Count(), 0);
    EXPECT_FALSE(Synth_Par_Loaded());
    // 100 and 145 lie just outside the built-in range, and 1 is undefined until a file supplies
    // it. For such numbers the name and help come back empty, so they can be asked for without a
    // check, whereas the other queries throw.
    for (int model : {1, 8, 50, 99, 100, 145, 1000}) {
        SCOPED_TRACE(model);
        EXPECT_FALSE(Is_Valid_Model(model));
        EXPECT_EQ(Model_Name(model), "");
        EXPECT_EQ(Model_Help(model), "");
        EXPECT_THROW(Max_Value(model), ILLEGAL_TYPE);
        EXPECT_THROW(Value_In_Range(model, 0, 60), ILLEGAL_TYPE);
        EXPECT_THROW(Tuning_Value(model, 0.0, 60), ILLEGAL_TYPE);
        EXPECT_THROW(File_Extension(model), ILLEGAL_TYPE);
        EXPECT_THROW(Is_Text_Model(model), ILLEGAL_TYPE);
    }
    EXPECT_EQ(Model_Name(0), "(undefined) screen output only");
    EXPECT_TRUE(Is_Text_Model(0));
    EXPECT_FALSE(Needs_12_Tone_Map(0));
    EXPECT_FALSE(Uses_Frequency_Values(0));
    EXPECT_THROW(File_Extension(0), ILLEGAL_TYPE);
    // Model 0 fails with a different error than the text models 110, 112 and 144 below, so callers
    // can't catch one type for both.
    EXPECT_THROW(Sysex_Data_Length(0), CONSTRAINT_ERROR);
    // The length leaves out the leading F0 but includes the closing F7: model 1 reports 11 for a
    // message of 12 bytes.
    EXPECT_EQ(Sysex_Data_Length(101), 8);
    EXPECT_EQ(Sysex_Data_Length(105), 311);
    EXPECT_EQ(Sysex_Data_Length(107), 407);
    EXPECT_EQ(Sysex_Data_Length(113), 407);
    for (int model : {110, 112, 144}) EXPECT_THROW(Sysex_Data_Length(model), ILLEGAL_TYPE) << model;
}

TEST_F(Builtin_Models, TuningValues) {
    struct Case { int model; double octaves; int key; int32_t value; };
    // For 108 and its like the value is the distance from the key's own equal-tempered pitch, so a
    // semitone above middle C gives 100 on key 60 but 0 on key 61. For 141 a semitone is 8192
    // units, hence 4096 for half of one. For 117 the octave is applied before rounding: 523251,
    // not twice 261626.
    const Case cases[] = {
        {107, 0.0, 60, 983040},
        {110, 1.0, 72, 7200},
        {108, 0.0, 60, 0},
        {108, 1.0 / 12.0, 60, 100},
        {108, 1.0 / 12.0, 61, 0},
        {120, -0.5 / 1200.0, 64, 5999},  // R (-0.5) + 6000: the half is rounded before the offset
        {110, -0.5 / 1200.0, 64, 6000},  // R (5999.5)
        {117, 0.0, 60, 261626},          // millihertz
        {117, 1.0, 60, 523251},
        {116, 1.0 / 12.0, 61, 0},
        {141, 0.5 / 12.0, 60, 4096},
        {104, 0.0, 60, 5120},
        {134, 0.0, 60, 6144},            // 6144.25
        {129, -5.0, 0, 0},
        {0, 0.0, 60, 900},               // model 0's default offset
        {0, 1.0, 60, 2100},
    };
    for (const Case& c : cases) EXPECT_EQ(Tuning_Value(c.model, c.octaves, c.key), c.value) << c.model << " " << c.octaves;

    // Every model of each rule: the value of a pitch one octave above middle C on key 72.
    struct Rule { std::vector<int> models; int32_t value; };
    // Where the offset is added, an octave adds the model's units per octave: 5035 + 1024 = 6059
    // for 132, 1920 + 384 = 2304 for 137, and 6144.25 + 1536 = 7680.25, rounded to 7680, for 134.
    // The models with 0 measure from key 72 itself, which already is that octave.
    const Rule rules[] = {
        {{101, 102, 103, 105, 106}, 3840 + 768},
        {{104}, 5120 + 1024},
        {{107, 113}, 983040 + 196608},
        {{110, 112, 114, 115, 142, 143, 120, 124}, 7200},
        {{129}, 7200000},
        {{131}, 36000},
        {{132}, 6059},
        {{134}, 7680},
        {{137}, 2304},
        {{108, 109, 119, 122, 123, 125, 127, 128, 133, 136, 116, 141}, 0},
        {{117}, 523251},
    };
    for (const Rule& rule : rules)
        for (int model : rule.models) EXPECT_EQ(Tuning_Value(model, 1.0, 72), rule.value) << model;
    // These are the models whose values are frequencies, plus 144; none has an integer tuning
    // value. Together with the rules above they cover all 44 built-in models, so a new model
    // belongs in one of the two lists.
    for (int model : {111, 118, 121, 126, 130, 135, 138, 139, 140, 144})
        EXPECT_THROW(Tuning_Value(model, 0.0, 60), ILLEGAL_TYPE) << model;

    // Beyond 32 bits, and keys outside 0 .. 127.
    EXPECT_THROW(Tuning_Value(107, 20000.0, 60), CONSTRAINT_ERROR);
    // NaN compares false with both limits, so a check that only looks for values too small or too
    // large would let it reach the integer conversion.
    EXPECT_THROW(Tuning_Value(107, NAN, 60), CONSTRAINT_ERROR);
    EXPECT_THROW(Tuning_Value(108, 0.0, 128), CONSTRAINT_ERROR);
    EXPECT_THROW(Tuning_Value(108, 0.0, -1), CONSTRAINT_ERROR);

    // The arguments are key, model and octaves above middle C: 6000 + 1200 = 7200 goes into slot
    // 72 and the neighbouring slot keeps No_Value.
    Set_Key_Value(72, 110, 1.0);
    EXPECT_EQ(Key_Values[72], 7200);
    EXPECT_EQ(Key_Values[71], No_Value);
    // Key_Values outlives the test, so clearing it also keeps the 7200 from leaking into later
    // ones.
    Clear_Key_Values();
    EXPECT_EQ(Key_Values[72], No_Value);
}

TEST_F(Builtin_Models, ValueRanges) {
    struct Case { int model; int32_t value; int key; bool in_range; };
    // Both ends of a range are tested with the value just beyond. For 104 on key 60, 5163 gives
    // (15489 - 15360) / 3 = 43 and passes, while 5164 gives 44 and fails. On key 127, 10837 gives
    // -1 / 3, which truncates to 0.
    const Case cases[] = {
        {128, -99, 60, true},  {128, -100, 60, false}, {128, 99, 60, true},     {128, 100, 60, false},
        // 104: (3 V - 256 Key) / 3, truncated, within -43 .. 43
        {104, 5120, 60, true}, {104, 5163, 60, true},   {104, 5164, 60, false},  {104, 5120, 61, false},
        {104, 5077, 60, true}, {104, 5076, 60, false},  {104, 10837, 127, true}, {104, 0, 127, false},
        {101, 0, 0, true},     {101, 13888, 0, true},  {101, 13889, 0, false},  {101, -1, 0, false},
        {129, -50000, 0, true}, {129, -50001, 0, false}, {142, -50, 0, true},   {143, -65, 0, false},
        {0, 0, 0, true},       {0, 1, 0, false},        // model 0 without "synth.par": largest value 0
        {112, INT32_MAX, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Value_In_Range(c.model, c.value, c.key), c.in_range) << c.model << " " << c.value << " " << c.key;
    EXPECT_THROW(Value_In_Range(104, INT32_MAX, 60), CONSTRAINT_ERROR);  // 3 * V overflows
}

TEST_F(Builtin_Models, FindModel) {
    struct Case { const char* pattern; int model; bool ambiguous; };
    // Matching ignores case. With several matching names the lowest number is returned and marked
    // ambiguous, as for "Korg" and "Waldorf"; a longer pattern such as "korg m1" singles one out.
    const Case cases[] = {
        {"TUN", 112, false},     // the special pattern, although many names hold "tun"
        {"tun", 112, false},
        {"Korg", 110, true},     // 110, 125 and 128
        {"korg m1", 125, false},
        {"Casio", 141, false},   // only a help text lists it
        {".orv", 100, false},    // only model 0's help text: plain scale files
        {"Yarns", 116, false},
        {"Waldorf", 142, true},
        {"Quantum", 143, false},
        {"Virus", 122, false},
        {"Alt-tuner", 127, false},
        {"Oberheim", 137, false},
    };
    for (const Case& c : cases) {
        const Found_Model found = Find_Model(c.pattern);
        EXPECT_EQ(found.Model, c.model) << c.pattern;
        EXPECT_EQ(found.Ambiguous, c.ambiguous) << c.pattern;
    }
    // The names count only up to their first "(": no name holds "(12 tones)" before it.
    EXPECT_THROW(Find_Model("12 tones)"), NOT_FOUND);
    EXPECT_THROW(Find_Model("xyz"), NOT_FOUND);
    // An empty pattern is an input error of its own kind, not a search without result.
    EXPECT_THROW(Find_Model(""), String_Utilities::LEXICAL_ERROR);
    // A name match that a help text also holds is ambiguous: "Standard octave" names 116, and
    // the help texts of 116, 122, 127 and 141 hold it.
    const Found_Model standard = Find_Model("Standard octave");
    EXPECT_EQ(standard.Model, 116);
    EXPECT_TRUE(standard.Ambiguous);
}

TEST_F(Builtin_Models, HelpTexts) {
    // Model 0's text has no closing newline, unlike the others, which is why the loop below leaves
    // it out.
    EXPECT_EQ(Model_Help(0), "<b>Use .orv scale files</b> for:");
    EXPECT_EQ(Model_Help(1), "");  // no model 1 without "synth.par"
    EXPECT_EQ(Model_Help(116),
              "<b>Use MIDI Tuning Standard octave dump (116)</b> for:\n"
              "  Mutable Instruments Yarns MIDI to CV converter\n");
    EXPECT_EQ(Model_Help(122),
              "<b>Use MIDI Tuning Standard octave realtime (122)</b> for:\n"
              "  Content organs and expanders;\n"
              "  Kemper Digital: Virus\n");
    for (int model : {107, 112, 116, 122, 127, 141}) {
        const std::string help = Model_Help(model);
        SCOPED_TRACE(model);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(help.rfind("<b>Use ", 0), 0u);
        EXPECT_EQ(help.back(), '\n');
        EXPECT_NE(help.find("(" + std::to_string(model)), std::string::npos);
    }
    // The order is part of the contract: the MIDI models by number, then the text model 112, and
    // model 0 last.
    EXPECT_EQ(All_Model_Help(), Model_Help(107) + Model_Help(116) + Model_Help(122) + Model_Help(127) +
                                    Model_Help(141) + Model_Help(112) + Model_Help(0));
}

TEST_F(Shipped_Models, TheShippedFile) {
    EXPECT_TRUE(Synth_Par_Loaded());
    EXPECT_EQ(Synth_Model_Count(), 1);
    EXPECT_EQ(Sysex_Data_Length(1), 11);
    const Synth_Model& head = Model_Record(0);
    EXPECT_EQ(head.Units_Per_Octave, 1200.0);
    EXPECT_EQ(head.Offset, 6000.0);
    EXPECT_EQ(head.Reference_Frequency, 440.0);
    EXPECT_EQ(head.Max_Value, 12800);
    EXPECT_EQ(Key_Range(0).Low, 0);
    EXPECT_EQ(Key_Range(0).High, 127);
    EXPECT_EQ(Tuning_Value(1, 0.0, 60), 983040);
    EXPECT_EQ(Model_Ratio(1), 196608.0);
    // This is 128 * 16384 - 1, the largest number that fits in three 7-bit bytes, and one more
    // than the limit of the built-in 107.
    EXPECT_EQ(Max_Value(1), 2097151);
    EXPECT_EQ(File_Extension(1), "mid");
    EXPECT_FALSE(Is_Text_Model(1));
    EXPECT_EQ(Model_Help(1), "<b>Use MIDI Tuning Standard single notes dump (1)</b> for:\n");
    // The file's models come before the built-in ones in the joined help.
    EXPECT_EQ(All_Model_Help().rfind(Model_Help(1), 0), 0u);

    // The whole message of key 61 a quarter tone high: F0, the header, key, value, F7.
    Device_Id = 127;
    // Both variables must be set before the header is written, since it takes them from there: 127
    // appears as 0x7F and the preset as the 0x03 after 0x08 0x02.
    Preset = 3;
    // The bounds are inclusive, so 0 to 11 gives 12 bytes, with index 0 for the F0 that the length
    // doesn't count.
    Indexed_Vector<uint8_t> message(0, Sysex_Data_Length(1));
    message(0) = 0xF0;
    // Each Put call takes the index of the last byte written and returns the new one, so the calls
    // must run in message order. It starts at 0, where F0 stands, and must end on the last index.
    int32_t pos = Put_Header_Template(1, message, 0);
    pos = Put_Key_Message(1, 61, Tuning_Value(1, 1.5 / 12.0, 61), message, pos);
    pos = Put_Trailer_Template(1, message, pos);
    EXPECT_EQ(pos, message.Last());
    // The value is 983040 + 1.5 * 16384 = 1007616. Cut into 7-bit groups it is 61, 0x40, 0x00:
    // semitone 61 plus half of 16384. The first 61 is the key, the second the top group of the
    // value.
    const std::vector<uint8_t> expected{0xF0, 0x7F, 0x7F, 0x08, 0x02, 0x03, 0x01, 61, 61, 0x40, 0x00, 0xF7};
    EXPECT_EQ(std::vector<uint8_t>(message.Items().begin(), message.Items().end()), expected);
    // Preset is shared, so it goes back to 0 before other tests build a header.
    Preset = 0;
}
