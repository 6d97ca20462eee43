// Libraries opened on first use: the sonames tried in order, a symbol called through its address,
// and the failures (no soname opens, a symbol the library lacks) raised as LOAD_ERROR with the
// loader's reason, every time they are asked again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/shared_library.hpp"

namespace {

using Shared_Library::Library;
using Shared_Library::LOAD_ERROR;

TEST(SharedLibrary, OpensTheFirstSonameThatLoadsAndCallsItsSymbols) {
    Library library({"liborvel-absent.so.0", "libm.so.6"});
    EXPECT_TRUE(library.Available());
    const auto cosine = library.Symbol<double (*)(double)>("cos");
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(library.Symbol<double (*)(double)>("sqrt")(2.25), 1.5);
}

TEST(SharedLibrary, FailuresAreLoadErrorsWithTheLoadersReason) {
    Library absent({"liborvel-absent.so.0", "liborvel-absent.so"});
    EXPECT_FALSE(absent.Available());
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            absent.Symbol<void (*)()>("anything");
            FAIL() << "no library should open";
        } catch (const LOAD_ERROR& error) {
            EXPECT_NE(std::string(error.what()).find("liborvel-absent.so.0"), std::string::npos) << error.what();
            EXPECT_EQ(error.Full_Name(), "SHARED_LIBRARY.LOAD_ERROR");
        }
    }

    Library maths({"libm.so.6"});
    try {
        maths.Symbol<void (*)()>("orvel_no_such_function");
        FAIL() << "the symbol should be missing";
    } catch (const LOAD_ERROR& error) {
        EXPECT_NE(std::string(error.what()).find("orvel_no_such_function"), std::string::npos) << error.what();
    }
    // The library stays usable after a missing symbol.
    EXPECT_EQ(maths.Symbol<double (*)(double)>("floor")(2.5), 2.0);
}

}  // namespace
