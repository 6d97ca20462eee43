// The settings store in the test's configuration folder: the version rule that wipes every stored
// value, the 32-byte configuration record (one of another size counts as missing), the view, and
// reads that refuse values larger than their buffer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app_fixture.hpp"
#include "player/gui/settings_store.hpp"
#include "player/view_setting.hpp"

namespace {

using namespace Tembrix;
using Player_Gui_Test::App_Fixture;

using Settings = App_Fixture;

TEST_F(Settings, AFirstLoadWritesTheVersionAndFindsNoConfiguration) {
    EXPECT_FALSE(Settings_Load());
    std::string version;
    EXPECT_TRUE(Settings_Read_String(Settings_Subkey, "Version", version, 12));
    EXPECT_EQ(version, "v0.24");
    EXPECT_EQ(Config_Get(), Device_Config{});
    EXPECT_EQ(View_Setting_Get(), View_Bar);
}

TEST_F(Settings, SavedValuesComeBackAtTheNextLoad) {
    Settings_Load();
    Device_Config config;
    config.out_device = 2;
    config.reset_type = 5;
    config.lead_in_ms = 0;
    config.lead_out_ms = 77;
    Config_Set(config);
    View_Setting_Set(View_Keyboard);
    Settings_Save();
    Settings_Set_Defaults();
    EXPECT_TRUE(Settings_Load());
    EXPECT_EQ(Config_Get(), config);
    EXPECT_EQ(View_Setting_Get(), View_Keyboard);
}

TEST_F(Settings, AnotherStoredVersionWipesEveryValue) {
    Settings_Load();
    Settings_Save();
    ASSERT_TRUE(Settings_Write_String(Settings_Subkey, "curdir", "/tmp/"));
    ASSERT_TRUE(Settings_Write_String(Settings_Subkey, "Version", "v0.23"));
    EXPECT_FALSE(Settings_Load());
    std::string text;
    uint8_t bytes[32];
    EXPECT_FALSE(Settings_Read_String(Settings_Subkey, "curdir", text, 260));
    EXPECT_FALSE(Settings_Read_Binary(Settings_Subkey, "moc", bytes, sizeof bytes));
    EXPECT_FALSE(Settings_Read_Binary(Settings_Subkey, "nwc", bytes, sizeof bytes));
    EXPECT_TRUE(Settings_Read_String(Settings_Subkey, "Version", text, 12));
    EXPECT_EQ(text, "v0.24");
}

TEST_F(Settings, ARecordOfAnotherSizeCountsAsMissing) {
    Settings_Load();
    for (size_t size : {size_t(36), size_t(31), size_t(0)}) {
        std::vector<uint8_t> record(size, 0);
        ASSERT_TRUE(Settings_Write_Binary(Settings_Subkey, "moc", record.data(), record.size()));
        EXPECT_FALSE(Settings_Load()) << size;
        EXPECT_EQ(Config_Get(), Device_Config{}) << size;
    }
    // Digits that are no bytes count as missing too.
    ASSERT_TRUE(Settings_Write_String(Settings_Subkey, "moc", std::string(64, 'z')));
    EXPECT_FALSE(Settings_Load());
}

TEST_F(Settings, ReadsRefuseValuesLargerThanTheirBuffer) {
    ASSERT_TRUE(Settings_Write_String(Settings_Subkey, "curdir", std::string(260, 'a')));
    std::string text;
    EXPECT_FALSE(Settings_Read_String(Settings_Subkey, "curdir", text, 260));
    EXPECT_TRUE(Settings_Read_String(Settings_Subkey, "curdir", text, 261));
    const uint8_t bytes[5] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(Settings_Write_Binary(Settings_Subkey, "nwc", bytes, sizeof bytes));
    uint8_t view[4];
    EXPECT_FALSE(Settings_Read_Binary(Settings_Subkey, "nwc", view, sizeof view));
    EXPECT_TRUE(Settings_Delete_Key(Settings_Subkey));
    EXPECT_FALSE(Settings_Read_String(Settings_Subkey, "curdir", text, 261));
}

}  // namespace

namespace {

std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Files that are there but cannot be used as settings: none is read, none is ever written over
// (it may be another owner's, hold another program's values or be damaged), every write of the
// run is refused, and the notice names the file and why. An empty file is a first start.
TEST_F(Settings, AFileThatCannotBeUsedIsKeptAndNamedWithItsReason) {
    const std::string path = Settings_File();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string large = "[Other]\n";
    while (large.size() <= Max_Settings_Bytes) large += "key" + std::to_string(large.size()) + "=a value of another program\n";
    const struct {
        const char* what;
        std::string content;
        const char* reason;
    } cases[] = {
        {"binary", std::string("\x00\xff\x13\x37[Tembrix]\x80\x7f\xc3\x28\x01\n\x02", 18), "is not a settings file (it holds binary data)"},
        {"malformed", "[Tembrix]\nVersion=v0.24\nnwc=01000000\nthis line is no value\n", "is not a settings file"},
        {"Latin-1", "[Tembrix]\nVersion=v0.24\ncurdir=/tmp/caf\xe9/\n", "is not a settings file (its text is not UTF-8)"},
        {"larger than the bound", large, "is larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(path, std::ios::binary) << c.content;
        EXPECT_FALSE(Settings_Load());
        EXPECT_EQ(Settings_Notice().rfind("The settings file " + path + " " + c.reason, 0), 0u) << Settings_Notice();
        EXPECT_NE(Settings_Notice().find(": it is left as it is, the default settings are used and this run's settings are "
                                         "not saved"),
                  std::string::npos)
            << Settings_Notice();
        EXPECT_EQ(Config_Get(), Device_Config{});
        View_Setting_Set(View_Keyboard);
        Settings_Save();
        EXPECT_FALSE(Settings_Write_String(Settings_Subkey, "curdir", "/tmp/"));
        EXPECT_FALSE(Settings_Delete_Key(Settings_Subkey));
        EXPECT_EQ(Read_File(path), c.content);
    }

    // A folder where the file should be: it cannot be read, and stays a folder.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_FALSE(Settings_Load());
    EXPECT_NE(Settings_Notice().find(path + " cannot be read (Is a directory)"), std::string::npos) << Settings_Notice();
    Settings_Save();
    EXPECT_TRUE(std::filesystem::is_directory(path));
    std::filesystem::remove(path);

    // An empty file holds no settings: a first start, whose version is written.
    std::ofstream(path, std::ios::binary).flush();
    EXPECT_FALSE(Settings_Load());
    EXPECT_EQ(Settings_Notice(), "");
    std::string version;
    EXPECT_TRUE(Settings_Read_String(Settings_Subkey, "Version", version, 12));
    EXPECT_EQ(version, "v0.24");
}

// Another owner's file of mode 000 in a folder the user may write: it is not replaced, though the
// user could; the next start after the file was made readable reads it as it was.
TEST_F(Settings, AnotherOwnersUnreadableFileIsKeptAndNamed) {
    const std::string path = Settings_File();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const std::string own = "[Tembrix]\nVersion=v0.24\nnwc=01000000\n";
    Player_Gui_Test::Other_User user(scratch_, folder);
    ASSERT_TRUE(user.Make_Unreadable(path, own));
    {
        const Player_Gui_Test::Other_User::Acting acting(user);
        EXPECT_FALSE(Settings_Load());
        EXPECT_NE(Settings_Notice().find(path + " cannot be read (Permission denied)"), std::string::npos) << Settings_Notice();
        View_Setting_Set(View_Keyboard);
        Settings_Save();
        EXPECT_FALSE(Settings_Write_String(Settings_Subkey, "curdir", "/tmp/"));
    }
    EXPECT_EQ(Read_File(path), own);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::others_read);
    View_Setting_Set(View_Bar);
    Settings_Load();
    EXPECT_EQ(Settings_Notice(), "");
    EXPECT_EQ(View_Setting_Get(), View_Keyboard);
}

// A key file beyond the bound (other programs' groups make it long) is neither read nor written:
// the values keep their defaults and the file, shared with those programs, stays as it was. One
// within the bound is read as before.
TEST_F(Settings, AKeyFileBeyondTheBoundIsNeitherReadNorWritten) {
    const std::string path = Settings_File();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string own = "[Tembrix]\nVersion=v0.24\nnwc=01000000\n";
    std::string others = "[Other]\n";
    for (int i = 0; others.size() + own.size() <= Max_Settings_Bytes; ++i) others += "key" + std::to_string(i) + "=a value of another program\n";
    std::ofstream(path, std::ios::binary) << own << others;
    const std::string before = Read_File(path);
    ASSERT_GT(before.size(), Max_Settings_Bytes);
    EXPECT_FALSE(Settings_Load());
    EXPECT_EQ(View_Setting_Get(), View_Bar) << "the stored keyboard view is not read";
    View_Setting_Set(View_Keyboard);
    Settings_Save();
    EXPECT_FALSE(Settings_Write_String(Settings_Subkey, "curdir", "/tmp/"));
    EXPECT_EQ(Read_File(path), before);

    // The same values in a file within the bound.
    std::ofstream(path, std::ios::binary) << own << others.substr(0, others.size() / 2);
    Settings_Set_Defaults();
    Settings_Load();
    EXPECT_EQ(View_Setting_Get(), View_Keyboard);
}
