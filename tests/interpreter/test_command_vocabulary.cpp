// Checks the vocabulary table by table: every listed combination of every verb parses to its
// code, asking its prompts in order when parameters are missing; every other combination gives
// its error; every command code is reachable; and the prompts agree with the list of prompt
// texts and the verbs that ask them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/command_vocabulary.hpp"
#include "interpreter/command_vocabulary_data.hpp"
#include "interpreter/scale_user_command.hpp"
#include "support/capture_back_end.hpp"

using Command_Codes::Command_Code;
using CC = Command_Code;
namespace Vocabulary = Command_Vocabulary;
namespace Data = Command_Vocabulary::Data;
namespace Parser = Scale_User_Command;

namespace {

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + separator.size();
    }
}

// "/a/b (this order only)" as its words and whether the order is fixed.
struct Listed {
    std::vector<std::string> words;
    bool fixed;
    std::string line_part;  // "/a/b"
};

Listed Read_Listed(std::string text) {
    Listed l;
    const std::string note = " (this order only)";
    l.fixed = text.ends_with(note);
    if (l.fixed) text.resize(text.size() - note.size());
    if (text != "none") {
        l.line_part = text;
        l.words = Split(text.substr(1), "/");
    }
    return l;
}

std::set<std::string> Rejected_Of(const Data::Verb_Row& row) {
    std::set<std::string> rejected;
    if (*row.Rejected)
        for (const std::string& r : Split(row.Rejected, ", ")) rejected.insert(r);
    return rejected;
}

struct Parsed {
    Command_Code code;
    std::string p[3];
};

Parsed Parse(const std::string& line, bool interactive) {
    const Command_Code code = Parser::Parse_Line(line, interactive);
    return {code, {Parser::Parameter_1(), Parser::Parameter_2(), Parser::Parameter_3()}};
}

class VocabularyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Parser::Cancel_Prompt();
        Parser::Clear_Commands();
    }
    void TearDown() override { Parser::Cancel_Prompt(); }

    // Types Line and answers every prompt the way the entry's parameters say; checks the prompts
    // shown and the result.
    void Check_Prompted(const std::string& line, const Vocabulary::Entry& entry) {
        SCOPED_TRACE(line);
        Parsed result = Parse(line, true);
        std::string expected[3];
        bool ask_optional = false;
        if (!entry.Params.None_Allowed) {
            for (size_t i = 0; i < entry.Params.Slots.size(); ++i) {
                const Vocabulary::Slot& slot = entry.Params.Slots[i];
                if (slot.Prompt.empty() || (slot.Optional && !ask_optional)) break;
                ASSERT_EQ(result.code, CC::INCOMPLETE_COMMAND) << "no prompt " << slot.Prompt;
                ASSERT_EQ(console.Status(), slot.Prompt);
                const bool has_default = slot.Prompt.find('[') != std::string::npos;
                // An answer to a prompt with a default is left empty: the command's default.
                const std::string answer = has_default ? "" : "a" + std::to_string(i + 1);
                expected[slot.Target - 1] = answer;
                ask_optional = !has_default;
                result = Parse(answer, true);
                if (has_default) break;
            }
        }
        EXPECT_EQ(result.code, entry.Code) << Command_Codes::Image(result.code);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(result.p[k], expected[k]) << "parameter " << k + 1;
        EXPECT_FALSE(Parser::Prompt_Pending());
        if (Parser::Prompt_Pending()) Parser::Cancel_Prompt();
    }

    Scale_Win_Interface::Capture_Back_End console;
};

}  // namespace

TEST_F(VocabularyTest, VerbTable) {
    const auto& table = Vocabulary::Verb_Table();
    ASSERT_EQ(table.size(), 104u);
    const std::map<int, std::string> rows = {{1, "add"},    {10, "exit"},    {26, "set"},        {27, "show"},
                                             {40, "cd"},    {60, "echo"},    {74, "h"},          {89, "exponentiat"},
                                             {100, "lineartemp"}, {104, "rename"}};
    for (const auto& [value, name] : rows) {
        EXPECT_EQ(table[static_cast<size_t>(value - 1)].Keyword(), name);
        EXPECT_EQ(Vocabulary::Verb_Of(value).Name, name);
    }
    EXPECT_EQ(Vocabulary::Set().Keywords.size(), 42u);
    EXPECT_EQ(Vocabulary::Show().Keywords.size(), 35u);
    EXPECT_EQ(Vocabulary::Show().Qualifiers.size(), 57u);  // 44 words and the fillers between them
}

// The parts are compiled when first asked for; asked for all at once, every verb compiles (the
// checks of the tables run) and a verb asked for alone is the same verb.
TEST_F(VocabularyTest, EveryVerbCompilesOnDemand) {
    const Vocabulary::Verb& exit_verb = Vocabulary::Verb_Of(10);
    const std::vector<Vocabulary::Verb>& verbs = Vocabulary::Verbs();
    ASSERT_EQ(verbs.size(), 104u);
    EXPECT_EQ(&verbs[9], &exit_verb);
    for (size_t i = 0; i < verbs.size(); ++i) {
        EXPECT_EQ(verbs[i].Value, static_cast<int>(i) + 1);
        EXPECT_EQ(verbs[i].Name, Vocabulary::Verb_Table()[i].Keyword());
    }
    EXPECT_THROW(Vocabulary::Verb_Of(105), std::out_of_range);
}

// Every listed combination of the verbs with a rule of their own tables, typed without
// parameters, asks its prompts and ends with its code; typed with parameters it needs no
// prompt; a refused combination gives the error of a combination that is not listed.
TEST_F(VocabularyTest, EveryListedCombinationParsesToItsCode) {
    int accepted = 0, refused = 0;
    const auto& rows = Data::Verb_Rows();
    for (size_t v = 0; v < rows.size(); ++v) {
        const Data::Verb_Row& row = rows[v];
        if (row.Kind == Vocabulary::Rule::Set || row.Kind == Vocabulary::Rule::Show) continue;
        const Vocabulary::Verb& verb = Vocabulary::Verb_Of(static_cast<int>(v) + 1);
        const std::set<std::string> rejected = Rejected_Of(row);
        for (size_t e = 0; e < row.Rows.size(); ++e) {
            const Vocabulary::Entry& entry = verb.Entries[e];
            for (const std::string& text : Split(row.Rows.begin()[e].Qualifiers, ", ")) {
                const Listed listed = Read_Listed(text);
                const std::string line = row.Name + listed.line_part;
                if (rejected.count(text)) {
                    ++refused;
                    EXPECT_EQ(Parse(line + " p q r", false).code, CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED) << line;
                    continue;
                }
                ++accepted;
                Check_Prompted(line, entry);
                if (row.Kind == Vocabulary::Rule::Regular && !entry.Params.No_Text_After) {
                    EXPECT_EQ(Parse(line + " p q r", false).code, entry.Code) << line;
                }
            }
        }
    }
    // SET: every keyword.
    const auto& set = Vocabulary::Set();
    for (const Vocabulary::Entry& entry : set.Entries) {
        ++accepted;
        Check_Prompted("set " + entry.Keyword, entry);
    }
    // Every combination the tables list is accepted, also those whose qualifiers add up to the
    // value of another word (square/upper/upper is square/scale); quantize/ceiling/linear stands
    // beside the tables' quantize/best/linear.
    EXPECT_EQ(accepted, 951);
    EXPECT_EQ(refused, 0);
}

TEST_F(VocabularyTest, UnlistedCombinationsGiveTheirErrors) {
    const auto& rows = Data::Verb_Rows();
    for (size_t v = 0; v < rows.size(); ++v) {
        const Data::Verb_Row& row = rows[v];
        if (row.Kind != Vocabulary::Rule::Regular) continue;
        const std::vector<std::string> words = [&] {
            std::vector<std::string> w;
            for (const std::string& item : Split(row.Qualifiers, ", "))
                if (!item.empty()) w.push_back(item.substr(0, item.rfind(' ')));
            return w;
        }();
        std::set<std::string> illegal;
        if (*row.Illegal)
            for (const std::string& w : Split(row.Illegal, ", ")) illegal.insert(w);
        // The accepted sequences, from the listed text.
        const std::set<std::string> rejected = Rejected_Of(row);
        std::map<std::vector<std::string>, const Data::Row*> accepted;
        for (const Data::Row& r : row.Rows) {
            for (const std::string& text : Split(r.Qualifiers, ", ")) {
                if (rejected.count(text)) continue;
                Listed l = Read_Listed(text);
                if (l.fixed) {
                    accepted[l.words] = &r;
                    continue;
                }
                std::sort(l.words.begin(), l.words.end());
                do accepted[l.words] = &r;
                while (std::next_permutation(l.words.begin(), l.words.end()));
            }
        }
        if (row.Places == 0) {
            EXPECT_EQ(Parse(std::string(row.Name) + "/x", false).code,
                      row.Kind == Vocabulary::Rule::Regular && std::string_view(row.Rows.begin()->Parameters).ends_with("no text after")
                          ? CC::COMBINATION_OF_PARAMETERS_NOT_ALLOWED
                          : CC::WRONG_COMMAND_SYNTAX)
                << row.Name;
            continue;
        }
        // Every sequence of one to Places words, and one word more than the places allow.
        std::vector<std::vector<std::string>> sequences = {{}};
        for (int length = 1; length <= row.Places + 1; ++length) {
            std::vector<std::vector<std::string>> longer;
            for (const auto& s : sequences)
                if (static_cast<int>(s.size()) == length - 1)
                    for (const auto& w : words) {
                        auto t = s;
                        t.push_back(w);
                        longer.push_back(t);
                    }
            sequences.insert(sequences.end(), longer.begin(), longer.end());
            if (length == row.Places + 1) break;
        }
        for (const auto& s : sequences) {
            std::string line = row.Name;
            for (const auto& w : s) line += "/" + w;
            CC expected;
            if (static_cast<int>(s.size()) > row.Places) {
                const bool illegal_before =
                    std::any_of(s.begin(), s.end() - 1, [&](const std::string& w) { return illegal.count(w) > 0; });
                expected = illegal_before ? CC::ILLEGAL_QUALIFIER : CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED;
            } else if (std::any_of(s.begin(), s.end(), [&](const std::string& w) { return illegal.count(w) > 0; })) {
                expected = CC::ILLEGAL_QUALIFIER;
            } else if (auto it = accepted.find(s); it != accepted.end()) {
                expected = std::string_view(it->second->Parameters).ends_with("no text after")
                               ? CC::COMBINATION_OF_PARAMETERS_NOT_ALLOWED
                               : it->second->Code;
            } else {
                expected = CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED;
            }
            EXPECT_EQ(Parse(line + " p q r", false).code, expected) << line;
        }
    }
}

TEST_F(VocabularyTest, RefusedCombinationsOfLateCheckedVerbsPromptFirst) {
    // The parameters are taken (and prompted for) before the combination is refused.
    EXPECT_EQ(Parse("load/all/all", true).code, CC::INCOMPLETE_COMMAND);
    EXPECT_EQ(console.Status(), "_From File: ");
    EXPECT_EQ(Parse("x.orv", true).code, CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED);
    EXPECT_EQ(Parse("save/keep_text/pitch", true).code, CC::INCOMPLETE_COMMAND);
    EXPECT_EQ(console.Status(), "_To File: ");
    EXPECT_EQ(Parse("x.orv", true).code, CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED);
    // The others refuse at once.
    EXPECT_EQ(Parse("directory/wide/size", true).code, CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED);
    EXPECT_EQ(Parse("quantize/round/truncate", true).code, CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED);
    EXPECT_FALSE(Parser::Prompt_Pending());
}

// SHOW: every listed combination with its keyword (and, for the scale listing, without one)
// gives its code; the sums that no row lists give the keyword's error.
TEST_F(VocabularyTest, ShowCombinationsAndSums) {
    const auto& show = Vocabulary::Show();
    std::map<std::string, std::map<int, CC>> by_sum;
    for (const Data::Show_Row& row : Data::Show_Rows()) {
        const Vocabulary::Entry* entry = nullptr;
        for (const auto& e : show.Entries)
            if (e.Keyword == row.Keyword && e.Sum == row.Sum) entry = &e;
        ASSERT_NE(entry, nullptr);
        by_sum[row.Keyword][row.Sum] = row.Code;
        const std::string qualifiers = row.Qualifiers;
        if (qualifiers == "any qualifiers, or none") {
            EXPECT_EQ(Parse("show between", false).code, row.Code);
            EXPECT_EQ(Parse("show/nearest/cents/hertz between a b c", false).code, row.Code);
            continue;
        }
        for (const std::string& text : Split(qualifiers, ", ")) {
            const Listed l = Read_Listed(text);
            const std::string keyword = row.Keyword;
            EXPECT_EQ(Parse("show" + l.line_part + " " + keyword + " p q r", false).code, row.Code)
                << "show" << l.line_part << " " << keyword;
            if (keyword == "scale") {
                EXPECT_EQ(Parse("show" + l.line_part, false).code, row.Code) << "show" << l.line_part;
                EXPECT_EQ(Parse("show" + l.line_part + " 3", false).p[0], "3");
            }
        }
    }
    // Single qualifiers with every keyword: the listed sum, or the error of an unlisted one.
    const std::map<std::string, std::pair<CC, int>> other = [] {
        std::map<std::string, std::pair<CC, int>> o;
        for (const auto& d : Data::Show_Others()) o[d.Keyword] = {d.Other, d.Limit};
        return o;
    }();
    for (const std::string& item : Split(Data::Show_Qualifiers, ", ")) {
        const std::string qualifier = item.substr(0, item.rfind(' '));
        const int value = std::stoi(item.substr(item.rfind(' ') + 1));
        for (const auto& [keyword, sums] : by_sum) {
            if (keyword == "between") continue;
            auto it = sums.find(value);
            const CC expected = it != sums.end() ? it->second : other.at(keyword).first;
            EXPECT_EQ(Parse("show/" + qualifier + " " + keyword + " p q", false).code, expected)
                << "show/" << qualifier << " " << keyword;
        }
    }
}

TEST_F(VocabularyTest, ShowPairRule) {
    std::map<std::string, std::string> seconds;
    for (const auto& p : Data::Show_Pairs()) seconds[p.First] = p.Seconds;
    std::vector<std::string> words;
    for (const std::string& item : Split(Data::Show_Qualifiers, ", ")) words.push_back(item.substr(0, item.rfind(' ')));
    ASSERT_EQ(words.size(), 44u);
    for (const auto& first : words) {
        const std::string& accepted = seconds.at(first);
        const std::vector<std::string> list = Split(accepted, ", ");
        for (const auto& second : words) {
            const bool ok = accepted == "any" ||
                            (accepted != "none" && std::find(list.begin(), list.end(), second) != list.end());
            EXPECT_EQ(Parse("show/" + first + "/" + second + " between", false).code,
                      ok ? CC::SHOW_BETWEEN : CC::COMBINATION_OF_QUALIFIERS_NOT_ALLOWED)
                << first << "/" << second;
            // The third qualifier is not checked.
            if (ok) {
                EXPECT_EQ(Parse("show/" + first + "/" + second + "/hertz between", false).code, CC::SHOW_BETWEEN);
            }
        }
    }
}

// Every command code can be reached from some line, except SHOW_SCALE_MIDI_LINE, whose
// qualifier sum lies beyond the scale listing.
TEST_F(VocabularyTest, EveryCommandCodeIsReachable) {
    std::set<CC> codes;
    auto add = [&](const std::string& line) { codes.insert(Parse(line + " p q r", false).code); };
    const auto& rows = Data::Verb_Rows();
    for (size_t v = 0; v < rows.size(); ++v) {
        const Data::Verb_Row& row = rows[v];
        const std::set<std::string> rejected = Rejected_Of(row);
        for (const Data::Row& r : row.Rows) {
            for (const std::string& text : Split(r.Qualifiers, ", ")) {
                if (rejected.count(text)) continue;
                const std::string line = row.Kind == Vocabulary::Rule::Set
                                             ? "set " + std::string(text)
                                             : std::string(row.Name) + Read_Listed(text).line_part;
                codes.insert(Parse(line, false).code);
                codes.insert(Parse(line + " p", false).code);
                add(line);
            }
        }
    }
    for (const Data::Show_Row& row : Data::Show_Rows()) {
        const std::string text = row.Qualifiers;
        const std::string part = text.starts_with("any") ? "" : Read_Listed(Split(text, ", ")[0]).line_part;
        add("show" + part + " " + row.Keyword);
    }
    for (const char* line : {"", "@demo", "x := 1", "show default"}) codes.insert(Parse(line, false).code);
    for (int p = Command_Codes::Position(Command_Codes::First_Command); p < Command_Codes::Count; ++p) {
        const CC code = Command_Codes::Val(p);
        if (code == CC::SHOW_SCALE_MIDI_LINE) {
            EXPECT_FALSE(codes.count(code));
            continue;
        }
        EXPECT_TRUE(codes.count(code)) << Command_Codes::Image(code) << " is reached by no line";
    }
}

// The prompts of the tables against the list of prompt texts with the verbs that ask them. The
// list names both verbs of a shared rule for every prompt of the rule, so a verb of a shared rule
// counts as its rule.
TEST_F(VocabularyTest, PromptsAgreeWithThePromptList) {
    const std::map<std::string, std::string> rule_of = {
        {"replace", "insert"}, {"product", "add"},  {"stretch", "multiply"}, {"push", "pop"},
        {"pythagorean", "lineartemp"}, {"hobbit", "dwarf"}, {"difference", "merge"}, {"intersect", "merge"},
        {"h", "help"}, {"seed", "reverse"}, {"undo", "reverse"}, {"tip", "reverse"}};
    auto rule = [&](const std::string& verb) {
        auto it = rule_of.find(verb);
        return it == rule_of.end() ? verb : it->second;
    };
    struct Prompt_Row { const char* text; const char* asked_by; };
    const Prompt_Row list[] = {
#include "prompt_list.inc"
    };
    // (text, verb, number) as the list gives them; the SHOW entries are not asked by any row
    // of the SHOW tables. "Duration" is asked by EXAMPLE/WAVE, whose table asks it for the
    // tone length it needs.
    std::set<std::tuple<std::string, std::string, int>> expected;
    for (const Prompt_Row& p : list)
        for (const std::string& part : Split(p.asked_by, "; ")) {
            const size_t blank = part.rfind(' ');
            if (blank == std::string::npos) continue;  // "asked by no verb"
            const std::string verb = part.substr(0, blank);
            if (verb == "show") continue;
            for (const std::string& n : Split(part.substr(blank + 1), ","))
                expected.insert({p.text, rule(verb), std::stoi(n)});
        }
    // (text, verb, number) as the tables ask them.
    std::set<std::tuple<std::string, std::string, int>> actual = {
        {"What", "set", 1}, {"Command File", "@", 1}, {"Expression", ":=", 2}};
    for (const Data::Verb_Row& row : Data::Verb_Rows())
        for (const Data::Row& r : row.Rows) {
            const std::string notation = r.Parameters;
            const size_t asks = notation.find("; asks ");
            if (asks == std::string::npos) continue;
            std::string list_text = notation.substr(asks + 7);
            if (const size_t end = list_text.find("; "); end != std::string::npos) list_text.resize(end);
            std::istringstream in(list_text);
            for (;;) {
                int number;
                if (!(in >> number)) break;
                if (in.peek() == '?') in.get();
                std::string text;
                in.ignore(2);  // the blank and the opening quote
                std::getline(in, text, '"');
                actual.insert({text, rule(row.Name), number});
                in.ignore(1);  // ","
            }
        }
    for (const auto& e : expected)
        EXPECT_TRUE(actual.count(e)) << std::get<0>(e) << " / " << std::get<1>(e) << " " << std::get<2>(e) << " never asked";
    for (const auto& a : actual)
        EXPECT_TRUE(expected.count(a)) << std::get<0>(a) << " / " << std::get<1>(a) << " " << std::get<2>(a) << " not in the list";
}

TEST_F(VocabularyTest, TheDepthOfALatticeIsOptionalItsFileIsNot) {
    // The drawing forms run with two factors as typed; only LATTICE/LOAD asks for its file.
    const std::pair<const char*, Command_Code> drawn[] = {
        {"lattice 3 5", CC::LATTICE},
        {"lattice/triangular 3 5", CC::LATTICE_TRIANGULAR},
        {"lattice/notation 3 5", CC::LATTICE_NOTATION},
        {"lattice/triangular/notation 3 5", CC::LATTICE_TRIANGULAR_NOTATION},
    };
    for (const auto& [line, code] : drawn) {
        EXPECT_EQ(Parse(line, true).code, code) << line;
        EXPECT_FALSE(Parser::Prompt_Pending()) << line;
    }
    EXPECT_EQ(Parse("lattice 3 5 7", true).code, CC::LATTICE);
    EXPECT_EQ(Parser::Parameter_3(), "7");
    EXPECT_EQ(Parse("lattice/load 3 5", true).code, CC::INCOMPLETE_COMMAND);
    EXPECT_EQ(console.Status(), "_From File: ");
    EXPECT_EQ(Parse("", true).code, CC::MISSING_PARAMETER);
    // The factors are still asked for.
    EXPECT_EQ(Parse("lattice", true).code, CC::INCOMPLETE_COMMAND);
    EXPECT_EQ(console.Status(), "_Factor Horizontal: ");
}

TEST(CompileParameters, NotationsGiveTheirSlotsAndPrompts) {
    struct Case {
        const char* notation;
        bool none_allowed;
        bool no_text_after;
        // Each slot as kind letter, target, prompt and "?" when optional: "W1 _Which: ,R3 _To: ?".
        std::vector<std::string> slots;
    };
    auto image = [](const Vocabulary::Slot& s) {
        const char kind = s.Kind == Vocabulary::Slot_Kind::Word ? 'W' : s.Kind == Vocabulary::Slot_Kind::Rest ? 'R' : 'E';
        return std::string(1, kind) + std::to_string(s.Target) + " " + s.Prompt + (s.Optional ? "?" : "") +
               (s.Name.empty() ? "" : "=" + s.Name);
    };
    const Case cases[] = {
        {"none", true, false, {}},
        {"W1", false, false, {"W1 "}},
        {"none or W1 R2", true, false, {"W1 ", "R2 "}},
        // The longest form holds the slots; of equal forms the first.
        {"W1 or W1 W2 R3 or R1", false, false, {"W1 ", "W2 ", "R3 "}},
        {"W2 W1 or R1 R2", false, false, {"W2 ", "W1 "}},
        {"E1; no text after", false, true, {"E1 "}},
        {"W1 R3; asks 1 \"Which\", 2 \"To\"", false, false, {"W1 _Which: ", "R3 _To: "}},
        // A number beyond the items names the last; a repeated one the next; "?" and "_" optional.
        {"W1 W2; asks 1? \"A\", 1 \"_B [0]: \"", false, false, {"W1 _A: ?", "W2 _B [0]: ?"}},
        {"none or W1; asks 3 \"Last\"; no text after", true, true, {"W1 _Last: "}},
        // Names of items without prompt, by their place; "?" for one a line may leave out.
        {"W1 or W1 R2; asks 1 \"To File\"; names 2 \"Scale Memory\"", false, false,
         {"W1 _To File: ", "R2 =Scale Memory"}},
        {"W1 W2 R3; names 1 \"Pitch\", 3? \"Prime\"", false, false, {"W1 =Pitch", "W2 ", "R3 ?=Prime"}},
    };
    for (const Case& c : cases) {
        const Vocabulary::Parameters p = Vocabulary::Compile_Parameters(c.notation);
        EXPECT_EQ(p.Notation, c.notation);
        EXPECT_EQ(p.None_Allowed, c.none_allowed) << c.notation;
        EXPECT_EQ(p.No_Text_After, c.no_text_after) << c.notation;
        std::vector<std::string> slots;
        for (const Vocabulary::Slot& s : p.Slots) slots.push_back(image(s));
        EXPECT_EQ(slots, c.slots) << c.notation;
    }
    const char* malformed[] = {
        "",  "W4", "X1", "W1  R2", "W1; asks", "W1; tells 1 \"A\"", "W1; asks 1 \"A", "W1; asks 2 \"A\", 2 \"B\"",
        "W1;asks 1 \"A\"", "W12",
        // A name beyond the items, of a prompted item, empty or unclosed.
        "W1; names 2 \"A\"", "W1; asks 1 \"A\"; names 1 \"B\"", "W1; names 1 \"\"", "W1; names 1 \"A",
    };
    for (const char* notation : malformed) {
        EXPECT_THROW(Vocabulary::Compile_Parameters(notation), Vocabulary::TABLE_ERROR) << notation;
    }
}
