// Host services: command lines split into argument lists and run without a shell, waiting or
// not, with their output sent into a file; the temporary directory and environment values.
#include <gtest/gtest.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/os_command.hpp"
#include "support/temporary_directory.hpp"

using Strings = std::vector<std::string>;

namespace {

// A program of the test's own: a shell script, written to a path with blanks, that prints each
// of its arguments on a line of its own into the file named by its first argument.
std::string Write_Printer(const Temporary_Directory& dir) {
    std::filesystem::create_directory(dir.File("my programs"));
    const std::string path = dir.Write("my programs/print args", "#!/bin/sh\nout=\"$1\"\nshift\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n");
    chmod(path.c_str(), 0755);
    return path;
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace

TEST(OsCommand, SplittingACommandLine) {
    struct Case { const char* line; const char* program; Strings arguments; const char* output; };
    const Case cases[] = {
        {"ls", "ls", {}, nullptr},
        {"  ls -l  /tmp ", "ls", {"-l", "/tmp"}, nullptr},
        {"\"/opt/my tools/run\" a \"b c\" d", "/opt/my tools/run", {"a", "b c", "d"}, nullptr},
        {"\"/opt/my tools/run\"", "/opt/my tools/run", {}, nullptr},
        {"echo a\"b c\"d \"\" \\\"q\\\"", "echo", {"ab cd", "", "\"q\""}, nullptr},
        {"echo one > out.txt", "echo", {"one"}, "out.txt"},
        {"echo one >  out file.txt \t", "echo", {"one"}, "out file.txt"},
        {"echo one >out.txt", "echo", {"one"}, "out.txt"},
        {"echo a>b>c", "echo", {"a"}, "b>c"},
        // A quoted output file, as the command files name theirs: the name without its quotes.
        {"echo one > \"/tmp/my dir/out.txt\"", "echo", {"one"}, "/tmp/my dir/out.txt"},
        {"echo ; touch x", "echo", {";", "touch", "x"}, nullptr},
        {"prog\targ", "prog", {"arg"}, nullptr},
        // A quoted argument is one argument whatever it holds: a ">" there redirects nothing.
        {"xdg-open \"a>b.mid\"", "xdg-open", {"a>b.mid"}, nullptr},
        {"xdg-open \"/my files/a > b.mid\"", "xdg-open", {"/my files/a > b.mid"}, nullptr},
        {"timidity -Ow \"x>y.mid\" > log.txt", "timidity", {"-Ow", "x>y.mid"}, "log.txt"},
        {"echo \\\"a>b", "echo", {"\"a"}, "b"},
        {"echo \"a\\\">b\" c", "echo", {"a\">b", "c"}, nullptr},
        {"echo one > \"out file>.txt\"", "echo", {"one"}, "out file>.txt"},
        {"\"/opt/a>b/run\" x", "/opt/a>b/run", {"x"}, nullptr},
    };
    for (const Case& c : cases) {
        const Os_Command::Command_Parts parts = Os_Command::Split_Command_Line(c.line);
        EXPECT_EQ(parts.program, c.program) << c.line;
        EXPECT_EQ(parts.arguments, c.arguments) << c.line;
        EXPECT_EQ(parts.output_file.has_value(), c.output != nullptr) << c.line;
        if (c.output != nullptr && parts.output_file) {
            EXPECT_EQ(*parts.output_file, c.output) << c.line;
        }
    }
    for (const char* line : {"", "   ", "\"\" a", "echo a >", "echo a >  "}) EXPECT_THROW(Os_Command::Split_Command_Line(line), Os_Command::NO_SUCCESS) << line;
}

TEST(OsCommand, ExecuteRunsAQuotedProgramPathWithItsArguments) {
    Temporary_Directory dir;
    const std::string printer = Write_Printer(dir);
    const std::string out = dir.File("args.txt");
    Os_Command::Execute("\"" + printer + "\" \"" + out + "\" first \"second one\" \"; touch " + dir.File("x") + "\" $HOME '*'");
    EXPECT_EQ(dir.Read("args.txt"), "first\nsecond one\n; touch " + dir.File("x") + "\n$HOME\n'*'\n");
    EXPECT_FALSE(Exists(dir.File("x"))) << "no shell ever sees the line";
}

TEST(OsCommand, NothingIsEverInterpretedByAShell) {
    Temporary_Directory dir;
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    Os_Command::Execute("echo ; touch x");
    Os_Command::Execute("echo `touch y` $(touch z) && touch w | touch v");
    EXPECT_EQ(Os_Command::Execute_Status("touch x; touch y"), 0) << "one file named \"x;\"";
    std::filesystem::current_path(old);
    for (const char* name : {"x", "z", "w", "v"}) EXPECT_FALSE(Exists(dir.File(name))) << name;
    EXPECT_TRUE(Exists(dir.File("x;")));
    EXPECT_TRUE(Exists(dir.File("y")));
}

TEST(OsCommand, ExitStatusAndMissingPrograms) {
    Temporary_Directory dir;
    EXPECT_NO_THROW(Os_Command::Execute("true"));
    EXPECT_THROW(Os_Command::Execute("false"), Os_Command::NO_SUCCESS);
    EXPECT_EQ(Os_Command::Execute_Status("true"), 0);
    EXPECT_EQ(Os_Command::Execute_Status("sh -c \"exit 3\""), 3);
    EXPECT_THROW(Os_Command::Execute("orvel-no-such-program a b"), Os_Command::NO_SUCCESS);
    EXPECT_THROW(Os_Command::Execute(dir.File("missing")), Os_Command::NO_SUCCESS);
    EXPECT_EQ(Os_Command::Execute_Status("orvel-no-such-program"), ENOENT);
    EXPECT_THROW(Os_Command::Execute(""), Os_Command::NO_SUCCESS);
}

// A program started without waiting that ends at once with a failure is reported with its status;
// one that ends well or runs on is not. With an output file its verdict is in the file.
TEST(OsCommand, AStartedProgramThatFailsAtOnceIsReported) {
    const Temporary_Directory dir;
    for (const char* line : {"false", "sh -c \"exit 3\""}) {
        try {
            Os_Command::Execute_Detached(line);
            ADD_FAILURE() << line << " was not reported";
        } catch (const Os_Command::NO_SUCCESS& e) {
            EXPECT_EQ(e.Message(), std::string(line[0] == 'f' ? "false ended with status 1" : "sh ended with status 3"));
        }
    }
    EXPECT_THROW(Os_Command::Start("false"), Os_Command::NO_SUCCESS);
    EXPECT_NO_THROW(Os_Command::Start("true"));
    EXPECT_NO_THROW(Os_Command::Execute_Detached("sleep 1"));
    EXPECT_NO_THROW(Os_Command::Start("false > \"" + dir.File("log.txt") + "\""));
}

// A bare program name is looked up on the PATH, in its order, and then beside the running
// program (the programs that ship with it): here the test program itself, which is on no PATH;
// a name with a "/" stands as it is; a file that cannot be run is no program.
TEST(OsCommand, FindProgramLooksOnThePathThenBesideTheRunningProgram) {
    const Temporary_Directory dir;
    const std::string own = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string own_name = std::filesystem::path(own).filename().string();
    const char* path = std::getenv("PATH");
    const std::string kept = path != nullptr ? path : "";
    std::filesystem::create_directories(dir.File("first"));
    std::filesystem::create_directories(dir.File("second"));
    for (const char* where : {"first/tool", "second/tool", "second/other"}) chmod(dir.Write(where, "#!/bin/sh\n").c_str(), 0755);
    dir.Write("first/plain", "not a program");
    dir.Write("second/plain", "#!/bin/sh\n");
    chmod(dir.File("second/plain").c_str(), 0755);
    setenv("PATH", (dir.File("first") + ":" + dir.File("second")).c_str(), 1);
    EXPECT_EQ(Os_Command::Find_Program("tool"), dir.File("first/tool")) << "the PATH's order";
    EXPECT_EQ(Os_Command::Find_Program("other"), dir.File("second/other"));
    EXPECT_EQ(Os_Command::Find_Program("plain"), dir.File("second/plain")) << "a file that cannot be run is passed over";
    EXPECT_EQ(Os_Command::Find_Program(own_name), own) << "beside the running program";
    EXPECT_EQ(Os_Command::Find_Program("nosuchprogram"), std::nullopt);
    EXPECT_EQ(Os_Command::Find_Program(dir.File("first/tool")), dir.File("first/tool"));
    EXPECT_EQ(Os_Command::Find_Program(dir.File("first/plain")), std::nullopt);
    EXPECT_EQ(Os_Command::Find_Program(""), std::nullopt);
    // And the starting routines start what it finds.
    EXPECT_EQ(Os_Command::Execute_Status("tool"), 0);
    EXPECT_EQ(Os_Command::Execute_Status("other"), 0);
    setenv("PATH", kept.c_str(), 1);
    EXPECT_NE(Os_Command::Execute_Status("nosuchprogram"), 0);
}

TEST(OsCommand, OutputAndErrorsGoIntoTheFileAfterTheRedirection) {
    Temporary_Directory dir;
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    // The text after ">" names the file, without the blanks around it; the program's own
    // failure does not count once the file was made.
    EXPECT_NO_THROW(Os_Command::Execute("sh -c \"echo out; ls orvel-missing; exit 4\" > result.txt"));
    // A ">" inside quotes belongs to its argument; the first one outside ends the arguments.
    EXPECT_NO_THROW(Os_Command::Execute("sh -c \"echo a >&2\" >listing.txt"));
    EXPECT_THROW(Os_Command::Execute("orvel-no-such-program a > out"), Os_Command::NO_SUCCESS);
    EXPECT_NE(Os_Command::Execute_Status("orvel-no-such-program >missing.txt"), 0);
    EXPECT_THROW(Os_Command::Execute("true >no-such-dir/out.txt"), Os_Command::NO_SUCCESS);
    std::filesystem::current_path(old);
    const std::string result = dir.Read("result.txt");
    EXPECT_TRUE(result.starts_with("out\nls: ") && result.find("orvel-missing") != std::string::npos) << result;
    EXPECT_FALSE(Exists(dir.File(" result.txt")));
    EXPECT_EQ(dir.Read("listing.txt"), "a\n");
    EXPECT_FALSE(Exists(dir.File("&2\" >listing.txt")));
}

TEST(OsCommand, StartDoesNotWait) {
    Temporary_Directory dir;
    const std::string flag = dir.File("started");
    const auto before = std::chrono::steady_clock::now();
    Os_Command::Start("sh -c \"sleep 1; touch '" + flag + "'\"");
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(900));
    for (int i = 0; i < 100 && !Exists(flag); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(Exists(flag));
    EXPECT_THROW(Os_Command::Start("orvel-no-such-program"), Os_Command::NO_SUCCESS);
    EXPECT_THROW(Os_Command::Start("orvel-no-such-program > " + dir.File("out")), Os_Command::NO_SUCCESS);
}

TEST(OsCommand, StartedProgramsDoNotReadOurInput) {
    Temporary_Directory dir;
    // Our standard input holds a line for a moment; the program must not see it.
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    ASSERT_EQ(write(pipe_ends[1], "a command line\n", 15), 15);
    close(pipe_ends[1]);
    const int saved_input = dup(0);
    dup2(pipe_ends[0], 0);
    close(pipe_ends[0]);
    Os_Command::Execute("sh -c \"cat; echo end\" >" + dir.File("cat.txt"));
    dup2(saved_input, 0);
    close(saved_input);
    EXPECT_EQ(dir.Read("cat.txt"), "end\n");
}

TEST(OsCommand, TemporaryDirectoryAndEnvironment) {
    Temporary_Directory dir;
    const char* saved = std::getenv("TMPDIR");
    const std::string old = saved != nullptr ? saved : "";
    setenv("TMPDIR", dir.Path().c_str(), 1);
    EXPECT_EQ(Os_Command::Temp_Directory(), dir.Path().string() + "/");
    setenv("TMPDIR", dir.File("missing").c_str(), 1);
    EXPECT_EQ(Os_Command::Temp_Directory(), "/tmp/");
    unsetenv("TMPDIR");
    EXPECT_EQ(Os_Command::Temp_Directory(), "/tmp/");
    if (saved != nullptr) setenv("TMPDIR", old.c_str(), 1);

    setenv("ORVEL_TEST_VALUE", "a value", 1);
    EXPECT_EQ(Os_Command::Environment_Value("ORVEL_TEST_VALUE"), "a value");
    unsetenv("ORVEL_TEST_VALUE");
    EXPECT_EQ(Os_Command::Environment_Value("ORVEL_TEST_VALUE"), "");
}

TEST(OsCommand, MatchingFilesLeaveOutHiddenNamesUnlessTheDirectoryEntriesAreAsked) {
    Temporary_Directory dir;
    for (const char* name : {"b.orv", "a.txt", ".hidden"}) dir.Write(name, "");
    const std::string d = dir.Path().string();
    using Names = std::vector<std::string>;
    EXPECT_EQ(Os_Command::Matching_Files(d + "/*"), (Names{d + "/a.txt", d + "/b.orv"}));
    EXPECT_EQ(Os_Command::Matching_Files(d + "/*", true), (Names{d + "/.", d + "/..", d + "/a.txt", d + "/b.orv"}));
    EXPECT_EQ(Os_Command::Matching_Files(d + "/*.orv", true), (Names{d + "/b.orv"}));
    EXPECT_EQ(Os_Command::Matching_Files(d + "/none/*", true), Names{});
}

TEST(OsCommand, ExecuteDetachedRunsInASessionOfItsOwn) {
    Temporary_Directory dir;
    const std::string out = dir.File("session.txt");
    // The script writes its process number and its session number; a session leader has both equal.
    const std::string script = dir.Write("session.sh", "read pid comm state ppid pgrp sid rest < /proc/self/stat\n"
                                                        "echo $pid $sid > \"$1.part\"\nmv \"$1.part\" \"$1\"\n");
    Os_Command::Execute_Detached("sh " + script + " " + out);
    for (int i = 0; i < 100 && !Exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(Exists(out));
    std::istringstream numbers(dir.Read("session.txt"));
    long pid = 0, sid = 0;
    numbers >> pid >> sid;
    EXPECT_GT(pid, 0);
    EXPECT_EQ(pid, sid);
    EXPECT_NE(sid, static_cast<long>(getsid(0)));
    EXPECT_THROW(Os_Command::Execute_Detached("orvel-no-such-program"), Os_Command::NO_SUCCESS);
}

// The match decides as fnmatch does in the C locale, for every mask and name of the table:
// runs at the start, the end and in between, repeated and adjacent stars, runs that occur more
// than once or overlap, empty names and masks, masks with "?", "[...]" or "\\" and Latin-1 names.
TEST(OsCommand, NameMaskDecidesAsFnmatchDoes) {
    const char* masks[] = {"*", "**", "*.orv", "scale*", "s*e*.orv", "orv*orv", "abba*", "*abba", "ab*ba", "*a*a*", "*aa*aa", "a*a", "aa*aa",
                           "*.orv*", "x", "", "scale00001.orv", "*1.orv", "s*0*0*1*", "*?*", "[a-s]*.orv",
                           "\\*x", "*\xE9*", "a**b", "*ab*ba*"};
    const char* names[] = {"", "a", "aa", "aaa", "aaaa", "aba", "abba", "ab", "ba", "x", "scale00001.orv",
                           "scale.orv", "s.orv", ".orv", "scale00001.orv.bak", "*x", "caf\xE9.orv",
                           "a.orv", "orv", "abab", "aabaa", "aab", "ab.ba", "caf\xE9_scale_long.orv",
                           "scale_long_name_1.orv"};
    // fnmatch in the C locale, whatever locale the test runs in.
    const std::string ctype = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    for (const char* mask : masks) {
        for (const char* name : names) {
            EXPECT_EQ(Os_Command::Name_Mask(mask).Matches(name), fnmatch(mask, name, 0) == 0)
                << "mask \"" << mask << "\", name \"" << name << "\"";
        }
    }
    std::setlocale(LC_CTYPE, ctype.c_str());
}

// The mask reads characters, whatever locale runs: "?" is one character of a UTF-8 name and one
// byte of a Latin-1 one, lists and classes take characters, and a mask in Latin-1 finds the same
// name in UTF-8 (the form of the system's names).
TEST(OsCommand, NameMaskMatchesCharactersOfEitherForm) {
    const std::string e = "\xC3\xA9", euro = "\xE2\x82\xAC";
    struct Case {
        std::string mask, name;
        bool matches;
    };
    const Case cases[] = {
        {"caf?.orv", "caf" + e + ".orv", true},
        {"caf??.orv", "caf" + e + ".orv", false},
        {"caf?.orv", "caf" + euro + ".orv", true},
        {"caf?.orv", "caf\xE9.orv", true},
        {"caf\xE9.orv", "caf" + e + ".orv", true},
        {"caf" + e + ".orv", "caf\xE9.orv", true},
        {"*" + e + "*", "r" + e + "p", true},
        {"[" + e + euro + "]", euro, true},
        {"[!" + e + "]", euro, true},
        {"[!" + e + "]", e, false},
        {"[[:alpha:]]?", "a" + e, true},
        {"[[:digit:]]*", e + "1", false},
        {"\\?", "?", true},
        {"\\?", "a", false},
        {"a[b", "a[b", true},
        {"*?" + e, e + e, true},
        {"*??" + e, e + e, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Os_Command::Name_Mask(c.mask).Matches(c.name.c_str()), c.matches) << c.mask << " on " << c.name;
}

// Names come in byte order whatever order the host lists them in, joined to the pattern's
// directory, and as they are for a pattern in the current directory.
TEST(OsCommand, MatchingFilesComeInByteOrderJoinedToTheirDirectory) {
    Temporary_Directory dir;
    const Strings created = {"scale10.orv", "b.orv", "Scale2.orv", "scale1.orv", "a b.orv", "scale1.orv.bak",
                             "\xE9t\xE9.orv", "_x.orv", "scale01.orv"};
    for (const std::string& name : created) dir.Write(name, "");
    const Strings sorted = {"Scale2.orv", "_x.orv", "a b.orv", "b.orv", "scale01.orv", "scale1.orv", "scale10.orv",
                            "\xE9t\xE9.orv"};
    const std::string d = dir.Path().string();
    Strings joined;
    for (const std::string& name : sorted) joined.push_back(d + "/" + name);
    EXPECT_EQ(Os_Command::Matching_Files(d + "/*.orv"), joined);

    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const Strings here = Os_Command::Matching_Files("*.orv");
    const Strings scales = Os_Command::Matching_Files("scale*");
    std::filesystem::current_path(before);
    EXPECT_EQ(here, sorted);
    EXPECT_EQ(scales, (Strings{"scale01.orv", "scale1.orv", "scale1.orv.bak", "scale10.orv"}));
}

TEST(OsCommand, NamesSortAsTheirStringsCompare) {
    // Lists with long shared beginnings, names that end inside or just after the eight bytes
    // compared first, names equal in those bytes, bytes beyond ASCII and duplicates.
    const std::vector<Strings> lists = {
        {},
        {"only.orv"},
        {"scale00002.orv", "scale00010.orv", "scale00001.orv", "scale00100.orv", "scale00011.orv"},
        {"abcdefghij1", "abcdefghij", "abcdefgh", "abcdefghi", "abcdefg", "abcdefghij0", "abcdefghij10"},
        {"prefix_12345678_b", "prefix_12345678_a", "prefix_12345678", "prefix_12345678_a", "prefix_1234567"},
        {"a", "b", "ab", "ba", "a\xE9", "a\x7F", "a\x01", "\xFF", "\x80z", "aa", "a"},
        {"same.orv", "same.orv", "same.orv"},
        {"long_shared_beginning_x\xE9z", "long_shared_beginning_x\xE9", "long_shared_beginning_xz",
         "long_shared_beginning_", "long_shared_beginning_x\xE9zz0123456789"},
        {"x12345678901234567890b", "x12345678901234567890a", "x1234567890123456789", "x123456789012345678901"},
    };
    for (const Strings& list : lists) {
        Strings names = list;
        Strings expected = list;
        std::sort(expected.begin(), expected.end());
        Strings sorted;
        for (const std::string* name : Os_Command::Sorted_By_Name(names)) sorted.push_back(*name);
        EXPECT_EQ(sorted, expected) << (list.empty() ? std::string("(empty)") : list.front());
    }
}

// Long lists in the order of their strings: names that differ in one, several or all of the
// eight bytes after their shared beginning, in bytes beyond it only, or in their lengths alone,
// with duplicates and bytes above 127, each list made from a seeded generator.
TEST(OsCommand, LongListsOfNamesSortAsTheirStringsCompare) {
    std::mt19937 random(25);
    const auto pick = [&](const std::string& alphabet) { return alphabet[random() % alphabet.size()]; };
    struct Form {
        std::string beginning;  // shared by every name of the list
        std::string alphabet;   // of the bytes that follow it
        size_t shortest, longest;
    };
    const Form forms[] = {
        {"scale", "0123456789", 5, 5},         // "scale01234": the digits only
        {"scale", "0123456789", 0, 12},        // digits of every length up to past the key
        {"x", "ab", 7, 10},                    // few byte values, many names equal in their keys
        {"", "\x01" "a\x7F\x80\xE9\xFF", 0, 9},  // no shared beginning, bytes at the ends of the range
        {"long_shared_beginning_", "0123456789abcdef", 8, 20},
    };
    for (const Form& form : forms) {
        Strings names;
        for (int n = 0; n < 3000; ++n) {
            std::string name = form.beginning;
            const size_t size = form.shortest + random() % (form.longest - form.shortest + 1);
            for (size_t i = 0; i < size; ++i) name += pick(form.alphabet);
            names.push_back(name);
        }
        Strings expected = names;
        std::sort(expected.begin(), expected.end());
        Strings sorted;
        for (const std::string* name : Os_Command::Sorted_By_Name(names)) sorted.push_back(*name);
        EXPECT_EQ(sorted, expected) << form.beginning << " of up to " << form.longest;
    }
}
