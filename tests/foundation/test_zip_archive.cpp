// Zip archives read through the library: entry count and comment, the failure to open what is
// not an archive, the index and its keys, entries read byte for byte, traditional PKWARE
// decryption with the password asked once, and unpacking that never writes outside its target.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/zip_archive.hpp"
#include "support/python_zip.hpp"
#include "support/temporary_directory.hpp"
#include "support/zip_bytes.hpp"

namespace {

namespace fs = std::filesystem;

// Each byte value once, in rising order, so a reader that stops at a null byte or converts line
// ends or characters gives a different string. The counter is an int because an unsigned char
// could never reach 256 and the loop would not end.
std::string All_Bytes() {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes.push_back(static_cast<char>(c));
    return bytes;
}

std::vector<std::string> Keys(const std::vector<Zip_Archive::Entry>& entries) {
    std::vector<std::string> keys;
    for (const auto& e : entries) keys.push_back(e.key);
    return keys;
}

// Every file and directory under Root, as paths relative to it.
std::vector<std::string> Tree(const fs::path& root) {
    std::vector<std::string> paths;
    // The iterator lists a link to a directory but does not enter it by default, so a link shows
    // as one path without what lies behind it.
    for (const auto& item : fs::recursive_directory_iterator(root)) paths.push_back(item.path().lexically_relative(root).string());
    // Directory iteration has no defined order; sorting lets the tests compare with a written
    // list.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

TEST(ZipArchive, EntryCountAndComment) {
    Temporary_Directory dir;
    // The byte 0xE9 before a plain letter is not valid UTF-8, so a conversion of the comment on
    // the way would change it or fail. The entry in "sub" brings no entry for the directory
    // itself, hence a count of 3.
    const std::string name = dir.Write(
        "scales.zip", Zip_Bytes::Archive({{"a.orv", "! a.orv\n"}, {"sub/b.orv", "! b.orv\n"}, {"c.txt", ""}},
                                         "Scales of \xE9t\xE9"));
    const Zip_Archive::Archive archive(name);
    EXPECT_EQ(archive.Entry_Count(), 3);
    EXPECT_EQ(archive.Comment(), "Scales of \xE9t\xE9") << "the comment's own bytes";

    // No entries is still a valid archive: it opens and counts 0, unlike the zero-length file in
    // the next test.
    const Zip_Archive::Archive empty(dir.Write("empty.zip", Zip_Bytes::Archive({}, "")));
    EXPECT_EQ(empty.Entry_Count(), 0);
    EXPECT_EQ(empty.Comment(), "");
}

TEST(ZipArchive, WhatIsNoArchiveCannotBeOpened) {
    Temporary_Directory dir;
    const std::string whole = Zip_Bytes::Archive({{"a.orv", "! a.orv\n"}}, "");
    // With an empty comment the archive ends in the 22-byte end-of-central-directory record.
    // Cutting 10 bytes leaves that record incomplete, although the entry's own data is still
    // whole.
    for (const std::string& bytes : {std::string(), std::string("not an archive at all"), whole.substr(0, whole.size() - 10)}) {
        const std::string name = dir.Write("bad.zip", bytes);
        EXPECT_THROW(Zip_Archive::Archive{name}, Zip_Archive::ARCHIVE_OPEN_ERROR) << bytes.size() << " bytes";
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_THROW((Zip_Archive::Archive{Zip_Archive::Archive::From_Bytes{}, bytes}), Zip_Archive::ARCHIVE_OPEN_ERROR)
            << bytes.size() << " bytes in memory";
    }
    EXPECT_THROW(Zip_Archive::Archive{dir.File("missing.zip")}, Zip_Archive::ARCHIVE_OPEN_ERROR);
}

TEST(ZipArchive, IndexIsOrderedByUpperCaseNamesWithSlashes) {
    Temporary_Directory dir;
    const std::string name = dir.File("mixed.zip");
    ASSERT_TRUE(Python_Zip::Write(name, {{"b.orv", "b"},
                                         {"sub\\c.orv", "c"},
                                         {"A.orv", "a"},
                                         {"dir/", ""},
                                         {"link.orv", "/etc/passwd", true},
                                         {"\xC3\xA9t\xC3\xA9.orv", "e"}}));
    const Zip_Archive::Archive archive(name);
    const std::vector<Zip_Archive::Entry> index = archive.Index();
    // Keys are the names in upper case with backslashes turned into slashes, and the index is
    // sorted by them: "sub\c.orv" becomes "SUB/C.ORV" and comes after "LINK.ORV". The positions
    // used below follow from this order, so another entry in the archive can shift them.
    EXPECT_EQ(Keys(index), (std::vector<std::string>{"A.ORV", "B.ORV", "DIR/", "LINK.ORV", "SUB/C.ORV", "\xC3\xA9T\xC3\xA9.ORV"}))
        << "letters beyond ASCII keep their UTF-8 bytes";
    EXPECT_EQ(index[4].name, "sub\\c.orv") << "the name stays as stored";
    EXPECT_TRUE(index[2].directory);
    EXPECT_TRUE(index[3].symbolic_link);
    EXPECT_FALSE(index[0].directory || index[0].symbolic_link || index[0].encrypted);
    // "b.orv" was written first, so it leads here, while the sorted index starts with "A.ORV".
    EXPECT_EQ(Keys(archive.Entries()).front(), "B.ORV") << "Entries keep the directory's order";
}

TEST(ZipArchive, SafePaths) {
    struct Case {
        const char* name;
        bool safe;
    };
    // A ".." counts only as a whole path component, split at slashes or backslashes, so "a..b.orv"
    // passes. "sub/.." is refused even though it would lead back to the target itself, and so is
    // an empty name.
    for (const Case& c : std::vector<Case>{{"a.orv", true},
                                           {"sub/dir/a.orv", true},
                                           {"./a.orv", true},
                                           {"a..b.orv", true},
                                           {"dir/", true},
                                           {"", false},
                                           {"/tmp/a.orv", false},
                                           {"\\tmp\\a.orv", false},
                                           {"../a.orv", false},
                                           {"sub/../../a.orv", false},
                                           {"sub\\..\\a.orv", false},
                                           {"..", false},
                                           {"sub/..", false}})
        EXPECT_EQ(Zip_Archive::Is_Safe_Path(c.name), c.safe) << c.name;
}

TEST(ZipArchive, EntriesAreReadByteForByteAndWithinALimit) {
    Temporary_Directory dir;
    const std::string crlf = "line 1\r\nline 2\r\n";
    ASSERT_TRUE(Python_Zip::Write(dir.File("data.zip"), {{"bytes.bin", All_Bytes()}, {"text.orv", crlf}}));
    Zip_Archive::Archive archive(dir.File("data.zip"));
    const auto entries = archive.Entries();
    std::vector<std::string> told;
    Zip_Archive::Callbacks callbacks;
    callbacks.entry_info = [&](const Zip_Archive::Entry& e) { told.push_back(e.name); };
    // The limit is inclusive: 256 bytes pass with a limit of 256, and the same entry throws below
    // with 255.
    EXPECT_EQ(archive.Read(entries[0], callbacks, 256), All_Bytes());
    EXPECT_EQ(archive.Read(entries[1], callbacks, 1000), crlf) << "no text conversion";
    // Each successful read has reported its entry once, by its stored name. This is compared
    // before the read that fails, so the test leaves open whether a refused read reports too.
    EXPECT_EQ(told, (std::vector<std::string>{"bytes.bin", "text.orv"}));
    EXPECT_THROW(archive.Read(entries[0], callbacks, 255), Zip_Archive::ENTRY_ERROR);

    const Zip_Archive::Archive from_bytes(Zip_Archive::Archive::From_Bytes{}, dir.Read("data.zip"));
    EXPECT_EQ(from_bytes.Entry_Count(), 2);
}

TEST(ZipArchive, DamagedDataIsAnEntryError) {
    Temporary_Directory dir;
    std::string bytes = Zip_Bytes::Archive({{"a.orv", "! a scale file\n"}}, "");
    // The local header has 30 fixed bytes and is followed by the five of the name, so index 38 is
    // the fourth byte of the data. The size stays the same, so only the checksum can reveal the
    // change.
    bytes[30 + 5 + 3] ^= 0x20;  // a byte of the stored data: its checksum no longer matches
    Zip_Archive::Archive archive(dir.Write("damaged.zip", bytes));
    EXPECT_THROW(archive.Read(archive.Entries()[0], {}, 1000), Zip_Archive::ENTRY_ERROR);
    // The archive lies in the target directory itself, so the listing afterwards must hold just
    // the archive.
    EXPECT_THROW(archive.Extract_All(dir.Path().string(), {}), Zip_Archive::ENTRY_ERROR);
    EXPECT_EQ(Tree(dir.Path()), std::vector<std::string>{"damaged.zip"}) << "no file, no temporary file";

    // A compression method that the library does not know.
    std::string unknown = Zip_Bytes::Archive({{"a.orv", "! a scale file\n"}}, "");
    // The compression method is stored twice, at offset 8 of the local header and offset 10 of the
    // central directory header. Both are changed so that the two agree and the method itself is
    // what fails, not a mismatch between headers.
    const size_t central = unknown.find("PK\x01\x02");
    unknown[8] = unknown[central + 10] = 97;  // WavPack
    Zip_Archive::Archive odd(Zip_Archive::Archive::From_Bytes{}, unknown);
    EXPECT_THROW(odd.Read(odd.Entries()[0], {}, 1000), Zip_Archive::ENTRY_ERROR);
}

TEST(ZipArchive, EncryptedEntriesAskForThePasswordOncePerEntry) {
    Temporary_Directory dir;
    fs::create_directory(dir.Path() / "in");
    dir.Write("in/one.orv", "first\n");
    dir.Write("in/two.orv", All_Bytes());
    ASSERT_TRUE(Python_Zip::Write_Encrypted(dir.File("secret.zip"), dir.File("in"), {"one.orv", "two.orv"}, "secret"));

    Zip_Archive::Archive archive(dir.File("secret.zip"));
    const auto entries = archive.Index();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].encrypted);
    // Without a callback there is nobody to ask, and this ends in the same exception as a wrong
    // answer.
    EXPECT_THROW(archive.Read(entries[0], {}, 1000), Zip_Archive::WRONG_PASSWORD) << "no password callback";

    std::vector<std::string> answers{"wrong", "secret"};
    int asked = 0;
    Zip_Archive::Callbacks callbacks;
    // The counter also picks the answer, so a change that makes the archive ask a third time needs
    // a third answer in the list.
    callbacks.password = [&](const Zip_Archive::Entry&) -> std::optional<std::string> { return answers[asked++]; };
    EXPECT_THROW(archive.Read(entries[0], callbacks, 1000), Zip_Archive::WRONG_PASSWORD);
    EXPECT_EQ(asked, 1) << "a wrong answer is not asked for again on the same entry";
    // The rejected "wrong" was not kept, so a new read of the same entry asks again and gets
    // "secret", which brings the count to 2.
    EXPECT_EQ(archive.Read(entries[0], callbacks, 1000), "first\n");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(archive.Read(entries[1], callbacks, 1000), All_Bytes()) << "the password is kept for the next entry";
    EXPECT_EQ(asked, 2);

    // A new archive object starts without the password that the first one learned. The entries of
    // the first object are used again, as both read the same file.
    Zip_Archive::Archive again(dir.File("secret.zip"));
    callbacks.password = [](const Zip_Archive::Entry&) -> std::optional<std::string> { return std::nullopt; };
    EXPECT_THROW(again.Read(entries[0], callbacks, 1000), Zip_Archive::WRONG_PASSWORD) << "the caller gave up";
    // With the password set beforehand the read succeeds, although the callback would still give
    // up.
    again.Set_Password("secret");
    EXPECT_EQ(again.Read(entries[0], callbacks, 1000), "first\n");
}

TEST(ZipArchive, ExtractionWritesOnlyInsideTheTarget) {
    Temporary_Directory dir;
    const fs::path target = dir.Path() / "target";
    const fs::path outside = dir.Path() / "outside";
    fs::create_directories(target);
    fs::create_directories(outside);
    // A link that the user already has in the target, pointing elsewhere, is never followed.
    fs::create_directory_symlink(outside, target / "elsewhere");
    // The absolute name depends on the temporary directory, so it is built at run time and used
    // again in the expected list.
    const std::string absolute = (outside / "abs.orv").string();
    // The first four entries would each leave the target in their own way: by "..", by an absolute
    // path, by being a link themselves, and by passing through a link already there. The last
    // three are harmless and come after them, which shows that a refusal does not end the
    // extraction.
    ASSERT_TRUE(Python_Zip::Write(dir.File("evil.zip"), {{"../evil.orv", "x"},
                                                         {absolute, "x"},
                                                         {"link", outside.string(), true},
                                                         {"elsewhere/through.orv", "x"},
                                                         {"sub\\deep/bytes.bin", All_Bytes()},
                                                         {"empty/", ""},
                                                         {"plain.orv", "plain\r\n"}}));
    Zip_Archive::Archive archive(dir.File("evil.zip"));
    std::vector<std::string> refused, told;
    Zip_Archive::Callbacks callbacks;
    callbacks.refused = [&](const Zip_Archive::Entry& e) { refused.push_back(e.name); };
    callbacks.entry_info = [&](const Zip_Archive::Entry& e) { told.push_back(e.name); };
    archive.Extract_All(target.string(), callbacks);

    EXPECT_EQ(refused, (std::vector<std::string>{"../evil.orv", absolute, "link", "elsewhere/through.orv"}));
    // An entry goes to one list or the other: only those unpacked are told, under their stored
    // names, even where a backslash became a directory level on disk.
    EXPECT_EQ(told, (std::vector<std::string>{"sub\\deep/bytes.bin", "empty/", "plain.orv"}));
    EXPECT_TRUE(fs::is_empty(outside));
    // The whole temporary directory is listed, not just the target, so a file written one level up
    // would show. There is no "target/link", and "target/elsewhere" is the link made above.
    EXPECT_EQ(Tree(dir.Path()), (std::vector<std::string>{"evil.zip", "outside", "target", "target/elsewhere", "target/empty",
                                                          "target/plain.orv", "target/sub", "target/sub/deep",
                                                          "target/sub/deep/bytes.bin"}));
    EXPECT_EQ(dir.Read("target/sub/deep/bytes.bin"), All_Bytes());
    EXPECT_EQ(dir.Read("target/plain.orv"), "plain\r\n");
}

TEST(ZipArchive, ExistingFilesAreAnsweredAsTheCallbackSays) {
    using Zip_Archive::Overwrite;
    struct Case {
        std::vector<Overwrite> answers;
        std::string a, b;  // the files afterwards
        size_t asked;
    };
    // Yes and No settle one file each, so the second file brings a second question. Yes_To_All and
    // None settle the rest as well, so one question is enough for both files.
    const std::vector<Case> cases{{{Overwrite::Yes, Overwrite::No}, "new a", "old b", 2},
                                  {{Overwrite::No, Overwrite::Yes}, "old a", "new b", 2},
                                  {{Overwrite::Yes_To_All}, "new a", "new b", 1},
                                  {{Overwrite::None}, "old a", "old b", 1}};
    for (const Case& c : cases) {
        // Each case needs its own directory, since the one before may have replaced the old files.
        Temporary_Directory dir;
        ASSERT_TRUE(Python_Zip::Write(dir.File("new.zip"), {{"a.orv", "new a"}, {"b.orv", "new b"}}));
        dir.Write("a.orv", "old a");
        dir.Write("b.orv", "old b");
        size_t asked = 0;
        Zip_Archive::Callbacks callbacks;
        // With at(), one question too many throws instead of reading past the answers; one too few
        // shows in the count compared below.
        callbacks.existing_file = [&](const std::string&) { return c.answers.at(asked++); };
        Zip_Archive::Archive(dir.File("new.zip")).Extract_All(dir.Path().string(), callbacks);
        EXPECT_EQ(dir.Read("a.orv"), c.a);
        EXPECT_EQ(dir.Read("b.orv"), c.b);
        EXPECT_EQ(asked, c.asked);
    }
    Temporary_Directory dir;
    ASSERT_TRUE(Python_Zip::Write(dir.File("new.zip"), {{"a.orv", "new a"}}));
    dir.Write("a.orv", "old a");
    Zip_Archive::Callbacks callbacks;
    // Abort_Now differs from None: it ends the extraction with an exception, and the existing file
    // keeps its content.
    callbacks.existing_file = [](const std::string&) { return Overwrite::Abort_Now; };
    EXPECT_THROW(Zip_Archive::Archive(dir.File("new.zip")).Extract_All(dir.Path().string(), callbacks),
                 Zip_Archive::USER_ABORT);
    EXPECT_EQ(dir.Read("a.orv"), "old a");
}

TEST(ZipArchive, ProgressCanStopTheExtraction) {
    Temporary_Directory dir;
    // The target directory is made here because extraction expects it to exist; the last check of
    // this test shows the error when it does not.
    fs::create_directory(dir.Path() / "t");
    ASSERT_TRUE(Python_Zip::Write(dir.File("two.zip"), {{"a.orv", "a"}, {"b.orv", "b"}}));
    int calls = 0;
    Zip_Archive::Callbacks callbacks;
    // Returning true asks to stop. The third call comes when a.orv is complete and b.orv not yet
    // begun, so exactly one file remains; a change in how often progress is called moves this
    // point.
    callbacks.progress = [&] { return ++calls == 3; };  // before a, after a's data, before b
    EXPECT_THROW(Zip_Archive::Archive(dir.File("two.zip")).Extract_All(dir.File("t"), callbacks), Zip_Archive::USER_ABORT);
    EXPECT_EQ(Tree(dir.Path() / "t"), std::vector<std::string>{"a.orv"}) << "what was unpacked stays; nothing else";
    EXPECT_THROW(Zip_Archive::Archive(dir.File("two.zip")).Extract_All(dir.File("none"), {}), Zip_Archive::WRITE_ERROR);
}
