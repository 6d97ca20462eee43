// The reader of "synth.par" and the system-exclusive pieces of the models it defines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "orvel_build_paths.h"
#include "support/synth_home.hpp"
#include "support/temporary_directory.hpp"
#include "tuning/tuning_standards.hpp"

using namespace Tuning_Standards;

namespace {

std::string Fixture(const std::string& name) { return ORVEL_TEST_DATA_DIR "/synth/" + name; }

// The head of model 0 and a model count, then the given lines.
std::string Head_And(int count, const std::string& rest) {
    return "1000\n900\n440\n0\n0\n0\n" + std::to_string(count) + "\n" + rest;
}

// One model 1 whose header template is the given line.
std::string Model_With_Header(const std::string& header) {
    return Head_And(1, "Model one\n196608\n983040\n440\n2097151\n0\n127\n\n" + header + "\n\nF7\n1\n");
}

std::vector<uint8_t> Pool_Bytes(Template_Range range) {
    std::vector<uint8_t> bytes;
    for (int32_t p = range.First; p <= range.Last; ++p) bytes.push_back(Template_Pool(p));
    return bytes;
}

std::vector<uint8_t> Bytes(const Indexed_Vector<uint8_t>& buffer, int32_t last) {
    std::vector<uint8_t> bytes;
    for (int32_t i = buffer.First(); i <= last; ++i) bytes.push_back(buffer(i));
    return bytes;
}

using Byte_List = std::vector<uint8_t>;

class SynthPar : public ::testing::Test {
protected:
    Temporary_Directory dir;
    Synth_Par_File synth{""};

    // Reads a "synth.par" with the given content.
    void Read(const std::string& content) { Read_Synth_Par_From(dir.Write("synth.par", content)); }
};

}  // namespace

TEST_F(SynthPar, MissingFile) {
    EXPECT_FALSE(Synth_Par_Loaded());
    EXPECT_EQ(Synth_Model_Count(), 0);
    const Synth_Model& head = Model_Record(0);
    EXPECT_EQ(head.Units_Per_Octave, 1200.0);
    EXPECT_EQ(head.Offset, 900.0);
    EXPECT_EQ(head.Reference_Frequency, 440.0);
    EXPECT_EQ(Max_Value(0), 0);
    EXPECT_EQ(Key_Range(0).Low, 0);
    EXPECT_EQ(Key_Range(0).High, 0);
    EXPECT_FALSE(Is_Valid_Model(1));
    EXPECT_EQ(Pool_Last(), 0);
}

TEST_F(SynthPar, TwoModels) {
    Read_Synth_Par_From(Fixture("two_models.par"));
    ASSERT_TRUE(Synth_Par_Loaded());
    EXPECT_EQ(Synth_Model_Count(), 2);
    EXPECT_TRUE(Is_Valid_Model(2));
    EXPECT_FALSE(Is_Valid_Model(3));

    const Synth_Model& head = Model_Record(0);
    EXPECT_EQ(head.Units_Per_Octave, 1000.0);
    EXPECT_EQ(head.Offset, -5.0);  // "-0.5e1" followed by a comment
    EXPECT_EQ(head.Reference_Frequency, 441.5);
    EXPECT_EQ(head.Max_Value, 12800);
    EXPECT_EQ(head.Key_Format, 1);
    EXPECT_EQ(Model_Name(0), "(undefined) screen output only");

    const Synth_Model& one = Model_Record(1);
    EXPECT_EQ(Model_Name(1), "Two-byte keys");
    EXPECT_EQ(one.Name.size(), 64u);
    EXPECT_EQ(Key_Range(1).Low, 36);
    EXPECT_EQ(Key_Range(1).High, 96);
    EXPECT_EQ(Pool_Bytes(one.First_Template), (Byte_List{0xF0}));
    EXPECT_EQ(Pool_Bytes(one.Header), (Byte_List{0xF0, 0x7E, Device_Placeholder, 0x08, Preset_Placeholder}));
    EXPECT_EQ(Pool_Bytes(one.Key_Prefix), (Byte_List{0x00, 0x01}));
    EXPECT_EQ(Pool_Bytes(one.Trailer), (Byte_List{0xF7}));
    EXPECT_EQ(one.Key_Format, 2);

    const Synth_Model& two = Model_Record(2);
    EXPECT_EQ(Model_Name(2), "!Bang name");
    EXPECT_EQ(Model_Ratio(2), 1200.0);
    EXPECT_EQ(two.Reference_Frequency, 0.0);
    EXPECT_EQ(Key_Range(2).Low, 60);  // above the high key: accepted, tunes no key
    EXPECT_EQ(Key_Range(2).High, 59);
    EXPECT_EQ(two.First_Template.Length(), 0);
    EXPECT_EQ(two.First_Template.First, one.Trailer.Last + 1);
    EXPECT_EQ(Pool_Bytes(two.Header), (Byte_List{0xF0, 0xDD, Preset_Placeholder, Device_Placeholder}));
    EXPECT_EQ(two.Key_Prefix.Length(), 0);  // a line of blanks
    EXPECT_EQ(Pool_Last(), 9 + 5);

    // Length: key prefix, key and value bytes, header and trailer, without the F0.
    EXPECT_EQ(Sysex_Data_Length(1), 2 + 2 + 2 + 5 + 1 - 1);
    EXPECT_EQ(Sysex_Data_Length(2), 0 + 1 + 3 + 4 + 1 - 1);
    EXPECT_EQ(Tuning_Value(2, 1.0, 60), 7200);
    EXPECT_EQ(File_Extension(2), "mid");
    EXPECT_FALSE(Is_Text_Model(2));
    EXPECT_FALSE(Needs_12_Tone_Map(1));
    EXPECT_FALSE(Uses_Frequency_Values(1));
    EXPECT_EQ(Model_Reference(1).Offset, 983040.0);
    EXPECT_EQ(Model_Help(1), "<b>Use MIDI Tuning Standard single notes dump (1)</b> for:\n");
    EXPECT_EQ(Find_Model("bang").Model, 2);
}

TEST_F(SynthPar, TemplateLines) {
    struct Case { const char* line; bool loaded; Byte_List header; };
    const Case cases[] = {
        {"F0 7F dd 08 02 tt 01", true, {0xF0, 0x7F, 0xFE, 0x08, 0x02, 0xFF, 0x01}},
        {"F0 7F DD 08 02 tt 01", true, {0xF0, 0x7F, 0xDD, 0x08, 0x02, 0xFF, 0x01}},
        {"  f0   7e  0008 ttt ddF", true, {0xF0, 0x7E, 0x08, 0xFF, 0xFE}},
        {"", true, {}},
        {"F0 100", false, {}},
        {"F0 7g", false, {}},
        {"F0\t7F", false, {}},  // only the blank separates
        {"F0 t", false, {}},
        {"F0 TT", false, {}},   // the placeholders are lower case
        {"F0,7F", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Read(Model_With_Header(c.line));
        EXPECT_EQ(Synth_Par_Loaded(), c.loaded);
        if (c.loaded) {
            EXPECT_EQ(Pool_Bytes(Model_Record(1).Header), c.header);
        }
    }
    // A template keeps its first 132 characters.
    std::string line;
    while (line.size() < 129) line += "01 ";
    Read(Model_With_Header(line + "7F 02"));  // "7F" begins at the 130th character, "02" at the 133rd
    EXPECT_TRUE(Synth_Par_Loaded());
    const Byte_List header = Pool_Bytes(Model_Record(1).Header);
    ASSERT_EQ(header.size(), 44u);
    EXPECT_EQ(header.back(), 0x7F);
}

TEST_F(SynthPar, TheTemplatePoolHolds512Bytes) {
    // Eight models of four templates of 16 bytes fill the pool exactly.
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += "7F ";
    std::string models;
    for (int m = 1; m <= 8; ++m)
        models += "M\n1200\n0\n0\n100\n0\n127\n" + sixteen + "\n" + sixteen + "\n" + sixteen + "\n" + sixteen + "\n1\n";
    Read(Head_And(8, models));
    EXPECT_TRUE(Synth_Par_Loaded());
    EXPECT_EQ(Pool_Last(), 512);
    // One byte more fails: the eighth model's trailer gets a 17th byte.
    Read(Head_And(8, models.substr(0, models.size() - 3) + " 01\n1\n"));
    EXPECT_FALSE(Synth_Par_Loaded());
    EXPECT_EQ(Pool_Last(), 512);
    EXPECT_EQ(Synth_Model_Count(), 8);
}

TEST_F(SynthPar, FaultsStopTheReadingAndKeepWhatWasRead) {
    // Every file has the head 1000, 900, 440, 0, 0, 0 (but where its fault lies).
    struct Case { const char* file; int count; const char* model_one; };
    const Case cases[] = {
        {"count_nine.par", 0, ""},  // more than 8 models
        {"count_negative.par", 0, ""},
        {"letter_in_count.par", 0, ""},
        {"letter_in_number.par", 1, "Model one"},
        {"negative_frequency.par", 0, ""},
        {"key_128.par", 0, ""},
        {"empty_number.par", 0, ""},
        {"key_format_3.par", 1, "Model one"},
        {"token_256.par", 1, "Model one"},
        {"token_letter.par", 1, "Model one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Read_Synth_Par_From(Fixture(std::string("bad/") + c.file));
        EXPECT_FALSE(Synth_Par_Loaded());
        EXPECT_EQ(Synth_Model_Count(), c.count);
        EXPECT_EQ(Model_Record(0).Units_Per_Octave, 1000.0);
        EXPECT_EQ(Model_Name(1), c.model_one);
    }
    // The fault's own value is not stored; the values before it are.
    Read_Synth_Par_From(Fixture("bad/negative_frequency.par"));
    EXPECT_EQ(Model_Record(0).Offset, 900.0);
    EXPECT_EQ(Model_Record(0).Reference_Frequency, 440.0);
    Read_Synth_Par_From(Fixture("bad/empty_number.par"));
    EXPECT_EQ(Model_Record(0).Offset, 900.0);
    // The model being read is partly filled: its templates were read before its key format.
    Read_Synth_Par_From(Fixture("bad/key_format_3.par"));
    EXPECT_EQ(Pool_Bytes(Model_Record(1).Header), (Byte_List{0xF0, 0x7F, 0xFE, 0x08, 0x02, 0xFF, 0x01}));
    EXPECT_EQ(Model_Record(1).Key_Format, 0);
}

TEST_F(SynthPar, AFileThatEndsEarly) {
    // The head alone: the missing count reads as 0, and the file is complete.
    Read("1200\n6000\n440\n12800\n0\n127\n");
    EXPECT_TRUE(Synth_Par_Loaded());
    EXPECT_EQ(Synth_Model_Count(), 0);
    // Three lines: the largest value reads as the smallest integer, the missing low key fails.
    Read("1200\n6000\n440\n");
    EXPECT_FALSE(Synth_Par_Loaded());
    EXPECT_EQ(Model_Record(0).Max_Value, INT32_MIN);
    // A model cut after its name: its units read as the most negative real, its reference
    // frequency fails.
    Read(Head_And(1, "Short\n"));
    EXPECT_FALSE(Synth_Par_Loaded());
    EXPECT_EQ(Model_Name(1), "Short");
    EXPECT_EQ(Model_Ratio(1), -1.7976931348623157e308);
}

// ---- The pieces of the single-key message ------------------------------------------------------

TEST_F(SynthPar, HeaderKeyAndTrailerBytes) {
    Read_Synth_Par_From(Fixture("two_models.par"));
    Indexed_Vector<uint8_t> buffer(1, 20);
    Device_Id = 5;
    Preset = 6;
    EXPECT_EQ(Put_Header_Template(2, buffer, 0), 3);
    EXPECT_EQ(Bytes(buffer, 3), (Byte_List{0xDD, 0x06, 0x05}));
    Device_Id = 127;
    Preset = 3;
    Read(Model_With_Header("F0 7F dd 08 02 tt 01"));
    EXPECT_EQ(Put_Header_Template(1, buffer, 0), 6);
    EXPECT_EQ(Bytes(buffer, 6), (Byte_List{0x7F, 0x7F, 0x08, 0x02, 0x03, 0x01}));

    Read_Synth_Par_From(Fixture("two_models.par"));
    struct Case { int model; int key; int32_t value; Byte_List bytes; };
    const Case cases[] = {
        {1, 100, 16383, {0x00, 0x01, 0x01, 0x48, 0x7F, 0x7F}},  // prefix, key format 2, two value bytes
        {1, 100, 16384, {}},                                    // the largest value itself
        {1, 100, -1, {}},
        {2, 60, 16384, {0x3C, 0x01, 0x00, 0x00}},               // three value bytes above 16384
        {2, 60, 16385, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const int32_t last = Put_Key_Message(c.model, c.key, c.value, buffer, 0);
        EXPECT_EQ(last, static_cast<int32_t>(c.bytes.size()));
        EXPECT_EQ(Bytes(buffer, last), c.bytes);
    }
    Key_Values[60] = 3840 + 64 * 3 + 5;
    EXPECT_EQ(Put_Key_Message(101, 60, 0, buffer, 10), 18);
    const Byte_List written = Bytes(buffer, 18);
    EXPECT_EQ(Byte_List(written.begin() + 10, written.end()), (Byte_List{0x43, 0x10, 0x10, 0x7E, 60, 63, 5, 0xF7}));
    Key_Values[60] = 20000;  // out of range: coarse and fine 0
    Put_Key_Message(101, 60, 0, buffer, 0);
    EXPECT_EQ(Bytes(buffer, 8), (Byte_List{0x43, 0x10, 0x10, 0x7E, 60, 0, 0, 0xF7}));
    EXPECT_EQ(Put_Key_Message(101, 60, -1, buffer, 0), 0);
    Clear_Key_Values();

    EXPECT_EQ(Put_Trailer_Template(1, buffer, 4), 5);
    EXPECT_EQ(buffer(5), 0xF7);
    for (int model : {0, 102, 107, 3}) EXPECT_THROW(Put_Key_Message(model, 60, 0, buffer, 0), ILLEGAL_TYPE) << model;
    for (int model : {101, 112, 3}) {
        EXPECT_THROW(Put_Header_Template(model, buffer, 0), ILLEGAL_TYPE) << model;
        EXPECT_THROW(Put_Trailer_Template(model, buffer, 0), ILLEGAL_TYPE) << model;
    }
    // A byte outside the buffer.
    EXPECT_THROW(Put_Key_Message(1, 100, 5, buffer, 17), CONSTRAINT_ERROR);
    EXPECT_THROW(Put_Key_Message(1, 128, 5, buffer, 0), CONSTRAINT_ERROR);
}

TEST_F(SynthPar, SignGroups) {
    Indexed_Vector<uint8_t> buffer(0, 9);
    const int32_t values[] = {-5, 3, 150, -64, 0, 0, 1};
    for (int k = 0; k < 7; ++k) Key_Values[static_cast<size_t>(60 + k)] = values[k];
    EXPECT_EQ(Put_Sign_Group(128, 60, 66, buffer, -1), 7);
    EXPECT_EQ(Bytes(buffer, 7), (Byte_List{0x09, 0x7B, 0x03, 0x00, 0x40, 0x00, 0x00, 0x01}));
    // Key 59 holds no value: out of range, sign 0 and value 0.
    EXPECT_EQ(Put_Sign_Group(128, 59, 60, buffer, -1), 2);
    EXPECT_EQ(Bytes(buffer, 2), (Byte_List{0x02, 0x00, 0x7B}));
    EXPECT_THROW(Put_Sign_Group(128, 60, 68, buffer, -1), CONSTRAINT_ERROR);  // a ninth key
    EXPECT_THROW(Put_Sign_Group(50, 60, 61, buffer, -1), ILLEGAL_TYPE);
    Clear_Key_Values();
}
