// The help file reader over the fixture tests/data/help/help.htm and small files made here: the
// index, topics found by abbreviated names and by sub-entries, the conversion of HTML lines,
// the file's lines read in blocks and once, the item list's columns, and a missing or damaged
// file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "orvel_build_paths.h"
#include "settings/orvel_help.hpp"
#include "support/settings_fixture.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Orvel_Help::Html_Help_Read_Demand;

const std::string Fixture = ORVEL_TEST_DATA_DIR "/help/help.htm";

using Strings = std::vector<std::string>;

// A reader of a help file with the given text.
struct Help_File {
    Temporary_Directory dir;
    Html_Help_Read_Demand reader;
    explicit Help_File(const std::string& text) : reader(dir.Write("help.htm", text)) {}
};

const std::string Set_Text =
    "SET PAUSE on|off\nPages long output.\n\nSET SCALE_X n\nSets the scale x.\n\nSET SEED n\nSeeds the random numbers.";

}  // namespace

TEST(OrvelHelp, IndexOfTopicsAndAnchors) {
    Html_Help_Read_Demand help(Fixture);
    EXPECT_EQ(help.Item_Count(), 6);
    EXPECT_EQ(help.Items(), (Strings{"LOAD", "SAVE", "SET", "SETTINGS", "SHOW", "TRANSPOSE"}));
    // Only the first "_" of a key becomes a blank; the anchor of the excluded block is not kept.
    EXPECT_EQ(help.Anchors(),
              (Strings{"LOAD", "LOAD ALL", "SAVE", "SAVE CSV", "SAVE EXCEL", "SET SCALE_X", "SET SEED"}));
    EXPECT_EQ(help.Anchor_Count(), 7);
}

TEST(OrvelHelp, TopicsAreFoundByAbbreviatedNames) {
    Html_Help_Read_Demand help(Fixture);
    const std::string load =
        "LOAD file [memory]\nReads a scale file into a memory.\n\nLOAD/ALL pattern [memory] [notes]\n"
        "Reads every matching file, or the scales of a zip archive.";
    EXPECT_EQ(help.Find_Items("load", false), load);
    EXPECT_EQ(help.Find_Items("LO", false), load);
    // Tags converted, entities decoded, the excluded block left out.
    EXPECT_EQ(help.Find_Items("save", false),
              "SAVE file [memory]\nWrites the scale as \"file.orv\"; answer with <Enter>.\n\nSAVE/CSV file\n"
              "Writes the cents values separated by \";\".\n\nSAVE/EXCEL file\nWrites a spreadsheet.");
    // Every topic whose name begins with the key, in file order, two empty lines between them.
    EXPECT_EQ(help.Find_Items("set", false), Set_Text + "\n\n\nSETTINGS\nWhere the settings are kept.");
    EXPECT_EQ(help.Find_Items("sh", true), help.Find_Items("SHOW", false));
    for (const char* missing : {"SHOWX", "", " load", "\tload", "zzz"})
        EXPECT_THROW(help.Find_Items(missing, false), Orvel_Help::KEY_NOT_FOUND) << '"' << missing << '"';
}

TEST(OrvelHelp, SecondWordSelectsSubEntries) {
    Html_Help_Read_Demand help(Fixture);
    EXPECT_EQ(help.Find_Items("set scale", false), "SET SCALE_X n\nSets the scale x.\n\nSET SEED n\nSeeds the random numbers.");
    EXPECT_EQ(help.Find_Items("set scale", true), "SET SCALE_X n\nSets the scale x.") << "ends before the next anchor";
    EXPECT_EQ(help.Find_Items("set SEED third words are ignored", true), "SET SEED n\nSeeds the random numbers.");
    EXPECT_EQ(help.Find_Items("set p.u", false), Set_Text) << "the second word is a regular expression";
    EXPECT_THROW(help.Find_Items("set volume", false), Orvel_Help::KEY_NOT_FOUND);
    EXPECT_THROW(help.Find_Items("set (", false), Orvel_Help::KEY_NOT_FOUND) << "no valid expression, no text";
    // After all this reading the file still gives the same texts.
    EXPECT_EQ(help.Find_Items("set", false), Set_Text + "\n\n\nSETTINGS\nWhere the settings are kept.");
}

TEST(OrvelHelp, LinesAreConvertedFromHtml) {
    Html_Help_Read_Demand help(Fixture);
    EXPECT_EQ(help.Find_Items("show", false),
              "SHOW SCALE [memory]\nLists the scale: 2^7 is written <b>bold</b>.\n1. degree\n2. ratio\n3. cents\n"
              "- bullet\n<b>kept</b> and removed");
    EXPECT_TRUE(help.Topic_Contains("BOLD", "SHOW"));
    EXPECT_FALSE(help.Topic_Contains("bold", "show")) << "the name must be exact";
    EXPECT_FALSE(help.Topic_Contains("ratio", "TRANSPOSE"));

    // The numbering and the xmp state carry over from line to line and from topic to topic as the
    // file runs, but a topic is always read from the state the scan met at its first line: the
    // same text whether it is read first or after others.
    struct Case {
        const char* text;
        std::vector<std::pair<const char*, const char*>> reads;  // key, text, in this order
    };
    const std::vector<Case> cases{
        {"<! --2-->\nA\n<ol><li>one\n<! --~-->\nB\n<li>two\n<! --~-->\n",
         {{"b", "B\n2. two"}, {"a", "A\n1. one"}, {"b", "B\n2. two"}, {"a", "A\n1. one"}}},
        {"<! --2-->\nA <b>x</b>\n<! --~-->\nB <xmp>\n<i>two</i>\n<! --~-->\n",
         {{"b", "B \n<i>two</i>"}, {"a", "A x"}, {"b", "B \n<i>two</i>"}}},
        // An "ol" on a line of its own before the topic counts for the topic.
        {"<! --2-->\nA\n<li>x\n<! --~-->\n<ol>\nB\n<li>y\n<li>z\n<! --~-->\n",
         {{"b", "B\n1. y\n2. z"}, {"a", "A\n- x"}, {"b", "B\n1. y\n2. z"}}},
        // An xmp left open by one topic keeps the tags of the next, read in any order.
        {"<! --2-->\nA\n<xmp><b>\n<! --~-->\nB <i>y</i></xmp> <i>z</i>\n<! --~-->\n",
         {{"b", "B <i>y</i> z"}, {"a", "A\n<b>"}, {"b", "B <i>y</i> z"}}},
    };
    for (const Case& c : cases) {
        Help_File file(c.text);
        for (const auto& [key, text] : c.reads) EXPECT_EQ(file.reader.Find_Items(key, false), text) << c.text << key;
    }

    // Tag names in any case; a NUL byte is dropped with or without a character reference on its
    // line.
    static constexpr char with_nul[] = "<! --1-->\nA <KBD>x</Kbd> <XMP><b></XMP> a&amp;b\0c\nB d\0e\n<! --~-->\n";
    Help_File mixed(std::string(with_nul, sizeof with_nul - 1));
    EXPECT_EQ(mixed.reader.Find_Items("a", false), "A <x> <b> a&bc\nB de");
}

TEST(OrvelHelp, TopicsAreReadFromWhereTheScanFoundThem) {
    // Lines longer than 512 characters are read in pieces; a topic that starts inside such a line,
    // after CR LF lines, and one after an excluded block are found at their own places.
    const std::string long_line(700, 'x');
    const std::string text = "<! --3-->\r\nONE\r\n" + long_line + "\r\n<! --~-->\r\n<! --exclude>\r\nTWO hidden\r\n" +
                             "<! --/exclude>\r\nTWO shown\r\n<! --~-->\r\n" + std::string(512, ' ') + "y" +
                             "\nTHREE\n<! --~-->\n";
    Help_File file(text);
    EXPECT_EQ(file.reader.Items(), (Strings{"ONE", "TWO", "y"}));
    EXPECT_EQ(file.reader.Find_Items("two", false), "TWO shown");
    EXPECT_EQ(file.reader.Find_Items("one", false), "ONE\n" + long_line.substr(0, 512) + "\n" + long_line.substr(512));
    EXPECT_EQ(file.reader.Find_Items("y", false), "y\nTHREE");
    EXPECT_EQ(file.reader.Find_Items("two", false), "TWO shown");
}

// A topic's lines are kept once read: every question asked of a reader that has read much
// before gets the answer a fresh reader gives, in whichever order the questions come (sub-entries
// ending at anchors, a topic whose end line has more after it, list numbers and a preformatted
// block whose state runs from topic to topic, lines in pieces).
TEST(OrvelHelp, ATopicReadAgainReadsAsTheFirstTime) {
    const std::string text = "<! --4-->\nSET\nSET A one\n<a name=\"SET_B\">\nSET B two <ol>\n<li>x\n"
                             "<a name=\"SET_C\">\nSET C <xmp>three\n<! --~-->\nSHOW <b>\n<li>y</xmp>\nSHOW A <li>z\n"
                             "<! --~-->more\nSHOW B\n<! --~-->\nLONG " + std::string(600, 'w') + "\nLONG A\n<! --~-->\n"
                             "TAIL\n<! --exclude>\nSET hidden\n<! --/exclude>\n<a name=\"T\">\nTAIL A\n<! --~-->\n";
    struct Query {
        const char* key;
        bool stop;
    };
    const std::vector<Query> queries{{"set", false},    {"SET b", true},  {"SET b", false}, {"set a", true},
                                     {"set c", true},   {"show", false},  {"show a", true}, {"show b", false},
                                     {"s", true},       {"long a", true}, {"long", false},  {"tail a", true},
                                     {"tail", false},   {"set (", false}, {"set a|c", true}};
    // The answer of a reader: the text, or "!" for KEY_NOT_FOUND.
    const auto answer = [](Html_Help_Read_Demand& reader, const Query& q) {
        try {
            return reader.Find_Items(q.key, q.stop);
        } catch (const Orvel_Help::KEY_NOT_FOUND&) {
            return std::string("!");
        }
    };
    Strings fresh;
    for (const Query& q : queries) {
        Help_File file(text);
        fresh.push_back(answer(file.reader, q));
    }
    EXPECT_EQ(fresh[1], "SET B two \n1. x") << "the sub-entry ends before the next anchor";
    EXPECT_EQ(fresh[5], "SHOW <b>\n<li>y\nSHOW A 2. z") << "the states the topic before left, its end line with more after it";
    Help_File shared(text);
    for (size_t round = 0; round < 2; ++round)
        for (size_t k = 0; k < queries.size(); ++k) {
            const size_t i = round == 0 ? k : queries.size() - 1 - k;
            EXPECT_EQ(answer(shared.reader, queries[i]), fresh[i]) << queries[i].key << " round " << round;
            EXPECT_TRUE(shared.reader.Topic_Contains("SET", "SET"));
            EXPECT_FALSE(shared.reader.Topic_Contains("hidden", "TAIL"));
        }
}

// A topic's name is the file's text, not a pattern: a name of stars (nested repeats, were it a
// pattern) is matched as it stands, and at once, under a sub-entry's regular expression.
TEST(OrvelHelp, TopicNamesAreTakenLiterallyBeforeTheSubEntryPattern) {
    const std::string name = "SET" + std::string(30, '*') + "the";
    Help_File file("<! --2-->\n" + name + "\n" + name + " tour.\n<! --~-->\nSET\nSET a b\n<! --~-->\n");
    EXPECT_EQ(file.reader.Items(), (Strings{name, "SET"}));
    EXPECT_EQ(file.reader.Find_Items("SET a", false), "SET a b");
    EXPECT_THROW(file.reader.Find_Items("SET t", false), Orvel_Help::KEY_NOT_FOUND);
}

// A sub-entry begins at the first line in capitals that the expression of the name, blanks and
// the second word matches whole, letter case ignored: an alternative in the second word may
// match a line that does not begin with the name, and a repeat at its start repeats the blanks.
TEST(OrvelHelp, WhichLineASubEntryBeginsAt) {
    Help_File file("<! --1-->\nSET\nSET PAUSE on\nPauses.\nSEED n\nSeeds.\nSETX y\nCrosses.\n<! --~-->\n");
    struct Case {
        const char* key;
        const char* text;  // empty: none is found
    };
    const Case cases[] = {
        {"SET pause", "SET PAUSE on\nPauses.\nSEED n\nSeeds.\nSETX y\nCrosses."},
        {"set PAUSE", "SET PAUSE on\nPauses.\nSEED n\nSeeds.\nSETX y\nCrosses."},
        {"SET seed", ""},
        {"SET x|SEED", "SEED n\nSeeds.\nSETX y\nCrosses."},
        {"SET *x", "SETX y\nCrosses."},
        {"SET y", ""},
    };
    for (const Case& c : cases) {
        if (*c.text == '\0')
            EXPECT_THROW(file.reader.Find_Items(c.key, false), Orvel_Help::KEY_NOT_FOUND) << c.key;
        else
            EXPECT_EQ(file.reader.Find_Items(c.key, false), c.text) << c.key;
    }
}

// A second word of letters, digits and "_", with or without ".*" after it, is matched without its
// expression being built: every such word picks the line that the expression itself (the name,
// one or more blanks, the word and ".*", case ignored, over the whole line) picks first among the
// lines in capitals, with more blanks, a tab, a longer or shorter word, nothing after the word,
// and a CR or LF after it (from a character reference), which "." does not take.
TEST(OrvelHelp, ALiteralSecondWordFindsTheLineOfItsExpression) {
    const Strings lines{"SET",        "SET\tTAB x",   "SET  TWO  blanks", "SET PAUSE on",  "SET P_1 x",
                        "SET PAUSED", "SET CR\r",     "SET SEED\r x",     "SET SEED2\n",   "SET END",
                        "SETX y",     "SET",          "SET LF x\ny",      "SET 9 lives"};
    std::string text = "<! --1-->\n";
    for (const std::string& line : lines) {
        std::string written;
        for (const char c : line) written += c == '\r' ? "&#13;" : c == '\n' ? "&#10;" : std::string(1, c);
        text += written + "\n";
    }
    Help_File file(text + "<! --~-->\n");
    for (const char* word : {"pause", "PAUSE", "pa", "p_1", "P_1.*", "two", "blanks", "tab", "cr", "seed", "seed2",
                             "lf", "end", "x", ".*", "a.*.*", "9", "_", "on"}) {
        const std::regex expression(std::string("SET +") + word + ".*", std::regex::ECMAScript | std::regex::icase);
        std::string expected;
        for (size_t k = 0; k < lines.size() && expected.empty(); ++k) {
            const std::string first = lines[k].substr(0, lines[k].find_first_of(" \t"));
            if (first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) continue;
            if (!std::regex_match(lines[k], expression)) continue;
            for (size_t j = k; j < lines.size(); ++j) expected += lines[j] + "\n";
            expected.erase(expected.find_last_not_of('\n') + 1);
        }
        const std::string key = std::string("SET ") + word;
        if (expected.empty())
            EXPECT_THROW(file.reader.Find_Items(key, false), Orvel_Help::KEY_NOT_FOUND) << key;
        else
            EXPECT_EQ(file.reader.Find_Items(key, false), expected) << key;
    }
}

// The file is read in blocks: lines that run from one block into the next (CR LF ends split
// between them among them), a line longer than a block, and a last line without a line end read
// as they would held whole. A line beyond the line reader's bound (1 MiB) ends the file there,
// and a file that cannot be read (a directory) has no topics.
TEST(OrvelHelp, LinesAcrossTheFilesBlocks) {
    std::string many, one = "ONE";  // about 90 KB
    for (int k = 0; k < 6000; ++k) {
        many += "ONE line " + std::to_string(k) + "\r\n";
        one += "\nONE line " + std::to_string(k);
    }
    const std::string wide_line(150000, 'w');
    std::string wide = "TWO";
    for (size_t at = 0; at < wide_line.size(); at += 512) wide += "\n" + wide_line.substr(at, 512);
    // Each shift moves the first block's end one character on, over every character of a line.
    for (int shift = 0; shift < 16; ++shift) {
        Help_File file("<! --3-->" + std::string(static_cast<size_t>(shift), ' ') + "\r\nONE\r\n" + many +
                       "<! --~-->\r\nTWO\n" + wide_line + "\n<! --~-->\nTHREE\n<! --~-->");
        EXPECT_EQ(file.reader.Items(), (Strings{"ONE", "TWO", "THREE"})) << shift;
        EXPECT_EQ(file.reader.Find_Items("one", false), one) << shift;
        EXPECT_EQ(file.reader.Find_Items("two", false), wide) << shift;
        EXPECT_EQ(file.reader.Find_Items("three", false), "THREE") << shift;
    }
    Help_File too_long("<! --2-->\nONE\n<! --~-->\nTWO\n" + std::string((size_t{1} << 20) + 1, 'x') + "\n<! --~-->\n");
    EXPECT_EQ(too_long.reader.Items(), Strings{"ONE"});
    Html_Help_Read_Demand directory(too_long.dir.Path().string());
    EXPECT_EQ(directory.Item_Count(), 0);
}

// The file is read once, at the first question: replaced, rewritten or removed after it, it
// changes none of the answers, a topic first asked for afterwards included. (The count line
// announces more topics than the file holds: the first question reads it to its end.)
TEST(OrvelHelp, AnswersStayThoseOfTheFileAsFirstRead) {
    const std::string text = "<! --3-->\nONE\nONE A first\n<! --~-->\nTWO\nTWO B second\n<! --~-->\n";
    const std::string other = "<! --3-->\nSIX\nSIX A other\n<! --~-->\nTWO\nTWO B changed\n<! --~-->\n";
    for (const char* change : {"replaced", "rewritten", "removed"}) {
        Help_File file(text);
        EXPECT_EQ(file.reader.Find_Items("one", false), "ONE\nONE A first");
        const std::string path = file.dir.File("help.htm");
        if (std::string_view(change) == "replaced")
            std::filesystem::rename(file.dir.Write("new.htm", other), path);
        else if (std::string_view(change) == "rewritten")
            std::ofstream(path, std::ios::binary | std::ios::trunc) << other;
        else
            std::filesystem::remove(path);
        EXPECT_EQ(file.reader.Items(), (Strings{"ONE", "TWO"})) << change;
        EXPECT_EQ(file.reader.Find_Items("two b", true), "TWO B second") << change;
        EXPECT_EQ(file.reader.Find_Items("one", false), "ONE\nONE A first") << change;
        EXPECT_FALSE(file.reader.Topic_Contains("changed", "TWO")) << change;
    }
}

TEST(OrvelHelp, CountLineAndTopicBounds) {
    struct Case {
        const char* text;
        Strings items;
    };
    const std::vector<Case> cases{
        {"before\n<! --3-->\nONE\n<! --~-->\nTWO\n<! --~-->\nTHREE x\n<! --~-->\nFOUR\n<! --~-->\n", {"ONE", "TWO", "THREE"}},
        {"<! -- 5 -->\nONE\n<! --~-->\nTWO\n<! --~-->\nTHREE\n<! --~-->\n", {"ONE", "TWO", "THREE"}},
        {"<! --3-->\nONE\n<! --~-->\nTWO\nno end of topic\n", {"ONE"}},
        {"<! --3-->\nONE\n<! --~-->\n  indented\n<! --~-->\nTHREE\n<! --~-->\n", {"ONE"}},
        {"<! --0-->\nONE\n<! --~-->\n", {}},
        {"<html>\nno count line\n", {}},
        {"<! --2-->\r\n\r\n<a name=\"X\">\r\nCRLF text  \t\r\n<! --~-->  \r\n", {"CRLF"}},
    };
    for (const Case& c : cases) {
        Help_File file(c.text);
        EXPECT_EQ(file.reader.Items(), c.items) << c.text;
        EXPECT_EQ(file.reader.Item_Count(), static_cast<int>(c.items.size()));
    }
    Help_File crlf(cases.back().text);
    EXPECT_EQ(crlf.reader.Find_Items("crlf", false), "CRLF text");
}

TEST(OrvelHelp, AMissingOrDamagedFileHasNoTopics) {
    Temporary_Directory dir;
    Html_Help_Read_Demand missing(dir.File("help.htm"));
    EXPECT_EQ(missing.Item_Count(), 0);
    EXPECT_THROW(missing.Find_Items("load", false), Orvel_Help::KEY_NOT_FOUND);
    EXPECT_EQ(missing.Item_List(10, 80), "");

    Help_File damaged("<! --many-->\nONE\n<! --~-->\n");
    EXPECT_THROW(damaged.reader.Item_Count(), Orvel_Help::FILE_ERROR);
    EXPECT_EQ(damaged.reader.Item_Count(), 0) << "raised once; the index stays empty";
    EXPECT_THROW(damaged.reader.Find_Items("one", false), Orvel_Help::KEY_NOT_FOUND);
}

TEST(OrvelHelp, ItemListInColumns) {
    EXPECT_EQ(Html_Help_Read_Demand(Fixture).Item_List(10, 80),
              "LOAD       SAVE       SET        SETTINGS   SHOW       TRANSPOSE  ");
    std::string text = "<! --12-->\n";
    for (const char* name : {"ABC", "ABCDEFGHIJK", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10"})
        text += std::string(name) + "\n<! --~-->\n";
    Help_File file(text);
    // A name of 3 characters fills one cell of 11, one of 11 characters two; 7 cells a line.
    const std::string cells = "ABC" + std::string(8, ' ') + "ABCDEFGHIJK" + std::string(11, ' ') + "N1" +
                              std::string(9, ' ') + "N2" + std::string(9, ' ') + "N3" + std::string(9, ' ') + "N4\n";
    EXPECT_EQ(file.reader.Item_List(10, 80).substr(0, cells.size()), cells);
    for (int width : {1, 11, 21, 45, 90}) {
        const std::string list = file.reader.Item_List(10, width);
        size_t start = 0;
        while (start <= list.size()) {
            size_t end = list.find('\n', start);
            if (end == std::string::npos) end = list.size();
            EXPECT_LE(end - start, static_cast<size_t>(std::max(width, 11))) << width;  // a long name alone may be wider
            start = end + 1;
        }
    }
}

class Program_Help : public settings_test::Settings_Test {
protected:
    void TearDown() override {
        Settings_Test::TearDown();
        Orvel_Help::Initialize();
    }
};

TEST_F(Program_Help, TheProgramsReaderReadsHelpOfTheHomeDirectory) {
    Orvel_Help::Initialize();
    EXPECT_EQ(Orvel_Help::Item_Count(), 0) << "no help file in the home directory";
    settings_test::Write_File(home_.File("help.htm"), settings_test::Read_File(Fixture));
    EXPECT_EQ(Orvel_Help::Item_Count(), 0) << "the index was built once";
    Orvel_Help::Initialize();
    EXPECT_EQ(Orvel_Help::Item_Count(), 6);
    EXPECT_EQ(Orvel_Help::Find_Items("transpose", false), "TRANSPOSE\nAnother topic.");
    EXPECT_EQ(Orvel_Help::Items().size(), 6u);
    EXPECT_EQ(Orvel_Help::Anchor_Count(), 7);
    EXPECT_TRUE(Orvel_Help::Topic_Contains("another", "TRANSPOSE"));
    EXPECT_EQ(Orvel_Help::Item_List(10, 21), "LOAD       SAVE\nSET        SETTINGS\nSHOW       TRANSPOSE");
}
