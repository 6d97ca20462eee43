// orvel-console with a script on its input: SIGINT is the stop key, so that a script's endless
// lists end "Cancelled" and the script goes on with its next line.
#include <gtest/gtest.h>

#include <string>

#include "support/console_process.hpp"

namespace {

constexpr const char* Consistent_9 =
    " 5: limit = 10, level of 9 = 1, step = 240.00000000 cents\n"
    " 12: limit = 10, level of 9 = 1, step = 100.00000000 cents\n"
    " 19: limit = 10, level of 9 = 1, step = 63.15789474 cents\n"
    " 22: limit = 12, level of 9 = 1, step = 54.54545455 cents\n"
    " 26: limit = 14, level of 9 = 1, step = 46.15384615 cents\n"
    " 27: limit = 10, level of 9 = 1, step = 44.44444444 cents\n"
    " 29: limit = 16, level of 9 = 1, step = 41.37931034 cents\n"
    " 31: limit = 12, level of 9 = 1, step = 38.70967742 cents\n"
    " 41: limit = 16, level of 9 = 2, step = 29.26829268 cents\n"
    " 46: limit = 14, level of 9 = 1, step = 26.08695652 cents\n"
    " 50: limit = 10, level of 9 = 1, step = 24.00000000 cents\n"
    " 53: limit = 10, level of 9 = 1, step = 22.64150943 cents\n"
    " 58: limit = 18, level of 9 = 1, step = 20.68965517 cents\n";

constexpr const char* Unique_6 =
    " 9: unique limit = 6, step = 133.33333333 cents\n"
    " 11: unique limit = 6, step = 109.09090909 cents\n"
    " 12: unique limit = 6, step = 100.00000000 cents\n"
    " 13: unique limit = 6, step = 92.30769231 cents\n"
    " 14: unique limit = 7, step = 85.71428571 cents\n"
    " 15: unique limit = 7, step = 80.00000000 cents\n"
    " 16: unique limit = 6, step = 75.00000000 cents\n"
    " 17: unique limit = 6, step = 70.58823529 cents\n"
    " 18: unique limit = 8, step = 66.66666667 cents\n"
    " 19: unique limit = 7, step = 63.15789474 cents\n"
    " 20: unique limit = 7, step = 60.00000000 cents\n";

int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
    return n;
}

}  // namespace

TEST(ConsoleStopKey, EndsEachEndlessListAndTheScriptGoesOn) {
    const Console_Process::Result r =
        Console_Process::Run_Stopping({}, "equaltemp/consistent 9\nequaltemp/unique 6\nequaltemp/supervanish 12 5\nshow scale\n",
                                      std::nullopt, {Consistent_9, Unique_6});
    EXPECT_EQ(r.status, 0) << r.errors;
    const size_t consistent = r.output.find(std::string("|\n") + Consistent_9);
    const size_t unique = r.output.find(std::string("|\n") + Unique_6);
    ASSERT_NE(consistent, std::string::npos) << r.output;
    ASSERT_NE(unique, std::string::npos) << r.output;
    EXPECT_LT(consistent, unique);
    // The lines after the lists ran: the current scale holds 81/80 alone.
    const size_t comma = r.output.find("81/80", unique);
    ASSERT_NE(comma, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("2/1", unique), std::string::npos) << r.output.substr(unique);
    EXPECT_EQ(Count(r.errors, "Cancelled"), 2) << r.errors;
}

TEST(ConsoleStopKey, AStoppedLastLineEndsTheSession) {
    const Console_Process::Result r =
        Console_Process::Run_Stopping({}, "equaltemp/unique 6 2/1 12\n", std::nullopt,
                                      {" 13: unique limit = 6, step = 92.30769231 cents\n"});
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.output.find("|\n 12: unique limit = 6, step = 100.00000000 cents\n"), std::string::npos) << r.output;
    EXPECT_EQ(Count(r.errors, "Cancelled"), 1) << r.errors;
}
