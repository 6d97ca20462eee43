/*
 * Checks what Scale_Parameters returns for given settings text: defaults without a file, accepted
 * values, rejected values and the warnings they raise. A test usually writes its text with
 * Start_With, which performs a start on it, then calls the getters and compares the results. The
 * integer getters sit in one table that serves both the check of the defaults and the check of the
 * bounds. Some tests change the live settings through Orvel_Ini after the start, which separates
 * the values held for the whole run from those looked up at every call.
 */
#include <algorithm>
#include <functional>

#include "support/settings_fixture.hpp"

using namespace settings_test;

namespace {

using Parameters_Test = Settings_Test;

// Ties a settings key to the getter that answers for it and to the value expected when the key is
// absent, so that a test can get from the key in its text to the call.
struct Integer_Getter {
    const char* key;
    std::function<int()> get;
    int default_value;
};

// The table is built at the first call and the same vector is returned from then on. The lookup in
// IntegerParametersAndTheirBounds needs this: it takes begin() and end() from separate calls, and
// iterators into two different vectors must not be compared.
const std::vector<Integer_Getter>& Integer_Getters() {
    static const std::vector<Integer_Getter> getters = {
        {"Max_Scale_Size", Scale_Parameters::Max_Scale_Size, 1200},
        {"Scale_Count", Scale_Parameters::Scale_Count, 30},
        {"Pitches_Count", Scale_Parameters::Pitches_Count, 10},
        {"Show_First", Scale_Parameters::Show_First, 0},
        {"Max_Map_Size", Scale_Parameters::Max_Map_Size, 128},
        {"Undo_Slots", Scale_Parameters::Undo_Slots, 10},
        {"Prime_Count", Scale_Parameters::Prime_Count, 10},
        {"Max_Line_Length", Scale_Parameters::Max_Line_Length, 400},
        {"Max_ET_Mode", Scale_Parameters::Max_ET_Mode, 2400},
        {"Default_Synth", Scale_Parameters::Default_Synth, 0},
        {"Sag_Acc_Count", Scale_Parameters::Sag_Acc_Count, 1600},
        {"Orv_Decimals", Scale_Parameters::Orv_Decimals, 5},
        {"Matrix_Decimals", Scale_Parameters::Matrix_Decimals, 1},
        {"MIDI_Device_Id", Scale_Parameters::MIDI_Device_Id, 127},
    };
    return getters;
}

}  // namespace

TEST_F(Parameters_Test, EveryParameterHasItsDefaultWithoutASettingsFile) {
    for (const Integer_Getter& g : Integer_Getters()) EXPECT_EQ(g.get(), g.default_value) << g.key;
    EXPECT_DOUBLE_EQ(Scale_Parameters::C_Freq(), 261.6255653005986);
    EXPECT_DOUBLE_EQ(Scale_Parameters::Standard_Pitch(), 440.0);
    EXPECT_DOUBLE_EQ(Scale_Parameters::Entropy_Sigma(), 0.01);
    EXPECT_DOUBLE_EQ(Scale_Parameters::MIDI_Pb_Resolution(), 4096.0);
    EXPECT_DOUBLE_EQ(Scale_Parameters::Dir_Circ_Gen(), 1.5);
    EXPECT_TRUE(Scale_Parameters::Show_Centered());
    EXPECT_FALSE(Scale_Parameters::Load_Show_Name());
    EXPECT_TRUE(Scale_Parameters::Hello());
    EXPECT_FALSE(Scale_Parameters::Path_In_Scale_File());
    // The default file names come back joined to the settings directory, so a full path is
    // expected here and not the bare name.
    EXPECT_EQ(Scale_Parameters::Int_File(), home_.File("intnam.par"));
    EXPECT_EQ(Scale_Parameters::String_File(), home_.File("string.par"));
    EXPECT_TRUE(Scale_Parameters::Startup_Warnings().empty());
}

// A value out of range gives the default, not the nearest bound: Prime_Count 1 gives 10, although
// 2 is accepted. Show_First has no range, so -3 is kept as it stands.
TEST_F(Parameters_Test, IntegerParametersAndTheirBounds) {
    struct Case {
        const char* key;
        const char* value;
        int expected;
    };
    // Several rows sit on either side of a limit, and others go above the default (Max_ET_Mode
    // 3000, Sag_Acc_Count 2000) to show that the default is not the upper limit. The extra blank
    // in " 50" is skipped, as the result is 50.
    const Case cases[] = {
        {"Max_Scale_Size", " 50", 50},     {"Max_Scale_Size", "0", 1200},  {"Max_Scale_Size", "-5", 1200},
        {"Prime_Count", "1", 10},          {"Prime_Count", "2", 2},        {"Show_First", "-3", -3},
        {"Max_ET_Mode", "3000", 3000},     {"Default_Synth", "-1", 0},     {"Default_Synth", "101", 101},
        {"Orv_Decimals", "0", 5},          {"Orv_Decimals", "9", 9},       {"Matrix_Decimals", "3", 3},
        {"MIDI_Device_Id", "200", 127},    {"MIDI_Device_Id", "-1", 127},  {"MIDI_Device_Id", "16", 16},
        {"MIDI_Device_Id", "0", 0},        {"Sag_Acc_Count", "2000", 2000}, {"Sag_Acc_Count", "0", 1600},
        {"Undo_Slots", "=4", 10},  // the blank is the separator: the value is "=4"
    };
    for (const Case& c : cases) {
        // Each row needs a start of its own, because the capacities among these parameters do not
        // change between starts.
        Start_With(std::string(c.key) + " " + c.value + "\n");
        // One side is made a std::string so that the texts are compared; two const char pointers
        // would compare by address.
        const auto getter = std::find_if(Integer_Getters().begin(), Integer_Getters().end(),
                                         [&](const Integer_Getter& g) { return std::string(g.key) == c.key; });
        // Ends the test if a row names a key that the table lacks, since the next line
        // dereferences the iterator.
        ASSERT_NE(getter, Integer_Getters().end());
        EXPECT_EQ(getter->get(), c.expected) << c.key << " " << c.value;
    }
}

TEST_F(Parameters_Test, CapacitiesAreFixedForTheRun) {
    Start_With("Max_Scale_Size 50\nScale_Count 5\nOrv_Decimals 3\n");
    // These calls change the live settings after the start has already fixed the capacities, so
    // the 60 and the 6 must stay without effect until the next start, while the 7 shows at once.
    Orvel_Ini::Set_Integer("Max_Scale_Size", 60);
    Orvel_Ini::Set_Integer("Scale_Count", 6);
    Orvel_Ini::Set_Integer("Orv_Decimals", 7);
    EXPECT_EQ(Scale_Parameters::Max_Scale_Size(), 50);
    EXPECT_EQ(Scale_Parameters::Scale_Count(), 5);
    EXPECT_EQ(Scale_Parameters::Orv_Decimals(), 7);  // read at every call
    // The changed values have to reach the file before the next start, which reads the settings
    // again and so finds 60 and 6 instead of 50 and 5.
    Orvel_Ini::Save();
    Start();  // the next start
    EXPECT_EQ(Scale_Parameters::Max_Scale_Size(), 60);
    EXPECT_EQ(Scale_Parameters::Scale_Count(), 6);
}

TEST_F(Parameters_Test, RealParameters) {
    struct Case {
        const char* key;
        const char* value;
        // Each row carries its getter, so no lookup by key is needed as in the integer test.
        std::function<double()> get;
        double expected;
    };
    // C_Freq accepts a decimal comma (440,5 gives 440.5), an exponent and a trailing blank, but
    // text after the number rejects the whole value, so "440 Hz" gives the default. Dir_Circ_Gen
    // instead reads the leading number and ignores the rest, so "1.25 (a fourth)" gives 1.25.
    // Entropy_Sigma is written in hundredths: 2.5 gives 0.025.
    const Case cases[] = {
        {"C_Freq", "440", Scale_Parameters::C_Freq, 440.0},
        {"C_Freq", "440 Hz", Scale_Parameters::C_Freq, 261.6255653005986},
        {"C_Freq", "-3", Scale_Parameters::C_Freq, 261.6255653005986},
        {"C_Freq", "", Scale_Parameters::C_Freq, 261.6255653005986},
        {"C_Freq", "440,5", Scale_Parameters::C_Freq, 440.5},
        {"C_Freq", "2.6e2 ", Scale_Parameters::C_Freq, 260.0},
        {"Standard_Pitch", "415", Scale_Parameters::Standard_Pitch, 415.0},
        {"Standard_Pitch", "a4", Scale_Parameters::Standard_Pitch, 440.0},
        {"Entropy_Sigma", "2.5", Scale_Parameters::Entropy_Sigma, 0.025},
        {"Entropy_Sigma", "-1", Scale_Parameters::Entropy_Sigma, 0.01},
        {"MIDI_Pb_Resolution", "8192", Scale_Parameters::MIDI_Pb_Resolution, 8192.0},
        {"MIDI_Pb_Resolution", "-1", Scale_Parameters::MIDI_Pb_Resolution, 4096.0},
        {"MIDI_Pb_Resolution", "0", Scale_Parameters::MIDI_Pb_Resolution, 4096.0},
        {"MIDI_Pb_Resolution", "8.192000E+03", Scale_Parameters::MIDI_Pb_Resolution, 8192.0},
        {"Dir_Circ_Gen", "1.25 (a fourth)", Scale_Parameters::Dir_Circ_Gen, 1.25},
        {"Dir_Circ_Gen", "-2", Scale_Parameters::Dir_Circ_Gen, 1.5},
    };
    for (const Case& c : cases) {
        Start_With(std::string(c.key) + " " + c.value + "\n");
        EXPECT_DOUBLE_EQ(c.get(), c.expected) << c.key << " " << c.value;
    }
}

TEST_F(Parameters_Test, BooleanAndFileParameters) {
    // Each of the four switches is set to the opposite of its default, in four different
    // spellings, so a getter that ignored the text would fail. The keys Orvel_Hello and
    // Path_In_Orv belong to Hello and Path_In_Scale_File.
    Start_With("Orvel_Hello no\nShow_Centered 0\nLoad_Show_Name yes\nPath_In_Orv TRUE\n"
               "Int_File names.par\nString_File strings.par\n");
    EXPECT_FALSE(Scale_Parameters::Hello());
    EXPECT_FALSE(Scale_Parameters::Show_Centered());
    EXPECT_TRUE(Scale_Parameters::Load_Show_Name());
    EXPECT_TRUE(Scale_Parameters::Path_In_Scale_File());
    EXPECT_EQ(Scale_Parameters::Int_File(), home_.File("names.par"));
    EXPECT_EQ(Scale_Parameters::String_File(), home_.File("strings.par"));

    // An unknown word gives the default, true, and not the false that was in force before it.
    Orvel_Ini::Set_String("Orvel_Hello", "maybe");
    EXPECT_TRUE(Scale_Parameters::Hello());
    // An absolute path is returned unchanged, while a bare name is joined to the settings
    // directory.
    Orvel_Ini::Set_String("Int_File", "/elsewhere/names.par");
    EXPECT_EQ(Scale_Parameters::Int_File(), "/elsewhere/names.par");
    Orvel_Ini::Set_String("Int_File", "");
    EXPECT_EQ(Scale_Parameters::Int_File(), home_.File("intnam.par"));
    Orvel_Ini::Set_String("String_File", "");
    EXPECT_EQ(Scale_Parameters::String_File(), home_.File("string.par"));

    // A string-length file beside the work of the moment is found there.
    Temporary_Directory work;
    // An empty file is enough, because the lookup depends on the file being there and not on its
    // content.
    Write_File(work.File("strings.par"), "");
    Orvel_Ini::Set_String("String_File", "strings.par");
    // The current directory belongs to the whole process, so it is put back before the temporary
    // directory goes away and before other tests run. The check in between is an EXPECT, which
    // lets the test go on to the restoring line even when it fails.
    const fs::path old_directory = fs::current_path();
    fs::current_path(work.Path());
    EXPECT_EQ(Scale_Parameters::String_File(), "strings.par");
    fs::current_path(old_directory);
}

TEST_F(Parameters_Test, OutOfRangeCapacitiesFallBackToTheDefaultWithAWarning) {
    // Seven of these eight lines are refused. Max_Map_Size 256 is the valid one among them: it
    // must take effect and raise no warning.
    Start_With("Max_Scale_Size 0\n"
               "Scale_Count 2000000000\n"
               "Undo_Slots abc\n"
               "Pitches_Count\n"
               "Prime_Count 200000\n"
               "Max_Map_Size 256\n"
               "Show_First x\n"
               "Sag_Acc_Count -1\n");
    EXPECT_EQ(Scale_Parameters::Max_Scale_Size(), 1200);
    EXPECT_EQ(Scale_Parameters::Scale_Count(), 30);
    EXPECT_EQ(Scale_Parameters::Undo_Slots(), 10);
    EXPECT_EQ(Scale_Parameters::Pitches_Count(), 10);
    EXPECT_EQ(Scale_Parameters::Prime_Count(), 10);
    EXPECT_EQ(Scale_Parameters::Max_Map_Size(), 256);
    EXPECT_EQ(Scale_Parameters::Show_First(), 0);
    EXPECT_EQ(Scale_Parameters::Sag_Acc_Count(), 1600);
    // The order counts, since whole vectors are compared. It follows the table of getters and not
    // the text: Pitches_Count comes before Undo_Slots here, though the text has them the other way
    // round. A key without a value is quoted as "", and Show_First, having no range, gets a
    // shorter message.
    const std::vector<std::string> expected = {
        "Warning: the setting Max_Scale_Size \"0\" is not a whole number from 1 to 100000; the default 1200 is used",
        "Warning: the setting Scale_Count \"2000000000\" is not a whole number from 1 to 1000; the default 30 is "
        "used",
        "Warning: the setting Pitches_Count \"\" is not a whole number from 1 to 1000; the default 10 is used",
        "Warning: the setting Show_First \"x\" is not a whole number; the default 0 is used",
        "Warning: the setting Undo_Slots \"abc\" is not a whole number from 1 to 1000; the default 10 is used",
        "Warning: the setting Prime_Count \"200000\" is not a whole number from 2 to 100000; the default 10 is used",
        "Warning: the setting Sag_Acc_Count \"-1\" is not a whole number from 1 to 65536; the default 1600 is used",
    };
    EXPECT_EQ(Scale_Parameters::Startup_Warnings(), expected);

    // The warnings are those of the last start.
    Start_With("Max_Scale_Size 100\n");
    EXPECT_EQ(Scale_Parameters::Max_Scale_Size(), 100);
    EXPECT_TRUE(Scale_Parameters::Startup_Warnings().empty());
}

TEST_F(Parameters_Test, StartupWarningsBeginWithThoseOfTheSettingsFile) {
    // A directory under the file's name gives a path that is present but fails on reading,
    // whatever rights the test runs with.
    fs::create_directory(home_.File("orvel.ini"));  // exists, but cannot be read
    Start();
    const std::vector<std::string> warnings = Scale_Parameters::Startup_Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    // The wording is left open; the message must at least name the path that could not be read.
    EXPECT_NE(warnings[0].find(home_.File("orvel.ini")), std::string::npos) << warnings[0];
    EXPECT_EQ(Scale_Parameters::Max_Scale_Size(), 1200);
}
