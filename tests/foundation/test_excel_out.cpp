// The spreadsheet writer on memory streams, byte for byte: the encodings, the code page of the
// texts, the cursor and its errors, and the cell records.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "foundation/excel_out.hpp"
#include "support/biff_records.hpp"

namespace {

using namespace Excel_Out;
using Biff_Records::Hex;

// A memory workbook of the version, created.
struct Book {
    Excel_Out_String stream;
    explicit Book(Biff_Version version = Biff_Version::BIFF4) { stream.Create(version); }
    // The caller's records of the closed workbook, each as its identifier and data in hex.
    std::vector<std::string> Records() {
        // Buffer_Contents refuses an open workbook, so this closes it first; a test makes its
        // writes before it calls Records.
        stream.Close();
        std::vector<std::string> out;
        for (const auto& r : Biff_Records::Caller_Records(stream.Buffer_Contents()))
            out.push_back(Hex(Word_Bytes(r.id)) + ": " + Hex(r.data));
        return out;
    }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(ExcelOutEncodings, BytesOfNumbersAndTexts) {
    EXPECT_EQ(Hex(Double_Bytes(1.0)), "00 00 00 00 00 00 F0 3F");
    EXPECT_EQ(Hex(Double_Bytes(0.9)), "CD CC CC CC CC CC EC 3F");
    EXPECT_EQ(Hex(Word_Bytes(0x8001)), "01 80");
    // 2802 is 700 * 4 + 2, the packed form in which the cell test below finds the number 700.
    EXPECT_EQ(Hex(Double_Word_Bytes(2802)), "F2 0A 00 00");
    EXPECT_EQ(Hex(Double_Word_Bytes(-2)), "FE FF FF FF");
    // A word holds 0 to 65535; values outside are refused, not cut to their low 16 bits.
    EXPECT_THROW(Word_Bytes(65536), CONSTRAINT_ERROR);
    EXPECT_THROW(Word_Bytes(-1), CONSTRAINT_ERROR);
    EXPECT_EQ(Hex(Text_With_Byte_Length("ab")), "02 61 62");
    EXPECT_EQ(Hex(Text_With_Word_Length("ab")), "02 00 61 62");
    // 255 characters are the most that a length byte can count; with that byte the result has 256.
    EXPECT_EQ(Text_With_Byte_Length(std::string(255, 'x')).size(), 256u);
    EXPECT_THROW(Text_With_Byte_Length(std::string(256, 'x')), CONSTRAINT_ERROR);
    EXPECT_EQ(Text_With_Word_Length(std::string(65535, 'x')).size(), 65537u);
    EXPECT_THROW(Text_With_Word_Length(std::string(65536, 'x')), CONSTRAINT_ERROR);
}

TEST(ExcelOutEncodings, TextsGoOutInWindows1252) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Gamme \xE9", "Gamme \xE9"},          // Latin-1 as it is
        {"Gamme \xC3\xA9", "Gamme \xE9"},      // UTF-8 read as UTF-8
        {"\xE2\x82\xAC 5", "\x80 5"},          // the euro sign has a Windows-1252 form
        {"\xC5\x93uvre", "\x9Cuvre"},          // so has the ligature oe
        {"\x80\x9F", "??"},                    // Latin-1 control characters have none
        {"\xCE\xA9 \xE2\x86\x92", "? ?"},      // nor have Greek letters and arrows
        {"\xC3", "\xC3"},                      // not UTF-8: a Latin-1 character
    };
    for (const auto& c : cases) EXPECT_EQ(Code_Page_Text(c.text), c.expected) << c.text;
    // Lengths count the converted characters.
    std::string long_utf8;
    // 510 bytes of UTF-8, but 255 characters after conversion, so the text still fits a length
    // byte.
    for (int i = 0; i < 255; ++i) long_utf8 += "\xC3\xA9";
    EXPECT_EQ(Text_With_Byte_Length(long_utf8).size(), 256u);
}

TEST(ExcelOutEncodings, DateSerialNumbers) {
    using namespace std::chrono;
    // The serial numbers count 1900 as a leap year, as spreadsheets do: its 366 days put 1 January
    // 1901 at 367. The time of day is the fraction, so noon on the next day is 368.5.
    EXPECT_EQ(Date_Serial(local_days{year{1901} / January / 1}), 367.0);
    EXPECT_EQ(Date_Serial(local_days{year{1901} / January / 2} + hours{12}), 368.5);
    EXPECT_EQ(Date_Serial(local_days{year{2000} / March / 1}), 36586.0);
}

TEST(ExcelOutStream, FreshStateAndTheStatesOfAStream) {
    Excel_Out_String s;
    EXPECT_EQ(s.Current_Row(), 1);
    EXPECT_EQ(s.Current_Column(), 1);
    EXPECT_EQ(s.Current_Format(), 0);
    EXPECT_EQ(s.Highest_Row_Used(), 1);
    EXPECT_EQ(s.Highest_Column_Used(), 1);
    // Before creation, cell writes fail with the stream's own exception, while the records outside
    // cells below fail with CONSTRAINT_ERROR.
    EXPECT_THROW(s.Write_Number(1, 1, 1.0), EXCEL_STREAM_NOT_CREATED);
    EXPECT_THROW(s.Put_Label("x"), EXCEL_STREAM_NOT_CREATED);
    // Records outside cells need an output, which only creation gives.
    EXPECT_THROW(s.Set_Header("h"), CONSTRAINT_ERROR);
    EXPECT_THROW(s.Write_Note(1, 1, "n"), CONSTRAINT_ERROR);
    EXPECT_THROW(s.Close(), CONSTRAINT_ERROR);

    s.Create(Biff_Version::BIFF4);
    // The contents can be read only after Close, and an open workbook cannot be created over.
    EXPECT_THROW(s.Buffer_Contents(), EXCEL_STREAM_NOT_CLOSED);
    EXPECT_THROW(s.Create(Biff_Version::BIFF2), EXCEL_STREAM_NOT_CLOSED);
    s.Write_Number(3, 2, 1.5);
    s.Close();
    const std::string first = s.Buffer_Contents();
    // Created again on the same object: a new workbook from the initial state.
    s.Create(Biff_Version::BIFF4);
    EXPECT_EQ(s.Current_Row(), 1);
    EXPECT_EQ(s.Highest_Row_Used(), 1);
    s.Write_Number(3, 2, 1.5);
    s.Close();
    // Equal bytes show that nothing of the first workbook, such as its highest row 3, survives
    // into the second.
    EXPECT_EQ(s.Buffer_Contents(), first);
}

TEST(ExcelOutCursor, MovesOnlyForwardsAndStaysInTheSheet) {
    Excel_Out_String s;
    // The cursor needs no workbook: this stream is never created, yet moves and their checks work.
    s.Move_To(5, 3);
    EXPECT_THROW(s.Move_To(5, 2), DECREASING_COLUMN_INDEX);
    // A smaller row is refused even though the column grows; the column may shrink only when the
    // row increases.
    EXPECT_THROW(s.Move_To(4, 9), DECREASING_ROW_INDEX);
    EXPECT_NO_THROW(s.Move_To(5, 3));
    // Indices below 1 raise CONSTRAINT_ERROR, while those past the sheet's end raise the
    // out-of-range exceptions further down.
    EXPECT_THROW(s.Move_To(0, 5), CONSTRAINT_ERROR);
    EXPECT_THROW(s.Move_To(6, 0), CONSTRAINT_ERROR);
    EXPECT_THROW(s.Move_Right(-1), CONSTRAINT_ERROR);
    EXPECT_THROW(s.Move_Down(-1), CONSTRAINT_ERROR);
    EXPECT_THROW(s.New_Line(-1), CONSTRAINT_ERROR);
    // 5 + 2147483647 does not fit an int32_t, so the sum itself is refused before it could be
    // compared with the last row.
    EXPECT_THROW(s.Move_Down(INT32_MAX), CONSTRAINT_ERROR);
    EXPECT_THROW(s.Move_To(65537, 1), ROW_OUT_OF_RANGE);
    EXPECT_THROW(s.Move_To(6, 257), COLUMN_OUT_OF_RANGE);
    EXPECT_EQ(s.Current_Row(), 5) << "a refused move leaves the cursor";
    EXPECT_EQ(s.Current_Column(), 3);
    EXPECT_NO_THROW(s.Move_To(65536, 256));
    EXPECT_EQ(s.Cursor_Row(), 65536);
    EXPECT_EQ(s.Cursor_Column(), 256);

    Excel_Out_String t;
    t.New_Line(0);
    EXPECT_EQ(t.Current_Row(), 1);
    t.Move_Right(1);
    // New_Line(0) means column 1 of the same row. That is no move from column 1, but a step back
    // from column 2.
    EXPECT_THROW(t.New_Line(0), DECREASING_COLUMN_INDEX);
    t.Move_To(3, 7);
    t.Move_Down(2);
    EXPECT_EQ(std::make_pair(t.Current_Row(), t.Current_Column()), std::make_pair(5, 7));
    Excel_Out_String u;
    u.Move_To(3, 7);
    u.Move_By(2, 1);
    EXPECT_EQ(std::make_pair(u.Current_Row(), u.Current_Column()), std::make_pair(5, 8));
    u.New_Line(2);
    EXPECT_EQ(std::make_pair(u.Current_Row(), u.Current_Column()), std::make_pair(7, 1));
}

TEST(ExcelOutCells, NumbersTakeTheShortestRecordThatHoldsThem) {
    Book b4;
    // Records count rows and columns from 0, so cell (2, 1) is 01 00 00 00, followed by the
    // default format 15. A whole number n is stored as n * 4 + 2 in four bytes: 700 gives 2802, or
    // F2 0A 00 00.
    b4.stream.Write_Number(2, 1, 700.0);
    b4.stream.Write_Number(2, 2, 700.5);
    // The packed form leaves 30 bits for a signed number, -536870912 to 536870911. This value is
    // one too large and takes the eight-byte record; its negative just fits, as 02 00 00 80.
    b4.stream.Write_Number(2, 3, 536870912.0);
    b4.stream.Write_Number(2, 4, -536870912.0);
    b4.stream.Write_Integer(2, 5, 0);
    b4.stream.Write_Integer(2, 6, 536870912);
    EXPECT_EQ(b4.Records(), (Lines{"7E 02: 01 00 00 00 0F 00 F2 0A 00 00",
                                   "03 02: 01 00 01 00 0F 00 00 00 00 00 00 E4 85 40",
                                   "03 02: 01 00 02 00 0F 00 00 00 00 00 00 00 C0 41",
                                   "7E 02: 01 00 03 00 0F 00 02 00 00 80",
                                   "7E 02: 01 00 04 00 0F 00 02 00 00 00",
                                   "03 02: 01 00 05 00 0F 00 00 00 00 00 00 00 C0 41"}));

    Book b2(Biff_Version::BIFF2);
    // The BIFF2 integer record holds an unsigned word, so 65536 and -1 go out as doubles. Three
    // attribute bytes stand where later versions have a two-byte format index.
    b2.stream.Write_Number(1, 1, 65535.0);
    b2.stream.Write_Number(1, 2, 65536.0);
    b2.stream.Write_Number(1, 3, -1.0);
    b2.stream.Write_Integer(1, 4, 0);
    EXPECT_EQ(b2.Records(), (Lines{"02 00: 00 00 00 00 00 00 00 FF FF",
                                   "03 00: 00 00 01 00 00 00 00 00 00 00 00 00 00 F0 40",
                                   "03 00: 00 00 02 00 00 00 00 00 00 00 00 00 00 F0 BF",
                                   "02 00: 00 00 03 00 00 00 00 00 00"}));

    Book b3(Biff_Version::BIFF3);
    b3.stream.Write_Integer(1, 1, 0);
    EXPECT_EQ(b3.Records(), Lines{"7E 02: 00 00 00 00 0F 00 02 00 00 00"});
}

TEST(ExcelOutCells, LabelsAndTheEmptyLabel) {
    Excel_Out_String s;
    s.Create(Biff_Version::BIFF4);
    const int64_t before = s.Stream_Index();
    s.Write_Label(1, 1, "ab");
    // An empty label writes no record, but it moves the cursor and raises the highest row as a
    // written cell would.
    s.Write_Label(3, 2, "");
    EXPECT_EQ(s.Current_Column(), 3) << "the empty label takes its cell";
    EXPECT_EQ(s.Highest_Row_Used(), 3);
    EXPECT_THROW(s.Write_Label(3, 2, "x"), DECREASING_COLUMN_INDEX);
    s.Close();
    const std::string bytes = s.Buffer_Contents();
    // Stream_Index counts from 1, hence the - 1. The 14 bytes are a four-byte header and ten of
    // data: row, column, format and text length as words, then two characters.
    EXPECT_EQ(Hex(bytes.substr(static_cast<size_t>(before - 1), 14)), "04 02 0A 00 00 00 00 00 0F 00 02 00 61 62");
    EXPECT_EQ(Biff_Records::Caller_Records(bytes).size(), 1u);

    Book b2(Biff_Version::BIFF2);
    b2.stream.Write_Label(1, 1, "ab");
    // BIFF2 labels have a length byte, so 256 characters are refused. The cursor has already moved
    // by then.
    EXPECT_THROW(b2.stream.Write_Label(2, 1, std::string(256, 'x')), CONSTRAINT_ERROR);
    EXPECT_EQ(b2.stream.Current_Row(), 2) << "the cursor is at the refused cell";
    EXPECT_EQ(b2.stream.Current_Column(), 1);
    EXPECT_EQ(b2.Records(), Lines{"04 00: 00 00 00 00 00 00 00 02 61 62"});
}

TEST(ExcelOutCells, ALabelTooLongForItsRecordLeavesNothingOfIt) {
    Excel_Out_String s;
    s.Create(Biff_Version::BIFF4);
    const int64_t before = s.Stream_Index();
    // Row, column, format and text length take 8 of the 65535 bytes a record can hold. The longest
    // text is therefore 65527 characters, and this one has 65528.
    EXPECT_THROW(s.Write_Label(1, 1, std::string(65535 - 7, 'x')), CONSTRAINT_ERROR);
    // The length has to be checked before the header goes out, or a broken record would stay in
    // the stream.
    EXPECT_EQ(s.Stream_Index(), before);
    s.Write_Label(1, 2, std::string(65535 - 8, 'x'));
    s.Close();
    EXPECT_EQ(Biff_Records::Caller_Records(s.Buffer_Contents()).at(0).data.size(), 65535u);
}

TEST(ExcelOutCells, IntegersInOtherBasesDatesBlanksAndNotes) {
    using namespace std::chrono;
    Book b;
    // Other bases than 10 go out as labels with the base in front: 16#FF# and -2#101#. Base 10
    // stays a number: 12 * 4 + 2 is 50, or 32 in hex.
    b.stream.Put_Integer(255, 16);
    b.stream.Put_Integer(-5, 2);
    b.stream.Put_Integer(12, 10);
    EXPECT_THROW(b.stream.Put_Integer(1, 17), CONSTRAINT_ERROR);
    // The whole serial 367 takes the packed record, 367 * 4 + 2 = 1470 or BE 05; the half day in
    // 368.5 forces a double.
    b.stream.Write_Date(2, 1, local_days{year{1901} / January / 1});
    b.stream.Write_Date(2, 2, local_days{year{1901} / January / 2} + hours{12});
    b.stream.Move_To(4, 2);
    b.stream.Write_Blanks(3);
    EXPECT_EQ(std::make_pair(b.stream.Current_Row(), b.stream.Current_Column()), std::make_pair(4, 5));
    EXPECT_THROW(b.stream.Write_Blanks(0), CONSTRAINT_ERROR);
    // A note is not held to the 256 columns of a cell: column 300 goes out as 299, or 2B 01. The
    // highest column stays 4, from the last blank.
    b.stream.Write_Note(1, 300, "n");
    EXPECT_EQ(b.stream.Highest_Column_Used(), 4) << "a note raises nothing";
    EXPECT_THROW(b.stream.Write_Note(1, 1, std::string(2048, 'x')), CONSTRAINT_ERROR);
    EXPECT_THROW(b.stream.Write_Note(65537, 1, "n"), CONSTRAINT_ERROR);
    EXPECT_EQ(b.Records(), (Lines{"04 02: 00 00 00 00 0F 00 06 00 31 36 23 46 46 23",
                                  "04 02: 00 00 01 00 0F 00 07 00 2D 32 23 31 30 31 23",
                                  "7E 02: 00 00 02 00 0F 00 32 00 00 00",
                                  "7E 02: 01 00 00 00 0F 00 BE 05 00 00",
                                  "03 02: 01 00 01 00 0F 00 00 00 00 00 00 08 77 40",
                                  "01 02: 03 00 01 00 0F 00",
                                  "01 02: 03 00 02 00 0F 00",
                                  "01 02: 03 00 03 00 0F 00",
                                  "1C 00: 00 00 2B 01 01 00 6E"}));
}

TEST(ExcelOutCells, PutLinesAdvanceToTheNextRow) {
    Book b;
    b.stream.Put_Label_Line("a");
    b.stream.Put_Number_Line(0.5);
    b.stream.Put_Integer_Line(7);
    EXPECT_EQ(std::make_pair(b.stream.Current_Row(), b.stream.Current_Column()), std::make_pair(4, 1));
    EXPECT_EQ(b.Records().size(), 3u);
}

TEST(ExcelOutCells, TheEdgesOfTheSheet) {
    Excel_Out_String s;
    s.Create(Biff_Version::BIFF4);
    // A cell in the last column is written; the cursor then stands past the end of the row.
    EXPECT_NO_THROW(s.Write_Number(1, 256, 1.0));
    EXPECT_EQ(s.Current_Column(), 257);
    EXPECT_THROW(s.Put_Number(2.0), COLUMN_OUT_OF_RANGE);
    // Even a move by 0 is checked against the sheet, so a cursor past the last column can leave
    // only by going to a later row.
    EXPECT_THROW(s.Move_Right(0), COLUMN_OUT_OF_RANGE);
    EXPECT_NO_THROW(s.New_Line(1));
    s.Move_To(2, 255);
    EXPECT_THROW(s.Write_Blanks(3), COLUMN_OUT_OF_RANGE);
    EXPECT_EQ(s.Current_Column(), 257) << "two blanks were written before the third was refused";
    // The last row takes no cells, so that its number always fits DIMENSIONS.
    s.Write_Number(65535, 1, 1.0);
    EXPECT_THROW(s.Write_Number(65536, 1, 1.0), ROW_OUT_OF_RANGE);
    EXPECT_NO_THROW(s.Move_To(65536, 1));
    EXPECT_THROW(s.Put_Label("x"), ROW_OUT_OF_RANGE);
    s.Close();
    const auto dimensions = Biff_Records::With_Id(s.Buffer_Contents(), 0x0200);
    ASSERT_EQ(dimensions.size(), 1u);
    // The words are the first row 0, the row after the last 65535, the first column 0 and the
    // column after the last 256. A cell in row 65536 would need 65536 here, which no word holds.
    EXPECT_EQ(Hex(dimensions[0].data), "00 00 FF FF 00 00 00 01 00 00");
}

TEST(ExcelOutCells, Biff2CellAttributesCarryTheFormatsFontAndNumberFormat) {
    Book b(Biff_Version::BIFF2);
    // Four built-in fonts come first. The BIFF formats leave out font index 4, so the first font
    // defined by a caller is 5.
    const int32_t font = b.stream.Define_Font("Arial", 10, Plain_Style, Palette_Colour::AUTOMATIC);
    ASSERT_EQ(font, 5);
    const auto format = [&](int32_t number_format) {
        return b.stream.Define_Format(font, number_format, Horizontal_Placement::GENERAL_ALIGNMENT, No_Borders, false,
                                      Palette_Colour::AUTOMATIC, false, Vertical_Placement::BOTTOM_ALIGNMENT,
                                      Text_Direction::NORMAL);
    };
    const int32_t general = format(0);
    const int32_t percent = format(13);
    // BIFF2 starts with four cell formats, 0 to 3, where BIFF3 and BIFF4 start with 19.
    ASSERT_EQ(general, 4);
    b.stream.Select_Format(general);
    b.stream.Write_Integer(1, 1, 1);
    b.stream.Select_Format(percent);
    b.stream.Write_Integer(1, 2, 1);
    EXPECT_THROW(b.stream.Select_Format(63), CONSTRAINT_ERROR);
    const Lines records = b.Records();
    ASSERT_EQ(records.size(), 5u) << "a font, two cell formats, two cells";
    // The first attribute byte is the cell format's index. The second has the number format in its
    // low six bits and the font in the top two, where 5 leaves 1: 40 is 64 + 0, and 49 is 64 + 9,
    // the place of percent format 13.
    EXPECT_EQ(records[3], "02 00: 00 00 00 00 04 40 00 01 00");
    EXPECT_EQ(records[4], "02 00: 00 00 01 00 05 49 00 01 00");
}
