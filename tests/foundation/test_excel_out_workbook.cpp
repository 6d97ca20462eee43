// The spreadsheet writer's definitions, sheet settings and whole workbooks, byte for byte on
// memory streams: fonts, cell formats, number formats, page setup, widths and heights, frozen
// panes, and the records that open and close a workbook.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "foundation/excel_out.hpp"
#include "support/biff_records.hpp"

namespace {

using namespace Excel_Out;
using Biff_Records::Hex;
using Lines = std::vector<std::string>;

// The caller's records of a memory workbook made by Fill, as "ID: data" in hex.
template <class Fill>
Lines Caller_Records(Biff_Version version, Fill fill) {
    Excel_Out_String s;
    s.Create(version);
    fill(s);
    s.Close();
    Lines out;
    for (const auto& r : Biff_Records::Caller_Records(s.Buffer_Contents()))
        out.push_back(Hex(Word_Bytes(r.id)) + ": " + Hex(r.data));
    return out;
}

// Takes a plain function pointer, to which only lambdas without captures convert; Caller_Records
// is a template and takes capturing ones too. Without a fill, the result is the empty workbook.
std::string Closed(Biff_Version version, void (*fill)(Excel_Out_String&) = nullptr) {
    Excel_Out_String s;
    s.Create(version);
    if (fill != nullptr) fill(s);
    s.Close();
    return s.Buffer_Contents();
}

// The names of the records of a workbook, runs of one kind written "N x NAME".
std::string Record_Names(const std::string& bytes) {
    // The versions give the same kind of record different identifiers, so several map to one name
    // and the sequences can be compared across versions. An unknown identifier shows up in hex and
    // fails the comparison visibly.
    const auto name = [](uint16_t id) -> std::string {
        switch (id) {
            case 0x0009: case 0x0209: case 0x0409: return "BOF";
            case 0x0042: return "CODEPAGE";
            case 0x000D: return "CALCMODE";
            case 0x000F: return "REFMODE";
            case 0x0022: return "DATEMODE";
            case 0x0031: case 0x0231: return "FONT";
            case 0x001F: case 0x0056: return "count";
            case 0x001E: case 0x041E: return "FORMAT";
            case 0x0019: return "WINDOWPROTECT";
            case 0x0043: case 0x0243: case 0x0443: return "XF";
            case 0x0293: return "STYLE";
            case 0x0000: case 0x0200: return "DIMENSIONS";
            case 0x003D: return "WINDOW1";
            case 0x003E: case 0x023E: return "WINDOW2";
            case 0x0041: return "PANE";
            case 0x00AB: return "GCW";
            case 0x000A: return "EOF";
            default: return Hex(Word_Bytes(id));
        }
    };
    std::string out;
    const auto records = Biff_Records::Split(bytes);
    for (size_t i = 0; i < records.size();) {
        // j runs to the end of the records with the same name as record i. It passes i at least,
        // so the outer loop always advances.
        size_t j = i;
        while (j < records.size() && name(records[j].id) == name(records[i].id)) ++j;
        if (!out.empty()) out += ", ";
        out += (j - i > 1 ? std::to_string(j - i) + " " : "") + name(records[i].id);
        i = j;
    }
    return out;
}

int32_t Plain_Format(Excel_Out_Stream& s, int32_t font, int32_t number_format) {
    return s.Define_Format(font, number_format, Horizontal_Placement::GENERAL_ALIGNMENT, No_Borders, false,
                           Palette_Colour::AUTOMATIC, false, Vertical_Placement::BOTTOM_ALIGNMENT,
                           Text_Direction::NORMAL);
}

}  // namespace

TEST(ExcelOutFormats, Fonts) {
    Excel_Out_String s;
    s.Create(Biff_Version::BIFF4);
    EXPECT_EQ(s.Define_Font("Arial", 10, Plain_Style, Palette_Colour::AUTOMATIC), 5);
    // An identical font is not merged with the earlier one: each definition writes its record and
    // takes the next index.
    EXPECT_EQ(s.Define_Font("Arial", 10, Plain_Style, Palette_Colour::AUTOMATIC), 6);
    EXPECT_EQ(s.Default_Font_Index(), 0);
    // Heights are stored in twentieths of a point in a word: 3277 * 20 is 65540, just over 65535,
    // while 3276 would fit.
    EXPECT_THROW(s.Define_Font("Huge", 3277, Plain_Style, Palette_Colour::AUTOMATIC), CONSTRAINT_ERROR);
    EXPECT_EQ(s.Define_Font("Arial", 10, Plain_Style, Palette_Colour::AUTOMATIC), 7) << "a refused font takes no index";

    // 10 points are 200 twentieths, or C8 00; then come the style, the colour, the length of the
    // name and the name.
    EXPECT_EQ(Caller_Records(Biff_Version::BIFF4,
                             [](auto& s) { s.Define_Font("Arial", 10, Bold_Style, Palette_Colour::RED); }),
              Lines{"31 02: C8 00 01 00 0A 00 05 41 72 69 61 6C"});
    EXPECT_EQ(Caller_Records(Biff_Version::BIFF2,
                             [](auto& s) {
                                 // BIFF2 fonts have no colour field, so the colour follows in a
                                 // record 0x0045. None is written for AUTOMATIC, and TEAL goes out
                                 // as FF 7F. The style 07 adds bold 1, italic 2 and underlined 4.
                                 s.Define_Font("Arial", 10, Bold_Style, Palette_Colour::RED);
                                 s.Define_Font("Arial", 10, Bold_Italic_Style | Underlined_Style,
                                               Palette_Colour::AUTOMATIC);
                                 s.Define_Font("Arial", 10, Plain_Style, Palette_Colour::TEAL);
                             }),
              (Lines{"31 00: C8 00 01 00 05 41 72 69 61 6C", "45 00: 02 00", "31 00: C8 00 07 00 05 41 72 69 61 6C",
                     "31 00: C8 00 00 00 05 41 72 69 61 6C", "45 00: FF 7F"}));
}

TEST(ExcelOutFormats, CellFormats) {
    const auto format = [](Excel_Out_Stream& s, int32_t number_format, Horizontal_Placement h, Cell_Borders borders,
                           bool shaded, Palette_Colour background, bool wrap, Vertical_Placement v,
                           Text_Direction d) { return s.Define_Format(0, number_format, h, borders, shaded, background, wrap, v, d); };
    EXPECT_EQ(Caller_Records(Biff_Version::BIFF4,
                             [&](auto& s) {
                                 // The 19 built-in cell formats are 0 to 18. In the fifth byte, 22
                                 // is centred, 2, plus bottom alignment, 20. The last four bytes
                                 // are the borders in the order top, left, bottom, right.
                                 EXPECT_EQ(format(s, 2, Horizontal_Placement::CENTRED, Border_Side::BOTTOM_SINGLE, false,
                                                  Palette_Colour::AUTOMATIC, false, Vertical_Placement::BOTTOM_ALIGNMENT,
                                                  Text_Direction::NORMAL),
                                           19);
                                 format(s, 0, Horizontal_Placement::GENERAL_ALIGNMENT, No_Borders, true,
                                        Palette_Colour::YELLOW, false, Vertical_Placement::BOTTOM_ALIGNMENT,
                                        Text_Direction::NORMAL);
                                 // CB packs right alignment 3, wrapping 8 and the rotation in the
                                 // top two bits, C0; the two bits for the vertical placement stay
                                 // 0.
                                 format(s, 0, Horizontal_Placement::TO_RIGHT,
                                        Cell_Borders(Border_Side::LEFT_SINGLE) | Border_Side::TOP_SINGLE, false,
                                        Palette_Colour::RED, true, Vertical_Placement::DISTRIBUTED,
                                        Text_Direction::ROTATED_270);
                             }),
              (Lines{"43 04: 00 02 01 00 22 FF 00 00 00 00 01 00", "43 04: 00 00 01 00 20 FF 11 6A 00 00 00 00",
                     "43 04: 00 00 01 00 CB FF 81 52 01 01 00 00"}));
    EXPECT_EQ(Caller_Records(Biff_Version::BIFF3,
                             [&](auto& s) {
                                 // Number format 13 goes out as 9, its record's position in this
                                 // version. The alignment byte 0B is right alignment 3 plus
                                 // wrapping 8; the stacked direction and the top placement leave
                                 // no trace in it.
                                 format(s, 13, Horizontal_Placement::TO_RIGHT, Border_Side::RIGHT_SINGLE, false,
                                        Palette_Colour::AUTOMATIC, true, Vertical_Placement::TOP_ALIGNMENT,
                                        Text_Direction::STACKED);
                             }),
              Lines{"43 02: 00 09 01 FF 0B 00 00 00 00 00 00 01"});
    EXPECT_EQ(Caller_Records(Biff_Version::BIFF2,
                             [&](auto& s) {
                                 // BIFF2 packs everything into the last byte: CA is centred 2,
                                 // left border 8, bottom border 40 and shading 80. Wrapping and
                                 // vertical placement have no bits here and are dropped.
                                 EXPECT_EQ(format(s, 13, Horizontal_Placement::CENTRED,
                                                  Cell_Borders(Border_Side::LEFT_SINGLE) | Border_Side::BOTTOM_SINGLE,
                                                  true, Palette_Colour::AUTOMATIC, true,
                                                  Vertical_Placement::TOP_ALIGNMENT, Text_Direction::NORMAL),
                                           4);
                             }),
              Lines{"43 00: 00 00 49 CA"});
}

TEST(ExcelOutFormats, TheSixtyFourthCellFormatIsWrittenThenRefused) {
    Excel_Out_String s;
    s.Create(Biff_Version::BIFF4);
    // 44 definitions on top of the 19 built-in formats make 63, with indices 0 to 62.
    for (int32_t expected = 19; expected <= 62; ++expected) ASSERT_EQ(Plain_Format(s, 0, 0), expected);
    // The record goes into the stream before the index is refused, which is why 64 are counted
    // below. The two calls after it fail on their arguments and add none.
    EXPECT_THROW(Plain_Format(s, 0, 0), CONSTRAINT_ERROR);
    EXPECT_THROW(Plain_Format(s, 256, 0), CONSTRAINT_ERROR);
    EXPECT_THROW(Plain_Format(s, 0, -1), CONSTRAINT_ERROR);
    s.Close();
    EXPECT_EQ(Biff_Records::With_Id(s.Buffer_Contents(), 0x0443).size(), 64u);
}

TEST(ExcelOutFormats, NumberFormats) {
    Excel_Out_String s;
    s.Create(Biff_Version::BIFF4);
    // The built-in number formats take 0 to 31, so a caller's first one is 32.
    EXPECT_EQ(s.Define_Number_Format("0.000"), 32);
    EXPECT_EQ(s.Define_Number_Format("0.0000"), 33);
    EXPECT_THROW(s.Define_Number_Format(std::string(256, '0')), CONSTRAINT_ERROR);
    s.Close();
    const auto formats = Biff_Records::With_Id(s.Buffer_Contents(), 0x041E);
    ASSERT_EQ(formats.size(), 34u);
    EXPECT_EQ(Hex(formats[0].data), "00 00 07 47 65 6E 65 72 61 6C");  // General
    // The explicit length 8 keeps the leading zero bytes. The literal is split because a digit
    // straight after \x05 would be read as part of the escape.
    EXPECT_EQ(formats[32].data, std::string("\0\0\x05" "0.000", 8));

    // Every version holds 32 built-in FORMAT records; BIFF2 and BIFF3 leave some out and fill up
    // with "@", so that a cell format's number format is the position of its record.
    for (const auto& [version, identifier, count, fill] :
         {std::tuple{Biff_Version::BIFF2, 0x001F, 21, 6}, std::tuple{Biff_Version::BIFF3, 0x0056, 23, 4},
          std::tuple{Biff_Version::BIFF4, 0x0056, 27, 0}}) {
        const std::string bytes = Closed(version);
        const auto records = Biff_Records::With_Id(bytes, version == Biff_Version::BIFF4 ? 0x041E : 0x001E);
        ASSERT_EQ(records.size(), 32u);
        int at_signs = 0;
        // The length byte 1 in front makes this match the whole format "@", not a longer one that
        // ends with it.
        for (const auto& r : records) at_signs += r.data.ends_with("\x01@");
        EXPECT_EQ(at_signs, fill);
        const auto counts = Biff_Records::With_Id(bytes, static_cast<uint16_t>(identifier));
        ASSERT_EQ(counts.size(), 1u);
        // The count is 21, 23 or 27, not the 32 records present; together with the "@" records it
        // comes to 27 in all three versions.
        EXPECT_EQ(counts[0].data, Word_Bytes(count));
    }
    // The percent format 13 is the tenth record in BIFF2.
    const auto biff2 = Biff_Records::With_Id(Closed(Biff_Version::BIFF2), 0x001E);
    // Index 9 is what a BIFF2 cell format with number format 13 stores in its low six bits, so the
    // two tables must stay in step.
    EXPECT_EQ(biff2[9].data, "\x02" "0%");
}

TEST(ExcelOutLayout, PageSetupAndMargins) {
    EXPECT_EQ(Caller_Records(Biff_Version::BIFF4,
                             [](auto& s) {
                                 // Each accepted call writes two records. The first holds scale,
                                 // first page, pages across, pages down and the orientation flags,
                                 // 02 for portrait; the second, 0x0081, tells whether the sheet is
                                 // fitted to pages.
                                 s.Set_Page_Setup(100, 1, 1, Page_Orientation::LANDSCAPE, Page_Sizing::SCALE);
                                 s.Set_Page_Setup(50, 2, 3, Page_Orientation::PORTRAIT, Page_Sizing::FIT);
                                 // 65536 does not fit the word for the pages down. The expected
                                 // list has nothing from this call, so the refusal comes before
                                 // either record is written.
                                 EXPECT_THROW(s.Set_Page_Setup(100, 1, 65536, Page_Orientation::PORTRAIT,
                                                               Page_Sizing::FIT),
                                              CONSTRAINT_ERROR);
                                 s.Set_Top_Margin(0.9);
                                 // The arguments are left, right, top and bottom. The top margin
                                 // set before is not replaced: its record stays, and a second one
                                 // follows.
                                 s.Set_Margins(0.5, 0.5, 1.0, 1.0);
                                 s.Set_Header("&P");
                                 // An empty footer still writes its record, with length 0.
                                 s.Set_Footer("");
                                 EXPECT_THROW(s.Set_Footer(std::string(256, 'f')), CONSTRAINT_ERROR);
                                 s.Set_Print_Headings();
                                 s.Set_Print_Gridlines();
                             }),
              (Lines{"A1 00: 00 00 64 00 01 00 01 00 01 00 00 00", "81 00: 00 00",
                     "A1 00: 00 00 32 00 01 00 02 00 03 00 02 00", "81 00: 00 01",
                     "28 00: CD CC CC CC CC CC EC 3F", "26 00: 00 00 00 00 00 00 E0 3F",
                     "27 00: 00 00 00 00 00 00 E0 3F", "28 00: 00 00 00 00 00 00 F0 3F",
                     "29 00: 00 00 00 00 00 00 F0 3F", "14 00: 02 26 50", "15 00: 00", "2A 00: 01 00",
                     "2B 00: 01 00"}));
}

TEST(ExcelOutLayout, ColumnWidthsAndTheirFlags) {
    // BIFF4 stores the width in 1/256 of a character, so 15 becomes 0F00, after the first and last
    // column. BIFF2 has a single byte for whole characters, which is why 256 is refused.
    EXPECT_EQ(Caller_Records(Biff_Version::BIFF4, [](auto& s) { s.Set_Column_Width(1, 15); }),
              Lines{"7D 00: 00 00 00 00 00 0F 00 00 00 00 00 00"});
    EXPECT_EQ(Caller_Records(Biff_Version::BIFF2,
                             [](auto& s) {
                                 s.Set_Column_Width(1, 15);
                                 s.Set_Default_Column_Width(9);
                                 EXPECT_THROW(s.Set_Column_Width(257, 1), CONSTRAINT_ERROR);
                                 EXPECT_THROW(s.Set_Column_Width(1, 256), CONSTRAINT_ERROR);
                             }),
              (Lines{"24 00: 00 00 00 0F", "55 00: 09 00"}));

    // The GCW record of BIFF4 keeps a bit per column, cleared where a width was set.
    const auto gcw = [](void (*fill)(Excel_Out_String&)) {
        const auto records = Biff_Records::With_Id(Closed(Biff_Version::BIFF4, fill), 0x00AB);
        return records.size() == 1 ? Hex(records[0].data) : "none";
    };
    // One bit for each of the 256 columns makes 32 bytes, with their number as a word in front.
    const std::string all = Hex(Word_Bytes(32) + std::string(32, '\xFF'));
    EXPECT_EQ(gcw(nullptr), all);
    // Column 1 is the lowest bit of the first byte: FF becomes FE.
    EXPECT_EQ(gcw([](Excel_Out_String& s) { s.Set_Column_Width(1, 15); }),
              Hex(Word_Bytes(32) + "\xFE" + std::string(31, '\xFF')));
    // Columns 9 to 16 are exactly the eight bits of the second byte. The length 2 keeps its zero
    // byte in the string.
    EXPECT_EQ(gcw([](Excel_Out_String& s) { s.Set_Column_Width_Range(9, 16, 5); }),
              Hex(Word_Bytes(32) + std::string("\xFF\0", 2) + std::string(30, '\xFF')));
    EXPECT_EQ(gcw([](Excel_Out_String& s) { s.Set_Column_Width_Range(3, 2, 5); }), all) << "an empty range";
    EXPECT_EQ(gcw([](Excel_Out_String& s) {
                  // Columns are handled one by one: 255 and 256 have lost their flags, the top two
                  // bits of the last byte, before 257 is refused. FF becomes 3F.
                  EXPECT_THROW(s.Set_Column_Width_Range(255, 300, 5), CONSTRAINT_ERROR);
              }),
              Hex(Word_Bytes(32) + std::string(31, '\xFF') + "\x3F"));
    // The width is checked before the flag is cleared, so a refused width leaves the column marked
    // as default.
    EXPECT_EQ(gcw([](Excel_Out_String& s) { EXPECT_THROW(s.Set_Column_Width(1, 256), CONSTRAINT_ERROR); }), all);
}

TEST(ExcelOutLayout, RowHeights) {
    EXPECT_EQ(Caller_Records(Biff_Version::BIFF4,
                             [](auto& s) {
                                 // Height 0 hides the row: the options are 60 where a visible row
                                 // has 40. The height word is 8000 in BIFF4 and 0 in BIFF2, which
                                 // has no such options.
                                 s.Set_Row_Height(3, 0);
                                 // 15 points are 300 twentieths, or 2C 01.
                                 s.Set_Row_Height(4, 15);
                                 s.Set_Default_Row_Height(15);
                                 EXPECT_THROW(s.Set_Row_Height(65537, 15), CONSTRAINT_ERROR);
                                 EXPECT_THROW(s.Set_Row_Height(5, 3277), CONSTRAINT_ERROR);
                             }),
              (Lines{"08 02: 02 00 00 00 FF 00 00 80 00 00 00 00 60 01 0F 00",
                     "08 02: 03 00 00 00 FF 00 2C 01 00 00 00 00 40 01 0F 00", "25 02: 01 00 2C 01"}));
    EXPECT_EQ(Caller_Records(Biff_Version::BIFF2,
                             [](auto& s) {
                                 s.Set_Row_Height(3, 0);
                                 s.Set_Default_Row_Height(15);
                             }),
              (Lines{"08 00: 02 00 00 00 FF 00 00 00 00 00 00 00 00", "25 00: 2C 01"}));
}

TEST(ExcelOutWorkbook, AnEmptyWorkbookRecordByRecord) {
    const std::string biff4 = Closed(Biff_Version::BIFF4);
    EXPECT_EQ(Record_Names(biff4),
              "BOF, CODEPAGE, CALCMODE, REFMODE, DATEMODE, 4 FONT, count, 32 FORMAT, WINDOWPROTECT, 19 XF, 3 STYLE, "
              "DIMENSIONS, WINDOW1, WINDOW2, GCW, EOF");
    const auto records = Biff_Records::Split(biff4);
    EXPECT_EQ(Hex(records[0].data), "02 00 10 00 00 00");
    EXPECT_EQ(Hex(records[1].data), "01 80");
    // An empty sheet counts as one row and one column, because the highest row and column used
    // start at 1.
    EXPECT_EQ(Hex(Biff_Records::With_Id(biff4, 0x0200).at(0).data), "00 00 01 00 00 00 01 00 00 00");
    EXPECT_EQ(Hex(Biff_Records::With_Id(biff4, 0x003D).at(0).data), "78 00 78 00 8C 55 71 34 00 00");
    EXPECT_EQ(Hex(Biff_Records::With_Id(biff4, 0x023E).at(0).data), "B6 00 00 00 00 00 00 00 00 00");
    const auto styles = Biff_Records::With_Id(biff4, 0x0293);
    ASSERT_EQ(styles.size(), 3u);
    // Styles refer to cell formats 16 to 18, hex 10 to 12; the high bit 8000 marks a built-in
    // style.
    EXPECT_EQ(Hex(styles[0].data), "10 80 03 FF");
    EXPECT_EQ(Hex(styles[2].data), "12 80 05 FF");
    // The fonts of BIFF3 and BIFF4 cell formats: 0, 1, 1, 2, 2, then 0 up to the default 15.
    const auto xf = Biff_Records::With_Id(biff4, 0x0443);
    std::string fonts;
    // The font index is the first byte of a cell format. The indices are single digits, so each
    // character of the string stands for one of the 19 formats.
    for (const auto& r : xf) fonts += std::to_string(static_cast<int>(r.data[0]));
    EXPECT_EQ(fonts, "0112200000000000111");

    const std::string biff2 = Closed(Biff_Version::BIFF2);
    EXPECT_EQ(Record_Names(biff2),
              "BOF, CODEPAGE, CALCMODE, REFMODE, DATEMODE, 4 FONT, count, 32 FORMAT, WINDOWPROTECT, 4 XF, 3 STYLE, "
              "DIMENSIONS, WINDOW1, WINDOW2, EOF");
    EXPECT_EQ(Hex(Biff_Records::Split(biff2)[0].data), "02 00 10 00");
    EXPECT_EQ(Hex(Biff_Records::With_Id(biff2, 0x003E).at(0).data), "00 01 01 00 01 00 00 00 00 01 00 00 00 00");
    // BIFF3 has the 19 cell formats of BIFF4 but no GCW record.
    EXPECT_EQ(Record_Names(Closed(Biff_Version::BIFF3)),
              "BOF, CODEPAGE, CALCMODE, REFMODE, DATEMODE, 4 FONT, count, 32 FORMAT, WINDOWPROTECT, 19 XF, 3 STYLE, "
              "DIMENSIONS, WINDOW1, WINDOW2, EOF");
}

TEST(ExcelOutWorkbook, DimensionsAreRewrittenInPlace) {
    const std::string empty = Closed(Biff_Version::BIFF2);
    const std::string one = Closed(Biff_Version::BIFF2, [](Excel_Out_String& s) { s.Write_Number(12, 3, 1.5); });
    // Row 12 and column 3 counted from 1 are the row and column after the last counted from 0, so
    // they go out unchanged as 0C and 03.
    EXPECT_EQ(Hex(Biff_Records::With_Id(one, 0x0000).at(0).data), "00 00 0C 00 00 00 03 00");
    // The cell adds a four-byte header and 15 bytes of data: row and column 4, attributes 3,
    // double 8.
    EXPECT_EQ(one.size(), empty.size() + 4 + 15) << "the rewrite leaves the length as it was";
    // Rewriting DIMENSIONS means going back in the stream; EOF at the end shows that writing went
    // on from the end afterwards.
    EXPECT_EQ(Biff_Records::Split(one).back().id, 0x000A);
}

TEST(ExcelOutWorkbook, FrozenPanes) {
    const auto panes = [](Biff_Version version, void (*fill)(Excel_Out_String&)) {
        const std::string bytes = Closed(version, fill);
        const auto pane = Biff_Records::With_Id(bytes, 0x0041);
        // The window options sit in the first two bytes, but BIFF2 has single bytes instead, the
        // fourth being the frozen flag.
        const auto window = Biff_Records::With_Id(bytes, version == Biff_Version::BIFF2 ? 0x003E : 0x023E);
        return Hex(window.at(0).data.substr(0, version == Biff_Version::BIFF2 ? 4 : 2)) + " | " +
               (pane.empty() ? "none" : Hex(pane[0].data));
    };
    // B6 of an unfrozen window becomes BE, with the bit 08 for frozen panes added. The pane record
    // gives columns, rows, first visible row, first visible column and the active pane.
    EXPECT_EQ(panes(Biff_Version::BIFF4, [](Excel_Out_String& s) { s.Freeze_First_Row(); }),
              "BE 00 | 00 00 01 00 01 00 00 00 02");
    EXPECT_EQ(panes(Biff_Version::BIFF4, [](Excel_Out_String& s) { s.Freeze_First_Column(); }),
              "BE 00 | 01 00 00 00 00 00 01 00 01");
    EXPECT_EQ(panes(Biff_Version::BIFF3,
                    [](Excel_Out_String& s) {
                        s.Freeze_At(5, 5);
                        // The later call replaces the earlier: the pane has the 1 column and 2
                        // rows before cell (3, 2), nothing of (5, 5).
                        s.Freeze_At(3, 2);
                    }),
              "BE 00 | 01 00 02 00 02 00 01 00 00");
    EXPECT_EQ(panes(Biff_Version::BIFF4,
                    [](Excel_Out_String& s) {
                        // The cursor's cell is the first that scrolls, so (4, 3) freezes 3 rows
                        // and 2 columns.
                        s.Move_To(4, 3);
                        s.Freeze_At_Cursor();
                    }),
              "BE 00 | 02 00 03 00 03 00 02 00 00");
    // For BIFF2 the freeze shows in the window's fourth byte alone, with no pane record.
    EXPECT_EQ(panes(Biff_Version::BIFF2, [](Excel_Out_String& s) { s.Freeze_First_Row(); }), "00 01 01 01 | none");
    Excel_Out_String s;
    // The position is checked at the call, even on a stream that was never created; rows and
    // columns count from 1.
    EXPECT_THROW(s.Freeze_At(65537, 1), CONSTRAINT_ERROR);
    EXPECT_THROW(s.Freeze_At(1, 0), CONSTRAINT_ERROR);
}
