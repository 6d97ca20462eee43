/*
 * Checks the splitting, completing and joining of file names, mostly against tables of expected
 * results. Positions follow the numbering of the view passed in, which starts at 1 for a plain
 * string, and the parts returned keep that numbering. The checks are of the EXPECT kind, so a
 * failing row prints its input and the loop goes on.
 */
#include <gtest/gtest.h>

#include "foundation/file_name_utilities.hpp"

using namespace File_Name_Utilities;

TEST(FileNames, PartsOfANameKeepItsIndices) {
    struct Case {
        Text_View name;
        int name_start;
        const char* simple;
        const char* directory;
        int dot;
        const char* extension;
        int extension_first;
    };
    // Without a dot in the simple name, the dot index is 0 and the empty extension starts one past
    // the end: "dir.d/name" has 10 characters, hence 11. Backslash and colon separate nothing. The
    // last view starts at 10, so its c is at 10 + 3 = 13.
    const Case cases[] = {
        {"/home/scales/major.orv", 14, "major.orv", "/home/scales/", 19, "orv", 20},
        {"dir.d/name", 7, "name", "dir.d/", 0, "", 11},
        {"major.orv", 1, "major.orv", "", 6, "orv", 7},
        {"name.", 1, "name.", "", 5, "", 6},
        {"scales/", 8, "", "scales/", 0, "", 8},
        {"", 1, "", "", 0, "", 1},
        {"C:major.orv", 1, "C:major.orv", "", 8, "orv", 9},
        {"a\\b.c", 1, "a\\b.c", "", 4, "c", 5},
        {"x.tar.gz", 1, "x.tar.gz", "", 6, "gz", 7},
        {Text_View("ab/c.d", 10), 13, "c.d", "ab/", 14, "d", 15},
    };
    for (const Case& c : cases) {
        const std::string what = c.name.Str();
        EXPECT_EQ(Name_Start(c.name), c.name_start) << what;
        EXPECT_EQ(Simple_Name(c.name).Chars(), c.simple) << what;
        EXPECT_EQ(Simple_Name(c.name).First(), c.name_start) << what;
        EXPECT_EQ(Simple_Name_Length(c.name), static_cast<int>(std::string(c.simple).size())) << what;
        EXPECT_EQ(Directory_Part(c.name).Chars(), c.directory) << what;
        EXPECT_EQ(Directory_Part(c.name).First(), c.name.First()) << what;
        EXPECT_EQ(Dot_Index(c.name), c.dot) << what;
        EXPECT_EQ(Extension(c.name).Chars(), c.extension) << what;
        EXPECT_EQ(Extension(c.name).First(), c.extension_first) << what;
    }
}

TEST(FileNames, Extensions) {
    // With false as third argument case is ignored; with true it counts.
    EXPECT_TRUE(Has_Extension("Major.ORV", "orv", false));
    EXPECT_FALSE(Has_Extension("Major.ORV", "orv", true));
    EXPECT_TRUE(Has_Extension("Major.orv", "orv"));
    EXPECT_FALSE(Has_Extension("Major.orvx", "orv"));
    EXPECT_TRUE(Has_Extension("dir.orv/name", ""));
    EXPECT_FALSE(Has_Extension("dir.orv/name", "orv"));

    struct Case { const char* name; const char* result; };
    // A trailing dot counts as an extension already given, so "name." stays. Without a simple name
    // the result is empty, directory included.
    const Case cases[] = {
        {"dir.d/name", "dir.d/name.orv"},
        {"name.", "name."},
        {"major.kbm", "major.kbm"},
        {"major", "major.orv"},
        {"", ""},
        {"scales/", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Add_Default_Extension(c.name, "orv"), c.result) << c.name;
}

TEST(FileNames, Compose) {
    struct Case { const char* directory; const char* name; const char* result; };
    // A name starting with a slash replaces the directory. "./" steps in the name are dropped, so
    // "." with "./a/./b.orv" gives "./a/b.orv".
    const Case cases[] = {
        {"/home/scales", "major.orv", "/home/scales/major.orv"},
        {"/home/scales/", "major.orv", "/home/scales/major.orv"},
        {"/home/scales", "/tmp/x.orv", "/tmp/x.orv"},
        {"", "major.orv", "major.orv"},
        {"", "", ""},
        {"/home/scales", "", "/home/scales/"},
        {"/home/scales/", "", "/home/scales/"},
        {".", "./a/./b.orv", "./a/b.orv"},
        {"data", "sub/x.par", "data/sub/x.par"},
        {"C:", "x.orv", "C:/x.orv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compose(c.directory, c.name), c.result) << c.directory << " + " << c.name;
}

TEST(FileNames, Wildcards) {
    // The percent sign counts as a wildcard too.
    for (const char* yes : {"*.orv", "a%b", "scale?.orv"}) EXPECT_TRUE(Has_Wildcards(yes)) << yes;
    for (const char* no : {"major.orv", "", "/home/x"}) EXPECT_FALSE(Has_Wildcards(no)) << no;
}
