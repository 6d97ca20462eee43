/*
 * Checks the settings table of Orvel_Ini and its file "orvel.ini": how a line is split into key
 * and value, how typed values are read and written, and how the table is saved. The table is one
 * state shared by all the calls: Start and Load fill it from the file, the Set functions change it
 * in memory, and Save sorts it and writes it out. The Get functions take a default, which comes
 * back for a missing key and, with numbers and booleans, for a value that cannot be read.
 * Positions count from 1 and may change with a load or a save.
 */
#include <sys/stat.h>

#include <array>
#include <climits>
#include <cmath>

#include "foundation/line_reader.hpp"
#include "support/settings_fixture.hpp"

using namespace settings_test;

namespace {

using Ini_Test = Settings_Test;

// Gives the bare names, sorted because a directory is listed in no fixed order. The save tests use
// it to show that no temporary file stays behind.
std::vector<std::string> Files_In(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// The entries in the order of their keys' bytes; a Latin-1 text is written in UTF-8, as every text
// the program writes.
TEST_F(Ini_Test, SaveWritesTheHeaderAndTheEntriesInByteOrder) {
    // The keys are set in another order than the file below has them. Graph_Font comes before
    // Graph_Font_Small there because a key sorts before a longer one that begins with it.
    Orvel_Ini::Set_Integer_Pair("Main_Window_Size", 680, 600);
    Orvel_Ini::Set_Integer_Pair("Main_Window_Pos", -1, -1);
    Orvel_Ini::Set_String("alpha", "lower case sorts after upper case");
    Orvel_Ini::Set_Boolean("Zeta", true);
    Orvel_Ini::Set_String("Graph_Font_Small", "Sans 8");
    Orvel_Ini::Set_String("Graph_Font", "Sans 10");
    Orvel_Ini::Set_Integer("Max_Scale_Size", 5);
    Orvel_Ini::Set_Float("Ratio", 0.8);
    Orvel_Ini::Set_String("Empty", "");
    Orvel_Ini::Set_String("Latin", "\xe9t\xe9");
    Orvel_Ini::Set_String("\xe9t\xe9_Key", "sorts after every ASCII key");
    Orvel_Ini::Save();

    EXPECT_EQ(Read_File(home_.File("orvel.ini")), Header +
                                                      "Empty\n"
                                                      "Graph_Font Sans 10\n"
                                                      "Graph_Font_Small Sans 8\n"
                                                      "Latin \xc3\xa9t\xc3\xa9\n"
                                                      "Main_Window_Pos -1 -1\n"
                                                      "Main_Window_Size  680 600\n"
                                                      "Max_Scale_Size  5\n"
                                                      "Ratio 8.000000E-01\n"
                                                      "Zeta 1\n"
                                                      "alpha lower case sorts after upper case\n"
                                                      "\xc3\xa9t\xc3\xa9_Key sorts after every ASCII key\n");

    // Reading the file back gives the same table and the same values.
    Start();
    // The header lines are not entries: the count is that of the eleven keys set above.
    EXPECT_EQ(Orvel_Ini::Count(), 11);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Main_Window_Size", 0, 0), std::pair(680, 600));
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Main_Window_Pos", 0, 0), std::pair(-1, -1));
    EXPECT_EQ(Orvel_Ini::Get_Integer("Max_Scale_Size", 0), 5);
    EXPECT_DOUBLE_EQ(Orvel_Ini::Get_Float("Ratio", 0.0), 0.8);
    EXPECT_TRUE(Orvel_Ini::Get_Boolean("Zeta", false));
    EXPECT_EQ(Orvel_Ini::Get_String("Graph_Font", "x"), "Sans 10");
    EXPECT_EQ(Orvel_Ini::Get_String("Empty", "x"), "");
    // The conversion stays after the reload: the value was set with the single byte E9 and is now
    // returned with the two bytes C3 A9.
    EXPECT_EQ(Orvel_Ini::Get_String("Latin", "x"), "\xc3\xa9t\xc3\xa9");
    Orvel_Ini::Save();
    EXPECT_EQ(Read_File(home_.File("orvel.ini")).substr(0, Header.size()), Header);
}

TEST_F(Ini_Test, LoadSkipsCommentsSectionsAndEmptyLinesAndTrimsTrailingBlanks) {
    Start_With("; a comment\r\n"
               "[Configuration]\r\n"
               "\r\n"
               "Key_A one   \r\n"
               "  Indented 1\n"
               "Key_B two\n"
               "   \n"
               "Key_C last line without a line end");
    ASSERT_EQ(Orvel_Ini::Count(), 4);
    // The carriage return goes together with the blanks before it, so files with either kind of
    // line end read alike.
    EXPECT_EQ(Orvel_Ini::Entry(1), "Key_A one");
    EXPECT_EQ(Orvel_Ini::Entry(2), "  Indented 1");  // leading blanks belong to the key
    EXPECT_EQ(Orvel_Ini::Get_String("Key_B", ""), "two");
    EXPECT_EQ(Orvel_Ini::Get_String("Key_C", ""), "last line without a line end");
    // Find_Key answers 0 for a key that is not there, which is never a valid position.
    EXPECT_EQ(Orvel_Ini::Find_Key("Indented"), 0);
    EXPECT_TRUE(Orvel_Ini::Load_Warnings().empty());
}

TEST_F(Ini_Test, KeysAreFoundExactly) {
    // The longer key stands first, so a search that compared only the beginning of the line would
    // return "small" for Graph_Font.
    Start_With("Graph_Font_Small small\n"
               "Graph_Font big\n"
               "Same 1\n"
               "Same 2\n");
    EXPECT_EQ(Orvel_Ini::Get_String("Graph_Font", "default"), "big");
    EXPECT_EQ(Orvel_Ini::Get_String("graph_font", "default"), "default");
    EXPECT_EQ(Orvel_Ini::Get_String("Graph", "default"), "default");
    // Of two entries of one key, the first is found and changed.
    EXPECT_EQ(Orvel_Ini::Find_Key("Same"), 3);
    EXPECT_EQ(Orvel_Ini::Get_Integer("Same", 0), 1);
    Orvel_Ini::Set_Integer("Same", 7);
    EXPECT_EQ(Orvel_Ini::Entry(3), "Same  7");
    EXPECT_EQ(Orvel_Ini::Entry(4), "Same 2");

    // With only the longer key in the table, the shorter one must count as missing.
    Start_With("Graph_Font_Small small\n");
    EXPECT_EQ(Orvel_Ini::Get_String("Graph_Font", "default"), "default");
}

TEST_F(Ini_Test, LookUpsFollowEveryChangeOfTheTable) {
    Start_With("Zed 1\n"
               "Alpha 2\n"
               "Zed 3\n");
    EXPECT_EQ(Orvel_Ini::Find_Key("Zed"), 1);
    EXPECT_EQ(Orvel_Ini::Find_Key("Alpha"), 2);
    // A new key is added at the end; the table is not sorted until it is saved.
    Orvel_Ini::Set_String("New", "4");
    EXPECT_EQ(Orvel_Ini::Find_Key("New"), 4);
    EXPECT_EQ(Orvel_Ini::Get_Integer("New", 0), 4);

    // Saving sorts the table: the look-ups find the entries at their new places, the first of
    // two entries of one key still first.
    Orvel_Ini::Save();
    // The order was Zed 1, Alpha 2, Zed 3, New 4 and is now Alpha 2, New 4, Zed 1, Zed 3. A
    // position kept from before the save would point to another entry.
    EXPECT_EQ(Orvel_Ini::Find_Key("Alpha"), 1);
    EXPECT_EQ(Orvel_Ini::Find_Key("New"), 2);
    EXPECT_EQ(Orvel_Ini::Find_Key("Zed"), 3);
    Orvel_Ini::Set_Integer("Zed", 9);
    EXPECT_EQ(Orvel_Ini::Entry(3), "Zed  9");
    EXPECT_EQ(Orvel_Ini::Entry(4), "Zed 3");
    EXPECT_EQ(Orvel_Ini::Count(), 4);

    // An entry set under a text with a blank is found by the key it reads as.
    Orvel_Ini::Set_String("Two words", "x");
    EXPECT_EQ(Orvel_Ini::Find_Key("Two"), 5);
    EXPECT_EQ(Orvel_Ini::Get_String("Two", ""), "words x");

    // A fresh load forgets what was set.
    Start_With("Other 1\n");
    EXPECT_EQ(Orvel_Ini::Find_Key("Zed"), 0);
    EXPECT_EQ(Orvel_Ini::Find_Key("Other"), 1);
}

TEST_F(Ini_Test, ValueFollowsTheFirstBlankOrEqualsSign) {
    Start_With("Equals=12\n"
               "Blank 12\n"
               "Two_Blanks  12\n"
               "Alone\n"
               "Ends_With_Separator=\n");
    EXPECT_EQ(Orvel_Ini::Get_String("Equals", ""), "12");
    EXPECT_EQ(Orvel_Ini::Get_String("Blank", ""), "12");
    // Just one separator is taken off, so the second blank belongs to the value. Reading it as an
    // integer skips that blank.
    EXPECT_EQ(Orvel_Ini::Get_String("Two_Blanks", ""), " 12");
    EXPECT_EQ(Orvel_Ini::Get_Integer("Equals", 0), 12);
    EXPECT_EQ(Orvel_Ini::Get_Integer("Two_Blanks", 0), 12);
    // A key without a value is present: the string is empty and not the default. As an integer the
    // empty text is no number, so the default 9 comes back.
    EXPECT_EQ(Orvel_Ini::Get_String("Alone", "x"), "");
    EXPECT_EQ(Orvel_Ini::Get_Integer("Alone", 9), 9);
    EXPECT_EQ(Orvel_Ini::Get_String("Ends_With_Separator", "x"), "");
    EXPECT_EQ(Orvel_Ini::Get_String("Missing", "x"), "x");
}

TEST_F(Ini_Test, IntegerValues) {
    struct Case {
        const char* value;
        int expected;
    };
    // Blanks around the number and a sign directly before the digits are accepted. A number one
    // beyond the range of int, such as 2147483648, gives the default and does not wrap round or
    // stop at the limit.
    const Case cases[] = {
        {"5", 5},          {" 5", 5},          {"-5", -5},        {" -5 ", -5},       {"+5", 5},
        {"0", 0},          {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        // Any other text gives the default.
        {"2147483648", 99}, {"12 cents", 99},   {"1.5", 99},       {"1e3", 99},        {"1_000", 99},
        {"16#FF#", 99},    {"- 5", 99},        {"abc", 99},       {"+", 99},          {"   ", 99},
    };
    for (const Case& c : cases) {
        Orvel_Ini::Set_String("N", c.value);
        EXPECT_EQ(Orvel_Ini::Get_Integer("N", 99), c.expected) << '"' << c.value << '"';
    }
    // 159 blanks and one digit make 160 characters, the longest value that is still read as a
    // number.
    Orvel_Ini::Set_String("N", std::string(159, ' ') + "7");
    EXPECT_EQ(Orvel_Ini::Get_Integer("N", 99), 7);
    Orvel_Ini::Set_String("N", std::string(160, ' ') + "7");  // a value over 160 characters
    EXPECT_EQ(Orvel_Ini::Get_Integer("N", 99), 99);

    Orvel_Ini::Set_Integer("N", 0);
    // A number that is not negative gets a blank in the place of its sign, so two blanks follow
    // the key. A minus sign takes that place in "N -12".
    EXPECT_EQ(Orvel_Ini::Entry(Orvel_Ini::Find_Key("N")), "N  0");
    EXPECT_EQ(Orvel_Ini::Get_Integer("N", 99), 0);
    Orvel_Ini::Set_Integer("N", -12);
    EXPECT_EQ(Orvel_Ini::Entry(Orvel_Ini::Find_Key("N")), "N -12");
    EXPECT_EQ(Orvel_Ini::Get_Integer_At_Least("N", 3, -12), -12);
    // A value below the limit is replaced by the default and not raised to the limit: -12 is less
    // than -11, so the answer is 3.
    EXPECT_EQ(Orvel_Ini::Get_Integer_At_Least("N", 3, -11), 3);
    EXPECT_EQ(Orvel_Ini::Get_Integer_At_Least("Missing", -50, 1), -50);  // a low default stays
}

TEST_F(Ini_Test, IntegerPairs) {
    struct Case {
        const char* value;
        std::pair<int, int> expected;
    };
    // Both numbers must be good or both defaults are returned: " 5 x" gives 7 and 8, never 5 and
    // 8. A single digit at the very start followed by a blank, as in "1 2", is not taken as a
    // pair, while "12 34" is. Set_Integer_Pair does not produce that form, because it puts a blank
    // or a minus sign before the first number.
    const Case cases[] = {
        {" 680 600", {680, 600}}, {"-1 -1", {-1, -1}},   {" 12=34", {12, 34}}, {"12 34", {12, 34}},
        {"1 2", {7, 8}},          {" 1", {7, 8}},        {"123", {7, 8}},      {" 5 x", {7, 8}},
        {"x 5 5", {7, 8}},        {" 5 6 7", {7, 8}},
    };
    for (const Case& c : cases) {
        Orvel_Ini::Set_String("Pair", c.value);
        EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Pair", 7, 8), c.expected) << '"' << c.value << '"';
    }
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Missing", 7, 8), std::pair(7, 8));
    Orvel_Ini::Set_Integer_Pair("Pair", 680, 600);
    // The first blank separates the key, the second stands in the sign's place of 680, and the one
    // before 600 serves as both sign place and separator.
    EXPECT_EQ(Orvel_Ini::Entry(Orvel_Ini::Find_Key("Pair")), "Pair  680 600");
    Orvel_Ini::Set_Integer_Pair("Pair", INT_MIN, INT_MAX);
    EXPECT_EQ(Orvel_Ini::Get_Integer_Pair("Pair", 7, 8), std::pair(INT_MIN, INT_MAX));
}

TEST_F(Ini_Test, BooleanValues) {
    struct Case {
        const char* value;
        bool if_default_false;
        bool if_default_true;
    };
    // The two columns differ where the text is not recognised and the default decides. Upper and
    // lower case are alike, but blanks count here, unlike with integers: " 1" is not true. A
    // trailing blank as in "1 " can come from Set_String; loading a line would have removed it.
    const Case cases[] = {
        {"1", true, true},     {"true", true, true},   {"TRUE", true, true}, {"Yes", true, true},
        {"0", false, false},   {"false", false, false}, {"No", false, false}, {"FALSE", false, false},
        {" 1", false, true},   {"on", false, true},    {"1 ", false, true},  {"yess", false, true},
        {"", false, true},
    };
    for (const Case& c : cases) {
        Orvel_Ini::Set_String("B", c.value);
        EXPECT_EQ(Orvel_Ini::Get_Boolean("B", false), c.if_default_false) << '"' << c.value << '"';
        EXPECT_EQ(Orvel_Ini::Get_Boolean("B", true), c.if_default_true) << '"' << c.value << '"';
    }
    // A boolean is written as a bare digit after one blank. With the extra blank of an integer,
    // the value would be " 0", which Get_Boolean does not recognise.
    Orvel_Ini::Set_Boolean("B", false);
    EXPECT_EQ(Orvel_Ini::Entry(Orvel_Ini::Find_Key("B")), "B 0");
}

TEST_F(Ini_Test, RealValues) {
    struct Case {
        const char* value;
        double expected;
    };
    // Unlike an integer, a real number may be followed by other text: reading stops where the
    // number ends, so "1e" gives 1.0 because its exponent has no digits. A number too large for a
    // double, as 1e999, gives the default, and so do the words for infinity and not-a-number.
    const Case cases[] = {
        {"2.5", 2.5},       {" -0.5", -0.5}, {"+3", 3.0},       {"8.000000E-01", 0.8}, {"2.5e3", 2500.0},
        {"1.5 Hz", 1.5},    {"7x", 7.0},     {".25", 0.25},     {"3.", 3.0},           {"1e", 1.0},
        // No number at the start: the default.
        {"abc", -1.0},      {"inf", -1.0},   {"nan", -1.0},     {"-", -1.0},           {"1e999", -1.0},
        {"x1", -1.0},
    };
    for (const Case& c : cases) {
        Orvel_Ini::Set_String("R", c.value);
        EXPECT_DOUBLE_EQ(Orvel_Ini::Get_Float("R", -1.0), c.expected) << '"' << c.value << '"';
    }
}

TEST_F(Ini_Test, FloatImagesHaveSevenDigitsAndRoundHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* image;
    };
    // Seven digits are kept, one before the point. 1048576.5 is held exactly in binary and lies
    // midway between two images; rounding halves to even, as printf commonly does, would give
    // 1.048576E+06. The exponent has at least two digits and grows to three when needed, and
    // negative zero loses its sign.
    const Case cases[] = {
        {0.8, "8.000000E-01"},
        {0.0, "0.000000E+00"},
        {-0.0, "0.000000E+00"},
        {1.0, "1.000000E+00"},
        {-2.5, "-2.500000E+00"},
        {261.6255653005986, "2.616256E+02"},
        {4096.0, "4.096000E+03"},
        {1048576.5, "1.048577E+06"},    // an exact half: away from zero
        {-1048576.5, "-1.048577E+06"},
        {1048577.5, "1.048578E+06"},
        {9.9999996, "1.000000E+01"},    // the carry moves the exponent
        {9.9999994, "9.999999E+00"},
        {1.0e100, "1.000000E+100"},
        {1.5e-300, "1.500000E-300"},
        {123456789.0, "1.234568E+08"},
    };
    for (const Case& c : cases) EXPECT_EQ(Orvel_Ini::Float_Image(c.value), c.image) << c.value;
    // Infinity and not-a-number have no image, so they raise an error before such a text can get
    // into the table.
    EXPECT_THROW(Orvel_Ini::Float_Image(INFINITY), CONSTRAINT_ERROR);
    EXPECT_THROW(Orvel_Ini::Float_Image(NAN), CONSTRAINT_ERROR);

    Orvel_Ini::Set_Float("MIDI_Pb_Resolution", 8192.0);
    // Unlike an integer, a positive real number gets no blank in the place of a sign.
    EXPECT_EQ(Orvel_Ini::Entry(Orvel_Ini::Find_Key("MIDI_Pb_Resolution")), "MIDI_Pb_Resolution 8.192000E+03");
    EXPECT_DOUBLE_EQ(Orvel_Ini::Get_Float("MIDI_Pb_Resolution", 0.0), 8192.0);
}

TEST_F(Ini_Test, StringsAndCutCopies) {
    Orvel_Ini::Set_String("Font", "Monospace 10");
    EXPECT_EQ(Orvel_Ini::Entry(1), "Font Monospace 10");
    Orvel_Ini::Set_String("Font", "Serif 9");  // replaces, does not append
    EXPECT_EQ(Orvel_Ini::Count(), 1);
    EXPECT_EQ(Orvel_Ini::Get_String("Font", ""), "Serif 9");

    std::array<char, 4> small{};
    // The result is the number of characters copied: "Serif 9" has seven, and the buffer takes
    // four. All four places are filled with text, so there is no end mark and the string has to be
    // built with its length.
    EXPECT_EQ(Orvel_Ini::Get_String_Into("Font", "", small), 4);
    EXPECT_EQ(std::string(small.data(), 4), "Seri");
    std::array<char, 16> large{};
    // A default is copied into the buffer in the same way as a stored value.
    EXPECT_EQ(Orvel_Ini::Get_String_Into("Missing", "abc", large), 3);
    EXPECT_EQ(std::string(large.data(), 3), "abc");
    Orvel_Ini::Set_String("Alone", "");
    // The key exists with an empty value, so nothing is copied and the default "abc" is not used.
    EXPECT_EQ(Orvel_Ini::Get_String_Into("Alone", "abc", large), 0);
    // Font and Alone are the only entries, so position 3 is just past the end.
    EXPECT_THROW(Orvel_Ini::Entry(3), CONSTRAINT_ERROR);
}

TEST_F(Ini_Test, LongLinesAndManyEntriesAreKeptWhole) {
    // Neither a line's length nor the number of entries cuts anything.
    const std::string long_value(300, 'v');
    std::string text = "Long_Key " + long_value + "\n";
    // The numbers start at 1000, so the keys all have four digits and run from Key_1000 to
    // Key_1599, whose value is 599. With Long_Key that makes 601 entries, and the hundred added
    // below make 701.
    for (int i = 0; i < 600; ++i) text += "Key_" + std::to_string(1000 + i) + " " + std::to_string(i) + "\n";
    Start_With(text);
    EXPECT_EQ(Orvel_Ini::Count(), 601);
    EXPECT_EQ(Orvel_Ini::Get_String("Long_Key", ""), long_value);
    EXPECT_EQ(Orvel_Ini::Get_Integer("Key_1599", -1), 599);
    for (int i = 0; i < 100; ++i) Orvel_Ini::Set_Integer("New_" + std::to_string(i), i);
    EXPECT_EQ(Orvel_Ini::Count(), 701);

    Orvel_Ini::Save();
    Start();
    EXPECT_EQ(Orvel_Ini::Count(), 701);
    EXPECT_EQ(Orvel_Ini::Get_String("Long_Key", ""), long_value);
    EXPECT_EQ(Orvel_Ini::Get_Integer("New_99", -1), 99);
}

TEST_F(Ini_Test, SavingAnEmptyTableLeavesTheFileAlone) {
    Write_File(home_.File("orvel.ini"), "; only comments\n[Configuration]\n");
    Start();
    ASSERT_EQ(Orvel_Ini::Count(), 0);
    // An empty table must not wipe out a file that is already there, even one that holds only
    // comments. The next test has the other case, where no file exists.
    Orvel_Ini::Save();
    EXPECT_EQ(Read_File(home_.File("orvel.ini")), "; only comments\n[Configuration]\n");
}

TEST_F(Ini_Test, SavingAnEmptyTableWithNoFileYetWritesTheHeaderLines) {
    ASSERT_EQ(Orvel_Ini::Count(), 0);
    ASSERT_FALSE(fs::exists(home_.File("orvel.ini")));
    Orvel_Ini::Save();
    EXPECT_EQ(Read_File(home_.File("orvel.ini")), Header);
}

TEST_F(Ini_Test, SaveReplacesTheFileAndKeepsItsPermissions) {
    Start_With("Old 1\n");
    // These bits are unlikely to be what a newly created file gets, so finding them after the save
    // shows that they were carried over.
    ASSERT_EQ(chmod(home_.File("orvel.ini").c_str(), 0640), 0);
    Orvel_Ini::Set_Integer("New", 2);
    Orvel_Ini::Save();
    EXPECT_EQ(Read_File(home_.File("orvel.ini")), Header + "New  2\nOld 1\n");
    struct stat status {};
    ASSERT_EQ(stat(home_.File("orvel.ini").c_str(), &status), 0);
    // The mask leaves out the file type, which st_mode holds as well.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Files_In(home_.Path()), std::vector<std::string>{"orvel.ini"});  // no temporary file left
}

TEST_F(Ini_Test, SaveKeepsASymbolicLinkAndWritesItsTarget) {
    Temporary_Directory elsewhere;
    Write_File(elsewhere.File("kept.ini"), "Old 1\n");
    // A file renamed onto the link's own name would replace the link, so the save has to work on
    // the file that the link points to.
    fs::create_symlink(elsewhere.File("kept.ini"), home_.File("orvel.ini"));
    Start();
    Orvel_Ini::Set_Integer("New", 2);
    Orvel_Ini::Save();
    EXPECT_TRUE(fs::is_symlink(home_.File("orvel.ini")));
    EXPECT_EQ(Read_File(elsewhere.File("kept.ini")), Header + "New  2\nOld 1\n");
}

TEST_F(Ini_Test, AFailedSaveIsReportedAndDestroysNothing) {
    // The settings file's name is taken by a directory: the rename fails.
    fs::create_directory(home_.File("orvel.ini"));
    // The file inside shows afterwards that the directory was neither emptied nor replaced.
    Write_File(home_.File("orvel.ini") + "/inside", "kept");
    Start();
    EXPECT_EQ(Orvel_Ini::Load_Warnings().size(), 1u);  // it exists but cannot be read
    Orvel_Ini::Set_Integer("Key", 1);
    // The exception is caught by hand because its name and its message are checked, and the
    // message must contain the path that could not be written.
    try {
        Orvel_Ini::Save();
        FAIL() << "no error";
    } catch (const Orvel_Ini::Save_Error& e) {
        EXPECT_EQ(e.Full_Name(), "ORVEL_INI.SAVE_ERROR");
        EXPECT_NE(e.Message().find(home_.File("orvel.ini")), std::string::npos) << e.Message();
    }
    EXPECT_EQ(Read_File(home_.File("orvel.ini") + "/inside"), "kept");
    // The failed save has also cleared away its temporary file.
    EXPECT_EQ(Files_In(home_.Path()), std::vector<std::string>{"orvel.ini"});
    // A caller that handles file errors in general catches it as one.
    EXPECT_THROW(Orvel_Ini::Save(), Persist_Exceptions::DISK_ERROR);
}

TEST_F(Ini_Test, TheCurrentDirectoryIsNeverRead) {
    Temporary_Directory work;
    Write_File(work.File("orvel.ini"), "Where current_directory\n");
    const fs::path old_directory = fs::current_path();
    fs::current_path(work.Path());
    Start();
    // The home has no settings file yet, and the one in the current directory is not used in its
    // place.
    EXPECT_EQ(Orvel_Ini::Get_String("Where", "none"), "none");
    Write_File(home_.File("orvel.ini"), "Where home\n");
    Orvel_Ini::Load();
    EXPECT_EQ(Orvel_Ini::Get_String("Where", "none"), "home");
    EXPECT_EQ(Orvel_Ini::Loaded_File(), home_.File("orvel.ini"));
    // The checks above are EXPECT and not ASSERT: a failed ASSERT would leave the function before
    // this line, and later tests would run in the wrong directory.
    fs::current_path(old_directory);
}

TEST_F(Ini_Test, AMissingFileGivesAnEmptyTableWithoutWarnings) {
    EXPECT_EQ(Orvel_Ini::Count(), 0);
    EXPECT_TRUE(Orvel_Ini::Load_Warnings().empty());
    EXPECT_EQ(Orvel_Ini::Get_Integer("Anything", 3), 3);
}

TEST_F(Ini_Test, ASettingsFileWithoutLineEndsGivesAWarningAndTheDefaults) {
    // The device delivers zero bytes without end and never a line end, so loading finishes only
    // because the length of a line is limited.
    fs::create_symlink("/dev/zero", home_.File("orvel.ini"));
    Start();
    EXPECT_EQ(Orvel_Ini::Count(), 0);
    ASSERT_EQ(Orvel_Ini::Load_Warnings().size(), 1u);
    EXPECT_EQ(Orvel_Ini::Load_Warnings()[0], "Line longer than 1048576 characters in file " + home_.File("orvel.ini") +
                                                 "; only the settings before it are used");
    // In a file, the lines before and after the long one are kept, and the long one is named.
    fs::remove(home_.File("orvel.ini"));
    // One character over the limit is the shortest line that is refused. Here the reader can find
    // the end of that line and go on with Key_B, while on the device it had to give up.
    Start_With("Key_A one\n" + std::string(Line_Reader::Max_Line_Length + 1, 'x') + "\nKey_B two\n");
    EXPECT_EQ(Orvel_Ini::Count(), 2);
    EXPECT_EQ(Orvel_Ini::Get_String("Key_B", ""), "two");
    EXPECT_EQ(Orvel_Ini::Load_Warnings(),
              std::vector<std::string>{"The settings file " + home_.File("orvel.ini") +
                                       " holds a line that cannot be read as settings (too long, or not a setting): line 2; the "
                                       "other settings are used"});
    EXPECT_EQ(Orvel_Ini::Get_String("Key_A", ""), "one");
}
