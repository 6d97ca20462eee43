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
