// SAVE/EXCEL and SAVE/CSV read back by the readers of other programs: the workbook by
// python3-xlrd and by Gnumeric's ssconvert, the CSV file by python's csv module.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/os_command.hpp"
#include "desktop/scale_desktop.hpp"
#include "support/biff_records.hpp"
#include "support/command_session.hpp"
#include "support/console_process.hpp"

namespace {

struct SaveExports : Command_Session {
    // The rows of a CSV file as python's csv module reads them with the delimiter ";", the
    // fields of a row joined by tabs.
    std::vector<std::string> Csv_Rows(const std::string& name) {
        // With newline='' the csv module sees the line ends as written, and latin-1 can decode any
        // byte, so a strange character cannot stop the reader.
        static const char* script =
            "import csv, sys\n"
            "sys.stdout.reconfigure(encoding='utf-8')\n"
            "with open(sys.argv[1], newline='', encoding='latin-1') as f:\n"
            "    for row in csv.reader(f, delimiter=';'):\n"
            "        print('\\t'.join(row))\n";
        const auto run = Console_Process::Run_Program("/usr/bin/python3", {"-c", script, work.File(name)}, "",
                                                      std::nullopt);
        // An ASSERT cannot be used in a function that returns a value; after a failure the rows
        // come back as far as they were printed.
        EXPECT_EQ(run.status, 0) << run.errors;
        std::vector<std::string> rows;
        std::istringstream in(run.output);
        for (std::string line; std::getline(in, line);) rows.push_back(line);
        return rows;
    }
};

}  // namespace

TEST_F(SaveExports, SaveExcelOfTwelveEqualSteps) {
    Run("equaltemp 12");
    // With an empty description the title cell has to fall back to the note count, "Scale with 12
    // notes".
    Scale_Desktop::Set_Description(0, "");
    EXPECT_EQ(Run("save/excel t"), Lines{});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_TRUE(capture.Questions().empty()) << "SAVE/EXCEL asks for no description";
    const Biff_Records::Read_Back back = Biff_Records::Read_With_Xlrd(work.File("t.xls"));
    ASSERT_TRUE(back.ok) << back.errors;
    // The 14 is the title row, an empty row and the 12 notes; a scale of 5 notes gives 7 below.
    EXPECT_EQ(back.header, "biff 40 cp1252 14 1");
    EXPECT_EQ(back.Text(1, 1), "Scale with 12 notes");
    EXPECT_EQ(back.Kind(2, 1), "empty");
    for (int k = 1; k <= 12; ++k) {
        // Note k stands in row k + 2: 100 cents in row 3, 1200 in row 14.
        EXPECT_EQ(back.Kind(k + 2, 1), "number");
        EXPECT_NEAR(back.Number(k + 2, 1), 100.0 * k, 1e-9) << k;
    }

    const std::vector<std::string> lines = Biff_Records::Convert_With_Ssconvert(work.File("t.xls"), work.File("t.csv"));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "\"Scale with 12 notes\"");
    EXPECT_EQ(lines[1], "");
    // These lines count from 0, so note 1 is lines[2].
    for (int k = 1; k <= 12; ++k) EXPECT_NEAR(std::strtod(lines[k + 1].c_str(), nullptr), 100.0 * k, 1e-9) << k;

    // The same scale as CSV: the description, the note count, the twelve values.
    Os_Command::Set_Decimal_Separator('.');
    // The double quotes in the description must come back as single ones.
    Scale_Desktop::Set_Description(0, "Twelve \"equal\"");
    Run("save/csv t");
    const std::vector<std::string> rows = Csv_Rows("t.csv");
    ASSERT_EQ(rows.size(), 3u);
    // The tab at the end shows that the row closes with a delimiter, which the reader takes as one
    // more, empty field.
    EXPECT_EQ(rows[0], "Twelve 'equal'\t");
    EXPECT_EQ(rows[1], "12\t");
    std::istringstream values(rows[2]);
    int k = 0;
    // A closing tab adds no thirteenth round, since getline finds nothing after it.
    for (std::string field; std::getline(values, field, '\t');) {
        ++k;
        EXPECT_NEAR(std::strtod(field.c_str(), nullptr), 100.0 * k, 1e-9) << field;
    }
    EXPECT_EQ(k, 12);
}

TEST_F(SaveExports, TheDescriptionReadsBackInItsOwnCharacters) {
    Run("equaltemp 5");
    // Typed in the front end's UTF-8 when a plain SAVE asks, and kept so.
    capture.Answer("Gamme \xC3\xA9");
    Run("save g");
    ASSERT_EQ(Scale_Desktop::Description_Of(0), "Gamme \xC3\xA9");
    Run("save/excel g.bin");
    const Biff_Records::Read_Back back = Biff_Records::Read_With_Xlrd(work.File("g.bin"));
    ASSERT_TRUE(back.ok) << back.errors;
    // The workbook declares cp1252, yet the two UTF-8 bytes of the accented letter have to come
    // back unchanged through the reader.
    EXPECT_EQ(back.Text(1, 1), "Gamme \xC3\xA9");
    EXPECT_NEAR(back.Number(7, 1), 1200.0, 1e-9);
    EXPECT_EQ(back.header, "biff 40 cp1252 7 1");
}

TEST_F(SaveExports, AnExistingWorkbookIsReplacedWithoutAQuestion) {
    Run("equaltemp 3");
    // The old content is no workbook, so the read below fails unless the file was really replaced.
    work.Write("r.xls", "old");
    EXPECT_EQ(Run("save/excel r"), Lines{});
    EXPECT_TRUE(capture.Questions().empty());
    EXPECT_EQ(Biff_Records::Read_With_Xlrd(work.File("r.xls")).Text(1, 1), "Scale with 3 notes");
    EXPECT_EQ(Scale_Desktop::Last_File(), "r");
}

TEST_F(SaveExports, AWorkbookThatCannotBeWrittenLeavesAllAsItWas) {
    Run("equaltemp 3");
    // A known name is set first so that a failed save that changed it would show.
    Scale_Desktop::Set_Last_File_Name("before.orv");
    EXPECT_EQ(Run("save/excel \"nodir/x\""), Lines{"Error reading or writing file nodir/x.xls"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Scale_Desktop::Last_File(), "before.orv");
}
