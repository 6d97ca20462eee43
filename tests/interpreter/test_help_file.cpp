// The help file that Orvel ships, data/help.htm, read by the help reader: its count line, a topic
// for every verb of the vocabulary and a sub-entry for every qualifier and keyword a verb takes,
// each ending at the next anchor, and the subjects that the Help buttons and menus name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/command_vocabulary.hpp"
#include "orvel_build_paths.h"
#include "settings/orvel_help.hpp"

namespace {

using Orvel_Help::Html_Help_Read_Demand;

const std::string Shipped = ORVEL_SOURCE_DIR "/data/help.htm";

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string First_Line(const std::string& text) { return text.substr(0, text.find('\n')); }

// The words a verb's sub-entries are looked up by: its qualifiers, SET's keywords, SHOW's
// keywords and qualifiers (fillers of the tables left out).
std::vector<std::string> Sub_Entry_Words(const Command_Vocabulary::Verb& verb) {
    std::vector<const Command_Vocabulary::Keyword_Table*> tables;
    if (verb.Kind == Command_Vocabulary::Rule::Set) {
        tables.push_back(&Command_Vocabulary::Set().Keywords);
    } else if (verb.Kind == Command_Vocabulary::Rule::Show) {
        tables.push_back(&Command_Vocabulary::Show().Keywords);
        tables.push_back(&Command_Vocabulary::Show().Qualifiers);
    } else {
        tables.push_back(&verb.Qualifiers);
    }
    std::vector<std::string> words;
    for (const auto* table : tables)
        for (const auto& row : *table)
            if (!row.Is_Filler()) {
                std::string word(row.Keyword());
                word.erase(word.find_last_not_of(' ') + 1);
                words.push_back(word);
            }
    return words;
}

}  // namespace

TEST(ShippedHelpFile, CountLineAnnouncesTheTopicsRead) {
    std::ifstream in(Shipped, std::ios::binary);
    ASSERT_TRUE(in) << Shipped;
    int announced = -1;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("<! --", 0) == 0) {
            announced = std::stoi(line.substr(5, line.size() - 8));
            break;
        }
    Html_Help_Read_Demand help(Shipped);
    int count = 0;
    ASSERT_NO_THROW(count = help.Item_Count());
    EXPECT_GT(count, 100);
    EXPECT_EQ(count, announced);
    EXPECT_EQ(help.Items().size(), static_cast<size_t>(count));
    // No topic name twice, and every name is a word.
    const std::set<std::string> names(help.Items().begin(), help.Items().end());
    EXPECT_EQ(names.size(), help.Items().size());
    for (const std::string& name : help.Items()) EXPECT_FALSE(name.empty());
}

TEST(ShippedHelpFile, EveryVerbHasATopicAndEveryQualifierASubEntry) {
    Html_Help_Read_Demand help(Shipped);
    const auto& verbs = Command_Vocabulary::Verbs();
    ASSERT_EQ(verbs.size(), 104u);
    size_t sub_entries = 0;
    for (const auto& verb : verbs) {
        const std::string name = Upper(verb.Name);
        std::string text;
        ASSERT_NO_THROW(text = help.Find_Items(verb.Name, false)) << verb.Name;
        // The verb's own topic is among those found (a short verb finds longer names too).
        std::string topic;
        for (const std::string& item : help.Items())
            if (Upper(item).rfind(name, 0) == 0 && (topic.empty() || item.size() < topic.size())) topic = item;
        ASSERT_FALSE(topic.empty()) << verb.Name;
        EXPECT_EQ(topic, Upper(topic)) << "a verb's topic is named in capitals";
        EXPECT_NE(text.find(topic), std::string::npos) << verb.Name;

        for (const std::string& word : Sub_Entry_Words(verb)) {
            const std::string key = verb.Name + " " + word;
            std::string entry;
            ASSERT_NO_THROW(entry = help.Find_Items(key, true)) << key;
            // Its first line is the heading "VERB WORD" (the word written out in full where the
            // table cuts it), and the window's read stops before the next sub-entry.
            const std::vector<std::string> lines = Lines_Of(entry);
            ASSERT_FALSE(lines.empty()) << key;
            EXPECT_EQ(lines[0].rfind(topic + " " + Upper(word), 0), 0u) << key << ": " << lines[0];
            EXPECT_EQ(lines[0].find(' ', topic.size() + 1), std::string::npos) << key << ": " << lines[0];
            for (size_t k = 1; k < lines.size(); ++k)
                EXPECT_NE(lines[k].rfind(topic + " ", 0), 0u) << key << " runs into " << lines[k];
            ++sub_entries;
        }
    }
    EXPECT_GT(sub_entries, 600u);
}

TEST(ShippedHelpFile, SubjectsOfTheHelpButtonsAndMenus) {
    Html_Help_Read_Demand help(Shipped);
    struct Case {
        std::string subject;
        std::string first_line;  // the text's first line begins with it
        std::string holds;       // and the text holds it
    };
    const std::vector<Case> cases = {
        {"help", "HELP [subject]", "help.htm"},
        {"tip", "TIP", "tip"},
        {"calculate", "CALCULATE expression", "3/2 + 5/4"},
        {"calculate nooutput", "CALCULATE NOOUTPUT", "without showing"},
        {"set frequency", "SET FREQUENCY", "Hertz"},
        {"show scale", "SHOW SCALE", "listing"},
        {"show cycle", "SHOW CYCLE", "cycle"},
        {"insert mediant", "INSERT MEDIANT", "mediant"},
        {"pitches", "Pitches", "3/2"},
        {"expressions", "Expressions", "a + b"},
        {"@", "@ command_file", "startup.cmd"},
        {"scales", "Scales", ".orv"},
        {"exponentiat", "EXPONENTIATE", "power"},
    };
    for (const Case& c : cases) {
        std::string text;
        ASSERT_NO_THROW(text = help.Find_Items(c.subject, true)) << c.subject;
        EXPECT_EQ(First_Line(text).rfind(c.first_line, 0), 0u) << c.subject << ": " << First_Line(text);
        EXPECT_NE(text.find(c.holds), std::string::npos) << c.subject;
    }
    // The excluded heading of the page is never shown, and text is shown as typed.
    const std::string list = help.Item_List(10, 80);
    EXPECT_EQ(list.find("Orvel help"), std::string::npos);
    const std::string expressions = help.Find_Items("expressions", false);
    EXPECT_NE(expressions.find("a \\ b"), std::string::npos);
    EXPECT_NE(expressions.find("a | b"), std::string::npos);
    EXPECT_THROW(help.Find_Items("nosuchsubject", false), Orvel_Help::KEY_NOT_FOUND);
}
