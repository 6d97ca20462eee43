// orvel-console with a script on its input: SIGINT is the stop key, so that a script's endless
// lists end "Cancelled" and the script goes on with its next line.
#include <gtest/gtest.h>

#include <string>

#include "support/console_process.hpp"
#include "support/equaltemp_lists.hpp"

namespace {

using Equaltemp_Lists::Consistent_9;
using Console_Process::Count_Of;
using Equaltemp_Lists::Unique_6;

}  // namespace

TEST(ConsoleStopKey, EndsEachEndlessListAndTheScriptGoesOn) {
    const Console_Process::Result r =
        Console_Process::Run_Stopping({}, "equaltemp/consistent 9\nequaltemp/unique 6\nequaltemp/supervanish 12 5\nshow scale\n",
                                      std::nullopt, {Consistent_9, Unique_6});
    EXPECT_EQ(r.exit_status, 1) << r.errors;  // a script with a cancelled line has failed
    const size_t consistent = r.output.find(std::string("|\n") + Consistent_9);
    const size_t unique = r.output.find(std::string("|\n") + Unique_6);
    ASSERT_NE(consistent, std::string::npos) << r.output;
    ASSERT_NE(unique, std::string::npos) << r.output;
    EXPECT_LT(consistent, unique);
    // The lines after the lists ran: the current scale holds 81/80 alone.
    const size_t comma = r.output.find("81/80", unique);
    ASSERT_NE(comma, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("2/1", unique), std::string::npos) << r.output.substr(unique);
    EXPECT_EQ(Count_Of(r.errors, "Cancelled"), 2u) << r.errors;
}

TEST(ConsoleStopKey, AStoppedLastLineEndsTheSession) {
    const Console_Process::Result r =
        Console_Process::Run_Stopping({}, "equaltemp/unique 6 2/1 12\n", std::nullopt,
                                      {" 13: unique limit = 6, step = 92.30769231 cents\n"});
    EXPECT_EQ(r.exit_status, 1) << r.errors;  // a script with a cancelled line has failed
    EXPECT_NE(r.output.find("|\n 12: unique limit = 6, step = 100.00000000 cents\n"), std::string::npos) << r.output;
    EXPECT_EQ(Count_Of(r.errors, "Cancelled"), 1u) << r.errors;
}
