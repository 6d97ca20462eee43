// The relay's key tables: the build from the current mapping, from multichannel mapping files
// (one per input channel, one formal octave apart with Multi_Octave), the boxes about bad names,
// and the refresh after a scale change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "sound/relay_fixture.hpp"

namespace {

using relay_test::Relay_Test;
namespace Relay = Relay_Dialog_Pkg::Callbacks;

// A linear mapping file whose reference key 60 sounds at Hertz.
std::string Linear_Map(double hertz) {
    // "%.13f" writes 261.6255653005986 back digit for digit, which lets the pitch checks below use
    // a tolerance of 1e-12.
    char image[40];
    std::snprintf(image, sizeof image, "%.13f", hertz);
    // In order: map size 0 (linear, so successive keys take successive degrees), keys 0 to 127,
    // middle key 60, reference key 60, its frequency, and formal octave degree 0.
    return std::string("! map\n0\n0\n127\n60\n60\n") + image + "\n0\n";
}

class Relay_Tables_Test : public Relay_Test {
protected:
    // Channels in file names count from 1 while table rows count from 0, so the file written for
    // channel 2 shows up in row 1.
    void Write_Map(int channel, double hertz) {
        settings_test::Write_File(home_.File("prefix_" + std::to_string(channel) + ".kbm"), Linear_Map(hertz));
    }
    // Stores the name and switches the mode but builds nothing; a test must call Build_Key_Tables
    // afterwards to see the effect.
    void Use_Multi(const std::string& name, bool octave) {
        Relay::Set_Mapping_File_Name(name);
        Set([&](Relay::Relay_State_Record& s) {
            s.Multi_Mapping = true;
            s.Multi_Octave = octave;
        });
    }
    // Pitches are in octaves relative to middle C: 0.0 is 261.63 Hz, -1.0 an octave lower, and 440
    // Hz is about 0.75.
    static double Pitch(int row, int key) { return Relay::Pitch_Table()[row][key]; }
    static bool Mapped(int row, int key) { return Relay::Degree_Table()[row][key] != Relay::Unmapped; }
};

TEST_F(Relay_Tables_Test, SingleBuildFromTheCurrentMapping) {
    Relay::Build_Key_Tables();
    EXPECT_EQ(Relay::Single_Offset(), 0.0);
    EXPECT_EQ(Relay::Degree_Table()[0][64], 4);
    // Key 64 lies four degrees above key 60, so it gets 5/4, about 0.3219 octave. Key 48 lies a
    // full period below and gets -1.0.
    EXPECT_NEAR(Pitch(0, 64), std::log2(5.0 / 4.0), 1e-12);
    EXPECT_NEAR(Pitch(0, 48), -1.0, 1e-12);
    // A single build leaves the second row without a degree here, in contrast to the multichannel
    // builds below.
    EXPECT_FALSE(Mapped(1, 64));
}

TEST_F(Relay_Tables_Test, AnyChannelNumberNamesTheWholeSet) {
    Write_Map(1, 261.6255653005986);
    Write_Map(2, 440.0);
    // No file prefix_3.kbm is written. The name serves as a pattern whose channel number is
    // replaced, so the files for 1 and 2 are found and the missing ones leave their rows unmapped
    // without a box.
    Use_Multi(home_.File("prefix_3.kbm"), false);
    Relay::Build_Key_Tables();
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(Mapped(0, 60));
    EXPECT_TRUE(Mapped(1, 60));
    for (int row = 2; row < 16; ++row) EXPECT_FALSE(Mapped(row, 60)) << row;
    EXPECT_NEAR(Pitch(0, 60), 0.0, 1e-12);
    EXPECT_NEAR(Pitch(1, 60), std::log2(440.0 / 261.6255653005986), 1e-12);
}

TEST_F(Relay_Tables_Test, MultiOctavePutsEachReadChannelAFormalOctaveHigher) {
    struct Case {
        const char* name;
        std::vector<int> channels;
        int low_row, high_row;
        double low_pitch;
    };
    // The octave is counted over the files that were read, not by channel number. With channel 1
    // missing, row 1 stays at log2(300/261.63), about 0.1975, and row 2 lands at 1.1975 instead of
    // an octave higher still.
    const std::vector<Case> cases{
        {"channels 1 and 2", {1, 2}, 0, 1, 0.0},
        {"channel 1 missing", {2, 3}, 1, 2, std::log2(300.0 / 261.6255653005986)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases write to the same directory. Without this, prefix_1.kbm from the first case
        // would still be read in the second and shift the octaves by one.
        for (int ch = 1; ch <= 3; ++ch) std::filesystem::remove(home_.File("prefix_" + std::to_string(ch) + ".kbm"));
        Write_Map(c.channels[0], c.channels[0] == 1 ? 261.6255653005986 : 300.0);
        Write_Map(c.channels[1], 500.0);  // its own reference frequency does not count
        Use_Multi(home_.File("prefix_1.kbm"), true);
        Relay::Build_Key_Tables();
        EXPECT_NEAR(Pitch(c.low_row, 60), c.low_pitch, 1e-9);
        EXPECT_NEAR(Pitch(c.high_row, 60) - Pitch(c.low_row, 60), 1.0, 1e-12);
        // Key 67 is degree 7, a 3/2, so it lies 1 + 0.585 = 1.585 octaves above key 60 of the
        // lower row.
        EXPECT_NEAR(Pitch(c.high_row, 67) - Pitch(c.low_row, 60), 1.0 + std::log2(1.5), 1e-12);
    }
}

TEST_F(Relay_Tables_Test, BadNamesFallBackToTheCurrentMapping) {
    struct Case {
        const char* entry;
        const char* message;
    };
    const std::vector<Case> cases{
        {"piano.kbm", "Error in multichannel mapping filename, no '_' or channel number found, will use current mapping"},
        {"*.kbm", "No multichannel mapping filename given, will use current mapping"},
        {"", "No multichannel mapping filename given, will use current mapping"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        shown_.clear();
        Relay::Set_Mapping_File_Name(c.entry);
        view_.mapping_text = c.entry;
        Use_Multi(c.entry, false);
        // The name as a start takes it: checked first, then built.
        if (std::string(c.entry) != "piano.kbm") Relay::Check_Mapping_File();
        Relay::Build_Key_Tables();
        // An assertion that ends the test, because back() on an empty vector is undefined.
        ASSERT_FALSE(shown_.empty());
        EXPECT_EQ(shown_.back().message, c.message);
        EXPECT_EQ(shown_.back().help_text, std::string(Relay::Mapping_File_Rule));
        // The fallback still yields a usable table: row 0 has the same 5/4 on key 64 as a single
        // build.
        EXPECT_NEAR(Pitch(0, 64), std::log2(1.25), 1e-12);
    }
}

TEST_F(Relay_Tables_Test, ScaleChangeRefreshesEveryBuiltRowWithItsOwnOffset) {
    // Both files have the same reference frequency, so the difference between the rows comes from
    // Multi_Octave alone.
    Write_Map(1, 261.6255653005986);
    Write_Map(2, 261.6255653005986);
    Use_Multi(home_.File("prefix_1.kbm"), true);
    Relay::Build_Key_Tables();
    // One note with period 3/1: key 61 becomes log2(3), about 1.585, in row 0 and 2.585 in row 1.
    // Had the offset been taken anew from this scale's period, row 1 would show 3.17.
    relay_test::Relay_Test::Use_Scale("Tritave\n 1\n 3/1\n");
    Relay::Update();
    // Degree 0 and the period of the new scale: channel 2 stays one (old) formal octave up.
    EXPECT_NEAR(Pitch(0, 61), std::log2(3.0), 1e-12);
    EXPECT_NEAR(Pitch(1, 61), 1.0 + std::log2(3.0), 1e-12);
    // With scale changes refused the pitches stay.
    Set([](Relay::Relay_State_Record& s) { s.Accept_Scale_Change = false; });
    relay_test::Relay_Test::Use_Scale(relay_test::Just_Twelve);
    Relay::Update();
    EXPECT_NEAR(Pitch(0, 61), std::log2(3.0), 1e-12);
}

TEST_F(Relay_Tables_Test, EmptyScaleShowsItsLabelAndAutoMappingDoesNothing) {
    // Built before the scale is emptied, so that there is a table to keep: the degree 4 checked at
    // the end comes from this build.
    Relay::Build_Key_Tables();
    relay_test::Relay_Test::Use_Scale("Empty\n 0\n");
    Set([](Relay::Relay_State_Record& s) { s.Auto_Mapping = true; });
    Relay::Apply_Auto_Mapping();
    Relay::Update();
    EXPECT_EQ(view_.calls.back(), "empty scale");
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(Relay::Degree_Table()[0][64], 4);
}

TEST_F(Relay_Tables_Test, MappingChangesRebuildOnlyWhenAccepted) {
    Relay::Build_Key_Tables();
    // Moves the reference from middle C to 440 Hz, which is an offset of log2(440/261.63), about
    // 0.75 octave.
    Note_Map::Set_Reference_Frequency(Scale_Desktop::Current_Map(), 440.0);
    Set([](Relay::Relay_State_Record& s) { s.Accept_Map_Change = false; });
    Relay::After_Command(true, false);
    EXPECT_EQ(Relay::Single_Offset(), 0.0);
    Set([](Relay::Relay_State_Record& s) { s.Accept_Map_Change = true; });
    // The same call as before, with no new change to the mapping: the rebuild reads the mapping as
    // it stands, so the change refused earlier comes in now.
    Relay::After_Command(true, false);
    EXPECT_NEAR(Relay::Single_Offset(), std::log2(440.0 / 261.6255653005986), 1e-12);
    // Key 60 carries degree 0, so its pitch is the offset itself.
    EXPECT_NEAR(Pitch(0, 60), Relay::Single_Offset(), 1e-12);
}

TEST_F(Relay_Tables_Test, AutoMappingMapsTheScaleForTheSignature) {
    // Both flags start out false so that the checks below can tell that switching auto mapping on
    // sets them to true.
    Set([](Relay::Relay_State_Record& s) {
        s.Accept_Scale_Change = false;
        s.Accept_Map_Change = false;
    });
    Relay::On_Auto_Mapping_Toggled(true);
    EXPECT_EQ(Note_Map::Size(Scale_Desktop::Current_Map()), 12);
    EXPECT_EQ(Relay::Degree_Table()[0][64], 4);
    EXPECT_NEAR(Pitch(0, 67), std::log2(1.5), 1e-12);
    {
        // The relay state is read under the sound lock. The block ends before the next toggle, so
        // that call does not run with the lock held.
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        EXPECT_TRUE(Relay::Relay_State().Accept_Scale_Change);
        EXPECT_TRUE(Relay::Relay_State().Accept_Map_Change);
    }
    // Switched off: the mapping stays as it was made.
    Relay::On_Auto_Mapping_Toggled(false);
    EXPECT_EQ(Note_Map::Size(Scale_Desktop::Current_Map()), 12);
}

}  // namespace
