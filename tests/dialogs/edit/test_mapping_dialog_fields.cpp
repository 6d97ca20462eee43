// The keyboard-mapping editor's field logic: reading the degree fields, Apply's checks and store,
// the fills and the shift, and the ".kbm" file written from the fields, read back by the reader.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialogs/edit/mapping_dialog_fields.hpp"
#include "foundation/random_numbers.hpp"
#include "model/note_map.hpp"
#include "support/temporary_directory.hpp"

namespace {

using namespace Mapping_Dialog_Pkg;

// A final newline adds no empty line, since getline ends there; the line counts expected below
// rely on this.
std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A valid set that tests copy and then spoil in one place. Apart from size, the fields are texts,
// as the window's entries hold them. Reference key 69 is row 69 - 60 = 9, which is mapped.
Mapping_Fields Twelve() {
    Mapping_Fields fields;
    fields.size = 12;
    fields.first_key = "21";
    fields.last_key = "108";
    fields.middle_key = "60";
    fields.reference_key = "69";
    fields.frequency = "440.000000";
    fields.octave_degree = "12";
    fields.degrees = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    return fields;
}

// Check_Apply takes the spin values as numbers beside the texts; they are parsed from the same
// fields here so that the two agree. std::stod throws on text that is no number, so those five
// fields must stay numeric. The frequency is passed on as text only and may be anything.
Apply_Check Checked(const Mapping_Fields& fields, int32_t capacity = 128) {
    return Check_Apply(fields, capacity, std::stod(fields.octave_degree), std::stod(fields.first_key), std::stod(fields.last_key),
                       std::stod(fields.middle_key), std::stod(fields.reference_key));
}

TEST(Mapping_Fields, DegreeFieldsReadAsUnmappedDegreesOrIllegal) {
    struct Case {
        const char* text;
        Degree_Reading::Kind kind;
        int32_t degree;
    };
    // Unmapped is an empty text or one x in either case, with blanks around it allowed. Blanks
    // alone are illegal, as are two x's, a fraction or trailing letters.
    const Case cases[] = {
        {"", Degree_Reading::Unmapped, 0},   {"x", Degree_Reading::Unmapped, 0},   {"X", Degree_Reading::Unmapped, 0},
        {" x ", Degree_Reading::Unmapped, 0}, {"5", Degree_Reading::Degree, 5},     {" -3 ", Degree_Reading::Degree, -3},
        {"+7", Degree_Reading::Degree, 7},    {"5a", Degree_Reading::Illegal, 0},   {"xx", Degree_Reading::Illegal, 0},
        {"   ", Degree_Reading::Illegal, 0},  {"1.5", Degree_Reading::Illegal, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Degree_Reading reading = Read_Degree(c.text);
        EXPECT_EQ(reading.kind, c.kind);
        // The 0 given for the other kinds is a filler, so the degree is compared only where one
        // was read.
        if (c.kind == Degree_Reading::Degree) {
            EXPECT_EQ(reading.degree, c.degree);
        }
    }
}

TEST(Mapping_Fields, ApplyRefusesAnIllegalDegreeAFrequencyWithAUnitAndASizeAboveTheCapacity) {
    Mapping_Fields fields = Twelve();
    fields.degrees[3] = "5a";
    Apply_Check check = Checked(fields);
    EXPECT_EQ(check.outcome, Apply_Check::Illegal_Degree);
    // The row is counted from 0, and the text comes back as typed for the message.
    EXPECT_EQ(check.row, 3);
    EXPECT_EQ(check.text, "5a");

    for (const char* frequency : {"-1", "440 Hz", "", "abc"}) {
        // A fresh copy for each text: the "5a" left in row 3 above would otherwise be what Apply
        // refuses.
        fields = Twelve();
        fields.frequency = frequency;
        EXPECT_EQ(Checked(fields).outcome, Apply_Check::Illegal_Frequency) << frequency;
    }
    fields = Twelve();
    // Zero is the lowest frequency accepted; -1 above is refused.
    fields.frequency = "0";
    EXPECT_EQ(Checked(fields).outcome, Apply_Check::Ready);

    fields = Twelve();
    fields.size = 100;
    // The capacity, 64 here, limits the size even though 100 is below the usual 128.
    EXPECT_EQ(Checked(fields, 64).outcome, Apply_Check::Too_Large);
}

TEST(Mapping_Fields, ApplyAsksWhenNothingOrNotTheReferenceKeyIsMapped) {
    Mapping_Fields fields = Twelve();
    fields.size = 4;
    fields.degrees = {"", "x", " x ", "X"};
    Apply_Check check = Checked(fields);
    ASSERT_EQ(check.outcome, Apply_Check::Ready);
    EXPECT_TRUE(check.none_mapped);
    // With no row mapped, the reference key has no degree whichever row it falls on.
    EXPECT_TRUE(check.reference_unmapped);

    fields = Twelve();
    fields.degrees[9] = "";  // key 69 is position 9 from middle key 60
    check = Checked(fields);
    EXPECT_FALSE(check.none_mapped);
    EXPECT_TRUE(check.reference_unmapped);

    fields = Twelve();
    fields.size = 0;
    fields.degrees.clear();
    check = Checked(fields);
    // Size 0 is the linear mapping, where having no rows does not mean unmapped keys, so neither
    // question is asked.
    EXPECT_FALSE(check.none_mapped);
    EXPECT_FALSE(check.reference_unmapped);
}

TEST(Mapping_Fields, FillsAndShift) {
    // Row i is i * 7 / 12 rounded to the nearest, a half going up: row 6 is 3.5 and becomes 4.
    EXPECT_EQ(Fill_Degrees(12, 7).rows, (std::vector<std::string>{"0", "1", "1", "2", "2", "3", "4", "4", "5", "5", "6", "6"}));
    EXPECT_EQ(Fill_Degrees(12, 7).octave_degree, 7);
    // A scale of 0 degrees gives no octave degree, so the optional stays empty.
    EXPECT_FALSE(Fill_Degrees(5, 0).octave_degree.has_value());
    const Fill_Result down = Fill(12, -12);
    EXPECT_EQ(down.rows.front(), "0");
    EXPECT_EQ(down.rows[1], "-1");
    EXPECT_EQ(down.rows.back(), "-11");
    EXPECT_EQ(down.octave_degree, -12);
    // With octave degree 0 the fill counts upwards and takes the size, 3, as the octave degree.
    EXPECT_EQ(Fill(3, 0).rows, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(Fill(3, 0).octave_degree, 3);

    std::vector<std::string> rows{"14", "x", "", " 3 "};
    // The -1 is the direction and 12 the distance: 14 becomes 2 and " 3 " becomes -9, losing its
    // blanks, while "x" and the empty row stay as they are.
    Shift_Degrees(rows, -1, 12);
    EXPECT_EQ(rows, (std::vector<std::string>{"2", "x", "", "-9"}));

    // A fixed seed makes the random order repeatable. Sorted by number, the rows must equal the
    // plain fill, which shows that 0 to 9 each occur once.
    Random_Numbers::Reset_With_Seed(7);
    Fill_Result random = Random_Fill(10);
    std::vector<std::string> sorted = random.rows;
    std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
    EXPECT_EQ(sorted, Fill(10, 0).rows);
    EXPECT_EQ(random.octave_degree, 10);

    EXPECT_EQ(Octave_Row_Text("2", 12), "14");
    // An unmapped first row has no degree to raise by the octave, so the octave row is empty.
    EXPECT_EQ(Octave_Row_Text("x", 12), "");
}

class Mapping_File : public ::testing::Test {
protected:
    Temporary_Directory work;
    std::string Read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        // Reads the bytes unchanged, so line ends and encoding can be compared. A file that cannot
        // be opened gives an empty string, which the line counts then catch.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(Mapping_File, SizeZeroGivesSeventeenLinesAndAnEmptyDescriptionALineOfBangAndBlank) {
    Mapping_Fields fields;
    const std::string name = work.File("linear.kbm");
    Write_Mapping_File(name, fields, "");
    const std::vector<std::string> lines = Lines_Of(Read(name));
    // The part before the entries is 17 lines whatever the size, and "! Mapping." ends it; entries
    // follow one to a line, so five of them make 22.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "! linear.kbm");
    EXPECT_EQ(lines[1], "! ");
    EXPECT_EQ(lines[3], "0");
    EXPECT_EQ(lines.back(), "! Mapping.");
    Note_Map::Key_Map map(128);
    Note_Map::Read(map, name);
    EXPECT_EQ(Note_Map::Size(map), 0);
}

TEST_F(Mapping_File, EntriesAreWrittenAsTypedAndBlankOrXEntriesAsX) {
    Mapping_Fields fields = Twelve();
    fields.size = 5;
    // Three blanks are written as x here, although Read_Degree calls the same text illegal and
    // Apply refuses it.
    fields.degrees = {" 5", "   ", " x ", "X", ""};
    const std::vector<std::string> lines = Lines_Of(Mapping_File_Text(fields, "/a/b/c.kbm", "d"));
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "! c.kbm");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 17, lines.end()), (std::vector<std::string>{" 5", "x", "x", "x", "x"}));
}

TEST_F(Mapping_File, ASavedFileReadsBackToTheMappingApplyStoresAlsoWithALongDescription) {
    for (const std::string& description : {std::string("Twelve keys"), std::string(300, 'd')}) {
        for (int32_t size : {12, 128}) {
            SCOPED_TRACE(std::to_string(size) + " entries, description of " + std::to_string(description.size()));
            Mapping_Fields fields = Twelve();
            fields.size = size;
            fields.degrees.clear();
            // Every fifth row from row 2 is unmapped; the others run from -4 to 12 with repeats,
            // such as -4, -1, x, 5, 8 for the first five.
            for (int i = 0; i < size; ++i) fields.degrees.push_back(i % 5 == 2 ? "x" : std::to_string(i * 3 % 17 - 4));
            const std::string name = work.File("map.kbm");
            Write_Mapping_File(name, fields, description);
            const std::vector<std::string> lines = Lines_Of(Read(name));
            // The count is the same for the 300-character description, so a long one is not spread
            // over further lines; the next check limits its length.
            EXPECT_EQ(lines.size(), 17u + static_cast<std::size_t>(size));
            EXPECT_LE(lines[1].size(), Max_Comment_Line);

            Note_Map::Key_Map applied(128), read(128);
            const Apply_Check check = Checked(fields);
            ASSERT_EQ(check.outcome, Apply_Check::Ready);
            // One mapping comes from Apply's check and store, the other through the file and its
            // reader; they must agree in every header field and entry compared below.
            Store(check, applied);
            Note_Map::Read(read, name);
            EXPECT_EQ(read.Header().Size, applied.Header().Size);
            EXPECT_EQ(read.Header().First_Key, applied.Header().First_Key);
            EXPECT_EQ(read.Header().Last_Key, applied.Header().Last_Key);
            EXPECT_EQ(read.Header().Middle_Key, applied.Header().Middle_Key);
            EXPECT_EQ(read.Header().Reference_Key, applied.Header().Reference_Key);
            EXPECT_DOUBLE_EQ(read.Header().Reference_Frequency, applied.Header().Reference_Frequency);
            EXPECT_EQ(read.Header().Octave_Degree, applied.Header().Octave_Degree);
            for (int32_t i = 0; i < size; ++i) EXPECT_EQ(Note_Map::Get_Entry(read, i), Note_Map::Get_Entry(applied, i)) << i;
        }
    }
}

TEST_F(Mapping_File, AFailedSaveKeepsTheOldFile) {
    const std::string folder = work.File("kept");
    std::filesystem::create_directory(folder);
    const std::string name = folder + "/old.kbm";
    Write_Mapping_File(name, Twelve(), "old");
    const std::string old = Read(name);
    Mapping_Fields fields = Twelve();
    EXPECT_ANY_THROW(Write_Mapping_File(work.File("missing/folder.kbm"), fields, ""));
    // Only the folder loses its write permission. On POSIX that stops files from being created or
    // renamed in it, but not an existing file from being overwritten in place, so the expected
    // throw relies on the writer needing a new file beside the old one.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access(folder.c_str(), W_OK) == 0) {
        // The permission is given back before leaving on either path, so that the temporary folder
        // can be removed.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "the folder stays writable (running as root)";
    }
    EXPECT_ANY_THROW(Write_Mapping_File(name, fields, "new"));
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(Read(name), old);
}

}  // namespace

// The file holds its texts in UTF-8: a description kept in Latin-1 (one the window took from an
// older file) is written in UTF-8 beside a name typed in UTF-8, and reads back as such.
TEST_F(Mapping_File, TheDescriptionAndNameAreWrittenInUtf8) {
    Mapping_Fields fields;
    const std::string name = work.File("\xC3\xA9t\xC3\xA9\xE2\x82\xAC.kbm");
    // A lone \xE9 before a t is not valid UTF-8, which tells the description apart from the name;
    // it must come out as the two bytes \xC3\xA9. In these literals a hex escape runs on over any
    // hex digits that follow, so a letter from a to f right after one would change the byte.
    Write_Mapping_File(name, fields, "carte \xE9t\xE9");
    const std::vector<std::string> lines = Lines_Of(Read(name));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "! \xC3\xA9t\xC3\xA9\xE2\x82\xAC.kbm");
    EXPECT_EQ(lines[1], "! carte \xC3\xA9t\xC3\xA9");
}
