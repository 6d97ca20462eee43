// File patterns of parameters, list-file names and the walk over the files of a pattern or a
// list file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "handlers/directory/scale_dir.hpp"
#include "support/temporary_directory.hpp"

using Strings = std::vector<std::string>;

TEST(ScaleDir, FilePatternOfAParameter) {
    struct Case { const char* name; const char* pattern; };
    const Case cases[] = {
        {"", "*.orv"}, {"sub/", "sub/*.orv"}, {"*", "*"}, {"@list", "@list"}, {"c*", "c*.orv"},
        {"a.kbm", "a.kbm"}, {"*.*", "*.*"}, {"sub/x", "sub/x.orv"},
    };
    for (const Case& c : cases) EXPECT_EQ(Scale_Dir::File_Pattern(c.name, "orv"), c.pattern) << c.name;
}

TEST(ScaleDir, ListFileName) {
    EXPECT_EQ(Scale_Dir::List_File_Name("@mine"), "mine.lst");
    EXPECT_EQ(Scale_Dir::List_File_Name("@\"my list.txt\""), "my list.txt");
    EXPECT_EQ(Scale_Dir::List_File_Name("@dir.lst"), "dir.lst");
}

TEST(ScaleDir, WalksAListFileOrTheNamesOfADirectory) {
    Temporary_Directory dir;
    for (const char* name : {"b.orv", "a.orv", "c.txt", ".hidden.orv"}) dir.Write(name, "");
    std::filesystem::create_directory(dir.File("sub"));
    dir.Write("sub/d.orv", "");
    dir.Write("names.lst", "first extra words\n\n  indented.orv\n! comment\nsecond.kbm\r\nsub/ a folder\nthird\n");

    auto walk = [](const std::string& pattern, size_t limit = 100) {
        Strings names;
        Scale_Dir::For_Each_File(pattern, [&](const std::string& name) {
            names.push_back(name);
            return names.size() < limit;
        });
        return names;
    };
    const std::string d = dir.Path().string();
    EXPECT_EQ(walk(d + "/*.orv"), (Strings{d + "/a.orv", d + "/b.orv"}));
    EXPECT_EQ(walk(d + "/*.orv", 1), (Strings{d + "/a.orv"}));
    EXPECT_EQ(walk(d + "/sub/*"), (Strings{d + "/sub/d.orv"}));
    EXPECT_EQ(walk(d + "/*.mid"), Strings{});
    EXPECT_EQ(walk(d + "/none/*.orv"), Strings{});
    // A folder's word ("sub/") names no file: the walk passes no empty name for it.
    EXPECT_EQ(walk("@\"" + d + "/names\""), (Strings{"first.orv", "second.kbm", "third.orv"}));
    EXPECT_THROW(walk("@" + d + "/missing"), Scale_Dir::LIST_ERROR);

    // The current directory when the pattern names none.
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    EXPECT_EQ(walk(""), (Strings{"a.orv", "b.orv", "c.txt", "names.lst", "sub"}));
    std::filesystem::current_path(old);
}
