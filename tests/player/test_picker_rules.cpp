// The file picker's rules without its window: which names it lists, the Size and Date texts, the
// title taken from a file's first bytes (and never from beyond the bytes read), and the folder
// moves up and down with their length limit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <string>

#include "player/picker_rules.hpp"
#include "player_fixture.hpp"

namespace {

using namespace Tembrix;
using namespace Player_Test;

TEST(PickerRules, ListsMidiAndKaraokeFilesInAnyCase) {
    const struct {
        const char* name;
        bool listed;
    } cases[] = {
        {"song.mid", true}, {"SONG.KAR", true}, {"Tune.Mid", true}, {"a.kAr", true},
        {"song.mid.bak", false}, {"x.mi", false}, {".mid", false}, {"mid", false}, {"song.midi", false},
        {"song.txt", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Picker_Is_Midi_File(c.name), c.listed) << c.name;
    EXPECT_TRUE(Picker_Is_Dot_Entry("."));
    EXPECT_TRUE(Picker_Is_Dot_Entry(".."));
    EXPECT_FALSE(Picker_Is_Dot_Entry("..."));
    EXPECT_FALSE(Picker_Is_Dot_Entry(".hidden"));
}

TEST(PickerRules, SizeTextJoinsThousandsWithAComma) {
    const struct {
        int64_t size;
        const char* text;
    } cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1234,567"}, {1005, "1,005"}, {999999, "999,999"},
    };
    for (const auto& c : cases) EXPECT_EQ(Picker_Size_Text(c.size), c.text) << c.size;
}

TEST(PickerRules, DateTextIsMonthDayYearHourMinute) {
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 7;
    local.tm_min = 4;
    EXPECT_EQ(Picker_Date_Text(local), "3/5/2024 07:04");
}

// A file's first bytes: Size bytes of filler (no FF) with Bytes at Offset.
Bytes Head(size_t size, size_t offset, const Bytes& bytes) {
    Bytes head(size, 0x20);
    for (size_t i = 0; i < bytes.size() && offset + i < size; ++i) head[offset + i] = bytes[i];
    return head;
}

std::optional<std::string> Title_Of(const Bytes& head, size_t buffer = Title_Buffer_Size) {
    return Picker_Title_From_Bytes(head.data(), head.size(), buffer);
}

TEST(PickerRules, TitleOfATrackNameWhereARegularFileHasIt) {
    // A format 0 file whose first event is the track name "Hello".
    const Bytes file = Smf0(Track().Event(0, {0xFF, 0x03, 5, 'H', 'e', 'l', 'l', 'o'}).End());
    ASSERT_EQ(file[23], 0xFF);
    ASSERT_EQ(file[24], 0x03);
    EXPECT_EQ(Title_Of(file), "Hello");
    // A length byte of 0x90 gives an empty title.
    EXPECT_EQ(Title_Of(Head(60, 23, {0xFF, 0x03, 0x90, 'A', 'B'})), "");
    // The title is cut to its buffer.
    EXPECT_EQ(Title_Of(file, 4), "Hel");
}

TEST(PickerRules, TitleOfTheFirstTextEventInTheFirstBytes) {
    EXPECT_EQ(Title_Of(Head(120, 40, {0xFF, 0x01, 3, 'a', 'b', 'c'})), "abc");
    // Types 1 to 6 count, the first of them wins; FF 07 and FF 00 do not.
    EXPECT_EQ(Title_Of(Head(120, 10, {0xFF, 0x07, 2, 'n', 'o', 0xFF, 0x06, 2, 'o', 'k'})), "ok");
    EXPECT_EQ(Title_Of(Head(120, 10, {0xFF, 0x00, 2, 'n', 'o'})), std::nullopt);
    // Position 98 is the last looked at; 99 would take its length byte from beyond the 101 bytes.
    EXPECT_EQ(Title_Of(Head(200, 98, {0xFF, 0x02, 1, 'x'})), "x");
    EXPECT_EQ(Title_Of(Head(200, 99, {0xFF, 0x02, 1, 'x'})), std::nullopt);
    EXPECT_EQ(Title_Of(Head(200, 10, {})), std::nullopt);
}

TEST(PickerRules, TitleComesOnlyFromTheBytesRead) {
    // A 60-byte file: a text event at its last bytes has no length byte; a length beyond the end
    // gives the bytes there are.
    EXPECT_EQ(Title_Of(Head(60, 58, {0xFF, 0x01})), std::nullopt);
    EXPECT_EQ(Title_Of(Head(60, 55, {0xFF, 0x01, 100, 'a', 'b'})), "ab");
    EXPECT_EQ(Title_Of(Head(60, 57, {0xFF, 0x01, 100})), "");
    // The track-name place of a file that ends at its length byte.
    EXPECT_EQ(Title_Of(Head(26, 23, {0xFF, 0x03, 4})), "");
    EXPECT_EQ(Title_Of(Bytes{}), std::nullopt);
}

TEST(PickerRules, ReadsTheTitleFromAFile) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("picker_rules_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "a.mid").string();
    Write_File(path, Head(60, 30, {0xFF, 0x05, 4, 'S', 'o', 'n', 'g'}));
    std::string title = "old";
    EXPECT_TRUE(Picker_Read_Midi_Title(path, title));
    EXPECT_EQ(title, "Song");
    Write_File(path, Head(60, 0, {}));
    EXPECT_FALSE(Picker_Read_Midi_Title(path, title));
    EXPECT_EQ(title, "");
    EXPECT_FALSE(Picker_Read_Midi_Title((folder / "missing.mid").string(), title));
    std::filesystem::remove_all(folder);
}

TEST(PickerRules, FoldersGoUpToTheVolumesAndDownWithinTheLimit) {
    EXPECT_EQ(Picker_Parent_Folder("/home/music/"), "/home/");
    EXPECT_EQ(Picker_Parent_Folder("/home/"), "/");
    EXPECT_EQ(Picker_Parent_Folder("/"), "");
    EXPECT_EQ(Picker_Parent_Folder(""), "");
    EXPECT_EQ(Picker_Child_Folder("/home/", "music"), "/home/music/");
    EXPECT_EQ(Picker_Child_Folder("/home/", "."), "/home/");
    EXPECT_EQ(Picker_Child_Folder("/home/music/", ".."), "/home/");
    const std::string deep = "/" + std::string(250, 'd') + "/";
    EXPECT_EQ(Picker_Child_Folder(deep, "abcdef"), deep + "abcdef/");  // 259 characters
    EXPECT_EQ(Picker_Child_Folder(deep, "abcdefg"), std::nullopt);
    EXPECT_EQ(Picker_As_Folder("/tmp"), "/tmp/");
    EXPECT_EQ(Picker_As_Folder("/tmp/"), "/tmp/");
}

}  // namespace
