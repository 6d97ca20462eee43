/*
 * Checks keyboard mappings, which turn a key number into a scale degree, first as values in memory
 * and then as read from .kbm files. The expectations rest on one rule: the distance from the
 * middle key, divided by the map size and rounded down, gives a repetition and a position, and the
 * degree is repetition times formal octave plus the entry at that position. A map of size 0 is
 * linear, so its degree is just the distance. The tests on values build their maps mainly through
 * Pattern, while the file tests read fixtures or short texts written to a temporary directory.
 * Several tests also check that a refused operation leaves its target unchanged.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/note_map.hpp"
#include "support/error_matchers.hpp"
#include "support/temporary_directory.hpp"
#include "orvel_build_paths.h"

using namespace Note_Map;
using Persist_Exceptions::INVALID_FILE_DATA;
using Persist_Exceptions::OPEN_ERROR;

namespace {

std::string Fixture(const std::string& name) { return std::string(ORVEL_TEST_DATA_DIR) + "/mappings/" + name; }

// The unmapped marker is itself an int32_t, so it can stand in the expected lists among real
// degrees.
constexpr int32_t X = Unmapped;

// A mapping of Size entries 0, 1, 2 ... with the given formal octave.
Key_Map Pattern(int32_t size, int32_t octave, std::vector<int32_t> entries = {}) {
    Key_Map map(128);
    // The size has to come before the entries, because Set_Entry on a map of size 0 throws
    // OVERFLOW.
    Set_Size(map, size);
    Set_Octave_Degree(map, octave);
    // A list passed in must hold at least size values, as the index is not checked; an empty list
    // means the identity pattern.
    for (int32_t k = 0; k < size; ++k)
        Set_Entry(map, k, entries.empty() ? k : entries[static_cast<size_t>(k)]);
    return map;
}

// The degrees of keys From .. To in the table.
std::vector<int32_t> Slice(const std::array<int32_t, 128>& table, int from, int to) {
    // Both ends are inclusive, hence the + 1: element i of the result belongs to key from + i.
    return std::vector<int32_t>(table.begin() + from, table.begin() + to + 1);
}

}  // namespace

TEST(NoteMap, NewMappingIsLinear) {
    Key_Map map(128);
    EXPECT_EQ(map.Max_Size(), 128);
    EXPECT_EQ(Size(map), 0);
    EXPECT_EQ(First_Key(map), 0);
    EXPECT_EQ(Last_Key(map), 127);
    EXPECT_EQ(Middle_Key(map), 60);
    EXPECT_EQ(Reference_Key(map), 60);
    // Compared exactly, not within a tolerance, so the default must be this very double.
    EXPECT_EQ(Reference_Frequency(map), 261.6255653005986);
    EXPECT_EQ(Octave_Degree(map), 0);
    EXPECT_EQ(Degree_Of_Key(map, 60), 0);
    EXPECT_EQ(Degree_Of_Key(map, 61), 1);
    EXPECT_EQ(Degree_Of_Key(map, 59), -1);
    const std::array<int32_t, 128> table = Key_Degrees(map, 12);
    for (int key = 0; key < 128; ++key) EXPECT_EQ(table[key], key - 60);
    EXPECT_THROW(Key_Map(0), CONSTRAINT_ERROR);
}

TEST(NoteMap, PatternedDegrees) {
    const Key_Map twelve = Pattern(12, 12);
    struct Case { Key key; int32_t degree; };
    // Key 59 shows the rounding down: distance -1 gives repetition -1, position 11, so -12 + 11 =
    // -1. Rounding toward zero would pick repetition 0 and a negative position.
    for (const Case& c : {Case{60, 0}, Case{72, 12}, Case{59, -1}, Case{48, -12}, Case{127, 67}, Case{0, -60}})
        EXPECT_EQ(Degree_Of_Key(twelve, c.key), c.degree) << int{c.key};

    // Seven positions, formal octave 12: key 53 is position 0 of repetition -1, 54 position 1.
    const Key_Map seven = Pattern(7, 12);
    EXPECT_EQ(Degree_Of_Key(seven, 53), -12);
    EXPECT_EQ(Degree_Of_Key(seven, 54), -11);
    EXPECT_EQ(Degree_Of_Key(seven, 67), 12);

    // Formal octave 0: every repetition plays the same degrees.
    const Key_Map flat = Pattern(12, 0);
    EXPECT_EQ(Degree_Of_Key(flat, 60), Degree_Of_Key(flat, 72));

    // Unmapped positions.
    const Key_Map gaps = Pattern(3, 5, {0, X, 2});
    // A query for one key throws on an unmapped position, whereas the table below carries X there.
    // In that table key 59 is repetition -1, position 2, so -5 + 2 = -3.
    EXPECT_THROW(Degree_Of_Key(gaps, 61), DOMAIN_NOT_BOUND);
    EXPECT_FALSE(Is_Key_Mapped(gaps, 61));
    EXPECT_TRUE(Is_Key_Mapped(gaps, 62));
    EXPECT_EQ(Slice(Key_Degrees(gaps, 5), 57, 63), (std::vector<int32_t>{-5, X, -3, 0, X, 2, 5}));

    // The degree arithmetic may overflow.
    const Key_Map huge = Pattern(1, INT32_MAX);
    // Key 62 lies two repetitions up, and 2 * INT32_MAX does not fit in 32 bits.
    EXPECT_THROW(Degree_Of_Key(huge, 62), CONSTRAINT_ERROR);
}

TEST(NoteMap, DegreeTables) {
    Key_Map map = Pattern(12, 12);
    Set_First_Key(map, 58);
    Set_Last_Key(map, 62);
    EXPECT_EQ(Slice(Key_Degrees(map, 12), 56, 64), (std::vector<int32_t>{X, X, -2, -1, 0, 1, 2, X, X}));
    // The last key is still 62, so the range is now empty. The setter accepts this, and the table
    // comes out wholly unmapped.
    Set_First_Key(map, 70);
    const std::array<int32_t, 128> none = Key_Degrees(map, 12);
    for (int32_t degree : none) EXPECT_EQ(degree, X);

    // The range table ignores the retuned range.
    std::array<int32_t, 133> range{};
    // The map still has the empty range 70 to 62, yet degrees come out. Keys past 127 are computed
    // too: the last element is key 132, and 132 - 60 = 72.
    Degrees_For_Range(map, 12, 0, range);
    EXPECT_EQ(range[0], -60);
    EXPECT_EQ(range[132], 72);
    Key_Map gaps = Pattern(2, 2, {0, X});
    std::array<int32_t, 4> four{};
    // The third argument is the key of the first element, so these are keys 59 to 62. Key 59 falls
    // on position 1 of repetition -1, which is unmapped.
    Degrees_For_Range(gaps, 2, 59, four);
    EXPECT_EQ(four, (std::array<int32_t, 4>{X, 0, X, 2}));
    Key_Map linear(128);
    Degrees_For_Range(linear, 12, 128, four);
    EXPECT_EQ(four, (std::array<int32_t, 4>{68, 69, 70, 71}));
}

TEST(NoteMap, SettersAndEntries) {
    Key_Map map = Pattern(12, 12);
    // Set_Entry wraps its index around the size, so -1 reaches position 11 and 12 reaches position
    // 0. Get_Entry does not wrap: an index equal to the size gives OVERFLOW, a negative one
    // CONSTRAINT_ERROR.
    Set_Entry(map, -1, 99);
    EXPECT_EQ(Get_Entry(map, 11), 99);
    Set_Entry(map, 12, 42);
    EXPECT_EQ(Get_Entry(map, 0), 42);
    EXPECT_THROW(Get_Entry(map, 12), OVERFLOW);
    EXPECT_THROW(Get_Entry(map, -1), CONSTRAINT_ERROR);
    EXPECT_THROW(Set_Size(map, 129), CONSTRAINT_ERROR);
    EXPECT_THROW(Set_Middle_Key(map, 128), CONSTRAINT_ERROR);

    Key_Map linear(128);
    EXPECT_THROW(Set_Entry(linear, 0, 1), OVERFLOW);
    EXPECT_THROW(Get_Entry(linear, 0), OVERFLOW);

    Set_Reference_Key(map, 69);
    Set_Middle_Key(map, 62);
    // The offset is reference key minus middle key: 69 - 62 = 7, and below 50 - 62 = -12.
    EXPECT_EQ(Reference_Offset(map), 7);
    Set_Reference_Key(map, 50);
    EXPECT_EQ(Reference_Offset(map), -12);

    // The target needs room for the entries in use, here 12, not for the 128 of the source. With
    // room for 11 the copy is refused before the target's size changes.
    Key_Map copy(12);
    Copy(map, copy);
    EXPECT_EQ(Size(copy), 12);
    EXPECT_EQ(Get_Entry(copy, 11), 99);
    EXPECT_EQ(Middle_Key(copy), 62);
    Key_Map small(11);
    EXPECT_THROW(Copy(map, small), CONSTRAINT_ERROR);
    EXPECT_EQ(Size(small), 0);

    Reset(map);
    EXPECT_EQ(Size(map), 0);
    EXPECT_EQ(Middle_Key(map), 60);
    // Read through Entries(), because Get_Entry would throw now that the size is 0.
    EXPECT_EQ(map.Entries()[11], 99);  // the entries stay
    Clear_Entries(map);
    for (int32_t entry : map.Entries()) EXPECT_EQ(entry, X);
}

TEST(NoteMap, DegreesOnTheKeyboard) {
    Key_Map linear(128);
    // Degree 67 falls on key 60 + 67 = 127, the last one; -60 falls on key 0.
    EXPECT_TRUE(Is_Degree_On_Keyboard(linear, 67));
    EXPECT_FALSE(Is_Degree_On_Keyboard(linear, 68));
    EXPECT_TRUE(Is_Degree_On_Keyboard(linear, -60));
    EXPECT_FALSE(Is_Degree_On_Keyboard(linear, -61));

    Key_Map twelve = Pattern(12, 12);
    Set_First_Key(twelve, 36);
    Set_Last_Key(twelve, 84);
    EXPECT_TRUE(Is_Degree_On_Keyboard(twelve, 24));
    EXPECT_FALSE(Is_Degree_On_Keyboard(twelve, 25));
    EXPECT_TRUE(Is_Degree_On_Keyboard(twelve, -24));
    EXPECT_FALSE(Is_Degree_On_Keyboard(twelve, -25));
    EXPECT_FALSE(Is_Degree_On_Keyboard(Pattern(12, 0), 3));

    // A negative formal octave: each repetition upward goes down by |octave| degrees. Every
    // degree whose key lies in the range is found, on the key that plays it.
    Key_Map down = Pattern(5, -5);
    // The range reaches to both sides of the middle key: keys 50 to 59 play 10 to 14 and then 5 to
    // 9, keys 65 to 69 play -5 to -1, and key 70 plays -10. The sweep from -20 to 20 therefore
    // meets degrees inside and outside the range at both ends.
    Set_First_Key(down, 50);
    Set_Last_Key(down, 70);
    for (int32_t degree = -20; degree <= 20; ++degree) {
        bool played = false;
        // The expected answer comes from trying each key in the range. Pattern(5, -5) has no
        // unmapped position, so Degree_Of_Key cannot throw DOMAIN_NOT_BOUND here.
        for (int key = 50; key <= 70; ++key) played = played || Degree_Of_Key(down, static_cast<Key>(key)) == degree;
        EXPECT_EQ(Is_Degree_On_Keyboard(down, degree), played) << degree;
    }

    // An entry that equals the degree plays it in the repetition of the middle key.
    Key_Map shifted = Pattern(12, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Set_First_Key(shifted, 60);
    Set_Last_Key(shifted, 71);
    // Dividing 12 by the formal octave suggests repetition 1 with entry 0, which this pattern
    // lacks. The degree is found only by also trying entry 12 in repetition 0, on key 71.
    EXPECT_TRUE(Is_Degree_On_Keyboard(shifted, 12));
    EXPECT_EQ(Degree_Of_Key(shifted, 71), 12);
}

TEST(NoteMap, MultichannelNames) {
    struct Case { const char* name; bool not_multichannel; };
    // The flag is inverted: false marks a multichannel name. Such a name has an extension and,
    // between its last underscore and that extension, a number from 1 to 16, with blanks around it
    // allowed.
    const Case cases[] = {
        {"piano_3.kbm", false}, {"piano_16.kbm", false}, {"dir/piano_ 1 .kbm", false}, {"piano_17.kbm", true},
        {"piano_0.kbm", true},  {"piano.kbm", true},     {"my_piano.kbm", true},       {"piano_3", true},
        {"piano_.kbm", true},   {"a_1.b_x", true},       {"a_x.b_2.kbm", false},       {"piano_-3.kbm", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Is_Not_Multichannel_Name(c.name), c.not_multichannel) << c.name;
}

TEST(NoteMapFile, Fixtures) {
    Key_Map map(128);
    Read(map, Fixture("linear"));
    EXPECT_EQ(Size(map), 0);
    EXPECT_EQ(Reference_Key(map), 69);
    EXPECT_EQ(Reference_Frequency(map), 440.0);
    // Degrees count from the middle key, not from the reference key 69: 69 - 60 = 9.
    EXPECT_EQ(Key_Degrees(map, 12)[69], 9);

    Read(map, Fixture("white_keys.kbm"));
    const std::array<int32_t, 128> white = Key_Degrees(map, 7);
    EXPECT_EQ(Slice(white, 55, 72), (std::vector<int32_t>{-3, X, -2, X, -1, 0, X, 1, X, 2, 3, X, 4, X, 5, X, 6, 7}));
    EXPECT_EQ(white[20], X);
    // Key 21 is 39 below the middle key: repetition -4, position 9, whose entry is 5, so -4 * 7 +
    // 5 = -23.
    EXPECT_EQ(white[21], -23);  // A 0, the lowest key retuned
    EXPECT_EQ(white[108], 28);  // C 8
    EXPECT_EQ(white[109], X);
    EXPECT_TRUE(Is_Degree_On_Keyboard(map, 28));
    // Degree 29 would need key 110, beyond the last retuned key 108.
    EXPECT_FALSE(Is_Degree_On_Keyboard(map, 29));
    EXPECT_EQ(Read_Size(Fixture("white_keys.kbm")), 12);

    Read(map, Fixture("header_only"));
    EXPECT_EQ(Size(map), 5);
    // Entries that the file leaves out are read as unmapped.
    for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(Get_Entry(map, k), X);

    Read(map, Fixture("extra_entries"));
    EXPECT_EQ(Size(map), 3);
    EXPECT_EQ(Slice(Key_Degrees(map, 3), 58, 63), (std::vector<int32_t>{-2, -1, 0, 1, 2, 3}));

    Read(map, Fixture("lenient"));
    EXPECT_EQ(Size(map), 4);
    EXPECT_EQ(First_Key(map), 48);
    EXPECT_EQ(Last_Key(map), 72);
    EXPECT_EQ(Middle_Key(map), 60);
    EXPECT_EQ(Reference_Key(map), 64);
    EXPECT_EQ(Reference_Frequency(map), 330.0);
    EXPECT_EQ(Octave_Degree(map), -2);
    EXPECT_EQ((std::vector<int32_t>{Get_Entry(map, 0), Get_Entry(map, 1), Get_Entry(map, 2), Get_Entry(map, 3)}),
              (std::vector<int32_t>{7, X, -3, X}));
    // Key 64 starts repetition 1, so the formal octave of -2 lowers entry 7 to 5.
    EXPECT_EQ(Slice(Key_Degrees(map, 12), 60, 64), (std::vector<int32_t>{7, X, -3, X, 5}));
}

TEST(NoteMapFile, HeaderAndEntryLines) {
    Temporary_Directory dir;
    // A file of the seven header values and then Entries.
    auto mapping = [&](const std::string& header, const std::string& entries = "") {
        return dir.Write("m.kbm", header + entries);
    };
    const std::string good = "2\n0\n127\n60\n60\n440\n2\n";
    Key_Map map(128);
    struct Good { std::string text; int32_t entry0; int32_t entry1; };
    // Among the entries, text after an integer is ignored, a word starting with x means unmapped,
    // and empty lines are skipped: in the third text the 5 becomes entry 1. The header is
    // stricter, as the refusals below show.
    const Good goods[] = {
        {good + "7 ! a comment\n-1\n", 7, -1},
        {good + "x\nX\n", X, X},
        {good + "xyz\n\n\n5\n", X, 5},
    };
    for (const Good& g : goods) {
        mapping(g.text);
        Read(map, dir.File("m"));
        EXPECT_EQ(Get_Entry(map, 0), g.entry0) << g.text;
        EXPECT_EQ(Get_Entry(map, 1), g.entry1) << g.text;
    }

    mapping("2\n0\n127\n60\n60\n 880/2\n-7\n", "1\n");
    Read(map, dir.File("m.kbm"));
    EXPECT_EQ(Reference_Frequency(map), 440.0);
    EXPECT_EQ(Octave_Degree(map), -7);
    // A frequency of zero is accepted, while a negative one is refused below.
    mapping("0\n0\n127\n60\n60\n0\n0\n");
    Read(map, dir.File("m.kbm"));
    EXPECT_EQ(Reference_Frequency(map), 0.0);

    // Every refusal leaves the mapping as it was.
    const std::vector<std::string> bad = {
        "2\n0\n127\n60\n60\n440\n2\n7.5\n",          // an entry that is no integer
        "2\n0\n127\n60\n60\n440\n2\n ! x\n",         // a blank first: a data line, no comment
        "2\n0\n127\n\n60\n440\n2\n",                 // an empty header line
        "12 ! twelve\n0\n127\n60\n60\n440\n2\n",     // text after the map size
        "2\n0\n127\n60\n60\n440\n2 octaves\n",       // text after the formal octave
        "2\n0\n128\n60\n60\n440\n2\n",               // a key beyond 127
        "2\n0\n127\n60\n60\n-1\n2\n",                // a negative frequency
        "2\n0\n127\n60\n60\n1/0\n2\n",               // no frequency
        "-1\n0\n127\n60\n60\n440\n2\n",              // a negative size
        "2\n0\n127\n60\n60\n440\n",                  // the header ends early
    };
    // Starts from a map whose size and formal octave together match none of the bad texts, so a
    // partly applied header would show.
    Read(map, Fixture("white_keys"));
    for (const std::string& text : bad) {
        mapping(text);
        EXPECT_THROW(Read(map, dir.File("m")), INVALID_FILE_DATA) << text;
        EXPECT_EQ(Size(map), 12);
        EXPECT_EQ(Octave_Degree(map), 7);
        EXPECT_EQ(Get_Entry(map, 1), X);
    }
    mapping("129\n0\n127\n60\n60\n440\n2\n");
    // The file itself is well formed but needs more entries than the map can hold, hence OVERFLOW
    // and not INVALID_FILE_DATA. Read_Size below still reports 129 for it.
    EXPECT_THROW(Read(map, dir.File("m")), OVERFLOW);
    EXPECT_EQ(Size(map), 12);
    EXPECT_THROW(Read(map, ""), OPEN_ERROR);
    EXPECT_THROW(Read(map, dir.File("nothing")), OPEN_ERROR);
    EXPECT_THROW(Read_Size(dir.File("m")), OPEN_ERROR);  // no extension is added
    EXPECT_EQ(Read_Size(dir.File("m.kbm")), 129);

    Attributes attributes;
    // The last argument numbers the header values from 0, so 6 is the formal octave. An x, valid
    // as an entry, is refused in the header. The next call takes a based literal with blanks
    // around it: 16#7F# is 7 * 16 + 15 = 127.
    EXPECT_THROW(Set_Attribute(attributes, "x", 0), INVALID_FILE_DATA);
    Set_Attribute(attributes, " 16#7F# ", 6);
    EXPECT_EQ(attributes.Octave_Degree, 127);
    EXPECT_EQ(Item_Value("12 cents"), 12);
    EXPECT_EQ(Item_Value(""), X);
}

TEST(NoteMapFile, NamesCompletedWithTheExtension) {
    Temporary_Directory dir;
    const std::string content = "1\n0\n127\n60\n60\n440\n1\n0\n";
    for (const char* name : {"major.kbm", "a.b", "dir.x/major.kbm"}) {
        // The nested name needs its directory before the file can be written.
        std::filesystem::create_directories(std::filesystem::path(dir.File(name)).parent_path());
        dir.Write(name, content);
    }
    struct Case { const char* given; bool found; };
    // The extension is added when the file name has none or ends in a dot. A dot in a directory
    // name does not count, so dir.x/major is completed, and "a" does not find a.b.
    const Case cases[] = {
        {"major", true}, {"major.", true}, {"major.kbm", true}, {"a.b", true}, {"a", false}, {"dir.x/major", true},
    };
    for (const Case& c : cases) {
        Key_Map map(128);
        if (c.found) {
            EXPECT_NO_THROW(Read(map, dir.File(c.given))) << c.given;
            EXPECT_EQ(Size(map), 1) << c.given;
        } else {
            EXPECT_THROW(Read(map, dir.File(c.given)), OPEN_ERROR) << c.given;
        }
    }
}

// A file whose entries and formal octave are so large that the degrees of far keys would leave 32
// bits is refused, the map kept; a map set so by hand says so in its queries, with the error their
// header lists.
TEST(NoteMapFile, DegreesBeyondThirtyTwoBitsAreRefused) {
    Key_Map map(128);
    // A middle key other than the default 60 reveals a refused Read that resets the map.
    Set_Middle_Key(map, 50);
    EXPECT_THROW(Read(map, Fixture("bad/huge_degrees.kbm")), INVALID_FILE_DATA);
    EXPECT_EQ(Size(map), 0);
    EXPECT_EQ(Middle_Key(map), 50);

    const Key_Map huge = Pattern(2, 2147483647, {0, 2147483647});
    EXPECT_EQ(Degree_Of_Key(huge, 60), 0);
    // The largest 32-bit degree is still valid. Key 63 adds one formal octave to the same entry
    // and goes beyond it.
    EXPECT_EQ(Degree_Of_Key(huge, 61), 2147483647);
    EXPECT_THROW(Degree_Of_Key(huge, 63), CONSTRAINT_ERROR);
    EXPECT_THROW(Key_Degrees(huge, 2), CONSTRAINT_ERROR);
    std::array<int32_t, 4> table{};
    // The first key asked for, 62, still fits, as 2147483647 + 0; key 63 does not, and that one
    // key makes the whole call throw.
    EXPECT_THROW(Degrees_For_Range(huge, 2, 62, table), CONSTRAINT_ERROR);
}
