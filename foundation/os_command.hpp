// The program's thin layer over the host system for what the command language needs beyond
// plain files: running a program (waiting for it or not, its output sent into a file), walking
// the directory entries that match a wildcard pattern, the directory separator, the directory
// test, the temporary directory, environment values and the user's decimal separator.
//
// Programs are started from an argument list, never through a shell: a command line is split
// into the program, its arguments and an output file by the rules of Split_Command_Line, and
// nothing in it is ever interpreted by a shell. A started program reads its standard input from
// /dev/null, so that it never takes the lines meant for the program's own console. The one
// failure is NO_SUCCESS.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"

namespace Os_Command {

// A host service failed.
ORVEL_ERROR(NO_SUCCESS, "OS_COMMAND.NO_SUCCESS");

// A command line taken apart: the program, its arguments and the file that takes its output.
struct Command_Parts {
    std::string program;
    std::vector<std::string> arguments;
    std::optional<std::string> output_file;
};

// Splits a command line. The program name runs to the first white space, or, when the line
// begins with a double quote, to the first white space after the next double quote; double
// quotes at its ends are removed. When the rest holds a ">" outside double quotes, the arguments
// are the text before the first such ">" and the output file is the text after it without the
// blanks around it and without the double quotes that enclose it (NO_SUCCESS when nothing is
// left); a ">" inside double quotes belongs to its argument. The argument text is split at
// white space; a double-quoted part belongs to one argument (the quotes removed), and \" stands
// for a double quote. NO_SUCCESS for a line that names no program.
Command_Parts Split_Command_Line(std::string_view command);
// The position of the first ">" of a command line's text that stands outside double quotes (a \"
// is a quote character, not a quote), or npos: where Split_Command_Line finds the output file.
size_t Unquoted_Redirection(std::string_view text);

// Where the program of a command line is found: a name that holds a "/" where it names a file
// that can be run; a bare name in the directories of PATH, in their order ("/bin:/usr/bin" when
// PATH is not set), and then in the running program's own directory, where the programs that
// ship with it lie (an installed bin/, the build tree). Nothing when no such file can be run.
// The starting routines below look programs up in this way.
std::optional<std::string> Find_Program(std::string_view program);

// Runs the command line and waits for it to end. Without an output file the program must run
// and end with exit status 0; with one, the file must be created and the program started, its
// standard output and standard error both sent into the file, and its exit status does not
// count. NO_SUCCESS otherwise.
void Execute(std::string_view command);
// As Execute, but reports instead of raising: 0 on success; else the host's error number when
// the program could not be started or the output file not made, the exit status when the
// program ended with another than 0, 128 plus the signal number when a signal ended it.
int Execute_Status(std::string_view command);
// Starts the command line without waiting for it to end (the program is reaped when it ends);
// NO_SUCCESS when the output file cannot be made or the program cannot be started, and when,
// without an output file, it ends within Early_End_Ms with another exit status than 0 (a player
// that took its file's name for an option it does not know, printed its usage and ended): so
// long the start waits for it, less when it ends sooner.
inline constexpr int Early_End_Ms = 400;
void Start(std::string_view command);
// As Start, the program in a session of its own (SPAWN/DETACHED): it goes on when the
// program's terminal or the console's stop key would end it.
void Execute_Detached(std::string_view command);

// The entries of the pattern's directory whose names match the pattern's simple name ("*" any
// run of characters, "?" one character, "[...]" a class), each joined to the pattern's
// directory part, in the order of their names. An empty pattern searches "*". Hidden entries
// (names beginning with ".") are left out; with Dot_Entries the directory's own entries "." and
// ".." are not, when they match (the directory listings show "..", as hosts that list them do).
// A directory that does not exist has no entries; NO_SUCCESS when one that exists cannot be
// read.
std::vector<std::string> Matching_Files(std::string_view pattern, bool dot_entries = false);
// The order of Matching_Files: pointers to the names, in the order in which the names compare
// (std::string's <, byte by byte as unsigned values, a name before its continuations).
std::vector<std::string*> Sorted_By_Name(std::vector<std::string>& names);
// The mask of Matching_Files: whether a simple name matches it, read by characters in each
// text's form (a Latin-1 mask or name as well as a UTF-8 one, under any locale): "*" any run of
// characters, "?" one character, "[...]" one of a list ("!" or "^" first negates it, ranges,
// the ASCII classes "[:alpha:]" and the like), "\" the next character literal. On ASCII texts
// it decides as fnmatch (mask, name, 0) does in the C locale. A mask of ASCII characters whose
// only special one is "*" is matched directly on an ASCII name.
class Name_Mask {
public:
    explicit Name_Mask(std::string mask);
    ~Name_Mask();
    Name_Mask(Name_Mask&&) noexcept;
    bool Matches(const char* name) const;

    struct Element;

private:
    std::string mask_;  // in UTF-8
    bool stars_only_;
    // A star mask with one "*" ("*.orv", "scale*"): the lengths of the runs before and after it,
    // which a name matches by its beginning and end alone.
    bool one_star_ = false;
    size_t head_ = 0, tail_ = 0;
    std::vector<Element> elements_;
};

// Calls Action with every entry of the pattern's directory whose name matches the pattern's
// simple name ("*" any run of characters, "?" one character, "[...]" a class), joined to the
// pattern's directory part, in the order of their names; the walk ends when Action
// returns false. An empty pattern searches "*". Hidden entries (names beginning with ".") are
// skipped. A directory that cannot be read gives no entries.
void Search_Files(std::string_view pattern, const std::function<bool(const std::string& name)>& action);

// The directory separator, "/".
std::string_view Directory_Separator();

// The name of a file or folder as it goes to the host: in UTF-8, the form the system's file
// names take, so that a name typed in a window (where a text of Latin-1 characters comes in
// Latin-1) names the same file as the same name typed on the console. A Latin-1 name whose UTF-8
// form names nothing while its own bytes name an entry (a file named in Latin-1 by an older
// program, as a directory walk passes it on) is kept as it is.
std::string Host_Path(std::string_view name);

// True when Path names an existing directory.
bool Is_Directory(std::string_view path);

// The working directory's full name; "." when the host cannot name it.
std::string Current_Directory();

// The directory for temporary files, with its trailing "/": TMPDIR when it names a directory,
// else "/tmp/".
std::string Temp_Directory();

// The value of the environment variable, or the empty text when it is not set.
std::string Environment_Value(std::string_view name);

// The user's decimal separator for numbers written for other programs: the radix character of
// the user's numeric locale (LC_NUMERIC, LC_ALL, LANG), "." when none is set. Read once, on
// first use or by Read_Decimal_Separator at start-up.
char Decimal_Separator();
void Read_Decimal_Separator();
// Sets the separator (tests, and hosts that configure it otherwise).
void Set_Decimal_Separator(char c);

}  // namespace Os_Command
