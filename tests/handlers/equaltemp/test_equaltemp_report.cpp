// The EQUALTEMP reports as typed: /DATA and /SHORTDATA (the frame and the sections up to the
// consistency region), /MISFIT (stopped after the blocks checked), /VAL, their failures, and a
// stop at the pager in the middle of a report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/control_c.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "support/command_session.hpp"
#include "support/equaltemp_reports.hpp"

namespace {

using namespace Scale_Callbacks::Equaltemp_Report;

struct EqualtempReport : Command_Session {
    void TearDown() override {
        Control_C::Set_Event_Pump(nullptr);
        Command_Session::TearDown();
    }
    // Runs a report and presses Stop once it has written Count lines; gives its lines.
    std::string Stopped_After(const char* line, size_t count) {
        const size_t before = capture.Lines().size();
        Control_C::Set_Event_Pump([this, before, count] {
            if (capture.Lines().size() - before >= count) Control_C::Request_Break();
        });
        statuses_ = Run(line);
        Control_C::Set_Event_Pump(nullptr);
        return Output();
    }
    std::vector<std::string> statuses_;
};

TEST_F(EqualtempReport, DataReports) {
    struct Case {
        const char* line;
        const char* report;
    };
    const Case cases[] = {
        {"equaltemp/data 12", Equaltemp_Reports::Data_12},
        {"equaltemp/data 12 2/1", Equaltemp_Reports::Data_12},
        {"equaltemp/data 13 3/1", Equaltemp_Reports::Data_13_Of_3},
        {"equaltemp/data 13", Equaltemp_Reports::Data_13},
        {"equaltemp/data 41", Equaltemp_Reports::Data_41},
        {"equaltemp/data 12 2/1 8", Equaltemp_Reports::Data_12_Fifth_8},
        {"equaltemp/data 25/2", Equaltemp_Reports::Data_25_2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), Lines{}) << c.line;
        // The later sections follow; their own tests check them.
        EXPECT_TRUE(Output().starts_with(c.report)) << c.line << "\n" << Output();
    }
}

TEST_F(EqualtempReport, AFifthOutsideItsRangeIsIgnored) {
    Run("equaltemp/data 12");
    const std::string first = Output();
    ASSERT_TRUE(first.starts_with(Equaltemp_Reports::Data_12));
    // 0, below n / 2, not below n, and the nearest fifth itself.
    for (const char* line : {"equaltemp/data 12 2/1 0", "equaltemp/data 12 2/1 5", "equaltemp/data 12 2/1 12",
                             "equaltemp/data 12 2/1 7"}) {
        Run(line);
        EXPECT_EQ(Output(), first) << line;
    }
}

TEST_F(EqualtempReport, ShortDataEndsAfterTheValLines) {
    Run("equaltemp/shortdata 12");
    EXPECT_EQ(Output(), std::string(Equaltemp_Reports::Data_12) + Equaltemp_Reports::Short_Tail_12);
}

TEST_F(EqualtempReport, MisfitListsTheErrorFiguresOfDivisionAfterDivision) {
    EXPECT_EQ(Stopped_After("equaltemp/misfit 12", 9), Equaltemp_Reports::Misfit_12);
    EXPECT_EQ(statuses_, Lines{"Cancelled"});
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    const std::string two = Stopped_After("equaltemp/misfit 12", 9 + 1 + 10);
    EXPECT_EQ(two, std::string(Equaltemp_Reports::Misfit_12) + " \n" + Equaltemp_Reports::Misfit_13);
    // The list starts where it is told to.
    EXPECT_EQ(Stopped_After("equaltemp/misfit 13", 10), Equaltemp_Reports::Misfit_13);
}

TEST_F(EqualtempReport, MisfitOfARealDivisionReportsOnce) {
    EXPECT_EQ(Run("equaltemp/misfit 25/2"), Lines{});
    const std::string data = Equaltemp_Reports::Data_25_2;
    const std::string misfit = Output();
    EXPECT_EQ(misfit.substr(0, misfit.find('\n')), data.substr(0, data.find('\n')));
    EXPECT_EQ(misfit.find("Nearest"), std::string::npos);
    EXPECT_EQ(misfit.find("Close 2/1"), std::string::npos);
    EXPECT_NE(misfit.rfind("Weighted triad dissonance :"), std::string::npos);
    EXPECT_EQ(std::count(misfit.begin(), misfit.end(), '\n'), 10);
}

TEST_F(EqualtempReport, ValReports) {
    EXPECT_EQ(Run("equaltemp/val 12 2/1 29"), Lines{});
    EXPECT_EQ(Output(), Equaltemp_Reports::Val_12_29);
    // The program's limit prime is the default: 29 at start.
    Run("equaltemp/val 12");
    EXPECT_EQ(Output(), Equaltemp_Reports::Val_12_29);
    // A limit that is no prime stands for the next prime.
    for (const char* line : {"equaltemp/val 12 2/1 12", "equaltemp/val 12 2/1 13"}) {
        Run(line);
        EXPECT_EQ(Output(), Equaltemp_Reports::Val_12_13) << line;
    }
    Run("equaltemp/val 25/2 2/1 5");
    EXPECT_EQ(Output(),
              "   1200.0000 cents divided by 12.5000, step = 96.0000 cents, 12.50000 per octave, 5-limit\n"
              "Patent val:           <13 20 29|\n"
              "Second best val:      <12 20 29|\n"
              "Second best elements: <12 19 30|\n");
}

TEST_F(EqualtempReport, BadDivisionsAndIntervalsFailBeforeAnyLine) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"equaltemp/data 1 1/1", "Invalid argument for operation"},
        {"equaltemp/data 12 1/2", "Invalid argument for operation"},
        {"equaltemp/misfit 12 1/1", "Invalid argument for operation"},
        {"equaltemp/val 12 1/1", "Invalid argument for operation"},
        {"equaltemp/val 5 1/2", "Invalid argument for operation"},
        {"equaltemp/data 0", "Illegal parameter"},
        {"equaltemp/val 0", "Illegal parameter"},
        {"equaltemp/data -3", "Illegal parameter"},
        {"equaltemp/val 12 2/1 0", "Illegal parameter"},
        {"equaltemp/data 12 2/1 x", "Illegal parameter"},
        // 0.5 cents read as a ratio is a division of less than one step.
        {"equaltemp/data 0.5", "Invalid argument for operation"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), Lines{c.error}) << c.line;
        EXPECT_EQ(Output(), "") << c.line;
    }
}

TEST_F(EqualtempReport, AFailureInsideTheReportKeepsItsLines) {
    // One step of five octaves: the octave divisions near it would have 0 steps.
    EXPECT_EQ(Run("equaltemp/data 1 32/1"), Lines{"Computation error"});
    EXPECT_EQ(Output(), "   6000.0000 cents divided by 1, step = 6000.0000 cents, 0.20000 per octave\n");
}

TEST_F(EqualtempReport, QuittingThePagerEndsTheReport) {
    capture.Set_Page(80, 10);
    Run("set pause on");
    capture.Answer("q");
    const Lines statuses = Run("equaltemp/data 12");
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), "Cancelled"), 1);
    EXPECT_EQ(statuses.back(), "Cancelled");
    const std::string full = Equaltemp_Reports::Data_12;
    const std::string shown = Output();
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(full.compare(0, shown.size(), shown), 0) << "what was shown is the report's beginning";
    EXPECT_LT(std::count(shown.begin(), shown.end(), '\n'), 12);
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    // The same in the list of /MISFIT: one "Cancelled" and the list ends.
    capture.Answer("q");
    const Lines list = Run("equaltemp/misfit 12");
    EXPECT_EQ(std::count(list.begin(), list.end(), "Cancelled"), 1);
    EXPECT_EQ(list.back(), "Cancelled");
    EXPECT_EQ(capture.Unanswered_Questions(), 0);
}

TEST_F(EqualtempReport, TheReportsLeaveTheScalesAlone) {
    Run("equaltemp 5");
    Run("equaltemp/data 12");
    Run("equaltemp/val 19");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 5);
    // The reports saved nothing for undo: it goes back before EQUALTEMP 5.
    Run("undo");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 0);
}

TEST(EqualtempReportTexts, ValuesForTheLines) {
    const int32_t one[] = {7};
    EXPECT_EQ(Val_Image(one), "<7|");
    const int32_t twelve[] = {12, 19, 28, 34, 42, 44};
    EXPECT_EQ(Val_Image(twelve), "<12 19 28 34 42 44|");
    const int32_t negative[] = {-1, 2};
    EXPECT_EQ(Val_Image(negative), "<-1 2|");
    const std::vector<int32_t> long_val(20, 1000);
    EXPECT_THROW(Val_Image(long_val), CONSTRAINT_ERROR);
    EXPECT_EQ(Aligned_Float_Image(5.5, 4), "   5.5000");
    EXPECT_EQ(Aligned_Float_Image(55.5, 4), "  55.5000");
    EXPECT_EQ(Aligned_Float_Image(123.0, 4), " 123.0000");
    EXPECT_EQ(Aligned_Float_Image(5.5, 5), "  5.50000");
    EXPECT_EQ(Aligned_Float_Image(55.5, 5), " 55.50000");
    EXPECT_EQ(Diff_Steps_Image(-0.5, -0.04), ", diff. -0.5 steps, -48.0000 cents");
}

}  // namespace
