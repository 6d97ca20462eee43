// The one line reader: line ends, its bound on a line, a device without line ends, and a stop
// during a long read; and the data-file reader on top of it cutting a long line into pieces.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/parameter_input.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Line_Reader::Max_Line_Length;
using Lines = std::vector<std::string>;

struct File_Closer {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// Every line of Name, read once through each of the reader's two forms; both must agree.
Lines Read_Both(const std::string& name) {
    Lines from_file;
    std::unique_ptr<std::FILE, File_Closer> file(std::fopen(name.c_str(), "rb"));
    for (std::string line; Line_Reader::Get_Line(file.get(), line, name);) from_file.push_back(line);
    Lines from_stream;
    std::ifstream stream(name, std::ios::binary);
    for (std::string line; Line_Reader::Get_Line(stream, line, name);) from_stream.push_back(line);
    EXPECT_EQ(from_file, from_stream);
    return from_file;
}

class LineReader : public ::testing::Test {
protected:
    void TearDown() override {
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
    }
    Temporary_Directory dir;
};

TEST_F(LineReader, LineEndsAreLfOrCrLfAndTheLastLineNeedsNone) {
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"last", {"last"}},
        {std::string("nul\0inside\n", 11), {std::string("nul\0inside", 10)}},
    };
    for (const auto& c : cases) EXPECT_EQ(Read_Both(dir.Write("f.txt", c.text)), c.lines) << c.text;
}

TEST_F(LineReader, ALineAtTheBoundIsReadAndOneCharacterMoreIsRefusedNamingTheFile) {
    const std::string longest(Max_Line_Length, 'x');
    EXPECT_EQ(Read_Both(dir.Write("lf.txt", longest + "\nnext\n")), (Lines{longest, "next"}));
    EXPECT_EQ(Read_Both(dir.Write("crlf.txt", longest + "\r\nnext\r\n")), (Lines{longest, "next"}));
    EXPECT_EQ(Read_Both(dir.Write("end.txt", longest)), (Lines{longest}));

    // Each text, and the lines read from it before the refused one.
    const struct {
        std::string text;
        Lines before;
    } cases[] = {
        {longest + "y\n", {}},
        {longest + "y", {}},
        {longest + "\r\r\n", {}},
        {" 3/2\n" + std::string(Max_Line_Length + 5, ' '), {" 3/2"}},
    };
    for (const auto& c : cases) {
        const std::string name = dir.Write("long.txt", c.text);
        std::unique_ptr<std::FILE, File_Closer> file(std::fopen(name.c_str(), "rb"));
        std::ifstream stream(name, std::ios::binary);
        for (const std::string& expected : c.before) {
            std::string line;
            ASSERT_TRUE(Line_Reader::Get_Line(file.get(), line, name));
            EXPECT_EQ(line, expected);
            ASSERT_TRUE(Line_Reader::Get_Line(stream, line, name));
            EXPECT_EQ(line, expected);
        }
        std::string line;
        try {
            Line_Reader::Get_Line(stream, line, name);
            ADD_FAILURE() << "no error for a line beyond the bound";
        } catch (const Line_Reader::Line_Too_Long& e) {
            EXPECT_EQ(e.Message(), "Line longer than 1048576 characters in file " + name);
        }
        EXPECT_THROW(Line_Reader::Get_Line(file.get(), line, name), Line_Reader::Line_Too_Long);
    }
}

TEST_F(LineReader, ADeviceWithoutLineEndsEndsAtTheBound) {
    std::unique_ptr<std::FILE, File_Closer> zero(std::fopen("/dev/zero", "rb"));
    ASSERT_TRUE(zero);
    std::string line;
    EXPECT_THROW(Line_Reader::Get_Line(zero.get(), line, "/dev/zero"), Line_Reader::Line_Too_Long);
    EXPECT_LE(line.size(), Max_Line_Length + 1) << "memory stays within the bound";

    std::ifstream stream("/dev/zero", std::ios::binary);
    EXPECT_THROW(Line_Reader::Get_Line(stream, line, "/dev/zero"), Line_Reader::Line_Too_Long);
}

TEST_F(LineReader, AStopEndsALongRead) {
    Control_C::Enable();
    Control_C::Request_Break();
    std::unique_ptr<std::FILE, File_Closer> zero(std::fopen("/dev/zero", "rb"));
    std::string line;
    EXPECT_THROW(Line_Reader::Get_Line(zero.get(), line, "/dev/zero"), Control_C::Control_C);
    EXPECT_LT(line.size(), Max_Line_Length) << "the stop came before the bound";
    Control_C::Disable();
}

TEST_F(LineReader, ADirectoryIsAFailedRead) {
    std::unique_ptr<std::FILE, File_Closer> directory(std::fopen(dir.Path().c_str(), "rb"));
    ASSERT_TRUE(directory);
    std::string line;
    EXPECT_THROW(Line_Reader::Get_Line(directory.get(), line, dir.Path().string()), DEVICE_ERROR);
    // The same through a stream, which opens on a directory too (it used to read for ever).
    std::ifstream stream(dir.Path(), std::ios::binary);
    ASSERT_TRUE(stream.is_open());
    EXPECT_THROW(Line_Reader::Get_Line(stream, line, dir.Path().string()), DEVICE_ERROR);
}

// A pitch line followed by almost a whole bound of blanks: the pieces of the data-file reader
// are the line cut every 256 characters, each character copied once (the cutting used to erase
// the front of the rest for every piece, which took time growing with the square of the length).
TEST_F(LineReader, TheDataFileReaderCutsALongLineIntoPieces) {
    const std::string blanks(Max_Line_Length - 4, ' ');
    const std::string name = dir.Write("long.par", " 3/2" + blanks + "\r\nnext\n");
    Parameter_Input::File_Type file;
    Parameter_Input::Open_File(file, name);
    std::string joined;
    size_t pieces = 0;
    std::string last;
    while (std::optional<std::string> piece = Parameter_Input::Get_Data_Line(file)) {
        last = *piece;
        if (last == "next") break;
        EXPECT_LE(last.size(), 256u);
        joined += last;
        ++pieces;
    }
    EXPECT_EQ(last, "next");
    EXPECT_EQ(joined, " 3/2" + blanks);
    EXPECT_EQ(pieces, Max_Line_Length / 256);
    Parameter_Input::Close_File(file);

    Parameter_Input::Open_File(file, dir.Write("longer.par", "a\n" + std::string(Max_Line_Length + 1, 'b') + "\n"));
    EXPECT_EQ(Parameter_Input::Get_Data_Line(file).value_or(""), "a");
    EXPECT_THROW(Parameter_Input::Get_Data_Line(file), Line_Reader::Line_Too_Long);
    Parameter_Input::Close_File(file);
}

}  // namespace
