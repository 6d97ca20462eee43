// The scale editor's table written out without a window: the HTML page (its head, escaping,
// the columns and their backgrounds, the description list), the MIDI clip's sequence text and
// the spreadsheet read back by python3-xlrd.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dialogs/edit/edit2_table.hpp"
#include "foundation/excel_out.hpp"
#include "support/biff_records.hpp"
#include "support/temporary_directory.hpp"

namespace {

namespace Tb = Edit2_Dialog_Pkg::Table;
using Scale_Attribute::Attribute;

// Splitting with getline drops the newlines, and a newline at the very end adds no empty element,
// so Lines(page).back() is the last written line. An empty text gives no lines at all.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Matches a whole line exactly, so an extra attribute or a trailing blank makes it fail. Checks of
// something in the middle of a line use find instead.
bool Has_Line(const std::string& text, const std::string& line) {
    for (const std::string& l : Lines(text))
        if (l == line) return true;
    return false;
}

// Builds a column whose description follows from its heading, "TENNEY" giving "about TENNEY", so
// the expected description lists can be written out by hand.
Tb::Column Column(Attribute kind, std::string header, bool current = false) {
    Tb::Column c;
    c.Kind = kind;
    c.Header = std::move(header);
    c.Is_Current = current;
    // Reads c.Header and not the parameter, which has been moved from by now.
    c.Description = "about " + c.Header;
    return c;
}

// Two rows (1/1 and 3/2) with a Cents column, an INTERVAL column as the current attribute, a
// second INTERVAL column and a TENNEY column.
Tb::Table Two_Rows() {
    Tb::Table t;
    // N is set apart from the number of rows. It reaches the output only through the title made up
    // when there is no description, so tests may set it to 12 and keep the two rows.
    t.N = 1;
    t.Columns = {Column(Attribute::INTERVAL, "INTERVAL", true), Column(Attribute::INTERVAL, "INTERVAL"),
                 Column(Attribute::TENNEY, "TENNEY")};
    // Both INTERVAL columns have the same heading; the class number is what tells them apart in
    // the description list, as "INTERVAL class =  1" and "INTERVAL class =  2".
    t.Columns[0].Interval_Class = 1;
    t.Columns[1].Interval_Class = 2;
    // A row holds the degree, the pitch text, the pitch in octaves, the cents text, one cell per
    // column, the name and two background colours. The rounded 0.585 gives 702.0 cents while the
    // text says 701.9550, which shows which of the two an output uses. The asterisks and the
    // missing cell cover the two special forms of a cell.
    t.Rows = {{0, " 1/1", 0.0, "0.0000", {Tb::Cell{"3/2", 1.5}, Tb::Cell{"1/1", 1.0}, Tb::Cell{"0.000", 0.0}}, "unison", "#FF0000", "#00FF00"},
              {1, " 3/2", 0.585, "701.9550", {Tb::Cell{"4/3", 1.333}, Tb::Cell{"********", 0.0}, std::nullopt}, "fifth <P5>", "#0000FF", "#FFFF00"}};
    return t;
}

// Compares the page byte for byte, so any change of markup, blanks or line breaks in the writer
// has to be made here too. The colours of the rows must not show, since the coloured background is
// not switched on.
TEST(Edit2Table, TheGoldenPageOfTwoRows) {
    Tb::Table t = Two_Rows();
    t.Description = "Fifths";
    const std::string expected =
        "<!DOCTYPE html>\n"
        "<HTML><HEAD>\n"
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\n"
        "<META NAME=DESCRIPTION CONTENT=\"Scale page written by Orvel 1.0.0\">\n"
        "<META NAME=KEYWORDS CONTENT=\"Musical tuning table\">\n"
        "<TITLE>Orvel: Fifths</TITLE>\n"
        "<STYLE>\n"
        ".coltable, .coltable TD, .coltable TH\n"
        "{\n"
        "color:black;\n"
        "background-color:#DEEDAD;\n"
        "white-space:nowrap;\n"
        "}\n"
        "PRE.notation {}\n"
        "PRE.sagittal {}\n"
        "TD.pitch {}\n"
        "TD.notation {}\n"
        "TD.sagittal {}\n"
        "TD.name {}\n"
        "</STYLE>\n"
        "</HEAD>\n"
        "<BODY>\n"
        "<B>Fifths</B><P>\n"
        "<table frame=border border=1 cellspacing=0 cellpadding=3 bgcolor=\"#FEF8ED\">\n"
        "<tr class=\"coltable\"><th>Deg</th><th>Pitch</th>\n"
        "<th>Cents</th>\n"
        "<th>INTERVAL</th>\n"
        "<th>INTERVAL</th><th>TENNEY</th><th>Name</th></tr>\n"
        "<tr><td align=right class=\"coltable\"> 0<td align=center class=\"pitch\"> 1/1\n"
        "<td align=right>0.0000\n"
        "<td align=right nowrap>3/2\n"
        "<td align=right nowrap>1/1\n"
        "<td align=right nowrap>0.000\n"
        "<td align=left nowrap class=\"name\">unison\n"
        "<tr><td align=right class=\"coltable\"> 1<td align=center class=\"pitch\"> 3/2\n"
        "<td align=right>701.9550\n"
        "<td align=right nowrap>4/3\n"
        "<td align=right nowrap>&infin;\n"
        "<td align=right nowrap>&nbsp;\n"
        "<td align=left nowrap class=\"name\">fifth &lt;P5&gt;\n"
        "</table>\n"
        "<P></P><DL>\n"
        "<dt>INTERVAL class =  1<dd>about INTERVAL<dt>INTERVAL class =  2<dd>about INTERVAL<dt>TENNEY<dd>about TENNEY</DL>\n"
        "</BODY>\n";
    // Default settings and no clip link. The asterisks must come out as an infinity sign, the
    // missing cell as a non-breaking space, and the angle brackets of the name escaped.
    EXPECT_EQ(Tb::Html_Page(t, {}, false), expected);
}

TEST(Edit2Table, AnEmptyDescriptionTitlesTheTonesAndWritesNoBoldLine) {
    Tb::Table t = Two_Rows();
    // Twelve tones with only two rows: the title must take its count from N and not from the rows.
    t.N = 12;
    const std::string page = Tb::Html_Page(t, {}, true);
    EXPECT_TRUE(Has_Line(page, "<TITLE>Scale with 12 tones</TITLE>"));
    // The closing bracket in the searched text keeps it from matching the BODY tag.
    EXPECT_EQ(page.find("<B>"), std::string::npos);
    EXPECT_TRUE(Has_Line(page, "<P><HR><P><A HREF=\"clip.mid\">Play MIDI clip with scale</A>"));
    EXPECT_EQ(Lines(page).back(), "</BODY>");
}

TEST(Edit2Table, TheDescriptionAndTheCellsAreEscaped) {
    Tb::Table t = Two_Rows();
    t.Description = "a<b & c";
    // Changes a cell as well as the description, because the title, the bold line and the cells
    // are each written in their own place and each needs the escaping.
    t.Rows[0].Pitch = "x>y";
    const std::string page = Tb::Html_Page(t, {}, false);
    EXPECT_TRUE(Has_Line(page, "<TITLE>Orvel: a&lt;b &amp; c</TITLE>"));
    EXPECT_TRUE(Has_Line(page, "<B>a&lt;b &amp; c</B><P>"));
    EXPECT_NE(page.find("class=\"pitch\">x&gt;y\n"), std::string::npos);
}

TEST(Edit2Table, OnlyTheFirstIntervalColumnTakesTheBackgroundOfAColouredCentsCell) {
    Tb::Table t = Two_Rows();
    t.Cents_Background = true;
    const std::vector<std::string> lines = Lines(Tb::Html_Page(t, {}, false));
    // Finds the line that opens the row of degree 1. Each further cell is on a line of its own, so
    // row[1] is the cents, row[2] the first INTERVAL column and row[3] the second.
    const auto row = std::find(lines.begin(), lines.end(), "<tr><td align=right class=\"coltable\"> 1<td align=center class=\"pitch\"> 3/2");
    // Must stop the test on failure, since the indexing below would otherwise go past the end of
    // the lines.
    ASSERT_NE(row, lines.end());
    // The cents cell takes the first colour of the row, and the first INTERVAL cell takes the
    // second one.
    EXPECT_EQ(row[1], "<td align=right bgcolor=#0000FF>701.9550");
    EXPECT_EQ(row[2], "<td align=right nowrap bgcolor=#FFFF00>4/3");
    EXPECT_EQ(row[3], "<td align=right nowrap>&infin;") << "a second INTERVAL column stays plain";
}

TEST(Edit2Table, WithoutThePitchColumnTheHeaderStartsWithDegAlone) {
    Tb::Table t = Two_Rows();
    t.Show_Cents = false;
    t.Show_Name = false;
    Tb::Html_Settings settings;
    settings.Pitch = false;
    settings.Head_Colour = "";
    settings.Attribute_Descriptions = false;
    const std::string page = Tb::Html_Page(t, settings, false);
    // The header row is expected without its class here, although the degree cells below keep
    // theirs.
    EXPECT_TRUE(Has_Line(page, "<tr><th>Deg</th>"));
    EXPECT_TRUE(Has_Line(page, "background-color:;"));
    EXPECT_EQ(page.find("class=\"pitch\""), std::string::npos);
    EXPECT_EQ(page.find("<DL>"), std::string::npos);
    // With pitch and cents both left out, the first INTERVAL cell moves up to the line of the
    // degree, because the degree cell writes no line break itself.
    EXPECT_TRUE(Has_Line(page, "<tr><td align=right class=\"coltable\"> 0<td align=right nowrap>3/2"));
}

TEST(Edit2Table, NotationPrimesAndTextCellsHaveTheirForms) {
    Tb::Table t;
    t.Show_Cents = t.Show_Name = false;
    t.Columns = {Column(Attribute::NOTATION, "E12"), Column(Attribute::PRIMES, "PRIMES"), Column(Attribute::FRACTION, "FRACTION")};
    t.Rows = {{0, "1/1", 0.0, "", {Tb::Cell{"C#", 0}, Tb::Cell{"2^3.3", 0}, Tb::Cell{"1<2", 0}}, "", "", ""}};
    const std::string page = Tb::Html_Page(t, {}, false);
    EXPECT_NE(page.find("<td align=left nowrap class=\"notation\"><PRE class=\"notation\">C#</PRE>\n"), std::string::npos) << page;
    // The power becomes a superscript and the dot a middle dot, here as its two UTF-8 bytes. The
    // literal is split because a 3 directly after the last byte would be read as part of the hex
    // escape.
    EXPECT_NE(page.find("<td align=left>2<sup>3</sup>\xC2\xB7" "3\n"), std::string::npos) << page;
    EXPECT_NE(page.find("<td align=left>1&lt;2\n"), std::string::npos) << page;
}

// The note lines' degrees of a clip, with the pitch texts "d<k>".
std::vector<std::string> Notes(const std::string& text) {
    // Keeps the order of the text, so a comparison also checks the sequence of the notes. The
    // other lines of the clip do not contain the searched piece and drop out.
    std::vector<std::string> notes;
    for (const std::string& line : Lines(text))
        if (line.find(" note (") != std::string::npos) notes.push_back(line);
    return notes;
}

// Gives n + 1 pitches, degree 0 included: Clip_Of(12) runs from 1/1 to d12, and Clip_Of(0) holds
// 1/1 alone.
Tb::Clip Clip_Of(int n) {
    Tb::Clip clip;
    for (int k = 0; k <= n; ++k) clip.Pitches.push_back(k == 0 ? "1/1" : "d" + std::to_string(k));
    return clip;
}

TEST(Edit2Table, TheClipOfTwelveDegreesPlaysUpDownEvenAndOdd) {
    const std::string text = Tb::Clip_Sequence(Clip_Of(12));
    const std::vector<std::string> lines = Lines(text);
    // Guards the iterator range below. The 17 lines are the comment, nine excludes for channels 8
    // to 16, six settings and the first note.
    ASSERT_GE(lines.size(), 17u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 17);
    EXPECT_EQ(head, (std::vector<std::string>{"! Temporary sequence file to create MIDI clip, generated by Orvel", "0 exclude 8",
                                              "0 exclude 9", "0 exclude 10", "0 exclude 11", "0 exclude 12", "0 exclude 13",
                                              "0 exclude 14", "0 exclude 15", "0 exclude 16", "0 tempo   120 pm", "0 program 0",
                                              "0 velocity 64", "0 frequency 261.625565", "0 text    \"Scale example clip\"",
                                              "0 relative", "0 note (1/1) 100"}));
    std::vector<std::string> expected;
    // Builds one expected line, for example note(12, "100", "50") gives "50 note (d12) 100".
    // Degree 0 is written as 1/1, as Clip_Of names it.
    const auto note = [&expected](int k, const char* duration, const char* time = "0") {
        expected.push_back(std::string(time) + " note (" + (k == 0 ? std::string("1/1") : "d" + std::to_string(k)) + ") " + duration);
    };
    // Up through every degree and down again. The top and the bottom note are each held for 200
    // and then struck once more with 50 in front.
    for (int k = 0; k <= 11; ++k) note(k, "100");
    note(12, "200");
    note(12, "100", "50");
    for (int k = 11; k >= 1; --k) note(k, "100");
    note(0, "200");
    note(0, "100", "50");
    // The second pass goes up by the even degrees 2 to 10 and comes down by the odd ones 11 to 1,
    // with long notes at both turning points. That makes 40 note lines in all.
    for (int k = 2; k <= 10; k += 2) note(k, "100");
    note(12, "200");
    for (int k = 11; k >= 1; k -= 2) note(k, "100");
    note(0, "200");
    EXPECT_EQ(Notes(text), expected);
}

TEST(Edit2Table, TheClipOfAnEmptyScaleAndAQuotedDescription) {
    // With only 1/1 there is no run to play: a single long note is left, and the tempo is 60
    // instead of 120.
    Tb::Clip clip = Clip_Of(0);
    clip.Description = "say \"hi\"";
    const std::string text = Tb::Clip_Sequence(clip);
    EXPECT_TRUE(Has_Line(text, "0 tempo   60 pm"));
    EXPECT_EQ(Notes(text), (std::vector<std::string>{"0 note (1/1) 200"}));
    // The double quotes of the description become single ones, since the text itself stands
    // between double quotes in the sequence.
    EXPECT_TRUE(Has_Line(text, "0 text    \"MIDI clip of: say 'hi'\"")) << text;
}

TEST(Edit2Table, FontSettingsSplitAtTheLastBlank) {
    struct Case {
        const char* text;
        const char* name;
        int size;
    };
    // "Times New Roman 10" splits at its third blank, so the blanks inside the name survive. A
    // size that is no number, zero or negative falls back to 10 while the name is kept. A text
    // without a blank gives no name at all, even if it looks like one.
    for (const Case& c : {Case{"Times New Roman 10", "Times New Roman", 10}, Case{"Arial", "", 10}, Case{"Courier New 12", "Courier New", 12},
                          Case{"Arial x", "Arial", 10}, Case{"Arial -3", "Arial", 10}, Case{"Arial 0", "Arial", 10}, Case{"", "", 10}}) {
        const Tb::Font f = Tb::Font_Setting(c.text);
        EXPECT_EQ(f.Name, c.name) << c.text;
        EXPECT_EQ(f.Size, c.size) << c.text;
    }
}

// The FONT records of a workbook as "name height-in-points".
std::vector<std::string> Fonts(const std::string& bytes) {
    std::vector<std::string> fonts;
    for (const Biff_Records::Record& r : Biff_Records::With_Id(bytes, 0x0231)) {
        // The height is a little-endian word in twentieths of a point: 200 is stored as C8 00 and
        // gives 10 points. Without the casts a byte above 7F could be taken as negative where char
        // is signed.
        const int twips = static_cast<uint8_t>(r.data[0]) | (static_cast<uint8_t>(r.data[1]) << 8);
        // The name is stored with a length byte at offset 6 and its characters from offset 7.
        const std::size_t length = static_cast<uint8_t>(r.data[6]);
        fonts.push_back(r.data.substr(7, length) + " " + std::to_string(twips / 20));
    }
    return fonts;
}

// Writes a complete BIFF4 workbook and returns its path. The path is the same for each call with
// one directory, so the contents of an earlier sheet must be read before the next call.
std::string Written_Sheet(const Temporary_Directory& dir, const Tb::Table& table, const Tb::Sheet_Settings& settings,
                          const std::string& title) {
    const std::string path = dir.File("table.xls");
    Excel_Out::Excel_Out_File file;
    file.Create(path, Excel_Out::Biff_Version::BIFF4);
    Tb::Write_Sheet(file, table, settings, title);
    // Closed before the path is handed out, because the callers read the file back from disk at
    // once.
    file.Close();
    return path;
}

TEST(Edit2Table, TheSheetReadsBackWithXlrd) {
    Temporary_Directory dir;
    Tb::Table t = Two_Rows();
    t.N = 12;
    // A cell that is present but has No_Value, unlike the missing cell that Two_Rows puts here. It
    // must leave the sheet's cell empty and not write a zero.
    t.Rows[1].Cells[2] = Tb::Cell{"", Tb::No_Value};
    t.Rows[0].Cells[2] = Tb::Cell{"3.17", 3.17};
    const std::string path = Written_Sheet(dir, t, {}, "");
    const Biff_Records::Read_Back back = Biff_Records::Read_With_Xlrd(path);
    ASSERT_TRUE(back.ok) << back.errors;
    EXPECT_EQ(back.header.substr(0, 7), "biff 40");
    EXPECT_EQ(back.Text(1, 1), "Scale with 12 tones");
    const std::vector<std::string> header = {"Deg", "Pitch", "Cents", "INTERVAL", "INTERVAL", "TENNEY", "Name"};
    // The title is in row 1, the headings in row 3 and the degrees from row 5 on, so degree 1 is
    // found in row 6. Columns count from 1 in the same way.
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(back.Text(3, c), header[static_cast<std::size_t>(c - 1)]) << c;
    EXPECT_EQ(back.Kind(5, 1), "number");
    EXPECT_EQ(back.Number(6, 1), 1.0);
    EXPECT_EQ(back.Text(6, 2), " 3/2");
    EXPECT_EQ(back.Kind(6, 3), "number");
    // 0.585 octaves times 1200 is 702.0, so the cents come from the number of the row and not from
    // its text 701.9550.
    EXPECT_NEAR(back.Number(6, 3), 702.0, 1e-9);
    EXPECT_EQ(back.Kind(5, 4), "text") << "intervals as texts without Edit_Int_Cents";
    EXPECT_EQ(back.Kind(5, 6), "number");
    EXPECT_DOUBLE_EQ(back.Number(5, 6), 3.17);
    EXPECT_EQ(back.Kind(6, 6), "empty") << "no value: no cell";
    EXPECT_EQ(back.Text(6, 7), "fifth <P5>") << "the name stays in its column";
}

TEST(Edit2Table, TheSheetsFontsTitleAndColumnWidths) {
    Temporary_Directory dir;
    Tb::Table t = Two_Rows();
    t.Deg_Width = 40;
    Tb::Sheet_Settings settings;
    // A font setting without a size, which by the splitting rule leaves the name empty and the
    // size at 10. It is the fourth of the fonts below, " 10".
    settings.Pitch_Font = "Arial";
    const std::string path = Written_Sheet(dir, t, settings, "My fifths");
    const std::string bytes = Console_Process::Read_All(path);
    const std::vector<std::string> fonts = Fonts(bytes);
    ASSERT_GE(fonts.size(), 7u);
    // Only the last seven are compared, as the workbook may hold other FONT records before them.
    // The size check above keeps the subtraction within the list.
    const std::vector<std::string> ours(fonts.end() - 7, fonts.end());
    EXPECT_EQ(ours, (std::vector<std::string>{"Arial 10", "Times New Roman 12", "Arial 10", " 10", "Arial 10", "Courier New 10",
                                              "Times New Roman 10"}));
    const Biff_Records::Read_Back back = Biff_Records::Read_With_Xlrd(path);
    ASSERT_TRUE(back.ok) << back.errors;
    EXPECT_EQ(back.Text(1, 1), "My fifths");
    // 0x0014 is the record of the page header and 0x007D, further down, that of the column widths.
    const std::vector<Biff_Records::Record> headers = Biff_Records::With_Id(bytes, 0x0014);
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_NE(headers[0].data.find("My fifths"), std::string::npos) << "the title is the page header";
    EXPECT_FALSE(Biff_Records::With_Id(bytes, 0x007D).empty()) << "column widths with Edit_Col_Width";
    settings.Col_Width = false;
    // Overwrites the first sheet, whose bytes have already been read into memory.
    const std::string plain = Console_Process::Read_All(Written_Sheet(dir, t, settings, ""));
    EXPECT_TRUE(Biff_Records::With_Id(plain, 0x007D).empty()) << "no widths without Edit_Col_Width";
}

TEST(Edit2Table, IntervalsAsCentsWithEditIntCents) {
    Temporary_Directory dir;
    Tb::Table t = Two_Rows();
    t.Int_Cents = true;
    const Biff_Records::Read_Back back = Biff_Records::Read_With_Xlrd(Written_Sheet(dir, t, {}, ""));
    ASSERT_TRUE(back.ok) << back.errors;
    EXPECT_EQ(back.Kind(5, 4), "number");
    // The value 1.5 of the cell becomes 1200 times its base-2 logarithm, 701.955. The ratio text
    // 3/2 is no longer written in this column.
    EXPECT_NEAR(back.Number(5, 4), 701.955, 1e-3);
}

}  // namespace
