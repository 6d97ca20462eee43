/*
 * Feeds command lines to the line parser and compares the code it returns and its three parameters
 * with what is expected. The parser keeps its parameters, error detail and any open prompt between
 * calls, so they are read right after a parse, before another line replaces them. Lines parsed
 * without prompting only give a result. An interactive line can also open a prompt, which the next
 * interactive line answers, and can be recorded in the command window and the history ring. The
 * fixture captures the console side and drops prompt and history, so that tests do not depend on
 * their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/scale_user_command.hpp"
#include "interpreter/string_command_buffer.hpp"
#include "support/capture_back_end.hpp"

using Command_Codes::Command_Code;
namespace Parser = Scale_User_Command;

namespace {

// What one line parses to. Parameters left out of a case default to empty and are still compared,
// so {CC::UNDO, "3"} also demands that parameters 2 and 3 are empty.
struct Parsed {
    Command_Code code;
    std::string p1 = {}, p2 = {}, p3 = {};
    // Compares the code and all three parameters, so a word that lands in the wrong parameter
    // fails a case even when the code is right.
    bool operator==(const Parsed&) const = default;
};

// Lets a failed EXPECT_EQ print a readable result. It has to stay in the namespace of Parsed,
// where the test library finds it by argument-dependent lookup. The brackets make blanks visible,
// as in "[ hi there ]" for ECHO.
std::ostream& operator<<(std::ostream& os, const Parsed& p) {
    return os << Command_Codes::Image(p.code) << " [" << p.p1 << "] [" << p.p2 << "] [" << p.p3 << "]";
}

// Parses one line and takes a copy of the result. The call to Parse_Line must come first, since
// the parameter getters give what the latest parse left behind. Without the second argument the
// line is parsed as non-interactive.
Parsed Parse(const std::string& line, bool interactive = false) {
    const Command_Code code = Parser::Parse_Line(line, interactive);
    return {code, Parser::Parameter_1(), Parser::Parameter_2(), Parser::Parameter_3()};
}

// The lines of the command history ring, newest first.
std::vector<std::string> Ring_Lines() {
    std::vector<std::string> lines;
    // Each pass steps one line back and reads it. The first empty text ends the walk, so an empty
    // line stored in the ring would cut the list short.
    for (;;) {
        String_Command_Buffer::Older();
        std::string text = String_Command_Buffer::Current_Text();
        if (text.empty()) return lines;
        lines.push_back(std::move(text));
    }
}

// The parser and the history ring are reached through free functions, so what they hold outlasts a
// test. The fixture therefore resets them instead of relying on fresh objects.
class ParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A prompt left open would take the first interactive line of this test as its answer.
        // Clearing the commands then empties the ring, so that exact comparisons of its lines
        // hold.
        Parser::Cancel_Prompt();
        Parser::Clear_Commands();
    }
    void TearDown() override { Parser::Cancel_Prompt(); }

    // Captures the status text, the waiting state and the command window's lines, and supplies the
    // lines that are read. As a member it is built before SetUp and destroyed after TearDown, so
    // it is there for the calls in both.
    Scale_Win_Interface::Capture_Back_End console;
};

}  // namespace

using CC = Command_Code;

// Lines parsed without prompting, as ITERATE parses them.
TEST_F(ParserTest, LinesToCodesAndParameters) {
    // A failed line can still leave parameters behind, and the cases pin down how many:
    // "load/all/all x" keeps "x" and "x1 :=" keeps "x1", but "load/all/chords/cents x" keeps none.
    // Verbs also differ in what they do with surplus words: LOAD/ALL/CHORDS takes "x y" as one
    // parameter, DELETE puts "4 5" into parameter 2, and "show/cents 3 4 5" drops the 5. A vector
    // without its closing ">" is split at blanks like ordinary words.
    struct Case { const char* line; Parsed expected; };
    const Case cases[] = {
        // Verbs: case, abbreviations, exact matches before prefixes, 11 significant characters.
        {"show", {CC::SHOW_SCALE}},
        {"SHOW", {CC::SHOW_SCALE}},
        {"Show", {CC::SHOW_SCALE}},
        {"sh", {CC::SHOW_SCALE}},
        {"s", {CC::AMBIGUOUS_COMMAND}},
        {"c", {CC::AMBIGUOUS_COMMAND}},
        {"h", {CC::HELP}},
        {"h tuning", {CC::HELP, "tuning"}},
        {"help  the topic  ", {CC::HELP, "the topic"}},
        {"cps", {CC::CPS}},
        {"cd", {CC::CHANGE_DIR}},
        {"exponentiate 2", {CC::EXPONENTIATE, "2"}},
        {"exponentiation 2 3", {CC::EXPONENTIATE, "2", "3"}},
        {"pyth 5", {CC::LINEARTEMP, "5"}},
        {"pythagorean/nearest 7/4", {CC::LINEARTEMP_NEAREST, "7/4"}},
        {"lineartemp/steps_show 5 2", {CC::LINEARTEMP_STEPS_SHOW, "5", "2"}},
        {"xyz", {CC::UNKNOWN_COMMAND}},
        {"", {CC::EMPTY_COMMAND}},
        {"   \t ", {CC::EMPTY_COMMAND}},
        // Qualifiers: abbreviations, blanks before "/", order, errors.
        {"load/a x", {CC::LOAD_ALL, "x"}},
        {"load/c x", {CC::AMBIGUOUS_QUALIFIER}},
        {"load/all/chords x y", {CC::LOAD_CHORD_ALL, "x y"}},
        {"load/chords/all x", {CC::LOAD_CHORD_ALL, "x"}},
        {"load/all/all x", {CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED, "x"}},
        {"load/all/chords/cents x", {CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED}},
        {"load/xyz", {CC::ILLEGAL_QUALIFIER}},
        {"load/", {CC::MISSING_QUALIFIER}},
        {"show/ cents", {CC::MISSING_QUALIFIER}},
        {"show /cents /line", {CC::SHOW_SCALE_CENTS_LINE}},
        {"show/cents/line", {CC::SHOW_SCALE_CENTS_LINE}},
        {"show/cents/interval", {CC::SHOW_SCALE_CENTS_INTERVAL}},
        {"show/interval/cents", {CC::SHOW_SCALE_CENTS_INTERVAL}},
        {"show/hertz/cents", {CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED}},
        {"show/midi_note/line", {CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED}},
        {"show/cents/interval/line/cents", {CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED}},
        {"insert/smallest", {CC::ILLEGAL_QUALIFIER}},
        {"replace/smallest 3", {CC::REPLACE_SMALLEST, "3"}},
        {"calculate/top", {CC::CALCULATE_TOP}},
        {"calculate/factor", {CC::MISSING_PARAMETER}},
        {"calculate/factor 3 * 5", {CC::CALCULATE_FACTOR, "3 * 5"}},
        {"undo/all", {CC::WRONG_COMMAND_SYNTAX}},
        // Parameters: glued, quoted, vectors, rests, slashes after the first parameter.
        {"load,x", {CC::WRONG_COMMAND_SYNTAX}},
        {"show/cents,x", {CC::WRONG_COMMAND_SYNTAX}},
        {"undo 3", {CC::UNDO, "3"}},
        {"undo,3", {CC::WRONG_COMMAND_SYNTAX}},
        // A quoted parameter is the text between its quotes, blanks and all, of any length.
        {"load \"my scale.orv\" x", {CC::LOAD, "my scale.orv", "x"}},
        {"load \"\"", {CC::LOAD, ""}},
        {"load \"a\"", {CC::LOAD, "a"}},
        {"load \"ab\"", {CC::LOAD, "ab"}},
        {"load \"unclosed", {CC::MISSING_PARAMETER}},
        {"load \" a b  \"", {CC::LOAD, " a b  "}},
        {"equaltemp \"-7\" \"2/1\"", {CC::EQUALTEMP, "-7", "2/1"}},
        {"equaltemp \"7\"", {CC::EQUALTEMP, "7"}},
        {"iterate \"  \" *.orv", {CC::ITERATE, "  ", "*.orv"}},
        {"load \"a b\"\"c\"", {CC::LOAD, "a b", "c"}},
        {"load |1 -2 1> rest of it", {CC::LOAD, "|1 -2 1>", "rest", "of it"}},
        {"load |1 -2 1", {CC::LOAD, "|1", "-2", "1"}},
        {"load a/b.orv,c", {CC::LOAD, "a/b.orv,c"}},
        {"copy 3 5", {CC::COPY, "3", "", "5"}},
        {"copy 3  5 6 ", {CC::COPY, "3", "", "5 6"}},
        {"copy/notation C# 2", {CC::COPY_NOTATION, "C#", "2"}},
        {"delete 3 4 5", {CC::DELETE, "3", "4 5"}},
        {"insert 1 3/2 x y", {CC::INSERT, "1", "3/2", "x y"}},
        {"exchange/equal 5/4 6/5", {CC::EXCHANGE_EQUAL, "5/4", "6/5"}},
        // Special verbs.
        {"exit", {CC::LEAVE}},
        {"exit /x y", {CC::LEAVE}},
        {"cd..", {CC::CHANGE_DIR, ".."}},
        {"cd  some dir  ", {CC::CHANGE_DIR, "some dir"}},
        {"echo  hi there ", {CC::ECHO, " hi there "}},
        {"echo", {CC::ECHO}},
        {"cls", {CC::CLEAR_SCREEN}},
        {"cls x", {CC::COMBINATION_OF_PARAMETERS_NOT_ALLOWED}},
        {"close/x", {CC::COMBINATION_OF_PARAMETERS_NOT_ALLOWED}},
        {"pop x", {CC::COMBINATION_OF_PARAMETERS_NOT_ALLOWED}},
        {"push/pitch", {CC::PUSH_PITCH}},
        {"reverse 2", {CC::REVERT, "2"}},
        {"seed 42", {CC::SEED, "42"}},
        {"tip", {CC::TIP}},
        {"euclides 5", {CC::EUCLID, "5"}},
        {"type readme.txt", {CC::TYPE_FILE, "readme.txt"}},
        {"import/zip a.zip", {CC::IMPORT_ZIP, "a.zip"}},
        {"move 3/2", {CC::SHIFT, "3/2"}},
        // SET and its keywords.
        {"set default c:", {CC::CHANGE_DIR, "c:"}},
        {"set notation E12", {CC::SET_NOTATION, "E12"}},
        {"set notation E12 x", {CC::COMBINATION_OF_PARAMETERS_NOT_ALLOWED, "E12"}},
        {"set n x", {CC::AMBIGUOUS_PARAMETER}},
        {"set no E12", {CC::SET_NOTATION, "E12"}},
        {"set xyz 1", {CC::ILLEGAL_OPTION}},
        {"set", {CC::MISSING_PARAMETER}},
        {"set/x", {CC::WRONG_COMMAND_SYNTAX}},
        {"set factor 2", {CC::SET_RECIPROCAL, "2"}},
        {"set fa 2", {CC::SET_RECIPROCAL, "2"}},
        {"set description  A new  scale ", {CC::SET_DESCRIPTION, "A new  scale"}},
        {"set lt_pars 3/2 12", {CC::SET_LT_PAR, "3/2", "12"}},
        {"set harmconst", {CC::SET_HARMCONST}},
        // SHOW: keywords, numbers, default.
        {"show 3", {CC::SHOW_SCALE, "3"}},
        {"show 3 more text", {CC::SHOW_SCALE, "3", "more text"}},
        {"show/cents 3 4 5", {CC::SHOW_SCALE_CENTS, "3", "4"}},
        {"show -2", {CC::SHOW_SCALE, "-2"}},
        {"show xyz", {CC::ILLEGAL_OPTION}},
        {"show s", {CC::AMBIGUOUS_PARAMETER}},
        {"show scale 3", {CC::SHOW_SCALE, "3"}},
        {"show/scale scale 3 4", {CC::SHOW_SCALE, "3", "4"}},
        {"show default", {CC::CHANGE_DIR}},
        {"show default x", {CC::COMBINATION_OF_PARAMETERS_NOT_ALLOWED}},
        {"show/cents default", {CC::COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED}},
        {"show/cents data", {CC::COMBINATION_OF_PARAMETER_AND_QUALIFIER_NOT_ALLOWED}},
        {"show/total/mode", {CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED}},  // sum 68 > 57
        {"show/hertz between 1 2 3 4", {CC::SHOW_BETWEEN, "1", "2", "3 4"}},
        {"show stringlength", {CC::SHOW_STRINGLEN}},
        {"show intervals/x", {CC::WRONG_COMMAND_SYNTAX}},
        // The lines without a verb.
        {"@demo p1 p2", {CC::EXTERNAL, "demo", "p1 p2"}},
        {"@ demo", {CC::EXTERNAL, "demo"}},
        {"@\"my file.cmd\" a", {CC::EXTERNAL, "my file.cmd", "a"}},
        {"@", {CC::MISSING_PARAMETER}},
        {"x1 := 3/2", {CC::ASSIGN, "x1", "3/2"}},
        {"x1:=3/2 * 5/4", {CC::ASSIGN, "x1", "3/2 * 5/4"}},
        {":= 3/2", {CC::MISSING_PARAMETER}},
        {"x1 :=", {CC::MISSING_PARAMETER, "x1"}},
        {"k := 1", {CC::KEY, ":=", "1"}},  // "k" abbreviates the verb KEY
        {"s := 1", {CC::AMBIGUOUS_COMMAND}},
    };
    // All lines go through the same parser one after another, so the cases also check that nothing
    // carries over: "echo" follows "echo  hi there " and must give an empty parameter.
    for (const auto& c : cases) EXPECT_EQ(Parse(c.line), c.expected) << '"' << c.line << '"';
}

TEST_F(ParserTest, ParametersAreEmptiedCutAndLimited) {
    // Fills all three parameters, so that the SHOW lines after it prove that a line without
    // parameters empties them.
    Parse("insert 1 2 3");
    Parse("show");
    EXPECT_EQ(Parse("show"), (Parsed{CC::SHOW_SCALE}));
    // 1500 characters exceed the limit of 1024 for a parameter. The 476 left over are dropped and
    // do not spill into parameter 2, which still gets "b".
    const std::string long_word(1500, 'a');
    const Parsed p = Parse("load " + long_word + " b");
    EXPECT_EQ(p.code, CC::LOAD);
    EXPECT_EQ(p.p1, std::string(1024, 'a'));
    EXPECT_EQ(p.p2, "b");
    // ECHO keeps its blanks but not more than 1024 characters.
    EXPECT_EQ(Parse("echo " + long_word).p1.size(), 1024u);
}

TEST_F(ParserTest, UnquotedPathGetsAClearDetail) {
    // The blank before the slash does not help: "/home" is still read as a qualifier, and LOAD has
    // none of that name. The code alone would puzzle a user, so the error detail explains the
    // quotes.
    EXPECT_EQ(Parse("load /home/me/scales/a.orv").code, CC::ILLEGAL_QUALIFIER);
    EXPECT_EQ(Parser::Error_Detail(),
              ": write a file path such as /home/me/scales/a.orv in double quotes (a \"/\" starts a qualifier)");
    EXPECT_EQ(Parse("load/all /tmp/x.orv").code, CC::ILLEGAL_QUALIFIER);
    EXPECT_NE(Parser::Error_Detail().find("/tmp/x.orv"), std::string::npos);
    // The hint does not depend on one error code: TYPE reports wrong syntax here where LOAD
    // reports an illegal qualifier, and both details name the path.
    EXPECT_EQ(Parse("type /etc/motd").code, CC::WRONG_COMMAND_SYNTAX);
    EXPECT_NE(Parser::Error_Detail().find("/etc/motd"), std::string::npos);
    EXPECT_EQ(Parse("load/all/chords/cents /a/b").code, CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED);
    // A plain wrong qualifier glued to the verb gets no path hint, and the details set by the
    // lines before it must not linger.
    EXPECT_EQ(Parse("load/xyz x").code, CC::ILLEGAL_QUALIFIER);
    EXPECT_EQ(Parser::Error_Detail(), "");
    // The quoted path is the way to write it.
    EXPECT_EQ(Parse("load \"/home/me/scales/a.orv\""), (Parsed{CC::LOAD, "/home/me/scales/a.orv"}));
    EXPECT_EQ(Parser::Error_Detail(), "");
}

// A kept parse gives back what parsing the line again gives: code, parameters and error detail,
// after other lines have changed them, and a new line is parsed afresh.
TEST_F(ParserTest, AKeptParseGivesWhatParsingAgainGives) {
    const std::vector<std::string> lines = {"show scale", "load /home/me/a.orv", "iterate \"show scale\" *.orv",
                                            "copy 3 4", "echo  two  blanks ", "nonsense word", "x := 3/2", ""};
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        // The plain parse is the reference. Its detail is saved at once, because the parses in the
        // loop below overwrite it.
        const Parsed fresh = Parse(line);
        const std::string detail = Parser::Error_Detail();
        // A new kept parse for each line: the first of the three runs starts with nothing kept,
        // the later two can reuse what the first stored.
        Parser::Kept_Parse kept;
        for (int run = 0; run < 3; ++run) {
            Parse("load/all /tmp/other.orv");  // other parameters and another detail in between
            const Command_Code code = Parser::Parse_Line_Kept(line, kept);
            EXPECT_EQ((Parsed{code, Parser::Parameter_1(), Parser::Parameter_2(), Parser::Parameter_3()}), fresh);
            EXPECT_EQ(Parser::Error_Detail(), detail);
        }
        const Parsed other = Parse("copy 5 6");
        Parse(line);
        // The kept parse still belongs to the old line but is now handed another one, and must
        // give the result for "copy 5 6". Parsing the old line just before puts its values in the
        // parser, so a call that returned without setting the parameters would be noticed.
        const Command_Code code = Parser::Parse_Line_Kept("copy 5 6", kept);
        EXPECT_EQ((Parsed{code, Parser::Parameter_1(), Parser::Parameter_2(), Parser::Parameter_3()}), other);
    }
}

// Kept parses of different lines taken in turn, with nothing parsed between them, and one kept
// parse taken again and again: each time the parser's parameters and detail are those of the
// kept line, as when it is parsed again.
TEST_F(ParserTest, KeptParsesTakenInTurnEachGiveTheirOwnLine) {
    const std::vector<std::string> lines = {"load/all /tmp/x.orv", "copy 3 4", "show scale", "echo  two  blanks "};
    std::vector<Parsed> fresh;
    std::vector<std::string> details;
    for (const std::string& line : lines) {
        fresh.push_back(Parse(line));
        details.push_back(Parser::Error_Detail());
    }
    std::vector<Parser::Kept_Parse> kept(lines.size());
    // Every line is taken at least twice, both directly after itself, as in 1, 1 and 0, 0, and
    // after other lines. Going from 0 to 1 must clear the path hint of the failed LOAD, and coming
    // back to 0 must restore it.
    const size_t order[] = {0, 1, 1, 2, 0, 0, 3, 1, 3, 3, 2, 0};
    for (const size_t i : order) {
        SCOPED_TRACE(lines[i]);
        const Command_Code code = Parser::Parse_Line_Kept(lines[i], kept[i]);
        EXPECT_EQ((Parsed{code, Parser::Parameter_1(), Parser::Parameter_2(), Parser::Parameter_3()}), fresh[i]);
        EXPECT_EQ(Parser::Error_Detail(), details[i]);
    }
}

TEST_F(ParserTest, MissingParameterPromptsAndTheAnswerCompletesTheLine) {
    // An incomplete line is neither run nor recorded. It stays pending while the status line shows
    // the question.
    EXPECT_EQ(Parse("load", true).code, CC::INCOMPLETE_COMMAND);
    EXPECT_TRUE(Parser::Prompt_Pending());
    EXPECT_EQ(console.Status(), "_From File: ");
    EXPECT_TRUE(console.Waiting());
    EXPECT_TRUE(console.Command_Lines().empty());
    // The answer is not parsed as a command of its own. It is put behind the pending "load" with a
    // blank between, and the joined line "load x.orv" is parsed and recorded.
    EXPECT_EQ(Parse("x.orv", true), (Parsed{CC::LOAD, "x.orv"}));
    EXPECT_FALSE(Parser::Prompt_Pending());
    EXPECT_FALSE(console.Waiting());
    EXPECT_EQ(console.Command_Lines(), std::vector<std::string>{"load x.orv"});
    EXPECT_EQ(Ring_Lines(), std::vector<std::string>{"load x.orv"});
}

TEST_F(ParserTest, EmptyAnswerWithoutDefaultIsMissingAndKeptInTheRingOnly) {
    Parse("load", true);
    // This prompt offers no default, so an empty answer gives up the command and closes the
    // prompt. The pending line goes to the ring but not to the command window.
    EXPECT_EQ(Parse("", true).code, CC::MISSING_PARAMETER);
    EXPECT_FALSE(Parser::Prompt_Pending());
    EXPECT_TRUE(console.Command_Lines().empty());
    EXPECT_EQ(Ring_Lines(), std::vector<std::string>{"load"});
    Parse("equaltemp", true);
    EXPECT_EQ(console.Status(), "_Division: ");
    EXPECT_EQ(Parse("", true).code, CC::MISSING_PARAMETER);
}

TEST_F(ParserTest, OptionalParametersAreAskedOnlyOnCompletedLines) {
    EXPECT_EQ(Parse("equaltemp", true).code, CC::INCOMPLETE_COMMAND);
    // The 12 supplies all that EQUALTEMP needs, yet one more question follows, because the line
    // was completed by an answer and the octave has a default to offer.
    EXPECT_EQ(Parse("12", true).code, CC::INCOMPLETE_COMMAND);
    EXPECT_EQ(console.Status(), "_Formal Octave [2/1]: ");
    // Accepting the default leaves parameter 2 empty; the parser does not fill in "2/1". The
    // command recorded below ends in a blank because the empty answer was joined on like any
    // other.
    EXPECT_EQ(Parse("", true), (Parsed{CC::EQUALTEMP, "12"}));
    EXPECT_EQ(console.Command_Lines().back(), "equaltemp 12 ");
    // Typed at once, the octave is not asked for.
    EXPECT_EQ(Parse("equaltemp 12", true), (Parsed{CC::EQUALTEMP, "12"}));
    // An answer to a prompt with a default asks nothing more.
    Parse("compare/pitch", true);
    EXPECT_EQ(console.Status(), "_The Pitch: ");
    Parse("3/2", true);
    EXPECT_EQ(console.Status(), "_File Mask [*.orv]: ");
    // A typed answer takes the place of the default mask, whereas the empty answer further down
    // leaves parameter 2 empty.
    EXPECT_EQ(Parse("major*.orv", true), (Parsed{CC::COMPARE_PITCH, "3/2", "major*.orv"}));
    Parse("compare/pitch", true);
    Parse("3/2", true);
    EXPECT_EQ(Parse("", true), (Parsed{CC::COMPARE_PITCH, "3/2"}));
}

TEST_F(ParserTest, SeveralPromptsOneAfterTheOther) {
    // Each answer lengthens the pending line, from "exchange" to "exchange 1" to "exchange 1 2",
    // and it is parsed again until nothing required is missing.
    EXPECT_EQ(Parse("exchange", true).code, CC::INCOMPLETE_COMMAND);
    EXPECT_EQ(console.Status(), "_Position: ");
    EXPECT_EQ(Parse("1", true).code, CC::INCOMPLETE_COMMAND);
    EXPECT_EQ(console.Status(), "_With Position: ");
    EXPECT_EQ(Parse("2", true), (Parsed{CC::EXCHANGE_POS, "1", "2"}));
    // SET asks for its keyword first.
    EXPECT_EQ(Parse("set", true).code, CC::INCOMPLETE_COMMAND);
    EXPECT_EQ(console.Status(), "_What: ");
    // The answer supplies the keyword, and only then is it known which parameter to ask for next.
    EXPECT_EQ(Parse("notation", true).code, CC::INCOMPLETE_COMMAND);
    EXPECT_EQ(console.Status(), "_Notation: ");
    EXPECT_EQ(Parse("E12", true), (Parsed{CC::SET_NOTATION, "E12"}));
    EXPECT_EQ(console.Command_Lines().back(), "set notation E12");
    // The lines without a verb prompt too.
    Parse("@", true);
    EXPECT_EQ(console.Status(), "_Command File: ");
    // One answer may hold several words. They are split as if typed after "@": the first is the
    // command file and the rest goes whole into parameter 2.
    EXPECT_EQ(Parse("demo a b", true), (Parsed{CC::EXTERNAL, "demo", "a b"}));
    Parse("x1 :=", true);
    EXPECT_EQ(console.Status(), "_Expression: ");
    EXPECT_EQ(Parse("3/2", true), (Parsed{CC::ASSIGN, "x1", "3/2"}));
}

TEST_F(ParserTest, PromptsOfSetAndFormsWithAGap) {
    // COPY takes its target into parameter 3.
    Parse("copy", true);
    EXPECT_EQ(console.Status(), "_Which: ");
    Parse("3", true);
    EXPECT_EQ(console.Status(), "_To: ");
    // Parameter 2 stays empty between the two answers, just as when "copy 3 5" is typed at once.
    EXPECT_EQ(Parse("5", true), (Parsed{CC::COPY, "3", "", "5"}));
    // A keyword that needs two words asks for the second.
    Parse("set harmconst 1", true);
    EXPECT_EQ(console.Status(), "_To: ");
    EXPECT_EQ(Parse("2", true), (Parsed{CC::SET_HARMCONST, "1", "2"}));
}

TEST_F(ParserTest, NonInteractiveParsesNeitherPromptNorRecord) {
    // Parsed interactively, this line would open a prompt. Here it fails at once, and the ring
    // stays empty although interactive failures are kept there.
    EXPECT_EQ(Parse("load", false).code, CC::MISSING_PARAMETER);
    EXPECT_FALSE(Parser::Prompt_Pending());
    EXPECT_EQ(Parse("load x", false).code, CC::LOAD);
    EXPECT_TRUE(console.Command_Lines().empty());
    EXPECT_TRUE(String_Command_Buffer::Is_Empty());
    // While a prompt is pending a non-interactive line is parsed on its own and the prompt stays.
    Parse("load", true);
    // Taken as an answer, this would have become "load show 3". The pending line is held apart
    // from the parameters, so it survives their being overwritten and still accepts "y.orv" below.
    EXPECT_EQ(Parse("show 3", false), (Parsed{CC::SHOW_SCALE, "3"}));
    EXPECT_TRUE(Parser::Prompt_Pending());
    EXPECT_EQ(Parse("y.orv", true), (Parsed{CC::LOAD, "y.orv"}));
}

TEST_F(ParserTest, CancelPromptDropsThePendingLine) {
    Parse("load", true);
    Parser::Cancel_Prompt();
    EXPECT_FALSE(Parser::Prompt_Pending());
    EXPECT_FALSE(console.Waiting());
    // With the prompt gone the former answer is a line of its own, and its first word is no verb.
    EXPECT_EQ(Parse("x.orv", true).code, CC::UNKNOWN_COMMAND);
    Parser::Cancel_Prompt();  // nothing pending: nothing happens
    EXPECT_FALSE(Parser::Prompt_Pending());
}

TEST_F(ParserTest, RecordingByResult) {
    Parse("   load x.orv", true);           // a command: window and ring, without leading blanks
    Parse("", true);                        // empty: nothing
    Parse("   ", true);
    Parse("xyz", true);                     // a failure: the ring only
    Parse("load/c x", true);
    Parse("undo,3", true);                  // wrong syntax: nothing
    Parse("exit", true);                    // leave: nothing
    Parse("load", true);                    // incomplete: nothing yet
    // The same empty line that did nothing above now answers the open prompt, so what it does
    // depends on whether a prompt is pending.
    Parse("", true);                        // then missing: the ring
    EXPECT_EQ(console.Command_Lines(), std::vector<std::string>{"load x.orv"});
    // Newest first, so the reverse of the typing order. The ring also holds the failed lines,
    // while the window shows only the command that succeeded.
    EXPECT_EQ(Ring_Lines(), (std::vector<std::string>{"load", "load/c x", "xyz", "load x.orv"}));
    Parser::Clear_Commands();
    EXPECT_TRUE(String_Command_Buffer::Is_Empty());
}

TEST_F(ParserTest, LongLinesAreParsedWholeButKeptCut) {
    // "set description " takes 16 characters, so the line has 1116. The kept line is cut to 1024
    // and has room for only 1008 of the d's, while the parameter has 1024, which shows that
    // parsing works on the uncut line.
    const std::string line = "set description " + std::string(1100, 'd');
    EXPECT_EQ(Parse(line, true).code, CC::SET_DESCRIPTION);
    EXPECT_EQ(Parser::Parameter_1().size(), 1024u);
    EXPECT_EQ(console.Command_Lines().back().size(), 1024u);
    // Leading blanks do not count against the kept line.
    const std::string padded = std::string(10, ' ') + "load " + std::string(1019, 'f');
    // Without its 10 leading blanks the line has 5 + 1019 = 1024 characters and just fits, so
    // nothing of the name is lost.
    EXPECT_EQ(Parse(padded, true).code, CC::LOAD);
    EXPECT_EQ(console.Command_Lines().back(), "load " + std::string(1019, 'f'));
    // Answers that do not fit behind a long pending line are cut.
    EXPECT_EQ(Parse("copy " + std::string(1017, '1'), true).code, CC::INCOMPLETE_COMMAND);
    // The pending line has 5 + 1017 = 1022 characters and the joining blank makes 1023, which
    // leaves room for one character of the answer: "99" becomes "9".
    EXPECT_EQ(Parse("99", true), (Parsed{CC::COPY, std::string(1017, '1'), "", "9"}));
}

TEST_F(ParserTest, LinesReadFromTheConsole) {
    // Answer sets the line that the next read from the console returns, so it has to come before
    // the call that reads.
    console.Answer("load x.orv");
    EXPECT_EQ(Parser::Get_From_Console(), CC::LOAD);
    EXPECT_EQ(Parser::Parameter_1(), "x.orv");
    console.Answer("load 'p2' 'p1'");
    // The words of the argument replace the quoted placeholders by number, not by position: 'p1'
    // becomes a.orv and 'p2' becomes b.orv, which gives "load b.orv a.orv". The command window
    // shows the line after this replacement.
    EXPECT_EQ(Parser::Read_Next_Command("a.orv b.orv"), CC::LOAD);
    EXPECT_EQ(Parser::Parameter_1(), "b.orv");
    EXPECT_EQ(Parser::Parameter_2(), "a.orv");
    EXPECT_EQ(console.Command_Lines().back(), "load b.orv a.orv");
    // The argument below has only one word, so nothing can stand in for 'p3'. The result is a
    // plain error and no prompt: the next line read is parsed as a new command.
    console.Answer("load 'p3'");
    EXPECT_EQ(Parser::Read_Next_Command("a.orv"), CC::MISSING_PARAMETER);
    // A line read is interactive: a missing parameter is asked for, and the next line answers.
    console.Answer("load");
    EXPECT_EQ(Parser::Read_Next_Command(""), CC::INCOMPLETE_COMMAND);
    console.Answer("z.orv");
    // The pending "load" lasts from one read to the next, so this line completes it even though it
    // comes from a separate call.
    EXPECT_EQ(Parser::Read_Next_Command(""), CC::LOAD);
    EXPECT_EQ(Parser::Parameter_1(), "z.orv");
}
