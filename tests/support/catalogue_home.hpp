// Points the home directory at a temporary directory holding the catalogue files a test names
// and sets the catalogues up afresh from it; when the test ends, the home directory and the
// catalogues are set up again without it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "analysis/chords.hpp"
#include "model/calc_values.hpp"
#include "model/modes.hpp"
#include "orvel_build_paths.h"
#include "settings/scale_home.hpp"
#include "support/temporary_directory.hpp"

class Catalogue_Home {
public:
    // Each pair: the file's name in the home directory and the file it is copied from.
    explicit Catalogue_Home(std::initializer_list<std::pair<std::string, std::string>> files) {
        for (const auto& [name, source] : files) std::filesystem::copy_file(source, directory_.File(name));
        setenv("ORVEL_HOME", directory_.Path().c_str(), 1);
        Set_Up();
    }
    ~Catalogue_Home() {
        unsetenv("ORVEL_HOME");
        Set_Up();
    }
    Catalogue_Home(const Catalogue_Home&) = delete;
    Catalogue_Home& operator=(const Catalogue_Home&) = delete;

    const Temporary_Directory& Directory() const { return directory_; }

    // A fixture of tests/data.
    static std::string Fixture(const std::string& name) { return ORVEL_TEST_DATA_DIR "/" + name; }
    // A data file that ships with the program.
    static std::string Shipped(const std::string& name) { return ORVEL_SOURCE_DIR "/data/" + name; }

private:
    static void Set_Up() {
        Scale_Home::Initialize();
        Modes::Initialize();
        Calc_Values::Initialize();
        Chords::Initialize();
    }

    Temporary_Directory directory_;
};
