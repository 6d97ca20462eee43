// The entry point of Orvel's test programs: the C library's locale taken from the environment as
// the programs take it at their start (Program_Locale: the numbers kept in "C"), then the tests.
// Run under a locale of a decimal comma (ctest's tests named *.de_DE), the tests meet what the
// user's locale changes: the characters' category, the decimal separator of the exchange files,
// what outside programs started by the tests and by Orvel do with it.
#include <gtest/gtest.h>

#include "foundation/program_locale.hpp"

int main(int argc, char** argv) {
    Program_Locale::Set_From_Environment();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
