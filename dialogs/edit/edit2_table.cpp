// The scale editor's table as an HTML page, a MIDI clip's sequence text and a spreadsheet.
#include "dialogs/edit/edit2_table.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include <glibmm/convert.h>

#include "foundation/file_name_utilities.hpp"
#include "foundation/html_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/string_utilities.hpp"
#include "interpreter/version_strings.hpp"
#include "model/scale_math.hpp"
#include "notation/draw_accidentals.hpp"

namespace Edit2_Dialog_Pkg::Table {

using Scale_Attribute::Attribute;

namespace {

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The integer's image with its leading blank when not negative.
std::string Img(int32_t n) { return Int_Utilities::Image(n); }

std::string Escape(const std::string& text) { return Html_Utilities::Escape(Text_View(text)); }

// Strips blanks only; tabs and line ends stay. A text of nothing but blanks gives an empty string.
std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Decides the alignment on the page only. FRACTION and CONVERGENTS count as text here whatever
// Is_Numeric says; Write_Sheet has a longer list of its own for what goes into the sheet as text.
bool Is_Text_Kind(Attribute kind) {
    return kind == Attribute::FRACTION || kind == Attribute::CONVERGENTS || !Scale_Attribute::Is_Numeric(kind);
}

// A cell's content, ending its line.
std::string Cell_Content(const std::string& text, const Column* column, const Html_Settings& settings) {
    // The non-breaking space gives an empty cell some content, so that browsers draw it like the
    // others.
    if (text.empty()) return "&nbsp;\n";
    if (column != nullptr && column->Kind == Attribute::NOTATION) {
        // For images the padding blanks are trimmed; as text the label goes into a PRE element,
        // which keeps them, with the class that picks the matching font style.
        if (settings.Images) return Draw_Accidentals::Note_Label_Html(column->Notation, Trim(text)) + "\n";
        std::string content = "<PRE class=\"";
        content += Pitch_Notations::Uses_Sagittal_Symbols(column->Notation) ? "sagittal" : "notation";
        content += "\">";
        content += Escape(text);
        content += "</PRE>\n";
        return content;
    }
    if (column != nullptr && (column->Kind == Attribute::PRIMES || column->Kind == Attribute::SEP_PRIMES))
        // The powers' middle dots come in the program's 8-bit encoding: the page is UTF-8.
        return String_Utilities::Replace_Pattern(Text_View("\xB7"), Text_View("\xC2\xB7"),
                                                 Text_View(Html_Utilities::Format_Powers(Text_View(Escape(text))))) + "\n";
    // Eight asterisks are shown as the infinity sign. The text is escaped first; the other way
    // round the ampersand of the entity would be escaped too and appear on the page.
    return String_Utilities::Replace_Pattern(Text_View("********"), Text_View("&infin;"), Text_View(Escape(text))) + "\n";
}

void Head(std::string& page, const Table& table, const Html_Settings& settings) {
    page += "<!DOCTYPE html>\n<HTML><HEAD>\n";
    page += "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\n";
    page += "<META NAME=DESCRIPTION CONTENT=\"Scale page written by Orvel " + std::string(Version_Strings::Version) + "\">\n";
    page += "<META NAME=KEYWORDS CONTENT=\"Musical tuning table\">\n";
    if (!table.Description.empty())
        page += "<TITLE>Orvel: " + Escape(table.Description) + "</TITLE>\n";
    else
        page += "<TITLE>" + Tones_Title(table.N) + "</TITLE>\n";
    // Colours and styles from the settings go into the page as they are, so each has to be valid
    // CSS.
    page += "<STYLE>\n.coltable, .coltable TD, .coltable TH\n{\ncolor:black;\n";
    page += "background-color:" + settings.Head_Colour + ";\nwhite-space:nowrap;\n}\n";
    page += "PRE.notation {" + settings.Notation_Style + "}\n";
    page += "PRE.sagittal {" + settings.Sagittal_Style + "}\n";
    page += "TD.pitch {" + settings.Pitch_Style + "}\n";
    page += "TD.notation {" + settings.Notation_Style + "}\n";
    page += "TD.sagittal {" + settings.Sagittal_Style + "}\n";
    page += "TD.name {" + settings.Name_Style + "}\n";
    page += "</STYLE>\n</HEAD>\n<BODY>\n";
}

// Keeps to the order in which Body_Row writes its cells: degree, pitch, cents, attributes, name.
// The same switches rule both, so an optional column has to be changed in both functions.
void Header_Row(std::string& page, const Table& table, const Html_Settings& settings) {
    if (settings.Pitch)
        page += "<tr class=\"coltable\"><th>" + T("Deg") + "</th><th>" + T("Pitch") + "</th>\n";
    else
        page += "<tr><th>Deg</th>\n";
    if (table.Show_Cents) page += "<th>Cents</th>\n";
    for (std::size_t a = 0; a < table.Columns.size(); ++a) {
        page += "<th>" + Escape(table.Columns[a].Header) + "</th>";
        // The current attribute's header has a line of its own.
        if (a == 0 && table.Columns[a].Is_Current) page += "\n";
    }
    if (table.Show_Name) page += "<th>" + Escape(table.Name_Title) + "</th>";
    page += "</tr>\n";
}

void Body_Row(std::string& page, const Table& table, const Row& row, const Html_Settings& settings) {
    // Cells and rows are written without end tags; HTML lets the next cell, the next row or the
    // end of the table close them.
    page += "<tr><td align=right class=\"coltable\">" + Img(row.Degree);
    if (settings.Pitch) page += "<td align=center class=\"pitch\">" + Cell_Content(row.Pitch, nullptr, settings);
    // Stays false while the cents column is hidden, and then the interval column gets no colour
    // either.
    bool coloured = false;
    if (table.Show_Cents) {
        coloured = table.Cents_Background && !row.Cents_Colour.empty();
        page += coloured ? "<td align=right bgcolor=" + row.Cents_Colour + ">" : std::string("<td align=right>");
        page += Cell_Content(row.Cents, nullptr, settings);
    }
    // The row carries a single interval colour, which goes to the first INTERVAL column; further
    // ones stay plain.
    bool first_interval = true;
    for (std::size_t a = 0; a < table.Columns.size(); ++a) {
        const Column& column = table.Columns[a];
        if (column.Kind == Attribute::NOTATION)
            page += Pitch_Notations::Uses_Sagittal_Symbols(column.Notation) ? "<td align=left nowrap class=\"sagittal\">"
                                                                            : "<td align=left nowrap class=\"notation\">";
        else if (Is_Text_Kind(column.Kind))
            page += "<td align=left>";
        else if (column.Kind == Attribute::INTERVAL && first_interval && coloured)
            page += "<td align=right nowrap bgcolor=" + row.Interval_Colour + ">";
        else
            page += "<td align=right nowrap>";
        if (column.Kind == Attribute::INTERVAL) first_interval = false;
        // A column without a cell in this row, or with an unset one, gives an empty text and so a
        // blank cell. The conditional yields a temporary copy, which the const reference keeps
        // alive to the end of the loop body.
        const std::optional<Cell>& cell = a < row.Cells.size() ? row.Cells[a] : std::optional<Cell>();
        page += Cell_Content(cell ? cell->Text : std::string(), &column, settings);
    }
    if (table.Show_Name) page += "<td align=left nowrap class=\"name\">" + Cell_Content(row.Name, nullptr, settings);
}

void Descriptions(std::string& page, const Table& table) {
    page += "<P></P><DL>\n";
    for (const Column& column : table.Columns) {
        // The kind's name alone is the term in the default case; other kinds add their parameter,
        // such as the interval class, by which two columns of one kind can be told apart.
        const std::string kind = Scale_Attribute::Attrib_Util::Image(column.Kind, 0);
        switch (column.Kind) {
            case Attribute::NOTATION:
                page += "<dt>" + std::string(Pitch_Notations::Code_Text(column.Notation)) + "<dd>" + Escape(column.Description);
                if (Pitch_Notations::Is_Ji_Sagittal(column.Notation))
                    page += ", form is " + Pitch_Notations::Sagittal_Form_Image() + "\n";
                break;
            case Attribute::ET_STEP:
            case Attribute::STEP_DIFF:
                page += "<dt>" + kind + " = " + column.Step + "<dd>" + Escape(column.Description);
                break;
            case Attribute::EXPRESSION:
                page += "<dt>EXPRESSION is " + Escape(column.Expression) + "<dd>" + Escape(column.Description);
                break;
            case Attribute::INTERVAL:
                page += "<dt>INTERVAL class = " + Img(column.Interval_Class) + "<dd>" + Escape(column.Description);
                break;
            default: page += "<dt>" + kind + "<dd>" + Escape(column.Description); break;
        }
    }
    page += "</DL>\n";
}

// The clip's description as one quoted text: its double quotes become single quotes.
std::string Quoted_Text(std::string text) {
    // A double quote inside would end the quoted text early in the sequence.
    for (char& c : text)
        if (c == '"') c = '\'';
    return "\"" + text + "\"";
}

}  // namespace

// The blanks come with the parts: Img puts one before the number and the last text begins with
// one, so 12 gives "Scale with 12 tones".
std::string Tones_Title(int32_t n) { return T("Scale with") + Img(n) + T(" tones"); }

std::string Html_Page(const Table& table, const Html_Settings& settings, bool clip_link) {
    std::string page;
    Head(page, table, settings);
    if (!table.Description.empty()) page += "<B>" + Escape(table.Description) + "</B><P>\n";
    page += "<table frame=border border=" + std::to_string(settings.Border) +
            " cellspacing=0 cellpadding=3 bgcolor=\"" + settings.Cell_Colour + "\">\n";
    Header_Row(page, table, settings);
    for (const Row& row : table.Rows) Body_Row(page, table, row, settings);
    page += "</table>\n";
    if (settings.Attribute_Descriptions && !table.Columns.empty()) Descriptions(page, table);
    // The link is relative, so the clip has to lie beside the page under this very name.
    if (clip_link) page += "<P><HR><P><A HREF=\"clip.mid\">Play MIDI clip with scale</A>\n";
    page += "</BODY>\n";
    return page;
}

// The scale is played up and down by step, then up over the even degrees and down over the odd
// ones.
std::string Clip_Sequence(const Clip& clip) {
    // Pitches holds degree 0 as well, so 13 entries make n = 12. At least that degree has to be
    // there, as its note is written without a test.
    const int32_t n = static_cast<int32_t>(clip.Pitches.size()) - 1;
    std::string text = "! Temporary sequence file to create MIDI clip, generated by Orvel\n";
    for (int32_t c = 8; c <= 16; ++c) text += "0 exclude" + Img(c) + "\n";
    // Longer scales are played faster: 7 tones give 95, 12 tones give 120.
    text += "0 tempo  " + Img(5 * n + 60) + " pm\n";
    text += "0 program" + Img(clip.Program) + "\n";
    text += "0 velocity" + Img(clip.Velocity) + "\n";
    text += "0 frequency" + Scale_Math::Float_Image(clip.Base_Frequency, 6) + "\n";
    text += "0 text    " + (clip.Description.empty() ? std::string("\"Scale example clip\"") : Quoted_Text("MIDI clip of: " + clip.Description)) + "\n";
    text += "0 relative\n";
    // k is a degree from 0 to n. The time before the note is 0 except where a new run starts on
    // the note just held; there it is 50.
    const auto note = [&](int32_t k, const char* duration, const char* time = "0") {
        text += std::string(time) + " note (" + Trim(clip.Pitches[static_cast<std::size_t>(k)]) + ") " + duration + "\n";
    };
    for (int32_t k = 0; k < n; ++k) note(k, "100");
    note(n, "200");
    // With degree 0 alone the clip ends after its one note, since the runs below need a second
    // degree.
    if (n <= 0) return text;
    note(n, "100", "50");
    for (int32_t k = n - 1; k >= 1; --k) note(k, "100");
    note(0, "200");
    note(0, "100", "50");
    // The even degrees below n, then n itself: 2 to 10 for n = 12, and 2, 4, 6 for n = 7. Stopping
    // short of n keeps an even last degree from sounding twice.
    for (int32_t k = 2; k <= 2 * ((n - 1) / 2); k += 2) note(k, "100");
    note(n, "200");
    // Starts at the largest odd degree below n, 11 for n = 12 and 5 for n = 7, and goes down to 1;
    // with n = 1 the loop is empty.
    for (int32_t k = 2 * (n / 2) - 1; k >= 1; k -= 2) note(k, "100");
    note(0, "200");
    return text;
}

Font Font_Setting(const std::string& text) {
    Font font;
    // Split at the last blank, because font names can contain blanks too: "Times New Roman 12"
    // gives that name and size 12. A text without a blank gives the default font, even if it is a
    // name.
    const std::size_t blank = text.rfind(' ');
    if (blank == std::string::npos) return font;
    font.Name = text.substr(0, blank);
    const std::string size = text.substr(blank + 1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), value);
    // The number has to fill the rest of the text and be positive: for "Arial 12pt" the name is
    // taken and the size stays at its default.
    if (error == std::errc() && end == size.data() + size.size() && value > 0) font.Size = value;
    return font;
}

// Takes in NaN, the infinities and the largest finite double of either sign; Write_Sheet then puts
// the cell's text in place of a number.
bool Beyond_Numbers(double value) { return !std::isfinite(value) || std::fabs(value) >= std::numeric_limits<double>::max(); }

void Write_Sheet(Excel_Out::Excel_Out_Stream& sheet, const Table& table, const Sheet_Settings& settings,
                 const std::string& title) {
    using namespace Excel_Out;
    const auto font = [&sheet](const std::string& name, int32_t size, Font_Style style, Palette_Colour colour) {
        return sheet.Define_Font(name, size, style, colour);
    };
    const auto setting_font = [&font](const std::string& text) {
        const Font f = Font_Setting(text);
        return font(f.Name, f.Size, Plain_Style, Palette_Colour::AUTOMATIC);
    };
    // Fonts come before formats, because a format is defined with the index of its font.
    const int32_t f1 = font("Arial", 10, Plain_Style, Palette_Colour::BLUE);
    const int32_t f2 = font("Times New Roman", 12, Bold_Style, Palette_Colour::AUTOMATIC);
    const int32_t f3 = font("Arial", 10, Plain_Style, Palette_Colour::AUTOMATIC);
    const int32_t f4 = setting_font(settings.Pitch_Font);
    const int32_t f5 = setting_font(settings.Name_Font);
    const int32_t f6 = setting_font(settings.Notation_Font);
    const int32_t f7 = setting_font(settings.Sagittal_Font);
    // The built-in number formats "General", "0", "0.00" and "#,##0.00".
    const auto format = [&sheet](int32_t f, int32_t number, Horizontal_Placement h, Cell_Borders borders = No_Borders) {
        return sheet.Define_Format(f, number, h, borders, false, Palette_Colour::AUTOMATIC, false,
                                   Vertical_Placement::BOTTOM_ALIGNMENT, Text_Direction::NORMAL);
    };
    const Horizontal_Placement general = Horizontal_Placement::GENERAL_ALIGNMENT;
    const int32_t header = format(f1, 0, Horizontal_Placement::CENTRED, Cell_Borders(Border_Side::BOTTOM_SINGLE));
    const int32_t title_format = format(f2, 2, general);
    const int32_t text = format(f3, 0, general);
    const int32_t integer = format(f3, 1, general);
    const int32_t number = format(f3, 4, general);
    const int32_t pitch = format(f4, 0, Horizontal_Placement::CENTRED);
    const int32_t name = format(f5, 0, general);
    const int32_t notation = format(f6, 0, general);
    const int32_t sagittal = format(f7, 0, general);
    sheet.Set_Page_Setup(100, 1, 1, Page_Orientation::LANDSCAPE, Page_Sizing::SCALE);
    sheet.Set_Top_Margin(0.9);
    sheet.Select_Format(title_format);
    // A given title also becomes the page header; the tones title that stands in for an empty one
    // is only written into the sheet.
    if (!title.empty()) {
        sheet.Put_Label(title);
        sheet.Set_Header(title);
    } else {
        sheet.Put_Label(Tones_Title(table.N));
    }
    sheet.Set_Footer(T("Created by Orvel"));

    sheet.Select_Format(header);
    // Shared by head and by the row loop below. Whatever adds a header must add a cell at the same
    // place in the loop, or the columns shift against their headers.
    int32_t c = 1;
    const auto head = [&](const std::string& label, int width) {
        // Scales the grid's column width for the sheet and rounds it: 80 becomes 12.
        if (settings.Col_Width) sheet.Set_Column_Width(c, static_cast<int32_t>(std::lround(width * 0.15)));
        sheet.Write_Label(3, c, label);
        ++c;
    };
    head(T("Deg"), table.Deg_Width);
    if (settings.Pitch) head(T("Pitch"), table.Pitch_Width);
    if (table.Show_Cents) head("Cents", table.Cents_Width);
    for (const Column& column : table.Columns) head(column.Header, column.Width);
    if (table.Show_Name) head(table.Name_Title, table.Name_Width);

    // The headers stand in row 3, so row 4 stays empty as a gap.
    int32_t r = 5;
    for (const Row& row : table.Rows) {
        c = 1;
        const auto put_text = [&](int32_t f, const std::string& value) {
            sheet.Select_Format(f);
            sheet.Write_Label(r, c++, value);
        };
        const auto put_number = [&](double value) {
            sheet.Select_Format(number);
            sheet.Write_Number(r, c++, value);
        };
        sheet.Select_Format(integer);
        sheet.Write_Integer(r, c++, row.Degree);
        if (settings.Pitch) put_text(pitch, row.Pitch);
        // Computed from the octaves and not read from the cents text, so the sheet gets a real
        // number: 0.585 octaves are 702 cents.
        if (table.Show_Cents) put_number(row.Octaves * 1200.0);
        for (std::size_t a = 0; a < table.Columns.size(); ++a) {
            const Column& column = table.Columns[a];
            // A row may hold fewer cells than there are columns, and a cell may be unset; a
            // default Cell takes the place of both, so the branches below can read it without a
            // test.
            const bool computed = a < row.Cells.size() && row.Cells[a].has_value();
            const Cell cell = computed ? *row.Cells[a] : Cell{};
            const Attribute kind = column.Kind;
            // Only a positive ratio has a logarithm, hence the test for more than 0 below: 1.5
            // becomes about 701.955 cents.
            if (kind == Attribute::INTERVAL || kind == Attribute::OTHER_SCALE) {
                // An interval without a size (no value) stays a text.
                if (table.Int_Cents && cell.Value > 0.0 && cell.Value != No_Value)
                    put_number(1200.0 * Scale_Math::Log2(cell.Value));
                else
                    put_text(text, cell.Text);
            } else if (kind == Attribute::NOTATION) {
                put_text(Pitch_Notations::Is_Ji_Sagittal(column.Notation) ? sagittal : notation, cell.Text);
            } else if (kind == Attribute::CONVERGENTS || kind == Attribute::FRACTION || kind == Attribute::EXPONENTS ||
                       kind == Attribute::TWELVE || !Scale_Attribute::Is_Numeric(kind)) {
                // Decided before the numeric branches, so the text is kept even for a kind that
                // Is_Numeric accepts.
                put_text(text, cell.Text);
            } else if (!computed || cell.Value == No_Value) {
                ++c;  // no value: the cell stays empty
            } else if (Beyond_Numbers(cell.Value)) {
                // An unbounded value (HARMON of 1/1 is 1/0, the largest real standing for it;
                // EPIDEN of 1/1 is infinite) is no number to reckon with: the grid's own text.
                put_text(text, cell.Text);
            } else {
                put_number(cell.Value);
            }
        }
        if (table.Show_Name) put_text(name, row.Name);
        ++r;
    }
}

std::optional<std::string> First_Dropped_Scale(std::string_view uri_list) {
    std::size_t start = 0;
    while (start < uri_list.size()) {
        // Without a further line end the search gives npos, which min turns into the end of the
        // text. Between CR and LF lies an empty token, which the length test drops.
        const std::size_t end = std::min(uri_list.find_first_of("\r\n", start), uri_list.size());
        const std::string token(uri_list.substr(start, end - start));
        start = end + 1;
        // Passes over comment lines, which begin with # in a URI list, and addresses other than
        // files.
        if (token.size() < 5 || token.rfind("file:", 0) != 0) continue;
        std::string name;
        try {
            // Percent codes become characters again, %20 a blank. A URI that can't be converted
            // throws and is skipped, and the search goes on with the next.
            name = Glib::filename_from_uri(token);
        } catch (const Glib::Error&) {
            continue;
        }
        // The first match in the order of the list wins; files after it aren't looked at.
        if (File_Name_Utilities::Has_Extension(Text_View(name), Text_View("orv"), false)) return name;
    }
    return std::nullopt;
}

}  // namespace Edit2_Dialog_Pkg::Table
