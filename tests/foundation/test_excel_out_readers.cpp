// Workbooks written to files and read back by outside readers: python3-xlrd for every version,
// Gnumeric's ssconvert for the versions it reads. The file medium replaces an existing file only
// when the workbook is closed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "foundation/excel_out.hpp"
#include "support/biff_records.hpp"
#include "support/temporary_directory.hpp"

namespace {

using namespace Excel_Out;

const char* Name(Biff_Version version) {
    switch (version) {
        case Biff_Version::BIFF2: return "BIFF2";
        case Biff_Version::BIFF3: return "BIFF3";
        case Biff_Version::BIFF4: return "BIFF4";
    }
    // Reached only by a value that is none of the enumerators; it keeps the function returning a
    // string on every path.
    return "?";
}

// A small sheet that uses every kind of cell record of the version: a bold title in a caller's
// font and format, integers, fractions and large numbers, a date, blanks and a note.
void Fill(Excel_Out_Stream& s) {
    const int32_t bold = s.Define_Font("Times New Roman", 12, Bold_Style, Palette_Colour::AUTOMATIC);
    const int32_t title = s.Define_Format(bold, 0, Horizontal_Placement::GENERAL_ALIGNMENT, No_Borders, false,
                                          Palette_Colour::AUTOMATIC, false, Vertical_Placement::BOTTOM_ALIGNMENT,
                                          Text_Direction::NORMAL);
    s.Select_Format(title);
    // The line form moves on to row 2, which gets no cell: the readers below expect an empty row
    // there.
    s.Put_Label_Line("Gamme \xC3\xA9 \xE2\x82\xAC");
    // Goes back to the default format, so that the title alone is bold.
    s.Select_Default_Format();
    s.Set_Column_Width(1, 15);
    s.Write_Number(3, 1, 42.0);
    s.Write_Number(3, 2, 700.5);
    s.Write_Number(3, 3, 1.0 / 3.0);
    s.Write_Integer(4, 1, -7);
    // Beyond the 65535 of a BIFF2 integer record, so that version writes a double while the others
    // use the packed form; -7 is split in the same way, by its sign.
    s.Write_Integer(4, 2, 70000);
    s.Write_Number(4, 3, 1e10);
    s.Write_Number(4, 4, -3.25);
    s.Move_To(5, 2);
    s.Write_Blanks(2);
    // The note names its own cell and leaves the cursor alone, so the label in row 6 follows as if
    // it were not there.
    s.Write_Note(5, 2, "a note");
    s.Write_Label(6, 1, "end");
}

std::string Path_In(const Temporary_Directory& dir, Biff_Version version) {
    return dir.File(std::string(Name(version)) + ".xls");
}

// The workbook of Fill written in the directory; its path.
std::string Written(const Temporary_Directory& dir, Biff_Version version) {
    Excel_Out_File file;
    file.Create(Path_In(dir, version), version);
    Fill(file);
    // The workbook reaches its final name at Close, so the path must not be handed to a reader
    // earlier.
    file.Close();
    return Path_In(dir, version);
}

}  // namespace

TEST(ExcelOutFile, WritesWhatTheMemoryStreamWrites) {
    Temporary_Directory dir;
    for (Biff_Version version : {Biff_Version::BIFF2, Biff_Version::BIFF3, Biff_Version::BIFF4}) {
        Excel_Out_String memory;
        memory.Create(version);
        // The same Fill runs on both media through the base class, so a difference in the bytes
        // can come only from the medium.
        Fill(memory);
        memory.Close();
        Excel_Out_File file;
        EXPECT_FALSE(file.File_Is_Open());
        file.Create(Path_In(dir, version), version);
        EXPECT_TRUE(file.File_Is_Open());
        Fill(file);
        file.Close();
        EXPECT_FALSE(file.File_Is_Open());
        EXPECT_EQ(dir.Read(std::string(Name(version)) + ".xls"), memory.Buffer_Contents()) << Name(version);
        EXPECT_THROW(file.Close(), CONSTRAINT_ERROR) << "a closed file has no output";
    }
    // Nothing but the three workbooks is left in the directory.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 3);
}

TEST(ExcelOutFile, AnExistingFileIsReplacedOnlyByAClosedWorkbook) {
    Temporary_Directory dir;
    const std::string name = dir.Write("old.xls", "old contents");
    // A mode that a newly made file would not usually have, so that the check at the end shows it
    // was carried over to the replacement.
    ASSERT_EQ(::chmod(name.c_str(), 0640), 0);
    {
        // The inner scope ends the file object's life without Close; its destructor has to drop
        // the unfinished workbook and leave the old file alone.
        Excel_Out_File file;
        file.Create(name, Biff_Version::BIFF4);
        file.Write_Number(1, 1, 1.0);
        // The first write moved the cursor to column 2, so column 1 of the same row is refused.
        // The old file must survive a workbook that failed halfway as well.
        EXPECT_THROW(file.Write_Number(1, 1, 2.0), DECREASING_COLUMN_INDEX);
        // Abandoned without Close.
    }
    EXPECT_EQ(dir.Read("old.xls"), "old contents");
    Excel_Out_File file;
    file.Create(name, Biff_Version::BIFF4);
    file.Close();
    // The length 4 is needed because the literal holds a zero byte. The bytes are the BIFF4
    // opening record, 0x0409, with 6 bytes of data.
    EXPECT_EQ(dir.Read("old.xls").substr(0, 4), std::string("\x09\x04\x06\x00", 4));
    struct stat info {};
    ASSERT_EQ(::stat(name.c_str(), &info), 0);
    // st_mode also holds the file type; the mask leaves the permission bits and the three special
    // ones.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left";
}

TEST(ExcelOutFile, NamesThatCannotBeWritten) {
    Temporary_Directory dir;
    Excel_Out_File file;
    // A directory that does not exist makes the name itself invalid, NAME_ERROR; a name taken by a
    // directory below is USE_ERROR. Both come from Create, not from Close.
    EXPECT_THROW(file.Create(dir.File("missing/book.xls"), Biff_Version::BIFF4), NAME_ERROR);
    EXPECT_FALSE(file.File_Is_Open());
    EXPECT_FALSE(file.Is_Created());
    std::filesystem::create_directory(dir.File("folder"));
    EXPECT_THROW(file.Create(dir.File("folder"), Biff_Version::BIFF4), USE_ERROR);
    // The stream can still be created after the failures.
    file.Create(dir.File("book.xls"), Biff_Version::BIFF2);
    // An open workbook is refused before the new name is touched, so other.xls never appears.
    EXPECT_THROW(file.Create(dir.File("other.xls"), Biff_Version::BIFF2), EXCEL_STREAM_NOT_CLOSED);
    file.Close();
    EXPECT_TRUE(std::filesystem::exists(dir.File("book.xls")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("other.xls")));
}

TEST(ExcelOutReaders, XlrdReadsEveryVersion) {
    Temporary_Directory dir;
    for (Biff_Version version : {Biff_Version::BIFF2, Biff_Version::BIFF3, Biff_Version::BIFF4}) {
        SCOPED_TRACE(Name(version));
        const Biff_Records::Read_Back back = Biff_Records::Read_With_Xlrd(Written(dir, version));
        ASSERT_TRUE(back.ok) << back.errors;
        // xlrd reports versions times ten, with BIFF2 as 21.
        const char* biff = version == Biff_Version::BIFF2 ? "21" : version == Biff_Version::BIFF3 ? "30" : "40";
        // The sheet has 6 rows, from the last label, and 4 columns, from -3.25 in row 4.
        EXPECT_EQ(back.header, std::string("biff ") + biff + " cp1252 6 4");
        EXPECT_EQ(back.Text(1, 1), "Gamme \xC3\xA9 \xE2\x82\xAC");
        EXPECT_EQ(back.Kind(2, 1), "empty");
        EXPECT_EQ(back.Number(3, 1), 42.0);
        EXPECT_EQ(back.Number(3, 2), 700.5);
        // Exact equality is right here: the number is stored as all eight bytes of the double, so
        // nothing is rounded.
        EXPECT_EQ(back.Number(3, 3), 1.0 / 3.0);
        EXPECT_EQ(back.Number(4, 1), -7.0);
        EXPECT_EQ(back.Number(4, 2), 70000.0);
        EXPECT_EQ(back.Number(4, 3), 1e10);
        EXPECT_EQ(back.Number(4, 4), -3.25);
        EXPECT_EQ(back.Kind(4, 4), "number");
        EXPECT_EQ(back.Text(6, 1), "end");
    }
}

TEST(ExcelOutReaders, SsconvertReadsEveryVersion) {
    Temporary_Directory dir;
    for (Biff_Version version : {Biff_Version::BIFF2, Biff_Version::BIFF3, Biff_Version::BIFF4}) {
        SCOPED_TRACE(Name(version));
        const std::vector<std::string> lines =
            Biff_Records::Convert_With_Ssconvert(Written(dir, version), dir.File(std::string(Name(version)) + ".csv"));
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[0], "\"Gamme \xC3\xA9 \xE2\x82\xAC\",,,");
        // Four columns make three commas, also in the row without cells.
        EXPECT_EQ(lines[1], ",,,");
        // ssconvert prints numbers with up to 20 significant digits: each reads back exactly.
        const auto numbers = [](const std::string& line) {
            std::vector<double> out;
            std::istringstream fields(line);
            // getline yields no field after a trailing comma. Row 3 has three numbers and an empty
            // fourth column, so its size is 3, while row 4 gives 4. An empty field inside a line
            // becomes NAN, which compares equal to nothing.
            for (std::string field; std::getline(fields, field, ',');)
                out.push_back(field.empty() ? NAN : std::strtod(field.c_str(), nullptr));
            return out;
        };
        const std::vector<double> row3 = numbers(lines[2]);
        ASSERT_EQ(row3.size(), 3u) << lines[2];
        EXPECT_EQ(row3[0], 42.0);
        EXPECT_EQ(row3[1], 700.5);
        EXPECT_EQ(row3[2], 1.0 / 3.0);
        EXPECT_EQ(numbers(lines[3]), (std::vector<double>{-7.0, 70000.0, 1e10, -3.25}));
        EXPECT_EQ(lines[5], "end,,,");
    }
}
