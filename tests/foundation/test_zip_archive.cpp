// Zip archives read through the library: entry count and comment, and the failure to open what
// is not an archive.
#include <gtest/gtest.h>

#include <string>

#include "foundation/zip_archive.hpp"
#include "support/temporary_directory.hpp"
#include "support/zip_bytes.hpp"

TEST(ZipArchive, EntryCountAndComment) {
    Temporary_Directory dir;
    const std::string name = dir.Write(
        "scales.zip", Zip_Bytes::Archive({{"a.orv", "! a.orv\n"}, {"sub/b.orv", "! b.orv\n"}, {"c.txt", ""}},
                                         "Scales of \xE9t\xE9"));
    const Zip_Archive::Archive archive(name);
    EXPECT_EQ(archive.Entry_Count(), 3);
    EXPECT_EQ(archive.Comment(), "Scales of \xE9t\xE9") << "the comment's own bytes";

    const Zip_Archive::Archive empty(dir.Write("empty.zip", Zip_Bytes::Archive({}, "")));
    EXPECT_EQ(empty.Entry_Count(), 0);
    EXPECT_EQ(empty.Comment(), "");
}

TEST(ZipArchive, WhatIsNoArchiveCannotBeOpened) {
    Temporary_Directory dir;
    const std::string whole = Zip_Bytes::Archive({{"a.orv", "! a.orv\n"}}, "");
    for (const std::string& bytes : {std::string(), std::string("not an archive at all"), whole.substr(0, whole.size() - 10)}) {
        const std::string name = dir.Write("bad.zip", bytes);
        EXPECT_THROW(Zip_Archive::Archive{name}, Zip_Archive::ARCHIVE_OPEN_ERROR) << bytes.size() << " bytes";
    }
    EXPECT_THROW(Zip_Archive::Archive{dir.File("missing.zip")}, Zip_Archive::ARCHIVE_OPEN_ERROR);
}
