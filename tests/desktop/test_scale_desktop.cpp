/*
 * Exercises the desktop's shared memory of scales and pitches and the readers that turn command
 * texts into slots, degrees, pitches and settings. Slot 0 is the current scale, slots up to 30 are
 * the user's, and 31 to 40 hold the undo history with the most recent entry first. Tests fill
 * slots through Put, run a command, and compare the slots as texts through Slot_Text or Show. All
 * this state is global, so the fixture initialises it before a test; what lies outside the
 * desktop, such as environment variables and the working directory, the tests put back themselves.
 * A recurring rule is that a command refused with an error leaves the earlier state as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "model/scale_file.hpp"
#include "model/scale_math.hpp"
#include "support/error_matchers.hpp"
#include "support/pitch_print.hpp"
#include "support/scale_text.hpp"
#include "support/settings_fixture.hpp"

using namespace Scale_Desktop;
using Scale_Text::Image;
using Scale_Text::Make;
using Scale_Text::Show;

namespace {

// Every test starts from the state of a fresh start-up with the default settings.
class Desktop : public ::testing::Test {
protected:
    // The notation is set apart from the desktop because it lives in Pitch_Notations; the note
    // names used with Set_Frequency depend on it.
    void SetUp() override {
        Scale_Desktop::Initialize();
        Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
    }

    // Slot K holds the scale of the given degrees, described as Description.
    static void Put(int32_t k, const std::string& degrees, const std::string& description = "") {
        // The scale and its description are stored separately, so both are written; with the
        // default argument an older description of the slot is replaced by an empty one.
        Scale_Bounded::Copy(Make(degrees), Slot(k));
        Set_Description(k, description);
    }
    // The text starts with the implied 1/1, so an empty slot without a description reads "1/1 []".
    static std::string Slot_Text(int32_t k) { return Show(Slot(k)) + " [" + Description_Of(k) + "]"; }

    // The twelve-tone equal scale, degrees as sizes in cents.
    static std::string Twelve() {
        // The decimal point is what makes a number a size in cents: "100.0" is one semitone, while
        // "100" would be a ratio.
        std::string degrees;
        for (int k = 1; k <= 12; ++k) degrees += std::to_string(100 * k) + ".0 ";
        return degrees;
    }
};

// Seven degrees whose ratios hold no prime but 2 and 3, so that a chain of fourths or fifths runs
// through them; the generator tests rely on this.
const char* Pythagorean = "9/8 81/64 4/3 3/2 27/16 243/128 2/1";

}  // namespace

// ---- State at start-up ----------------------------------------------------------------------

// Slot_Or_None names the slot that Slot names for every number in range, and none outside it
// (the listings' optional scales take numbers such as -1 and Last_Slot + 1 without an error).
TEST_F(Desktop, SlotOrNoneIsTheSlotInRangeAndNoneOutside) {
    struct Case {
        int32_t k;
        bool named;
    };
    // The lowest 32-bit number is written as a difference because 2147483648 does not fit in an
    // int. Beside both extremes, the cases sit right at the ends of the range, 0 and 40, and one
    // step outside.
    const Case cases[] = {{-2147483647 - 1, false}, {-1, false}, {0, true}, {1, true},
                          {30, true},               {40, true},  {41, false}, {2147483647, false}};
    for (const Case& c : cases) {
        const Scale_Bounded::Scale* found = Slot_Or_None(c.k);
        if (c.named) {
            // Addresses are compared, not contents: at start-up all slots are equally empty, so a
            // wrong slot would pass a comparison of the scales.
            EXPECT_EQ(found, &Slot(c.k)) << c.k;
        } else {
            EXPECT_EQ(found, nullptr) << c.k;
        }
    }
}


TEST_F(Desktop, StartState) {
    // The counts fit together: 30 user slots and 10 undo slots make 40 the last slot and 31 the
    // first one of the undo history.
    EXPECT_EQ(Scale_Count(), 30);
    EXPECT_EQ(Undo_Slots(), 10);
    EXPECT_EQ(Last_Slot(), 40);
    EXPECT_EQ(First_Undo_Slot(), 31);
    EXPECT_EQ(Pitches_Count(), 10);
    EXPECT_EQ(Image(Pitch_Memory(0)), "3/2");
    for (int m = 1; m <= 10; ++m) EXPECT_EQ(Image(Pitch_Memory(m)), "1/1") << m;
    for (int k = 0; k <= 40; ++k) EXPECT_EQ(Length_Of(k), 0) << k;
    EXPECT_EQ(Base_Frequency, 261.6255653005986);
    EXPECT_EQ(Tolerance, 1.0 / 3.0);
    EXPECT_EQ(Step_Unit, 1.0 / 12.0);
    EXPECT_EQ(Int_Steps, -1);
    EXPECT_EQ(Current_Attribute, Scale_Attribute::Attribute::CENTS);
    EXPECT_TRUE(Interval_Names_File().ends_with("intnam.par")) << Interval_Names_File();
    EXPECT_EQ(Excluded_Channels(), "");
    EXPECT_THROW(Slot(41), CONSTRAINT_ERROR);
    EXPECT_THROW(Pitch_Memory(11), CONSTRAINT_ERROR);
    // Descriptions reach one number lower than the slots: -1 has a description of its own, and -2
    // is the first number refused.
    EXPECT_THROW(Description_Of(-2), CONSTRAINT_ERROR);
    EXPECT_EQ(Description_Of(-1), "");
    const Note_Map::Attributes& map = Current_Map().Header();
    EXPECT_EQ(Current_Map().Max_Size(), 128);
    EXPECT_EQ(map.Size, 0);
    EXPECT_EQ(map.First_Key, 0);
    EXPECT_EQ(map.Last_Key, 127);
    EXPECT_EQ(map.Middle_Key, 60);
    EXPECT_EQ(map.Reference_Key, 60);
    EXPECT_EQ(map.Reference_Frequency, 261.6255653005986);
    EXPECT_EQ(map.Octave_Degree, 0);
}

TEST_F(Desktop, DescriptionsTravelWithTheirScales) {
    Put(3, "9/8 2/1", "tone");
    Put(5, "3/2 2/1", "fifth");
    // A swap or copy of slots has to carry the description along, or a text would end up beside
    // the wrong scale.
    Swap_Slots(3, 5);
    EXPECT_EQ(Slot_Text(3), "1/1 3/2 2/1 [fifth]");
    EXPECT_EQ(Slot_Text(5), "1/1 9/8 2/1 [tone]");
    // The source comes first and the target second: slot 3 is copied over the current scale.
    Copy_Slot(3, 0);
    EXPECT_EQ(Slot_Text(0), "1/1 3/2 2/1 [fifth]");
    // A description that is too long is cut to 200 characters without an error, unlike file names,
    // which are refused.
    Set_Description(-1, std::string(250, 'd'));
    EXPECT_EQ(Description_Of(-1).size(), 200u);
    Set_Description(7, "orphan");
    // Slot 7 has a description but no degrees, so asking for its length drops the text; slot 5 has
    // two degrees and keeps its own.
    EXPECT_EQ(Length_Or_Forget(7), 0);
    EXPECT_EQ(Description_Of(7), "");
    EXPECT_EQ(Length_Or_Forget(5), 2);
    EXPECT_EQ(Description_Of(5), "tone");
}

// ---- PUSH and POP ---------------------------------------------------------------------------

TEST_F(Desktop, PushThenPopRestoresAllButTheLastMemory) {
    Put(0, "5/4 2/1", "current");
    Put(1, "6/5 2/1", "one");
    Put(29, "7/4 2/1", "twenty-nine");
    Put(30, "9/8 2/1", "thirty");
    // PUSH moves slots 1 to 29 up by one and copies the current scale into 1. The current scale
    // stays, and what was in 30 is lost.
    Push();
    EXPECT_EQ(Slot_Text(0), "1/1 5/4 2/1 [current]");
    EXPECT_EQ(Slot_Text(1), "1/1 5/4 2/1 [current]");
    EXPECT_EQ(Slot_Text(2), "1/1 6/5 2/1 [one]");
    EXPECT_EQ(Slot_Text(30), "1/1 7/4 2/1 [twenty-nine]");
    // POP moves slots 1 to 30 down by one. Nothing comes in at the top, so 30 keeps its scale and
    // now equals 29; "thirty" does not come back.
    Pop();
    EXPECT_EQ(Slot_Text(0), "1/1 5/4 2/1 [current]");
    EXPECT_EQ(Slot_Text(1), "1/1 6/5 2/1 [one]");
    EXPECT_EQ(Slot_Text(29), "1/1 7/4 2/1 [twenty-nine]");
    EXPECT_EQ(Slot_Text(30), "1/1 7/4 2/1 [twenty-nine]");
    EXPECT_EQ(Length_Of(31), 0);  // the undo history is not touched
}

TEST_F(Desktop, PushAndPopOfPitchMemories) {
    Pitch_Memory(10) = Pitches::Value("7/4");
    // The pitch memories shift in the same way: the 7/4 in memory 10 drops out and the 1/1 of
    // memory 9 takes its place.
    Push_Pitch();
    EXPECT_EQ(Image(Pitch_Memory(0)), "3/2");
    EXPECT_EQ(Image(Pitch_Memory(1)), "3/2");
    EXPECT_EQ(Image(Pitch_Memory(10)), "1/1");
    Pitch_Memory(0) = Pitches::Value("5/4");
    // The 5/4 stored after the push is overwritten by the 3/2 kept in memory 1.
    Pop_Pitch();
    EXPECT_EQ(Image(Pitch_Memory(0)), "3/2");
    EXPECT_EQ(Image(Pitch_Memory(9)), "1/1");
    EXPECT_EQ(Image(Pitch_Memory(10)), "1/1");
}

TEST_F(Desktop, PushAndPopOfValues) {
    using Pitch_Notations::Current_Notation;
    using Pitch_Notations::Notation_Code;
    Current_Notation = Notation_Code::E19;
    Push_Notation();
    Current_Notation = Notation_Code::E31;
    Push_Notation();  // one level: the second push overwrites the first
    Current_Notation = Notation_Code::E12;
    Pop_Notation();
    EXPECT_EQ(Current_Notation, Notation_Code::E31);

    // For each setting below the live value is changed between push and pop, so that a pop that
    // did nothing would be noticed.
    Tolerance = 0.1;
    Push_Tolerance();
    Tolerance = 0.4;
    Pop_Tolerance();
    EXPECT_EQ(Tolerance, 0.1);

    Base_Frequency = 440.0;
    Push_Frequency();
    Base_Frequency = 100.0;
    Pop_Frequency();
    EXPECT_EQ(Base_Frequency, 440.0);

    Offset_Pitch = Pitches::Value("9/8");
    Push_Offset();
    Offset_Pitch = Pitches::Unison;
    Pop_Offset();
    EXPECT_EQ(Image(Offset_Pitch), "9/8");

    Max_Diff = 0.01;
    Scale_Compare::Comp_Diff = 0.02;
    Push_Maxdiff();
    Push_Compdiff();
    Max_Diff = 0.0;
    Scale_Compare::Comp_Diff = 0.0;
    Pop_Maxdiff();
    Pop_Compdiff();
    EXPECT_EQ(Max_Diff, 0.01);
    EXPECT_EQ(Scale_Compare::Comp_Diff, 0.02);
    // Comp_Diff belongs to Scale_Compare and not to the desktop, so the test returns it to 0.0 for
    // those that follow.
    Scale_Compare::Comp_Diff = 0.0;
}

TEST_F(Desktop, PopOfTheExpressionAttributeRestoresTheExpression) {
    using Scale_Attribute::Attribute;
    Current_Attribute = Attribute::HARMON;
    Push_Attribute();
    Current_Attribute = Attribute::TENNEY;
    Pop_Attribute();
    EXPECT_EQ(Current_Attribute, Attribute::HARMON);

    Scale_Attribute::Set_Current("expression %1*2");
    Current_Attribute = Attribute::EXPRESSION;
    Push_Attribute();
    // The attribute stays EXPRESSION while its text changes; restoring the attribute code alone
    // would leave the expression that ends in *3 in force.
    Scale_Attribute::Set_Current("expression %1*3");
    Pop_Attribute();
    EXPECT_EQ(Current_Attribute, Attribute::EXPRESSION);
    EXPECT_EQ(Scale_Attribute::Current(), "expression %1*2");
}

// ---- Undo -----------------------------------------------------------------------------------

TEST_F(Desktop, RecordingAnEmptyScale) {
    // With false an empty current scale is not recorded; with true it is, and the older entries
    // move up by one slot.
    Save_For_Undo(false);
    EXPECT_EQ(Length_Of(31), 0);
    Put(31, "3/2 2/1", "first entry");
    Save_For_Undo(true);  // the empty scale becomes the most recent entry
    EXPECT_EQ(Length_Of(31), 0);
    EXPECT_EQ(Slot_Text(32), "1/1 3/2 2/1 [first entry]");
    // While Suppress_Undo is set, even a scale with degrees is not recorded, so slot 31 stays
    // empty.
    Suppress_Undo = true;
    Put(0, "9/8 2/1");
    Save_For_Undo(false);
    EXPECT_EQ(Length_Of(31), 0);
    // The flag is global; left on, it would silence the recordings of later tests.
    Suppress_Undo = false;
}

TEST_F(Desktop, ElevenRecordingsKeepTheLastTen) {
    for (int n = 1; n <= 11; ++n) {
        // State n is the single degree (n + 1)/1, so 12/1 is state 11 and 3/1 is state 2. State 1,
        // the 2/1, has been pushed out beyond slot 40.
        Put(0, std::to_string(n + 1) + "/1", "state " + std::to_string(n));
        Save_For_Undo(false);
    }
    EXPECT_EQ(Slot_Text(31), "1/1 12/1 [state 11]");
    EXPECT_EQ(Slot_Text(40), "1/1 3/1 [state 2]");
}

TEST_F(Desktop, UndoTurnsTheHistoryAsARing) {
    // Three recorded states A (oldest), B, C and the current D.
    for (const char* state : {"A", "B", "C"}) {
        Put(0, std::string(state) == "A" ? "9/8 2/1" : std::string(state) == "B" ? "5/4 2/1" : "4/3 2/1", state);
        Save_For_Undo(false);
    }
    Put(0, "3/2 2/1", "D");
    // Builds the order of states from the descriptions of slot 0 and the first four undo slots.
    // Empty descriptions are skipped, except that of slot 0, which leaves a lone blank.
    auto history = [] {
        std::string text;
        for (int k = 0; k <= 34; ++k) text += Description_Of(k).empty() && k > 0 ? "" : Description_Of(k) + " ";
        return text;
    };
    EXPECT_EQ(history(), "D C B A ");
    // The current scale D goes behind the oldest filled entry, the newest entry C becomes current,
    // and the others move down by one slot. With four states, four undos come full circle.
    Undo();
    EXPECT_EQ(history(), "C B A D ");
    EXPECT_EQ(Show(Current_Scale()), "1/1 4/3 2/1");
    Undo();
    EXPECT_EQ(history(), "B A D C ");
    Undo();
    Undo();
    EXPECT_EQ(history(), "D C B A ");  // back to the start: nothing was lost
    EXPECT_EQ(Show(Current_Scale()), "1/1 3/2 2/1");
}

TEST_F(Desktop, UndoWithNothingToUndo) {
    // An entry in slot 35 with slots 31 to 34 empty does not count as history: with an empty
    // current scale there is nothing to undo, and the entry is left alone.
    Put(35, "3/2 2/1", "old");
    EXPECT_THROW(Undo(), NO_UNDO);
    EXPECT_EQ(Slot_Text(35), "1/1 3/2 2/1 [old]");
    // A current scale and an empty history: it moves into the history and comes back.
    Scale_Bounded::Clear(Slot(35));
    Put(0, "9/8 2/1", "only");
    // The empty scale takes its turn as a state too, which is why a second undo brings the scale
    // back.
    Undo();
    EXPECT_EQ(Current_Length(), 0);
    EXPECT_EQ(Slot_Text(31), "1/1 9/8 2/1 [only]");
    Undo();
    EXPECT_EQ(Slot_Text(0), "1/1 9/8 2/1 [only]");
}

// ---- File names, time, fatal save -----------------------------------------------------------

TEST_F(Desktop, FileNames) {
    // Without a last file a stand-by name is used when no extension is asked for; with an
    // extension, the extension alone is the name.
    EXPECT_EQ(Default_File_Name(""), "orvel-temp");
    EXPECT_EQ(Default_File_Name(".kbm"), ".kbm");
    EXPECT_EQ(Short_File_Name(), "");
    Set_Last_File_Name("/home/user/scales/just.orv");
    EXPECT_EQ(Last_File(), "just.orv");
    EXPECT_EQ(Default_File_Name(".kbm"), "just.kbm");
    EXPECT_EQ(Default_File_Name(""), "just.orv");
    // The text from the last dot on is replaced, so "a.b.orv" gives "a.b.kbm"; a name without a
    // dot gets the extension appended.
    Set_Last_File_Name("a.b.orv");
    EXPECT_EQ(Default_File_Name(".kbm"), "a.b.kbm");
    Set_Last_File_Name("plain");
    EXPECT_EQ(Default_File_Name(".kbm"), "plain.kbm");
    EXPECT_EQ(Short_File_Name(), "plain");
    // The short name leaves out the extension and is cut to 10 characters.
    Set_Last_File_Name("verylongname.orv");
    EXPECT_EQ(Short_File_Name(), "verylongna");
    Set_Last_File_Name(".orv");
    EXPECT_EQ(Short_File_Name(), "");
    // 513 characters are one too many; the call is refused before the name kept is touched.
    EXPECT_THROW(Set_Last_File_Name(std::string(513, 'x')), LENGTH_ERROR);
    EXPECT_EQ(Last_File(), ".orv");
    // The name kept is the simple name of every form of name, as File_Name_Utilities gives it.
    for (const char* name : {"", "a.orv", "/", "dir/", "dir/a.orv", "/abs/dir/b", "a/b/c.d", "//x", "a//", "x/.orv"}) {
        Set_Last_File_Name(name);
        EXPECT_EQ(Last_File(), File_Name_Utilities::Simple_Name(name).Str()) << name;
    }
    // Only the simple name counts against the bound.
    Set_Last_File_Name(std::string(600, 'd') + "/" + std::string(20, 'n'));
    EXPECT_EQ(Last_File(), std::string(20, 'n'));
}

TEST_F(Desktop, TimeReports) {
    EXPECT_EQ(Two_Digit_Image(0), "00");
    EXPECT_EQ(Two_Digit_Image(9), "09");
    EXPECT_EQ(Two_Digit_Image(10), "10");
    // Two digits are the least width, not a limit: a larger number is written in full.
    EXPECT_EQ(Two_Digit_Image(100), "100");
    EXPECT_TRUE(std::regex_match(Time_Report(false, false),
                                 std::regex("[0-3][0-9]-(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)-[0-9]{4} "
                                            "[0-2][0-9]:[0-5][0-9]:[0-5][0-9]")));
    // Seconds may start with 6 to admit a leap second. The interval checked next starts at this
    // report, and its pattern allows less than ten seconds between the two calls.
    EXPECT_TRUE(std::regex_match(Time_Report(true, false), std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9]\\.[0-9]{3}")));
    // The interval is measured from the last report.
    EXPECT_TRUE(std::regex_match(Time_Report(true, true), std::regex("00:00:0[0-9]\\.[0-9]{3}")));
}

TEST_F(Desktop, FatalSaveInTheHomeDirectory) {
    settings_test::Temporary_Directory home, config;
    settings_test::Environment_Setting orvel_home("ORVEL_HOME", home.Path());
    settings_test::Environment_Setting xdg("XDG_CONFIG_HOME", config.Path());
    // The home directory is worked out from the environment here, so both variables have to be set
    // before this call.
    Scale_Home::Initialize();
    EXPECT_EQ(Save_On_Fatal_Error(), "");  // an empty scale is not saved
    EXPECT_FALSE(std::filesystem::exists(home.File("saved.orv")));

    // With an empty description the saved file gets a standard title, which is read back below.
    Put(0, "9/8 5/4 2/1", "");
    EXPECT_EQ(Save_On_Fatal_Error(), home.File("saved.orv"));
    Scale_Bounded::Scale back(20);
    // Load writes the description into this blank buffer of 80 characters and returns the index of
    // its last character; the text is what stands before the padding.
    Text description(std::string(80, ' '), 1);
    const int last = Scale_Bounded::Load(home.File("saved.orv"), back, description);
    EXPECT_EQ(Show(back), "1/1 9/8 5/4 2/1");
    EXPECT_EQ(description.chars.substr(0, static_cast<size_t>(last)), "Saved scale after fatal exception");
    // ORVEL_HOME is dropped and the home directory worked out again, so that Scale_Home does not
    // go on using the temporary path.
    orvel_home.Set(std::nullopt);
    Scale_Home::Initialize();
}

TEST_F(Desktop, FatalSaveWhenTheHomeDirectoryCannotBeWritten) {
    settings_test::Temporary_Directory base, config;
    // The parent directory "missing" is not created, so the file cannot be written to this home
    // and the configuration directory is tried next.
    settings_test::Environment_Setting orvel_home("ORVEL_HOME", base.File("missing/home"));
    settings_test::Environment_Setting xdg("XDG_CONFIG_HOME", config.Path());
    Scale_Home::Initialize();
    Put(0, "3/2 2/1", "my fifth");
    const std::string written = Save_On_Fatal_Error();
    EXPECT_EQ(written, config.File("orvel/saved.orv"));
    Scale_Bounded::Scale back(20);
    Text description(std::string(80, ' '), 1);
    const int last = Scale_Bounded::Load(written, back, description);
    EXPECT_EQ(Show(back), "1/1 3/2 2/1");
    // The scale had a description of its own, and the file keeps it instead of the standard title.
    EXPECT_EQ(description.chars.substr(0, static_cast<size_t>(last)), "my fifth");
    orvel_home.Set(std::nullopt);
    Scale_Home::Initialize();
}

TEST_F(Desktop, FatalSaveFallsBackToTheWorkingDirectory) {
    settings_test::Temporary_Directory base, work;
    // A plain file stands where the path needs a directory, so "blocker/config" cannot be created
    // and the second place to save fails as well.
    settings_test::Write_File(base.File("blocker"), "a file, not a directory");
    settings_test::Environment_Setting orvel_home("ORVEL_HOME", base.File("missing/home"));
    settings_test::Environment_Setting xdg("XDG_CONFIG_HOME", base.File("blocker/config"));
    Scale_Home::Initialize();
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory belongs to the whole process; it is remembered above and put back as
    // soon as the save is done.
    std::filesystem::current_path(work.Path());
    Put(0, "3/2 2/1", "my fifth");
    EXPECT_EQ(Save_On_Fatal_Error(), "saved.orv");
    std::filesystem::current_path(before);
    Scale_Bounded::Scale back(20);
    Text description(std::string(80, ' '), 1);
    const int last = Scale_Bounded::Load(work.File("saved.orv"), back, description);
    EXPECT_EQ(Show(back), "1/1 3/2 2/1");
    // In this last resort the file bears the standard title even though the scale has a
    // description.
    EXPECT_EQ(description.chars.substr(0, static_cast<size_t>(last)), "Saved scale after fatal exception");

    // Nothing can be written anywhere (the working directory is gone): nothing is raised.
    const std::filesystem::path gone = base.File("gone");
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    // Removing the directory while it is current leaves the process without a place for relative
    // names, so the last fallback fails too and the result is an empty name.
    std::filesystem::remove(gone);
    EXPECT_EQ(Save_On_Fatal_Error(), "");
    std::filesystem::current_path(before);
    orvel_home.Set(std::nullopt);
    Scale_Home::Initialize();
}

TEST_F(Desktop, GeneratorOfASlot) {
    Put(4, Pythagorean);
    // Degree 3, the fourth 4/3, generates the scale, as does its complement 3/2 at degree 4; the
    // lower degree is reported.
    EXPECT_EQ(Generator_Class(4), 3);
    EXPECT_EQ(Image(Generator_Pitch(4)), "4/3");
    Put(4, Twelve());
    // In twelve equal steps, degrees 1, 5, 7 and 11 would all generate the scale, and again the
    // lowest is given.
    EXPECT_EQ(Generator_Class(4), 1);
    Put(4, "9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // The just scale cannot be built by stacking a single degree, which is reported as 0.
    EXPECT_EQ(Generator_Class(4), 0);
}

// ---- Parameter readers ----------------------------------------------------------------------

TEST_F(Desktop, SlotNumbers) {
    Iteration_Counter = 7;
    struct Case { const char* text; int32_t slot; };
    for (const Case& c : {Case{"", 0}, Case{"n", 40}, Case{"N", 40}, Case{"%I", 7}, Case{"%i", 7}, Case{"1_0", 10},
                          Case{" 12 ", 12}, Case{"40", 40}, Case{"16#A#", 10}})
        EXPECT_EQ(Scale_Number(c.text), c.slot) << c.text;
    // The letter form takes no blank before it, though a number does. Unreadable text is a
    // PARAMETER_ERROR, while a number outside 0 to 40 is a SCALE_NO_ERROR.
    EXPECT_THROW(Scale_Number(" N"), PARAMETER_ERROR);
    EXPECT_THROW(Scale_Number("x"), PARAMETER_ERROR);
    EXPECT_THROW(Scale_Number("41"), SCALE_NO_ERROR);
    EXPECT_THROW(Scale_Number("-1"), SCALE_NO_ERROR);
    // The checked reader reports unreadable text as a bad scale number too, so a caller has one
    // error to handle.
    EXPECT_THROW(Checked_Scale_Number("x"), SCALE_NO_ERROR);
    EXPECT_EQ(Checked_Scale_Number("3"), 3);
}

TEST_F(Desktop, DegreeNumbers) {
    EXPECT_EQ(Degree_Number("N+2"), 2);  // empty current scale
    Put(0, Twelve());
    Iteration_Counter = 3;
    struct Case { const char* text; int32_t degree; };
    // N is the length of the current scale, 12 here, and a signed number after it is added: N+1 is
    // 13 and N-20 is -8, outside the scale and still accepted. Text that follows N without a sign
    // is ignored.
    for (const Case& c : {Case{"N", 12}, Case{"n", 12}, Case{"N+", 12}, Case{"Nx", 12}, Case{"N5", 12},
                          Case{"N+1", 13}, Case{"N-20", -8}, Case{"%I", 3}, Case{"-4", -4}, Case{"2E1", 20}})
        EXPECT_EQ(Degree_Number(c.text), c.degree) << c.text;
    EXPECT_THROW(Degree_Number(""), PARAMETER_ERROR);
    EXPECT_THROW(Degree_Number("N+x"), PARAMETER_ERROR);
    // "nan" is the word for no number, not N followed by text.
    for (const char* word : {"nan", "NaN", "NAN", "nan(1)"}) EXPECT_THROW(Degree_Number(word), PARAMETER_ERROR) << word;
    // Only "nan" itself, alone or with a parenthesis after it, is refused; a longer word counts as
    // N followed by text.
    EXPECT_EQ(Degree_Number("nano"), 12);
    EXPECT_THROW(Degree_Number("five"), PARAMETER_ERROR);
    // The checked reader sets bounds: a negative degree and one above 1200 are refused with
    // different errors, and 1200 itself passes.
    EXPECT_THROW(Checked_Degree_Number("-1"), PARAMETER_ERROR);
    EXPECT_THROW(Checked_Degree_Number("1201"), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Checked_Degree_Number("1200"), 1200);
}

TEST_F(Desktop, SwitchesAndTexts) {
    EXPECT_TRUE(On_Off_Parameter("ON"));
    EXPECT_FALSE(On_Off_Parameter("off"));
    EXPECT_THROW(On_Off_Parameter(" on"), PARAMETER_ERROR);
    EXPECT_THROW(On_Off_Parameter("yes"), PARAMETER_ERROR);
    const std::string line = "xx  ab ";
    // Trim drops leading blanks but leaves trailing ones, and the result keeps the positions of
    // the full line: the "a" is character 5 of "xx  ab ".
    const Text_View trimmed = Trim(Text_View(line).Slice(3, 7));
    EXPECT_EQ(trimmed.First(), 5);
    EXPECT_EQ(trimmed.Str(), "ab ");
    // Forward slashes or blanks call for quotes; the same path with backslashes is left as it is.
    EXPECT_EQ(Quoted_If_Needed("c:/scales/a.orv"), "\"c:/scales/a.orv\"");
    EXPECT_EQ(Quoted_If_Needed("my scale.orv"), "\"my scale.orv\"");
    EXPECT_EQ(Quoted_If_Needed("c:\\scales\\a.orv"), "c:\\scales\\a.orv");
}

// A text cut before its first stop character (Find_Set gives the last index to keep), quoted when
// needed, then escaped by Replace_Pattern: no character is lost at either end.
TEST(Desktop_Texts, CutQuotedAndEscapedTextsKeepEveryCharacter) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"a,b", "a\\,b"},
        {"a b,c", "\"a b\\,c\""},
        {"x,", "x\\,"},
        {",", "\\,"},
        {"Just [7], 5-limit", "\"Just \\[7\""},
        {"[a,b]", "\\[a\\,b"},
        {"Partch+43", "Partch"},
        {"]a", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const Text_View text(c.text);
        // Quoting comes before escaping, so it judges the text without the added backslashes.
        // "Just [7], 5-limit" is cut to "Just [7", quoted for its blank, and then has its bracket
        // escaped.
        const std::string cut = Quoted_If_Needed(text.Up_To(String_Utilities::Find_Set("+]", text)));
        const std::string escaped =
            String_Utilities::Replace_Pattern(",", "\\,", String_Utilities::Replace_Pattern("[", "\\[", cut));
        EXPECT_EQ(escaped, c.escaped) << c.text;
    }
    // A slice keeps the indices of its line; the result is the slice's characters alone.
    const std::string line = "xx a,b";
    EXPECT_EQ(String_Utilities::Replace_Pattern(",", "\\,", Quoted_If_Needed(Text_View(line).Slice(4, 6))), "a\\,b");
}

TEST_F(Desktop, WhatIsAPitchReference) {
    // After leading blanks the first character decides for $, % and [, while N counts only when it
    // stands alone, so "N5" is not a reference. A blank text has no first character and raises an
    // error.
    EXPECT_TRUE(Is_Pitch_Reference("  $1"));
    EXPECT_TRUE(Is_Pitch_Reference(" n"));
    EXPECT_TRUE(Is_Pitch_Reference("%3%5"));
    EXPECT_TRUE(Is_Pitch_Reference("[7/5]"));
    EXPECT_FALSE(Is_Pitch_Reference("N5"));
    EXPECT_FALSE(Is_Pitch_Reference("5/4"));
    EXPECT_THROW(Is_Pitch_Reference(""), PARAMETER_ERROR);
    EXPECT_THROW(Is_Pitch_Reference(" \t"), PARAMETER_ERROR);
}

TEST_F(Desktop, PitchReferences) {
    Put(0, "9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    Put(4, "9/8 5/4 2/1");
    Put(5, "6/5 3/2 7/4 2/1");
    Put(2, Pythagorean);
    Pitch_Memory(10) = Pitches::Value("7/4");
    Iteration_Counter = 2;
    struct Case { const char* text; const char* pitch; };
    // $ reads a pitch memory, %d a degree, %%d the step up to that degree, and a second % names
    // another slot. Degrees go on past the octave: %9 is 5/4 * 2 = 5/2 and %-1 is 15/8 / 2 =
    // 15/16. Square brackets pick the nearest degree: 7/5 is 582.5 cents, closer to 4/3 at 498
    // than to 3/2 at 702. N alone is the number of degrees as a ratio, 7/1.
    const Case cases[] = {
        {"N", "7/1"},      {"  n", "7/1"},     {"$0", "3/2"},        {"$$", "3/2"},     {"$10", "7/4"},
        {"%3", "4/3"},     {"%3%5", "7/4"},    {"%0", "1/1"},        {"%N", "2/1"},     {"%%N", "16/15"},
        {"%%1", "9/8"},    {"%%2%4", "10/9"},  {"%-1", "15/16"},     {"%9", "5/2"},     {"%N%4", "2/1"},
        {"%N5", "2/1"},    {"%I", "5/4"},      {"%%I", "10/9"},      {"%G%2", "4/3"},   {"%C%2", "2187/2048"},
        {"%si%2", "256/243"}, {"%SI%2", "256/243"}, {"%li%4", "8/5"}, {"%3%", "4/3"},   {"[7/5]", "4/3"},
        {"[$0]", "3/2"},   {"[11/8]%garbage", "4/3"}, {"$k", "81/80"},
    };
    for (const Case& c : cases) EXPECT_EQ(Image(Evaluate_Pitch_Reference(c.text)), c.pitch) << c.text;
    // The average step of slot 4: three steps fill the octave, so each is the cube root of 2 on
    // average.
    EXPECT_NEAR(Evaluate_Pitch_Reference("%ai%4").Ratio(), std::cbrt(2.0), 1e-12);
    EXPECT_EQ(Image(Evaluate_Pitch_Reference("%ai%7")), "1/1");  // an empty scale

    // A slot number out of range inside a reference is a PARAMETER_ERROR, not the SCALE_NO_ERROR
    // that Scale_Number gives for 41.
    for (const char* bad : {"$", "%", "%%", "[7/5", "%3%99", "%3%x", "%xy", "%3x", "$1x", "N5", "[x]"})
        EXPECT_THROW(Evaluate_Pitch_Reference(bad), PARAMETER_ERROR) << bad;
    EXPECT_THROW(Evaluate_Pitch_Reference("$11"), PITCH_NO_ERROR);
    EXPECT_THROW(Evaluate_Pitch_Reference("$-1"), PITCH_NO_ERROR);
    EXPECT_THROW(Evaluate_Pitch_Reference("$*"), Math_Exceptions::LEXICAL_ERROR);
}

TEST_F(Desktop, PitchesAndNumbers) {
    Put(0, "9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // The same text has two readings: as a pitch "1.5" is a size in cents, as a ratio it is the
    // number 1.5. The alternative syntax reads decimals as ratios, so 1.25 becomes 5/4.
    EXPECT_EQ(Image(Pitch_Parameter("1.5")), "1.500");  // cents
    EXPECT_EQ(Ratio_Parameter("1.5"), 1.5);
    EXPECT_EQ(Image(Pitch_Parameter_Alt_Syntax("1.25")), "5/4");
    EXPECT_EQ(Image(Pitch_Parameter_Alt("1.25", false)), "1.250");
    // A vector of prime exponents: 2^-1 * 3^1 = 3/2.
    EXPECT_EQ(Image(Pitch_Parameter("|-1 1>")), "3/2");
    EXPECT_EQ(Image(Pitch_Parameter("%2")), "5/4");
    EXPECT_EQ(Real_Parameter("3/2"), 1.5);
    EXPECT_EQ(Real_Parameter("$0"), 1.5);
    EXPECT_EQ(Real_Parameter("2.5"), 2.5);
    // Fractions are cut off, not rounded: 5/2 and 2.9 both give 2, and the 3/2 in memory 0 gives
    // 1.
    EXPECT_EQ(Natural_Parameter("5/2"), 2);
    EXPECT_EQ(Natural_Parameter("2.9"), 2);
    EXPECT_EQ(Natural_Parameter("$0"), 1);
    EXPECT_EQ(Natural_Parameter("N"), 7);
    EXPECT_EQ(Natural_Parameter("0"), 0);
    EXPECT_THROW(Positive_Parameter("0"), PARAMETER_ERROR);
    EXPECT_EQ(Positive_Parameter("3"), 3);
    for (const char* bad : {"", " ", "x", "1/0", "3/"}) EXPECT_THROW(Pitch_Parameter(bad), PARAMETER_ERROR) << bad;
    EXPECT_THROW(Real_Parameter("abc"), PARAMETER_ERROR);
    // 4294967296 is 2^32, beyond a 32-bit integer; it raises an error instead of wrapping around
    // to 0.
    EXPECT_THROW(Natural_Parameter("4294967296"), Math_Exceptions::COMPUTE_ERROR);
}

TEST_F(Desktop, PitchMemoryNumbers) {
    EXPECT_EQ(Pitch_Memory_Number(""), 0);
    // Dollar signs before the number are optional, but a number has to follow them. Bad text and
    // bad numbers share the one error.
    EXPECT_EQ(Pitch_Memory_Number("$$3"), 3);
    EXPECT_EQ(Pitch_Memory_Number("10"), 10);
    for (const char* bad : {"11", "abc", "$", "-1", "$11"}) EXPECT_THROW(Pitch_Memory_Number(bad), PITCH_NO_ERROR) << bad;
}

TEST_F(Desktop, PitchListsAcceptReferences) {
    Pitch_Memory(1) = Pitches::Value("7/4");
    Scale s(20);
    Scale_Desktop::Scale_From_Text(s, "$1 2/1", false);
    EXPECT_EQ(Show(s), "1/1 7/4 2/1");
    // A chord is measured from its first number: 5/4 and 6/4 = 3/2 above 4.
    Scale_Desktop::Scale_From_Text(s, "4:5:6", false);
    Scale_Bounded::Normalize(s);
    EXPECT_EQ(Show(s), "1/1 5/4 3/2");
    // Parentheses invert the list within its last degree: 2 / (9/8) = 16/9 and 2 / (5/4) = 8/5.
    // The degrees come out unsorted, so the scale is normalized before it is shown.
    Scale_Desktop::Scale_From_Text(s, "(9/8 5/4 2/1)", false);
    Scale_Bounded::Normalize(s);
    EXPECT_EQ(Show(s), "1/1 8/5 16/9 2/1");
    for (const char* bad : {"(5/4 2/1", "5/4 x", "5/4 $12", "(4 5) 6"}) {
        Scale before = Make("9/8 2/1");
        // The target starts with known degrees; a list that fails partway, such as "5/4 x", must
        // not leave its first pitches behind in it.
        Scale t = before;
        EXPECT_ANY_THROW(Scale_Desktop::Scale_From_Text(t, bad, false)) << bad;
        EXPECT_EQ(Show(t), "1/1 9/8 2/1") << bad;
    }
    Scale t = Make("9/8 2/1");
    EXPECT_THROW(Scale_Desktop::Scale_From_Text(t, "(5/4 2/1", false), PARAMETER_ERROR);
    EXPECT_THROW(Scale_Desktop::Scale_From_Text(t, "5/4 $12", false), PITCH_NO_ERROR);
}

// ---- Memory commands with texts -------------------------------------------------------------

TEST_F(Desktop, ClearCommands) {
    for (int k = 0; k <= 40; ++k) Put(k, "3/2", "d" + std::to_string(k));
    Clear_Scale("N");
    EXPECT_EQ(Slot_Text(40), "1/1 []");
    EXPECT_EQ(Length_Of(40), 0);
    // An empty argument clears slots 0 to 30 and spares the undo history; N clears that as well.
    Clear_All("");
    for (int k = 0; k <= 30; ++k) EXPECT_EQ(Length_Of(k), 0) << k;
    EXPECT_EQ(Length_Of(31), 1);
    EXPECT_EQ(Description_Of(31), "d31");
    Clear_All("N");
    for (int k = 0; k <= 40; ++k) EXPECT_EQ(Length_Of(k), 0) << k;
    EXPECT_THROW(Clear_Scale("41"), SCALE_NO_ERROR);
    EXPECT_THROW(Clear_All("x"), PARAMETER_ERROR);
}

TEST_F(Desktop, CopyAndSwapCommands) {
    Put(0, "9/8 2/1", "zero");
    Put(3, "3/2 2/1", "three");
    // Empty texts name the current scale for both source and target, so this copies slot 0 onto
    // itself and must not lose it.
    Copy_Scale("", "");
    EXPECT_EQ(Slot_Text(0), "1/1 9/8 2/1 [zero]");
    Copy_Scale("3", "");
    EXPECT_EQ(Slot_Text(0), "1/1 3/2 2/1 [three]");
    Put(0, "9/8 2/1", "zero");
    Swap_Scales("3", "");
    EXPECT_EQ(Slot_Text(0), "1/1 3/2 2/1 [three]");
    EXPECT_EQ(Slot_Text(3), "1/1 9/8 2/1 [zero]");
    Swap_Scales("3", "3");
    EXPECT_EQ(Slot_Text(3), "1/1 9/8 2/1 [zero]");
    // The target is read first: a bad target leaves everything as it was.
    EXPECT_THROW(Copy_Scale("x", "99"), SCALE_NO_ERROR);
    EXPECT_THROW(Copy_Scale("99", "5"), SCALE_NO_ERROR);
    EXPECT_EQ(Length_Of(5), 0);

    Copy_Pitch("5/4", "$3");
    EXPECT_EQ(Image(Pitch_Memory(3)), "5/4");
    // The current scale is "3/2 2/1" since the swap above, so its degree 1 is 3/2.
    Copy_Pitch("%1", "4");
    EXPECT_EQ(Image(Pitch_Memory(4)), "3/2");
    Swap_Pitches("3", "$0");
    EXPECT_EQ(Image(Pitch_Memory(0)), "5/4");
    EXPECT_EQ(Image(Pitch_Memory(3)), "3/2");
    // Both arguments are bad, and the error is that of the memory number: pitch copies read the
    // target first too.
    EXPECT_THROW(Copy_Pitch("x", "11"), PITCH_NO_ERROR);
    EXPECT_THROW(Copy_Pitch("x", "1"), PARAMETER_ERROR);
    EXPECT_EQ(Image(Pitch_Memory(1)), "1/1");
}

// ---- SET handlers ---------------------------------------------------------------------------

TEST_F(Desktop, SetHandlers) {
    Set_Calc_Output("SHORT");
    EXPECT_EQ(Calc_Output, Calc_Output_Kind::Short);
    EXPECT_THROW(Set_Calc_Output("brief"), PARAMETER_ERROR);
    Set_Diff_Degree("4");
    EXPECT_EQ(Diff_Degree, 4);
    EXPECT_THROW(Set_Diff_Degree("-1"), PARAMETER_ERROR);
    // Show_First accepts negative degrees, while Diff_Degree refuses them.
    Set_First("-3");
    EXPECT_EQ(Show_First, -3);
    EXPECT_THROW(Set_First("one"), PARAMETER_ERROR);
    Set_Int_Steps("5");
    EXPECT_EQ(Int_Steps, 5);
    // The unit is given as a pitch and stored in octaves: 3/2 becomes log2(1.5), and 100.0 cents
    // becomes 1/12.
    Set_Step_Unit("3/2");
    EXPECT_DOUBLE_EQ(Step_Unit, std::log2(1.5));
    Set_Step_Unit("100.0");
    EXPECT_NEAR(Step_Unit, 1.0 / 12.0, 1e-15);
    EXPECT_THROW(Set_Step_Unit("x"), PARAMETER_ERROR);
    Set_Tolerance("1/4");
    EXPECT_EQ(Tolerance, 0.25);
    // The text is read before the setting is assigned, so the 0.25 survives the error.
    EXPECT_THROW(Set_Tolerance("x"), PARAMETER_ERROR);
    EXPECT_EQ(Tolerance, 0.25);
    Set_Interval_Names_File("names.par");
    EXPECT_EQ(Interval_Names_File(), "names.par");
    EXPECT_THROW(Set_Interval_Names_File(std::string(513, 'n')), LENGTH_ERROR);
    EXPECT_EQ(Interval_Names_File(), "names.par");
}

TEST_F(Desktop, SetExclude) {
    // Channels run from 1 to 16 and may be separated by commas, semicolons or blanks. The list is
    // stored as typed, with its separators.
    Set_Exclude("1, 10;16");
    EXPECT_EQ(Excluded_Channels(), "1, 10;16");
    // The list "1,x" starts with a valid channel and is still refused as a whole, so the old list
    // stays complete.
    for (const char* bad : {"0", "17", "1,x", "3 4 -1"}) {
        EXPECT_THROW(Set_Exclude(bad), PARAMETER_ERROR) << bad;
        EXPECT_EQ(Excluded_Channels(), "1, 10;16");
    }
    // A list longer than 40 characters is refused, not cut into a different list.
    const std::string long_list = "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15";
    EXPECT_THROW(Set_Exclude(long_list), PARAMETER_ERROR);
    EXPECT_EQ(Excluded_Channels(), "1, 10;16");
    // Sixteen channels take 23 digits and 15 commas; two semicolons bring the text to exactly 40
    // characters, the longest one accepted.
    const std::string forty = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16;;";
    ASSERT_EQ(forty.size(), 40u);
    Set_Exclude(forty);
    EXPECT_EQ(Excluded_Channels(), forty);
    Set_Exclude("");
    EXPECT_EQ(Excluded_Channels(), "");
}

TEST_F(Desktop, SetFrequency) {
    Put(0, Twelve());
    // The frequency given is that of the degree named, and the base is worked back from it: degree
    // 9 lies 900 cents up, so 440 / 2^(9/12) = 261.6256.
    Set_Frequency("440", "9");
    EXPECT_DOUBLE_EQ(Base_Frequency, 261.6255653005986);
    EXPECT_EQ(Scale_Math::Float_Image(Base_Frequency, 13), " 261.6255653005986");
    Set_Frequency("880/3", "");
    EXPECT_DOUBLE_EQ(Base_Frequency, 880.0 / 3.0);
    // A hyphen brings back the start-up frequency.
    Set_Frequency("-", "");
    EXPECT_EQ(Base_Frequency, 261.6255653005986);
    // A pitch reference is an interval and not a number of hertz: $0 is 3/2, so the base becomes
    // 1.5 times 261.6256.
    Set_Frequency("$0", "");
    EXPECT_DOUBLE_EQ(Base_Frequency, 261.6255653005986 * 1.5);
    // N is 12, so N-3 names degree 9 again.
    Set_Frequency("440", "N-3");
    EXPECT_DOUBLE_EQ(Base_Frequency, 261.6255653005986);
    Set_Frequency("-", "");
    Set_Frequency("440", "a");  // the name of degree 9
    EXPECT_DOUBLE_EQ(Base_Frequency, 261.6255653005986);
    Set_Frequency("880", "A");
    EXPECT_DOUBLE_EQ(Base_Frequency, 2 * 261.6255653005986);
    EXPECT_EQ(Note_Name_Of_Degree(9), "A");
    // Names repeat at the octave, so degree -2 is called like degree 10.
    EXPECT_EQ(Note_Name_Of_Degree(-2), "Bb");
    // A name that no degree carries: the degree nearest to the pitch of the name, within the
    // tolerance (degree 1 is named Db, and C# is the same step).
    Set_Frequency("277.1826309768721", "c#");
    EXPECT_NEAR(Base_Frequency, 261.6255653005986, 1e-9);
    Put(0, "9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // Bbb is 900 cents in this notation. The nearest degree is 5/3 at 884.4 cents, close enough to
    // be taken, so the base is 440 / (5/3) = 264.
    Set_Frequency("440", "Bbb");
    EXPECT_DOUBLE_EQ(Base_Frequency, 440.0 * 3 / 5);
    // F# is 600 cents, about 102 away from both 4/3 and 3/2, which is too far. H is not a note
    // name here.
    EXPECT_THROW(Set_Frequency("440", "F#"), PARAMETER_ERROR);
    EXPECT_THROW(Set_Frequency("440", "H"), PARAMETER_ERROR);
    Put(0, Twelve());
    // A refused frequency, whether empty, zero, negative or unreadable, must leave the base
    // exactly as it was.
    const double kept = Base_Frequency;
    for (const char* bad : {"", "0", "-3", "x"}) {
        EXPECT_THROW(Set_Frequency(bad, ""), PARAMETER_ERROR) << bad;
        EXPECT_EQ(Base_Frequency, kept);
    }
    Scale_Bounded::Clear(Current_Scale());
    EXPECT_THROW(Set_Frequency("440", "A"), PARAMETER_ERROR);  // no degree to name
}
