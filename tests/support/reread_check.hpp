// A catalogue that keeps the rooms of an earlier reading for the next one must read each file as
// a fresh catalogue reads it, whatever it read before.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

// Snapshot(fixture) reads the fixture and gives all that the catalogue shows of it (or its
// error). The fixtures are read in their order, then again from the last back, each after the
// others: every second reading must give the first. The first fixture must read with entries,
// the second fail.
template <size_t N, class Snapshot>
void Expect_Rereads_Alike(const char* const (&fixtures)[N], Snapshot snapshot) {
    static_assert(N >= 2, "a fixture that reads and one that fails");
    std::vector<std::string> first;
    for (const char* fixture : fixtures) first.push_back(snapshot(fixture));
    EXPECT_NE(first[0].find("\n"), std::string::npos) << fixtures[0] << " reads no entry";
    EXPECT_NE(first[1].find("error"), std::string::npos) << fixtures[1] << " reads without an error";
    for (size_t k = N; k-- > 0;) EXPECT_EQ(snapshot(fixtures[k]), first[k]) << fixtures[k];
}
