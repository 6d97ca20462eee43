// The file reader of many small files: its lines are those of the one line reader, with its bound
// on a line and its checks for a stop, from a file or from a text in memory.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/input_file.hpp"
#include "foundation/line_reader.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Line_Reader::Max_Line_Length;

std::string Read_All_Lines(Input_File::Stream& file) {
    std::string line, read;
    while (file.Read_Line(line)) read += line + "|";
    return read;
}

// The same lines as views: Next_Line, which copies no line that lies whole in the buffer.
std::string Next_All_Lines(Input_File::Stream& file) {
    std::string_view line;
    std::string read;
    while (file.Next_Line(line)) read += std::string(line) + "|";
    return read;
}

std::string Line_Reader_Lines(const std::string& name) {
    std::ifstream stream(name, std::ios::binary);
    std::string line, read;
    while (Line_Reader::Get_Line(stream, line, name)) read += line + "|";
    return read;
}

class InputFile : public ::testing::Test {
protected:
    void TearDown() override {
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
    }
    Temporary_Directory dir;
};

}  // namespace

// The lines are those that the line reader reads: every byte, lines across the buffer's end, CR
// LF line ends, an empty line, a last line without its line end, none after a final line end; a
// text in memory reads as the file of that content.
TEST_F(InputFile, ReadsTheLinesThatTheLineReaderReads) {
    std::string content;
    for (int i = 0; i < 2000; ++i) content += "line " + std::to_string(i) + (i % 7 == 0 ? "\r\n" : "\n");
    content += std::string(10000, 'x') + "\n\n" + std::string("a\0b", 3) + "\nlast";
    const std::vector<std::string> contents = {content,
                                               content + "\n",
                                               "",
                                               "\n",
                                               "only",
                                               "cr\r",
                                               std::string(8191, 'y') + "\r\n",
                                               std::string(8192, 'z'),
                                               std::string(8193, 'w') + "\nv"};
    for (size_t k = 0; k < contents.size(); ++k) {
        const std::string name = dir.Write("file" + std::to_string(k) + ".txt", contents[k]);
        Input_File::Stream file(name);
        ASSERT_TRUE(file.Is_Open());
        const std::string expected = Line_Reader_Lines(name);
        EXPECT_EQ(Read_All_Lines(file), expected) << k;
        std::string line = "kept?";
        EXPECT_FALSE(file.Read_Line(line));  // and stays at the end
        EXPECT_EQ(line, "");
        Input_File::Stream memory(contents[k], Input_File::Stream::In_Memory{}, name);
        EXPECT_EQ(Read_All_Lines(memory), expected) << k;
        Input_File::Stream file_views(name), memory_views(contents[k], Input_File::Stream::In_Memory{}, name);
        EXPECT_EQ(Next_All_Lines(file_views), expected) << k;
        EXPECT_EQ(Next_All_Lines(memory_views), expected) << k;
        std::string_view view = "kept?";
        EXPECT_FALSE(file_views.Next_Line(view));
        EXPECT_EQ(view, "");
    }
    // Views and copied lines mixed read each line once, in order.
    const std::string name = dir.Write("mixed.txt", content);
    Input_File::Stream mixed(name);
    std::string line, read;
    std::string_view view;
    for (int k = 0;; ++k) {
        if (k % 2 == 0 ? !mixed.Next_Line(view) : !mixed.Read_Line(line)) break;
        read += std::string(k % 2 == 0 ? view : std::string_view(line)) + "|";
    }
    EXPECT_EQ(read, Line_Reader_Lines(name));
}

TEST_F(InputFile, AMissingFileIsNotOpenAndADirectoryFailsToRead) {
    const std::string nowhere = dir.File("nowhere"), folder = dir.Path().string();
    Input_File::Stream missing(nowhere);
    EXPECT_FALSE(missing.Is_Open());
    std::string line;
    EXPECT_FALSE(missing.Read_Line(line));

    Input_File::Stream directory(folder);
    ASSERT_TRUE(directory.Is_Open());
    EXPECT_THROW(directory.Read_Line(line), DEVICE_ERROR);
}

// A line at the bound is read (with either line end); one character more is refused naming the
// file or the text in memory, as is a device without line ends, whose read stays within the bound.
TEST_F(InputFile, ALineBeyondTheBoundIsRefusedNamingTheFile) {
    const std::string longest(Max_Line_Length, 'x');
    for (const std::string& end : {std::string("\n"), std::string("\r\n")}) {
        const std::string text = longest + end + "next" + end;
        const std::string bound = dir.Write("bound.txt", text);
        Input_File::Stream file(bound);
        EXPECT_EQ(Read_All_Lines(file), longest + "|next|");
        Input_File::Stream file_views(bound), memory_views(text, Input_File::Stream::In_Memory{});
        EXPECT_EQ(Next_All_Lines(file_views), longest + "|next|");
        EXPECT_EQ(Next_All_Lines(memory_views), longest + "|next|");
    }
    for (const std::string& text : {longest + "y\n", longest + "y", longest + "\r\r\n", "3/2\n" + longest + "  "}) {
        const std::string name = dir.Write("long.txt", text);
        Input_File::Stream file(name);
        Input_File::Stream memory(text, Input_File::Stream::In_Memory{}, "memory.orv");
        std::string line;
        if (text.starts_with("3/2")) {
            ASSERT_TRUE(file.Read_Line(line));
            ASSERT_TRUE(memory.Read_Line(line));
        }
        try {
            file.Read_Line(line);
            ADD_FAILURE() << "no error for a line beyond the bound";
        } catch (const Line_Reader::Line_Too_Long& e) {
            EXPECT_EQ(e.Message(), "Line longer than 1048576 characters in file " + name);
        }
        try {
            memory.Read_Line(line);
            ADD_FAILURE() << "no error for a line beyond the bound";
        } catch (const Line_Reader::Line_Too_Long& e) {
            EXPECT_EQ(e.Message(), "Line longer than 1048576 characters in file memory.orv");
        }
        // The same of the lines as views.
        Input_File::Stream file_views(name);
        Input_File::Stream memory_views(text, Input_File::Stream::In_Memory{}, "memory.orv");
        std::string_view view;
        if (text.starts_with("3/2")) {
            ASSERT_TRUE(file_views.Next_Line(view));
            ASSERT_TRUE(memory_views.Next_Line(view));
        }
        EXPECT_THROW(file_views.Next_Line(view), Line_Reader::Line_Too_Long);
        try {
            memory_views.Next_Line(view);
            ADD_FAILURE() << "no error for a line beyond the bound";
        } catch (const Line_Reader::Line_Too_Long& e) {
            EXPECT_EQ(e.Message(), "Line longer than 1048576 characters in file memory.orv");
        }
    }
    const std::string zero_name = "/dev/zero";
    Input_File::Stream zero(zero_name);
    ASSERT_TRUE(zero.Is_Open());
    std::string line;
    EXPECT_THROW(zero.Read_Line(line), Line_Reader::Line_Too_Long);
    EXPECT_LE(line.size(), Max_Line_Length + 1) << "memory stays within the bound";
}

TEST_F(InputFile, AStopEndsALongRead) {
    Control_C::Enable();
    Control_C::Request_Break();
    const std::string zero_name = "/dev/zero";
    Input_File::Stream zero(zero_name);
    std::string line;
    EXPECT_THROW(zero.Read_Line(line), Control_C::Control_C);
    EXPECT_LT(line.size(), Max_Line_Length) << "the stop came before the bound";
    Control_C::Disable();
}
