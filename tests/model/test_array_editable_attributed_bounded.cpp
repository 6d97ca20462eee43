// The line source of the attributed files: its data lines and item lines, read as views of the
// file's buffer, are the pieces that the general piece reader cuts from the lines of the one line
// reader, with the comment rule of the format, from a file and from a text in memory alike.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/line_reader.hpp"
#include "foundation/parameter_input.hpp"
#include "model/array_editable_attributed_bounded.hpp"
#include "support/temporary_directory.hpp"

namespace {

namespace AEAB = Array_Editable_Attributed_Bounded;

// The data lines by the general readers: Piece_Reader over Line_Reader::Get_Line, a first piece
// that begins with the comment character left out; Items leaves out the pieces of white space too.
std::vector<std::string> General_Lines(const std::string& content, bool items) {
    std::istringstream in(content);
    Parameter_Input::Piece_Reader pieces;
    std::vector<std::string> lines;
    while (auto piece = pieces.Next_Piece(in)) {
        if (piece->line_start && !piece->text.empty() && piece->text.front() == AEAB::Comment_Character) continue;
        if (items && piece->text.find_first_not_of(" \t\v\f\r") == std::string::npos) continue;
        lines.push_back(piece->text);
    }
    return lines;
}

std::vector<std::string> Source_Lines(const AEAB::Line_Origin& origin, bool items) {
    AEAB::Line_Source source(origin);
    EXPECT_TRUE(source.Is_Open());
    std::vector<std::string> lines;
    while (const std::optional<std::string_view> line = items ? source.Next_Item_Line() : source.Next_Data_Line())
        lines.emplace_back(*line);
    EXPECT_FALSE(source.Next_Data_Line()) << "and stays at the end";
    return lines;
}

}  // namespace

// Comments, blank and white lines, CR LF, pieces at and around 256 characters (a continuing piece
// that begins with "!" is no comment), lines across the end of the file's 8 KiB buffer, a line
// longer than the buffer, a last line without its line end, an empty file.
TEST(LineSource, DataAndItemLinesAreThoseOfTheGeneralPieceReader) {
    std::string many;
    for (int i = 0; i < 1500; ++i) many += (i % 5 == 0 ? "! note " : " ") + std::to_string(i) + (i % 3 ? "\n" : "\r\n");
    const std::vector<std::string> contents = {
        "",
        "\n",
        "\r\n",
        "! only a comment\n",
        "!\n!\nDescription\n 3\n!\n 9/8\n\n   \n \t\v\f\r\n 3/2\n 2/1",
        "!a\r\nx\r\n\r\n !not a comment\r\n!\r",
        std::string(255, 'a') + "\n" + std::string(256, 'b') + "\n" + std::string(257, 'c') + "\nend\n",
        std::string(512, 'd') + "\n" + std::string(513, 'e') + "\n",
        "!" + std::string(300, 'f') + "\n" + std::string(256, ' ') + "!g\n" + std::string(256, ' ') + "\n",
        many,
        many + std::string(9000, 'h') + "\n" + many + "last",
        std::string(8191, 'i') + "\r\n" + std::string(8192, 'j'),
    };
    Temporary_Directory dir;
    for (size_t k = 0; k < contents.size(); ++k) {
        SCOPED_TRACE(k);
        const std::string name = dir.Write("lines" + std::to_string(k) + ".orv", contents[k]);
        for (const bool items : {false, true}) {
            const std::vector<std::string> expected = General_Lines(contents[k], items);
            EXPECT_EQ(Source_Lines(AEAB::Line_Origin(name), items), expected) << "items " << items;
            EXPECT_EQ(Source_Lines(AEAB::Line_Origin::In_Memory(contents[k]), items), expected) << "items " << items;
        }
    }
}

// A line beyond the bound ends the reading with the error that names the file, whether the line
// lies in the buffer (a text in memory) or crosses it (a file).
TEST(LineSource, ALineBeyondTheBoundIsRefusedNamingTheFile) {
    Temporary_Directory dir;
    const std::string text = "x\n 1\n" + std::string(Line_Reader::Max_Line_Length + 1, '5') + "\n 2/1\n";
    const std::string name = dir.Write("long.orv", text);
    for (const AEAB::Line_Origin& origin : {AEAB::Line_Origin(name), AEAB::Line_Origin::In_Memory(text)}) {
        AEAB::Line_Source source(origin);
        ASSERT_TRUE(source.Next_Data_Line());
        ASSERT_TRUE(source.Next_Data_Line());
        try {
            source.Next_Item_Line();
            ADD_FAILURE() << "no error for a line beyond the bound";
        } catch (const Line_Reader::Line_Too_Long& e) {
            EXPECT_EQ(e.Message(), Line_Reader::Too_Long_Text(origin.Name()));
        }
    }
}
