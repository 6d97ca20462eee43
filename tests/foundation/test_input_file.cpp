#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/input_file.hpp"
#include "support/temporary_directory.hpp"

namespace {

std::string Read_All_Lines(Input_File::Stream& file) {
    std::string line, read;
    while (file.Read_Line(line)) read += line + "|";
    return read;
}

std::string Getline_All_Lines(const std::string& name) {
    std::ifstream stream(name, std::ios::binary);
    std::string line, read;
    while (std::getline(stream, line)) read += line + "|";
    return read;
}

}  // namespace

// The lines are those that std::getline reads: every byte, lines across the buffer's end, CR
// kept, an empty line, a last line without its line end, none after a final line end.
TEST(InputFile, ReadsTheLinesThatGetlineReads) {
    Temporary_Directory dir;
    std::string content;
    for (int i = 0; i < 2000; ++i) content += "line " + std::to_string(i) + (i % 7 == 0 ? "\r\n" : "\n");
    content += std::string(10000, 'x') + "\n\n" + std::string("a\0b", 3) + "\nlast";
    const std::vector<std::string> contents = {content, content + "\n", "", "\n", "only", std::string(8191, 'y') + "\n",
                                               std::string(8192, 'z'), std::string(8193, 'w') + "\nv"};
    for (size_t k = 0; k < contents.size(); ++k) {
        const std::string name = dir.Write("file" + std::to_string(k) + ".txt", contents[k]);
        Input_File::Stream file(name);
        ASSERT_TRUE(file.Is_Open());
        EXPECT_EQ(Read_All_Lines(file), Getline_All_Lines(name)) << k;
        std::string line = "kept?";
        EXPECT_FALSE(file.Read_Line(line));  // and stays at the end
        EXPECT_EQ(line, "");
    }
}

TEST(InputFile, AMissingFileIsNotOpenAndADirectoryFailsToRead) {
    Temporary_Directory dir;
    Input_File::Stream missing(dir.File("nowhere"));
    EXPECT_FALSE(missing.Is_Open());
    std::string line;
    EXPECT_FALSE(missing.Read_Line(line));

    Input_File::Stream directory(dir.Path().string());
    ASSERT_TRUE(directory.Is_Open());
    EXPECT_THROW(directory.Read_Line(line), DEVICE_ERROR);
}
