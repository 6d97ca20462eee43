// LOAD, SAVE, TYPE, REMOVE, RENAME and FILE as typed: the scale file written byte for byte, the
// question before a file is replaced, the forms of LOAD and their messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/os_command.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Show;

// Runs typed file commands against a working folder and compares the status lines, the output and
// the bytes on disk. A test queues its answers in capture before Run, because the command asks its
// questions while it is running. Current fills the current scale directly from a pitch list, and
// Scale_File puts a well-formed scale file in the folder. Failure tests take a Show text of the
// current scale first and compare it again after the command.
struct FileCommands : Command_Session {
    void Current(const std::string& pitches) { Scale_Callbacks::Parse_Pitch_List(Scale_Desktop::Current_Scale(), pitches); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(work.File(name)); }
    // The note count is taken from the pitch list, so the two agree: "3/2 2/1" gives the count
    // line " 2" and two pitch lines. Files with a wrong count or bad pitches have to be written by
    // hand with work.Write.
    std::string Scale_File(const std::string& name, const std::string& description, const std::string& pitches) {
        std::string text = "! " + name + "\n!\n" + description + "\n " + std::to_string(Scale_Text::Words(pitches).size()) + "\n!\n";
        for (const std::string& p : Scale_Text::Words(pitches)) text += " " + p + "\n";
        return work.Write(name, text);
    }
};

}  // namespace

TEST_F(FileCommands, SaveWritesTheScaleFileAndLoadReadsItBack) {
    // Four equal steps of 3/2 (701.955 cents) are 175.48875 cents each, so the third degree is
    // 526.46625. The last degree stays the ratio 3/2.
    Run("equaltemp 4 3/2");
    // Replaces the second degree, so that the saved file mixes ratios and cents values in one
    // list.
    Scale_Bounded::Set_Pitch(Scale_Desktop::Current_Scale(), 2, Pitches::From_Fraction(5, 4));
    capture.Answer("Four steps of a fifth");
    EXPECT_EQ(Run("save t4"), Lines{"Give description"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(work.Read("t4.orv"), "! t4.orv\n!\nFour steps of a fifth\n 4\n!\n 175.48875\n 5/4\n 526.46625\n 3/2\n");
    EXPECT_EQ(Scale_Desktop::Last_File(), "t4.orv");
    const std::string saved = Show(Scale_Desktop::Current_Scale());
    // Clearing first means that the pitches compared below can only have come from the file.
    Run({"clear", "load t4"});
    EXPECT_EQ(Output(), "Four steps of a fifth\n");
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), saved);
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "Four steps of a fifth");
}

TEST_F(FileCommands, SaveAsksForADescriptionUnlessKeepText) {
    Current("3/2 2/1");
    // An empty answer is accepted as a description and leaves the third line of the file blank.
    capture.Answer("");
    Run("save a");
    EXPECT_EQ(capture.Questions().size(), 1u);
    EXPECT_EQ(work.Read("a.orv"), "! a.orv\n!\n\n 2\n!\n 3/2\n 2/1\n");
    Scale_Desktop::Set_Description(0, "kept");
    Run("save/keep_text b");
    // The list of questions runs on over both saves, so a size that is still 1 means the second
    // save asked nothing.
    EXPECT_EQ(capture.Questions().size(), 1u) << "no question with /keep_text";
    EXPECT_EQ(work.Read("b.orv"), "! b.orv\n!\nkept\n 2\n!\n 3/2\n 2/1\n");
}

TEST_F(FileCommands, SaveOfAMemory) {
    Current("3/2 2/1");
    // With the current scale cleared, the two pitches in the file can only come from memory 4.
    Run({"copy 0 4", "clear"});
    Run("save/keep_text m4 4");
    EXPECT_EQ(work.Read("m4.orv"), "! m4.orv\n!\n\n 2\n!\n 3/2\n 2/1\n");
    EXPECT_EQ(Run("save/keep_text m4 99"), Lines{"Scale does not exist"});
}

TEST_F(FileCommands, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    Current("3/2 2/1");
    Scale_File("x.orv", "old x", "2/1");
    Scale_File("y.orv", "old y", "2/1");
    // Cancel leaves the file as it was.
    capture.Answer("c");
    Run("save/keep_text x");
    EXPECT_NE(work.Read("x.orv").find("old x"), std::string::npos);
    // An empty answer and another letter ask again; "o" takes another name, which exists too
    // and is asked about; "r" then replaces that one, never the first.
    for (const char* answer : {"", "maybe", "o", "y", "r"}) capture.Answer(answer);
    // The answers are used up in order: the empty one and "maybe" repeat the question, "o" leads
    // to the file name question, "y" names y.orv, which exists too, and "r" replaces it.
    Run("save/keep_text x");
    EXPECT_NE(work.Read("x.orv").find("old x"), std::string::npos);
    EXPECT_EQ(work.Read("y.orv"), "! y.orv\n!\n\n 2\n!\n 3/2\n 2/1\n");
    // The name is remembered as it was typed at the question, without the extension that the file
    // on disk has.
    EXPECT_EQ(Scale_Desktop::Last_File(), "y");
    const auto& questions = capture.Questions();
    // Five is one question from the cancelled save, three for x (answered by "", "maybe" and "o")
    // and one for y.
    EXPECT_EQ(std::count(questions.begin(), questions.end(), "File exists. Replace/Other name/Cancel "), 5);
    EXPECT_EQ(std::count(questions.begin(), questions.end(), "Give filename: "), 1);
    // A lower-case "r" replaces.
    capture.Answer("r");
    Run("save/keep_text x");
    EXPECT_EQ(work.Read("x.orv"), "! x.orv\n!\n\n 2\n!\n 3/2\n 2/1\n");
}

TEST_F(FileCommands, SaveWithTheCounterOfIterate) {
    Current("2/1");
    Scale_Desktop::Set_Last_File_Name("before.orv");
    Scale_Desktop::Iteration_Counter = 3;
    // The counter stands in for %i, so 3 gives scale3.orv. A save under such a name leaves the
    // last file name alone, unlike the plain save of t4 above.
    Run("save/keep_text scale%i");
    EXPECT_TRUE(Exists("scale3.orv"));
    EXPECT_EQ(Scale_Desktop::Last_File(), "before.orv");
}

TEST_F(FileCommands, SaveThatCannotWriteKeepsTheLastFileName) {
    Current("2/1");
    Scale_Desktop::Set_Last_File_Name("before.orv");
    // The folder nodir does not exist, so the file cannot be created. The message shows the name
    // with the extension already added.
    EXPECT_EQ(Run("save/keep_text \"nodir/x\""), Lines{"Error reading or writing file nodir/x.orv"});
    EXPECT_EQ(Scale_Desktop::Last_File(), "before.orv");
}

TEST_F(FileCommands, CentsListAndCsv) {
    Current("3/2 700.0 2/1");
    Scale_Desktop::Set_Description(0, "A \"quoted\" fifth");
    // With a decimal comma the fields are parted by semicolons, since a comma between them could
    // not be told from the one inside 701,95500.
    Os_Command::Set_Decimal_Separator(',');
    Run("save/csv f");
    // Double quotes inside the description become single ones, because the description itself
    // stands between double quotes.
    EXPECT_EQ(work.Read("f.csv"), "\"A 'quoted' fifth\";\n3;\n701,95500;700,00000;1200,00000\n");
    // The point has to be back before the cents list, whose expected numbers are written with it.
    Os_Command::Set_Decimal_Separator('.');
    capture.Answer("Cents of a fifth");
    Run("save/cents f.txt");
    // A ratio is followed by its numerator and denominator after tabs. The second degree was
    // entered as 700.0 cents and has no ratio to show.
    EXPECT_EQ(work.Read("f.txt"), "Cents of a fifth\n 701.95500\t 3\t 2\n 700.00000\n 1200.00000\t 2\t 1\n");
    // The cents list asks before it replaces a file, and "c" leaves the first version in place.
    // The CSV export above had no answer queued.
    capture.Answer("c");
    Run("save/cents/keep_text f.txt");
    EXPECT_EQ(work.Read("f.txt").rfind("Cents of a fifth\n", 0), 0u);
}

TEST_F(FileCommands, SavePitchWritesThePitchMemories) {
    Run("save/pitch pm");
    const std::string text = work.Read("pm.orv");
    EXPECT_EQ(text.rfind("! pm.orv\n!\nOrvel saved pitch memories\n 11\n!\n 3/2\n 1/1\n", 0), 0u) << text;
    // Naming one pitch memory writes a list of one, where the plain form wrote 11.
    Run("save/pitch pm2 $10");
    EXPECT_EQ(work.Read("pm2.orv"), "! pm2.orv\n!\nOrvel saved pitch memories\n 1\n!\n 1/1\n");
}

TEST_F(FileCommands, LoadFailuresAreOneLineAndLoseNothing) {
    Current("3/2 2/1");
    const std::string before = Show(Scale_Desktop::Current_Scale());
    EXPECT_EQ(Run("load nothere"), Lines{"Scale file not found: nothere.orv"});
    work.Write("broken.orv", "! broken.orv\n!\nBroken\n 3\n!\n 3/2\n what\n 2/1\n");
    EXPECT_EQ(Run("load broken"), Lines{"Error in file format of broken, line 7"});
    // A pitch that runs straight into a decimal comma is no pitch: the file and its line are named.
    work.Write("comma.orv", "! comma.orv\n!\nComma\n 2\n! the degrees\n\n 701,955\n 1200,0\n");
    EXPECT_EQ(Run("load comma"), Lines{"Error in file format of comma, line 7"});
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), before);
    // Three notes are promised and one is there. The file ends before a bad line is met, so the
    // message gives no line number.
    work.Write("short.orv", "! short.orv\n!\nShort\n 3\n!\n 3/2\n");
    EXPECT_EQ(Run("load short"), Lines{"Error in file format of short"});
    // Without /ALL the list name is refused and then still looked up as a scale file, which gives
    // two messages. The name gets no extension here.
    EXPECT_EQ(Run("load \"@list\""), (Lines{"List files can only be used with /ALL", "Scale file not found: @list"}));
    // Compared once more after the last two failures: none of the five failed loads may have
    // touched the current scale.
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), before);
}

TEST_F(FileCommands, LoadIntoAMemoryAndShowTheName) {
    Scale_File("major.orv", "Major", "9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // With this setting on, a plain load prints the file name above the description. The load of
    // t4 in the first test printed the description alone.
    Scale_Desktop::Load_Show_Name = true;
    Run("load major 5");
    EXPECT_EQ(Output(), "major.orv\nMajor\n");
    EXPECT_EQ(Scale_Desktop::Length_Of(5), 7);
    // A load with a memory number fills that memory and leaves the current scale empty.
    EXPECT_EQ(Scale_Desktop::Current_Length(), 0);
    Run("load/nooutput major");
    EXPECT_EQ(Output(), "");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7);
}

TEST_F(FileCommands, LoadOfAWildcardTakesTheFirstMatchOnly) {
    Scale_File("a1.orv", "A one", "2/1");
    Scale_File("a2.orv", "A two", "3/2 2/1");
    Run("load \"a*\"");
    EXPECT_EQ(Output(), "a1.orv\nA one\n");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 1);
    // Memory 1 is where a second match would have gone if the wildcard had run on as it does with
    // /ALL.
    EXPECT_EQ(Scale_Desktop::Length_Of(1), 0);
    EXPECT_EQ(Run("load \"z*\""), Lines{"Scale file not found: z*.orv"});
}

TEST_F(FileCommands, LoadAllFillsSuccessiveMemoriesWithAFilter) {
    Scale_File("a1.orv", "A one", "2/1");
    Scale_File("a2.orv", "A two", "3/2 2/1");
    Scale_File("a3.orv", "A three", "4/3 2/1");
    // The number is the first memory to fill: a1 goes to 2, a2 to 3 and a3 to 4.
    Run("load/all \"a*\" 2");
    EXPECT_EQ(Output(), "a1.orv\nA one\na2.orv\nA two\na3.orv\nA three\n");
    EXPECT_EQ(Scale_Desktop::Description_Of(4), "A three");
    // The second number filters by scale size. a1, with one note, is passed over without using up
    // a memory, so a2 lands in 0 and a3 in 1.
    Run("load/all \"a*\" 0 2");
    EXPECT_EQ(Output(), "a2.orv\nA two\na3.orv\nA three\n");
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "A two");
    EXPECT_EQ(Scale_Desktop::Description_Of(1), "A three");
    EXPECT_TRUE(Run("load/all \"z*\"").empty()) << "nothing matched, nothing reported";
}

TEST_F(FileCommands, LoadAllStopsWhenTheMemoriesRunOut) {
    const int32_t count = Scale_Desktop::Scale_Count();
    Scale_File("s1.orv", "one", "2/1");
    Scale_File("s2.orv", "two", "2/1");
    Scale_File("s3.orv", "three", "2/1");
    // Memory numbers run up to and including count. Starting at count - 1 there is room for s1 and
    // s2, and s3 finds none left.
    EXPECT_EQ(Run(Lines{"load/all/nooutput \"s*\" " + std::to_string(count - 1)}), Lines{"No more scale memories"});
    EXPECT_EQ(Scale_Desktop::Description_Of(count), "two");
}

TEST_F(FileCommands, LoadAllReportsBadFilesAndGoesOn) {
    Scale_File("b1.orv", "good", "2/1");
    work.Write("b2.orv", "! b2.orv\n!\nbad\n 1\n!\n nonsense\n");
    // The count of 1300 alone is enough for the refusal. No pitch lines follow it, yet the message
    // is about the size and not the format.
    work.Write("b3.orv", "! b3.orv\n!\nbig\n 1300\n!\n");
    Scale_File("b4.orv", "good too", "2/1");
    // The status is one summary line naming the pattern, while the cause for each file goes to the
    // red lines.
    EXPECT_EQ(Run("load/all \"b*\""), Lines{"Error loading b*.orv"});
    EXPECT_EQ(Red(), (Lines{"Error in file format of b2.orv, line 6", "b3.orv: scale too large"}));
    // Files that fail use up no memory: b1 is in 0 and b4 follows directly in 1.
    EXPECT_EQ(Scale_Desktop::Description_Of(1), "good too");
}

TEST_F(FileCommands, LoadAllFromAListFile) {
    Scale_File("major.orv", "Major", "9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    Scale_File("minor.orv", "Minor", "9/8 6/5 4/3 3/2 8/5 9/5 2/1");
    // The first word of a line is the file name and the rest is ignored. Comments, lines that
    // begin with a blank and empty lines are skipped, and the carriage return is not taken into
    // the last name.
    work.Write("mine.lst", "! my scales\nmajor 7 the major scale\n skipped\n\nminor.orv\r\n");
    Run("load/all @mine");
    EXPECT_EQ(Output(), "major.orv\nMajor\nminor.orv\nMinor\n");
    EXPECT_EQ(Run("load/all @other"), Lines{"List file not found: other.lst"});
}

TEST_F(FileCommands, TypeShowsTheLinesOfTextFiles) {
    work.Write("notes.txt", "first\r\n\nthird\n");
    EXPECT_TRUE(Run("type notes.txt").empty());
    EXPECT_EQ(Output(), "first\n\nthird\n");
    work.Write("more.txt", "more\n");
    Run("type \"*.txt\"");
    // Only the wildcard form puts each file's name between empty lines. The matches come in name
    // order, so more.txt is before notes.txt although it was written later.
    EXPECT_EQ(Output(), "\nmore.txt\n\nmore\n\nnotes.txt\n\nfirst\n\nthird\n");
    EXPECT_EQ(Run("type gone.txt"), Lines{"File not found: gone.txt"});
}

TEST_F(FileCommands, RemoveAndItsWildcards) {
    work.Write("r1.orv", "x");
    work.Write("r2.orv", "x");
    // Without /all the wildcard is refused before anything is deleted, which the next check
    // confirms.
    EXPECT_EQ(Run("remove \"r*.orv\""), Lines{"With wildcard use /all"});
    EXPECT_TRUE(Exists("r1.orv"));
    EXPECT_TRUE(Run("remove/all \"r*.orv\"").empty());
    EXPECT_FALSE(Exists("r1.orv"));
    EXPECT_FALSE(Exists("r2.orv"));
    EXPECT_EQ(Output(), "");
    EXPECT_EQ(Run("remove r1.orv"), Lines{"File not found"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed) << "a warning only";
    work.Write("last.orv", "x");
    Scale_Desktop::Set_Last_File_Name("last.orv");
    // %orv stands for the last file name. Removing a single file reports its full path, whereas
    // /all above printed nothing.
    Run("remove %orv");
    EXPECT_EQ(Output(), (work.Path() / "last.orv").string() + " removed\n");
}

TEST_F(FileCommands, RenameRewritesTheFirstLineOfScaleFiles) {
    Scale_File("Major.orv", "Major", "9/8 2/1");
    // The new name takes the extension of the old one and is put in lower case, so Minor becomes
    // minor.orv. Only the first line follows it; the description stays "Major".
    Run("rename Major.orv Minor");
    EXPECT_FALSE(Exists("Major.orv"));
    EXPECT_EQ(work.Read("minor.orv"), "! minor.orv\n!\nMajor\n 2\n!\n 9/8\n 2/1\n");
    work.Write("Odd.orv", "! wrong name\n!\nOdd\n 1\n!\n 2/1\n");
    // Without a new name the file is renamed to its own name in lower case. The first line is
    // replaced even though it did not hold the old name.
    Run("rename Odd.orv");
    EXPECT_EQ(work.Read("odd.orv"), "! odd.orv\n!\nOdd\n 1\n!\n 2/1\n");
    Scale_File("other.orv", "Other", "2/1");
    EXPECT_EQ(Run("rename minor.orv other"), Lines{"File already exists: other.orv"});
    EXPECT_TRUE(Exists("minor.orv"));
    work.Write("plain.txt", "text\n");
    // A text file is moved as it is, without a comment line on top.
    Run("rename plain.txt renamed.txt");
    EXPECT_EQ(work.Read("renamed.txt"), "text\n");
    EXPECT_EQ(Run("rename gone.orv x"), Lines{"File not found"});
}

TEST_F(FileCommands, RemoveDeletesFilesNeverDirectories) {
    work.Write("a.orv", "x");
    work.Write("b.txt", "x");
    std::filesystem::create_directory(work.File("empty"));
    std::filesystem::create_directory(work.File("full"));
    work.Write("full/c.orv", "x");
    EXPECT_TRUE(Run("remove/all \"*\"").empty());
    EXPECT_FALSE(Exists("a.orv"));
    EXPECT_FALSE(Exists("b.txt"));
    EXPECT_TRUE(Exists("empty")) << "an empty directory is no file either";
    EXPECT_TRUE(Exists("full/c.orv"));
    // The pattern still matches the two directories, but they do not count as files, so the result
    // is the same as for no match.
    EXPECT_EQ(Run("remove/all \"*\""), Lines{"File not found"}) << "only directories are left";
    EXPECT_EQ(Run("remove empty"), Lines{"File not found"});
    EXPECT_TRUE(Exists("empty"));
}

TEST_F(FileCommands, RenameKeepsAFirstLineThatIsNoComment) {
    work.Write("Plain.orv", "Plain scale\n 1\n!\n 2/1\n");
    Run("rename Plain.orv other");
    // The name line is put above a first line that is no comment. Writing over that line would
    // lose the description.
    EXPECT_EQ(work.Read("other.orv"), "! other.orv\nPlain scale\n 1\n!\n 2/1\n");
    EXPECT_FALSE(Exists("Plain.orv"));
    work.Write("Empty.kbm", "");
    Run("rename Empty.kbm");
    // A .kbm file gets its name line too, even when it was empty.
    EXPECT_EQ(work.Read("empty.kbm"), "! empty.kbm\n");
}

TEST_F(FileCommands, RenameNeverReplacesAnotherFile) {
    std::filesystem::create_directory(work.File("sub"));
    Scale_File("a.orv", "A", "2/1");
    Scale_File("sub/a.orv", "Another A", "3/1");
    // A target that ends in a slash is a folder and the file keeps its name, so this means
    // sub/a.orv, which is taken.
    EXPECT_EQ(Run("rename a.orv \"sub/\""), Lines{"File already exists: sub/a.orv"});
    EXPECT_EQ(work.Read("sub/a.orv"), "! sub/a.orv\n!\nAnother A\n 1\n!\n 3/1\n");
    EXPECT_TRUE(Exists("a.orv"));
    std::filesystem::remove(work.File("sub/a.orv"));
    EXPECT_TRUE(Run("rename a.orv \"sub/\"").empty());
    // The new first line holds the bare file name, without the folder.
    EXPECT_EQ(work.Read("sub/a.orv"), "! a.orv\n!\nA\n 1\n!\n 2/1\n");
    EXPECT_FALSE(Exists("a.orv"));

    // In place: the lower-case name of another file is that file's, not this one's.
    Scale_File("Twin.orv", "Upper", "2/1");
    // Needs a file system that tells upper from lower case. Elsewhere this would write over
    // Twin.orv and the test would mean nothing.
    Scale_File("twin.orv", "Lower", "2/1");
    EXPECT_EQ(Run("rename Twin.orv"), Lines{"File already exists: twin.orv"});
    EXPECT_NE(work.Read("twin.orv").find("Lower"), std::string::npos);
    EXPECT_TRUE(Exists("Twin.orv"));
}

TEST_F(FileCommands, FileCopiesTheOutputIntoAFile) {
    // Opening other.txt ends the copy into out.txt. The octave shows as 2/1 in the plain listing
    // and as 1200.0000 with /cents, so that number tells which listing went into which file.
    Run({"file \"out.txt\"", "equaltemp 2", "show/line scale", "file \"other.txt\"", "show/line/cents scale", "close"});
    EXPECT_NE(work.Read("out.txt").find(" 1/1 600.0000 2/1"), std::string::npos) << work.Read("out.txt");
    EXPECT_EQ(work.Read("out.txt").find("1200.0000"), std::string::npos);
    EXPECT_NE(work.Read("other.txt").find("1200.0000"), std::string::npos);
    Run({"file \"log %date.txt\"", "close"});
    bool found = false;
    // The file name depends on the clock, so the folder is searched for its fixed start. The blank
    // before %date has become an underscore.
    for (const auto& entry : std::filesystem::directory_iterator(work.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("log_", 0) == 0) {
            found = true;
            EXPECT_EQ(name.find(' '), std::string::npos) << name;
            EXPECT_EQ(name.find(':'), std::string::npos) << name;
            EXPECT_NE(name.find('-'), std::string::npos) << name;
        }
    }
    // Without this check the test would pass when no such file was made, as the checks in the loop
    // would not run.
    EXPECT_TRUE(found);
    EXPECT_EQ(Run("file \"nodir/x.txt\""), Lines{"Error creating nodir/x.txt"});
    EXPECT_FALSE(Scale_Win_Interface::Output_File_Open());
}

TEST_F(FileCommands, AFileWithoutLineEndsIsRefusedWithOneLineNamingIt) {
    // Devices that never end a line, under the names of a scale file and a list file.
    std::filesystem::create_symlink("/dev/zero", work.File("zero.orv"));
    std::filesystem::create_symlink("/dev/zero", work.File("zeros.lst"));
    Current("3/2 2/1");
    const std::string before = Show(Scale_Desktop::Current_Scale());
    // Reading /dev/zero gives bytes without end and without a line feed, so only the limit on the
    // line length ends the load.
    EXPECT_EQ(Run("load zero"), Lines{"Line longer than 1048576 characters in file zero.orv"});
    EXPECT_EQ(Run("load/all @zeros"), Lines{"Line longer than 1048576 characters in file zeros.lst"});
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), before);
    // Among other files, the file is reported and the others load.
    Scale_File("good.orv", "Good", "2/1");
    work.Write("some.lst", "zero\ngood\n");
    EXPECT_EQ(Run("load/all @some"), Lines{"Error loading @some"});
    EXPECT_EQ(Red(), Lines{"Line longer than 1048576 characters in file zero.orv"});
    // The refused file took no memory, so the good one is in 0.
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "Good");
}

TEST_F(FileCommands, TheExportsKeepLinksAndPermissionsAsScaleFilesDo) {
    Current("3/2 2/1");
    std::filesystem::create_directory(work.Path() / "real");
    for (const char* name : {"f.csv", "f.txt", "f.orv"}) {
        const std::string target = work.Write(std::string("real/") + name, "old\n");
        std::filesystem::permissions(target, std::filesystem::perms(0640));
        // The link's target is relative and is resolved from the folder that holds the link.
        std::filesystem::create_symlink(std::string("real/") + name, work.File(name));
    }
    // Nothing is queued for the CSV export, which replaces without asking. The other two each need
    // an "r".
    Run("save/csv f");
    capture.Answer("r");
    Run("save/cents/keep_text f.txt");
    capture.Answer("r");
    Run("save/keep_text f");
    for (const char* name : {"f.csv", "f.txt", "f.orv"}) {
        SCOPED_TRACE(name);
        // A writer that put a new file in the place of the name would turn the link into a plain
        // file and leave the old text in real/.
        EXPECT_TRUE(std::filesystem::is_symlink(work.File(name)));
        EXPECT_NE(work.Read(std::string("real/") + name), "old\n");
        // status follows the link, so these are the permissions of the file in real/.
        EXPECT_EQ(std::filesystem::status(work.File(name)).permissions(), std::filesystem::perms(0640));
    }
}

TEST_F(FileCommands, ANameTooLongIsSaidToBeSo) {
    Current("3/2 2/1");
    // Linux file systems commonly take at most 255 bytes for a name, so 300 letters are refused by
    // the system.
    const std::string name(300, 'n');
    for (const std::string& line : {"save/keep_text " + name, "save/csv " + name, "save/cents/keep_text " + name,
                                    "save/pitch " + name})
        EXPECT_EQ(Run(Lines{line}), Lines{"File name too long"}) << line.substr(0, 20);
    // The refused writes may not leave a temporary file behind either.
    EXPECT_TRUE(std::filesystem::is_empty(work.Path()));
}

TEST_F(FileCommands, AFailedWriteOfTheCopyIsOneLineWithTheFileAndTheReason) {
    // The device that is always full: the first line written fails, and the copy ends there.
    Run("file \"/dev/full\"");
    // Opening the device succeeds; only writing to it fails, so the copy counts as open until the
    // first line.
    EXPECT_TRUE(Scale_Win_Interface::Output_File_Open());
    EXPECT_EQ(Run(Lines{"equaltemp 2", "show/line scale"}), Lines{"Error writing file /dev/full: No space left on device"});
    EXPECT_FALSE(Scale_Win_Interface::Output_File_Open());
    // The next commands and CLOSE run as usual.
    EXPECT_TRUE(Run(Lines{"show/line scale", "close"}).empty());
    // The listing still reaches the normal output after the copy has ended.
    EXPECT_NE(Output().find("600.0000"), std::string::npos);
}
