/*
 * Writes small parameter files and checks what the Parameter_Input readers return for them, from
 * raw data lines up to defaulted and strict numbers. The fixture supplies the files, and its
 * Data_Lines helper reduces a whole file to the lines that survive comment removal and splitting.
 * The readers share a position in a File_Type, so the order of calls in a test is the order of
 * lines in its file. A File_Type has to be closed before it is opened again, which is why the
 * tests close it even after an expected exception. One test needs no files and compares two ways
 * of taking pieces from string streams.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/parameter_input.hpp"
#include "support/temporary_directory.hpp"

using namespace Parameter_Input;

namespace {

// Writes parameter files into a fresh temporary directory, removed at the end of the test.
class ParameterFiles : public ::testing::Test {
protected:
    // The counter goes up before the name is built, so the files are f1.par, f2.par and so on, and
    // a second file in one test doesn't overwrite the first.
    std::string Write(const std::string& content) {
        return dir_.Write("f" + std::to_string(++count_) + ".par", content);
    }

    // Every data line of a file with the given content.
    std::vector<std::string> Data_Lines(const std::string& content) {
        // The loop ends when the optional is empty, not when the string is: an empty data line is
        // collected like any other.
        File_Type file;
        Open_File(file, Write(content));
        std::vector<std::string> lines;
        while (auto line = Get_Data_Line(file)) lines.push_back(*line);
        Close_File(file);
        return lines;
    }

    Temporary_Directory dir_;
    int count_ = 0;
};

using Lines = std::vector<std::string>;

}  // namespace

// Only a "!" in the first column makes a comment. A leading "!!" is data and loses one "!", so
// "!!abc" gives "!abc", while " !x" comes through unchanged. A CR before the LF is not part of the
// line.
TEST_F(ParameterFiles, LineClasses) {
    struct Case { const char* what; std::string content; Lines lines; };
    const Case cases[] = {
        {"comments only", "! one\n!\n!x\n", {}},
        {"empty file", "", {}},
        {"double bang", "!!\n!!abc\n", {"!", "!abc"}},
        {"empty lines are data", "a\n\n!c\nb\n", {"a", "", "b"}},
        {"blank then bang", " !x\n", {" !x"}},
        {"no final line end", "a\nb", {"a", "b"}},
        {"cr lf", "a\r\n! c\r\n\r\nb\r\n", {"a", "", "b"}},
        {"bang bang cr lf", "!!\r\n", {"!"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Data_Lines(c.content), c.lines) << c.what;
}

TEST_F(ParameterFiles, LongLinesComeInPiecesOf256) {
    const std::string a300(300, 'a'), b256(256, 'b'), c256(256, 'c');
    // 300 characters come as 256 + 44, and the next line starts a piece of its own.
    EXPECT_EQ(Data_Lines(a300 + "\nz\n"), (Lines{std::string(256, 'a'), std::string(44, 'a'), "z"}));
    // A line that fills its last piece exactly is not followed by an empty piece, whether it ends
    // in CR LF or, as with the 512 characters below, in LF.
    EXPECT_EQ(Data_Lines(b256 + "\r\nz\n"), (Lines{b256, "z"}));
    EXPECT_EQ(Data_Lines(c256 + c256 + "\n"), (Lines{c256, c256}));
    // A continuation piece is data even when it begins with "!".
    EXPECT_EQ(Data_Lines(std::string(256, 'x') + "!rest\n"), (Lines{std::string(256, 'x'), "!rest"}));
}

// Pieces count characters in the line's form: 256 characters of a UTF-8 line (of up to four bytes
// each), never a part of one; a Latin-1 line keeps a byte a character.
TEST_F(ParameterFiles, PiecesOfALongLineCountItsCharacters) {
    std::string euros, latin1(300, '\xE9');
    // Each of these characters takes three bytes, so the 900-byte line is cut after 3 * 256 = 768
    // bytes, leaving 44 characters in 132 bytes.
    for (int i = 0; i < 300; ++i) euros += "\xE2\x82\xAC";
    EXPECT_EQ(Data_Lines(euros + "\nz\n"), (Lines{euros.substr(0, 3 * 256), euros.substr(3 * 256), "z"}));
    EXPECT_EQ(Data_Lines(latin1 + "\n"), (Lines{latin1.substr(0, 256), latin1.substr(256)}));
    // The four-byte character is number 256, so the first piece holds 255 + 4 = 259 bytes and only
    // "b" is left over.
    const std::string mixed = std::string(255, 'a') + "\xF0\x9D\x84\x9E" + "b";  // 257 characters
    EXPECT_EQ(Data_Lines(mixed + "\n"), (Lines{mixed.substr(0, 259), "b"}));
}

TEST(PieceViews, GiveThePiecesAndDataLinesOfThePiecesOfTheirOwn) {
    // The views keep the reader's line: a short line after a long one, pieces across the capacity
    // and comments of every length give what the pieces of their own give.
    const std::string long_line(600, 'x'), long_comment = "!" + std::string(599, 'c');
    const std::string texts[] = {
        "",
        "! one\n!\n!x\n",
        "!!\n!!abc\n!!\r\n",
        "a\n\n!c\nb\n",
        " !x\nno final line end",
        "a\r\n! c\r\n\r\nb\r\n",
        long_line + "\nshort\n" + long_comment + "\n!\nz",
        std::string(255, 'a') + "\n" + std::string(256, 'b') + "\n" + std::string(257, 'c') + "\n!" +
            std::string(255, 'd') + "\n!" + std::string(256, 'e') + "\r\n",
        std::string(256, 'x') + "!rest\n" + std::string(512, '!') + "\n\r\n",
    };
    for (const size_t capacity : {size_t{1}, size_t{2}, size_t{128}, size_t{256}}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(testing::Message() << "capacity " << capacity << ", text of " << text.size() << " bytes");
            // Each reader has its own stream over the same text, so neither moves the other's
            // position.
            std::istringstream own_in(text), view_in(text);
            Piece_Reader own(capacity), view(capacity);
            for (;;) {
                const std::optional<Piece_Reader::Piece> piece = own.Next_Piece(own_in);
                const std::optional<Piece_Reader::Piece_View> seen = view.Next_View(view_in);
                // Both must end in the same round. The assertion stops the test on a mismatch,
                // which also keeps the dereference of seen below valid.
                ASSERT_EQ(piece.has_value(), seen.has_value());
                if (!piece) break;
                EXPECT_EQ(piece->text, seen->text);
                EXPECT_EQ(piece->line_start, seen->line_start);
            }
            // The second pass starts again from new streams and readers, this time with comments
            // removed.
            std::istringstream own_lines_in(text), view_lines_in(text);
            Piece_Reader own_lines(capacity), view_lines(capacity);
            for (;;) {
                const std::optional<std::string> line =
                    Data_Line_Of([&] { return own_lines.Next_Piece(own_lines_in); });
                const std::optional<std::string> seen = Get_Data_Line(view_lines, view_lines_in);
                ASSERT_EQ(line, seen);
                if (!line) break;
            }
        }
    }
}

TEST_F(ParameterFiles, ReadLineAndReadInteger) {
    File_Type file;
    // Each read uses up one data line even when it returns the default, so the expectations follow
    // the lines one by one. Text after the number is ignored ("12 cents" gives 12), and zero and
    // negative values count as unusable.
    Open_File(file, Write("! header\n12 cents\n\n0\n-3\n  +7\nx1\n99999999999\n 2147483647\nlast\n"));
    EXPECT_EQ(Read_Integer(file, -1), 12);
    EXPECT_EQ(Read_Integer(file, -1), -1);  // empty line
    EXPECT_EQ(Read_Integer(file, -1), -1);  // 0
    EXPECT_EQ(Read_Integer(file, -1), -1);  // -3
    EXPECT_EQ(Read_Integer(file, -1), 7);
    EXPECT_EQ(Read_Integer(file, -1), -1);  // x1
    EXPECT_EQ(Read_Integer(file, -1), -1);  // too large
    EXPECT_EQ(Read_Integer(file, -1), 2147483647);
    EXPECT_EQ(Read_Line(file, "default"), "last");
    EXPECT_EQ(Read_Line(file, "default"), "default");
    EXPECT_EQ(Read_Integer(file, 5), 5);
    Close_File(file);

    // An empty data line is a value, not the end of the file, so the default isn't used.
    File_Type empty_line;
    Open_File(empty_line, Write("!c\n\n"));
    EXPECT_EQ(Read_Line(empty_line, "default"), "");
    Close_File(empty_line);

    // Read_Line on a file that was never opened gives the default, whereas Get_Data_Line throws
    // USE_ERROR in that state.
    File_Type closed;
    EXPECT_EQ(Read_Line(closed, "default"), "default");
}

TEST_F(ParameterFiles, SkipLines) {
    File_Type file;
    Open_File(file, Write("a\n!c\nb\nc\n"));
    // The count is of data lines: "a" and "b" are skipped, and the comment between them doesn't
    // count.
    Skip_Lines(file, 2);
    EXPECT_EQ(Read_Line(file, ""), "c");
    Close_File(file);

    Open_File(file, Write("only\n"));
    EXPECT_THROW(Skip_Lines(file, 2), USE_ERROR);
    Close_File(file);

    Open_File(file, Write("a\nb\n"));
    // A count of 0 throws too, but by then both lines have been used up, as the next read shows.
    EXPECT_THROW(Skip_Lines(file, 0), USE_ERROR);
    EXPECT_FALSE(Get_Data_Line(file).has_value());
    Close_File(file);
}

TEST_F(ParameterFiles, OpenAndUseErrors) {
    File_Type file;
    // A failed open leaves the object closed, so reading throws and the same object can still be
    // opened.
    EXPECT_THROW(Open_File(file, dir_.File("missing.par")), NAME_ERROR);
    EXPECT_THROW(Get_Data_Line(file), USE_ERROR);
    Open_File(file, Write("x\n"));
    // The second file exists, so the error comes from the object being open already. The first
    // file stays open, or the close below would throw.
    EXPECT_THROW(Open_File(file, Write("y\n")), USE_ERROR);
    Close_File(file);
    EXPECT_THROW(Close_File(file), USE_ERROR);
    // A closed file can be opened again.
    Open_File(file, Write("again\n"));
    EXPECT_EQ(Read_Line(file, ""), "again");
    Close_File(file);
}

TEST_F(ParameterFiles, NumberLines) {
    File_Type file;
    Open_File(file, Write("! numbers\n1200\n  -0.5 cents\n1.2E3\n+.5\n5.x\n7e\n-12 and more\n2147483647\n-2147483648\n"));
    // A number ends where its valid part ends: "5.x" gives 5 and "7e" gives 7, the unfinished
    // exponent being ignored.
    for (double expected : {1200.0, -0.5, 1200.0, 0.5, 5.0, 7.0}) EXPECT_EQ(Get_Real_Value(file, 0.0), expected);
    EXPECT_EQ(Get_Discrete_Value(file, 0), -12);
    EXPECT_EQ(Get_Discrete_Value(file, 0), INT32_MAX);
    EXPECT_EQ(Get_Discrete_Value(file, 0), INT32_MIN);
    // At the end of the file: the default.
    EXPECT_EQ(Get_Real_Value(file, -1.5), -1.5);
    EXPECT_EQ(Get_Discrete_Value(file, 9), 9);
    Close_File(file);

    // real chooses the reader and empty the expected exception: END_ERROR for a blank line,
    // DATA_ERROR for text that gives no value in range.
    struct Case { const char* line; bool real; bool empty; };
    // 2147483648 and -2147483649 lie just outside 32 bits, 1E999 is beyond a double, and "- 5"
    // fails because a blank parts the sign from its digit.
    const Case faults[] = {
        {"", true, true},     {"   ", true, true},  {"abc", true, false}, {"-", true, false},
        {".", true, false},   {"1E999", true, false}, {"", false, true},  {"x9", false, false},
        {"2147483648", false, false}, {"-2147483649", false, false}, {"- 5", false, false},
    };
    for (const Case& c : faults) {
        SCOPED_TRACE(c.line);
        Open_File(file, Write(std::string(c.line) + "\n"));
        if (c.empty) {
            EXPECT_THROW(c.real ? Get_Real_Value(file, 0.0) : Get_Discrete_Value(file, 0), END_ERROR);
        } else {
            EXPECT_THROW(c.real ? Get_Real_Value(file, 0.0) : Get_Discrete_Value(file, 0), DATA_ERROR);
        }
        // The exception leaves the file open, so without this close the next round's Open_File
        // would throw.
        Close_File(file);
    }
}
