// A fixture for the settings tests: a fresh home directory (ORVEL_HOME) and a fresh user
// configuration directory (XDG_CONFIG_HOME), both temporary, with helpers to write and read
// files there and to run the start-up steps of the settings modules.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "settings/scale_parameters.hpp"

namespace settings_test {

namespace fs = std::filesystem;

// A directory made with mkdtemp and removed with everything in it at the end.
class Temporary_Directory {
public:
    Temporary_Directory() {
        std::string pattern = (fs::temp_directory_path() / "orvel-settings-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~Temporary_Directory() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    Temporary_Directory(const Temporary_Directory&) = delete;
    Temporary_Directory& operator=(const Temporary_Directory&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Sets an environment variable for the life of the object, then restores it.
class Environment_Setting {
public:
    Environment_Setting(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~Environment_Setting() { Set(old_); }
    Environment_Setting(const Environment_Setting&) = delete;
    Environment_Setting& operator=(const Environment_Setting&) = delete;

    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

inline void Write_File(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The six lines that begin every saved settings file.
inline const std::string Header =
    "; This file is automatically maintained by Orvel\n"
    "; It can be edited, but make sure that no instance of Orvel is running\n"
    "; See Orvel tips for additional keywords\n"
    "; The contents are case sensitive\n"
    ";\n"
    "[Configuration]\n";

// Every test starts with an empty home and configuration directory and an empty settings table,
// and leaves the modules with their defaults.
class Settings_Test : public ::testing::Test {
protected:
    Settings_Test()
        : orvel_home_("ORVEL_HOME", home_.Path()), xdg_config_home_("XDG_CONFIG_HOME", config_.Path()) {}

    void SetUp() override { Start(); }

    void TearDown() override {
        // An empty home leaves an empty table and default capacities behind.
        Temporary_Directory empty;
        orvel_home_.Set(empty.Path());
        Start();
        orvel_home_.Set(std::nullopt);
        Scale_Home::Initialize();
    }

    // The start-up steps of the settings modules, in their order.
    static void Start() {
        Scale_Home::Initialize();
        Orvel_Ini::Load();
        Scale_Parameters::Initialize();
    }

    // Writes the home directory's settings file and runs the start-up steps.
    void Start_With(const std::string& ini_text) {
        Write_File(home_.File("orvel.ini"), ini_text);
        Start();
    }

    Temporary_Directory home_;
    Temporary_Directory config_;
    Environment_Setting orvel_home_;
    Environment_Setting xdg_config_home_;
};

}  // namespace settings_test
