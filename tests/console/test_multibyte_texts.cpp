// Texts of characters beyond ASCII at every bound that cuts, pads or aligns them, met through
// orvel-console as a user meets them: every command of the SAVE and DIRECTORY verbs (walked from
// the vocabulary, so that a new variant joins), the loading and listing commands, the bounds of a
// command line (1024 characters), of an answer (160, 200) and of the separator (20). What the
// program writes into files and prints must be valid UTF-8, and each text cut where its bound
// says, counted in characters: never inside one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/command_codes.hpp"
#include "interpreter/command_vocabulary.hpp"
#include "support/console_process.hpp"
#include "support/midi_file_bytes.hpp"
#include "support/temporary_directory.hpp"

namespace Multibyte_Texts {

namespace fs = std::filesystem;
namespace Vocabulary = Command_Vocabulary;
using Command_Codes::Command_Code;

const std::string E_Acute = "\xC3\xA9";        // é, two bytes
const std::string Euro = "\xE2\x82\xAC";        // €, three bytes
const std::string Clef = "\xF0\x9D\x84\x9E";    // U+1D11E, four bytes
const std::string U_Umlaut = "\xC3\xBC";        // ü

std::string Times(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

// The test's own reading of UTF-8 (RFC 3629: no overlong forms, no surrogates, nothing above
// U+10FFFF): the code points, or nothing when the text is not UTF-8.
std::optional<std::vector<uint32_t>> Code_Points(std::string_view text) {
    std::vector<uint32_t> codes;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + static_cast<size_t>(n) > text.size()) return std::nullopt;
        uint32_t code = n == 1 ? b : b & (0x7F >> n);
        for (int k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (c & 0x3F);
        }
        static constexpr uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Least[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        codes.push_back(code);
        i += static_cast<size_t>(n);
    }
    return codes;
}

bool Is_UTF8(std::string_view text) { return Code_Points(text).has_value(); }

// Characters of a UTF-8 text (the test's own count).
size_t Characters(std::string_view text) { return Code_Points(text).value_or(std::vector<uint32_t>{}).size(); }

// The first N characters of a UTF-8 text.
std::string First(std::string_view text, size_t n) {
    size_t at = 0;
    for (size_t seen = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        if (seen++ == n) break;
    }
    return std::string(text.substr(0, at));
}

// The characters of a line from column From (counted from 1) to its end.
std::string From_Column(std::string_view line, size_t from) {
    const std::string head = First(line, from - 1);
    return std::string(line.substr(head.size()));
}

std::string Scale_File(const std::string& description, const std::string& pitches = " 2/1\n") {
    const size_t count = static_cast<size_t>(std::count(pitches.begin(), pitches.end(), '\n'));
    return "! x.orv\n!\n" + description + "\n " + std::to_string(count) + "\n!\n" + pitches;
}

// Every line of a run: valid UTF-8 (output and status line alike), no internal error.
void Expect_Clean(const Console_Process::Result& r, const std::string& what) {
    EXPECT_TRUE(Is_UTF8(r.output)) << what << "\n" << r.output;
    EXPECT_TRUE(Is_UTF8(r.errors)) << what << "\n" << r.errors;
    EXPECT_EQ(r.output.find("Unexpected error"), std::string::npos) << what;
    EXPECT_EQ(r.errors.find("Unexpected error"), std::string::npos) << what;
}

// The description line of a scale file (its first line that is no comment).
std::string Description_Line(const std::string& content) {
    for (const std::string& line : Console_Process::Lines_Of(content))
        if (line.empty() || line[0] != '!') return line;
    return {};
}

struct Description_Case {
    std::string typed;
    std::string kept;     // the first 200 characters, as printed
    std::string in_file;  // the same as the file holds them
};

// An answer is taken as typed (UTF-8), whatever its characters, and the file holds it in UTF-8:
// one whose characters are all Latin-1 as well as one with a character beyond it.
const std::vector<Description_Case>& Description_Cases() {
    static const std::string O_Double_Acute = "\xC5\x91";  // beyond Latin-1, two bytes
    static const std::vector<Description_Case> cases = {
        {Times("a", 198) + Times(Euro, 3), Times("a", 198) + Times(Euro, 2), Times("a", 198) + Times(Euro, 2)},
        {Times(Euro, 200), Times(Euro, 200), Times(Euro, 200)},
        {Times(O_Double_Acute, 201), Times(O_Double_Acute, 200), Times(O_Double_Acute, 200)},
        {Times("b", 199) + Times(Clef, 2), Times("b", 199) + Clef, Times("b", 199) + Clef},
        {Times(E_Acute, 201), Times(E_Acute, 200), Times(E_Acute, 200)},
    };
    return cases;
}

// The verb's codes, each with its first accepted qualifier combination as typed.
std::map<Command_Code, std::string> Lines_Of_Verb(const std::string& name) {
    std::map<Command_Code, std::string> lines;
    for (const Vocabulary::Verb& verb : Vocabulary::Verbs()) {
        if (verb.Name != name) continue;
        for (const Vocabulary::Entry& entry : verb.Entries)
            for (const Vocabulary::Combination& c : entry.Combinations)
                if (!c.Rejected) {
                    lines.emplace(entry.Code, verb.Name + (c.Text == "none" ? "" : c.Text));
                    break;
                }
    }
    return lines;
}

// How each SAVE command is fed the description and where its file holds it: the file's name
// (the command's first parameter is "f"), and the description's text in it (nothing: the file
// holds no description of the user's, or not as text).
struct Save_Row {
    bool asks;  // the command asks for the description
    std::string file;
    std::string (*description)(const std::string& content);
};

std::string Csv_Title(const std::string& content) {
    const std::string first = Console_Process::Lines_Of(content).at(0);
    return first.substr(1, first.rfind('"') - 1);
}
std::string First_Line(const std::string& content) { return Console_Process::Lines_Of(content).at(0); }

const std::map<std::string, Save_Row>& Save_Rows() {
    static const std::map<std::string, Save_Row> rows = {
        {"SAVE", {true, "f.orv", Description_Line}},
        {"SAVE_KEEP_TEXT", {false, "f.orv", Description_Line}},
        {"SAVE_CENTS", {true, "f", First_Line}},
        {"SAVE_CENTS_KEEP_TEXT", {false, "f", First_Line}},
        {"SAVE_CSV", {false, "f.csv", Csv_Title}},
        // The workbook holds its texts in the code page of its format (Excel's own reader's
        // matter); the pitch memories' file has a description of the program's own.
        {"SAVE_EXCEL", {false, "f.xls", nullptr}},
        {"SAVE_PITCH", {false, "f.orv", nullptr}},
    };
    return rows;
}

TEST(MultibyteTexts, EverySaveCutsTheDescriptionAtTwoHundredCharacters) {
    const std::map<Command_Code, std::string> lines = Lines_Of_Verb("save");
    ASSERT_GE(lines.size(), 7u);
    for (const auto& [code, line] : lines) {
        const auto row = Save_Rows().find(std::string(Command_Codes::Image(code)));
        if (row == Save_Rows().end()) {
            ADD_FAILURE() << Command_Codes::Image(code) << " has no row: how does it write a description?";
            continue;
        }
        for (const Description_Case& c : Description_Cases()) {
            const Temporary_Directory home, work;
            // SET DESCRIPTION takes 200 characters and refuses more; SAVE asks and cuts.
            std::string script = "equaltemp 5\nset description 0\n" + c.kept + "\n" + line + " f\n";
            if (row->second.asks) script += c.typed + "\n";
            script += "load f\nshow scale\n";
            const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
            const std::string what = line + " of " + std::to_string(Characters(c.typed)) + " characters";
            Expect_Clean(r, what);
            ASSERT_TRUE(fs::exists(work.File(row->second.file))) << what << "\n" << r.errors;
            const std::string content = work.Read(row->second.file);
            if (row->second.description == nullptr) continue;
            EXPECT_EQ(Is_UTF8(content), Is_UTF8(c.in_file)) << what;
            EXPECT_EQ(row->second.description(content), c.in_file) << what;
            // The scale files load back with the same description, and it is printed whole.
            if (row->second.file == "f.orv") {
                EXPECT_NE(r.output.find("\n" + c.kept + "\n"), std::string::npos) << what << "\n" << r.output;
                EXPECT_EQ(r.output.find(c.typed + "\n"), c.typed == c.kept ? r.output.find(c.kept + "\n") : std::string::npos)
                    << what;
            }
        }
    }
}

// The working directory of the listings: scale files whose names and descriptions stand at the
// bounds of the listing's columns (width 80: names cut at column 80, a name over 30 characters on
// a line of its own, descriptions from column 36 cut at 44 characters), a Latin-1 description, a
// MIDI file whose track name runs past the line's end, and a directory.
struct Listing_Fixture {
    Temporary_Directory home, work;
    std::map<std::string, std::string> descriptions;  // by simple name, as the listing shows them

    Listing_Fixture() {
        Add("prix.orv", "Prixx " + Times(Euro, 20));
        Add("edge.orv", Times("x", 43) + Times(Euro, 2));
        Add(Times("a", 79) + E_Acute + ".orv", "long " + E_Acute);
        Add(Times(U_Umlaut, 40) + ".orv", Times(Euro, 60),
            " 100.0\n 200.0\n 300.0\n 400.0\n 500.0\n 600.0\n 700.0\n 800.0\n 900.0\n 1000.0\n 1100.0\n 2/1\n");
        Add("j" + U_Umlaut + "st.orv", Times(E_Acute, 50), " 9/8\n 5/4\n 4/3\n 3/2\n 5/3\n 15/8\n 2/1\n");
        // Latin-1 in the file, beside a name in UTF-8: each shown as it was.
        work.Write("d" + E_Acute + ".orv", Scale_File("Caf\xE9 cr\xE8me"));
        descriptions["d" + E_Acute + ".orv"] = "Caf" + E_Acute + " cr\xC3\xA8me";
        fs::create_directory(work.Path() / ("r" + E_Acute + "pertoire"));
        const midi_bytes::Track track = {
            {0, [] {
                 std::vector<uint8_t> name{0xFF, 0x03};
                 const std::string text = Times("\xC3\xB1", 50);  // n with tilde, 100 bytes
                 midi_bytes::Put_Variable(name, static_cast<uint32_t>(text.size()));
                 name.insert(name.end(), text.begin(), text.end());
                 return name;
             }()}};
        const std::vector<uint8_t> bytes = midi_bytes::File_Bytes(96, {track});
        work.Write("song.mid", std::string(bytes.begin(), bytes.end()));
    }

    void Add(const std::string& name, const std::string& description, const std::string& pitches = " 2/1\n") {
        work.Write(name, Scale_File(description, pitches));
        descriptions[name] = description;
    }

    Console_Process::Result Run(const std::string& script) const {
        return Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
    }
};

// A line of the listing's shape: a count that ends in column 33, then a text from column 36.
bool Has_Size_Column(const std::string& line) {
    if (Characters(line) <= 35) return false;
    const std::string size = First(From_Column(line, 30), 6);
    return size.size() == 6 && size[3] >= '0' && size[3] <= '9' && size[4] == ' ' && size[5] == ' ' &&
           std::all_of(size.begin(), size.begin() + 3, [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

// The checks of every line of a listing: at most 80 characters, and a description that stands
// from column 36 of a line with a count is the first 44 characters of a fixture's.
void Expect_Columns(const Listing_Fixture& fixture, const Console_Process::Result& r, const std::string& what) {
    Expect_Clean(r, what);
    const std::vector<std::string> lines = Console_Process::Lines_Of(r.output);
    // The program's banner comes first.
    for (size_t k = 1; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        EXPECT_LE(Characters(line), 80u) << what << ": " << line;
        if (!Has_Size_Column(line)) continue;
        const std::string text = From_Column(line, 36);
        for (const auto& [name, description] : fixture.descriptions) {
            const std::string shown = First(description, 44);
            if (text.substr(0, 6) == shown.substr(0, 6)) {
                EXPECT_EQ(text, shown) << what << ": " << line;
            }
        }
    }
}

TEST(MultibyteTexts, DirectoryPlacesNamesAndDescriptionsInColumnsOfCharacters) {
    const Listing_Fixture fixture;
    const Console_Process::Result r = fixture.Run("directory\ndirectory *\ndirectory/save_list *.orv\n");
    Expect_Columns(fixture, r, "directory");
    const std::vector<std::string> out = Console_Process::Lines_Of(r.output);
    const auto has = [&](const std::string& line) {
        EXPECT_NE(std::find(out.begin(), out.end(), line), out.end()) << line << "\n" << r.output;
    };
    const std::string size_1 = std::string(31, ' ') + " 1  ";
    has("prix.orv" + std::string(22, ' ') + "  1  Prixx " + Times(Euro, 20));
    has("edge.orv" + std::string(22, ' ') + "  1  " + Times("x", 43) + Euro);
    // A name of 80 characters fills the line and stands alone; the next holds count and text.
    has(Times("a", 79) + E_Acute);
    has(size_1 + "long " + E_Acute);
    has(Times(U_Umlaut, 40) + ".orv");
    has(std::string(30, ' ') + " 12  " + Times(Euro, 44));
    has("d" + E_Acute + ".orv" + std::string(24, ' ') + "  1  Caf" + E_Acute + " cr\xC3\xA8me");
    has("[r" + E_Acute + "pertoire]" + std::string(23, ' ') + "-- directory --");
    // The track name from column 36 to the end of the line, each byte beyond ASCII read as "?".
    has("song.mid" + std::string(22, ' ') + "  1  " + std::string(45, '?'));
    // The result list holds the names as they are.
    const std::string list = fixture.work.Read("dir.lst");
    EXPECT_TRUE(Is_UTF8(list));
    EXPECT_NE(list.find(Times("a", 79) + E_Acute + ".orv\n"), std::string::npos) << list;
    EXPECT_NE(list.find(Times(U_Umlaut, 40) + ".orv\n"), std::string::npos) << list;
}

TEST(MultibyteTexts, EveryDirectoryCommandShowsWholeCharacters) {
    const Listing_Fixture fixture;
    // The parameters of the commands that take other ones than a mask.
    const std::map<std::string, std::string> parameters = {
        {"DIR_DESCRIPTION", Euro + " *.orv"},
        {"DIR_FINDSTRING", Euro + " *.orv"},
        {"DIR_STEPS_SHOW", "0 0 *.orv"},
        {"DIR_SIZE", "*.orv 0"},
        {"DIR_CREATE", "n" + E_Acute + "e"},
        {"DIR_MAPPING", ""},
        {"DIR_NAME_ONLY_MAPPING", ""},
        {"DIR_MODE", "*.orv 0 12"},
        {"DIR_MODE_SAVE_LIST", "*.orv m" + E_Acute + ".lst"},
    };
    const std::map<Command_Code, std::string> lines = Lines_Of_Verb("directory");
    ASSERT_GE(lines.size(), 30u);
    std::string script;
    for (const auto& [code, line] : lines) {
        // DIRECTORY/WIDE sets whole names in cells, a long one past the line's width: below.
        if (code == Command_Code::DIR_WIDE) continue;
        const auto given = parameters.find(std::string(Command_Codes::Image(code)));
        script += line + " " + (given == parameters.end() ? std::string("*.orv") : given->second) + "\n";
    }
    const Console_Process::Result r = fixture.Run(script);
    Expect_Columns(fixture, r, "every directory command");
    // Each listed a name of the fixture somewhere, whole.
    EXPECT_GT(Console_Process::Count_Of(r.output, Times(U_Umlaut, 40)), 5u) << r.output;
    EXPECT_TRUE(fs::is_directory(fixture.work.Path() / ("n" + E_Acute + "e")));
    // The names in columns of 20 characters (DIRECTORY/WIDE): each begins a cell.
    const Console_Process::Result wide = fixture.Run("directory/wide\n");
    Expect_Clean(wide, "directory/wide");
    bool met = false;
    for (const std::string& line : Console_Process::Lines_Of(wide.output)) {
        const size_t at = line.find("prix.orv");
        if (at == std::string::npos) continue;
        met = true;
        EXPECT_EQ(Characters(line.substr(0, at)) % 20, 0u) << line;
    }
    EXPECT_TRUE(met) << wide.output;
}

// The other commands that walk files name each file and show its description whole, in the
// form the user reads: LOAD of a mask, COMPARE, ITERATE, and SET DESCRIPTION of a file (which
// rewrites its description line).
TEST(MultibyteTexts, CommandsThatWalkFilesNameThemWhole) {
    const Listing_Fixture fixture;
    const std::string long_name = Times(U_Umlaut, 40) + ".orv";
    const Console_Process::Result r = fixture.Run("load *.orv\nequaltemp 12\ncompare *.orv\niterate \"show scale\" *.orv\n"
                                                  "set description j" + U_Umlaut + "st\n" + Times(Clef, 200) + "\n");
    Expect_Clean(r, "walks");
    const std::vector<std::string> out = Console_Process::Lines_Of(r.output);
    EXPECT_NE(std::find(out.begin(), out.end(), long_name), out.end()) << "iterate names the file";
    EXPECT_NE(std::find(out.begin(), out.end(), Times(Euro, 60)), out.end()) << "and shows its description";
    EXPECT_GE(Console_Process::Count_Of(r.output, long_name), 2u) << "compare names it too";
    EXPECT_EQ(Description_Line(fixture.work.Read("j" + U_Umlaut + "st.orv")), Times(Clef, 200));
}

TEST(MultibyteTexts, CommandLinesAnswersAndTheSeparatorCountCharacters) {
    const Temporary_Directory home, work;
    // A character beyond Latin-1: the answer stays in UTF-8, as the file system's names are.
    const std::string long_name = Times("a", 159) + "\xC5\x91";
    const std::string script = "echo " + Times(E_Acute, 1030) + "\n"          // 1035 characters: cut
                               "echo " + Times(Euro, 1019) + "\n"              // 1024 characters: whole
                               "equaltemp 5\nsave/keep_text f\nsave/keep_text f\no\n" + long_name + "xyz\n"
                               "set separator " + Times("s", 19) + Times(Euro, 2) + "\n"
                               "show scale\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    Expect_Clean(r, "bounds of lines and answers");
    const std::vector<std::string> out = Console_Process::Lines_Of(r.output);
    const auto has = [&](const std::string& line) { return std::find(out.begin(), out.end(), line) != out.end(); };
    EXPECT_TRUE(has(Times(E_Acute, 1024))) << "a parameter holds 1024 characters";
    EXPECT_TRUE(has(Times(Euro, 1019)));
    EXPECT_EQ(Console_Process::Count_Of(r.errors, "Warning: parameter was truncated"), 1u) << r.errors;
    // The other name, read as an answer of 160 characters.
    EXPECT_TRUE(fs::exists(work.File(long_name + ".orv"))) << r.errors;
    EXPECT_TRUE(has(Times("s", 19) + Euro)) << "the separator's first 20 characters";

    // A command file's lines have the same bound: 1005 characters in 2005 bytes stay whole, 1035
    // are cut at 1024 with the warning, between two characters.
    work.Write("long.cmd", "echo " + Times(E_Acute, 1000) + "\necho " + Times(Euro, 1030) + "\n");
    const Console_Process::Result file = Console_Process::Run({}, "@long\n", home.Path().string(), work.Path().string());
    Expect_Clean(file, "a command file's lines");
    const std::vector<std::string> read = Console_Process::Lines_Of(file.output);
    EXPECT_NE(std::find(read.begin(), read.end(), Times(E_Acute, 1000)), read.end()) << file.output;
    EXPECT_NE(std::find(read.begin(), read.end(), Times(Euro, 1019)), read.end()) << file.output;
    EXPECT_EQ(Console_Process::Count_Of(file.output + file.errors, "is longer than 1024 characters"), 1u)
        << file.output << file.errors;
}

TEST(MultibyteTexts, MemoriesListAndEchoTheirDescriptionsWhole) {
    const Temporary_Directory home, work;
    const std::string description = Times(Euro, 60);
    const Console_Process::Result r = Console_Process::Run(
        {}, "equaltemp 5\nset description 0\n" + description + "\ncatalogue\necho %desc(0)\n", home.Path().string(),
        work.Path().string());
    Expect_Clean(r, "catalogue");
    const std::vector<std::string> out = Console_Process::Lines_Of(r.output);
    EXPECT_NE(std::find(out.begin(), out.end(), description), out.end()) << "echo %desc";
    bool listed = false;
    for (const std::string& line : out)
        if (line.rfind(" 0 ", 0) == 0) {
            listed = true;
            // The description from column 43 to the line's end at 80 characters.
            EXPECT_EQ(From_Column(line, 43), Times(Euro, 38)) << line;
        }
    EXPECT_TRUE(listed) << r.output;
}

// Masks and search patterns read characters: "?" is one character of a name, a description or
// a line (never one byte of it), a list in brackets holds characters beyond ASCII, and a pattern
// typed in Latin-1 (one byte a character, as a window gives a text of Latin-1 characters) finds
// the same characters in UTF-8. A name typed in Latin-1 reaches the system in UTF-8, the form of
// its file names: the same file loads, saves, lists and the same directory is made and entered.
TEST(MultibyteTexts, MasksMatchCharactersAndNamesReachTheSystemInUTF8) {
    const Temporary_Directory home, work;
    for (const std::string& stem : std::vector<std::string>{"caf" + E_Acute, "cafe", "caf" + Euro, "cafxy", "caf" + Clef})
        work.Write(stem + ".orv", Scale_File("Pr" + Euro + "x of " + stem));
    work.Write("lines.txt", "r" + Euro + "s\nzz" + E_Acute + "zz\n");
    const std::string latin1_e = "\xE9";
    const std::string script = "set onerror cont\n"
                               "directory/name_only caf?.orv\n"
                               "echo --\n"
                               "directory/name_only caf??.orv\n"
                               "echo --\n"
                               "directory/name_only caf[" + E_Acute + Euro + "].orv\n"
                               "echo --\n"
                               "directory/name_only caf" + latin1_e + ".orv\n"
                               "echo --\n"
                               "directory/description Pr?x\n"
                               "echo --\n"
                               "directory/description Pr??x\n"
                               "echo --\n"
                               "directory/findstring r?s lines.txt\n"
                               "echo --\n"
                               "directory/findstring r???s lines.txt\n"
                               "echo --\n"
                               "directory/findstring zz" + latin1_e + "zz lines.txt\n"
                               "echo --\n"
                               "load caf" + latin1_e + "\nshow description\n"
                               "echo --\n"
                               "save/keep_text n" + latin1_e + "\n"
                               "directory/create r" + latin1_e + "p\n"
                               "cd r" + latin1_e + "p\n"
                               "echo --\n"
                               "cd ..\n"
                               "iterate \"show description\" caf?.orv\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    Expect_Clean(r, "masks");
    // The output between the markers, a block a command.
    std::vector<std::vector<std::string>> blocks(1);
    const std::vector<std::string> lines = Console_Process::Lines_Of(r.output);
    for (size_t k = 1; k < lines.size(); ++k) {
        if (lines[k] == "--")
            blocks.emplace_back();
        else if (!lines[k].empty() && lines[k] != "|")  // "|" separates the commands' output
            blocks.back().push_back(lines[k]);
    }
    ASSERT_GE(blocks.size(), 11u) << r.output;
    const auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    using Strings = std::vector<std::string>;
    EXPECT_EQ(sorted(blocks[0]), sorted({"caf" + E_Acute + ".orv", "cafe.orv", "caf" + Euro + ".orv", "caf" + Clef + ".orv"}))
        << "\"?\" is one character of the name";
    EXPECT_EQ(blocks[1], Strings{"cafxy.orv"});
    EXPECT_EQ(sorted(blocks[2]), sorted({"caf" + E_Acute + ".orv", "caf" + Euro + ".orv"})) << "a list of characters";
    EXPECT_EQ(blocks[3], Strings{"caf" + E_Acute + ".orv"}) << "a Latin-1 mask finds the UTF-8 name";
    // The description listing: its header and the five files, "?" one character of "Pr€x".
    const std::string header = "Filename                     Size  Description";
    EXPECT_EQ(blocks[4].size(), 6u) << r.output;
    if (!blocks[4].empty()) {
        EXPECT_EQ(blocks[4][0], header);
    }
    EXPECT_EQ(blocks[5], (Strings{header, "no files found"}));
    EXPECT_EQ(blocks[6], Strings{"lines.txt: r" + Euro + "s"});
    EXPECT_EQ(blocks[7], Strings{"no files found"});
    EXPECT_EQ(blocks[8], Strings{"lines.txt: zz" + E_Acute + "zz"}) << "a Latin-1 text finds the UTF-8 line";
    EXPECT_NE(std::find(blocks[9].begin(), blocks[9].end(), "Pr" + Euro + "x of caf" + E_Acute), blocks[9].end())
        << "LOAD of a Latin-1 name loads the UTF-8 file\n" << r.output << r.errors;
    EXPECT_TRUE(fs::exists(work.File("n" + E_Acute + ".orv"))) << r.errors;
    EXPECT_TRUE(fs::is_directory(work.Path() / ("r" + E_Acute + "p"))) << r.errors;
    EXPECT_NE(r.output.find("/r" + E_Acute + "p\n"), std::string::npos) << "CD enters it\n" << r.output << r.errors;
    // ITERATE walks the same mask: each of the four files' descriptions, whole.
    ASSERT_GE(blocks.size(), 12u) << r.output;
    for (const std::string& stem : {"caf" + E_Acute, std::string("cafe"), "caf" + Euro, "caf" + Clef})
        EXPECT_NE(std::find(blocks[11].begin(), blocks[11].end(), "Pr" + Euro + "x of " + stem), blocks[11].end())
            << stem << "\n" << r.output;
}

}  // namespace Multibyte_Texts
