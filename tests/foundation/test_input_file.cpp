#include <gtest/gtest.h>

#include <string>

#include "foundation/input_file.hpp"
#include "support/temporary_directory.hpp"

// The stream reads what std::ifstream reads: every byte, lines across its buffer's end, a last
// line without its line end.
TEST(InputFile, ReadsTheWholeFileAcrossItsBuffer) {
    Temporary_Directory dir;
    std::string content;
    for (int i = 0; i < 2000; ++i) content += "line " + std::to_string(i) + (i % 7 == 0 ? "\r\n" : "\n");
    content += std::string(10000, 'x') + "\n" + std::string("a\0b", 3) + "\nlast";
    const std::string name = dir.Write("big.txt", content);

    Input_File::Stream file(name);
    ASSERT_TRUE(file.Is_Open());
    std::string line, read;
    while (std::getline(file.In(), line)) read += line + "\n";
    EXPECT_FALSE(file.In().bad());
    EXPECT_EQ(read, content + "\n");
}

TEST(InputFile, AMissingFileIsNotOpenAndADirectoryFailsToRead) {
    Temporary_Directory dir;
    Input_File::Stream missing(dir.File("nowhere"));
    EXPECT_FALSE(missing.Is_Open());
    std::string line;
    EXPECT_FALSE(std::getline(missing.In(), line));

    Input_File::Stream directory(dir.Path().string());
    ASSERT_TRUE(directory.Is_Open());
    EXPECT_FALSE(std::getline(directory.In(), line));
    EXPECT_TRUE(directory.In().bad());
}
