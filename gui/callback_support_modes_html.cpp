// The HTML page of a mode catalogue.
#include <cctype>
#include <fstream>

#include "foundation/line_reader.hpp"
#include "foundation/replacement_files.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/scale_home.hpp"

namespace Callback_Support {

namespace {

constexpr std::size_t Line_Piece = 512;

// The catalogue's lines, in pieces of at most 512 characters, line ends removed.
std::vector<std::string> Read_Pieces(std::ifstream& in, std::string_view file) {
    std::vector<std::string> pieces;
    for (std::string line; Line_Reader::Get_Line(in, line, file);) {
        // An empty line needs its own entry because the loop below adds nothing for it. Dropping
        // it would shift the later entries, and Page_Of treats the first two by position.
        if (line.empty()) pieces.emplace_back();
        for (std::string_view rest = line; !rest.empty();) {
            // With plain ASCII, a line of 1300 characters gives pieces of 512, 512 and 276. The
            // remainder is cut by the piece's size in bytes, which can differ from its count of
            // characters.
            const std::string_view piece = Text_Characters::First(rest, Line_Piece);
            pieces.emplace_back(piece);
            rest.remove_prefix(piece.size());
        }
    }
    return pieces;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty one matches at each
// position and the loop would not end.
std::string Replace_All(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A backslash at the end of a catalogue line means that the list of names goes on in the next data
// line.
bool Ends_In_Backslash(const std::string& line) { return !line.empty() && line.back() == '\\'; }

class Page {
public:
    void Line(std::string_view text) {
        Put(text);
        Put("\n");
    }
    void Put(std::string_view text) { text_.append(text); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// Needs at least one entry, as it reads lines[0] unchecked; Modes_Html makes sure of two. The
// first two entries are not copied to the page, the first only choosing the title. The flags then
// carry the state from line to line: whether the table is open, whether a heading has been given
// since the last row, and whether a names cell is still unfinished.
std::string Page_Of(const std::vector<std::string>& lines) {
    Page page;
    const std::string title =
        lines[0].rfind("! modusnam.par", 0) == 0 ? "Lijst van muzikale modi" : "List of musical modes";
    page.Line("<HEAD><TITLE>" + title + "</TITLE>");
    page.Line("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">");
    page.Line("<META NAME=\"DESCRIPTION\" CONTENT=\"List of musical modes\">");
    page.Line("<META NAME=\"KEYWORDS\" CONTENT=\"scales, modes, non-western music, microtonal music, tunings\">");
    page.Line("<STYLE> H4 {color: maroon; margin-top: 10px; margin-bottom: 0px} </STYLE></HEAD>");
    page.Line("<BODY BGCOLOR=\"white\">");
    page.Line("<H2>" + title + "</H2>");
    bool table_open = false;
    bool after_heading = false;
    bool continued = false;
    int data_lines = 0;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t n = line.size();
        if (n == 0) continue;
        if (line[0] == '!') {
            // A bare comment mark makes a paragraph break before the table and nothing inside it.
            // Leaving here also guarantees that the text taken from position 2 has at least one
            // character, which the tests of text[0] below depend on.
            if (n <= 2) {
                if (!table_open) page.Line("<P>");
                continue;
            }
            const std::string text = line.substr(2);
            if (text.find('\\') != std::string::npos) continue;
            if (!table_open) {
                if (line.rfind("! table start", 0) == 0) {
                    page.Line("<TABLE COLS=2 BORDER=0 CELLSPACING=2><TR><TD WIDTH=300><TD>");
                    table_open = true;
                } else {
                    // A quote followed by a blank closes italics and one preceded by a blank opens
                    // them: the "Ionian" mode becomes the <I>Ionian</I> mode. Quotes with no such
                    // blank beside them stay as they are.
                    page.Line(Replace_All(Replace_All(text, "\" ", "</I> "), " \"", " <I>"));
                }
            } else if (after_heading) {
                // The first ordinary comment after a data row becomes a heading; further comments
                // up to the next row are plain notes under it. This test comes before the "! G ="
                // one, so such a line below a heading is a note too.
                page.Line("<TR><TD COLSPAN=2>" + text + "</TD>");
            } else if (line.rfind("! G =", 0) == 0) {
                page.Line("<TR><TD><TD><I>" + text + "</I></TD>");
            } else {
                // The link target is the leading number or else the first word: "12 tone modes"
                // gives "12" and "Arabic modes" gives "Arabic". Text that starts with white space
                // gets an empty name. The casts to unsigned char are needed because the ctype
                // functions are undefined for the negative values that UTF-8 bytes can have.
                std::string anchor;
                if (std::isdigit(static_cast<unsigned char>(text[0]))) {
                    std::size_t end = 0;
                    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
                    anchor = text.substr(0, end);
                } else if (!std::isspace(static_cast<unsigned char>(text[0]))) {
                    std::size_t end = 0;
                    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
                    anchor = text.substr(0, end);
                }
                page.Line("<TR><TD COLSPAN=2><A NAME=\"" + anchor + "\"><H4>" + text + "</H4></A></TD>");
                after_heading = true;
            }
            continue;
        }
        ++data_lines;
        // Counts lines that are neither empty nor comments. The first two are copied as they
        // stand, without being split into steps and names.
        if (data_lines <= 2) {
            page.Line(line);
        } else if (continued) {
            if (Ends_In_Backslash(line)) {
                // Put adds no line end, so the pieces of one cell join up once the backslash is
                // dropped. The first line without a backslash closes the cell and ends the
                // continuation.
                page.Put(line.substr(0, n - 1));
            } else {
                page.Line(line + "</TD>");
                continued = false;
            }
        } else {
            // The step pattern: the leading run of digits, blanks and brackets.
            std::size_t run = 0;
            while (run < n && (std::isdigit(static_cast<unsigned char>(line[run])) || line[run] == ' ' || line[run] == '[' ||
                               line[run] == ']'))
                ++run;
            std::string pattern = line.substr(0, run);
            // Strips the blanks between steps and name: "2 2 1 2 2 2 1 Ionian" has a run of 14
            // characters and leaves "2 2 1 2 2 2 1". If the run is all blanks, npos + 1 wraps to 0
            // and the whole pattern is erased.
            pattern.erase(pattern.find_last_not_of(' ') + 1);
            // A catalogue without a "! table start" comment still gets its rows in a table: rows
            // outside one are dropped by a browser, which then runs every cell into one bold line.
            if (!table_open) {
                page.Line("<TABLE COLS=2 BORDER=0 CELLSPACING=2><TR><TD WIDTH=300><TD>");
                table_open = true;
            }
            page.Line("<TR><TD NOWRAP><TT><B>" + pattern + "</B></TT></TD>");
            // A "#" right after the steps parts them from names that hold one (or begin like a
            // step list): the catalogue's separator, not a part of the first name.
            const std::size_t names = run < n && line[run] == '#' ? run + 1 : run;
            if (Ends_In_Backslash(line)) {
                // The length cannot wrap below zero: the run stops at the final backslash at the
                // latest, and a "#" it stops at lies before that, so names is at most n - 1.
                page.Put("<TD>" + line.substr(names, n - 1 - names));
                continued = true;
            } else {
                page.Line("<TD>" + line.substr(names) + "</TD>");
            }
            // Lets the next comment start a new heading.
            after_heading = false;
        }
    }
    page.Line("</TABLE></BODY>");
    return page.Text();
}

}  // namespace

void Modes_Html(std::string_view input, std::string_view output) {
    const std::string source = Scale_Home::Home_File(input);
    std::ifstream in{source, std::ios::binary};
    std::vector<std::string> lines;
    try {
        if (in) lines = Read_Pieces(in, source);
    } catch (const Orvel_Error& error) {
        Scale_Win_Interface::Put_Error(error.Message(), "");
        return;
    }
    // A file that could not be opened leaves the list empty and ends here as well, so it shares
    // the not-found box with a catalogue that is too short.
    if (lines.size() < 2) {
        File_Not_Found_Box(input);
        return;
    }
    // The page declares UTF-8: the catalogue's text is shown as such.
    for (std::string& line : lines) line = Scale_Win_Interface::To_Display_Text(line);
    // The page is built in full before the output is opened, so a catalogue that cannot be read
    // does not touch an existing page.
    const std::string page = Page_Of(lines);
    const std::string target = Scale_Home::Home_File(output);
    try {
        Replacement_Files::Replacement_File file;
        file.Open(target);
        file.Write(page.data(), page.size());
        file.Commit();
    } catch (const Orvel_Error&) {
        Write_Error_Box(output);
    }
}

}  // namespace Callback_Support
